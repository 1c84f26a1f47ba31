// The directions around a point in which every place far enough away is known to be
// ruled out, as arcs of a circle: a way to such a place crosses a line, or runs too close
// to a line or under too small an angle. Where the arcs around the two ends of a line
// leave no direction open from both, nothing far enough from the line is left to look at.
#pragma once

#include "core/Typy.h"

#include <utility>
#include <vector>

class tPokrytiSmeru {
public:
  void Vycisti();
  // The directions turning counter-clockwise from aOd to aDo (radians, a turn of less
  // than a full circle), of the places farther than aDal; an arc of no width is left out.
  void Pridej(Double aOd, Double aDo, Double aDal);
  // The directions strictly between those to the ends of a segment (x, y from the
  // point) that the segment hides: a way that reaches past the farther end crosses it
  // well inside both. Nothing when the point lies on the segment's line.
  void PridejZakryti(Double ax, Double ay, Double bx, Double by);
  // Rules nothing out, whatever comes: some direction could not be told.
  void OtevriVse() { fVseOtevreno = true; }
  // Works out the directions left open, again after arcs were added; until then none of
  // the questions below holds.
  void Uzavri();
  Boolean Uzavreno() const { return fUzavreno; }
  // The distance past which every arc holds.
  Double Dosah() const { return fDosah; }
  // Whether no direction is left open.
  Boolean Uplne() const { return fUzavreno && fMezery.empty(); }
  // Whether every direction left open here is more than aUhel from every one left open
  // in b.
  Boolean MezeryDalOd(const tPokrytiSmeru& b, Double aUhel) const;

private:
  struct tOblouk {
    Double Od, Do, Dal;
    // The end at 0 where an arc across it was split: it belongs to the arc.
    Boolean ZacatekUzavreny;
  };
  std::vector<tOblouk> fOblouky;
  // The directions left open, as closed ranges within 0 .. a full turn.
  std::vector<std::pair<Double, Double>> fMezery;
  Double fDosah = 0;
  Boolean fUzavreno = false, fVseOtevreno = false;
};
