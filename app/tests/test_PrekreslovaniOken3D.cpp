// "Překreslování oken s 3D": with the first choice another 3D window than the active one
// leaves a change undrawn until the user turns to it; with the second it draws the change
// after the operation.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/ZobrazeniForm3D.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "canvas/ParAxonometrie.h"
#include "constructions/Mobiliar.h"
#include "core/Konfigurace.h"
#include "project/Vyber.h"

#include <gtest/gtest.h>

#include <QAction>

namespace {

class PrekreslovaniOken3D : public tScenyHlavnihoOkna {
protected:
  void TearDown() override {
    Konfigurace().DalsiOkna3D = fPuvodni;
    tScenyHlavnihoOkna::TearDown();
  }
  // The plan's window beside the 3D one.
  TZobrazeniForm* Pudorys() const {
    for (iZobrazeniOkna* o : Hlavni->SeznamOken)
      if (auto* z = dynamic_cast<TZobrazeniForm*>(o); z && z->TypOkna() == toPudorys) return z;
    return nullptr;
  }
  const uint8_t fPuvodni = Konfigurace().DalsiOkna3D;
};

}  // namespace

TEST_F(PrekreslovaniOken3D, AnotherWindowWaitsForItsActivationOnlyWhenTheSettingSays) {
  SpustHlavni();
  for (const uint8_t nastaveni : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int(nastaveni));
    PripravScenu(tScena::Axonometrie);
    if (HasFatalFailure()) return;
    Konfigurace().DalsiOkna3D = nastaveni;
    auto* axonometrie = dynamic_cast<TZobrazeniForm3D*>(Pohled());
    ASSERT_NE(axonometrie, nullptr);
    TZobrazeniForm* plan = Pudorys();
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(axonometrie->Vykresli());
    Hlavni->AktivujOkno(plan);
    ZpracujUdalosti();
    ASSERT_EQ(Pohled(), plan);
    ASSERT_EQ(axonometrie->PrekreslitOdCasti, coPopredi);

    // A change of the drawing from the plan's menu.
    Hlavni->UpravMenu();
    Hlavni->Akce(QStringLiteral("aZobrazeniSrafovani"))->trigger();
    EXPECT_EQ(axonometrie->PrekreslitOdCasti != coPopredi, nastaveni == 1) << "a redraw asked for at once";
    ZpracujUdalosti();
    if (nastaveni == 0) {
      EXPECT_EQ(axonometrie->PrekreslitOdCasti, coPopredi) << "nothing asked for while it waits";
    }

    // Turned to, the window draws the change.
    Hlavni->AktivujOkno(axonometrie);
    EXPECT_NE(axonometrie->PrekreslitOdCasti, coPopredi);
    ZpracujUdalosti();
    EXPECT_EQ(axonometrie->PrekreslitOdCasti, coPopredi);
  }
}

// With the settings as the program comes, an element deleted in the plan beside an
// axonometry, and the deletion taken back: the axonometry draws each change after the
// operation without being turned to; a command that changes no element leaves it be.
// Set to wait for its activation, it draws the change when the user clicks it.
TEST_F(PrekreslovaniOken3D, AxonometryBesideThePlanFollowsItsOperations) {
  SpustHlavni();
  for (const uint8_t nastaveni : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int(nastaveni));
    Konfigurace().DalsiOkna3D = nastaveni;
    PripravScenu(tScena::Axonometrie);
    if (HasFatalFailure()) return;
    auto* axonometrie = dynamic_cast<TZobrazeniAxonForm*>(Pohled());
    ASSERT_NE(axonometrie, nullptr);
    TZobrazeniForm* plan = Pudorys();
    ASSERT_NE(plan, nullptr);
    tProjekt& pr = *plan->Projekt();
    auto lavicka = std::make_unique<tLavicka>(&pr);
    lavicka->Delka = 8;
    lavicka->Sirka = 4;
    lavicka->Move(axonometrie->Axon().StredX, axonometrie->Axon().StredY);
    Boolean ok = false;
    tObjektTV* prvek = pr.PridejPrvek(*pr.VsechnyPrvky, std::move(lavicka), true, ok);
    ASSERT_TRUE(ok);
    // Side by side: both are in sight.
    Hlavni->DlazdiceSvisle();
    ZpracujUdalosti();
    ASSERT_TRUE(axonometrie->Vykresli());
    const QImage sLavickou = axonometrie->Obraz().copy();
    Hlavni->AktivujOkno(plan);
    ZpracujUdalosti();
    ASSERT_EQ(Pohled(), plan);
    ASSERT_EQ(axonometrie->PrekreslitOdCasti, coPopredi);

    // Drawn (now or at the click) and looked at.
    const auto obraz = [&] {
      if (nastaveni == 0) {
        ZpracujUdalosti();
        EXPECT_EQ(axonometrie->PrekreslitOdCasti, coPopredi) << "drawn before it was turned to";
        Hlavni->AktivujOkno(axonometrie);
        ZpracujUdalosti();
        Hlavni->AktivujOkno(plan);
      } else {
        EXPECT_NE(axonometrie->PrekreslitOdCasti, coPopredi) << "no redraw asked for after the operation";
      }
      ZpracujUdalosti();
      return axonometrie->Obraz().copy();
    };
    pr.Select(prvek, plan, true);
    PosliPrikazOknu(plan, 1011);
    ASSERT_EQ(pr.VsechnyPrvky->GetCount(), 0);
    const QImage bez = obraz();
    EXPECT_NE(bez, sLavickou) << "the deleted bench stays in the picture";
    PosliPrikazOknu(plan, 1075);
    ASSERT_EQ(pr.VsechnyPrvky->GetCount(), 1);
    EXPECT_EQ(obraz(), sLavickou) << "the bench brought back is not in the picture";

    // Zoomed in the plan: nothing to draw anew.
    Hlavni->AktivujOkno(plan);
    ZpracujUdalosti();
    PosliPrikazOknu(plan, 1003);
    EXPECT_EQ(axonometrie->PrekreslitOdCasti, coPopredi);
  }
}
