/*
 * Draws a library picture as a small mark on the plan and as an upright textured rectangle in 3D.
 * A 3D pass first works out the view's direction and tilt relative to the picture, gives up if
 * they deviate too far, and only then loads the picture and places it on the terrain. The loaded
 * picture and the failure flag are a cache keyed by nothing, so whoever changes ObrazekInterniId
 * has to call UvolniObrazek before the new picture can appear, as Get does.
 */
#include "elements/VlozenyObrazek3D.h"

#include "canvas/Kresleni2DTvary.h"
#include "canvas/Obrazek.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Uhly.h"
#include "elements/KodyPrvku.h"
#include "elements/Plochy3D.h"
#include "gl3d/ObrazekGl.h"
#include "gl3d/VyskaTerenu.h"
#include "platform/Vyjimky.h"
#include "resources/VlozeneObrazkyDat.h"

#include <GL/gl.h>
#include <cmath>

namespace {
// Degrees in a radian: multiplying gives degrees, dividing gives radians, so 90 / Stupne is about
// 1.571.
constexpr Double Stupne = 180 / M_PI;
}  // namespace

tVlozenyObrazek3D::tVlozenyObrazek3D(iDokumentPrvku* pr) : tPrvekPudorysu(pr) {}

// The loaded picture is a cache: a copy loads its own.
tVlozenyObrazek3D::tVlozenyObrazek3D(const tVlozenyObrazek3D& z)
    : tPrvekPudorysu(z),
      Vyska(z.Vyska),
      Sirka(z.Sirka),
      ZachovatProporce(z.ZachovatProporce),
      PotlacitPudorysPriTisku(z.PotlacitPudorysPriTisku),
      OtacetKPozorovateli(z.OtacetKPozorovateli),
      NezobrazovatPresOdklon(z.NezobrazovatPresOdklon),
      NadZemi(z.NadZemi),
      ObrazekInterniId(z.ObrazekInterniId) {}

// Defined here because the header only declares tObrazek, and unique_ptr needs the complete type
// to delete it.
tVlozenyObrazek3D::~tVlozenyObrazek3D() = default;

template <class P>
void tVlozenyObrazek3D::Pole(P& p) {
  // The order is the order in the stream, shared by Put and Get; moving a field makes saved
  // projects unreadable.
  p(Vyska, Sirka, ZachovatProporce, PotlacitPudorysPriTisku, OtacetKPozorovateli, NezobrazovatPresOdklon, NadZemi,
    ObrazekInterniId);
}

void tVlozenyObrazek3D::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tVlozenyObrazek3D::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
  // The id just read may name another picture than the one loaded.
  UvolniObrazek();
}

std::unique_ptr<tObjektTV> tVlozenyObrazek3D::Klonuj() const { return std::make_unique<tVlozenyObrazek3D>(*this); }

void tVlozenyObrazek3D::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (PotlacitPudorysPriTisku && Kde.Tisk) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 69, nullptr, 0);
  // A width of 3 gives a filled disc of radius 0.5 inside a mark of radius 1.5; a zero width draws
  // neither.
  if (const Double r = Sirka / 6; r > 0) {
    c.Brush.SetColor(c.XXPen.Color());
    c.Brush.SetStyle(bsSolid);
    c.Ellipse(ax - r, ay + r, ax + r, ay - r);
    c.Brush.SetStyle(bsClear);
  }
  if (const Double R = Sirka / 2; R > 0) {
    // A picture that turns has no fixed direction, so the circle it sweeps is drawn; a fixed one
    // shows its width as a line and an arrow from its front.
    if (OtacetKPozorovateli) {
      c.XXPen.SetStyle(psDash);
      c.Ellipse(ax - R, ay + R, ax + R, ay - R);
      c.XXPen.SetStyle(psSolid);
    } else {
      const Double u = Uhel + au;
      const auto bod = [&](Double x, Double y) {
        OtocBod(x, y, u);
        return tDoublePoint{ax + x, ay + y};
      };
      const tDoublePoint a = bod(-R, 0), b = bod(R, 0), s1 = bod(0, -R), s2 = bod(0, -R / 2);
      c.Line(a.x, a.y, b.x, b.y);
      KresliSipku(&Kde, s1.x, s1.y, s2.x, s2.y, 60, 0.3);
    }
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tVlozenyObrazek3D::HowFar(Double ax, Double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

void tVlozenyObrazek3D::ZmenVelikost(Double aKoeficient, Boolean aZmenitIPolohu) {
  tPrvekPudorysu::ZmenVelikost(aKoeficient, aZmenitIPolohu);
  Sirka *= aKoeficient;
}

Word tVlozenyObrazek3D::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  if (info) {
    info->Kat = 10;
    info->KKat = 69;
    info->Info1 = Format(tr("Šířka %.2n m, výška %.2n m, nad zemí %.2n m"), {Sirka, Vyska, NadZemi});
    info->Info2 = Format(tr("Max. úhel pozorování %.1n°"), {NezobrazovatPresOdklon});
  }
  return kpVlozenyObrazek3D;
}

void tVlozenyObrazek3D::PripravObalku() {
  tPrvekPudorysu::PripravObalku();
  // Half the width as a radius covers the picture at whatever angle it stands.
  Obalka.ZvetsiOKruh(X, Y, Sirka / 2);
}

void tVlozenyObrazek3D::UvolniObrazek() {
  fNactenyObrazek.reset();
  fChybaPriNacitaniObrazku = false;
}

// Loads at most once: a loaded picture or a remembered failure ends the call at once. An id the
// library does not know sets neither, so the next drawing looks it up again.
void tVlozenyObrazek3D::NactiObrazekZKnihovny() {
  if (fChybaPriNacitaniObrazku || fNactenyObrazek) return;
  try {
    const auto* polozka = VlozeneObrazkyDat::KnihovnaVlozenychObrazku().NajdiPodleID(ObrazekInterniId);
    if (!polozka) return;
    // A file that cannot be decoded stays as a picture without pixels: not tried again.
    fNactenyObrazek = std::make_unique<tObrazek>(polozka->Soubor, false, 0, 0, false, 0, 255, false, 0);
    fNactenyObrazek->PrevedNaBGRA();
  } catch (const std::exception&) {
    // The conversion may throw after the picture was made; a half-prepared one must not be drawn.
    fNactenyObrazek.reset();
    fChybaPriNacitaniObrazku = true;
  }
}

// The tilt limit holds for both kinds, the direction limit only for a picture with its own angle.
// With a limit of 50, a tilt of 60 hides even a picture that turns to the observer.
Boolean tVlozenyObrazek3D::JeViditelnyZUhlu(Double aUhel, Double aSklon) const {
  if (std::fabs(aSklon) > NezobrazovatPresOdklon) return false;
  if (OtacetKPozorovateli) return true;
  return UhelMeziSmery(aUhel / Stupne, 0) * Stupne <= NezobrazovatPresOdklon;
}

void tVlozenyObrazek3D::Zobraz_GL(tPlatno& Kde) {
  if (Kde.Dratene3D_obrysy || !Kde.Par3D) return;
  Double uhel = 0, sklon = 0, otoceni = Uhel * Stupne;
  if (Kde.Perspektiva) {
    const auto* p = dynamic_cast<const tParPerspektiva0Obj*>(Kde.Par3D);
    if (!p) return;
    // The vector to the observer, turned by a quarter turn: an observer 5 below the picture on the
    // plan gives (5, 0), the side the plan's arrow comes from.
    const Double kPozorovateli = UhelVektoru(Y - p->StredY, p->StredX - X) * Stupne;
    if (!OtacetKPozorovateli) uhel = kPozorovateli - Uhel * Stupne;
    sklon = p->SklonPohledu();
    if (OtacetKPozorovateli) otoceni = kPozorovateli;
  } else {
    const auto* a = dynamic_cast<const tParAxonometrie0Obj*>(Kde.Par3D);
    if (!a) return;
    if (!OtacetKPozorovateli) uhel = a->Otoceni - Uhel * Stupne;
    sklon = a->Nadhled();
    if (OtacetKPozorovateli) otoceni = a->Otoceni;
  }
  if (!JeViditelnyZUhlu(uhel, sklon)) return;
  NactiObrazekZKnihovny();
  if (fChybaPriNacitaniObrazku || !fNactenyObrazek || !JePruchod(Kde, true)) return;
  fVyskaTerenu = 0;
  if (const iVyskaTerenu* teren = VyskaTerenu(&Kde)) {
    // Where the terrain has no height the picture is left out; elsewhere it is raised by 0.01
    // above the surface.
    if (!teren->ZjistiVysku(X, Y, fVyskaTerenu)) return;
    fVyskaTerenu += 0.01;
  }
  tKresleni3D kresleni(Kde);
  // The plan's Y runs along minus Z in OpenGL, whose Y is the height.
  glTranslated(X, NadZemi + fVyskaTerenu, -Y);
  if (Sirka > 0 && Vyska > 0) {
    glRotated(otoceni, 0, 1, 0);
    glDrawSvisle(*fNactenyObrazek, Sirka, Vyska);
  }
}
