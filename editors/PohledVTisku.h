// A saved 3D view placed on a print layout: a rectangle of the sheet showing the view,
// on the screen as a cached preview, on printed, PDF and picture output rendered afresh
// at the output's resolution; framed or not, with a white background, an axonometry at
// its exact scale or as the monitor shows it, the plants in a month of its own.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <QCoreApplication>
#include <QImage>

class tPohled;
class tProjekt;

class tPohledVTisku : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tPohledVTisku)
public:
  explicit tPohledVTisku(iDokumentPrvku* pr);

  // The element id of the view in the plan; the view itself is found by it.
  Integer CisloPohledu = 0;
  tPohled* Pohled = nullptr;
  Boolean Ramecek = true;
  Boolean TisknoutBezPozadi = false;
  Boolean DodrzetMeritkoAxon = false;
  // Millimetres of the sheet; the position is the upper-left corner.
  Double Sirka = 150, Vyska = 100;
  // 0: the project's month, 1..12: that month.
  SmallInt VlastniMesic = 0;
  // The screen preview, none until the element is first drawn on the screen.
  QImage Nahled;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  Boolean JeVlozeniPovoleno(tTypOkna aTypOkna) const override { return aTypOkna == toRozvrzeniTisku; }
  // Finds the view by its id in the project's plan.
  void Inicializace(iDokumentPrvku* pr) override;
  Boolean JeViditelny(iDokumentPrvku* Projekt, const tViditelnostVrstev* aViditelnost) override { return true; }
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmPevnyUhel | prmNelzePreklopit; }
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void PripravObalku() override;
  // The preview, 512 pixels on its longer side.
  void PripravNahled(tProjekt& aProjekt, const tViditelnostVrstev* aViditelnost);
  void ZrusNahled() { Nahled = QImage(); }

  template <class P>
  void Pole(P& p);

private:
  // The view rendered into the rectangle of the output's pixels.
  void Tiskni(tPlatno& Kde, tProjekt& aProjekt, Double ax, Double ay, const tViditelnostVrstev* aViditelnost);
};
