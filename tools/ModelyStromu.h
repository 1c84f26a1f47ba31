// The grown 3D tree models of the default databank: kinds of trees described in
// data/ModelyStromu (CSV, one kind a row), and a model definition for every woody plant
// of the plant list, chosen by its leaf type, growth form and crown shape.
#pragma once

#include "core/Typy.h"
#include "databanks/Drevina.h"
#include "tools/CsvSoubor.h"

#include <QString>

#include <memory>
#include <vector>

class tModelStromuDefinice;

struct tDruhModelu {
  QString Nazev;
  Integer Listy = -1, Vzrust = -1;  // -1 any
  std::vector<tTvar> Koruny;        // empty: any
  std::shared_ptr<const tModelStromuDefinice> Definice;
  int Radek = 0;
};

// The kinds of the rows (the first row names the columns). An unknown column, crown
// shape or texture, a number that is not one or lies outside its field's range raises
// an Exception naming the line and the column.
std::vector<tDruhModelu> PrevedDruhyModelu(const std::vector<tRadekCsv>& aRadky);
// Leaf sizes and spacings of a kind are those of a plant this high (centimetres).
constexpr Integer VyskaVzoru = 1000;
// The kind's definition for one plant: leaves scaled with its height, so that a tall
// tree's foliage shows in a picture of the whole tree as a small shrub's does. Leaves do
// not enter the growth hash: plants of one kind share their grown trees.
std::unique_ptr<tModelStromuDefinice> DefiniceProRostlinu(const tDruhModelu& aDruh, const tDrevina& aDrevina);
// The first kind that fits the plant, or nullptr.
const tDruhModelu* VyberDruhModelu(const std::vector<tDruhModelu>& aDruhy, const tDrevina& aDrevina);

// The whole build step: the definitions of every woody plant of the plant list, written
// as "<code>.dat" into a fresh folder that then replaces aSlozka. Answers the number of
// files; a woody plant that no kind fits is a fault.
Integer VytvorModelyStromu(const QString& aSeznamDrevin, const QString& aSeznamModelu, const QString& aSlozka);
