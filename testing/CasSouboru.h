// Ages a file for the tests and benchmarks of cache upkeep: its modification time set
// days back, the access time left alone.
#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>

// The modification time of a file, folder or link itself aDni days before now. False
// when it cannot be set.
inline bool ZestarniSoubor(const QString& aSoubor, double aDni) {
  const qint64 ms = QDateTime::currentMSecsSinceEpoch() - static_cast<qint64>(aDni * 86400000.0);
  timespec casy[2];
  casy[0].tv_sec = 0;
  casy[0].tv_nsec = UTIME_OMIT;
  casy[1].tv_sec = static_cast<time_t>(ms / 1000);
  casy[1].tv_nsec = static_cast<long>(ms % 1000) * 1000000;
  return utimensat(AT_FDCWD, QFile::encodeName(aSoubor).constData(), casy, AT_SYMLINK_NOFOLLOW) == 0;
}
