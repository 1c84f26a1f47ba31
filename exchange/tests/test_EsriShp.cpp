// Shapefiles: the model written and read back, its index and attribute table as GDAL
// reads them, lines and vertices under the display shift and rotation, and damaged
// files refused without touching what was loaded.
#include "DxfTestu.h"
#include "exchange/EsriShp.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <shapefil.h>

namespace {

// The format mixes byte orders: the file code, the file length and the record numbers and lengths
// are big-endian, the version, the shape types and the content little-endian. Hence the two
// readers.
Integer BigEndian(const TMemoryStream& s, int64_t aOffset) { return qFromBigEndian<Integer>(s.Memory() + aOffset); }
Integer LittleEndian(const TMemoryStream& s, int64_t aOffset) {
  return qFromLittleEndian<Integer>(s.Memory() + aOffset);
}

std::unique_ptr<tEsriPoint> Bod(Integer n, Double x, Double y) {
  auto b = std::make_unique<tEsriPoint>(n);
  b->CoordX = x;
  b->CoordY = y;
  return b;
}

// A polygon with two rings, a point and a polyline with heights, in this order.
void NaplnSmisene(tEsriShp& m) {
  // Each ring repeats its first point at the end and therefore counts four points.
  auto p = std::make_unique<tEsriPolygon>(0);
  p->PridejBody({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  p->PridejBody({{20, 20}, {30, 20}, {20, 30}, {20, 20}});
  p->PridejBody({{5, 5}});  // one point makes no part
  m.Pridej(std::move(p), true);
  m.Pridej(Bod(1, 100, 200), true);
  // The four numbers of a point are x, y, height and measure.
  auto z = std::make_unique<tEsriPolylineZ>(2);
  z->PridejBody({{1, 2, 3, 0}, {4, 5, 6, 0}});
  m.Pridej(std::move(z), true);
}

// A file in the running test's own folder.
QString Soubor(const QString& aNazev) {
  // The folder is asked for once for each test name and then kept, so the .shp, .shx, .dbf and
  // .cpg of one test lie side by side. It can be called only while a test runs, since there is no
  // current test info outside one.
  static QString slozka;
  static std::string test;
  const std::string nazev = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  if (nazev != test) {
    test = nazev;
    slozka = DocasnaSlozkaTestu();
  }
  return slozka + aNazev;
}

TEST(EsriShp, WritesHeaderAndIndexAndReadsThreePointsBack) {
  struct tPripad {
    int PocetBodu;
    Integer Typ;
    int64_t DelkaShp;
  } pripady[] = {{0, 0, 100}, {3, 1, 100 + 3 * 28}};
  // An empty model is the 100 bytes of the header alone, with type 0. A point record takes 28
  // bytes: 8 for its header, 4 for the type and 16 for two coordinates, so three points make 184.
  for (const tPripad& c : pripady) {
    tEsriShp m;
    for (int i = 0; i < c.PocetBodu; ++i) m.Pridej(Bod(i, i, 10 * i), true);
    TMemoryStream shp, shx, prj;
    m.Put(shp, shx, &prj);
    ASSERT_EQ(shp.Size(), c.DelkaShp);
    // The index has the same 100-byte header and then 8 bytes a record, an offset and a length.
    EXPECT_EQ(shx.Size(), 100 + 8 * c.PocetBodu);
    EXPECT_EQ(BigEndian(shp, 0), 9994);
    // Lengths in the file are in 16-bit words: 184 bytes are written as 92.
    EXPECT_EQ(BigEndian(shp, 24), c.DelkaShp / 2);
    EXPECT_EQ(BigEndian(shx, 24), shx.Size() / 2);
    EXPECT_EQ(LittleEndian(shp, 28), 1000);
    EXPECT_EQ(LittleEndian(shp, 32), c.Typ);
    EXPECT_EQ(LittleEndian(shx, 32), c.Typ);
    // The projection does not depend on the shapes; its length is the same for an empty model.
    EXPECT_EQ(prj.Size(), 562);
    for (int i = 0; i < c.PocetBodu; ++i) {
      // Offsets are in words too: the first record begins at byte 100, word 50, and each next one
      // 14 words on. The length, 10, leaves out the 8-byte record header.
      EXPECT_EQ(BigEndian(shx, 100 + 8 * i), 50 + 14 * i);
      EXPECT_EQ(BigEndian(shx, 104 + 8 * i), 10);
    }
    // Get has to start at the header, so the stream is wound back first.
    shp.SetPosition(0);
    tEsriShp zpet;
    zpet.Get(shp);
    ASSERT_EQ(zpet.Count(), c.PocetBodu);
    for (int i = 0; i < c.PocetBodu; ++i) {
      auto* b = dynamic_cast<tEsriPoint*>(zpet.Shapes(i));
      ASSERT_TRUE(b);
      EXPECT_EQ(b->fPoradiVSouboru, i);
      EXPECT_EQ(b->CoordY, 10 * i);
    }
    if (c.PocetBodu) {
      EXPECT_EQ(zpet.ShapeType, 1);
      EXPECT_EQ(zpet.XMax, 2);
      EXPECT_EQ(zpet.YMax, 20);
    }
  }
}

TEST(EsriShp, MixedShapesRoundTripThroughFilesAndGdalReadsThem) {
  tEsriShp m;
  NaplnSmisene(m);
  const QString soubor = Soubor(QStringLiteral("smisene.shp"));
  m.ZapisDoSouboru(soubor, {});
  EXPECT_FALSE(QFile::exists(Soubor(QStringLiteral("smisene.dbf")))) << "no attributes, no table";

  tEsriShp zpet;
  zpet.NactiZeSouboru(soubor);
  ASSERT_EQ(zpet.Count(), 3);
  EXPECT_EQ(zpet.ShapeType, 13) << "the type of the last record";
  // Lines 0 and 1 are the polygon's rings, 2 the point, 3 the polyline; 4 is nobody's.
  EXPECT_EQ(zpet.DejPocetCar(), 4);
  EXPECT_EQ(zpet.DejPocetBodu(1), 4);
  EXPECT_EQ(zpet.DejTypCary(1), 28680);
  EXPECT_EQ(zpet.DejPocetBodu(2), 1);
  EXPECT_EQ(zpet.DejTypCary(2), 30720);
  EXPECT_EQ(zpet.DejPocetBodu(4), 0);
  EXPECT_EQ(zpet.DejTypCary(4), 2048);
  const tBodCary b = zpet.DejBodCary(0, 0, 0, 0, 1, 1);
  EXPECT_EQ(b.v.xx, 30);
  EXPECT_EQ(b.v.yy, 20);
  auto* z = dynamic_cast<tEsriPolylineZ*>(zpet.Shapes(2));
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Points[1].Z, 6);
  // The range of heights comes back together with the points: the higher of 3 and 6.
  EXPECT_EQ(z->ZMax, 6);

  // A file of one shape type, as readers of the field expect.
  tEsriShp cary;
  auto c = std::make_unique<tEsriPolylineZ>(0);
  c->PridejBody({{1, 2, 3, 0}, {4, 5, 6, 0}});
  c->PridejBody({{7, 8, 9, 0}, {7, 9, 9, 0}});
  cary.Pridej(std::move(c), true);
  const QString souborCar = Soubor(QStringLiteral("cary.shp"));
  cary.ZapisDoSouboru(souborCar, {});
  QString vystup;
  int kod = 0;
  if (!OgrInfo(souborCar, vystup, kod, {QStringLiteral("-ro"), QStringLiteral("-al")})) GTEST_SKIP() << "no ogrinfo";
  EXPECT_EQ(kod, 0) << vystup.toStdString();
  EXPECT_TRUE(vystup.contains(QStringLiteral("Feature Count: 1"))) << vystup.toStdString();
  // Two parts in one record make it a multi-line, and both the heights and the measures are seen
  // by GDAL.
  EXPECT_TRUE(vystup.contains(QStringLiteral("MULTILINESTRING ZM ((1 2 3 0,4 5 6 0),(7 8 9 0,7 9 9 0))"))) << vystup.toStdString();
  EXPECT_TRUE(vystup.contains(QStringLiteral("S-JTSK / Krovak East North"))) << "the projection file is read";
}

// A file that cannot be opened gives an empty array. Where two files are compared below, the hash
// of the first has already shown that it is not empty.
QByteArray Obsah(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every shape type in one file: the .shp and .shx have the bytes the export has always
// written, and a model read back from them writes the same bytes again.
TEST(EsriShp, WrittenFilesKeepTheirBytesAndTheModelReadBackWritesThemAgain) {
  tEsriShp m;
  NaplnSmisene(m);
  auto c = std::make_unique<tEsriPolyline>(3);
  c->PridejBody({{-1.5, 2.25}, {3, 4}, {5, 6}});
  m.Pridej(std::move(c), true);
  auto v = std::make_unique<tEsriMultiPointZ>(4);
  v->PridejBody({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 1, 2, 3}});
  m.Pridej(std::move(v), true);
  // The last record's type is the model's when read back, and the header's when written.
  auto p = std::make_unique<tEsriPolygon>(5);
  p->PridejBody({{0, 0}, {1, 0}, {0, 1}, {0, 0}});
  m.Pridej(std::move(p), true);
  const QString soubor = Soubor(QStringLiteral("vsechny.shp")), index = Soubor(QStringLiteral("vsechny.shx"));
  m.ZapisDoSouboru(soubor, {});
  // The hashes cover the whole files, so any change in the order, padding or extents written shows
  // here even where a reader would accept both forms.
  auto sha1 = [](const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex(); };
  EXPECT_EQ(sha1(Obsah(soubor)), "02059da3f146a4155df7a30a6f5e6f3c7166ef9b");
  EXPECT_EQ(sha1(Obsah(index)), "e80aef260605294f75860365109924a0da528ba1");

  tEsriShp zpet;
  zpet.NactiZeSouboru(soubor);
  zpet.ZapisDoSouboru(Soubor(QStringLiteral("znovu.shp")), {});
  // Equal bytes show that reading loses nothing that writing needs, for all the shape types in the
  // file.
  EXPECT_EQ(Obsah(Soubor(QStringLiteral("znovu.shp"))), Obsah(soubor));
  EXPECT_EQ(Obsah(Soubor(QStringLiteral("znovu.shx"))), Obsah(index));
}

TEST(EsriShp, AttributeTableColumnsAsGdalSeesThemAndRowsShownBeside) {
  tEsriShp m;
  const QString dlouhy(300, QLatin1Char('a'));
  for (Integer i = 0; i < 2; ++i) {
    auto b = Bod(i, i, i);
    // Plocha_m2 and Delka_m are both doubles, yet their columns come out with six and three
    // decimals.
    b->PridejPolozkuTabulkyProExport(QStringLiteral("Plocha_m2"), 1.5 + i);
    b->PridejPolozkuTabulkyProExport(QStringLiteral("Delka_m"), 2.25);
    // 0x123456 is 1193046 in the table.
    b->PridejPolozkuTabulkyProExport(QStringLiteral("Barva"), QVariant::fromValue<Integer>(0x123456));
    // A DBF text column holds at most 254 bytes, so the second row's 300 letters come back as 254.
    b->PridejPolozkuTabulkyProExport(QStringLiteral("Nazev1"), i ? dlouhy : QStringLiteral("Žlutá"));
    // The value is above the largest signed 32-bit number, 2147483647, and must not turn negative
    // on its way to the table.
    b->PridejPolozkuTabulkyProExport(QStringLiteral("Velke"), QVariant::fromValue<Cardinal>(4000000000u));
    m.Pridej(std::move(b), true);
  }
  m.Pridej(Bod(2, 5, 5), true);  // a shape without attributes gets an empty row
  const QString soubor = Soubor(QStringLiteral("atributy.shp"));
  // The list decides which attributes become columns.
  m.ZapisDoSouboru(soubor, {"Plocha_m2", "Delka_m", "Barva", "Nazev1", "Velke", "Chybi"});

  QString vystup;
  int kod = 0;
  // Without ogrinfo only this half is left out; the reading by the model itself below still runs.
  if (OgrInfo(soubor, vystup, kod, {QStringLiteral("-ro"), QStringLiteral("-al")})) {
    EXPECT_EQ(kod, 0) << vystup.toStdString();
    for (const char* radek : {"Plocha_m2: Real (18.6)", "Delka_m: Real (18.3)", "Barva: Integer64 (11.0)",
                              "Nazev1: String (254.0)", "Velke: Integer64 (18.0)", "Nazev1 (String) = Žlutá",
                              "Barva (Integer64) = 1193046", "Velke (Integer64) = 4000000000",
                              "Plocha_m2 (Real) = 2.5"})
      EXPECT_TRUE(vystup.contains(QString::fromUtf8(radek))) << radek << "\n" << vystup.toStdString();
    EXPECT_FALSE(vystup.contains(QStringLiteral("Chybi"))) << "a name no shape has makes no column";
    EXPECT_TRUE(vystup.contains(QStringLiteral("Nazev1 (String) = ") + QString(254, QLatin1Char('a')) + "\n"));
  }

  tEsriShp zpet;
  zpet.NactiZeSouboru(soubor);
  QStringList radek;
  zpet.DejDoplnujiciInformace(0, 0, radek);
  EXPECT_TRUE(radek.contains(QStringLiteral("Nazev1\tŽlutá"))) << radek.join('|').toStdString();
  EXPECT_TRUE(radek.contains(QStringLiteral("Barva\t1193046"))) << radek.join('|').toStdString();
  // The list still holds the lines of shape 0, so an empty result also shows that it is cleared on
  // each call. The third shape's row has only empty values, and those are not listed.
  zpet.DejDoplnujiciInformace(2, 0, radek);
  EXPECT_TRUE(radek.isEmpty()) << radek.join('|').toStdString();
  // An index past the last shape gives an empty list instead of an error.
  zpet.DejDoplnujiciInformace(7, 0, radek);
  EXPECT_TRUE(radek.isEmpty());
}

TEST(EsriShp, TableWithoutUsableValuesIsNotWrittenAndUnknownTypesAreRefused) {
  tEsriShp m;
  auto b = Bod(0, 0, 0);
  b->PridejPolozkuTabulkyProExport(QStringLiteral("A"), QStringLiteral("x"));
  m.Pridej(std::move(b), true);
  const QString soubor = Soubor(QStringLiteral("bez_tabulky.shp"));
  // The shape has A but the only column asked for is B, so no column remains and the table is left
  // out while the shapes are written.
  m.ZapisDoSouboru(soubor, {"B"});
  EXPECT_TRUE(QFile::exists(soubor));
  EXPECT_FALSE(QFile::exists(Soubor(QStringLiteral("bez_tabulky.dbf"))));

  // Now B exists, but its type is qint64. Integer and Cardinal have a column type, as the test
  // above shows, and this one has none.
  m.Shapes(0)->PridejPolozkuTabulkyProExport(QStringLiteral("B"), QVariant::fromValue<qint64>(5));
  try {
    m.ZapisDoSouboru(soubor, {"A", "B"});
    FAIL() << "a 64-bit signed value has no column type";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.startsWith(QStringLiteral("Neznámý typ dat při exportu dat do souboru .DBF ("))) << e.what();
  }
  // The refusal leaves no table behind.
  EXPECT_FALSE(QFile::exists(Soubor(QStringLiteral("bez_tabulky.dbf"))));
}

TEST(EsriShp, TableTextIsReadInTheChosenEncoding) {
  const QString soubor = Soubor(QStringLiteral("utf8.shp"));
  tEsriShp m;
  m.Pridej(Bod(0, 0, 0), true);
  // Without attributes no table is written, which leaves the name free for the one made by hand
  // below with UTF-8 bytes.
  m.ZapisDoSouboru(soubor, {});
  DBFHandle h = DBFCreate(QFile::encodeName(Soubor(QStringLiteral("utf8.dbf"))).constData());
  DBFAddField(h, "BARVA", FTString, 20, 0);
  DBFWriteStringAttribute(h, 0, 0, "Žlutá");  // this source file is UTF-8
  // Closing writes the table out, so it has to come before the model opens the same file.
  DBFClose(h);

  // The .cpg, when there is one, names the encoding whatever the setting says.
  struct {
    Byte Kodovani;
    const char* Cpg;
    QString Ocekavano;
  } pripady[] = {{1, nullptr, QStringLiteral("BARVA\tŽlutá")},
                 {0, nullptr, QStringLiteral("BARVA\tĹ˝lutĂˇ")},  // the same bytes as Windows-1250
                 {0, "UTF-8\r\n", QStringLiteral("BARVA\tŽlutá")},
                 {0, "utf8", QStringLiteral("BARVA\tŽlutá")},
                 {1, "1250", QStringLiteral("BARVA\tĹ˝lutĂˇ")},
                 {1, "ISO-8859-5", QStringLiteral("BARVA\tŽlutá")}};  // one we do not read: the setting
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Cpg ? c.Cpg : "no .cpg");
    // The file of the previous round would otherwise still name the encoding in a round that has
    // none.
    QFile::remove(Soubor(QStringLiteral("utf8.cpg")));
    if (c.Cpg) {
      // The file object ends with this block, which closes it and writes its content before the
      // model looks for it.
      QFile cpg(Soubor(QStringLiteral("utf8.cpg")));
      ASSERT_TRUE(cpg.open(QIODevice::WriteOnly));
      cpg.write(c.Cpg);
    }
    tEsriShp zpet;
    zpet.NactiZeSouboru(soubor);
    // The setting is made after the file was loaded and still takes effect on the text asked for
    // below.
    zpet.SetDbfKodovani(c.Kodovani);
    QStringList radek;
    zpet.DejDoplnujiciInformace(0, 0, radek);
    ASSERT_EQ(radek.size(), 1);
    EXPECT_EQ(radek[0], c.Ocekavano) << int(c.Kodovani);
  }
}

// A shapefile of the bytes given after a header of type aTyp.
QByteArray Hlavicka(Integer aTyp) {
  // Only the file code, the version and the type are filled in. The length and the extents stay
  // zero, and the files of odd records below are read all the same.
  QByteArray h(100, '\0');
  qToBigEndian<Integer>(9994, h.data());
  qToLittleEndian<Integer>(1000, h.data() + 28);
  qToLittleEndian<Integer>(aTyp, h.data() + 32);
  return h;
}

// The length is the caller's word and is not taken from the content, so a case can state a false
// one. It counts 16-bit words: a whole point has 20 bytes and so 10.
QByteArray Zaznam(Integer aCislo, Integer aDelkaSlov, const QByteArray& aObsah) {
  QByteArray z(8, '\0');
  qToBigEndian<Integer>(aCislo, z.data());
  qToBigEndian<Integer>(aDelkaSlov, z.data() + 4);
  return z + aObsah;
}

// The bytes are copied in the machine's own order, which is the order of the file on a
// little-endian machine. The same holds for the doubles below.
QByteArray Cela(std::initializer_list<Integer> aHodnoty) {
  QByteArray b;
  for (Integer v : aHodnoty) b.append(reinterpret_cast<const char*>(&v), 4);
  return b;
}

QByteArray Desetinna(std::initializer_list<Double> aHodnoty) {
  QByteArray b;
  for (Double v : aHodnoty) b.append(reinterpret_cast<const char*>(&v), 8);
  return b;
}

TEST(EsriShp, DamagedFilesAreRefusedAndLeaveTheModelAsItWas) {
  // The extents of a record: smallest x and y, then largest x and y.
  const QByteArray box = Desetinna({0, 0, 1, 1});
  // Each case breaks one thing. The cut point states 20 bytes and has 12, and the cut polyline
  // ends before its counts. The large counts would need far more than the record holds: 2000000000
  // points alone are 32 GB, so they have to be refused before room is made for them. Negative
  // counts and lengths are refused like the rest.
  struct {
    const char* Popis;
    QByteArray Data;
  } pripady[] = {
      {"header cut short", Hlavicka(1).left(60)},
      {"point cut short", Hlavicka(1) + Zaznam(1, 10, Cela({1}) + Desetinna({1}))},
      {"polyline fixed part cut short", Hlavicka(3) + Zaznam(1, 22, Cela({3}) + box)},
      {"point count beyond the file", Hlavicka(3) + Zaznam(1, 30, Cela({3}) + box + Cela({1, 2000000000, 0}))},
      {"negative point count", Hlavicka(3) + Zaznam(1, 30, Cela({3}) + box + Cela({1, -5, 0}))},
      {"part count beyond the file", Hlavicka(5) + Zaznam(1, 30, Cela({5}) + box + Cela({1000000000, 1, 0}))},
      {"multipoint count beyond the file", Hlavicka(18) + Zaznam(1, 20, Cela({18}) + box + Cela({300000000}))},
      {"negative record length", Hlavicka(1) + Zaznam(1, -4, Cela({1}) + Desetinna({1, 2}))},
  };
  for (const auto& c : pripady) {
    tEsriShp m;
    // This shape stands for what was loaded before; it must still be there, with its coordinates,
    // after each refusal.
    m.Pridej(Bod(0, 7, 7), true);
    TMemoryStream s(c.Data);
    try {
      m.Get(s);
      // ADD_FAILURE notes the case and goes on, where FAIL would leave the test and skip the cases
      // that follow.
      ADD_FAILURE() << c.Popis << ": accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, EsriChybaKonceSouboru()) << c.Popis;
    }
    ASSERT_EQ(m.Count(), 1) << c.Popis;
    EXPECT_EQ(dynamic_cast<tEsriPoint*>(m.Shapes(0))->CoordX, 7) << c.Popis;
  }

  const QString soubor = Soubor(QStringLiteral("poskozeny.shp"));
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Hlavicka(1).left(50));
  f.close();
  tEsriShp m;
  try {
    m.NactiZeSouboru(soubor);
    FAIL();
  } catch (const Exception& e) {
    // Get works on a stream and gives the bare message, as compared above; the path can only come
    // from NactiZeSouboru.
    EXPECT_TRUE(e.Message.contains(soubor)) << "the message names the file: " << e.what();
  }
  EXPECT_TRUE(m.NactenoZeSouboru().isEmpty()) << "a file that failed to read does not name the model";
  EXPECT_THROW(tEsriShp().NactiZeSouboru(Soubor(QStringLiteral("neni.shp"))), EFOpenError);
}

TEST(EsriShp, OddRecordsAreSkippedOrClippedNotRefused) {
  // A null shape, an unknown type, a polyline whose second part starts past its points
  // and whose parts run backwards, and a polyline with heights but no M block.
  const QByteArray box = Desetinna({0, 0, 1, 1});
  // Two records of two words, which is just the type: a null shape and the type 77. Neither
  // becomes a shape.
  QByteArray data = Hlavicka(3) + Zaznam(1, 2, Cela({0})) + Zaznam(2, 2, Cela({77}));
  // The length in words: 22 for the type, extents and two counts, 6 for three part starts and 16
  // for two points. The counts say three parts and two points, and the starts are 0, 9 and -4.
  data += Zaznam(3, 22 + 6 + 16, Cela({3}) + box + Cela({3, 2, 0, 9, -4}) + Desetinna({1, 2, 3, 4}));
  // 56 words are 112 bytes: 44 of fixed part, 4 for one start, 32 for two points, 16 for the
  // height range and 16 for two heights. The record ends there, and so the measures read as 0.
  data += Zaznam(4, 56, Cela({13}) + box + Cela({1, 2, 0}) + Desetinna({1, 2, 3, 4}) +
                                                 Desetinna({5, 6}) + Desetinna({5, 6}));
  data += Zaznam(5, 2, Cela({0}));
  TMemoryStream s(data);
  tEsriShp m;
  m.Get(s);
  ASSERT_EQ(m.Count(), 2);
  // The number, counted from 0, is that of the record in the file. If skipped records did not
  // count, the shape would be matched with the wrong row of the table.
  EXPECT_EQ(m.Shapes(0)->fPoradiVSouboru, 2) << "skipped records still count for the table";
  EXPECT_EQ(m.ShapeType, 0) << "the last record is a null shape";
  // The starts 0, 9 and -4 are brought into the range of the two points as 0, 2 and 0: the first
  // part gets both points, the second none and the third both again.
  EXPECT_EQ(m.DejPocetBodu(0), 2);
  EXPECT_EQ(m.DejPocetBodu(1), 0);
  EXPECT_EQ(m.DejPocetBodu(2), 2) << "a start before the first point is clipped to it";
  auto* z = dynamic_cast<tEsriPolylineZ*>(m.Shapes(1));
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Points[1].Z, 6);
  EXPECT_EQ(z->Points[1].M, 0);
  // The point 2, 3 lies on the segment from 1, 2 to 3, 4.
  EXPECT_EQ(m.HowFar(0, 0, 0, 0, 2, 3), 0);
}

TEST(EsriShp, ShiftAndRotationPlaceTheFileInThePlan) {
  tEsriShp m;
  m.Pridej(Bod(0, 1001, 2000), true);
  auto cara = std::make_unique<tEsriPolyline>(1);
  cara->PridejBody({{1000, 2000}, {1000, 2010}});
  m.Pridej(std::move(cara), true);
  // The file turns clockwise: east of the origin goes south.
  const tBodCary b = m.DejBodCary(1000, 2000, 0, 90, 0, 0);
  EXPECT_NEAR(b.v.xx, 0, 1e-12);
  EXPECT_NEAR(b.v.yy, -1, 1e-12);
  // The distance is squared: the point at 0, -1 is 2 away and gives 4, while the line, now running
  // from 0, 0 to 10, 0, would give 9.
  EXPECT_NEAR(m.HowFar(1000, 2000, 0, 90, 0, -3), 4, 1e-9) << "nearer the point than the line";
  EXPECT_NEAR(m.HowFar(1000, 2000, 0, 90, 3, -1), 1, 1e-9) << "nearer the turned line";
  // Without rotation the line runs north along x 0, at a distance of 3, hence 9; the point at 1, 0
  // would give 29.
  EXPECT_NEAR(m.HowFar(1000, 2000, 0, 0, 3, 5), 9, 1e-9);

  tEsriZobrazeni z;
  z.PosunX = 1000;
  z.PosunY = 2000;
  z.Rotace = 90;
  // The extents are those after the shift and rotation: the turned line gives x from 0 to 10, and
  // the point gives the lowest y, -1.
  const tObalka o = m.DejObalku(&z);
  EXPECT_NEAR(o.x1, 0, 1e-9);
  EXPECT_NEAR(o.x2, 10, 1e-9);
  EXPECT_NEAR(o.y1, -1, 1e-9);
  EXPECT_NEAR(o.y2, 0, 1e-9);

  // With nothing to measure the answer is 1e20, so a search for the nearest shape passes over an
  // empty model.
  EXPECT_EQ(tEsriShp().HowFar(0, 0, 0, 0, 0, 0), 1e20);
  tEsriShp samotne;
  auto p = std::make_unique<tEsriPolyline>(0);
  // PridejBody drops a part of one point, so the part is put together by hand here.
  p->PartsStart = {0};
  p->Points = {{1, 1}};
  samotne.Pridej(std::move(p), false);
  EXPECT_EQ(samotne.HowFar(0, 0, 0, 0, 0, 0), 1e20) << "a part of one point has no segment";
}

TEST(EsriShp, PointSymbolsAreDrawnAtTheirSizeInPixels) {
  tEsriShp m;
  m.Pridej(Bod(0, 10, 20), true);
  // Symbol 0 is a single dot, and the numbers 2 to 5 are made of two, two, three and four strokes.
  // At a size of 1 pixel the strokes give way to a dot, and a number without a symbol, 9, draws
  // nothing.
  struct {
    Byte Symbol;
    Integer Px;
    size_t Useky, Body;
  } pripady[] = {{0, 7, 0, 1}, {2, 7, 2, 0}, {3, 7, 2, 0}, {4, 7, 3, 0}, {5, 7, 4, 0}, {2, 1, 0, 1}, {9, 7, 0, 0}};
  for (const auto& c : pripady) {
    tKresbaDxf k;
    k.Platno.fKX = k.Platno.fKY = 10;  // 10 pixels a metre
    tEsriZobrazeni z;
    // The shift equals the point's coordinates, so the symbol stands at 0, 0 and its strokes can
    // be checked directly: 7 pixels at 10 a metre are 0.7 m, and half of that is 0.35.
    z.PosunX = 10;
    z.PosunY = 20;
    z.SymbolBodu = c.Symbol;
    z.SymbolBodu2DVelikostPx = c.Px;
    Boolean prerusil = false;
    m.Zobraz(k.Platno, &z, 0, 0, 0, nullptr, prerusil);
    EXPECT_EQ(k.Zaznam->Useky.size(), c.Useky) << int(c.Symbol);
    EXPECT_EQ(k.Zaznam->Body.size(), c.Body) << int(c.Symbol);
    if (c.Symbol == 2 && !k.Zaznam->Useky.empty()) EXPECT_NEAR(k.Zaznam->Useky[0].x1, -0.35, 1e-12) << "half of 7 px at 10 px/m";
  }
}

TEST(EsriShp, TerrainImportCountsPointsWithAndWithoutHeight) {
  tEsriShp m;
  auto z = std::make_unique<tEsriPolylineZ>(0);
  // The first height is so small that it counts as none, the second is small but still a height.
  z->PridejBody({{0, 0, 0.000000005, 0}, {1, 0, 0.00001, 0}, {2, 0, 12, 0}});
  m.Pridej(std::move(z), true);
  m.Pridej(Bod(1, 5, 5), true);
  EXPECT_TRUE(m.ProImportPoskytujeBody());
  tEsriZobrazeni zobr;
  // The third argument shifts the heights by 2. The matrix is handed to the display settings again
  // after each PrepareMatrix.
  m.PrepareMatrix(0, 0, 2, 0);
  zobr.Matrix = m.GetPreparedMatrix();
  tEsriPoskytnuteBodyJenInfo info;
  m.PoskytniBody(info, zobr);
  // The flat point at 5, 5 is not offered, so only the three points of the polyline are counted.
  EXPECT_EQ(info.PocetBoduCelkem(), 3);
  // Less 2, even the height near zero becomes about -2 and counts as a height.
  EXPECT_EQ(info.PocetBoduSVyskou(), 3) << "heights arrive less the shift, 2";
  // The counts add up from one call to the next, so they are cleared before the second pass.
  info.Clear();
  m.PrepareMatrix(0, 0, 0, 0);
  zobr.Matrix = m.GetPreparedMatrix();
  m.PoskytniBody(info, zobr);
  // Without the shift 0.000000005 counts as no height, whereas 0.00001 does not fall under it.
  EXPECT_EQ(info.PocetBoduBezVysky(), 1);
  EXPECT_EQ(info.MaxZ, 12);
  EXPECT_FALSE(tEsriShp().ProImportPoskytujeBody());
}

// Writes "|" where a part begins and the x of every point offered.
class tZaznamCastiEsri : public tEsriPoskytnuteBodyZaklad {
public:
  Integer Count() const override { return 0; }
  // The point comes as a reference to the owning pointer; resetting it frees the point and leaves
  // the caller with an empty one.
  void PridejBod(std::unique_ptr<tEsriPoskytnutyBod>& aBod) override {
    Text += QString::number(aBod->X);
    aBod.reset();
  }
  void ZacniCaru() override { Text += u'|'; }
  QString Text;
};

TEST(EsriShp, TerrainImportLearnsWherePartsBeginAndGetsEveryPointOnceFromDamagedParts) {
  tEsriZobrazeni zobr;
  const struct {
    // The x of each point equals its index, so the text shows which points each part got. With
    // starts 0, 3 and 1 the first part would reach to 3 and share points 1 and 2 with the last; it
    // ends at 1 instead. A part left without points gets no mark.
    std::vector<Integer> Zacatky;
    const char* Ocekavano;
  } pripady[] = {
      {{0, 2}, "|01|234"},
      {{0, 3, 1}, "|0|1234"},   // the middle part runs backwards: empty
      {{0, 9, -4}, "|01234"},  // starts past the points or before them
  };
  for (const auto& p : pripady) {
    tEsriPolylineZ c(0);
    c.PridejBody({{0, 0, 1, 0}, {1, 0, 1, 0}, {2, 0, 1, 0}, {3, 0, 1, 0}, {4, 0, 1, 0}});
    // The starts set by PridejBody are replaced and NumParts with them, as the two must agree.
    c.PartsStart.assign(p.Zacatky.begin(), p.Zacatky.end());
    c.NumParts = static_cast<Integer>(p.Zacatky.size());
    tZaznamCastiEsri zaznam;
    c.PoskytniBody(zaznam, zobr);
    EXPECT_EQ(zaznam.Text, QString::fromLatin1(p.Ocekavano));
  }
}

TEST(EsriShp, TypeNames) {
  // A number without a known type still appears in the name, so a message can show what the file
  // held.
  EXPECT_EQ(DejNazevTypuEsri(7), QStringLiteral("neznámý typ - Unknown (7)"));
  EXPECT_EQ(DejNazevTypuEsri(13), QStringLiteral("čára s výškou a daty - PolyLineZ (13)"));
}

}  // namespace
