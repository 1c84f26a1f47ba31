// Saved 3D views: named perspective and axonometric views kept as elements of the plan.
// On the plan a view is an arrow in its direction of view (from the observer, or from
// the view's centre); its handles turn it, lengthen the arrow, widen the field of view
// or move the section. The views manager lists them, shows them in 3D windows and
// exports their pictures.
#pragma once

#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "elements/PrvekPudorysu.h"

#include <functional>
#include <vector>
#include <QCoreApplication>

class QImage;
class tProjekt;
class tViditelnostVrstev;

class tPohled : public tPrvekPudorysu {
public:
  explicit tPohled(iDokumentPrvku* pr, const QString& aJmeno) : tPrvekPudorysu(pr), Jmeno(aJmeno) {}

  QString Jmeno;
  // The place in the user's list of saved views.
  Integer PoradiVSeznamu = 0;
  // Length of the arrow on the plan in metres; the picture does not depend on it.
  Double DelkaSipky = 3;
  // While the arrow's tip is dragged: the dragged tip relative to the element.
  Double x1 = 0, y1 = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  Integer Param() const override { return prmEditovatelneCary | prmBodVlozeni; }
  // The view's parameters follow its place and turn.
  Boolean PresunJenMeniPolohu() const override { return false; }
  Integer DejTypCary(SmallInt Cara) const override { return tcGeometrie | tcBezDelekHran; }
  void ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) override;
  void PripravObalku() override;

  // Renders the view into Kam at its size. aBezPozadi leaves the background white;
  // an axonometry keeps the scale of a print aAbsSirkaMm wide when aDodrzetMeritkoAxon.
  virtual void Exportuj(tProjekt& aProjekt, QImage& Kam, Boolean aBezPozadi, Boolean aDodrzetMeritkoAxon,
                        Double aAbsSirkaMm, const tViditelnostVrstev* aViditelnostVrstev) = 0;
  // "Persp." or "Axon."
  virtual QString DejTypPohledu() const = 0;
  // The stored parameters as the 3D windows take them.
  virtual const tPar3D0Obj& Parametry() const = 0;
  // A full parameter object of the view's kind for rendering, with the stored parameters.
  virtual std::unique_ptr<tPar3D0Obj> VytvorParametry() const = 0;
  virtual Boolean JePerspektiva() const = 0;
  // The width in metres a picture of the view spans: the monitor's width at the view's
  // scale (a perspective has none: 0).
  virtual Double SirkaObrazku() const { return 0; }
  // Takes the parameters of a 3D window of the same kind; false for the other kind.
  virtual Boolean PrevezmiParametry(const tPar3D0Obj& aPar) = 0;

  template <class P>
  void Pole(P& p);

protected:
  // The list entry: category, name and aInfo2.
  void VyplnInfo(tWhoAmi* info, const QString& aInfo2) const;
  // The squared distance of (ax, ay) from the nearest of the segments given in pairs of points.
  static Double VzdalenostOdUsecek(const std::vector<tDoublePoint>& aUsecky, Double ax, Double ay);
  // Nothing when a drag left no tip (a click on the handle without a move).
  Boolean TazenoHrotem() const { return x1 != 0 || y1 != 0; }
  // The view parameters in the record: written as a project stores them, read as a view
  // element's (not a window's) part.
  template <class P, class T>
  static void PoleParametru(P& p, T& aParametry) {
    if (p.Cte())
      aParametry.Get(p.Proud(), false);
    else
      aParametry.Put(p.Proud());
  }
  // Draws with the pen style aStyl and puts the solid pen back, also on failure.
  static void KresliStylem(tPlatno& Kde, Byte aStyl, const std::function<void()>& aKresleni);
};

class tPohledPerspektiva : public tPohled {
  Q_DECLARE_TR_FUNCTIONS(tPohledPerspektiva)
public:
  explicit tPohledPerspektiva(iDokumentPrvku* pr);

  tParPerspektiva0Obj DataPohledu;
  // While the arrow's tip is dragged: the extra turn of the arrow in radians.
  Double Pomocneu1 = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(SmallInt cara) const override { return cara == 0 ? 3 : -1; }
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void Exportuj(tProjekt& aProjekt, QImage& Kam, Boolean aBezPozadi, Boolean aDodrzetMeritkoAxon, Double aAbsSirkaMm,
                const tViditelnostVrstev* aViditelnostVrstev) override;
  QString DejTypPohledu() const override { return tr("Persp."); }
  const tPar3D0Obj& Parametry() const override { return DataPohledu; }
  std::unique_ptr<tPar3D0Obj> VytvorParametry() const override;
  Boolean JePerspektiva() const override { return true; }
  Boolean PrevezmiParametry(const tPar3D0Obj& aPar) override;

  template <class P>
  void Pole(P& p);

private:
  // The symbol at (a, b) with the direction φ: the tip, the two arrowhead points and the
  // ends of the two field-of-view rays.
  struct tSymbol {
    tDoublePoint Hrot, Sipka1, Sipka2, Paprsek1, Paprsek2;
  };
  tSymbol Symbol(Double a, Double b, Double fi) const;
};

class tPohledAxonometrie : public tPohled {
  Q_DECLARE_TR_FUNCTIONS(tPohledAxonometrie)
public:
  explicit tPohledAxonometrie(iDokumentPrvku* pr);

  tParAxonometrie0Obj DataPohledu;
  // While the arrow's tip is dragged: its extra turn in radians; from the editor's OK to
  // the change notice that follows: the elevation in degrees the view had before.
  Double u1 = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return DataPohledu.RezZapnout ? 2 : 1; }
  Integer DejPocetBodu(SmallInt cara) const override { return cara == 0 ? 1 : cara == 1 ? 2 : -1; }
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void Exportuj(tProjekt& aProjekt, QImage& Kam, Boolean aBezPozadi, Boolean aDodrzetMeritkoAxon, Double aAbsSirkaMm,
                const tViditelnostVrstev* aViditelnostVrstev) override;
  QString DejTypPohledu() const override { return tr("Axon."); }
  const tPar3D0Obj& Parametry() const override { return DataPohledu; }
  std::unique_ptr<tPar3D0Obj> VytvorParametry() const override;
  Boolean JePerspektiva() const override { return false; }
  Double SirkaObrazku() const override;
  Boolean PrevezmiParametry(const tPar3D0Obj& aPar) override;

  template <class P>
  void Pole(P& p);

  // The segments of the symbol at (a, b) with the direction φ, in pairs of points: the
  // arrow, the two arrowhead strokes and the section (whole, or its two end stubs).
  std::vector<tDoublePoint> Usecky(Double a, Double b, Double fi) const;
};
