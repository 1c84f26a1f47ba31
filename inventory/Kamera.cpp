/*
 * Turns raw camera frames into 32-bit pictures, prepares the texts of devices and formats, and
 * creates the camera source. PrevedSnimek first compares the frame's byte count with its size and
 * layout, then converts row by row. The maker of sources is one shared function object:
 * NastavTovarnuZdrojeKamery sets it, and VytvorZdrojKamery falls back to the Qt source while it is
 * empty.
 */
#include "inventory/Kamera.h"

#include "core/Format.h"

#include <QHash>
#include <algorithm>

namespace {

// Returns a reference to a static created on first use, so the setter can assign through it.
// Access is not locked.
tTovarnaZdrojeKamery& TovarnaZdrojeKamery() {
  static tTovarnaZdrojeKamery tovarna;
  return tovarna;
}

inline uint8_t Orizni(int aHodnota) { return static_cast<uint8_t>(std::clamp(aHodnota, 0, 255)); }

// BT.601 limited range, as webcams deliver it.
inline QRgb YuvNaRgb(int y, int u, int v) {
  // Fixed-point arithmetic with factors scaled by 256; adding 128 rounds before the shift. With u
  // = v = 128, y = 16 gives 0 and y = 235 gives 65390 >> 8 = 255. A y of 255 would give 278, hence
  // the clamping.
  const int c = (y - 16) * 298, d = u - 128, e = v - 128;
  return qRgb(Orizni((c + 409 * e + 128) >> 8), Orizni((c - 100 * d - 208 * e + 128) >> 8),
              Orizni((c + 516 * d + 128) >> 8));
}

}  // namespace

std::vector<tZarizeniKamery> PojmenujZarizeni(const std::vector<std::pair<QString, QString>>& aZarizeni) {
  std::vector<tZarizeniKamery> seznam;
  QHash<QString, int> pocty;
  // Counted in a pass of its own, so that the first of several equal names already gets a number.
  // Case is ignored: "Cam" and "cam" become "Cam (1)" and "cam (2)".
  for (const auto& [id, nazev] : aZarizeni) ++pocty[nazev.toLower()];
  QHash<QString, int> poradi;
  for (const auto& [id, nazev] : aZarizeni) {
    const int n = ++poradi[nazev.toLower()];
    seznam.push_back({id, nazev, pocty[nazev.toLower()] > 1 ? Format(QStringLiteral("%s (%d)"), {nazev, n}) : nazev});
  }
  return seznam;
}

std::vector<tFormatKamery> PouzitelneFormaty(const std::vector<tFormatKamery>& aFormaty, int aMinFps) {
  std::vector<tFormatKamery> pouzitelne;
  std::copy_if(aFormaty.begin(), aFormaty.end(), std::back_inserter(pouzitelne),
               [&](const tFormatKamery& f) { return f.Prevoditelny && f.Fps >= aMinFps && f.Sirka > 0 && f.Vyska > 0; });
  return pouzitelne;
}

QString TextFormatuKamery(const tFormatKamery& aFormat) {
  return Format(QStringLiteral("(4CC: %s)  %d x %d   (fps: %d)   %s "),
                {aFormat.Kod.isEmpty() ? QStringLiteral("Unknown format tag.") : aFormat.Kod, aFormat.Sirka,
                 aFormat.Vyska, aFormat.Fps, aFormat.Popis.isEmpty() ? QStringLiteral("Unknown format.") : aFormat.Popis});
}

QImage PrevedSnimek(const tSnimekKamery& s, QString& aChyba) {
  if (s.Format == tFormatSnimku::Jiny) {
    // A null picture stays null through the conversion, so the caller sees both the null result
    // and the reason.
    if (s.Obrazek.isNull()) aChyba = QStringLiteral("Empty frame");
    return s.Obrazek.convertToFormat(QImage::Format_RGB32);
  }
  const int64_t w = s.Sirka, h = s.Vyska, radek = s.Radek;
  int64_t ocekavano = 0, minRadek = 0;
  switch (s.Format) {
    // The half-height chroma plane rounds up for an odd height: 4 x 3 pixels with rows of 4 bytes
    // need 12 + 4 * 2 = 20 bytes.
    case tFormatSnimku::Nv12: ocekavano = radek * h + radek * ((h + 1) / 2); minRadek = w; break;
    case tFormatSnimku::Yuyv: ocekavano = radek * h; minRadek = 2 * ((w + 1) / 2); break;
    case tFormatSnimku::Xrgb: ocekavano = radek * h; minRadek = 4 * w; break;
    case tFormatSnimku::Jiny: break;
  }
  if (w <= 0 || h <= 0 || radek < minRadek || s.Data.size() != ocekavano) {
    aChyba = Format(QStringLiteral("Sample size does not match expected size. Current: %d. Expected: %d"),
                    {static_cast<int32_t>(s.Data.size()), static_cast<int32_t>(ocekavano)});
    return {};
  }
  QImage obraz(s.Sirka, s.Vyska, QImage::Format_RGB32);
  const auto* d = reinterpret_cast<const uint8_t*>(s.Data.constData());
  for (int y = 0; y < s.Vyska; ++y) {
    auto* cil = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    const uint8_t* r = d + y * radek;
    switch (s.Format) {
      case tFormatSnimku::Xrgb:
        for (int x = 0; x < s.Sirka; ++x) cil[x] = 0xFF000000u | (reinterpret_cast<const uint32_t*>(r)[x] & 0xFFFFFFu);
        break;
      case tFormatSnimku::Yuyv:
        for (int x = 0; x < s.Sirka; ++x) {
          // Two pixels share four bytes, Y0 U Y1 V. For x = 3 the group starts at byte 4, its
          // brightness is p[2], and the colour is p[1] and p[3] as for x = 2.
          const uint8_t* p = r + (x / 2) * 4;
          cil[x] = YuvNaRgb(p[(x % 2) * 2], p[1], p[3]);
        }
        break;
      case tFormatSnimku::Nv12: {
        // The colour plane follows h full rows of brightness, and one of its rows serves two
        // picture rows: y = 5 reads colour row 2, and x = 5 takes its bytes 4 and 5.
        const uint8_t* uv = d + radek * h + (y / 2) * radek;
        for (int x = 0; x < s.Sirka; ++x) cil[x] = YuvNaRgb(r[x], uv[(x / 2) * 2], uv[(x / 2) * 2 + 1]);
        break;
      }
      case tFormatSnimku::Jiny: break;
    }
  }
  return obraz;
}

std::unique_ptr<iZdrojKamery> VytvorZdrojKameryQt();

std::unique_ptr<iZdrojKamery> VytvorZdrojKamery() {
  return TovarnaZdrojeKamery() ? TovarnaZdrojeKamery()() : VytvorZdrojKameryQt();
}

// Affects sources created from now on; an empty function brings back the Qt source.
void NastavTovarnuZdrojeKamery(tTovarnaZdrojeKamery aTovarna) { TovarnaZdrojeKamery() = std::move(aTovarna); }
