/*
 * Keeps the parameters of a plant model and moves them between memory, named access, a hash and a
 * versioned file. One table, Pole, drives nearly all of it: defaults, clamping, lookup by name,
 * writing and reading walk the same rows, so a numeric field behaves alike everywhere. Reading
 * starts from the defaults and then takes as much as the file's version holds. The repeat limit of
 * the bark texture, the materials and the flags lie outside the table and are handled by hand in
 * Vynuluj, Put and Get, whose orders must agree.
 */
#include "plantlook/ModelStromuDefinice.h"

#include "core/Bajty.h"
#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/VlastniData.h"
#include "core/Zpravy.h"
#include "databanks/Drevina.h"
#include "plantlook/ModelStromuJedinec.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <variant>
#include <QCoreApplication>

namespace {

using D = tModelStromuDefinice;
using tClen = std::variant<Single D::*, Integer D::*>;

// A row ties a name to a member pointer, of type Single or Integer; the variant tells Nastav,
// Zapis and Precti how to convert and how to stream the field. The limits are Double for both
// kinds.
struct tPole {
  const char* Nazev;
  tClen Clen;
  Double Vychozi, Min, Max;
};

// Every numeric field once: the stream order, the defaults and the setters' ranges.
// The first 27 are the growth fields the hash covers.
constexpr tPole Pole[] = {
    {"KorunaNepravidelnost", &D::fKorunaNepravidelnost, 0.03, 0, 1},
    {"KorunaNepravidelnostVyhlazeni", &D::fKorunaNepravidelnostVyhlazeni, 0.6, 0, 1},
    {"NahodnaChybaRustu", &D::fNahodnaChybaRustu, 0, 0, 0.9},
    {"KmenyPocet", &D::fKmenyPocet, 1, 1, 100},
    {"KmenyVariabilita", &D::fKmenyVariabilita, 0, 0, 1},
    {"KmenyTloustka", &D::fKmenyTloustka, 1, 0.1, 10},
    {"AtraktoryPocet", &D::fAtraktoryPocet, 1000, 1, 100000},
    {"AtraktoryProbuzeniPodil", &D::fAtraktoryProbuzeniPodil, 0.7, 0, 1},
    {"AtraktoryProbuzeniMin", &D::fAtraktoryProbuzeniMin, 50, 0, 500},
    {"AtraktoryProbuzeniMax", &D::fAtraktoryProbuzeniMax, 100, 0, 500},
    {"DosahMin", &D::fDosahMin, 0.7, 0, 2},
    {"DosahMax", &D::fDosahMax, 1, 0, 2},
    {"OdumreniMin", &D::fOdumreniMin, 0.01, 0, 1},
    {"OdumreniMax", &D::fOdumreniMax, 0.013, 0, 1},
    {"VodorovneRozmisteni", &D::fVodorovneRozmisteni, 0, -50, 50},
    {"SvisleRozmisteni", &D::fSvisleRozmisteni, 0, -5, 5},
    {"Prirustek", &D::fPrirustek, 0.009, 0.001, 0.1},
    {"TropismusZ", &D::fTropismusZ, 0, -1, 1},
    {"PreferenceStredu", &D::fPreferenceStredu, 0, 0, 10},
    {"OpravdovyRust", &D::fOpravdovyRust, 50, 0, 100},
    {"PosunUzluZpetAKoef", &D::fPosunUzluZpetAKoef, 0.5, 0, 0.8},
    {"PosunUzluZpetAPocet", &D::fPosunUzluZpetAPocet, 1, 0, 50},
    {"PosunUzluZpetBKoef", &D::fPosunUzluZpetBKoef, 0.5, 0, 0.8},
    {"PosunUzluZpetBPocet", &D::fPosunUzluZpetBPocet, 1, 0, 50},
    {"SpojovaniVetviKoeficient", &D::fSpojovaniVetviKoeficient, 2, 1.5, 2.5},
    {"OptimalizaceRovnych", &D::fOptimalizaceRovnych, 7, 0, 50},
    {"OptimalizaceBlizkych", &D::fOptimalizaceBlizkych, 0.1, 0, 1},
    {"VelikostListuMetry", &D::fVelikostListuMetry, 0.15, 0, 1},
    {"RozestupListuMetry", &D::fRozestupListuMetry, 0.05, 0.001, 0.5},
    {"MiraOlisteni", &D::fMiraOlisteni, 0.15, 0, 1},
    {"OsaListuZplosteniVodorovnych", &D::fOsaListuZplosteniVodorovnych, 0.8, 0, 1},
    {"OsaListuSvisleMin", &D::fOsaListuSvisleMin, -2, -100, 100},
    {"OsaListuSvisleMax", &D::fOsaListuSvisleMax, -1.5, -100, 100},
    {"OsaListuSmerVetveMin", &D::fOsaListuSmerVetveMin, 0.8, -100, 100},
    {"OsaListuSmerVetveMax", &D::fOsaListuSmerVetveMax, 1, -100, 100},
    {"NormalaListuSmerVetveMin", &D::fNormalaListuSmerVetveMin, 0.5, -100, 100},
    {"NormalaListuSmerVetveMax", &D::fNormalaListuSmerVetveMax, 0.5, -100, 100},
    {"NormalaListuSvisleMin", &D::fNormalaListuSvisleMin, 2, -100, 100},
    {"NormalaListuSvisleMax", &D::fNormalaListuSvisleMax, 2, -100, 100},
    {"NormalaListuOdKmeneMin", &D::fNormalaListuOdKmeneMin, 1, -100, 100},
    {"NormalaListuOdKmeneMax", &D::fNormalaListuOdKmeneMax, 1, -100, 100},
};
// Splits Pole by position, not by name. A growth row added to the table must raise this number,
// otherwise the last growth field slides into the leaf part and both the hash and the file layout
// change.
constexpr int PocetRustovych = 27;
constexpr std::span<const tPole> Rustova(Pole, PocetRustovych);
constexpr std::span<const tPole> Listova(Pole + PocetRustovych, std::size(Pole) - PocetRustovych);

// Names copied out of Pole once, in the same order; NazvyHodnot hands out a span into this array,
// which lives as long as the program.
const auto NazvyPoli = [] {
  std::array<const char*, std::size(Pole)> a{};
  for (size_t i = 0; i < a.size(); ++i) a[i] = Pole[i].Nazev;
  return a;
}();

constexpr char Hlavicka[4] = {'M', 'O', '1', 0x1A};
// The four signature bytes and six zero bytes after them; reading compares the signature alone.
constexpr int DelkaHlavicky = 10;

// Clamps before converting, so an Integer field is rounded from a value already in range: 0 for
// KmenyPocet becomes 1, and 2.6 becomes 3. The member pointer sits inside the variant, hence the
// double dereference for Single.
void Nastav(D& d, const tPole& p, Double v) {
  v = std::clamp(v, p.Min, p.Max);
  if (const auto* s = std::get_if<Single D::*>(&p.Clen))
    d.**s = static_cast<Single>(v);
  else
    d.*std::get<Integer D::*>(p.Clen) = static_cast<Integer>(std::lround(v));
}

// Singles and Integers take four bytes apiece without names or separators, so the order of the
// rows is the format.
void Zapis(const D& d, TStream& s, std::span<const tPole> aPole) {
  for (const tPole& p : aPole) {
    if (const auto* c = std::get_if<Single D::*>(&p.Clen))
      s.WriteValue<Single>(d.**c);
    else
      s.WriteValue<Integer>(d.*std::get<Integer D::*>(p.Clen));
  }
}

[[noreturn]] void Poskozeno() {
  throw EReadError(QCoreApplication::translate("ModelStromuDefinice", "Chyba při čtení dat modelu rostliny."));
}

// Reads in the order Zapis wrote and checks each number after storing it. The slack matters at the
// limits: 0.1, the maximum of Prirustek, is about 0.1000000015 as a Single and would fail an exact
// comparison. On damage the exception leaves the fields read so far in d.
void Precti(D& d, TStream& s, std::span<const tPole> aPole) {
  for (const tPole& p : aPole) {
    Double v;
    if (const auto* c = std::get_if<Single D::*>(&p.Clen))
      v = d.**c = s.ReadValue<Single>();
    else
      v = d.*std::get<Integer D::*>(p.Clen) = s.ReadValue<Integer>();
    // The editor cannot write what lies outside the range (a little slack for what a
    // single rounds to); a damaged file could make the generator run without end.
    if (!std::isfinite(v) || v < p.Min - 1e-4 || v > p.Max + 1e-4) Poskozeno();
  }
}

}  // namespace

tModelStromuDefinice::tModelStromuDefinice()
    : fMaterialKmene(std::make_unique<tMaterial>()), fMaterialListu(std::make_unique<tMaterial>()) {
  Vynuluj();
}

tModelStromuDefinice::~tModelStromuDefinice() = default;

// The materials are assigned in place, so the objects behind the two pointers stay the same. Get
// relies on this method for the fields an older file lacks.
void tModelStromuDefinice::Vynuluj() {
  for (const tPole& p : Pole) Nastav(*this, p, p.Vychozi);
  fPouzitMaterialKmene = false;
  fTexturuKmeneOpakovatMax = 4;
  *fMaterialKmene = tMaterial{};
  *fMaterialListu = tMaterial{};
  fMaterialKmene->SetTextInt(264);
  fMaterialListu->SetTextInt(204);
  fOpravitMaterialKmene = fOpravitMaterialListu = true;
  fNactenaVerze = AktualniVerze;
}

void tModelStromuDefinice::SetAtraktoryPocet(Integer v) { NastavHodnotu(QStringLiteral("AtraktoryPocet"), v); }
void tModelStromuDefinice::SetPrirustek(Single v) { NastavHodnotu(QStringLiteral("Prirustek"), v); }

// Searches the table and clamps through Nastav, so an out-of-range value is cut, not refused;
// false means an unknown name. The repeat limit needs a branch of its own because it is a SmallInt
// stored between the growth and leaf groups.
Boolean tModelStromuDefinice::NastavHodnotu(const QString& aNazev, Double aHodnota) {
  for (const tPole& p : Pole)
    if (aNazev == QLatin1String(p.Nazev)) {
      Nastav(*this, p, aHodnota);
      return true;
    }
  if (aNazev == QLatin1String("TexturuKmeneOpakovatMax")) {
    fTexturuKmeneOpakovatMax = static_cast<SmallInt>(std::clamp<Double>(std::lround(aHodnota), 1, 100));
    return true;
  }
  return false;
}

Double tModelStromuDefinice::DejHodnotu(const QString& aNazev) const {
  for (const tPole& p : Pole)
    if (aNazev == QLatin1String(p.Nazev)) {
      if (const auto* c = std::get_if<Single D::*>(&p.Clen)) return this->**c;
      return this->*std::get<Integer D::*>(p.Clen);
    }
  if (aNazev == QLatin1String("TexturuKmeneOpakovatMax")) return fTexturuKmeneOpakovatMax;
  return 0;
}

// Tests against the exact limits, without the slack Precti allows and without changing a
// definition.
Boolean tModelStromuDefinice::JeVRozsahu(const QString& aNazev, Double aHodnota) {
  for (const tPole& p : Pole)
    if (aNazev == QLatin1String(p.Nazev)) return aHodnota >= p.Min && aHodnota <= p.Max;
  return aNazev == QLatin1String("TexturuKmeneOpakovatMax") && aHodnota >= 1 && aHodnota <= 100;
}

std::span<const char* const> tModelStromuDefinice::NazvyHodnot() { return NazvyPoli; }

// Covers the 27 growth fields, 27 times 4 = 108 bytes. Two definitions that differ in leaves,
// materials or bark settings therefore have the same hash.
TBytes tModelStromuDefinice::Hash() const {
  TMemoryStream s;
  Put(s, true);
  return Sha1ZBufferu(s.Memory(), static_cast<int>(s.Size()));
}

// With aJenProHash even the version number is left out, so a new file version alone does not alter
// the hashes. In the full form the leaf fields come last, after the materials, and Get must read
// them there.
void tModelStromuDefinice::Put(TStream& s, Boolean aJenProHash) const {
  if (!aJenProHash) s.WriteValue<Integer>(AktualniVerze);
  Zapis(*this, s, Rustova);
  if (aJenProHash) return;
  s.WriteValue<SmallInt>(fTexturuKmeneOpakovatMax);
  s.WriteValue<Boolean>(fPouzitMaterialKmene);
  fMaterialKmene->Put(s);
  fMaterialListu->Put(s);
  s.WriteValue<Boolean>(fOpravitMaterialKmene);
  s.WriteValue<Boolean>(fOpravitMaterialListu);
  Zapis(*this, s, Listova);
}

void tModelStromuDefinice::Get(TStream& s) {
  Vynuluj();
  // Version 1 ends after the growth fields, 2 adds the repeat limit, 3 adds the leaf fields, and 4
  // puts the materials and flags in between. The exits below follow these steps; what they skip
  // keeps the defaults from Vynuluj.
  fNactenaVerze = s.ReadValue<Cardinal>();
  if (fNactenaVerze > AktualniVerze) {
    fNactenaVerze = AktualniVerze;
    ZobrazZpravuAPrerus(QCoreApplication::translate(
        "ModelStromuDefinice", "Model rostliny je v novější verzi, než dokáže Vámi používaná verze programu otevřít."));
  }
  Precti(*this, s, Rustova);
  if (fNactenaVerze <= 1) return;
  fTexturuKmeneOpakovatMax = s.ReadValue<SmallInt>();
  // The same limits as in NastavHodnotu, checked here by hand because Precti sees just the table
  // rows.
  if (fTexturuKmeneOpakovatMax < 1 || fTexturuKmeneOpakovatMax > 100) Poskozeno();
  if (fNactenaVerze > 3) {
    fPouzitMaterialKmene = s.ReadValue<Byte>() != 0;
    fMaterialKmene->Get(s);
    fMaterialListu->Get(s);
    fOpravitMaterialKmene = s.ReadValue<Byte>() != 0;
    fOpravitMaterialListu = s.ReadValue<Byte>() != 0;
  }
  if (fNactenaVerze == 2) return;
  Precti(*this, s, Listova);
}

void tModelStromuDefinice::NactiZeSouboru(const QString& aSoubor) {
  TFileStream f(aSoubor, TFileStream::fmOpenRead);
  char hlavicka[DelkaHlavicky];
  if (f.Read(hlavicka, DelkaHlavicky) != DelkaHlavicky || std::memcmp(hlavicka, Hlavicka, 4) != 0)
    ZobrazZpravuAPrerus(
        Format(QCoreApplication::translate("ModelStromuDefinice",
                                           "Soubor %0:s neobsahuje model rostliny, nebo je soubor poškozený."),
               {aSoubor}));
  Get(f);
}

void tModelStromuDefinice::UlozDoSouboru(const QString& aSoubor) const {
  ZalohujSoubor(aSoubor, false, true);
  // The model is put together in memory first, so an exception while serialising comes before the
  // target file is created and leaves no half-written one.
  TMemoryStream s;
  s.WriteBuffer(Hlavicka, 4);
  const char nuly[DelkaHlavicky - 4] = {};
  s.WriteBuffer(nuly, sizeof nuly);
  Put(s, false);
  TFileStream f(aSoubor, TFileStream::fmCreate);
  f.WriteBuffer(s.Memory(), s.Size());
}

QString tModelStromuDefinice::NazevSouboruSModelem(const tDrevina& aDrevina) {
  return NazevSouboruSModelem(aDrevina.Zadal, aDrevina.Cislo);
}

QString tModelStromuDefinice::NazevSouboruSModelem(Word aZadal, Word aCislo) {
  return DejKodRostliny(aZadal, aCislo) + QStringLiteral(".dat");
}

QString tModelStromuDefinice::SouborVlastnihoModelu(const QString& aNazev) {
  return DataKUlozeni(QStringLiteral("Modely01/") + aNazev);
}

QString tModelStromuDefinice::SouborModeluKeCteni(const QString& aNazev) {
  // A model in Modely01 takes precedence over the one shipped in Modely00. The fallback path is
  // not tested, so the caller must check that the file exists.
  const QString soubor = DataKeCteni(QStringLiteral("Modely01/") + aNazev);
  return QFileInfo::exists(soubor) ? soubor : SlozkaProgramu + QStringLiteral("Modely00/") + aNazev;
}

void tModelStromuDefinice::NastavVykreslovaniListu(tModelStromuVykreslovani& v, Single aDelitel) const {
  // A divisor of practically zero counts as 1 and avoids dividing by it. Otherwise metres become
  // model units: a 0.15 m leaf with 10 metres a unit is 0.015.
  if (std::fabs(aDelitel) < 1e-6F) aDelitel = 1;
  v.RozestupOlisteni = fRozestupListuMetry / aDelitel;
  v.VelikostOlisteni = fVelikostListuMetry / aDelitel;
  v.OsaListuZplosteniVodorovnych = fOsaListuZplosteniVodorovnych;
  // Turns the share of foliage into a size threshold: 0.15 gives 0.85 of MaxVelikost. This reads
  // v.MaxVelikost, which is why the caller must set it beforehand.
  v.MinVelikostProOlisteni = v.MaxVelikost * (1 - fMiraOlisteni);
  // A pair of limits becomes a base and a spread: -2 and -1.5 give base -2 and spread 0.5. The
  // limits are not sorted, so a minimum above the maximum gives a negative spread.
  const auto rozsah = [](Single aMin, Single aMax, Single& aZaklad, Single& aRozptyl) {
    aZaklad = aMin;
    aRozptyl = aMax - aMin;
  };
  rozsah(fOsaListuSvisleMin, fOsaListuSvisleMax, v.OsaListuSvisleZaklad, v.OsaListuSvisleRozptyl);
  rozsah(fOsaListuSmerVetveMin, fOsaListuSmerVetveMax, v.OsaListuSmerVetveZaklad, v.OsaListuSmerVetveRozptyl);
  rozsah(fNormalaListuSmerVetveMin, fNormalaListuSmerVetveMax, v.NormalaListuSmerVetveZaklad,
         v.NormalaListuSmerVetveRozptyl);
  rozsah(fNormalaListuSvisleMin, fNormalaListuSvisleMax, v.NormalaListuSvisleZaklad, v.NormalaListuSvisleRozptyl);
  rozsah(fNormalaListuOdKmeneMin, fNormalaListuOdKmeneMax, v.NormalaListuOdKmeneZaklad,
         v.NormalaListuOdKmeneRozptyl);
}
