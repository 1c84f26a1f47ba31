/*
 * Shows an enlarged plant preview in a resizable dialog with a selectable background colour.
 * Nastav stores the shape, sizes and colours, and the event filter paints them whenever pxTvar
 * needs repainting. The drawing canvas is handed to the preview on each paint and released when
 * the dialog closes.
 */
#include "widgets/VzhledVelkyForm.h"

#include "databanks/DrevinaVdfNahled.h"
#include "gl3d/GlCanvas.h"
#include "widgets/BarevnyVzorek.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void NastavBarvuPanelu(QWidget* aPanel, TAlphaColor aBarva) {
  QPalette p = aPanel->palette();
  // The colour is read as 0xAARRGGBB with the top byte ignored: 0xFFFF8000 gives red 255, green
  // 128, blue 0.
  p.setColor(QPalette::Window, QColor((aBarva >> 16) & 0xFF, (aBarva >> 8) & 0xFF, aBarva & 0xFF));
  aPanel->setPalette(p);
}

}  // namespace

TVzhledVelkyForm::TVzhledVelkyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Zvětšený vzhled rostliny"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  setMinimumSize(100, 100);
  resize(365, 400);
  pTvar = new QWidget(pHlavni);
  pTvar->setObjectName(QStringLiteral("pTvar"));
  // Without automatic filling the palette colour set by NastavBarvuPanelu would not be painted.
  pTvar->setAutoFillBackground(true);
  pxTvar = new QWidget(pTvar);
  pxTvar->setObjectName(QStringLiteral("pxTvar"));
  // The filter lets the dialog paint this plain QWidget without a subclass of its own.
  pxTvar->installEventFilter(this);
  auto* panel = new QVBoxLayout(pTvar);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(pxTvar);
  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(pTvar);

  Pozadi = new tBarva(pDolni);
  Pozadi->setObjectName(QStringLiteral("Pozadi"));
  Pozadi->NastavCaption(tr("Barva pozadí"));
  Pozadi->NastavBarvaBgra(0xFFFFFFFFu);
  Pozadi->setMinimumSize(110, 25);
  // The cast is unchecked and relies on the base form giving pDolni a horizontal layout.
  static_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, Pozadi);
  // Applied by hand once, since OnChange is assigned only afterwards.
  NastavBarvuPanelu(pTvar, Pozadi->BarvaBgra());
  Pozadi->OnChange = [this] {
    NastavBarvuPanelu(pTvar, Pozadi->BarvaBgra());
    pxTvar->update();
  };

  btnOk->hide();
  btnStorno->setText(tr("&Zavřít"));
  btnStorno->setDefault(true);
}

TVzhledVelkyForm::~TVzhledVelkyForm() = default;

// The aVDFTvar pointer is stored as it is, so its target must stay alive while the dialog can
// repaint.
void TVzhledVelkyForm::Nastav(const tTvar& aTvarKoruny, tVDFtvar* aVDFTvar, Double aSirka, Double aVyska,
                              Byte aBarvaListu, Byte aBarvaKmene) {
  TvarKoruny = aTvarKoruny;
  VDFTvar = aVDFTvar;
  Sirka = aSirka, Vyska = aVyska;
  BarvaListu = aBarvaListu, BarvaKmene = aBarvaKmene;
  pxTvar->update();
}

bool TVzhledVelkyForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == pxTvar && aUdalost->type() == QEvent::Paint) {
    QPainter p(pxTvar);
    const tDrevinaVdfNahledDataObj nahled(VDFTvar, TvarKoruny, Sirka, Vyska, BarvaListu, BarvaKmene);
    nahled.ZobrazNahled(p, pxTvar->rect(), Pozadi->BarvaBgra(), GlPlatnoDreviny, GlPlatnoDrevinySirka,
                        GlPlatnoDrevinyVyska);
    // Returning true ends the event here, so the widget's own paint handler does not run.
    return true;
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

// Accepting and rejecting a QDialog both pass through done, so the canvas is released either way.
// Its width and height are zeroed with it, so they do not describe a canvas that is gone.
void TVzhledVelkyForm::done(int aVysledek) {
  GlPlatnoDreviny.reset();
  GlPlatnoDrevinySirka = GlPlatnoDrevinyVyska = 0;
  TVzorBezPaneluOkForm::done(aVysledek);
}

void UkazVelkyNahled(tVDFtvar* aTvar, const tTvar& TvarKoruny, Double aSirka, Double aVyska, Byte BarvaListu,
                     Byte BarvaKmene, QWidget* aOwner) {
  TVzhledVelkyForm f(aOwner);
  f.Nastav(TvarKoruny, aTvar, aSirka, aVyska, BarvaListu, BarvaKmene);
  // The modal call blocks until the dialog closes, so aTvar has to live only as long as this
  // function runs.
  f.ShowModal();
}
