// A cross-section of a terrain model along a plan polyline: its straight segments cut by
// the triangles into parts, each a straight piece of the terrain line over one triangle,
// sorted along the line with neighbours of equal slope merged; and how a section is drawn
// in a print layout (kept with the layout's section element).
#pragma once

#include "core/Typy.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

class tPlatno;
class tTeren;
class tTrojuhelnikTerenu;

// One straight segment of the section polyline.
class tTerenPrurezSegment {
public:
  tTerenPrurezSegment(Integer aSegmentId, Double aPozicePocatku, Double x1, Double y1, Double x2, Double y2);
  Integer fSegmentId;
  Double fX1, fY1, fX2, fY2;
  // Where the segment starts along the whole section, plan metres.
  Double fPoziceZacatku;
  Double fDelka;
};

// The segments by their identifier, each once.
class tTerenPrurezSegmenty : public std::map<Integer, std::unique_ptr<tTerenPrurezSegment>> {
public:
  Double CelkovaDelka() const;
  // Every segment starts where the ones of lower identifiers end.
  void DoplnPocatecniPozice();
  const tTerenPrurezSegment* Najdi(Integer aSegmentId) const;
};

// One straight piece of the terrain line; positions from its segment's start point.
class tTerenPrurezCast {
public:
  tTerenPrurezCast(Integer aSegmentId, Double aPoziceOd, Double aVyskaOd, Double aPoziceDo, Double aVyskaDo, Double aX1,
                   Double aY1, Double aX2, Double aY2);
  Integer fSegmentId;
  Double fPoziceOd, fVyskaOd, fPoziceDo, fVyskaDo;
  Double fX1, fY1, fX2, fY2;
  Double fDelka = 0;
  // Never negative; the sign says falling (-1), flat (0) or rising (+1) along the section.
  Double fSklonProcent = 0;
  int8_t fSklonZnamenko = 0;
  // Reaches on to the end of aDruhaCast.
  void PripojDalsiCast(const tTerenPrurezCast* aDruhaCast);

private:
  void SpocitejSklon();
};

class tTerenPrurezCasti : public std::vector<std::unique_ptr<tTerenPrurezCast>> {
public:
  // By segment, then start and end position (equal within a relative 1e-12).
  void Serad();
  // Neighbours on one segment with the same slope become one part, across gaps too.
  void SpojStejneSklony();
  // 0 and 0 without parts.
  void DejNejmensiANejvetsiVysku(Double& aNejmensi, Double& aNejvetsi) const;
};

// How a section is drawn: margins and scales in millimetres and 1:n, texts, colours (alpha
// 0 takes the pen's colour) and which rows of the table show.
class tTerenPrurezParametryZobrazeni {
public:
  tTerenPrurezParametryZobrazeni() { VychoziHodnoty(); }
  void VychoziHodnoty();
  void Assign(const tTerenPrurezParametryZobrazeni* aZdroj);
  void Put(TStream& s) const;
  // Fields the stream's version lacks keep their values.
  void Get(TStream& s);

  Double VnitrniOkraj;
  Boolean PouzitNadmorskouVysku;
  Boolean PevneMeritkoDelka;
  Double MeritkoDelka;
  Boolean PevneMeritkoVyska;
  Double MeritkoVyska;
  QString Pismo;
  Double VelikostPisma;
  TAlphaColor BarvaPismaBgra;
  Boolean Tucne, Kurziva;
  // "*" stands for the label of the section line.
  QString Nadpis;
  Double NadpisVelikostPisma;
  // 0 left, 1 centre, 2 right.
  Byte NadpisZarovnani;
  QString PopisKotaTerenu, PopisSrovnavaciRovina, PopisStaniceni, PopisDelkaUseku, PopisSklonVProcentech;
  Boolean ZobrazitBarevnyPrechod;
  // Percent.
  Double PrechodKryti;
  TAlphaColor HlavniCaraBarvaBgra, OstatniCaryBarvaBgra;
  Boolean ZobrazitVyskuNaKoncich, ZobrazitKotyTerenu, ZobrazitSrovnavaciRovinu, ZobrazitStaniceni,
      ZobrazitSklonVProcentech, ZobrazitDelkyUseku;

  template <class P>
  void Pole(P& p);
};

// A whole section over one terrain model; it refers to the terrain and its triangles and
// lives for one drawing.
class tTerenPrurezCely {
public:
  explicit tTerenPrurezCely(tTeren* aTeren);
  ~tTerenPrurezCely();
  tTerenPrurezCely(const tTerenPrurezCely&) = delete;
  tTerenPrurezCely& operator=(const tTerenPrurezCely&) = delete;

  // The segment with its parts over every triangle; nullptr, adding nothing, without a
  // terrain. A second segment of one identifier is refused with an exception.
  const tTerenPrurezSegment* PridejSegment(Integer aSegmentId, Double aPozicePocatku, Double x1, Double y1,
                                           Double x2, Double y2);
  void PridejCast(Integer aSegmentId, Double aPoziceOd, Double aVyskaOd, Double aPoziceDo, Double aVyskaDo,
                  Double aX1, Double aY1, Double aX2, Double aY2);
  // Draws the section into the rectangle (top left x1, y1, bottom right x2, y2, millimetres,
  // y up) and reports the size it took (TerenPrurezKresleni.cpp).
  void Zobraz(tPlatno& Kde, Double x1, Double y1, Double x2, Double y2, const tTerenPrurezParametryZobrazeni& P,
              TAlphaColor aBarvaPozadiBgra, const QString& aOznaceni, Double& aSirka, Double& aVyska);

  tTeren* Teren() const { return fTeren; }
  const tTerenPrurezSegmenty& Segmenty() const { return fSegmenty; }
  tTerenPrurezCasti& Casti() { return fCasti; }
  Double CelkovaDelkaSegmentu() const { return fCelkovaDelkaSegmentu; }

private:
  // The terrain's triangles with their planes and boxes, prepared for the first segment:
  // the terrain does not change while a section is made.
  struct tTrojuhelnikPrurezu {
    tTrojuhelnikTerenu* Trojuhelnik;
    Double x1, y1, x2, y2;
  };
  const std::vector<tTrojuhelnikPrurezu>& Trojuhelniky();

  tTeren* fTeren;
  std::vector<tTrojuhelnikPrurezu> fTrojuhelniky;
  Boolean fTrojuhelnikyPripraveny = false;
  tTerenPrurezSegmenty fSegmenty;
  Double fCelkovaDelkaSegmentu = 0;
  tTerenPrurezCasti fCasti;
};
