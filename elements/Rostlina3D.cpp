/*
 * Settles how a woody plant appears in the 3D view and draws it there with OpenGL. Drawing an
 * element first resolves a drawing kind and a fallback kind from its own choice, the project's
 * choice and what the context permits. From the resolved kind the drawing then works downwards,
 * grown model, new drawing, old drawing, and ends with the shaded crown when nothing before it
 * took the plant. Placement goes through the OpenGL matrix stack, so every push needs its pop on
 * each way out. The grown models are reached through an installed pointer; while it is null the
 * fallback kind is used.
 */
#include "elements/Rostlina3D.h"

#include "canvas/Platno.h"
#include "databanks/Drevina.h"
#include "databanks/Koruna3D.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/TvarKorunyVdf.h"
#include "elements/DokumentPrvku.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "elements/Kvetina.h"
#include "elements/MulcNaTerenu.h"
#include "elements/Plochy3D.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaModel3D.h"
#include "gl3d/KontextGl.h"
#include "gl3d/VyskaTerenu.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// Null when the context has no document, so callers must keep a default of their own for that
// case.
const tVykres* VykresKontextu(const tPlatno& Kde) {
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  return pr ? &pr->DejVykres() : nullptr;
}

Boolean StinovyPruchod(const tPlatno& Kde) { return Kde.Co.Contains(zcStin); }

// Months 1 to 12 read entries 0 to 11. Any other month gives 0, which for leaves makes the old
// drawing decline.
Byte IndexMesice(const Byte (&aMesice)[12], Integer aMesic) {
  return aMesic >= 1 && aMesic <= 12 ? aMesice[aMesic - 1] : 0;
}

// The old shape drawing of the record; false when it has none to draw.
Boolean KresliStarouKresbu(tPlatno& Kde, const tDrevina& d, const tTvar& aTvar, Integer aMesic, Double W, Double H) {
  const Byte listy = IndexMesice(d.Cha.kListy, aMesic);
  if (d.Tva.Letni3D == 0 || listy == 0) return false;
  tVDFtvar* tvar = VDFtvary().DejTvar(d.Tva.Letni3D);
  if (!tvar) return false;
  // With wireframe outlines on nothing is drawn, yet the result is still true, so the caller does
  // not go on to the shaded crown.
  if (!Kde.Dratene3D_obrysy) NastavTvarKorunyVdf(Kde, tvar, aTvar, W / 2, H, listy, d.Cha.Kura);
  return true;
}

// The record's new-style drawing facing the viewer; false when it has none that loads.
Boolean KresliNovouKresbu(tPlatno& Kde, const tRostlinaObj& r, const tDrevina& d, const tTvar& aTvar, Integer aMesic,
                          Single W, Single H) {
  if (d.Tva.NovyLetni3D == 0) return false;
  tNovaKresbaCache* kresba = NoveKresby().DejKresbu(d.Tva.NovyLetni3D, true);
  if (!kresba) return false;
  const tVykres* v = VykresKontextu(Kde);
  // Age limits flowers and fruits only in a drawing with Realna set. With Vek 2, Stari 3 and
  // KvetyOd 6 the sum 5 is too low and the flag is false.
  const Boolean kvetyAPlody = !v || !v->Realna || r.Vek + v->Stari >= d.Cha.KvetyOd;
  glPushMatrix();
  Boolean hotovo = false;
  {
    // The inner block ends this object's life before glPopMatrix, so whatever its destructor does
    // still falls inside the pushed matrix.
    const tOtoceniKPozorovateli otoceni(Kde);
    hotovo = kresba->GlZobrazDrevinu(&Kde, aTvar, H, W, IndexMesice(d.Cha.kListy, aMesic),
                                     IndexMesice(d.Cha.kKvety, aMesic), IndexMesice(d.Cha.kPlody, aMesic), d.Cha.Kura,
                                     kvetyAPlody);
  }
  glPopMatrix();
  return hotovo;
}

}  // namespace

Integer DejZpusobKresleni3D(const tPlatno& Kde, tKresleniRostlin aPrvku, tKresleniRostlin aProjektu) {
  const tVykres* v = VykresKontextu(Kde);
  if (v && !v->NLQ_D3) return kr_Stinovane;
  switch (aPrvku != kr_DleNastaveni ? aPrvku : aProjektu) {
    // Old drawings are also refused in the shadow pass; new drawings and models are not.
    case kr_StareKresby: return Kde.SmiKresleneTvary() && !StinovyPruchod(Kde) ? kr_StareKresby : kr_Stinovane;
    case kr_3dModely: return kr_3dModely;
    case kr_NoveKresby: return Kde.SmiKresleneTvary() ? kr_NoveKresby : kr_Stinovane;
    default: return kr_Stinovane;
  }
}

// A project choice of models becomes new drawings here, so the fallback never names the kind that
// has just failed. NLQ_D3 needs no test: with it off DejZpusobKresleni3D never returns the model
// kind, and only that kind leads to the fallback.
Integer DejNahradniZpusobKresleni3D(const tPlatno& Kde, tKresleniRostlin aProjektu) {
  switch (aProjektu == kr_3dModely ? kr_NoveKresby : aProjektu) {
    case kr_StareKresby: return Kde.SmiKresleneTvary() && !StinovyPruchod(Kde) ? kr_StareKresby : kr_Stinovane;
    case kr_NoveKresby: return Kde.SmiKresleneTvary() ? kr_NoveKresby : kr_Stinovane;
    default: return kr_Stinovane;
  }
}

// Without a document the defaults of tVolbyKoruny stand.
tVolbyKoruny VolbyKorunyProjektu(const tPlatno& Kde) {
  tVolbyKoruny volby;
  if (const tVykres* v = VykresKontextu(Kde)) {
    volby.Texturovat = v->NLQ_D3 && !v->TexturyBarvou;
    volby.Kvety = v->ZobrazitKvety;
    volby.Plody = v->ZobrazitPlody;
    volby.Zima = JeZimniMesic(v->AktMesic);
  }
  return volby;
}

void KresliRostlinu3D(tPlatno& Kde, const tRostlinaObj& r, Double x, Double y, Double aPata, const tDrevina& d,
                      Integer aMesic, Integer aZpusob, Integer aNahradni, Integer aMaxSirkaCm) {
  if (d.TypPolozky > 9) return;
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  Single H = 0, W = 0;
  SpoctiRozmery(d, r.Vek, r.Vyska, r.Sirka, r.OmezenaVyska, r.KoeficientRustu, pr, H, W);
  // Kept from before the cap, because the model needs both widths.
  const Single W0 = W;
  // Centimetres to metres: 150 caps the crown at 1.5, while 0 or less leaves it alone.
  if (aMaxSirkaCm > 0) W = std::min<Single>(W, aMaxSirkaCm / 100.0F);
  // The negated comparisons also turn away NaN, and do so before any matrix is pushed.
  if (!(W > 0) || !(H > 0)) return;
  const tVykres* v = VykresKontextu(Kde);
  tTvar tvar = d.Cha.Koruna;
  // The element's own outline wins over the databank's. Otherwise a plant in a Realna drawing
  // keeps Koruna0 until its age reaches KorunaZlom.
  if (r.Par & rpVlastniTvar)
    tvar = r.Tvar;
  else if (v && v->Realna && r.Vek + v->Stari < d.Cha.KorunaZlom)
    tvar = d.Cha.Koruna0;
  const Integer mesic = aMesic != 0 ? aMesic : (v ? v->AktMesic : 6);
  glPushMatrix();
  // Pops the matrix on every return below, including the one inside the switch.
  struct tKonec {
    ~tKonec() { glPopMatrix(); }
  } konec;
  if (aPata != 0) glTranslated(0, aPata, 0);
  Integer zpusob = aZpusob;
  if (zpusob == kr_3dModely) {
    iModelyStromu3D* modely = ModelyStromu3D();
    switch (modely ? modely->Kresli(Kde, d, tvar, mesic, W, W0, H, x, y) : tVysledekModelu3D::Nahradni) {
      case tVysledekModelu3D::Nakresleno: return;
      case tVysledekModelu3D::Stinovane: zpusob = kr_Stinovane; break;
      case tVysledekModelu3D::Nahradni: zpusob = aNahradni; break;
    }
  }
  if (zpusob == kr_NoveKresby) {
    if (KresliNovouKresbu(Kde, r, d, tvar, mesic, W, H)) return;
    zpusob = kr_StareKresby;
  }
  if (zpusob == kr_StareKresby && KresliStarouKresbu(Kde, d, tvar, mesic, W, H)) return;
  KresliKorunu_GL(Kde, tvar, v ? v->AktMesic : mesic, W / 2, H, d, VolbyKorunyProjektu(Kde));
}

void KresliRostlinuNaMiste3D(tPlatno& Kde, const tRostlinaObj& r, const tDrevina& d, Double x, Double y,
                             Double aNadTerenem, tKresleniRostlin aKreslit, tKresleniRostlin aProjektu,
                             Integer aMaxSirkaCm) {
  Double z = 0;
  if (const iVyskaTerenu* teren = VyskaTerenu(&Kde); teren && !teren->ZjistiVysku(x, y, z)) return;
  glPushMatrix();
  // Plan y runs along negative z in OpenGL. On terrain of height 2 with aNadTerenem 0.5 the foot
  // lies at 2.51.
  glTranslated(x, z + 0.01 + aNadTerenem, -y);
  KresliRostlinu3D(Kde, r, x, y, 0, d, 0, DejZpusobKresleni3D(Kde, aKreslit, aProjektu),
                   DejNahradniZpusobKresleni3D(Kde, aProjektu), aMaxSirkaCm);
  glPopMatrix();
}

namespace {
// Not owned: nothing here deletes it, so the installer must keep the object alive while it is set.
iModelyStromu3D* ModelyStromu = nullptr;
}  // namespace

void NastavModelyStromu3D(iModelyStromu3D* aModely) { ModelyStromu = aModely; }
iModelyStromu3D* ModelyStromu3D() { return ModelyStromu; }

void tRostlina::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, true) || JeVykacena(DokumentPrvku(Kde), *r) || r->Rost < 0) return;
  const tKresleni3D kresleni(Kde);
  if (r->MulcovaniTloustka > 0) {
    // Off the terrain neither the plant nor its mulch shows; the mulch lies round the
    // trunk also where the databank lacks the plant.
    Double z = 0;
    if (const iVyskaTerenu* teren = VyskaTerenu(&Kde); teren && !teren->ZjistiVysku(X, Y, z)) return;
    KresliMulcRostliny_GL(Kde, *r, X, Y);
  }
  const tDrevina* d = DejDrevinu();
  if (!d) return;
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  // The final 0 means no width cap. Without a document the project's choice counts as shaded.
  KresliRostlinuNaMiste3D(Kde, *r, *d, X, Y, NadTerenem, Kreslit, pr ? pr->DejVykres().KreslitSolitery : kr_Stinovane, 0);
}
