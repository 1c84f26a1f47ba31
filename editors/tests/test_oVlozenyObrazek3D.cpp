// The 3D picture dialog, its library and chooser, driven as a user would, over the
// pictures the build draws into the texture folder.
#include "core/Slozky.h"
#include "editors/VlozeneObrazky.h"
#include "editors/oVlozenyObrazek3D.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/VlozenyObrazek3D.h"
#include "resources/VlozeneObrazkyDat.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using VlozeneObrazkyDat::KnihovnaVlozenychObrazku;

namespace {

class VlozenyObrazek3DForm : public ::testing::Test, public tRostlinyTestu {
protected:
  // Runs once, before the first test of this suite asks for the library; a folder set later would
  // have no effect on it.
  static void SetUpTestSuite() {
    // The library takes its folder at its first use.
    SlozkaTextur = SlozkaDatSestaveni() + QStringLiteral("../Textury/");
  }
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  tVlozenyObrazek3D* Pridej() { return PridejDoVyberu(new tVlozenyObrazek3D(Projekt)); }
};

}  // namespace

TEST_F(VlozenyObrazek3DForm, TheLibraryAndItsShippedPictures) {
  const auto& k = KnihovnaVlozenychObrazku();
  // Stops the test at once if the count is wrong, since the numbers below rely on identifiers
  // running from 1 to 55, with 0 and 56 just outside.
  ASSERT_EQ(k.Count(), 55);
  EXPECT_EQ(k.NajdiPodleID(0), nullptr);
  EXPECT_EQ(k.NajdiPodleID(56), nullptr);
  EXPECT_EQ(k.NajdiPodleID(1)->DoporucenaVelikost(), 1.4);
  EXPECT_EQ(k.NajdiPodleID(32)->Kategorie, QStringLiteral("Zvířata"));
  EXPECT_EQ(k.NajdiPodleID(55)->Soubor, SlozkaTextur + QStringLiteral("Obrazky/AJ_020.png"));
  // Every picture is drawn: upright people, animals wider than tall, clear around.
  for (Integer i = 0; i < k.Count(); ++i) {
    const QImage o(k.DejItem(i)->Soubor);
    // Asserted because the pixel and size checks below mean nothing for a picture that failed to
    // load.
    ASSERT_FALSE(o.isNull()) << i;
    EXPECT_EQ(qAlpha(o.pixel(0, 0)), 0);
    // The prefix leaves out the category "Lidé - sedící", whose pictures need not be twice as tall
    // as they are wide.
    if (k.DejItem(i)->Kategorie.startsWith(QStringLiteral("Lidé - st"))) {
      EXPECT_LT(o.width(), o.height() / 2) << i;
    }
    if (k.DejItem(i)->Soubor.endsWith(QStringLiteral("ZA_001.png"))) {
      EXPECT_GT(o.width(), o.height()) << "a dog is longer than tall";
    }
  }
}

TEST_F(VlozenyObrazek3DForm, TheChooserOpensOnTheCategoryOfThePictureAndLaysOutItsGrid) {
  EXPECT_EQ(SloupcuMrizky(600, 1, 17, 136), 4);
  TVlozeneObrazkyForm f;
  ASSERT_EQ(f.ObrazkyVKategoriich.size(), 4u);
  EXPECT_EQ(f.eKategorie->topLevelItem(0)->text(0), QStringLiteral("- vše -"));
  EXPECT_EQ(f.eKategorie->topLevelItem(1)->text(0), QStringLiteral("Lidé - sedící"));
  EXPECT_EQ(f.ObrazkyVKategoriich[0].size(), 55u);
  // The step has to be planned before Vyber is called, because that call runs the dialog and
  // returns only when it closes.
  NaplanujModalniKrok([&](QDialog&) {
                    EXPECT_EQ(f.eKategorie->currentItem()->text(0), QStringLiteral("Zvířata"));
                    // Turns the grid cell into an index in the category, counted row by row. The
                    // number of columns depends on the width, so the test asks the form for it.
                    const Integer i = f.grVlozeneObrazky->currentRow() * f.PocetSloupcu() +
                                      f.grVlozeneObrazky->currentColumn();
                    EXPECT_EQ(i, 5) << "the sixth picture of the animals";
                    f.eKategorie->setCurrentItem(f.eKategorie->topLevelItem(0));
                    // Rounds the number of rows up: with 4 columns, 54 / 4 + 1 = 14 rows hold the
                    // 55 pictures, the last one only partly filled.
                    EXPECT_EQ(f.grVlozeneObrazky->rowCount(), (55 - 1) / f.PocetSloupcu() + 1);
                    // The third cell of the first row in the list of all pictures, which is the
                    // picture with identifier 3 expected after the dialog closes.
                    f.grVlozeneObrazky->setCurrentCell(0, 2);
                    f.aOkExecute();
  });
  EXPECT_EQ(f.Vyber(32), mrOk);
  EXPECT_EQ(f.vyb_ID, 3);
}

TEST_F(VlozenyObrazek3DForm, ANewElementTakesPictureOnesSizeAndTheProportionsFollowTypedSizes) {
  tVlozenyObrazek3D* p = Pridej();
  TVlozenyObrazek3DForm f;
  f.Nastav(&Vyber, &Okno, true);
  const QImage obrazek(KnihovnaVlozenychObrazku().NajdiPodleID(1)->Soubor);
  // The expected width comes from the picture's own pixel proportions at the recommended height of
  // 1.4, so the test still holds if the picture is drawn in another shape.
  const QString sirka = Format(QStringLiteral("%.3f"), {1.4 * obrazek.width() / obrazek.height()});
  EXPECT_EQ(Spust(f,
                  [&](QDialog& d) {
                    EXPECT_EQ(Edit(d, "eVyska")->text(), Cislo("1.400"));
                    EXPECT_EQ(Edit(d, "eSirka")->text(), sirka);
                    EXPECT_EQ(Edit(d, "ePuvodniVyska")->text(), Cislo("1.400"));
                    // A natural size of 0.7 × 1.4: a typed height of 2.8 gives the width 1.400.
                    f.OrigSirkaM = 0.7;
                    QLineEdit* v = Edit(d, "eVyska");
                    v->setText(Cislo("2.8"));
                    // Qt sends textEdited only for typing by the user, not for setText, so it is
                    // sent by hand to make the width follow.
                    emit v->textEdited(v->text());
                    EXPECT_EQ(Edit(d, "eSirka")->text(), Cislo("1.400"));
                    // With the proportions released, the height of 3 must leave the width at
                    // 1.400; kept proportions would have made it 1.500.
                    f.eZachovatProporce->setChecked(false);
                    v->setText(Cislo("3"));
                    emit v->textEdited(v->text());
                    EXPECT_EQ(Edit(d, "eSirka")->text(), Cislo("1.400"));
                    KlikniOk(d);
                  }),
            mrOk);
  // Both sizes are stored as last shown, a pair that no longer has the picture's proportions.
  EXPECT_EQ(p->Vyska, 3);
  EXPECT_EQ(p->Sirka, 1.4);
  EXPECT_FALSE(p->ZachovatProporce);
  EXPECT_EQ(p->ObrazekInterniId, 1);
}
