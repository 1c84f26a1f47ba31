/*
 * Lets the user attach a DXF drawing as a background or change how an attached one is placed,
 * turned, coloured and split into visible layers. Nastav2 copies the settings of the tDxf into the
 * controls, the user edits only the controls, and aOkExecute copies them back. Reading a file is
 * different: Nacti loads straight into the tDxf, so NacetlSoubor and NactenySoubor record what was
 * read, for the cancel and OK paths. After each load PoNacteni renews the limits, the extremes and
 * the layer list. Each change of the X or Y offset runs VyhodnotPosun, whose result decides,
 * through AktualizujAkce, which actions are available.
 */
#include "editors/oPripojeneDxf.h"

#include "editors/PosunJtsk.h"

#include "canvas/MetafilePrehravac.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Popisy.h"
#include "core/Texty.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "elements/Vykres.h"
#include "exchange/NabidkaPoziceJtsk.h"
#include "exchange/SouradniceJtsk.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/HledaniVSeznamu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Each list item carries its index in DXF->Layers under this role. The row cannot stand in for it,
// because sorting by name changes the rows.
constexpr int RoleIndex = Qt::UserRole;

// The star is what a label shows until ZobrazExtremy has a number for it. The same star marks an
// extreme that has no valid range.
QLabel* Hodnota(QWidget* aRodic) {
  auto* l = new QLabel(QStringLiteral("*"), aRodic);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// The name goes in as Latin-1 and the text as UTF-8, so names given here must stay plain ASCII
// while texts may hold accented letters.
QLineEdit* Edit(QWidget* aRodic, const char* aJmeno, const char* aText) {
  auto* e = new QLineEdit(QString::fromUtf8(aText), aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

// The button takes its text, tooltip, check mark and enabled state from the action, which is why
// AktualizujAkce sets only actions and no buttons.
QToolButton* Tlacitko(QWidget* aRodic, QAction* aAkce) {
  auto* b = new QToolButton(aRodic);
  b->setDefaultAction(aAkce);
  return b;
}

// Indexed by the loop that connects the metre, centimetre and millimetre buttons, so the order
// must match theirs. NastavJednotku tests for the same three numbers and has to change together
// with this table.
const Double DelitelJednotek[] = {1, 100, 1000};

}  // namespace

// Builds the actions, then the pages, then the connections. The connections come last because
// adding tabs and setting default checks emits signals, and handlers such as NaplnHladiny go
// through DXF, which Nastav2 sets later.
ToPripojeneDXFForm::ToPripojeneDXFForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Připojený podklad z CADu (formát DXF)"));
  NastavKontextNapovedy(*this, 239);
  aSoubor = VytvorAkci(this, "aSoubor", QStringLiteral("..."), tr("Připojit podklad v souboru..."));
  // A tool button drops a trailing "..." from the text it derives, which would leave it blank.
  aSoubor->setIconText(aSoubor->text());
  aZnovuOtevrit = VytvorAkci(this, "aZnovuOtevrit", tr("(Znovu) otevřít podklad"));
  aPosunMedian = VytvorAkci(this, "aPosunMedian", tr("Nastavit posun"));
  aPosunPrumer = VytvorAkci(this, "aPosunPrumer", tr("Nastavit posun"));
  aPosunExtremy = VytvorAkci(this, "aPosunExtremy", tr("Nastavit posun"));
  aPosunDleGps = VytvorAkci(this, "aPosunDleGps", tr("Posun dle GPS"), tr("Nastavit posun podle GPS pozice pozemku"));
  aPouzitDoporuceneOtoceni = VytvorAkci(this, "aPouzitDoporuceneOtoceni", tr("Použít doporučené otočení"));
  aNastavitGpsPozici =
      VytvorAkci(this, "aNastavitGpsPozici", tr("Nastavit GPS pozici pozemku podle posunu tohoto podkladu"),
                 tr("Jestliže je načtený podklad v systému JTSK, můžete podle vyplněného posunu nastavit GPS pozici "
                    "pozemku"));
  aZobrazitVse = VytvorAkci(this, "aZobrazitVse", tr("Zobrazit všechny"), tr("Zobrazit všechny hladiny"));
  aSkrytVse = VytvorAkci(this, "aSkrytVse", tr("Skrýt všechny"), tr("Skrýt všechny hladiny"));
  aZobrazitStejnouBarvu = VytvorAkci(this, "aZobrazitStejnouBarvu", tr("Zobrazit se stejnou barvou"),
                                     tr("Zobrazit všechny hladiny, které mají stejnou barvu"));
  aSkrytStejnouBarvu = VytvorAkci(this, "aSkrytStejnouBarvu", tr("Skrýt se stejnou barvou"),
                                  tr("Skrýt všechny hladiny, které mají stejnou barvu"));
  aNajitPredchozi = VytvorAkci(this, "aNajitPredchozi", tr("Najít předchozí"));
  aNajitNasledujici = VytvorAkci(this, "aNajitNasledujici", tr("Najít následující"));
  aSeradit = VytvorAkci(this, "aSeradit", tr("Seřadit"), tr("Zobrazit hladiny abecedně seřazené"));
  aSeradit->setCheckable(true);
  aKopirovatNastaveni = VytvorAkci(this, "aKopirovatNastaveni", tr("Zkopírovat nastavení do schránky"));

  // The file and the comment above the pages.
  auto* horni = new QWidget(pHlavni);
  eSoubor = Edit(horni, "eSoubor", "");
  eKomentar = Edit(horni, "eKomentar", "");
  auto* h = new QGridLayout(horni);
  auto* lSoubor = new QLabel(tr("&Soubor s podkladem:"), horni);
  lSoubor->setBuddy(eSoubor);
  h->addWidget(lSoubor, 0, 0);
  h->addWidget(eSoubor, 0, 1);
  h->addWidget(Tlacitko(horni, aSoubor), 0, 2);
  h->addWidget(Tlacitko(horni, aZnovuOtevrit), 0, 3);
  auto* lKomentar = new QLabel(tr("&Komentář:"), horni);
  lKomentar->setBuddy(eKomentar);
  h->addWidget(lKomentar, 1, 0);
  h->addWidget(eKomentar, 1, 1, 1, 3);

  Stranky = new QTabWidget(pHlavni);
  Stranky->setObjectName(QStringLiteral("Stranky"));

  // The basic page: units, placement, what was not read, display, turn.
  auto* zakladni = new QWidget(Stranky);
  auto* jednotky = new QGroupBox(tr("Měrné jednotky připojeného podkladu:"), zakladni);
  jednotky->setObjectName(QStringLiteral("gJednotky"));
  eMetry = new QRadioButton(tr("metry (dělitel 1)"), jednotky);
  eCentimetry = new QRadioButton(tr("centimetry (dělitel 100)"), jednotky);
  eMilimetry = new QRadioButton(tr("milimetry (dělitel 1000)"), jednotky);
  eJine = new QRadioButton(tr("jiné"), jednotky);
  // Agrees with the divisor "1" and the disabled edit just below, the same state NastavJednotku(1)
  // gives.
  eMetry->setChecked(true);
  eDelitel = Edit(jednotky, "eDelitel", "1");
  eDelitel->setEnabled(false);
  // Two columns keep the page low enough for the layer page's search, which shares its
  // height, to show on a small screen.
  auto* j = new QGridLayout(jednotky);
  j->addWidget(eMetry, 0, 0);
  j->addWidget(eCentimetry, 1, 0);
  j->addWidget(eMilimetry, 0, 1, 1, 2);
  j->addWidget(eJine, 1, 1);
  auto* delitel = new QHBoxLayout;
  delitel->addWidget(new QLabel(tr("dělitel:"), jednotky));
  delitel->addWidget(eDelitel);
  j->addLayout(delitel, 1, 2);

  auto* umisteni = new QGroupBox(tr("Umístění připojeného podkladu [m]:"), zakladni);
  auto* rada =
      new QLabel(tr("Nejspolehlivější umístění podkladu je podle GPS pozice pozemku - lze však použít jen v "
                    "případě, že podklad je v souřadnicovém systému S-JTSK. Posun dle GPS je vhodné použít také pro "
                    "připojování více pokladů (v S-JTSK). Jestliže umístění podle GPS pozice použít nemůžete, "
                    "doporučujeme posun podle mediánu. Posun podle průměru a podle extrémů bývá méně spolehlivý."),
                 umisteni);
  rada->setWordWrap(true);
  xMinX = Hodnota(umisteni), xMaxX = Hodnota(umisteni), xMinY = Hodnota(umisteni), xMaxY = Hodnota(umisteni);
  xMinZ = Hodnota(umisteni), xMaxZ = Hodnota(umisteni);
  xPrumerX = Hodnota(umisteni), xPrumerY = Hodnota(umisteni), xPrumerZ = Hodnota(umisteni);
  xMedianX = Hodnota(umisteni), xMedianY = Hodnota(umisteni), xMedianZ = Hodnota(umisteni);
  ePosunX = Edit(umisteni, "ePosunX", "0");
  ePosunY = Edit(umisteni, "ePosunY", "0");
  ePosunZ = Edit(umisteni, "ePosunZ", "0");
  // Puts the value labels of one method under a heading, with the button that applies the method
  // below them. A null action leaves the button out.
  auto skupina = [umisteni](const QString& aNadpis, std::initializer_list<QWidget*> aPrvky, QAction* aAkce) {
    auto* g = new QGroupBox(aNadpis, umisteni);
    auto* l = new QVBoxLayout(g);
    for (QWidget* w : aPrvky) l->addWidget(w);
    if (aAkce) l->addWidget(Tlacitko(g, aAkce));
    return g;
  };
  auto* posun = new QGroupBox(tr("Posun počátku:"), umisteni);
  auto* p = new QGridLayout(posun);
  const std::pair<const char*, QLineEdit*> osy[] = {{"&X =", ePosunX}, {"&Y =", ePosunY}, {"&Z =", ePosunZ}};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(QString::fromUtf8(osy[i].first), posun);
    l->setBuddy(osy[i].second);
    p->addWidget(l, i, 0);
    p->addWidget(osy[i].second, i, 1);
  }
  p->addWidget(Tlacitko(posun, aPosunDleGps), 3, 0, 1, 2);
  auto* u = new QGridLayout(umisteni);
  u->addWidget(rada, 0, 0, 1, 4);
  // Minimum and maximum of an axis side by side, so that the page fits a small screen.
  auto* extremy = new QGroupBox(tr("Extrémy (min. a max.):"), umisteni);
  auto* ex = new QGridLayout(extremy);
  const std::pair<QLabel*, QLabel*> osyExtremu[] = {{xMinX, xMaxX}, {xMinY, xMaxY}, {xMinZ, xMaxZ}};
  for (int i = 0; i < 3; ++i) {
    ex->addWidget(osyExtremu[i].first, i, 0);
    ex->addWidget(osyExtremu[i].second, i, 1);
  }
  ex->addWidget(Tlacitko(extremy, aPosunExtremy), 3, 0, 1, 2);
  u->addWidget(extremy, 1, 0);
  u->addWidget(posun, 1, 1);
  u->addWidget(skupina(tr("Průměr:"), {xPrumerX, xPrumerY, xPrumerZ}, aPosunPrumer), 1, 2);
  u->addWidget(skupina(tr("Medián:"), {xMedianX, xMedianY, xMedianZ}, aPosunMedian), 1, 3);

  auto* nezname = new QGroupBox(tr("Nenačtené objekty:"), zakladni);
  xNezname = new QPlainTextEdit(nezname);
  xNezname->setObjectName(QStringLiteral("xNezname"));
  xNezname->setReadOnly(true);
  // It takes the room its neighbour leaves rather than asking for rows of its own.
  xNezname->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  xNezname->setToolTip(
      tr("Seznam objektů, které TVL nedokázala importovat; pokud jsou některé v podkladu "
         "důležité, kontaktujte prosím autora programu."));
  (new QVBoxLayout(nezname))->addWidget(xNezname);

  auto* zobrazeni = new QGroupBox(tr("Zobrazení:"), zakladni);
  eZobrazit2D = new QCheckBox(tr("Zobrazit ve 2D"), zobrazeni);
  eZobrazit3D = new QCheckBox(tr("Zobrazit ve 3D"), zobrazeni);
  eZobrazitVPopredi = new QCheckBox(tr("Zobrazit v popředí"), zobrazeni);
  auto* z = new QVBoxLayout(zobrazeni);
  for (QCheckBox* c : {eZobrazit2D, eZobrazit3D, eZobrazitVPopredi}) z->addWidget(c);

  auto* otoceni = new QGroupBox(tr("Otočení připojeného podkladu:"), zakladni);
  eRotace = Edit(otoceni, "eRotace", "0");
  eRotaceDoporucena = Edit(otoceni, "eRotaceDoporucena", "0");
  eRotaceDoporucena->setReadOnly(true);
  auto* o = new QGridLayout(otoceni);
  o->addWidget(new QLabel(tr("Otočení podkladu [°]:"), otoceni), 0, 0);
  o->addWidget(eRotace, 0, 1);
  o->addWidget(new QLabel(tr("Doporučené otočení [°]:"), otoceni), 1, 0);
  o->addWidget(eRotaceDoporucena, 1, 1);
  o->addWidget(Tlacitko(otoceni, aPouzitDoporuceneOtoceni), 1, 2);
  // Each explanation beside the edit it explains.
  int radek = 0;
  for (const QString& t :
       {tr("Kladná čísla otočí podklad ve směru hodinových ručiček, záporná proti směru hodinových "
           "ručiček."),
        tr("U podkladů v S-JTSK je vhodné použít doporučené otočení, aby byl sever přesně nahoře.")}) {
    auto* l = new QLabel(t, otoceni);
    l->setWordWrap(true);
    o->addWidget(l, radek++, 3);
  }
  o->setColumnStretch(3, 1);
  for (QLineEdit* e : {eRotace, eRotaceDoporucena}) e->setMaximumWidth(110);
  auto* zs = new QGridLayout(zakladni);
  zs->addWidget(jednotky, 0, 0);
  zs->addWidget(zobrazeni, 0, 1);
  zs->addWidget(nezname, 0, 2);
  zs->addWidget(umisteni, 1, 0, 1, 3);
  zs->addWidget(otoceni, 2, 0, 1, 3);
  zs->setColumnStretch(2, 1);
  Stranky->addTab(zakladni, tr("Základní nastavení"));

  // Layers.
  auto* hladiny = new QWidget(Stranky);
  auto* popisHladin =
      new QLabel(tr("V seznamu jsou uvedeny hladiny, do nichž je importovaný podklad rozdělen. Pomocí zaškrtávacích "
                    "políček zvolte, které hladiny chcete zobrazit. Ikony dole slouží k rychlé hromadné změně."),
                 hladiny);
  popisHladin->setWordWrap(true);
  eHladiny = new QListWidget(hladiny);
  eHladiny->setObjectName(QStringLiteral("eHladiny"));
  eHledanyNazevHladiny = Edit(hladiny, "eHledanyNazevHladiny", "");
  eHledanyNazevHladiny->setPlaceholderText(tr("Hledaný název hladiny (F4)"));
  eHledanyNazevHladiny->setToolTip(tr("Hledaný název hladiny (F4)"));
  eHladiny->setItemDelegate(new tPolozkaHledaniDelegate(HledanyNazevHladiny, eHladiny));
  NastavF4Hledani(hladiny, eHledanyNazevHladiny);
  eHledanyNazevHladiny->installEventFilter(this);
  // The search on a row of its own, the changes of many layers at once on the next: side
  // by side they left the searched name no room.
  auto* hledani = new QHBoxLayout;
  hledani->addWidget(new QLabel(tr("Najít:"), hladiny));
  hledani->addWidget(eHledanyNazevHladiny, 1);
  for (QAction* a : {aNajitPredchozi, aNajitNasledujici}) hledani->addWidget(Tlacitko(hladiny, a));
  auto* hromadne = new QHBoxLayout;
  for (QAction* a : {aZobrazitVse, aSkrytVse, aZobrazitStejnouBarvu, aSkrytStejnouBarvu, aSeradit})
    hromadne->addWidget(Tlacitko(hladiny, a));
  hromadne->addStretch(1);
  auto* hl = new QVBoxLayout(hladiny);
  hl->addWidget(popisHladin);
  hl->addWidget(eHladiny, 1);
  hl->addLayout(hledani);
  hl->addLayout(hromadne);
  Stranky->addTab(hladiny, tr("Hladiny"));

  // Colours.
  auto* barvy = new QWidget(Stranky);
  // The radio buttons and the swatch come in as references to the member pointers, so the call
  // itself fills in the members. Radio buttons exclude each other within one parent, and each call
  // makes its own group box, so the 2D choice stays independent of the 3D one.
  auto barevnaSkupina = [barvy](const QString& aNadpis, QRadioButton*& aPodklad, QRadioButton*& aVybrana,
                                tBarva*& aVzorek, const QString& aCaption) {
    auto* g = new QGroupBox(aNadpis, barvy);
    aPodklad = new QRadioButton(tr("barvy podle podkladu"), g);
    aVybrana = new QRadioButton(tr("vše zobrazit vybranou barvou"), g);
    aPodklad->setChecked(true);
    aVzorek = new tBarva(g);
    aVzorek->NastavCaption(aCaption);
    auto* l = new QVBoxLayout(g);
    l->addWidget(aPodklad);
    l->addWidget(aVybrana);
    l->addWidget(aVzorek);
    return g;
  };
  auto* b = new QVBoxLayout(barvy);
  b->addWidget(barevnaSkupina(tr("Barvy ve 2D:"), eBarvy2DPodklad, eBarvy2DVybrana, eBarva2D, tr("Barva ve 2D")));
  b->addWidget(barevnaSkupina(tr("Barvy ve 3D:"), eBarvy3DPodklad, eBarvy3DVybrana, eBarva3D, tr("Barva ve 3D")));
  b->addStretch();
  Stranky->addTab(barvy, tr("Barvy"));

  // Line width.
  auto* tloustka = new QWidget(Stranky);
  auto* popisTloustky =
      new QLabel(tr("V současné době se nenačítá tloušťka čar z podkladu. Místo toho máte možnost zde definovat "
                    "tloušťku čáry pro měřítko 1 : 100 (pro jiná měřítka se tloušťka čáry automaticky upraví podle "
                    "stejných pravidel, jako se upravuje pro prvky Tarvolin)."),
                 tloustka);
  popisTloustky->setWordWrap(true);
  eMinTloustkaCary2D = new QComboBox(tloustka);
  eMinTloustkaCary2D->setObjectName(QStringLiteral("eMinTloustkaCary2D"));
  // The item index is the stored width itself, 0 to 12: Nastav2 selects by it and aOkExecute
  // writes it back. An item inserted elsewhere than at the end would shift the meaning of widths
  // already stored.
  for (uint8_t i = 0; i <= 12; ++i) eMinTloustkaCary2D->addItem(PopisTloustkyCary(i, 100));
  auto* t = new QGridLayout(tloustka);
  t->addWidget(popisTloustky, 0, 0, 1, 2);
  t->addWidget(new QLabel(tr("Tloušťka čáry v měřítku 1 : 100:"), tloustka), 1, 0);
  t->addWidget(eMinTloustkaCary2D, 1, 1);
  t->setRowStretch(2, 1);
  Stranky->addTab(tloustka, tr("Tloušťka čar"));
  // One help context for each page, in the order of the addTab calls, so a page added or moved
  // needs the same change here.
  NastavKontextyStranek(*Stranky, {364, 365, 366, 367});

  // A push button has no default action, so the text and tooltip are copied once, a click triggers
  // the action, and its changed signal carries the enabled state over.
  auto* gps = new QPushButton(pDolni);
  gps->setObjectName(QStringLiteral("btnNastavitGpsPozici"));
  gps->setText(aNastavitGpsPozici->text());
  gps->setToolTip(aNastavitGpsPozici->toolTip());
  connect(gps, &QPushButton::clicked, aNastavitGpsPozici, &QAction::trigger);
  connect(aNastavitGpsPozici, &QAction::changed, gps, [gps, this] { gps->setEnabled(aNastavitGpsPozici->isEnabled()); });
  if (auto* d = qobject_cast<QBoxLayout*>(pDolni->layout())) d->insertWidget(0, gps);

  auto* m = new QVBoxLayout(pHlavni);
  m->addWidget(horni);
  m->addWidget(Stranky);
  // The form holds every action for its keys; its popup offers the copy alone.
  auto* nabidka = new QMenu(this);
  nabidka->setObjectName(QStringLiteral("mPopup"));
  nabidka->addAction(aKopirovatNastaveni);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, nabidka,
          [this, nabidka](const QPoint& aMisto) { nabidka->popup(mapToGlobal(aMisto)); });

  // Handlers.
  connect(aSoubor, &QAction::triggered, this, SHlasenimChyb([this] { VyberSoubor(); }));
  connect(aZnovuOtevrit, &QAction::triggered, this, [this] { ZnovuOtevrit(); });
  for (int i = 0; i < 3; ++i) {
    QRadioButton* r = std::array{eMetry, eCentimetry, eMilimetry}[i];
    // The signal clicked comes from the user only, not from setChecked, so NastavJednotku can
    // select a button without the divisor being rewritten. Choosing millimetres, for instance, has
    // i = 2, writes 1000 and shows a raw extreme of 5000 as 5.
    connect(r, &QRadioButton::clicked, this, [this, i] {
      if (Programove) return;
      eDelitel->setText(QString::number(DelitelJednotek[i]));
      eDelitel->setEnabled(false);
      ZobrazExtremy();
    });
  }
  // The edit keeps the divisor of the unit chosen before as a starting value. Going from
  // centimetres to this choice leaves 100 there, now open to change.
  connect(eJine, &QRadioButton::clicked, this, [this] {
    if (Programove) return;
    eDelitel->setEnabled(true);
    ZobrazExtremy();
  });
  // Waits until the edit is left or Enter is pressed, so a half-typed divisor does not redraw the
  // limits.
  connect(eDelitel, &QLineEdit::editingFinished, this, [this] { ZobrazExtremy(); });
  connect(aPosunMedian, &QAction::triggered, this, [this] { NastavPosun(dpMedian); });
  connect(aPosunPrumer, &QAction::triggered, this, [this] { NastavPosun(dpPrumer); });
  connect(aPosunExtremy, &QAction::triggered, this, [this] { NastavPosun(dpExtremy); });
  // Only X and Y take part in the recognition, so Z is not connected. A setText from NastavPosun
  // or the GPS action arrives here too. When both axes are set in turn, the first evaluation may
  // see the new X with the old Y, and the one after the last change counts.
  for (QLineEdit* e : {ePosunX, ePosunY})
    connect(e, &QLineEdit::textChanged, this, [this] {
      if (!Programove) VyhodnotPosun();
    });
  connect(aPouzitDoporuceneOtoceni, &QAction::triggered, this,
          [this] { eRotace->setText(eRotaceDoporucena->text()); });
  connect(aPosunDleGps, &QAction::triggered, this, [this] { NastavPosunDleGps(*Pr->Vykres, ePosunX, ePosunY); });
  // A position just set for the plot can make the offset by GPS available, so the actions are
  // evaluated again.
  connect(aNastavitGpsPozici, &QAction::triggered, this, [this] {
    if (NabidniNastaveniPoziceJtsk(*Pr->Vykres, QString(), PosunX, PosunY)) AktualizujAkce();
  });
  connect(aZobrazitVse, &QAction::triggered, this, [this] {
    for (int i = 0; i < eHladiny->count(); ++i) eHladiny->item(i)->setCheckState(Qt::Checked);
  });
  connect(aSkrytVse, &QAction::triggered, this, [this] {
    for (int i = 0; i < eHladiny->count(); ++i) eHladiny->item(i)->setCheckState(Qt::Unchecked);
  });
  connect(aZobrazitStejnouBarvu, &QAction::triggered, this, [this] {
    if (const QListWidgetItem* v = VybranaHladina()) NastavZaskrtnutiHladin(DejBarvuHladiny(v), true);
  });
  connect(aSkrytStejnouBarvu, &QAction::triggered, this, [this] {
    if (const QListWidgetItem* v = VybranaHladina()) NastavZaskrtnutiHladin(DejBarvuHladiny(v), false);
  });
  // With no current row the row is -1, so the search for the next match starts at row 0.
  connect(aNajitNasledujici, &QAction::triggered, this, [this] { NajdiHladinu(eHladiny->currentRow() + 1, false); });
  // From row 0 or with no current row the start is negative and the search ends at once, leaving
  // the selection as it is.
  connect(aNajitPredchozi, &QAction::triggered, this, [this] { NajdiHladinu(eHladiny->currentRow() - 1, true); });
  // The list is rebuilt in both directions: switching the sort off has to bring back the order of
  // the layers, which sorted rows no longer hold. The ticks survive because NaplnHladiny collects
  // them first.
  connect(aSeradit, &QAction::toggled, this, [this] { NaplnHladiny(false); });
  connect(Stranky, &QTabWidget::currentChanged, this, [this] { NaplnHladiny(false); });
  connect(eHladiny, &QListWidget::currentRowChanged, this, [this] { AktualizujAkce(); });
  // The searched text is kept without diacritics. Each change searches again from the first row,
  // so a longer text can also move the selection upwards. The list is repainted even when nothing
  // matches or the text is empty.
  connect(eHledanyNazevHladiny, &QLineEdit::textChanged, this, [this](const QString& aText) {
    HledanyNazevHladiny = OdstranDiakritiku(aText);
    if (!HledanyNazevHladiny.isEmpty()) NajdiHladinu(0, false);
    eHladiny->viewport()->update();
    AktualizujAkce();
  });
  connect(eSoubor, &QLineEdit::textChanged, this, [this] { AktualizujAkce(); });
  connect(aKopirovatNastaveni, &QAction::triggered, this,
          [this] { QApplication::clipboard()->setText(NastaveniProSchranku()); });
}

// Must run before the dialog is used, as the handlers work with DXF and Pr. While the edits are
// filled, Programove holds back the evaluation of the offset, which would otherwise run on a new X
// with an old Y. It then runs once, after the limits are known, and ZobrazExtremy follows because
// it reads those limits.
void ToPripojeneDXFForm::Nastav2(tDxf* aPodklad, Boolean aNovy, tProjekt* aProjekt) {
  DXF = aPodklad;
  Novy = aNovy;
  Pr = aProjekt;
  const tDxfZobrazeni& z = DXF->pZobrazeni;
  Programove = true;
  eSoubor->setText(DXF->pFile.Soubor);
  // The stored path counts as already read, so OK on an attached background reads the file again
  // only if the path in the edit has changed.
  NactenySoubor = DXF->pFile.Soubor;
  eKomentar->setText(DXF->pFile.Komentar);
  // Seventeen significant digits bring a Double back unchanged from its text, so opening the
  // dialog and confirming it does not shift the background.
  ePosunX->setText(QString::number(z.PosunX, 'g', 17));
  ePosunY->setText(QString::number(z.PosunY, 'g', 17));
  ePosunZ->setText(QString::number(z.PosunZ, 'g', 17));
  eRotace->setText(QString::number(z.Rotace, 'g', 17));
  eDelitel->setText(QString::number(z.Delitel, 'g', 17));
  // Follows the text of the divisor, as it only picks the radio button and enables or disables the
  // edit.
  NastavJednotku(z.Delitel);
  eZobrazit2D->setChecked(z.Zobrazovat2D);
  eZobrazit3D->setChecked(z.Zobrazovat3D);
  eZobrazitVPopredi->setChecked(z.ZobrazitVPoprediVe2D);
  (z.PotlacitBarvy2D ? eBarvy2DVybrana : eBarvy2DPodklad)->setChecked(true);
  (z.PotlacitBarvy3D ? eBarvy3DVybrana : eBarvy3DPodklad)->setChecked(true);
  eBarva2D->NastavBarvaBgra(z.Barva2DBgra);
  eBarva3D->NastavBarvaBgra(z.Barva3DBgra);
  // A stored width above 12 has no item, so nothing is selected, and aOkExecute then keeps the
  // stored value.
  eMinTloustkaCary2D->setCurrentIndex(z.MinTloustkaCary2D <= 12 ? z.MinTloustkaCary2D : -1);
  Programove = false;
  ZjistiLimity();
  VyhodnotPosun();
  ZobrazExtremy();
  NaplnHladiny(true);
}

// Loads the drawing if needed and takes its limits. A failed load is shown as a message and goes
// no further, and LimitZjisten is set even then, so NastavPosun does not repeat the attempt.
void ToPripojeneDXFForm::ZjistiLimity() {
  AktLimits = {};
  // A background whose file is gone still opens here, so that another file can be chosen.
  if (!DXF->pFile.Soubor.isEmpty()) {
    try {
      DXF->NeedLoadedFile();
    } catch (const Exception& e) {
      ZobrazZpravu(e.Message);
    }
  }
  DXF->GetLimitsWithSum(AktLimits);
  LimitZjisten = true;
}

// The comparison is exact: 100 selects centimetres, while 100.5 selects the free choice and opens
// the divisor for editing.
void ToPripojeneDXFForm::NastavJednotku(Double aDelitel) {
  QRadioButton* r = aDelitel == 1 ? eMetry : aDelitel == 100 ? eCentimetry : aDelitel == 1000 ? eMilimetry : eJine;
  r->setChecked(true);
  eDelitel->setEnabled(r == eJine);
}

// Clearing an edit that is already empty emits no textChanged, so the actions are updated here
// explicitly. For a new background the file dialog is started through a zero timer, which lets
// this window finish showing first. NeniPrvne keeps a later show from asking again.
void ToPripojeneDXFForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  eHledanyNazevHladiny->clear();
  AktualizujAkce();
  if (Novy && !NeniPrvne) QTimer::singleShot(0, this, SHlasenimChyb([this] { VyberSoubor(); }));
}

// Returns true only when a file was chosen and read. Cancelling returns false, and a failed load
// throws after the former state has been put back as far as possible.
Boolean ToPripojeneDXFForm::VyberSoubor() {
  // Taken before the flag is set, since the first question for a new background is the one whose
  // refusal closes the whole dialog. A later cancel only returns to it.
  const Boolean prvni = !NeniPrvne;
  NeniPrvne = true;
  QFileDialog dialog(this, tr("Soubor s podkladem"), QFileInfo(eSoubor->text()).absolutePath(),
                     tr("Podklady ve formátu DXF (*.dxf)"));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!eSoubor->text().isEmpty()) dialog.selectFile(eSoubor->text());
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) {
    // Attaching starts with the file: without one there is nothing to attach.
    if (prvni && Novy) NastavModalResult(mrCancel);
    return false;
  }
  const QString predtim = eSoubor->text();
  eSoubor->setText(dialog.selectedFiles().constFirst());
  try {
    // The chosen file may be a different drawing, so the remembered layer visibility is not to be
    // applied to it. The path goes into the edit beforehand because Nacti reads from there.
    Nacti(false);
  } catch (...) {
    // A file that is no drawing changes nothing: a new background is not attached, an
    // attached one keeps its own file.
    eSoubor->setText(predtim);
    if (prvni && Novy) NastavModalResult(mrCancel);
    // The failed load went into the same tDxf, so the attached file has to be read again, this
    // time with its remembered layer visibility.
    if (!Novy && !predtim.isEmpty()) {
      try {
        Nacti(true);
      } catch (const std::exception&) {
        // Its own file could not be read before either.
      }
    }
    // The inner handler has ended by now, so this passes on the failure of the chosen file, not
    // one from reading the former file.
    throw;
  }
  return true;
}

void ToPripojeneDXFForm::ZnovuOtevrit() {
  // Has to be read before Clear, since the argument for Nacti depends on the state before the
  // reload.
  const Boolean bylNacten = DXF->Loaded();
  // The visibility comes from the layers of the drawing, so it is taken while they are still
  // there.
  ZapamatujViditelnostVrstev();
  DXF->Clear();
  Nacti(!bylNacten);
}

// Keeps the layer visibility as it was before this dialog first read a file. After that
// NacetlSoubor blocks it, so trying several files in a row does not overwrite the string with the
// layers of a file that was only tried. With no layers the string from earlier stays.
void ToPripojeneDXFForm::ZapamatujViditelnostVrstev() {
  if (!NacetlSoubor && DXF->Layers.Count() > 0) DXF->pLastLayerVisibility = DXF->Layers.GetVisibilityString();
}

// pFile.Soubor still names the former file, but after a load here the tDxf holds the content of
// another reading. Clearing it keeps that content from being shown under the former name. If
// nothing was read, the drawing stays loaded.
void ToPripojeneDXFForm::aStornoExecute() {
  if (NacetlSoubor && !Novy) DXF->Clear();
  TVzorBezPaneluOkForm::aStornoExecute();
}

// Reads the file named in the edit into DXF and refreshes the dialog whether it succeeds or fails.
// On failure the exception goes on to the caller, which decides about the path and about closing.
void ToPripojeneDXFForm::Nacti(Boolean aObnovitViditelnostVrstev) {
  // Must come before the flag is set on the next line, as the flag turns this call into nothing.
  ZapamatujViditelnostVrstev();
  NacetlSoubor = true;
  // The former cursor is kept and put back on both ways out, before the controls are refreshed.
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  QStringList nezname;
  // What was read before a failure is shown too, before the error goes on.
  try {
    DXF->LoadFromFile(eSoubor->text(), &nezname, aObnovitViditelnostVrstev);
    // Reached only after a successful read, so an equal path in aOkExecute means that this very
    // file is loaded.
    NactenySoubor = eSoubor->text();
  } catch (...) {
    // Whatever the box names then, OK reads it first.
    NactenySoubor.clear();
    NastavKurzorObrazovky(kurzor);
    PoNacteni(nezname);
    throw;
  }
  NastavKurzorObrazovky(kurzor);
  PoNacteni(nezname);
}

// Runs after a failed load too, so it works with whatever the drawing then holds. The limits are
// taken first because ZobrazExtremy only divides and prints AktLimits.
void ToPripojeneDXFForm::PoNacteni(const QStringList& aNezname) {
  AktLimits = {};
  DXF->GetLimitsWithSum(AktLimits);
  LimitZjisten = true;
  ZobrazExtremy();
  xNezname->setPlainText(aNezname.join(QLatin1Char('\n')));
  NaplnHladiny(true);
  AktualizujAkce();
}

// Read from the edit each time, not cached. The unit buttons only write into that edit, so there
// is a single source for the divisor.
Double ToPripojeneDXFForm::Delitel() const { return DesetinneCisloZEditu(eDelitel); }

// The limits are kept in the units of the drawing and divided only for display, so a change of the
// divisor needs no new reading. With limits of 500000 and 520000 and a divisor of 1000 the labels
// show 500 and 520 with two decimals.
void ToPripojeneDXFForm::ZobrazExtremy() {
  const Double d = Delitel();
  // The tooltip repeats the value, so a long number can be read even where the label is cut short.
  auto ukaz = [](QLabel* l, const QString& t) {
    l->setText(t);
    l->setToolTip(t);
  };
  auto cislo = [](Double v) { return Format(QStringLiteral("%.2n"), {v}); };
  const std::tuple<QLabel*, QLabel*, Double, Double> osy[] = {{xMinX, xMaxX, AktLimits.x1, AktLimits.x2},
                                                              {xMinY, xMaxY, AktLimits.y1, AktLimits.y2},
                                                              {xMinZ, xMaxZ, AktLimits.z1, AktLimits.z2}};
  for (const auto& [lMin, lMax, mn, mx] : osy) {
    // Equal limits count as no range: a flat drawing with every Z at 0 shows stars for Z, and so
    // do the zeroed limits of a drawing with nothing in it.
    const Boolean platne = d > 0 && mn < mx;
    ukaz(lMin, platne ? cislo(mn / d) : QStringLiteral("*"));
    ukaz(lMax, platne ? cislo(mx / d) : QStringLiteral("*"));
  }
  ukaz(xPrumerX, cislo(AktLimits.xx / d));
  ukaz(xPrumerY, cislo(AktLimits.yy / d));
  ukaz(xPrumerZ, cislo(AktLimits.zz / d));
  ukaz(xMedianX, cislo(AktLimits.MedianX / d));
  ukaz(xMedianY, cislo(AktLimits.MedianY / d));
  ukaz(xMedianZ, cislo(AktLimits.MedianZ / d));
}

// Fills the offset edits from the limits by the chosen method. The edits then emit textChanged, so
// the recognition of the coordinate system follows by itself.
void ToPripojeneDXFForm::NastavPosun(tDruhPosunu aDruh) {
  if (!LimitZjisten) ZjistiLimity();
  const Double d = Delitel();
  // Written as a negation so that a divisor that is not a number stops here as well as zero and
  // negative ones.
  if (!(d > 0)) return;
  const tDxfLimitsWithSum& l = AktLimits;
  // The offset is cut to a whole number towards zero and printed without an exponent: 1500.5 gives
  // 1500 and -1500.5 gives -1500.
  auto zapis = [](QLineEdit* e, Double v) { e->setText(QString::number(std::trunc(v), 'f', 0)); };
  switch (aDruh) {
    case dpMedian:
      zapis(ePosunX, l.MedianX / d);
      zapis(ePosunY, l.MedianY / d);
      zapis(ePosunZ, l.MedianZ / d);
      break;
    case dpPrumer:
      zapis(ePosunX, l.xx / d);
      zapis(ePosunY, l.yy / d);
      zapis(ePosunZ, l.zz / d);
      break;
    case dpExtremy:
      // The centre of the range, converted by the divisor: limits 1000 and 4000 with a divisor of
      // 100 give 25. Where the maximum lies below the minimum, the axis has no range and its edit
      // keeps its value.
      if (l.x2 >= l.x1) zapis(ePosunX, (l.x2 + l.x1) / 2 / d);
      if (l.y2 >= l.y1) zapis(ePosunY, (l.y2 + l.y1) / 2 / d);
      if (l.z2 >= l.z1) zapis(ePosunZ, (l.z2 + l.z1) / 2 / d);
      break;
  }
  // Applies after each of the three methods and overrides the Z just written. A drawing whose
  // lowest point lies at height 0 keeps its heights and is not sunk by its average or centre.
  if (l.z1 == 0) ePosunZ->setText(QStringLiteral("0"));
}

// Works on the texts as typed and keeps the outcome in the form, where the GPS action and
// aOkExecute take it from. It only offers a turn: eRotace changes when the user accepts it.
void ToPripojeneDXFForm::VyhodnotPosun() {
  const tRozpoznaniJtsk r = RozpoznejPosunJtsk(ePosunX->text(), ePosunY->text());
  PosunOdhadnutNaJtsk = r.Odhadnut;
  PosunX = r.PosunX;
  PosunY = r.PosunY;
  eRotaceDoporucena->setText(r.DoporuceneOtoceni);
  AktualizujAkce();
}

// The one place that decides what is enabled, so whatever changes the recognised offset, the
// selected layer, the searched text or the GPS position has to call it. The project is tested
// because the drawing is reached through it. The green background marks a recommended turn that
// belongs to a recognised offset.
void ToPripojeneDXFForm::AktualizujAkce() {
  aPouzitDoporuceneOtoceni->setEnabled(PosunOdhadnutNaJtsk);
  eRotaceDoporucena->setStyleSheet(PosunOdhadnutNaJtsk ? QStringLiteral("background: lime") : QString());
  aPosunDleGps->setEnabled(Pr && Pr->Vykres->JeGpsPoziceZadana());
  aNastavitGpsPozici->setEnabled(Pr && PosunOdhadnutNaJtsk);
  const Boolean vybrana = VybranaHladina() != nullptr;
  aZobrazitStejnouBarvu->setEnabled(vybrana);
  aSkrytStejnouBarvu->setEnabled(vybrana);
  aNajitPredchozi->setEnabled(!HledanyNazevHladiny.isEmpty());
  aNajitNasledujici->setEnabled(!HledanyNazevHladiny.isEmpty());
}

// Null for an empty list and when no row is current. The actions by colour test it before they use
// the item.
QListWidgetItem* ToPripojeneDXFForm::VybranaHladina() const {
  return eHladiny->count() > 0 ? eHladiny->currentItem() : nullptr;
}

// Rebuilds the list from the layers. Ticks are collected by layer index before the clear, and a
// layer ends up ticked if it was ticked before or if aPodleVrstev is set and the layer is visible
// in 2D. With false, as after a sort or a page change, only the user's ticks count: if just layer
// 3 was ticked, just layer 3 is ticked again, on whatever row it lands.
void ToPripojeneDXFForm::NaplnHladiny(Boolean aPodleVrstev) {
  QSet<int> zaskrtnute;
  for (int i = 0; i < eHladiny->count(); ++i)
    if (eHladiny->item(i)->checkState() == Qt::Checked) zaskrtnute.insert(eHladiny->item(i)->data(RoleIndex).toInt());
  eHladiny->clear();
  // Off while filling, so items are added in layer order. The order by name comes from the single
  // sort at the end.
  eHladiny->setSortingEnabled(false);
  for (Integer i = 0; i < DXF->Layers.Count(); ++i) {
    tDxfLayer* l = DXF->Layers.GetItem(i);
    // Goes before Color2 is read, both for the swatch below and for DejBarvuHladiny, which later
    // reads the colour without preparing it.
    l->PrepareColor2();
    auto* polozka = new QListWidgetItem(l->Name);
    polozka->setData(RoleIndex, i);
    polozka->setData(rhBarvaVzorku, BarvaGdi(static_cast<Cardinal>(l->Color2)));
    // The number of entities is held apart from the item's text, so searching and sorting see the
    // bare layer name.
    polozka->setData(rhDoplnek, QStringLiteral("  (%1)").arg(l->PocetEntit));
    polozka->setData(rhBarvaDoplnku, QColor(Qt::gray));
    polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
    polozka->setCheckState(aPodleVrstev && l->Visible2D ? Qt::Checked : Qt::Unchecked);
    eHladiny->addItem(polozka);
  }
  if (aSeradit->isChecked()) eHladiny->sortItems();
  for (int i = 0; i < eHladiny->count(); ++i)
    if (zaskrtnute.contains(eHladiny->item(i)->data(RoleIndex).toInt())) eHladiny->item(i)->setCheckState(Qt::Checked);
}

// The searched text has already lost its diacritics when it was typed; the layer name is passed as
// it stands.
Boolean ToPripojeneDXFForm::PoziceHledanehoTextu(const QString& aNazev) const {
  return NajdiHledany(aNazev, HledanyNazevHladiny).Nalezen();
}

// Tests the starting row too, so the callers that step pass the row after or before the current
// one. From row 4 the next search starts at 5 and the previous one at 3. It does not wrap round:
// past either end the selection stays.
void ToPripojeneDXFForm::NajdiHladinu(Integer aOd, Boolean aZpet) {
  if (HledanyNazevHladiny.isEmpty()) return;
  for (int i = aOd; i >= 0 && i < eHladiny->count(); i += aZpet ? -1 : 1) {
    if (!PoziceHledanehoTextu(eHladiny->item(i)->text())) continue;
    eHladiny->setCurrentRow(i);
    eHladiny->scrollToItem(eHladiny->item(i), QAbstractItemView::PositionAtCenter);
    return;
  }
}

TColor ToPripojeneDXFForm::DejBarvuHladiny(const QListWidgetItem* aPolozka) const {
  return DXF->Layers.GetItem(aPolozka->data(RoleIndex).toInt())->Color2;
}

// Compares the exact Color2 of each layer with that of the selected one, so the selected layer
// changes as well. Layers of other colours keep their ticks.
void ToPripojeneDXFForm::NastavZaskrtnutiHladin(TColor aBarva, Boolean aZaskrtnout) {
  for (int i = 0; i < eHladiny->count(); ++i)
    if (DejBarvuHladiny(eHladiny->item(i)) == aBarva)
      eHladiny->item(i)->setCheckState(aZaskrtnout ? Qt::Checked : Qt::Unchecked);
}

// The base filter gets the event only if the search did not use it up.
bool ToPripojeneDXFForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  return EnterZHledaniDoSeznamu(aObjekt, aUdalost, eHledanyNazevHladiny, eHladiny) ||
         TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

// Copies what the edits show now, including changes not yet confirmed. The ampersands that mark
// keyboard shortcuts in captions are removed from the joined text at the end.
QString ToPripojeneDXFForm::NastaveniProSchranku() const {
  auto bez = [](QString s) { return s.remove(QLatin1Char('&')); };
  QString jednotka = QStringLiteral("?");
  for (QRadioButton* r : {eMetry, eCentimetry, eMilimetry, eJine})
    if (r->isChecked()) jednotka = r->text();
  // Found by the object name given in the constructor, so the two names have to change together.
  // The title ends with a colon, and the caption of the chosen unit follows on the same line.
  const auto* g = findChild<QGroupBox*>(QStringLiteral("gJednotky"));
  const QStringList radky = {g->title() + QLatin1Char(' ') + jednotka,
                             QString(),
                             tr("Posun počátku:"),
                             QStringLiteral("X = ") + ePosunX->text(),
                             QStringLiteral("Y = ") + ePosunY->text(),
                             QStringLiteral("Z = ") + ePosunZ->text(),
                             QString(),
                             tr("Otočení podkladu [°]: ") + eRotace->text()};
  return bez(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Everything that can stop the confirmation comes first: reading the file, which throws, and the
// question about the offset, which returns. The settings, the path and the layer visibility are
// written only after both, and the base class confirms last.
void ToPripojeneDXFForm::aOkExecute() {
  // Takes the focus out of the edit being typed in, which makes a line edit emit editingFinished
  // before the values are read.
  btnOk->setFocus();
  // Only a file that reads as a drawing is attached; a failure keeps the dialog open.
  if (eSoubor->text() != NactenySoubor || (Novy && !DXF->Loaded())) Nacti(false);
  // Gets the turn edit itself, and the turn is read only afterwards, so what the edit holds after
  // the question is what gets stored.
  if (!PotvrdPosunJtsk({PosunOdhadnutNaJtsk, PosunX, PosunY, eRotaceDoporucena->text()}, eRotace,
                       Pr ? Pr->Vykres.get() : nullptr))
    return;
  // Changes gather in a copy and are assigned at once below, so a number that fails to convert
  // leaves the stored settings whole. Starting from the stored values also keeps those the dialog
  // does not set.
  tDxfZobrazeni z = DXF->pZobrazeni;
  z.Delitel = DesetinneCisloZEdituSUpravou(eDelitel, true);
  // Coordinates are divided by this number, so a divisor of 0 or, say, 0.00000001 becomes 1. A
  // small but usable one such as 0.001 stays.
  if (std::abs(z.Delitel) < 1e-7) z.Delitel = 1;
  z.PosunX = DesetinneCisloZEdituSUpravou(ePosunX, true);
  z.PosunY = DesetinneCisloZEdituSUpravou(ePosunY, true);
  z.PosunZ = DesetinneCisloZEdituSUpravou(ePosunZ, true);
  z.Rotace = DesetinneCisloZEdituSUpravou(eRotace, true);
  z.Zobrazovat2D = eZobrazit2D->isChecked();
  z.Zobrazovat3D = eZobrazit3D->isChecked();
  z.ZobrazitVPoprediVe2D = eZobrazitVPopredi->isChecked();
  z.PotlacitBarvy2D = eBarvy2DVybrana->isChecked();
  z.PotlacitBarvy3D = eBarvy3DVybrana->isChecked();
  z.Barva2DBgra = eBarva2D->BarvaBgra();
  z.Barva3DBgra = eBarva3D->BarvaBgra();
  if (eMinTloustkaCary2D->currentIndex() >= 0) z.MinTloustkaCary2D = static_cast<Byte>(eMinTloustkaCary2D->currentIndex());
  DXF->pZobrazeni = z;
  DXF->pFile.Soubor = eSoubor->text();
  DXF->pFile.Komentar = eKomentar->text();
  // Goes through the stored index, as the rows may be sorted. A hidden layer is one whose item is
  // not ticked.
  for (int i = 0; i < eHladiny->count(); ++i) {
    const QListWidgetItem* p = eHladiny->item(i);
    DXF->Layers.GetItem(p->data(RoleIndex).toInt())->Visible2D = p->checkState() == Qt::Checked;
  }
  TVzorBezPaneluOkForm::aOkExecute();
}
