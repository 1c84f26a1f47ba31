// The colours the user picked most recently, newest first; the colour picker shows them
// and the list survives the run in Barvy.dat of the data folder.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "core/Barvy.h"
#include "core/SeznamySoubory.h"
#include <QCoreApplication>

class TStream;

class tPouziteBarvy {
  Q_DECLARE_TR_FUNCTIONS(tPouziteBarvy)
public:
  static constexpr int32_t MaxBarev = 20;

  int32_t Count() const { return static_cast<int32_t>(fBarvy.size()); }
  void Clear() { fBarvy.clear(); }

  // Position of the colour, -1 when absent.
  int32_t NajdiBarvu(TAlphaColor aBarva) const;
  // 0 (no colour) for a position outside the list.
  TAlphaColor Dej(int32_t aPoradi) const;

  // Moves the colour to the front (0, no colour, is a colour here too).
  void PridejBarvu(TAlphaColor aBarva);
  void PridejBarvuTColor(TColor aBarva);
  // Palette index 255 adds no colour.
  void PridejBarvuPalety(uint8_t aIndex);

  // The list body: Int32 count, then the colours from the newest.
  void Put(TStream& aProud) const;
  void Get(TStream& aProud);

  // Writes the file through a temporary one, so a failed write never leaves a broken
  // file behind; a failure is reported to the user and answered false.
  bool TryToWrite(const QString& aSoubor) const;
  // A missing file or one of another kind leaves the list empty; a damaged one raises
  // the stream's error.
  void TryToRead(const QString& aSoubor);
  // Differs from the file as last read or written.
  bool Zmenen() const { return fStav.Zmenen(ObsahSouboru()); }

private:
  void Omez();
  void NactiSoubor(const QString& aSoubor);
  QByteArray ObsahSouboru() const;

  mutable tStavSeznamu fStav;

  std::vector<TAlphaColor> fBarvy;
};

// The one list of the run.
tPouziteBarvy& SeznamPouzitychBarev();
