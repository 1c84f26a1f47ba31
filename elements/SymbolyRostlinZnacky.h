// The user's own plant symbols as the plan sees them: a symbol draws itself at a plant's
// place and size, and the global collection finds a symbol by its id. The symbols
// themselves (their shapes and the file that keeps them) come from the plant appearance
// library; here is only what a plant element needs to draw one.
#pragma once

#include "core/Typy.h"

#include <memory>
#include <vector>

class tPlatno;
class tSrafovaniVPudoryseObj;

class tZnacka : public TObject {
public:
  explicit tZnacka(Word aId) : fId(aId) {}

  Word Id() const { return fId; }
  // A plant's number label may be placed inside the symbol.
  Boolean KotovatDovnitr = true;

  // Draws the symbol centred on (x, y) with radius r; random features come from the
  // program's global generator, which the caller seeds.
  virtual void Zobraz(tPlatno& Kde, Double x, Double y, Double r, Boolean VysokaKvalita,
                      Boolean Listnac, const tSrafovaniVPudoryseObj* Srafovani) = 0;
  // A selected plant with such a symbol is drawn with the built-in symbol instead.
  virtual Boolean VyzadujePrekresleni() const { return false; }

private:
  Word fId;
};

class tZnacky : public TObject {
public:
  // Takes ownership; a symbol with the id of one already there replaces it.
  void Pridej(std::unique_ptr<tZnacka> aZnacka);
  void Vymaz() { fZnacky.clear(); }
  Integer Pocet() const { return static_cast<Integer>(fZnacky.size()); }
  // nullptr when no symbol has that id.
  tZnacka* NajdiZnacku(Word aId) const;

private:
  std::vector<std::unique_ptr<tZnacka>> fZnacky;
};

tZnacky& UzivatelskeZnacky();
