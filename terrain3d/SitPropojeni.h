// The network the automatic joining grows, held in plain arrays while it runs: the
// terrain's points, lines and triangles as ids and places, asked the same questions the
// elements answer (a line's triangles, the triangle a line closes, crossings). The new
// lines and triangles become elements of the terrain only when the run ends, in the
// order they were made, so the terrain ends as if they had been made one by one.
#pragma once

#include "core/PlochaTabulka.h"
#include "core/Typy.h"
#include "terrain3d/ZnackyDotazu.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

class tBodTerenu;
class tIndexSiteTerenu;
class tOperace;
class tProjekt;
class tTeren;
class tTrojuhelnikTerenu;
class tUseckaTerenu;

class tSitPropojeni {
public:
  // An entry of a point's list of lines: the id as the list holds it, the line when the
  // id names one, and the direction to its other end when that end is a point.
  struct tHrana {
    Integer Id, Usecka;
    Double dx, dy, Uhel;
    Boolean MaSmer;
    // The id at the line's other end, -1 when the point is no end of it or none.
    Integer Druhy;
  };
  struct tBod {
    Double X, Y, Z;
    Integer Id;
    tBodTerenu* Prvek;
    // In the order of the point's list; sorted clockwise from its first new line on.
    std::vector<tHrana> Hrany;
    Boolean Serazeno = false;
  };
  struct tUsecka {
    Integer b1, b2, Id;
    // nullptr for a line the run made.
    tUseckaTerenu* Prvek;
    Boolean Vyhladit;
    // Both ends are points: the line takes part in crossings and is found between them.
    Boolean Zarazena;
    // As the line's last neighbour computation left them.
    Byte Sousedi = 0;
    std::array<Integer, 2> Trojuhelniky{-1, -1};
    Boolean Spocitano = false;
    // The points of the ends; -1 when an end is none.
    Integer i1 = -1, i2 = -1;
  };

  // The terrain's elements as they stand; the index answers for the regular points.
  tSitPropojeni(const tTeren& aTeren, const tIndexSiteTerenu& aIndex);

  // The point of the id (as the list finds it), of the element; -1 when none.
  Integer Bod(Integer aId) const;
  Integer BodPrvku(const tBodTerenu* aPrvek) const;
  const tBod& DejBod(Integer i) const { return fBody[static_cast<size_t>(i)]; }
  Integer PocetBodu() const { return static_cast<Integer>(fBody.size()); }
  tUsecka& DejUsecku(Integer u) { return fUsecky[static_cast<size_t>(u)]; }
  Integer PocetUsecek() const { return static_cast<Integer>(fUsecky.size()); }
  // Whether the places are finite and far from overflow and the lines' ids differ, so
  // that a point may be ruled out by the directions around a line's end alone.
  Boolean SmeryLzeVyloucit() const { return fSmeryLzeVyloucit; }
  // The squared length; 0 when an end is missing.
  Double Delka2(Integer u) const;

  // The id of the first line joining the points of the ids, -1 when none does.
  Integer IdUsecky(Integer b1, Integer b2) const;
  // The same line by its index.
  Integer IndexUsecky(Integer b1, Integer b2) const;
  // Whether the line was made while the run lasts; such lines follow the terrain's ones.
  Boolean JeNova(Integer u) const { return u >= fPuvodnichUsecek; }
  Integer PocetTrojuhelniku() const { return static_cast<Integer>(fTrojuhelniky.size()); }
  // Calls aCo with every triangle having both points of the ids as vertices, in the order
  // they were made.
  template <class F>
  void ProTrojuhelnikySeStranou(Integer b1, Integer b2, F&& aCo) const;
  const std::array<Integer, 3>& Vrcholy(Integer t) const { return fTrojuhelniky[static_cast<size_t>(t)].Body; }
  // The points of its vertices (as Bod finds them), -1 for an id naming none.
  const std::array<Integer, 3>& BodyVrcholu(Integer t) const { return fTrojuhelniky[static_cast<size_t>(t)].Indexy; }
  // Whether a line crosses the segment as the grid's crossing query tells it; aUsecka gets
  // the ends of the one found.
  Boolean CaraKrizi(Double x1, Double y1, Double x2, Double y2, std::array<Double, 4>& aUsecka);

  // As tUseckaTerenu::SpocitejSousedy.
  void SpocitejSousedy(Integer u);
  // A new line between the points (indices), with the triangles it closes; its index.
  Integer NovaUsecka(Integer aOd, Integer aDo, Boolean aVyhladit);
  // Makes the new lines of a run over the same terrain again, in their order, except
  // those marked in aVynechat (by their index there).
  void Zopakuj(const tSitPropojeni& aBeh, const std::vector<Boolean>& aVynechat);

  // Makes the new lines (each noted by the operation) and triangles elements of the
  // terrain, in the order they were made, and gives the points and lines the lists and
  // neighbours the run left them. Raises EAbort when the project refuses a line; what was
  // made before stays.
  void Zapis(tProjekt& aProjekt, tTeren& aTeren, tOperace& aOperace);

private:
  struct tTroj {
    std::array<Integer, 3> Body, Indexy;
    tTrojuhelnikTerenu* Prvek;
    // The lines the neighbour computations met in it, first met first, for its own list.
    std::array<Integer, 3> Usecky{-1, -1, -1};
  };
  // Between two points: the first line joining them, and the triangles having both as
  // vertices, a chain through fNaStranach in the order they were made.
  struct tStrana {
    Integer Usecka = -1, Prvni = -1, Posledni = -1;
  };
  struct tNaStrane {
    Integer Trojuhelnik, Dalsi;
  };
  // What the run made, in order: a line (>= 0) or a triangle (-1 - its index).
  std::vector<Integer> fUdalosti;

  static uint64_t Strana(Integer a, Integer b);
  // As tBodTerenu::DEJIDUSECKY, DEJINDEXUSECKY and DEJIDUSECKYVLEVO over the entries.
  Integer IdUseckyKBodu(const tBod& P, Integer aDruhy) const;
  static Integer PoziceId(const tBod& P, Integer aId);
  static Integer IdVlevo(const tBod& P, Integer aPozice);
  Integer Usecka(Integer aId) const;
  static Integer DruhyBod(const tUsecka& u, Integer aId);
  // The point of DruhyBod, as Bod finds it.
  Integer DruhyBodIndex(const tUsecka& u, Integer aId) const;
  // As tUseckaTerenu::TER_UZAVREN: the id of the point closing the triangle on the left
  // of bb1 -> bb2 (the points i1, i2), -1 when none does; i3 gets its point.
  Integer Uzavren(Integer bb1, Integer bb2, Integer i1, Integer i2, Integer& i3) const;
  // Whether no regular point lies within the triangle of the points.
  Boolean Prazdny(Integer i1, Integer i2, Integer i3) const;
  Boolean Existuje(Integer bb1, Integer bb2, Integer bb3) const;
  void DoplnTrojuhelniky(Integer u);
  // aIndexy: the points of the ids, as Bod finds them.
  void PridejTrojuhelnik(const std::array<Integer, 3>& aBody, const std::array<Integer, 3>& aIndexy,
                         tTrojuhelnikTerenu* aPrvek);
  // Notes that a neighbour computation of line u met triangle t.
  void PotkalTrojuhelnik(Integer t, Integer u);
  // Files the line last put into fUsecky.
  void ZaradUsecku();
  tHrana Hrana(const tBod& P, Integer aUsecka) const;
  // Puts the line into the point's list as tBodTerenu::PridejUseckuDoSeznamu with sorting.
  void PridejHranu(tBod& P, Integer aUsecka);
  void ZaradDoMrizky(Integer u);

  const tIndexSiteTerenu& fIndex;
  std::vector<tBod> fBody;
  std::vector<tUsecka> fUsecky;
  // The x, y of the ends of each line that has both.
  std::vector<std::array<Double, 4>> fKonce;
  std::vector<tTroj> fTrojuhelniky;
  // The lines by id: those of the terrain here, the new ones follow them in id order.
  tPlochaTabulka<Integer, Integer> fBodyPodleId, fUseckyPodleId;
  tPlochaTabulka<const tBodTerenu*, Integer> fBodyPodlePrvku;
  tPlochaTabulka<uint64_t, tStrana> fStrany;
  std::vector<tNaStrane> fNaStranach;
  // Lines met in a triangle past the three its own record holds (only where lines lie
  // on one another): (triangle, line).
  std::vector<std::pair<Integer, Integer>> fUseckyTrojuhelniku;
  // The first id a new line gets while the run lasts; the list gives it its own later.
  Integer fPrvniNoveId = std::numeric_limits<Integer>::max(), fNovychUsecek = 0, fPuvodnichUsecek = 0;
  Boolean fSmeryLzeVyloucit = true;
  // The lines over the cells of the points' grid they pass through, for the crossing query.
  std::vector<std::vector<Integer>> fBunky;
  tZnackyDotazu fZnacky;
};

template <class F>
void tSitPropojeni::ProTrojuhelnikySeStranou(Integer b1, Integer b2, F&& aCo) const {
  const tStrana* s = fStrany.Najdi(Strana(b1, b2));
  for (Integer i = s ? s->Prvni : -1; i >= 0; i = fNaStranach[static_cast<size_t>(i)].Dalsi)
    if (!aCo(fNaStranach[static_cast<size_t>(i)].Trojuhelnik)) return;
}
