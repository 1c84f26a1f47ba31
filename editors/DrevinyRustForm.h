// "Růstová křivka dřeviny": the plant's height at the ten ages of its growth curve in
// percent of its final height, each point dragged up or down in the graph; a table
// shows the height and width at the first five ages.
#pragma once

#include "databanks/KresleniDrevin.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QRect>
#include <array>

class QLabel;
class QGroupBox;
class tKresliciPanel;

class TDrevinyRustForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDrevinyRustForm)
public:
  explicit TDrevinyRustForm(QWidget* aParent = nullptr);

  // ad is overwritten on OK; sizes in centimetres, aVek in years.
  void NASTAV(tRustovaKrivka& ad, Integer aVyska, Integer aSirka, Integer aVek, const tVekyRustoveKrivky& aStari);

  QRect Vnitrek() const;
  // Point i (1 to 10) in the box's pixels; any other index gives the bottom left.
  QPoint Bod(Integer i) const;
  // The point (1 to 10) within reach of the pixel, the nearest; -1 for none.
  Integer NajdiBod(Integer X, Integer Y) const;
  // The value 0 to 100 of a mouse Y.
  Byte HodnotaY(Integer Y) const;

  void MysStisk(QPoint aBod);
  void MysPohyb(QPoint aBod);
  void MysUvolneni();
  void aObnovitExecute();
  void aStandardniExecute();
  void aOkExecute() override;
  void ObnovPopisky();

  std::array<Byte, 10> w{};
  std::array<Byte, 10> kopie{};
  Integer Vyska = 0, Sirka = 0, Vek = 0;
  tVekyRustoveKrivky Stari{};
  Integer tahne = 0;

  tKresliciPanel* pxRust;
  std::array<QLabel*, 5> r{}, v{}, s{};
  QGroupBox* Akt;
  QLabel *AktV, *AktS, *AktP;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void Kresli(QPainter& aCanvas);
  Byte* d = nullptr;
};
