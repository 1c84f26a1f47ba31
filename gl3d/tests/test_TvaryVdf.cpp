#include "GlTestu.h"
#include "gl3d/TvaryVdf.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <GL/gl.h>
#include <cmath>

namespace {

// A shape of raster 100 × 200 centred at 50: a crown square from 20 to 130 (code 1)
// and a stem from 110 to the foot (code 2, a stem code). The crown is 40 wide each
// side but for its top band, of no width.
tVDFtvar Vzor() {
  tVDFtvar t;
  t.Hlavicka.sx = 100;
  t.Hlavicka.sy = 200;
  t.Hlavicka.stredx = 50;
  t.PocetKodu = 3;
  t.Kody[0] = {3, 0};
  t.Kody[1] = {5, 0};
  t.Kody[2] = {0, 250};
  t.koruna = {20, 120, 0};
  t.Pasy.fill(40);
  t.Pasy[0] = 0;
  t.Pasy[11] = 50;
  PridejPolygonVdf(t, 1, {{10, 20}, {90, 20}, {90, 130}, {10, 130}});
  PridejPolygonVdf(t, 2, {{45, 110}, {55, 110}, {55, 200}, {45, 200}});
  return t;
}

QByteArray Soubor(const tVDFtvar& t) {
  TMemoryStream s;
  ZapisVdf(s, t);
  return s.DejByteArray();
}

tVDFtvar Precti(const QByteArray& aData) {
  TMemoryStream s;
  s.WriteBuffer(aData.constData(), aData.size());
  s.SetPosition(0);
  tVDFtvar t;
  t.Nacti(s, "X.VDF");
  return t;
}

// Every vertex of the triangulated shape: band, x, y, code.
struct tVrcholVdf {
  int Pas;
  float x, y;
  int Kod;
};
std::vector<tVrcholVdf> Vrcholy(const tVDFtvar& t) {
  std::vector<tVrcholVdf> v;
  const auto& d = t.glData;
  for (size_t pos = 0; pos < d.size();) {
    const int n = d[pos + 1] | (d[pos + 2] << 8), kod = d[pos + 3];
    pos += 4;
    for (int i = 0; i < n; ++i, pos += 9) {
      float x, y;
      std::memcpy(&x, &d[pos + 1], 4);
      std::memcpy(&y, &d[pos + 5], 4);
      v.push_back({d[pos], x, y, kod});
    }
  }
  return v;
}

}  // namespace

TEST(TvaryVdf, ReadBandsAndTriangles) {
  const tVDFtvar t = Precti(Soubor(Vzor()));
  EXPECT_EQ(t.Hlavicka.PocetPolygonu, 2);
  EXPECT_EQ(t.Hlavicka.PocetBodu, 8);
  EXPECT_EQ(t.Kody[2].barva, 250);
  EXPECT_EQ(t.TrPasy[0].ddd, 0);
  EXPECT_EQ(t.TrPasy[6].ddd, 20);
  EXPECT_EQ(t.TrPasy[121].ddd, 50);
  // Steps of 12 give every band its own number.
  tVDFtvar schody;
  for (int i = 0; i <= 10; ++i) schody.Pasy[size_t(i)] = SmallInt(12 * i);
  schody.Pasy[11] = 7;
  schody.EXPANDPASY();
  for (int j = 0; j < 120; ++j) EXPECT_EQ(schody.TrPasy[size_t(j)].ddd, j) << j;
  EXPECT_EQ(schody.TrPasy[120].ddd, 120);
  EXPECT_EQ(schody.TrPasy[121].ddd, 7);
  EXPECT_EQ(t.glPocetPolygonu, 2);
  const auto v = Vrcholy(t);
  ASSERT_GE(v.size(), 8u) << "two quads, as fans, strips or triangles";
  for (const tVrcholVdf& b : v) {
    EXPECT_TRUE(std::isfinite(b.x)) << "band 0 has half-width 0";
    if (b.Pas == 0) EXPECT_EQ(b.x, 0);
    EXPECT_GE(b.y, 0);
    EXPECT_LE(b.y, 0.9f);
  }
  // Below the crown: the stem code goes to band 121, the crown code to band 120.
  int pas120 = 0, pas121 = 0;
  for (const tVrcholVdf& b : v) {
    if (b.y <= 1 - 120.0f / 200) {
      EXPECT_EQ(b.Pas, b.Kod == 2 ? 121 : 120);
      (b.Pas == 121 ? pas121 : pas120) += 1;
    }
  }
  EXPECT_GT(pas120, 0);
  EXPECT_GT(pas121, 0);
  // A crown vertex at raster y 110 of 20..120: band trunc(90 × 120 / 101) = 106.
  bool nalezen = false;
  for (const tVrcholVdf& b : v)
    if (b.Kod == 2 && std::abs(b.y - (1 - 110.0f / 200)) < 1e-6f) {
      EXPECT_EQ(b.Pas, 106);
      EXPECT_FLOAT_EQ(std::abs(b.x), 5.0f / 40);
      nalezen = true;
    }
  EXPECT_TRUE(nalezen);
}

TEST(TvaryVdf, DamagedFilesAreRefusedWithTheirMessage) {
  const QByteArray dobry = Soubor(Vzor());
  // Chunk offsets: header 10, type 1 at 10 (21 bytes), type 2 at 31 (5 + 21), type 3 at
  // 57 (29), type 4 at 86 (11), type 5 at 97.
  QByteArray petPredJednou = dobry.left(10) + dobry.mid(97, 5 + 2 * 8 + 8 * 5) + dobry.mid(10);
  QByteArray velkyPolygon = dobry;
  velkyPolygon[102] = char(0xE9);
  velkyPolygon[103] = char(0x03);  // 1001 vertices
  QByteArray kodNula = dobry;
  kodNula[102 + 6] = 0;
  QByteArray prilisDat = dobry;
  prilisDat[98] = char(0x7F);
  QByteArray bezVysky = dobry;
  bezVysky[17] = bezVysky[18] = 0;
  const struct {
    const char* Popis;
    QByteArray Data;
  } pripady[] = {{"chunk 5 before chunk 1", petPredJednou},
                 {"no end mark", dobry.left(dobry.size() - 5)},
                 {"cut inside a chunk", dobry.left(60)},
                 {"cut in the file header", dobry.left(4)},
                 {"a polygon of 1001 vertices", velkyPolygon},
                 {"colour code 0", kodNula},
                 {"more polygon data than announced", prilisDat},
                 {"a drawing of no height", bezVysky}};
  for (const auto& p : pripady) {
    try {
      Precti(p.Data);
      ADD_FAILURE() << p.Popis;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, "Soubor s tvarem dřeviny X.VDF je zřejmě poškozen.") << p.Popis;
    }
  }
  // Unknown chunks are skipped by their header alone; longer records by their length.
  QByteArray cizi = dobry.left(10) + QByteArray("\x07\x00\x00\x00\x00", 5) + dobry.mid(10);
  EXPECT_EQ(Precti(cizi).glPocetPolygonu, 2);
}

TEST(TvaryVdf, CatalogueFromTheList) {
  const QString slozka = DocasnaSlozkaTestu() + "tvary/";
  QDir().mkpath(slozka);
  auto zapis = [&](const QString& aJmeno, const QByteArray& aObsah) {
    QFile f(slozka + aJmeno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aObsah);
  };
  tVDFtvary tvary;
  ZaznamDialogu().Vymaz();
  tvary.Nacti(slozka);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList("Nemohu otevřít soubor " + slozka + "TVARY.DAT - tvary dřevin pro 3D zobrazení nebudou načteny."));
  EXPECT_EQ(tvary.Count(), 0);

  zapis("SMRK.VDF", Soubor(Vzor()));
  zapis("ROZBITY.VDF", Soubor(Vzor()).left(50));
  zapis("TVARY.DAT", "; jen komentar\r\n\r\nsmrk 12 ; jehlicnan\r\nRozbity 3\r\nNENI 4\r\nSMRK x1\r\n  Smrk   7   navic\r\n");
  ZaznamDialogu().Vymaz();
  tvary.Nacti(slozka);
  EXPECT_NE(tvary.DejTvar(12), nullptr);
  EXPECT_EQ(tvary.DejTvar(12)->id, 12);
  EXPECT_NE(tvary.DejTvar(7), nullptr);
  EXPECT_NE(tvary.DejTvar(0), nullptr) << "a bad number stores the shape under 0";
  EXPECT_EQ(tvary.DejTvar(3), nullptr);
  EXPECT_EQ(tvary.DejTvar(4), nullptr);
  EXPECT_EQ(tvary.DejTvar(13), nullptr);
  EXPECT_EQ(tvary.DejTvar(-1), nullptr);
  const QStringList texty = ZaznamDialogu().Texty();
  ASSERT_EQ(texty.size(), 3) << texty.join('\n').toStdString();
  EXPECT_EQ(texty[0], "Soubor s tvarem dřeviny " + slozka + "ROZBITY.VDF je zřejmě poškozen.");
  EXPECT_TRUE(texty[1].contains(slozka + "NENI.VDF"));
  EXPECT_TRUE(texty[2].contains("X1"));
}

TEST(TvaryVdf, CrownColourTable) {
  EXPECT_EQ(NaplnTabulkuBarevKoruny(202, 77), (std::array<Byte, 6>{52, 130, 202, 202, 77, 8}));
}

// The crown stretched to a half-width of 0.4 (a point at the top band) and the stem in
// its own colour: foliage above, the stem's colour near the foot, background beside.
TEST_F(GlSnimek, VdfShapeStandsOnItsFoot) {
  tVDFtvar t = Precti(Soubor(Vzor()));
  std::array<Single, tVDFtvar::PocetPasu> pasy;
  pasy.fill(0.4f);
  glTranslatef(0.5f, 0, 0);
  tPlatno p;
  // Crown from 0 % to 60 % of the height: the stem takes the lower 40 %.
  NastavTvarKorunyVdf(p, &t, pasy, 0, 60, 1, 202, 100);
  const QImage o = Snimek();
  auto barva = [](Byte i) {
    const TColor c = StandardniPaleta[i];
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  };
  EXPECT_EQ(o.pixelColor(32, 10), barva(202)) << "foliage in the crown";
  EXPECT_EQ(o.pixelColor(20, 32), barva(202));
  EXPECT_EQ(o.pixelColor(32, 60), barva(100)) << "the stem at the foot";
  EXPECT_EQ(o.pixelColor(10, 60), QColor(0, 0, 0));
  EXPECT_EQ(o.pixelColor(2, 10), QColor(0, 0, 0)) << "outside the crown's half-width";
  // Nothing for no shape.
  NastavTvarKorunyVdf(p, nullptr, pasy, 0, 60, 1, 202, 100);
}
