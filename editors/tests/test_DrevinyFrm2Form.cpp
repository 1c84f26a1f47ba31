// The monthly colour dialog and the appearance picker driven with the mouse: colours
// picked up and put down, clicks that start and end in different cells, the shaded
// crown's parameters, and the picker's cells and buttons.
#include "editors/DrevinyFrm2Form.h"
#include "editors/VzhledForm.h"

#include "gl3d/TvaryVdf.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"

#include <QAction>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Clicks from the cell (column, row) to another with the button.
void KlikniBarvu(TDrevinyFrm2Form& f, Qt::MouseButton aTlacitko, int c1, int r1, int c2, int r2) {
  // Press and release are sent separately, each to the centre of its own cell, because a single
  // mouseClick could not end in another cell.
  QTest::mousePress(f.Grid, aTlacitko, {}, f.ObdelnikBunky(c1, r1).center());
  QTest::mouseRelease(f.Grid, aTlacitko, {}, f.ObdelnikBunky(c2, r2).center());
}

}  // namespace

TEST(DrevinyFrm2Form, RightClickPicksUpAndLeftClickPutsDown) {
  tDrevina d = PrazdnaDrevina();
  // Columns count from 1 and array indexes from 0, so kKvety[4] is column 5 of row 2 and kPlody[8]
  // is column 9 of row 3. Row 1 holds the leaves.
  d.Cha.kKvety[4] = 20;
  d.Cha.kPlody[8] = 30;
  // Above the track bar's upper end of 60, so that OK has something to clamp; Plnost 40 fits and
  // must come back unchanged.
  d.Cha.Svetlost = 100;
  d.Cha.Plnost = 40;
  TDrevinyFrm2Form f;
  f.Nastav(d);
  f.show();
  KlikniBarvu(f, Qt::RightButton, 5, 2, 5, 2);
  EXPECT_EQ(f.Vybrana->Barva(), 20);
  KlikniBarvu(f, Qt::LeftButton, 9, 3, 9, 3);
  EXPECT_EQ(f.w.Cha.kPlody[8], 20);
  // Press and release in different cells change nothing.
  KlikniBarvu(f, Qt::LeftButton, 1, 1, 2, 1);
  // Colour 20 is still picked up, so a wrongly accepted click would turn one of these zeros into
  // 20.
  EXPECT_EQ(f.w.Cha.kListy[0], 0);
  EXPECT_EQ(f.w.Cha.kListy[1], 0);
  EXPECT_EQ(d.Cha.kPlody[8], 30) << "the record waits for OK";
  f.aOkExecute();
  EXPECT_EQ(d.Cha.kPlody[8], 20);
  EXPECT_EQ(d.Cha.Svetlost, 60) << "clamped to the track bar";
  EXPECT_EQ(d.Cha.Plnost, 40);
}

TEST(DrevinyFrm2Form, FilterModeWritesOnlyTheColours) {
  tDrevinaFiltr filtr = PrazdnyFiltrDrevin();
  filtr.Lat.Nastav(QStringLiteral("Acer"));
  filtr.Cha.kListy[5] = 12;
  // The expected record is the given one with a single flower colour changed, so the final memcmp
  // also proves that the name and all other conditions were left alone.
  tDrevinaFiltr ocekavany = filtr;
  ocekavany.Cha.kKvety[0] = 12;
  TDrevinyFrm2Form f;
  f.NastavFiltr(filtr);
  f.show();
  EXPECT_FALSE(f.gSvetlost->isVisible());
  // The filter's only colour is already picked up when the dialog opens, so a left click can put
  // it down without a right click first.
  EXPECT_EQ(f.Vybrana->Barva(), 12);
  KlikniBarvu(f, Qt::LeftButton, 1, 2, 1, 2);
  ZaznamDialogu().Vymaz();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.aObnovitExecute();
  EXPECT_EQ(f.fw.Cha.kKvety[0], 12) << "No keeps the edited colours";
  f.aOkExecute();
  EXPECT_EQ(std::memcmp(&filtr, &ocekavany, sizeof filtr), 0);
}

TEST(VzhledForm, CellsShowTheCatalogueAndOnlyShapesCanBeUsed) {
  VDFtvary().Clear();
  // Ids 0 to 14 fill the cells in rows of seven: 15 shapes need three rows, id 8 lies in column 1
  // of row 1, and id 14 is alone in row 2.
  for (Integer i = 0; i < 15; ++i) VDFtvary().Pridej(i, std::make_unique<tVDFtvar>());
  {
    TVzhledForm f;
    EXPECT_EQ(f.Radku(), 3);
    f.Nastav(99, {}, 4, 8, 3, 100);
    EXPECT_EQ(f.AktSloupec, 0) << "an unknown id leaves the first cell";
    f.Nastav(8, {}, 4, 8, 3, 100);
    EXPECT_EQ(f.AktSloupec, 1);
    EXPECT_EQ(f.AktRadek, 1);
    f.show();
    // Two same-size pictures render through one canvas.
    f.Grid->grab();
    const tGlCanvas* platno = f.GlPlatno.get();
    f.Grid->grab();
    EXPECT_EQ(f.GlPlatno.get(), platno);
    // Column 3 of row 2 would be cell 2 * 7 + 3 = 17, past the last shape, so selecting it must
    // disable both actions.
    QTest::mouseClick(f.Grid, Qt::LeftButton, {}, QPoint(3 * TVzhledForm::VelikostBunky + 5, 2 * TVzhledForm::VelikostBunky + 5));
    EXPECT_FALSE(f.aPouzit->isEnabled());
    EXPECT_FALSE(f.aVelky->isEnabled());
    QTest::mouseClick(f.Grid, Qt::LeftButton, {}, QPoint(5, 2 * TVzhledForm::VelikostBunky + 5));
    EXPECT_TRUE(f.aPouzit->isEnabled());
    // The selection made by the click before ShowModal has to last into the modal run, where this
    // action confirms it as id 14.
    NaplanujModalniKrok([](QDialog& d) { dynamic_cast<TVzhledForm&>(d).aPouzit->trigger(); });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.vyb_id, 14);
    EXPECT_EQ(f.GlPlatno, nullptr) << "closing frees the canvas";
  }
  // The block above has already destroyed the form, so the shared catalogue is emptied only when
  // no picker shows it any more.
  VDFtvary().Clear();
}
