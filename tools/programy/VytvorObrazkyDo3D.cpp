// Writes the pictures of the library for the 3D views into the texture folder:
//   tvl_vytvor_obrazky_3d <texture folder>
// as PNG files in its folder "Obrazky".
#include "tools/ObrazkyDo3D.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication aplikace(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <texture folder>\n", argv[0]);
    return 2;
  }
  const QString slozka = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Obrazky/");
  QDir().mkpath(slozka);
  for (const auto& [nazev, obrazek] : VychoziObrazkyDo3D())
    if (!obrazek.save(slozka + nazev, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(slozka + nazev));
      return 1;
    }
  return 0;
}
