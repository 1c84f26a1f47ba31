// Builds the shipped archive of windows, doors and facade bands, Onz1.dat, into the
// data folder given:
//   tvl_vytvor_onz <data folder>
#include "editors/ObjektyNaZdiArchiv.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

struct tVzor {
  const char* Nazev;
  Double Sirka, Vyska, Dole, Ram;
  Integer Svislych, Vodorovnych;
  Byte Vypln;
  tZpusobOteviraniDveri Dvere;
  tZobrazeniOtvoruVPudorysu Pudorys;
};

// Our own selection: the common windows, two doors, a gate and a band of cladding.
const tVzor Vzory[] = {
    {"Okno jednokřídlé", 0.6, 0.9, 0.9, 0.05, 0, 0, 152, zodZadne, zopAutomaticky},
    {"Okno dvoukřídlé", 1.2, 1.4, 0.8, 0.06, 1, 0, 152, zodZadne, zopAutomaticky},
    {"Okno trojkřídlé", 1.8, 1.4, 0.8, 0.06, 2, 0, 152, zodZadne, zopAutomaticky},
    {"Okno s nadsvětlíkem", 1.2, 1.6, 0.8, 0.06, 1, 1, 152, zodZadne, zopAutomaticky},
    {"Dveře vchodové", 0.9, 2.0, 0, 0.07, 0, 0, 179, zodOtocneDvereLeve, zopAutomaticky},
    {"Dveře balkonové", 0.8, 2.2, 0, 0.06, 0, 2, 152, zodOtocneDverePrave, zopAutomaticky},
    {"Vrata garážová", 2.4, 2.1, 0, 0.08, 0, 3, 8, zodZadne, zopAutomaticky},
    {"Pruh obkladu", 4.0, 0.5, 0, 0, 0, 0, 15, zodZadne, zopNezobrazit},
};

}  // namespace

// Fills the whole archive in memory and writes it once at the end. Returns 2 for wrong arguments,
// 1 when writing raises an Exception and 0 otherwise.
int main(int argc, char** argv) {
  QCoreApplication aplikace(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
    return 2;
  }
  tObjektyNaZdiArchiv archiv;
  Integer poradi = 0;
  for (const tVzor& v : Vzory) {
    auto p = std::make_unique<tObjektNaZdiArchiv>();
    // Numbers run from 1 in table order, so a row inserted in the middle shifts the numbers of
    // those after it.
    p->fPoradi = ++poradi;
    tObjektNaZdi& o = p->fObjektNaZdi;
    o.Nazev = QString::fromUtf8(v.Nazev);
    o.Sirka = v.Sirka, o.Vyska = v.Vyska, o.LevyDolniY = v.Dole;
    o.RamSirkaVlevo = o.RamSirkaVpravo = o.RamSirkaNahore = o.RamSirkaDole = v.Ram;
    // Without a frame width there is no frame thickness either, as for the band of cladding.
    o.RamTloustka = v.Ram > 0 ? 0.02 : 0;
    // These count bars, not panes: the two-wing window has 1 vertical bar, the three-wing one 2.
    o.PrickyPocetSvislych = v.Svislych, o.PrickyPocetVodorovnych = v.Vodorovnych;
    // Only glass sits in a sash.
    if (v.Vypln != 152) o.PrickyTloustkaVlevo = o.PrickyTloustkaVpravo = o.PrickyTloustkaNahore = o.PrickyTloustkaDole = 0;
    o.VyplnMaterial->SetBarva(v.Vypln, 0, 0);
    o.PudorysZpusobOteviraniDveri = v.Dvere;
    o.PudorysZnazornit = v.Pudorys;
    // What is not drawn in the plan gets no inner depth.
    if (v.Pudorys == zopNezobrazit) o.VnitrekHloubka = 0;
    archiv.Polozky.push_back(std::move(p));
  }
  try {
    archiv.ZapisDoSouboru(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Onz1.dat"));
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("Onz1.dat: %d objects\n", archiv.Count());
  return 0;
}
