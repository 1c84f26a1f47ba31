// Tables for the user's spreadsheet program: one sheet with a yellow header row that
// repeats on printed pages and stays in view, text columns kept as text, then rows of
// texts and numbers. The workbook goes to the given file, or to a temporary file that the
// desktop opens in the spreadsheet program (or to a file the user chooses when there is
// none).
#pragma once

#include "core/Barvy.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

// A formula in the spreadsheet's own (English) names, "=F2*H2", with the value it gives
// for readers that do not compute.
struct tVzorecBunky {
  QString Vzorec;
  double Vysledek = 0;
};

// An empty cell, a text, a number or a formula.
using tBunkaTabulky = std::variant<std::monostate, QString, double, tVzorecBunky>;
using tRadekBunek = std::vector<tBunkaTabulky>;

// The look of one cell: a background, borders (0 none, 1 thin, 2 medium) in one colour,
// centred or bold text. Colours are BGRA; 0 is none (no fill, no border).
struct tFormatBunky {
  TAlphaColor Pozadi = 0;
  TAlphaColor BarvaOhraniceni = 0;
  uint8_t Nahore = 0, Dole = 0, Vlevo = 0, Vpravo = 0;
  bool NaStred = false;
  bool Tucne = false;

  auto operator<=>(const tFormatBunky&) const = default;
};

class tXlsxExport {
public:
  // aTypyPoli: one letter a column, "T" or "C" for text columns; formulas come as
  // tVzorecBunky with their value. An empty header writes none.
  tXlsxExport(QString aSoubor, int aPocetPoli, const QString& aTypyPoli, tRadekBunek aZahlavi);
  ~tXlsxExport();
  tXlsxExport(const tXlsxExport&) = delete;
  tXlsxExport& operator=(const tXlsxExport&) = delete;

  // Starts the sheet and writes the header.
  void Pripoj();
  // Cells beyond the columns are dropped, missing ones stay empty.
  void ZapisRadek(const tRadekBunek& aBunky);
  // One cell of the current row (columns from 1) with its look; DalsiRadek moves on.
  void ZapisBunku(int aSloupec, const tBunkaTabulky& aHodnota, const tFormatBunky& aFormat);
  void DalsiRadek();
  // Fits columns aOd..aDo (from 1) to their longest text or number.
  void AutoSirkySloupcu(int aOd, int aDo);
  // Gives columns aOd..aDo the width of the widest of them (after fitting).
  void SjednotSirkySloupcu(int aOd, int aDo);
  // Fits every column when finishing; true from the start.
  bool PriZavreniAutoSirkySloupcu = true;
  // Writes the workbook whole (an existing file is replaced only by a complete one) and,
  // without a file name, opens it on the desktop; where no program opens it, the user is
  // asked where to save it. Answers the file written, empty when the user declined; a file
  // that cannot be written raises EWriteError.
  QString Odpoj();

private:
  struct tStav;
  std::unique_ptr<tStav> f;
};
