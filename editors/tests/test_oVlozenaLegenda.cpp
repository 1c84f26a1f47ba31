// The plant legend's dialog, driven as a user would.
#include "editors/TovarnaEditoru.h"
#include "editors/oVlozenaLegenda.h"
#include "editors/tests/RostlinyTestu.h"
#include "elements/KodyPrvku.h"
#include "elements/VlozenaLegenda.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

class VlozenaLegendaForm : public ::testing::Test, public tRostlinyTestu {
protected:
  void SetUp() override { ZaznamDialogu().Vymaz(); }

  tVlozenaLegenda* Pridej() { return PridejDoVyberu(new tVlozenaLegenda(Projekt)); }
};

// Writes each entry as its text with + for ticked and - for anything else, in list order, so one
// comparison covers both the order and the ticks.
QStringList Sloupce(const TVlozenaLegendaForm& f) {
  QStringList v;
  for (int i = 0; i < f.eSloupce->count(); ++i)
    v << f.eSloupce->item(i)->text() + (f.eSloupce->item(i)->checkState() == Qt::Checked ? "+" : "-");
  return v;
}

}  // namespace

TEST_F(VlozenaLegendaForm, TotalToTheTopNumberUntickedAndANegativeBorder) {
  tVlozenaLegenda* a = Pridej();
  tVlozenaLegenda* b = Pridej();
  // The returned editor owns the dialog; f is only a typed view of it and must not outlive it.
  const auto editor = TovarnaVsechEditoru().VytvorEditor(kpVlozenaLegenda);
  auto* f = dynamic_cast<TVlozenaLegendaForm*>(editor.get());
  ASSERT_TRUE(f) << "the factory gives the legend dialog for code 50";
  f->Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Seznam rostlin použitých v projektu")) << "no element count";
  EXPECT_EQ(Sloupce(*f), (QStringList{"Číslo+", "Vědecký název rostliny+", "Národní název rostliny+", "Nové+",
                                      "Stávající-", "Celkem-"}));
  EXPECT_EQ(f->eKategorie[6]->text(), QStringLiteral("Trvalky a trávy"));
  // The name is put into the legend itself, so the form has to be set again before its font box
  // can show it.
  a->PolozkyPismo = QStringLiteral("Písmo, které tu není");
  f->Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(f->ePolozkyPismo->currentText(), a->PolozkyPismo) << "a font missing here keeps its name";

  // The list is read again from the legend when the dialog shows: the user works in it.
  EXPECT_EQ(Spust(*f,
                  [&](QDialog&) {
                    f->eSloupce->setCurrentRow(-1);
                    // Called directly because a list that already has no current row sends no
                    // signal when it is set to -1 again.
                    f->PovolPosunSloupcu();
                    EXPECT_FALSE(f->aPosunNahoru->isEnabled());
                    EXPECT_FALSE(f->aPosunDolu->isEnabled());
                    // "Celkem" dragged onto the first entry and ticked, then "Číslo" unticked.
                    f->eSloupce->setCurrentRow(5);
                    // Moves the current entry, "Celkem", from row 5 to row 0 and pushes the others
                    // down by one. That is why row 1 is "Číslo" when it is unticked below.
                    f->PresunSloupec(0);
                    EXPECT_FALSE(f->aPosunNahoru->isEnabled()) << "on the first entry";
                    EXPECT_TRUE(f->aPosunDolu->isEnabled());
                    f->eSloupce->item(0)->setCheckState(Qt::Checked);
                    f->eSloupce->item(1)->setCheckState(Qt::Unchecked);
                    f->eSloupce->setCurrentRow(5);
                    EXPECT_FALSE(f->aPosunDolu->isEnabled()) << "on the last entry";
                    // One step up and one down cancel out, so the order checked after OK comes
                    // from the drag alone, while both actions have still been run.
                    f->aPosunNahoru->trigger();
                    f->aPosunDolu->trigger();

                    f->eVnejsiOkrajSirka->setText(QStringLiteral("-3"));
                    f->aOdstranitHlavniNadpis->trigger();
                    f->ePolozkyVelikostPisma->clear();
                    f->ePocetCasti->setValue(3);
                    f->eKategorie[2]->setChecked(false);
                    KlikniOk(*f);
                  }),
            mrOk);
  // Position 0 stays 0 and the six listed columns take positions 1 to 6. Column 6, "Celkem", is
  // now at position 1 and the rest follow in their old order.
  EXPECT_EQ(a->PoradiSloupcu, (std::array<Integer, 7>{0, 6, 1, 2, 3, 4, 5}));
  // The ticks are kept by column number, not by position: 1 is still "Číslo" after the move and 6
  // is "Celkem".
  EXPECT_FALSE(a->PovoleneSloupce[1]);
  EXPECT_TRUE(a->PovoleneSloupce[6]);
  EXPECT_EQ(a->ObsahSloupcu[1], 6);
  // Four columns were ticked at first; losing "Číslo" and gaining "Celkem" leaves four.
  EXPECT_EQ(a->PocetSloupcu, 4);
  EXPECT_EQ(a->VnejsiOkrajSirka, 0);
  EXPECT_TRUE(a->HlavniNadpisText.isEmpty());
  EXPECT_EQ(a->PolozkyVelikostPisma, 0) << "an emptied size box";
  EXPECT_EQ(a->PocetCasti(), 3);
  EXPECT_FALSE(a->ZahrnoutKategorie[2]);
  EXPECT_EQ(b->PoradiSloupcu[1], 1) << "only the first legend changes";
  EXPECT_EQ(b->PocetCasti(), 1);

  // Opened again, the list shows the stored order and ticks.
  TVlozenaLegendaForm g;
  // A second form has no memory of the first one's list, so what it shows must come from the
  // legend.
  g.Nastav(&Vyber, &Okno, false);
  EXPECT_EQ(Sloupce(g), (QStringList{"Celkem+", "Číslo-", "Vědecký název rostliny+", "Národní název rostliny+",
                                     "Nové+", "Stávající-"}));
}

TEST_F(VlozenaLegendaForm, ABadNumberKeepsWhatWasWrittenBeforeAndTheDialogOpen) {
  tVlozenaLegenda* a = Pridej();
  TVlozenaLegendaForm f;
  f.Nastav(&Vyber, &Okno, true);
  f.eHlavniNadpisText->setText(QStringLiteral("Rostliny"));
  f.eVnejsiOkrajSirka->setText(QStringLiteral("2"));
  // The last character is the letter o, not a zero, so the text is no number. The title and border
  // are written before this field and the number of parts after it, and the failure does not take
  // back what is already written.
  f.ePolozkyRadkovaniProcent->setText(QStringLiteral("12o"));
  f.ePocetCasti->setValue(4);
  EXPECT_EQ(Spust(f,
                  [&](QDialog&) {
                    KlikniOk(f);
                    // Taking the text with value(0) gives an empty string if no message came, so
                    // the check fails instead of reading past the end.
                    EXPECT_EQ(ZaznamDialogu().Texty().value(0),
                              QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
                    EXPECT_EQ(a->HlavniNadpisText, QStringLiteral("Rostliny"));
                    EXPECT_EQ(a->VnejsiOkrajSirka, 2);
                    EXPECT_EQ(a->PocetCasti(), 1) << "written after the bad number";
                    f.Storno->click();
                  }),
            mrCancel);
}
