// Ready-made objects of playground makers: per product a 2D drawing for the plan and a
// 3D model, both in the compact DXF cache format, a preview picture and a catalogue
// line (code, name, description, reference points, units). The catalogue is read
// once at start; the drawings are loaded on first need and kept per maker until no
// open project uses them.
#pragma once

#include "core/Typy.h"
#include "elements/HotoveObjektyDxf.h"
#include "exchange/Dxf.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include <QCoreApplication>

class tDxfHotovyObjekt {
public:
  // Every word of the filter (spaces, commas and semicolons part them) must stand, in
  // any case, in the code, the name, the description or the details; an empty filter
  // passes.
  Boolean SplnujeFiltr(const QString& aFiltr) const;

  QString IdVyrobce, IdVyrobku;
  // File names without ".dxfints"; reference points and divisors in drawing units.
  QString Soubor2D;
  Double RefBod2D_X = 0, RefBod2D_Y = 0, Delitel2D = 1;
  // Layers of the 2D drawing with the dimensions (always hidden) and with the impact area.
  QString VrstvaKoty2D, VrstvaDopadovaPlocha2D;
  QString Soubor3D;
  Double RefBod3D_X = 0, RefBod3D_Y = 0, RefBod3D_Z = 0, Delitel3D = 1;
  QString Nazev, Popis, Podrobnosti;
};

class tDxfInterniPolozkyJedenVyrobce;

// One loaded drawing of a maker; the product that first asked for it names it in the
// cache.
class tDxfInterniPolozka {
public:
  tDxfInterniPolozka(const tDxfInterniPolozkyJedenVyrobce* aRodic, QString aIdVyrobku, QString aSoubor);

  // The maker's folder and the file name, without the extension.
  QString SouborVcetneCesty() const;
  // Loads the drawing once; a failure is reported and what was read stays.
  void Nacti();
  void Uvolni();
  tDxf* Dxf() const { return fDxf.get(); }
  // The drawing's extents, measured on first need.
  const tDxfLimitsWithSum& Limits();
  const QString& IdVyrobku() const { return fIdVyrobku; }
  const QString& Soubor() const { return fSoubor; }

private:
  const tDxfInterniPolozkyJedenVyrobce* fRodic;
  QString fIdVyrobku, fSoubor;
  std::unique_ptr<tDxf> fDxf;
  tDxfLimitsWithSum fLimits;
  Boolean fLimitsReady = false;
};

// The address of a product's page on its maker's site.
using tWebVyrobce = QString (*)(const QString& aIdVyrobku);
QString DejWebVyrobce_Saternus(const QString& aIdVyrobku);
QString DejWebVyrobce_Herold(const QString& aIdVyrobku);

class tDxfInterniPolozkyJedenVyrobce {
public:
  // aSNahledy: the maker ships a preview picture per product in its folder "Preview".
  tDxfInterniPolozkyJedenVyrobce(QString aIdVyrobce, QString aSlozka, tWebVyrobce aWebVyrobce, Boolean aSNahledy);

  // The loaded drawing of the file (letter case ignored), loaded now when needed, and
  // its extents.
  tDxf* DejDxfProSoubor(const QString& aIdVyrobku, const QString& aSoubor, tDxfLimitsWithSum& aDxfLimits);
  QString DejSouborSNahledem(const QString& aIdVyrobku) const;
  // Frees the drawings whose key (maker, TAB, product) the list lacks; all without a list.
  void OdstranZCacheNepouziteDxf(const QStringList* aPouzivane);

  const QString& IdVyrobce() const { return fIdVyrobce; }
  const QString& Slozka() const { return fSlozka; }
  tWebVyrobce WebVyrobce() const { return fWebVyrobce; }
  Integer PocetNactenych() const { return static_cast<Integer>(fPolozky.size()); }

private:
  QString fIdVyrobce, fSlozka;
  tWebVyrobce fWebVyrobce;
  Boolean fSNahledy;
  std::vector<std::unique_ptr<tDxfInterniPolozka>> fPolozky;
};

class tDxfHotoveObjekty {
  Q_DECLARE_TR_FUNCTIONS(tDxfHotoveObjekty)
public:
  // "Saternus" and "Herold" (exactly so) keep preview pictures.
  void PridejVyrobce(const QString& aIdVyrobce, const QString& aSlozka, tWebVyrobce aWebVyrobce);
  // Empties the catalogue and reads the makers' catalogue files from the data folder
  // (with its trailing separator).
  void NaplnDatabazi(const QString& aSlozkaDat);
  // Appends the objects of one catalogue file; a missing file is skipped, an error is
  // reported and ends the file, keeping the objects before it.
  void NactiKatalog(const QString& aIdVyrobce, const QString& aSoubor);

  // Maker and product compared ignoring case; nullptr when none.
  const tDxfHotovyObjekt* DejHotovyObjekt(const QString& aIdVyrobce, const QString& aIdVyrobku) const;
  void DejKodyVyrobku(const QString& aIdVyrobce, const QString& aFiltr, QStringList& aCil) const;
  QString DejSouborSNahledem(const QString& aIdVyrobce, const QString& aIdVyrobku) const;
  QString DejWebVyrobce(const QString& aIdVyrobce, const QString& aIdVyrobku) const;
  // The 2D drawing placed so that its reference point is the origin, in metres, the
  // dimension layer hidden and the impact-area layer shown as asked; aDxfLimits the
  // object's extent around its reference point in metres.
  tDxf* DejDxfPro2D(const tDxfHotovyObjekt* aHotovyObjekt, Boolean aZobrazitDopadovouPlochu,
                    tDxfLimitsWithSum& aDxfLimits);
  // The 3D model placed likewise and switched on for 3D in its own colours.
  tDxf* DejDxfPro3D(const tDxfHotovyObjekt* aHotovyObjekt);
  void OdstranZCacheNepouziteDxf(const QStringList* aPouzivane);

  Integer Count() const { return static_cast<Integer>(fObjekty.size()); }
  const tDxfHotovyObjekt& GetItem(Integer i) const { return *fObjekty.at(static_cast<size_t>(i)); }
  tDxfInterniPolozkyJedenVyrobce* NajdiVyrobce(const QString& aIdVyrobce) const;

private:
  // The maker's loaded drawing of the file; nullptr for a maker not registered.
  tDxf* Model(const tDxfHotovyObjekt& aObjekt, const QString& aSoubor, tDxfLimitsWithSum& aLimity);

  std::vector<std::unique_ptr<tDxfHotovyObjekt>> fObjekty;
  std::vector<std::unique_ptr<tDxfInterniPolozkyJedenVyrobce>> fVyrobci;
};

// The program's catalogue, registered and filled at start.
tDxfHotoveObjekty& DxfHotoveObjekty();

// The catalogue as the placing elements ask it (elements/HotoveObjektyDxf.h).
class tHotoveObjektyDxfProPrvky : public iHotoveObjektyDxf {
public:
  explicit tHotoveObjektyDxfProPrvky(tDxfHotoveObjekty& aKatalog) : fKatalog(aKatalog) {}
  Boolean DejPopisVyrobku(const QString& aIdVyrobce, const QString& aIdVyrobku, QString& aNazev,
                          QString& aPopis) override;
  // The drawing keeps the pen of the canvas: its own colours are suppressed.
  Boolean Zobraz2D(tPlatno& Kde, const QString& aIdVyrobce, const QString& aIdVyrobku, Boolean aDopadovaPlocha,
                   Double ax, Double ay, Double au) override;
  Boolean Limity2D(const QString& aIdVyrobce, const QString& aIdVyrobku, tDoubleRect& aLimity) override;
  Boolean Zobraz3D(tPlatno& Kde, const QString& aIdVyrobce, const QString& aIdVyrobku) override;

private:
  tDxfHotoveObjekty& fKatalog;
};
