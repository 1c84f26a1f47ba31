/*
 * Reads a maker's tab-separated product table into texture records, checks which lines are kept,
 * then fills a whole catalogue from the built-in lists. Records stay in the maker's table under
 * their product id until Predej puts one into a numbered slot of a tTextury. Slot numbers are
 * fixed and have gaps, so the counts and sample slots reveal entries that have shifted.
 */
#include "resources/TexturyVyrobcu.h"

#include "core/Proudy.h"
#include "platform/Vyjimky.h"
#include "resources/Textury.h"
#include "resources/VestaveneTextury.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Puts the heading line in front and encodes the text in code page 1250 with CRLF between lines.
// The heading also shows the order of the fields in the rows below.
QByteArray Tabulka(std::initializer_list<const char*> aRadky) {
  QString text = QStringLiteral("Platný\tId\tNázev\tKategorie\tSoubor\tŠířka\tVýška\tTloušťka\tDělitelnost X\tDělitelnost Y\tVyrábí se\tURL");
  for (const char* r : aRadky) text += QStringLiteral("\r\n") + QString::fromUtf8(r);
  return PrevedNa1250(text);
}

}  // namespace

TEST(TexturyVyrobcu, ProductLines) {
  tTexturyDiton d;
  // Four lines survive: 22249010101, 2, 6 and 7. Dropped are a width with a space in it, a first
  // field other than capital A, a zero width, a repeated id and a line without sizes. Both decimal
  // comma and decimal point are read.
  d.NactiData(Tabulka({
      "A\t22249010101\tKombi 6 přírodní\tDlažby skladebné\tditon-kombi-přírodní.webp\t4,800\t3,600\t0,06\t4\t4\tA\thttps://x/k",
      "A\t2\tTečka\tK\ts.webp\t4.800\t3.6\t\t8\t8\tA",
      "A\t3\tMezera\tK\ts.webp\t4 800\t3,6",
      "a\t4\tMala\tK\ts.webp\t1\t1",
      "N\t5\tNeplatna\tK\ts.webp\t1\t1",
      "A\t6\tSedm\tK\ts.webp\t1\t2",
      "A\t7\tSpatne deleni\tK\ts.webp\t1\t1\t0\tx\t4\tA\thttps://y",
      "A\t8\tNulova\tK\ts.webp\t0\t1",
      "A\t22249010101\tDuplicitni\tK\ts.webp\t1\t1",
      "A\t9\tKratky",
  }));
  // Looking records up by id keeps the checks independent of the order in the table.
  std::map<QString, const tTexturaVyrobce*> v;
  for (int i = 0; i < d.Count(); ++i) v[d[i]->Id] = d[i];
  ASSERT_EQ(v.size(), 4u);
  const tTexturaVyrobce* k = v.at("22249010101");
  // The maker's name is put before both category and name; the name also shows that the first of
  // two lines with the same id was kept.
  EXPECT_EQ(k->Kategorie, QStringLiteral("Diton - Dlažby skladebné"));
  EXPECT_EQ(k->Nazev, QStringLiteral("Diton - Kombi 6 přírodní"));
  EXPECT_EQ(k->Soubor, QStringLiteral("diton-kombi-přírodní.webp"));
  EXPECT_DOUBLE_EQ(k->SirkaM, 4.8);
  EXPECT_DOUBLE_EQ(k->VyskaM, 3.6);
  EXPECT_DOUBLE_EQ(k->TloustkaM, 0.06);
  // Four tiles may be reduced to two, each at least 150 pixels. An undivided texture, like product
  // 6 below, has a minimum of 1.
  EXPECT_EQ(std::tuple(k->DelitelnostX, k->DelitelnostY, k->MinDelitelnostX, k->MinDelitelnostY, k->MinVelikostDilkuPxX,
                       k->MinVelikostDilkuPxY),
            std::tuple(4, 4, 2, 2, 150, 150));
  EXPECT_EQ(k->Url, "https://x/k");
  EXPECT_DOUBLE_EQ(v.at("2")->SirkaM, 4.8);
  EXPECT_EQ(v.at("2")->TloustkaM, 0);
  EXPECT_EQ(v.at("2")->DelitelnostX, 8);
  EXPECT_TRUE(v.at("2")->Url.isEmpty());  // eleven fields: no address
  EXPECT_EQ(std::tuple(v.at("6")->TloustkaM, v.at("6")->DelitelnostX, v.at("6")->MinVelikostDilkuPxX), std::tuple(0.0, 1, 1));
  // The unreadable x leaves the division at 1, and the address later in the same line is not taken
  // either.
  EXPECT_EQ(std::tuple(v.at("7")->DelitelnostX, v.at("7")->Url), std::tuple(1, QString()));
  EXPECT_EQ(d.NazevVyrobce(), "DITON s.r.o.");

  tTextury t;
  // The slot number is chosen by the caller; the product id only selects the record.
  d.Predej(t, 740, "7");
  EXPECT_EQ(t.Dej(740)->Vyrobce(), "DITON");
  try {
    d.Predej(t, 741, "99");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Chybějící textura výrobce, ID = \"99\" (DITON s.r.o.)."));
  }
  auto duplicitni = std::make_unique<tTexturaDiton>();
  duplicitni->Id = "2";
  try {
    // Loading skips a repeated id silently, but adding one from code throws.
    d.Add(std::move(duplicitni));
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Pokus o zapsání duplicitní textury, ID = \"2\" (DITON s.r.o.)."));
  }
}

TEST(TexturyVyrobcu, TheBuiltInTableAndTheWholeCatalogue) {
  const tTexturyDiton& d = TexturyDiton();
  ASSERT_EQ(d.Count(), 146);
  std::map<std::pair<int, int>, int> deleni;
  for (int i = 0; i < d.Count(); ++i) ++deleni[{d[i]->DelitelnostX, d[i]->DelitelnostY}];
  // The groups add up to the whole table: 139 + 5 + 2 = 146.
  EXPECT_EQ(deleni, (std::map<std::pair<int, int>, int>{{{4, 4}, 139}, {{4, 1}, 5}, {{8, 8}, 2}}));

  const tSlozkyTextur puvodni = SlozkyTextur;
  SlozkyTextur.Textury = "/textury/";
  tTextury t;
  NaplnVestaveneTextury(t);
  // The folder can be put back at once because the paths were composed while filling; the checks
  // below still expect /textury/.
  SlozkyTextur = puvodni;
  ASSERT_EQ(t.Count(), 909);
  for (int i : {0, 16, 17, 18, 19}) EXPECT_EQ(t.Dej(i), nullptr) << i;
  int pocet = 0;
  for (int i = 0; i < t.Count(); ++i) pocet += t.Dej(i) != nullptr;
  // The sum is 904, which with the five empty slots above makes the 909 of Count.
  EXPECT_EQ(pocet, 657 + 62 + 39 + 146);
  EXPECT_EQ(t.Dej(618)->Nazev(), QStringLiteral("Stěna - Plech 03"));
  EXPECT_EQ(t.Dej(618)->Soubor(), QStringLiteral("/textury/Stěna - Plech 03.bmp"));
  EXPECT_EQ(t.Dej(887)->VyskaM(), 3.2);
  EXPECT_EQ(t.Dej(1)->VyskaM(), 0.64);
  EXPECT_NEAR(t.Dej(204)->SirkaM(), 0.2116667, 1e-7);
  EXPECT_NEAR(t.Dej(211)->VyskaM(), 0.0307763, 1e-7);
  EXPECT_EQ(t.Dej(211)->VyskaM(), double(float(t.Dej(211)->VyskaM())));  // single precision
  EXPECT_EQ(t.Dej(290)->Soubor(), QStringLiteral("/textury/Kura/Ailanthus altissima.jpg"));
  const tTextura* kombi = t.Dej(736);
  EXPECT_EQ(kombi->Kategorie(), QStringLiteral("Diton - Dlažby skladebné"));
  EXPECT_EQ(kombi->Nazev(), QStringLiteral("Diton - Kombi 6 přírodní"));
  EXPECT_EQ(std::pair(kombi->SirkaM(), kombi->VyskaM()), std::pair(4.8, 3.6));
  EXPECT_FALSE(kombi->Url().isEmpty());
  EXPECT_EQ(t.Dej(908)->Soubor(), QStringLiteral("/textury/gcmood-zem-1.tvtx1"));

  auto vlastni = std::make_unique<tTextura>(TBytes{1, 2, 3}, nullptr, "a.png", "K", "N", 1, 1);
  // A texture of the user's own goes behind the built-in ones, so its number is the former count.
  EXPECT_EQ(t.PridejVlastni(std::move(vlastni)), 909);
}
