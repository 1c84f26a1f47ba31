// Windows, doors, facade bands and other rectangular objects on the walls of the
// buildings: each lies on one side of its owner's first line, at offsets along that
// side and above the base of the wall, repeated PocetX × PocetY times. The owner keeps
// them in one tObjektyNaZdi inside its own record; the wall-object editor, its archive
// and its clipboard block store each object in the same record form.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Vektory3D.h"
#include "core/Soucast.h"
#include "core/Typy.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

class TStream;
class tMaterial;
class tObjektTV;
class tPlatno;
class tmglDynAxyz_D;

// The starts of the bars within a free length l (n bars of width t, placed by the
// percentages P or evenly), then l itself; sorted.
std::vector<Double> SpocitejPozicePricek(Double l, Integer n, Double t, const std::vector<Double>& P);

class tObjektNaZdi {
public:
  tObjektNaZdi();
  tObjektNaZdi(const tObjektNaZdi&);
  tObjektNaZdi& operator=(const tObjektNaZdi&);
  ~tObjektNaZdi();

  // The side from vertex Bod to vertex Bod + 1 of the owner's first line.
  Integer Bod = 0;
  Byte Tvar = 0;
  QString Nazev;
  Double Sirka = 1.2, Vyska = 1.4;
  // The outer lower left corner: along the side from vertex Bod + 1, above the wall's base.
  Double LevyDolniX = 1.0, LevyDolniY = 0.8;
  Double KrokX = 2.0, KrokY = 2.5;
  Integer PocetX = 1, PocetY = 1;
  tSoucast<tMaterial> VyplnMaterial;
  Double RamSirkaVlevo = 0, RamSirkaVpravo = 0, RamSirkaNahore = 0, RamSirkaDole = 0;
  // How far the frame stands out of the wall face.
  Double RamTloustka = 0.01;
  tSoucast<tMaterial> RamMaterialVlevo, RamMaterialVpravo, RamMaterialNahore, RamMaterialDole;
  // How far behind the wall face the fill lies.
  Double VnitrekHloubka = 0.15;
  Boolean VnitrekDleStavbyVlevo = false, VnitrekDleStavbyVpravo = false, VnitrekDleStavbyNahore = false,
          VnitrekDleStavbyDole = false;
  tSoucast<tMaterial> VnitrekMaterialVlevo, VnitrekMaterialVpravo, VnitrekMaterialNahore, VnitrekMaterialDole;
  Double PrickyTloustkaVlevo = 0.08, PrickyTloustkaVpravo = 0.08, PrickyTloustkaSvisle = 0.05;
  Integer PrickyPocetSvislych = 1;
  // Percent of the free length; missing entries space the bars evenly.
  std::vector<Double> PrickyPoziceSvisle;
  Double PrickyTloustkaNahore = 0.08, PrickyTloustkaDole = 0.08, PrickyTloustkaVodorovne = 0.05;
  Integer PrickyPocetVodorovnych = 0;
  std::vector<Double> PrickyPoziceVodorovne;
  tSoucast<tMaterial> PrickyMaterialVnejsi, PrickyMaterialVnitrni;
  tZobrazeniOtvoruVPudorysu PudorysZnazornit = zopAutomaticky;
  tSmerOteviraniDveri PudorysSmerOteviraniDveri = sodDovnitr;
  tZpusobOteviraniDveri PudorysZpusobOteviraniDveri = zodZadne;

  Double SirkaObjektuCelkem() const { return RamSirkaVlevo + Sirka + RamSirkaVpravo; }
  Double VyskaObjektuCelkem() const { return RamSirkaDole + Vyska + RamSirkaNahore; }
  // The positions as the user's numbers joined by the list separator and a space.
  QString PrickyPoziceSvisleText() const;
  QString PrickyPoziceVodorovneText() const;
  // Spaces dropped; each piece between list separators is an expression, 0 when it fails.
  void SetPrickyPoziceSvisleText(const QString& aText);
  void SetPrickyPoziceVodorovneText(const QString& aText);

  void Put(TStream& s) const;
  void Get(TStream& s);
  Boolean JePruhledny() const;
  // The fill, four frame, four reveal, sash edge and bar materials, in this order.
  std::vector<const tMaterial*> Materialy() const;
  std::vector<tMaterial*> Materialy();

  // Copy (i, j) fits a side of the length when it sticks out by no more than 5 mm;
  // y0 already holds the relative height.
  Boolean KopieSeVejde(Double x0, Double y0, Double DelkaStrany, Double MinVyskaStrany,
                       Double MaxVyskaStrany) const;
  // The outline of every fitting copy, frame included, on the wall from Zacatek to Konec
  // (GL points: plan x, height, −plan y).
  void PripravOtvory(std::vector<tmglDynAxyz_D>& Kam, const TVector3d& Zacatek, const TVector3d& Konec,
                     Double RelVyska, Double MinVyskaStrany, Double MaxVyskaStrany) const;
  // The plan mark on side Bod of Prvek with the pen its owner set: the opening's line,
  // ticks when selected, the door's swing or slide.
  void Zobraz(tPlatno& Kde, const tObjektTV& Prvek, Double VyskaOd, Double VyskaDo, Boolean Vybrano) const;
  // Seen from outside, the outer lower left corner of the first copy at (ax, ay).
  void ZobrazNahled(tPlatno& Kde, Double ax, Double ay, Boolean Vsechny) const;
  // In the frame of its side: x along it from its start, y up, z out of the wall face.
  void Zobraz_GL(const tPlatno& Kde, const tMaterial& ZakladniMaterial, Double RelVyska, Double DelkaStrany,
                 Double MinVyskaStrany, Double MaxVyskaStrany) const;

  template <class P>
  void Pole(P& p);
};

// The ends of side s of the element's first line as seen from its frame face: A is
// vertex s + 1, B vertex s, absolute. False when the line has no such side or either
// end is a curve vertex: no object stands there.
Boolean KonceStrany(const tObjektTV& Prvek, Integer s, tBod& A, tBod& B);

class tObjektyNaZdi {
  Q_DECLARE_TR_FUNCTIONS(tObjektyNaZdi)
public:
  tObjektyNaZdi();
  tObjektyNaZdi(const tObjektyNaZdi& aZdroj);
  tObjektyNaZdi& operator=(const tObjektyNaZdi& aZdroj);
  ~tObjektyNaZdi();

  std::vector<std::unique_ptr<tObjektNaZdi>> Objekty;

  Integer Count() const { return static_cast<Integer>(Objekty.size()); }
  tObjektNaZdi& operator[](Integer i) const { return *Objekty[static_cast<size_t>(i)]; }
  void Clear() { Objekty.clear(); }
  // Appends the counted objects; an object that fails to read is dropped, the earlier
  // ones stay, and the failure passes on.
  void Get(TStream& s);
  void Put(TStream& s) const;
  // Empties the list and takes a deep copy of every object of aZdroj.
  void KopirujOd(const tObjektyNaZdi& aZdroj);
  // Names an unnamed object by its kind before taking it.
  void Pridej(std::unique_ptr<tObjektNaZdi> Obj, Integer aDruh);
  // The kind's word ("Okno", "Dveře", "Pruh", else "Objekt") and one more than the
  // highest number the other objects carry after it.
  void ZmenNazevPodleDruhu(tObjektNaZdi* Obj, Integer aDruh) const;
  // By side, then LevyDolniX, then LevyDolniY.
  void Serad();
  Boolean JePruhledny() const;
  std::unique_ptr<tObjektNaZdi> Vyjmi(const tObjektNaZdi* Obj);

  void PripravOtvory(std::vector<tmglDynAxyz_D>& Kam, Integer Strana, const TVector3d& Zacatek, const TVector3d& Konec,
                     Double RelVyska, Double MinVyskaStrany, Double MaxVyskaStrany) const;
  void Zobraz(tPlatno& Kde, const tObjektTV& Prvek, Double VyskaOd, Double VyskaDo, Boolean Vybrano) const;
  // Every object in the frame of its side, under the owner's translation to its position.
  void Zobraz_GL(const tPlatno& Kde, const tObjektTV& Prvek, const tMaterial& ZakladniMaterial, Double RelVyska,
                 Double MinVyskaStrany, Double MaxVyskaStrany, Double NadTerenem, Boolean IRub) const;
};
