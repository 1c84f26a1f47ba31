/*
 * Checks the list of texture jobs against the five catalogues that name picture files, and
 * separately checks the pattern painter. The second test picks patterns from a file name, a title
 * and a group, then paints them twice to prove that equal arguments give equal pixels and that the
 * gravel wraps round sideways.
 */
#include "tools/SadaTextur.h"

#include "resources/KodovaniDat.h"
#include "resources/TexturyVyrobcu.h"
#include "resources/VestaveneTextury.h"
#include "tools/TexturyVzory.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(SadaTextur, EveryPictureTheCataloguesNameIsMadeOnce) {
  const auto ulohy = UlohySadyTextur(tNastaveniKodovani());
  QSet<QString> soubory;
  for (const tUlohaTextury& u : ulohy) soubory.insert(u.Soubor);
  // The set drops repeats, so equal counts mean that no two jobs name the same file.
  EXPECT_EQ(soubory.size(), qsizetype(ulohy.size()));
  for (const tVestavenaTextura& t : VestaveneTextury()) {
    QString s = QString::fromUtf8(t.Soubor);
    // The catalogue reads name.jpg when name.bmp is missing.
    if (s.endsWith(QLatin1String(".bmp"))) s = s.chopped(4) + QLatin1String(".jpg");
    EXPECT_TRUE(soubory.contains(s)) << qPrintable(s);
  }
  for (const tListTextury& l : ListyTextur()) EXPECT_TRUE(soubory.contains("List/" + QString::fromUtf8(l.Soubor)));
  for (const tKuraTextury& k : KuryTextur()) EXPECT_TRUE(soubory.contains("Kura/" + QString::fromUtf8(k.Soubor)));
  for (const tVestavenyObrazek& o : VestaveneObrazky()) EXPECT_TRUE(soubory.contains("Obrazky/" + QString::fromUtf8(o.Soubor)));
  for (int i = 0; i < TexturyDiton().Count(); ++i) EXPECT_TRUE(soubory.contains(TexturyDiton()[i]->Soubor));
}

TEST(SadaTextur, PatternsRepeatSeamlesslyAndTheSameEveryTime) {
  const tVzor cihly = ZvolVzor("Stěna - Cihly 1.bmp", "Cihly růžové", "Cihly, zdivo, tvarovky");
  EXPECT_EQ(cihly.Druh, tDruhVzoru::Kladeni);
  const tVzor sterk = ZvolVzor("Sterk.bmp", "Štěrk", "Sypké materiály");
  EXPECT_EQ(sterk.Druh, tDruhVzoru::Sterk);
  for (const tVzor& v : {cihly, sterk}) {
    const tObraz a = Vykresli(v, 96, 64, 7), b = Vykresli(v, 96, 64, 7);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 96; ++x) ASSERT_EQ(a(x, y), b(x, y));
  }
  // Gravel across its left and right edge changes no more than between any two columns.
  const tObraz a = Vykresli(sterk, 96, 64, 7);
  // skok adds up the step from column 95 back to column 0. soused adds up the 95 inner steps
  // divided by 95, so both are totals over the same 64 rows and three channels.
  float skok = 0, soused = 0;
  for (int y = 0; y < 64; ++y)
    for (int k = 0; k < 3; ++k) {
      skok += std::abs(a(0, y)[k] - a(95, y)[k]);
      for (int x = 0; x < 95; ++x) soused += std::abs(a(x, y)[k] - a(x + 1, y)[k]) / 95;
    }
  EXPECT_LT(skok, 2 * soused);
  // The pixel count does not follow the length in proportion: 10.5 is 10.5 times 1.0 but gets only
  // 1.28 times its pixels.
  EXPECT_EQ(PixeluNaDelku(0.2), 256);
  EXPECT_EQ(PixeluNaDelku(1.0), 400);
  EXPECT_EQ(PixeluNaDelku(10.5), 512);
}
