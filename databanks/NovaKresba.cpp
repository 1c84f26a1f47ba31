/*
 * Reads and writes the parameters of a drawing, turns its picture into a compact store of grey and
 * alpha, and composes tinted bitmaps from that store. Both ways of loading clear the object, set
 * the dimensions, add the rows one at a time and then finish the picture, which reorders the data
 * and evens out the brightness of the layers. Each row record points into one shared pixel array,
 * so the records and the array must change together. Composing only reads them and needs a
 * finished picture.
 */
#include "databanks/NovaKresba.h"

#include "core/Format.h"
#include "platform/ChybySouboru.h"
#include "platform/Proud.h"
#include "resources/PngPoRadcich.h"
#include "resources/VopaBitmap.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <QCoreApplication>

void tNovaKresbaParametry::Clear() {
  KmenX = 0.5F;
  KmenY = 1.0F;
  KorunaVrsek = 0;
  KorunaSpodek = 0.9F;
  Polomer = 0.4F;
  // The default half-widths grow evenly from 0.1 at the top to 0.3 at the eleventh value.
  for (Integer i = 0; i < PocetHodnotPasu; ++i) PasyKoruny[size_t(i)] = Single(0.1 + i * 0.02);
  ObsahujeKmen = true;
}

void tNovaKresbaParametry::Put(TStream& s) const {
  // The order and widths written here must match Get, which reads this leading version number but
  // does not act on it.
  s.WriteValue<Word>(1);
  for (Single v : {KmenX, KmenY, KorunaVrsek, KorunaSpodek, Polomer}) s.WriteValue(v);
  s.WriteValue<int32_t>(PocetHodnotPasu);
  for (Single v : PasyKoruny) s.WriteValue(v);
  s.WriteValue<uint8_t>(ObsahujeKmen ? 1 : 0);
}

void tNovaKresbaParametry::Get(TStream& s) {
  Clear();
  // Field by field, so that a file ending early keeps the defaults of what it lacks.
  auto precti = [&s](auto& aPole) {
    // Checking the room first means that a field is read whole or left untouched.
    if (s.Zbyva() < int64_t(sizeof aPole)) return false;
    aPole = s.ReadValue<std::remove_reference_t<decltype(aPole)>>();
    return true;
  };
  Word verze = 0;
  if (!precti(verze)) return;
  for (Single* v : {&KmenX, &KmenY, &KorunaVrsek, &KorunaSpodek, &Polomer})
    if (!precti(*v)) return;
  int32_t pocet = 0;
  if (!precti(pocet)) return;
  // The band block always takes 11 values' room, whatever count the file states.
  const int64_t konecPasu = s.Position() + PocetHodnotPasu * int64_t(sizeof(Single));
  // A negative count reads no band and a larger one reads only 11, so the array is never overrun.
  const Integer nacist = std::clamp<int32_t>(pocet, 0, PocetHodnotPasu);
  for (Integer i = 0; i < nacist; ++i)
    if (!precti(PasyKoruny[size_t(i)])) return;
  if (s.Size() < konecPasu) return;
  // With a stated count of 3, 12 bytes are read and the position still moves 44 bytes past the
  // start of the block, where the trunk flag lies.
  s.SetPosition(konecPasu);
  uint8_t kmen = 0;
  if (precti(kmen)) ObsahujeKmen = kmen != 0;
}

void tNovaKresbaParametry::NactiZeSouboru(const QString& aSoubor) {
  TFileStream s(aSoubor, TFileStream::fmOpenRead);
  Get(s);
}

void tNovaKresbaParametry::ZapisDoSouboru(const QString& aSoubor) const {
  TMemoryStream s;
  Put(s);
  s.SaveToFile(aSoubor);
}

Boolean tNovaKresbaParametry::Pouzitelne() const {
  for (Single v : {KmenX, KmenY, KorunaVrsek, KorunaSpodek, Polomer})
    if (!std::isfinite(v)) return false;
  // Zero is refused too. Values between two positive half-widths stay positive, so PasNaPozici
  // then gives a usable divisor.
  return std::all_of(PasyKoruny.begin(), PasyKoruny.end(), [](Single v) { return std::isfinite(v) && v > 0; });
}

Single tNovaKresbaParametry::PasNaPozici(Double aPozice) const {
  // Written as a negation so that NaN also ends here instead of reaching the conversion to an
  // index.
  if (!(aPozice > 0)) return PasyKoruny[0];
  // Stopping at position 10 keeps the index i + 1 below inside the array. Position 2.25 gives
  // three quarters of value 2 and one quarter of value 3.
  if (aPozice >= PocetPasu()) return PasyKoruny[size_t(PocetPasu())];
  const Integer i = Integer(aPozice);
  const Double f = aPozice - i;
  return Single(PasyKoruny[size_t(i)] * (1 - f) + PasyKoruny[size_t(i) + 1] * f);
}

void tNovaKresba::Clear() {
  fSirka = fVyska = fVyskaSlozky = fPocetSlozek = 0;
  fObrazoveRadky.clear();
  fObrazovaData.clear();
}

void tNovaKresba::Nacti(const QString& aVstupniSoubor, Integer aPozadovanyRozmer) {
  (void)aPozadovanyRozmer;
  QFile f(aVstupniSoubor);
  if (!f.open(QIODevice::ReadOnly))
    throw EFOpenError(Format(QCoreApplication::translate("NovaKresba", "Soubor %s nelze otevřít: %s"),
                             {aVstupniSoubor, PopisChybySouboru(f)}));
  NactiZDat(f.readAll());
}

// The decoder counts rows from the top, so y is turned over to make row 0 the bottom one. Of the
// four bytes of a pixel, the one at index 2 is taken as the grey.
void tNovaKresba::NactiZDat(const QByteArray& aData) {
  Clear();
  try {
    // Row by row: a drawing of 1024 × 5120 pixels is mostly transparent, and only its
    // visible pixels are kept.
    const bool ok = CtiPngPoRadcich(
        aData,
        [this](int32_t w, int32_t h) {
          // Refusing here comes before the row table is allocated, and the limit also keeps
          // columns and run lengths within a Word.
          if (w > MaxSirkaNoveKresby)
            throw Exception(Format(QCoreApplication::translate("NovaKresba", "Kresba je široká %d bodů, více než %d."),
                                   {w, MaxSirkaNoveKresby}));
          ZacniObraz(w, h);
        },
        [this](int32_t y, const uint8_t* aRgba) { PridejRadek(fVyska - 1 - y, aRgba, 4, 2); });
    if (!ok) throw Exception(QCoreApplication::translate("NovaKresba", "Kresba není obrázek ve formátu PNG."));
  } catch (...) {
    // A failure midway must not leave some rows filled and others empty.
    Clear();
    throw;
  }
  DokonciObraz();
}

void tNovaKresba::NactiZBitmapy(const tVopaBitmap& aBitmapa) {
  Clear();
  // An empty bitmap leaves an empty drawing and raises no error.
  if (aBitmapa.Width() < 1 || aBitmapa.Height() < 1) return;
  try {
    ZacniObraz(aBitmapa.Width(), aBitmapa.Height());
    for (Integer y = 0; y < fVyska; ++y)
      PridejRadek(y, reinterpret_cast<const uint8_t*>(aBitmapa.GetScanline(y)), sizeof(tVopaRGBA),
                  offsetof(tVopaRGBA, rgbBlue));
  } catch (...) {
    Clear();
    throw;
  }
  DokonciObraz();
}

void tNovaKresba::ZacniObraz(Integer w, Integer h) {
  fSirka = w;
  fVyska = h;
  fVyskaSlozky = w;
  // Layers are squares as high as the picture is wide: 1024 × 5120 gives five. Rows left over by
  // the division lie at the top and belong to no layer.
  fPocetSlozek = w > 0 ? h / w : 0;
  fObrazoveRadky.assign(size_t(std::max(h, 0)), tNovaKresbaObrazovyRadek{0, 0, 0});
}

void tNovaKresba::PridejRadek(Integer y, const uint8_t* aPixely, Integer aBajtuNaPixel, Integer aSeda) {
  // Alpha is the last byte of a pixel in both layouts taken.
  const auto alfa = [&](Integer x) { return aPixely[x * aBajtuNaPixel + aBajtuNaPixel - 1]; };
  Integer prvni = 0, posledni = fSirka - 1;
  while (prvni < fSirka && alfa(prvni) == 0) ++prvni;
  // A fully transparent row keeps its zero count and stores no pixels. Past this point a visible
  // pixel exists, so the search from the right needs no bound.
  if (prvni == fSirka) return;
  while (alfa(posledni) == 0) --posledni;
  tNovaKresbaObrazovyRadek& r = fObrazoveRadky[size_t(y)];
  r.PrvniPixel = Word(prvni);
  // Alphas 0, 0, 5, 0, 9, 0 give a first pixel of 2 and a count of 3; the transparent gap inside
  // the run is stored as well.
  r.PocetPixelu = Word(posledni - prvni + 1);
  r.OdkazNaData = int32_t(fObrazovaData.size());
  for (Integer x = prvni; x <= posledni; ++x) fObrazovaData.push_back({aPixely[x * aBajtuNaPixel + aSeda], alfa(x)});
}

void tNovaKresba::DokonciObraz() {
  // The data lie bottom row first, whatever order the rows came in.
  tNovaKresbaObrazovaData data;
  data.reserve(fObrazovaData.size());
  for (tNovaKresbaObrazovyRadek& r : fObrazoveRadky) {
    if (r.PocetPixelu == 0) continue;
    // The old offset must be used before the next line replaces it with the position in the new
    // array.
    const auto od = fObrazovaData.begin() + r.OdkazNaData;
    r.OdkazNaData = int32_t(data.size());
    data.insert(data.end(), od, od + r.PocetPixelu);
  }
  fObrazovaData = std::move(data);
  // The layer the callers need last tells whether the picture has all five.
  PrvniRadekSlozky(PocetSlozekNoveKresby - 1);
  // Both foliage layers share one scale, so their brightness relative to each other is kept; the
  // remaining layers are each stretched alone.
  NormalizujSlozky({0, 2});
  for (Integer k : {1, 3, 4}) NormalizujSlozky({k});
}

Integer tNovaKresba::PrvniRadekSlozky(Integer aSlozka) const {
  if (aSlozka < 0 || aSlozka >= fPocetSlozek)
    throw ERangeError(
        Format(QCoreApplication::translate("NovaKresba", "Kresba neobsahuje požadovanou složku č. %d"), {aSlozka}));
  // Layer 0 is at the top of the picture while rows count from the bottom. With five layers of
  // 1024 rows, layer 0 starts at row 4096 and layer 4 at row 0.
  return (fPocetSlozek - aSlozka - 1) * fVyskaSlozky;
}

void tNovaKresba::NormalizujSlozky(std::initializer_list<Integer> aSlozky) {
  // Weighted by alpha in 64 bits: two layers of a wide picture overflow 32.
  std::array<uint64_t, 256> pocty{};
  auto kazdyPixel = [&](auto aCo) {
    for (Integer k : aSlozky) {
      const Integer od = PrvniRadekSlozky(k);
      for (Integer y = od; y < od + fVyskaSlozky; ++y) {
        const tNovaKresbaObrazovyRadek& r = fObrazoveRadky[size_t(y)];
        for (Integer x = 0; x < r.PocetPixelu; ++x) aCo(fObrazovaData[size_t(r.OdkazNaData + x)]);
      }
    }
  };
  kazdyPixel([&](const tNovaKresbaPixel& p) { pocty[p.Gray] += p.Alpha; });
  uint64_t t = 0;
  for (uint64_t n : pocty) t += n;
  Integer l = 255;
  if (t != 0) {
    const uint64_t c = uint64_t(std::nearbyint(double(t) * 98 / 100));
    // Walks down from the brightest grey, taking its weight off the total, and stops at the level
    // whose removal brings the rest below 98 percent. That level becomes the new white.
    while (l > 0 && t >= c) {
      t -= pocty[size_t(l)];
      if (t >= c) --l;
    }
  }
  // Level 0 would divide by zero, and level 255 would change nothing; the latter is also the
  // result for layers with no visible pixel.
  if (l == 0 || l == 255) return;
  // With l = 200, grey 100 becomes 127, and 220 is clipped to 255.
  kazdyPixel([l](tNovaKresbaPixel& p) { p.Gray = p.Gray > l ? 255 : Byte(p.Gray * 255 / l); });
}

std::unique_ptr<tVopaBitmap> tNovaKresba::PripravBitmapuZeSlozek2(const tNovaKresbaPovoleneSlozky& PovoleneSlozky,
                                                                  const tNovaKresbaBarvySlozek& BarvySlozek) const {
  auto bmp = std::make_unique<tVopaBitmap>(fSirka, fSirka, tVopaRGBA::BlackTransparent());
  bool prvni = true;
  // Goes from the front layer to the back one, so a pixel that is already opaque needs no more
  // work.
  for (Integer k = PocetSlozekNoveKresby - 1; k >= 0; --k) {
    if (!PovoleneSlozky[size_t(k)]) continue;
    const Integer od = PrvniRadekSlozky(k);
    const uint32_t barva = BarvySlozek[size_t(k)];
    const uint32_t aa = (barva >> 16) & 0xFF, bb = (barva >> 8) & 0xFF, cc = barva & 0xFF;
    for (Integer j = 0; j < fVyskaSlozky && j < bmp->Height(); ++j) {
      const tNovaKresbaObrazovyRadek& r = fObrazoveRadky[size_t(od + j)];
      tVopaRGBA* cil = bmp->GetScanline(j) + r.PrvniPixel;
      const tNovaKresbaPixel* zdroj = fObrazovaData.data() + r.OdkazNaData;
      for (Integer x = 0; x < r.PocetPixelu; ++x) {
        const uint32_t g = zdroj[x].Gray, a = zdroj[x].Alpha;
        if (a == 0) continue;
        const uint32_t c[3] = {g * aa / 255, g * bb / 255, g * cc / 255};
        tVopaRGBA& p = cil[x];
        const uint32_t e = p.rgbAlpha;
        // Nothing lies under the first enabled layer or in an empty pixel, so the colour is stored
        // unmixed.
        if (prvni || e == 0) {
          p = {Byte(c[0]), Byte(c[1]), Byte(c[2]), Byte(a)};
        } else if (e < 255) {
          // Behind what lies there: the new colour shows only through its transparency.
          const uint32_t w = e + a * (255 - e) / 255;
          uint8_t* kanaly[3] = {&p.rgbBlue, &p.rgbGreen, &p.rgbRed};
          // Each colour is weighted by the share of alpha it adds. With e = 128 and an opaque
          // layer behind, the old colour counts 128 parts and the new one 127 of a total of 255.
          for (int i = 0; i < 3; ++i) *kanaly[i] = Byte((*kanaly[i] * e + c[i] * a * (255 - e) / 255) / w);
          p.rgbAlpha = Byte(w);
        }
      }
    }
    prvni = false;
  }
  return bmp;
}
