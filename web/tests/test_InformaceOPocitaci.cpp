/*
 * Checks the report on the computer: its XML is compared as text and as a list of element paths,
 * then read into a second object that must write the same bytes. The other tests cover
 * architecture names, the two graphics checks, which are stepped and compared as images, and the
 * small file with the date of the next sending. Facts of the machine itself are checked only
 * loosely, since they differ from one computer to another.
 */
#include "core/Datumy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"
#include "web/InformaceOPocitaci.h"
#include "web/InformaceOPocitaciNastaveni.h"
#include "web/tests/SouboryTestu.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>

namespace {

QByteArray XmlInformaci(const tInformaceOPocitaci& aInfo) {
  TMemoryStream m;
  aInfo.DejHodnotyXml(&m);
  return m.DejByteArray();
}

// Reads into the object as it stands, so a test can load one document over another and see which
// fields survive.
void NactiXmlInformaci(tInformaceOPocitaci& aInfo, const QByteArray& aXml) {
  TMemoryStream m(aXml);
  aInfo.NactiHodnotyZXml(&m);
}

// The element paths of a document in their order.
QStringList CestyXml(const QByteArray& aXml) {
  // The parse is checked with EXPECT because ASSERT cannot be used in a function that returns a
  // value; a document that fails to parse is still reported.
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_buffer(aXml.constData(), static_cast<size_t>(aXml.size())));
  QStringList cesty;
  // A std::function, since the lambda calls itself. A parent is listed before its children, and
  // text nodes are passed over.
  std::function<void(const pugi::xml_node&, const QString&)> projdi = [&](const pugi::xml_node& u, const QString& c) {
    for (pugi::xml_node d = u.first_child(); d; d = d.next_sibling())
      if (d.type() == pugi::node_element) {
        const QString cesta = c + u'/' + QString::fromUtf8(d.name());
        cesty << cesta;
        projdi(d, cesta);
      }
  };
  projdi(doc, QString());
  return cesty;
}

// Midnight of the date as a number of days, so a fraction added to it is a time of day.
double Den(int aRok, int aMesic, int aDen) { return DatumCasNaDny(QDateTime(QDate(aRok, aMesic, aDen), QTime(0, 0))); }

}  // namespace

TEST(InformaceOPocitaci, TheReportHasItsElementsInOrderAndReadsBack) {
  tInformaceOPocitaci info;
  info.ZjistiInformace();
  // Fixed monitors keep the expected paths the same on every machine.
  info.NastavMonitory({{true, 144, 2560, 1440}, {false, 96, 1920, 1080}, {false, 96, 1280, 1024}});
  const QByteArray xml = XmlInformaci(info);
  EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  QStringList ocekavane;
  auto skupina = [&](const char* aSkupina, std::initializer_list<const char*> aPrvky) {
    const QString s = QStringLiteral("/Export/") + QLatin1String(aSkupina);
    ocekavane << s;
    for (const char* p : aPrvky) ocekavane << s + u'/' + QLatin1String(p);
  };
  ocekavane << QStringLiteral("/Export") << QStringLiteral("/Export/Verze");
  skupina("Cpu", {"CpuArchitektura", "CpuArchitekturaText", "CpuUroven", "CpuRevize", "CpuSse", "CpuPocet", "CpuJmeno",
                  "CpuIdentifikator"});
  skupina("Pamet", {"PametFyzickaCelkem", "PametVirtualniCelkem"});
  skupina("Monitor", {"Pocet"});
  // The empty suffix stands for the monitor's own element: /Export/Monitor/Monitor0, then
  // /Export/Monitor/Monitor0/Primarni and so on, five paths a monitor.
  for (int i = 0; i < 3; ++i)
    for (const char* p : {"", "/Primarni", "/Ppi", "/Sirka", "/Vyska"})
      ocekavane << QStringLiteral("/Export/Monitor/Monitor%1").arg(i) + QLatin1String(p);
  skupina("Windows", {"WindowsPlatform", "WindowsMajorVersion", "WindowsMinorVersion", "WindowsBuildNumber",
                      "WindowsIs64bit", "WindowsJmeno"});
  skupina("OpenGl", {"OpenGlVersion", "OpenGlVendor", "OpenGlRenderer", "OpenGlShadingLanguageVersion",
                     "OpenGlMajorVersion", "OpenGlMinorVersion", "OpenGlShadingLanguageVersions",
                     "OpenGlShadingLanguageVersions/Pocet"});
  skupina("Direct2D", {"Direct2DPodporovano", "DirectXVerze", "Direct2DDeviceContext"});
  // Before the graphics tests ran the OpenGL facts are empty.
  EXPECT_EQ(CestyXml(xml), ocekavane);
  EXPECT_TRUE(xml.contains("<OpenGlShadingLanguageVersions>\n      <Pocet>0</Pocet>"));
  EXPECT_TRUE(xml.contains("<Primarni>true</Primarni>"));

  tInformaceOPocitaci zpet;
  NactiXmlInformaci(zpet, xml);
  // Comparing the whole text covers every written field, including those without a check of their
  // own below.
  EXPECT_EQ(XmlInformaci(zpet), xml);
  EXPECT_EQ(zpet.Monitory().size(), 3u);
  EXPECT_EQ(zpet.CpuJmeno(), info.CpuJmeno());
  EXPECT_EQ(zpet.PametFyzickaCelkem(), info.PametFyzickaCelkem());
}

TEST(InformaceOPocitaci, ReadingTakesWhatIsThereAndRefusesWhatIsNotXml) {
  tInformaceOPocitaci info;
  info.ZjistiInformace();
  const QByteArray puvodni = XmlInformaci(info);

  tInformaceOPocitaci kopie;
  NactiXmlInformaci(kopie, puvodni);
  // A document with version -1 is ignored as a whole, without an error: the name "jiny" must not
  // get in.
  NactiXmlInformaci(kopie, "<Export><Verze>-1</Verze><Cpu><CpuJmeno>jiny</CpuJmeno></Cpu></Export>");
  EXPECT_EQ(XmlInformaci(kopie), puvodni);

  // A missing text empties its field, a missing number keeps it; control bytes are spaces.
  NactiXmlInformaci(kopie, "<export><verze>1</verze><cpu><cpupocet>7</cpupocet><CpuJmeno>a\x01" "b</CpuJmeno></cpu></export>");
  // The element is written cpupocet here, so names are matched regardless of letter case.
  EXPECT_EQ(kopie.CpuPocet(), 7u);
  EXPECT_EQ(kopie.CpuJmeno(), "a b");
  EXPECT_EQ(kopie.CpuIdentifikator(), "");
  EXPECT_EQ(kopie.PametFyzickaCelkem(), info.PametFyzickaCelkem());

  // The count claims 5000 monitors and 1005 are present, but reading stops at 1000. Each width
  // equals its index, so 999 in the last one shows that the first thousand were kept in order. A
  // monitor without a Ppi element gets 96.
  QByteArray mnoho = "<Export><Verze>1</Verze><Monitor><Pocet>5000</Pocet>";
  for (int i = 0; i < 1005; ++i) mnoho += "<Monitor" + QByteArray::number(i) + "><Sirka>" + QByteArray::number(i) + "</Sirka></Monitor" + QByteArray::number(i) + ">";
  NactiXmlInformaci(kopie, mnoho + "</Monitor></Export>");
  ASSERT_EQ(kopie.Monitory().size(), 1000u);
  EXPECT_EQ(kopie.Monitory()[999].Sirka, 999);
  EXPECT_EQ(kopie.Monitory()[0].Ppi, 96);

  // Unlike a missing element, XML that is cut off raises an exception. Only the start of the
  // message is compared; what follows it is left open.
  try {
    NactiXmlInformaci(kopie, "<Export><Cpu>");
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.startsWith(QStringLiteral("Diagnostické informace nelze přečíst"))) << e.Message.toStdString();
  }
}

TEST(InformaceOPocitaci, ArchitecturesAndTheirNames) {
  // Cpu64bit is expected to be true for x86_64 alone. Both names of 64-bit ARM share one code and
  // have no text, and an unlisted name gives 0xFFFF.
  const struct {
    const char* Nazev;
    int Kod;
    const char* Text;
    bool Bit64;
  } pripady[] = {{"x86_64", 9, "x64", true},  {"i386", 0, "Intel", false},  {"arm", 5, "ARM", false},
                 {"arm64", 12, "", false},    {"aarch64", 12, "", false},    {"riscv64", 0xFFFF, "", false}};
  for (const auto& p : pripady) {
    tInformaceOPocitaci info;
    info.NastavArchitekturu(QString::fromLatin1(p.Nazev));
    EXPECT_EQ(info.CpuArchitektura(), p.Kod) << p.Nazev;
    EXPECT_EQ(info.CpuArchitekturaText(), QString::fromLatin1(p.Text)) << p.Nazev;
    EXPECT_EQ(info.Cpu64bit(), p.Bit64) << p.Nazev;
  }
  tInformaceOPocitaci info;
  info.ZjistiInformace();
  EXPECT_GE(info.CpuPocet(), 1u);
  EXPECT_GT(info.PametFyzickaCelkem(), 0u);
  EXPECT_FALSE(info.WindowsJmeno().isEmpty());
}

TEST(InformaceOPocitaci, TheCurveStepsOnePixelAndNarrowPanelsDrawNothing) {
  tInformaceOPocitaci info;
  info.Direct2DInicializace(QRect(0, 0, 120, 60));
  EXPECT_TRUE(info.Direct2DPodporovano());
  info.Direct2DKrok();
  const QImage prvni = info.ObrazDirect2D();
  info.Direct2DKrok();
  const QImage druhy = info.ObrazDirect2D();
  // The size is settled first because the comparison below relies on it: columns 2 to 114 of the
  // second image against 3 to 115 of the first.
  ASSERT_EQ(prvni.size(), QSize(120, 60));
  // The second curve is the first moved one pixel to the left, but for the ends the
  // dropped and the new segment's strokes reach.
  EXPECT_EQ(druhy.copy(2, 0, 113, 60), prvni.copy(3, 0, 113, 60));
  // Two blank images would pass the comparison above; this one demands that the picture changed.
  EXPECT_NE(druhy, prvni);

  // At these widths a step leaves a null image rather than an empty one, and must not fail.
  for (int sirka : {0, 1}) {
    tInformaceOPocitaci uzka;
    uzka.Direct2DInicializace(QRect(0, 0, sirka, 60));
    uzka.Direct2DKrok();
    EXPECT_TRUE(uzka.ObrazDirect2D().isNull()) << sirka;
  }
}

TEST(InformaceOPocitaci, TheOpenGlTestTurnsAGreenFigureAndTellsTheVersion) {
  tInformaceOPocitaci info;
  info.OpenGlInicializace(QRect(0, 0, 96, 96), 0, 0);
  EXPECT_FALSE(info.OpenGlVersion().isEmpty());
  EXPECT_FALSE(info.OpenGlRenderer().isEmpty());
  EXPECT_GE(info.OpenGlMajorVersion(), 1);
  info.KrokTestuOpenGl();
  const QImage prvni = info.ObrazOpenGl();
  ASSERT_EQ(prvni.size(), QSize(96, 96));
  EXPECT_EQ(QColor(prvni.pixel(0, 0)), QColor(Qt::black));
  int zelenych = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      const QColor c(prvni.pixel(x, y));
      // Green has to stand out from red by more than 40, so grey or white pixels do not count,
      // while darker shades of the figure still do.
      if (c.green() > c.red() + 40 && c.green() > 60) ++zelenych;
    }
  // More than a fifth of the picture: 9216 / 5 = 1843 pixels.
  EXPECT_GT(zelenych, 96 * 96 / 5);
  for (int i = 0; i < 10; ++i) info.KrokTestuOpenGl();
  EXPECT_NE(info.ObrazOpenGl(), prvni);
}

TEST(InformaceOPocitaci, TheScheduleKeepsTheDateOnly) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("Diagnostika.dat");
  tInformaceOPocitaciNastaveni n;
  // The added 0.7 of a day must be lost on the way through the file.
  n.NaplanujPristiOdeslani(Den(2027, 3, 9) + 0.7);
  n.ZapisNastaveni(soubor);
  // Three 16-bit numbers, low byte first: 0x07EB is 2027, then month 3 and day 9.
  EXPECT_EQ(NactiSoubor(soubor), QByteArray("\xEB\x07\x03\x00\x09\x00", 6));
  tInformaceOPocitaciNastaveni zpet;
  zpet.NactiNastaveni(soubor);
  EXPECT_DOUBLE_EQ(zpet.PristiOdeslani(), Den(2027, 3, 9));
  EXPECT_FALSE(zpet.JePristiOdeslaniZakazano());

  n.ZakazOdesilani();
  n.ZapisNastaveni(soubor);
  zpet.NactiNastaveni(soubor);
  // A ban on sending is read back as the last day of 2999, and the object reading it reports the
  // ban too.
  EXPECT_DOUBLE_EQ(zpet.PristiOdeslani(), Den(2999, 12, 31));
  EXPECT_TRUE(zpet.JePristiOdeslaniZakazano());

  // A short file, a date that does not exist or no file: due now.
  for (const QByteArray& obsah : {QByteArray("\xEB\x07\x03\x00\x09", 5), QByteArray("\xEB\x07\x02\x00\x1E\x00", 6)}) {
    // The first content lacks its last byte, the second names 30 February. The object still holds
    // the date from 2999 when the loop begins, so 0 shows that a failed reading resets it.
    ZapisSoubor(soubor, obsah);
    zpet.NactiNastaveni(soubor);
    EXPECT_EQ(zpet.PristiOdeslani(), 0) << obsah.toHex().toStdString();
  }
  zpet.NactiNastaveni(soubor + QStringLiteral(".chybi"));
  EXPECT_EQ(zpet.PristiOdeslani(), 0);
}
