/*
 * Turns pairs of group code and value into lines gathered in a memory buffer, which goes out to
 * the stream once it holds 32768 bytes. The code line comes first and the value follows; QString
 * values are encoded for the target version on the way. Nothing flushes on destruction, so whoever
 * uses the writer must call Flush at the end or the last lines are lost.
 */
#include "exchange/DxfZapis.h"

#include "core/Proudy.h"
#include "platform/Proud.h"

#include <charconv>

namespace {

constexpr size_t VelikostBufferu = 32768;

}  // namespace

QByteArray DxfKodujText(const QString& aText, tDxfVersion aVerze) {
  QString t = aText;
  // The pair goes first, so that CR LF gives one space and not two.
  t.replace(QLatin1String("\r\n"), QLatin1String(" "));
  t.replace(u'\r', u' ');
  t.replace(u'\n', u' ');
  if (aVerze >= Dxf2007) return t.toUtf8();
  QByteArray b = PrevedNa1250(t);
  // The loop matches byte i to character i, which needs equal lengths.
  if (b.size() != t.size()) return b;
  QByteArray r;
  r.reserve(b.size());
  for (qsizetype i = 0; i < t.size(); ++i) {
    // A question mark the source does not have marks a character the code page lacks: α becomes
    // "\U+03B1".
    if (b[i] == '?' && t[i] != u'?')
      r += QStringLiteral("\\U+%1").arg(t[i].unicode(), 4, 16, QLatin1Char('0')).toUpper().toLatin1();
    else
      r += b[i];
  }
  return r;
}

tDxfWriter::tDxfWriter(TStream& aCil, tDxf* aDxf, tDxfVersion aDxfVersion)
    : fCil(aCil), fDxfVersion(aDxfVersion), fDxf(aDxf) {
  fBuffer.reserve(VelikostBufferu + 256);
}

void tDxfWriter::Flush() {
  // The buffer is emptied after the write, so a raised error leaves it whole.
  if (!fBuffer.empty()) fCil.WriteBuffer(fBuffer.data(), static_cast<int64_t>(fBuffer.size()));
  fBuffer.clear();
}

void tDxfWriter::Radek(std::string_view aText) {
  fBuffer.append(aText);
  fBuffer.append("\r\n");
  if (fBuffer.size() >= VelikostBufferu) Flush();
}

void tDxfWriter::Kod(SmallInt aKod) {
  char b[8];
  const auto r = std::to_chars(b, b + sizeof b, aKod);
  Radek(std::string_view(b, static_cast<size_t>(r.ptr - b)));
}

void tDxfWriter::WriteInteger(SmallInt aKod, Integer aValue) {
  Kod(aKod);
  char b[16];
  const auto r = std::to_chars(b, b + sizeof b, aValue);
  Radek(std::string_view(b, static_cast<size_t>(r.ptr - b)));
}

void tDxfWriter::WriteDouble(SmallInt aKod, Double aValue) {
  Kod(aKod);
  char b[48];
  auto r = std::to_chars(b, b + sizeof b, aValue, std::chars_format::general, 15);
  // The general form turns scientific below 0.0001; DXF keeps the fixed form down to
  // 0.00001, with the same 15 significant digits and no trailing zeros.
  if (std::string_view(b, static_cast<size_t>(r.ptr - b)).ends_with("e-05")) {
    // The first significant digit is in the fifth decimal place, so fifteen of them end in the
    // nineteenth; 1.2345e-05 becomes 0.000012345.
    r = std::to_chars(b, b + sizeof b, aValue, std::chars_format::fixed, 19);
    while (r.ptr[-1] == '0') --r.ptr;
  }
  for (char* p = b; p < r.ptr; ++p)
    if (*p == 'e') *p = 'E';
  Radek(std::string_view(b, static_cast<size_t>(r.ptr - b)));
}

void tDxfWriter::WriteString(SmallInt aKod, const QString& aValue) {
  Kod(aKod);
  const QByteArray b = DxfKodujText(aValue, fDxfVersion);
  Radek(std::string_view(b.constData(), static_cast<size_t>(b.size())));
}

void tDxfWriter::WriteString(SmallInt aKod, const char* aValue) {
  Kod(aKod);
  Radek(aValue);
}

void tDxfWriter::TryWriteHandle(SmallInt aKod, uint64_t aValue) {
  if (fDxfVersion < DxfR13) return;
  Kod(aKod);
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, aValue, 16);
  for (char* p = b; p < r.ptr; ++p)
    if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
  Radek(std::string_view(b, static_cast<size_t>(r.ptr - b)));
}

void tDxfWriter::TryWriteSubclassMarker(const char* aValue) {
  if (fDxfVersion >= DxfR13) WriteString(100, aValue);
}

void tDxfWriter::TryWriteSubclassMarker_2004(const char* aValue) {
  if (fDxfVersion >= Dxf2004) WriteString(100, aValue);
}
