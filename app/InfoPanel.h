// The information bar above the status bar: two lines describing the last selected
// element (or what the view's mouse tool reports), its layer, its category with the
// number of selected elements, and the total area of the selection. It is refilled at
// the next paint after the main window asks for it (InfoNew).
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QFrame>
#include <QString>

class QLabel;
class TMainForm;
class tOkno;
class tProjekt;

struct tTextyInformaci {
  QString Info1, Info2;
  QString Kratke1 = QCoreApplication::translate("TInfoPanel", "Plocha označených:");
  QString Kratke2 = QStringLiteral("-");
  QString Vrstva, Kat;
};

// The texts of the bar for the project and the view; the view's own texts win.
tTextyInformaci DejTextyInformaci(tProjekt* aProjekt, tOkno* aOkno);

class TInfoPanel : public QFrame {
  Q_DECLARE_TR_FUNCTIONS(TInfoPanel)
public:
  TInfoPanel(TMainForm& aHlavni, QWidget* aRodic);

  QLabel* eInfo1;
  QLabel* eInfo2;
  QLabel* eVrstva;
  QLabel* eKat;
  QWidget* Panel5;
  QLabel* eKratke1;
  QLabel* eKratke2;

  // Refills the bar now when the main window asked for it.
  void Info2Paint();

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  TMainForm& fHlavni;
};
