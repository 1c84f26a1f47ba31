/*
 * Shows the drawings of a folder as a grid of square cells and returns the id of the chosen one.
 * Showing the form loads the drawings, lays out the grid and then selects the default one. The
 * selection is kept as a column and a row, so its index depends on the current number of columns.
 * The cells are painted one after another through a single shared canvas, which is made on first
 * painting and dropped when the cell size changes.
 */
#include "plantlook/VzhledKvetinyForm.h"

#include "core/Barvy.h"
#include "databanks/Vdf2Kresba.h"
#include "gl3d/GlCanvas.h"
#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"

#include <GL/gl.h>
#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr Integer SirkaCaryMrizky = 1;

}  // namespace

void KresliKvetinuDoBunky(QPainter& aKam, const QRect& aBunka, tGlCanvas& aPlatno, const tVdf2Kresba& aKresba,
                          Integer aSlozeneCasti, Byte aBarvaListu, Byte aBarvaKvetu, TColor aPozadi) {
  const QRect cela(0, 0, aBunka.width(), aBunka.height());
  aPlatno.Vykresli(aKam, aBunka.left(), aBunka.top(), 1, cela, [&](const QRect& aOblast, const QRect& aDlazdice) {
    // The view spans 2 units in both directions, so a square cell keeps the drawing's proportions.
    NastavProjekciDlazdice(aOblast, aDlazdice, -1, 1, -0.5, 1.5, -5, 5, false);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_STENCIL_TEST);
    // glClear obeys the write masks and the scissor test, so both are opened before it; otherwise
    // remains of the previous cell could show through the shared canvas.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    // TColor holds red in its lowest byte: 0x0000FF gives red 1, green 0 and blue 0.
    glClearColor((aPozadi & 0xFF) / 255.0F, ((aPozadi >> 8) & 0xFF) / 255.0F, ((aPozadi >> 16) & 0xFF) / 255.0F, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    aKresba.GlVykresli(aSlozeneCasti, aBarvaListu, aBarvaKvetu, true);
  });
}

TVzhledKvetinyForm::TVzhledKvetinyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("VzhledKvetinyForm"));
  setWindowTitle(tr("Vzhled květiny"));
  grKresby = new tKresliciPanel(nullptr);
  grKresby->setObjectName(QStringLiteral("grKresby"));
  grKresby->Kresli = [this](QPainter& g) { Kresli(g); };
  grKresby->installEventFilter(this);
  Posuv = new QScrollArea;
  Posuv->setWidget(grKresby);
  Posuv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Posuv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ePozadi = new tBarva(pDolni);
  ePozadi->setObjectName(QStringLiteral("ePozadi"));
  ePozadi->NastavCaption(tr("Pozadí"));
  ePozadi->NastavBarva(194);
  ePozadi->OnChange = [this] { grKresby->update(); };
  Label1 = new QLabel(tr("Náhledy:"), pDolni);
  eVelikost = new QSlider(Qt::Horizontal, pDolni);
  eVelikost->setObjectName(QStringLiteral("eVelikost"));
  eVelikost->setRange(50, 200);
  eVelikost->setTickInterval(10);
  eVelikost->setTickPosition(QSlider::TicksBelow);
  eVelikost->setPageStep(50);
  eVelikost->setValue(100);
  Label1->setBuddy(eVelikost);
  // Connected after setValue, so building the form does not lay out the grid. The canvas has the
  // side of the old cells and is dropped; Kresli makes one of the new size.
  connect(eVelikost, &QSlider::valueChanged, this, [this] {
    GlPlatno.reset();
    Rozvrhni();
  });
  aOK = VytvorAkci(this, "aOK", QStringLiteral("&OK"));
  aStorno = VytvorAkci(this, "aStorno", tr("Storno"));
  connect(aOK, &QAction::triggered, this, [this] { aOKExecute(); });
  connect(aStorno, &QAction::triggered, this, [this] { NastavModalResult(mrCancel); });
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(Posuv, 1);
  // The inherited buttons give way to buttons bound to the actions, so that enabling aOK governs
  // the button too.
  btnOk->hide();
  btnStorno->hide();
  auto* dole = qobject_cast<QHBoxLayout*>(pDolni->layout());
  dole->insertWidget(0, ePozadi);
  dole->insertWidget(1, Label1);
  dole->insertWidget(2, eVelikost);
  dole->addWidget(TlacitkoAkce(aOK, pDolni));
  dole->addWidget(TlacitkoAkce(aStorno, pDolni));
  const int pruh = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // Room for six columns at the default cell size: 6 * 101 = 606 pixels plus the scroll bar and
  // the borders.
  resize(6 * (100 + SirkaCaryMrizky) + pruh + 4 + 40, 480);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
TVzhledKvetinyForm::~TVzhledKvetinyForm() = default;

// Call it before the form is shown: showEvent uses up VychoziKresba, where 0 stands for no
// default.
void TVzhledKvetinyForm::Nastav(Byte aBarvaListu, Byte aBarvaKvetu, Cardinal aVychoziKresba) {
  BarvaListu = aBarvaListu;
  BarvaKvetu = aBarvaKvetu;
  VychoziKresba = aVychoziKresba;
}

void TVzhledKvetinyForm::NactiKresby() {
  tPresypaciHodiny hodiny;
  KresbyKDispozici.clear();
  KresbyId.clear();
  const QString slozka = KresbyVdf2().SlozkaSKresbami();
  for (const QFileInfo& f : QDir(slozka).entryInfoList({QStringLiteral("*.vd2")}, QDir::Files, QDir::Name)) {
    // Eight hexadecimal digits and ".vd2" make 12 characters: 0000001F.vd2 has the id 31.
    if (f.fileName().size() != 12) continue;
    bool ok = false;
    const Cardinal id = f.fileName().left(8).toUInt(&ok, 16);
    if (!ok) continue;
    try {
      // The loading comes first: when it throws, neither vector has grown and the two stay
      // parallel by index.
      KresbyKDispozici.push_back(NactiKresbuVdf2(f.filePath()));
      KresbyId.push_back(id);
    } catch (const std::exception&) {
      // A drawing that does not load is not offered.
    }
  }
}

Integer TVzhledKvetinyForm::StranaBunky() const { return Integer(std::nearbyint(eVelikost->value() * KoeficientZvetseni)); }

Integer TVzhledKvetinyForm::Radku() const {
  // Rounds up: with 6 columns 12 drawings take 11 / 6 + 1 = 2 rows and 13 take 3. An empty folder
  // still gets one row.
  return std::max<Integer>(1, (Integer(KresbyKDispozici.size()) - 1) / fSloupcu + 1);
}

Integer TVzhledKvetinyForm::IndexBunky(Integer aSloupec, Integer aRadek) const {
  const Integer i = aRadek * fSloupcu + aSloupec;
  // The column needs its own test, because column -1 of row 1 would otherwise give the last
  // drawing of row 0.
  return aSloupec >= 0 && aSloupec < fSloupcu && i >= 0 && i < Integer(KresbyKDispozici.size()) ? i : -1;
}

// The inverse of IndexBunky: with 6 columns index 7 becomes column 1, row 1. An index out of range
// keeps the previous selection.
void TVzhledKvetinyForm::VyberIndex(Integer aIndex) {
  if (aIndex < 0 || aIndex >= Integer(KresbyKDispozici.size())) return;
  AktSloupec = aIndex % fSloupcu;
  AktRadek = aIndex / fSloupcu;
  aOK->setEnabled(true);
  Posuv->ensureVisible(AktSloupec * StranaBunky(), AktRadek * StranaBunky(), StranaBunky(), StranaBunky());
  grKresby->update();
}

void TVzhledKvetinyForm::Rozvrhni() {
  // Read before fSloupcu changes, since the same column and row then mean another drawing. Index 7
  // is column 1, row 1 of 6 columns, but column 3, row 1 of 4; VyberIndex below converts it.
  const Integer aktualni = AktualniIndex();
  const Integer strana = StranaBunky();
  const int pruh = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  // The last column needs no line after it, hence the added line width. A width of 650 with a 16
  // pixel scroll bar and cells of 100 gives 631 / 101 = 6 columns. At least one column remains,
  // because other methods divide by the count.
  fSloupcu = std::max(1, (Posuv->width() + SirkaCaryMrizky - pruh - 4) / (SirkaCaryMrizky + strana));
  Posuv->verticalScrollBar()->setValue(0);
  grKresby->setFixedSize(fSloupcu * (strana + SirkaCaryMrizky), Radku() * (strana + SirkaCaryMrizky));
  aOK->setEnabled(aktualni >= 0);
  if (aktualni >= 0) VyberIndex(aktualni);
  grKresby->update();
}

// Without a selection the form stays open and VybralKresbu keeps its value.
void TVzhledKvetinyForm::aOKExecute() {
  const Integer i = AktualniIndex();
  if (i < 0) return;
  VybralKresbu = KresbyId[size_t(i)];
  NastavModalResult(mrOk);
}

void TVzhledKvetinyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  NactiKresby();
  // The old position belongs to the previous list, so Rozvrhni must find nothing selected and
  // disable aOK.
  AktSloupec = AktRadek = -1;
  Rozvrhni();
  if (VychoziKresba != 0) {
    const auto i = std::find(KresbyId.begin(), KresbyId.end(), VychoziKresba);
    // The default serves one showing; an id missing from the folder leaves nothing selected.
    VychoziKresba = 0;
    if (i != KresbyId.end()) VyberIndex(Integer(i - KresbyId.begin()));
  }
}

void TVzhledKvetinyForm::resizeEvent(QResizeEvent* aUdalost) {
  TVzorBezPaneluOkForm::resizeEvent(aUdalost);
  // Before the first showing no drawings are loaded, and showEvent does the layout itself.
  if (isVisible()) Rozvrhni();
}

void TVzhledKvetinyForm::Kresli(QPainter& aCanvas) {
  const Integer strana = StranaBunky();
  aCanvas.fillRect(grKresby->rect(), grKresby->palette().window());
  for (Integer r = 0; r < Radku(); ++r)
    for (Integer c = 0; c < fSloupcu; ++c) {
      const QRect bunka(c * (strana + SirkaCaryMrizky), r * (strana + SirkaCaryMrizky), strana, strana);
      const Integer i = IndexBunky(c, r);
      if (i < 0) continue;
      if (!GlPlatno) GlPlatno = std::make_unique<tGlCanvas>(QRect(0, 0, strana, strana));
      const bool vybrana = c == AktSloupec && r == AktRadek;
      KresliKvetinuDoBunky(aCanvas, bunka, *GlPlatno, *KresbyKDispozici[size_t(i)], 3, BarvaListu, BarvaKvetu,
                           StandardniPaleta[vybrana ? 120 : ePozadi->Barva()]);
      if (vybrana) {
        QPen pero(Qt::black, 1, Qt::DotLine);
        aCanvas.setPen(pero);
        // Four nested frames make a border 4 pixels thick. A 1 pixel pen draws one pixel beyond
        // the rectangle's width and height, hence the extra -1 that keeps the frame inside the
        // cell.
        for (int k = 0; k < 4; ++k) aCanvas.drawRect(bunka.adjusted(k, k, -k - 1, -k - 1));
      }
    }
}

bool TVzhledKvetinyForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == grKresby &&
      (aUdalost->type() == QEvent::MouseButtonPress || aUdalost->type() == QEvent::MouseButtonDblClick)) {
    const QPoint b = static_cast<QMouseEvent*>(aUdalost)->position().toPoint();
    const Integer strana = StranaBunky() + SirkaCaryMrizky;
    // The grid line counts to the cell before it: with cells of 100, x = 100 gives 100 / 101 = 0.
    const Integer i = IndexBunky(b.x() / strana, b.y() / strana);
    // Only a cell holding a drawing can be selected.
    if (i >= 0) VyberIndex(i);
    if (aUdalost->type() == QEvent::MouseButtonDblClick) aOKExecute();
    return true;
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}
