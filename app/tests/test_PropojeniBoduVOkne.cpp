// "Automatické propojení bodů terénu" from the terrain window's menu, as a user runs it
// on a survey grid with one line drawn by hand: the triangles cover the grid whole.
#include "app/MainForm.h"
#include "app/tests/ScenyHlavnihoOkna.h"
#include "editors/PrikazyTerenu.h"
#include "terrain3d/tests/SitTerenuTestu.h"

#include <gtest/gtest.h>

#include <QAction>

namespace {

class PropojeniBoduVOkne : public tScenyHlavnihoOkna {};

}  // namespace

TEST_F(PropojeniBoduVOkne, TheMenuCommandCoversASurveyGridWhole) {
  SpustHlavni();
  PripravScenu(tScena::Teren);
  if (HasFatalFailure()) return;
  tProjekt& pr = *Pohled()->Projekt();
  tTeren* teren = TerenOkna(pr, Pohled());
  ASSERT_NE(teren, nullptr);
  // Six by six points 5 m apart, all at 10 m, the first line drawn by hand.
  tSitTerenuProjektu sit(pr, teren);
  std::vector<tBodTerenu*> body;
  for (Integer j = 0; j < 6; ++j)
    for (Integer i = 0; i < 6; ++i) body.push_back(sit.Bod(5.0 * i, 5.0 * j, 10));
  sit.Spoj(body[0], body[1]);

  Boolean dialog = false;
  NaplanujModalniKrok([&](QDialog& d) {
    dialog = d.windowTitle() == QStringLiteral("Automatické propojení bodů terénu");
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  Hlavni->UpravMenu();
  QAction* propojit = Hlavni->Akce(QStringLiteral("aTerenPropojitBody"));
  ASSERT_TRUE(propojit->isEnabled());
  propojit->trigger();
  ZpracujUdalosti();
  EXPECT_TRUE(dialog);
  const tPokrytiTerenu p = PokrytiTerenu(*teren);
  EXPECT_DOUBLE_EQ(p.Obal, 625);
  EXPECT_NEAR(p.Trojuhelniky, p.Obal, 1e-9);
  EXPECT_EQ(p.BezUsecky, 0);
  EXPECT_EQ(sit.Prvky<tTrojuhelnikTerenu>().size(), 50u) << "two triangles in each of the 25 squares";
  pr.SetZmeneno(false);
}
