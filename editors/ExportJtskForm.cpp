/*
 * Leads the user through four pages and finally writes the terrain's points to a text file. Nastav
 * supplies the terrain and its project and must run first. aDalsiExecute takes the fields of the
 * current page into Soubor or Volby, checks them where needed and shows the next page;
 * aZpetExecute only goes back. On the last page the same command calls Exportuj, which adds the
 * separators and options, has ExportujBody build the text and writes it. Until then the disk is
 * not touched.
 */
#include "editors/ExportJtskForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "editors/frKroky.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "terrain3d/Teren.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Indexed by the step, so the order must be that of the tKrok values. The macro only marks the
// texts for translation; ZobrazKrok translates them when a page is shown.
const char* const NazvyKroku[] = {
    QT_TRANSLATE_NOOP("TExportJtskForm", "1. Výběr souboru"),
    QT_TRANSLATE_NOOP("TExportJtskForm", "2. Určení významu jednotlivých položek souboru"),
    QT_TRANSLATE_NOOP("TExportJtskForm", "3. Převod souřadnic z projektu"),
    QT_TRANSLATE_NOOP("TExportJtskForm", "4. Export bodů")};

}  // namespace

TExportJtskForm::TExportJtskForm(QWidget* aParent)
    : TKrokovyForm(aParent, tr("Export bodů terénu (systém JTSK, formát .TXT)")) {
  NastavKontextNapovedy(*this, 408);
  auto* s1 = new QWidget(Stranky);
  auto* vybrat = new QPushButton(QStringLiteral("..."), s1);
  vybrat->setObjectName(QStringLiteral("aVybratSoubor"));
  vybrat->setToolTip(tr("Vybrat soubor, do kterého se budou data exportovat"));
  vybrat->setAutoDefault(false);
  auto* l1 = new QVBoxLayout(s1);
  l1->addWidget(Popisek(tr("Zadejte soubor, do kterého chcete data uložit. Doporučujeme použít příponu .TXT."), s1));
  auto* radek = new QHBoxLayout;
  radek->addWidget(new QLabel(tr("&Exportovat do:"), s1));
  radek->addWidget(eSoubor, 1);
  radek->addWidget(vybrat);
  l1->addLayout(radek);
  l1->addStretch(1);

  auto* s2 = new QWidget(Stranky);
  eOddelovacPoli = new QComboBox(s2);
  eOddelovacPoli->setObjectName(QStringLiteral("eOddelovacPoli"));
  eOddelovacPoli->addItems({tr("čárka (,)"), tr("středník (;)"), tr("mezera ( )"), tr("tabelátor")});
  // Index 3 is the tabulator. The order of the items must match the array in Exportuj, which turns
  // the index into the character.
  eOddelovacPoli->setCurrentIndex(3);
  eOddelovacDesetin = new QComboBox(s2);
  eOddelovacDesetin->setObjectName(QStringLiteral("eOddelovacDesetin"));
  // Editable, so a separator other than the two offered can be typed; Exportuj takes the text as
  // it stands.
  eOddelovacDesetin->setEditable(true);
  eOddelovacDesetin->addItems({QStringLiteral(","), QStringLiteral(".")});
  eOddelovacDesetin->setCurrentText(FormatSettings().DecimalSeparator);
  ePridatPoznamku = PojmenovanyBox(QStringLiteral("ePridatPoznamku"), tr("Na konec přidat poznámku"));
  ePridatPoznamku->setChecked(true);
  ePouzitCislaBodu =
      PojmenovanyBox(QStringLiteral("ePouzitCislaBodu"), tr("Pokud jsou ručně zadaná čísla bodů, exportovat je"));
  ePouzitCislaBodu->setChecked(true);
  auto* f2 = new QFormLayout(s2);
  f2->addRow(tr("Číslo bodu je ve sloupci:"), eJtskCislo);
  f2->addRow(tr("Souřadnice JTSK Y (vodorovná) je ve sloupci:"), eJtskSloupecY);
  f2->addRow(tr("Souřadnice JTSK X (svislá) je ve sloupci:"), eJtskSloupecX);
  f2->addRow(tr("Souřadnice Z (výška) je ve sloupci:"), eJtskVyska);
  f2->addRow(tr("Oddělovač položek:"), eOddelovacPoli);
  f2->addRow(tr("Oddělovač desetinných míst:"), eOddelovacDesetin);
  f2->addRow(ePridatPoznamku);
  f2->addRow(ePouzitCislaBodu);

  auto* s3 = new QWidget(Stranky);
  Pocatek = new TfrPocatekJtskFrame(s3, tr("X0 (JTSK svisle) ="), tr("Y0 (JTSK vodorovně) ="), tr("Z0 (výška) ="));
  Pocatek->bPocatekPodleImportu->hide();
  (new QVBoxLayout(s3))->addWidget(Pocatek);

  auto* s4 = new QWidget(Stranky);
  auto* l4 = new QVBoxLayout(s4);
  l4->addWidget(Popisek(tr("Data jsou nyní připravena k exportu. Klepněte na tlačítko Dokončit, soubor bude "
                           "vytvořen."),
                        s4));
  l4->addStretch(1);

  // The pages go in by step order, because ZobrazKrok selects them by the step's number.
  PridejStranky({s1, s2, s3, s4});
  fPocatek = Pocatek;

  connect(vybrat, &QPushButton::clicked, this, SHlasenimChyb([this] { aVybratSouborExecute(); }));
  // The site's position fills the origin whatever the flips say; Z0 is the altitude of zero.
  disconnect(Pocatek->bPocatekPodleProjektu, nullptr, Pocatek, nullptr);
  connect(Pocatek->bPocatekPodleProjektu, &QPushButton::clicked, this, [this] { PocatekZPoziceProjektu(); });
  // This button keeps the connections it already has; the handler here only adds a zero height.
  connect(Pocatek->bPocatekNula, &QPushButton::clicked, this,
          [this] { Pocatek->ePocatekVyska->setText(QStringLiteral("0")); });
}

// The window is not used. Without a terrain, or if its project is not a tProjekt, Projekt is null
// and the manual shift is selected. Exportuj dereferences Teren, so a terrain is required before
// the last step.
void TExportJtskForm::Nastav(tOkno*, tTeren* aTeren) {
  Teren = aTeren;
  Projekt = dynamic_cast<tProjekt*>(aTeren ? aTeren->DejProjekt() : nullptr);
  Pocatek->NastavVykres(Projekt ? Projekt->Vykres.get() : nullptr);
  const Boolean gps = Projekt && Projekt->Vykres->JeGpsPoziceZadana();
  (gps ? Pocatek->ePosunAutomaticky : Pocatek->ePosunRucne)->setChecked(true);
  PocatekZPoziceProjektu();
}

void TExportJtskForm::PocatekZPoziceProjektu() {
  Double Y = 0, X = 0;
  // Both coordinates are passed with the opposite sign: a Y of -742000 goes in as 742000. If the
  // site has no position, the origin fields stay as they are and only the height is filled.
  if (Pocatek->JtskPozice(Y, X)) Pocatek->ZobrazPocatek(-Y, -X);
  if (Projekt) Pocatek->ePocatekVyska->setText(Format(QStringLiteral("%.3f"), {Projekt->Vykres->NadmorskaVyskaNuly}));
}

// The last argument is true for the final step only, where the command finishes the work instead
// of going on.
void TExportJtskForm::ZobrazKrok(tKrok aKrok) { ZobrazStranku(aKrok, tr(NazvyKroku[aKrok]), aKrok == kExport); }

void TExportJtskForm::aZpetExecute() {
  // On the first page there is nowhere to go back to, and the step number must not fall below it.
  if (Krok() != kSoubor) ZobrazKrok(static_cast<tKrok>(Krok() - 1));
}

void TExportJtskForm::aVybratSouborExecute() {
  QFileDialog dialog(this, QString(), SlozkaProjektu);
  dialog.setObjectName(QStringLiteral("SaveJtsk"));
  dialog.setNameFilters({tr("Textové soubory (*.txt)"), tr("Všechny soubory (*)")});
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The question about overwriting is left to aDalsiExecute, which also covers names typed by
  // hand; otherwise the user would be asked twice.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  QString soubor = dialog.selectedFiles().constFirst();
  // "body.csv" becomes "body.csv.txt", while "body.TXT" stays. A name typed straight into the
  // field gets no extension.
  if (QFileInfo(soubor).suffix().toUpper() != QStringLiteral("TXT")) soubor += QStringLiteral(".txt");
  eSoubor->setText(soubor);
}

void TExportJtskForm::aDalsiExecute() {
  switch (Krok()) {
    case kSoubor:
      Soubor = eSoubor->text().trimmed();
      // Only the answer 1 (yes) goes on; any other keeps the first page open so that another name
      // can be given.
      if (QFileInfo::exists(Soubor) &&
          OtazkaAnoNe(Format(tr("Soubor %s již existuje. Chcete jej přepsat novými daty?"), {Soubor})) != 1)
        return;
      ZobrazKrok(kSloupce);
      return;
    case kSloupce: {
      // Negative column numbers become 0, so -2 is stored as 0 and 3 stays 3.
      const auto sloupec = [](QLineEdit* e) { return std::max(0, CeleCisloZPrvku(e)); };
      Volby.Cislo = sloupec(eJtskCislo);
      Volby.SloupecY = sloupec(eJtskSloupecY);
      Volby.SloupecX = sloupec(eJtskSloupecX);
      Volby.Vyska = sloupec(eJtskVyska);
      // The check returns the text of the error, empty if the columns are in order; on an error
      // the page stays open for correction.
      if (const QString chyba = OverSloupceExportu(Volby); !chyba.isEmpty()) {
        ZobrazZpravu(chyba);
        return;
      }
      ZobrazKrok(kPrevod);
      return;
    }
    case kPrevod:
      // Read each time this page is left forwards, so an origin changed after going back from the
      // last page takes effect.
      Volby.PocatekVodorovne = DesetinneCisloZEdituSUpravou(Pocatek->ePocatekVodorovne, true);
      Volby.PocatekSvisle = DesetinneCisloZEdituSUpravou(Pocatek->ePocatekSvisle, true);
      Volby.PocatekVyska = DesetinneCisloZEdituSUpravou(Pocatek->ePocatekVyska, true);
      Volby.SigVodorovne = Pocatek->SigVodorovne();
      Volby.SigSvisle = Pocatek->SigSvisle();
      ZobrazKrok(kExport);
      return;
    case kExport: Exportuj(); return;
  }
}

void TExportJtskForm::Exportuj() {
  static const QChar oddelovace[] = {u',', u';', u' ', u'\t'};
  // With nothing selected the index is -1, which the clamp turns into 0, the comma, rather than
  // reading outside the array.
  Volby.Oddelovac = oddelovace[std::clamp(eOddelovacPoli->currentIndex(), 0, 3)];
  Volby.OddelovacDesetin = eOddelovacDesetin->currentText();
  Volby.PridatPoznamku = ePridatPoznamku->isChecked();
  Volby.PouzitCislaBodu = ePouzitCislaBodu->isChecked();
  // Stays unset for a manual shift; the origin and signs in Volby are passed along in either case.
  tPrevodNaJtsk automaticky;
  if (Pocatek->ePosunAutomaticky->isChecked() && Projekt) {
    const tVykres& v = *Projekt->Vykres;
    // Holds a reference to the drawing, not a copy, so the project must live until the export is
    // over. A point that cannot be converted returns false and leaves Y and X alone.
    automaticky = [&v](Double x, Double y, Double& Y, Double& X) {
      tBod b{};
      if (!PrevedLokalniSouradniceNaJtsk(v.GpsPoziceSirka, v.GpsPoziceDelka, x, y, b)) return false;
      // The horizontal xx is the JTSK Y and the vertical yy the JTSK X; the letters are crossed on
      // purpose.
      Y = b.xx;
      X = b.yy;
      return true;
    };
  }
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  try {
    // The whole text is built before the file is opened, since opening truncates it: if the
    // conversion throws, an existing file keeps its content.
    const QByteArray data = ExportujBody(*Teren, Volby, automaticky);
    QFile f(Soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
      throw EWriteError(Format(tr("Soubor %s nelze zapsat."), {Soubor}));
  } catch (...) {
    // What could not be written is told; the dialog has done its part.
    NastavKurzorObrazovky(kurzor);
    // The hourglass is gone before the error is reported. The dialog then closes with mrOk just as
    // after a success.
    ZpracujNezachycenouVyjimku(std::current_exception());
    UkonciModalne(*this, mrOk);
    return;
  }
  NastavKurzorObrazovky(kurzor);
  UkonciModalne(*this, mrOk);
}
