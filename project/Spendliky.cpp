#include "project/Spendliky.h"

#include "core/VerzeSouboru.h"
#include "platform/Proud.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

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

void tSpendlik::Pripoj(QAction* aAkceSpendliku, QWidget* aSpojitSObjektem, Boolean aHnedNastavit) {
  AkceSpendliku = aAkceSpendliku;
  ObjektSpendliku = aSpojitSObjektem;
  if (aHnedNastavit) NastavData();
}

void tSpendlik::Odpoj(Boolean aZiskat) {
  if (aZiskat) ZiskejData();
  AkceSpendliku = nullptr;
  ObjektSpendliku = nullptr;
}

void tSpendlik::NastavData() {
  if (AkceSpendliku) AkceSpendliku->setChecked(fZapnuty);
}

void tSpendlik::ZiskejData() {
  if (AkceSpendliku) fZapnuty = AkceSpendliku->isChecked();
}

void tSpendlikCheckbox::NastavData() {
  tSpendlik::NastavData();
  auto* box = qobject_cast<QCheckBox*>(ObjektSpendliku);
  if (!fZapnuty || !box) return;
  if (fMinulaHodnota == 2) box->setTristate(true);
  box->setCheckState(fMinulaHodnota == 2 ? Qt::PartiallyChecked : fMinulaHodnota == 1 ? Qt::Checked : Qt::Unchecked);
}

void tSpendlikCheckbox::ZiskejData() {
  tSpendlik::ZiskejData();
  auto* box = qobject_cast<QCheckBox*>(ObjektSpendliku);
  if (!fZapnuty || !box) return;
  const Qt::CheckState stav = box->checkState();
  fMinulaHodnota = stav == Qt::PartiallyChecked ? 2 : stav == Qt::Checked ? 1 : 0;
}

void tSpendlikCombobox::NastavData() {
  tSpendlik::NastavData();
  auto* combo = qobject_cast<QComboBox*>(ObjektSpendliku);
  if (fZapnuty && combo) combo->setCurrentIndex(fMinulaHodnotaItemIndex);
}

void tSpendlikCombobox::ZiskejData() {
  tSpendlik::ZiskejData();
  auto* combo = qobject_cast<QComboBox*>(ObjektSpendliku);
  if (fZapnuty && combo) fMinulaHodnotaItemIndex = combo->currentIndex();
}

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
