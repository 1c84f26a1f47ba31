#include "platform/ChybySouboru.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

QString PopisChybySouboru(const QFileDevice& aSoubor) {
  // Before anything below can change it.
  const int chyba = errno;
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
    case QFileDevice::ResourceError: return PopisChybySystemu(ENOSPC);
    // These come right from a failed call of the system, which left its cause.
    case QFileDevice::ReadError: return chyba != 0 ? PopisChybySystemu(chyba) : QStringLiteral("Chyba při čtení.");
    case QFileDevice::WriteError:
      return chyba != 0 ? PopisChybySystemu(chyba) : QStringLiteral("Chyba při zápisu (disk může být plný).");
    case QFileDevice::RemoveError:
    case QFileDevice::RenameError:
      if (chyba != 0) return PopisChybySystemu(chyba);
      [[fallthrough]];
    default: return QStringLiteral("Chyba souboru.");
  }
}

QString PopisChybySystemu(int aErrno) {
  switch (aErrno) {
    case ENOSPC: return QStringLiteral("Na disku není dost místa.");
    case EDQUOT: return QStringLiteral("Byla překročena disková kvóta.");
    case EFBIG: return QStringLiteral("Soubor by překročil největší povolenou velikost.");
    case EROFS: return QStringLiteral("Disk je jen pro čtení.");
    case EACCES:
    case EPERM: return QStringLiteral("Chybí oprávnění.");
    case EIO: return QStringLiteral("Zařízení ohlásilo chybu čtení nebo zápisu.");
    case ENOENT: return QStringLiteral("Soubor nebo složka neexistuje.");
    case EISDIR: return QStringLiteral("Je to složka, ne soubor.");
    case ENOTDIR: return QStringLiteral("Část cesty není složka.");
    case ENAMETOOLONG: return QStringLiteral("Název souboru je příliš dlouhý.");
    case ELOOP: return QStringLiteral("Cesta obsahuje příliš mnoho symbolických odkazů.");
    case EEXIST: return QStringLiteral("Soubor již existuje.");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("Soubor je používán jiným programem.");
    case EMFILE:
    case ENFILE: return QStringLiteral("Je otevřeno příliš mnoho souborů.");
    case ENOMEM: return QStringLiteral("Nedostatek paměti.");
    case EXDEV: return QStringLiteral("Soubor nelze přesunout na jiný disk.");
    case ENXIO:
    case ENODEV: return QStringLiteral("Zařízení není připojeno.");
    default: return QStringLiteral("Systémová chyba č. %1.").arg(aErrno);
  }
}
