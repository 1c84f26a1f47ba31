/*
 * Holds the common part of user symbols and the list that owns them. A symbol's shared fields pass
 * through one field list for saving and loading, and copying is a save followed by a load. Drawing
 * code finds symbols by id in the program-wide list and borrows the pointer.
 */
#include "elements/SymbolyRostlinZnacky.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Nahoda.h"
#include "core/PoleZaznamu.h"
#include "elements/SymbolyRostlin.h"
#include "platform/Proud.h"

#include <QRect>
#include <algorithm>

namespace {

// VCL's clGreen: symbols in lists and previews.
constexpr TAlphaColor ZelenaNahleduBgra = 0xFF008000u;
constexpr TColor ZelenaNahledu = 0x008000;

// Reading and writing both follow this order, so it is the stored layout; a field moved here
// shifts those after it in existing data.
template <class P>
void PoleSpolecne(P& p, tZnacka& z) {
  // A local copy: on reading, the byte is consumed but the symbol's kind stays as it is.
  Byte typ = z.TypZnacky;
  p(typ);  // repeats the kind the list wrote before the symbol
  p(z.id, z.VhodnaPro, z.KotovatDovnitr, z.ZobrazitStred, z.Popis);
  p(z.Hranice.xmin, z.Hranice.ymin, z.Hranice.xmax, z.Hranice.ymax);
}

}  // namespace

void tZnacka::Put(TStream& s) const {
  tZapisPoli p(s);
  PoleSpolecne(p, const_cast<tZnacka&>(*this));
}

void tZnacka::Get(TStream& s) {
  tCteniPoli p(s);
  PoleSpolecne(p, *this);
}

Boolean ZnackaMimoLimity(const tPlatno& Kde, Double x, Double y, Double aOkraj) {
  return Kde.LimX1 > x + aOkraj || x - aOkraj > Kde.LimX2 || Kde.LimY1 > y + aOkraj || y - aOkraj > Kde.LimY2;
}

void tZnacka::ZobrazStred(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean Listnac) const {
  if (!ZobrazitStred) return;
  // koef is half the symbol's diameter, so the mark is a twelfth of the diameter, as in the
  // built-in symbols: koef 3 gives 0.5.
  const Double s = koef / 6;
  if (ZnackaMimoLimity(Kde, sx, sy, s / 2)) return;
  KresliZnackuBodu(Kde, sx, sy, s, Listnac);
}

void tZnacka::Zobraz(tPlatno& Kde, Double sx, Double sy, Double koef, Boolean, Boolean Listnac,
                     const tSrafovaniVPudoryseObj*) {
  ZobrazStred(Kde, sx, sy, koef, Listnac);
}

void tZnacka::CopyFrom(const tZnacka& aZdroj) {
  // Fields of another kind couldn't be read back here, so such a source leaves the symbol
  // unchanged.
  if (aZdroj.TypZnacky != TypZnacky) return;
  TMemoryStream m;
  aZdroj.Put(m);
  // Get reads from the current position, so the stream is rewound, and it is told the version that
  // Put has just written. The id is copied too.
  m.SetPosition(0);
  m.NastavVerziSouboru(AktualniVerzeSouboru);
  Get(m);
}

TBytes tZnacka::DejData() const {
  TMemoryStream m;
  Put(m);
  return m.Data();
}

void tZnacka::ZobrazProNahled(QPaintDevice* aZarizeni, const QRect& aRect, const tSrafovaniVPudoryseObj* Srafovani,
                              Double aPomer) {
  tPlatno platno;
  platno.PripravProPainter(aZarizeni, aRect, true, true);
  tUniCanvas& c = *platno.UniCanvas;
  c.BeginDraw();
  c.VyhlazovaniZapnout();
  c.XXPen.SetColorBgra(ZelenaNahleduBgra);
  c.Brush.SetColor(ZelenaNahledu);
  const int32_t seminko = RandSeed;
  // A fixed seed makes the preview look the same each time; the program's seed returns after
  // drawing.
  RandSeed = 0;
  Zobraz(platno, 0, 0, aPomer * std::min(aRect.width(), aRect.height()), true, true, Srafovani);
  RandSeed = seminko;
  c.EndDraw();
}

void tZnacky::Pridej(std::unique_ptr<tZnacka> aZnacka) {
  if (aZnacka) fZnacky.push_back(std::move(aZnacka));
}

// Ownership passes to the caller, and later symbols move down by one index. An index out of range
// gives nullptr.
std::unique_ptr<tZnacka> tZnacky::Odeber(Integer aIndex) {
  if (aIndex < 0 || aIndex >= Pocet()) return nullptr;
  std::unique_ptr<tZnacka> z = std::move(fZnacky[static_cast<size_t>(aIndex)]);
  fZnacky.erase(fZnacky.begin() + aIndex);
  return z;
}

// Destroys the symbols, so pointers obtained from NajdiZnacku must not be used afterwards.
void tZnacky::Vymaz() {
  fZnacky.clear();
  Zmenen = true;
}

Integer tZnacky::IndexZnacky(const tZnacka* aZnacka) const {
  const auto it = std::find_if(fZnacky.begin(), fZnacky.end(), [aZnacka](const auto& z) { return z.get() == aZnacka; });
  return it != fZnacky.end() ? static_cast<Integer>(it - fZnacky.begin()) : -1;
}

// The list keeps ownership. If two symbols share an id, the earlier one is found.
tZnacka* tZnacky::NajdiZnacku(SmallInt aId) const {
  const auto it = std::find_if(fZnacky.begin(), fZnacky.end(), [aId](const auto& z) { return z->id == aId; });
  return it != fZnacky.end() ? it->get() : nullptr;
}

// One above the highest id, so gaps aren't filled: 1, 2, 7 gives 8. An empty list gives 1, which
// suits ZnackaSymboluRostliny, where numbers below 1 mean no symbol.
SmallInt tZnacky::DejNoveID() const {
  Integer nejvetsi = 0;
  for (const auto& z : fZnacky) nejvetsi = std::max<Integer>(nejvetsi, z->id);
  return static_cast<SmallInt>(nejvetsi + 1);
}

tZnacky& UzivatelskeZnacky() {
  static tZnacky Znacky;
  return Znacky;
}
