// Feeds arbitrary bytes to the pictures the user attaches (an inserted picture, a user
// texture, a logo), as they are read: the header first, what the decoding would cost and a
// PNG without its texts, then the whole picture through FreeImage with the display options
// the first byte chooses, drawn shrunk as a plan draws it. Whatever the bytes, the picture
// loads or fails with its message, and one whose decoding would cost more than the limit
// is never decoded.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "canvas/MezObrazku.h"
#include "canvas/Obrazek.h"
#include "platform/Proud.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <vector>

void FuzzObrazky(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const uint8_t volba = aData[0];
  std::vector<uint8_t> data(aData.begin() + 1, aData.end());
  TMemoryStream s(data);
  tHlavickaObrazku h;
  const bool znama = CtiHlavickuObrazku(s, QString(), h);
  const bool dekodovatelny = JeDekodovatelnyObrazek(s);
  if (dekodovatelny && (!znama || PametDekodovani(h) > MaxPametiObrazku)) std::abort();
  QByteArray bezMetadat;
  if (PngBezMetadat(s, bezMetadat) && bezMetadat.size() >= s.Size()) std::abort();
  if (s.Position() != 0) std::abort();
  const tObrazek obrazek(s, volba & 1, 0, 0, volba & 2, volba & 4 ? 40 : 0, volba & 8 ? 200 : 255, volba & 16,
                         0x336699);
  if (!obrazek.JePlatny()) return;
  if (!dekodovatelny) std::abort();
  QImage cil(32, 32, QImage::Format_ARGB32_Premultiplied);
  cil.fill(Qt::white);
  QPainter p(&cil);
  const QImage& mensi = obrazek.ObrazProVelikost(obrazek.Width() / 4.0, obrazek.Height() / 4.0);
  p.drawImage(QRect(0, 0, 32, 32), mensi);
}
