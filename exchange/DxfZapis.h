// The writer of text DXF: one pair is a line with the group code and a line with the
// value, each ending in CR LF. Older versions than 2007 hold text in the 8-bit code
// page (Windows-1250), where a character it lacks is written as "\U+" and its four
// hexadecimal digits; 2007 and later hold UTF-8, as their readers expect.
#pragma once

#include "core/Typy.h"
#include "exchange/DxfVerze.h"

#include <QString>
#include <string>

class TStream;
class tDxf;

class tDxfWriter {
public:
  tDxfWriter(TStream& aCil, tDxf* aDxf, tDxfVersion aDxfVersion);
  tDxfWriter(const tDxfWriter&) = delete;
  tDxfWriter& operator=(const tDxfWriter&) = delete;

  void WriteInteger(SmallInt aKod, Integer aValue);
  // 15 significant digits, "." as decimal point, no trailing zeros.
  void WriteDouble(SmallInt aKod, Double aValue);
  // Line breaks inside the text become spaces.
  void WriteString(SmallInt aKod, const QString& aValue);
  void WriteString(SmallInt aKod, const char* aValue);
  // Upper-case hexadecimal, R13 and later only.
  void TryWriteHandle(SmallInt aKod, uint64_t aValue);
  // Group 100, R13 and later only.
  void TryWriteSubclassMarker(const char* aValue);
  // Group 100, 2004 and later only.
  void TryWriteSubclassMarker_2004(const char* aValue);
  void Kod_Section() { WriteString(0, "SECTION"); }
  void Kod_EndSec() { WriteString(0, "ENDSEC"); }
  // Writes out what the buffer holds; errors of the stream pass on.
  void Flush();

  tDxfVersion DxfVersion() const { return fDxfVersion; }
  tDxf* Dxf() const { return fDxf; }

private:
  void Radek(std::string_view aText);
  void Kod(SmallInt aKod);

  TStream& fCil;
  tDxfVersion fDxfVersion;
  tDxf* fDxf;
  std::string fBuffer;
};

// The text as the writer puts it into a file of the version.
QByteArray DxfKodujText(const QString& aText, tDxfVersion aVerze);
