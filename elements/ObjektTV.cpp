/*
 * Supplies the shared behaviour of drawing elements: number, layer, selection, cached area,
 * bounding boxes, line style and vertex marks. Geometry is reached through virtual-style queries
 * such as DejPocetCar and DejBodCary, which give vertices in the element's own coordinates; a turn
 * by GetU and a shift by GetX, GetY put them on the plan. Changes pass through Changed, which
 * drops the cached box and, where needed, the area, and then records the change in ZmenyPrvku. The
 * owner fRodic may be null, and then there is no document to ask.
 */
#include "elements/ObjektTV.h"

#include "canvas/Kresleni2DBitmapy.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/PixelyBarvy.h"
#include "core/VerzeSouboru.h"
#include "elements/DokumentPrvku.h"
#include "elements/Precislovani.h"
#include "elements/KodyPrvku.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/Prichytavani.h"
#include "elements/Vykres.h"
#include "elements/ZmenyPrvku.h"
#include "platform/Proud.h"
#include "resources/DruhyCar.h"
#include "resources/Vrstvy.h"
#include "resources/VrstvyViditelnost.h"

#include <array>
#include <cmath>

// Without a document the layer keeps its member default; Inicializace later lifts a negative one
// to 0.
tObjektTV::tObjektTV(iDokumentPrvku* pr) {
  if (pr) Vrstva = pr->DejPracovniVrstvu();
}

// The copy keeps the number and the cached area but does not take over the owner or the prepared
// boxes. It is therefore not in a list until someone puts it there, and its number equals the
// source's until it is changed.
tObjektTV::tObjektTV(const tObjektTV& aZdroj)
    : TObject(), Vrstva(aZdroj.Vrstva), Sel(aZdroj.Sel), fIdPrvku(aZdroj.fIdPrvku), fPlocha(aZdroj.fPlocha) {}

tObjektTV::~tObjektTV() = default;

// The new number is stored before the owner is told, so the owner can read it from the element
// while it receives the old one as a key. An old number of 0 is not reported.
void tObjektTV::SetIdPrvku(Integer aId) {
  const Integer stare = fIdPrvku;
  fIdPrvku = aId;
  if (stare != 0 && fRodic) fRodic->ZmenilCisloPrvku(stare, this);
}

iDokumentPrvku* tObjektTV::DejProjekt() const { return fRodic ? fRodic->DokumentPrvku() : nullptr; }

// One field list serves both directions: ZapisPole and NactiPole run it with their own P. The
// order of the calls is the order in the stream.
template <class P>
void tObjektTV::Pole(P& p) {
  // A new id goes through SetIdPrvku, which tells the owning list.
  Integer id = fIdPrvku;
  p(id);
  if (p.Cte()) SetIdPrvku(id);
  p(Vrstva);
  p.PreskocDo(6003, 1);
}

void tObjektTV::Put(TStream& s) const { ZapisPole(s, *this); }

void tObjektTV::Get(TStream& s) {
  // Dropped before reading, since the data may bring another shape and the stored area would still
  // look valid.
  fPlocha.Znama = false;
  NactiPole(s, *this);
}

Double tObjektTV::DejPlochu() { return DejPlochu(ZmenyPrvku::PocetZmenTvaru()); }

// The cached area counts only while the shape-change counter equals the one it was stored with.
// Callers that ask many elements can read the counter once and pass it in.
Double tObjektTV::DejPlochu(uint64_t zmen) {
  if (fPlocha.Znama && fPlocha.ZmenTvaru == zmen) return fPlocha.Plocha;
  // The sign is dropped, so a negative sum gives the same area as a positive one.
  const Double plocha = std::fabs(SpocitejPlochu());
  // An element whose area depends on others is not cached, because its own changes would not
  // reveal theirs; it is computed at each call.
  if (PlochaJenZeSebe()) fPlocha = {plocha, zmen, true};
  return plocha;
}

void tObjektTV::Inicializace(iDokumentPrvku* pr) {
  if (Vrstva < 0) Vrstva = 0;
}

namespace {
// A layer number outside the project's layers is repaired to 0.
tVrstvaObj* OpravenaVrstva(iDokumentPrvku& Projekt, SmallInt& Vrstva) {
  // Asked once: this runs for every element in selections and redraws.
  auto& vrstvy = Projekt.DejVrstvy();
  const Integer pocet = vrstvy.Count();
  // Writes through the reference into the element, so even a question about visibility or locking
  // can change its layer. With 4 layers, number 4 is already outside and becomes 0.
  if (Vrstva < 0 || Vrstva >= pocet) Vrstva = 0;
  return pocet > 0 ? vrstvy.GetItem(Vrstva) : nullptr;
}
}  // namespace

// A given visibility table decides alone, even for the working layer. Otherwise the working layer
// counts as visible whatever its own flag says, and a project without layers hides nothing.
Boolean tObjektTV::JeViditelny(iDokumentPrvku* Projekt, const tViditelnostVrstev* aViditelnost) {
  if (aViditelnost) return aViditelnost->JeViditelna(Vrstva);
  if (!Projekt) return true;
  if (Vrstva == Projekt->DejPracovniVrstvu()) return true;
  const tVrstvaObj* v = OpravenaVrstva(*Projekt, Vrstva);
  return !v || v->Vis;
}

// The working layer gets no exception here, unlike in JeViditelny. No project or no layers means
// not locked.
Boolean tObjektTV::JeZamceny(iDokumentPrvku* Projekt) {
  if (!Projekt) return false;
  const tVrstvaObj* v = OpravenaVrstva(*Projekt, Vrstva);
  return v && v->Zamcena;
}

tCaraBgra tObjektTV::DejCaru() const { return tCaraBgra{}; }

// Squared distance, enough for comparing and without a root: offsets of 3 and 4 give 25. Limits
// compared with it have to be squared too.
Double tObjektTV::HOWFARBOD(Integer cara, Integer bod, Double ax, Double ay) {
  const tBod b = DejAbsBodCary(static_cast<SmallInt>(cara), bod);
  return (b.xx - ax) * (b.xx - ax) + (b.yy - ay) * (b.yy - ay);
}

// Finds the nearest vertex by walking all lines. vBod is written only on a hit, so the caller has
// to look at vCara first; -1 means none.
Double tObjektTV::HOWFARSUB(Double ax, Double ay, SmallInt& vCara, Integer& vBod,
                            Boolean JenEditovatelne) {
  vCara = -1;
  Double nejmensi = HowFarSubNic;
  if ((Param() & prmEditovatelneCary) == 0) return nejmensi;
  for (SmallInt c = 0; c < DejPocetCar(); ++c) {
    if (JenEditovatelne && (DejTypCary(c) & tcEditovatelnaMaska) == 0) continue;
    const Integer pocet = DejPocetBodu(c);
    for (Integer b = 0; b < pocet; ++b) {
      const Double d = HOWFARBOD(c, b, ax, ay);
      // Strictly less, so of several vertices at the same distance the first one wins.
      if (d < nejmensi) {
        nejmensi = d;
        vCara = c;
        vBod = b;
        if (d == 0) return 0;
      }
    }
  }
  return nejmensi;
}

// The base element offers no edges to hit: it answers the "nothing" distance and leaves vBod as it
// was.
Double tObjektTV::HowFarCary(Double ax, Double ay, SmallInt& vCara, Integer& vBod, SmallInt iMimo,
                             Boolean JenEditovatelne) {
  vCara = -1;
  return HowFarNic;
}

// The project holds a single active vertex, so activating one has to release the previous one,
// perhaps of another element. Indexes out of range and a state that already holds change nothing.
void tObjektTV::AktivujBod(SmallInt Cara, Integer Bod, iDokumentPrvku* aProjekt, Boolean ak) {
  if (!aProjekt || Cara < 0 || Cara >= DejPocetCar() || Bod < 0 || Bod >= DejPocetBodu(Cara))
    return;
  SmallInt cara = 0;
  Integer bod = 0;
  const Boolean jeAktivni = aProjekt->DejAktivniBod(cara, bod) == this && cara == Cara && bod == Bod;
  if (jeAktivni == ak) return;
  if (ak) {
    // The old holder is released through its own method, with ak false, before the new vertex is
    // stored. In the other order that call would clear the new one.
    if (tObjektTV* minuly = aProjekt->DejAktivniBod(cara, bod)) minuly->AktivujBod(cara, bod, aProjekt, false);
    aProjekt->NastavAktivniBod(this, Cara, Bod);
  } else {
    aProjekt->NastavAktivniBod(nullptr, cara, bod);
  }
}

namespace {
// Mirroring reverses the sense of the turn: π/2 becomes 3π/2. An angle of 0 gives 2π, which the
// second step brings back to 0. Expects an angle within 0..2π.
Double UhelPoPreklopeni(Double aUhel) {
  Double u = 2 * M_PI - aUhel;
  if (u >= 2 * M_PI) u -= 2 * M_PI;
  return u;
}
}  // namespace

// Mirrors across the vertical line x = aStredX. Turning by u and then mirroring equals mirroring
// the element's own x and then turning by -u, so vertices, position and angle all have to change
// together. With the centre at 10, an element at x = 4 goes to 16.
void tObjektTV::PreklopPrvekVodorovne(Double aStredX, Double aStredY) {
  if (Param() & prmNelzePreklopit) return;
  for (SmallInt c = 0; c < DejPocetCar(); ++c) {
    // Both bits are required; a line that is only geometry or only editable keeps its vertices.
    if ((DejTypCary(c) & (tcGeometrie | tcEditovatelna)) != (tcGeometrie | tcEditovatelna)) continue;
    for (Integer b = 0; b < DejPocetBodu(c); ++b) {
      tVrchol v = DejBodCary(c, b).v;
      v.xx = -v.xx;
      ZmenBodCary(c, b, {}, v);
    }
  }
  SetX(2 * aStredX - GetX());
  SetU(UhelPoPreklopeni(GetU()));
}

// The same across the horizontal line y = aStredY, with y negated in the element's own
// coordinates. The angle changes sign here as well.
void tObjektTV::PreklopPrvekSvisle(Double aStredX, Double aStredY) {
  if (Param() & prmNelzePreklopit) return;
  for (SmallInt c = 0; c < DejPocetCar(); ++c) {
    if ((DejTypCary(c) & (tcGeometrie | tcEditovatelna)) != (tcGeometrie | tcEditovatelna)) continue;
    for (Integer b = 0; b < DejPocetBodu(c); ++b) {
      tVrchol v = DejBodCary(c, b).v;
      v.yy = -v.yy;
      ZmenBodCary(c, b, {}, v);
    }
  }
  SetY(2 * aStredY - GetY());
  SetU(UhelPoPreklopeni(GetU()));
}

// Scales only the position, from the plan's origin: (10, 4) at 1.5 moves to (15, 6). A coefficient
// of 0 or less is ignored.
void tObjektTV::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  if (aZmenitIPolohu && aKoeficient > 0) Move(GetX() * aKoeficient, GetY() * aKoeficient);
}

// An element inserted into a document with fewer layers moves to the working layer, or to 0 when
// that is negative. Terrain kinds are exempt and keep their number. The box is dropped for each
// type of change, as moving and turning alter it too.
void tObjektTV::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  if (TypZmeny == chVlozil && !JeKodPrvkuTerenu(WhoAmI(nullptr, nullptr))) {
    if (iDokumentPrvku* pr = DejProjekt(); pr && Vrstva >= pr->DejVrstvy().Count())
      Vrstva = pr->DejPracovniVrstvu() < 0 ? 0 : pr->DejPracovniVrstvu();
  }
  VymazBBox2D();
  // Only these leave the shape as it was.
  if (TypZmeny != chPresun && TypZmeny != chRotace && TypZmeny != chZacinaMenit) fPlocha.Znama = false;
  ZmenyPrvku::Zaznamenej(this);
}

Boolean tObjektTV::ObnovujeSe() const { return fRodic && fRodic->ObnovujeStav(); }

// Both ends of a link are reported to this element's owner; the partner's own owner is not asked.
void tObjektTV::ZaznamenejStrany(tObjektTV* aPartner) {
  if (!fRodic) return;
  fRodic->MeniSeVazbou(this);
  if (aPartner) fRodic->MeniSeVazbou(aPartner);
}

// Setting the state it already has records nothing, so listeners to selection changes are not
// woken for no reason.
void tObjektTV::Select(tPlatno*, Boolean aSelect) {
  if (Sel == aSelect) return;
  Sel = aSelect;
  ZmenyPrvku::ZaznamenejOznaceni(this);
}

// The comparison spares the owner a notice when the map leaves the number as it is.
void tObjektTV::Precisluj(const tPrecislovani& aMapa) {
  if (const Integer nove = aMapa.Nove(fIdPrvku); nove != fIdPrvku) SetIdPrvku(nove);
}

Integer tObjektTV::DejRostlinu(tRostlinaObj*& Rostlina, Integer& Pocet) {
  Rostlina = nullptr;
  Pocet = 0;
  return -1;
}

// For callers that want only the returned number; the plant and the count are discarded.
Integer tObjektTV::DejRostlinu() {
  tRostlinaObj* r;
  Integer n;
  return DejRostlinu(r, n);
}

void tObjektTV::DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) {
  Material.clear();
  Plocha = 0;
  Objem = 0;
}

// The base box is empty and lies at the element's position.
void tObjektTV::PripravObalku() { Obalka.NastavPrazdnouObalku(GetX(), GetY()); }

// Only enlarges Obalka, so a starting box has to be set beforehand.
void tObjektTV::PripravObalkuZBodu() {
  // The turn once for all vertices: the same sums as DejAbsSouradnice makes per vertex.
  const Double x = GetX(), y = GetY(), u = GetU();
  const Double c = std::cos(u), s = std::sin(u);
  for (SmallInt cara = 0; cara < DejPocetCar(); ++cara)
    for (Integer b = 0, n = DejPocetBodu(cara); b < n; ++b) {
      const tVrchol v = DejBodCary(cara, b).v;
      Obalka.ZvetsiOBod(x + v.xx * c - v.yy * s, y + v.xx * s + v.yy * c);
    }
}

// The leading :: is needed: the bare name would find this method itself instead of the free
// function.
void tObjektTV::PrichytKPrvku(const tPrichytavani* aPrichytavani, Double PuvodniX,
                              Double PuvodniY, Double& NoveX, Double& NoveY,
                              Double& MinVzdalenostSqr, tPrichytavaniCil& Cil) const {
  ::PrichytKPrvku(*this, aPrichytavani, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
}

void tObjektTV::Zkontroluj(iDokumentPrvku* aProjekt, tPrvky* VybranePrvky, Boolean& PuvodneChyba,
                           Boolean& Chyba) {
  PuvodneChyba = false;
  Chyba = false;
}

// The new number is not checked against the project's layers; the caller has to pass one that fits
// SmallInt.
void tObjektTV::NahradVrstvu(Integer PuvodniVrstva, Integer NovaVrstva) {
  if (Vrstva != PuvodniVrstva) return;
  Vrstva = static_cast<SmallInt>(NovaVrstva);
  // What a selection keeps of its elements' layers hears of it.
  ZmenyPrvku::Zaznamenej(this);
}

// Turns first and shifts second: (1, 0) at an angle of π/2 becomes (0, 1) and then moves by the
// element's position.
tBod tObjektTV::DejAbsSouradnice(Double BodX, Double BodY) const {
  const Double u = GetU();
  const Double c = std::cos(u), s = std::sin(u);
  return {GetX() + BodX * c - BodY * s, GetY() + BodX * s + BodY * c};
}

tBod tObjektTV::DejAbsBodCary(SmallInt Cara, Integer Poradi) const {
  const tVrchol v = DejBodCary(Cara, Poradi).v;
  return DejAbsSouradnice(v.xx, v.yy);
}

// Gives the element's own coordinates, without turn or shift. Cil needs room for PocetBodu points,
// and the range is not checked here.
void tObjektTV::DejBodyCaryD(SmallInt Cara, Integer PrvniBod, Integer PocetBodu,
                             tDoublePoint* Cil) const {
  for (Integer i = 0; i < PocetBodu; ++i) {
    const tVrchol v = DejBodCary(Cara, PrvniBod + i).v;
    Cil[i] = {v.xx, v.yy};
  }
}

void tObjektTV::DejBodyCaryF(SmallInt Cara, Integer PrvniBod, Integer PocetBodu,
                             tSinglePoint* Cil) const {
  for (Integer i = 0; i < PocetBodu; ++i) {
    const tVrchol v = DejBodCary(Cara, PrvniBod + i).v;
    Cil[i] = {static_cast<Single>(v.xx), static_cast<Single>(v.yy)};
  }
}

// The sum is made in Double and narrowed only at the end, which keeps the rounding to a single
// step. The sine and cosine are found once for the whole run.
void tObjektTV::DejAbsBodyCaryF(SmallInt Cara, Integer PrvniBod, Integer PocetBodu,
                                tSinglePoint* Cil) const {
  const Double u = GetU(), x = GetX(), y = GetY();
  const Double c = std::cos(u), s = std::sin(u);
  for (Integer i = 0; i < PocetBodu; ++i) {
    const tVrchol v = DejBodCary(Cara, PrvniBod + i).v;
    if (u == 0)
      Cil[i] = {static_cast<Single>(x + v.xx), static_cast<Single>(y + v.yy)};
    else
      Cil[i] = {static_cast<Single>(x + v.xx * c - v.yy * s),
                static_cast<Single>(y + v.xx * s + v.yy * c)};
  }
}

void tObjektTV::PripravBBoxZCar2D(Boolean aResetovatBBox) {
  // In pieces on the stack: measuring a plan's elements allocates nothing.
  constexpr Integer Kus = 32;
  // While this is true, the next piece replaces the box instead of extending it. When no reset is
  // asked, the first piece already adds to what the box held.
  Boolean prvni = aResetovatBBox, nejakeBody = false;
  std::array<tSinglePoint, Kus> buf;
  for (SmallInt c = 0; c < DejPocetCar(); ++c) {
    const Integer pocet = DejPocetBodu(c);
    for (Integer od = 0; od < pocet; od += Kus) {
      // The last piece takes the rest: 70 vertices go as 32, 32 and 6.
      const Integer n = std::min(Kus, pocet - od);
      DejAbsBodyCaryF(c, od, n, buf.data());
      if (prvni)
        BBox2D.SetPoints2F(buf.data(), n);
      else
        BBox2D.AddPoints2F(buf.data(), n);
      prvni = false;
      nejakeBody = true;
    }
  }
  // Without a single vertex a requested reset marks the box as not computable; otherwise its
  // earlier state stays.
  if (nejakeBody)
    BBox2DState = bbsReady;
  else if (aResetovatBBox)
    BBox2DState = bbsUnableToCompute;
}

// Sets pen and brush for drawing this element; Kde.UniCanvas must not be null. A selected element
// gets the selection colour and a thin solid line and returns early, so neither its layer,
// category nor forced line shows.
void tObjektTV::UniBarvaBgra(tPlatno& Kde, SmallInt Kat, const tCaraBgra* aVynutitCaru,
                             Integer aZesvetleniProcent) {
  tUniCanvas& uc = *Kde.UniCanvas;
  uc.SetVrstva(Vrstva);
  if (Sel) {
    uc.XXPen.SetColor(Kde.Vybrane);
    uc.XXPen.SetWidth(1);
    uc.XXPen.SetStyle(psSolid);
    uc.Brush.SetColor(Kde.Vybrane);
    Kde.UseWide(0);
    return;
  }
  const tCaraBgra cara = VyslednaCara(DokumentPrvku(Kde), Kat, aVynutitCaru);

  TColor barva = PrevedBgraNaBarvu(cara.BarvaBgra);
  // The steps build on each other: lightening, then the two-colour conversion, and the comparison
  // with the background last, since the earlier steps may have produced the background's colour.
  if (aZesvetleniProcent != 0) barva = SmichejBarvy(barva, clWhite, aZesvetleniProcent);
  if (Kde.PrevodBarev) barva = SmichejBarvyPodleJasu(barva, Kde.PrevodBarvaTmava, Kde.PrevodBarvaSvetla);
  barva = ZamenBarvuSPozadim(barva, Kde.Pozadi);
  uc.XXPen.SetColor(barva);

  const tDruhyCar_Zaklad* druh =
      cara.TypCary != 0 ? DruhyCarSeznam.NajdiPodleCiselnehoKodu(cara.TypCary) : nullptr;
  const Double faktor = cara.TypCaryMeritko * Kde.fKX;
  // A pattern shorter than 2 after scaling is drawn solid: a length of 5 at factor 0.3 gives 1.5
  // and loses its dashes, at 0.5 it gives 2.5 and keeps them. The unscaled pattern stays
  // untouched, as a copy is multiplied.
  if (druh && druh->DelkaCarek() * faktor >= 2) {
    tDruhyCarCarky carky = druh->Carky();
    VynasobCarky(carky, faktor);
    PrevedCarkyNaDelky(carky);
    uc.XXPen.SetUserDashes(carky);
    uc.XXPen.SetStyle(psUserStyle);
  } else {
    uc.XXPen.SetStyle(psSolid);
  }
  uc.Brush.SetColor(barva);
  Kde.UseWide(cara.Tloustka);
}

// Starts with the element's own line and passes it through the layer, then the category, and last
// the forced line. A negative layer or category skips its step; a number outside the project's
// falls back to the basic line.
tCaraBgra tObjektTV::VyslednaCara(iDokumentPrvku* aProjekt, SmallInt Kat,
                                  const tCaraBgra* aVynutitCaru) const {
  tCaraBgra cara = DejCaru();
  if (Vrstva >= 0) {
    if (aProjekt && Vrstva < aProjekt->DejVrstvy().Count())
      cara.DoplnDleVrstvy(aProjekt->DejVrstvy().GetItem(Vrstva)->CaraBgra);
    else
      cara.DoplnDleVrstvy(ZakladniCaraBgra());
  }
  if (Kat >= 0) {
    if (aProjekt && Kat < PocetKategoriiCar)
      cara.DoplnDleKategorie(aProjekt->DejCaryKategorii().Cary[static_cast<size_t>(Kat)]);
    else
      cara.DoplnDleKategorie(ZakladniCaraBgra());
  }
  if (aVynutitCaru) cara.Vynut(*aVynutitCaru);
  return cara;
}

// Answers an empty text unless the volume is above 0, which is what the base DejVlastnostiMulce
// leads to. The negated test also catches NaN.
QString tObjektTV::InformaceOMulci() {
  QString material;
  Double plocha, objem;
  DejVlastnostiMulce(material, plocha, objem);
  if (!(objem > 0)) return {};
  QString s = tr("mulčování");
  if (!material.isEmpty()) s += QStringLiteral(" (") + material + QStringLiteral(")");
  return s + QStringLiteral(": ") + Format(tr("plocha %.2n m2, objem %.3n m3"), {plocha, objem});
}

// Needs an exact match in either orientation: 2970000 × 2100000 gives index 4 with aNaSirku true.
// When it answers -1, aNaSirku is left unchanged.
Integer NajdiFormatPapiru(Int64 aSirka, Int64 aVyska, Boolean& aNaSirku) {
  static constexpr Int64 Strany[6][2] = {{8410000, 11890000}, {5940000, 8410000},
                                         {4200000, 5940000},  {2970000, 4200000},
                                         {2100000, 2970000},  {1480000, 2100000}};
  for (Integer i = 0; i < 6; ++i) {
    if (aSirka == Strany[i][0] && aVyska == Strany[i][1]) {
      aNaSirku = false;
      return i;
    }
    if (aSirka == Strany[i][1] && aVyska == Strany[i][0]) {
      aNaSirku = true;
      return i;
    }
  }
  return -1;
}

namespace {
// The length of one edge at the active vertex: a small cross 40 px along the edge and
// the length beside it on a half-transparent box.
void ZobrazDelkuHrany(tPlatno& Kde, const tBod& a, const tBod& b, Double k) {
  const Double dx = b.xx - a.xx, dy = b.yy - a.yy;
  const Double d = std::sqrt(dx * dx + dy * dy);
  if (!(d > 0)) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  tBod p;
  // For a nearly zero edge the middle is used, as dividing by such a length would give a useless
  // share.
  if (d <= 0.000001) {
    p = {(a.xx + b.xx) / 2, (a.yy + b.yy) / 2};
  } else {
    // The share of the edge at which the cross stands: if 40 px equal 2 plan units, an edge of 8
    // gives t = 0.25.
    const Double t = Kde.TransPrjDouble(40 * k) / d;
    p = {a.xx + dx * t, a.yy + dy * t};
  }
  const Double kriz = Kde.TransPrjDouble(2 * k);
  uc.XXPen.SetColor(Kde.VybranyBod);
  uc.Line(p.xx - kriz, p.yy, p.xx + kriz, p.yy);
  uc.Line(p.xx, p.yy - kriz, p.xx, p.yy + kriz);
  // The label lies on the side the edge heads to in x and on the opposite side in y. With dx and
  // dy both positive its anchor is at (+kriz, -kriz) from the cross.
  const Boolean kRostoucimX = dx > 0, kRostoucimY = dy > 0;
  const Double tx = p.xx + (kRostoucimX ? kriz : -kriz);
  const Double ty = p.yy + (kRostoucimY ? -kriz : kriz);
  std::unique_ptr<tUniCanvasTextLayout> text = uc.CreateTextLayout(
      tx, ty, 0, 0, Kde.TransPrjDouble(16 * k), 0, kRostoucimX ? 0 : 2, kRostoucimY ? 0 : 1,
      QStringLiteral("Arial"), false, false, false, false,
      QStringLiteral(" ") + Format(QStringLiteral("%.3f"), {d}) + QStringLiteral(" "), false,
      zlNezalamovat, 1.0);
  if (!text) return;
  text->Zobraz(Kde.Pozadi, true, Kde.Pozadi, false, 0.5f);
  uc.DrawTextLayout(text.get(), Kde.VybranyBod, 1.0);
}
}  // namespace

namespace {

// What the vertex marks of one element share.
struct tZnackyBodu {
  tPlatno& Kde;
  // The element's turn with the drawing's.
  Double Cos, Sin;
  // The pen's width: a pixel of a 96 dpi screen.
  Double Tloustka;
  const iDokumentPrvku* Projekt;
  // The project's active vertex when it is one of the element's.
  Boolean MaAktivni = false;
  // Filled by the project even when the active vertex belongs to another element, so both indexes
  // mean something only together with MaAktivni.
  SmallInt AktivniCara = 0;
  Integer AktivniBod = 0;

  tZnackyBodu(tPlatno& aKde, tObjektTV& aPrvek, Double au)
      : Kde(aKde),
        Cos(std::cos(aPrvek.GetU() + au)),
        Sin(std::sin(aPrvek.GetU() + au)),
        Tloustka(aKde.MatOkno ? aKde.dpiX / 96.0 : 1.0),
        Projekt(DokumentPrvku(aKde)) {
    MaAktivni = Projekt && Projekt->DejAktivniBod(AktivniCara, AktivniBod) == &aPrvek;
  }

  // Draws one mark, and for the active vertex also the lengths of its edges. ax, ay is where the
  // element's origin is drawn, which need not be GetX, GetY.
  void Zobraz(tObjektTV& aPrvek, SmallInt Cara, Integer Bod, Double ax, Double ay) const {
    tUniCanvas& uc = *Kde.UniCanvas;
    const tBodCary bc = aPrvek.DejBodCary(Cara, Bod);
    const tBod v{ax + bc.v.xx * Cos - bc.v.yy * Sin, ay + bc.v.xx * Sin + bc.v.yy * Cos};
    uc.XXPen.SetWidth(static_cast<Single>(Tloustka));
    uc.Brush.SetStyle(bsClear);
    // True only when there is a project, because MaAktivni requires one; the length test further
    // on relies on it before it uses Projekt.
    const Boolean aktivni = MaAktivni && Cara == AktivniCara && Bod == AktivniBod;
    uc.XXPen.SetColor(aktivni ? Kde.VybranyBod : bc.kat != 0 ? Kde.Body1 : Kde.Body);

    const Double z = Kde.ZakladniVelikostSymbolu;
    auto kruh = [&](Double r) { uc.Ellipse(v.xx - r, v.yy - r, v.xx + r, v.yy + r); };
    auto ctverec = [&](Double r) { uc.Rectangle(v.xx - r, v.yy - r, v.xx + r, v.yy + r); };
    // Marks a few pixels across gain nothing from smoothing, and a large selection has
    // tens of thousands of them: drawn sharp they cost a fraction of the time.
    const Boolean vyhlazovani = uc.VyhlazovaniVypnout();
    // The second, smaller shape inside the mark shows where a line starts. Kinds other than 0, 1
    // and 2 get no mark.
    switch (bc.kat) {
      case 0:
        kruh(z);
        if (Bod == 0) kruh(0.6 * z);
        break;
      case 1:
        ctverec(0.8 * z);
        if (Bod == 0) ctverec(0.4 * z);
        break;
      case 2: ctverec(0.4 * z); break;
      default: break;
    }
    // Puts back the smoothing as it was found, so later drawing is not affected.
    uc.VyhlazovaniNastavit(vyhlazovani);
    if (bc.kat != 0 && bc.kat != 1) return;

    // The lengths of the two edges show only while the vertex is being dragged.
    if (!aktivni || !Projekt->TahneSeBod() || !Projekt->DejVykres().DelkyPriNavrhu ||
        (aPrvek.DejTypCary(Cara) & tcBezDelekHran))
      return;
    const Integer pocet = aPrvek.DejPocetBodu(Cara);
    // A closed line of two vertices is treated as open; going round would reach the same neighbour
    // twice and draw its length twice.
    const Boolean dokola = (aPrvek.DejTypCary(Cara) & tcUzavrena) && pocet > 2;
    for (const Integer soused : {Bod - 1, Bod + 1}) {
      Integer i = soused;
      // Adding the count first avoids a negative remainder: for vertex 0 of 5, (-1 + 5) % 5 = 4.
      // On an open line the check that follows drops the missing neighbour instead.
      if (dokola) i = (i + pocet) % pocet;
      if (i < 0 || i >= pocet) continue;
      const tVrchol w = aPrvek.DejBodCary(Cara, i).v;
      ZobrazDelkuHrany(Kde, v, {ax + w.xx * Cos - w.yy * Sin, ay + w.xx * Sin + w.yy * Cos}, Tloustka);
    }
  }
};

}  // namespace

// Prepares the shared values for a single mark; for a whole element ZobrazBodyCar does so once.
void tObjektTV::ZobrazBodCary(tPlatno& Kde, SmallInt Cara, Integer Bod, Double ax, Double ay,
                              Double au) {
  if (Kde.UniCanvas) tZnackyBodu(Kde, *this, au).Zobraz(*this, Cara, Bod, ax, ay);
}

void tObjektTV::ZobrazBodyCar(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  // A large selection shows hundreds of thousands of marks: what they share is found once.
  const tZnackyBodu znacky(Kde, *this, au);
  for (SmallInt c = 0; c < DejPocetCar(); ++c)
    for (Integer b = 0; b < DejPocetBodu(c); ++b) znacky.Zobraz(*this, c, b, ax, ay);
}
