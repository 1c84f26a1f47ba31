// PDF files for the tests of the page import, written by the program's own PDF export:
// an A4 drawing (black lines on white), an A4 photo (a noisy gradient), a 1 cm square
// and more A4 drawings up to aStranek pages; and one hostile page written by hand.
#pragma once

#include "printing/PdfDokument.h"
#include "testing/TestSupport.h"

#include <QFile>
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

// Forms that each draw the next one 16 times over six levels: 16 million small drawings
// for one page, which the structure check cannot see and the library renders for minutes.
inline QString PdfVnorenychFormularu() {
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> pozice;
  const auto objekt = [&](const QByteArray& aObsah) {
    pozice.append(pdf.size());
    pdf += QByteArray::number(pozice.size()) + " 0 obj\n" + aObsah + "\nendobj\n";
  };
  const auto proud = [](const QByteArray& aSlovnik, const QByteArray& aData) {
    return "<< " + aSlovnik + " /Length " + QByteArray::number(aData.size()) + " >>\nstream\n" + aData + "\nendstream";
  };
  QByteArray kresliDalsi;
  for (int i = 0; i < 16; ++i) kresliDalsi += "q 1 0 0 1 " + QByteArray::number(i) + " 0 cm /X Do Q\n";
  objekt("<< /Type /Catalog /Pages 2 0 R >>");
  objekt("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  objekt("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /XObject << /X 5 0 R >> >> "
         "/Contents 4 0 R >>");
  objekt(proud({}, kresliDalsi));
  const QByteArray formular = "/Type /XObject /Subtype /Form /BBox [0 0 595 842]";
  for (int uroven = 0; uroven < 5; ++uroven)
    objekt(proud(formular + " /Resources << /XObject << /X " + QByteArray::number(6 + uroven) + " 0 R >> >>",
                 kresliDalsi));
  objekt(proud(formular, QByteArray("0 0 m 595 842 l 0 842 m 595 0 l S\n").repeated(8)));
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(pozice.size() + 1) + "\n0000000000 65535 f \n";
  for (const qsizetype p : pozice) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(pozice.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("formulare.pdf");
  QFile f(soubor);
  if (f.open(QIODevice::WriteOnly)) f.write(pdf);
  return soubor;
}
