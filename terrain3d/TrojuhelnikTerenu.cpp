/*
 * Implements a terrain triangle that refers to its three vertices by id, and the set of three
 * slots for its edges. Coordinates are looked up from the points when needed, while the envelope,
 * the corner cache with the plane, and the normal are kept once computed. After a vertex moves
 * they have to be prepared again or cleared before use. A missing vertex makes the geometric
 * queries return a neutral value, and Oprav marks such a triangle for removal.
 */
#include "terrain3d/TrojuhelnikTerenu.h"

#include "core/Geometrie3D.h"
#include "core/OrezTrojuhelniku.h"
#include "core/PoleZaznamu.h"
#include "core/Uhly.h"
#include "core/VerzeSouboru.h"
#include "core/Vzdalenosti.h"
#include "elements/KodyPrvku.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/KresleniTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <cmath>

// Counts the occupied slots one by one, because removal leaves a gap and does not shift the
// others.
Integer tUseckyTrojuhelnika::Count() const {
  Integer n = 0;
  for (const tUseckaTerenu* u : fItems) n += u ? 1 : 0;
  return n;
}

// Compares pointers, so a search for nullptr finds the first empty slot.
Integer tUseckyTrojuhelnika::IndexUsecky(const tUseckaTerenu* Usecka) const {
  for (Integer i = 0; i < 3; ++i)
    if (fItems[static_cast<size_t>(i)] == Usecka) return i;
  return -1;
}

// The result is the slot used. It is -1 both when the edge is already there and when all three
// slots are taken, so the caller cannot tell these cases apart.
Integer tUseckyTrojuhelnika::PridejUsecku(tUseckaTerenu* Usecka) {
  if (IndexUsecky(Usecka) >= 0) return -1;
  for (Integer i = 0; i < 3; ++i)
    if (!fItems[static_cast<size_t>(i)]) {
      fItems[static_cast<size_t>(i)] = Usecka;
      return i;
    }
  return -1;
}

void tUseckyTrojuhelnika::OdstranUsecku(const tUseckaTerenu* Usecka) {
  const Integer i = IndexUsecky(Usecka);
  if (i >= 0) fItems[static_cast<size_t>(i)] = nullptr;
}

Integer tUseckyTrojuhelnika::DejIndexUseckyProBody(Integer Bod1Id, Integer Bod2Id) const {
  for (Integer i = 0; i < 3; ++i)
    if (const tUseckaTerenu* u = fItems[static_cast<size_t>(i)]; u && u->JsemToJa(Bod1Id, Bod2Id)) return i;
  return -1;
}

tUseckaTerenu* tUseckyTrojuhelnika::DejUseckuProBody(Integer Bod1Id, Integer Bod2Id) const {
  return Items(DejIndexUseckyProBody(Bod1Id, Bod2Id));
}

// Finds the other edge leaving the same vertex. With edges 2-1, 2-3 and 3-1, asking from 2 with 1
// as the far end of the first edge gives the index of 2-3.
Integer tUseckyTrojuhelnika::DejIndexDruheUseckyZBodu(Integer ZBoduId, Integer BodPrvniUseckyId) const {
  for (Integer i = 0; i < 3; ++i)
    if (const tUseckaTerenu* u = fItems[static_cast<size_t>(i)];
        u && u->ObsahujeBod(ZBoduId) && !u->JsemToJa(ZBoduId, BodPrvniUseckyId))
      return i;
  return -1;
}

tUseckaTerenu* tUseckyTrojuhelnika::DejDruhouUseckuZBodu(Integer ZBoduId, Integer BodPrvniUseckyId) const {
  return Items(DejIndexDruheUseckyZBodu(ZBoduId, BodPrvniUseckyId));
}

Boolean tUseckyTrojuhelnika::Vyhladit() const {
  for (const tUseckaTerenu* u : fItems)
    if (u && u->Vyhladit) return true;
  return false;
}

tTrojuhelnikTerenu::tTrojuhelnikTerenu(iDokumentPrvku* pr) : tPrvekTerenu(pr) {}

// Lines, normal and the place in a sorted list belong to the list the triangle lives in.
tTrojuhelnikTerenu::tTrojuhelnikTerenu(const tTrojuhelnikTerenu& aZdroj)
    : tPrvekTerenu(aZdroj), Body(aZdroj.Body), Rovina(aZdroj.Rovina), BodyCache(aZdroj.BodyCache) {}

tTrojuhelnikTerenu::~tTrojuhelnikTerenu() {
  // The terrain listing this triangle has to let go of it now, or it would be left with a dangling
  // pointer.
  if (TerenSeznamu) TerenSeznamu->VyradTrojuhelnik(this);
}

std::unique_ptr<tObjektTV> tTrojuhelnikTerenu::Klonuj() const { return std::make_unique<tTrojuhelnikTerenu>(*this); }

template <class P>
void tTrojuhelnikTerenu::Pole(P& p) {
  p.Od(241, Body);
}

// The base part goes first and Get reads in the same order; changing one without the other would
// shift everything that follows in the stream.
void tTrojuhelnikTerenu::Put(TStream& s) const {
  tPrvekTerenu::Put(s);
  ZapisPole(s, *this);
}

void tTrojuhelnikTerenu::Get(TStream& s) {
  tPrvekTerenu::Get(s);
  NactiPole(s, *this);
}

void tTrojuhelnikTerenu::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekTerenu::ImportZeStareVerze_Get(s, ii);
  // Triangle ids from the old format move up by 20000, so 5 becomes 20005, while the vertex ids
  // below are taken over as read.
  SetIdPrvku(IdPrvku() + 20000);
  for (Integer& b : Body) b = NactiStarySmallInt(s);
}

// An index outside 0 to 2 throws std::out_of_range. A valid index may still yield null, which is
// why callers test the result.
tBodTerenu* tTrojuhelnikTerenu::Bodyp(Integer i) const { return Bod(Body.at(static_cast<size_t>(i))); }

void tTrojuhelnikTerenu::MakeNew(Integer aBod1, Integer aBod2, Integer aBod3) { Body = {aBod1, aBod2, aBod3}; }

// Only raises Odstranit and never lowers it, so a request made by the base class survives. The
// removal itself is left to the caller.
void tTrojuhelnikTerenu::Oprav(Boolean& Opravil, Boolean& Odstranit) {
  tPrvekTerenu::Oprav(Opravil, Odstranit);
  if (Bodyp(0) && Bodyp(1) && Bodyp(2))
    OpravOrientaci();
  else
    Odstranit = true;
}

// Makes the signed distance of the third vertex from the line through the first two non-negative.
// Swapping those two reverses the line and so the sign: -2 becomes 2. A flat triangle with
// distance 0 is left alone.
void tTrojuhelnikTerenu::OpravOrientaci() {
  const tBodTerenu *p0 = Bodyp(0), *p1 = Bodyp(1), *p2 = Bodyp(2);
  if (!p0 || !p1 || !p2) return;
  if (OrientovanaVzdalenostOdPrimky(p0->X, p0->Y, p1->X, p1->Y, p2->X, p2->Y) >= 0) return;
  // Its stored vertices change: the operation under way notes it first.
  ZaznamenejStrany(nullptr);
  std::swap(Body[0], Body[1]);
}

Integer tTrojuhelnikTerenu::IndexVrcholu(Integer aBod) const {
  for (Integer i = 0; i < 3; ++i)
    if (Body[static_cast<size_t>(i)] == aBod) return i;
  return -1;
}

// Works from the current points, unlike ZasahujeDoObdelnika, which reads the cached corners.
Boolean tTrojuhelnikTerenu::BodJeUvnitr(Double xx, Double yy) const {
  const tBodTerenu *p0 = Bodyp(0), *p1 = Bodyp(1), *p2 = Bodyp(2);
  return p0 && p1 && p2 && BodVTrojuhelniku(xx, yy, p0->X, p0->Y, p1->X, p1->Y, p2->X, p2->Y);
}

// A triangle with a vertex missing, or one without a terrain, also counts as empty.
Boolean tTrojuhelnikTerenu::JePrazdny() const {
  const tBodTerenu *p0 = Bodyp(0), *p1 = Bodyp(1), *p2 = Bodyp(2);
  if (!p0 || !p1 || !p2) return true;
  const tTeren* t = Teren();
  return !t || !t->NejakyBodVTrojuhelniku(*p0, *p1, *p2);
}

void tTrojuhelnikTerenu::PripravObalku() {
  const tBodTerenu *p0 = Bodyp(0), *p1 = Bodyp(1), *p2 = Bodyp(2);
  if (!p0 || !p1 || !p2) return;
  // The first vertex resets the envelope, so nothing of an earlier position remains. If a vertex
  // is missing, the previous envelope stays.
  Obalka.NastavPrazdnouObalku(p0->X, p0->Y);
  Obalka.ZvetsiOBod(p1->X, p1->Y);
  Obalka.ZvetsiOBod(p2->X, p2->Y);
}

// On false the corners before the missing one are already overwritten, so the caller must not use
// t as a whole.
Boolean tTrojuhelnikTerenu::VyplnTriBodyTrojuhelnika(tTriBodyTrojuhelnikaD& t) const {
  for (Integer i = 0; i < 3; ++i) {
    const tBodTerenu* p = Bodyp(i);
    if (!p) return false;
    t[static_cast<size_t>(i)] = {p->X, p->Y, p->Z};
  }
  return true;
}

// Corners and plane are taken from one reading of the points; the cut and fill computation
// combines them and depends on their agreement.
void tTrojuhelnikTerenu::PripravRovniciRoviny() {
  if (!VyplnTriBodyTrojuhelnika(BodyCache)) return;
  const auto& b = BodyCache;
  RovinaZeTriBodu(b[0].x, b[0].y, b[0].z, b[1].x, b[1].y, b[1].z, b[2].x, b[2].y, b[2].z, Rovina.aa, Rovina.bb,
                  Rovina.cc, Rovina.dd);
}

// A cc near zero means a plane not yet prepared or one standing on edge, so it is prepared once
// more and then judged. Otherwise the stored plane is used as it is. The point is not checked to
// lie inside the triangle, and since a failure returns 0, only Chyba tells it from a real height
// of 0.
Double tTrojuhelnikTerenu::ZjistiVysku(Double xx, Double yy, Boolean& Chyba) {
  if (std::abs(Rovina.cc) <= 1e-10) PripravRovniciRoviny();
  Chyba = std::abs(Rovina.cc) <= 1e-10;
  if (Chyba) return 0;
  return (-Rovina.aa * xx - Rovina.bb * yy - Rovina.dd) / Rovina.cc;
}

TVector3f tTrojuhelnikTerenu::Normala() {
  if (!fNormalaPripravena) {
    tTriBodyTrojuhelnikaD t;
    if (!VyplnTriBodyTrojuhelnika(t)) return {0, 1, 0};
    const auto v = [](const tBodTrojuhelnikaD& b) {
      // Height becomes the y axis and plan y becomes minus z, the same axes as in ZOBRAZ_GL of the
      // wedges.
      return TVector3f(static_cast<Single>(b.x), static_cast<Single>(b.z), static_cast<Single>(-b.y));
    };
    NormalaTrojuhelnikuF(fNormala, v(t[0]), v(t[1]), v(t[2]));
    // A triangle without area may give a normal that is not finite. The upward vector returned
    // instead is not kept, so the next call tries again.
    if (!std::isfinite(fNormala.x) || !std::isfinite(fNormala.y) || !std::isfinite(fNormala.z)) return {0, 1, 0};
    fNormalaPripravena = true;
  }
  return fNormala;
}

// Drops only the edges and the normal. The envelope, BodyCache and Rovina keep their values until
// their own methods run again.
void tTrojuhelnikTerenu::VymazCache() {
  fUseckyTrojuhelnika.Clear();
  fNormalaPripravena = false;
}

// Measures between the two sides leaving the vertex; the remainder by 3 makes vertices 0 and 1 the
// neighbours of vertex 2. An id that is not a vertex, a missing point or a side of zero length
// gives 0, as there is no angle to measure.
Double tTrojuhelnikTerenu::DejRovinnyUhelUBodu(Integer aBodId) const {
  const Integer i = IndexVrcholu(aBodId);
  if (i < 0) return 0;
  const tBodTerenu *a = Bodyp(i), *b = Bodyp((i + 1) % 3), *c = Bodyp((i + 2) % 3);
  if (!a || !b || !c) return 0;
  const Double ux = b->X - a->X, uy = b->Y - a->Y, vx = c->X - a->X, vy = c->Y - a->Y;
  if ((ux == 0 && uy == 0) || (vx == 0 && vy == 0)) return 0;
  return UhelMeziVektory(ux, uy, vx, vy);
}

// Asks whether the part of the triangle within the rectangle still has more than two distinct
// points. Contact at a corner or along an edge leaves one or two and gives false. The corners come
// from BodyCache, so PripravRovniciRoviny must have run before.
Boolean tTrojuhelnikTerenu::ZasahujeDoObdelnika(Double ox1, Double oy1, Double ox2, Double oy2) const {
  const std::array<tDoublePoint, 3> A = {tDoublePoint{BodyCache[0].x, BodyCache[0].y},
                                         tDoublePoint{BodyCache[1].x, BodyCache[1].y},
                                         tDoublePoint{BodyCache[2].x, BodyCache[2].y}};
  // A triangle wholly inside keeps itself: no clipping is needed (the quadtree asks this
  // for every cell a triangle reaches, most of them holding it whole).
  const Boolean uvnitr = std::all_of(A.begin(), A.end(), [&](const tDoublePoint& b) {
    return b.x >= std::min(ox1, ox2) && b.x <= std::max(ox1, ox2) && b.y >= std::min(oy1, oy2) &&
           b.y <= std::max(oy1, oy2);
  });
  // The buffer keeps its capacity between calls, which spares an allocation per quadtree cell, and
  // each thread has its own.
  thread_local tArrayOfDoublePoint orez;
  if (uvnitr)
    orez.assign(A.begin(), A.end());
  else
    OrizniTrojuhelnikObdelnikem(A, ox1, oy1, ox2, oy2, orez);
  // Vertices within 1e-6 of the last one kept are one vertex.
  Integer pocet = 0;
  tDoublePoint posledni{};
  for (const tDoublePoint& b : orez) {
    if (pocet > 0 && std::abs(b.x - posledni.x) < 1e-6 && std::abs(b.y - posledni.y) < 1e-6) continue;
    posledni = b;
    ++pocet;
  }
  return pocet > 2;
}

Word tTrojuhelnikTerenu::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  // The caller may pass null when it wants just the element code.
  if (info) {
    info->Kat = 13;
    info->KKat = 52;
    info->Info1 = tr("Trojúhelník terénu.");
  }
  return kpTrojuhelnikTerenu;
}

void tTrojuhelnikTerenu::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPrvekTerenu::Changed(TypZmeny, dx, dy);
  PrekresliOkna();
}

void tTrojuhelnikTerenu::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const tTeren* t = Teren();
  tTriBodyTrojuhelnikaD b;
  if (!t || !Kde.UniCanvas || !VyplnTriBodyTrojuhelnika(b)) return;
  const tTerenZobrazit& z = t->Zobrazit2D;
  if (!z.ZobrazitPrechody && !z.ZobrazitPricky && !z.ZobrazitMrizku && !z.ZobrazitVrstevnice) return;
  if (z.ZobrazitPrechody) {
    // Works on a copy, because z is replaced by a texture coordinate while the grid and contours
    // below still need the real heights in b. The shading goes first so that the lines stay
    // visible over it.
    tTriBodyTrojuhelnikaD textura = b;
    for (tBodTrojuhelnikaD& p : textura) p.z = t->Vyska2Textura(p.z);
    KresliTrojuhelnikPrechodem(Kde, textura, z.ZobrazitPrvkyVykresu ? 0.5f : 1.0f);
  }
  Kde.UseWide(3);
  if (z.ZobrazitPricky) {
    UniBarvaBgra(Kde, 52, nullptr, 0);
    // Joins the midpoints of the sides; the fourth point repeats the first to close the line.
    const tDoublePoint pricky[4] = {{(b[0].x + b[1].x) / 2, (b[0].y + b[1].y) / 2},
                                    {(b[1].x + b[2].x) / 2, (b[1].y + b[2].y) / 2},
                                    {(b[2].x + b[0].x) / 2, (b[2].y + b[0].y) / 2},
                                    {(b[0].x + b[1].x) / 2, (b[0].y + b[1].y) / 2}};
    Kde.UniCanvas->PolyLine(pricky, 4);
  }
  if (z.ZobrazitMrizku) KresliMrizkuTrojuhelniku(Kde, b);
  if (z.ZobrazitVrstevnice) KresliVrstevniceTrojuhelniku(Kde, b, t->KrokVrstevnic, false, t->ZvyrazneniVrstevnicPo);
}

void tTrojuhelnikTerenu::ZobrazVPudoryse(tPlatno& Kde) {
  // The contour step and emphasis come from the terrain current on the canvas, not from the
  // triangle's own as in Zobraz.
  const auto* t = dynamic_cast<const tTeren*>(Kde.AktTeren);
  tTriBodyTrojuhelnikaD b;
  if (!t || !Kde.UniCanvas || !VyplnTriBodyTrojuhelnika(b)) return;
  Kde.UseWide(3);
  KresliVrstevniceTrojuhelniku(Kde, b, t->KrokVrstevnic, false, t->ZvyrazneniVrstevnicPo);
}
