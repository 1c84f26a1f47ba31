/*
 * Takes the X clipboard on a private connection and, if asked to, answers requests for it from a
 * background thread. The constructor returns only after the server has handled the ownership
 * request, and starts the thread last. The destructor stops the thread before closing the
 * connection they share.
 */
#include "testing/CiziDrzitelSchranky.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Interns the name, creating the atom if the server does not know it yet, and waits for the reply.
// A failed request gives XCB_ATOM_NONE; the reply belongs to the caller and is released with free.
xcb_atom_t AtomDrzitele(xcb_connection_t* c, const QByteArray& aNazev) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(aNazev.size()), aNazev.constData()), nullptr);
  const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
  std::free(r);
  return a;
}

}  // namespace

tCiziDrzitelSchranky::tCiziDrzitelSchranky(const QStringList& aCile, bool aOdpovida) : fCile(aCile) {
  if (!std::getenv("DISPLAY")) return;
  fSpojeni = xcb_connect(nullptr, nullptr);
  // xcb_connect returns an object even on failure, so fSpojeni stays set for the destructor to
  // release while fDrzi stays false.
  if (xcb_connection_has_error(fSpojeni)) return;
  const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(fSpojeni)).data;
  fOkno = xcb_generate_id(fSpojeni);
  xcb_create_window(fSpojeni, XCB_COPY_FROM_PARENT, fOkno, obrazovka->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_set_selection_owner(fSpojeni, fOkno, AtomDrzitele(fSpojeni, "CLIPBOARD"), XCB_CURRENT_TIME);
  // The reply itself is unused. Waiting for it makes the server process the requests queued before
  // it, so the selection request is done before fDrzi is set.
  xcb_get_input_focus_reply_t* synchronizace = xcb_get_input_focus_reply(fSpojeni, xcb_get_input_focus(fSpojeni), nullptr);
  std::free(synchronizace);
  fDrzi = true;
  if (aOdpovida) fVlakno = std::thread([this] { Odpovidej(); });
}

tCiziDrzitelSchranky::~tCiziDrzitelSchranky() {
  fKonec = true;
  // The thread notices fKonec after its current poll, which waits at most 20 ms. It must end
  // before the connection it uses is closed.
  if (fVlakno.joinable()) fVlakno.join();
  // Closing the connection gives the clipboard up.
  if (fSpojeni) xcb_disconnect(fSpojeni);
}

void tCiziDrzitelSchranky::Odpovidej() {
  xcb_connection_t* c = fSpojeni;
  const xcb_atom_t cile = AtomDrzitele(c, "TARGETS");
  std::vector<xcb_atom_t> atomy{cile};
  for (const QString& cil : fCile) atomy.push_back(AtomDrzitele(c, cil.toLatin1()));
  while (!fKonec) {
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    ::poll(&p, 1, 20);
    // Drains the whole queue, since xcb may already have read events that poll would not report on
    // the socket.
    while (xcb_generic_event_t* u = xcb_poll_for_event(c)) {
      // The mask drops the top bit, which marks events sent by another client.
      if ((u->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
        const auto* z = reinterpret_cast<const xcb_selection_request_event_t*>(u);
        xcb_selection_notify_event_t odpoved{};
        odpoved.response_type = XCB_SELECTION_NOTIFY;
        odpoved.time = z->time;
        odpoved.requestor = z->requestor;
        odpoved.selection = z->selection;
        odpoved.target = z->target;
        // Only the list of targets: the data themselves are refused.
        odpoved.property = XCB_ATOM_NONE;
        if (z->target == cile) {
          // The property is written before the notification goes out, because the requestor reads
          // it on being notified.
          xcb_change_property(c, XCB_PROP_MODE_REPLACE, z->requestor, z->property, XCB_ATOM_ATOM, 32,
                              static_cast<uint32_t>(atomy.size()), atomy.data());
          odpoved.property = z->property;
        }
        xcb_send_event(c, 0, z->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&odpoved));
        xcb_flush(c);
      }
      std::free(u);
    }
  }
}
