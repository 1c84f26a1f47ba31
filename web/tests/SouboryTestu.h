// Files of the web-service tests: whole contents, and a file time set back by days.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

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
  const qint64 ms = QDateTime::currentMSecsSinceEpoch() - static_cast<qint64>(aDni * 86400000.0);
  timespec casy[2];
  casy[0].tv_nsec = UTIME_OMIT;
  casy[1].tv_sec = static_cast<time_t>(ms / 1000);
  casy[1].tv_nsec = static_cast<long>(ms % 1000) * 1000000;
  ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(aSoubor).constData(), casy, AT_SYMLINK_NOFOLLOW), 0)
      << aSoubor.toStdString();
}
