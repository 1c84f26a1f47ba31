// Tables for the user's spreadsheet program: one sheet with a yellow header row that
// repeats on printed pages and stays in view, text columns kept as text, then rows of
// texts and numbers. The workbook goes to the given file, or to a temporary file that the
// desktop opens in the spreadsheet program.
#pragma once

#include <QString>
#include <memory>
#include <variant>
#include <vector>

// An empty cell, a text or a number.
using tBunkaTabulky = std::variant<std::monostate, QString, double>;
using tRadekBunek = std::vector<tBunkaTabulky>;

class tXlsxExport {
public:
  // aTypyPoli: one letter a column, "T" or "C" for text columns. An empty header writes none.
  tXlsxExport(QString aSoubor, int aPocetPoli, const QString& aTypyPoli, tRadekBunek aZahlavi);
  ~tXlsxExport();
  tXlsxExport(const tXlsxExport&) = delete;
  tXlsxExport& operator=(const tXlsxExport&) = delete;

  // Starts the sheet and writes the header.
  void Pripoj();
  // Cells beyond the columns are dropped, missing ones stay empty.
  void ZapisRadek(const tRadekBunek& aBunky);
  // Fits columns aOd..aDo (from 1) to their longest text or number.
  void AutoSirkySloupcu(int aOd, int aDo);
  // Fits every column when finishing; true from the start.
  bool PriZavreniAutoSirkySloupcu = true;
  // Writes the workbook whole (an existing file is replaced only by a complete one) and,
  // without a file name, opens it on the desktop. Answers the file written; a file that
  // cannot be written raises EWriteError, one the desktop cannot open an Exception.
  QString Odpoj();

private:
  struct tStav;
  std::unique_ptr<tStav> f;
};
