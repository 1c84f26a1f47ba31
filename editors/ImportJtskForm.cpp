/*
 * Walks the user through importing surveyed points into a terrain, one page per step, with the
 * step number choosing both the page and what Next does. The content of the chosen file decides
 * the route: a text list goes through columns, check, conversion and options, while GPX data jumps
 * to its own two pages. Each step fills members that later steps read, such as the points, their
 * ranges, the signs and the offsets, so the steps depend on being run in order. Both routes end in
 * ImportujBody, to which they hand a point list, options and a function turning one point into
 * local coordinates. Nastav has to supply the window and terrain first, because the later steps
 * use the project without testing it.
 */
#include "editors/ImportJtskForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/RadkyTextu.h"
#include "core/Slozky.h"
#include "core/Texty.h"
#include "core/Zpravy.h"
#include "editors/frKroky.h"
#include "elements/Vykres.h"
#include "exchange/NabidkaPoziceJtsk.h"
#include "exchange/SouradniceGps.h"
#include "exchange/SouradniceJtsk.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"
#include "widgets/OvladaciPrvky.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Indexed directly by tKrok, so the order must match the enum. The GPX titles restart at 2 because
// that route leaves the file page for index 5 and never shows the pages between.
const char* const NazvyKrokuImportu[] = {
    QT_TRANSLATE_NOOP("TImportJtskForm", "1. Výběr souboru"),
    QT_TRANSLATE_NOOP("TImportJtskForm", "2. Určení významu jednotlivých položek souboru"),
    QT_TRANSLATE_NOOP("TImportJtskForm", "3. Kontrola, zda jsou položky správně přiřazeny"),
    QT_TRANSLATE_NOOP("TImportJtskForm", "4. Převod souřadnic do projektu"),
    QT_TRANSLATE_NOOP("TImportJtskForm", "5. Import bodů"),
    QT_TRANSLATE_NOOP("TImportJtskForm", "2. GPX - přehled bodů"),
    QT_TRANSLATE_NOOP("TImportJtskForm", "3. GPX - Import bodů")};

// Builds a read-only table whose clicks select whole rows. The parent owns it, and the column
// count follows from the number of headings.
QTableWidget* Mrizka(QWidget* aRodic, const char* aJmeno, const QStringList& aSloupce, int aSirka) {
  auto* g = new QTableWidget(aRodic);
  g->setObjectName(QString::fromLatin1(aJmeno));
  g->setColumnCount(static_cast<int>(aSloupce.size()));
  g->setHorizontalHeaderLabels(aSloupce);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  for (int i = 0; i < aSloupce.size(); ++i) g->setColumnWidth(i, aSirka);
  return g;
}

// The table takes ownership of the new item and deletes an item already in that cell. With the
// default colour, which is invalid, the text keeps the table's normal colour.
void Bunka(QTableWidget* g, int r, int s, const QString& aText, Boolean aVpravo, const QColor& aBarva = {}) {
  auto* b = new QTableWidgetItem(aText);
  b->setTextAlignment((aVpravo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  if (aBarva.isValid()) b->setForeground(aBarva);
  g->setItem(r, s, b);
}

// Reads the raw bytes without translating line ends, since the same data may turn out to be text
// or GPX. A file that cannot be opened raises EReadError, which callers let through after
// restoring the cursor.
QByteArray NactiSoubor(const QString& aSoubor) {
  QFile f(aSoubor);
  if (!f.open(QIODevice::ReadOnly))
    throw EReadError(Format(QCoreApplication::translate("TImportJtskForm", "Soubor %s nelze otevřít."), {aSoubor}));
  return f.readAll();
}

// A column box: empty gives 0, a bad text stops with the program's message on the box.
Integer CtiSloupec(QLineEdit* aEdit) { return CeleCisloZPrvku(aEdit); }

// S-JTSK by the ranges, in the positive (flipped) or the negated form.
Boolean VypadaJakoJtsk(Double MinX, Double MaxX, Double MinY, Double MaxY, Boolean& Preklopit) {
  // Both ends of the range must lie within the limits, which are themselves included, so one stray
  // point outside them is enough to reject the whole file.
  const auto mezi = [](Double a, Double b, Double od, Double po) { return a >= od && a <= po && b >= od && b <= po; };
  // The negated form: Y from -750000 to -740000 with X from -1050000 to -1040000 matches here and
  // needs no flip. The Y and X limits do not overlap, so a file with the two columns swapped is
  // not recognised.
  if (mezi(MinY, MaxY, -910000, -100000) && mezi(MinX, MaxX, -1500000, -920000)) {
    Preklopit = false;
    return true;
  }
  // The same limits with the signs turned round: Y 740000 to 750000 with X 1040000 to 1050000 asks
  // for both axes to be flipped. When neither form matches, Preklopit keeps the value the caller
  // gave it.
  if (mezi(MinY, MaxY, 100000, 910000) && mezi(MinX, MaxX, 920000, 1500000)) {
    Preklopit = true;
    return true;
  }
  return false;
}

}  // namespace

TImportJtskForm::TImportJtskForm(QWidget* aParent)
    : TKrokovyForm(aParent, tr("Import bodů terénu (formát TXT, GPX, PBD + PSP nebo DMB + DMH)")) {
  NastavKontextNapovedy(*this, 342);
  // 1. The file.
  auto* s1 = new QWidget(Stranky);
  auto* najit = new QPushButton(tr("Najít soubor"), s1);
  najit->setObjectName(QStringLiteral("aNajitSoubor"));
  najit->setShortcut(Qt::Key_F3);
  najit->setAutoDefault(false);
  auto* l1 = new QVBoxLayout(s1);
  auto* radekSouboru = new QHBoxLayout;
  radekSouboru->addWidget(new QLabel(tr("&Importovat z:"), s1));
  radekSouboru->addWidget(eSoubor, 1);
  radekSouboru->addWidget(najit);
  l1->addLayout(radekSouboru);
  l1->addWidget(Popisek(
      tr("Importovat lze:\n- textový seznam bodů v souřadnicích JTSK (číslo bodu, Y, X, výška, poznámka; obvykle "
         "přípona .TXT),\n- soubor bodů digitálního modelu terénu .PBD se spojnicemi v souboru .PSP,\n- soubor bodů "
         ".DMB se spojnicemi v souboru .DMH,\n- body (waypointy) z GPS přijímače ve formátu GPX."),
      s1));
  l1->addStretch(1);

  // 2. The columns.
  auto* s2 = new QWidget(Stranky);
  // The boxes for the number, Y, X and height are inherited; the note column is the one this form
  // adds, offered as column 5.
  eJtskPoznamka = SloupecEdit("eJtskPoznamka", "5");
  eVstup = new QPlainTextEdit(s2);
  eVstup->setObjectName(QStringLiteral("eVstup"));
  eVstup->setReadOnly(true);
  eVstup->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* f2 = new QFormLayout;
  f2->addRow(tr("Číslo bodu je ve sloupci:"), eJtskCislo);
  f2->addRow(tr("Vodorovná souřadnice (JTSK Y) je ve sloupci:"), eJtskSloupecY);
  f2->addRow(tr("Svislá souřadnice (JTSK X) je ve sloupci:"), eJtskSloupecX);
  f2->addRow(tr("Výška (souřadnice Z) je ve sloupci:"), eJtskVyska);
  f2->addRow(tr("Poznámka je ve sloupci:"), eJtskPoznamka);
  auto* l2 = new QHBoxLayout(s2);
  l2->addLayout(f2);
  l2->addWidget(eVstup, 1);

  // 3. What was read.
  auto* s3 = new QWidget(Stranky);
  Grid = Mrizka(s3, "Grid",
                {tr("Číslo bodu"), QStringLiteral("JTSK-Y"), QStringLiteral("JTSK-X"),  // NOI18N: axes
                 tr("Výška (Z)"), tr("Poznámka")},
                125);
  ePocetChybnych = Popisek(QStringLiteral("0"), s3, "ePocetChybnych");
  ePocetOK = Popisek(QStringLiteral("0"), s3, "ePocetOK");
  auto* f3 = new QFormLayout;
  f3->addRow(tr("Počet řádků, u kterých došlo k chybě a nebyly tudíž načteny:"), ePocetChybnych);
  f3->addRow(tr("Počet úspěšně importovaných řádků:"), ePocetOK);
  auto* l3 = new QVBoxLayout(s3);
  l3->addWidget(Grid, 1);
  l3->addLayout(f3);

  // 4. The conversion.
  auto* s4 = new QWidget(Stranky);
  // Each value starts as a dash, the same text PrepocitejNahled puts back whenever it has no
  // result to show.
  const auto hodnota = [s4](const char* aJmeno) { return Popisek(QStringLiteral("-"), s4, aJmeno); };
  lPuvodniY = hodnota("lPuvodniY");
  lPuvodniX = hodnota("lPuvodniX");
  lPuvodniZ = hodnota("lPuvodniZ");
  lNoveX = hodnota("lNoveX");
  lNoveY = hodnota("lNoveY");
  lNoveZ = hodnota("lNoveZ");
  auto* nahled = new QGroupBox(tr("Importované hodnoty - původní a po importu:"), s4);
  auto* fn = new QGridLayout(nahled);
  fn->addWidget(new QLabel(tr("Původní hodnoty"), nahled), 0, 0, 1, 2);
  fn->addWidget(new QLabel(tr("Nové hodnoty (lokální)"), nahled), 0, 2, 1, 2);
  const QString puvodni[] = {tr("Vodorovně (JTSK Y):"), tr("Svisle (JTSK X):"), tr("Výška (Z):")};
  const QString nove[] = {tr("Vodorovně (X):"), tr("Svisle (Y):"), tr("Výška (Z):")};
  // Pairs the original and new values row by row. The first row sets JTSK Y against local X and
  // the second JTSK X against local Y, because the horizontal axis is called Y in JTSK but X in
  // the project.
  QLabel* const hodnoty[2][3] = {{lPuvodniY, lPuvodniX, lPuvodniZ}, {lNoveX, lNoveY, lNoveZ}};
  for (int i = 0; i < 3; ++i) {
    fn->addWidget(new QLabel(puvodni[i], nahled), i + 1, 0);
    fn->addWidget(hodnoty[0][i], i + 1, 1);
    fn->addWidget(new QLabel(nove[i], nahled), i + 1, 2);
    fn->addWidget(hodnoty[1][i], i + 1, 3);
  }
  Pocatek = new TfrPocatekJtskFrame(s4, tr("Svisle (JTSK X0) ="), tr("Vodorovně (JTSK Y0) ="), tr("Výška (Z0) ="));
  auto* l4 = new QVBoxLayout(s4);
  l4->addWidget(nahled);
  l4->addWidget(Pocatek);

  // 5. The import options.
  auto* s5 = new QWidget(Stranky);
  eVsechnyJenPomocne =
      PojmenovanyBox(QStringLiteral("eVsechnyJenPomocne"),
                     tr("Importovat všechny body jen jako pomocné body (vhodné tehdy, když nechcete, aby nové body "
                        "\"rozbily\" Váš model terénu)"));
  eNuloveJenPomocne =
      PojmenovanyBox(QStringLiteral("eNuloveJenPomocne"),
                     tr("Body s výškou 0 importovat jako pomocné body (hodnota 0 obvykle znamená, že bod má zaměřenou "
                        "polohu, ale nemá výšku)"));
  // Checked by default because a zero height usually marks a point whose position was measured but
  // whose height was not.
  eNuloveJenPomocne->setChecked(true);
  eImportovatUsecky = PojmenovanyBox(QStringLiteral("eImportovatUsecky"), tr("Importovat i spojovací úsečky"));
  eImportovatUsecky->setChecked(true);
  eVyhladitHrany = new QRadioButton(tr("hrany - terénní zlomy budou ve 3D více patrné"), s5);
  eVyhladitHrany->setObjectName(QStringLiteral("eVyhladitHrany"));
  eVyhladitOble = new QRadioButton(tr("oblý terén - terénní zlomy budou ve 3D zaoblené"), s5);
  eVyhladitOble->setObjectName(QStringLiteral("eVyhladitOble"));
  auto* vyhladit = new QGroupBox(tr("Spojovací úsečky:"), s5);
  auto* lv = new QVBoxLayout(vyhladit);
  lv->addWidget(eVyhladitHrany);
  lv->addWidget(eVyhladitOble);
  auto* l5 = new QVBoxLayout(s5);
  for (QWidget* w : std::initializer_list<QWidget*>{eVsechnyJenPomocne, eNuloveJenPomocne, eImportovatUsecky, vyhladit})
    l5->addWidget(w);
  l5->addStretch(1);

  // 6. and 7. The GPX branch.
  auto* s6 = new QWidget(Stranky);
  eGpxBody = Mrizka(
      s6, "eGpxBody",
      {tr("Číslo"), tr("Název"), tr("Zem. šířka"), tr("Zem. délka"), tr("Nadm. výška"), tr("Popis"), tr("Komentář")},
      90);
  eGpxZ0 = PojmenovanyEdit(QStringLiteral("eGpxZ0"));
  eGpxImportovatIBezVysky = PojmenovanyBox(QStringLiteral("eGpxImportovatIBezVysky"),
                                           tr("Importovat i body, u nichž chybí výška (dosadit 0)"));
  auto* l6 = new QVBoxLayout(s6);
  l6->addWidget(eGpxBody, 1);
  auto* f6 = new QFormLayout;
  f6->addRow(QStringLiteral("Z0 ="), eGpxZ0);  // NOI18N: a symbol
  l6->addLayout(f6);
  l6->addWidget(eGpxImportovatIBezVysky);
  auto* s7 = new QWidget(Stranky);
  eGpxJenPomocne =
      PojmenovanyBox(QStringLiteral("eGpxJenPomocne"),
                     tr("Importovat jen jako pomocné body (vhodné tehdy, když nechcete, aby nové body \"rozbily\" Váš "
                        "model terénu)"));
  eGpxNastavitPoziciPozemku = PojmenovanyBox(
      QStringLiteral("eGpxNastavitPoziciPozemku"),
      tr("Nastavit GPS pozici pozemku podle importovaných bodů (je potřeba, jen když není pozice pozemku "
         "zadána)"));
  auto* l7 = new QVBoxLayout(s7);
  l7->addWidget(eGpxJenPomocne);
  l7->addWidget(eGpxNastavitPoziciPozemku);
  l7->addStretch(1);

  // The pages must be added in the order of tKrok, as ZobrazKrok passes the enum value as the page
  // index.
  PridejStranky({s1, s2, s3, s4, s5, s6, s7});
  fPocatek = Pocatek;
  resize(760, 520);

  connect(najit, &QPushButton::clicked, this, SHlasenimChyb([this] { aNajitSouborExecute(); }));
  // Changes made by DalsiZKontroly itself are ignored through Programove. Otherwise the preview
  // would be recalculated from a half-filled origin after each single change.
  connect(Pocatek, &TfrPocatekJtskFrame::Zmena, this, [this] {
    if (!Programove) NahledBezChyb();
  });
  connect(Pocatek->bPocatekPodleImportu, &QPushButton::clicked, this, [this] {
    aPocatekPodleImportuExecute();
    NahledBezChyb();
  });
}

TImportJtskForm::~TImportJtskForm() = default;

// Call this before the dialog is run. A null terrain, or one whose project is not a tProjekt,
// leaves Projekt null, and the steps after the file choice dereference it.
void TImportJtskForm::Nastav(tOkno* aOkno, tTeren* aTeren) {
  Okno = aOkno;
  Teren = aTeren;
  Projekt = dynamic_cast<tProjekt*>(aTeren ? aTeren->DejProjekt() : nullptr);
  Pocatek->NastavVykres(Projekt ? Projekt->Vykres.get() : nullptr);
  const Boolean maPozici = Projekt && Projekt->Vykres->JeGpsPoziceZadana();
  // The program decides this, not the user: the box is checked exactly when the drawing has no GPS
  // position yet, and it stays disabled. ImportujGpx still reads it to know whether to set the
  // position.
  eGpxNastavitPoziciPozemku->setChecked(!maPozici);
  eGpxNastavitPoziciPozemku->setEnabled(false);
}

void TImportJtskForm::ZobrazKrok(tKrok aKrok) {
  // The last argument is true for the two steps whose Next performs an import and ends the dialog.
  ZobrazStranku(aKrok, tr(NazvyKrokuImportu[aKrok]), aKrok == kImport || aKrok == kGpxImport);
  Stranky->currentWidget()->setFocus();
}

// The two GPX steps need their own targets because they follow kImport in the enum: subtracting
// one from kGpxPrehled would open the options of the text import instead of the file page.
// Elsewhere one step back is one lower, for example kPrevod (3) to kKontrola (2).
void TImportJtskForm::aZpetExecute() {
  switch (Krok()) {
    case kSoubor: return;
    case kGpxPrehled: ZobrazKrok(kSoubor); return;
    case kGpxImport: ZobrazKrok(kGpxPrehled); return;
    default: ZobrazKrok(static_cast<tKrok>(Krok() - 1)); return;
  }
}

void TImportJtskForm::aDalsiExecute() {
  switch (Krok()) {
    case kSoubor: DalsiZeSouboru(); break;
    case kSloupce: DalsiZeSloupcu(); break;
    case kKontrola: DalsiZKontroly(); break;
    case kPrevod:
      // Called directly and not through NahledBezChyb, so an origin that cannot be read raises its
      // error here and the form stays on this step.
      PrepocitejNahled();
      ZobrazKrok(kImport);
      break;
    case kImport: Importuj(); break;
    case kGpxPrehled: DalsiZGpxPrehledu(); break;
    case kGpxImport: ImportujGpx(); break;
  }
}

void TImportJtskForm::aNajitSouborExecute() {
  QFileDialog dialog(this, tr("Otevření souboru s JTSK"), SlozkaProjektu);
  dialog.setObjectName(QStringLiteral("OpenJtsk"));
  dialog.setNameFilters({tr("Všechny podporované formáty (*.txt *.gpx *.pbd *.dmb)"), tr("Textové soubory (*.txt)"),
                         tr("GPS Exchange Format (*.gpx)"), tr("Body DMT (*.pbd)"), tr("Body DMT (*.dmb)"),
                         tr("Všechny soubory (*)")});
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  eSoubor->setText(dialog.selectedFiles().constFirst());
  NastavFokusBezChyby(Kroky->bDalsi);
}

void TImportJtskForm::DalsiZeSouboru() {
  // Kept in a member because the column step reads the file again and also derives the name of the
  // line file from it.
  Soubor = eSoubor->text().trimmed();
  if (Soubor.isEmpty() || !QFileInfo(Soubor).isFile()) {
    ZobrazZpravu(tr("Nebyl zadán název souboru, který se má importovat."));
    return;
  }
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  QByteArray data;
  try {
    data = NactiSoubor(Soubor);
    // The data itself is tested and not the extension, so GPX content in a file with another
    // ending still takes the GPX route.
    if (JeGpx(data)) {
      NactiGpxSoubor(data);
      // This branch returns from inside the try block, so it has to put the cursor back itself.
      NastavKurzorObrazovky(kurzor);
      ZobrazKrok(kGpxPrehled);
      return;
    }
    eVstup->setPlainText(RadkyTextu(data, Soubor).join(u'\n'));
  } catch (...) {
    NastavKurzorObrazovky(kurzor);
    throw;
  }
  NastavKurzorObrazovky(kurzor);
  ZobrazKrok(kSloupce);
}

// Reads the points with the chosen columns, adds the connecting lines from a companion file and
// shows the result for checking. The columns are verified before the old lists are cleared, so a
// rejected choice leaves the previous reading as it was.
void TImportJtskForm::DalsiZeSloupcu() {
  tSloupceBodu sloupce;
  sloupce.Cislo = CtiSloupec(eJtskCislo);
  sloupce.SloupecY = CtiSloupec(eJtskSloupecY);
  sloupce.SloupecX = CtiSloupec(eJtskSloupecX);
  sloupce.Vyska = CtiSloupec(eJtskVyska);
  sloupce.Poznamka = CtiSloupec(eJtskPoznamka);
  if (const QString chyba = OverSloupceImportu(sloupce); !chyba.isEmpty()) {
    ZobrazZpravu(chyba);
    return;
  }
  // The user can come back to this step and press Next again, so each reading starts from empty
  // lists.
  Body.clear();
  Spojnice.clear();
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  Integer chybnych = 0;
  try {
    NactiBodyZTextu(NactiSoubor(Soubor), sloupce, Body, chybnych);
    // An empty name means there are no lines to read, and the points are then imported alone. A
    // name ending in psp, in either case, is read as PSP and any other as DMH.
    const QString spojnice = SouborSpojnic(Soubor);
    if (spojnice.endsWith(QStringLiteral("psp"), Qt::CaseInsensitive))
      NactiSpojnicePsp(NactiSoubor(spojnice), Spojnice);
    else if (!spojnice.isEmpty())
      NactiSpojniceDmh(NactiSoubor(spojnice), Spojnice);
  } catch (...) {
    NastavKurzorObrazovky(kurzor);
    throw;
  }
  NastavKurzorObrazovky(kurzor);
  ePocetChybnych->setText(QString::number(chybnych));
  ePocetOK->setText(QString::number(Body.size()));
  // At least one row is kept, so an empty result still shows a blank line. Clearing the contents
  // drops the cells of the previous reading but leaves the headings.
  Grid->setRowCount(std::max<int>(1, static_cast<int>(Body.size())));
  Grid->clearContents();
  for (int r = 0; r < static_cast<int>(Body.size()); ++r) {
    const tJtskBodObj& b = Body[static_cast<size_t>(r)];
    Bunka(Grid, r, 0, FloatToStr(b.n), true);
    Bunka(Grid, r, 1, Format(QStringLiteral("%.3n"), {b.y}), true);
    Bunka(Grid, r, 2, Format(QStringLiteral("%.3n"), {b.x}), true);
    // A zero height is shown in grey, since the options page may turn such points into auxiliary
    // ones.
    Bunka(Grid, r, 3, Format(QStringLiteral("%.3n"), {b.z}), true, b.z == 0 ? QColor(Qt::gray) : QColor());
    Bunka(Grid, r, 4, b.Poznamka, false);
  }
  ZobrazKrok(kKontrola);
}

// Proposes the middle of the imported area as the origin, with Y before X. It relies on the ranges
// DalsiZKontroly has worked out.
void TImportJtskForm::aPocatekPodleImportuExecute() {
  Pocatek->ZobrazPocatek((MinY + MaxY) / 2, (MinX + MaxX) / 2);
}

// Works out the ranges of the points, guesses from them whether they are S-JTSK, and presets the
// origin, the flips and the zero height before showing the conversion page. An empty list stops
// here, because the ranges start from the first point.
void TImportJtskForm::DalsiZKontroly() {
  if (Body.empty()) {
    ZobrazZpravu(tr("Nejsou importovány žádné položky."));
    return;
  }
  MinX = MaxX = Body.front().x;
  MinY = MaxY = Body.front().y;
  MaxZ = Body.front().z;
  // Zero stands for "no height found yet", so MinZ becomes the lowest height other than zero.
  // Heights 0, 312.5 and 298.4 give 298.4, whereas a plain minimum would give 0 and spoil the
  // suggested Z0. If every height is zero, MinZ stays 0.
  MinZ = 0;
  for (const tJtskBodObj& b : Body) {
    MinX = std::min(MinX, b.x);
    MaxX = std::max(MaxX, b.x);
    MinY = std::min(MinY, b.y);
    MaxY = std::max(MaxY, b.y);
    MaxZ = std::max(MaxZ, b.z);
    if (b.z != 0 && (MinZ == 0 || b.z < MinZ)) MinZ = b.z;
  }
  // Silences the handler of Zmena while the origin frame is being filled; the preview is
  // calculated once at the end.
  Programove = true;
  tVykres& v = *Projekt->Vykres;
  Boolean preklopit = false;
  const Boolean jtsk = VypadaJakoJtsk(MinX, MaxX, MinY, MaxY, preklopit);
  // Manual offset: the flips are set as given and the centre of the points becomes the origin.
  const auto rucne = [&](Boolean aPreklopit) {
    Pocatek->ePosunRucne->setChecked(true);
    Pocatek->ePreklopitVodorovne->setChecked(aPreklopit);
    Pocatek->ePreklopitSvisle->setChecked(aPreklopit);
    aPocatekPodleImportuExecute();
  };
  // Automatic conversion: the origin shown is the JTSK position of the drawing, given the signs
  // the file uses. The flips have to be set first because the signs are read back from the frame.
  // If no position can be obtained, the origin fields are left alone.
  const auto automaticky = [&] {
    Pocatek->ePosunAutomaticky->setChecked(true);
    Pocatek->ePreklopitVodorovne->setChecked(preklopit);
    Pocatek->ePreklopitSvisle->setChecked(preklopit);
    Double Y = 0, X = 0;
    if (Pocatek->JtskPozice(Y, X)) Pocatek->ZobrazPocatek(-Pocatek->SigVodorovne() * Y, -Pocatek->SigSvisle() * X);
  };
  if (v.JeGpsPoziceZadana()) {
    if (jtsk) {
      ZobrazZpravu(
          tr("Podle souřadnic bodů ve vstupním souboru se zdá, že podklad je v souřadném "
             "systému JTSK. Protože GPS pozice pozemku je již vyplněná, bude nyní nastavena "
             "jako počátek pro import bodů."));
      automaticky();
    } else {
      ZobrazZpravu(
          tr("Souřadnice bodů ve vstupním souboru nevypadají jako JTSK. Jako posun bude "
             "nabídnut střed importovaných bodů, body ale nejspíš nebudou odpovídat "
             "skutečnosti."));
      rucne(false);
    }
  } else if (jtsk) {
    // The offered position is always in the negated form. A positive file with Y 740000 to 750000
    // and X 1040000 to 1050000 gives -745000 and -1045000, while a negated file passes its centre
    // unchanged. If the user declines, the points are still flipped as recognised but shifted
    // manually.
    const Double s = preklopit ? -1 : 1;
    if (NabidniNastaveniPoziceJtsk(v,
                                   tr("Podle souřadnic bodů ve vstupním souboru se zdá, že podklad je v "
                                      "souřadném systému JTSK. GPS pozice pozemku ještě není zadaná. "
                                      "Doporučujeme nastavit GPS pozici pozemku podle importovaných bodů."),
                                   s * (MinY + MaxY) / 2, s * (MinX + MaxX) / 2))
      automaticky();
    else
      rucne(preklopit);
  } else {
    rucne(false);
  }
  const auto rozsah = [](Double a, Double b) { return Format(QStringLiteral("%.3f .. %.3f"), {a, b}); };
  lPuvodniY->setText(rozsah(MinY, MaxY));
  lPuvodniX->setText(rozsah(MinX, MaxX));
  lPuvodniZ->setText(rozsah(MinZ, MaxZ));
  // An altitude of zero already set in the project wins. Otherwise the lowest height without its
  // fraction is suggested: 298.4 gives 298, so the lowest point ends up 0.4 above zero.
  Pocatek->ePocatekVyska->setText(FloatToStr(v.NadmorskaVyskaNuly > 0 ? v.NadmorskaVyskaNuly : std::trunc(MinZ)));
  Programove = false;
  NahledBezChyb();
  ZobrazKrok(kPrevod);
}

// Copies the origin frame into members, which Preved then uses for each point. It must run before
// any conversion, otherwise Preved works with the settings of an earlier reading.
void TImportJtskForm::CtiNastaveniPrevodu() {
  PrevadetZJtsk = Pocatek->Automaticky();
  SigVodorovne = Pocatek->SigVodorovne();
  SigSvisle = Pocatek->SigSvisle();
  PosunSvisle = DesetinneCisloZEdituSUpravou(Pocatek->ePocatekSvisle, true);
  PosunVodorovne = DesetinneCisloZEdituSUpravou(Pocatek->ePocatekVodorovne, true);
  PosunVyska = DesetinneCisloZEdituSUpravou(Pocatek->ePocatekVyska, true);
}

// Turns the file's Y and X into local x and y; the height is left to PosunVyska. A false result
// means the point could not be converted, and x and y must not be used.
Boolean TImportJtskForm::Preved(const tJtskBodObj& aBod, Double& x, Double& y) const {
  if (!PrevadetZJtsk) {
    // With the offset 745000 and the sign -1, a point at Y 745100 gets x = -100. The file's Y
    // gives the local x and its X the local y.
    x = (aBod.y - PosunVodorovne) * SigVodorovne;
    y = (aBod.x - PosunSvisle) * SigSvisle;
    return true;
  }
  Double sirka = 0, delka = 0;
  const tVykres& v = *Projekt->Vykres;
  // The signs bring both forms of the file to positive JTSK values: -745100 with the sign 1 and
  // 745100 with the sign -1 both give 745100. The result goes through WGS84 and is then measured
  // from the drawing's GPS position, so that position must be set beforehand.
  return PrevedJtskNaWgs84(tBod{-SigVodorovne * aBod.y, -SigSvisle * aBod.x}, sirka, delka) &&
         PrevedGpsNaLokalniSouradnice(v.GpsPoziceSirka, v.GpsPoziceDelka, sirka, delka, x, y);
}

void TImportJtskForm::PrepocitejNahled() {
  // The dashes are written before the settings are read, so an unreadable number leaves no
  // outdated result on the page.
  for (QLabel* l : {lNoveX, lNoveY, lNoveZ}) l->setText(QStringLiteral("-"));
  CtiNastaveniPrevodu();
  Double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
  // All four corners are converted, because the way through WGS84 need not keep the sides parallel
  // to the local axes, and two opposite corners could then miss the true extremes. The heights
  // here play no part in Preved.
  for (const tJtskBodObj& b : {tJtskBodObj{0, MinX, MinY, MinZ, {}}, tJtskBodObj{0, MaxX, MinY, MinZ, {}},
                               tJtskBodObj{0, MinX, MaxY, MaxZ, {}}, tJtskBodObj{0, MaxX, MaxY, MaxZ, {}}}) {
    Double x = 0, y = 0;
    if (!Preved(b, x, y)) continue;
    x1 = std::min(x1, x);
    x2 = std::max(x2, x);
    y1 = std::min(y1, y);
    y2 = std::max(y2, y);
  }
  // The limits start out crossed, so they are still crossed when no corner could be converted, and
  // the dashes remain.
  if (x1 > x2) return;
  const auto rozsah = [](Double a, Double b) { return Format(QStringLiteral("%.3f .. %.3f"), {a, b}); };
  lNoveX->setText(rozsah(x1, x2));
  lNoveY->setText(rozsah(y1, y2));
  lNoveZ->setText(rozsah(MinZ - PosunVyska, MaxZ - PosunVyska));
}

void TImportJtskForm::NahledBezChyb() {
  try {
    PrepocitejNahled();
  } catch (const Exception&) {
    // The preview waits for a value it can read.
  }
}

void TImportJtskForm::Importuj() {
  // Read again because the user may have gone back and altered the origin since the preview.
  CtiNastaveniPrevodu();
  tVolbyImportuBodu volby;
  volby.VsechnyJenPomocne = eVsechnyJenPomocne->isChecked();
  volby.NuloveJenPomocne = eNuloveJenPomocne->isChecked();
  volby.ImportovatUsecky = eImportovatUsecky->isChecked();
  volby.Vyhladit = eVyhladitOble->isChecked();
  volby.PosunVyska = PosunVyska;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  try {
    ImportujBody(*Projekt, Okno, *Teren, Body, Spojnice, volby,
                 [this](const tJtskBodObj& b, Double& x, Double& y) { return Preved(b, x, y); });
  } catch (...) {
    NastavKurzorObrazovky(kurzor);
    throw;
  }
  // Set only after a successful import. The heights were reduced by this offset, so it becomes the
  // altitude of local zero; zero or a negative offset leaves the project's value alone.
  if (PosunVyska > 0) Projekt->Vykres->NadmorskaVyskaNuly = PosunVyska;
  NastavKurzorObrazovky(kurzor);
  UkonciModalne(*this, mrOk);
}

// Reads the waypoints, fills the overview, suggests Z0 and works out the average position, which
// ImportujGpx later uses to pick a reference point.
void TImportJtskForm::NactiGpxSoubor(const QByteArray& aData) {
  GpxPrumerSirka = GpxPrumerDelka = 0;
  GpxBody = NactiGpx(aData);
  // A starting value above any expected height. If it is still there after the loop, no point had
  // a height and nothing can be suggested.
  Double nejnizsi = 1000000;
  for (const tGpxBod& b : GpxBody) {
    if (b.VyskaZadana) nejnizsi = std::min(nejnizsi, b.Vyska);
    GpxPrumerSirka += b.Sirka;
    GpxPrumerDelka += b.Delka;
  }
  eGpxBody->setRowCount(std::max<int>(1, static_cast<int>(GpxBody.size())));
  eGpxBody->clearContents();
  for (int r = 0; r < static_cast<int>(GpxBody.size()); ++r) {
    const tGpxBod& b = GpxBody[static_cast<size_t>(r)];
    Bunka(eGpxBody, r, 0, QString::number(r + 1), true);
    Bunka(eGpxBody, r, 1, b.Jmeno, false);
    Bunka(eGpxBody, r, 2, Format(QStringLiteral("%.6n"), {b.Sirka}), true);
    Bunka(eGpxBody, r, 3, Format(QStringLiteral("%.6n"), {b.Delka}), true);
    Bunka(eGpxBody, r, 4, b.VyskaZadana ? Format(QStringLiteral("%.3n"), {b.Vyska}) : QString(), true);
    Bunka(eGpxBody, r, 5, b.Popis, false);
    Bunka(eGpxBody, r, 6, b.Komentar, false);
  }
  const Double nula = Projekt->Vykres->NadmorskaVyskaNuly;
  // The project's own zero altitude comes first, then the lowest height rounded down, for example
  // 298.4 to 298, and otherwise the box stays empty.
  eGpxZ0->setText(nula != 0 ? FloatToStr(nula)
                  : nejnizsi < 1000000 ? FloatToStr(std::floor(nejnizsi))
                                       : QString());
  // With no points the sums stay 0 and the division by zero is avoided.
  if (!GpxBody.empty()) {
    GpxPrumerSirka /= static_cast<Double>(GpxBody.size());
    GpxPrumerDelka /= static_cast<Double>(GpxBody.size());
  }
}

void TImportJtskForm::DalsiZGpxPrehledu() {
  PosunVyska = DesetinneCisloZEdituSUpravou(eGpxZ0, true);
  const Boolean sVyskou = std::any_of(GpxBody.begin(), GpxBody.end(), [](const tGpxBod& b) { return b.VyskaZadana; });
  // Without this box points lacking a height are skipped, so if none has one there would be
  // nothing to import.
  if (!eGpxImportovatIBezVysky->isChecked() && !sVyskou) {
    ZobrazZpravu(tr("V souboru nebyl nalezen žádný bod s vyplněnou nadmořskou výškou."));
    return;
  }
  ZobrazKrok(kGpxImport);
}

// Converts the waypoints to the common point type, sets the drawing's GPS position if it has none,
// and imports. Points without a height are left out or given Z0, depending on the box in the
// overview.
void TImportJtskForm::ImportujGpx() {
  const Boolean bezVysky = eGpxImportovatIBezVysky->isChecked();
  std::vector<tJtskBodObj> body;
  const tGpxBod* nejblizsi = nullptr;
  Double vzdalenost = 0;
  for (const tGpxBod& g : GpxBody) {
    if (!g.VyskaZadana && !bezVysky) continue;
    // Latitude and longitude travel in x and y; a point without a height lands at 0.
    body.push_back({0, g.Sirka, g.Delka, g.VyskaZadana ? g.Vyska : PosunVyska,
                    SpojNeprazdne({g.Jmeno, g.Popis, g.Komentar}, QStringLiteral(", "))});
    // The squared distance in degrees serves only to rank the points, so neither a root nor a
    // scale is needed. With equal longitudes and latitudes 50.00, 50.02 and 50.07 the average is
    // 50.03 and the second point wins. The average covers all waypoints, but only imported ones
    // can be chosen.
    const Double d = (g.Sirka - GpxPrumerSirka) * (g.Sirka - GpxPrumerSirka) +
                     (g.Delka - GpxPrumerDelka) * (g.Delka - GpxPrumerDelka);
    if (!nejblizsi || d < vzdalenost) {
      nejblizsi = &g;
      vzdalenost = d;
    }
  }
  tVykres& v = *Projekt->Vykres;
  if (eGpxNastavitPoziciPozemku->isChecked() && nejblizsi) {
    // The position has to be written before ImportujBody, because the conversion function below
    // reads it from the drawing for each point.
    v.GpsPoziceSirka = nejblizsi->Sirka;
    v.GpsPoziceDelka = nejblizsi->Delka;
    // The heights are taken from Z0, so Z0 is the altitude of zero that makes them right.
    v.NadmorskaVyskaNuly = PosunVyska > 0 ? PosunVyska : nejblizsi->VyskaZadana ? nejblizsi->Vyska : 0;
  }
  tVolbyImportuBodu volby;
  volby.VsechnyJenPomocne = eGpxJenPomocne->isChecked();
  volby.NuloveJenPomocne = false;
  volby.ImportovatUsecky = false;
  volby.PosunVyska = PosunVyska;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  try {
    // GPX data brings no connecting lines, hence the empty list. Here x holds the latitude and y
    // the longitude, the order in which they were stored above.
    ImportujBody(*Projekt, Okno, *Teren, body, {}, volby, [&v](const tJtskBodObj& b, Double& x, Double& y) {
      return PrevedGpsNaLokalniSouradnice(v.GpsPoziceSirka, v.GpsPoziceDelka, b.x, b.y, x, y);
    });
  } catch (...) {
    NastavKurzorObrazovky(kurzor);
    throw;
  }
  NastavKurzorObrazovky(kurzor);
  UkonciModalne(*this, mrOk);
}
