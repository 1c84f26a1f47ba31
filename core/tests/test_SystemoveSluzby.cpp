/*
 * Checks the services that reach outside the program: starting programs, opening files and web
 * pages, registering file types and reading the power state. The fixture installs fZaznam as the
 * launcher, so tests compare what it recorded, programs in Spustene and opened addresses in
 * Otevrene. Registration writes real files under the user's data folder, which the test reads
 * back. The power state is read from a folder passed as an argument, so a made-up one can be used.
 */
#include "core/SystemoveSluzby.h"
#include "core/tests/ZaznamSpousteni.h"

#include "core/Format.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class SystemoveSluzby : public ::testing::Test {
protected:
  void SetUp() override { NastavSpousteniProgramu(&fZaznam); }
  // The launcher must let go of fZaznam here, because the object is destroyed together with the
  // fixture.
  void TearDown() override { NastavSpousteniProgramu(nullptr); }
  tZaznamSpousteni fZaznam;
};

QString ObsahTextu(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(SystemoveSluzby, SpusteniProgramuAOtevreniSouboru) {
  QString d = DocasnaSlozkaTestu();
  QFile skript(d + "nastroj");
  ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
  skript.write("#!/bin/sh\n");
  skript.close();
  // The script may be executed and is expected to run. plan.pdf below gets no such permission and
  // is expected to be opened.
  skript.setPermissions(skript.permissions() | QFile::ExeOwner);
  QFile(d + "plan.pdf").open(QIODevice::WriteOnly);

  // The bare name is found in the folder given last. The quoted part stays one argument, "b c",
  // and "$HOME;x" arrives literally, as no shell expands it.
  SpustProgram("nastroj", "-a \"b c\" $HOME;x", d);
  EXPECT_EQ(fZaznam.Spustene.join("\n").toStdString(), (d + "nastroj|" + d + "|-a|b c|$HOME;x").toStdString());
  SpustProgram(d + "plan.pdf", "", "");
  SpustProgram("https://example.org/a?b=1", "", "");
  EXPECT_EQ(fZaznam.Otevrene, (QStringList{QUrl::fromLocalFile(d + "plan.pdf").toString(), "https://example.org/a?b=1"}));

  // A launcher that reports failure must lead to an exception both when opening a file and when
  // starting a program.
  fZaznam.Uspech = false;
  EXPECT_THROW(SpustProgram(d + "plan.pdf", "", ""), Exception);
  EXPECT_THROW(SpustProgram("nastroj", "", d), Exception);
}

TEST_F(SystemoveSluzby, WeboveMapy) {
  TFormatSettings puvodni = FormatSettings();
  // Czech writes a decimal comma, but the addresses need a dot, so the global format is switched
  // for these calls and put back before the checks.
  FormatSettings() = TFormatSettings::ZLokalu(QLocale(QStringLiteral("cs_CZ")));
  // A zero in either coordinate opens just the front page. Otherwise eight decimals are written,
  // so 50.123456789 becomes 50.12345679, and a western longitude keeps "E" with a minus sign.
  OtevriWebovouMapu1(50.5, -14.25);
  OtevriWebovouMapu1(0, 14.25);
  OtevriWebovouMapu2(50.123456789, 14.5);
  OtevriWebovouMapu2(50.5, 0);
  FormatSettings() = puvodni;
  EXPECT_EQ(fZaznam.Otevrene, (QStringList{"https://www.google.com/maps?q=N+50.50000000+E+-14.25000000",
                                           "https://www.google.com/", "https://mapy.cz/?st=search&fr=50.12345679+14.50000000",
                                           "https://mapy.cz/"}));
}

TEST_F(SystemoveSluzby, RegistraceTypuSouboruNikdyNenahradiCiziTyp) {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // Stops before anything is written if the data folder lies outside the home folder.
  ASSERT_TRUE(data.startsWith(QDir::homePath()));

  RegistrujTypSouboru(".tvlzkouska", "Tvl.Zkouska", "Projekt <Tarvolin>", "/opt/tvl/ikona.png",
                      "/opt/my \"tvl\"/bin/tvl%1");
  QString desktop = ObsahTextu(data + "/applications/tvl-zkouska.desktop");
  // In a desktop file a quote inside a quoted argument needs a backslash, and that backslash is
  // doubled again as part of the string value. A percent sign starts a field code, so a literal
  // one is doubled, while the final %f stands for the opened file.
  EXPECT_TRUE(desktop.contains("\nExec=\"/opt/my \\\\\"tvl\\\\\"/bin/tvl%%1\" %f\n")) << desktop.toStdString();
  EXPECT_TRUE(desktop.contains("\nMimeType=application/x-tvl-zkouska;\n"));
  EXPECT_TRUE(desktop.contains("\nIcon=/opt/tvl/ikona.png\n"));
  QString balicek = ObsahTextu(data + "/mime/packages/tvl-zkouska.xml");
  EXPECT_TRUE(balicek.contains("<comment>Projekt &lt;Tarvolin&gt;</comment>"));
  EXPECT_TRUE(balicek.contains("<glob pattern=\"*.tvlzkouska\"/>"));
  EXPECT_EQ(fZaznam.Spustene.size(), 2);

  // Registered once; later starts write nothing.
  fZaznam.Spustene.clear();
  RegistrujTypSouboru(".tvlzkouska", "Tvl.Zkouska", "Jiny popis", "", "/jinde/tvl");
  EXPECT_TRUE(ObsahTextu(data + "/applications/tvl-zkouska.desktop").contains("Name=Projekt <Tarvolin>"));
  // An extension some type already claims is left to its programs.
  RegistrujTypSouboru(".txt", "Tvl.Text", "Text", "", "/opt/tvl/bin/tvl");
  EXPECT_FALSE(QFile::exists(data + "/applications/tvl-text.desktop"));
  EXPECT_FALSE(QFile::exists(data + "/mime/packages/tvl-text.xml"));
  // The list was emptied after the first registration, so this covers both the repeated call and
  // the one for ".txt".
  EXPECT_TRUE(fZaznam.Spustene.isEmpty());
}

TEST(SystemoveFakty, BaterieAVerze) {
  struct Zdroj {
    const char* nazev;
    const char* typ;
    const char* online;
  };
  struct Pripad {
    std::vector<Zdroj> zdroje;
    bool naBaterii;
  };
  // Battery operation needs both a battery and a mains source reporting 0. A battery alone gives
  // false, and "1" followed by a line end still counts as connected.
  const Pripad pripady[] = {
      {{{"AC", "Mains", "0"}, {"BAT0", "Battery", ""}}, true},
      {{{"AC", "Mains", "1\n"}, {"BAT0", "Battery", ""}}, false},
      {{{"BAT0", "Battery", ""}}, false},
      {{{"AC", "Mains", "?"}}, false},
      {{}, false},
  };
  for (const Pripad& p : pripady) {
    QString d = DocasnaSlozkaTestu();
    // Copies the layout Linux uses for power supplies: a folder for each source, with the files
    // "type" and "online". The battery's "online" is left empty.
    for (const Zdroj& z : p.zdroje) {
      QDir().mkpath(d + z.nazev);
      QFile typ(d + z.nazev + "/type");
      typ.open(QIODevice::WriteOnly);
      typ.write(z.typ);
      QFile online(d + z.nazev + "/online");
      online.open(QIODevice::WriteOnly);
      online.write(z.online);
    }
    EXPECT_EQ(BeziNaBaterii(d), p.naBaterii) << p.zdroje.size();
  }
  EXPECT_FALSE(BeziNaBaterii("/neexistujici/slozka"));

  int hlavni, vedlejsi, sestaveni;
  ZjistiVerziWindows(hlavni, vedlejsi, sestaveni);
  EXPECT_GT(hlavni, 0);
}

}  // namespace
