/*
 * Checks the rules of the pen and the brush for change notification, width limits, colour
 * conversion and copying. A small helper counts the calls of the pen's OnChange handler, and tests
 * compare that count after a series of setters. A colour, width, style or rounding setter given
 * the value already held stays silent, while copying a whole pen reports a single change.
 */
#include "canvas/UniPen.h"
#include "core/Barvy.h"

#include <gtest/gtest.h>

namespace {

// A pen that counts its change notifications.
struct tSledovanePero {
  tUniPen Pero;
  int Zmen = 0;
  tSledovanePero() {
    // The handler keeps this object's address, so the struct must stay where it was built and not
    // be copied or moved.
    Pero.OnChange = [this](TObject* aSender) {
      EXPECT_EQ(aSender, &Pero);
      ++Zmen;
    };
  }
};

}  // namespace

TEST(UniPen, Defaults) {
  tUniPen p;
  EXPECT_EQ(p.ColorBgra(), 0xFF000000u);
  EXPECT_EQ(p.Color(), clBlack);
  EXPECT_FLOAT_EQ(p.Width(), 1);
  EXPECT_TRUE(p.LineJoinsRounded());
  EXPECT_TRUE(p.DashCapsRounded());
  EXPECT_EQ(p.Style(), psSolid);
  EXPECT_TRUE(p.UserDashes().empty());
  EXPECT_FLOAT_EQ(p.MinWidth(), 1);
}

TEST(UniPen, SettersNotifyOnlyRealChanges) {
  tSledovanePero s;
  s.Pero.SetStyle(psSolid);
  s.Pero.SetWidth(1);
  s.Pero.SetLineJoinsRounded(true);
  s.Pero.SetDashCapsRounded(true);
  s.Pero.SetColorBgra(0xFF000000u);
  EXPECT_EQ(s.Zmen, 0);

  s.Pero.SetStyle(psDash);
  s.Pero.SetWidth(2);
  s.Pero.SetLineJoinsRounded(false);
  s.Pero.SetDashCapsRounded(false);
  s.Pero.SetColorBgra(0xFF112233u);
  EXPECT_EQ(s.Zmen, 5);

  // The dash array is always taken.
  s.Pero.SetUserDashes({});
  EXPECT_EQ(s.Zmen, 6);
}

TEST(UniPen, ColorIsStoredOpaqueAndReadWithoutAlpha) {
  tUniPen p;
  p.SetColorBgra(0x80102030u);
  // The alpha 0x80 is dropped and red and blue trade places: red 10, green 20, blue 30 reads as
  // 0x302010.
  EXPECT_EQ(p.Color(), 0x302010);
  p.SetColor(0x0000FF);  // red
  EXPECT_EQ(p.ColorBgra(), 0xFFFF0000u);
  EXPECT_EQ(p.Color(), clRed);
}

TEST(UniPen, WidthNeverFallsBelowMinWidth) {
  tSledovanePero s;
  s.Pero.SetMinWidth(1.5f);
  EXPECT_FLOAT_EQ(s.Pero.Width(), 1.5f);
  s.Pero.SetWidth(1);
  EXPECT_FLOAT_EQ(s.Pero.Width(), 1.5f);
  s.Pero.SetMinWidth(2);
  EXPECT_FLOAT_EQ(s.Pero.Width(), 2);
  // Lowering the limit keeps the width.
  s.Pero.SetMinWidth(0.05f);
  EXPECT_FLOAT_EQ(s.Pero.Width(), 2);
  // Accepted because the limit is now 0.05; under the earlier limit of 2 it would have been
  // raised.
  s.Pero.SetWidth(0.5f);
  EXPECT_FLOAT_EQ(s.Pero.Width(), 0.5f);
}

TEST(UniPen, AssignCopiesEverythingWithOneNotification) {
  tUniPen zdroj;
  // The limit goes down first: a new pen has a minimum of 1, which would hold the width at 1
  // instead of 0.2.
  zdroj.SetMinWidth(0.1f);
  zdroj.SetWidth(0.2f);
  zdroj.SetColorBgra(0xFF445566u);
  zdroj.SetLineJoinsRounded(false);
  zdroj.SetDashCapsRounded(false);
  zdroj.SetStyle(psUserStyle);
  zdroj.SetUserDashes({3, 1});

  tSledovanePero s;
  s.Pero.Assign(&zdroj);
  EXPECT_EQ(s.Zmen, 1);
  EXPECT_EQ(s.Pero.ColorBgra(), 0xFF445566u);
  EXPECT_FLOAT_EQ(s.Pero.Width(), 0.2f);
  EXPECT_FLOAT_EQ(s.Pero.MinWidth(), 0.1f);
  EXPECT_FALSE(s.Pero.LineJoinsRounded());
  EXPECT_FALSE(s.Pero.DashCapsRounded());
  EXPECT_EQ(s.Pero.Style(), psUserStyle);
  EXPECT_EQ(s.Pero.UserDashes(), (tDruhyCarCarky{3, 1}));

  // The copy owns its dashes.
  zdroj.SetUserDashes({9});
  EXPECT_EQ(s.Pero.UserDashes(), (tDruhyCarCarky{3, 1}));

  // A brush or null is no source for a pen: the settings stay and the count remains 1.
  TBrush stetec;
  s.Pero.Assign(&stetec);
  s.Pero.Assign(nullptr);
  EXPECT_EQ(s.Zmen, 1);
  EXPECT_EQ(s.Pero.Style(), psUserStyle);
}

TEST(UniPen, SetDefaultsNotifies) {
  tSledovanePero s;
  s.Pero.SetStyle(psDot);
  s.Pero.SetDefaults();
  EXPECT_EQ(s.Zmen, 2);
  EXPECT_EQ(s.Pero.Style(), psSolid);
}

TEST(UniPen, RecallPutsTheSettingsBack) {
  tSledovanePero s;
  s.Pero.SetColor(clRed);
  s.Pero.SetWidth(3);
  {
    TUniPenRecall zaloha(s.Pero);
    s.Pero.SetColor(clBlue);
    s.Pero.SetWidth(7);
    s.Pero.SetStyle(psClear);
  }
  EXPECT_EQ(s.Pero.Color(), clRed);
  EXPECT_FLOAT_EQ(s.Pero.Width(), 3);
  EXPECT_EQ(s.Pero.Style(), psSolid);
  // The recall's own copy must not call back into the pen's handler.
  EXPECT_EQ(s.Zmen, 6);
}

TEST(UniPen, BrushNotifiesOnlyRealChanges) {
  TBrush b;
  EXPECT_EQ(b.Color(), clWhite);
  EXPECT_EQ(b.Style(), bsSolid);
  int zmen = 0;
  b.OnChange = [&](TObject*) { ++zmen; };
  b.SetColor(clWhite);
  b.SetStyle(bsSolid);
  EXPECT_EQ(zmen, 0);
  b.SetColor(clRed);
  b.SetStyle(bsClear);
  EXPECT_EQ(zmen, 2);
}
