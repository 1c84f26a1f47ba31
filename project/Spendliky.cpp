#include "project/Spendliky.h"

#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

namespace {
void ZapisSpendlik(TStream& s, const tSpendlikCheckbox& p) {
  s.WriteValue<Boolean>(p.fZapnuty);
  s.WriteValue<Byte>(p.fMinulaHodnota);
}

void NactiSpendlik(TStream& s, tSpendlikCheckbox& p) {
  p.fZapnuty = s.ReadValue<Byte>() != 0;
  p.fMinulaHodnota = s.ReadValue<Byte>();
}
}  // namespace

void tSpendlikyProjektu::Put(TStream& s) const {
  ZapisSpendlik(s, KotaVynesena);
  ZapisSpendlik(s, KotaBezVynaseci);
  ZapisSpendlik(s, KotaBezPodtrzeni);
  s.WriteValue<Boolean>(KotaZarovnani.fZapnuty);
  s.WriteValue<Integer>(KotaZarovnani.fMinulaHodnotaItemIndex);
}

void tSpendlikyProjektu::Get(TStream& s) {
  NactiSpendlik(s, KotaVynesena);
  NactiSpendlik(s, KotaBezVynaseci);
  NactiSpendlik(s, KotaBezPodtrzeni);
  if (s.VerzeSouboru() > 6191) {
    KotaZarovnani.fZapnuty = s.ReadValue<Byte>() != 0;
    KotaZarovnani.fMinulaHodnotaItemIndex = s.ReadValue<Integer>();
  }
}
