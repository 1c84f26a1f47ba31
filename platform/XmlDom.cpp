/*
 * Finds elements and attributes in a parsed pugixml tree by name, and works out how raw XML bytes
 * are encoded before they are parsed. Element and attribute names are reduced by MistniJmeno
 * before they are compared, so a namespace prefix in the document does not matter. A path is
 * walked one child level at a time, and a failed step yields an empty node, which the value
 * readers turn into a default or an empty result. Of the two ZjistiKodovaniXml overloads, one
 * answers a declared name, the other a Windows code page number.
 */
#include "platform/XmlDom.h"

#include "platform/Proud.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

#include <pugixml.hpp>
#include <QCoreApplication>

namespace {

QByteArray MistniJmeno(const char* aJmeno) {
  const QByteArray j(aJmeno);
  const qsizetype d = j.lastIndexOf(':');
  return d >= 0 ? j.mid(d + 1) : j;
}

// The first matching child in document order. Text and comment nodes are passed over by their
// type.
pugi::xml_node DejPotomka(const pugi::xml_node& aUzel, const QByteArray& aNazev) {
  for (const pugi::xml_node& u : aUzel.children())
    if (u.type() == pugi::node_element && JeUzelXml(u, aNazev.constData())) return u;
  return {};
}

}  // namespace

// "wms:Layer" in the document matches "layer". aNazev itself is not stripped, so one given with a
// prefix matches nothing.
bool JeUzelXml(const pugi::xml_node& aUzel, const char* aNazev) {
  return MistniJmeno(aUzel.name()).compare(QByteArray(aNazev), Qt::CaseInsensitive) == 0;
}

// Each step takes the first child that matches and never goes back to try a later sibling, so
// "a\b" fails when only the second "a" holds a "b".
pugi::xml_node NajdiUzelXml(const pugi::xml_node& aUzel, const char* aCesta) {
  pugi::xml_node u = aUzel;
  QList<QByteArray> kroky = QByteArray(aCesta).split('\\');
  // "a\b\" splits into "a", "b" and an empty step, which is dropped. An empty path keeps its
  // single empty step, which matches no named element, so it does not stand for aUzel.
  if (kroky.size() > 1 && kroky.back().isEmpty()) kroky.removeLast();
  for (const QByteArray& krok : kroky) {
    if (!u) break;
    u = DejPotomka(u, krok);
  }
  return u;
}

QString HodnotaUzluXml(const pugi::xml_node& aUzel, const char* aCesta, const QString& aVychozi) {
  const pugi::xml_node u = NajdiUzelXml(aUzel, aCesta);
  // pugixml gives the element's own first text or CDATA, not the text of nested elements.
  const QString text = u ? QString::fromUtf8(u.text().get()) : QString();
  return text.isEmpty() ? aVychozi : text;
}

// "xlink:href" is found as "href"; when two attributes share a local name, the first one wins.
QString AtributXml(const pugi::xml_node& aUzel, const char* aNazev) {
  if (!aUzel) return {};
  for (const pugi::xml_attribute& a : aUzel.attributes())
    if (MistniJmeno(a.name()).compare(QByteArray(aNazev), Qt::CaseInsensitive) == 0)
      return QString::fromUtf8(a.value());
  return {};
}

// Looks at direct children only. An element without text still adds an empty string, so the list
// has one entry for each matching element.
QStringList SeznamHodnotXml(const pugi::xml_node& aUzel, const char* aNazev) {
  QStringList hodnoty;
  if (!aUzel) return hodnoty;
  for (const pugi::xml_node& u : aUzel.children())
    if (u.type() == pugi::node_element && JeUzelXml(u, aNazev)) hodnoty << QString::fromUtf8(u.text().get());
  return hodnoty;
}

QString ZjistiKodovaniXml(const QByteArray& aZacatek) {
  // The match is anchored to the start and kept inside the declaration by [^>]*, so the word
  // "encoding" later in the document is not taken. A UTF-8 byte-order mark in front prevents the
  // match, which also ends in "UTF-8".
  static const QRegularExpression Deklarace(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
  // Latin-1 maps each byte to one character, so cutting at 200 bytes cannot split a character or
  // fail to decode.
  const QRegularExpressionMatch m = Deklarace.match(QString::fromLatin1(aZacatek.left(200)));
  return m.hasMatch() ? m.captured(1) : QStringLiteral("UTF-8");
}

QString HodnotaXml(const pugi::xml_node& aUzel, const QString& aVychozi) {
  if (!aUzel) return aVychozi;
  // A text or CDATA node holds its text as its own value, an element in a child. Both calls answer
  // an empty string rather than null, so reading *text below is valid.
  const char* text = aUzel.type() == pugi::node_element ? aUzel.text().get() : aUzel.value();
  return *text ? QString::fromUtf8(text) : aVychozi;
}

QString AtributXml(const pugi::xml_node& aUzel, const char* aCesta, const char* aNazev, const QString& aVychozi) {
  // The empty path is handled here because NajdiUzelXml would find nothing for it.
  const pugi::xml_node u = aCesta && *aCesta ? NajdiUzelXml(aUzel, aCesta) : aUzel;
  if (!u) return aVychozi;
  // An attribute that is present but empty answers an empty string, not aVychozi, unlike the text
  // readers, which treat empty as missing.
  for (const pugi::xml_attribute& a : u.attributes())
    if (MistniJmeno(a.name()).compare(QByteArray(aNazev), Qt::CaseInsensitive) == 0) return QString::fromUtf8(a.value());
  return aVychozi;
}

namespace {

// Nazev has to be in upper case: it is compared exactly with the upper-cased name from the
// declaration, so a lower-case entry would never be found.
struct tKodovaStranka {
  const char* Nazev;
  int32_t Cislo;
};

// The names Windows publishes for its code pages; the first of a name wins.
constexpr tKodovaStranka KodoveStrankyXml[] = {
    {"IBM037", 37}, {"IBM437", 437}, {"IBM500", 500}, {"ASMO-708", 708}, {"DOS-720", 720}, {"IBM737", 737},
    {"IBM775", 775}, {"IBM850", 850}, {"IBM852", 852}, {"IBM855", 855}, {"IBM857", 857}, {"IBM00858", 858},
    {"IBM860", 860}, {"IBM861", 861}, {"DOS-862", 862}, {"IBM863", 863}, {"IBM864", 864}, {"IBM865", 865},
    {"CP866", 866}, {"IBM869", 869}, {"IBM870", 870}, {"WINDOWS-874", 874}, {"CP875", 875}, {"SHIFT_JIS", 932},
    {"GB2312", 936}, {"KS_C_5601-1987", 949}, {"BIG5", 950}, {"IBM1026", 1026}, {"IBM01047", 1047},
    {"IBM01140", 1140}, {"IBM01141", 1141}, {"IBM01142", 1142}, {"IBM01143", 1143}, {"IBM01144", 1144},
    {"IBM01145", 1145}, {"IBM01146", 1146}, {"IBM01147", 1147}, {"IBM01148", 1148}, {"IBM01149", 1149},
    {"UTF-16", 1200}, {"UNICODEFFFE", 1201}, {"WINDOWS-1250", 1250}, {"WINDOWS-1251", 1251},
    {"WINDOWS-1252", 1252}, {"WINDOWS-1253", 1253}, {"WINDOWS-1254", 1254}, {"WINDOWS-1255", 1255},
    {"WINDOWS-1256", 1256}, {"WINDOWS-1257", 1257}, {"WINDOWS-1258", 1258}, {"JOHAB", 1361},
    {"MACINTOSH", 10000}, {"X-MAC-JAPANESE", 10001}, {"X-MAC-CHINESETRAD", 10002}, {"X-MAC-KOREAN", 10003},
    {"X-MAC-ARABIC", 10004}, {"X-MAC-HEBREW", 10005}, {"X-MAC-GREEK", 10006}, {"X-MAC-CYRILLIC", 10007},
    {"X-MAC-CHINESESIMP", 10008}, {"X-MAC-ROMANIAN", 10010}, {"X-MAC-UKRAINIAN", 10017}, {"X-MAC-THAI", 10021},
    {"X-MAC-CE", 10029}, {"X-MAC-ICELANDIC", 10079}, {"X-MAC-TURKISH", 10081}, {"X-MAC-CROATIAN", 10082},
    {"UTF-32", 12000}, {"UTF-32BE", 12001}, {"X-CHINESE-CNS", 20000}, {"X-CP20001", 20001},
    {"X-CHINESE-ETEN", 20002}, {"X-CP20003", 20003}, {"X-CP20004", 20004}, {"X-CP20005", 20005},
    {"X-IA5", 20105}, {"X-IA5-GERMAN", 20106}, {"X-IA5-SWEDISH", 20107}, {"X-IA5-NORWEGIAN", 20108},
    {"US-ASCII", 20127}, {"X-CP20261", 20261}, {"X-CP20269", 20269}, {"IBM273", 20273}, {"IBM277", 20277},
    {"IBM278", 20278}, {"IBM280", 20280}, {"IBM284", 20284}, {"IBM285", 20285}, {"IBM290", 20290},
    {"IBM297", 20297}, {"IBM420", 20420}, {"IBM423", 20423}, {"IBM424", 20424},
    {"X-EBCDIC-KOREANEXTENDED", 20833}, {"IBM-THAI", 20838}, {"KOI8-R", 20866}, {"IBM871", 20871},
    {"IBM880", 20880}, {"IBM905", 20905}, {"IBM00924", 20924}, {"EUC-JP", 20932}, {"X-CP20936", 20936},
    {"X-CP20949", 20949}, {"CP1025", 21025}, {"KOI8-U", 21866}, {"ISO-8859-1", 28591}, {"ISO-8859-2", 28592},
    {"ISO-8859-3", 28593}, {"ISO-8859-4", 28594}, {"ISO-8859-5", 28595}, {"ISO-8859-6", 28596},
    {"ISO-8859-7", 28597}, {"ISO-8859-8", 28598}, {"ISO-8859-9", 28599}, {"ISO-8859-13", 28603},
    {"ISO-8859-15", 28605}, {"X-EUROPA", 29001}, {"ISO-8859-8-I", 38598}, {"ISO-2022-JP", 50220},
    {"CSISO2022JP", 50221}, {"ISO-2022-KR", 50225}, {"X-CP50227", 50227}, {"EUC-CN", 51936}, {"EUC-KR", 51949},
    {"HZ-GB-2312", 52936}, {"GB18030", 54936}, {"X-ISCII-DE", 57002}, {"X-ISCII-BE", 57003},
    {"X-ISCII-TA", 57004}, {"X-ISCII-TE", 57005}, {"X-ISCII-AS", 57006}, {"X-ISCII-OR", 57007},
    {"X-ISCII-KA", 57008}, {"X-ISCII-MA", 57009}, {"X-ISCII-GU", 57010}, {"X-ISCII-PA", 57011},
    {"UTF-7", 65000}, {"UTF-8", 65001}};

constexpr int32_t KodovaStrankaAnsi = 1250;

}  // namespace

// aZTabulky tells a declared name that was recognised from a byte-order mark or the fallback, even
// where the number is the same: a declared "utf-8" and a UTF-8 mark both answer 65001, but only
// the first sets it.
int32_t ZjistiKodovaniXml(TStream& aProud, bool& aZTabulky) {
  aZTabulky = false;
  const int64_t pozice = aProud.Position();
  char zacatek[96];
  const int64_t precteno = aProud.Read(zacatek, sizeof zacatek);
  // Restored before the first return, so that the caller parses from the same place whatever the
  // answer.
  aProud.SetPosition(pozice);
  // Only the bytes really read are used, as the rest of the buffer is uninitialised; a negative
  // count from a failed read becomes empty data.
  const QByteArray bajty(zacatek, static_cast<qsizetype>(std::max<int64_t>(precteno, 0)));
  if (bajty.startsWith("\xEF\xBB\xBF")) return 65001;
  if (bajty.startsWith("\xFF\xFE")) return 1200;
  if (bajty.startsWith("\xFE\xFF")) return 1201;
  // The declaration is ASCII, so a single-byte decoding is enough to search it; upper case makes
  // the search and the table lookup independent of case.
  QString text = QStringDecoder("windows-1250").decode(bajty);
  text = text.toUpper();
  const qsizetype kde = text.indexOf(QStringLiteral("ENCODING"));
  if (kde < 0) return KodovaStrankaAnsi;
  // Starting at the keyword skips the quotes of version="1.0". From encoding='utf-8' the quotes
  // are then at 9 and 15, and the five characters between give "UTF-8".
  const QString zbytek = text.mid(kde).replace(u'\'', u'"');
  const qsizetype od = zbytek.indexOf(u'"');
  const qsizetype po = od < 0 ? -1 : zbytek.indexOf(u'"', od + 1);
  // Also the way out when the closing quote lies beyond the 96 bytes read.
  if (po < 0) return KodovaStrankaAnsi;
  const QByteArray nazev = zbytek.mid(od + 1, po - od - 1).trimmed().toLatin1();
  for (const tKodovaStranka& k : KodoveStrankyXml)
    if (nazev == k.Nazev) {
      aZTabulky = true;
      return k.Cislo;
    }
  return KodovaStrankaAnsi;
}

// Works byte by byte in place, keeping the length, so parser offsets still fit. The text must be
// in an encoding with one-byte ASCII: in UTF-16 the zero halves of characters would become spaces.
// Tabs are replaced too.
void NahradRidiciZnaky(QByteArray& aData) {
  for (char& c : aData)
    if (static_cast<unsigned char>(c) < 32 && c != 10 && c != 13) c = ' ';
}

QString PopisChybyXml(const pugi::xml_parse_result& aVysledek) {
  QString co;
  // Each text stays a literal inside its translate call, because Qt's lupdate collects texts from
  // the source that way.
  switch (aVysledek.status) {
    case pugi::status_ok: co = QCoreApplication::translate("XmlDom", "bez chyby"); break;
    case pugi::status_file_not_found: co = QCoreApplication::translate("XmlDom", "soubor nebyl nalezen"); break;
    case pugi::status_io_error: co = QCoreApplication::translate("XmlDom", "chyba při čtení"); break;
    case pugi::status_out_of_memory: co = QCoreApplication::translate("XmlDom", "nedostatek paměti"); break;
    case pugi::status_unrecognized_tag: co = QCoreApplication::translate("XmlDom", "nerozpoznaná značka"); break;
    case pugi::status_bad_pi: co = QCoreApplication::translate("XmlDom", "chybná instrukce pro zpracování"); break;
    case pugi::status_bad_comment: co = QCoreApplication::translate("XmlDom", "chybný komentář"); break;
    case pugi::status_bad_cdata: co = QCoreApplication::translate("XmlDom", "chybná sekce CDATA"); break;
    case pugi::status_bad_doctype: co = QCoreApplication::translate("XmlDom", "chybná deklarace typu dokumentu"); break;
    case pugi::status_bad_pcdata: co = QCoreApplication::translate("XmlDom", "chybný text prvku"); break;
    case pugi::status_bad_start_element: co = QCoreApplication::translate("XmlDom", "chybná počáteční značka prvku"); break;
    case pugi::status_bad_attribute: co = QCoreApplication::translate("XmlDom", "chybný atribut"); break;
    case pugi::status_bad_end_element: co = QCoreApplication::translate("XmlDom", "chybná koncová značka prvku"); break;
    case pugi::status_end_element_mismatch: co = QCoreApplication::translate("XmlDom", "koncová značka neodpovídá počáteční"); break;
    case pugi::status_no_document_element: co = QCoreApplication::translate("XmlDom", "dokument neobsahuje žádný prvek"); break;
    // Takes pugixml's internal error and any status not listed above.
    default: co = QCoreApplication::translate("XmlDom", "vnitřní chyba čtení"); break;
  }
  return QCoreApplication::translate("XmlDom", "%1 (pozice %2)").arg(co).arg(static_cast<qint64>(aVysledek.offset));
}
