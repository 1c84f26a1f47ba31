/*
 * Creates one checkable action for each row of a table and ties it to its tool bar both ways.
 * VytvorPrepinacePanelu has to run first, because SledujPrepinacePanelu finds the actions by name
 * and skips a row whose action or tool bar is missing.
 */
#include "app/PrepinacePanelu.h"

#include "app/MainForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

namespace {

struct tPrepinacPanelu {
  const char* Akce;
  const char* Titulek;
  const char* Panel;
};

constexpr tPrepinacPanelu Prepinace[] = {
    {"PanelVrstvy", QT_TRANSLATE_NOOP("PrepinacePanelu", "Panel Vrstvy"), "tbVrstvy"},
    {"PanelPraceSPrvky", QT_TRANSLATE_NOOP("PrepinacePanelu", "Panel Práce s prvky"), "tbPraceSPrvky"},
    {"PanelZobrazeni", QT_TRANSLATE_NOOP("PrepinacePanelu", "Panel Zobrazení"), "tbZobrazeni"},
    {"PanelZobrazeni2", QT_TRANSLATE_NOOP("PrepinacePanelu", "Panel Zobrazení 2"), "tbZobrazeni2"},
};

}  // namespace

void VytvorPrepinacePanelu(TMainForm& aHlavni) {
  for (const tPrepinacPanelu& p : Prepinace) {
    auto* akce = new QAction(QCoreApplication::translate("PrepinacePanelu", p.Titulek), &aHlavni);
    akce->setObjectName(QLatin1String(p.Akce));
    akce->setCheckable(true);
    akce->setChecked(true);
    // Qt does not emit triggered for setChecked, so the updates made in SledujPrepinacePanelu do
    // not come back here. The tool bar is looked up at each click and need not exist yet.
    QObject::connect(akce, &QAction::triggered, &aHlavni, [&aHlavni, panel = p.Panel](bool aZaskrtnuto) {
      if (QWidget* w = aHlavni.Ovladac(QLatin1String(panel))) w->setVisible(aZaskrtnuto);
    });
    aHlavni.PridejAkci(akce);
  }
}

void SledujPrepinacePanelu(TMainForm& aHlavni) {
  for (const tPrepinacPanelu& p : Prepinace) {
    auto* panel = qobject_cast<QToolBar*>(aHlavni.Ovladac(QLatin1String(p.Panel)));
    QAction* akce = aHlavni.Akce(QLatin1String(p.Akce));
    // The property marks a tool bar already followed, so a repeated call adds no second
    // connection.
    if (!panel || !akce || panel->property("SledujePrepinac").toBool()) continue;
    panel->setProperty("SledujePrepinac", true);
    akce->setChecked(panel->isVisibleTo(&aHlavni));
    QObject::connect(panel, &QToolBar::visibilityChanged, akce, [akce, panel, &aHlavni] {
      // Hidden with the whole window is no choice of the user.
      if (aHlavni.isVisible()) akce->setChecked(panel->isVisibleTo(&aHlavni));
    });
  }
}
