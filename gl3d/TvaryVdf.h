// Drawn plant appearances: flat pictures of a plant made of filled polygons, read from
// ".VDF" files listed in "TVARY.DAT" of the texture folder. Each shape is triangulated
// once when read; drawing replays the triangles, each vertex scaled by the half-width
// of its horizontal band so that the picture follows a plant's crown outline.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TStream;
class tPlatno;

struct tVdfHlavickaCelkova {
  Word sx = 0, sy = 0;
  Word stredx = 0, stredy = 0;
  Word PocetPolygonu = 0, PocetBodu = 0;
  std::array<Byte, 4> rez{};
};

struct tVDF_kod {
  // 0: the code's own colour; 1..6: entry of the colour table (5 and up: stem parts).
  Byte fix = 0;
  Byte barva = 0;
  Byte r = 0, g = 0, b = 0, pat = 0, obrys = 0;
};

struct tVDF_koruna {
  SmallInt y1 = 0, y2 = 0, polomer = 0;
};

struct tVDF_transpasy1 {
  Integer kkk = 0, ddd = 0;
};

class tVDFtvar : public TObject {
public:
  // Bands 0..119 cut the crown from the top; 120 lies below it, 121 is the stem.
  static constexpr int PocetPasu = 122;
  static constexpr int MaxBoduPolygonu = 1000;

  Word id = 0;
  tVdfHlavickaCelkova Hlavicka;
  Byte PocetKodu = 0;
  std::array<tVDF_kod, 30> Kody{};
  // Palette indexes of the current crown and stem colours, entries 1..6 at 0..5.
  std::array<Byte, 6> CTab{};
  tVDF_koruna koruna;
  std::array<SmallInt, 12> Pasy{};
  std::array<tVDF_transpasy1, PocetPasu> TrPasy{};
  std::vector<Byte> Data;
  // Primitives: type, UInt16 count, code number; per vertex band, Single x, Single y.
  std::vector<Byte> glData;
  Integer glPocetPolygonu = 0;
  std::array<Single, PocetPasu> glTrPasy{};
  Single glVyska = 0;

  // A damaged file raises "Soubor s tvarem dřeviny … je zřejmě poškozen.".
  void LOADFROMFILE(const QString& aSoubor);
  // The same from a stream at the file's start; aSoubor names it in messages.
  void Nacti(TStream& s, const QString& aSoubor);
  void EXPANDPASY();
  void PrevedNaGl();
};

class tVDFtvary {
public:
  // "TVARY.DAT" of the folder: one "NAME number" a line, ";" starts a comment. Every
  // failure is shown and the rest goes on.
  void Nacti(const QString& aSlozka);
  void Pridej(Integer i, std::unique_ptr<tVDFtvar> co);
  // nullptr out of range or for an empty slot.
  tVDFtvar* DejTvar(Integer i) const;
  Integer Count() const { return Integer(fTvary.size()); }
  void Clear() { fTvary.clear(); }

private:
  std::vector<std::unique_ptr<tVDFtvar>> fTvary;
};

tVDFtvary& VDFtvary();

// Palette indexes: 1 darkest foliage, 2 darker, 3 the foliage colour, 4 lighter, 5 stem, 6 grey 8.
std::array<Byte, 6> NaplnTabulkuBarevKoruny(Byte L, Byte T);

// Draws the shape with the half-widths glTrPasy in the current model space: x across,
// y up, the foot at the origin; c0 crown scale, c1 stem scale, c2 crown height, c3 the
// smaller scale, H the height.
void KresliVdfTvar_GL(const tPlatno& Kde, const tVDFtvar& aTvar, Single c0, Single c1, Single c2, Single c3, Single H);

// A plant of height H whose crown outline gives the band half-widths aPasy and spans
// heights aPrvniVyska to aPosledniVyska (percent from the top), coloured with palette
// indexes; nothing for no shape.
void NastavTvarKorunyVdf(const tPlatno& Kde, tVDFtvar* aTvar, const std::array<Single, tVDFtvar::PocetPasu>& aPasy,
                         Integer aPrvniVyska, Integer aPosledniVyska, Single H, Byte BarvaListu, Byte BarvaKmene);

// Writes the shape's header, codes, bands, crown and polygon data as a ".VDF" file body
// (ten zero header bytes first) that LOADFROMFILE reads back.
void ZapisVdf(TStream& s, const tVDFtvar& aTvar);
// Appends one polygon to the shape's Data and counts it in the header.
void PridejPolygonVdf(tVDFtvar& aTvar, Byte aKod, const std::vector<std::pair<SmallInt, SmallInt>>& aBody);
