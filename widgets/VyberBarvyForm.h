// The colour picker of the whole program ("Výběr barvy"): the fixed palette, a colour
// field with a strip for the third component, six sliders with their boxes and the
// recently used colours. Callers store the colour as a palette index, a TColor or a
// BGRA colour and use the entry point of their kind.
#pragma once

#include <array>

#include "core/Barvy.h"
#include "core/HsvUtil.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QImage;
class QLabel;
class QRadioButton;
class QSpinBox;
class tKresliciPanel;
class tMrizkaBarev;

class TVyberBarvyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TVyberBarvyForm(QWidget* aParent = nullptr);
  ~TVyberBarvyForm() override;

  // Each returns the modal result; on OK the colour is written through the pointer and
  // added to the recently used colours.
  TModalResult VyberBarvu(uint8_t* aKam, bool aSmiBezBarvy);
  TModalResult VyberBarvuRgb(TColor* aKamRgb, bool aSmiBezBarvy);
  TModalResult VyberBarvuBgra(TAlphaColor* aKamBgra, bool aSmiBezBarvy);

  // The current colour: the R, G, B boxes.
  TColor AktualniBarva() const;

  uint8_t* Kam = nullptr;
  TColor* KamRgb = nullptr;
  TAlphaColor* KamBgra = nullptr;
  tHsvPixelFloat NastaveneHsvPresne;
  bool SmiBezBarvy = false;
  bool SmiRgb = false;
  // Palette index of the current colour (exact or nearest), 255 for no colour.
  int32_t AktBarva = 255;
  bool Pripraveno = false;
  // Component on the vertical strip: 0 R, 1 G, 2 B, 3 H, 4 S, 5 V.
  uint8_t KompSvislyVyber = 3;

  tMrizkaBarev* DrawGridZakladni;
  tMrizkaBarev* DrawGrid216;
  tMrizkaBarev* DrawGridSede;
  tMrizkaBarev* DrawGridNedavnoPouzite;
  tKresliciPanel* pxVelkyVyber;
  tKresliciPanel* pxSvislyVyber;
  // H, S, V, R, G, B in this order, for the sliders, their radio buttons and boxes.
  std::array<tKresliciPanel*, 6> Posuvniky;
  std::array<QRadioButton*, 6> RadioSlozek;
  std::array<QSpinBox*, 6> EdityHsvRgb;
  QSpinBox* eIndex;
  QRadioButton* rbVybranaBarva;
  QRadioButton* rbBezBarvy;
  QWidget* pNahled;
  QLabel* lPriblizna;

  void aOkExecute() override;
  void aStornoExecute() override;
  void done(int aVysledek) override;

  // Margin of a slider's track on both sides.
  static int32_t OkrajPosuvniku(int32_t aSirka, int32_t aVyska);

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void ZacniVolani(bool aSmiBezBarvy);
  bool Aktivni() const { return Pripraveno && !Programove; }
  void NastavRgbBoxy(TColor aBarva);
  void NastavHsvBoxy();
  void ZmenaRgb(TColor aBarva);
  void ZmenaHsv();
  void KrokNahledu(TColor aBarva);
  void VyberIndex(int32_t aIndex);
  void NastavSlozku(int32_t aSlozka, double aPodil);
  double HodnotaSlozky(int32_t aSlozka) const;
  void ZobrazNahled(bool aViditelny, TColor aBarva);
  void AktualizujViditelnostNahledu();
  void Prekresli();
  void KresliBunkuPalety(QPainter& aPainter, const QRect& aBunka, int32_t aIndex);
  void KresliPole(QPainter& aPainter);
  void KresliPruh(QPainter& aPainter);
  void KresliPosuvnik(QPainter& aPainter, int32_t aSlozka);
  void VyberNedavnou(int32_t aIndex);

  bool fNahledViditelny = true;
  TColor fBarvaNahledu = clWhite;
  QImage* fCachePole;
  int32_t fCacheKomp = -1;
  double fCacheHodnota = -1;
};

// The one picker of the run, created on first use.
TVyberBarvyForm& VyberBarvyForm();
