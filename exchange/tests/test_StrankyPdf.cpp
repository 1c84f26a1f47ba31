// Pages of PDF files written by our own export, rendered as the page import renders
// them; files that are no readable PDF refused by their case.
#include "exchange/StrankyPdf.h"
#include "exchange/tests/PdfTestu.h"
#include "platform/Vyjimky.h"
#include "testing/NastrojePdf.h"

#include <gtest/gtest.h>

#include <QFile>

TEST(StrankyPdf, PagesRenderAtTheirSizeAndTheSmallerEncodingKeepsTheResolution) {
  const QString soubor = VytvorTestovaciPdf(QStringLiteral("stranky.pdf"));
  tPdfSoubor pdf;
  pdf.Otevri(soubor);
  ASSERT_EQ(pdf.PocetStranek(), 3);
  const QSizeF a4 = pdf.VelikostStranky(1);
  // Page sizes are in points of 1/72 inch: 595.28 / 72 * 25.4 gives the 210 mm of A4.
  EXPECT_NEAR(a4.width() / 72 * 25.4, 210, 0.5);
  EXPECT_NEAR(a4.height() / 72 * 25.4, 297, 0.5);
  const QImage bitmapa = pdf.DejBitmapuStranky(1, 300);
  // 210 mm / 25.4 * 300 dpi is 2480.3 and 297 mm gives 3507.9, each rounded to the nearest pixel.
  EXPECT_EQ(bitmapa.size(), QSize(2480, 3508));
  EXPECT_EQ(bitmapa.format(), QImage::Format_RGB888);
  EXPECT_EQ(bitmapa.pixel(5, 5), qRgb(255, 255, 255));
  // A 400 × 300 preview box fits an A4 page at 26 dpi.
  EXPECT_EQ(pdf.DejDpiProRozmer(1, 400, 300), 26);

  const struct {
    Integer Stranka;
    Boolean Jpeg;
  } stranky[] = {{1, false}, {2, true}};  // a drawing compresses better as PNG, a photo as JPEG
  for (const auto& s : stranky) {
    SCOPED_TRACE(s.Stranka);
    const tZakodovanyObrazek mensi = pdf.DejMensiStranku(s.Stranka, 150);
    EXPECT_EQ(mensi.Jpeg, s.Jpeg);
    const tZakodovanyObrazek jpg = pdf.DejJpgStranky(s.Stranka, 150), png = pdf.DejPngStranky(s.Stranka, 150);
    // The flag above tells which encoding won; making both again here proves that it won by size.
    EXPECT_EQ(mensi.Data.size(), std::min(jpg.Data.size(), png.Data.size()));
    for (const tZakodovanyObrazek* o : {&jpg, &png}) {
      const QImage zpet = QImage::fromData(o->Data);
      EXPECT_EQ(zpet.size(), QSize(1240, 1754));
      // QImage holds the resolution in whole dots per metre and 150 dpi is 5905.5 of them, hence
      // the tolerance.
      EXPECT_NEAR(zpet.dotsPerMeterX() * 0.0254, 150, 0.5);
    }
  }
}

TEST(StrankyPdf, UnreadableFilesAndHugeBitmapsAreRefusedByTheirCase) {
  const QString dobry = VytvorTestovaciPdf(QStringLiteral("dobry.pdf"), 1);
  QFile f(dobry);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray data = f.readAll();
  const QString slozka = DocasnaSlozkaTestu();
  const QString heslo = slozka + QStringLiteral("heslo.pdf");
  // Removed first, so that a copy from an earlier run cannot stand in for the one qpdf writes now.
  QFile::remove(heslo);
  // The user password comes first, then the owner password and the key length. It is the user
  // password that keeps the file from opening without one.
  Spust(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), QStringLiteral("tajne"), QStringLiteral("vlastnik"),
                                 QStringLiteral("256"), QStringLiteral("--"), dobry, heslo});
  const struct {
    const char* Nazev;
    QByteArray Obsah;
    const char* Zprava;
  } pripady[] = {
      {"chybi.pdf", {}, "nebyl nalezen"},
      {"text.pdf", "Není to PDF.\n", "není dokument ve formátu PDF"},
      {"pulka.pdf", data.left(data.size() / 2), "poškozený či neúplný"},
      {"heslo.pdf", {}, "chráněn heslem"},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    const QString soubor = slozka + QString::fromLatin1(p.Nazev);
    // Empty content means that nothing is written: chybi.pdf is deleted so that it is surely
    // missing, while heslo.pdf stays as qpdf made it.
    if (!p.Obsah.isEmpty()) {
      // The file object ends with this block, which flushes and closes the file before Otevri
      // reads it.
      QFile z(soubor);
      ASSERT_TRUE(z.open(QIODevice::WriteOnly));
      z.write(p.Obsah);
    } else if (QByteArray(p.Nazev) == "chybi.pdf") {
      QFile::remove(soubor);
    }
    // A new object for each case, so the zero page count checked below cannot be affected by an
    // earlier file.
    tPdfSoubor pdf;
    try {
      pdf.Otevri(soubor);
      ADD_FAILURE() << "opened";
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message.contains(soubor)) << e.what();
      EXPECT_TRUE(e.Message.contains(QString::fromUtf8(p.Zprava))) << e.what();
    }
    EXPECT_EQ(pdf.PocetStranek(), 0);
  }

  // An A4 page at 10000 dpi would take 9.7 gigapixels.
  tPdfSoubor pdf;
  pdf.Otevri(dobry);
  try {
    pdf.DejBitmapuStranky(1, 10000);
    ADD_FAILURE() << "rendered";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.contains(QStringLiteral("menší rozlišení"))) << e.what();
  }
  // The same object still renders after the refusal: at 50 dpi A4 is 413.4 × 584.6, rounded to 413
  // × 585.
  EXPECT_EQ(pdf.DejBitmapuStranky(1, 50).size(), QSize(413, 585));
}
