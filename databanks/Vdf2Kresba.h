// VD2 drawings of perennials: up to four flat shapes of coloured OpenGL primitives
// (foliage alone, and foliage with stem and bud, flower or fruit) whose colours follow
// the plant's leaf and flower colours; and the cache of the drawings by plant number.
#pragma once

#include "core/Barvy.h"
#include "core/Typy.h"
#include "platform/Vyjimky.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class TStream;
class tDrevinyMale;

class eChybaVdf2 : public Exception {
public:
  eChybaVdf2();
};

enum tSvgSlozeneCasti : Byte {
  SvgSlozeneNic = 0,
  SvgSlozeneOlisteni = 1,
  SvgSlozeneOlisteniLodyhaPoupe = 2,
  SvgSlozeneOlisteniLodyhaKvet = 3,
  SvgSlozeneOlisteniLodyhaPlod = 4,
};

struct tVdf2Barva {
  Byte SvgCast = 0;  // 1 and 2 follow the leaf colour, 4 the flower colour
  TColor Barva = 0;
  Double Zastoupeni = 0;
  Boolean ZakladniSlozkaCasti = false;
  Word Hue = 0;
  Byte Saturation = 0;
  Byte Value = 0;
  Word ShiftHue = 0;
  SmallInt ShiftSaturation = 0;
  SmallInt ShiftValue = 0;

  void Put(TStream& s) const;
  void Get(TStream& s);
};

// The colour as drawn for a plant of these leaf and flower colours.
TColor PosunutaBarvaVdf2(const tVdf2Barva& aBarva, TColor aBarvaListu, TColor aBarvaKvetu);

class tVdf2Tvar {
public:
  tVdf2Tvar();

  std::vector<tVdf2Barva> Barvy;
  QByteArray Data;  // the geometry as the file holds it
  Single MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;

  // Checks the geometry against the colour table and its own size: eChybaVdf2 when a
  // colour index lies outside the table, a terminator is missing or the vertices do not
  // fit, so drawing never reads beyond the bytes.
  void LoadFromStream(TStream& s);
  void SaveToStream(TStream& s) const;
  void GlVykresli(TColor aBarvaListu, TColor aBarvaKvetu, Boolean aNastavovatBarvu) const;
  void GlVykresliBgra(TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu, Boolean aNastavovatBarvu) const;

private:
  // The primitives of a group joined by kind into triangles, lines or points, each run
  // drawn by one call: a bed draws thousands of shapes of hundreds of small primitives.
  struct tDavka {
    uint32_t Rezim;
    uint32_t Od, Do;  // the lowest and highest vertex the indexes name
    std::vector<uint32_t> Indexy;
  };
  struct tSkupina {
    int32_t Barva;
    std::vector<tDavka> Davky;
  };
  friend class tVdf2KresleniOpakovane;
  void Rozloz();
  static void NastavStavGl();
  void NastavVrcholyGl() const;
  void KresliSkupinuGl(size_t aSkupina) const;
  // Each group in its colour, from the display lists from aSeznamy on when not 0.
  void KresliSkupinyGl(TColor aBarvaListu, TColor aBarvaKvetu, Boolean aNastavovatBarvu, uint32_t aSeznamy) const;

  std::vector<tSkupina> fSkupiny;
  std::vector<float> fVrcholy;
};

// One shape drawn many times in a row in the current OpenGL context, as the plants of a
// bed: its groups are compiled once into display lists and the attributes set once, so
// each plant only sets its colours and calls the lists. The lists go with the object.
class tVdf2KresleniOpakovane {
public:
  explicit tVdf2KresleniOpakovane(const tVdf2Tvar* aTvar);
  ~tVdf2KresleniOpakovane();
  tVdf2KresleniOpakovane(const tVdf2KresleniOpakovane&) = delete;
  tVdf2KresleniOpakovane& operator=(const tVdf2KresleniOpakovane&) = delete;
  // Draws the shape, nothing without one, in these BGRA leaf and flower colours.
  void GlVykresliBgra(TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu) const;

private:
  const tVdf2Tvar* fTvar;
  uint32_t fSeznamy = 0;
};

class tVdf2Kresba {
public:
  std::unique_ptr<tVdf2Tvar> TvarOlisteni, TvarPoupe, TvarKvet, TvarPlod;

  void Clear();
  void LoadFromStream(TStream& s);
  void SaveToStream(TStream& s) const;
  // The shape of aSlozeneCasti, the foliage when that one is absent; nil for 0.
  const tVdf2Tvar* DejTvar(Integer aSlozeneCasti) const;
  // aBarvaListu and aBarvaKvetu are palette indexes.
  void GlVykresli(Integer aSlozeneCasti, Byte aBarvaListu, Byte aBarvaKvetu, Boolean aNastavovatBarvu) const;
  void GlVykresliBgra(Integer aSlozeneCasti, TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu,
                      Boolean aNastavovatBarvu) const;
};

// The drawing in a file; eChybaVdf2 or the file's error when it cannot be read.
std::unique_ptr<tVdf2Kresba> NactiKresbuVdf2(const QString& aSoubor);
// Eight upper-case hexadecimal digits.
QString KodKresbyVdf2(Cardinal aId);

class tVdf2CachePolozka {
public:
  tVdf2CachePolozka(Integer aRostlina, const tDrevinyMale* aProjekt, const QString& aSlozka, const QString& aNazev,
                    Word aRostlinaCislo, Word aRostlinaZadal, Cardinal aKresbaId);
  // Without a drawing, for a plant no list knows.
  tVdf2CachePolozka(Integer aRostlina, const tDrevinyMale* aProjekt);

  const QDateTime& PosledniPristup() const { return fPosledniPristup; }
  void AktualizujPosledniPristup() { fPosledniPristup = QDateTime::currentDateTime(); }

  Integer Rostlina;
  const tDrevinyMale* Projekt;
  QString Nazev;
  std::unique_ptr<tVdf2Kresba> Kresba;

private:
  QDateTime fPosledniPristup;
};

class tVdf2Cache {
public:
  const QString& SlozkaSKresbami() const { return fSlozkaSKresbami; }
  void NastavSlozku(const QString& aSlozkaSKresbami);
  // The drawing of a plant of the databank or else of the project's own list; a plant
  // without one is not looked up again. The cache owns the result.
  const tVdf2Kresba* DejKresbu(Integer aRostlina, const tDrevinyMale* aProjekt);
  std::unique_ptr<tVdf2Kresba> DejKresbuPrimo(Cardinal aKresbaId) const;
  void OdstranPolozkyProRostlinu(Integer aRostlina);
  // The drawing file the alias of aPuvodniNazev names, or "".
  static QString NactiAlias(const QString& aPuvodniNazev);
  Integer Count() const { return Integer(fCache.size()); }

private:
  std::vector<std::unique_ptr<tVdf2CachePolozka>> fCache;
  QString fSlozkaSKresbami;
};

tVdf2Cache& KresbyVdf2();
