// Workbooks for the inventory target and its seeds: zips of named parts, and the parts of
// a small inventory sheet, so that fuzzed bytes can stand for one part and reach its
// reader past the archive's checksums.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

using tCastiZipu = std::vector<std::pair<QByteArray, QByteArray>>;

// Writes the parts deflated in order; false when the file cannot be written.
bool UlozZip(const QString& aSoubor, const tCastiZipu& aCasti);

// The parts of an .xlsx whose first sheet has inventory headings and rows for a single
// plant, a row, a group and GPS points, its texts shared.
tCastiZipu CastiSesituXlsx();
// The parts of an .ods with the same kind of sheet, with repeated rows and cells.
tCastiZipu CastiSesituOds();
