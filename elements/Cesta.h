// Paths and streams. A path joins junctions and paved areas and may be a row of
// stepping stones laid along its line 0 instead of a continuous surface; a stream joins
// ponds and always lies on the ground.
#pragma once

#include "canvas/VlnLine.h"
#include "elements/Komunikace.h"

#include <QCoreApplication>

enum tTypCesty : Byte { tcSouvisla, tcSlapakyObdelnikove, tcSlapakyKulate, tcSlapakyNepravidelne };

// Room for the largest stone: a round one of 45 points and the closing point.
constexpr Integer MaxBoduSlapaku = 46;

class tCesta : public tKomunikace0 {
  Q_DECLARE_TR_FUNCTIONS(tCesta)

public:
  explicit tCesta(iDokumentPrvku* pr);

  Byte Typ = tcSouvisla;
  // Above 0 the path is raised by it in 3D; otherwise it lies on the ground.
  Double Vyska = 0;
  Double SlapSirka = 0.5;    // across the path; a round stone's diameter
  Double SlapDelka = 0.5;    // along the path
  Double SlapVyoseni = 0.15; // zig-zag: each stone shifted by half, right then left
  Double SlapRoztec = 0.65;  // straight distance between the chords of successive stones

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  // Stepping stones join nothing.
  Boolean PRIPOJITKEKRIZOVATCE(Byte kon, const tKrizovatka& kri) const override;
  Boolean PRIPOJITKPLOSE(Byte kon, tPlocha0& plo) const override;
  Integer Srafy_ProdluzujiciPrvek() const override;

  // The stone of the chord (x1, y1)–(x2, y2) into aBuffer (MaxBoduSlapaku points):
  // its centre and point count; Pocitadlo counts the stones. A round stone gives no
  // points unless aPripravitIKulate. Irregular stones draw on the global random
  // sequence seeded from their centre and give it back as it was.
  void PripravSlapak(Double x1, Double y1, Double x2, Double y2, Boolean aPripravitIKulate, tBod* aBuffer,
                     Double& aSx, Double& aSy, Integer& aPocet, Integer& Pocitadlo) const;
  Integer DejPocetSlapaku() const;
  // Cuts line 0 at (ax, ay) turned by au into the stones' chords, each handed to aLine.
  void RozdelNaSlapaky(tPlatno* Kde, Double ax, Double ay, Double au, Double Tolerance, tLine aLine,
                       void* aData) const;

  template <class P>
  void Pole(P& p);

protected:
  tLomenice* NajdiPartnera(Byte kon) const override;

private:
  void ZobrazSlapaky(tPlatno& Kde, Double ax, Double ay, Double au);
};

class tPotok : public tKomunikace0 {
  Q_DECLARE_TR_FUNCTIONS(tPotok)

public:
  explicit tPotok(iDokumentPrvku* pr);

  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Srafy_ProdluzujiciPrvek() const override;

protected:
  tLomenice* NajdiPartnera(Byte kon) const override;
};
