/*
 * Leads the user through a survey import in a dialog: a workbook is opened, its headings are
 * matched to data items, and the rows are imported with a protocol on the second tab. One static
 * table describes the column lists and drives their creation, the proposal of columns and the
 * collection of the final choice, so the three stay in step. The window is handed over by Nastav
 * before a file is opened, because the proposals depend on whether its project has a GPS position.
 * The current step decides which groups and actions are enabled. It moves from 1 to 2 when a
 * workbook opens and to 4 once an import has run or failed.
 */
#include "inventory/ImportInventarizaceForm.h"

#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "elements/Vykres.h"
#include "inventory/XlsxImport.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "resources/Vrstvy.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace {

using F = TImportInventarizaceForm;

// The help texts are only marked for translation here and go through tr() when the form is built.
// The context string has to stay equal to the class name, or the lookup finds no translation.
constexpr const char* NapovedaVelikosti = QT_TRANSLATE_NOOP(
    "TImportInventarizaceForm", "Importovat je možné přímo hodnotu (např. 14), nebo rozpětí (např. 10 - 20)");
constexpr const char* NapovedaSouradnic = QT_TRANSLATE_NOOP(
    "TImportInventarizaceForm",
    "Více souřadnic v tabulce může být odděleno středníkem nebo lomítkem (řadové či skupinové výsadby)");
constexpr const char* NapovedaGps =
    QT_TRANSLATE_NOOP("TImportInventarizaceForm",
                      "GPS má větší prioritu než souřadnice X,Y. Více souřadnic v tabulce může být "
                      "odděleno středníkem nebo lomítkem (řadové či skupinové výsadby)");

// Barva turns this into the background of the list: yellow for the required item, light blue for
// the items that only help to build an element and are not stored, the default look otherwise.
enum tVzhled { vBezny, vPovinny, vNeuklada };

// One column list of step 2: where it goes, its label, the heading fragments that
// propose its column and the data item it fills. The fragments are matched against the
// workbook's own headings and stay as the surveys write them.
struct tSloupec {
  // A pointer to a member instead of a widget, so that one static table serves every instance of
  // the form; the constructor stores the new list through it.
  QComboBox* F::* Seznam;
  const char* Jmeno;
  const char* Popisek;
  // The order matters, since a later fragment is tried only when no heading holds the earlier one.
  // With the headings "Průměr kmene" and "Průměr koruny" the crown width gets the second one,
  // because "Průměr koruny" is searched for before the bare "Průměr".
  std::vector<const char16_t*> Zlomky;
  // The member that receives the index chosen in the list; each row has to name a different one,
  // or a later row overwrites the choice of an earlier one.
  Integer tSloupceInventarizace::* Polozka;
  const char* Napoveda = nullptr;
  tVzhled Vzhled = vBezny;
  // Marks the items that get a proposed column only if the project has a GPS position.
  Boolean Gps = false;
};

using S = tSloupceInventarizace;

// The order of the rows is the order on the form, filled from left to right in two columns. The
// array size must match the number of rows: with a larger size the remaining entries would hold
// null member pointers, and the loops over the table would go through them.
const std::array<tSloupec, 19>& SloupceFormulare() {
  static const std::array<tSloupec, 19> s = {{
      {&F::eInvKod,
       "eInvKod",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Inventarizační kód:"),
       {u"Kód", u"Poř"},  // NOI18N
       &S::InvKod},
      {&F::eLat,
       "eLat",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Název taxonu:"),
       {u"Název"},  // NOI18N
       &S::Lat,
       nullptr,
       vPovinny},
      {&F::eKmen, "eKmen", QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Kmen:"), {u"Kmen"}, &S::Kmen},  // NOI18N
      {&F::eVyska,
       "eVyska",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Výška / výšková kategorie:"),
       {u"Výška"},  // NOI18N
       &S::Vyska,
       NapovedaVelikosti},
      {&F::eSirka,
       "eSirka",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Šířka (průměr koruny):"),
       {u"Průměr koruny", u"Průměr"},  // NOI18N
       &S::Sirka,
       NapovedaVelikosti},
      {&F::eNasazeniKoruny,
       "eNasazeniKoruny",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Nasazení koruny:"),
       {u"Nasaz"},  // NOI18N
       &S::NasazeniKoruny,
       NapovedaVelikosti},
      {&F::eVek,
       "eVek",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Věk / věková kategorie:"),
       {u"Věk"},  // NOI18N
       &S::Vek,
       NapovedaVelikosti},
      {&F::ePlocha,
       "ePlocha",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Plocha skupiny rostlin:"),
       {u"Plocha"},  // NOI18N
       &S::Plocha,
       QT_TRANSLATE_NOOP("TImportInventarizaceForm",
                         "Údaj se neukládá; je pouze využit pro vytvoření obrysu skupinové "
                         "výsadby, pokud je skupina zadána méně než 3 body"),
       vNeuklada},
      {&F::ePocet,
       "ePocet",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Počet jedinců v řadě / skupině:"),
       {u"Počet"},  // NOI18N
       &S::Pocet,
       QT_TRANSLATE_NOOP("TImportInventarizaceForm",
                         "Údaj se neukládá, je využit pro vytvoření řadové či skupinové výsadby; "
                         "u skupinové výsadby se počet rostlin bude od importované hodnoty pravděpodobně "
                         "lišit díky způsobu, jakým jsou rostliny ve skupině rozmísťovány"),
       vNeuklada},
      {&F::eSadHodnota,
       "eSadHodnota",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Sadovnická hodnota:"),
       {u"Sad"},  // NOI18N
       &S::SadHodnota},
      {&F::eDidHodnota,
       "eDidHodnota",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Didaktická hodnota:"),
       {u"Did"},  // NOI18N
       &S::DidHodnota},
      {&F::ePrimka,
       "ePrimka",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Označení měřické přímky:"),
       {u"Přímk", u"osa"},  // NOI18N
       &S::Primka},
      {&F::eSouradniceX,
       "eSouradniceX",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Souřadnice X, resp. kolmice:"),
       {u"Kolm"},  // NOI18N
       &S::SouradniceX,
       NapovedaSouradnic},
      {&F::eSouradniceY,
       "eSouradniceY",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Souřadnice Y, resp. staničení:"),
       {u"Stan", u"Na ose"},  // NOI18N
       &S::SouradniceY,
       NapovedaSouradnic},
      {&F::eGpsSirka,
       "eGpsSirka",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "GPS pozice - šířka (N) [°]:"),
       {u"GPS N", u"GPS šířka"},  // NOI18N
       &S::GpsSirka,
       NapovedaGps,
       vBezny,
       true},
      {&F::eGpsDelka,
       "eGpsDelka",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "GPS pozice - délka (E) [°]:"),
       {u"GPS E", u"GPS délka"},  // NOI18N
       &S::GpsDelka,
       NapovedaGps,
       vBezny,
       true},
      {&F::eZdravotniStav,
       "eZdravotniStav",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Zdravotní stav:"),
       {u"Zdrav"},  // NOI18N
       &S::ZdravotniStav},
      {&F::eDoporucenyZasah,
       "eDoporucenyZasah",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Doporučený zásah:"),
       {u"zásah", u"opatření", u"ošetření"},  // NOI18N
       &S::DoporucenyZasah},
      {&F::ePoznamka,
       "ePoznamka",
       QT_TRANSLATE_NOOP("TImportInventarizaceForm", "Poznámka:"),
       {u"Pozn"},  // NOI18N
       &S::Poznamka},
  }};
  return s;
}

// The column lists and the layer list start without items, as their content is known only once a
// workbook is open or a window is set.
QComboBox* Seznam(const char* aJmeno, QWidget* aRodic, const QStringList& aPolozky = {}) {
  auto* c = new QComboBox(aRodic);
  c->setObjectName(QLatin1String(aJmeno));
  c->addItems(aPolozky);
  return c;
}

QString Barva(tVzhled aVzhled) {
  switch (aVzhled) {
    case vPovinny: return QStringLiteral("QComboBox { background: yellow; }");
    case vNeuklada: return QStringLiteral("QComboBox { background: rgb(128, 255, 255); }");
    default: return {};
  }
}

}  // namespace

// Builds all widgets and leaves the form in step 1. The layers and the GPS state come later from
// Nastav, the headings from aOtevritExecute.
TImportInventarizaceForm::TImportInventarizaceForm(QWidget* aParent) : QDialog(aParent) {
  setObjectName(QStringLiteral("ImportInventarizaceForm"));
  setWindowTitle(tr("Import podkladů z inventarizace"));
  NastavKontextNapovedy(*this, 380);
  aProchazet = VytvorAkci(this, "aProchazet", tr("Najít soubor..."), tr("Najít soubor s podklady"));
  aOtevrit = VytvorAkci(this, "aOtevrit", tr("Otevřít"), tr("Otevřít podklad a přejít do 2. kroku"));
  aImportovat = VytvorAkci(this, "aImportovat", tr("Importovat data"));
  aStorno = VytvorAkci(this, "aStorno", tr("Storno"));
  // The handlers that work with files and the plan are wrapped because they can throw, the import
  // even on purpose by rethrowing, and an exception must not leave a slot into the Qt event loop.
  connect(aProchazet, &QAction::triggered, this, SHlasenimChyb([this] { aProchazetExecute(); }));
  connect(aOtevrit, &QAction::triggered, this, SHlasenimChyb([this] { aOtevritExecute(); }));
  connect(aImportovat, &QAction::triggered, this, SHlasenimChyb([this] { aImportovatExecute(); }));
  connect(aStorno, &QAction::triggered, this, [this] { aStornoExecute(); });

  auto* hlavni = new QVBoxLayout(this);
  auto* uvod = new QLabel(
      tr("Pro import je možné použít soubor MS Excel, ve kterém jsou uloženy názvy taxonů, rozměry a čísla měřických "
         "přímek, ke kterým jsou rostliny zaměřeny. Nejprve otevřete Excelový soubor, poté přiřaďte sloupce, nakonec "
         "proveďte import a prohlédněte si protokol."));
  uvod->setWordWrap(true);
  hlavni->addWidget(uvod);
  Stranky = new QTabWidget(this);
  hlavni->addWidget(Stranky, 1);
  auto* import = new QWidget;
  auto* sloupec = new QVBoxLayout(import);
  Stranky->addTab(import, tr("Import"));
  eProtokol = new QPlainTextEdit;
  eProtokol->setObjectName(QStringLiteral("eProtokol"));
  eProtokol->setReadOnly(true);
  eProtokol->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The row numbers are right-aligned in five characters.
  eProtokol->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Stranky->addTab(eProtokol, tr("Protokol"));
  NastavKontextyStranek(*Stranky, {378, 379});

  pKrok1 = new QGroupBox(tr("1. krok - otevření souboru MS Excel"), import);
  auto* krok1 = new QHBoxLayout(pKrok1);
  eSoubor = new QLineEdit(pKrok1);
  eSoubor->setObjectName(QStringLiteral("eSoubor"));
  krok1->addWidget(eSoubor, 1);
  krok1->addWidget(TlacitkoAkce(aProchazet, pKrok1));
  btnOtevrit = TlacitkoAkce(aOtevrit, pKrok1);
  krok1->addWidget(btnOtevrit);
  sloupec->addWidget(pKrok1);
  // Reacts to typing as well as to the path set after the file dialog, so the open action follows
  // the text in both cases.
  connect(eSoubor, &QLineEdit::textChanged, this, [this] { AktualizujAkce(); });

  pKrok2 = new QGroupBox(tr("2. krok - přiřazení sloupců"), import);
  auto* krok2 = new QGridLayout(pKrok2);
  auto* poznamka =
      new QLabel(tr("U každé položky zvolte, v jakém sloupci se nachází. Žlutě odlišené položky jsou povinné."));
  poznamka->setWordWrap(true);
  krok2->addWidget(poznamka, 0, 0, 1, 4);
  // Places the items in pairs of label and control, two pairs to a grid row, below the note in row
  // 0. Index 5 gives row 1 + 5 / 2 = 3 and s = 2, so the label is in column 2 and the control in
  // column 3.
  const auto pridej = [&](int aIndex, const QString& aPopisek, QWidget* aOvladac) {
    const int radek = 1 + aIndex / 2, s = 2 * (aIndex % 2);
    krok2->addWidget(new QLabel(aPopisek), radek, s);
    krok2->addWidget(aOvladac, radek, s + 1);
  };
  // Counts the grid places separately from the table, because the layer list is inserted after
  // ePocet. That item has place 8, the layer gets 9, and the table rows behind it move on by one.
  int poradi = 0;
  for (const tSloupec& s : SloupceFormulare()) {
    QComboBox* c = Seznam(s.Jmeno, pKrok2);
    c->setMinimumWidth(160);
    // From here on the list is reachable as an ordinary field of the form, which Nastav and the
    // comparisons of member pointers below rely on.
    this->*s.Seznam = c;
    if (s.Napoveda) c->setToolTip(tr(s.Napoveda));
    c->setStyleSheet(Barva(s.Vzhled));
    c->installEventFilter(this);
    // The trunk shares its grid place with the list of units, so both are put into a helper widget
    // that is placed as one control.
    if (s.Seznam == &F::eKmen) {
      auto* kmen = new QWidget;
      auto* radek = new QHBoxLayout(kmen);
      radek->setContentsMargins(0, 0, 0, 0);
      // The order of the items must follow tJednotkaKmene, because the import casts the selected
      // index straight to that enum.
      eObvodCiPrumer =
          Seznam("eObvodCiPrumer", kmen, {tr("obvod kmene [cm]"), tr("průměr kmene [m]"), tr("průměr kmene [mm]")});
      eObvodCiPrumer->setToolTip(
          tr("Zvolte, zda je v inventarizaci zadán obvod či průměr kmene; prosím pozor na jednotky"));
      radek->addWidget(c, 1);
      radek->addWidget(eObvodCiPrumer);
      pridej(poradi++, tr(s.Popisek), kmen);
    } else {
      pridej(poradi++, tr(s.Popisek), c);
    }
    if (s.Seznam == &F::ePocet) {
      // This list gets no event filter, so Delete does not clear it as it does the column lists.
      eVrstva = Seznam("eVrstva", pKrok2);
      eVrstva->setToolTip(tr("Zvolte, do které vrstvy se mají nové prvky přidat"));
      eVrstva->setStyleSheet(QStringLiteral("QComboBox { background: rgb(128, 128, 255); }"));
      pridej(poradi++, tr("Vrstva:"), eVrstva);
    }
  }
  sloupec->addWidget(pKrok2);

  pKrok3 = new QGroupBox(tr("3. krok - import"), import);
  auto* krok3 = new QGridLayout(pKrok3);
  krok3->addWidget(new QLabel(tr("Počet řádků k importu:")), 0, 0);
  ePocetRadku = new QLabel(QStringLiteral("-"), pKrok3);
  ePocetRadku->setObjectName(QStringLiteral("ePocetRadku"));
  krok3->addWidget(ePocetRadku, 0, 1);
  ePrubeh = new QProgressBar(pKrok3);
  ePrubeh->setObjectName(QStringLiteral("ePrubeh"));
  ePrubeh->setValue(0);
  krok3->addWidget(ePrubeh, 0, 2);
  krok3->addWidget(new QLabel(tr("Při pohledu od počátku měřické přímky míří kladná část osy X (kolmice):")), 1, 0, 1,
                   2);
  // The import reads the second item, index 1, as the positive offsets lying to the left; swapping
  // the texts would mirror the plants across the measuring line.
  eKladnaX = Seznam("eKladnaX", pKrok3, {tr("vpravo"), tr("vlevo")});
  krok3->addWidget(eKladnaX, 1, 2);
  krok3->addWidget(new QLabel(tr("Jak importovat skupiny zadané jen dvěma body a plochou:")), 2, 0, 1, 2);
  // Index 1 means osStredyStran, the other one osRovnobeznySPrimkou; the order of the texts has to
  // stay in line with that.
  eObdelniky = Seznam("eObdelniky", pKrok3,
                      {tr("obdélník rovnoběžný s měřickou přímkou"), tr("obdélník zadaný středy protilehlých stran")});
  eObdelniky->setToolTip(
      tr("Pokud zvolíte první metodu a plocha tohoto obdélníka by nespadala do intervalu "
         "10 % - 1000 % zadané plochy, použije se automaticky druhá metoda"));
  krok3->addWidget(eObdelniky, 2, 2);
  krok3->addWidget(TlacitkoAkce(aImportovat, pKrok3), 3, 2);
  sloupec->addWidget(pKrok3);

  auto* dole = new QHBoxLayout;
  eGpsVarovani =
      new QLabel(tr("Import podle GPS nelze využít, protože v nastavení projektu není vyplněna GPS "
                    "pozice pozemku."));
  eGpsVarovani->setObjectName(QStringLiteral("eGpsVarovani"));
  eGpsVarovani->setWordWrap(true);
  QFont tucne = eGpsVarovani->font();
  tucne.setBold(true);
  eGpsVarovani->setFont(tucne);
  dole->addWidget(eGpsVarovani, 1);
  btnStorno = TlacitkoAkce(aStorno, this);
  dole->addWidget(btnStorno);
  hlavni->addLayout(dole);

  // Has to come after the groups, the actions and the file name field are created, as it enables
  // or disables them and reads the field.
  NastavKrok(1);
  Stranky->setCurrentIndex(0);
}

TImportInventarizaceForm::~TImportInventarizaceForm() = default;

// Takes over the window and its project and fills what depends on them. Without a window the layer
// list stays empty and a later import returns without doing anything.
void TImportInventarizaceForm::Nastav(tOkno* aOkno) {
  pOkno = aOkno;
  pProjekt = aOkno ? aOkno->Projekt() : nullptr;
  eVrstva->clear();
  if (!pProjekt) return;
  for (int32_t i = 0; i < pProjekt->Vrstvy->Count(); ++i) eVrstva->addItem(pProjekt->Vrstvy->NazevVrstvy(i));
  const Integer pracovni = pProjekt->PracovniVrstva;
  // A working layer outside the list falls back to the first one: with 3 layers, index 2 is kept,
  // while 3 or -1 selects 0.
  eVrstva->setCurrentIndex(pracovni >= 0 && pracovni < eVrstva->count() ? pracovni : 0);
  const Boolean gps = pProjekt->Vykres->JeGpsPoziceZadana();
  // Without a GPS position both lists are locked, and PriradSloupce leaves them without a column,
  // so the import is not offered coordinates it could not place.
  eGpsSirka->setEnabled(gps);
  eGpsDelka->setEnabled(gps);
  eGpsVarovani->setVisible(!gps);
}

void TImportInventarizaceForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  eSoubor->setFocus();
}

// Delete in a column list leaves the item without a column.
bool TImportInventarizaceForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  // Only the column lists have this filter installed. Other keys go on to the base class, so
  // choosing with the keyboard still works.
  if (aUdalost->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(aUdalost)->key() == Qt::Key_Delete)
    if (auto* c = qobject_cast<QComboBox*>(aObjekt)) {
      c->setCurrentIndex(-1);
      // The key counts as handled here, so the list itself does not get it any more.
      return true;
    }
  return QDialog::eventFilter(aObjekt, aUdalost);
}

// Step 2 opens the assignment and the import together, as the columns may be changed up to the
// last moment. Step 4 matches none of the conditions, which locks all three groups.
void TImportInventarizaceForm::NastavKrok(Integer aKrok) {
  AktKrok = aKrok;
  pKrok1->setEnabled(aKrok == 1);
  pKrok2->setEnabled(aKrok == 2);
  pKrok3->setEnabled(aKrok == 2);
  AktualizujAkce();
}

// Repeats the step rules for the actions, since an action can be triggered apart from its group. A
// path of blanks counts as empty.
void TImportInventarizaceForm::AktualizujAkce() {
  aProchazet->setEnabled(AktKrok == 1);
  aOtevrit->setEnabled(AktKrok == 1 && !eSoubor->text().trimmed().isEmpty());
  aImportovat->setEnabled(AktKrok == 2);
}

void TImportInventarizaceForm::aProchazetExecute() {
  const QString soubor = QFileDialog::getOpenFileName(
      this, tr("Otevření inventarizace z Excelu"), SlozkaProjektu,
      tr("Sešity MS Excel (*.xlsx *.xls);;Sešity OpenDocument (*.ods);;Všechny soubory (*)"));
  // A cancelled dialog returns an empty string, and the path entered before is kept.
  if (soubor.isEmpty()) return;
  eSoubor->setText(soubor);
  btnOtevrit->setFocus();
}

// Opens the workbook, prepares the progress and the column lists and only then moves to step 2. A
// missing file or an exception on the way leaves the form in step 1, where another file can be
// chosen.
void TImportInventarizaceForm::aOtevritExecute() {
  const tPresypaciHodiny hodiny;
  const QString soubor = eSoubor->text().trimmed();
  if (!QFileInfo(soubor).isFile()) {
    ZobrazZpravu(tr("Soubor \"%1\" nenalezen.").arg(soubor));
    return;
  }
  // The previous workbook is released first, and the new one is kept only after Pripoj succeeds.
  // If that throws, Excel stays empty and does not hold a half-opened workbook.
  Excel.reset();
  auto novy = std::make_unique<tXlsxImport>(soubor);
  novy->Pripoj();
  Excel = std::move(novy);
  // The heading row is not counted: 121 used rows give 120 to import, and an empty sheet gives 0
  // instead of -1.
  const Integer radku = std::max<Integer>(Excel->PocetRadku() - 1, 0);
  ePocetRadku->setText(QString::number(radku));
  // At least 1, because QProgressBar with both minimum and maximum at 0 shows a busy indicator
  // instead of progress.
  ePrubeh->setMaximum(std::max<Integer>(radku, 1));
  ePrubeh->setValue(0);
  QStringList nadpisy;
  Excel->NactiHodnoty(1, Excel->PocetSloupcu(), nadpisy);
  PriradSloupce(nadpisy);
  NastavKrok(2);
}

// Every list gets all headings in sheet order, so the index of an item is also the column number
// the import expects. The same column may be proposed for several items; nothing here excludes
// that.
void TImportInventarizaceForm::PriradSloupce(const QStringList& aNadpisy) {
  const Boolean gps = pProjekt && pProjekt->Vykres->JeGpsPoziceZadana();
  for (const tSloupec& s : SloupceFormulare()) {
    QComboBox* c = this->*s.Seznam;
    c->clear();
    c->addItems(aNadpisy);
    // PriradSloupec answers -1 when no fragment fits, which leaves the list without a selection,
    // just like Delete does.
    c->setCurrentIndex(!s.Gps || gps ? PriradSloupec(aNadpisy, s.Zlomky) : -1);
  }
}

// Relies on the lists holding the headings in column order: index 0 is column A, and -1 for no
// selection is already the value for a missing column.
tSloupceInventarizace TImportInventarizaceForm::Sloupce() const {
  tSloupceInventarizace sloupce;
  for (const tSloupec& s : SloupceFormulare()) sloupce.*s.Polozka = (this->*s.Seznam)->currentIndex();
  return sloupce;
}

// Gathers the choices, runs the import and closes the steps. The form stays in step 2 only when
// the import refuses to start, so that the columns can be corrected and the import repeated.
void TImportInventarizaceForm::aImportovatExecute() {
  if (!Excel || !pProjekt) return;
  tVolbyImportuInventarizace volby;
  // A list without a selection gives -1, which would be no valid enum value; it is raised to 0,
  // the first unit. The layer below is treated the same way.
  volby.JednotkaKmene = static_cast<tJednotkaKmene>(std::max(eObvodCiPrumer->currentIndex(), 0));
  volby.KladnaXVlevo = eKladnaX->currentIndex() == 1;
  volby.Obdelniky = eObdelniky->currentIndex() == 1 ? osStredyStran : osRovnobeznySPrimkou;
  volby.Vrstva = static_cast<SmallInt>(std::max(eVrstva->currentIndex(), 0));
  // Removes what an earlier refused attempt may have written, so the protocol belongs to a single
  // run.
  eProtokol->clear();
  // After the import, also one ended by a failure, only closing remains.
  const auto dokonci = [this] {
    // Locks the import action as well, since a second run would add the same plants again.
    NastavKrok(4);
    Stranky->setCurrentIndex(1);
    aStorno->setText(tr("Zavřít"));
    btnStorno->setFocus();
    // Set after a failure too, because the rows added before it stay in the plan and the caller
    // has to learn that the plan may have changed.
    Nacetl = true;
  };
  Boolean provedeno = false;
  try {
    const tPresypaciHodiny hodiny;
    provedeno = ImportujInventarizaci(
        *pProjekt, pOkno, *Excel, Sloupce(), volby, [this](const QString& aRadek) { eProtokol->appendPlainText(aRadek); },
        // The bar repaints itself at once whenever what it shows changes.
        [this](Integer aHotovo) { ePrubeh->setValue(aHotovo); });
  } catch (...) {
    // The form is switched to its final state before the exception goes on, so it is already
    // showing the protocol when the failure is reported.
    dokonci();
    throw;
  }
  // The answer false means that required columns are missing and the plan is untouched, so the
  // final state is not entered.
  if (!provedeno) {
    ZobrazZpravu(
        tr("Název taxonu a souřadnice a/nebo GPS pozici musíte nastavit, bez nich není možné "
           "import provést."));
    return;
  }
  dokonci();
}

// Serves both as cancel and as close: the result is mrOk once an import has run, even partly, and
// mrCancel otherwise.
void TImportInventarizaceForm::aStornoExecute() { UkonciModalne(*this, Nacetl ? mrOk : mrCancel); }
