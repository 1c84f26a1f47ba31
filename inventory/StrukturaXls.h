// A look at an old binary workbook's structure before FreeXL gets it: the workbook
// stream is found in the compound file, and its records are walked. A record longer
// than the format allows (FreeXL then reads past its buffers) or a sheet declaring more
// cells than the program reads (FreeXL allocates them all at once) is refused at once.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

// Cells a sheet's dimensions may declare: the rows and columns of its used range.
constexpr int64_t MaxDeklarovanychBunekXls = int64_t{4} << 20;

// "Sešit ... nelze přečíst: aCo." as EReadError.
[[noreturn]] void NelzePrecistXls(const QString& aSoubor, const QString& aCo);

// Raises EReadError naming aNazev when the structure is refused.
void KontrolujStrukturuXls(QByteArrayView aData, const QString& aNazev);
