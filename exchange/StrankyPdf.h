// Pages of a PDF file as raster pictures: the document opened through Qt PDF (whose
// renderer is thread-safe behind its own lock), a page's size, its bitmap at a
// resolution, and its JPEG or PNG with that resolution stored in the file. The program
// itself reads PDF files through the worker process (StrankyPdfProces.h); this is what
// the worker runs.
#pragma once

#include "canvas/MetafileUtil.h"
#include "core/Typy.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <memory>
#include <QCoreApplication>

class QBuffer;
class QPdfDocument;

// An encoded page, which a new picture element takes from the parameters of its insertion.
struct tObrazekStrankyPdf : TObject {
  explicit tObrazekStrankyPdf(tZakodovanyObrazek aObrazek) : Obrazek(std::move(aObrazek)) {}
  tZakodovanyObrazek Obrazek;
};

class tPdfSoubor {
  Q_DECLARE_TR_FUNCTIONS(tPdfSoubor)
public:
  tPdfSoubor();
  ~tPdfSoubor();
  tPdfSoubor(const tPdfSoubor&) = delete;
  tPdfSoubor& operator=(const tPdfSoubor&) = delete;

  // A file that is missing, no PDF, damaged, locked by a password or of an unknown
  // security scheme, or one whose structure KontrolujStrukturuPdf refuses, raises an
  // error naming the case; the document then has no pages.
  void Otevri(const QString& aSoubor);
  // The same from bytes.
  void Otevri(const QByteArray& aData);
  Integer PocetStranek() const;
  // Points (1/72 inch) of the page counted from 1.
  QSizeF VelikostStranky(Integer aStranka) const;

  // 24 bits on white, Round(points / 72 × dpi) pixels each way. A page missing, or one
  // whose bitmap would pass MaxPixeluStranky, raises an error.
  QImage DejBitmapuStranky(Integer aStranka, Double aDpi) const;
  // Colour JPEG of quality 80, PNG at the strongest compression, and the strictly
  // smaller of the two (equal sizes keep the JPEG); each carries aDpi.
  tZakodovanyObrazek DejJpgStranky(Integer aStranka, Integer aDpi) const;
  tZakodovanyObrazek DejPngStranky(Integer aStranka, Integer aDpi) const;
  tZakodovanyObrazek DejMensiStranku(Integer aStranka, Integer aDpi) const;
  // The resolution at which the page fits the box; 96 for a page without a size.
  Integer DejDpiProRozmer(Integer aStranka, Integer aSirka, Integer aVyska) const;

  // 2^28 pixels: a gigabyte of 32-bit bitmap while it is rendered.
  static constexpr int64_t MaxPixeluStranky = int64_t{1} << 28;

private:
  void PoOtevreni(int aChyba, const QString& aNazev);

  // The bytes outlive the document that reads them.
  std::unique_ptr<QBuffer> fData;
  std::unique_ptr<QPdfDocument> fDokument;
};

// The resolution at which a page of aBody points fits the box; 96 for a page without a size.
Integer DpiProRozmer(QSizeF aBody, Integer aSirka, Integer aVyska);
// The same unrounded, for pages so large that it is a small fraction.
Double PresneDpiProRozmer(QSizeF aBody, Integer aSirka, Integer aVyska);
// The pixels of a page of aBody points at aDpi.
Double PixeluStranky(QSizeF aBody, Double aDpi);
