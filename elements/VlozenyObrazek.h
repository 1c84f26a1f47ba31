// The picture holder of the elements: a picture known by its file name or kept as the
// file's bytes inside the project, decoded on demand into a raster for the display
// options asked, cached, and handed out under a lock so that a nested request cannot
// replace it under its user.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <vector>

class TStream;
class tObrazek;
class tPlatnoChybyPriVykreslovani;


class tVlozenyObrazek {
public:
  tVlozenyObrazek();
  // Copies what is stored, not the prepared raster or the lock.
  tVlozenyObrazek(const tVlozenyObrazek& aZdroj);
  tVlozenyObrazek& operator=(const tVlozenyObrazek& aZdroj);
  ~tVlozenyObrazek();

  // Re-read the file into the stored bytes whenever the holder is read from a stream.
  Boolean AktualizovatPriOtevreni = false;
  // Keep the picture's proportions inside the rectangle it is shown in.
  Boolean DodrzetProporce = true;

  const QString& Soubor() const { return fSoubor; }
  // A new name drops the prepared picture and the stored bytes and reads the file.
  void SetSoubor(const QString& aSoubor);
  Boolean UlozitDoProjektu() const { return fUlozitDoProjektu; }
  // Bytes handed in directly cannot be given up; switching on without a readable file
  // leaves it off.
  void SetUlozitDoProjektu(Boolean aHodnota);
  tTypVlozenehoObrazku TypVlozenehoObrazku() const { return fTyp; }
  const std::vector<uint8_t>& RawData() const { return fRawData; }

  void Put(TStream& s) const;
  void Get(TStream& s);

  // Re-reads the file into the stored bytes (when they are stored) and drops the
  // prepared picture.
  void Aktualizuj();
  void NastavRawData(tTypVlozenehoObrazku aTyp, const std::vector<uint8_t>& aData);
  void NastavPuvodniRozmery(Integer aSirka, Integer aVyska);

  // The prepared raster, locked; nullptr (and no lock) while locked already or for a
  // metafile. A picture that fails carries its error and is not loaded again until the
  // cache is dropped; the error goes to aChyby when given.
  tObrazek* DejObrazekAZamkni(tPlatnoChybyPriVykreslovani* aChyby, Boolean aPremultiply);
  // Unlocks when aObrazek is the picture handed out.
  void OdemkniObrazek(const tObrazek* aObrazek);
  Boolean Zamceno() const { return fZamceno; }
  // Drops the prepared raster.
  void Obnov();
  // The picture's own size in pixels; 0 without a picture.
  void DejPuvodniRozmery(Integer& aSirka, Integer& aVyska);

private:
  void NactiRawDataZeSouboru();

  std::unique_ptr<tObrazek> fObrazek;
  Boolean fPripravenoProPremultiply = false;
  std::vector<uint8_t> fRawData;
  QString fSoubor;
  Boolean fUlozitDoProjektu = false;
  tTypVlozenehoObrazku fTyp = tvoZadny;
  Integer fZadanaPuvodniSirka = 0, fZadanaPuvodniVyska = 0;
  Boolean fZamceno = false;
};
