// One perennial, grass or flower placed on the plan as a solitary plant (type code 43):
// a circle of the plant's width with its number label on the plan, the perennial's
// drawing or a textured ball in 3D, sized by the season.
#pragma once

#include "elements/RostlinaVBode.h"

#include <QCoreApplication>

class tVykres;

class tKvetina : public tRostlinaVBode {
  Q_DECLARE_TR_FUNCTIONS(tKvetina)

public:
  explicit tKvetina(iDokumentPrvku* pr);
  ~tKvetina() override;

  TAlphaColor BarvaKvetuBgra = 0;
  TAlphaColor BarvaListuBgra = 0;
  // Shown in winter, and at full size all year.
  Boolean Stalezeleny = false;
  // Metres; 0 or less leaves the size to the databank record.
  Double PrumerRostliny = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  TAlphaColor DejHlavniBarvuKveteniBgra(iDokumentPrvku* aProjekt) override { return BarvaKvetuBgra; }
  void ZapisBarvyKveteni(iPrehledKveteni* PrehledKveteni, Boolean aSmiDreviny, Boolean aSmiTrvalky) override;
  // Always the square of 60 m around the flower.
  void PripravBBox2D() override { PripravBBoxCtverec(30); }

  // The diameter in metres: its own, else from the record's density and height.
  Double DejPrumerKvetiny(const tDrevina* d) const;
  // Drawn in the 3D views of that month: an evergreen always, others not in winter.
  Boolean JeVidetVMesici(Word aMesic) const;

  template <class P>
  void Pole(P& p);
};

// The width scale of a perennial of the record at the height aVyska (centimetres): the
// record's planting width (1.2 m over the root of its plants per m²) scaled by the
// height against the record's mean height.
Double SirkaTrvalky(const tDrevina& d, Integer aVyska);
// The share of its height a perennial shows in month aMesic: full once it has
// flowered this year, growing from February towards its first flowering month.
Double DejMeritkoKveteni(const tDrevina* d, Integer aMesic, Boolean aStalezeleny);
// Winter in the drawing: months below 3 and above 11.
inline Boolean JeZimniMesic(Integer aMesic) { return aMesic < 3 || aMesic > 11; }
// Which picture of a perennial of the record the drawing's month shows: 0 none, 1 the
// foliage, 2 the bud (flowers shown and it flowers next month), 3 the flower (flowers
// shown and it flowers now), 4 the fruit (fruit shown and it flowered last month).
// Without a record nothing is drawn; in winter only an evergreen keeps its foliage.
Integer DejZpusobKresleniTrvalek(const tVykres& aVykres, const tDrevina* d, Boolean aStalezeleny);
// "kvete: III.-V." by the record's flowering months, "kvete: -" without any.
QString TextKveteni(const tDrevina& d);
