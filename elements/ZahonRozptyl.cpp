// The scatter of a bed's perennials and the speckle of its slab for the 3D views.
#include "canvas/Kresleni2DNahoda.h"
#include "core/Nahoda.h"
#include "databanks/KresleniDrevin.h"
#include "elements/Zahon.h"

#include <bit>
#include <cmath>

namespace {
// The program's sequence as it was, also when drawing fails.
class tUlozeneSeminko {
public:
  // Saves the seed before replacing it; the member initialiser runs ahead of the constructor body.
  explicit tUlozeneSeminko(int32_t aNove) : fPuvodni(RandSeed) { RandSeed = aNove; }
  ~tUlozeneSeminko() { RandSeed = fPuvodni; }
  tUlozeneSeminko(const tUlozeneSeminko&) = delete;
  tUlozeneSeminko& operator=(const tUlozeneSeminko&) = delete;

private:
  int32_t fPuvodni;
};

// The low half of the bits of the place's mean.
int32_t SeminkoMista(const tZahon& aZahon) {
  // Only the sum counts: swapping X and Y at the same angle gives the same seed, while a tiny move
  // usually gives quite another.
  const Double misto = (aZahon.X + aZahon.Y + aZahon.Uhel) / 3;
  return static_cast<int32_t>(static_cast<uint32_t>(std::bit_cast<uint64_t>(misto)));
}
}  // namespace

void tZahon::RozptylTrvalky(Double aVyska, Boolean aKresba, const tVyskaTerenu& aTeren,
                            const std::function<void(const tTrvalkaZahonu&)>& aTrvalka) const {
  // The guard lives until the scatter ends, so aTrvalka runs inside the seeded sequence; random
  // numbers drawn there would change the plants that follow.
  const tUlozeneSeminko seminko(SeminkoMista(*this));
  if (!(KsNaM2 > 0)) return;
  const Double e = 1 / std::sqrt(KsNaM2);
  const Integer vahyListu = SoucetVahListy(), vahyKvetu = SoucetVahKvety();
  Rozmisti(nullptr, X, Y, Uhel, [&](const tBod& b) {
    tTrvalkaZahonu t;
    // The jitter is at most a tenth of e each way: about 0.035 m at 8 plants per m². The order of
    // the draws fixes the look of the bed.
    t.x = b.xx + (Random() - 0.5) * 0.2 * e;
    t.y = b.yy + (Random() - 0.5) * 0.2 * e;
    // A plant without ground has already used two draws, so the later ones still depend on it.
    if (aTeren && !aTeren(t.x, t.y, t.z)) return;
    t.BarvaListuBgra = VylosujBarvuListuBgra(Random(vahyListu));
    t.BarvaKvetuBgra = VylosujBarvuKvetuBgra(Random(vahyKvetu));
    t.Velikost = aVyska * (1 - Random() * 0.3);
    // These three extra draws make the scatter of drawn perennials differ from the plain one after
    // the first plant.
    if (aKresba) {
      // From -5 to 5 degrees in steps of 0.05.
      t.Naklon = (Random(201) - 100) / 20.0;
      t.Zrcadlit = Random(101) <= 49;
      t.SkalaX = Random() * 0.2 + 0.9;
    }
    aTrvalka(t);
  });
}

std::vector<TAlphaColor> tZahon::TexturaPokryvu(Boolean aZima, Boolean aKvety) const {
  const tUlozeneSeminko seminko(SeminkoMista(*this));
  if (aZima) {
    PripravNahodnouPaletu4(DejBarvuPalety(4), DejBarvuPalety(15), DejBarvuPalety(15), DejBarvuPalety(15), 0);
  } else {
    std::vector<TAlphaColor> barvy(BarvyListuBgra.begin(), BarvyListuBgra.end());
    std::vector<Byte> vahy(ListyV.begin(), ListyV.end());
    if (aKvety) {
      // Colours and weights are appended in the same order, since they are paired by index.
      barvy.insert(barvy.end(), BarvyKvetuBgra.begin(), BarvyKvetuBgra.end());
      vahy.insert(vahy.end(), KvetyV.begin(), KvetyV.end());
    }
    PripravPaletuZPodilu(barvy, vahy);
  }
  std::vector<TAlphaColor> texely(64 * 64);
  for (TAlphaColor& t : texely) t = NahodnaData.ColTabBgra[static_cast<size_t>(Random(256))];
  return texely;
}
