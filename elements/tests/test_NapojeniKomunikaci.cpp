/*
 * Sets up small plans in a tTestSeznam and lets Changed, called with the kind of change, do the
 * linking. A link is held on both sides: the way stores the partner's id in kr[0] for its start or
 * kr[1] for its end, with 0 meaning free, and the partner lists the way's id and end in Cesty. The
 * tests therefore check both sides. Ways mostly run from x = -5 to 0, so end 1 at the origin is
 * the one that finds a partner.
 */
#include "elements/tests/CestyTestu.h"
#include "elements/tests/SeznamPrvkuTestu.h"

#include <gtest/gtest.h>

// Path ends joining junctions and paved areas, stream ends joining ponds: who is taken,
// who keeps an end, and what the partners do when they move, go or are pasted.
namespace {

TEST(NapojeniKomunikaci, AnEndTakesTheNearerPartnerAndATieGoesToTheJunction) {
  struct {
    Double OkrajPlochy;  // x of the area's near edge; the junction's centre is 2 m off
    Boolean Krizovatka;
  } const pripady[] = {{2, true}, {1.5, false}, {2.5, true}};
  for (const auto& p : pripady) {
    tTestSeznam s;
    auto& cesta = s.Pridej(PrimaKomunikace<tCesta>(-5, 0, 0, 0));
    auto& kri = s.Pridej(KrizovatkaV(2, 0));
    auto& plocha = s.Pridej(ObdelnikovaPlocha<tZpevnenaPlocha>(p.OkrajPlochy, -1.5, p.OkrajPlochy + 3, 1.5));
    // The end at the origin is 2 from the junction in each case, and the area's edge is 2, 1.5 or
    // 2.5 away. Only the first case is a tie.
    cesta.Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(cesta.kr[1], p.Krizovatka ? kri.IdPrvku() : plocha.IdPrvku()) << p.OkrajPlochy;
    EXPECT_EQ(cesta.kr[0], 0);
    EXPECT_EQ(kri.Cesty.size(), p.Krizovatka ? 1u : 0u);
    EXPECT_EQ(plocha.Cesty.size(), p.Krizovatka ? 0u : 1u);
  }
}

TEST(NapojeniKomunikaci, StreamsLookWithinFiveEndWidthsAndPathsWithinTen) {
  // The reach grows with the width of the end: a stream 1 wide reaches 5 and one 2 wide reaches
  // 10, while a path 1 wide already reaches 10.
  struct {
    Boolean Potok;
    Double Sirka, Vzdalenost;
    Boolean Pripojen;
  } const pripady[] = {{true, 1, 4.9, true},  {true, 1, 5.1, false}, {true, 2, 9.9, true},
                       {false, 1, 9.9, true}, {false, 1, 10.1, false}};
  for (const auto& p : pripady) {
    tTestSeznam s;
    tKomunikace0* k;
    tPlocha0* plocha;
    const Double x = p.Vzdalenost;
    if (p.Potok) {
      k = &s.Pridej(PrimaKomunikace<tPotok>(-5, 0, 0, 0, p.Sirka));
      plocha = &s.Pridej(ObdelnikovaPlocha<tJezirko>(x, -3, x + 3, 3));
    } else {
      k = &s.Pridej(PrimaKomunikace<tCesta>(-5, 0, 0, 0, p.Sirka));
      plocha = &s.Pridej(ObdelnikovaPlocha<tZpevnenaPlocha>(x, -3, x + 3, 3));
    }
    // A large reach on the area's side leaves the way's own reach as the one that decides.
    plocha->Dosah = 50;
    k->Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(k->kr[1] == plocha->IdPrvku(), p.Pripojen) << p.Potok << " " << p.Vzdalenost;
  }
}

TEST(NapojeniKomunikaci, AMidpointExactlyAtTheReachJoinsAndStonesNeverJoin) {
  // The junction is 3 away, so a reach of 3 just suffices and 2.999 does not. The last case
  // differs from the first only in the type of the path.
  struct {
    Double Dosah;
    Byte Typ;
    Boolean Pripojen;
  } const pripady[] = {{3, tcSouvisla, true}, {2.999, tcSouvisla, false}, {3, tcSlapakyObdelnikove, false}};
  for (const auto& p : pripady) {
    tTestSeznam s;
    auto& cesta = s.Pridej(PrimaKomunikace<tCesta>(-5, 0, 0, 0));
    cesta.Typ = p.Typ;
    auto& kri = s.Pridej(KrizovatkaV(3, 0, p.Dosah));
    cesta.Changed(chPresunBodu, 0, 0);
    EXPECT_EQ(cesta.kr[1] == kri.IdPrvku(), p.Pripojen) << p.Dosah << " " << int(p.Typ);
    EXPECT_EQ(kri.Cesty.size(), p.Pripojen ? 1u : 0u);
  }
}

TEST(NapojeniKomunikaci, AJunctionMovedAwayFreesTheEndAndTakesItBackWhenReturned) {
  tTestSeznam s;
  auto& cesta = s.Pridej(PrimaKomunikace<tCesta>(-5, 0, 0, 0));
  auto& kri = s.Pridej(KrizovatkaV(2, 0));
  cesta.Changed(chPresunBodu, 0, 0);
  ASSERT_EQ(cesta.kr[1], kri.IdPrvku());

  kri.X = 20;
  // The element is moved first, and Changed then reports the move with its distance, 20 - 2 = 18.
  // Setting X alone would leave the links as they were.
  kri.Changed(chPresun, 18, 0);
  EXPECT_EQ(cesta.kr[1], 0);
  EXPECT_TRUE(kri.Cesty.empty());
  kri.X = 2;
  // Only the junction is notified here, so it has to find the free end by itself.
  kri.Changed(chPresun, -18, 0);
  EXPECT_EQ(cesta.kr[1], kri.IdPrvku());
  ASSERT_EQ(kri.Cesty.size(), 1u);
  EXPECT_EQ(kri.Cesty[0].Cislo, cesta.IdPrvku());
  EXPECT_EQ(kri.Cesty[0].Konec, 1);

  // Deleted, it frees its ends and collects none.
  kri.Changed(chMazani, 0, 0);
  EXPECT_EQ(cesta.kr[1], 0);
  EXPECT_TRUE(kri.Cesty.empty());
}

TEST(NapojeniKomunikaci, AnEndJoinedElsewhereIsNeverTaken) {
  tTestSeznam s;
  auto& cesta = s.Pridej(PrimaKomunikace<tCesta>(-5, 0, 0, 0));
  auto& plocha = s.Pridej(ObdelnikovaPlocha<tZpevnenaPlocha>(1, -1.5, 4, 1.5));
  cesta.Changed(chPresunBodu, 0, 0);
  ASSERT_EQ(cesta.kr[1], plocha.IdPrvku());
  // At 0.5 the junction is nearer than the area's edge at 1, yet being nearer does not win an end
  // that is already linked.
  auto& kri = s.Pridej(KrizovatkaV(0.5, 0));
  kri.Changed(chPresun, 0, 0);
  EXPECT_EQ(cesta.kr[1], plocha.IdPrvku());
  EXPECT_TRUE(kri.Cesty.empty());
  // Nor does the area give up the end when it is edited.
  plocha.Changed(chVlastnosti, 0, 0);
  EXPECT_EQ(cesta.kr[1], plocha.IdPrvku());
  EXPECT_EQ(plocha.Cesty.size(), 1u);
}

TEST(NapojeniKomunikaci, APastedWayForgetsTheLinksOfItsOriginal) {
  tTestSeznam s;
  auto& cesta = s.Pridej(PrimaKomunikace<tCesta>(-5, 0, 0, 0));
  auto& kri = s.Pridej(KrizovatkaV(2, 0));
  cesta.Changed(chPresunBodu, 0, 0);
  ASSERT_EQ(cesta.kr[1], kri.IdPrvku());

  // Pasted in place, the copy carries the original's ids until it is told.
  std::unique_ptr<tObjektTV> k = cesta.Klonuj();
  // The cast holds because the clone was made from a tCesta. The released pointer is wrapped again
  // at once, so ownership passes to the list without a gap.
  auto& kopie = s.Pridej(std::unique_ptr<tCesta>(static_cast<tCesta*>(k.release())));
  ASSERT_EQ(kopie.kr[1], kri.IdPrvku());
  kopie.Changed(chVlozil, 0, 0);
  // The id is the same before and after, so kr alone cannot tell a copied link from a new one; the
  // junction's list below can.
  EXPECT_EQ(kopie.kr[1], kri.IdPrvku());
  EXPECT_EQ(cesta.kr[1], kri.IdPrvku());
  // The junction now really holds both ends, so the copy's link lives in both places.
  ASSERT_EQ(kri.Cesty.size(), 2u);
  EXPECT_NE(NajdiPripojenouCestu(kri.Cesty, kopie.IdPrvku(), 1), -1);
}

TEST(NapojeniKomunikaci, AWayDeletedOrWithoutADirectionLinksToNothing) {
  tTestSeznam s;
  auto& cesta = s.Pridej(PrimaKomunikace<tCesta>(-5, 0, 0, 0));
  auto& kri = s.Pridej(KrizovatkaV(2, 0));
  cesta.Changed(chPresunBodu, 0, 0);
  cesta.Changed(chMazani, 0, 0);
  EXPECT_EQ(cesta.kr[1], 0);
  EXPECT_TRUE(kri.Cesty.empty());

  auto& bod = s.Pridej(PrimaKomunikace<tCesta>(0, 0, 0, 0));
  // With one vertex left the way has no direction. It lies where the first way's end was joined,
  // so distance is not what keeps it unlinked.
  bod.DejLomenouCaru(0).Vrcholy.resize(1);
  bod.Changed(chPresunBodu, 0, 0);
  EXPECT_EQ(bod.kr[0], 0);
  EXPECT_EQ(bod.kr[1], 0);
}

}  // namespace
