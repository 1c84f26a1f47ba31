// A report saved for other programs: as a workbook (.xlsx, .ods), a text document (RTF,
// .odt, HTML), plain text or CSV. The document's tables give rows of cells, each
// paragraph outside them a row of one cell; in the workbooks a cell that reads as a
// number in the separators the report was written with ("1 234,50", "1,234.50") is a
// number.
#pragma once

#include "core/Typy.h"

struct TFormatSettings;
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

class QTextDocument;
class tReport;
struct TFormatSettings;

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
// Reads the number a cell shows with the settings' decimal separator, its digits
// ungrouped or grouped by threes with the settings' thousands separator or a space of
// any width ("-1 234,5" in Czech, "-1,234.5" in English).
class tCislaBunekReportu {
public:
  explicit tCislaBunekReportu(const TFormatSettings& aNastaveni);
  // False for any other text.
  Boolean Precti(const QString& aText, double& aCislo) const;

private:
  QRegularExpression fVzor;
  QChar fSkupiny, fDesetinny;
};

// Writes the prepared report; a file that cannot be written raises.
void UlozReport(const tReport& aReport, const QString& aSoubor, tFormatReportu aFormat);
