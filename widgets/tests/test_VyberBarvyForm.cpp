/*
 * Runs the colour dialog modally through its three entry points and checks the returned value, the
 * result code and the shared list of recent colours. Each test plans a step first and then makes
 * the call, which blocks until that step closes the dialog by OK, Storno or Esc. Most input goes
 * through simulated clicks and keys, so the links between boxes, grids and sliders are exercised
 * too. The recent list outlives a call and is therefore cleared around the tests.
 */
#include "widgets/VyberBarvyForm.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

#include "core/PouziteBarvy.h"
#include "widgets/MrizkaBarev.h"

namespace {

enum class tVolani { Paleta, Rgb, Bgra };

// Types into a spin box as the user does, replacing its text.
void Napis(QSpinBox* aBox, const QString& aText) {
  // With the old text selected, the first key replaces it. Keys arrive one at a time, so typing
  // 250 takes the box through 2 and 25 first.
  aBox->selectAll();
  QTest::keyClicks(aBox, aText);
}

void Klikni(tMrizkaBarev* aMrizka, int32_t aIndex) {
  QTest::mouseClick(aMrizka, Qt::LeftButton, Qt::NoModifier, aMrizka->BunkaNa(aIndex).center());
}

TColor Hsv(TColor aBarva, float aH) {
  tHsvPixelFloat hsv = PrevedRgbNaHsvFloat(aBarva);
  hsv.H = aH;
  return PrevedHsvFloatNaRgb(hsv);
}

// Vstup and Ocekavany hold a palette index, a TColor or a BGRA value, depending on Volani. No
// colour is 255 for the palette and 0 for BGRA, while a TColor call returns white for it. Krok has
// to close the dialog, or the call never returns.
struct tPripad {
  const char* Popis;
  tVolani Volani;
  uint32_t Vstup;
  bool SmiBezBarvy;
  std::function<void(TVyberBarvyForm&)> Krok;
  TModalResult Vysledek;
  uint32_t Ocekavany;
};

TModalResult Zavolej(tVolani aVolani, uint32_t& aHodnota, bool aSmiBezBarvy) {
  TVyberBarvyForm& f = VyberBarvyForm();
  switch (aVolani) {
    case tVolani::Paleta: {
      uint8_t index = static_cast<uint8_t>(aHodnota);
      const TModalResult v = f.VyberBarvu(&index, aSmiBezBarvy);
      // Copied back even after a cancel, so that an unwanted write by the dialog would show in the
      // test.
      aHodnota = index;
      return v;
    }
    case tVolani::Rgb: {
      TColor barva = static_cast<TColor>(aHodnota);
      const TModalResult v = f.VyberBarvuRgb(&barva, aSmiBezBarvy);
      aHodnota = static_cast<uint32_t>(barva);
      return v;
    }
    default: return f.VyberBarvuBgra(&aHodnota, aSmiBezBarvy);
  }
}

auto Ok = [](TVyberBarvyForm& f) { QTest::mouseClick(f.btnOk, Qt::LeftButton); };

TEST(VyberBarvyForm, EntryPointsControlsAndResults) {
  const TColor c102030 = 10 | (20 << 8) | (30 << 16);
  const uint8_t nejblizsi = NejblizsiBarvaPalety(c102030);
  // TColor keeps red in the low byte, so this is red 0xC0, green 0x40, blue 0x20. The BGRA rows
  // with 0xFF2040C0 have red 0x20 and blue 0xC0 instead.
  const TColor modra = 0x2040C0;
  const tPripad pripady[] = {
      {"no colour opens checked and stays", tVolani::Paleta, 255, true,
       [](TVyberBarvyForm& f) {
         EXPECT_TRUE(f.rbBezBarvy->isChecked());
         EXPECT_FALSE(f.pNahled->isVisible());
         Ok(f);
       },
       mrOk, 255},
      {"RGB boxes on a palette call give the nearest cell", tVolani::Paleta, 3, false,
       [](TVyberBarvyForm& f) {
         // Boxes 0 to 2 hold H, S and V, boxes 3 to 5 hold R, G and B.
         f.EdityHsvRgb[3]->setValue(10);
         f.EdityHsvRgb[4]->setValue(20);
         f.EdityHsvRgb[5]->setValue(30);
         Ok(f);
       },
       mrOk, nejblizsi},
      {"BGRA 0 without no colour is black", tVolani::Bgra, 0, false,
       [](TVyberBarvyForm& f) {
         // With no colour forbidden, 0 is read as black and comes back with full alpha,
         // 0xFF000000.
         EXPECT_TRUE(f.rbVybranaBarva->isChecked());
         EXPECT_FALSE(f.rbBezBarvy->isEnabled());
         EXPECT_EQ(f.AktualniBarva(), clBlack);
         Ok(f);
       },
       mrOk, 0xFF000000u},
      {"BGRA 0 with no colour stays none", tVolani::Bgra, 0, true,
       [](TVyberBarvyForm& f) {
         EXPECT_TRUE(f.rbBezBarvy->isChecked());
         Ok(f);
       },
       mrOk, 0},
      {"TColor call with no colour chosen gives white", tVolani::Rgb, static_cast<uint32_t>(modra), true,
       [](TVyberBarvyForm& f) {
         f.rbBezBarvy->click();
         EXPECT_FALSE(f.eIndex->isEnabled());
         Ok(f);
       },
       mrOk, static_cast<uint32_t>(clWhite)},
      {"index box 247", tVolani::Paleta, 3, false,
       [](TVyberBarvyForm& f) {
         Napis(f.eIndex, QStringLiteral("247"));
         EXPECT_EQ(f.AktualniBarva(), StandardniPaleta[247]);
         Ok(f);
       },
       mrOk, 247},
      {"index box 250 without no colour selects 0", tVolani::Paleta, 3, false,
       [](TVyberBarvyForm& f) {
         // 250 is not a selectable index: it falls back to 0 here, and to no colour (255) in the
         // next row, where that is allowed.
         Napis(f.eIndex, QStringLiteral("250"));
         EXPECT_EQ(f.eIndex->value(), 0);
         Ok(f);
       },
       mrOk, 0},
      {"index box 250 with no colour selects none", tVolani::Paleta, 3, true,
       [](TVyberBarvyForm& f) {
         Napis(f.eIndex, QStringLiteral("250"));
         EXPECT_TRUE(f.rbBezBarvy->isChecked());
         Ok(f);
       },
       mrOk, 255},
      {"hue 360 is hue 0", tVolani::Rgb, static_cast<uint32_t>(modra), false,
       [](TVyberBarvyForm& f) {
         // Only the hue changes. The input has hue 12, largest component 192 and smallest 32, so
         // hue 0 gives about red 192, green 32, blue 32.
         Napis(f.EdityHsvRgb[0], QStringLiteral("360"));
         const TColor po360 = f.AktualniBarva();
         Napis(f.EdityHsvRgb[0], QStringLiteral("0"));
         EXPECT_EQ(po360, f.AktualniBarva());
         Ok(f);
       },
       mrOk, static_cast<uint32_t>(Hsv(modra, 0))},
      {"empty recent cell without no colour does nothing", tVolani::Bgra, 0xFF2040C0u, false,
       [](TVyberBarvyForm& f) {
         // The list is cleared before each row, so cell 15 is empty.
         Klikni(f.DrawGridNedavnoPouzite, 15);
         Ok(f);
       },
       mrOk, 0xFF2040C0u},
      {"empty recent cell with no colour selects none", tVolani::Bgra, 0xFF2040C0u, true,
       [](TVyberBarvyForm& f) {
         Klikni(f.DrawGridNedavnoPouzite, 15);
         Ok(f);
       },
       mrOk, 0},
      {"palette cell click", tVolani::Rgb, static_cast<uint32_t>(modra), false,
       [](TVyberBarvyForm& f) {
         Klikni(f.DrawGrid216, 100);
         EXPECT_EQ(f.eIndex->value(), 100);
         Ok(f);
       },
       mrOk, static_cast<uint32_t>(StandardniPaleta[100])},
      {"Esc changes nothing", tVolani::Paleta, 7, true,
       [](TVyberBarvyForm& f) {
         Klikni(f.DrawGridZakladni, 2);
         QTest::keyClick(f.btnOk, Qt::Key_Escape);
       },
       mrCancel, 7},
      {"Storno changes nothing", tVolani::Bgra, 0x80FF0000u, false,
       [](TVyberBarvyForm& f) {
         f.EdityHsvRgb[4]->setValue(200);
         QTest::mouseClick(f.btnStorno, Qt::LeftButton);
       },
       mrCancel, 0x80FF0000u},
  };
  for (const tPripad& p : pripady) {
    SeznamPouzitychBarev().Clear();
    uint32_t hodnota = p.Vstup;
    // Capturing by reference is fine because the step runs inside Zavolej, within the same pass of
    // the loop.
    NaplanujModalniKrok([&](QDialog& d) { p.Krok(static_cast<TVyberBarvyForm&>(d)); });
    EXPECT_EQ(Zavolej(p.Volani, hodnota, p.SmiBezBarvy), p.Vysledek) << p.Popis;
    EXPECT_EQ(hodnota, p.Ocekavany) << p.Popis;
    // OK adds one entry even when the outcome is no colour; a cancel adds none.
    EXPECT_EQ(SeznamPouzitychBarev().Count(), p.Vysledek == mrOk ? 1 : 0) << p.Popis;
    EXPECT_EQ(VyberBarvyForm().Kam, nullptr) << p.Popis;
  }
}

TEST(VyberBarvyForm, ConfirmedColoursBecomeRecentAndCanBePickedAgain) {
  SeznamPouzitychBarev().Clear();
  uint32_t barva = 0xFF123456u;
  NaplanujModalniKrok([](QDialog& d) { Ok(static_cast<TVyberBarvyForm&>(d)); });
  ASSERT_EQ(VyberBarvyForm().VyberBarvuBgra(&barva, false), mrOk);
  EXPECT_EQ(SeznamPouzitychBarev().Dej(0), 0xFF123456u);

  // Starts from a different colour, so the match below can only come from the clicked cell.
  uint32_t jina = 0xFF000000u;
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVyberBarvyForm&>(d);
    Klikni(f.DrawGridNedavnoPouzite, 0);
    EXPECT_EQ(f.focusWidget(), f.btnOk);
    Ok(f);
  });
  ASSERT_EQ(VyberBarvyForm().VyberBarvuBgra(&jina, false), mrOk);
  EXPECT_EQ(jina, 0xFF123456u);
  // Confirming a colour already in the list does not add it twice.
  EXPECT_EQ(SeznamPouzitychBarev().Count(), 1);
  SeznamPouzitychBarev().Clear();
}

// Sliders and the field set their components; the boxes and the marked cell follow.
TEST(VyberBarvyForm, SlidersStripAndFieldSetTheComponents) {
  uint32_t barva = 0xFF808080u;
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVyberBarvyForm&>(d);
    f.resize(1100, 600);
    QWidget* cerveny = f.Posuvniky[3];
    // The slider's scale ends this far from the edge, so a click at width - m already gives 255.
    const int m = TVyberBarvyForm::OkrajPosuvniku(cerveny->width(), cerveny->height());
    QTest::mouseClick(cerveny, Qt::LeftButton, Qt::NoModifier, QPoint(cerveny->width() - m, 5));
    EXPECT_EQ(f.EdityHsvRgb[3]->value(), 255);
    QTest::mouseClick(cerveny, Qt::LeftButton, Qt::NoModifier, QPoint(1, 5));
    EXPECT_EQ(f.EdityHsvRgb[3]->value(), 0);

    // Strip on B: the field sets R vertically and G horizontally.
    f.RadioSlozek[5]->click();
    EXPECT_EQ(f.KompSvislyVyber, 2);
    QWidget* pole = f.pxVelkyVyber;
    // The top right corner is the maximum of both components, while B keeps the 128 (0x80) it
    // started with.
    QTest::mouseClick(pole, Qt::LeftButton, Qt::NoModifier, QPoint(pole->width() - 1, 0));
    EXPECT_EQ(f.EdityHsvRgb[3]->value(), 255);
    EXPECT_EQ(f.EdityHsvRgb[4]->value(), 255);
    EXPECT_EQ(f.EdityHsvRgb[5]->value(), 128);
    QWidget* pruh = f.pxSvislyVyber;
    // A click just below the last row is held at the end of the range, 0.
    QTest::mouseClick(pruh, Qt::LeftButton, Qt::NoModifier, QPoint(2, pruh->height()));
    EXPECT_EQ(f.EdityHsvRgb[5]->value(), 0);
    EXPECT_EQ(f.AktBarva, NejblizsiBarvaPalety(f.AktualniBarva()));
    EXPECT_EQ(f.EdityHsvRgb[0]->value(), 60) << "yellow";
    Ok(f);
  });
  ASSERT_EQ(VyberBarvyForm().VyberBarvuBgra(&barva, false), mrOk);
  // Full alpha, then red 255, green 255 and blue 0 as set by the clicks.
  EXPECT_EQ(barva, 0xFFFFFF00u);
  SeznamPouzitychBarev().Clear();
}

}  // namespace
