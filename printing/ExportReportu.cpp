#include "printing/ExportReportu.h"

#include "core/ArchivZip.h"
#include "core/Format.h"
#include "core/XlsxExport.h"
#include "platform/Vyjimky.h"
#include "printing/Report.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace {

void ZapisSouborReportu(const QString& aSoubor, const QByteArray& aData) {
  QSaveFile f(aSoubor);
  if (!f.open(QIODevice::WriteOnly) || f.write(aData) != aData.size() || !f.commit())
    throw EWriteError(QStringLiteral("Soubor %1 nelze zapsat.").arg(aSoubor));
}

void PridejRadkyRamce(QTextFrame* aRamec, std::vector<QStringList>& aRadky) {
  for (auto it = aRamec->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* dalsi = it.currentFrame()) {
      if (auto* tabulka = qobject_cast<QTextTable*>(dalsi)) {
        for (int r = 0; r < tabulka->rows(); ++r) {
          QStringList radek;
          for (int s = 0; s < tabulka->columns(); ++s) {
            const QTextTableCell bunka = tabulka->cellAt(r, s);
            // A merged cell is read once, where it starts.
            if (bunka.row() != r || bunka.column() != s) continue;
            QTextCursor c = bunka.firstCursorPosition();
            c.setPosition(bunka.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            radek << c.selectedText().replace(QChar::ParagraphSeparator, u'\n').trimmed();
          }
          aRadky.push_back(radek);
        }
      } else {
        PridejRadkyRamce(dalsi, aRadky);
      }
    } else if (const QTextBlock b = it.currentBlock(); b.isValid() && !b.text().trimmed().isEmpty()) {
      aRadky.push_back({b.text().trimmed()});
    }
  }
}

QString XmlText(QString aText) {
  return aText.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;")).replace(u'"', QStringLiteral("&quot;"));
}

// The text without its spaces of any width.
QString BezMezer(QString aText) { return aText.remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x202F)); }

QByteArray Csv(const std::vector<QStringList>& aRadky, const tCislaBunekReportu& aCisla) {
  QString csv;
  for (const QStringList& radek : aRadky) {
    QStringList pole;
    for (QString b : radek) {
      // Spreadsheets take a number grouped by spaces for text.
      double x = 0;
      if (aCisla.Precti(b, x)) b = BezMezer(b);
      if (b.contains(u';') || b.contains(u'"') || b.contains(u'\n') || b.contains(u'\r'))
        b = u'"' + b.replace(u'"', QStringLiteral("\"\"")) + u'"';
      pole << b;
    }
    csv += pole.join(u';') + QStringLiteral("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

QByteArray Text(const std::vector<QStringList>& aRadky) {
  QString text;
  for (const QStringList& radek : aRadky) text += radek.join(u'\t') + u'\n';
  return text.toUtf8();
}

// RTF of code page 1252 with every other character as \uN and "?" for older readers.
QString RtfText(const QString& aText) {
  QString r;
  for (const QChar z : aText) {
    const char16_t u = z.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      r += u'\\';
      r += z;
    } else if (u == u'\n') {
      r += QStringLiteral("\\line ");
    } else if (u < 0x80) {
      r += z;
    } else {
      // The space ends the control word; readers that know \u skip the "?" after it.
      r += QStringLiteral("\\u%1 ?").arg(static_cast<int16_t>(u));
    }
  }
  return r;
}

QByteArray Rtf(const tReport& aReport, const std::vector<QStringList>& aRadky) {
  // Twips of the page's body shared by the columns of a table row.
  const int sirka = static_cast<int>(aReport.Rozvrzeni.paintRect(QPageLayout::Millimeter).width() / 25.4 * 1440);
  QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20\n");
  for (const QStringList& radek : aRadky) {
    if (radek.size() == 1) {
      rtf += QStringLiteral("\\pard ") + RtfText(radek[0]) + QStringLiteral("\\par\n");
      continue;
    }
    rtf += QStringLiteral("\\trowd");
    for (int s = 1; s <= radek.size(); ++s) rtf += QStringLiteral("\\cellx%1").arg(sirka * s / radek.size());
    for (const QString& b : radek) rtf += QStringLiteral("\\pard\\intbl ") + RtfText(b) + QStringLiteral("\\cell");
    rtf += QStringLiteral("\\row\n");
  }
  rtf += QStringLiteral("\\pard\\par}\n");
  return rtf.toLatin1();
}

void Xlsx(const QString& aSoubor, const std::vector<QStringList>& aRadky, const tCislaBunekReportu& aCisla) {
  int sloupcu = 1;
  for (const QStringList& r : aRadky) sloupcu = std::max<int>(sloupcu, static_cast<int>(r.size()));
  tXlsxExport e(aSoubor, sloupcu, QString(sloupcu, u'.'), {});
  e.Pripoj();
  for (const QStringList& r : aRadky) {
    tRadekBunek bunky;
    for (const QString& b : r) {
      double x = 0;
      if (b.isEmpty())
        bunky.emplace_back(std::monostate{});
      else if (aCisla.Precti(b, x))
        bunky.emplace_back(x);
      else
        bunky.emplace_back(b);
    }
    e.ZapisRadek(bunky);
  }
  e.Odpoj();
}

void Ods(const QString& aSoubor, const std::vector<QStringList>& aRadky, const tCislaBunekReportu& aCisla) {
  QString obsah = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
      "<office:body><office:spreadsheet><table:table table:name=\"Report\">");
  for (const QStringList& r : aRadky) {
    obsah += QStringLiteral("<table:table-row>");
    for (const QString& b : r) {
      double x = 0;
      if (b.isEmpty())
        obsah += QStringLiteral("<table:table-cell/>");
      else if (aCisla.Precti(b, x))
        obsah += QStringLiteral("<table:table-cell office:value-type=\"float\" office:value=\"%1\"><text:p>%2</text:p></table:table-cell>")
                     .arg(QString::number(x, 'g', 17), XmlText(b));
      else
        obsah += QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>")
                     .arg(XmlText(b).replace(u'\n', QStringLiteral("</text:p><text:p>")));
    }
    obsah += QStringLiteral("</table:table-row>");
  }
  obsah += QStringLiteral("</table:table></office:spreadsheet></office:body></office:document-content>\n");
  const QByteArray manifest =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
      "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
      "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type=\"application/"
      "vnd.oasis.opendocument.spreadsheet\"/>"
      "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
      "</manifest:manifest>\n";
  ZapisArchivZip(aSoubor,
                 {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                  {QStringLiteral("META-INF/manifest.xml"), manifest},
                  {QStringLiteral("content.xml"), obsah.toUtf8()}},
                 true);
}

// Qt's OpenDocument text keeps the report's formatting but has no styles.xml, which
// readers such as pandoc require: the archive is written again with an empty one.
void Odt(const tReport& aReport, const QString& aSoubor) {
  QByteArray data;
  QBuffer buffer(&data);
  QTextDocumentWriter w(&buffer, "odf");
  if (!w.write(&aReport.Dokument)) throw EWriteError(QStringLiteral("Soubor %1 nelze zapsat.").arg(aSoubor));
  tArchivZip qt(&data);
  std::vector<std::pair<QString, QByteArray>> polozky;
  constexpr qsizetype limit = 1 << 30;
  for (int i = 0; i < qt.Polozky().size(); ++i) {
    QByteArray obsah;
    if (qt.PrectiPolozku(i, limit, obsah) != tArchivZip::tStav::Ok)
      throw EWriteError(QStringLiteral("Soubor %1 nelze zapsat.").arg(aSoubor));
    const QString nazev = qt.Polozky()[i];
    if (nazev == QLatin1String("META-INF/manifest.xml"))
      obsah.replace("</manifest:manifest>",
                    "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
                    "</manifest:manifest>");
    // Readers find the kind of document in the first entry, stored.
    if (nazev == QLatin1String("mimetype"))
      polozky.emplace(polozky.begin(), nazev, obsah);
    else
      polozky.emplace_back(nazev, obsah);
  }
  polozky.emplace_back(QStringLiteral("styles.xml"),
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles "
                       "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" office:version=\"1.2\"/>\n");
  ZapisArchivZip(aSoubor, polozky, true);
}

}  // namespace

const std::vector<tPopisFormatuReportu>& FormatyReportu() {
  static const std::vector<tPopisFormatuReportu> formaty{
      {tFormatReportu::Xlsx, QT_TRANSLATE_NOOP("ExportReportu", "Sešit MS Excel (*.xlsx)"), ".xlsx"},
      {tFormatReportu::Ods, QT_TRANSLATE_NOOP("ExportReportu", "Sešit OpenDocument (*.ods)"), ".ods"},
      {tFormatReportu::Rtf, QT_TRANSLATE_NOOP("ExportReportu", "Dokument RTF (*.rtf)"), ".rtf"},
      {tFormatReportu::Odt, QT_TRANSLATE_NOOP("ExportReportu", "Dokument OpenDocument (*.odt)"), ".odt"},
      {tFormatReportu::Html, QT_TRANSLATE_NOOP("ExportReportu", "Stránka HTML (*.html)"), ".html"},
      {tFormatReportu::Text, QT_TRANSLATE_NOOP("ExportReportu", "Prostý text (*.txt)"), ".txt"},
      {tFormatReportu::Csv, QT_TRANSLATE_NOOP("ExportReportu", "Hodnoty oddělené středníkem (*.csv)"), ".csv"},
  };
  return formaty;
}

std::vector<QStringList> RadkyReportu(const QTextDocument& aDokument) {
  std::vector<QStringList> radky;
  PridejRadkyRamce(aDokument.rootFrame(), radky);
  return radky;
}

// A leading zero ("007") is a code, not a number; a group of other than three digits
// ("1,5" in English) is no grouped number either.
tCislaBunekReportu::tCislaBunekReportu(const TFormatSettings& aNastaveni)
    : fVzor(QStringLiteral("^-?(?:0|[1-9]\\d*|[1-9]\\d{0,2}(?:[%1]\\d{3})+)(?:%2\\d+)?$")
                .arg(QRegularExpression::escape(QStringLiteral(" \u00A0\u202F") + aNastaveni.ThousandSeparator),
                     QRegularExpression::escape(aNastaveni.DecimalSeparator))),
      fSkupiny(aNastaveni.ThousandSeparator),
      fDesetinny(aNastaveni.DecimalSeparator) {}

Boolean tCislaBunekReportu::Precti(const QString& aText, double& aCislo) const {
  const QString t = aText.trimmed();
  if (!fVzor.match(t).hasMatch()) return false;
  const QString c = BezMezer(t).remove(fSkupiny).replace(fDesetinny, u'.');
  bool ok = false;
  aCislo = c.toDouble(&ok);
  return ok;
}

void UlozReport(const tReport& aReport, const QString& aSoubor, tFormatReportu aFormat) {
  switch (aFormat) {
    case tFormatReportu::Xlsx: return Xlsx(aSoubor, RadkyReportu(aReport.Dokument), tCislaBunekReportu(aReport.FormatCisel));
    case tFormatReportu::Ods: return Ods(aSoubor, RadkyReportu(aReport.Dokument), tCislaBunekReportu(aReport.FormatCisel));
    case tFormatReportu::Rtf: return ZapisSouborReportu(aSoubor, Rtf(aReport, RadkyReportu(aReport.Dokument)));
    case tFormatReportu::Odt: return Odt(aReport, aSoubor);
    case tFormatReportu::Html: return ZapisSouborReportu(aSoubor, aReport.Dokument.toHtml().toUtf8());
    case tFormatReportu::Text: return ZapisSouborReportu(aSoubor, Text(RadkyReportu(aReport.Dokument)));
    case tFormatReportu::Csv: return ZapisSouborReportu(aSoubor, Csv(RadkyReportu(aReport.Dokument), tCislaBunekReportu(aReport.FormatCisel)));
  }
}
