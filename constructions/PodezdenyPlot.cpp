/*
 * Draws, saves and imports a fence whose posts and fields are not stored but laid out anew by
 * ZobrazUseky at each drawing. Zobraz and Zobraz_GL hand it one callback for a post and one for
 * the field between two posts, so the plan and the 3D view follow the same layout. The plan runs
 * the layout once for each hatch and once for the outlines; 3D needs a single run and takes its
 * heights from the posts or from the terrain. The old format is read by hand, in an order of its
 * own.
 */
#include "constructions/PodezdenyPlot.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "core/Geometrie3D.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/UlozenyStavGl.h"
#include "gl3d/VyskaTerenu.h"
#include "project/Projekt.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

namespace {

// The old record keeps these sizes as small integers: a stored 250 with ii.mul of 100 gives 250 *
// 100 / 10000 = 2.5.
Double SkalovanePodezdivky(TStream& s, const tImportInfo& ii) { return NactiStarySmallInt(s) * ii.mul / 10000; }

void KresliObrys(tPlatno& Kde, const tBod* Body, Integer Pocet) {
  std::vector<tDoublePoint> b;
  // i runs up to Pocet inclusive and wraps, so four corners give five points and the polyline
  // closes on its first one.
  for (Integer i = 0; i <= Pocet; ++i) b.push_back({Body[i % Pocet].xx, Body[i % Pocet].yy});
  Kde.UniCanvas->PolyLine(b.data(), Pocet + 1);
}

}  // namespace

tPodezdenyPlot::tPodezdenyPlot(iDokumentPrvku* pr) : tLomenice(pr) {
  // Inside a project the four materials are copied from its defaults; otherwise fixed colours are
  // set.
  if (tProjekt* p = ProjektPrvku(pr)) {
    MaterialZdi->Assign(p->Podezdeny_MaterialZdi.get());
    VrsekZdi->Assign(p->Podezdeny_VrsekZdi.get());
    MaterialSloupku->Assign(p->Podezdeny_MaterialSloupku.get());
    VrsekSloupku->Assign(p->Podezdeny_VrsekSloupku.get());
  } else {
    MaterialZdi->SetBarva(7, 0, 0);
    VrsekZdi->SetBarva(7, 0, 0);
    MaterialSloupku->SetBarva(8, 0, 0);
    VrsekSloupku->SetBarva(8, 0, 0);
  }
  VratitVychoziTvar();
}

tPodezdenyPlot::~tPodezdenyPlot() = default;

void tPodezdenyPlot::VratitVychoziTvar() {
  // Removing the lines first lets this reset an edited fence too. The new line is 3 long; with the
  // default sizes its two end posts leave 2.6 free, which makes a single field.
  OdstranCary();
  const tVrchol v[2] = {{0, -1.5, 0}, {0, 1.5, 0}};
  VytvorCaru(2, v, 0xF001);
}

template <class P>
void tPodezdenyPlot::Pole(P& p) {
  p(TypPole, BarvaPole, *MaterialZdi, *VrsekZdi, *MaterialSloupku, *VrsekSloupku, VyskaPole, SirkaPole, VyskaPodezdivky,
    SirkaPodezdivky, VyskaSloupku, SirkaSloupku, SlVnitrni, SlVnejsi, Rovnomerne, Sikmo, VyskaOblouku);
  // Records too old to hold this flag read as true, whereas a new fence and one from the
  // old-format import have false.
  p.OdJinak(4111, SloupkyAzKZemi, [](TStream&) { return true; });
  p.Od(6103, *SrafovaniPodezdivka, *SrafovaniSloupek);
}

void tPodezdenyPlot::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tPodezdenyPlot::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tPodezdenyPlot::Klonuj() const { return std::make_unique<tPodezdenyPlot>(*this); }

void tPodezdenyPlot::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  UniBarvaBgra(Kde, 45, nullptr, 0);
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  const auto sloupek = [&](tPlatno* k, Boolean Srafovat, tPodezdeny_Sloupek& s) {
    // A place without a post still arrives with ex set, because the fields need its cut line; typ
    // 4 marks it, and its four corners coincide, so there is nothing to draw.
    if (!s.ex || s.typ == 4) return;
    if (Srafovat)
      SrafovaniSloupek->VysrafujZadanouOblast(*k, 4, s.K.data(), this, 0);
    else
      KresliObrys(*k, s.K.data(), 4);
  };
  const auto pole = [&](tPlatno* k, Boolean Srafovat, tPodezdeny_Sloupek&, tPodezdeny_Sloupek&, tPodezdeny_zidka& p) {
    // Without a plinth there is no area to fill, so the field is just its axis, drawn in the
    // outline pass alone.
    if (SirkaPodezdivky == 0 || VyskaPodezdivky == 0) {
      if (!Srafovat) k->UniCanvas->Line(p.o1.xx, p.o1.yy, p.o2.xx, p.o2.yy);
      return;
    }
    const tBod r[4] = {p.r1, p.r2, p.r3, p.r4};
    if (Srafovat)
      SrafovaniPodezdivka->VysrafujZadanouOblast(*k, 4, r, this, 0);
    else
      KresliObrys(*k, r, 4);
  };
  const Single kryti = c.Opacity();
  if ((SrafovaniPodezdivka->Typ != 0 || SrafovaniSloupek->Typ != 0) && Kde.PovoleneSrafovani >= 0 &&
      (!Sel || Konfigurace().SrafyVybranychPrvkuZobrazit())) {
    if (Sel) c.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
    // Hatches come before the outlines so that the lines stay on top. Each run leaves the other
    // callback empty, since either hatch may be switched off by itself.
    if (SrafovaniPodezdivka->Typ != 0) ZobrazUseky(&Kde, true, nullptr, pole, false);
    if (SrafovaniSloupek->Typ != 0) ZobrazUseky(&Kde, true, sloupek, nullptr, false);
    // The multiplied opacity has to be undone here, or the 0.3 below would be applied on top of
    // the hatch factor.
    c.SetOpacity(kryti);
    c.Brush.SetStyle(bsClear);
  }
  if (Sel) c.OpacityMultiply(0.3f);
  ZobrazUseky(&Kde, false, sloupek, pole, false);
  c.SetOpacity(kryti);
  if (Sel) {
    const tLomenaCara& l = DejLomenouCaru(0);
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true, KresliUsek);
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
  }
}

Word tPodezdenyPlot::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 7;
    info->KKat = 45;
    info->Info1 = Format(tr("Výška %f, šířka pole %f"), {VyskaPole, SirkaPole});
  }
  return kpPodezdenyPlot;
}

void tPodezdenyPlot::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchodTeles(Kde)) return;
  NastavRezimBarevGl(Kde, 2, false);
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  // The lowest terrain height is the foot of posts and plinths, so no gap opens under them where
  // the ground falls away.
  const Double zem = NejnizsiVyskaTerenu(Kde);
  const Boolean teren = VyskaTerenu(Kde) != nullptr;
  // Height becomes GL's y and the plan's y becomes -z: the point (2, 3) at height 1 turns into (2,
  // 1, -3).
  const auto gl = [](const tBod& b, Double h) { return TVector3f{Single(b.xx), Single(h), Single(-b.yy)}; };
  const auto boky = [&](const std::array<tBod, 4>& K, Double od, Double po, const tMaterial& m) {
    mglPriprav(m, Kde);
    KresliKvadr(Kde, K[0].xx, K[0].yy, K[1].xx, K[1].yy, K[2].xx, K[2].yy, K[3].xx, K[3].yy, true, od, po, po, 0, -1, -1, -1,
                4 | 8 | 16 | 32, m.JeTextura(), 0, false);
  };
  const auto sloupek = [&](tPlatno*, Boolean, tPodezdeny_Sloupek& s) {
    if (!s.ex || s.typ == 4) return;
    // A post standing on the plinth is split: with the default heights and vys 0, wall material
    // goes from the ground to 0.3 and post material from there to 1.4. If the plinth is missing or
    // at least as high as the post, the post's own material covers the whole height.
    if (!SloupkyAzKZemi && VyskaPodezdivky > 0 && VyskaPodezdivky < VyskaSloupku) {
      boky(s.K, s.vys + VyskaPodezdivky, s.vys + VyskaSloupku, *MaterialSloupku);
      boky(s.K, zem, s.vys + VyskaPodezdivky, *MaterialZdi);
    } else {
      boky(s.K, zem, s.vys + VyskaSloupku, *MaterialSloupku);
    }
    mglPriprav(*VrsekSloupku, Kde);
    KresliKvadr(Kde, s.K[0].xx, s.K[0].yy, s.K[1].xx, s.K[1].yy, s.K[2].xx, s.K[2].yy, s.K[3].xx, s.K[3].yy, true, zem,
                s.vys + VyskaSloupku, s.vys + VyskaSloupku, 0, -1, -1, -1, 1, VrsekSloupku->JeTextura(), 0, false);
    PovolTexturovani(false);
  };
  const auto pole = [&](tPlatno*, Boolean, tPodezdeny_Sloupek& s1, tPodezdeny_Sloupek& s2, tPodezdeny_zidka& p) {
    // A level field takes the mean of its two posts, so 1.0 and 1.4 give 1.2 at both ends. With
    // Sikmo each end follows the terrain under the left plinth edge instead, and a failed height
    // query leaves the field out.
    Double z1 = (s1.vys + s2.vys) / 2, z2 = z1;
    if (Sikmo) {
      z1 = z2 = 0;
      if (teren) {
        if (!VyskaNaTerenu(Kde, p.r1.xx, p.r1.yy, Tr, 0.01)) return;
        z1 = Tr.Vyska;
        if (!VyskaNaTerenu(Kde, p.r2.xx, p.r2.yy, Tr, 0.01)) return;
        z2 = Tr.Vyska;
      }
    }
    if (SirkaPodezdivky > 0 && VyskaPodezdivky > 0) {
      const tBod r[4] = {p.r1, p.r2, p.r3, p.r4};
      // Matches the order of r: start and end on the left, then end and start on the right.
      const Double z[4] = {z1, z2, z2, z1};
      mglPriprav(*VrsekZdi, Kde);
      NastavTexturuVodorovne(Single(p.r2.xx - p.r1.xx), Single(p.r2.yy - p.r1.yy), 1, 0);
      KresliPolygonF(Kde, {gl(r[3], z[3] + VyskaPodezdivky), gl(r[2], z[2] + VyskaPodezdivky), gl(r[1], z[1] + VyskaPodezdivky),
                           gl(r[0], z[0] + VyskaPodezdivky)}, false);
      PovolTexturovani(false);
      mglPriprav(*MaterialZdi, Kde);
      for (Integer i = 0; i < 4; ++i) {
        const Integer j = (i + 1) % 4;
        NastavTexturuSvisle(Single(r[j].xx - r[i].xx), Single(r[j].yy - r[i].yy), 1, 0);
        const Double dole1 = teren ? zem : z[i], dole2 = teren ? zem : z[j];
        KresliPolygonF(Kde, {gl(r[i], dole1), gl(r[i], z[i] + VyskaPodezdivky), gl(r[j], z[j] + VyskaPodezdivky), gl(r[j], dole2)},
                       false);
      }
      PovolTexturovani(false);
    }
    if (VyskaPole <= 0) return;
    // The panel floats 0.02 above the plinth, so with z1 = 0 and the default sizes it spans 0.32
    // to 1.32.
    const Double b1 = z1 + VyskaPodezdivky + 0.02, b2 = z2 + VyskaPodezdivky + 0.02;
    std::vector<TVector3f> panel = {gl(p.o1, b1), gl(p.o1, b1 + VyskaPole)};
    if (VyskaOblouku != 0) {
      const Double l = std::hypot(p.o2.xx - p.o1.xx, p.o2.yy - p.o1.yy);
      // Steps of about 0.1 along the field, at most 30. A very short field gets one step, and then
      // the loop below adds no points.
      const Integer n = static_cast<Integer>(std::clamp(std::nearbyint(l / 0.1), 1.0, 30.0));
      // Radius of the circle through both top corners with the given rise: a length of 2 and a
      // rise of 0.5 give (0.25 + 1) / 1 = 1.25. At the middle x = 0 and the whole 0.5 is added; at
      // the ends x = 1 and 0.5 - (1.25 - 0.75) = 0. A negative rise mirrors the arc downwards.
      const Double rho = std::fabs((VyskaOblouku * VyskaOblouku + l * l / 4) / (2 * VyskaOblouku));
      for (Integer j = 1; j < n; ++j) {
        const Double t = Double(j) / n, x = l / 2 - t * l;
        const Double vrch = b1 + VyskaPole + (b2 - b1) * t +
                            std::copysign(std::fabs(VyskaOblouku) - (rho - std::sqrt(std::max(0.0, rho * rho - x * x))), VyskaOblouku);
        panel.push_back(gl({p.o1.xx + (p.o2.xx - p.o1.xx) * t, p.o1.yy + (p.o2.yy - p.o1.yy) * t}, vrch));
      }
    }
    panel.push_back(gl(p.o2, b2 + VyskaPole));
    panel.push_back(gl(p.o2, b2));
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    if (TypPole != 2 && TypPole <= 3) {
      NastavSrafuGl(Kde, TypPole == 0 ? 1 : TypPole == 1 ? 0 : 2, 1);
      NastavTexturuSvisle(Single(p.o2.xx - p.o1.xx), Single(p.o2.yy - p.o1.yy), 12, 0);
    }
    if (!Kde.Dratene3D_obrysy) GlBarvaBgr(Kde, StandardniPaleta[BarvaPole]);
    // The panel is a single sheet that must show from both sides; the attribute pop below brings
    // culling back.
    glDisable(GL_CULL_FACE);
    if (VyskaOblouku > 0 || VyskaOblouku == 0) {
      KresliPolygonF(Kde, panel, false);
    } else {
      // A sagging top makes the outline concave, which a plain GL polygon can't fill, so it is
      // tessellated. The normal comes from both bottom corners and the first top corner, which
      // never lie on one line while the panel has height and length.
      tmglDynAxyz_D obrys;
      for (const TVector3f& b : panel) obrys.PridejBod_Single(b);
      TVector3f normala;
      NormalaTrojuhelnikuF(normala, panel.front(), panel.back(), panel[1]);
      KresliPolygonTeselaci(Kde, obrys, normala, {}, false);
    }
    PovolTexturovani(false);
    // The lit material follows the colour; restoring the colour by the pop alone leaves the
    // panel's colour in the material of the next wall and posts.
    glColor3ub(255, 255, 255);
    ObnovAtributyGl();
  };
  ZobrazUseky(&Kde, false, sloupek, pole, false);
  ObnovAtributyGl();
  PovolTexturovani(false);
}

void tPodezdenyPlot::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  const Byte typ = NactiStaryByte(s);
  // Types are counted from 1 here: 3 becomes 2, and both 0 and 1 become 0.
  TypPole = typ != 0 ? typ - 1 : 0;
  // Both sides' materials come before both tops, unlike in Pole; the bytes must be consumed in
  // this order.
  for (tMaterial* m : {MaterialZdi.get(), MaterialSloupku.get(), VrsekZdi.get(), VrsekSloupku.get()})
    m->SetTextInt(NactiStaryByte(s));
  // The panel height and, below, the plinth width come from the element's general sizes, not from
  // this part of the stream.
  VyskaPole = ii.sy * ii.mul / 10000;
  SirkaPole = SkalovanePodezdivky(s, ii);
  VyskaPodezdivky = SkalovanePodezdivky(s, ii);
  SirkaPodezdivky = ii.sx * ii.mul / 10000;
  VyskaSloupku = SkalovanePodezdivky(s, ii);
  SirkaSloupku = SkalovanePodezdivky(s, ii);
  SlVnitrni = SkalovanePodezdivky(s, ii);
  SlVnejsi = SkalovanePodezdivky(s, ii);
  PreskocStareBajty(s, 1);
  BarvaPole = NactiStaryByte(s);
  Rovnomerne = NactiStaryBoolean(s);
  Sikmo = NactiStaryBoolean(s);
  VyskaOblouku = SkalovanePodezdivky(s, ii);
  SloupkyAzKZemi = false;
}
