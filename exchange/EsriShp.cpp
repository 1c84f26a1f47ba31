/*
 * Reads shapefile geometry into a model of shape objects and writes it back as main, index,
 * projection and attribute files. On reading, tEsriShp::Get walks the records, Vytvor picks a
 * class by the type number and that object's Get parses its own content; Put runs the same path
 * backwards. Display calls number the lines of all shapes as one sequence, map a number back to a
 * shape through a lazily built cache, and move points with a cached matrix. Shapes read from a
 * file live in the model's memory block, so the block must outlive them. Attribute rows come from
 * a .dbf opened on first demand.
 */
#include "exchange/EsriShp.h"

#include "exchange/EsriDbf.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <QCoreApplication>

// Put writes exactly this text into the .prj output and converts no coordinates, so the shapes
// must already hold coordinates in this system and orientation.
const char* const EsriPrjSJtsk =
    "PROJCS[\"S-JTSK_Krovak_East_North\",GEOGCS[\"GCS_S_JTSK\",DATUM[\"D_S_JTSK\",SPHEROID[\"Bessel_1841\","
    "6377397.155,299.1528128]],PRIMEM[\"Greenwich\",0],UNIT[\"Degree\",0.0174532925199432955]],"
    "PROJECTION[\"Krovak\"],PARAMETER[\"False_Easting\",0],PARAMETER[\"False_Northing\",0],"
    "PARAMETER[\"Pseudo_Standard_Parallel_1\",78.5],PARAMETER[\"Scale_Factor\",0.9999],"
    "PARAMETER[\"Azimuth\",30.28813975277778],PARAMETER[\"Longitude_Of_Center\",24.83333333333333],"
    "PARAMETER[\"Latitude_Of_Center\",49.5],PARAMETER[\"X_Scale\",-1],PARAMETER[\"Y_Scale\",1],"
    "PARAMETER[\"XY_Plane_Rotation\",90],UNIT[\"Meter\",1]]";

QString EsriChybaKonceSouboru() {
  return QCoreApplication::translate("EsriShp", "Během načítání dat z formátu ESRI bylo nečekaně dosaženo konce souboru.");
}

namespace {

constexpr int64_t DelkaHlavicky = 100;

[[noreturn]] void KonecSouboru() { throw EReadError(EsriChybaKonceSouboru()); }

// The fixed part of a record must be there whole.
void OverPevnouCast(TStream& s, int64_t aDelka) {
  // Checked once for the whole fixed part, so the single reads that follow it need no checks of
  // their own.
  if (s.Zbyva() < aDelka) KonecSouboru();
}

// A count read from the file must be non-negative and its items must fit in what the
// file still holds: a damaged count never decides an allocation.
Integer NactiPocet(TStream& s) {
  const Integer n = s.ReadValue<Integer>();
  if (n < 0) KonecSouboru();
  return n;
}

void OverPolozky(TStream& s, int64_t aPocet, int64_t aVelikost) {
  // Dividing what is left, instead of multiplying the count, keeps the test free of overflow. With
  // 35 bytes left and items of 16 bytes, 35 / 16 = 2, so a count of 2 passes and 3 throws.
  if (aPocet > s.Zbyva() / aVelikost) KonecSouboru();
}

Integer CtiBigEndian(TStream& s) {
  uint8_t b[4];
  s.ReadBuffer(b, 4);
  return qFromBigEndian<Integer>(b);
}

void ZapisBigEndian(TStream& s, Integer aHodnota) {
  uint8_t b[4];
  qToBigEndian<Integer>(aHodnota, b);
  s.WriteBuffer(b, 4);
}

// Writes 100 bytes: seven big-endian integers (28), two integers through WriteValue (8) and eight
// doubles (64). That sum has to stay equal to DelkaHlavicky, because Put counts record offsets
// from it and later overwrites this header in place. The order of the doubles must match the order
// in which tEsriShp::Get unpacks them.
void ZapisHlavicku(TStream& s, Integer aDelkaSlov, Integer aTyp, const tEsriShp& m) {
  ZapisBigEndian(s, 9994);
  for (int i = 0; i < 5; ++i) ZapisBigEndian(s, 0);
  ZapisBigEndian(s, aDelkaSlov);
  s.WriteValue<Integer>(1000);
  s.WriteValue<Integer>(aTyp);
  for (Double d : {m.XMin, m.YMin, m.XMax, m.YMax, m.ZMin, m.ZMax, m.MMin, m.MMax}) s.WriteValue<Double>(d);
}

// Stretches a range to take in v. With aPrvni both ends become v, which is why callers pass it for
// the first value: a range starting at 0..0 and given 5 would otherwise become 0..5 instead of
// 5..5.
void Rozsir(Double& aMin, Double& aMax, Double v, Boolean aPrvni) {
  if (aPrvni || v < aMin) aMin = v;
  if (aPrvni || v > aMax) aMax = v;
}

// Little-endian values of the file straight into an array of the same layout.
template <class T>
void NactiPole(TStream& s, T* aCil, size_t aPocet) {
  if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
    s.ReadBuffer(aCil, static_cast<int64_t>(aPocet * sizeof(T)));
  } else {
    for (size_t i = 0; i < aPocet; ++i) aCil[i] = s.ReadValue<T>();
  }
}

template <class T>
void ZapisPole(TStream& s, const T* aZdroj, size_t aPocet) {
  if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
    s.WriteBuffer(aZdroj, static_cast<int64_t>(aPocet * sizeof(T)));
  } else {
    for (size_t i = 0; i < aPocet; ++i) s.WriteValue<T>(aZdroj[i]);
  }
}

// Plain X, Y points are laid out as in the file.
static_assert(sizeof(tEsriXYPoint) == 2 * sizeof(Double));

template <class TBod>
void NactiXY(TStream& s, std::pmr::vector<TBod>& aBody) {
  // Plain points are read as one block of doubles. Points with Z and M have those fields between
  // the X, Y pairs in memory but not in the file, so they must be filled one field at a time.
  if constexpr (std::is_same_v<TBod, tEsriXYPoint>) {
    NactiPole(s, reinterpret_cast<Double*>(aBody.data()), 2 * aBody.size());
  } else {
    for (TBod& b : aBody) {
      b.X = s.ReadValue<Double>();
      b.Y = s.ReadValue<Double>();
    }
  }
}

template <class TBod>
void ZapisXY(TStream& s, const std::pmr::vector<TBod>& aBody) {
  if constexpr (std::is_same_v<TBod, tEsriXYPoint>) {
    ZapisPole(s, reinterpret_cast<const Double*>(aBody.data()), 2 * aBody.size());
  } else {
    for (const TBod& b : aBody) {
      s.WriteValue<Double>(b.X);
      s.WriteValue<Double>(b.Y);
    }
  }
}

// The fixed part's start: the shape type (already known) and the box.
void NactiZacatek(TStream& s, int64_t aPevnaCast, Double& x1, Double& y1, Double& x2, Double& y2) {
  // aPevnaCast covers more than is read here: it also includes the counts that the caller reads
  // next, so those are known to be present too. It is 44 for shapes with parts (type 4, box 32,
  // two counts 8) and 40 for multipoints, which have one count.
  OverPevnouCast(s, aPevnaCast);
  s.ReadValue<Integer>();
  for (Double* d : {&x1, &y1, &x2, &y2}) *d = s.ReadValue<Double>();
}

void ZapisBox(TStream& s, Double x1, Double y1, Double x2, Double y2) {
  for (Double d : {x1, y1, x2, y2}) s.WriteValue<Double>(d);
}

// A shape in aPamet, with its points and part starts.
template <class T>
T* VytvorV(std::pmr::memory_resource* aPamet, Integer n) {
  void* misto = aPamet->allocate(sizeof(T), alignof(T));
  // Classes that accept a memory resource get the same one the object itself was placed in, and
  // the others are built from the record number alone.
  if constexpr (std::is_constructible_v<T, Integer, std::pmr::memory_resource*>)
    return ::new (misto) T(n, aPamet);
  else
    return ::new (misto) T(n);
}

}  // namespace

// A destroying delete has to run the destructor itself, and the flag must be copied out first
// because the object no longer exists afterwards. Shapes placed in a model's memory block are only
// destroyed, since the block releases the bytes; shapes made with plain new are freed here. This
// lets one unique_ptr type own both kinds.
void tEsriObject::operator delete(tEsriObject* o, std::destroying_delete_t) {
  const Boolean vPametiModelu = o->fVPametiModelu;
  o->~tEsriObject();
  if (!vPametiModelu) ::operator delete(o);
}

// Returns null for type numbers without a class here, and Get then skips the record. The flag is
// set before the unique_ptr takes over, so that deletion never hands block memory to the global
// operator delete. The returned object must be destroyed before aPamet is.
std::unique_ptr<tEsriObject> tEsriObject::Vytvor(Integer aTyp, Integer n, std::pmr::memory_resource* aPamet) {
  tEsriObject* o = nullptr;
  switch (aTyp) {
    case 1: o = VytvorV<tEsriPoint>(aPamet, n); break;
    case 3: o = VytvorV<tEsriPolyline>(aPamet, n); break;
    case 5: o = VytvorV<tEsriPolygon>(aPamet, n); break;
    case 13: o = VytvorV<tEsriPolylineZ>(aPamet, n); break;
    case 18: o = VytvorV<tEsriMultiPointZ>(aPamet, n); break;
    default: return nullptr;
  }
  o->fVPametiModelu = true;
  return std::unique_ptr<tEsriObject>(o);
}

tEsriMatrix EsriJednotkovaMatice() {
  tEsriMatrix m{};
  for (int i = 0; i < 4; ++i) m[i][i] = 1;
  return m;
}

// Points are row vectors multiplied from the left, so the shift sits in row 3 of the matrix. The
// resulting height is not returned; a caller that needs it works it out from column 2.
tEsriBodXY EsriTransformuj(const tEsriMatrix& m, Double x, Double y, Double z) {
  return {x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0], x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1]};
}

void tEsriPoskytnuteBodyZaklad::PridejBodXYZ(Double aX, Double aY, Double aZ) {
  auto bod = std::make_unique<tEsriPoskytnutyBod>();
  bod->X = aX;
  bod->Y = aY;
  bod->Z = aZ;
  PridejBod(bod);
}

void tEsriPoskytnuteBodyJenInfo::Clear() {
  fPocetBodu = fPocetBoduBezVysky = 0;
  MinX = MinY = MinZ = MaxX = MaxY = MaxZ = 0;
}

// Keeps statistics only and frees the point at the end, so the caller's pointer is null on return.
// The first point after Clear sets both ends of each range, because the zeros left by Clear are
// not real values. Heights within 1e-8 of zero count as missing.
void tEsriPoskytnuteBodyJenInfo::PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) {
  const Boolean prvni = fPocetBodu == 0;
  Rozsir(MinX, MaxX, aBod->X, prvni);
  Rozsir(MinY, MaxY, aBod->Y, prvni);
  Rozsir(MinZ, MaxZ, aBod->Z, prvni);
  ++fPocetBodu;
  if (std::abs(aBod->Z) <= 1e-8) ++fPocetBoduBezVysky;
  aBod.reset();
}

void tEsriObject::PridejPolozkuTabulkyProExport(const QString& aNazev, const QVariant& aHodnota) {
  // The map is created with the first item, so objects without export items carry only a null
  // pointer. Adding the same name again replaces its value.
  if (!fPolozkyTabulkyProExport) fPolozkyTabulkyProExport = std::make_unique<std::map<QString, QVariant>>();
  (*fPolozkyTabulkyProExport)[aNazev] = aHodnota;
}

// --- points ---

void tEsriPoint::Get(TStream& s, int64_t) {
  // The fixed part is 20 bytes: the type (4) and two doubles (16).
  OverPevnouCast(s, 20);
  s.ReadValue<Integer>();
  CoordX = s.ReadValue<Double>();
  CoordY = s.ReadValue<Double>();
}

void tEsriPoint::Put(TStream& s) const {
  s.WriteValue<Integer>(ShapeType());
  s.WriteValue<Double>(CoordX);
  s.WriteValue<Double>(CoordY);
}

tEsriBodXY tEsriPoint::DejBodCary(Integer aCara, Integer aPoradi) const {
  return aCara == 0 && aPoradi == 0 ? tEsriBodXY{CoordX, CoordY} : tEsriBodXY{};
}

Boolean tEsriPoint::DejExtremy(Double& aMinX, Double& aMaxX, Double& aMinY, Double& aMaxY) const {
  aMinX = aMaxX = CoordX;
  aMinY = aMaxY = CoordY;
  return true;
}

// --- shapes of parts ---

template <class TBod>
void tEsriCasti<TBod>::DejRozsahCasti(Integer k, Integer& aOd, Integer& aDo) const {
  // Part starts come from the file unchecked, so each is clamped to 0..n here and a backward range
  // becomes empty. The first part always begins at point 0, whatever its stored start. With 8
  // points and starts {0, 5, 3}, the parts are 0..5, then 5..3 cut to the empty 5..5, then 3..8.
  const Integer n = static_cast<Integer>(Points.size());
  const auto start = [&](Integer i) {
    return i == 0 ? 0 : std::clamp(PartsStart[static_cast<size_t>(i)], 0, n);
  };
  aOd = start(k);
  aDo = k + 1 < static_cast<Integer>(PartsStart.size()) ? start(k + 1) : n;
  if (aDo < aOd) aDo = aOd;
}

template <class TBod>
Integer tEsriCasti<TBod>::DejPocetCar() const {
  return std::clamp(static_cast<Integer>(PartsStart.size()), 0, EsriMaxPocetCar);
}

template <class TBod>
Integer tEsriCasti<TBod>::DejPocetBodu(Integer aCara) const {
  if (aCara < 0 || aCara >= DejPocetCar()) return 0;
  Integer od = 0, po = 0;
  DejRozsahCasti(aCara, od, po);
  return po - od;
}

template <class TBod>
tEsriBodXY tEsriCasti<TBod>::DejBodCary(Integer aCara, Integer aPoradi) const {
  // DejPocetBodu gives 0 for a line number out of range, so this one test rejects both a bad line
  // and a bad point, and the result is then a zero point.
  if (aPoradi < 0 || aPoradi >= DejPocetBodu(aCara)) return {};
  Integer od = 0, po = 0;
  DejRozsahCasti(aCara, od, po);
  const TBod& b = Points[static_cast<size_t>(od + aPoradi)];
  return {b.X, b.Y};
}

template <class TBod>
Boolean tEsriCasti<TBod>::DejExtremy(Double& aMinX, Double& aMaxX, Double& aMinY, Double& aMaxY) const {
  aMinX = XMin;
  aMaxX = XMax;
  aMinY = YMin;
  aMaxY = YMax;
  return true;
}

template <class TBod>
void tEsriCasti<TBod>::PridejBody(const std::vector<TBod>& aBody) {
  // A part needs at least two points; shorter input is dropped without any sign to the caller.
  if (aBody.size() < 2) return;
  // NumPoints still holds the count from before this part, which is the index of the part's first
  // point, so it must be pushed before it is updated. Adding 3 points and then 4 gives the starts
  // {0, 3} and NumPoints 7.
  PartsStart.push_back(NumPoints);
  Points.insert(Points.end(), aBody.begin(), aBody.end());
  NumParts = static_cast<Integer>(PartsStart.size());
  NumPoints = static_cast<Integer>(Points.size());
  SpocitejMinMax();
}

template <class TBod>
void tEsriCasti<TBod>::SpocitejMinMax() {
  XMin = YMin = XMax = YMax = 0;
  for (size_t i = 0; i < Points.size(); ++i) {
    Rozsir(XMin, XMax, Points[i].X, i == 0);
    Rozsir(YMin, YMax, Points[i].Y, i == 0);
  }
}

template <class TBod>
void tEsriCasti<TBod>::NactiCasti(TStream& s) {
  NactiZacatek(s, 44, XMin, YMin, XMax, YMax);
  NumParts = NactiPocet(s);
  NumPoints = NactiPocet(s);
  // Each count is checked just before its own resize, after the previous array has been consumed,
  // so it is compared with the bytes that are really left for it. The values of the part starts
  // are not checked here; DejRozsahCasti handles bad ones.
  OverPolozky(s, NumParts, 4);
  PartsStart.resize(static_cast<size_t>(NumParts));
  NactiPole(s, PartsStart.data(), PartsStart.size());
  OverPolozky(s, NumPoints, 16);
  Points.resize(static_cast<size_t>(NumPoints));
  NactiXY(s, Points);
}

template <class TBod>
int64_t tEsriCasti<TBod>::DelkaCasti() const {
  // Must equal what ZapisCasti writes, because the record length goes to the file before the
  // content does. One part of 3 points gives 44 + 4 + 48 = 96 bytes.
  return 44 + 4 * static_cast<int64_t>(PartsStart.size()) + 16 * static_cast<int64_t>(Points.size());
}

template <class TBod>
void tEsriCasti<TBod>::ZapisCasti(TStream& s) const {
  s.WriteValue<Integer>(ShapeType());
  ZapisBox(s, XMin, YMin, XMax, YMax);
  // Counts are taken from the arrays, not from NumParts and NumPoints, so they agree with the data
  // that follows and with DelkaCasti.
  s.WriteValue<Integer>(static_cast<Integer>(PartsStart.size()));
  s.WriteValue<Integer>(static_cast<Integer>(Points.size()));
  ZapisPole(s, PartsStart.data(), PartsStart.size());
  ZapisXY(s, Points);
}

// The member templates are defined in this source file, so each point type in use has to be
// instantiated here, below all the definitions.
template class tEsriCasti<tEsriXYPoint>;
template class tEsriCasti<tEsriXYZMPoint>;

void NactiBlokZM(TStream& s, int64_t aKonecZaznamu, Double& aMin, Double& aMax, std::pmr::vector<tEsriXYZMPoint>& aBody,
                 Double tEsriXYZMPoint::*aPole) {
  // A record without the block (M is optional) leaves the values at 0.
  const int64_t potreba = 16 + 8 * static_cast<int64_t>(aBody.size());
  // The block is a range of two doubles and one double per point, so 3 points need 16 + 24 = 40
  // bytes. The end is limited by the stream size as well, since a record's stated length may reach
  // beyond it. On return the position has not moved; the Z and M blocks are equally long, so when
  // Z does not fit, the attempt at M fails as well.
  if (std::min(aKonecZaznamu, s.Size()) - s.Position() < potreba) return;
  aMin = s.ReadValue<Double>();
  aMax = s.ReadValue<Double>();
  for (tEsriXYZMPoint& b : aBody) b.*aPole = s.ReadValue<Double>();
}

void ZapisBlokZM(TStream& s, Double aMin, Double aMax, const std::pmr::vector<tEsriXYZMPoint>& aBody,
                 Double tEsriXYZMPoint::*aPole) {
  s.WriteValue<Double>(aMin);
  s.WriteValue<Double>(aMax);
  for (const tEsriXYZMPoint& b : aBody) s.WriteValue<Double>(b.*aPole);
}

void tEsriPolylineZ::Get(TStream& s, int64_t aKonecZaznamu) {
  NactiCasti(s);
  NactiBlokZM(s, aKonecZaznamu, ZMin, ZMax, Points, &tEsriXYZMPoint::Z);
  NactiBlokZM(s, aKonecZaznamu, MMin, MMax, Points, &tEsriXYZMPoint::M);
}

void tEsriPolylineZ::Put(TStream& s) const {
  ZapisCasti(s);
  ZapisBlokZM(s, ZMin, ZMax, Points, &tEsriXYZMPoint::Z);
  ZapisBlokZM(s, MMin, MMax, Points, &tEsriXYZMPoint::M);
}

void tEsriPolylineZ::SpocitejMinMax() {
  tEsriCasti::SpocitejMinMax();
  ZMin = ZMax = MMin = MMax = 0;
  for (size_t i = 0; i < Points.size(); ++i) {
    Rozsir(ZMin, ZMax, Points[i].Z, i == 0);
    Rozsir(MMin, MMax, Points[i].M, i == 0);
  }
}

void tEsriPolylineZ::PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriZobrazeni& z) const {
  // A damaged file's part starts may run backwards or past the points: every point is
  // still handed out once, and a part begins wherever some start points.
  std::vector<bool> zacatky(Points.size(), false);
  for (size_t k = 0; k < PartsStart.size(); ++k) {
    Integer od = 0, po = 0;
    DejRozsahCasti(static_cast<Integer>(k), od, po);
    // Empty parts set no flag, so they start no line. For 8 points with starts {0, 5, 3} the flags
    // fall on 0 and 3: two lines are begun and all 8 points are handed out once.
    if (od < po) zacatky[static_cast<size_t>(od)] = true;
  }
  for (size_t i = 0; i < Points.size(); ++i) {
    // The test for i == 0 begins a line even when the shape has no part starts at all.
    if (i == 0 || zacatky[i]) aCil.ZacniCaru();
    const tEsriXYZMPoint& b = Points[i];
    const tEsriMatrix& m = z.Matrix;
    const tEsriBodXY p = EsriTransformuj(m, b.X, b.Y, b.Z);
    // The height uses column 2 of the matrix, which EsriTransformuj leaves out.
    aCil.PridejBodXYZ(p.x, p.y, b.X * m[0][2] + b.Y * m[1][2] + b.Z * m[2][2] + m[3][2]);
  }
}

// --- multipoints ---

void tEsriMultiPointZ::PridejBody(const std::vector<tEsriXYZMPoint>& aBody) {
  // Unlike a line part, a single point is enough here. The ranges are then rebuilt from all
  // points, old and new.
  if (aBody.empty()) return;
  Points.insert(Points.end(), aBody.begin(), aBody.end());
  NumPoints = static_cast<Integer>(Points.size());
  XMin = YMin = XMax = YMax = ZMin = ZMax = MMin = MMax = 0;
  for (size_t i = 0; i < Points.size(); ++i) {
    Rozsir(XMin, XMax, Points[i].X, i == 0);
    Rozsir(YMin, YMax, Points[i].Y, i == 0);
    Rozsir(ZMin, ZMax, Points[i].Z, i == 0);
    Rozsir(MMin, MMax, Points[i].M, i == 0);
  }
}

void tEsriMultiPointZ::Get(TStream& s, int64_t aKonecZaznamu) {
  NactiZacatek(s, 40, XMin, YMin, XMax, YMax);
  NumPoints = NactiPocet(s);
  OverPolozky(s, NumPoints, 16);
  Points.resize(static_cast<size_t>(NumPoints));
  NactiXY(s, Points);
  NactiBlokZM(s, aKonecZaznamu, ZMin, ZMax, Points, &tEsriXYZMPoint::Z);
  NactiBlokZM(s, aKonecZaznamu, MMin, MMax, Points, &tEsriXYZMPoint::M);
}

void tEsriMultiPointZ::Put(TStream& s) const {
  s.WriteValue<Integer>(ShapeType());
  ZapisBox(s, XMin, YMin, XMax, YMax);
  s.WriteValue<Integer>(static_cast<Integer>(Points.size()));
  ZapisXY(s, Points);
  ZapisBlokZM(s, ZMin, ZMax, Points, &tEsriXYZMPoint::Z);
  ZapisBlokZM(s, MMin, MMax, Points, &tEsriXYZMPoint::M);
}

tEsriBodXY tEsriMultiPointZ::DejBodCary(Integer aCara, Integer aPoradi) const {
  if (aCara != 0 || aPoradi < 0 || aPoradi >= static_cast<Integer>(Points.size())) return {};
  return {Points[static_cast<size_t>(aPoradi)].X, Points[static_cast<size_t>(aPoradi)].Y};
}

Boolean tEsriMultiPointZ::DejExtremy(Double& aMinX, Double& aMaxX, Double& aMinY, Double& aMaxY) const {
  aMinX = XMin;
  aMaxX = XMax;
  aMinY = YMin;
  aMaxY = YMax;
  return true;
}

// --- the model ---

tEsriShp::tEsriShp() = default;
tEsriShp::~tEsriShp() = default;

void tEsriShp::NactiZeSouboru(const QString& aSoubor) {
  TFileStream soubor(aSoubor, TFileStream::fmOpenRead);
  TCteniZPameti s(soubor);
  try {
    Get(s);
  } catch (const Exception& e) {
    // Wraps the reason in a message that names the file, which the stream-level code does not
    // know.
    throw EReadError(QCoreApplication::translate("EsriShp", "Soubor \"%1\" nelze načíst: %2").arg(aSoubor, e.Message));
  }
  // Only a file read whole names the model, so a failed read leaves it as it was.
  fNactenoZeSouboru = aSoubor;
}

void tEsriShp::Get(TStream& s) {
  // Read into a new list, so that a damaged file leaves the model as it was.
  if (s.Zbyva() < DelkaHlavicky) KonecSouboru();
  // Skips to the type number at byte 32; with its 4 bytes and eight doubles the header ends at 32
  // + 4 + 64 = 100, where the records begin.
  s.Seek(32, TSeekOrigin::soCurrent);
  Integer typ = s.ReadValue<Integer>();
  std::array<Double, 8> rozsahy{};
  for (Double& d : rozsahy) d = s.ReadValue<Double>();
  // Declared before the list of shapes so that, if reading throws, the shapes are destroyed first
  // and their memory block after them.
  auto pamet = std::make_unique<tBlokovaPamet>();
  std::vector<std::unique_ptr<tEsriObject>> tvary;
  Integer n = 0;
  const int64_t konec = s.Size();
  while (s.Position() < konec) {
    const int64_t p = s.Position();
    if (s.Zbyva() < 8) break;
    CtiBigEndian(s);
    const Integer delka = CtiBigEndian(s);
    // A negative length would move the position backwards. With lengths from 0 up, each pass
    // advances by at least 8 bytes, so the loop ends.
    if (delka < 0) KonecSouboru();
    if (s.Zbyva() < 4) break;
    typ = s.ReadValue<Integer>();
    // Steps back over the type, because each shape's Get reads it again as the start of its fixed
    // part.
    s.Seek(-4, TSeekOrigin::soCurrent);
    // Lengths are in 16-bit words and leave out the 8-byte record header. A point at byte 100 with
    // length 10 puts the next record at 100 + 8 + 20 = 128.
    const int64_t dalsi = p + 8 + 2 * static_cast<int64_t>(delka);
    if (std::unique_ptr<tEsriObject> tvar = tEsriObject::Vytvor(typ, n, pamet.get())) {
      tvar->Get(s, dalsi);
      tvary.push_back(std::move(tvar));
    }
    if (dalsi >= konec) break;
    // Positions by the stated length, not by where the shape stopped reading, which also passes
    // over skipped types and omitted blocks.
    s.SetPosition(dalsi);
    // Skipped records are counted too, so the number given to a shape stays its place in the file,
    // counted from 0.
    ++n;
  }
  ShapeType = typ;
  XMin = rozsahy[0];
  YMin = rozsahy[1];
  XMax = rozsahy[2];
  YMax = rozsahy[3];
  ZMin = rozsahy[4];
  ZMax = rozsahy[5];
  MMin = rozsahy[6];
  MMax = rozsahy[7];
  ExtremyVyplneny = true;
  // The old shapes must go before the old memory block, so the list is replaced first. Nothing in
  // the model changes until the whole stream has been read.
  fShapes = std::move(tvary);
  fPamet = std::move(pamet);
  fCaryCachePripravena = false;
}

void tEsriShp::ZapisDoSouboru(const QString& aSoubor, const QStringList& aSeznamVlastnostiProDbf) const {
  const QFileInfo info(aSoubor);
  // Only the last extension is dropped: "a/b.c.shp" gives "a/b.c", to which the other extensions
  // are added.
  const QString zaklad = info.path() + QLatin1Char('/') + info.completeBaseName();
  {
    TFileStream shp(aSoubor, TFileStream::fmCreate);
    TFileStream shx(zaklad + QStringLiteral(".shx"), TFileStream::fmCreate);
    TFileStream prj(zaklad + QStringLiteral(".prj"), TFileStream::fmCreate);
    Put(shp, shx, &prj);
  }
  ExportujDbf(zaklad + QStringLiteral(".dbf"), aSeznamVlastnostiProDbf);
}

void tEsriShp::Put(TStream& sMain, TStream& sIndex, TStream* sPrj) const {
  const int64_t zacatekMain = sMain.Position(), zacatekIndex = sIndex.Position();
  Integer typ = ShapeType;
  // The total length is not known yet, so this header only holds the place and is written again at
  // the end.
  ZapisHlavicku(sMain, 0, typ, *this);
  ZapisHlavicku(sIndex, 0, typ, *this);
  // Records go straight to the file, their length known beforehand.
  int64_t pozice = DelkaHlavicky;
  for (size_t i = 0; i < fShapes.size(); ++i) {
    const tEsriObject& tvar = *fShapes[i];
    // A model without a type of its own takes the first non-zero type among its shapes, which
    // reaches the files with the second header.
    if (typ == 0) typ = tvar.ShapeType();
    const Integer slova = static_cast<Integer>(tvar.DelkaObsahu() / 2);
    ZapisBigEndian(sMain, static_cast<Integer>(i + 1));
    ZapisBigEndian(sMain, slova);
    tvar.Put(sMain);
    // The index holds the record's offset and length in words. Offsets count from the start of
    // this output, so the first is 100 / 2 = 50; if that record holds a 20-byte point, the next is
    // 128 / 2 = 64.
    ZapisBigEndian(sIndex, static_cast<Integer>(pozice / 2));
    ZapisBigEndian(sIndex, slova);
    pozice += 8 + 2 * static_cast<int64_t>(slova);
  }
  // Rewrites both headers with the final length in words, measured from where each output began,
  // and returns each stream to its end. A main output with one 20-byte point is 128 bytes, so its
  // length is 64; the index has 108 bytes, so 54.
  for (auto [s, zacatek] : {std::pair<TStream*, int64_t>{&sMain, zacatekMain}, {&sIndex, zacatekIndex}}) {
    const int64_t konec = s->Position();
    s->SetPosition(zacatek);
    ZapisHlavicku(*s, static_cast<Integer>((konec - zacatek) / 2), typ, *this);
    s->SetPosition(konec);
  }
  if (sPrj) sPrj->WriteBuffer(EsriPrjSJtsk, static_cast<int64_t>(std::strlen(EsriPrjSJtsk)));
}

void tEsriShp::ExportujDbf(const QString& aSoubor, const QStringList& aSeznamVlastnosti) const {
  std::vector<const tEsriObject*> tvary;
  // The pointers are borrowed for the call only, and their order is that of the records written by
  // Put, which keeps rows and shapes matched.
  for (const auto& t : fShapes) tvary.push_back(t.get());
  ZapisEsriDbf(aSoubor, aSeznamVlastnosti, tvary);
}

void tEsriShp::Pridej(std::unique_ptr<tEsriObject> aObject, Boolean aAktualizovatExtremy) {
  if (!aObject) return;
  Double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  if (aAktualizovatExtremy && aObject->DejExtremy(x1, x2, y1, y2)) AktualizujExtremy(x1, x2, y1, y2);
  fShapes.push_back(std::move(aObject));
  fCaryCachePripravena = false;
}

void tEsriShp::AktualizujExtremy(Double aMinX, Double aMaxX, Double aMinY, Double aMaxY) {
  // The minimum goes first and, in an empty model, sets both ends. The maximum must then be passed
  // without the first-value flag, or it would overwrite the minimum: for 5..9 the range becomes
  // 5..5 and then 5..9.
  Rozsir(XMin, XMax, aMinX, !ExtremyVyplneny);
  Rozsir(YMin, YMax, aMinY, !ExtremyVyplneny);
  Rozsir(XMin, XMax, aMaxX, false);
  Rozsir(YMin, YMax, aMaxY, false);
  ExtremyVyplneny = true;
}

void tEsriShp::PrepareMatrix(Double PosunX, Double PosunY, Double PosunZ, Double Rotace) {
  // The matrix is rebuilt only when one of the four parameters changes, since DejBodCary calls
  // this for every point.
  if (PosunX == fMatrixPosunX && PosunY == fMatrixPosunY && PosunZ == fMatrixPosunZ && Rotace == fMatrixRotace) return;
  tEsriMatrix m = EsriJednotkovaMatice();
  m[3] = {-PosunX, -PosunY, -PosunZ, 1};
  if (Rotace != 0) {
    // The shift is applied before the turn, and the turn is by minus Rotace degrees. With a shift
    // of (10, 0) and Rotace 90, the point (10, 5) first becomes (0, 5); then c = 0 and s = -1 give
    // (5, 0).
    const Double t = -Rotace * 3.141592653589793 / 180, c = std::cos(t), s = std::sin(t);
    // Row vectors: the new x is x·c − y·s, the new y x·s + y·c.
    tEsriMatrix r = EsriJednotkovaMatice();
    r[0][0] = c;
    r[0][1] = s;
    r[1][0] = -s;
    r[1][1] = c;
    tEsriMatrix v{};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k) v[i][j] += m[i][k] * r[k][j];
    m = v;
  }
  fMatrix = m;
  fMatrixPosunX = PosunX;
  fMatrixPosunY = PosunY;
  fMatrixPosunZ = PosunZ;
  fMatrixRotace = Rotace;
}

void tEsriShp::PripravCaryCache() const {
  if (fCaryCachePripravena) return;
  fCaryCache.resize(fShapes.size());
  Integer n = 0;
  for (size_t i = 0; i < fShapes.size(); ++i) {
    // Stores the number of each shape's first line. Shapes with 2, 0 and 3 lines give {0, 2, 2}
    // and a total of 5.
    fCaryCache[i] = n;
    n += fShapes[i]->DejPocetCar();
  }
  fCaryCachePocetCar = n;
  fCaryCachePripravena = true;
}

const tEsriObject* tEsriShp::NajdiCaru(Integer L, Integer& aCaraVTvaru) const {
  PripravCaryCache();
  if (L < 0 || L >= fCaryCachePocetCar) return nullptr;
  // The last shape whose first line is at most L; shapes without lines share that
  // number with the next one, which the upper bound steps past.
  const auto it = std::upper_bound(fCaryCache.begin(), fCaryCache.end(), L);
  size_t i = static_cast<size_t>(it - fCaryCache.begin()) - 1;
  aCaraVTvaru = L - fCaryCache[i];
  return aCaraVTvaru < fShapes[i]->DejPocetCar() ? fShapes[i].get() : nullptr;
}

SmallInt tEsriShp::DejPocetCar() const {
  PripravCaryCache();
  // Limited before the narrowing, so that a large total does not wrap around in SmallInt.
  return static_cast<SmallInt>(std::clamp(fCaryCachePocetCar, 0, EsriMaxPocetCar));
}

Integer tEsriShp::DejPocetBodu(SmallInt Cara) const {
  Integer c = 0;
  const tEsriObject* t = NajdiCaru(Cara, c);
  return t ? t->DejPocetBodu(c) : 0;
}

Integer tEsriShp::DejTypCary(SmallInt Cara) const {
  Integer c = 0;
  const tEsriObject* t = NajdiCaru(Cara, c);
  return t ? t->DejTypCary(c) : EsriTypCaryZadna;
}

tBodCary tEsriShp::DejBodCary(Double PosunX, Double PosunY, Double PosunZ, Double Rotace, SmallInt Cara,
                              Integer Poradi) {
  tBodCary b;
  Integer c = 0;
  if (const tEsriObject* t = NajdiCaru(Cara, c)) {
    PrepareMatrix(PosunX, PosunY, PosunZ, Rotace);
    const tEsriBodXY v = t->DejBodCary(c, Poradi);
    const tEsriBodXY p = EsriTransformuj(fMatrix, v.x, v.y);
    b.v.xx = p.x;
    b.v.yy = p.y;
  }
  return b;
}

tEsriDbf* tEsriShp::OtevriDbf() {
  // A failed opening is remembered, so a missing table is not looked for again with each query.
  if (fDbf || fDbfChybaPriOtevirani) return fDbf.get();
  try {
    // Thrown only to reach the handler below, so a model that was not loaded from a file ends in
    // the same state as one whose table cannot be opened.
    if (fNactenoZeSouboru.isEmpty()) throw Exception(QString());
    const QFileInfo info(fNactenoZeSouboru);
    fDbf = std::make_unique<tEsriDbf>(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".dbf"));
  } catch (const Exception&) {
    fDbf.reset();
    fDbfChybaPriOtevirani = true;
  }
  return fDbf.get();
}

void tEsriShp::DejDoplnujiciInformace(SmallInt Cara, Integer Poradi, QStringList& Cil) {
  Cil.clear();
  Integer c = 0;
  const tEsriObject* t = NajdiCaru(Cara, c);
  if (!t) return;
  if (tEsriDbf* dbf = OtevriDbf()) dbf->DejRadek(t->fPoradiVSouboru, fDbfKodovani, Cil);
}

tObalka tEsriShp::DejObalku(const tEsriZobrazeni* ParametryZobrazeni) {
  tObalka o;
  if (!ParametryZobrazeni) return o;
  PrepareMatrix(ParametryZobrazeni->PosunX, ParametryZobrazeni->PosunY, ParametryZobrazeni->PosunZ,
                ParametryZobrazeni->Rotace);
  // All four corners are needed once the box is turned. A box 0..10 by 0..10 turned by 45 sends
  // (0, 0) and (10, 10) to the same y, so those two alone would give an envelope with no height.
  const tEsriBodXY rohy[] = {EsriTransformuj(fMatrix, XMin, YMin), EsriTransformuj(fMatrix, XMax, YMin),
                             EsriTransformuj(fMatrix, XMax, YMax), EsriTransformuj(fMatrix, XMin, YMax)};
  o.NastavPrazdnouObalku(rohy[0].x, rohy[0].y);
  for (const tEsriBodXY& r : rohy) o.ZvetsiOBod(r.x, r.y);
  return o;
}

Boolean tEsriShp::ProImportPoskytujeBody() const {
  return std::any_of(fShapes.begin(), fShapes.end(), [](const auto& t) { return t->ProImportPoskytujeBody(); });
}

Boolean tEsriShp::ProImportPoskytujeUsecky() const {
  return std::any_of(fShapes.begin(), fShapes.end(), [](const auto& t) { return t->ProImportPoskytujeUsecky(); });
}

void tEsriShp::PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriZobrazeni& aParametryZobrazeni) const {
  for (const auto& t : fShapes) t->PoskytniBody(aCil, aParametryZobrazeni);
}

tEsriShp* tEsriExport::DejShp(const QString& aKlic, Boolean aSmiZalozit) {
  // Models are searched in the order they were added. The list keeps ownership, and because each
  // model is held by pointer, addresses returned earlier stay valid when the list grows.
  for (auto& [klic, model] : fModely)
    if (klic == aKlic) return model.get();
  if (!aSmiZalozit) return nullptr;
  fModely.emplace_back(aKlic, std::make_unique<tEsriShp>());
  return fModely.back().second.get();
}

QString DejNazevTypuEsri(Integer aTyp) {
  QString nazev;
  switch (aTyp) {
    case 0: nazev = QCoreApplication::translate("EsriShp", "nic - Null Shape"); break;
    case 1: nazev = QCoreApplication::translate("EsriShp", "bod - Point"); break;
    case 3: nazev = QCoreApplication::translate("EsriShp", "čára - PolyLine"); break;
    case 5: nazev = QCoreApplication::translate("EsriShp", "polygon - Polygon"); break;
    case 13: nazev = QCoreApplication::translate("EsriShp", "čára s výškou a daty - PolyLineZ"); break;
    case 18: nazev = QCoreApplication::translate("EsriShp", "body s výškou a daty - MultiPointZ"); break;
    default: nazev = QCoreApplication::translate("EsriShp", "neznámý typ - Unknown"); break;
  }
  // The number is appended to unknown types as well, so type 5 reads "polygon - Polygon (5)" and
  // an unlisted one can still be told apart.
  return nazev + QStringLiteral(" (") + QString::number(aTyp) + QLatin1Char(')');
}
