/*
 * Stores, edits, labels and draws a sprinkler with its spray pattern. The canvas asks for handles
 * by line and index through DejPocetBodu and DejBodCary, and hands a dragged one back to
 * ZmenBodCary, which turns the point into a size, angle or position. Size and angle changes then
 * pass through ZkontrolujDataPodleLimitu, the one place that applies the limits of the type.
 * Zobraz picks the pen, decides about hatching and outline, and passes both decisions to
 * ZobrazKruh or ZobrazObdelnik, which share Vysrafuj; the label comes after the pattern.
 */
#include "elements/ZavlahaPostrikovac.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Kresleni2DTvary.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/Primka.h"
#include "core/Texty.h"
#include "core/Uhly.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/PopisekZavlahy.h"
#include "elements/PopiskyZavlahy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "platform/Proud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr Double StupenRad = std::numbers::pi / 180;
// Segments of the watered circle or sector when it is hatched.
constexpr Integer SegmentuOblasti = 128;

Double NaSetiny(Double x) { return std::nearbyint(x * 100) / 100; }

// The smaller of two given limits; a single given limit serves as both.
Double DolniMez(Double aOd, Double aDo) {
  // Negative means not given, so limits -1 and 5 yield 5 here and, through std::max, 5 as the
  // upper limit too: the value is then fixed at 5.
  if (aOd < 0) return aDo;
  return aDo < 0 || aOd < aDo ? aOd : aDo;
}

Double DoMezi(Double x, Double aDolni, Double aHorni) {
  // With neither limit above zero there is no range to keep and x passes unchanged. Otherwise
  // limits 1 and 50 turn 60 into 50 and 0.5 into 1.
  if (aDolni <= 0 && aHorni <= 0) return x;
  if (x < aDolni) return aDolni;
  return x > aHorni ? aHorni : x;
}

tBod BodNaKruznici(Double aPolomer, Double aUhelStupne) {
  return {aPolomer * std::cos(aUhelStupne * StupenRad), aPolomer * std::sin(aUhelStupne * StupenRad)};
}

}  // namespace

template <class P>
void tZavlahaPostrikovac::Pole(P& p) {
  // Put and Get both go through this list, so its order is the order in the stream. The fields of
  // the base class come before it in both directions.
  p(Typ, Vyrobce, Model, Popis, PrumerPotrubi, Zavit);
  p(Tlak, Prutok, Vysuv, Polomer, PolomerOd, PolomerDo, UhelPostrikovace, UhelOd, UhelDo, Sirka, Delka, Cena,
    VelikostVPudoryse);
  p.Od(4102, Sekce);
  p.Od(4106, Kota, VynesenaKota, PotlacitKotu);
}

void tZavlahaPostrikovac::Put(TStream& s) const {
  tZavlahaNapojovanyPrvek0::Put(s);
  ZapisPole(s, *this);
}

void tZavlahaPostrikovac::Get(TStream& s) {
  tZavlahaNapojovanyPrvek0::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tZavlahaPostrikovac::Klonuj() const { return std::make_unique<tZavlahaPostrikovac>(*this); }

Double tZavlahaPostrikovac::DejDosahKresleni() const {
  // A circle needs the same 1.2 multiple of the radius that Zobraz tests against the view, 4.8 for
  // a radius of 4. A rectangle needs half its diagonal, about 2.92 for 5 by 3, which holds at
  // whatever angle it is turned.
  const Double vzor = Typ == tpPostrikovacObdelnik ? std::hypot(Sirka, Delka) / 2 : 1.2 * Polomer;
  return std::max({vzor, Dosah, VelikostVPudoryse / 2});
}

Double tZavlahaPostrikovac::HowFar(Double ax, Double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

Double tZavlahaPostrikovac::DejHorniMezPolomeru() const { return std::max(PolomerOd, PolomerDo); }
Double tZavlahaPostrikovac::DejDolniMezPolomeru() const { return DolniMez(PolomerOd, PolomerDo); }
Double tZavlahaPostrikovac::DejHorniMezUhlu() const { return std::max(UhelOd, UhelDo); }
Double tZavlahaPostrikovac::DejDolniMezUhlu() const { return DolniMez(UhelOd, UhelDo); }

void tZavlahaPostrikovac::ZkontrolujDataPodleLimitu() {
  Polomer = DoMezi(Polomer, DejDolniMezPolomeru(), DejHorniMezPolomeru());
  // Whole turns go; a negative angle stays negative, one within 2° of a turn is a circle.
  Double a = UhelPostrikovace - 360 * std::trunc(UhelPostrikovace / 360);
  // An angle of 725 has become 5 here and stays 5, while 359 and 0 both become exactly 360. The
  // limits come afterwards, so a type that allows at most 270 turns a full circle into 270.
  if (std::fabs(a - 360) < 2 || std::fabs(a) < 2) a = 360;
  UhelPostrikovace = DoMezi(a, DejDolniMezUhlu(), DejHorniMezUhlu());
  Sirka = Sirka > 0.01 ? Sirka : 0.01;
  Delka = Delka > 0.01 ? Delka : 0.01;
}

Integer tZavlahaPostrikovac::DejPocetBodu(SmallInt cara) const {
  switch (cara) {
    // The end and start handles of a full circle would lie on each other, so the start handle
    // exists only for a sector. A rectangle has just its corner.
    case 0: return Typ == tpPostrikovacObdelnik ? 1 : UhelPostrikovace != 360 ? 3 : 2;
    case 1: return 1;
    case 2: return 2;
    default: return 0;
  }
}

tBodCary tZavlahaPostrikovac::DejBodCary(SmallInt cara, Integer poradi) const {
  tBod b;
  if (cara == 0 && Typ == tpPostrikovacObdelnik) {
    b = {Sirka / 2, Delka / 2};
  } else if (cara == 0) {
    // Handle 0 is the end of the sector, 1 its middle and 2 its start. A radius of 4 and an angle
    // of 90 put them at (0, 4), (2.83, 2.83) and (4, 0), all before the element's own turn by
    // Uhel.
    b = BodNaKruznici(Polomer, poradi == 0 ? UhelPostrikovace : poradi == 1 ? UhelPostrikovace / 2 : 0);
  } else if (cara == 2) {
    b = poradi == 0 ? tBod{Kota.x1, Kota.y1} : tBod{Kota.x2, Kota.y2};
  }
  return {{b.xx, b.yy, 0}, 1};
}

void tZavlahaPostrikovac::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                                      const tVrchol& NewW) {
  Double x = NewW.xx, y = NewW.yy;
  if (Cara == 1) {
    // The new point is element-local, so it must be turned into plan directions before it can be
    // added to the position.
    OtocBod(x, y, Uhel);
    X += x;
    Y += y;
    return;
  }
  if (Cara == 2) {
    // Other indexes have to leave here, since the choices below would take them for the second
    // point.
    if (Poradi != 0 && Poradi != 1) return;
    (Poradi == 0 ? Kota.x1 : Kota.x2) = x;
    (Poradi == 0 ? Kota.y1 : Kota.y2) = y;
    if (ShiftState & Qt::ShiftModifier)
      NatocBodDoSmeru(0, 0, x, y, Poradi == 0 ? Kota.x2 : Kota.x1, Poradi == 0 ? Kota.y2 : Kota.y1);
    return;
  }
  if (Cara != 0) return;
  if (Typ == tpPostrikovacObdelnik) {
    if (Poradi != 0) return;
    // The handle is a corner of a rectangle centred on the position, hence the doubling. The
    // absolute value lets it be dragged into another quadrant: (2.5, -1.5) still gives 5 by 3.
    Sirka = NaSetiny(std::fabs(2 * x));
    Delka = NaSetiny(std::fabs(2 * y));
  } else if (Poradi == 0) {
    // Only the direction of the dragged point counts here and only its distance for the middle
    // handle, so neither handle disturbs the other's value.
    UhelPostrikovace = NaSetiny(UhelVektoru(x, y) / StupenRad);
  } else if (Poradi == 1) {
    Polomer = NaSetiny(std::hypot(x, y));
  } else if (Poradi == 2) {
    // The start handle turns the sprinkler and leaves its pattern as it is.
    OtocBod(x, y, Uhel);
    // Uhel is an angle in the plan, in radians; without the turn above, the direction would be
    // relative to the old Uhel. Radius and sector angle are untouched, so the limits need no
    // check.
    Uhel = UhelVektoru(x, y);
    return;
  } else {
    return;
  }
  ZkontrolujDataPodleLimitu();
}

Word tZavlahaPostrikovac::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 14;
    info->KKat = 64;
    info->Info1 = SpojNeprazdne({Sekce, Vyrobce + QStringLiteral(", ") + Model + QStringLiteral(" (") + Popis + u')'},
                                QStringLiteral(": "));
    // The sides describe a rectangle, for which radius and sector angle play no part in the
    // drawing.
    info->Info2 = Typ == tpPostrikovacObdelnik ? Format(tr("Šířka %.2n m, délka %.2n m"), {Sirka, Delka})
                                               : Format(tr("Úhel %.2n°, poloměr %.2n m"), {UhelPostrikovace, Polomer});
  }
  return kpZavlahaPostrikovac;
}

QString tZavlahaPostrikovac::DejTextPopisku(const tOznaceniZavlah& o) const {
  QStringList casti;
  if (o.PostrikovacModel) casti << Model;
  if (o.PostrikovacUhel && Typ != tpPostrikovacObdelnik)
    casti << Format(QStringLiteral("%.0n°"), {UhelPostrikovace});
  // A flow of 0 is a given value and is shown; only a negative one is left out.
  if (o.PostrikovacPrutok && Prutok >= 0) casti << Format(QStringLiteral("%g m3/h"), {Prutok});
  QString text = SpojNeprazdne(casti, QStringLiteral(", "));
  if (o.PostrikovacSekce) text = SpojNeprazdne({Sekce, text}, QStringLiteral(": "));
  return text;
}

void tZavlahaPostrikovac::Vysrafuj(tPlatno& Kde, Integer aPocet, const tBod* aBody) {
  // Needs a canvas that has a document. Zobraz ensures it by asking for hatching only when it has
  // found the label settings.
  const tOznaceniZavlah& o = DokumentPrvku(Kde)->DejOznaceniZavlah();
  tUniCanvas& c = *Kde.UniCanvas;
  // The opacity goes back in the destructor of obnova, so it is restored even when the hatching
  // throws.
  const Single kryti = c.Opacity();
  struct tObnova {
    tUniCanvas& c;
    Single kryti;
    ~tObnova() { c.SetOpacity(kryti); }
  } obnova{c, kryti};
  if (Sel) c.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
  o.PostrikovacSrafovani->VysrafujZadanouOblast(Kde, aPocet, aBody, this, 0);
}

void tZavlahaPostrikovac::ZobrazObdelnik(tPlatno& Kde, Double ax, Double ay, Double A, Boolean aSrafovat,
                                         Boolean aOblast) {
  tUniCanvas& c = *Kde.UniCanvas;
  if (aSrafovat || aOblast) {
    tArrayOfDoublePoint obrys;
    Integer pocet = 0;
    PripravObdelnikKolemStredu(ax, ay, Sirka, Delka, A, true, obrys, pocet);
    if (aSrafovat) {
      std::vector<tBod> body;
      // Hatching takes tBod points while PolyLine takes the outline as it was prepared, hence the
      // copy.
      for (const tDoublePoint& b : obrys) body.push_back({b.x, b.y});
      Vysrafuj(Kde, pocet, body.data());
    }
    if (aOblast) c.PolyLine(obrys.data(), pocet);
  }
  const Double h = VelikostVPudoryse / 2;
  KresliOtocenyObdelnik(&Kde, ax, ay, ax - h, ay + h, ax + h, ay - h, A);
}

void tZavlahaPostrikovac::ZobrazKruh(tPlatno& Kde, Double ax, Double ay, Double A, Boolean aSrafovat, Boolean aOblast) {
  tUniCanvas& c = *Kde.UniCanvas;
  const Double R = Polomer, u = UhelPostrikovace * StupenRad;
  // The exact comparison relies on ZkontrolujDataPodleLimitu, which sets precisely 360 for angles
  // close to a full turn.
  const Boolean kruh = UhelPostrikovace == 360;
  if (aSrafovat) {
    tDynAxyF oblast;
    if (kruh)
      oblast.PripravKruznici(ax, ay, R, SegmentuOblasti);
    else
      oblast.PripravEliptickyOblouk(ax, ay, R, R, A, A + u, SegmentuOblasti, true);
    Vysrafuj(Kde, oblast.PocetBodu(), oblast.Body());
  }
  // The two straight sides of the sector, at A and A + u; a full circle has none.
  if (aOblast && !kruh) {
    KresliOtocenouUsecku(&Kde, ax, ay, ax, ay, ax + R, ay, A);
    KresliOtocenouUsecku(&Kde, ax, ay, ax, ay, ax + R, ay, A + u);
  }
  if (Sel && (PolomerOd > 0 || PolomerDo > 0)) {
    // The radius range of the type along the middle of the sector.
    const Double B = A + u / 2;
    KresliOtocenouUsecku(&Kde, ax, ay, ax, ay, ax + std::max(PolomerOd, PolomerDo), ay, B);
    // A tick 0.5 m long across the ray at distance r, drawn unturned and then turned with it by B.
    const auto carka = [&](Double r) { KresliOtocenouUsecku(&Kde, ax, ay, ax + r, ay - 0.25, ax + r, ay + 0.25, B); };
    if (PolomerOd > 0) carka(PolomerOd);
    if (PolomerDo > 0 && PolomerDo != PolomerOd) carka(PolomerDo);
  }
  const Double h = VelikostVPudoryse / 2;
  c.Brush.SetStyle(bsSolid);
  c.Brush.SetColor(c.XXPen.Color());
  c.Ellipse(ax - h, ay + h, ax + h, ay - h);
  // The symbol is filled with the pen's colour, but the outline of the watered area must not be,
  // or it would cover the hatching.
  c.Brush.SetStyle(bsClear);
  if (aOblast) {
    if (kruh)
      c.Ellipse(ax - R, ay + R, ax + R, ay - R);
    else
      c.Arc(ax, ay, R, R, A, A + u);
  }
}

void tZavlahaPostrikovac::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  const Double A = Uhel + au;
  const Boolean kruh = Typ != tpPostrikovacObdelnik;
  const Double r12 = 1.2 * Polomer;
  if (kruh && Kde.ObdelnikJeMimoLimity(ax - r12, ay - r12, ax + r12, ay + r12)) return;
  tUniCanvas& c = *Kde.UniCanvas;
  iDokumentPrvku* projekt = DokumentPrvku(Kde);
  // Without a document there is no section pen, hatching or label, and the watered area shows only
  // while selected.
  const tOznaceniZavlah* o = projekt ? &projekt->DejOznaceniZavlah() : nullptr;
  const tCaraBgra sekce = o ? o->SekceZavlahCara(Sekce) : tCaraBgra{};
  const auto pero = [&] { UniBarvaBgra(Kde, 64, o ? &sekce : nullptr, 0); };
  pero();
  const Boolean srafovat = o && o->PostrikovacVysrafovat && o->PostrikovacSrafovani->Typ != 0 &&
                           Kde.PovoleneSrafovani >= 0 && (!Sel || Konfigurace().SrafyVybranychPrvkuZobrazit());
  const Boolean oblast = Sel || (o && o->PostrikovacDosah);
  if (kruh)
    ZobrazKruh(Kde, ax, ay, A, srafovat, oblast);
  else
    ZobrazObdelnik(Kde, ax, ay, A, srafovat, oblast);
  if (Sel) {
    // ZobrazObdelnik leaves the brush as it was, so it is cleared here for the reach circle,
    // within which pipe ends attach.
    c.Brush.SetStyle(bsClear);
    c.SetOpacity(0.25f);
    c.Ellipse(ax - Dosah, ay + Dosah, ax + Dosah, ay - Dosah);
    c.SetOpacity(1);
  }
  if (o && !PotlacitKotu && o->PostrikovacPopisky())
    KresliPopisekZavlahy(Kde, Kota, VynesenaKota, {ax, ay}, {0, 0}, A, DejTextPopisku(*o), Sel);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
