/*
 * Keeps the list of path ends joined at one point and builds the outline from it. Changed frees
 * the joined ends and, unless the junction is being deleted or is about to change, collects the
 * free ends in reach again. PripojCestu and OdpojCestu keep two records in step: the entry in
 * Cesty and the junction's id in the path's kr. Propocti then rebuilds the lines from Cesty, so it
 * has to run after the last change to the list. The vertices are stored as offsets from X, Y and
 * drawn without rotation.
 */
#include "elements/Krizovatka.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Primka.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "elements/Cesta.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/PravidloSrafovani.h"
#include "elements/Precislovani.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"
#include "resources/Material.h"

#include <algorithm>
#include <cmath>

tKrizovatka::tKrizovatka(iDokumentPrvku* pr) : tLomenice(pr) {
  if (const tMaterial* m = pr ? pr->DejMaterialCesty() : nullptr)
    Material->Assign(m);
  else
    Material->SetBarva(6, 0, 0);
}

tKrizovatka::~tKrizovatka() = default;

// One field list serves both reading and writing, so the order of the lines is the file layout.
// Cesty has its own pair of functions, hence the branch on the direction.
template <class P>
void tKrizovatka::Pole(P& p) {
  p(Dosah);
  if (p.Cte())
    NactiPripojeneCesty(p.Proud(), Cesty);
  else
    ZapisPripojeneCesty(p.Proud(), Cesty);
  p(*Material);
  p.Od(3353, *Srafovani);
  p.Od(4013, Vyska);
}

void tKrizovatka::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tKrizovatka::Get(TStream& s) {
  tLomenice::Get(s);
  // The outline's offsets are parallel to the plan's axes, so an angle taken over from the base
  // record must not survive loading.
  Uhel = 0;
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tKrizovatka::Klonuj() const { return std::make_unique<tKrizovatka>(*this); }

// Null without a parent, for an unknown id, for an element of another kind and for one without
// ends; callers skip such an entry.
tKomunikace0* tKrizovatka::DejCestu(Integer aId) const {
  auto* k = dynamic_cast<tKomunikace0*>(Rodic() ? Rodic()->NajdiPrvek(aId) : nullptr);
  return k && k->MaKonce() ? k : nullptr;
}

void tKrizovatka::PripojCestu(Integer cislo, Byte kon, tKomunikace0* co, Boolean Propocist) {
  if (!co) return;
  ZaznamenejStrany(co);
  // A refused entry leaves kr as it was. The angle stored with an accepted one gives its place
  // among the neighbours.
  if (!VlozPripojenouCestu(Cesty, {cislo, kon, co->DEJUHEL(kon, X, Y)})) return;
  co->kr[kon] = IdPrvku();
  if (Propocist) Propocti();
}

// The path may be null when it no longer exists; its entry still goes. With Propocist false the
// outline is stale until the caller runs Propocti.
void tKrizovatka::OdpojCestu(Integer cislo, Byte kon, tKomunikace0* co, Boolean Propocist) {
  ZaznamenejStrany(co);
  if (co) co->kr[kon] = 0;
  const Integer i = NajdiPripojenouCestu(Cesty, cislo, kon);
  if (i < 0) return;
  Cesty.erase(Cesty.begin() + i);
  if (Propocist) Propocti();
}

void tKrizovatka::Propocti() {
  ZaznamenejStrany(nullptr);
  OdstranCary();
  // A single end has no neighbour to curve to, so its two side points are joined by one straight
  // line.
  if (Cesty.size() == 1) {
    const tPripojenaCesta& c = Cesty[0];
    if (tKomunikace0* k = DejCestu(c.Cislo)) {
      Double lx, ly, px, py, qx, qy;
      k->DejKonecKomunikace(c.Konec, true, lx, ly, qx, qy);
      k->DejKonecKomunikace(c.Konec, false, px, py, qx, qy);
      const tVrchol v[] = {{lx - X, ly - Y, 0}, {px - X, py - Y, 0}};
      VytvorCaru(2, v, 1);
    }
    return;
  }
  const size_t n = Cesty.size();
  // The index wraps round to close the outline: three ends give the pairs 0-1, 1-2 and 2-0, two
  // ends give 0-1 and 1-0, one curve for each side.
  for (size_t i = 0; i < n && n >= 2; ++i) {
    const tPripojenaCesta& ci = Cesty[i];
    const tPripojenaCesta& cj = Cesty[(i + 1) % n];
    tKomunikace0* a = DejCestu(ci.Cislo);
    tKomunikace0* b = DejCestu(cj.Cislo);
    // A path that cannot be found leaves a gap here; the other pairs still get their curves.
    if (!a || !b) continue;
    Double a1x, a1y, b1x, b1y, a2x, a2y, b2x, b2y;
    a->DejKonecKomunikace(ci.Konec, false, a1x, a1y, b1x, b1y);
    b->DejKonecKomunikace(cj.Konec, true, a2x, a2y, b2x, b2y);
    Double x, y, t1 = 0, t2 = 0;
    std::vector<tVrchol> v;
    // Both sides run from b to the end point a, so a parameter above 1 puts the crossing beyond
    // the end. With b at 10, a at 5 and the crossing at 2 it is 8 / 5 = 1.6, and the crossing
    // becomes the middle point of the curve.
    if (PrusecikUsecek(b1x, b1y, a1x, a1y, b2x, b2y, a2x, a2y, x, y, &t1, &t2, true) && t1 > 1 && t2 > 1) {
      v = {{a1x, a1y, 1}, {x, y, 1}, {a2x, a2y, 1}};
    } else {
      // Parallel or diverging sides: the curve leaves each end straight on for a fifth
      // of the gap.
      const Double m = std::hypot(a1x - a2x, a1y - a2y);
      Double p1x = a1x, p1y = a1y, p2x = a2x, p2y = a2y;
      PosunBodVeSmeru(a1x - b1x, a1y - b1y, p1x, p1y, m / 5);
      PosunBodVeSmeru(a2x - b2x, a2y - b2y, p2x, p2y, m / 5);
      v = {{a1x, a1y, 1}, {p1x, p1y, 1}, {p2x, p2y, 1}, {a2x, a2y, 1}};
    }
    for (tVrchol& b : v) {
      b.xx -= X;
      b.yy -= Y;
    }
    VytvorCaru(static_cast<Integer>(v.size()), v.data(), 3);
  }
}

void tKrizovatka::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  if (ObnovujeSe()) return;
  // Only the list is emptied; the kr of the paths it named is not touched.
  if (TypZmeny == chVlozil) {
    Cesty.clear();
    return;
  }
  if (TypZmeny == chNovy) return;
  Boolean prekreslit = TypZmeny == chZacinaMenit;
  // Shared by the normal and the failing way out, so that the outline matches whatever Cesty holds
  // by then.
  const auto dokonci = [&] {
    Propocti();
    if (prekreslit)
      if (iDokumentPrvku* pr = DejProjekt()) pr->VyvolejPrekresleniVsech(coPrvkyNevybrane);
  };
  try {
    // OdpojCestu erases the entry, so the loop takes the front one each time and works on a copy.
    // The path is looked up without DejCestu's test for ends, so kr is cleared even on one that
    // has none now.
    while (!Cesty.empty()) {
      const tPripojenaCesta c = Cesty.front();
      OdpojCestu(c.Cislo, c.Konec, dynamic_cast<tKomunikace0*>(Rodic() ? Rodic()->NajdiPrvek(c.Cislo) : nullptr),
                 false);
      prekreslit = true;
    }
    Propocti();
    if (TypZmeny != chMazani && TypZmeny != chZacinaMenit && Rodic()) {
      iDokumentPrvku* pr = DejProjekt();
      for (tObjektTV* p : Rodic()->DejPrvky()) {
        auto* cesta = dynamic_cast<tCesta*>(p);
        if (!cesta || (pr && !cesta->JeViditelny(pr, nullptr))) continue;
        // Both ends are tried, so one path may join twice. A kr other than 0 means the end is
        // already held and is left alone.
        for (Byte kon = 0; kon < 2; ++kon)
          if (cesta->kr[kon] == 0 && cesta->PRIPOJITKEKRIZOVATCE(kon, *this)) {
            PripojCestu(cesta->IdPrvku(), kon, cesta, false);
            prekreslit = true;
          }
      }
    }
  } catch (...) {
    dokonci();
    throw;
  }
  dokonci();
}

void tKrizovatka::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  Uhel = 0;
  PreskocStareBajty(s, 4);
  Material->SetTextInt(NactiStaryByte(s));
}

void tKrizovatka::ImportZeStareVerze_Get2(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get2(s, ii);
  NactiStaryWord(s);
  NactiStarePripojeneCesty(s, DejPocetCar(), 5, Cesty);
  std::reverse(Cesty.begin(), Cesty.end());
}

void tKrizovatka::ImportZeStareVerze_Loading() {
  // Only the sorting angles are renewed; the entries keep the order in which they were read.
  for (tPripojenaCesta& c : Cesty)
    if (tKomunikace0* k = DejCestu(c.Cislo)) c.Razeni = k->DEJUHEL(c.Konec, X, Y);
  Propocti();
}

// Works with squared distances: a point 3 and 4 away from the centre gives 25.
Double tKrizovatka::HowFar(Double ax, Double ay) {
  const Double kestredu = (ax - X) * (ax - X) + (ay - Y) * (ay - Y);
  if (Cesty.empty()) return kestredu;
  const Double kcaram = tLomenice::HowFar(ax, ay);
  return Cesty.size() == 1 ? std::min(kcaram, kestredu) : kcaram;
}

tBodCary tKrizovatka::DejBodCary(SmallInt cara, Integer poradi) const {
  return {tLomenice::DejBodCary(cara, poradi).v, 2};
}

void tKrizovatka::Precisluj(const tPrecislovani& aMapa) {
  tLomenice::Precisluj(aMapa);
  // The entries refer to paths by id, so they must follow the renumbering or DejCestu would look
  // for the old ones.
  for (tPripojenaCesta& c : Cesty) c.Cislo = aMapa.Nove(c.Cislo);
}

// The marker's farthest corner is 0.2887 from the centre, so 0.3 covers it even with a tiny Dosah;
// outline vertices beyond the reach widen the circle further.
void tKrizovatka::PripravBBox2D() {
  // The marker and, while selected, the circle of the reach.
  Double r = std::max(Dosah, 0.3);
  for (SmallInt i = 0; i < DejPocetCar(); ++i)
    for (const tVrchol& v : DejLomenouCaru(i).Vrcholy) r = std::max(r, std::hypot(v.xx, v.yy));
  BBox2D.SetCircle(static_cast<Single>(X), static_cast<Single>(Y), static_cast<Single>(r));
  BBox2DState = bbsReady;
}

Word tKrizovatka::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    // The area and length methods are not const, although this one is.
    auto& k = const_cast<tKrizovatka&>(*this);
    info->Kat = 3;
    info->KKat = 22;
    info->Info1 = Format(tr("Počet připojených cest: %d"), {static_cast<Integer>(Cesty.size())});
    info->Info2 = Format(tr("plocha %.2f m², obvod %.2f m"), {k.SpocitejPlochu(), k.SpocitejDelku(false)});
  }
  return kpKrizovatka;
}

void tKrizovatka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  tUniCanvas& uc = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 22, nullptr, 0);
  uc.Brush.SetStyle(bsClear);
  const SmallInt n = DejPocetCar();
  if (n > 0) SrafujPodlePravidla(Kde, *this, *Srafovani, [&] { VykresliSrafy(Kde, 0, n - 1, *Srafovani); });
  // Fewer than two lines enclose nothing to see or grab, so the marker shows the place; a selected
  // junction shows it as well.
  if (n < 2 || Sel) {
    const tDoublePoint znacka[] = {{ax - 0.25, ay + 0.072175}, {ax + 0.25, ay + 0.072175}, {ax, ay - 0.2887},
                                   {ax - 0.25, ay + 0.072175}};
    uc.PolyLine(znacka, 4);
  }
  if (Sel && !Kde.ObdelnikJeMimoLimity(ax - Dosah, ay - Dosah, ax + Dosah, ay + Dosah)) {
    uc.SetOpacity(0.25f);
    uc.Ellipse(ax - Dosah, ay + Dosah, ax + Dosah, ay - Dosah);
    // Back to full opacity, or the outline below would be drawn faint too.
    uc.SetOpacity(1.0f);
  }
  for (SmallInt i = 0; i < n; ++i) {
    const tLomenaCara& c = DejLomenouCaru(i);
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, 0, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, false,
               KresliUsek);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
