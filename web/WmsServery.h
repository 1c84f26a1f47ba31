// The user's own list of WMS servers (name, address, note), kept in WmsSrvrs.dat in
// the user's data (DataKUlozeni) and offered after the suggested servers in the background dialog.
#pragma once

#include "core/SeznamySoubory.h"

#include <QString>

#include <memory>
#include <vector>

class TStream;

struct tWmsServerInfo {
  QString Nazev, Adresa, Poznamka;
};

class tWmsServeryInfo {
public:
  // An empty list bound to the file, then read from it; a damaged file keeps what was
  // read before the damage, silently: the next save writes the list anew.
  explicit tWmsServeryInfo(const QString& aSoubor);

  const QString& Soubor() const { return fSoubor; }
  std::vector<std::unique_ptr<tWmsServerInfo>> Servery;

  void NactiZeSouboru();
  // Backs the old file up first; a failure raises.
  void UlozDoSouboru() const;
  // Differs from the file as last read or written (one of an older format always does).
  bool Zmenen() const { return fStav.Zmenen(ObsahSouboru()); }
  void Get(TStream& s, uint16_t aVerze);
  void Put(TStream& s) const;

private:
  QByteArray ObsahSouboru() const;

  QString fSoubor;
  mutable tStavSeznamu fStav;
};

// The program's list over "WmsSrvrs.dat" of the user's data, read at its first use.
tWmsServeryInfo& WmsServeryInfo();
