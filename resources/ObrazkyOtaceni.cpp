// Turning and mirroring pictures; the EXIF orientation.
#include "resources/Obrazky.h"

#include <QTransform>

namespace {

QImage Otocena(const QImage& aZdroj, int aStupne) {
  if (aZdroj.isNull()) return {};
  return aZdroj.transformed(QTransform().rotate(aStupne));
}

}  // namespace

bool ExifPrehazujeRozmery(uint8_t aOrientace) { return aOrientace >= 5 && aOrientace <= 8; }

void PouzijExifOrientaci(QImage& aBitmapa, uint8_t aOrientace) {
  switch (aOrientace) {
    case 2: ZrcadlitVodorovne(aBitmapa); break;
    case 3: Otoc180(aBitmapa); break;
    case 4: ZrcadlitSvisle(aBitmapa); break;
    case 5:
      OtocVpravo(aBitmapa);
      ZrcadlitVodorovne(aBitmapa);
      break;
    case 6: OtocVpravo(aBitmapa); break;
    case 7:
      OtocVlevo(aBitmapa);
      ZrcadlitVodorovne(aBitmapa);
      break;
    case 8: OtocVlevo(aBitmapa); break;
    default: break;
  }
}

// Qt's y axis points down, so a positive angle turns clockwise on screen.
void OtocVpravoDo(const QImage& aZdroj, QImage& aCil) { aCil = Otocena(aZdroj, 90); }
void OtocVlevoDo(const QImage& aZdroj, QImage& aCil) { aCil = Otocena(aZdroj, 270); }
void Otoc180Do(const QImage& aZdroj, QImage& aCil) { aCil = Otocena(aZdroj, 180); }

void OtocVpravo(QImage& aBitmapa) { aBitmapa = Otocena(aBitmapa, 90); }
void OtocVlevo(QImage& aBitmapa) { aBitmapa = Otocena(aBitmapa, 270); }
void Otoc180(QImage& aBitmapa) { aBitmapa = Otocena(aBitmapa, 180); }

// The pixel format is kept, so a 32-bit picture keeps its alpha.
void ZrcadlitVodorovne(QImage& aBitmapa) {
  if (!aBitmapa.isNull()) aBitmapa.mirror(true, false);
}

void ZrcadlitSvisle(QImage& aBitmapa) {
  if (aBitmapa.height() > 1) aBitmapa.mirror(false, true);
}
