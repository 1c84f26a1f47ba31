// The terrain model's property dialog and its height colour scale editor, driven as a
// user would: entries typed, buttons pressed, the scale's handles clicked and dragged.
#include "editors/NastaveniBarevTerenuForm.h"
#include "editors/TerenForm.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "terrain3d/SpravaTerenu.h"
#include "terrain3d/Teren.h"
#include "testing/TestSupport.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/VyberBarvyForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks that edits to a terrain model and its colour scale reach their owner through OK and not
// before. The scale editor works on its own copy of the stops, the property dialog holds another,
// and the model has the last; each OK passes the scale one level up. Editor tests call the mouse
// handlers directly with pixel positions, while dialog tests schedule their key steps before
// ShowModal, which blocks until the dialog closes. Both fixtures start from one fresh model in a
// fresh project.
constexpr TColor Cervena = 0x0000FF, Modra = 0xFF0000;

// Builds a scale with alternating colours, so neighbouring stops differ. Slots after the given
// positions stay zero, as the editor leaves its unused ones. The list must fit the array, since
// nothing here checks its length, and each position must fit a Byte.
tBarvyTerenu Stupnice(std::initializer_list<Integer> aPozice) {
  tBarvyTerenu b{};
  size_t i = 0;
  for (Integer p : aPozice) b[i++] = {static_cast<Byte>(p), i % 2 ? Cervena : Modra};
  return b;
}

// Reads just the first Pocet stops; the zeroed slots behind them would otherwise look like stops
// at position 0.
std::vector<Integer> Pozice(const TNastaveniBarevTerenuForm& f) {
  std::vector<Integer> v;
  for (Integer i = 0; i < f.Pocet; ++i) v.push_back(f.Barvy[static_cast<size_t>(i)].ind);
  return v;
}

class TerenForm : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    Ter = PridejTeren(Pr, nullptr, QStringLiteral("Stav"));
  }
  void TearDown() override { ZrusModalniKroky(); }

  tProjekt Pr;
  tTeren* Ter = nullptr;
};

// The box is 254 px wide between its margins, so a scale position p lies at x = 15 + p;
// the handles take the rows 48 to 60, below row 60 a dragged stop is deleted.
class EditorBarev : public TerenForm {
protected:
  // The editor gets the address of Orig, which is how OK can write back to it. Orig is declared
  // before F and so outlives it. Calling this again on the same form starts over with a new scale.
  void Otevri(const tBarvyTerenu& aBarvy) {
    Orig = aBarvy;
    F.Nastav(Ter, &Orig);
    F.pbBarvy->resize(TNastaveniBarevTerenuForm::cLevy + TNastaveniBarevTerenuForm::cPravy + 254, 80);
  }
  // A press and release without movement. The row decides what is hit: 20 lies in the colour bar,
  // 50 among the handles.
  void Klik(Qt::MouseButton aTlacitko, Integer aPozice, Integer aY) {
    F.MysDolu(aTlacitko, 15 + aPozice, aY);
    F.MysNahoru(aTlacitko);
  }
  tBarvyTerenu Orig{};
  TNastaveniBarevTerenuForm F;
};

TEST_F(EditorBarev, GeometryOfTheBox) {
  Otevri(VychoziBarvyTerenu());
  EXPECT_EQ(F.XIndexu(152), 167);
  EXPECT_EQ(F.IndexX(167), 152);
  EXPECT_EQ(F.YTahel(), 48);
  EXPECT_EQ(F.MazatLim(), 60);
  // A handle is caught up to 5 pixels to either side of its stop: 172 still finds stop 1 at x =
  // 167, 173 finds none.
  EXPECT_EQ(F.NajdiTahlo(167 + 5, 48), 1);
  EXPECT_EQ(F.NajdiTahlo(167 + 6, 48), -1);
  EXPECT_EQ(F.NajdiTahlo(167, 61), -1);
  EXPECT_EQ(F.Pocet, 3);
}

TEST_F(EditorBarev, TwoStopsKeepTheirEndsAClickInTheBarAddsAStop) {
  Otevri(Stupnice({0, 254}));
  // The end stops are not dragged: a press on their handles adds nothing either.
  for (Integer p : {0, 254}) {
    Klik(Qt::LeftButton, p, 50);
    EXPECT_EQ(F.Pocet, 2) << p;
  }
  // A click into the bar adds a stop there in the colour the scale has there now.
  tTexturaTerenu paleta{}, textura{};
  // The palette is computed before the click, because afterwards the new stop itself would decide
  // entry 100 and the comparison would prove nothing.
  Ter->PripravPaletuTerenu(F.Barvy, &paleta, textura, nullptr, nullptr);
  Klik(Qt::LeftButton, 100, 20);
  ASSERT_EQ(Pozice(F), (std::vector<Integer>{0, 100, 254}));
  EXPECT_EQ(F.Barvy[1].Barva, paleta[100]);
  // Index 0 can mean that nothing is being dragged, since the first stop cannot be dragged.
  EXPECT_EQ(F.Tahne, 0);

  // The right button on an end stop changes its colour.
  NaplanujModalniKrok([](QDialog& d) {
    // The cast relies on the scheduled step running in the colour picker, which the right click
    // below opens.
    auto& v = static_cast<TVyberBarvyForm&>(d);
    v.EdityHsvRgb[3]->setValue(0x12);
    v.EdityHsvRgb[4]->setValue(0x34);
    v.EdityHsvRgb[5]->setValue(0x56);
    QTest::mouseClick(v.btnOk, Qt::LeftButton);
  });
  Klik(Qt::RightButton, 254, 50);
  // TColor keeps red in the lowest byte, so the entries 0x12, 0x34, 0x56 for red, green and blue
  // give 0x563412.
  EXPECT_EQ(F.Barvy[2].Barva, 0x563412);
  EXPECT_EQ(F.ChceZmenitBarvu, 2);
  // Beside every handle the right button opens nothing.
  Klik(Qt::RightButton, 50, 50);
  EXPECT_EQ(F.ChceZmenitBarvu, -1);
}

// A new stop keeps at least 5 positions from both neighbours. Between 0 and 11, a click at 1 is
// raised to 0 + 5 = 5 and one at 10 is lowered to 11 - 5 = 6. The last two cases make the same
// click at 200, with plenty of room, so only the number of stops in use decides.
TEST_F(EditorBarev, NewStopsNeedRoomAndAFreeSlot) {
  struct tPripad {
    std::initializer_list<Integer> Stupnice;
    Integer Klik;
    std::vector<Integer> Po;
  };
  const tPripad pripady[] = {
      {{0, 10, 254}, 5, {0, 10, 254}},          // 10 apart: no room
      {{0, 11, 254}, 1, {0, 5, 11, 254}},       // 11 apart: only 5 or 6 above the left stop
      {{0, 11, 254}, 10, {0, 6, 11, 254}},
      {{0, 20, 40, 60, 80, 100, 120, 254}, 200, {0, 20, 40, 60, 80, 100, 120, 254}},  // eight in use
      {{0, 20, 40, 60, 80, 100, 254}, 200, {0, 20, 40, 60, 80, 100, 200, 254}},
  };
  for (const tPripad& p : pripady) {
    Otevri(Stupnice(p.Stupnice));
    Klik(Qt::LeftButton, p.Klik, 20);
    EXPECT_EQ(Pozice(F), p.Po) << "click at " << p.Klik;
  }
}

TEST_F(EditorBarev, DraggingKeepsTheGapAndBelowTheHandlesDeletes) {
  Otevri(VychoziBarvyTerenu());
  F.MysDolu(Qt::LeftButton, 15 + 152, 50);
  EXPECT_EQ(F.Tahne, 1);
  // Pointer positions beyond the neighbours are limited, not ignored: far left gives 0 + 5, far
  // right 254 - 5.
  F.MysPohyb(0, 50);
  EXPECT_EQ(F.Barvy[1].ind, 5);
  F.MysPohyb(400, 50);
  EXPECT_EQ(F.Barvy[1].ind, 249);
  // Moving below row 60 just marks the stop for deletion. Going back up clears the mark, and the
  // release decides, so this stop survives at 80.
  F.MysPohyb(15 + 80, 70);
  EXPECT_TRUE(F.ChceMazat);
  F.MysPohyb(15 + 80, 55);
  EXPECT_FALSE(F.ChceMazat);
  F.MysNahoru(Qt::LeftButton);
  EXPECT_EQ(Pozice(F), (std::vector<Integer>{0, 80, 254}));

  F.MysDolu(Qt::LeftButton, 15 + 80, 50);
  F.MysPohyb(15 + 80, 61);
  F.MysNahoru(Qt::LeftButton);
  EXPECT_EQ(Pozice(F), (std::vector<Integer>{0, 254}));
  // The last stop moves down from slot 2 to slot 1 with its colour, and the slot it leaves is
  // zeroed.
  EXPECT_EQ(F.Barvy[1].Barva, VychoziBarvyTerenu()[2].Barva);
  EXPECT_EQ(F.Barvy[2].ind, 0);
  EXPECT_EQ(F.Barvy[2].Barva, 0);
  // The caller's scale stays as it was until OK.
  EXPECT_EQ(Orig[1].ind, 152);
}

TEST_F(EditorBarev, ButtonsSpreadEvenlyRestoreTheStandardAndOkWrites) {
  Otevri(Stupnice({0, 10, 20, 30, 254}));
  StiskniTlacitko(F, QStringLiteral("btnRozmistitRovnomerne"));
  // 63.5 and 190.5 go to the even neighbour.
  EXPECT_EQ(Pozice(F), (std::vector<Integer>{0, 64, 127, 190, 254}));
  StiskniTlacitko(F, QStringLiteral("btnStandardniNastaveni"));
  EXPECT_EQ(Pozice(F), (std::vector<Integer>{0, 152, 254}));
  // The standard scale has three stops where five were in use, so the slots left over must be
  // cleared too.
  EXPECT_EQ(F.Barvy[3].ind, 0);
  EXPECT_EQ(Orig[1].ind, 10);
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  EXPECT_EQ(F.ShowModal(), mrOk);
  EXPECT_EQ(Orig[1].ind, 152);
  // OK copies the cleared slots as well; this one held 254 before.
  EXPECT_EQ(Orig[4].ind, 0);
}

TEST_F(TerenForm, UntouchedOkKeepsEveryValue) {
  Ter->ChceMinZ = 743512.37;
  Ter->ChceMaxZ = -0.1;
  Ter->KrokVrstevnic = 0.25;
  Ter->KrokCarVykopu = 0;
  Ter->ZvyrazneniVrstevnicPo = 4;
  Ter->TloustkaVrstevnicZvyraznena = 12;
  Ter->BarvaNasypBgra = 0xFF123456u;
  Ter->Poznamky.Velikost = 1.75;
  Ter->Poznamky.Kurziva = true;
  // OK recomputes the range in use from the wanted one.
  Ter->ZjistiMeze();
  // Comparing the two saved streams covers everything Put writes, including fields this test does
  // not name. The values above have fractions, a zero and a negative, which a careless trip
  // through the edit boxes would change.
  TMemoryStream pred, po;
  Ter->Put(pred);
  TTerenForm f;
  f.Nastav2(Ter);
  EXPECT_EQ(f.Stranky->currentIndex(), 0);
  EXPECT_EQ(f.eZvyrazneniVrstevnicPo->currentText(), QStringLiteral("4"));
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  EXPECT_EQ(f.ShowModal(), mrOk);
  Ter->Put(po);
  EXPECT_EQ(pred.Data(), po.Data());
}

TEST_F(TerenForm, OkWritesTheEntriesAndTheEmphasisBoxReadsNumbersAboveOne) {
  // Text that is no number, and numbers up to 1, mean no emphasis and are stored as 0. The model
  // is kept between rows, so 10 must also be replaced by 3.
  const std::pair<const char*, Integer> zvyrazneni[] = {
      {"- žádné -", 0}, {"1", 0}, {"0", 0}, {"abc", 0}, {"10", 10}, {"3", 3}};
  for (const auto& [text, po] : zvyrazneni) {
    TTerenForm f;
    f.Nastav2(Ter);
    // A lambda cannot capture a structured binding directly before C++20, hence the copy into a
    // new variable of the same name.
    NaplanujModalniKrok([&, text = text](QDialog&) {
      f.eNazev->setText(QStringLiteral("Kopec"));
      // Number boxes accept a decimal comma and simple arithmetic: 0,2*5 is stored as 1.
      f.eKrokVrstevnic->setText(QStringLiteral("0,2*5"));
      f.eChceMaxZ->setText(QStringLiteral("12,5"));
      f.eZvyrazneniVrstevnicPo->setCurrentText(QString::fromUtf8(text));
      f.eTloustkaVrstevnicZakladni->setCurrentIndex(0);
      f.eVysky.Velikost->setText(QStringLiteral("2,5"));
      f.eVysky.Tucne->setChecked(true);
      f.eVysky.Pismo->setCurrentText(QStringLiteral("Liberation Serif"));
      StiskniTlacitko(f, QStringLiteral("btnOk"));
    });
    ASSERT_EQ(f.ShowModal(), mrOk) << text;
    EXPECT_EQ(Ter->ZvyrazneniVrstevnicPo, po) << text;
    EXPECT_EQ(TextZvyrazneniVrstevnic(po), po ? QString::number(po) : QStringLiteral("- žádné -"));
  }
  EXPECT_EQ(Ter->Nazev, QStringLiteral("Kopec"));
  EXPECT_DOUBLE_EQ(Ter->KrokVrstevnic, 1);
  EXPECT_EQ(Ter->ChceMaxZ, 12.5);
  // The range in use follows the wanted one.
  EXPECT_EQ(Ter->MaxZ, 12.5);
  EXPECT_EQ(Ter->TloustkaVrstevnicZakladni, 0);
  EXPECT_EQ(Ter->Vysky.Velikost, 2.5);
  EXPECT_TRUE(Ter->Vysky.Tucne);
  EXPECT_EQ(Ter->Vysky.Pismo, QStringLiteral("Liberation Serif"));
}

TEST_F(TerenForm, ABadNumberKeepsTheDialogOpenAndTheModelUnchanged) {
  TTerenForm f;
  f.Nastav2(Ter);
  NaplanujModalniKrok([&](QDialog&) {
    // The valid name is entered along with the bad number to show that OK writes nothing when one
    // entry fails.
    f.eNazev->setText(QStringLiteral("Jinak"));
    f.ePoznamky.Velikost->setText(QStringLiteral("2,,5"));
    StiskniTlacitko(f, QStringLiteral("btnOk"));
    EXPECT_EQ(f.ModalResult(), mrNone);
    // The focus goes to the faulty box. The dialog is still running at this point, so Storno has
    // to end it.
    EXPECT_EQ(f.focusWidget(), f.ePoznamky.Velikost);
    StiskniTlacitko(f, QStringLiteral("btnStorno"));
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
  EXPECT_EQ(Ter->Nazev, QStringLiteral("Stav"));
}

TEST_F(TerenForm, TheColourScaleReachesTheModelOnlyThroughOk) {
  // Cancel comes first because the OK round changes the model, after which its stop would no
  // longer be at 152.
  for (const TModalResult konec : {mrCancel, mrOk}) {
    TTerenForm f;
    f.Nastav2(Ter);
    // The steps nest: pressing btnBarvyVysek opens the scale editor, the second step runs there
    // and closes it, and then this step goes on to its own closing button.
    NaplanujModalniKrok([konec](QDialog& d) {
      StiskniTlacitko(d, QStringLiteral("btnBarvyVysek"));
      StiskniTlacitko(d, konec == mrOk ? QStringLiteral("btnOk") : QStringLiteral("btnStorno"));
    });
    NaplanujModalniKrok([](QDialog& d) {
      StiskniTlacitko(d, QStringLiteral("btnRozmistitRovnomerne"));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    EXPECT_EQ(f.ShowModal(), konec);
    // The editor's OK has reached the dialog's copy in both rounds, 254 / 2 = 127, whichever way
    // the dialog itself ends.
    EXPECT_EQ(f.Barvy[1].ind, 127);
    EXPECT_EQ(Ter->BarvyListy[1].ind, konec == mrOk ? 127 : 152);
  }
}

}  // namespace
