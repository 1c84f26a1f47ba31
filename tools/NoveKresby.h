// The new-style plant drawings the program ships, painted by our own generator: the list
// data/NoveKresby/NoveKresby.csv names each drawing's kind of plant and how it is drawn,
// PrirazeniKreseb.csv gives every woody plant of the databank the drawing of its kind.
#pragma once

#include "databanks/Drevina.h"
#include "databanks/NovaKresba.h"
#include "tools/CsvSoubor.h"

#include <QImage>
#include <QString>
#include <vector>

// How a kind is painted: broadleaved crown, conifer, pine, weeping, shrub, creeping, climber.
enum class tStylNoveKresby { Listnac, Jehlican, Borovice, Previsly, Ker, Plazivy, Popinavy };

struct tDruhNoveKresby {
  Integer Id = 0;
  QString Druh;
  tStylNoveKresby Styl = tStylNoveKresby::Listnac;
  tTvar Koruna{};
  // Half-width of the widest crown row, top of the crown and foot of the trunk, as
  // fractions of the picture's width and height.
  Single Sirka = 0.45F, Vrsek = 0.05F, Kmen = 0.97F;
  Boolean Kvety = false, Plody = false;
};

std::vector<tDruhNoveKresby> PrevedDruhyNovychKreseb(const std::vector<tRadekCsv>& aRadky);

// One rule of the assignment: empty conditions match anything.
struct tPrirazeniNoveKresby {
  Integer Vzrust = -1, Jehlicnan = -1, Stalezeleny = -1, Plody = -1;
  std::vector<tTvar> Koruny;
  Integer Id = 0;
};

std::vector<tPrirazeniNoveKresby> PrevedPrirazeniNovychKreseb(const std::vector<tRadekCsv>& aRadky);
// The drawing of the first rule that fits the woody plant; 0 when none does.
Byte DejNovouKresbuDreviny(const std::vector<tPrirazeniNoveKresby>& aPravidla, const tDrevina& d);

struct tVychoziDrevina;
// Sets NovyLetni3D of every woody plant; a plant that no rule fits raises an Exception
// naming its line.
void PriradNoveKresby(std::vector<tVychoziDrevina>& aDreviny, const std::vector<tPrirazeniNoveKresby>& aPravidla);

struct tNamalovanaNovaKresba {
  QImage Obraz;  // aVelikost wide, five layers high, layer 0 at the top
  tNovaKresbaParametry Parametry;
};

// The same picture at every size, scaled; two runs give the same pixels.
tNamalovanaNovaKresba NamalujNovouKresbu(const tDruhNoveKresby& aDruh, Integer aVelikost);

// Writes Vdn/nII.dat and Vdn0256..Vdn2048/nII.png of every kind into aSlozka (ending with "/").
void ZapisNoveKresby(const std::vector<tDruhNoveKresby>& aDruhy, const QString& aSlozka);
