/*
 * Lays stairs along the element's axis. ProjdiDily cuts the axis into fine points, works out from
 * its length and the height difference how many steps and landings fit, groups the points into
 * pieces and hands each piece, with its corners and height, to a callback, once for each requested
 * part. Zobraz passes a callback that draws in plan, while WhoAmI requests no parts and takes just
 * the computed sizes.
 */
#include "elements/Schody.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/VlnLine.h"
#include "core/Format.h"
#include "core/OmezenePocty.h"
#include "core/PoleZaznamu.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "gl3d/VyskaTerenu.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Integer TypCarySchodu = 0xF003;
constexpr Double JemneDeleni = 0.01;
// Far more steps than any garden stair has.
constexpr Double NejvicStupnu = 10000;

void KresliDilSchodu2D(tPlatno* Kde, const tDilSchodu& d) {
  KresliUsecku(*Kde, d.VnitrniLevyZ, d.VnitrniLevyK);
  KresliUsecku(*Kde, d.VnitrniLevyK, d.VnitrniPravyK);
  KresliUsecku(*Kde, d.VnitrniPravyK, d.VnitrniPravyZ);
  // Each later piece starts on the edge where the previous one ended, so only the first draws its
  // starting edge.
  if (d.PrvniDil) KresliUsecku(*Kde, d.VnitrniPravyZ, d.VnitrniLevyZ);
  if (d.kZ <= 0 && d.kK <= 0) return;
  KresliPostranice(*Kde, d);
}

}  // namespace

tSchody::tSchody(iDokumentPrvku* pr) : tLomenice(pr) {
  tSchody::VratitVychoziTvar();
  Material->SetBarva(241, 0, 0);
  MaterialZabradli->SetBarva(136, 0, 0);
  MaterialSloupkuZabradli->SetBarva(4, 0, 0);
  MaterialPostranic->SetBarva(243, 0, 0);
}

tSchody::~tSchody() = default;

void tSchody::VratitVychoziTvar() {
  OdstranCary();
  const tVrchol v[] = {{0, -1.5, 0}, {0, 1.5, 0}};
  VytvorCaru(2, v, TypCarySchodu);
}

// One list of fields serves both Put and Get, so its order is the stored layout: moving a field or
// adding one without a version condition breaks reading of existing files.
template <class P>
void tSchody::Pole(P& p) {
  p(*Material, SirkaSchoduNaZacatku);
  // Files up to version 4020 hold a single width, which then applies to both ends.
  if (p.Cte() && p.Verze() <= 4020) SirkaSchoduNaKonci = SirkaSchoduNaZacatku;
  p.Od(4021, SirkaSchoduNaKonci);
  p(TloustkaStupne, DelkaKroku, PodestaPo, VyskaZabradli, RoztecZabradli, PrumerSloupkuZabradli, ZabradliVlevo,
    ZabradliVpravo, *MaterialZabradli, *MaterialSloupkuZabradli, VyskaPostranic, SirkaPostranic, *MaterialPostranic,
    NadZemiZacatek, NadZemiKonec);
}

void tSchody::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tSchody::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tSchody::Klonuj() const { return std::make_unique<tSchody>(*this); }

Word tSchody::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 3;
    info->KKat = 58;
    // With no parts requested, ProjdiDily stops once the sizes are known and calls no callback.
    tDilSchodu d;
    if (!ProjdiDily(nullptr, nullptr, 0, false, X, Y, 0, &d)) d = {};
    info->Info1 =
        Format(tr("Šířka na začátku %0:f m, šířka na konci %1:f m, délka %2:f m"),
               {SirkaSchoduNaZacatku, SirkaSchoduNaKonci, const_cast<tSchody*>(this)->tLomenice::SpocitejDelku(true)});
    info->Info2 = Format(tr("Výška stupně %.3f m, šířka stupnice %.3f m, počet stupňů: %d, vyvýšení "
                            "začátku: %f m, vyvýšení konce: %f m"),
                         {d.AbsR, d.t, d.n, NadZemiZacatek, NadZemiKonec});
  }
  return kpSchody;
}

Boolean tSchody::ProjdiDily(tPlatno* Kde, const tKresliDilSchodu& aKresli, Byte aCasti, Boolean v3D, Double ax,
                            Double ay, Double au, tDilSchodu* Info) const {
  if (DejPocetCar() < 1 || DejPocetBodu(0) < 1) return false;
  const tLomenaCara& cara = DejLomenouCaru(0);
  const Double u = Uhel + au;
  const tVrchol& v0 = cara.Vrcholy[0];
  // The first vertex, turned by the angle and moved to the plan, starts the list; the walk below
  // appends a point for every 0.01 of the axis.
  tArrayOfBod B{{ax + v0.xx * std::cos(u) - v0.yy * std::sin(u), ay + v0.xx * std::sin(u) + v0.yy * std::cos(u)}};
  tVlnLine vln;
  vln.Init(nullptr, true, B[0].xx, B[0].yy, PridejKonecDilu, PridejKonecDilu, true, false, false, JemneDeleni, 0, &B);
  ProjdiCaru(nullptr, &vln, 0, ax, ay, u, cara.PocetVrcholu(), cara.Vrcholy.data(), cara.tCary, 0, false, true,
             DoDeliceCary, 0.0001);
  vln.Close();
  const Integer pocet = static_cast<Integer>(B.size());
  if (pocet < 2) return false;

  tDilSchodu d;
  if (const iVyskaTerenu* teren = VyskaTerenu(Kde)) {
    if (!teren->ZjistiVysku(B[0].xx, B[0].yy, d.VyskaZacatku)) d.VyskaZacatku = 0;
    if (!teren->ZjistiVysku(B[pocet - 1].xx, B[pocet - 1].yy, d.VyskaKonce)) d.VyskaKonce = 0;
    d.VyskaZakladny = teren->DejMinZ();
  }
  // The raised ends count from the terrain, or from the default heights when there is none, so
  // this has to precede the height difference.
  d.VyskaZacatku += NadZemiZacatek;
  d.VyskaKonce += NadZemiKonec;

  // A step's depth plus twice its rise should come to DelkaKroku, so the steps together use up L +
  // 2H. With landings, each as long as one step length and one fewer than the flights of k steps,
  // n × D + (n / k − 1) × D = L + 2H gives the second formula. For L = 5.4, H = 0.9, D = 0.6 and k
  // = 5 it is 7.8 / 0.72 = 10.83, rounded to 11 steps.
  const Double D = DelkaKroku;
  const Integer k = PodestaPo;
  d.L = (pocet - 1) * JemneDeleni;
  d.H = std::abs(d.VyskaKonce - d.VyskaZacatku);
  // A step length or landing spacing from a damaged file must not make the number of
  // steps unbounded: such stairs are not drawn.
  const Double kroky = k == 0 ? (d.L + 2 * d.H) / D : (d.L + 2 * d.H + D) / (D + D / k);
  // The division above may already have run with a zero D; its infinite or NaN result is caught
  // here, before the conversion to an integer.
  if (!(D > 0) || !std::isfinite(kroky) || kroky > NejvicStupnu) return false;
  d.n = static_cast<Integer>(std::nearbyint(kroky));
  if (k != 0) {
    // One landing fewer than there are flights, and no more than the axis has room for: 11 steps
    // by 5 give 2 − 1 = 1.
    d.m = std::clamp<Integer>(static_cast<Integer>(std::nearbyint(static_cast<Double>(d.n) / k)) - 1, 0,
                              static_cast<Integer>(std::trunc(d.L / D)));
  }
  if (d.n < 1) return false;
  d.r = (d.VyskaKonce - d.VyskaZacatku) / d.n;
  d.AbsR = d.H / d.n;
  // The step length after rounding, which is also the length of a landing. In the example it is
  // 7.2 / 12 = 0.6, leaving each step a depth of (5.4 − 0.6) / 11, about 0.436.
  d.s = d.n + d.m > 0 ? (d.L + 2 * d.H) / (d.n + d.m) : D;
  d.t = (d.L - d.s * d.m) / d.n;
  if (d.m > 0) d.f = static_cast<Double>(d.n) / (d.m + 1);
  d.Sestupne = d.VyskaZacatku > d.VyskaKonce;
  if (Info) *Info = d;
  if (aCasti == 0) return true;

  // Division points, each with whether the piece ending there is a landing.
  std::vector<tBod> Dp{B[0]};
  std::vector<Boolean> podesty{false};
  Integer i = 0, zbyvaStupnu = d.n, zbyvaPodest = d.m;
  while (zbyvaStupnu > 0) {
    // Landings are spread evenly: one comes as soon as the steps left per landing left fall to f.
    // With 11 steps, one landing and f = 5.5 that happens at 5 steps left, so the stairs go 6
    // steps, landing, 5 steps.
    const Boolean podesta = zbyvaPodest > 0 && d.f >= static_cast<Double>(zbyvaStupnu) / zbyvaPodest;
    // Each piece takes its share of the points still left, not of the total, so rounding errors do
    // not add up.
    const Integer Q = pocet - 1 - i;
    const Double zbyva = zbyvaStupnu * d.t + zbyvaPodest * d.s;
    const Integer rozpeti =
        zbyva > 0 ? OmezenyPocet(std::nearbyint(Q * (podesta ? d.s : d.t) / zbyva)) : 0;
    // A piece too short for a single point adds no division, yet is still counted off below, which
    // lets the loop end.
    if (rozpeti > 0) {
      i = std::min(i + rozpeti, pocet - 1);
      Dp.push_back(B[i]);
      podesty.push_back(podesta);
    }
    if (podesta)
      --zbyvaPodest;
    else
      --zbyvaStupnu;
  }
  if (!(Dp.back() == B[pocet - 1])) {
    Dp.push_back(B[pocet - 1]);
    podesty.push_back(false);
  }
  const Integer N = static_cast<Integer>(Dp.size());
  const Double rozdil = SirkaSchoduNaKonci - SirkaSchoduNaZacatku;
  // The width change per step, a landing counting as s / t steps because it is that much longer.
  const Double w = d.n + d.m == 0 ? 0 : d.t > 0 ? rozdil / (d.n + d.m * d.s / d.t) : rozdil / d.n;
  // The share of the half width that a side string takes: 0.1 on stairs 2 wide gives 0.1. Zero
  // width gives 0 instead of a division by zero.
  const auto podil = [&](Double W) { return W != 0 ? 2 * SirkaPostranic / W : 0; };

  for (const tCastStavby cast : {csPrkna, csPostranice, csZabradli, csSloupky}) {
    if ((aCasti & cast) == 0) continue;
    d.Cast = cast;
    d.VyskaStupne = d.VyskaZacatku;
    // One post more than there are gaps: a run of 5.4 with spacing 0.9 gives 7.
    const Integer sloupku = RoztecZabradli <= 0
                              ? 0
                              : OmezenyPocet(std::nearbyint((d.n * d.t + d.m * d.s) / RoztecZabradli)) + 1;
    tRozvrhSloupku rozvrh(sloupku, d.n + d.m, 1);
    Double W = SirkaSchoduNaZacatku;
    Integer podestDosud = 0;
    tBod mitreZ{};
    for (Integer j = 0; j + 1 < N; ++j) {
      const tBod& D0 = Dp[j];
      const tBod& D1 = Dp[j + 1];
      const tBod smer{D1.xx - D0.xx, D1.yy - D0.yy};
      d.Podesta = podesty[j + 1];
      if (d.Podesta) ++podestDosud;
      const Double Wk = SirkaSchoduNaZacatku + (j + 1 + podestDosud * (d.t > 0 ? d.s / d.t - 1 : 0)) * w;
      d.kZ = podil(W);
      d.kK = podil(Wk);
      // A following point that practically coincides with D1 has no usable direction, so it is
      // treated like the end of the stairs.
      const tBod* dalsi = nullptr;
      if (j + 2 < N && (std::abs(Dp[j + 2].xx - D1.xx) > 1e-5 || std::abs(Dp[j + 2].yy - D1.yy) > 1e-5))
        dalsi = &Dp[j + 2];
      const tBod mitreK = SmerMiteru(D0, D1, dalsi);
      // Nothing precedes the first piece, so its corners lie square to the axis, half the width to
      // each side.
      if (j == 0) {
        mitreZ = {-smer.yy, smer.xx};
        d.VnejsiLevyK = Vedle(D0, smer, W / 2);
        d.VnejsiPravyK = Vedle(D0, smer, -W / 2);
      }
      d.StredZ = D0;
      d.StredK = D1;
      // Taking over the previous end corners keeps neighbouring pieces joined at bends.
      d.VnejsiLevyZ = d.VnejsiLevyK;
      d.VnejsiPravyZ = d.VnejsiPravyK;
      const auto konec = [&](Double s) {
        const tBod a = Vedle(D0, smer, s * W / 2), b = Vedle(D1, smer, s * Wk / 2);
        const tBod p = PrusecikSMiterem(a, {b.xx - a.xx, b.yy - a.yy}, D1, mitreK);
        // If the cut returns the starting point itself, the plain offset at D1 is used instead.
        return p == a ? b : p;
      };
      d.VnejsiLevyK = konec(1);
      d.VnejsiPravyK = konec(-1);
      d.VnitrniLevyZ = InterpolujBod(d.VnejsiLevyZ, D0, d.kZ);
      d.VnitrniPravyZ = InterpolujBod(d.VnejsiPravyZ, D0, d.kZ);
      d.VnitrniLevyK = InterpolujBod(d.VnejsiLevyK, D1, d.kK);
      d.VnitrniPravyK = InterpolujBod(d.VnejsiPravyK, D1, d.kK);
      const Boolean zvednout = !d.Podesta;
      // Going up, the height changes before the piece is drawn; going down, after it. Three steps
      // from 0 to 0.6 are drawn at 0.2, 0.4 and 0.6, and from 0.6 to 0 at 0.6, 0.4 and 0.2.
      // Landings keep the height of the step before.
      if (zvednout && !d.Sestupne) d.VyskaStupne += d.r;
      d.PrvniDil = j == 0;
      d.PosledniDil = j == N - 2;
      // The schedule is laid out over steps and landings together, so it has to be asked once for
      // every piece of a railing or post pass.
      d.Sloupek = (cast == csZabradli || cast == csSloupky) && rozvrh.DalsiDil();
      if (aKresli) aKresli(Kde, d);
      if (zvednout && d.Sestupne) d.VyskaStupne += d.r;
      W = Wk;
      mitreZ = mitreK;
    }
  }
  return true;
}

void tSchody::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 58, nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  ProjdiDily(&Kde, KresliDilSchodu2D, csPrkna, false, ax, ay, au, nullptr);
  if (!Sel) return;
  if (DejPocetCar() > 0) {
    tUniCanvas& uc = *Kde.UniCanvas;
    // The dashed pen is only for the axis shown on selected stairs; the former style is put back
    // before the base class draws.
    const auto styl = uc.XXPen.Style();
    uc.XXPen.SetStyle(psDash);
    const tLomenaCara& c = DejLomenouCaru(0);
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
               KresliUsek);
    uc.XXPen.SetStyle(styl);
  }
  tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
