// The choices behind the plant identification quiz: which plants are asked (with their
// photos), which names are offered for each, and the user's list of taxa. Draws go
// through the program's random sequence, so a seed repeats a test.
#pragma once

#include "core/Typy.h"
#include "databanks/PripojeneFotky.h"

#include <QStringList>
#include <vector>

struct tPodminkyZkouseni {
  Integer Pocet = 9999;        // how many plants at most
  tTypyFotekSet Typy;          // photo types to use
  bool FotoTvl = true;         // the program's own pictures
  bool FotoJehlicnany = true;  // the conifer atlas
  Integer MaxFotografii = 0;   // photos per plant, 0 all
  bool Listnate = true, Jehlicnate = true, Ostatni = true;
  bool Trvalky[5] = {};        // perennials, grasses, bulbs, ferns, water plants
  bool JenZadaneTaxony = false;
  QStringList Taxony;
};

struct tZkousenaRostlina {
  Integer Rostlina;
  tListOfFotka Fotky;
};

// Plants drawn at random from the whole databank that meet the conditions and have
// photos, in the order drawn.
std::vector<tZkousenaRostlina> VyberRostlinyKeZkouseni(const tPodminkyZkouseni& aPodminky);

// A line with "*" takes every name beginning with what precedes the star, another line
// only its own name; letter case and surrounding blanks do not count.
bool TaxonVyhovuje(const QString& aNazev, const QStringList& aTaxony);

// aPocetVariant names for the plant, itself among them, in random order: the others are
// drawn from the plants most like it, the more alike the higher the difficulty (0 the
// whole databank, 10 its most similar fiftieth).
std::vector<Integer> PripravVarianty(Integer aRostlina, Integer aPocetVariant, Integer aObtiznost);
