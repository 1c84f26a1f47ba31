// Makes the texture set of the texture folder:
//   tvl_vytvor_textury <texture folder> [scrambling settings]
// The scrambled files use the given settings file; without one the settings already
// in the folder, else new random ones that are written there for the program. Their
// values are never printed.
#include "resources/KodovaniDat.h"
#include "tools/SadaTextur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <random>
#include <thread>

namespace {

tNastaveniKodovani NahodneNastaveni() {
  std::random_device zdroj;
  auto text = [&](int n) {
    QByteArray t;
    for (int i = 0; i < n; ++i) t += char('!' + zdroj() % 94);
    return t;
  };
  tNastaveniKodovani n;
  n.KlicTextur = text(19);
  n.NahradniKlic = text(9);
  n.KonstantaMichani = (uint64_t(zdroj()) << 32) | zdroj();
  for (uint8_t& b : n.TabulkaJpg) b = static_cast<uint8_t>(zdroj());
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplikace(argc, argv);
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <texture folder> [scrambling settings]\n", argv[0]);
    return 2;
  }
  QString slozka = QString::fromLocal8Bit(argv[1]);
  if (!slozka.endsWith(QLatin1Char('/'))) slozka += QLatin1Char('/');
  const QString vlastni = slozka + QLatin1String(SouborNastaveniKodovani);
  const QString zdroj = argc == 3 ? QString::fromLocal8Bit(argv[2]) : vlastni;
  const tNastaveniKodovani kodovani =
      QFileInfo::exists(zdroj) ? tNastaveniKodovani::Nacti(zdroj) : NahodneNastaveni();
  QFileInfo(slozka).dir().mkpath(slozka);
  if (zdroj != vlastni || !QFileInfo::exists(vlastni)) kodovani.Uloz(vlastni);
  const auto ulohy = UlohySadyTextur(kodovani);
  const int chyb = VytvorSaduTextur(slozka, ulohy, std::max(2u, std::thread::hardware_concurrency()));
  std::printf("Textury: %zu pictures, %d failed\n", ulohy.size(), chyb);
  return chyb == 0 ? 0 : 1;
}
