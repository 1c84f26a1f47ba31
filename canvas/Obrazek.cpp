/*
 * Turns a picture file or stream into one 32-bit image with its top row first, then draws, tiles,
 * reduces and saves that image. The loading constructors hand Nacti a decoding function;
 * NactiFiProud checks the format, header, memory and pixel data in that order before FreeImage
 * decodes, and NactiZBitmapy copies the pixels and applies the display options in place. A failure
 * is kept as a message, but an Exception raised once the thread is cancelled leaves the
 * constructor. The reduced copy is a cache of the full image, so whatever changes the pixels must
 * drop it.
 */
#include "canvas/Obrazek.h"

#include "canvas/FiBitmapa.h"
#include "canvas/MezObrazku.h"
#include "core/Barvy.h"
#include "core/Obdelnik.h"
#include "core/Zpravy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <FreeImage.h>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <thread>
#include <vector>
#include <cmath>
#include <cstring>

namespace {

// A photo stands as its camera held it: the EXIF orientation of a JPEG turns it upright
// (and mirrors it when the camera did), as the photos of plants are shown.
int VolbyNacteni(FREE_IMAGE_FORMAT aFormat) { return aFormat == FIF_JPEG ? JPEG_EXIFROTATE : 0; }

// Pixels per centimetre from the file's dots per metre, kept to a whole number of dots
// per inch.
Double RozliseniPxNaCm(unsigned aBoduNaMetr) {
  return std::nearbyint(aBoduNaMetr / 100.0 * 25.4) / 25.4;
}

// Any depth other than 32 bits ends as 24 bits, transparent pictures composed on white.
tFiBitmapa Prevod24(FIBITMAP* aBitmapa, Boolean aPruhledna) {
  // Owns the intermediate bitmap until the return, as zdroj merely points to it; aBitmapa stays
  // the caller's.
  tFiBitmapa standardni;
  FIBITMAP* zdroj = aBitmapa;
  if (FreeImage_GetImageType(aBitmapa) != FIT_BITMAP) {
    standardni.reset(FreeImage_ConvertToType(aBitmapa, FIT_BITMAP, TRUE));
    if (!standardni) Abort();
    zdroj = standardni.get();
  }
  // The result may be null when the conversion fails; the caller checks it.
  if (!aPruhledna) return tFiBitmapa(FreeImage_ConvertTo24Bits(zdroj));
  tFiBitmapa b32(FreeImage_ConvertTo32Bits(zdroj));
  if (!b32) Abort();
  RGBQUAD bila{255, 255, 255, 255};
  return tFiBitmapa(FreeImage_Composite(b32.get(), FALSE, &bila, nullptr));
}

// aPrace(od, po) over bands of the h rows, on a few threads for large pictures: a photo
// of 24 megapixels is 100 MB to go through.
template <typename F>
void PoPasechRadku(Integer h, int64_t aPixelu, F aPrace) {
  // One thread for each whole million pixels, from 1 to 4: 2.5 million pixels get 2, 24 million
  // get 4.
  const Integer vlaken = static_cast<Integer>(std::clamp<int64_t>(aPixelu / 1000000, 1, 4));
  std::vector<std::thread> vlakna;
  // The bands meet without gap or overlap: 10 rows on 4 threads split at 2, 5 and 7, the calling
  // thread taking rows 0 and 1. aPrace may refer to the caller's locals because all threads are
  // joined before the return.
  for (Integer i = 1; i < vlaken; ++i) vlakna.emplace_back(aPrace, h * i / vlaken, h * (i + 1) / vlaken);
  aPrace(0, h / vlaken);
  for (std::thread& t : vlakna) t.join();
}

// Lets aPrace change each pixel's four bytes in place; the step of 4 demands a 32-bit format.
template <typename F>
void ProKazdyPixel(QImage& b, F aPrace) {
  for (Integer y = 0; y < b.height(); ++y) {
    Byte* px = b.scanLine(y);
    for (Integer x = 0; x < b.width(); ++x, px += 4) aPrace(px);
  }
}

}  // namespace

tObrazek::tObrazek(const QString& aSoubor, Boolean aPremultiply, Double, Double, Boolean aInvertovat,
                   Byte aMinJas, Byte aMaxJas, Boolean aPrebarvit, TColor aNovaBarva)
    : fSoubor(aSoubor) {
  // The file is checked and opened inside the function Nacti runs, so that a missing file too ends
  // as this picture's message.
  Nacti([&] {
    // Neither a folder nor a device or a pipe, which would be read for ever.
    if (!QFileInfo(aSoubor).isFile())
      throw EFOpenError(QFileInfo::exists(aSoubor) ? tr("Soubor není běžný soubor, ale složka, zařízení nebo roura.")
                                                   : tr("Soubor neexistuje."));
    TFileStream proud(aSoubor, TFileStream::fmOpenRead);
    return NactiFiProud(proud, aSoubor);
  }, aPremultiply, aInvertovat, aMinJas, aMaxJas, aPrebarvit, aNovaBarva);
}

tObrazek::tObrazek(TStream& aStream, Boolean aPremultiply, Double, Double, Boolean aInvertovat,
                   Byte aMinJas, Byte aMaxJas, Boolean aPrebarvit, TColor aNovaBarva) {
  // Without a file name fSoubor stays empty, also in the message of a failure.
  Nacti([&] { return NactiFiProud(aStream, QString()); }, aPremultiply, aInvertovat, aMinJas, aMaxJas, aPrebarvit,
        aNovaBarva);
}

tObrazek::tObrazek(const QString& aSoubor, const QString& aPricina) : fSoubor(aSoubor) { ZaznamenejChybu(aPricina); }

void tObrazek::Nacti(const std::function<tFiBitmapa()>& aBitmapa, Boolean aPremultiply, Boolean aInvertovat,
                     Byte aMinJas, Byte aMaxJas, Boolean aPrebarvit, TColor aNovaBarva) {
  // Declared outside the try block because it is needed after the decoded bitmap has been freed.
  int64_t pamet = 0;
  try {
    tFiBitmapa b = aBitmapa();
    // A decoding the user cancelled ends silently, and leaves no faulty picture behind.
    if (ZrusenoVlakno()) Abort();
    // Taken while the bitmap still exists; the pitch counts the padding of rows, and 64 bits keep
    // the product from overflowing. A null bitmap leaves 0 and is refused by NactiZBitmapy.
    if (b) pamet = int64_t{FreeImage_GetPitch(b.get())} * FreeImage_GetHeight(b.get());
    NactiZBitmapy(b.get(), aPremultiply, aInvertovat, aMinJas, aMaxJas, aPrebarvit, aNovaBarva);
  } catch (const Exception& e) {
    // Rethrown so that the constructor fails and no object is made; otherwise the cancelling would
    // be recorded as a faulty picture.
    if (ZrusenoVlakno()) throw;
    ZaznamenejChybu(e.Message);
  } catch (const std::exception& e) {
    ZaznamenejChybu(TextVyjimky(e));
  }
  // By now the decoded bitmap is gone with the try block. A 24-bit photo of 6000 × 4000 gives
  // 72,000,000 bytes for it and 96,000,000 for the 32-bit image.
  VratPametPoDekodovani(pamet + (fBitmap32 ? fBitmap32->sizeInBytes() : 0));
}

tObrazek::~tObrazek() { tObrazek::Clear(); }

// The path, original size, resolution and last message stay, so the message counts only while
// fChyba is set.
void tObrazek::Clear() {
  fBitmap32.reset();
  fZmenseny = QImage();
  fZmensenyFaktor = 1;
  fChyba = false;
}

void tObrazek::ZaznamenejChybu(const QString& aZprava) {
  fBitmap32.reset();
  // A null copy makes ObrazProVelikost build a new one whatever fZmensenyFaktor holds.
  fZmenseny = QImage();
  fChyba = true;
  fChybaText = TextChybyObrazku(fSoubor, aZprava);
}

// Works on a local image and hands it to fBitmap32 at the very end, so an exception on the way
// leaves no half-adjusted picture. The options build on each other: inversion, brightness range,
// recolouring, then premultiplication.
void tObrazek::NactiZBitmapy(FIBITMAP* aBitmapa, Boolean aPremultiply, Boolean aInvertovat, Byte aMinJas,
                             Byte aMaxJas, Boolean aPrebarvit, TColor aNovaBarva) {
  fWidthOriginal = fHeightOriginal = 0;
  fOriginalResolutionPxNaCmX = fOriginalResolutionPxNaCmY = 0;
  fBitmap32.reset();
  fZmenseny = QImage();
  fZmensenyFaktor = 1;
  // A file the library could not read leaves no valid bitmap.
  if (!JePlatnaFiBitmapa(aBitmapa)) Abort();

  const Integer w = static_cast<Integer>(FreeImage_GetWidth(aBitmapa));
  const Integer h = static_cast<Integer>(FreeImage_GetHeight(aBitmapa));
  auto obraz = std::make_unique<QImage>(w, h, QImage::Format_ARGB32);
  // QImage reports a failed allocation by being null, not by throwing.
  if (obraz->isNull()) throw std::bad_alloc();
  fWidthOriginal = w;
  fHeightOriginal = h;
  fOriginalResolutionPxNaCmX = RozliseniPxNaCm(FreeImage_GetDotsPerMeterX(aBitmapa));
  fOriginalResolutionPxNaCmY = RozliseniPxNaCm(FreeImage_GetDotsPerMeterY(aBitmapa));
  fPruhlednost = FreeImage_IsTransparent(aBitmapa);
  if (fPruhlednost) {
    RGBQUAD bila{255, 255, 255, 255};
    FreeImage_SetBackgroundColor(aBitmapa, &bila);
  }

  // The library stores rows bottom-up. Every byte of the picture is written below, so
  // it is not cleared first: a photo of 24 megapixels is 96 MB.
  if (FreeImage_GetImageType(aBitmapa) == FIT_BITMAP && FreeImage_GetBPP(aBitmapa) == 32) {
    for (Integer i = 0; i < h; ++i)
      std::memcpy(obraz->scanLine(h - 1 - i), FreeImage_GetScanLine(aBitmapa, i), static_cast<size_t>(w) * 4);
    // Without transparency the fourth byte need not hold an alpha; left as it is, it could make
    // pixels vanish when drawn.
    if (!fPruhlednost) ProKazdyPixel(*obraz, [](Byte* px) { px[3] = 255; });
  } else {
    // A plain 24-bit picture (any photo) is read as it is, without a converted copy.
    tFiBitmapa prevedena;
    FIBITMAP* b24 = aBitmapa;
    if (FreeImage_GetImageType(aBitmapa) != FIT_BITMAP || FreeImage_GetBPP(aBitmapa) != 24 || fPruhlednost) {
      prevedena = Prevod24(aBitmapa, fPruhlednost);
      if (!prevedena) Abort();
      b24 = prevedena.get();
    }
    // Source row i goes to row h - 1 - i, so bands of different source rows never write the same
    // target row.
    PoPasechRadku(h, int64_t{w} * h, [&](Integer od, Integer po) {
      for (Integer i = od; i < po; ++i) {
        const Byte* z = FreeImage_GetScanLine(b24, i);
        Byte* c = obraz->scanLine(h - 1 - i);
        for (Integer x = 0; x < w; ++x, z += 3, c += 4) {
          c[0] = z[FI_RGBA_BLUE];
          c[1] = z[FI_RGBA_GREEN];
          c[2] = z[FI_RGBA_RED];
          c[3] = 255;
        }
      }
    });
  }

  if (aInvertovat)
    ProKazdyPixel(*obraz, [](Byte* px) {
      px[0] ^= 0xFF;
      px[1] ^= 0xFF;
      px[2] ^= 0xFF;
    });
  if (aMinJas != 0 || aMaxJas != 255) {
    // Maps 0..255 onto the range between the two limits, whichever is larger. With 50 and 200, lo
    // is 50 and rozpeti 150, so 128 becomes 50 + 19200 / 255 = 125 and 255 becomes 200.
    const Integer lo = std::min(aMinJas, aMaxJas);
    const Integer rozpeti = std::abs(aMaxJas - aMinJas);
    ProKazdyPixel(*obraz, [=](Byte* px) {
      for (Integer k = 0; k < 3; ++k) px[k] = static_cast<Byte>(lo + rozpeti * px[k] / 255);
    });
  }
  if (aPrebarvit) {
    // TColor holds red in its lowest byte, while the pixels start with blue.
    const Integer r = aNovaBarva & 0xFF, g = (aNovaBarva >> 8) & 0xFF, b = (aNovaBarva >> 16) & 0xFF;
    ProKazdyPixel(*obraz, [=](Byte* px) {
      // The weights add up to 100, so the grey stays within 255: blue 100, green 150 and red 200
      // give 159. Black stays black and white becomes exactly the new colour.
      const Integer sed = (59 * px[1] + 30 * px[2] + 11 * px[0]) / 100;
      px[0] = static_cast<Byte>(sed * b / 255);
      px[1] = static_cast<Byte>(sed * g / 255);
      px[2] = static_cast<Byte>(sed * r / 255);
    });
  }
  // Comes last because the steps above reckon with colours not yet multiplied by alpha. A picture
  // composed on white has alpha 255 throughout, so its colours do not change, though it is marked
  // premultiplied too.
  if (aPremultiply && fPruhlednost) {
    PremultiplikujAlfu(obraz->bits(), w * h);
    obraz->reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
  }
  fBitmap32 = std::move(obraz);
}

namespace {

// Each 2 × 2 block of pixels averaged into one (premultiplied or opaque pixels); an odd
// last column or row is left out.
QImage ZmensiNaPolovinu(const QImage& aZdroj) {
  // A side of one pixel stays one pixel instead of vanishing.
  const Integer w = std::max(aZdroj.width() / 2, 1), h = std::max(aZdroj.height() / 2, 1);
  // Offset of the right-hand neighbour; 0 in a picture one pixel wide, where the pixel is averaged
  // with itself. The row limits below do the same for a height of one.
  const Integer dalsi = aZdroj.width() > 1 ? 4 : 0;
  QImage cil(w, h, aZdroj.format());
  const auto pas = [&](Integer od, Integer po) {
    for (Integer y = od; y < po; ++y) {
      const Byte* a = aZdroj.constScanLine(std::min(2 * y, aZdroj.height() - 1));
      const Byte* b = aZdroj.constScanLine(std::min(2 * y + 1, aZdroj.height() - 1));
      Byte* c = cil.scanLine(y);
      for (Integer x = 0; x < w; ++x, a += 8, b += 8, c += 4) {
        // Adding 2 rounds to nearest: 10, 10, 11 and 11 give 44 >> 2 = 11, not 10.
        c[0] = static_cast<Byte>((a[0] + a[dalsi] + b[0] + b[dalsi] + 2) >> 2);
        c[1] = static_cast<Byte>((a[1] + a[dalsi + 1] + b[1] + b[dalsi + 1] + 2) >> 2);
        c[2] = static_cast<Byte>((a[2] + a[dalsi + 2] + b[2] + b[dalsi + 2] + 2) >> 2);
        c[3] = static_cast<Byte>((a[3] + a[dalsi + 3] + b[3] + b[dalsi + 3] + 2) >> 2);
      }
    }
  };
  PoPasechRadku(h, int64_t{w} * h, pas);
  return cil;
}

}  // namespace

const QImage& tObrazek::ObrazProVelikost(Double aSirkaPx, Double aVyskaPx) const {
  static const QImage zadny;
  if (!JePlatny()) return zadny;
  Integer faktor = 1;
  // Mirrored targets count by their absolute size. The lower bound of 1 ends the loop, which a
  // zero size would keep going for ever. For 4000 × 3000 drawn at 900 × 600 the factor stops at 4,
  // as 500 would no longer cover 900.
  const Double w = std::max(std::abs(aSirkaPx), 1.0), h = std::max(std::abs(aVyskaPx), 1.0);
  while (fBitmap32->width() / (faktor * 2) >= w && fBitmap32->height() / (faktor * 2) >= h) faktor *= 2;
  if (faktor == 1) return *fBitmap32;
  // Rewrites the mutable cache although the method is const, so a reference returned earlier shows
  // the new reduction after a call with another factor.
  if (faktor != fZmensenyFaktor || fZmenseny.isNull()) {
    fZmenseny = ZmensiNaPolovinu(*fBitmap32);
    // The first halving made factor 2; each further round doubles it, always averaging the
    // previous reduction.
    for (Integer f = 4; f <= faktor; f *= 2) fZmenseny = ZmensiNaPolovinu(fZmenseny);
    fZmensenyFaktor = faktor;
  }
  return fZmenseny;
}

QRect tObrazek::BoundingRect() const {
  // Both corners are inclusive, so a missing picture still gives a rectangle of one pixel.
  return QRect(QPoint(0, 0), QPoint(std::max(Width() - 1, 0), std::max(Height() - 1, 0)));
}

void tObrazek::DrawToDc(QPainter& Cil, const QRect& DstRect, const QRect& SrcRect) const {
  if (!JePlatny()) return;
  Cil.drawImage(DstRect, *fBitmap32, SrcRect);
}

void tObrazek::DrawToDc(QPainter& Cil, const QRect& DstRect) const {
  if (JePlatny()) DrawToDc(Cil, DstRect, fBitmap32->rect());
}

void tObrazek::FillRect(QPainter& Canvas, const QRect& Rect, Integer LeftTopAtX, Integer LeftTopAtY) const {
  const Integer w = Width(), h = Height();
  if (w <= 0 || h <= 0) return;
  // Ends just past the rectangle; QRect's own right() and bottom() are one less.
  const Integer dole = Rect.top() + Rect.height(), vpravo = Rect.left() + Rect.width();
  // Anchors right of or below the rectangle start inside the picture too.
  auto zbytek = [](Integer a, Integer n) { return ((a % n) + n) % n; };
  // Each step draws up to the next tile edge or the end of Rect. With width 10, anchor 5 and Rect
  // from 3 to 23, the pieces are 2, 10 and 8 pixels wide, the first from source column 8. The
  // remainder stays below the size, so every step advances.
  for (Integer y = Rect.top(); y < dole;) {
    const Integer sy = zbytek(y - LeftTopAtY, h);
    const Integer pas = std::min(h - sy, dole - y);
    for (Integer x = Rect.left(); x < vpravo;) {
      const Integer sx = zbytek(x - LeftTopAtX, w);
      const Integer kus = std::min(w - sx, vpravo - x);
      DrawToDc(Canvas, QRect(x, y, kus, pas), QRect(sx, sy, kus, pas));
      x += kus;
    }
    y += pas;
  }
}

void tObrazek::ZapisDoBitmapy(QImage& aCil) const {
  if (!JePlatny()) {
    aCil = QImage();
    return;
  }
  // A deep copy, so the caller may change it without touching this picture.
  aCil = fBitmap32->copy();
}

void tObrazek::SaveAsBmp(const QString& Soubor) const {
  if (!JePlatny()) return;
  const Integer w = Width(), h = Height();
  QImage bmp(w, h, QImage::Format_RGB888);
  for (Integer y = 0; y < h; ++y) {
    const Byte* z = fBitmap32->constScanLine(y);
    Byte* c = bmp.scanLine(y);
    for (Integer x = 0; x < w; ++x, z += 4, c += 3) {
      // RGB888 stores red first, the 32-bit picture blue first.
      c[0] = z[2];
      c[1] = z[1];
      c[2] = z[0];
    }
  }
  if (!bmp.save(Soubor, "BMP")) throw EWriteError(tr("Nelze vytvořit soubor %1.").arg(Soubor));
}

void tObrazek::PrevedNaBGRA() {
  if (!JePlatny()) return;
  // The image keeps its format mark although the bytes now mean something else; a second call
  // swaps them back.
  ProKazdyPixel(*fBitmap32, [](Byte* px) { std::swap(px[0], px[2]); });
  fZmenseny = QImage();
}

void tObrazek::UpravRozmeryPodleProporci(Double& Sirka, Double& Vyska) const {
  // Sizes too near zero have no usable ratio and are left as they are.
  if (fChyba || std::abs(Sirka) < 1e-12 || std::abs(Vyska) < 1e-12 || Width() <= 0 || Height() <= 0) return;
  ZachovejPomerStran(Sirka, Vyska, Width(), Height());
}

void tObrazek::UpravSouradnicePodleProporci(Double& x1, Double& y1, Double& x2, Double& y2) const {
  if (fChyba || x1 == x2 || y1 == y2 || Width() <= 0 || Height() <= 0) return;
  UpravObdelnikNaPomerStran(x1, y1, x2, y2, Width(), Height(), 1, 1);
}

QString TextChybyObrazku(const QString& aSoubor, const QString& aPricina) {
  // Both texts go in by one call, so a "%2" within the file name is not taken for a placeholder.
  return tObrazek::tr("Při otevírání připojeného obrázku (%1) došlo k chybě (%2).").arg(aSoubor, aPricina);
}

Boolean OhlasChybuObrazku(const tObrazek* aObrazek) {
  if (!aObrazek || !aObrazek->Chyba()) return false;
  ZobrazZpravu(aObrazek->ChybaText());
  return true;
}

Boolean JeDekodovatelnyObrazek(TStream& aProud) {
  tHlavickaObrazku h;
  // Tells of the header and memory only; damaged pixel data can still make the decoding fail.
  return CtiHlavickuObrazku(aProud, QString(), h) && PametDekodovani(h) <= MaxPametiObrazku;
}

void tUvolniFiBitmapu::operator()(FIBITMAP* b) const { FreeImage_Unload(b); }

namespace {

tFiBitmapa DekodujFi(FREE_IMAGE_FORMAT aFormat, TStream& aProud, const tHlavickaObrazku& aHlavicka) {
  FreeImageIO io = IoProudu();
  tFiBitmapa b(FreeImage_LoadFromHandle(aFormat, &io, &aProud, VolbyNacteni(aFormat)));
  if (JePlatnaFiBitmapa(b.get())) return b;
  // Freed first, so that its memory can be given back on the next line.
  b.reset();
  VratPametPoDekodovani(PametDekodovani(aHlavicka));
  // A cancelled decoding also yields no valid bitmap, so this is asked before the file is called
  // damaged.
  if (ZrusenoVlakno()) Abort();
  throw EReadError(TextPoskozenyObrazek(QString::fromLatin1(FreeImage_GetFormatFromFIF(aFormat))));
}

}  // namespace

tFiBitmapa NactiFiProud(TStream& aProud, const QString& aTyp) {
  const auto fif = static_cast<FREE_IMAGE_FORMAT>(TypObrazku(aProud, aTyp));
  // An unknown format passes on to the header check, which picks the message for something that is
  // no picture.
  if (fif != FIF_UNKNOWN && !JePovolenyFormatObrazku(fif)) throw EReadError(TextNepovolenyFormat(fif));
  tHlavickaObrazku h;
  // What states no size is not decoded: a header that cannot be read is no picture.
  if (!CtiHlavickuObrazku(aProud, aTyp, h))
    throw EReadError(fif == FIF_UNKNOWN ? TextNeniObrazek()
                                        : TextPoskozenyObrazek(QString::fromLatin1(FreeImage_GetFormatFromFIF(fif))));
  KontrolujPametObrazku(h);
  KontrolujCelePixely(aProud, fif);
  // Declared before the reader over it, and so outlives it while FreeImage reads.
  QByteArray bezMetadat;
  if (fif == FIF_PNG && PngBezMetadat(aProud, bezMetadat)) {
    TCteniZPameti png(bezMetadat);
    return DekodujFi(fif, png, h);
  }
  return DekodujFi(fif, aProud, h);
}

// Gives null without a reason for anything but a regular file and for a failure raised as
// Exception; NactiFiProud tells the reason.
tFiBitmapa NactiFiSoubor(const QString& aSoubor) {
  try {
    if (!QFileInfo(aSoubor).isFile()) return nullptr;
    TFileStream proud(aSoubor, TFileStream::fmOpenRead);
    return NactiFiProud(proud, aSoubor);
  } catch (const Exception&) {
    return nullptr;
  }
}

bool JePlatnaFiBitmapa(FIBITMAP* b) {
  return b && FreeImage_HasPixels(b) && FreeImage_GetWidth(b) > 0 && FreeImage_GetHeight(b) > 0;
}
