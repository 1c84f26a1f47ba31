// A PDF document of layout pages written with libharu: pages of any size in points, the
// page content as image tiles placed edge to edge, the document information and PDF/A.
// Tiles are compressed on the thread pool as they come (deflate, or JPEG when asked)
// while the caller draws the next, so the document holds compressed pictures only and
// its bytes do not depend on the number of threads; the file is written at the end
// through a temporary file beside it, and a failed document leaves no file behind.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <memory>

class QImage;

struct tNastaveniPdf {
  Boolean JpgPouzit = false;
  Integer JpgKvalita = 85;
  Boolean PdfA = false;
  QString Titul, Autor, Predmet, KlicovaSlova;
};

class tPdfDokument {
public:
  explicit tPdfDokument(const tNastaveniPdf& aNastaveni);
  ~tPdfDokument();
  tPdfDokument(const tPdfDokument&) = delete;
  tPdfDokument& operator=(const tPdfDokument&) = delete;

  // A new current page of aSirka × aVyska points.
  void PridejStranku(Double aSirka, Double aVyska);
  Boolean MaStranku() const;
  // Height of the current page in points; raises without a page.
  Double VyskaStranky() const;
  // The tile at (x, y) from the page's lower-left corner, w × h points. The tile is kept
  // (shared, not copied) until compressed; a failure to compress raises at a later call.
  void VlozObrazek(const QImage& aDilek, Double x, Double y, Double w, Double h);
  Integer PocetStranek() const { return fPocetStranek; }
  Integer PocetObrazku() const { return fPocetObrazku; }
  // Writes the whole document; a failure raises and leaves aSoubor as it was.
  void Uloz(const QString& aSoubor);

private:
  void Over(const char* aCo) const;

  struct tData;
  std::unique_ptr<tData> fData;
  tNastaveniPdf fNastaveni;
  Integer fPocetStranek = 0;
  Integer fPocetObrazku = 0;
};
