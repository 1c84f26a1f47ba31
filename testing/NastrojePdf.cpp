/*
 * Runs command-line tools for the tests and picks single values out of their text output.
 */
#include "testing/NastrojePdf.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

QString Spust(const QString& aProgram, const QStringList& aParametry) {
  QProcess p;
  p.start(aProgram, aParametry);
  // A program that cannot start also ends up here, as waitForFinished then returns false. The
  // failure is non-fatal, so the caller carries on with an empty string.
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << aProgram.toStdString() << " " << aParametry.join(' ').toStdString() << ": "
                  << p.readAllStandardError().toStdString();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString Radek(const QString& aVypis, const QString& aKlic) {
  // MultilineOption lets ^ match at each line start: key "Pages" on "Pages:   3" gives "3".
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(aKlic), QRegularExpression::MultilineOption)
          .match(aVypis);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}
