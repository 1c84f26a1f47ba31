/*
 * Loads, saves, filters and sorts a list of sprinkler models that the databank object owns.
 * Loading checks a ten-byte header, works out from its version whether strings are 8-bit, then
 * reads a count and the models; saving builds the same sequence in memory before it touches the
 * file. Put and Get of a model must name the fields in the same order, since the stream carries no
 * field marks. Vyber and SeradVyber work on bare pointers into the list, which are valid only
 * while those models stay in it.
 */
#include "databanks/ZavlahyDb.h"

#include "core/Format.h"
#include "core/Proudy.h"
#include "core/VlastniData.h"
#include "core/Soubory.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Katalogy.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <array>
#include <QCoreApplication>

namespace {

constexpr Word VerzeSouboru = 625;
constexpr Byte PodverzeSouboru = 0;
constexpr std::array<char, 4> PodpisZavlah = {'Z', 'V', '1', 0x1A};
// A model with empty texts: type, three string lengths, the diameter, the thread and
// thirteen numbers.
constexpr int64_t NejmensiModel = 1 + 3 * 4 + 8 + 1 + 13 * 8;

Boolean Obsahuje(const QString& aKde, const QString& aCo) {
  // Both texts are raised to upper case by the rules of the default locale, so the outcome for
  // some letters depends on the user's language.
  const QLocale lokal;
  return lokal.toUpper(aKde).contains(lokal.toUpper(aCo));
}

// True for "Zavlahy1.dat", false for "data/Zavlahy1.dat" or "./Zavlahy1.dat", which are then used
// as paths just as given.
bool JeBezSlozky(const QString& aSoubor) { return QFileInfo(aSoubor).fileName() == aSoubor; }

}  // namespace

Double tZavlahyDbPostrikovac::Reprezentant(Double aOd, Double aDo) {
  // Equal signs mean both or neither are given: 2 and 4 give 3, while -1 and -1 give -1, still
  // "not given". With 2 and -1 the result is 2. Zero counts as given.
  if ((aOd >= 0) == (aDo >= 0)) return (aOd + aDo) / 2;
  return aOd >= 0 ? aOd : aDo;
}

void tZavlahyDbPostrikovac::Put(TStream& s) const {
  s.WriteValue<Byte>(Typ);
  ZapisString(s, Vyrobce);
  ZapisString(s, Model);
  ZapisString(s, Popis);
  s.WriteValue<Double>(PrumerPotrubi);
  s.WriteValue<Byte>(Zavit);
  for (const Double d : {TlakOd, TlakDo, PrutokOd, PrutokDo, VysuvOd, VysuvDo, PolomerOd, PolomerDo, fUhelOd, fUhelDo,
                         Sirka, Delka, Cena})
    s.WriteValue<Double>(d);
}

void tZavlahyDbPostrikovac::Get(TStream& s, Boolean aAnsi) {
  Typ = static_cast<tZavlahyTypPostrikovace>(s.ReadValue<Byte>());
  Vyrobce = NactiString(s, aAnsi);
  Model = NactiString(s, aAnsi);
  Popis = NactiString(s, aAnsi);
  PrumerPotrubi = s.ReadFinite<Double>();
  Zavit = static_cast<tZavlahyTypZavitu>(s.ReadValue<Byte>());
  for (Double* d : {&TlakOd, &TlakDo, &PrutokOd, &PrutokDo, &VysuvOd, &VysuvDo, &PolomerOd, &PolomerDo})
    *d = s.ReadFinite<Double>();
  // The angles go through their setters so that a stored 400 becomes 360 here too; they sit
  // between the radius and the rectangle, as Put writes them.
  SetUhelOd(s.ReadFinite<Double>());
  SetUhelDo(s.ReadFinite<Double>());
  for (Double* d : {&Sirka, &Delka, &Cena}) *d = s.ReadFinite<Double>();
}

Boolean tZavlahyDbPostrikovac::SplnujePodminku(const QString& aVyrobce, const QString& aHledat) const {
  // The manufacturer must match and, besides it, either the model or the description; a hit in the
  // description alone is enough for the second text.
  if (!aVyrobce.isEmpty() && !Obsahuje(Vyrobce, aVyrobce)) return false;
  return aHledat.isEmpty() || Obsahuje(Model, aHledat) || Obsahuje(Popis, aHledat);
}

Integer tZavlahyDbPostrikovace::IndexOf(const tZavlahyDbPostrikovac* aPostrikovac) const {
  // Compares addresses, not contents: an equal copy of a model is not found.
  for (size_t i = 0; i < Polozky.size(); ++i)
    if (Polozky[i].get() == aPostrikovac) return static_cast<Integer>(i);
  return -1;
}


void tZavlahyDbPostrikovace::Nacti(const QString& aSoubor) {
  // Emptied before anything can return or throw, so the former models never survive a failed load.
  Polozky.clear();
  const QString cesta = JeBezSlozky(aSoubor) ? DataKeCteni(aSoubor) : aSoubor;
  if (!QFileInfo::exists(cesta)) return;
  TFileStream s(cesta, TFileStream::fmOpenRead);
  std::array<char, 10> hlavicka{};
  s.ReadBuffer(hlavicka.data(), static_cast<int64_t>(hlavicka.size()));
  if (!std::equal(PodpisZavlah.begin(), PodpisZavlah.end(), hlavicka.begin()))
    throw Exception(
        Format(QCoreApplication::translate("ZavlahyDb", "Soubor %s neobsahuje databázi postřikovačů."), {cesta}));
  // Low byte first: 0x71 and 0x02 give 0x0271 = 625. The casts to Byte keep a byte of 0x80 or more
  // from turning negative and spoiling the upper bits.
  const Word verze = static_cast<Byte>(hlavicka[4]) | static_cast<Word>(static_cast<Byte>(hlavicka[5]) << 8);
  const Integer verzeProudu = verze * 10 + static_cast<Byte>(hlavicka[6]);
  // Version 625.0 becomes 6250. The number can exceed 16 bits, so it is compared before the cast;
  // otherwise a large version would wrap round and could pass for an old one with 8-bit strings.
  Get(s, verzeProudu < 65536 && JeVerzeSAnsiRetezci(static_cast<uint16_t>(verzeProudu)));
}

void tZavlahyDbPostrikovace::Uloz(const QString& aSoubor) const {
  const QString cesta = JeBezSlozky(aSoubor) ? DataKUlozeni(aSoubor) : aSoubor;
  ZalohujSoubor(cesta, false, false);
  TMemoryStream obsah;
  ZapisSoubor(obsah);
  ZapisProudDoSouboru(cesta, obsah);
}

void tZavlahyDbPostrikovace::ZapisSoubor(TStream& s) const {
  s.WriteBuffer(PodpisZavlah.data(), static_cast<int64_t>(PodpisZavlah.size()));
  s.WriteValue<Word>(VerzeSouboru);
  s.WriteValue<Byte>(PodverzeSouboru);
  for (int i = 0; i < 3; ++i) s.WriteValue<Byte>(0);
  Put(s);
}

void tZavlahyDbPostrikovace::Put(TStream& s) const {
  s.WriteValue<Integer>(Count());
  for (const auto& p : Polozky) p->Put(s);
}

void tZavlahyDbPostrikovace::Get(TStream& s, Boolean aAnsi) {
  Polozky.clear();
  const Integer n = s.ReadValue<Integer>();
  // The count is checked before the loop against the smallest possible model, 1 + 12 + 8 + 1 + 104
  // = 126 bytes.
  s.OverZbyvajici(n, NejmensiModel);
  std::vector<std::unique_ptr<tZavlahyDbPostrikovac>> nove;
  for (Integer i = 0; i < n; ++i) {
    auto p = std::make_unique<tZavlahyDbPostrikovac>();
    p->Get(s, aAnsi);
    nove.push_back(std::move(p));
  }
  // The models collect in a local list and move over only when all are read; an exception on the
  // way discards them and the databank stays empty.
  Polozky = std::move(nove);
}

QStringList tZavlahyDbPostrikovace::DejVyrobce() const {
  QStringList r;
  // The first spelling met is the one kept: "Alfa" followed by "ALFA" yields one entry, "Alfa".
  for (const auto& p : Polozky)
    if (std::none_of(r.begin(), r.end(), [&p](const QString& v) { return PorovnejNazvyKatalogu(v, p->Vyrobce) == 0; }))
      r << p->Vyrobce;
  std::stable_sort(r.begin(), r.end(), [](const QString& a, const QString& b) { return PorovnejNazvyKatalogu(a, b) < 0; });
  return r;
}

std::vector<tZavlahyDbPostrikovac*> tZavlahyDbPostrikovace::Vyber(const QString& aVyrobce, const QString& aHledat) const {
  std::vector<tZavlahyDbPostrikovac*> r;
  for (const auto& p : Polozky)
    if (p->SplnujePodminku(aVyrobce, aHledat)) r.push_back(p.get());
  return r;
}

void tZavlahyDbPostrikovace::SeradVyber(std::vector<tZavlahyDbPostrikovac*>& aVyber) {
  // Only the pointers change places, the databank keeps its order. Models equal in both names stay
  // in the order they came in.
  std::stable_sort(aVyber.begin(), aVyber.end(), [](const tZavlahyDbPostrikovac* a, const tZavlahyDbPostrikovac* b) {
    const int v = PorovnejNazvyKatalogu(a->Vyrobce, b->Vyrobce);
    return v != 0 ? v < 0 : PorovnejNazvyKatalogu(a->Model, b->Model) < 0;
  });
}

tZavlahyDbPostrikovace& ZavlahyDb() {
  static tZavlahyDbPostrikovace databanka;
  return databanka;
}
