#include "core/PixelyBarvy.h"

namespace {

inline uint8_t Seda(unsigned r, unsigned g, unsigned b) { return static_cast<uint8_t>((77 * r + 150 * g + 29 * b) >> 8); }

inline uint16_t Uprav(unsigned v, uint8_t aPosun, uint16_t aMeritko) {
  return static_cast<uint16_t>(aPosun + ((static_cast<uint32_t>(aMeritko) * v) >> 8));
}

inline uint8_t SedaUpravena(const uint8_t* p, uint8_t aPosun, uint16_t aMeritko) {
  uint16_t soucet = static_cast<uint16_t>(77 * Uprav(p[0], aPosun, aMeritko) + 150 * Uprav(p[1], aPosun, aMeritko) +
                                          29 * Uprav(p[2], aPosun, aMeritko));
  return static_cast<uint8_t>(soucet >> 8);
}

// Windows' MulDiv: rounded to nearest, halves away from zero.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  int64_t p = static_cast<int64_t>(a) * b;
  return static_cast<int32_t>(((p < 0) != (c < 0) ? p - c / 2 : p + c / 2) / c);
}

}  // namespace

void PrevedBgraNaSedouAlfu(const uint8_t* s, int n, uint8_t* d) {
  for (int i = 0; i < n; ++i, s += 4, d += 2) {
    d[0] = Seda(s[0], s[1], s[2]);
    d[1] = s[3];
  }
}

void PrevedBgraNaSedou(const uint8_t* s, int n, uint8_t* d) {
  for (int i = 0; i < n; ++i, s += 4) *d++ = Seda(s[0], s[1], s[2]);
}

void PrevedRgbNaSedou(const uint8_t* s, int n, uint8_t* d) {
  for (int i = 0; i < n; ++i, s += 3) *d++ = Seda(s[0], s[1], s[2]);
}

void UpravJasKontrastBgra(const uint8_t* s, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* d) {
  for (int i = 0; i < n; ++i, s += 4, d += 4) {
    for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(Uprav(s[k], aPosun, aMeritko));
    d[3] = s[3];
  }
}

void UpravJasKontrastBgraNaRgb(const uint8_t* s, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* d) {
  for (int i = 0; i < n; ++i, s += 4, d += 3)
    for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(Uprav(s[k], aPosun, aMeritko));
}

void UpravJasKontrastRgb(const uint8_t* s, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* d) {
  for (int i = 0; i < n; ++i, s += 3, d += 3)
    for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>(Uprav(s[k], aPosun, aMeritko));
}

void UpravJasKontrastNaSedouAlfu(const uint8_t* s, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* d) {
  for (int i = 0; i < n; ++i, s += 4, d += 2) {
    d[0] = SedaUpravena(s, aPosun, aMeritko);
    d[1] = s[3];
  }
}

void UpravJasKontrastBgraNaSedou(const uint8_t* s, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* d) {
  for (int i = 0; i < n; ++i, s += 4) *d++ = SedaUpravena(s, aPosun, aMeritko);
}

void UpravJasKontrastRgbNaSedou(const uint8_t* s, int n, uint8_t aPosun, uint16_t aMeritko, uint8_t* d) {
  for (int i = 0; i < n; ++i, s += 3) *d++ = SedaUpravena(s, aPosun, aMeritko);
}

uint32_t PrevedBarvuNaSedou(uint32_t c) {
  uint32_t g = Seda((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
  return (c & 0xFF000000u) | g * 0x010101u;
}

uint32_t ProhodRB(uint32_t c) { return (c & 0xFF00FF00u) | ((c >> 16) & 0xFF) | ((c & 0xFF) << 16); }

TColor ZtmavBarvu(TColor c, int aProcent) {
  if (aProcent < 0 || aProcent >= 100) return c;
  uint32_t u = static_cast<uint32_t>(c), r = 0;
  for (int k = 0; k < 3; ++k) r |= (((u >> (8 * k)) & 0xFF) * static_cast<uint32_t>(aProcent) / 100) << (8 * k);
  return static_cast<TColor>(r);
}

TColor SmichejBarvyPodleJasu(TColor c, TColor aOd, TColor aDo) {
  auto kanal = [](TColor barva, int k) { return static_cast<int32_t>((static_cast<uint32_t>(barva) >> (8 * k)) & 0xFF); };
  int32_t jas = 30 * kanal(c, 0) + 59 * kanal(c, 1) + 11 * kanal(c, 2);
  uint32_t r = 0;
  for (int k = 0; k < 3; ++k) {
    int32_t v = kanal(aOd, k) + MulDiv(kanal(aDo, k) - kanal(aOd, k), jas, 25500);
    r |= (static_cast<uint32_t>(v) & 0xFF) << (8 * k);
  }
  return static_cast<TColor>(r);
}
