/*
 * Checks operations that change a whole selection at once: hatch angles, moving, turning, scaling,
 * aligning and replacing lines by a generated shape. Elements added through tPlan are selected by
 * default, so a test can call the operation straight away and then compare geometry, the undo
 * count and the changed flag. The shape generators are also tested on their own, since they return
 * plain point lists that need no project.
 */
#include "project/Projekt.h"

#include "elements/JednoduchePrvky.h"
#include "elements/Rostlina.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Vyjimky.h"
#include "project/PravidelnyTvar.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct tPlan : tPlanSOknem {

  template <class T>
  T* Pridej(Double x, Double y = 0, Boolean aVybrat = true) {
    auto p = std::make_unique<T>(&Pr);
    p->SetX(x);
    p->SetY(y);
    Boolean ok = false;
    auto* prvek = static_cast<T*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok));
    if (aVybrat) Pr.Select(prvek, &Okno, true);
    // Adding an element must not count as a change here, or the later checks of Zmeneno would not
    // tell what the operation did.
    Pr.SetZmeneno(false);
    return prvek;
  }
  // The curve joins the project already selected and gets its line afterwards. Tests pass 0xF00B
  // as aTyp for a closed line and keep the default for an open one.
  tKresleniKrivka* Krivka(Integer aPocet, Integer aTyp = 0xF003) {
    auto* p = Pridej<tKresleniKrivka>(0);
    std::vector<tVrchol> v;
    for (Integer i = 0; i < aPocet; ++i) v.push_back({static_cast<Double>(i), 0, 0});
    p->OdstranCary();
    p->VytvorCaru(aPocet, v.data(), aTyp);
    return p;
  }
  Integer PocetUndo() const { return Pr.UndoData->Count(); }
};

}  // namespace

TEST(ProjektUpravyVyberu, OtoceniSrafKrokemZustava0Az360) {
  // The new angle is brought into the range from 0 up to but not including 360: 350 + 15 = 365
  // gives 5, -20 + 15 = -5 gives 355, and 345 + 15 = 360 gives 0. A change of 0 still reduces 720
  // to 0, and that is an undo step too.
  const struct {
    Double Puvodni, Zmena, Nove;
  } pripady[] = {{350, 15, 5}, {-20, 15, 355}, {0, 15, 15}, {345, 15, 0}, {720, 0, 0}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Puvodni);
    tPlan t;
    auto* r = t.Pridej<tRostlina>(0);
    r->DejSrafovani()->UhelSrafDeg = c.Puvodni;
    t.Pr.OtocSrafy(&t.Okno, c.Zmena);
    EXPECT_NEAR(r->DejSrafovani()->UhelSrafDeg, c.Nove, 1e-9);
    EXPECT_EQ(t.PocetUndo(), 1);
    EXPECT_TRUE(t.Pr.Zmeneno());
  }
  // Nothing hatched among the selected: nothing to undo, nothing changed.
  tPlan t;
  t.Pridej<tKresleniKruznice>(0);
  t.Pr.OtocSrafy(&t.Okno, 15);
  t.Pr.ZmenOtoceniSraf(&t.Okno);
  EXPECT_EQ(t.PocetUndo(), 0);
  EXPECT_FALSE(t.Pr.Zmeneno());
}

TEST(ProjektUpravyVyberu, SrovnaniSrafStridaSmery) {
  tPlan t;
  auto* r = t.Pridej<tRostlina>(0);
  r->DejSrafovani()->UhelSrafDeg = 0;
  for (const Double ocekavany : {90.0, 0.0, 90.0}) {
    t.Pr.ZmenOtoceniSraf(&t.Okno);
    EXPECT_NEAR(r->DejSrafovani()->UhelSrafDeg, ocekavany, 1e-9);
  }
  EXPECT_EQ(t.PocetUndo(), 3);
}

// Traced for b: (3, 1) moved by (2, -1) is (5, 0), turned by 90 degrees about the origin (0, 5),
// and doubled (0, 10). Each operation stores one step however many elements it touches, so three
// undos bring b back to (3, 1).
TEST(ProjektUpravyVyberu, PosunOtoceniZmenaVelikostiJakoJedenKrok) {
  tPlan t;
  auto* a = t.Pridej<tKresleniKruznice>(1, 1);
  auto* b = t.Pridej<tKresleniKruznice>(3, 1);
  t.Pr.PosunPrvku(&t.Okno, 2, -1, false);
  EXPECT_DOUBLE_EQ(a->GetX(), 3);
  EXPECT_DOUBLE_EQ(b->GetY(), 0);
  EXPECT_TRUE(t.Zaznam.contains(QStringLiteral("P prekresli 1")));
  t.Pr.OtoceniPrvku(&t.Okno, 90, 0, 0);
  EXPECT_NEAR(a->GetX(), 0, 1e-12);
  EXPECT_NEAR(a->GetY(), 3, 1e-12);
  EXPECT_NEAR(b->GetX(), 0, 1e-12);
  EXPECT_NEAR(b->GetY(), 5, 1e-12);
  t.Pr.ZmenaVelikostiPrvku(&t.Okno, 2, false);
  EXPECT_NEAR(b->GetY(), 10, 1e-12);
  EXPECT_EQ(t.PocetUndo(), 3);
  for (int i = 0; i < 3; ++i) t.Pr.Undo(t.Okno);
  ASSERT_EQ(t.Pr.VsechnyPrvky->GetCount(), 2);
  EXPECT_DOUBLE_EQ(t.Pr.VsechnyPrvky->GetItem(1)->GetX(), 3);
  EXPECT_DOUBLE_EQ(t.Pr.VsechnyPrvky->GetItem(1)->GetY(), 1);

  // The angle of every selected element.
  t.Pr.EditUhel(&t.Okno, M_PI / 4);
  for (Integer i = 0; i < t.Pr.Vyber->GetCount(); ++i) EXPECT_DOUBLE_EQ(t.Pr.Vyber->GetItem(i)->GetU(), M_PI / 4);
}

TEST(ProjektUpravyVyberu, ZmenaVelikostiProcentem) {
  tPlan t;
  tKresleniKrivka* k = t.Krivka(3);
  k->SetX(4);
  t.Pr.ZmenVelikostPrvku(&t.Okno, 100);
  EXPECT_EQ(t.PocetUndo(), 0);
  // A second window on the same project, of the perspective kind: scaling asked for from it is
  // refused without an undo step.
  tTestOknoProjektu persp(t.Pr, t.Pr.VsechnyPrvky.get(), toPerspektiva, t.Zaznam, QStringLiteral("S"));
  t.Pr.ZmenVelikostPrvku(&persp, 150);
  EXPECT_EQ(t.PocetUndo(), 0);
  // The drawing shapes grow about their own position too: a segment's length, a circle's
  // and an arc's radius.
  auto* u = t.Pridej<tKresleniUsecka>(1, 1);
  auto* c = t.Pridej<tKresleniKruznice>(2, 2);
  auto* o = t.Pridej<tKresleniKruhovyOblouk>(3, 3);
  // Picked at the top of its arc, then at the top of the grown arc.
  Integer index = -1;
  Double vzdalenost = 0;
  // The arc's radius starts at 1.5, so its top is at y = 3 + 1.5 = 4.5; at 200 percent the radius
  // is 3 and the top is at 6. Searching before and after shows that picking follows the changed
  // shape.
  ASSERT_TRUE(t.Pr.NajdiNejblizsi(3, 4.5, 0.1, 0, false, false, index, t.Pr.VsechnyPrvky.get(), vzdalenost, nullptr));
  t.Pr.ZmenVelikostPrvku(&t.Okno, 200);
  ASSERT_TRUE(t.Pr.NajdiNejblizsi(3, 6, 0.1, 0, false, false, index, t.Pr.VsechnyPrvky.get(), vzdalenost, nullptr));
  EXPECT_EQ(t.Pr.VsechnyPrvky->GetItem(index), o);
  // Vertex 2 goes from x = 2 to 4 relative to the curve, while the curve's own position stays at
  // 4.
  EXPECT_DOUBLE_EQ(k->DejBodCary(0, 2).v.xx, 4);
  EXPECT_DOUBLE_EQ(k->GetX(), 4);
  EXPECT_DOUBLE_EQ(u->SpocitejDelku(false), 8);
  EXPECT_DOUBLE_EQ(u->GetX(), 1);
  EXPECT_DOUBLE_EQ(c->Polomer, 3);
  EXPECT_DOUBLE_EQ(c->GetX(), 2);
  EXPECT_DOUBLE_EQ(o->Polomer, 3);
  EXPECT_DOUBLE_EQ(o->GetY(), 3);
  EXPECT_EQ(t.PocetUndo(), 1);
  t.Pr.Undo(t.Okno);
  for (Integer i = 0; i < t.Pr.VsechnyPrvky->GetCount(); ++i) {
    if (auto* kruznice = dynamic_cast<tKresleniKruznice*>(t.Pr.VsechnyPrvky->GetItem(i))) {
      EXPECT_DOUBLE_EQ(kruznice->Polomer, 1.5);
    }
  }
}

TEST(ProjektUpravyVyberu, ZarovnaniPrehliziNepatrnyRozdil) {
  tPlan t;
  auto* a = t.Pridej<tKresleniKruznice>(0);
  // Half a millionth away from the reference: alignment treats this as already aligned and leaves
  // the position exactly as it was.
  auto* b = t.Pridej<tKresleniKruznice>(0.0000005);
  t.Pr.ZarovnaniPrvkuNavzajem(&t.Okno, zzZarovnaniDoleva);
  EXPECT_DOUBLE_EQ(b->GetX(), 0.0000005);
  EXPECT_DOUBLE_EQ(a->GetX(), 0);
}

TEST(ProjektUpravyVyberu, PravidelnyTvarNahradiCaryAUhel) {
  const tPravidelnyTvar ctverec = TvarNaElipse(4, 1, 1, 0);
  const std::vector<std::pair<Double, Double>> ocekavane = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
  ASSERT_EQ(ctverec.Uzavreny.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(ctverec.Uzavreny[i].xx, ocekavane[i].first, 1e-12);
    EXPECT_NEAR(ctverec.Uzavreny[i].yy, ocekavane[i].second, 1e-12);
  }
  // The closed outline leaves out the return to the start; the open one repeats its first point at
  // the end to close the figure, hence 5 points against 4.
  ASSERT_EQ(ctverec.Otevreny.size(), 5u);
  EXPECT_EQ(ctverec.Otevreny.back(), ctverec.Otevreny.front());

  tPlan t;
  auto* otevrena = t.Krivka(3);
  otevrena->SetU(0.5);
  auto* uzavrena = t.Krivka(3, 0xF00B);
  auto* kruh = t.Pridej<tKresleniKruznice>(0);
  t.Pr.MnohoUhelnik(&t.Okno, ctverec);
  // Open lines take Otevreny and closed ones Uzavreny. The circle has no line to replace and keeps
  // its radius, and this shape sets no turn, so the angle of 0.5 survives.
  EXPECT_EQ(otevrena->DejPocetBodu(0), 5);
  EXPECT_DOUBLE_EQ(otevrena->GetU(), 0.5);
  EXPECT_EQ(uzavrena->DejPocetBodu(0), 4);
  EXPECT_DOUBLE_EQ(kruh->Polomer, 1.5);
  EXPECT_EQ(t.PocetUndo(), 1);

  // A spiral has no closed outline: closed lines stay, the angle is set.
  tPravidelnyTvar spirala = TvarSpiralaArchimedova(1, 4, 0.5, 1);
  ASSERT_EQ(spirala.Otevreny.size(), 9u);
  EXPECT_NEAR(std::hypot(spirala.Otevreny.back().xx, spirala.Otevreny.back().yy), 1, 1e-12);
  // Otoceni is in degrees while GetU returns radians, so 90 is read back as half of pi.
  spirala.Otoceni = 90;
  t.Pr.MnohoUhelnik(&t.Okno, spirala);
  EXPECT_EQ(otevrena->DejPocetBodu(0), 9);
  EXPECT_EQ(uzavrena->DejPocetBodu(0), 4);
  EXPECT_DOUBLE_EQ(otevrena->GetU(), M_PI / 2);
}

TEST(ProjektUpravyVyberu, TvaryKtereNelzeVytvorit) {
  EXPECT_THROW(TvarNaElipse(2, 1, 1, 0), Exception);
  EXPECT_THROW(TvarNaElipse(10001, 1, 1, 0), Exception);
  EXPECT_THROW(TvarNaElipse(4, 0.0005, 1, 0), Exception);
  EXPECT_THROW(TvarSpiralaArchimedova(1, 3, 0.5, 0), Exception);
  const tPravidelnyTvar obdelnik = TvarObdelnik(2, 1, 0);
  // The first two arguments are half sides: 2 and 1 give a rectangle 4 by 2 centred on the origin,
  // with points 0 and 2 at opposite corners.
  EXPECT_EQ(obdelnik.Uzavreny[0], (tVrchol{-2, -1, 0}));
  EXPECT_EQ(obdelnik.Uzavreny[2], (tVrchol{2, 1, 0}));
  // No point closer than R: nothing, so the elements keep their lines.
  EXPECT_TRUE(TvarSpiralaLogaritmicka(1, 8, 2, 0.3, 0).Otevreny.empty());
  // A spiral that never reaches R stops at 10,001 points.
  EXPECT_EQ(TvarSpiralaLogaritmicka(1e9, 10000, 0.01, 0.001, 0).Otevreny.size(), 10001u);
}
