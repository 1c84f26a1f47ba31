// Line types: dashed patterns read from LIN text files, and the numeric codes under
// which elements store the patterns they use.
#pragma once

#include "canvas/UniPen.h"
#include "core/Typy.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QRect;
class tDruhyCar_Zaklad;

// Multiplies every value by the factor in place; answers the number of values.
Integer VynasobCarky(tDruhyCarCarky& aCarky, Double aFaktor);

// Factor that makes a pattern of the given length fit at least twice into a sample
// of the given width: 24, divided by 1.5 as long as two repetitions do not fit.
Double FaktorUkazkyCarek(Single aDelkaCarek, Integer aSirkaUkazky);

// The painter takes a pattern as lengths that alternate dash and gap: the signs go, and
// a dot (0) becomes a dash of DelkaTecky device units, which the round caps make a dot.
constexpr Single DelkaTecky = 0.01f;
void PrevedCarkyNaDelky(tDruhyCarCarky& aCarky);

// Clears the rectangle of the painter with the background and draws a horizontal line
// at half its height, aOkraj in from both ends: with the line type's dashes scaled to
// fit (FaktorUkazkyCarek) and turned into lengths, solid when there is no line type.
void KresliUkazkuCary(QPainter& aPainter, const QRect& aRect, TAlphaColor aBarvaPozadiBgra, TColor aBarvaCary,
                      Single aSirkaCary, const tDruhyCar_Zaklad* aDruh, Double aOkraj);

// One line type.
class tDruhyCar_Zaklad : public TObject {
  Q_DECLARE_TR_FUNCTIONS(tDruhyCar_Zaklad)

public:
  const QString& Jmeno() const { return fJmeno; }
  const QString& Komentar() const { return fKomentar; }
  // The description as the pickers show it: those of the shipped line types in the
  // interface's language, any other as its file has it.
  QString KomentarProZobrazeni() const;
  // The name as the pickers show it, in the same way; files keep the name as it is.
  QString JmenoProZobrazeni() const;
  // Lengths in file order, times the file's factor: positive a dash, negative a gap,
  // 0 a dot.
  const tDruhyCarCarky& Carky() const { return fCarky; }
  // Length of one repetition: the sum of the absolute values.
  Single DelkaCarek() const { return fDelkaCarek; }
  Integer PocetCarek() const { return static_cast<Integer>(fCarky.size()); }
  void PridejCarku(Single aCarka);

  // Reads a header line "*NAME,description" and a data line "A,dash,gap,...".
  // A factor of 0 counts as 1. Bad data raises an Exception naming the line type.
  void NactiDefinici(const QString& aVstupHlavicka, const QString& aVstupData, Double aNasobit);

  // A horizontal sample of the pattern across the rectangle of the device.
  void NakresliUkazku(QPaintDevice* aCil, const QRect& aRect, TAlphaColor aBarvaPozadiBgra,
                      TAlphaColor aBarvaCaryBgra, Single aSirkaCary) const;
  // The same sample drawn solid.
  void NakresliUkazkuPlneCary(QPaintDevice* aCil, const QRect& aRect, TAlphaColor aBarvaPozadiBgra,
                              TAlphaColor aBarvaCaryBgra, Single aSirkaCary) const;

private:
  QString fJmeno;
  QString fKomentar;
  tDruhyCarCarky fCarky;
  Single fDelkaCarek = 0;
};

// The catalogue: line types sorted by name, the codes given to them and the categories
// of the files they came from.
class tDruhyCarSeznam : public TObject {
  Q_DECLARE_TR_FUNCTIONS(tDruhyCarSeznam)

public:
  Integer Count() const { return static_cast<Integer>(fSeznam.size()); }
  tDruhyCar_Zaklad* GetItem(Integer aIndex) const { return fSeznam.at(static_cast<size_t>(aIndex)).get(); }

  // Loads aSoubor from the folder "Cary" of the texture folder. A missing file is
  // skipped; an error is shown once and ends the file, keeping what was read.
  void NactiDefiniceZeSouboru(const QString& aSoubor, const QString& aKategorie, Double aNasobit,
                              Boolean aNastavitJakoVychoziKategorii);
  // Loads the definitions of LIN text lines; nothing for no lines. An error ends the
  // loading (the list stays sorted) and is passed on.
  void NactiDefinice(const QStringList* aVstup, const QString& aKategorie, Double aNasobit,
                     Boolean aNastavitJakoVychoziKategorii);

  // Case-insensitive in the user's locale; -1 or nullptr when there is no such name.
  Integer NajdiIndexPodleJmena(const QString& aJmeno) const;
  tDruhyCar_Zaklad* NajdiPodleJmena(const QString& aJmeno) const;

  // Gives the line type of that name the code; nothing when no line type has the name.
  // A code can be given only once.
  void PriradCiselnyKod(Integer aCiselnyKod, const QString& aJmeno);
  tDruhyCar_Zaklad* NajdiPodleCiselnehoKodu(Integer aCiselnyKod) const;
  std::vector<Integer> DejCiselneKody() const;
  void OdstranCiselneKody();

  Integer DejIdKategorie(const QString& aKategorie) const;
  // "?" for an id out of range.
  QString DejKategorii(Integer aIdKategorie) const;
  Integer DejPocetKategorii() const { return static_cast<Integer>(fNazvyKategorii.size()); }
  Integer IdVychoziKategorie() const { return fIdVychoziKategorie; }

private:
  void Serad();

  std::vector<std::unique_ptr<tDruhyCar_Zaklad>> fSeznam;
  std::map<Integer, tDruhyCar_Zaklad*> fCiselneKody;
  QStringList fNazvyKategorii;
  Integer fIdVychoziKategorie = 0;
};

// The program's catalogue; the start-up fills it (NactiZakladniDruhyCar).
extern tDruhyCarSeznam DruhyCarSeznam;

// The shipped file "tvl01.lin" in the category "Základní čáry", then the codes the
// elements store.
void NactiZakladniDruhyCar(tDruhyCarSeznam& aSeznam);
