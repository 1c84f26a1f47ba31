/*
 * Asks the X11 server which keys and mouse buttons are held at the moment. ZdrojDrzenehoVstupuX11
 * finds the connection and the root window, reads the modifier keys once and returns a function
 * that keeps all three. Each call of that function sends two queries, and fills its argument only
 * when both replies have come.
 */
#include "platform/PreruseniVstupu.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The xcb replies are allocated with malloc and belong to the caller.
template <typename T>
using tOdpovedXcb = std::unique_ptr<T, decltype(&std::free)>;

// Key codes of the modifier and lock keys: holding Shift while a drag redraws must not
// stop the redraw.
std::bitset<256> KodyModifikatoru(xcb_connection_t* aSpojeni) {
  std::bitset<256> kody;
  tOdpovedXcb<xcb_get_modifier_mapping_reply_t> mapa(
      xcb_get_modifier_mapping_reply(aSpojeni, xcb_get_modifier_mapping(aSpojeni), nullptr), &std::free);
  if (!mapa) return kody;
  const xcb_keycode_t* kod = xcb_get_modifier_mapping_keycodes(mapa.get());
  const int pocet = xcb_get_modifier_mapping_keycodes_length(mapa.get());
  // A zero marks an unused place in the mapping, not a key.
  for (int i = 0; i < pocet; ++i)
    if (kod[i] != 0) kody.set(kod[i]);
  return kody;
}

}  // namespace

tZdrojDrzenehoVstupu ZdrojDrzenehoVstupuX11() {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* spojeni = x11 ? x11->connection() : nullptr;
  // On a platform other than X11 there is no connection, and the empty function means nothing is
  // asked.
  if (!spojeni) return {};
  const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(spojeni)).data;
  if (!obrazovka) return {};
  const xcb_window_t koren = obrazovka->root;
  const std::bitset<256> modifikatory = KodyModifikatoru(spojeni);
  // Both questions go out before either answer is awaited: one round trip.
  return [spojeni, koren, modifikatory](tDrzenyVstup& aVstup) {
    const xcb_query_keymap_cookie_t dotazKlavesy = xcb_query_keymap(spojeni);
    const xcb_query_pointer_cookie_t dotazMys = xcb_query_pointer(spojeni, koren);
    tOdpovedXcb<xcb_query_keymap_reply_t> klavesy(xcb_query_keymap_reply(spojeni, dotazKlavesy, nullptr),
                                                  &std::free);
    tOdpovedXcb<xcb_query_pointer_reply_t> mys(xcb_query_pointer_reply(spojeni, dotazMys, nullptr), &std::free);
    if (!klavesy || !mys) return false;
    aVstup = {};
    // One bit for each key code: bit 6 of byte 4 is key 38.
    for (int bajt = 0; bajt < 32; ++bajt)
      for (int bit = 0; bit < 8; ++bit)
        if (klavesy->keys[bajt] & (1u << bit)) aVstup.Klavesy.set(bajt * 8 + bit);
    aVstup.Klavesy &= ~modifikatory;
    // The mask also carries modifiers and buttons 4 and 5, which are the wheel.
    aVstup.Tlacitka = mys->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3);
    return true;
  };
#else
  return {};
#endif
}
