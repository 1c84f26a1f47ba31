// A new-style plant drawing: a PNG column of five grey layers (back foliage, trunk and
// branches, front foliage, flowers, fruit) that callers tint with the plant's colours,
// and the parameter file that tells where the trunk and the crown bands lie in it.
#pragma once

#include "core/Typy.h"
#include "platform/Vyjimky.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class TStream;
class tVopaBitmap;
struct tTvar;

class ERangeError : public Exception {
public:
  using Exception::Exception;
};

// Pictures wider than this are refused before they are decoded.
constexpr Integer MaxSirkaNoveKresby = 4096;

struct tNovaKresbaParametry {
  static constexpr Integer PocetHodnotPasu = 11;
  // The bands between the 11 half-widths.
  static constexpr Integer PocetPasu() { return PocetHodnotPasu - 1; }

  Single KmenX;
  Single KmenY;
  Single KorunaVrsek;
  Single KorunaSpodek;
  Single Polomer;
  std::array<Single, PocetHodnotPasu> PasyKoruny;
  Boolean ObsahujeKmen;

  tNovaKresbaParametry() { Clear(); }
  void Clear();
  void Put(TStream& s) const;
  // What the stream holds; a short stream leaves the later fields at their defaults.
  void Get(TStream& s);
  void NactiZeSouboru(const QString& aSoubor);
  void ZapisDoSouboru(const QString& aSoubor) const;
  // Every field finite and every band wider than nothing: what the drawing can divide by.
  Boolean Pouzitelne() const;
  // The half-width at position aPozice of 0..10, linearly between the stored values.
  Single PasNaPozici(Double aPozice) const;
};

struct tNovaKresbaPixel {
  Byte Gray;
  Byte Alpha;
};
using tNovaKresbaObrazovaData = std::vector<tNovaKresbaPixel>;

struct tNovaKresbaObrazovyRadek {
  int32_t OdkazNaData;
  Word PrvniPixel;
  Word PocetPixelu;
};
using tNovaKresbaObrazoveRadky = std::vector<tNovaKresbaObrazovyRadek>;

constexpr Integer PocetSlozekNoveKresby = 5;
using tNovaKresbaPovoleneSlozky = std::array<Boolean, PocetSlozekNoveKresby>;
// 0x00aabbcc per layer: aa scales the first channel of the result, cc the third.
using tNovaKresbaBarvySlozek = std::array<uint32_t, PocetSlozekNoveKresby>;

class tNovaKresba {
public:
  Integer Sirka() const { return fSirka; }
  Integer Vyska() const { return fVyska; }
  Integer VyskaSlozky() const { return fVyskaSlozky; }
  Integer PocetSlozek() const { return fPocetSlozek; }
  const tNovaKresbaObrazoveRadky& ObrazoveRadky() const { return fObrazoveRadky; }
  const tNovaKresbaObrazovaData& ObrazovaData() const { return fObrazovaData; }

  // The size is chosen by the folder the file lies in; aPozadovanyRozmer is not used.
  void Nacti(const QString& aVstupniSoubor, Integer aPozadovanyRozmer);
  // The same from the file's bytes.
  void NactiZDat(const QByteArray& aData);
  // The decoded picture's rows, bottom first, then the normalised layers.
  void NactiZBitmapy(const tVopaBitmap& aBitmapa);
  // The first picture row of layer aSlozka; ERangeError when the picture has no such layer.
  Integer PrvniRadekSlozky(Integer aSlozka) const;
  // The enabled layers tinted and laid behind one another into a new W × W bitmap.
  std::unique_ptr<tVopaBitmap> PripravBitmapuZeSlozek2(const tNovaKresbaPovoleneSlozky& PovoleneSlozky,
                                                       const tNovaKresbaBarvySlozek& BarvySlozek) const;
  // A composed picture stretched row by row to the crown outline into aNahledBmp.
  static void PripravNahledProTvar2(const tVopaBitmap& aKresbaBmp, const tNovaKresbaParametry& aKresbaParametry,
                                    const tTvar& aTvar, Double aSirkaRostlinyM, Double aVyskaRostlinyM,
                                    tVopaBitmap& aNahledBmp);
  void Clear();

private:
  void ZacniObraz(Integer w, Integer h);
  // Row y (0 at the bottom) of aPixely, aBajtuNaPixel bytes a pixel with alpha last and
  // the grey at byte aSeda; only its span between the first and the last visible pixel.
  void PridejRadek(Integer y, const uint8_t* aPixely, Integer aBajtuNaPixel, Integer aSeda);
  // Lays the data bottom row first, checks for all five layers and normalises them.
  void DokonciObraz();
  void NormalizujSlozky(std::initializer_list<Integer> aSlozky);

  Integer fSirka = 0;
  Integer fVyska = 0;
  Integer fVyskaSlozky = 0;
  Integer fPocetSlozek = 0;
  tNovaKresbaObrazoveRadky fObrazoveRadky;
  tNovaKresbaObrazovaData fObrazovaData;
};
