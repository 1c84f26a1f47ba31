/*
 * Stores and draws a coupling, with the pipes joined to it kept in the list Potrubi of the base
 * class. The number of those pipes decides whether the symbol is drawn at all, so attaching a pipe
 * can make it disappear. Selection overrides this and adds the circle within which pipe ends
 * attach.
 */
#include "elements/ZavlahaSpojka.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "elements/DokumentPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/PopiskyZavlahy.h"
#include "platform/Proud.h"

#include <array>

template <class P>
void tZavlahaSpojka::Pole(P& p) {
  p(Zvyraznit2Potrubi);
  p.Od(4103, Sekce);
}

void tZavlahaSpojka::Put(TStream& s) const {
  tZavlahaNapojovanyPrvek0::Put(s);
  ZapisPole(s, *this);
}

void tZavlahaSpojka::Get(TStream& s) {
  tZavlahaNapojovanyPrvek0::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tZavlahaSpojka::Klonuj() const { return std::make_unique<tZavlahaSpojka>(*this); }

Double tZavlahaSpojka::HowFar(Double ax, Double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

Word tZavlahaSpojka::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 14;
    info->KKat = 66;
    info->Info1 = Format(tr("Počet připojených potrubí: %d"), {static_cast<Integer>(Potrubi.Polozky.size())});
  }
  return kpZavlahaSpojka;
}

void tZavlahaSpojka::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  iDokumentPrvku* projekt = DokumentPrvku(Kde);
  const tCaraBgra sekce = projekt ? projekt->DejOznaceniZavlah().SekceZavlahCara(Sekce) : tCaraBgra{};
  UniBarvaBgra(Kde, 66, projekt ? &sekce : nullptr, 0);
  c.Brush.SetStyle(bsClear);
  const size_t pocet = Potrubi.Polozky.size();
  // Unselected, a coupling shows with no pipe or one, with two only if Zvyraznit2Potrubi is set,
  // and not with three or more.
  if (!Sel && !(pocet < 2 || (pocet == 2 && Zvyraznit2Potrubi))) return;
  // A plus that no angle turns.
  constexpr Double a = 0.05, b = 0.25;
  // Twelve corners and the first one again to close the outline. The arms span 0.5 and are 0.1
  // wide.
  const std::array<tDoublePoint, 13> plus = {{{ax - a, ay + b}, {ax + a, ay + b}, {ax + a, ay + a}, {ax + b, ay + a},
                                              {ax + b, ay - a}, {ax + a, ay - a}, {ax + a, ay - b}, {ax - a, ay - b},
                                              {ax - a, ay - a}, {ax - b, ay - a}, {ax - b, ay + a}, {ax - a, ay + a},
                                              {ax - a, ay + b}}};
  c.PolyLine(plus.data(), static_cast<Integer>(plus.size()));
  if (!Sel) return;
  // Only the circle is skipped outside the view; the drawing of the base class below still runs.
  if (!Kde.ObdelnikJeMimoLimity(ax - Dosah, ay - Dosah, ax + Dosah, ay + Dosah)) {
    c.SetOpacity(0.25f);
    c.Ellipse(ax - Dosah, ay + Dosah, ax + Dosah, ay - Dosah);
    c.SetOpacity(1);
  }
  tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
