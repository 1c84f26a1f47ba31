// The base of every element whose shape is one or more vertex lines: paths, areas,
// ponds, walls, fences, plantings, parcels, curves... Families set the lines' types and
// shapes in their constructors and VratitVychoziTvar, then draw and store their own
// fields after the lines.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <vector>

struct tLomenaCara {
  // Bits of tc... (ObjektTV.h) and the family's own.
  Integer tCary = 0;
  // Two values the families use per line.
  Double Shift1 = 0, Shift2 = 0;
  // Element-local: the plan point is (X, Y) plus the vertex turned by Uhel.
  std::vector<tVrchol> Vrcholy;

  Integer PocetVrcholu() const { return static_cast<Integer>(Vrcholy.size()); }
};

class tLomenice : public tPrvekPudorysu {
public:
  explicit tLomenice(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

  void Put(TStream& s) const override;
  // Replaces all lines.
  void Get(TStream& s) override;
  void Inicializace(iDokumentPrvku* pr) override;
  Double HowFar(Double ax, Double ay) override;
  // The nearest edge: its line and the vertex where it starts.
  Double HowFarCary(Double ax, Double ay, SmallInt& vCara, Integer& vBod, SmallInt iMimo,
                    Boolean JenEditovatelne) override;
  SmallInt DejPocetCar() const override { return PocetCar(); }
  // -1 for a line index past the last.
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override;
  // Into the nearest edge, or past a free end of an open editable line when that end
  // is nearer than any edge.
  void PridejBod(Double nx, Double ny, SmallInt& nCara, Integer& nBod) override;
  // Refuses (with a beep) to leave a line with fewer than two vertices.
  void OdstranBod(SmallInt Cara, Integer Bod, SmallInt& nCara, Integer& nBod) override;
  // An outline vertex dragged within 8 pixels of a neighbour merges into it.
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override;
  void PreklopPrvekVodorovne(Double aStredX, Double aStredY) override;
  void PreklopPrvekSvisle(Double aStredX, Double aStredY) override;
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  Integer Param() const override { return prmEditovatelneCary | prmPridavaBod; }
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) override;
  // Signed: a counter-clockwise outline is negative.
  Double SpocitejPlochu() override;
  Double SpocitejDelku(Boolean ProstaDelka) override;
  void PripravObalku() override;

  // Inserts the plan point into line ca before vertex bo (PredNej, or an empty line),
  // else after it, with bo's flag.
  virtual void PridejBod2(Double nx, Double ny, SmallInt ca, Integer bo, Boolean PredNej);
  // Moves the origin to the mean of the outline vertices.
  virtual void OptimalizujStred();
  // Hatches the area bounded by lines CaraMin to CaraMax.
  virtual void VykresliSrafy(tPlatno& Kde, Integer CaraMin, Integer CaraMax, const tSrafovaniVPudoryseObj& sr);

  // Appends a line with a copy of the vertices; nothing for no vertices.
  void VytvorCaru(Integer nPocetVrcholu, const tVrchol* nVrcholy, Integer TypCary);
  // Empties the line; with iZaznam the line itself goes and the later ones move down.
  void OdstranCaru(SmallInt Cara, Boolean iZaznam);
  void OdstranCary() { fCary.clear(); }
  // The vertex lines themselves, without the lines a family adds for editing (a label
  // leader), which DejPocetCar counts.
  SmallInt PocetCar() const { return static_cast<SmallInt>(fCary.size()); }
  const tVrchol* DejUkazatelNaVrcholy(SmallInt Cara) const { return fCary[Cara].Vrcholy.data(); }
  tLomenaCara& DejLomenouCaru(SmallInt Cara) { return fCary[Cara]; }
  const tLomenaCara& DejLomenouCaru(SmallInt Cara) const { return fCary[Cara]; }
  // Closed outlines run clockwise: when the first line is closed and the area is
  // negative, the lines marked for it are reversed.
  void OpravSmer();

private:
  tBod NaLokalni(Double ax, Double ay) const;

  std::vector<tLomenaCara> fCary;
};
