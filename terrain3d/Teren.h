// A terrain model of a project: its points, lines and triangles, its display settings
// for the terrain window and 3D, its height colours, and the height and slope queries
// through which the plan's elements stand on the ground.
#pragma once

#include "canvas/Gradient.h"
#include "core/BodTrojuhelnika.h"
#include "core/Obalka.h"
#include "elements/ObjektTV.h"
#include "gl3d/DrapovaniCar.h"
#include "gl3d/VyskaTerenu.h"
#include "project/TerenOkna.h"

#include <QString>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>
#include <QCoreApplication>

class tBodTerenu;
class tUseckaTerenu;
class tTrojuhelnikTerenu;
class tPrvkyOptimalizovane;
class tIndexSiteTerenu;
class tProjekt;
class tTerenVykopy;

// One stop of the height colour scale: a position 0..254 and its colour.
struct tBarvyTerenu0 {
  Byte ind = 0;
  TColor Barva = 0;
};
using tBarvyTerenu = std::array<tBarvyTerenu0, 8>;
using tTexturaTerenu = std::array<TColor, 256>;
// Green, orange and brown at 0, 152 and 254; the other stops unused.
tBarvyTerenu VychoziBarvyTerenu();

// Display switches of a terrain, one byte each in the stream.
struct tTerenZobrazit {
  Boolean ZobrazitPrvkyVykresu = false, ZobrazitBody = false, ZobrazitUsecky = false, ZobrazitPricky = false,
          ZobrazitPrechody = false, ZobrazitVrstevnice = false, ZobrazitMrizku = false, ZobrazitVykopy = false,
          ZobrazitCislaBodu = false, ZobrazitVyskuBodu = false, ZobrazitPoznamkuBodu = false;
  void Put(TStream& s) const;
  // Switches the stream's version does not hold keep their values.
  void Get(TStream& s);
};

// The font of the height or note labels of the points.
struct tPismoPopisku {
  QString Pismo;
  // Plan units.
  Double Velikost = 1;
  Boolean Tucne = false, Kurziva = false, Podtrzene = false, Skrtnute = false, VsechnaVelka = false;
  void Put(TStream& s) const;
  void Get(TStream& s);
};

class tTeren : public tObjektTV, public iTerenTrojuhelniky, public iVyskaTerenu, public iTerenOkna {
  Q_DECLARE_TR_FUNCTIONS(tTeren)
public:
  explicit tTeren(iDokumentPrvku* pr);
  tTeren(const tTeren& aZdroj);
  ~tTeren() override;

  Double VykopMinZ() const { return fVykopMinZ; }
  Double VykopMaxZ() const { return fVykopMaxZ; }

  QString Nazev = tr("Modelace terénu");
  // The wanted colour range, and the range in use: the wanted one widened to the points.
  Double ChceMinZ = -1, ChceMaxZ = 1;
  Double MinZ = -1, MaxZ = 1;
  // Offered for the next new point.
  Double LastZ = 0;
  Double KrokVrstevnic = 0.5;
  // Every n-th contour emphasised; 0 none.
  Integer ZvyrazneniVrstevnicPo = 10;
  Byte TloustkaVrstevnicZakladni = 3, TloustkaVrstevnicZvyraznena = 6;
  Double KrokMrizky = 1;
  tBarvyTerenu BarvyListy = VychoziBarvyTerenu();
  // Points, lines and triangles; bound to the project and to this terrain.
  std::unique_ptr<tPrvkyOptimalizovane> Prvky;
  tZadavaniTerenu Zadavani = ztNic;
  Boolean PtatNaVysku = true;
  Boolean AutoPropojit = false, AutoPropojitVyhladit = false;
  Integer MinulyBod = 0;
  Boolean PrvkyPrevadetBarvy = true;
  TAlphaColor PrvkyBarvaNejtmavsiBgra, PrvkyBarvaNejsvetlejsiBgra;
  tTerenZobrazit Zobrazit2D, Zobrazit3D;
  TAlphaColor BarvaVrstevniceBgra, BarvaVrstevniceZvyraznenaBgra, BarvaMrizkaBgra, BarvaUsecky3DBgra,
      BarvaDulUsecky3DBgra;
  TAlphaColor BarvaOdkopBgra, BarvaNasypBgra, BarvaTerenBezeZmenyBgra;
  // Interval of the lines of equal cut or fill; 0 none.
  Double KrokCarVykopu = 0.05;
  tPismoPopisku Vysky, Poznamky;
  tTexturaTerenu TexturaTerenu{};
  tTexturaTerenu PaletaVykopu{};
  tTexturaTerenu TexturaVykopu{};
  tGradient GradientVysek, GradientVykopu;
  // Of all triangles, after SeradTrojuhelniky.
  tObalka CelkovaObalkaTrojuhelniku;
  // The zero level files up to 6141 kept with each terrain; -1 otherwise.
  Double StaryNulovyBod = -1;
  // Cut and fill against the project's base model.
  std::unique_ptr<tTerenVykopy> Vykopy;

  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  // Terrain windows draw the elements; the model draws nothing itself there.
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override {}
  // The 3D pass of the model when it is the drawing context's terrain: every element with
  // the height colours as a 1-D texture; stops with ExKresleniPreruseno on input when
  // ZnackaPreruseni is set (TerenGl.cpp).
  void Zobraz_GL(tPlatno& Kde) override;
  // The input mark of an interruptible redraw; null while the redraw may not be stopped.
  const uint64_t* ZnackaPreruseni = nullptr;
  Double HowFar(Double ax, Double ay) override { return 1e20; }
  void Move(Double KamX, Double KamY) override {}
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  // Every element finds its neighbours; then the repair, the neighbours and the index.
  void Inicializace(iDokumentPrvku* pr) override;
  void Oprav(Boolean& Opravil, Boolean& Odstranit) override;

  // What a terrain window draws (TerenBarvy.cpp).
  tVlastnenePrvky* PrvkyTerenu() const override;
  void PripravKresleni(tPlatno& Kde) override;
  void KresliVykopy(tProjekt& aProjekt, tPlatno& Kde, const uint64_t* aZnacka, Boolean& Prerusil) override;
  void KresliPrubehVPudoryse(tPlatno& Kde, tCastiObrazu aCast) override;
  QString DejNazevObsahu() const override { return Nazev; }
  Boolean ZobrazitPrvkyPudorysu() const override { return Zobrazit2D.ZobrazitPrvkyVykresu; }
  void NastavPrevodBarevPrvku(tPlatno& Kde) const override;
  std::vector<uint8_t> StavBodu() const override;
  void NastavStavBodu(const std::vector<uint8_t>& aStav) override;

  // The altitude of height 0; 0 without a project.
  Double DejNulovyBod() const;
  void ZjistiMezePodleBodu(Double& MinVyska, Double& MaxVyska) const;
  // Whether MinZ or MaxZ changed.
  Boolean ZjistiMeze();
  // The nearest point (auxiliary ones too): its id, 0 with Bod nullptr and 1e20 for none.
  Integer NajdiBod(Double xx, Double yy, tBodTerenu*& Bod, Double& Vzdalenost) const;
  Boolean MuzeUsecku(const tBodTerenu* Bod1, const tBodTerenu* Bod2) const;
  // The first line not ending at KromeBodu that crosses the segment; nullptr none.
  tUseckaTerenu* CaraKriziUsecku(Double x1, Double y1, Double x2, Double y2, const tBodTerenu* KromeBodu) const;

  tTrojuhelnikTerenu* VeKteremTrojuhelnikuLezi(Double xx, Double yy, Boolean UzitSeznam) const;
  // Troj: the caller's hint (id of the triangle found last), updated; may be null.
  tTrojuhelnikTerenu* ZjistiTrojuhelnik(Double xx, Double yy, Integer* Troj, Boolean UzitSeznam,
                                        Boolean& Chyba) const;
  Double ZjistiVysku(Double xx, Double yy, Integer* Troj, Boolean UzitSeznam, Boolean& Chyba) const;
  // Height change per metre of plan distance.
  Double ZjistiSklon(Double xx, Double yy, Integer* Troj, Boolean UzitSeznam, Boolean& Chyba) const;
  // The same for elements standing on the terrain, through the sorted triangles.
  Double ZjistiVysku(Double x, Double y, Integer& LastTroj, Boolean& Chyba) const override {
    return ZjistiVysku(x, y, &LastTroj, true, Chyba);
  }
  Double ZjistiSklon(Double x, Double y, Integer& LastTroj, Boolean& Chyba) const override {
    return ZjistiSklon(x, y, &LastTroj, true, Chyba);
  }
  Double DejMinZ() const override { return MinZ; }
  using iVyskaTerenu::ZjistiVysku;
  void SeradTrojuhelniky();
  const std::vector<tTrojuhelnikTerenu*>& TrojuhelnikySerazene() const { return fSerazene; }
  tTrojuhelnikTerenu* NajdiID(Integer HledaneID) const;
  void SpocitejSousedy();
  void OpravOrientaciTrojuhelniku();

  // Height colours (TerenBarvy.cpp).
  Integer Vyska2Barva(Double Vyska) const;
  Single Vyska2Textura(Double Vyska) const;
  void VykopNastavMinMaxZ(Double aVykopMinZ, Double aVykopMaxZ);
  Integer Vykop2Barva(Double Vykop) const;
  Single Vykop2Textura(Double Vykop) const;
  TColor Vykop2BarvaCary(Double Vykop) const;
  // Kam and the gradients may be null.
  void PripravPaletuTerenu(const tBarvyTerenu& Barvy, tTexturaTerenu* Kam, tTexturaTerenu& Textura,
                           tGradient* TerenGradientVysek, tGradient* TerenGradientVykopu) const;
  void PripravPaletuVykopu();

  // Every line that may still close a triangle tries to; whether one was made.
  Boolean DoplnTrojuhelnikyUsecek();
  // The points added without their own change notice (an import of many at once): the
  // triangles a regular one of them lies in go, and the lines close what they can, as
  // each point's notice would have done. Whether anything changed.
  Boolean ZaradNoveBody(const std::vector<tBodTerenu*>& aBody);

  // Whole-terrain moves of the points' plan positions; heights stay.
  void OtocCelyTeren0(Double aStredX, Double aStredY, Double aUhel);
  void PosunCelyTeren0(Double aPosunX, Double aPosunY);
  // Nothing for a coefficient of 0 or below.
  void ZmenaVelikostiCelyTeren0(Double aKoeficient);

  // Whether a regular point, not one of the three and not being deleted, lies inside or
  // on the counter-clockwise triangle.
  Boolean NejakyBodVTrojuhelniku(const tBodTerenu& A, const tBodTerenu& B, const tBodTerenu& C) const;
  tTrojuhelnikTerenu* NajdiTrojuhelnik(Integer b1, Integer b2, Integer b3) const;
  // The triangles having both points as vertices, in list order.
  std::vector<tTrojuhelnikTerenu*> TrojuhelnikySUseckou(Integer b1, Integer b2) const;
  // While set, the four questions above about the network go through the grid instead
  // of walking the list; the caller keeps the points in place meanwhile.
  void PouzijIndexSite(tIndexSiteTerenu* aIndex) const { fIndexSite = aIndex; }
  tIndexSiteTerenu* IndexSite() const { return fIndexSite; }
  // A triangle that is going leaves the sorted list.
  void VyradTrojuhelnik(tTrojuhelnikTerenu* aTrojuhelnik);

  // The triangles for draping lines, in sorted order.
  Integer PocetTrojuhelniku() const override { return static_cast<Integer>(fRohy.size()); }
  const std::array<tBod, 3>* RohyTrojuhelniku(Integer i) const override;

  template <class P>
  void Pole(P& p);
  // The stored values that editing the points changes: the last height and the range.
  template <class P>
  void PoleBodu(P& p);

private:
  void NactiBarvy(TStream& s, Integer aVerze);
  tProjekt* fProjekt;
  Double fVykopMinZ = -0.1, fVykopMaxZ = 0.1;
  std::vector<tTrojuhelnikTerenu*> fSerazene;
  std::unordered_map<Integer, tTrojuhelnikTerenu*> fIndexId;
  std::vector<std::array<tBod, 3>> fRohy;
  // The tallest triangle envelope, which bounds the scan of the point location.
  Double fNejvyssiObalka = 0;
  mutable tIndexSiteTerenu* fIndexSite = nullptr;
};
