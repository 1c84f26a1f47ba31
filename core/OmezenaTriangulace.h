// A constrained Delaunay triangulation of points in the plane: triangles covering the
// points' convex hull, with the sides asked for kept as sides and every other side
// chosen so that no point lies inside the circle through a triangle's corners (as far as
// the kept sides let it). Points lying on a kept side split it.
#pragma once

#include "core/Typy.h"

#include <array>
#include <vector>

class tOmezenaTriangulace {
public:
  struct tBod {
    Double X, Y;
  };
  // Counter-clockwise corners; the neighbour across the side opposite each corner (an
  // index into the same list, -1 at the hull) and whether that side was kept.
  struct tTrojuhelnik {
    std::array<Integer, 3> Body, Sousedi;
    std::array<Boolean, 3> Pevna;
  };

  // A point lying on an earlier one is left out.
  explicit tOmezenaTriangulace(std::vector<tBod> aBody);

  // Keeps the side between the points of the indices; false when it would cross a side
  // kept before (its pieces between points on it before the crossing stay kept).
  Boolean ZachovejHranu(Integer a, Integer b);
  // The triangles inside the hull, the free sides made Delaunay again.
  std::vector<tTrojuhelnik> Trojuhelniky();

private:
  // Corners, neighbours, sides that stay (the hull's or asked for), sides asked for.
  struct tT {
    std::array<Integer, 3> v, n;
    std::array<Boolean, 3> c, z;
  };
  struct tHrana {
    Integer t, i;
  };

  Double Orientace(Integer a, Integer b, Integer c) const;
  // Positive, negative or 0 within the rounding of the coordinates.
  Integer Strana(Integer a, Integer b, Integer c) const;
  Boolean VKruznici(Integer a, Integer b, Integer c, Integer d) const;
  Boolean JeSuper(Integer a) const { return a >= fPocet; }

  void VlozBod(Integer p);
  Integer Najdi(Integer p) const;
  void RozdelTrojuhelnik(Integer t, Integer p);
  void RozdelHranu(Integer t, Integer i, Integer p);
  void Presmeruj(Integer aTroj, Integer aStary, Integer aNovy);
  Integer Novy();
  // Flips the sides on aZasobnik whose far corner lies in the circle of their triangle;
  // the outer sides of a flipped pair go on it in turn.
  // aJenSkutecne: pairs with a corner of the surrounding triangle stay.
  void Legalizuj(std::vector<tHrana>& aZasobnik, Boolean aJenSkutecne);
  // Turns the diagonal of t and its neighbour across the side opposite corner i, when
  // the pair is convex: t then has its corners i and the far one at 0 and 2.
  Boolean Preklop(Integer t, Integer i);
  // The triangle and corner whose opposite side runs between a and b; t -1 when none.
  tHrana NajdiHranu(Integer a, Integer b) const;
  Integer Index(const tT& t, Integer aBod) const;
  // The corner of u whose opposite side t lies across; -1 when they are no neighbours.
  Integer Naproti(Integer u, Integer t) const;
  // The triangle becomes the one its corners are found by.
  void OznacRohy(Integer t);
  void OznacPevnou(Integer a, Integer b, Boolean aUzivatel);
  // Makes the side one that stays; aUzivatel: asked for, not only the hull's.
  Boolean Vynut(Integer a, Integer b, Boolean aUzivatel);
  // The convex hull's points, counter-clockwise.
  std::vector<Integer> Obal() const;

  std::vector<tBod> fBody;
  Integer fPocet;
  std::vector<tT> fT;
  // A triangle having the point as a corner.
  std::vector<Integer> fTrojBodu;
  // Coordinates compared within this share of the points' extent.
  Double fTolerance = 0;
  Boolean fObalPevny = false;
};
