// Drawings as another program writes them: made by ezdxf at test time in the versions
// and forms surveyors send, text and binary, with Czech layer names.
#include "DxfTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cmath>

namespace {

const char* Vzorky = R"(
import sys, ezdxf
folder = sys.argv[1]
for ver in ("R12", "R2000", "R2004", "R2010", "R2018"):
    doc = ezdxf.new(ver)
    if ver == "R2004":
        doc.header["$DWGCODEPAGE"] = "ANSI_1250"
    doc.layers.add("Zeleň", color=3)
    msp = doc.modelspace()
    a = {"layer": "Zeleň"}
    msp.add_line((0, 0), (10, 5), dxfattribs=a)
    msp.add_circle((3, 3), 2, dxfattribs=a)
    msp.add_arc((0, 0), 1, 350, 10, dxfattribs=a)
    body = [(0, 0, 0, 0, 1), (2, 0), (2, 7)]
    if ver == "R12":
        msp.add_polyline2d(body, format="xyseb", dxfattribs=a)
    else:
        msp.add_lwpolyline(body, format="xyseb", dxfattribs=a)
    msp.add_point((-4, 1), dxfattribs=a)
    blk = doc.blocks.new("STROM")
    blk.add_circle((0, 0), 0.5)
    msp.add_blockref("STROM", (20, 20), dxfattribs={"layer": "Zeleň", "xscale": 2})
    msp.add_text("Dub letní №1", dxfattribs=a)
    doc.saveas(f"{folder}/{ver}.dxf")
    doc.saveas(f"{folder}/{ver}-bin.dxf", fmt="bin")
)";

}  // namespace

TEST(DxfEzdxf, EveryVersionAndFormReadsTheSameDrawing) {
  if (PythonSEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("ezdxf");
  QDir().mkpath(slozka);
  QString vystup;
  ASSERT_EQ(SpustPython(QString::fromUtf8(Vzorky), {slozka}, &vystup), 0) << vystup.toStdString();
  for (const char* verze : {"R12", "R2000", "R2004", "R2010", "R2018"})
    for (const char* forma : {"", "-bin"}) {
      SCOPED_TRACE(std::string(verze) + forma);
      tDxf d;
      QStringList nezname;
      d.LoadFromFile(slozka + QStringLiteral("/%1%2.dxf").arg(verze, forma), &nezname, false);
      const Integer i = d.Layers.GetLayerNr(QStringLiteral("Zeleň"));
      ASSERT_GE(i, 0) << d.Layers.GetVisibilityString().toStdString();
      EXPECT_EQ(d.Layers.GetItem(i)->Color, 3);
      // The text has no class yet; everything else is read, the insert with its block.
      EXPECT_EQ(d.Entities.Count(), 6);
      EXPECT_EQ(nezname, QStringList{"TEXT"});
      EXPECT_EQ(d.Blocks.Count(), 1);
      EXPECT_EQ(d.Layers.GetItem(i)->PocetEntit, 6);
      tDxfLimitsWithSum l;
      d.GetLimits(l);
      EXPECT_EQ(l.x1, -4);
      EXPECT_NEAR(l.y1, -std::sin(10 * M_PI / 180), 1e-12);
      // The block's circle counts with its centre, at the insertion point.
      EXPECT_DOUBLE_EQ(l.x2, 20);
      EXPECT_DOUBLE_EQ(l.y2, 20);
    }
}
