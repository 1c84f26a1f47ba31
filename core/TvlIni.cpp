#include "core/TvlIni.h"

#include "core/Proudy.h"

#include <QFile>
#include <QHash>
#include <QStringConverter>
#include <QStringDecoder>

tTvlIni NastaveniIni;

namespace {

// The INI as written by hand on Windows: sections and keys compare without regard to
// letter case, values are the trimmed text after the first "=", and backslashes are
// ordinary characters (folders such as "D:\Data" must survive as typed).
class tIniSoubor {
public:
  explicit tIniSoubor(const QString& aText) {
    QString sekce;
    const auto radky = QStringView(aText).split(u'\n');
    for (QStringView radek : radky) {
      radek = radek.trimmed();
      if (radek.isEmpty() || radek.startsWith(u';')) continue;
      if (radek.startsWith(u'[') && radek.endsWith(u']')) {
        sekce = radek.mid(1, radek.size() - 2).trimmed().toString().toUpper();
        continue;
      }
      const qsizetype rovnitko = radek.indexOf(u'=');
      if (rovnitko <= 0) continue;
      const QString klic = sekce + u'\n' + radek.left(rovnitko).trimmed().toString().toUpper();
      // The first occurrence of a key wins, like the platform's reader.
      if (!fHodnoty.contains(klic)) fHodnoty.insert(klic, radek.mid(rovnitko + 1).trimmed().toString());
    }
  }

  QString CtiRetezec(const QString& aSekce, const QString& aKlic, const QString& aVychozi) const {
    return fHodnoty.value(aSekce.toUpper() + u'\n' + aKlic.toUpper(), aVychozi);
  }

  // A whole number, "0x" hexadecimal included; anything else is the default. Not 0 is true.
  bool CtiBool(const QString& aSekce, const QString& aKlic, bool aVychozi) const {
    QString text = CtiRetezec(aSekce, aKlic, QString());
    bool ok = false;
    qlonglong cislo = 0;
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
      cislo = text.mid(2).toLongLong(&ok, 16);
    } else {
      cislo = text.toLongLong(&ok, 10);
    }
    return ok ? cislo != 0 : aVychozi;
  }

private:
  QHash<QString, QString> fHodnoty;
};

// UTF-8 (with or without a byte order mark) or UTF-16 with its mark; other text is
// taken as Windows-1250, the code page the file was written in on Windows.
QString DekodujText(const QByteArray& aData) {
  if (auto kodovani = QStringConverter::encodingForData(aData)) {
    QStringDecoder dekoder(*kodovani);
    return dekoder(aData);
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8(aData);
  if (!utf8.hasError()) return text;
  return PrevedZ1250(aData);
}

}  // namespace

QString CtiZIniSouboru(const QString& aSoubor, const QString& aSekce, const QString& aKlic, const QString& aVychozi) {
  QFile soubor(aSoubor);
  if (!soubor.exists() || !soubor.open(QIODevice::ReadOnly)) return aVychozi;
  return tIniSoubor(DekodujText(soubor.readAll())).CtiRetezec(aSekce, aKlic, aVychozi);
}

void tTvlIni::NactiZIniSouboru(const QString& aSoubor) {
  QFile soubor(aSoubor);
  if (!soubor.exists() || !soubor.open(QIODevice::ReadOnly)) return;
  const tIniSoubor ini(DekodujText(soubor.readAll()));
  const QString adresare = QStringLiteral("Directories");
  const QString ruzne = QStringLiteral("Misc");
  DirProjects = ini.CtiRetezec(adresare, QStringLiteral("DirProjects"), QString());
  DirAutoSave = ini.CtiRetezec(adresare, QStringLiteral("DirAutoSave"), QString());
  DirTextures = ini.CtiRetezec(adresare, QStringLiteral("DirTextures"), QString());
  DirData = ini.CtiRetezec(adresare, QStringLiteral("DirData"), QString());
  DirLesvir = ini.CtiRetezec(adresare, QStringLiteral("DirLesvir"), QString());
  BufferedWrite = ini.CtiBool(ruzne, QStringLiteral("BufferedWrite"), false);
  VersionInfoInProjectDir = ini.CtiBool(ruzne, QStringLiteral("VersionInfoInProjectDir"), false);
  const QString diagnostika = QStringLiteral("Diagnostika");
  DiagnostikaAdresa = ini.CtiRetezec(diagnostika, QStringLiteral("Adresa"), QString());
  DiagnostikaToken = ini.CtiRetezec(diagnostika, QStringLiteral("Token"), QString());
}
