/*
 * Draws one plant from its grown tree model in the way that suits its size on screen. The size is
 * projected first and compared with two configured thresholds, which choose between a shaded crown
 * left to the caller, a snapshot and the full model. Definitions, snapshots and individuals come
 * from shared caches, and the result tells the caller whether the plant was drawn or has to be
 * drawn another way. The snapshot and the model are drawn inside a pushed matrix that is restored
 * on every return.
 */
#include "plantlook/ModelyStromu3D.h"

#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "databanks/Drevina.h"
#include "databanks/VelikostRostliny.h"
#include "gl3d/KontextGl.h"
#include "plantlook/KresleniModeluStromu.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuJedinec.h"
#include "plantlook/ModelyStromuCache.h"
#include "plantlook/SnimkyModeluStromuCache.h"
#include "platform/Vyjimky.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// Months count from 1, so April reads index 3. Any other number gives 0, which the drawing of the
// leaves takes as none.
Byte IndexMesice(const Byte (&aMesice)[12], Integer aMesic) {
  return aMesic >= 1 && aMesic <= 12 ? aMesice[aMesic - 1] : 0;
}

// The largest distance on screen from the foot to the crown's upper corners.
Double VelikostNaObrazovce(Single W, Single H) {
  // With the foot at (400, 500) and the corners at (370, 420) and (430, 420) the result is about
  // 85 pixels.
  Double x0, y0, z0, s = 0;
  ProjektujBodGl(0, 0, 0, x0, y0, z0);
  for (const Double sx : {Double(W), -Double(W)}) {
    Double x, y, z;
    ProjektujBodGl(sx, H, W, x, y, z);
    s = std::max(s, std::hypot(x - x0, y - y0));
  }
  return s;
}

void KresliModel(tPlatno& Kde, const tDrevina& d, const tModelStromuDefinice& def, tModelStromuJedinec& j,
                 Integer aMesic, Single M, Single k, Single T, Single W, Single H, Double x, Double y) {
  j.AktualniDelitelVelikosti = M * k;
  // The individual belongs to the cache and is shared between plants, so it may still have the
  // size of the last one drawn. Resizing is skipped when the size is the same.
  if (j.MinulaVelikost != T) {
    const Single F = DejVelikostniFaktorRostliny(static_cast<Word>(std::lround(100 * W)), static_cast<Word>(std::lround(100 * H)));
    j.NastavVelikost(F * def.fKmenyTloustka, def.fSpojovaniVetviKoeficient, T);
  }
  // The turn depends on the position alone, so a plant keeps it from frame to frame while its
  // neighbours differ. At x = 10 and y = 4 the fraction is about 0.304, which is 109 degrees; the
  // floor keeps it within 0 to 1 for negative positions too.
  Double otoceni = (x + 0.175 * y) / 3.238721;
  otoceni -= std::floor(otoceni);
  glScaled(M * k, M * k, M * k);
  glRotated(otoceni * 360, 0, 1, 0);
  tModelStromuVykreslovani v;
  v.MaxVelikost = T;
  const Single F0 = DejVelikostniFaktorRostliny(static_cast<Word>(d.Cha.Sirka), static_cast<Word>(d.Cha.Vyska));
  KresliKmenModeluStromu(Kde, def, j, v, 4, d.Cha.Kura, F0);
  const Byte listy = IndexMesice(d.Cha.kListy, aMesic);
  if (listy != 0 && !Kde.Dratene3D_obrysy) KresliOlisteniModeluStromu(Kde, def, j, v, M * k, listy);
}

}  // namespace

tVysledekModelu3D tModelyStromu3D::Kresli(tPlatno& Kde, const tDrevina& d, const tTvar& aTvar, Integer aMesic, Single W,
                                           Single W0, Single H, Double x, Double y) {
  const Double S = VelikostNaObrazovce(W, H);
  const Integer prahStinovane = Konfigurace().StinovaneMistoModeluOdVelikosti;
  const Integer prahSnimku = Konfigurace().SnimkyMistoModeluOdVelikosti;
  // The smaller sizes are tested first, and a threshold of 0 turns its step off. With thresholds
  // 10 and 60, a size of 8 is shaded, 40 is a snapshot and 200 the model.
  if (prahStinovane > 0 && S <= prahStinovane) return tVysledekModelu3D::Stinovane;
  const Boolean snimek = prahSnimku > 0 && S <= prahSnimku;
  if (Kde.Dratene3D_obrysy) return tVysledekModelu3D::Nakresleno;
  tModelyStromuDefiniceCachePolozka* polozka = nullptr;
  try {
    polozka = DefiniceModeluStromu().DejPolozku(d.Zadal & 0x7FFF, d.Cislo & 0x7FFF, nullptr, true);
  } catch (const Exception&) {
    // The reader has told the user once; the plant draws another way.
  }
  if (!polozka || !polozka->ModelExistuje() || !polozka->Definice) return tVysledekModelu3D::Nahradni;
  const tModelStromuDefinice& def = *polozka->Definice;
  const Single vyskaM = d.Cha.Vyska / 100.0F, sirkaM = d.Cha.Sirka / 100.0F;
  const Integer R = tModelStromuJedinec::SpocitejPomerStran(W, H);
  const Integer R0 = tModelStromuJedinec::SpocitejPomerStran(sirkaM, vyskaM);
  // The drawn size in percent of the recorded one, taken from the larger dimension: 5 m of a plant
  // recorded with 2000 cm is 25. It is capped at 100 below.
  Single P = 100;
  if (d.Cha.Vyska >= d.Cha.Sirka && d.Cha.Vyska > 0)
    P = H * 10000 / d.Cha.Vyska;
  else if (d.Cha.Sirka >= 1)
    P = W0 * 10000 / d.Cha.Sirka;
  P = std::min<Single>(P, 100);
  const Cardinal seminko = Konfigurace().usernr;
  if (snimek) {
    glPushMatrix();
    // Its destructor restores the matrix on each way out, also when no snapshot is available.
    struct tKonec {
      ~tKonec() { glPopMatrix(); }
    } konec;
    const tOtoceniKPozorovateli otoceni(Kde);
    const Double E = otoceni.Nadhled();
    tParametrySnimku p;
    p.Definice = &def;
    p.DefiniceHash = polozka->DefiniceHash;
    p.Seminko = static_cast<int32_t>(seminko);
    p.MaximalniVyskaCm = d.Cha.Vyska;
    p.TvarKoruny = aTvar;
    p.Nadhled = static_cast<SmallInt>(std::lround(E));
    p.VelikostProcent = static_cast<SmallInt>(std::lround(P));
    p.PomerStran = R;
    p.StdPomerStran = R0;
    p.BarvaOlisteni = IndexMesice(d.Cha.kListy, aMesic);
    p.BarvaKvetu = IndexMesice(d.Cha.kKvety, aMesic);
    p.BarvaPlodu = IndexMesice(d.Cha.kPlody, aMesic);
    p.BarvaKury = d.Cha.Kura;
    const tModelStromuSnimek* s = SnimkyModeluStromu().DejSnimek(p);
    if (!s) return tVysledekModelu3D::Nahradni;
    s->GlZobraz(Kde, H, static_cast<Single>(E), R);
    return tVysledekModelu3D::Nakresleno;
  }
  const Integer Rk = tModelStromuSnimek::SjednotPomerStran(static_cast<SmallInt>(R), static_cast<SmallInt>(R0));
  // When the tree is neither in memory nor on disk, it is grown inside this call and the drawing
  // waits for it.
  tModelStromuJedinec* j = JedinciModeluStromu().DejPolozku({&def, polozka->DefiniceHash, seminko, Rk, aTvar}, true);
  if (!j) return tVysledekModelu3D::Nahradni;
  const Single G = def.fOpravdovyRust;
  Single T = P, k = 1;
  // The model is not shrunk below the definition's limit by size alone; scaling does the rest. For
  // G = 60 and P = 30, T is 45 and k is 0.667, so T times k is still 30.
  if (G > P) {
    T = (P + G) / 2;
    k = P / T;
  }
  if (R > 100) k *= R / 100.0F;
  glPushMatrix();
  struct tKonec {
    ~tKonec() { glPopMatrix(); }
  } konec;
  KresliModel(Kde, d, def, *j, aMesic, vyskaM, k, T, W, H, x, y);
  return tVysledekModelu3D::Nakresleno;
}

tModelyStromu3D& ModelyStromu3DProgramu() {
  static tModelyStromu3D modely;
  return modely;
}
