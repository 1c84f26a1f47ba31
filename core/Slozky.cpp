/*
 * Works out the program's folders and keeps them in global strings. NastavPevneSlozky has to run
 * before NastavSlozkyProgramu, whose relative paths and replacements are built on the fixed
 * folders. Each configured folder goes through Nastavena, which picks the INI or the configuration
 * value and makes it a full path. Textures, data and automatic saves are then checked on the disk
 * and replaced, with a message, when the folder is not there.
 */
#include "core/Slozky.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/PrikazovyRadek.h"
#include "core/TvlIni.h"
#include "core/Zpravy.h"
#include "platform/ZnameSlozky.h"
#include <QCoreApplication>

QString SlozkaProgramu;
QString SlozkaDocasna;
QString SlozkaSpolecnychDat;
QString SlozkaUzivatele;
QString SlozkaUzivateleMistni;
QString SlozkaDokumentu;
QString SlozkaKonfigurace;
QString SlozkaTextur;
QString SlozkaDat;
QString SlozkaAutomatickehoUkladani;
QString SlozkaProjektu;

namespace {

// An empty name would become "/", the root, so DatovaSlozka and the Documents fallback test for an
// empty name before calling this.
QString SLomitkem(const QString& aSlozka) {
  return aSlozka.endsWith(QLatin1Char('/')) ? aSlozka : aSlozka + QLatin1Char('/');
}

bool JeKorenova(const QString& aCesta) { return aCesta.startsWith(QLatin1Char('/')); }

bool SlozkaExistuje(const QString& aSlozka) { return QFileInfo(aSlozka).isDir(); }

// A system folder + "TVL", or the program's own Data folder when the system has none.
QString DatovaSlozka(const QString& aSystemova) {
  // "/usr/share" gives "/usr/share/TVL/". The other branch reads SlozkaProgramu, which must
  // therefore be set already.
  return aSystemova.isEmpty() ? SlozkaProgramu + QStringLiteral("Data/") : SLomitkem(aSystemova) + QStringLiteral("TVL/");
}

// The INI value when it is given, else the configuration's.
QString Nastavena(const QString& aIni, const QString& aKonfigurace, const QString& aZaklad) {
  // An INI value of blanks alone counts as not given. When the configuration's value is empty too,
  // the answer is the base folder itself.
  return UplnaCestaKeSlozce(aIni.trimmed().isEmpty() ? aKonfigurace : aIni, aZaklad);
}

// Creates the folder with its parents; a failure is shown with the system's own text.
void VytvorSlozku(const QString& aSlozka) {
  std::error_code chyba;
  // The overload with an error code reports a failure instead of throwing; a folder that already
  // exists is no error.
  std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(aSlozka).toStdString()), chyba);
  if (chyba) ZobrazZpravu(QString::fromLocal8Bit(chyba.message()));
}

}  // namespace

QString SlozkaUlozeniKonfigurace() { return SlozkaKonfigurace.isEmpty() ? SlozkaUzivatelskychDat : SlozkaKonfigurace; }

QString UplnaCestaKeSlozce(const QString& aSlozka, const QString& aZaklad) {
  QString slozka = aSlozka.trimmed();
  if (JeKorenova(slozka)) return SLomitkem(slozka);
  QString zaklad = aZaklad.isEmpty() ? SlozkaProgramu : aZaklad;
  // "Textury" inside "/opt/tvl" gives "/opt/tvl/Textury/"; an empty name gives "/opt/tvl/".
  return SLomitkem(SLomitkem(zaklad) + slozka);
}

QString UplnaCestaKSouboru(const QString& aSoubor, const QString& aZaklad) {
  QString soubor = aSoubor.trimmed();
  if (JeKorenova(soubor)) return soubor;
  // A relative aZaklad is itself taken inside SlozkaProgramu, so "a.dat" with "x" gives
  // SlozkaProgramu + "x/a.dat".
  return UplnaCestaKeSlozce(aZaklad) + soubor;
}

void NastavPevneSlozky() {
  // Must come first: DatovaSlozka and the Documents fallback below read it.
  SlozkaProgramu = SLomitkem(ZnamaSlozkaProgramu());
  SlozkaDocasna = SLomitkem(ZnamaSlozkaDocasna());
  SlozkaSpolecnychDat = DatovaSlozka(ZnamaSlozkaSpolecnychDat());
  SlozkaUzivatele = DatovaSlozka(ZnamaSlozkaUzivatele());
  SlozkaUzivateleMistni = DatovaSlozka(ZnamaSlozkaUzivateleMistni());
  QString dokumenty = ZnamaSlozkaDokumentu();
  SlozkaDokumentu = dokumenty.isEmpty() ? SlozkaProgramu : SLomitkem(dokumenty);
}

void NastavSlozkyProgramu() {
  // The presence of this file only moves the base for the data folder, from the program's folder
  // to the shared data.
  const bool znacka = QFileInfo::exists(SlozkaProgramu + QStringLiteral("Post403.dat"));
  const tConfig& konfigurace = Konfigurace();

  QString textury = Nastavena(NastaveniIni.DirTextures, konfigurace.Slozka_Textury, SlozkaProgramu);
  if (SlozkaExistuje(textury)) {
    SlozkaTextur = textury;
  } else {
    ZobrazZpravu(Format(QCoreApplication::translate("Slozky", "V nastavení programu je zadaná složka s texturami \"%s\". Nemohu ji najít, "
                                       "použiji proto \"%s\". Zkontrolujte prosím nastavení."),
                        {textury, SlozkaProgramu}));
    SlozkaTextur = SlozkaProgramu;
  }

  // A data folder given on the command line wins; a missing one is passed over quietly.
  QString data;
  QString prepinac;
  if (HodnotaPrepinace(ParametryProgramu, QStringLiteral("D"), prepinac))
    data = UplnaCestaKeSlozce(prepinac, SlozkaProgramu);
  // Without the switch data is still empty; a folder from the switch that does not exist is
  // treated the same, and both go on to the INI and the configuration.
  if (data.isEmpty() || !SlozkaExistuje(data)) {
    data = Nastavena(NastaveniIni.DirData, konfigurace.Slozka_Data, znacka ? SlozkaSpolecnychDat : SlozkaProgramu);
    if (!SlozkaExistuje(data)) {
      QString nahradni = SlozkaProgramu + QStringLiteral("Data");
      ZobrazZpravu(Format(QCoreApplication::translate("Slozky", "V nastavení programu je zadaná složka s daty \"%s\". Nemohu ji najít, "
                                         "použiji proto \"%s\". Zkontrolujte prosím nastavení."),
                          {data, nahradni}));
      data = SLomitkem(nahradni);
    }
  }
  SlozkaDat = data;

  QString autosave = Nastavena(NastaveniIni.DirAutoSave, konfigurace.Slozka_AutoSave, SlozkaUzivateleMistni);
  // Created before the check, since it need not exist yet. When creation fails, the system's text
  // is shown first and the message about the replacement after it.
  VytvorSlozku(autosave);
  if (SlozkaExistuje(autosave)) {
    SlozkaAutomatickehoUkladani = autosave;
  } else {
    ZobrazZpravu(Format(QCoreApplication::translate("Slozky", "V nastavení programu je zadaná složka pro automatické ukládání \"%0:s\". "
                                       "Nemohu ji najít, použiji proto \"%1:s\". Zkontrolujte prosím nastavení."),
                        {autosave, SlozkaDocasna}));
    SlozkaAutomatickehoUkladani = SlozkaDocasna;
  }

  // Projects are the user's documents, also where the program runs from its build folder.
  SlozkaProjektu = Nastavena(NastaveniIni.DirProjects, konfigurace.Slozka_Projekty, SlozkaDokumentu);
  // A failure here is only reported; SlozkaProjektu keeps the path it was given.
  VytvorSlozku(SlozkaProjektu);
}
