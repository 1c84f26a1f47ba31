// Feeds arbitrary bytes to the hatch (PAT) and line-type (LIN) catalogues as a file of
// the texture folder, then draws the previews the pickers show of every pattern read.
// The first byte chooses the catalogue, the factor the file is read with and the
// preview's scale and angle.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "core/Slozky.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Vyjimky.h"
#include "resources/DruhyCar.h"
#include "resources/SrafovaniSeznam.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <utility>

namespace {

constexpr double Nasobky[] = {1, 0, 0.001, 25.4};
constexpr double MeritkaUkazek[] = {64, 0.5, 640, 6.4};

// The catalogue and texture folder of the program, lent to the run and given back.
class tVypujcenyKatalog {
public:
  tVypujcenyKatalog() : fSrafy(std::move(SrafovaniSeznam)), fSlozka(SlozkaTextur) {
    SrafovaniSeznam = tSrafovaniSeznam();
  }
  ~tVypujcenyKatalog() {
    SrafovaniSeznam = std::move(fSrafy);
    SlozkaTextur = fSlozka;
  }
  tVypujcenyKatalog(const tVypujcenyKatalog&) = delete;
  tVypujcenyKatalog& operator=(const tVypujcenyKatalog&) = delete;

private:
  tSrafovaniSeznam fSrafy;
  QString fSlozka;
};

void NahledySraf(double aMeritko, double aUhel) {
  QImage obr(72, 72, QImage::Format_RGB32);
  for (int32_t i = 0; i < SrafovaniSeznam.Count(); ++i) {
    tSrafovaniVPudoryseObj s;
    s.Typ = srVzor;
    s.NazevSrafy = SrafovaniSeznam.GetItem(i)->Jmeno();
    s.Meritko = aMeritko;
    s.UhelSrafDeg = aUhel;
    obr.fill(Qt::white);
    s.VytvorUkazku(&obr, 0, 0, 0xFF808080u);
  }
}

void NahledyCar(const tDruhyCarSeznam& aSeznam) {
  QImage obr(200, 24, QImage::Format_ARGB32);
  for (Integer i = 0; i < aSeznam.Count(); ++i) {
    aSeznam.GetItem(i)->NakresliUkazku(&obr, obr.rect(), 0xFFFFFFFFu, 0xFF000000u, 1);
    QPainter malir(&obr);
    KresliUkazkuCary(malir, QRect(0, 0, 120, 16), 0xFFFFFFFFu, 0, 2, aSeznam.GetItem(i), 2);
  }
}

}  // namespace

void FuzzSrafyCary(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const uint8_t volba = aData[0];
  const bool cary = volba & 1;
  const QString slozka = SlozkaFuzz() + QStringLiteral("textury/");
  const QString podslozka = cary ? QStringLiteral("Cary/") : QStringLiteral("Srafy/");
  const QString nazev = cary ? QStringLiteral("fuzz.lin") : QStringLiteral("fuzz.pat");
  QDir().mkpath(slozka + podslozka);
  {
    QFile f(slozka + podslozka + nazev);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(reinterpret_cast<const char*>(aData.data() + 1), static_cast<qint64>(aData.size() - 1));
  }
  const tVypujcenyKatalog katalog;
  SlozkaTextur = slozka;
  const double nasobek = Nasobky[(volba >> 1) % std::size(Nasobky)];
  try {
    if (cary) {
      tDruhyCarSeznam seznam;
      seznam.NactiDefiniceZeSouboru(nazev, QStringLiteral("Fuzz"), nasobek, true);
      NahledyCar(seznam);
    } else {
      SrafovaniSeznam.NactiDefiniceZeSouboru(nazev, QStringLiteral("Fuzz"), nasobek, true);
      NahledySraf(MeritkaUkazek[(volba >> 3) % std::size(MeritkaUkazek)], (volba >> 5) * 45.0);
    }
  } catch (const Exception&) {
    // Refused with a message: what a catalogue must do with a bad file.
  }
}
