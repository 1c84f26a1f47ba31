// The plantings in the 3D views: trees and shrubs along a row or over a group, a wall of
// climbers, a ground-cover slab, and their mulch.
#include "canvas/Platno.h"
#include "databanks/Drevina.h"
#include "databanks/KresleniDrevin.h"
#include "databanks/Koruna3D.h"
#include "elements/DokumentPrvku.h"
#include "elements/MulcNaTerenu.h"
#include "elements/Plochy3D.h"
#include "elements/ProchazeniCar.h"
#include "elements/RadovaVysadba.h"
#include "elements/Rostlina3D.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "elements/Skupina.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/DrapovaniCar.h"
#include "gl3d/PolygonyGl.h"
#include "gl3d/VyskaTerenu.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// Sharing of one crown texture and drawing among the plants, also after an error.
class tSdilenaKoruna {
public:
  tSdilenaKoruna() { ZapniSdilenouTexturuKoruny(); }
  ~tSdilenaKoruna() { VypniSdilenouTexturuKoruny(); }
  tSdilenaKoruna(const tSdilenaKoruna&) = delete;
  tSdilenaKoruna& operator=(const tSdilenaKoruna&) = delete;
};

Byte IndexMesice(const Byte (&aMesice)[12], Integer aMesic) {
  return aMesic >= 1 && aMesic <= 12 ? aMesice[aMesic - 1] : 0;
}

Integer Mesic(const tPlatno& Kde) {
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  return pr ? pr->DejVykres().AktMesic : 6;
}

// The month's foliage of a taxon as a GL colour; its bark where the month has none.
void BarvaOlisteni(tPlatno& Kde, const tDrevina& d) {
  if (Kde.Dratene3D_obrysy) return;
  const Byte listy = IndexMesice(d.Cha.kListy, Mesic(Kde));
  GlBarvaAlfa(Kde, DejBarvuPalety(listy != 0 ? listy : d.Cha.Kura));
}

// A strip of the half-width round the row's line, lengthened at both ends by it.
tArrayOfBod PasKolemCary(const tRadovaVysadba& aRada, Double aPolovina) {
  const tLomenaCara& c = aRada.DejLomenouCaru(0);
  tArrayOfBod pas;
  for (const Boolean obracene : {false, true}) {
    std::vector<tVrchol> v =
        OdsadCaru(c.Vrcholy.data(), c.PocetVrcholu(), c.tCary, obracene ? -aPolovina : aPolovina, obracene);
    ProdluzKonceCary(v.data(), static_cast<Integer>(v.size()), aPolovina, true, true);
    ProjdiCaru(nullptr, &pas, 0, aRada.X, aRada.Y, aRada.Uhel, static_cast<Integer>(v.size()), v.data(),
               c.tCary & ~tcUzavrena, 0, false, true, PridejUsekDoBodu);
  }
  return pas;
}

// The row's line as the wall of climbers follows it, its curves flattened coarsely: the
// wall is drawn in every 3D frame.
tArrayOfBod CaraSteny(const tRadovaVysadba& aRada) {
  const tLomenaCara& c = aRada.DejLomenouCaru(0);
  tArrayOfBod body;
  ProjdiCaru(nullptr, &body, 0, aRada.X, aRada.Y, aRada.Uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false,
             true, PridejUsekDoBodu, 0.0009);
  return body;
}

}  // namespace

tArrayOfBod tVysadba::DejObrys() const {
  tArrayOfBod body;
  if (PocetCar() == 0) return body;
  const tLomenaCara& c = DejLomenouCaru(0);
  ProjdiCaru(nullptr, &body, 0, X, Y, Uhel, c.PocetVrcholu(), c.Vrcholy.data(), c.tCary, 0, false, true,
             PridejUsekDoBodu);
  if (body.size() >= 2 && body.front() == body.back()) body.pop_back();
  return body;
}

void tVysadba::KresliRostlinuNaPozici(tPlatno& Kde, const tDrevina& d, Double x, Double y, tKresleniRostlin aKreslit,
                                      Integer aMaxSirkaCm) {
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  KresliRostlinuNaMiste3D(Kde, *r, d, x, y, NadTerenem, aKreslit, pr ? pr->DejVykres().KreslitSkupiny : kr_Stinovane,
                          aMaxSirkaCm);
}

void tRadovaVysadba::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, true) || JeVykacena(DokumentPrvku(Kde), *r)) return;
  const tDrevina* d = DejDrevinu();
  if (!d) return;
  const tKresleni3D kresleni(Kde);
  const iDokumentPrvku* pr = DokumentPrvku(Kde);
  Single vyska = 0, sirka = 0;
  SpoctiRozmery(*d, r->Vek, r->Vyska, r->Sirka, r->OmezenaVyska, r->KoeficientRustu, pr, vyska, sirka);
  const iVyskaTerenu* teren = VyskaTerenu(&Kde);
  if (Typ == 4) {
    // Climbers: an upright wall of the plant's height along the line, laid over the ground.
    NastavRezimBarevGl(Kde, 0, true);
    ZacniOlisteniSteny_GL(Kde, Mesic(Kde), *d, VolbyKorunyProjektu(Kde));
    PolozCaruNaTeren(Kde, CaraSteny(*this), [&](const tKusCary& k) {
      Double z1 = 0, z2 = 0;
      if (teren && (!teren->ZjistiVysku(k.x1, k.y1, z1) || !teren->ZjistiVysku(k.x2, k.y2, z2))) return;
      z1 += NadTerenem;
      z2 += NadTerenem;
      const auto gl = [](Double x, Double y, Double z) { return TVector3f{Single(x), Single(z), Single(-y)}; };
      KresliPolygonF(Kde, {gl(k.x1, k.y1, z1), gl(k.x2, k.y2, z2), gl(k.x2, k.y2, z2 + vyska), gl(k.x1, k.y1, z1 + vyska)},
                     false);
    });
    UkonciOlisteniSteny_GL();
  } else if (Typ == 3) {
    // A clipped hedge is one block of foliage of its clipped width and height.
    const Double w = OmezSirka > 0 ? std::min<Double>(sirka, OmezSirka / 100.0) : sirka;
    if (vyska > 0 && w > 0) {
      NastavRezimBarevGl(Kde, 0, true);
      BarvaOlisteni(Kde, *d);
      glTranslated(0, NadTerenem, 0);
      KresliPlochuNaTerenu_GL(Kde, PasKolemCary(*this, w / 2), vyska);
      glTranslated(0, -NadTerenem, 0);
    }
  } else {
    const tSdilenaKoruna sdileni;
    for (const tBod& b : DejPozice(X, Y, Uhel, Spon > 0 ? Spon / 100.0 : 0.001))
      KresliRostlinuNaPozici(Kde, *d, b.xx, b.yy, Kreslit, Typ == 3 ? OmezSirka : 0);
  }
  if (r->MulcovaniTloustka <= 0) return;
  PripravMaterialMulce(Kde, r->MulcovaniMaterial.get());
  const Double tloustka = r->MulcovaniTloustka / 1000.0, polomer = r->MulcovaniPolomer;
  if (MulcujeKruhy()) {
    for (const tBod& b : DejPozice(X, Y, Uhel, Spon / 100.0)) KresliKruhNaTerenu_GL(Kde, b.xx, b.yy, tloustka, polomer);
    return;
  }
  KresliPlochuNaTerenu_GL(Kde, PasKolemCary(*this, polomer), tloustka);
}

void tSkupina::Zobraz_GL(tPlatno& Kde) {
  if (!JePruchod(Kde, true) || JeVykacena(DokumentPrvku(Kde), *r)) return;
  const tDrevina* d = DejDrevinu();
  if (!d) return;
  const tKresleni3D kresleni(Kde);
  glTranslated(0, NadTerenem, 0);
  if (r->MulcovaniTloustka > 0) {
    PripravMaterialMulce(Kde, r->MulcovaniMaterial.get());
    KresliPlochuNaTerenu_GL(Kde, DejObrys(), r->MulcovaniTloustka / 1000.0);
  }
  if (Pokryv) {
    Single vyska = 0, sirka = 0;
    SpoctiRozmery(*d, r->Vek, r->Vyska, r->Sirka, r->OmezenaVyska, r->KoeficientRustu, DokumentPrvku(Kde), vyska, sirka);
    NastavRezimBarevGl(Kde, 0, true);
    ZacniOlisteniSteny_GL(Kde, Mesic(Kde), *d, VolbyKorunyProjektu(Kde));
    if (vyska > 0) KresliPlochuNaTerenu_GL(Kde, DejObrys(), vyska);
    UkonciOlisteniSteny_GL();
    return;
  }
  glTranslated(0, -NadTerenem, 0);
  const tSdilenaKoruna sdileni;
  Rozmisti(nullptr, X, Y, Uhel, [&](const tBod& b) { KresliRostlinuNaPozici(Kde, *d, b.xx, b.yy, Kreslit, 0); });
}
