// The row and group planting dialogs: the spacing converts to the number of plants as
// it is typed, a bad spacing is refused, several plantings keep what differs.
#include "editors/oVysadby.h"

#include "editors/TovarnaEditoru.h"
#include "editors/frJednotliveRostliny.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/RadovaVysadba.h"
#include "elements/Skupina.h"
#include "project/UndoZaznamy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// A fixture for dialogs that read and write numbers as text. The tests type and expect a decimal
// comma, so the comma is set for the duration of each test and the previous separator is put back
// afterwards.
class Vysadby : public ::testing::Test, public tRostlinyTestu {
 protected:
  void SetUp() override {
    // The log of shown messages is shared, so it is emptied first; a text left by another test
    // would break the check for exactly one message.
    ZaznamDialogu().Vymaz();
    FormatSettings().DecimalSeparator = u',';
  }
  void TearDown() override { FormatSettings().DecimalSeparator = fCarka; }

  // The spacing is stored in whole centimetres while the dialog shows metres: 100 here appears as
  // 1 m.
  tRadovaVysadba* Rada(SmallInt aSpon) {
    auto* r = PridejPrvek(new tRadovaVysadba(Projekt), 0);
    r->Spon = aSpon;
    return r;
  }
  // aTroj chooses between the two planting patterns, which turn the same spacing into different
  // numbers of plants per square metre.
  tSkupina* Skupina(SmallInt aSpon, Boolean aTroj) {
    auto* s = PridejPrvek(new tSkupina(Projekt), 0);
    s->Spon = aSpon;
    s->TrojSpon = aTroj;
    return s;
  }

 private:
  // Initialised while the fixture is constructed, hence before SetUp overwrites the separator, so
  // it holds the value TearDown has to restore.
  QChar fCarka = FormatSettings().DecimalSeparator;
};

}  // namespace

TEST_F(Vysadby, RadaSponAKusyNaMetr) {
  Rada(100);
  TRadovaVysadbaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Řadová výsadba"));
  EXPECT_EQ(f.eSpon2->currentText(), QStringLiteral("1")) << "the count of the stored spacing";
  // The count is 1 / spacing, rounded to two decimals: 1 / 0.3 gives 3,33. The order of the cases
  // matters, because the refused 0,04 must leave the 3,33 of the case before it. The last case
  // shows that an expression is evaluated: 2 * 0.25 = 0.5, so 2 plants.
  const struct {
    const char* Spon;
    const char* Kusy;
  } pripady[] = {{"0,5", "2"}, {"0,3", "3,33"}, {"0,04", "3,33"} /* out of range: unchanged */, {"2*0,25", "2"}};
  for (const auto& p : pripady) {
    f.eSpon->setText(QString::fromUtf8(p.Spon));
    EXPECT_EQ(f.eSpon2->currentText(), QString::fromUtf8(p.Kusy)) << p.Spon;
  }
  // The conversion also runs backwards: choosing 4 plants per metre gives 1 / 4 = 0.25 m, which OK
  // then stores as 25.
  f.eSpon2->setCurrentIndex(f.eSpon2->findText(QStringLiteral("4")));
  EXPECT_EQ(f.eSpon->text(), QStringLiteral("0,25"));
  EXPECT_EQ(Spust(f, [](QDialog& d) { KlikniOk(d); }), mrOk);
  EXPECT_EQ(static_cast<tRadovaVysadba*>(Vyber.GetItem(0))->Spon, 25);
}

TEST_F(Vysadby, SpatnySponNicNezmeni) {
  tRadovaVysadba* r = Rada(100);
  r->OmezSirka = 50;
  // The message repeats the refused value with two decimals, which is why 0,001 is reported as
  // 0,00 m.
  const struct {
    const char* Spon;
    const char* Zprava;
  } pripady[] = {{"0", "(0,00 m)"}, {"0,001", "(0,00 m)"}, {"-1", "(-1,00 m)"}};
  for (const auto& [spon, zprava] : pripady) {
    SCOPED_TRACE(spon);
    ZaznamDialogu().Vymaz();
    TRadovaVysadbaForm f;
    f.Nastav(&Vyber, &Okno, false);
    Boolean otevreny = false;
    EXPECT_EQ(Spust(f,
                    [&](QDialog& d) {
                      // A second box gets an acceptable new value, so that the test can tell a
                      // complete refusal from a partial write.
                      Edit(d, "eOmezSirka")->setText(QStringLiteral("1"));
                      Edit(d, "eSpon")->setText(QString::fromUtf8(spon));
                      KlikniOk(d);
                      // Visibility has to be read between OK and Esc: it shows that the refused OK
                      // kept the dialog open, and Esc then closes it with mrCancel.
                      otevreny = d.isVisible();
                      StiskniEsc(d);
                    }),
              mrCancel);
    EXPECT_TRUE(otevreny);
    // An assertion that stops the test, since the next check indexes the first text.
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    EXPECT_TRUE(
        ZaznamDialogu().Texty()[0].startsWith(QStringLiteral("Spon je špatně zadaný ") + QString::fromUtf8(zprava)))
        << ZaznamDialogu().Texty()[0].toStdString();
    EXPECT_EQ(r->Spon, 100);
    EXPECT_EQ(r->OmezSirka, 50) << "nothing is written when one value is refused";
  }
}

TEST_F(Vysadby, SkupinaSponAKusyNaM2PodleVzoru) {
  Skupina(100, false);
  TSkupinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Skupinová výsadba"));
  EXPECT_TRUE(f.eTroj0->isChecked());
  // In the square pattern one plant takes 0.5 * 0.5 = 0.25 m2, which makes 4 per square metre.
  f.eSpon->setText(QStringLiteral("0,5"));
  EXPECT_EQ(f.eSpon2->currentText(), QStringLiteral("4"));
  // In the triangular pattern the rows move closer by the factor sqrt(3) / 2, so a plant takes
  // about 0.2165 m2 and the count becomes 4.62. Changing the pattern recomputes the count and
  // leaves the spacing alone.
  f.eTroj1->click();
  EXPECT_EQ(f.eSpon2->currentText(), QStringLiteral("4,62"));
  f.eTroj0->click();
  // Backwards in the square pattern: 1 / sqrt(9) = 0.333 m.
  f.eSpon2->setCurrentIndex(f.eSpon2->findText(QStringLiteral("9")));
  EXPECT_EQ(f.eSpon->text(), QStringLiteral("0,333"));
  f.eSpon2->setEditText(QStringLiteral("0,05"));
  EXPECT_EQ(f.eSpon->text(), QStringLiteral("0,333")) << "below the range nothing follows";
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    // The pattern changes once more just before OK. The spacing must stay 0.333 m
                    // and be stored as 33; keeping 9 plants instead would need about 0.358 m.
                    d.findChild<QRadioButton*>(QStringLiteral("eTroj1"))->click();
                    d.findChild<QCheckBox*>(QStringLiteral("ePokryv"))->setChecked(true);
                    KlikniOk(d);
                  }),
            mrOk);
  auto* s = static_cast<tSkupina*>(Vyber.GetItem(0));
  EXPECT_EQ(s->Spon, 33);
  EXPECT_TRUE(s->TrojSpon);
  EXPECT_TRUE(s->Pokryv);
}

// Groups of both patterns and different spacings: no pattern, an empty spacing, and
// nothing that differs is written unless the user fills it in.
TEST_F(Vysadby, SkupinySmisenymiHodnotami) {
  tSkupina* a = Skupina(50, true);
  tSkupina* b = Skupina(80, false);
  tSkupina* c = Skupina(80, false);
  // One group differs from the other two here as well, so the frame reports -1 for a mixed value.
  a->JednotliveRostliny = 2;
  TSkupinaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Skupinová výsadba [3]"));
  EXPECT_FALSE(f.eTroj0->isChecked());
  EXPECT_FALSE(f.eTroj1->isChecked());
  EXPECT_TRUE(f.eSpon->text().isEmpty());
  EXPECT_EQ(f.frJednotliveRostliny->Hodnota(), -1);
  // Without a pattern 0.5 m could mean 4 or 4.62 plants, so the count box must stay empty.
  f.eSpon->setText(QStringLiteral("0,5"));
  EXPECT_TRUE(f.eSpon2->currentText().isEmpty()) << "no pattern, no count";
  // Emptied again so that OK finds no spacing to write and each group keeps its own.
  f.eSpon->clear();
  EXPECT_EQ(Spust(f,
                  [](QDialog& d) {
                    // One box is filled in to show that a typed value reaches all three groups
                    // while the mixed ones are left alone.
                    Edit(d, "eKacet")->setText(QStringLiteral("30"));
                    KlikniOk(d);
                  }),
            mrOk);
  EXPECT_TRUE(a->TrojSpon);
  EXPECT_FALSE(b->TrojSpon);
  EXPECT_EQ(a->Spon, 50);
  EXPECT_EQ(c->Spon, 80);
  EXPECT_EQ(a->JednotliveRostliny, 2);
  EXPECT_EQ(b->JednotliveRostliny, 0);
  for (const tSkupina* s : {a, b, c}) EXPECT_EQ(s->r->Kacet, 30);
}

// The properties command opens the planting's dialog from the factory; OK is one undo
// step, Esc leaves the elements and the undo stack alone.
TEST_F(Vysadby, VlastnostiVyberuZTovarny) {
  const tTestHlavniOkno hlavni;
  // The factory is global state, so the test takes it out again once both dialogs have run.
  NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru());
  tRadovaVysadba* r = Rada(100);
  Projekt->Select(r, &Okno, true);
  // Counted after the planting was added and selected, so the later differences come from the
  // dialog alone.
  const Integer kroky = Projekt->UndoData->Count();
  const auto upravit = [&](Boolean aOk) {
    // The step is planned before EDIT is called, because EDIT returns after the dialog has closed
    // and the step is what closes it.
    NaplanujModalniKrok([aOk](QDialog& d) {
      ASSERT_TRUE(dynamic_cast<TRadovaVysadbaForm*>(&d));
      // The list counts from 0 and the stored type from 1, so index 2 becomes type 3.
      d.findChild<QComboBox*>(QStringLiteral("eTypVysadby"))->setCurrentIndex(2);
      Edit(d, "eSpon")->setText(QStringLiteral("0,4"));
      aOk ? KlikniOk(d) : StiskniEsc(d);
    });
    Projekt->EDIT(&Okno);
  };
  // Esc goes first, while the planting still has its original values to compare with.
  upravit(false);
  EXPECT_EQ(Projekt->UndoData->Count(), kroky);
  EXPECT_EQ(r->Spon, 100);
  EXPECT_EQ(r->Typ, 1);
  upravit(true);
  NastavTovarnuEditoruPrvku(nullptr);
  EXPECT_EQ(Projekt->UndoData->Count(), kroky + 1);
  EXPECT_EQ(r->Spon, 40);
  EXPECT_EQ(r->Typ, 3);
  // No planned step is left over, which proves that both calls really opened a dialog.
  EXPECT_EQ(PocetModalnichKroku(), 0);
}
