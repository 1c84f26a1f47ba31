#include "testing/PythonJson.h"

#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

QJsonObject SpustPythonJson(const char* aSkript, const QStringList& aArgumenty) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(aSkript)} + aArgumenty);
  // A check that takes seconds alone can take minutes on a loaded machine: only a hang is
  // cut off here, well before the test program's own time-out.
  if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << p.readAllStandardError().toStdString();
    return {};
  }
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
