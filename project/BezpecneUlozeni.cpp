#include "project/BezpecneUlozeni.h"

#include "core/Soubory.h"
#include "platform/ChybySouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <QCoreApplication>

namespace {
[[noreturn]] void ChybaZapisu(const QString& aNazev, int aErrno) {
  throw EWriteError(QCoreApplication::translate("BezpecneUlozeni", "Chyba při zápisu do souboru \"%1\": %2").arg(aNazev, PopisChybySystemu(aErrno)));
}

// A file written through the steps, with an optional buffer. Seeking back is allowed
// for writers that patch a length in afterwards.
class tZapisSouboru : public TStream {
public:
  tZapisSouboru(tSouboroveKroky& aKroky, int aSoubor, QString aNazev, Integer aBuffer)
      : fKroky(aKroky), fSoubor(aSoubor), fNazev(std::move(aNazev)) {
    fBuffer.reserve(static_cast<size_t>(std::max(aBuffer, 0)));
  }

  int64_t Read(void*, int64_t) override { return 0; }

  int64_t Write(const void* aData, int64_t aPocet) override {
    if (aPocet <= 0) return 0;
    const auto* data = static_cast<const uint8_t*>(aData);
    if (static_cast<int64_t>(fBuffer.size()) + aPocet > static_cast<int64_t>(fBuffer.capacity())) {
      Vyprazdni();
      if (aPocet >= static_cast<int64_t>(fBuffer.capacity())) {
        ZapisPrimo(data, aPocet);
        Posun(aPocet);
        return aPocet;
      }
    }
    fBuffer.insert(fBuffer.end(), data, data + aPocet);
    Posun(aPocet);
    return aPocet;
  }

  int64_t Seek(int64_t aOffset, TSeekOrigin aOrigin) override {
    int64_t cil = aOrigin == TSeekOrigin::soBeginning ? aOffset
                  : aOrigin == TSeekOrigin::soCurrent ? fPozice + aOffset
                                                      : fVelikost + aOffset;
    if (cil == fPozice) return fPozice;
    Vyprazdni();
    if (cil < 0 || ::lseek(fSoubor, cil, SEEK_SET) < 0) ChybaZapisu(fNazev, cil < 0 ? EINVAL : errno);
    fPozice = cil;
    return fPozice;
  }

  int64_t Size() override { return fVelikost; }

  void Vyprazdni() {
    if (fBuffer.empty()) return;
    ZapisPrimo(fBuffer.data(), static_cast<int64_t>(fBuffer.size()));
    fBuffer.clear();
  }

private:
  void Posun(int64_t aPocet) {
    fPozice += aPocet;
    fVelikost = std::max(fVelikost, fPozice);
  }

  void ZapisPrimo(const uint8_t* aData, int64_t aPocet) {
    while (aPocet > 0) {
      const int64_t n = fKroky.Zapis(fSoubor, aData, aPocet);
      if (n < 0 && errno == EINTR) continue;
      // A write that moves nothing would loop for ever; the disk is full.
      if (n <= 0) ChybaZapisu(fNazev, n == 0 ? ENOSPC : errno);
      aData += n;
      aPocet -= n;
    }
  }

  tSouboroveKroky& fKroky;
  int fSoubor;
  QString fNazev;
  std::vector<uint8_t> fBuffer;
  int64_t fPozice = 0;
  int64_t fVelikost = 0;
};

// Makes a rename durable: the directory entry is flushed too. Some file systems refuse
// to sync a directory, which loses nothing that a rename could.
void SynchronizujSlozku(const QString& aSoubor) {
  const QByteArray slozka = QFile::encodeName(QFileInfo(aSoubor).absolutePath());
  const int d = ::open(slozka.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return;
  ::fsync(d);
  ::close(d);
}
// The file a save must replace: a symbolic link's target (followed to its end), so that
// the link stays in place; any other name as it is.
QString CilOdkazu(const QString& aSoubor) {
  QFileInfo f(aSoubor);
  for (int hloubka = 0; hloubka < 40 && f.isSymLink(); ++hloubka) f.setFile(f.symLinkTarget());
  return f.isSymLink() ? aSoubor : f.absoluteFilePath();
}
}  // namespace

int tSouboroveKroky::Vytvor(const QString& aSoubor, QString& aDocasny) {
  // A name of its own for each writer: two processes saving one file never remove or
  // mix each other's temporary file. O_EXCL: a link planted under the name is not followed.
  int chyba = EEXIST;
  for (int pokus = 0; pokus < 100 && chyba == EEXIST; ++pokus) {
    aDocasny = NazevDocasnehoSouboru(aSoubor) +
               QString::number(QRandomGenerator::global()->bounded(0x1000000), 16).rightJustified(6, u'0');
    const int f = ::open(QFile::encodeName(aDocasny).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f >= 0) {
      // Tells OdstranOpusteneDocasneSoubory that the file is being written; the lock
      // goes with the descriptor, also when the process is killed.
      ::flock(f, LOCK_EX | LOCK_NB);
      return f;
    }
    chyba = errno;
  }
  throw EFOpenError(QCoreApplication::translate("BezpecneUlozeni", "Soubor \"%1\" nelze uložit, vedle něj nelze vytvořit pracovní soubor. %2")
                        .arg(aSoubor, PopisChybySystemu(chyba)));
}

int64_t tSouboroveKroky::Zapis(int aSoubor, const void* aData, int64_t aPocet) {
  return ::write(aSoubor, aData, static_cast<size_t>(aPocet));
}

void tSouboroveKroky::DokonciAZavri(int aSoubor, const QString& aNazev) {
  const int chybaSync = ::fsync(aSoubor) == 0 ? 0 : errno;
  const int chybaClose = ::close(aSoubor) == 0 ? 0 : errno;
  if (chybaSync) ChybaZapisu(aNazev, chybaSync);
  if (chybaClose) ChybaZapisu(aNazev, chybaClose);
}

void tSouboroveKroky::Zalohuj(const QString& aSoubor) {
  QFileInfo f(aSoubor);
  if (f.isFile() && f.size() > 0) ZalohujSoubor(aSoubor, false, false);
}

void tSouboroveKroky::Nahrad(const QString& aZdroj, const QString& aCil) {
  if (::rename(QFile::encodeName(aZdroj).constData(), QFile::encodeName(aCil).constData()) != 0)
    ChybaZapisu(aCil, errno);
  SynchronizujSlozku(aCil);
}

tSouboroveKroky& VychoziSouboroveKroky() {
  static tSouboroveKroky kroky;
  return kroky;
}

QString NazevDocasnehoSouboru(const QString& aSoubor) { return aSoubor + QStringLiteral(".~tmp"); }

namespace {
// A file nobody wrote for this long and nobody holds locked was left by a killed save
// (a new one is locked a moment after it is created).
constexpr time_t StariOpustenehoSouboru = 10;

Boolean JeDocasnaPripona(QStringView aPripona) {
  return aPripona.size() == 6 && std::all_of(aPripona.begin(), aPripona.end(), [](QChar c) {
           return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
         });
}

void OdstranOpustenySoubor(const QByteArray& aCesta) {
  // Only a regular file is opened at all: opening a device can do something.
  struct stat predem;
  if (::lstat(aCesta.constData(), &predem) != 0 || !S_ISREG(predem.st_mode)) return;
  const int f = ::open(aCesta.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (f < 0) return;
  struct stat s, znovu;
  if (::fstat(f, &s) == 0 && S_ISREG(s.st_mode) && s.st_mtime + StariOpustenehoSouboru < ::time(nullptr) &&
      ::flock(f, LOCK_EX | LOCK_NB) == 0 && ::lstat(aCesta.constData(), &znovu) == 0 && znovu.st_dev == s.st_dev &&
      znovu.st_ino == s.st_ino)
    ::unlink(aCesta.constData());
  ::close(f);
}
}  // namespace

void OdstranOpusteneDocasneSoubory(const QString& aSoubor) {
  const QFileInfo docasny(NazevDocasnehoSouboru(aSoubor));
  const QString zacatek = docasny.fileName();
  const QDir slozka = docasny.absoluteDir();
  // Compared by hand: the project's own name may hold wildcard characters.
  for (const QString& n : slozka.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!n.startsWith(zacatek) || !JeDocasnaPripona(QStringView(n).mid(zacatek.size()))) continue;
    OdstranOpustenySoubor(QFile::encodeName(slozka.filePath(n)));
  }
}

void BezpecneUloz(const QString& aSoubor, Boolean aZalohovat, Integer aBuffer,
                  const std::function<void(TStream&)>& aZapis, tSouboroveKroky& aKroky) {
  // Past a file-size limit write() fails with EFBIG, a write error like any other,
  // instead of the signal killing the program with the drawing unsaved.
  static const bool bezSignaluVelikosti = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  (void)bezSignaluVelikosti;
  const QString soubor = CilOdkazu(aSoubor);
  OdstranOpusteneDocasneSoubory(soubor);
  QString docasny;
  const int f = aKroky.Vytvor(soubor, docasny);
  const QByteArray docasnyC = QFile::encodeName(docasny);
  try {
    try {
      struct stat puvodni;
      if (::stat(QFile::encodeName(soubor).constData(), &puvodni) == 0) ::fchmod(f, puvodni.st_mode & 07777);
      tZapisSouboru s(aKroky, f, aSoubor, aBuffer);
      aZapis(s);
      s.Vyprazdni();
    } catch (...) {
      ::close(f);
      throw;
    }
    aKroky.DokonciAZavri(f, aSoubor);
    if (aZalohovat) aKroky.Zalohuj(soubor);
    aKroky.Nahrad(docasny, soubor);
  } catch (...) {
    ::unlink(docasnyC.constData());
    throw;
  }
}
