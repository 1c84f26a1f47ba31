// A grid over a terrain's regular points, lines and triangles for the automatic joining,
// which asks the same questions of the network thousands of times while the network only
// grows. The points must not move while the index is in use.
#pragma once

#include "core/PlochaTabulka.h"
#include "core/Typy.h"
#include "terrain3d/ZnackyDotazu.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

class tBodTerenu;
class tObjektTV;
class tTeren;
class tTrojuhelnikTerenu;
class tUseckaTerenu;

class tIndexSiteTerenu {
public:
  // Files the terrain's elements over a grid as fine as its points are many.
  explicit tIndexSiteTerenu(const tTeren& aTeren);

  // Files what was appended to the list since the last call; files everything afresh when
  // the list lost or replaced elements.
  void Dohon();

  // The regular points (not auxiliary) whose cell touches the rectangle; the caller tests
  // the exact place.
  template <class F>
  void ProBodyVObdelniku(Double x1, Double y1, Double x2, Double y2, F&& aCo) const {
    const tRozsah r = Bunky(x1, y1, x2, y2);
    for (Integer j = r.j1; j <= r.j2; ++j)
      for (Integer i = r.i1; i <= r.i2; ++i)
        for (const tBodVBunce& b : fBunky[Bunka(i, j)].Body) aCo(*b.Bod);
  }

  // A regular point with its place as filed, read without a look into the point.
  struct tBodVBunce {
    Double X, Y, Z;
    tBodTerenu* Bod;
  };
  // The regular points of the cells k steps from the cell of (x, y) along the wider
  // direction (k = 0: that cell), leaving out the cells that touch none of aKruhy (at most
  // MaxKruhu). A point filed k or more steps away lies more than (k - 1) cell sizes from
  // the place. False when the ring has no cell in the grid, nor will any wider one. A walk
  // begins at k = 0 and goes out ring by ring with the same circles.
  struct tKruh {
    Double x, y, Polomer;
  };
  static constexpr size_t MaxKruhu = 2;
  template <class F>
  Boolean ProBodyVPrstenci(Double x, Double y, Integer k, std::span<const tKruh> aKruhy, F&& aCo) const;

  // The same answers as tTeren's walks over the whole list (of several crossing lines,
  // any one).
  // A few questions walk the lines; from then on the lines are filed over the grid.
  tUseckaTerenu* CaraKriziUsecku(Double x1, Double y1, Double x2, Double y2, const tBodTerenu* KromeBodu);
  // Whether the segment crosses the line (x1, y1, x2, y2 of its ends) as CaraKriziUsecku
  // tells it.
  static Boolean KriziUsecku(Double x1, Double y1, Double x2, Double y2, const std::array<Double, 4>& aUsecka);
  Boolean NejakyBodVTrojuhelniku(const tBodTerenu& A, const tBodTerenu& B, const tBodTerenu& C) const;
  tTrojuhelnikTerenu* NajdiTrojuhelnik(Integer b1, Integer b2, Integer b3) const;
  std::vector<tTrojuhelnikTerenu*> TrojuhelnikySUseckou(Integer b1, Integer b2) const;
  // How many triangles have both points as vertices.
  Integer PocetTrojuhelniku(Integer b1, Integer b2) const;
  // The lines of a point as (other end, line id) in the order they were filed; nullptr
  // for a point without lines.
  using tUseckyBodu = std::vector<std::pair<Integer, Integer>>;
  const tUseckyBodu* UseckyBodu(Integer aBod) const;
  // The id of the first line of the list that ends at aDruhy, -1 when none does.
  static Integer IdUsecky(const tUseckyBodu* aUsecky, Integer aDruhy);
  // The id of the line joining the two points, -1 when none does.
  Integer IdUsecky(Integer b1, Integer b2) const { return IdUsecky(UseckyBodu(b1), b2); }

  // Calls aCo with the number of every cell the segment passes through (a little more,
  // never less), of PocetBunek.
  template <class F>
  void ProBunkyUsecky(Double x1, Double y1, Double x2, Double y2, F&& aCo) const;
  size_t PocetBunek() const { return fBunky.size(); }

  // The extent of the points when the grid was laid.
  Double MinX() const { return fX0; }
  Double MinY() const { return fY0; }
  Double MaxX() const { return fX0 + fSloupcu * fBunka; }
  Double MaxY() const { return fY0 + fRadku * fBunka; }
  Double VelikostBunky() const { return fBunka; }

private:
  struct tUsecka {
    tUseckaTerenu* Prvek;
    Integer b1, b2;
    Double x1, y1, x2, y2;
  };
  struct tBunka {
    std::vector<tBodVBunce> Body;
    std::vector<Integer> Usecky;  // positions in fUsecky
  };
  // The triangles on one side in list order: a chain through fTrojuhelnikyStran.
  struct tStrana {
    Integer Prvni = -1, Posledni = -1, Pocet = 0;
  };
  struct tTrojuhelnikStrany {
    tTrojuhelnikTerenu* Trojuhelnik;
    Integer Dalsi;
  };
  template <class F>
  void ProTrojuhelnikyStrany(Integer b1, Integer b2, F&& aCo) const;
  struct tRozsah {
    Integer i1, j1, i2, j2;
  };

  void Sestav();
  void Zarad(tObjektTV* aPrvek);
  // An end of a line: from the points filed, else asked of the line.
  tBodTerenu* BodUsecky(const tUseckaTerenu& u, Integer aId) const;
  // Files the lines not yet over the grid.
  void ZaradUseckyDoBunek();
  size_t Bunka(Integer i, Integer j) const {
    return static_cast<size_t>(j) * static_cast<size_t>(fSloupcu) + static_cast<size_t>(i);
  }
  // Places outside the grid fall into its outer cells. Truncation is the floor here, as
  // only places right of or above the origin get past the first test.
  static Integer Bunka1D(Double aPoloha, Integer aPocet) {
    if (!(aPoloha >= 0)) return 0;
    return aPoloha >= aPocet - 1 ? aPocet - 1 : static_cast<Integer>(aPoloha);
  }
  Integer Sloupec(Double x) const { return Bunka1D((x - fX0) * fNaBunku, fSloupcu); }
  Integer Radek(Double y) const { return Bunka1D((y - fY0) * fNaBunku, fRadku); }
  tRozsah Bunky(Double x1, Double y1, Double x2, Double y2) const;
  // How far the place lies from the cell k along a row or column: a little nearer than
  // the cell, as a place on its border may be filed on either side; the outer cells reach
  // to infinity.
  Double OdstupOdBunky(Integer k, Integer aPocet, Double aPoloha, Double aPocatek) const;
  // The columns of row j whose cells come within the circle; none when the first is past
  // the last.
  std::pair<Integer, Integer> SloupceVKruhu(Integer j, const tKruh& aKruh) const;
  using tSloupceRadku = std::array<std::pair<Integer, Integer>, MaxKruhu>;
  // Those of each circle, for row j of the walk through the rings going on.
  const tSloupceRadku& SloupceRadku(Integer j, std::span<const tKruh> aKruhy) const {
    tRadekVKruzich& r = fRadkyVKruzich[static_cast<size_t>(j)];
    if (r.Prstence != fPrstence) {
      for (size_t n = 0; n < aKruhy.size(); ++n) r.Sloupce[n] = SloupceVKruhu(j, aKruhy[n]);
      r.Prstence = fPrstence;
    }
    return r.Sloupce;
  }

  const tTeren& fTeren;
  Double fX0 = 0, fY0 = 0, fBunka = 1, fNaBunku = 1;
  Integer fSloupcu = 1, fRadku = 1;
  std::vector<tBunka> fBunky;
  std::vector<tUsecka> fUsecky;
  // How many points the grid was laid for.
  size_t fBoduPriSestaveni = 0;
  // Every point by its id.
  tPlochaTabulka<Integer, tBodTerenu*> fBody;
  // The lines of each point.
  mutable std::unordered_map<Integer, tUseckyBodu> fUseckyBodu;
  mutable size_t fUseckyBoduZarazeno = 0;
  // Triangles by each of their sides, in list order.
  tPlochaTabulka<uint64_t, tStrana> fStrany;
  std::vector<tTrojuhelnikStrany> fTrojuhelnikyStran;
  // How much of the list is filed, and its last element then.
  Integer fZarazeno = 0;
  const tObjektTV* fPosledni = nullptr;
  // Crossing questions asked, and how many lines are filed over the grid.
  Integer fDotazuNaKrizeni = 0;
  size_t fUseckyVBunkach = 0;
  // The regular points filed, and the same cell by cell in one block for the walks through
  // the rings (fZacatkyBunek: where each cell's begin), laid out again when points were
  // filed since.
  size_t fBoduVBunkach = 0;
  mutable std::vector<tBodVBunce> fBlokBodu;
  mutable std::vector<uint32_t> fZacatkyBunek;
  mutable size_t fBlokProBodu = SIZE_MAX;
  void SestavBlokBodu() const;
  // The rows' columns within the circles of the walk through the rings going on.
  struct tRadekVKruzich {
    uint32_t Prstence = 0;
    tSloupceRadku Sloupce;
  };
  mutable std::vector<tRadekVKruzich> fRadkyVKruzich;
  mutable uint32_t fPrstence = 0;
  // Marks of the lines a crossing query has looked at.
  mutable tZnackyDotazu fZnacky;
};

template <class F>
Boolean tIndexSiteTerenu::ProBodyVPrstenci(Double x, Double y, Integer k, std::span<const tKruh> aKruhy,
                                           F&& aCo) const {
  const Integer i0 = Sloupec(x), j0 = Radek(y);
  if (i0 - k < 0 && j0 - k < 0 && i0 + k >= fSloupcu && j0 + k >= fRadku) return false;
  assert(aKruhy.size() <= MaxKruhu);
  // Each walk goes out from its first ring, and works out each row's columns once.
  if (k == 0 && fBlokProBodu != fBoduVBunkach) SestavBlokBodu();
  if (k == 0 && ++fPrstence == 0) {
    for (tRadekVKruzich& r : fRadkyVKruzich) r.Prstence = 0;
    fPrstence = 1;
  }
  // The cells od..po of row j within a circle, each once: of a later circle, the columns an
  // earlier one took are passed over.
  const auto bunky = [&](Integer j, Integer od, Integer po) {
    const tSloupceRadku& sloupce = SloupceRadku(j, aKruhy);
    for (size_t n = 0; n < aKruhy.size(); ++n) {
      for (Integer i = std::max(sloupce[n].first, od), konec = std::min(sloupce[n].second, po); i <= konec; ++i)
        if (std::none_of(sloupce.begin(), sloupce.begin() + static_cast<std::ptrdiff_t>(n),
                         [i](const auto& r) { return r.first <= i && i <= r.second; }))
          for (uint32_t b = fZacatkyBunek[Bunka(i, j)], konec = fZacatkyBunek[Bunka(i, j) + 1]; b < konec; ++b)
            aCo(fBlokBodu[b]);
    }
  };
  const Integer i1 = std::max(i0 - k, 0), i2 = std::min(i0 + k, fSloupcu - 1);
  for (const Integer j : {j0 - k, j0 + k}) {
    if (j >= 0 && j < fRadku) bunky(j, i1, i2);
    if (k == 0) return true;
  }
  for (Integer j = std::max(j0 - k + 1, 0), konec = std::min(j0 + k - 1, fRadku - 1); j <= konec; ++j)
    for (const Integer i : {i0 - k, i0 + k})
      if (i >= 0 && i < fSloupcu) bunky(j, i, i);
  return true;
}

template <class F>
void tIndexSiteTerenu::ProBunkyUsecky(Double x1, Double y1, Double x2, Double y2, F&& aCo) const {
  // Row by row: the part of the segment within the row's band, widened a little so that
  // rounding never loses a cell the segment touches. The outer rows reach to infinity,
  // as the clamping of places outside the grid does.
  const Double okraj = fBunka * 1e-6;
  const Double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  const Integer j1 = Radek(ymin - okraj), j2 = Radek(ymax + okraj);
  for (Integer j = j1; j <= j2; ++j) {
    const Double dole = j == 0 ? -std::numeric_limits<Double>::infinity() : fY0 + j * fBunka - okraj;
    const Double nahore = j == fRadku - 1 ? std::numeric_limits<Double>::infinity() : fY0 + (j + 1) * fBunka + okraj;
    const Double ya = std::max(ymin, dole), yb = std::min(ymax, nahore);
    Double xa = std::min(x1, x2), xb = std::max(x1, x2);
    if (y1 != y2) {
      const auto x = [&](Double y) { return x1 + (y - y1) * (x2 - x1) / (y2 - y1); };
      xa = std::min(x(ya), x(yb));
      xb = std::max(x(ya), x(yb));
    }
    for (Integer i = Sloupec(xa - okraj), konec = Sloupec(xb + okraj); i <= konec; ++i) aCo(Bunka(i, j));
  }
}

// While it lives, the terrain's questions about its network go through a grid: the one
// already in use, or one of its own made now over the terrain as it stands.
class tIndexSiteVUzivani {
public:
  explicit tIndexSiteVUzivani(const tTeren& aTeren);
  ~tIndexSiteVUzivani();
  tIndexSiteVUzivani(const tIndexSiteVUzivani&) = delete;
  tIndexSiteVUzivani& operator=(const tIndexSiteVUzivani&) = delete;
  tIndexSiteTerenu& Index() const { return *fIndex; }

private:
  const tTeren& fTeren;
  tIndexSiteTerenu* fIndex;
  Boolean fVlastni;
};
