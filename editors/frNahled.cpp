/*
 * Fits a world rectangle into a paint box and lets the user zoom and scroll over it.
 * NASTAV_ROZMERY and NASTAV_PRVEK both end in NASTAV_OBALKA, which stores the rectangle, widens it
 * by the margin and reveals the paint box. The zoom buttons and the wheel go through NastavMKoef,
 * while the scroll bars lead straight to a recompute. These paths meet in PrepocitejPlatno, which
 * derives the scale, offset and visible limits in Platno from the rectangle, MKoef, the bar values
 * and the box size. Painting recomputes once more and then hands Platno to the owner's Kresli
 * callback.
 */
#include "editors/frNahled.h"

#include "canvas/UniCanvas.h"
#include "elements/ObjektTV.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// The full bar travel stands for one rectangle width or height, so this is only the resolution of
// scrolling: over a 10 m wide rectangle one unit is 0.5 mm.
constexpr int Rozsah = 20000;

// The paint box: paints through the frame's context and passes the mouse on.
class tPaintBox : public QWidget {
public:
  explicit tPaintBox(TfrNahledFrame* aRamec) : QWidget(aRamec), fRamec(aRamec) {
    // Qt does not erase the background of an opaque widget, so paintEvent has to cover the whole
    // box, which its Clear does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking Qt reports moves only while a button is held, and PriPohybu would miss
    // plain hovering.
    setMouseTracking(true);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    tPlatno& p = fRamec->Platno;
    p.PripravProPainter(this, rect(), true, true);
    // Uses the box size at the moment of painting, so a resize since the last recompute cannot
    // leave a stale scale.
    fRamec->PrepocitejPlatno();
    p.NastavBarvyBgra(fRamec->PozadiBgra);
    p.UniCanvas->BeginDraw();
    p.UniCanvas->Clear(fRamec->PozadiBgra);
    if (fRamec->Kresli) fRamec->Kresli(p);
    p.UniCanvas->EndDraw();
    // Platno is left without a canvas between paints; owners draw from Kresli, not from the mouse
    // callbacks.
    p.NastavUniCanvas(nullptr);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (fRamec->PriStisku) fRamec->PriStisku(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (fRamec->PriPohybu) fRamec->PriPohybu(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (fRamec->PriUvolneni) fRamec->PriUvolneni(e);
  }

private:
  TfrNahledFrame* fRamec;
};

QToolButton* Tlacitko(QWidget* aRodic, const char* aJmeno, const QString& aText, const QString& aTip) {
  auto* b = new QToolButton(aRodic);
  b->setObjectName(QString::fromLatin1(aJmeno));
  b->setText(aText);
  b->setToolTip(aTip);
  b->setAutoRaise(true);
  return b;
}

QScrollBar* Posuvnik(Qt::Orientation aSmer, QWidget* aRodic) {
  auto* s = new QScrollBar(aSmer, aRodic);
  s->setRange(0, Rozsah);
  s->setValue(Rozsah / 2);
  s->setPageStep(1000);
  s->setFocusPolicy(Qt::NoFocus);
  return s;
}

}  // namespace

TfrNahledFrame::TfrNahledFrame(QWidget* aParent) : QWidget(aParent) {
  resize(239, 216);
  PaintBox = new tPaintBox(this);
  PaintBox->hide();
  VertScroll = Posuvnik(Qt::Vertical, this);
  HorizScroll = Posuvnik(Qt::Horizontal, this);
  // The middle value, 10000 of 0..20000, is where the rectangle is centred; PrepocitejPlatno
  // measures scrolling from it.
  vs = (VertScroll->maximum() - VertScroll->minimum()) / 2;
  hs = (HorizScroll->maximum() - HorizScroll->minimum()) / 2;
  aMrizka = Tlacitko(this, "aMrizka", QStringLiteral("#"), tr("Přepnout zobrazení mřížky"));
  aMrizka->setCheckable(true);
  aMrizka->setChecked(true);
  aMrizka->hide();
  aLupaAkorat = Tlacitko(this, "aLupaAkorat", QStringLiteral("="), tr("Zobrazit vše (lupa na všechny prvky)"));
  aZvetsit = Tlacitko(this, "aZvetsit", QStringLiteral("+"), tr("Zvětšit zobrazení"));
  aZmensit = Tlacitko(this, "aZmensit", QStringLiteral("−"), tr("Zmenšit zobrazení"));
  Centr = Tlacitko(this, "Centr", QStringLiteral("o"),  // NOI18N: a mark, not a word
                   tr("Posunout zobrazení výkresu na počátek souřadnicového systému (na střed)"));

  auto* mrizka = new QGridLayout(this);
  mrizka->setContentsMargins(0, 0, 0, 0);
  mrizka->setSpacing(0);
  auto* sloupec = new QVBoxLayout;
  sloupec->addWidget(VertScroll, 1);
  sloupec->addWidget(aMrizka);
  sloupec->addWidget(aLupaAkorat);
  auto* radek = new QHBoxLayout;
  radek->addWidget(HorizScroll, 1);
  for (QToolButton* b : {aZvetsit, aZmensit, Centr}) radek->addWidget(b);
  mrizka->addWidget(PaintBox, 0, 0);
  mrizka->addLayout(sloupec, 0, 1);
  mrizka->addLayout(radek, 1, 0, 1, 2);
  mrizka->setRowStretch(0, 1);
  mrizka->setColumnStretch(0, 1);

  const auto prekresli = [this] {
    PrepocitejPlatno();
    PaintBox->update();
  };
  connect(VertScroll, &QScrollBar::valueChanged, this, prekresli);
  connect(HorizScroll, &QScrollBar::valueChanged, this, prekresli);
  connect(aZvetsit, &QToolButton::clicked, this, [this] { NastavMKoef(MKoef * 1.1); });
  connect(aZmensit, &QToolButton::clicked, this, [this] { NastavMKoef(MKoef / 1.1); });
  connect(aLupaAkorat, &QToolButton::clicked, this, [this] { aLupaAkoratExecute(); });
  connect(Centr, &QToolButton::clicked, this, [this] { CentrClick(); });
  connect(aMrizka, &QToolButton::toggled, PaintBox, qOverload<>(&QWidget::update));
}

void TfrNahledFrame::NASTAV_ROZMERY(tProjekt* aProjekt, Double x1, Double y1, Double x2, Double y2, Double aRezerva) {
  tObalka o;
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
  NASTAV_OBALKA(aProjekt, o, aRezerva);
}

void TfrNahledFrame::NASTAV_OBALKA(tProjekt* aProjekt, const tObalka& aObalka, Double aRezerva) {
  Rezerva = aRezerva;
  Projekt0 = aProjekt;
  Obalka = aObalka;
  PouzijRezervu();
  PaintBox->show();
}

void TfrNahledFrame::NASTAV_PRVEK(tProjekt* aProjekt, tObjektTV* aPrvek, Double aRezerva) {
  aPrvek->PripravObalku();
  NASTAV_OBALKA(aProjekt, aPrvek->Obalka, aRezerva);
}

void TfrNahledFrame::NASTAV_MRIZKA(Boolean aZobrazit) { aMrizka->setVisible(aZobrazit); }

Boolean TfrNahledFrame::MrizkaZapnuta() const { return aMrizka->isChecked(); }

// Widens Obalka in place, so calling it again without a new rectangle adds the margin twice. A
// rectangle 0..4 by 0..2 with a margin of 1 becomes -1..5 by -1..3, giving Sirka 6 and Vyska 4.
void TfrNahledFrame::PouzijRezervu() {
  Obalka.x1 -= Rezerva, Obalka.y1 -= Rezerva;
  Obalka.x2 += Rezerva, Obalka.y2 += Rezerva;
  Sirka = Obalka.x2 - Obalka.x1;
  Vyska = Obalka.y2 - Obalka.y1;
  PrepocitejPlatno();
}

void TfrNahledFrame::NastavMKoef(Double aKoef) {
  const Double k = std::clamp(aKoef, 0.1, 100.0);
  if (k == MKoef) return;
  MKoef = k;
  PrepocitejPlatno();
  PaintBox->update();
}

void TfrNahledFrame::PrepocitejPlatno() {
  // At least one pixel, since a zero size would give a zero scale and the limits below divide by
  // it.
  const int W = std::max(PaintBox->width(), 1), H = std::max(PaintBox->height(), 1);
  Platno.Meritko = 100;
  // The smaller ratio lets both sides fit: 6 by 4 m in 600 by 400 px gives 100 px per metre, and
  // MKoef 2 doubles it. A rectangle without area falls back to 1. The y factor is negative because
  // world y grows up and pixels grow down.
  const Double k = (Sirka > 0 && Vyska > 0 ? std::min(W / Sirka, H / Vyska) : 1) * MKoef;
  Platno.fKX = k, Platno.fKY = -k;
  Platno.BezierNLQ1 = Platno.TransPrj(1) * Platno.TransPrj(1);
  Platno.BezierNLQ0 = Platno.TransPrj(3) * Platno.TransPrj(3);
  const Double rozsahH = HorizScroll->maximum() - HorizScroll->minimum();
  const Double rozsahV = VertScroll->maximum() - VertScroll->minimum();
  // A bar at its end moves the centre by half the rectangle, onto its edge. The vertical term is
  // reversed because the bar's value grows downwards.
  Platno.PosunX = (Obalka.x1 + Obalka.x2) / 2 + Sirka * (HorizScroll->value() - hs) / rozsahH;
  Platno.PosunY = (Obalka.y1 + Obalka.y2) / 2 + Vyska * (vs - VertScroll->value()) / rozsahV;
  // The step shrinks as the zoom grows: 2000 units at MKoef 1, 200 at MKoef 10, so an arrow click
  // moves the picture by a similar distance on screen.
  const int krok = static_cast<int>(std::nearbyint(rozsahV / (MKoef * 10)));
  VertScroll->setSingleStep(krok);
  HorizScroll->setSingleStep(krok);
  Platno.SpocitejTloustkyCar(false, 0.0);
  Platno.PlusX = W / 2, Platno.PlusY = H / 2;
  // The pixel edges turned back into world coordinates. With W 600, scale 100 and PosunX 2 they
  // are -1 and 4.99. LimY1 comes from the bottom pixel row, as fKY is negative, and so stays below
  // LimY2.
  Platno.LimX1 = -Platno.PlusX / Platno.fKX + Platno.PosunX;
  Platno.LimX2 = (W - Platno.PlusX - 1) / Platno.fKX + Platno.PosunX;
  Platno.LimY1 = (H - Platno.PlusY - 1) / Platno.fKY + Platno.PosunY;
  Platno.LimY2 = -Platno.PlusY / Platno.fKY + Platno.PosunY;
  Platno.Dratene3D = false;
}

void TfrNahledFrame::aLupaAkoratExecute() {
  MKoef = 1;
  CentrClick();
  // Needed even after CentrClick, because bars that already stand in the middle emit no
  // valueChanged.
  PrepocitejPlatno();
  PaintBox->update();
}

void TfrNahledFrame::CentrClick() {
  VertScroll->setValue(vs);
  HorizScroll->setValue(hs);
}

Boolean TfrNahledFrame::FrameMouseWheel(Integer aDelta, const QPoint& aGlobalne) {
  if (!rect().contains(mapFromGlobal(aGlobalne))) return false;
  // One usual wheel notch is 120, so f is 0.965 cubed, about 0.90: a notch down zooms out by a
  // tenth and a notch up divides by the same factor.
  Double f = std::pow(0.965, std::abs(aDelta) / 40.0);
  if (!std::isfinite(f)) f = 1;
  if (aDelta < 0)
    NastavMKoef(MKoef * f);
  else if (aDelta > 0)
    NastavMKoef(MKoef / f);
  return true;
}

void TfrNahledFrame::wheelEvent(QWheelEvent* e) {
  if (FrameMouseWheel(e->angleDelta().y(), e->globalPosition().toPoint())) e->accept();
}

void TfrNahledFrame::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PrepocitejPlatno();
}
