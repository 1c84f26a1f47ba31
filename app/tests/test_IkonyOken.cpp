/*
 * Compares the raw pixels of five window kinds' icons at 16 by 16, and expects a null icon for the
 * value 7.
 */
#include "app/IkonyOken.h"

#include <QIcon>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

TEST(IkonyOken, EveryWindowKindHasAPictureOfItsOwn) {
  QSet<QByteArray> obrazky;
  for (tTypOkna typ : {toPudorys, toRozvrzeniTisku, toTeren, toAxonometrie, toPerspektiva}) {
    const QIcon& ikona = IkonaOkna(typ);
    ASSERT_FALSE(ikona.isNull()) << int(typ);
    const QImage obr = ikona.pixmap(16, 16).toImage();
    // Equal pictures collapse into one entry, so a shared one leaves fewer than 5.
    obrazky.insert(QByteArray(reinterpret_cast<const char*>(obr.constBits()), obr.sizeInBytes()));
  }
  EXPECT_EQ(obrazky.size(), 5);
  EXPECT_TRUE(IkonaOkna(static_cast<tTypOkna>(7)).isNull());
}
