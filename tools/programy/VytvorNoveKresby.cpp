// Paints the new-style plant drawings of the texture folder:
//   tvl_vytvor_nove_kresby <list of drawings .csv> <texture folder>
// as Vdn0256..Vdn2048/nII.png and Vdn/nII.dat.
#include "platform/Vyjimky.h"
#include "tools/NoveKresby.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  // A build step shows nothing and may run without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication aplikace(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <list of drawings .csv> <texture folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::vector<tDruhNoveKresby> druhy = PrevedDruhyNovychKreseb(NactiCsv(QString::fromLocal8Bit(argv[1])));
    ZapisNoveKresby(druhy, QString::fromLocal8Bit(argv[2]) + QLatin1Char('/'));
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
