/*
 * Splits the centre line of a footbridge into plank-long pieces and hands each one, with its
 * corners and the shared arch data, to a drawing callback. ProjdiDily does the splitting and fills
 * one tDilLavky that is reused from piece to piece, so a callback sees the values of the current
 * piece only. DejVyskuLavky gives the deck height at a plan point from the same record. The plan
 * view draws the planks through this path, or just the two edges when the bridge is selected.
 */
#include "elements/Mustek.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/VlnLine.h"
#include "core/Format.h"
#include "core/OmezenePocty.h"
#include "core/PoleZaznamu.h"
#include "core/Primka.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "gl3d/VyskaTerenu.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Integer TypCaryMustku = 0xF003;

// Callback of the first walk: counts the pieces into the Integer passed as Data.
void PocitejDil(tPlatno*, void* Data, Integer, Double, Double, Double, Double) { ++*static_cast<Integer*>(Data); }

Double Vzdalenost(const tBod& a, const tBod& b) { return std::hypot(a.xx - b.xx, a.yy - b.yy); }

void KresliDilLavky2D(tPlatno* Kde, const tDilLavky& d) {
  if (!d.PrilisKratky || d.PosledniDil) {
    KresliUsecku(*Kde, d.VnitrniLevyZ, d.VnitrniLevyK);
    // Without a gap the cross lines between neighbours are left out; only the start of the first
    // piece and the end of the last are drawn, so the deck shows as one outline.
    if (d.Mezera > 0 || d.PosledniDil) KresliUsecku(*Kde, d.VnitrniLevyK, d.VnitrniPravyK);
    KresliUsecku(*Kde, d.VnitrniPravyK, d.VnitrniPravyZ);
    if (d.Mezera > 0 || d.PrvniDil) KresliUsecku(*Kde, d.VnitrniPravyZ, d.VnitrniLevyZ);
  }
  if (d.kZ <= 0) return;
  KresliPostranice(*Kde, d);
}

}  // namespace

tMustek::tMustek(iDokumentPrvku* pr) : tLomenice(pr) {
  tMustek::VratitVychoziTvar();
  Material->SetBarva(179, 0, 0);
  MaterialZabradli->SetBarva(136, 0, 0);
  MaterialSloupkuZabradli->SetBarva(136, 0, 0);
  MaterialPostranic->SetBarva(136, 0, 0);
}

tMustek::~tMustek() = default;

// The old lines go first, so the result is always one line of two vertices, 3 long and centred on
// the origin.
void tMustek::VratitVychoziTvar() {
  OdstranCary();
  const tVrchol v[] = {{0, -1.5, 0}, {0, 1.5, 0}};
  VytvorCaru(2, v, TypCaryMustku);
}

// The order is the file's order, and the railing post fields sit between older ones under their
// own versions; moving any of them would break reading of existing files.
template <class P>
void tMustek::Pole(P& p) {
  p(*Material, SirkaMustku, TloustkaPrkna, VyskaOblouku, SirkaPrkna, SirkaMezery, VyskaZabradli);
  p.Od(3362, RoztecZabradli);
  p.Od(3363, PrumerSloupkuZabradli);
  p(ZabradliVlevo, ZabradliVpravo, *MaterialZabradli);
  p.Od(3363, *MaterialSloupkuZabradli);
  p(VyskaPostranic, SirkaPostranic, *MaterialPostranic, NadZemiZacatek, NadZemiKonec);
}

void tMustek::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tMustek::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tMustek::Klonuj() const { return std::make_unique<tMustek>(*this); }

Word tMustek::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 3;
    info->KKat = 57;
    info->Info1 = Format(tr("Šířka %f, délka %f, výška oblouku %f"),
                         {SirkaMustku, const_cast<tMustek*>(this)->tLomenice::SpocitejDelku(true), VyskaOblouku});
    info->Info2 = Format(tr("Vyvýšení začátku: %f, vyvýšení konce: %f"), {NadZemiZacatek, NadZemiKonec});
  }
  return kpMustek;
}

// The edges lie half a width from the centre line; two widths leave room for mitred corners that
// reach further out.
void tMustek::PripravBBox2D() {
  PripravBBoxZCar2D(true);
  BBox2D.Enlarge(static_cast<Single>(2 * SirkaMustku));
}

void tMustek::ProjdiDily(tPlatno* Kde, const tKresliDilLavky& aKresli, Byte aCasti, Boolean v3D) const {
  if (DejPocetCar() < 1 || DejPocetBodu(0) < 1) return;
  const tLomenaCara& cara = DejLomenouCaru(0);
  const Double mezera = SirkaMezery > 0 ? SirkaMezery : 0;
  // A minimum plank keeps the step positive, whatever the stored widths are, so the line can be
  // divided by it.
  const Double prkno = SirkaPrkna > 0.02 ? SirkaPrkna : 0.02;
  const Double krok = prkno + mezera;
  const tBod start = DejAbsBodCary(0, 0);

  tVlnLine vln;
  Integer g = 0;
  // The line is walked twice with the same step: this pass only counts the pieces, the second
  // collects their end points in D.
  vln.Init(nullptr, true, start.xx, start.yy, PocitejDil, PocitejDil, true, false, false, krok, 0, &g);
  ProjdiCaru(nullptr, &vln, 0, X, Y, Uhel, cara.PocetVrcholu(), cara.Vrcholy.data(), cara.tCary, 0, false, true,
             DoDeliceCary);
  vln.Close();

  tDilLavky d;
  d.Prkno = prkno;
  d.Mezera = mezera;
  if (g > 0) {
    const Double r = mezera / prkno;
    // Stretches planks and gaps in the same ratio so that g planks and g - 1 gaps fill g steps,
    // with no gap after the last. For planks of 0.2, gaps of 0.05 and g = 4, one metre gives
    // planks of about 0.2105 and gaps of 0.0526.
    d.Prkno = g * krok / (g + r * (g - 1));
    d.Mezera = d.Prkno * r;
  }

  tArrayOfBod D{start};
  vln.Init(nullptr, true, start.xx, start.yy, PridejKonecDilu, PridejKonecDilu, true, false, false, krok, 0, &D);
  ProjdiCaru(nullptr, &vln, 0, X, Y, Uhel, cara.PocetVrcholu(), cara.Vrcholy.data(), cara.tCary, 0, false, true,
             DoDeliceCary);
  vln.Close();
  const Integer N = static_cast<Integer>(D.size());
  if (N < 2) return;

  const Double sirkaVnitrni = SirkaMustku - 2 * SirkaPostranic;
  d.C = Vzdalenost(D[0], D[N - 1]);
  // A closed loop has no chord to arch over: it stays straight.
  if (VyskaOblouku != 0 && d.C > 0) {
    d.J = d.C / 2;
    // The rise is held to half the chord, at most a semicircle. A chord of 10 with a rise of 1
    // gives a radius of 26 / 2 = 13; a negative rise gives a negative radius and a sagging deck.
    d.h = std::clamp(VyskaOblouku, -d.J, d.J);
    d.R = (d.J * d.J + d.h * d.h) / (2 * d.h);
  }
  if (d.C > 0) {
    // a, b and c form a signed distance along the chord, measured from its middle: -J at the start
    // and J at the end.
    d.a = (D[N - 1].xx - D[0].xx) / d.C;
    d.b = (D[N - 1].yy - D[0].yy) / d.C;
    d.c = -(d.a * (D[0].xx + D[N - 1].xx) / 2 + d.b * (D[0].yy + D[N - 1].yy) / 2);
  }
  // Set again outside the arch branch because a flat bridge needs the half chord for its height
  // too.
  d.J = d.C / 2;
  const iVyskaTerenu* teren = v3D ? VyskaTerenu(Kde) : nullptr;
  // Both ends need a ground height; if either has none, no piece is handed out.
  if (teren && (!teren->ZjistiVysku(D[0].xx, D[0].yy, d.VyskaZacatku) ||
                !teren->ZjistiVysku(D[N - 1].xx, D[N - 1].yy, d.VyskaKonce)))
    return;
  d.VyskaZacatku += NadZemiZacatek;
  d.VyskaKonce += NadZemiKonec;
  d.BezZapornychVysek = v3D && !teren;
  d.kZ = d.kK = SirkaMustku != 0 ? 2 * SirkaPostranic / SirkaMustku : 0;

  // Each requested part gets its own pass over all the pieces, so the post schedule and the
  // starting mitre begin afresh every time.
  for (const tCastStavby cast : {csPrkna, csPostranice, csZabradli, csSloupky}) {
    if ((aCasti & cast) == 0) continue;
    d.Cast = cast;
    const Integer sloupku =
        RoztecZabradli <= 0 ? 0 : OmezenyPocet(std::nearbyint((N - 3) * krok / RoztecZabradli)) + 1;
    tRozvrhSloupku rozvrh(sloupku, N - 1, 2);
    d.PrvniDil = true;
    tBod mitreZ{};
    for (Integer i = 0; i + 1 < N; ++i) {
      const tBod& D0 = D[i];
      const tBod& D1 = D[i + 1];
      const tBod s{D1.xx - D0.xx, D1.yy - D0.yy};
      // The first piece has no neighbour before it, so it starts on a cut square to its direction.
      if (i == 0) mitreZ = {-s.yy, s.xx};
      const tBod mitreK = SmerMiteru(D0, D1, i + 2 < N ? &D[i + 2] : nullptr);
      d.StredZ = D0;
      d.StredK = D1;
      // Shifts the piece sideways by w and cuts it with the mitre lines at both ends. If the end
      // cut returns the start point a, the plain shifted end b is used instead.
      const auto strana = [&](Double w, const tBod& z, const tBod& k, tBod& rz, tBod& rk) {
        const tBod a = Vedle(z, s, w), b = Vedle(k, s, w);
        rk = PrusecikSMiterem(a, s, k, mitreK);
        rz = PrusecikSMiterem(a, s, z, mitreZ);
        if (rk == a) rk = b;
      };
      strana(SirkaMustku / 2, D0, D1, d.VnejsiLevyZ, d.VnejsiLevyK);
      strana(-SirkaMustku / 2, D0, D1, d.VnejsiPravyZ, d.VnejsiPravyK);
      const Double delka = Vzdalenost(D0, D1);
      // A piece is too short when less than a fifth of a plank remains after the gap: with planks
      // of 0.2 and gaps of 0.05, a piece of 0.08 leaves 0.03, below 0.04. Its inner corners are
      // then plain offsets without gap or mitre.
      d.PrilisKratky = 0.2 * d.Prkno > delka - d.Mezera;
      if (d.PrilisKratky) {
        d.VnitrniLevyZ = Vedle(D0, s, sirkaVnitrni / 2);
        d.VnitrniLevyK = Vedle(D1, s, sirkaVnitrni / 2);
        d.VnitrniPravyZ = Vedle(D0, s, -sirkaVnitrni / 2);
        d.VnitrniPravyK = Vedle(D1, s, -sirkaVnitrni / 2);
      } else {
        tBod z = D0, k = D1;
        // Each end gives up half the gap, so two neighbouring planks together leave the whole one.
        PosunBodVeSmeru(s.xx, s.yy, z.xx, z.yy, d.Mezera / 2);
        PosunBodVeSmeru(s.xx, s.yy, k.xx, k.yy, -d.Mezera / 2);
        strana(sirkaVnitrni / 2, z, k, d.VnitrniLevyZ, d.VnitrniLevyK);
        strana(-sirkaVnitrni / 2, z, k, d.VnitrniPravyZ, d.VnitrniPravyK);
      }
      d.PosledniDil = i == N - 2;
      // The schedule is asked once per piece, and only in the railing and post passes, because the
      // cast test comes first.
      d.Sloupek = (cast == csZabradli || cast == csSloupky) && rozvrh.DalsiDil();
      aKresli(Kde, d);
      d.PrvniDil = false;
      // The next piece starts on the cut where this one ended, so their outer edges meet at a
      // bend.
      mitreZ = mitreK;
    }
  }
}

// Adds the arch to a straight slope between the end heights. With a chord of 10 and R = 13, the
// middle gets 13 - 12 = 1 and the ends 12 - 12 = 0. Beyond the chord the height of the nearer end
// holds.
Double DejVyskuLavky(const tDilLavky& d, Double x, Double y) {
  const Double s = d.a * x + d.b * y + d.c;
  const Double c = std::abs(s);
  Double v;
  if (c <= d.J && d.C > 0) {
    // The sign of R carries over to the root, so a sagging deck uses the same formula. The maximum
    // with 0 stops rounding from giving the root of a negative number near the ends of a
    // semicircle.
    const Double g = d.R == 0 ? 0 : std::copysign(std::sqrt(std::max(0.0, d.R * d.R - c * c)), d.R) - (d.R - d.h);
    const Double t = s < 0 ? (d.J - c) / d.C : (d.J + c) / d.C;
    v = g + d.VyskaZacatku + (d.VyskaKonce - d.VyskaZacatku) * t;
  } else {
    v = s < 0 ? d.VyskaZacatku : d.VyskaKonce;
  }
  return d.BezZapornychVysek && v <= 0 ? 0 : v;
}

void tMustek::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 57, nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  // A selected bridge shows its centre line shifted half a width to each side plus the base
  // class's selection drawing, and returns before the planks.
  if (Sel) {
    if (DejPocetCar() > 0) {
      const tLomenaCara& c = DejLomenouCaru(0);
      for (const Double strana : {SirkaMustku / 2, -SirkaMustku / 2})
        ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, strana, false,
                   false, KresliUsek);
    }
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
    return;
  }
  ProjdiDily(&Kde, KresliDilLavky2D, csPrkna, false);
}
