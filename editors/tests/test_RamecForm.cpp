/*
 * The tests open the frame property dialogs through the editor factory, type into their fields and
 * press their buttons from a scheduled modal step, then read the values back from the frames. The
 * fixture holds a project, a window and a selection, and each frame a helper adds is also
 * selected, so a dialog edits exactly the frames the test has added. The cases are several frames
 * edited at once, a number that cannot be read, and an irregular frame whose outline has to follow
 * its centre.
 */
#include "editors/RamecForm.h"
#include "editors/TovarnaEditoru.h"
#include "elements/KodyPrvku.h"
#include "platform/ModalniBeh.h"
#include "printing/Ramec.h"
#include "project/Projekt.h"
#include "project/RozhraniOkna.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class RamecForm : public ::testing::Test {
protected:
  RamecForm() : Okno(Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("plan")) {
    PripravTestovaciProstredi();
    // The log is not a member of the fixture, so it is emptied here before a test compares its
    // whole content.
    ZaznamDialogu().Vymaz();
  }
  // gtest destroys the fixture after a fatal assertion too, so this also runs for a test that
  // stopped half way.
  ~RamecForm() override { ZrusModalniKroky(); }

  template <class T>
  T* Pridej(std::unique_ptr<T> aRamec) {
    // The id is set while the frame is still held here; the next line hands ownership to the
    // project, and the pointer returned is only borrowed.
    aRamec->SetIdPrvku(Pr.VsechnyPrvky->DejVolneIdPrvku());
    auto* r = static_cast<T*>(Pr.VsechnyPrvky->Pridej(std::move(aRamec)));
    Vyber.Add(r, false);
    return r;
  }
  tRamec* PridejObdelnik(Double aSirka) {
    auto r = std::make_unique<tRamec>(&Pr);
    r->Sirka = aSirka;
    return Pridej(std::move(r));
  }
  // The dialog the editor factory gives for the selection, shown and served by aKrok.
  template <class F>
  TModalResult Uprav(Word aKod, Boolean aNovy, std::function<void(F&)> aKrok) {
    std::unique_ptr<iEditorPrvku> editor = TovarnaVsechEditoru().VytvorEditor(aKod);
    auto* f = dynamic_cast<F*>(editor.get());
    // ASSERT_NE cannot be used in a function that returns a value, hence EXPECT_NE and an early
    // return of mrNone.
    EXPECT_NE(f, nullptr);
    if (!f) return mrNone;
    f->Nastav(&Vyber, &Okno, aNovy);
    // The step has to be scheduled before Zobraz, and it may capture by reference because the
    // editor and aKrok live until Zobraz has returned.
    NaplanujModalniKrok([&](QDialog&) { aKrok(*f); });
    return f->Zobraz();
  }

  // Okno and Vyber are built from the members above them, and members are initialised in the order
  // they are declared.
  QStringList Zaznam;
  tProjekt Pr;
  tTestOknoProjektu Okno;
  tVyber Vyber{&Pr};
};

TEST_F(RamecForm, SeveralRectanglesShowWhatTheyShareAndKeepWhatDiffersUnlessFilledIn) {
  tRamec* r[] = {PridejObdelnik(10), PridejObdelnik(10), PridejObdelnik(12)};
  r[2]->X = 4;
  EXPECT_EQ(Uprav<TRamecForm>(kpRamec, false,
                              [](TRamecForm& f) {
                                EXPECT_EQ(f.windowTitle(), QStringLiteral("Oblast pro tisk [3]"));
                                // The widths 10, 10, 12 and the X values 0, 0, 4 differ, so both
                                // boxes open empty; left empty, they must not touch the frames.
                                EXPECT_EQ(f.eSirka->text(), QString());
                                EXPECT_EQ(f.eVyska->text(), QStringLiteral("10"));
                                EXPECT_EQ(f.eX->text(), QString());
                                EXPECT_EQ(f.eNazev->text(), QStringLiteral("Oblast pro tisk"));
                                f.eY->setText(QStringLiteral("2*3"));
                                // Only spaces are no value: the name stays.
                                f.eNazev->setText(QStringLiteral("  "));
                                StiskniTlacitko(f, QStringLiteral("OK"));
                              }),
            mrOk);
  const Double sirky[] = {10, 10, 12}, xy[] = {0, 0, 4};
  for (Integer i = 0; i < 3; ++i) {
    EXPECT_EQ(r[i]->Sirka, sirky[i]);
    EXPECT_EQ(r[i]->X, xy[i]);
    EXPECT_EQ(r[i]->Y, 6);
    EXPECT_EQ(r[i]->Nazev, QStringLiteral("Oblast pro tisk"));
  }
  Uprav<TRamecForm>(kpRamec, false, [](TRamecForm& f) {
    f.eSirka->setText(QStringLiteral("8"));
    f.eNazev->setText(QStringLiteral("Vjezd"));
    StiskniTlacitko(f, QStringLiteral("OK"));
  });
  for (tRamec* ramec : r) {
    EXPECT_EQ(ramec->Sirka, 8);
    EXPECT_EQ(ramec->Nazev, QStringLiteral("Vjezd"));
  }
}

TEST_F(RamecForm, ABadNumberKeepsTheDialogOpenAndChangesNoFrame) {
  tRamec* r = PridejObdelnik(10);
  Boolean otevreny = false;
  const TModalResult v = Uprav<TRamecForm>(kpRamec, false, [&](TRamecForm& f) {
    // This 7 is valid, yet X must still be 0 at the end: a bad width has to stop the other fields
    // from being written too.
    f.eX->setText(QStringLiteral("7"));
    f.eSirka->setText(QStringLiteral("abc"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    otevreny = f.isVisible() && f.ModalResult() == mrNone;
    EXPECT_EQ(f.focusWidget(), f.eSirka);
    StiskniEsc(f);
  });
  EXPECT_TRUE(otevreny);
  EXPECT_EQ(v, mrCancel);
  EXPECT_EQ(r->X, 0);
  EXPECT_EQ(r->Sirka, 10);
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
}

TEST_F(RamecForm, TheIrregularFrameMovesItsOutlineWithItsCentre) {
  tRamecNepravidelny* r = Pridej(std::make_unique<tRamecNepravidelny>(&Pr));
  r->X = 1;
  r->Y = 1;
  const tArrayOfDoublePoint pred = r->DejBodyHranice();
  Uprav<TRamecNepravidelnyForm>(kpRamecNepravidelny, true, [](TRamecNepravidelnyForm& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Oblast pro tisk (nepravidelná)"));
    EXPECT_EQ(f.eX->text(), QStringLiteral("1"));
    f.eX->setText(QStringLiteral("-5/2"));
    f.eNazev->setText(QStringLiteral("Jezírko"));
    StiskniTlacitko(f, QStringLiteral("OK"));
  });
  EXPECT_EQ(r->Nazev, QStringLiteral("Jezírko"));
  const tArrayOfDoublePoint po = r->DejBodyHranice();
  ASSERT_EQ(po.size(), pred.size());
  for (size_t i = 0; i < po.size(); ++i) {
    // The centre goes from 1 to -5/2 = -2.5, a shift of -3.5 in x for each outline point.
    EXPECT_DOUBLE_EQ(po[i].x, pred[i].x - 3.5);
    EXPECT_DOUBLE_EQ(po[i].y, pred[i].y);
  }
}

}  // namespace
