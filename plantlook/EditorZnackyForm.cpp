/*
 * Shared behaviour of a symbol editor dialog: a preview, a symbol and a background colour, a
 * question before changes are dropped, and an optional zoomable view. The scrollbars and the zoom
 * slider hold the state of the view; PrepocitejPosun turns them into the preview's pixel offset
 * through AktKoef. Keys, wheel and mouse dragging set those controls, not the offset, and their
 * valueChanged signals do the rest. The controls exist only after VytvorPohled; before it AktKoef
 * assumes a zoom of 800 and the offset is left alone.
 */
#include "plantlook/EditorZnackyForm.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Zpravy.h"
#include "plantlook/NahledZnacky.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"

#include <QAction>
#include <QGridLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSlider>
#include <cmath>

// Both captions are passed to tr(), so the caller gives untranslated source texts.
TEditorZnackyForm::TEditorZnackyForm(QWidget* aParent, const char* aPopisekZnacky, const char* aPopisekPozadi)
    : TVzorBezPaneluOkForm(aParent) {
  Nahled = new tNahledZnacky(pHlavni);
  Nahled->setObjectName(QStringLiteral("Nahled"));
  eBarvaZnacky = new tBarva(pHlavni);
  eBarvaZnacky->setObjectName(QStringLiteral("eBarvaZnacky"));
  eBarvaZnacky->NastavCaption(tr(aPopisekZnacky));
  eBarvaZnacky->NastavBarvaBgra(StandardniPaletaBgra[2]);
  eBarvaPozadi = new tBarva(pHlavni);
  eBarvaPozadi->setObjectName(QStringLiteral("eBarvaPozadi"));
  eBarvaPozadi->NastavCaption(tr(aPopisekPozadi));
  eBarvaPozadi->NastavBarvaBgra(StandardniPaletaBgra[15]);
  for (tBarva* b : {eBarvaZnacky, eBarvaPozadi}) {
    b->setMinimumSize(90, 24);
    // Only the background is copied to the preview; the symbol colour is read when
    // NastavBarvuZnacky runs, so a repaint is enough for it. The OR forces full opacity.
    b->OnChange = [this] {
      Nahled->PozadiBgra = eBarvaPozadi->BarvaBgra() | 0xFF000000u;
      Nahled->update();
    };
  }
  // The initial colours were set before OnChange was assigned, so the first background has to be
  // copied by hand.
  Nahled->PozadiBgra = eBarvaPozadi->BarvaBgra() | 0xFF000000u;
}

// Cleared on each show, so a form that is reused asks about unsaved changes again.
void TEditorZnackyForm::showEvent(QShowEvent* aUdalost) {
  SmiZavrit = false;
  TVzorBezPaneluOkForm::showEvent(aUdalost);
}

void TEditorZnackyForm::aStornoExecute() {
  // The question comes only when closing was not yet allowed and something changed; any answer but
  // 1 leaves the dialog open with no result set.
  if (!SmiZavrit && Zmeneno() && OtazkaAnoNe(tr("Značka byla změněna, opravdu chcete změny stornovat?")) != 1) return;
  NastavModalResult(mrCancel);
}

void TEditorZnackyForm::NastavBarvuZnacky(tPlatno& Kde) const {
  const TAlphaColor pozadi = eBarvaPozadi->BarvaBgra() | 0xFF000000u;
  TAlphaColor barva = eBarvaZnacky->BarvaBgra() | 0xFF000000u;
  // White stands for the background: on green a white symbol is drawn green. A symbol of the
  // background's own colour turns white to stay visible, so black on black gives white. Both
  // alphas were forced to full above, so the comparison sees colour only.
  if (barva == 0xFFFFFFFFu)
    barva = pozadi;
  else if (barva == pozadi)
    barva = 0xFFFFFFFFu;
  tUniCanvas& c = *Kde.UniCanvas;
  c.XXPen.SetColorBgra(barva);
  c.Brush.SetColor(c.XXPen.Color());
  c.Brush.SetStyle(bsSolid);
}

// Pixels per symbol unit: half the preview's shorter side, less a 10-pixel margin, times
// zoom/1000. A 410 × 310 preview at zoom 800 gives 300 / 2 × 0.8 = 120. The lower bound of 1 keeps
// the result above zero in a tiny preview, as Posouvej divides by it.
Double TEditorZnackyForm::AktKoef() const {
  const Double zoom = eZoom ? eZoom->value() : 800;
  return std::max(1, std::min(Nahled->width() - 10, Nahled->height() - 10)) / 2.0 * zoom / 1000;
}

// A scrollbar value of 1000 is one unit, so 500 at a coefficient of 120 shifts by 60 pixels. The
// vertical sign is reversed, and Posouvej must stay the exact inverse of this.
void TEditorZnackyForm::PrepocitejPosun() {
  if (!HorizScroll) return;
  Nahled->PosunX = AktKoef() * 10 * HorizScroll->value() / 10000;
  Nahled->PosunY = -AktKoef() * 10 * VertScroll->value() / 10000;
}

void TEditorZnackyForm::VychoziPohled() {
  if (!eZoom) return;
  eZoom->setValue(800);
  HorizScroll->setValue(0);
  VertScroll->setValue(0);
  // setValue emits nothing when the value is unchanged, so the offset is recomputed explicitly.
  PrepocitejPosun();
}

QWidget* TEditorZnackyForm::VytvorPohled() {
  auto* pohled = new QWidget(pHlavni);
  auto* g = new QGridLayout(pohled);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(0);
  Nahled->setParent(pohled);
  eZoom = new QSlider(Qt::Vertical, pohled);
  eZoom->setObjectName(QStringLiteral("eZoom"));
  eZoom->setRange(100, 10000);
  eZoom->setSingleStep(100);
  eZoom->setValue(800);
  HorizScroll = new QScrollBar(Qt::Horizontal, pohled);
  VertScroll = new QScrollBar(Qt::Vertical, pohled);
  // Both bars exist before either is connected, because PrepocitejPosun tests only HorizScroll and
  // then reads both.
  for (QScrollBar* b : {HorizScroll, VertScroll}) {
    b->setRange(-10000, 10000);
    b->setPageStep(250);
    b->setSingleStep(40);
    connect(b, &QScrollBar::valueChanged, this, [this] {
      PrepocitejPosun();
      Nahled->update();
    });
  }
  connect(eZoom, &QSlider::valueChanged, this, [this] {
    PrepocitejPosun();
    Nahled->update();
  });
  // The coefficient depends on the preview's size, and no handler here reacts to a resize, so the
  // offset is refreshed through this hook.
  Nahled->PredKreslenim = [this] { PrepocitejPosun(); };
  g->addWidget(Nahled, 0, 0);
  g->addWidget(VertScroll, 0, 1);
  g->addWidget(HorizScroll, 1, 0);
  g->addWidget(eZoom, 0, 2);

  const auto akce = [this](const char* aJmeno, const char* aText, QKeySequence aKlavesa, auto aObsluha) {
    connect(VytvorAkci(this, aJmeno, tr(aText), {}, aKlavesa), &QAction::triggered, this, aObsluha);
  };
  // One key press moves by 40, that is 0.04 unit or 4.8 pixels at a coefficient of 120; setValue
  // keeps the result within the range.
  const auto posun = [](QScrollBar* b, int aSmer) { b->setValue(b->value() + aSmer * b->singleStep()); };
  akce("aZvetsit", QT_TR_NOOP("Zvětšit"), QKeySequence(Qt::Key_Home),
       [this] { eZoom->setValue(static_cast<int>(std::nearbyint(eZoom->value() * 1.1))); });
  akce("aZmensit", QT_TR_NOOP("Zmenšit"), QKeySequence(Qt::Key_End),
       [this] { eZoom->setValue(static_cast<int>(std::nearbyint(eZoom->value() / 1.1))); });
  akce("Vlevo", QT_TR_NOOP("Vlevo"), QKeySequence(Qt::Key_Left), [this, posun] { posun(HorizScroll, -1); });
  akce("Vpravo", QT_TR_NOOP("Vpravo"), QKeySequence(Qt::Key_Right), [this, posun] { posun(HorizScroll, 1); });
  akce("Nahoru", QT_TR_NOOP("Nahoru"), QKeySequence(Qt::Key_Up), [this, posun] { posun(VertScroll, -1); });
  akce("Dolu", QT_TR_NOOP("Dolu"), QKeySequence(Qt::Key_Down), [this, posun] { posun(VertScroll, 1); });
  akce("Prekreslit", QT_TR_NOOP("Prekreslit"), QKeySequence(Qt::Key_F6), [this] { Nahled->update(); });
  // Unlike VychoziPohled, this keeps the current zoom.
  akce("aStred", QT_TR_NOOP("Zobrazit střed"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] {
    HorizScroll->setValue(0);
    VertScroll->setValue(0);
  });
  // Only the sign of the wheel's delta counts; its size does not change the step of 1.1.
  Nahled->PriKolecku = [this](int aDelta) {
    if (aDelta > 0)
      eZoom->setValue(static_cast<int>(std::nearbyint(eZoom->value() * 1.1)));
    else if (aDelta < 0)
      eZoom->setValue(static_cast<int>(std::nearbyint(eZoom->value() / 1.1)));
  };
  return pohled;
}

// Returns true when the event belonged to a middle-button drag and needs no further handling. The
// view must have been created, since the scrollbars are set without a test.
Boolean TEditorZnackyForm::Posouvej(QMouseEvent* e) {
  if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::MiddleButton) {
    fPosouva = true;
    fPosunPohnul = false;
    fPosunOd = e->position();
    fPosunX0 = Nahled->PosunX;
    fPosunY0 = Nahled->PosunY;
    return true;
  }
  if (!fPosouva) return false;
  if (e->type() == QEvent::MouseButtonRelease && e->button() == Qt::MiddleButton) {
    fPosouva = false;
    return true;
  }
  if (e->type() != QEvent::MouseMove) return false;
  const QPointF d = e->position() - fPosunOd;
  // Up to 4 pixels on both axes counts as a still click; once exceeded, the drag follows even back
  // inside that distance.
  if (!fPosunPohnul && std::fabs(d.x()) <= 4 && std::fabs(d.y()) <= 4) return true;
  fPosunPohnul = true;
  // The grabbed point follows the mouse.
  const Double k = AktKoef();
  // Computed from the position at the press, so rounding does not add up over the moves. With a
  // coefficient of 120 and no starting offset, 12 pixels to the right give -100, which
  // PrepocitejPosun turns into an offset of -12.
  HorizScroll->setValue(static_cast<int>(std::nearbyint((fPosunX0 - d.x()) / k * 1000)));
  VertScroll->setValue(static_cast<int>(std::nearbyint(-(fPosunY0 + d.y()) / k * 1000)));
  return true;
}
