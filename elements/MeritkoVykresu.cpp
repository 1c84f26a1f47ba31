/*
 * Draws a scale bar whose length is kept in the element's own units and whose labels are real
 * metres. KoeficientMeritka links the two: KrokDilku and PocetDilku multiply by it to get the step
 * and count in metres, and Zobraz divides by it to put each tick back on the bar. Reading a file
 * records its version, which Oprav later uses to decide whether an old bar on a layout needs a
 * scale.
 */
#include "elements/MeritkoVykresu.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Geometrie.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "elements/Anotace.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"

#include <algorithm>
#include <cmath>

tMeritko::tMeritko(iDokumentPrvku* pr) : tPrvekPudorysu(pr), Pismo(PismoNeboArial(Konfigurace().PismoMeritko)) {}

// One field list serves both Put and Get, so its order is the order in the file; a new field needs
// its own version condition or older files would be read out of step.
template <class P>
void tMeritko::Pole(P& p) {
  p(Sirka, Pismo, VelikostPisma, Umisteni);
  p.Od(5231, NejmensiDilek);
  if (p.Verze() >= 5233) {
    p(DvojitaCara, VybarvitPrvnich10);
  } else {
    // Files older than 5233 hold neither flag. Both are cleared here because the member defaults
    // are true and would change how an old bar looks.
    DvojitaCara = false;
    VybarvitPrvnich10 = false;
  }
  p.Od(6195, PouzitMeritko);
}

void tMeritko::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tMeritko::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
  fNactenaVerze = s.VerzeSouboru();
}

std::unique_ptr<tObjektTV> tMeritko::Klonuj() const { return std::make_unique<tMeritko>(*this); }

// On a layout at 1 : 500 this gives 0.5, so a bar of 100 stands for 50 m. The fallback to 100
// keeps the result above zero, which Zobraz relies on when it divides by it.
Double tMeritko::KoeficientMeritka() const {
  const iRozvrzeniPrvku* rozvrzeni = RozvrzeniPrvku(*this);
  if (!rozvrzeni) return 1;
  Double m = PouzitMeritko;
  if (m <= 0.001) m = rozvrzeni->DejMeritkoNejvetsiOblasti();
  if (m <= 0.001) m = 100;
  return m / 1000;
}

Double tMeritko::KrokDilku() const {
  Double s = NejmensiDilek * KoeficientMeritka();
  // Keeps the step positive, so the divisions by it here and in PocetDilku hold even for a zero
  // division. The loop below then coarsens it: 200000 m in steps of 1 goes to 10 and then 100,
  // leaving 2000 divisions.
  if (s < 0.01) s = 1;
  s = std::nearbyint(s * 10000) / 10000;
  // A bar of absurd length keeps a readable number of divisions.
  const Double L = Sirka * KoeficientMeritka();
  while (L / s > MaxDilkuMeritka) s *= 10;
  return s;
}

// The count is clamped before the cast so that it fits an Integer. The lower bound of -1 makes
// both loops in Zobraz run zero times for a bar of negative length.
Integer tMeritko::PocetDilku() const {
  const Double s = KrokDilku(), L = Sirka * KoeficientMeritka();
  // A hundredth of a division absorbs rounding; more would add a tick past the bar's end.
  return static_cast<Integer>(std::clamp(std::trunc(L / s + 0.01), -1.0, Double(MaxDilkuMeritka)));
}

void tMeritko::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const Double th = Uhel + au, cs = std::cos(th), sn = std::sin(th);
  const auto bod = [&](Double x, Double y) { return tDoublePoint{ax + x * cs - y * sn, ay + x * sn + y * cs}; };
  const auto cara = [&](Double x1, Double y1, Double x2, Double y2) {
    const tDoublePoint a = bod(x1, y1), b = bod(x2, y2);
    Kde.UniCanvas->Line(a.x, a.y, b.x, b.y);
  };
  tUniCanvas& c = *Kde.UniCanvas;
  const Double k = KoeficientMeritka(), s = KrokDilku();
  const Integer n = PocetDilku();
  UniBarvaBgra(Kde, 36, nullptr, 0);
  c.Brush.SetStyle(bsClear);
  const TColor barva = c.XXPen.Color();
  cara(0, 0, Sirka, 0);

  const Double t10 = 0.375 * VelikostPisma, t5 = 0.6 * t10, t1 = (DvojitaCara ? 0.45 : 0.3) * t10;
  // The second line lies on the side away from the labels, so the longer ticks can grow towards
  // the labels.
  const Double e = Umisteni == 1 ? t1 : -t1;
  if (DvojitaCara) cara(0, e, Sirka, e);
  // Turns real metres back into bar units: with s = 5 and k = 0.5, tick 3 stands for 15 m and lies
  // at 30.
  const auto x = [&](Integer i) { return i * s / k; };
  for (Integer i = 0; i <= n; ++i) {
    const Double t = i % 10 == 0 ? t10 : i % 5 == 0 ? t5 : t1;
    if (!DvojitaCara)
      cara(x(i), t, x(i), -t);
    else if (Umisteni == 0)
      cara(x(i), t, x(i), -t1);
    else
      cara(x(i), t1, x(i), -t);
    // Odd ticks fill the division before them, so 0-1, 2-3, 4-5, 6-7 and 8-9 are coloured and the
    // ones between stay empty.
    if (VybarvitPrvnich10 && i % 2 == 1 && i < 10) {
      const tDoublePoint pole[4] = {bod(x(i - 1), 0), bod(x(i), 0), bod(x(i), e), bod(x(i - 1), e)};
      c.Brush.SetColor(barva);
      c.Brush.SetStyle(bsSolid);
      c.Polygon(pole, 4);
      c.Brush.SetStyle(bsClear);
    }
  }

  Boolean prvni = true;
  // Runs from the end so that the rightmost label made carries the unit. With n = 12 the labels
  // fall on 12, 10, 5 and 0, and only the 5 is in the smaller size.
  for (Integer i = n; i >= 0; --i) {
    if (i % 5 != 0 && i != n) continue;
    const Double velikost = i % 10 == 0 || i == n ? VelikostPisma : 0.75 * VelikostPisma;
    const tDoublePoint kotva = bod(x(i), Umisteni == 0 ? 1.2 * t10 : -1.2 * t10 - VelikostPisma);
    auto text = VytvorProstyText(c, kotva.x, kotva.y, velikost, th, 1, 1, Pismo, FloatToStr(i * s));
    if (!text) continue;
    c.DrawTextLayout(text.get(), barva, 1);
    if (prvni) {
      prvni = false;
      // The unit follows the first label's text.
      const tUniCanvasTextMetrics m = text->GetMetrics();
      const Double konec = m.Left - text->X1 + m.Width;
      const Double jx = kotva.x + konec * cs, jy = kotva.y + konec * sn;
      if (auto jednotka = VytvorProstyText(c, jx, jy, velikost, th, 0, 1, Pismo, QStringLiteral(" m")))
        c.DrawTextLayout(jednotka.get(), barva, 1);
    }
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

// The point is moved and turned into the bar's own axes, then measured against the axis segment
// alone; ticks and labels do not count.
Double tMeritko::HowFar(Double ax, Double ay) {
  Double x = ax - X, y = ay - Y;
  OtocBod(x, y, -Uhel);
  return CtverecVzdalenostiOdUsecky(0, 0, Sirka, 0, x, y);
}

void tMeritko::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) {
  if (Cara != 0) return;
  Sirka = NewW.xx;
  // With a division of 10, a drag to 47 gives 50. A drag to 3 or behind the origin is raised to 10
  // by the minimum below.
  if (NejmensiDilek > 0) Sirka = std::nearbyint(Sirka / NejmensiDilek) * NejmensiDilek;
  Sirka = std::max(Sirka, NejmensiDilek);
}

Word tMeritko::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 36;
    info->Info1 = Format(tr("Šířka %f"), {Sirka});
  }
  return kpMeritko;
}

void tMeritko::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  // The member defaults suit a plan in metres; on a layout the same fields are paper millimetres,
  // so a new bar gets larger ones.
  if (TypZmeny == chNovy && RozvrzeniPrvku(*this)) {
    VelikostPisma = 8;
    NejmensiDilek = 10;
    Sirka = 100;
  }
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tMeritko::PripravObalku() {
  Obalka.NastavPrazdnouObalku(X, Y);
  const tBod konec = DejAbsSouradnice(Sirka, 0);
  Obalka.ZvetsiOBod(konec.xx, konec.yy);
}

void tMeritko::Oprav(Boolean& Opravil, Boolean& Odstranil) {
  // Version 0 means the bar was not read from a file, so new bars are left alone. Once the scale
  // is set, a repeated call changes nothing.
  if (fNactenaVerze != 0 && fNactenaVerze < 6195 && RozvrzeniPrvku(*this) && PouzitMeritko <= 0) {
    PouzitMeritko = 1000;
    Opravil = true;
  }
}
