/*
 * Keeps a list of colours, newest at the front, and moves it to and from a file. The adding
 * methods convert their input and end in PridejBarvu, which drops the oldest entries through Omez.
 * ObsahSouboru builds the complete file image, and TryToWrite, TryToRead and Zmenen all use it, so
 * fStav is given comparable bytes.
 */
#include "core/PouziteBarvy.h"

#include <QFileInfo>
#include <algorithm>

#include "core/SeznamySoubory.h"
#include "platform/Proud.h"

namespace {

constexpr uint8_t Podpis[4] = {'S', 'B', 'a', 0x1A};

}  // namespace

int32_t tPouziteBarvy::NajdiBarvu(TAlphaColor aBarva) const {
  auto it = std::find(fBarvy.begin(), fBarvy.end(), aBarva);
  return it == fBarvy.end() ? -1 : static_cast<int32_t>(it - fBarvy.begin());
}

TAlphaColor tPouziteBarvy::Dej(int32_t aPoradi) const {
  return aPoradi >= 0 && aPoradi < Count() ? fBarvy[static_cast<size_t>(aPoradi)] : 0;
}

void tPouziteBarvy::PridejBarvu(TAlphaColor aBarva) {
  // Erasing first turns a repeat into a move: adding C to A, B, C gives C, A, B, and the count
  // stays at three.
  std::erase(fBarvy, aBarva);
  fBarvy.insert(fBarvy.begin(), aBarva);
  Omez();
}

void tPouziteBarvy::PridejBarvuTColor(TColor aBarva) { PridejBarvu(PrevedBarvuNaBgra(aBarva)); }

void tPouziteBarvy::PridejBarvuPalety(uint8_t aIndex) {
  // Index 255 puts the value 0 into the list as an entry; the palette table is not consulted for
  // it.
  PridejBarvu(aIndex == 255 ? 0 : PrevedBarvuNaBgra(StandardniPaleta[aIndex]));
}

void tPouziteBarvy::Put(TStream& aProud) const {
  aProud.WriteValue<int32_t>(Count());
  for (TAlphaColor barva : fBarvy) aProud.WriteValue<int32_t>(static_cast<int32_t>(barva));
}

void tPouziteBarvy::Get(TStream& aProud) {
  fBarvy.clear();
  const int32_t pocet = aProud.ReadValue<int32_t>();
  if (pocet <= 0) return;
  // A damaged count must fail here, not allocate or read past the end.
  aProud.OverZbyvajici(pocet, 4);
  fBarvy.reserve(static_cast<size_t>(pocet));
  for (int32_t i = 0; i < pocet; ++i) fBarvy.push_back(static_cast<TAlphaColor>(aProud.ReadValue<int32_t>()));
}

QByteArray tPouziteBarvy::ObsahSouboru() const {
  TMemoryStream obsah;
  ZapisHlavickuSeznamu(obsah, Podpis);
  Put(obsah);
  return obsah.DejByteArray();
}

bool tPouziteBarvy::TryToWrite(const QString& aSoubor) const {
  const QByteArray obsah = ObsahSouboru();
  if (!UlozSeznamDoSouboru(aSoubor, obsah, tr("Naposledy použité barvy se nepodařilo uložit do souboru \"%s\": %s")))
    return false;
  fStav.PoZapisu(obsah);
  return true;
}

void tPouziteBarvy::TryToRead(const QString& aSoubor) {
  NactiSoubor(aSoubor);
  // The state gets the list as kept after Omez, not the raw file: of 25 stored colours it sees the
  // first 20. When NactiSoubor throws, this step is skipped.
  fStav.PoCteni(aSoubor, ObsahSouboru());
}

void tPouziteBarvy::NactiSoubor(const QString& aSoubor) {
  fBarvy.clear();
  if (QFileInfo::exists(aSoubor)) {
    TFileStream proud(aSoubor, TFileStream::fmOpenRead);
    uint8_t hlavicka[10];
    // All ten header bytes must be consumed here, because Get expects the stream to stand at the
    // count.
    proud.ReadBuffer(hlavicka, sizeof(hlavicka));
    // The body does not depend on the version, so the header's version is not needed.
    if (std::equal(std::begin(Podpis), std::end(Podpis), hlavicka)) Get(proud);
  }
  Omez();
}

void tPouziteBarvy::Omez() {
  if (Count() > MaxBarev) fBarvy.resize(MaxBarev);
}

tPouziteBarvy& SeznamPouzitychBarev() {
  static tPouziteBarvy seznam;
  return seznam;
}
