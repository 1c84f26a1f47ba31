#include "elements/tests/CestyTestu.h"
#include "elements/tests/SeznamPrvkuTestu.h"
#include "elements/tests/StareZaznamyTestu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>

// Ways, junctions and paved areas as the old format stored them: the partners list
// their joined ends by line, with the end counted from 1, and join them again once
// every element of the file exists.
namespace {

// A path of 1 m width whose ends name their partners.
std::vector<uint8_t> StaraCesta(uint16_t aId, const tStaraCara& aCara, int16_t aPrvniKonec, int16_t aDruhyKonec) {
  return StaryPrvek(
      aId, {aCara}, 100,
      [&](TMemoryStream& s) {
        s.WriteValue<int16_t>(aPrvniKonec);
        s.WriteValue<int16_t>(aDruhyKonec);
        s.WriteValue<uint8_t>(3);
        for (int i = 0; i < 4; ++i) s.WriteValue<int16_t>(50);
      },
      [](TMemoryStream&) {});
}

// Joined ends as records of aVelikost bytes: way id, end from 1, the rest unused.
tDoplnek StareKonce(std::vector<std::pair<uint16_t, uint8_t>> aKonce, int aVelikost) {
  return [=](TMemoryStream& s) {
    s.WriteValue<uint16_t>(0);
    for (const auto& [id, konec] : aKonce) {
      s.WriteValue<uint16_t>(id);
      s.WriteValue<uint8_t>(konec);
      for (int i = 3; i < aVelikost; ++i) s.WriteValue<uint8_t>(0xEE);
    }
  };
}

tDoplnek StaraHlavaPlochy(uint8_t aTextura) {
  return [=](TMemoryStream& s) {
    s.WriteValue<int32_t>(0);
    s.WriteValue<uint8_t>(aTextura);
  };
}

tImportInfo StaraVerze() {
  tImportInfo ii;
  ii.mul = 0.01;
  ii.OpeningVer = 200;
  return ii;
}

template <class T>
T& Nacti(tTestSeznam& aSeznam, const std::vector<uint8_t>& aData) {
  auto p = std::make_unique<T>(nullptr);
  TMemoryStream s(aData);
  tImportInfo ii = StaraVerze();
  p->ImportZeStareVerze_Get(s, ii);
  p->ImportZeStareVerze_Get2(s, ii);
  EXPECT_EQ(s.Zbyva(), 0);
  const Integer id = p->IdPrvku();
  T& prvek = aSeznam.Pridej(std::move(p));
  prvek.SetIdPrvku(id);
  return prvek;
}

std::vector<uint8_t> StaraKrizovatka(const std::vector<std::pair<uint16_t, uint8_t>>& aKonce) {
  // The old outline: one line per joined end, its points no longer matter.
  return StaryPrvek(3, std::vector<tStaraCara>(aKonce.size(), tStaraCara{{0, 0}}), 0, StaraHlavaPlochy(4),
                    StareKonce(aKonce, 5));
}

std::vector<uint8_t> StaraPlocha(const std::vector<std::pair<uint16_t, uint8_t>>& aKonce) {
  std::vector<tStaraCara> cary{{{200, 150}, {200, -150}, {500, -150}, {500, 150}}};
  cary.resize(aKonce.size() + 1, tStaraCara{{0, 0}});
  return StaryPrvek(4, cary, 0, StaraHlavaPlochy(7), StareKonce(aKonce, 6));
}

TEST(StareZaznamyCest, AJunctionTakesItsEndsBackInStoredOrderWithTheirDirections) {
  tTestSeznam s;
  // A path arriving from the west at its end, one leaving north from its start.
  tCesta& a = Nacti<tCesta>(s, StaraCesta(1, {{-500, 0}, {-100, 0}}, 0, 3));
  tCesta& b = Nacti<tCesta>(s, StaraCesta(2, {{0, -100}, {0, -500}}, 3, 0));
  tKrizovatka& k = Nacti<tKrizovatka>(s, StaraKrizovatka({{1, 2}, {2, 1}}));
  EXPECT_EQ(a.DejLomenouCaru(0).Vrcholy[1], (tVrchol{-1, 0, 0}));
  EXPECT_DOUBLE_EQ(a.Sirka, 1);
  EXPECT_EQ(a.kr, (std::array<Integer, 2>{0, 3}));
  EXPECT_EQ(b.kr, (std::array<Integer, 2>{3, 0}));
  EXPECT_EQ(k.Material->Typ, tmTextInt);
  EXPECT_EQ(k.Material->TextInt, 4);
  for (tObjektTV* p : s.DejPrvky()) p->ImportZeStareVerze_Loading();
  // Stored last first; from each end's middle towards the centre.
  ASSERT_EQ(k.Cesty.size(), 2u);
  EXPECT_EQ(k.Cesty[0].Cislo, 2);
  EXPECT_EQ(k.Cesty[0].Konec, 0);
  EXPECT_DOUBLE_EQ(k.Cesty[0].Razeni, 3 * std::numbers::pi / 2);
  EXPECT_EQ(k.Cesty[1].Cislo, 1);
  EXPECT_EQ(k.Cesty[1].Konec, 1);
  EXPECT_DOUBLE_EQ(k.Cesty[1].Razeni, 0);
  // Two perpendicular paths: two corner fillets of three vertices.
  ASSERT_EQ(k.DejPocetCar(), 2);
  EXPECT_EQ(k.DejPocetBodu(0), 3);
  EXPECT_EQ(k.DejPocetBodu(1), 3);
}

TEST(StareZaznamyCest, AnAreaCutsTheMouthsOfItsOldEndsAndAMissingWayIsDropped) {
  tTestSeznam s;
  Nacti<tCesta>(s, StaraCesta(1, {{-300, 0}, {100, 0}}, 0, 4));
  Nacti<tCesta>(s, StaraCesta(2, {{600, 0}, {1000, 0}}, 4, 0));
  // An end stored as 0 is the start; way 9 is not in the file.
  tZpevnenaPlocha& p = Nacti<tZpevnenaPlocha>(s, StaraPlocha({{2, 0}, {9, 1}, {1, 2}}));
  EXPECT_EQ(p.Material->TextInt, 7);
  ASSERT_EQ(p.Cesty.size(), 3u);
  for (tObjektTV* e : s.DejPrvky()) e->ImportZeStareVerze_Loading();
  ASSERT_EQ(p.Cesty.size(), 2u);
  EXPECT_EQ(p.DejPocetCar(), 3);
  std::vector<std::pair<Integer, Byte>> konce;
  for (const tPripojenaCesta& c : p.Cesty) konce.push_back({c.Cislo, c.Konec});
  EXPECT_EQ(konce, (std::vector<std::pair<Integer, Byte>>{{1, 1}, {2, 0}}));
}

TEST(StareZaznamyCest, CutOrDamagedOldRecordsFailWithTheReadError) {
  const struct {
    const char* Nazev;
    std::vector<uint8_t> Data;
    std::function<std::unique_ptr<tObjektTV>()> Vytvor;
  } pripady[] = {
      {"junction", StaraKrizovatka({{1, 2}, {2, 1}}), [] { return std::make_unique<tKrizovatka>(nullptr); }},
      {"area", StaraPlocha({{1, 2}}), [] { return std::make_unique<tZpevnenaPlocha>(nullptr); }},
      {"path", StaraCesta(1, {{0, 0}, {100, 0}}, 0, 0), [] { return std::make_unique<tCesta>(nullptr); }},
  };
  for (const auto& p : pripady) {
    for (size_t delka = 0; delka < p.Data.size(); ++delka) {
      TMemoryStream kratky(std::vector<uint8_t>(p.Data.begin(), p.Data.begin() + static_cast<long>(delka)));
      std::unique_ptr<tObjektTV> e = p.Vytvor();
      tImportInfo ii = StaraVerze();
      EXPECT_THROW(
          {
            e->ImportZeStareVerze_Get(kratky, ii);
            e->ImportZeStareVerze_Get2(kratky, ii);
          },
          EReadError)
          << p.Nazev << " " << delka;
    }
  }
  // An end other than the start or the end is damage, old or new.
  for (const uint8_t konec : {3, 255}) {
    TMemoryStream s(StaraKrizovatka({{1, konec}}));
    tKrizovatka k(nullptr);
    tImportInfo ii = StaraVerze();
    k.ImportZeStareVerze_Get(s, ii);
    EXPECT_THROW(k.ImportZeStareVerze_Get2(s, ii), EReadError) << int(konec);
  }
  tKrizovatka k(nullptr);
  k.Cesty = {{0x5A5A5A5A, 1, 0}};
  TMemoryStream s;
  k.Put(s);
  std::vector<uint8_t> data = s.Data();
  const uint8_t id[] = {0x5A, 0x5A, 0x5A, 0x5A};
  const auto konec = std::search(data.begin(), data.end(), std::begin(id), std::end(id)) + 4;
  ASSERT_LT(konec, data.end());
  *konec = 2;
  TMemoryStream poskozeny(data);
  tKrizovatka kopie(nullptr);
  EXPECT_THROW(kopie.Get(poskozeny), EReadError);
}

}  // namespace
