/*
 * Checks how tVlnLine cuts a polyline into pieces of a set length and passes them to a callback,
 * and how drawing errors are collected as text. Init must come first, with the start, callbacks,
 * options and length; LineTo then reports pieces along the new side, carrying an unfinished one
 * over the vertex, and Close ends the line. The tests gather the numbered pieces in a vector
 * handed over as user data.
 */
#include "canvas/ChybyPriVykreslovani.h"
#include "canvas/VlnLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct tKus {
  Integer Poradi;
  Double x1, y1, x2, y2;
};

// Data is the last argument of Init and must point to a vector of tKus, as the cast checks
// nothing.
void Zaznamenej(tPlatno*, void* Data, Integer Poradi, Double x1, Double y1, Double x2, Double y2) {
  static_cast<std::vector<tKus>*>(Data)->push_back({Poradi, x1, y1, x2, y2});
}

// A wrong size leaves only this helper, before an index could run past the end; the calling test
// goes on.
void OcekavejKusy(const std::vector<tKus>& aSkutecne, const std::vector<tKus>& aOcekavane) {
  ASSERT_EQ(aSkutecne.size(), aOcekavane.size());
  for (size_t i = 0; i < aOcekavane.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(aSkutecne[i].Poradi, aOcekavane[i].Poradi);
    EXPECT_NEAR(aSkutecne[i].x1, aOcekavane[i].x1, 1e-9);
    EXPECT_NEAR(aSkutecne[i].y1, aOcekavane[i].y1, 1e-9);
    EXPECT_NEAR(aSkutecne[i].x2, aOcekavane[i].x2, 1e-9);
    EXPECT_NEAR(aSkutecne[i].y2, aOcekavane[i].y2, 1e-9);
  }
}

}  // namespace

TEST(VlnLine, KusyPokracujiPresVrchol) {
  std::vector<tKus> kusy;
  tVlnLine v;
  v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, false, false, false, 1, 0, &kusy);
  v.LineTo(2.5, 0);
  // A negative number marks a part shorter than the set length: piece 3 gets 0.5 before the
  // vertex, and the next side supplies its other 0.5, again as -3.
  OcekavejKusy(kusy, {{1, 0, 0, 1, 0}, {2, 1, 0, 2, 0}, {-3, 2, 0, 2.5, 0}});
  kusy.clear();
  v.LineTo(2.5, 1);
  OcekavejKusy(kusy, {{-3, 2.5, 0, 2.5, 0.5}, {-4, 2.5, 0.5, 2.5, 1}});
}

TEST(VlnLine, BezStartuPrvniBodJenZacina) {
  std::vector<tKus> kusy;
  tVlnLine v;
  // With no start given, the first LineTo only sets it. The length 0 is replaced by 0.1.
  v.Init(nullptr, false, 0, 0, Zaznamenej, nullptr, false, false, false, 0, 0, &kusy);
  EXPECT_EQ(v.Delka, 0.1);
  v.LineTo(5, 5);
  EXPECT_TRUE(kusy.empty());
  EXPECT_TRUE(v.ZadanStart());
  v.LineTo(5, 5.25);
  OcekavejKusy(kusy, {{1, 5, 5, 5, 5.1}, {2, 5, 5.1, 5, 5.2}, {-3, 5, 5.2, 5, 5.25}});
}

TEST(VlnLine, UmernePrizpusobiDelkuKusu) {
  struct tPripad {
    Double Delka;
    int Pocet;
  };
  // The line is divided into the nearest whole count of pieces: 2.4 gives two of 1.2, 2.6 three of
  // about 0.867.
  for (const tPripad p : {tPripad{2.4, 2}, tPripad{2.6, 3}, tPripad{2.9, 3}}) {
    SCOPED_TRACE(p.Delka);
    std::vector<tKus> kusy;
    tVlnLine v;
    v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, false, false, true, 1, 0, &kusy);
    v.LineTo(p.Delka, 0);
    ASSERT_EQ(kusy.size(), static_cast<size_t>(p.Pocet));
    for (int i = 0; i < p.Pocet; ++i) {
      EXPECT_EQ(kusy[i].Poradi, i + 1);
      EXPECT_NEAR(kusy[i].x2 - kusy[i].x1, p.Delka / p.Pocet, 1e-9);
    }
    EXPECT_DOUBLE_EQ(kusy.back().x2, p.Delka);
  }
}

TEST(VlnLine, ObJednuKresliLicheKusy) {
  std::vector<tKus> kusy;
  tVlnLine v;
  v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, false, true, false, 1, 0, &kusy);
  v.LineTo(6, 0);
  ASSERT_EQ(kusy.size(), 3u);
  EXPECT_EQ(kusy[0].Poradi, 1);
  EXPECT_EQ(kusy[1].Poradi, 3);
  EXPECT_EQ(kusy[2].Poradi, 5);
}

TEST(VlnLine, ZkracovaneRohyNahradiZalomenyKusTetivou) {
  std::vector<tKus> kusy;
  tVlnLine v;
  v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, true, false, false, 1, 0, &kusy);
  v.LineTo(1.5, 0);
  v.LineTo(1.5, 3);
  // The piece from (1, 0) would turn at the vertex: a chord of length 1 replaces it.
  ASSERT_GE(kusy.size(), 2u);
  EXPECT_EQ(kusy[0].Poradi, 1);
  EXPECT_EQ(kusy[1].Poradi, 2);
  EXPECT_NEAR(kusy[1].x1, 1, 1e-12);
  EXPECT_NEAR(kusy[1].x2, 1.5, 1e-12);
  // The chord goes 0.5 across, so it ends about 0.866 up the second side.
  EXPECT_NEAR(std::hypot(kusy[1].x2 - kusy[1].x1, kusy[1].y2 - kusy[1].y1), 1, 1e-12);
}

TEST(VlnLine, UzavreniVolaJenZadanouProceduru) {
  std::vector<tKus> kusy;
  tVlnLine v;
  v.Init(nullptr, true, 0, 0, Zaznamenej, nullptr, false, false, false, 1, 0, &kusy);
  v.LineTo(1.5, 0);
  v.Close();
  EXPECT_TRUE(v.ZadanStart());
  EXPECT_EQ(v.AktX, 1.5);

  std::vector<tKus> uzavreni;
  v.Init(nullptr, true, 0, 0, Zaznamenej, Zaznamenej, false, false, false, 1, 0, &uzavreni);
  v.LineTo(1.5, 0);
  // Drops the pieces from LineTo, so that only the call from Close is left: zero length, at the
  // end point, with the unfinished piece 2 as -2.
  uzavreni.clear();
  v.Close();
  OcekavejKusy(uzavreni, {{-2, 1.5, 0, 1.5, 0}});
  EXPECT_FALSE(v.ZadanStart());
  EXPECT_EQ(v.DelkaZbyva, 0);
}

TEST(ChybyPriVykreslovani, ZalomeniRadkuSeStaneMezerou) {
  tPlatnoChybyPriVykreslovani chyby;
  // The pair \r\n becomes one space, not two.
  chyby.PoznamenejChybu(QStringLiteral("jedna\r\ndva\ntri\rctyri"));
  ASSERT_EQ(chyby.size(), 1);
  EXPECT_EQ(chyby[0], QStringLiteral("jedna dva tri ctyri"));
}

TEST(ChybyPriVykreslovani, TextProZobrazeniVynechavaPrazdne) {
  tPlatnoChybyPriVykreslovani chyby;
  chyby.PoznamenejChybu(QStringLiteral("  x  "));
  chyby.PoznamenejChybu(QString());
  chyby.PoznamenejChybu(QStringLiteral("y"));
  EXPECT_EQ(chyby.TextProZobrazeni(), QStringLiteral("x\r\n\r\ny"));
}
