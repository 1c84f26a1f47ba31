/*
 * Turns pictures into OpenGL textures and keeps the results at two levels, so that neither the
 * colour shift nor the upload is repeated for every draw. mglNahraj ties the levels together: it
 * takes a picture, gets its shifted copy from a memory cache limited by size, builds a key from
 * everything that affects the texels, and has the texture cache bind or upload it. The texture
 * cache owns a fixed set of GL names and reuses the one idle longest. GenTextures has to run in a
 * current context first; until then nothing is uploaded. Two separate slot sets, keyed by hashes,
 * share its counters.
 */
#include "gl3d/TexturyCacheGl.h"

#include "canvas/Platno.h"
#include "core/HsvUtil.h"
#include "core/Konfigurace.h"
#include "core/MocninyDvou.h"
#include "core/PixelyBarvy.h"
#include "core/Proudy.h"
#include "gl3d/OpenGlInfo.h"
#include "gl3d/TexturyGl.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <utility>

// The copy is deep because the shift is applied in place and the caller's picture must stay as it
// was. The size is counted at 3 bytes a pixel whatever the format, so 1024 × 1024 counts as
// 3145728.
tUpravenaTextura::tUpravenaTextura(const tTexturaId& aIdTextury, const QImage& aBmp, SmallInt aHShift,
                                   SmallInt aSShift, SmallInt aVShift)
    : fIdTextury(aIdTextury), fHShift(aHShift), fSShift(aSShift), fVShift(aVShift), fChangedBmp(aBmp.copy()),
      fSize(aBmp.width() * aBmp.height() * 3) {
  UpravHsvBitmapy(fChangedBmp, aHShift, aSShift, aVShift);
}

bool tUpravenaTextura::IsTheSame(const tTexturaId& aIdTextury, SmallInt aHShift, SmallInt aSShift,
                                 SmallInt aVShift) const {
  return fIdTextury.Compare(aIdTextury) == 0 && fHShift == aHShift && fSShift == aSShift && fVShift == aVShift;
}

// With no shift the caller's own picture comes back and nothing is stored. Otherwise the reference
// points into the cache and holds only until a later call evicts or clears that entry, so use it
// at once.
const QImage& tUpraveneTextury::GetTextureBmp(const tTexturaId& aIdTextury, const QImage& aBmp, SmallInt aHShift,
                                              SmallInt aSShift, SmallInt aVShift) {
  if (aHShift == 0 && aSShift == 0 && aVShift == 0) return aBmp;
  for (auto i = fPolozky.rbegin(); i != fPolozky.rend(); ++i)
    if ((*i)->IsTheSame(aIdTextury, aHShift, aSShift, aVShift)) {
      // A hit moves to the back, the end that is evicted last: with A, B, C stored, a hit on A
      // gives B, C, A. Only the owning pointers move, so pictures handed out earlier stay where
      // they are.
      std::rotate(std::prev(i.base()), i.base(), fPolozky.end());
      return fPolozky.back()->Bmp();
    }
  fPolozky.push_back(std::make_unique<tUpravenaTextura>(aIdTextury, aBmp, aHShift, aSShift, aVShift));
  fAktSize += fPolozky.back()->Size();
  // Trimming takes entries from the front and spares the last one, so the entry just added is
  // still there to return.
  Omez();
  return fPolozky.back()->Bmp();
}

void tUpraveneTextury::Omez() {
  // The newest entry stays even when it alone is over the limit.
  while (fAktSize > fMaxSize && fPolozky.size() > 1) {
    // The size has to be taken off while the entry still exists; fAktSize must equal the sum over
    // the stored entries.
    fAktSize -= fPolozky.front()->Size();
    fPolozky.erase(fPolozky.begin());
  }
}

void tUpraveneTextury::ClearAll() {
  fPolozky.clear();
  fAktSize = 0;
}

// The limit is in bytes and takes effect at once, dropping the oldest entries.
void tUpraveneTextury::SetMaxSize(int32_t aMaxSize) {
  fMaxSize = aMaxSize;
  Omez();
}

// The configured limit is read only on the first call; a later change has to come through
// SetMaxSize.
tUpraveneTextury& UpraveneTextury() {
  static tUpraveneTextury cache(LimitUpravenychTextur(Konfigurace().TexturyCacheSize));
  return cache;
}

// Megabytes to bytes. The clamp keeps the product within 32 bits: 500 gives 524288000, and 0 or
// less is taken as 1 MB.
int32_t LimitUpravenychTextur(int32_t aMegabajty) { return std::clamp(aMegabajty, 1, 500) * 1048576; }

// Typ 1 marks a picture key, for which Compare looks at the identity, shifts and size and ignores
// the two colours.
tMipMapId tMipMapId::Textura(const tTexturaId& aIdTextury, SmallInt aBias, SmallInt aScale, SmallInt aHShift,
                             SmallInt aVShift, SmallInt aSShift, SmallInt aSirka, SmallInt aVyska) {
  tMipMapId k;
  k.IdTextury = aIdTextury;
  k.Bias = aBias, k.Scale = aScale, k.Typ = 1;
  k.HShift = aHShift, k.VShift = aVShift, k.SShift = aSShift;
  k.Sirka = aSirka, k.Vyska = aVyska;
  return k;
}

tMipMapId tMipMapId::Bgra(SmallInt aBias, SmallInt aScale, TAlphaColor aBarva1Bgra, TAlphaColor aBarva2Bgra,
                          Byte aSrafy) {
  tMipMapId k;
  k.Bias = aBias, k.Scale = aScale, k.Typ = 0;
  k.Barva1Bgra = aBarva1Bgra, k.Barva2Bgra = aBarva2Bgra, k.Srafy = aSrafy;
  return k;
}

namespace {

template <class T>
int Porovnej(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

// A total order, which both the sorting and the binary search of the texture cache rely on. Typ is
// compared first, so the fields that belong to one kind are never weighed against the other kind.
// A new field that changes the texels has to be added here too, or two different textures would
// count as one.
int tMipMapId::Compare(const tMipMapId* aCo) const {
  if (!aCo) return -1;
  const tMipMapId& o = *aCo;
  for (int r : {Porovnej(Typ, o.Typ), Porovnej(Bias, o.Bias), Porovnej(Scale, o.Scale)})
    if (r) return r;
  if (Typ == 1) {
    int r = 0;
    // A key without an identity sorts before one that has it; two without are equal here and go on
    // to the shifts and size.
    if (IdTextury && o.IdTextury)
      r = IdTextury->Compare(*o.IdTextury);
    else
      r = Porovnej(IdTextury.has_value(), o.IdTextury.has_value());
    if (r) return r;
    for (int q : {Porovnej(HShift, o.HShift), Porovnej(VShift, o.VShift), Porovnej(SShift, o.SShift),
                  Porovnej(Sirka, o.Sirka), Porovnej(Vyska, o.Vyska)})
      if (q) return q;
    return 0;
  }
  for (int q : {Porovnej(Barva1Bgra, o.Barva1Bgra), Porovnej(Barva2Bgra, o.Barva2Bgra), Porovnej(Srafy, o.Srafy)})
    if (q) return q;
  return 0;
}

// Gives tightly packed rows, bottom row first as GL expects, in grey or colour, with alpha only if
// the picture has it. Brightness and contrast are worked into the bytes only when the canvas asks
// for that workaround and the values are not the neutral 0 and 256.
tDataTexturyGl PripravDataTexturyGl(const tPlatno& Kde, const QImage& aObraz) {
  tDataTexturyGl d;
  const bool alfa = aObraz.hasAlphaChannel();
  const QImage o = aObraz.convertToFormat(alfa ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  const int w = o.width(), h = o.height();
  const bool seda = Kde.D3_OpenGlRezimBarev == trbSeda;
  const bool upravit =
      Kde.D3_OpenGlPixelTransferWorkAround && (Kde.D3_OpenGlColorBias != 0 || Kde.D3_OpenGlColorScale != 256);
  const uint8_t posun = Kde.D3_OpenGlColorBias;
  const uint16_t meritko = uint16_t(Kde.D3_OpenGlColorScale);
  int naPixel = 0;
  if (seda)
    d.Format = alfa ? GL_LUMINANCE_ALPHA : GL_LUMINANCE, naPixel = alfa ? 2 : 1;
  else
    d.Format = alfa ? GL_RGBA : GL_RGB, naPixel = alfa ? 4 : 3;
  d.Data.resize(size_t(w) * h * naPixel);
  for (int y = 0; y < h; ++y) {
    // QImage stores the top row first, so the source row is mirrored: for h = 4, target row 0
    // reads source row 3. Reading through constScanLine also skips the padding QImage puts after
    // each row.
    const uint8_t* z = o.constScanLine(h - 1 - y);
    uint8_t* c = d.Data.data() + size_t(y) * w * naPixel;
    if (seda && upravit)
      alfa ? UpravJasKontrastNaSedouAlfu(z, w, posun, meritko, c) : UpravJasKontrastRgbNaSedou(z, w, posun, meritko, c);
    else if (seda)
      alfa ? PrevedBgraNaSedouAlfu(z, w, c) : PrevedRgbNaSedou(z, w, c);
    else if (upravit)
      alfa ? UpravJasKontrastBgra(z, w, posun, meritko, c) : UpravJasKontrastRgb(z, w, posun, meritko, c);
    else
      std::copy_n(z, size_t(w) * naPixel, c);
  }
  return d;
}

namespace {

// The unpack settings are context state that other code may have changed, so all are set again.
// Alignment 1 matters for narrow rows: 3 RGB pixels take 9 bytes, and the default alignment of 4
// would make GL step by 12.
void NahrajUroven0(const tDataTexturyGl& d, int w, int h) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GLint(d.Format), w, h, 0, d.Format, GL_UNSIGNED_BYTE, d.Data.data());
}

// Mipmaps by the graphics card where it builds them for this size, else by GLU.
void NahrajSMipmapami(const tPlatno& Kde, const tDataTexturyGl& d, int w, int h) {
  // Generating on the card needs OpenGL 3.0. For sizes that are not powers of two the setting
  // decides: 2 forces it, 0 leaves it to the canvas flag, and other values go to GLU.
  bool karta = JeVerzeOpenGl(3, 0);
  if (karta && !(JeMocninouDvou(w) && JeMocninouDvou(h))) {
    const uint8_t npot = Konfigurace().OpenGL_HwPripravaNpotMipmap;
    karta = npot == 2 || (npot == 0 && Kde.D3_HwGenerovaniNpotMipmap);
  }
  QOpenGLContext* k = QOpenGLContext::currentContext();
  if (karta && k) {
    // Level 0 has to be in place first, since the smaller levels are computed from it.
    NahrajUroven0(d, w, h);
    glHint(GL_GENERATE_MIPMAP_HINT, GL_NICEST);
    k->functions()->glGenerateMipmap(GL_TEXTURE_2D);
  } else {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint slozek = d.Format == GL_RGB ? 3 : d.Format == GL_RGBA ? 4 : d.Format == GL_LUMINANCE ? 1 : 2;
    gluBuild2DMipmaps(GL_TEXTURE_2D, slozek, w, h, d.Format, GL_UNSIGNED_BYTE, d.Data.data());
  }
}

}  // namespace

tMglTexturyCache::tMglTexturyCache(uint32_t aTarget) : fTarget(aTarget) {}

tMglTexturyCache::~tMglTexturyCache() {
  // Names exist only in the rendering's context; without one there is nothing to delete.
  if (QOpenGLContext::currentContext()) DeleteTextures();
}

// Can be called again to start afresh, as the old names are deleted first. The clamped count
// applies to the main entries and to each slot set alike, so a setting of 1 becomes 2 and makes 6
// names in all.
void tMglTexturyCache::GenTextures() {
  DeleteTextures();
  fPocetNahrati = fPocetZasahu = 0;
  const int n = std::clamp(Konfigurace().OpenGL_TextureCacheCount, 2, 1000);
  for (int i = 0; i < n; ++i) {
    auto p = std::make_unique<tPolozka>();
    glGenTextures(1, &p->Name);
    // A plain pointer beside the owning one: sorting fPolozky moves the owners, not the entries,
    // so these pointers stay valid.
    fVyuziti.push_back(p.get());
    fPolozky.push_back(std::move(p));
  }
  auto pripravSloty = [n](auto& s) {
    s.Names.resize(size_t(n));
    glGenTextures(n, s.Names.data());
    s.Hashes.assign(size_t(n), std::nullopt);
    s.Vyuziti.assign(size_t(n), 0);
  };
  pripravSloty(fModelStromuSnimek);
  pripravSloty(fNovaKresbaDrevin);
}

// The usage list is emptied together with the entries it points to. Afterwards lookups miss and
// uploads are skipped until GenTextures runs again.
void tMglTexturyCache::DeleteTextures() {
  for (const auto& p : fPolozky) glDeleteTextures(1, &p->Name);
  fPolozky.clear();
  fVyuziti.clear();
  auto smazSloty = [](auto& s) {
    if (!s.Names.empty()) glDeleteTextures(GLsizei(s.Names.size()), s.Names.data());
    s.Names.clear();
    s.Hashes.clear();
    s.Vyuziti.clear();
  };
  smazSloty(fModelStromuSnimek);
  smazSloty(fNovaKresbaDrevin);
}

// A binary search, so fPolozky must be sorted by key. The index it returns is good only until the
// next upload, which sorts again.
int tMglTexturyCache::NajdiTexturu(const tMipMapId& aID) const {
  // Entries without a key sort after every keyed one.
  const auto i = std::lower_bound(fPolozky.begin(), fPolozky.end(), aID, [](const auto& p, const tMipMapId& k) {
    return p->mmId && p->mmId->Compare(&k) < 0;
  });
  return i != fPolozky.end() && (*i)->mmId && (*i)->mmId->Compare(&aID) == 0 ? int(i - fPolozky.begin()) : -1;
}

bool tMglTexturyCache::TexturaPripravena(const tMipMapId& aID) const { return NajdiTexturu(aID) >= 0; }

// Keeps fVyuziti in order of use, the entry idle longest in front, where the next upload takes it.
void tMglTexturyCache::Pouzito(tPolozka* aPolozka) {
  const auto i = std::find(fVyuziti.begin(), fVyuziti.end(), aPolozka);
  if (i != fVyuziti.end()) std::rotate(i, i + 1, fVyuziti.end());
}

// Binds the texture for the key, or uploads the picture into the entry idle longest. Without a
// picture it can only bind what is already stored. It also resets the current colour, the
// wrapping, the filters and the alpha test, so a colour of the caller's own has to be set after
// it.
void tMglTexturyCache::PouzijTexturu(const tPlatno& Kde, const tMipMapId& aID, const QImage* aOrigBitmap) {
  const bool alfa = aOrigBitmap && aOrigBitmap->hasAlphaChannel();
  // No mipmaps for pictures with alpha, nor for Typ 0 keys with Srafy set and Barva2Bgra zero.
  const bool mipmapy = Konfigurace().OpenGL_Mipmap && (aID.Typ != 0 || aID.Srafy == 0 || aID.Barva2Bgra != 0) &&
                       aOrigBitmap && !alfa;
  bool mipmapyPouzity = false;
  if (const int i = NajdiTexturu(aID); i >= 0) {
    glBindTexture(fTarget, fPolozky[size_t(i)]->Name);
    Pouzito(fPolozky[size_t(i)].get());
    // The key does not record whether mipmaps were made, so a hit relies on the same setting as at
    // the upload.
    mipmapyPouzity = mipmapy;
    ++fPocetZasahu;
  } else if (aOrigBitmap && !fVyuziti.empty()) {
    ++fPocetNahrati;
    tPolozka* p = fVyuziti.front();
    glBindTexture(fTarget, p->Name);
    const tDataTexturyGl d = PripravDataTexturyGl(Kde, *aOrigBitmap);
    if (mipmapy)
      NahrajSMipmapami(Kde, d, aOrigBitmap->width(), aOrigBitmap->height());
    else
      NahrajUroven0(d, aOrigBitmap->width(), aOrigBitmap->height());
    mipmapyPouzity = mipmapy;
    p->mmId = aID;
    // The new key may belong elsewhere, and NajdiTexturu needs the order restored. Entries not
    // used yet go to the end.
    std::stable_sort(fPolozky.begin(), fPolozky.end(), [](const auto& a, const auto& b) {
      if (!a->mmId || !b->mmId) return a->mmId.has_value() && !b->mmId.has_value();
      return a->mmId->Compare(&*b->mmId) < 0;
    });
    // Goes by the pointer, because the sort may have changed the entry's index.
    Pouzito(p);
  }
  // White under GL_MODULATE leaves the texels in their own colours.
  glColor3ub(255, 255, 255);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A mipmap filter on a texture with level 0 alone would make it incomplete, and GL would draw it
  // untextured.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapyPouzity ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  if (!aOrigBitmap) return;
  if (alfa) {
    // Leaves and fences: sharp edges, no blending of the transparent texels.
    glAlphaFunc(GL_GREATER, 0.5f);
    // With the limit at 0.5, an 8-bit alpha of 127 is cut away and 128 is drawn.
    glEnable(GL_ALPHA_TEST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  } else {
    // The test would otherwise stay on from an earlier texture with alpha.
    glDisable(GL_ALPHA_TEST);
  }
}

// Shared by both slot sets; a negative aSlot means the hash was not found and the picture has to
// be uploaded. Only level 0 is loaded, and no filter or wrapping is set here.
template <class tKlic>
void tMglTexturyCache::PouzijSlot(tSloty<tKlic>& aSloty, const tPlatno& Kde, const tKlic& aHash,
                                  const QImage& aObrazek, int aSlot) {
  if (aSloty.Names.empty()) return;
  if (aSlot >= 0) {
    ++fPocetZasahu;
    glBindTexture(fTarget, aSloty.Names[size_t(aSlot)]);
  } else {
    // The slot used longest ago; never used counts as oldest.
    aSlot = int(std::min_element(aSloty.Vyuziti.begin(), aSloty.Vyuziti.end()) - aSloty.Vyuziti.begin());
    ++fPocetNahrati;
    glBindTexture(fTarget, aSloty.Names[size_t(aSlot)]);
    const tDataTexturyGl d = PripravDataTexturyGl(Kde, aObrazek);
    NahrajUroven0(d, aObrazek.width(), aObrazek.height());
    // Replaces the hash of the picture overwritten, which from now on is no longer found.
    aSloty.Hashes[size_t(aSlot)] = aHash;
  }
  // The counter rises before it is stored, so the first use gives 1 and stays above the 0 of
  // unused slots. With uses 5, 0, 3 the next upload takes slot 1.
  aSloty.Vyuziti[size_t(aSlot)] = ++fPosledniPouziti;
}

// The picture is read only if its hash is not in a slot yet, so changed contents need a new hash.
void tMglTexturyCache::PouzijTexturu_ModelStromuSnimky(const tPlatno& Kde, const TBytes& aHash,
                                                       const QImage& aObrazek) {
  int slot = -1;
  for (size_t i = 0; i < fModelStromuSnimek.Hashes.size() && slot < 0; ++i)
    if (fModelStromuSnimek.Hashes[i] && PorovnejPoleBytu(*fModelStromuSnimek.Hashes[i], aHash) == 0) slot = int(i);
  PouzijSlot(fModelStromuSnimek, Kde, aHash, aObrazek, slot);
}

bool tMglTexturyCache::JeTexturaPripravena_NovaKresbaDrevin(const QString& aHash, int& NalezenyIndex) const {
  const auto& h = fNovaKresbaDrevin.Hashes;
  // Wrapped in an optional, the hash cannot match a slot that holds nothing.
  const auto i = std::find(h.begin(), h.end(), std::optional<QString>(aHash));
  NalezenyIndex = i == h.end() ? -1 : int(i - h.begin());
  return NalezenyIndex >= 0;
}

void tMglTexturyCache::PouzijTexturu_NovaKresbaDrevin2(const tPlatno& Kde, const QString& aHash,
                                                       const QImage& aObrazek, int aNalezenyIndex) {
  const auto& h = fNovaKresbaDrevin.Hashes;
  // The index may come from an earlier lookup, and the slot may have been reused since. It is
  // trusted only if it is in range and still holds this hash; otherwise the search is repeated.
  if (aNalezenyIndex < 0 || aNalezenyIndex >= int(h.size()) || h[size_t(aNalezenyIndex)] != aHash)
    JeTexturaPripravena_NovaKresbaDrevin(aHash, aNalezenyIndex);
  PouzijSlot(fNovaKresbaDrevin, Kde, aHash, aObrazek, aNalezenyIndex);
}

// Hits as a percentage of all uses, slots included: 3 hits and 1 upload give 75. Before any use it
// is 100, which also avoids dividing by zero.
double tMglTexturyCache::Stat_Uspesnost() const {
  const int32_t vse = fPocetZasahu + fPocetNahrati;
  return vse == 0 ? 100 : fPocetZasahu * 100.0 / vse;
}

namespace {
// Returns the pointer itself by reference, so that the cache in use can be swapped.
tMglTexturyCache*& AktualniMglTexturyCache() {
  static tMglTexturyCache cache(GL_TEXTURE_2D);
  static tMglTexturyCache* aktualni = &cache;
  return aktualni;
}
}  // namespace

tMglTexturyCache& MglTexturyCache() { return *AktualniMglTexturyCache(); }

// Returns the former cache so the caller can put it back. Ownership does not pass: the new one
// must outlive its use here and must not be null, as MglTexturyCache dereferences it.
tMglTexturyCache* ZamenMglTexturyCache(tMglTexturyCache* aNova) {
  return std::exchange(AktualniMglTexturyCache(), aNova);
}

void mglNahraj(tTextura& aTextura, const tPlatno& Kde, SmallInt HShift, SmallInt SShift, SmallInt VShift, Double Koef) {
  const QImage* img = aTextura.ImageBmp();
  // A texture that failed to load is drawn grey.
  static const QImage seda = [] {
    QImage o(4, 4, QImage::Format_RGB888);
    o.fill(QColor(128, 128, 128));
    return o;
  }();
  const QImage& obraz = img ? UpraveneTextury().GetTextureBmp(aTextura.ID(), *img, HShift, SShift, VShift) : seda;
  if (Kde.D3_OpenGlRezimBarev == trbBila && !aTextura.TexturaJePruhledna()) {
    // An incomplete texture: the surface is drawn in its colour alone.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  } else {
    // The shifts go in as H, V, S here but as H, S, V in GetTextureBmp; all share one type, so a
    // swap would compile unnoticed.
    const tMipMapId klic = tMipMapId::Textura(aTextura.ID(), Kde.D3_OpenGlColorBias, Kde.D3_OpenGlColorScale, HShift,
                                              VShift, SShift, SmallInt(obraz.width()), SmallInt(obraz.height()));
    MglTexturyCache().PouzijTexturu(Kde, klic, &obraz);
  }
  const double x = Koef * aTextura.SirkaM();
  // Sets the scale for the texture coordinates that follow: a width of 2 with Koef 1 gives 0.5,
  // and 512 × 256 pixels give a ratio of 2. A zero width falls back to 1 for both.
  if (x != 0) {
    KoefTextury = 1 / x;
    PomerStranTextury = aTextura.VyskaPx() > 0 ? double(aTextura.SirkaPx()) / aTextura.VyskaPx() : 1;
  } else {
    KoefTextury = PomerStranTextury = 1;
  }
}
