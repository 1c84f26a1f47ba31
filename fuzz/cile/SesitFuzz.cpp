/*
 * Describes each workbook first as a list of part names and contents, and packs such a list into
 * an archive in a separate step, so a caller can swap the bytes of one part in between. The sheets
 * are kept small and vary the form of their cells instead of holding many rows. The parts of the
 * .xlsx refer to each other by relationship id and by string index, so they have to be changed
 * together.
 */
#include "fuzz/cile/SesitFuzz.h"

#include <QFile>

#include <zip.h>

bool UlozZip(const QString& aSoubor, const tCastiZipu& aCasti) {
  zipFile z = zipOpen64(QFile::encodeName(aSoubor).constData(), APPEND_STATUS_CREATE);
  if (!z) return false;
  bool ok = true;
  for (const auto& [nazev, data] : aCasti) {
    // After a failed part ok is false, and the && chain skips the calls for the parts that are
    // left. In the return zipClose stands before ok so that it runs even then and releases the
    // handle.
    ok = ok &&
         zipOpenNewFileInZip64(z, nazev.constData(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
         zipWriteInFileInZip(z, data.constData(), static_cast<unsigned>(data.size())) == ZIP_OK &&
         zipCloseFileInZip(z) == ZIP_OK;
  }
  return zipClose(z, nullptr) == ZIP_OK && ok;
}

// A cell with t="s" holds an index into sharedStrings.xml counted from 0: A1 holds 0, Název, and
// A2 holds 8, Tilia cordata. A text inserted in the middle would shift every later heading and
// value. The third row and its cells have no r, so their places follow from order alone, and the
// empty c keeps column D free.
tCastiZipu CastiSesituXlsx() {
  return {
      {"xl/workbook.xml",
       R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
       R"(<sheet name="A" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
      {"xl/sharedStrings.xml",
       "<sst><si><t>Název</t></si><si><t>Kolmice</t></si><si><t>Staničení</t></si><si><t>Plocha</t></si>"
       "<si><t>Počet</t></si><si><t>Přímka</t></si><si><r><t>GPS </t></r><r><t>N</t></r><rPh><t>x</t></rPh></si>"
       "<si><t>GPS E</t></si><si><t>Tilia cordata</t></si><si><t>1/1/1</t></si><si><t>0;10;20</t></si>"
       "<si><t>MP1</t></si><si><t>49.2001/49.2002</t></si></sst>"},
      {"xl/worksheets/sheet1.xml",
       R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>)"
       R"(<c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c><c r="E1" t="s"><v>4</v></c>)"
       R"(<c r="F1" t="s"><v>5</v></c><c r="G1" t="s"><v>6</v></c><c r="H1" t="s"><v>7</v></c></row>)"
       R"(<row r="2"><c r="A2" t="s"><v>8</v></c><c r="B2"><v>2</v></c><c r="C2"><v>10.5</v></c><c r="F2" t="s"><v>11</v></c></row>)"
       R"(<row><c t="s"><v>8</v></c><c t="s"><v>9</v></c><c t="s"><v>10</v></c><c/><c><v>5</v></c></row>)"
       R"(<row r="4"><c r="A4" t="inlineStr"><is><t>Acer</t></is></c><c r="B4"><v>0</v></c><c r="C4"><v>0</v></c>)"
       R"(<c r="D4"><v>12</v></c></row><row r="5"><c r="A5" t="s"><v>8</v></c><c r="E5"><v>2</v></c>)"
       R"(<c r="G5" t="s"><v>12</v></c><c r="H5" t="str"><f>A1</f><v>16.6</v></c></row>)"
       R"(<row r="6"><c r="A6" t="b"><v>1</v></c><c r="B6" t="e"><v>#N/A</v></c></row></sheetData></worksheet>)"},
  };
}

// Repeat counts make the sheet far larger than its text: the value 2 fills two columns, the Tilia
// row stands for two rows and the last, empty row for 1048000. A reader that stored each repeat
// would build over a million rows from one tag.
tCastiZipu CastiSesituOds() {
  return {
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
      {"content.xml",
       "<office:document-content><office:body><office:spreadsheet><table:table><table:table-header-rows>"
       "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Název</text:p></table:table-cell>"
       "<table:table-cell office:value-type=\"string\"><text:p>Kolmice</text:p></table:table-cell>"
       "<table:table-cell office:value-type=\"string\"><text:p>Staničení</text:p></table:table-cell>"
       "<table:table-cell office:value-type=\"string\"><text:p>Plocha</text:p></table:table-cell></table:table-row>"
       "</table:table-header-rows><table:table-row table:number-rows-repeated=\"2\">"
       "<table:table-cell office:value-type=\"string\"><text:p>Tilia</text:p><text:p>cordata</text:p></table:table-cell>"
       "<table:table-cell office:value-type=\"float\" office:value=\"1.5\"/>"
       "<table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"float\" office:value=\"2\"/>"
       "</table:table-row><table:table-row><table:covered-table-cell/><table:table-cell table:formula=\"of:=[.B2]\" "
       "office:value-type=\"boolean\" office:boolean-value=\"true\"/></table:table-row>"
       "<table:table-row table:number-rows-repeated=\"1048000\"/></table:table></office:spreadsheet></office:body>"
       "</office:document-content>"},
  };
}
