/*
 * Draws a maker's product by passing its maker and product codes to a catalogue registered from
 * outside, together with the element's place and angle. The catalogue may be absent or not know
 * the product, so the plan falls back to a cross, the bounds to a square around it, and the
 * description to an empty text, while the 3D view draws nothing without a catalogue. The classes
 * for the makers differ only in their codes, colour category and wording.
 */
#include "elements/VlozenyPrvekDxf.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "elements/DokumentPrvku.h"
#include "elements/HotoveObjektyDxf.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/TexturyGl.h"
#include "gl3d/VyskaTerenu.h"

#include <GL/gl.h>
#include <numbers>

namespace {

// Not owned and null until NastavHotoveObjektyDxf is called; each use here tests it first.
iHotoveObjektyDxf* Katalog = nullptr;

constexpr Double RadNaStupne = 180 / std::numbers::pi;

}  // namespace

void NastavHotoveObjektyDxf(iHotoveObjektyDxf* aKatalog) { Katalog = aKatalog; }
iHotoveObjektyDxf* HotoveObjektyDxf() { return Katalog; }

tVlozenyPrvekDxf::tVlozenyPrvekDxf(iDokumentPrvku* pr, QString aIdVyrobce)
    : tPrvekPudorysu(pr), IdVyrobce(std::move(aIdVyrobce)) {}

template <class P>
void tVlozenyPrvekDxf::Pole(P& p) {
  // The order is the stream's order. DopadovaPlocha is tied to file version 6104, so it stays
  // behind the older fields.
  p(IdVyrobce, IdVyrobku, TisknoutVPudorysu, Zobrazit3D);
  p.Od(6104, DopadovaPlocha);
}

void tVlozenyPrvekDxf::Put(TStream& s) const {
  tPrvekPudorysu::Put(s);
  ZapisPole(s, *this);
}

void tVlozenyPrvekDxf::Get(TStream& s) {
  tPrvekPudorysu::Get(s);
  NactiPole(s, *this);
}

// The element's own choice wins; with 0 the drawing's setting decides, and a canvas without a
// document shows the area.
Boolean tVlozenyPrvekDxf::ZobrazitDopadovouPlochu(const tPlatno& Kde) const {
  if (DopadovaPlocha == 1) return false;
  if (DopadovaPlocha >= 2) return true;
  const auto* dokument = dynamic_cast<const iDokumentPrvku*>(Kde.Projekt);
  return !dokument || dokument->DejVykres().ZobrazitBezpecnostniZony;
}

void tVlozenyPrvekDxf::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (Kde.Tisk && !TisknoutVPudorysu) return;
  UniBarvaBgra(Kde, DejKategoriiVlozenehoPrvku(), nullptr, 0);
  Kde.UniCanvas->Brush.SetStyle(bsClear);
  const Boolean nemenitTloustku = Kde.DxfNemenitTloustkuCary, nemenitBarvy = Kde.DxfNemenitBarvy;
  // Puts the canvas flags back on leaving, even by an exception; otherwise the elements drawn next
  // would inherit them.
  struct tObnova {
    tPlatno& Kde;
    Boolean Tloustka, Barvy;
    ~tObnova() {
      Kde.DxfNemenitTloustkuCary = Tloustka;
      Kde.DxfNemenitBarvy = Barvy;
    }
  } obnova{Kde, nemenitTloustku, nemenitBarvy};
  Kde.DxfNemenitTloustkuCary = true;
  Kde.DxfNemenitBarvy = true;
  if (!Katalog || !Katalog->Zobraz2D(Kde, IdVyrobce, IdVyrobku, ZobrazitDopadovouPlochu(Kde), ax, ay, Uhel + au)) {
    // A cross 2 units wide marks a product that cannot be drawn, so that it can still be seen and
    // picked; it ignores the angle.
    Kde.UniCanvas->Line(ax - 1, ay - 1, ax + 1, ay + 1);
    Kde.UniCanvas->Line(ax - 1, ay + 1, ax + 1, ay - 1);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

Double tVlozenyPrvekDxf::HowFar(Double ax, Double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

void tVlozenyPrvekDxf::Zobraz_GL(tPlatno& Kde) {
  // Drawn in the 3D pass and in the shadow pass (zcStin), but not in the wire outline mode.
  if (!(Kde.Co.Contains(zc3D) || Kde.Co.Contains(zcStin)) || !Zobrazit3D || Kde.Dratene3D_obrysy || !Katalog) return;
  Double vyska = 0;
  if (const iVyskaTerenu* teren = VyskaTerenu(&Kde)) {
    // No terrain height at this point means no object; without any terrain it stands at height 0.
    if (!teren->ZjistiVysku(X, Y, vyska)) return;
    vyska += 0.01;
  }
  NastavRezimBarevGl(Kde, 2, false);
  PovolTexturovani(false);
  // The matrix is popped on leaving even if the catalogue throws, so the move and turn do not
  // reach other elements.
  struct tMatice {
    tMatice() { glPushMatrix(); }
    ~tMatice() { glPopMatrix(); }
  } matice;
  // Moved first and turned second, the object turns about its own origin and not about the plan's.
  glTranslated(X, vyska, -Y);
  glRotated(Uhel * RadNaStupne, 0, 1, 0);
  Katalog->Zobraz3D(Kde, IdVyrobce, IdVyrobku);
}

void tVlozenyPrvekDxf::DejPouziteVlozeneDxf(QStringList& aKam) { aKam << IdVyrobce + u'\t' + IdVyrobku; }

// The catalogue's limits are in the product's own coordinates and are turned with the element. The
// fallback from -1 to 1 is exactly the cross drawn by Zobraz, hence its zero angle.
void tVlozenyPrvekDxf::PripravBBox2D() {
  tDoubleRect l;
  if (Katalog && Katalog->Limity2D(IdVyrobce, IdVyrobku, l))
    BBox2D.SetRectangle_TwoCornersRotated(static_cast<Single>(X), static_cast<Single>(Y), static_cast<Single>(Uhel),
                                          static_cast<Single>(l.Left), static_cast<Single>(l.Bottom),
                                          static_cast<Single>(l.Right), static_cast<Single>(l.Top));
  else
    BBox2D.SetRectangle_TwoCornersRotated(static_cast<Single>(X), static_cast<Single>(Y), 0, -1, -1, 1, 1);
  BBox2DState = bbsReady;
}

// aText becomes part of the format string, so a percent sign in it would be taken for a
// placeholder; the codes are passed as arguments and may hold one.
Word tVlozenyPrvekDxf::KdoJsem(tWhoAmi* info, Word aKod, const QString& aText) const {
  if (info) {
    info->Kat = 9;
    info->KKat = DejKategoriiVlozenehoPrvku();
    info->Info1 = Format(aText + tr("\"%0:s\", kód výrobku: \"%1:s\""), {IdVyrobce, IdVyrobku});
    QString nazev, popis;
    info->Info2 = Katalog && Katalog->DejPopisVyrobku(IdVyrobce, IdVyrobku, nazev, popis)
                      ? nazev + QStringLiteral(". ") + popis
                      : QString();
  }
  return aKod;
}

Word tVlozenyPrvekDxf_Saternus::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  return KdoJsem(info, kpVlozenyPrvekDxf_Saternus, tr("Herní prvky Saternus - výrobce: "));
}

Word tVlozenyPrvekDxf_Herold::WhoAmI(tWhoAmi* info, iDokumentPrvku*) const {
  return KdoJsem(info, kpVlozenyPrvekDxf_Herold, tr("Herní prvky Herold - výrobce: "));
}
