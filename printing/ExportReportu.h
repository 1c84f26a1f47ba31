// A report saved for other programs: as a workbook (.xlsx, .ods), a text document (RTF,
// .odt, HTML), plain text or CSV. The document's tables give rows of cells, each
// paragraph outside them a row of one cell; in the workbooks a cell that reads as a
// number ("1 234,50") is a number.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QStringList>
#include <vector>

class QTextDocument;
class tReport;

enum class tFormatReportu { Xlsx, Rtf, Ods, Odt, Html, Text, Csv };

struct tPopisFormatuReportu {
  tFormatReportu Format;
  const char* Filtr;  // translated where shown, context "ExportReportu"
  const char* Pripona;
};
// In the order the save dialog offers them.
const std::vector<tPopisFormatuReportu>& FormatyReportu();

// The rows of the document in reading order.
std::vector<QStringList> RadkyReportu(const QTextDocument& aDokument);
// The number a cell shows in the Czech form ("-1 234,5"), false for any other text.
Boolean CisloZBunkyReportu(const QString& aText, double& aCislo);

// Writes the prepared report; a file that cannot be written raises.
void UlozReport(const tReport& aReport, const QString& aSoubor, tFormatReportu aFormat);
