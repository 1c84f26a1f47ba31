/*
 * Runs the autosave recovery dialog over two real files in the test folder. Each entry joins a
 * file path with a time mark, and the dialog works on the fixture's own list, so the tests read
 * its marks and deletions straight from there. Answers to the dialog's questions are queued before
 * the action that asks them, and the recorded texts are compared afterwards.
 */
#include "app/ObnovaAutosave.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPushButton>

namespace {

class ObnovaAutosaveTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    const QString slozka = DocasnaSlozkaTestu();
    for (const char* jmeno : {"a.!prj", "b.!prj"}) {
      const QString soubor = slozka + QLatin1String(jmeno);
      QFile f(soubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      Zdroj.push_back({soubor + QStringLiteral(" * (1. 2. 2026 10:00)"), true});
    }
    Dialog.Nastav(Zdroj);
  }
  QListWidgetItem* Polozka(int i) const { return Dialog.eSeznam->item(i); }

  // Declared before the dialog so that it is destroyed after it: the dialog keeps changing this
  // list after Nastav.
  tAutoLoaded Zdroj;
  TAutoLoadForm Dialog;
};

TEST_F(ObnovaAutosaveTest, ContinueAsksWithTheCountAndMarksTheCheckedItems) {
  EXPECT_EQ(Polozka(0)->checkState(), Qt::Checked);
  EXPECT_EQ(Polozka(1)->checkState(), Qt::Checked);
  Polozka(1)->setCheckState(Qt::Unchecked);
  // No keeps the dialog open and the marks as they were.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  // Refusing leaves even the unchecked second entry marked, because the check boxes are carried
  // over to the list only after a Yes.
  Dialog.aPokracovatExecute();
  EXPECT_TRUE(Zdroj[1].Oznacen);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  Dialog.aPokracovatExecute();
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList(2, QStringLiteral("Chcete nyní všechny označené soubory (celkem 1) načíst?")));
  EXPECT_TRUE(Zdroj[0].Oznacen);
  EXPECT_FALSE(Zdroj[1].Oznacen);
  EXPECT_EQ(Dialog.result(), mrOk);
}

TEST_F(ObnovaAutosaveTest, ButtonsFollowSelectionAndChecks) {
  EXPECT_FALSE(Dialog.btnVymazat->isEnabled());
  EXPECT_TRUE(Dialog.btnPokracovat->isEnabled());
  Polozka(0)->setCheckState(Qt::Unchecked);
  Polozka(1)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(Dialog.btnPokracovat->isEnabled());
  Dialog.eSeznam->setCurrentRow(0);
  EXPECT_TRUE(Dialog.btnVymazat->isEnabled());
}

TEST_F(ObnovaAutosaveTest, DeleteRemovesTheFileAndTheEntryAfterAsking) {
  // Both paths are taken before deleting, since removing the first entry moves the second one to
  // index 0.
  const QString a = SouborAutoLoaded(Zdroj[0].Text);
  const QString b = SouborAutoLoaded(Zdroj[1].Text);
  Dialog.eSeznam->setCurrentRow(0);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  Dialog.aVymazatExecute();
  EXPECT_TRUE(QFile::exists(a));
  EXPECT_EQ(Zdroj.size(), 2u);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  Dialog.aVymazatExecute();
  EXPECT_FALSE(QFile::exists(a));
  ASSERT_EQ(Zdroj.size(), 1u);
  EXPECT_EQ(SouborAutoLoaded(Zdroj[0].Text), b);
  EXPECT_EQ(Dialog.eSeznam->count(), 1);
  // The first recorded question is the refused one; it quotes the whole entry including its time
  // mark, not the bare path.
  EXPECT_TRUE(ZaznamDialogu().Texty().first().startsWith(QStringLiteral("Opravdu chcete odstranit soubor ") +
                                                         a + QStringLiteral(" * (")));
  // The last one gone: nothing to delete or continue with.
  Dialog.eSeznam->setCurrentRow(0);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  Dialog.aVymazatExecute();
  EXPECT_TRUE(Zdroj.empty());
  EXPECT_FALSE(Dialog.btnVymazat->isEnabled());
  EXPECT_FALSE(Dialog.btnPokracovat->isEnabled());
}

// The path ends before the first " * (", so a second mark stays out of it too; text without a mark
// comes back whole.
TEST(SouborAutoLoaded, CutsAtTheFirstTimeMark) {
  EXPECT_EQ(SouborAutoLoaded(QStringLiteral("/a/b.!prj * (1. 1. 2026) * (x)")), QStringLiteral("/a/b.!prj"));
  EXPECT_EQ(SouborAutoLoaded(QStringLiteral("/a/b.!prj")), QStringLiteral("/a/b.!prj"));
}

}  // namespace
