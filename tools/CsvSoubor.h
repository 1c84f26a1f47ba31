// Comma-separated text as the data sources of data/ keep it: UTF-8, one record a line,
// fields with commas, quotes or line breaks in double quotes, a quote inside doubled.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct tRadekCsv {
  int Cislo;  // line of the text where the record starts, from 1
  QStringList Pole;
};

// The records of the text; blank lines are skipped. A quote left open raises an
// Exception naming the line where its field began.
std::vector<tRadekCsv> RozdelCsv(const QString& aText);
// RozdelCsv of a UTF-8 file; a file that cannot be read raises EFOpenError.
std::vector<tRadekCsv> NactiCsv(const QString& aSoubor);
