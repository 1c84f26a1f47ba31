// Scripts run by Debian's Python 3, which has the field's readers (openpyxl, ezdxf) that
// the tests check our files with.
#pragma once

#include <QJsonObject>
#include <QStringList>

// What the script prints as one JSON object; fails the test and gives an empty object
// when the script fails.
QJsonObject SpustPythonJson(const char* aSkript, const QStringList& aArgumenty);
