/*
 * Reads ZIP archives from a file or from bytes in memory, and writes new ones, through minizip.
 * Both constructors end in one handle, the memory one by giving the library a set of callbacks
 * over a cursor. Looking up or listing entries moves the handle's current entry, and the reading
 * step takes whichever is current, so calls on one object must not overlap. Reading reports its
 * outcome as a state, while writing throws EWriteError.
 */
#include "core/ArchivZip.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <unzip.h>
#include <zip.h>
#include <QCoreApplication>

#include "platform/Vyjimky.h"

// A read position over bytes owned by the caller, which must stay alive and unchanged as long as
// the archive is in use.
struct tArchivZip::tPamet {
  const QByteArray* Data = nullptr;
  ZPOS64_T Pozice = 0;
};

namespace {

using tPametZipu = tArchivZip::tPamet;

// The cursor itself serves as the stream, so closing has nothing to free.
voidpf ZipPametOtevri(voidpf aPamet, const void*, int) { return aPamet; }

uLong ZipPametCti(voidpf, voidpf aProud, void* aCil, uLong aVelikost) {
  auto* p = static_cast<tPametZipu*>(aProud);
  const auto velikost = static_cast<ZPOS64_T>(p->Data->size());
  // With 100 bytes and the position at 90, a request for 65536 gives 10. Comparing first keeps the
  // unsigned subtraction from wrapping.
  const ZPOS64_T n = p->Pozice >= velikost ? 0 : std::min<ZPOS64_T>(aVelikost, velikost - p->Pozice);
  std::memcpy(aCil, p->Data->constData() + p->Pozice, n);
  p->Pozice += n;
  return static_cast<uLong>(n);
}

uLong ZipPametZapis(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZipPametPozice(voidpf, voidpf aProud) { return static_cast<tPametZipu*>(aProud)->Pozice; }

// Offsets are unsigned, so they move forward from their origin, and from the end just 0 is
// accepted. With 100 bytes and position 60, an offset of 40 reaches the end, 41 returns −1 and
// leaves the position alone.
long ZipPametPosun(voidpf, voidpf aProud, ZPOS64_T aPosun, int aOdkud) {
  auto* p = static_cast<tPametZipu*>(aProud);
  const auto velikost = static_cast<ZPOS64_T>(p->Data->size());
  ZPOS64_T zaklad = 0;
  if (aOdkud == ZLIB_FILEFUNC_SEEK_CUR)
    zaklad = p->Pozice;
  else if (aOdkud == ZLIB_FILEFUNC_SEEK_END)
    zaklad = velikost;
  else if (aOdkud != ZLIB_FILEFUNC_SEEK_SET)
    return -1;
  // Offsets come from the archive itself: one past the end is refused, not wrapped.
  if (aPosun > velikost || zaklad > velikost - aPosun) return -1;
  p->Pozice = zaklad + aPosun;
  return 0;
}

int ZipPametZavri(voidpf, voidpf) { return 0; }

int ZipPametChyba(voidpf, voidpf) { return 0; }

}  // namespace

tArchivZip::tArchivZip(const QString& aSoubor) : f(unzOpen64(QFile::encodeName(aSoubor).constData())) {}

tArchivZip::tArchivZip(const QByteArray* aData) : fPamet(std::make_unique<tPamet>()) {
  fPamet->Data = aData;
  if (!aData || aData->isEmpty()) return;
  zlib_filefunc64_def funkce{};
  funkce.zopen64_file = ZipPametOtevri;
  funkce.zread_file = ZipPametCti;
  funkce.zwrite_file = ZipPametZapis;
  funkce.ztell64_file = ZipPametPozice;
  funkce.zseek64_file = ZipPametPosun;
  funkce.zclose_file = ZipPametZavri;
  funkce.zerror_file = ZipPametChyba;
  // The library keeps this pointer until unzClose; the cursor lives on the heap, so its address
  // stays the same.
  funkce.opaque = fPamet.get();
  f = unzOpen2_64("", &funkce);
}

tArchivZip::~tArchivZip() {
  // Members are destroyed after this body, so the cursor still exists while the handle closes.
  if (f) unzClose(f);
}

bool tArchivZip::JeOtevreny() const { return f != nullptr; }

QStringList tArchivZip::Polozky() {
  QStringList polozky;
  if (!f) return polozky;
  // The order matches the index of PrectiPolozku, which walks the same way. An error ends the list
  // like its regular end does.
  for (int r = unzGoToFirstFile(f); r == UNZ_OK; r = unzGoToNextFile(f)) {
    unz_file_info64 info{};
    char nazev[1024];
    if (unzGetCurrentFileInfo64(f, &info, nazev, sizeof nazev, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    // Names are UTF-8 when the archive says so, else the old PC code page; ours are UTF-8.
    polozky << QString::fromUtf8(nazev);
  }
  return polozky;
}

// Besides answering, a match becomes the current entry, which Precti depends on. Case matters.
bool tArchivZip::Ma(const QString& aNazev) { return f && unzLocateFile(f, aNazev.toUtf8().constData(), 1) == UNZ_OK; }

tArchivZip::tStav tArchivZip::Precti(const QString& aNazev, qsizetype aLimit, QByteArray& aData) {
  if (!Ma(aNazev)) return tStav::Chybi;
  return PrectiAktualni(aLimit, aData);
}

tArchivZip::tStav tArchivZip::PrectiPolozku(int aIndex, qsizetype aLimit, QByteArray& aData) {
  if (!f || aIndex < 0 || unzGoToFirstFile(f) != UNZ_OK) return tStav::Chybi;
  for (int i = 0; i < aIndex; ++i)
    if (unzGoToNextFile(f) != UNZ_OK) return tStav::Chybi;
  return PrectiAktualni(aLimit, aData);
}

// Needs a current entry. The data count just with Ok: a failure midway can leave a part of them in
// aData.
tArchivZip::tStav tArchivZip::PrectiAktualni(qsizetype aLimit, QByteArray& aData) {
  aData.clear();
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(f, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
      unzOpenCurrentFile(f) != UNZ_OK)
    return tStav::Poskozena;
  // Refuses by the declared size before any memory is reserved for it.
  if (info.uncompressed_size > static_cast<ZPOS64_T>(aLimit)) {
    unzCloseCurrentFile(f);
    return tStav::PrilisVelka;
  }
  aData.reserve(static_cast<qsizetype>(info.uncompressed_size));
  char blok[65536];
  int n = 0;
  while ((n = unzReadCurrentFile(f, blok, sizeof blok)) > 0) {
    // The declared size may be too low, so the real bytes are counted as well. Leaving here keeps
    // n above zero, which is how the state below is told from a regular end.
    if (aData.size() + n > aLimit) break;
    aData.append(blok, n);
  }
  // Closing reports a checksum mismatch once the entry has been read to its end.
  const bool crcOk = unzCloseCurrentFile(f) == UNZ_OK;
  if (n > 0) return tStav::PrilisVelka;
  if (n < 0 || !crcOk) return tStav::Poskozena;
  return tStav::Ok;
}

void ZapisArchivZip(const QString& aSoubor, const std::vector<std::pair<QString, QByteArray>>& aPolozky,
                    bool aPrvniNekomprimovana) {
  const auto chyba = [&] { throw EWriteError(QCoreApplication::translate("ArchivZip", "Archiv %1 nelze zapsat.").arg(aSoubor)); };
  zipFile z = zipOpen64(QFile::encodeName(aSoubor).constData(), APPEND_STATUS_CREATE);
  if (!z) chyba();
  bool ok = true;
  for (size_t i = 0; i < aPolozky.size() && ok; ++i) {
    const auto& [nazev, data] = aPolozky[i];
    const int metoda = i == 0 && aPrvniNekomprimovana ? 0 : Z_DEFLATED;
    zip_fileinfo info{};
    // A fixed time, so the entries do not depend on when they were written. Months count from 0: 5
    // is June.
    info.tmz_date.tm_year = 2025;
    info.tmz_date.tm_mon = 5;
    info.tmz_date.tm_mday = 30;
    // Bit 11: the name is UTF-8.
    ok = zipOpenNewFileInZip4_64(z, nazev.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, metoda,
                                 metoda ? Z_BEST_COMPRESSION : 0, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                 nullptr, 0, 0, 1 << 11, 0) == ZIP_OK &&
         zipWriteInFileInZip(z, data.constData(), static_cast<unsigned>(data.size())) == ZIP_OK &&
         zipCloseFileInZip(z) == ZIP_OK;
  }
  // Closing comes first in the condition so that the handle is released even after a failed entry.
  if (zipClose(z, nullptr) != ZIP_OK || !ok) chyba();
}
