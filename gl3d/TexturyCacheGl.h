// Two caches that keep drawing materials in 3D cheap: colour-adjusted copies of texture
// pictures within a byte budget, and a fixed set of OpenGL texture names for one
// rendering, each holding the picture of one key and replaced least recently used
// first. Further slot sets hold the tree-model snapshots and the plant drawings.
#pragma once

#include "core/Typy.h"
#include "resources/Textury.h"

#include <QImage>
#include <optional>
#include <vector>

class tPlatno;

class tUpravenaTextura {
public:
  tUpravenaTextura(const tTexturaId& aIdTextury, const QImage& aBmp, SmallInt aHShift, SmallInt aSShift,
                   SmallInt aVShift);
  bool IsTheSame(const tTexturaId& aIdTextury, SmallInt aHShift, SmallInt aSShift, SmallInt aVShift) const;
  const QImage& Bmp() const { return fChangedBmp; }
  // Width × height × 3 whatever the pixel format.
  int32_t Size() const { return fSize; }

private:
  tTexturaId fIdTextury;
  SmallInt fHShift, fSShift, fVShift;
  QImage fChangedBmp;
  int32_t fSize;
};

class tUpraveneTextury {
public:
  explicit tUpraveneTextury(int32_t aMaxSize) : fMaxSize(aMaxSize) {}
  // The picture adjusted by the shifts; without shifts aBmp itself. The result belongs
  // to the cache (or is aBmp) and stays valid until the next call.
  const QImage& GetTextureBmp(const tTexturaId& aIdTextury, const QImage& aBmp, SmallInt aHShift, SmallInt aSShift,
                              SmallInt aVShift);
  void ClearAll();
  void SetMaxSize(int32_t aMaxSize);
  int32_t AktSize() const { return fAktSize; }
  int Count() const { return int(fPolozky.size()); }

private:
  void Omez();

  // From the least to the most recently used.
  std::vector<std::unique_ptr<tUpravenaTextura>> fPolozky;
  int32_t fMaxSize;
  int32_t fAktSize = 0;
};

// The program's adjusted pictures, within the budget of the settings in force when first used.
tUpraveneTextury& UpraveneTextury();
// The budget of the setting TexturyCacheSize in bytes: aMegabajty MiB, a value outside
// 1..500 (a damaged or hand-edited Config.dat) taken as the nearest of the two.
int32_t LimitUpravenychTextur(int32_t aMegabajty);

// What one GL texture holds: a texture picture (kind 1) or a colour pattern (kind 0),
// both as the context's colour transfer shows them.
struct tMipMapId {
  std::optional<tTexturaId> IdTextury;
  SmallInt Bias = 0, Scale = 0, Typ = 0;
  SmallInt HShift = 0, VShift = 0, SShift = 0;
  SmallInt Sirka = 0, Vyska = 0;
  TAlphaColor Barva1Bgra = 0, Barva2Bgra = 0;
  Byte Srafy = 0;

  static tMipMapId Textura(const tTexturaId& aIdTextury, SmallInt aBias, SmallInt aScale, SmallInt aHShift,
                           SmallInt aVShift, SmallInt aSShift, SmallInt aSirka, SmallInt aVyska);
  static tMipMapId Bgra(SmallInt aBias, SmallInt aScale, TAlphaColor aBarva1Bgra, TAlphaColor aBarva2Bgra,
                        Byte aSrafy);
  // 0 for equal keys, else a fixed order; -1 against none.
  int Compare(const tMipMapId* aCo) const;
};

class tMglTexturyCache {
public:
  explicit tMglTexturyCache(uint32_t aTarget);
  ~tMglTexturyCache();
  tMglTexturyCache(const tMglTexturyCache&) = delete;
  tMglTexturyCache& operator=(const tMglTexturyCache&) = delete;

  // Names for one rendering in the current context: the setting's count, 2 to 1000.
  void GenTextures();
  void DeleteTextures();
  bool TexturaPripravena(const tMipMapId& aID) const;
  // Binds the key's texture, uploading aOrigBitmap when the key is not held; without a
  // bitmap an unknown key binds nothing. The picture's bottom row is the texture's first.
  void PouzijTexturu(const tPlatno& Kde, const tMipMapId& aID, const QImage* aOrigBitmap);
  // A tree-model snapshot by the bytes of its hash; a plant drawing by its hash text.
  void PouzijTexturu_ModelStromuSnimky(const tPlatno& Kde, const TBytes& aHash, const QImage& aObrazek);
  bool JeTexturaPripravena_NovaKresbaDrevin(const QString& aHash, int& NalezenyIndex) const;
  void PouzijTexturu_NovaKresbaDrevin2(const tPlatno& Kde, const QString& aHash, const QImage& aObrazek,
                                       int aNalezenyIndex);

  int Count() const { return int(fPolozky.size()); }
  int32_t Stat_PocetNahrati() const { return fPocetNahrati; }
  int32_t Stat_PocetZasahu() const { return fPocetZasahu; }
  // Hits in percent of all uses; 100 before any.
  double Stat_Uspesnost() const;

private:
  struct tPolozka {
    std::optional<tMipMapId> mmId;
    uint32_t Name = 0;
  };
  template <class tKlic>
  struct tSloty {
    std::vector<uint32_t> Names;
    std::vector<std::optional<tKlic>> Hashes;
    // The order of last use; a clock would tie within one frame.
    std::vector<uint64_t> Vyuziti;
  };
  template <class tKlic>
  void PouzijSlot(tSloty<tKlic>& aSloty, const tPlatno& Kde, const tKlic& aHash, const QImage& aObrazek, int aSlot);

  int NajdiTexturu(const tMipMapId& aID) const;
  void Pouzito(tPolozka* aPolozka);

  uint32_t fTarget;
  // Sorted by key, entries without a key last.
  std::vector<std::unique_ptr<tPolozka>> fPolozky;
  // Least recently used first.
  std::vector<tPolozka*> fVyuziti;
  int32_t fPocetNahrati = 0, fPocetZasahu = 0;
  tSloty<TBytes> fModelStromuSnimek;
  tSloty<QString> fNovaKresbaDrevin;
  uint64_t fPosledniPouziti = 0;
};

tMglTexturyCache& MglTexturyCache();
// Puts aNova in the program-wide cache's place (a rendering in a context of its own
// needs names of its own) and gives back the one it replaced.
tMglTexturyCache* ZamenMglTexturyCache(tMglTexturyCache* aNova);

// The pixels of a picture as the context's colour mode uploads them.
struct tDataTexturyGl {
  uint32_t Format = 0;  // GL_RGB, GL_RGBA, GL_LUMINANCE or GL_LUMINANCE_ALPHA
  std::vector<uint8_t> Data;  // rows packed tight, the picture's bottom row first
};
tDataTexturyGl PripravDataTexturyGl(const tPlatno& Kde, const QImage& aObraz);

// Binds the catalogue texture with the material's adjustments for drawing surfaces and
// sets the texture scale from the material's coefficient. A texture that failed to load
// is drawn grey.
void mglNahraj(tTextura& aTextura, const tPlatno& Kde, SmallInt HShift, SmallInt SShift, SmallInt VShift, Double Koef);
