// Docking a project's tool window as the panel at the bottom of the main window and
// floating it again; at most one window is docked at a time.
#pragma once

#include "core/Typy.h"

#include <QRect>

class QDockWidget;
class QIcon;
class QString;
class QWidget;
class TMainForm;

class tDokovaniOkna {
public:
  // The main window's bottom panel; none before the first docking.
  static QDockWidget* DockPanel(TMainForm& aHlavni);
  // Whether the panel holds no window (or only aOkno).
  static Boolean PanelVolny(const QWidget* aOkno = nullptr);

  // The picture of the switch: docking while floating, floating while docked.
  static QIcon IkonaPrepnuti(Boolean aDokovan);
  static QString SouborIkonyPrepnuti(Boolean aDokovan);

  // Docks the window at most aVyska high, or floats it back to its bounds before docking.
  // Docking into a panel that holds another window is refused with the message.
  void Prepni(QWidget& aOkno, Integer aVyska);

  Boolean Dokovan = false;
  // The floating window's bounds before docking.
  QRect OldR;
};
