/*
 * Checks how tTvlIni loads its folders and switches from an INI file. Each row is written to a
 * scratch file as raw bytes, because the text encoding is part of what is tested, then read into a
 * record and compared field by field. A separate test covers a file that does not exist.
 */
#include "core/TvlIni.h"

#include "testing/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The file is closed when f goes out of scope, so the content is on disk before the caller opens
// the returned path.
QString ZapisIni(const QByteArray& aObsah) {
  const QString cesta = DocasnaSlozkaTestu() + "Tvl.ini";
  QFile f(cesta);
  f.open(QIODevice::WriteOnly);
  f.write(aObsah);
  return cesta;
}

}  // namespace

TEST(TvlIni, ReadsFoldersAndSwitches) {
  struct tPripad {
    const char* Nazev;
    QByteArray Obsah;
    tTvlIni Ocekavano;
  };
  // In the third row a key before its section is ignored, "ano" is no number and leaves false, and
  // the first of two equal keys wins. 0x10 counts as true because it is not zero. In the last row
  // the bytes 9E and E9 are not valid UTF-8 and are read as "ž" and "é".
  const tPripad pripady[] = {
      {"only the data folder", "[Directories]\r\nDirData=/srv/tvl/data\r\n",
       {{}, {}, {}, QStringLiteral("/srv/tvl/data"), {}, false, false}},
      {"everything, keys in any case, spaces around",
       "; installation\n[directories]\n dirprojects = Projekty sdílené \nDirAutoSave=/tmp/as\nDirTextures=D:\\Textury\n"
       "DirLesvir=/mnt/lesvir\n[MISC]\nBufferedWrite=1\nVersionInfoInProjectDir=0x10\n",
       {QStringLiteral("Projekty sdílené"), QStringLiteral("/tmp/as"), QStringLiteral("D:\\Textury"), {},
        QStringLiteral("/mnt/lesvir"), true, true}},
      {"a key outside its section, a bad number, the first of two",
       "DirData=/nic\n[Misc]\nBufferedWrite=ano\nVersionInfoInProjectDir=1\nVersionInfoInProjectDir=0\n"
       "[Directories]\nDirData=/prvni\nDirData=/druha\n",
       {{}, {}, {}, QStringLiteral("/prvni"), {}, false, true}},
      {"Windows-1250 text", "[Directories]\nDirProjects=C:\\Zahrady\\\x9Elut\xE9\n",
       {QStringLiteral("C:\\Zahrady\\žluté"), {}, {}, {}, {}, false, false}},
  };
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    // A new record for each row, so no value can be left over from the one before.
    tTvlIni ini;
    ini.NactiZIniSouboru(ZapisIni(p.Obsah));
    EXPECT_EQ(ini.DirProjects, p.Ocekavano.DirProjects);
    EXPECT_EQ(ini.DirAutoSave, p.Ocekavano.DirAutoSave);
    EXPECT_EQ(ini.DirTextures, p.Ocekavano.DirTextures);
    EXPECT_EQ(ini.DirData, p.Ocekavano.DirData);
    EXPECT_EQ(ini.DirLesvir, p.Ocekavano.DirLesvir);
    EXPECT_EQ(ini.BufferedWrite, p.Ocekavano.BufferedWrite);
    EXPECT_EQ(ini.VersionInfoInProjectDir, p.Ocekavano.VersionInfoInProjectDir);
  }
}

TEST(TvlIni, AMissingFileKeepsTheRecord) {
  tTvlIni ini;
  ini.DirData = QStringLiteral("/zustava");
  ini.NactiZIniSouboru(DocasnaSlozkaTestu() + "Tvl.ini");
  EXPECT_EQ(ini.DirData, "/zustava");
  EXPECT_FALSE(ini.BufferedWrite);
}
