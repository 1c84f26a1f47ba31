// What a texture of the set looks like, chosen from its file name, display name and
// category, and drawn procedurally.
#pragma once

#include "tools/TexturyObraz.h"

#include <QString>

enum class tVypln {  // the surface of a stone, a slab or a whole texture
  Beton, Vymyvany, Asfalt, Omitka, Ryhovana, Brizolit, Zula, Mramor, Vrstvy, Pemza, Travertin, Keramika, Pisek,
  Snih, Voda, Mech
};

enum class tDruhVzoru {
  Plocha,       // one surface (tVypln)
  Sterk, Oblazky, Borka, Listi, Travnik, Zatravnovaci,
  Kladeni,      // a regular layout of stones, slabs, bricks or tiles
  Kameny,       // irregular stones in joints
  Prkna, Kulatiny, Osb,
  Tasky, Sindel,
  Plech, Vlnity, Rost, Corten,
  Sklo, Luxfery, Plast, Latka, Kvety, Rostliny
};

enum class tRozlozeni { Mrizka, Vazba, Kos, Kvadry };

struct tVzor {
  tDruhVzoru Druh = tDruhVzoru::Plocha;
  tVypln Vypln = tVypln::Beton;
  tRgb Barva = Rgb(150, 150, 145);
  tRgb Barva2 = Rgb(150, 150, 145);  // a second colour of mixed layouts
  tRgb Spara = Rgb(110, 105, 95);
  float Rozptyl = 0.08f;  // colour variation between stones
  tRozlozeni Rozlozeni = tRozlozeni::Mrizka;
  int Sloupcu = 4, Radku = 4;  // stones across and down (one repeat)
  float Posun = 0;             // row offset of a bond, fraction of a stone
  float SirkaSpary = 0.04f;    // fraction of a stone
  int Velikost = 12;           // grains, stones or boards across (the other patterns)
};

tVzor ZvolVzor(const QString& aSoubor, const QString& aNazev, const QString& aKategorie);
// One repeat of the pattern, seamless at its edges.
tObraz Vykresli(const tVzor& aVzor, int w, int h, uint64_t aSemeno);
