// The clean-up threads of the disk caches. Each deletes only regular files inside its
// own folder: symbolic links are neither followed nor deleted, and a file or folder
// error ends the work silently. Dates are days since 30 December 1899, local time.
#pragma once

#include <QReadWriteLock>
#include <QString>
#include <QThread>

#include <cstdint>
#include <vector>

class tUklidCacheVlakno : public QThread {
public:
  // The clean-up ran to its end.
  bool VseHotovo() const;
  // The thread has left its work, for whatever reason.
  bool Ukonceno() const;

protected:
  explicit tUklidCacheVlakno(const QString& aSlozka);
  virtual void Proved() = 0;
  void NastavVseHotovo();
  bool MaSkoncit() const { return isInterruptionRequested(); }

  const double Dnesek;
  const QString fSlozka;

private:
  void run() final;

  mutable QReadWriteLock Zamek;
  bool fVseHotovo = false;
  bool fUkonceno = false;
};

// The HTTP cache: whole days of files, newest first, are kept while their total fits the
// size limit, and never more days than the age limit.
class tHttpCacheUklid : public tUklidCacheVlakno {
public:
  tHttpCacheUklid(const QString& aSlozka, int32_t aVelikostMB, int32_t aMaxStariDni);

  // The cut-off from the sizes of fVelikostiDleStari: files written before it go.
  double SpocitejMezniDatum() const;
  const std::vector<int64_t>& VelikostiDleStari() const { return fVelikostiDleStari; }

protected:
  void Proved() override;

private:
  void VynulujVelikostiDleStari();
  void SectiVelikostiDleStari(const QString& aSlozka, int aHloubka);
  // Whether the folder itself was removed.
  bool SmazStarsiSoubory(const QString& aSlozka, int aHloubka, double aMezniDatum, bool aMuzeOdstranit);

  int32_t fVelikostMB;
  int32_t fMaxStariDni;
  std::vector<int64_t> fVelikostiDleStari;
};

// Thumbnails and tree snapshots: files older than the age limit go; folders stay.
class tMaleObrazkyCacheUklid : public tUklidCacheVlakno {
public:
  tMaleObrazkyCacheUklid(const QString& aSlozka, int32_t aMaxStariDni, bool aMazatRekurzivne);

protected:
  void Proved() override;

private:
  void SmazStarsiSoubory(const QString& aSlozka);

  int32_t fMaxStariDni;
  bool fMazatRekurzivne;
  double fSmazatStarsiNez = 0;
};
