// Builds the shipped sprinkler databank of the data folder from its text source:
//   tvl_vytvor_zavlahy <sprinkler list .csv> <data folder>
#include "tools/VychoziZavlahy.h"

#include "platform/Vyjimky.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication aplikace(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <sprinkler list .csv> <data folder>\n", argv[0]);
    return 2;
  }
  try {
    const Integer pocet = VytvorVychoziZavlahy(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    std::printf("Zavlahy1.dat: %d sprinklers\n", pocet);
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
