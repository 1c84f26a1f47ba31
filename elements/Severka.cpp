/*
 * Draws a north arrow with an optional letter and works out the room it takes. The shapes are laid
 * out in a local frame whose x axis points north, and one lambda turns and moves every point, so a
 * new shape needs no angle of its own. Drawing and envelope test the same label condition and use
 * the same letter height, a quarter of the diameter, so a change to the label's place has to be
 * made in both.
 */
#include "elements/Severka.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "elements/Anotace.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
// cos 72°: where a five-pointed star's inner points cross the axis.
constexpr Double Cos72 = 0.30901699437494745;
}  // namespace

tSeverka::tSeverka(iDokumentPrvku* pr) : tPrvekPudorysu(pr), Pismo(PismoNeboArial(Konfigurace().PismoText)) {}

template <class P>
void tSeverka::Pole(P& p) {
  // The order of these calls is the order in the file, for writing and reading alike. A new field
  // goes at the end under its own version number.
  p(Prumer);
  p.Od(5232, Typ, Pismo, OznaceniSeveru, ZobrazitOznaceniSeveru);
  p.Od(6147, RozvrzeniTiskuPrizpusobitSmer);
}

void tSeverka::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tSeverka::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tSeverka::Klonuj() const { return std::make_unique<tSeverka>(*this); }

void tSeverka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const Double D = Prumer, r = D / 2, q = D / 4;
  // The box takes twice the diameter each way because the tip of shapes 0 and 1 already lies a
  // full diameter from the centre, with the letter beyond it.
  if (Kde.ObdelnikMinMaxJeMimoLimity(ax - 2 * D, ay - 2 * D, ax + 2 * D, ay + 2 * D)) return;
  const iDokumentPrvku* dokument = DokumentPrvku(Kde);
  // The north setting turns clockwise from up: 0 gives 90°, so the local x axis points up the
  // drawing, and 90 gives 0°, to the right. Without a document north counts as 0.
  Double alfa = (90 - (dokument ? dokument->DejVykres().Sever : 0)) * std::numbers::pi / 180;
  if (RozvrzeniTiskuPrizpusobitSmer)
    if (const iRozvrzeniPrvku* rozvrzeni = RozvrzeniPrvku(*this)) alfa += rozvrzeni->DejUhelOtoceniProSeverkuRad();
  const Double cs = std::cos(alfa), sn = std::sin(alfa);
  const auto bod = [&](Double x, Double y) { return tDoublePoint{ax + x * cs - y * sn, ay + x * sn + y * cs}; };

  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 21, nullptr, 0);
  c.Brush.SetColor(c.XXPen.Color());
  const auto vypln = [&](std::vector<tDoublePoint> body) {
    c.Brush.SetStyle(bsSolid);
    c.Polygon(body.data(), static_cast<Integer>(body.size()));
    c.Brush.SetStyle(bsClear);
  };
  const auto cara = [&](std::vector<tDoublePoint> body) {
    c.PolyLine(body.data(), static_cast<Integer>(body.size()));
  };
  // Only the centre goes through the turn; a circle looks the same at any angle.
  const auto kruh = [&](Double x, Double y, Double polomer) {
    const tDoublePoint s = bod(x, y);
    c.Brush.SetStyle(bsClear);
    c.Ellipse(s.x - polomer, s.y + polomer, s.x + polomer, s.y - polomer);
  };

  // Distance of the tip from the centre, from which the label is placed; shapes 0 and 1 raise it
  // to 2 r.
  Double L = r;
  switch (Typ) {
    case 0:
    case 1:
      if (Typ == 1) vypln({bod(2 * r, 0), bod(0, r / 2), bod(0, 0)});
      cara({bod(0, -r / 2), bod(2 * r, 0), bod(0, r / 2)});
      cara({bod(0, 0), bod(-1.5 * r, 0)});
      cara({bod(0, -1.5 * r), bod(0, 1.5 * r)});
      kruh(0, 0, r);
      L = 2 * r;
      break;
    case 2:
    case 3: {
      // 0.8 π is 144°, the direction of a star's rear tip: about (-0.81 r, 0.59 r). Shape 2 fills
      // the half on one side of the axis, shape 3 both halves.
      const Double bx = r * std::cos(0.8 * std::numbers::pi), by = r * std::sin(0.8 * std::numbers::pi);
      if (Typ == 2)
        vypln({bod(r, 0), bod(bx, by), bod(-Cos72 * r, 0)});
      else
        vypln({bod(r, 0), bod(bx, by), bod(-Cos72 * r, 0), bod(bx, -by)});
      cara({bod(r, 0), bod(bx, by), bod(-Cos72 * r, 0), bod(bx, -by), bod(r, 0)});
      break;
    }
    case 4:
    case 5:
      if (Typ == 5) vypln({bod(Cos72 * r, 0), bod(Cos72 * r, -0.25 * r), bod(r, 0)});
      cara({bod(Cos72 * r, 0), bod(Cos72 * r, -0.25 * r), bod(r, 0), bod(-0.5 * r, 0)});
      // The circle spans -r to -0.5 r on the axis, so it touches the end of the shaft.
      kruh(-0.75 * r, 0, 0.25 * r);
      break;
    default:
      break;
  }

  if (ZobrazitOznaceniSeveru && !OznaceniSeveru.isEmpty() && q > 0) {
    const tDoublePoint s = bod(L + 0.6 * q, 0);
    if (auto text = VytvorProstyText(c, s.x, s.y + q / 2, q, 0, 1, 0, Pismo, OznaceniSeveru))
      c.DrawTextLayout(text.get(), c.XXPen.Color(), 1);
  }
}

// Squared distance to the insertion point, with no root taken; it can be compared only with other
// squares.
Double tSeverka::HowFar(Double ax, Double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

Word tSeverka::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 21;
    info->Info1 = Format(tr("Průměr %f"), {Prumer});
  }
  return kpSeverka;
}

void tSeverka::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  if (TypZmeny == chNovy) {
    OznaceniSeveru = tr("S", "the letter of north beside the north arrow");
    if (RozvrzeniPrvku(*this)) Prumer = 30;
  }
  tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tSeverka::PripravObalku() {
  // The label stands beyond the arrow's tip, whichever way north lies, and reaches past
  // the circle of the diameter; a character is taken as at most as wide as it is high.
  Double dosah = Prumer;
  if (ZobrazitOznaceniSeveru && !OznaceniSeveru.isEmpty()) {
    const Double q = Prumer / 4, hrot = Typ <= 1 ? Prumer : Prumer / 2;
    // With diameter 3, shape 0 and the label "S", q is 0.75 and the reach 3 + 0.45 + 0.53 = 3.98.
    // Shape 2 gives 1.5 + 0.45 + 0.53 = 2.48, so the diameter 3 wins.
    dosah = std::max(dosah, hrot + 0.6 * q + std::hypot(q * OznaceniSeveru.size() / 2, q / 2));
  }
  Obalka.NastavPrazdnouObalku(X - dosah, Y - dosah);
  Obalka.ZvetsiOBod(X + dosah, Y + dosah);
}
