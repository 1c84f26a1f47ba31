// The two bars along the bottom of the main window: the status bar with the pointer
// position, scale, planting age, month, time of day, grid and modified flag, and above
// it the information bar describing the last selected element. The view windows push
// their texts here; the main window reaches the bars through iStavHlavnihoOkna.
#pragma once

#include "app/MainForm.h"
#include "core/Typy.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <QString>
#include <vector>

class QLabel;
class QToolButton;
class TInfoPanel;
class tProjekt;
class tVykres;

class TStavovyRadek : public QStatusBar, public iStavHlavnihoOkna {
  Q_DECLARE_TR_FUNCTIONS(TStavovyRadek)
public:
  // Builds the bars into the main window and installs them there (NastavStav).
  explicit TStavovyRadek(TMainForm& aHlavni);
  ~TStavovyRadek() override;

  // The bars of the main window, nullptr when there are none.
  static TStavovyRadek* Instance();

  void UkazSouradnice(const QString& aText);
  void UkazMeritko(const QString& aText);
  void UkazRastr(const QString& aText);
  void UkazStari(const tProjekt& aProjekt);
  void UkazMesic(const tProjekt& aProjekt);
  void UkazCas(const tProjekt& aProjekt);
  // The last view window closed.
  void NeukazujNic();

  // iStavHlavnihoOkna
  void UkazZmeneno(Boolean aZmeneno) override;
  void ObnovStatus(tProjekt* aProjekt, tOkno* aOkno) override;

  QWidget* Panel1 = nullptr;  // the status bar filters events before its panels stand
  QLabel* xSouradnice;
  QLabel* xMeritko;
  QLabel* xStari;
  QLabel* xMesic;
  QLabel* xCas;
  QLabel* xRastr;
  QLabel* xZmeneno;
  TInfoPanel* Info;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  // A click on a panel runs its action or sends its command; elsewhere on the bar it
  // cancels the selection.
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  // The buttons beside the panels take the main window's actions of their names once
  // those exist.
  void PripojAkce();
  // The buttons of guide lines and then those of snapping give way where the bar is too
  // narrow for the panels' texts: the texts stay whole and side by side.
  void PrizpusobSirce();

  TMainForm& fHlavni;
  std::vector<QToolButton*> fTlacitka;
};

// The panels as the view windows and the project set them; nothing without the bars.
void UkazSouradnice(const QString& aText);
void UkazMeritko(const QString& aText);
void UkazRastr(const QString& aText);
void UkazStari(const tProjekt& aProjekt);
void UkazMesic(const tProjekt& aProjekt);
void UkazCas(const tProjekt& aProjekt);
void NeukazujNic();

// "-1 rok", "3 roky", "5 let" when the drawing shows real ages, else the relative size
// "80 %".
QString TextStari(const tVykres& aVykres);
// The display time "14:05", framed by asterisks while the shadow animation runs.
QString TextCasu(const tProjekt& aProjekt);
// The locale's long name of the month 1..12; empty otherwise.
QString TextMesice(Integer aMesic);
