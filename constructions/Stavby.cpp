/*
 * Implements a building, a pergola and a gazebo, all elements defined by one outline and a few
 * sizes, colours and materials. They share the helpers for the default square, the plan drawing
 * and the area and perimeter text, and differ in their saved fields and category numbers. In each,
 * Pole names the saved fields, Put and Get handle the base class first, and a separate import
 * reads the old format, whose layout differs from type to type.
 */
#include "constructions/Stavby.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "constructions/Konstrukce.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "resources/Material.h"

#include <QCoreApplication>
#include <cmath>

namespace {

constexpr Integer TypCaryStavby = 0xF00B;
constexpr Integer TypCaryAltanu = 0xF009;

// A 3 m square, clockwise with the plan's y up.
void VychoziCtverec(tLomenice& p, Integer aTyp) {
  p.OdstranCary();
  const tVrchol v[4] = {{-1.5, -1.5, 0}, {-1.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, -1.5, 0}};
  p.VytvorCaru(4, v, aTyp);
}

// Lengths of the old format's buildings are stored as its coordinates are: times the scale.
Double StaraDelka(TStream& s, const tImportInfo& ii) { return NactiStarySmallInt(s) * ii.mul; }

void ImportZakladny(tLomenice& p, TStream& s, const tImportInfo& ii) {
  // Older files have no base height at this place, and reading one would shift everything after
  // it. The imports call this last, once their own fields are consumed.
  if (ii.OpeningVer >= 130) p.Base = StaraDelka(s, ii);
}

// The outline with its hatching (aSrafovani) and, lightened, the marks of its wall objects.
void ZobrazObrys(tLomenice& p, tPlatno& Kde, Double ax, Double ay, Double au, SmallInt aKat,
                 const tSrafovaniVPudoryseObj* aSrafovani, const tObjektyNaZdi* aObjekty) {
  if (p.DejPocetCar() < 1) return;
  p.UniBarvaBgra(Kde, aKat, nullptr, 0);
  tUniCanvas& c = *Kde.UniCanvas;
  if (aSrafovani && aSrafovani->Typ != 0 && Kde.PovoleneSrafovani >= 0 &&
      (!p.Sel || Konfigurace().SrafyVybranychPrvkuZobrazit())) {
    const Single kryti = c.Opacity();
    if (p.Sel) c.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
    p.VykresliSrafy(Kde, 0, 0, *aSrafovani);
    // The outline must not inherit the reduced opacity of a selected element's hatch.
    c.SetOpacity(kryti);
  }
  c.Brush.SetStyle(bsClear);
  const tLomenaCara& l = p.DejLomenouCaru(0);
  ProjdiCaru(&Kde, nullptr, 0, ax, ay, p.Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, !p.Sel,
             KresliUsek);
  // The qualified call goes straight to the ancestor. A virtual one would land in the element's
  // own Zobraz, which calls this helper again without end.
  if (p.Sel) p.tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  if (!aObjekty) return;
  p.UniBarvaBgra(Kde, aKat, nullptr, 50);
  aObjekty->Zobraz(Kde, p, 1.0, 1.0, p.Sel);
}

QString PlochaAObvod(Double aPlocha, Double aObvod) {
  return Format(QCoreApplication::translate("tStavba", "plocha %.2f m²"), {aPlocha}) + QStringLiteral(", ") +
         Format(QCoreApplication::translate("tStavba", "obvod %.2f m"), {aObvod});
}

Word Informace(const tLomenice& p, tWhoAmi* info, SmallInt aKKat, Word aKod) {
  if (info) {
    // The cast is needed because the two measuring calls are not const; fabs keeps the reported
    // area positive.
    auto& ja = const_cast<tLomenice&>(p);
    info->Kat = 5;
    info->KKat = aKKat;
    info->Info1 = PlochaAObvod(std::fabs(ja.SpocitejPlochu()), ja.SpocitejDelku(false));
  }
  return aKod;
}

}  // namespace

// ---- building ----

tStavba::tStavba(iDokumentPrvku* pr) : tLomenice(pr) {
  // Colours come before the shape, but neither step depends on the other; the remaining fields
  // keep their initial values.
  MaterialSten->SetBarva(7, 0, 0);
  MaterialStrechy->SetBarva(4, 0, 0);
  MaterialPodbiti->SetBarva(7, 0, 0);
  MaterialPodlahy->SetBarva(7, 0, 0);
  VratitVychoziTvar();
}

tStavba::~tStavba() = default;

void tStavba::VratitVychoziTvar() { VychoziCtverec(*this, TypCaryStavby); }

template <class P>
void tStavba::Pole(P& p) {
  // The order here is that of the record, not of the version numbers, which go up and down along
  // the list. Sorting or inserting entries would make existing files unreadable.
  p(Vyska, SklonStrechy, TypStrechy);
  // Up to 329 two colour bytes, the roof's first.
  p.OdJinak(329, *MaterialStrechy, NactiMaterialBarvou);
  p.OdJinak(329, *MaterialSten, NactiMaterialBarvou);
  // The substitute for records without an overhang is the same 0.3 that the old-format import
  // sets.
  p.OdJinak(279, PresahStrechy, [](TStream&) { return 0.3; });
  p.OdJinak(4531, TloustkaStrechy, [](TStream&) { return 0.0; });
  p.Od(3511, ObjektyNaZdi);
  p.Od(3523, *MaterialPodbiti);
  p.Od(4662, *MaterialPodlahy);
  p.Od(5252, *Srafovani);
}

void tStavba::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tStavba::Get(TStream& s) {
  tLomenice::Get(s);
  // A record too old to contain wall objects leaves the list alone, so objects from an earlier
  // state would survive without this.
  ObjektyNaZdi.Clear();
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tStavba::Klonuj() const { return std::make_unique<tStavba>(*this); }

tSrafovaniVPudoryseObj* tStavba::DejSrafovani() { return Srafovani.get(); }

void tStavba::PripravBBox2D() { PripravBBoxZCar2D(true); }

void tStavba::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  ZobrazObrys(*this, Kde, ax, ay, au, 16, Srafovani.get(), &ObjektyNaZdi);
}

Word tStavba::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  // Info2 is filled for the building alone; Informace supplies the rest and returns the element
  // code even when info is null.
  if (info) info->Info2 = Format(tr("Objekty na stěnách: %d"), {ObjektyNaZdi.Count()});
  return Informace(*this, info, 16, kpStavba);
}

void tStavba::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  Vyska = StaraDelka(s, ii);
  const Byte k = NactiStaryByte(s);
  // The old roof codes 1 and 3 become 1 and 2; any other value becomes 0.
  TypStrechy = k == 1 ? 1 : k == 3 ? 2 : 0;
  // The slope is taken as stored, since it is no length and must not be scaled.
  SklonStrechy = NactiStarySmallInt(s);
  // The wall colour comes first here, while Pole and the gazebo's import have the roof first.
  MaterialSten->SetBarva(NactiStaryByte(s), 0, 0);
  MaterialStrechy->SetBarva(NactiStaryByte(s), 0, 0);
  PresahStrechy = 0.3;
  ImportZakladny(*this, s, ii);
}

// ---- pergola ----

tPergola::tPergola(iDokumentPrvku* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tPergola::VratitVychoziTvar() { VychoziCtverec(*this, TypCaryAltanu); }

template <class P>
void tPergola::Pole(P& p) {
  p(Vyska, BarvaStrechy, BarvaKonstrukce);
}

void tPergola::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tPergola::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPergola::Klonuj() const { return std::make_unique<tPergola>(*this); }

void tPergola::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  ZobrazObrys(*this, Kde, ax, ay, au, 38, nullptr, nullptr);
}

Word tPergola::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const { return Informace(*this, info, 38, kpPergola); }

void tPergola::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  // This byte has no use here but must be consumed, or the roof colour would be read from the
  // wrong place. The height and the construction colour are not read and keep their values.
  NactiStaryByte(s);
  BarvaStrechy = NactiStaryByte(s);
  ImportZakladny(*this, s, ii);
}

// ---- gazebo ----

tAltan::tAltan(iDokumentPrvku* pr) : tLomenice(pr) {
  MaterialSten->SetBarva(15, 7, 0);
  MaterialStrechy->SetBarva(4, 0, 0);
  MaterialPodlahy->SetTextInt(5);
  VratitVychoziTvar();
}

tAltan::~tAltan() = default;

void tAltan::VratitVychoziTvar() { VychoziCtverec(*this, TypCaryAltanu); }

template <class P>
void tAltan::Pole(P& p) {
  p(Vyska, VyskaSten, *MaterialSten, *MaterialStrechy, *MaterialPodlahy);
  p.Od(279, PresahStrechy);
  p.Od(4033, ObjektyNaZdi);
}

void tAltan::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tAltan::Get(TStream& s) {
  tLomenice::Get(s);
  // Cleared for the same reason as in the building: a record may come without the list.
  ObjektyNaZdi.Clear();
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tAltan::Klonuj() const { return std::make_unique<tAltan>(*this); }

void tAltan::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  ZobrazObrys(*this, Kde, ax, ay, au, 37, nullptr, &ObjektyNaZdi);
}

Word tAltan::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const { return Informace(*this, info, 37, kpAltan); }

void tAltan::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  // Both heights come from the element's general sizes, the wall height from sx and the overall
  // one from sy, so the stream holds just the materials and the base.
  VyskaSten = ii.sx * ii.mul;
  Vyska = ii.sy * ii.mul;
  MaterialStrechy->SetBarva(NactiStaryByte(s), 0, 0);
  MaterialSten->SetBarva(NactiStaryByte(s), 7, 0);
  MaterialPodlahy->SetTextInt(NactiStaryByte(s));
  ImportZakladny(*this, s, ii);
}
