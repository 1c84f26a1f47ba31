/*
 * Checks a set of visible layer numbers: reading and writing, single changes, copying, and
 * renumbering after a layer is deleted. In a stream the set is a 32-bit count followed by that
 * many numbers in ascending order. The helpers Sada, Obsah and ProudCisel turn number lists into
 * sets, sets into number lists, and number lists into streams.
 */
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/VrstvyViditelnost.h"

#include <gtest/gtest.h>

namespace {

tViditelnostVrstev Sada(std::initializer_list<int32_t> aCisla) {
  tViditelnostVrstev s;
  for (int32_t c : aCisla) s.NastavViditelnost(c, true);
  return s;
}

// Looks at the set through Put, so each comparison also checks the written count and order.
std::vector<int32_t> Obsah(const tViditelnostVrstev& s) {
  TMemoryStream proud;
  s.Put(proud);
  proud.SetPosition(0);
  std::vector<int32_t> cisla(static_cast<size_t>(proud.ReadValue<int32_t>()));
  for (int32_t& c : cisla) c = proud.ReadValue<int32_t>();
  return cisla;
}

TMemoryStream ProudCisel(std::initializer_list<int32_t> aCisla) {
  TMemoryStream proud;
  for (int32_t c : aCisla) proud.WriteValue<int32_t>(c);
  proud.SetPosition(0);
  return proud;
}

}  // namespace

TEST(ViditelnostVrstev, CteniRadiAVynechaDvojice) {
  // The leading 3 is the count and 5, 2, 5 are the layers, so the set ends up as 2 and 5. The
  // earlier 9 must be gone.
  TMemoryStream proud = ProudCisel({3, 5, 2, 5});
  tViditelnostVrstev s = Sada({9});
  s.Get(proud);
  EXPECT_EQ(Obsah(s), (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(s.Count(), 2);
  EXPECT_TRUE(s.JeViditelna(2));
  EXPECT_FALSE(s.JeViditelna(3));
  EXPECT_FALSE(s.JeViditelna(9));

  // Written in ascending order and read back the same.
  const tViditelnostVrstev zdroj = Sada({7, 0, 4, 12});
  TMemoryStream zapis;
  zdroj.Put(zapis);
  zapis.SetPosition(0);
  tViditelnostVrstev zpet;
  zpet.Get(zapis);
  EXPECT_EQ(Obsah(zpet), (std::vector<int32_t>{0, 4, 7, 12}));
}

TEST(ViditelnostVrstev, ZkracenyProudSelzeCiste) {
  // The whole stream is 12 bytes, a count and two numbers, so each shorter length must fail.
  for (int64_t delka = 0; delka < 12; ++delka) {
    TMemoryStream proud = ProudCisel({2, 1, 4});
    proud.SetSize(delka);
    tViditelnostVrstev s;
    EXPECT_THROW(s.Get(proud), EReadError) << "length " << delka;
  }
  // Promises a billion numbers and holds one; the set must stay empty after the failure.
  TMemoryStream prehnany = ProudCisel({1'000'000'000, 1});
  tViditelnostVrstev s;
  EXPECT_THROW(s.Get(prehnany), EReadError);
  EXPECT_EQ(s.Count(), 0);
}

TEST(ViditelnostVrstev, NastaveniAKopie) {
  tViditelnostVrstev s;
  s.NastavViditelnost(4, true);
  s.NastavViditelnost(1, true);
  s.NastavViditelnost(9, true);
  // Showing a visible layer again or hiding an absent one changes nothing.
  s.NastavViditelnost(4, true);
  s.NastavViditelnost(6, false);
  EXPECT_EQ(Obsah(s), (std::vector<int32_t>{1, 4, 9}));
  s.NastavViditelnost(1, false);
  EXPECT_EQ(Obsah(s), (std::vector<int32_t>{4, 9}));

  tViditelnostVrstev kopie = Sada({0});
  kopie.Assign(&s);
  EXPECT_EQ(Obsah(kopie), (std::vector<int32_t>{4, 9}));
  // Null empties the set, whereas the same call on a layer record leaves it unchanged.
  kopie.Assign(nullptr);
  EXPECT_EQ(kopie.Count(), 0);
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
}

TEST(ViditelnostVrstev, NahradVrstvu) {
  struct Pripad {
    std::initializer_list<int32_t> pred;
    int32_t puvodni, nova;
    std::vector<int32_t> po;
  };
  // The new number becomes visible only if the old one was, and the two may merge: {1, 3} with 3
  // -> 1 gives {1}. If the old number is absent, the set stays as it is.
  const Pripad pripady[] = {
      {{1, 3}, 3, 1, {1}}, {{3}, 3, 1, {1}}, {{1}, 3, 1, {1}}, {{0, 2}, 2, 5, {0, 5}}, {{}, 2, 5, {}},
  };
  for (const Pripad& p : pripady) {
    tViditelnostVrstev s = Sada(p.pred);
    s.NahradVrstvu(p.puvodni, p.nova);
    EXPECT_EQ(Obsah(s), p.po) << p.puvodni << " -> " << p.nova;
  }
}

// Deleting a layer: its number leaves every set, then each later layer moves down by
// one in ascending order, so a set keeps the visibility of the same layers.
TEST(ViditelnostVrstev, PreciselovaniPoOdstraneniVrstvy) {
  struct Pripad {
    std::initializer_list<int32_t> pred;
    std::vector<int32_t> po;
  };
  const int32_t odstranena = 2, pocetVrstev = 5;
  const Pripad pripady[] = {
      {{3, 4}, {2, 3}},        // the later layers keep their visibility
      {{2}, {}},               // the new layer 2 (the old 3) was hidden and stays hidden
      {{0, 2, 4}, {0, 3}},
      {{0, 1, 2, 3, 4}, {0, 1, 2, 3}},
  };
  for (const Pripad& p : pripady) {
    tViditelnostVrstev s = Sada(p.pred);
    s.NastavViditelnost(odstranena, false);
    // Ascending order matters. For {3, 4}, 3 -> 2 and then 4 -> 3 gives {2, 3}; the other way
    // round 4 would merge into 3 and only {2} would remain.
    for (int32_t i = odstranena + 1; i < pocetVrstev; ++i) s.NahradVrstvu(i, i - 1);
    EXPECT_EQ(Obsah(s), p.po);
  }
}
