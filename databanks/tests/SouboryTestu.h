// Whole files read and written by the databank tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Empty when the file cannot be read.
inline QByteArray Obsah(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Zapis(const QString& aSoubor, const QByteArray& aData) {
  QFile f(aSoubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aData);
}
