// Draws the VD2 drawings of perennials into the texture folder:
//   tvl_vytvor_kresby_vd2 <plant list .csv> <texture folder>
// one drawing per kind of perennial and an alias file for every perennial of the list.
#include "platform/Vyjimky.h"
#include "tools/KresbyVd2.h"
#include "tools/VychoziDreviny.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication aplikace(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <plant list .csv> <texture folder>\n", argv[0]);
    return 2;
  }
  try {
    const Integer aliasu = ZapisKresbyVd2(NactiVychoziDreviny(QString::fromLocal8Bit(argv[1])),
                                          QString::fromLocal8Bit(argv[2]) + QLatin1Char('/'));
    std::printf("VD2 drawings: %d perennials\n", aliasu);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
