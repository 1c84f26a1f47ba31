// The growth curve editor driven with the mouse: points dragged and clamped, the table
// of heights and widths, "Standardní" and "Obnovit", and what OK or Storno leave.
#include "editors/DrevinyRustForm.h"

#include "editors/tests/RostlinyTestu.h"
#include "widgets/MrizkaBarev.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DrevinyRustForm : public ::testing::Test {
protected:
  DrevinyRustForm() {
    tDrevina d = PrazdnaDrevina();
    d.Cha.Vek = 100;
    VychoziRustovaKrivka(fRust);
    fRust[2] = 60;
    f.NASTAV(fRust, 1000, 600, 100, DejVekyRustoveKrivky(d));
  }
  // Drags point i to the pixel row y and lets go.
  void Tahni(Integer i, int y) {
    const QPoint b = f.Bod(i);
    QTest::mousePress(f.pxRust, Qt::LeftButton, {}, b);
    QTest::mouseMove(f.pxRust, QPoint(b.x(), y));
    QTest::mouseRelease(f.pxRust, Qt::LeftButton, {}, QPoint(b.x(), y));
  }

  tDesetinnaCarka fCarka;
  tRustovaKrivka fRust{};
  TDrevinyRustForm f;
};

}  // namespace

TEST_F(DrevinyRustForm, TableShowsHeightAndWidthAtTheFirstAges) {
  EXPECT_EQ(f.v[2]->text(), QStringLiteral("6,00"));
  EXPECT_EQ(f.s[2]->text(), QStringLiteral("3,60"));
  EXPECT_EQ(f.r[0]->text(), QString::number(f.Stari[0]));
}

TEST_F(DrevinyRustForm, DragsClampAndTouchOnlyTheirPoint) {
  struct tPripad {
    Integer Bod;
    int Y;  // pixels below the inner rectangle's bottom (positive) or above its top (negative)
    Byte Hodnota;
  };
  f.show();
  const QRect v = f.Vnitrek();
  for (const tPripad p : {tPripad{4, v.bottom() + 30, 0}, tPripad{7, v.top() - 10, 100}}) {
    const std::array<Byte, 10> pred = f.w;
    Tahni(p.Bod, p.Y);
    for (Integer i = 1; i <= 10; ++i)
      EXPECT_EQ(f.w[static_cast<size_t>(i - 1)], i == p.Bod ? p.Hodnota : pred[static_cast<size_t>(i - 1)]) << i;
  }
  EXPECT_EQ(f.tahne, 0);
  EXPECT_FALSE(f.Akt->isVisible());
  // A press beside the points drags nothing.
  EXPECT_EQ(f.NajdiBod(v.left() + v.width() / 2, v.top() - 50), -1);
}

TEST_F(DrevinyRustForm, StandardThenStornoChangesNothingAndOkWrites) {
  const std::vector<Byte> puvodni(fRust, fRust + 10);
  NaplanujModalniKrok([](QDialog& d) {
    auto& r = dynamic_cast<TDrevinyRustForm&>(d);
    r.aStandardniExecute();
    EXPECT_EQ(r.w[2], 60);
    EXPECT_EQ(r.v[0]->text(), QStringLiteral("2,10"));
    r.aStornoExecute();
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
  EXPECT_EQ(std::vector<Byte>(fRust, fRust + 10), puvodni);
  NaplanujModalniKrok([](QDialog& d) {
    auto& r = dynamic_cast<TDrevinyRustForm&>(d);
    r.aStandardniExecute();
    r.aOkExecute();
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(std::vector<Byte>(fRust, fRust + 10), std::vector<Byte>({21, 41, 60, 76, 88, 97, 100, 100, 100, 100}));
}
