/*
 * Builds the filter string for Qt file dialogs from the formats that FreeImage reports at run
 * time, one entry each, separated by ";;".
 */
#include "widgets/FiltrObrazku.h"

#include "canvas/MezObrazku.h"

#include <FreeImage.h>
#include <QStringList>
#include <QCoreApplication>

QString FiltrObrazku() {
  QStringList vsechny, polozky;
  for (int i = 0; i < FreeImage_GetFIFCount(); ++i) {
    const auto fif = static_cast<FREE_IMAGE_FORMAT>(i);
    // A format must be both readable by the library and permitted by the program to be offered.
    if (!FreeImage_FIFSupportsReading(fif) || !JePovolenyFormatObrazku(fif)) continue;
    QStringList masky;
    for (const QString& p : QString::fromLatin1(FreeImage_GetFIFExtensionList(fif)).split(QLatin1Char(',')))
      masky << QStringLiteral("*.") + p;
    vsechny << masky;
    // The library describes its formats in English only; the format's short name reads in any language.
    polozky << QCoreApplication::translate("FiltrObrazku", "Obrázek %1 (%2)")
                   .arg(QString::fromLatin1(FreeImage_GetFormatFromFIF(fif)), masky.join(QLatin1Char(' ')));
  }
  // Put in front after the loop, as the masks of the formats are complete only then.
  polozky.prepend(QCoreApplication::translate("FiltrObrazku", "Všechny podporované formáty (%1)").arg(vsechny.join(QLatin1Char(' '))));
  return polozky.join(QStringLiteral(";;"));
}
