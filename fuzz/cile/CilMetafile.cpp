// Feeds arbitrary bytes to the metafile player, as the metafile pictures of older
// projects reach it: checked when made, played onto a small picture. The first byte
// chooses between a whole metafile and a bitmap as metafiles carry them.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "canvas/Metafile.h"
#include "platform/Vyjimky.h"

#include <QImage>
#include <QPainter>

void FuzzMetafile(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  if (aData.empty()) return;
  const QByteArray data(reinterpret_cast<const char*>(aData.data() + 1), qsizetype(aData.size() - 1));
  if (aData[0] & 1) {
    DekodujDib(data);
    return;
  }
  try {
    const TMetafile m(data);
    QImage o(64, 48, QImage::Format_RGB32);
    o.fill(Qt::white);
    QPainter p(&o);
    m.Play(p, QRectF(0, 0, o.width(), o.height()));
  } catch (const Exception&) {
    // Refused with a message: what a reader must do with a bad file.
  }
}
