#include "terrain3d/GpxBody.h"

#include "core/Format.h"
#include "platform/Vyjimky.h"

#include <QXmlStreamReader>
#include <cmath>
#include <QCoreApplication>

Boolean JeGpx(const QByteArray& aData) {
  // A byte order mark says the file is UTF-8 text; it is GPX all the same.
  const QByteArray obsah = aData.startsWith("\xEF\xBB\xBF") ? aData.mid(3) : aData;
  return obsah.left(5).toUpper() == "<?XML";
}

namespace {

Double Cislo(QString aText) {
  aText.replace(u',', u'.');
  Double v = 0;
  if (!TryStrToFloat(aText, v, FormatCiselInvariantni) || !std::isfinite(v)) throw EReadError(QCoreApplication::translate("GpxBody", "'%1' není platná číselná hodnota.").arg(aText));
  return v;
}

}  // namespace

std::vector<tGpxBod> NactiGpx(const QByteArray& aData) {
  std::vector<tGpxBod> body;
  QXmlStreamReader xml(aData);
  Integer hloubka = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) {
      --hloubka;
      continue;
    }
    if (!xml.isStartElement()) continue;
    ++hloubka;
    // Only the waypoints right under the document element; routes and tracks are not read.
    if (hloubka != 2 || xml.name().compare(QLatin1String("wpt"), Qt::CaseInsensitive) != 0) continue;
    const QXmlStreamAttributes atributy = xml.attributes();
    // A waypoint without its position ends the reading; those before it stay.
    if (!atributy.hasAttribute(QLatin1String("lat")) || !atributy.hasAttribute(QLatin1String("lon"))) return body;
    tGpxBod b;
    b.Sirka = Cislo(atributy.value(QLatin1String("lat")).toString());
    b.Delka = Cislo(atributy.value(QLatin1String("lon")).toString());
    while (xml.readNextStartElement()) {
      const QString nazev = xml.name().toString().toLower();
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (nazev == QLatin1String("ele")) {
        b.VyskaZadana = !text.isEmpty();
        if (b.VyskaZadana) b.Vyska = Cislo(text);
      } else if (nazev == QLatin1String("name")) {
        b.Jmeno = text;
      } else if (nazev == QLatin1String("desc")) {
        b.Popis = text;
      } else if (nazev == QLatin1String("cmt")) {
        b.Komentar = text;
      }
    }
    // readNextStartElement ended on the waypoint's end.
    --hloubka;
    body.push_back(b);
  }
  if (xml.hasError()) {
    const QString pricina =
        xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
            ? QCoreApplication::translate("GpxBody", "soubor končí předčasně")
            : QCoreApplication::translate("GpxBody", "soubor není platný dokument XML");
    throw EReadError(QCoreApplication::translate("GpxBody", "Soubor GPX nelze přečíst: %1 (řádek %2).").arg(pricina).arg(xml.lineNumber()));
  }
  return body;
}
