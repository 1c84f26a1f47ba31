// Writes the starting corpus of fuzz_metafile into the folder given: an enhanced
// metafile with pens, brushes, shapes, a world transform, text and a bitmap, a
// placeable Windows metafile, and a bitmap on its own, each after its selector byte.
#include "canvas/tests/MetafileTestu.h"
#include "fuzz/cile/ZarodkyFuzz.h"

#include <QBuffer>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tEmfTestu e(2646, 1323);
  e.Pero(1, 1, 0x000000);
  e.Stetec(2, 0x0000FF);
  e.Vyber(1);
  e.Vyber(2);
  e.Zaznam(17, {8});
  e.Zaznam(9, {10, 10});
  e.Zaznam(11, {100, 50});
  e.Obdelnik(1, 1, 5, 5);
  e.Polygon({5, 5, 9, 5, 7, 1});
  e.Zaznam(36, {0x3F800000, 0, 0, 0x3F800000, 0x40000000, 0, 2});
  e.Zaznam(42, {0, 0, 3, 3});
  e.Text(1, 1, QStringLiteral("Žluť"));
  QImage o(3, 2, QImage::Format_RGB32);
  o.fill(qRgb(0, 200, 0));
  e.Bitmapa(6, 6, 3, 3, o);
  UlozZarodek(slozka, QStringLiteral("emf"), QByteArray(1, 0) + e.Hotovo());
  tWmfTestu w(1440, 720);
  w.Zaznam(0x02FC, {0, 0x00FF, 0, 0});
  w.Zaznam(0x012D, {0});
  w.Zaznam(0x02FA, {0, 2, 0, 0, 0});
  w.Zaznam(0x012D, {1});
  w.Zaznam(0x0324, {3, 0, 0, 1440, 0, 0, 720});
  w.Zaznam(0x041B, {700, 1400, 10, 10});
  w.Zaznam(0x0521, {2, 0x4B4F, 100, 100});
  UlozZarodek(slozka, QStringLiteral("wmf"), QByteArray(1, 0) + w.Hotovo());
  // A bitmap file without its 14-byte file header is a packed bitmap.
  QByteArray bmp;
  QBuffer b(&bmp);
  b.open(QIODevice::WriteOnly);
  o.save(&b, "BMP");
  UlozZarodek(slozka, QStringLiteral("dib"), QByteArray(1, 1) + bmp.mid(14));
  return 0;
}
