#include "elements/NacteniObrazku.h"

#include "platform/Vyjimky.h"
#include "resources/CteniObrazku.h"

#include <QFileInfo>
#include <QImage>

#include <memory>

namespace {

int32_t Zmensene(int32_t aRozmer, int32_t aDelitel) { return (aRozmer + aDelitel - 1) / aDelitel; }

}  // namespace

bool NactiObrazekDoBitmapy(const QString& aSoubor, QImage& aBitmapa, int32_t aSirka, int32_t aVyska,
                           int32_t& aSirkaObrazku, int32_t& aVyskaObrazku) {
  aBitmapa = QImage();
  aSirkaObrazku = 0;
  aVyskaObrazku = 0;
  if (!QFileInfo(aSoubor).isFile()) return false;
  std::unique_ptr<tCteniObrazku> cteni;
  try {
    cteni = std::make_unique<tCteniObrazku>(aSoubor);
  } catch (const Exception&) {
    return false;
  }
  QImageReader& ctecka = cteni->Ctenar();
  QString pripona = QFileInfo(aSoubor).suffix().toUpper();
  bool jpeg = pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG");
  QImage obrazek;
  if (jpeg) {
    QSize plna = ctecka.size();
    if (!plna.isValid()) return false;
    for (int32_t delitel : {8, 4, 2, 1}) {
      if (delitel == 1 || (Zmensene(plna.width(), delitel) >= aSirka && Zmensene(plna.height(), delitel) >= aVyska)) {
        if (delitel > 1) ctecka.setScaledSize(QSize(Zmensene(plna.width(), delitel), Zmensene(plna.height(), delitel)));
        break;
      }
    }
    if (!ctecka.read(&obrazek)) return false;
    aSirkaObrazku = plna.width();
    aVyskaObrazku = plna.height();
  } else {
    if (!ctecka.read(&obrazek)) return false;
    aSirkaObrazku = obrazek.width();
    aVyskaObrazku = obrazek.height();
  }
  aBitmapa = std::move(obrazek);
  return true;
}
