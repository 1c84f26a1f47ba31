// The formula cells of an old binary workbook's first sheet, which FreeXL leaves empty.
// A formula comes as the text the spreadsheet keeps ("=SUM(B2:B3)*2", English names and
// "," between arguments, as an .xlsx stores it); a formula that cannot be written back
// from the file (references to other sheets or workbooks, defined names, array formulas
// and data tables, functions of add-ins) gives the value the workbook stored with it.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

struct tVzorecXls {
  uint32_t Radek = 0;
  uint16_t Sloupec = 0;
  // The formula text, or the stored text, truth value or error.
  QString Text;
  // The stored number, when the formula gives one and cannot be written back.
  bool JeCislo = false;
  double Cislo = 0;
};

// aSesit is the workbook stream whose records KontrolujStrukturuXls checked. The cells
// come in the file's order; a damaged formula gives its stored value or nothing.
std::vector<tVzorecXls> VzorceXls(QByteArrayView aSesit);
