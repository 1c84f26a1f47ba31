// The VD2 drawings of perennials the program ships: one drawing per kind of perennial
// (its type × its height class), drawn as flat coloured primitives by our own generator,
// and an alias file for every perennial of the plant list naming the drawing of its kind.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

class tVdf2Kresba;
struct tVychoziDrevina;

struct tDruhKresbyVd2 {
  Byte Typ;       // the perennial's type: 0 perennial, 1 grass, 2 bulb, 3 fern, 4 water or marsh, 5 other
  Byte Trida;     // height class: 0 up to 30 cm, 1 up to 80 cm, 2 taller
  Cardinal Id;    // the drawing's id, which names its file
  QString Nazev;  // "tráva, nízká"...
};

std::vector<tDruhKresbyVd2> DruhyKresebVd2();
Byte TridaVyskyTrvalky(SmallInt aVyskaDoCm);
const tDruhKresbyVd2& DruhKresbyVd2(Byte aTyp, Byte aTrida);
// The drawing, the same at every run.
std::unique_ptr<tVdf2Kresba> NakresliKresbuVd2(const tDruhKresbyVd2& aDruh);
// Writes every kind's drawing and the alias of every perennial into aSlozka (ending
// with "/"); answers the number of aliases.
Integer ZapisKresbyVd2(const std::vector<tVychoziDrevina>& aDreviny, const QString& aSlozka);
