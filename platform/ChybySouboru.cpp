#include "platform/ChybySouboru.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

QString PopisChybySouboru(const QFileDevice& aSoubor) {
  const QString nazev = aSoubor.fileName();
  const QFileInfo info(nazev);
  if (info.isDir()) return QStringLiteral("Je to složka, ne soubor.");
  if (!info.exists()) {
    if (!info.absoluteDir().exists()) return QStringLiteral("Složka neexistuje.");
    if (aSoubor.openMode() == QIODevice::NotOpen && aSoubor.error() == QFileDevice::OpenError)
      return QStringLiteral("Soubor nebyl nalezen.");
  }
  switch (aSoubor.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      if (info.exists() ? !info.isReadable() || !info.isWritable() : !QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("Přístup byl odepřen.");
      return QStringLiteral("Soubor nelze otevřít.");
    case QFileDevice::ReadError: return QStringLiteral("Chyba při čtení.");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError: return QStringLiteral("Chyba při zápisu (disk může být plný).");
    default: return QStringLiteral("Chyba souboru.");
  }
}
