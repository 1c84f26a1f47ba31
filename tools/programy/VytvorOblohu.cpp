// Paints the sky pictures of the perspective view into the texture folder:
//   tvl_vytvor_oblohu <texture folder>
#include "tools/ObrazyOblohy.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication aplikace(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <texture folder>\n", argv[0]);
    return 2;
  }
  UlozObrazyOblohy(QString::fromLocal8Bit(argv[1]), 2048, 512);
  return 0;
}
