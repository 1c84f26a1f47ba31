/*
 * Drawing calls made on a canvas are turned into DXF entities, which are checked both in memory
 * and as written files. A fixture joins a drawing, a plotting surface and the canvas between them,
 * and the tests find their results by the order of the calls. Shapes come first, then a text of
 * two lines, where each line becomes an entity. Last, one export is saved in three DXF versions
 * and judged by external readers.
 */
#include "DxfTestu.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfLomenice.h"
#include "exchange/DxfOblouky.h"
#include "exchange/DxfPlatno.h"
#include "exchange/DxfSrafovani.h"
#include "exchange/DxfText.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Dxf is declared before Platno, so the surface and the canvas it owns are destroyed before the
// drawing that the canvas points to.
struct tExport {
  tExport() {
    Dxf.CreateStandardValues();
    Dxf.Layers.CreateLayer0();
    Dxf.Layers.DejNeboVytvor(QStringLiteral("Zeleň"))->Color = 3;
    Platno.fKX = Platno.fKY = 100;
    // The surface takes ownership on the next line; Canvas stays a plain pointer for the tests to
    // draw through.
    Canvas = new tDxfCanvas(&Dxf, &Platno);
    Platno.NastavUniCanvas(std::unique_ptr<tUniCanvas>(Canvas));
    // Index 1 is "Zeleň", created right after layer 0. Its colour 3 differs from the pen's colour
    // 1, so a mix-up of the two would show.
    Canvas->SetVrstva(1);
    Canvas->XXPen.SetColor(AciPalette[1]);
  }
  template <class T>
  const T* Entita(Integer i) const {
    return dynamic_cast<const T*>(Dxf.Entities.GetItem(i));
  }
  tDxf Dxf;
  tPlatno Platno;
  tDxfCanvas* Canvas;
};

// The last point repeats the first: a count of 3 passes the triangle open, 4 passes it closed, and
// both must end as four vertices.
const tDoublePoint Trojuhelnik[] = {{0, 0}, {4, 0}, {0, 3}, {0, 0}};

}  // namespace

TEST(DxfPlatno, ShapesBecomeEntities) {
  tExport e;
  tDxfCanvas& c = *e.Canvas;
  c.Brush.SetStyle(bsSolid);
  c.Brush.SetColor(AciPalette[5]);
  c.Polygon(Trojuhelnik, 3);
  c.Polygon(Trojuhelnik, 4);
  c.Brush.SetStyle(bsClear);
  c.Polygon(Trojuhelnik, 3);
  // Axes of 2 and 2.005 differ by a quarter of a percent and give a circle; 2 and 2.02 differ by
  // one percent and give an ellipse.
  c.Ellipse(0, 0, 2, 2.005);
  c.Ellipse(0, 0, 2, 2.02);
  c.BarvaDleHladiny = true;
  c.SetPosunX(-10);
  c.Line(10, 0, 20, 0);
  const tDoublePoint* kruhy[] = {Trojuhelnik, Trojuhelnik};
  const Integer pocty[] = {3, 3};
  c.Brush.SetStyle(bsSolid);
  c.PolygonWithHoles(kruhy, pocty);
  ASSERT_EQ(e.Dxf.Entities.Count(), 7);

  const auto* h = e.Entita<tDxfHatch>(0);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->SolidFill);
  EXPECT_EQ(h->Color, 5);
  EXPECT_EQ(h->Layer->Name, QStringLiteral("Zeleň"));
  EXPECT_EQ(dynamic_cast<const tDxfHatchBoundary_Polyline&>(*h->Boundaries.at(0)).Vertices.Hodnoty.size(), 4u);
  EXPECT_EQ(dynamic_cast<const tDxfHatchBoundary_Polyline&>(*e.Entita<tDxfHatch>(1)->Boundaries.at(0))
                .Vertices.Hodnoty.size(),
            4u);
  const auto* obrys = e.Entita<tDxfPolyLine>(2);
  ASSERT_NE(obrys, nullptr);
  EXPECT_EQ(obrys->Vertices.Count(), 4);
  EXPECT_EQ(obrys->Color, 1);
  const auto* kruh = e.Entita<tDxfCircle>(3);
  ASSERT_NE(kruh, nullptr);
  // The radius is half the root mean square of the two axes: sqrt((2 * 2 + 2.005 * 2.005) / 2) /
  // 2, about 1.00125.
  EXPECT_NEAR(kruh->Radius, std::hypot(2, 2.005) / std::sqrt(2) / 2, 1e-12);
  // The taller ellipse has its major axis upwards, as other programs require.
  const auto* elipsa = e.Entita<tDxfEllipse>(4);
  ASSERT_NE(elipsa, nullptr);
  EXPECT_NEAR(elipsa->MajorAxis.y, 1.01, 1e-9);
  EXPECT_NEAR(elipsa->Ratio, 2 / 2.02, 1e-12);
  const auto* cara = e.Entita<tDxfLine>(5);
  ASSERT_NE(cara, nullptr);
  // The shift of -10 moves the line from 10..20 to 0..10.
  EXPECT_EQ(cara->St.x, 0);
  EXPECT_EQ(cara->En.x, 10);
  // 256 is the DXF colour "by layer"; it wins over the pen, which still holds colour 1.
  EXPECT_EQ(cara->Color, 256);
  EXPECT_EQ(e.Entita<tDxfHatch>(6)->Boundaries.size(), 2u);
}

TEST(DxfPlatno, EveryLineOfATextIsATextOfItsOwn) {
  tExport e;
  tDxfCanvas& c = *e.Canvas;
  auto l = c.CreateTextLayout(1, 2, 4, 0, 0.5, 0, 1, 0, QStringLiteral("Arial"), false, false, true, false,
                              QStringLiteral("Dub\nLípa"), false, zlNezalamovat, 1);
  ASSERT_NE(l, nullptr);
  c.DrawTextLayout(l.get(), AciPalette[3], 1);
  EXPECT_EQ(c.CreateTextLayout(1, 2, 4, 0, 0, 0, 1, 0, QStringLiteral("Arial"), false, false, false, false,
                               QStringLiteral("x"), false, zlNezalamovat, 1),
            nullptr);
  ASSERT_EQ(e.Dxf.Entities.Count(), 2);
  const auto* a = e.Entita<tDxfText>(0);
  const auto* b = e.Entita<tDxfText>(1);
  ASSERT_TRUE(a && b);
  // %%u switches underlining on in DXF text. Each line is a separate entity, so each needs the
  // mark again.
  EXPECT_EQ(a->Text, QStringLiteral("%%uDub"));
  EXPECT_EQ(b->Text, QStringLiteral("%%uLípa"));
  EXPECT_EQ(a->JustHor, 1);
  EXPECT_EQ(a->JustVert, 3);
  // The text is centred in a width of 4 that starts at 1, so its alignment point is 1 + 4 / 2 = 3,
  // and the start point lies to the left of it.
  EXPECT_EQ(a->En.x, 3);
  EXPECT_LT(a->St.x, 3);
  EXPECT_GT(a->En.y - b->En.y, 0.4);
  EXPECT_EQ(a->Color, 3);
  EXPECT_EQ(a->StyleName, QStringLiteral("Standard"));
  EXPECT_EQ(a->Height, 0.5 * tDxfPismo().Metriky().CoefficientForCapHeight);
}

TEST(DxfPlatno, TheExportPassesTheFieldsReaders) {
  if (PythonSEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  tExport e;
  tDxfCanvas& c = *e.Canvas;
  c.Brush.SetStyle(bsSolid);
  c.Polygon(Trojuhelnik, 3);
  c.Ellipse(0, 0, 2, 3);
  c.Arc(0, 0, 1, 1, 0, 1);
  c.PolyLine(Trojuhelnik, 4);
  c.Point(1, 1);
  auto l = c.CreateTextLayout(1, 2, 0, 0, 0.5, 0.3, 0, 0, QStringLiteral("Arial"), true, false, false, false,
                              QStringLiteral("Žluťoučký kůň"), false, zlNezalamovat, 1);
  c.DrawTextLayout(l.get(), 0, 1);
  for (tDxfVersion v : {DxfR12, Dxf2004, Dxf2018}) {
    e.Dxf.Header.SetDxfVersion(v);
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("export-%1.dxf").arg(int(v));
    e.Dxf.SaveToFile(soubor, v);
    QString vystup;
    // The script exits with 1 when the audit finds errors, so the exit code carries the verdict
    // and the printed output only explains a failure.
    EXPECT_EQ(SpustPython("import sys, ezdxf\n"
                          "doc = ezdxf.readfile(sys.argv[1])\n"
                          "a = doc.audit()\n"
                          "print(len(a.errors), [e.dxftype() for e in doc.modelspace()])\n"
                          "print([t.dxf.text for t in doc.modelspace().query('TEXT')])\n"
                          "sys.exit(1 if a.errors else 0)\n",
                          {soubor}, &vystup),
              0)
        << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("Žluťoučký kůň"))) << vystup.toStdString();
    int kod = 0;
    if (OgrInfo(soubor, vystup, kod)) EXPECT_EQ(kod, 0) << vystup.toStdString();
  }
}
