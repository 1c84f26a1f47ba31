/*
 * Checks the error log from the formatting of one line up to the handler of uncaught exceptions.
 * ZapisDoHlaseni appends to Hlaseni.log in the folder named by the global SlozkaUzivateleMistni,
 * and RadekHlaseni builds the tab-separated line. The fixture redirects that global and the user
 * number for each test, and the tests then read the file back as raw bytes. In the last test the
 * writer is installed as a hook, so the exception handler reaches the log through it.
 */
#include "core/Hlaseni.h"
#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "platform/Aplikace.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QSysInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class Hlaseni : public ::testing::Test {
protected:
  // The "state/" subfolder is not created here: the first logged line has to make it.
  void SetUp() override {
    puvodniDat = SlozkaUzivateleMistni;
    SlozkaUzivateleMistni = DocasnaSlozkaTestu() + "state/";
    puvodniId = Konfigurace().usernr;
    Konfigurace().usernr = 4321;
  }
  // Both values are process-wide, so leaving them changed would leak into later tests.
  void TearDown() override {
    SlozkaUzivateleMistni = puvodniDat;
    Konfigurace().usernr = puvodniId;
  }
  QByteArray Log() {
    QFile f(SlozkaUzivateleMistni + "Hlaseni.log");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QString puvodniDat;
  uint16_t puvodniId = 0;
};

}  // namespace

TEST_F(Hlaseni, LinesAreAppendedInUtf8ToTheUsersFolder) {
  ZapisDoHlaseni(QStringLiteral("Chyba čtení"));
  ZapisDoHlaseni(QStringLiteral("Druhá"));
  QByteArray log = Log();
  // Each line ends with a newline, so two lines split into three parts, the last one empty.
  QList<QByteArray> radky = log.split('\n');
  ASSERT_EQ(radky.size(), 3) << "the folder is made on the first line";
  EXPECT_TRUE(radky[2].isEmpty());
  QString prvni = QString::fromUtf8(radky[0]);
  QStringList pole = prvni.split('\t');
  ASSERT_EQ(pole.size(), 5) << prvni.toStdString() << " (no form is active: no bracketed part)";
  EXPECT_FALSE(pole[0].isEmpty());
  EXPECT_EQ(pole[1], "TVL=6.25");
  EXPECT_EQ(pole[2], "ID=00004321");
  EXPECT_EQ(pole[3], "OS=" + QSysInfo::kernelVersion());
  EXPECT_EQ(pole[4], QStringLiteral("Chyba čtení"));
  EXPECT_TRUE(log.contains("Chyba \xc4\x8dten\xc3\xad")) << "the text is stored as UTF-8";
}

TEST_F(Hlaseni, ActiveWindowCaptionIsAppendedInBrackets) {
  QWidget okno;
  okno.setWindowTitle(QStringLiteral("Vlastnosti rostliny"));
  okno.show();
  QApplication::setActiveWindow(&okno);
  if (QApplication::activeWindow() != &okno) GTEST_SKIP() << "the platform activates no window";
  EXPECT_TRUE(RadekHlaseni("x").endsWith(QStringLiteral("\tx\t[Vlastnosti rostliny]")));
}

TEST_F(Hlaseni, NothingWithoutTheFolderAndFailureRaises) {
  SlozkaUzivateleMistni.clear();
  EXPECT_NO_THROW(ZapisDoHlaseni("x"));
  QFile prekazka(DocasnaSlozkaTestu() + "soubor");
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  // A regular file stands where the folder should be, so neither the folder nor the log can be
  // created.
  SlozkaUzivateleMistni = prekazka.fileName() + "/";
  EXPECT_THROW(ZapisDoHlaseni("x"), EFOpenError);
}

// The application reports what reaches the message loop and logs it through the hook.
TEST_F(Hlaseni, UncaughtExceptionIsLoggedOnceShown) {
  NastavZapisDoHlaseni(ZapisDoHlaseni);
  ZpracujNezachycenouVyjimku(std::make_exception_ptr(EReadError("Soubor je poškozený.")));
  // EAbort is silent: it adds neither a dialog nor a log line, hence the single entries expected
  // below.
  ZpracujNezachycenouVyjimku(std::make_exception_ptr(EAbort()));
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Soubor je poškozený.")});
  EXPECT_EQ(Log().count('\n'), 1);
  EXPECT_TRUE(QString::fromUtf8(Log()).contains(QStringLiteral("\tSoubor je poškozený.")));

  QFile prekazka(DocasnaSlozkaTestu() + "soubor");
  ASSERT_TRUE(prekazka.open(QIODevice::WriteOnly));
  SlozkaUzivateleMistni = prekazka.fileName() + "/";
  // With the log unwritable, the hook itself throws; that must not escape from the handler of last
  // resort.
  EXPECT_NO_THROW(ZpracujNezachycenouVyjimku(std::make_exception_ptr(Exception("x"))));
}
