/*
 * Defines the shared start-up variables and fills them in one pass through PripravStavProgramu.
 * InicializujStavProgramu is the guarded way in, which runs that pass the first time and then
 * returns at once. The order of the pass matters: the parameters are stored first, the folders are
 * set before the INI path is built from one of them, and the log handler is installed last. Until
 * the pass has run the tables are empty or zero, so readers must come after it.
 */
#include "elements/StavProgramu.h"

#include <QCoreApplication>
#include <cmath>

#include "core/Hlaseni.h"
#include "core/PrikazovyRadek.h"
#include "core/Slozky.h"
#include "core/TvlIni.h"
#include "core/VerzeSouboru.h"
#include "core/Hlaseni.h"
#include "core/PrikazovyRadek.h"
#include "core/Slozky.h"
#include "platform/Aplikace.h"
#include "platform/Schranka.h"

uint32_t CFPrvky = 0;
uint32_t CFObjektyNaZdi = 0;
uint32_t CFRozvrzeniTisku = 0;
uint32_t CFCislovaniRostlin = 0;
uint32_t CFPripojenyPodkladDxf = 0;
bool Potlaceni3D = false;
std::array<QString, 8> DelkyKulu;
std::array<QString, 8> DelkyKuluSk;
std::array<QString, 7> NazvyInzenyrskychSiti;
std::array<int16_t, 450> SinusTabulka{};
std::array<int16_t, 450> SinusTabulkaOrezana{};

namespace {

// Both tables start from the same list, whose empty first and last entries are then replaced by
// words. The translated words are looked up during this call, so a translator installed later does
// not change them.
void NaplnDelkyKulu() {
  static const char* const kDelky[8] = {"", "1,5 m", "1,8 m", "2,0 m", "2,2 m", "2,5 m", "3,0 m", ""};
  for (int i = 0; i < 8; ++i) DelkyKulu[i] = DelkyKuluSk[i] = QString::fromUtf8(kDelky[i]);
  DelkyKulu[0] = QCoreApplication::translate("StavProgramu", "žádný");
  DelkyKulu[7] = QCoreApplication::translate("StavProgramu", "delší");
  // The Slovak reports' own words, whatever the interface's language.
  DelkyKuluSk[0] = QStringLiteral("žiadny");  // NOI18N
  DelkyKuluSk[7] = QStringLiteral("dlhší");   // NOI18N
}

// The table runs 90 entries past a full circle, so the cosine of 0 to 359 degrees can be read at
// index + 90 without wrapping. At 45 degrees 0.7071 * 127 = 89.8 is stored as 90; at 225 degrees
// the first table holds -90 and the clipped one -1.
void NaplnSinusoveTabulky() {
  for (int i = 0; i < 450; ++i) {
    SinusTabulka[i] = static_cast<int16_t>(std::nearbyint(std::sin(i * M_PI / 180) * 127));
    SinusTabulkaOrezana[i] = std::max<int16_t>(SinusTabulka[i], -1);
  }
}

}  // namespace

void InicializujStavProgramu(const QStringList& aParametry) {
  static bool hotovo = false;
  if (hotovo) return;
  // Set before the work, so a call made during the preparation returns instead of starting it
  // again.
  hotovo = true;
  PripravStavProgramu(aParametry);
}

void PripravStavProgramu(const QStringList& aParametry) {
  ParametryProgramu = aParametry;
  NaplnDelkyKulu();
  NastavPevneSlozky();
  // The file name is appended with no separator between, so SlozkaProgramu must already end in
  // one.
  NastaveniIni.NactiZIniSouboru(SlozkaProgramu + QStringLiteral("Tvl.ini"));
  QString konfigurace;
  // Without the switch C the folder becomes empty, which also clears a value left by an earlier
  // call.
  SlozkaKonfigurace = HodnotaPrepinace(aParametry, QStringLiteral("C"), konfigurace) ? UplnaCestaKeSlozce(konfigurace)
                                                                                    : QString();
  // The position in the list is the code of the network kind, so reordering the names would
  // relabel existing lines.
  NazvyInzenyrskychSiti = {QCoreApplication::translate("StavProgramu", "Vodovod"),
                           QCoreApplication::translate("StavProgramu", "Kanalizace"),
                           QCoreApplication::translate("StavProgramu", "Plynovod"),
                           QCoreApplication::translate("StavProgramu", "Elektrické vedení"),
                           QCoreApplication::translate("StavProgramu", "Sdělovací vedení"),
                           QCoreApplication::translate("StavProgramu", "Teplovod"),
                           QCoreApplication::translate("StavProgramu", "Drenážní potrubí")};
  CFPrvky = ZaregistrujFormatSchranky(QStringLiteral("Prvky Tarvolin"));
  CFObjektyNaZdi = ZaregistrujFormatSchranky(QStringLiteral("Tarvolin - okna"));
  // Clipboard format names: other running copies of the program look them up.
  CFRozvrzeniTisku = ZaregistrujFormatSchranky(QStringLiteral("Tarvolin - rozvržení tisku"));             // NOI18N
  CFCislovaniRostlin = ZaregistrujFormatSchranky(QStringLiteral("Tarvolin - číslování rostlin"));         // NOI18N
  CFPripojenyPodkladDxf = ZaregistrujFormatSchranky(QStringLiteral("Tarvolin - připojený podklad DXF"));  // NOI18N
  Potlaceni3D = JePrepinac(aParametry, QStringLiteral("Potlacit3D"));
  NaplnSinusoveTabulky();
  // Failures that reach the message loop are logged from now on.
  NastavZapisDoHlaseni(ZapisDoHlaseni);
}
