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

namespace {

void PridejBe32(QByteArray& aKam, uint32_t aCislo) {
  for (int i = 0; i < 4; ++i) aKam += static_cast<char>(aCislo >> (24 - 8 * i));
}

void PridejLe(QByteArray& aKam, uint32_t aCislo, int aBajtu) {
  for (int i = 0; i < aBajtu; ++i) aKam += static_cast<char>(aCislo >> (8 * i));
}

// A PNG chunk: length, type, data and the CRC-32 over type and data.
QByteArray ChunkPng(const char* aTyp, const QByteArray& aData) {
  QByteArray c;
  PridejBe32(c, static_cast<uint32_t>(aData.size()));
  c += QByteArray(aTyp, 4) + aData;
  uint32_t crc = 0xFFFFFFFF;
  for (qsizetype i = 4; i < c.size(); ++i) {
    crc ^= static_cast<uint8_t>(c[i]);
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  PridejBe32(c, crc ^ 0xFFFFFFFF);
  return c;
}

QByteArray MalyPng() {
  QImage obraz(16, 16, QImage::Format_RGB888);
  obraz.fill(Qt::gray);
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  EXPECT_TRUE(obraz.save(&b, "PNG"));
  EXPECT_EQ(data.mid(12, 4), QByteArray("IHDR"));
  return data;
}

}  // namespace

QByteArray PngSeLzivymiRozmery(int aSirka, int aVyska, int aHloubka, int aTypBarev) {
  QByteArray data = MalyPng();
  // The signature, then the header chunk, replaced: width and height, depth, colour type.
  QByteArray ihdr;
  PridejBe32(ihdr, static_cast<uint32_t>(aSirka));
  PridejBe32(ihdr, static_cast<uint32_t>(aVyska));
  ihdr += static_cast<char>(aHloubka);
  ihdr += static_cast<char>(aTypBarev);
  ihdr += QByteArray(3, '\0');
  return data.replace(8, 25, ChunkPng("IHDR", ihdr));
}

QByteArray PngSTexty(int aPocet, int aDelkaTextu) {
  QByteArray data = MalyPng();
  // Keyword, its end, compression method 0 and the zlib stream (qCompress puts the length first).
  const QByteArray text = ChunkPng("zTXt", QByteArray("Comment", 8) + '\0' + qCompress(QByteArray(aDelkaTextu, 'a'), 9).mid(4));
  QByteArray texty;
  for (int i = 0; i < aPocet; ++i) texty += text;
  return data.insert(33, texty);
}

QByteArray TiffSeLzivymiRozmery(int aSirka, int aVyska, int aBituVzorku, int aVzorku) {
  // Little-endian; one directory of ten entries (tag, type, count, value), then the
  // samples' bits, then a few bytes standing for the pixels.
  constexpr uint32_t polozek = 10, bity = 8 + 2 + polozek * 12 + 4, pixely = bity + 2 * 4;
  QByteArray t("II*\0", 4);
  PridejLe(t, 8, 4);
  PridejLe(t, polozek, 2);
  const auto polozka = [&](uint32_t aTag, uint32_t aTyp, uint32_t aPocet, uint32_t aHodnota) {
    PridejLe(t, aTag, 2);
    PridejLe(t, aTyp, 2);
    PridejLe(t, aPocet, 4);
    PridejLe(t, aHodnota, 4);
  };
  enum { Short = 3, Long = 4 };
  polozka(256, Long, 1, static_cast<uint32_t>(aSirka));
  polozka(257, Long, 1, static_cast<uint32_t>(aVyska));
  polozka(258, Short, static_cast<uint32_t>(aVzorku), aVzorku <= 2 ? static_cast<uint32_t>(aBituVzorku * 0x10001) : bity);
  polozka(259, Short, 1, 1);
  polozka(262, Short, 1, aVzorku >= 3 ? 2 : 1);
  polozka(273, Long, 1, pixely);
  polozka(277, Short, 1, static_cast<uint32_t>(aVzorku));
  polozka(278, Long, 1, static_cast<uint32_t>(aVyska));
  polozka(279, Long, 1, 8);
  polozka(338, Short, 1, aVzorku == 4 || aVzorku == 2 ? 2 : 0);
  PridejLe(t, 0, 4);
  for (int i = 0; i < 4; ++i) PridejLe(t, static_cast<uint32_t>(aBituVzorku), 2);
  return t + QByteArray(8, '\0');
}

QByteArray WebpSeLzivymiRozmery(int aSirka, int aVyska, bool aAlfa) {
  // A lossless frame's header: signature, then 14 bits each of width and height less one,
  // the alpha bit and a version of 0; a few bytes stand for the pixels.
  QByteArray vp8l(1, '\x2F');
  PridejLe(vp8l, static_cast<uint32_t>(aSirka - 1) | static_cast<uint32_t>(aVyska - 1) << 14 | uint32_t{aAlfa} << 28, 4);
  vp8l += QByteArray(3, '\0');
  QByteArray w("RIFF");
  PridejLe(w, static_cast<uint32_t>(4 + 8 + vp8l.size()), 4);
  w += "WEBPVP8L";
  PridejLe(w, static_cast<uint32_t>(vp8l.size()), 4);
  return w + vp8l;
}

QByteArray GifSeSnimky(int aPocet) {
  // A screen of 1 × 1 with a global palette of two colours (black, white).
  QByteArray g("GIF89a");
  PridejLe(g, 1, 2);
  PridejLe(g, 1, 2);
  g += QByteArray("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9);
  for (int i = 0; i < aPocet; ++i) {
    // A graphic control of 1/100 s, then the frame: LZW codes of 3 bits, clear, 0, end.
    g += QByteArray("\x21\xF9\x04\x00\x01\x00\x00\x00", 8);
    g += QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
    g += QByteArray("\x02\x02\x44\x01\x00", 5);
  }
  return g + ';';
}
