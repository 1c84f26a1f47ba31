/*
 * Reads and writes the project's layers and finds them by name. The list stores a count and then
 * the layers one after another; on reading, the stream's file version selects the layout of each
 * layer. Put knows a single layout, the newest, so a field added there needs a version constant
 * and a branch at the same place in Get. The search for a free name rests on NajdiPodleNazvu and
 * so follows its idea of equal names.
 */
#include "resources/Vrstvy.h"

#include "core/Proudy.h"
#include "core/Texty.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "resources/Katalogy.h"

namespace {

// Layers before this version hold a 31-byte name and four code bytes.
constexpr int32_t VerzeRetezcovychVrstev = 260;
constexpr int32_t VerzePoradiVrstev = 5051;
constexpr int32_t VerzeUspanychVrstev = 6224;

// The fewest bytes one layer can take in a stream of the version being read; the
// layer count is checked against it before anything is read.
int64_t NejmensiVelikostVrstvy(const TStream& s) {
  // The short string (1 + 30 bytes) and four code bytes.
  if (s.VerzeSouboru() < VerzeRetezcovychVrstev) return 35;
  // The string's length, two flags and at least the line style's width and colour.
  return 4 + 2 + 2;
}

}  // namespace

void tVrstvaObj::Assign(const tVrstvaObj* aSource) {
  if (aSource) *this = *aSource;
}

void tVrstvaObj::Put(TStream& s) const {
  ZapisString(s, Nazev);
  s.WriteValue<uint8_t>(Vis ? 1 : 0);
  s.WriteValue<uint8_t>(Zamcena ? 1 : 0);
  s.WriteValue<uint8_t>(Uspana ? 1 : 0);
  CaraBgra.Put(s);
  s.WriteValue<int32_t>(Poradi);
  s.WriteValue<uint8_t>(BarevneOdliseni);
}

void tVrstvaObj::Get(TStream& s) {
  const int32_t verze = s.VerzeSouboru();
  // The old record ends after 31 + 4 = 35 bytes. Uspana, Poradi and BarevneOdliseni keep what the
  // object held before.
  if (verze < VerzeRetezcovychVrstev) {
    Nazev = NactiShortString(s, 30);
    Vis = s.ReadValue<uint8_t>() != 0;
    Zamcena = s.ReadValue<uint8_t>() != 0;
    CaraBgra.Tloustka = s.ReadValue<uint8_t>();
    CaraBgra.NastavIndexBarvy(s.ReadValue<uint8_t>());
    return;
  }
  Nazev = NactiString(s);
  Vis = s.ReadValue<uint8_t>() != 0;
  Zamcena = s.ReadValue<uint8_t>() != 0;
  // This byte lies before the line style although its version is later than that of Poradi. A
  // version 6000 file has Poradi but no Uspana, and reading one would shift all the fields after
  // it.
  if (verze >= VerzeUspanychVrstev) Uspana = s.ReadValue<uint8_t>() != 0;
  CaraBgra.Get(s);
  if (verze >= VerzePoradiVrstev) {
    Poradi = s.ReadValue<int32_t>();
    BarevneOdliseni = s.ReadValue<uint8_t>();
  }
}

int32_t tVrstvySeznam::Add(std::unique_ptr<tVrstvaObj> aVrstva) {
  fVrstvy.push_back(std::move(aVrstva));
  return Count() - 1;
}

void tVrstvySeznam::Delete(int32_t aIndex) {
  // aIndex must be from 0 to Count() - 1, as it is not checked here. Raw pointers to the layer,
  // such as those in a sorted list, end with it.
  fVrstvy.erase(fVrstvy.begin() + aIndex);
}

void tVrstvySeznam::Put(TStream& s) const {
  s.WriteValue<int32_t>(Count());
  for (const auto& vrstva : fVrstvy) vrstva->Put(s);
}

void tVrstvySeznam::Get(TStream& s) {
  Clear();
  const int32_t pocet = s.ReadValue<int32_t>();
  if (pocet <= 0) return;
  // This comes before reserve(), so a damaged count is tested before it sizes any memory: 1000
  // layers of the old layout need 35000 bytes.
  s.OverZbyvajici(pocet, NejmensiVelikostVrstvy(s));
  fVrstvy.reserve(static_cast<size_t>(pocet));
  for (int32_t i = 0; i < pocet; ++i) {
    auto vrstva = std::make_unique<tVrstvaObj>();
    vrstva->Get(s);
    fVrstvy.push_back(std::move(vrstva));
  }
}

QString tVrstvySeznam::NazevVrstvy(int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) return {};
  return fVrstvy[static_cast<size_t>(aIndex)]->Nazev;
}

int32_t tVrstvySeznam::NajdiPodleNazvu(const QString& aNazev) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (PorovnejNazvyKatalogu(fVrstvy[static_cast<size_t>(i)]->Nazev, aNazev) == 0) return i;
  return -1;
}

QString tVrstvySeznam::VytvorJedinecnyNazev(const QString& aNazev, const QString& aDoplnekNazvu) const {
  QString vysledek = aNazev;
  if (NajdiPodleNazvu(vysledek) < 0) return vysledek;
  if (!aDoplnekNazvu.isEmpty() && !vysledek.contains(aDoplnekNazvu)) {
    vysledek += aDoplnekNazvu;
    if (NajdiPodleNazvu(vysledek) < 0) return vysledek;
  }
  for (int i = 2; i <= 10000; ++i) {
    // Each round strips the number added by the round before, so 3 replaces 2 instead of following
    // it. A number ending the given name goes too, so counting starts at 2 whatever it was.
    vysledek = OdstranKoncoveCislice(vysledek) + u' ' + QString::number(i);
    if (NajdiPodleNazvu(vysledek) < 0) return vysledek;
  }
  return vysledek;
}
