// Device layer: pens and their stroke styles, brushes, fonts and their metrics.
#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>
#include <functional>
#include <thread>
#include <vector>

#include "canvas/Pisma.h"
#include "canvas/StetceAPera.h"
#include "canvas/Zarizeni.h"

TEST(PainterPero, UzivatelskeCarkyPouzijiSudyPocetHodnot) {
  QImage obraz(4, 4, QImage::Format_ARGB32_Premultiplied);
  QPainter cil(&obraz);
  tPainterPen pero(&cil);
  pero.SetWidth(2);
  pero.SetStyle(psUserStyle);
  struct {
    tPainterUserDashes carky;
    bool absolutni;
    Qt::PenStyle styl;
    QList<qreal> ocekavane;
  } pripady[] = {
      {{5}, true, Qt::SolidLine, {}},              // one value: solid
      {{4, 2, 8}, true, Qt::CustomDashLine, {2, 1}},  // third value dropped, lengths / width
      {{4, 2}, false, Qt::CustomDashLine, {4, 2}},    // relative: as stored
  };
  for (const auto& p : pripady) {
    pero.SetUserDashes(p.carky);
    pero.SetUserDashesAbsolute(p.absolutni);
    auto s = pero.StrokeStyle();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Style, p.styl);
    EXPECT_EQ(s->Dashes, p.ocekavane);
  }
  pero.SetStyle(psAlternate);
  EXPECT_EQ(pero.StrokeStyle(), nullptr);
}

TEST(PainterPero, StylTahuSeObnoviJenKdyzNaNemZavisi) {
  tPainterPen pero(nullptr);
  auto prvni = pero.StrokeStyle();
  pero.SetWidth(2);  // 1 -> 2 drops it
  auto druhy = pero.StrokeStyle();
  EXPECT_NE(prvni, druhy);
  pero.SetWidth(3);  // 2 -> 3 keeps it for a solid pen
  EXPECT_EQ(druhy, pero.StrokeStyle());
  pero.SetColorBgra(0xFF00FF00);
  EXPECT_EQ(druhy, pero.StrokeStyle());
  pero.SetDashCapsRounded(false);
  auto treti = pero.StrokeStyle();
  EXPECT_NE(druhy, treti);
  EXPECT_EQ(treti->Cap, Qt::FlatCap);
}

// Every dashed style shows its dots and gaps on a long line, with round caps and flat.
TEST(PainterPero, TeckyJsouVidetPriKazdemZakonceni) {
  struct {
    TPenStyle styl;
    tPainterUserDashes carky;
  } pripady[] = {{psDot, {}}, {psDashDot, {}}, {psDashDotDot, {}}, {psDash, {}}, {psUserStyle, {0, 6, 8, 4}}};
  for (const bool kulate : {true, false})
    for (const auto& p : pripady) {
      QImage obraz(200, 10, QImage::Format_ARGB32_Premultiplied);
      obraz.fill(Qt::transparent);
      {
        QPainter cil(&obraz);
        tPainterPen pero(&cil);
        pero.SetWidth(2);
        pero.SetStyle(p.styl);
        pero.SetUserDashes(p.carky);
        pero.SetDashCapsRounded(kulate);
        cil.setPen(pero.QtPen());
        cil.drawLine(QPointF(0, 5), QPointF(200, 5));
      }
      int barevnych = 0;
      for (int x = 0; x < obraz.width(); ++x) barevnych += qAlpha(obraz.pixel(x, 5)) > 128;
      SCOPED_TRACE(testing::Message() << "styl " << int(p.styl) << (kulate ? " kulate" : " ploche"));
      EXPECT_GT(barevnych, 30);  // dots or dashes are there...
      EXPECT_LT(barevnych, 170);  // ...with gaps between them
    }
}

// The pen it hands out is kept between calls: after every kind of change it must be the
// one a pen with the same settings builds anew.
TEST(PainterPero, QtPenSledujeKazdouZmenu) {
  QImage obraz(4, 4, QImage::Format_ARGB32_Premultiplied);
  QPainter cil(&obraz);
  tPainterPen pero(&cil);
  tPainterBrush prechod(&cil);
  prechod.SetHandle(QBrush(QLinearGradient(0, 0, 1, 1)));
  const std::function<void()> zmeny[] = {
      [&] { pero.SetColorBgra(0xFF102030); },
      [&] { pero.SetColorBgra(0xFF102030); },
      [&] { pero.SetColorBgra(0x80102030); },
      // Back and forth between pens built before, as an element and its vertex marks go.
      [&] { pero.SetColorBgra(0xFF102030); },
      [&] { pero.SetWidth(2); },
      [&] { pero.SetWidth(1); },
      [&] { pero.SetColorBgra(0x80102030); },
      [&] { pero.SetWidth(2); },
      [&] { pero.SetStyle(psDash); },
      [&] { pero.SetDashCapsRounded(false); },
      [&] { pero.SetLineJoinsRounded(false); },
      [&] { pero.SetStyle(psUserStyle); },
      [&] { pero.SetUserDashes({4, 2}); },
      [&] { pero.SetUserDashesAbsolute(false); },
      [&] { pero.SetBrush(&prechod); },
      [&] { pero.SetColorBgra(0xFF0000FF); },
      [&] { pero.Brush().DiscardHandle(); },
      [&] { pero.SetBrush(&prechod); },
      [&] { pero.SetColorBgra(0xFF0000FF); },
      [&] { pero.Brush().SetBitmap(QImage(2, 2, QImage::Format_ARGB32_Premultiplied)); },
      [&] { pero.SetColorBgra(0xFF00FF00); },
  };
  for (size_t i = 0; i < std::size(zmeny); ++i) {
    pero.QtPen();
    zmeny[i]();
    tPainterPen nove(&cil);
    nove.Assign(pero);
    EXPECT_EQ(pero.QtPen(), nove.QtPen()) << "after change " << i;
  }
}

TEST(PainterStetec, VlastnikBarvaAStyl) {
  QImage a(2, 2, QImage::Format_ARGB32_Premultiplied), b(2, 2, QImage::Format_ARGB32_Premultiplied);
  QPainter pa(&a), pb(&b);
  tPainterBrush s1(&pa), s2(&pb);
  try {
    s1.Assign(s2);
    FAIL();
  } catch (const EPainterException& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Zdroj i cíl požaduje stejného vlastníka"));
  }
  tPainterPen pero(&pa);
  EXPECT_THROW(pero.SetBrush(&s2), EPainterException);

  s1.SetStyle(bsClear);
  s1.SetStyle(bsCross);  // hatched styles are not taken
  EXPECT_EQ(s1.Style(), bsClear);

  s1.SetHandle(QBrush(QColor(255, 0, 0, 128)));
  EXPECT_EQ(s1.ColorBgra(), 0x80FF0000u);
  EXPECT_EQ(s1.Style(), bsSolid);
  s1.SetHandle(QBrush(QLinearGradient(0, 0, 1, 1)));
  try {
    s1.ColorBgra();
    FAIL();
  } catch (const EPainterException& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Chybná barva štětce"));
  }
  s1.SetColorBgra(0xFF0000FF);  // drops the gradient: a solid brush again
  ASSERT_NE(s1.Handle(), nullptr);
  EXPECT_EQ(s1.Handle()->color(), QColor(0, 0, 255));
}

TEST(PainterZarizeni, BezZarizeniNicNevznikne) {
  tPainterMain m;
  EXPECT_TRUE(m.CreateRenderTargetOnly_Dc(nullptr, QRect(0, 0, 10, 10)));
  EXPECT_FALSE(m.ResourcesValid());
  EXPECT_EQ(m.RenderTarget(), nullptr);
  try {
    VyvolejChybuPainter();
    FAIL();
  } catch (const ePainter& e) {
    EXPECT_TRUE(e.Message.startsWith(QStringLiteral("Operaci nelze dokončit")));
  }
}

TEST(PainterPismo, MetrikyZVychozichHodnot) {
  tPainterFontMetrics m;
  m.Clear();
  EXPECT_FLOAT_EQ(m.TotalHeight, 1.0f);
  EXPECT_FLOAT_EQ(m.OffsetForBaseline, 0.75f);
  m.designUnitsPerEm = 0;
  m.ComputeOtherData();
  EXPECT_FLOAT_EQ(m.OffsetForBaseline, 0.5f);
  const auto a = tPainterFontMetrics::Create(2048, 1854, 434, 67, 1409, 1082, 700, 5, 2);
  EXPECT_EQ(a.TotalDesignUnits, 2355);
  EXPECT_FLOAT_EQ(a.OffsetForBaseline, (67.0f + 1854.0f) / 2355.0f);
  EXPECT_FLOAT_EQ(a.CoefficientForCapHeight, 1409.0f / 2355.0f);
  EXPECT_TRUE(a.RealIsBold());
  EXPECT_TRUE(a.RealIsItalic());
}

TEST(PainterPismo, KlicIgnorujeVelikostPismen) {
  const auto a = tPainterFontProperties::Create(QStringLiteral("Liberation Sans"), 400, 0);
  const auto b = tPainterFontProperties::Create(QStringLiteral("liberation SANS"), 400, 5, 0);
  EXPECT_TRUE(tPainterFontPropertiesComparer::Equals(a, b));
  EXPECT_EQ(tPainterFontPropertiesComparer::GetHashCode(a), tPainterFontPropertiesComparer::GetHashCode(b));
  EXPECT_FALSE(tPainterFontPropertiesComparer::Equals(
      a, tPainterFontProperties::Create(QStringLiteral("Liberation Sans"), 700, 0)));
  // lookup3's published check values.
  EXPECT_EQ(HashLittle("", 0, 0), 0xdeadbeefu);
  EXPECT_EQ(HashLittle("Four score and seven years ago", 30, 0), 0x17770551u);
}

TEST(PainterPismo, SystemovaPismaANahrady) {
  tPainterFontData& data = GetPainterFontData();
  ASSERT_TRUE(data.HasCollection());
  EXPECT_TRUE(data.FontExists(QStringLiteral("liberation sans")));
  tPainterFontMetrics m;
  ASSERT_TRUE(data.GetMetrics(QStringLiteral("LIBERATION SANS"), 400, 5, 0, m));
  EXPECT_EQ(m.designUnitsPerEm, 2048);
  EXPECT_GT(m.ascent, 1500);
  EXPECT_TRUE(m.FileName.endsWith(QStringLiteral(".ttf")));
  EXPECT_EQ(PainterFontFilesMapping().value(QStringLiteral("LIBERATIONSANS-REGULAR.TTF")),
            QStringLiteral("Liberation Sans"));

  // A name the system does not have takes the family it substitutes.
  QString nahrada;
  EXPECT_FALSE(data.FontExists(QStringLiteral("Arial")));
  EXPECT_TRUE(data.FontExistsInGdi(QStringLiteral("Arial"), nahrada));
  EXPECT_EQ(nahrada, QStringLiteral("Liberation Sans"));

  tPainterFont pismo;
  pismo.SetName(QStringLiteral("Arial"));
  pismo.SetHeight(20);
  EXPECT_EQ(pismo.Handle().family(), QStringLiteral("Liberation Sans"));
  EXPECT_NEAR(pismo.Baseline(), (m.ascent + m.lineGap) / double(m.TotalDesignUnits), 1e-6);
  EXPECT_NEAR(pismo.Handle().pointSizeF(), 20 / m.TotalHeight, 1e-4);

  // Changing a setting the font depends on rebuilds it; a copy takes the settings.
  tPainterFont jine;
  jine.SetName(QStringLiteral("DejaVu Sans"));
  jine.SetHeight(10);
  jine.Handle();
  jine.Assign(pismo);
  EXPECT_EQ(jine.Handle().family(), QStringLiteral("Liberation Sans"));
  jine.SetHeight(20.000001f);
  EXPECT_TRUE(jine.HasHandle());
}

// A face looked up once gives the font of every line height as a font made for that height
// does: faces with metrics, one under a name the system substitutes, one without metrics,
// and heights down to where the size stops at its least.
TEST(PainterPismo, RezNalezenyJednouDavaPismoKazdeVysky) {
  struct tRez {
    const char* Jmeno;
    bool Tucne, Kurziva;
  };
  for (const tRez r : {tRez{"Liberation Sans", false, false}, tRez{"DejaVu Sans", true, false},
                       tRez{"Arial", false, true}, tRez{"Nic Takoveho 17", true, true}}) {
    const QString jmeno = QString::fromLatin1(r.Jmeno);
    tPainterFont rez(jmeno, 33.3f, r.Tucne, r.Kurziva);
    for (const Single vyska : {0.001f, 0.7f, 9.99f, 12.5f, 33.3f, 1234.5f}) {
      tPainterFont nove(jmeno, vyska, r.Tucne, r.Kurziva);
      const QFont f = rez.HandleOfHeight(vyska);
      EXPECT_EQ(f, nove.Handle()) << r.Jmeno << " " << vyska;
      EXPECT_EQ(f.pointSizeF(), nove.Handle().pointSizeF()) << r.Jmeno << " " << vyska;
      EXPECT_EQ(rez.Baseline(), nove.Baseline()) << r.Jmeno << " " << vyska;
    }
  }
}

// The metrics of a face are read from its file when first asked for, also when texts on
// several threads ask at once: every thread gets what one question alone gets, a face
// asked for under a name of its family's nearest face included.
TEST(PainterPismo, MetrikyCteneNaPrvniDotazZViceVlaken) {
  const tPainterFontProperties rezy[] = {
      tPainterFontProperties::Create(QStringLiteral("Liberation Sans"), 400, 5, 0),
      tPainterFontProperties::Create(QStringLiteral("DejaVu Sans"), 700, 5, 0),
      tPainterFontProperties::Create(QStringLiteral("Liberation Serif"), 400, 5, 2),
      tPainterFontProperties::Create(QStringLiteral("Liberation Sans"), 600, 5, 0)};
  tPainterFontData samotna;
  std::vector<tPainterFontMetrics> ocekavane(std::size(rezy));
  for (size_t i = 0; i < std::size(rezy); ++i) {
    const tPainterFontProperties& r = rezy[i];
    ASSERT_TRUE(samotna.GetMetrics(r.NameOrig, r.Weight, r.Stretch, r.Style, ocekavane[i])) << i;
    EXPECT_GT(ocekavane[i].designUnitsPerEm, 0) << i;
  }

  tPainterFontData data;
  std::vector<std::vector<tPainterFontMetrics>> zjistene(8, std::vector<tPainterFontMetrics>(std::size(rezy)));
  {
    std::vector<std::jthread> vlakna;
    for (auto& z : zjistene)
      vlakna.emplace_back([&] {
        for (size_t i = 0; i < std::size(rezy); ++i)
          data.GetMetrics(rezy[i].NameOrig, rezy[i].Weight, rezy[i].Stretch, rezy[i].Style, z[i]);
      });
  }
  for (const auto& z : zjistene)
    for (size_t i = 0; i < std::size(rezy); ++i) {
      EXPECT_EQ(z[i].designUnitsPerEm, ocekavane[i].designUnitsPerEm) << i;
      EXPECT_EQ(z[i].ascent, ocekavane[i].ascent) << i;
      EXPECT_EQ(z[i].descent, ocekavane[i].descent) << i;
      EXPECT_EQ(z[i].lineGap, ocekavane[i].lineGap) << i;
      EXPECT_EQ(z[i].capHeight, ocekavane[i].capHeight) << i;
      EXPECT_EQ(z[i].FileName, ocekavane[i].FileName) << i;
    }
}

// A text's font asked for at the whole pixels Qt draws it at looks as asked for at its own
// size, level and turned, at sizes either side of where Qt rounds; near sizes ask for one
// font.
TEST(PainterPismo, PismoVCelychPixelechKresliStejne) {
  const auto obraz = [](const QFont& aPismo, double aVelikost, double aUhel) {
    QTextLayout rozvrzeni(QStringLiteral("Záhon 12\x2028Trvalky a traviny, 40 m²"), aPismo, PainterTextDevice());
    rozvrzeni.beginLayout();
    for (int radek = 0;; ++radek) {
      QTextLine r = rozvrzeni.createLine();
      if (!r.isValid()) break;
      r.setLineWidth(400);
      r.setPosition(QPointF(0, radek * aVelikost * 1.1 + 0.37));
    }
    rozvrzeni.endLayout();
    QImage obraz(240, 240, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(20, 90, 30));
    p.translate(120.3, 120.6);
    p.rotate(aUhel);
    rozvrzeni.draw(&p, QPointF(-60.2, -10.1));
    return obraz;
  };
  for (const double velikost : {0.7, 1.494, 2.499, 2.505, 5.3, 20.497, 41.496, 63.6, 80.0})
    for (const double uhel : {0.0, 37.5}) {
      QFont pismo(QStringLiteral("Liberation Sans"));
      pismo.setPointSizeF(velikost);
      pismo.setHintingPreference(QFont::PreferNoHinting);
      pismo.setBold(uhel > 0);
      EXPECT_TRUE(obraz(PismoVCelychPixelech(pismo), velikost, uhel) == obraz(pismo, velikost, uhel))
          << velikost << " " << uhel;
    }
  QFont a(QStringLiteral("Liberation Sans")), b = a;
  a.setPointSizeF(5.3);
  b.setPointSizeF(5.45);
  EXPECT_EQ(PismoVCelychPixelech(a), PismoVCelychPixelech(b));
}

TEST(PainterObrazky, VyrezMimoObrazekJePrazdny) {
  QImage obraz(10, 10, QImage::Format_RGB32);
  obraz.fill(Qt::red);
  EXPECT_TRUE(CreatePainterBitmapFromBitmapRect(obraz, 10, 0, 5, 5).isNull());
  const QImage vyrez = CreatePainterBitmapFromBitmapRect(obraz, -3, 8, 5, 5);
  EXPECT_EQ(vyrez.size(), QSize(5, 2));
}
