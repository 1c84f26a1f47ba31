/*
 * Keeps the ends of a pipe bound to sprinklers and couplings by id and draws, measures and labels
 * the pipe accordingly. Changed reacts to edits by calling OpravNapojeni, which searches around
 * each stored end and tells the old and the new element about the difference. The stored vertices
 * are never overwritten by this: DejUpraveneVrcholy makes a copy with the attached ends moved onto
 * the current positions of their elements. Drawing, length and bounding box all use that copy, so
 * they agree with each other.
 */
#include "elements/ZavlahaPotrubi.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Primka.h"
#include "core/Texty.h"
#include "core/Uhly.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/PopisekZavlahy.h"
#include "elements/PopiskyZavlahy.h"
#include "elements/ProchazeniCar.h"
#include "platform/Proud.h"

#include <cmath>

namespace {

constexpr Integer TypCaryPotrubi = 0xF003;
// The pipe's own line is 0, so the leader takes the next number. The line methods test for it
// first and leave other numbers to tLomenice.
constexpr SmallInt CaraKoty = 1;
// The nearest-element search of a pipe end reaches 10 m (a squared distance).
constexpr Double LimitHledani = 100;

}  // namespace

// A virtual call in a constructor runs the version of this class, so a new pipe has its two
// vertices from the start.
tZavlahaPotrubi::tZavlahaPotrubi(iDokumentPrvku* pr) : tLomenice(pr) { VratitVychoziTvar(); }

template <class P>
void tZavlahaPotrubi::Pole(P& p) {
  // Shared by Put and Get, so a change of order here changes how stored pipes are read.
  p(PrumerPotrubi, Propojeni);
  p.Od(4103, Sekce);
  p.Od(4107, Kota, VynesenaKota, PotlacitKotu);
  p.Od(6101, Neprichytavat);
}

void tZavlahaPotrubi::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tZavlahaPotrubi::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

// The copy also carries the ids of the attached elements; Changed clears them once the copy is
// inserted.
std::unique_ptr<tObjektTV> tZavlahaPotrubi::Klonuj() const { return std::make_unique<tZavlahaPotrubi>(*this); }

void tZavlahaPotrubi::VratitVychoziTvar() {
  OdstranCary();
  const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
  VytvorCaru(2, v, TypCaryPotrubi);
}

SmallInt tZavlahaPotrubi::DejPocetCar() const {
  return static_cast<SmallInt>(PocetCar() + (VynesenaKota && !PotlacitKotu ? 1 : 0));
}

Integer tZavlahaPotrubi::DejPocetBodu(SmallInt cara) const {
  return cara == CaraKoty ? 2 : tLomenice::DejPocetBodu(cara);
}

tBodCary tZavlahaPotrubi::DejBodCary(SmallInt cara, Integer poradi) const {
  if (cara != CaraKoty) return tLomenice::DejBodCary(cara, poradi);
  // Kota is kept relative to the first stored vertex, so the leader follows when that vertex
  // moves. With the vertex at (0, -1.5) and a first point of (1, 2) the handle is at (1, 0.5).
  const tBod k = DejRelSouradniceKonce(0);
  return poradi == 0 ? tBodCary{{k.xx + Kota.x1, k.yy + Kota.y1, 0}, 1}
                     : tBodCary{{k.xx + Kota.x2, k.yy + Kota.y2, 0}, 1};
}

void tZavlahaPotrubi::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                                  const tVrchol& NewW) {
  if (Cara != CaraKoty) {
    tLomenice::ZmenBodCary(Cara, Poradi, ShiftState, NewW);
    return;
  }
  if (Poradi != 0 && Poradi != 1) return;
  const tBod k = DejRelSouradniceKonce(0);
  Double& x = Poradi == 0 ? Kota.x1 : Kota.x2;
  Double& y = Poradi == 0 ? Kota.y1 : Kota.y2;
  // The reverse of DejBodCary: a handle dropped at (1, 0.5) with the vertex at (0, -1.5) is stored
  // as (1, 2).
  x = NewW.xx - k.xx;
  y = NewW.yy - k.yy;
  // With Shift the other point turns onto the new direction from the first vertex.
  if (ShiftState & Qt::ShiftModifier) {
    Double& ox = Poradi == 0 ? Kota.x2 : Kota.x1;
    Double& oy = Poradi == 0 ? Kota.y2 : Kota.y1;
    NatocBodDoSmeru(0, 0, x, y, ox, oy);
  }
}

Integer tZavlahaPotrubi::DejTypCary(SmallInt Cara) const {
  return Cara == CaraKoty ? 0x4A01 : tLomenice::DejTypCary(Cara);
}

Boolean tZavlahaPotrubi::PovolenoOrto(SmallInt Cara, Integer Poradi) const { return Cara != CaraKoty; }

tBod tZavlahaPotrubi::DejRelSouradniceKonce(int8_t aKonec) const {
  if (PocetCar() == 0 || DejPocetBodu(0) == 0) return {};
  // DejBodCary returns a temporary, and binding the reference to its member v keeps the whole
  // temporary alive until the end of the method.
  const tVrchol& v = tLomenice::DejBodCary(0, aKonec == 0 ? 0 : DejPocetBodu(0) - 1).v;
  return {v.xx, v.yy};
}

tBod tZavlahaPotrubi::DejAbsSouradniceKonce(int8_t aKonec) const {
  tBod b = DejRelSouradniceKonce(aKonec);
  // Turn first, shift second: the vertex is relative to the position, and the other order would
  // turn the position as well.
  OtocBod(b.xx, b.yy, Uhel);
  return {b.xx + X, b.yy + Y};
}

tObjektTV* tZavlahaPotrubi::NajdiPrvek(Integer aId) const {
  return aId > 0 && Rodic() ? Rodic()->NajdiPrvek(aId) : nullptr;
}

std::vector<tVrchol> tZavlahaPotrubi::DejUpraveneVrcholy(Double ax, Double ay, Double au) const {
  if (PocetCar() == 0 || DejPocetBodu(0) == 0) return {};
  // A copy, so that the end returns to its stored place once it is released.
  std::vector<tVrchol> v(DejUkazatelNaVrcholy(0), DejUkazatelNaVrcholy(0) + DejPocetBodu(0));
  const auto nahrad = [&](Integer aId, tVrchol& aVrchol) {
    if (aId <= 0) return;
    const tObjektTV* p = NajdiPrvek(aId);
    if (!p) return;
    // Undoes the placing that drawing does later. For a pipe at (10, 20) turned by half a turn and
    // an element at (13, 20), the offset (3, 0) becomes the vertex (-3, 0), which drawing turns
    // and shifts back to (13, 20). An id whose element is not found leaves the stored vertex in
    // place.
    Double x = p->GetX() - ax, y = p->GetY() - ay;
    OtocBod(x, y, -(Uhel + au));
    aVrchol.xx = x;
    aVrchol.yy = y;
  };
  nahrad(Propojeni[0], v.front());
  nahrad(Propojeni[1], v.back());
  return v;
}

Double tZavlahaPotrubi::SpocitejDelku(Boolean) {
  const std::vector<tVrchol> v = DejUpraveneVrcholy(X, Y, 0);
  if (v.empty()) return 0;
  tVypocetDelky delka;
  delka.Neuzavirat = true;
  // Position and angle are passed as zeros because neither changes a length. The vertices
  // themselves were prepared for the real position, as the attached ends depend on it.
  ProjdiCaru(nullptr, &delka, 0, 0, 0, 0, static_cast<Integer>(v.size()), v.data(), tLomenice::DejTypCary(0), 0,
             false, false, DelkaUseku);
  return delka.DejDelku();
}

void tZavlahaPotrubi::PripravBBox2D() {
  // The stored vertices count too, since a selected pipe draws a line back to them. The loop then
  // extends the box to attached ends that lie outside it.
  PripravBBoxZCar2D(true);
  for (const tVrchol& v : DejUpraveneVrcholy(X, Y, 0)) {
    const tBod b = DejAbsSouradnice(v.xx, v.yy);
    const tSinglePoint p{static_cast<Single>(b.xx), static_cast<Single>(b.yy)};
    BBox2D.AddPoints2F(&p, 1);
  }
}

Boolean tZavlahaPotrubi::PripojKNapojovanemuPrvku(int8_t aKonec, const tZavlahaNapojovanyPrvek0* aPostrikovac) const {
  if (Neprichytavat[aKonec] || !aPostrikovac) return false;
  const tBod k = DejAbsSouradniceKonce(aKonec);
  const Double dx = k.xx - aPostrikovac->X, dy = k.yy - aPostrikovac->Y;
  // Comparing squares avoids the root, and the edge of the reach still counts: a Dosah of 5 and an
  // offset of (3, 4) give 25 >= 25.
  return aPostrikovac->Dosah * aPostrikovac->Dosah >= dx * dx + dy * dy;
}

void tZavlahaPotrubi::OpravNapojeni(Integer Konec1, Integer Konec2, Boolean SmiPripojit) {
  // A line with fewer than two vertices may only be released, never attached.
  const Boolean smiPripojit = SmiPripojit && PocetCar() > 0 && DejPocetBodu(0) > 1;
  iSeznamPrvku* seznam = Rodic();
  Boolean zmena = false;
  // Redraw also when the walk fails half way: what changed stays changed.
  struct tPrekresleni {
    iSeznamPrvku* Seznam;
    Boolean& Zmena;
    ~tPrekresleni() {
      if (Zmena && Seznam && Seznam->DokumentPrvku()) Seznam->DokumentPrvku()->PrekresliOdNevybranych();
    }
  } prekresleni{seznam, zmena};

  for (Integer i = Konec1; i <= Konec2; ++i) {
    const int8_t konec = static_cast<int8_t>(i);
    tObjektTV* aktualni = Propojeni[konec] != 0 ? NajdiPrvek(Propojeni[konec]) : nullptr;
    tObjektTV* kandidat = nullptr;
    if (smiPripojit && !Neprichytavat[konec] && seznam) {
      // The search starts from the stored vertex, not from the element the end is drawn to, so an
      // end stays attached only while its stored place is within reach.
      const tBod k = DejAbsSouradniceKonce(konec);
      // The nearest one of each kind, dropped when the end lies beyond its reach.
      const auto nejblizsi = [&](Word aKod, Double& aVzdalenost) -> tZavlahaNapojovanyPrvek0* {
        auto* p = dynamic_cast<tZavlahaNapojovanyPrvek0*>(
            seznam->NajdiNejblizsiViditelny(k.xx, k.yy, LimitHledani, aKod, aVzdalenost));
        // The distance comes back squared and Dosah is a plain length, hence the root.
        return p && std::sqrt(aVzdalenost) <= p->Dosah ? p : nullptr;
      };
      Double dPostrikovac = 0, dSpojka = 0;
      tZavlahaNapojovanyPrvek0* postrikovac = nejblizsi(kpZavlahaPostrikovac, dPostrikovac);
      tZavlahaNapojovanyPrvek0* spojka = nejblizsi(kpZavlahaSpojka, dSpojka);
      kandidat = postrikovac;
      // The distances compared are still squared, which keeps their order: 0.09 to the sprinkler
      // and 0.04 to the coupling choose the coupling. The distance of a coupling is looked at only
      // when it was accepted.
      if (!postrikovac || (spojka && dPostrikovac > dSpojka)) kandidat = spojka;
    }
    // An unchanged attachment, or an end that stays free, causes neither messages nor a redraw.
    if (kandidat == aktualni) continue;
    // Release comes before attaching: Odpojeno zeroes the id of the end whichever element it
    // names, so the other order could wipe out the new one.
    if (aktualni) {
      zmena = true;
      if (auto* p = dynamic_cast<tZavlahaNapojovanyPrvek0*>(aktualni)) p->OdpojPotrubi(IdPrvku(), konec, this, true);
    }
    if (kandidat) {
      zmena = true;
      if (auto* p = dynamic_cast<tZavlahaNapojovanyPrvek0*>(kandidat)) p->PripojPotrubi(IdPrvku(), konec, this, true);
    }
  }
}

void tZavlahaPotrubi::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  // Put back by an undo step together with the elements its ends were attached to.
  if (ObnovujeSe()) return;
  // The ids are those of the elements it was copied from.
  if (TypZmeny == chVlozil) Propojeni = {0, 0};
  // By now an inserted copy has its ids cleared, so it does not detach itself from elements that
  // belong to the pipe it was copied from. On deletion attaching is forbidden, so both ends are
  // only released.
  if (TypZmeny != chNovy && TypZmeny != chZacinaMenit) OpravNapojeni(0, 1, TypZmeny != chMazani);
}

Word tZavlahaPotrubi::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 14;
    info->KKat = 65;
    info->Info1 = Format(tr("Průměr potrubí: %n\""), {PrumerPotrubi});
    // SpocitejDelku is not declared const, hence the cast; it measures a copy of the vertices.
    info->Info2 = Format(tr("délka %.2f m"), {const_cast<tZavlahaPotrubi*>(this)->SpocitejDelku(false)});
  }
  return kpZavlahaPotrubi;
}

QString tZavlahaPotrubi::DejTextPopisku(const tOznaceniZavlah& o) {
  QStringList casti;
  if (o.PotrubiPrumer && PrumerPotrubi > 0) casti << Format(QStringLiteral("%g\""), {PrumerPotrubi});
  if (o.PotrubiDelka) casti << Format(QStringLiteral("%.1n m"), {SpocitejDelku(false)});
  QString text = SpojNeprazdne(casti, QStringLiteral(", "));
  if (o.PotrubiSekce) text = SpojNeprazdne({Sekce, text}, QStringLiteral(": "));
  return text;
}

void tZavlahaPotrubi::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  iDokumentPrvku* projekt = DokumentPrvku(Kde);
  if (projekt) {
    const tCaraBgra sekce = projekt->DejOznaceniZavlah().SekceZavlahCara(Sekce);
    UniBarvaBgra(Kde, 65, &sekce, 0);
  } else {
    UniBarvaBgra(Kde, 65, nullptr, 0);
  }
  c.Brush.SetStyle(bsClear);
  const Double uhel = Uhel + au;
  // The drawing position may differ from X and Y, so the copy is made for the one passed in;
  // attached ends still land on their elements.
  const std::vector<tVrchol> v = DejUpraveneVrcholy(ax, ay, au);
  if (!v.empty()) {
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, uhel, static_cast<Integer>(v.size()), v.data(), tLomenice::DejTypCary(0), 0,
               false, false, KresliUsek);
    // Where each attached end was snapped from.
    if (Sel) {
      c.SetOpacity(0.25f);
      for (int8_t konec = 0; konec <= 1; ++konec) {
        if (Propojeni[konec] <= 0) continue;
        tBod a = DejRelSouradniceKonce(konec);
        const tVrchol& b0 = konec == 0 ? v.front() : v.back();
        tBod b{b0.xx, b0.yy};
        // Both points are element-local and need the same turn before ax and ay are added.
        OtocBod(a.xx, a.yy, uhel);
        OtocBod(b.xx, b.yy, uhel);
        c.Line(ax + a.xx, ay + a.yy, ax + b.xx, ay + b.yy);
      }
      c.SetOpacity(1);
    }
  }
  if (projekt && !PotlacitKotu && projekt->DejOznaceniZavlah().PotrubiPopisky())
    KresliPopisekZavlahy(Kde, Kota, VynesenaKota, {ax, ay}, DejRelSouradniceKonce(0), uhel,
                         DejTextPopisku(projekt->DejOznaceniZavlah()), Sel);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
