/*
 * Puts points and lines into the terrain model of a window and records them for undo. A new point
 * is snapped, inserted with or without its dialog and, when automatic joining is on, tied to the
 * previous point. Both that path and the end of a line drag ask MuzeUsecku first and then go
 * through SpojBodyTerenu, inside an operation the caller opens and confirms.
 */
#include "app/VstupTerenu.h"

#include "app/VkladaniNovehoPrvku.h"
#include "app/ZobrazeniForm.h"
#include "core/Zpravy.h"
#include "editors/PrikazyTerenu.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/UseckaTerenu.h"

tTeren* TerenZadavani(TZobrazeniForm& aOkno) {
  const tProjekt* pr = aOkno.Projekt();
  tTeren* t = pr ? TerenOkna(*pr, &aOkno) : nullptr;
  return t && t->Zadavani != ztNic ? t : nullptr;
}

tUseckaTerenu* SpojBodyTerenu(TZobrazeniForm& aOkno, tTeren& aTeren, tBodTerenu& aBod1, tBodTerenu& aBod2,
                              Boolean aOblouk) {
  tProjekt& pr = *aOkno.Projekt();
  auto nova = std::make_unique<tUseckaTerenu>(&pr);
  // The line refers to its ends by their ids, so both points must already be in the project.
  nova->b1 = aBod1.IdPrvku();
  nova->b2 = aBod2.IdPrvku();
  nova->Vyhladit = aOblouk;
  Boolean ok = false;
  auto* u = static_cast<tUseckaTerenu*>(pr.PridejPrvek(*aTeren.Prvky, std::move(nova), true, ok));
  if (!ok || !u) return nullptr;
  // The points learn of the line only after the list has accepted it, so a refusal leaves them
  // unchanged. The triangles are filled in last, when both ends list the new line.
  aBod1.PridejUseckuDoSeznamu(u->IdPrvku(), true);
  aBod2.PridejUseckuDoSeznamu(u->IdPrvku(), true);
  u->DoplnTrojuhelniky();
  pr.SetZmeneno(true);
  aOkno.VyvolejPrekresleni(coPrvkyNevybrane);
  return u;
}

namespace {

// A point with the last height, without its dialog: it mends the network within its own
// undo step, so that the triangle it splits comes back with the step's undo.
tBodTerenu* VlozBodBezDotazu(TZobrazeniForm& aOkno, tTeren& aTeren, std::unique_ptr<tBodTerenu> aBod) {
  tProjekt& pr = *aOkno.Projekt();
  pr.Deselect(&aOkno);
  tOperace operace(pr, &aOkno);
  Boolean ok = false;
  auto* bod = static_cast<tBodTerenu*>(pr.PridejPrvek(*aTeren.Prvky, std::move(aBod), true, ok));
  if (!ok || !bod) return nullptr;
  operace.Pridal(bod);
  bod->Changed(chVlastnosti, 0, 0);
  operace.Potvrd();
  return bod;
}

}  // namespace

void VlozBodTerenu(TZobrazeniForm& aOkno, tTeren& aTeren, Double x, Double y, Double aPrichyceni) {
  tProjekt& pr = *aOkno.Projekt();
  Double nx = x, ny = y;
  pr.PrichytKVodicimCaram(&aOkno, x, y, nx, ny, aPrichyceni);
  auto novy = std::make_unique<tBodTerenu>(&pr);
  novy->X = nx;
  novy->Y = ny;
  novy->Z = aTeren.LastZ;
  tBodTerenu* bod = aTeren.PtatNaVysku
                        ? dynamic_cast<tBodTerenu*>(VlozNovyPrvekDoOkna(aOkno, std::move(novy), true, false, true, nullptr))
                        : VlozBodBezDotazu(aOkno, aTeren, std::move(novy));
  if (!bod) return;
  aOkno.VyvolejPrekresleni(coPrvkyNevybrane);
  // The previous point is read before it is overwritten, and the new one is kept even when no line
  // follows. If B cannot be joined to A, the next point C is still tried with B.
  const Integer minuly = aTeren.MinulyBod;
  aTeren.MinulyBod = bod->IdPrvku();
  if (!aTeren.AutoPropojit) return;
  auto* predchozi = dynamic_cast<tBodTerenu*>(aTeren.Prvky->NajdiPrvek(minuly));
  // The first point entered has no predecessor, so with automatic joining on it beeps too, but
  // stays in the terrain.
  if (!predchozi || !aTeren.MuzeUsecku(predchozi, bod)) {
    Pipni();
    return;
  }
  tOperace operace(pr, &aOkno);
  if (tUseckaTerenu* u = SpojBodyTerenu(aOkno, aTeren, *predchozi, *bod, aTeren.AutoPropojitVyhladit)) {
    operace.Pridal(u);
    operace.Potvrd();
  }
}

// The start passed by the drag is the position of the point found at the press, so both ends are
// looked up afresh here. When SpojBodyTerenu gives nullptr, the operation ends unconfirmed.
void DokonciUseckuTerenu(TZobrazeniForm& aOkno, Double aStartX, Double aStartY, Double aKonecX, Double aKonecY,
                         Boolean aOblouk) {
  tProjekt* pr = aOkno.Projekt();
  tTeren* t = pr ? TerenOkna(*pr, &aOkno) : nullptr;
  if (!t) return;
  tBodTerenu *bod1 = nullptr, *bod2 = nullptr;
  Double d = 0;
  t->NajdiBod(aStartX, aStartY, bod1, d);
  t->NajdiBod(aKonecX, aKonecY, bod2, d);
  if (!bod1 || !bod2 || !t->MuzeUsecku(bod1, bod2)) {
    Pipni();
    return;
  }
  tOperace operace(*pr, &aOkno);
  if (tUseckaTerenu* u = SpojBodyTerenu(aOkno, *t, *bod1, *bod2, aOblouk)) {
    operace.Pridal(u);
    operace.Potvrd();
    pr->EndOp();
  }
}
