// How a plant looks on the plan: the built-in deciduous and conifer symbols, the choice
// between a user symbol and a built-in one, the marks at a plant's centre, the plant's
// category code, and the helpers a row planting draws its hedge outline with. All
// coordinates are plan coordinates in metres.
#pragma once

#include "canvas/VlnLine.h"
#include "core/Typy.h"

#include <array>

class tPlatno;
class tObjektTV;
class iDokumentPrvku;
class tSrafovaniVPudoryseObj;
class tDrzenePixelySrafy;
struct tDrevina;
struct tCaraBgra;
class tRostlinaObj;
class tZnacka;

// Category codes of plants: the line style, label style and standard symbol they select.
constexpr SmallInt katJehlicnatyStromStavajici = 1;
constexpr SmallInt katJehlicnatyKerStavajici = 3;
constexpr SmallInt katListnatyStromStavajici = 5;
constexpr SmallInt katListnatyKerStavajici = 7;
constexpr SmallInt katPnouciStavajici = 9;
constexpr SmallInt katVykacena = 11;
constexpr SmallInt katChybneUmistena = 12;
constexpr SmallInt katKvetinyNove = 34;
constexpr SmallInt katKvetinyStavajici = 81;

// Bits of tRostlinaObj::Par that drawing reads.
constexpr Integer rpNovaVysadba = 1;
constexpr Integer rpKontrolovat = 2;
constexpr Integer rpChybneUmistena = 4;
constexpr Integer rpVlastniTvar = 8;
constexpr Integer rpVynesenaKota = 64;
constexpr Integer rpMimoSeznamy = 512;
constexpr Integer rpSkrytaKota = 1024;

// A point of a symbol outline; 100 units are half the symbol's diameter.
struct tBodObrysu {
  Integer x = 0, y = 0;
};
// Points 0 to 36; point 0 repeats point 36.
using tObrysSymbolu = std::array<tBodObrysu, 37>;
const tObrysSymbolu& ObrysListnace();
const tObrysSymbolu& ObrysJehlicnanu();

// One step of a row outline motif, in 1/32 of the segment: end along and across (to the
// left), control along and across. Control along −128 is a straight line, a negative one
// a curve through the control point at its absolute value, else a Bézier control point.
struct tKrokMotivu {
  int8_t KonecPodel, KonecNapric, RidiciPodel, RidiciNapric;
};
constexpr int8_t MotivRovne = -128;
extern const std::array<tKrokMotivu, 6> MotivListnateho;
extern const std::array<tKrokMotivu, 7> MotivJehlicnateho;
extern const std::array<tKrokMotivu, 9> MotivPnouciho;

// A circle of diameter s (outline only) or an equilateral triangle of side s.
void KresliZnackuBodu(tPlatno& Kde, Double x, Double y, Double s, Boolean Kruh);
// A smooth outline through the table points 0..n scaled so that 100 units are half the
// diameter; n is cut to NejvyssiIndex.
void KresliObrysZTabulky(tPlatno& Kde, Double x, Double y, Double Prumer, const tBodObrysu* Tabulka,
                         Integer NejvyssiIndex, Integer n, Boolean Uzavrit, tLine Obsluha, void* Data);
// The built-in symbols; the outline only with Obrys, hatched inside when a hatching is
// given and the canvas allows it; Prvek (or nullptr) gives the pen rules and selection.
// With Pixely, the lines the pen draws are kept there as the pixels they light and drawn
// from them while the view and the symbol stay the same.
void KresliSymbolListnace(tPlatno& Kde, tObjektTV* Prvek, Double x, Double y, Double Prumer,
                          Boolean Obrys, Boolean VysokaKvalita, const tSrafovaniVPudoryseObj* Srafovani,
                          const tDrzenePixelySrafy* Pixely = nullptr);
void KresliSymbolJehlicnanu(tPlatno& Kde, tObjektTV* Prvek, Double x, Double y, Double Prumer,
                            Boolean Obrys, Boolean VysokaKvalita, const tSrafovaniVPudoryseObj* Srafovani,
                            const tDrzenePixelySrafy* Pixely = nullptr);
// The user symbol KresliSymbolRostliny draws: Znacka, else the project's standard symbol of
// the category; nullptr for the built-in one.
tZnacka* ZnackaSymboluRostliny(Word Znacka, const tPlatno& Kde, SmallInt Kategorie, Boolean Vybrany);
// The built-in symbols reach this far from the plant's place, in diameters.
constexpr Double DosahVestavenehoSymbolu = 0.61;
// The user symbol Znacka (or the project's standard symbol of the category), else the
// built-in symbol by the record's leaf type.
void KresliSymbolRostliny(tObjektTV* Prvek, Word Znacka, tPlatno& Kde, Double x, Double y, Double Prumer,
                          const tDrevina* Drevina, SmallInt Kategorie, Boolean Obrys, Boolean VysokaKvalita,
                          Boolean Vybrany, const tSrafovaniVPudoryseObj* Srafovani,
                          const tDrzenePixelySrafy* Pixely = nullptr);

// The plant has been felled at the drawing's age (only when the project shows the real state).
Boolean JeVykacena(const iDokumentPrvku* pr, const tRostlinaObj& r);
// With SeStavem a felled plant gives 11 and a wrongly placed one 12 before its kind.
SmallInt DejKategoriiRostliny(const iDokumentPrvku* pr, const tDrevina* Drevina, const tRostlinaObj& r,
                              Boolean SeStavem);
// The style that overrides a plant's pen: that of its garden value when it has one or
// the document shows the first grade's also for plants without one; else one that sets
// nothing.
tCaraBgra CaraSadHodnoty(const iDokumentPrvku* pr, const tRostlinaObj& r);
SmallInt DejKategoriiKvetiny(const iDokumentPrvku* pr, const tRostlinaObj& r, Boolean SeStavem);
// The age in years at which the taxon reaches the height Velikost (centimetres).
Integer VekRostlinyDleVelikosti(const tDrevina& Drevina, Integer Velikost);

// One motif along the segment P → Q through the line handler.
void KresliMotivUseku(tPlatno& Kde, tLine Obsluha, void* Data, tBod P, tBod Q, const tKrokMotivu* Motiv,
                      Integer NejvyssiKrok);
// The mark of one plant inside a hedge, kinds 1 to 6.
void KresliZnackuJednotliveRostliny(tPlatno& Kde, Double x, Double y, Integer Druh);
