#include "canvas/HlavickaObrazku.h"

#include "canvas/FiBitmapa.h"
#include "canvas/MezObrazku.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <FreeImage.h>
#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The first bytes of a file, read by the headers below, which answer false when they
// cannot tell.
class tBajty {
public:
  explicit tBajty(QByteArrayView aData) : fData(aData) {}
  bool Je(qsizetype aOd, qsizetype aDelka) const { return aOd >= 0 && aDelka >= 0 && aOd <= fData.size() - aDelka; }
  uint32_t B(qsizetype aOd) const { return static_cast<uint8_t>(fData[aOd]); }
  uint32_t Be16(qsizetype aOd) const { return B(aOd) << 8 | B(aOd + 1); }
  uint32_t Be32(qsizetype aOd) const { return Be16(aOd) << 16 | Be16(aOd + 2); }
  uint32_t Le16(qsizetype aOd) const { return B(aOd) | B(aOd + 1) << 8; }
  uint32_t Le32(qsizetype aOd) const { return Le16(aOd) | Le16(aOd + 2) << 16; }
  QByteArrayView Text(qsizetype aOd, qsizetype aDelka) const { return Je(aOd, aDelka) ? fData.sliced(aOd, aDelka) : QByteArrayView(); }
  qsizetype Delka() const { return fData.size(); }

private:
  QByteArrayView fData;
};

// Bits a decoder holds for a pixel of aSlozek samples of aBitu bits each (more than 8
// take two bytes).
int32_t BituVzorku(uint32_t aSlozek, uint32_t aBitu) { return static_cast<int32_t>(aSlozek * (aBitu > 8 ? 16 : 8)); }

const char PodpisPng[] = "\x89PNG\r\n\x1a\n";

// The header chunk: size, bit depth and the colour type's samples (grey, -, RGB, palette,
// grey and alpha, -, RGBA).
bool HlavickaPng(const tBajty& b, tHlavickaObrazku& h) {
  if (b.Text(0, 8) != QByteArrayView(PodpisPng, 8) || b.Text(12, 4) != "IHDR" || !b.Je(16, 10)) return false;
  static const int slozek[] = {1, 0, 3, 1, 2, 0, 4};
  const uint32_t typ = b.B(25), hloubka = b.B(24);
  if (typ > 6 || slozek[typ] == 0 || hloubka == 0 || hloubka > 16) return false;
  h.Sirka = b.Be32(16);
  h.Vyska = b.Be32(20);
  h.Slozek = slozek[typ];
  h.BituNaBod = typ == 3 ? static_cast<int32_t>(hloubka) : BituVzorku(slozek[typ], hloubka);
  return true;
}

// JPEG's frame header among its markers. The library would start the decoder for the
// header alone, which for a progressive picture takes memory for all its coefficients.
bool HlavickaJpg(const tBajty& b, tHlavickaObrazku& h) {
  if (!b.Je(0, 2) || b.B(0) != 0xFF || b.B(1) != 0xD8) return false;
  for (qsizetype p = 2; b.Je(p, 4);) {
    if (b.B(p) != 0xFF) return false;
    const uint32_t znacka = b.B(p + 1);
    if (znacka == 0xFF) {
      ++p;
      continue;
    }
    if (znacka >= 0xC0 && znacka <= 0xCF && znacka != 0xC4 && znacka != 0xC8 && znacka != 0xCC) {
      if (!b.Je(p, 10)) return false;
      h.Vyska = b.Be16(p + 5);
      h.Sirka = b.Be16(p + 7);
      h.Slozek = static_cast<int32_t>(b.B(p + 9));
      h.BituNaBod = BituVzorku(b.B(p + 9), b.B(p + 4));
      h.Progresivni = (znacka & 3) == 2;
      return true;
    }
    if (znacka == 0xD9 || znacka == 0xDA) return false;
    p += znacka == 0x01 || (znacka >= 0xD0 && znacka <= 0xD8) ? 2 : 2 + static_cast<qsizetype>(b.Be16(p + 2));
  }
  return false;
}

// The logical screen, and the first picture in it; a palette of 8 bits.
bool HlavickaGif(const tBajty& b, tHlavickaObrazku& h) {
  if (!b.Je(0, 13)) return false;
  h.Sirka = b.Le16(6);
  h.Vyska = b.Le16(8);
  h.BituNaBod = 8;
  qsizetype p = 13 + ((b.B(10) & 0x80) ? 3 * (qsizetype{2} << (b.B(10) & 7)) : 0);
  while (b.Je(p, 1)) {
    const uint32_t blok = b.B(p++);
    if (blok == 0x2C) {
      if (!b.Je(p, 8)) return false;
      h.Sirka = std::max<int64_t>(h.Sirka, b.Le16(p) + b.Le16(p + 4));
      h.Vyska = std::max<int64_t>(h.Vyska, b.Le16(p + 2) + b.Le16(p + 6));
      return true;
    }
    if (blok != 0x21 || !b.Je(p, 1)) return false;
    ++p;
    for (uint32_t n = 1; n != 0 && b.Je(p, 1); p += n) n = b.B(p++);
  }
  return false;
}

// The codestream's image and tile size segment; components it does not list in the bytes
// read count as four of 16 bits.
bool HlavickaJ2k(const tBajty& b, qsizetype aOd, tHlavickaObrazku& h) {
  if (!b.Je(aOd, 24) || b.Be16(aOd) != 0xFF4F || b.Be16(aOd + 2) != 0xFF51) return false;
  h.Sirka = std::max<int64_t>(int64_t{b.Be32(aOd + 8)} - b.Be32(aOd + 16), 0);
  h.Vyska = std::max<int64_t>(int64_t{b.Be32(aOd + 12)} - b.Be32(aOd + 20), 0);
  const uint32_t slozek = b.Je(aOd + 40, 2) ? b.Be16(aOd + 40) : 0;
  int32_t bitu = 0;
  for (uint32_t i = 0; i < slozek && bitu < 64 * 16; ++i)
    bitu += b.Je(aOd + 42 + 3 * i, 1) ? BituVzorku(1, (b.B(aOd + 42 + 3 * i) & 0x7F) + 1) : 16;
  h.BituNaBod = std::clamp<int32_t>(bitu, 8, 64 * 16);
  if (slozek == 0) h.BituNaBod = 64;
  return true;
}

// JPEG 2000's boxes: the image header in the header box, and the codestream itself; the
// larger of what they state.
bool HlavickaJp2(const tBajty& b, tHlavickaObrazku& h) {
  bool znamy = false;
  h = {};
  const auto pridej = [&](const tHlavickaObrazku& aBox) {
    h.Sirka = std::max(h.Sirka, aBox.Sirka);
    h.Vyska = std::max(h.Vyska, aBox.Vyska);
    h.BituNaBod = std::max(h.BituNaBod, aBox.BituNaBod);
    znamy = true;
  };
  // The boxes from aOd to aKonec; aVnorit is called for the header box's inside.
  const auto boxy = [&](qsizetype aOd, qsizetype aKonec, const auto& aVnorit) {
    for (qsizetype p = aOd; p < aKonec && b.Je(p, 8);) {
      qsizetype delka = b.Be32(p), data = p + 8;
      if (delka == 1 && b.Je(p, 16)) {
        delka = static_cast<qsizetype>(std::min<uint64_t>(uint64_t{b.Be32(p + 8)} << 32 | b.Be32(p + 12), INT32_MAX));
        data = p + 16;
      } else if (delka == 0) {
        delka = aKonec - p;
      }
      if (delka < data - p) return;
      const QByteArrayView typ = b.Text(p + 4, 4);
      tHlavickaObrazku box;
      if (typ == "ihdr" && b.Je(data, 11)) {
        box.Vyska = b.Be32(data);
        box.Sirka = b.Be32(data + 4);
        box.BituNaBod = BituVzorku(b.Be16(data + 8), (b.B(data + 10) & 0x7F) + 1);
        pridej(box);
      } else if (typ == "jp2c" && HlavickaJ2k(b, data, box)) {
        pridej(box);
      } else if (typ == "jp2h") {
        aVnorit(data, std::min(p + delka, aKonec));
      }
      if (delka > aKonec - p) return;
      p += delka;
    }
  };
  const auto bezVnoreni = [](qsizetype, qsizetype) {};
  boxy(0, b.Delka(), [&](qsizetype aOd, qsizetype aKonec) { boxy(aOd, aKonec, bezVnoreni); });
  return znamy;
}

// WebP's first chunk: a lossy frame, a lossless one or the extended header with the
// canvas. The decoder gives RGB, or RGBA when the picture says it has alpha.
bool HlavickaWebp(const tBajty& b, tHlavickaObrazku& h) {
  if (b.Text(0, 4) != "RIFF" || b.Text(8, 4) != "WEBP" || !b.Je(12, 8)) return false;
  const QByteArrayView typ = b.Text(12, 4);
  bool alfa = false;
  if (typ == "VP8 " && b.Je(20, 10) && b.B(23) == 0x9D && b.B(24) == 0x01 && b.B(25) == 0x2A) {
    h.Sirka = b.Le16(26) & 0x3FFF;
    h.Vyska = b.Le16(28) & 0x3FFF;
  } else if (typ == "VP8L" && b.Je(20, 5) && b.B(20) == 0x2F) {
    const uint32_t bity = b.Le32(21);
    h.Sirka = (bity & 0x3FFF) + 1;
    h.Vyska = (bity >> 14 & 0x3FFF) + 1;
    alfa = bity >> 28 & 1;
  } else if (typ == "VP8X" && b.Je(20, 10)) {
    alfa = b.B(20) & 0x10;
    h.Sirka = int64_t{b.Le16(24) | b.B(26) << 16} + 1;
    h.Vyska = int64_t{b.Le16(27) | b.B(29) << 16} + 1;
  } else {
    return false;
  }
  h.Slozek = alfa ? 4 : 3;
  h.BituNaBod = 8 * h.Slozek;
  return true;
}

bool HlavickaBezFreeImage(FREE_IMAGE_FORMAT aFormat, const tBajty& b, tHlavickaObrazku& h) {
  switch (aFormat) {
    case FIF_PNG: return HlavickaPng(b, h);
    case FIF_JPEG: return HlavickaJpg(b, h);
    case FIF_GIF: return HlavickaGif(b, h);
    case FIF_J2K: return HlavickaJ2k(b, 0, h);
    case FIF_JP2: return HlavickaJp2(b, h);
    case FIF_WEBP: return HlavickaWebp(b, h);
    default: return false;
  }
}

// How much of a file the headers above may look at.
constexpr int64_t DelkaHlavicky = int64_t{1} << 20;

QByteArray ZacatekProudu(TStream& aProud) {
  const int64_t zacatek = aProud.Position();
  QByteArray data(static_cast<qsizetype>(std::clamp<int64_t>(aProud.Zbyva(), 0, DelkaHlavicky)), '\0');
  data.resize(static_cast<qsizetype>(aProud.Read(data.data(), data.size())));
  aProud.SetPosition(zacatek);
  return data;
}

// The numbers of a binary PNM header as FreeImage reads them: whatever is no digit (a
// comment to its line's end) is passed over, and one byte ends each number. The offset
// of the pixels, or -1 when the header is cut short.
qsizetype CislaPnm(const tBajty& b, double* aCisla, int aPocet) {
  qsizetype p = 2;
  for (int i = 0; i < aPocet; ++i) {
    for (; b.Je(p, 1) && (b.B(p) < '0' || b.B(p) > '9'); ++p)
      if (b.B(p) == '#')
        while (b.Je(p + 1, 1) && b.B(p + 1) != '\n') ++p;
    if (!b.Je(p, 1)) return -1;
    aCisla[i] = 0;
    for (; b.Je(p, 1) && b.B(p) >= '0' && b.B(p) <= '9'; ++p) aCisla[i] = aCisla[i] * 10 + (b.B(p) - '0');
    ++p;
  }
  return p;
}

// The bytes from the file's start to the end of the pixels of an uncompressed picture:
// a BMP's rows as it pads them, a Targa's after its colour map, a binary PNM's after its
// header. 0 where the format compresses them or the header does not tell.
double DelkaNekomprimovanehoObrazku(FREE_IMAGE_FORMAT aFormat, const tBajty& b) {
  switch (aFormat) {
    case FIF_BMP: {
      // Headers of 40 bytes and more; OS/2's older one has no compression field.
      if (!b.Je(0, 34) || b.Le32(14) < 40) return 0;
      const uint32_t komprese = b.Le32(30);
      if (komprese != 0 && komprese != 3 && komprese != 6) return 0;
      const double w = std::abs(double(static_cast<int32_t>(b.Le32(18))));
      const double v = std::abs(double(static_cast<int32_t>(b.Le32(22))));
      return b.Le32(10) + std::ceil(w * b.Le16(28) / 32) * 4 * v;
    }
    case FIF_TARGA: {
      if (!b.Je(0, 18) || b.B(2) < 1 || b.B(2) > 3) return 0;
      const double mapa = b.B(1) ? double(b.Le16(5)) * ((b.B(7) + 7) / 8) : 0;
      return 18 + b.B(0) + mapa + double(b.Le16(12)) * b.Le16(14) * ((b.B(16) + 7) / 8);
    }
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW: {
      // FreeImage tells every PNM as its first kind; the magic number tells the binary ones.
      if (!b.Je(0, 2) || b.B(0) != 'P' || b.B(1) < '4' || b.B(1) > '6') return 0;
      const uint32_t druh = b.B(1);
      double c[3] = {};
      const qsizetype pixely = CislaPnm(b, c, druh == '4' ? 2 : 3);
      if (pixely < 0) return 0;
      if (druh == '4') return pixely + std::ceil(c[0] / 8) * c[1];
      return pixely + c[0] * c[1] * (c[2] > 255 ? 2 : 1) * (druh == '6' ? 3 : 1);
    }
    default: return 0;
  }
}

// The chunks of a PNG no picture needs: their texts inflate to any size.
bool JeMetadatPng(QByteArrayView aTyp) {
  return aTyp == "tEXt" || aTyp == "zTXt" || aTyp == "iTXt" || aTyp == "iCCP" || aTyp == "eXIf";
}

}  // namespace

bool CtiHlavickuObrazku(TStream& aProud, const QString& aTyp, tHlavickaObrazku& aHlavicka) {
  aHlavicka = {};
  const int64_t zacatek = aProud.Position();
  bool znamy = false;
  try {
    const auto fif = static_cast<FREE_IMAGE_FORMAT>(TypObrazku(aProud, aTyp));
    aProud.SetPosition(zacatek);
    if (!JePovolenyFormatObrazku(fif)) return false;
    const QByteArray data = ZacatekProudu(aProud);
    znamy = HlavickaBezFreeImage(fif, tBajty(data), aHlavicka);
    if (!znamy && fif != FIF_JPEG && fif != FIF_PNG && fif != FIF_WEBP && FreeImage_FIFSupportsNoPixels(fif)) {
      FreeImageIO io = IoProudu();
      const tFiBitmapa hlavicka(FreeImage_LoadFromHandle(fif, &io, &aProud, FIF_LOAD_NOPIXELS));
      if (hlavicka) {
        aHlavicka.Sirka = FreeImage_GetWidth(hlavicka.get());
        aHlavicka.Vyska = FreeImage_GetHeight(hlavicka.get());
        aHlavicka.BituNaBod = static_cast<int32_t>(FreeImage_GetBPP(hlavicka.get()));
        znamy = true;
      }
    }
    aProud.SetPosition(zacatek);
  } catch (const Exception&) {
    return false;
  }
  return znamy && aHlavicka.Sirka > 0 && aHlavicka.Vyska > 0;
}

bool CtiHlavickuObrazku(QByteArrayView aData, tHlavickaObrazku& aHlavicka) {
  TCteniZPameti proud(aData);
  return CtiHlavickuObrazku(proud, QString(), aHlavicka);
}

void KontrolujCelePixely(TStream& aProud, int aFormat) {
  const int64_t zbyva = aProud.Zbyva();
  const double potreba =
      DelkaNekomprimovanehoObrazku(static_cast<FREE_IMAGE_FORMAT>(aFormat), tBajty(ZacatekProudu(aProud)));
  if (potreba > static_cast<double>(zbyva))
    throw EReadError(QCoreApplication::translate("MezObrazku", "Soubor obrázku je neúplný (jeho body potřebují %1 "
                                                               "bajtů, soubor jich má %2).")
                         .arg(potreba, 0, 'f', 0)
                         .arg(zbyva));
}

bool PngBezMetadat(TStream& aProud, QByteArray& aBezMetadat) {
  const int64_t zacatek = aProud.Position();
  const int64_t konec = aProud.Size();
  char podpis[8] = {};
  if (aProud.Read(podpis, 8) != 8 || QByteArrayView(podpis, 8) != QByteArrayView(PodpisPng, 8)) {
    aProud.SetPosition(zacatek);
    return false;
  }
  // The chunks to keep, as offsets and lengths; the walk only seeks over their data. What
  // follows a chunk whose length runs past the end stays as it is, for the decoder to
  // tell it damaged.
  std::vector<std::pair<int64_t, int64_t>> useky{{zacatek, 8}};
  bool vynechan = false;
  int64_t p = zacatek + 8;
  while (p < konec) {
    uint8_t h[8];
    aProud.SetPosition(p);
    if (aProud.Read(h, 8) != 8) break;
    const int64_t delka = 12 + (int64_t{h[0]} << 24 | h[1] << 16 | h[2] << 8 | h[3]);
    const QByteArrayView typ(reinterpret_cast<const char*>(h + 4), 4);
    if (delka > konec - p) break;
    if (JeMetadatPng(typ))
      vynechan = true;
    else if (!useky.empty() && useky.back().first + useky.back().second == p)
      useky.back().second += delka;
    else
      useky.emplace_back(p, delka);
    p += delka;
    if (typ == "IEND") break;
  }
  if (p < konec) useky.emplace_back(p, konec - p);
  if (vynechan) {
    int64_t celkem = 0;
    for (const auto& u : useky) celkem += u.second;
    aBezMetadat = QByteArray(static_cast<qsizetype>(celkem), Qt::Uninitialized);
    char* kam = aBezMetadat.data();
    for (const auto& u : useky) {
      aProud.SetPosition(u.first);
      aProud.ReadBuffer(kam, u.second);
      kam += u.second;
    }
  }
  aProud.SetPosition(zacatek);
  return vynechan;
}
