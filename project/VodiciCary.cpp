/*
 * Draws, stores and snaps to guide lines of four kinds: horizontal, vertical, angled and circular.
 * Each kind describes itself through DejRovniceCary as up to four straight strands or one circle,
 * and snapping to crossings works from that description alone. Candidate points all end in
 * Nabidni, which narrows the caller's best point and squared distance, so several searches can run
 * over the same three variables. tVodiciCary owns the lines, and its stream format, a kind code
 * before each record, also serves for copying one list into another.
 */
#include "project/VodiciCary.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "core/Konfigurace.h"
#include "core/Kruznice.h"
#include "core/Primka.h"
#include "core/Uhly.h"
#include "core/VerzeSouboru.h"
#include "resources/CaraBgra.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/CaraBgra.h"

#include <QDialog>

#include <cmath>
#include <numbers>

namespace {

// The angle of a line is kept in degrees, so it is multiplied by this before sin and cos and
// divided by it after UhelVektoru.
constexpr Double StupneNaRad = std::numbers::pi / 180;
// Half the length of a drawn straight line; the canvas trims it to the view.
constexpr Double PulDelkyCary = 1000000;
// The smallest record: the kind code and the base fields of a circle.
constexpr Integer NejmensiZaznam = 4 + 1 + 8 + 8 + 8;

// Empty until NastavTovarnuFormularuVodicichCar is called; until then no line offers an editing
// dialog.
tTovarnaFormularuVodicichCar TovarnaFormularu = nullptr;

// Reads the flag as a byte and takes whatever is not 0 as true, so an odd value in a stream never
// lands in a Boolean directly.
Boolean NactiB(TStream& s) { return s.ReadValue<Byte>() != 0; }

// Keeps the sign, Frac(-0.25) being -0.25, which is why the callers take the absolute value.
Double Frac(Double x) { return x - std::trunc(x); }

// The candidate replaces the result only when strictly nearer.
void Nabidni(Double BodX, Double BodY, Double Qx, Double Qy, Double& PrichytitX, Double& PrichytitY,
             Double& MinVzdalenostSqr) {
  // Squared distances are enough for comparing and save the root. A candidate with a NaN
  // coordinate fails the comparison below and leaves the result alone.
  const Double d = (BodX - Qx) * (BodX - Qx) + (BodY - Qy) * (BodY - Qy);
  if (MinVzdalenostSqr > d) {
    MinVzdalenostSqr = d;
    PrichytitX = Qx;
    PrichytitY = Qy;
  }
}

// Gathers crossings for one searched point. X, Y and Min refer to the caller's variables, so each
// better crossing is written there at once and the object must not outlive them.
struct tPrichyceni {
  Double BodX, BodY;
  Double& X;
  Double& Y;
  Double& Min;

  void Bod(Double qx, Double qy) { Nabidni(BodX, BodY, qx, qy, X, Y, Min); }

  void Primky(const tPrimkaD& a, const tPrimkaD& b) {
    Double x, y;
    Boolean nalezen = false;
    // x and y hold a point only when nalezen comes back true.
    PrusecikPrimek(a, b, x, y, nalezen);
    if (nalezen) Bod(x, y);
  }

  void PrimkaAKruznice(const tPrimkaD& p, const tKruzniceD& k) {
    Double x1, y1, x2, y2;
    Boolean n1 = false, n2 = false;
    // Each of the two points has its own flag, so one may be offered without the other.
    PrusecikPrimkyAKruznice(p, k, x1, y1, n1, x2, y2, n2);
    if (n1) Bod(x1, y1);
    if (n2) Bod(x2, y2);
  }

  void Kruznice(const tKruzniceD& a, const tKruzniceD& b) {
    Double x1, y1, x2, y2;
    Boolean n1 = false, n2 = false;
    PrusecikKruznic(a, b, x1, y1, n1, x2, y2, n2);
    if (n1) Bod(x1, y1);
    if (n2) Bod(x2, y2);
  }

  // Every existing strand of the straight line against the circle.
  void PrimkyAKruznice(const tRovniceVodiciCary& p, const tKruzniceD& k) {
    for (size_t i = 0; i < 4; ++i)
      if (p.PrimkaExistuje[i]) PrimkaAKruznice(p.Primky[i], k);
  }

  // The crossings of one strand with the later strands of its own line.
  void VlastniPrusecikyOd(const tRovniceVodiciCary& r, size_t i) {
    // Starting after i takes each pair of strands once: 0-1, 0-2, 0-3, 1-2, 1-3, 2-3.
    for (size_t j = i + 1; j < 4; ++j)
      if (r.PrimkaExistuje[j]) Primky(r.Primky[i], r.Primky[j]);
  }

  // Offers the crossings between two guide lines and, when both are straight, also those among the
  // strands of each one. A line takes part in many pairs, so its own crossings come up repeatedly;
  // this changes nothing, since an equally distant point does not replace the result.
  void DveCary(const tVodiciCara* A, const tVodiciCara* B) {
    if (!A || !B) return;
    tRovniceVodiciCary a, b;
    A->DejRovniceCary(a);
    B->DejRovniceCary(b);
    if (!a.JeKruznice && !b.JeKruznice) {
      for (size_t i = 0; i < 4; ++i) {
        if (!a.PrimkaExistuje[i]) continue;
        VlastniPrusecikyOd(a, i);
        for (size_t j = 0; j < 4; ++j)
          if (b.PrimkaExistuje[j]) Primky(a.Primky[i], b.Primky[j]);
      }
      for (size_t i = 0; i < 4; ++i)
        if (b.PrimkaExistuje[i]) VlastniPrusecikyOd(b, i);
    } else if (!a.JeKruznice) {
      if (b.KruzniceExistuje) PrimkyAKruznice(a, b.Kruznice);
    } else if (!b.JeKruznice) {
      if (a.KruzniceExistuje) PrimkyAKruznice(b, a.Kruznice);
    } else if (a.KruzniceExistuje && b.KruzniceExistuje) {
      Kruznice(a.Kruznice, b.Kruznice);
    }
  }
};

}  // namespace

// --- tVodiciCara ---

void tVodiciCara::Put(TStream& s) const {
  // Visibility and centre open the record of each kind; the order must match Get, and the derived
  // classes append their fields after it.
  s.WriteValue<Boolean>(Zobrazovat);
  s.WriteValue<Double>(StredX);
  s.WriteValue<Double>(StredY);
}

void tVodiciCara::Get(TStream& s) {
  Zobrazovat = NactiB(s);
  StredX = s.ReadValue<Double>();
  StredY = s.ReadValue<Double>();
}

// Copies what all kinds share. The overrides add their own fields only when the kinds agree, so
// assigning a circle to a straight line carries over just the visibility and the centre.
void tVodiciCara::Assign(const tVodiciCara* aZdroj) {
  if (!aZdroj) return;
  Zobrazovat = aZdroj->Zobrazovat;
  StredX = aZdroj->StredX;
  StredY = aZdroj->StredY;
}

void tVodiciCara::NastavStred(Double aStredX, Double aStredY) {
  StredX = aStredX;
  StredY = aStredY;
}

// The result is empty when no factory is set, so the caller has to test it.
std::unique_ptr<QDialog> tVodiciCara::DejFormularProEditaci() const {
  if (!TovarnaFormularu) return nullptr;
  return TovarnaFormularu(DejDruh());
}

// Offers the foot of the perpendicular on each existing strand. The value of MinVzdalenostSqr on
// entry acts as the reach: with 100, only a foot nearer than 10 is taken, otherwise the point
// stays as it was.
void tVodiciCara::ZkusPrichytit(Double BodX, Double BodY, Double& PrichytitX, Double& PrichytitY,
                                Double& MinVzdalenostSqr) const {
  tRovniceVodiciCary r;
  DejRovniceCary(r);
  for (size_t i = 0; i < 4; ++i) {
    if (!r.PrimkaExistuje[i]) continue;
    Double qx, qy;
    PataKolmiceNaPrimku(BodX, BodY, r.Primky[i], qx, qy);
    Nabidni(BodX, BodY, qx, qy, PrichytitX, PrichytitY, MinVzdalenostSqr);
  }
}

void tVodiciCara::NastavBarvu(tPlatno& Kde) const {
  Kde.UniCanvas->XXPen.SetColor(ZamenBarvuSPozadim(StandardniPaleta[75], Kde.Pozadi));
}

void NastavTovarnuFormularuVodicichCar(tTovarnaFormularuVodicichCar aTovarna) { TovarnaFormularu = aTovarna; }

// --- horizontal and vertical ---

void tVodiciCaraOsova::Put(TStream& s) const {
  tVodiciCara::Put(s);
  s.WriteValue<Double>(Vzdalenost);
  s.WriteValue<Boolean>(ObeStrany);
}

void tVodiciCaraOsova::Get(TStream& s) {
  tVodiciCara::Get(s);
  Vzdalenost = s.ReadValue<Double>();
  ObeStrany = NactiB(s);
}

void tVodiciCaraOsova::Assign(const tVodiciCara* aZdroj) {
  tVodiciCara::Assign(aZdroj);
  // Equal kinds make the cast below valid; a horizontal line therefore does not take the distance
  // of a vertical one.
  if (!aZdroj || aZdroj->DejDruh() != DejDruh()) return;
  const auto* z = static_cast<const tVodiciCaraOsova*>(aZdroj);
  Vzdalenost = z->Vzdalenost;
  ObeStrany = z->ObeStrany;
}

void tVodiciCaraVodorovnaPrimka::Zobraz(tPlatno& Kde) const {
  NastavBarvu(Kde);
  tUniCanvas& c = *Kde.UniCanvas;
  c.LineTrimmed(StredX - PulDelkyCary, StredY + Vzdalenost, StredX + PulDelkyCary, StredY + Vzdalenost);
  if (MaDruhouStranu())
    c.LineTrimmed(StredX - PulDelkyCary, StredY - Vzdalenost, StredX + PulDelkyCary, StredY - Vzdalenost);
}

void tVodiciCaraVodorovnaPrimka::DejRovniceCary(tRovniceVodiciCary& r) const {
  r = {};
  // The coefficients stand for a*x + b*y + c = 0. With StredY 10 and Vzdalenost 3, c is -13 and
  // the strand lies at y = 13; the second strand gets c = -7, so y = 7.
  r.Primky[0] = {0, 1, -StredY - Vzdalenost};
  r.PrimkaExistuje[0] = true;
  r.Primky[1] = {0, 1, -StredY + Vzdalenost};
  r.PrimkaExistuje[1] = MaDruhouStranu();
}

void tVodiciCaraSvislaPrimka::Zobraz(tPlatno& Kde) const {
  NastavBarvu(Kde);
  tUniCanvas& c = *Kde.UniCanvas;
  c.LineTrimmed(StredX + Vzdalenost, StredY - PulDelkyCary, StredX + Vzdalenost, StredY + PulDelkyCary);
  if (MaDruhouStranu())
    c.LineTrimmed(StredX - Vzdalenost, StredY - PulDelkyCary, StredX - Vzdalenost, StredY + PulDelkyCary);
}

void tVodiciCaraSvislaPrimka::DejRovniceCary(tRovniceVodiciCary& r) const {
  r = {};
  // The same form with x: StredX 10 and Vzdalenost 3 give x = 13 here and x = 7 for the other
  // side.
  r.Primky[0] = {1, 0, -StredX - Vzdalenost};
  r.PrimkaExistuje[0] = true;
  r.Primky[1] = {1, 0, -StredX + Vzdalenost};
  r.PrimkaExistuje[1] = MaDruhouStranu();
}

// --- at an angle ---

void tVodiciCaraSikmaPrimka::Put(TStream& s) const {
  tVodiciCara::Put(s);
  s.WriteValue<Double>(Uhel);
  s.WriteValue<Double>(Vzdalenost);
  s.WriteValue<Boolean>(ObeStrany);
}

void tVodiciCaraSikmaPrimka::Get(TStream& s) {
  tVodiciCara::Get(s);
  Uhel = s.ReadValue<Double>();
  // Streams up to version 4804 hold no distance here; reading one would shift everything after it.
  // Put always writes it, so a stream filled by Put must report a higher version to be read back.
  if (s.VerzeSouboru() > 4804) Vzdalenost = s.ReadValue<Double>();
  ObeStrany = NactiB(s);
}

void tVodiciCaraSikmaPrimka::Assign(const tVodiciCara* aZdroj) {
  tVodiciCara::Assign(aZdroj);
  if (!aZdroj || aZdroj->DejDruh() != DejDruh()) return;
  const auto* z = static_cast<const tVodiciCaraSikmaPrimka*>(aZdroj);
  Uhel = z->Uhel;
  Vzdalenost = z->Vzdalenost;
  ObeStrany = z->ObeStrany;
}

void tVodiciCaraSikmaPrimka::NastavDruhyBod(Double aDruhyBodX, Double aDruhyBodY) {
  const Double dx = aDruhyBodX - StredX, dy = aDruhyBodY - StredY;
  // Two nearly identical points give no direction, so the previous angle stays.
  if (std::fabs(dx) < 0.00001 && std::fabs(dy) < 0.00001) return;
  Uhel = UhelVektoru(dx, dy) / StupneNaRad;
  // Rounding of the conversion may reach the full turn.
  if (Uhel >= 360) Uhel -= 360;
}

void tVodiciCaraSikmaPrimka::Zobraz(tPlatno& Kde) const {
  NastavBarvu(Kde);
  tUniCanvas& c = *Kde.UniCanvas;
  const Double u = Uhel * StupneNaRad;
  const Double su = std::sin(u), cu = std::cos(u);
  // Drawing leaves out a mirror ten times sooner than snapping.
  const Boolean zrcadlo = ObeStrany && std::fabs(Frac(Uhel / 180)) > 0.0001;
  // With no distance the strands on both sides coincide, and one pass draws them.
  const Boolean posunute = std::fabs(Vzdalenost) > 0.00001;
  // (dx, dy) must be a unit vector, so that the line reaches PulDelkyCary to each side of (px,
  // py).
  auto cara = [&](Double px, Double py, Double dx, Double dy) {
    c.LineTrimmed(px - PulDelkyCary * dx, py - PulDelkyCary * dy, px + PulDelkyCary * dx, py + PulDelkyCary * dy);
  };
  // Moves the strand by v along its normal (-su, cu): at 90 degrees and v = 3 it runs through x =
  // StredX - 3. The mirror image is taken across the horizontal through the centre, which turns
  // the sign of the y parts.
  auto pruhy = [&](Double v) {
    cara(StredX - v * su, StredY + v * cu, cu, su);
    if (zrcadlo) cara(StredX - v * su, StredY - v * cu, cu, -su);
  };
  pruhy(Vzdalenost);
  if (posunute) pruhy(-Vzdalenost);
}

// Slots 0 and 2 are the strand shifted to either side, slots 1 and 3 their mirror images under the
// angle -u. The equations are computed for all four; only PrimkaExistuje says which may be used.
// At 45 degrees with no distance, slots 0 and 1 remain and cross in the centre.
void tVodiciCaraSikmaPrimka::DejRovniceCary(tRovniceVodiciCary& r) const {
  r = {};
  const Double u = Uhel * StupneNaRad;
  const Double su = std::sin(u), cu = std::cos(u);
  // At 180.01 degrees the fraction is about 0.000056, so the mirror can still be snapped to though
  // Zobraz leaves it out; at exactly 180 it is 0 and both drop it.
  const Boolean zrcadlo = ObeStrany && std::fabs(Frac(Uhel / 180)) > 0.00001;
  const Boolean posunute = std::fabs(Vzdalenost) > 0.00001;
  const Double v = Vzdalenost;
  PrimkaBodemPodUhlem(StredX - v * su, StredY + v * cu, u, r.Primky[0]);
  r.PrimkaExistuje[0] = true;
  PrimkaBodemPodUhlem(StredX - v * su, StredY - v * cu, -u, r.Primky[1]);
  r.PrimkaExistuje[1] = zrcadlo;
  PrimkaBodemPodUhlem(StredX + v * su, StredY - v * cu, u, r.Primky[2]);
  r.PrimkaExistuje[2] = posunute;
  PrimkaBodemPodUhlem(StredX + v * su, StredY + v * cu, -u, r.Primky[3]);
  r.PrimkaExistuje[3] = zrcadlo && posunute;
}

// --- circle ---

void tVodiciCaraKruznice::Put(TStream& s) const {
  tVodiciCara::Put(s);
  s.WriteValue<Double>(Polomer);
}

void tVodiciCaraKruznice::Get(TStream& s) {
  tVodiciCara::Get(s);
  Polomer = s.ReadValue<Double>();
}

void tVodiciCaraKruznice::Assign(const tVodiciCara* aZdroj) {
  tVodiciCara::Assign(aZdroj);
  if (!aZdroj || aZdroj->DejDruh() != DejDruh()) return;
  Polomer = static_cast<const tVodiciCaraKruznice*>(aZdroj)->Polomer;
}

void tVodiciCaraKruznice::NastavDruhyBod(Double aDruhyBodX, Double aDruhyBodY) {
  // The circle passes through the second point: an offset of 3 and 4 from the centre gives 5. A
  // point on the centre gives 0, which DejRovniceCary reports as no circle.
  Polomer = std::hypot(aDruhyBodX - StredX, aDruhyBodY - StredY);
}

void tVodiciCaraKruznice::Zobraz(tPlatno& Kde) const {
  NastavBarvu(Kde);
  tUniCanvas& c = *Kde.UniCanvas;
  // Without a clear brush the ellipse would be filled and cover the drawing.
  c.Brush.SetStyle(bsClear);
  c.Ellipse(StredX - Polomer, StredY + Polomer, StredX + Polomer, StredY - Polomer);
}

// Replaces the search over straight strands, because a circle sets none of them.
void tVodiciCaraKruznice::ZkusPrichytit(Double BodX, Double BodY, Double& PrichytitX, Double& PrichytitY,
                                        Double& MinVzdalenostSqr) const {
  Double qx, qy;
  BodVeVzdalenostiKBodu(BodX, BodY, StredX, StredY, Polomer, qx, qy);
  Nabidni(BodX, BodY, qx, qy, PrichytitX, PrichytitY, MinVzdalenostSqr);
}

void tVodiciCaraKruznice::DejRovniceCary(tRovniceVodiciCary& r) const {
  r = {};
  r.JeKruznice = true;
  KruzniceZeStreduAPolomeru(StredX, StredY, Polomer, r.Kruznice.aa, r.Kruznice.bb, r.Kruznice.cc);
  r.KruzniceExistuje = Polomer > 0;
}

// An unknown kind gives an empty pointer, which tVodiciCary::Get turns into an exception.
std::unique_ptr<tVodiciCara> VytvorVodiciCaru(Integer aDruh) {
  switch (aDruh) {
    case vCaraVodorovnaPrimka:
      return std::make_unique<tVodiciCaraVodorovnaPrimka>();
    case vCaraSvislaPrimka:
      return std::make_unique<tVodiciCaraSvislaPrimka>();
    case vCaraSikmaPrimka:
      return std::make_unique<tVodiciCaraSikmaPrimka>();
    case vCaraKruznice:
      return std::make_unique<tVodiciCaraKruznice>();
    default:
      return nullptr;
  }
}

// --- tVodiciCary ---

void tVodiciCary::SetItem(Integer aIndex, std::unique_ptr<tVodiciCara> aVodiciCara) {
  // Frees the line that stood there. at() throws for an index out of range, a negative one
  // included, as it becomes a huge size_t.
  fSeznam.at(static_cast<size_t>(aIndex)) = std::move(aVodiciCara);
}

void tVodiciCary::Add(std::unique_ptr<tVodiciCara> aVodiciCara) {
  // Empty pointers are dropped, because the other methods call through the items without testing
  // them.
  if (aVodiciCara) fSeznam.push_back(std::move(aVodiciCara));
}

// The index is not checked and must be valid; the line is freed and the later ones move down by
// one.
void tVodiciCary::Delete(Integer aIndex) { fSeznam.erase(fSeznam.begin() + aIndex); }

void tVodiciCary::Put(TStream& s) const {
  s.WriteValue<Integer>(Count());
  for (const auto& c : fSeznam) {
    s.WriteValue<Integer>(c->DejDruh());
    c->Put(s);
  }
}

// Replaces the present content. When reading fails half-way, the old lines are gone and those read
// so far stay in the list.
void tVodiciCary::Get(TStream& s) {
  Clear();
  const Integer n = s.ReadValue<Integer>();
  // A record takes at least 29 bytes, so the count can be held against the rest of the stream
  // before the loop starts. An angled line without the distance still takes 30.
  s.OverZbyvajici(n, NejmensiZaznam);
  for (Integer i = 0; i < n; ++i) {
    // Only the low byte of the stored code decides the kind.
    std::unique_ptr<tVodiciCara> c = VytvorVodiciCaru(s.ReadValue<Integer>() & 0xFF);
    if (!c) throw Exception(tr("Neznámý druh vodící čáry."));
    c->Get(s);
    fSeznam.push_back(std::move(c));
  }
}

// Copies through a memory stream, so the list gets its own objects of the right kinds; a field
// missing from Put or Get would be lost in the copy.
void tVodiciCary::Assign(const tVodiciCary* aZdroj) {
  if (!aZdroj || aZdroj == this) return;
  TMemoryStream m;
  aZdroj->Put(m);
  // Put leaves the position at the end; Get has to start from the beginning.
  m.SetPosition(0);
  Get(m);
}

Integer tVodiciCary::DejMaxPocetCarOdDruhu(Integer aDruh) {
  const tConfig& k = Konfigurace();
  switch (aDruh) {
    case vCaraVodorovnaPrimka:
      return k.VodiciCaryMaxVodorovnychPrimek;
    case vCaraSvislaPrimka:
      return k.VodiciCaryMaxSvislychPrimek;
    case vCaraSikmaPrimka:
      return k.VodiciCaryMaxSikmychPrimek;
    case vCaraKruznice:
      return k.VodiciCaryMaxKruznic;
    default:
      return 0;
  }
}

// Makes room for one more line of the kind. Going from the end, where Add appends, it keeps the
// last m - 1: with m = 3 and four such lines, the last two stay and the first two are freed.
void tVodiciCary::UvolniStareCary(Integer aDruh) {
  const Integer m = DejMaxPocetCarOdDruhu(aDruh);
  Integer pocet = 0;
  // Going backwards, a deletion moves only items already visited.
  for (Integer i = Count() - 1; i >= 0; --i) {
    if (Items(i)->DejDruh() != aDruh) continue;
    ++pocet;
    if (pocet >= m) Delete(i);
  }
}

void tVodiciCary::ZkusPrichytitKCaram(Double BodX, Double BodY, Double& PrichytitX, Double& PrichytitY,
                                      Double& MinVzdalenostSqr) const {
  for (const auto& c : fSeznam) c->ZkusPrichytit(BodX, BodY, PrichytitX, PrichytitY, MinVzdalenostSqr);
}

void tVodiciCary::ZkusPrichytitKPrusecikuCar(Double BodX, Double BodY, Double& PrichytitX, Double& PrichytitY,
                                             Double& MinVzdalenostSqr) const {
  // Unlike in ZkusPrichytitKCaram, the caller's limit is overwritten, so the caller judges the
  // distance afterwards. When there is no crossing, 1e20 remains and the point is unchanged.
  MinVzdalenostSqr = 1e20;
  tPrichyceni p{BodX, BodY, PrichytitX, PrichytitY, MinVzdalenostSqr};
  // Each pair is taken once; three lines give 0-1, 0-2 and 1-2.
  for (size_t i = 0; i < fSeznam.size(); ++i)
    for (size_t j = i + 1; j < fSeznam.size(); ++j) p.DveCary(fSeznam[i].get(), fSeznam[j].get());
}

void KresliVodiciCary(tPlatno& Kde, const tVodiciCary& aVodiciCary) {
  if (aVodiciCary.Count() == 0 || !Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  Kde.UseWide(0);
  // Halves the opacity and keeps the former value. It must be put back on both ways out, or
  // whatever is drawn next would stay faint.
  const Single puvodni = c.OpacityMultiply(0.5f);
  try {
    for (Integer i = 0; i < aVodiciCary.Count(); ++i) aVodiciCary.Items(i)->Zobraz(Kde);
  } catch (...) {
    c.SetOpacity(puvodni);
    throw;
  }
  c.SetOpacity(puvodni);
}
