// The materials the user chose most recently, newest first: the material dialog shows
// them as a grid of 3 × 20, and the list survives the run in Materialy.dat.
#pragma once

#include "core/SeznamySoubory.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

class TStream;
class tMaterial;

class tPouziteMaterialy {
  Q_DECLARE_TR_FUNCTIONS(tPouziteMaterialy)

public:
  static constexpr int32_t Delka = 60;

  tPouziteMaterialy();
  ~tPouziteMaterialy();

  int32_t Count() const { return static_cast<int32_t>(fPolozky.size()); }
  void Clear();
  // nullptr outside the list.
  tMaterial* Dej(int32_t aPoradi) const;

  // A copy goes to the front and every equal material further on leaves.
  void PridejPouzity(const tMaterial* aNovy);
  // Cuts the list to 60 or fills it with palette colours 1, 2, ... up to 60.
  void UpravDelku();

  // Int32 count, then the material records.
  void Put(TStream& s) const;
  void Get(TStream& s);

  // A missing file gives the palette colours; a file without the header is one of the
  // oldest format. A damaged file raises the stream's error after what was read.
  void TryToRead(const QString& aSoubor);
  // Writes through a temporary file, so a failure leaves the old file; it is reported
  // and answered false.
  bool TryToWrite(const QString& aSoubor) const;
  // Differs from the file as last read or written.
  bool Zmenen() const { return fStav.Zmenen(ObsahSouboru()); }

private:
  void NactiSoubor(const QString& aSoubor);
  QByteArray ObsahSouboru() const;

  mutable tStavSeznamu fStav;
  std::vector<std::unique_ptr<tMaterial>> fPolozky;
};

tPouziteMaterialy& PouziteMaterialy();
