// Plan polylines cut at the terrain's triangles, so that each piece can be laid on the
// plane of its triangle.
#pragma once

#include "core/Typy.h"

#include <array>
#include <functional>
#include <vector>

class tPlatno;
class tmglDynAxyz_D;

struct tKusCary {
  Double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The polyline vertex ending the segment the piece belongs to, from 1.
  Integer Index = 0;
  // Whether the piece's start or end is one of the segment's own end points rather than
  // a crossing with a triangle's edge.
  Byte ZacatekJeVrchol = 0, KonecJeVrchol = 0;
};
using tUsekCary = std::function<void(const tKusCary& Kus)>;

// The triangles of a terrain as draping walks them, from index 0; an empty slot gives null.
class iTerenTrojuhelniky {
public:
  virtual ~iTerenTrojuhelniky() = default;
  virtual Integer PocetTrojuhelniku() const = 0;
  virtual const std::array<tBod, 3>* RohyTrojuhelniku(Integer i) const = 0;
};

// The pieces of the polyline inside the triangle (inside means left of each edge in the
// corners' order), each passed to Usek.
void RozdelCaruTrojuhelnikem(const std::vector<tBod>& Body, const std::array<tBod, 3>& Trojuhelnik,
                             const tUsekCary& Usek);
// The same for every triangle of the context's terrain; without one, every segment whole.
void PolozCaruNaTeren(const tPlatno& Kde, const std::vector<tBod>& Body, const tUsekCary& Usek);

// The polygon (GL axes, with holes wound the other way) laid over every triangle of the
// context's terrain under it, each share on that triangle's plane raised by PosunY;
// false, drawing nothing, when the context has no terrain of triangles and heights.
Boolean PolozPlochuNaTeren(const tPlatno& Kde, const tmglDynAxyz_D& Obrys, Double PosunY,
                           const std::vector<const tmglDynAxyz_D*>& Diry = {});
