#include "databanks/Specifikace.h"

#include "core/Proudy.h"
#include "core/Soubory.h"
#include "core/VerzeSouboru.h"
#include "platform/ChybySouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QSaveFile>
#include <array>

namespace {

constexpr std::array<char, 4> Podpis = {'S', 'P', 'C', 0x1A};
constexpr Word VerzeSouboru = 625;

}  // namespace

void tSpecifikaceObj::Put(TStream& s) const {
  ZapisString(s, Zkratka);
  ZapisString(s, Nazev);
  s.WriteValue<SmallInt>(Ztratne);
}

void tSpecifikaceObj::Get(TStream& s, Integer aVerze) {
  const auto verze = static_cast<uint16_t>(aVerze);
  if (verze <= 4872) {
    Zkratka = NactiShortString(s, 8);
    PreskocBajty(s, 2);
    Nazev = NactiShortString(s, 35);
  } else {
    const bool ansi = JeVerzeSAnsiRetezci(verze);
    Zkratka = NactiString(s, ansi);
    Nazev = NactiString(s, ansi);
  }
  Ztratne = s.ReadValue<SmallInt>();
}

tSpecifikaceList::tSpecifikaceList() { PridejVychoziSpecifikaci(); }

void tSpecifikaceList::Clear() {
  fPolozky.clear();
  Ulozit = false;
}

void tSpecifikaceList::PridejVychoziSpecifikaci() {
  auto s = std::make_unique<tSpecifikaceObj>();
  s->Zkratka = QStringLiteral("BS");
  s->Nazev = QStringLiteral("(Bez specifikace)");
  Pridej(std::move(s));
}

void tSpecifikaceList::Nacti(const QString& aSoubor) {
  Clear();
  try {
    TMemoryStream s;
    s.LoadFromFile(aSoubor);
    std::array<char, 10> hlavicka{};
    s.ReadBuffer(hlavicka.data(), static_cast<int64_t>(hlavicka.size()));
    if (!std::equal(Podpis.begin(), Podpis.end(), hlavicka.begin())) throw EReadError(QStringLiteral("SPC"));
    const auto bajt = [&](int i) { return static_cast<Byte>(hlavicka[static_cast<size_t>(i)]); };
    const Word verze = static_cast<Word>(bajt(4) | bajt(5) << 8);
    const Integer verzeProudu = static_cast<uint16_t>(verze * 10 + bajt(8));
    Integer pocet = static_cast<SmallInt>(bajt(6) | bajt(7) << 8);
    if (verze < 300) ++pocet;
    s.OverZbyvajici(pocet, 2);
    std::vector<std::unique_ptr<tSpecifikaceObj>> nove;
    for (Integer i = 0; i < pocet; ++i) {
      auto p = std::make_unique<tSpecifikaceObj>();
      p->Get(s, verzeProudu);
      nove.push_back(std::move(p));
    }
    fPolozky = std::move(nove);
    Ulozit = false;
  } catch (const Exception&) {
    Clear();
    PridejVychoziSpecifikaci();
    Ulozit = true;
  }
}

void tSpecifikaceList::Uloz(const QString& aSoubor) {
  ZalohujSoubor(aSoubor, false, false);
  TMemoryStream obsah;
  obsah.WriteBuffer(Podpis.data(), static_cast<int64_t>(Podpis.size()));
  obsah.WriteValue<Word>(VerzeSouboru);
  obsah.WriteValue<SmallInt>(static_cast<SmallInt>(Count()));
  obsah.WriteValue<Byte>(0);
  obsah.WriteValue<Byte>(0);
  for (const auto& p : fPolozky) p->Put(obsah);
  const QByteArray data = obsah.DejByteArray();
  QSaveFile soubor(aSoubor);
  if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() || !soubor.commit())
    throw EWriteError(QStringLiteral("Soubor %1 nelze uložit: %2").arg(aSoubor, PopisChybySouboru(soubor)));
  Ulozit = false;
}

tSpecifikaceList& Specifikace() {
  static tSpecifikaceList seznam;
  return seznam;
}
