/*
 * Joins two terrain points, held as ids and looked up at each use, and closes triangles beside the
 * line. Inserting the line enters its id in the edge lists of both ends; the search for triangles
 * walks those lists, so it has to come after. A separate pass over the finished triangles then
 * fills the neighbour pointers and the count, and hands the line to the triangles. Deleting the
 * line removes the triangles on it and takes its id out of the lists again, except while an undo
 * step restores them.
 */
#include "terrain3d/UseckaTerenu.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Primka.h"
#include "core/VerzeSouboru.h"
#include "core/Vzdalenosti.h"
#include "core/ZaokrouhleniNaMista.h"
#include "elements/KodyPrvku.h"
#include "platform/Aplikace.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"

#include <cmath>
#include <limits>

tUseckaTerenu::tUseckaTerenu(iDokumentPrvku* pr) : tPrvekTerenu(pr) {}

// The neighbours belong to the list the line lives in, not to the copy.
tUseckaTerenu::tUseckaTerenu(const tUseckaTerenu& aZdroj)
    : tPrvekTerenu(aZdroj), b1(aZdroj.b1), b2(aZdroj.b2), Vyhladit(aZdroj.Vyhladit), Sousedi(aZdroj.Sousedi) {}

std::unique_ptr<tObjektTV> tUseckaTerenu::Klonuj() const { return std::make_unique<tUseckaTerenu>(*this); }

// Writing and reading share this one list, so the order here is the order in the stream. The
// neighbour pointers are not in it and stay empty after loading until the neighbours are computed.
template <class P>
void tUseckaTerenu::Pole(P& p) {
  p(b1, b2, Sousedi);
  p.Od(4631, Vyhladit);
}

void tUseckaTerenu::Put(TStream& s) const {
  tPrvekTerenu::Put(s);
  ZapisPole(s, *this);
}

void tUseckaTerenu::Get(TStream& s) {
  tPrvekTerenu::Get(s);
  NactiPole(s, *this);
}

void tUseckaTerenu::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekTerenu::ImportZeStareVerze_Get(s, ii);
  // Old lines were numbered apart from the points.
  SetIdPrvku(IdPrvku() + 10000);
  b1 = NactiStarySmallInt(s);
  b2 = NactiStarySmallInt(s);
}

tBodTerenu* tUseckaTerenu::Bod1() const { return Bod(b1); }
tBodTerenu* tUseckaTerenu::Bod2() const { return Bod(b2); }

// A line that has lost an end asks to be removed, since it cannot be drawn or measured.
void tUseckaTerenu::Oprav(Boolean& Opravil, Boolean& Odstranit) {
  tPrvekTerenu::Oprav(Opravil, Odstranit);
  if (!Bod1() || !Bod2()) Odstranit = true;
}

// The terrain's own switch decides alone; neither argument is consulted, and a line without a
// terrain is hidden.
Boolean tUseckaTerenu::JeViditelny(iDokumentPrvku* Projekt, const tViditelnostVrstev* aViditelnost) {
  const tTeren* t = Teren();
  return t && t->Zobrazit2D.ZobrazitUsecky;
}

// Heights are left out. Coinciding ends give 0 just as a missing point does, so a caller that must
// tell them apart checks the points first.
Double tUseckaTerenu::Delka2() const {
  const tBodTerenu *p1 = Bod1(), *p2 = Bod2();
  if (!p1 || !p2) return 0;
  return (p2->X - p1->X) * (p2->X - p1->X) + (p2->Y - p1->Y) * (p2->Y - p1->Y);
}

void tUseckaTerenu::PripravObalku() {
  const tBodTerenu *p1 = Bod1(), *p2 = Bod2();
  if (!p1 || !p2) return;
  Obalka.NastavPrazdnouObalku(p1->X, p1->Y);
  Obalka.ZvetsiOBod(p2->X, p2->Y);
}

Integer tUseckaTerenu::DejDruhyBod(Integer aB1) const {
  if (aB1 == b1) return b2;
  if (aB1 == b2) return b1;
  return -1;
}

tBodTerenu* tUseckaTerenu::DejDruhyBodp(Integer aB1) const {
  if (aB1 != b1 && aB1 != b2) return nullptr;
  return Bod(DejDruhyBod(aB1));
}

// Valid only after the neighbours were computed. For a boundary line the answer to its single
// triangle is nullptr, the same as for a triangle that does not have the line.
tTrojuhelnikTerenu* tUseckaTerenu::DejDruhySousedniTrojuhelnik(const tTrojuhelnikTerenu* aTrojuhelnik) const {
  if (aTrojuhelnik == SousedniTrojuhelniky[0]) return SousedniTrojuhelniky[1];
  if (aTrojuhelnik == SousedniTrojuhelniky[1]) return SousedniTrojuhelniky[0];
  return nullptr;
}

// All distances here are squared, the returned one too; 1e20 keeps a line with a missing point out
// of reach.
Double tUseckaTerenu::HowFar(Double xx, Double yy) {
  const tBodTerenu *p1 = Bod1(), *p2 = Bod2();
  if (!p1 || !p2) return 1e20;
  const Double L2 = Delka2();
  Double d;
  if (L2 > 0) {
    const Double v = VzdalenostBoduOdUsecky(p1->X, p1->Y, p2->X, p2->Y, xx, yy, 0);
    d = v * v;
  } else {
    d = (xx - p1->X) * (xx - p1->X) + (yy - p1->Y) * (yy - p1->Y);
  }
  // Near an end the line answers farther than it is, so that the point wins the pick.
  const Double T = 0.0064 * L2;
  if (d >= T) return d;
  const Double m = RoundTo(std::min((xx - p1->X) * (xx - p1->X) + (yy - p1->Y) * (yy - p1->Y),
                                    (xx - p2->X) * (xx - p2->X) + (yy - p2->Y) * (yy - p2->Y)),
                           -6);
  return T >= m ? T : d;
}

Word tUseckaTerenu::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 13;
    info->KKat = 51;
    const tBodTerenu *p1 = Bod1(), *p2 = Bod2();
    if (p1 && p2) {
      info->Info1 = Format(tr("1. bod = %f; 2. bod = %f"), {p1->Z, p2->Z});
      const Double L = std::sqrt(Delka2());
      const Double d = std::abs(p2->Z - p1->Z);
      // Ends above each other have no plan length to divide by, so slope and angle become NaN. For
      // 10 m in the plan and 1 m in height they are 10 % and about 5.71 degrees.
      const Double nan = std::numeric_limits<Double>::quiet_NaN();
      const Double sklon = L == 0 ? nan : d / L * 100;
      const Double uhel = L == 0 ? nan : std::atan2(d, L) * 57.29577951308232;
      info->Info2 = Format(
          tr("Vzdálenost = %0:.2f m, rozdíl výšek = %1:.2f m, sklon = %2:.2f %%, úhel = %3:.2f°"),
          {L, d, sklon, uhel});
    }
  }
  return kpUseckaTerenu;
}

// Walks the face by taking the neighbouring line at each corner: from bb1 to bb2, on to a third
// point, and back. With (0,0), (4,0) and (0,3) the turn at the second point leads to the third,
// the turn there leads to the first, and the turn at the first must give the starting line u
// again; otherwise the face has more than three sides or is open.
Integer tUseckaTerenu::TER_UZAVREN(Integer bb1, Integer bb2) const {
  const tBodTerenu *P1 = Bod(bb1), *P2 = Bod(bb2);
  if (!P1 || !P2) return -1;
  const Integer u = P2->DEJIDUSECKY(bb1);
  // Turning clockwise around P2 from P2 -> P1.
  const Integer u2 = P2->DEJIDUSECKYVLEVO(P2->DEJINDEXUSECKY(u));
  if (u2 < 0) return -1;
  const auto* U2 = dynamic_cast<tUseckaTerenu*>(Prvek(u2));
  if (!U2) return -1;
  const Integer b3 = U2->DejDruhyBod(bb2);
  const tBodTerenu* P3 = Bod(b3);
  if (!P3) return -1;
  const Integer u3 = P3->DEJIDUSECKYVLEVO(P3->DEJINDEXUSECKY(u2));
  if (u3 < 0 || P1->DEJIDUSECKYVLEVO(P1->DEJINDEXUSECKY(u3)) != u) return -1;
  // Three lines on their own also close when walked round the outside. The sign of the distance
  // rejects that walk, and three points in one straight line as well.
  if (OrientovanaVzdalenostOdPrimky(P3->X, P3->Y, P1->X, P1->Y, P2->X, P2->Y) <= 0) return -1;
  return b3;
}

// A missing point or terrain counts as empty, so true alone does not prove that the triangle can
// be made.
Boolean tUseckaTerenu::TrojuhelnikJePrazdny(Integer bb1, Integer bb2, Integer bb3) const {
  const tBodTerenu *p1 = Bod(bb1), *p2 = Bod(bb2), *p3 = Bod(bb3);
  if (!p1 || !p2 || !p3) return true;
  const tTeren* t = Teren();
  if (t) return !t->NejakyBodVTrojuhelniku(*p1, *p2, *p3);
  return true;
}

Boolean tUseckaTerenu::TrojuhelnikExistuje(Integer bb1, Integer bb2, Integer bb3) const {
  const tTeren* t = Teren();
  return t && t->NajdiTrojuhelnik(bb1, bb2, bb3) != nullptr;
}

// Does nothing when the line is not in an owning list. The free id is taken before the triangle is
// handed over, because ownership passes to the list with Pridej.
void tUseckaTerenu::NovyTroj(Integer bb1, Integer bb2, Integer bb3) {
  auto* seznam = dynamic_cast<tVlastnenePrvky*>(Seznam());
  if (!seznam) return;
  auto t = std::make_unique<tTrojuhelnikTerenu>(nullptr);
  t->SetRodic(seznam);
  t->MakeNew(bb1, bb2, bb3);
  t->SetIdPrvku(seznam->DejVolneIdPrvku());
  seznam->PridalSeVazbou(seznam->Pridej(std::move(t)));
}

// The same search run in both directions covers both sides of the line. The test for an existing
// triangle lets this be called repeatedly without making duplicates.
Boolean tUseckaTerenu::DoplnTrojuhelniky() {
  Boolean pridal = false;
  Integer b3 = TER_UZAVREN(b1, b2);
  if (b3 >= 0 && TrojuhelnikJePrazdny(b1, b2, b3) && !TrojuhelnikExistuje(b1, b2, b3)) {
    NovyTroj(b1, b2, b3);
    pridal = true;
  }
  b3 = TER_UZAVREN(b2, b1);
  if (b3 >= 0 && TrojuhelnikJePrazdny(b2, b1, b3) && !TrojuhelnikExistuje(b1, b2, b3)) {
    NovyTroj(b2, b1, b3);
    pridal = true;
  }
  return pridal;
}

void tUseckaTerenu::SpocitejSousedy() {
  const tTeren* t = Teren();
  SpocitejSousedyZ(t ? t->TrojuhelnikySUseckou(b1, b2) : std::vector<tTrojuhelnikTerenu*>{});
}

// Starting from 0 also clears bit 8. At most two triangles are taken, which keeps the index inside
// the array.
void tUseckaTerenu::SpocitejSousedyZ(const std::vector<tTrojuhelnikTerenu*>& aTrojuhelniky) {
  Sousedi = 0;
  SousedniTrojuhelniky = {};
  for (tTrojuhelnikTerenu* troj : aTrojuhelniky) {
    SousedniTrojuhelniky[Sousedi] = troj;
    ++Sousedi;
    troj->UseckyTrojuhelnika().PridejUsecku(this);
    if (Sousedi == 2) break;
  }
  if (Sousedi == 1) {
    const auto& B = SousedniTrojuhelniky[0]->Body;
    if ((b1 == B[0] && b2 == B[2]) || (b1 == B[1] && b2 == B[0]) || (b1 == B[2] && b2 == B[1])) Sousedi += 4;
  }
}

Boolean tUseckaTerenu::ProtinaSeS(Double x1, Double y1, Double x2, Double y2) const {
  const tBodTerenu *p1 = Bod1(), *p2 = Bod2();
  if (!p1 || !p2) return false;
  return Krizi(x1, y1, x2, y2, p1->X, p1->Y, p2->X, p2->Y);
}

Boolean tUseckaTerenu::Krizi(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3, Double x4, Double y4) {
  Double x, y, t1, t2;
  if (!PrusecikUsecek(x1, y1, x2, y2, x3, y3, x4, y4, x, y, &t1, &t2, true)) return false;
  // t1 and t2 are positions along the two segments from 0 to 1. On a 100 m segment a crossing
  // within 0.1 mm of an end is ignored, so lines sharing a point do not count as crossing.
  return t1 >= 1e-6 && t1 <= 0.999999 && t2 >= 1e-6 && t2 <= 0.999999;
}

Boolean tUseckaTerenu::ProtinaSeSJinou() const {
  const tBodTerenu *p1 = Bod1(), *p2 = Bod2();
  const tTeren* t = Teren();
  if (!p1 || !p2 || !t) return false;
  return t->CaraKriziUsecku(p1->X, p1->Y, p2->X, p2->Y, nullptr) != nullptr;
}

void tUseckaTerenu::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPrvekTerenu::Changed(TypZmeny, dx, dy);
  try {
    switch (TypZmeny) {
      case chMazani: {
        std::vector<tObjektTV*> rusene;
        // A step taken back takes out and puts back the triangles it noted itself.
        if (const tTeren* t = Teren(); t && !ObnovujeSe())
          for (tTrojuhelnikTerenu* troj : t->TrojuhelnikySUseckou(b1, b2)) rusene.push_back(troj);
        // The triangles were gathered first because removing them changes the list being searched.
        for (tObjektTV* troj : rusene) OdstranPrvek(troj);
        if (!rusene.empty()) PrekresliOkna();
        // A step taken back puts back the points it noted with their lists as they were.
        if (ObnovujeSe()) break;
        for (tBodTerenu* p : {Bod1(), Bod2()})
          if (p) {
            // The point is noted before its edge list changes, so that undo brings back the list
            // with this line in it.
            ZaznamenejZmenu(p);
            p->SeznamHran.Odeber(IdPrvku());
          }
        break;
      }
      // Insertion only registers the line at its ends; no triangle is made in this branch.
      case chVlozil:
        if (ObnovujeSe()) break;
        for (tBodTerenu* p : {Bod1(), Bod2()})
          if (p) p->PridejUseckuDoSeznamu(IdPrvku(), true);
        break;
      case chPresunBodu:
        if (!ObnovujeSe()) DoplnTrojuhelniky();
        break;
      default: break;
    }
  } catch (...) {
    ZpracujNezachycenouVyjimku(std::current_exception());
  }
}

void tUseckaTerenu::Nakresli(tPlatno& Kde, Boolean VOkneTerenu) {
  const tBodTerenu *p1 = Bod1(), *p2 = Bod2();
  if (!p1 || !p2) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 51, nullptr, 0);
  if (VOkneTerenu && c.XXPen.Width() < 1) c.XXPen.SetWidth(1);
  if (Vyhladit) {
    c.XXPen.SetStyle(psDash);
    c.Brush.SetStyle(bsClear);
  }
  try {
    c.Line(p1->X, p1->Y, p2->X, p2->Y);
  } catch (...) {
    // The solid style is put back on failure too, so that later drawing on the same canvas is not
    // dashed.
    c.XXPen.SetStyle(psSolid);
    throw;
  }
  c.XXPen.SetStyle(psSolid);
}

void tUseckaTerenu::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const tTeren* t = Teren();
  if (t && t->Zobrazit2D.ZobrazitUsecky && Kde.UniCanvas) Nakresli(Kde, true);
}

// Draws regardless of the terrain's switch for lines, and without raising thin pens to width 1.
void tUseckaTerenu::ZobrazVPudoryse(tPlatno& Kde) {
  if (Kde.UniCanvas) Nakresli(Kde, false);
}
