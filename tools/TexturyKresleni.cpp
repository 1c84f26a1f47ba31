// Drawing the patterns of the texture set. Every function works on coordinates u, v
// in [0, 1) over one repeat and uses only periodic noise and cells, so the picture
// joins itself at its edges.
#include "tools/TexturyVzory.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float Pi = 3.14159265f;

float Omez(float x) { return std::clamp(x, 0.f, 1.f); }
// Smooth step from 0 at a to 1 at b, flat at both ends. The two limits must differ, since their
// difference is the divisor.
float Krok(float a, float b, float x) {
  const float t = Omez((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}
// A per-pixel grain, independent of its neighbours.
float Zrno(uint64_t s, int x, int y) { return Hash01(s, x, y) - 0.5f; }

// Stone colours around a base: lighter, darker, warmer and cooler grains.
tRgb Odchylka(const tRgb& c, uint64_t s, int id, float aRozptyl) {
  // The generator is seeded by the stone's number, so each pixel of one stone arrives at the same
  // colour. The first draw sets brightness, the second shifts red against blue. With a spread of
  // 0.1 and draws from 0 to 1, brightness stays within 0.9 to 1.1 and the shift within ±0.025.
  tNahoda n(Hash3(s, id, 77));
  const float k = 1 + aRozptyl * 2 * (n.Od0Do1() - 0.5f);
  const float teplo = aRozptyl * 0.5f * (n.Od0Do1() - 0.5f);
  return {c[0] * k * (1 + teplo), c[1] * k, c[2] * k * (1 - teplo)};
}

// Colours one pixel of a surface around the base colour c. The larger forms use u and v and join
// at the edges; the grain uses the pixel x and y, and x / 2 with y / 2 makes grains of 2 × 2
// pixels. The offsets added to s keep the separate noises of one surface from repeating each
// other.
tRgb Vypln(const tVzor& vz, tVypln aVypln, const tRgb& c, float u, float v, int x, int y, uint64_t s) {
  switch (aVypln) {
    case tVypln::Beton: {
      const float n = Fbm(s, u, v, 8, 8, 5);
      tRgb r = Nasob(c, 0.88f + 0.24f * n + 0.06f * Zrno(s, x, y));
      if (Hash01(s + 1, x / 2, y / 2) > 0.985f) r = Nasob(r, 0.75f);  // pores
      return r;
    }
    case tVypln::Vymyvany: {
      const tBunka b = Voronoi(s + 3, u, v, 48, 48, 0.9f);
      const tRgb kamen = Odchylka(Smichej(c, Rgb(200, 195, 185), Hash01(s, b.Id, 1) * 0.6f), s, b.Id, 0.35f);
      // The difference of the two nearest distances is zero on the border between cells and grows
      // inwards, so it separates the pebbles from the binder. Many patterns below use the same
      // measure.
      const float okraj = Krok(0.02f, 0.2f, b.F2 - b.F1);
      // The offset from the cell's point brightens one side of the pebble and darkens the opposite
      // one, which makes it look round.
      const float svetlo = 1 + 0.35f * (-b.Dx - b.Dy);
      return Smichej(Nasob(c, 0.6f + 0.1f * Zrno(s, x, y)), Nasob(kamen, svetlo), okraj);
    }
    case tVypln::Asfalt: {
      tRgb r = Nasob(c, 0.85f + 0.3f * Fbm(s, u, v, 16, 16, 3) + 0.25f * Zrno(s, x, y));
      if (Hash01(s + 2, x, y) > 0.94f) r = Smichej(r, Rgb(170, 165, 160), 0.6f);
      return r;
    }
    case tVypln::Omitka:
      return Nasob(c, 0.92f + 0.1f * Fbm(s, u, v, 32, 32, 3) + 0.08f * Zrno(s, x / 2, y / 2));
    case tVypln::Ryhovana: {
      // Four times as many noise cells along v as along u, so on a square picture the grooves run
      // sideways.
      const float ryha = Fbm(s + 5, u, v, 24, 96, 3);
      return Nasob(c, 0.9f + 0.1f * Fbm(s, u, v, 16, 16, 2) - 0.12f * Krok(0.55f, 0.7f, ryha) + 0.05f * Zrno(s, x, y));
    }
    case tVypln::Brizolit: {
      // One draw decides both cases, so a grain cannot be lightened and darkened at once.
      const float h = Hash01(s + 4, x / 2, y / 2);
      tRgb r = Nasob(c, 0.9f + 0.15f * Fbm(s, u, v, 16, 16, 2));
      if (h > 0.8f) r = Smichej(r, Rgb(235, 230, 220), 0.5f);
      if (h < 0.15f) r = Nasob(r, 0.55f);
      return r;
    }
    case tVypln::Zula: {
      const float h = Hash01(s + 6, x / 2, y / 2);
      tRgb r = Nasob(c, 0.9f + 0.2f * Fbm(s, u, v, 8, 8, 3) + 0.1f * Zrno(s, x, y));
      // The order of the upper limits matters: with 0.78 tested before 0.86, the quartz grains
      // would be taken for feldspar.
      if (h < 0.12f) r = Nasob(r, 0.4f);                                   // mica
      else if (h > 0.86f) r = Smichej(r, Rgb(240, 238, 235), 0.6f);        // quartz
      else if (h > 0.78f) r = Smichej(r, Rgb(200, 140, 120), 0.3f);        // feldspar
      return r;
    }
    case tVypln::Mramor: {
      const float w = Fbm(s, u, v, 4, 4, 5);
      // The whole-number factors of u and v add full turns across the picture, so the veins meet
      // at the edges. The value is 0 in the middle of a vein. The eighth power keeps the vein
      // thin: at 0.5 it is already down to about 0.004.
      const float zila = std::abs(std::sin(2 * Pi * (2 * u + v + 3 * w)));
      return Nasob(Smichej(c, Rgb(245, 243, 240), 0.3f), 1 - 0.45f * std::pow(1 - zila, 8.f) - 0.05f * w);
    }
    case tVypln::Vrstvy: {
      const float w = Fbm(s, u, v, 4, 4, 4);
      const float pas = 0.5f + 0.5f * std::sin(2 * Pi * (8 * v + w));
      return Nasob(c, 0.88f + 0.1f * pas + 0.1f * Fbm(s + 9, u, v, 32, 32, 3) + 0.07f * Zrno(s, x, y));
    }
    case tVypln::Pemza: {
      const tBunka b = Voronoi(s + 7, u, v, 40, 40, 0.9f);
      // The distance to the cell's point makes a round hole: darkest below 0.18, gone above 0.3.
      const float dira = Krok(0.18f, 0.3f, b.F1);
      return Nasob(c, (0.6f + 0.4f * dira) * (0.92f + 0.1f * Zrno(s, x, y)));
    }
    case tVypln::Travertin: {
      // Builds on the layered surface with the same seed and only adds small darker holes.
      tRgb r = Vypln(vz, tVypln::Vrstvy, c, u, v, x, y, s);
      const tBunka b = Voronoi(s + 8, u, v, 30, 60, 0.9f);
      if (b.F1 < 0.12f) r = Nasob(r, 0.75f);
      return r;
    }
    case tVypln::Keramika:
      return Nasob(c, 0.97f + 0.04f * Fbm(s, u, v, 4, 4, 2) + 0.02f * Zrno(s, x, y));
    case tVypln::Pisek: {
      const float vlnky = 0.5f + 0.5f * std::sin(2 * Pi * (5 * u + 3 * v + 1.5f * Fbm(s, u, v, 4, 4, 3)));
      return Nasob(c, 0.88f + 0.06f * vlnky + 0.22f * Zrno(s, x, y) + 0.08f * Fbm(s + 1, u, v, 32, 32, 2));
    }
    case tVypln::Snih:
      return Nasob(c, 0.93f + 0.07f * Fbm(s, u, v, 8, 8, 4) + (Hash01(s, x, y) > 0.995f ? 0.05f : 0.f));
    case tVypln::Voda: {
      const float w = Fbm(s, u, v, 4, 4, 4);
      // The product is high where both waves peak or both dip, so the highlights form separate
      // spots instead of stripes.
      const float a = std::sin(2 * Pi * (3 * u + 2 * w)) * std::sin(2 * Pi * (4 * v + 2 * w));
      return Smichej(Nasob(c, 0.9f + 0.2f * w), Rgb(180, 210, 225), Krok(0.6f, 0.95f, a) * 0.6f);
    }
    case tVypln::Mech: {
      const float m = Fbm(s + 2, u, v, 6, 6, 4);
      // Patches of moss over granite. Where the noise is under 0.45 the stone shows unchanged, and
      // above 0.6 it is covered.
      return Smichej(Vypln(vz, tVypln::Zula, c, u, v, x, y, s), Rgb(85, 110, 50), Krok(0.45f, 0.6f, m));
    }
  }
  return c;
}

// Where a pixel lies in a regular layout: the stone, the position in it in pixels,
// the stone's size in pixels.
struct tMisto {
  // Seeds the stone's colour, so it must be the same for all its pixels, even on both sides of the
  // picture's edge.
  int Id;
  float X, Y, W, H;
  bool Druha;  // the second colour of a mixed layout
};

// Finds the stone under a pixel by calculation alone, without a stored plan. Sloupcu and Radku
// must be at least 1.
tMisto Rozloz(const tVzor& vz, int x, int y, int w, int h, uint64_t s) {
  const float sw = float(w) / vz.Sloupcu, sh = float(h) / vz.Radku;
  switch (vz.Rozlozeni) {
    case tRozlozeni::Mrizka:
    case tRozlozeni::Vazba: {
      const int r = static_cast<int>(y / sh);
      // Odd rows are shifted and wrapped, so a stone cut by the right edge goes on at the left
      // with the same number. With w = 400, four columns and a shift of 0.5, pixel 380 of row 1
      // moves to 430, wraps to 30 and lies in stone 0.
      const float posun = (r % 2) * vz.Posun * sw;
      float xx = x + posun;
      if (xx >= w) xx -= w;
      const int c = static_cast<int>(xx / sw);
      return {r * 1000 + c, xx - c * sw, y - r * sh, sw, sh, false};
    }
    case tRozlozeni::Kos: {
      // Cells alternate like a chessboard: one kind is split into two lying stones, the other into
      // two upright ones. The doubled cell number plus the half gives each stone its own Id. Even
      // numbers of columns and rows keep the alternation going across the edges.
      const int bx = static_cast<int>(x / sw), by = static_cast<int>(y / sh);
      const float lx = x - bx * sw, ly = y - by * sh;
      if ((bx + by) % 2) {
        const int pul = ly < sh / 2;
        return {(by * 100 + bx) * 2 + pul, lx, pul ? ly : ly - sh / 2, sw, sh / 2, true};
      }
      const int pul = lx < sw / 2;
      return {(by * 100 + bx) * 2 + pul, pul ? lx : lx - sw / 2, ly, sw / 2, sh, false};
    }
    case tRozlozeni::Kvadry: {
      // Each row cut at its own places into stones of varied length.
      const int r = static_cast<int>(y / sh);
      // Started anew for each pixel from the row number, so the whole row sees the same cuts. The
      // draws must keep their order: first the row's start, then the lengths.
      tNahoda n(Hash3(s, r, 5));
      const float start = n.Od0Do1() * w;
      float xx = x - start;
      if (xx < 0) xx += w;
      float a = 0;
      int c = 0;
      const int kusu = std::max(1, vz.Sloupcu);
      float delky[16];
      float soucet = 0;
      // Dividing by the sum makes the stones fill the row exactly. Lengths 0.8, 1.2 and 1.0 on 300
      // pixels give 80, 120 and 100, so position 150 lies 70 pixels into the second stone.
      for (int i = 0; i < kusu; ++i) soucet += (delky[i] = n.Mezi(0.6f, 1.4f));
      // Stops at the last stone, so a rounding error at the end of the row cannot lead past it.
      for (; c < kusu - 1 && xx >= a + delky[c] / soucet * w; ++c) a += delky[c] / soucet * w;
      return {r * 100 + c, xx - a, y - r * sh, delky[c] / soucet * w, sh, false};
    }
  }
  // A layout without a case gives a stone of zero size, which Kladeni paints as joint.
  return {};
}

tRgb Kladeni(const tVzor& vz, int x, int y, int w, int h, uint64_t s) {
  const tMisto m = Rozloz(vz, x, y, w, h, s);
  // The joint is a share of the stone's shorter nominal side, but at least one pixel so it does
  // not vanish in small pictures. Each stone gives up half of it along its border: a share of 0.05
  // on 64 pixels is 3.2, so 1.6 on each side.
  const float spara = std::max(1.f, vz.SirkaSpary * std::min(float(w) / vz.Sloupcu, float(h) / vz.Radku));
  const float kraj = std::min({m.X, m.Y, m.W - m.X, m.H - m.Y});
  const float u = float(x) / w, v = float(y) / h;
  if (kraj < spara / 2) return Nasob(vz.Spara, 0.85f + 0.3f * Fbm(s + 11, u, v, 32, 32, 2) + 0.1f * Zrno(s, x, y));
  const tRgb zaklad = Odchylka(m.Druha ? vz.Barva2 : vz.Barva, s, m.Id, vz.Rozptyl);
  // The seed moves with the stone, so the surface pattern breaks at the joints instead of running
  // through them.
  tRgb c = Vypln(vz, vz.Vypln, zaklad, u, v, x, y, s + m.Id * 31);
  // A bevel: lit from the top left.
  const float zkoseni = std::max(2.f, spara);
  // The two edges are applied one after the other, so a corner that belongs to both gets 1.08 ×
  // 0.85, about 0.92.
  if (m.X - spara / 2 < zkoseni || m.Y - spara / 2 < zkoseni) c = Nasob(c, 1.08f);
  if (m.W - m.X - spara / 2 < zkoseni || m.H - m.Y - spara / 2 < zkoseni) c = Nasob(c, 0.85f);
  return c;
}

tRgb Kameny(const tVzor& vz, float u, float v, int x, int y, int w, int h, uint64_t s, float aSpara) {
  // The number of rows follows the picture's shape, so the stones stay about as wide as high: 10
  // across on 512 × 256 gives 5 down.
  const int gx = std::max(2, vz.Velikost), gy = std::max(2, int(std::lround(vz.Velikost * float(h) / w)));
  const tBunka b = Voronoi(s, u, v, gx, gy, 0.85f);
  const float okraj = b.F2 - b.F1;
  if (okraj < aSpara) return Nasob(vz.Spara, 0.8f + 0.3f * Fbm(s + 1, u, v, 32, 32, 2));
  tRgb c = Vypln(vz, vz.Vypln, Odchylka(vz.Barva, s, b.Id, 0.18f), u, v, x, y, s + b.Id);
  // Darkens the stone towards the joint and shades it from one side, which gives it a rounded
  // look.
  c = Nasob(c, 0.8f + 0.2f * Krok(aSpara, aSpara + 0.12f, okraj) + 0.15f * (-b.Dx - b.Dy));
  return c;
}

tRgb Kaminky(const tVzor& vz, float u, float v, int x, int y, int w, int h, uint64_t s, float aMezera, const tRgb& aPodklad) {
  const int gx = std::max(2, vz.Velikost), gy = std::max(2, int(std::lround(vz.Velikost * float(h) / w)));
  const tBunka b = Voronoi(s, u, v, gx, gy, 0.9f);
  const float okraj = b.F2 - b.F1;
  // Rises from 0 between the stones to 1 inside them. A gap of 0.08 puts the change between 0.04
  // and 0.18, a gap of 0.18 between 0.09 and 0.28.
  const float r = Krok(aMezera * 0.5f, aMezera + 0.1f, okraj);
  tRgb kamen = Odchylka(Smichej(vz.Barva, Rgb(225, 215, 200), Hash01(s, b.Id, 2) * 0.3f), s, b.Id, 0.3f);
  kamen = Nasob(kamen, (0.7f + 0.35f * r) * (1 + 0.25f * (-b.Dx - b.Dy)) * (0.95f + 0.1f * Zrno(s, x, y)));
  // The stone is blended in over the first third of that rise, so its edge is soft and not cut
  // out.
  return Smichej(Nasob(aPodklad, 0.8f + 0.3f * Zrno(s, x, y)), kamen, Krok(0, 0.3f, r));
}

tRgb Prkna(const tVzor& vz, float u, float v, int x, int y, int w, int h, uint64_t s) {
  const int radku = std::max(1, vz.Velikost);
  const float rv = v * radku;
  const int r = static_cast<int>(rv);
  const float ly = rv - r;
  // Seeded by the row, so all its pixels agree on where the joint lies and whether the row has two
  // boards.
  tNahoda n(Hash3(s, r, 9));
  const float spoj = n.Od0Do1();
  // Wrapping the shifted position lets a board run on over the picture's edge.
  float lu = u - spoj;
  if (lu < 0) lu += 1;
  const bool dva = n.Od0Do1() < 0.5f;  // some rows have two boards
  // In a row of two boards each half is stretched to the full range. For lu = 0.7 the position is
  // 0.4 and the board is the second one of its row.
  const float ldx = dva ? std::fmod(lu * 2, 1.f) : lu;
  const int deska = r * 4 + (dva && lu >= 0.5f);
  // One and a half pixels expressed in row heights, so the gap stays equally thin at any picture
  // size.
  const float mezera = 1.5f * radku / h;
  if (ly < mezera || (ldx < 0.004f || ldx > 0.996f)) return Nasob(vz.Barva, 0.35f);
  const tRgb c = Odchylka(vz.Barva, s, deska, 0.12f);
  const float posun = Hash01(s, deska, 3) * 10;
  // The phase and the noise depend on the board, so the grain does not continue into its
  // neighbour.
  const float let = std::sin(2 * Pi * (ly * 3 + posun + 2.5f * Fbm(s + deska, u, v, 2, 8, 3))) * 0.5f + 0.5f;
  const float vlakno = Fbm(s + 2, u, v, 64, 4 * radku, 2);
  tRgb barva = Nasob(c, 0.82f + 0.14f * let + 0.12f * vlakno + 0.03f * Zrno(s, x, y));
  // The colour decides: brown wood has clearly more red than blue, while grey and bluish bases
  // count as painted.
  if (vz.Barva[2] > vz.Barva[0] || vz.Barva[0] - vz.Barva[2] < 0.08f) {
    // Painted or weathered boards lose their paint in patches.
    const float odlup = Fbm(s + 4, u, v, 8, 8, 4);
    if (odlup > 0.62f) barva = Smichej(barva, Rgb(150, 120, 90), 0.7f);
  }
  // A light shadow along the upper edge of each row makes the boards look laid over each other.
  return Nasob(barva, 0.9f + 0.1f * Krok(0, 0.15f, ly));
}

tRgb Tasky(const tVzor& vz, float u, float v, int x, int y, int w, int h, uint64_t s) {
  const int sloupcu = std::max(2, vz.Velikost), radku = std::max(2, int(std::lround(vz.Velikost * 1.2f * float(h) / w)));
  const float rv = v * radku;
  const int r = static_cast<int>(rv);
  const float ly = rv - r;
  float lu = u * sloupcu + (r % 2) * 0.5f;
  // The remainder gives both halves of a tile cut by the edge one number. With 10 columns in an
  // odd row, u = 0.98 gives 10.3 and so tile 0, the same as u = 0.02.
  const int c = static_cast<int>(std::floor(lu)) % sloupcu;
  const float lx = lu - std::floor(lu);
  // The lower edge of each tile is rounded; above it the shadow of the row above.
  const float oblouk = 0.85f + 0.15f * std::sin(Pi * lx);
  if (ly > oblouk) return Nasob(vz.Barva, 0.35f);
  const tRgb b = Odchylka(vz.Barva, s, r * 100 + c, 0.12f);
  const float vlna = 0.75f + 0.3f * std::sin(Pi * lx);
  return Nasob(b, vlna * (0.6f + 0.4f * Krok(0, 0.25f, ly)) * (0.95f + 0.08f * Fbm(s, u, v, 16, 16, 2)));
}

tRgb Sindel(const tVzor& vz, float u, float v, int x, int y, int w, int h, uint64_t s) {
  // Half as many columns as the size says, so a shingle is about twice as wide as high.
  const int sloupcu = std::max(2, vz.Velikost / 2), radku = std::max(2, int(std::lround(vz.Velikost * float(h) / w)));
  const float rv = v * radku;
  const int r = static_cast<int>(rv);
  const float ly = rv - r;
  const float lu = u * sloupcu + (r % 2) * 0.5f;
  const float lx = lu - std::floor(lu);
  if (ly > 0.93f || lx < 0.02f) return Nasob(vz.Barva, 0.3f);
  const tRgb b = Odchylka(vz.Barva, s, r * 100 + static_cast<int>(lu), 0.1f);
  // Each row brightens downwards, so its top looks shaded by the row above.
  return Nasob(b, (0.75f + 0.25f * ly) * (0.85f + 0.35f * Zrno(s, x, y)));
}

tRgb Rostliny(const tVzor& vz, float u, float v, int x, int y, int w, int h, uint64_t s) {
  const tRgb zed = Nasob(Rgb(170, 160, 150), 0.9f + 0.15f * Fbm(s, u, v, 16, 16, 3));
  tRgb c = zed;
  // Two layers of leaves, the upper hiding the lower.
  for (int vrstva = 0; vrstva < 2; ++vrstva) {
    // The second layer has three more cells across, so its leaves are smaller and do not line up
    // with the first.
    const int g = vz.Velikost + vrstva * 3;
    const tBunka b = Voronoi(s + vrstva * 101, u, v, g, std::max(2, int(std::lround(g * float(h) / w))), 0.9f);
    const float uhel = Hash01(s, b.Id, vrstva) * 2 * Pi;
    // Turns the offset by the leaf's own angle; ax then runs along the leaf and ay across it.
    const float ax = b.Dx * std::cos(uhel) + b.Dy * std::sin(uhel), ay = -b.Dx * std::sin(uhel) + b.Dy * std::cos(uhel);
    // An ellipse with half axes of about 0.45 and 0.26 of a cell; values below 1 lie inside the
    // leaf.
    const float tvar = (ax * ax) / 0.2f + (ay * ay) / 0.07f;
    // About 15 of 100 leaves are left out, so the wall shows through.
    if (tvar < 1 && Hash01(s, b.Id, 9 + vrstva) < 0.85f) {
      const tRgb list = Odchylka(vz.Barva, s, b.Id + vrstva * 7, 0.35f);
      const float zilka = std::abs(ay) < 0.015f ? 0.8f : 1.f;
      c = Nasob(list, zilka * (0.8f + 0.35f * (1 - tvar)) * (1 - 0.2f * vrstva));
    }
  }
  return c;
}

}  // namespace

// Computes each pixel on its own from the pattern, its position and the seed, so the same
// arguments give the same picture.
tObraz Vykresli(const tVzor& vz, int w, int h, uint64_t s) {
  tObraz o(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Taken at the pixel's centre, so both stay inside 0 to 1. The row and column numbers
      // derived from them rely on not reaching 1.
      const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      tRgb c = vz.Barva;
      switch (vz.Druh) {
        case tDruhVzoru::Plocha: c = Vypln(vz, vz.Vypln, vz.Barva, u, v, x, y, s); break;
        // Both kinds use Kaminky: here narrow gaps over a dark shade of the stone's own colour,
        // next wider gaps over a fixed earth brown.
        case tDruhVzoru::Sterk: c = Kaminky(vz, u, v, x, y, w, h, s, 0.08f, Nasob(vz.Barva, 0.35f)); break;
        case tDruhVzoru::Oblazky: c = Kaminky(vz, u, v, x, y, w, h, s, 0.18f, Rgb(80, 70, 60)); break;
        case tDruhVzoru::Borka: {
          // Coarse noise divides the picture into patches of lying and upright cells, and the
          // fibres below are stretched the same way as the cells of their patch.
          const bool nalezato = Fbm(s + 3, u, v, 8, 8, 2) > 0.5f;
          const tBunka b = nalezato ? Voronoi(s, u, v, vz.Velikost > 0 ? 10 : 10, 40) : Voronoi(s + 1, u, v, 40, 10);
          const float vlakna = Fbm(s + 2, u, v, nalezato ? 16 : 128, nalezato ? 128 : 16, 2);
          c = Nasob(Odchylka(vz.Barva, s, b.Id, 0.35f), (0.6f + 0.5f * Krok(0, 0.15f, b.F2 - b.F1)) * (0.8f + 0.4f * vlakna));
          break;
        }
        case tDruhVzoru::Listi: {
          const tBunka b = Voronoi(s, u, v, 14, 14, 0.9f);
          const tRgb barvy[] = {Rgb(170, 110, 40), Rgb(140, 70, 30), Rgb(190, 150, 60), Rgb(110, 70, 40), Rgb(160, 60, 35)};
          // The cell's hash picks one of five fixed colours, so vz.Barva has no effect on this
          // pattern.
          c = Nasob(barvy[Hash3(s, b.Id, 4) % 5], (0.55f + 0.45f * Krok(0, 0.12f, b.F2 - b.F1)) * (1 + 0.3f * (-b.Dx - b.Dy)));
          break;
        }
        case tDruhVzoru::Travnik: {
          // Four times as many noise cells across as down, which stretches the noise into upright
          // blades.
          const float stebla = Fbm(s, u, v, 96, 24, 2);
          const float skvrny = Fbm(s + 1, u, v, 4, 4, 3);
          c = Nasob(Smichej(vz.Barva, Rgb(140, 150, 70), Krok(0.55f, 0.75f, skvrny) * 0.5f),
                    0.55f + 0.7f * stebla + 0.15f * Zrno(s, x, y));
          break;
        }
        case tDruhVzoru::Zatravnovaci: {
          const float lu = std::fmod(u * vz.Velikost, 1.f), lv = std::fmod(v * vz.Velikost, 1.f);
          // The larger of the two distances gives a square opening. With the limit of 0.3 it is
          // 0.6 of the cell wide, so grass takes 36 percent of the area.
          const float d = std::max(std::abs(lu - 0.5f), std::abs(lv - 0.5f));
          tVzor tr = vz;
          tr.Barva = Rgb(80, 125, 50);
          const tRgb trava = Nasob(tr.Barva, 0.55f + 0.7f * Fbm(s, u, v, 96, 24, 2));
          c = d < 0.3f ? trava : Vypln(vz, tVypln::Beton, Rgb(165, 162, 155), u, v, x, y, s);
          break;
        }
        case tDruhVzoru::Kladeni: c = Kladeni(vz, x, y, w, h, s); break;
        case tDruhVzoru::Kameny: c = Kameny(vz, u, v, x, y, w, h, s, 0.06f); break;
        case tDruhVzoru::Prkna: c = Prkna(vz, u, v, x, y, w, h, s); break;
        case tDruhVzoru::Kulatiny: {
          const tBunka b = Voronoi(s, u, v, 5, std::max(2, int(std::lround(5.f * h / w))), 0.6f);
          // Distance from the log's centre, where 1 is the rim. Beyond it lies the dark gap, and
          // the outer tenth is bark.
          const float r = b.F1 / 0.6f;
          if (r > 1) {
            c = Rgb(40, 30, 22);
          } else {
            // A factor of 40 gives a little over six rings from centre to rim, and the hash shifts
            // them from log to log.
            const float leta = 0.5f + 0.5f * std::sin(r * 40 + Hash01(s, b.Id, 1) * 6);
            c = r > 0.9f ? Rgb(90, 60, 40) : Nasob(Rgb(200, 160, 110), 0.8f + 0.15f * leta);
          }
          break;
        }
        case tDruhVzoru::Osb: {
          const tBunka a = Voronoi(s, u, v, 12, 36, 0.9f), b = Voronoi(s + 1, u, v, 36, 12, 0.9f);
          // Two sets of chips, lying and upright. The choice hangs on the cell of the first set,
          // so the switch follows the outline of its chips.
          const tBunka& t = Hash01(s, a.Id, 2) > 0.5f ? a : b;
          c = Nasob(Odchylka(vz.Barva, s, t.Id, 0.3f), 0.75f + 0.3f * Krok(0, 0.1f, t.F2 - t.F1));
          break;
        }
        case tDruhVzoru::Tasky: c = Tasky(vz, u, v, x, y, w, h, s); break;
        case tDruhVzoru::Sindel: c = Sindel(vz, u, v, x, y, w, h, s); break;
        case tDruhVzoru::Plech: {
          const float sev = std::fmod(u * 2, 1.f);
          c = Nasob(vz.Barva, (sev < 0.01f ? 0.6f : 1.f) * (0.85f + 0.15f * Fbm(s, u, v, 2, 128, 2) + 0.05f * Zrno(s, x, y)));
          break;
        }
        case tDruhVzoru::Vlnity:
          // Twelve full waves fit the picture, so the sheet joins at its sides; another whole
          // number would too.
          c = Nasob(vz.Barva, 0.65f + 0.35f * std::sin(2 * Pi * u * 12) + 0.05f * Fbm(s, u, v, 4, 64, 2));
          break;
        case tDruhVzoru::Rost: {
          const float a = std::fmod(u * 16, 1.f), b = std::fmod(v * 6, 1.f);
          // The upright bars are shaded by half a sine wave and look round; the cross bars are
          // flat. The rest is the dark opening.
          c = (a < 0.22f || b < 0.08f) ? Nasob(vz.Barva, 0.85f + 0.2f * (a < 0.22f ? std::sin(Pi * a / 0.22f) : 0.5f))
                                       : Rgb(30, 30, 32);
          break;
        }
        case tDruhVzoru::Corten: {
          const float n = Fbm(s, u, v, 8, 8, 5);
          // Blends two fixed browns by noise; the pattern's own colour is not used.
          c = Smichej(Rgb(150, 75, 35), Rgb(95, 50, 30), Krok(0.4f, 0.7f, n));
          c = Nasob(c, 0.9f + 0.15f * Zrno(s, x, y));
          break;
        }
        case tDruhVzoru::Sklo: {
          const float odlesk = std::sin(2 * Pi * (u + v)) * 0.5f + 0.5f;
          // The sixth power narrows the diagonal wave to a thin gleam: full strength is 0.35,
          // halfway down the wave only about 0.005.
          c = Smichej(vz.Barva, Rgb(240, 248, 250), 0.35f * std::pow(odlesk, 6.f) + 0.05f * Fbm(s, u, v, 4, 4, 2));
          break;
        }
        case tDruhVzoru::Luxfery: {
          const float lu = std::fmod(u * 4, 1.f), lv = std::fmod(v * 4, 1.f);
          const bool spara = lu < 0.05f || lv < 0.05f;
          // Six waves each way within one block give the glass its bumps; they start anew in each
          // block.
          const float vlny = std::sin(2 * Pi * 6 * lu) * std::sin(2 * Pi * 6 * lv);
          c = spara ? Rgb(200, 200, 195) : Nasob(vz.Barva, 0.85f + 0.2f * vlny);
          break;
        }
        case tDruhVzoru::Plast: {
          const float lv = std::fmod(v * vz.Velikost, 1.f);
          c = Nasob(vz.Barva, (lv < 0.06f ? 0.7f : 0.95f + 0.08f * lv) + 0.02f * Zrno(s, x, y));
          break;
        }
        case tDruhVzoru::Latka: {
          const bool pruh = std::fmod(u * 6, 1.f) < 0.5f;
          // A chessboard of single pixels imitates the weave; it needs even picture sides to
          // continue over the edges.
          const float tkani = ((x + y) % 2) ? 0.93f : 1.f;
          c = Nasob(pruh ? vz.Barva : vz.Barva2, tkani * (0.95f + 0.05f * Fbm(s, u, v, 8, 8, 2)));
          break;
        }
        case tDruhVzoru::Kvety: {
          const float lu = std::fmod(u * 4, 1.f) - 0.5f, lv = std::fmod(v * 4, 1.f) - 0.5f;
          const float r = std::sqrt(lu * lu + lv * lv), a = std::atan2(lv, lu);
          // The cosine makes five petals. Their outline swings between 0.3 at the tips and 0.06
          // between them, which is the radius of the flower's centre, so the petals part right at
          // it.
          const float okvetni = 0.3f * (0.6f + 0.4f * std::cos(5 * a));
          c = r < 0.06f ? Rgb(230, 190, 60) : r < okvetni ? vz.Barva : vz.Barva2;
          c = Nasob(c, ((x + y) % 2) ? 0.95f : 1.f);
          break;
        }
        case tDruhVzoru::Rostliny: c = Rostliny(vz, u, v, x, y, w, h, s); break;
      }
      o(x, y) = c;
    }
  return o;
}
