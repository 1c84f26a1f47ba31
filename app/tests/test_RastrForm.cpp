// The grid dialog: what it reads back, the limits of its values, and the offers taken
// from the selected element.
#include "app/RastrForm.h"
#include "app/tests/PudorysTestu.h"
#include "core/Format.h"
#include "elements/JednoduchePrvky.h"
#include "platform/ModalniBeh.h"
#include "project/NastaveniProjektu.h"
#include "testing/TestSupport.h"
#include "widgets/BarevnyVzorek.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

TEST(RastrForm, MezeHodnotABarvaZapneRastr) {
  tPudorysTestu t;
  // Starts with the grid off and a zero size, for which the dialog offers the step 1. Picking a
  // colour alone moves the choice from Zobr0 to Zobr1.
  t.Pr().Rastr->Zobr = 0;
  t.Pr().Rastr->Velikost = 0;
  TRastrForm f;
  f.Nastav(&t.Pr());
  EXPECT_TRUE(f.Zobr0->isChecked());
  f.xBarvaRastru->NastavBarvaBgra(0xFF0000FF);
  EXPECT_TRUE(f.Zobr1->isChecked());
  EXPECT_EQ(f.Krok->text(), QStringLiteral("1"));
  // All three values lie outside their limits and are pulled to the nearest one on OK: 7 ends as
  // the stored 5000, -1 as 0 and 400 as 360.
  f.eTiskPrumerTecek->setText(QStringLiteral("7"));
  f.eTiskPrumerTecek2->setText(QStringLiteral("-1"));
  f.eOtoceni->setText(QStringLiteral("400"));
  NaplanujModalniKrok([&](QDialog&) {
    // Nothing is selected: nothing to offer.
    EXPECT_FALSE(f.aPosunPodlePrvku->isEnabled());
    EXPECT_FALSE(f.aPodlePrvku0->isEnabled());
    EXPECT_FALSE(f.aPodlePrvku1->isEnabled());
    f.aOkExecute();
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  // A reference to the project's own grid object, so it also shows what the later dialogs write.
  const tRastrObj& r = *t.Pr().Rastr;
  EXPECT_EQ(r.Zobr, 1);
  EXPECT_EQ(r.BarvaBgra, 0xFF0000FFu);
  EXPECT_EQ(r.TiskPrumerTecek, 5000);
  EXPECT_EQ(r.TiskPrumerTecek2, 0);
  EXPECT_DOUBLE_EQ(r.OtoceniStupne, 360);

  TRastrForm g;
  g.Nastav(&t.Pr());
  g.eOtoceni->setText(QStringLiteral("-400"));
  // A step that is no number keeps the dialog open after OK. Once it is 2 the dialog closes, and
  // -400 is stored as -360.
  g.Krok->setText(QStringLiteral("x"));
  NaplanujModalniKrok([&](QDialog&) {
    QTest::mouseClick(g.btnOk, Qt::LeftButton);
    EXPECT_TRUE(g.isVisible());
    g.Krok->setText(QStringLiteral("2"));
    g.aOkExecute();
  });
  EXPECT_EQ(g.ShowModal(), mrOk);
  EXPECT_DOUBLE_EQ(r.OtoceniStupne, -360);
  EXPECT_DOUBLE_EQ(r.Velikost, 2);

  // A double click on a way of showing the grid takes it and closes the dialog.
  TRastrForm h;
  h.Nastav(&t.Pr());
  NaplanujModalniKrok([&](QDialog&) { QTest::mouseDClick(h.Zobr3, Qt::LeftButton); });
  EXPECT_EQ(h.ShowModal(), mrOk);
  EXPECT_EQ(r.Zobr, 3);
}

TEST(RastrForm, OtoceniAPosunPodleVybranehoPrvku) {
  tPudorysTestu t;
  auto* k = t.Pridej(new tKresleniKruznice(&t.Pr()), 3, 4);
  // SetU takes radians, while the offer is written in degrees and brought into the positive range:
  // -30 + 360 = 330.
  k->SetU(-30 * M_PI / 180);
  t.Pr().Select(k, t.Okno, true);
  TRastrForm f;
  f.Nastav(&t.Pr());
  NaplanujModalniKrok([&](QDialog& d) {
    ASSERT_TRUE(f.aPodlePrvku0->isEnabled());
    f.aPodlePrvku0->trigger();
    EXPECT_EQ(f.eOtoceni->text(), QStringLiteral("330"));
    f.aPosunPodlePrvku->trigger();
    EXPECT_EQ(f.PocX->text(), Format(QStringLiteral("%.4f"), {3.0}));
    StiskniEsc(d);
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
}
