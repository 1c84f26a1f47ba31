// New-style plant drawings: the layers of the picture, their normalisation and
// composition, the parameter file and the warp to a crown outline.
#include "databanks/NovaKresba.h"
#include "databanks/TvarKorunyVdf.h"
#include "platform/Proud.h"
#include "resources/VopaBitmap.h"
#include "testing/TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

// A picture W wide whose rows (from the top) hold the grey and alpha that aPixel gives.
QByteArray PngKresby(int w, int h, const std::function<QRgb(int x, int yOdShora)>& aPixel) {
  QImage o(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) o.setPixel(x, y, aPixel(x, y));
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  o.save(&b, "PNG");
  return data;
}

QRgb SedaKresby(int g, int a = 255) { return qRgba(g, g, g, a); }

// Layer k (0 at the top) of a W-wide picture of five layers filled with grey 50 k + 40.
tNovaKresba PetSlozek(int w, int aNavic = 0) {
  tNovaKresba k;
  k.NactiZDat(PngKresby(w, 5 * w + aNavic, [&](int, int y) { return SedaKresby(y < aNavic ? 7 : 50 * ((y - aNavic) / w) + 40); }));
  return k;
}

Byte SedaSlozky(const tNovaKresba& k, int aSlozka, int aRadek = 0) {
  const tNovaKresbaObrazovyRadek& r = k.ObrazoveRadky()[size_t(k.PrvniRadekSlozky(aSlozka) + aRadek)];
  return k.ObrazovaData()[size_t(r.OdkazNaData)].Gray;
}

}  // namespace

TEST(NovaKresba, FiveLayersFromTheTopAndRowsAboveThemUnused) {
  const tNovaKresba k = PetSlozek(8);
  EXPECT_EQ(k.PocetSlozek(), 5);
  EXPECT_EQ(k.VyskaSlozky(), 8);
  // Layer 0 is the top square; every layer's single grey is stretched to white.
  EXPECT_EQ(k.PrvniRadekSlozky(0), 32);
  EXPECT_EQ(k.PrvniRadekSlozky(4), 0);
  const tNovaKresba vyssi = PetSlozek(8, 3);
  EXPECT_EQ(vyssi.PocetSlozek(), 5);
  EXPECT_EQ(vyssi.PrvniRadekSlozky(0), 32);
  // The three rows above the squares keep their grey 7: normalisation never touched them.
  EXPECT_EQ(vyssi.ObrazovaData()[size_t(vyssi.ObrazoveRadky()[40].OdkazNaData)].Gray, 7);

  tNovaKresba ctyri;
  try {
    ctyri.NactiZDat(PngKresby(8, 32, [](int, int) { return SedaKresby(90); }));
    FAIL() << "four layers were taken";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Kresba neobsahuje požadovanou složku č. 4"));
  }
}

TEST(NovaKresba, BadPicturesAreRefusedWithAMessage) {
  struct tPripad {
    const char* Popis;
    QByteArray Data;
  };
  const QByteArray png = PngKresby(8, 40, [](int, int) { return SedaKresby(90); });
  const tPripad pripady[] = {
      {"empty", QByteArray()},
      {"not a picture", QByteArray("VD3 not a png at all")},
      {"cut", png.left(png.size() / 2)},
      {"too wide", PngKresby(MaxSirkaNoveKresby + 1, 2, [](int, int) { return SedaKresby(90); })},
  };
  for (const tPripad& p : pripady) {
    tNovaKresba k;
    try {
      k.NactiZDat(p.Data);
      FAIL() << p.Popis;
    } catch (const Exception& e) {
      EXPECT_FALSE(e.Message.isEmpty()) << p.Popis;
    }
    EXPECT_EQ(k.Sirka(), 0) << p.Popis;
    EXPECT_TRUE(k.ObrazoveRadky().empty()) << p.Popis;
  }
  tNovaKresba chybi;
  EXPECT_THROW(chybi.Nacti(DocasnaSlozkaTestu() + QStringLiteral("nic.png"), 1024), Exception);
}

TEST(NovaKresba, RowsKeepTheSpanBetweenTheOutermostVisiblePixels) {
  tNovaKresba k;
  // Layer 4 (bottom square): its top row visible from column 2 to 5 with a hole at 3;
  // its next row empty.
  k.NactiZDat(PngKresby(8, 40, [](int x, int y) {
    if (y == 32) return SedaKresby(200, x >= 2 && x <= 5 && x != 3 ? 255 : 0);
    if (y == 33) return SedaKresby(200, 0);
    return SedaKresby(200);
  }));
  const tNovaKresbaObrazovyRadek& r = k.ObrazoveRadky()[7];
  EXPECT_EQ(r.PrvniPixel, 2);
  EXPECT_EQ(r.PocetPixelu, 4);
  EXPECT_EQ(k.ObrazovaData()[size_t(r.OdkazNaData) + 1].Alpha, 0);
  const tNovaKresbaObrazovyRadek& prazdny = k.ObrazoveRadky()[6];
  EXPECT_EQ(prazdny.PrvniPixel, 0);
  EXPECT_EQ(prazdny.PocetPixelu, 0);
  EXPECT_EQ(prazdny.OdkazNaData, 0);
  EXPECT_EQ(k.ObrazoveRadky()[8].OdkazNaData, r.OdkazNaData + 4);
}

TEST(NovaKresba, LayersAreStretchedToTheir98PercentLevel) {
  // Layer 1 (trunk): 63 pixels of grey 200 and one of 100. Layers 0 and 2 share one
  // level: white foliage in layer 0 keeps layer 2's grey 100. Layer 3 is all white,
  // layer 4 fully transparent.
  tNovaKresba k;
  k.NactiZDat(PngKresby(8, 40, [](int x, int y) {
    switch (y / 8) {
      case 0: return SedaKresby(255);
      case 1: return SedaKresby(x == 0 && y == 8 ? 100 : 200);
      case 2: return SedaKresby(100);
      case 3: return SedaKresby(255);
      default: return SedaKresby(90, 0);
    }
  }));
  EXPECT_EQ(SedaSlozky(k, 1, 1), 255);
  EXPECT_EQ(SedaSlozky(k, 1, 7), 127);
  EXPECT_EQ(SedaSlozky(k, 2), 100);
  EXPECT_EQ(SedaSlozky(k, 0), 255);
  EXPECT_EQ(SedaSlozky(k, 3), 255);
  EXPECT_EQ(k.ObrazoveRadky()[0].PocetPixelu, 0);
}

TEST(NovaKresba, CompositionTintsAndLaysLaterLayersBehind) {
  // Grey 255 everywhere; layer 2 (front foliage) opaque on the left half only, layer 1
  // (trunk) opaque, layer 0 half transparent.
  tNovaKresba k;
  k.NactiZDat(PngKresby(8, 40, [](int x, int y) {
    if (y / 8 == 2) return SedaKresby(255, x < 4 ? 255 : 0);
    if (y / 8 == 0) return SedaKresby(255, 128);
    return SedaKresby(255);
  }));
  const tNovaKresbaBarvySlozek barvy = {0x00FF00, 0x804020, 0x00C000, 0xFF00FF, 0xFF0000};
  auto pixel = [](const tVopaBitmap& b, int x) {
    tVopaRGBA p;
    b.GetPixel(x, 3, p);
    return p;
  };
  const auto kmen = k.PripravBitmapuZeSlozek2({false, true, false, false, false}, barvy);
  ASSERT_EQ(kmen->Width(), 8);
  ASSERT_EQ(kmen->Height(), 8);
  // 0x00aabbcc: aa to the first channel.
  EXPECT_EQ(pixel(*kmen, 6), (tVopaRGBA{0x80, 0x40, 0x20, 255}));

  const auto obe = k.PripravBitmapuZeSlozek2({false, true, true, false, false}, barvy);
  EXPECT_EQ(pixel(*obe, 1), (tVopaRGBA{0x00, 0xC0, 0x00, 255}));
  EXPECT_EQ(pixel(*obe, 6), (tVopaRGBA{0x80, 0x40, 0x20, 255}));

  // Back foliage alone, then behind a half-transparent layer: fruit at alpha 128 over
  // foliage at alpha 128.
  const auto zadni = k.PripravBitmapuZeSlozek2({true, false, false, false, false}, barvy);
  EXPECT_EQ(pixel(*zadni, 0), (tVopaRGBA{0x00, 0xFF, 0x00, 128}));
  tNovaKresba pul;
  pul.NactiZDat(PngKresby(8, 40, [](int, int y) { return SedaKresby(255, y / 8 == 0 || y / 8 == 4 ? 128 : 0); }));
  const auto smes = pul.PripravBitmapuZeSlozek2({true, false, false, false, true}, barvy);
  // u = 128 · 127 / 255 = 63, w = 191; blue (255 · 128 + 0) / 191, green (0 + 255 · 128 · 127 / 255) / 191.
  EXPECT_EQ(pixel(*smes, 0), (tVopaRGBA{Byte(255 * 128 / 191), Byte(255 * 128 * 127 / 255 / 191), 0, 191}));
}

TEST(NovaKresbaParametry, WrittenFileReadsBackTheSameBytes) {
  tNovaKresbaParametry p;
  p.KmenX = 0.45F;
  p.KorunaSpodek = 0.7F;
  p.PasyKoruny[3] = 0.33F;
  p.ObsahujeKmen = false;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("n07.dat");
  p.ZapisDoSouboru(soubor);
  TMemoryStream zapsano;
  zapsano.LoadFromFile(soubor);
  ASSERT_EQ(zapsano.Size(), 71);
  tNovaKresbaParametry q;
  q.NactiZeSouboru(soubor);
  TMemoryStream znovu;
  q.Put(znovu);
  EXPECT_EQ(znovu.Data(), zapsano.Data());
  EXPECT_EQ(q.PasyKoruny[3], 0.33F);
  EXPECT_FALSE(q.ObsahujeKmen);
}

TEST(NovaKresbaParametry, TheBandBlockIsAlways44BytesWhateverTheCount) {
  struct tPripad {
    int32_t Pocet;
    int Nactenych;
  };
  for (const tPripad& c : {tPripad{5, 5}, tPripad{0, 0}, tPripad{11, 11}, tPripad{-3, 0}, tPripad{1000, 11}}) {
    TMemoryStream s;
    s.WriteValue<Word>(1);
    for (Single v : {0.4F, 0.9F, 0.1F, 0.6F, 0.3F}) s.WriteValue(v);
    s.WriteValue<int32_t>(c.Pocet);
    for (int i = 0; i < 11; ++i) s.WriteValue<Single>(i < c.Nactenych ? 0.9F : 0.5F);
    s.WriteValue<uint8_t>(0);
    s.SetPosition(0);
    tNovaKresbaParametry p;
    p.Get(s);
    for (int i = 0; i < 11; ++i)
      EXPECT_FLOAT_EQ(p.PasyKoruny[size_t(i)], i < c.Nactenych ? 0.9F : Single(0.1 + i * 0.02)) << c.Pocet << " " << i;
    EXPECT_FALSE(p.ObsahujeKmen) << c.Pocet;
    EXPECT_FLOAT_EQ(p.Polomer, 0.3F);
  }
  // A file ending in the bands keeps the defaults of what it lacks.
  TMemoryStream kratky;
  kratky.WriteValue<Word>(1);
  kratky.WriteValue<Single>(0.25F);
  kratky.SetPosition(0);
  tNovaKresbaParametry p;
  p.Get(kratky);
  EXPECT_FLOAT_EQ(p.KmenX, 0.25F);
  EXPECT_FLOAT_EQ(p.KmenY, 1.0F);
  EXPECT_FLOAT_EQ(p.PasyKoruny[10], 0.3F);
  EXPECT_TRUE(p.ObsahujeKmen);
}

TEST(NovaKresba, WarpFollowsTheCrownAndSkipsWhatCannotBeComputed) {
  // A source opaque in its middle fifth; a round crown down to 72 % of the height, then
  // the stem.
  tVopaBitmap zdroj(64, 64, tVopaRGBA::BlackTransparent());
  for (int y = 0; y < 64; ++y)
    for (int x = 26; x < 38; ++x) zdroj.SetPixel(x, y, tVopaRGBA::Create(255, 255, 255, 255));
  const tTvar kulovita{5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}};
  tNovaKresbaParametry p;
  auto sirkaRadku = [](const tVopaBitmap& b, int aOdShora) {
    int n = 0;
    for (int x = 0; x < b.Width(); ++x) {
      tVopaRGBA v;
      b.GetPixel(x, b.Height() - 1 - aOdShora, v);
      n += v.rgbAlpha != 0;
    }
    return n;
  };
  tVopaBitmap nahled(100, 100, tVopaRGBA::BlackTransparent());
  tNovaKresba::PripravNahledProTvar2(zdroj, p, kulovita, 4, 6, nahled);
  // Narrow at the crown's top, wide in its middle; below the crown the rows take the
  // stem's half-width 0.4 over the mean of the lowest radii.
  EXPECT_LT(sirkaRadku(nahled, 6), sirkaRadku(nahled, 40));
  EXPECT_GT(sirkaRadku(nahled, 90), 0);
  // A row whose source lies beyond the picture (m > 1) stays as it was.
  p.KmenY = 1.5F;
  tVopaBitmap mimo(100, 100, tVopaRGBA::BlackTransparent());
  tNovaKresba::PripravNahledProTvar2(zdroj, p, kulovita, 4, 6, mimo);
  EXPECT_EQ(sirkaRadku(mimo, 99), 0);

  // Undefined parameters and a flat outline (no crown radii) leave every row untouched.
  tNovaKresbaParametry nan;
  nan.KorunaVrsek = std::numeric_limits<Single>::quiet_NaN();
  nan.KmenY = std::numeric_limits<Single>::quiet_NaN();
  tVopaBitmap n(50, 50, tVopaRGBA::BlackTransparent());
  tNovaKresba::PripravNahledProTvar2(zdroj, nan, kulovita, 4, 6, n);
  for (int y = 0; y < 50; ++y) EXPECT_EQ(sirkaRadku(n, y), 0) << y;
  const tTvar plochy{2, {50, 80}, {40, 40}};
  tVopaBitmap f(50, 50, tVopaRGBA::BlackTransparent());
  tNovaKresba::PripravNahledProTvar2(zdroj, tNovaKresbaParametry(), plochy, 4, 6, f);
  for (int y = 0; y < 50; ++y) EXPECT_EQ(sirkaRadku(f, y), 0) << y;
}
