// The XML helpers of the readers: paths of element names, values and attributes with
// their defaults, control characters made spaces, and the code page of a document.
#include "platform/Proud.h"
#include "platform/XmlDom.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

const char* const DokumentXml =
    "<WMT_MS_Capabilities><Service><Name>WMS</Name><Title/></Service>"
    "<Capability><Layer queryable=\"1\"><wms:Name>ortofoto</wms:Name></Layer></Capability></WMT_MS_Capabilities>";

}  // namespace

TEST(XmlDom, PathsValuesAndAttributes) {
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string(DokumentXml));
  const pugi::xml_node koren = d.document_element();
  const struct {
    const char* Cesta;
    const char* Hodnota;
  } pripady[] = {{"Service\\Name", "WMS"},     {"service\\NAME", "WMS"},   {"Service\\Name\\", "WMS"},
                 {"Capability\\Layer\\Name", "ortofoto"}, {"Service\\Title", "-"}, {"Service\\Abstract", "-"},
                 {"", "-"}};
  for (const auto& p : pripady)
    EXPECT_EQ(HodnotaXml(NajdiUzelXml(koren, p.Cesta), QStringLiteral("-")), QString::fromUtf8(p.Hodnota)) << p.Cesta;
  EXPECT_EQ(HodnotaXml(pugi::xml_node(), QStringLiteral("x")), QStringLiteral("x"));
  EXPECT_EQ(AtributXml(koren, "Capability\\Layer", "Queryable", QStringLiteral("0")), QStringLiteral("1"));
  EXPECT_EQ(AtributXml(koren, "Capability\\Layer", "opaque", QStringLiteral("0")), QStringLiteral("0"));
  EXPECT_EQ(AtributXml(koren, "Capability\\Vrstva", "queryable", QStringLiteral("?")), QStringLiteral("?"));
  const pugi::xml_node vrstva = NajdiUzelXml(koren, "Capability\\Layer");
  EXPECT_EQ(AtributXml(vrstva, "", "queryable", QStringLiteral("0")), QStringLiteral("1"));
}

TEST(XmlDom, ControlBytesBecomeSpaces) {
  QByteArray data("a\x01\tb\r\nc\x1f\x7f\xff", 10);
  NahradRidiciZnaky(data);
  EXPECT_EQ(data, QByteArray("a  b\r\nc \x7f\xff", 10));
}

// A byte-order mark wins, then the declaration's name as the table has it; anything else
// is the program's ANSI code page. The stream stays where it was.
TEST(XmlDom, CodePageOfADocument) {
  const struct {
    QByteArray Data;
    int32_t Stranka;
    bool ZTabulky;
  } pripady[] = {
      {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?>", 65001, false},
      {QByteArray("\xFF\xFE<\0?\0", 6), 1200, false},
      {QByteArray("\xFE\xFF\0<\0?", 6), 1201, false},
      {"<?xml version=\"1.0\" encoding=\"windows-1250\"?><a/>", 1250, true},
      {"<?xml version='1.0' encoding='utf-8'?><a/>", 65001, true},
      {"<?xml version=\"1.0\" encoding=\" ISO-8859-2 \"?>", 28592, true},
      {"<?xml version=\"1.0\" encoding=\"EUC-JP\"?>", 20932, true},
      {"<?xml version=\"1.0\" encoding=\"latin-9\"?>", 1250, false},
      {"<?xml version=\"1.0\"?><a/>", 1250, false},
      {"<?xml version=\"1.0\" encoding=\"utf-8", 1250, false},
      {QByteArray(90, ' ') + "<?xml encoding=\"utf-8\"?>", 1250, false},
      {"", 1250, false},
  };
  for (const auto& p : pripady) {
    TMemoryStream s(QByteArray("12345") + p.Data);
    s.SetPosition(5);
    bool zTabulky = !p.ZTabulky;
    EXPECT_EQ(ZjistiKodovaniXml(s, zTabulky), p.Stranka) << p.Data.constData();
    EXPECT_EQ(zTabulky, p.ZTabulky) << p.Data.constData();
    EXPECT_EQ(s.Position(), 5);
  }
}
