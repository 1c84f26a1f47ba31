// ESRI shapefiles: the shapes of one .shp/.shx/.dbf set. An attached GIS background
// reads a file into a model and draws it under a shift and rotation; the GIS export
// fills one model per kind of element and writes it with its index, projection and
// attribute table. The model is never stored in a project: a background keeps the file
// name and reloads it when needed.
#pragma once

#include "core/BlokovaPamet.h"
#include "core/Obalka.h"
#include "core/Typy.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <map>
#include <memory>
#include <memory_resource>
#include <new>
#include <vector>

class TStream;
class tPlatno;
class tEsriDbf;

struct tEsriXYPoint {
  Double X = 0, Y = 0;
};

struct tEsriXYZMPoint {
  Double X = 0, Y = 0, Z = 0, M = 0;
};

struct tEsriBodXY {
  Double x = 0, y = 0;
};

// Applied to row vectors (x, y, z, 1); the translation is in the fourth row.
using tEsriMatrix = std::array<std::array<Double, 4>, 4>;
tEsriMatrix EsriJednotkovaMatice();
tEsriBodXY EsriTransformuj(const tEsriMatrix& m, Double x, Double y, Double z = 0);

// The display settings of one drawing, pick or point request.
class tEsriZobrazeni {
public:
  // The file coordinates that map to the plan origin.
  Double PosunX = 0, PosunY = 0, PosunZ = 0;
  // Degrees; the file turns clockwise by it.
  Double Rotace = 0;
  // 0 dot, 1 circle, 2 upright cross, 3 diagonal cross, 4 triangle, 5 square.
  Byte SymbolBodu = 2;
  Integer SymbolBodu2DVelikostPx = 7;
  Double SymbolBodu3DVelikostM = 1;
  // Filled by the drawing operations.
  tEsriMatrix Matrix = EsriJednotkovaMatice();
};

// A point the terrain import is handed.
class tEsriPoskytnutyBod {
public:
  Double X = 0, Y = 0, Z = 0;
  void Clear() { X = Y = Z = 0; }
};

// Collects the points of a background for the terrain import.
class tEsriPoskytnuteBodyZaklad {
public:
  virtual ~tEsriPoskytnuteBodyZaklad() = default;
  virtual void Clear() {}
  virtual Integer Count() const = 0;
  // Takes over the point; sets it to nullptr when it consumed it.
  virtual void PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) = 0;
  void PridejBodXYZ(Double aX, Double aY, Double aZ);
  // A part of a line begins: each point after it up to the next call follows the one
  // before along a segment.
  virtual void ZacniCaru() {}
};

// Keeps nothing: counts the points and their ranges.
class tEsriPoskytnuteBodyJenInfo : public tEsriPoskytnuteBodyZaklad {
public:
  tEsriPoskytnuteBodyJenInfo() { Clear(); }
  void Clear() override;
  Integer Count() const override { return fPocetBodu; }
  void PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) override;
  Integer PocetBoduCelkem() const { return fPocetBodu; }
  Integer PocetBoduSVyskou() const { return fPocetBodu - fPocetBoduBezVysky; }
  Integer PocetBoduBezVysky() const { return fPocetBoduBezVysky; }
  Double MinX = 0, MinY = 0, MinZ = 0, MaxX = 0, MaxY = 0, MaxZ = 0;

private:
  Integer fPocetBodu = 0;
  Integer fPocetBoduBezVysky = 0;
};

// Line kinds the shapes answer.
constexpr Integer EsriTypCaryCasti = 28680;
constexpr Integer EsriTypCaryBodu = 30720;
constexpr Integer EsriTypCaryZadna = 2048;
constexpr Integer EsriMaxPocetCar = 32752;

class tEsriObject {
public:
  explicit tEsriObject(Integer aPoradiVSouboru) : fPoradiVSouboru(aPoradiVSouboru) {}
  virtual ~tEsriObject() = default;
  // A shape read from a file lives in its model's memory (tEsriShp::NactiZeSouboru):
  // deleting it only ends it, the memory goes with the model's.
  static void operator delete(tEsriObject* o, std::destroying_delete_t);
  // A shape of the type in aPamet; nullptr for a type the model does not know.
  static std::unique_ptr<tEsriObject> Vytvor(Integer aTyp, Integer aPoradiVSouboru, std::pmr::memory_resource* aPamet);

  // Its record in the file (0 for the first); selects its row of the attribute table.
  Integer fPoradiVSouboru = 0;
  // Attribute name to value, for the export; nullptr without attributes.
  std::unique_ptr<std::map<QString, QVariant>> fPolozkyTabulkyProExport;
  void PridejPolozkuTabulkyProExport(const QString& aNazev, const QVariant& aHodnota);

  virtual Integer ShapeType() const { return 0; }
  // Reads the record's content from the stream's position; aKonecZaznamu is where the
  // record ends by its header (optional trailing blocks are read only before it).
  virtual void Get(TStream& s, int64_t aKonecZaznamu) {}
  virtual void Put(TStream& s) const {}
  // The bytes Put writes.
  virtual int64_t DelkaObsahu() const { return 0; }
  virtual void Zobraz(tPlatno& Kde, const tEsriZobrazeni& z, Double r) const {}
  virtual void Zobraz_GL(tPlatno& Kde, const tEsriZobrazeni& z) const {}
  virtual Double HowFar(Double ax, Double ay, const tEsriMatrix& m) const { return 1e20; }
  virtual Integer DejPocetCar() const { return 0; }
  virtual Integer DejPocetBodu(Integer aCara) const { return 0; }
  virtual tEsriBodXY DejBodCary(Integer aCara, Integer aPoradi) const { return {}; }
  virtual Integer DejTypCary(Integer aCara) const { return EsriTypCaryBodu; }
  // False without an extent.
  virtual Boolean DejExtremy(Double& aMinX, Double& aMaxX, Double& aMinY, Double& aMaxY) const { return false; }
  virtual Boolean ProImportPoskytujeBody() const { return false; }
  virtual Boolean ProImportPoskytujeUsecky() const { return false; }
  virtual void PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriZobrazeni& z) const {}

private:
  Boolean fVPametiModelu = false;
};

class tEsriPoint : public tEsriObject {
public:
  using tEsriObject::tEsriObject;
  Double CoordX = 0, CoordY = 0;

  Integer ShapeType() const override { return 1; }
  void Get(TStream& s, int64_t aKonecZaznamu) override;
  void Put(TStream& s) const override;
  int64_t DelkaObsahu() const override { return 20; }
  void Zobraz(tPlatno& Kde, const tEsriZobrazeni& z, Double r) const override;
  void Zobraz_GL(tPlatno& Kde, const tEsriZobrazeni& z) const override;
  Double HowFar(Double ax, Double ay, const tEsriMatrix& m) const override;
  Integer DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(Integer aCara) const override { return aCara == 0 ? 1 : 0; }
  tEsriBodXY DejBodCary(Integer aCara, Integer aPoradi) const override;
  Boolean DejExtremy(Double& aMinX, Double& aMaxX, Double& aMinY, Double& aMaxY) const override;
};

// Shapes made of parts: part k runs from its start to the point before the next part's.
template <class TBod>
class tEsriCasti : public tEsriObject {
public:
  // The part starts and points take their memory from aPamet.
  explicit tEsriCasti(Integer aPoradiVSouboru, std::pmr::memory_resource* aPamet = std::pmr::get_default_resource())
      : tEsriObject(aPoradiVSouboru), PartsStart(aPamet), Points(aPamet) {}
  Double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  Integer NumParts = 0, NumPoints = 0;
  std::pmr::vector<Integer> PartsStart;
  std::pmr::vector<TBod> Points;

  // Fewer than two points add nothing.
  void PridejBody(const std::vector<TBod>& aBody);
  // The points of part k, clipped to the point array: a damaged file's part that lies
  // outside it or runs backwards is empty.
  void DejRozsahCasti(Integer k, Integer& aOd, Integer& aDo) const;

  Integer DejPocetCar() const override;
  Integer DejPocetBodu(Integer aCara) const override;
  tEsriBodXY DejBodCary(Integer aCara, Integer aPoradi) const override;
  Integer DejTypCary(Integer aCara) const override { return EsriTypCaryCasti; }
  // Every part as an open polyline: rings close by their repeated first point.
  void Zobraz(tPlatno& Kde, const tEsriZobrazeni& z, Double r) const override;
  Double HowFar(Double ax, Double ay, const tEsriMatrix& m) const override;
  Boolean DejExtremy(Double& aMinX, Double& aMaxX, Double& aMinY, Double& aMaxY) const override;

protected:
  virtual void SpocitejMinMax();
  // The box, counts, part starts and X, Y of every point.
  void NactiCasti(TStream& s);
  void ZapisCasti(TStream& s) const;
  int64_t DelkaCasti() const;
};

class tEsriPolygon : public tEsriCasti<tEsriXYPoint> {
public:
  using tEsriCasti::tEsriCasti;
  Integer ShapeType() const override { return 5; }
  void Get(TStream& s, int64_t aKonecZaznamu) override { NactiCasti(s); }
  void Put(TStream& s) const override { ZapisCasti(s); }
  int64_t DelkaObsahu() const override { return DelkaCasti(); }
  void Zobraz_GL(tPlatno& Kde, const tEsriZobrazeni& z) const override;
};

class tEsriPolyline : public tEsriPolygon {
public:
  using tEsriPolygon::tEsriPolygon;
  Integer ShapeType() const override { return 3; }
};

class tEsriPolylineZ : public tEsriCasti<tEsriXYZMPoint> {
public:
  using tEsriCasti::tEsriCasti;
  Double ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;

  Integer ShapeType() const override { return 13; }
  void Get(TStream& s, int64_t aKonecZaznamu) override;
  void Put(TStream& s) const override;
  // The parts, then the Z and M blocks.
  int64_t DelkaObsahu() const override { return DelkaCasti() + 32 + 16 * static_cast<int64_t>(Points.size()); }
  Boolean ProImportPoskytujeBody() const override { return true; }
  Boolean ProImportPoskytujeUsecky() const override { return true; }
  void PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriZobrazeni& z) const override;

protected:
  void SpocitejMinMax() override;
};

class tEsriMultiPointZ : public tEsriObject {
public:
  explicit tEsriMultiPointZ(Integer aPoradiVSouboru,
                            std::pmr::memory_resource* aPamet = std::pmr::get_default_resource())
      : tEsriObject(aPoradiVSouboru), Points(aPamet) {}
  Double XMin = 0, YMin = 0, XMax = 0, YMax = 0, ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
  Integer NumPoints = 0;
  std::pmr::vector<tEsriXYZMPoint> Points;

  void PridejBody(const std::vector<tEsriXYZMPoint>& aBody);
  Integer ShapeType() const override { return 18; }
  void Get(TStream& s, int64_t aKonecZaznamu) override;
  void Put(TStream& s) const override;
  // Type, box, count, X and Y, then the Z and M blocks.
  int64_t DelkaObsahu() const override { return 40 + 32 + 32 * static_cast<int64_t>(Points.size()); }
  void Zobraz(tPlatno& Kde, const tEsriZobrazeni& z, Double r) const override;
  Double HowFar(Double ax, Double ay, const tEsriMatrix& m) const override;
  Integer DejPocetCar() const override { return 1; }
  Integer DejPocetBodu(Integer aCara) const override { return aCara == 0 ? NumPoints : 0; }
  tEsriBodXY DejBodCary(Integer aCara, Integer aPoradi) const override;
  Boolean DejExtremy(Double& aMinX, Double& aMaxX, Double& aMinY, Double& aMaxY) const override;
};

// The Z and M blocks of a record: the range, then one value per point.
void NactiBlokZM(TStream& s, int64_t aKonecZaznamu, Double& aMin, Double& aMax, std::pmr::vector<tEsriXYZMPoint>& aBody,
                 Double tEsriXYZMPoint::*aPole);
void ZapisBlokZM(TStream& s, Double aMin, Double aMax, const std::pmr::vector<tEsriXYZMPoint>& aBody,
                 Double tEsriXYZMPoint::*aPole);

// The model of one shapefile.
class tEsriShp {
public:
  tEsriShp();
  ~tEsriShp();
  tEsriShp(const tEsriShp&) = delete;
  tEsriShp& operator=(const tEsriShp&) = delete;

  Integer ShapeType = 0;
  Double XMin = 0, YMin = 0, XMax = 0, YMax = 0, ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
  Boolean ExtremyVyplneny = false;

  Integer Count() const { return static_cast<Integer>(fShapes.size()); }
  tEsriObject* Shapes(Integer i) const { return fShapes[static_cast<size_t>(i)].get(); }
  const QString& NactenoZeSouboru() const { return fNactenoZeSouboru; }
  // 1 reads the attribute table as UTF-8, anything else as Windows-1250.
  Byte DbfKodovani() const { return fDbfKodovani; }
  void SetDbfKodovani(Byte aKodovani) { fDbfKodovani = aKodovani; }

  // A file that cannot be read or is damaged raises a message naming it; the model is
  // left as it was.
  void NactiZeSouboru(const QString& aSoubor);
  void Get(TStream& s);
  // Writes aSoubor (.shp), the .shx and .prj beside it, then the attribute table.
  void ZapisDoSouboru(const QString& aSoubor, const QStringList& aSeznamVlastnostiProDbf) const;
  void Put(TStream& sMain, TStream& sIndex, TStream* sPrj) const;
  // Writes no file when no shape has a value of a listed attribute.
  void ExportujDbf(const QString& aSoubor, const QStringList& aSeznamVlastnosti) const;

  // nullptr is ignored.
  void Pridej(std::unique_ptr<tEsriObject> aObject, Boolean aAktualizovatExtremy);
  void AktualizujExtremy(Double aMinX, Double aMaxX, Double aMinY, Double aMaxY);
  void PrepareMatrix(Double PosunX, Double PosunY, Double PosunZ, Double Rotace);
  tEsriMatrix GetPreparedMatrix() const { return fMatrix; }

  // aZnackaPreruseni: the input mark a redraw polls, nullptr for none.
  void Zobraz(tPlatno& Kde, tEsriZobrazeni* ParametryZobrazeni, Double ax, Double ay, Double au,
              const uint64_t* aZnackaPreruseni, Boolean& Prerusil);
  void Zobraz_GL(tPlatno& Kde, tEsriZobrazeni* ParametryZobrazeni, const uint64_t* aZnackaPreruseni,
                 Boolean& Prerusil);
  // The squared plan distance to the nearest shape; 1e20 for none.
  Double HowFar(Double PosunX, Double PosunY, Double PosunZ, Double Rotace, Double ax, Double ay);

  SmallInt DejPocetCar() const;
  Integer DejPocetBodu(SmallInt Cara) const;
  tBodCary DejBodCary(Double PosunX, Double PosunY, Double PosunZ, Double Rotace, SmallInt Cara, Integer Poradi);
  Integer DejTypCary(SmallInt Cara) const;
  // The attribute row of the shape that holds the line: "name", TAB, "value".
  void DejDoplnujiciInformace(SmallInt Cara, Integer Poradi, QStringList& Cil);
  tObalka DejObalku(const tEsriZobrazeni* ParametryZobrazeni);

  Boolean ProImportPoskytujeBody() const;
  Boolean ProImportPoskytujeUsecky() const;
  void PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriZobrazeni& aParametryZobrazeni) const;

private:
  // The shape that holds line L, and L's number within it; nullptr for none.
  const tEsriObject* NajdiCaru(Integer L, Integer& aCaraVTvaru) const;
  void PripravCaryCache() const;
  tEsriDbf* OtevriDbf();

  // The memory of the shapes read from the file, given back with them at once; before
  // the list, so that it outlives them.
  std::unique_ptr<tBlokovaPamet> fPamet;
  std::vector<std::unique_ptr<tEsriObject>> fShapes;
  QString fNactenoZeSouboru;
  Double fMatrixPosunX = 0, fMatrixPosunY = 0, fMatrixPosunZ = 0, fMatrixRotace = 0;
  tEsriMatrix fMatrix = EsriJednotkovaMatice();
  std::unique_ptr<tEsriDbf> fDbf;
  Boolean fDbfChybaPriOtevirani = false;
  Byte fDbfKodovani = 0;
  mutable std::vector<Integer> fCaryCache;
  mutable Boolean fCaryCachePripravena = false;
  mutable Integer fCaryCachePocetCar = 0;
};

// One model per export key; keys keep the order they were first asked for.
class tEsriExport {
public:
  // The model of the key; a new one when there is none and aSmiZalozit, else nullptr.
  tEsriShp* DejShp(const QString& aKlic, Boolean aSmiZalozit);
  const std::vector<std::pair<QString, std::unique_ptr<tEsriShp>>>& Klice() const { return fModely; }

private:
  std::vector<std::pair<QString, std::unique_ptr<tEsriShp>>> fModely;
};

// "bod - Point (1)" and the like.
QString DejNazevTypuEsri(Integer aTyp);

// The projection written with every export: S-JTSK, east-north.
extern const char* const EsriPrjSJtsk;

// The message of a record cut short.
QString EsriChybaKonceSouboru();
