// Services of the desktop: opening files, links and web maps, starting programs, the
// project file type in the XDG MIME database, and a few facts about the system.
#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// The one way out to other programs; tests put a recorder in its place so that they
// never start anything.
class iSpousteniProgramu {
public:
  virtual ~iSpousteniProgramu() = default;
  // Opens a link or file with the desktop's handler; false when that failed.
  virtual bool OtevriUrl(const QUrl& aUrl) = 0;
  // Starts a program detached, without a shell; false when it could not start.
  virtual bool Spust(const QString& aProgram, const QStringList& aParametry, const QString& aSlozka) = 0;
  // False when the desktop is known to have no program for files of this kind (the
  // desktop's opener starts and only then finds none).
  virtual bool MaProgramPro(const QString& aSoubor) { return !aSoubor.isEmpty(); }
};

iSpousteniProgramu& SpousteniProgramu();
// Replaces the launcher (not owned); nullptr restores the desktop's.
void NastavSpousteniProgramu(iSpousteniProgramu* aSpousteni);

// An executable file is started with the parameters (split like a command line, never
// through a shell) in the folder; anything else, links included, is opened with the
// desktop's handler. A failure raises an Exception naming the file.
void SpustProgram(const QString& aSoubor, const QString& aParametry, const QString& aSlozka);

// Opens the web map services in the browser, at the position when both coordinates
// are non-zero (the numbers in the links always written with "."): Google Maps and
// Mapy.cz searching for the place.
void OtevriWebovouMapu1(double aSirka, double aDelka);
void OtevriWebovouMapu2(double aSirka, double aDelka);
// The plot's position of the project settings: Mapy.cz centred on it at zoom 15 with a
// search for it, and Google Maps with a pin labelled with the program.
void OtevriMapyCzNaPozici(double aSirka, double aDelka);
void OtevriMapyGoogleNaPozici(double aSirka, double aDelka);

// Offers the file type (".prj") to the desktop for this program: a MIME type in the
// user's MIME database and a .desktop file that opens it. Nothing is written when an
// existing MIME type already claims the extension or the type was registered before,
// so another program's association is never replaced. Write failures raise.
void RegistrujTypSouboru(const QString& aPripona, const QString& aIdProgramu, const QString& aPopis,
                         const QString& aIkona, const QString& aProgram);

// The kernel's version numbers (major, minor, patch).
void ZjistiVerziWindows(int& aHlavni, int& aVedlejsi, int& aSestaveni);
// True when a mains supply reports itself offline; false when none is known.
bool BeziNaBaterii(const QString& aSlozkaNapajeni = QStringLiteral("/sys/class/power_supply"));
