// Plant symbols on the plan: the outline tables, the plain forms of small symbols, culling
// at the canvas limits, the choice of user and standard symbols, category codes, the age
// that reaches a size, row motifs, and symbols drawn from the pixels they lit.
#include "canvas/MichaniJakoQt.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/Nahoda.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/SymbolyRostlinZnacky.h"
#include "elements/Vykres.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>
#include <QImage>
#include <cmath>
#include <functional>

namespace {

Double Polomer(const tBodObrysu& b) { return std::hypot(b.x, b.y); }

// Draws as a plain circle of the given radius and records every call.
class tKruhovaZnacka : public tZnacka {
public:
  explicit tKruhovaZnacka(SmallInt aId) : tZnacka(zn_Normalni) { id = aId; }
  Boolean Prekreslit = false;
  Integer Kresleni = 0;
  int32_t Seminko = 0;
  Double r = 0;

  void Zobraz(tPlatno& Kde, Double x, Double y, Double ar, Boolean, Boolean, const tSrafovaniVPudoryseObj*) override {
    ++Kresleni;
    Seminko = RandSeed;
    r = ar;
  }
  Boolean VyzadujePrekresleni() const override { return Prekreslit; }
};

struct tUzivatelskeZnackyVTestu {
  ~tUzivatelskeZnackyVTestu() { UzivatelskeZnacky().Vymaz(); }
};

}  // namespace

TEST(SymbolyRostlin, OutlineTablesFollowTheirRadii) {
  const tObrysSymbolu& l = ObrysListnace();
  const tObrysSymbolu& j = ObrysJehlicnanu();
  EXPECT_EQ(l[0].x, l[36].x);
  EXPECT_EQ(j[0].y, j[36].y);
  for (Integer i = 1; i <= 36; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Polomer(l[i]), (i / 2) % 2 == 0 ? 100 : 91, 1.5);
    EXPECT_NEAR(Polomer(j[i]), i % 2 == 1 ? 72 : i % 4 == 0 ? 121 : 95, 1.0);
  }
  // 10° points of the deciduous outline lie exactly on their angle, truncated.
  EXPECT_EQ(l[9].x, 0);
  EXPECT_EQ(l[9].y, 100);
}

TEST(SymbolyRostlin, SmallSymbolsAreDrawnPlainWhateverTheQuality) {
  struct tPripad {
    Boolean Listnac;
    Double Prumer;
    Boolean Kvalita;
    size_t Kruhu;       // outline circle plus centre mark
    Boolean Obrys;      // the outline is curve pieces
    size_t Usecek;      // strokes of the plain conifer
  };
  const tPripad pripady[] = {
      {true, 13, true, 2, false, 0},  {true, 13, false, 2, false, 0},  {true, 40, false, 2, false, 0},
      {true, 40, true, 1, true, 0},   {false, 13, true, 1, false, 4},  {false, 13, false, 1, false, 4},
      {false, 40, true, 0, true, 0},
  };
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.Listnac << " " << p.Prumer << " " << p.Kvalita);
    tPocitaciKontext k;
    if (p.Listnac)
      KresliSymbolListnace(k.Platno, nullptr, 0, 0, p.Prumer, true, p.Kvalita, nullptr);
    else
      KresliSymbolJehlicnanu(k.Platno, nullptr, 0, 0, p.Prumer, true, p.Kvalita, nullptr);
    EXPECT_EQ(k.Canvas->Kruhy.size(), p.Kruhu);
    if (p.Obrys) {
      EXPECT_GT(k.Canvas->Useky.size(), 30u);
    } else {
      EXPECT_EQ(k.Canvas->Useky.size(), p.Usecek);
    }
  }
}

TEST(SymbolyRostlin, ThePlainConiferHasNoCentreMarkAndTheFullOneATriangle) {
  tPocitaciKontext k;
  KresliSymbolJehlicnanu(k.Platno, nullptr, 10, 20, 12, true, true, nullptr);
  ASSERT_EQ(k.Canvas->Kruhy.size(), 1u);
  EXPECT_DOUBLE_EQ(k.Canvas->Kruhy[0].r, 6);
  k.Canvas->Vymaz();
  // Without the outline only the triangle of side D/12 stays: three strokes.
  KresliSymbolJehlicnanu(k.Platno, nullptr, 10, 20, 120, false, true, nullptr);
  EXPECT_TRUE(k.Canvas->Kruhy.empty());
  ASSERT_EQ(k.Canvas->Useky.size(), 3u);
  EXPECT_NEAR(k.Canvas->Useky[0].x2 - k.Canvas->Useky[0].x1, 10, 1e-9);
}

TEST(SymbolyRostlin, APlantJustOutsideTheLimitsIsStillDrawn) {
  for (const auto& [x, kresli] : {std::pair{1000 + 9.9, true}, std::pair{1000 + 10.1, false}}) {
    tPocitaciKontext k;
    KresliSymbolListnace(k.Platno, nullptr, x, 0, 10, true, false, nullptr);
    EXPECT_EQ(!k.Canvas->Kruhy.empty(), kresli) << x;
  }
}

TEST(SymbolyRostlin, UserAndStandardSymbolsAndTheirFallbacks) {
  const tUzivatelskeZnackyVTestu uklid;
  auto z = std::make_unique<tKruhovaZnacka>(7);
  tKruhovaZnacka* znacka = z.get();
  UzivatelskeZnacky().Pridej(std::move(z));
  tDrevina listnac = PrazdnaDrevina();
  listnac.Cha.Typ = 1;
  tProjekt pr;
  tPocitaciKontext k;
  k.Platno.Projekt = &pr;

  RandSeed = 12345;
  KresliSymbolRostliny(nullptr, 7, k.Platno, 3, 4, 10, &listnac, 5, true, true, false, nullptr);
  EXPECT_EQ(znacka->Kresleni, 1);
  EXPECT_EQ(znacka->Seminko, 13);
  EXPECT_DOUBLE_EQ(znacka->r, 5);
  EXPECT_EQ(RandSeed, 12345);

  // No user symbol 8: the category's standard symbol of the project.
  pr.Vykres->StdZnacky[4] = 7;
  KresliSymbolRostliny(nullptr, 8, k.Platno, 0, 0, 10, &listnac, 5, true, true, false, nullptr);
  EXPECT_EQ(znacka->Kresleni, 2);
  KresliSymbolRostliny(nullptr, 0, k.Platno, 0, 0, 10, &listnac, 11, true, true, false, nullptr);
  EXPECT_EQ(znacka->Kresleni, 2);

  // A selected plant whose symbol must redraw itself gets the built-in symbol.
  znacka->Prekreslit = true;
  k.Canvas->Vymaz();
  KresliSymbolRostliny(nullptr, 7, k.Platno, 0, 0, 10, &listnac, 5, true, false, true, nullptr);
  EXPECT_EQ(znacka->Kresleni, 2);
  EXPECT_EQ(k.Canvas->Kruhy.size(), 2u);
}

TEST(SymbolyRostlin, CategoryCodes) {
  struct tPripad {
    Byte TypPolozky, Typ, Vzrust;
    Integer Par;
    SmallInt Kacet;
    Boolean SeStavem;
    SmallInt Kategorie;
  };
  const tPripad pripady[] = {
      {tpDrevina, 0, 0, 0, -1, true, 1},   {tpDrevina, 0, 0, 1, -1, true, 2},
      {tpDrevina, 0, 1, 0, -1, true, 3},   {tpDrevina, 1, 0, 1, -1, true, 6},
      {tpDrevina, 1, 1, 0, -1, true, 7},   {tpDrevina, 1, 2, 1, -1, true, 10},
      {tpDrevina, 0, 2, 0, -1, true, 9},   {tpTrvalka, 0, 0, 1, -1, true, 34},
      {tpTrvalka, 0, 0, 0, -1, true, 81},  {tpDrevina, 1, 0, 4, -1, true, 12},
      {tpDrevina, 1, 0, 4, 5, true, 11},   {tpDrevina, 1, 0, 4, 5, false, 5},
      {tpDrevina, 1, 0, 0, 6, true, 5},
  };
  tProjekt pr;
  pr.Vykres->Realna = true;
  pr.Vykres->Stari = 5;
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(testing::Message() << int(p.TypPolozky) << int(p.Typ) << int(p.Vzrust) << " " << p.Par
                                    << " " << p.Kacet);
    tDrevina d = PrazdnaDrevina();
    d.TypPolozky = p.TypPolozky;
    d.Cha.Typ = p.Typ;
    d.Cha.Vzrust = p.Vzrust;
    tRostlinaObj r;
    r.Par = p.Par;
    r.Kacet = p.Kacet;
    EXPECT_EQ(DejKategoriiRostliny(&pr, &d, r, p.SeStavem), p.Kategorie);
  }
  tRostlinaObj r;
  r.Par = rpChybneUmistena;
  EXPECT_EQ(DejKategoriiKvetiny(&pr, r, true), 12);
  pr.Vykres->OdlisitChybne = false;
  EXPECT_EQ(DejKategoriiKvetiny(&pr, r, true), 81);
}

TEST(SymbolyRostlin, AgeThatReachesASize) {
  tDrevina d = RostlinaZeVzoru({"Acer", tpDrevina, 1, 0, 1000, 800, 25}, 1);
  // Ages 2, 4, ..., 25; the default curve's first two heights are 21 % and 41 %.
  EXPECT_EQ(VekRostlinyDleVelikosti(d, 0), 0);
  EXPECT_EQ(VekRostlinyDleVelikosti(d, 210), 2);
  EXPECT_EQ(VekRostlinyDleVelikosti(d, 310), 3);
  EXPECT_EQ(VekRostlinyDleVelikosti(d, 5000), 25);
  d.Cha.Vyska = 0;
  EXPECT_EQ(VekRostlinyDleVelikosti(d, 0), 0);
}

TEST(SymbolyRostlin, MotifsEndOnTheirSegmentsEnd) {
  struct tUseky {
    std::vector<tBod> Konce;
  };
  const auto pridej = [](tPlatno*, void* Data, Integer, Double, Double, Double x2, Double y2) {
    static_cast<tUseky*>(Data)->Konce.push_back({x2, y2});
  };
  tPocitaciKontext k;
  for (const auto& [motiv, posledni] : {std::pair{MotivListnateho.data(), 5}, std::pair{MotivJehlicnateho.data(), 6},
                                        std::pair{MotivPnouciho.data(), 8}}) {
    tUseky u;
    KresliMotivUseku(k.Platno, pridej, &u, {0, 0}, {0, 32}, motiv, posledni);
    ASSERT_FALSE(u.Konce.empty());
    EXPECT_NEAR(u.Konce.back().xx, 0, 1e-9);
    EXPECT_NEAR(u.Konce.back().yy, 32, 1e-9);
  }
  // The climbers' third step (13, 2) is straight: one piece from (−3, 10) to (−2, 13).
  tUseky u;
  KresliMotivUseku(k.Platno, pridej, &u, {0, 0}, {0, 32}, MotivPnouciho.data(), 2);
  EXPECT_NEAR(u.Konce.back().xx, -2, 1e-9);
  EXPECT_NEAR(u.Konce.back().yy, 13, 1e-9);
  EXPECT_NEAR(u.Konce[u.Konce.size() - 2].xx, -3, 1e-9);
}

TEST(SymbolyRostlin, SinglePlantMarks) {
  tPocitaciKontext k;
  for (Integer druh = 0; druh <= 7; ++druh) {
    k.Canvas->Vymaz();
    KresliZnackuJednotliveRostliny(k.Platno, 1, 1, druh);
    const Boolean kriz = druh >= 1 && druh <= 4;
    EXPECT_EQ(k.Canvas->Useky.size(), kriz ? 2u : 0u) << druh;
    EXPECT_EQ(k.Canvas->Kruhy.size(), druh == 5 || druh == 6 ? 1u : 0u) << druh;
  }
  KresliZnackuJednotliveRostliny(k.Platno, 1, 1, 6);
  EXPECT_NEAR(k.Canvas->Kruhy.back().r, 0.05, 1e-12);
}

namespace {

// A symbol drawn by aKresli as a plan's view at 1:5 draws it, in aBarva, with the pixels
// of its lines kept in aPixely or none.
QImage NakresliSymbol(const std::function<void(tPlatno&)>& aKresli, TAlphaColor aBarva, Double aPosunX = 0) {
  QImage obraz = PodkladOvereni(QImage::Format_ARGB32_Premultiplied, 120);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  platno.fKX = 5.3;
  platno.fKY = -5.3;
  platno.PosunX = aPosunX;
  platno.PosunY = -2;
  platno.BezierNLQ1 = 4;
  platno.TransPrjXy(0, 120, platno.LimX1, platno.LimY1);
  platno.TransPrjXy(120, 0, platno.LimX2, platno.LimY2);
  auto& canvas = static_cast<tTvlPainterCanvas&>(*platno.UniCanvas);
  canvas.BeginDraw();
  canvas.VyhlazovaniZapnout();
  canvas.XXPen.SetColorBgra(aBarva);
  canvas.XXPen.SetWidth(1);
  canvas.Brush.SetStyle(bsClear);
  aKresli(platno);
  canvas.EndDraw();
  return obraz;
}

}  // namespace

// A symbol's outline and centre mark drawn from the pixels it lit give the picture it is
// drawn straight: at its first paint, then from what is kept, in another colour, with the
// view moved, and a symbol changed in the same place.
TEST(SymbolyRostlin, SymbolsDrawnFromTheirKeptPixelsAsDrawnStraight) {
  struct tPripad {
    const char* Nazev;
    Boolean Listnac, Obrys, VysokaKvalita;
    Double Prumer;
  };
  const tPripad pripady[] = {
      {"deciduous", true, true, true, 9},        {"deciduous, small", true, true, true, 2.2},
      {"deciduous, plain", true, true, false, 9}, {"deciduous, the mark alone", true, false, true, 9},
      {"conifer", false, true, true, 9},          {"conifer, small", false, true, true, 2.2},
  };
  constexpr TAlphaColor kZelena = 0xFF206040, kVybrana = 0x90D02010;
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    tDrzenePixelySrafy pixely;
    const auto symbol = [&](Double aPrumer, const tDrzenePixelySrafy* aPixely) {
      return [&, aPrumer, aPixely](tPlatno& aKde) {
        const auto kresli = p.Listnac ? KresliSymbolListnace : KresliSymbolJehlicnanu;
        Double x = 0, y = 0;
        aKde.TransPrjXy(61, 58, x, y);
        kresli(aKde, nullptr, x + 0.013, y - 0.021, aPrumer, p.Obrys, p.VysokaKvalita, nullptr, aPixely);
      };
    };
    struct tKrok {
      TAlphaColor Barva;
      Double PosunX, Prumer;
    };
    const tKrok kroky[] = {{kZelena, 0, p.Prumer},   {kZelena, 0, p.Prumer},      {kZelena, 0, p.Prumer},
                           {kVybrana, 0, p.Prumer},  {kZelena, 0, p.Prumer},      {kZelena, 0.4, p.Prumer},
                           {kZelena, 0.4, p.Prumer}, {kZelena, 0.4, p.Prumer + 1}, {kZelena, 0.4, p.Prumer + 1}};
    for (size_t k = 0; k < std::size(kroky); ++k) {
      SCOPED_TRACE(k);
      const tKrok& krok = kroky[k];
      const QImage rovnou = NakresliSymbol(symbol(krok.Prumer, nullptr), krok.Barva, krok.PosunX);
      EXPECT_TRUE(NakresliSymbol(symbol(krok.Prumer, &pixely), krok.Barva, krok.PosunX) == rovnou);
      EXPECT_FALSE(rovnou == NakresliSymbol([](tPlatno&) {}, krok.Barva, krok.PosunX));
    }
    const std::shared_ptr<const tUlozenePixelySrafy> drzene = pixely.Drzene();
    ASSERT_TRUE(drzene);
    EXPECT_FALSE(drzene->Mista.empty());
  }
}
