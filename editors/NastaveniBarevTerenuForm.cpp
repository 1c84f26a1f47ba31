/*
 * Edits the colour scale of a terrain as a bar with a handle below it for each colour stop. The
 * box passes painting and mouse events to the form, which holds the state: a working copy in Barvy
 * with its first Pocet entries in use, the dragged stop in Tahne (0 for none) and the stop waiting
 * for a new colour in ChceZmenitBarvu. A press picks or adds a stop, a move shifts it or marks it
 * for removal, and the release completes the change. Nastav has to come before aOkExecute, which
 * writes the copy back through OrigBarvy.
 */
#include "editors/NastaveniBarevTerenuForm.h"

#include "platform/KontextNapovedy.h"
#include "widgets/VyberBarvyForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Red sits in the lowest byte: 0x0080FF gives red 255, green 128 and blue 0.
QColor Barva(TColor aBarva) { return QColor(aBarva & 0xFF, (aBarva >> 8) & 0xFF, (aBarva >> 16) & 0xFF); }

}  // namespace

tPaletaBarevTerenuBox::tPaletaBarevTerenuBox(TNastaveniBarevTerenuForm& aForm, QWidget* aParent)
    : QWidget(aParent), fForm(aForm) {
  setObjectName(QStringLiteral("pbBarvy"));
  // Qt then does not clear the background, so Kresli has to fill the whole box itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves arrive only while a button is down and the cursor could not change
  // over a handle.
  setMouseTracking(true);
  // At this width the bar has one pixel for each step of the positions 0 to 254.
  setMinimumSize(TNastaveniBarevTerenuForm::cLevy + TNastaveniBarevTerenuForm::cPravy + 254, 80);
}

void tPaletaBarevTerenuBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  fForm.Kresli(p);
}

void tPaletaBarevTerenuBox::mousePressEvent(QMouseEvent* aUdalost) {
  const QPoint m = aUdalost->position().toPoint();
  fForm.MysDolu(aUdalost->button(), m.x(), m.y());
}

void tPaletaBarevTerenuBox::mouseMoveEvent(QMouseEvent* aUdalost) {
  const QPoint m = aUdalost->position().toPoint();
  fForm.MysPohyb(m.x(), m.y());
}

void tPaletaBarevTerenuBox::mouseReleaseEvent(QMouseEvent* aUdalost) { fForm.MysNahoru(aUdalost->button()); }

TNastaveniBarevTerenuForm::TNastaveniBarevTerenuForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Nastavení barev pro znázornění terénu"));
  NastavKontextNapovedy(*this, 10);
  pbBarvy = new tPaletaBarevTerenuBox(*this, pHlavni);
  auto* rozmistit = new QPushButton(tr("Rozmístit rovnoměrně"), pHlavni);
  rozmistit->setObjectName(QStringLiteral("btnRozmistitRovnomerne"));
  rozmistit->setToolTip(tr("Rozmístit body v rovnoměrných vzdálenostech"));
  auto* standardni = new QPushButton(tr("Standardní nastavení"), pHlavni);
  standardni->setObjectName(QStringLiteral("btnStandardniNastaveni"));
  standardni->setToolTip(tr("Standardní nastavení barev pro znázornění výšek"));
  connect(rozmistit, &QPushButton::clicked, this, [this] { aRozmistitRovnomerneExecute(); });
  connect(standardni, &QPushButton::clicked, this, [this] { aStandardniNastaveniExecute(); });

  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(pbBarvy, 1);
  l->addWidget(new QLabel(tr("Levým tlačítkem můžete přesunout stávající barvu nebo přidat barvu novou."), pHlavni));
  l->addWidget(new QLabel(tr("Pravým tlačítkem je možné barvu změnit."), pHlavni));
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(rozmistit);
  tlacitka->addWidget(standardni);
  tlacitka->addStretch(1);
  l->addLayout(tlacitka);
  resize(480, 220);
}

// Changes go to the copy, so closing without OK leaves aBarvy as it was. Both pointers are kept
// and must stay valid while the dialog is used.
void TNastaveniBarevTerenuForm::Nastav(const tTeren* aTeren, tBarvyTerenu* aBarvy) {
  Teren = aTeren;
  OrigBarvy = aBarvy;
  Barvy = *aBarvy;
  SpocitejPocet();
  pbBarvy->update();
}

// The two end stops are always counted; after them a position of 0 marks the first unused entry.
// Positions 0, 100, 254, 0 give 3.
void TNastaveniBarevTerenuForm::SpocitejPocet() {
  Pocet = 2;
  while (Pocet < static_cast<Integer>(Barvy.size()) && Barvy[static_cast<size_t>(Pocet)].ind != 0) ++Pocet;
}

void TNastaveniBarevTerenuForm::aOkExecute() {
  *OrigBarvy = Barvy;
  NastavModalResult(mrOk);
}

// Moves only the inner stops; the colours and the ends stay. With 5 stops the step is 63.5, so the
// inner ones land on 64, 127 and 190.
void TNastaveniBarevTerenuForm::aRozmistitRovnomerneExecute() {
  // Halves go to the even position.
  for (Integer i = 1; i + 1 < Pocet; ++i)
    Barvy[static_cast<size_t>(i)].ind = static_cast<Byte>(std::nearbyint(i * 254.0 / (Pocet - 1)));
  pbBarvy->update();
}

void TNastaveniBarevTerenuForm::aStandardniNastaveniExecute() {
  Barvy = VychoziBarvyTerenu();
  SpocitejPocet();
  pbBarvy->update();
}

// Position 0 lies at the left end of the bar and 254 at the right; on a bar 508 wide, 127 lies 254
// pixels in.
Integer TNastaveniBarevTerenuForm::XIndexu(Integer aInd) const {
  const Integer w = pbBarvy->width() - cLevy - cPravy;
  return cLevy + w * aInd / 254;
}

// The reverse of XIndexu, but both round down, so a round trip may lose a step: on a bar 300 wide,
// position 1 is pixel 1, which gives 0. The result may lie outside 0 to 254; callers clamp it. The
// lower bound of 1 prevents division by zero in a very narrow box.
Integer TNastaveniBarevTerenuForm::IndexX(Integer aX) const {
  const Integer w = std::max(1, pbBarvy->width() - cLevy - cPravy);
  return (aX - cLevy) * 254 / w;
}

// The handles begin one arrow length below the bar.
Integer TNastaveniBarevTerenuForm::YTahel() const { return pbBarvy->height() + cSipkaDelka - cDolni; }

// The lower edge of the handles; a stop dragged below it is marked for removal.
Integer TNastaveniBarevTerenuForm::MazatLim() const {
  return pbBarvy->height() + cSipkaDelka + cTahloVyska - cDolni;
}

// End stops are found too, and callers that must not move them check for that. Where handles
// overlap, the one with the lower index wins.
Integer TNastaveniBarevTerenuForm::NajdiTahlo(Integer aX, Integer aY) const {
  const Integer y0 = YTahel();
  if (aY < y0 || aY > y0 + cTahloVyska) return -1;
  for (Integer i = 0; i < Pocet; ++i)
    if (std::abs(aX - XIndexu(Barvy[static_cast<size_t>(i)].ind)) <= cTahlo) return i;
  return -1;
}

// Lets the terrain build the palette from the edited scale, so the bar follows its own blending
// between stops. Teren must be set; the texture is required by the call but not used here.
tTexturaTerenu TNastaveniBarevTerenuForm::Paleta() const {
  tTexturaTerenu paleta{}, textura{};
  Teren->PripravPaletuTerenu(Barvy, &paleta, textura, nullptr, nullptr);
  return paleta;
}

void TNastaveniBarevTerenuForm::KresliTahlo(QPainter& aPainter, Integer aIndex, Boolean aVybrane,
                                            Boolean aMazat) const {
  const tBarvyTerenu0& b = Barvy[static_cast<size_t>(aIndex)];
  const Integer x = XIndexu(b.ind), y0 = YTahel();
  const QRect tahlo(x - cTahlo, y0, 2 * cTahlo, cTahloVyska);
  const QColor sipka = aVybrane ? Qt::red : Qt::black;
  if (aMazat) {
    aPainter.setPen(Qt::gray);
    aPainter.setBrush(QColor(192, 192, 192));
    aPainter.drawRect(tahlo);
    aPainter.setPen(sipka);
    // QRect's right and bottom lie one pixel inside the outline drawRect draws, hence the added 1
    // that takes the cross to the corners.
    aPainter.drawLine(tahlo.topLeft(), tahlo.bottomRight() + QPoint(1, 1));
    aPainter.drawLine(tahlo.bottomLeft() + QPoint(0, 1), tahlo.topRight() + QPoint(1, 0));
    // The arrow points away from the bar, down below the handle.
    const Integer spicka = pbBarvy->height() + cTahloVyska + 2 * cSipkaDelka - cDolni;
    aPainter.drawLine(x, spicka - cSipkaDelka, x, spicka);
    aPainter.drawLine(x - cSipkaSikme, spicka - cSipkaSikme, x, spicka);
    aPainter.drawLine(x + cSipkaSikme, spicka - cSipkaSikme, x, spicka);
    return;
  }
  aPainter.setPen(Qt::black);
  aPainter.setBrush(Barva(b.Barva));
  aPainter.drawRect(tahlo);
  aPainter.setPen(sipka);
  const Integer spicka = pbBarvy->height() + 1 - cDolni;
  aPainter.drawLine(x, spicka + cSipkaDelka - 1, x, spicka);
  aPainter.drawLine(x - cSipkaSikme, spicka + cSipkaSikme, x, spicka);
  aPainter.drawLine(x + cSipkaSikme, spicka + cSipkaSikme, x, spicka);
}

void TNastaveniBarevTerenuForm::Kresli(QPainter& aPainter) const {
  const Integer r = pbBarvy->width(), b = pbBarvy->height(), w = r - cLevy - cPravy;
  aPainter.fillRect(pbBarvy->rect(), pbBarvy->palette().window());
  // Tahne is 0 when nothing is dragged, so without the second test the first handle would then
  // show as selected.
  for (Integer i = 0; i < Pocet; ++i) KresliTahlo(aPainter, i, i == Tahne && Tahne > 0, i == Tahne && ChceMazat);
  // A width of 0 would also divide by zero below.
  if (!Teren || w <= 0) return;
  const tTexturaTerenu paleta = Paleta();
  for (Integer x = cLevy; x <= r - cPravy; ++x) {
    // The last column gives exactly 254, so the index stays within the positions. On a bar 508
    // wide, column 3 is 1.5 and takes entry 2.
    aPainter.setPen(Barva(paleta[static_cast<size_t>(std::lround((x - cLevy) * 254.0 / w))]));
    aPainter.drawLine(x, cHorni + 1, x, b - cDolni);
  }
  aPainter.setPen(Qt::black);
  aPainter.setBrush(Qt::NoBrush);
  aPainter.drawRect(QRect(QPoint(cLevy - 1, cHorni), QPoint(r - cPravy + 1, b - cDolni + 1)));
}

// Adds a stop at the pixel and returns its index, or 0 when the scale is full, the neighbours are
// too close or the pixel is not strictly between two stops. 0 can mean failure because a new stop
// never takes the place of the first.
Integer TNastaveniBarevTerenuForm::PridejBarvu(Integer aX) {
  if (Pocet >= static_cast<Integer>(Barvy.size())) return 0;
  for (Integer k = 0; k + 1 < Pocet; ++k) {
    const tBarvyTerenu0 &a = Barvy[static_cast<size_t>(k)], &b = Barvy[static_cast<size_t>(k + 1)];
    if (!(XIndexu(a.ind) < aX && aX < XIndexu(b.ind))) continue;
    // The new stop needs the gap on both sides: were the gap 3, neighbours at 10 and 16 would be
    // refused, while 10 and 17 leave 13 and 14.
    if (b.ind - a.ind < 2 * cOdstupSousednichInd + 1) return 0;
    const Integer ind = std::clamp(IndexX(aX), a.ind + cOdstupSousednichInd, b.ind - cOdstupSousednichInd);
    // The colour the bar shows there now. It and the position are taken before the shift, which
    // changes what b refers to.
    const TColor barva = Paleta()[static_cast<size_t>(ind)];
    // Copied from the back because the ranges overlap; the check on entry guarantees room for one
    // more.
    std::copy_backward(Barvy.begin() + k + 1, Barvy.begin() + Pocet, Barvy.begin() + Pocet + 1);
    Barvy[static_cast<size_t>(k + 1)] = {static_cast<Byte>(ind), barva};
    ++Pocet;
    return k + 1;
  }
  return 0;
}

// For inner stops only. The freed last entry is cleared, so that its position of 0 again marks the
// end for SpocitejPocet.
void TNastaveniBarevTerenuForm::OdeberBarvu(Integer aIndex) {
  std::copy(Barvy.begin() + aIndex + 1, Barvy.begin() + Pocet, Barvy.begin() + aIndex);
  Barvy[static_cast<size_t>(Pocet - 1)] = {};
  --Pocet;
}

void TNastaveniBarevTerenuForm::MysDolu(Qt::MouseButton aTlacitko, Integer aX, Integer aY) {
  ChceZmenitBarvu = -1;
  // Another button pressed during a drag does not disturb it.
  if (Tahne != 0) return;
  if (aTlacitko == Qt::RightButton) {
    ChceZmenitBarvu = NajdiTahlo(aX, aY);
    return;
  }
  if (aTlacitko != Qt::LeftButton) return;
  const Integer i = NajdiTahlo(aX, aY);
  // Ends cannot be dragged. A press that hits no inner handle tries to add a stop, which is then
  // dragged at once.
  Tahne = i > 0 && i < Pocet - 1 ? i : PridejBarvu(aX);
  if (Tahne == 0) return;
  // A stop added by a press below the handles is marked for removal from the start, so releasing
  // there restores the scale.
  ChceMazat = aY > MazatLim();
  pbBarvy->update();
}

void TNastaveniBarevTerenuForm::MysPohyb(Integer aX, Integer aY) {
  if (Tahne == 0) {
    const Integer i = NajdiTahlo(aX, aY);
    pbBarvy->setCursor(i > 0 && i < Pocet - 1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return;
  }
  tBarvyTerenu0& b = Barvy[static_cast<size_t>(Tahne)];
  // The dragged stop is an inner one, so both neighbours exist; the limits also keep the stops in
  // order.
  const Integer od = Barvy[static_cast<size_t>(Tahne - 1)].ind + cOdstupSousednichInd;
  const Integer po = Barvy[static_cast<size_t>(Tahne + 1)].ind - cOdstupSousednichInd;
  // Neighbours of a stored scale may stand closer than the gap: the stop then stays.
  const Integer ind = od <= po ? std::clamp(std::clamp(IndexX(aX), 0, 254), od, po) : b.ind;
  const Boolean mazat = aY > MazatLim();
  // Spares a repaint, and with it a new palette, when the move changes nothing.
  if (ind == b.ind && mazat == ChceMazat) return;
  b.ind = static_cast<Byte>(ind);
  ChceMazat = mazat;
  pbBarvy->update();
}

void TNastaveniBarevTerenuForm::MysNahoru(Qt::MouseButton aTlacitko) {
  if (Tahne != 0) {
    if (aTlacitko != Qt::LeftButton) return;
    // Removal needs the index, so it comes before Tahne is cleared.
    if (ChceMazat) OdeberBarvu(Tahne);
    Tahne = 0;
    ChceMazat = false;
    pbBarvy->update();
    return;
  }
  // The colour belongs to the handle under the press, wherever the button is released; end stops
  // can be recoloured too. It is -1 when the press hit none.
  if (aTlacitko != Qt::RightButton || ChceZmenitBarvu < 0 || ChceZmenitBarvu >= Pocet) return;
  // The picker works on a copy, so cancelling it leaves the stop unchanged.
  TColor barva = Barvy[static_cast<size_t>(ChceZmenitBarvu)].Barva;
  if (TVyberBarvyForm(this).VyberBarvuRgb(&barva, false) != mrOk) return;
  Barvy[static_cast<size_t>(ChceZmenitBarvu)].Barva = barva;
  pbBarvy->update();
}
