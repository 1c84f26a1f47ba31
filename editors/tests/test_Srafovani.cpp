/*
 * Drives the hatching picker, the frame that opens it and the line thickness list against a tiny
 * catalogue. Settings enter through Nastav, are changed through the widgets, and come back through
 * ZiskejNastaveni or ZapisNastaveniDoPrvku. The catalogue SrafovaniSeznam and the list
 * PouziteSrafy are global, so the fixture fills or clears them around each test. Where a dialog
 * runs modally, the step that plays the user is queued before the call that opens it.
 */
#include "editors/VyberSrafovaniForm.h"
#include "editors/frSrafovani.h"
#include "editors/frTloustkaCary.h"

#include "editors/tests/RostlinyTestu.h"
#include "elements/PouziteSrafy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "resources/SrafovaniSeznam.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A catalogue of two patterns in two categories for the test's run.
class Srafovani : public ::testing::Test {
protected:
  // A definition is a heading with the name and a description, followed by one row per set of
  // parallel lines. TVL1 has a single set at 45 degrees, KRIZ two, at 0 and 90.
  void SetUp() override {
    const QStringList zakladni{QStringLiteral("*TVL1,cary"), QStringLiteral("45, 0,0, 0,1")};
    const QStringList jine{QStringLiteral("*KRIZ,krizem"), QStringLiteral("0, 0,0, 0,1"), QStringLiteral("90, 0,0, 0,1")};
    SrafovaniSeznam.NactiDefinice(&jine, QStringLiteral("Jiné"), 1, false);
    SrafovaniSeznam.NactiDefinice(&zakladni, QStringLiteral("Základní"), 1, true);
    PouziteSrafy.Clear();
  }
  // Assigning a new catalogue drops the two test patterns, so tests outside this fixture do not
  // meet them.
  void TearDown() override {
    SrafovaniSeznam = tSrafovaniSeznam();
    PouziteSrafy.Clear();
    ZrusModalniKroky();
  }

  // Only srVzor gets a pattern name; other kinds leave it empty. The scale is 2 for every kind, so
  // two results can differ in kind and angle yet agree in scale, which the test of mixed values
  // relies on.
  static tSrafovaniVPudoryseObj Vzor(Byte aTyp, Double aUhel = 0) {
    tSrafovaniVPudoryseObj s;
    s.Typ = aTyp;
    s.NazevSrafy = aTyp == srVzor ? QStringLiteral("KRIZ") : QString();
    s.UhelSrafDeg = aUhel;
    s.Meritko = 2;
    return s;
  }
};

}  // namespace

TEST_F(Srafovani, MeritkoAUhelVeVyberu) {
  TVyberSrafovaniForm f;
  const struct {
    const char* Text;
    Double Meritko;
  } meritka[] = {{"-2", 2}, {"0", 0.01}, {"5000000", 1000000}, {"abc", 7}, {"", 7}};
  // Each round starts from a scale of 7 to reveal whether it was written. A minus sign is dropped,
  // 0 is raised to 0.01 and 5000000 is cut to 1000000, while text that is no number, or none at
  // all, leaves the 7.
  for (const auto& m : meritka) {
    f.eMeritko->setEditText(QString::fromLatin1(m.Text));
    tSrafovaniVPudoryseObj s;
    s.Meritko = 7;
    f.ZiskejNastaveni(&s);
    EXPECT_EQ(s.Meritko, m.Meritko) << m.Text;
  }
  const struct {
    const char* Pred;
    Integer Smer;
    const char* Po;
  } spiny[] = {{"350", 1, "5"}, {"10", -1, "355"}, {"7.5", 1, "22.5"}, {"", -1, "345"}, {"0", -1, "345"}};
  // One step is 15 degrees and the result wraps within a full circle: 350 + 15 = 365 gives 5, and
  // 10 - 15 = -5 gives 355. An empty field counts as 0, so a step down gives 345.
  for (const auto& s : spiny) {
    f.eUhel->setText(Cislo(s.Pred));
    f.SpinUhlu(s.Smer);
    EXPECT_EQ(f.eUhel->text(), Cislo(s.Po)) << s.Pred;
  }
  f.eUhel->setText(QStringLiteral("1+"));
  f.SpinUhlu(1);
  EXPECT_EQ(f.eUhel->text(), QStringLiteral("1+")) << "a bad angle stays";
}

TEST_F(Srafovani, SrafovaniBezVzoruVybereTVL1) {
  TVyberSrafovaniForm f;
  const tSrafovaniVPudoryseObj zadne = Vzor(srNic);
  f.Nastav(&zadne, nullptr);
  // The settings passed in have no pattern name, so switching to a pattern has to supply one. KRIZ
  // is in the catalogue as well, yet TVL1 is the one expected.
  f.eSrafovani1->click();
  EXPECT_EQ(f.fNazevSrafy, QStringLiteral("TVL1"));
  tSrafovaniVPudoryseObj s;
  f.ZiskejNastaveni(&s);
  EXPECT_EQ(s.Typ, srVzor);
  EXPECT_EQ(s.NazevSrafy, QStringLiteral("TVL1"));
}

// Settings that differ stay as each element has them unless the user fills them in.
TEST_F(Srafovani, SmiseneHodnotyZustavaji) {
  // The two differ in kind and angle but share the scale 2, so the picker shows no kind and no
  // angle but does show the scale.
  const tSrafovaniVPudoryseObj prvni = Vzor(srVzor, 10), druhe = Vzor(srPlna, 20);
  TfrSrafovaniFrame frame;
  frame.Nastav(&prvni, &druhe);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TVyberSrafovaniForm&>(d);
    EXPECT_FALSE(f.eSrafovani0->isChecked() || f.eSrafovani1->isChecked() || f.eSrafovani4->isChecked());
    EXPECT_TRUE(f.eUhel->text().isEmpty());
    EXPECT_EQ(f.eMeritko->currentText(), QStringLiteral("2"));
    f.eMeritko->setEditText(QStringLiteral("3"));
    f.aOkExecute();
  });
  frame.aUpravitExecute();
  // Fresh copies stand for the two elements being written to: only the scale was filled in, so
  // both get 3 while each keeps its own kind and angle.
  tSrafovaniVPudoryseObj a = Vzor(srVzor, 10), b = Vzor(srPlna, 20);
  frame.ZapisNastaveniDoPrvku(&a);
  frame.ZapisNastaveniDoPrvku(&b);
  EXPECT_EQ(a.Typ, srVzor);
  EXPECT_EQ(b.Typ, srPlna);
  EXPECT_EQ(a.UhelSrafDeg, 10);
  EXPECT_EQ(b.UhelSrafDeg, 20);
  EXPECT_EQ(a.Meritko, 3);
  EXPECT_EQ(b.Meritko, 3);
  EXPECT_EQ(PouziteSrafy.Count(), 0) << "a hatching still mixed is not offered again";

  // A kind the user picks goes to every element.
  NaplanujModalniKrok([](QDialog& d) {
    dynamic_cast<TVyberSrafovaniForm&>(d).eSrafovani4->click();
    dynamic_cast<TVyberSrafovaniForm&>(d).aOkExecute();
  });
  // The same frame is opened again, so it carries on from the first round: the scale is already 3
  // and the angles are still mixed when the solid fill is chosen.
  frame.aUpravitExecute();
  frame.ZapisNastaveniDoPrvku(&a);
  EXPECT_EQ(a.Typ, srPlna);
  EXPECT_EQ(PouziteSrafy.Count(), 1) << "a solid fill has no angle to differ in";
}

TEST_F(Srafovani, PotvrzeneSrafovaniJeNaposledyPouzite) {
  // Each round uses a new window, so only PouziteSrafy carries over. The third round repeats the
  // second in kind, name, angle and scale, and must not add a second entry.
  for (const Byte typ : {srNic, srVzor, srVzor}) {
    const tSrafovaniVPudoryseObj s = Vzor(typ, 30);
    TVyberSrafovaniForm f;
    f.Nastav(&s, nullptr);
    NaplanujModalniKrok([](QDialog& d) { dynamic_cast<TVyberSrafovaniForm&>(d).aOkExecute(); });
    EXPECT_EQ(f.ShowModal(), mrOk);
  }
  ASSERT_EQ(PouziteSrafy.Count(), 1) << "none for no hatching, the same one once";
  EXPECT_EQ(PouziteSrafy.GetItem(0)->NazevSrafy, QStringLiteral("KRIZ"));
}

TEST_F(Srafovani, TloustkaCary) {
  TfrTloustkaCary t;
  EXPECT_EQ(t.eTloustkaCary->count(), 13);
  // The list has 13 entries, so valid codes run from 0 to 12; these two lie just outside either
  // end and leave the frame unfilled.
  for (const Integer kod : {13, -1}) {
    t.Nastav(kod, 100);
    EXPECT_FALSE(t.JeVyplneno()) << kod;
  }
  t.Nastav(0, 100);
  EXPECT_EQ(t.eTloustkaCary->currentText(), QStringLiteral("vlasová"));
}

// The buttons beside the two track bars step them by a page and lay the cells out anew.
TEST_F(Srafovani, TlacitkaUPosuvnikuMeniVelikostPolicekAUkazek) {
  TVyberSrafovaniForm f;
  // The starting width is the yardstick for both directions: at 55 the cells must be wider than
  // this, at 45 narrower.
  const int bunka = f.grSrafy->gridSize().width();
  f.findChild<QToolButton*>(QStringLiteral("bCtvereckyVetsi"))->click();
  EXPECT_EQ(f.eVelikostCtverecku->value(), 55);
  EXPECT_GT(f.grSrafy->gridSize().width(), bunka);
  f.findChild<QToolButton*>(QStringLiteral("bCtvereckyMensi"))->click();
  f.findChild<QToolButton*>(QStringLiteral("bCtvereckyMensi"))->click();
  EXPECT_EQ(f.eVelikostCtverecku->value(), 45);
  EXPECT_LT(f.grSrafy->gridSize().width(), bunka);
  // A page is 5 here too: one step down reaches 47, and two steps up from there reach 57.
  f.findChild<QToolButton*>(QStringLiteral("bZmensit"))->click();
  EXPECT_EQ(f.eZvetseniUkazek->value(), 47);
  f.findChild<QToolButton*>(QStringLiteral("bZvetsit"))->click();
  f.findChild<QToolButton*>(QStringLiteral("bZvetsit"))->click();
  EXPECT_EQ(f.eZvetseniUkazek->value(), 57);
}

// The picker opens with the scale ready to be typed over.
TEST_F(Srafovani, VyberOtevreMeritkoSOznacenymTextem) {
  TVyberSrafovaniForm f;
  tSrafovaniVPudoryseObj s = Vzor(srVzor);
  f.Nastav(&s, nullptr);
  f.show();
  // Asks the window for its own focus child, which does not depend on the window being the active
  // one on the desktop.
  EXPECT_EQ(f.focusWidget(), f.eMeritko);
  EXPECT_EQ(f.eMeritko->lineEdit()->selectedText(), QStringLiteral("2"));
}
