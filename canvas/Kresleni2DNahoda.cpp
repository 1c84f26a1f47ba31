#include "canvas/Kresleni2DNahoda.h"

#include "core/Barvy.h"
#include "core/Nahoda.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <numbers>

tShlineData NahodnaData;

namespace {

// Kept apart from the program's global sequence, so that drawing patterns does not
// disturb seeded scatters and vice versa.
uint32_t gSeminko16 = 0;

template <typename T>
void NaplnCtyriPasma(std::array<T, 256>& aTabulka, T c1, T c2, T c3, T c4, Integer aHustota) {
  const Integer h = 80 - aHustota;
  const Integer t = 255 - (255 - 2 * h) / 4;
  for (Integer i = 0; i < 256; ++i) {
    // The jitter mixes neighbouring bands. It must not reach below the table, or a
    // density that leaves out the first colours would still scatter them at its start.
    const Integer l = std::max(i + Random(31) - 15, 0);
    if (l < h) aTabulka[i] = c1;
    else if (l < 2 * h) aTabulka[i] = c2;
    else if (l < t) aTabulka[i] = c3;
    else aTabulka[i] = c4;
  }
}

void UlozBarvu(Byte* aKam, TAlphaColor aBarva) {
  aKam[0] = static_cast<Byte>(aBarva);
  aKam[1] = static_cast<Byte>(aBarva >> 8);
  aKam[2] = static_cast<Byte>(aBarva >> 16);
  aKam[3] = static_cast<Byte>(aBarva >> 24);
}

}  // namespace

Word NahodneCislo16() {
  gSeminko16 = gSeminko16 * 0x08088405u + 1u;
  return static_cast<Word>(gSeminko16 >> 16);
}

void NaplnNahodnyBuffer(Integer Pocet) {
  if (Pocet <= 0) return;
  const Integer m = Pocet + (Pocet & 1);
  const Integer potreba = (m + 1) * 4 + 10;
  if (NahodnaData.BufferSize < potreba) {
    NahodnaData.Buffer.assign(static_cast<size_t>(potreba) + 20, 0);
    NahodnaData.BufferSize = potreba;
  }
  Byte* kam = NahodnaData.Buffer.data();
  for (Integer i = 0; i < m / 2; ++i) {
    const Word v = NahodneCislo16();
    UlozBarvu(kam, NahodnaData.ColTabBgra[v & 0xFF]);
    UlozBarvu(kam + 4, NahodnaData.ColTabBgra[v >> 8]);
    kam += 8;
  }
}

void VyplnBitmapuNahodne(QImage& Bitmapa) {
  if (Bitmapa.format() != QImage::Format_RGB888) return;
  const Integer w = Bitmapa.width(), h = Bitmapa.height();
  NaplnNahodnyBuffer(w * h);
  if (w <= 0 || h <= 0) return;
  const Byte* barva = NahodnaData.Buffer.data();
  for (Integer y = 0; y < h; ++y) {
    Byte* px = Bitmapa.scanLine(y);
    for (Integer x = 0; x < w; ++x, px += 3, barva += 4) {
      if (barva[3] == 0) continue;
      px[0] = barva[2];
      px[1] = barva[1];
      px[2] = barva[0];
    }
  }
}

void PripravNahodnouPaletu4(TAlphaColor Barva1, TAlphaColor Barva2, TAlphaColor Barva3,
                            TAlphaColor Barva4, Integer Hustota) {
  NaplnCtyriPasma(NahodnaData.ColTabBgra, Barva1, Barva2, Barva3, Barva4, Hustota);
}

void PripravNahodnouTabulku4(std::array<Byte, 256>& Tabulka, Byte Barva1, Byte Barva2, Byte Barva3,
                             Byte Barva4, Integer Hustota) {
  NaplnCtyriPasma(Tabulka, Barva1, Barva2, Barva3, Barva4, Hustota);
}

void SpocitejPodilyBarev(Integer Index1, Integer Index2, Integer Index3, Integer Index4,
                         Integer Hustota, TAlphaColor& Barva1, TAlphaColor& Barva2,
                         TAlphaColor& Barva3, TAlphaColor& Barva4, Byte& Podil1, Byte& Podil2,
                         Byte& Podil3, Byte& Podil4) {
  Barva1 = StandardniPaletaBgra[Index1 & 0xFF];
  Barva2 = StandardniPaletaBgra[Index2 & 0xFF];
  Barva3 = StandardniPaletaBgra[Index3 & 0xFF];
  Barva4 = StandardniPaletaBgra[Index4 & 0xFF];
  std::array<Byte, 256> tabulka{};
  PripravNahodnouTabulku4(tabulka, 1, 2, 3, 4, Hustota);
  // Entries near the middle of the table weigh most.
  std::array<Integer, 5> vahy{};
  for (Integer k = 1; k <= 256; ++k)
    vahy[tabulka[k - 1]] += static_cast<Integer>(std::nearbyint(10 * std::sin(k * std::numbers::pi / 257)));
  const Integer nejvetsi = *std::max_element(vahy.begin() + 1, vahy.end());
  auto podil = [&](Integer aVaha) -> Byte {
    if (nejvetsi <= 0) return 0;
    return static_cast<Byte>(std::clamp(aVaha * 100 / nejvetsi, 0, 100));
  };
  Podil1 = podil(vahy[1]);
  Podil2 = podil(vahy[2]);
  Podil3 = podil(vahy[3]);
  Podil4 = podil(vahy[4]);
}

void PripravPaletuZPodilu(const std::vector<TAlphaColor>& Barvy, const std::vector<Byte>& Podily) {
  constexpr TAlphaColor bezBarvy = 0xFFFFFFFF;
  Integer soucet = 0;
  for (Byte p : Podily) soucet += p;
  std::array<TAlphaColor, 256> tabulka{};
  if (soucet == 0) {
    tabulka.fill(Barvy.empty() ? bezBarvy : Barvy[0]);
  } else {
    // Each step shares what is left of the table by what is left of the sum, so the
    // table fills to its end without rounding gaps.
    Integer zacatek = 0, zbytek = soucet;
    for (size_t j = 0; j < Podily.size() && zbytek > 0; ++j) {
      const Integer p = Podily[j];
      const Integer n = static_cast<Integer>(std::nearbyint(static_cast<Double>(p) * (256 - zacatek) / zbytek));
      const Integer konec = std::min(zacatek + n, 256);
      std::fill(tabulka.begin() + zacatek, tabulka.begin() + konec, j < Barvy.size() ? Barvy[j] : bezBarvy);
      zbytek -= p;
      zacatek = konec;
    }
  }
  NahodnaData.ColTabBgra = tabulka;
}

void KresliNahodnyVzorek(QPainter& Canvas, const QRect& Obdelnik) {
  if (Obdelnik.width() <= 0 || Obdelnik.height() <= 0) return;
  QImage vzorek(Obdelnik.width(), Obdelnik.height(), QImage::Format_RGB888);
  vzorek.fill(Qt::black);
  VyplnBitmapuNahodne(vzorek);
  Canvas.drawImage(QPoint(0, 0), vzorek);
}
