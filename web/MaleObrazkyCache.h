// Thumbnails of picture files: each made once at a requested size, stored as a BMP file
// in "Img-c" of the caches' folder (SlozkaMistnichDat) and kept in memory while the program runs. Pictures are
// read, scaled and written through FreeImage. Used on the user-interface thread only.
#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

class tMalyObrazekCache {
public:
  tMalyObrazekCache(const QString& aPuvodniSoubor, int aPozadovanaVelikost);

  // The key's name against the entry's ordinally; equal names compare the sizes.
  int Compare(const QString& aPuvodniSoubor, int aPozadovanaVelikost) const;
  // A copy of the thumbnail; without one the output stays as it was.
  void DejMalyObrazek(QImage& aVystup);

  // H(source + "-" + the file time's double as 16 hex digits + "-" + size); empty when
  // the name cannot be made.
  static QString DejNazevMiniatury(const QString& aPuvodniSoubor, int aPozadovanaVelikost);
  static QString DejCestuKMiniature(const QString& aPuvodniSoubor, int aPozadovanaVelikost);

private:
  void NactiMalyObrazek();
  void VytvorMiniaturu(const QString& aCesta) const;

  QString fPuvodniSoubor;
  int fPozadovanaVelikost;
  QImage fMalyObrazek;
  // Milliseconds since 1970 (UTC): read at every paint, so the cheapest clock.
  qint64 fPosledniPristup = 0;
  bool fInicializovan = false;
};

class tMaleObrazkyCache {
public:
  // A copy of the thumbnail of the file at that size (the longer side); a size of 0 or
  // less clears the output. A source that gives no thumbnail leaves the output as it
  // was and is not tried again in this run.
  void DejMalyObrazek(const QString& aPuvodniSoubor, int aPozadovanaVelikost, QImage& aVystup);

  // Index of the entry or -1.
  int NajdiPolozku(const QString& aPuvodniSoubor, int aPozadovanaVelikost) const;
  // Index of the found or newly inserted entry.
  int PridejPolozku(const QString& aPuvodniSoubor, int aPozadovanaVelikost);
  int Count() const { return static_cast<int>(fPolozky.size()); }
  tMalyObrazekCache& DejPolozku(int aIndex) { return *fPolozky[static_cast<size_t>(aIndex)]; }

private:
  // The index where the key is, or where it belongs; aNalezeno tells which.
  int Hledej(const QString& aPuvodniSoubor, int aPozadovanaVelikost, bool& aNalezeno) const;

  std::vector<std::unique_ptr<tMalyObrazekCache>> fPolozky;
};

// The program's one thumbnail cache.
tMaleObrazkyCache& CacheMiniatur();
