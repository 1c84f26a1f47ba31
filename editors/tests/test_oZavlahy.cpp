// The irrigation and utility line dialogs driven as a user would: optional numbers of a
// sprinkler, its limits applied on OK, a model taken over from the databank, the label
// bits, the pipe's free ends, the coupling's reach, and the line scale kept in range.
#include "databanks/ZavlahyDb.h"
#include "editors/TovarnaEditoru.h"
#include "editors/frKoty.h"
#include "editors/oIngSite.h"
#include "editors/oZavlahy.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/IngSite.h"
#include "elements/KodyPrvku.h"
#include "elements/ZavlahaPostrikovac.h"
#include "elements/ZavlahaPotrubi.h"
#include "elements/ZavlahaSpojka.h"
#include "elements/tests/AnotaceTestu.h"
#include "widgets/DbfZavlahyForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// A fixture whose elements join the selection as they are made. A dialog filled from Vyber after a
// second Pridej therefore edits both elements, and the tests use this to go from one element to
// several.
class DialogyZavlah : public ::testing::Test, public tRostlinyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  // The databank is shared by the whole program, so a model added by one test must not be offered
  // in the next.
  void TearDown() override { ZavlahyDb().Polozky.clear(); }

  tCeskeCislo Cesky;

  template <class T>
  T* Pridej() { return PridejDoVyberu(new T(Projekt)); }
};

}  // namespace

TEST_F(DialogyZavlah, ASprinklersOptionalNumbersAndLimits) {
  auto* s = Pridej<tZavlahaPostrikovac>();
  s->Tlak = 3;
  s->Prutok = 0.5;
  {
    // One sprinkler: an emptied box is a value not given.
    TZavlahaPostrikovacForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_EQ(f.eTlak->text(), QStringLiteral("3"));
    EXPECT_TRUE(f.eCena->text().isEmpty()) << "no price given";
    // With one element selected an empty box has a meaning of its own: it stores -1, the mark of a
    // value not given. The angle 359 is snapped to a full turn.
    EXPECT_EQ(NastavAPotvrd(f, {{"eTlak", ""}, {"eUhelPostrikovace", "359"}}), mrOk);
    EXPECT_EQ(s->Tlak, -1);
    EXPECT_EQ(s->UhelPostrikovace, 360) << "within 2 degrees of a full turn";
    // A fresh dialog checks the way back: the stored -1 must show as an empty box and not as a
    // number.
    TZavlahaPostrikovacForm znovu;
    znovu.Nastav(&Vyber, &Okno, false);
    EXPECT_TRUE(znovu.eTlak->text().isEmpty());
  }
  {
    TZavlahaPostrikovacForm f;
    // 400 - 360 = 40. Were the range applied first, 400 would be cut to 360 and the result would
    // be a full circle.
    EXPECT_EQ(NastavAPotvrd(f, {{"eUhelPostrikovace", "400"}}), mrOk);
    EXPECT_EQ(s->UhelPostrikovace, 40) << "folded before the range 20-360";
    // Values outside the limits are moved to the nearest one and OK still succeeds: the angle 10
    // rises to 20, the radius 60 drops to 50.
    EXPECT_EQ(NastavAPotvrd(f, {{"eUhelPostrikovace", "10"}, {"ePolomer", "60"}}), mrOk);
    EXPECT_EQ(s->UhelPostrikovace, 20);
    EXPECT_EQ(s->Polomer, 50);
  }
  // Two sprinklers: an emptied box changes neither, a filled one both.
  auto* s2 = Pridej<tZavlahaPostrikovac>();
  s2->Tlak = 2;
  s->Tlak = 4;
  {
    TZavlahaPostrikovacForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_TRUE(f.eTlak->text().isEmpty()) << "the pressures differ";
    // The same empty box now means "leave each as it is", since it was empty because the values
    // differ. Storing -1 here would wipe both pressures.
    EXPECT_EQ(NastavAPotvrd(f, {{"eTlak", ""}, {"eVysuv", "0,1"}}), mrOk);
    EXPECT_EQ(s->Tlak, 4);
    EXPECT_EQ(s2->Tlak, 2);
    EXPECT_EQ(s->Vysuv, 0.1);
    EXPECT_EQ(s2->Vysuv, 0.1);
  }
  // Sprinklers of both types: the type is not offered and not written.
  s2->Typ = tpPostrikovacObdelnik;
  {
    TZavlahaPostrikovacForm f;
    f.Nastav(&Vyber, &Okno, false);
    EXPECT_FALSE(f.gTyp->isEnabled());
    // Each type has its own tab, and a mixed selection needs both.
    EXPECT_TRUE(f.pVlastnostiPostrikovace->isTabVisible(0) && f.pVlastnostiPostrikovace->isTabVisible(1));
    EXPECT_EQ(NastavAPotvrd(f, {}), mrOk);
    EXPECT_EQ(s->Typ, tpPostrikovacKruh);
    EXPECT_EQ(s2->Typ, tpPostrikovacObdelnik);
  }
  // A bad number is refused with the evaluator's message; the box is selected.
  TZavlahaPostrikovacForm f;
  // The expression lacks its second operand, so it cannot be evaluated and OK is refused.
  EXPECT_NE(NastavAPotvrd(f, {{"eCena", "12+"}}), mrOk);
  // The log was last emptied in SetUp, so a single text also proves that none of the earlier
  // corrections in this test showed a message.
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith(QStringLiteral("Chyba při zpracování matematického výrazu")))
      << ZaznamDialogu().Texty()[0].toStdString();
}

TEST_F(DialogyZavlah, AManufacturerOrASectionEmptied) {
  auto* s = Pridej<tZavlahaPostrikovac>();
  s->Vyrobce = QStringLiteral("Aqua");
  s->Sekce = QStringLiteral("Trávník");
  TZavlahaPostrikovacForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f.eSekce->currentText(), QStringLiteral("Trávník"));
  EXPECT_GE(f.eSekce->findText(QStringLiteral("Trávník")), 0) << "the project's sections are offered";
  Spust(f, [&](QDialog& d) {
    // Both boxes are emptied in the same way, yet with different results: the manufacturer is kept
    // and the section is cleared.
    f.eVyrobce->setEditText({});
    f.eSekce->setEditText({});
    KlikniOk(d);
  });
  EXPECT_EQ(s->Vyrobce, QStringLiteral("Aqua")) << "an emptied manufacturer box never clears it";
  EXPECT_TRUE(s->Sekce.isEmpty());
}

TEST_F(DialogyZavlah, ANewSprinklerTakesItsModelFromTheDatabank) {
  auto model = std::make_unique<tZavlahyDbPostrikovac>();
  model->Vyrobce = QStringLiteral("Aquaterra");
  model->Model = QStringLiteral("AT-R12");
  model->TlakOd = 2;
  model->TlakDo = 4;
  model->PolomerOd = 8;
  model->PolomerDo = 12;
  model->SetUhelOd(40);
  model->SetUhelDo(360);
  model->PrumerPotrubi = 0.5;
  // The databank takes over ownership, so model is null from here on.
  ZavlahyDb().Polozky.push_back(std::move(model));
  auto* s = Pridej<tZavlahaPostrikovac>();
  s->Dosah = 2;
  TZavlahaPostrikovacForm f;
  // The last argument says that the element is new, which makes the dialog ask for a model at
  // once; the other tests pass false.
  f.Nastav(&Vyber, &Okno, true);
  bool nabidnuto = false;
  QString tlak, polomer, prutok;
  // The dialog opens the picker by itself; Storno there leaves the dialog open, the
  // button asks again and the model's values fill the boxes.
  NaplanujModalniKrok([&](QDialog& d) {
    // Lets the picker open and be cancelled by the second step before the checks that follow.
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(f.eModel->text().isEmpty());
    // The click returns after the picker has closed, so the boxes can be read straight away and
    // still before OK.
    d.findChild<QPushButton*>(QStringLiteral("AdvGlowButton4"))->click();
    tlak = f.eTlak->text();
    polomer = f.ePolomer->text();
    prutok = f.ePrutok->text();
    KlikniOk(d);
  });
  NaplanujModalniKrok([&](QDialog& d) {
    nabidnuto = true;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Zavlažovací systémy - výběr postřikovače"));
    StiskniEsc(d);
  });
  NaplanujModalniKrok([&](QDialog& d) {
    // A cast to a reference throws if another dialog has opened, so the step cannot go on with a
    // wrong one.
    auto& okno = dynamic_cast<TDbfZavlahyForm&>(d);
    okno.grPostrikovace->setCurrentCell(0, 0);
    okno.aOkExecute();
  });
  // Shown directly, without Spust, because the steps are already planned.
  EXPECT_EQ(f.Zobraz(), mrOk);
  EXPECT_TRUE(nabidnuto);
  EXPECT_EQ(tlak, QStringLiteral("4")) << "the greater of the pressures";
  // The middle of the model's radius range: (8 + 12) / 2 = 10. The pressure is taken differently,
  // as the upper end of 2 to 4.
  EXPECT_EQ(polomer, QStringLiteral("10"));
  EXPECT_TRUE(prutok.isEmpty()) << "no flow given";
  EXPECT_EQ(s->Model, QStringLiteral("AT-R12"));
  EXPECT_EQ(s->Tlak, 4);
  EXPECT_EQ(s->Polomer, 10);
  EXPECT_EQ(s->PolomerOd, 8);
  EXPECT_EQ(s->UhelPostrikovace, 360);
  EXPECT_EQ(s->PrumerPotrubi, 0.5);
  EXPECT_EQ(s->Dosah, 2) << "the reach is not the model's";
}

TEST_F(DialogyZavlah, LabelBitsNeedALabelPlacedByHand) {
  auto* p = Pridej<tZavlahaPotrubi>();
  p->VynesenaKota = false;
  TZavlahaPotrubiForm f;
  f.Nastav(&Vyber, &Okno, false);
  // The label boxes are ticked while the label is not placed by hand, so par must stay 0; the
  // other values from the same OK are still written.
  Spust(f, [&](QDialog& d) {
    f.frKoty->eKotaBezPodtrzeni->setChecked(true);
    f.frKoty->eKotaBezVynaseci->setChecked(true);
    f.eNeprichytavat1->setChecked(true);
    Edit(d, "ePrumerPotrubi")->setText(QStringLiteral("1"));
    KlikniOk(d);
  });
  EXPECT_EQ(p->Kota.par, 0) << "not placed by hand";
  EXPECT_EQ(p->PrumerPotrubi, 1);
  EXPECT_EQ(p->Neprichytavat, (std::array<Boolean, 2>{false, true}));
  // The form is not filled again, so eKotaBezPodtrzeni is expected to keep its tick from the first
  // run. With the label now placed by hand that tick counts, and par becomes 2.
  Spust(f, [&](QDialog& d) {
    f.frKoty->eKotaVynesena->setChecked(true);
    f.frKoty->eKotaBezVynaseci->setChecked(false);
    // The box and the field have opposite senses: clearing the box sets PotlacitKotu.
    f.frKoty->eKotaZobrazit->setChecked(false);
    KlikniOk(d);
  });
  EXPECT_EQ(p->Kota.par, 2);
  EXPECT_TRUE(p->VynesenaKota);
  EXPECT_TRUE(p->PotlacitKotu);

  // Two pipes that differ: the boxes are grey and leave each as it is.
  auto* p2 = Pridej<tZavlahaPotrubi>();
  TZavlahaPotrubiForm dva;
  dva.Nastav(&Vyber, &Okno, false);
  // The first pipe has this end set and the new one does not, which the box shows as its third
  // state.
  EXPECT_EQ(dva.eNeprichytavat1->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(NastavAPotvrd(dva, {{"ePrumerPotrubi", ""}}), mrOk);
  EXPECT_EQ(p->Neprichytavat[1], true);
  EXPECT_EQ(p2->Neprichytavat[1], false);
  EXPECT_EQ(p->PrumerPotrubi, 1);
  // The diameter a new pipe starts with; the first pipe keeps the 1 typed earlier.
  EXPECT_EQ(p2->PrumerPotrubi, 0.75);
}

TEST_F(DialogyZavlah, CouplingsKeepDifferentReachesUntilOneIsTyped) {
  auto* a = Pridej<tZavlahaSpojka>();
  auto* b = Pridej<tZavlahaSpojka>();
  b->Dosah = 2;
  TZavlahaSpojkaForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(f.eDosah->text().isEmpty());
  // The reaches 1.5 and 2 differ, so the box is empty and a plain OK must not level them.
  EXPECT_EQ(NastavAPotvrd(f, {}), mrOk);
  EXPECT_EQ(a->Dosah, 1.5);
  EXPECT_EQ(b->Dosah, 2);
  EXPECT_EQ(NastavAPotvrd(f, {{"eDosah", "2,5"}}), mrOk);
  EXPECT_EQ(a->Dosah, 2.5);
  EXPECT_EQ(b->Dosah, 2.5);
  EXPECT_NE(NastavAPotvrd(f, {{"eDosah", "x"}}), mrOk);
  // The whole list is compared, so the two accepted confirmations before must have been silent.
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList(QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")));
}

TEST_F(DialogyZavlah, AUtilityLineScaleStaysWithinItsRange) {
  auto* s = Pridej<tIngSite>();
  // The scale is held between 0.1 and 1000. The cases share one element and depend on their order:
  // the empty text in the last one keeps the 2 stored by the case before it.
  const struct {
    const char* Meritko;
    Double Ulozeno;
  } pripady[] = {{"0,01", 0.1}, {"5000", 1000}, {"2", 2}, {"", 2}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Meritko);
    TIngSiteForm f;
    f.Nastav(&Vyber, &Okno, false);
    Spust(f, [&](QDialog& d) {
      f.eMeritkoCar->setEditText(QString::fromUtf8(c.Meritko));
      KlikniOk(d);
    });
    EXPECT_EQ(s->MeritkoCar, c.Ulozeno);
  }
  TIngSiteForm f;
  f.Nastav(&Vyber, &Okno, false);
  EXPECT_TRUE(f.eStd1->isChecked());
  EXPECT_EQ(f.eTyp->checkedId(), 0);
  Spust(f, [&](QDialog& d) {
    // Button ids start at 0 and stored types at 1, so button 2 gives type 3.
    f.eTyp->button(2)->setChecked(true);
    f.eVedeni->button(1)->setChecked(true);
    // Switches from the standard zone to an own one, whose width of 3 is typed next.
    f.eStd0->setChecked(true);
    Edit(d, "eOchrPasmo")->setText(QStringLiteral("3"));
    KlikniOk(d);
  });
  EXPECT_EQ(s->Typ, 3);
  EXPECT_TRUE(s->Nadzemni);
  EXPECT_FALSE(s->StdOchrPasmo);
  EXPECT_EQ(s->OchrPasmo, 3);
}
