/*
 * Asks the X server who holds the clipboard, and the holder which formats it offers.
 * ZeptejSeDrziteleSchranky opens a private connection, requests the selection's TARGETS on behalf
 * of a small window of its own, waits for the notification until a deadline and translates the
 * returned atoms into MIME types. DrzitelSchranky uses Qt's connection instead and puts its
 * question to the server alone, so a busy holder cannot delay it.
 */
#include "platform/NabidkaSchranky.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

template <typename T>
using tOdpovedX = std::unique_ptr<T, decltype(&std::free)>;

// The 0 creates a missing atom, so XCB_ATOM_NONE here means that the request failed.
xcb_atom_t AtomX(xcb_connection_t* c, const char* aNazev) {
  tOdpovedX<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(aNazev)), aNazev), nullptr),
      &std::free);
  return r ? r->atom : XCB_ATOM_NONE;
}

// The MIME type Qt reads a target of the X clipboard as; empty for targets that carry no
// data of their own (TARGETS, TIMESTAMP, MULTIPLE...).
QString MimeCile(const QString& aCil) {
  // Text targets collapse into one type: "text/plain;charset=utf-8" and UTF8_STRING both give
  // "text/plain".
  if (aCil == QLatin1String("UTF8_STRING") || aCil == QLatin1String("STRING") || aCil == QLatin1String("TEXT") ||
      aCil == QLatin1String("COMPOUND_TEXT") || aCil.startsWith(QLatin1String("text/plain")))
    return QStringLiteral("text/plain");
  if (aCil == QLatin1String("PIXMAP") || aCil == QLatin1String("BITMAP")) return QStringLiteral("image/ppm");
  // The slash tells MIME names from protocol targets: "image/png" is kept, "TIMESTAMP" gives an
  // empty string.
  return aCil.contains(QLatin1Char('/')) ? aCil : QString();
}

// The window asks for the clipboard's targets and waits for the answer until the time is
// up; the answer's property, XCB_ATOM_NONE when the holder refused.
std::optional<xcb_atom_t> CekejNaOdpoved(xcb_connection_t* c, xcb_window_t aOkno, int aCekaniMs) {
  // One deadline for the whole wait, so unrelated events cannot extend it; the steady clock
  // ignores changes of the system time.
  const auto konec = std::chrono::steady_clock::now() + std::chrono::milliseconds(aCekaniMs);
  for (;;) {
    // The queue is drained before poll(): xcb may already have read the event from the socket, and
    // poll() would then sleep although the answer is here.
    while (xcb_generic_event_t* u = xcb_poll_for_event(c)) {
      std::optional<xcb_atom_t> vlastnost;
      // The top bit marks events sent by another client, as a holder's answer is; the mask removes
      // it before comparing.
      if ((u->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
        const auto* n = reinterpret_cast<const xcb_selection_notify_event_t*>(u);
        if (n->requestor == aOkno) vlastnost = n->property;
      }
      std::free(u);
      if (vlastnost) return vlastnost;
    }
    if (xcb_connection_has_error(c)) return std::nullopt;
    const auto zbyva =
        std::chrono::duration_cast<std::chrono::milliseconds>(konec - std::chrono::steady_clock::now()).count();
    if (zbyva <= 0) return std::nullopt;
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(zbyva));
  }
}

QStringList NazvyCilu(xcb_connection_t* c, xcb_window_t aOkno, xcb_atom_t aVlastnost) {
  // The 1 deletes the property once it is read; the length counts 32-bit units, so at most 1024
  // atoms are fetched.
  tOdpovedX<xcb_get_property_reply_t> v(
      xcb_get_property_reply(c, xcb_get_property(c, 1, aOkno, aVlastnost, XCB_ATOM_ATOM, 0, 1024), nullptr),
      &std::free);
  if (!v || v->format != 32) return {};
  const auto* atomy = static_cast<const xcb_atom_t*>(xcb_get_property_value(v.get()));
  // The length is in bytes: 12 bytes hold 3 atoms.
  const int pocet = xcb_get_property_value_length(v.get()) / 4;
  // All the names asked before the first is awaited: one round trip.
  std::vector<xcb_get_atom_name_cookie_t> dotazy;
  for (int i = 0; i < pocet; ++i) dotazy.push_back(xcb_get_atom_name(c, atomy[i]));
  QStringList formaty;
  for (xcb_get_atom_name_cookie_t d : dotazy) {
    tOdpovedX<xcb_get_atom_name_reply_t> n(xcb_get_atom_name_reply(c, d, nullptr), &std::free);
    if (!n) continue;
    const QString mime =
        MimeCile(QString::fromLatin1(xcb_get_atom_name_name(n.get()), xcb_get_atom_name_name_length(n.get())));
    // Keeps the holder's order and drops repeats, since several targets may map to one type.
    if (!mime.isEmpty() && !formaty.contains(mime)) formaty << mime;
  }
  return formaty;
}

}  // namespace

tOdpovedSchranky ZeptejSeDrziteleSchranky(int aCekaniMs) {
  int cisloObrazovky = 0;
  // xcb_connect returns an object even on failure, so the error is tested separately and the
  // object is still released by xcb_disconnect.
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> spojeni(xcb_connect(nullptr, &cisloObrazovky),
                                                                      &xcb_disconnect);
  xcb_connection_t* c = spojeni.get();
  if (xcb_connection_has_error(c)) return {tOdpovedSchranky::NelzeZjistit, {}};
  xcb_screen_iterator_t obrazovka = xcb_setup_roots_iterator(xcb_get_setup(c));
  // The display name selects the screen: ":0.1" gives 1, hence one step along the list.
  for (int i = 0; i < cisloObrazovky && obrazovka.rem; ++i) xcb_screen_next(&obrazovka);
  if (!obrazovka.data) return {tOdpovedSchranky::NelzeZjistit, {}};
  const xcb_atom_t schranka = AtomX(c, "CLIPBOARD"), cile = AtomX(c, "TARGETS"),
                   vlastnost = AtomX(c, "TVL_NABIDKA_SCHRANKY");
  if (!schranka || !cile || !vlastnost) return {tOdpovedSchranky::NelzeZjistit, {}};
  tOdpovedX<xcb_get_selection_owner_reply_t> drzitel(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, schranka), nullptr), &std::free);
  if (!drzitel) return {tOdpovedSchranky::NelzeZjistit, {}};
  // No holder is a valid answer with an empty list, not a failure.
  if (drzitel->owner == XCB_WINDOW_NONE) return {tOdpovedSchranky::Odpovedel, {}};

  const xcb_window_t okno = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, okno, obrazovka.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_convert_selection(c, okno, schranka, cile, vlastnost, XCB_CURRENT_TIME);
  // Requests are only buffered until flushed; without this the holder would not be asked and the
  // wait would run out.
  xcb_flush(c);
  const std::optional<xcb_atom_t> odpoved = CekejNaOdpoved(c, okno, aCekaniMs);
  if (!odpoved) return {tOdpovedSchranky::Neodpovedel, {}};
  // A holder that refuses to list its targets offers nothing Qt could read.
  QStringList formaty = *odpoved == XCB_ATOM_NONE ? QStringList() : NazvyCilu(c, okno, *odpoved);
  // Only after NazvyCilu, because the answer's property lives on this window.
  xcb_destroy_window(c, okno);
  return {tOdpovedSchranky::Odpovedel, formaty};
}

tDrzitelSchranky DrzitelSchranky() {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  // When the holder cannot be determined it counts as another program, so callers take the path
  // with a bounded wait.
  if (!c) return tDrzitelSchranky::Jiny;
  static const xcb_atom_t schranka = AtomX(c, "CLIPBOARD");
  tOdpovedX<xcb_get_selection_owner_reply_t> drzitel(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, schranka), nullptr), &std::free);
  if (!drzitel) return tDrzitelSchranky::Jiny;
  if (drzitel->owner == XCB_WINDOW_NONE) return tDrzitelSchranky::Nikdo;
  // The windows a connection makes carry its own range of ids.
  const xcb_setup_t* nastaveni = xcb_get_setup(c);
  // With base 0x04600000 and mask 0x001fffff, owner 0x04600007 reduces to the base and is the
  // program's own window.
  return (drzitel->owner & ~nastaveni->resource_id_mask) == nastaveni->resource_id_base ? tDrzitelSchranky::Program
                                                                                         : tDrzitelSchranky::Jiny;
#else
  return tDrzitelSchranky::Jiny;
#endif
}
