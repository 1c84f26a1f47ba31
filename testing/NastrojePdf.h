// The Debian PDF tools the output tests read our files with.
#pragma once

#include <QString>
#include <QStringList>

// What the program prints; fails the test when it does not end well.
QString Spust(const QString& aProgram, const QStringList& aParametry);
// The value of "Key: value" in a tool's listing.
QString Radek(const QString& aVypis, const QString& aKlic);
