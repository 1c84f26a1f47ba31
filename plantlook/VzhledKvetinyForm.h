// "Vzhled květiny": picks a flower's VD2 drawing from the drawing folder, each drawing
// shown in flower with the given leaf and flower colours, in cells of a chosen size.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QRect>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QScrollArea;
class QSlider;
class tBarva;
class tGlCanvas;
class tKresliciPanel;
class tVdf2Kresba;
class QPainter;

// One flower drawing in a square cell: part aSlozeneCasti of the drawing in the leaf and
// flower colours (palette indexes) over the opaque colour aPozadi, rendered through
// aPlatno, a canvas of the cell's size.
void KresliKvetinuDoBunky(QPainter& aKam, const QRect& aBunka, tGlCanvas& aPlatno, const tVdf2Kresba& aKresba,
                          Integer aSlozeneCasti, Byte aBarvaListu, Byte aBarvaKvetu, TColor aPozadi);

class TVzhledKvetinyForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TVzhledKvetinyForm)
public:
  explicit TVzhledKvetinyForm(QWidget* aParent = nullptr);
  ~TVzhledKvetinyForm() override;

  void Nastav(Byte aBarvaListu, Byte aBarvaKvetu, Cardinal aVychoziKresba);
  // Every drawing of the folder whose file is named by its id alone.
  void NactiKresby();
  void Rozvrhni();
  Integer StranaBunky() const;
  Integer Sloupcu() const { return fSloupcu; }
  Integer Radku() const;
  // The index of the cell's drawing, -1 for an empty cell.
  Integer IndexBunky(Integer aSloupec, Integer aRadek) const;
  Integer AktualniIndex() const { return IndexBunky(AktSloupec, AktRadek); }
  void VyberIndex(Integer aIndex);
  void aOKExecute();

  std::vector<std::unique_ptr<tVdf2Kresba>> KresbyKDispozici;
  std::vector<Cardinal> KresbyId;
  std::unique_ptr<tGlCanvas> GlPlatno;
  double KoeficientZvetseni = 1.0;
  Byte BarvaListu = 2, BarvaKvetu = 14;
  Cardinal VychoziKresba = 0;
  Cardinal VybralKresbu = 0;
  Integer AktSloupec = 0, AktRadek = 0;

  QScrollArea* Posuv;
  tKresliciPanel* grKresby;
  tBarva* ePozadi;
  QLabel* Label1;
  QSlider* eVelikost;
  QAction *aOK, *aStorno;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void resizeEvent(QResizeEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void Kresli(QPainter& aCanvas);
  Integer fSloupcu = 1;
};
