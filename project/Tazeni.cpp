#include "project/Tazeni.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Geometrie.h"
#include "core/Konfigurace.h"
#include "elements/PrvekPudorysu.h"
#include "elements/ZmenyPrvku.h"
#include "project/Projekt.h"
#include "project/Vyber.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

tTazeni Tazeni;

namespace {

Boolean JeNula(Double d) { return std::fabs(d) <= 1e-12; }

template <typename F>
void ProVybrane(iOknoTazeni* aOkno, F f) {
  if (!aOkno || !aOkno->Projekt()) return;
  const tVyber& v = *aOkno->Projekt()->Vyber;
  for (Integer i = 0; i < v.GetCount(); ++i) f(*v.GetItem(i));
}

}  // namespace

Double tTazeni::DejUhelOtoceni(Double ax, Double ay) {
  if (std::fabs(ax) <= 0.000001 && std::fabs(ay) <= 0.000001) return 0;
  return std::atan2(-ax, ay);
}

void tTazeni::PresunZacal(Double aStartX, Double aStartY) {
  ++fCisloPresunu;
  fStavPrvkuPriZacatku = ZmenyPrvku::Stav();
  fStartX = fLastX = aStartX;
  fStartY = fLastY = aStartY;
}

void tTazeni::PresunProbiha(Double ax, Double ay) {
  const Double dx = ax - fLastX, dy = ay - fLastY;
  if (JeNula(dx) && JeNula(dy)) return;
  ProVybrane(Cil, [&](tObjektTV& p) { p.Move(p.GetX() + dx, p.GetY() + dy); });
  fLastX = ax;
  fLastY = ay;
  if (Zdroj) Zdroj->VyvolejPrekresleni(coPrvkyVybrane);
}

void tTazeni::PresunDokoncen() { DokoncilZmenu(chPresun); }

void tTazeni::OtaceniZacalo(Double aStartX, Double aStartY, Double aStartU) {
  fStartX = fLastX = aStartX;
  fStartY = fLastY = aStartY;
  fStartU = fLastU = aStartU;
}

void tTazeni::OtaceniProbiha(Double ax, Double ay, Qt::KeyboardModifiers Shift) {
  Double a = DejUhelOtoceni(ax - fStartX, ay - fStartY);
  if (Shift & Qt::ShiftModifier) {
    const Double r = Konfigurace().OrtoZohlednitOtoceniRastru && Cil && Cil->RastrJeZapnuty()
                         ? Cil->OtoceniRastruStupne()
                         : 0;
    const Double stupne = a * 180 / std::numbers::pi;
    a = (std::nearbyint((stupne - r) / 15) * 15 + r) * std::numbers::pi / 180;
  }
  const Double delta = a - fLastU;
  if (JeNula(delta)) return;
  ProVybrane(Cil, [&](tObjektTV& p) { p.XXRotate(fStartX, fStartY, delta, false); });
  fLastX = ax;
  fLastY = ay;
  fLastU = a;
  if (Zdroj) Zdroj->VyvolejPrekresleni(coPrvkyVybrane);
}

void tTazeni::OtaceniDokonceno() { DokoncilZmenu(chRotace); }

void tTazeni::PresunBoduZacal(tObjektTV* aPrvek, Integer aPrvekCara, Integer aPrvekBod, Double aStartX,
                              Double aStartY) {
  fStartX = fLastX = aStartX;
  fStartY = fLastY = aStartY;
  Prvek = aPrvek;
  PrvekCara = aPrvekCara;
  PrvekBod = aPrvekBod;
  if (aPrvek) PrvekBod_old = aPrvek->DejBodCary(static_cast<SmallInt>(aPrvekCara), aPrvekBod).v;
}

void tTazeni::PresunBoduProbiha(Double ax, Double ay, Qt::KeyboardModifiers ShiftState) {
  if (!Prvek || (JeNula(ax - fLastX) && JeNula(ay - fLastY))) return;
  const SmallInt cara = static_cast<SmallInt>(PrvekCara);
  tVrchol v = Prvek->DejBodCary(cara, PrvekBod).v;
  Double x = ax - Prvek->GetX(), y = ay - Prvek->GetY();
  OtocBod(x, y, -Prvek->GetU());
  v.xx = x;
  v.yy = y;
  Prvek->ZmenBodCary(cara, PrvekBod, ShiftState, v);
  fLastX = ax;
  fLastY = ay;
  if (Zdroj) Zdroj->VyvolejPrekresleni(coPrvkyVybrane);
}

void tTazeni::PresunBoduDokoncen() {
  if (Prvek && Cil &&
      Prvek->ZmenilBod(&Cil->Platno(), static_cast<SmallInt>(PrvekCara), PrvekBod) && Cil->Projekt())
    Cil->Projekt()->BodPrvek = nullptr;
  DokoncilZmenu(chPresunBodu);
}

void tTazeni::TvorbaUseckyZacala(Double aStartX, Double aStartY) { PresunZacal(aStartX, aStartY); }

void tTazeni::TvorbaUseckyProbiha(Double ax, Double ay) {
  fLastX = ax;
  fLastY = ay;
  if (Zdroj) Zdroj->VyvolejPrekresleni(coTazeni);
}

void tTazeni::TvorbaUseckyZobraz(tPlatno& Kde) {
  tUniCanvas& uc = *Kde.UniCanvas;
  uc.XXPen.SetColor(Kde.Vybrane);
  const Double h = 1.2 * Kde.ZakladniVelikostSymbolu;
  for (const auto& [x, y] : {std::pair{fStartX, fStartY}, std::pair{fLastX, fLastY}}) {
    uc.Line(x - h, y - h, x + h, y + h);
    uc.Line(x - h, y + h, x + h, y - h);
  }
  uc.Line(fStartX, fStartY, fLastX, fLastY);
}

void tTazeni::Zobraz(tPlatno& Kde) {
  if (Tahne == taTvoriUseckuHrana || Tahne == taTvoriUseckuOblouk) TvorbaUseckyZobraz(Kde);
}

void tTazeni::BOD_ORTO(Double& ax, Double& ay, Double aUhelOtoceniRastru) {
  if (!dynamic_cast<tPrvekPudorysu*>(Prvek) || !Cil) return;
  const SmallInt cara = static_cast<SmallInt>(PrvekCara);
  if (!Prvek->PovolenoOrto(cara, PrvekBod)) return;
  const Integer n = Prvek->DejPocetBodu(cara);
  const Boolean uzavrena = (Prvek->DejTypCary(cara) & tcUzavrena) != 0;
  const auto soused = [&](Integer j) -> std::optional<tBod> {
    if (j < 0) {
      if (!uzavrena) return std::nullopt;
      j = n - 1;
    } else if (j >= n) {
      if (!uzavrena) return std::nullopt;
      j = 0;
    }
    if (j == PrvekBod) return std::nullopt;
    tBod b = Prvek->DejAbsBodCary(cara, j);
    OtocBod(b.xx, b.yy, -aUhelOtoceniRastru);
    return b;
  };
  tBod P{ax, ay};
  OtocBod(P.xx, P.yy, -aUhelOtoceniRastru);
  std::optional<tBod> A = soused(PrvekBod - 1), B = soused(PrvekBod + 1);
  if (!A && B) std::swap(A, B);
  if (!A) return;

  const Double eps = 15 / std::fabs(Cil->Platno().fKX);
  const Double dAx = P.xx - A->xx, dAy = P.yy - A->yy;
  Boolean hotovo = false;
  if (B) {
    const Double dBx = P.xx - B->xx, dBy = P.yy - B->yy;
    if (dAx * dAx + dBy * dBy < eps * eps) {
      P = {A->xx, B->yy};
      hotovo = true;
    } else if (dBx * dBx + dAy * dAy < eps * eps) {
      P = {B->xx, A->yy};
      hotovo = true;
    }
  }
  if (!hotovo) {
    tBod S = *A;
    if (B) {
      const Double mA = std::min(std::fabs(dAx), std::fabs(dAy));
      const Double mB = std::min(std::fabs(P.xx - B->xx), std::fabs(P.yy - B->yy));
      if (mB < mA) S = *B;
    }
    const Single dx = static_cast<Single>(std::fabs(P.xx - S.xx));
    const Single dy = static_cast<Single>(std::fabs(P.yy - S.yy));
    if (dy > dx)
      P.xx = S.xx;
    else
      P.yy = S.yy;
  }
  OtocBod(P.xx, P.yy, aUhelOtoceniRastru);
  ax = P.xx;
  ay = P.yy;
}

void tTazeni::ZacalMenit() {
  if (Tahne == taTahneBod) return;
  // Recorded at once, as at the end of the change, not element by element.
  const ZmenyPrvku::tDavka davka;
  ProVybrane(Cil, [](tObjektTV& p) { p.Changed(chZacinaMenit, 0, 0); });
}

void tTazeni::DokoncilZmenu(tTypZmeny aTypZmeny) {
  // The operation ends and the views redraw even when an element fails.
  try {
    const ZmenyPrvku::tDavka davka;
    ProVybrane(Cil, [&](tObjektTV& p) { p.Changed(aTypZmeny, 0, 0); });
  } catch (...) {
    if (Cil) Cil->DokonciOperaci(coPrvkyVybrane);
    throw;
  }
  if (Cil) Cil->DokonciOperaci(coPrvkyVybrane);
}
