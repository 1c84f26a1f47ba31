// Row plantings, groups, flower beds and solitary flowers: their records, the plants
// they count from their outlines, the spacing and colours of a bed, the size and season
// of a perennial, and what they draw on the plan.
#include "core/Barvy.h"
#include "core/Nahoda.h"
#include "elements/KodyPrvku.h"
#include "elements/Kvetina.h"
#include "elements/PrehledKveteniPrvku.h"
#include "elements/RadovaVysadba.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/RozmisteniVysadby.h"
#include "elements/Skupina.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "elements/TovarnaPrvku.h"
#include "elements/Vykres.h"
#include "elements/Zahon.h"
#include "elements/tests/AnotaceTestu.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

// The record as raw bytes, which lets two elements be compared in everything they save without
// naming the fields.
std::vector<uint8_t> Zapis(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return s.Data();
}

// Turns a setter written for one kind of element into one that takes any element, so that the
// kinds fit in one table. The cast is to a reference and throws if the factory made another kind
// than the row expects.
template <class T>
std::function<void(tObjektTV&)> Nastav(std::function<void(T&)> f) {
  return [f](tObjektTV& p) { f(dynamic_cast<T&>(p)); };
}

tDrevina Trvalka(const char* aNazev, SmallInt aVyskaOd, SmallInt aVyskaDo, SmallInt aKsMDo,
                 std::initializer_list<Integer> aMesiceKveteni, Word aCislo) {
  tDrevina d = RostlinaZeVzoru({aNazev, tpTrvalka, 0, 0, aVyskaDo, 0, 0}, aCislo);
  d.TrvCha.VyskaOd = aVyskaOd;
  d.TrvCha.VyskaDo = aVyskaDo;
  d.TrvCha.KsMDo = aKsMDo;
  // Months are given as 1 to 12 and stored from index 0: June, 6, sets index 5.
  for (Integer m : aMesiceKveteni) d.TrvCha.KvetyMesice[m - 1] = 1;
  return d;
}

const std::vector<tDrevina>& Databanka() {
  // Elements refer to these plants by position from 0, not by the number given last in each row:
  // Rost 2 is the Salvia, whose number is 3. The order of the rows therefore matters to the tests
  // below.
  static const std::vector<tDrevina> rostliny = {
      RostlinaZeVzoru({"Tilia cordata", tpDrevina, 1, 0, 2000, 1200, 60}, 1),
      RostlinaZeVzoru({"Taxus baccata", tpDrevina, 0, 1, 200, 150, 30}, 2),
      // Mean height 40 cm, 9 plants a square metre, flowering from June to August.
      Trvalka("Salvia nemorosa", 30, 50, 9, {6, 7, 8}, 3),
  };
  return rostliny;
}

// A square with sharp corners, clockwise, centred on the origin.
template <class T>
void NastavCtverec(T& p, Double aStrana) {
  // A side of 3 gives corners at -1.5 and 1.5. Only the vertices are replaced; the caller has to
  // call Changed before it reads a plant count.
  const Double a = aStrana / 2;
  p.DejLomenouCaru(0).Vrcholy = {{-a, -a, 0}, {-a, a, 0}, {a, a, 0}, {a, -a, 0}};
}

// A straight line of the given length along x from the origin.
void NastavDelku(tRadovaVysadba& r, Double aDelka) {
  r.DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {aDelka, 0, 0}};
  // The number of plants is worked out on a change, so without this call it would still belong to
  // the previous line.
  r.Changed(chZmenaBodu, 0, 0);
}

}  // namespace

TEST(Vysadby, EveryKindRoundTripsByteForByteAndRefusesACutRecord) {
  // Each row moves the fields of one kind away from their defaults; a field left at its default
  // would come back right even if the record did not hold it.
  const struct {
    Word Kod;
    std::function<void(tObjektTV&)> Nastav;
  } pripady[] = {
      {kpRadovaVysadba, Nastav<tRadovaVysadba>([](tRadovaVysadba& r) {
         r.r->Rost = 1;
         r.r->Par |= rpVynesenaKota;
         r.Spon = 250;
         r.Typ = 3;
         r.OmezSirka = 80;
         r.JednoduchyObrys = true;
         r.Kreslit = kr_Stinovane;
         r.JednotliveRostliny = 4;
         r.Srafovani->NastavPlneSrafovani();
         NastavDelku(r, 7.5);
       })},
      {kpSkupina, Nastav<tSkupina>([](tSkupina& g) {
         g.r->Rost = 2;
         g.Spon = 40;
         g.Pokryv = true;
         g.TrojSpon = false;
         g.JednotliveRostliny = 2;
         g.Kreslit = kr_NoveKresby;
         g.Changed(chVlastnosti, 0, 0);
       })},
      {kpZahon, Nastav<tZahon>([](tZahon& z) {
         z.r->Rost = 3;
         z.BarvyKvetuBgra[3] = 0xFF123456;
         z.KvetyV = {1, 2, 3, 4, 5};
         z.ListyV = {7, 9};
         z.Stalezeleny = true;
         z.KsNaM2 = 5.5;
         z.Trojspon = false;
         z.Pokryv = true;
         z.JednotliveRostliny = 6;
         z.Changed(chVlastnosti, 0, 0);
       })},
      {kpKvetina, Nastav<tKvetina>([](tKvetina& k) {
         k.r->Rost = 3;
         k.BarvaKvetuBgra = 0xFFAA0000;
         k.BarvaListuBgra = 0xFF00AA00;
         k.Stalezeleny = true;
         k.PrumerRostliny = 0.35;
         k.Srafovani->NastavPlneSrafovani();
       })},
  };
  tTovarnaZakladnichPrvku tovarna;
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Kod);
    std::unique_ptr<tObjektTV> prvek = tovarna.Vytvor(static_cast<SmallInt>(p.Kod), nullptr);
    ASSERT_TRUE(prvek);
    EXPECT_EQ(prvek->WhoAmI(nullptr, nullptr), p.Kod);
    // Bytes of the untouched element, kept to prove that the setter changed the record and that
    // the comparison below is not one of defaults with defaults.
    const std::vector<uint8_t> vychozi = Zapis(*prvek);
    p.Nastav(*prvek);
    const std::vector<uint8_t> data = Zapis(*prvek);
    EXPECT_NE(data, vychozi);
    TMemoryStream s(data);
    std::unique_ptr<tObjektTV> kopie = tovarna.Vytvor(static_cast<SmallInt>(p.Kod), nullptr);
    kopie->Get(s);
    // Equal bytes after writing again are not enough: the reader must also have used up the whole
    // record, or the next element in a file would start in the wrong place.
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_EQ(Zapis(*kopie), data);
    EXPECT_EQ(Zapis(*prvek->Klonuj()), data);
    // About forty cuts spread over the record, for example every 12 bytes of 500. The step is at
    // least 1, because a record shorter than 40 bytes would give 0 and the loop would not end.
    for (size_t delka = 0; delka < data.size(); delka += std::max<size_t>(1, data.size() / 40)) {
      TMemoryStream kratky(std::vector<uint8_t>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(delka)));
      // A new element for each cut, since a read that fails part way may leave the element half
      // filled.
      std::unique_ptr<tObjektTV> jiny = tovarna.Vytvor(static_cast<SmallInt>(p.Kod), nullptr);
      EXPECT_THROW(jiny->Get(kratky), EReadError) << delka;
    }
    // The steps above can jump over the last possible cut, so the record short of just its final
    // byte is tried on its own.
    TMemoryStream bezPosledniho(std::vector<uint8_t>(data.begin(), data.end() - 1));
    EXPECT_THROW(tovarna.Vytvor(static_cast<SmallInt>(p.Kod), nullptr)->Get(bezPosledniho), EReadError);
  }
}

TEST(Vysadby, ARowCountsOneMorePlantThanWholeSpacings) {
  const struct {
    Double Delka;
    SmallInt Spon;
    Integer Pocet;
  } pripady[] = {{4, 100, 5}, {4.5, 100, 5}, {0.99, 100, 1}, {10, 250, 5}, {4, 0, 1}};
  // Lengths are in metres and spacings in centimetres: 4.5 m at 100 holds four whole spacings, so
  // five plants, and 10 m at 250 also gives four and five. A line shorter than one spacing keeps
  // its first plant, and so does a spacing of 0, which must not be divided by.
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.Delka << " m at " << p.Spon);
    tRadovaVysadba r(nullptr);
    r.Spon = p.Spon;
    NastavDelku(r, p.Delka);
    EXPECT_EQ(r.PocetRostlin, p.Pocet);
  }
}

TEST(Vysadby, AnAvenueIsPlantedAtStraightSpacingsFromItsFirstVertex) {
  tRadovaVysadba r(nullptr);
  r.DejLomenouCaru(0).Vrcholy = {{0, 0, 0}, {3, 0, 0}, {3, 1.5, 0}};
  // The first two arguments shift the whole row, so the first plant stands at 10, 20. The line is
  // 4.5 m long and the spacing 1 m, which leaves half a metre without a plant at the end.
  const std::vector<tBod> pozice = r.DejPozice(10, 20, 0, 1);
  ASSERT_EQ(pozice.size(), 5u);
  EXPECT_EQ(pozice[0], (tBod{10, 20}));
  EXPECT_NEAR(pozice[3].xx, 13, 1e-9);
  // The corner is cut: the fifth plant is one metre from the fourth, on the second leg.
  EXPECT_NEAR(pozice[4].xx, 13, 1e-9);
  EXPECT_NEAR(pozice[4].yy, 21, 1e-9);
  // No spacing falls back to the walker's 0.1 m and ends.
  EXPECT_NEAR(static_cast<Double>(r.DejPozice(0, 0, 0, 0).size()), 46, 1);
}

TEST(Vysadby, AGroupFitsItsAreaAtSquareOrTriangularSpacing) {
  // On 9 square metres at 1 m, a square grid gives each plant 1 square metre and so 9 plants. A
  // triangular one gives it 0.866, and 9 / 0.866 = 10.39 is cut to 10. At 50 cm it is 9 / 0.25 =
  // 36, and a spacing of 0 counts none.
  const struct {
    SmallInt Spon;
    Boolean Troj;
    Integer Pocet;
  } pripady[] = {{100, false, 9}, {100, true, 10}, {50, false, 36}, {0, true, 0}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.Spon << (p.Troj ? " triangular" : " square"));
    tSkupina g(nullptr);
    NastavCtverec(g, 3);
    g.Spon = p.Spon;
    g.TrojSpon = p.Troj;
    // Area and count are both refreshed here, after the outline and the spacing are set; the order
    // of those two does not matter.
    g.Changed(chVlastnosti, 0, 0);
    EXPECT_DOUBLE_EQ(g.PlochaSkupiny, 9);
    EXPECT_EQ(g.PocetRostlin, p.Pocet);
  }
}

TEST(Vysadby, AGroupPlacesItsPlantsRowByRowUpToAThousandRows) {
  tSkupina g(nullptr);
  NastavCtverec(g, 3);
  g.TrojSpon = false;
  Integer pocet = 0;
  g.Rozmisti(nullptr, 0, 0, 0, [&](const tBod&) { ++pocet; });
  // Rows at y = 1, 0, -1 and x = -1, 0, 1 inside the 3 m square; the lower edge is open.
  EXPECT_EQ(pocet, 9);
  // A strip 10 m high: at 1 cm it would need a thousand rows and nothing is placed, at 2 cm it
  // needs five hundred and the plants appear. A spacing of 0 also has to end without a plant.
  g.DejLomenouCaru(0).Vrcholy = {{0, 0, 1}, {0, 10, 1}, {1, 10, 1}, {1, 0, 1}};
  for (const auto& [spon, ukazuje] : {std::pair<SmallInt, bool>{1, false}, {2, true}, {0, false}}) {
    g.Spon = spon;
    pocet = 0;
    g.Rozmisti(nullptr, 0, 0, 0, [&](const tBod&) { ++pocet; });
    EXPECT_EQ(pocet > 0, ukazuje) << spon;
  }
}

TEST(Vysadby, ABedSpacesItsPlantsByTheDensity) {
  tZahon z(nullptr);
  NastavCtverec(z, 3);
  z.KsNaM2 = 4;
  z.Trojspon = false;
  // Four plants a square metre leave 0.25 square metres for each, a square with a side of 0.5 m.
  EXPECT_DOUBLE_EQ(z.SpocitejSpon(), 0.5);
  EXPECT_DOUBLE_EQ(z.RozestupRad(), 0.5);
  z.Trojspon = true;
  // In a triangular grid the spacing is the root of 2 / (1.732 * 4), or 0.5373, and the rows are
  // 0.866 of that apart, or 0.4653. Their product is again 0.25 square metres a plant, so the
  // density is kept.
  EXPECT_NEAR(z.SpocitejSpon(), 0.5373, 1e-4);
  EXPECT_NEAR(z.RozestupRad(), 0.4653, 1e-4);
  // Plants stay 0.5 m apart in a row, every other row shifted by half of it.
  std::map<Integer, std::vector<Double>> rady;
  // Plants are sorted by row number, found by dividing y by the distance of rows; a result that is
  // not whole would mean a plant between the rows.
  z.Rozmisti(nullptr, 0, 0, 0, [&](const tBod& b) {
    const Double k = b.yy / z.RozestupRad();
    EXPECT_NEAR(k, std::nearbyint(k), 1e-9);
    rady[static_cast<Integer>(std::nearbyint(k))].push_back(b.xx);
  });
  // The bed reaches 1.5 m either way from the origin and three rows take 1.396 m, so there are
  // rows -3 to 3.
  ASSERT_EQ(rady.size(), 7u);
  for (const auto& [k, xs] : rady) {
    SCOPED_TRACE(k);
    ASSERT_GE(xs.size(), 2u);
    EXPECT_NEAR(xs[1] - xs[0], 0.5, 1e-12);
    // Even rows on the origin's grid, odd ones a quarter metre to the left of it.
    EXPECT_NEAR(std::remainder(xs[0] + (k % 2 != 0 ? 0.25 : 0), 0.5), 0, 1e-12);
  }

  z.Changed(chVlastnosti, 0, 0);
  // The count is area times density, 9 * 4, and does not depend on how many plants the grid above
  // happened to fit inside the outline.
  EXPECT_EQ(z.PocetRostlin, 36);
  // No density means no spacing to divide by: the scatter has to return without calling back.
  z.KsNaM2 = 0;
  Integer pocet = 0;
  z.Rozmisti(nullptr, 0, 0, 0, [&](const tBod&) { ++pocet; });
  EXPECT_EQ(pocet, 0);
}

TEST(Vysadby, ARowHoldsThePlantsOfItsGridAndNoneForASpacingFromADamagedFile) {
  // In the first two rows the ends of the span come in descending order, which must not matter.
  // From 0.1 in steps of 0.5 the span 0 to 1 holds 0.1 and 0.6; the odd row is shifted by half a
  // step, so it holds 0.35 and 0.85.
  struct {
    Integer Rada;
    Double x1, x2, Pocatek, Spon;
    std::vector<Double> Rostliny;
  } const pripady[] = {
      {0, 1, 0, 0.1, 0.5, {0.1, 0.6}},
      {1, 1, 0, 0.1, 0.5, {0.35, 0.85}},
      // Far too fine a spacing, and a span so far from the origin that adding one no
      // longer moves the count: both would never end.
      {0, 0, 1, 0, 1e-300, {}},
      {0, 1e17, 1e17 + 1, 0, 0.5, {}},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Spon);
    std::vector<Double> rostliny;
    RozmistiVRadku(c.Rada, c.x1, c.x2, c.Pocatek, c.Spon, true, [&](Double x) { rostliny.push_back(x); });
    // Has to stop the test when the sizes differ, as the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(rostliny.size(), c.Rostliny.size());
    for (size_t i = 0; i < rostliny.size(); ++i) EXPECT_NEAR(rostliny[i], c.Rostliny[i], 1e-12) << i;
  }
}

TEST(Vysadby, BedColoursArePickedByTheirWeights) {
  tZahon z(nullptr);
  ASSERT_EQ(z.KvetyV, (std::array<Byte, 5>{50, 5, 0, 0, 0}));
  // The weights add up to 55 and the draw runs through them in order: 0 to 49 falls to the first
  // colour, 50 to 54 to the second.
  for (Integer i = 0; i < 55; ++i) EXPECT_EQ(z.VylosujBarvuKvetuBgra(i), z.BarvyKvetuBgra[i < 50 ? 0 : 1]) << i;
  // Draws outside the sum of the weights, above or below, fall back to the first colour.
  EXPECT_EQ(z.VylosujBarvuKvetuBgra(55), z.BarvyKvetuBgra[0]);
  EXPECT_EQ(z.VylosujBarvuKvetuBgra(-1), z.BarvyKvetuBgra[0]);
  EXPECT_EQ(z.VylosujBarvuListuBgra(50), z.BarvyListuBgra[1]);
  EXPECT_EQ(z.BarvyKvetuBgra[0], StandardniPaletaBgra[12]);
  EXPECT_EQ(z.BarvyListuBgra[1], StandardniPaletaBgra[10]);

  // The two rules of the main colour differ in where they start.
  z.BarvyKvetuBgra = {0xFF000001, 0xFF000002, 0, 0xFF000004, 0xFF000005};
  // The third colour is the heaviest at 50 but is 0, that is unset, and neither rule takes it. Of
  // the others, one rule returns the fifth, weight 4, although the first weighs 9; the other
  // returns the first.
  z.KvetyV = {9, 3, 50, 3, 4};
  EXPECT_EQ(z.HlavniBarvaKvetu(), 0xFF000005u);
  EXPECT_EQ(z.DejHlavniBarvuKveteniBgra(nullptr), 0xFF000001u);
  // With all the weights at zero there is nothing to draw from or compare, and all three ways end
  // at the first colour.
  z.KvetyV = {0, 0, 0, 0, 0};
  EXPECT_EQ(z.VylosujBarvuKvetuBgra(0), 0xFF000001u);
  EXPECT_EQ(z.HlavniBarvaKvetu(), 0xFF000001u);
  EXPECT_EQ(z.DejHlavniBarvuKveteniBgra(nullptr), 0xFF000001u);
}

TEST(Vysadby, TheSameBedScattersAlikeAMovedOneDifferently) {
  // Positions are taken relative to the bed, so that moving it does not by itself make the lists
  // differ; a difference then comes from the scatter.
  const auto rozptyl = [](const tZahon& z) {
    std::vector<Double> v;
    z.RozptylTrvalky(0.3, true, nullptr, [&](const tTrvalkaZahonu& t) {
      for (Double x : {t.x - z.X, t.y - z.Y, t.Velikost, t.Naklon, t.SkalaX, Double(t.Zrcadlit),
                       Double(t.BarvaKvetuBgra), Double(t.BarvaListuBgra)})
        v.push_back(x);
    });
    return v;
  };
  tZahon z(nullptr);
  // The scatter uses the shared random sequence but has to leave its seed as it found it, or
  // drawing a bed would change whatever draws random numbers next.
  RandSeed = 77;
  const std::vector<Double> poprve = rozptyl(z);
  EXPECT_EQ(RandSeed, 77);
  ASSERT_FALSE(poprve.empty());
  // Moves the shared sequence on. The bed must still scatter alike, which shows that it does not
  // start from wherever the sequence happens to be.
  Random();
  EXPECT_EQ(rozptyl(z), poprve);
  z.X = 0.25;
  const std::vector<Double> posunuty = rozptyl(z);
  EXPECT_NE(posunuty, poprve);
  // The jitter stays within a tenth of the spacing either way.
  const Double e = 1 / std::sqrt(z.KsNaM2);
  Integer mimo = 0;
  z.RozptylTrvalky(0.3, false, nullptr, [&](const tTrvalkaZahonu& t) {
    // Every other row is shifted by half a spacing, so plants belong to multiples of e / 2. The
    // remainder is the distance to the nearest of them, and a jitter of 0.1 e is well below the
    // 0.25 e at which it would be taken for the neighbour's.
    const Double dx = std::remainder(t.x - z.X, e / 2);
    mimo += std::abs(dx) > 0.1 * e + 1e-9;
  });
  EXPECT_EQ(mimo, 0);
  // A failure inside the scatter puts the sequence back as well.
  RandSeed = 5;
  EXPECT_THROW(z.RozptylTrvalky(0.3, false, nullptr, [](const tTrvalkaZahonu&) { throw Exception(QStringLiteral("x")); }),
               Exception);
  EXPECT_EQ(RandSeed, 5);
}

TEST(Vysadby, TheOldestBedLayoutHoldsColoursByIndexAndAHeightInMetres) {
  TMemoryStream s;
  ZapisZakladVeVerzi(s, 3390);
  s.WriteValue<SmallInt>(1);
  // The number of vertices, which has to agree with the four written below; each of them is two
  // coordinates and a byte.
  s.WriteValue<Integer>(4);
  s.WriteValue<Integer>(0xF00B);
  s.WriteValue<Double>(0);
  s.WriteValue<Double>(0);
  for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, 2.0}, {2.0, 2.0}, {2.0, 0.0}}) {
    s.WriteValue<Double>(x);
    s.WriteValue<Double>(y);
    s.WriteValue<Byte>(1);
  }
  s.WriteValue<Byte>(0);
  // Positions in the standard palette, one byte each: the first comes back as the first flower
  // colour, the last as the second leaf colour.
  for (Byte i : {12, 14, 2, 10}) s.WriteValue<Byte>(i);
  s.WriteValue<SmallInt>(50);
  s.WriteValue<Double>(0.245);
  s.SetPosition(0);
  s.NastavVerziSouboru(3390);
  tZahon z(nullptr);
  z.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  // 0.245 m is 24.5 cm, and the height is kept in whole centimetres as 24, not 25.
  EXPECT_EQ(z.r->Vyska, 24);
  EXPECT_EQ(z.BarvyKvetuBgra[0], StandardniPaletaBgra[12]);
  EXPECT_EQ(z.BarvyListuBgra[1], StandardniPaletaBgra[10]);
  EXPECT_EQ(z.KsNaM2, 8);
}

TEST(Vysadby, ASolitaryFlowerIsAsWideAsItsOwnDiameterOrItsRecordSays) {
  // Makes the test plants the ones that elements look up, so it has to exist before the flower
  // asks for its record.
  const tTestovaciDatabanka db(Databanka());
  tKvetina k(nullptr);
  k.r->Rost = 2;
  const tDrevina* d = k.DejDrevinu();
  ASSERT_TRUE(d);
  // Without a diameter of its own the flower is as wide as it is high: 40 cm gives 0.4 m, 80 cm
  // gives 0.8 m. With no height either, the mean of the record's 30 and 50 cm is used, again 0.4
  // m.
  k.r->Vyska = 40;
  EXPECT_DOUBLE_EQ(k.DejPrumerKvetiny(d), 0.4);
  k.r->Vyska = 80;
  EXPECT_DOUBLE_EQ(k.DejPrumerKvetiny(d), 0.8);
  k.r->Vyska = 0;
  EXPECT_DOUBLE_EQ(k.DejPrumerKvetiny(d), 0.4);
  // The flower's own diameter goes before anything the record says.
  k.PrumerRostliny = 0.25;
  EXPECT_DOUBLE_EQ(k.DejPrumerKvetiny(d), 0.25);
  k.PrumerRostliny = 0;
  // Neither a record nor any size of its own: the width falls back to 1 m.
  EXPECT_DOUBLE_EQ(k.DejPrumerKvetiny(nullptr), 1);

  tPocitaciKontext kontext;
  k.PrumerRostliny = 0.4;
  k.Zobraz(kontext.Platno, 3, 4, 0);
  ASSERT_EQ(kontext.Canvas->Kruhy.size(), 1u);
  // The circle has half the diameter as its radius, 0.4 / 2.
  EXPECT_NEAR(kontext.Canvas->Kruhy[0].r, 0.2, 1e-12);
}

TEST(Vysadby, APerennialGrowsTowardsItsFirstFloweringAndWinterHidesIt) {
  const tTestovaciDatabanka db(Databanka());
  const tDrevina* d = Dreviny->RStrom_P(2, nullptr);
  ASSERT_TRUE(d);
  // The plant flowers from June and is a quarter smaller for each month before it: 0.75 in May,
  // 0.25 in March. From June on it stays at full size, and so does an evergreen in any month.
  // Months 0 and 13 are not in the calendar and give 1 as well.
  const struct {
    Integer Mesic;
    Boolean Stalezeleny;
    Double Meritko;
  } pripady[] = {{3, false, 0.25}, {5, false, 0.75}, {6, false, 1}, {10, false, 1}, {3, true, 1}, {0, false, 1}, {13, false, 1}};
  for (const auto& p : pripady) EXPECT_DOUBLE_EQ(DejMeritkoKveteni(d, p.Mesic, p.Stalezeleny), p.Meritko) << p.Mesic;
  EXPECT_DOUBLE_EQ(DejMeritkoKveteni(nullptr, 3, false), 1);

  tKvetina k(nullptr);
  for (Word mesic = 1; mesic <= 12; ++mesic) {
    k.Stalezeleny = false;
    // Others than evergreens are seen from March to November, both included.
    EXPECT_EQ(k.JeVidetVMesici(mesic), mesic >= 3 && mesic <= 11) << mesic;
    k.Stalezeleny = true;
    EXPECT_TRUE(k.JeVidetVMesici(mesic));
  }
}

// The picture of a perennial by the drawing's month: bud the month before flowering,
// flower, fruit the month after, across the turn of the year; only evergreens in winter.
TEST(Vysadby, APerennialShowsBudFlowerFruitOrFoliageByTheMonth) {
  const tDrevina prosincova = Trvalka("Helleborus niger", 20, 30, 9, {12}, 4);
  const tDrevina letni = Trvalka("Salvia nemorosa", 30, 50, 9, {6, 7, 8}, 3);
  const tDrevina strom = RostlinaZeVzoru({"Tilia cordata", tpDrevina, 1, 0, 2000, 1200, 60}, 1);
  // The results are 0 for nothing, 1 foliage, 2 bud, 3 flower and 4 fruit. With flowers switched
  // off and fruit on, July gives fruit for the summer plant, but December gives nothing for the
  // winter one, because it is not evergreen. A tree always gets foliage here, and a missing record
  // gives nothing, even for an evergreen.
  const struct {
    const tDrevina* Zaznam;
    Word Mesic;
    Boolean Kvety, Plody, Stalezeleny;
    Integer Zpusob;
  } pripady[] = {
      {&prosincova, 11, true, false, false, 2},  {&prosincova, 12, true, true, false, 3},
      {&prosincova, 1, true, true, false, 4},    {&prosincova, 1, true, false, false, 0},
      {&prosincova, 1, true, false, true, 1},    {&prosincova, 12, false, true, false, 0},
      {&prosincova, 11, false, false, false, 1}, {&letni, 5, true, true, false, 2},
      {&letni, 7, true, true, false, 3},         {&letni, 7, false, true, false, 4},
      {&letni, 9, true, true, false, 4},         {&letni, 9, true, false, false, 1},    {&letni, 7, false, false, false, 1},
      {&letni, 2, true, true, false, 0},         {&strom, 7, true, true, false, 1},
      {nullptr, 7, true, true, true, 0},
  };
  for (const auto& p : pripady) {
    tVykres v;
    v.AktMesic = p.Mesic;
    v.ZobrazitKvety = p.Kvety;
    v.ZobrazitPlody = p.Plody;
    EXPECT_EQ(DejZpusobKresleniTrvalek(v, p.Zaznam, p.Stalezeleny), p.Zpusob)
        << (p.Zaznam ? p.Zaznam->DejNazevVedecky().toStdString() : "none") << " in month " << p.Mesic;
  }
}

TEST(Vysadby, AnAvenueDrawsOneSymbolPerPlantAndAHedgeItsOutline) {
  const tTestovaciDatabanka db(Databanka());
  tPocitaciKontext k;
  k.Platno.fKX = k.Platno.fKY = 10;
  tRadovaVysadba r(nullptr);
  r.r->Rost = 0;
  NastavDelku(r, 4);
  r.Zobraz(k.Platno, 0, 0, 0);
  // The centre marks of the deciduous symbols stand at the five plants.
  std::set<std::pair<Double, Double>> stredy;
  // One symbol may draw several circles around the same centre. Rounding to thousandths merges
  // them in the set, so that plants are counted and not circles.
  for (const auto& c : k.Canvas->Kruhy) stredy.insert({std::nearbyint(c.x * 1000), std::nearbyint(c.y * 1000)});
  EXPECT_EQ(stredy.size(), 5u);

  // The hedge types draw no symbols at all, only lines.
  for (Byte typ : {2, 3, 4}) {
    SCOPED_TRACE(int(typ));
    k.Canvas->Vymaz();
    r.Typ = typ;
    r.Zobraz(k.Platno, 0, 0, 0);
    EXPECT_TRUE(k.Canvas->Kruhy.empty());
    ASSERT_FALSE(k.Canvas->Useky.empty());
    // Start values beyond any coordinate of the drawing, so that the first segment replaces both.
    Double minY = 1e9, maxY = -1e9;
    for (const auto& u : k.Canvas->Useky) {
      minY = std::min({minY, u.y1, u.y2});
      maxY = std::max({maxY, u.y1, u.y2});
    }
    // The outline goes round the line on both sides.
    EXPECT_LT(minY, 0);
    EXPECT_GT(maxY, 0);
  }
  k.Canvas->Vymaz();
  // -1 stands for no plant chosen, and then even the outline of the hedge is left out.
  r.r->Rost = -1;
  r.Zobraz(k.Platno, 0, 0, 0);
  EXPECT_TRUE(k.Canvas->Useky.empty());
}

TEST(Vysadby, TheLabelLeaderIsOneMoreLineThatMovesTheLabel) {
  tRadovaVysadba r(nullptr);
  r.DejLomenouCaru(0).Vrcholy = {{1, 2, 0}, {5, 2, 0}};
  EXPECT_EQ(r.DejPocetCar(), 1);
  EXPECT_EQ(r.Param(), 35);
  r.r->Par |= rpVynesenaKota;
  ASSERT_EQ(r.DejPocetCar(), 2);
  EXPECT_EQ(r.DejTypCary(1), 0x4201);
  EXPECT_EQ(r.DejTypCary(0), 0xF003);
  // The end of the leader is stored relative to the first vertex, which lies at 1, 2, and handed
  // out with that vertex added.
  const tBodCary b = r.DejBodCary(1, 1);
  EXPECT_DOUBLE_EQ(b.v.xx, r.r->Kota.x2 + 1);
  // The way back takes the vertex off again: 4 - 1 = 3 and 6 - 2 = 4. The vertex itself must not
  // move with the label.
  r.ZmenBodCary(1, 1, Qt::NoModifier, {4, 6, 0});
  EXPECT_DOUBLE_EQ(r.r->Kota.x2, 3);
  EXPECT_DOUBLE_EQ(r.r->Kota.y2, 4);
  EXPECT_EQ(r.DejLomenouCaru(0).Vrcholy[0], (tVrchol{1, 2, 0}));
  // A group's leader is not shifted.
  tSkupina g(nullptr);
  g.r->Par |= rpVynesenaKota;
  EXPECT_DOUBLE_EQ(g.DejBodCary(1, 1).v.xx, g.r->Kota.x2);
}

namespace {

// What the flowering overview is handed, as text: "D7" a woody plant, "K7/ff0000ff" a perennial.
struct tZaznamKveteni : iPrehledKveteni {
  // Calls in the order they came, so a missing, doubled or wrongly sorted entry changes the list.
  QStringList Zapsano;
  void ZapisDataDreviny(SmallInt aRostlina) override { Zapsano << QStringLiteral("D%1").arg(aRostlina); }
  void ZapisDataKvetiny(SmallInt aRostlina, TAlphaColor aBarva) override {
    Zapsano << QStringLiteral("K%1/%2").arg(aRostlina).arg(aBarva, 8, 16, QChar(u'0'));
  }
};

}  // namespace

TEST(Vysadby, PlantsAddThemselvesToTheFloweringOverviewAsWoodyPlantsOrPerennials) {
  tRostlina rostlina(nullptr);
  tSkupina skupina(nullptr);
  tRadovaVysadba rada(nullptr);
  tKvetina kvetina(nullptr);
  kvetina.BarvaKvetuBgra = 0xFF0000FFu;
  tZahon zahon(nullptr);
  // The bed's main colour is its heaviest one.
  zahon.BarvyKvetuBgra = {0xFF00FF00u, 0xFFFF0000u, 0, 0, 0};
  // The second colour weighs 50 against 5, so the bed has to report ffff0000.
  zahon.KvetyV = {5, 50, 0, 0, 0};
  // Two lists, because the plant's data is reached through different base classes for single
  // plants and for areas.
  tRostlinaVBode* bodove[] = {&rostlina, &kvetina};
  tVysadba* plosne[] = {&skupina, &rada, &zahon};
  for (tRostlinaVBode* p : bodove) p->r->Rost = 7;
  for (tVysadba* p : plosne) p->r->Rost = 7;
  struct tPripad {
    tObjektTV* Prvek;
    QString Drevina, Trvalka;
  } pripady[] = {
      {&rostlina, QStringLiteral("D7"), {}},
      {&skupina, QStringLiteral("D7"), {}},
      {&rada, QStringLiteral("D7"), {}},
      {&kvetina, {}, QStringLiteral("K7/ff0000ff")},
      {&zahon, {}, QStringLiteral("K7/ffff0000")},
  };
  for (const tPripad& c : pripady) {
    SCOPED_TRACE(c.Prvek->WhoAmI(nullptr, nullptr));
    for (const bool dreviny : {false, true})
      for (const bool trvalky : {false, true}) {
        // A fresh record for each of the four combinations of the two switches; an element may
        // write only when the switch of its own kind is on.
        tZaznamKveteni z;
        c.Prvek->ZapisBarvyKveteni(&z, dreviny, trvalky);
        QStringList cekane;
        if (dreviny && !c.Drevina.isEmpty()) cekane << c.Drevina;
        if (trvalky && !c.Trvalka.isEmpty()) cekane << c.Trvalka;
        EXPECT_EQ(z.Zapsano, cekane) << dreviny << trvalky;
      }
    // No overview, or no plant: nothing.
    c.Prvek->ZapisBarvyKveteni(nullptr, true, true);
  }
  tZaznamKveteni z;
  rostlina.r->Rost = -1;
  rostlina.ZapisBarvyKveteni(&z, true, true);
  EXPECT_TRUE(z.Zapsano.isEmpty());
}
