// The picture holder of the elements: a picture known by its file name or kept as the
// file's bytes inside the project, decoded on demand into a raster for the display
// options asked, cached, and handed out under a lock so that a nested request cannot
// replace it under its user. A large picture is best decoded ahead (PripravSCekanim),
// on a thread of its own while the waiting window shows, rather than while painting.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QRect;
class TStream;
class TMetafile;
class tObrazek;
class tPlatnoChybyPriVykreslovani;
struct tHlavickaObrazku;

// What a raster is prepared for.
struct tPripravaObrazku {
  // The non-proportional target size; 0, 0 is the picture's own size.
  Double SirkaNeproporcniho = 0, VyskaNeproporcniho = 0;
  Boolean Invertovat = false;
  Byte MinJas = 0, MaxJas = 255;
  Boolean Prebarvit = false;
  TColor NovaBarva = 0;
  Boolean Premultiply = false;

  // The raster prepared for a serves for this too: the same colours, premultiplied alike
  // where aPruhledny (the raster has transparency). The sizes take no part in a raster.
  Boolean DavaStejnyRastr(const tPripravaObrazku& a, Boolean aPruhledny) const;
};

class tVlozenyObrazek {
public:
  tVlozenyObrazek();
  // Copies what is stored and shares the prepared raster, which nobody changes once it is
  // made; not the lock.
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
  // The stored bytes; empty when there are none.
  const std::vector<uint8_t>& RawData() const;
  Boolean MaRawData() const { return fRawData.has_value(); }
  Integer ZadanaPuvodniSirka() const { return fZadanaPuvodniSirka; }
  Integer ZadanaPuvodniVyska() const { return fZadanaPuvodniVyska; }

  void Put(TStream& s) const;
  void Get(TStream& s);

  // Re-reads the file into the stored bytes (when they are stored) and drops the
  // prepared pictures. The file replaces the bytes only when it decodes to a picture:
  // the name comes from a project, which may name any file. True when it replaced them.
  Boolean Aktualizuj();
  // The last reading refreshed the stored bytes from the file.
  Boolean AktualizovanPriCteni() const { return fAktualizovanPriCteni; }
  void NastavRawData(tTypVlozenehoObrazku aTyp, const std::vector<uint8_t>& aData);
  void NastavPuvodniRozmery(Integer aSirka, Integer aVyska);

  // The prepared raster, locked; nullptr (and no lock) while locked already or for a
  // metafile. With aDalsiParametryNepodstatne any prepared raster will do. A picture
  // that fails carries its error and is not loaded again until the cache is dropped;
  // the error goes to aChyby when given.
  tObrazek* DejObrazekAZamkni(Boolean aDalsiParametryNepodstatne, tPlatnoChybyPriVykreslovani* aChyby,
                              const tPripravaObrazku& aPriprava);
  // Unlocks when aObrazek is the picture handed out.
  void OdemkniObrazek(const tObrazek* aObrazek);
  // Prepares the raster for aPriprava now unless it is: a picture whose decoding takes a
  // while (DekodujeChvili) on a thread of its own while the waiting window shows. Storno
  // leaves a picture failed as cancelled (not tried again until the cache is dropped) and
  // raises EAbort.
  void PripravSCekanim(const tPripravaObrazku& aPriprava);
  // The picture's header and the length of its bytes; empty for a metafile or none.
  void DejHlavicku(tHlavickaObrazku& aHlavicka, int64_t& aBajtu) const;
  // Its decoding takes long enough (PracnostVelkehoObrazku) to stop the interface.
  Boolean DekodujeChvili() const;
  // The decoded metafile of a metafile picture, locked; nullptr (and no lock) while
  // locked, for other kinds, or when its bytes cannot be decoded.
  TMetafile* DejMetafileAZamkni();
  void OdemkniMetafile(const TMetafile* aMetafile);
  Boolean Zamceno() const { return fZamceno; }
  // Drops the prepared raster.
  void Obnov();
  // Drops the prepared raster and the metafile.
  void UvolniPripravene();
  // The picture's own size: pixels of the raster, or for a metafile the given size
  // when both parts are positive, else the metafile's; 0 without a picture.
  void DejPuvodniRozmery(Integer& aSirka, Integer& aVyska);
  Integer PuvodniSirka();
  Integer PuvodniVyska();
  // A preview on white, shrunk to the picture's proportions and aligned (1 centre,
  // 2 the far side, otherwise the near side).
  void NakresliNahled(QPainter& aPainter, const QRect& aObdelnik, Integer aZarovnaniX, Integer aZarovnaniY);

private:
  // With aJenObrazek only a file that decodes to a picture replaces the bytes.
  Boolean NactiRawDataZeSouboru(Boolean aJenObrazek = false);
  std::shared_ptr<tObrazek> VytvorObrazek(const tPripravaObrazku& aPriprava) const;
  Boolean JePripravenPro(const tPripravaObrazku& aPriprava) const;

  std::shared_ptr<tObrazek> fObrazek;
  std::unique_ptr<TMetafile> fMetafile;
  Boolean fMetafileDekodovan = false;
  tPripravaObrazku fPripravenoPro;
  std::optional<std::vector<uint8_t>> fRawData;
  QString fSoubor;
  Boolean fUlozitDoProjektu = false;
  tTypVlozenehoObrazku fTyp = tvoZadny;
  Integer fZadanaPuvodniSirka = 0, fZadanaPuvodniVyska = 0;
  Boolean fZamceno = false;
  // A thread decodes the picture; nobody else may meanwhile.
  Boolean fDekoduje = false;
  Boolean fAktualizovanPriCteni = false;
};
