#include "tools/ObrazyOblohy.h"

#include "resources/Obrazky.h"
#include "terrain3d/Obloha.h"

#include <QDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

struct tBarva {
  Double r, g, b;
};

tBarva SmichejOblohy(const tBarva& a, const tBarva& b, Double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Double HladceOblohy(Double t) { return t * t * (3 - 2 * t); }

uint32_t Hash(uint32_t x, uint32_t y, uint32_t aSemeno) {
  uint32_t h = x * 374761393u + y * 668265263u + aSemeno * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Value noise on the unit lattice of the cloud plane.
Double SumOblohy(Double x, Double y, uint32_t aSemeno) {
  const Double fx = std::floor(x), fy = std::floor(y);
  const uint32_t x0 = uint32_t(int64_t(fx) + 1000000), y0 = uint32_t(int64_t(fy) + 1000000);
  const Double tx = HladceOblohy(x - fx), ty = HladceOblohy(y - fy);
  auto h = [&](uint32_t a, uint32_t b) { return (Hash(a, b, aSemeno) & 0xFFFF) / 65535.0; };
  const Double a = h(x0, y0) + (h(x0 + 1, y0) - h(x0, y0)) * tx;
  const Double b = h(x0, y0 + 1) + (h(x0 + 1, y0 + 1) - h(x0, y0 + 1)) * tx;
  return a + (b - a) * ty;
}

// Five octaves over the cloud plane.
Double FbmOblohy(Double x, Double y, uint32_t aSemeno) {
  Double s = 0, amp = 0.5, norma = 0, f = 1;
  for (int o = 0; o < 5; ++o) {
    s += amp * SumOblohy(x * f, y * f, aSemeno + uint32_t(o));
    norma += amp;
    amp *= 0.5;
    f *= 2.03;
  }
  return s / norma;
}

// What makes the pictures differ: light, clouds and the sun's height.
struct tPocasi {
  tBarva Zenit, Horizont, Mraky, StinMraku, Zare;
  Double Pokryti;     // 0 clear .. 1 overcast
  Double VyskaSlunce; // radians
  Double Velikost;    // of the clouds, in heights of their layer
};

tPocasi Pocasi(SmallInt aSnimek) {
  const uint32_t h = Hash(uint32_t(aSnimek), 7, 99);
  const Double n1 = (h & 0xFF) / 255.0, n2 = ((h >> 8) & 0xFF) / 255.0, n3 = ((h >> 16) & 0xFF) / 255.0;
  tPocasi p;
  switch (aSnimek % 10) {
    case 7:
    case 8:
      // Haze and high cloud: pale and grey.
      p = {{105, 135, 175}, {205, 210, 215}, {228, 230, 234}, {150, 155, 165}, {255, 250, 235},
           0.55 + 0.3 * n1, (25 + 20 * n2) / 57.3, 0.8 + 0.6 * n3};
      break;
    case 9:
      // Evening: a low sun behind warm light.
      p = {{45, 60, 125}, {250, 165, 95}, {250, 205, 170}, {120, 95, 120}, {255, 210, 140},
           0.25 + 0.3 * n1, (3 + 5 * n2) / 57.3, 0.6 + 0.6 * n3};
      break;
    default:
      p = {{35 + 20 * n3, 85 + 20 * n3, 185 + 20 * n2}, {175, 205, 238}, {250, 250, 252}, {165, 172, 188},
           {255, 252, 235}, 0.1 + 0.55 * n1, (28 + 30 * n2) / 57.3, 0.5 + 0.8 * n3};
      break;
  }
  return p;
}

}  // namespace

QImage VytvorObrazOblohy(SmallInt aSnimek, Integer aSirka, Integer aVyska) {
  QImage obraz(aSirka, aVyska, QImage::Format_RGB32);
  const tPocasi p = Pocasi(aSnimek);
  // The sun's place in the picture is the program's, as a part of the full turn.
  const Double azSlunce = tObloha::DejPoziciSlunceX(aSnimek);
  const Double sinS = std::sin(p.VyskaSlunce), cosS = std::cos(p.VyskaSlunce);
  const uint32_t semeno = uint32_t(aSnimek) * 7919u + 17u;
  for (Integer y = 0; y < aVyska; ++y) {
    const Double e = (1 - (y + 0.5) / aVyska) * std::numbers::pi / 2;
    const Double sinE = std::sin(e), cosE = std::cos(e);
    // The clouds lie on a plane above the viewer: a direction meets it the farther the
    // lower it looks, so towards the horizon they crowd and flatten. The plane makes the
    // picture seamless round the full turn.
    const Double vzdalenost = std::min(cosE / std::max(sinE, 1e-6), 40.0) / p.Velikost;
    auto* radek = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    for (Integer x = 0; x < aSirka; ++x) {
      const Double a = (x + 0.5) / aSirka * 2 * std::numbers::pi;
      const Double px = vzdalenost * std::cos(a), py = vzdalenost * std::sin(a);
      tBarva c = SmichejOblohy(p.Horizont, p.Zenit, std::pow(sinE, 0.55));
      // The sun: a bright disc in a glow.
      const Double cosUhel = std::clamp(sinE * sinS + cosE * cosS * std::cos(a - azSlunce), -1.0, 1.0);
      const Double uhel = std::acos(cosUhel);
      const Double zare = std::exp(-uhel * 7) * 0.8 + std::exp(-uhel * 40) * 0.6;
      c = SmichejOblohy(c, p.Zare, std::min(1.0, zare));
      const Double mraky = FbmOblohy(px, py, semeno);
      const Double hustota = std::clamp((mraky - (1 - p.Pokryti)) / 0.18, 0.0, 1.0) * std::min(1.0, sinE * 8 + 0.15);
      if (hustota > 0) {
        // Thick parts are grey underneath; near the sun their edges light up.
        const Double tloustka = FbmOblohy(px * 1.7 + 5.3, py * 1.7 - 2.1, semeno + 101);
        tBarva mrak = SmichejOblohy(p.Mraky, p.StinMraku, std::clamp((tloustka - 0.4) * 1.8 * hustota, 0.0, 1.0));
        mrak = SmichejOblohy(mrak, p.Zare, std::min(0.6, zare * 0.7));
        c = SmichejOblohy(c, mrak, hustota);
      }
      if (uhel < 0.012) c = {255, 255, 250};
      auto kanal = [](Double v) { return int(std::clamp(std::lround(v), 0L, 255L)); };
      radek[x] = qRgb(kanal(c.r), kanal(c.g), kanal(c.b));
    }
  }
  return obraz;
}

void UlozObrazyOblohy(const QString& aSlozka, Integer aSirka, Integer aVyska) {
  QDir().mkpath(aSlozka);
  std::atomic<int> dalsi{0};
  auto prace = [&] {
    for (int i = dalsi++; i < tObloha::PocetSnimkuOblohy; i = dalsi++)
      UlozJpgDoSouboru(VytvorObrazOblohy(SmallInt(i), aSirka, aVyska),
                       QDir(aSlozka).filePath(tObloha::DejJmenoSouboru(SmallInt(i))), 88);
  };
  std::vector<std::thread> vlakna;
  for (int i = 0; i < 4; ++i) vlakna.emplace_back(prace);
  for (std::thread& v : vlakna) v.join();
}
