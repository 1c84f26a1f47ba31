/*
 * Recognises a metafile by its signature, walks its chain of records once when the object is made,
 * and takes the frame and the picture's size from the header. Playing maps that frame onto the
 * target and hands the same bytes to the record player of the format found. A failed check throws
 * from the constructor, so no object is left holding refused bytes. The bitmap decoder at the end
 * stands apart and answers bad input with a null image instead.
 */
#include "canvas/Metafile.h"

#include "canvas/MetafilePrehravac.h"
#include "platform/Vyjimky.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <cmath>
#include <QCoreApplication>

namespace {

constexpr Cardinal PodpisEmf = 0x464D4520;  // " EMF"
constexpr Cardinal KlicWmf = 0x9AC6CDD7;
// Bitmaps inside a metafile larger than this are refused rather than allocated.
constexpr int64_t MaxPixeluDib = int64_t(1) << 26;

[[noreturn]] void Poskozeny() {
  throw Exception(QCoreApplication::translate("Metafile", "Obrázek ve formátu Windows Metafile je poškozený nebo má nepodporovaný formát."));
}

}  // namespace

TMetafile::TMetafile(QByteArray aData) : fData(std::move(aData)) {
  tCteniZaznamu r(fData.constData(), fData.size());
  if (r.U32(0) == 1 && r.U32(40) == PodpisEmf)
    OverEmf();
  else if (r.U32(0) == KlicWmf)
    OverWmf();
  else
    Poskozeny();
}

void TMetafile::OverEmf() {
  fEnhanced = true;
  tCteniZaznamu r(fData.constData(), fData.size());
  const Cardinal delkaHlavy = r.U32(4);
  if (delkaHlavy < 88 || delkaHlavy > Cardinal(fData.size())) Poskozeny();
  // The bounds include their last pixel, hence the added 1: left 0 and right 99 make a width of
  // 100.
  const QRectF meze(QPointF(r.I32(8), r.I32(12)), QPointF(r.I32(16) + 1.0, r.I32(20) + 1.0));
  const Double fl = r.I32(24), ft = r.I32(28), fr = r.I32(32), fb = r.I32(36);
  const Double devX = r.I32(72), devY = r.I32(76), mmX = r.I32(80), mmY = r.I32(84);
  // Nothing drawn is larger than a kilometre; such a frame is damage.
  if (devX > 0 && devY > 0 && mmX > 0 && mmY > 0 && fr > fl && fb > ft && fr - fl < 1e8 && fb - ft < 1e8) {
    fPxNaMmX = devX / mmX;
    fPxNaMmY = devY / mmY;
    // Frame edges come in hundredths of a millimetre: with 1920 pixels on 480 mm there are 4
    // pixels to the millimetre, so an edge at 2540 lies at 101.6.
    fRamec = QRectF(QPointF(fl / 100 * fPxNaMmX, ft / 100 * fPxNaMmY), QPointF(fr / 100 * fPxNaMmX, fb / 100 * fPxNaMmY));
    fMMSirka = Integer(fr - fl);
    fMMVyska = Integer(fb - ft);
    fPxSirka = Integer(std::lround(fMMSirka * 96.0 / 2540));
    fPxVyska = Integer(std::lround(fMMVyska * 96.0 / 2540));
  } else if (meze.width() > 0 && meze.height() > 0 && meze.width() < 1e6 && meze.height() < 1e6) {
    // No physical size: the bounds in pixels.
    fPxNaMmX = fPxNaMmY = 96 / 25.4;
    fRamec = meze;
    fPxSirka = Integer(meze.width());
    fPxVyska = Integer(meze.height());
  } else {
    Poskozeny();
  }
  qsizetype p = 0;
  while (p < fData.size()) {
    tCteniZaznamu z(fData.constData() + p, fData.size() - p);
    const Cardinal typ = z.U32(0), delka = z.U32(4);
    // A length of 0 would keep the walk in place for ever, and one beyond the remaining bytes
    // would carry it out of the data.
    if (z.Chyba || delka < 8 || delka % 4 != 0 || delka > Cardinal(fData.size() - p)) Poskozeny();
    p += delka;
    if (typ == 14) return;
  }
}

void TMetafile::OverWmf() {
  tCteniZaznamu r(fData.constData(), fData.size());
  const Double l = r.I16(6), t = r.I16(8), pr = r.I16(10), b = r.I16(12);
  Double palec = r.U16(14);
  const Word typ = r.U16(22), hlava = r.U16(24);
  if (r.Chyba || (typ != 1 && typ != 2) || hlava != 9 || pr == l || b == t) Poskozeny();
  if (palec <= 0) palec = 1440;
  fRamec = QRectF(QPointF(l, t), QPointF(pr, b));
  // The edges may be swapped, so the size takes the absolute difference while fRamec keeps the
  // sign. 720 units at 1440 to the inch give 1270 hundredths of a millimetre, then 48 pixels.
  fMMSirka = Integer(std::lround(std::fabs(pr - l) * 2540 / palec));
  fMMVyska = Integer(std::lround(std::fabs(b - t) * 2540 / palec));
  fPxSirka = Integer(std::lround(fMMSirka * 96.0 / 2540));
  fPxVyska = Integer(std::lround(fMMVyska * 96.0 / 2540));
  qsizetype p = 40;
  while (p < fData.size()) {
    tCteniZaznamu z(fData.constData() + p, fData.size() - p);
    // Lengths count 16-bit words; doubling in 64 bits keeps a huge one from wrapping round to a
    // small one.
    const int64_t delka = int64_t(z.U32(0)) * 2;
    if (z.Chyba || delka < 6 || delka > fData.size() - p) Poskozeny();
    if (z.U16(4) == 0) return;
    p += delka;
  }
}

void TMetafile::Play(QPainter& aPainter, const QRectF& aCil) const {
  if (fRamec.width() == 0 || fRamec.height() == 0) return;
  // Qt applies the factors from left to right. With a frame at 100, 200 wide, and a target at 10,
  // 400 wide, x = 150 becomes 50, then 100, then 110.
  const QTransform naCil = QTransform::fromTranslate(-fRamec.left(), -fRamec.top()) *
                           QTransform::fromScale(aCil.width() / fRamec.width(), aCil.height() / fRamec.height()) *
                           QTransform::fromTranslate(aCil.left(), aCil.top());
  tCteniZaznamu r(fData.constData(), fData.size());
  if (fEnhanced) {
    tPrehravacGdi g(aPainter, naCil, fPxNaMmX, fPxNaMmY, r.U16(56));
    PrehrajEmf(fData, g);
  } else {
    tPrehravacGdi g(aPainter, naCil, 0, 0, r.U16(22 + 10));
    g.OknoNaRamec = true;
    g.Ramec = fRamec;
    g.Dc.OknoPocatek = fRamec.topLeft();
    g.Dc.OknoRozsah = fRamec.size();
    PrehrajWmf(fData, g);
  }
}

QImage DekodujDib(const QByteArray& aDib) {
  tCteniZaznamu r(aDib.constData(), aDib.size());
  const Cardinal hlava = r.U32(0);
  Integer w, h, bity, barev = 0;
  if (hlava == 12) {
    w = r.U16(4);
    h = r.I16(6);
    bity = r.U16(10);
    if (bity <= 8) barev = 3 << bity;
  } else if (hlava >= 40 && hlava <= 124) {
    w = r.I32(4);
    h = r.I32(8);
    bity = r.U16(14);
    const Cardinal pouzito = r.U32(32), komprese = r.U32(16);
    // No bitmap has more than 256 colours in its table.
    if (pouzito > 256) return {};
    // The table's size in bytes, four for each colour; a count of 0 means the full table, so 8
    // bits give 1024. Only the 40-byte header has its colour masks behind it, and they move the
    // bits further on.
    barev = 4 * Integer(pouzito ? pouzito : bity <= 8 ? 1u << bity : 0u);
    if (hlava == 40 && (komprese == 3 || komprese == 6)) barev += komprese == 3 ? 12 : 16;
  } else {
    return {};
  }
  if (r.Chyba || w <= 0 || h == 0 || h == INT32_MIN || bity > 32 || int64_t(w) * std::abs(int64_t(h)) > MaxPixeluDib)
    return {};
  const int64_t posun = 14 + int64_t(hlava) + barev;
  if (posun - 14 > aDib.size()) return {};
  QByteArray bmp("BM", 2);
  const auto pridej32 = [&](Cardinal v) {
    v = qToLittleEndian(v);
    bmp.append(reinterpret_cast<const char*>(&v), 4);
  };
  pridej32(Cardinal(14 + aDib.size()));
  pridej32(0);
  pridej32(Cardinal(posun));
  bmp.append(aDib);
  QBuffer b(&bmp);
  QImageReader cteni(&b, "BMP");
  // In megabytes. At 4 bytes a pixel, MaxPixeluDib comes to 256 MB, so a picture that passed the
  // check above fits.
  cteni.setAllocationLimit(512);
  QImage o = cteni.read();
  return o;
}
