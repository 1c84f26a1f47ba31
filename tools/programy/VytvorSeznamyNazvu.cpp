// Builds the prepared name lists of the program folder's "Filtry" from the plant list:
//   tvl_vytvor_seznamy_nazvu <plant list .csv> <folder>
#include "tools/SeznamyNazvu.h"

#include "platform/Vyjimky.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication aplikace(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <plant list .csv> <folder>\n", argv[0]);
    return 2;
  }
  try {
    const Integer pocet = VytvorSeznamyNazvu(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    std::printf("Filtry: %d names\n", pocet);
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
