/*
 * Checks the colour swatch: setting it by palette index and by BGRA value, what it paints, and
 * picking a colour by a click. The fixture counts OnChange calls, so a real change can be told
 * from a repeated value. Painting is judged by pixels of a grabbed image. The picker is modal and
 * a click returns only after it closes, so the step that operates it is planned beforehand.
 */
#include "widgets/BarevnyVzorek.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "core/PouziteBarvy.h"
#include "widgets/OvladaciPrvky.h"
#include "widgets/VyberBarvyForm.h"

namespace {

struct tVzorek : ::testing::Test {
  tBarva Vzorek;
  int Zmen = 0;
  void SetUp() override {
    Vzorek.resize(60, 24);
    Vzorek.OnChange = [this] { ++Zmen; };
  }
  // The list of used colours outlives the fixture, so it is emptied to keep the tests independent.
  void TearDown() override { SeznamPouzitychBarev().Clear(); }
};

TEST_F(tVzorek, SettersModesAndEvents) {
  EXPECT_EQ(Vzorek.Barva(), 255);
  EXPECT_TRUE(Vzorek.JeBezBarvy());

  Vzorek.NastavBarvaBgra(0x80FF0000u);
  EXPECT_EQ(Vzorek.Barva(), 12);
  EXPECT_EQ(Vzorek.BarvaBgra(), 0x80FF0000u);
  EXPECT_TRUE(Vzorek.JeBgra());
  EXPECT_EQ(Zmen, 1);
  EXPECT_EQ(Vzorek.grab().toImage().pixel(30, 12), qRgb(255, 0, 0)) << "alpha is not shown";

  // Index 12 was already found as the nearest to the BGRA red, so this call only ends the BGRA
  // mode.
  Vzorek.NastavBarva(12);
  EXPECT_EQ(Zmen, 1) << "same index, no event";
  EXPECT_FALSE(Vzorek.JeBgra());

  Vzorek.NastavBarva(9);
  EXPECT_EQ(Zmen, 2);
  EXPECT_EQ(Vzorek.BarvaBgra(), PrevedBarvuNaBgra(StandardniPaleta[9]));
  Vzorek.NastavBarva(255);
  EXPECT_EQ(Vzorek.BarvaBgra(), 0xFFFFFFFFu) << "index 255 is opaque white here";

  Vzorek.NastavBarvaBgra(0);
  EXPECT_EQ(Vzorek.Barva(), 255);
  EXPECT_TRUE(Vzorek.JeBezBarvy());

  // Two values that differ, here by one in the last byte, leave the swatch without a colour; two
  // equal ones are shown.
  NastavBarvuVice(&Vzorek, 0xFF00FF00u, 0xFF00FF01u);
  EXPECT_EQ(Vzorek.BarvaBgra(), 0u);
  NastavBarvuVice(&Vzorek, 0xFF00FF00u, 0xFF00FF00u);
  EXPECT_EQ(Vzorek.BarvaBgra(), 0xFF00FF00u);
}

// A disabled swatch shows its colour faded, so it does not look clickable.
TEST_F(tVzorek, DisabledSwatchIsFaded) {
  Vzorek.NastavBarvaBgra(0xFF000000u);
  const QRgb povoleny = Vzorek.grab().toImage().pixel(5, 5);
  Vzorek.setEnabled(false);
  const QRgb zakazany = Vzorek.grab().toImage().pixel(5, 5);
  EXPECT_EQ(povoleny, qRgb(0, 0, 0));
  EXPECT_GT(qGray(zakazany), qGray(povoleny) + 60);
}

TEST_F(tVzorek, NoColourShowsTheCheckerboardOnlyWhereAllowed) {
  Vzorek.NastavBarva(255);
  Vzorek.NastavCaption(QStringLiteral("&Barva"));
  // Collects the different colours of nine neighbouring pixels, without alpha: a plain area gives
  // one, a checkerboard more.
  auto barvy = [&] {
    const QImage obraz = Vzorek.grab().toImage();
    QSet<QRgb> nalezene;
    for (int x = 3; x < 12; ++x) nalezene.insert(obraz.pixel(x, 4) & 0xFFFFFF);
    return nalezene;
  };
  EXPECT_EQ(barvy().size(), 1) << "plain white";
  Vzorek.SmiBezBarvy = true;
  EXPECT_GT(barvy().size(), 1) << "checkerboard";
}

// A swatch in a row of buttons after a stretch, as a dialog's bottom panel lays it.
TEST(Vzorek, ARowWithAStretchKeepsTheSwatchAndItsCaptionVisible) {
  QWidget radek;
  auto* l = new QHBoxLayout(&radek);
  auto* vzorek = new tBarva;
  vzorek->NastavCaption(QStringLiteral("Po&zadí"));
  l->addWidget(vzorek);
  l->addStretch(1);
  l->addWidget(new QPushButton(QStringLiteral("Zavřít")));
  radek.resize(500, 40);
  radek.show();
  // The & marks the shortcut and is not drawn, so the caption is measured without it.
  EXPECT_GT(vzorek->width(), vzorek->fontMetrics().horizontalAdvance(QStringLiteral("Pozadí")));
  EXPECT_GT(vzorek->height(), vzorek->fontMetrics().height());
}

TEST_F(tVzorek, ClickOpensThePickerAndOnlyOkChangesTheColour) {
  Vzorek.NastavBarva(7);
  Zmen = 0;
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVyberBarvyForm&>(d);
    f.eIndex->setValue(20);
    QTest::mouseClick(f.btnStorno, Qt::LeftButton);
  });
  QTest::mouseClick(&Vzorek, Qt::LeftButton);
  EXPECT_EQ(Vzorek.Barva(), 7);
  EXPECT_FALSE(Vzorek.Zmenil);
  EXPECT_FALSE(Vzorek.JeBgra());
  EXPECT_EQ(Zmen, 0);

  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVyberBarvyForm&>(d);
    // The cancelled 20 must not be remembered: the picker starts from 7 again.
    EXPECT_EQ(f.eIndex->value(), 7);
    f.eIndex->setValue(20);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  QTest::mouseClick(&Vzorek, Qt::LeftButton);
  EXPECT_EQ(Vzorek.Barva(), 20);
  EXPECT_EQ(Vzorek.BarvaBgra(), StandardniPaletaBgra[20]);
  EXPECT_TRUE(Vzorek.Zmenil);
  EXPECT_EQ(Zmen, 1);

  // In BGRA mode the exact colour comes back.
  Vzorek.NastavBarvaBgra(0xFF102030u);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVyberBarvyForm&>(d);
    // Raises the lowest byte from 0x30 to 0x31, a change too fine for a palette index to carry.
    f.EdityHsvRgb[5]->setValue(0x31);
    QTest::mouseClick(f.btnOk, Qt::LeftButton);
  });
  Vzorek.VyberBarvu();
  EXPECT_EQ(Vzorek.BarvaBgra(), 0xFF102031u);
  EXPECT_EQ(Vzorek.Barva(), NejblizsiBarvaPalety(PrevedBgraNaBarvu(0xFF102031u)));
}

}  // namespace
