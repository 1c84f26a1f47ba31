// Helpers of the printed reports, whose Czech and Slovak captions are tables of UTF-16
// literals.
#pragma once

#include "core/Format.h"

#include <QString>

inline QString TextReportu(const char16_t* aText) { return QString::fromUtf16(aText); }

inline QString CisloReportu(const char* aFormat, double aHodnota) {
  return Format(QString::fromLatin1(aFormat), {aHodnota});
}
