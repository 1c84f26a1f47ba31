#include "elements/SvahoveSrafy.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/OmezenePocty.h"
#include "core/Geometrie.h"
#include "core/PoleZaznamu.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "platform/Proud.h"

#include <algorithm>
#include <cmath>

namespace {

// aPocet + 1 points at equal arc-length steps along the polyline, both ends included;
// a line of no length gives its one point.
tArrayOfBod Rozdel(const tArrayOfBod& aBody, Integer aPocet) {
  // For the points (0,0), (4,0), (4,4) and aPocet 4 the length is 8 and the step 2, which gives
  // (0,0), (2,0), (4,0), (4,2), (4,4). aPocet must be at least 1, as the length is divided by it.
  if (aBody.empty()) return {};
  std::vector<Double> delky(aBody.size(), 0);
  for (size_t i = 1; i < aBody.size(); ++i)
    delky[i] = delky[i - 1] + std::hypot(aBody[i].xx - aBody[i - 1].xx, aBody[i].yy - aBody[i - 1].yy);
  const Double celkem = delky.back();
  // A single point also ends here, so the code below can rely on at least two points and on a
  // segment before index j.
  if (celkem <= 0) return {aBody.front()};
  tArrayOfBod vysledek;
  // j moves only forwards, because the wanted length l grows with k; the edge is walked once for
  // all the points.
  size_t j = 1;
  for (Integer k = 0; k <= aPocet; ++k) {
    const Double l = celkem * k / aPocet;
    while (j < aBody.size() - 1 && delky[j] < l) ++j;
    const Double usek = delky[j] - delky[j - 1];
    // Doubled vertices make a segment of no length, where t stays 0 instead of dividing by zero.
    // The clamp holds rounding errors within the segment.
    const Double t = usek > 0 ? std::clamp((l - delky[j - 1]) / usek, 0.0, 1.0) : 0;
    vysledek.push_back({aBody[j - 1].xx + t * (aBody[j].xx - aBody[j - 1].xx),
                        aBody[j - 1].yy + t * (aBody[j].yy - aBody[j - 1].yy)});
  }
  return vysledek;
}

Double DelkaCary(const tArrayOfBod& aBody) {
  Double d = 0;
  for (size_t i = 1; i < aBody.size(); ++i)
    d += std::hypot(aBody[i].xx - aBody[i - 1].xx, aBody[i].yy - aBody[i - 1].yy);
  return d;
}

}  // namespace

tSrafovaniSvahu::tSrafovaniSvahu(iDokumentPrvku* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tSrafovaniSvahu::VratitVychoziTvar() {
  OdstranCary();
  // The upper edge must be created first, since the rest of the class tells the edges apart by
  // their index.
  const tVrchol horni[2] = {{-2, 1, 0}, {2, 1, 0}};
  const tVrchol dolni[2] = {{-2, -1, 0}, {2, -1, 0}};
  VytvorCaru(2, horni, 0xF003);
  VytvorCaru(2, dolni, 0xF003);
  VymazCache();
}

template <class P>
void tSrafovaniSvahu::Pole(P& p) {
  // The same list serves writing and reading, so the two stay in step; changing the order or the
  // types here changes the stream's layout.
  p(DlouheSrafyProcent, DlouheSrafyMaxDelka, KratkeSrafyProcent, KratkeSrafyMaxDelka, RozestupDlouhychSraf);
  p(ZobrazitHorniKrivku, ZobrazitDolniKrivku);
}

void tSrafovaniSvahu::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tSrafovaniSvahu::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
  // Strokes worked out before the reading belong to the old edges and settings.
  VymazCache();
}

std::unique_ptr<tObjektTV> tSrafovaniSvahu::Klonuj() const { return std::make_unique<tSrafovaniSvahu>(*this); }

void tSrafovaniSvahu::VymazCache() {
  CacheSrafy.clear();
  CacheSrafyPripravena = false;
}

void tSrafovaniSvahu::PripravCache(Double ax, Double ay, Double au) {
  VymazCache();
  // The settings are percentages of the distance between the edges: 30 gives 0.3, and 150 is cut
  // to 1 so that a stroke does not run past the lower edge.
  const Double a = std::clamp(DlouheSrafyProcent / 100, 0.0, 1.0);
  const Double b = std::clamp(KratkeSrafyProcent / 100, 0.0, 1.0);
  tArrayOfBod hrany[2];
  for (SmallInt c = 0; c < 2 && c < DejPocetCar(); ++c)
    ProjdiCaru(nullptr, &hrany[c], 0, ax, ay, Uhel + au, DejPocetBodu(c), DejUkazatelNaVrcholy(c),
               DejTypCary(c), 0, false, false, PridejUsekDoBodu, 1e-6);
  // A single vertex walks into no segment; it is still a point of the edge.
  for (SmallInt c = 0; c < 2 && c < DejPocetCar(); ++c)
    if (hrany[c].empty() && DejPocetBodu(c) == 1) hrany[c].push_back(DejAbsBodCary(c, 0));

  // A spacing far too fine for the edge's length (a damaged file) draws a bounded number
  // of strokes.
  const Double pocetDlouhych = RozestupDlouhychSraf > 1e-6 ? DelkaCary(hrany[0]) / RozestupDlouhychSraf : 0;
  if (RozestupDlouhychSraf > 1e-6 && std::isfinite(pocetDlouhych) && !hrany[0].empty()) {
    // Each spacing is halved to make room for a short stroke, and the even count puts a long
    // stroke at both ends. An edge 10 long with a spacing of 2 gives 10 steps and 11 points: six
    // long strokes 2 apart and five short ones between them. The minimum of 2 leaves a very short
    // edge two long strokes and one short.
    const Integer kusu = std::max<Integer>(2, 2 * OmezenyPocet(std::nearbyint(pocetDlouhych)));
    const tArrayOfBod U = Rozdel(hrany[0], kusu), D = Rozdel(hrany[1], kusu);
    // A missing lower edge yields no points and so no strokes; an edge of no length yields one
    // point, which leaves a single stroke.
    const size_t n = std::min(U.size(), D.size());
    for (size_t i = 0; i < n; ++i) {
      const Boolean dlouha = i % 2 == 0;
      const Double f = dlouha ? a : b;
      const Double maximum = dlouha ? DlouheSrafyMaxDelka : KratkeSrafyMaxDelka;
      Double dx = f * (D[i].xx - U[i].xx), dy = f * (D[i].yy - U[i].yy);
      const Double delka = std::hypot(dx, dy);
      // A limit of zero or less means no limit. A stroke of length 4 with a limit of 3 is scaled
      // by 3/4, which keeps its direction.
      if (maximum > 0 && delka > maximum) {
        dx *= maximum / delka;
        dy *= maximum / delka;
      }
      CacheSrafy.push_back({U[i].xx, U[i].yy, U[i].xx + dx, U[i].yy + dy});
    }
  }
  // Set even when no strokes came out, so an empty result is not worked out again at every paint.
  CacheSrafyPripravena = true;
}

void tSrafovaniSvahu::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 83, nullptr, 0);
  // The strokes hold final plan coordinates with the shift and rotation included. A selected
  // element has them worked out at each paint, so they follow the offsets passed in.
  if (Sel || !CacheSrafyPripravena) PripravCache(ax, ay, au);
  tUniCanvas& uc = *Kde.UniCanvas;
  uc.Brush.SetStyle(bsClear);
  const Single kryti = Sel ? uc.OpacityMultiply(0.2f) : uc.Opacity();
  for (const tSrafaSvahu& s : CacheSrafy) uc.Line(s.x1, s.y1, s.x2, s.y2);
  uc.SetOpacity(kryti);

  const auto hrana = [&](SmallInt c) {
    if (c < DejPocetCar())
      ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, DejPocetBodu(c), DejUkazatelNaVrcholy(c), DejTypCary(c), 0,
                 false, false, KresliUsek);
  };
  // A selected element shows both edges, even those switched off, and dashes the lower one to tell
  // it from the upper.
  if (ZobrazitHorniKrivku || Sel) hrana(0);
  if (ZobrazitDolniKrivku || Sel) {
    if (Sel) uc.XXPen.SetStyle(psDash);
    hrana(1);
    uc.XXPen.SetStyle(psSolid);
  }

  // Faint lines join the starts and the ends of the two edges. Both need a point, because the last
  // index is the count less one.
  if (Sel && DejPocetCar() >= 2 && DejPocetBodu(0) > 0 && DejPocetBodu(1) > 0) {
    uc.OpacityMultiply(0.2f);
    const tBod h1 = DejAbsBodCary(0, 0), d1 = DejAbsBodCary(1, 0);
    const tBod h2 = DejAbsBodCary(0, DejPocetBodu(0) - 1), d2 = DejAbsBodCary(1, DejPocetBodu(1) - 1);
    uc.Line(h1.xx, h1.yy, d1.xx, d1.yy);
    uc.Line(h2.xx, h2.yy, d2.xx, d2.yy);
    uc.SetOpacity(kryti);
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  }
}

Double tSrafovaniSvahu::HowFar(Double ax, Double ay) {
  Double d = tLomenice::HowFar(ax, ay);
  if (!CacheSrafyPripravena) PripravCache(GetX(), GetY(), 0);
  for (const tSrafaSvahu& s : CacheSrafy) {
    const Double v = VzdalenostBoduOdUsecky(s.x1, s.y1, s.x2, s.y2, ax, ay, vuObaKonce);
    // The distance is squared to be comparable with the value from tLomenice::HowFar: a stroke 0.3
    // away counts as 0.09.
    d = std::min(d, v * v);
  }
  return d;
}

void tSrafovaniSvahu::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  VymazCache();
}

Word tSrafovaniSvahu::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  // info may be null when the caller wants only the kind code.
  if (info) {
    info->Kat = 11;
    info->KKat = 83;
    info->Info1 = Format(tr("Dlouhé šrafy %.1f %% délky, max %.2f m, krátké šrafy %.1f %% délky, max %.2f m"),
                         {DlouheSrafyProcent, DlouheSrafyMaxDelka, KratkeSrafyProcent, KratkeSrafyMaxDelka});
  }
  return kpSrafovaniSvahu;
}
