/*
 * Keeps the price lists in memory, reads and writes them as one binary file, and sorts and
 * searches their items. A tCeniky owns its tCenik objects, and each of them points back through
 * Rodic, so that a change to an item raises the shared Ulozit flag. Loading and a successful save
 * clear that flag, and UlozCenikyJsouLiZmeny saves only when it is set. Put and Get must handle
 * the fields in the same order, as the file holds no field names.
 */
#include "databanks/Ceniky.h"

#include "core/VlastniData.h"
#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/Zpravy.h"
#include "core/VerzeSouboru.h"
#include "databanks/Dreviny.h"
#include "databanks/Specifikace.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <array>
#include <tuple>
#include <QCoreApplication>

namespace {

constexpr std::array<char, 4> Podpis = {'C', 'E', 'N', 0x1A};
constexpr Integer DelkaHlavicky = 10;
constexpr Integer NejvyssiCisloRostliny = 6000;

// Each field in file order, little-endian whatever the machine.
template <class Proud, class F>
void PoleParametru(tPolozkaCeniku& p, Proud& s, F f) {
  f(s, p.Rost);
  f(s, p.Spec);
  f(s, p.vOd);
  f(s, p.vDo);
  f(s, p.Cena);
  f(s, p.Hmotnost);
  f(s, p.PocetKulu);
  f(s, p.DelkaKulu);
  f(s, p.Jama);
}

}  // namespace

void tCenik::Put(TStream& s) const {
  // The header starts as zeros, so the bytes not set below are written as zeros: 4 bytes of
  // signature, 2 of version with the low byte first, then 4 zero bytes.
  std::array<Byte, DelkaHlavicky> h{};
  std::copy(Podpis.begin(), Podpis.end(), h.begin());
  h[4] = static_cast<Byte>(VerzeSouboruCeniku & 0xFF);
  h[5] = static_cast<Byte>(VerzeSouboruCeniku >> 8);
  s.WriteBuffer(h.data(), DelkaHlavicky);
  ZapisString(s, Jmeno);
  ZapisString(s, Zkratka);
  s.WriteValue<SmallInt>(PorizNaklady);
  s.WriteValue<Int64>(MinOdber);
  s.WriteValue<Integer>(Count());
  // Each item is copied because PoleParametru takes it by non-const reference, while Put is const.
  for (tPolozkaCeniku p : fPolozky) PoleParametru(p, s, [](TStream& a, auto& v) { a.WriteValue(v); });
}

// Reads one list from the current position and adds its items to those already held, without
// clearing them first. A wrong signature or a stream that ends too soon raises EReadError.
void tCenik::Get(TStream& s) {
  std::array<Byte, DelkaHlavicky> h{};
  s.ReadBuffer(h.data(), DelkaHlavicky);
  if (!std::equal(Podpis.begin(), Podpis.end(), h.begin(), [](char a, Byte b) { return static_cast<Byte>(a) == b; }))
    throw EReadError(QCoreApplication::translate("Ceniky", "Záznam ceníku má chybnou hlavičku."));
  const Word verze = static_cast<Word>(h[4] | h[5] << 8);
  // For these versions only the header is read, and the name, the other fields and the items stay
  // as they were.
  if (verze <= 300) return;
  // The format number joins the version with the sub-version in byte 8: 489 and 9 give 4899, which
  // still has 8-bit strings, while 490 and 0 give 4900, which does not.
  const bool ansi = JeVerzeSAnsiRetezci(static_cast<uint16_t>(verze * 10 + h[8]));
  Jmeno = NactiString(s, ansi);
  Zkratka = NactiString(s, ansi);
  PorizNaklady = s.ReadValue<SmallInt>();
  MinOdber = s.ReadValue<Int64>();
  const Integer pocet = s.ReadValue<Integer>();
  // The count comes from the file, so it is checked before it is used to reserve memory and to
  // drive the loop.
  s.OverZbyvajici(pocet, sizeof(tPolozkaCeniku));
  fPolozky.reserve(fPolozky.size() + static_cast<size_t>(pocet));
  for (Integer i = 0; i < pocet; ++i) {
    tPolozkaCeniku p;
    PoleParametru(p, s, [](TStream& a, auto& v) { v = a.ReadValue<std::remove_reference_t<decltype(v)>>(); });
    Pridej(p);
  }
}

// A list without an owner has nobody to tell, so its changes raise no flag.
void tCenik::Zmenen() {
  if (Rodic) Rodic->Ulozit = true;
}

void tCenik::Pridej(const tPolozkaCeniku& aPolozka) {
  fPolozky.push_back(aPolozka);
  Zmenen();
}

// Returns a copy, so editing it does not change the list; the edited item must go back through
// Nahrad. An index out of range throws here and in Nahrad, but Odstran ignores it.
tPolozkaCeniku tCenik::Dej(Integer i) const {
  if (i < 0 || i >= Count())
    throw Exception(QCoreApplication::translate("Ceniky", "Položka ceníku %1 neexistuje.").arg(i));
  return fPolozky[static_cast<size_t>(i)];
}

void tCenik::Nahrad(Integer i, const tPolozkaCeniku& aPolozka) {
  if (i < 0 || i >= Count())
    throw Exception(QCoreApplication::translate("Ceniky", "Položka ceníku %1 neexistuje.").arg(i));
  fPolozky[static_cast<size_t>(i)] = aPolozka;
  Zmenen();
}

void tCenik::Odstran(Integer i) {
  if (i < 0 || i >= Count()) return;
  fPolozky.erase(fPolozky.begin() + i);
  Zmenen();
}

void tCenik::Clear() {
  fPolozky.clear();
  Zmenen();
}

void tCenik::Serad() {
  // Plant number → position in the scientific-name order; a plant the databank lacks
  // keeps its own number, and one outside 0..6000 sorts after all of them.
  std::vector<Integer> poradi(NejvyssiCisloRostliny + 1);
  for (Integer i = 0; i <= NejvyssiCisloRostliny; ++i) poradi[static_cast<size_t>(i)] = i;
  if (Dreviny) {
    // The smaller of the two counts keeps the index within LatKey even if the databank reports
    // more items than it has keys.
    const Integer n = std::min<Integer>(Dreviny->PocetPolozekCelkem(), static_cast<Integer>(Dreviny->LatKey.size()));
    for (Integer j = 0; j < n; ++j) {
      const Integer p = Dreviny->LatKey[static_cast<size_t>(j)];
      // LatKey lists plant numbers in name order, and this turns it round. If LatKey starts with
      // 12, 5, then plant 12 gets position 0 and plant 5 gets position 1, so 12 sorts first.
      if (p >= 0 && p <= NejvyssiCisloRostliny) poradi[static_cast<size_t>(p)] = j;
    }
  }
  const auto klic = [&](const tPolozkaCeniku& p) {
    // Adding 1 << 17 (131072) puts numbers outside the table behind 0..6000: 6001 gives 137073 and
    // −1 gives 131071.
    const Integer rost = p.Rost >= 0 && p.Rost <= NejvyssiCisloRostliny ? poradi[static_cast<size_t>(p.Rost)]
                                                                         : (1 << 17) + p.Rost;
    // After the plant come the lower and the upper bound, and last the abbreviation of the
    // specification, not its number.
    return std::make_tuple(rost, p.vOd, p.vDo, Specifikace().DejZkratku(p.Spec));
  };
  // The sort is stable, so items with equal keys keep their order. Vyhledej depends on that order,
  // as it takes the last match.
  std::stable_sort(fPolozky.begin(), fPolozky.end(),
                   [&](const tPolozkaCeniku& a, const tPolozkaCeniku& b) { return klic(a) < klic(b); });
}

// Finds the first item equal in all four values, without treating the bounds as a range. Returns
// −1 if there is none.
Integer tCenik::Najdi(SmallInt aRost, SmallInt aSpec, SmallInt avOd, SmallInt avDo) const {
  const auto it = std::find_if(fPolozky.begin(), fPolozky.end(), [&](const tPolozkaCeniku& p) {
    return p.Rost == aRost && p.Spec == aSpec && p.vOd == avOd && p.vDo == avDo;
  });
  return it == fPolozky.end() ? -1 : static_cast<Integer>(it - fPolozky.begin());
}

Integer tCenik::Vyhledej(SmallInt aRost, SmallInt aSpec, SmallInt aVyska, Boolean aIgnorovatVysku,
                         tPolozkaCeniku& aPolozka) const {
  // Searching from the end lets a later item win over an earlier one. Both bounds are inclusive,
  // so with items 100–150 and 150–200 a height of 150 finds the one that comes later. Without a
  // match aPolozka is left untouched.
  for (Integer i = Count() - 1; i >= 0; --i) {
    const tPolozkaCeniku& p = fPolozky[static_cast<size_t>(i)];
    if (p.Rost == aRost && p.Spec == aSpec && (aIgnorovatVysku || (p.vOd <= aVyska && aVyska <= p.vDo))) {
      aPolozka = p;
      return i;
    }
  }
  return -1;
}

void tCeniky::Pridej(std::unique_ptr<tCenik> aCenik) {
  if (!aCenik) return;
  // The owner must be set before the list is stored, or its later changes would not reach the
  // Ulozit flag.
  aCenik->Rodic = this;
  fSeznam.push_back(std::move(aCenik));
  Ulozit = true;
}

void tCeniky::Clear() {
  fSeznam.clear();
  Ulozit = false;
}

void tCeniky::NactiCeniky(const QString& aSoubor) {
  fSeznam.clear();
  if (!QFileInfo(aSoubor).isFile()) {
    // No file yet: the next save writes one.
    Ulozit = true;
    return;
  }
  // Reading raises Ulozit through each added item. This destructor clears it on every way out from
  // here, even by an exception, so a damaged file is not overwritten until the user changes
  // something. The early return above comes before it and keeps the flag set.
  struct tKonec {
    tCeniky& c;
    ~tKonec() { c.Ulozit = false; }
  } konec{*this};
  // A file that is there but cannot be read raises: saving over it would lose it.
  TMemoryStream s;
  s.LoadFromFile(aSoubor);
  try {
    const Integer pocet = s.ReadValue<Integer>();
    s.OverZbyvajici(pocet, DelkaHlavicky);
    for (Integer i = 0; i < pocet; ++i) {
      auto cenik = std::make_unique<tCenik>(this);
      // The list joins fSeznam only after Get succeeds, so one that breaks off in the middle is
      // dropped whole and those before it remain.
      cenik->Get(s);
      fSeznam.push_back(std::move(cenik));
    }
  } catch (const EReadError& e) {
    throw EReadError(
        QCoreApplication::translate("Ceniky",
                                    "Soubor ceníků %1 je poškozený: %2 Načetly se jen ceníky před poškozeným "
                                    "místem; soubor zůstane, jak je, dokud ceníky nezměníte.")
            .arg(aSoubor, e.Message));
  }
}

void tCeniky::UlozCeniky(const QString& aSoubor) {
  ZalohujSoubor(aSoubor, false, true);
  // The whole content is built in memory first, so a failure in Put cannot leave a half-written
  // file. Ulozit is cleared last, and an exception on the way leaves the changes marked for
  // saving.
  TMemoryStream s;
  s.WriteValue<Integer>(Count());
  for (const auto& c : fSeznam) c->Put(s);
  ZapisProudDoSouboru(aSoubor, s);
  Ulozit = false;
}

tCeniky& Ceniky() {
  static tCeniky seznam;
  return seznam;
}

QString SouborCeniku() { return DataKUlozeni(QStringLiteral("Ceniky.dat")); }

// The price lists hold Czech crowns in any language of the interface.
QString MenaUzivatele() { return QLocale(QLocale::Czech, QLocale::Czechia).currencySymbol(QLocale::CurrencySymbol); }

QString TextCeny(Int64 aSetiny) {
  // The price is held in hundredths, so 12345 is shown as 123.45 with the decimal sign that Format
  // uses.
  const QString cislo = Format(QStringLiteral("%.2n"), {static_cast<Double>(aSetiny) / 100.0});
  const QString mena = MenaUzivatele();
  return mena.isEmpty() ? cislo : cislo + u' ' + mena;
}

// Turns a platform Exception from saving into a message and returns normally. It does not clear
// any flag itself; that is left to aUloz, so after a failure the next call tries again.
void UlozZmeneneSeZpravou(Boolean aUlozit, const std::function<void()>& aUloz) {
  if (!aUlozit) return;
  try {
    aUloz();
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
}

void UlozCenikyJsouLiZmeny() {
  UlozZmeneneSeZpravou(Ceniky().Ulozit, [] { Ceniky().UlozCeniky(SouborCeniku()); });
}
