/*
 * Opens a PDF through Qt PDF and turns its pages into bitmaps or encoded pictures. Either Otevri
 * closes the former document, has the structure checked before the library loads the data, and
 * lets PoOtevreni turn the outcome into an exception or accept it. The page methods take their
 * size from VelikostStranky, which refuses page numbers out of range. Encoding starts from
 * DejBitmapuStranky and ends in SDpi. The free functions at the end hold the arithmetic between
 * points and pixels, usable without an open document.
 */
#include "exchange/StrankyPdf.h"

#include "exchange/StrukturaPdf.h"
#include "platform/Vyjimky.h"
#include "resources/Obrazky.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfDocument>

#include <algorithm>
#include <cmath>

namespace {

// Halves go to the even neighbour in the default rounding mode: 96.5 gives 96, 97.5 gives 98.
Integer RoundPdf(Double v) { return static_cast<Integer>(std::nearbyint(v)); }

// The resolution into the file's header, so that the picture keeps the page's size.
tZakodovanyObrazek SDpi(tZakodovanyObrazek aObrazek, Integer aDpi) {
  if (aObrazek.Jpeg)
    NastavDpiJpg(aObrazek.Data, static_cast<uint16_t>(aDpi), static_cast<uint16_t>(aDpi));
  else
    NastavDpiPng(aObrazek.Data, aDpi);
  return aObrazek;
}

}  // namespace

tPdfSoubor::tPdfSoubor() : fDokument(std::make_unique<QPdfDocument>()) {}

// Defined here, where QBuffer and QPdfDocument are complete types, as the unique_ptr members
// require.
tPdfSoubor::~tPdfSoubor() = default;

void tPdfSoubor::Otevri(const QString& aSoubor) {
  fDokument->close();
  // Qt PDF takes a folder for a file it cannot find.
  if (!QFileInfo(aSoubor).isFile())
    throw EFOpenError(tr("Soubor \"%1\" nebyl nalezen.").arg(aSoubor));
  QFile soubor(aSoubor);
  if (!soubor.open(QIODevice::ReadOnly))
    throw EFOpenError(tr("Soubor \"%1\" nebyl nalezen nebo jej nelze číst.").arg(aSoubor));
  // An empty file cannot be mapped, so it skips the check and is left for load to refuse. The
  // mapping lasts as long as soubor, and the check is done with it by then.
  if (soubor.size() > 0) {
    const uchar* obsah = soubor.map(0, soubor.size());
    if (!obsah) throw EFOpenError(tr("Soubor \"%1\" nelze číst.").arg(aSoubor));
    KontrolujStrukturuPdf(QByteArrayView(obsah, soubor.size()), aSoubor);
  }
  PoOtevreni(static_cast<int>(fDokument->load(aSoubor)), aSoubor);
}

void tPdfSoubor::Otevri(const QByteArray& aData) {
  fDokument->close();
  const QString nazev = tr("(data)");
  KontrolujStrukturuPdf(aData, nazev);
  // Assigning frees the former buffer, so the document that was reading it had to be closed
  // before.
  fData = std::make_unique<QBuffer>();
  fData->setData(aData);
  fData->open(QIODevice::ReadOnly);
  fDokument->load(fData.get());
  PoOtevreni(static_cast<int>(fDokument->error()), nazev);
}

// The status comes as an int because the header merely declares QPdfDocument, so its nested Error
// cannot be named there.
void tPdfSoubor::PoOtevreni(int aChyba, const QString& aNazev) {
  const auto chyba = static_cast<QPdfDocument::Error>(aChyba);
  if (chyba == QPdfDocument::Error::None && fDokument->pageCount() > 0) return;
  // Closed before the throw, so that PocetStranek gives 0 after a refused file.
  fDokument->close();
  switch (chyba) {
    case QPdfDocument::Error::None:
      throw EReadError(tr("Soubor \"%1\" neobsahuje žádnou stránku.").arg(aNazev));
    case QPdfDocument::Error::FileNotFound:
      throw EFOpenError(tr("Soubor \"%1\" nebyl nalezen nebo jej nelze číst.").arg(aNazev));
    case QPdfDocument::Error::InvalidFileFormat:
      throw EReadError(
          tr("Soubor \"%1\" není dokument ve formátu PDF, nebo je poškozený či neúplný.").arg(aNazev));
    case QPdfDocument::Error::IncorrectPassword:
      throw EReadError(tr("Dokument \"%1\" je chráněn heslem, program jej nemůže otevřít.").arg(aNazev));
    case QPdfDocument::Error::UnsupportedSecurityScheme:
      throw EReadError(tr("Dokument \"%1\" je zabezpečen nepodporovaným způsobem.").arg(aNazev));
    default:
      throw EReadError(tr("Dokument \"%1\" nelze otevřít (neznámá chyba).").arg(aNazev));
  }
}

Integer tPdfSoubor::PocetStranek() const { return fDokument->pageCount(); }

QSizeF tPdfSoubor::VelikostStranky(Integer aStranka) const {
  if (aStranka < 1 || aStranka > PocetStranek())
    throw EReadError(tr("Stránka %1 v dokumentu není.").arg(aStranka));
  // The library counts pages from 0, callers from 1.
  return fDokument->pagePointSize(aStranka - 1);
}

QImage tPdfSoubor::DejBitmapuStranky(Integer aStranka, Double aDpi) const {
  const QSizeF body = VelikostStranky(aStranka);
  // A page of 595 × 842 points at 150 dpi gives 1239.6 × 1754.2, so 1240 × 1754 pixels.
  const Double w = std::nearbyint(body.width() / 72 * aDpi), h = std::nearbyint(body.height() / 72 * aDpi);
  // The negated test refuses NaN as well as a side rounded to 0. With both sides at least 1 and
  // their product within the limit, each side fits the int conversion below.
  if (!(w >= 1 && h >= 1) || PixeluStranky(body, aDpi) > static_cast<Double>(MaxPixeluStranky))
    throw EReadError(tr("Stránku %1 nelze při rozlišení %2 dpi připravit: obrázek by měl %3 × %4 bodů, "
                                    "nejvýše lze %5 milionů bodů. Zvolte prosím menší rozlišení.")
                         .arg(aStranka)
                         .arg(aDpi, 0, 'f', 0)
                         .arg(w, 0, 'f', 0)
                         .arg(h, 0, 'f', 0)
                         .arg(MaxPixeluStranky / 1000000));
  const QSize rozmer(static_cast<int>(w), static_cast<int>(h));
  // The result first: without memory for it the page is refused as such, not as a failed render.
  QImage bitmapa(rozmer, QImage::Format_RGB888);
  if (bitmapa.isNull()) throw Exception(tr("Pro stránku %1 není dost paměti.").arg(aStranka));
  const QImage vykreslena = fDokument->render(aStranka - 1, rozmer);
  if (vykreslena.isNull())
    throw EReadError(tr("Stránku %1 se nepodařilo vykreslit (je poškozená, nebo pro ni není dost paměti).")
                         .arg(aStranka));
  // Where the page paints nothing the rendered picture is transparent, and the white has to lie
  // beneath it.
  bitmapa.fill(Qt::white);
  QPainter p(&bitmapa);
  p.drawImage(0, 0, vykreslena);
  return bitmapa;
}

tZakodovanyObrazek tPdfSoubor::DejJpgStranky(Integer aStranka, Integer aDpi) const {
  return SDpi({ZakodujObrazek(DejBitmapuStranky(aStranka, aDpi), "JPG", 80), true}, aDpi);
}

tZakodovanyObrazek tPdfSoubor::DejPngStranky(Integer aStranka, Integer aDpi) const {
  // Qt's quality 0 is zlib's level 9.
  return SDpi({ZakodujObrazek(DejBitmapuStranky(aStranka, aDpi), "PNG", 0), false}, aDpi);
}

tZakodovanyObrazek tPdfSoubor::DejMensiStranku(Integer aStranka, Integer aDpi) const {
  return SDpi(MensiKodovani(DejBitmapuStranky(aStranka, aDpi)), aDpi);
}

Integer tPdfSoubor::DejDpiProRozmer(Integer aStranka, Integer aSirka, Integer aVyska) const {
  return DpiProRozmer(VelikostStranky(aStranka), aSirka, aVyska);
}

Integer DpiProRozmer(QSizeF aBody, Integer aSirka, Integer aVyska) { return RoundPdf(PresneDpiProRozmer(aBody, aSirka, aVyska)); }

// The smaller of the two ratios makes the whole page fit: 595 × 842 points in a box of 800 × 600
// allow 96.8 dpi by width and 51.3 by height, so 51.3, which DpiProRozmer rounds to 51.
Double PresneDpiProRozmer(QSizeF aBody, Integer aSirka, Integer aVyska) {
  if (aBody.width() <= 0 || aBody.height() <= 0) return 96;
  return std::min(aSirka / (aBody.width() / 72), aVyska / (aBody.height() / 72));
}

// Rounds each side before multiplying, as DejBitmapuStranky does, so a limit tested with this
// agrees with the bitmap really made. The product stays a double because huge pages would overflow
// an integer.
Double PixeluStranky(QSizeF aBody, Double aDpi) {
  return std::nearbyint(aBody.width() / 72 * aDpi) * std::nearbyint(aBody.height() / 72 * aDpi);
}
