// Decoded map pictures kept in memory under their full address, so that a redraw while
// panning and zooming draws them again without reading the disk cache and decoding.
// The memory used follows what the computer has free (a tenth of it, at most 1 GiB);
// pictures expire 30 minutes after they were added, and when room is needed the least
// recently used go first.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class tWmsCachePolozka {
public:
  tWmsCachePolozka(const QString& aSoubor, const QImage& aBmp, int64_t aVelikost, double aTed)
      : Soubor(aSoubor), Bmp(aBmp), Velikost(aVelikost), Vytvoreno(aTed), PosledniPristup(aTed) {}
  QString Soubor;
  QImage Bmp;
  int64_t Velikost;
  double Vytvoreno, PosledniPristup;  // days
};

// Available physical memory and virtual address space in bytes.
struct tStavPameti {
  uint64_t Fyzicka = 0, Virtualni = 0;
};
tStavPameti DejStavPameti();

class tWmsCache {
public:
  // Time in days and the memory status; tests give their own.
  using tHodiny = std::function<double()>;
  using tPamet = std::function<tStavPameti()>;
  tWmsCache();
  tWmsCache(tHodiny aHodiny, tPamet aPamet);

  static constexpr int64_t NejvetsiVelikost = 1073741824;
  static constexpr double MaxStariPolozekDni = 1.0 / 48;
  static constexpr double MinStariPolozekDni = 5.0 / 86400;

  int64_t MaxVelikostCache() const { return fMaxVelikostCache; }
  int64_t ObsazenaVelikost() const { return fObsazenaVelikost; }
  size_t Pocet() const { return fData.size(); }

  void Clear();
  // A copy of the picture kept under the key (null when none); renews its place in the
  // least-recently-used order, not its expiry.
  QImage DejPolozku(const QString& aSoubor);
  void OdstranPolozku(const QString& aSoubor);
  // Keeps a copy when it fits the limit, making room first.
  void ZkusPridatPolozku(const QString& aSoubor, const QImage& aBmp);
  void UvolniPamet(int64_t aNechatObsazeno, bool aRespektovatMinStari);
  // The periodic clean-up: expired pictures, the limit recomputed, the rest trimmed to it.
  void ProvedUklid();
  // The bytes charged for a picture; 0 when it has no pixels.
  static int64_t VelikostObrazku(const QImage& aBmp);

private:
  tHodiny fHodiny;
  tPamet fPamet;
  std::map<QString, std::unique_ptr<tWmsCachePolozka>> fData;
  int64_t fMaxVelikostCache = 0;
  int64_t fObsazenaVelikost = 0;

  void SpoctiMaxVelikostCache();
  void OdstranStarePolozky();
  void PrepoctiObsazenouVelikost();
};

// The program's one picture cache.
tWmsCache& WmsCache();
