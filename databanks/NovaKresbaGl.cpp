// A woody plant drawn in 3D from its new-style drawing: the composed layers as a texture
// on one strip whose rows follow the crown outline.
#include "databanks/NoveKresbyCache.h"

#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "core/PixelyBarvy.h"
#include "databanks/TvarKorunyVdf.h"
#include "gl3d/TexturyCacheGl.h"
#include "gl3d/TexturyGl.h"
#include "resources/VopaBitmap.h"

#include <GL/gl.h>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// The composed bitmap (bytes red, green, blue, alpha; bottom row first) as a picture.
QImage ObrazekNoveKresby(const tVopaBitmap& aBitmapa) {
  QImage o(aBitmapa.Width(), aBitmapa.Height(), QImage::Format_RGBA8888);
  for (Integer y = 0; y < aBitmapa.Height(); ++y)
    std::copy_n(reinterpret_cast<const uchar*>(aBitmapa.GetScanline(aBitmapa.Height() - 1 - y)),
                size_t(aBitmapa.Width()) * 4, o.scanLine(y));
  return o;
}

struct tUlozeneAtributyNoveKresby {
  tUlozeneAtributyNoveKresby() { glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT); }
  ~tUlozeneAtributyNoveKresby() { glPopAttrib(); }
};

}  // namespace

std::optional<std::vector<tRadekNoveKresby>> SpoctiRadkyNoveKresby(const tNovaKresbaParametry& p,
                                                                   const tTvar& aTvarKoruny, Single aVyskaM,
                                                                   Single aSirkaM) {
  if (!p.Pouzitelne()) return std::nullopt;
  const Double d = p.KmenY - p.KorunaVrsek;
  const Double vrchol = std::fabs(d) < 1e-7 ? aVyskaM : aVyskaM / d;
  const Double sirka = p.Polomer > 0 ? aSirkaM * 0.5 / p.Polomer : aSirkaM;
  const Double rozpeti = p.KorunaSpodek - p.KorunaVrsek;
  const Double c = PosledniVyskaObrysu(aTvarKoruny);
  const Double hloubka = aVyskaM * c / 100;
  const bool castecna = c < 100;
  tglVDF_TransPasy polomery{};
  PrevedTvarNaPasy(aTvarKoruny, 0.25, polomery);
  Double maximum = 0;
  for (Integer k = 1; k <= 120; ++k) maximum = std::max<Double>(maximum, polomery[size_t(k)]);
  const Double t = PrumerSpodnichPolomeruKoruny(polomery);

  std::vector<tRadekNoveKresby> radky;
  radky.reserve(122);
  auto pridej = [&radky](Double aTextura, Double aVyska, Double aMeritko) {
    radky.push_back({Single(aTextura), Single(aVyska), Single(aMeritko)});
  };
  if (p.KorunaVrsek > 0) pridej(1, vrchol, t * sirka / maximum);
  for (Integer k = 0; k < 120; ++k) {
    const Double l = k / 119.0;
    Double v = polomery[size_t(k) + 1];
    Double r = p.PasNaPozici(l * tNovaKresbaParametry::PocetPasu());
    if (castecna && l >= 0.8) {
      const Double s = (l - 0.8) / 0.2;
      v = v * (1 - s) + t * s;
      r = r * (1 - s) + p.Polomer * s;
    }
    pridej(1 - (p.KorunaVrsek + l * rozpeti), aVyskaM - l * hloubka, v * sirka / maximum / r * p.Polomer);
  }
  pridej(1 - p.KmenY, 0, t * sirka / maximum);
  // A zero band or radius divides by nothing; a damaged file may hold anything.
  for (const tRadekNoveKresby& r : radky)
    if (!std::isfinite(r.TexturaV) || !std::isfinite(r.Vyska) || !std::isfinite(r.Meritko)) return std::nullopt;
  return radky;
}

Boolean tNovaKresbaCache::GlNahrajTexturu(const tPlatno& Kde, const tNovaKresbaPovoleneSlozky& PovoleneSlozky,
                                          const tNovaKresbaBarvySlozek& BarvySlozek) {
  NactiKresbu();
  if (!fOk) return false;
  tMglTexturyCache& cache = MglTexturyCache();
  const QString klic = SestavHash(PovoleneSlozky, BarvySlozek);
  int index = -1;
  if (cache.JeTexturaPripravena_NovaKresbaDrevin(klic, index)) {
    cache.PouzijTexturu_NovaKresbaDrevin2(Kde, klic, QImage(), index);
  } else {
    const std::unique_ptr<tVopaBitmap> bmp = fKresba->PripravBitmapuZeSlozek2(PovoleneSlozky, BarvySlozek);
    cache.PouzijTexturu_NovaKresbaDrevin2(Kde, klic, ObrazekNoveKresby(*bmp), -1);
  }
  return true;
}

Boolean tNovaKresbaCache::GlZobrazDrevinu(const tPlatno* Kde, const tTvar& aTvarKoruny, Single aVyskaM,
                                          Single aSirkaM, Byte aBarvaOlisteni, Byte aBarvaKvetu, Byte aBarvaPlodu,
                                          Byte aBarvaKury, Boolean aSmiKvetyAPlody) {
  if (!fOk) return false;
  if (!Kde || Kde->Dratene3D_obrysy) return true;
  const tNovaKresbaParametry& p = *fKresbaParametry;
  const std::optional<std::vector<tRadekNoveKresby>> radky = SpoctiRadkyNoveKresby(p, aTvarKoruny, aVyskaM, aSirkaM);
  if (!radky) return false;

  const tNovaKresbaPovoleneSlozky povolene = {aBarvaOlisteni != 0, true, aBarvaOlisteni != 0,
                                              aSmiKvetyAPlody && aBarvaKvetu != 0, aSmiKvetyAPlody && aBarvaPlodu != 0};
  auto barva = [](Byte aIndex) { return ProhodRB(uint32_t(StandardniPaleta[aIndex])); };
  const tNovaKresbaBarvySlozek barvy = {barva(aBarvaOlisteni), barva(aBarvaKury), barva(aBarvaOlisteni),
                                        barva(aBarvaKvetu), barva(aBarvaPlodu)};
  const tUlozeneAtributyNoveKresby atributy;
  if (!GlNahrajTexturu(*Kde, povolene, barvy)) return false;
  ZacniVyrezovouTexturu(GL_CLAMP);
  glDisable(GL_CULL_FACE);
  // A row is the picture's row scaled about the trunk, so within a band a column lies at
  // its offset from the trunk divided by a scale that changes linearly with the height.
  // Handing the scale to GL as the texture's q divides by it per pixel: one strip a band
  // keeps every column straight, where plain coordinates shear each band along the
  // diagonals of its triangles unless it is cut into many narrow strips.
  const Double vlevo = -p.KmenX, vpravo = 1 - p.KmenX;
  glBegin(GL_TRIANGLE_STRIP);
  for (const tRadekNoveKresby& r : *radky) {
    const Double q = r.Meritko;
    glTexCoord4d(0, q * r.TexturaV, 0, q);
    glVertex3d(q * vlevo, r.Vyska, 0);
    glTexCoord4d(q, q * r.TexturaV, 0, q);
    glVertex3d(q * vpravo, r.Vyska, 0);
  }
  glEnd();
  UkonciVyrezovouTexturu();
  return true;
}
