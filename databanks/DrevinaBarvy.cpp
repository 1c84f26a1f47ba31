// Flower colours and flowering months of a plant record, and the habitat classes of a
// perennial.
#include "databanks/Drevina.h"

#include "core/Barvy.h"

namespace {

bool JeBarvaMesice(Byte aIndex) { return aIndex != 0 && aIndex != 255; }

// The palette colour, opaque; 0 for "no colour".
TAlphaColor BarvaPalety(Byte aIndex) {
  if (!JeBarvaMesice(aIndex)) return 0;
  return StandardniPaletaBgra[aIndex] | 0xFF000000u;
}

}  // namespace

TAlphaColor tCharakt::DejHlavniBarvuKveteniBgra() const {
  const Integer mesic = KveteOdMesice();
  return mesic == 0 ? 0 : BarvaPalety(kKvety[mesic - 1]);
}

// Months holding 0, 0, 255, 7 give 4, as neither 0 nor 255 is a colour.
Integer tCharakt::KveteOdMesice() const {
  for (int m = 0; m < 12; ++m) {
    if (JeBarvaMesice(kKvety[m])) return m + 1;
  }
  return 0;
}

Integer tCharaktTrvalky::KveteOdMesice() const {
  for (int m = 0; m < 12; ++m) {
    if (KvetyMesice[m]) return m + 1;
  }
  return 0;
}

TAlphaColor tDrevina::DejHlavniBarvuKvetuBgra() const {
  Byte index = 0;
  if (JeDrevina()) {
    // The colour of most months; of equally frequent ones the one that flowers first.
    int pocty[256] = {};
    for (Byte k : Cha.kKvety) ++pocty[k];
    int nejvice = 0;
    // Walking the months again, not the palette indexes, with a strict comparison settles ties: 7,
    // 7, 3, 3 gives 7, since the count of 3 does not exceed 2.
    for (Byte k : Cha.kKvety) {
      if (k != 0 && pocty[k] > nejvice) {
        nejvice = pocty[k];
        index = k;
      }
    }
  } else if (JeTrvalka()) {
    // Takes the first filled slot; the perennial's colours are not counted.
    for (Byte k : TrvCha.KvetyBarvy) {
      if (k != 0) {
        index = k;
        break;
      }
    }
  }
  return index == 0 ? 0 : StandardniPaletaBgra[index];
}

namespace {
// The order must follow the bytes of tStanovisteTrvalky, because Okruh uses the same index as a
// byte offset.
const char* const ZkratkyOkruhu[PocetOkruhuTrvalek] = {"G",  "GR", "Fr1", "Fr2", "Fr3", "SH",
                                                       "H",  "FS", "M",   "SF",  "A",   "B",
                                                       "WR1", "WR2", "W1", "W2", "W3"};
}

// Compares set against not set, so bytes 1 and 255 are equal and the unused tail is ignored.
bool tStanovisteTrvalky::IsEqual(const tStanovisteTrvalky& aJine) const {
  for (int i = 0; i < PocetOkruhuTrvalek; ++i) {
    if (Okruh(i) != aJine.Okruh(i)) return false;
  }
  return true;
}

// With G and SH set the result is "G, SH".
QString tStanovisteTrvalky::OkruhyZkratkami() const {
  QStringList kody;
  for (int i = 0; i < PocetOkruhuTrvalek; ++i) {
    if (Okruh(i)) kody << QLatin1String(ZkratkyOkruhu[i]);
  }
  return kody.join(QStringLiteral(", "));
}
