// A planting scheme drawn through the painter canvas, 30 pixels to the metre: an avenue
// of limes, a free-growing yew hedge, a clipped hedge of climbers on a trellis line, a
// group of yews with marks of single plants, a flower bed with marks and two solitary
// flowers. The picture is left in the test folder for a look.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/Kvetina.h"
#include "elements/RadovaVysadba.h"
#include "elements/RostlinaObj.h"
#include "elements/Skupina.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/Zahon.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "elements/tests/ObrazekTestu.h"
#include "elements/tests/SeznamPrvkuTestu.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr Double PixeluNaMetr = 30;

int Tmavych(const QImage& aObraz, Double x, Double y, Double r) {
  return TmavychPixelu(aObraz, PixeluNaMetr, x, y, r);
}

template <class T>
T& Umisti(tTestSeznam& s, SmallInt aRost, Double x, Double y) {
  auto p = std::make_unique<T>(nullptr);
  p->X = x;
  p->Y = y;
  p->r->Rost = aRost;
  p->CaraBgra.BarvaBgra = 0xFF000000u;
  return s.Pridej(std::move(p));
}

}  // namespace

TEST(ObrazekVysadeb, APlantingSchemeOnThePlan) {
  tDrevina kvetina = RostlinaZeVzoru({"Salvia nemorosa", tpTrvalka, 0, 0, 50, 0, 0}, 3);
  kvetina.TrvCha.KsMDo = 9;
  const tTestovaciDatabanka db({RostlinaZeVzoru({"Tilia cordata", tpDrevina, 1, 0, 2000, 1200, 60}, 1),
                                RostlinaZeVzoru({"Taxus baccata", tpDrevina, 0, 1, 200, 150, 30}, 2), kvetina,
                                RostlinaZeVzoru({"Hedera helix", tpDrevina, 1, 2, 1000, 300, 20}, 4)});
  QImage obraz(960, 600, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  PripravPlatnoObrazku(platno, obraz, PixeluNaMetr);
  tUniCanvas& c = *platno.UniCanvas;

  tTestSeznam s;
  auto& alej = Umisti<tRadovaVysadba>(s, 0, 2, 17);
  alej.r->Vek = 15;
  alej.DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {24, 0, 0}};
  alej.Spon = 600;
  auto& zivyPlot = Umisti<tRadovaVysadba>(s, 1, 2, 12);
  zivyPlot.Typ = 2;
  zivyPlot.Spon = 50;
  zivyPlot.JednotliveRostliny = 5;
  zivyPlot.DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {10, 0, 0}, {14, -4, 0}};
  auto& strihany = Umisti<tRadovaVysadba>(s, 1, 2, 9);
  strihany.Typ = 3;
  strihany.OmezSirka = 60;
  strihany.DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {0, -6, 0}};
  auto& popinave = Umisti<tRadovaVysadba>(s, 3, 26, 10);
  popinave.Typ = 4;
  popinave.DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {0, -6, 0}};
  auto& skupina = Umisti<tSkupina>(s, 1, 12, 4);
  skupina.DejLomenouCaru(0).Vrcholy = {{-3, -2, 0}, {-3, 2, 0}, {3, 2, 0}, {3, -2, 0}};
  skupina.JednotliveRostliny = 3;
  auto& zahon = Umisti<tZahon>(s, 2, 22, 4);
  zahon.JednotliveRostliny = 6;
  zahon.KsNaM2 = 4;
  zahon.Srafovani->NastavPlnouBarvu(0xFFE0A0F0u, 1);
  Umisti<tKvetina>(s, 2, 29, 4).PrumerRostliny = 0.8;
  auto& kvetina2 = Umisti<tKvetina>(s, 2, 29, 1.5);
  kvetina2.r->Vyska = 50;
  for (tObjektTV* p : s.DejPrvky()) {
    p->Changed(chVlastnosti, 0, 0);
    p->Zobraz(platno, p->GetX(), p->GetY(), 0);
  }
  c.EndDraw();
  obraz.save(DocasnaSlozkaTestu() + "vysadby.png");

  EXPECT_EQ(alej.PocetRostlin, 5);
  const struct {
    Double x, y;
    const char* Co;
  } sondy[] = {{2, 17, "alej"},      {26, 17, "konec aleje"}, {7, 12.5, "zivy plot"}, {2, 6, "strihany"},
               {26, 7, "popinave"},  {9, 4, "skupina"},       {22, 4, "zahon"},       {29, 4.4, "kvetina"},
               {29, 1.5, "kvetina 2"}};
  for (const auto& p : sondy) EXPECT_GT(Tmavych(obraz, p.x, p.y, 0.5), 3) << p.Co;
  // Nothing between the avenue's trees but their crowns.
  EXPECT_EQ(Tmavych(obraz, 5, 14.5, 0.3), 0);
}
