/*
 * Maintains a closed outline, the way ends joined to it and the open lines left between their
 * mouths. Changed releases the joins, collects them again through PRIPOJCESTU and finishes with
 * PROPOCTI, which sorts Cesty and rebuilds the derived lines in the same order. Drawing, area and
 * length then use those lines, and JEKOMUNIKACEPRODLOUZENA relies on the shared order. A join
 * lives in two places, the record in Cesty and kr of the way, so both change together. The derived
 * classes choose the material and which elements may join.
 */
#include "elements/Plocha0.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Primka.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/Komunikace.h"
#include "elements/PravidloSrafovani.h"
#include "elements/Precislovani.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr Integer TypCaryPlochy = 0xF00B;
constexpr Integer TypOdvozeneCary = 3;

// One mouth while lines are rebuilt. PosL and PosR are edge index plus fraction, so 2.25 is a
// quarter along edge 2; IL and IR are in the element's frame.
struct tUsti {
  Double PosR = 0, PosL = 0;
  tBod IL, IR;
  tPripojenaCesta Zaznam;
};

}  // namespace

tPlocha0::tPlocha0(iDokumentPrvku* pr) : tLomenice(pr) { tPlocha0::VratitVychoziTvar(); }

tPlocha0::tPlocha0(const tPlocha0& aZdroj) = default;

tPlocha0::~tPlocha0() = default;

// One function serves reading and writing, so the order of its steps is the file format. The
// joined ends need the branch because their reading and writing are separate functions.
template <class P>
void tPlocha0::Pole(P& p) {
  p(Dosah);
  if (p.Cte())
    NactiPripojeneCesty(p.Proud(), Cesty);
  else
    ZapisPripojeneCesty(p.Proud(), Cesty);
  p(*Material);
  p.Od(3352, *Srafovani);
}

void tPlocha0::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tPlocha0::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

void tPlocha0::VratitVychoziTvar() {
  OdstranCary();
  const tVrchol v[] = {{-1.5, -1.5, 0}, {-1.5, 1.5, 0}, {1.5, 1.5, 0}, {1.5, -1.5, 0}};
  VytvorCaru(4, v, TypCaryPlochy);
}

tBodCary tPlocha0::DejBodCary(SmallInt cara, Integer poradi) const {
  tBodCary b = tLomenice::DejBodCary(cara, poradi);
  if (cara > 0) b.kat = 2;
  return b;
}

// Gives nullptr for an id that is missing, belongs to another kind of element or names a way
// without ends.
tKomunikace0* tPlocha0::DejKomunikaci(Integer aId) const {
  auto* k = dynamic_cast<tKomunikace0*>(Rodic() ? Rodic()->NajdiPrvek(aId) : nullptr);
  return k && k->MaKonce() ? k : nullptr;
}

Boolean tPlocha0::PRUSECIKSPLOCHOU(const tBod& v1, const tBod& v2, tBod& prusecik, Integer& poradi,
                                   Double& PoziceNaUsecce) const {
  if (DejPocetCar() < 1 || DejPocetBodu(0) < 2) return false;
  // Undoes the element's placement by shifting and then turning by -Uhel: at 90 degrees the offset
  // (0,1) becomes (1,0).
  const auto lokalne = [&](const tBod& b) {
    Double x = b.xx - X, y = b.yy - Y;
    const Double c = std::cos(Uhel), s = std::sin(Uhel);
    return tBod{x * c + y * s, -x * s + y * c};
  };
  const tBod a1 = lokalne(v1), a2 = lokalne(v2);
  const std::vector<tVrchol>& v = DejLomenouCaru(0).Vrcholy;
  const Integer n = static_cast<Integer>(v.size());
  Boolean nasel = false;
  Double nejblize = 0;
  for (Integer k = 0; k < n; ++k) {
    const tVrchol& p = v[k];
    // The modulo supplies the closing edge from the last vertex to the first.
    const tVrchol& q = v[(k + 1) % n];
    Double x, y, tHrany = 0, tCesty = 0;
    if (!PrusecikUsecek(p.xx, p.yy, q.xx, q.yy, a2.xx, a2.yy, a1.xx, a1.yy, x, y, &tHrany, &tCesty, true)) continue;
    // Along the way 0 is v2 and 1 is v1, so only crossings past v1 count: with v2 at 0, v1 at 4
    // and the edge at 6 the value is 1.5. Both ends of an edge are accepted.
    if (tHrany < 0 || tHrany > 1 || tCesty <= 1) continue;
    const Double d = std::hypot(x - a1.xx, y - a1.yy);
    // A corner hit through two edges at equal distance keeps the lower edge index.
    if (nasel && d >= nejblize) continue;
    nasel = true;
    nejblize = d;
    prusecik = {x, y};
    poradi = k;
    PoziceNaUsecce = tHrany;
  }
  return nasel;
}

void tPlocha0::PRIPOJCESTU(Integer cislo, Byte kon, tKomunikace0* co, Boolean propocist) {
  if (!co || !co->MaKonce()) return;
  tBod prusecik;
  Integer poradi = 0;
  Double pozice = 0;
  // Left comes first so that poradi and pozice end up holding the right side, the one PROPOCTI
  // sorts by. A side that misses returns before anything has changed.
  for (const Boolean levy : {true, false}) {
    Double px, py, qx, qy;
    co->DejKonecKomunikace(kon, levy, px, py, qx, qy);
    if (!PRUSECIKSPLOCHOU({px, py}, {qx, qy}, prusecik, poradi, pozice)) return;
  }
  ZaznamenejStrany(co);
  // A refused insertion returns before kr is set, so the way does not point here without a new
  // record.
  if (!VlozPripojenouCestu(Cesty, {cislo, kon, poradi + pozice})) return;
  co->kr[kon] = IdPrvku();
  if (propocist) PROPOCTI();
}

void tPlocha0::ODPOJCESTU(Integer cislo, Byte kon, tKomunikace0* co, Boolean propocist) {
  ZaznamenejStrany(co);
  if (co) co->kr[kon] = 0;
  const Integer i = NajdiPripojenouCestu(Cesty, cislo, kon);
  if (i < 0) return;
  Cesty.erase(Cesty.begin() + i);
  if (propocist) PROPOCTI();
}

void tPlocha0::PROPOCTI() {
  // Called while the old derived lines and joins still exist.
  ZaznamenejStrany(nullptr);
  while (DejPocetCar() > 1) OdstranCaru(DejPocetCar() - 1, true);
  std::vector<tUsti> usti;
  // Crossings are computed afresh, since the outline or the way may have moved; an end that no
  // longer crosses on both sides drops out of Cesty.
  for (const tPripojenaCesta& c : Cesty) {
    tKomunikace0* k = DejKomunikaci(c.Cislo);
    if (!k) continue;
    tUsti u;
    Integer kL = 0, kR = 0;
    Double pL = 0, pR = 0;
    Double px, py, qx, qy;
    k->DejKonecKomunikace(c.Konec, true, px, py, qx, qy);
    if (!PRUSECIKSPLOCHOU({px, py}, {qx, qy}, u.IL, kL, pL)) continue;
    k->DejKonecKomunikace(c.Konec, false, px, py, qx, qy);
    if (!PRUSECIKSPLOCHOU({px, py}, {qx, qy}, u.IR, kR, pR)) continue;
    u.PosL = kL + pL;
    u.PosR = kR + pR;
    u.Zaznam = c;
    usti.push_back(u);
  }
  // Orders mouths along the outline by their right edges. Cesty is refilled in this order, so
  // record k belongs to derived line k + 1.
  std::stable_sort(usti.begin(), usti.end(), [](const tUsti& a, const tUsti& b) { return a.PosR < b.PosR; });
  Cesty.clear();
  for (const tUsti& u : usti) Cesty.push_back(u.Zaznam);
  if (usti.empty() || DejPocetCar() < 1) return;

  // A copy, because VytvorCaru adds lines while these vertices are still being read.
  const std::vector<tVrchol> obrys = DejLomenouCaru(0).Vrcholy;
  const Integer posledni = static_cast<Integer>(obrys.size()) - 1;
  const Integer c = static_cast<Integer>(usti.size());
  for (Integer i = 0; i < c; ++i) {
    // The last mouth is followed by the first; a single mouth is its own successor.
    const Integer j = (i + 1) % c;
    const Integer b = static_cast<Integer>(std::trunc(usti[i].PosL));
    const Integer r = static_cast<Integer>(std::trunc(usti[i].PosR));
    const Integer e = static_cast<Integer>(std::trunc(usti[j].PosR));
    std::vector<tVrchol> v{{usti[i].IL.xx, usti[i].IL.yy, 0}};
    // The last line passes the end of the vertex list when the next mouth is on a lower edge, or
    // when a single mouth sits within one edge. With four vertices, right 1.3 and left 1.6, the
    // line takes vertices 2, 3, 0, 1.
    if (j == 0 && (e < b || (r <= b && e == b))) {
      for (Integer k = b + 1; k <= posledni; ++k) v.push_back(obrys[k]);
      for (Integer k = 0; k <= e; ++k) v.push_back(obrys[k]);
    } else {
      // No wrap is needed between successive mouths, nor for one mouth spanning vertex 0: with
      // right 3.8 and left 0.2 this takes vertices 1, 2, 3.
      for (Integer k = b + 1; k <= e; ++k) v.push_back(obrys[k]);
    }
    v.push_back({usti[j].IR.xx, usti[j].IR.yy, 0});
    VytvorCaru(static_cast<Integer>(v.size()), v.data(), TypOdvozeneCary);
  }
}

Boolean tPlocha0::JEKOMUNIKACEPRODLOUZENA(Integer cislo, Byte kon, Double& lx, Double& ly, Double& px,
                                          Double& py) const {
  const Integer k = NajdiPripojenouCestu(Cesty, cislo, kon);
  const Integer n = DejPocetCar() - 1;
  // Also refuses a record that has no derived line yet.
  if (k < 0 || k >= n) return false;
  const tBod L = DejAbsBodCary(static_cast<SmallInt>(k + 1), 0);
  const SmallInt cp = static_cast<SmallInt>(k == 0 ? n : k);
  const tBod P = DejAbsBodCary(cp, DejPocetBodu(cp) - 1);
  lx = L.xx;
  ly = L.yy;
  px = P.xx;
  py = P.yy;
  return true;
}

void tPlocha0::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  if (ObnovujeSe()) return;
  // The list is emptied without ODPOJCESTU, so the ways it names keep their kr.
  if (TypZmeny == chVlozil) {
    Cesty.clear();
    return;
  }
  if (TypZmeny == chNovy) return;
  // Runs on the normal exit and after an exception, so the derived lines follow whatever joins
  // Cesty then holds.
  const auto dokonci = [&] {
    PROPOCTI();
    if (iDokumentPrvku* pr = DejProjekt()) pr->VyvolejPrekresleniVsech(coPrvkyNevybrane);
  };
  try {
    // Noted with its joins before they are freed and taken again.
    if (!Cesty.empty()) ZaznamenejStrany(nullptr);
    // The records move aside because ODPOJCESTU erases from Cesty; finding none there, it only
    // resets kr.
    const tPripojeneCesty stare = std::move(Cesty);
    Cesty.clear();
    for (const tPripojenaCesta& c : stare)
      if (auto* k = dynamic_cast<tKomunikace0*>(Rodic() ? Rodic()->NajdiPrvek(c.Cislo) : nullptr))
        ODPOJCESTU(c.Cislo, c.Konec, k, false);
    if (TypZmeny != chMazani && TypZmeny != chZacinaMenit && Rodic()) {
      iDokumentPrvku* pr = DejProjekt();
      for (tObjektTV* p : Rodic()->DejPrvky()) {
        auto* k = dynamic_cast<tKomunikace0*>(p);
        if (!k || !SmiPripojit(*k) || (pr && !k->JeViditelny(pr, nullptr))) continue;
        // Only free ends are tried, so one held by another area is not taken over. Recomputing
        // waits for a single run in dokonci.
        for (Byte kon = 0; kon < 2; ++kon)
          if (k->kr[kon] == 0 && k->PRIPOJITKPLOSE(kon, *this)) PRIPOJCESTU(k->IdPrvku(), kon, k, false);
      }
    }
  } catch (...) {
    dokonci();
    throw;
  }
  dokonci();
}

void tPlocha0::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  PreskocStareBajty(s, 4);
}

void tPlocha0::ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get2(s, ii);
  NactiStaryWord(s);
  NactiStarePripojeneCesty(s, std::max(DejPocetCar() - 1, 0), 6, Cesty);
}

void tPlocha0::Precisluj(const tPrecislovani& aMapa) {
  tLomenice::Precisluj(aMapa);
  // Only ids change; the end and its position on the outline stay valid.
  for (tPripojenaCesta& c : Cesty) c.Cislo = aMapa.Nove(c.Cislo);
}

void tPlocha0::DejObrysPlochy(tArrayOfBod& Kam) const {
  const SmallInt n = DejPocetCar();
  for (SmallInt i = n > 1 ? 1 : 0; i < n; ++i) {
    const tLomenaCara& c = DejLomenouCaru(i);
    ProjdiCaru(nullptr, &Kam, 0, X, Y, Uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true,
               PridejUsekDoBodu);
  }
}

// Works in the element's own frame, since moving and turning do not change the area. All lines
// feed one accumulator.
Double tPlocha0::SpocitejPlochu() {
  tVypocetPlochy plocha;
  const SmallInt n = DejPocetCar();
  for (SmallInt i = n > 1 ? 1 : 0; i < n; ++i) {
    const tLomenaCara& c = DejLomenouCaru(i);
    ProjdiCaru(nullptr, &plocha, 0, 0, 0, 0, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
               PlochaUseku);
  }
  return plocha.DejPlochu();
}

// With joined ends the mouths are gaps between derived lines and add no length. The argument has
// no effect.
Double tPlocha0::SpocitejDelku(Boolean) {
  tVypocetDelky delka;
  const SmallInt n = DejPocetCar();
  for (SmallInt i = n > 1 ? 1 : 0; i < n; ++i) {
    const tLomenaCara& c = DejLomenouCaru(i);
    ProjdiCaru(nullptr, &delka, 0, 0, 0, 0, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
               DelkaUseku);
  }
  return delka.DejDelku();
}

void tPlocha0::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, DejKategorii(), nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  const SmallInt n = DejPocetCar();
  const Boolean odvozene = n > 1 && !Sel;
  const SmallInt od = odvozene ? 1 : 0, po = odvozene ? n - 1 : 0;
  // Hatching covers the same range of lines and comes first, so the outline is drawn over it.
  SrafujPodlePravidla(Kde, *this, *Srafovani, [&] { VykresliSrafy(Kde, od, po, *Srafovani); });
  for (SmallInt i = od; i <= po && i < n; ++i) {
    const tLomenaCara& c = DejLomenouCaru(i);
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
               KresliUsek);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

namespace {
// Takes a non-const reference because the area and length methods are not const, hence the
// const_cast in both WhoAmI methods.
QString InfoPlochy(tPlocha0& p) {
  return Format(QCoreApplication::translate("Plocha0", "plocha %.2f m², obvod %.2f m"),
                {p.SpocitejPlochu(), p.SpocitejDelku(false)});
}
}  // namespace

tZpevnenaPlocha::tZpevnenaPlocha(iDokumentPrvku* pr) : tPlocha0(pr) {
  // Starts with the project's path material; without a project or such a material it uses colour
  // 6.
  if (const tMaterial* m = pr ? pr->DejMaterialCesty() : nullptr)
    Material->Assign(m);
  else
    Material->SetBarva(6, 0, 0);
}

template <class P>
void tZpevnenaPlocha::Pole(P& p) {
  p.Od(3661, Vyska, Mulcovani);
  p.Od(4572, MulcovaniNazevMaterialu);
}

void tZpevnenaPlocha::Put(TStream& s) const {
  tPlocha0::Put(s);
  ZapisPole(s, *this);
}

void tZpevnenaPlocha::Get(TStream& s) {
  tPlocha0::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tZpevnenaPlocha::Klonuj() const { return std::make_unique<tZpevnenaPlocha>(*this); }

Word tZpevnenaPlocha::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 3;
    info->KKat = 41;
    info->Info1 = InfoPlochy(const_cast<tZpevnenaPlocha&>(*this));
  }
  return kpZpevnenaPlocha;
}

void tZpevnenaPlocha::DejVlastnostiMulce(QString& aMaterial, Double& Plocha, Double& Objem) {
  // Only a raised area counts as mulch: height 0.05 over 12 m² gives 0.6 m³. Otherwise the base
  // class answers.
  if (Vyska > 0 && Mulcovani) {
    aMaterial = MulcovaniNazevMaterialu;
    Plocha = SpocitejPlochu();
    Objem = Vyska * Plocha;
    return;
  }
  tPlocha0::DejVlastnostiMulce(aMaterial, Plocha, Objem);
}

void tZpevnenaPlocha::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPlocha0::ImportZeStareVerze_Get(s, ii);
  // The material byte follows the base data, so the base import must run first.
  Material->SetTextInt(NactiStaryByte(s));
}

// Passing nullptr for info asks for the kind code alone.
Boolean tZpevnenaPlocha::SmiPripojit(const tObjektTV& Prvek) const { return Prvek.WhoAmI(nullptr, nullptr) == kpCesta; }

tJezirko::tJezirko(iDokumentPrvku* pr) : tPlocha0(pr) {
  // Changes the default outline made by the base constructor.
  for (tVrchol& v : DejLomenouCaru(0).Vrcholy) v.zp = 1;
  Material->SetTextInt(2);
}

void tJezirko::Get(TStream& s) {
  tPlocha0::Get(s);
  // For files up to 3392 the material just read is replaced by the constructor's default.
  if (s.VerzeSouboru() <= 3392) Material->SetTextInt(2);
}

std::unique_ptr<tObjektTV> tJezirko::Klonuj() const { return std::make_unique<tJezirko>(*this); }

Word tJezirko::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 4;
    info->KKat = 19;
    info->Info1 = InfoPlochy(const_cast<tJezirko&>(*this));
  }
  return kpJezirko;
}

Boolean tJezirko::SmiPripojit(const tObjektTV& Prvek) const { return Prvek.WhoAmI(nullptr, nullptr) == kpPotok; }
