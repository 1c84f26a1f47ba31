/*
 * Lets the ten percentages of a growth curve be dragged in a graph, working on the copy w and
 * writing the caller's array only on OK. NASTAV has to run before the dialog is used, since the
 * ages it stores place the points horizontally. Vnitrek gives the plot area that drawing, hit
 * testing and dragging share; Bod turns a value into a pixel and HodnotaY turns a mouse height
 * into a value. While a point is dragged, tahne holds its number from 1 to 10; zero or less means
 * none.
 */
#include "editors/DrevinyRustForm.h"

#include <QAction>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/Format.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaBarev.h"

namespace {

// MulDiv: a × b / c rounded to the nearest integer.
Integer NasobDeleniRustu(Integer a, Integer b, Integer c) {
  // A zero divisor gives -1. The product is formed in double, so it does not overflow Integer, and
  // under the default rounding mode halves go to the even neighbour: 5 × 1 / 2 gives 2.
  return c == 0 ? -1 : static_cast<Integer>(std::nearbyint(static_cast<double>(a) * b / c));
}

// Rounds to whole centimetres first and only then converts to metres: 1250 cm at 45 % is 562.5 cm,
// which rounds to the even 562 and shows as 5.62.
QString MetryRustu(Integer aCm, Byte aProcent) {
  return Format(QStringLiteral("%.2n"), {std::nearbyint(aCm / 100.0 * aProcent) / 100.0});
}

}  // namespace

TDrevinyRustForm::TDrevinyRustForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("DrevinyRustForm"));
  setWindowTitle(tr("Růstová křivka dřeviny"));
  NastavKontextNapovedy(*this, 161);
  pxRust = new tKresliciPanel(nullptr);
  pxRust->setObjectName(QStringLiteral("pxRust"));
  pxRust->setFixedSize(393, 225);
  // Without tracking, moves would arrive only with a button held, and the hand cursor over a point
  // would not appear.
  pxRust->setMouseTracking(true);
  pxRust->Kresli = [this](QPainter& g) { Kresli(g); };
  pxRust->installEventFilter(this);

  auto* tabulka = new QGridLayout;
  tabulka->addWidget(new QLabel(tr("Stáří [r]")), 0, 0);
  tabulka->addWidget(new QLabel(tr("Výška [m]")), 1, 0);
  tabulka->addWidget(new QLabel(tr("Šířka [m]")), 2, 0);
  for (size_t i = 0; i < 5; ++i) {
    const auto popisek = [](const QString& aJmeno) {
      auto* l = new QLabel;
      l->setObjectName(aJmeno);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setMinimumWidth(44);
      return l;
    };
    r[i] = popisek(QStringLiteral("r%1").arg(i + 1));
    v[i] = popisek(QStringLiteral("v%1").arg(i + 1));
    s[i] = popisek(QStringLiteral("s%1").arg(i + 1));
    tabulka->addWidget(r[i], 0, static_cast<int>(i) + 1);
    tabulka->addWidget(v[i], 1, static_cast<int>(i) + 1);
    tabulka->addWidget(s[i], 2, static_cast<int>(i) + 1);
  }
  Akt = new QGroupBox(tr("Aktuální hodnota:"));
  Akt->setObjectName(QStringLiteral("Akt"));
  AktV = new QLabel;
  AktS = new QLabel;
  AktP = new QLabel;
  auto* la = new QGridLayout(Akt);
  la->addWidget(new QLabel(tr("Výška:")), 0, 0);
  la->addWidget(AktV, 0, 1);
  la->addWidget(new QLabel(tr("Šířka:")), 1, 0);
  la->addWidget(AktS, 1, 1);
  la->addWidget(AktP, 2, 1);
  // The group keeps its room while hidden: shown as a point is dragged, it would widen and
  // heighten the content past the dialog, which cuts it and scrolls the table away.
  QSizePolicy mistoAkt = Akt->sizePolicy();
  mistoAkt.setRetainSizeWhenHidden(true);
  Akt->setSizePolicy(mistoAkt);
  Akt->hide();

  QAction* obnovit = VytvorAkci(this, "aObnovit", tr("O&bnovit"), tr("Obnovit původní hodnoty"));
  QAction* standardni = VytvorAkci(this, "aStandardni", tr("&Standardní"), tr("Nastavit standardní růstovou křivku"));
  connect(obnovit, &QAction::triggered, this, [this] { aObnovitExecute(); });
  connect(standardni, &QAction::triggered, this, [this] { aStandardniExecute(); });
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(pxRust);
  auto* dole = new QHBoxLayout;
  dole->addLayout(tabulka);
  dole->addWidget(Akt);
  dole->addStretch(1);
  l->addLayout(dole);
  auto* tlacitka = qobject_cast<QHBoxLayout*>(pDolni->layout());
  tlacitka->insertWidget(0, TlacitkoAkce(obnovit, pDolni));
  tlacitka->insertWidget(1, TlacitkoAkce(standardni, pDolni));
  btnOk->setText(tr("&OK"));
}

void TDrevinyRustForm::NASTAV(tRustovaKrivka& ad, Integer aVyska, Integer aSirka, Integer aVek,
                              const tVekyRustoveKrivky& aStari) {
  // Keeps the address of the caller's array, not a copy, so the array has to outlive the dialog's
  // OK.
  d = ad;
  std::copy(ad, ad + 10, w.begin());
  kopie = w;
  Vyska = aVyska;
  Sirka = aSirka;
  Vek = aVek;
  Stari = aStari;
  for (size_t i = 0; i < 5; ++i) r[i]->setText(QString::number(Stari[i]));
  // Room for the largest values the drag can show.
  AktV->setMinimumWidth(AktV->fontMetrics().horizontalAdvance(MetryRustu(Vyska, 100)));
  AktS->setMinimumWidth(AktS->fontMetrics().horizontalAdvance(MetryRustu(Sirka, 100)));
  AktP->setMinimumWidth(AktP->fontMetrics().horizontalAdvance(QStringLiteral("100 %")));
  ObnovPopisky();
}

// The margins follow the panel's font and leave room for text around the plot. The corners are
// inclusive, so right() and bottom() are the very pixels computed here.
QRect TDrevinyRustForm::Vnitrek() const {
  const QFontMetrics m(pxRust->font());
  return QRect(QPoint(m.horizontalAdvance(QStringLiteral("9")), m.height() + 2),
               QPoint(pxRust->width() - m.horizontalAdvance(QStringLiteral("99")) - 1, pxRust->height() - m.height() - 2));
}

// The age sets x as a share of the last age, the percentage sets y upwards from the bottom. With a
// plot from y 20 to 200, 0 % lies at 199 and 100 % at 200 - 179 - 1 = 20, the top edge.
QPoint TDrevinyRustForm::Bod(Integer i) const {
  const QRect v = Vnitrek();
  const int vlevo = v.left(), vpravo = v.right(), nahore = v.top(), dole = v.bottom();
  if (i < 1 || i > 10) return {vlevo, dole};
  return {vlevo + NasobDeleniRustu(Stari[static_cast<size_t>(i - 1)], vpravo - vlevo - 1, Stari[9]),
          dole - NasobDeleniRustu(w[static_cast<size_t>(i - 1)], dole - nahore - 1, 100) - 1};
}

Integer TDrevinyRustForm::NajdiBod(Integer X, Integer Y) const {
  const QRect v = Vnitrek();
  // The reach is one and a half times the radius of the circles in Kresli: 6 pixels for a plot 360
  // wide. Squared distances are compared, and the strict comparison lets the lowest number win
  // when points lie equally near.
  const double dosah = (v.right() - v.left()) * 1.5 / 90;
  double nejlepsi = 1000;
  Integer vysledek = -1;
  for (Integer i = 1; i <= 10; ++i) {
    const QPoint b = Bod(i);
    const double e = double(X - b.x()) * (X - b.x()) + double(Y - b.y()) * (Y - b.y());
    if (dosah * dosah >= e && e < nejlepsi) {
      vysledek = i;
      nejlepsi = e;
    }
  }
  return vysledek;
}

// With a plot from y 20 to 200, Y = 110 gives 90 / 179, so 50. A mouse dragged outside the plot
// yields values below 0 or above 100, so the clamp has to come before the cast to Byte.
Byte TDrevinyRustForm::HodnotaY(Integer Y) const {
  const QRect v = Vnitrek();
  const double h = std::nearbyint(double(v.bottom() - Y) / (v.bottom() - v.top() - 1) * 100);
  return static_cast<Byte>(std::clamp(h, 0.0, 100.0));
}

void TDrevinyRustForm::Kresli(QPainter& aCanvas) {
  aCanvas.fillRect(pxRust->rect(), Qt::white);
  const int tloustka = static_cast<int>(std::nearbyint(pxRust->logicalDpiX() * 1.4 / 96));
  aCanvas.setPen(QPen(Qt::black, tloustka));
  tRustovaKrivka rust;
  std::copy(w.begin(), w.end(), rust);
  KresliRustovouKrivku(rust, aCanvas, Vnitrek(), 2, 0, 0, Stari);
  const QRect v = Vnitrek();
  const int polomer = (v.right() - v.left()) / 90;
  aCanvas.setPen(QPen(Qt::red, tloustka));
  aCanvas.setBrush(Qt::NoBrush);
  for (Integer i = 1; i <= 10; ++i) {
    const QPoint b = Bod(i);
    aCanvas.drawEllipse(QRect(QPoint(b.x() - polomer, b.y() - polomer), QPoint(b.x() + polomer, b.y() + polomer)));
  }
}

void TDrevinyRustForm::ObnovPopisky() {
  for (size_t i = 0; i < 5; ++i) {
    // Height and width use the same percentage, so one curve drives both rows of the table.
    v[i]->setText(MetryRustu(Vyska, w[i]));
    s[i]->setText(MetryRustu(Sirka, w[i]));
  }
  if (tahne > 0 && Akt->isVisible()) {
    const Byte h = w[static_cast<size_t>(tahne - 1)];
    AktV->setText(MetryRustu(Vyska, h));
    AktS->setText(MetryRustu(Sirka, h));
    AktP->setText(QString::number(h) + QStringLiteral(" %"));
  }
}

void TDrevinyRustForm::MysStisk(QPoint aBod) {
  tahne = NajdiBod(aBod.x(), aBod.y());
  // The group has to be shown before the labels are refreshed, because ObnovPopisky fills the
  // current values only while it is visible.
  Akt->setVisible(tahne > 0);
  ObnovPopisky();
}

void TDrevinyRustForm::MysPohyb(QPoint aBod) {
  if (tahne <= 0) {
    pxRust->setCursor(NajdiBod(aBod.x(), aBod.y()) > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return;
  }
  // Only the vertical position counts, as the ages are fixed. Neighbouring points set no limit, so
  // the curve may also fall.
  const Byte h = HodnotaY(aBod.y());
  Byte& bod = w[static_cast<size_t>(tahne - 1)];
  if (h == bod) return;
  bod = h;
  pxRust->update();
  ObnovPopisky();
}

void TDrevinyRustForm::MysUvolneni() {
  tahne = 0;
  Akt->hide();
}

void TDrevinyRustForm::aObnovitExecute() {
  w = kopie;
  pxRust->update();
  ObnovPopisky();
}

// Replaces only the working values; kopie still holds the curve from NASTAV, so aObnovitExecute
// can bring it back.
void TDrevinyRustForm::aStandardniExecute() {
  tRustovaKrivka rust;
  VychoziRustovaKrivka(rust);
  std::copy(rust, rust + 10, w.begin());
  pxRust->update();
  ObnovPopisky();
}

void TDrevinyRustForm::aOkExecute() {
  if (d) std::copy(w.begin(), w.end(), d);
  NastavModalResult(mrOk);
}

bool TDrevinyRustForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == pxRust) {
    const auto* m = static_cast<QMouseEvent*>(aUdalost);
    switch (aUdalost->type()) {
      // Returning true ends the event here, so the panel's own mouse handlers do not receive it.
      case QEvent::MouseButtonPress: MysStisk(m->position().toPoint()); return true;
      case QEvent::MouseMove: MysPohyb(m->position().toPoint()); return true;
      case QEvent::MouseButtonRelease: MysUvolneni(); return true;
      default: break;
    }
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}
