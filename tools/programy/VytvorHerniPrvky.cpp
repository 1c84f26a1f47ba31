// Builds the shipped catalogues of playground equipment of the data folder from their
// text source:
//   tvl_vytvor_herni_prvky <product list .csv> <data folder>
#include "tools/HerniPrvky.h"

#include "platform/Vyjimky.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication aplikace(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <product list .csv> <data folder>\n", argv[0]);
    return 2;
  }
  try {
    const Integer pocet = VytvorHerniPrvky(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    std::printf("Playground equipment: %d products\n", pocet);
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
