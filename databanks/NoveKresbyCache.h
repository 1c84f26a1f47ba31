// The registry of new-style plant drawings: the drawing ids the program knows, their
// files below the texture folder, loading on first demand, and the OpenGL drawing of a
// woody plant as its drawing warped to the crown outline.
#pragma once

#include "databanks/NovaKresba.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class tPlatno;

class tNovaKresbaCache {
public:
  tNovaKresbaCache(Integer aIdKresby, const QString& aZakladniSlozka, Integer aVelikost);

  Integer IdKresby() const { return fIdKresby; }
  Boolean Ok() const { return fOk; }
  Boolean Chyba() const { return fChyba; }
  const tNovaKresba* Kresba() const { return fKresba.get(); }
  const tNovaKresbaParametry* KresbaParametry() const { return fKresbaParametry.get(); }
  const QString& SouborKresba() const { return fNacistSouborKresba; }
  const QString& SouborParametry() const { return fNacistSouborParametry; }
  Integer NacistVelikost() const { return fNacistVelikost; }
  // Another size drops the loaded drawing; the next load reads the folder of that size.
  void SetNacistVelikost(Integer aVelikost);

  void Clear();
  // Nothing when loaded or failed before; a failure is silent and kept until Clear.
  void NactiKresbu();
  // Loads, once until Clear, the drawing a preview shows: the smallest size's when the
  // entry loads a larger one, held apart so that the entry itself stays unloaded; the
  // entry's own drawing when it is that small or the smaller file is missing. False when
  // the entry's drawing cannot be shown, whatever the smaller file holds.
  Boolean NactiNahled();
  // True once NactiNahled reads no file any more.
  Boolean NahledZkousen() const { return fNahledZkousen && (fKresbaNahledu || fOk || fChyba); }
  // The drawing and its parameters after NactiNahled answered true.
  const tNovaKresba* KresbaNahledu() const { return fKresbaNahledu ? fKresbaNahledu.get() : fKresba.get(); }
  const tNovaKresbaParametry* ParametryNahledu() const {
    return fKresbaNahledu ? fParametryNahledu.get() : fKresbaParametry.get();
  }
  QString SestavHash(const tNovaKresbaPovoleneSlozky& PovoleneSlozky, const tNovaKresbaBarvySlozek& BarvySlozek) const;
  // Binds the composed texture, composing it only for a key the texture cache lacks.
  Boolean GlNahrajTexturu(const tPlatno& Kde, const tNovaKresbaPovoleneSlozky& PovoleneSlozky,
                          const tNovaKresbaBarvySlozek& BarvySlozek);
  // False when the caller must draw the plant another way.
  Boolean GlZobrazDrevinu(const tPlatno* Kde, const tTvar& aTvarKoruny, Single aVyskaM, Single aSirkaM,
                          Byte aBarvaOlisteni, Byte aBarvaKvetu, Byte aBarvaPlodu, Byte aBarvaKury,
                          Boolean aSmiKvetyAPlody);

private:
  Integer fIdKresby;
  Boolean fOk = false;
  Boolean fChyba = false;
  std::unique_ptr<tNovaKresba> fKresba;
  std::unique_ptr<tNovaKresbaParametry> fKresbaParametry;
  Boolean fNahledZkousen = false;
  std::unique_ptr<tNovaKresba> fKresbaNahledu;
  std::unique_ptr<tNovaKresbaParametry> fParametryNahledu;
  QString fZakladniSlozka;
  QString fNacistSouborKresba;
  QString fNacistSouborParametry;
  Integer fNacistVelikost;
};

class tNoveKresbyCache {
public:
  // The size previews are read at: the smallest, still larger than a chooser's cell.
  static constexpr Integer VelikostNahledu = 256;
  static QString SlozkaDleVelikosti(Integer aVelikost);

  const QString& ZakladniSlozka() const { return fZakladniSlozka; }
  void NastavZakladniSlozku(const QString& aZakladniSlozka);
  void DefinujKresbu(Integer aIdKresby);
  Integer NajdiKresbu(Integer aIdKresby) const;
  // Nil for an unregistered id; with aVratitJenSpravneNactene the entry is loaded first
  // and nil stands for a drawing that cannot be loaded.
  tNovaKresbaCache* DejKresbu(Integer aIdKresby, Boolean aVratitJenSpravneNactene);
  tNovaKresbaCache* Items(Integer aIndex) const { return fSeznam[size_t(aIndex)].get(); }
  Integer Count() const { return Integer(fSeznam.size()); }
  Integer NacitatVelikost() const { return fNacitatVelikost; }
  // Only 256, 512, 1024 and 2048 are taken.
  void SetNacitatVelikost(Integer aValue);
  void OdstranNacteneKresby();
  // Loads the preview of every registered drawing not tried yet, several at once.
  void NactiVsechnyNahledy();

private:
  QString fZakladniSlozka;
  std::vector<std::unique_ptr<tNovaKresbaCache>> fSeznam;
  Integer fNacitatVelikost = 1024;
};

tNoveKresbyCache& NoveKresby();

// The ids of the drawings the program ships, ascending.
const std::vector<Integer>& IdyDodavanychNovychKreseb();

// One row of a drawing standing in space: the texture row (0 bottom, 1 top), the height
// in metres and the factor that turns a column's offset from the trunk into metres.
struct tRadekNoveKresby {
  Single TexturaV;
  Single Vyska;
  Single Meritko;
};
// The rows from the top down; none when the parameters or the outline leave a division
// by nothing (a damaged parameter file, a crown of zero radii).
std::optional<std::vector<tRadekNoveKresby>> SpoctiRadkyNoveKresby(const tNovaKresbaParametry& p,
                                                                   const tTvar& aTvarKoruny, Single aVyskaM,
                                                                   Single aSirkaM);
