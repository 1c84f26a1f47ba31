// PDF files for the tests of the page import, written by the program's own PDF export:
// an A4 drawing (black lines on white), an A4 photo (a noisy gradient), a 1 cm square
// and more A4 drawings up to aStranek pages.
#pragma once

#include "printing/PdfDokument.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

// A4 in points.
constexpr Double SirkaA4Body = 595.28, VyskaA4Body = 841.89;

inline QImage KresbaProPdf() {
  QImage o(620, 877, QImage::Format_RGB32);
  o.fill(Qt::white);
  QPainter p(&o);
  p.setPen(QPen(Qt::black, 2));
  for (int i = 0; i < 20; ++i) p.drawLine(30, 40 + 40 * i, 590, 60 + 40 * i);
  p.drawEllipse(200, 300, 220, 220);
  return o;
}

inline QImage FotografieProPdf() {
  // 150 dpi over the page: rendered at 300 dpi it stays a photo, not blocks of equal pixels.
  QImage o(1240, 1754, QImage::Format_RGB32);
  QRandomGenerator g(7);
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x)
      o.setPixel(x, y, qRgb((x / 6 + g.bounded(60)) % 256, (y / 8 + g.bounded(60)) % 256, g.bounded(200)));
  return o;
}

inline QString VytvorTestovaciPdf(const QString& aNazev, Integer aStranek = 3) {
  tNastaveniPdf n;
  tPdfDokument pdf(n);
  for (Integer i = 1; i <= aStranek; ++i) {
    if (i == 3) {
      pdf.PridejStranku(72 / 2.54, 72 / 2.54);
      QImage ctverec(40, 40, QImage::Format_RGB32);
      ctverec.fill(Qt::darkGreen);
      pdf.VlozObrazek(ctverec, 0, 0, 72 / 2.54, 72 / 2.54);
      continue;
    }
    pdf.PridejStranku(SirkaA4Body, VyskaA4Body);
    pdf.VlozObrazek(i == 2 ? FotografieProPdf() : KresbaProPdf(), 0, 0, SirkaA4Body, VyskaA4Body);
  }
  const QString soubor = DocasnaSlozkaTestu() + aNazev;
  pdf.Uloz(soubor);
  return soubor;
}
