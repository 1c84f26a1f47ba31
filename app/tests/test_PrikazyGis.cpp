// The GIS commands of a plan view: the list of attached shapefile backgrounds and the
// export into shapefiles, reached through the view's command numbers.
#include "app/PosilaniPrikazu.h"
#include "app/tests/PudorysTestu.h"
#include "editors/ExportGisForm.h"
#include "editors/PripojeneGisFrmForm.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Sends the two GIS commands to a plan view and looks into the dialog that each opens. The planned
// step copies what it finds into variables of the test, which are checked once the command has
// returned and the dialog is closed.
class PrikazyGis : public ::testing::Test {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }
  tPudorysTestu T;
};

}  // namespace

TEST_F(PrikazyGis, TheBackgroundListOpensForTheViewsProject) {
  tProjekt* projekt = nullptr;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TPripojeneGisFrmForm&>(d);
    projekt = f.Pr;
    // Toggles the display of the backgrounds off. The change has to reach the project through
    // aZavrit, as this dialog is not confirmed by an OK.
    f.ePovolitZobrazeni->click();
    f.aZavrit->trigger();
  });
  PosliPrikazOknu(T.Okno, 1164);
  EXPECT_EQ(projekt, &T.Pr());
  EXPECT_FALSE(T.Pr().PripojeneGisZobrazit);
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

TEST_F(PrikazyGis, TheExportDialogOpensForTheViewsProject) {
  const TExportGisForm* otevreny = nullptr;
  // Both start as the opposite of what is expected, so a step that was not run cannot pass.
  bool varovani = false, povoleno = true;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TExportGisForm&>(d);
    otevreny = f.fProjekt == &T.Pr() ? &f : nullptr;
    // Read while the dialog is open, as a closed one has no visible children.
    varovani = f.pChyba->isVisible();
    povoleno = f.aExport->isEnabled();
    StiskniEsc(d);
  });
  PosliPrikazOknu(T.Okno, 1165);
  EXPECT_NE(otevreny, nullptr);
  EXPECT_TRUE(varovani) << "the plot has no GPS position";
  EXPECT_FALSE(povoleno);
}
