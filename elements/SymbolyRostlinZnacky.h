// The user's own plant symbols as the plan sees them: the data every symbol kind shares,
// the centre mark, and the global list in which plants find a symbol by its id. The
// three kinds (drawn, fractal and picture symbols) and the file that keeps the list come
// from the plant appearance library; here is only what a plant element needs.
#pragma once

#include "core/Proudy.h"
#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

class QPaintDevice;
class QRect;
class TStream;
class tPlatno;
class tSrafovaniVPudoryseObj;

enum tTypZnacky : Byte { zn_Zadna = 0, zn_Normalni = 1, zn_Fraktalni = 2, zn_Obrazkova = 3 };

// Kept and stored with every symbol; nothing sets it.
struct tHraniceZnacky {
  int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// Bits of tZnacka::VhodnaPro.
constexpr Word znJehlicnany = 1, znListnace = 2, znStromy = 4, znKere = 8, znPopinave = 16;

class tZnacka : public TObject {
public:
  explicit tZnacka(tTypZnacky aTyp) : TypZnacky(aTyp) {}

  tTypZnacky TypZnacky;
  // Plants refer to the symbol by it; 0 until the symbol list gives one.
  SmallInt id = 0;
  Word VhodnaPro = znJehlicnany | znListnace | znStromy | znKere | znPopinave;
  // The plant's number is written inside the symbol too.
  Boolean KotovatDovnitr = false;
  // A mark (the trunk) at the plant's position.
  Boolean ZobrazitStred = false;
  QString Popis;
  tHraniceZnacky Hranice;

  // The symbol's data; the stream's file version (version × 10 + sub-version) gates
  // older layouts.
  virtual void Put(TStream& s) const;
  virtual void Get(TStream& s);
  // Draws the symbol centred on (sx, sy) with radius koef; random features come from the
  // program's global generator, which the caller seeds. The base draws the centre mark.
  virtual void Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean NLQ, Boolean Listnac,
                      const tSrafovaniVPudoryseObj* Srafovani);
  // A selected plant with such a symbol is drawn with the built-in symbol instead.
  virtual Boolean VyzadujePrekresleni() const { return false; }

  // Copies every stored field of a symbol of the same kind (the id too); a symbol of
  // another kind changes nothing.
  void CopyFrom(const tZnacka& aZdroj);
  // The bytes Put writes: editors compare them to see a change.
  TBytes DejData() const;
  // The same variant every time: seed 0, green on the device's current contents, radius
  // aPomer × the shorter side, the origin in the middle of aRect.
  void ZobrazProNahled(QPaintDevice* aZarizeni, const QRect& aRect, const tSrafovaniVPudoryseObj* Srafovani,
                       Double aPomer = 0.4);

protected:
  void ZobrazStred(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean Listnac) const;
};

// True when the square of half-size aOkraj around (x, y) lies wholly outside the limits.
Boolean ZnackaMimoLimity(const tPlatno& Kde, Double x, Double y, Double aOkraj);

class tZnacky : public TObject {
public:
  // Appends; the list owns the symbol.
  void Pridej(std::unique_ptr<tZnacka> aZnacka);
  std::unique_ptr<tZnacka> Odeber(Integer aIndex);
  // Frees every symbol and marks the list changed.
  void Vymaz();
  // Takes the symbols of aJine, which gets these.
  void Vymen(tZnacky& aJine) { fZnacky.swap(aJine.fZnacky); }
  Integer Pocet() const { return static_cast<Integer>(fZnacky.size()); }
  tZnacka* Znacka(Integer aIndex) const { return fZnacky[static_cast<size_t>(aIndex)].get(); }
  Integer IndexZnacky(const tZnacka* aZnacka) const;
  // The first symbol with that id; nullptr when there is none.
  tZnacka* NajdiZnacku(SmallInt aId) const;
  // One more than the largest id (counting from 0).
  SmallInt DejNoveID() const;

  // The list differs from its file.
  Boolean Zmenen = false;

private:
  std::vector<std::unique_ptr<tZnacka>> fZnacky;
};

// The list loaded at start-up from the data folder.
tZnacky& UzivatelskeZnacky();
