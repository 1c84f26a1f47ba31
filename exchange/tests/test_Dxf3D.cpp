// DXF drawings in the 3D views, read back through GL feedback: faces, meshes and lines
// with heights land where their coordinates say, placed by the display settings.
#include "DxfTestu.h"
#include "exchange/DxfSeznam.h"
#include "gl3d/KontextGl.h"
#include "gl3d/tests/ZpetnaVazbaGl.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using tVrcholGl = tVrcholZpetneVazby;
using tPolygon = tPolygonZpetneVazby;
using tUsek = tUsekZpetneVazby;

struct tKresba3D {
  std::vector<tPolygon> Polygony;
  std::vector<tUsek> Useky;
};

class Dxf3D : public ::testing::Test {
protected:
  void SetUp() override {
    Gl = std::make_unique<tObjektOpengl>(64, 64);
    ASSERT_TRUE(Gl->Pripraveno());
    // Both passes are asked for by default: the surface pass alone gives 3D faces, while lines and
    // solids need zc3D as well.
    Kde.Co = tZobrazitCasti{zcPovrch, zc3D};
  }

  // Runs the whole of Zobraz_GL inside the feedback callback and leaves the display settings
  // alone, so a drawing not switched on for 3D comes back empty.
  tKresba3D Nakresli(tDxf& d) {
    tKresba3D k;
    k.Polygony = PolygonyZpetneVazby(
        [&] {
          Boolean prerusil = false;
          d.Zobraz_GL(Kde, nullptr, prerusil);
        },
        false, &k.Useky);
    return k;
  }

  // Loads the entities given as pairs and turns on the 3D display, without which Nakresli would
  // return nothing to measure.
  tKresba3D NakresliPary(const QStringList& aPary) {
    auto d = NactiDxf(DxfSEntitami(aPary));
    d->pZobrazeni.Zobrazovat3D = true;
    return Nakresli(*d);
  }

  std::unique_ptr<tObjektOpengl> Gl;
  tPlatno Kde;
};

// Plan y of a feedback vertex.
double Y(const tVrcholGl& v) { return -v.z; }

// Compares each vertex's height with a function of its plan position, so the order of the vertices
// and the way a face is split do not matter. With nothing drawn there is nothing to compare, so
// callers also check an area or a segment count.
void VyskyJakoRovina(const tKresba3D& k, const std::function<double(double, double)>& aVyska, const char* aNazev) {
  for (const tPolygon& p : k.Polygony)
    for (const tVrcholGl& v : p) EXPECT_NEAR(v.vyska, aVyska(v.x, Y(v)), 1e-3) << aNazev;
  for (const tUsek& u : k.Useky)
    for (const tVrcholGl& v : u) EXPECT_NEAR(v.vyska, aVyska(v.x, Y(v)), 1e-3) << aNazev;
}

}  // namespace

TEST_F(Dxf3D, EntitiesWithHeightsLandWhereTheirCoordinatesSay) {
  // In a MESH the 90 codes after 93 form one list: a corner count, then that many indices from 0.
  // The list 3 0 1 2 4 0 1 2 3 is a triangle of area 2 and a square of area 4, hence 2 + 4. Where
  // the list ends right after the count 4, only the triangle is left, and the one segment comes
  // from the edge 0, 2 given after code 94.
  const struct {
    const char* Nazev;
    QStringList Pary;
    // Area in plan, not along the slope: the first face rises by 2 over a depth of 2, yet its 2 ×
    // 2 square counts as 4.
    double Plocha;
    // A closed outline counts its closing side too: three vertices with flag 70 = 1 give 3
    // segments, while the open 3D polyline of three vertices gives 2.
    size_t Useku;
    std::function<double(double, double)> Vyska;
  } pripady[] = {
      {"a 3D face with every edge hidden still fills, tilted by its corners' heights",
       {"0", "3DFACE", "8", "V", "10", "0", "20", "0", "30", "1", "11", "2", "21", "0", "31", "1", "12", "2", "22",
        "2", "32", "3", "13", "0", "23", "2", "33", "3", "70", "15"},
       4, 0, [](double, double y) { return 1 + y; }},
      {"a 3D face repeating its third corner is a triangle",
       {"0", "3DFACE", "8", "V", "10", "0", "20", "0", "30", "2", "11", "2", "21", "0", "31", "2", "12", "2", "22",
        "2", "32", "2", "13", "2", "23", "2", "33", "2"},
       2, 0, [](double, double) { return 2; }},
      {"a line climbs from one height to the other",
       {"0", "LINE", "8", "V", "10", "0", "20", "0", "30", "1", "11", "2", "21", "0", "31", "3"},
       0, 1, [](double x, double) { return 1 + x; }},
      {"a 3D polyline takes each vertex's height",
       {"0", "POLYLINE", "8", "V", "66", "1", "70", "8", "0", "VERTEX", "8", "V", "10", "0", "20", "0", "30", "0",
        "70", "32", "0", "VERTEX", "8", "V", "10", "1", "20", "0", "30", "1", "70", "32", "0", "VERTEX", "8", "V",
        "10", "1", "20", "1", "30", "2", "70", "32", "0", "SEQEND"},
       0, 2, [](double x, double y) { return x + y; }},
      {"a lightweight polyline lies at its elevation",
       {"0", "LWPOLYLINE", "8", "V", "90", "3", "70", "1", "38", "2.5", "10", "0", "20", "0", "10", "1", "20", "0",
        "10", "1", "20", "1"},
       0, 3, [](double, double) { return 2.5; }},
      {"a polyface face 1, 2, -3 fills the triangle, hidden edge or not",
       {"0", "POLYLINE", "8", "V", "66", "1", "70", "64", "0", "VERTEX", "8", "V", "70", "192", "10", "0", "20", "0",
        "30", "1", "0", "VERTEX", "8", "V", "70", "192", "10", "2", "20", "0", "30", "1", "0", "VERTEX", "8", "V",
        "70", "192", "10", "0", "20", "2", "30", "1", "0", "VERTEX", "8", "V", "70", "128", "71", "1", "72", "2", "73",
        "-3", "0", "SEQEND"},
       2, 0, [](double, double) { return 1; }},
      {"a polygon mesh of 2 × 2 vertices is one strip of two triangles",
       {"0", "POLYLINE", "8", "V", "66", "1", "70", "16", "71", "2", "72", "2", "0", "VERTEX", "8", "V", "10", "0",
        "20", "0", "30", "0", "70", "64", "0", "VERTEX", "8", "V", "10", "0", "20", "1", "30", "0", "70", "64", "0",
        "VERTEX", "8", "V", "10", "1", "20", "0", "30", "1", "70", "64", "0", "VERTEX", "8", "V", "10", "1", "20", "1",
        "30", "1", "70", "64", "0", "SEQEND"},
       1, 0, [](double x, double) { return x; }},
      {"a mesh without an edge list shows its triangle and quadrilateral",
       {"0", "MESH", "8", "V", "92", "4", "10", "0", "20", "0", "30", "0.5", "10", "2", "20", "0", "30", "0.5", "10",
        "2", "20", "2", "30", "0.5", "10", "0", "20", "2", "30", "0.5", "93", "9", "90", "3", "90", "0", "90", "1",
        "90", "2", "90", "4", "90", "0", "90", "1", "90", "2", "90", "3"},
       2 + 4, 0, [](double, double) { return 0.5; }},
      {"a mesh face running past the end of the list stops the walk",
       {"0", "MESH", "8", "V", "92", "3", "10", "0", "20", "0", "10", "2", "20", "0", "10", "2", "20", "2", "93",
        "5", "90", "3", "90", "0", "90", "1", "90", "2", "90", "4", "94", "1", "90", "0", "90", "2"},
       2, 1, [](double, double) { return 0; }},
      {"a circle is 40 segments round its centre's height",
       {"0", "CIRCLE", "8", "V", "10", "1", "20", "1", "30", "4", "40", "1"},
       0, 40, [](double, double) { return 4; }},
      {"texts and hatches stay out of the 3D views",
       {"0", "TEXT", "8", "V", "10", "0", "20", "0", "40", "1", "1", "Zeleň", "0", "HATCH", "8", "V", "70", "1", "91",
        "1", "92", "2", "72", "0", "73", "1", "93", "3", "10", "0", "20", "0", "10", "1", "20", "0", "10", "1", "20",
        "1"},
       0, 0, [](double, double) { return 0; }},
  };
  for (const auto& p : pripady) {
    const tKresba3D k = NakresliPary(p.Pary);
    EXPECT_NEAR(PlochaZpetneVazby(k.Polygony), p.Plocha, 1e-2) << p.Nazev;
    EXPECT_EQ(k.Useky.size(), p.Useku) << p.Nazev;
    VyskyJakoRovina(k, p.Vyska, p.Nazev);
  }
}

TEST_F(Dxf3D, TheDisplaySettingsPlaceTheDrawingAndSwitchItOn) {
  auto d = NactiDxf(DxfSEntitami({"0", "3DFACE", "8", "V", "10", "0", "20", "0", "30", "300", "11", "200", "21", "0",
                                  "31", "300", "12", "200", "22", "100", "32", "300", "13", "0", "23", "100", "33",
                                  "300"}));
  EXPECT_TRUE(Nakresli(*d).Polygony.empty()) << "not switched on for 3D";
  d->pZobrazeni.Zobrazovat3D = true;
  // The divisor applies before the shifts, which are subtracted: height 300 / 100 - 2 = 1, and x
  // runs from 0 / 100 - 1 = -1 to 200 / 100 - 1 = 1. Shifting first would put the height at 2.98.
  d->pZobrazeni.Delitel = 100;
  d->pZobrazeni.PosunX = 1;
  d->pZobrazeni.PosunZ = 2;
  const tKresba3D k = Nakresli(*d);
  EXPECT_NEAR(PlochaZpetneVazby(k.Polygony), 2, 1e-2);
  for (const tPolygon& p : k.Polygony)
    for (const tVrcholGl& v : p) {
      EXPECT_NEAR(v.vyska, 1, 1e-3) << "300 cm raised, minus the 2 m shift";
      EXPECT_GE(v.x, -1 - 1e-3);
      EXPECT_LE(v.x, 1 + 1e-3);
    }
}

TEST_F(Dxf3D, AnInsertPlacesItsBlockAndABlockInsertingItselfEnds) {
  // The block holds a 1 × 1 face and an insert of itself at 5, 5, so following the inserts without
  // a stop would never end.
  const QStringList blok = {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "Lavka", "10", "0", "20", "0", "30",
                            "0", "0", "3DFACE", "8", "0", "10", "0", "20", "0", "30", "0", "11", "1", "21", "0",
                            "31", "0", "12", "1", "22", "1", "32", "0", "13", "0", "23", "1", "33", "0", "0",
                            "INSERT", "8", "0", "2", "Lavka", "10", "5", "20", "5", "0", "ENDBLK", "0", "ENDSEC"};
  QStringList p = {"0", "SECTION", "2", "ENTITIES", "0", "INSERT", "8", "V", "2", "Lavka", "10", "-1", "20", "-1",
                   "30", "0.5", "41", "2", "42", "2", "43", "2", "0", "ENDSEC", "0", "EOF"};
  auto d = NactiDxf(DxfText(blok + p));
  d->pZobrazeni.Zobrazovat3D = true;
  const tKresba3D k = Nakresli(*d);
  // Scale 2 in both directions turns area 1 into 4; one more level of the nested insert would add
  // to it.
  EXPECT_NEAR(PlochaZpetneVazby(k.Polygony), 4, 1e-2) << "the face scaled by 2, once";
  VyskyJakoRovina(k, [](double, double) { return 0.5; }, "at the insert's height");
}

TEST_F(Dxf3D, LinesNeedABodyPassFacesDoNot) {
  // Codes left out are 0, so the line runs from 0, 0 to 1, 0. A SOLID lists its last two corners
  // the other way round from a 3DFACE, so both are the same unit square though their codes 12 and
  // 13 differ.
  auto d = NactiDxf(DxfSEntitami({"0", "LINE", "8", "V", "11", "1", "0", "SOLID", "8", "V", "11", "1", "12", "0",
                                  "22", "1", "13", "1", "23", "1", "0", "3DFACE", "8", "V", "11", "1", "12", "1",
                                  "22", "1", "13", "0", "23", "1"}));
  d->pZobrazeni.Zobrazovat3D = true;
  tKresba3D k = Nakresli(*d);
  EXPECT_EQ(k.Useky.size(), 1u);
  EXPECT_NEAR(PlochaZpetneVazby(k.Polygony), 2, 1e-2) << "the solid and the face";
  // Without zc3D the line and the solid fall out and only the face's area of 1 is left.
  Kde.Co = tZobrazitCasti{zcPovrch};
  k = Nakresli(*d);
  EXPECT_TRUE(k.Useky.empty());
  EXPECT_NEAR(PlochaZpetneVazby(k.Polygony), 1, 1e-2) << "the face only";
}

TEST_F(Dxf3D, TheOpenGlStateComesBackAsItWas) {
  auto d = NactiDxf(DxfSEntitami({"0", "3DFACE", "8", "V", "11", "1", "12", "1", "22", "1", "13", "0", "23", "1"}));
  d->pZobrazeni.Zobrazovat3D = true;
  // Culling is off by default in GL, so with it turned on, a drawing that merely fell back to the
  // defaults would fail the check.
  glEnable(GL_CULL_FACE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
  Boolean prerusil = false;
  // Called directly, so that only the drawing's own calls stand between setting the state and
  // reading it.
  d->Zobraz_GL(Kde, nullptr, prerusil);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  // Starts at -1, which is neither GL value, so a query that writes nothing cannot pass for
  // GL_FALSE.
  GLint oboustranne = -1;
  glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &oboustranne);
  EXPECT_EQ(oboustranne, GL_FALSE);
}

TEST_F(Dxf3D, TheListDrawsTheDrawingsOnFor3DAndReportsAMissingFileOnce) {
  tDxfList l;
  auto chybi = std::make_unique<tDxf>();
  // Nothing is loaded here: the drawing only knows a path with no file behind it, so the message
  // comes when the list draws it.
  chybi->pFile.Soubor = DocasnaSlozkaTestu() + QStringLiteral("neni3d.dxf");
  chybi->pZobrazeni.Zobrazovat3D = true;
  l.Add(std::move(chybi));
  for (Boolean zapnuto : {true, false}) {
    auto d = NactiDxf(DxfSEntitami({"0", "3DFACE", "8", "V", "11", "1", "12", "1", "22", "1", "13", "0", "23", "1"}));
    d->pZobrazeni.Zobrazovat3D = zapnuto;
    l.Add(std::move(d));
  }
  ZaznamDialogu().Vymaz();
  // The second pass must keep silent about the file already reported and still draw the face.
  for (int pruchod = 0; pruchod < 2; ++pruchod) {
    const auto polygony = PolygonyZpetneVazby([&] {
      Boolean prerusil = false;
      l.ZOBRAZ_GL(Kde, nullptr, prerusil);
    });
    EXPECT_NEAR(PlochaZpetneVazby(polygony), 1, 1e-2) << "only the drawing switched on";
  }
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  // The canvas must not keep pointing to a drawing once the list is done.
  EXPECT_EQ(Kde.AktDxf, nullptr);
}
