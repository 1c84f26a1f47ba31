// Snapshots of tree models: the rounding of their view parameters, the key that leaves
// the height out, the "MCC" file and the cache that renders a snapshot once, renders a
// damaged file again once, keeps no failed rendering and serves threads under one lock.
#include "plantlook/SnimkyModeluStromuCache.h"

#include "testing/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Several values lie off the rounded classes on purpose: elevation 30 becomes 26, and ratio 83
// against a standard of 100 becomes 80. A test that needs the key must therefore pass them through
// Sjednot first. No definition is set, since the fake rendering grows no tree.
tParametrySnimku Parametry(SmallInt aVyska = 1500, SmallInt aNadhled = 30) {
  tParametrySnimku p;
  p.DefiniceHash = {1, 2, 3};
  p.Seminko = 77;
  p.MaximalniVyskaCm = aVyska;
  p.TvarKoruny = {2, {50, 50}, {0, 70}};
  p.Nadhled = aNadhled;
  p.VelikostProcent = 64;
  p.PomerStran = 83;
  p.StdPomerStran = 100;
  p.BarvaOlisteni = 10;
  p.BarvaKury = 6;
  return p;
}

// A rendering that paints the picture one colour and counts its calls.
struct tKresleni {
  std::atomic<int> Pocet = 0;
  Boolean Uspech = true;
  // The returned function holds a pointer to this object, so the tKresleni must outlive each cache
  // it is given to. In return, a later change of Uspech reaches a cache that already exists.
  tModelStromuSnimkyCache::tVykresleni Funkce() {
    return [this](const tParametrySnimku& p, tModelStromuSnimek& s) {
      // Counting comes before the check of Uspech, so failed attempts are counted as well.
      ++Pocet;
      if (!Uspech) return false;
      s.Obrazek = QImage(tModelStromuSnimek::Strana, tModelStromuSnimek::Strana, QImage::Format_ARGB32);
      // The elevation goes into the green channel, which lets a test see the parameters that the
      // rendering was really given.
      s.Obrazek.fill(QColor(20, 120 + p.Nadhled, 40));
      s.BazeKmeneX = 0.5F;
      s.VyskaVObrazku = 0.8F;
      return true;
    };
  }
};

}  // namespace

TEST(SnimkyModeluStromu, ParametersAreRoundedToFewClasses) {
  // One input goes through all three roundings. Elevations up to 37, negative ones included,
  // become 26, and 38 starts the next class at 47. Heights fall into classes that double, each
  // standing for its lower bound times the square root of two, cut to a whole number: 128 to 255
  // gives 181, so 250 becomes 181, while 2047 gives 1448 and 2048 gives 2896. Sizes above 100 end
  // at 100.
  const struct {
    SmallInt Vstup, Nadhled, Vyska, Velikost;
  } pripady[] = {{-5, 26, 0, 5},     {0, 26, 0, 5},       {6, 26, 5, 10},      {14, 26, 11, 10},
                 {15, 26, 11, 20},   {37, 26, 45, 40},    {38, 47, 45, 40},    {53, 47, 45, 50},
                 {54, 60, 45, 50},   {55, 60, 45, 60},   {79, 73, 90, 80},    {80, 85, 90, 80},    {95, 85, 90, 100},
                 {250, 85, 181, 100}, {1024, 85, 1448, 100}, {2047, 85, 1448, 100}, {2048, 85, 2896, 100}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Vstup);
    EXPECT_EQ(tModelStromuSnimek::SjednotNadhled(p.Vstup), p.Nadhled);
    EXPECT_EQ(tModelStromuSnimek::SjednotVysku(p.Vstup), p.Vyska);
    EXPECT_EQ(tModelStromuSnimek::SjednotVelikostProcent(p.Vstup), p.Velikost);
  }
  // A ratio equal to the standard is kept exactly, so 83 against 83 stays 83, while against 100 it
  // becomes 80. Halfway values go up: 109 gives 100, but 110 gives 120 and 130 gives 140. The very
  // small 4 becomes 5, not 0.
  const struct {
    SmallInt Pomer, Std, Vysledek;
  } pomery[] = {{83, 100, 80}, {83, 83, 83}, {105, 100, 100}, {109, 100, 100}, {110, 100, 120},
                {130, 100, 140}, {4, 100, 5}, {100, 83, 100}};
  for (const auto& p : pomery)
    EXPECT_EQ(tModelStromuSnimek::SjednotPomerStran(p.Pomer, p.Std), p.Vysledek) << p.Pomer << " " << p.Std;
}

TEST(SnimkyModeluStromu, TheKeyLeavesOutHeightFlowersAndFruitsAndNamesTheFile) {
  tParametrySnimku a = tModelStromuSnimek::Sjednot(Parametry(1500));
  tParametrySnimku b = Parametry(3000);
  // The colours of flowers and fruit are set before the rounding, which together with the key has
  // to make them and the doubled height disappear.
  b.BarvaKvetu = 12;
  b.BarvaPlodu = 4;
  b = tModelStromuSnimek::Sjednot(b);
  EXPECT_EQ(tModelStromuSnimek::SpocitejHash(a), tModelStromuSnimek::SpocitejHash(b));
  // Definition key with its length, seed, outline, elevation, size, ratio, four colours.
  EXPECT_EQ(tModelStromuSnimek::SpocitejHash(a).size(), 4u + 3 + 4 + 11 + 2 + 2 + 4 + 4);
  // 47 is another elevation class than the 26 that both had after rounding, so the pictures would
  // differ and the keys must too.
  b.Nadhled = 47;
  EXPECT_NE(tModelStromuSnimek::SpocitejHash(a), tModelStromuSnimek::SpocitejHash(b));
  a.DefiniceHash.clear();
  // Without a definition the key is 27 bytes long instead of 34.
  EXPECT_EQ(tModelStromuSnimek::SpocitejHash(a).size(), 4u + 11 + 2 + 2 + 4 + 4);
  const QString soubor = tModelStromuSnimek::NazevSouboru(QStringLiteral("/data"), tModelStromuSnimek::SpocitejHash(a));
  // The name is 40 hexadecimal digits in groups of ten, whatever the length of the key. The back
  // reference checks that the subfolder repeats the first two digits of the name.
  const QRegularExpression tvar(QStringLiteral("^/data/Snimky-c/([0-9A-F]{2})/(\\1[0-9A-F]{8}(-[0-9A-F]{10}){3})\\.dat$"));
  EXPECT_TRUE(tvar.match(soubor).hasMatch()) << soubor.toStdString();
}

TEST(SnimkyModeluStromu, TheCacheRendersOnceAndThenReadsTheFile) {
  const QString slozka = DocasnaSlozkaTestu();
  tKresleni k;
  {
    tModelStromuSnimkyCache c(slozka, k.Funkce());
    const tModelStromuSnimek* s = c.DejSnimek(Parametry(1500));
    ASSERT_TRUE(s);
    // Both requests are given unrounded, so the cache itself has to round them before it looks for
    // the key.
    EXPECT_EQ(c.DejSnimek(Parametry(3000)), s) << "another height shares the snapshot";
    EXPECT_EQ(k.Pocet, 1);
    EXPECT_TRUE(QFileInfo::exists(tModelStromuSnimek::NazevSouboru(slozka, s->Hash)));
  }
  // This cache starts with an empty memory, so the count of renderings can stay at 1 only if the
  // file was read.
  tModelStromuSnimkyCache c(slozka, k.Funkce());
  const tModelStromuSnimek* s = c.DejSnimek(Parametry());
  ASSERT_TRUE(s);
  EXPECT_EQ(k.Pocet, 1) << "read from the disk";
  EXPECT_FLOAT_EQ(s->BazeKmeneX, 0.5F);
  EXPECT_FLOAT_EQ(s->VyskaVObrazku, 0.8F);
  // Green is 120 + 26 = 146 and not 150, because the rendering receives the rounded elevation
  // rather than the 30 asked for.
  EXPECT_EQ(s->Obrazek.pixelColor(10, 10), QColor(20, 146, 40)) << "the picture comes back pixel for pixel";
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(QFileInfo(tModelStromuSnimek::NazevSouboru(slozka, s->Hash)).path()).entryList(QDir::Files).size(), 1);
}

TEST(SnimkyModeluStromu, ADamagedFileIsRenderedAgainOnceAndAFailureIsNotKept) {
  const QString slozka = DocasnaSlozkaTestu();
  tKresleni k;
  // The damaged files must lie exactly where the cache will look, so the path is made from the
  // rounded parameters, as the cache does it.
  const TBytes hash = tModelStromuSnimek::SpocitejHash(tModelStromuSnimek::Sjednot(Parametry()));
  const QString soubor = tModelStromuSnimek::NazevSouboru(slozka, hash);
  // A cut file, a foreign file and a picture of the wrong size.
  tModelStromuSnimek maly;
  // With the right key and a file written by Uloz, the side of 128 is the one thing wrong with
  // this snapshot. The case thus tests the check of the picture's size.
  maly.Hash = hash;
  maly.Obrazek = QImage(128, 128, QImage::Format_ARGB32);
  maly.Obrazek.fill(Qt::red);
  for (const int pripad : {0, 1, 2}) {
    SCOPED_TRACE(pripad);
    QDir().mkpath(QFileInfo(soubor).path());
    if (pripad == 2) {
      ASSERT_TRUE(maly.Uloz(soubor));
    } else {
      QFile f(soubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // The length is given because the cut header contains zero bytes.
      f.write(pripad == 0 ? QByteArray("MCC\x1A\x6A\x18\0\0\0\0\1", 11) : QByteArray("GIF89a and so on"));
    }
    k.Pocet = 0;
    // The first cache meets the damage, renders and rewrites the file, and the second has to read
    // it. Two renderings would mean that the damaged file was left in place.
    for (int i = 0; i < 2; ++i) {
      tModelStromuSnimkyCache c(slozka, k.Funkce());
      ASSERT_TRUE(c.DejSnimek(Parametry()));
    }
    EXPECT_EQ(k.Pocet, 1) << "rendered once, then read from the rewritten file";
  }
  // The last case left a good file here, and the cache would read it without trying the failing
  // rendering.
  QFile::remove(soubor);
  k.Uspech = false;
  tModelStromuSnimkyCache c(slozka, k.Funkce());
  k.Pocet = 0;
  EXPECT_EQ(c.DejSnimek(Parametry()), nullptr);
  EXPECT_EQ(c.DejSnimek(Parametry()), nullptr);
  EXPECT_EQ(k.Pocet, 2) << "a failed snapshot is tried again";
  // A null result leaves neither an entry nor a file, so a plant that could not be drawn once gets
  // another chance at the next request.
  EXPECT_EQ(c.Count(), 0);
  EXPECT_FALSE(QFileInfo::exists(soubor));
}

TEST(SnimkyModeluStromu, ThreadsShareTheCacheUnderOneLock) {
  tKresleni k;
  tModelStromuSnimkyCache c(DocasnaSlozkaTestu(), k.Funkce());
  std::vector<std::thread> vlakna;
  std::atomic<int> chyb = 0;
  for (int v = 0; v < 8; ++v)
    vlakna.emplace_back([&, v] {
      for (int i = 0; i < 40; ++i) {
        // The elevations run through 0 to 89, which touches all five classes: 26, 47, 60, 73 and
        // 85. Shifting by v makes the threads ask for different angles of the same classes at
        // once.
        const SmallInt nadhled = static_cast<SmallInt>((i * 7 + v) % 90);
        const tModelStromuSnimek* s = c.DejSnimek(Parametry(1500, nadhled));
        // The snapshot is read after DejSnimek has returned, while other threads add entries. This
        // relies on entries staying where they are as the cache grows.
        if (!s || s->Hash != tModelStromuSnimek::SpocitejHash(tModelStromuSnimek::Sjednot(Parametry(1500, nadhled)))) ++chyb;
      }
    });
  for (std::thread& t : vlakna) t.join();
  EXPECT_EQ(chyb, 0);
  EXPECT_EQ(c.Count(), 5) << "five elevation classes";
  // The 320 requests lead to five renderings, so threads that ask for the same missing snapshot
  // together do not draw it twice.
  EXPECT_EQ(k.Pocet, 5);
}
