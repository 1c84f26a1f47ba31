// Draws a hatched curved outline, its walked edge and an offset open line through the
// painter canvas; the picture is left in the test folder for a look.
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "elements/Lomenice.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "resources/SrafovaniSeznam.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class tZahon : public tLomenice {
public:
  tZahon() : tLomenice(nullptr) {}
  Word WhoAmI(tWhoAmi*, iDokumentPrvku*) const override { return 0; }
  std::unique_ptr<tObjektTV> Klonuj() const override { return std::make_unique<tZahon>(*this); }
};

}  // namespace

TEST(ObrazekLomenice, HatchedOutlineAndOffsetLine) {
  const QStringList definice = {"*TVLTEST_KRIZ,cross", "45, 0,0, 0,8", "135, 0,0, 0,8, 6,-2"};
  SrafovaniSeznam.NactiDefinice(&definice, "test", 1, false);

  QImage obraz(300, 200, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  tUniCanvas& c = *platno.UniCanvas;
  c.BeginDraw();
  c.Clear(0xFFFFFFFFu);

  tZahon zahon;
  zahon.X = 100;
  zahon.Y = 100;
  const std::vector<tVrchol> obrys = {{-70, -60, 0}, {0, -80, 1}, {70, -60, 0},
                                      {80, 40, 1},   {0, 80, 1},  {-80, 40, 0}};
  zahon.VytvorCaru(static_cast<Integer>(obrys.size()), obrys.data(),
                   tcUzavrena | tcEditovatelna | tcOtocitProtiSmeru | tcGeometrie | tcObrys);
  zahon.Inicializace(nullptr);
  tSrafovaniVPudoryseObj sr;
  sr.Typ = srVzor;
  sr.NazevSrafy = "TVLTEST_KRIZ";
  sr.VlastniBarva = true;
  sr.BarvaBgra = 0xFF206020u;
  sr.PodlozeniPouzit = true;
  sr.PodlozeniVlastniBarva = true;
  sr.PodlozeniBarvaBgra = 0xFFC8F0C8u;
  zahon.VykresliSrafy(platno, 0, 0, sr);

  c.XXPen.SetColorBgra(0xFF000000u);
  c.XXPen.SetWidth(2);
  const tLomenaCara& cara = zahon.DejLomenouCaru(0);
  ProjdiCaru(&platno, nullptr, 0, zahon.X, zahon.Y, zahon.Uhel, cara.PocetVrcholu(), cara.Vrcholy.data(),
             cara.tCary, 0, false, true, KresliUsek);

  const std::vector<tVrchol> cesta = {{200, 20, 0}, {250, 60, 1}, {210, 120, 1}, {280, 180, 0}};
  c.XXPen.SetColorBgra(0xFF0000C0u);
  ProjdiCaru(&platno, nullptr, 0, 0, 0, 0, 4, cesta.data(), 0, 0, false, true, KresliUsek);
  c.XXPen.SetColorBgra(0xFFC00000u);
  ProjdiCaru(&platno, nullptr, 0, 0, 0, 0, 4, cesta.data(), 0, 10, false, true, KresliUsek);
  c.EndDraw();
  obraz.save(DocasnaSlozkaTestu() + "lomenice.png");

  // The outline's inside is filled, its outside is not; the plan's y axis points up.
  const QColor uvnitr = obraz.pixelColor(100, 100), venku = obraz.pixelColor(5, 5);
  EXPECT_NE(uvnitr, QColor(Qt::white));
  EXPECT_EQ(venku, QColor(Qt::white));
  // The top is a curve through the control vertex (0, 80): inside below its apex at
  // about 65, outside above it.
  EXPECT_NE(obraz.pixelColor(100, 200 - 100 - 55), QColor(Qt::white));
  EXPECT_EQ(obraz.pixelColor(100, 200 - 100 - 75), QColor(Qt::white));
}
