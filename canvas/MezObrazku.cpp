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
#include <atomic>
#include <cmath>

#include <malloc.h>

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

QString TextNeniObrazek() {
  return QCoreApplication::translate("MezObrazku", "Soubor není obrázek v žádném z formátů, které program načítá.");
}

QString TextPoskozenyObrazek(const QString& aFormat) {
  return aFormat.isEmpty()
             ? QCoreApplication::translate("MezObrazku", "Obrázek je poškozený nebo useknutý.")
             : QCoreApplication::translate("MezObrazku", "Obrázek ve formátu %1 je poškozený nebo useknutý.").arg(aFormat);
}

QString TextObrazekPrilisVelkyProPamet(int64_t aSirka, int64_t aVyska, int64_t aPamet) {
  return QCoreApplication::translate("MezObrazku", "Obrázek je příliš velký (%1 × %2 bodů): jeho načtení by "
                                                   "potřebovalo %3 MB paměti, nejvýše lze %4 MB.")
      .arg(aSirka)
      .arg(aVyska)
      .arg((aPamet + (1 << 20) - 1) >> 20)
      .arg(MaxPametiObrazku >> 20);
}

bool RozmeryObrazku(TStream& aProud, const QString& aTyp, int64_t& aSirka, int64_t& aVyska) {
  tHlavickaObrazku h;
  const bool znamy = CtiHlavickuObrazku(aProud, aTyp, h);
  aSirka = h.Sirka;
  aVyska = h.Vyska;
  return znamy;
}

bool RozmeryObrazkuSouboru(const QString& aSoubor, int64_t& aSirka, int64_t& aVyska) {
  tHlavickaObrazku h;
  const bool znamy = HlavickaObrazkuSouboru(aSoubor, h);
  aSirka = h.Sirka;
  aVyska = h.Vyska;
  return znamy;
}

bool HlavickaObrazkuSouboru(const QString& aSoubor, tHlavickaObrazku& aHlavicka, int64_t* aBajtu) {
  aHlavicka = {};
  if (aBajtu) *aBajtu = 0;
  if (!QFileInfo(aSoubor).isFile()) return false;
  try {
    TFileStream proud(aSoubor, TFileStream::fmOpenRead);
    if (aBajtu) *aBajtu = proud.Size();
    return CtiHlavickuObrazku(proud, aSoubor, aHlavicka);
  } catch (const Exception&) {
    return false;
  }
}

int64_t PametDekodovani(const tHlavickaObrazku& h) {
  const double bodu = double(h.Sirka) * double(h.Vyska);
  const double bajtu =
      bodu * (std::max(h.BituNaBod, 1) / 8.0 + 4) + (h.Progresivni ? bodu * std::max(h.Slozek, 1) * 2 : 0);
  return bajtu >= 0x1p62 ? int64_t{1} << 62 : static_cast<int64_t>(std::ceil(bajtu));
}

void KontrolujPametObrazku(const tHlavickaObrazku& h) {
  const int64_t pamet = PametDekodovani(h);
  if (pamet > MaxPametiObrazku) throw EReadError(TextObrazekPrilisVelkyProPamet(h.Sirka, h.Vyska, pamet));
}

int64_t PracnostDekodovani(const tHlavickaObrazku& h, int64_t aBajtuSouboru) {
  return PametDekodovani(h) + std::max<int64_t>(aBajtuSouboru, 0);
}

void DekodujSCekanim(const tHlavickaObrazku& aHlavicka, int64_t aBajtuSouboru, const QString& aText,
                     const std::function<void()>& aPrace) {
  const QCoreApplication* aplikace = QCoreApplication::instance();
  // One past the limit fails at once, before it is decoded.
  if (PracnostDekodovani(aHlavicka, aBajtuSouboru) < PracnostVelkehoObrazku ||
      PametDekodovani(aHlavicka) > MaxPametiObrazku || !qobject_cast<const QGuiApplication*>(aplikace) ||
      QThread::currentThread() != aplikace->thread()) {
    aPrace();
    return;
  }
  CekejNaVlakno(aText, aPrace);
}

void VratPametPoDekodovani(int64_t aPamet) {
  // The allocator keeps what a decoder freed in pieces for its next requests; a large
  // decoding's gigabyte would stay with the program until it ends.
  if (aPamet >= PracnostVelkehoObrazku) malloc_trim(0);
}

QString TextCekaniNaObrazek(const QString& aSoubor) {
  return aSoubor.isEmpty() ? QCoreApplication::translate("MezObrazku", "Načítá se obrázek...")
                           : QCoreApplication::translate("MezObrazku", "Načítá se obrázek \"%1\"...").arg(aSoubor);
}
