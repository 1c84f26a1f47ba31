#include "canvas/Kresleni2DBitmapy.h"

#include "core/Barvy.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Byte positions of red, green and blue within a pixel, and the pixel size; 0 bytes for
// formats these helpers leave alone.
struct tRozlozeniPixelu {
  Integer Bajtu = 0;
  std::array<Integer, 3> R_G_B{};
};

tRozlozeniPixelu Rozlozeni(const QImage& b) {
  switch (b.format()) {
    case QImage::Format_RGB888:
      return {3, {0, 1, 2}};
    case QImage::Format_BGR888:
      return {3, {2, 1, 0}};
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return {4, {2, 1, 0}};
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
      return {4, {0, 1, 2}};
    default:
      return {};
  }
}

template <typename F>
void ProKazdyPixel(QImage& b, Integer aBajtu, F aPrace) {
  for (Integer y = 0; y < b.height(); ++y) {
    Byte* px = b.scanLine(y);
    for (Integer x = 0; x < b.width(); ++x, px += aBajtu) aPrace(px);
  }
}

Byte Kanal(TColor c, Integer aPoradi) { return static_cast<Byte>(c >> (8 * aPoradi)); }

}  // namespace

TColor SmichejBarvy(TColor Barva1, TColor Barva2, Integer Procento) {
  const Integer p = std::clamp(Procento, 0, 100);
  const TColor c1 = ColorToRGB(Barva1), c2 = ColorToRGB(Barva2);
  TColor vysledek = 0;
  for (Integer k = 0; k < 3; ++k)
    vysledek |= ((Kanal(c1, k) * (100 - p) + Kanal(c2, k) * p) / 100) << (8 * k);
  return vysledek;
}

void PrevedBgrNaRgb(QImage* Bitmapa) {
  if (!Bitmapa) return;
  const Integer bajtu = Rozlozeni(*Bitmapa).Bajtu;
  if (bajtu == 0) return;
  ProKazdyPixel(*Bitmapa, bajtu, [](Byte* px) { std::swap(px[0], px[2]); });
}

void PrevedBgrNaRgb32(QImage* Bitmapa) {
  if (Bitmapa && Rozlozeni(*Bitmapa).Bajtu == 4) PrevedBgrNaRgb(Bitmapa);
}

void NastavAlfuBitmapy32(QImage* Bitmapa, Byte Alfa) {
  if (!Bitmapa || Rozlozeni(*Bitmapa).Bajtu != 4) return;
  ProKazdyPixel(*Bitmapa, 4, [Alfa](Byte* px) { px[3] = Alfa; });
}

void SpoctiZmensenyRozmer(const QImage* Bitmapa, Double Faktor, Integer& Sirka, Integer& Vyska) {
  if (!Bitmapa) {
    Sirka = Vyska = 0;
    return;
  }
  Sirka = Bitmapa->width();
  Vyska = Bitmapa->height();
  if (Faktor < 0 || Faktor >= 1 || Sirka < 2 || Vyska < 2) return;
  Sirka = static_cast<Integer>(std::nearbyint(Sirka * Faktor));
  Vyska = static_cast<Integer>(std::nearbyint(Vyska * Faktor));
}

void ZmensiBitmapu(QImage* Bitmapa, Double Faktor) {
  if (!Bitmapa || Faktor >= 1 || Faktor < 0 || Bitmapa->width() < 2 || Bitmapa->height() <= 1) return;
  const Integer bajtu = Rozlozeni(*Bitmapa).Bajtu;
  if (bajtu == 0) return;
  const QImage::Format format = Bitmapa->format();
  if (Faktor == 0) {
    *Bitmapa = QImage(0, 0, format);
    return;
  }
  const QImage zdroj = *Bitmapa;
  Integer w = 0, h = 0;
  SpoctiZmensenyRozmer(&zdroj, Faktor, w, h);
  QImage cil(w, h, format);
  const Integer zw = zdroj.width(), zh = zdroj.height();
  for (Integer i = 0; i < h; ++i) {
    const Integer r0 = static_cast<Integer>(std::trunc(i / Faktor));
    const Integer r1 = std::min(static_cast<Integer>(std::trunc((i + 1) / Faktor)), zh);
    Byte* px = cil.scanLine(i);
    for (Integer j = 0; j < w; ++j, px += bajtu) {
      const Integer s0 = static_cast<Integer>(std::trunc(j / Faktor));
      const Integer s1 = std::min(static_cast<Integer>(std::trunc((j + 1) / Faktor)), zw);
      std::array<Integer, 4> soucet{};
      Integer pocet = 0;
      for (Integer r = r0; r < r1; ++r) {
        const Byte* z = zdroj.constScanLine(r) + s0 * bajtu;
        for (Integer s = s0; s < s1; ++s, z += bajtu) {
          // Mostly transparent pixels would darken the edges of what is left.
          if (bajtu == 4 && z[3] < 128) continue;
          for (Integer k = 0; k < bajtu; ++k) soucet[k] += z[k];
          ++pocet;
        }
      }
      for (Integer k = 0; k < bajtu; ++k) px[k] = pocet > 0 ? static_cast<Byte>(soucet[k] / pocet) : 0;
    }
  }
  *Bitmapa = cil;
}

void VyplnVzoremPozadi(QImage& Bitmapa) {
  if (Bitmapa.isNull()) return;
  QPainter p(&Bitmapa);
  p.fillRect(Bitmapa.rect(), QBrush(BitmapaSachovnice()));
}

void PrekryjSloupceBarvou(QImage* Bitmapa, Integer Od, Integer Do, TColor BarvaOd, TColor BarvaDo,
                          Single KrytiOd, Single KrytiDo) {
  if (!Bitmapa) return;
  const tRozlozeniPixelu r = Rozlozeni(*Bitmapa);
  if (r.Bajtu == 0) return;
  const Integer prvni = std::max(Od, 0);
  const Integer posledni = std::min(Do, Bitmapa->width() - 1);
  if (posledni < prvni) return;
  const Integer n = posledni - prvni;
  for (Integer t = 0; t <= n; ++t) {
    const Single w = n == 0 ? 0.5f : static_cast<Single>(t) / n;
    const Single a = KrytiOd + (KrytiDo - KrytiOd) * w;
    std::array<Single, 3> c;
    for (Integer k = 0; k < 3; ++k) c[k] = Kanal(BarvaOd, k) + (Kanal(BarvaDo, k) - Kanal(BarvaOd, k)) * w;
    const Integer x = prvni + t;
    for (Integer y = 0; y < Bitmapa->height(); ++y) {
      Byte* px = Bitmapa->scanLine(y) + x * r.Bajtu;
      for (Integer k = 0; k < 3; ++k) {
        Byte& b = px[r.R_G_B[k]];
        b = static_cast<Byte>(std::clamp(std::nearbyint(b * (1 - a) + c[k] * a), 0.0f, 255.0f));
      }
    }
  }
}
