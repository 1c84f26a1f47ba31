// A new print layout of a project shown in a real layout window of 900 × 700 pixels at
// the scale 1:1, as the tests of what layouts show need it.
#pragma once

#include "app/ZobrazeniForm.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <memory>

// The caller deletes the window.
inline TZobrazeniForm* OtevriNoveRozvrzeni(tProjekt& aProjekt, tRozvrzeniTisku*& aRozvrzeni) {
  aRozvrzeni = static_cast<tRozvrzeniTisku*>(aProjekt.Rozvrzeni->Pridej(std::make_unique<tRozvrzeniTisku>(&aProjekt)));
  aRozvrzeni->SetIdPrvku(aProjekt.Rozvrzeni->DejVolneIdPrvku());
  aRozvrzeni->Inicializace(&aProjekt);
  auto* okno = new TZobrazeniForm(aProjekt);
  okno->NastavProjekt(aProjekt, static_cast<Cardinal>(aProjekt.VolneCisloOkna()));
  okno->Info.NastavRozvrzeniTisku(aRozvrzeni, aRozvrzeni->IdPrvku());
  okno->xxINICIALIZACE();
  okno->ZmenilaSeKonfigurace();
  okno->resize(900, 700);
  okno->NastavMeritko(1);
  okno->show();
  return okno;
}
