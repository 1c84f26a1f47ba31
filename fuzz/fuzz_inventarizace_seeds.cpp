// Writes the starting corpus of fuzz_inventarizace into the folder given: an inventory
// workbook as our spreadsheet writer makes it, with rows for single plants, a row, a
// group and GPS points, and an .ods sheet zipped as LibreOffice zips it.
#include "fuzz/cile/ZarodkyFuzz.h"

#include "core/XlsxExport.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace {

QByteArray Precti(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A zip of the named parts, stored as LibreOffice stores an .ods.
QByteArray Zip(const QString& aSoubor, std::initializer_list<std::pair<const char*, QByteArray>> aCasti) {
  zipFile z = zipOpen64(QFile::encodeName(aSoubor).constData(), APPEND_STATUS_CREATE);
  if (!z) return {};
  for (const auto& [nazev, data] : aCasti) {
    zipOpenNewFileInZip64(z, nazev, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(z, data.constData(), static_cast<unsigned>(data.size()));
    zipCloseFileInZip(z);
  }
  zipClose(z, nullptr);
  return Precti(aSoubor);
}

}  // namespace

int main(int argc, char** argv) {
  const QString slozka = ZacniZarodky(argc, argv);
  QTemporaryDir docasna;
  const QString xlsx = docasna.filePath(QStringLiteral("inventura.xlsx"));
  tXlsxExport e(xlsx, 10, QStringLiteral("TT........"),
                {QStringLiteral("Kód"), QStringLiteral("Název taxonu"), QStringLiteral("Obvod kmene"),
                 QStringLiteral("Výška"), QStringLiteral("Plocha"), QStringLiteral("Počet"),
                 QStringLiteral("Měřická přímka"), QStringLiteral("Kolmice"), QStringLiteral("Staničení"),
                 QStringLiteral("GPS N")});
  e.Pripoj();
  e.ZapisRadek({QStringLiteral("1"), QStringLiteral("Tilia cordata"), 120.0, QStringLiteral("10 - 20"), {}, {},
                QStringLiteral("MP1"), 2.0, 10.0});
  e.ZapisRadek({QStringLiteral("2"), QStringLiteral("Acer"), {}, {}, {}, 5.0, QStringLiteral("mp1"),
                QStringLiteral("1/1/1"), QStringLiteral("0;10;20")});
  e.ZapisRadek({QStringLiteral("3"), QStringLiteral("Acer"), {}, {}, 12.0, {}, QStringLiteral("MP1"),
                QStringLiteral("0;4"), QStringLiteral("0;3")});
  e.ZapisRadek({QStringLiteral("4"), QStringLiteral("Acer"), {}, {}, {}, 2.0, {}, {}, {},
                QStringLiteral("49.2001/49.2002")});
  e.Odpoj();
  UlozZarodek(slozka, QStringLiteral("inventura.xlsx"), Precti(xlsx));
  const QByteArray obsah =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content><office:body><office:spreadsheet>"
      "<table:table><table:table-row><table:table-cell office:value-type=\"string\"><text:p>Název</text:p>"
      "</table:table-cell><table:table-cell office:value-type=\"string\"><text:p>Kolmice</text:p></table:table-cell>"
      "<table:table-cell office:value-type=\"string\"><text:p>Staničení</text:p></table:table-cell></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"string\">"
      "<text:p>Tilia</text:p></table:table-cell><table:table-cell office:value-type=\"float\" office:value=\"1.5\"/>"
      "<table:table-cell table:number-columns-repeated=\"1\" office:value-type=\"float\" office:value=\"2\"/>"
      "</table:table-row></table:table></office:spreadsheet></office:body></office:document-content>";
  UlozZarodek(slozka, QStringLiteral("inventura.ods"),
              Zip(docasna.filePath(QStringLiteral("inventura.ods")),
                  {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", obsah}}));
}
