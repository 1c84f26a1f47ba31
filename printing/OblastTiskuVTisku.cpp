#include "printing/OblastTiskuVTisku.h"

#include "canvas/CastiObrazu.h"
#include "canvas/Kresleni2DTvary.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/Vzdalenosti.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/TerenOkna.h"
#include "project/VlastnenePrvky.h"
#include "resources/CaraBgra.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <QCoreApplication>

namespace {

void Otoc(tArrayOfDoublePoint& aBody, Double ax, Double ay, Double aUhel) {
  if (aUhel == 0) return;
  const Double c = std::cos(aUhel), s = std::sin(aUhel);
  for (tDoublePoint& b : aBody) {
    const Double dx = b.x - ax, dy = b.y - ay;
    b = {ax + dx * c - dy * s, ay + dx * s + dy * c};
  }
}

// Puts the canvas's drawing context back however the plan drawing ends.
class tVypujcenePlatno {
public:
  tVypujcenePlatno(tUniCanvas& aCanvas, tPlatno* aPlatno) : fCanvas(aCanvas), fPuvodni(aCanvas.Platno()) {
    fCanvas.SetPlatno(aPlatno);
  }
  ~tVypujcenePlatno() { fCanvas.SetPlatno(fPuvodni); }

private:
  tUniCanvas& fCanvas;
  tPlatno* fPuvodni;
};

}  // namespace

template <class P>
void tOblastTiskuVTisku::Pole(P& p) {
  p.Od(5221, TypMeritka);
  p(Meritko);
  p.Od(5221, SirkaMm, VyskaMm);
  p(CisloRamce);
  p.OdJinak(5078, BarvaRameckuBgra, NactiBarvuIndexem);
  p.Od(306, TisknoutRastr);
  p.Od(4610, TisknoutWms);
  p.Od(6151, TisknoutDxf);
  p.Od(3502, Obsah);
  p.Od(5221, ViditelneVrstvyPouzit, ViditelneVrstvy);
  p.Od(5237, TisknoutCislovaniRostlin);
  p.Od(6015, PozadiBarvaBgra);
}

std::unique_ptr<tObjektTV> tOblastTiskuVTisku::Klonuj() const { return std::make_unique<tOblastTiskuVTisku>(*this); }

void tOblastTiskuVTisku::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tOblastTiskuVTisku::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

IRamecProTisk* tOblastTiskuVTisku::DejRamec() const {
  auto* seznam = dynamic_cast<tPrvky*>(Rodic());
  tProjekt* projekt = seznam ? seznam->Projekt() : nullptr;
  if (!projekt || CisloRamce < 0) return nullptr;
  return DejRamecProTisk(projekt->VsechnyPrvky->NajdiPrvek(CisloRamce));
}

Double tOblastTiskuVTisku::DejMaximalniMeritko(Double aSirkaM, Double aVyskaM, Double aSirkaMm, Double aVyskaMm,
                                               Boolean aZaokrouhlit) {
  if (aSirkaM <= 0 || aVyskaM <= 0 || aSirkaMm <= 0 || aVyskaMm <= 0) return 0;
  const Double s = std::max(aSirkaM * 1000 / aSirkaMm, aVyskaM * 1000 / aVyskaMm);
  if (!aZaokrouhlit) return s;
  Double krok = 1000000;
  for (Double r = 1; r <= 1000000; r *= 10) {
    if (s / r <= 25) {
      krok = r;
      break;
    }
    if (s / r <= 100) {
      krok = 5 * r;
      break;
    }
  }
  return std::ceil(s / krok) * krok;
}

tOblastTiskuVTisku::tRozmery tOblastTiskuVTisku::SpocitejRozmeryAMeritko() const {
  tRozmery r;
  r.Ramec = DejRamec();
  if (r.Ramec) {
    r.W = r.Ramec->DejSirkuRamce();
    r.H = r.Ramec->DejVyskuRamce();
  }
  if (TypMeritka == tmZadane) {
    r.m = Meritko;
    if (Rodic() && Meritko != 0) {
      r.w = r.W * 1000 / Meritko;
      r.h = r.H * 1000 / Meritko;
    }
  } else {
    r.w = SirkaMm;
    r.h = VyskaMm;
    // Without a frame the 10 × 10 m stand-in gives the scale; the entered size stays.
    r.m = DejMaximalniMeritko(r.W, r.H, SirkaMm, VyskaMm, TypMeritka == tmAutomatickyZaokrouhlene);
    if (r.Ramec && r.m > 0) {
      r.w = r.W * 1000 / r.m;
      r.h = r.H * 1000 / r.m;
    }
  }
  return r;
}

void tOblastTiskuVTisku::DejRozmeryVRozvrzeniMm(Double& aSirkaMm, Double& aVyskaMm) const {
  const tRozmery r = SpocitejRozmeryAMeritko();
  aSirkaMm = r.w;
  aVyskaMm = r.h;
}

void tOblastTiskuVTisku::DejMeritkoVRozvrzeni(Double& aMeritko) const { aMeritko = SpocitejRozmeryAMeritko().m; }

tArrayOfDoublePoint PrevedBodyRamceDoRozvrzeni(const tArrayOfDoublePoint& aBody, Double ax, Double ay, Double W,
                                               Double H, Double w, Double h) {
  if (aBody.size() < 2 || W == 0 || H == 0) return aBody;
  Double minX = aBody[0].x, maxY = aBody[0].y;
  for (const tDoublePoint& b : aBody) {
    minX = std::min(minX, b.x);
    maxY = std::max(maxY, b.y);
  }
  tArrayOfDoublePoint vysledek;
  vysledek.reserve(aBody.size());
  for (const tDoublePoint& b : aBody) vysledek.push_back({ax + (b.x - minX) / W * w, ay - (maxY - b.y) / H * h});
  return vysledek;
}

tArrayOfDoublePoint tOblastTiskuVTisku::DejObrysOblasti(Double ax, Double ay) const {
  const tRozmery r = SpocitejRozmeryAMeritko();
  tArrayOfDoublePoint body;
  if (r.Ramec)
    body = PrevedBodyRamceDoRozvrzeni(r.Ramec->DejBodyHranice(), ax, ay, r.W, r.H, r.w, r.h);
  else
    body = {{ax, ay}, {ax + r.w, ay}, {ax + r.w, ay - r.h}, {ax, ay - r.h}};
  Otoc(body, ax, ay, Uhel);
  return body;
}

tBodCary tOblastTiskuVTisku::DejBodCary(SmallInt cara, Integer poradi) const {
  switch (poradi) {
    case 0: return {{0, 0, 0}, 2};
    case 1: return {{SirkaMm, 0, 0}, 1};
    case 2: return {{SirkaMm, -VyskaMm, 0}, 1};
    case 3: return {{0, -VyskaMm, 0}, 1};
    default: return {};
  }
}

void tOblastTiskuVTisku::ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                                     const tVrchol& NewW) {
  if (Cara != 0) return;
  const Double w = std::max(NewW.xx, 1.0), h = std::max(-NewW.yy, 1.0);
  if (Poradi == 1 || Poradi == 2) SirkaMm = w;
  if (Poradi == 2 || Poradi == 3) VyskaMm = h;
}

Word tOblastTiskuVTisku::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 48;
    const tRozmery r = SpocitejRozmeryAMeritko();
    QString nazev;
    QString rozmery;
    if (r.Ramec) {
      try {
        nazev = r.Ramec->DejNazevRamce();
      } catch (...) {
        nazev = QStringLiteral("?");
      }
      rozmery = Format(QStringLiteral(" (%n x %n m -> %.1n x %.1n mm)"), {r.W, r.H, r.w, r.h});
    }
    auto anoNe = [](Boolean b) {
      return b ? QCoreApplication::translate("OblastTiskuVTisku", "Ano")
               : QCoreApplication::translate("OblastTiskuVTisku", "Ne");
    };
    info->Info1 = Format(QCoreApplication::translate("OblastTiskuVTisku", "Oblast tisku (%s)"), {nazev});
    info->Info2 =
        Format(QCoreApplication::translate("OblastTiskuVTisku", "Měřítko 1:%n%s. Rastr: %s, rámeček: %s, WMS: %s."),
               {r.m, rozmery, anoNe(TisknoutRastr), anoNe(BarvaRameckuBgra != 0), anoNe(TisknoutWms)});
  }
  return kpOblastTiskuVTisku;
}

void tOblastTiskuVTisku::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  const tArrayOfDoublePoint obrys = DejObrysOblasti(X, Y);
  if (obrys.empty()) return;
  Obalka.NastavPrazdnouObalku(obrys[0].x, obrys[0].y);
  for (const tDoublePoint& b : obrys) Obalka.ZvetsiOBod(b.x, b.y);
}

Double tOblastTiskuVTisku::HowFar(Double ax, Double ay) {
  const Double d = VzdalenostBoduOdLomeneCary(DejObrysOblasti(X, Y), ax, ay, true);
  const Double vzdalenost = d == VzdalenostNeplati ? 1e10 : d;
  return vzdalenost * vzdalenost;
}

void tOblastTiskuVTisku::NahradVrstvu(Integer PuvodniVrstva, Integer NovaVrstva) {
  tPrvekPudorysu::NahradVrstvu(PuvodniVrstva, NovaVrstva);
  ViditelneVrstvy.NahradVrstvu(PuvodniVrstva, NovaVrstva);
}

void tOblastTiskuVTisku::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  auto* rt = dynamic_cast<tRozvrzeniTisku*>(Kde.AktRT);
  if (!rt || !Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetColor(clWhite);
  c.Brush.SetStyle(bsClear);
  UniBarvaBgra(Kde, 48, nullptr, 0);
  const Single tloustkaPera = c.XXPen.Width();
  const tRozmery r = SpocitejRozmeryAMeritko();
  tArrayOfDoublePoint obrys = DejObrysOblasti(ax, ay);

  auto vyplnPozadi = [&] {
    if ((PozadiBarvaBgra >> 24) == 0 || obrys.size() < 3) return;
    c.Brush.SetColor(ZamenBarvuBgraSPozadim(PozadiBarvaBgra, Kde.Pozadi));
    c.Brush.SetStyle(bsSolid);
    c.XXPen.SetStyle(psClear);
    c.Polygon(obrys.data(), static_cast<Integer>(obrys.size()));
    c.XXPen.SetStyle(psSolid);
    c.Brush.SetStyle(bsClear);
  };

  if (!Kde.Tisk) {
    vyplnPozadi();
    if (Sel && TypMeritka != tmZadane) {
      const Single o = c.OpacityMultiply(0.5f);
      KresliOtocenyObdelnik(&Kde, ax, ay, ax, ay, ax + SirkaMm, ay - VyskaMm, Uhel);
      c.SetOpacity(o);
    }
    if (!obrys.empty()) {
      tArrayOfDoublePoint uzavreny = obrys;
      uzavreny.push_back(obrys.front());
      const Single o = BarvaRameckuBgra == 0 && !Sel ? c.OpacityMultiply(0.05f) : c.Opacity();
      c.PolyLine(uzavreny.data(), static_cast<Integer>(uzavreny.size()));
      c.SetOpacity(o);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  }

  if (r.Ramec && (Kde.Tisk || rt->ZobrazitPrvkyVykresu)) {
    // Nothing of an area wholly beyond one side of the sheet.
    Double x1, y1, x2, y2;
    rt->DejSouradniceRohu(x1, y1, x2, y2);
    tObalka list{x1, y1, x2, y2};
    tKlasifikaceBodu k;
    list.KlasifikujBody(obrys, k);
    if (k.Celkova() == 0) {
      c.ClipSet({{x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}});
      if (Kde.Tisk) vyplnPozadi();
      KresliObsah(Kde, ax, ay, r);
      c.ClipReset();
    }
  }
  c.XXPen.SetWidth(tloustkaPera);
  c.Brush.SetColor(clWhite);
  c.Brush.SetStyle(bsClear);
}

void tOblastTiskuVTisku::KresliObsah(tPlatno& Kde, Double ax, Double ay, const tRozmery& r) {
  auto* rt = static_cast<tRozvrzeniTisku*>(Kde.AktRT);
  tProjekt* projekt = rt->Projekt();
  if (!projekt) return;
  tUniCanvas& c = *Kde.UniCanvas;
  const Single tloustkaPera = c.XXPen.Width();
  auto* painterCanvas = dynamic_cast<tTvlPainterCanvas*>(&c);
  QPainter* painter = painterCanvas ? painterCanvas->RenderTarget() : nullptr;

  auto naDesetitisiciny = [](Double v) { return std::nearbyint(v * 10000) / 10000; };
  Integer px0, py0, px1, py1;
  Kde.TransMonXy(naDesetitisiciny(ax), naDesetitisiciny(ay), px0, py0);
  Kde.TransMonXy(naDesetitisiciny(ax + r.w), naDesetitisiciny(ay - r.h), px1, py1);
  const QRect obdelnik(QPoint(px0, py0), QPoint(px1, py1));

  const QTransform puvodniTransformace = painter ? painter->worldTransform() : QTransform();
  if (painter && Uhel != 0) {
    Double sx, sy;
    Kde.TransMonXyDouble(ax, ay, sx, sy);
    QTransform t;
    t.translate(sx, sy);
    t.rotate(-Uhel * 180 / std::numbers::pi);
    t.translate(-sx, -sy);
    painter->setWorldTransform(t, true);
  }
  const tArrayOfDoublePoint hranice =
      PrevedBodyRamceDoRozvrzeni(r.Ramec->DejBodyHranice(), ax, ay, r.W, r.H, r.w, r.h);
  c.ClipSet(hranice);

  tPlatno oblast;
  oblast.Assign(&Kde);
  oblast.PlusX = px0;
  oblast.PlusY = py0;
  oblast.PosunX = r.Ramec->DejLevyHorniRohRamceX();
  oblast.PosunY = r.Ramec->DejLevyHorniRohRamceY();
  oblast.LimX1 = oblast.PosunX;
  oblast.LimY1 = oblast.PosunY - r.H;
  oblast.LimX2 = oblast.PosunX + r.W;
  oblast.LimY2 = oblast.PosunY;
  const Double k = r.m > 0 ? 1000 / r.m : 1;
  oblast.fKX = Kde.fKX * k;
  oblast.fKY = Kde.fKY * k;
  oblast.fKoef = Kde.fKoef * k;
  oblast.BezierNLQ1 = oblast.TransPrj(1) * oblast.TransPrj(1);
  oblast.BezierNLQ0 = oblast.TransPrj(3) * oblast.TransPrj(3);
  oblast.SpocitejTloustkyCar(false, r.m);
  oblast.RastrKrat = 1;
  oblast.PovolitCislovaniRostlin = TisknoutCislovaniRostlin;
  oblast.PovoleneSrafovani = TisknoutSrafovaniVlastni ? TisknoutSrafovani : projekt->Vykres->ZobrazeneSrafovaniXXX;
  if (projekt->Rastr && projekt->Rastr->Velikost > 0)
    while (oblast.TransMon(projekt->Rastr->Velikost * oblast.RastrKrat) <= 4 && oblast.RastrKrat < 1e9)
      oblast.RastrKrat *= 10;

  const tViditelnostVrstev* viditelnost = ViditelneVrstvyPouzit ? &ViditelneVrstvy : rt->DejViditelneVrstvy();
  try {
    tVypujcenePlatno vypujcene(c, &oblast);
    Boolean prerusil = false;
    const Boolean bezWms = Sel || !TisknoutWms, bezDxf = Sel || !TisknoutDxf;
    if (Obsah != 1)
      projekt->PrekresliNove(&oblast, coPozadi, obdelnik, false, prerusil, viditelnost, bezWms, bezDxf, r.m,
                             !TisknoutRastr, false);
    else if (TObject* teren = DejAktTeren(*projekt))
      // The current terrain model as its window draws it; without one only the
      // background and the frame show.
      PrekresliTerenNove(*projekt, &oblast, coPozadi, obdelnik, teren, false, prerusil, viditelnost, bezWms, bezDxf,
                         r.m, !TisknoutRastr, false);
  } catch (...) {
    oblast.UniCanvas = nullptr;
    c.ClipReset();
    if (painter) painter->setWorldTransform(puvodniTransformace);
    throw;
  }
  oblast.UniCanvas = nullptr;

  if (Kde.Tisk && BarvaRameckuBgra != 0 && !hranice.empty()) {
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetColor(ZamenBarvuBgraSPozadim(BarvaRameckuBgra, Kde.Pozadi));
    c.XXPen.SetWidth(tloustkaPera);
    tArrayOfDoublePoint uzavreny = hranice;
    uzavreny.push_back(hranice.front());
    c.PolyLine(uzavreny.data(), static_cast<Integer>(uzavreny.size()));
  }
  c.ClipReset();
  if (painter) painter->setWorldTransform(puvodniTransformace);
}
