// Writes the grown 3D tree models of the default databank:
//   tvl_vytvor_modely <plant list .csv> <tree model list .csv> <Modely00 folder>
#include "tools/ModelyStromu.h"

#include "platform/Vyjimky.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication aplikace(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <plant list .csv> <tree model list .csv> <Modely00 folder>\n", argv[0]);
    return 2;
  }
  try {
    const Integer pocet = VytvorModelyStromu(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                             QString::fromLocal8Bit(argv[3]));
    std::printf("Modely00: %d tree models\n", pocet);
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
