// The project's print layouts in an order of their own: the manager's rows and the
// layouts of a batch export. The list refers to the layouts; the project's layout list
// owns them.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <vector>

class tRozvrzeniTisku;
class tPrvky;

class tRozvrzeniTiskuSeznamSerazeny : public std::vector<tRozvrzeniTisku*> {
public:
  // The layouts of aSeznam (other objects left out), in its order.
  void Napln(const tPrvky& aSeznam);
  // By Poradi, then by name; aOpacneRazeni reverses both.
  void Serad(Boolean aOpacneRazeni);
  // By name, ASCII letters folded; aSestupne from Z to A.
  void SeradAbecedne(Boolean aSestupne);
  // The largest Poradi, never below 0.
  Integer NejvyssiPoradi() const;
  // Poradi becomes each layout's index, so the order survives saving.
  void PoznamenejPoradi();
};

// Ordinal comparison of the code units with only a–z folded to upper case.
int PorovnejNazvyRozvrzeni(const QString& a, const QString& b);
