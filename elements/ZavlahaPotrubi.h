// An irrigation pipe: an open polyline whose two ends attach themselves to the nearest
// sprinkler or coupling within reach. The stored vertices stay where they were put; the
// pipe is drawn and measured to the centres of the elements its ends are attached to.
#pragma once

#include "elements/Lomenice.h"
#include "elements/RostlinaObj.h"
#include "elements/ZavlahaNapojovanyPrvek.h"

#include <QCoreApplication>
#include <array>

class tOznaceniZavlah;

// The element of code 46.
class tZavlahaPotrubi : public tLomenice, public ISekceZavlah {
  Q_DECLARE_TR_FUNCTIONS(tZavlahaPotrubi)

public:
  explicit tZavlahaPotrubi(iDokumentPrvku* pr);

  // Inches.
  Double PrumerPotrubi = 0.75;
  // The id of the element each end is attached to; below 1 the end is free.
  std::array<Integer, 2> Propojeni = {0, 0};
  QString Sekce;
  // The label's leader points relative to the first vertex, element-local.
  tKota Kota;
  Boolean VynesenaKota = true;
  Boolean PotlacitKotu = false;
  // That end never attaches.
  std::array<Boolean, 2> Neprichytavat = {false, false};

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // Line 1 past the pipe's own line is the label leader while the label is placed by hand.
  SmallInt DejPocetCar() const override;
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override;
  Boolean PovolenoOrto(SmallInt Cara, Integer Poradi) const override;
  // A straight pipe 3 m long centred on the position.
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  // Its ends attach to what they reach.
  Boolean PresunJenMeniPolohu() const override { return false; }
  // To the centres of the attached elements, whatever is asked.
  Double SpocitejDelku(Boolean ProstaDelka) override;
  QString DejNazevSekce() const override { return Sekce; }
  // The stored vertices with the attached ends where they are drawn.
  void PripravBBox2D() override;

  void Pripojeno(int8_t aKonec, Integer aObjektNr) { Propojeni[aKonec] = aObjektNr; }
  void Odpojeno(int8_t aKonec) { Propojeni[aKonec] = 0; }
  // The stored vertex of the end, element-local, and in plan coordinates.
  tBod DejRelSouradniceKonce(int8_t aKonec) const;
  tBod DejAbsSouradniceKonce(int8_t aKonec) const;
  // The vertices of line 0 with each attached end moved onto its element's position,
  // relative to (ax, ay) and turned back by Uhel + au; empty for a line without vertices.
  std::vector<tVrchol> DejUpraveneVrcholy(Double ax, Double ay, Double au) const;
  // Whether the end may attach to the element and lies within its reach.
  Boolean PripojKNapojovanemuPrvku(int8_t aKonec, const tZavlahaNapojovanyPrvek0* aPostrikovac) const;
  // Each end from Konec1 to Konec2 goes to the nearest sprinkler or coupling within
  // reach (a sprinkler wins a tie), or is freed.
  void OpravNapojeni(Integer Konec1, Integer Konec2, Boolean SmiPripojit);
  // The label text by the project's label settings; empty when none is shown.
  QString DejTextPopisku(const tOznaceniZavlah& aOznaceni);

  template <class P>
  void Pole(P& p);

private:
  tObjektTV* NajdiPrvek(Integer aId) const;
};
