/*
 * Serves small pictures of image files from two stores: a sorted list of entries in memory, one
 * per path and size, and BMP files on disk. A request finds or inserts its entry by binary search,
 * and the entry loads its BMP on first use, creating it from the source picture when it does not
 * exist. The modification time is part of the BMP's name, so a changed source leads to a new file.
 * An entry already tried keeps its result and does not look at the disk again.
 */
#include "web/MaleObrazkyCache.h"

#include "canvas/FiBitmapa.h"
#include "core/VlastniData.h"
#include "core/Datumy.h"
#include "core/Slozky.h"
#include "web/HttpCache.h"

#include <FreeImage.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// The picture as 32-bit pixels, top row first.
QImage FiBitmapaNaObraz(FIBITMAP* aBitmapa) {
  // Whatever the source depth, the copy has four bytes per pixel, which the row copying below
  // relies on.
  const tFiBitmapa b32(FreeImage_ConvertTo32Bits(aBitmapa));
  if (!JePlatnaFiBitmapa(b32.get())) return {};
  const int w = static_cast<int>(FreeImage_GetWidth(b32.get()));
  const int h = static_cast<int>(FreeImage_GetHeight(b32.get()));
  QImage obraz(w, h, QImage::Format_ARGB32);
  // FreeImage keeps the bottom row first, each pixel as the bytes B, G, R, A.
  for (int y = 0; y < h; ++y)
    std::memcpy(obraz.scanLine(h - 1 - y), FreeImage_GetScanLine(b32.get(), y), static_cast<size_t>(w) * 4);
  return obraz;
}

// The eight bytes of the double in memory order (little-endian), upper-case hexadecimal.
QString CasSouboruHex(const QString& aSoubor) {
  const QDateTime cas = QFileInfo(aSoubor).lastModified();
  // A file without a valid time counts as 0, so a name can still be formed. The raw bytes are used
  // so that no digits are lost to rounding: 1.0 gives 000000000000F03F.
  const double dny = cas.isValid() ? DatumCasNaDny(cas) : 0;
  char bajty[8];
  qToLittleEndian(dny, bajty);
  return QString::fromLatin1(QByteArray(bajty, 8).toHex().toUpper());
}

}  // namespace

tMalyObrazekCache::tMalyObrazekCache(const QString& aPuvodniSoubor, int aPozadovanaVelikost)
    : fPuvodniSoubor(aPuvodniSoubor), fPozadovanaVelikost(aPozadovanaVelikost) {}

// Negative when the sought pair belongs before this entry, positive when after it. The path
// decides first, with case respected, then the size; Hledej needs this same order throughout the
// list.
int tMalyObrazekCache::Compare(const QString& aPuvodniSoubor, int aPozadovanaVelikost) const {
  const int c = QString::compare(aPuvodniSoubor, fPuvodniSoubor, Qt::CaseSensitive);
  if (c != 0) return c;
  return aPozadovanaVelikost < fPozadovanaVelikost ? -1 : aPozadovanaVelikost > fPozadovanaVelikost ? 1 : 0;
}

void tMalyObrazekCache::DejMalyObrazek(QImage& aVystup) {
  fPosledniPristup = QDateTime::currentMSecsSinceEpoch();
  if (fMalyObrazek.isNull()) NactiMalyObrazek();
  // Without a picture aVystup keeps what the caller passed in.
  if (!fMalyObrazek.isNull()) aVystup = fMalyObrazek;
}

QString tMalyObrazekCache::DejNazevMiniatury(const QString& aPuvodniSoubor, int aPozadovanaVelikost) {
  if (aPuvodniSoubor.isEmpty()) return {};
  // For "a.png" at size 64 the key is "a.png-", sixteen hexadecimal digits and "-64", so each size
  // has its own file.
  return DejNazevCache(aPuvodniSoubor + u'-' + CasSouboruHex(aPuvodniSoubor) + u'-' +
                       QString::number(aPozadovanaVelikost));
}

QString tMalyObrazekCache::DejCestuKMiniature(const QString& aPuvodniSoubor, int aPozadovanaVelikost) {
  const QString nazev = DejNazevMiniatury(aPuvodniSoubor, aPozadovanaVelikost);
  const QString mistni = SlozkaMistnichDat();
  if (nazev.isEmpty() || mistni.isEmpty()) return {};
  return mistni + QStringLiteral("Img-c/") + nazev + QStringLiteral(".bmp");
}

void tMalyObrazekCache::NactiMalyObrazek() {
  if (fInicializovan) return;
  // Tried once, whatever comes of it.
  fInicializovan = true;
  const QString cesta = DejCestuKMiniature(fPuvodniSoubor, fPozadovanaVelikost);
  if (cesta.isEmpty()) return;
  if (!QFileInfo::exists(cesta)) VytvorMiniaturu(cesta);
  // VytvorMiniaturu returns no result; whether it succeeded shows only in the file being there.
  if (!QFileInfo::exists(cesta)) return;
  const tFiBitmapa b(FreeImage_Load(FIF_BMP, QFile::encodeName(cesta).constData(), 0));
  if (JePlatnaFiBitmapa(b.get())) fMalyObrazek = FiBitmapaNaObraz(b.get());
}

void tMalyObrazekCache::VytvorMiniaturu(const QString& aCesta) const {
  if (!QFileInfo(fPuvodniSoubor).isFile()) return;
  const tFiBitmapa zdroj = NactiFiSoubor(fPuvodniSoubor);
  if (!JePlatnaFiBitmapa(zdroj.get())) return;
  const double w = FreeImage_GetWidth(zdroj.get());
  const double h = FreeImage_GetHeight(zdroj.get());
  // Smaller pictures are enlarged, larger reduced; a side never shrinks to nothing.
  const double s = fPozadovanaVelikost / std::max(w, h);
  // The longer side gets the wanted size: 200 × 100 at 64 has s = 0.32 and becomes 64 × 32. For
  // 1000 × 3 the height rounds from 0.192 to 0 and is raised to 1.
  const int nw = std::max(1, static_cast<int>(std::nearbyint(w * s)));
  const int nh = std::max(1, static_cast<int>(std::nearbyint(h * s)));
  const tFiBitmapa mala(FreeImage_Rescale(zdroj.get(), nw, nh, FILTER_BICUBIC));
  if (!JePlatnaFiBitmapa(mala.get())) return;
  // Saving does not create folders, so the path has to exist first.
  QDir().mkpath(QFileInfo(aCesta).path());
  FreeImage_Save(FIF_BMP, mala.get(), QFile::encodeName(aCesta).constData(), 0);
}

int tMaleObrazkyCache::Hledej(const QString& aPuvodniSoubor, int aPozadovanaVelikost, bool& aNalezeno) const {
  int dolni = 0;
  int horni = Count() - 1;
  // Entries before dolni sort below the sought pair and those after horni above it. When the two
  // cross, dolni is where the pair belongs: past the last of three entries it goes 0, 2, 3, and 3
  // means append.
  while (horni >= dolni) {
    const int stred = (dolni + horni) / 2;
    const int c = fPolozky[static_cast<size_t>(stred)]->Compare(aPuvodniSoubor, aPozadovanaVelikost);
    if (c == 0) {
      aNalezeno = true;
      return stred;
    }
    if (c < 0)
      horni = stred - 1;
    else
      dolni = stred + 1;
  }
  aNalezeno = false;
  return dolni;
}

int tMaleObrazkyCache::NajdiPolozku(const QString& aPuvodniSoubor, int aPozadovanaVelikost) const {
  bool nalezeno = false;
  const int i = Hledej(aPuvodniSoubor, aPozadovanaVelikost, nalezeno);
  return nalezeno ? i : -1;
}

int tMaleObrazkyCache::PridejPolozku(const QString& aPuvodniSoubor, int aPozadovanaVelikost) {
  bool nalezeno = false;
  const int i = Hledej(aPuvodniSoubor, aPozadovanaVelikost, nalezeno);
  if (!nalezeno)
    fPolozky.insert(fPolozky.begin() + i, std::make_unique<tMalyObrazekCache>(aPuvodniSoubor, aPozadovanaVelikost));
  // The index holds until the next insertion, which may shift later entries; the entry objects
  // themselves stay in place, as the list holds pointers.
  return i;
}

void tMaleObrazkyCache::DejMalyObrazek(const QString& aPuvodniSoubor, int aPozadovanaVelikost, QImage& aVystup) {
  // Sizes of zero or less are answered with an empty picture before an entry is made, so they
  // reach neither the list nor the scaling.
  if (aPozadovanaVelikost <= 0) {
    aVystup = QImage();
    return;
  }
  DejPolozku(PridejPolozku(aPuvodniSoubor, aPozadovanaVelikost)).DejMalyObrazek(aVystup);
}

tMaleObrazkyCache& CacheMiniatur() {
  // Created on the first call and shared by all callers until the program ends.
  static tMaleObrazkyCache cache;
  return cache;
}
