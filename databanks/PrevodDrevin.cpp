/*
 * Carries plant indexes from a saved project over to the databank that is open now. On saving,
 * PridejRostlinu() gathers the indexes in use and Put() writes them with the plants' records. On
 * loading, Get() or ImportZeStareVerze_Get() fills the table, NajdiNoveIndexy() then matches the
 * entries by their id words, and only after that does DejNoveCislo() give usable answers.
 */
#include "databanks/PrevodDrevin.h"

#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "databanks/Dreviny.h"
#include "databanks/DrevinyMale.h"
#include "core/Proudy.h"
#include "platform/Proud.h"
#include <QCoreApplication>

namespace {
// Projects from this version on carry a copy of every plant's record.
constexpr Integer VerzeSKopiemiDrevin = 3394;
// Index and id words take 4 + 2 + 2 bytes as Put() writes them, and 2 + 2 + 2 with 2 skipped bytes
// in the old layout.
constexpr Integer VelikostPolozky = 8;
}  // namespace

tPrevodDrevin::tPrevodDrevin(const tDreviny& aDreviny, tDrevinyMale* aMale) : fDreviny(aDreviny), fMale(aMale) {}

void tPrevodDrevin::Vymaz() {
  fList.clear();
  fPozice.clear();
}

void tPrevodDrevin::Pridej(const tPolozkaPrevoduDrevin& aPolozka) {
  // Must come before push_back(), while Count() is still the position of the new entry; emplace()
  // keeps the first entry of a repeated index.
  fPozice.emplace(aPolozka.StaryIndex, Count());
  fList.push_back(aPolozka);
}

void tPrevodDrevin::PridejRostlinu(Integer aIndex) {
  // A negative index is "no plant"; an entry for it would turn it into a plant on reading.
  if (aIndex < 0 || NajdiIndex(aIndex) >= 0) return;
  tDrevina d;
  fDreviny.RStrom(aIndex, d, fMale);
  Pridej({aIndex, static_cast<Word>(d.Cislo & 0x7FFF), static_cast<Word>(d.Zadal & 0x7FFF), -1});
}

Integer tPrevodDrevin::NajdiIndex(Integer aStaryIndex) const {
  const auto it = fPozice.find(aStaryIndex);
  return it == fPozice.end() ? -1 : it->second;
}

Integer tPrevodDrevin::DejNoveCislo(Integer aStaryIndex) const {
  const Integer pozice = NajdiIndex(aStaryIndex);
  if (pozice < 0) return NeznamaRostlina;
  const Integer novy = fList[pozice].NovyIndex;
  if (novy < 0) return NeznamaRostlina;
  if (!fDreviny.ExistujeDrevina(novy) && !(fMale && fMale->ExistujeDrevina(novy))) return NeznamaRostlina;
  return novy;
}

void tPrevodDrevin::NajdiNoveIndexy() {
  std::unordered_multimap<uint32_t, Integer> podleId;
  for (Integer i = 0; i < Count(); ++i) {
    fList[i].NovyIndex = -1;
    // Both id words make one key, Zadal 2 and Cislo 5 giving 0x20005. Several entries may share
    // it, so one pass over the databank serves them all.
    podleId.emplace((uint32_t{fList[i].Zadal} << 16) | fList[i].Cislo, i);
  }
  for (Integer r = 0; r < fDreviny.PocetPolozekCelkem(); ++r) {
    const tDrevina* d = fDreviny.RStrom_P(r);
    const uint32_t id = (uint32_t{Word(d->Zadal & 0x7FFF)} << 16) | Word(d->Cislo & 0x7FFF);
    const auto [od, po] = podleId.equal_range(id);
    for (auto it = od; it != po; ++it) fList[it->second].NovyIndex = r;
  }
  if (!fMale) return;
  for (tPolozkaPrevoduDrevin& p : fList) {
    // The small list is asked only for what the databank lacks, so a databank plant wins over the
    // project's copy.
    if (p.NovyIndex == -1) p.NovyIndex = fMale->Najdi2(p.Zadal, p.Cislo);
  }
}

void tPrevodDrevin::Put(TStream& aProud) const {
  aProud.WriteValue<Word>(ZnackaPrevoduDrevin);
  aProud.WriteValue<Integer>(Count());
  for (const tPolozkaPrevoduDrevin& p : fList) {
    aProud.WriteValue<Integer>(p.StaryIndex);
    aProud.WriteValue<Word>(p.Cislo);
    aProud.WriteValue<Word>(p.Zadal);
    tDrevina d;
    fDreviny.RStrom(p.StaryIndex, d, fMale);
    aProud.WriteBuffer(&d, VelikostDreviny);
  }
}

void tPrevodDrevin::Get(TStream& aProud) {
  Vymaz();
  if (fMale) fMale->Clear();
  if (aProud.ReadValue<Word>() != ZnackaPrevoduDrevin) {
    throw EReadError(QCoreApplication::translate("PrevodDrevin",
                                                 "Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance."));
  }
  const bool sKopiemi = aProud.VerzeSouboru() >= VerzeSKopiemiDrevin;
  const Integer pocet = aProud.ReadValue<Integer>();
  aProud.OverZbyvajici(pocet, VelikostPolozky + (sKopiemi ? VelikostDreviny : 0));
  fList.reserve(pocet);
  for (Integer i = 0; i < pocet; ++i) {
    tPolozkaPrevoduDrevin p{};
    p.StaryIndex = aProud.ReadValue<Integer>();
    p.Cislo = aProud.ReadValue<Word>();
    p.Zadal = aProud.ReadValue<Word>();
    // Only a filler: until NajdiNoveIndexy() has run, the entry would convert to plant 0.
    p.NovyIndex = 0;
    Pridej(p);
    if (sKopiemi) {
      tDrevina d;
      // Read even without a small list, as the next entry starts behind the record.
      aProud.ReadBuffer(&d, VelikostDreviny);
      if (fMale) fMale->PridejPolozku(d);
    }
  }
}

void tPrevodDrevin::ImportZeStareVerze_Get(TStream& aProud) {
  Vymaz();
  // The word holds the length in bytes: 24 stands for 3 entries.
  const Integer pocet = aProud.ReadValue<Word>() / VelikostPolozky;
  aProud.OverZbyvajici(pocet, VelikostPolozky);
  for (Integer i = 0; i < pocet; ++i) {
    tPolozkaPrevoduDrevin p{};
    p.StaryIndex = aProud.ReadValue<SmallInt>();
    p.Cislo = aProud.ReadValue<Word>() & 0x7FFF;
    p.Zadal = aProud.ReadValue<Word>() & 0x7FFF;
    PreskocBajty(aProud, 2);
    Pridej(p);
  }
}
