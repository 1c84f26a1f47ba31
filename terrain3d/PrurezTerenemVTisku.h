// A print layout's item showing the terrain cross-section along a section line of the
// plan over the project's current terrain model. The line is found by its element id
// before every use, so the item follows the line and the terrain as they change.
#pragma once

#include "elements/Lomenice.h"
#include "terrain3d/TerenPrurez.h"

class tPrurezTerenem;

class tPrurezTerenemVTisku : public tLomenice {
public:
  explicit tPrurezTerenemVTisku(iDokumentPrvku* pr);

  Integer CisloPrurezuTerenem = -1;
  // The line the last look-up found; not owned.
  mutable tPrurezTerenem* PrurezTerenem = nullptr;
  // The wanted size in millimetres, the rectangle hanging below and right of (X, Y).
  Double Sirka = 150, Vyska = 80;
  // The size the last drawing took (fixed scales decide it); 0 before.
  Double SpocitanaSirka = 0, SpocitanaVyska = 0;
  TAlphaColor PozadiBarvaBgra = 0, VnejsiOkrajBarvaBgra = 0;
  Double VnejsiOkrajSirka = 5;
  Boolean Ramecek = true;
  tTerenPrurezParametryZobrazeni Parametry;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  Boolean JeVlozeniPovoleno(tTypOkna aTypOkna) const override { return aTypOkna == toRozvrzeniTisku; }
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmPevnyUhel | prmNelzePreklopit; }
  // A pasted item looks its line up in the project it came into.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void PripravObalku() override;

  // The section line with the stored id in the project's plan; an element of another kind
  // counts as none.
  tPrurezTerenem* DohledejPrurezTerenem() const;
  // The size last drawn, or the wanted one before any drawing.
  Double SirkaVUzivani() const { return SpocitanaSirka > 0 && SpocitanaVyska > 0 ? SpocitanaSirka : Sirka; }
  Double VyskaVUzivani() const { return SpocitanaSirka > 0 && SpocitanaVyska > 0 ? SpocitanaVyska : Vyska; }
};
