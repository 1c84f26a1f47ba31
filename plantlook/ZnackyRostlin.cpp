/*
 * Streams the user's plant symbols and their elements, and does the geometry of editing them.
 * Fields carry no tags, so each Get must read in exactly the order Put writes, with branches on
 * the stream's version for older layouts. VytvorElement and VytvorZnacku turn a kind byte into an
 * object whose Get or GetData then fills it. In editing, InitData or Kliknul yields a vertex
 * number Bod, Tahne moves that vertex and DokoncilTazeni may merge it; distances and limits are
 * squared, in symbol radii.
 */
#include "plantlook/ZnackyRostlin.h"

#include "core/Vzdalenosti.h"
#include "plantlook/ZnackySoubor.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/CteniObrazku.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

// Streams up to this version hold the older layout of a drawn symbol's element list.
constexpr Integer VerzeStarychElementu = 6178;
// Streams before this version have no chance of forking (it is always 100).
constexpr Integer VerzeRozvetveni = 5211;

Double Sqr(Double x) { return x * x; }

// The values the fractal editor can set; a damaged file cannot ask for more levels or
// branches than those, which would never finish drawing.
SmallInt Omez(SmallInt x, SmallInt aOd, SmallInt aDo) { return std::clamp(x, aOd, aDo); }

}  // namespace

// ---- elements

void tElementObecny::Put(TStream& s) const {
  // Get skips one byte here in both layouts, so this one must stay although the list has already
  // written the kind.
  s.WriteValue<Byte>(TypElementu);
  s.WriteValue<Byte>(Srafovat);
  s.WriteValue<TAlphaColor>(SrafovaniBarva);
  PutData(s);
}

void tElementObecny::Get(TStream& s) {
  s.ReadValue<Byte>();  // repeats the kind the list wrote before the element
  // Version 6178 itself still has the old layout; for it both fields keep the values they had.
  if (s.VerzeSouboru() > VerzeStarychElementu) {
    Srafovat = s.ReadValue<Byte>();
    SrafovaniBarva = s.ReadValue<TAlphaColor>();
  }
  GetData(s);
}

// For elements with nothing to offer. The point is lost to 1e20, so a caller must test the result
// before using x and y.
Boolean tElementObecny::PrichytBod(Double& x, Double& y, Integer) const {
  x = y = 1e20;
  return false;
}

QString tElementKruznice::DejNazevElementu() const { return QCoreApplication::translate("ZnackyRostlin", "Kružnice"); }

void tElementKruznice::PutData(TStream& s) const {
  for (const Double v : {Data.xx, Data.yy, Data.r}) s.WriteValue<Double>(v);
}

void tElementKruznice::GetData(TStream& s) {
  Data.xx = s.ReadFinite<Double>();
  Data.yy = s.ReadFinite<Double>();
  Data.r = s.ReadFinite<Double>();
}

// The circle starts with radius 0 and its rim selected, so the drag that follows sets the radius.
void tElementKruznice::InitData(Double x, Double y, Integer& Bod) {
  Data = {x, y, 0};
  Bod = 2;
}

Double tElementKruznice::DejVzdalenostSqr(Double x, Double y, Boolean, Integer& Bod) const {
  const Double d2 = Sqr(x - Data.xx) + Sqr(y - Data.yy);
  const Double s = Sqr(std::sqrt(d2) - Data.r);
  Bod = d2 < s ? 1 : 2;
  return std::min(d2, s);
}

// The distance method names a point even on a miss, hence the local bod. A circle never gains
// vertices.
void tElementKruznice::Kliknul(Double x, Double y, Double aLimit, Integer& Bod) {
  Integer bod = 0;
  Bod = DejVzdalenostSqr(x, y, true, bod) > aLimit ? 0 : bod;
}

// Dragging the centre keeps the radius; dragging the rim keeps the centre and takes the pointer's
// distance as radius.
void tElementKruznice::Tahne(Double x, Double y, Integer Bod) {
  if (Bod == 1) {
    Data.xx = x;
    Data.yy = y;
  } else if (Bod == 2) {
    Data.r = std::hypot(x - Data.xx, y - Data.yy);
  }
}

// The absolute value is taken because a radius read from a stream may be negative.
Boolean tElementKruznice::JeDegenerovany() const { return std::fabs(Data.r) <= 1e-5; }

// Offers the centre and the rim point in the direction of (x, y): for radius 1 around (0, 0), the
// point (0.45, 0.6) lies 0.75 away and gives (0.6, 0.8). Both are measured from the original
// point, so x and y are written only at the end.
Boolean tElementKruznice::PrichytBod(Double& x, Double& y, Integer aVynechany) const {
  Double nejX = 1e20, nejY = 1e20, nej = -1;
  const auto zkus = [&](Double bx, Double by) {
    const Double d = Sqr(bx - x) + Sqr(by - y);
    if (nej < 0 || d < nej) nejX = bx, nejY = by, nej = d;
  };
  if (aVynechany != 1) zkus(Data.xx, Data.yy);
  if (aVynechany != 2) {
    const Double d = std::hypot(x - Data.xx, y - Data.yy);
    // From the centre itself every rim point is as near; take the one to the right.
    if (d > 0)
      zkus(Data.xx + Data.r * (x - Data.xx) / d, Data.yy + Data.r * (y - Data.yy) / d);
    else
      zkus(Data.xx + Data.r, Data.yy);
  }
  x = nejX;
  y = nejY;
  return nej >= 0;
}

void tElementCara0::PutData(TStream& s) const {
  s.WriteValue<Integer>(PocetBodu());
  for (const tVrcholCary0& b : Body) {
    s.WriteValue<Double>(b.xx);
    s.WriteValue<Double>(b.yy);
  }
}

void tElementCara0::GetData(TStream& s) {
  const Integer n = s.ReadValue<Integer>();
  // A vertex takes two doubles, 16 bytes; the count is checked before it sizes the vector.
  s.OverZbyvajici(n, 16);
  // Read into a local vector, so an exception midway leaves Body as it was.
  std::vector<tVrcholCary0> body(static_cast<size_t>(n));
  for (tVrcholCary0& b : body) {
    b.xx = s.ReadFinite<Double>();
    b.yy = s.ReadFinite<Double>();
  }
  Body = std::move(body);
}

void tElementCara0::PridejBody(Integer aPocet) {
  if (aPocet > 0) Body.resize(Body.size() + static_cast<size_t>(aPocet));
}

// A position equal to the vertex count appends; one outside the line is ignored.
void tElementCara0::VlozBody(Integer aPozice, Integer aPocet) {
  if (aPozice < 0 || aPozice > PocetBodu() || aPocet <= 0) return;
  Body.insert(Body.begin() + aPozice, static_cast<size_t>(aPocet), tVrcholCary0{});
}

// Here k counts from 1, unlike the position in VlozBody.
void tElementCara0::OdstranBod(Integer k) {
  if (k >= 1 && k <= PocetBodu()) Body.erase(Body.begin() + (k - 1));
}

// The limit is squared: the ends may lie 1e-4 apart. Two coinciding vertices alone do not make a
// closed line.
Boolean tElementCara0::JeUzavreny() const {
  return PocetBodu() >= 3 && Sqr(Body.front().xx - Body.back().xx) + Sqr(Body.front().yy - Body.back().yy) <= 1e-8;
}

// Both vertices start at the same point and the second is selected, so dragging draws the first
// segment.
void tElementCara0::InitData(Double x, Double y, Integer& Bod) {
  Body = {{x, y}, {x, y}};
  Bod = 2;
}

// With JenVrcholy false a segment reports its end vertex: for (0, 0)–(1, 0) the point (0.1, 0.1)
// gives 2 and 0.01, while with true it gives 1 and 0.02. An empty line returns 1e20 and leaves Bod
// unset.
Double tElementCara0::DejVzdalenostSqr(Double x, Double y, Boolean JenVrcholy, Integer& Bod) const {
  if (Body.empty()) return 1e20;
  Bod = 1;
  Double nej = Sqr(x - Body[0].xx) + Sqr(y - Body[0].yy);
  for (Integer i = 2; i <= PocetBodu(); ++i) {
    const tVrcholCary0& b = Body[static_cast<size_t>(i - 1)];
    Double d;
    if (JenVrcholy) {
      d = Sqr(x - b.xx) + Sqr(y - b.yy);
    } else {
      const tVrcholCary0& a = Body[static_cast<size_t>(i - 2)];
      Double px, py;
      NejblizsiBodUsecky(x, y, a.xx, a.yy, b.xx, b.yy, px, py, d);
    }
    if (d < nej) {
      nej = d;
      Bod = i;
    }
  }
  return nej;
}

void tElementCara0::Kliknul(Double x, Double y, Double aLimit, Integer& Bod) {
  Integer bod = 0;
  if (!Body.empty() && DejVzdalenostSqr(x, y, true, bod) <= aLimit) {
    Bod = bod;
    return;
  }
  // A miss adds a vertex at the nearer end. On a line from (0, 0) to (1, 0) a click at (0.2, 0.5)
  // has 0.89 to the back and 0.29 to the front, so it goes in front, renumbers the rest and
  // becomes 1. A tie appends.
  if (PocetBodu() < 2) {
    Body.push_back({x, y});
    Bod = PocetBodu();
  } else if (Sqr(x - Body.back().xx) + Sqr(y - Body.back().yy) > Sqr(x - Body.front().xx) + Sqr(y - Body.front().yy)) {
    Body.insert(Body.begin(), {x, y});
    Bod = 1;
  } else {
    Body.push_back({x, y});
    Bod = PocetBodu();
  }
}

void tElementCara0::Tahne(Double x, Double y, Integer Bod) {
  if (Bod >= 1 && Bod <= PocetBodu()) Body[static_cast<size_t>(Bod - 1)] = {x, y};
}

// Only neighbours in number are compared, so dropping the last vertex of a longer line on the
// first does not merge them but closes the line. The dragged vertex is removed and the neighbour
// stays; a lone vertex is kept, its distance being 1e20.
void tElementCara0::DokoncilTazeni(Integer Bod, Double aLimit) {
  if (Bod < 1 || Bod > PocetBodu()) return;
  const tVrcholCary0& b = Body[static_cast<size_t>(Bod - 1)];
  Double c = 1e20;
  if (Bod >= 2) c = std::min(c, Sqr(b.xx - Body[static_cast<size_t>(Bod - 2)].xx) + Sqr(b.yy - Body[static_cast<size_t>(Bod - 2)].yy));
  if (Bod < PocetBodu()) c = std::min(c, Sqr(b.xx - Body[static_cast<size_t>(Bod)].xx) + Sqr(b.yy - Body[static_cast<size_t>(Bod)].yy));
  if (aLimit > c) OdstranBod(Bod);
}

// A line just made by InitData and never dragged counts as degenerate.
Boolean tElementCara0::JeDegenerovany() const {
  if (PocetBodu() < 2) return true;
  return std::all_of(Body.begin(), Body.end(), [&](const tVrcholCary0& b) {
    return std::fabs(b.xx - Body[0].xx) <= 1e-5 && std::fabs(b.yy - Body[0].yy) <= 1e-5;
  });
}

QString tElementCara::DejNazevElementu() const { return QCoreApplication::translate("ZnackyRostlin", "Čára"); }

Boolean tElementCara::PrichytBod(Double& x, Double& y, Integer aVynechany) const {
  if (PocetBodu() < 2) return tElementObecny::PrichytBod(x, y, aVynechany);
  Double nejX = 1e20, nejY = 1e20, nej = 1e40;
  for (Integer i = 2; i <= PocetBodu(); ++i) {
    // Both segments at the left-out vertex are skipped, since they move with it and would snap it
    // to itself.
    if (i == aVynechany || i - 1 == aVynechany) continue;
    const tVrcholCary0& a = Body[static_cast<size_t>(i - 2)];
    const tVrcholCary0& b = Body[static_cast<size_t>(i - 1)];
    Double px, py, d;
    NejblizsiBodUsecky(x, y, a.xx, a.yy, b.xx, b.yy, px, py, d);
    if (d < nej) nejX = px, nejY = py, nej = d;
  }
  // A vertex wins when it is closer than three times the nearest point of a segment.
  nej *= 9;
  // Distances are squared, hence 9: a segment point 0.1 away has 0.01, raised to 0.09, so a vertex
  // nearer than 0.3 wins. With no usable segment nej is 9e40 and a remaining vertex still wins.
  for (Integer i = 1; i <= PocetBodu(); ++i) {
    if (i == aVynechany) continue;
    const tVrcholCary0& b = Body[static_cast<size_t>(i - 1)];
    const Double d = Sqr(x - b.xx) + Sqr(y - b.yy);
    if (d < nej) nejX = b.xx, nejY = b.yy, nej = d;
  }
  x = nejX;
  y = nejY;
  return nej < 1e40;
}

QString tElementKrivka::DejNazevElementu() const { return QCoreApplication::translate("ZnackyRostlin", "Křivka"); }

Boolean tElementKrivka::PrichytBod(Double& x, Double& y, Integer aVynechany) const {
  if (PocetBodu() < 2) return tElementObecny::PrichytBod(x, y, aVynechany);
  const tVrcholCary0* nej = nullptr;
  Double dNej = 0;
  // Only the two ends are offered, because the curve is led through the midpoints and need not
  // touch its inner vertices.
  for (const Integer i : {1, PocetBodu()}) {
    if (i == aVynechany) continue;
    const tVrcholCary0& b = Body[static_cast<size_t>(i - 1)];
    const Double d = Sqr(x - b.xx) + Sqr(y - b.yy);
    if (!nej || d < dNej) nej = &b, dNej = d;
  }
  if (!nej) return tElementObecny::PrichytBod(x, y, aVynechany);
  x = nej->xx;
  y = nej->yy;
  return true;
}

std::unique_ptr<tElementObecny> VytvorElement(Byte aTyp) {
  switch (aTyp) {
    case ElemKruznice: return std::make_unique<tElementKruznice>();
    case ElemCara: return std::make_unique<tElementCara>();
    case ElemKrivka: return std::make_unique<tElementKrivka>();
    default: return nullptr;
  }
}

void tElementy::Put(TStream& s) const {
  s.WriteValue<Integer>(Count());
  for (const auto& e : Polozky) {
    // An empty slot leaves just this byte, and Get drops it, so fewer elements may be kept than
    // were counted.
    s.WriteValue<Byte>(e ? e->TypElementu : ElemNic);
    if (e) e->Put(s);
  }
}

void tElementy::Get(TStream& s) {
  Polozky.clear();
  if (s.Size() == 0) return;
  const Boolean stare = s.VerzeSouboru() <= VerzeStarychElementu;
  // The old layout has an extra 32-bit value before the count and another after each kind byte;
  // both are read only to stay in step.
  if (stare) s.ReadValue<int32_t>();
  const Integer n = s.ReadValue<Integer>();
  s.OverZbyvajici(n, 1);
  // The list was emptied above, so a failure while reading leaves it empty rather than half
  // filled.
  std::vector<std::unique_ptr<tElementObecny>> nove;
  for (Integer i = 0; i < n; ++i) {
    const Byte typ = s.ReadValue<Byte>();
    if (stare) s.ReadValue<int32_t>();
    std::unique_ptr<tElementObecny> e = VytvorElement(typ);
    if (!e) continue;
    e->Get(s);
    nove.push_back(std::move(e));
  }
  Polozky = std::move(nove);
}

// Copies by writing to memory and reading back, so just the streamed fields carry over. Put writes
// the new layout, so the fresh stream must report a version above 6178. The source must be another
// list, as this one is emptied first.
void tElementy::Assign(const tElementy* aZdroj) {
  Polozky.clear();
  if (!aZdroj) return;
  TMemoryStream m;
  aZdroj->Put(m);
  m.SetPosition(0);
  Get(m);
}

Boolean tElementy::PrichytBod(Double& x, Double& y, const tElementObecny* aElement, Integer aVynechany) const {
  Double nejX = x, nejY = y, nej = -1;
  for (const auto& e : Polozky) {
    Double bx = x, by = y;
    // Each element gets its own copy of the original point; −1 matches no vertex, so the other
    // elements offer all of theirs.
    if (!e->PrichytBod(bx, by, e.get() == aElement ? aVynechany : -1)) continue;
    const Double d = Sqr(bx - x) + Sqr(by - y);
    if (nej < 0 || d < nej) nejX = bx, nejY = by, nej = d;
  }
  x = nejX;
  y = nejY;
  return nej >= 0;
}

// ---- symbols

void tNormalniZnacka::Put(TStream& s) const {
  tZnacka::Put(s);
  Elementy.Put(s);
}

void tNormalniZnacka::Get(TStream& s) {
  tZnacka::Get(s);
  Elementy.Get(s);
}

// UpravKoef fits the scale to the default parameters, so even creating a symbol that a stream will
// fill draws random numbers.
tFraktalniZnacka::tFraktalniZnacka() : tZnacka(zn_Fraktalni) { UpravKoef(); }

void tFraktalniZnacka::Put(TStream& s) const {
  tZnacka::Put(s);
  for (const SmallInt v : {Plochost, Ztenceni, Tloustka, Vetve, Urovne, Vidlice, Vidlice2, Rozvetveni, Nahoda})
    s.WriteValue<SmallInt>(v);
  s.WriteValue<Double>(VlastniKoef);
  s.WriteValue<Byte>(Otaceni ? 1 : 0);
}

// Values are clamped as they are read: a stored Urovne of 500 becomes 12, a Vetve of 0 becomes 1.
void tFraktalniZnacka::Get(TStream& s) {
  tZnacka::Get(s);
  Plochost = Omez(s.ReadValue<SmallInt>(), 0, 150);
  Ztenceni = Omez(s.ReadValue<SmallInt>(), 0, 110);
  Tloustka = Omez(s.ReadValue<SmallInt>(), 0, 200);
  Vetve = Omez(s.ReadValue<SmallInt>(), 1, 10);
  Urovne = Omez(s.ReadValue<SmallInt>(), 1, 12);
  Vidlice = Omez(s.ReadValue<SmallInt>(), 0, 100);
  Vidlice2 = Omez(s.ReadValue<SmallInt>(), 0, 150);
  // An older stream has no value at this place; reading one would shift the fields after it.
  Rozvetveni = s.VerzeSouboru() >= VerzeRozvetveni ? Omez(s.ReadValue<SmallInt>(), 0, 100) : SmallInt{100};
  Nahoda = Omez(s.ReadValue<SmallInt>(), 0, 100);
  // The stored scale is used as it is; recomputing would draw random numbers and could change the
  // symbol's size.
  VlastniKoef = s.ReadFinite<Double>();
  Otaceni = s.ReadValue<Byte>() != 0;
}

// The same name keeps the loaded picture, so after the file's content changes UvolniObrazek must
// be called.
void tObrazkovaZnacka::SetSouborSObrazkem(const QString& aSoubor) {
  if (aSoubor != fSouborSObrazkem) UvolniObrazek();
  fSouborSObrazkem = aSoubor;
}

// Neither the base part nor the loaded picture is copied; the target loads its own in
// NactiObrazek. A null source changes nothing, whereas tElementy::Assign would empty its list.
void tObrazkovaZnacka::Assign(const tObrazkovaZnacka* aZdroj) {
  if (!aZdroj) return;
  SetSouborSObrazkem(aZdroj->fSouborSObrazkem);
  StredX = aZdroj->StredX;
  StredY = aZdroj->StredY;
  Polomer = aZdroj->Polomer;
  PovolitOtaceni = aZdroj->PovolitOtaceni;
}

void tObrazkovaZnacka::Put(TStream& s) const {
  tZnacka::Put(s);
  ZapisString(s, fSouborSObrazkem);
  for (const Double v : {StredX, StredY, Polomer}) s.WriteValue<Double>(v);
  s.WriteValue<Byte>(PovolitOtaceni ? 1 : 0);
}

void tObrazkovaZnacka::Get(TStream& s) {
  tZnacka::Get(s);
  // Going through the setter frees a picture loaded under an earlier name.
  SetSouborSObrazkem(NactiString(s));
  StredX = s.ReadFinite<Double>();
  StredY = s.ReadFinite<Double>();
  Polomer = s.ReadFinite<Double>();
  PovolitOtaceni = s.ReadValue<Byte>() != 0;
}

void tObrazkovaZnacka::UvolniObrazek() {
  fPngObrazek.reset();
  fPngRawData.clear();
  fBmpCache.reset();
}

void tObrazkovaZnacka::NactiObrazek() {
  // Loaded means having both the decoded picture and its bytes. After a failed decoding the bytes
  // remain without a picture, so the next call reads the file again.
  if (fPngObrazek && !fPngRawData.isEmpty()) return;
  UvolniObrazek();
  // Only a name inside the symbol folder: a stored "../" cannot reach other files.
  const QString nazev = QFileInfo(fSouborSObrazkem).fileName();
  // A name ending in a slash is also empty here, so the folder itself is not opened.
  if (nazev.isEmpty()) return;
  QFile f(SlozkaZnacek() + nazev);
  if (!f.open(QIODevice::ReadOnly)) return;
  fPngRawData = f.readAll();
  try {
    tCteniObrazku cteni(fPngRawData, "PNG");
    // Decoded into a local image and handed over only on success, so Obrazek() does not return a
    // partly read one.
    auto obrazek = std::make_unique<QImage>();
    if (cteni.Ctenar().read(obrazek.get()) && !obrazek->isNull()) fPngObrazek = std::move(obrazek);
  } catch (const Exception&) {
    // Too large to decode: the symbol shows as one without its picture.
  }
}

// Kind and class must stay paired as here, because TZnackyForm::UpravZnacku casts by TypZnacky.
std::unique_ptr<tZnacka> VytvorZnacku(Byte aTyp) {
  switch (aTyp) {
    case zn_Normalni: return std::make_unique<tNormalniZnacka>();
    case zn_Fraktalni: return std::make_unique<tFraktalniZnacka>();
    case zn_Obrazkova: return std::make_unique<tObrazkovaZnacka>();
    default: return nullptr;
  }
}
