// Perennials in the 3D views: a solitary flower as its VD2 drawing facing the viewer or
// as a textured ball, sized by the season; a bed as scattered drawings or balls, or a
// slab; with their mulch.
#include "canvas/Platno.h"
#include "databanks/Drevina.h"
#include "databanks/KresleniDrevin.h"
#include "databanks/Koruna3D.h"
#include "databanks/Vdf2Kresba.h"
#include "elements/DokumentPrvku.h"
#include "elements/Kvetina.h"
#include "elements/MulcNaTerenu.h"
#include "elements/Plochy3D.h"
#include "elements/Rostlina3D.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "elements/Zahon.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/KontextGl.h"
#include "gl3d/VyskaTerenu.h"

#include <GL/gl.h>

namespace {

// Month 6 stands in when the context has no document, so the seasonal choices below still have a
// month to work with.
Integer Mesic(const tPlatno& Kde) {
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  return pr ? pr->DejVykres().AktMesic : 6;
}

// The flowers show when the drawing's month gives the flower picture of the perennial.
Boolean KvetyTrvalky(const tPlatno& Kde, const tDrevina* d, Boolean aStalezeleny) {
  // A context without a document is judged by a default-constructed `tVykres`. Of the returned
  // ways of drawing only 3 counts as flowering.
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  return DejZpusobKresleniTrvalek(pr ? pr->DejVykres() : tVykres(), d, aStalezeleny) == 3;
}

// A ball of the plant's width and height standing at the current origin.
void KresliKouli(tPlatno& Kde, Double aSirka, Double aVyska, TAlphaColor aListy, TAlphaColor aKvety, const tDrevina* d,
                 const tVolbyKoruny& aVolby) {
  // The calls act on the ball in reverse order: it is turned by 90° so that its own z axis stands
  // upright, then stretched, then lifted by half its height. With a width of 0.4 and a height of
  // 0.6 the centre lies at 0.3 and the ball reaches from 0 to 0.6. Turning it after the stretch
  // would lay the height on its side.
  glPushMatrix();
  glTranslated(0, aVyska / 2, 0);
  glScaled(aSirka, aVyska, aSirka);
  glRotated(90, 1, 0, 0);
  KresliKouliRostliny_GL(Kde, Mesic(Kde), aListy, aKvety, d, aVolby);
  glPopMatrix();
}

// The perennial's drawing where drawn shapes may be used, else nil for the ball.
const tVdf2Kresba* KresbaTrvalky(const tPlatno& Kde, const tRostlinaObj& r) {
  // Returning nullptr here is what sends both callers to the ball, even for a plant that has a
  // drawing.
  if (!Kde.SmiKresleneTvary()) return nullptr;
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  return KresbyVdf2().DejKresbu(r.Rost, pr ? pr->DejDrevinyMale() : nullptr);
}

// The callers take 0 as nothing to draw and hand other values to the drawing as the picture to
// show.
Integer ZpusobKresbyTrvalky(const tPlatno& Kde, const tDrevina* d, Boolean aStalezeleny) {
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  return DejZpusobKresleniTrvalek(pr ? pr->DejVykres() : tVykres(), d, aStalezeleny);
}

}  // namespace

void tKvetina::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, true) || JeVykacena(DokumentPrvku(Kde), *r)) return;
  Double z = 0;
  // A flower outside the terrain is skipped altogether, mulch included. Without a terrain z stays
  // 0.
  if (const iVyskaTerenu* teren = VyskaTerenu(&Kde); teren && !teren->ZjistiVysku(X, Y, z)) return;
  const tKresleni3D kresleni(Kde);
  // The mulch comes before the month test, so it stays visible in months when the plant itself is
  // not.
  KresliMulcRostliny_GL(Kde, *r, X, Y);
  const Integer mesic = Mesic(Kde);
  if (!JeVidetVMesici(static_cast<Word>(mesic))) return;
  const tDrevina* d = DejDrevinu();
  if (!d) return;
  NastavRezimBarevGl(Kde, 0, true);
  glTranslated(X, z + NadTerenem, -Y);
  // The stored height is divided by 100 and then scaled by the season: a height of 60 with a
  // seasonal scale of 0.5 gives 0.3.
  const Double s = DejMeritkoKveteni(d, mesic, Stalezeleny), h = r->Vyska / 100.0;
  if (const tVdf2Kresba* kresba = KresbaTrvalky(Kde, *r)) {
    const Integer zpusob = ZpusobKresbyTrvalky(Kde, d, Stalezeleny);
    // A plant that has a drawing never falls back to the ball: in a wireframe view, or when the
    // way of drawing is 0, nothing is drawn.
    if (Kde.Dratene3D_obrysy || zpusob == 0) return;
    const tOtoceniKPozorovateli otoceni(Kde);
    // One factor on all three axes keeps the drawing's proportions, so its width follows from the
    // height.
    glScaled(h * s, h * s, h * s);
    kresba->GlVykresliBgra(zpusob, TransformujBarvuGl(Kde, BarvaListuBgra), TransformujBarvuGl(Kde, BarvaKvetuBgra), true);
    return;
  }
  tVolbyKoruny volby = VolbyKorunyProjektu(Kde);
  volby.Kvety = KvetyTrvalky(Kde, d, Stalezeleny);
  KresliKouli(Kde, DejPrumerKvetiny(d) * s, h * s, BarvaListuBgra, BarvaKvetuBgra, d, volby);
}

void tZahon::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, r->Vyska != 0)) return;
  const tKresleni3D kresleni(Kde);
  glTranslated(0, NadTerenem, 0);
  const tDrevina* d = DejDrevinu();
  // The thickness is stored in thousandths: 50 becomes 0.05.
  const Double tloustka = r->MulcovaniTloustka / 1000.0;
  if (tloustka > 0) {
    PripravMaterialMulce(Kde, r->MulcovaniMaterial.get());
    KresliPlochuNaTerenu_GL(Kde, DejObrys(), tloustka);
  }
  NastavRezimBarevGl(Kde, 0, true);
  const Integer mesic = Mesic(Kde);
  tVolbyKoruny volby = VolbyKorunyProjektu(Kde);
  const Boolean zima = JeZimniMesic(mesic) && !Stalezeleny;
  // These values hold for a bed that is not evergreen in a winter month: full scale and a flat
  // layer 0.02 high.
  Double s = 1, vyska = 0.02;
  const Boolean kvety = KvetyTrvalky(Kde, d, Stalezeleny);
  if (!zima) {
    s = DejMeritkoKveteni(d, mesic, Stalezeleny);
    vyska = r->Vyska / 100.0 * s;
  }
  // Plants that would not rise above the mulch are left out. In winter a layer of 0.02 disappears
  // under mulch of 0.05, and only the mulch is drawn. Without mulch the test does not apply.
  if (tloustka > 0 && vyska <= tloustka) return;
  // A bed without a known perennial always becomes a slab, so the code after this block can rely
  // on `d`.
  if (Pokryv || !d) {
    // A slab: speckled by the colours' weights where the view allows textures.
    const iDokumentPrvku* pr = DokumentPrvku(Kde);
    if (!Kde.Dratene3D_obrysy && volby.Texturovat)
      ZacniTexturuPokryvu_GL(TexturaPokryvu(zima, d ? kvety : !pr || pr->DejVykres().ZobrazitKvety));
    else if (!Kde.Dratene3D_obrysy)
      GlBarvaAlfa(Kde, zima ? DejBarvuPalety(4) : VylosujBarvuListuBgra(0));
    KresliPlochuNaTerenu_GL(Kde, DejObrys(), vyska);
    UkonciOlisteniSteny_GL();
    return;
  }
  // Takes back the lift applied at the start, because each plant below adds `NadTerenem` to its
  // own height. Without this the lift would count twice.
  glTranslated(0, -NadTerenem, 0);
  const Double sirka = DejMeritkoTrvalky(d) * s;
  const iVyskaTerenu* teren = VyskaTerenu(&Kde);
  volby.Kvety = kvety;
  const tVdf2Kresba* kresba = KresbaTrvalky(Kde, *r);
  const Integer zpusob = ZpusobKresbyTrvalky(Kde, d, Stalezeleny);
  if (kresba && (Kde.Dratene3D_obrysy || zpusob == 0)) return;
  // The shape is fetched once and reused for every plant in the bed. For balls it is built from
  // nullptr and never drawn.
  const tVdf2KresleniOpakovane tvar(kresba ? kresba->DejTvar(zpusob) : nullptr);
  // The scattering calls the lambda with each plant's place, size and colours. An empty height
  // function tells it that there is no terrain.
  RozptylTrvalky(vyska, kresba != nullptr,
                 teren ? tVyskaTerenu([teren](Double x, Double y, Double& z) { return teren->ZjistiVysku(x, y, z); })
                       : tVyskaTerenu(),
                 [&](const tTrvalkaZahonu& t) {
                   glPushMatrix();
                   glTranslated(t.x, t.z + NadTerenem, -t.y);
                   if (kresba) {
                     // Each plant a little tilted, mirrored or narrower, so a bed is no row of copies.
                     {
                       // The inner braces end the life of `otoceni` before `glPopMatrix`, so that
                       // the viewer rotation is finished while this plant's matrix is still on the
                       // stack.
                       const tOtoceniKPozorovateli otoceni(Kde);
                       glRotated(t.Naklon, 0, 0, 1);
                       // A negative x scale mirrors the plant. `SkalaX` changes the width alone,
                       // while `Velikost` sizes all three axes.
                       glScaled((t.Zrcadlit ? -t.SkalaX : t.SkalaX) * t.Velikost, t.Velikost, t.Velikost);
                       tvar.GlVykresliBgra(TransformujBarvuGl(Kde, t.BarvaListuBgra), TransformujBarvuGl(Kde, t.BarvaKvetuBgra));
                     }
                     glPopMatrix();
                     return;
                   }
                   // Winter leaves dark red stems with white.
                   KresliKouli(Kde, sirka, t.Velikost, zima ? DejBarvuPalety(4) : t.BarvaListuBgra,
                               zima ? DejBarvuPalety(15) : (kvety ? t.BarvaKvetuBgra : 0), d, volby);
                   glPopMatrix();
                 });
}
