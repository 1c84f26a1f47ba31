// A build tool whose input is missing fails at once with a message on stderr, as the
// build runs it (offscreen, nobody to answer a box), instead of waiting for a click.
#include "testing/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct tPripad {
  const char* Nastroj;
  // %1 is an empty folder of the test; the last argument is the tool's output.
  QStringList Argumenty;
};

}  // namespace

TEST(NastrojeBezVstupu, AToolWithAMissingInputEndsAtOnceWithAFailureAndAMessage) {
  const std::vector<tPripad> pripady = {
      // The example gardens without the plant databank they draw from.
      {"tvl_vytvor_ukazky", {QStringLiteral("%1"), QStringLiteral("%1/Ukazky.zip")}},
      {"tvl_vytvor_dreviny", {QStringLiteral("%1/Dreviny.csv"), QStringLiteral("%1/Data")}},
      {"tvl_vytvor_fotky_tvl", {QStringLiteral("%1/Dreviny.csv"), QStringLiteral("%1/Program")}},
  };
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Nastroj);
    const QString slozka = DocasnaSlozkaTestu();
    QStringList argumenty;
    for (const QString& a : p.Argumenty) argumenty << a.arg(slozka.chopped(1));
    QProcess nastroj;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    nastroj.setProcessEnvironment(prostredi);
    QElapsedTimer cas;
    cas.start();
    nastroj.start(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(p.Nastroj), argumenty);
    const bool skoncil = nastroj.waitForFinished(60'000);
    if (!skoncil) nastroj.kill();
    ASSERT_TRUE(skoncil) << "the tool waits for an answer nobody gives";
    EXPECT_EQ(nastroj.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(nastroj.exitCode(), 0);
    EXPECT_FALSE(nastroj.readAllStandardError().trimmed().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(argumenty.last()));
    EXPECT_LT(cas.elapsed(), 30'000);
  }
}
