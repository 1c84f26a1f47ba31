/*
 * Checks how a terrain mesh builds and repairs itself as points and the lines between them are
 * added, moved, changed and deleted. Each test fills its own project through the fixture, whose
 * lines close triangles as they are drawn, and then counts the lines and triangles left in the
 * terrain. Neighbour counts are read only after SpocitejSousedy has run. Direct edits of a point
 * are followed by a Changed call naming the kind of change, while the undo test makes its edits
 * inside an operation.
 */
#include "core/Vzdalenosti.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "project/Operace.h"
#include "project/tests/ProjektTestu.h"
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Takes the vertices in their stored order, so it tests how the triangle was built and not just
// its shape. For (0, 0), (1, 0), (0.5, 1) the cross product is 1 * 1 - 0 * 0.5 = 1, which is
// positive and so counter-clockwise with y upwards.
Boolean ProtiSmeru(const tSitTerenuTestu& s, const tTrojuhelnikTerenu& t) {
  const tBodTerenu *a = t.Bodyp(0), *b = t.Bodyp(1), *c = t.Bodyp(2);
  return OrientaceTriBodu(a->X, a->Y, b->X, b->Y, c->X, c->Y) > 0;
}

TEST(SitTerenu, TriSpojeneBodyDajiJedenTrojuhelnikProtiSmeruHodin) {
  tSitTerenuTestu s;
  tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(1, 0), *C = s.Bod(0.5, 1);
  s.Spoj(A, B);
  s.Spoj(B, C);
  tUseckaTerenu* ca = s.Spoj(C, A);
  ASSERT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 1u);
  const tTrojuhelnikTerenu& t = *s.Prvky<tTrojuhelnikTerenu>()[0];
  EXPECT_TRUE(t.JsemToJa3(A->IdPrvku(), B->IdPrvku(), C->IdPrvku()));
  EXPECT_TRUE(ProtiSmeru(s, t));
  // The triangle over this line already exists, so asking again must add nothing; otherwise the
  // mesh would hold duplicates.
  EXPECT_FALSE(ca->DoplnTrojuhelniky());
  EXPECT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 1u);
}

TEST(SitTerenu, TrojuhelnikVznikneJenPrazdny) {
  struct tPripad {
    const char* Nazev;
    Boolean BodUvnitr, Pomocny;
    size_t Trojuhelniku;
  };
  for (const tPripad& p : {tPripad{"bez bodu", false, false, 1}, tPripad{"platny bod uvnitr", true, false, 0},
                           tPripad{"pomocny bod uvnitr", true, true, 1}}) {
    tSitTerenuTestu s;
    tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(1, 0), *C = s.Bod(0.5, 1);
    // The point has to be there before the lines are drawn, because emptiness is judged when the
    // triangle closes. Only a point that is not auxiliary prevents it.
    if (p.BodUvnitr) s.Bod(0.5, 0.3, 0, p.Pomocny);
    s.Uzavri(A, B, C);
    EXPECT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), p.Trojuhelniku) << p.Nazev;
  }
}

TEST(SitTerenu, SousedeUseckyPoDruhemTrojuhelniku) {
  tSitTerenuTestu s;
  tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(1, 0), *C = s.Bod(0.5, 1), *E = s.Bod(0.5, -1);
  tUseckaTerenu* ab = s.Spoj(A, B);
  tUseckaTerenu* bc = s.Spoj(B, C);
  tUseckaTerenu* ca = s.Spoj(C, A);
  tUseckaTerenu* ae = s.Spoj(A, E);
  tUseckaTerenu* eb = s.Spoj(E, B);
  ASSERT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 2u);
  for (tTrojuhelnikTerenu* t : s.Prvky<tTrojuhelnikTerenu>()) EXPECT_TRUE(ProtiSmeru(s, *t));
  s.T->SpocitejSousedy();
  // AB runs counter-clockwise around ABC but clockwise around AEB; with triangles on both sides
  // the value is the plain count.
  EXPECT_EQ(ab->Sousedi, 2);
  // B->C, C->A run counter-clockwise around ABC; A->E, E->B counter-clockwise around AEB.
  EXPECT_EQ(bc->Sousedi, 1);
  EXPECT_EQ(ca->Sousedi, 1);
  EXPECT_EQ(ae->Sousedi, 1);
  EXPECT_EQ(eb->Sousedi, 1);
  // The same lines drawn the other way run clockwise around their triangle.
  tSitTerenuTestu o;
  tBodTerenu *A2 = o.Bod(0, 0), *B2 = o.Bod(1, 0), *C2 = o.Bod(0.5, 1);
  tUseckaTerenu* ba = o.Spoj(B2, A2);
  tUseckaTerenu* ac = o.Spoj(A2, C2);
  o.Spoj(C2, B2);
  o.T->SpocitejSousedy();
  // One neighbour, plus 4 because the line runs clockwise around its only triangle.
  EXPECT_EQ(ba->Sousedi, 1 + 4);
  EXPECT_EQ(ac->Sousedi, 1 + 4);
  // Back in the first mesh: given one triangle of a shared line, the call returns the other.
  EXPECT_EQ(ab->DejDruhySousedniTrojuhelnik(ab->SousedniTrojuhelniky[0]), ab->SousedniTrojuhelniky[1]);
}

TEST(SitTerenu, HranyBoduVeSmeruHodinovychRucicek) {
  tSitTerenuTestu s;
  tBodTerenu* S = s.Bod(0, 0);
  const auto smer = [](Double stupne) { return stupne * std::numbers::pi / 180; };
  tUseckaTerenu* u10 = s.Spoj(S, s.Bod(std::cos(smer(10)), std::sin(smer(10))));
  // A single line has no neighbour to its left, not even itself.
  EXPECT_EQ(S->DEJIDUSECKYVLEVO(0), -1);
  tUseckaTerenu* u100 = s.Spoj(S, s.Bod(std::cos(smer(100)), std::sin(smer(100))));
  // Drawn towards S, unlike the other two, to show that the order depends on the angle seen from S
  // and not on the line's direction.
  tUseckaTerenu* u250 = s.Spoj(s.Bod(std::cos(smer(250)), std::sin(smer(250))), S);
  ASSERT_EQ(S->SeznamHran.Count(), 3);
  // Clockwise means falling angles: 250°, 100°, 10°.
  EXPECT_EQ(S->SeznamHran.DEJ(0), u250->IdPrvku());
  EXPECT_EQ(S->SeznamHran.DEJ(1), u100->IdPrvku());
  EXPECT_EQ(S->SeznamHran.DEJ(2), u10->IdPrvku());
  EXPECT_EQ(S->DEJIDUSECKYVLEVO(S->DEJINDEXUSECKY(u100->IdPrvku())), u10->IdPrvku());
  // The left neighbour is the next entry in the list, and the last entry wraps round to the first:
  // after 10° comes 250°.
  EXPECT_EQ(S->DEJIDUSECKYVLEVO(S->DEJINDEXUSECKY(u10->IdPrvku())), u250->IdPrvku());
  EXPECT_EQ(S->DEJINDEXUSECKY(-5), -1);
  Integer blizka = 0;
  // 145° lies 45° from 100° and 105° from 250°.
  EXPECT_NEAR(S->DejUhelNejblizsiUsecky(std::cos(smer(145)), std::sin(smer(145)), -1, blizka), smer(45), 1e-12);
  EXPECT_EQ(blizka, u100->IdPrvku());
  // 100° away from every line.
  tSitTerenuTestu d;
  tBodTerenu* P = d.Bod(0, 0);
  d.Spoj(P, d.Bod(1, 0));
  // The only line is 100° away, yet the result stops at 90° and no line is named. The id left in
  // blizka by the earlier call must be overwritten with -1.
  EXPECT_DOUBLE_EQ(P->DejUhelNejblizsiUsecky(std::cos(smer(100)), std::sin(smer(100)), -1, blizka),
                   std::numbers::pi / 2);
  EXPECT_EQ(blizka, -1);
}

TEST(SitTerenu, KrizeniUsecekANovaUsecka) {
  tSitTerenuTestu s;
  tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(2, 0), *C = s.Bod(1, -1), *D = s.Bod(1, 1), *E = s.Bod(3, 1);
  tBodTerenu* P = s.Bod(5, 5, 0, true);
  tUseckaTerenu* ab = s.Spoj(A, B);
  EXPECT_FALSE(ab->ProtinaSeS(2, 0, 3, 1));  // a common end point
  // The vertical through x = 1 meets AB at (1, 0), inside both segments.
  EXPECT_TRUE(ab->ProtinaSeS(1, -1, 1, 1));
  EXPECT_FALSE(s.T->MuzeUsecku(C, D));       // crosses AB
  EXPECT_FALSE(s.T->MuzeUsecku(B, A));       // the same line the other way
  EXPECT_FALSE(s.T->MuzeUsecku(A, P));       // auxiliary
  EXPECT_FALSE(s.T->MuzeUsecku(A, A));
  EXPECT_FALSE(s.T->MuzeUsecku(A, nullptr));
  EXPECT_TRUE(s.T->MuzeUsecku(B, E));        // touches AB at B only
  EXPECT_EQ(s.T->CaraKriziUsecku(1, -1, 1, 1, nullptr), ab);
  // With A passed in, lines ending at A are left out, so AB is no longer reported.
  EXPECT_EQ(s.T->CaraKriziUsecku(1, -1, 1, 1, A), nullptr);
}

TEST(SitTerenu, PosunutyBodRusiTrojuhelnikyKamVstoupi) {
  tSitTerenuTestu s;
  tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(2, 0), *C = s.Bod(1, 2);
  s.Uzavri(A, B, C);
  tBodTerenu* D = s.Bod(5, 5);
  ASSERT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 1u);
  // The new place is inside ABC, which at y = 0.5 spans x from 0.25 to 1.75.
  D->Move(1, 0.5);
  D->Changed(chPresun, 0, 0);
  EXPECT_TRUE(s.Prvky<tTrojuhelnikTerenu>().empty());
}

TEST(SitTerenu, PomocnyBodZtraciUseckyITrojuhelniky) {
  tSitTerenuTestu s;
  tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(2, 0), *C = s.Bod(1, 2);
  s.Uzavri(A, B, C);
  C->Pomocny = true;
  C->Changed(chVlastnosti, 0, 0);
  // BC and CA go with C and only AB stays, so A's list of edges must shrink from two to one as
  // well.
  EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 1u);
  EXPECT_TRUE(s.Prvky<tTrojuhelnikTerenu>().empty());
  EXPECT_EQ(C->SeznamHran.Count(), 0);
  EXPECT_EQ(A->SeznamHran.Count(), 1);
}

TEST(SitTerenu, SmazanyBodBereSvoUsecky) {
  tSitTerenuTestu s;
  tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(2, 0), *C = s.Bod(1, 2);
  s.Uzavri(A, B, C);
  // The deletion is announced while C is still in the list; after Odstran the test no longer
  // touches C.
  C->Changed(chMazani, 0, 0);
  s.T->Prvky->Odstran(C);
  EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 1u);
  EXPECT_TRUE(s.Prvky<tTrojuhelnikTerenu>().empty());
  EXPECT_EQ(B->SeznamHran.Count(), 1);
}

// Undoing and redoing a change of a point swaps the point for its other state: its
// lines and triangles are not deleted with it.
TEST(SitTerenu, ZmenaBoduTamAZpetNechaUsecky) {
  tTestHlavniOkno hlavni;
  tSitTerenuTestu s;
  QStringList zaznam;
  tTestOknoProjektu okno(s.Pr, s.T->Prvky.get(), toTeren, zaznam, QStringLiteral("T"));
  tBodTerenu *A = s.Bod(0, 0), *B = s.Bod(2, 0), *C = s.Bod(1, 2);
  s.Uzavri(A, B, C);
  // Undo and redo may put another object in the point's place, so from here on it is looked up by
  // id and not through A.
  const Integer idA = A->IdPrvku();
  {
    tOperace op(s.Pr, *s.T->Prvky);
    // Meni comes before the edit so that the operation knows the state to return to, here Z = 0.
    op.Meni(A);
    A->Z = 5;
    op.Potvrd();
  }
  for (const Double z : {0.0, 5.0}) {
    if (z == 0)
      s.Pr.Undo(okno);
    else
      s.Pr.Redo(okno);
    const auto* a = dynamic_cast<tBodTerenu*>(s.T->Prvky->NajdiPrvek(idA));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Z, z);
    EXPECT_EQ(a->SeznamHran.Count(), 2);
    EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 3u);
    EXPECT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 1u);
  }
  // An operation left without confirming puts the point back the same way.
  {
    tOperace op(s.Pr, *s.T->Prvky);
    auto* a = dynamic_cast<tBodTerenu*>(s.T->Prvky->NajdiPrvek(idA));
    op.Meni(a);
    // The block ends without Potvrd, so leaving it must bring Z back from 7 to 5, the last
    // confirmed value.
    a->Z = 7;
  }
  EXPECT_EQ(dynamic_cast<tBodTerenu*>(s.T->Prvky->NajdiPrvek(idA))->Z, 5);
  EXPECT_EQ(dynamic_cast<tBodTerenu*>(s.T->Prvky->NajdiPrvek(idA))->SeznamHran.Count(), 2);
  EXPECT_EQ(s.Prvky<tUseckaTerenu>().size(), 3u);
  EXPECT_EQ(s.Prvky<tTrojuhelnikTerenu>().size(), 1u);
}

TEST(SitTerenu, KlikUKoncePreferujeBod) {
  tSitTerenuTestu s;
  tUseckaTerenu* u = s.Spoj(s.Bod(0, 0), s.Bod(10, 0));
  // The click is exactly on the line, but near its end the distance is reported as 0.64 instead of
  // 0, which lets the end point win.
  EXPECT_DOUBLE_EQ(u->HowFar(0.5, 0), 0.0064 * 100);
  EXPECT_DOUBLE_EQ(u->HowFar(5, 1), 1);
  // Three metres before the start the line counts as out of reach, although the click lies on its
  // extension.
  EXPECT_DOUBLE_EQ(u->HowFar(-3, 0), 1e20);
}

TEST(SitTerenu, PopisBoduAUsecky) {
  tSitTerenuTestu s;
  s.Pr.Vykres->NadmorskaVyskaNuly = 250;
  tBodTerenu* b = s.Bod(0, 0, 1.5);
  b->Poznamka = QStringLiteral("roh plotu");
  tWhoAmi info;
  EXPECT_EQ(b->WhoAmI(&info, &s.Pr), kpBodTerenu);
  // The height above sea level is the point's own height added to the project's zero level: 250 +
  // 1.5 = 251.5.
  EXPECT_EQ(info.Info1, QStringLiteral("Výška 1,50  (251,50 m n. m.)"));
  EXPECT_EQ(info.Info2, QStringLiteral("roh plotu"));
  b->CisloBodu = 12;
  b->WhoAmI(&info, &s.Pr);
  EXPECT_EQ(info.Info2, QStringLiteral("Číslo bodu: 12, roh plotu"));
  // Both ends share one place in the plan and differ only in height, so the length in plan is zero
  // and the description shows NAN.
  tUseckaTerenu* nulova = s.Spoj(b, s.Bod(0, 0, 3));
  nulova->WhoAmI(&info, &s.Pr);
  EXPECT_TRUE(info.Info2.contains(QStringLiteral("NAN"), Qt::CaseInsensitive)) << info.Info2.toStdString();
}

}  // namespace
