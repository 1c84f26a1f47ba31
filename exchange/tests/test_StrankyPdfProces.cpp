// PDF pages read by the worker process: good pages come back as from the library
// itself; hostile files end with a Czech message in bounded time while this process
// goes on painting; Storno ends a long render at once.
#include "exchange/StrankyPdfProces.h"
#include "exchange/tests/PdfTestu.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {

// The message of what aPrikaz raises; empty when it raises nothing.
template <class F>
QString ZpravaChyby(F aPrikaz) {
  try {
    aPrikaz();
  } catch (const Exception& e) {
    return e.Message;
  }
  return {};
}

}  // namespace

TEST(StrankyPdfProces, PagesComeFromTheWorkerAsFromTheLibrary) {
  const QString soubor = VytvorTestovaciPdf(QStringLiteral("proces.pdf"));
  tPdfVProcesu pdf;
  pdf.Otevri(soubor);
  ASSERT_EQ(pdf.PocetStranek(), 3);
  EXPECT_NEAR(pdf.VelikostStranky(1).width(), SirkaA4Body, 0.01);
  EXPECT_NEAR(pdf.VelikostStranky(3).width() / 72 * 2.54, 1, 0.001);
  EXPECT_EQ(pdf.DejDpiProRozmer(1, 400, 300), 26);
  const tZakodovanyObrazek png = pdf.DejStranku(1, 150, tFormatStrankyPdf::Png);
  EXPECT_FALSE(png.Jpeg);
  const QImage zpet = QImage::fromData(png.Data);
  EXPECT_EQ(zpet.size(), QSize(1240, 1754));
  EXPECT_NEAR(zpet.dotsPerMeterX() * 0.0254, 150, 0.5);
  EXPECT_TRUE(pdf.DejStranku(2, 100, tFormatStrankyPdf::Mensi).Jpeg) << "a photo is smaller as JPEG";
  EXPECT_TRUE(ZpravaChyby([&] { pdf.VelikostStranky(4); }).contains(QStringLiteral("Stránka 4")));
}

// Also those that pass a look at the openly stored objects only: a page tree behind a
// mistyped "endob" or packed in an object stream, and a content stream excused by a key
// beginning with "/Image" or unpacking through a chain of filters.
TEST(StrankyPdfProces, HostileFilesEndWithAMessageInBoundedTime) {
  const QString strom = QStringLiteral("strom jeho stránek obsahuje sám sebe"),
                proud = QStringLiteral("rozbalí na více než 64 MB");
  const struct {
    QString Soubor;
    QString Zprava;
  } pripady[] = {
      {VstupRegreseFuzz(QStringLiteral("pdf/strom-stranek-obsahuje-sam-sebe")), strom},
      {VstupRegreseFuzz(QStringLiteral("pdf/proud-obsahu-bomba")), proud},
      {UlozPdfTestu(QStringLiteral("preklep.pdf"), PdfStromZaPreklepem()), strom},
      {UlozPdfTestu(QStringLiteral("proud-objektu.pdf"), PdfStromVProuduObjektu()), strom},
      {UlozPdfTestu(QStringLiteral("klic-image.pdf"), PdfProudObsahu(false)), proud},
      {UlozPdfTestu(QStringLiteral("retez-filtru.pdf"), PdfProudObsahu(true)), proud},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Soubor.toStdString());
    QElapsedTimer cas;
    cas.start();
    tPdfVProcesu pdf;
    const QString soubor = p.Soubor;
    const QString zprava = ZpravaChyby([&] { pdf.Otevri(soubor); });
    EXPECT_TRUE(zprava.contains(p.Zprava)) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(soubor));
    EXPECT_LT(cas.elapsed(), 10000);
    EXPECT_EQ(pdf.PocetStranek(), 0);
  }
}

TEST(StrankyPdfProces, AWorkerPastItsLimitsIsEndedAndThisProcessKeepsPainting) {
  const QString soubor = PdfVnorenychFormularu();
  tPdfVProcesu pdf;
  pdf.Otevri(soubor);
  ASSERT_EQ(pdf.PocetStranek(), 1);
  // The interface's timers run while the worker renders.
  int tiku = 0;
  QTimer tik;
  QObject::connect(&tik, &QTimer::timeout, [&] { ++tiku; });
  tik.start(50);
  pdf.Meze.CasMs = 2000;
  const auto nahled = std::unique_ptr<tPracovniUloha>(pdf.UlohaBitmapy(1, 20, nullptr));
  QString chybaNahledu;
  QObject::connect(nahled.get(), &tPracovniUloha::Selhala, [&](const QString& aZprava) { chybaNahledu = aZprava; });
  QElapsedTimer cas;
  cas.start();
  nahled->Spust();
  while (nahled->Bezi() && cas.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(chybaNahledu.contains(QStringLiteral("nepodařilo zpracovat do 2 s"))) << chybaNahledu.toStdString();
  EXPECT_LT(cas.elapsed(), 6000);
  EXPECT_GT(tiku, 10);

  // Memory: a page far larger than the worker may hold fails in it, not here.
  pdf.Meze = {int64_t{300} << 20, 30000, int64_t{64} << 20};
  const QString velka = VytvorTestovaciPdf(QStringLiteral("velka.pdf"), 1);
  tPdfVProcesu a4;
  a4.Meze = pdf.Meze;
  a4.Otevri(velka);
  const auto obri = std::unique_ptr<tPracovniUloha>(a4.UlohaBitmapy(1, 1200, nullptr));
  QString chybaPameti;
  QObject::connect(obri.get(), &tPracovniUloha::Selhala, [&](const QString& aZprava) { chybaPameti = aZprava; });
  obri->Spust();
  while (obri->Bezi()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(chybaPameti.contains(QStringLiteral("paměti"))) << chybaPameti.toStdString();
}

// A worker killed by someone else (the user, the system short of memory) is not said to
// have met a damaged file.
TEST(StrankyPdfProces, AWorkerKilledFromOutsideIsToldAsSuch) {
  const QString soubor = PdfVnorenychFormularu();
  tPdfVProcesu pdf;
  pdf.Otevri(soubor);
  // The worker running for this process.
  const auto pracovnik = [] {
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
      QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
      if (!stat.open(QIODevice::ReadOnly)) continue;
      const QByteArray radek = stat.readAll();
      const qsizetype konecJmena = radek.lastIndexOf(')');
      const QList<QByteArray> pole = radek.mid(konecJmena + 2).split(' ');
      if (radek.contains("(tvl_pracovnik)") && pole.size() > 1 && pole[1].toLongLong() == ::getpid())
        return static_cast<pid_t>(pid.toInt());
    }
    return pid_t{0};
  };
  for (const int signal : {SIGKILL, SIGTERM}) {
    SCOPED_TRACE(signal);
    const auto nahled = std::unique_ptr<tPracovniUloha>(pdf.UlohaBitmapy(1, 20, nullptr));
    QString chyba;
    QObject::connect(nahled.get(), &tPracovniUloha::Selhala, [&](const QString& aZprava) { chyba = aZprava; });
    nahled->Spust();
    QElapsedTimer cas;
    cas.start();
    pid_t pid = 0;
    while (!(pid = pracovnik()) && cas.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_GT(pid, 0);
    // Once it renders, not while it starts.
    QThread::msleep(300);
    ASSERT_EQ(::kill(pid, signal), 0);
    while (nahled->Bezi() && cas.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(chyba, QStringLiteral("Soubor \"%1\" se nepodařilo zpracovat: pomocný program, který jej četl, ukončil "
                                    "někdo jiný (signál %2, např. systém pro nedostatek paměti). Zkuste to prosím znovu.")
                         .arg(soubor)
                         .arg(signal));
  }
}

TEST(StrankyPdfProces, StornoEndsALongRenderAtOnce) {
  const QString soubor = PdfVnorenychFormularu();
  tPdfVProcesu pdf;
  pdf.Otevri(soubor);
  bool videlOkno = false;
  QTimer hledej;
  QObject::connect(&hledej, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* okno = qobject_cast<QProgressDialog*>(w); okno && okno->isVisible()) {
        videlOkno = okno->labelText().contains(QStringLiteral("Připravuje se stránka 1"));
        okno->findChild<QPushButton*>()->click();
      }
  });
  hledej.start(200);
  QElapsedTimer cas;
  cas.start();
  EXPECT_THROW(pdf.DejStranku(1, 20, tFormatStrankyPdf::Png), EAbort);
  EXPECT_TRUE(videlOkno);
  EXPECT_LT(cas.elapsed(), 3000);
}
