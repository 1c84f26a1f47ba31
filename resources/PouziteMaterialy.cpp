/*
 * Keeps the recently used materials, newest first, and stores them in a file. Adding and loading
 * both end in UpravDelku, which brings the list to exactly Delka items. Put and Get share the
 * record layout, while ObsahSouboru adds the header. After loading or a successful save, fStav is
 * given the content as it would now be written.
 */
#include "resources/PouziteMaterialy.h"

#include "core/SeznamySoubory.h"
#include "core/VerzeSouboru.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <QFileInfo>
#include <algorithm>

namespace {

constexpr uint8_t Podpis[4] = {'S', 'M', 't', 0x1A};
// The oldest files have no header: scale codes but no rotations, palette colours.
constexpr uint16_t VerzeBezHlavicky = 360;
// The smallest record: kind, hatching, scale and rotation.
constexpr int64_t NejmensiZaznam = 5;

}  // namespace

tPouziteMaterialy::tPouziteMaterialy() = default;
tPouziteMaterialy::~tPouziteMaterialy() = default;
void tPouziteMaterialy::Clear() { fPolozky.clear(); }

tMaterial* tPouziteMaterialy::Dej(int32_t aPoradi) const {
  // A position out of range gives null. The list keeps ownership, so the pointer is valid only
  // until the item is dropped.
  return aPoradi >= 0 && aPoradi < Count() ? fPolozky[size_t(aPoradi)].get() : nullptr;
}

void tPouziteMaterialy::PridejPouzity(const tMaterial* aNovy) {
  if (!aNovy) return;
  // Copied before the erasing, because aNovy may itself be an item of this list and would be
  // destroyed there.
  auto kopie = std::make_unique<tMaterial>();
  kopie->Assign(aNovy);
  // Removes equal items, so a material used again moves to the front instead of appearing twice.
  std::erase_if(fPolozky, [&](const std::unique_ptr<tMaterial>& m) { return !m->JeOdlisny(kopie.get()); });
  fPolozky.insert(fPolozky.begin(), std::move(kopie));
  UpravDelku();
}

void tPouziteMaterialy::UpravDelku() {
  if (Count() > Delka) fPolozky.resize(Delka);
  while (Count() < Delka) {
    auto m = std::make_unique<tMaterial>();
    // Each filler gets a different first component: the one added after three items gets 4.
    m->SetBarva(Byte(Count() + 1), 0, 0);
    fPolozky.push_back(std::move(m));
  }
}

void tPouziteMaterialy::Put(TStream& s) const {
  s.WriteValue<int32_t>(Count());
  for (const auto& m : fPolozky) m->Put(s);
}

void tPouziteMaterialy::Get(TStream& s) {
  fPolozky.clear();
  const int32_t pocet = s.ReadValue<int32_t>();
  if (pocet <= 0) return;
  // A damaged count fails here instead of reserving memory for it.
  s.OverZbyvajici(pocet, NejmensiZaznam);
  for (int32_t i = 0; i < pocet; ++i) {
    auto m = std::make_unique<tMaterial>();
    m->Get(s);
    fPolozky.push_back(std::move(m));
  }
}

void tPouziteMaterialy::TryToRead(const QString& aSoubor) {
  NactiSoubor(aSoubor);
  fStav.PoCteni(aSoubor, ObsahSouboru());
}

void tPouziteMaterialy::NactiSoubor(const QString& aSoubor) {
  fPolozky.clear();
  // Its destructor runs on the early return and on an exception too, so the list has its full
  // length even after a missing or damaged file.
  struct tDoplnPriOdchodu {
    tPouziteMaterialy& Seznam;
    ~tDoplnPriOdchodu() { Seznam.UpravDelku(); }
  } dopln{*this};
  if (!QFileInfo::exists(aSoubor)) return;
  TFileStream proud(aSoubor, TFileStream::fmOpenRead);
  uint8_t hlavicka[10] = {};
  bool sHlavickou = false;
  if (proud.Size() >= 4) {
    proud.ReadBuffer(hlavicka, 4);
    sHlavickou = std::equal(std::begin(Podpis), std::end(Podpis), hlavicka);
    // Without a header these four bytes are already data, so reading starts again from the
    // beginning.
    proud.SetPosition(0);
  }
  if (sHlavickou) {
    proud.ReadBuffer(hlavicka, sizeof(hlavicka));
    // The version is stored low byte first: 0x68, 0x01 gives 360. It has to be set before Get
    // reads the records.
    NastavVerziSouboru(proud, uint16_t(hlavicka[4] | (hlavicka[5] << 8)), hlavicka[6]);
  } else {
    NastavVerziSouboru(proud, VerzeBezHlavicky, 0);
  }
  Get(proud);
}

QByteArray tPouziteMaterialy::ObsahSouboru() const {
  TMemoryStream obsah;
  ZapisHlavickuSeznamu(obsah, Podpis);
  Put(obsah);
  return obsah.DejByteArray();
}

bool tPouziteMaterialy::TryToWrite(const QString& aSoubor) const {
  const QByteArray obsah = ObsahSouboru();
  // On failure fStav is not updated and still describes the earlier state.
  if (!UlozSeznamDoSouboru(aSoubor, obsah,
                           tr("Naposledy použité materiály se nepodařilo uložit do souboru \"%s\": %s")))
    return false;
  fStav.PoZapisu(obsah);
  return true;
}

tPouziteMaterialy& PouziteMaterialy() {
  static tPouziteMaterialy seznam;
  return seznam;
}
