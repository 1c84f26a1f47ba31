/*
 * Runs a plant recognition quiz in one dialog with a settings tab and a working tab, together with
 * the zoomable photo view and the small dialog where taxa are typed in. Faze drives it: 0 is the
 * settings, 1 learning, 2 the test and 3 its results, and UpravOvladani shows or enables the
 * controls to match. aStartExecute turns the settings into VybraneRostliny, to which
 * OdpovediVybrane and, in a test, Varianty run parallel, so AktPolozka indexes them all. Presun
 * changes that index and leaves the loading to a short timer, which calls ZobrazPolozku; the photo
 * strip then hands photos to ZobrazFotku. A test ends through Vyhodnot, either when the countdown
 * runs out or when the user confirms the end.
 */
#include "editors/ZkouseniForm.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "editors/DbfDrevinyForm.h"
#include "elements/NacteniObrazku.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "widgets/AkceFormulare.h"
#include "widgets/OvladaciPrvky.h"
#include "widgets/frFotografieRostliny.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <tuple>

namespace {

// Limits of the photo's scale, 5 % to 200 %. The lower one must stay above zero, because
// NastavMeritko divides by the current scale.
constexpr double NejmensiMeritkoFotky = 0.05;
constexpr double NejvetsiMeritkoFotky = 2.0;

// The range is set before the value: a new QSpinBox accepts 0 to 99 and setValue cuts its argument
// to the range in force, so a starting value above 99 would be lost in the other order.
QSpinBox* CisloZkouseni(const char* aJmeno, int aOd, int aDo, int aHodnota) {
  auto* e = new QSpinBox;
  e->setObjectName(QString::fromLatin1(aJmeno));
  e->setRange(aOd, aDo);
  e->setValue(aHodnota);
  return e;
}

QCheckBox* BoxZkouseni(const char* aJmeno, const QString& aText, bool aZaskrtnuto) {
  QCheckBox* b = PojmenovanyBox(QString::fromLatin1(aJmeno), aText);
  b->setChecked(aZaskrtnuto);
  return b;
}

// The mark of a right (green tick) or a wrong answer (red cross).
QPixmap ZnackaOdpovedi(bool aSpravne) {
  // A new QPixmap has undefined contents, so it is filled with transparency before the strokes are
  // drawn.
  QPixmap obr(32, 32);
  obr.fill(Qt::transparent);
  QPainter p(&obr);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(aSpravne ? QColor(30, 150, 50) : QColor(200, 40, 30), 4, Qt::SolidLine, Qt::RoundCap));
  if (aSpravne) {
    p.drawLine(QPointF(6, 17), QPointF(13, 25));
    p.drawLine(QPointF(13, 25), QPointF(26, 7));
  } else {
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
  }
  return obr;
}

}  // namespace

// ---- the large photo

tVelkeFoto::tVelkeFoto(QWidget* aParent) : QWidget(aParent) {
  setObjectName(QStringLiteral("imgVelkeFoto"));
  // Lets the photo take the keyboard focus, which aStartExecute and Odpovez hand to it.
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(200, 150);
  setAutoFillBackground(true);
}

// A new picture starts fitted to the view, whatever zoom the last one had. A null image clears the
// view; Presun uses that while the next plant is on its way.
void tVelkeFoto::NastavObrazek(const QImage& aObrazek) {
  fObrazek = aObrazek;
  Prizpusob();
}

// Zooms about the middle of the view and keeps the scale within the limits. The callers multiply
// or divide the current scale freely and rely on the clamping here.
void tVelkeFoto::NastavMeritko(double aMeritko) {
  const double nove = std::clamp(aMeritko, NejmensiMeritkoFotky, NejvetsiMeritkoFotky);
  // The middle of the view stays where it is.
  const QPointF stred(width() / 2.0, height() / 2.0);
  // The distance from the view's middle to the picture's corner grows with the scale. In a view
  // 400 wide, going from 0.5 to 1 with the corner at -100 gives 200 - 300 * 2 = -400, and picture
  // column 600 stays in the middle: (200 + 100) / 0.5 before, (200 + 400) / 1 after. The old
  // fMeritko is needed here, so it is overwritten afterwards.
  fPosun = stred - (stred - fPosun) * (nove / fMeritko);
  fMeritko = nove;
  // A move by nothing applies the edge rules to the new size, repaints and reports the change.
  // After zooming out near an edge this may shift the middle.
  Posun(0, 0);
}

// Picks the largest scale that shows the whole picture without enlarging it: 4000 x 3000 in a view
// of 800 x 600 gets 0.2, while 400 x 300 stays at 1. The clamp comes last, so a picture 20000 wide
// in a view 800 wide gets 0.05 instead of 0.04 and overlaps the view by 100 on both sides. Without
// a picture PriZmene is still called, so that the zoom label can empty itself.
void tVelkeFoto::Prizpusob() {
  double m = 1;
  if (MaObrazek())
    m = std::min({1.0, static_cast<double>(width()) / fObrazek.width(), static_cast<double>(height()) / fObrazek.height()});
  fMeritko = std::clamp(m, NejmensiMeritkoFotky, NejvetsiMeritkoFotky);
  fPosun = QPointF((width() - fObrazek.width() * fMeritko) / 2, (height() - fObrazek.height() * fMeritko) / 2);
  update();
  if (PriZmene) PriZmene();
}

void tVelkeFoto::Posun(int aDx, int aDy) {
  fPosun += QPointF(aDx, aDy);
  // A picture smaller than the view stays centred; a larger one keeps the view covered.
  const auto omez = [](double aPosun, double aObraz, double aOkno) {
    // With a view of 800 and a picture of 1000 the offset may run from -200 to 0. For a smaller
    // picture the lower bound would exceed the upper one, which std::clamp does not allow, hence
    // the separate centring branch.
    return aObraz <= aOkno ? (aOkno - aObraz) / 2 : std::clamp(aPosun, aOkno - aObraz, 0.0);
  };
  fPosun = QPointF(omez(fPosun.x(), fObrazek.width() * fMeritko, width()),
                   omez(fPosun.y(), fObrazek.height() * fMeritko, height()));
  update();
  if (PriZmene) PriZmene();
}

void tVelkeFoto::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  if (!MaObrazek()) return;
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(fPosun, QSizeF(fObrazek.width() * fMeritko, fObrazek.height() * fMeritko)), fObrazek);
}

void tVelkeFoto::wheelEvent(QWheelEvent* aUdalost) {
  const int delta = aUdalost->angleDelta().y();
  // A usual wheel notch reports 120, so the exponent is 3 and the factor about 0.899: one notch
  // down shrinks the photo to 90 %, one notch up enlarges it to about 111 %, and the two cancel
  // out. A purely horizontal turn has delta 0 and factor 1, which leaves the scale alone.
  const double faktor = std::pow(0.965, std::abs(delta) / 40.0);
  NastavMeritko(delta > 0 ? fMeritko / faktor : fMeritko * faktor);
  aUdalost->accept();
}

void tVelkeFoto::mousePressEvent(QMouseEvent* aUdalost) {
  setFocus();
  fTahne = true;
  fTahneZ = aUdalost->position().toPoint();
  setCursor(Qt::ClosedHandCursor);
}

void tVelkeFoto::mouseMoveEvent(QMouseEvent* aUdalost) {
  if (!fTahne) return;
  const QPoint tu = aUdalost->position().toPoint();
  Posun(tu.x() - fTahneZ.x(), tu.y() - fTahneZ.y());
  // The starting point follows the cursor, so each event moves the picture by the latest step.
  // When the picture has stopped at its edge, it therefore reacts at once as the drag turns back.
  fTahneZ = tu;
}

void tVelkeFoto::mouseReleaseEvent(QMouseEvent*) {
  fTahne = false;
  unsetCursor();
}

void tVelkeFoto::mouseDoubleClickEvent(QMouseEvent*) { Prizpusob(); }

// Any change of the view's size fits the photo again and drops the zoom the user had chosen.
void tVelkeFoto::resizeEvent(QResizeEvent*) { Prizpusob(); }

// ---- the taxa

TZkouseniTaxonyForm::TZkouseniTaxonyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("ZkouseniTaxonyForm"));
  setWindowTitle(tr("Zkoušení - zadané taxony"));
  NastavKontextNapovedy(*this, 447);
  auto* vysvetleni = new QLabel(
      tr("Zadejte taxony, které se mají objevit v poznávání rostlin. Zadejte buď přesný název, nebo část názvu "
         "zakončenou hvězdičkou - v\u00A0takovém případě budou do zkoušení zahrnuté všechny taxony, které zadanou "
         "částí názvu začínají (např. Picea* znamená, že v\u00A0poznávání rostlin se objeví všechny rostliny, jejichž "
         "název začíná na \"Picea\"). Na každý řádek zadejte jeden název."));
  vysvetleni->setWordWrap(true);
  eTaxony = new QPlainTextEdit;
  eTaxony->setObjectName(QStringLiteral("eTaxony"));
  auto* lTaxony = new QLabel(tr("Ta&xony:"));
  lTaxony->setBuddy(eTaxony);
  QAction* aPridat = VytvorAkci(this, "aPridatZDatabanky", tr("Vybrat z databanky..."),
                                tr("Přidat taxon výběrem z databanky"), QKeySequence(Qt::Key_F4));
  connect(aPridat, &QAction::triggered, this, SHlasenimChyb([this] { aPridatZDatabankyExecute(); }));
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(vysvetleni);
  l->addWidget(lTaxony);
  l->addWidget(eTaxony, 1);
  l->addWidget(TlacitkoAkce(aPridat, pHlavni), 0, Qt::AlignLeft);
  resize(460, 380);
}

void TZkouseniTaxonyForm::Nastav(const QString& aSeznamTaxonu) {
  eTaxony->setPlainText(aSeznamTaxonu);
  eTaxony->moveCursor(QTextCursor::End);
}

// Appends the scientific name of a plant picked from the databank as a line of its own. A name
// already present as a whole line, in whatever letter case, is not added again; a pattern such as
// Picea* does not count as a match for a species beginning with it.
void TZkouseniTaxonyForm::aPridatZDatabankyExecute() {
  // Static, so the selection opens with the last picked plant even in a later instance of this
  // dialog. It is updated after a real choice, so a cancelled selection (-1) keeps the former
  // plant.
  static Integer MinulaRostlina = -1;
  const Integer r = VyberRostlinu(nullptr, MinulaRostlina, true, true);
  if (r == -1 || !Dreviny) return;
  MinulaRostlina = r;
  const QString nazev = Dreviny->RStrom_P(r)->DejNazevVedecky();
  const QStringList radky = eTaxony->toPlainText().split(u'\n');
  for (const QString& radek : radky)
    if (radek.compare(nazev, Qt::CaseInsensitive) == 0) return;
  // The user's cursor may stand anywhere, so it goes to the end before inserting. The line break
  // is added when the last line has text; an empty editor or a trailing break needs none.
  eTaxony->moveCursor(QTextCursor::End);
  if (!eTaxony->toPlainText().isEmpty() && !eTaxony->toPlainText().endsWith(u'\n')) eTaxony->insertPlainText(QStringLiteral("\n"));
  eTaxony->insertPlainText(nazev);
}

// Leaves the raw text in vyb_Taxony, one name to a line, before the result closes the dialog. The
// caller splits it, and reads it after mrOk alone.
void TZkouseniTaxonyForm::aOkExecute() {
  vyb_Taxony = eTaxony->toPlainText();
  NastavModalResult(mrOk);
}

// ---- the quiz

TZkouseniForm::TZkouseniForm(QWidget* aParent) : QDialog(aParent) {
  setObjectName(QStringLiteral("ZkouseniForm"));
  setWindowTitle(tr("Poznávání rostlin"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  Pages = new QTabWidget(this);
  Pages->setObjectName(QStringLiteral("Pages"));
  // The order of these two calls fixes the tab indexes: 0 for the settings and 1 for the working
  // page. UpravOvladani addresses the tabs by these numbers.
  VytvorNastaveni();
  VytvorVyuku();
  NastavKontextNapovedy(*this, 443);
  NastavKontextyStranek(*Pages, {445, 446});
  auto* l = new QVBoxLayout(this);
  l->addWidget(Pages);
  tmNactiPolozku = new QTimer(this);
  // A single shot that Presun starts again on every move. When the user holds Page Down, moves
  // less than 40 ms apart keep postponing it, so the plants passed over are not loaded.
  tmNactiPolozku->setSingleShot(true);
  tmNactiPolozku->setInterval(40);
  connect(tmNactiPolozku, &QTimer::timeout, this, SHlasenimChyb([this] { ZobrazPolozku(); }));
  tmOdpocetCasu = new QTimer(this);
  // Ticks ten times a second so that the displayed seconds change on time. The remaining time is
  // computed from the clock, so late or missed ticks do not lengthen the test.
  tmOdpocetCasu->setInterval(100);
  connect(tmOdpocetCasu, &QTimer::timeout, this, SHlasenimChyb([this] { OdpocetCasu(); }));
  resize(760, 620);
}

TZkouseniForm::~TZkouseniForm() = default;

// Builds the settings tab. Its controls are the store of the settings: Podminky reads them at the
// start, and ZobrazPolozku, Presun and Vyhodnot still ask some of them while the tab is hidden.
void TZkouseniForm::VytvorNastaveni() {
  pgNastaveni = new QWidget;
  pgNastaveni->setObjectName(QStringLiteral("pgNastaveni"));
  eRezimVyuka = new QRadioButton(tr("výuka"));
  eRezimVyuka->setObjectName(QStringLiteral("eRezimVyuka"));
  eRezimVyuka->setChecked(true);
  eRezimZkouseni = new QRadioButton(tr("zkoušení"));
  eRezimZkouseni->setObjectName(QStringLiteral("eRezimZkouseni"));
  auto* rezim = new QGroupBox(tr("Způsob práce:"));
  auto* lr = new QGridLayout(rezim);
  lr->addWidget(eRezimVyuka, 0, 0);
  lr->addWidget(new QLabel(tr("Program Vám bude zobrazovat obrázky rostlin spolu s latinským a národním názvem.")), 0,
                1);
  lr->addWidget(eRezimZkouseni, 1, 0);
  lr->addWidget(new QLabel(tr("Program Vám bude zobrazovat obrázky rostlin a Vy musíte vybrat správný název.")
                               .replace(QStringLiteral(" a Vy"), QStringLiteral(" a\u00A0Vy"))),
                1, 1);

  auto* fotografie = new QGroupBox(tr("Fotografie používané pro učení / zkoušení:"));
  auto* lf = new QGridLayout(fotografie);
  // The index of a box is also the value of tTypyFotek it stands for; Podminky casts it back in
  // the same way. The nine boxes fill three columns, so number 5 goes to row 1, column 2.
  for (int t = 0; t < 9; ++t) {
    eTyp[t] = BoxZkouseni("eTyp", NazevTypuFotky(static_cast<tTypyFotek>(t)), true);
    eTyp[t]->setObjectName(QStringLiteral("eTyp%1").arg(t));
    lf->addWidget(eTyp[t], t / 3, t % 3);
  }
  eFotoTvl = BoxZkouseni("eFotoTvl", QStringLiteral("Tarvolin"), Konfigurace().Propojeni_FotkyTvl);
  eFotoJehlicnany = BoxZkouseni("eFotoJehlicnany", FotkyJehlicnany ? FotkyJehlicnany->Jmeno() : tr("Atlas jehličnanů"),
                                Konfigurace().Propojeni_Jehlicnany);
  lf->addWidget(eFotoTvl, 3, 0);
  lf->addWidget(eFotoJehlicnany, 3, 1, 1, 2);
  // This pair shares the group box as its parent, which makes the two buttons exclude each other
  // without touching the pair that selects the mode.
  eZobrazitVsechny = new QRadioButton(tr("zobrazit všechny fotografie, které jsou k dispozici"));
  eZobrazitVsechny->setObjectName(QStringLiteral("eZobrazitVsechny"));
  eZobrazitVsechny->setChecked(true);
  eZobrazitOmezene = new QRadioButton(tr("zobrazit jen omezený počet:"));
  eZobrazitOmezene->setObjectName(QStringLiteral("eZobrazitOmezene"));
  eMaxFotografii = CisloZkouseni("eMaxFotografii", 1, 999, 1);
  eOptimalizace = BoxZkouseni("eOptimalizace", tr("Načítat fotografie zmenšené"), false);
  eOptimalizace->setToolTip(
      tr("Fotografie se načtou zmenšené - načítání může být rychlejší, ale fotografie "
         "pak nelze při prohlížení tolik zvětšit"));
  lf->addWidget(eZobrazitVsechny, 4, 0, 1, 3);
  lf->addWidget(eZobrazitOmezene, 5, 0, 1, 2);
  lf->addWidget(eMaxFotografii, 5, 2);
  lf->addWidget(eOptimalizace, 6, 0, 1, 3);

  auto* vyber = new QGroupBox(tr("Do výběru zahrnout:"));
  auto* lv = new QVBoxLayout(vyber);
  eListnate = BoxZkouseni("eListnate", tr("listnaté dřeviny"), true);
  eJehlicnate = BoxZkouseni("eJehlicnate", tr("jehličnaté dřeviny"), true);
  lv->addWidget(eListnate);
  lv->addWidget(eJehlicnate);
  const char* trvalky[] = {QT_TR_NOOP("trvalky"), QT_TR_NOOP("trávy"), QT_TR_NOOP("cibuloviny, hlíznaté"),
                           QT_TR_NOOP("kapradiny"), QT_TR_NOOP("vodní, bahenní")};
  for (int i = 0; i < 5; ++i) {
    eTrvalky[i] = BoxZkouseni("eTrvalky", tr(trvalky[i]), false);
    eTrvalky[i]->setObjectName(QStringLiteral("eTrvalky%1").arg(i));
    eTrvalky[i]->setToolTip(tr("V současné době fotografie nejsou součástí programu."));
    lv->addWidget(eTrvalky[i]);
  }
  eOstatniRostliny = BoxZkouseni("eOstatniRostliny", tr("jiné rostliny"), true);
  lv->addWidget(eOstatniRostliny);

  pZkouseniSkupina = new QGroupBox(tr("Zkoušení:"));
  auto* lz = new QFormLayout(pZkouseniSkupina);
  ePocet = CisloZkouseni("ePocet", 1, 999, 20);
  eCas = CisloZkouseni("eCas", 1, 999, 10);
  ePocetVariant = CisloZkouseni("ePocetVariant", 2, 10, 5);
  eObtiznost = new QSlider(Qt::Horizontal);
  eObtiznost->setObjectName(QStringLiteral("eObtiznost"));
  eObtiznost->setRange(0, 10);
  eObtiznost->setValue(2);
  eObtiznost->setToolTip(tr("Při nastavení větší obtížnosti bude program nabízet názvy podobnějších rostlin"));
  lObtiznost = new QLabel(QStringLiteral("2"));
  connect(eObtiznost, &QSlider::valueChanged, this, [this](int v) { lObtiznost->setText(QString::number(v)); });
  auto* obtiznost = new QHBoxLayout;
  obtiznost->addWidget(new QLabel(tr("lehčí...")));
  obtiznost->addWidget(eObtiznost, 1);
  obtiznost->addWidget(new QLabel(tr("... těžší")));
  obtiznost->addWidget(lObtiznost);
  eVyhodnotitOkamzite = BoxZkouseni("eVyhodnotitOkamzite", tr("Vyhodnotit odpověď hned po přechodu na další"), false);
  eZobrazitINarodniNazvy = BoxZkouseni("eZobrazitINarodniNazvy", tr("Zobrazovat i národní názvy"), true);
  lz->addRow(tr("Počet rostlin ke zkoušení:"), ePocet);
  lz->addRow(tr("Čas na zpracování testu (minuty):"), eCas);
  lz->addRow(tr("Počet nabízených variant:"), ePocetVariant);
  lz->addRow(tr("Obtížnost:"), obtiznost);
  lz->addRow(eVyhodnotitOkamzite);
  lz->addRow(eZobrazitINarodniNazvy);

  auto* taxony = new QGroupBox(tr("Vybrané taxony:"));
  auto* lt = new QHBoxLayout(taxony);
  eJenZadaneTaxony = BoxZkouseni("eJenZadaneTaxony", tr("ručně zadané taxony"), false);
  aZadatTaxony = VytvorAkci(this, "aZadatTaxony", tr("Taxony..."));
  connect(aZadatTaxony, &QAction::triggered, this, SHlasenimChyb([this] {
            tPresypaciHodiny hodiny;
            // The list travels as text with one taxon to a line and is split by the same character
            // on return. Cancelling leaves VybraneTaxony as it was.
            TZkouseniTaxonyForm f(this);
            f.Nastav(VybraneTaxony.join(u'\n'));
            if (f.ShowModal() == mrOk) VybraneTaxony = f.vyb_Taxony.split(u'\n');
          }));
  lt->addWidget(eJenZadaneTaxony);
  lt->addWidget(TlacitkoAkce(aZadatTaxony, taxony));
  lt->addStretch(1);

  aStart = VytvorAkci(this, "aStart", tr("&Start"), {}, QKeySequence(Qt::Key_F9));
  aStorno = VytvorAkci(this, "aStorno", tr("Storno"));
  connect(aStart, &QAction::triggered, this, SHlasenimChyb([this] { aStartExecute(); }));
  // Goes through close() so that closeEvent can ask its questions; keyPressEvent sends Escape the
  // same way.
  connect(aStorno, &QAction::triggered, this, [this] { close(); });
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addStretch(1);
  tlacitka->addWidget(TlacitkoAkce(aStart, pgNastaveni));
  tlacitka->addWidget(TlacitkoAkce(aStorno, pgNastaveni));

  auto* g = new QGridLayout(pgNastaveni);
  g->addWidget(rezim, 0, 0, 1, 2);
  g->addWidget(fotografie, 1, 0);
  g->addWidget(vyber, 1, 1);
  g->addWidget(pZkouseniSkupina, 2, 0);
  g->addWidget(taxony, 2, 1);
  g->addLayout(tlacitka, 3, 0, 1, 2);
  g->setRowStretch(2, 1);
  // Connected after the starting values are set. UpravOvladani also touches widgets that
  // VytvorVyuku has yet to create, so it must not run while this page is being built.
  for (QCheckBox* b : {eJenZadaneTaxony}) connect(b, &QCheckBox::toggled, this, [this] { UpravOvladani(); });
  connect(eRezimZkouseni, &QRadioButton::toggled, this, [this](bool z) { pZkouseniSkupina->setVisible(z); });
  Pages->addTab(pgNastaveni, tr("Nastavení"));
}

// Builds one page that serves learning, the test and the results. The panels for all three are
// created at once and UpravOvladani shows those the phase needs, so the tab gets its title there
// too.
void TZkouseniForm::VytvorVyuku() {
  pgVyuka = new QWidget;
  pgVyuka->setObjectName(QStringLiteral("pgVyuka"));
  ePozice = new QLabel;
  ePozice->setObjectName(QStringLiteral("ePozice"));
  eZbyvajiciCas = new QLabel;
  eZbyvajiciCas->setObjectName(QStringLiteral("eZbyvajiciCas"));
  aPredchoziRostlina =
      VytvorAkci(this, "aPredchoziRostlina", tr("Přejít na předchozí položku"), {}, QKeySequence(Qt::Key_PageUp));
  aDalsiRostlina =
      VytvorAkci(this, "aDalsiRostlina", tr("Přejít na následující položku"), {}, QKeySequence(Qt::Key_PageDown));
  aKonecZkouseni = VytvorAkci(this, "aKonecZkouseni", tr("Ukončit zkoušení, vyhodnotit odpovědi"));
  connect(aPredchoziRostlina, &QAction::triggered, this, SHlasenimChyb([this] { Presun(AktPolozka - 1); }));
  connect(aDalsiRostlina, &QAction::triggered, this, SHlasenimChyb([this] { Presun(AktPolozka + 1); }));
  connect(aKonecZkouseni, &QAction::triggered, this, SHlasenimChyb([this] { aKonecZkouseniExecute(); }));
  auto* horni = new QHBoxLayout;
  horni->addWidget(TlacitkoAkce(aPredchoziRostlina, pgVyuka));
  horni->addWidget(ePozice);
  horni->addWidget(TlacitkoAkce(aDalsiRostlina, pgVyuka));
  horni->addStretch(1);
  horni->addWidget(eZbyvajiciCas);
  horni->addWidget(TlacitkoAkce(aKonecZkouseni, pgVyuka));

  pUceni = new QWidget;
  pUceni->setObjectName(QStringLiteral("pUceni"));
  eVedecky = new QLabel;
  eVedecky->setObjectName(QStringLiteral("eVedecky"));
  QFont tucne = eVedecky->font();
  tucne.setBold(true);
  tucne.setPointSizeF(tucne.pointSizeF() * 1.3);
  eVedecky->setFont(tucne);
  eNarodni = new QLabel;
  eNarodni->setObjectName(QStringLiteral("eNarodni"));
  auto* lu = new QVBoxLayout(pUceni);
  lu->addWidget(eVedecky);
  lu->addWidget(eNarodni);

  pZkouseni = new QWidget;
  pZkouseni->setObjectName(QStringLiteral("pZkouseni"));
  fRadkyOdpovedi = new QVBoxLayout(pZkouseni);
  fRadkyOdpovedi->setAlignment(Qt::AlignTop);

  // Creates the three labels of an evaluation panel and stores them in the members passed by
  // reference, so that the last answer and the browsed results share one layout. It installs a
  // QFormLayout, and the cast further down for the result rows depends on that.
  const auto radekHodnoceni = [](QWidget* aPanel, const QString& aZadani, QLabel*& aLZadani, QLabel*& aLOdpoved,
                                  QLabel*& aIkona) {
    auto* l = new QFormLayout(aPanel);
    aLZadani = new QLabel;
    aLOdpoved = new QLabel;
    aIkona = new QLabel;
    aLZadani->setObjectName(QStringLiteral("eZadani"));
    aLOdpoved->setObjectName(QStringLiteral("eOdpoved"));
    aIkona->setObjectName(QStringLiteral("eIkona"));
    l->addRow(aZadani, aLZadani);
    l->addRow(tr("Vaše odpověď:"), aLOdpoved);
    l->addRow(QString(), aIkona);
  };
  pHodnoceniMinuleho = new QWidget;
  pHodnoceniMinuleho->setObjectName(QStringLiteral("pHodnoceniMinuleho"));
  pHodnoceniMinuleho->setToolTip(tr("Klepnutím zobrazíte minule vyhodnocenou rostlinu"));
  {
    // The panel's heading stands in two lines at its left.
    auto* nadpis = new QVBoxLayout;
    for (const QString& radek : {tr("Minulá"), tr("odpověď:")}) {
      auto* l = new QLabel(radek);
      QFont f = l->font();
      f.setBold(true);
      l->setFont(f);
      nadpis->addWidget(l);
    }
    nadpis->addStretch();
    auto* udaje = new QWidget;
    radekHodnoceni(udaje, tr("Na zadání byla rostlina:"), eMinulaZadani, eMinulaOdpoved, eMinulaIkona);
    auto* l = new QHBoxLayout(pHodnoceniMinuleho);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(nadpis);
    l->addWidget(udaje, 1);
  }
  // A plain QWidget has no click signal, so eventFilter watches for the mouse release and jumps to
  // the plant evaluated last.
  pHodnoceniMinuleho->installEventFilter(this);
  pProhlizeniVysledku = new QWidget;
  pProhlizeniVysledku->setObjectName(QStringLiteral("pProhlizeniVysledku"));
  radekHodnoceni(pProhlizeniVysledku, tr("Na zadání je rostlina:"), eVysledekZadani, eVysledekOdpoved, eVysledekIkona);
  pHodnoceniProcenta = new QLabel;
  pHodnoceniProcenta->setObjectName(QStringLiteral("pHodnoceniProcenta"));
  // The settings the test ran with, beside its score.
  auto* vysledky = static_cast<QFormLayout*>(pProhlizeniVysledku->layout());
  vysledky->addRow(tr("Úspěšnost:"), pHodnoceniProcenta);
  // The tuples hold the addresses of the label members, so the loop can create each label and
  // store it where Vyhodnot later fills it in.
  for (auto [popis, jmeno, stitek] : {std::tuple{QT_TR_NOOP("Obtížnost:"), "eObtiznostVysl", &eObtiznostVysl},
                                      std::tuple{QT_TR_NOOP("Počet rostlin:"), "ePocetVysl", &ePocetVysl},
                                      std::tuple{QT_TR_NOOP("Čas (minuty):"), "eCasVysl", &eCasVysl}}) {
    *stitek = new QLabel;
    (*stitek)->setObjectName(QString::fromLatin1(jmeno));
    vysledky->addRow(tr(popis), *stitek);
  }

  imgVelkeFoto = new tVelkeFoto;
  eLupa = new QLabel(QStringLiteral("-"));
  eLupa->setObjectName(QStringLiteral("eLupa"));
  // The view calls this after every change of zoom, position or picture. A scale of 0.2 is shown
  // as 20 percent, and a dash stands for no picture.
  imgVelkeFoto->PriZmene = [this] {
    eLupa->setText(imgVelkeFoto->MaObrazek() ? Format(QStringLiteral("%.1n %%"), {imgVelkeFoto->Meritko() * 100})
                                             : QStringLiteral("-"));
  };
  aZvetsit = VytvorAkci(this, "aZvetsit", tr("Zvětšit zobrazení"), {}, QKeySequence(Qt::Key_Home));
  aZmensit = VytvorAkci(this, "aZmensit", tr("Zmenšit zobrazení"), {}, QKeySequence(Qt::Key_End));
  aLupaAkorat = VytvorAkci(this, "aLupaAkorat", tr("Zobrazit celý snímek"), {}, QKeySequence(Qt::CTRL | Qt::Key_Home));
  aLupa100 = VytvorAkci(this, "aLupa100", tr("Zobrazit ve 100 % velikosti"), {}, QKeySequence(Qt::CTRL | Qt::Key_End));
  aDalsiFotka = VytvorAkci(this, "aDalsiFotka", tr("Následující fotka aktuální rostliny"), {},
                           QKeySequence(Qt::CTRL | Qt::Key_Right));
  aPredchoziFotka = VytvorAkci(this, "aPredchoziFotka", tr("Předchozí fotka aktuální rostliny"), {},
                               QKeySequence(Qt::CTRL | Qt::Key_Left));
  connect(aZvetsit, &QAction::triggered, this, [this] { imgVelkeFoto->NastavMeritko(imgVelkeFoto->Meritko() * 1.2); });
  connect(aZmensit, &QAction::triggered, this, [this] { imgVelkeFoto->NastavMeritko(imgVelkeFoto->Meritko() / 1.2); });
  connect(aLupaAkorat, &QAction::triggered, this, [this] { imgVelkeFoto->Prizpusob(); });
  connect(aLupa100, &QAction::triggered, this, [this] { imgVelkeFoto->NastavMeritko(1); });
  // Both photo actions step from MinulaFotka, the photo handed over last, which Presun resets to
  // null on leaving a plant.
  connect(aDalsiFotka, &QAction::triggered, this, [this] { frFotky->KlikniNaDalsiFotku(MinulaFotka, 1); });
  connect(aPredchoziFotka, &QAction::triggered, this, [this] { frFotky->KlikniNaDalsiFotku(MinulaFotka, -1); });
  // The arrows scroll a tenth of the view: the left arrow brings the picture's left part in.
  for (auto [akce, jmeno, text, klavesa, x, y] :
       {std::tuple{&aPosunVlevo, "aPosunVlevo", QT_TR_NOOP("Posunout vlevo"), Qt::Key_Left, 1, 0},
        std::tuple{&aPosunVpravo, "aPosunVpravo", QT_TR_NOOP("Posunout vpravo"), Qt::Key_Right, -1, 0},
        std::tuple{&aPosunNahoru, "aPosunNahoru", QT_TR_NOOP("Posunout nahoru"), Qt::Key_Up, 0, 1},
        std::tuple{&aPosunDolu, "aPosunDolu", QT_TR_NOOP("Posunout dolů"), Qt::Key_Down, 0, -1}}) {
    *akce = VytvorAkci(this, jmeno, tr(text), {}, QKeySequence(klavesa));
    // The direction is copied into the lambda, since the loop variables are gone by the time the
    // action fires. In a view 800 wide the left arrow calls Posun(80, 0).
    connect(*akce, &QAction::triggered, this, [this, dx = x, dy = y] {
      imgVelkeFoto->Posun(dx * imgVelkeFoto->width() / 10, dy * imgVelkeFoto->height() / 10);
    });
  }
  for (QAction* a : {aZvetsit, aZmensit, aLupaAkorat, aLupa100}) imgVelkeFoto->addAction(a);
  imgVelkeFoto->setContextMenuPolicy(Qt::ActionsContextMenu);

  frFotky = new TfrFotografieRostlinyFrame;
  frFotky->setFixedHeight(110);
  // The strip reports a photo through this callback, and ZobrazFotku puts it into the large view.
  frFotky->Nastav([this](tFotka* aFotka) { ZobrazFotku(aFotka); }, true);

  auto* vlevo = new QVBoxLayout;
  vlevo->addWidget(pUceni);
  vlevo->addWidget(pZkouseni, 1);
  vlevo->addWidget(pHodnoceniMinuleho);
  vlevo->addWidget(pProhlizeniVysledku);
  auto* stred = new QHBoxLayout;
  stred->addLayout(vlevo, 1);
  auto* foto = new QVBoxLayout;
  foto->addWidget(imgVelkeFoto, 1);
  foto->addWidget(eLupa, 0, Qt::AlignRight);
  stred->addLayout(foto, 2);
  auto* l = new QVBoxLayout(pgVyuka);
  l->addLayout(horni);
  l->addLayout(stred, 1);
  l->addWidget(frFotky);
  Pages->addTab(pgVyuka, QString());
}

void TZkouseniForm::Nastav(bool aZkouseni) { (aZkouseni ? eRezimZkouseni : eRezimVyuka)->setChecked(true); }

void TZkouseniForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  if (QWindow* okno = windowHandle()) {
    // The window handle is available now that the dialog is being shown. The first screen size is
    // remembered so that ObrazovkaZmenena has something to compare with, and the unique connection
    // keeps a repeated show from doubling the slot.
    if (fVelikostObrazovky.isEmpty() && okno->screen()) fVelikostObrazovky = okno->screen()->geometry().size();
    connect(okno, &QWindow::screenChanged, this, &TZkouseniForm::ObrazovkaZmenena, Qt::UniqueConnection);
  }
  // The toggled signal fires on a change alone, so for the preselected learning mode the group
  // would stay visible without this line.
  pZkouseniSkupina->setVisible(eRezimZkouseni->isChecked());
  UpravOvladani();
}

// Derives the state of the controls from Faze, AktPolozka and the presence of a photo, and changes
// none of these. Call it after changing any of them. Phase 3 shows both the name panel and the
// offered answers, so the right name stands beside the user's choice.
void TZkouseniForm::UpravOvladani() {
  // The action has the shortcut F9 on the whole form; disabling it keeps the key from starting a
  // new run over the current one.
  aStart->setEnabled(Faze == 0);
  Pages->setTabVisible(0, Faze == 0);
  Pages->setTabVisible(1, Faze > 0);
  Pages->setCurrentIndex(Faze == 0 ? 0 : 1);
  const bool obrazek = Faze > 0 && imgVelkeFoto->MaObrazek();
  for (QAction* a : {aZvetsit, aZmensit, aLupaAkorat, aLupa100, aPosunVlevo, aPosunVpravo, aPosunNahoru, aPosunDolu})
    a->setEnabled(obrazek);
  const auto pocet = static_cast<Integer>(VybraneRostliny.size());
  aDalsiRostlina->setEnabled(Faze > 0 && AktPolozka < pocet - 1);
  aPredchoziRostlina->setEnabled(Faze > 0 && AktPolozka > 0);
  aZadatTaxony->setEnabled(eJenZadaneTaxony->isChecked());
  aKonecZkouseni->setEnabled(Faze == 2);
  pHodnoceniMinuleho->setVisible(Faze == 2 && eVyhodnotitOkamzite->isChecked());
  pProhlizeniVysledku->setVisible(Faze == 3);
  pUceni->setVisible(Faze == 1 || Faze == 3);
  pZkouseni->setVisible(Faze == 2 || Faze == 3);
  eZbyvajiciCas->setVisible(Faze == 2);
  static const char* const nadpisy[] = {"", QT_TR_NOOP("Výuka"), QT_TR_NOOP("Zkoušení"),
                                        QT_TR_NOOP("Výsledky zkoušení")};
  Pages->setTabText(1, tr(nadpisy[std::clamp(Faze, 0, 3)]));
}

// Collects the conditions for choosing plants. Faze must already be set, because learning asks for
// up to 9999 plants, while a test takes the number from ePocet. MaxFotografii is 0 when all photos
// are to be shown.
tPodminkyZkouseni TZkouseniForm::Podminky() const {
  tPodminkyZkouseni p;
  p.Pocet = Faze == 1 ? 9999 : ePocet->value();
  for (int t = 0; t < 9; ++t)
    if (eTyp[t]->isChecked()) p.Typy.Include(static_cast<tTypyFotek>(t));
  p.FotoTvl = eFotoTvl->isChecked();
  p.FotoJehlicnany = eFotoJehlicnany->isChecked();
  p.MaxFotografii = eZobrazitOmezene->isChecked() ? eMaxFotografii->value() : 0;
  p.Listnate = eListnate->isChecked();
  p.Jehlicnate = eJehlicnate->isChecked();
  p.Ostatni = eOstatniRostliny->isChecked();
  for (int i = 0; i < 5; ++i) p.Trvalky[i] = eTrvalky[i]->isChecked();
  p.JenZadaneTaxony = eJenZadaneTaxony->isChecked();
  p.Taxony = VybraneTaxony;
  return p;
}

void TZkouseniForm::VytvorOdpovedi() {
  // Deleting the row's frame deletes its button and label too, as they are its children. Both
  // vectors then hold dangling pointers and must be emptied before anything reads them.
  for (QRadioButton* r : fOdpovediRadio) delete r->parentWidget();
  fOdpovediRadio.clear();
  fOdpovediLabel.clear();
  for (int i = 0; i < ePocetVariant->value(); ++i) {
    auto* radek = new QFrame(pZkouseni);
    radek->setFrameShape(QFrame::StyledPanel);
    auto* r = new QRadioButton(QString::number(i + 1), radek);
    r->setObjectName(QStringLiteral("eOdpoved%1").arg(i + 1));
    // Qt's automatic exclusion works among buttons of one parent, and here each has its own frame,
    // so Odpovez keeps a single row checked instead. With the exclusion off, a click on the
    // checked button unchecks it, and Odpovez checks it again.
    r->setAutoExclusive(false);
    auto* popis = new QLabel(radek);
    popis->setWordWrap(true);
    auto* l = new QHBoxLayout(radek);
    l->setContentsMargins(0, 2, 0, 2);
    l->addWidget(r);
    l->addWidget(popis, 1);
    connect(r, &QRadioButton::clicked, this, [this, i] {
      if (!Programove) Odpovez(i);
    });
    // The label is no part of the button, so its clicks are caught in eventFilter.
    popis->installEventFilter(this);
    fRadkyOdpovedi->addWidget(radek);
    fOdpovediRadio.push_back(r);
    fOdpovediLabel.push_back(popis);
  }
}

// Starts learning or a test from the settings. The phase is set first because Podminky depends on
// it; if no plant meets the conditions, it returns to 0 and the settings stay on screen.
void TZkouseniForm::aStartExecute() {
  if (eRezimVyuka->isChecked()) Faze = 1;
  else if (eRezimZkouseni->isChecked()) Faze = 2;
  else return;
  if (Faze == 2) {
    VytvorOdpovedi();
    PosledniVyhodnoceny = -1;
  }
  {
    tPresypaciHodiny hodiny;
    VybraneRostliny = VyberRostlinyKeZkouseni(Podminky());
    Varianty.clear();
    // Learning offers no answers, so Varianty stays empty in phase 1 and may be indexed in phases
    // 2 and 3 alone.
    if (Faze == 2)
      for (const tZkousenaRostlina& r : VybraneRostliny)
        Varianty.push_back(PripravVarianty(r.Rostlina, ePocetVariant->value(), eObtiznost->value()));
    // Holds the number of the chosen plant, not the row it was offered in; -1 means not answered.
    OdpovediVybrane.assign(VybraneRostliny.size(), -1);
  }
  if (VybraneRostliny.empty()) {
    ZobrazZpravu(
        tr("Bohužel nebyly nalezeny žádné rostliny, které by splnily Vaše podmínky. Prosím "
           "zadejte podmínky jinak."));
    Faze = 0;
    UpravOvladani();
    return;
  }
  // The window grows before the first plant is shown, because with reduced loading ZobrazFotku
  // asks for a picture the size of the view.
  ZvetsiOkno();
  AktPolozka = 0;
  AktJizOdpovezena = false;
  UpravOvladani();
  imgVelkeFoto->setFocus();
  ZobrazPolozku();
  // The limit counts from the moment the first plant has been set up, so preparing the test costs
  // the user no time; 10 minutes give 600 seconds. The timer starts for learning as well, where
  // OdpocetCasu returns at once.
  KonecZkouseni = QDateTime::currentDateTime().addSecs(60LL * eCas->value());
  tmOdpocetCasu->start();
}

QString TZkouseniForm::NazevRostliny(Integer aRostlina) const {
  const tDrevina* d = Dreviny ? Dreviny->RStrom_P(aRostlina) : nullptr;
  return d ? Format(QStringLiteral("%s  (%s)"), {d->DejNazevVedecky(), d->DejNazevCesky()}) : QString();
}

// Fills the page with the plant at AktPolozka: the photo strip, the names, the offered answers in
// phases 2 and 3, and the evaluation in phase 3. It is called by the timer after a move and
// directly at the start and end of a test.
void TZkouseniForm::ZobrazPolozku() {
  // A direct call may come while a move is still waiting for the timer; stopping it avoids loading
  // the same plant twice.
  tmNactiPolozku->stop();
  if (AktPolozka < 0 || AktPolozka >= static_cast<Integer>(VybraneRostliny.size())) return;
  const tZkousenaRostlina& r = VybraneRostliny[static_cast<size_t>(AktPolozka)];
  frFotky->NechNacistFotky(r.Rostlina, r.Fotky);
  const tDrevina* d = Dreviny->RStrom_P(r.Rostlina);
  eVedecky->setText(d ? d->DejNazevVedecky() : QString());
  eNarodni->setText(d ? d->DejNazevCesky() : QString());
  ePozice->setText(QStringLiteral(" %1/%2 ").arg(AktPolozka + 1).arg(VybraneRostliny.size()));
  if (Faze >= 2) {
    Programove = true;
    const Integer odpoved = OdpovediVybrane[static_cast<size_t>(AktPolozka)];
    // With immediate evaluation, an answered plant is locked when the user comes back to it. Until
    // the user leaves it the first time the answer can still be changed, because Odpovez does not
    // call this method.
    const bool povolit = Faze == 2 && (!eVyhodnotitOkamzite->isChecked() || odpoved < 0);
    const std::vector<Integer>& varianty = Varianty[static_cast<size_t>(AktPolozka)];
    for (size_t i = 0; i < fOdpovediRadio.size(); ++i) {
      // Rows are made once for the number set in ePocetVariant, but a plant may have fewer
      // variants. With 5 rows and 3 variants the last two rows are hidden and skipped.
      const bool je = i < varianty.size();
      fOdpovediRadio[i]->parentWidget()->setVisible(je);
      if (!je) continue;
      const tDrevina* v = Dreviny->RStrom_P(varianty[i]);
      QString text = v->DejNazevVedecky();
      if (eZobrazitINarodniNazvy->isChecked()) text += u'\n' + v->DejNazevCesky();
      fOdpovediLabel[i]->setText(text);
      fOdpovediLabel[i]->setToolTip(text);
      fOdpovediRadio[i]->setEnabled(povolit);
      fOdpovediLabel[i]->setEnabled(povolit);
      // An unanswered plant holds -1, which leaves the rows unchecked and clears what the previous
      // plant had marked.
      fOdpovediRadio[i]->setChecked(varianty[i] == odpoved);
    }
    Programove = false;
  }
  if (Faze == 3) {
    const Integer odpoved = OdpovediVybrane[static_cast<size_t>(AktPolozka)];
    // A plant left without an answer counts as wrong: it gets the cross and an empty answer text.
    const bool spravne = odpoved == r.Rostlina;
    eVysledekZadani->setText(NazevRostliny(r.Rostlina));
    eVysledekOdpoved->setText(odpoved < 0 ? QString() : NazevRostliny(odpoved));
    eVysledekOdpoved->setStyleSheet(spravne ? QStringLiteral("color: green") : QStringLiteral("color: red"));
    eVysledekIkona->setPixmap(ZnackaOdpovedi(spravne));
  }
  UpravOvladani();
}

void TZkouseniForm::ZobrazFotku(tFotka* aFotka) {
  if (!aFotka) return;
  // Remembered before loading, so the next and previous photo actions can step past a file that
  // fails to load. In that case the view keeps what it showed before.
  MinulaFotka = aFotka;
  QImage obraz;
  int32_t w = 0, h = 0;
  // With reduced loading the picture is requested at the current size of the view, which leaves
  // less detail for zooming in; otherwise the bounds are 10000 x 10000.
  const QSize velikost = eOptimalizace->isChecked() ? imgVelkeFoto->size() : QSize(10000, 10000);
  if (!NactiObrazekDoBitmapy(aFotka->Soubor(), obraz, velikost.width(), velikost.height(), w, h)) return;
  imgVelkeFoto->NastavObrazek(obraz);
  UpravOvladani();
}

// Records the answer in the given row, counted from 0, for the current plant. It serves both the
// radio buttons and clicks on the names, does nothing outside the test, and may be called again to
// change the answer.
void TZkouseniForm::Odpovez(int aRadek) {
  if (Faze != 2 || aRadek < 0 || aRadek >= static_cast<int>(fOdpovediRadio.size())) return;
  imgVelkeFoto->setFocus();
  Programove = true;
  for (size_t i = 0; i < fOdpovediRadio.size(); ++i) fOdpovediRadio[i]->setChecked(static_cast<int>(i) == aRadek);
  Programove = false;
  const std::vector<Integer>& varianty = Varianty[static_cast<size_t>(AktPolozka)];
  if (aRadek < static_cast<int>(varianty.size()))
    OdpovediVybrane[static_cast<size_t>(AktPolozka)] = varianty[static_cast<size_t>(aRadek)];
}

// Moves to another plant, with the target cut to the valid range, so a step past either end does
// nothing. The large photo is cleared at once, while the names and the new photos follow when the
// timer fires.
void TZkouseniForm::Presun(Integer aCil) {
  const auto pocet = static_cast<Integer>(VybraneRostliny.size());
  if (pocet == 0) return;
  aCil = std::clamp(aCil, 0, pocet - 1);
  if (aCil == AktPolozka) return;
  // An answer is evaluated once, on leaving the plant where it was given. After answering plant 3
  // and moving on, the panel shows plant 3; on a return to it AktJizOdpovezena is true, so leaving
  // it again does not replace a later evaluation.
  if (Faze == 2 && eVyhodnotitOkamzite->isChecked() && !AktJizOdpovezena &&
      OdpovediVybrane[static_cast<size_t>(AktPolozka)] >= 0) {
    PosledniVyhodnoceny = AktPolozka;
    const Integer spravna = VybraneRostliny[static_cast<size_t>(AktPolozka)].Rostlina;
    const Integer odpoved = OdpovediVybrane[static_cast<size_t>(AktPolozka)];
    eMinulaZadani->setText(NazevRostliny(spravna));
    eMinulaOdpoved->setText(NazevRostliny(odpoved));
    eMinulaOdpoved->setStyleSheet(odpoved == spravna ? QStringLiteral("color: green") : QStringLiteral("color: red"));
    eMinulaIkona->setPixmap(ZnackaOdpovedi(odpoved == spravna));
  }
  AktPolozka = aCil;
  // Taken on arrival, before the user can answer, which is how the next move tells a fresh answer
  // from an old one. It must follow the check above, which needs the value of the plant being
  // left.
  if (Faze == 2) AktJizOdpovezena = OdpovediVybrane[static_cast<size_t>(AktPolozka)] >= 0;
  MinulaFotka = nullptr;
  imgVelkeFoto->NastavObrazek(QImage());
  UpravOvladani();
  tmNactiPolozku->start();
}

// Shows the remaining time and evaluates the test once the deadline has passed.
void TZkouseniForm::OdpocetCasu() {
  if (Faze != 2) return;
  const qint64 zbyva = QDateTime::currentDateTime().msecsTo(KonecZkouseni);
  if (zbyva < 0) {
    tmOdpocetCasu->stop();
    eZbyvajiciCas->setText(QStringLiteral("-"));
    Vyhodnot();
    return;
  }
  const qint64 s = zbyva / 1000;
  // 4530 seconds show as 1:15:30 and 605 seconds as 10:05; the hours are left out below 3600.
  eZbyvajiciCas->setText(s >= 3600 ? QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60).arg(s % 60, 2, 10, QChar(u'0'))
                                   : QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QChar(u'0')));
}

void TZkouseniForm::aKonecZkouseniExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete ukončit zkoušení a vyhodnotit výsledky?")) == 1) Vyhodnot();
}

// Closes the test: switches to the results, counts the right answers and shows the score. Both the
// countdown and the user's confirmation lead here.
void TZkouseniForm::Vyhodnot() {
  // The time may run out while the user is still being asked whether to end the test. The second
  // call then finds phase 3 and leaves without evaluating again.
  if (Faze != 2) return;
  tmOdpocetCasu->stop();
  // Set before ZobrazPolozku, which fills the evaluation panel and locks the answers according to
  // the phase.
  Faze = 3;
  UpravOvladani();
  Integer spravne = 0;
  for (size_t i = 0; i < VybraneRostliny.size(); ++i)
    if (OdpovediVybrane[i] == VybraneRostliny[i].Rostlina) ++spravne;
  ZobrazPolozku();
  const auto pocet = static_cast<Integer>(VybraneRostliny.size());
  // The count is above zero, since aStartExecute does not enter the test with an empty selection.
  // 13 right answers of 20 give 65, and the multiplication by 100.0 keeps the division from being
  // an integer one.
  Uspesnost = spravne * 100.0 / pocet;
  pHodnoceniProcenta->setText(Format(QStringLiteral("%.1n %%"), {Uspesnost}));
  // The settings tab is hidden from the start of the test, so its controls still hold the values
  // the test ran with.
  eObtiznostVysl->setNum(eObtiznost->value());
  ePocetVysl->setNum(pocet);
  eCasVysl->setNum(eCas->value());
  ZobrazZpravu(Format(tr("Úspěšnost při poznávání rostlin: %0:.1n %%\r\rPočet správných odpovědí: "
                         "%1:d\r\rPočet špatných odpovědí: %2:d"),
                      {Uspesnost, spravne, pocet - spravne}));
}

// Gives the quiz more room. On the main window's screen, a width or height smaller than the main
// window's is replaced by that size less 25 on each side; without a parent or on another screen
// the dialog takes the whole available area.
void TZkouseniForm::ZvetsiOkno() {
  const QWidget* hlavni = parentWidget() ? parentWidget()->window() : nullptr;
  if (hlavni && hlavni->screen() == screen()) {
    QRect g = geometry();
    if (g.width() < hlavni->width()) {
      // setLeft moves the left edge and keeps the right one, so the width has to be set after it.
      // A main window at 0 and 1600 wide gives a dialog from 25, 1550 wide.
      g.setLeft(hlavni->x() + 25);
      g.setWidth(hlavni->width() - 50);
    }
    if (g.height() < hlavni->height()) {
      g.setTop(hlavni->y() + 25);
      g.setHeight(hlavni->height() - 50);
    }
    setGeometry(g);
  } else if (screen()) {
    setGeometry(screen()->availableGeometry());
  }
}

void TZkouseniForm::ObrazovkaZmenena(QScreen* aObrazovka) {
  if (!aObrazovka) return;
  const QSize velikost = aObrazovka->geometry().size();
  const bool jinaVelikost = velikost != fVelikostObrazovky;
  // Stored in phase 0 as well, so a later move is compared with the screen the dialog was really
  // on. Between monitors of equal size the window keeps the geometry the user gave it.
  fVelikostObrazovky = velikost;
  // A monitor of another resolution: the quiz takes its room there as at the start.
  if (jinaVelikost && Faze > 0) ZvetsiOkno();
}

bool TZkouseniForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(aObjekt, aUdalost);
  if (aObjekt == pHodnoceniMinuleho) {
    // PosledniVyhodnoceny is -1 until the first evaluation, and a click on the panel then has no
    // effect.
    if (Faze == 2 && PosledniVyhodnoceny >= 0) Presun(PosledniVyhodnoceny);
    return true;
  }
  // A click on an offered name answers as its radio button.
  for (size_t i = 0; i < fOdpovediLabel.size(); ++i)
    if (aObjekt == fOdpovediLabel[i] && fOdpovediRadio[i]->isEnabled()) {
      Odpovez(static_cast<int>(i));
      return true;
    }
  return QDialog::eventFilter(aObjekt, aUdalost);
}

void TZkouseniForm::keyPressEvent(QKeyEvent* aUdalost) {
  // QDialog's own handling of Escape calls reject(), which hides the dialog without asking
  // closeEvent. Triggering the cancel action keeps the questions about a running test or its
  // results.
  if (aUdalost->key() == Qt::Key_Escape) {
    aStorno->trigger();
    return;
  }
  QDialog::keyPressEvent(aUdalost);
}

// Settings and learning close without a question. Closing during a test ends the test instead, if
// confirmed, and the window stays open with the results; closing those takes a second
// confirmation.
void TZkouseniForm::closeEvent(QCloseEvent* aUdalost) {
  if (Faze == 2) {
    aUdalost->ignore();
    aKonecZkouseniExecute();
    return;
  }
  if (Faze == 3 && OtazkaAnoNe(tr("Opravdu chcete zavřít okno s výsledky zkoušení?")) != 1) {
    aUdalost->ignore();
    return;
  }
  // Reached when the dialog really closes: the countdown and the loading of photos are stopped
  // before the base class finishes the event.
  tmOdpocetCasu->stop();
  frFotky->UkonciNacitaniFotek();
  QDialog::closeEvent(aUdalost);
}

// Runs the quiz modally with the learning or test mode preselected. The form is a local object, so
// its settings and answers end with this call.
void UkazZkouseniRostlin(QWidget* aRodic, bool aZkouseni) {
  TZkouseniForm f(aRodic);
  f.Nastav(aZkouseni);
  SpustModalne(f);
}
