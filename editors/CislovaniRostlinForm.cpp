/*
 * Runs the dialog for a project's plant numbers and labels, on five pages built in the
 * constructor. Nastav stores the project and Nacti copies its settings into the controls; Uloz
 * carries them back when the user confirms. The two number lists are shown from working copies,
 * aVl for the user's own numbers and aCi for the current assignment, and the add, change and
 * remove actions edit aVl. After such an edit PoZmeneVlastnich redraws the tables and checks the
 * start of automatic numbering again. Fixing the numbers is the exception to waiting for OK: it
 * writes to the project at once and then reloads the dialog.
 */
#include "editors/CislovaniRostlinForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/CislovaniRostlin.h"
#include "editors/CislaRostlinVlastni.h"
#include "editors/frCislovani.h"
#include "elements/CislaRostlin.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"
#include "widgets/CekaciKurzor.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Ties a frame's object name to its category number. The position in the table below is also the
// index into frKategorie, which VytvorPodrobne fills and the constructor then walks in parallel,
// so the two must stay in step.
struct tKategorieRamce {
  const char* Jmeno;
  SmallInt Kategorie;
};
// The category frames in the order of the page: existing plants left, new ones right.
constexpr std::array<tKategorieRamce, 12> KategorieRamcu = {{{"frCislovaniJSS", 1},
                                                             {"frCislovaniJSN", 2},
                                                             {"frCislovaniJKS", 3},
                                                             {"frCislovaniJKN", 4},
                                                             {"frCislovaniLSS", 5},
                                                             {"frCislovaniLSN", 6},
                                                             {"frCislovaniLKS", 7},
                                                             {"frCislovaniLKN", 8},
                                                             {"frCislovaniPS", 9},
                                                             {"frCislovaniPN", 10},
                                                             {"frCislovaniZahonStavajici", 81},
                                                             {"frCislovaniZahonNovy", 34}}};

// Odd categories are existing plants and even ones new: 9 gives true, 10 and 34 give false, 81
// gives true. A category added to the table has to keep this parity or get a case of its own here.
constexpr Boolean JeKategorieStavajicich(SmallInt aKategorie) { return aKategorie == 81 || aKategorie % 2 == 1; }

// Orders a list by Rost, ascending. Uloz applies it to the project's two lists only, so the rows
// of the dialog's tables are not reordered by it.
void SeradPodleRostliny(tCislaRostlin& aCisla) {
  aCisla.Serad([](const tCisloRostlinyObj& a, const tCisloRostlinyObj& b) { return a.Rost < b.Rost; });
}

// Makes an empty table for either number list. PrekresliTabulky fills exactly these four columns
// (number or abbreviation, name, visible count, total count), so a change of the columns has to be
// made in both places.
QTableWidget* TabulkaCisel(const char* aJmeno, QWidget* aRodic) {
  auto* t = new QTableWidget(0, 4, aRodic);
  t->setObjectName(QString::fromLatin1(aJmeno));
  t->verticalHeader()->hide();
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const int sirky[] = {60, 260, 70, 70};
  for (int i = 0; i < 4; ++i) t->setColumnWidth(i, sirky[i]);
  // The name column takes whatever width the other three leave, so its 260 is not a fixed width.
  t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  return t;
}

// Makes a box for a count of characters. The upper limit of 50 also guarantees that the value fits
// the Byte Uloz casts it to. The box has no parent here; the form layout it is added to gives it
// one.
QSpinBox* Delka(const char* aJmeno, int aMin) {
  auto* s = new QSpinBox;
  s->setObjectName(QString::fromLatin1(aJmeno));
  s->setRange(aMin, 50);
  s->setMaximumWidth(80);
  return s;
}

}  // namespace

// Both lists exist from the start, empty, so the table code has something to work on before Nastav
// is called. The pages have to be built before the frames are set up further down, because the
// Vytvor methods create the frames behind those pointers.
TCislovaniRostlinForm::TCislovaniRostlinForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), aVl(std::make_unique<tCislaRostlin>()), aCi(std::make_unique<tCislaRostlin>()) {
  setWindowTitle(tr("Číslování rostlin"));
  NastavKontextNapovedy(*this, 116);
  btnOk->setText(tr("&OK"));
  pcStranky = new QTabWidget(pHlavni);
  pcStranky->setObjectName(QStringLiteral("pcStranky"));
  (new QVBoxLayout(pHlavni))->addWidget(pcStranky);
  tsZakladni = VytvorZakladni();
  tsPodrobne = VytvorPodrobne();
  tsCislovani = VytvorCislovani();
  tsZkratky = VytvorZkratky();
  tsPrirazeni = new QWidget(pcStranky);
  GridVsechna = TabulkaCisel("GridVsechna", tsPrirazeni);
  (new QVBoxLayout(tsPrirazeni))->addWidget(GridVsechna);
  pcStranky->addTab(tsZakladni, tr("Základní nastavení"));
  pcStranky->addTab(tsPodrobne, tr("Podrobné nastavení formátu"));
  pcStranky->addTab(tsCislovani, tr("Číslování"));
  pcStranky->addTab(tsZkratky, tr("Zkratky názvů"));
  pcStranky->addTab(tsPrirazeni, tr("Aktuální přiřazení čísel a zkratek"));
  NastavKontextyStranek(*pcStranky, {352, 353, 354, 355, 356});
  pcStranky->setCurrentIndex(0);
  // Connected only after the tabs are in place: the first tab added to an empty QTabWidget becomes
  // current and emits currentChanged, which would run ZmenaStranky in the middle of construction.
  connect(pcStranky, &QTabWidget::currentChanged, this, &TCislovaniRostlinForm::ZmenaStranky);

  // Only the two frames of the first page are initialised here. The twelve category frames wait
  // until ZmenaStranky sees their page opened.
  frCislovaniStavajici->Init();
  frCislovaniNove->Init();
  // The third argument tells existing plants from new ones and the fourth is the category. These
  // two frames hold the basic formats and belong to no category, hence -1.
  frCislovaniStavajici->Nastav(true, false, true, -1);
  frCislovaniNove->Nastav(true, false, false, -1);
  for (size_t i = 0; i < frKategorie.size(); ++i)
    frKategorie[i]->Nastav(false, true, JeKategorieStavajicich(KategorieRamcu[i].Kategorie),
                           KategorieRamcu[i].Kategorie);
  // The signal is clicked, which comes from the user and not from setChecked. Nacti can therefore
  // set the buttons in any order and call PovolAkce once at its end.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{eZkratkyNezkracovat, eZkratkyVedecke,
                                                                     eZkratkyNarodniNazvy, ePovolitZobrazeni})
    connect(b, &QAbstractButton::clicked, this, &TCislovaniRostlinForm::PovolAkce);
  // Switching own numbering on can raise the lowest permitted start, and switching it off puts
  // that minimum back to 1, so it is worked out again at each click.
  connect(eVlastniCislovani, &QCheckBox::clicked, this, &TCislovaniRostlinForm::ObnovMinAuto);
  connect(ePoSkupinach, &QCheckBox::clicked, this, [this] {
    // The sorting is done by the project, so there is nothing to do before Nastav has supplied
    // one.
    if (!Pr) return;
    Pr->SeradCislaRostlin(*aVl);
    PrekresliTabulky();
  });
  resize(880, 660);
}

// Defined here and not in the header, where tCislaRostlin is only declared: the unique_ptr members
// need the complete type to delete their lists.
TCislovaniRostlinForm::~TCislovaniRostlinForm() = default;

// Builds the page with the kind of label, what the drawing shows, and the two basic format frames.
// Their formats also serve the categories that have none of their own.
QWidget* TCislovaniRostlinForm::VytvorZakladni() {
  auto* stranka = new QWidget(pcStranky);
  auto* l = new QVBoxLayout(stranka);
  auto* druh = new QFormLayout;
  ePouzivatZkratky = new QComboBox(stranka);
  ePouzivatZkratky->setObjectName(QStringLiteral("ePouzivatZkratky"));
  // The position is the stored meaning: 0 is numbers, 1 is abbreviations. Nacti and Uloz convert
  // between this index and PouzivatZkratky, so the order must not change.
  ePouzivatZkratky->addItems({tr("čísla taxonů"), tr("zkratky názvů taxonů")});
  druh->addRow(tr("Používaný druh popisků:"), ePouzivatZkratky);
  l->addLayout(druh);

  auto* gZobrazeni = new QGroupBox(tr("Zobrazení čísel/zkratek na výkrese:"), stranka);
  auto* z = new QFormLayout(gZobrazeni);
  ePovolitZobrazeni = PojmenovanyBox(QStringLiteral("ePovolitZobrazeni"), tr("Zobrazovat čísla/zkratky"));
  z->addRow(ePovolitZobrazeni);
  eZobrazeniDruh = new QComboBox(gZobrazeni);
  eZobrazeniDruh->setObjectName(QStringLiteral("eZobrazeniDruh"));
  // Uloz stores the index plus one in DruhCislovani, so these four entries stand for 1 to 4.
  // Reordering them would change what saved projects mean.
  eZobrazeniDruh->addItems({tr("čísla/zkratky taxonů"), tr("inventarizační kódy"),
                            tr("čísla/zkratky, za nimi inventarizační kódy"),
                            tr("inventarizační kódy, za nimi čísla/zkratky")});
  z->addRow(tr("Zobrazovat:"), eZobrazeniDruh);
  eNeuvadetMnozstvi =
      PojmenovanyBox(QStringLiteral("eNeuvadetMnozstvi"), tr("Neuvádět množství rostlin ve skupině či řadě"));
  z->addRow(eNeuvadetMnozstvi);
  l->addWidget(gZobrazeni);

  frCislovaniStavajici = new TfrCislovaniFrame(stranka);
  frCislovaniStavajici->setObjectName(QStringLiteral("frCislovaniStavajici"));
  frCislovaniStavajici->setTitle(tr("Stávající rostliny - formát popisků, písmo, čáry:"));
  frCislovaniNove = new TfrCislovaniFrame(stranka);
  frCislovaniNove->setObjectName(QStringLiteral("frCislovaniNove"));
  frCislovaniNove->setTitle(tr("Nové rostliny - formát popisků, písmo, čáry:"));
  auto* ramce = new QHBoxLayout;
  ramce->addWidget(frCislovaniStavajici);
  ramce->addWidget(frCislovaniNove);
  l->addLayout(ramce);
  l->addStretch(1);
  return stranka;
}

// Builds the scrolled page with one format frame for each category, in pairs under four bold
// headings, and stores the frames in frKategorie. The constructor gives them their categories
// afterwards.
QWidget* TCislovaniRostlinForm::VytvorPodrobne() {
  auto* stranka = new QWidget(pcStranky);
  auto* posuvnik = new QScrollArea(stranka);
  posuvnik->setObjectName(QStringLiteral("sbPodrobne"));
  posuvnik->setWidgetResizable(true);
  auto* obsah = new QWidget(posuvnik);
  auto* g = new QGridLayout(obsah);
  auto* poznamka =
      new QLabel(tr("Chcete-li pro některou kategorii rostlin nastavit formátování, zapněte u ní přepínač "
                    "\"Povolit\" a formát vyplňte. Nastavení je možné kopírovat. Kategorie, u kterých nastavení "
                    "nepovolíte, použijí formát podle základního nastavení."),
                 obsah);
  poznamka->setWordWrap(true);
  g->addWidget(poznamka, 0, 0, 1, 2);
  const QString skupiny[] = {tr("Jehličnaté rostliny:"), tr("Listnaté rostliny:"), tr("Popínavé rostliny:"),
                             tr("Trvalky, trávy apod.:")};
  // Conifers and broadleaves have trees and shrubs, climbers and flowers one pair each.
  const int ramcuVeSkupine[] = {4, 4, 2, 2};
  // Row 0 holds the note. The index i below runs on across the groups, because it addresses the
  // whole category table; the group sizes 4 + 4 + 2 + 2 must therefore add up to its 12 entries.
  int radek = 1;
  size_t i = 0;
  for (int s = 0; s < 4; ++s) {
    auto* nadpis = new QLabel(skupiny[s], obsah);
    QFont f = nadpis->font();
    f.setBold(true);
    nadpis->setFont(f);
    g->addWidget(nadpis, radek++, 0, 1, 2);
    for (int k = 0; k < ramcuVeSkupine[s]; ++k, ++i) {
      auto* ramec = new TfrCislovaniFrame(obsah);
      ramec->setObjectName(QString::fromLatin1(KategorieRamcu[i].Jmeno));
      frKategorie[i] = ramec;
      // Even positions go left and odd ones right, and the odd one closes the row. The first
      // heading is in row 1, its four frames fill rows 2 and 3, and the next heading lands in row
      // 4. This works because each group has an even number of frames.
      g->addWidget(ramec, radek, static_cast<int>(i % 2));
      if (i % 2 == 1) ++radek;
    }
  }
  posuvnik->setWidget(obsah);
  (new QVBoxLayout(stranka))->addWidget(posuvnik);
  return stranka;
}

// Builds the page with the table of own numbers, the actions that edit it, and the rules for
// automatic numbering. The actions are members because PovolAkce switches them as pages change.
QWidget* TCislovaniRostlinForm::VytvorCislovani() {
  auto* stranka = new QWidget(pcStranky);
  auto* l = new QVBoxLayout(stranka);
  auto* gVlastni = new QGroupBox(tr("Vlastní číslování:"), stranka);
  auto* v = new QVBoxLayout(gVlastni);
  eVlastniCislovani = PojmenovanyBox(QStringLiteral("eVlastniCislovani"), tr("Používat vlastní číslování"));
  v->addWidget(eVlastniCislovani);
  v->addWidget(new QLabel(tr("Tabulka s vlastním číslováním:"), gVlastni));
  GridVlastni = TabulkaCisel("GridVlastni", gVlastni);
  aPridat = VytvorAkci(this, "aPridat", tr("&Přidat"));
  aUpravit = VytvorAkci(this, "aUpravit", tr("&Upravit"));
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("&Odstranit"));
  aOdstranitVse = VytvorAkci(this, "aOdstranitVse", tr("Odstranit vše"));
  aZafixovat =
      VytvorAkci(this, "aZafixovat", tr("Zafixovat čísla"),
                 tr("Zafixovat čísla - aktuální přiřazení čísel rostlin se zkopíruje do vlastního číslování, takže "
                    "se čísla nezmění, ani když přidáte do projektu nové rostliny nebo některé z výkresu "
                    "odstraníte"));
  connect(aPridat, &QAction::triggered, this, &TCislovaniRostlinForm::aPridatExecute);
  connect(aUpravit, &QAction::triggered, this, &TCislovaniRostlinForm::aUpravitExecute);
  connect(aOdstranit, &QAction::triggered, this, &TCislovaniRostlinForm::aOdstranitExecute);
  connect(aOdstranitVse, &QAction::triggered, this, &TCislovaniRostlinForm::aOdstranitVseExecute);
  connect(aZafixovat, &QAction::triggered, this, &TCislovaniRostlinForm::aZafixovatExecute);
  // The signal's row and column are not used: aUpravitExecute takes the row from the selection, so
  // a double click and the button go the same way.
  connect(GridVlastni, &QTableWidget::cellDoubleClicked, this, &TCislovaniRostlinForm::aUpravitExecute);
  // With this policy the context menu consists of the actions added to the table, which here is
  // just the one that removes all numbers.
  GridVlastni->setContextMenuPolicy(Qt::ActionsContextMenu);
  GridVlastni->addAction(aOdstranitVse);
  auto* tabulka = new QHBoxLayout;
  tabulka->addWidget(GridVlastni, 1);
  auto* tlacitka = new QVBoxLayout;
  for (QAction* a : {aPridat, aUpravit, aOdstranit, aOdstranitVse, aZafixovat}) tlacitka->addWidget(TlacitkoAkce(a, gVlastni));
  tlacitka->addStretch(1);
  tabulka->addLayout(tlacitka);
  v->addLayout(tabulka);
  l->addWidget(gVlastni, 1);

  auto* postup = new QFormLayout;
  eNejprveViditelne = new QComboBox(stranka);
  eNejprveViditelne->setObjectName(QStringLiteral("eNejprveViditelne"));
  // Index 1 means visible plants first; Nacti and Uloz convert it to and from NejprveViditelne.
  eNejprveViditelne->addItems(
      {tr("číslovat všechny rostliny dohromady"), tr("číslovat nejprve viditelné rostliny, pak ostatní")});
  postup->addRow(tr("Postup při číslování:"), eNejprveViditelne);
  l->addLayout(postup);
  auto* gUpresneni = new QGroupBox(tr("Upřesnění:"), stranka);
  auto* u = new QFormLayout(gUpresneni);
  ePoSkupinach =
      PojmenovanyBox(QStringLiteral("ePoSkupinach"), tr("Samostatně různé skupiny (jehličnany, listnáče...)"));
  u->addRow(ePoSkupinach);
  // A plain text field accepts anything, so ObnovMinAuto replaces text that is not a number or
  // lies below the minimum. The label beside it shows that minimum.
  eCislovatOd = PojmenovanyEdit(QStringLiteral("eCislovatOd"));
  eCislovatOd->setMaximumWidth(80);
  MinAuto = new QLabel(gUpresneni);
  MinAuto->setObjectName(QStringLiteral("MinAuto"));
  auto* od = new QHBoxLayout;
  od->addWidget(eCislovatOd);
  od->addWidget(MinAuto, 1);
  u->addRow(tr("Automatické číslování od:"), od);
  l->addWidget(gUpresneni);
  return stranka;
}

// Builds the page with the rules for shortening names and the choice between scientific and
// national names. PovolAkce later disables the fields that have no use while whole names are used.
QWidget* TCislovaniRostlinForm::VytvorZkratky() {
  auto* stranka = new QWidget(pcStranky);
  auto* l = new QVBoxLayout(stranka);
  auto* g = new QGroupBox(tr("Pravidla pro vytváření zkratek názvů:"), stranka);
  auto* f = new QFormLayout(g);
  // The first word must give at least one character, while the other counts may be 0.
  eZkratkyDelka1 = Delka("eZkratkyDelka1", 1);
  eZkratkyDelka2 = Delka("eZkratkyDelka2", 0);
  eZkratkyDelkaDalsi = Delka("eZkratkyDelkaDalsi", 0);
  eZkratkyPridatZnaku = Delka("eZkratkyPridatZnaku", 0);
  f->addRow(tr("Počet znaků, které se použijí z prvního slova:"), eZkratkyDelka1);
  f->addRow(tr("Počet znaků, které se použijí z druhého slova:"), eZkratkyDelka2);
  f->addRow(tr("Počet znaků, které se použijí z dalších slov:"), eZkratkyDelkaDalsi);
  f->addRow(tr("Povolené prodloužení stejně začínajících slov:"), eZkratkyPridatZnaku);
  // Puts a check box on a row of its own and returns it, so that one call both lays it out and
  // sets the member. The layout pointer is captured by value.
  const auto box = [f](const char* aJmeno, const QString& aText) {
    QCheckBox* b = PojmenovanyBox(QString::fromLatin1(aJmeno), aText);
    f->addRow(b);
    return b;
  };
  eZkratkyPotlacitApostrofy = box("eZkratkyPotlacitApostrofy", tr("U zkratek potlačit apostrofy kolem kultivarů"));
  eZkratkyNezkracovat = box("eZkratkyNezkracovat", tr("Použít celý název (nezkracovat)"));
  ePotlacitNazvyKultivaru = box("ePotlacitNazvyKultivaru", tr("Potlačit názvy kultivarů"));
  ePotlacitDruhoveNazvy =
      box("ePotlacitDruhoveNazvy", tr("Potlačit druhové názvy (vše mezi prvním slovem a kultivarem)"));
  eZkratkyPotlacitMezery =
      box("eZkratkyPotlacitMezery", tr("U zkratek potlačit mezery, slova začít velkým písmenem (PiOmo)"));
  l->addWidget(g);
  auto* gNazvoslovi = new QGroupBox(tr("Názvosloví:"), stranka);
  auto* n = new QVBoxLayout(gNazvoslovi);
  // Radio buttons under the same parent exclude each other. That is why Nacti checks only one of
  // the two and Uloz reads only eZkratkyNarodniNazvy.
  eZkratkyVedecke = new QRadioButton(tr("Vědecké názvosloví"), gNazvoslovi);
  eZkratkyVedecke->setObjectName(QStringLiteral("eZkratkyVedecke"));
  eZkratkyNarodniNazvy = new QRadioButton(tr("Národní názvosloví"), gNazvoslovi);
  eZkratkyNarodniNazvy->setObjectName(QStringLiteral("eZkratkyNarodniNazvy"));
  eZkratkyNarodniDoplnitOKultivary =
      PojmenovanyBox(QStringLiteral("eZkratkyNarodniDoplnitOKultivary"), tr("K národnímu názvu přidat kultivar"));
  n->addWidget(eZkratkyVedecke);
  n->addWidget(eZkratkyNarodniNazvy);
  n->addWidget(eZkratkyNarodniDoplnitOKultivary);
  l->addWidget(gNazvoslovi);
  l->addStretch(1);
  return stranka;
}

// The project is kept as a plain pointer and not owned, so it has to outlive its use here. With
// null the controls stay as they were, because Nacti returns at once.
void TCislovaniRostlinForm::Nastav(tProjekt* aPr) {
  Pr = aPr;
  Nacti();
}

// Loads the project into the controls and replaces both working lists, so unsaved edits are lost.
// aZafixovatExecute uses it as well, to show what it has just written.
void TCislovaniRostlinForm::Nacti() {
  if (!Pr) return;
  const tCislovaniRostlin& c = *Pr->Cislovani;
  ePouzivatZkratky->setCurrentIndex(c.PouzivatZkratky ? 1 : 0);
  ePovolitZobrazeni->setChecked(c.PovolitZobrazeni);
  // The stored values 1 to 4 become the indexes 0 to 3, so 3 selects index 2. Values outside that
  // range fall back to the first entry, and the next Uloz then stores 1.
  eZobrazeniDruh->setCurrentIndex(c.DruhCislovani > 1 && c.DruhCislovani <= 4 ? c.DruhCislovani - 1 : 0);
  eNeuvadetMnozstvi->setChecked(c.NeuvadetMnozstvi);
  eVlastniCislovani->setChecked(c.VlastniCislovani);
  eNejprveViditelne->setCurrentIndex(c.NejprveViditelne ? 1 : 0);
  ePoSkupinach->setChecked(c.PoSkupinach);
  eCislovatOd->setText(IntToStr(c.CislovatOd));
  eZkratkyDelka1->setValue(c.ZkratkyDelka1);
  eZkratkyDelka2->setValue(c.ZkratkyDelka2);
  eZkratkyDelkaDalsi->setValue(c.ZkratkyDelkaDalsi);
  eZkratkyPridatZnaku->setValue(c.ZkratkyPridatZnaku);
  eZkratkyPotlacitApostrofy->setChecked(c.ZkratkyPotlacitApostrofy);
  eZkratkyNezkracovat->setChecked(c.ZkratkyNezkracovat);
  ePotlacitNazvyKultivaru->setChecked(c.PotlacitNazvyKultivaru);
  ePotlacitDruhoveNazvy->setChecked(c.PotlacitDruhoveNazvy);
  eZkratkyPotlacitMezery->setChecked(c.ZkratkyPotlacitMezery);
  (c.ZkratkyNarodniNazvy ? eZkratkyNarodniNazvy : eZkratkyVedecke)->setChecked(true);
  eZkratkyNarodniDoplnitOKultivary->setChecked(c.ZkratkyNarodniDoplnitOKultivary);

  frCislovaniStavajici->NastavData(&c.CislovaniStavajici, true);
  frCislovaniNove->NastavData(&c.CislovaniNove, true);
  // A category with a format of its own shows it with true. One without shows the basic format of
  // its side, existing or new, with false, so the user has a sensible starting point when enabling
  // it.
  for (TfrCislovaniFrame* ramec : frKategorie) {
    if (const tCislovaniRostlinUpresneni0* styl = c.CislovaniUpresneni.DejCislovaniProKategorii(ramec->Kategorie()))
      ramec->NastavData(styl, true);
    else
      ramec->NastavData(ramec->Stavajici() ? &c.CislovaniStavajici : &c.CislovaniNove, false);
  }

  // The lists must be copied before the calls below: the tables are drawn from them, and
  // ObnovMinAuto asks aVl for its highest number.
  aVl->CopyFrom(*Pr->CislaVlastni);
  aCi->CopyFrom(*Pr->Cisla);
  PrekresliTabulky();
  ObnovMinAuto();
  PovolAkce();
}

// With own numbering on, the minimum is one above the highest own number; otherwise it is 1. If
// the highest is 25, mAuto becomes 26: a typed 30 stays, while 10 or text that is not a number
// turns into 26. The field is only ever raised here, so switching own numbering off leaves a 26
// standing.
void TCislovaniRostlinForm::ObnovMinAuto() {
  mAuto = eVlastniCislovani->isChecked() ? aVl->DejNejvyssiCislo() + 1 : 1;
  MinAuto->setText(Format(tr("(nejméně %d)"), {mAuto}));
  int32_t od = 0;
  if (!TryStrToInt(eCislovatOd->text().trimmed(), od) || od < mAuto) eCislovatOd->setText(IntToStr(mAuto));
}

// Derives which controls can be used from the check boxes and the page in front. It only reads
// state, so it can be called after any change.
void TCislovaniRostlinForm::PovolAkce() {
  const bool zkracovat = !eZkratkyNezkracovat->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{eZkratkyDelka1, eZkratkyDelka2, eZkratkyDelkaDalsi,
                                                    eZkratkyPridatZnaku, eZkratkyPotlacitApostrofy,
                                                    eZkratkyPotlacitMezery})
    w->setEnabled(zkracovat);
  // The four editing actions work only while their page is in front. aZafixovat is not in this
  // list and its state is left alone.
  const bool cislovani = pcStranky->currentWidget() == tsCislovani;
  for (QAction* a : {aPridat, aUpravit, aOdstranit, aOdstranitVse}) a->setEnabled(cislovani);
  // Adding the cultivar is an option of the national names, so it follows that radio button.
  eZkratkyNarodniDoplnitOKultivary->setEnabled(eZkratkyNarodniNazvy->isChecked());
  frCislovaniStavajici->PovolAkce();
  frCislovaniNove->PovolAkce();
}

// Initialises the category frames each time their page is opened. The cursor object lives to the
// end of the block and so covers the whole loop.
void TCislovaniRostlinForm::ZmenaStranky() {
  if (pcStranky->currentWidget() == tsPodrobne) {
    const tCekaciKurzor kurzor;
    for (TfrCislovaniFrame* ramec : frKategorie) ramec->Init();
  }
  PovolAkce();
}

// Fills both tables anew from aVl and aCi. Whether numbers or abbreviations are shown comes from
// the project's stored setting, not from the combo box, so a change there shows only after it has
// been saved and the tables are drawn again.
void TCislovaniRostlinForm::PrekresliTabulky() {
  const Boolean zkratky = Pr && Pr->Cislovani->PouzivatZkratky;
  const auto vypln = [&](QTableWidget* aTabulka, const tCislaRostlin& aSeznam, Boolean aPoctyZPrirazeni) {
    aTabulka->setHorizontalHeaderLabels(
        {zkratky ? tr("Zkratka") : tr("Číslo"), tr("Název rostliny"), tr("Viditelné"), tr("Celkem")});
    aTabulka->setRowCount(aSeznam.Count());
    // Row r shows item r of the list. VybranyRadekVlastni relies on this, so the tables must not
    // be sorted on their own.
    for (Integer r = 0; r < aSeznam.Count(); ++r) {
      const tCisloRostlinyObj* p = aSeznam.GetItem(r);
      const tCisloRostlinyObj* pocty = p;
      if (aPoctyZPrirazeni) {
        // An own number takes its plant counts from the current assignment, found by the plant. A
        // plant missing there gets empty cells, not zeros.
        const Integer i = aCi->NajdiPoradi_Nesetrideno(p->Rost);
        pocty = i >= 0 ? aCi->GetItem(i) : nullptr;
      }
      const QString texty[4] = {zkratky ? p->Zkratka : IntToStr(p->Cislo), Pr ? NazevRostlinyProjektu(*Pr, p->Rost) : QString(),
                                pocty ? IntToStr(pocty->PocetViditelnych) : QString(),
                                pocty ? IntToStr(pocty->PocetCelkem) : QString()};
      for (int s = 0; s < 4; ++s) {
        auto* bunka = new QTableWidgetItem(texty[s]);
        const bool vpravo = s >= 2 || (s == 0 && !zkratky);
        bunka->setTextAlignment((vpravo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // The table takes ownership of the cell and deletes the one it replaces, so repeated
        // redrawing does not leak.
        aTabulka->setItem(r, s, bunka);
      }
    }
  };
  vypln(GridVlastni, *aVl, true);
  vypln(GridVsechna, *aCi, false);
}

// The table allows a single selected row, so the top of the first range is that row. The result is
// also the item's index in aVl.
Integer TCislovaniRostlinForm::VybranyRadekVlastni() const {
  const QList<QTableWidgetSelectionRange> vyber = GridVlastni->selectedRanges();
  return vyber.isEmpty() ? -1 : vyber.front().topRow();
}

// Has to follow each change of aVl. When the last own number is gone the start is put back to 1
// first, since ObnovMinAuto only raises the field and would leave an old 26 in it.
void TCislovaniRostlinForm::PoZmeneVlastnich() {
  if (aVl->Count() == 0) eCislovatOd->setText(QStringLiteral("1"));
  PrekresliTabulky();
  ObnovMinAuto();
  PovolAkce();
}

// A false result from the entry dialog changes nothing here. After the redraw the last row is
// selected, which is where an item appended to aVl appears.
void TCislovaniRostlinForm::aPridatExecute() {
  if (!Pr || !RucniPridaniNovePolozky(*Pr, *aVl, -1, this)) return;
  PoZmeneVlastnich();
  GridVlastni->selectRow(GridVlastni->rowCount() - 1);
}

// The row is tested before the dialog call, so RucniZmenaCisla is never given -1 when nothing is
// selected.
void TCislovaniRostlinForm::aUpravitExecute() {
  const Integer r = VybranyRadekVlastni();
  if (!Pr || r < 0 || !RucniZmenaCisla(*Pr, *aVl, r, this)) return;
  PoZmeneVlastnich();
}

// Removal goes by plant and not by row, so the selected row is first translated to its Rost.
void TCislovaniRostlinForm::aOdstranitExecute() {
  const Integer r = VybranyRadekVlastni();
  if (r < 0) return;
  aVl->OdstranRostlinu(aVl->GetItem(r)->Rost);
  PoZmeneVlastnich();
}

// Only the answer 1 goes on to clear the list; any other result leaves it as it is.
void TCislovaniRostlinForm::aOdstranitVseExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete odstranit všechna vlastní čísla rostlin?")) != 1) return;
  aVl->Clear();
  PoZmeneVlastnich();
}

// Needs a project: both callers check Pr first. The format frames are read into local objects and
// copied into the project in the second half, followed by the number lists.
void TCislovaniRostlinForm::Uloz() {
  // Brings mAuto up to date before it is used as the lower bound. With the highest own number 40
  // and own numbering on, a typed 5 is already 41 when it is read.
  ObnovMinAuto();
  // Every number is read before anything is written, so a bad one leaves the project
  // as it was.
  const Integer od = std::max(CeleCisloZEditu(eCislovatOd, true), mAuto);
  tCislovaniRostlinUpresneni0 stavajici, nove;
  frCislovaniStavajici->ZiskejData(&stavajici);
  frCislovaniNove->ZiskejData(&nove);
  tCislovaniRostlinUpresneni upresneni;
  for (TfrCislovaniFrame* ramec : frKategorie) ramec->ZiskejDataProUpresneni(upresneni);

  tCislovaniRostlin& c = *Pr->Cislovani;
  c.PouzivatZkratky = ePouzivatZkratky->currentIndex() == 1;
  c.NejprveViditelne = eNejprveViditelne->currentIndex() == 1;
  c.PoSkupinach = ePoSkupinach->isChecked();
  c.CislovatOd = od;
  // The basic formats are always switched on, because categories without their own format depend
  // on them.
  stavajici.Zapnuto = nove.Zapnuto = true;
  c.CislovaniStavajici.Assign(&stavajici);
  c.CislovaniNove.Assign(&nove);
  // Writes an entry for each of the twelve categories. Each is a new object, since upresneni ends
  // with this method, and its ownership moves to the project.
  for (TfrCislovaniFrame* ramec : frKategorie) {
    auto styl = std::make_unique<tCislovaniRostlinUpresneni0>();
    styl->Assign(upresneni.DejCislovaniProKategorii(ramec->Kategorie()));
    c.CislovaniUpresneni.ZapisPolozku(ramec->Kategorie(), std::move(styl));
  }
  c.VlastniCislovani = eVlastniCislovani->isChecked();
  c.PovolitZobrazeni = ePovolitZobrazeni->isChecked();
  // The reverse of the conversion in Nacti: index 2 is stored as 3.
  c.DruhCislovani = static_cast<Byte>(eZobrazeniDruh->currentIndex() + 1);
  c.NeuvadetMnozstvi = eNeuvadetMnozstvi->isChecked();
  c.ZkratkyNezkracovat = eZkratkyNezkracovat->isChecked();
  c.ZkratkyDelka1 = static_cast<Byte>(eZkratkyDelka1->value());
  c.ZkratkyDelka2 = static_cast<Byte>(eZkratkyDelka2->value());
  c.ZkratkyDelkaDalsi = static_cast<Byte>(eZkratkyDelkaDalsi->value());
  c.ZkratkyPridatZnaku = static_cast<Byte>(eZkratkyPridatZnaku->value());
  c.PotlacitDruhoveNazvy = ePotlacitDruhoveNazvy->isChecked();
  c.PotlacitNazvyKultivaru = ePotlacitNazvyKultivaru->isChecked();
  c.ZkratkyPotlacitApostrofy = eZkratkyPotlacitApostrofy->isChecked();
  c.ZkratkyPotlacitMezery = eZkratkyPotlacitMezery->isChecked();
  c.ZkratkyNarodniNazvy = eZkratkyNarodniNazvy->isChecked();
  c.ZkratkyNarodniDoplnitOKultivary = eZkratkyNarodniDoplnitOKultivary->isChecked();

  // The project receives the working lists and is then sorted by plant.
  Pr->CislaVlastni->CopyFrom(*aVl);
  Pr->Cisla->CopyFrom(*aCi);
  SeradPodleRostliny(*Pr->CislaVlastni);
  SeradPodleRostliny(*Pr->Cisla);
  // Numbers are recalculated and drawings redrawn only when labels are shown at all. A caller that
  // needs fresh numbers regardless has to recalculate them itself, as aZafixovatExecute does.
  if (c.PovolitZobrazeni) {
    Pr->PrepocitejCislaRostlin();
    Pr->PrekresliVsechny(false);
  }
}

// The result is set last, so an exception from Uloz leaves the dialog open with the user's input.
void TCislovaniRostlinForm::aOkExecute() {
  if (!Pr) return;
  Uloz();
  NastavModalResult(mrOk);
}

// Turns the current assignment into own numbers. The dialog is saved first so that the
// recalculation uses the settings on screen, and only then are the resulting numbers copied.
void TCislovaniRostlinForm::aZafixovatExecute() {
  if (!Pr || OtazkaAnoNe(tr(
                 "Opravdu chcete zafixovat aktuální přiřazení čísel rostlin? Zafixováním se aktuální přiřazení čísel "
                 "zkopíruje do vlastního číslování, takže máte jistotu, že se čísla přiřazená rostlinám nezmění, ani "
                 "když později do projektu přidáte nové rostliny nebo některé odstraníte.")) != 1)
    return;
  Uloz();
  Pr->PrepocitejCislaRostlin();
  aVl->CopyFrom(*Pr->CislaVlastni);
  // Each assigned plant loses its old own number before the current one is added, so none appears
  // twice. Plants without a current number keep theirs: own A=5, C=9 with current A=5, B=1 gives
  // C=9, A=5, B=1.
  for (Integer i = 0; i < Pr->Cisla->Count(); ++i) {
    const tCisloRostlinyObj* c = Pr->Cisla->GetItem(i);
    aVl->OdstranRostlinu(c->Rost);
    aVl->PridejKopii(c);
  }
  Pr->CislaVlastni->CopyFrom(*aVl);
  // Own numbering is switched on before the renumbering, so that Precislovat runs with the fixed
  // numbers in force.
  Pr->Cislovani->VlastniCislovani = true;
  Pr->Precislovat();
  // The project holds the fixed numbers now, whether the dialog ends with OK or not.
  Pr->SetZmeneno(true);
  // Reloading ticks the own numbering box and raises the start field above the highest fixed
  // number where needed.
  Nacti();
}
