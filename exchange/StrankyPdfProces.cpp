/*
 * Hands PDF work to the worker process and decodes its answers. Otevri, UlohaBitmapy and
 * DejStranku build parameter lists headed by a task name; on the worker's side JeUlohaPdf
 * recognises the name, and ProvedUlohuPdf opens the file anew, runs tPdfSoubor and streams the
 * result back. Both sides must agree on the parameters' positions and on the order and types of
 * the streamed values. Otevri has to succeed first: it keeps the path and page sizes on which the
 * other methods rely.
 */
#include "exchange/StrankyPdfProces.h"

#include "exchange/StrankyPdf.h"
#include "platform/Vyjimky.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

const QString UlohaStranky = QStringLiteral("pdf-stranky"), UlohaBitmapa = QStringLiteral("pdf-bitmapa"),
              UlohaObrazek = QStringLiteral("pdf-obrazek");

[[noreturn]] void SpatnaOdpoved(const QString& aSoubor) {
  throw EReadError(QCoreApplication::translate("StrankyPdfProces", "Soubor \"%1\" nelze zpracovat: pomocný program vrátil neúplnou odpověď.").arg(aSoubor));
}

}  // namespace

void tPdfVProcesu::Otevri(const QString& aSoubor) {
  // Cleared first and filled again at the very end, so a failed opening leaves an object without
  // pages.
  fSoubor.clear();
  fVelikosti.clear();
  const QByteArray odpoved = SpustPracovnika({UlohaStranky, aSoubor}, Meze,
                                             QCoreApplication::translate("StrankyPdfProces", "Otevírá se soubor \"%1\"...").arg(aSoubor), aSoubor);
  QDataStream s(odpoved);
  quint32 pocet = 0;
  s >> pocet;
  // A QSizeF takes 16 bytes in the stream, so the count is checked against the answer's length
  // before memory is reserved for it: three pages make 4 + 48 = 52 bytes, and 52 / 16 allows 3.
  if (s.status() != QDataStream::Ok || pocet > static_cast<quint32>(odpoved.size() / 16)) SpatnaOdpoved(aSoubor);
  std::vector<QSizeF> velikosti(pocet);
  for (QSizeF& v : velikosti) s >> v;
  if (s.status() != QDataStream::Ok || velikosti.empty()) SpatnaOdpoved(aSoubor);
  fSoubor = aSoubor;
  fVelikosti = std::move(velikosti);
}

QSizeF tPdfVProcesu::VelikostStranky(Integer aStranka) const {
  if (aStranka < 1 || aStranka > PocetStranek())
    throw EReadError(QCoreApplication::translate("StrankyPdfProces", "Stránka %1 v dokumentu není.").arg(aStranka));
  return fVelikosti[static_cast<size_t>(aStranka - 1)];
}

Integer tPdfVProcesu::DejDpiProRozmer(Integer aStranka, Integer aSirka, Integer aVyska) const {
  return DpiProRozmer(VelikostStranky(aStranka), aSirka, aVyska);
}

tPracovniUloha* tPdfVProcesu::UlohaBitmapy(Integer aStranka, Double aDpi, QObject* aRodic) const {
  // Seventeen significant digits bring a double through text unchanged, which small fractional
  // resolutions need.
  return new tPracovniUloha({UlohaBitmapa, fSoubor, QString::number(aStranka), QString::number(aDpi, 'g', 17)}, Meze,
                            fSoubor, aRodic);
}

// An empty answer gives a null image and no exception, so the caller has to test for it.
QImage tPdfVProcesu::BitmapaZOdpovedi(const QByteArray& aOdpoved) {
  QImage bitmapa;
  QDataStream s(aOdpoved);
  s >> bitmapa;
  return bitmapa;
}

tZakodovanyObrazek tPdfVProcesu::DejStranku(Integer aStranka, Integer aDpi, tFormatStrankyPdf aFormat,
                                          Integer aNejmensiDpi) const {
  const QSizeF body = VelikostStranky(aStranka);
  const double pixelu = PixeluStranky(body, aDpi);
  // Refused before a worker is started. A page of 14400 × 14400 points at 100 dpi would have 400
  // million pixels; the estimate is 100 × 0.819, rounded down to 81, and 16200 × 16200 pixels fit.
  if (!(pixelu <= static_cast<double>(tPdfSoubor::MaxPixeluStranky))) {
    // The highest resolution that still fits, found from the top: the rounding of the
    // page's sides can make the estimate one too high.
    Integer nejvyssi = static_cast<Integer>(std::clamp(
        std::floor(aDpi * std::sqrt(tPdfSoubor::MaxPixeluStranky / std::max(pixelu, 1.0))), 0.0, double(aDpi)));
    while (nejvyssi >= 1 && PixeluStranky(body, nejvyssi) > tPdfSoubor::MaxPixeluStranky) --nejvyssi;
    const QString velikost = QCoreApplication::translate("StrankyPdfProces", "Stránku %1 nelze při rozlišení %2 dpi "
                                                                             "připravit: obrázek by měl %3 × %4 bodů, "
                                                                             "nejvýše lze %5 milionů bodů.")
                                 .arg(aStranka)
                                 .arg(aDpi)
                                 .arg(std::nearbyint(body.width() / 72 * aDpi), 0, 'f', 0)
                                 .arg(std::nearbyint(body.height() / 72 * aDpi), 0, 'f', 0)
                                 .arg(tPdfSoubor::MaxPixeluStranky / 1000000);
    // When not even 1 dpi fits, nejvyssi is 0 and ends here whatever minimum was passed. With 81
    // found, a minimum of 96 also ends here, while 72 leads to the advice below.
    if (nejvyssi < std::max(aNejmensiDpi, 1))
      throw EReadError(velikost + u' ' +
                       QCoreApplication::translate("StrankyPdfProces", "Stránka je tak velká, že ji nelze vložit "
                                                                       "ani při nejmenším rozlišení %1 dpi.")
                           .arg(std::max(aNejmensiDpi, 1)));
    throw EReadError(velikost + u' ' +
                     QCoreApplication::translate("StrankyPdfProces", "Zvolte prosím rozlišení nejvýše %1 dpi.")
                         .arg(nejvyssi));
  }
  // The page's bitmap twice over (as rendered and on white) and its encoding, beside the libraries.
  tMezePracovnika meze = Meze;
  // Changes a copy, so Meze stays as set for other runs. For 595 × 842 points at 300 dpi, 2479 ×
  // 3508 pixels add about 78 MB of memory and allow an answer of about 36 MB. At the pixel limit
  // the ninefold product exceeds 32 bits, hence int64_t.
  meze.Pamet += static_cast<int64_t>(pixelu * 9);
  meze.Odpoved = static_cast<int64_t>(pixelu * 4) + (int64_t{1} << 20);
  meze.CasMs = 120000;
  // The format travels as its enum number, so reordering tFormatStrankyPdf changes what the worker
  // understands.
  const QByteArray odpoved = SpustPracovnika(
      {UlohaObrazek, fSoubor, QString::number(aStranka), QString::number(aDpi), QString::number(static_cast<int>(aFormat))},
      meze, QCoreApplication::translate("StrankyPdfProces", "Připravuje se stránka %1 při rozlišení %2 dpi...").arg(aStranka).arg(aDpi), fSoubor);
  tZakodovanyObrazek obrazek;
  QDataStream s(odpoved);
  s >> obrazek.Jpeg >> obrazek.Data;
  if (s.status() != QDataStream::Ok || obrazek.Data.isEmpty()) SpatnaOdpoved(fSoubor);
  return obrazek;
}

// value() gives a default string for a missing index, so an empty list is simply no PDF task.
bool JeUlohaPdf(const QStringList& aParametry) {
  const QString uloha = aParametry.value(0);
  return uloha == UlohaStranky || uloha == UlohaBitmapa || uloha == UlohaObrazek;
}

QByteArray ProvedUlohuPdf(const QStringList& aParametry) {
  tPdfSoubor pdf;
  pdf.Otevri(aParametry.value(1));
  QByteArray odpoved;
  QDataStream s(&odpoved, QIODevice::WriteOnly);
  const QString& uloha = aParametry.value(0);
  if (uloha == UlohaStranky) {
    // The count goes first because Otevri sizes its vector by it.
    s << static_cast<quint32>(pdf.PocetStranek());
    for (Integer i = 1; i <= pdf.PocetStranek(); ++i) s << pdf.VelikostStranky(i);
    return odpoved;
  }
  // Missing or unreadable text becomes 0, and VelikostStranky refuses page 0. A resolution of 0 is
  // likewise refused, as the bitmap would have no pixels.
  const Integer stranka = aParametry.value(2).toInt();
  if (uloha == UlohaBitmapa) {
    s << pdf.DejBitmapuStranky(stranka, aParametry.value(3).toDouble());
    return odpoved;
  }
  const Integer dpi = aParametry.value(3).toInt();
  const auto format = static_cast<tFormatStrankyPdf>(aParametry.value(4).toInt());
  // Jpg, and a number outside the enumeration too, falls through to the JPEG.
  const tZakodovanyObrazek obrazek = format == tFormatStrankyPdf::Png     ? pdf.DejPngStranky(stranka, dpi)
                                     : format == tFormatStrankyPdf::Mensi ? pdf.DejMensiStranku(stranka, dpi)
                                                                          : pdf.DejJpgStranky(stranka, dpi);
  s << obrazek.Jpeg << obrazek.Data;
  return odpoved;
}
