// The hatching of an area: a named pattern of the hatch catalogue, optionally over a
// solid background, or a plain solid fill. Every element that encloses an area stores
// one in its stream and draws it into its outline.
#pragma once

#include "core/Typy.h"
#include "core/VelkeStranky.h"
#include "resources/CaraBgra.h"

#include <QString>
#include <memory>

class QImage;
class TStream;
class tPlatno;
class tObjektTV;
class tSrafovaniKompletni;
struct tUlozeneSrafovani;

// Typ
constexpr Byte srNic = 0;
constexpr Byte srVzor = 1;
constexpr Byte srPlna = 4;

class tSrafovaniVPudoryseObj : public TObject {
public:
  tSrafovaniVPudoryseObj() { Nuluj(); }
  // One to each of many elements, with them in their pages.
  static void* operator new(size_t aBajtu) { return VelkeStranky::VezmiObjekt(aBajtu); }
  static void operator delete(void* aPamet, size_t aBajtu) noexcept { VelkeStranky::VratObjekt(aPamet, aBajtu); }

  Byte Typ;
  QString NazevSrafy;
  // Width code of the pattern's lines.
  Byte Cara;
  Double UhelSrafDeg;
  Double Meritko;
  // Without an own colour the pattern takes the colour the element's pen has.
  Boolean VlastniBarva;
  TAlphaColor BarvaBgra;
  Single Kryti;
  Boolean PodlozeniPouzit;
  Boolean PodlozeniVlastniBarva;
  TAlphaColor PodlozeniBarvaBgra;
  Single PodlozeniKryti;

  void Nuluj();
  void Assign(const tSrafovaniVPudoryseObj* Zdroj);
  // A solid fill in the element's colour.
  void NastavPlneSrafovani();
  void NastavPlnouBarvu(TAlphaColor aBarvaBgra, Single aKryti);
  void NastavPlnouBarvuRGB(Byte aRed, Byte aGreen, Byte aBlue, Single aKryti);
  // Two empty hatchings always differ; fields that do not show are not compared.
  Boolean JeOdlisne(const tSrafovaniVPudoryseObj* aDruhe) const;
  // Takes every field in which Dalsi differs from Prvni.
  void Kombinuj(const tSrafovaniVPudoryseObj& Prvni, const tSrafovaniVPudoryseObj& Dalsi);
  // The styles forced on the element's pen: only the colour.
  tCaraBgra DejCaraBgra() const;
  tCaraBgra DejPodlozeniCaraBgra() const;

  void Put(TStream& s) const;
  // Fields an older stream lacks keep their values.
  void Get(TStream& s);

  // Hatches the polygon of PocetBodu plan points. ObjektTV is the element drawn (its pen
  // rules give the own colours), or nullptr; PodlozeniPouzitBarvu is the background
  // colour of callers without an element (0 none). The canvas opacity, pen and brush
  // are as before afterwards, also after an error.
  void VysrafujZadanouOblast(tPlatno& Kde, Integer PocetBodu, const tBod* Body, tObjektTV* ObjektTV,
                             TAlphaColor PodlozeniPouzitBarvu) const;
  // A sample of the hatching over the whole picture, on white, framed in BarvaRamecku;
  // the hatching dialogs show their previews and the recent hatchings with it.
  void VytvorUkazku(QImage* Cil, TColor BarvaSraf, TColor BarvaRamecku, TAlphaColor BarvaPodlozeni) const;

private:
  // The pattern's lines over the outline: those kept while the outline, the pattern, its
  // angle and its scale are those they were worked out for, else worked out anew and kept.
  // With aPosun (a picture shown shifted anyway) lines kept for the outline moved elsewhere
  // do, to be drawn shifted by aPosun.
  std::shared_ptr<const tUlozeneSrafovani> DejCarySrafovani(const tSrafovaniKompletni& aVzor, Integer aPocet,
                                                            const tBod* aObrys, tBod* aPosun = nullptr) const;

  // A copy shares the lines (an undo's copy of an element draws with them at once): they
  // are never changed, only replaced, and each paint checks what they were worked out from.
  // Besides those of the last paint the lines of an earlier outline are kept, the one
  // drawn more often: a move's undo puts the area back where it stood before the move,
  // whatever places the drag went through.
  struct tUlozene {
    struct tCary {
      std::shared_ptr<const tUlozeneSrafovani> Cary;
      // How many times a paint drew them.
      uint32_t Uziti = 0;
    };
    tCary Posledni, Drivejsi;
    tUlozene() = default;
    tUlozene(const tUlozene& aZdroj) { *this = aZdroj; }
    tUlozene& operator=(const tUlozene& aZdroj);
  };
  mutable tUlozene fUlozene;
};
