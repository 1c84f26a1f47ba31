// The sprinkler databank windows driven as a user would: the shipped catalogue opened,
// sorted and filtered; models added, edited and removed with the file saved each time;
// the window as a picker; the model dialog refusing what is incomplete.
#include "widgets/DbfZavlahyForm.h"

#include "core/Slozky.h"
#include "databanks/ZavlahyDb.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"
#include "widgets/DbfZavlahyPostrikovacForm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A data folder of its own holding a copy of the shipped catalogue.
class DbfZavlahyForm : public ::testing::Test {
protected:
  // Points the global data folder at a new one for each test, so that saving never touches the
  // shipped catalogue. What an earlier run left there is removed first, because QFile::copy does
  // not overwrite and the copy would fail.
  void SetUp() override {
    fPuvodni = SlozkaDat;
    SlozkaDat = DocasnaSlozkaTestu() + QStringLiteral("zavlahy%1/").arg(++fCitac);
    QDir(SlozkaDat).removeRecursively();
    QDir().mkpath(SlozkaDat);
    ASSERT_TRUE(QFile::copy(SlozkaDatSestaveni() + SouborZavlahyDb, SlozkaDat + SouborZavlahyDb));
    // The copy takes over the permissions of its source; a read-only catalogue would make each
    // save in the tests fail.
    QFile::setPermissions(SlozkaDat + SouborZavlahyDb, QFile::ReadOwner | QFile::WriteOwner);
    // The databank and the record of dialogs are shared by the whole program, so both are brought
    // to a known state before the test.
    ZavlahyDb().Nacti(SouborZavlahyDb);
    ZaznamDialogu().Vymaz();
  }
  void TearDown() override {
    // A step planned but not used would otherwise run in the first dialog of a later test.
    ZrusModalniKroky();
    ZavlahyDb().Polozky.clear();
    SlozkaDat = fPuvodni;
  }

  // The models of the grid's rows as "manufacturer|model".
  static QStringList Radky(const TDbfZavlahyForm& f) {
    QStringList r;
    for (const tZavlahyDbPostrikovac* p : f.VybranePostrikovace) r << p->Vyrobce + "|" + p->Model;
    return r;
  }

  static QByteArray Soubor() {
    QFile f(SlozkaDat + SouborZavlahyDb);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Fills the model dialog that opens next and presses OK in it.
  static void VyplnModel(const QString& aVyrobce, const QString& aModel, const QString& aPolomerOd,
                         const QString& aPolomerDo) {
    // The step runs only when the dialog opens, after this function has returned, so the texts are
    // captured by value. The cast to a reference throws if another window opens instead.
    NaplanujModalniKrok([=](QDialog& d) {
      auto& f = dynamic_cast<TDbfZavlahyPostrikovacForm&>(d);
      f.eVyrobce->setEditText(aVyrobce);
      f.eModel->setText(aModel);
      f.eTypKruh->setChecked(true);
      f.ePolomerOd->setText(aPolomerOd);
      f.ePolomerDo->setText(aPolomerDo);
      f.eUhelOd->setText(QStringLiteral("90"));
      f.eUhelDo->setText(QStringLiteral("360"));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
  }

  // The data folder in force before the test, put back by TearDown.
  QString fPuvodni;
  // Shared by all tests of the fixture, so each gets a folder with its own number.
  static inline int fCitac = 0;
};

}  // namespace

TEST_F(DbfZavlahyForm, TheShippedCatalogueOpensSortedAndFilters) {
  ASSERT_GE(ZavlahyDb().Count(), 12);
  TDbfZavlahyForm f;
  f.show();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Zavlažovací systémy"));
  // Opened by show, the window is a plain browser: no OK button, and the other one reads as close.
  // The picker test below checks the opposite case.
  EXPECT_FALSE(f.btnOk->isVisible());
  EXPECT_EQ(f.btnStorno->text(), QStringLiteral("Zavřít"));
  ASSERT_EQ(f.grPostrikovace->rowCount(), ZavlahyDb().Count());
  // The expected order comes from the databank itself, an empty filter followed by its own sort,
  // so the test does not depend on the names in the catalogue. The pointers are compared, not
  // copies of the models.
  std::vector<tZavlahyDbPostrikovac*> serazene = ZavlahyDb().Vyber({}, {});
  tZavlahyDbPostrikovace::SeradVyber(serazene);
  EXPECT_EQ(f.VybranePostrikovace, serazene);
  EXPECT_EQ(f.grPostrikovace->item(0, 1)->text(), serazene[0]->Vyrobce);
  // The first column numbers the rows from 1.
  EXPECT_EQ(f.grPostrikovace->item(0, 0)->text(), QStringLiteral("1"));
  EXPECT_FALSE(f.aFiltrZrusit->isEnabled());
  EXPECT_TRUE(f.aUpravit->isEnabled());

  // Typing waits for the timer; Enter filters at once and moves to the grid.
  QTest::keyClicks(f.eHledat, QStringLiteral("kapkova"));
  EXPECT_TRUE(f.tmObnovit->isActive());
  EXPECT_TRUE(f.aFiltrZrusit->isEnabled());
  QTest::keyClick(f.eHledat, Qt::Key_Return);
  EXPECT_FALSE(f.tmObnovit->isActive());
  ASSERT_EQ(f.VybranePostrikovace.size(), 3u);
  EXPECT_EQ(f.grPostrikovace->rowCount(), 3);
  for (const tZavlahyDbPostrikovac* p : f.VybranePostrikovace)
    EXPECT_TRUE((p->Model + p->Popis).toLower().contains(QStringLiteral("kapkova")));
  // The manufacturer box in lower case narrows further; nothing passes: one empty row.
  f.eVyrobce->setEditText(QStringLiteral("žádný výrobce"));
  // Called directly, so the test need not wait for the timer.
  f.Obnov();
  EXPECT_TRUE(f.VybranePostrikovace.empty());
  EXPECT_EQ(f.grPostrikovace->rowCount(), 1);
  // Editing and copying need a current model, while adding must work even in an empty list.
  EXPECT_FALSE(f.aUpravit->isEnabled());
  EXPECT_FALSE(f.aKopie->isEnabled());
  EXPECT_TRUE(f.aPridat->isEnabled());
  f.aFiltrZrusit->trigger();
  EXPECT_EQ(f.grPostrikovace->rowCount(), ZavlahyDb().Count());
  EXPECT_TRUE(f.eHledat->text().isEmpty());
  // Down in the search box walks the grid.
  f.grPostrikovace->setCurrentCell(0, 0);
  QTest::keyClick(f.eHledat, Qt::Key_Down);
  EXPECT_EQ(f.grPostrikovace->currentRow(), 1);
  // From row 1 the first Up reaches row 0 and the second must stay there.
  QTest::keyClick(f.eHledat, Qt::Key_Up);
  QTest::keyClick(f.eHledat, Qt::Key_Up);
  EXPECT_EQ(f.grPostrikovace->currentRow(), 0);
}

TEST_F(DbfZavlahyForm, ModelsAddedEditedAndRemovedAreSavedEachTime) {
  TDbfZavlahyForm f;
  f.show();
  const Integer pocet = ZavlahyDb().Count();
  // The filter hides the new model: its texts are emptied so that it shows, selected.
  f.eHledat->setText(QStringLiteral("rotor"));
  f.Obnov();
  // The step is planned before the action is triggered, because trigger returns only after the
  // model dialog closes. The upper radius is left empty on purpose.
  VyplnModel(QStringLiteral("Zahrada s.r.o."), QStringLiteral("ZS-7"), QStringLiteral("5"), QString());
  f.aPridat->trigger();
  ASSERT_EQ(ZavlahyDb().Count(), pocet + 1);
  EXPECT_TRUE(f.eHledat->text().isEmpty());
  ASSERT_NE(f.Aktualni(), nullptr);
  EXPECT_EQ(f.Aktualni()->Model, QStringLiteral("ZS-7"));
  EXPECT_EQ(f.Aktualni()->Polomer(), 5) << "one radius given is the representative one";
  EXPECT_TRUE(QFile::exists(SlozkaDat + "Zavlahy1.bak")) << "the former file kept";
  // A second databank reads the file again, which proves that the model was saved and not merely
  // added in memory.
  tZavlahyDbPostrikovace znovu;
  znovu.Nacti(SouborZavlahyDb);
  EXPECT_EQ(znovu.Count(), pocet + 1);

  // A copy of the current model, then an edit of it.
  VyplnModel(QStringLiteral("Zahrada s.r.o."), QStringLiteral("ZS-8"), QStringLiteral("4"), QStringLiteral("6"));
  f.aKopie->trigger();
  ASSERT_EQ(ZavlahyDb().Count(), pocet + 2);
  EXPECT_EQ(f.Aktualni()->Model, QStringLiteral("ZS-8"));
  VyplnModel(QStringLiteral("Zahrada s.r.o."), QStringLiteral("ZS-9"), QStringLiteral("4"), QStringLiteral("6"));
  f.aUpravit->trigger();
  EXPECT_EQ(f.Aktualni()->Model, QStringLiteral("ZS-9"));
  // The radii 4 and 6 are represented by their middle, 5.
  EXPECT_EQ(f.Aktualni()->Polomer(), 5);
  znovu.Nacti(SouborZavlahyDb);
  // The edit renames the copy, so exactly one ZS-9 is expected in the file.
  EXPECT_EQ(znovu.Vyber(QString(), QStringLiteral("ZS-9")).size(), 1u);

  // Cancelling the model dialog adds nothing.
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  f.aPridat->trigger();
  EXPECT_EQ(ZavlahyDb().Count(), pocet + 2);

  // Removing asks first; No keeps the model.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.aOdstranit->trigger();
  EXPECT_EQ(ZavlahyDb().Count(), pocet + 2);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aOdstranit->trigger();
  EXPECT_EQ(ZavlahyDb().Count(), pocet + 1);
  EXPECT_TRUE(ZaznamDialogu().Texty().last().contains(QStringLiteral("model \"ZS-9\"")));
  znovu.Nacti(SouborZavlahyDb);
  EXPECT_EQ(znovu.Count(), pocet + 1);
  EXPECT_TRUE(znovu.Vyber(QString(), QStringLiteral("ZS-9")).empty());
}

TEST_F(DbfZavlahyForm, APickerGivesTheIndexOfTheChosenModel) {
  TDbfZavlahyForm f;
  const tZavlahyDbPostrikovac* vybrany = nullptr;
  // Vyber returns only after its window closes, so the choice is made in this step, which runs
  // inside it.
  NaplanujModalniKrok([&](QDialog& d) {
    auto& okno = dynamic_cast<TDbfZavlahyForm&>(d);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Zavlažovací systémy - výběr postřikovače"));
    EXPECT_TRUE(okno.btnOk->isVisible());
    EXPECT_EQ(okno.btnStorno->text(), QStringLiteral("Storno"));
    okno.eHledat->setText(QStringLiteral("rota"));
    okno.Obnov();
    // The second row of a filtered list is used on purpose: a picker that returned the first row,
    // or the row number in place of the databank index, would fail below.
    okno.grPostrikovace->setCurrentCell(1, 0);
    // Remembered while the window is open, to be looked up in the databank after it closes.
    vybrany = okno.Aktualni();
    // Sends the grid's signal directly, in place of a double click with the mouse; that has to
    // confirm the choice.
    okno.grPostrikovace->cellDoubleClicked(1, 0);
  });
  ASSERT_EQ(f.Vyber(), mrOk);
  ASSERT_NE(vybrany, nullptr);
  EXPECT_EQ(f.vyb_PostrikovacIndex, ZavlahyDb().IndexOf(vybrany));
  // The picking mode must end with the window, or a later plain opening would still behave as a
  // picker.
  EXPECT_FALSE(f.Vybira);
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  EXPECT_EQ(f.Vyber(), mrCancel);
}

TEST(DbfZavlahyPostrikovacForm, OkRefusesWhatIsIncompleteAndKeepsTheModel) {
  // One row for each attempt to confirm the dialog. A null message means that OK is accepted, a
  // star that one message must come but its wording is not checked. The fields take expressions:
  // 2*2 passes as a length, the unfinished 2+ is refused.
  const struct {
    const char* Vyrobce;
    bool Obdelnik;
    const char *PolomerOd, *PolomerDo, *UhelOd, *UhelDo, *Sirka, *Delka;
    const char* Zprava;
  } pripady[] = {
      {"A", false, "5", "", "0", "360", "", "", nullptr},
      {"A", false, "", "", "0", "360", "", "", "U kruhového postřikovače musíte vyplnit poloměr."},
      {"A", false, "5", "", "0", "0", "", "",
       "U kruhového postřikovače musíte vyplnit úhel pokrytí (zadejte 360 pro celý kruh)."},
      {"A", false, "5", "", "", "", "", "",
       "U kruhového postřikovače musíte vyplnit úhel pokrytí (zadejte 360 pro celý kruh)."},
      {"", false, "5", "", "0", "360", "", "", "Výrobce musí být vyplněn."},
      {"A", true, "", "", "", "", "4", "0", "U obdélníkového postřikovače musíte vyplnit šířku i délku."},
      {"A", true, "", "", "", "", "4", "2*2", nullptr},
      {"A", false, "5", "2+", "0", "360", "", "", "*"},
  };
  for (const auto& c : pripady) {
    // Names the failing row, since the same checks run for all of them.
    SCOPED_TRACE(std::string(c.Vyrobce) + c.PolomerOd + "/" + c.PolomerDo + " " + c.UhelOd + "/" + c.UhelDo);
    ZaznamDialogu().Vymaz();
    tZavlahyDbPostrikovac model;
    // The old name shows whether the dialog wrote into the model: it must survive a refusal and be
    // replaced after OK.
    model.Model = QStringLiteral("puvodni");
    TDbfZavlahyPostrikovacForm f;
    f.Nastav(&model);
    EXPECT_TRUE(f.eUhelOd->text() == QStringLiteral("0")) << "angles start at 0, not empty";
    EXPECT_TRUE(f.eTlakOd->text().isEmpty()) << "a value not given";
    f.eVyrobce->setEditText(QString::fromUtf8(c.Vyrobce));
    f.eModel->setText(QStringLiteral("novy"));
    (c.Obdelnik ? f.eTypObdelnik : f.eTypKruh)->setChecked(true);
    // The pages follow the chosen type: page 0 for the circle, page 1 for the rectangle.
    EXPECT_EQ(f.pStrankyTypu->isTabVisible(0), !c.Obdelnik);
    EXPECT_EQ(f.pStrankyTypu->isTabVisible(1), c.Obdelnik);
    f.ePolomerOd->setText(QString::fromUtf8(c.PolomerOd));
    f.ePolomerDo->setText(QString::fromUtf8(c.PolomerDo));
    f.eUhelOd->setText(QString::fromUtf8(c.UhelOd));
    f.eUhelDo->setText(QString::fromUtf8(c.UhelDo));
    f.eSirka->setText(QString::fromUtf8(c.Sirka));
    f.eDelka->setText(QString::fromUtf8(c.Delka));
    // A refusal may leave aOkExecute by EAbort; it is caught so that the checks below still run
    // for the row.
    try {
      f.aOkExecute();
    } catch (const EAbort&) {
    }
    if (!c.Zprava) {
      EXPECT_EQ(f.ModalResult(), mrOk);
      EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join('\n').toStdString();
      EXPECT_EQ(model.Model, QStringLiteral("novy"));
      EXPECT_EQ(model.Typ, c.Obdelnik ? tpPostrikovacObdelnik : tpPostrikovacKruh);
      continue;
    }
    EXPECT_NE(f.ModalResult(), mrOk);
    EXPECT_EQ(model.Model, QStringLiteral("puvodni")) << "a refused dialog leaves the model";
    // Exactly one message: the first problem found ends the attempt, with no further windows after
    // it.
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
    if (std::string(c.Zprava) != "*") EXPECT_EQ(ZaznamDialogu().Texty()[0], QString::fromUtf8(c.Zprava));
  }
}

// 400 degrees is cut to 360 and the start of 40 is kept. Taking the remainder after a full turn
// would give 40 as well and leave no angle between the two.
TEST(DbfZavlahyPostrikovacForm, AnAngleAboveAFullTurnIsStoredAsOne) {
  tZavlahyDbPostrikovac model;
  TDbfZavlahyPostrikovacForm f;
  f.Nastav(&model);
  f.eVyrobce->setEditText(QStringLiteral("A"));
  f.ePolomerOd->setText(QStringLiteral("3"));
  f.eUhelOd->setText(QStringLiteral("40"));
  f.eUhelDo->setText(QStringLiteral("400"));
  f.aOkExecute();
  EXPECT_EQ(model.UhelDo(), 360);
  EXPECT_EQ(model.UhelOd(), 40);
  // Only the lower radius was filled in, so it stands as the representative one.
  EXPECT_EQ(model.Polomer(), 3);
}
