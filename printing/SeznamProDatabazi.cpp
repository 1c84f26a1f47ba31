#include "printing/SeznamProDatabazi.h"

#include "platform/ChybySouboru.h"
#include "platform/ZnameSlozky.h"

#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

namespace {

QString PopisChybyOtevreni(int aChyba) {
  switch (aChyba) {
    case ELOOP:
      return QCoreApplication::translate("SeznamProDatabazi", "Na místě souboru je symbolický odkaz.");
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("SeznamProDatabazi", "Přístup byl odepřen.");
    case EISDIR:
      return QCoreApplication::translate("SeznamProDatabazi", "Je to složka, ne soubor.");
    case ENOENT:
      return QCoreApplication::translate("SeznamProDatabazi", "Složka neexistuje.");
    default:
      return QCoreApplication::translate("SeznamProDatabazi", "Soubor nelze vytvořit.");
  }
}

}  // namespace

QString CestaSeznamuProDatabazi() { return ZnamaSlozkaDocasna() + QStringLiteral("/ProjektTV.csv"); }

QString ZapisSeznamProDatabazi(const QString& aSoubor, const QString& aText) {
  // Opened without truncating, so that a file found to be someone else's stays as it was.
  const int fd = ::open(QFile::encodeName(aSoubor).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return PopisChybyOtevreni(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    ::close(fd);
    return QCoreApplication::translate("SeznamProDatabazi", "Soubor patří jinému uživateli.");
  }
  QFile soubor(aSoubor);
  if (!soubor.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return PopisChybySouboru(soubor);
  }
  QByteArray data(aText.size() * 2, Qt::Uninitialized);
  qToLittleEndian<char16_t>(aText.utf16(), aText.size(), data.data());
  if (!soubor.resize(0) || soubor.write(data) != data.size() || !soubor.flush()) return PopisChybySouboru(soubor);
  return {};
}
