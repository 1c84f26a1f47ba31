/*
 * Switches a window between floating freely and sitting in a panel at the bottom of the main
 * window, which holds at most one window. Docking saves the window's geometry in OldR and sets
 * Dokovan; undocking clears the flag and restores the geometry. The panel is found by its object
 * name, created on first docking and later only hidden, so it can be reused.
 */
#include "app/DokovaniOkna.h"

#include "app/AkceIkony.h"
#include "app/MainForm.h"
#include "core/Zpravy.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QIcon>

QDockWidget* tDokovaniOkna::DockPanel(TMainForm& aHlavni) {
  return aHlavni.findChild<QDockWidget*>(QStringLiteral("DockPanel"));
}

Boolean tDokovaniOkna::PanelVolny(const QWidget* aOkno) {
  TMainForm* hlavni = TMainForm::Instance();
  QDockWidget* panel = hlavni ? DockPanel(*hlavni) : nullptr;
  // Also true without a main window or panel, and when aOkno itself occupies the panel.
  return !panel || !panel->widget() || panel->widget() == aOkno;
}

QString tDokovaniOkna::SouborIkonyPrepnuti(Boolean aDokovan) {
  return SlozkaIkon() + (aDokovan ? QStringLiteral("UvolnitZPanelu.svg") : QStringLiteral("DokovatDoPanelu.svg"));
}

QIcon tDokovaniOkna::IkonaPrepnuti(Boolean aDokovan) { return QIcon(SouborIkonyPrepnuti(aDokovan)); }

void tDokovaniOkna::Prepni(QWidget& aOkno, Integer aVyska) {
  TMainForm* hlavni = TMainForm::Instance();
  if (!hlavni) return;
  QDockWidget* panel = DockPanel(*hlavni);
  if (!Dokovan) {
    if (panel && panel->widget()) {
      ZobrazZpravu(QCoreApplication::translate("tDokovaniOkna", "Jako panel může být zobrazeno nejvýše jedno okno."));
      return;
    }
    OldR = aOkno.geometry();
    if (!panel) {
      panel = new QDockWidget(hlavni);
      panel->setObjectName(QStringLiteral("DockPanel"));
      panel->setFeatures(QDockWidget::NoDockWidgetFeatures);
      panel->setTitleBarWidget(new QWidget(panel));
      hlavni->addDockWidget(Qt::BottomDockWidgetArea, panel);
    }
    // Caps the dock's height: a window 700 px high with aVyska 300 gets 300.
    const int vyska = std::min(aOkno.height(), aVyska);
    aOkno.setWindowFlags(Qt::Widget);
    panel->setWidget(&aOkno);
    panel->show();
    hlavni->resizeDocks({panel}, {vyska}, Qt::Vertical);
    Dokovan = true;
    return;
  }
  Dokovan = false;
  hlavni->activateWindow();
  // Taken out of the panel, the window leaves the panel's layout.
  aOkno.setParent(hlavni, Qt::Window);
  if (panel) panel->hide();
  aOkno.setGeometry(OldR);
  aOkno.move(OldR.topLeft());
  aOkno.show();
}
