// Files of the web-service tests: whole contents, and a file time set back by days.
#pragma once

#include "testing/CasSouboru.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

inline QByteArray NactiSoubor(const QString& aSoubor) {
  QFile f(aSoubor);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the data, making the folders on the way.
inline void ZapisSoubor(const QString& aSoubor, const QByteArray& aData) {
  QDir().mkpath(QFileInfo(aSoubor).path());
  QFile f(aSoubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << aSoubor.toStdString();
  f.write(aData);
}

// The modification time of a file, folder or link itself aDni days before now.
inline void Zestarni(const QString& aSoubor, double aDni) {
  ASSERT_TRUE(ZestarniSoubor(aSoubor, aDni)) << aSoubor.toStdString();
}
