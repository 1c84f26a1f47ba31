/*
 * Builds the floating panels that lie over the main window and keeps them inside it.
 * TPlovouciPanel supplies the shared behaviour: placing at the first showing, growing with its
 * content and dragging by mouse, each ending in the same clamping to the parent's area.
 * TCislovaniRostlinPanel adds a grid of buttons bound to main window actions and a ring of
 * direction buttons around a drawn star; a click there sends a command with the angle to the
 * active window. Its Tag records whether it has been placed yet, and actions that did not exist at
 * construction are looked up again whenever it is shown.
 */
#include "app/StavovyRadekPanely.h"

#include "app/GpsPanel.h"

#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "canvas/Kresleni2DBitmapy.h"
#include "project/RozhraniOkna.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

// Sent to the active window together with the chosen angle in whole degrees.
constexpr Integer kPrikazSmerVyneseni = 1181;
// Tied to the step of 15 degrees written out in the loops below: 24 × 15 = 360. Changing one
// without the other leaves a gap or doubles directions.
constexpr int kPocetSmeru = 24;
// Sizes at 96 pixels per inch.
// The picture is large enough for 24 buttons to stand side by side around it.
constexpr int kObrazek = 120;
constexpr int kTlacitko = 17;

// The order here is the order in the grid, filled row by row. The names are the keys by which the
// main window's actions are found, and each starts with a one-letter prefix that PripojAkce cuts
// off.
const char* const AkceCislovani[] = {
    "aCislovaniRostlinKotaAutomaticky",      "aCislovaniRostlinKotaVynesenaSCarami",
    "aCislovaniRostlinKotaVynesenaBezCar",   "aCislovaniRostlinPodtrzeniZapnout",
    "aCislovaniRostlinPodtrzeniVypnout",     "aCislovaniRostlinVynaseciCaraZapnout",
    "aCislovaniRostlinVynaseciCaraVypnout",  "aCislovaniRostlinVyneseniDelka1",
    "aCislovaniRostlinVyneseniDelka2",       "aCislovaniRostlinVyneseniDelka3",
    "aCislovaniRostlinVyneseniDelka4",       "aCislovaniRostlinVyneseniDelka5",
    "aCislovaniRostlinVyneseniDelka6",       "aCislovaniRostlinVyneseniDelkaZmensit",
    "aCislovaniRostlinVyneseniDelkaZvetsit", "aCislovaniRostlinZarovnaniAutomaticky",
    "aCislovaniRostlinZarovnaniVlevo",       "aCislovaniRostlinZarovnaniNaStred",
    "aCislovaniRostlinZarovnaniVpravo",      "aCislovaniRostlinVzdyDovnitr0",
    "aCislovaniRostlinVzdyDovnitr1",         "aCislovaniRostlinPresKmen0",
    "aCislovaniRostlinPresKmen1",            "aCislovaniRostlinOtocitDolevaHodne",
    "aCislovaniRostlinOtocitDolevaMalo",     "aCislovaniRostlinOtocitDopravaMalo",
    "aCislovaniRostlinOtocitDopravaHodne",
};
constexpr int kTlacitekVRadku = 6;

// With the default rounding mode halves go to the even neighbour: 51.5 gives 52 and 52.5 gives 52
// too.
int ZaokrouhliPixely(double x) { return static_cast<int>(std::nearbyint(x)); }

double Radiany(Integer aStupne) { return aStupne * std::numbers::pi / 180.0; }

}  // namespace

// Gives the button's top left corner relative to the picture's, with its centre on an ellipse 4
// pixels clear of the picture. The sine is negated because y runs down the screen, so angles grow
// anticlockwise from the right. For a picture of 120 and a button of 17 the radius is 60 + 8.5 + 4
// = 72.5: angle 0 gives (124, 52), angle 90 gives (52, -21). Negative results are normal; the
// caller adds the margin.
QPoint PoziceTlacitkaSmeru(Integer aUhel, QSize aObrazek, Integer aTlacitko) {
  const double w = aObrazek.width(), h = aObrazek.height(), b = aTlacitko;
  const double a = Radiany(aUhel);
  return {ZaokrouhliPixely(w / 2 - b / 2 + (w / 2 + b / 2 + 4) * std::cos(a)),
          ZaokrouhliPixely(h / 2 - b / 2 + (h / 2 + b / 2 + 4) * -std::sin(a))};
}

// Moves the rectangle without resizing it. A panel 100 wide at 950 in an area of 1000 goes to 900.
// The right and bottom checks come last, so a panel larger than the area keeps those edges visible
// and runs out at the left or top.
QRect PoziceVKlientskeOblasti(QRect aPanel, QSize aKlient) {
  if (aPanel.left() < 0) aPanel.moveLeft(0);
  if (aPanel.left() + aPanel.width() > aKlient.width()) aPanel.moveLeft(aKlient.width() - aPanel.width());
  if (aPanel.top() < 0) aPanel.moveTop(0);
  if (aPanel.top() + aPanel.height() > aKlient.height()) aPanel.moveTop(aKlient.height() - aPanel.height());
  return aPanel;
}

// The geometry is in the parent's coordinates, hence the comparison with the parent's size.
// Without a panel or a parent nothing happens.
void UpravPoziciPaneluDleHlavnihoOkna(QWidget* aPanel) {
  if (!aPanel || !aPanel->parentWidget()) return;
  aPanel->setGeometry(PoziceVKlientskeOblasti(aPanel->geometry(), aPanel->parentWidget()->size()));
}

// The child widgets and the grid layout have to stand before PripravPanely and PripojAkce, which
// position, cast and look them up. The panel starts hidden; the filter on the main window lets it
// follow that window's resizing.
TCislovaniRostlinPanel::TCislovaniRostlinPanel(TMainForm& aHlavni) : TPlovouciPanel(&aHlavni), fHlavni(aHlavni) {
  setObjectName(QStringLiteral("pCislovaniRostlinPanel"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);

  auto* titulek = new QLabel(tr("Číslování rostlin"), this);
  titulek->setObjectName(QStringLiteral("lTitulek"));
  titulek->setStyleSheet(QStringLiteral("font-weight: bold"));
  auto* zavrit = new QToolButton(this);
  zavrit->setObjectName(QStringLiteral("btnCislovaniRostlinPanelZavrit"));
  zavrit->setAutoRaise(true);
  zavrit->setText(QStringLiteral("×"));
  auto* hlava = new QHBoxLayout;
  hlava->addWidget(titulek, 1);
  hlava->addWidget(zavrit);

  fTlacitkaAkci = new QWidget(this);
  auto* mrizka = new QGridLayout(fTlacitkaAkci);
  mrizka->setContentsMargins(0, 0, 0, 0);
  mrizka->setSpacing(1);

  // Has no layout, because the picture and the ring of buttons are placed by coordinates.
  fOblastSmeru = new QWidget(this);
  pCislovaniRostlinSmerVyneseni = new QLabel(fOblastSmeru);
  pCislovaniRostlinSmerVyneseni->setObjectName(QStringLiteral("pCislovaniRostlinSmerVyneseni"));

  auto* sloupec = new QVBoxLayout(this);
  sloupec->setContentsMargins(4, 2, 4, 4);
  sloupec->setSpacing(4);
  sloupec->addLayout(hlava);
  sloupec->addWidget(fTlacitkaAkci);
  sloupec->addWidget(fOblastSmeru, 0, Qt::AlignHCenter);

  PripravPanely();
  PripojAkce();
  hide();
  aHlavni.installEventFilter(this);
  aHlavni.PridejOvladac(this);
}

// May be called repeatedly: buttons that already stand are recognised by their object names and
// left alone. A name whose action the main window does not have is passed over and tried again at
// the next call.
void TCislovaniRostlinPanel::PripojAkce() {
  auto* mrizka = static_cast<QGridLayout*>(fTlacitkaAkci->layout());
  int i = 0;
  for (const char* jmeno : AkceCislovani) {
    QAction* a = fHlavni.Akce(QLatin1String(jmeno));
    // "aCislovaniRostlinPresKmen0" becomes "btnCislovaniRostlinPresKmen0".
    const QString jmenoTlacitka = QStringLiteral("btn") + QLatin1String(jmeno + 1);
    if (fTlacitkaAkci->findChild<QToolButton*>(jmenoTlacitka)) {
      ++i;
      continue;
    }
    if (!a) continue;
    auto* b = new QToolButton(fTlacitkaAkci);
    b->setObjectName(jmenoTlacitka);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setDefaultAction(a);
    b->setIconSize({20, 20});
    // Index 13 lands in row 2, column 1, both counted from 0.
    mrizka->addWidget(b, i / kTlacitekVRadku, i % kTlacitekVRadku);
    b->show();
    ++i;
  }
  auto* zavrit = findChild<QToolButton*>(QStringLiteral("btnCislovaniRostlinPanelZavrit"));
  // The empty tool tip doubles as the mark that the cross is not connected yet. Without the test
  // each showing would add another connection, and one click would trigger the action several
  // times.
  if (QAction* a = fHlavni.Akce(QStringLiteral("aCislovaniRostlinPanelZavrit")); a && zavrit->toolTip().isEmpty()) {
    // A small cross rather than the action's long caption.
    zavrit->setToolTip(a->text());
    connect(zavrit, &QToolButton::clicked, a, &QAction::trigger);
  }
}

// Makes the picture and the ring anew for the resolution of the main window's screen. Earlier
// buttons are deleted first, so the function can run again.
void TCislovaniRostlinPanel::PripravPanely() {
  // A deleted button takes itself out of its parent, so it is not deleted twice; the list must be
  // cleared as well, or it would keep dangling pointers.
  for (auto it = TlacitkaSmeru.rbegin(); it != TlacitkaSmeru.rend(); ++it) delete *it;
  TlacitkaSmeru.clear();

  const QScreen* obrazovka = fHlavni.screen();
  // At 120 pixels per inch the factor is 1.25: the picture measures 150, a button 21 and the
  // margin 25, so the area is 200 wide. Without a screen the sizes stay as at 96.
  const double k = obrazovka ? obrazovka->logicalDotsPerInch() / 96.0 : 1.0;
  const int obr = ZaokrouhliPixely(kObrazek * k);
  const int b = ZaokrouhliPixely(kTlacitko * k);
  // The 4 matches the gap in PoziceTlacitkaSmeru: the leftmost button lies at -(b + 4) from the
  // picture, which this margin brings to 0.
  const int okraj = b + 4;
  fOblastSmeru->setFixedSize(obr + 2 * okraj, obr + 2 * okraj);
  pCislovaniRostlinSmerVyneseni->setGeometry(okraj, okraj, obr, obr);

  // Drawn three times larger and shrunk, so that the lines come out smooth.
  const int s = 3 * obr;
  QImage kresba(s, s, QImage::Format_RGB32);
  kresba.fill(palette().color(QPalette::Window));
  {
    // The block ends the painter before the image is shrunk; an image should not be changed while
    // a painter is active on it.
    QPainter p(&kresba);
    const double c = s / 2.0;
    for (int i = 0; i < kPocetSmeru; ++i) {
      // Each ray runs from a fifteenth to half of the side, leaving the centre free: with s = 360
      // from 24 to 180, after shrinking from 8 to 60. Every third ray, a multiple of 45 degrees,
      // is black.
      const double a = Radiany(15 * i);
      p.setPen(QPen(i % 3 == 0 ? QColor(Qt::black) : QColor(0xB0, 0xB0, 0xB0), ZaokrouhliPixely(3 * k)));
      p.drawLine(QPoint(ZaokrouhliPixely(c + s / 15.0 * std::cos(a)), ZaokrouhliPixely(c - s / 15.0 * std::sin(a))),
                 QPoint(ZaokrouhliPixely(c + s / 2.0 * std::cos(a)), ZaokrouhliPixely(c - s / 2.0 * std::sin(a))));
    }
  }
  ZmensiBitmapu(&kresba, 1.0 / 3.0);
  pCislovaniRostlinSmerVyneseni->setPixmap(QPixmap::fromImage(kresba));

  for (int i = 0; i < kPocetSmeru; ++i) {
    const Integer uhel = 15 * i;
    auto* t = new QPushButton(fOblastSmeru);
    // The click handler reads the angle back from this property.
    t->setProperty("Tag", uhel);
    t->setFixedSize(b, b);
    t->move(QPoint(okraj, okraj) + PoziceTlacitkaSmeru(uhel, {obr, obr}, b));
    // The same multiples of 45 degrees as the black rays stand out here too.
    const QColor barva = i % 3 == 0 ? QColor(0x03, 0x82, 0x07) : QColor(0xB0, 0x70, 0x70);
    t->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; border: none; "
                                    "border-radius: %2px; font-family: 'Segoe UI'; font-size: %3px; }"
                                    "QPushButton:hover { background-color: %4; }"
                                    "QPushButton:disabled { background-color: #c0c0c0; }")
                         .arg(barva.name())
                         .arg(ZaokrouhliPixely(7 * k))
                         .arg(ZaokrouhliPixely(12 * k))
                         .arg(barva.lighter(130).name()));
    t->setFocusPolicy(Qt::NoFocus);
    t->setToolTip(tr("Nastavit úhel vynášecí čáry %1°.").arg(uhel));
    // The captured pointer cannot outlive its button, since the connection ends when the sender is
    // destroyed.
    connect(t, &QPushButton::clicked, this, [this, t] { CislovaniRostlinSmerVyneseniClick(t); });
    t->show();
    TlacitkaSmeru.push_back(t);
  }
}

// The X marks the button clicked last and clears the others. It is set whatever the active window
// does with the command, and it is lost when PripravPanely makes new buttons.
void TCislovaniRostlinPanel::CislovaniRostlinSmerVyneseniClick(QPushButton* aTlacitko) {
  PosliPrikazOknu(fHlavni.AktivniOkno(), kPrikazSmerVyneseni, aTlacitko->property("Tag").toInt());
  for (QPushButton* t : TlacitkaSmeru) t->setText(t == aTlacitko ? QStringLiteral("X") : QString());  // NOI18N: a mark
}

void TCislovaniRostlinPanel::CislovaniRostlinSmerVyneseniEnabled(Boolean aEnabled) {
  for (QPushButton* t : TlacitkaSmeru) t->setEnabled(aEnabled);
}


// Actions are attached before the panel is measured, because new buttons change its size. Tag goes
// by reference and comes back as 1 once the panel has been placed.
void TCislovaniRostlinPanel::showEvent(QShowEvent* aUdalost) {
  PripojAkce();
  PripravZobrazeni(fHlavni, Tag);
  QFrame::showEvent(aUdalost);
}

// Before the first placing there is no position to keep, hence the test of Tag. The event is only
// observed and goes on to the main window.
bool TCislovaniRostlinPanel::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == &fHlavni && aUdalost->type() == QEvent::Resize && Tag > 0) UpravPoziciPaneluDleHlavnihoOkna(this);
  return QFrame::eventFilter(aObjekt, aUdalost);
}

// Measures the panel, places it if aUmisten is still 0, then clamps and raises it. Later showings
// keep the place the user dragged it to. Without a central widget the flag stays 0, so placing is
// tried again next time.
void TPlovouciPanel::PripravZobrazeni(const TMainForm& aHlavni, Integer& aUmisten) {
  // The buttons' sizes count only once they are polished.
  ensurePolished();
  // The size has to be settled here, as the position below is computed from width().
  layout()->activate();
  adjustSize();
  if (aUmisten == 0 && aHlavni.centralWidget()) {
    aUmisten = 1;
    // The top right of the work area, inside the views' tabs and scroll bar.
    const QWidget* stred = aHlavni.centralWidget();
    // In the main window's coordinates, which are also the panel's as its child.
    const QRect plocha = stred->geometry();
    int nahore = plocha.top();
    for (const QTabBar* zalozky : stred->findChildren<QTabBar*>())
      if (zalozky->isVisible()) nahore += zalozky->height();
    int posuvnik = 0;
    // The first window stands for the others: if it is a view, the width of its visible vertical
    // scroll bar is left free.
    if (const QMdiArea* oblast = aHlavni.Oblast(); oblast && !oblast->subWindowList().isEmpty()) {
      const QWidget* prvni = oblast->subWindowList().constFirst()->widget();
      if (dynamic_cast<const iZobrazeniOkna*>(prvni))
        for (const QScrollBar* s : prvni->findChildren<QScrollBar*>())
          if (s->orientation() == Qt::Vertical && s->isVisible()) posuvnik = s->width();
    }
    // With an area 1000 wide from 0, a panel of 200 and a scroll bar of 17 the left edge comes to
    // 1000 - 200 - 17 - 2 = 781.
    move(plocha.left() + plocha.width() - width() - posuvnik - 2, nahore + 2);
  }
  // Needed at later showings as well, since the panel may have grown since it was last placed.
  UpravPoziciPaneluDleHlavnihoOkna(this);
  raise();
}

// Follows a change of the content after the base class has handled it. The panel only grows: at
// 200 × 300 with a hint of 220 × 250 it becomes 220 × 300. Once it is large enough the condition
// is false, so the resize does not repeat itself.
bool TPlovouciPanel::event(QEvent* aUdalost) {
  const bool vysledek = QFrame::event(aUdalost);
  if (aUdalost->type() == QEvent::LayoutRequest && isVisible() && size() != sizeHint().expandedTo(size())) {
    resize(sizeHint().expandedTo(size()));
    UpravPoziciPaneluDleHlavnihoOkna(this);
  }
  return vysledek;
}

// Remembers the grabbed point in the panel's own coordinates for mouseMoveEvent.
void TPlovouciPanel::mousePressEvent(QMouseEvent* aUdalost) {
  fTazeniOd = aUdalost->position().toPoint();
  QFrame::mousePressEvent(aUdalost);
}

// The position is relative to the panel, which moves along, so its difference from the grabbed
// point is the step still to go: grabbed at x = 10 and now at 14, the panel moves 4 to the right.
// Clamping after each step stops it at the window's edge.
void TPlovouciPanel::mouseMoveEvent(QMouseEvent* aUdalost) {
  if (aUdalost->buttons() & Qt::LeftButton) {
    move(pos() + aUdalost->position().toPoint() - fTazeniOd);
    UpravPoziciPaneluDleHlavnihoOkna(this);
  }
  QFrame::mouseMoveEvent(aUdalost);
}

// The pointers need not be kept: the numbering panel passes the main window to its base as parent
// and registers itself there.
void VytvorPanelyHlavnihoOkna(TMainForm& aHlavni) {
  new TCislovaniRostlinPanel(aHlavni);
  new TGpsPanel(aHlavni);
}
