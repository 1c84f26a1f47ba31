/*
 * Runs a project's editing operations through a plan window and checks what they leave behind:
 * vertex positions, drawing order, selection, layers and undo steps. Tests build a fresh
 * tPudorysUprav, add curves, select some or activate a vertex, call the operation and read the
 * result back from the project. The active vertex and the selection live in the project, so the
 * operations find their subject there. A refused operation is expected to store no undo step.
 */
#include "project/Projekt.h"

#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/TovarnaPrvku.h"
#include "elements/VolnyText.h"
#include "project/VlastnenePrvky.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A plan window over real curves, so that undo copies and split copies go through the
// element factory like the project's own.
struct tPudorysUprav {
  tTestHlavniOkno Hlavni;
  tProjekt Pr;
  QStringList Zaznam;
  // Must stay after Pr and Zaznam: its initializer uses both, and members are constructed in
  // declaration order. What the window records is read back from Zaznam.
  tTestOknoProjektu Okno{Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("P")};

  // An open curve through (0, 0), (1, 0), ... at position (x, 0).
  tKresleniKrivka* Krivka(Integer aPocet, Double x = 0) {
    auto p = std::make_unique<tKresleniKrivka>(&Pr);
    std::vector<tVrchol> v;
    for (Integer i = 0; i < aPocet; ++i) v.push_back({static_cast<Double>(i), 0, 0});
    p->OdstranCary();
    p->VytvorCaru(aPocet, v.data(), 0xF003);
    p->SetX(x);
    Boolean ok = false;
    return static_cast<tKresleniKrivka*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok));
  }
  std::vector<Double> XVrcholu(const tObjektTV& p) const {
    std::vector<Double> r;
    for (Integer i = 0; i < p.DejPocetBodu(0); ++i) r.push_back(p.DejAbsBodCary(0, i).xx);
    return r;
  }
  std::vector<Integer> Id() const {
    std::vector<Integer> v;
    for (Integer i = 0; i < Pr.VsechnyPrvky->GetCount(); ++i) v.push_back(Pr.VsechnyPrvky->GetItem(i)->IdPrvku());
    return v;
  }
  // Adding curves through Krivka stores no step, so tests can compare this count with plain
  // numbers.
  Integer PocetUndo() const { return Pr.UndoData->Count(); }
};

}  // namespace

// The split cuts the line at the active vertex and drops that vertex. Of vertices 0 to 4 with 2
// active, the first part keeps 0 and 1, the second gets 3 and 4. With 1 or 3 active one part would
// have a single vertex, so the element stays whole; an empty Druhy marks those cases.
TEST(ProjektUpravy, RozdeleniVeVrcholuJenUprostredDlouheCary) {
  struct {
    Integer Vrcholu, Aktivni;
    std::vector<Double> Prvni, Druhy;
  } pripady[] = {
      {5, 2, {0, 1}, {3, 4}},
      {6, 2, {0, 1}, {3, 4, 5}},
      {5, 1, {0, 1, 2, 3, 4}, {}},
      {5, 3, {0, 1, 2, 3, 4}, {}},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(testing::Message() << c.Vrcholu << " vrcholu, aktivni " << c.Aktivni);
    tPudorysUprav t;
    tKresleniKrivka* p = t.Krivka(c.Vrcholu, 10);
    p->AktivujBod(0, c.Aktivni, &t.Pr, true);
    t.Pr.RozdeleniPrvku(&t.Okno);
    EXPECT_EQ(t.XVrcholu(*p), [&] {
      std::vector<Double> v;
      for (Double x : c.Prvni) v.push_back(x + 10);
      return v;
    }());
    ASSERT_EQ(t.Pr.VsechnyPrvky->GetCount(), c.Druhy.empty() ? 1 : 2);
    if (c.Druhy.empty()) {
      EXPECT_EQ(t.PocetUndo(), 0);
      continue;
    }
    const tObjektTV* druhy = t.Pr.VsechnyPrvky->GetItem(1);
    std::vector<Double> ocekavane;
    for (Double x : c.Druhy) ocekavane.push_back(x + 10);
    EXPECT_EQ(t.XVrcholu(*druhy), ocekavane);
    // The second part is an element with its own id. No vertex stays active, because the active
    // one is gone from both parts.
    EXPECT_NE(druhy->IdPrvku(), p->IdPrvku());
    EXPECT_FALSE(druhy->Sel);
    EXPECT_EQ(t.Pr.BodPrvek, nullptr);
    // One undo gives back the single element.
    t.Pr.Undo(t.Okno);
    ASSERT_EQ(t.Pr.VsechnyPrvky->GetCount(), 1);
    // Read from the list, not through p, because undo may have put another object in its place.
    EXPECT_EQ(t.Pr.VsechnyPrvky->GetItem(0)->DejPocetBodu(0), c.Vrcholu);
  }
}

TEST(ProjektUpravy, PretoceniCaryAPosunAktivnihoVrcholu) {
  tPudorysUprav t;
  tKresleniKrivka* ctyri = t.Krivka(4);
  tKresleniKrivka* pet = t.Krivka(5);
  tKresleniKrivka* pevna = t.Krivka(3);
  // With this bit set on its line, the curve is expected to keep its vertex order although it is
  // selected too.
  pevna->DejLomenouCaru(0).tCary |= 0x200;
  for (tObjektTV* p : {static_cast<tObjektTV*>(ctyri), static_cast<tObjektTV*>(pet), static_cast<tObjektTV*>(pevna)})
    t.Pr.Select(p, &t.Okno, true);
  ctyri->AktivujBod(0, 1, &t.Pr, true);
  t.Pr.PretoceniPrvku(&t.Okno);
  EXPECT_EQ(t.XVrcholu(*ctyri), (std::vector<Double>{3, 2, 1, 0}));
  EXPECT_EQ(t.XVrcholu(*pet), (std::vector<Double>{4, 3, 2, 1, 0}));
  EXPECT_EQ(t.XVrcholu(*pevna), (std::vector<Double>{0, 1, 2}));
  EXPECT_EQ(t.Pr.BodPrvek, ctyri);
  // Index 1 of 4 vertices becomes 4 - 1 - 1 = 2, still the point at x = 1.
  EXPECT_EQ(t.Pr.BodBod, 2);
}

// The results match moving the selected elements one at a time in the order of selection. To the
// back, 0 1 2 3 becomes 1 0 2 3 and then 2 1 0 3; to the front, that becomes 2 0 3 1 and then 0 3
// 1 2.
TEST(ProjektUpravy, PoradiVykresleniPodleVyberu) {
  tPudorysUprav t;
  for (Integer i = 0; i < 4; ++i) t.Krivka(2, i);
  const std::vector<Integer> puvodni = t.Id();
  tObjektTV* a = t.Pr.VsechnyPrvky->GetItem(1);
  tObjektTV* b = t.Pr.VsechnyPrvky->GetItem(2);
  t.Pr.Select(a, &t.Okno, true);
  t.Pr.Select(b, &t.Okno, true);
  const Integer krokyPred = t.PocetUndo();
  t.Pr.PrenestDoPozadi(&t.Okno);
  const std::vector<Integer> dospod{puvodni[2], puvodni[1], puvodni[0], puvodni[3]};
  EXPECT_EQ(t.Id(), dospod);
  // The order is stored with the project.
  EXPECT_TRUE(t.Pr.Zmeneno());
  t.Pr.PrenestDoPopredi(&t.Okno);
  const std::vector<Integer> navrch{puvodni[0], puvodni[3], puvodni[1], puvodni[2]};
  EXPECT_EQ(t.Id(), navrch);
  EXPECT_EQ(t.PocetUndo(), krokyPred + 2);
  // Each change of the order is one undo step, both ways.
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.Id(), dospod);
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.Id(), puvodni);
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Id(), dospod);
  t.Pr.Redo(t.Okno);
  EXPECT_EQ(t.Id(), navrch);
  // Already on top: nothing changes and no step is stored.
  t.Pr.Deselect(&t.Okno);
  t.Pr.Select(t.Pr.VsechnyPrvky->GetItem(3), &t.Okno, true);
  t.Pr.PrenestDoPopredi(&t.Okno);
  EXPECT_EQ(t.Id(), navrch);
  EXPECT_EQ(t.PocetUndo(), krokyPred + 2);
}

TEST(ProjektUpravy, ZruseniVyberuAJehoOdvolani) {
  tPudorysUprav t;
  t.Krivka(3, 0);
  tKresleniKrivka* smazany = t.Krivka(3, 5);
  // Noted before the deletion, after which smazany is not used again; the id identifies the
  // element that undo brings back.
  const Integer id = smazany->IdPrvku();
  t.Pr.Select(smazany, &t.Okno, true);
  smazany->AktivujBod(0, 1, &t.Pr, true);
  t.Pr.ZrusPrvky(&t.Okno, *t.Pr.Vyber);
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetCount(), 1);
  EXPECT_EQ(t.Pr.Vyber->GetCount(), 0);
  EXPECT_EQ(t.Pr.BodPrvek, nullptr);
  EXPECT_TRUE(t.Zaznam.contains(QStringLiteral("P prekresli 11")));
  t.Pr.Undo(t.Okno);
  ASSERT_EQ(t.Pr.VsechnyPrvky->GetCount(), 2);
  EXPECT_NE(t.Pr.VsechnyPrvky->NajdiPrvek(id), nullptr);
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetItem(1)->IdPrvku(), id);
}

TEST(ProjektUpravy, VrcholySmazaniADruh) {
  tPudorysUprav t;
  tKresleniKrivka* p = t.Krivka(4);
  p->AktivujBod(0, 2, &t.Pr, true);
  t.Pr.VYMAZBOD(&t.Okno);
  EXPECT_EQ(t.XVrcholu(*p), (std::vector<Double>{0, 1, 3}));
  // Removing vertex 2 moves the active index to the vertex before it, which is the one ZmenBod
  // then changes.
  EXPECT_EQ(t.Pr.BodBod, 1);
  EXPECT_EQ(t.PocetUndo(), 1);

  t.Pr.ZmenBod(&t.Okno, 1);
  EXPECT_EQ(p->DejBodCary(0, 1).v.zp, 1);
  // Already a curve point: refused, and no undo step that would change nothing.
  t.Pr.ZmenBod(&t.Okno, 1);
  EXPECT_EQ(t.PocetUndo(), 2);

  // A line of two vertices keeps both.
  tKresleniKrivka* kratka = t.Krivka(2);
  kratka->AktivujBod(0, 1, &t.Pr, true);
  t.Pr.VYMAZBOD(&t.Okno);
  EXPECT_EQ(kratka->DejPocetBodu(0), 2);
  EXPECT_EQ(t.Pr.BodPrvek, nullptr);
}

TEST(ProjektUpravy, ZarovnaniKPrvnimuVybranemu) {
  // Shifts expected of the second curve; the first is the reference and stays. They span x 0 to 2
  // and 5 to 9, so left edges give 0 - 5 = -5, right edges 2 - 9 = -7 and centres 1 - 7 = -6. Both
  // are flat, at y 0 and 3, so the vertical ways all give -3.
  struct {
    tZpusobZarovnani Zpusob;
    Double PosunX, PosunY;
  } pripady[] = {
      {zzZarovnaniDoleva, -5, 0},  {zzZarovnaniDoprava, -7, 0}, {zzZarovnaniVodorovneNaStred, -6, 0},
      {zzZarovnaniNahoru, 0, -3},  {zzZarovnaniDolu, 0, -3},    {zzZarovnaniSvisleNaStred, 0, -3},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(static_cast<int>(c.Zpusob));
    tPudorysUprav t;
    tKresleniKrivka* prvni = t.Krivka(3, 0);  // x 0..2
    tKresleniKrivka* druhy = t.Krivka(5, 5);  // x 5..9
    druhy->SetY(3);
    t.Pr.Select(prvni, &t.Okno, true);
    t.Pr.Select(druhy, &t.Okno, true);
    t.Pr.ZarovnaniPrvkuNavzajem(&t.Okno, c.Zpusob);
    EXPECT_DOUBLE_EQ(prvni->GetX(), 0);
    EXPECT_DOUBLE_EQ(druhy->GetX(), 5 + c.PosunX);
    EXPECT_DOUBLE_EQ(druhy->GetY(), 3 + c.PosunY);
  }
  // A single selected element has nothing to align with: the user gets a message and no step is
  // stored.
  tPudorysUprav t;
  t.Pr.Select(t.Krivka(3), &t.Okno, true);
  t.Pr.ZarovnaniPrvkuNavzajem(&t.Okno, zzZarovnaniDoleva);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Nejsou vybrané alespoň 2 prvky.")});
  EXPECT_EQ(t.PocetUndo(), 0);
}

// The working layer is saved with the project: choosing another one is a change closing
// asks about and a step of its own (a step taken back before it must not take it along),
// choosing the one in force is none.
TEST(ProjektUpravy, VrstvaZvolenaVeSchranceVrstev) {
  // The same choice has two meanings. With nothing selected it sets PracovniVrstva and leaves the
  // curve in layer 0; with a selection it moves the curve and leaves PracovniVrstva at 0.
  const struct {
    Boolean Vybrano;
    Boolean Skryta;
    SmallInt Zvolena, PracovniPo, VrstvaPrvkuPo;
    Integer VybranoPo, KrokuZpet;
    Boolean Zmeneno;
  } pripady[] = {
      {false, false, 1, 1, 0, 0, 1, true},   // nothing selected: the working layer
      {false, false, 0, 0, 0, 0, 0, false},  // the working layer chosen again
      {true, false, 1, 0, 1, 1, 1, true},    // the selection moves and stays selected
      {true, true, 1, 0, 1, 0, 1, true},     // into a hidden layer: no longer selected
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(testing::Message() << c.Vybrano << c.Skryta << c.Zvolena);
    tPudorysUprav t;
    auto vrstva = std::make_unique<tVrstvaObj>();
    vrstva->Vis = !c.Skryta;
    ASSERT_EQ(t.Pr.Vrstvy->Add(std::move(vrstva)), 1);
    tKresleniKrivka* p = t.Krivka(2);
    if (c.Vybrano) t.Pr.Select(p, &t.Okno, true);
    // Cleared after the setup, so that the flag reports the layer choice alone.
    t.Pr.SetZmeneno(false);
    t.Pr.VrstvaVybrana(&t.Okno, c.Zvolena);
    EXPECT_EQ(t.Pr.PracovniVrstva, c.PracovniPo);
    EXPECT_EQ(p->Vrstva, c.VrstvaPrvkuPo);
    EXPECT_EQ(t.Pr.Vyber->GetCount(), c.VybranoPo);
    EXPECT_EQ(p->Sel, c.VybranoPo == 1);
    EXPECT_EQ(t.PocetUndo(), c.KrokuZpet);
    EXPECT_EQ(t.Pr.Zmeneno(), c.Zmeneno);
  }
}

TEST(ProjektUpravy, TextKPrvkumNadObalkouVrcholuNeboVedleBodu) {
  tPudorysUprav t;
  tKresleniKrivka* krivka = t.Krivka(4, 5);
  std::unique_ptr<tObjektTV> s = VytvorPrvekDleKodu(kpSeverka, &t.Pr);
  s->SetX(20);
  s->SetY(30);
  Boolean ok = false;
  tObjektTV* severka = t.Pr.PridejPrvek(*t.Pr.VsechnyPrvky, std::move(s), true, ok);
  t.Pr.Select(krivka, &t.Okno, true);
  t.Pr.Select(severka, &t.Okno, true);
  const Integer kroky = t.PocetUndo();

  t.Pr.PridejTextKPrvkum(&t.Okno, QStringLiteral("Buk"), 0);
  ASSERT_EQ(t.Pr.VsechnyPrvky->GetCount(), 4);
  // The new texts replace their source elements as the selection, in the same order, which lets
  // the loop below pair them with ocekavane by index.
  ASSERT_EQ(t.Pr.Vyber->GetCount(), 2);
  EXPECT_FALSE(krivka->Sel);
  const std::vector<Double> x = t.XVrcholu(*krivka);
  // The curve's vertices run from x = 5 to 8 at y = 0, so its text starts at 5 and is 3 wide and 0
  // high. The element at (20, 30) gets a 2 by 2 frame around its position, given by the corner 20
  // - 1, 30 + 1.
  const struct {
    Double X, Y, Sirka, Vyska;
  } ocekavane[] = {{x.front(), 0, x.back() - x.front(), 0}, {19, 31, 2, 2}};
  for (Integer i = 0; i < 2; ++i) {
    const auto* text = dynamic_cast<const tVolnyText*>(t.Pr.Vyber->GetItem(i));
    ASSERT_NE(text, nullptr);
    SCOPED_TRACE(i);
    EXPECT_EQ(text->Text, QStringLiteral("Buk"));
    EXPECT_DOUBLE_EQ(text->Velikost, 0.1);
    EXPECT_EQ(text->ZarovnaniX, 1);
    EXPECT_EQ(text->ZarovnaniY, 2);
    EXPECT_FALSE(text->Vynaseci);
    EXPECT_DOUBLE_EQ(text->GetX(), ocekavane[i].X);
    EXPECT_DOUBLE_EQ(text->GetY(), ocekavane[i].Y);
    EXPECT_DOUBLE_EQ(text->MaxSirka, ocekavane[i].Sirka);
    EXPECT_DOUBLE_EQ(text->MaxVyska, ocekavane[i].Vyska);
  }
  EXPECT_EQ(t.PocetUndo(), kroky + 1);
  t.Pr.Undo(t.Okno);
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetCount(), 2);

  // An empty text adds nothing and stores no step.
  t.Pr.Select(krivka, &t.Okno, true);
  t.Pr.PridejTextKPrvkum(&t.Okno, QString(), 2);
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetCount(), 2);
  EXPECT_EQ(t.PocetUndo(), kroky + 1);
}
