#include "project/BezpecneUlozeni.h"

#include "core/Soubory.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
QString PopisChyby(int aErrno) { return QString::fromLocal8Bit(std::strerror(aErrno)); }

[[noreturn]] void ChybaZapisu(const QString& aNazev, int aErrno) {
  throw EWriteError(QStringLiteral("Chyba při zápisu do souboru \"%1\": %2").arg(aNazev, PopisChyby(aErrno)));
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
}  // namespace

int tSouboroveKroky::Vytvor(const QString& aNazev) {
  const QByteArray nazev = QFile::encodeName(aNazev);
  ::unlink(nazev.constData());
  // O_EXCL: a link planted under the temporary name is not followed.
  const int f = ::open(nazev.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (f < 0)
    throw EFOpenError(QStringLiteral("Nelze vytvořit soubor \"%1\". %2").arg(aNazev, PopisChyby(errno)));
  return f;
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

void BezpecneUloz(const QString& aSoubor, Boolean aZalohovat, Integer aBuffer,
                  const std::function<void(TStream&)>& aZapis, tSouboroveKroky& aKroky) {
  const QString docasny = NazevDocasnehoSouboru(aSoubor);
  const QByteArray docasnyC = QFile::encodeName(docasny);
  const int f = aKroky.Vytvor(docasny);
  try {
    try {
      struct stat puvodni;
      if (::stat(QFile::encodeName(aSoubor).constData(), &puvodni) == 0) ::fchmod(f, puvodni.st_mode & 07777);
      tZapisSouboru s(aKroky, f, docasny, aBuffer);
      aZapis(s);
      s.Vyprazdni();
    } catch (...) {
      ::close(f);
      throw;
    }
    aKroky.DokonciAZavri(f, docasny);
    if (aZalohovat) aKroky.Zalohuj(aSoubor);
    aKroky.Nahrad(docasny, aSoubor);
  } catch (...) {
    ::unlink(docasnyC.constData());
    throw;
  }
}
