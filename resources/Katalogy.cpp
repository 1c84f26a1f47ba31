/*
 * Orders catalogue names, translates known texts, and reads a catalogue's text file for a parser
 * supplied by the caller. NactiSouborKatalogu is the outer step: it gets the lines from
 * NactiRadkyKatalogu and hands them to the parser inside one try block, so reading and parsing
 * errors end in the same message.
 */
#include "resources/Katalogy.h"

#include "core/Format.h"
#include "core/RadkyTextu.h"
#include "core/Proudy.h"
#include "core/Zpravy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

int PorovnejNazvyKatalogu(const QString& a, const QString& b) {
  const QLocale lokal;
  const QString x = lokal.toLower(a), y = lokal.toLower(b);
  if (x == y) return 0;
  // The collation may call different texts equal (ignored marks); they still differ.
  const int poradi = QString::localeAwareCompare(x, y);
  // The tie-break yields 0 only for names equal after lowercasing, so a search never accepts a
  // name that merely collates the same.
  return poradi != 0 ? poradi : x.compare(y);
}

QString PrelozZnamyText(const char* aKontext, std::span<const char* const> aZname, const QString& aText) {
  for (const char* z : aZname)
    if (aText == QString::fromUtf8(z)) return QCoreApplication::translate(aKontext, z);
  return aText;
}

QStringList NactiRadkyKatalogu(const QString& aCesta) {
  TFileStream soubor(aCesta, TFileStream::fmOpenRead);
  QByteArray data(static_cast<qsizetype>(soubor.Size()), Qt::Uninitialized);
  soubor.ReadBuffer(data.data(), data.size());
  return RadkyTextu(data, aCesta);
}

void NactiSouborKatalogu(const QString& aCesta, const QString& aZprava,
                         const std::function<void(const QStringList&)>& aNacti) {
  if (!QFileInfo::exists(aCesta)) return;
  try {
    aNacti(NactiRadkyKatalogu(aCesta));
  } catch (const EAbort&) {
    // Rethrown ahead of the general handler, which would otherwise show a message for it.
    throw;
  } catch (const Exception& e) {
    ZobrazZpravu(Format(aZprava, {aCesta, e.Message}));
  }
}
