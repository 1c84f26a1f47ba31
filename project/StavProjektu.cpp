#include "project/StavProjektu.h"

#include "databanks/CislovaniRostlin.h"
#include "elements/CislaRostlin.h"
#include "platform/Proud.h"
#include "project/NastaveniProjektu.h"
#include "project/PripojeneDxf.h"
#include "project/Projekt.h"
#include "resources/Vrstvy.h"

#include <cstring>

std::vector<uint8_t> StavProjektu(tProjekt& aProjekt) {
  TMemoryStream s;
  // The layers first: their count leads the state.
  aProjekt.Vrstvy->Put(s);
  s.WriteValue<SmallInt>(aProjekt.PracovniVrstva);
  aProjekt.Rastr->Put(s);
  aProjekt.Cislovani->Put(s);
  aProjekt.CislaVlastni->Put(s);
  s.WriteValue<Boolean>(aProjekt.PripojeneDXF != nullptr);
  if (aProjekt.PripojeneDXF) aProjekt.PripojeneDXF->Put(s);
  s.WriteValue<Integer>(aProjekt.LastPohledID);
  s.WriteValue<Boolean>(aProjekt.PouzityRozsireneFunkce);
  return s.Data();
}

void NastavStavProjektu(tProjekt& aProjekt, const std::vector<uint8_t>& aStav) {
  TMemoryStream s;
  s.WriteBuffer(aStav.data(), static_cast<int64_t>(aStav.size()));
  s.SetPosition(0);
  aProjekt.Vrstvy->Get(s);
  aProjekt.PracovniVrstva = s.ReadValue<SmallInt>();
  aProjekt.Rastr->Get(s);
  aProjekt.Cislovani->Get(s);
  aProjekt.CislaVlastni->Get(s);
  if (s.ReadValue<Boolean>() && aProjekt.PripojeneDXF) aProjekt.PripojeneDXF->Get(s);
  aProjekt.LastPohledID = s.ReadValue<Integer>();
  aProjekt.PouzityRozsireneFunkce = s.ReadValue<Boolean>();
}

int32_t PocetVrstevStavu(const std::vector<uint8_t>& aStav) {
  int32_t pocet = 0;
  if (aStav.size() >= sizeof pocet) std::memcpy(&pocet, aStav.data(), sizeof pocet);
  return pocet;
}
