// The tree inventory commands of a plan window: "Inventarizace..." (1108) shows the
// project's inventory table, and "Import inventarizačních seznamů..." (1107) imports a
// workbook of trees into the plan.
#include "app/tests/HlavniOknoTestu.h"
#include "inventory/InventarizaceZobrazForm.h"
#include "inventory/RadkyInventarizace.h"
#include "inventory/tests/InventarizaceTestu.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class PrikazyInventarizace : public tHlavniOknoSPlanem {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(tHlavniOknoSPlanem::SetUp());
    PridejStrom(*Plan->Projekt(), 0, QStringLiteral("1"));
    Plan->Projekt()->SetZmeneno(false);
  }

  tTestovaciDatabanka Databanka{StromyInventarizace()};
};

}  // namespace

TEST_F(PrikazyInventarizace, TheInventoryWindowShowsThePlansTrees) {
  ASSERT_TRUE(Plan->ZnaPrikaz(1108));
  QString lat;
  NaplanujModalniKrok([&](QDialog& d) {
    lat = dynamic_cast<TInventarizaceZobrazForm&>(d).Radky->DejHodnotu(0, 1);
    StiskniEsc(d);
  });
  Plan->ZpracujPrikaz(1108, 0);
  EXPECT_EQ(lat, QStringLiteral("Tilia cordata"));
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_FALSE(Plan->Projekt()->Zmeneno());
}
