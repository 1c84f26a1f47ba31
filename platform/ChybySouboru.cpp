#include "platform/ChybySouboru.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>
#include <QCoreApplication>

namespace {

// Causes that lie in the disk or the system, never in the file asked for: errno holding
// one of them comes from the failed call, not from an earlier harmless one (a missing file
// looked for leaves ENOENT behind, a folder not listed EACCES).
bool JePricinaSystemu(int aErrno) {
  switch (aErrno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EROFS:
    case EIO:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case ENAMETOOLONG:
    case ELOOP:
    case ETXTBSY:
    case EBUSY: return true;
    default: return false;
  }
}

// Why writing into aCesta (a file or a folder) is refused: EROFS, EACCES...; 0 when it is not.
int OdmitnutiZapisu(const QString& aCesta) {
  return ::access(QFile::encodeName(aCesta).constData(), W_OK) == 0 ? 0 : errno;
}

QString PopisOdmitnuti(int aErrno) {
  return aErrno == EACCES || aErrno == EPERM ? QCoreApplication::translate("ChybySouboru", "Přístup byl odepřen.")
                                             : PopisChybySystemu(aErrno);
}

}  // namespace

QString PopisChybySouboru(const QFileDevice& aSoubor) {
  // Before anything below can change it.
  const int chyba = errno;
  const QString nazev = aSoubor.fileName();
  const QFileInfo info(nazev);
  if (info.isDir()) return QCoreApplication::translate("ChybySouboru", "Je to složka, ne soubor.");
  if (!info.exists() && !info.absoluteDir().exists()) return QCoreApplication::translate("ChybySouboru", "Složka neexistuje.");
  // A full or read-only disk fails a file whether it exists or is being made.
  if (JePricinaSystemu(chyba)) return PopisChybySystemu(chyba);
  switch (aSoubor.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError: {
      if (info.exists()) {
        if (!info.isReadable()) return QCoreApplication::translate("ChybySouboru", "Přístup byl odepřen.");
        if (const int odmitnuti = OdmitnutiZapisu(nazev)) return PopisOdmitnuti(odmitnuti);
        return QCoreApplication::translate("ChybySouboru", "Soubor nelze otevřít.");
      }
      // Missing: not found when it was to be read, else the folder refused the new file.
      if (chyba != ENOENT)
        if (const int odmitnuti = OdmitnutiZapisu(info.absolutePath())) return PopisOdmitnuti(odmitnuti);
      return QCoreApplication::translate("ChybySouboru", "Soubor nebyl nalezen.");
    }
    case QFileDevice::ResourceError: return PopisChybySystemu(ENOSPC);
    // These come right from a failed call of the system, which left its cause.
    case QFileDevice::ReadError: return chyba != 0 ? PopisChybySystemu(chyba) : QCoreApplication::translate("ChybySouboru", "Chyba při čtení.");
    case QFileDevice::WriteError:
      return chyba != 0 ? PopisChybySystemu(chyba) : QCoreApplication::translate("ChybySouboru", "Chyba při zápisu (disk může být plný).");
    case QFileDevice::RemoveError:
    case QFileDevice::RenameError:
      if (chyba != 0) return PopisChybySystemu(chyba);
      [[fallthrough]];
    default: return QCoreApplication::translate("ChybySouboru", "Chyba souboru.");
  }
}

QString PopisChybySystemu(int aErrno) {
  switch (aErrno) {
    case ENOSPC: return QCoreApplication::translate("ChybySouboru", "Na disku není dost místa.");
    case EDQUOT: return QCoreApplication::translate("ChybySouboru", "Byla překročena disková kvóta.");
    case EFBIG: return QCoreApplication::translate("ChybySouboru", "Soubor by překročil největší povolenou velikost.");
    case EROFS: return QCoreApplication::translate("ChybySouboru", "Disk je jen pro čtení.");
    case EACCES:
    case EPERM: return QCoreApplication::translate("ChybySouboru", "Chybí oprávnění.");
    case EIO: return QCoreApplication::translate("ChybySouboru", "Zařízení ohlásilo chybu čtení nebo zápisu.");
    case ENOENT: return QCoreApplication::translate("ChybySouboru", "Soubor nebo složka neexistuje.");
    case EISDIR: return QCoreApplication::translate("ChybySouboru", "Je to složka, ne soubor.");
    case ENOTDIR: return QCoreApplication::translate("ChybySouboru", "Část cesty není složka.");
    case ENAMETOOLONG: return QCoreApplication::translate("ChybySouboru", "Název souboru je příliš dlouhý.");
    case ELOOP: return QCoreApplication::translate("ChybySouboru", "Cesta obsahuje příliš mnoho symbolických odkazů.");
    case EEXIST: return QCoreApplication::translate("ChybySouboru", "Soubor již existuje.");
    case EBUSY:
    case ETXTBSY: return QCoreApplication::translate("ChybySouboru", "Soubor je používán jiným programem.");
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("ChybySouboru", "Je otevřeno příliš mnoho souborů.");
    case ENOMEM: return QCoreApplication::translate("ChybySouboru", "Nedostatek paměti.");
    case EXDEV: return QCoreApplication::translate("ChybySouboru", "Soubor nelze přesunout na jiný disk.");
    case ENXIO:
    case ENODEV: return QCoreApplication::translate("ChybySouboru", "Zařízení není připojeno.");
    default: return QCoreApplication::translate("ChybySouboru", "Systémová chyba č. %1.").arg(aErrno);
  }
}
