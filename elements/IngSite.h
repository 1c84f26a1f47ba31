// A utility line on the plan: water main, sewer, gas main, power line, telecommunication
// line, heating or drainage pipe, drawn along an open polyline in a pattern and with a
// symbol of its kind, and optionally with the two edges of its protection zone. Plants
// ask it whether they stand in that zone.
#pragma once

#include "core/GeometrieTypy.h"
#include "elements/Lomenice.h"
#include "elements/RostlinaOchrannaPasma.h"

#include <QCoreApplication>

class tIngSite : public tLomenice, public iOchrannePasmo {
  Q_DECLARE_TR_FUNCTIONS(tIngSite)

public:
  explicit tIngSite(iDokumentPrvku* pr);

  // Set while the line is being deleted: then it violates nothing. Not stored.
  Boolean ProbihaSmazani = false;
  // 1..7, in the order of the kind names.
  Byte Typ = 1;
  // Overground lines are drawn solid, underground ones dashed.
  Boolean Nadzemni = false;
  // The zone is the project's standard width for the kind, else OchrPasmo.
  Boolean StdOchrPasmo = true;
  Double OchrPasmo = 1.0;
  Double MeritkoCar = 1.0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // A straight line 3 m long centred on the position.
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;

  // The element category of a kind: it names the kind and selects its pen.
  static SmallInt Typ2Kategorie(Byte aTyp);
  // The zone's width on either side of the line.
  Double OchrannePasmo(const iDokumentPrvku* aProjekt) const;
  // A point within the zone's width of the line (its ends rounded).
  Boolean PorusujeOchrannePasmo(iDokumentPrvku* aProjekt, Double aTestX, Double aTestY) const override;
  // A polyline of plan points coming within the zone's width of the line, or crossing it.
  Boolean PorusujeOchrannePasmo(const iDokumentPrvku* aProjekt, const tArrayOfDoublePoint& aCara) const;

  template <class P>
  void Pole(P& p);

private:
  // The first line in plan coordinates; empty while deleted or shorter than two vertices.
  std::vector<tBod> DejAbsVrcholyProPasmo() const;
};

// The names of the kinds 1..7, as the editor lists them.
const QStringList& NazvyDruhuSiti();
