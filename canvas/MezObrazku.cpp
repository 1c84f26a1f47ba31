#include "canvas/MezObrazku.h"

#include "canvas/FiBitmapa.h"
#include "platform/CekaniSOknem.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <FreeImage.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <atomic>

namespace {

// FreeImage reads a TStream through these; nothing may throw across the library. A
// decoding the user cancelled reads no more: the library ends as at the end of a file.
unsigned DLL_CALLCONV CtiZProudu(void* aKam, unsigned aVelikost, unsigned aPocet, fi_handle aProud) {
  if (aVelikost == 0 || ZrusenoVlakno()) return 0;
  try {
    const int64_t precteno = static_cast<TStream*>(aProud)->Read(aKam, static_cast<int64_t>(aVelikost) * aPocet);
    return static_cast<unsigned>(precteno / aVelikost);
  } catch (...) {
    return 0;
  }
}

unsigned DLL_CALLCONV ZapisDoProudu(void*, unsigned, unsigned, fi_handle) { return 0; }

int DLL_CALLCONV PosunVProudu(fi_handle aProud, long aPosun, int aOdkud) {
  try {
    const TSeekOrigin odkud = aOdkud == SEEK_SET   ? TSeekOrigin::soBeginning
                              : aOdkud == SEEK_END ? TSeekOrigin::soEnd
                                                   : TSeekOrigin::soCurrent;
    static_cast<TStream*>(aProud)->Seek(aPosun, odkud);
    return 0;
  } catch (...) {
    return -1;
  }
}

long DLL_CALLCONV PoziceVProudu(fi_handle aProud) {
  try {
    return static_cast<long>(static_cast<TStream*>(aProud)->Position());
  } catch (...) {
    return -1;
  }
}

// The headers of the formats FreeImage reads only whole (or at too great a cost), as far
// as their size. Each looks at the first bytes of the file and answers false when it
// cannot tell.
class tHlavicka {
public:
  explicit tHlavicka(QByteArrayView aData) : fData(aData) {}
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

// JPEG's frame header among its markers. FreeImage would start the decoder for the
// header alone, which for a progressive picture takes memory for all its pixels.
bool RozmeryJpg(const tHlavicka& h, int64_t& w, int64_t& v) {
  if (!h.Je(0, 2) || h.B(0) != 0xFF || h.B(1) != 0xD8) return false;
  for (qsizetype p = 2; h.Je(p, 4);) {
    if (h.B(p) != 0xFF) return false;
    const uint32_t znacka = h.B(p + 1);
    if (znacka == 0xFF) {
      ++p;
      continue;
    }
    if (znacka >= 0xC0 && znacka <= 0xCF && znacka != 0xC4 && znacka != 0xC8 && znacka != 0xCC) {
      if (!h.Je(p, 9)) return false;
      v = h.Be16(p + 5);
      w = h.Be16(p + 7);
      return true;
    }
    if (znacka == 0xD9 || znacka == 0xDA) return false;
    p += znacka == 0x01 || (znacka >= 0xD0 && znacka <= 0xD8) ? 2 : 2 + static_cast<qsizetype>(h.Be16(p + 2));
  }
  return false;
}

// The logical screen, and the first picture in it.
bool RozmeryGif(const tHlavicka& h, int64_t& w, int64_t& v) {
  if (!h.Je(0, 13)) return false;
  w = h.Le16(6);
  v = h.Le16(8);
  qsizetype p = 13 + ((h.B(10) & 0x80) ? 3 * (qsizetype{2} << (h.B(10) & 7)) : 0);
  while (h.Je(p, 1)) {
    const uint32_t blok = h.B(p++);
    if (blok == 0x2C) {
      if (!h.Je(p, 8)) return false;
      w = std::max<int64_t>(w, h.Le16(p) + h.Le16(p + 4));
      v = std::max<int64_t>(v, h.Le16(p + 2) + h.Le16(p + 6));
      return true;
    }
    if (blok != 0x21 || !h.Je(p, 1)) return false;
    ++p;
    for (uint32_t n = 1; n != 0 && h.Je(p, 1); p += n) n = h.B(p++);
  }
  return false;
}

// The codestream's image and tile size segment.
bool RozmeryJ2k(const tHlavicka& h, qsizetype aOd, int64_t& w, int64_t& v) {
  if (!h.Je(aOd, 24) || h.Be16(aOd) != 0xFF4F || h.Be16(aOd + 2) != 0xFF51) return false;
  w = std::max<int64_t>(int64_t{h.Be32(aOd + 8)} - h.Be32(aOd + 16), 0);
  v = std::max<int64_t>(int64_t{h.Be32(aOd + 12)} - h.Be32(aOd + 20), 0);
  return true;
}

// JPEG 2000's boxes: the image header in the header box, and the codestream itself.
bool RozmeryJp2(const tHlavicka& h, int64_t& w, int64_t& v) {
  bool znamy = false;
  w = v = 0;
  // The boxes from aOd to aKonec; aVnorit is called for the header box's inside.
  const auto boxy = [&](qsizetype aOd, qsizetype aKonec, const auto& aVnorit) {
    for (qsizetype p = aOd; p < aKonec && h.Je(p, 8);) {
      qsizetype delka = h.Be32(p), data = p + 8;
      if (delka == 1 && h.Je(p, 16)) {
        delka = static_cast<qsizetype>(std::min<uint64_t>(uint64_t{h.Be32(p + 8)} << 32 | h.Be32(p + 12), INT32_MAX));
        data = p + 16;
      } else if (delka == 0) {
        delka = aKonec - p;
      }
      if (delka < data - p) return;
      const QByteArrayView typ = h.Text(p + 4, 4);
      int64_t bw = 0, bv = 0;
      if (typ == "ihdr" && h.Je(data, 8)) {
        bv = h.Be32(data);
        bw = h.Be32(data + 4);
        znamy = true;
      } else if (typ == "jp2c" && RozmeryJ2k(h, data, bw, bv)) {
        znamy = true;
      } else if (typ == "jp2h") {
        aVnorit(data, std::min(p + delka, aKonec));
      }
      w = std::max(w, bw);
      v = std::max(v, bv);
      if (delka > aKonec - p) return;
      p += delka;
    }
  };
  const auto bezVnoreni = [](qsizetype, qsizetype) {};
  boxy(0, h.Delka(), [&](qsizetype aOd, qsizetype aKonec) { boxy(aOd, aKonec, bezVnoreni); });
  return znamy;
}

bool RozmeryBezFreeImage(FREE_IMAGE_FORMAT aFormat, const tHlavicka& h, int64_t& w, int64_t& v) {
  switch (aFormat) {
    case FIF_JPEG: return RozmeryJpg(h, w, v);
    case FIF_GIF: return RozmeryGif(h, w, v);
    case FIF_J2K: return RozmeryJ2k(h, 0, w, v);
    case FIF_JP2: return RozmeryJp2(h, w, v);
    default: return false;
  }
}

// How much of a file the headers above may look at.
constexpr int64_t DelkaHlavicky = int64_t{1} << 20;

// The numbers of a binary PNM header as FreeImage reads them: whatever is no digit (a
// comment to its line's end) is passed over, and one byte ends each number. The offset
// of the pixels, or -1 when the header is cut short.
qsizetype CislaPnm(const tHlavicka& h, double* aCisla, int aPocet) {
  qsizetype p = 2;
  for (int i = 0; i < aPocet; ++i) {
    for (; h.Je(p, 1) && (h.B(p) < '0' || h.B(p) > '9'); ++p)
      if (h.B(p) == '#')
        while (h.Je(p + 1, 1) && h.B(p + 1) != '\n') ++p;
    if (!h.Je(p, 1)) return -1;
    aCisla[i] = 0;
    for (; h.Je(p, 1) && h.B(p) >= '0' && h.B(p) <= '9'; ++p) aCisla[i] = aCisla[i] * 10 + (h.B(p) - '0');
    ++p;
  }
  return p;
}

// The bytes from the file's start to the end of the pixels of an uncompressed picture:
// a BMP's rows as it pads them, a Targa's after its colour map, a binary PNM's after its
// header. 0 where the format compresses them or the header does not tell.
double DelkaNekomprimovanehoObrazku(FREE_IMAGE_FORMAT aFormat, const tHlavicka& h) {
  switch (aFormat) {
    case FIF_BMP: {
      // Headers of 40 bytes and more; OS/2's older one has no compression field.
      if (!h.Je(0, 34) || h.Le32(14) < 40) return 0;
      const uint32_t komprese = h.Le32(30);
      if (komprese != 0 && komprese != 3 && komprese != 6) return 0;
      const double w = std::abs(double(static_cast<int32_t>(h.Le32(18))));
      const double v = std::abs(double(static_cast<int32_t>(h.Le32(22))));
      return h.Le32(10) + std::ceil(w * h.Le16(28) / 32) * 4 * v;
    }
    case FIF_TARGA: {
      if (!h.Je(0, 18) || h.B(2) < 1 || h.B(2) > 3) return 0;
      const double mapa = h.B(1) ? double(h.Le16(5)) * ((h.B(7) + 7) / 8) : 0;
      return 18 + h.B(0) + mapa + double(h.Le16(12)) * h.Le16(14) * ((h.B(16) + 7) / 8);
    }
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW: {
      // FreeImage tells every PNM as its first kind; the magic number tells the binary ones.
      if (!h.Je(0, 2) || h.B(0) != 'P' || h.B(1) < '4' || h.B(1) > '6') return 0;
      const uint32_t druh = h.B(1);
      double c[3] = {};
      const qsizetype pixely = CislaPnm(h, c, druh == '4' ? 2 : 3);
      if (pixely < 0) return 0;
      if (druh == '4') return pixely + std::ceil(c[0] / 8) * c[1];
      return pixely + c[0] * c[1] * (c[2] > 255 ? 2 : 1) * (druh == '6' ? 3 : 1);
    }
    default: return 0;
  }
}

}  // namespace

bool JePovolenyFormatObrazku(int aFormat) {
  switch (aFormat) {
    case FIF_JPEG:
    case FIF_PNG:
    case FIF_GIF:
    case FIF_BMP:
    case FIF_TIFF:
    case FIF_WEBP:
    case FIF_TARGA:
    case FIF_ICO:
    case FIF_J2K:
    case FIF_JP2:
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW: return true;
    default: return false;
  }
}

const FreeImageIO& IoProudu() {
  static FreeImageIO io{CtiZProudu, ZapisDoProudu, PosunVProudu, PoziceVProudu};
  return io;
}

bool ZrusenoVlakno() {
  const std::atomic<bool>* zruseni = PriznakZruseniVlakna();
  return zruseni && *zruseni;
}

int TypObrazku(TStream& aProud, const QString& aTyp) {
  FreeImageIO io = IoProudu();
  FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeFromHandle(&io, &aProud, 0);
  if (fif == FIF_UNKNOWN && !aTyp.isEmpty()) fif = FreeImage_GetFIFFromFilename(QFile::encodeName(aTyp).constData());
  return fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif) ? fif : FIF_UNKNOWN;
}

QString TextNepovolenyFormat(int aFormat) {
  return QCoreApplication::translate("MezObrazku", "Obrázky ve formátu %1 program nenačítá; uložte prosím obrázek jako PNG nebo JPEG.")
      .arg(QString::fromLatin1(FreeImage_GetFormatFromFIF(static_cast<FREE_IMAGE_FORMAT>(aFormat))));
}

QString TextObrazekPrilisVelky(int64_t aSirka, int64_t aVyska) {
  return QCoreApplication::translate("ObrazkyJpg", "Obrázek je příliš velký (%1 × %2 bodů).").arg(aSirka).arg(aVyska);
}

bool RozmeryObrazku(TStream& aProud, const QString& aTyp, int64_t& aSirka, int64_t& aVyska) {
  aSirka = aVyska = 0;
  const int64_t zacatek = aProud.Position();
  bool znamy = false;
  try {
    const auto fif = static_cast<FREE_IMAGE_FORMAT>(TypObrazku(aProud, aTyp));
    aProud.SetPosition(zacatek);
    if (!JePovolenyFormatObrazku(fif)) return false;
    if (fif != FIF_JPEG && FreeImage_FIFSupportsNoPixels(fif)) {
      FreeImageIO io = IoProudu();
      const tFiBitmapa hlavicka(FreeImage_LoadFromHandle(fif, &io, &aProud, FIF_LOAD_NOPIXELS));
      if (hlavicka) {
        aSirka = FreeImage_GetWidth(hlavicka.get());
        aVyska = FreeImage_GetHeight(hlavicka.get());
        znamy = true;
      }
    } else {
      QByteArray data(static_cast<qsizetype>(std::clamp<int64_t>(aProud.Zbyva(), 0, DelkaHlavicky)), '\0');
      data.resize(static_cast<qsizetype>(aProud.Read(data.data(), data.size())));
      znamy = RozmeryBezFreeImage(fif, tHlavicka(data), aSirka, aVyska);
    }
    aProud.SetPosition(zacatek);
  } catch (const Exception&) {
    return false;
  }
  return znamy && aSirka > 0 && aVyska > 0;
}

bool RozmeryObrazkuSouboru(const QString& aSoubor, int64_t& aSirka, int64_t& aVyska) {
  aSirka = aVyska = 0;
  if (!QFileInfo(aSoubor).isFile()) return false;
  try {
    TFileStream proud(aSoubor, TFileStream::fmOpenRead);
    return RozmeryObrazku(proud, aSoubor, aSirka, aVyska);
  } catch (const Exception&) {
    return false;
  }
}

void KontrolujCelePixely(TStream& aProud, int aFormat) {
  const int64_t zacatek = aProud.Position();
  const int64_t zbyva = aProud.Zbyva();
  QByteArray data(static_cast<qsizetype>(std::clamp<int64_t>(zbyva, 0, DelkaHlavicky)), '\0');
  data.resize(static_cast<qsizetype>(aProud.Read(data.data(), data.size())));
  aProud.SetPosition(zacatek);
  const double potreba = DelkaNekomprimovanehoObrazku(static_cast<FREE_IMAGE_FORMAT>(aFormat), tHlavicka(data));
  if (potreba > static_cast<double>(zbyva))
    throw EReadError(QCoreApplication::translate("MezObrazku", "Soubor obrázku je neúplný (jeho body potřebují %1 "
                                                               "bajtů, soubor jich má %2).")
                         .arg(potreba, 0, 'f', 0)
                         .arg(zbyva));
}

void KontrolujRozmeryObrazku(int64_t aSirka, int64_t aVyska) {
  if (aSirka > MaxPixeluObrazku / std::max<int64_t>(aVyska, 1)) throw EReadError(TextObrazekPrilisVelky(aSirka, aVyska));
}

void DekodujSCekanim(int64_t aPixelu, const QString& aText, const std::function<void()>& aPrace) {
  const QCoreApplication* aplikace = QCoreApplication::instance();
  // One past the limit fails at once, before it is decoded.
  if (aPixelu < PixeluVelkehoObrazku || aPixelu > MaxPixeluObrazku || !qobject_cast<const QGuiApplication*>(aplikace) ||
      QThread::currentThread() != aplikace->thread()) {
    aPrace();
    return;
  }
  CekejNaVlakno(aText, aPrace);
}

QString TextCekaniNaObrazek(const QString& aSoubor) {
  return aSoubor.isEmpty() ? QCoreApplication::translate("MezObrazku", "Načítá se obrázek...")
                           : QCoreApplication::translate("MezObrazku", "Načítá se obrázek \"%1\"...").arg(aSoubor);
}
