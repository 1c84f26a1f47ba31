// The readers of the cadastral exchange files: coordinate texts, points, parcels, the
// lists of municipalities and areas, damaged files, and the way from the grid to the plan.
#include "exchange/CuzkVfr.h"
#include "exchange/Gzip.h"

#include "core/Format.h"
#include "elements/Vykres.h"
#include "exchange/GmlGeometrie.h"
#include "exchange/ImportRuian.h"
#include "exchange/SouradniceGps.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>

namespace {

// A file of the register's layout with prefixes as the office writes them.
QByteArray Vfr(const QByteArray& aParcely, const QByteArray& aSeznamy = {}) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<vf:VymennyFormat xmlns:vf=\"urn:cz:isvs:ruian:schemas:VymennyFormatTypy:v1\" "
         "xmlns:pai=\"urn:cz:isvs:ruian:schemas:ParcelaIntTypy:v1\" xmlns:obi=\"urn:cz:isvs:ruian:schemas:ObecIntTypy:v1\" "
         "xmlns:kui=\"urn:cz:isvs:ruian:schemas:KatUzIntTypy:v1\" xmlns:gml=\"http://www.opengis.net/gml/3.2\">"
         "<vf:Hlavicka><vf:TypZaznamu>OB</vf:TypZaznamu></vf:Hlavicka><vf:Data>" +
         aSeznamy + "<vf:Parcely>" + aParcely + "</vf:Parcely></vf:Data></vf:VymennyFormat>";
}

QByteArray Parcela(const char* aKmenove, const char* aPos, const char* aNavic = "") {
  return QByteArray("<vf:Parcela gml:id=\"PA.1\"><pai:KmenoveCislo>") + aKmenove +
         "</pai:KmenoveCislo>" + aNavic +
         "<pai:Geometrie><pai:DefinicniBod><gml:Point gml:id=\"DPA.1\" srsName=\"urn:ogc:def:crs:EPSG::5514\">"
         "<gml:pos>" + aPos + "</gml:pos></gml:Point></pai:DefinicniBod></pai:Geometrie></vf:Parcela>";
}

}  // namespace

TEST(CuzkVfr, CoordinateTextsGiveTheFirstTwoNumbers) {
  const struct {
    const char* Pos;
    double x, y;
  } pripady[] = {
      {"-742000.5 -1043000.25", -742000.5, -1043000.25},
      {"1 2 3", 1, 2},
      {"5", 0, 0},
      {"", 0, 0},
      {" \t\r\n", 0, 0},
      {"\t-742000.5\r\n\n-1043000.25\t", -742000.5, -1043000.25},
      {"7e2 -1.5E+1", 700, -15},
  };
  for (const auto& p : pripady) {
    tVfrDokument d(Vfr(Parcela("1", p.Pos)));
    const auto parcely = d.Parcely();
    ASSERT_EQ(parcely.size(), 1u) << p.Pos;
    ASSERT_NE(parcely[0]->DefinicniBod, nullptr);
    EXPECT_EQ(parcely[0]->DefinicniBod->x, p.x) << p.Pos;
    EXPECT_EQ(parcely[0]->DefinicniBod->y, p.y) << p.Pos;
  }
}

// The numbers read the same whatever the user's decimal separator; a list grows in big
// steps and gives back what it does not use.
TEST(CuzkVfr, NumberListsReadWithAnyDecimalSeparatorAndRefuseWhatIsNoNumber) {
  const TFormatSettings puvodni = FormatSettings();
  for (const QChar oddelovac : {QChar(u'.'), QChar(u',')}) {
    FormatSettings().DecimalSeparator = oddelovac;
    tGmlSeznamHodnot s;
    s.NactiHodnoty(QStringLiteral("1.25 -3"));
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s.GetValues(0), 1.25);
    EXPECT_EQ(s.GetValues(1), -3);
  }
  FormatSettings() = puvodni;

  QStringList cisla;
  for (int i = 0; i < 130; ++i) cisla << QString::number(i);
  tGmlSeznamHodnot s;
  std::vector<Integer> kapacity;
  for (int i = 0; i < 130; ++i) {
    s.Add(i);
    if (kapacity.empty() || kapacity.back() != s.Kapacita()) kapacity.push_back(s.Kapacita());
  }
  EXPECT_EQ(kapacity, (std::vector<Integer>{4, 128, 256}));
  s.NactiHodnoty(cisla.join(u' '));
  EXPECT_EQ(s.Count(), 130);
  EXPECT_EQ(s.Kapacita(), 130);
  EXPECT_EQ(s.GetValues(129), 129);
  for (const Integer mimo : {-1, 130}) {
    try {
      s.GetValues(mimo);
      ADD_FAILURE() << mimo;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, QStringLiteral("GmlSeznamHodnot - out of range"));
    }
  }
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
  for (const char* spatne : {"1 x", "1,5.2", "--1", "1e", "1e999", "0x10", "nan"})
    EXPECT_THROW(s.NactiHodnoty(QString::fromLatin1(spatne)), EConvertError) << spatne;
}

// Numbers, area and point of a parcel; element names match without their prefixes and
// case; a parcel that does not convert is left out and the next one still reads.
TEST(CuzkVfr, ParcelsReadTheirNumbersAreaAndPointAndBadOnesAreLeftOut) {
  const QByteArray parcely =
      Parcela("123", "-1 -2", "<pai:PododdeleniCisla>4</pai:PododdeleniCisla><pai:VymeraParcely>512</pai:VymeraParcely>") +
      Parcela("12a", "-3 -4") + Parcela("7", "-5 -6 ", "<PAI:vymeraparcely>1x</PAI:vymeraparcely>") +
      Parcela("8", "1 zz") + "<vf:Parcela><pai:KmenoveCislo>9</pai:KmenoveCislo></vf:Parcela>" +
      "<vf:Jine><pai:KmenoveCislo>10</pai:KmenoveCislo></vf:Jine>" +
      "<VF:PARCELA><kmenovecislo>11</kmenovecislo><Geometrie><DefinicniBod><Point><pos>-7 -8</pos></Point>"
      "</DefinicniBod></Geometrie></VF:PARCELA>";
  const auto p = tVfrDokument(Vfr(parcely)).Parcely();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0]->KmenoveCislo, 123);
  EXPECT_EQ(p[0]->PododdeleniCisla, 4);
  EXPECT_EQ(p[0]->VymeraParcely, 512);
  EXPECT_EQ(p[0]->DefinicniBod->x, -1);
  EXPECT_EQ(p[0]->DefinicniBod->y, -2);
  EXPECT_EQ(p[1]->KmenoveCislo, 9);
  EXPECT_EQ(p[1]->PododdeleniCisla, 0);
  EXPECT_EQ(p[1]->DefinicniBod, nullptr);
  EXPECT_EQ(p[2]->KmenoveCislo, 11);
  EXPECT_EQ(p[2]->DefinicniBod->y, -8);
}

TEST(CuzkVfr, MunicipalitiesAndAreasAreListedInTheFilesOrder) {
  const QByteArray seznamy =
      "<vf:Obce><vf:Obec><obi:Kod>1</obi:Kod><obi:Nazev>Horní Lhota</obi:Nazev></vf:Obec><vf:Obec><obi:Kod>2</obi:Kod>"
      "</vf:Obec></vf:Obce><vf:KatastralniUzemi><vf:KatastralniUzemi><kui:Nazev>Lhota u Řeky</kui:Nazev>"
      "</vf:KatastralniUzemi><vf:KatastralniUzemi><kui:Nazev>Dolní Lhota</kui:Nazev></vf:KatastralniUzemi>"
      "</vf:KatastralniUzemi>";
  const tVfrDokument d(Vfr({}, seznamy));
  EXPECT_EQ(d.Obce(), QStringList{QStringLiteral("Horní Lhota")});
  EXPECT_EQ(d.KatastralniUzemi(), (QStringList{QStringLiteral("Lhota u Řeky"), QStringLiteral("Dolní Lhota")}));
  EXPECT_TRUE(d.Parcely().empty());
  // Another document, or one without the lists, lists nothing.
  const tVfrDokument jiny("<a><Data><Parcely/></Data></a>");
  EXPECT_TRUE(jiny.Obce().isEmpty());
  EXPECT_TRUE(jiny.KatastralniUzemi().isEmpty());
}

// What is no XML document is refused with the reader's message; a missing file names itself.
TEST(CuzkVfr, DamagedFilesAreRefusedWithAMessage) {
  const QByteArray dobry = Vfr(Parcela("1", "-1 -2"));
  const struct {
    const char* Nazev;
    QByteArray Data;
  } pripady[] = {
      {"empty", {}},
      {"truncated", dobry.left(dobry.size() / 2)},
      {"tags that do not match", "<a><b></a>"},
      {"text only", "Parcela 1"},
      {"binary", QByteArray("\x00\xFF\x01<\x00", 5)},
      {"an element left open after the end", dobry + "<x>"},
  };
  for (const auto& p : pripady) {
    try {
      tVfrDokument d(p.Data);
      ADD_FAILURE() << p.Nazev;
    } catch (const EReadError& e) {
      EXPECT_FALSE(e.Message.isEmpty()) << p.Nazev;
    }
  }
  const QString chybi = DocasnaSlozkaTestu() + QStringLiteral("chybi.xml");
  try {
    tVfrDokument::ZeSouboru(chybi);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_TRUE(e.Message.contains(chybi)) << e.Message.toStdString();
  }
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("dobry.xml");
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(dobry);
  f.close();
  EXPECT_EQ(tVfrDokument::ZeSouboru(soubor)->Parcely().size(), 1u);
}

namespace {

// aData packed as gzip packs it, in aClenu members one after another.
QByteArray Gzip(const QByteArray& aData, int aClenu = 1) {
  QByteArray vysledek;
  const qsizetype dil = (aData.size() + aClenu - 1) / aClenu;
  for (qsizetype od = 0; od < aData.size(); od += dil) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray clen(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(dil))) + 32, '\0');
    const QByteArray kus = aData.mid(od, dil);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(kus.constData()));
    z.avail_in = static_cast<uInt>(kus.size());
    z.next_out = reinterpret_cast<Bytef*>(clen.data());
    z.avail_out = static_cast<uInt>(clen.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    clen.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    vysledek += clen;
  }
  return vysledek;
}

}  // namespace

// The registry ships its files gzipped: they read as they come, in one member or several;
// damaged packing and more unpacked data than allowed are refused with a message.
TEST(CuzkVfr, GzippedFilesReadAsTheyCome) {
  const QByteArray xml = Vfr(Parcela("1", "-1 -2") + Parcela("2", "-3 -4"));
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("parcely.xml.gz");
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Gzip(xml));
  f.close();
  EXPECT_EQ(tVfrDokument::ZeSouboru(soubor)->Parcely().size(), 2u);
  EXPECT_EQ(tVfrDokument(Gzip(xml, 3)).Parcely().size(), 2u);

  const QByteArray gz = Gzip(xml);
  const struct {
    const char* Nazev;
    QByteArray Data;
  } vadne[] = {
      {"cut short", gz.left(gz.size() / 2)},
      {"header only", gz.left(10)},
      {"damaged inside", QByteArray(gz).replace(12, 8, QByteArray(8, '\xFF'))},
      {"wrong check sum", gz.left(gz.size() - 8) + QByteArray(8, '\x01')},
  };
  for (const auto& v : vadne) {
    try {
      tVfrDokument d(v.Data);
      ADD_FAILURE() << v.Nazev;
    } catch (const EReadError& e) {
      EXPECT_FALSE(e.Message.isEmpty()) << v.Nazev;
    }
  }
  EXPECT_EQ(RozbalGzip(gz, xml.size()), xml);
  try {
    RozbalGzip(Gzip(QByteArray(3 << 20, ' ')), 2 << 20);
    ADD_FAILURE();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Rozbalený soubor by byl větší než 2 MB."));
  }
}

// The file's negative grid values go to metres east and north of the plot's position;
// a position without a geographic one leaves the point as read.
TEST(CuzkVfr, GridPointsGoEastAndNorthOfThePlot) {
  tVykres v;
  v.GpsPoziceSirka = 50;
  v.GpsPoziceDelka = 14.5;
  const auto prevod = PrevodJtskDoPudorysu(v);
  for (const auto& [vychod, sever] : {std::pair{0.0, 0.0}, std::pair{30.0, 20.0}, std::pair{-250.0, 400.0}}) {
    tBod jtsk;
    ASSERT_TRUE(PrevedLokalniSouradniceNaJtsk(50, 14.5, vychod, sever, jtsk));
    tGmlPoint bod;
    bod.x = -jtsk.xx;
    bod.y = -jtsk.yy;
    ASSERT_TRUE(bod.PrevedNaLokalniSouradnice(prevod));
    EXPECT_NEAR(bod.x, vychod, 0.01);
    EXPECT_NEAR(bod.y, sever, 0.01);
  }
  tGmlPoint nula;
  EXPECT_FALSE(nula.PrevedNaLokalniSouradnice(prevod));
  EXPECT_EQ(nula.x, 0);
  tGmlPoint bezPrevodu;
  bezPrevodu.x = -5;
  EXPECT_TRUE(bezPrevodu.PrevedNaLokalniSouradnice(nullptr));
  EXPECT_EQ(bezPrevodu.x, -5);
}
