// Printing through the painter path into PDF, and the reference drawing.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <numbers>

#include "canvas/Platno.h"
#include "canvas/Tisk.h"
#include "canvas/TvlPainterCanvas.h"
#include "testing/TestSupport.h"

namespace {

// Waits at most 60 seconds and returns only standard output. The exit code is not checked: a
// program that cannot start gives an empty string, so the caller's check of the result is what
// fails.
QString Spust(const QString& aProgram, const QStringList& aArgumenty) {
  QProcess p;
  p.start(aProgram, aArgumenty);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(PainterTisk, StrankaDoPdfMaSpravnyFormatATloustkyCar) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString pdf = slozka + "stranka.pdf";
  QPrinter tiskarna(QPrinter::HighResolution);
  tiskarna.setOutputFormat(QPrinter::PdfFormat);
  tiskarna.setOutputFileName(pdf);
  tiskarna.setPageSize(QPageSize(QPageSize::A4));
  tiskarna.setPageMargins(QMarginsF(0, 0, 0, 0));
  tiskarna.setFullPage(true);

  tPainterPrint tisk;
  ASSERT_TRUE(tisk.InitializePrintJob(&tiskarna, QStringLiteral("Zkouška")));
  const QRect stranka = tiskarna.pageLayout().fullRectPixels(tiskarna.resolution());
  tPlatno platno;
  platno.Tisk = true;
  platno.PripravProPainter_Painter(tisk.RenderTarget(), stranka, true);
  // World unit = millimetre of the sheet, origin at its bottom-left corner.
  platno.fKX = tiskarna.resolution() / 25.4;
  // Device rows grow downwards while world y grows upwards, hence the minus; with PlusY at the
  // sheet's height, world y 0 falls on the bottom edge.
  platno.fKY = -platno.fKX;
  platno.PlusY = stranka.height();
  // The limits come from the sheet's corners turned back into world units, so fKX, fKY and PlusY
  // must be set first. They end near 210 by 297, and the canvas skips lines lying wholly outside
  // them.
  platno.TransPrjXy(0, stranka.height(), platno.LimX1, platno.LimY1);
  platno.TransPrjXy(stranka.width(), 0, platno.LimX2, platno.LimY2);
  auto* c = platno.UniCanvas;
  c->BeginDraw();
  c->XXPen.SetDashCapsRounded(false);
  // Pen widths are in device pixels, while the line's ends are in millimetres, so only the width
  // is multiplied by the scale.
  c->XXPen.SetWidth(static_cast<Single>(platno.fKX * 1.0));  // 1 mm
  c->Line(20, 200, 120, 200);
  c->XXPen.SetWidth(static_cast<Single>(platno.fKX * 0.3));  // 0.3 mm
  c->Line(20, 150, 120, 150);
  c->EndDraw();
  EXPECT_TRUE(tisk.AddPage());
  EXPECT_TRUE(tisk.FinalizePrintJob());
  EXPECT_FALSE(tisk.FinalizePrintJob());  // no job open any more

  const QString info = Spust("pdfinfo", {pdf});
  // AddPage after the drawing opens a second page that stays empty, so two pages are expected and
  // only the first is rasterised below.
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"))) << info.toStdString();

  // 254 dpi: ten pixels a millimetre.
  Spust("pdftoppm", {"-r", "254", "-f", "1", "-l", "1", "-png", "-singlefile", pdf,
                     slozka + "stranka"});
  QImage obraz(slozka + "stranka.png");
  ASSERT_FALSE(obraz.isNull());
  // Counts dark pixels down the column 70 mm from the left, midway along both lines. For y = 200
  // the middle row is (297 - 200) * 10 = 970; the 3 mm searched on either side cannot reach the
  // other line, 50 mm away.
  auto tloustka = [&](double yMm) {
    const int x = 700, yStred = static_cast<int>(std::lround((297 - yMm) * 10));
    int n = 0;
    for (int y = yStred - 30; y <= yStred + 30; ++y) n += qGray(obraz.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_NEAR(tloustka(200), 10, 1);
  EXPECT_NEAR(tloustka(150), 3, 1);
}

TEST(PainterTisk, ReferencniKresba) {
  QImage obraz(640, 400, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::white);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  auto* c = platno.UniCanvas;
  c->BeginDraw();
  // Lines of several widths and dashes.
  for (int i = 0; i < 5; ++i) {
    c->XXPen.SetWidth(1.0f + i * 2);
    c->XXPen.SetStyle(i == 3 ? psDash : psSolid);
    // The step raises only the top byte, which is blue in SetColor's order: 0x20, 0x50, 0x80,
    // 0xB0, 0xE0, with no overflow at the fifth line.
    c->XXPen.SetColor(0x202020 + i * 0x300000);
    c->Line(20, 380 - i * 15, 200, 380 - i * 15);
  }
  // Arcs.
  c->XXPen.SetStyle(psSolid);
  c->XXPen.SetWidth(3);
  c->XXPen.SetColor(0x0000C0);
  c->Arc(300, 320, 50, 50, 350 * std::numbers::pi / 180, 10 * std::numbers::pi / 180);
  c->XXPen.SetColor(0xC00000);
  c->Arc(300, 320, 40, 40, 10 * std::numbers::pi / 180, 350 * std::numbers::pi / 180);
  // A polygon with a hole.
  const tDoublePoint vnejsi[] = {{400, 260}, {620, 260}, {620, 390}, {400, 390}};
  const tDoublePoint dira[] = {{450, 290}, {570, 290}, {510, 360}};
  const tDoublePoint* kruhy[] = {vnejsi, dira};
  const Integer pocty[] = {4, 3};
  c->Brush.SetColor(0x40A040);
  c->XXPen.SetWidth(2);
  c->XXPen.SetColor(0x000000);
  c->PolygonWithHoles(kruhy, pocty);
  // Hatch lines through the segment buffer, clipped to a triangle.
  c->ClipSet({{20, 20}, {220, 20}, {120, 200}});
  c->XXPen.SetWidth(1);
  c->PointBuffered_Start(0x008000, true);
  for (int i = -200; i < 240; i += 8) c->LineBuffered(i, 20, i + 200, 220);
  // The 55 lines are too few to empty the buffer by themselves, so they must be flushed here,
  // while the triangle is still the clip.
  c->PointBuffered_Flush();
  c->ClipReset();
  // A gradient fill.
  tUniCanvasGradientStops zastavky = {{0, 0xFFFF0000}, {1, 0xFF0000FF}};
  // Stops are written as ARGB, so 0xFFFF0000 is opaque red, whereas SetColor takes red in the
  // lowest byte.
  auto sada = c->CreateGradientStopCollection(zastavky);
  auto gradient = c->CreateLinearGradientBrush(250, 20, 380, 20, sada.get());
  c->ApplyLinearGradientBrush(gradient.get());
  c->XXPen.SetStyle(psClear);
  const tDoublePoint ctverec[] = {{250, 20}, {380, 20}, {380, 150}, {250, 150}};
  c->Polygon(ctverec, 4);
  c->ApplyLinearGradientBrush(nullptr);
  c->XXPen.SetStyle(psSolid);
  // A turned text in its box.
  auto text = c->CreateTextLayout(420, 60, 200, 30, 24, 20 * std::numbers::pi / 180, 0, 0, "Arial",
                                  true, false, false, false, "Zahrada 1:100", false,
                                  zlNezalamovat, 1);
  text->Zobraz(0xE0E0E0, true, 0x808080, true, 1);
  c->DrawTextLayout(text.get(), 0x000000, 0);
  // A picture.
  QImage obrazek(32, 32, QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) obrazek.setPixel(x, y, ((x / 8 + y / 8) % 2) ? 0xFFFFA000 : 0x80000000);
  c->DrawBitmap(obrazek, 250, 250, 80, 80, 0.3);
  c->EndDraw();

  const QString soubor = DocasnaSlozkaTestu() + "reference.png";
  ASSERT_TRUE(obraz.save(soubor));
  // QFile::copy does not overwrite, so an older picture has to go first. Neither result is
  // checked, so a missing folder does not fail the test.
  QFile::remove("/work/briefs/ref.png");
  QFile::copy(soubor, "/work/briefs/ref.png");
  // Probes: hole empty, ring filled, gradient red on the left and blue on the right.
  auto bod = [&](int x, int y) { return obraz.pixel(x, 400 - y); };
  EXPECT_EQ(bod(510, 320), qRgb(255, 255, 255));
  EXPECT_EQ(bod(420, 280), qRgb(0x40, 0xA0, 0x40));
  // The gradient spans x 250 to 380, so x = 255 is about 4 % along, with red near 245; x = 375
  // mirrors it in blue.
  EXPECT_GT(qRed(bod(255, 80)), 200);
  EXPECT_GT(qBlue(bod(375, 80)), 200);
}
