/*
 * Exercises a list of integer identifiers that may repeat: searching, removal, the current stream
 * format with a 32-bit count and values, and the older 16-bit one.
 */
#include "elements/SeznamIDs.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

TEST(SeznamIDs, ZapisCteniAOdebrani) {
  tSeznamIDs a;
  for (Integer i : {5, -3, 5, 70000}) a.Pridej(i);
  // Only the first 5 goes, leaving -3, 5, 70000.
  a.Odeber(5);
  EXPECT_EQ(a.DejPozici(5), 1);
  EXPECT_EQ(a.DejPozici(4), -1);
  TMemoryStream m;
  a.PUT(m);
  EXPECT_EQ(m.Size(), 4 + 3 * 4);
  m.SetPosition(0);
  tSeznamIDs b;
  b.Pridej(99);
  b.GET(m);
  ASSERT_EQ(b.Count(), 3);
  EXPECT_EQ(b.DEJ(0), -3);
  EXPECT_EQ(b.DEJ(2), 70000);

  // A count beyond the data fails before anything is reserved.
  TMemoryStream zly;
  zly.WriteValue<Integer>(0x7FFFFFFF);
  zly.WriteValue<Integer>(1);
  zly.SetPosition(0);
  EXPECT_THROW(b.GET(zly), EReadError);
}

TEST(SeznamIDs, StaryFormatRozsiriZnamenko) {
  TMemoryStream m;
  m.WriteValue<SmallInt>(2);
  m.WriteValue<SmallInt>(-2);
  m.WriteValue<Word>(40000);
  m.SetPosition(0);
  tSeznamIDs s;
  s.ImportZeStareVerze_Get(m);
  ASSERT_EQ(s.Count(), 2);
  EXPECT_EQ(s.DEJ(0), -2);
  // The old format is signed, so 40000 comes back as -25536.
  EXPECT_EQ(s.DEJ(1), 40000 - 65536);

  TMemoryStream zaporny;
  zaporny.WriteValue<SmallInt>(-1);
  zaporny.SetPosition(0);
  s.ImportZeStareVerze_Get(zaporny);
  // A negative count empties the list, including the two entries from before.
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(zaporny.Position(), 2);
}
