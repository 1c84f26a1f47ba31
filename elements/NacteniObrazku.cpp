/*
 * Decodes one picture file through tCteniObrazku and hands the bitmap over only after the whole
 * read has succeeded. The outputs are cleared first and each failure leaves through one lambda,
 * which stores the reason. Files with a JPEG extension may be reduced while decoding; others are
 * read at full size.
 */
#include "elements/NacteniObrazku.h"

#include "platform/Vyjimky.h"
#include "resources/CteniObrazku.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>

#include <memory>

namespace {

// Rounds up, so a side never shrinks to nothing: 1001 px at divisor 8 gives (1001 + 7) / 8 = 126.
int32_t Zmensene(int32_t aRozmer, int32_t aDelitel) { return (aRozmer + aDelitel - 1) / aDelitel; }

}  // namespace

bool NactiObrazekDoBitmapy(const QString& aSoubor, QImage& aBitmapa, int32_t aSirka, int32_t aVyska,
                           int32_t& aSirkaObrazku, int32_t& aVyskaObrazku, QString* aChyba) {
  aBitmapa = QImage();
  aSirkaObrazku = 0;
  aVyskaObrazku = 0;
  const auto selhani = [aChyba](const QString& aProc) {
    if (aChyba) *aChyba = aProc;
    return false;
  };
  if (!QFileInfo(aSoubor).isFile()) return selhani(QCoreApplication::translate("CteniObrazku", "soubor nelze přečíst"));
  std::unique_ptr<tCteniObrazku> cteni;
  try {
    cteni = std::make_unique<tCteniObrazku>(aSoubor);
  } catch (const Exception& e) {
    return selhani(e.Message);
  }
  QImageReader& ctecka = cteni->Ctenar();
  QString pripona = QFileInfo(aSoubor).suffix().toUpper();
  bool jpeg = pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG");
  QImage obrazek;
  if (jpeg) {
    QSize plna = ctecka.size();
    if (!plna.isValid()) return selhani(cteni->TextChyby());
    // Strongest reduction first: 4000 × 3000 wanted at 800 × 600 fails at 8 (500 × 375) and stops
    // at 4 (1000 × 750). Divisor 1 is accepted unconditionally.
    for (int32_t delitel : {8, 4, 2, 1}) {
      if (delitel == 1 || (Zmensene(plna.width(), delitel) >= aSirka && Zmensene(plna.height(), delitel) >= aVyska)) {
        if (delitel > 1) ctecka.setScaledSize(QSize(Zmensene(plna.width(), delitel), Zmensene(plna.height(), delitel)));
        break;
      }
    }
    if (!ctecka.read(&obrazek)) return selhani(cteni->TextChyby());
    aSirkaObrazku = plna.width();
    aVyskaObrazku = plna.height();
  } else {
    if (!ctecka.read(&obrazek)) return selhani(cteni->TextChyby());
    aSirkaObrazku = obrazek.width();
    aVyskaObrazku = obrazek.height();
  }
  aBitmapa = std::move(obrazek);
  return true;
}
