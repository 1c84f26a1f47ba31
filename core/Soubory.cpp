/*
 * Backs up files before they are rewritten, cleans file names, measures free space and moves whole
 * files to and from streams. A backup is made in two ways: ZalohujSoubor copies and leaves the
 * original in place, PrejmenujNaZalohu moves the original away. Copies and streams are written
 * through QSaveFile, so the target changes only at the commit. A failed write is thrown with the
 * system's reason, and ZalohujSoubor catches it and reports it itself.
 */
#include "core/Soubory.h"

#include "platform/Aplikace.h"
#include "platform/ChybySouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QCoreApplication>

namespace {

// Delphi's ChangeFileExt: the extension starts at the last dot of the file name.
QString ZmenPriponu(const QString& aSoubor, const QString& aPripona) {
  int lomitko = aSoubor.lastIndexOf(u'/');
  int tecka = aSoubor.lastIndexOf(u'.');
  // A dot before the last slash belongs to a folder: "/data.d/a" has no extension and becomes
  // "/data.d/a.bak".
  if (tecka <= lomitko) return aSoubor + aPripona;
  return aSoubor.left(tecka) + aPripona;
}

QString Pripona(const QString& aSoubor) {
  int lomitko = aSoubor.lastIndexOf(u'/');
  int tecka = aSoubor.lastIndexOf(u'.');
  return tecka > lomitko ? aSoubor.mid(tecka) : QString();
}

void ZkopirujDoZalohy(const QString& aSoubor, const QString& aZaloha) {
  TFileStream zdroj(aSoubor, TFileStream::fmOpenRead);
  // An empty file keeps the old backup.
  if (zdroj.Size() == 0) return;
  // Written beside and renamed when complete, so a failed copy leaves the old backup.
  QSaveFile cil(aZaloha);
  if (!cil.open(QIODevice::WriteOnly))
    throw EFOpenError(QCoreApplication::translate("Soubory", "Nelze vytvořit soubor \"%1\". %2").arg(aZaloha, PopisChybySouboru(cil)));
  std::vector<char> blok(1 << 20);
  for (;;) {
    const int64_t n = zdroj.Read(blok.data(), static_cast<int64_t>(blok.size()));
    if (n <= 0) break;
    // A write cut short (the disk filling up) is written on, so that the next call
    // fails with the cause.
    for (int64_t hotovo = 0; hotovo < n;) {
      const qint64 z = cil.write(blok.data() + hotovo, n - hotovo);
      // Zero counts as a failure too, otherwise a write that makes no progress would repeat for
      // ever.
      if (z <= 0)
        throw EWriteError(QCoreApplication::translate("Soubory", "Do souboru \"%1\" nelze zapisovat. %2").arg(aZaloha, PopisChybySouboru(cil)));
      hotovo += z;
    }
  }
  // Only the commit renames the copy over the old backup; an exception thrown earlier discards the
  // unfinished file.
  if (!cil.commit())
    throw EWriteError(QCoreApplication::translate("Soubory", "Nelze vytvořit soubor \"%1\". %2").arg(aZaloha, PopisChybySouboru(cil)));
}

}  // namespace

QString NazevZalohy(const QString& aSoubor, bool aVlnovkovaPripona) {
  if (!aVlnovkovaPripona) return ZmenPriponu(aSoubor, QStringLiteral(".bak"));
  QString pripona = Pripona(aSoubor);
  // mid(1) drops the dot, so ".prj" becomes ".~prj".
  return ZmenPriponu(aSoubor, pripona.isEmpty() ? QStringLiteral(".~") : QStringLiteral(".~") + pripona.mid(1));
}

void ZalohujSoubor(const QString& aSoubor, bool aPrerusitPriChybe, bool aVlnovkovaPripona) {
  if (!QFileInfo(aSoubor).isFile()) return;
  QString zaloha = NazevZalohy(aSoubor, aVlnovkovaPripona);
  // A file that is its own backup is left alone: "a.bak" would be copied onto itself, and "a.BAK"
  // is taken for the same file.
  if (zaloha.compare(aSoubor, Qt::CaseInsensitive) == 0) return;
  try {
    ZkopirujDoZalohy(aSoubor, zaloha);
  } catch (...) {
    // The exception ends here, so without aPrerusitPriChybe the caller goes on although no new
    // backup was made.
    ZpracujNezachycenouVyjimku(std::current_exception());
    if (aPrerusitPriChybe) Abort();
  }
}

void PrejmenujNaZalohu(const QString& aSoubor) {
  QFile soubor(aSoubor);
  if (!soubor.exists()) return;
  // A file that cannot be read counts as not empty.
  bool prazdny = soubor.open(QIODevice::ReadOnly) && soubor.size() == 0;
  soubor.close();
  if (prazdny) {
    QFile::remove(aSoubor);
    return;
  }
  QString zaloha = ZmenPriponu(aSoubor, QStringLiteral(".bak"));
  // QFile::rename does not overwrite, so the old backup has to go first. When it cannot be
  // removed, the file stays under its own name.
  if (QFile::exists(zaloha) && !QFile::remove(zaloha)) return;
  QFile::rename(aSoubor, zaloha);
}

QString UpravNazevSouboru(const QString& aText) {
  static const char16_t co[] = u"\\/:*?\"<>|";
  static const char16_t cim[] = u"__-._'___";
  QString r = aText;
  // The tables are paired by position and the zero ending the first one ends the loop, so a
  // character added to one needs its partner in the other. "a/b:c" gives "a_b-c".
  for (size_t i = 0; co[i]; ++i) r.replace(QChar(co[i]), QChar(cim[i]));
  return r;
}

QString NahradNepovoleneZnaky(const QString& aText) {
  QString r = aText;
  for (QChar& c : r)
    if (c.unicode() < 32 || QStringView(u"\"*/:<>?\\|").contains(c)) c = u'_';
  return r;
}

int64_t VolneMistoNaDisku(const QString& aCesta) {
  if (!QFileInfo(aCesta).isAbsolute()) return 0;
  QStorageInfo disk(aCesta);
  if (!disk.isValid() || !disk.isReady()) return 0;
  // Qt answers a size it cannot tell with -1, which becomes 0 here.
  return std::max<int64_t>(disk.bytesAvailable(), 0);
}

void NactiZdroj(const QString& aNazev, TStream& aProud) {
  QFile zdroj(QStringLiteral(":/") + aNazev);
  if (!zdroj.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Resource %1 not found").arg(aNazev));
  QByteArray data = zdroj.readAll();
  aProud.WriteBuffer(data.constData(), data.size());
}

void ZapisProudDoSouboru(const QString& aSoubor, const TMemoryStream& aObsah) {
  const QByteArray data = aObsah.DejByteArray();
  QSaveFile soubor(aSoubor);
  if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() || !soubor.commit())
    throw EWriteError(QCoreApplication::translate("Soubory", "Soubor %1 nelze uložit: %2").arg(aSoubor, PopisChybySouboru(soubor)));
}
