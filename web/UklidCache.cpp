/*
 * Deletes old cache files on a background thread. The base class's run() calls Proved() of the
 * concrete clean-up and records under a lock whether it completed and that it ended. The HTTP
 * clean-up walks the tree twice, first adding up sizes by age to find a cut-off date, then
 * deleting what is older; the other one walks once with a cut-off from the age limit alone. Both
 * look for a stop request before each entry.
 */
#include "web/UklidCache.h"

#include "core/Datumy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// Every entry of the folder but links, which a clean-up neither follows nor deletes.
QFileInfoList PolozkyBezOdkazu(const QString& aSlozka) {
  // The list is complete before anything is deleted, so deleting cannot disturb the walk. Hidden
  // and system entries are included because they take up space and would keep a folder from being
  // removed.
  QFileInfoList polozky =
      QDir(aSlozka).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
  polozky.removeIf([](const QFileInfo& i) { return i.isSymLink(); });
  return polozky;
}

double CasZapisuVeDnech(const QFileInfo& aPolozka) { return DatumCasNaDny(aPolozka.lastModified()); }

}  // namespace

// Dnesek is fixed at construction, so every age in one clean-up is measured from the same moment.
tUklidCacheVlakno::tUklidCacheVlakno(const QString& aSlozka) : Dnesek(TedJakoTDateTime()), fSlozka(aSlozka) {}

bool tUklidCacheVlakno::VseHotovo() const {
  QReadLocker z(&Zamek);
  return fVseHotovo;
}

bool tUklidCacheVlakno::Ukonceno() const {
  QReadLocker z(&Zamek);
  return fUkonceno;
}

void tUklidCacheVlakno::NastavVseHotovo() {
  QWriteLocker z(&Zamek);
  fVseHotovo = true;
}

// An exception is swallowed here and leaves fVseHotovo false, while fUkonceno is set on every
// path.
void tUklidCacheVlakno::run() {
  try {
    // A cache folder that is itself a link leads outside the cache: nothing to do there.
    if (!QFileInfo(fSlozka).isSymLink()) Proved();
  } catch (...) {
  }
  QWriteLocker z(&Zamek);
  fUkonceno = true;
}

// ---- HTTP cache

tHttpCacheUklid::tHttpCacheUklid(const QString& aSlozka, int32_t aVelikostMB, int32_t aMaxStariDni)
    : tUklidCacheVlakno(aSlozka),
      fVelikostMB(std::clamp(aVelikostMB, 1, 100000)),
      fMaxStariDni(std::clamp(aMaxStariDni, -1, 3650)) {}

// A stop during the summing leaves the totals incomplete, so it is checked before a cut-off is
// computed from them.
void tHttpCacheUklid::Proved() {
  if (MaSkoncit()) return;
  VynulujVelikostiDleStari();
  SectiVelikostiDleStari(fSlozka, 16);
  if (MaSkoncit()) return;
  const double mez = SpocitejMezniDatum();
  SmazStarsiSoubory(fSlozka, 16, mez, false);
  if (MaSkoncit()) return;
  NastavVseHotovo();
}

void tHttpCacheUklid::VynulujVelikostiDleStari() {
  fVelikostiDleStari.assign(static_cast<size_t>(std::max(fMaxStariDni, 1)), 0);
}

// The last slot collects everything older: with 30 slots a file 400 days old counts in slot 29. A
// file dated in the future counts in slot 0.
void tHttpCacheUklid::SectiVelikostiDleStari(const QString& aSlozka, int aHloubka) {
  const auto posledni = static_cast<double>(fVelikostiDleStari.size() - 1);
  for (const QFileInfo& polozka : PolozkyBezOdkazu(aSlozka)) {
    if (MaSkoncit()) return;
    if (polozka.isFile()) {
      // Whole days, halves to the even number.
      const double stari = std::clamp(std::nearbyint(Dnesek - CasZapisuVeDnech(polozka)), 0.0, posledni);
      fVelikostiDleStari[static_cast<size_t>(stari)] += polozka.size();
    } else if (polozka.isDir() && aHloubka > 0) {
      SectiVelikostiDleStari(polozka.filePath(), aHloubka - 1);
    }
  }
}

// With a limit of 100 MB and daily totals of 60, 30 and 20 MB, the sum passes the limit at i = 2,
// so the cut-off is Dnesek - 2. An age limit of -1 skips the loop and gives Dnesek itself.
double tHttpCacheUklid::SpocitejMezniDatum() const {
  // Widened before multiplying, as 100000 MB in bytes does not fit 32 bits.
  const int64_t limit = static_cast<int64_t>(fVelikostMB) * 1000000;
  int64_t soucet = 0;
  int32_t i = 0;
  while (i <= static_cast<int32_t>(fVelikostiDleStari.size()) - 1 && i <= fMaxStariDni) {
    soucet += fVelikostiDleStari[static_cast<size_t>(i)];
    if (soucet > limit) break;
    ++i;
  }
  return Dnesek - i;
}

bool tHttpCacheUklid::SmazStarsiSoubory(const QString& aSlozka, int aHloubka, double aMezniDatum,
                                        bool aMuzeOdstranit) {
  bool vseSmazano = true;
  for (const QFileInfo& polozka : PolozkyBezOdkazu(aSlozka)) {
    if (MaSkoncit()) return false;
    if (polozka.isFile()) {
      if (CasZapisuVeDnech(polozka) < aMezniDatum) {
        QFile::remove(polozka.filePath());
        // Asks whether the file still exists, so one that something else has already deleted
        // counts as gone.
        if (QFileInfo::exists(polozka.filePath())) vseSmazano = false;
      } else {
        vseSmazano = false;
      }
    } else if (polozka.isDir()) {
      if (aHloubka <= 0) {
        vseSmazano = false;
        continue;
      }
      // A server folder touched in the last 2.4 hours may be in use by a download.
      const bool muze = TedJakoTDateTime() > CasZapisuVeDnech(polozka) + 0.1;
      // The folder's write time was read before this call, because deleting files inside would
      // renew it.
      if (!SmazStarsiSoubory(polozka.filePath(), aHloubka - 1, aMezniDatum, muze)) vseSmazano = false;
    } else {
      vseSmazano = false;
    }
  }
  // The top folder is passed in with false and so stays. Entries not listed, such as links, make
  // rmdir fail and keep their folder.
  return aMuzeOdstranit && vseSmazano && QDir().rmdir(aSlozka);
}

// ---- thumbnails and tree snapshots

tMaleObrazkyCacheUklid::tMaleObrazkyCacheUklid(const QString& aSlozka, int32_t aMaxStariDni, bool aMazatRekurzivne)
    : tUklidCacheVlakno(aSlozka), fMaxStariDni(std::clamp(aMaxStariDni, -1, 3650)), fMazatRekurzivne(aMazatRekurzivne) {}

void tMaleObrazkyCacheUklid::Proved() {
  if (MaSkoncit()) return;
  // A limit of 30 puts the cut-off 30 days back; -1 puts it a day ahead, so files just written go
  // too.
  fSmazatStarsiNez = Dnesek - fMaxStariDni;
  SmazStarsiSoubory(fSlozka);
  if (!MaSkoncit()) NastavVseHotovo();
}

// Has no depth limit; links are left out of the listing, so they cannot lead the recursion in a
// circle.
void tMaleObrazkyCacheUklid::SmazStarsiSoubory(const QString& aSlozka) {
  for (const QFileInfo& polozka : PolozkyBezOdkazu(aSlozka)) {
    if (MaSkoncit()) return;
    if (polozka.isFile()) {
      if (CasZapisuVeDnech(polozka) < fSmazatStarsiNez) QFile::remove(polozka.filePath());
    } else if (polozka.isDir() && fMazatRekurzivne) {
      SmazStarsiSoubory(polozka.filePath());
    }
  }
}
