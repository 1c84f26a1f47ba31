/*
 * Checks how a plant's label gets its text and style, where it is placed and drawn, and how its
 * leader is edited by its points. The fixture joins a project, a canvas and one existing plant;
 * the canvas records texts and lines in lists instead of painting, and the tests read the results
 * there. Text and style are also checked through functions of their own, without drawing. The
 * lists grow with each drawing, so they have to be cleared between cases. The last test uses no
 * canvas and works on the leader's stored points alone.
 */
#include "elements/PopisekRostliny.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvasObjekty.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/CislaRostlin.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/tests/ZaznamovePlatno.h"
#include "project/Projekt.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr SmallInt RostlinaSCislem = 4;
// Never given a number by the fixture, so its label shows "?" in place of one.
constexpr SmallInt RostlinaBezCisla = 9;

// Texts are 0.1 m wide per character; every layout and its drawing are recorded.
class tPopiskovePlatno : public tZaznamovePlatno {
public:
  using tZaznamovePlatno::tZaznamovePlatno;

  class tRozvrzeni : public tUniCanvasTextLayout {
  public:
    tRozvrzeni(tPlatno* p, Double x, Double y, Double uhel, Double sirka)
        : tUniCanvasTextLayout(p, x, y, 0, 0, uhel), fSirka(sirka) {}
    // Only the width is filled in, and Ready is set to mark the metrics as usable; the other
    // measures keep their defaults, so no expectation here may depend on them.
    tUniCanvasTextMetrics GetMetrics() override {
      tUniCanvasTextMetrics m;
      m.Ready = true;
      m.Width = fSirka;
      return m;
    }
    Byte AlignX = 0;
    QString Text;

  private:
    Double fSirka;
  };
  struct tText {
    QString Text;
    Double x, y;
    Byte AlignX;
    TColor Barva;
  };
  std::vector<tText> Texty;

  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(Double x1, Double y1, Double, Double, Double aVelikost,
                                                         Double aUhel, Byte aAlignX, Byte, const QString&, Boolean,
                                                         Boolean, Boolean, Boolean, const QString& aText, Boolean,
                                                         tZalamovaniTextu, Double) override {
    // The font size is ignored and the width comes from the character count: "12's" has four, so
    // it is 0.4 m wide at any size.
    auto l = std::make_unique<tRozvrzeni>(Platno(), x1, y1, aUhel, 0.1 * aText.size());
    l->AlignX = aAlignX;
    l->Text = aText;
    return l;
  }
  void DrawTextLayout(tUniCanvasTextLayout* aLayout, TColor aBarva, Double) override {
    // The cast relies on the layout having come from CreateTextLayout above. The position is read
    // at drawing time, so a move made after the layout was created shows in the record.
    auto* l = static_cast<tRozvrzeni*>(aLayout);
    Texty.push_back({l->Text, l->X1, l->Y1, l->AlignX, aBarva});
  }
};

class PopisekRostlinyTest : public ::testing::Test {
protected:
  PopisekRostlinyTest() {
    projekt.Cislovani->PovolitZobrazeni = true;
    projekt.Cisla->PridejPolozku(RostlinaSCislem, 12);
    auto platno = std::make_unique<tPopiskovePlatno>(&kde);
    // The plain pointer is taken before ownership passes to kde; it stays valid only while kde
    // keeps this canvas.
    c = platno.get();
    kde.NastavUniCanvas(std::move(platno));
    kde.Projekt = &projekt;
    // With the 0.5 m font this makes letters 10 pixels high, well above the size at which labels
    // are left out.
    kde.fKX = kde.fKY = 20;  // pixels per metre
    kde.Pozadi = 0xFFFFFF;
    r.Rost = RostlinaSCislem;
    // No flags also means no leader, so the label stands by the symbol until a test sets
    // rpVynesenaKota.
    r.Par = 0;  // an existing plant without settings of its own
    r.KotaUpresneni->Zapnuto = false;
  }

  // The pattern goes in through a local style, so the project's own styles have no say; the kind
  // of numbering, however, stays set in the project after the call.
  QString Text(Byte aDruh, const QString& aVzor, const QString& aPripona = QString()) {
    projekt.Cislovani->DruhCislovani = aDruh;
    tCislovaniRostlinUpresneni0 styl;
    styl.Oznaceni = aVzor;
    return DejTextCislaRostliny(r, *projekt.Cislovani, *projekt.Cisla, styl, aPripona);
  }

  // The canvas holds a pointer to the project, so the project is declared first and destroyed
  // after it.
  tProjekt projekt;
  tPlatno kde;
  tPopiskovePlatno* c = nullptr;
  tRostlinaObj r;
};

}  // namespace

TEST_F(PopisekRostlinyTest, TextFromPatternKindAndNumber) {
  struct {
    SmallInt Rost;
    Byte Druh;
    // Read from the left, a doubled star gives a literal star and the first single one gives the
    // number: "***" is a star and then 12. Once the number is placed, later stars stay as they
    // are, so "a*b*" ends in a star.
    const char* Vzor;
    // A missing code drops the brackets after the number, giving "12", but the brackets around the
    // number stay when the code would come first, giving "(12)".
    const char* InvKod;
    const char* Text;
  } const pripady[] = {
      {RostlinaSCislem, dcCisla, "*", "", "12"},
      {RostlinaSCislem, dcCisla, "*'s", "", "12's"},
      {RostlinaSCislem, dcCisla, "**", "", "*"},
      {RostlinaSCislem, dcCisla, "***", "", "*12"},
      {RostlinaSCislem, dcCisla, "a*b*", "", "a12b*"},
      {RostlinaSCislem, dcCisla, "bez", "", "bez"},
      {RostlinaBezCisla, dcCisla, "*", "", "?"},
      {RostlinaSCislem, dcInventarniKody, "*", "", ""},
      {RostlinaSCislem, dcInventarniKody, "<*>", "K7", "<K7>"},
      {RostlinaSCislem, dcCisloAKod, "*", "K7", "12 (K7)"},
      {RostlinaSCislem, dcCisloAKod, "*", "", "12"},
      {RostlinaSCislem, dcKodACislo, "*", "K7", "K7 (12)"},
      {RostlinaSCislem, dcKodACislo, "*", "", "(12)"},
      {RostlinaBezCisla, dcKodACislo, "*", "K7", "K7 (?)"},
  };
  for (const auto& p : pripady) {
    r.Rost = p.Rost;
    r.InvKod = p.InvKod;
    EXPECT_EQ(Text(p.Druh, p.Vzor), p.Text) << p.Vzor << " " << int(p.Druh) << " " << p.InvKod;
  }

  // The suffix follows the number; abbreviations replace it; the element's own pattern wins.
  r.Rost = RostlinaSCislem;
  // The last case left K7 in the plant; it is cleared so that it cannot get into the texts below.
  r.InvKod.clear();
  EXPECT_EQ(Text(dcCisla, "*", "x3"), "12x3");
  // The element's pattern is set while its settings are still off, so it must have no effect until
  // Zapnuto is true.
  r.KotaUpresneni->Oznaceni = "[*]";
  EXPECT_EQ(Text(dcCisla, "*"), "12");
  r.KotaUpresneni->Zapnuto = true;
  EXPECT_EQ(Text(dcCisla, "*"), "[12]");
  projekt.Cislovani->PouzivatZkratky = true;
  EXPECT_EQ(Text(dcCisla, "*"), "[" + projekt.Cisla->DejZkratkuRostliny(RostlinaSCislem) + "]");
}

TEST_F(PopisekRostlinyTest, StyleByCategoryPlantAndElement) {
  tCislovaniRostlin& cislovani = *projekt.Cislovani;
  cislovani.CislovaniNove.Oznaceni = "N*";
  auto upresneni = std::make_unique<tCislovaniRostlinUpresneni0>();
  upresneni->Oznaceni = "K*";
  // Refinements are stored under a category, here the one after the existing trees, and the list
  // takes over ownership of the object.
  cislovani.CislovaniUpresneni.ZapisPolozku(katListnatyStromStavajici + 1, std::move(upresneni));

  tCislovaniRostlinUpresneni0 styl;
  DejStylCislaRostliny(cislovani, r, katListnatyStromStavajici, styl);
  EXPECT_EQ(styl.Oznaceni, "*'s");
  r.Par |= rpNovaVysadba;
  DejStylCislaRostliny(cislovani, r, katListnatyStromStavajici + 1, styl);
  EXPECT_EQ(styl.Oznaceni, "N*");  // the refinement is switched off
  // From here the category's refinement outranks the general style for new plantings.
  cislovani.CislovaniUpresneni.DejCislovaniProKategorii(katListnatyStromStavajici + 1)->Zapnuto = true;
  DejStylCislaRostliny(cislovani, r, katListnatyStromStavajici + 1, styl);
  EXPECT_EQ(styl.Oznaceni, "K*");
  // The element's own settings come last and outrank both the category and the general style.
  r.KotaUpresneni->Zapnuto = true;
  r.KotaUpresneni->VelikostPisma = 2;
  DejStylCislaRostliny(cislovani, r, katListnatyStromStavajici + 1, styl);
  EXPECT_EQ(styl.VelikostPisma, 2);
}

TEST_F(PopisekRostlinyTest, LabelBesideTheSymbol) {
  // 0.5 m font, "12's" 0.4 m wide; a 4 m symbol has room inside, a 1 m one not.
  struct {
    Double Prumer;
    Boolean Kvetina, PresKmen, VzdyDovnitr;
    // Expected shift of the label from the symbol's centre along y. For example 4 / 20 = 0.2
    // inside, 0.6 × 1 = 0.6 outside, and half of the 0.5 m font for a flower.
    Double Posun;
  } const pripady[] = {
      {4, false, false, false, 0.2},   // D/20 inside
      {1, false, false, false, 0.6},   // 0.6 D outside
      {1, false, false, true, 0.05},   // forced inside
      {0, false, false, false, 0},     // no symbol: q = 0, but 0 > 0 fails: 0.6 D
      {4, true, false, false, -0.25},  // a flower centres: -s/2
      {0.5, false, true, false, 0.3},  // across the trunk without room: 0.6 D
  };
  for (const auto& p : pripady) {
    c->Texty.clear();
    r.KotaPresKmen = p.PresKmen;
    r.KotaVzdyDovnitr = p.VzdyDovnitr;
    // The label's point equals the centre here, so the turn of 0.3 cannot move it and the shift
    // alone is measured.
    KresliCisloRostliny(kde, false, r, katListnatyStromStavajici, 10, 20, 10, 20, 0.3, p.Prumer, nullptr, p.Kvetina);
    ASSERT_EQ(c->Texty.size(), 1u);
    EXPECT_EQ(c->Texty[0].Text, "12's");
    EXPECT_EQ(c->Texty[0].AlignX, 1);
    EXPECT_NEAR(c->Texty[0].x, 10, 1e-9) << p.Prumer;
    EXPECT_NEAR(c->Texty[0].y, 20 + p.Posun, 1e-9) << p.Prumer;
  }
  // Without a leader no line is drawn in any of the cases.
  EXPECT_TRUE(c->Useky.empty());

  // Turned with the symbol about its centre, offset across the text's own direction.
  c->Texty.clear();
  r.KotaPresKmen = r.KotaVzdyDovnitr = false;
  r.KotaUhel = std::numbers::pi / 2;
  KresliCisloRostliny(kde, false, r, katListnatyStromStavajici, 0, 0, 1, 0, std::numbers::pi, 1, nullptr, false);
  ASSERT_EQ(c->Texty.size(), 1u);
  // The point (1, 0) turned by π about (0, 0) lands at (-1, 0). The text runs along +y, so the
  // offset across it, 0.6 × 1, goes towards -x: -1.6.
  EXPECT_NEAR(c->Texty[0].x, -1 - 0.6, 1e-9);
  EXPECT_NEAR(c->Texty[0].y, 0, 1e-9);
}

TEST_F(PopisekRostlinyTest, ColoursAndTooSmallFont) {
  projekt.Cislovani->CislovaniStavajici.BarvaPismaBgra = 0xFFFFFFFF;  // white on a black view
  kde.Pozadi = 0x000000;
  kde.Vybrane = 0x0000FF;
  KresliCisloRostliny(kde, false, r, katListnatyStromStavajici, 0, 0, 0, 0, 0, 1, nullptr, false);
  // The second argument marks the plant as selected, and the canvas's Vybrane colour then replaces
  // the colour of the style.
  KresliCisloRostliny(kde, true, r, katListnatyStromStavajici, 0, 0, 0, 0, 0, 1, nullptr, false);
  ASSERT_EQ(c->Texty.size(), 2u);
  EXPECT_EQ(c->Texty[0].Barva, 0x000000);
  EXPECT_EQ(c->Texty[1].Barva, 0x0000FF);

  // 0.5 m at 3 pixels a metre is 1.5 pixels, rounded to 2: drawn; at 2.5 it is 1.25: not.
  c->Texty.clear();
  kde.fKY = 3;
  KresliCisloRostliny(kde, false, r, katListnatyStromStavajici, 0, 0, 0, 0, 0, 1, nullptr, false);
  kde.fKY = -2.5;
  KresliCisloRostliny(kde, false, r, katListnatyStromStavajici, 0, 0, 0, 0, 0, 1, nullptr, false);
  EXPECT_EQ(c->Texty.size(), 1u);
}

TEST_F(PopisekRostlinyTest, LabelOnALeader) {
  r.Par |= rpVynesenaKota;
  r.Kota.x1 = 1;
  r.Kota.y1 = 0;
  r.Kota.x2 = 3;
  r.Kota.y2 = 0;
  struct {
    // 0 chooses the side by the leader's direction against the text's; 1 puts the text's end at
    // the leader's far point, 2 its middle, 3 its beginning.
    Byte Zarovnani;
    Double KotaUhel;
    Byte AlignX;
    Double PodtrzeniOd, PodtrzeniDo;  // along x from the far end
  } const pripady[] = {
      {0, 0, 0, 0.4, 0},                      // the leader runs with the text: text begins there
      {0, std::numbers::pi, 2, 0, -0.4},      // against it: right-aligned (the text runs to -x)
      {1, 0, 2, 0, -0.4},
      {2, 0, 1, 0.2, -0.2},
      {3, 0, 0, 0.4, 0},
  };
  for (const auto& p : pripady) {
    c->Texty.clear();
    c->Useky.clear();
    r.Kota.Zarovnani = p.Zarovnani;
    r.KotaUhel = p.KotaUhel;
    KresliCisloRostliny(kde, false, r, katListnatyStromStavajici, 0, 0, 0, 0, 0, 2, nullptr, false);
    ASSERT_EQ(c->Texty.size(), 1u);
    EXPECT_EQ(c->Texty[0].AlignX, p.AlignX) << int(p.Zarovnani) << " " << p.KotaUhel;
    EXPECT_NEAR(c->Texty[0].x, 3, 1e-9);
    ASSERT_EQ(c->Useky.size(), 2u);
    EXPECT_NEAR(c->Useky[0].x1, 1, 1e-9);
    EXPECT_NEAR(c->Useky[0].x2, 3, 1e-9);
    // Underline ends are given along the text, so they are turned into x by its direction. For the
    // angle π the cosine is -1: the end at -0.4 lies at 3 + 0.4 = 3.4, and the text runs from
    // there back to 3.
    const Double smer = std::cos(p.KotaUhel);
    EXPECT_NEAR(c->Useky[1].x1, 3 + smer * p.PodtrzeniOd, 1e-9) << int(p.Zarovnani);
    EXPECT_NEAR(c->Useky[1].x2, 3 + smer * p.PodtrzeniDo, 1e-9) << int(p.Zarovnani);
  }

  // The leader and underline switched off one by one; an empty text draws neither.
  r.Kota.Zarovnani = 0;
  r.KotaUhel = 0;
  // Bits 1 and 2 each switch off one of the two lines, so 3 leaves none.
  for (Byte par : {Byte(1), Byte(2), Byte(3)}) {
    c->Useky.clear();
    r.Kota.par = par;
    KresliCisloRostliny(kde, false, r, katListnatyStromStavajici, 0, 0, 0, 0, 0, 2, nullptr, false);
    EXPECT_EQ(c->Useky.size(), par == 3 ? 0u : 1u) << int(par);
  }
  r.Kota.par = 0;
  c->Useky.clear();
  projekt.Cislovani->DruhCislovani = dcInventarniKody;
  // With a bare star as the pattern and no inventory code in the plant, the text comes out empty.
  projekt.Cislovani->CislovaniStavajici.Oznaceni = "*";
  KresliCisloRostliny(kde, false, r, katListnatyStromStavajici, 0, 0, 0, 0, 0, 2, nullptr, false);
  EXPECT_TRUE(c->Useky.empty());
}

TEST(PopisekRostliny, LeaderPointsForEditing) {
  tRostlinaObj r;
  r.Kota.x1 = 1;
  r.Kota.y1 = 1;
  r.Kota.x2 = 4;
  r.Kota.y2 = 1;
  r.KotaUhel = std::numbers::pi / 2;
  const tBod uchyt = DejBodKoty(r, 2, std::numbers::pi / 2);
  // The handle for turning lies 3 units from the far end (4, 1). The symbol's turn is taken off
  // the text's angle, π/2 - π/2 = 0, so it goes along +x to 7.
  EXPECT_NEAR(uchyt.xx, 7, 1e-9);
  EXPECT_NEAR(uchyt.yy, 1, 1e-9);
  EXPECT_EQ(DejBodKoty(r, 1, 0), (tBod{4, 1}));
  // An unknown point number gives a default point.
  EXPECT_EQ(DejBodKoty(r, 5, 0), (tBod{}));

  // With Shift the other end follows onto the ray from the centre, keeping its distance.
  ZmenBodKoty(r, 0, true, {0, 2});
  EXPECT_EQ(r.Kota.x1, 0);
  EXPECT_NEAR(r.Kota.x2, 0, 1e-9);
  // The far end was √17, about 4.12, from the centre; the ray now runs through (0, 2), so it moves
  // to (0, 4.12).
  EXPECT_NEAR(r.Kota.y2, std::hypot(4, 1), 1e-9);
  ZmenBodKoty(r, 1, false, {5, 0});
  EXPECT_EQ(r.Kota.x1, 0);
  EXPECT_EQ(r.Kota.y1, 2);

  ZmenBodKoty(r, 2, false, {6, 1});
  // The angle is taken from the far end, now (5, 0), to the dragged point: (1, 1) gives π/4.
  EXPECT_NEAR(r.KotaUhel, std::atan2(1, 1), 1e-12);
  ZmenBodKoty(r, 2, true, {10, 1});
  // With Shift the angle snaps to steps of 15°: the direction (5, 1) is about 11.3° and becomes
  // 15°, or π/12.
  EXPECT_NEAR(r.KotaUhel, std::numbers::pi / 12, 1e-12);
  ZmenBodKoty(r, 7, true, {10, 1});
  // An unknown point number changes nothing.
  EXPECT_EQ(r.Kota.x2, 5);
}
