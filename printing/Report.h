// The program's printed lists: a rich-text document laid out on pages of a fixed size,
// with a page footer, that the preview shows and that prints or goes to PDF the same way.
// A report module fills it from its data when it is prepared, reading the report's
// variables (the language of the texts and similar switches).
#pragma once

#include "core/Format.h"
#include "core/Typy.h"

#include <QPageLayout>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <map>

class QPagedPaintDevice;

class tReport {
public:
  tReport();

  // The caption of the preview window.
  QString Nazev;
  // A4 portrait with 10 mm margins unless the module sets another.
  QPageLayout Rozvrzeni;
  // The page footer, right-aligned; %1 is the page number, %2 the number of pages.
  // Empty: no footer.
  QString Zapati;
  // Values stored as the literal the helpers below make: 'text' with doubled apostrophes.
  std::map<QString, QString> Promenne;
  // Builds Dokument from the module's data and the variables.
  std::function<void(tReport&)> Sestav;

  QTextDocument Dokument;
  // The separators the module wrote its numbers with: the program's when the report was
  // last prepared. Saving as a workbook reads the numbers back with them.
  TFormatSettings FormatCisel = FormatSettings();

  // Clears what was prepared before and builds the document again; without Sestav the
  // document stays as it is.
  void Priprav();
  Integer PocetStran();
  // Every page on the device, which takes the report's page layout.
  void Vykresli(QPagedPaintDevice& aZarizeni);
  // Writes the pages to a PDF file; a file that cannot be created raises EFOpenError.
  void UlozPdf(const QString& aSoubor);

private:
  // The body of a page in layout units (1/96 inch).
  QSizeF VelikostTela() const;
};

void NastavPromennouReportu(tReport& aReport, const QString& aJmeno, const QString& aText);
void NastavPromennouReportuAnoNe(tReport& aReport, const QString& aJmeno, Boolean aHodnota);
// The text of a variable set by the helpers above; empty for a variable not set.
QString DejPromennouReportu(const tReport& aReport, const QString& aJmeno);

// The language of the preview's own texts, one name per code the program knows.
struct tLokalizaceReportu {
  QString Jazyk = QStringLiteral("Czech");  // NOI18N: a key of the reports' texts
};
tLokalizaceReportu& LokalizaceReportu();
// Upper-cases the code first; an unknown code gives Czech; no component, nothing happens.
void NastavJazykReportu(tLokalizaceReportu* aLokalizace, const QString& aKod);
