#include "core/Hlaseni.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QSysInfo>
#include <QWidget>

#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "platform/Vyjimky.h"

QString RadekHlaseni(const QString& aText) {
  QString radek = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  radek += QStringLiteral("\tTVL=6.25\tID=") + QString::number(Konfigurace().usernr).rightJustified(8, QLatin1Char('0'));
  radek += QStringLiteral("\tOS=") + QSysInfo::kernelVersion();
  radek += QLatin1Char('\t') + aText;
  if (QWidget* okno = QApplication::activeWindow()) radek += QStringLiteral("\t[") + okno->windowTitle() + QLatin1Char(']');
  return radek;
}

void ZapisDoHlaseni(const QString& aText) {
  if (SlozkaDat.isEmpty()) return;
  QFile soubor(SlozkaDat + QStringLiteral("Hlaseni.log"));
  if (!soubor.open(QIODevice::WriteOnly | QIODevice::Append))
    throw EFOpenError(QStringLiteral("Soubor \"%1\" nelze otevřít. %2").arg(soubor.fileName(), soubor.errorString()));
  QByteArray radek = PrevedNa1250(RadekHlaseni(aText) + QStringLiteral("\r\n"));
  if (soubor.write(radek) != radek.size() || !soubor.flush())
    throw EWriteError(QStringLiteral("Do souboru \"%1\" nelze zapisovat. %2").arg(soubor.fileName(), soubor.errorString()));
}
