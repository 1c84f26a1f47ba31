#include "platform/KontextNapovedy.h"

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, QWidget*>> gZobrazene;

}  // namespace

// F1 asks for the topic of the focused control's page, of the page in front when the control
// lies outside the pages, or of its window: a page without a topic, the tabs and a window
// without one fall back as the forms expect, a dialog never takes its owner's topic, Shift+F1
// is not F1, and no handler leaves the key alone.
TEST(KontextNapovedy, F1AsksForTheTopicOfThePageOrTheWindowOfTheFocusedControl) {
  QMainWindow hlavni;
  NastavKontextNapovedy(hlavni, 145);
  QDialog dialog(&hlavni);
  NastavKontextNapovedy(dialog, 121);
  auto* stranky = new QTabWidget(&dialog);
  QLineEdit* pole[3];
  for (QLineEdit*& e : pole) {
    auto* stranka = new QWidget;
    e = new QLineEdit(stranka);
    (new QVBoxLayout(stranka))->addWidget(e);
    stranky->addTab(stranka, QStringLiteral("Strana"));
  }
  NastavKontextyStranek(*stranky, {123, 0, -1});
  auto* mimo = new QLineEdit(&dialog);
  auto* sloupec = new QVBoxLayout(&dialog);
  sloupec->addWidget(stranky);
  sloupec->addWidget(mimo);
  QDialog bezTematu(&hlavni);
  auto* jine = new QLineEdit(&bezTematu);

  NastavZobrazeniNapovedy([](int aKontext, QWidget* aOdkud) { gZobrazene.emplace_back(aKontext, aOdkud); });
  // Outside the pages (a box below them, the dialog itself) the page in front counts.
  const struct {
    QWidget* Prvek;
    int Stranka, Kontext;
  } pripady[] = {{pole[0], 0, 123}, {pole[1], 1, 121}, {pole[2], 2, -1}, {mimo, 0, 123},  {&dialog, 0, 123},
                 {mimo, 1, 121},    {&dialog, 2, -1},  {jine, 0, 0},    {&hlavni, 0, 145}};
  for (const auto& [prvek, stranka, kontext] : pripady) {
    stranky->setCurrentIndex(stranka);
    gZobrazene.clear();
    QTest::keyClick(prvek, Qt::Key_F1);
    ASSERT_EQ(gZobrazene.size(), 1u) << kontext;
    EXPECT_EQ(gZobrazene[0], std::make_pair(kontext, prvek));
  }
  // On the tabs, the page in front.
  stranky->setCurrentIndex(0);
  gZobrazene.clear();
  QTest::keyClick(stranky->tabBar(), Qt::Key_F1);
  ASSERT_EQ(gZobrazene.size(), 1u);
  EXPECT_EQ(gZobrazene[0].first, 123);

  gZobrazene.clear();
  QTest::keyClick(pole[0], Qt::Key_F1, Qt::ShiftModifier);
  NastavZobrazeniNapovedy(nullptr);
  QTest::keyClick(pole[0], Qt::Key_F1);
  EXPECT_TRUE(gZobrazene.empty());
}
