// A look at an old binary workbook's structure before FreeXL gets it: the workbook
// stream is found in the compound file, and its records are walked. A record longer
// than the format allows (FreeXL then reads past its buffers) or a sheet declaring more
// cells than the program reads (FreeXL allocates them all at once) is refused at once, and
// so is a damaged table of shared strings (on which FreeXL reads no sheet at all).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

// The file's little-endian numbers at aOd (the caller checks that they are there).
inline uint16_t CtiU16Xls(QByteArrayView aData, qsizetype aOd) {
  const auto* b = reinterpret_cast<const uint8_t*>(aData.data()) + aOd;
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}
inline uint32_t CtiU32Xls(QByteArrayView aData, qsizetype aOd) {
  const auto* b = reinterpret_cast<const uint8_t*>(aData.data()) + aOd;
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

// Cells a sheet's dimensions may declare: the rows and columns of its used range.
constexpr int64_t MaxDeklarovanychBunekXls = int64_t{4} << 20;

// "Sešit ... nelze přečíst: aCo." as EReadError.
[[noreturn]] void NelzePrecistXls(const QString& aSoubor, const QString& aCo);

// Raises EReadError naming aNazev when the structure is refused (a damaged table of
// shared strings too); answers the workbook stream whose records were checked, and the
// sheets it lists in aPocetListu.
QByteArray KontrolujStrukturuXls(QByteArrayView aData, const QString& aNazev, int* aPocetListu = nullptr);
