/*
 * Lets the user edit a plant's tree definition beside a live preview and load or save it in the
 * databank or in ten memory slots. ParametryModelu drives the form: a row gives an edit, an
 * optional slider, the definition field and what a change sets off. A change syncs edit and slider
 * under the flag Programove, then PoZmeneParametru restarts the growth or asks for a repaint.
 * FormularDoDefinice and DefiniceDoFormulare carry the whole state between controls and
 * AktModelDefinice. NactenyModelHash remembers the growth parameters last loaded or saved, and
 * changing the plant or closing compares against it.
 */
#include "plantlook/ModelStromuForm.h"

#include "core/Format.h"
#include "core/KresleniBunek.h"
#include "core/Slozky.h"
#include "core/Texty.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "databanks/VelikostRostliny.h"
#include "elements/RustDrevin.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuJedinec.h"
#include "plantlook/ModelStromuPriprava.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MaterialVyberForm.h"
#include "widgets/MrizkaBarev.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

using P = tPrevodParametru;
using S = tPosuvnikParametru;
using G = tSkupinaParametru;

// Page numbers: they index the array of layouts in VytvorStranky and must follow the order of the
// tab titles there.
enum : Byte { stTextury, stGeometrie, stAtraktory, stRust, stOlisteni, stEditor };

// Row order matters: it is the order of the transfer in FormularDoDefinice and of the rows on the
// pages, and IndexTextury and IndexPrvnihoListu point into it. The four numbers after the slider
// kind are its minimum, maximum, multiplier and the precision of the text. For ePrirustek, slider
// position 90 divided by 10000 is 0.009. Leaf sizes use the percent conversion to turn metres into
// centimetres: 0.15 shows as 15, at slider position 150.
constexpr tParametrModelu ParametryModelu[] = {
    {"eKorunaNepravidelnost", QT_TRANSLATE_NOOP("TModelStromuForm", "Nepravidelnost [%]:"), "0-50", "KorunaNepravidelnost", stGeometrie, P::Procenta, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eKorunaNepravidelnostVyhlazeni", QT_TRANSLATE_NOOP("TModelStromuForm", "Vyhlazování nepravidelností [%]:"), "0-100", "KorunaNepravidelnostVyhlazeni", stGeometrie, P::Procenta, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eNahodnaChybaRustu", QT_TRANSLATE_NOOP("TModelStromuForm", "Náhodná chyba růstu [%]:"), "0-90", "NahodnaChybaRustu", stGeometrie, P::Procenta, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eKmenyPocet", QT_TRANSLATE_NOOP("TModelStromuForm", "Počet kmenů:"), "1-100", "KmenyPocet", stGeometrie, P::CeleCislo, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eKmenyVariabilita", QT_TRANSLATE_NOOP("TModelStromuForm", "Variabilita kmenů [%]:"), "0-100", "KmenyVariabilita", stGeometrie, P::Procenta, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eKmenyTloustka", QT_TRANSLATE_NOOP("TModelStromuForm", "Tloušťka kmene:"), "0,01-10", "KmenyTloustka", stGeometrie, P::Primo, S::Tloustka, -900, 900, 0, 5, G::Rust},
    {"eAtraktoryPocet", QT_TRANSLATE_NOOP("TModelStromuForm", "Počet atraktorů:"), "1-100000", "AtraktoryPocet", stAtraktory, P::CeleCislo, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eAtraktoryProbuzeniProcent", QT_TRANSLATE_NOOP("TModelStromuForm", "Procento dodatečných:"), "0-100", "AtraktoryProbuzeniPodil", stAtraktory, P::Procenta, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eAtraktoryProbuzeniMin", QT_TRANSLATE_NOOP("TModelStromuForm", "Probuzení min.:"), "0-1000", "AtraktoryProbuzeniMin", stAtraktory, P::CeleCislo, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eAtraktoryProbuzeniMax", QT_TRANSLATE_NOOP("TModelStromuForm", "Probuzení max.:"), "0-1000", "AtraktoryProbuzeniMax", stAtraktory, P::CeleCislo, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eDosahMin", QT_TRANSLATE_NOOP("TModelStromuForm", "Dosah min:"), "", "DosahMin", stAtraktory, P::Primo, S::Nasobek, 0, 2000, 1000, 15, G::Rust},
    {"eDosahMax", QT_TRANSLATE_NOOP("TModelStromuForm", "Dosah max:"), "", "DosahMax", stAtraktory, P::Primo, S::Nasobek, 0, 2000, 1000, 15, G::Rust},
    {"eOdumreniMin", QT_TRANSLATE_NOOP("TModelStromuForm", "Odumření min:"), "", "OdumreniMin", stAtraktory, P::Primo, S::Nasobek, 0, 100, 1000, 15, G::Rust},
    {"eOdumreniMax", QT_TRANSLATE_NOOP("TModelStromuForm", "Odumření max:"), "", "OdumreniMax", stAtraktory, P::Primo, S::Nasobek, 0, 100, 1000, 15, G::Rust},
    {"eVodorovneRozmisteni", QT_TRANSLATE_NOOP("TModelStromuForm", "Vodorovně:"), "0,01-10", "VodorovneRozmisteni", stAtraktory, P::Primo, S::Nasobek, -500, 500, 10, 15, G::Rust},
    {"eSvisleRozmisteni", QT_TRANSLATE_NOOP("TModelStromuForm", "Svisle:"), "", "SvisleRozmisteni", stAtraktory, P::Primo, S::Nasobek, -50, 50, 10, 15, G::Rust},
    {"ePrirustek", QT_TRANSLATE_NOOP("TModelStromuForm", "Přírůstek:"), "", "Prirustek", stRust, P::Primo, S::Nasobek, 10, 1000, 10000, 15, G::Rust},
    {"eTropismusZ", QT_TRANSLATE_NOOP("TModelStromuForm", "Geotropismus:"), "", "TropismusZ", stRust, P::Primo, S::Nasobek, -1000, 1000, 1000, 15, G::Rust},
    {"ePreferenceStredu", QT_TRANSLATE_NOOP("TModelStromuForm", "Preference středu:"), "", "PreferenceStredu", stRust, P::Primo, S::Nasobek, 0, 1000, 100, 15, G::Rust},
    {"eOpravdovyRust", QT_TRANSLATE_NOOP("TModelStromuForm", "Opravdový růst od [%]:"), "", "OpravdovyRust", stRust, P::Primo, S::Nasobek, 0, 1000, 10, 15, G::Prenos},
    {"ePosunUzluZpetAKoef", QT_TRANSLATE_NOOP("TModelStromuForm", "Vyhlazení větví, varianta A:"), "0-1", "PosunUzluZpetAKoef", stRust, P::Primo, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"ePosunUzluZpetAPocet", "x", "0-50", "PosunUzluZpetAPocet", stRust, P::CeleCislo, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"ePosunUzluZpetBKoef", QT_TRANSLATE_NOOP("TModelStromuForm", "Vyhlazení větví, varianta B:"), "0-1", "PosunUzluZpetBKoef", stRust, P::Primo, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"ePosunUzluZpetBPocet", "x", "0-50", "PosunUzluZpetBPocet", stRust, P::CeleCislo, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eSpojovaniVetviKoeficient", QT_TRANSLATE_NOOP("TModelStromuForm", "Rozvětvení - tloušťky:"), "1,5-2,5", "SpojovaniVetviKoeficient", stRust, P::Primo, S::Nasobek, 1500, 2500, 1000, 5, G::Rust},
    {"eOptimalizaceRovnych", QT_TRANSLATE_NOOP("TModelStromuForm", "Optimalizace rovných úseků [°]:"), "0-50", "OptimalizaceRovnych", stRust, P::Primo, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eOptimalizaceBlizkych", QT_TRANSLATE_NOOP("TModelStromuForm", "Optimalizace blízkých uzlů [%]:"), "0-50", "OptimalizaceBlizkych", stRust, P::Procenta, S::Zadny, 0, 0, 0, 0, G::Rust},
    {"eTexturuKmeneOpakovatMax", QT_TRANSLATE_NOOP("TModelStromuForm", "Texturu opakovat max.:"), "1-50", "TexturuKmeneOpakovatMax", stTextury, P::CeleCislo, S::CeleCislo, 1, 50, 1, 0, G::Prenos},
    {"eListVelikost", QT_TRANSLATE_NOOP("TModelStromuForm", "Velikost [cm]:"), "", "VelikostListuMetry", stOlisteni, P::Procenta, S::Nasobek, 1, 1000, 10, 7, G::Zobrazeni},
    {"eListRozestup", QT_TRANSLATE_NOOP("TModelStromuForm", "Rozestup [cm]:"), "", "RozestupListuMetry", stOlisteni, P::Procenta, S::Nasobek, 1, 500, 10, 7, G::Zobrazeni},
    {"eListMiraOlisteni", QT_TRANSLATE_NOOP("TModelStromuForm", "Míra olistění [%]:"), QT_TRANSLATE_NOOP("TModelStromuForm", "Kolik procent velikosti má mít listy"), "MiraOlisteni", stOlisteni, P::Procenta, S::Nasobek, 0, 1000, 10, 7, G::Zobrazeni},
    {"eListZplosteni", QT_TRANSLATE_NOOP("TModelStromuForm", "Zploštění [%]:"), QT_TRANSLATE_NOOP("TModelStromuForm", "Jak moc mají být listy na vodorovných větvích rozmístěny naplocho"), "OsaListuZplosteniVodorovnych", stOlisteni, P::Procenta, S::CeleCislo, 0, 100, 1, 0, G::Zobrazeni},
    {"eListOsaSvisleMin", QT_TRANSLATE_NOOP("TModelStromuForm", "Svislice min.:"), "", "OsaListuSvisleMin", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eListOsaSvisleMax", QT_TRANSLATE_NOOP("TModelStromuForm", "Svislice max.:"), "", "OsaListuSvisleMax", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eListOsaSmerVetveMin", QT_TRANSLATE_NOOP("TModelStromuForm", "Větev min.:"), "", "OsaListuSmerVetveMin", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eListOsaSmerVetveMax", QT_TRANSLATE_NOOP("TModelStromuForm", "Větev max.:"), "", "OsaListuSmerVetveMax", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eListNormalaSvisleMin", QT_TRANSLATE_NOOP("TModelStromuForm", "Svislice min.:"), "", "NormalaListuSvisleMin", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eListNormalaSvisleMax", QT_TRANSLATE_NOOP("TModelStromuForm", "Svislice max.:"), "", "NormalaListuSvisleMax", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eListNormalaSmerVetveMin", QT_TRANSLATE_NOOP("TModelStromuForm", "Větev min.:"), "", "NormalaListuSmerVetveMin", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eListNormalaSmerVetveMax", QT_TRANSLATE_NOOP("TModelStromuForm", "Větev max.:"), "", "NormalaListuSmerVetveMax", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eListNormalaOdKmeneMin", QT_TRANSLATE_NOOP("TModelStromuForm", "Od středu min.:"), "", "NormalaListuOdKmeneMin", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eListNormalaOdKmeneMax", QT_TRANSLATE_NOOP("TModelStromuForm", "Od středu max.:"), "", "NormalaListuOdKmeneMax", stOlisteni, P::Primo, S::Kubicky, -100, 100, 0, 7, G::Zobrazeni},
    {"eTest", QT_TRANSLATE_NOOP("TModelStromuForm", "Test:"), "", nullptr, stEditor, P::Primo, S::Zadny, 0, 0, 0, 0, G::Rust, "eTropismusZ"},
};

// Positions of eTexturuKmeneOpakovatMax and eListVelikost in the table. Inserting a row before
// them means raising both, or the materials and page headings attach to the wrong rows.
constexpr size_t IndexTextury = 27;
constexpr size_t IndexPrvnihoListu = 28;

// An unknown name gives the size of the table, one past the last index, so the result must be
// compared before it is used as an index; Edit and Posuvnik do that.
size_t IndexParametru(const char* aEdit) {
  for (size_t i = 0; i < std::size(ParametryModelu); ++i)
    if (qstrcmp(ParametryModelu[i].Edit, aEdit) == 0) return i;
  return std::size(ParametryModelu);
}

// The edit's text as a number of its row; false for text that is no number.
bool CisloZEditu(const tParametrModelu& p, const QString& aText, double& aHodnota) {
  // Count rows are read as 32-bit integers and the others as decimal numbers. The result is still
  // in the units of the edit: percent is not yet divided by 100.
  if (p.Prevod == P::CeleCislo) {
    int32_t n;
    if (!TryStrToInt(aText.trimmed(), n)) return false;
    aHodnota = n;
    return true;
  }
  return TryZadaneCislo(aText, aHodnota);
}

// Precision 0 means a whole number and 15 the plain conversion; a value between is the number of
// significant digits, which keeps the long fractions of the cubic and thickness sliders out of the
// edits.
QString TextHodnotyZPosuvniku(const tParametrModelu& p, double v) {
  if (p.Presnost == 0) return IntToStr(std::lround(v));
  if (p.Presnost == 15) return FloatToStr(v);
  return FloatToStrF(v, ffGeneral, p.Presnost, 0);
}

void NastavBarvuStavu(QLabel* aPopisek, const QString& aText, const char* aBarva) {
  aPopisek->setText(aText);
  aPopisek->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(aBarva)));
}

}  // namespace

std::span<const tParametrModelu> ParametryModeluStromu() { return ParametryModelu; }

// Turns a value in the edit's units into a slider position; HodnotaParametru is the inverse, up to
// the rounding to whole positions. The result may exceed the slider's range, and QSlider then
// limits it.
int PoziceParametru(const tParametrModelu& p, double v) {
  switch (p.Posuvnik) {
    case S::Nasobek: return static_cast<int>(std::nearbyint(v * p.Koef));
    case S::CeleCislo: return static_cast<int>(std::nearbyint(v));
    // The cubic scale gives fine steps near zero. With limits of -100 and 100, 12.5 lies at 100
    // times the cube root of 0.125, position 50. Choosing the limit with the sign of v keeps v / m
    // positive, so -12.5 lies at -50.
    case S::Kubicky: {
      if (std::fabs(v) < 1e-6) return 0;
      const double m = v > 0 ? p.Max : p.Min;
      return static_cast<int>(std::nearbyint(m * std::cbrt(v / m)));
    }
    // Thickness 1 sits in the middle, thicker trunks go right by the ratio and thinner ones left
    // by its reciprocal: 3 is at 200 and 0.5 at -100. The ends at 900 and -900 thus mean 10 and
    // 0.1. Zero and negative values go to the left end instead of into the division.
    case S::Tloustka:
      if (v == 1) return 0;
      if (v > 1) return static_cast<int>(std::nearbyint((v - 1) * 100));
      return v > 0 ? -static_cast<int>(std::nearbyint((1 / v - 1) * 100)) : p.Min;
    case S::Zadny: break;
  }
  return 0;
}

// Must stay the inverse of PoziceParametru; a slider kind added to one needs its counterpart in
// the other.
double HodnotaParametru(const tParametrModelu& p, int aPozice) {
  switch (p.Posuvnik) {
    case S::Nasobek: return aPozice / p.Koef;
    case S::CeleCislo: return aPozice;
    // Position 50 of 100 gives q = 0.5 and the value 12.5. The sign comes from m, since q is
    // positive on both sides of zero.
    case S::Kubicky: {
      if (aPozice == 0) return 0;
      const double m = aPozice > 0 ? p.Max : p.Min;
      const double q = aPozice / m;
      return m * q * q * q;
    }
    case S::Tloustka:
      if (aPozice >= 0) return 1 + aPozice / 100.0;
      // Position -100 gives 1 / |-1 - 1| = 0.5. The divisor is at least 1 for negative positions,
      // so it cannot become zero.
      return 1 / std::fabs(aPozice / 100.0 - 1);
    case S::Zadny: break;
  }
  return 0;
}

// Keeps the product of e and s equal to a. For b above a, e is the midpoint and s the share that
// leads back to a: 10 and 20 give e = 15 and s = 2/3. Otherwise e is a itself and s is 1.
void SpocitejZobrazeniVelikosti(double a, double b, double& e, double& s) {
  if (b > a) {
    e = (a + b) / 2;
    s = a / e;
  } else {
    e = a;
    s = 1;
  }
}

// The slots belong to the program and not to a form: models stored in one editor are there in the
// next, until the program ends. Slot n is at index n - 1, and a null pointer marks an empty slot.
std::array<std::unique_ptr<tModelStromuDefinice>, TModelStromuForm::PocetPameti>& PametModelu() {
  static std::array<std::unique_ptr<tModelStromuDefinice>, TModelStromuForm::PocetPameti> pamet;
  return pamet;
}

// ---- Creation ----------------------------------------------------------------------

TModelStromuForm::TModelStromuForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent),
      AktModelDefinice(std::make_unique<tModelStromuDefinice>()),
      AktModelJedinec(std::make_unique<tModelStromuJedinec>()),
      mKmen(std::make_unique<tMaterial>()),
      mList(std::make_unique<tMaterial>()) {
  setObjectName(QStringLiteral("ModelStromuForm"));
  setWindowTitle(tr("Prostorový model dřeviny"));
  NastavKontextNapovedy(*this, 246);
  mKmen->SetTextInt(264);
  mList->SetTextInt(204);
  // A stand-by crown outline of two points for a form without a plant; NastavRostlinu replaces it
  // with the plant's own.
  TvarKoruny.Pocet = 2;
  TvarKoruny.x[0] = 20;
  TvarKoruny.x[1] = 80;
  TvarKoruny.y[0] = 0;
  TvarKoruny.y[1] = 85;

  // Fills the member passed by reference and wraps the handler in SHlasenimChyb, so handlers such
  // as loading and saving may throw.
  const auto akce = [this](QAction*& a, const char* aJmeno, const char* aText, const char* aNapoveda, auto aObsluha) {
    a = VytvorAkci(this, aJmeno, tr(aText), tr(aNapoveda));
    connect(a, &QAction::triggered, this, SHlasenimChyb(aObsluha));
  };
  akce(aNacistZPameti, "aNacistZPameti", QT_TR_NOOP("Načíst z paměti"), QT_TR_NOOP("Načíst model z paměti"),
       [this] { aNacistZPametiExecute(); });
  akce(aUlozitDoPameti, "aUlozitDoPameti", QT_TR_NOOP("Uložit do paměti"), QT_TR_NOOP("Uložit model do paměti"),
       [this] { aUlozitDoPametiExecute(); });
  akce(aNacistZDatabanky, "aNacistZDatabanky", QT_TR_NOOP("Načíst z databanky"), QT_TR_NOOP("Načíst model z databanky"),
       [this] { aNacistZDatabankyExecute(); });
  akce(aUlozitDoDatabanky, "aUlozitDoDatabanky", QT_TR_NOOP("Uložit do databanky"),
       QT_TR_NOOP("Uložit aktuální model do databanky"), [this] { aUlozitDoDatabankyExecute(); });
  akce(aVynulovat, "aVynulovat", QT_TR_NOOP("Nový model"),
       QT_TR_NOOP("Založiz nový model se všemi parametry nastavenými na výchozí hodnoty"),
       [this] { aVynulovatExecute(); });
  // Switches that change what is drawn, not the model: triggering them asks for a repaint and
  // leaves the growth alone.
  const auto zobrazeni = [this, &akce](QAction*& a, const char* aJmeno, const char* aText) {
    akce(a, aJmeno, aText, aText, [this] { PozadejPrekresleni(); });
    a->setCheckable(true);
  };
  zobrazeni(aZobrazitKorunu, "aZobrazitKorunu", QT_TR_NOOP("Zobrazit obrys koruny"));
  zobrazeni(aZobrazitAtraktory, "aZobrazitAtraktory", QT_TR_NOOP("Zobrazit atraktory"));
  zobrazeni(aZobrazitUzly, "aZobrazitUzly", QT_TR_NOOP("Zobrazit uzly"));
  zobrazeni(aZobrazitOlisteni, "aZobrazitOlisteni", QT_TR_NOOP("Zobrazit olistění"));
  zobrazeni(aZobrazitMrizku, "aZobrazitMrizku", QT_TR_NOOP("Zobrazit mřížku"));
  akce(aOtacetModel, "aOtacetModel", QT_TR_NOOP("Otáčet model v náhledu"), QT_TR_NOOP("Otáčet model v náhledu"),
       [this] {
         if (aOtacetModel->isChecked())
           tmOtocNahled->start();
         else
           tmOtocNahled->stop();
       });
  aOtacetModel->setCheckable(true);
  // setChecked emits toggled but not triggered, so the handler above does not run and the timer,
  // not yet created, is not touched. showEvent starts it.
  aOtacetModel->setChecked(true);
  // Zooming out divides by the factor zooming in multiplies by, so a step each way returns to the
  // same zoom.
  akce(aZmensit, "aZmensit", QT_TR_NOOP("Zmenšit zobrazení"), QT_TR_NOOP("Zmenšit zobrazení"),
       [this] { NastavZoom(NahledZoom / 1.2); });
  akce(aZvetsit, "aZvetsit", QT_TR_NOOP("Zvětšit zobrazení"), QT_TR_NOOP("Zvětšit zobrazení"),
       [this] { NastavZoom(NahledZoom * 1.2); });
  akce(aJinaRostlina, "aJinaRostlina", QT_TR_NOOP("Rostlina..."), QT_TR_NOOP("Přejít na modelování jiné rostliny"),
       [this] { aJinaRostlinaExecute(); });
  akce(aJinyExemplar, "aJinyExemplar", QT_TR_NOOP("Jiný"),
       QT_TR_NOOP("Jiný exemplář (spočítat jiný exemplář založený na aktuálním modelu)"),
       [this] { aJinyExemplarExecute(); });

  tmObnov = new QTimer(this);
  tmObnov->setObjectName(QStringLiteral("tmObnov"));
  tmObnov->setInterval(400);
  // Single shot: starting the timer again within 400 ms postpones the timeout, so a run of quick
  // restarts ends in one call of tmObnovTimer.
  tmObnov->setSingleShot(true);
  connect(tmObnov, &QTimer::timeout, this, SHlasenimChyb([this] { tmObnovTimer(); }));
  tmOtocNahled = new QTimer(this);
  tmOtocNahled->setObjectName(QStringLiteral("tmOtocNahled"));
  tmOtocNahled->setInterval(25);
  connect(tmOtocNahled, &QTimer::timeout, this, [this] { OtocNahled(); });

  auto* hlavni = new QHBoxLayout(pHlavni);
  // The parameters take what they need; the preview gets the rest.
  auto* panelVlevo = new QWidget;
  panelVlevo->setMaximumWidth(620);
  auto* vlevo = new QVBoxLayout(panelVlevo);
  vlevo->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(panelVlevo, 0);
  VytvorStranky();
  vlevo->addWidget(Pages, 1);
  eInfo = new QPlainTextEdit;
  eInfo->setObjectName(QStringLiteral("eInfo"));
  eInfo->setReadOnly(true);
  eInfo->setMaximumHeight(90);
  vlevo->addWidget(eInfo);
  ePrubeh = new QProgressBar;
  ePrubeh->setObjectName(QStringLiteral("ePrubeh"));
  ePrubeh->setRange(0, 1000);
  ePrubeh->setTextVisible(false);
  ePrubeh->hide();
  vlevo->addWidget(ePrubeh);
  auto* pamet = new QHBoxLayout;
  ePamet = new tKresliciPanel(nullptr);
  ePamet->setObjectName(QStringLiteral("ePamet"));
  // Five by two cells with a pitch of 27 pixels plus one closing pixel, 136 by 55. KresliPamet and
  // the click handler use the same pitch; change the three together.
  ePamet->setFixedSize(5 * 27 + 1, 2 * 27 + 1);
  ePamet->Kresli = [this](QPainter& g) { KresliPamet(g); };
  ePamet->PriTazeni = [this](QPoint b) {
    // Integer division finds the cell: a press at (60, 30) is column 2, row 1, slot 1 * 5 + 2 + 1
    // = 8. The clamps catch the closing pixel, where 135 / 27 gives 5, and positions outside the
    // panel.
    VybranaPamet = std::clamp(b.y() / 27, 0, 1) * 5 + std::clamp(b.x() / 27, 0, 4) + 1;
    ePamet->update();
    AktualizujAkce();
  };
  pamet->addWidget(ePamet);
  auto* tlacitkaPameti = new QVBoxLayout;
  tlacitkaPameti->addWidget(TlacitkoAkce(aUlozitDoPameti, this));
  tlacitkaPameti->addWidget(TlacitkoAkce(aNacistZPameti, this));
  pamet->addLayout(tlacitkaPameti);
  auto* tlacitkaSouboru = new QVBoxLayout;
  tlacitkaSouboru->addWidget(TlacitkoAkce(aUlozitDoDatabanky, this));
  tlacitkaSouboru->addWidget(TlacitkoAkce(aNacistZDatabanky, this));
  tlacitkaSouboru->addWidget(TlacitkoAkce(aVynulovat, this));
  pamet->addLayout(tlacitkaSouboru);
  vlevo->addLayout(pamet);
  auto* zobrazit = new QGridLayout;
  int poradi = 0;
  // The order of the list is the order on screen, four buttons a row. Names are made from the
  // action's by dropping its first letter: aZmensit becomes btnZmensit.
  for (QAction* a : {aZobrazitKorunu, aZobrazitAtraktory, aZobrazitUzly, aZobrazitOlisteni, aZobrazitMrizku,
                     aOtacetModel, aZmensit, aZvetsit}) {
    auto* b = new QToolButton;
    b->setObjectName(QStringLiteral("btn") + a->objectName().mid(1));
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    zobrazit->addWidget(b, poradi / 4, poradi % 4);
    ++poradi;
  }
  vlevo->addLayout(zobrazit);

  pNahled = new QWidget;
  pNahled->setObjectName(QStringLiteral("pNahled"));
  pNahled->setFocusPolicy(Qt::ClickFocus);
  pNahled->setMinimumSize(400, 400);
  hlavni->addWidget(pNahled, 1);
  VytvorNahled(pNahled);

  // Comes after the pages and the preview are built, because filling the form touches the material
  // frames and the age and size controls. Edits without a slider react during the filling, so the
  // timers must exist by now as well.
  DefiniceDoFormulare(*AktModelDefinice);
  Pages->setCurrentIndex(stRust);
  eStavModelu->clear();
  resize(1200, 800);
}

// The timers are children of the form and are deleted after its own members, so they are stopped
// first and cannot fire into a half-destroyed form.
TModelStromuForm::~TModelStromuForm() {
  tmOtocNahled->stop();
  tmObnov->stop();
}

// Builds the six pages in tab order, first the fixed controls and then the table's rows. It needs
// the actions and both materials, so the constructor calls it after creating them.
void TModelStromuForm::VytvorStranky() {
  Pages = new QTabWidget;
  Pages->setObjectName(QStringLiteral("Pages"));
  std::array<QFormLayout*, 6> f{};
  const char* nazvy[] = {QT_TR_NOOP("Textury"), QT_TR_NOOP("Geometrie"), QT_TR_NOOP("Atraktory"),
                         QT_TR_NOOP("Růst"),    QT_TR_NOOP("Olistění"),  QT_TR_NOOP("Editor")};
  for (size_t i = 0; i < f.size(); ++i) {
    auto* stranka = new QWidget;
    f[i] = new QFormLayout(stranka);
    // The leaf page has fourteen rows and three headings; the scroll area lets it grow without
    // forcing the height of the window.
    if (i == stOlisteni) {
      auto* posuv = new QScrollArea;
      posuv->setWidget(stranka);
      posuv->setWidgetResizable(true);
      Pages->addTab(posuv, tr(nazvy[i]));
    } else {
      Pages->addTab(stranka, tr(nazvy[i]));
    }
  }
  // Help contexts in tab order, one for each of the six pages.
  NastavKontextyStranek(*Pages, {413, 414, 415, 416, 417, 418});
  const auto box = [](const char* aJmeno, const char* aText, const char* aNapoveda = "") {
    return PojmenovanyBox(QLatin1String(aJmeno), tr(aText), tr(aNapoveda));
  };
  const auto jenProCteni = [](const char* aJmeno, const char* aNapoveda = "") {
    QLineEdit* e = PojmenovanyEdit(QLatin1String(aJmeno), tr(aNapoveda));
    e->setReadOnly(true);
    return e;
  };

  // Textury.
  auto* poznamka = new QLabel(
      tr("Pokud v programu nenajdete texturu, která patří vybranému taxonu, zvolte prosím co nejpodobnější a zapněte, "
         "že je třeba v budoucnu položku upravit."));
  poznamka->setWordWrap(true);
  f[stTextury]->addRow(poznamka);
  // Builds a titled group whose frame works on the form's own material, mKmen or mList, and
  // repaints after a change there. The frame keeps working on the same object because
  // DefiniceDoFormulare assigns into it instead of replacing it. The layout is returned so that
  // the caller can add rows below the frame.
  const auto skupinaMaterialu = [this, &f](TfrMaterialUkazkaFrame*& aRamec, const char* aSkupina, const char* aJmeno,
                                           const char* aTlacitko, tMaterial* aMaterial) {
    auto* g = new QGroupBox(tr(aSkupina));
    auto* l = new QFormLayout(g);
    aRamec = new TfrMaterialUkazkaFrame;
    aRamec->setObjectName(QLatin1String(aJmeno));
    aRamec->btnMaterial->setText(tr(aTlacitko));
    aRamec->Nastav(aMaterial);
    aRamec->PoZmene = [this] { PozadejPrekresleni(); };
    l->addRow(aRamec);
    f[stTextury]->addRow(g);
    return l;
  };
  QFormLayout* lKmen = skupinaMaterialu(matKmen, QT_TR_NOOP("Kmen"), "matKmen", QT_TR_NOOP("Kmen..."), mKmen.get());
  // Created here but put into the layout by the row loop below, so that it stands under the repeat
  // limit of the bark texture.
  ePouzitMaterialKmene = box("ePouzitMaterialKmene", QT_TR_NOOP("Pro zobrazení ve 3D použít zde zadaný materiál"),
                             QT_TR_NOOP("Pokud volbu vypnete, bude ve 3D použita barva kůry podle databanky"));
  eOpravitMaterialKmene = box("eOpravitMaterialKmene", QT_TR_NOOP("V budoucnu je třeba vzhled kmene ještě upravit"));
  QFormLayout* lList =
      skupinaMaterialu(matList, QT_TR_NOOP("Olistění"), "matList", QT_TR_NOOP("Listy..."), mList.get());
  eOpravitMaterialListu = box("eOpravitMaterialListu", QT_TR_NOOP("V budoucnu je třeba vzhled olistění ještě upravit"));
  lList->addRow(eOpravitMaterialListu);

  // Geometrie: the generator's fixed bands and segments first.
  ePocetPasu = jenProCteni("ePocetPasu", "1-500");
  ePocetPasu->setText(QStringLiteral("25"));
  ePocetDilku = jenProCteni("ePocetDilku", "1-500");
  ePocetDilku->setText(QStringLiteral("20"));
  f[stGeometrie]->addRow(tr("Počet pásů:"), ePocetPasu);
  f[stGeometrie]->addRow(tr("Počet dílků:"), ePocetDilku);

  // Editor.
  f[stEditor]->addRow(new QLabel(tr("Tyto volby nejsou součástí modelu rostliny.")));
  auto* gBarvy = new QGroupBox(tr("Barvy"));
  auto* lBarvy = new QHBoxLayout(gBarvy);
  // The starting colour is set before OnChange is assigned, so building the page asks for no
  // repaint.
  const auto barva = [this, lBarvy](tBarva*& b, const char* aJmeno, const char* aText, uint8_t aIndex) {
    b = new tBarva;
    b->setObjectName(QLatin1String(aJmeno));
    b->NastavCaption(tr(aText));
    b->NastavBarva(aIndex);
    b->setMinimumSize(70, 24);
    b->OnChange = [this] {
      PozadejPrekresleni();
    };
    lBarvy->addWidget(b);
  };
  barva(eBarvaPozadi, "eBarvaPozadi", QT_TR_NOOP("Pozadí"), 194);
  barva(eBarvaUzlu, "eBarvaUzlu", QT_TR_NOOP("Uzly"), 11);
  barva(eBarvaMrizky, "eBarvaMrizky", QT_TR_NOOP("Mřížka"), 245);
  eBarvaMrizky->SmiBezBarvy = true;
  f[stEditor]->addRow(gBarvy);
  auto* gVelikost = new QGroupBox(tr("Velikost zobrazení pomocných prvků [px]:"));
  auto* lVelikost = new QFormLayout(gVelikost);
  const auto velikost = [this, lVelikost](QSpinBox*& e, const char* aJmeno, const char* aText, const char* aNapoveda,
                                          int aHodnota) {
    e = new QSpinBox;
    e->setObjectName(QLatin1String(aJmeno));
    e->setRange(1, 11);
    // Set before the signal is connected, so the starting value asks for no repaint.
    e->setValue(aHodnota);
    e->setToolTip(tr(aNapoveda));
    connect(e, &QSpinBox::valueChanged, this, [this] { PozadejPrekresleni(); });
    lVelikost->addRow(tr(aText), e);
  };
  velikost(eVelikostAtraktoru, "eVelikostAtraktoru", QT_TR_NOOP("Atraktory:"),
           QT_TR_NOOP("Velikost atraktorů v náhledu"), 5);
  velikost(eVelikostUzlu, "eVelikostUzlu", QT_TR_NOOP("Uzly:"), QT_TR_NOOP("Velikost bodů označujících uzly"), 3);
  f[stEditor]->addRow(gVelikost);
  // The check boxes mirror the actions both ways without a loop: a click triggers the action,
  // whose toggled signal sets the box to the state it already has, and setChecked does not emit
  // clicked. The same choice can thus be made here or with the button below the parameters.
  for (QAction* a : {aOtacetModel, aZobrazitOlisteni}) {
    auto* volba = new QCheckBox(a->text());
    volba->setObjectName(a == aOtacetModel ? QStringLiteral("eOtacetNahled") : QStringLiteral("eZobrazitOlisteni"));
    volba->setChecked(a->isChecked());
    connect(volba, &QCheckBox::clicked, a, &QAction::trigger);
    connect(a, &QAction::toggled, volba, &QCheckBox::setChecked);
    f[stEditor]->addRow(volba);
  }

  // The parameter rows, each on its page in the order of the transfer.
  const size_t n = std::size(ParametryModelu);
  // Both lists have one entry for each table row, so a row number finds its edit and slider
  // directly. A row without a slider keeps a null pointer, which PoZmeneEditu uses to tell plain
  // edits apart.
  Edity.resize(n);
  Posuvniky.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    const tParametrModelu& p = ParametryModelu[i];
    if (p.Stranka == stOlisteni) {
      // Headings go before rows 28, 32 and 36: four basic parameters, four for the leaf axis and
      // six for the normal. Moving leaf rows in the table means adjusting these offsets.
      const char* nadpis = i == IndexPrvnihoListu       ? QT_TR_NOOP("Základní parametry:")
                           : i == IndexPrvnihoListu + 4 ? QT_TR_NOOP("Směr osy listu počítat podle:")
                           : i == IndexPrvnihoListu + 8
                               ? QT_TR_NOOP("Normálu listu (kolmici na plochu listu) počítat podle:")
                               : nullptr;
      if (nadpis) f[stOlisteni]->addRow(new QLabel(tr(nadpis)));
    }
    QLineEdit* e = PojmenovanyEdit(QLatin1String(p.Edit), tr(p.Napoveda));
    Edity[i] = e;
    auto* radek = new QHBoxLayout;
    radek->addWidget(e);
    if (p.Posuvnik != S::Zadny) {
      auto* tb = new QSlider(Qt::Horizontal);
      tb->setObjectName(QStringLiteral("tb") + QLatin1String(p.Edit).mid(1));
      // The range is set before the slider is connected: a range such as 1500 to 2500 lifts the
      // value from 0 at once, and that must not write into the edit.
      tb->setRange(p.Min, p.Max);
      if (p.Posuvnik == S::Kubicky) {
        tb->setPageStep(5);
        tb->setTickInterval(10);
        tb->setTickPosition(QSlider::TicksBelow);
      }
      tb->setMinimumWidth(160);
      Posuvniky[i] = tb;
      radek->addWidget(tb, 1);
      connect(tb, &QSlider::valueChanged, this, [this, i] { PoZmenePosuvniku(i); });
    }
    connect(e, &QLineEdit::textChanged, this, [this, i] { PoZmeneEditu(i); });
    QFormLayout* cil = f[p.Stranka];
    // This one row goes into the bark group instead of directly onto the page, followed by the two
    // check boxes made earlier; the continue skips the normal placement.
    if (i == IndexTextury) {
      // Inside the group "Kmen", under its material.
      lKmen->addRow(tr(p.Popisek), radek);
      lKmen->addRow(ePouzitMaterialKmene);
      lKmen->addRow(eOpravitMaterialKmene);
      continue;
    }
    if (p.Pole == nullptr) {
      btTest = new QSlider(Qt::Horizontal);
      btTest->setObjectName(QStringLiteral("btTest"));
      btTest->setRange(-1000, 1000);
      radek->addWidget(btTest, 1);
      connect(btTest, &QSlider::valueChanged, this, [this] { PoZmenePosuvniku(IndexParametru("eTropismusZ")); });
    }
    cil->addRow(tr(p.Popisek), radek);
    // The two computed fields belong right under the thickness they depend on, so they are added
    // in the middle of the loop. SpocitejZobrazenyKmen fills them.
    if (qstrcmp(p.Edit, "eKmenyTloustka") == 0) {
      eKmenMaxPrumer = jenProCteni("eKmenMaxPrumer", QT_TR_NOOP("Spočítaný průměr kmene tak, jak bude zobrazený"));
      eKmenMaxObvod = jenProCteni("eKmenMaxObvod", QT_TR_NOOP("Spočítaný obvod kmene tak, jak bude zobrazený"));
      cil->addRow(tr("Zobrazený průměr:"), eKmenMaxPrumer);
      cil->addRow(tr("Zobrazený obvod:"), eKmenMaxObvod);
    }
  }
  eZobrazitPotvrzeniOUlozeni =
      box("eZobrazitPotvrzeniOUlozeni", QT_TR_NOOP("Zobrazit potvrzení o uložení do databanky"),
          QT_TR_NOOP("Zobrazit potvrzení o uložení do databanky?"));
  eZobrazitPotvrzeniOUlozeni->setChecked(true);
  f[stEditor]->addRow(eZobrazitPotvrzeniOUlozeni);
}

// Finds an edit by the name in the table; null for an unknown name, so a caller with a fixed name
// depends on the table keeping it.
QLineEdit* TModelStromuForm::Edit(const char* aJmeno) const {
  const size_t i = IndexParametru(aJmeno);
  return i < Edity.size() ? Edity[i] : nullptr;
}

// Null means either an unknown name or a row that has no slider.
QSlider* TModelStromuForm::Posuvnik(const char* aJmeno) const {
  const size_t i = IndexParametru(aJmeno);
  return i < Posuvniky.size() ? Posuvniky[i] : nullptr;
}

// ---- Controls and the definition ---------------------------------------------------

void TModelStromuForm::PoZmeneEditu(size_t i) {
  // Decides by the kind of row: one with a shared slider passes the change on, a plain edit reacts
  // at once, and one with a slider of its own moves that first.
  const tParametrModelu& p = ParametryModelu[i];
  if (p.SdilenyPosuvnik) return PoZmeneEditu(IndexParametru(p.SdilenyPosuvnik));
  if (!Posuvniky[i]) {
    // Plain edits restart the growth on every change, also while the form fills them.
    PoZmeneParametru(p);
    return;
  }
  // While the form is being filled, rows with a slider stay silent. This matters for the G::Prenos
  // rows, which both have one: their reaction copies the form into AktModelDefinice, and doing so
  // halfway would overwrite the definition still being read.
  if (Programove) return;
  // Stops the slider from writing back into the edit being typed in. On a cubic row, 2 puts the
  // slider at 27, whose own value is 1.9683, and that would replace the typed text.
  Programove = true;
  double v;
  // Text that is no number, such as an edit emptied for retyping, leaves the slider where it was;
  // the reaction below follows all the same.
  if (CisloZEditu(p, Edity[i]->text(), v)) Posuvniky[i]->setValue(PoziceParametru(p, v));
  Programove = false;
  PoZmeneParametru(p);
}

void TModelStromuForm::PoZmenePosuvniku(size_t i) {
  // Set when an edit or the loading moved the slider: the text is then the source and must stay as
  // it is.
  if (Programove) return;
  const tParametrModelu& p = ParametryModelu[i];
  // Setting the text emits textChanged, which would come back through PoZmeneEditu; the flag cuts
  // that off, and the reaction is called once below.
  Programove = true;
  Edity[i]->setText(TextHodnotyZPosuvniku(p, HodnotaParametru(p, Posuvniky[i]->value())));
  Programove = false;
  PoZmeneParametru(p);
}

void TModelStromuForm::PoZmeneParametru(const tParametrModelu& p) {
  // The group tells how far a change reaches: G::Rust needs a new growth, G::Prenos goes into the
  // definition at once and repaints, and G::Zobrazeni asks just for a repaint. A row in the wrong
  // group either grows the tree needlessly or leaves the old shape standing.
  switch (p.Skupina) {
    case G::Rust:
      RestartujObnovu();
      if (qstrcmp(p.Edit, "eKmenyTloustka") == 0) SpocitejZobrazenyKmen();
      break;
    case G::Prenos:
      // Copies the whole form, not just the changed row, so growth parameters typed meanwhile
      // reach the definition too.
      FormularDoDefinice(*AktModelDefinice);
      PozadejPrekresleni();
      break;
    case G::Zobrazeni: PozadejPrekresleni(); break;
  }
}

void TModelStromuForm::FormularDoDefinice(tModelStromuDefinice& d) {
  // Goes through the table in order and stops at the first edit that holds no number: the rows
  // before it are already stored, the later ones keep what d had. With a fresh definition, as for
  // the memory slots, those are the defaults.
  for (size_t i = 0; i < std::size(ParametryModelu); ++i) {
    const tParametrModelu& p = ParametryModelu[i];
    if (i == IndexTextury) d.fPouzitMaterialKmene = ePouzitMaterialKmene->isChecked();
    double v;
    if (!CisloZEditu(p, Edity[i]->text(), v)) return;
    // The edit shows percent and the definition holds a share: 15 becomes 0.15. The range is
    // enforced afterwards by NastavHodnotu, so a number beyond it is stored as the nearest limit
    // while the edit keeps its text.
    if (p.Prevod == P::Procenta) v /= 100;
    if (p.Pole)
      d.NastavHodnotu(QLatin1String(p.Pole), v);
    else
      d.fTest = static_cast<Single>(v);
    // The materials and flags have no edits of their own and travel with this row, so they are
    // copied only when the rows up to here were numbers.
    if (i == IndexTextury) {
      d.fMaterialKmene->Assign(mKmen.get());
      d.fMaterialListu->Assign(mList.get());
      d.fOpravitMaterialKmene = eOpravitMaterialKmene->isChecked();
      d.fOpravitMaterialListu = eOpravitMaterialListu->isChecked();
    }
  }
}

void TModelStromuForm::DefiniceDoFormulare(const tModelStromuDefinice& d) {
  // The former value is remembered and put back at the end instead of false, so a call made while
  // the flag is already set does not end the caller's protection.
  const bool byloProgramove = Programove;
  Programove = true;
  for (size_t i = 0; i < std::size(ParametryModelu); ++i) {
    const tParametrModelu& p = ParametryModelu[i];
    const double v = p.Pole ? d.DejHodnotu(QLatin1String(p.Pole)) : d.fTest;
    // Seven significant digits hide the rounding of a Single: 0.15 is stored as about 0.150000006
    // and would otherwise appear as 15.0000006.
    if (p.Prevod == P::CeleCislo)
      Edity[i]->setText(IntToStr(std::lround(v)));
    else
      Edity[i]->setText(FloatToStrF(p.Prevod == P::Procenta ? v * 100 : v, ffGeneral, 7, 0));
  }
  ePouzitMaterialKmene->setChecked(d.fPouzitMaterialKmene);
  eOpravitMaterialKmene->setChecked(d.fOpravitMaterialKmene);
  eOpravitMaterialListu->setChecked(d.fOpravitMaterialListu);
  // Copied into the form's own materials, which the frames keep pointing to; the frames then have
  // to be told to redraw.
  mKmen->Assign(d.fMaterialKmene.get());
  mList->Assign(d.fMaterialListu.get());
  matKmen->Prekresli();
  matList->Prekresli();
  // A second pass for the sliders, because the flag kept the edits from moving them. Positions are
  // computed from the text, exactly as if it had been typed.
  for (size_t i = 0; i < std::size(ParametryModelu); ++i) {
    double v;
    if (Posuvniky[i] && CisloZEditu(ParametryModelu[i], Edity[i]->text(), v))
      Posuvniky[i]->setValue(PoziceParametru(ParametryModelu[i], v));
  }
  // The age and size of the preview are not part of the definition; here their sliders are just
  // brought in line with their edits. The size slider counts tenths, so 1.5 is position 15.
  int32_t stari;
  if (TryStrToInt(eZobrazitStari->text(), stari)) tbZobrazitStari->setValue(stari);
  double velikost;
  if (TryZadaneCislo(eZobrazitVelikost->text(), velikost))
    tbZobrazitVelikost->setValue(static_cast<int>(std::nearbyint(velikost * 10)));
  Programove = byloProgramove;
  // Called by hand, since the thickness edit did not react while the flag was set.
  SpocitejZobrazenyKmen();
}

void TModelStromuForm::SpocitejZobrazenyKmen() {
  eKmenMaxObvod->clear();
  double t;
  // Without a plant there is no base diameter to multiply, as when the constructor fills the form.
  if (!Drevinap || !TryZadaneCislo(Edit("eKmenyTloustka")->text(), t)) return;
  // Thickness is a multiple of the plant's base diameter: 2 with a base of 0.3 gives a diameter of
  // 0.6 and a circumference of 1.88.
  const double d = t * ZakladniPrumerKmene;
  eKmenMaxPrumer->setText(FloatToStrF(d, ffGeneral, 3, 0));
  eKmenMaxObvod->setText(FloatToStrF(d * std::numbers::pi, ffGeneral, 3, 0));
}

// Recomputes the states from scratch, so it can be called after whatever changes the plant or the
// slots. The range test comes before the lookup, which subtracts 1 and would otherwise go outside
// the array when no slot is chosen.
void TModelStromuForm::AktualizujAkce() {
  const bool rostlina = Drevinap.has_value();
  aNacistZPameti->setEnabled(VybranaPamet >= 1 && VybranaPamet <= PocetPameti && PametModelu()[size_t(VybranaPamet - 1)]);
  aUlozitDoPameti->setEnabled(VybranaPamet >= 1 && VybranaPamet <= PocetPameti);
  aNacistZDatabanky->setEnabled(rostlina);
  aUlozitDoDatabanky->setEnabled(rostlina);
  aZobrazitMrizku->setEnabled(rostlina);
  aJinaRostlina->setEnabled(!NesmiZmenitRostlinu);
  tbZobrazitStari->setEnabled(rostlina);
}

// ---- The plant ---------------------------------------------------------------------

void TModelStromuForm::Nastav(const tDrevina* aDrevinap) {
  // Without a plant the form still works as a free editor: databank actions stay disabled and
  // choosing a plant stays possible.
  if (!aDrevinap) return;
  // A copy, so the editor does not depend on the caller's object afterwards.
  Drevinap = *aDrevinap;
  // A plant given from outside is fixed for the life of the form; this disables aJinaRostlina and
  // makes its handler return at once.
  NesmiZmenitRostlinu = true;
  NastavRostlinu();
}

// Expects Drevinap to be set. The year and the base diameter are computed before
// ZobrazInfoORostline, which prints both.
void TModelStromuForm::NastavRostlinu() {
  const tDrevina& d = *Drevinap;
  TvarKoruny = d.Cha.Koruna;
  MaxVelikostVRoce = static_cast<SmallInt>(DejVekNejvetsiVysky(&d));
  ZakladniPrumerKmene = DejVelikostniFaktorRostliny(static_cast<Word>(d.Cha.Vyska), static_cast<Word>(d.Cha.Sirka));
  ZobrazInfoORostline();
  ZmenStari();
  // Taken before the loading, which replaces it when a file exists. For a plant without a model
  // the parameters taken over thus count as unchanged, and leaving asks nothing until one of the
  // growth fields is edited.
  NactenyModelHash = AktModelDefinice->Hash();
  NactiModelZDatabanky();
  AktualizujAkce();
  SpocitejZobrazenyKmen();
}

void TModelStromuForm::ZobrazInfoORostline() {
  if (!Drevinap) {
    eRostlinaNazev->clear();
    eRostlinaInfo->clear();
    tbZobrazitStari->setMaximum(100);
    return;
  }
  const tDrevina& d = *Drevinap;
  eRostlinaNazev->setText(d.DejNazevVedecky());
  // Height and width are held in centimetres and shown in metres: 1250 appears as 12.50 m.
  eRostlinaInfo->setText(
      Format(tr("Výška %0:.2n m, šířka %1:.2n m, průměr kmene %2:.3n m ve stáří %3:s."),
             {d.Cha.Vyska / 100.0, d.Cha.Sirka / 100.0, double(ZakladniPrumerKmene), PocetLetText(MaxVelikostVRoce)}));
  // A slider standing at its end stays there under the new maximum. From 100 of 100 to a plant of
  // 150 years it moves to 150, where it would otherwise stay at 100; from a shorter life it is
  // limited anyway.
  const bool naKonci = tbZobrazitStari->value() == tbZobrazitStari->maximum();
  tbZobrazitStari->setMaximum(std::max<int>(d.Cha.Vek, 0));
  if (naKonci) tbZobrazitStari->setValue(tbZobrazitStari->maximum());
}

// The place to save to, among the user's models. Loading asks SouborModeluKeCteni instead and may
// get the shipped file, so a saved model takes precedence from then on. Empty without a plant.
QString TModelStromuForm::SouborModelu() const {
  return Drevinap ? tModelStromuDefinice::SouborVlastnihoModelu(tModelStromuDefinice::NazevSouboruSModelem(*Drevinap))
                  : QString();
}

Boolean TModelStromuForm::NactiModelZDatabanky() {
  // False means that there is no plant or no file, and the current parameters stay. A file that
  // cannot be read ends in an exception instead, before the status text and the hash are changed.
  if (!Drevinap) return false;
  const tPresypaciHodiny hodiny;
  const QString soubor =
      tModelStromuDefinice::SouborModeluKeCteni(tModelStromuDefinice::NazevSouboruSModelem(*Drevinap));
  if (!QFileInfo::exists(soubor)) {
    NastavBarvuStavu(eStavModelu, tr("Model nenalezen."), "red");
    return false;
  }
  AktModelDefinice->NactiZeSouboru(soubor);
  NastavBarvuStavu(eStavModelu, tr("Model úspěšně načten."), "green");
  // The hash is that of the loaded definition, so NabidniUlozeniZmen later compares against the
  // state in the databank.
  NactenyModelHash = AktModelDefinice->Hash();
  DefiniceDoFormulare(*AktModelDefinice);
  RestartujObnovu();
  return true;
}

void TModelStromuForm::aNacistZDatabankyExecute() {
  if (!Drevinap) return;
  // Just the answer 1 goes on; a refusal and a cancelled question both keep the current model.
  if (OtazkaAnoNe(tr("Opravdu chcete načíst model stromu z databanky a nahradit jím aktuální model?")) != 1) return;
  if (!NactiModelZDatabanky())
    ZobrazZpravu(tr("Nepodařilo se načíst model z databanky (pravděpodobně dosud neexistuje)."));
}

void TModelStromuForm::aUlozitDoDatabankyExecute() {
  if (!Drevinap) return;
  {
    // The block ends the hourglass before the confirmation, which waits for the user.
    const tPresypaciHodiny hodiny;
    const QString soubor = SouborModelu();
    QDir().mkpath(QFileInfo(soubor).path());
    FormularDoDefinice(*AktModelDefinice);
    AktModelDefinice->UlozDoSouboru(soubor);
    // Set after the file is written: if saving throws, the old hash remains and closing offers the
    // changes again.
    NactenyModelHash = AktModelDefinice->Hash();
  }
  if (eZobrazitPotvrzeniOUlozeni->isChecked())
    ZobrazInformaci(Format(tr("Model rostliny \"%0:s\" úspěšně uložen."), {Drevinap->DejNazevVedecky()}));
}

// True means that the caller may go on, whether the model was saved, the changes were dropped or
// there were none; false means the user wants to stay. An exception from saving passes through to
// the caller.
Boolean TModelStromuForm::NabidniUlozeniZmen() {
  if (!Drevinap) return true;
  // The comparison needs the present state of the controls, since growth edits wait for the timer.
  // The hash covers growth alone, so changes of leaves or textures do not bring up the question.
  FormularDoDefinice(*AktModelDefinice);
  if (AktModelDefinice->Hash() == NactenyModelHash) return true;
  switch (OtazkaAnoNe(Format(tr("Model rostliny byl změněn. Chcete jej uložit do databanky k rostlině %0:s?"),
                             {Drevinap->DejNazevVedecky()}))) {
    case 1: aUlozitDoDatabankyExecute(); return true;
    case 0: return true;
    default: return false;
  }
}

void TModelStromuForm::aJinaRostlinaExecute() {
  if (NesmiZmenitRostlinu || !VyberRostlinuDrevin || !Dreviny) return;
  // The new plant is picked first and the offer to save comes after it, while Drevinap still holds
  // the old plant to which the model belongs. A negative number or an unknown plant ends the
  // command with nothing changed.
  const Integer n = VyberRostlinuDrevin();
  const tDrevina* d = n >= 0 ? Dreviny->RStrom_P(n) : nullptr;
  if (!d) return;
  if (!NabidniUlozeniZmen()) return;
  Drevinap = *d;
  NastavRostlinu();
  // Called directly, so the new plant's model is handled at once and not after the 400 ms delay.
  tmObnovTimer();
}

// ---- Slots -------------------------------------------------------------------------

void TModelStromuForm::aUlozitDoPametiExecute() {
  if (VybranaPamet < 1 || VybranaPamet > PocetPameti) return;
  // A definition of its own goes into the slot, so later edits do not reach the stored model;
  // whatever the slot held before is deleted by the assignment.
  auto d = std::make_unique<tModelStromuDefinice>();
  FormularDoDefinice(*d);
  PametModelu()[size_t(VybranaPamet - 1)] = std::move(d);
  ePamet->update();
  AktualizujAkce();
}

void TModelStromuForm::aNacistZPametiExecute() {
  if (VybranaPamet < 1 || VybranaPamet > PocetPameti) return;
  const tModelStromuDefinice* d = PametModelu()[size_t(VybranaPamet - 1)].get();
  if (!d) return;
  if (OtazkaAnoNe(tr("Opravdu chcete načíst model stromu z paměti a nahradit jím aktuální model?")) != 1) return;
  // Fills the controls and not AktModelDefinice, which gets the values from the form. The hash of
  // the databank state stays, so differing growth parameters are offered for saving on closing.
  DefiniceDoFormulare(*d);
  RestartujObnovu();
}

void TModelStromuForm::KresliPamet(QPainter& g) {
  // A cell of 26 pixels and a gap of 1 make the pitch of 27 on which the click handler in the
  // constructor counts.
  constexpr int Bunka = 26;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 5; ++c) {
      const int slot = r * 5 + c + 1;
      const bool plny = PametModelu()[size_t(slot - 1)] != nullptr;
      const QRect o(c * (Bunka + 1), r * (Bunka + 1), Bunka, Bunka);
      tStavBunky stav;
      stav.Vybrana = slot == VybranaPamet;
      NastavBarvyBunkyMrizky(g, ePamet, stav);
      if (!stav.Vybrana) {
        // Filled slots are recognised by a green ground and a bold number. The selected cell keeps
        // the colours of the grid selection, so there the bold number alone tells.
        g.setBrush(plny ? QColor(208, 255, 208) : palette().color(QPalette::Base));
        g.setPen(palette().color(QPalette::Text));
      }
      // The cell is filled without an outline, and the pen is then put back because it also
      // carries the colour of the text.
      const QPen pero = g.pen();
      g.setPen(Qt::NoPen);
      g.drawRect(o);
      g.setPen(pero);
      QFont pismo = g.font();
      pismo.setBold(plny);
      g.setFont(pismo);
      g.drawText(o, Qt::AlignCenter, QString::number(slot));
    }
}

void TModelStromuForm::aVynulovatExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete nastavit všechny parametry na výchozí hodnoty?")) != 1) return;
  // Resets materials and leaf settings as well as growth. The hash is left alone, so the new model
  // counts as a change against the databank when its growth differs.
  AktModelDefinice->Vynuluj();
  DefiniceDoFormulare(*AktModelDefinice);
  RestartujObnovu();
}

// ---- Closing -----------------------------------------------------------------------

void TModelStromuForm::aOkExecute() {
  // The action is enabled exactly when a plant is set; without one OK just closes. After a save
  // the hash matches, so done has nothing left to ask. If saving throws, the result is not set.
  if (aUlozitDoDatabanky->isEnabled()) aUlozitDoDatabankyExecute();
  NastavModalResult(mrOk);
}

void TModelStromuForm::done(int aVysledek) {
  // Every way of closing passes the offer to save; Cancel keeps the editor open.
  if (!fZavira) {
    fZavira = true;
    // A save that failed keeps the editor open too.
    bool zustat = true;
    // An exception is reported inside, and since the assignment then does not happen, zustat keeps
    // its true and the editor stays open with the unsaved work.
    ObsluhaSHlasenimChyb([&] {
      zustat = !NabidniUlozeniZmen();
      return true;
    });
    fZavira = false;
    if (zustat) return;
  }
  // Reached once closing is certain; an editor that stays open keeps its preview turning.
  tmOtocNahled->stop();
  tmObnov->stop();
  TVzorBezPaneluOkForm::done(aVysledek);
}

void TModelStromuForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The plant is usually set before the window shows, so its texts and the age limit are brought
  // up to date here together with a fresh growth. The rotation starts here too, because the
  // constructor just checks the action.
  ZobrazInfoORostline();
  RestartujObnovu();
  if (aOtacetModel->isChecked()) tmOtocNahled->start();
  AktualizujAkce();
}

TModalResult UpravModelStromu(QWidget* aVlastnik, const tDrevina* aDrevina, std::function<Integer()> aVyberRostliny) {
  TModelStromuForm f(aVlastnik);
  // Set before the window shows, since aJinaRostlinaExecute does nothing without this function. It
  // matters when aDrevina is null, because a given plant cannot be changed.
  f.VyberRostlinuDrevin = std::move(aVyberRostliny);
  f.Nastav(aDrevina);
  // At the size of the work area from the start: the first model is computed without a
  // break once the window shows, and a window manager maximising it later would have it
  // laid out again only when that is done.
  if (const QScreen* obrazovka = f.screen()) f.resize(obrazovka->availableGeometry().size());
  f.setWindowState(f.windowState() | Qt::WindowMaximized);
  return f.ShowModal();
}
