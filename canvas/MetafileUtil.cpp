#include "canvas/MetafileUtil.h"

#include "canvas/Metafile.h"
#include "platform/Vyjimky.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

Integer Round(Double v) { return static_cast<Integer>(std::nearbyint(v)); }

}  // namespace

QByteArray ZakodujObrazek(const QImage& aObrazek, const char* aFormat, int aKvalita) {
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  if (!aObrazek.save(&b, aFormat, aKvalita))
    throw Exception(QCoreApplication::translate("MetafileUtil", "Obrázek se nepodařilo uložit ve formátu %1.").arg(QString::fromLatin1(aFormat)));
  return data;
}

void OmezVelikostMetafile(Integer aMaxPx, Integer& aSirka, Integer& aVyska) {
  if (aMaxPx < 1) return;
  const Double f = std::max(Double(aSirka) / aMaxPx, Double(aVyska) / aMaxPx);
  if (f > 1) {
    aSirka = std::min(Round(aSirka / f), aMaxPx);
    aVyska = std::min(Round(aVyska / f), aMaxPx);
  }
}

void SpoctiVelikostMetafile(const TMetafile& aMetafile, Double aDpi, Integer aMaxPx, Integer& aSirka,
                            Integer& aVyska) {
  // The physical size in inches times the resolution.
  const auto strana = [&](Integer aMm100, Integer aPx) {
    return aMm100 < 1 || aPx < 1 ? aPx : Round(aMm100 / 2540.0 * aDpi);
  };
  aSirka = strana(aMetafile.MMWidth(), aMetafile.Width());
  aVyska = strana(aMetafile.MMHeight(), aMetafile.Height());
  OmezVelikostMetafile(aMaxPx, aSirka, aVyska);
}

void SpoctiVelikostMetafileZMm(const TMetafile& aMetafile, Double aDpi, Double aSirkaMm, Double aVyskaMm,
                               Integer aMaxPx, Integer& aSirka, Integer& aVyska) {
  aSirka = aSirkaMm > 0 ? Round(aSirkaMm / 25.4 * aDpi) : aMetafile.Width();
  aVyska = aVyskaMm > 0 ? Round(aVyskaMm / 25.4 * aDpi) : aMetafile.Height();
  OmezVelikostMetafile(aMaxPx, aSirka, aVyska);
}

QImage MetafileNaBitmapu(const TMetafile& aMetafile, Integer aSirka, Integer aVyska) {
  QImage o(std::max(aSirka, 1), std::max(aVyska, 1), QImage::Format_RGB888);
  if (o.isNull()) throw Exception(QCoreApplication::translate("MetafileUtil", "Pro převod obrázku není dost paměti."));
  o.fill(Qt::white);
  QPainter p(&o);
  aMetafile.Play(p, QRectF(0, 0, o.width(), o.height()));
  return o;
}

tZakodovanyObrazek MensiKodovani(const QImage& aObrazek) {
  QByteArray jpeg = ZakodujObrazek(aObrazek, "JPG", 80);
  QByteArray png = ZakodujObrazek(aObrazek, "PNG", 0);
  if (jpeg.size() > png.size()) return {std::move(png), false};
  return {std::move(jpeg), true};
}

tZakodovanyObrazek MetafileNaMensiObrazek(const TMetafile& aMetafile, Integer aSirka, Integer aVyska) {
  return MensiKodovani(MetafileNaBitmapu(aMetafile, aSirka, aVyska));
}

QByteArray BitmapaZeSchranky(const QImage& aBitmapa) {
  const Boolean jednobitova = aBitmapa.format() == QImage::Format_Mono || aBitmapa.format() == QImage::Format_MonoLSB;
  return ZakodujObrazek(jednobitova ? aBitmapa.convertToFormat(QImage::Format_Mono) : aBitmapa.convertToFormat(QImage::Format_RGB888),
                 "BMP", -1);
}
