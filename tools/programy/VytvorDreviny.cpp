// Builds the default plant databank of the data folder from the plant list:
//   tvl_vytvor_dreviny <plant list .csv> <data folder> [<assignment of new-style drawings .csv>]
#include "tools/VychoziDreviny.h"

#include "platform/Vyjimky.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  // A build step shows nothing and may run without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication aplikace(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s <plant list .csv> <data folder> [<drawing assignment .csv>]\n", argv[0]);
    return 2;
  }
  try {
    const Integer pocet = VytvorVychoziDatabanku(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                                  argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    std::printf("Dreviny.dat: %d plants\n", pocet);
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
