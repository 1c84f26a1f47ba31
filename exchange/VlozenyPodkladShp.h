// An ESRI shapefile attached as a background of the plan: only the file name and the
// display settings are stored; the shapes are read from the file on first use and
// kept until the settings change. They are placed by the shift and rotation alone,
// never by the element's own position, and can be picked and snapped to.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <memory>
#include <QCoreApplication>

class tEsriShp;
class tEsriZobrazeni;

class tVlozenyPodkladShp : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tVlozenyPodkladShp)
public:
  explicit tVlozenyPodkladShp(iDokumentPrvku* pr);
  ~tVlozenyPodkladShp() override;

  QString Soubor;
  QString PoznamkaKPodkladu;
  Boolean Zobrazit2D = true;
  Boolean Zobrazit3D = false;
  // The file coordinates that come to the plan origin, in metres.
  Double PosunX = 0, PosunY = 0, PosunZ = 0;
  // Degrees; positive turns the file clockwise.
  Double Rotace = 0;
  // 0 is opaque black.
  TAlphaColor Barva2DBgra = 0, Barva3DBgra = 0;
  // 0 dot, 1 circle, 2 upright cross, 3 diagonal cross, 4 triangle, 5 square.
  Byte SymbolBodu = 2;
  Integer SymbolBodu2DVelikostPx = 7;
  Double SymbolBodu3DVelikostM = 1;
  // 0 Windows-1250, 1 UTF-8.
  Byte KodovaniZnakuVDbf = 0;

  // The loaded shapes (nullptr when none are loaded) and whether loading failed.
  tEsriShp* EsriShp() const { return fNacteny.Model.get(); }
  Boolean ChybaPriNacitaniPodkladu() const { return fNacteny.Chyba; }
  // Loads the file unless it is loaded or failed before; a failure is silent.
  void ZajistiNacteniPodkladu() const;
  // Drops the loaded shapes and the failure: the next request reads the file again.
  void OdstranNactenyPodklad();
  std::unique_ptr<tEsriZobrazeni> PripravEsriZobrazeni() const;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override;
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  Integer DejTypCary(SmallInt Cara) const override;
  // The shapes stay where the shift puts them.
  void ZmenBodCary(SmallInt, Integer, Qt::KeyboardModifiers, const tVrchol&) override {}
  void Move(Double, Double) override {}
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmEditovatelneCary | prmPevnyUhel | prmNelzePreklopit; }
  // Lies where its file says: a move leaves it there, a turn with others moves it.
  Boolean PresunJenMeniPolohu() const override { return false; }
  void Zobraz_GL(tPlatno& Kde) override;
  void PripravObalku() override;
  void PrichytKPrvku(const tPrichytavani* aPrichytavani, Double PuvodniX, Double PuvodniY, Double& NoveX,
                     Double& NoveY, Double& MinVzdalenostSqr, tPrichytavaniCil& Cil) const override;

  template <class P>
  void Pole(P& p);

private:
  // A cache of the file: a copy of the element starts without it.
  struct tNactenyPodklad {
    tNactenyPodklad();
    tNactenyPodklad(const tNactenyPodklad&);
    tNactenyPodklad& operator=(const tNactenyPodklad&);
    ~tNactenyPodklad();
    std::unique_ptr<tEsriShp> Model;
    Boolean Chyba = false;
  };
  mutable tNactenyPodklad fNacteny;
};
