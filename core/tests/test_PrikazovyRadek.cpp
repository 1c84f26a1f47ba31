/*
 * Checks how command line parameters are divided into switches, switch values and files, and how
 * relative file names are made absolute. One table is put through the three query functions, so
 * the same input shows that a switch's value is not also listed as a file. The second test changes
 * the process's working folder and therefore restores it.
 */
#include "core/PrikazovyRadek.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Switches are whole words; absolute paths are files.
TEST(PrikazovyRadek, SwitchesAndFiles) {
  // A switch starts with / or - and ignores case. Its value follows a colon or is the next
  // parameter: "/D:/data" and "/D:", "/data" both give "/data". "/Dx" is no switch D and counts as
  // a file, and a final "/D" has no value.
  struct {
    QStringList Parametry;
    QString D;  // empty: no value
    QString C;
    bool Potlacit3D;
    QStringList Soubory;
  } pripady[] = {
      {{"/home/x/a.prj"}, "", "", false, {"/home/x/a.prj"}},
      {{"/D", "/data", "/home/x/a.prj"}, "/data", "", false, {"/home/x/a.prj"}},
      {{"-d", "data"}, "data", "", false, {}},
      {{"/D:/data"}, "/data", "", false, {}},
      {{"/Data/x.prj", "/Cesta"}, "", "", false, {"/Data/x.prj", "/Cesta"}},
      {{"/Dx"}, "", "", false, {"/Dx"}},
      {{"/c", "konf", "-POTLACIT3D", "b.prj"}, "", "konf", true, {"b.prj"}},
      {{"/Potlacit3Dx"}, "", "", false, {"/Potlacit3Dx"}},
      {{"/D"}, "", "", false, {}},
      {{"/D:", "/data"}, "/data", "", false, {}},
      {{"/", "-"}, "", "", false, {"/", "-"}},
  };
  for (const auto& p : pripady) {
    QString d, c;
    std::string popis = p.Parametry.join(' ').toStdString();
    // The result is true just when a value was found; otherwise d stays empty.
    EXPECT_EQ(HodnotaPrepinace(p.Parametry, "D", d), !p.D.isEmpty()) << popis;
    EXPECT_EQ(d, p.D) << popis;
    EXPECT_EQ(HodnotaPrepinace(p.Parametry, "C", c), !p.C.isEmpty()) << popis;
    EXPECT_EQ(c, p.C) << popis;
    EXPECT_EQ(JePrepinac(p.Parametry, "Potlacit3D"), p.Potlacit3D) << popis;
    EXPECT_EQ(SouboryZPrikazoveRadky(p.Parametry), p.Soubory) << popis;
  }
}

// A relative name that names a file in the working folder becomes its absolute path; a
// switch's value, an absolute path and a name found nowhere here stay as they are.
TEST(PrikazovyRadek, RelativeFilesAreTakenFromTheWorkingFolder) {
  const QString slozka = DocasnaSlozkaTestu();
  QDir(slozka).mkpath(QStringLiteral("plany"));
  // konf really exists here, so it stays relative below just because it follows /C.
  for (const char* soubor : {"a.prj", "plany/b.prj", "konf"}) {
    QFile f(slozka + QString::fromUtf8(soubor));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QString puvodni = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(slozka));
  const QStringList parametry = SouboryZPracovniSlozky(
      {QStringLiteral("a.prj"), QStringLiteral("plany/b.prj"), QStringLiteral("/C"), QStringLiteral("konf"),
       QStringLiteral("zahrada.prj"), QStringLiteral("/srv/c.prj")});
  // The working folder belongs to the whole process, so it is restored before any comparison.
  QDir::setCurrent(puvodni);
  // The temporary folder may be reached through a symbolic link, while the working folder is
  // reported resolved, so the expected root is resolved too.
  const QString koren = QFileInfo(slozka).canonicalFilePath() + QLatin1Char('/');
  EXPECT_EQ(parametry, (QStringList{koren + QStringLiteral("a.prj"), koren + QStringLiteral("plany/b.prj"),
                                    QStringLiteral("/C"), QStringLiteral("konf"), QStringLiteral("zahrada.prj"),
                                    QStringLiteral("/srv/c.prj")}));
}
