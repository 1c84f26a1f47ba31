/*
 * Opens files, addresses and maps, starts programs, registers a file type with the desktop and
 * reads the system's version and power supply. Opening and starting go through the object
 * SpousteniProgramu returns, which is the desktop's own unless NastavSpousteniProgramu has set
 * another. What the caller asked to open or start raises an Exception when it fails; the cache
 * updates at the end of RegistrujTypSouboru do not.
 */
#include "core/SystemoveSluzby.h"

#include "core/Format.h"
#include "core/Texty.h"
#include "platform/ChybySouboru.h"
#include "platform/Vyjimky.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QCoreApplication>

namespace {

class tSpousteniNaPlose : public iSpousteniProgramu {
public:
  bool OtevriUrl(const QUrl& aUrl) override { return QDesktopServices::openUrl(aUrl); }
  bool Spust(const QString& aProgram, const QStringList& aParametry, const QString& aSlozka) override {
    // The started program outlives this one; true says only that it started, not how it ended.
    return QProcess::startDetached(aProgram, aParametry, aSlozka);
  }
  // The desktop's default program for the file's MIME type, as xdg-open finds it; without
  // xdg-utils, or when it does not answer, opening the file decides.
  bool MaProgramPro(const QString& aSoubor) override {
    QProcess dotaz;
    dotaz.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(aSoubor).name()});
    // The caller may be held here for up to 5 seconds, and for 1 more while a process that did not
    // answer is being ended.
    if (!dotaz.waitForFinished(5000) || dotaz.exitStatus() != QProcess::NormalExit) {
      dotaz.kill();
      dotaz.waitForFinished(1000);
      return true;
    }
    // xdg-mime prints the name of the default program's .desktop file, or nothing when there is
    // none.
    return !dotaz.readAllStandardOutput().trimmed().isEmpty();
  }
};

// Not owned: whoever sets it keeps the object alive until it is replaced or set back to null,
// which brings the desktop's own one back.
iSpousteniProgramu* gSpousteni = nullptr;

void Otevri(const QUrl& aUrl, const QString& aCo) {
  if (!SpousteniProgramu().OtevriUrl(aUrl)) throw Exception(QCoreApplication::translate("SystemoveSluzby", "Nelze otevřít \"%1\".").arg(aCo));
}

const QString AdresaMapy1 = QStringLiteral("https://www.google.com/");
const QString AdresaMapy2 = QStringLiteral("https://mapy.cz/");

// The base address alone, or followed by the query when both coordinates are non-zero:
// aDotaz is a Format pattern that takes the latitude and the longitude as texts, each
// written with "." and aDesetin decimals whatever the user's number format.
void OtevriMapu(const QString& aZaklad, const QString& aDotaz, int aDesetin, double aSirka, double aDelka) {
  QString adresa = aZaklad;
  if (aSirka != 0 && aDelka != 0) {
    // aDesetin 8 gives the pattern "%.8f"; arg replaces only the "%1".
    const QString cislo = QStringLiteral("%.%1f").arg(aDesetin);
    adresa += Format(aDotaz, {FormatujCisloSTeckou(cislo, aSirka), FormatujCisloSTeckou(cislo, aDelka)});
  }
  Otevri(QUrl(adresa), adresa);
}

// Lower-case letters and digits, every other run one "-".
QString Identifikator(const QString& aText) {
  QString r;
  // Diacritics go first, so that an accented letter stays as its plain one instead of turning into
  // "-". "TVL Projekt 1.0" gives "tvl-projekt-1-0"; a text without any letter or digit gives an
  // empty string.
  for (QChar c : OdstranDiakritiku(aText).toLower()) {
    if (c.unicode() < 128 && c.isLetterOrNumber())
      r += c;
    else if (!r.endsWith(u'-'))
      r += u'-';
  }
  while (r.endsWith(u'-')) r.chop(1);
  while (r.startsWith(u'-')) r.remove(0, 1);
  return r;
}

QString XmlText(QString s) {
  // The ampersand has to be first, otherwise the one in "&lt;" would be replaced again and give
  // "&amp;lt;".
  s.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
  return s.replace(u'"', QStringLiteral("&quot;"));
}

// A value of a .desktop file: one line, backslashes doubled.
QString HodnotaDesktop(QString s) {
  // Backslashes first, otherwise those that the next line adds would be doubled as well.
  s.replace(u'\\', QStringLiteral("\\\\"));
  s.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r")).replace(u'\t', QStringLiteral("\\t"));
  return s;
}

// The program path as one quoted argument of Exec, so that no character of it can
// become a field code or a second argument.
QString ArgumentExec(QString s) {
  // The path /opt/a b/x$1%f becomes "/opt/a b/x\$1%%f", quotes included: the blank is kept by the
  // quotes, the dollar by its backslash, and the doubled percent sign stands for a plain one.
  QString r;
  for (QChar c : s) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') r += u'\\';
    if (c == u'%') r += u'%';
    r += c;
  }
  return u'"' + r + u'"';
}

void ZapisSoubor(const QString& aSoubor, const QString& aObsah) {
  // QSaveFile does not create folders. When mkpath fails, the open below fails too and raises the
  // error.
  QDir().mkpath(QFileInfo(aSoubor).absolutePath());
  QSaveFile f(aSoubor);
  QByteArray data = aObsah.toUtf8();
  if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
    throw EWriteError(QCoreApplication::translate("SystemoveSluzby", "Nelze vytvořit soubor \"%1\". %2").arg(aSoubor, PopisChybySouboru(f)));
}

}  // namespace

iSpousteniProgramu& SpousteniProgramu() {
  static tSpousteniNaPlose naPlose;
  return gSpousteni ? *gSpousteni : naPlose;
}

void NastavSpousteniProgramu(iSpousteniProgramu* aSpousteni) { gSpousteni = aSpousteni; }

void SpustProgram(const QString& aSoubor, const QString& aParametry, const QString& aSlozka) {
  // An absolute aSoubor is kept, a relative one is looked for in aSlozka. PATH is not searched, so
  // a bare program name has to be in that folder.
  QFileInfo info(QDir(aSlozka).filePath(aSoubor));
  if (info.isFile() && info.isExecutable()) {
    // splitCommand keeps a quoted part together: -a "b c" gives the two arguments -a and b c.
    if (!SpousteniProgramu().Spust(info.absoluteFilePath(), QProcess::splitCommand(aParametry), aSlozka))
      throw Exception(QCoreApplication::translate("SystemoveSluzby", "Nelze spustit \"%1\".").arg(aSoubor));
    return;
  }
  // Documents, folders and addresses are left to the desktop, and aParametry has no part in it.
  // AssumeLocalFile makes a name such as "plan.prj" a file even when it does not exist, rather
  // than a web host.
  Otevri(QUrl::fromUserInput(aSoubor, aSlozka, QUrl::AssumeLocalFile), aSoubor);
}

void OtevriWebovouMapu1(double aSirka, double aDelka) {
  OtevriMapu(AdresaMapy1, QStringLiteral("maps?q=N+%s+E+%s"), 8, aSirka, aDelka);
}

void OtevriWebovouMapu2(double aSirka, double aDelka) {
  OtevriMapu(AdresaMapy2, QStringLiteral("?st=search&fr=%s+%s"), 8, aSirka, aDelka);
}

void OtevriMapyCzNaPozici(double aSirka, double aDelka) {
  // The indexes swap the order: x takes the second value, the longitude, and y the first, the
  // latitude. A doubled percent sign leaves a single one, so the address carries "%2C%20", an
  // encoded comma and blank.
  OtevriMapu(AdresaMapy2, QStringLiteral("?x=%1:s&y=%0:s&z=15&q=%0:sN%%2C%%20%1:sE"), 7, aSirka, aDelka);
}

void OtevriMapyGoogleNaPozici(double aSirka, double aDelka) {
  OtevriMapu(AdresaMapy1, QStringLiteral("maps?q=N+%s+E+%s+(TVL)"), 6, aSirka, aDelka);
}

void RegistrujTypSouboru(const QString& aPripona, const QString& aIdProgramu, const QString& aPopis,
                         const QString& aIkona, const QString& aProgram) {
  const QString id = Identifikator(aIdProgramu);
  const QString mime = QStringLiteral("application/x-") + id;
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString balicek = data + QStringLiteral("/mime/packages/") + id + QStringLiteral(".xml");
  // The package file marks the registration as done. It is therefore written after the .desktop
  // file: when that one fails, the next call tries both again.
  if (QFileInfo::exists(balicek)) return;
  // The extension already belongs to a type: its programs stay as they are.
  if (!QMimeDatabase().mimeTypesForFileName(QStringLiteral("x") + aPripona).isEmpty()) return;

  // Such patterns match without regard to case by default, so "*.prj" also covers "A.PRJ".
  const QString vzor = u'*' + aPripona.toLower();
  // All the values go into one arg call, which replaces the places in a single pass, so a "%1"
  // within a description or path stays as it is. "%f" is not a place for arg and remains for the
  // desktop, which puts the opened file there. ArgumentExec comes before HodnotaDesktop because a
  // reader undoes them in the opposite order: a dollar sign is written as "\\$".
  ZapisSoubor(data + QStringLiteral("/applications/") + id + QStringLiteral(".desktop"),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %f\nIcon=%3\nMimeType=%4;\n"
                             "Terminal=false\nNoDisplay=true\n")
                  .arg(HodnotaDesktop(aPopis), HodnotaDesktop(ArgumentExec(aProgram)), HodnotaDesktop(aIkona), mime));
  ZapisSoubor(balicek,
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"%1\">\n    <comment>%2</comment>\n    <glob pattern=\"%3\"/>\n"
                             "  </mime-type>\n</mime-info>\n")
                  .arg(mime, XmlText(aPopis), XmlText(vzor)));
  // Other programs read the compiled caches; Qt reads the files themselves.
  SpousteniProgramu().Spust(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")}, QString());
  // Neither tool is waited for and the answers are ignored, since both files are already written.
  SpousteniProgramu().Spust(QStringLiteral("update-desktop-database"), {data + QStringLiteral("/applications")},
                            QString());
}

// The numbers come from the version of the running kernel: "6.8.0-45-generic" gives 6, 8 and 0. A
// part that is not there gives 0, and a text that does not begin with a digit gives three zeros.
void ZjistiVerziWindows(int& aHlavni, int& aVedlejsi, int& aSestaveni) {
  aHlavni = aVedlejsi = aSestaveni = 0;
  static const QRegularExpression verze(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
  QRegularExpressionMatch m = verze.match(QSysInfo::kernelVersion());
  if (!m.hasMatch()) return;
  aHlavni = m.captured(1).toInt();
  aVedlejsi = m.captured(2).toInt();
  aSestaveni = m.captured(3).toInt();
}

// True only when at least one mains supply reports 0 and none reports 1. A computer that lists no
// mains supply, or a folder that does not exist, gives false.
bool BeziNaBaterii(const QString& aSlozkaNapajeni) {
  // A file that cannot be read gives an empty text, which matches none of the values below, so
  // that supply decides nothing.
  auto precti = [](const QString& aSoubor) {
    QFile f(aSoubor);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
  };
  bool odpojeno = false;
  // On Linux the entries of the power supply folder are links to folders; QDir::Dirs takes these
  // in, and a filter without links would find none.
  for (const QFileInfo& zdroj : QDir(aSlozkaNapajeni).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (precti(zdroj.filePath() + QStringLiteral("/type")) != QLatin1String("Mains")) continue;
    QString online = precti(zdroj.filePath() + QStringLiteral("/online"));
    // One connected supply decides at once, whatever the earlier ones said; a disconnected one
    // only sets odpojeno, as a later one may still be connected.
    if (online == QLatin1String("1")) return false;
    if (online == QLatin1String("0")) odpojeno = true;
  }
  return odpojeno;
}
