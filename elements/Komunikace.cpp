/*
 * Turns a centre line with a width, or two edge lines, into the two sides of a way, and keeps its
 * ends tied to a junction or an area. The sides from DejStranu and the stretches from
 * DEJPRODLOUZENI are joined in DejCelyObrys, the outline from which area, full length and hatching
 * are taken. Changed drives the ties: it calls OpravNapojeni, which compares the partner stored in
 * kr with the one NajdiPartnera offers and swaps them where they differ. Code that reads an end
 * relies on MaKonce having been true.
 */
#include "elements/Komunikace.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Primka.h"
#include "core/PoleZaznamu.h"
#include "core/Uhly.h"
#include "core/VerzeSouboru.h"
#include "core/Vzdalenosti.h"
#include "elements/DokumentPrvku.h"
#include "elements/Krizovatka.h"
#include "elements/Plocha0.h"
#include "elements/Precislovani.h"
#include "elements/PravidloSrafovani.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <cmath>

namespace {
constexpr Integer TypCaryKomunikace = 0xF003;
}

// The call names its class because virtual dispatch does not reach a derived class from a
// constructor.
tKomunikace0::tKomunikace0(iDokumentPrvku* pr) : tLomenice(pr) { tKomunikace0::VratitVychoziTvar(); }

tKomunikace0::tKomunikace0(const tKomunikace0& aZdroj) = default;

tKomunikace0::~tKomunikace0() = default;

// The one list of stored fields, shared by Put and Get so that writing and reading stay in step.
// Its order is the order in the stream; a field given through Od belongs to files from that
// version on.
template <class P>
void tKomunikace0::Pole(P& p) {
  p(DveStrany, Sirka, kr);
  p.Od(3302, Neprichytavat);
  p(*Material);
  p.Od(3353, *Srafovani);
}

void tKomunikace0::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tKomunikace0::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

void tKomunikace0::VratitVychoziTvar() {
  OdstranCary();
  DveStrany = false;
  const tVrchol v[] = {{0, -1.5, 1}, {0, 1.5, 1}};
  VytvorCaru(2, v, TypCaryKomunikace);
}

// DejKonecKomunikace takes the last two vertices of a line without checking that they exist, so
// this has to be asked before an end is read.
Boolean tKomunikace0::MaKonce() const {
  const SmallInt car = DveStrany ? 2 : 1;
  if (DejPocetCar() < car) return false;
  for (SmallInt i = 0; i < car; ++i)
    if (DejPocetBodu(i) < 2) return false;
  return true;
}

void tKomunikace0::DejKonecKomunikace(Byte kon, Boolean levy, Double& x1, Double& y1, Double& x2,
                                      Double& y2) const {
  tVrchol P, Q;
  if (DveStrany) {
    const SmallInt cara = (kon == 0 && levy) || (kon == 1 && !levy) ? 0 : 1;
    const Integer n = DejPocetBodu(cara);
    P = DejBodCary(cara, kon == 0 ? 0 : n - 1).v;
    Q = DejBodCary(cara, kon == 0 ? 1 : n - 2).v;
  } else {
    const Integer n = DejPocetBodu(0);
    P = DejBodCary(0, kon == 0 ? 0 : n - 1).v;
    Q = DejBodCary(0, kon == 0 ? 1 : n - 2).v;
    // Along the straight continuation of the end segment's side, not the mitred offset.
    const Double dx = P.yy - Q.yy, dy = Q.xx - P.xx;
    // (dx, dy) points to the right of the outward direction, hence the minus for the left side. In
    // the default shape end 1 has P (0, 1.5) and Q (0, -1.5), so (dx, dy) is (3, 0), and with
    // Sirka 1 the left point is (-0.5, 1.5).
    const Double d = levy ? -Sirka / 2 : Sirka / 2;
    PosunBodVeSmeru(dx, dy, P.xx, P.yy, d);
    PosunBodVeSmeru(dx, dy, Q.xx, Q.yy, d);
  }
  const tBod a = DejAbsSouradnice(P.xx, P.yy), b = DejAbsSouradnice(Q.xx, Q.yy);
  x1 = a.xx;
  y1 = a.yy;
  x2 = b.xx;
  y2 = b.yy;
}

void StredKonceKomunikace(const tKomunikace0& k, Byte kon, tBod& L, tBod& P, tBod& M) {
  Double qx, qy;
  k.DejKonecKomunikace(kon, true, L.xx, L.yy, qx, qy);
  k.DejKonecKomunikace(kon, false, P.xx, P.yy, qx, qy);
  M = {(L.xx + P.xx) / 2, (L.yy + P.yy) / 2};
}

// Measured from the middle of the end in absolute coordinates, not from the element's origin.
Double tKomunikace0::DEJUHEL(Byte konec, Double ToX, Double ToY) const {
  tBod L, P, M;
  StredKonceKomunikace(*this, konec, L, P, M);
  return UhelVektoru(ToX - M.xx, ToY - M.yy);
}

// Two tests: the junction's centre must lie beyond the end of both sides, so that the way heads
// for it, and the middle of the end must be within Dosah. The distances are compared squared,
// which spares a root.
Boolean tKomunikace0::PRIPOJITKEKRIZOVATCE(Byte kon, const tKrizovatka& kri) const {
  if (Neprichytavat[kon] || !MaKonce()) return false;
  for (const Boolean levy : {true, false}) {
    Double px, py, qx, qy;
    DejKonecKomunikace(kon, levy, px, py, qx, qy);
    if (!BodZaKoncemUsecky(qx, qy, px, py, kri.X, kri.Y)) return false;
  }
  tBod L, P, M;
  StredKonceKomunikace(*this, kon, L, P, M);
  return CtverecVelikosti(M.xx - kri.X, M.yy - kri.Y) <= kri.Dosah * kri.Dosah;
}

// Here the last stretch of each side has to meet the area's outline. Only the fact of a crossing
// counts; its place is discarded. The distance from HowFar is compared with Dosah squared.
Boolean tKomunikace0::PRIPOJITKPLOSE(Byte kon, tPlocha0& plo) const {
  if (Neprichytavat[kon] || !MaKonce()) return false;
  for (const Boolean levy : {true, false}) {
    Double px, py, qx, qy;
    DejKonecKomunikace(kon, levy, px, py, qx, qy);
    tBod prusecik;
    Integer poradi;
    Double pozice;
    if (!plo.PRUSECIKSPLOCHOU({px, py}, {qx, qy}, prusecik, poradi, pozice)) return false;
  }
  tBod L, P, M;
  StredKonceKomunikace(*this, kon, L, P, M);
  return plo.HowFar(M.xx, M.yy) < plo.Dosah * plo.Dosah;
}

// An id whose element is gone or is of another class gives nullptr as well, so callers need not
// tell a stale link from a free end.
tLomenice* tKomunikace0::DejPartnera(Byte kon) const {
  if (kr[kon] == 0 || !Rodic()) return nullptr;
  tObjektTV* p = Rodic()->NajdiPrvek(kr[kon]);
  if (dynamic_cast<tKrizovatka*>(p) || dynamic_cast<tPlocha0*>(p)) return static_cast<tLomenice*>(p);
  return nullptr;
}

void tKomunikace0::OpravNapojeni(Byte ko1, Byte ko2, Boolean SmiPripojit) {
  std::vector<tLomenice*> prepocitat;
  Boolean zmena = false;
  // Run on both ways out, so that partners collected before an exception are still recomputed.
  // Only partners that stay are collected; changed ones are handled by their own join and release
  // methods.
  const auto dokonci = [&] {
    for (tLomenice* p : prepocitat) {
      if (auto* k = dynamic_cast<tKrizovatka*>(p))
        k->Propocti();
      else if (auto* a = dynamic_cast<tPlocha0*>(p))
        a->PROPOCTI();
    }
    if (zmena)
      if (iDokumentPrvku* pr = DejProjekt()) pr->VyvolejPrekresleniVsech(coPrvkyNevybrane);
  };
  try {
    for (Integer i = ko1; i <= ko2; ++i) {
      const Byte kon = static_cast<Byte>(i);
      tLomenice* partner = DejPartnera(kon);
      tLomenice* kandidat = SmiPripojit && !Neprichytavat[kon] && MaKonce() ? NajdiPartnera(kon) : nullptr;
      // Equal also when both are nullptr: a free end with nothing in reach is left alone. A
      // partner that stays must still be recomputed, because the end may have moved.
      if (kandidat == partner) {
        if (partner) {
          prepocitat.push_back(partner);
          zmena = true;
        }
        continue;
      }
      if (auto* k = dynamic_cast<tKrizovatka*>(partner))
        k->OdpojCestu(IdPrvku(), kon, this, true);
      else if (auto* a = dynamic_cast<tPlocha0*>(partner))
        a->ODPOJCESTU(IdPrvku(), kon, this, true);
      else {
        // Reached only with a new candidate and no valid old partner. A stale id may still stand
        // in kr, so it is cleared before the candidate takes the end.
        ZaznamenejStrany(nullptr);
        kr[kon] = 0;
      }
      if (auto* k = dynamic_cast<tKrizovatka*>(kandidat))
        k->PripojCestu(IdPrvku(), kon, this, true);
      else if (auto* a = dynamic_cast<tPlocha0*>(kandidat))
        a->PRIPOJCESTU(IdPrvku(), kon, this, true);
      zmena = true;
    }
  } catch (...) {
    dokonci();
    throw;
  }
  dokonci();
}

// An end whose area has another code, or reports no extension, keeps Prodlouzeno false, and the
// users skip it.
void tKomunikace0::DEJPRODLOUZENI(tProdlouzeniKomunikace& kam, Word JakyPrvek) const {
  kam = {};
  for (Byte kon = 0; kon < 2; ++kon) {
    auto* plocha = dynamic_cast<tPlocha0*>(DejPartnera(kon));
    Double lx, ly, px, py;
    if (!plocha || plocha->WhoAmI(nullptr, nullptr) != JakyPrvek ||
        !plocha->JEKOMUNIKACEPRODLOUZENA(IdPrvku(), kon, lx, ly, px, py))
      continue;
    // Seen through the end: the start's left side is the right of travel.
    tProdlouzeniStrany& levy = kam[kon == 0 ? 2 : 1];
    tProdlouzeniStrany& pravy = kam[kon == 0 ? 0 : 3];
    Double qx, qy;
    DejKonecKomunikace(kon, true, levy.x1, levy.y1, qx, qy);
    levy.x2 = lx;
    levy.y2 = ly;
    DejKonecKomunikace(kon, false, pravy.x1, pravy.y1, qx, qy);
    pravy.x2 = px;
    pravy.y2 = py;
    levy.Prodlouzeno = pravy.Prodlouzeno = true;
  }
}

std::vector<tVrchol> tKomunikace0::DejStranu(Boolean levou) const {
  if (DveStrany) {
    const SmallInt cara = levou ? 1 : 0;
    if (DejPocetCar() <= cara) return {};
    const tLomenaCara& c = DejLomenouCaru(cara);
    return c.Vrcholy;
  }
  if (DejPocetCar() < 1) return {};
  const tLomenaCara& c = DejLomenouCaru(0);
  // A positive offset lies to the left of travel. With Sirka 2 the sides are at +1 and -1 from the
  // centre line.
  return OdsadCaru(c.Vrcholy.data(), c.PocetVrcholu(), c.tCary, levou ? Sirka / 2 : -Sirka / 2, false);
}

// Goes once round the way: in from the area at the start, along the left side, out to the area at
// the end, back in, along the right side in reverse, and out at the start. The order matters, as
// the points are joined in sequence. Nothing is appended when an end is missing.
void tKomunikace0::DejCelyObrys(tPlatno* Kde, tArrayOfBod& Kam, Word JakyPrvek) const {
  if (!MaKonce()) return;
  tProdlouzeniKomunikace pr;
  DEJPRODLOUZENI(pr, JakyPrvek);
  const auto usek = [&](const tProdlouzeniStrany& p, Boolean obracene) {
    if (!p.Prodlouzeno) return;
    if (obracene)
      PridejUsekDoBodu(Kde, &Kam, 0, p.x2, p.y2, p.x1, p.y1);
    else
      PridejUsekDoBodu(Kde, &Kam, 0, p.x1, p.y1, p.x2, p.y2);
  };
  // The sides are walked as open lines; a closing flag would join each side's last vertex to its
  // own first.
  const Integer typ = DejTypCary(0) & ~tcUzavrena;
  usek(pr[0], true);
  const std::vector<tVrchol> leva = DejStranu(true), prava = DejStranu(false);
  ProjdiCaru(Kde, &Kam, 0, X, Y, Uhel, static_cast<Integer>(leva.size()), leva.data(), typ, 0, false, true,
             PridejUsekDoBodu);
  usek(pr[1], false);
  usek(pr[3], true);
  ProjdiCaru(Kde, &Kam, 0, X, Y, Uhel, static_cast<Integer>(prava.size()), prava.data(), typ, 0, true, true,
             PridejUsekDoBodu);
  usek(pr[2], false);
}

Double tKomunikace0::SpocitejPlochu() {
  tArrayOfBod body;
  // A result of -1 becomes 65535 as a Word, which matches no element code, so such ways are
  // measured without extensions.
  DejCelyObrys(nullptr, body, static_cast<Word>(Srafy_ProdluzujiciPrvek()));
  tVypocetPlochy plocha;
  for (size_t i = 1; i < body.size(); ++i)
    plocha.HandleLine(body[i - 1].xx, body[i - 1].yy, body[i].xx, body[i].yy);
  return plocha.DejPlochu();
}

// The plain length is that of the stored lines; otherwise the points of the whole outline are
// followed, extensions included.
Double tKomunikace0::SpocitejDelku(Boolean ProstaDelka) {
  if (ProstaDelka) return tLomenice::SpocitejDelku(true);
  tArrayOfBod body;
  DejCelyObrys(nullptr, body, static_cast<Word>(Srafy_ProdluzujiciPrvek()));
  tVypocetDelky delka;
  for (size_t i = 1; i < body.size(); ++i)
    delka.HandleLine(body[i - 1].xx, body[i - 1].yy, body[i].xx, body[i].yy);
  return delka.DejDelku();
}

// The line range is ignored, since the hatching fills the outline made of both sides together.
void tKomunikace0::VykresliSrafy(tPlatno& Kde, Integer, Integer, const tSrafovaniVPudoryseObj& sr) {
  if (sr.Typ == srNic) return;
  tArrayOfBod body;
  DejCelyObrys(&Kde, body, static_cast<Word>(Srafy_ProdluzujiciPrvek()));
  sr.VysrafujZadanouOblast(Kde, static_cast<Integer>(body.size()), body.data(), this, 0);
}

void tKomunikace0::KresliSrafyPodlePravidla(tPlatno& Kde) {
  SrafujPodlePravidla(Kde, *this, *Srafovani, [&] { VykresliSrafy(Kde, 0, 0, *Srafovani); });
}

void tKomunikace0::KresliStrany(tPlatno& Kde, Double ax, Double ay, Double au, Word JakyPrvek) {
  if (!MaKonce()) return;
  const Integer typ = DejTypCary(0) & ~tcUzavrena;
  for (const Boolean leva : {true, false}) {
    const std::vector<tVrchol> v = DejStranu(leva);
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, static_cast<Integer>(v.size()), v.data(), typ, 0, !leva,
               false, KresliUsek);
  }
  tProdlouzeniKomunikace pr;
  DEJPRODLOUZENI(pr, JakyPrvek);
  // The extension points are absolute, so the element's own position is taken off before the
  // drawing position is added.
  for (const tProdlouzeniStrany& p : pr)
    if (p.Prodlouzeno) Kde.UniCanvas->Line(p.x1 - X + ax, p.y1 - Y + ay, p.x2 - X + ax, p.y2 - Y + ay);
}

// Does nothing when the mode already matches or there is no line.
void tKomunikace0::ZMENASTRAN(Boolean aDveStrany) {
  if (aDveStrany == DveStrany || DejPocetCar() < 1) return;
  if (aDveStrany) {
    tLomenaCara& c = DejLomenouCaru(0);
    const std::vector<tVrchol> R = OdsadCaru(c.Vrcholy.data(), c.PocetVrcholu(), c.tCary, -Sirka / 2, false);
    const std::vector<tVrchol> L = OdsadCaru(c.Vrcholy.data(), c.PocetVrcholu(), c.tCary, Sirka / 2, false);
    c.Vrcholy = R;
    VytvorCaru(static_cast<Integer>(L.size()), L.data(), c.tCary);
  } else if (DejPocetCar() >= 2) {
    const SmallInt hlavni = DejPocetBodu(1) > DejPocetBodu(0) ? 1 : 0;
    const std::vector<tVrchol> A = DejLomenouCaru(hlavni).Vrcholy;
    const std::vector<tVrchol> B = DejLomenouCaru(1 - hlavni).Vrcholy;
    const Integer n = static_cast<Integer>(A.size()), m = static_cast<Integer>(B.size());
    std::vector<tVrchol> stred(A.size());
    Double soucet = 0;
    for (Integer i = 0; i < n; ++i) {
      tBod b;
      // The last vertices are paired directly, which also avoids dividing by zero when the leading
      // edge has a single vertex.
      if (i == n - 1 || m == 0) {
        b = m ? tBod{B[m - 1].xx, B[m - 1].yy} : tBod{A[i].xx, A[i].yy};
      } else {
        // Spreads the shorter edge evenly over the longer one by index. With n = 5 and m = 3, i =
        // 1 gives t = 0.5, halfway between B[0] and B[1].
        const Double t = static_cast<Double>(i) * (m - 1) / (n - 1);
        const Integer k = static_cast<Integer>(std::floor(t));
        const Integer k2 = std::min(k + 1, m - 1);
        b = InterpolujBod({B[k].xx, B[k].yy}, {B[k2].xx, B[k2].yy}, t - k);
      }
      stred[i] = {(A[i].xx + b.xx) / 2, (A[i].yy + b.yy) / 2, A[i].zp};
      soucet += std::hypot(A[i].xx - b.xx, A[i].yy - b.yy);
    }
    // The width becomes the mean distance of the pairs, rounded to hundredths: distances 1.0, 1.2
    // and 1.2 give 1.13.
    if (n > 0) Sirka = std::nearbyint(soucet * 100 / n) / 100;
    OdstranCaru(1, true);
    DejLomenouCaru(0).Vrcholy = stred;
  }
  DveStrany = aDveStrany;
}

void tKomunikace0::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tLomenice::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  // The width is no vertex, so it has to be scaled separately to keep the way's proportions.
  Sirka *= aKoeficient;
}

void tKomunikace0::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  // Put back by an undo step together with the areas and crossings it was joined to.
  if (ObnovujeSe()) return;
  // The copied ids still name the partners of the source. They must go before OpravNapojeni, which
  // would otherwise release ends from those partners.
  if (TypZmeny == chVlozil) kr = {0, 0};
  // On deletion joining is forbidden, so both links are dropped.
  if (TypZmeny != chNovy && TypZmeny != chZacinaMenit) OpravNapojeni(0, 1, TypZmeny != chMazani);
}

void tKomunikace0::Precisluj(const tPrecislovani& aMapa) {
  tLomenice::Precisluj(aMapa);
  for (Integer& id : kr) id = aMapa.Nove(id);
}

// Two-sided mode without a second line falls back to a centre line, using the width already
// stored.
void tKomunikace0::Oprav(Boolean& Opravil, Boolean& Odstranil) {
  tLomenice::Oprav(Opravil, Odstranil);
  if (DveStrany && DejPocetCar() < 2) {
    DveStrany = false;
    Opravil = true;
  }
}

void tKomunikace0::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  kr[0] = NactiStarySmallInt(s);
  kr[1] = NactiStarySmallInt(s);
}

void tKomunikace0::ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get2(s, ii);
  if (DejPocetCar() > 0) Sirka = DejLomenouCaru(0).Shift1 - DejLomenouCaru(0).Shift2;
}
