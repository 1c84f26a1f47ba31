/*
 * Checks writing at two levels. Zapis drives a tDxfWriter directly and compares the exact bytes of
 * single pairs, while VzorovyVykres builds a whole drawing that is saved in several versions and
 * judged by its lines, by NactiDxf and, where they are installed, by ezdxf and ogrinfo. The
 * expected indexes and counts depend on the order and number of the sample's entities, so a change
 * to the sample has to be carried into them.
 */
#include "DxfTestu.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfLomenice.h"
#include "exchange/DxfOblouky.h"
#include "exchange/DxfZapis.h"
#include "platform/Proud.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <numbers>

namespace {

// Flush has to come before the stream is read, so that nothing is left behind in the writer.
// Latin-1 turns each byte into one character, so expected values can be given as bytes, such as
// E8, whatever the file's encoding is.
QString Zapis(const std::function<void(tDxfWriter&)>& aCo, tDxfVersion aVerze = Dxf2000) {
  TMemoryStream s;
  tDxf d;
  tDxfWriter w(s, &d, aVerze);
  aCo(w);
  w.Flush();
  return QString::fromLatin1(s.DejByteArray());
}

// A drawing for export with one entity of every kind the writer knows, on a Czech layer.
std::unique_ptr<tDxf> VzorovyVykres() {
  auto d = std::make_unique<tDxf>();
  d->CreateStandardValues();
  d->Layers.CreateLayer0();
  tDxfLayer* v = d->Layers.DejNeboVytvor(QStringLiteral("Zeleň"));
  // Puts the entity on the Czech layer and hands its ownership to the drawing, so the caller's
  // pointer is empty afterwards.
  auto pridej = [&](auto e) {
    e->Layer = v;
    d->Entities.Add(std::move(e));
  };
  auto l = std::make_unique<tDxfLine>(&d->Entities, d.get());
  l->En = {10, 5, 0};
  pridej(std::move(l));
  auto c = std::make_unique<tDxfCircle>(&d->Entities, d.get());
  c->Center = {3, 3, 0};
  c->Radius = 2;
  c->Color = 3;
  pridej(std::move(c));
  auto a = std::make_unique<tDxfArc>(&d->Entities, d.get());
  a->Radius = 1;
  // The arc runs through zero: from 350 to 10 degrees is a sweep of 20, not of 340.
  a->StartAngle = 350;
  a->EndAngle = 10;
  pridej(std::move(a));
  auto e = std::make_unique<tDxfEllipse>(&d->Entities, d.get());
  e->MajorAxis = {4, 0, 0};
  e->Ratio = 0.5;
  // The angles of an ellipse are in radians, unlike the degrees of the arc above; this is a full
  // turn.
  e->EndAngle = 2 * std::numbers::pi;
  pridej(std::move(e));
  auto p = std::make_unique<tDxfPoint>(&d->Entities, d.get());
  p->Center = {1, 1, 0};
  pridej(std::move(p));
  auto s = std::make_unique<tDxfSolid>(&d->Entities, d.get());
  // A SOLID takes its corners in zigzag order, so the third point lies above the first and the
  // fourth above the second.
  s->Points = {tDxfVector{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  pridej(std::move(s));
  auto f = std::make_unique<tDxf3DFace>(&d->Entities, d.get());
  // The fourth corner repeats the third, which makes the face a triangle.
  f->Points = {tDxfVector{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {1, 1, 1}};
  pridej(std::move(f));
  auto lw = std::make_unique<tDxfLwPolyLine>(&d->Entities, d.get());
  lw->Vertices = {{0, 0, 1}, {2, 0, 0}, {2, 2, 0}};
  lw->Flags = 1;
  pridej(std::move(lw));
  return d;
}

}  // namespace

TEST(DxfZapis, NumbersTextsAndHandles) {
  // Numbers are fixed from 0.00001 up and scientific below it, and 15 integer digits still stay
  // fixed while 1.5e20 does not. In the code page č is the byte E8, and the numero sign, which the
  // page lacks, becomes \U+2116. CR with LF counts as one break and gives one space. An empty
  // expectation means that not even the group code is written.
  struct tPripad {
    const char* Nazev;
    std::function<void(tDxfWriter&)> Co;
    tDxfVersion Verze;
    const char* Ocekavano;
  } pripady[] = {
      {"a half", [](tDxfWriter& w) { w.WriteDouble(10, 0.5); }, Dxf2000, "10\r\n0.5\r\n"},
      {"two without a point", [](tDxfWriter& w) { w.WriteDouble(10, 2); }, Dxf2000, "10\r\n2\r\n"},
      {"large in scientific form", [](tDxfWriter& w) { w.WriteDouble(40, 1.5e20); }, Dxf2000,
       "40\r\n1.5E+20\r\n"},
      {"fixed down to 0.00001", [](tDxfWriter& w) { w.WriteDouble(40, 0.00001); }, Dxf2000, "40\r\n0.00001\r\n"},
      {"fixed with its digits", [](tDxfWriter& w) { w.WriteDouble(40, -0.0000512345); }, Dxf2000,
       "40\r\n-0.0000512345\r\n"},
      {"below 0.00001 scientific", [](tDxfWriter& w) { w.WriteDouble(40, 0.000005); }, Dxf2000, "40\r\n5E-06\r\n"},
      {"15 integer digits fixed", [](tDxfWriter& w) { w.WriteDouble(40, 123456789012345); }, Dxf2000,
       "40\r\n123456789012345\r\n"},
      {"a character the code page lacks", [](tDxfWriter& w) { w.WriteString(1, QStringLiteral("č\u2116")); },
       Dxf2000, "1\r\n\xE8\\U+2116\r\n"},
      {"line breaks become spaces", [](tDxfWriter& w) { w.WriteString(1, QStringLiteral("a\r\nb\nc\rd")); }, Dxf2000,
       "1\r\na b c d\r\n"},
      {"UTF-8 from 2007 on", [](tDxfWriter& w) { w.WriteString(1, QStringLiteral("ň")); }, Dxf2018, "1\r\n\xC5\x88\r\n"},
      {"a handle", [](tDxfWriter& w) { w.TryWriteHandle(5, 0x40BA); }, Dxf2000, "5\r\n40BA\r\n"},
      {"no handle in R12", [](tDxfWriter& w) { w.TryWriteHandle(5, 0x40B); }, DxfR12, ""},
      {"no marker in R12", [](tDxfWriter& w) { w.TryWriteSubclassMarker("AcDbLine"); }, DxfR12, ""},
      {"no 2004 marker in 2000", [](tDxfWriter& w) { w.TryWriteSubclassMarker_2004("AcDbX"); }, Dxf2000, ""},
  };
  for (const auto& p : pripady)
    EXPECT_EQ(Zapis(p.Co, p.Verze), QString::fromLatin1(p.Ocekavano)) << p.Nazev;
}

TEST(DxfZapis, HandlesOfANewDrawingStartAt1039) {
  tDxf d;
  // The first number handed out lies above those the drawing's own tables and lists hold, such as
  // 1026 and 1035, so new entities cannot collide with them.
  EXPECT_EQ(d.NewHandle(), 1039u);
  EXPECT_EQ(d.Layers.Handle, 1026u);
  EXPECT_EQ(d.Entities.Handle, 1035u);
}

// R12 knows no OBJECTS section, and its texts need the STYLE table that names their style.
TEST(DxfZapis, R12HoldsLineTypesLayersAndStylesAndNoHandles) {
  auto d = VzorovyVykres();
  d->Header.SetDxfVersion(DxfR12);
  TMemoryStream s;
  d->SaveToStream(s, DxfR12);
  const QStringList radky = QString::fromLatin1(s.DejByteArray()).split(QStringLiteral("\r\n"));
  // Only whole items match, so the section name TABLES is not counted.
  EXPECT_EQ(radky.count("TABLE"), 3);
  for (const char* t : {"LTYPE", "LAYER", "STYLE"}) EXPECT_TRUE(radky.contains(t)) << t;
  EXPECT_FALSE(radky.contains("OBJECTS"));
  EXPECT_FALSE(radky.contains("ELLIPSE"));
  // Codes and values alternate, so steps of two visit codes only; a value of 5 or 100 is allowed.
  // The bound leaves out the empty item behind the last CRLF.
  for (qsizetype i = 0; i + 1 < radky.size(); i += 2)
    EXPECT_TRUE(radky[i] != "5" && radky[i] != "330" && radky[i] != "100") << "line " << i << ": " << radky[i].toStdString();

  // The ellipse became an open POLYLINE of 65 vertices.
  auto znovu = NactiDxf(s.DejByteArray());
  int polylinie = 0;
  for (const tDxfEntity* e : znovu->Entities)
    if (const auto* p = dynamic_cast<const tDxfPolyLine*>(e); p && p->Vertices.Count() == 65) {
      ++polylinie;
      EXPECT_EQ(p->Flags & 1, 0);
      EXPECT_EQ(p->Layer->Name, QStringLiteral("Zeleň"));
      // With 64 steps to the full turn, vertex 16 is a quarter of the way: the major half-axis 4
      // times the ratio 0.5 gives y 2.
      EXPECT_NEAR(p->Vertices.GetItem(16)->Point.y, 2, 1e-12);
    }
  EXPECT_EQ(polylinie, 1);
}

TEST(DxfZapis, WrittenFilesPassTheFieldsReaders) {
  if (PythonSEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  for (tDxfVersion v : {DxfR12, Dxf2000, Dxf2018}) {
    auto d = VzorovyVykres();
    d->Header.SetDxfVersion(v);
    // The version is part of the name, so each round writes a file of its own.
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("zapis-%1.dxf").arg(int(v));
    d->SaveToFile(soubor, v);
    QString vystup;
    // The script ends with 1 when the audit finds errors, and the printed layer names let the
    // Czech one be looked up in the output.
    int kod = SpustPython(
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "a = doc.audit()\n"
        "names = sorted(l.dxf.name for l in doc.layers)\n"
        "print(len(a.errors), doc.acad_release, names, len(doc.modelspace()))\n"
        "sys.exit(1 if a.errors else 0)\n",
        {soubor}, &vystup);
    EXPECT_EQ(kod, 0) << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("Zeleň"))) << vystup.toStdString();
    QString text;
    // Without ogrinfo just the rest of this round is left out; the check by ezdxf above has
    // already counted.
    if (!OgrInfo(soubor, text, kod)) continue;
    EXPECT_EQ(kod, 0) << text.toStdString();
    // One feature for each entity of the sample, in R12 too, where a polyline takes the place of
    // the ellipse.
    EXPECT_TRUE(text.contains(QStringLiteral("Feature Count: 8"))) << text.toStdString();
  }
}

TEST(DxfZapis, WhatIsWrittenReadsBackTheSame) {
  for (tDxfVersion v : {DxfR12, Dxf2000, Dxf2018}) {
    auto d = VzorovyVykres();
    // A character none of the 8-bit code pages has comes back too.
    d->Layers.DejNeboVytvor(QStringLiteral("Parcela №1"));
    d->Header.SetDxfVersion(v);
    TMemoryStream s;
    d->SaveToStream(s, v);
    auto znovu = NactiDxf(s.DejByteArray());
    ASSERT_EQ(znovu->Entities.Count(), d->Entities.Count()) << int(v);
    // Each layer is its visibility, 1, followed by its name, with tabs between: 10 is the visible
    // layer 0.
    EXPECT_EQ(znovu->Layers.GetVisibilityString(), QStringLiteral("10\t1Zeleň\t1Parcela №1"));
    if (v != DxfR12) {
      // R12 has no ellipse: its stand-in polyline reaches further than the centre.
      tDxfLimitsWithSum a, b;
      d->GetLimits(a);
      znovu->GetLimits(b);
      EXPECT_EQ(a.x1, b.x1);
      EXPECT_EQ(a.y2, b.y2);
    }
    // Entities come back in the order they were added, so the circle is still second.
    const auto* c = dynamic_cast<const tDxfCircle*>(znovu->Entities.GetItem(1));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Radius, 2);
    EXPECT_EQ(c->Color, 3);
  }
}
