// Walking XML documents (web map capabilities, cadastral exchange files): paths are
// backslash-separated element names compared by their local names (without a namespace
// prefix) and without regard to case.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pugi {
class xml_node;
struct xml_parse_result;
}
class TStream;

// The element's local name equals aNazev, without regard to case.
bool JeUzelXml(const pugi::xml_node& aUzel, const char* aNazev);
// The element at the path below aUzel; an empty node when any step is missing. A
// trailing backslash ends the path at the element before it.
pugi::xml_node NajdiUzelXml(const pugi::xml_node& aUzel, const char* aCesta);
// The text of the element at the path; aVychozi when it is missing or empty.
QString HodnotaUzluXml(const pugi::xml_node& aUzel, const char* aCesta, const QString& aVychozi = {});
// The attribute's value, a null string when the node or the attribute is missing.
QString AtributXml(const pugi::xml_node& aUzel, const char* aNazev);
// The node's text; aVychozi for no node or no text.
QString HodnotaXml(const pugi::xml_node& aUzel, const QString& aVychozi);
// The attribute of the element at the path (of aUzel itself for an empty path);
// aVychozi when the element or the attribute is missing.
QString AtributXml(const pugi::xml_node& aUzel, const char* aCesta, const char* aNazev, const QString& aVychozi);
// The texts of every child element of that name.
QStringList SeznamHodnotXml(const pugi::xml_node& aUzel, const char* aNazev);
// The encoding the XML declaration names; UTF-8 without one.
QString ZjistiKodovaniXml(const QByteArray& aZacatek);
// The code page of the XML text at the stream's position, from at most 96 bytes: a
// byte-order mark (UTF-8 65001, UTF-16 1200 and 1201), else the name of the declaration
// looked up in the table of Windows code pages (aZTabulky set), else Windows-1250, the
// program's ANSI code page. The stream's position is kept.
int32_t ZjistiKodovaniXml(TStream& aProud, bool& aZTabulky);
// Every control byte but line feed and carriage return becomes a space, so that a
// document with stray control characters still parses.
void NahradRidiciZnaky(QByteArray& aData);
// Why the parser refused a document, in Czech, with the byte where it stopped:
// "chybná koncová značka prvku (pozice 120)".
QString PopisChybyXml(const pugi::xml_parse_result& aVysledek);
