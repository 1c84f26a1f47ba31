#include "core/Barvy.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <cmath>

namespace {

constexpr TColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int R(TColor c) { return c & 0xFF; }
constexpr int G(TColor c) { return (c >> 8) & 0xFF; }
constexpr int B(TColor c) { return (c >> 16) & 0xFF; }

constexpr tPaleta VytvorPaletu() {
  tPaleta p{};
  constexpr TColor zaklad[16] = {0x000000, 0xAF0000, 0x00A000, 0xB4B400, 0x0000A0, 0xA000A0,
                                 0x14AFAF, 0xA0A0A0, 0x505050, 0xFF0000, 0x00FF00, 0xFFFF00,
                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) p[i] = zaklad[i];
  constexpr int urovne[6] = {0, 51, 102, 153, 204, 255};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j)
      for (int k = 0; k < 6; ++k) p[16 + 36 * i + 6 * j + k] = Rgb(urovne[i], urovne[j], urovne[k]);
  for (int n = 0; n < 16; ++n) p[232 + n] = Rgb(17 * n, 17 * n, 17 * n);
  for (int i = 248; i < 256; ++i) p[i] = 0xFFFFFF;
  return p;
}

constexpr TAlphaColor NaBgra(TColor c) {
  return 0xFF000000u | (static_cast<uint32_t>(R(c)) << 16) | (static_cast<uint32_t>(G(c)) << 8) |
         static_cast<uint32_t>(B(c));
}

constexpr std::array<TAlphaColor, 256> VytvorPaletuBgra(const tPaleta& p) {
  std::array<TAlphaColor, 256> r{};
  for (int i = 0; i < 255; ++i) r[i] = NaBgra(p[i]);
  r[255] = 0;
  return r;
}

// round(a·c/255): a·c/255 is never exactly halfway, so integer rounding is exact.
using tTabulkaAlfy = std::array<std::array<uint8_t, 256>, 256>;
constexpr tTabulkaAlfy VytvorTabulkuAlfy() {
  tTabulkaAlfy t{};
  for (int a = 0; a < 256; ++a)
    for (int c = 0; c < 256; ++c) t[a][c] = static_cast<uint8_t>((a * c + 127) / 255);
  return t;
}
constexpr tTabulkaAlfy TabulkaAlfy = VytvorTabulkuAlfy();

struct tSystemovaBarva {
  int Index;
  QPalette::ColorGroup Skupina;
  QPalette::ColorRole Role;
};

// The desktop palette roles that stand for the system colours the program uses.
constexpr tSystemovaBarva SystemoveRole[] = {
    {4, QPalette::Active, QPalette::Window},         {5, QPalette::Active, QPalette::Base},
    {7, QPalette::Active, QPalette::WindowText},     {8, QPalette::Active, QPalette::Text},
    {13, QPalette::Active, QPalette::Highlight},     {14, QPalette::Active, QPalette::HighlightedText},
    {15, QPalette::Active, QPalette::Button},        {16, QPalette::Active, QPalette::Mid},
    {17, QPalette::Disabled, QPalette::Text},        {18, QPalette::Active, QPalette::ButtonText},
    {20, QPalette::Active, QPalette::Light},         {21, QPalette::Active, QPalette::Shadow},
    {22, QPalette::Active, QPalette::Midlight},      {23, QPalette::Active, QPalette::ToolTipText},
    {24, QPalette::Active, QPalette::ToolTipBase},   {26, QPalette::Active, QPalette::Link},
    {29, QPalette::Active, QPalette::Highlight},     {30, QPalette::Active, QPalette::Window},
};

// The classic desktop defaults of the 31 system colours.
constexpr TColor VychoziSystemoveBarvy[31] = {
    Rgb(200, 200, 200), Rgb(0, 0, 0),       Rgb(153, 180, 209), Rgb(191, 205, 219), Rgb(240, 240, 240),
    Rgb(255, 255, 255), Rgb(100, 100, 100), Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(0, 0, 0),
    Rgb(180, 180, 180), Rgb(244, 247, 252), Rgb(171, 171, 171), Rgb(0, 120, 215),   Rgb(255, 255, 255),
    Rgb(240, 240, 240), Rgb(160, 160, 160), Rgb(109, 109, 109), Rgb(0, 0, 0),       Rgb(0, 0, 0),
    Rgb(255, 255, 255), Rgb(105, 105, 105), Rgb(227, 227, 227), Rgb(0, 0, 0),       Rgb(255, 255, 225),
    Rgb(0, 0, 0),       Rgb(0, 102, 204),   Rgb(185, 209, 234), Rgb(215, 228, 242), Rgb(0, 120, 215),
    Rgb(240, 240, 240)};

}  // namespace

constinit const tPaleta StandardniPaleta = VytvorPaletu();
constinit const std::array<TAlphaColor, 256> StandardniPaletaBgra = VytvorPaletuBgra(VytvorPaletu());

const QImage& BitmapaSachovnice() {
  static const QImage obraz = VytvorBitmapuSachovnice();
  return obraz;
}

TColor ColorToRGB(TColor aBarva) {
  if (aBarva >= 0) return aBarva;
  const int index = aBarva & 0xFF;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    for (const tSystemovaBarva& s : SystemoveRole) {
      if (s.Index == index) {
        const QColor c = QGuiApplication::palette().color(s.Skupina, s.Role);
        return Rgb(c.red(), c.green(), c.blue());
      }
    }
  }
  return index < 31 ? VychoziSystemoveBarvy[index] : 0;
}

TColor DejKontrastniBarvu(TColor aBarva) {
  const TColor c = ColorToRGB(aBarva);
  return 299 * R(c) + 587 * G(c) + 114 * B(c) >= 127500 ? clBlack : clWhite;
}

TAlphaColor PrevedBarvuNaBgra(TColor aBarva) { return NaBgra(ColorToRGB(aBarva)); }

TAlphaColor PrevedBarvuNaBgraAlfa(TColor aBarva, float aNepruhlednost) {
  // Out-of-range opacities wrap as they always did; one that cannot even be counted
  // (a damaged value) is opaque.
  const double a = std::nearbyint(double(aNepruhlednost) * 255);
  const uint32_t alfa = std::abs(a) < 0x1p62 ? static_cast<uint32_t>(static_cast<int64_t>(a) & 0xFF) : 0xFFu;
  return (PrevedBarvuNaBgra(aBarva) & 0x00FFFFFFu) | (alfa << 24);
}

TColor PrevedBgraNaBarvu(TAlphaColor aBarva) {
  return static_cast<TColor>(ProhodSlozkyRB(aBarva) & 0x00FFFFFFu);
}

uint32_t ProhodSlozkyRB(uint32_t aBarva) {
  return (aBarva & 0xFF00FF00u) | ((aBarva & 0xFFu) << 16) | ((aBarva >> 16) & 0xFFu);
}

uint8_t NejblizsiBarvaPalety(TColor aBarva) {
  const TColor c = ColorToRGB(aBarva);
  int nejlepsi = 0;
  int nejmensi = INT32_MAX;
  for (int i = 0; i < 256; ++i) {
    const int dr = R(c) - R(StandardniPaleta[i]);
    const int dg = G(c) - G(StandardniPaleta[i]);
    const int db = B(c) - B(StandardniPaleta[i]);
    const int d = dr * dr + dg * dg + db * db;
    if (d < nejmensi) {
      nejmensi = d;
      nejlepsi = i;
    }
  }
  return static_cast<uint8_t>(nejlepsi);
}

QImage VytvorBitmapuSachovnice() {
  QImage obraz(8, 8, QImage::Format_RGB888);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      obraz.setPixel(x, y, (x < 4) == (y < 4) ? qRgb(0xCC, 0xCC, 0xCC) : qRgb(0xFF, 0xFF, 0xFF));
  return obraz;
}

TAlphaColor SmichejBarvyBgra(TAlphaColor aA, TAlphaColor aB, float aT) {
  const float u = 1.0f - aT;
  TAlphaColor r = 0;
  for (int posun = 0; posun < 32; posun += 8) {
    const double a = (aA >> posun) & 0xFF;
    const double b = (aB >> posun) & 0xFF;
    // A factor outside 0..1 must not spill one channel into the next.
    const double v = std::clamp(std::nearbyint(a * double(u) + b * double(aT)), 0.0, 255.0);
    r |= static_cast<TAlphaColor>(v) << posun;
  }
  return r;
}

void PremultiplikujAlfu(void* aPixely, int32_t aPocet) {
  uint8_t* p = static_cast<uint8_t*>(aPixely);
  for (int32_t i = 0; i < aPocet; ++i, p += 4) {
    const auto& radek = TabulkaAlfy[p[3]];
    p[0] = radek[p[0]];
    p[1] = radek[p[1]];
    p[2] = radek[p[2]];
  }
}
