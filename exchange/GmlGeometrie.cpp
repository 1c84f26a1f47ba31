/*
 * Reads a coordinate text into a list of numbers and a point out of an XML node, and converts the
 * point to plan coordinates. tGmlPoint parses its "pos" through a temporary tGmlSeznamHodnot and
 * takes the first two values; the conversion is a separate later step that overwrites them in
 * place.
 */
#include "exchange/GmlGeometrie.h"

#include "core/Format.h"
#include "platform/Vyjimky.h"
#include "platform/XmlDom.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

Boolean JeOddelovac(QChar c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

}  // namespace

void tGmlSeznamHodnot::Clear() {
  fValues.clear();
  fValues.shrink_to_fit();
  fCount = 0;
}

// The room grows to 4, then 128, then by doubling, so a lone point stays small and a long list is
// seldom moved.
void tGmlSeznamHodnot::Add(Double aValue) {
  if (fValues.empty())
    fValues.resize(4);
  else if (fCount >= Kapacita())
    fValues.resize(std::max<size_t>(2 * fValues.size(), 128));
  fValues[static_cast<size_t>(fCount++)] = aValue;
}

void tGmlSeznamHodnot::Trim() {
  fValues.resize(static_cast<size_t>(fCount));
  fValues.shrink_to_fit();
}

void tGmlSeznamHodnot::NactiHodnoty(const QString& aZdroj) {
  Clear();
  const qsizetype n = aZdroj.size();
  qsizetype i = 0;
  while (i < n && JeOddelovac(aZdroj[i])) ++i;
  while (i < n) {
    const qsizetype zacatek = i;
    while (i < n && !JeOddelovac(aZdroj[i])) ++i;
    QString token = aZdroj.mid(zacatek, i - zacatek);
    // The file writes a decimal point; the conversion reads the user's separator.
    const qsizetype tecka = token.indexOf(u'.');
    if (tecka >= 0) token[tecka] = FormatSettings().DecimalSeparator;
    Add(StrToFloat(token));
    while (i < n && JeOddelovac(aZdroj[i])) ++i;
  }
  Trim();
}

Double tGmlSeznamHodnot::GetValues(Integer aIndex) const {
  // Checked against the count, not the capacity, as the room beyond the count holds values that
  // are not part of the list.
  if (aIndex < 0 || aIndex >= fCount) throw Exception(QStringLiteral("GmlSeznamHodnot - out of range"));
  return fValues[static_cast<size_t>(aIndex)];
}

void tGmlAbstractGeometry::NactiZXml(const pugi::xml_node& Zdroj) {
  if (Zdroj) id = HodnotaUzluXml(Zdroj, "id");
}

Boolean tGmlAbstractGeometry::PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni&) { return true; }

void tGmlPoint::NactiZXml(const pugi::xml_node& Zdroj) {
  tGmlAbstractGeometry::NactiZXml(Zdroj);
  const pugi::xml_node pos = NajdiUzelXml(Zdroj, "pos");
  if (!pos) return;
  tGmlSeznamHodnot hodnoty;
  hodnoty.NactiHodnoty(QString::fromUtf8(pos.text().get()));
  if (hodnoty.Count() < 2) return;
  x = hodnoty.GetValues(0);
  y = hodnoty.GetValues(1);
}

Boolean tGmlPoint::PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni& aFunkceProPrevod) {
  const Boolean zaklad = tGmlAbstractGeometry::PrevedNaLokalniSouradnice(aFunkceProPrevod);
  if (!aFunkceProPrevod) return zaklad;
  // The results go straight back into x and y, which works because the function takes its inputs
  // by value. A second call would convert the converted values again.
  return zaklad && aFunkceProPrevod(x, y, x, y);
}
