/*
 * Drives a plan window by command numbers and checks what they leave behind: elements, selection,
 * undo steps, operation number and messages. Every test builds its own tPudorysTestu, sends
 * commands with PosliPrikazOknu and reads the result from the project behind the window. The drag
 * state, the dialog log and the element factory live outside that fixture, so a test that changes
 * them restores or clears them itself. A step for a modal dialog is planned before the command
 * that opens it, since the command does not return until the dialog ends.
 */
#include "app/Obsluha.h"
#include "app/PosilaniPrikazu.h"
#include "app/tests/EditorPrvkuTestu.h"
#include "app/tests/PudorysTestu.h"
#include "canvas/Platno.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/TovarnaPrvku.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

// A running drag and an active tool each swallow command 1003 completely: Meritko stays 100 and
// the operation number does not move. With both gone the same command halves Meritko to 50.
TEST(PrikazyZobrazeni, BehemTazeniANastrojeNicAniNepocitaOperaci) {
  tPudorysTestu t;
  const Integer pred = t.Pr().CisloPosledniOperace;
  Tazeni.Tahne = taTahne;
  PosliPrikazOknu(t.Okno, 1003);
  Tazeni.Tahne = taNic;
  t.Okno->Obsluha = std::make_unique<tObsluha>(*t.Okno);
  t.Okno->Obsluha->Aktivni = true;
  PosliPrikazOknu(t.Okno, 1003);
  t.Okno->Obsluha.reset();
  EXPECT_DOUBLE_EQ(t.Okno->Meritko, 100);
  EXPECT_EQ(t.Pr().CisloPosledniOperace, pred);

  PosliPrikazOknu(t.Okno, 1003);
  EXPECT_DOUBLE_EQ(t.Okno->Meritko, 50);
  // A number the view does not handle still ends as an operation.
  PosliPrikazOknu(t.Okno, 1010);
  // One step for 1003 and one for 1010; the swallowed attempts added nothing.
  EXPECT_EQ(t.Pr().CisloPosledniOperace, pred + 2);
}

TEST(PrikazyZobrazeni, BezPracovniVrstvyJenZprava) {
  for (const Integer prikaz : {1999, 2001, 2060, 2100}) {
    SCOPED_TRACE(prikaz);
    ZaznamDialogu().Vymaz();
    tPudorysTestu t;
    // With -1 there is no working layer, and the command must stop at the message, before an
    // element or undo step exists.
    t.Pr().PracovniVrstva = -1;
    PosliPrikazOknu(t.Okno, prikaz);
    EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Nejprve vyberte pracovní vrstvu.")});
    EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 0);
    EXPECT_EQ(t.PocetUndo(), 0);
  }
}

TEST(PrikazyZobrazeni, NovyPrvekVeStreduPohleduVybranyJednimKrokemZpet) {
  tPudorysTestu t;
  // Moves the centre away from the origin, so that an element placed at 0, 0 would fail the
  // position checks.
  t.Okno->PosunZobrazeni(3, -2);
  PosliPrikazOknu(t.Okno, 2001);
  ASSERT_EQ(t.Pr().VsechnyPrvky->GetCount(), 1);
  const tObjektTV* p = t.Pr().VsechnyPrvky->GetItem(0);
  EXPECT_EQ(p->WhoAmI(nullptr, nullptr), kpRostlina);
  EXPECT_DOUBLE_EQ(p->GetX(), 3);
  EXPECT_DOUBLE_EQ(p->GetY(), -2);
  ASSERT_EQ(t.Pr().Vyber->GetCount(), 1);
  EXPECT_EQ(t.Pr().Vyber->GetItem(0), p);
  EXPECT_TRUE(t.Pr().Zmeneno());
  EXPECT_EQ(t.PocetUndo(), 1);
  PosliPrikazOknu(t.Okno, 1075);
  EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 0);
}

TEST(PrikazyZobrazeni, DialogNovehoPrvku) {
  for (const TModalResult vysledek : {mrCancel, mrOk}) {
    SCOPED_TRACE(vysledek);
    tTestTovarnaEditoru tovarna;
    tPudorysTestu t;
    NaplanujModalniKrok([vysledek](QDialog& d) { UkonciModalne(d, vysledek); });
    PosliPrikazOknu(t.Okno, 2061);
    ASSERT_EQ(tovarna.Zaznam.Nastaveni.size(), 1u);
    EXPECT_EQ(tovarna.Zaznam.Nastaveni[0], std::make_pair(1, true));
    if (vysledek == mrCancel) {
      EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 0);
      EXPECT_EQ(t.Pr().Vyber->GetCount(), 0);
      EXPECT_EQ(t.PocetUndo(), 0);
    } else {
      EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 1);
      EXPECT_EQ(t.PocetUndo(), 1);
      PosliPrikazOknu(t.Okno, 1075);
      EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 0);
    }
  }
}

TEST(PrikazyZobrazeni, SelhaniDialoguNovehoPrvkuNechaPudorysBezNej) {
  tTestTovarnaEditoru tovarna;
  tPudorysTestu t;
  // The exception leaves the modal step and passes through the command to its caller; the
  // half-made element must not stay behind.
  NaplanujModalniKrok([](QDialog&) { throw Exception(QStringLiteral("vada")); });
  EXPECT_THROW(PosliPrikazOknu(t.Okno, 2061), Exception);
  EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 0);
  EXPECT_EQ(t.Pr().Vyber->GetCount(), 0);
  EXPECT_EQ(t.PocetUndo(), 0);
}

TEST(PrikazyZobrazeni, PrvekJenVeSvemDruhuOkna) {
  const struct {
    Integer Prikaz;
    Boolean Rozvrzeni;
    Integer Vlozeno;
  } pripady[] = {
      {2060, false, 1}, {2060, true, 1},  // drawing elements go anywhere
      {2001, true, 0},                    // plants only into the plan
      {2030, false, 0},                   // print areas only into a layout
      {2051, false, 0},                   // numbers without an element
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Prikaz);
    tPudorysTestu t;
    if (c.Rozvrzeni) t.Okno->Info.NastavRozvrzeniTisku(nullptr, 0);
    const Integer pred = t.Pr().CisloPosledniOperace;
    PosliPrikazOknu(t.Okno, c.Prikaz);
    EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), c.Vlozeno);
    // The number grows by one even when nothing was inserted.
    EXPECT_EQ(t.Pr().CisloPosledniOperace, pred + 1);
  }
}

TEST(PrikazyZobrazeni, DruhBezTridyHlasiTovarna) {
  tPudorysTestu t;
  // A factory of the basic elements alone knows no section line.
  tTovarnaZakladnichPrvku zakladni;
  NastavTovarnuPrvku(&zakladni);
  // Puts the full factory back however the test ends. Declared after zakladni, it is destroyed
  // first, so the registered pointer does not outlive the local factory.
  struct tVratTovarnu {
    ~tVratTovarnu() { NastavTovarnuPrvku(&TovarnaVsechPrvku()); }
  } vrat;
  try {
    PosliPrikazOknu(t.Okno, 2056);
    FAIL() << "no message";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Neznámý prvek (kód: 51)"));
  }
  EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 0);
  EXPECT_EQ(t.PocetUndo(), 0);
}

TEST(PrikazyZobrazeni, SmazaniVyberuAOdvolani) {
  tPudorysTestu t;
  tObjektTV* a = t.Pridej(new tKresleniKruznice(&t.Pr()), 0, 0);
  t.Pridej(new tKresleniKruznice(&t.Pr()), 5, 0);
  // Selects one circle of two, so the count of 1 after the deletion shows that the other was
  // spared.
  t.Pr().Select(a, t.Okno, true);
  PosliPrikazOknu(t.Okno, 1011);
  EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 1);
  PosliPrikazOknu(t.Okno, 1075);
  EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 2);
}
