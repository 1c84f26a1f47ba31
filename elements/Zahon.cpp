/*
 * Keeps a flower bed's record, measures the bed and draws it in plan. The outline comes from the
 * polyline base classes; Changed turns it into an area and, with the density KsNaM2, into a plant
 * count, both of which WhoAmI and the mulch figures read without measuring again. The same density
 * gives the spacing and the row distance from which Rozmisti lays out positions, for the plan
 * marks and for the 3D scatter alike. Colours are paired by index with weights, and the colour
 * methods either draw by those weights or look for the heaviest.
 */
#include "elements/Zahon.h"

#include "canvas/Kresleni2DNahoda.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "databanks/Dreviny.h"
#include "databanks/PrevodDrevin.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/Kvetina.h"
#include "elements/PravidloSrafovani.h"
#include "elements/PrehledKveteniPrvku.h"
#include "elements/RostlinaObj.h"
#include "elements/RozmisteniVysadby.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "platform/Proud.h"

#include <cmath>

namespace {
constexpr Integer TypCaryZahonu = 0xF00B;
// Height of an equilateral triangle of side 1, about 0.866: the ratio of row distance to plant
// spacing in triangular planting.
const Double OdmocninaTriCtvrtin = std::sqrt(0.75);

template <size_t N>
std::array<TAlphaColor, N> NactiBarvyIndexem(TStream& s) {
  std::array<TAlphaColor, N> barvy{};
  for (TAlphaColor& b : barvy) b = NactiBarvuIndexem(s);
  return barvy;
}

// The oldest beds: two flower and two leaf colours as palette indexes with a density.
void PrevedStareBarvy(tZahon& z, const Integer (&index)[4], SmallInt hustota) {
  SpocitejPodilyBarev(index[0], index[1], index[2], index[3], hustota, z.BarvyKvetuBgra[0], z.BarvyKvetuBgra[1],
                      z.BarvyListuBgra[0], z.BarvyListuBgra[1], z.KvetyV[0], z.KvetyV[1], z.ListyV[0], z.ListyV[1]);
}

// Walks the weights as consecutive ranges, taking each one off the index. With weights 50, 5, 0,
// 0, 0 the index 52 becomes 2 after the first, which is below 5, so colour 1 is returned; 55 runs
// past them all and falls back to colour 0, as does a negative index.
template <size_t N>
TAlphaColor VylosujBarvu(const std::array<TAlphaColor, N>& Barvy, const std::array<Byte, N>& Vahy, Integer aIndex) {
  for (size_t i = 0; i < N; ++i) {
    const Integer w = Vahy[i];
    if (w > 0 && aIndex >= 0 && aIndex < w) return Barvy[i];
    aIndex -= w;
  }
  return Barvy[0];
}
}  // namespace

tZahon::tZahon(iDokumentPrvku* pr) : tVysadba(pr) {
  r->Vyska = 10;
  BarvyKvetuBgra = {StandardniPaletaBgra[12], StandardniPaletaBgra[14], StandardniPaletaBgra[15],
                    StandardniPaletaBgra[15], StandardniPaletaBgra[15]};
  BarvyListuBgra = {StandardniPaletaBgra[2], StandardniPaletaBgra[10]};
  // Called from the constructor, this runs the bed's own version, so a new bed has its square at
  // once.
  VratitVychoziTvar();
}

tZahon::~tZahon() = default;

// One field list for both reading and writing, so the order of the calls is the stream format: a
// new field needs its own version condition, and moving one makes stored beds unreadable.
template <class P>
void tZahon::Pole(P& p) {
  if (p.Cte() && p.Verze() < 3391) {
    p.Rezerva(1);
    if (p.Verze() >= 226) {
      // Versions 226 to 3390 hold four one-byte palette indexes and then the density; they must be
      // read in this order, even though the colours are converted at once.
      Integer index[4];
      for (Integer& i : index) i = p.Proud().template ReadValue<Byte>();
      PrevedStareBarvy(*this, index, p.Proud().template ReadValue<SmallInt>());
    }
    if (p.Verze() >= 323) {
      Double vyska = 0;
      p(vyska);
      // The old height is in metres, the record keeps whole centimetres: 0.25 becomes 25. The
      // negated test below also catches NaN, which a plain "greater than" would let through to the
      // cast.
      const Double cm = std::nearbyint(vyska * 100);
      // A height no SmallInt holds is damage, not a plant.
      if (!(std::abs(cm) <= 32767))
        throw EReadError(QCoreApplication::translate("tZahon", "Poškozený záhon: výška mimo rozsah"));
      r->Vyska = static_cast<SmallInt>(cm);
    }
    // The old layout ends here; fields it lacks, such as the density and the spacing, keep the
    // values the object already had.
    return;
  }
  p(*r);
  p.OdJinak(5099, BarvyKvetuBgra, NactiBarvyIndexem<5>);
  p(KvetyV);
  p.OdJinak(5099, BarvyListuBgra, NactiBarvyIndexem<2>);
  p(ListyV, Stalezeleny, KsNaM2, PocetRostlin, PlochaZahonu);
  p.Od(4105, Trojspon, JednotliveRostliny);
  p.Od(4110, Pokryv);
  p.Od(4811, *Srafovani);
}

void tZahon::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tZahon::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tZahon::Klonuj() const { return std::make_unique<tZahon>(*this); }

void tZahon::VratitVychoziTvar() {
  tLomenice::VratitVychoziTvar();
  // The old line must go first, or the square would be added as a further line beside it.
  OdstranCary();
  const tVrchol v[4] = {{-1.5, -1.5, 1}, {-1.5, 1.5, 1}, {1.5, 1.5, 1}, {1.5, -1.5, 1}};
  VytvorCaru(4, v, TypCaryZahonu);
}

Word tZahon::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    // Without a project passed in, the element's own is used. The category and text set first are
    // those of a bed without a taxon; a taxon that is found replaces both.
    if (!pr) pr = DejProjekt();
    info->Kat = (r->Par & rpNovaVysadba) ? 1 : 2;
    info->KKat = DejKategoriiKvetiny(pr, *r, true);
    info->Info1 = tr("Nezadaný taxon");
    if (const tDrevina* d = DejDrevinu()) {
      info->Info1 = d->DejNazevVedecky() + QStringLiteral(", ") + TextKveteni(*d);
      info->KKat = DejKategoriiRostliny(pr, d, *r, true);
    }
    info->Info2 = Format(tr("plocha %.2f m², %d rostlin; obvod %.2f m"),
                         {PlochaZahonu, PocetRostlin, const_cast<tZahon*>(this)->SpocitejDelku(false)});
  }
  return kpZahon;
}

void tZahon::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  // During deletion, at the start of a change and while being restored, the stored area and count
  // stay as they are.
  if (TypZmeny == chMazani || TypZmeny == chZacinaMenit || ObnovujeSe()) return;
  PlochaZahonu = std::abs(SpocitejPlochu());
  // A part of a plant is dropped before rounding: 9.3 m² at 8 per m² gives 74.4, so 74 goes into
  // ZaokrouhliPocet.
  PocetRostlin = ZaokrouhliPocet(std::trunc(PlochaZahonu * KsNaM2), 0);
}

// A negative Rost refers to no taxon to convert. PrevedRostliny makes the same test, so both
// passes take the same beds.
void tZahon::DejRostlinyKPrevodu(tPrevodDrevin& PrevodDrevin) {
  if (r->Rost >= 0) tVysadba::DejRostlinyKPrevodu(PrevodDrevin);
}

void tZahon::PrevedRostliny(tPrevodDrevin& PrevodDrevin) {
  if (r->Rost >= 0) tVysadba::PrevedRostliny(PrevodDrevin);
}

// Each plant takes 1 / KsNaM2 of area. In triangular planting that is the spacing times 0.866 of
// it: 8 per m² gives about 0.380 m with rows 0.329 m apart, in square planting 0.354 m both ways.
// KsNaM2 must be above zero; callers check it.
Double tZahon::SpocitejSpon() const {
  return Trojspon ? std::sqrt(1 / KsNaM2 / OdmocninaTriCtvrtin) : std::sqrt(1 / KsNaM2);
}

Double tZahon::RozestupRad() const { return Trojspon ? SpocitejSpon() * OdmocninaTriCtvrtin : SpocitejSpon(); }

Integer tZahon::SoucetVahKvety() const {
  Integer s = 0;
  for (Byte v : KvetyV) s += v;
  return s;
}

Integer tZahon::SoucetVahListy() const { return ListyV[0] + ListyV[1]; }

TAlphaColor tZahon::VylosujBarvuKvetuBgra(Integer aIndex) const { return VylosujBarvu(BarvyKvetuBgra, KvetyV, aIndex); }

TAlphaColor tZahon::VylosujBarvuListuBgra(Integer aIndex) const { return VylosujBarvu(BarvyListuBgra, ListyV, aIndex); }

TAlphaColor tZahon::HlavniBarvaKvetu() const {
  TAlphaColor barva = BarvyKvetuBgra[0];
  Integer vaha = 0;
  // Colour 0 takes part only as the fallback, its weight is not compared: with the default weights
  // 50 and 5 colour 1 wins. A colour value of 0 counts as unset, and equal weights keep the lower
  // index.
  for (size_t i = 1; i < 5; ++i)
    if (BarvyKvetuBgra[i] != 0 && KvetyV[i] > vaha) {
      barva = BarvyKvetuBgra[i];
      vaha = KvetyV[i];
    }
  return barva;
}

void tZahon::ZapisBarvyKveteni(iPrehledKveteni* PrehledKveteni, Boolean, Boolean aSmiTrvalky) {
  if (PrehledKveteni && aSmiTrvalky && r->Rost >= 0) PrehledKveteni->ZapisDataKvetiny(r->Rost, HlavniBarvaKvetu());
}

TAlphaColor tZahon::DejHlavniBarvuKveteniBgra(iDokumentPrvku*) {
  TAlphaColor barva = 0;
  // Starting below zero lets a set colour of weight 0 win when nothing heavier is set; the result
  // is 0 only when all five colours are unset. Here colour 0 competes by its weight, unlike in
  // HlavniBarvaKvetu.
  Integer vaha = -1;
  for (size_t i = 0; i < 5; ++i)
    if (BarvyKvetuBgra[i] != 0 && KvetyV[i] > vaha) {
      barva = BarvyKvetuBgra[i];
      vaha = KvetyV[i];
    }
  return barva;
}

void tZahon::DejVlastnostiMulce(QString& Material, Double& Plocha, Double& Objem) {
  if (r->MulcovaniTloustka <= 0) return tVysadba::DejVlastnostiMulce(Material, Plocha, Objem);
  Material = r->MulcovaniNazevMaterialu;
  Plocha = PlochaZahonu;
  // The thickness is in millimetres: 50 mm over 9 m² makes 0.45 m³.
  Objem = r->MulcovaniTloustka / 1000.0 * PlochaZahonu;
}

Double tZahon::DejMeritkoTrvalky(const tDrevina* d) const {
  // Without a perennial taxon the width is a third of the height, in metres: 10 cm gives about
  // 0.033.
  if (!d || !d->JeTrvalka()) return r->Vyska / 300.0;
  return SirkaTrvalky(*d, r->Vyska);
}

void tZahon::Rozmisti(tPlatno* Kde, Double ax, Double ay, Double aUhel,
                      const std::function<void(const tBod&)>& aRostlina) const {
  // Written as a negation so that NaN is refused too; a zero density would make the spacing
  // infinite.
  if (!(KsNaM2 > 0)) return;
  const Double e = 1 / std::sqrt(KsNaM2);
  RozmistiRady(Kde, *this, ax, ay, aUhel, RozestupRad(), [&](Integer k, Double x1, Double x2, Double y) {
    RozmistiVRadku(k, x1, x2, ax, e, Trojspon, [&](Double x) { aRostlina({x, y}); });
  });
}

void tZahon::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  iDokumentPrvku* pr = DokumentPrvku(Kde);
  tUniCanvas& uc = *Kde.UniCanvas;
  uc.XXPen.SetWidth(1);
  uc.XXPen.SetStyle(psSolid);
  const SmallInt kategorie = DejKategoriiKvetiny(pr, *r, false);
  UniBarvaBgra(Kde, DejKategoriiKvetiny(pr, *r, true), nullptr, 0);
  uc.Brush.SetStyle(bsClear);
  // The hatching comes before the outline and the number, so that these are drawn over it.
  SrafujPodlePravidla(Kde, *this, *Srafovani, [&] { VykresliSrafy(Kde, 0, 0, *Srafovani); });
  KresliCary(Kde, ax, ay, au);
  const Double uhel = Uhel + au;
  if (r->Rost >= 0) KresliCislo(Kde, kategorie, ax, ay, ax, ay, uhel, false);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  // Codes outside 1 to 6 draw no plant marks, and a selected bed leaves them out.
  if (!Sel && JednotliveRostliny >= 1 && JednotliveRostliny <= 6)
    Rozmisti(&Kde, ax, ay, uhel, [&](const tBod& b) { KresliZnackuJednotliveRostliny(Kde, b.xx, b.yy, JednotliveRostliny); });
}

void tZahon::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  Integer index[4];
  for (Integer& i : index) i = NactiStaryByte(s);
  PrevedStareBarvy(*this, index, NactiStarySmallInt(s));
  // Imported beds carry no choice between slab and single plants, so they are set to the slab.
  Pokryv = true;
}
