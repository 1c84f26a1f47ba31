#include "platform/XmlDom.h"

#include <QRegularExpression>

#include <pugixml.hpp>

namespace {

QByteArray MistniJmeno(const char* aJmeno) {
  const QByteArray j(aJmeno);
  const qsizetype d = j.lastIndexOf(':');
  return d >= 0 ? j.mid(d + 1) : j;
}

pugi::xml_node DejPotomka(const pugi::xml_node& aUzel, const QByteArray& aNazev) {
  for (const pugi::xml_node& u : aUzel.children())
    if (u.type() == pugi::node_element && JeUzelXml(u, aNazev.constData())) return u;
  return {};
}

}  // namespace

bool JeUzelXml(const pugi::xml_node& aUzel, const char* aNazev) {
  return MistniJmeno(aUzel.name()).compare(QByteArray(aNazev), Qt::CaseInsensitive) == 0;
}

pugi::xml_node NajdiUzelXml(const pugi::xml_node& aUzel, const char* aCesta) {
  pugi::xml_node u = aUzel;
  for (const QByteArray& krok : QByteArray(aCesta).split('\\')) {
    if (!u) break;
    u = DejPotomka(u, krok);
  }
  return u;
}

QString HodnotaUzluXml(const pugi::xml_node& aUzel, const char* aCesta, const QString& aVychozi) {
  const pugi::xml_node u = NajdiUzelXml(aUzel, aCesta);
  const QString text = u ? QString::fromUtf8(u.text().get()) : QString();
  return text.isEmpty() ? aVychozi : text;
}

QString AtributXml(const pugi::xml_node& aUzel, const char* aNazev) {
  if (!aUzel) return {};
  for (const pugi::xml_attribute& a : aUzel.attributes())
    if (MistniJmeno(a.name()).compare(QByteArray(aNazev), Qt::CaseInsensitive) == 0)
      return QString::fromUtf8(a.value());
  return {};
}

QStringList SeznamHodnotXml(const pugi::xml_node& aUzel, const char* aNazev) {
  QStringList hodnoty;
  if (!aUzel) return hodnoty;
  for (const pugi::xml_node& u : aUzel.children())
    if (u.type() == pugi::node_element && JeUzelXml(u, aNazev)) hodnoty << QString::fromUtf8(u.text().get());
  return hodnoty;
}

QString ZjistiKodovaniXml(const QByteArray& aZacatek) {
  static const QRegularExpression Deklarace(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
  const QRegularExpressionMatch m = Deklarace.match(QString::fromLatin1(aZacatek.left(200)));
  return m.hasMatch() ? m.captured(1) : QStringLiteral("UTF-8");
}
