// Drawings as another program writes them: made by ezdxf at test time in the versions
// and forms surveyors send, text and binary, with Czech layer names.
#include "DxfTestu.h"
#include "exchange/DxfBloky.h"
#include "exchange/DxfMtext.h"
#include "exchange/DxfSit.h"
#include "exchange/DxfSrafovani.h"
#include "exchange/DxfText.h"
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

// Texts, attributes, splines, hatches and meshes as a CAD program writes them.
const char* Plochy = R"(
import sys, ezdxf
from ezdxf.render.forms import cube
folder = sys.argv[1]
for ver in ("R2000", "R2018"):
    doc = ezdxf.new(ver)
    doc.layers.add("Zeleň", color=3)
    msp = doc.modelspace()
    a = {"layer": "Zeleň"}
    msp.add_text("Lípa srdčitá", dxfattribs=a)
    msp.add_mtext("Žluťoučký\\Pkůň", dxfattribs=a).dxf.insert = (5, 5)
    blk = doc.blocks.new("STROM")
    blk.add_circle((0, 0), 0.5)
    blk.add_attdef("DRUH", (0, 1))
    ref = msp.add_blockref("STROM", (20, 20), dxfattribs=a)
    ref.add_attrib("DRUH", "Jasan ztepilý", (20, 21))
    msp.add_open_spline([(0, 0), (1, 2), (3, 2), (4, 0)], degree=3, dxfattribs=a)
    h = msp.add_hatch(color=2, dxfattribs=a)
    h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
    h = msp.add_hatch(dxfattribs=a)
    h.set_pattern_fill("ANSI31", scale=0.5)
    e = h.paths.add_edge_path()
    e.add_line((0, 0), (10, 0))
    e.add_arc((10, 5), 5, -90, 90)
    e.add_line((10, 10), (0, 0))
    if ver == "R2018":
        cube().render_mesh(msp, dxfattribs=a)
    doc.saveas(f"{folder}/plochy-{ver}.dxf")
)";

// A spline as ezdxf's add_spline writes it (fit points only, no control points) and a
// linear dimension with its block, in the versions that have both.
const char* KrivkyAKoty = R"(
import sys, ezdxf
folder = sys.argv[1]
for ver in ("R2000", "R2018"):
    doc = ezdxf.new(ver)
    msp = doc.modelspace()
    msp.add_spline([(0, 0), (2, 3), (5, 1), (8, 4)])
    msp.add_linear_dim(base=(0, -2), p1=(0, 0), p2=(8, 0)).render()
    doc.saveas(f"{folder}/{ver}.dxf")
)";

// Three hatches of horizontal lines over a square with an island and a square inside
// that, one of each hatch style, side by side 20 units apart.
const char* StylySrafovani = R"(
import sys, ezdxf
doc = ezdxf.new("R2018")
msp = doc.modelspace()
for style in (0, 1, 2):
    h = msp.add_hatch()
    h.set_pattern_fill("VODOROVNE", scale=1, style=style, definition=[[0, (0, 0.5), (0, 1), []]])
    for a, b in ((0, 10), (2, 8), (4, 6)):
        h.paths.add_polyline_path([(a, a), (b, a), (b, b), (a, b)], is_closed=True)
    h.translate(20 * style, 0, 0)
doc.saveas(sys.argv[1])
)";

// What ezdxf reads from a file this program wrote: audit errors, texts and entity kinds.
const char* Kontrola = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
a = doc.audit()
msp = doc.modelspace()
print(len(a.errors), sorted(e.dxftype() for e in msp))
for e in msp.query("TEXT MTEXT"):
    print(e.dxftype(), e.dxf.text if e.dxftype() == "TEXT" else e.text)
for e in msp.query("INSERT"):
    print(e.dxf.name, [a.dxf.text for a in e.attribs], len(e.block()))
sys.exit(1 if a.errors else 0)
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
      // Everything is read, the insert with its block.
      EXPECT_EQ(d.Entities.Count(), 7);
      EXPECT_EQ(nezname, QStringList());
      EXPECT_EQ(d.Blocks.Count(), 1);
      EXPECT_EQ(d.Layers.GetItem(i)->PocetEntit, 7);
      const auto* t = dynamic_cast<const tDxfText*>(d.Entities.GetItem(6));
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->Text, QStringLiteral("Dub letní №1"));
      tDxfLimitsWithSum l;
      d.GetLimits(l);
      EXPECT_EQ(l.x1, -4);
      EXPECT_NEAR(l.y1, -std::sin(10 * M_PI / 180), 1e-12);
      // The block's circle counts with its centre, at the insertion point.
      EXPECT_DOUBLE_EQ(l.x2, 20);
      EXPECT_DOUBLE_EQ(l.y2, 20);
    }
}

TEST(DxfEzdxf, TextsSplinesHatchesAndMeshesReadAndWriteBack) {
  if (PythonSEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("ezdxf-plochy");
  QDir().mkpath(slozka);
  QString vystup;
  ASSERT_EQ(SpustPython(QString::fromUtf8(Plochy), {slozka}, &vystup), 0) << vystup.toStdString();
  for (const char* verze : {"R2000", "R2018"}) {
    SCOPED_TRACE(verze);
    tDxf d;
    QStringList nezname;
    d.LoadFromFile(slozka + QStringLiteral("/plochy-%1.dxf").arg(verze), &nezname, false);
    EXPECT_EQ(nezname, QStringList());
    const Boolean sit = QByteArray(verze) == "R2018";
    ASSERT_EQ(d.Entities.Count(), sit ? 7 : 6);
    const auto* t = dynamic_cast<const tDxfText*>(d.Entities.GetItem(0));
    const auto* m = dynamic_cast<const tDxfMtext*>(d.Entities.GetItem(1));
    const auto* v = dynamic_cast<const tDxfInsert*>(d.Entities.GetItem(2));
    const auto* plna = dynamic_cast<const tDxfHatch*>(d.Entities.GetItem(4));
    const auto* vzor = dynamic_cast<const tDxfHatch*>(d.Entities.GetItem(5));
    ASSERT_TRUE(t && m && v && plna && vzor);
    EXPECT_EQ(t->Text, QStringLiteral("Lípa srdčitá"));
    EXPECT_EQ(m->Text, QStringLiteral("Žluťoučký\\Pkůň"));
    ASSERT_EQ(v->Attributes.Count(), 1);
    EXPECT_EQ(dynamic_cast<const tDxfAttrib*>(v->Attributes.GetItem(0))->Text, QStringLiteral("Jasan ztepilý"));
    EXPECT_TRUE(plna->SolidFill);
    EXPECT_FALSE(vzor->SolidFill);
    EXPECT_GT(vzor->Patterns.Count(), 0);
    if (sit) EXPECT_NE(dynamic_cast<const tDxfMesh*>(d.Entities.GetItem(6)), nullptr);

    // Written back in both encodings, ezdxf and GDAL read it.
    for (tDxfVersion w : {Dxf2000, Dxf2018}) {
      d.Header.SetDxfVersion(w);
      const QString soubor = slozka + QStringLiteral("/zpet-%1-%2.dxf").arg(verze).arg(int(w));
      d.SaveToFile(soubor, w);
      ASSERT_EQ(SpustPython(QString::fromUtf8(Kontrola), {soubor}, &vystup), 0) << vystup.toStdString();
      EXPECT_TRUE(vystup.contains(QStringLiteral("TEXT Lípa srdčitá"))) << vystup.toStdString();
      EXPECT_TRUE(vystup.contains(QStringLiteral("MTEXT Žluťoučký\\Pkůň"))) << vystup.toStdString();
      EXPECT_TRUE(vystup.contains(QStringLiteral("'HATCH', 'HATCH'"))) << vystup.toStdString();
      EXPECT_TRUE(vystup.contains(QStringLiteral("'SPLINE'"))) << vystup.toStdString();
      EXPECT_TRUE(vystup.contains(QStringLiteral("STROM ['Jasan ztepilý'] 2"))) << vystup.toStdString();
      QString text;
      int kod = 0;
      if (!OgrInfo(soubor, text, kod)) continue;
      EXPECT_EQ(kod, 0) << text.toStdString();
      // The insert comes as its circle and its attribute.
      EXPECT_TRUE(text.contains(QStringLiteral("Feature Count: 7"))) << text.toStdString();
    }
  }
}

// A spline of fit points only is drawn through them; a dimension is drawn as its block.
TEST(DxfEzdxf, FitPointSplinesAndDimensionsAreDrawn) {
  if (PythonSEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("ezdxf-krivky");
  QDir().mkpath(slozka);
  QString vystup;
  ASSERT_EQ(SpustPython(QString::fromUtf8(KrivkyAKoty), {slozka}, &vystup), 0) << vystup.toStdString();
  for (const char* verze : {"R2000", "R2018"}) {
    SCOPED_TRACE(verze);
    tDxf d;
    QStringList nezname;
    d.LoadFromFile(slozka + QStringLiteral("/%1.dxf").arg(verze), &nezname, false);
    EXPECT_EQ(nezname, QStringList());
    ASSERT_EQ(d.Entities.Count(), 2);
    const auto* kota = dynamic_cast<const tDxfInsert*>(d.Entities.GetItem(1));
    ASSERT_NE(kota, nullptr);
    ASSERT_NE(kota->Block, nullptr);
    EXPECT_TRUE(kota->Name.startsWith(QStringLiteral("*D"))) << kota->Name.toStdString();

    tKresbaDxf k;
    Boolean prerusil = false;
    d.Zobraz(k.Platno, 0, 0, 0, nullptr, prerusil);
    // The dimension lies below y = 0 but for its extension lines; the curve's points
    // above it are among the ends of the pieces drawn.
    std::vector<tDoublePoint> krivka;
    Boolean kotovaCara = false;
    for (const auto& u : k.Zaznam->Useky) {
      krivka.push_back({u.x2, u.y2});
      // The dimension line at y = -2, broken by its text in the middle.
      if (std::abs(u.y1 + 2) < 1e-6 && std::abs(u.y2 + 2) < 1e-6 && std::abs(u.x2 - u.x1) > 3) kotovaCara = true;
    }
    EXPECT_TRUE(kotovaCara);
    ASSERT_GT(krivka.size(), 20u);
    for (const tDoublePoint f : {tDoublePoint{2, 3}, {5, 1}, {8, 4}}) {
      Double nejblize = 1e9;
      for (const tDoublePoint& b : krivka) nejblize = std::min(nejblize, std::hypot(b.x - f.x, b.y - f.y));
      EXPECT_LT(nejblize, 1e-9) << f.x << " " << f.y;
    }
    // The text of the dimension comes from its block too.
    Boolean text = false;
    for (const auto& t : k.Zaznam->Texty) text = text || t.Text.contains(u'8');
    EXPECT_TRUE(text);
    tDxfLimitsWithSum l;
    d.GetLimits(l);
    EXPECT_NEAR(l.y2, 4, 1e-9);
    EXPECT_LE(l.y1, -2);
  }
}

// Normal hatching alternates from the outside in, the outer style stops at the island,
// and ignoring islands hatches the whole outer square.
TEST(DxfEzdxf, HatchStylesTreatIslandsAsTheyDefine) {
  if (PythonSEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("ezdxf-styly");
  QDir().mkpath(slozka);
  const QString soubor = slozka + QStringLiteral("/styly.dxf");
  QString vystup;
  ASSERT_EQ(SpustPython(QString::fromUtf8(StylySrafovani), {soubor}, &vystup), 0) << vystup.toStdString();
  tDxf d;
  d.LoadFromFile(soubor, nullptr, false);
  ASSERT_EQ(d.Entities.Count(), 3);
  tKresbaDxf k;
  Boolean prerusil = false;
  d.Zobraz(k.Platno, 0, 0, 0, nullptr, prerusil);
  // The hatched length along y = 5.5 in each third of the square: outside the island,
  // in the island, in the square inside the island.
  const struct {
    Byte Styl;
    Double Vne, VOstrove, Uvnitr;
  } styly[] = {{0, 4, 0, 2}, {1, 4, 0, 0}, {2, 4, 4, 2}};
  for (const auto& s : styly) {
    SCOPED_TRACE(int(s.Styl));
    EXPECT_EQ(dynamic_cast<const tDxfHatch*>(d.Entities.GetItem(s.Styl))->HatchStyle, s.Styl);
    const Double x0 = 20 * s.Styl;
    Double vne = 0, vOstrove = 0, uvnitr = 0;
    for (const auto& u : k.Zaznam->Useky) {
      if (std::abs(u.y1 - 5.5) > 1e-9 || std::abs(u.y2 - 5.5) > 1e-9) continue;
      for (Double x = std::min(u.x1, u.x2) + 0.005; x < std::max(u.x1, u.x2); x += 0.01) {
        const Double v = x - x0;
        if (v < 0 || v > 10) continue;
        (v < 2 || v > 8 ? vne : v < 4 || v > 6 ? vOstrove : uvnitr) += 0.01;
      }
    }
    EXPECT_NEAR(vne, s.Vne, 0.02);
    EXPECT_NEAR(vOstrove, s.VOstrove, 0.02);
    EXPECT_NEAR(uvnitr, s.Uvnitr, 0.02);
  }
}
