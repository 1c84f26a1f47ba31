// The GIS commands of a plan view: the list of attached shapefile backgrounds and the
// export into shapefiles, reached through the view's command numbers.
#include "app/PosilaniPrikazu.h"
#include "app/tests/PudorysTestu.h"
#include "editors/PripojeneGisFrmForm.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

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
    f.ePovolitZobrazeni->click();
    f.aZavrit->trigger();
  });
  PosliPrikazOknu(T.Okno, 1164);
  EXPECT_EQ(projekt, &T.Pr());
  EXPECT_FALSE(T.Pr().PripojeneGisZobrazit);
  EXPECT_EQ(PocetModalnichKroku(), 0);
}
