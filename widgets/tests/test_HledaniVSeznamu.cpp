// Finding a typed text in list items and painting the find.
#include "widgets/HledaniVSeznamu.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(HledaniVSeznamu, TheFindIgnoresCaseAndDiacriticsAndMapsBackToTheShownCharacters) {
  const struct {
    const char16_t* Text;
    const char16_t* Hledany;
    int Od, Delka;
  } pripady[] = {
      {u"ZELEŇ", u"zelen", 0, 5},
      {u"Cesta k zeleni", u"zelen", 8, 5},
      {u"Přípojky", u"ripo", 1, 4},
      // A letter written with a separate accent keeps its accent in the find.
      {u"Z\u030Celv", u"ze", 0, 3},
      {u"Budovy", u"zelen", -1, 0},
      {u"Budovy", u"", -1, 0},
      {u"", u"a", -1, 0},
  };
  for (const auto& p : pripady) {
    const tVyskytHledaneho v = NajdiHledany(QString::fromUtf16(p.Text), QString::fromUtf16(p.Hledany));
    EXPECT_EQ(v.Od, p.Od) << QString::fromUtf16(p.Text).toStdString();
    if (v.Nalezen()) EXPECT_EQ(v.Delka, p.Delka) << QString::fromUtf16(p.Text).toStdString();
  }
}

// Columns of a row that hold the colour.
std::vector<int> Sloupce(const QImage& aObraz, int aY, QRgb aBarva) {
  std::vector<int> x;
  for (int i = 0; i < aObraz.width(); ++i)
    if ((aObraz.pixel(i, aY) & 0xFFFFFF) == (aBarva & 0xFFFFFF)) x.push_back(i);
  return x;
}

TEST(HledaniVSeznamu, AnItemShowsItsSquareTheFindOnYellowAndTheAdditionInItsColour) {
  QString hledany = QStringLiteral("zelen");
  QListWidget seznam;
  seznam.setItemDelegate(new tPolozkaHledaniDelegate(hledany, &seznam));
  for (const char16_t* t : {u"Cesta k zeleni", u"Budovy"}) {
    auto* p = new QListWidgetItem(QString::fromUtf16(t), &seznam);
    p->setData(rhBarvaVzorku, QColor(Qt::red));
    p->setData(rhDoplnek, QStringLiteral("  (12)"));
    p->setData(rhBarvaDoplnku, QColor(Qt::gray));
  }
  seznam.resize(300, 120);
  seznam.setCurrentRow(1);
  seznam.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&seznam));
  const QImage obraz = seznam.viewport()->grab().toImage();
  const QRect r0 = seznam.visualItemRect(seznam.item(0)), r1 = seznam.visualItemRect(seznam.item(1));
  const int y0 = r0.center().y(), y1 = r1.center().y();

  // The square: red inside a black frame, 2 pixels in from the item's top and bottom.
  const std::vector<int> cervena = Sloupce(obraz, y0, qRgb(255, 0, 0));
  ASSERT_FALSE(cervena.empty());
  EXPECT_EQ(cervena.back() - cervena.front() + 1, r0.height() - 4 - 2);
  EXPECT_EQ(obraz.pixel(cervena.front(), r0.top() + 2) & 0xFFFFFF, 0u);

  // The yellow lies over "zeleni" and ends before the count; the row without a find has none.
  const std::vector<int> zluta = Sloupce(obraz, y0, qRgb(255, 255, 0));
  ASSERT_FALSE(zluta.empty());
  const QFontMetrics fm(seznam.font());
  const int zacatekTextu = cervena.back() + 2 + 4;
  EXPECT_NEAR(zluta.front(), zacatekTextu + fm.horizontalAdvance(QStringLiteral("Cesta k ")), 2);
  EXPECT_NEAR(zluta.back() - zluta.front() + 1, fm.horizontalAdvance(QStringLiteral("zelen")), 2);
  EXPECT_TRUE(Sloupce(obraz, y1, qRgb(255, 255, 0)).empty());

  // The count is grey right of the name, but in the selection's text colour on a selected row.
  int sedeZaNazvem = 0;
  for (int y = r0.top(); y <= r0.bottom(); ++y)
    for (int x : Sloupce(obraz, y, QColor(Qt::gray).rgb())) sedeZaNazvem += x > zluta.back();
  EXPECT_GT(sedeZaNazvem, 0);
  for (int y = r1.top(); y <= r1.bottom(); ++y) EXPECT_TRUE(Sloupce(obraz, y, QColor(Qt::gray).rgb()).empty());
}

}  // namespace
