// Scale, drawing context, scroll bars and the status texts of a view window.
#include "app/MalovaniZobrazeni.h"
#include "app/Obsluha.h"
#include "app/VyberMeritkaForm.h"
#include "app/ZobrazeniForm.h"
#include "canvas/Platno.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "elements/ObjektTV.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// Print layouts measure in millimetres of the sheet, so their scales are a thousandth
// of the plan's.
Double NasobekKroku(tTypOkna aTyp) { return aTyp == toRozvrzeniTisku ? 1000 : 1; }

// Screen pixels per millimetre: the configured monitor width makes the picture true to
// scale; without it the screen's logical resolution stands in.
Double PixeluNaMm(const QScreen* aObrazovka) {
  if (!aObrazovka) aObrazovka = QGuiApplication::primaryScreen();
  const int32_t sirkaMm = Konfigurace().SirkaMonitoru;
  if (aObrazovka && sirkaMm > 0) return static_cast<Double>(aObrazovka->geometry().width()) / sirkaMm;
  const Double dpi = aObrazovka ? aObrazovka->logicalDotsPerInchX() : 96;
  return dpi / 25.4;
}

Integer Omez(Double x, Integer aMin, Integer aMax) {
  return static_cast<Integer>(std::clamp<Double>(std::nearbyint(x), aMin, aMax));
}

}  // namespace

void DejMezeMeritek(tTypOkna aTyp, Double& mMin, Double& mMax, Double& mStd) {
  if (aTyp == toRozvrzeniTisku) {
    mMin = 0.01;
    mMax = 100;
    mStd = 1;
  } else {
    mMin = 1;
    mMax = 1000000;
    mStd = 100;
  }
}

Double DalsiMeritkoVen(tTypOkna aTyp, Double aMeritko) {
  const Double f = NasobekKroku(aTyp);
  const Double s = std::nearbyint(aMeritko * f);
  for (Integer k : KrokyMeritek)
    if (k > s) return k / f;
  return aMeritko * 2;
}

Double DalsiMeritkoDovnitr(tTypOkna aTyp, Double aMeritko) {
  const Double f = NasobekKroku(aTyp);
  const Double s = std::nearbyint(aMeritko * f);
  for (auto it = std::rbegin(KrokyMeritek); it != std::rend(KrokyMeritek); ++it)
    if (*it < s) return *it / f;
  return aMeritko / 2;
}

QString TextMeritka(Double aMeritko) {
  const int desetinna = std::abs(aMeritko - std::trunc(aMeritko)) < 0.01 ? 0 : 2;
  return Format(QStringLiteral("M 1:%.*f"), {desetinna, aMeritko});
}

void TZobrazeniForm::DejMezeMeritek(Double& mMin, Double& mMax, Double& mStd) const {
  ::DejMezeMeritek(TypOkna(), mMin, mMax, mStd);
}

void TZobrazeniForm::NastavMeritko(Double x) {
  if (Tazeni.Tahne != taNic || ObsluhaAktivni()) return;
  Double mMin, mMax, mStd;
  DejMezeMeritek(mMin, mMax, mStd);
  x = std::clamp(x, mMin, mMax);
  if (x == Meritko) return;
  Meritko = x;
  fPlatno->Meritko = x;
  PrepocitejPlatno(true);
  UKAZ_STAV();
}

void TZobrazeniForm::ZmensiMeritko() { NastavMeritko(DalsiMeritkoVen(TypOkna(), Meritko)); }

void TZobrazeniForm::ZvetsiMeritko() { NastavMeritko(DalsiMeritkoDovnitr(TypOkna(), Meritko)); }

void TZobrazeniForm::VyberMeritko() {
  TVyberMeritkaForm& f = VyberMeritkaForm();
  f.mer = Meritko;
  if (SpustModalne(f) == mrOk) NastavMeritko(f.mer);
}

void TZobrazeniForm::UkazVybranePrvky() {
  if (!fProjekt || !fProjekt->Vyber || fProjekt->Vyber->GetCount() == 0) return;
  const tPrvky& vyber = *fProjekt->Vyber;
  tObalka o;
  for (Integer i = 0; i < vyber.GetCount(); ++i) {
    tObjektTV* p = vyber.GetItem(i);
    p->PripravObalku();
    if (i == 0)
      o = p->Obalka;
    else
      o.ZvetsiOObalku(p->Obalka);
  }
  fPlatno->PosunX = o.StredX();
  fPlatno->PosunY = o.StredY();
  PrepocitejPlatno(false);
  tPlatno& k = *fPlatno;
  if (o.x1 >= k.LimX1 && o.x2 <= k.LimX2 && o.y1 >= k.LimY1 && o.y2 <= k.LimY2) {
    NastavPosuvnikyPodlePosunuti();
    Prekresli();
    return;
  }
  Double mMin, mMax, mStd;
  DejMezeMeritek(mMin, mMax, mStd);
  // The selection fills about half of the view.
  Double m = Meritko * std::max((o.y2 - o.y1) / (k.LimY2 - k.LimY1), (o.x2 - o.x1) / (k.LimX2 - k.LimX1)) / 0.5;
  if (vyber.GetCount() == 1) m = std::max(m, mStd);
  m = std::max(m, mStd / 2);
  NastavMeritko(m);
  PrepocitejPlatno(true);
  NastavPosuvnikyPodlePosunuti();
}

void TZobrazeniForm::PrepocitejPlatno(Boolean aPrekreslit) {
  tPlatno& k = *fPlatno;
  const QScreen* obrazovka = screen();
  const Double dpi = obrazovka ? obrazovka->logicalDotsPerInchX() : 96;
  k.dpiX = static_cast<Integer>(std::nearbyint(dpi));
  k.dpiY = static_cast<Integer>(std::nearbyint(obrazovka ? obrazovka->logicalDotsPerInchY() : 96));
  if (Meritko > 0) k.Meritko = Meritko;
  const Double kk = std::max(dpi / 96, 0.5);
  const Double b = TypOkna() == toRozvrzeniTisku ? k.Meritko * 1000 : k.Meritko;
  const Double pxNaMm = PixeluNaMm(obrazovka);
  k.fKX = b > 0 ? pxNaMm * 1000 / b : pxNaMm * 1000 / 100;
  k.fKY = -k.fKX;
  k.fKoef = pxNaMm;
  k.BezierNLQ1 = k.TransPrjDouble(1) * k.TransPrjDouble(1);
  k.BezierNLQ0 = k.TransPrjDouble(3) * k.TransPrjDouble(3);

  const tConfig& c = Konfigurace();
  auto ctverec = [&k](Double px) { return k.TransPrjDouble(px) * k.TransPrjDouble(px); };
  LimitVyberu = ctverec(c.VzdalenostProVyberPrvkuPx * kk);
  LimitVyberuBodu = ctverec(c.VzdalenostProVyberBoduPx * kk);
  LimitTazeni = ctverec(c.TazeniLimit * kk);
  k.ZakladniVelikostSymbolu = k.TransPrjDouble(c.ZakladniVelikostSymboluPx * kk);
  k.SpocitejTloustkyCar(TypOkna() == toRozvrzeniTisku, 0);

  const Integer w = PaintBox->width(), h = PaintBox->height();
  {
    // Positions are hundredths of a project unit: a large step is 95 % of the view.
    const Double sx = std::abs(w / k.fKX * 95), sy = std::abs(h / k.fKY * 95);
    const Integer hMax = HorizScroll->maximum() / 2, vMax = VertScroll->maximum() / 2;
    HorizScroll->setPageStep(Omez(sx, 1, hMax));
    HorizScroll->setSingleStep(Omez(sx / 10, 1, hMax));
    VertScroll->setPageStep(Omez(sy, 1, vMax));
    VertScroll->setSingleStep(Omez(sy / 10, 1, vMax));
  }

  k.PlusX = w / 2;
  k.PlusY = h / 2;
  k.LimX1 = -k.PlusX / k.fKX + k.PosunX;
  k.LimX2 = (w - k.PlusX - 1) / k.fKX + k.PosunX;
  k.LimY1 = (h - k.PlusY - 1) / k.fKY + k.PosunY;
  k.LimY2 = -k.PlusY / k.fKY + k.PosunY;
  k.Projekt = fProjekt;
  k.NastavBarvyBgra2(TypOkna(), 0);

  k.RastrKrat = 1;
  if (fProjekt && fProjekt->Rastr && fProjekt->Rastr->JeZapnuty() && fProjekt->Rastr->Velikost > 0)
    while (k.TransMonXDouble(fProjekt->Rastr->Velikost * k.RastrKrat) <= 4) k.RastrKrat *= 10;
  if (fProjekt && fProjekt->Vykres) {
    k.Dratene3D = fProjekt->Vykres->Dratene3D;
    k.TexturyBarvou = fProjekt->Vykres->TexturyBarvou;
    k.PovoleneSrafovani = fProjekt->Vykres->ZobrazeneSrafovaniXXX;
  }
  if (TypOkna() == toTeren) k.AktTeren = Info.fTer;
  if (aPrekreslit) Prekresli();
}

void TZobrazeniForm::PixelNaProjekt(Integer x, Integer y, Double& px, Double& py) const {
  fPlatno->TransPrjXy(x, y, px, py);
}

void TZobrazeniForm::ProjektNaPixel(Double px, Double py, Integer& x, Integer& y) const {
  fPlatno->TransMonXy(px, py, x, y);
}

// ---- panning

Integer TZobrazeniForm::KrokPosuvniku(QScrollBar& aPosuvnik, Integer aPozice, Integer& aMinula) {
  Integer krok;
  const Integer lo = aPosuvnik.minimum(), hi = aPosuvnik.maximum();
  // Pressing against an end keeps scrolling: the bar is put back one unit inwards.
  if (aPozice == lo && aMinula == lo + 1) {
    krok = -aPosuvnik.singleStep();
  } else if (aPozice == hi && aMinula == hi - 1) {
    krok = aPosuvnik.singleStep();
  } else {
    krok = aPozice - aMinula;
  }
  if (aPozice == lo)
    aPosuvnik.setValue(lo + 1);
  else if (aPozice == hi)
    aPosuvnik.setValue(hi - 1);
  aMinula = aPosuvnik.value();
  return krok;
}

void TZobrazeniForm::HorizScrollChange(Integer aPozice) {
  if (PosuvnikyProgramove) return;
  PosuvnikyProgramove = true;
  const Integer krok = KrokPosuvniku(*HorizScroll, aPozice, LastHorizScroll);
  PosuvnikyProgramove = false;
  PosunZobrazeni(krok / 100.0, 0);
}

void TZobrazeniForm::VertScrollChange(Integer aPozice) {
  if (PosuvnikyProgramove) return;
  PosuvnikyProgramove = true;
  const Integer krok = KrokPosuvniku(*VertScroll, aPozice, LastVertScroll);
  PosuvnikyProgramove = false;
  // Screen y runs downwards.
  PosunZobrazeni(0, -krok / 100.0);
}

void TZobrazeniForm::NastavPosuvnikyPodlePosunuti() {
  PosuvnikyProgramove = true;
  auto nastav = [](QScrollBar& s, Double posun) {
    const Integer lo = s.minimum(), hi = s.maximum();
    Integer v;
    if (posun < lo / 100.0)
      v = lo;
    else if (posun > hi / 100.0)
      v = hi;
    else
      v = static_cast<Integer>(std::nearbyint(posun * 100));
    if (v == lo) ++v;
    if (v == hi) --v;
    s.setValue(v);
    return v;
  };
  LastHorizScroll = nastav(*HorizScroll, fPlatno->PosunX);
  LastVertScroll = nastav(*VertScroll, -fPlatno->PosunY);
  PosuvnikyProgramove = false;
}

void TZobrazeniForm::PosunPosuvniky(Integer dx, Integer dy, Integer delitel) {
  if (Tazeni.Tahne != taNic || ObsluhaAktivni() || delitel == 0) return;
  auto posun = [delitel](QScrollBar& s, Integer d) {
    if (d == 0) return;
    Integer krok = std::abs(d) == 1 ? s.singleStep() : s.pageStep();
    if (d < 0) krok = -krok;
    s.setValue(s.value() + krok / delitel);
  };
  posun(*HorizScroll, dx);
  posun(*VertScroll, dy);
}

void TZobrazeniForm::PosunZobrazeni(Double dx, Double dy) {
  fPlatno->PosunX += dx;
  fPlatno->PosunY += dy;
  PrepocitejPlatno(false);
  VyvolejPrekresleni(coPozadi);
}

void TZobrazeniForm::CentrClick() {
  PosuvnikyProgramove = true;
  HorizScroll->setValue(0);
  VertScroll->setValue(0);
  PosuvnikyProgramove = false;
  fPlatno->PosunX = fPlatno->PosunY = 0;
  LastHorizScroll = LastVertScroll = 0;
  PrepocitejPlatno(false);
  VyvolejPrekresleni(coPozadi);
}
