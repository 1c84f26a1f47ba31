// PDF files for the tests of the page import, written by the program's own PDF export:
// an A4 drawing (black lines on white), an A4 photo (a noisy gradient), a 1 cm square
// and more A4 drawings up to aStranek pages; and hostile files written by hand.
#pragma once

#include "printing/PdfDokument.h"
#include "testing/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <zlib.h>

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

// A file of the objects given whole ("2 0 obj ... endobj"), the cross-reference table
// pointing at each, object 1 the catalogue.
inline QByteArray PdfZObjektu(const QList<QByteArray>& aObjekty) {
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> pozice;
  for (const QByteArray& o : aObjekty) {
    pozice.append(pdf.size());
    pdf += o + "\n";
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(pozice.size() + 1) + "\n0000000000 65535 f \n";
  for (const qsizetype p : pozice) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(pozice.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

// zlib's stream of aDelka bytes of aVzor repeated, made piece by piece.
inline QByteArray ZabaleneOpakovani(const QByteArray& aVzor, int64_t aDelka) {
  z_stream z{};
  deflateInit(&z, Z_BEST_COMPRESSION);
  QByteArray kus;
  while (kus.size() < (1 << 20)) kus += aVzor;
  QByteArray vystup;
  char blok[1 << 16];
  for (int64_t zbyva = aDelka; zbyva > 0 || z.avail_in > 0;) {
    if (z.avail_in == 0 && zbyva > 0) {
      const qsizetype n = static_cast<qsizetype>(std::min<int64_t>(zbyva, kus.size()));
      z.next_in = reinterpret_cast<Bytef*>(kus.data());
      z.avail_in = static_cast<uInt>(n);
      zbyva -= n;
    }
    const int konec = zbyva == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = reinterpret_cast<Bytef*>(blok);
      z.avail_out = sizeof blok;
      deflate(&z, konec);
      vystup.append(blok, static_cast<qsizetype>(sizeof blok - z.avail_out));
    } while (z.avail_out == 0);
    if (konec == Z_FINISH) break;
  }
  deflateEnd(&z);
  return vystup;
}

inline QByteArray Proud(const QByteArray& aCislo, const QByteArray& aSlovnik, const QByteArray& aData) {
  return aCislo + " 0 obj\n<< " + aSlovnik + " /Length " + QByteArray::number(aData.size()) + " >>\nstream\n" + aData +
         "\nendstream\nendobj";
}

// Hostile files that the old look at the structure missed, each ending the library's
// page tree walk or its reading of the page only by the worker's limits:
// a page tree holding itself behind an object ended by the mistyped "endob";
inline QByteArray PdfStromZaPreklepem() {
  return PdfZObjektu({"1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendob",
                      "2 0 obj\n<< /Type /Pages /Kids [2 0 R] /Count 1 >>\nendobj"});
}

// the same loop between two page tree nodes packed in an object stream, found through a
// cross-reference stream;
inline QByteArray PdfStromVProuduObjektu() {
  const QByteArray uzly[] = {"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                             "<< /Type /Pages /Parent 2 0 R /Kids [2 0 R] /Count 1 >>"};
  const QByteArray hlavicka = "2 0 3 " + QByteArray::number(uzly[0].size() + 1) + " ";
  const QByteArray obsah = hlavicka + uzly[0] + " " + uzly[1];
  QByteArray pdf = "%PDF-1.5\n";
  QList<qsizetype> pozice;
  const auto pridej = [&](const QByteArray& aObjekt) {
    pozice.append(pdf.size());
    pdf += aObjekt + "\n";
  };
  pridej("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj");
  pridej(Proud("4", "/Type /ObjStm /N 2 /First " + QByteArray::number(hlavicka.size()) + " /Filter /FlateDecode",
               qCompress(obsah).mid(4)));
  // Rows of the type, the offset or the object stream's number, and the index in it.
  const auto radek = [](int aTyp, uint32_t aKde, uint16_t aIndex) {
    QByteArray r(1, static_cast<char>(aTyp));
    for (int i = 3; i >= 0; --i) r += static_cast<char>(aKde >> (8 * i));
    return r + static_cast<char>(aIndex >> 8) + static_cast<char>(aIndex);
  };
  const qsizetype xref = pdf.size();
  const QByteArray radky = radek(0, 0, 0xFFFF) + radek(1, static_cast<uint32_t>(pozice[0]), 0) + radek(2, 4, 0) +
                           radek(2, 4, 1) + radek(1, static_cast<uint32_t>(pozice[1]), 0) +
                           radek(1, static_cast<uint32_t>(xref), 0);
  pdf += Proud("5", "/Type /XRef /Size 6 /W [1 4 2] /Root 1 0 R", radky) + "\n";
  pdf += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

// a page whose content unpacks to 200 MB, its dictionary holding a key that begins with
// "/Image", and the same through a chain of two filters.
inline QByteArray PdfProudObsahu(bool aRetez) {
  const QByteArray obsah = ZabaleneOpakovani("0 0 m 1 1 l S\n", int64_t{200} << 20);
  return PdfZObjektu({"1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj",
                      "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj",
                      "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R >>\nendobj",
                      aRetez ? Proud("4", "/Filter [/FlateDecode /FlateDecode]", qCompress(obsah).mid(4))
                             : Proud("4", "/Filter /FlateDecode /ImageB true", obsah)});
}

inline QString UlozPdfTestu(const QString& aNazev, const QByteArray& aData) {
  const QString soubor = DocasnaSlozkaTestu() + aNazev;
  QFile f(soubor);
  if (f.open(QIODevice::WriteOnly)) f.write(aData);
  return soubor;
}
