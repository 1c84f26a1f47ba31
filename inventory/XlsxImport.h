// Reads the cells of the first worksheet of a workbook (.xlsx from MS Excel, .ods from
// LibreOffice, the old binary .xls) as the user's spreadsheet shows them: texts as typed,
// numbers with the user's decimal separator, dates and times in the user's short forms
// ("17.05.2024" under Czech settings) whichever format holds them, formulas as their
// formula text (an .xls gives the stored value of a formula it cannot write, VzorceXls.h).
// The workbook is read whole on connecting; a file that is no such workbook, a damaged
// one, or one whose parts would take too much memory, is refused with EReadError and
// leaves the reader empty.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QStringList>
#include <unordered_map>

class tXlsxImport {
public:
  explicit tXlsxImport(QString aSoubor) : fSoubor(std::move(aSoubor)) {}

  // Opens and reads the workbook.
  void Pripoj();
  void Odpoj();
  // The rows and columns from A1 to the last cell holding something; 0 when disconnected.
  Integer PocetRadku() const { return fPocetRadku; }
  Integer PocetSloupcu() const { return fPocetSloupcu; }
  // The texts of columns 1..aPocetSloupcu of the row.
  void NactiHodnoty(Integer aRadek, Integer aPocetSloupcu, QStringList& aCil) const;
  // Columns and rows count from 1; an empty cell or one outside the sheet gives "".
  QString Bunka(Integer aSloupec, Integer aRadek) const;

  // Sheets larger than this are refused rather than read.
  static constexpr Integer MaxRadku = 1048576;
  static constexpr Integer MaxSloupcu = 16384;

  // The cells of the sheet by (row - 1) * MaxSloupcu + column - 1; the readers of the
  // two formats fill them.
  using tBunky = std::unordered_map<int64_t, QString>;

private:
  QString fSoubor;
  tBunky fBunky;
  Integer fPocetRadku = 0, fPocetSloupcu = 0;
};
