// A path junction: a point where path ends within its reach join. Its outline is
// derived from the joined ends, a rounded fillet between every two neighbouring ends,
// sorted by the direction from which each end arrives; it never turns.
#pragma once

#include "core/Soucast.h"
#include "elements/Lomenice.h"
#include "elements/PripojenaCesta.h"

#include <QCoreApplication>

class tMaterial;
class tKomunikace0;

class tKrizovatka : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tKrizovatka)

public:
  explicit tKrizovatka(iDokumentPrvku* pr);
  ~tKrizovatka() override;

  Double Dosah = 5.0;
  Double Vyska = 0;
  tPripojeneCesty Cesty;
  tSoucast<tMaterial> Material;
  tSoucast<tSrafovaniVPudoryseObj> Srafovani;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void Zobraz_GL(tPlatno& Kde) override;
  // Without ends the distance to the centre; with one the nearer of it and the lines.
  Double HowFar(Double ax, Double ay) override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmPevnyUhel | prmBodVlozeni; }
  // Frees every end and collects the free path ends in reach again.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  // Its outline follows the ways it joins.
  Boolean PresunJenMeniPolohu() const override { return false; }
  void Precisluj(const tPrecislovani& aMapa) override;
  tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
  Double SpocitejPlochu() override { return -tLomenice::SpocitejPlochu(); }
  void PripravBBox2D() override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  // The old outline's lines, then one joined end per line, stored the other way round.
  void ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) override;
  // Once every path exists: the directions of the ends and the outline.
  void ImportZeStareVerze_Loading() override;

  // Nothing when the end is already joined.
  void PripojCestu(Integer cislo, Byte kon, tKomunikace0* co, Boolean Propocist);
  // Clears the way's kr in every case.
  void OdpojCestu(Integer cislo, Byte kon, tKomunikace0* co, Boolean Propocist);
  void Propocti();

  template <class P>
  void Pole(P& p);

protected:
  // The outline follows the ends of the paths joined.
  Boolean PlochaJenZeSebe() const override { return false; }

private:
  tKomunikace0* DejCestu(Integer aId) const;
};
