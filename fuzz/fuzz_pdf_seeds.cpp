// Writes the starting corpus of fuzz_pdf into the folder given: a two-page document of
// our own PDF export (a drawing and a photo tile), and the same cut short.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "printing/PdfDokument.h"

#include <QFile>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  tNastaveniPdf n;
  n.Titul = QStringLiteral("Zahrada");
  tPdfDokument pdf(n);
  QImage kresba(200, 280, QImage::Format_RGB32);
  kresba.fill(Qt::white);
  QPainter(&kresba).drawLine(10, 10, 190, 270);
  pdf.PridejStranku(595.28, 841.89);
  pdf.VlozObrazek(kresba, 0, 0, 595.28, 841.89);
  pdf.PridejStranku(300, 200);
  pdf.VlozObrazek(kresba.scaled(60, 40), 0, 0, 300, 200);
  const QString soubor = slozka + QStringLiteral("stranky.pdf");
  pdf.Uloz(soubor);
  QFile f(soubor);
  if (f.open(QIODevice::ReadOnly)) UlozZarodek(slozka, QStringLiteral("stranky-pulka.pdf"), f.readAll().left(600));
  return 0;
}
