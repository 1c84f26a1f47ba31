/*
 * Maximises a window and works out whether a window manager is there to carry that out. The check
 * looks on the X root window for the property such managers set; without one, the window is
 * resized to the available area before its state changes.
 */
#include "platform/MaximalizaceOkna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

bool BeziSpravceOken() {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* spojeni = x11 ? x11->connection() : nullptr;
  // Off X11 there is no connection to ask, so the maximised state alone is relied on.
  if (!spojeni) return true;
  const xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(spojeni)).data;
  if (!obrazovka) return true;
  // A window manager of the freedesktop conventions names its check window on the root.
  static const char nazev[] = "_NET_SUPPORTING_WM_CHECK";
  // The 1 asks only for an existing atom; a name never used on this server gives XCB_ATOM_NONE.
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(spojeni, xcb_intern_atom(spojeni, 1, std::strlen(nazev), nazev), nullptr), &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> vlastnost(
      xcb_get_property_reply(
          spojeni, xcb_get_property(spojeni, 0, obrazovka->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
      &std::free);
  // One window id takes 4 bytes; an absent property has length 0.
  return vlastnost && xcb_get_property_value_length(vlastnost.get()) >= 4;
#else
  return true;
#endif
}

void Maximalizuj(QWidget& aOkno) {
  // The size first: setting it takes the maximised state back.
  if (!BeziSpravceOken())
    if (const QScreen* obrazovka = aOkno.screen()) aOkno.setGeometry(obrazovka->availableGeometry());
  aOkno.setWindowState((aOkno.windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
}
