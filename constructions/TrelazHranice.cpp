/*
 * Gives the trellis and the plot boundary their default shapes, storage, plan drawing, description
 * and 3D view. In each class the template Pole is the one list of fields that both Put and Get go
 * through after the base class, so its order is the order in the file. In 3D the trellis cuts its
 * line into pieces over the terrain and stands panels and posts on them. The boundary is either
 * filled or outlined, and its outline follows the terrain when there is one.
 */
#include "constructions/TrelazHranice.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "constructions/Konstrukce.h"
#include "constructions/Ohrady.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PoleZaznamu.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "elements/ProchazeniCar.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/Vykres.h"
#include "elements/DokumentPrvku.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/DrapovaniCar.h"
#include "gl3d/MaterialGl.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/TelesaGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/UlozenyStavGl.h"
#include "gl3d/VyskaTerenu.h"
#include "resources/Material.h"

#include <GL/gl.h>
#include <cmath>

namespace {

// Existing lines are removed first, so a reset of an edited element leaves exactly one line.
void VychoziCara(tLomenice& p, std::initializer_list<tVrchol> aBody, Integer aTyp) {
  p.OdstranCary();
  const std::vector<tVrchol> v(aBody);
  p.VytvorCaru(static_cast<Integer>(v.size()), v.data(), aTyp);
}

// The older colour form: a palette index, 255, 254 and 253 standing for 0, 1 and 2.
TAlphaColor BarvaZIndexu(Byte aIndex) {
  // Index 255 thus becomes 0, the value that tHranice::Zobraz_GL takes as nothing to draw.
  if (aIndex >= 253) return 255u - aIndex;
  return StandardniPaletaBgra[aIndex];
}

TAlphaColor NactiBarvuZIndexu(TStream& s) { return BarvaZIndexu(s.ReadValue<uint8_t>()); }

}  // namespace

// ---- trellis ----

tTrelaz::tTrelaz(iDokumentPrvku* pr) : tLomenice(pr) {
  Material->SetBarva(7, 7, 15);
  VratitVychoziTvar();
}

tTrelaz::~tTrelaz() = default;

void tTrelaz::VratitVychoziTvar() { VychoziCara(*this, {{0, -1.5, 0}, {0, 1.5, 0}}, 0xF001); }

template <class P>
void tTrelaz::Pole(P& p) {
  p(Vyska, *Material);
  // Has to follow the reading of Material, because it replaces the scale just read. It applies
  // only when reading files older than 3370; writing is not affected.
  if (p.Cte() && p.Verze() < 3370) Material->Meritko = 15;
}

void tTrelaz::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tTrelaz::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tTrelaz::Klonuj() const { return std::make_unique<tTrelaz>(*this); }

void tTrelaz::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (DejPocetCar() < 1) return;
  UniBarvaBgra(Kde, 39, nullptr, 0);
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  const tLomenaCara& l = DejLomenouCaru(0);
  // A selected trellis is drawn as its bare line, without the post circles, and the base class
  // then adds its own drawing.
  if (Sel) {
    ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true, KresliUsek);
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
    return;
  }
  const std::vector<tBod> b = BodyPrvniCary(*this, &Kde, ax, ay, au);
  // Draws a post as a circle of radius 0.05, leaving out those whose square is outside the view.
  const auto kruh = [&](const tBod& s) {
    if (!Kde.ObdelnikMinMaxJeMimoLimity(s.xx - 0.05, s.yy - 0.05, s.xx + 0.05, s.yy + 0.05))
      c.Ellipse(s.xx - 0.05, s.yy + 0.05, s.xx + 0.05, s.yy - 0.05);
  };
  // Must come before b[0] is read; the loop after it draws the line and the circle at its far end
  // for each further point.
  if (b.empty()) return;
  kruh(b[0]);
  for (size_t i = 1; i < b.size(); ++i) {
    c.Line(b[i - 1].xx, b[i - 1].yy, b[i].xx, b[i].yy);
    kruh(b[i]);
  }
}

Word tTrelaz::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 7;
    info->KKat = 39;
  }
  return kpTrelaz;
}

tTrelaz::tCastiGl tTrelaz::CastiGl(const tPlatno& Kde) const {
  tCastiGl c;
  std::vector<tBod> vrcholy;
  // The vertices are taken in absolute plan coordinates, so the 3D drawing needs no translation to
  // the element.
  for (Integer i = 0; i < DejLomenouCaru(0).PocetVrcholu(); ++i) vrcholy.push_back(DejAbsBodCary(0, i));
  PolozCaruNaTeren(Kde, vrcholy, [&](const tKusCary& k) {
    const Double d = std::hypot(k.x2 - k.x1, k.y2 - k.y1);
    // A piece of no length has no direction to divide by; it gets neither panel nor post.
    if (d <= 0) return;
    // The posts have a radius of 0.03, so the panel ends stay 0.001 clear of them. A piece from 0
    // to 2 along x gives a panel from 0.031 to 1.969.
    const Double ux = (k.x2 - k.x1) / d * 0.031, uy = (k.y2 - k.y1) / d * 0.031;
    c.Panely.push_back({tBod{k.x1 + ux, k.y1 + uy}, tBod{k.x2 - ux, k.y2 - uy}});
    c.Sloupky.push_back({k.x1, k.y1});
  });
  // Every piece adds only its starting post, so the end of the line needs this one.
  if (!vrcholy.empty()) c.Sloupky.push_back(vrcholy.back());
  return c;
}

void tTrelaz::Zobraz_GL(tPlatno& Kde) {
  // CastiGl reads the first line without checking that it exists, so this test has to come before
  // it.
  if (!JePruchodTeles(Kde) || DejPocetCar() < 1 || DejLomenouCaru(0).PocetVrcholu() < 2) return;
  NastavRezimBarevGl(Kde, 2, false);
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  const tCastiGl casti = CastiGl(Kde);
  mglPriprav(*Material, Kde);
  const auto gl = [](const tBod& b, Double h) { return TVector3f{Single(b.xx), Single(h), Single(-b.yy)}; };
  for (const auto& [P, R] : casti.Panely) {
    tTrCache t1, t2;
    // A panel needs a ground height at both ends; if either is missing, the whole panel is left
    // out.
    if (!VyskaNaTerenu(Kde, P.xx, P.yy, t1, 0.01) || !VyskaNaTerenu(Kde, R.xx, R.yy, t2, 0.01)) continue;
    NastavTexturuSvisle(Single(R.xx - P.xx), Single(R.yy - P.yy), 1, 0);
    // Bottom and top follow the ground at each end, so on a slope the panel is a slanted
    // parallelogram with upright ends.
    KresliPolygonF(Kde, {gl(P, t1.Vyska), gl(P, t1.Vyska + Vyska), gl(R, t2.Vyska + Vyska), gl(R, t2.Vyska)}, false);
  }
  // Texturing is switched off before the posts, which are drawn in a plain palette colour.
  PovolTexturovani(false);
  if (!Kde.Dratene3D_obrysy) GlBarvaBgr(Kde, StandardniPaleta[8]);
  tTrCache tr;
  for (const tBod& P : casti.Sloupky) {
    if (!VyskaNaTerenu(Kde, P.xx, P.yy, tr, 0)) continue;
    glPushMatrix();
    glTranslated(P.xx, tr.Vyska, -P.yy);
    // The posts stand 0.05 above the panels: 2.05 for the default height of 2.0.
    KresliValec(Kde, 0.03, 0.03, Vyska + 0.05, true, false, 12, 1);
    glPopMatrix();
  }
  ObnovAtributyGl();
}

void tTrelaz::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  // One byte of the old record lies between the base class data and the colour; without skipping
  // it the colour would be read from the wrong place.
  PreskocStareBajty(s, 1);
  Material->SetBarva(NactiStaryByte(s), 7, 0);
}

// ---- plot boundary ----

tHranice::tHranice(iDokumentPrvku* pr) : tLomenice(pr), Jmeno(tr("Pozemek")) { VratitVychoziTvar(); }

tHranice::~tHranice() = default;

void tHranice::VratitVychoziTvar() {
  VychoziCara(*this, {{-2.5, -2.5, 0}, {-2.5, 2.5, 0}, {2.5, 2.5, 0}, {2.5, -2.5, 0}}, 0xF00B);
}

template <class P>
void tHranice::Pole(P& p) {
  p(Jmeno);
  // Files older than 5075 hold one palette index byte here, which NactiBarvuZIndexu turns into a
  // full colour.
  p.OdJinak(5075, BarvaMonitorBgra, NactiBarvuZIndexu);
  p.OdJinak(5075, BarvaTiskarnaBgra, NactiBarvuZIndexu);
  // Files older than 5238 have no hatching, so the element keeps the one it was constructed with.
  p.Od(5238, *Srafovani);
}

void tHranice::Put(TStream& s) const {
  tLomenice::Put(s);
  ZapisPole(s, *this);
}

void tHranice::Get(TStream& s) {
  tLomenice::Get(s);
  NactiPole(s, *this);
}

std::unique_ptr<tObjektTV> tHranice::Klonuj() const { return std::make_unique<tHranice>(*this); }

tSrafovaniVPudoryseObj* tHranice::DejSrafovani() { return Srafovani.get(); }

void tHranice::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (DejPocetCar() < 1) return;
  UniBarvaBgra(Kde, 40, nullptr, 0);
  tUniCanvas& c = *Kde.UniCanvas;
  c.Brush.SetStyle(bsClear);
  // The hatching is drawn before the outline so that the line stays on top. For a selected
  // boundary it depends on the configuration.
  if (Srafovani->Typ != 0 && Kde.PovoleneSrafovani >= 0 && (!Sel || Konfigurace().SrafyVybranychPrvkuZobrazit())) {
    // OpacityMultiply changes the canvas's current opacity, so the old value is kept and set again
    // before the outline is drawn.
    const Single kryti = c.Opacity();
    if (Sel) c.OpacityMultiply(Konfigurace().SrafyVybranychPrvkuKryti());
    VykresliSrafy(Kde, 0, 0, *Srafovani);
    c.SetOpacity(kryti);
    c.Brush.SetStyle(bsClear);
  }
  const tLomenaCara& l = DejLomenouCaru(0);
  ProjdiCaru(&Kde, nullptr, 0, ax, ay, Uhel + au, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, !Sel, KresliUsek);
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Word tHranice::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    // The area and length functions are not const, hence the cast.
    auto* ja = const_cast<tHranice*>(this);
    info->Kat = 11;
    info->KKat = 40;
    info->Info1 = Jmeno;
    // The computed area may carry a sign, which fabs removes; the default 5 by 5 square gives
    // 25.00.
    info->Info2 = Format(tr("plocha %.2f m²"), {std::fabs(ja->SpocitejPlochu())}) + QStringLiteral(", ") +
                  Format(tr("obvod %.2f m"), {ja->SpocitejDelku(false)});
  }
  return kpHranice;
}

void tHranice::Zobraz_GL(tPlatno& Kde) {
  // Print and screen have separate colours, and a 0 for the current output ends the method before
  // any GL state is changed.
  const TAlphaColor barva = Kde.Tisk ? BarvaTiskarnaBgra : BarvaMonitorBgra;
  if (!Kde.Co.Contains(zcPovrch) || barva == 0 || DejPocetCar() < 1) return;
  NastavRezimBarevGl(Kde, 2, false);
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  std::vector<tBod> obrys = BodyPrvniCary(*this, &Kde, X, Y, 0);
  const iDokumentPrvku* dokument = DokumentPrvku(Kde);
  // Without a document the boundary is treated as not filled and gets the outline.
  const Boolean vyplnit = dokument && dokument->DejVykres().VybarvitHranicePozemku;
  const Boolean teren = VyskaTerenu(Kde) != nullptr;
  // The level fill is made only without a terrain; with filling on and a terrain shown, neither
  // branch draws.
  if (vyplnit && !teren) {
    if (!Kde.Dratene3D_obrysy) GlBarvaAlfa(Kde, barva);
    tmglDynAxyz_D body;
    // At 0.004 the fill stays just under a building's floor, which lies at 0.005 when there is no
    // terrain.
    for (const tBod& b : obrys) body.PridejXYZ(b.xx, b.yy, 0.004);
    KresliPolygonTeselaci(Kde, body, TVector3f{0, 1, 0}, {}, false);
  } else if (!vyplnit) {
    // The line takes its hue from the palette and only its alpha from the chosen colour:
    // 0x80FF0000 contributes just 0x80.
    if (!Kde.Dratene3D_obrysy) GlBarvaAlfa(Kde, (StandardniPaletaBgra[8] & 0x00FFFFFFu) | (barva & 0xFF000000u));
    glDisable(GL_TEXTURE_2D);
    if (!teren) {
      glBegin(GL_LINE_LOOP);
      for (const tBod& b : obrys) glVertex3d(b.xx, 0.004, -b.yy);
      glEnd();
    } else if (!obrys.empty()) {
      // The terrain run is not closed by itself, so the last point is put in front: points 0, 1,
      // 2, 3 become 3, 0, 1, 2, 3.
      obrys.insert(obrys.begin(), obrys.back());
      PolozCaruNaTeren(Kde, obrys, [&](const tKusCary& k) {
        tTrCache t1, t2;
        // Each piece has its own glBegin and glEnd, so one without a height leaves a gap and the
        // others are still drawn.
        if (!VyskaNaTerenu(Kde, k.x1, k.y1, t1, 0.01) || !VyskaNaTerenu(Kde, k.x2, k.y2, t2, 0.01)) return;
        glBegin(GL_LINES);
        glVertex3d(k.x1, t1.Vyska, -k.y1);
        glVertex3d(k.x2, t2.Vyska, -k.y2);
        glEnd();
      });
    }
  }
  ObnovAtributyGl();
}

void tHranice::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tLomenice::ImportZeStareVerze_Get(s, ii);
  // The old name is a length byte followed by 30 characters. All 31 bytes are read whatever the
  // length, so that the colours after it are found in place. A length of 7 takes bytes 1 to 7, and
  // a larger value than 30 is cut to 30.
  const QByteArray jmeno = [&] {
    QByteArray b(31, 0);
    for (char& z : b) z = static_cast<char>(NactiStaryByte(s));
    return b.mid(1, std::min<int>(static_cast<uint8_t>(b[0]), 30));
  }();
  Jmeno = PrevedKamenickyNaString(jmeno);
  CaraBgra.BarvaBgra = BarvaZIndexu(NactiStaryByte(s));
  // Older files end with the line colour; the two output colours then keep their values, 0 by
  // default, and nothing is drawn in 3D.
  if (ii.OpeningVer > 151) {
    BarvaMonitorBgra = BarvaZIndexu(NactiStaryByte(s));
    BarvaTiskarnaBgra = BarvaZIndexu(NactiStaryByte(s));
  }
}
