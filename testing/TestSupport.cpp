#include "testing/TestSupport.h"

#include "platform/Nastaveni.h"
#include "testing/PythonJson.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Kurzor.h"
#include "platform/ModalniBeh.h"

namespace {

QTemporaryDir& KorenTestu() {
  static QTemporaryDir dir;
  return dir;
}

// Every test starts with no recorded boxes, no scripted answers and the arrow cursor.
class tCistyStartTestu : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ZaznamDialogu().Vymaz();
    ZmenKurzorObrazovky(Qt::ArrowCursor);
    // Whatever the test before left planned, a dialog nobody scripts closes by itself.
    ZrusModalniKroky();
    NastavVychoziModalniKrok([](QDialog&) {});
  }
};

}  // namespace

tTlacitko tZaznamDialogu::Zobraz(const tZpravaDialogu& aZprava) {
  Zobrazene.push_back(aZprava);
  if (fOdpovedi.empty()) return tTlacitko::Zadne;
  tTlacitko t = fOdpovedi.front();
  fOdpovedi.pop_front();
  return t;
}

void tZaznamDialogu::NastavOdpovedi(std::initializer_list<tTlacitko> aOdpovedi) { fOdpovedi.assign(aOdpovedi); }

void tZaznamDialogu::Vymaz() {
  Zobrazene.clear();
  fOdpovedi.clear();
  Pipnuti = 0;
}

QStringList tZaznamDialogu::Texty() const {
  QStringList texty;
  for (const auto& z : Zobrazene) texty << z.Text;
  return texty;
}

tZaznamDialogu& ZaznamDialogu() {
  static tZaznamDialogu zaznam;
  return zaznam;
}

void PripravTestovaciProstredi() {
  QString home = KorenTestu().path();
  setenv("HOME", home.toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit().constData(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").toLocal8Bit().constData(), 1);
  setenv("XDG_STATE_HOME", (home + "/.local/state").toLocal8Bit().constData(), 1);
  QStandardPaths::setTestModeEnabled(true);
  NastavDialogovouSluzbu(&ZaznamDialogu());
  // A dialog no step was planned for closes as Esc rather than blocking the run.
  NastavVychoziModalniKrok([](QDialog&) {});
  ::testing::UnitTest::GetInstance()->listeners().Append(new tCistyStartTestu);
  // The tests start as a user who turned the welcome screen off; those of the screen and
  // of the whole start-up turn it on for themselves.
  tNastaveni nastaveni;
  nastaveni.ZapisCislo(QStringLiteral("SOFTWARE\\TVL\\WelcomeScreen"), QStringLiteral("Enabled"), 0);
  nastaveni.Uloz();
}

QString DocasnaSlozkaTestu() {
  static int pocitadlo = 0;
  QString path = KorenTestu().path() + QStringLiteral("/t%1/").arg(++pocitadlo);
  QDir().mkpath(path);
  return path;
}

namespace {

// A folder that ctest names in the environment, else aJinak; ends with "/".
QString SlozkaZProstredi(const char* aPromenna, const QString& aJinak) {
  const char* env = std::getenv(aPromenna);
  QString path = env ? QString::fromLocal8Bit(env) : aJinak;
  return path.endsWith('/') ? path : path + '/';
}

}  // namespace

QString SlozkaTestovacichDat() { return SlozkaZProstredi("TVL_TEST_DATA", QStringLiteral("tests/data")); }

QString SlozkaDatSestaveni() { return SlozkaZProstredi("TVL_SLOZKA_DAT", QStringLiteral("../Data")); }

QString VstupRegreseFuzz(const QString& aCesta) {
  return SlozkaZProstredi("TVL_FUZZ_REGRESE", QStringLiteral("../fuzz/regrese")) + aCesta;
}

QJsonObject PrectiXlsx(const QString& aSoubor) {
  static const char* skript = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
rows = [[[c.data_type, c.value] for c in r] for r in ws.iter_rows()]
print(json.dumps({"rows": rows, "fill": ws["A1"].fill.fgColor.rgb, "freeze": ws.freeze_panes,
                  "titles": ws.print_title_rows,
                  "widths": [ws.column_dimensions[l].width for l in "ABC"],
                  "format": ws["A2"].number_format}))
)";
  return SpustPythonJson(skript, {aSoubor});
}

bool OgrInfo(const QString& aSoubor, QString& aVystup, int& aKod, const QStringList& aVolby) {
  const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
  if (ogrinfo.isEmpty()) return false;
  QProcess gdal;
  gdal.setProcessChannelMode(QProcess::MergedChannels);
  gdal.start(ogrinfo, aVolby + QStringList{aSoubor});
  gdal.waitForFinished(60000);
  aVystup = QString::fromUtf8(gdal.readAll());
  aKod = gdal.exitStatus() == QProcess::NormalExit ? gdal.exitCode() : -1;
  return true;
}

QByteArray JpgSeLzivymiRozmery(int aSirka, int aVyska, bool aProgresivni) {
  QImage obraz(16, 16, QImage::Format_RGB888);
  obraz.fill(Qt::gray);
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  QImageWriter zapis(&b, "jpeg");
  zapis.setProgressiveScanWrite(aProgresivni);
  EXPECT_TRUE(zapis.write(obraz));
  // The frame header: marker, length, precision, then height and width, big-endian.
  const qsizetype sof = data.indexOf(aProgresivni ? QByteArray("\xFF\xC2", 2) : QByteArray("\xFF\xC0", 2));
  EXPECT_GT(sof, 0);
  if (sof <= 0 || sof + 9 > data.size()) return data;
  data[sof + 5] = static_cast<char>(aVyska >> 8);
  data[sof + 6] = static_cast<char>(aVyska);
  data[sof + 7] = static_cast<char>(aSirka >> 8);
  data[sof + 8] = static_cast<char>(aSirka);
  return data;
}

QByteArray PngSeLzivymiRozmery(int aSirka, int aVyska) {
  QImage obraz(16, 16, QImage::Format_RGB888);
  obraz.fill(Qt::gray);
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  EXPECT_TRUE(obraz.save(&b, "PNG"));
  // The signature, then the header chunk: length, "IHDR", width and height big-endian.
  EXPECT_EQ(data.mid(12, 4), QByteArray("IHDR"));
  for (int i = 0; i < 4; ++i) {
    data[16 + i] = static_cast<char>(static_cast<uint32_t>(aSirka) >> (24 - 8 * i));
    data[20 + i] = static_cast<char>(static_cast<uint32_t>(aVyska) >> (24 - 8 * i));
  }
  // Its CRC-32 over the type and the 13 bytes of data.
  uint32_t crc = 0xFFFFFFFF;
  for (int i = 12; i < 29; ++i) {
    crc ^= static_cast<uint8_t>(data[i]);
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  crc ^= 0xFFFFFFFF;
  for (int i = 0; i < 4; ++i) data[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  return data;
}
