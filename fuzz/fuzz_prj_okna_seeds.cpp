// Writes the starting corpus of fuzz_prj_okna into the folder given: a project of the
// main window with its plan window, a print layout with its window, an axonometric and a
// perspective window, and an element of
// every kind, the plants taken from the databank (so the file has its plant conversion
// table), the same cut short, and the same with notes shown at opening.
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include "app/MainForm.h"
#include "app/TovarnaOken.h"
#include "databanks/Dreviny.h"
#include "editors/PrikazyRozvrzeni.h"
#include "elements/Vykres.h"
#include "printing/RozvrzeniTisku.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <cstdlib>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv, 1, "<data folder>");
  setenv("TVL_SLOZKA_DAT", argv[2], 1);
  TMainForm& hlavni = HlavniOknoFuzz();

  hlavni.NovyProjekt();
  tProjekt& p = *DejStavOkna(hlavni.SeznamOken.back())->Projekt();
  UlozZarodek(slozka, QStringLiteral("novy.prj"), ZapisProjektu(p));

  PridejPrvkyVsechDruhu(p, Dreviny->PocetPolozekCelkem());
  auto rt = std::make_unique<tRozvrzeniTisku>(&p);
  rt->SetIdPrvku(p.Rozvrzeni->DejVolneIdPrvku());
  auto* rozvrzeni = static_cast<tRozvrzeniTisku*>(p.Rozvrzeni->Pridej(std::move(rt)));
  rozvrzeni->Inicializace(&p);
  OtevriNoveOkno_RT(p, *rozvrzeni);
  VytvorNoveOkno3D(p, false);
  VytvorNoveOkno3D(p, true);
  const QByteArray data = ZapisProjektu(p);
  UlozZarodek(slozka, QStringLiteral("plny.prj"), data);
  UlozZarodek(slozka, QStringLiteral("plny-pulka.prj"), data.left(data.size() / 2));
  // Its notes open in a dialog of their own as the project opens.
  p.Vykres->Poznamky = QStringLiteral("Zalít po výsadbě.");
  p.Vykres->PoznamkyZobrazitPoOtevreni = true;
  UlozZarodek(slozka, QStringLiteral("s-poznamkami.prj"), ZapisProjektu(p));
  return 0;
}
