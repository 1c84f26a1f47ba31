// Helpers of the printed reports, whose Czech and Slovak captions are tables of UTF-8
// literals. The Czech table carries its translation context and prints in the language of
// the interface; the Slovak one prints as written, the language the reports were set to.
#pragma once

#include "core/Format.h"

#include <QCoreApplication>
#include <QString>

struct tTextyReportu {
  const char* Kontext;  // nullptr: the captions print as written

  QString Text(const char* aText) const {
    return Kontext ? QCoreApplication::translate(Kontext, aText) : QString::fromUtf8(aText);
  }
};

inline QString CisloReportu(const char* aFormat, double aHodnota) {
  return Format(QString::fromLatin1(aFormat), {aHodnota});
}
