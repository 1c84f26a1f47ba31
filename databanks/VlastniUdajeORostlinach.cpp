#include "databanks/VlastniUdajeORostlinach.h"

#include <algorithm>

std::unique_ptr<tVlastniUdajeORostlinach> VlastniUdajeORostlinach;

const tVlastniUdajORostline* tVlastniUdajeORostlinach::GetItem(Byte aSkupina, SmallInt aCislo,
                                                               SmallInt aZadal) const {
  for (const auto& u : fList)
    if (u->Skupina == aSkupina && u->Cislo == aCislo && u->Zadal == aZadal) return u.get();
  return nullptr;
}

void tVlastniUdajeORostlinach::WriteItem(std::unique_ptr<tVlastniUdajORostline> aUdaj) {
  if (!aUdaj) return;
  DeleteItem(aUdaj->Skupina, aUdaj->Cislo, aUdaj->Zadal);
  fList.push_back(std::move(aUdaj));
  fZmeneno = true;
}

void tVlastniUdajeORostlinach::DeleteItem(Byte aSkupina, SmallInt aCislo, SmallInt aZadal) {
  const auto it = std::find_if(fList.begin(), fList.end(), [&](const auto& u) {
    return u->Skupina == aSkupina && u->Cislo == aCislo && u->Zadal == aZadal;
  });
  if (it == fList.end()) return;
  fList.erase(it);
  fZmeneno = true;
}
