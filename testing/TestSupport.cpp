#include "testing/TestSupport.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir& KorenTestu() {
  static QTemporaryDir dir;
  return dir;
}

}  // namespace

void PripravTestovaciProstredi() {
  QString home = KorenTestu().path();
  setenv("HOME", home.toLocal8Bit().constData(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit().constData(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").toLocal8Bit().constData(), 1);
  setenv("XDG_STATE_HOME", (home + "/.local/state").toLocal8Bit().constData(), 1);
  QStandardPaths::setTestModeEnabled(true);
}

QString DocasnaSlozkaTestu() {
  static int pocitadlo = 0;
  QString path = KorenTestu().path() + QStringLiteral("/t%1/").arg(++pocitadlo);
  QDir().mkpath(path);
  return path;
}

QString SlozkaTestovacichDat() {
  const char* env = std::getenv("TVL_TEST_DATA");
  QString path = env ? QString::fromLocal8Bit(env) : QStringLiteral("tests/data");
  return path.endsWith('/') ? path : path + '/';
}
