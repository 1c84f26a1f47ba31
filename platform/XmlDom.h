// Walking XML documents (web map capabilities, cadastral exchange files): paths are
// backslash-separated element names compared by their local names (without a namespace
// prefix) and without regard to case.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pugi {
class xml_node;
}

// The element's local name equals aNazev, without regard to case.
bool JeUzelXml(const pugi::xml_node& aUzel, const char* aNazev);
// The element at the path below aUzel; an empty node when any step is missing.
pugi::xml_node NajdiUzelXml(const pugi::xml_node& aUzel, const char* aCesta);
// The text of the element at the path; aVychozi when it is missing or empty.
QString HodnotaUzluXml(const pugi::xml_node& aUzel, const char* aCesta, const QString& aVychozi = {});
// The attribute's value, a null string when the node or the attribute is missing.
QString AtributXml(const pugi::xml_node& aUzel, const char* aNazev);
// The texts of every child element of that name.
QStringList SeznamHodnotXml(const pugi::xml_node& aUzel, const char* aNazev);
// The encoding the XML declaration names; UTF-8 without one.
QString ZjistiKodovaniXml(const QByteArray& aZacatek);
