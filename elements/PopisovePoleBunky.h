// The content of a title block: 18 named fields, each with a caption and a value
// record, and the fixed arrangements of the four block types (where each record sits on
// the grid and which grid lines are drawn).
#pragma once

#include "core/Typy.h"

#include <QString>
#include <array>
#include <span>

class TStream;

// The formatting and text of one caption or value.
struct tBunkaPopPoleNova0 {
  // Several lines separated by CR LF.
  QString Text;
  // 0 or less: the block's standard size.
  Double Velikost = 0;
  Boolean VelikostVProcentech = false;
  Boolean Tucne = false, Kurziva = false, Podtrzene = false, Skrtnute = false;
  // Alpha 0: no background.
  TAlphaColor BarvaPozadiBgra = 0;
  // 0 left, 1 centre, 2 right, 3 justified.
  Byte AlignX = 0;
  // 0 top, 1 bottom, 2 centre.
  Byte AlignY = 2;

  void Init(Boolean aSmazatText);
  void Put(TStream& s) const;
  void Get(TStream& s);
  // Alignment codes of the picture fitting: horizontally 0 left, 1 centre, 2 right;
  // vertically 0 bottom, 1 centre, 2 top.
  Byte ObrazekAlignX() const { return AlignX > 2 ? 0 : AlignX; }
  Byte ObrazekAlignY() const { return AlignY == 0 ? 2 : AlignY == 1 ? 0 : 1; }
  bool operator==(const tBunkaPopPoleNova0&) const = default;
};

constexpr Integer PocetBunekPopPole = 18;
// The field that shows the logo while its value is blank.
constexpr Integer BunkaLoga = 10;

struct tBunkyPopPoleObj {
  // [field][0 caption, 1 value]
  std::array<std::array<tBunkaPopPoleNova0, 2>, PocetBunekPopPole> Data{};

  void Put(TStream& s) const;
  void Get(TStream& s);
  // Default formatting of a block type, texts kept; with aNastavitNazvy the captions
  // get the fields' names.
  void NastavVychoziParametry(Byte aTypPole, Boolean aNastavitNazvy);
  tBunkaPopPoleNova0& Bunka(Integer aPole, Integer aPoradi) { return Data[static_cast<size_t>(aPole)][static_cast<size_t>(aPoradi - 1)]; }
  const tBunkaPopPoleNova0& Bunka(Integer aPole, Integer aPoradi) const {
    return Data[static_cast<size_t>(aPole)][static_cast<size_t>(aPoradi - 1)];
  }
  bool operator==(const tBunkyPopPoleObj&) const = default;
};

// Where a record sits on a block type's grid; Pole 100 (Poradi 0) is the logo area.
struct tPopisovePole_DefiniceBunky {
  Integer Pole, Poradi, PoziceX, PoziceY, RozsahX, RozsahY;
};
constexpr Integer PoleLogo = 100;

// A grid line from crossing (i1, j1) to (i2, j2) of column and row boundaries.
struct tCaraPopPole {
  Integer i1, j1, i2, j2;
};

// The records of a block type in drawing order; empty for an unknown type.
std::span<const tPopisovePole_DefiniceBunky> RozlozeniPopPole(Integer aTyp);
// The main (heavier) and the other inner lines of a block type.
std::span<const tCaraPopPole> HlavniCaryPopPole(Integer aTyp);
std::span<const tCaraPopPole> OstatniCaryPopPole(Integer aTyp);

// The caption of a field in the wording the report language chooses; empty outside 0..17.
QString DejNazevBunky(Integer aIndex);
// 6 for types 0..3, 0 otherwise.
Integer DejPocetSloupcu(Integer aTyp);
// 9, 6, 6, 10 for types 0..3, 0 otherwise.
Integer DejPocetRadku(Integer aTyp);
