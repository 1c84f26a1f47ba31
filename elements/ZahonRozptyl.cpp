// The scatter of a bed's perennials for the 3D views.
#include "core/Nahoda.h"
#include "elements/Zahon.h"

#include <bit>
#include <cmath>

namespace {
// The program's sequence as it was, also when drawing fails.
class tUlozeneSeminko {
public:
  explicit tUlozeneSeminko(int32_t aNove) : fPuvodni(RandSeed) { RandSeed = aNove; }
  ~tUlozeneSeminko() { RandSeed = fPuvodni; }
  tUlozeneSeminko(const tUlozeneSeminko&) = delete;
  tUlozeneSeminko& operator=(const tUlozeneSeminko&) = delete;

private:
  int32_t fPuvodni;
};
}  // namespace

void tZahon::RozptylTrvalky(Double aVyska, Boolean aKresba, const tVyskaTerenu& aTeren,
                            const std::function<void(const tTrvalkaZahonu&)>& aTrvalka) const {
  // The low half of the bits of the place's mean.
  const Double misto = (X + Y + Uhel) / 3;
  const tUlozeneSeminko seminko(static_cast<int32_t>(static_cast<uint32_t>(std::bit_cast<uint64_t>(misto))));
  if (!(KsNaM2 > 0)) return;
  const Double e = 1 / std::sqrt(KsNaM2);
  const Integer vahyListu = SoucetVahListy(), vahyKvetu = SoucetVahKvety();
  Rozmisti(nullptr, X, Y, Uhel, [&](const tBod& b) {
    tTrvalkaZahonu t;
    t.x = b.xx + (Random() - 0.5) * 0.2 * e;
    t.y = b.yy + (Random() - 0.5) * 0.2 * e;
    if (aTeren && !aTeren(t.x, t.y, t.z)) return;
    t.BarvaListuBgra = VylosujBarvuListuBgra(Random(vahyListu));
    t.BarvaKvetuBgra = VylosujBarvuKvetuBgra(Random(vahyKvetu));
    t.Velikost = aVyska * (1 - Random() * 0.3);
    if (aKresba) {
      t.Naklon = (Random(201) - 100) / 20.0;
      t.Zrcadlit = Random(101) <= 49;
      t.SkalaX = Random() * 0.2 + 0.9;
    }
    aTrvalka(t);
  });
}
