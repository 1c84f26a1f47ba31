// Small enhanced and placeable Windows metafiles written record by record, for the
// tests of the metafile player, of the pictures that hold them and for the fuzz seeds.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

// Builds an enhanced metafile in memory. The constructor writes the header record with its totals
// still zero, the drawing calls append records in playing order, and Hotovo closes the data and
// fills in the totals.
class tEmfTestu {
public:
  // A picture aSirkaMm100 × aVyskaMm100 hundredths of a millimetre on a reference
  // device of 3.78 pixels per millimetre (96 dpi), so logical units are its pixels.
  tEmfTestu(int32_t aSirkaMm100, int32_t aVyskaMm100) {
    // 10000 hundredths of a millimetre give 378 pixels. The bounds in the header include their
    // last pixel, hence w - 1 and h - 1.
    const int32_t w = aSirkaMm100 * 378 / 10000, h = aVyskaMm100 * 378 / 10000;
    Zaznam(1, {0, 0, w - 1, h - 1, 0, 0, aSirkaMm100, aVyskaMm100, 0x464D4520, 0x10000, 0, 0, 0, 0, 0, 0, 3780,
               3780, 1000, 1000});
  }
  void Zaznam(uint32_t aTyp, std::initializer_list<int32_t> aHodnoty) {
    std::vector<int32_t> v(aHodnoty);
    ZaznamBajtu(aTyp, QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size() * 4)));
  }
  void ZaznamBajtu(uint32_t aTyp, QByteArray aTelo) {
    while (aTelo.size() % 4) aTelo.append('\0');
    Pridej32(aTyp);
    // The size covers the padded body and the 8 bytes of type and size: a body of 5 bytes grows to
    // 8 and the record to 16.
    Pridej32(uint32_t(aTelo.size() + 8));
    fData.append(aTelo);
    ++fPocet;
  }
  // aIndex is the slot that Vyber selects later. Hotovo declares 16 slots and the format reserves
  // slot 0, which leaves 1 to 15.
  void Pero(int32_t aIndex, int32_t aSirka, uint32_t aBarva) { Zaznam(38, {aIndex, 0, aSirka, 0, int32_t(aBarva)}); }
  void Stetec(int32_t aIndex, uint32_t aBarva) { Zaznam(39, {aIndex, 0, int32_t(aBarva), 0}); }
  void Vyber(uint32_t aIndex) { Zaznam(37, {int32_t(aIndex)}); }
  void Obdelnik(int32_t l, int32_t t, int32_t r, int32_t b) { Zaznam(43, {l, t, r, b}); }
  void Polygon(std::initializer_list<int32_t> aXY) {
    // Four zero bounds, then the number of points, half the number of coordinates: six values make
    // three points.
    std::vector<int32_t> v{0, 0, 0, 0, int32_t(aXY.size() / 2)};
    v.insert(v.end(), aXY);
    ZaznamBajtu(3, QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size() * 4)));
  }
  void Text(int32_t x, int32_t y, const QString& aText) {
    // 76 is where the text starts, counted from the start of the record: 8 bytes of type and size
    // plus 17 values of 4. Adding a value here moves it. The length counts UTF-16 units without
    // the padding.
    std::vector<int32_t> v{0, 0, 0, 0, 1, 0, 0, x, y, int32_t(aText.size()), 76, 0, 0, 0, 0, 0, 0};
    QByteArray b(reinterpret_cast<const char*>(v.data()), qsizetype(v.size() * 4));
    b.append(reinterpret_cast<const char*>(aText.utf16()), aText.size() * 2);
    ZaznamBajtu(84, b);
  }
  // A 24-bit bottom-up DIB of the picture stretched over the target rectangle.
  void Bitmapa(int32_t x, int32_t y, int32_t w, int32_t h, const QImage& aObrazek) {
    const QImage o = aObrazek.convertToFormat(QImage::Format_RGB888);
    // Rows are padded to 4 bytes: 5 pixels take 15 bytes and occupy 16.
    const int32_t radek = (o.width() * 3 + 3) / 4 * 4;
    QByteArray bity(radek * o.height(), '\0');
    for (int r = 0; r < o.height(); ++r)
      for (int s = 0; s < o.width(); ++s) {
        const QRgb c = o.pixel(s, o.height() - 1 - r);
        char* p = bity.data() + r * radek + s * 3;
        p[0] = char(qBlue(c));
        p[1] = char(qGreen(c));
        p[2] = char(qRed(c));
      }
    const int32_t info[10] = {40, o.width(), o.height(), 1 | (24 << 16), 0, int32_t(bity.size()), 0, 0, 0, 0};
    // The offsets follow from the layout: 8 + 18 · 4 = 80 for the bitmap header, 40 bytes long,
    // and 120 for the pixels.
    std::vector<int32_t> v{0, 0, 0, 0, x, y, 0, 0, o.width(), o.height(), 80, 40, 120, int32_t(bity.size()),
                           0, 0x00CC0020, w, h};
    QByteArray b(reinterpret_cast<const char*>(v.data()), qsizetype(v.size() * 4));
    b.append(reinterpret_cast<const char*>(info), 40);
    b.append(bity);
    ZaznamBajtu(81, b);
  }
  // Call it once, at the end, since it appends the closing record to fData. The totals are patched
  // into the returned copy at offsets 48, 52 and 56, and they include the header and closing
  // records.
  QByteArray Hotovo() {
    Zaznam(14, {0, 0, 20});
    QByteArray d = fData;
    const uint32_t delka = uint32_t(d.size()), pocet = fPocet;
    std::memcpy(d.data() + 48, &delka, 4);
    std::memcpy(d.data() + 52, &pocet, 4);
    const uint16_t objekty = 16;
    std::memcpy(d.data() + 56, &objekty, 2);
    return d;
  }

private:
  // Copies the bytes in host order, which matches the little-endian format on a little-endian
  // machine.
  void Pridej32(uint32_t v) { fData.append(reinterpret_cast<const char*>(&v), 4); }
  QByteArray fData;
  uint32_t fPocet = 0;
};

// A placeable Windows metafile of aSirka × aVyska units at 1440 units per inch.
class tWmfTestu {
public:
  tWmfTestu(int16_t aSirka, int16_t aVyska) {
    Pridej<uint32_t>(0x9AC6CDD7);
    // The first zero is the handle field; the other four values are the left, top, right and
    // bottom of the frame.
    for (int16_t v : {int16_t(0), int16_t(0), int16_t(0), aSirka, aVyska}) Pridej(v);
    Pridej<uint16_t>(1440);
    Pridej<uint32_t>(0);
    Pridej<uint16_t>(0);
    for (uint16_t v : {1, 9, 0x300}) Pridej(v);
    Pridej<uint32_t>(0);
    Pridej<uint16_t>(8);
    Pridej<uint32_t>(0);
    Pridej<uint16_t>(0);
  }
  void Zaznam(uint16_t aFunkce, std::initializer_list<int16_t> aParametry) {
    // Sizes are in 16-bit words: two for the size itself, one for the function and one per
    // parameter, so two parameters give 5.
    Pridej<uint32_t>(uint32_t(3 + aParametry.size()));
    Pridej(aFunkce);
    for (int16_t p : aParametry) Pridej(p);
  }
  // Appends the closing record, 3 words long, so it too is called once.
  QByteArray Hotovo() {
    Zaznam(0, {});
    return fData;
  }

private:
  // The type of the argument sets how many bytes are written, so callers must fix it by a cast or
  // an explicit T.
  template <class T>
  void Pridej(T v) {
    fData.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  QByteArray fData;
};
