// Writes the plant appearances of the texture folder:
//   tvl_vytvor_tvary <texture folder>
// as NAME.VDF files; the list TVARY.DAT that names them comes from data/Tvary.
#include "gl3d/TvaryVdf.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "tools/TvaryDrevin.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication aplikace(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <texture folder>\n", argv[0]);
    return 2;
  }
  const QString slozka = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
  QDir().mkpath(slozka);
  try {
    for (const auto& [nazev, tvar] : VychoziTvaryDrevin()) {
      TMemoryStream s;
      ZapisVdf(s, *tvar);
      s.SaveToFile(slozka + nazev + QStringLiteral(".VDF"));
    }
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Message));
    return 1;
  }
  return 0;
}
