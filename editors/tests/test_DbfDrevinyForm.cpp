// The plant databank window driven as a user would: the grid's columns and sizes, the
// search box, the keys that lead typing there, the nomenclature switch, the kind and
// filter switches with the filter dialog, the picker's preset plant and its results.
#include "editors/DbfDrevinyForm.h"

#include "core/Konfigurace.h"
#include "databanks/PripojeneFotky.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "editors/DbfDrevinyMrizka.h"
#include "editors/Dreviny1Form.h"
#include "editors/DrevinyFiltrForm.h"
#include "editors/DrevinyVyberTypuPolozkyForm.h"
#include "editors/tests/DatabankaOkna.h"
#include "elements/CislaRostlin.h"
#include "inventory/ListaFotografiiForm.h"
#include "widgets/frFotografieRostliny.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the plant databank window through its public controls, actions and key events, then
// compares the grid, the selected plant and the shared databank Dreviny with what is expected. The
// window runs modal, so a test first queues a step with NaplanujModalniKrok and then makes the
// call that opens the dialog; the step runs inside it and leaves its findings in captured locals.
// When a step opens further dialogs, their steps are queued in the order the dialogs will appear.
// Messages land in ZaznamDialogu, and the databank member is declared ahead of the window, so it
// is built before the window and destroyed after it.
class DbfDrevinyOkno : public ::testing::Test {
protected:
  // The message record is shared between tests, so it is emptied here; otherwise checks such as
  // "exactly one message" would count texts left by an earlier test.
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  // The text of a cell of the row counted from 1.
  QString Bunka(int aRadek, int aSloupec) const {
    // Model rows count from 0, so row 1 here is index 0. An empty variant turns into an empty
    // string, which is why blank cells can be compared with QString().
    return f.Model->data(f.Model->index(aRadek - 1, aSloupec), Qt::DisplayRole).toString();
  }
  QString Hlavicka(int aSloupec) const {
    return f.Model->headerData(aSloupec, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  // The row of the plant in the grid, 0 when it is not listed.
  int RadekRostliny(Integer aRost) const { return Dreviny->NajdiRostlinu(aRost) + 1; }

  // Opens the picker, runs aKrok inside it and answers the picker's result.
  Integer Vyber(std::function<void()> aKrok, tProjekt* aPr = nullptr, SmallInt aVychozi = -1,
                bool aDreviny = true, bool aTrvalky = true) {
    // The step has to be queued before VyberRostlinu, because that call returns only when the
    // picker has closed. A step that neither chooses nor cancels still ends with the answer -1,
    // which the preset test relies on.
    NaplanujModalniKrok([aKrok = std::move(aKrok)](QDialog&) { aKrok(); });
    return f.VyberRostlinu(aPr, aVychozi, aDreviny, aTrvalky);
  }

  tDatabankaOkna Databanka;
  TDbfDrevinyForm f;
};

}  // namespace

TEST_F(DbfDrevinyOkno, GridShowsNamesSizesAndKinds) {
  f.show();
  // The designed widths, wider only where the font at hand would cut a heading or a value;
  // the window shows every column whole.
  const int sirky[] = {42, 236, 238, 88, 40, 40, 25};
  const QHeaderView& zahlavi = *f.DrGrid->horizontalHeader();
  // sirky is indexed by column number, so its entries must follow the order of the columns, and
  // sdPocet must not grow past its seven values without a new width being added.
  for (int s = 0; s < sdPocet; ++s) {
    EXPECT_GE(zahlavi.sectionSize(s), sirky[s]) << s;
    EXPECT_GE(zahlavi.sectionSize(s), zahlavi.sectionSizeHint(s)) << s;
  }
  // The loop sets a lower bound; this name column must also keep its designed width exactly, so a
  // change that widens it to fit a long name fails here.
  EXPECT_EQ(zahlavi.sectionSize(sdNazev1), 236);
  EXPECT_GE(zahlavi.sectionSize(sdVyska), f.DrGrid->fontMetrics().horizontalAdvance(QStringLiteral("12,00")) + 6);
  // Pending layout events are handled first, since the visibility of the scroll bar is settled
  // only after the columns and the viewport have been laid out.
  QApplication::processEvents();
  EXPECT_FALSE(f.DrGrid->horizontalScrollBar()->isVisible());
  EXPECT_EQ(QStringList({Hlavicka(0), Hlavicka(1), Hlavicka(2), Hlavicka(3), Hlavicka(4), Hlavicka(5), Hlavicka(6)}),
            QStringList({"Záznam", "Vědecký název", "Český název", "Poznámky", "Šířka", "Výška", "Typ"}));
  ASSERT_EQ(f.Model->rowCount(), roPocet);
  // Both rows count from 1, as the first column does. That is why the expected text of column 0 is
  // simply the row number of the maple.
  const int acer = RadekRostliny(roAcer), aster = RadekRostliny(roAster);
  EXPECT_EQ(QStringList({Bunka(acer, 0), Bunka(acer, 1), Bunka(acer, 2), Bunka(acer, 4), Bunka(acer, 5)}),
            QStringList({QString::number(acer), "Acer campestre", "javor babyka", "8,0", "12,00"}));
  // The perennial has no width to show: the cell must be blank, not "0" or "0,0".
  EXPECT_EQ(Bunka(aster, 4), QString());
  EXPECT_EQ(Bunka(aster, 5), QStringLiteral("0,40"));
  f.ePoznamky->setChecked(true);
  f.NajdiTaxon(roTiliaGreen, false);
  SnimekOkna(f, "-databanka.png");
  // Column 0 is in the highlight colour only while a filter is on.
  const QModelIndex zaznam = f.Model->index(0, sdZaznam);
  EXPECT_FALSE(f.Model->data(zaznam, Qt::ForegroundRole).isValid());
  tDrevinaFiltr filtr = PrazdnyFiltrDrevin();
  filtr.Lat.Nastav(QStringLiteral("Tilia"));
  // One active switch is enough for the highlight; AktivniTr is not touched here.
  filtr.AktivniDr = 1;
  Dreviny->ZapniFiltr(filtr);
  EXPECT_TRUE(f.Model->data(zaznam, Qt::ForegroundRole).isValid());
}

TEST_F(DbfDrevinyOkno, NotesColumnShowsNoteAndNewDrawingIcons) {
  // d is a copy, so the drawing set on it reaches the icons without altering the databank. The
  // result is read by position: 0 for photos, 1 for the note and 3 for the new drawing, with 0 as
  // the value of an absent icon.
  tDrevina d = *Dreviny->RStrom_P(roTilia);
  d.Tva.NovyLetni3D = 1;
  EXPECT_EQ(IkonyPoznamekDatabanky(d)[3], ikNovaKresba);
  // The global notes are set aside and put back at the end of the test. The checks in between are
  // EXPECTs, which let the test run on to that last line even when one fails.
  auto puvodni = std::move(VlastniUdajeORostlinach);
  VlastniUdajeORostlinach = std::make_unique<tVlastniUdajeORostlinach>();
  auto u = std::make_unique<tVlastniUdajORostline>();
  // The note is tied to its plant by this number. The lime tree therefore gets the note icon,
  // while the maple, checked below, gets none.
  u->Cislo = static_cast<SmallInt>(d.Cislo);
  u->Popis = QStringLiteral("pod oknem");
  VlastniUdajeORostlinach->WriteItem(std::move(u));
  EXPECT_EQ(IkonyPoznamekDatabanky(d)[1], ikPoznamka);
  EXPECT_EQ(IkonyPoznamekDatabanky(*Dreviny->RStrom_P(roAcer))[1], 0);

  // The note shows read-only under the grid once the row settles.
  f.ePoznamky->setChecked(true);
  f.show();
  f.NajdiTaxon(roTilia, false);
  // Refreshing by hand fills the note box at once, without waiting for the row to settle.
  f.ObnovPoznamku();
  EXPECT_EQ(f.ePoznamka->toPlainText(), QStringLiteral("pod oknem"));
  EXPECT_TRUE(f.ePoznamka->isReadOnly());
  VlastniUdajeORostlinach = std::move(puvodni);
}

TEST_F(DbfDrevinyOkno, SlovakNamesHeadTheNationalColumn) {
  // The databank is replaced while the window already exists, so the heading has to be taken from
  // the current Dreviny on each request and not remembered from construction.
  Dreviny = DatabankaSRostlinami(RostlinyOkna(), 1);
  EXPECT_EQ(Hlavicka(2), QStringLiteral("Slovenský název"));
}

TEST_F(DbfDrevinyOkno, SearchTextsSelectTheirPlants) {
  struct tPripad {
    const char* Text;
    Integer Rostlina;  // -1: the row stays
  };
  // A text may match the start of the species, its continuation into the cultivar name or, when it
  // begins with an apostrophe, the cultivar alone. "Tilia co" must stop at the plain species, and
  // "Tilia co 'Gr" must go on to its cultivar. Case is ignored, as "tilia pl" shows.
  const tPripad pripady[] = {
      {"Tilia co", roTilia},
      {"Tilia co 'Gr", roTiliaGreen},
      {"tilia pl", roTiliaPlat},
      {"'Ra", roTiliaRancho},
      {"Ac", roAcer},
      {"Quercus", -1},
      {"Tilia ro", -1},
  };
  f.show();
  for (const tPripad& p : pripady) {
    // Each case starts from the birch, which no search text here matches. Without this reset a
    // failed search for "Quercus" would leave the maple of the previous case, and an unmoved row
    // could not be told from a wrong hit.
    f.NajdiTaxon(roBetulaVlastni, false);
    f.eHledat->setText(QString::fromUtf8(p.Text));
    EXPECT_EQ(f.AktTaxon(), p.Rostlina < 0 ? roBetulaVlastni : p.Rostlina) << p.Text;
  }
}

TEST_F(DbfDrevinyOkno, DigitsFindPlanNumbersInAProjectPickerAndNamesOtherwise) {
  tProjekt projekt;
  // Gives the large-leaved lime the plan number 12 in this project, the one number that the digit
  // cases can find.
  projekt.Cisla->PridejPolozku(roTiliaPlat, 12);
  struct tPripad {
    bool SProjektem;
    const char* Text;
    Integer Rostlina;
  };
  // With a project, "12" finds the numbered lime, while "12a" and "7" match no number and leave
  // the maple selected. Without a project the same "12" is looked up among the names, finds none
  // and leaves the maple too.
  const tPripad pripady[] = {{true, "12", roTiliaPlat}, {true, "12a", roAcer}, {true, "7", roAcer},
                             {false, "12", roAcer}};
  for (const tPripad& p : pripady) {
    // The value -1 is no expected plant, so a step that never ran fails the check below.
    Integer aktualni = -1;
    Vyber(
        [&] {
          f.NajdiTaxon(roAcer, false);
          f.eHledat->setText(QString::fromLatin1(p.Text));
          aktualni = f.AktTaxon();
        },
        p.SProjektem ? &projekt : nullptr);
    EXPECT_EQ(aktualni, p.Rostlina) << p.Text << " " << p.SProjektem;
  }
  // Neither an unknown number nor the malformed "12a" may raise a message; a search that fails
  // does so silently.
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}

TEST_F(DbfDrevinyOkno, KeysLeadTypingToTheSearchAndChooseOrCancel) {
  // Typing in the grid goes to the search box; Page Down there moves one row; Enter chooses.
  Integer radekPoPageDown = 0;
  const Integer vybrana = Vyber([&] {
    f.DrGrid->setFocus();
    f.NajdiTaxon(roAcer, false);
    // The first letter typed in the grid must not be lost while the focus moves: "T" from here and
    // "ilia c" typed in the box add up to "Tilia c".
    QTest::keyClicks(f.DrGrid, QStringLiteral("T"));
    // The window's own focusWidget is asked, which remembers the focused child even when the
    // window is not the active one on the desktop.
    EXPECT_EQ(f.focusWidget(), f.eHledat);
    QTest::keyClicks(f.eHledat, QStringLiteral("ilia c"));
    EXPECT_EQ(f.eHledat->text(), QStringLiteral("Tilia c"));
    EXPECT_EQ(f.AktTaxon(), roTilia);
    const Integer radek = f.Radek();
    // Page Down in the search box does three things at once: it moves the selection by one row,
    // clears the text and returns the focus to the grid. The row after "Tilia cordata" is
    // 'Greenspire', which is why Enter later returns that plant.
    QTest::keyClick(f.eHledat, Qt::Key_PageDown);
    radekPoPageDown = f.Radek() - radek;
    EXPECT_TRUE(f.eHledat->text().isEmpty());
    EXPECT_EQ(f.focusWidget(), f.DrGrid);
    QTest::keyClick(f.DrGrid, Qt::Key_F4);
    EXPECT_EQ(f.focusWidget(), f.eHledat);
    QTest::keyClick(f.eHledat, Qt::Key_Return);
  });
  EXPECT_EQ(radekPoPageDown, 1);
  EXPECT_EQ(vybrana, roTiliaGreen);
  // Escape answers -1 even though a plant was preset, so a caller can tell cancelling from
  // confirming the preset.
  EXPECT_EQ(Vyber([&] { QTest::keyClick(f.DrGrid, Qt::Key_Escape); }, nullptr, roTilia), -1);
  EXPECT_FALSE(f.isVisible());
}

TEST_F(DbfDrevinyOkno, NomenclatureSwitchKeepsThePlantAndSwapsTheNames) {
  f.show();
  f.NajdiTaxon(roTiliaPlat, false);
  f.eNazvoslovi->setCurrentIndex(1);
  // The handler is called explicitly, because QComboBox emits its activated signal for a user's
  // choice and not for setCurrentIndex.
  f.ZmenNazvoslovi();
  EXPECT_TRUE(Dreviny->RaditCes());
  EXPECT_EQ(f.AktTaxon(), roTiliaPlat);
  // The row is asked for again after the switch, since sorting by the Czech names puts the same
  // plant elsewhere.
  EXPECT_EQ(Bunka(f.Radek(), 1), QStringLiteral("lípa velkolistá"));
  EXPECT_EQ(Bunka(f.Radek(), 2), QStringLiteral("Tilia platyphyllos"));
  EXPECT_EQ(Hlavicka(1), QStringLiteral("Český název"));
  // The search follows the leading name column, so a Czech word finds its plant now.
  f.eHledat->setText(QStringLiteral("javor"));
  EXPECT_EQ(f.AktTaxon(), roAcer);
  f.eNazvoslovi->setCurrentIndex(0);
  f.ZmenNazvoslovi();
  EXPECT_EQ(f.AktTaxon(), roAcer);
  EXPECT_EQ(Bunka(f.Radek(), 1), QStringLiteral("Acer campestre"));
}

TEST_F(DbfDrevinyOkno, AnEmptyOrderShowsOneEmptyRowAndDisablesOk) {
  bool okPovoleno = true;
  int radku = 0;
  QString text = QStringLiteral("x");
  // The arguments ask for perennials without woody plants; with both check boxes clicked off
  // inside the picker, nothing is left to list. The starting values of the locals are the opposite
  // of what is expected, so a step that did not run is noticed.
  Vyber(
      [&] {
        f.eFiltrVlastni->click();
        f.eFiltrPuvodni->click();
        // An empty list still counts one row, and its cells are blank. A row count of 1 therefore
        // does not prove that a plant is listed, which is why the OK button has to be disabled as
        // well.
        radku = f.Model->rowCount();
        text = Bunka(1, 1);
        okPovoleno = f.btnOk->isEnabled();
      },
      nullptr, -1, false, true);
  EXPECT_EQ(radku, 1);
  EXPECT_TRUE(text.isEmpty());
  EXPECT_FALSE(okPovoleno);
  // The check boxes keep their states for the next opening; switched back on they list again.
  f.eFiltrVlastni->click();
  f.eFiltrPuvodni->click();
}

TEST_F(DbfDrevinyOkno, PickerPresetSwitchesFiltersOffButNotKinds) {
  tDrevinaFiltr filtr = PrazdnyFiltrDrevin();
  filtr.Lat.Nastav(QStringLiteral("Acer"));
  filtr.AktivniDr = filtr.AktivniTr = 1;
  // The filter is switched on in the databank and in the check boxes, so the picker has to undo
  // both: the lime tree asked for would be hidden by the condition "Acer".
  Dreviny->ZapniFiltr(filtr);
  f.eFiltrovatDr->setChecked(true);
  f.eFiltrovatTr->setChecked(true);
  bool zapnuty = true;
  EXPECT_EQ(Vyber([&] { zapnuty = f.eFiltrovatDr->isChecked() || f.eFiltrovatTr->isChecked(); }, nullptr, roTilia),
            -1);
  EXPECT_FALSE(zapnuty);
  EXPECT_FALSE(Dreviny->FiltrZapnuty());
  // The value -2 is neither a plant nor the -1 of a cancelled picker, so an untouched variable
  // shows up.
  Integer vybrana = -2;
  Vyber([&] { vybrana = f.AktTaxon(); }, nullptr, roTilia);
  EXPECT_EQ(vybrana, roTilia);
  // A perennial asked for in a picker of woody plants stays unselected.
  Vyber([&] { vybrana = f.AktTaxon(); }, nullptr, roAster, true, false);
  EXPECT_NE(vybrana, roAster);
  // The perennial is missing from the list itself, not merely unselected: the picker's kinds take
  // precedence over the preset plant.
  EXPECT_EQ(Dreviny->NajdiRostlinu(roAster), -1);
}

TEST_F(DbfDrevinyOkno, SettingTheFilterSwitchesItOnOrDisablesIt) {
  f.show();
  // Conditions set with no switch on: both switches come on and the list narrows.
  NaplanujModalniKrok([](QDialog& d) {
    auto& filtr = dynamic_cast<TDrevinyFiltrForm&>(d);
    filtr.dLat->setText(QStringLiteral("Tilia"));
    filtr.aOkExecute();
  });
  f.NajdiTaxon(roTilia, false);
  // Triggering the action opens the filter dialog, where the step queued above types the condition
  // and confirms it.
  f.aFiltrDreviny->trigger();
  EXPECT_TRUE(f.eFiltrovatDr->isChecked() && f.eFiltrovatTr->isChecked());
  EXPECT_TRUE(f.eFiltrovatDr->isEnabled() && f.eFiltrovatTr->isEnabled());
  EXPECT_EQ(f.Model->rowCount(), 4) << "the four lime trees";
  EXPECT_EQ(f.AktTaxon(), roTilia);
  // The woody switch alone off: woody plants list unfiltered, the perennial still not.
  f.eFiltrovatDr->click();
  // The databank holds one perennial. Its own switch is still on and its name does not match
  // "Tilia", so it stays hidden and one row fewer than roPocet is listed.
  EXPECT_EQ(f.Model->rowCount(), roPocet - 1);
  // Cleared conditions: both switches off and disabled.
  NaplanujModalniKrok([](QDialog& d) {
    auto& filtr = dynamic_cast<TDrevinyFiltrForm&>(d);
    filtr.aVymazatExecute();
    filtr.aOkExecute();
  });
  // The dialog is opened from the perennials' action this time, yet clearing it must switch off
  // the woody side too, as the conditions are shared by both.
  f.aFiltrTrvalky->trigger();
  EXPECT_FALSE(f.eFiltrovatDr->isEnabled() || f.eFiltrovatTr->isEnabled());
  EXPECT_FALSE(f.eFiltrovatDr->isChecked() || f.eFiltrovatTr->isChecked());
  EXPECT_FALSE(Dreviny->FiltrZapnuty());
  EXPECT_EQ(f.Model->rowCount(), roPocet);
}

TEST_F(DbfDrevinyOkno, InformationNamesAuthorsDatesAndNumber) {
  f.show();
  f.NajdiTaxon(roBetulaVlastni, false);
  f.aInformace->trigger();
  // The next line indexes the list, so a missing message has to stop the test here.
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  const QString text = ZaznamDialogu().Texty()[0];
  EXPECT_TRUE(text.startsWith(QStringLiteral("Zadal uživatel č. 5\ndne "))) << text.toStdString();
  // The number shown to the user is one higher than the plant's position, which counts from 0.
  EXPECT_TRUE(text.endsWith(QStringLiteral("Interní číslo: %1").arg(roBetulaVlastni + 1))) << text.toStdString();
}

TEST_F(DbfDrevinyOkno, BrowseModeClosesWithZavritAndHasNoStorno) {
  bool stornoViditelne = true;
  QString ok;
  // The buttons are inspected inside the step, because a child of a closed window reports itself
  // as not visible.
  NaplanujModalniKrok([&](QDialog&) {
    stornoViditelne = f.btnStorno->isVisible();
    ok = f.btnOk->text();
    f.btnOk->click();
  });
  EXPECT_EQ(f.Prochazej(), mrOk);
  EXPECT_FALSE(stornoViditelne);
  EXPECT_EQ(ok, QStringLiteral("&Zavřít"));
}

TEST_F(DbfDrevinyOkno, EditingStepsThroughThePlantsAndEnterEdits) {
  QStringList upravene;
  // Queues one visit to the record editor: it notes the name shown and then leaves with OK for 0,
  // moves up for a negative value and down for a positive one.
  const auto zaznamenej = [&](int aPosun) {
    // aPosun is captured by value, since the step runs long after this call has returned and a
    // reference to the parameter would dangle.
    NaplanujModalniKrok([&, aPosun](QDialog& d) {
      auto& e = dynamic_cast<TDreviny1Form&>(d);
      upravene << e.dLat->text();
      if (aPosun == 0)
        e.btnOk->click();
      else
        (aPosun < 0 ? e.aPosunNahoru : e.aPosunDolu)->trigger();
    });
  };
  NaplanujModalniKrok([&](QDialog&) {
    f.NajdiTaxon(roTilia, false);
    // One Enter starts a chain of three editors: the first moves down to 'Greenspire', the second
    // moves back up, and the third closes with OK. Each move makes the window open the editor
    // again for the neighbouring plant.
    zaznamenej(1);
    zaznamenej(-1);
    zaznamenej(0);
    QTest::keyClick(f.eHledat, Qt::Key_Return);
    f.btnOk->click();
  });
  f.Prochazej();
  EXPECT_EQ(upravene, QStringList({"Tilia cordata", "Tilia cordata 'Greenspire'", "Tilia cordata"}));
}

// The plant stays current through its record editor: edited again, by Enter and as the
// copy offered by "Přidat...". The window opens with its first row current.
TEST_F(DbfDrevinyOkno, ThePlantStaysCurrentAfterItsEditorCloses) {
  QStringList upravene;
  QString kopie;
  bool upravitNaZacatku = false;
  Integer prvniRadek = -1;
  const auto uprav = [&] {
    NaplanujModalniKrok([&](QDialog& d) {
      auto& e = dynamic_cast<TDreviny1Form&>(d);
      upravene << e.dLat->text();
      e.btnOk->click();
    });
  };
  NaplanujModalniKrok([&](QDialog&) {
    // Read before the step selects anything, so it shows the row that the window itself made
    // current on opening.
    prvniRadek = f.DrGrid->currentIndex().row();
    upravitNaZacatku = f.aUpravit->isEnabled();
    f.NajdiTaxon(roTilia, false);
    // One step is queued for each opening. If the selection were lost after an editor closed, the
    // next opening would show another name or none, and the list of three equal names would not
    // match.
    uprav();
    f.aUpravit->trigger();
    uprav();
    f.aUpravit->trigger();
    uprav();
    QTest::keyClick(f.DrGrid, Qt::Key_Return);
    NaplanujModalniKrok([&](QDialog& d) {
      auto& v = dynamic_cast<TDrevinyVyberTypuPolozkyForm&>(d);
      // The text is taken only from an enabled choice, so kopie stays empty when no plant is
      // current.
      if (v.aKopie->isEnabled()) kopie = v.aKopie->text();
      StiskniEsc(d);
    });
    f.aPridat->trigger();
    f.btnOk->click();
  });
  f.Prochazej();
  EXPECT_EQ(prvniRadek, 0);
  EXPECT_TRUE(upravitNaZacatku);
  EXPECT_EQ(upravene, QStringList({"Tilia cordata", "Tilia cordata", "Tilia cordata"}));
  EXPECT_EQ(kopie, QStringLiteral("Kopii označené položky \n(Tilia cordata)"));
}

TEST_F(DbfDrevinyOkno, AddingOffersACopyOfTheMarkedPlantOnly) {
  QString textKopie[2];
  bool kopiePovolena = true;
  NaplanujModalniKrok([&](QDialog&) {
    f.NajdiTaxon(roAcer, false);
    // The first choice is cancelled, the second adds a copy of the lime tree.
    NaplanujModalniKrok([&](QDialog& d) { textKopie[0] = dynamic_cast<TDrevinyVyberTypuPolozkyForm&>(d).aKopie->text(); });
    f.aPridat->trigger();
    f.NajdiTaxon(roTilia, false);
    NaplanujModalniKrok([&](QDialog& d) {
      auto& v = dynamic_cast<TDrevinyVyberTypuPolozkyForm&>(d);
      textKopie[1] = v.aKopie->text();
      v.aKopie->trigger();
    });
    // Choosing the copy leads straight on to the record editor, so a second step has to be waiting
    // for it before aPridat is triggered.
    NaplanujModalniKrok([](QDialog& d) {
      auto& e = dynamic_cast<TDreviny1Form&>(d);
      e.dLat->setText(QStringLiteral("Tilia cordata 'Nova'"));
      e.aOkExecute();
    });
    f.aPridat->trigger();
    // Without a row there is nothing to copy.
    f.eZobrDreviny->click();
    f.eZobrTrvalky->click();
    NaplanujModalniKrok([&](QDialog& d) { kopiePovolena = dynamic_cast<TDrevinyVyberTypuPolozkyForm&>(d).aKopie->isEnabled(); });
    f.aPridat->trigger();
    f.eZobrDreviny->click();
    f.eZobrTrvalky->click();
    f.btnOk->click();
  });
  f.Prochazej();
  EXPECT_EQ(textKopie[0], QStringLiteral("Kopii označené položky \n(Acer campestre)"));
  EXPECT_EQ(textKopie[1], QStringLiteral("Kopii označené položky \n(Tilia cordata)"));
  EXPECT_FALSE(kopiePovolena);
  // The new record is read at position roPocet right below, so the test must stop here if it was
  // not added.
  ASSERT_EQ(Dreviny->PocetPolozekCelkem(), roPocet + 1);
  const tDrevina& kopie = *Dreviny->RStrom_P(roPocet);
  const tDrevina& vzor = *Dreviny->RStrom_P(roTilia);
  EXPECT_EQ(kopie.DejNazevVedecky(), QStringLiteral("Tilia cordata 'Nova'"));
  // The copy gets a number and an author of its own, while the dimensions come from the lime tree.
  EXPECT_EQ(kopie.Cislo, roPocet);
  EXPECT_EQ(kopie.Zadal, Konfigurace().usernr);
  EXPECT_EQ(kopie.Cha.Vyska, vzor.Cha.Vyska);
  EXPECT_GE(Dreviny->NajdiRostlinu(roPocet), 0) << "listed after the sort";
}

TEST_F(DbfDrevinyOkno, AFullDatabankRefusesAdding) {
  // Fills the databank up to MaxDrevin, so that adding even one more plant has to be refused.
  std::vector<tDrevina> mnoho(MaxDrevin, RostlinaHledani("Acer campestre"));
  Dreviny = DatabankaSRostlinami(std::move(mnoho));
  f.show();
  // The method is called directly and not through its action, because an exception must not pass
  // through Qt's signal delivery.
  EXPECT_THROW(f.aPridatExecute(), EAbort);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList({QStringLiteral("Databanka rostlin již obsahuje 6000 položek a v této verzi programu není "
                                        "možné žádné další položky přidat.")}));
  EXPECT_EQ(Dreviny->PocetPolozekCelkem(), MaxDrevin);
}

// The photo icon counts what the switches allow; the strip below the grid shows the
// current plant's photos, and a thumbnail or "O&brázky" opens "Obrázky" for that plant.
TEST_F(DbfDrevinyOkno, PhotosShowInTheIconTheStripAndObrazky) {
  VytvorPripojeneFotky();
  const tConfig puvodni = Konfigurace();
  const tDrevina acer = *Dreviny->RStrom_P(roAcer);
  QImage obraz(400, 300, QImage::Format_RGB888);
  obraz.fill(Qt::darkGreen);
  const QString soubor = DocasnaSlozkaTestu() + "javor.jpg";
  ASSERT_TRUE(obraz.save(soubor));
  auto fotka = std::make_unique<tFotkaVlastni>(FotkyProgramu.get());
  fotka->NastavVlastnosti(soubor, QString(), tfHabitus);
  fotka->fRostlinaCislo = acer.Cislo;
  // The plain pointer is taken before ownership moves into FotkyProgramu; it serves only for the
  // comparison below.
  tFotka* programu = fotka.get();
  FotkyProgramu->AddItem(std::move(fotka));
  // The order matters: the loop ends with the switch on, and the strip and the dialog checks
  // further down need it on.
  for (bool tvl : {false, true}) {
    Konfigurace().Propojeni_FotkyTvl = tvl;
    EXPECT_EQ(IkonyPoznamekDatabanky(acer)[0], tvl ? ikFotky : 0);
  }
  EXPECT_EQ(IkonyPoznamekDatabanky(*Dreviny->RStrom_P(roTilia))[0], 0);

  f.eFoto->setChecked(true);
  f.show();
  f.NajdiTaxon(roAcer, false);
  // The thumbnail does not have to be there as soon as the row changes, so the test keeps events
  // running for up to five seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.frFotky->PocetNahledu() == 1; }, 5000));
  std::vector<tFotka*> vychozi;
  NaplanujModalniKrok([&](QDialog& d) {
    auto* lista = dynamic_cast<TListaFotografiiForm*>(&d);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowTitle(), "Obrázky - Acer campestre (javor babyka)");
    vychozi.push_back(lista->PrvniTlacitkoVychozi ? lista->SeznamFotekZRuznychAlb[0].Fotka : nullptr);
  });
  QTest::mouseClick(f.frFotky->Nahled(0), Qt::LeftButton);
  // This step merely records that the dialog opened. Opened from the action, it adds a null
  // pointer, so the expected pair proves both openings and their order.
  NaplanujModalniKrok([&](QDialog&) { vychozi.push_back(nullptr); });
  f.aObrazky->trigger();
  EXPECT_EQ(vychozi, (std::vector<tFotka*>{programu, nullptr}));

  // Another plant empties the strip; the photo switch hides it.
  f.NajdiTaxon(roTilia, false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.frFotky->PocetNahledu() == 0; }, 3000));
  f.eFoto->setChecked(false);
  EXPECT_FALSE(f.pFoto->isVisible());
  Konfigurace() = puvodni;
  UvolniPripojeneFotky();
}
