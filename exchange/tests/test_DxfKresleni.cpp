#include "DxfTestu.h"
#include "exchange/DxfBloky.h"
#include "exchange/DxfLimity.h"
#include "platform/PreruseniVstupu.h"
#include "platform/Vyjimky.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

tDxfVector Posun(const tDxf& d, tDxfVector p) { return TransformPoint(p, d.CreateMatrix()); }

void Nakresli(tDxf& d, tKresbaDxf& k) {
  Boolean prerusil = false;
  d.Zobraz(k.Platno, 0, 0, 0, nullptr, prerusil);
}

// Block i inserts block i + 1 (i - 1 from the bottom up) aPocetVlozeni times; the
// innermost holds a line; the model inserts the outermost unless it is unused.
QByteArray RetezBloku(Integer aBloku, Integer aPocetVlozeni, Boolean aZdola = false, Boolean aNepouzity = false) {
  QStringList bloky = {"0", "SECTION", "2", "BLOCKS"};
  for (Integer i = 0; i < aBloku; ++i) {
    bloky << "0" << "BLOCK" << "2" << QString::number(i);
    const Integer vlozeny = aZdola ? i - 1 : i + 1;
    if (vlozeny >= 0 && vlozeny < aBloku)
      for (Integer j = 0; j < aPocetVlozeni; ++j) bloky << "0" << "INSERT" << "8" << "V" << "2" << QString::number(vlozeny);
    else
      bloky << "0" << "LINE" << "8" << "V" << "11" << "1";
    bloky << "0" << "ENDBLK";
  }
  bloky << "0" << "ENDSEC";
  QByteArray data = DxfSEntitami({"0", "INSERT", "8", "V", "2",
                                  aNepouzity ? QStringLiteral("nic") : QString::number(aZdola ? aBloku - 1 : 0)});
  data.insert(data.indexOf("0\r\nSECTION\r\n2\r\nENTITIES"), DxfText(bloky));
  return data;
}

}  // namespace

TEST(DxfKresleni, TheDisplayMatrixDividesShiftsAndTurnsClockwise) {
  tDxf d;
  d.pZobrazeni.Delitel = 1000;
  d.pZobrazeni.PosunX = 10;
  d.pZobrazeni.PosunY = 20;
  d.pZobrazeni.Rotace = 90;
  const tDxfVector p = Posun(d, {11000, 20000, 0});
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, -1, 1e-12);
}

TEST(DxfKresleni, BulgesArcsAndPolyfaceEdges) {
  struct tPripad {
    const char* Nazev;
    QStringList Pary;
    std::function<void(const tZaznamovePlatno&)> Over;
  } pripady[] = {
      {"bulge 1 draws the lower half circle counter-clockwise from the start",
       {"0", "LWPOLYLINE", "8", "V", "90", "2", "10", "0", "20", "0", "42", "1", "10", "2", "20", "0"},
       [](const tZaznamovePlatno& z) {
         ASSERT_EQ(z.Useky.size(), 20u);
         EXPECT_NEAR(z.Useky.front().x1, 0, 1e-9);
         for (const auto& u : z.Useky) EXPECT_LE(u.y2, 1e-9);
         EXPECT_NEAR(z.Useky[9].y2, -1, 1e-9);
         EXPECT_NEAR(z.Useky.back().x2, 2, 1e-9);
       }},
      {"bulge -1 draws the upper half",
       {"0", "LWPOLYLINE", "8", "V", "90", "2", "10", "0", "20", "0", "42", "-1", "10", "2", "20", "0"},
       [](const tZaznamovePlatno& z) {
         ASSERT_EQ(z.Useky.size(), 20u);
         EXPECT_NEAR(z.Useky[9].y2, 1, 1e-9);
       }},
      {"an arc from 350 to 10 degrees sweeps 20 degrees",
       {"0", "ARC", "8", "V", "40", "1", "50", "350", "51", "10"},
       [](const tZaznamovePlatno& z) {
         ASSERT_EQ(z.Useky.size(), 20u);
         for (const auto& u : z.Useky) EXPECT_GT(u.x1, std::cos(11 * M_PI / 180));
         EXPECT_NEAR(std::atan2(z.Useky.back().y2, z.Useky.back().x2), 10 * M_PI / 180, 1e-9);
       }},
      {"a polyface face 1, 2, -3 draws edges 1-2 and 2-3",
       {"0", "POLYLINE", "8", "V", "70", "64", "0", "VERTEX", "70", "192", "10", "0", "20", "0", "0", "VERTEX", "70",
        "192", "10", "1", "20", "0", "0", "VERTEX", "70", "192", "10", "1", "20", "1", "0", "VERTEX", "70", "128", "71",
        "1", "72", "2", "73", "-3", "74", "0", "0", "SEQEND"},
       [](const tZaznamovePlatno& z) {
         ASSERT_EQ(z.Useky.size(), 2u);
         EXPECT_EQ(z.Useky[0].x1, 0);
         EXPECT_EQ(z.Useky[0].x2, 1);
         EXPECT_EQ(z.Useky[1].y2, 1);
       }},
      {"close vertices of a POLYLINE add no segment",
       {"0", "POLYLINE", "8", "V", "0", "VERTEX", "10", "0", "0", "VERTEX", "10", "0.000001", "0", "VERTEX", "10",
        "1", "0", "SEQEND"},
       [](const tZaznamovePlatno& z) { EXPECT_EQ(z.Useky.size(), 1u); }},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    auto d = NactiDxf(DxfSEntitami(p.Pary));
    tKresbaDxf k;
    Nakresli(*d, k);
    p.Over(*k.Zaznam);
  }
}

TEST(DxfKresleni, InsertsPassTheirLayerAndColourToTheBlock) {
  // Block B: a line on layer "0" by layer, a line by block, a line on layer W in red.
  const QStringList bloky = {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B", "10", "1", "20", "1", "0", "LINE",
                             "8", "0", "10", "1", "20", "1", "11", "2", "21", "1", "0", "LINE", "8", "0", "62", "0",
                             "0", "LINE", "8", "W", "62", "1", "0", "ENDBLK", "0", "BLOCK", "2", "b", "0", "ENDBLK",
                             "0", "ENDSEC"};
  QByteArray data = DxfSEntitami({"0", "INSERT", "8", "V", "62", "5", "2", "B", "10", "10", "20", "0", "50", "90", "0",
                                  "INSERT", "8", "0", "2", "b"});
  data.insert(data.indexOf("0\r\nSECTION\r\n2\r\nENTITIES"), DxfText(bloky));
  auto d = NactiDxf(data);
  // Names compare exactly: "b" is a block of its own, empty.
  ASSERT_EQ(d->Blocks.Count(), 2);
  EXPECT_EQ(d->Blocks.GetItem(d->Blocks.GetBlockNr("B"))->Entities.Count(), 3);
  EXPECT_EQ(d->Blocks.GetItem(d->Blocks.GetBlockNr("b"))->Entities.Count(), 0);

  tKresbaDxf k;
  std::vector<TColor> barvy;
  struct tBarvyPlatna : tZaznamDxf {
    using tZaznamDxf::tZaznamDxf;
    std::vector<TColor>* Barvy = nullptr;
    void Line(Double x1, Double y1, Double x2, Double y2) override {
      tZaznamDxf::Line(x1, y1, x2, y2);
      Barvy->push_back(XXPen.Color());
    }
  };
  auto* p = new tBarvyPlatna(&k.Platno);
  p->Barvy = &barvy;
  k.Platno.NastavUniCanvas(std::unique_ptr<tUniCanvas>(p));
  k.Zaznam = p;
  Nakresli(*d, k);
  ASSERT_EQ(barvy.size(), 3u);
  EXPECT_EQ(barvy[0], AciPalette[1]) << "by layer on layer 0 takes the insert's layer V (red)";
  EXPECT_EQ(barvy[1], AciPalette[5]) << "by block takes the insert's colour";
  // The base point (1, 1) goes to the insertion point (10, 0), turned by 90 degrees.
  EXPECT_NEAR(p->Useky[0].x1, 10, 1e-9);
  EXPECT_NEAR(p->Useky[0].y1, 0, 1e-9);
  EXPECT_NEAR(p->Useky[0].x2, 10, 1e-9);
  EXPECT_NEAR(p->Useky[0].y2, 1, 1e-9);

  // On a hidden insert layer the block's layer-0 entities hide, the others stay.
  d->Layers.SetVisibilityByName("V", false);
  barvy.clear();
  p->Useky.clear();
  Nakresli(*d, k);
  ASSERT_EQ(p->Useky.size(), 1u);
  EXPECT_EQ(barvy[0], AciPalette[1]);
}

TEST(DxfKresleni, ABlockThatInsertsItselfEnds) {
  QByteArray data = DxfSEntitami({"0", "INSERT", "8", "V", "2", "A"});
  data.insert(data.indexOf("0\r\nSECTION\r\n2\r\nENTITIES"),
              DxfText({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "A", "0", "LINE", "8", "V", "11", "1", "0",
                       "INSERT", "8", "V", "2", "B", "0", "ENDBLK", "0", "BLOCK", "2", "B", "0", "INSERT", "8", "V",
                       "2", "A", "41", "2", "0", "ENDBLK", "0", "ENDSEC"}));
  auto d = NactiDxf(data);
  EXPECT_EQ(d->Blocks.Count(), 2);
  tKresbaDxf k;
  Nakresli(*d, k);
  EXPECT_EQ(k.Zaznam->Useky.size(), 1u) << "A's line; A inside B closes the cycle";
  tDxfLimitsWithSum l;
  d->GetLimitsWithSum(l);
  EXPECT_EQ(l.x2, 1);
  // The insert of A, A's line and insert of B, B's insert of A.
  EXPECT_EQ(d->Layers.GetItem(d->Layers.GetLayerNr("V"))->PocetEntit, 4);
}

// Hostile nesting: a chain of blocks far deeper than any drawing needs once overflowed
// the stack, and blocks each inserting the next twice once expanded for ever. Both are
// refused with a message, a chain too deep at its first block past the limit, whichever
// way its blocks are ordered and even unused; a deep chain within the limit loads and
// draws.
TEST(DxfKresleni, DeepOrExplodingBlockNestingIsRefused) {
  // Refused before the reading gets to the rest: a file that breaks off after block 300
  // of its 100,000 says what is wrong with it, not that it is cut short.
  QByteArray useknuty = RetezBloku(100000, 1);
  useknuty.truncate(useknuty.indexOf("BLOCK\r\n2\r\n300\r\n") + 7);
  struct {
    const char* Nazev;
    QByteArray Data;
    const char* Zprava;
  } pripady[] = {
      {"100,000 levels", RetezBloku(100000, 1), "Bloky výkresu jsou vnořeny do sebe ve více než 256 úrovních."},
      {"100,000 levels from the bottom", RetezBloku(100000, 1, true), "Bloky výkresu jsou vnořeny do sebe ve více než 256 úrovních."},
      {"300 levels unused", RetezBloku(300, 1, false, true), "Bloky výkresu jsou vnořeny do sebe ve více než 256 úrovních."},
      {"cut after 300 levels", useknuty, "Bloky výkresu jsou vnořeny do sebe ve více než 256 úrovních."},
      {"2^30 inserts", RetezBloku(31, 2), "Výkres by po rozložení bloků měl více než 5000000 objektů."},
      {"256 levels", RetezBloku(256, 1), nullptr},
      {"256 levels from the bottom", RetezBloku(256, 1, true), nullptr},
      {"2^20 inserts", RetezBloku(21, 2), nullptr},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    tDxf d;
    QString zprava;
    try {
      d.LoadFromMemory(p.Data, nullptr, false);
    } catch (const Exception& e) {
      zprava = e.Message;
    }
    if (p.Zprava) {
      EXPECT_EQ(zprava, QString::fromUtf8(p.Zprava));
      // Nothing of the refused drawing stays to be drawn.
      EXPECT_EQ(d.Entities.Count(), 0);
      EXPECT_EQ(d.Blocks.Count(), 0);
      continue;
    }
    ASSERT_EQ(zprava, QString());
    if (QByteArray(p.Nazev).startsWith("2^")) continue;
    tKresbaDxf k;
    Nakresli(d, k);
    EXPECT_EQ(k.Zaznam->Useky.size(), 1u);
  }
}

TEST(DxfKresleni, ExtentsOfTheDrawing) {
  tDxf prazdny;
  tDxfLimitsWithSum l;
  prazdny.GetLimitsWithSum(l);
  EXPECT_EQ(l.x1, 1e20);
  EXPECT_EQ(l.z2, -1e20);
  EXPECT_EQ(l.xx, 0);

  auto d = NactiDxf(DxfSEntitami({"0", "LINE", "8", "V", "10", "0", "11", "4", "0", "LINE", "8", "V", "38", "5", "10",
                                  "-100", "0", "CIRCLE", "8", "V", "10", "6", "20", "1", "40", "50", "0", "ARC", "8",
                                  "V", "40", "1", "50", "90", "51", "180"}));
  d->GetLimitsWithSum(l);
  EXPECT_EQ(l.x1, -1) << "the arc's end at 180 degrees; the raised line does not count";
  EXPECT_EQ(l.x2, 6) << "a circle counts with its centre";
  EXPECT_EQ(l.y2, 1);
  EXPECT_DOUBLE_EQ(l.xx, (0 + 4 + 6 + 0 - 1) / 5.0);
  EXPECT_NEAR(l.MedianX, 0, 1e-12);
}

// The block table finds blocks by exact name also when blocks come, go or are named
// after a search; the first block of a name wins.
TEST(DxfKresleni, BlocksAreFoundByNameThroughChanges) {
  tDxf d;
  auto blok = [&](const char* aNazev) {
    auto b = std::make_unique<tDxfBlock>(&d.Blocks, &d);
    b->Name = QString::fromLatin1(aNazev);
    tDxfBlock* o = b.get();
    d.Blocks.Add(std::move(b));
    return o;
  };
  tDxfBlock* a = blok("A");
  blok("a");
  blok("A");
  EXPECT_EQ(d.Blocks.GetBlockNr("A"), 0);
  EXPECT_EQ(d.Blocks.GetBlockNr("a"), 1);
  EXPECT_EQ(d.Blocks.GetBlockNr("C"), -1);
  tDxfBlock* c = blok("");
  EXPECT_EQ(d.Blocks.GetBlockNr(""), 3);
  c->Name = QStringLiteral("C");
  EXPECT_EQ(d.Blocks.GetBlockNr("C"), 3) << "named after the search";
  a->IsUsed = false;
  for (Integer i = 1; i < d.Blocks.Count(); ++i) d.Blocks.GetItem(i)->IsUsed = true;
  d.Blocks.RemoveUnusedBlocks();
  EXPECT_EQ(d.Blocks.GetBlockNr("A"), 1) << "the second A, after the first went";
  EXPECT_EQ(d.Blocks.GetBlockNr("C"), 2);
}

// One insert can unfold into a million lines; a key pressed while they are drawn stops
// the drawing inside the blocks too, so the plan answers at once.
TEST(DxfKresleni, AKeyStopsTheDrawingInsideItsBlocks) {
  ZapniSledovaniVstupu();
  tDxf d;
  d.LoadFromMemory(RetezBloku(21, 2), nullptr, false);
  const uint64_t znacka = ZnackaVstupu();
  QWidget okno;
  QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&okno, &klavesa);
  tKresbaDxf k;
  Boolean prerusil = false;
  d.Zobraz(k.Platno, 0, 0, 0, &znacka, prerusil);
  EXPECT_TRUE(prerusil);
  EXPECT_GT(k.Zaznam->Useky.size(), 0u);
  EXPECT_LT(k.Zaznam->Useky.size(), 10000u) << "of 1,048,576";
}
