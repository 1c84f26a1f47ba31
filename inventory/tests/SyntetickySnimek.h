// Camera frames made up for the camera window's tests and benchmark: NV12, YUYV and XRGB
// bytes of a green picture with a red top-left corner.
#pragma once

#include "inventory/Kamera.h"

#include <algorithm>
#include <cstdint>

inline uint8_t BajtSnimku(int aHodnota) { return static_cast<uint8_t>(std::clamp(aHodnota, 0, 255)); }

// A frame of the format, green with a red block in its top-left corner; aNavic bytes
// more than the format needs.
inline tSnimekKamery SyntetickySnimek(tFormatSnimku aFormat, int w, int h, int aNavic = 0) {
  tSnimekKamery s;
  s.Format = aFormat;
  s.Sirka = w;
  s.Vyska = h;
  const auto cervena = [&](int x, int y) { return x < w / 4 && y < h / 4; };
  // Y, U, V of red and green (BT.601 limited range).
  const auto yuv = [&](int x, int y, int& Y, int& U, int& V) {
    if (cervena(x, y)) Y = 81, U = 90, V = 240;
    else Y = 145, U = 54, V = 34;
  };
  switch (aFormat) {
    case tFormatSnimku::Xrgb:
      s.Radek = 4 * w;
      s.Data.resize(s.Radek * h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          reinterpret_cast<uint32_t*>(s.Data.data())[y * w + x] = cervena(x, y) ? 0x00FF0000u : 0x0000FF00u;
      break;
    case tFormatSnimku::Yuyv:
      s.Radek = 2 * w;
      s.Data.resize(s.Radek * h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; x += 2) {
          int Y, U, V;
          yuv(x, y, Y, U, V);
          auto* p = reinterpret_cast<uint8_t*>(s.Data.data()) + y * s.Radek + x * 2;
          p[0] = p[2] = BajtSnimku(Y);
          p[1] = BajtSnimku(U);
          p[3] = BajtSnimku(V);
        }
      break;
    case tFormatSnimku::Nv12:
      s.Radek = w;
      s.Data.resize(w * h + w * ((h + 1) / 2));
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          int Y, U, V;
          yuv(x, y, Y, U, V);
          auto* d = reinterpret_cast<uint8_t*>(s.Data.data());
          d[y * w + x] = BajtSnimku(Y);
          d[w * h + (y / 2) * w + (x / 2) * 2] = BajtSnimku(U);
          d[w * h + (y / 2) * w + (x / 2) * 2 + 1] = BajtSnimku(V);
        }
      break;
    case tFormatSnimku::Jiny: break;
  }
  s.Data.append(QByteArray(aNavic, '\0'));
  return s;
}
