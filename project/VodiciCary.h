// Guide lines: construction aids laid over the plan or a print layout. They are not
// elements: each owner (the project, every print layout) keeps its own list, stored in
// its stream, drawn in the guide-line picture part and offered to snapping.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Typy.h"

#include <array>
#include <memory>
#include <vector>
#include <QCoreApplication>

class QDialog;
class TStream;
class tPlatno;
class tProjekt;

// Stored as its ordinal.
enum tDruhVodiciCary : Byte { vCaraVodorovnaPrimka, vCaraSvislaPrimka, vCaraSikmaPrimka, vCaraKruznice };

// A guide line as equations: up to four straight strands, or one circle.
struct tRovniceVodiciCary {
  std::array<tPrimkaD, 4> Primky{};
  std::array<Boolean, 4> PrimkaExistuje{};
  Boolean JeKruznice = false;
  tKruzniceD Kruznice{};
  // A circle takes part in crossings only with a positive radius.
  Boolean KruzniceExistuje = false;
};

class tVodiciCara : public TObject {
public:
  // Copied and stored, but nothing draws or snaps by it.
  Boolean Zobrazovat = false;
  // The starting point (centre), project coordinates.
  Double StredX = 0, StredY = 0;

  // The base fields, then the kind's own; the list writes the kind code.
  virtual void Put(TStream& s) const;
  virtual void Get(TStream& s);
  // Nothing for nullptr; the kind's own fields only from a line of the same kind.
  virtual void Assign(const tVodiciCara* aZdroj);
  virtual tDruhVodiciCary DejDruh() const = 0;
  void NastavStred(Double aStredX, Double aStredY);
  // Lines at an angle turn towards the point, circles take its distance as radius.
  virtual void NastavDruhyBod(Double aDruhyBodX, Double aDruhyBodY) {}
  virtual void Zobraz(tPlatno& Kde) const = 0;
  // The kind's dialog, implementing iEditaceVodiciCary; nullptr while the application
  // has installed no dialogs.
  std::unique_ptr<QDialog> DejFormularProEditaci() const;
  // Offers the point of the line nearest to (BodX, BodY): it replaces the result only
  // when strictly nearer than MinVzdalenostSqr (squared plan distance), which it lowers.
  virtual void ZkusPrichytit(Double BodX, Double BodY, Double& PrichytitX, Double& PrichytitY,
                             Double& MinVzdalenostSqr) const;
  virtual void DejRovniceCary(tRovniceVodiciCary& aRovnice) const = 0;
  // Palette colour 75 against the background.
  void NastavBarvu(tPlatno& Kde) const;
};

// Horizontal and vertical lines: an offset from the starting point, optionally both ways.
class tVodiciCaraOsova : public tVodiciCara {
public:
  Double Vzdalenost = 0;
  Boolean ObeStrany = true;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Assign(const tVodiciCara* aZdroj) override;
  // The second strand at the opposite offset exists only for a non-zero offset.
  Boolean MaDruhouStranu() const { return ObeStrany && Vzdalenost != 0; }
};

// y = StredY ± Vzdalenost.
class tVodiciCaraVodorovnaPrimka : public tVodiciCaraOsova {
public:
  tDruhVodiciCary DejDruh() const override { return vCaraVodorovnaPrimka; }
  void Zobraz(tPlatno& Kde) const override;
  void DejRovniceCary(tRovniceVodiciCary& aRovnice) const override;
};

// x = StredX ± Vzdalenost.
class tVodiciCaraSvislaPrimka : public tVodiciCaraOsova {
public:
  tDruhVodiciCary DejDruh() const override { return vCaraSvislaPrimka; }
  void Zobraz(tPlatno& Kde) const override;
  void DejRovniceCary(tRovniceVodiciCary& aRovnice) const override;
};

class tVodiciCaraSikmaPrimka : public tVodiciCara {
public:
  // Degrees, counter-clockwise from +x.
  Double Uhel = 0;
  // Along the line's left normal.
  Double Vzdalenost = 0;
  // Also the mirror image in the horizontal through the starting point.
  Boolean ObeStrany = false;

  void Put(TStream& s) const override;
  // The offset is in streams above version 4804 only.
  void Get(TStream& s) override;
  void Assign(const tVodiciCara* aZdroj) override;
  tDruhVodiciCary DejDruh() const override { return vCaraSikmaPrimka; }
  void NastavDruhyBod(Double aDruhyBodX, Double aDruhyBodY) override;
  void Zobraz(tPlatno& Kde) const override;
  void DejRovniceCary(tRovniceVodiciCary& aRovnice) const override;
};

class tVodiciCaraKruznice : public tVodiciCara {
public:
  Double Polomer = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Assign(const tVodiciCara* aZdroj) override;
  tDruhVodiciCary DejDruh() const override { return vCaraKruznice; }
  void NastavDruhyBod(Double aDruhyBodX, Double aDruhyBodY) override;
  void Zobraz(tPlatno& Kde) const override;
  // Also a circle of zero or negative radius offers its nearest point.
  void ZkusPrichytit(Double BodX, Double BodY, Double& PrichytitX, Double& PrichytitY,
                     Double& MinVzdalenostSqr) const override;
  void DejRovniceCary(tRovniceVodiciCary& aRovnice) const override;
};

// A new line of the kind with its initial values; nullptr for any other code.
std::unique_ptr<tVodiciCara> VytvorVodiciCaru(Integer aDruh);

// The owning list, in the order the lines were added.
class tVodiciCary : public TObject {
  Q_DECLARE_TR_FUNCTIONS(tVodiciCary)
public:
  // Not stored.
  Boolean Prichytavat = true;

  Integer Count() const { return static_cast<Integer>(fSeznam.size()); }
  tVodiciCara* Items(Integer aIndex) const { return fSeznam.at(static_cast<size_t>(aIndex)).get(); }
  // Frees the line it replaces.
  void SetItem(Integer aIndex, std::unique_ptr<tVodiciCara> aVodiciCara);
  void Add(std::unique_ptr<tVodiciCara> aVodiciCara);
  void Delete(Integer aIndex);
  void Clear() { fSeznam.clear(); }

  // A count, then each line's kind code and record.
  void Put(TStream& s) const;
  // Empties the list first; an unknown kind raises "Neznámý druh vodící čáry." and
  // keeps the lines read before it.
  void Get(TStream& s);
  // Through the stream form; Prichytavat stays. Nothing for nullptr.
  virtual void Assign(const tVodiciCary* aZdroj);

  // The configured maximum of lines of a kind; 0 for another code.
  static Integer DejMaxPocetCarOdDruhu(Integer aDruh);
  // Drops the oldest lines of the kind so that one more brings it to the maximum.
  void UvolniStareCary(Integer aDruh);

  // Nearest point on any line, continuing from the caller's MinVzdalenostSqr.
  void ZkusPrichytitKCaram(Double BodX, Double BodY, Double& PrichytitX, Double& PrichytitY,
                           Double& MinVzdalenostSqr) const;
  // Nearest crossing of two lines (or of a line's own strands when paired with another
  // straight line). Starts from 1e20, which stays when there is no crossing.
  void ZkusPrichytitKPrusecikuCar(Double BodX, Double BodY, Double& PrichytitX, Double& PrichytitY,
                                  Double& MinVzdalenostSqr) const;

private:
  std::vector<std::unique_ptr<tVodiciCara>> fSeznam;
};

// Every line of the list at half opacity, thin lines off.
void KresliVodiciCary(tPlatno& Kde, const tVodiciCary& aVodiciCary);

// What the project asks of a guide-line dialog.
class iEditaceVodiciCary {
public:
  virtual ~iEditaceVodiciCary() = default;
  // aVodiciCara must be of the dialog's own kind; aProjekt may be nullptr.
  virtual void Nastav(tVodiciCara* aVodiciCara, tProjekt* aProjekt) = 0;
};

// The application makes the dialogs; the document only asks for them.
using tTovarnaFormularuVodicichCar = std::unique_ptr<QDialog> (*)(tDruhVodiciCary aDruh);
void NastavTovarnuFormularuVodicichCar(tTovarnaFormularuVodicichCar aTovarna);

// A print layout keeps guide lines of its own.
class iVodiciCaryRozvrzeni {
public:
  virtual ~iVodiciCaryRozvrzeni() = default;
  virtual tVodiciCary& VodiciCaryRozvrzeni() = 0;
};
