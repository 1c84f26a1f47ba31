// "Překreslování oken s 3D": with the first choice another 3D window than the active one
// leaves a change undrawn until the user turns to it; with the second it draws the change
// after the operation.
#include "app/MainForm.h"
#include "app/ZobrazeniForm3D.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "core/Konfigurace.h"

#include <gtest/gtest.h>

#include <QAction>

namespace {

class PrekreslovaniOken3D : public tScenyHlavnihoOkna {
protected:
  void TearDown() override {
    Konfigurace().DalsiOkna3D = fPuvodni;
    tScenyHlavnihoOkna::TearDown();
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
    TZobrazeniForm* plan = nullptr;
    for (iZobrazeniOkna* o : Hlavni->SeznamOken)
      if (auto* z = dynamic_cast<TZobrazeniForm*>(o); z && z->TypOkna() == toPudorys) plan = z;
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
