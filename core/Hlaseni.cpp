/*
 * Appends one time-stamped line per call to Hlaseni.log in the user's local folder. ZapisDoHlaseni
 * gets the line from RadekHlaseni and opens the file just for it; it throws when opening or
 * writing fails, and does nothing while the folder is not set.
 */
#include "core/Hlaseni.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSysInfo>
#include <QWidget>

#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "platform/ChybySouboru.h"
#include "platform/Vyjimky.h"
#include <QCoreApplication>

QString RadekHlaseni(const QString& aText) {
  QString radek = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  radek += QStringLiteral("\tTVL=6.25\tID=") + QString::number(Konfigurace().usernr).rightJustified(8, QLatin1Char('0'));
  radek += QStringLiteral("\tOS=") + QSysInfo::kernelVersion();
  radek += QLatin1Char('\t') + aText;
  // With none of the program's windows active the pointer is null and the title is left out.
  if (QWidget* okno = QApplication::activeWindow()) radek += QStringLiteral("\t[") + okno->windowTitle() + QLatin1Char(']');
  return radek;
}

void ZapisDoHlaseni(const QString& aText) {
  // The log is the user's, kept with the other local state; the shipped data stay as they came.
  if (SlozkaUzivateleMistni.isEmpty()) return;
  QDir().mkpath(SlozkaUzivateleMistni);
  QFile soubor(SlozkaUzivateleMistni + QStringLiteral("Hlaseni.log"));
  if (!soubor.open(QIODevice::WriteOnly | QIODevice::Append))
    throw EFOpenError(QCoreApplication::translate("Hlaseni", "Soubor \"%1\" nelze otevřít. %2").arg(soubor.fileName(), PopisChybySouboru(soubor)));
  QByteArray radek = (RadekHlaseni(aText) + QLatin1Char('\n')).toUtf8();
  // QFile buffers what it is given, so a full disk may show only at the flush.
  if (soubor.write(radek) != radek.size() || !soubor.flush())
    throw EWriteError(QCoreApplication::translate("Hlaseni", "Do souboru \"%1\" nelze zapisovat. %2").arg(soubor.fileName(), PopisChybySouboru(soubor)));
}
