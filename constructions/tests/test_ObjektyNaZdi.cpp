// Windows and doors on building walls: their texts, names, order, bar positions, their
// older records, and where they are cut into the walls and marked on the plan.
#include "canvas/BodoveBuffery.h"
#include "constructions/ObjektyNaZdi.h"
#include "constructions/Stavby.h"
#include "elements/tests/AnotaceTestu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Material.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> Zapis(const tObjektNaZdi& o) {
  TMemoryStream s;
  o.Put(s);
  return s.Data();
}

std::unique_ptr<tObjektNaZdi> Pojmenovany(const QString& aNazev) {
  auto o = std::make_unique<tObjektNaZdi>();
  o->Nazev = aNazev;
  return o;
}

}  // namespace

TEST(ObjektyNaZdi, BarPositionTextsReadInTheUsersNotation) {
  tCeskeCislo cesky;
  const struct {
    const char16_t* Text;
    std::vector<Double> Pozice;
  } pripady[] = {
      {u"33,3; 66,7", {33.3, 66.7}},
      {u"  33,3 ;66,7  ", {33.3, 66.7}},
      {u"10;;20", {10, 0, 20}},
      {u"10;x+;20", {10, 0, 20}},
      {u"2*5", {10}},
      {u"", {}},
      {u"   ", {}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(QString::fromUtf16(p.Text).toStdString());
    tObjektNaZdi o;
    o.PrickyPoziceSvisle = {1, 2, 3};
    o.SetPrickyPoziceSvisleText(QString::fromUtf16(p.Text));
    ASSERT_EQ(o.PrickyPoziceSvisle.size(), p.Pozice.size());
    for (size_t i = 0; i < p.Pozice.size(); ++i) EXPECT_NEAR(o.PrickyPoziceSvisle[i], p.Pozice[i], 1e-12);
  }
  tObjektNaZdi o;
  o.PrickyPoziceVodorovne = {10, 20};
  EXPECT_EQ(o.PrickyPoziceVodorovneText(), QStringLiteral("10; 20"));
  o.PrickyPoziceVodorovne = {33.3};
  EXPECT_EQ(o.PrickyPoziceVodorovneText(), QStringLiteral("33,3"));
  EXPECT_EQ(o.PrickyPoziceSvisleText(), QString());
}

TEST(ObjektyNaZdi, NewObjectsAreNamedAfterTheHighestNumberOfTheirKind) {
  tObjektyNaZdi s;
  for (const char* n : {"Okno 1", "okno 3", "Okenice", "Dveře 7"}) s.Pridej(Pojmenovany(QString::fromUtf8(n)), 0);
  const struct {
    Integer Druh;
    const char* Nazev;
  } pripady[] = {{0, "Okno 4"}, {1, "Dveře 8"}, {2, "Pruh 1"}, {-1, "Objekt 1"}, {7, "Objekt 1"}};
  for (const auto& p : pripady) {
    auto o = std::make_unique<tObjektNaZdi>();
    s.ZmenNazevPodleDruhu(o.get(), p.Druh);
    EXPECT_EQ(o->Nazev, QString::fromUtf8(p.Nazev));
  }
  // Renaming keeps an object's own number free for itself.
  s.ZmenNazevPodleDruhu(&s[1], 0);
  EXPECT_EQ(s[1].Nazev, QStringLiteral("Okno 2"));

  tObjektyNaZdi jen;
  jen.Pridej(Pojmenovany(QStringLiteral("Okno")), 0);
  jen.Pridej(std::make_unique<tObjektNaZdi>(), 0);
  jen.Pridej(Pojmenovany(QStringLiteral("Moje")), 0);
  EXPECT_EQ(jen[1].Nazev, QStringLiteral("Okno 1"));
  EXPECT_EQ(jen[2].Nazev, QStringLiteral("Moje"));
}

TEST(ObjektyNaZdi, SortingAndCopiesOfTheList) {
  tObjektyNaZdi s;
  for (const auto& [bod, x] : {std::pair{1, 2.0}, {0, 5.0}, {0, 1.0}}) {
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = bod, o->LevyDolniX = x;
    s.Pridej(std::move(o), 0);
  }
  s.Serad();
  EXPECT_EQ(s[0].LevyDolniX, 1.0);
  EXPECT_EQ(s[1].LevyDolniX, 5.0);
  EXPECT_EQ(s[2].Bod, 1);

  tObjektyNaZdi k;
  k.KopirujOd(s);
  k[0].VyplnMaterial->SetBarva(3, 0, 0);
  EXPECT_NE(k[0].VyplnMaterial->Barva1Bgra, s[0].VyplnMaterial->Barva1Bgra);
  k.KopirujOd(tObjektyNaZdi());
  EXPECT_EQ(k.Count(), 0);
}

TEST(ObjektyNaZdi, BarPositionsSplitTheFreeLength) {
  const struct {
    std::vector<Double> P;
    std::vector<Double> Ocekavane;
  } pripady[] = {{{}, {0.45, 1.0}}, {{0}, {0, 1.0}}, {{150}, {0.9, 1.0}}, {{-20}, {0, 1.0}}};
  for (const auto& p : pripady) {
    const std::vector<Double> v = SpocitejPozicePricek(1.0, 1, 0.1, p.P);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0], p.Ocekavane[0], 1e-12);
    EXPECT_DOUBLE_EQ(v[1], p.Ocekavane[1]);
  }
  // Two bars, the second placed before the first: the starts come back sorted.
  const std::vector<Double> v = SpocitejPozicePricek(1.2, 2, 0.1, {80, 10});
  ASSERT_EQ(v.size(), 3u);
  EXPECT_NEAR(v[0], 0.1 + 0.1, 1e-12);
  EXPECT_NEAR(v[1], 0.8, 1e-12);
  EXPECT_EQ(SpocitejPozicePricek(1.0, -3, 0.1, {}), std::vector<Double>{1.0});
}

TEST(ObjektyNaZdi, RecordsReadBackAndOlderOnesKeepTheLaterFieldsDefault) {
  tObjektNaZdi o;
  o.Nazev = QStringLiteral("Okno 1");
  o.PrickyPoziceSvisle = {25, 75};
  o.PudorysSmerOteviraniDveri = sodVen;
  o.PudorysZpusobOteviraniDveri = zodPosuvneDoleva;
  // Texture materials have kept their form since 3631, colours changed in 5080.
  for (tMaterial* m : o.Materialy()) m->SetTextInt(2);
  o.RamMaterialDole->SetTextInt(9);
  const std::vector<uint8_t> zaznam = Zapis(o);
  TMemoryStream s(zaznam);
  tObjektNaZdi k;
  k.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(Zapis(k), zaznam);
  for (size_t d = 0; d < zaznam.size(); ++d) {
    TMemoryStream kratky(std::vector<uint8_t>(zaznam.begin(), zaznam.begin() + static_cast<ptrdiff_t>(d)));
    tObjektNaZdi c;
    EXPECT_THROW(c.Get(kratky), EReadError) << d;
  }

  // A record as 4662 wrote it has the bar arrays but no door bytes; 4014 neither. Both
  // carry the name as 8-bit text.
  for (const int32_t verze : {4662, 4014}) {
    SCOPED_TRACE(verze);
    std::vector<uint8_t> data(zaznam.begin(), zaznam.end() - 2);
    // The two arrays (24 bytes here) lie before the plan byte.
    if (verze == 4014) data.erase(data.end() - 25, data.end() - 1);
    const size_t zaJmenem = 5 + 4 + static_cast<size_t>(o.Nazev.size()) * 2;
    TMemoryStream stary;
    stary.WriteBuffer(data.data(), 5);
    ZapisAnsiString(stary, o.Nazev);
    stary.WriteBuffer(data.data() + zaJmenem, static_cast<int32_t>(data.size() - zaJmenem));
    TMemoryStream cteni(stary.Data());
    cteni.NastavVerziSouboru(verze);
    tObjektNaZdi c;
    c.Get(cteni);
    EXPECT_EQ(cteni.Zbyva(), 0);
    EXPECT_EQ(c.Nazev, o.Nazev);
    EXPECT_EQ(c.PrickyPoziceSvisle.size(), verze == 4014 ? 0u : 2u);
    EXPECT_EQ(c.PudorysSmerOteviraniDveri, sodDovnitr);
    EXPECT_EQ(c.PudorysZpusobOteviraniDveri, zodZadne);
    EXPECT_EQ(c.RamMaterialDole->TextInt, 9);
  }
}

TEST(ObjektyNaZdi, AListCutInAnObjectKeepsTheObjectsBeforeIt) {
  tObjektyNaZdi s;
  s.Pridej(std::make_unique<tObjektNaZdi>(), 0);
  s.Pridej(std::make_unique<tObjektNaZdi>(), 1);
  TMemoryStream z;
  s.Put(z);
  std::vector<uint8_t> data = z.Data();
  data.resize(data.size() - 3);
  TMemoryStream kratky(data);
  tObjektyNaZdi k;
  EXPECT_THROW(k.Get(kratky), EReadError);
  EXPECT_EQ(k.Count(), 1);
  EXPECT_EQ(k[0].Nazev, QStringLiteral("Okno 1"));

  // A count far beyond the data is refused before anything is made.
  TMemoryStream velky;
  velky.WriteValue<int32_t>(1 << 30);
  TMemoryStream cteni(velky.Data());
  EXPECT_THROW(k.Get(cteni), EReadError);
}

// A 3 m square building: side 0 runs from (−1.5, −1.5) to (−1.5, 1.5); its objects are
// measured from (−1.5, 1.5) downwards.
class ObjektyNaZdiNaStene : public tZaznamovyPohled {};

TEST_F(ObjektyNaZdiNaStene, AnObjectFiveMillimetresOutIsCutSixIsNotButStaysMarked) {
  const struct {
    Double Presah;
    size_t Otvoru;
  } pripady[] = {{0.0, 1}, {0.005, 1}, {0.006, 0}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Presah);
    tStavba st(nullptr);
    auto o = std::make_unique<tObjektNaZdi>();
    o->LevyDolniX = 3.0 - 1.2 + p.Presah;
    o->PudorysZnazornit = zopZobrazit;
    st.ObjektyNaZdi.Pridej(std::move(o), 0);
    std::vector<tmglDynAxyz_D> otvory;
    st.ObjektyNaZdi.PripravOtvory(otvory, 0, {-1.5, 0, -1.5}, {-1.5, 0, 1.5}, 0, 0, 2.5);
    EXPECT_EQ(otvory.size(), p.Otvoru);
    if (!otvory.empty()) {
      // Frame corners at 1.8 + out and 3.0 + out along the side, 0.8 and 2.2 high.
      EXPECT_NEAR(otvory[0][0].z, 3.0 + p.Presah - 1.5, 1e-12);
      EXPECT_NEAR(otvory[0][1].y, 2.2, 1e-12);
      EXPECT_NEAR(otvory[0][2].z, 1.8 + p.Presah - 1.5, 1e-12);
    }
    Canvas->Useky.clear();
    st.ObjektyNaZdi.Zobraz(Platno, st, 1.0, 1.0, false);
    ASSERT_EQ(Canvas->Useky.size(), 1u);
    const auto& u = Canvas->Useky[0];
    EXPECT_NEAR(u.y1, 1.5 - 1.8 - p.Presah, 1e-12);
    // Clamped to the side's end.
    EXPECT_NEAR(u.y2, -1.5, 1e-12);
  }
}

TEST_F(ObjektyNaZdiNaStene, PlanMarksFollowTheCutHeightAndTheDoorKind) {
  tStavba st(nullptr);
  const auto znacka = [&](auto aNastav) {
    st.ObjektyNaZdi.Clear();
    auto o = std::make_unique<tObjektNaZdi>();
    o->Bod = 1;  // from (−1.5, 1.5) to (1.5, 1.5), measured from its end at x 1.5
    o->LevyDolniX = 0.5, o->Sirka = 1.0;
    aNastav(*o);
    st.ObjektyNaZdi.Pridej(std::move(o), 0);
    Canvas->Useky.clear();
    st.ObjektyNaZdi.Zobraz(Platno, st, 1.0, 1.0, false);
    return Canvas->Useky;
  };
  EXPECT_EQ(znacka([](tObjektNaZdi&) {}).size(), 1u);
  EXPECT_TRUE(znacka([](tObjektNaZdi& o) { o.LevyDolniY = 2.5; }).empty());
  EXPECT_EQ(znacka([](tObjektNaZdi& o) { o.LevyDolniY = 2.5, o.PudorysZnazornit = zopZobrazit; }).size(), 1u);
  EXPECT_TRUE(znacka([](tObjektNaZdi& o) { o.PudorysZnazornit = zopNezobrazit; }).empty());
  EXPECT_TRUE(znacka([](tObjektNaZdi& o) { o.PocetX = 0; }).empty());
  EXPECT_TRUE(znacka([](tObjektNaZdi& o) { o.PocetY = 0; }).empty());

  // Hinged left, inwards: the open leaf from P2 (x 0) turned clockwise; outwards from P1 (x 1).
  const auto dovnitr = znacka([](tObjektNaZdi& o) { o.PudorysZpusobOteviraniDveri = zodOtocneDvereLeve; });
  ASSERT_EQ(dovnitr.size(), 2u);
  EXPECT_NEAR(dovnitr[1].x1, 0.0, 1e-12);
  EXPECT_NEAR(dovnitr[1].x2, 0.0, 1e-12);
  EXPECT_NEAR(dovnitr[1].y2, 0.5, 1e-12);
  const auto ven = znacka([](tObjektNaZdi& o) {
    o.PudorysZpusobOteviraniDveri = zodOtocneDvereLeve, o.PudorysSmerOteviraniDveri = sodVen;
  });
  ASSERT_EQ(ven.size(), 2u);
  EXPECT_NEAR(ven[1].x1, 1.0, 1e-12);
  EXPECT_NEAR(ven[1].y2, 2.5, 1e-12);
  // A sliding door: the wall line and its arrow of six strokes.
  EXPECT_EQ(znacka([](tObjektNaZdi& o) { o.PudorysZpusobOteviraniDveri = zodPosuvneDoprava; }).size(), 7u);

  // No object stands on a side that ends at a curve vertex.
  const tVrchol v[4] = {{-1.5, -1.5, 0}, {-1.5, 1.5, 1}, {1.5, 1.5, 0}, {1.5, -1.5, 0}};
  const Integer typ = st.DejTypCary(0);
  st.OdstranCary();
  st.VytvorCaru(4, v, typ);
  EXPECT_TRUE(znacka([](tObjektNaZdi& o) { o.PudorysZnazornit = zopZobrazit; }).empty());
}
