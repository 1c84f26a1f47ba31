#include "databanks/Ceniky.h"

#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFileInfo>
#include <array>

namespace {

constexpr std::array<char, 4> Podpis = {'C', 'E', 'N', 0x1A};
constexpr Word VerzeSouboru = 625;

}  // namespace

void tCenik::Zmeneno() {
  if (Rodic) Rodic->Ulozit = true;
}

void tCenik::Put(TStream& s) const {
  s.WriteBuffer(Podpis.data(), static_cast<int64_t>(Podpis.size()));
  s.WriteValue<Word>(VerzeSouboru);
  for (int i = 0; i < 4; ++i) s.WriteValue<Byte>(0);  // two zero bytes, the sub-version, zero
  ZapisString(s, Jmeno);
  ZapisString(s, Zkratka);
  s.WriteValue<SmallInt>(PorizNaklady);
  s.WriteValue<int64_t>(MinOdber);
  s.WriteValue<Integer>(Count());
  for (const tPolozkaCeniku& p : fPolozky) s.WriteBuffer(&p, sizeof p);
}

void tCenik::Get(TStream& s) {
  std::array<char, 10> hlavicka{};
  s.ReadBuffer(hlavicka.data(), static_cast<int64_t>(hlavicka.size()));
  // A foreign list is damage to report, not a silent end of the start-up.
  if (!std::equal(Podpis.begin(), Podpis.end(), hlavicka.begin()))
    throw EReadError(QStringLiteral("Ceník nemá platnou hlavičku, soubor ceníků je poškozen."));
  const Word verze = static_cast<Word>(static_cast<Byte>(hlavicka[4]) | static_cast<Byte>(hlavicka[5]) << 8);
  if (verze <= 300) return;
  const auto verzeProudu = static_cast<uint16_t>(verze * 10 + static_cast<Byte>(hlavicka[8]));
  const bool ansi = JeVerzeSAnsiRetezci(verzeProudu);
  Jmeno = NactiString(s, ansi);
  Zkratka = NactiString(s, ansi);
  PorizNaklady = s.ReadValue<SmallInt>();
  MinOdber = s.ReadValue<int64_t>();
  const Integer n = s.ReadValue<Integer>();
  s.OverZbyvajici(n, sizeof(tPolozkaCeniku));
  for (Integer i = 0; i < n; ++i) {
    tPolozkaCeniku p;
    s.ReadBuffer(&p, sizeof p);
    Pridej(p);
  }
}

void tCenik::Pridej(const tPolozkaCeniku& aPolozka) {
  fPolozky.push_back(aPolozka);
  Zmeneno();
}

void tCenik::Clear() {
  fPolozky.clear();
  Zmeneno();
}

Integer tCenik::Najdi(SmallInt aRost, SmallInt aSpec, SmallInt avOd, SmallInt avDo) const {
  for (Integer i = 0; i < Count(); ++i) {
    const tPolozkaCeniku& p = fPolozky[static_cast<size_t>(i)];
    if (p.Rost == aRost && p.Spec == aSpec && p.vOd == avOd && p.vDo == avDo) return i;
  }
  return -1;
}

Integer tCenik::Vyhledej(SmallInt aRost, SmallInt aSpec, Integer aVyska, Boolean IgnorovatVysku,
                         tPolozkaCeniku& aPolozka) const {
  Integer nalezena = -1;
  for (Integer i = 0; i < Count(); ++i) {
    const tPolozkaCeniku& p = fPolozky[static_cast<size_t>(i)];
    if (p.Rost != aRost || p.Spec != aSpec) continue;
    if (!IgnorovatVysku && (aVyska < p.vOd || aVyska > p.vDo)) continue;
    aPolozka = p;
    nalezena = i;
  }
  return nalezena;
}

void tCeniky::Pridej(std::unique_ptr<tCenik> aCenik) {
  if (!aCenik) return;
  fCeniky.push_back(std::move(aCenik));
  Ulozit = true;
}

void tCeniky::NactiCeniky(const QString& aSoubor) {
  Clear();
  if (!QFileInfo::exists(aSoubor)) {
    Ulozit = true;
    return;
  }
  struct tKonec {
    tCeniky& c;
    ~tKonec() { c.Ulozit = false; }
  } konec{*this};
  TMemoryStream s;
  s.LoadFromFile(aSoubor);
  const Integer n = s.ReadValue<Integer>();
  s.OverZbyvajici(n, 10);
  for (Integer i = 0; i < n; ++i) {
    auto c = std::make_unique<tCenik>(this);
    c->Get(s);
    Pridej(std::move(c));
  }
}

tCeniky& Ceniky() {
  static tCeniky ceniky;
  return ceniky;
}
