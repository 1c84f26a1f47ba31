/*
 * Builds the plant databank in a temporary folder, reopens it as a check and then moves its files
 * to their destination. The main file is created and filled first, then the Czech and Slovak name
 * files are written from the same records. While the check runs, the program's dialog service is
 * replaced by one that collects messages, and a collected message or a wrong plant count stops the
 * build before the old files are touched.
 */
#include "tools/VychoziDreviny.h"
#include "tools/NoveKresby.h"

#include "databanks/Dreviny.h"
#include "databanks/NarodniNazvy.h"
#include "platform/DialogovaSluzba.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString SouborDatabanky = QStringLiteral("Dreviny.dat");

QStringList SouboryDatabanky() {
  return {SouborDatabanky, QStringLiteral("Dreviny-cs.dat"), QStringLiteral("Dreviny-sk.dat")};
}

// Nobody answers boxes in a build: every message is noted and every question refused,
// so a databank that asks or complains while opening fails the build.
class tZaznamZprav : public iDialogovaSluzba {
public:
  // The previous service is taken in the initializer, before this one replaces it; the destructor
  // puts it back even when an exception leaves the scope.
  tZaznamZprav() : fPredchozi(&DialogovaSluzba()) { NastavDialogovouSluzbu(this); }
  ~tZaznamZprav() override { NastavDialogovouSluzbu(fPredchozi); }

  tTlacitko Zobraz(const tZpravaDialogu& aZprava) override {
    Zpravy.append(aZprava.Text);
    return tTlacitko::Ne;
  }
  void Pipni() override {}

  QStringList Zpravy;

private:
  iDialogovaSluzba* fPredchozi;
};

// Each name record carries the Cislo and Zadal of its plant. The Czech name is already in
// Windows-1250 and is copied as it is, while the Slovak one is a QString and goes through Nastav.
void ZapisNarodniNazvy(const std::vector<tVychoziDrevina>& aDreviny, const QString& aSlozka, tTvlJazyk aJazyk) {
  tNarodniUdaje udaje(aSlozka);
  udaje.NastavJazyk(aJazyk);
  for (const tVychoziDrevina& v : aDreviny) {
    tNarodniUdajeRec rec{};
    rec.Cislo = v.Drevina.Cislo;
    rec.Zadal = v.Drevina.Zadal;
    if (aJazyk == tvlCestina)
      rec.Nazev_Win1250 = v.Drevina.Ces_Win1250;
    else
      rec.Nazev_Win1250.Nastav(v.NazevSlovensky);
    udaje.ZapisUdaje(rec);
  }
}

// An exception joins the noted messages, so both end in one error. The databank is closed inside
// the try block, so a message shown while closing counts too.
void Kontroluj(const QString& aSlozka, Integer aPocet) {
  tZaznamZprav zpravy;
  Integer nacteno = 0;
  try {
    tDreviny dreviny(aSlozka + SouborDatabanky);
    nacteno = dreviny.PocetPolozekCelkem();
  } catch (const Exception& e) {
    zpravy.Zpravy.append(e.Message);
  }
  if (!zpravy.Zpravy.isEmpty())
    throw Exception(QStringLiteral("the new databank does not open cleanly: %1").arg(zpravy.Zpravy.join(u' ')));
  if (nacteno != aPocet)
    throw Exception(QStringLiteral("the new databank holds %1 plants instead of %2").arg(nacteno).arg(aPocet));
}

}  // namespace

void ZapisVychoziDatabanku(const std::vector<tVychoziDrevina>& aDreviny, const QString& aSlozka) {
  // Tested before the old files are removed.
  if (static_cast<Integer>(aDreviny.size()) > MaxDrevin)
    throw Exception(QStringLiteral("%1 plants, the databank holds at most %2").arg(aDreviny.size()).arg(MaxDrevin));
  if (!QDir().mkpath(aSlozka)) throw EFOpenError(QStringLiteral("%1: the folder cannot be made").arg(aSlozka));
  for (const QString& soubor : SouboryDatabanky()) QFile::remove(aSlozka + soubor);

  ZalozDatabankuDrevin(aSlozka + SouborDatabanky, tvlCestina);
  {
    // The block closes the databank before the name files are written. Writing at the index equal
    // to the current count appends, so the plants keep the order of the list.
    tDreviny dreviny(aSlozka + SouborDatabanky);
    for (const tVychoziDrevina& v : aDreviny) dreviny.WStrom(dreviny.PocetPolozekCelkem(), v.Drevina);
  }
  ZapisNarodniNazvy(aDreviny, aSlozka, tvlCestina);
  ZapisNarodniNazvy(aDreviny, aSlozka, tvlSlovenstina);
}

Integer VytvorVychoziDatabanku(const QString& aSeznam, const QString& aSlozka, const QString& aPrirazeniKreseb) {
  std::vector<tVychoziDrevina> dreviny = NactiVychoziDreviny(aSeznam);
  if (!aPrirazeniKreseb.isEmpty()) PriradNoveKresby(dreviny, PrevedPrirazeniNovychKreseb(NactiCsv(aPrirazeniKreseb)));
  // File names are appended by plain concatenation, hence the closing slash.
  const QString cil = QDir(aSlozka).absolutePath() + u'/';
  if (!QDir().mkpath(cil)) throw EFOpenError(QStringLiteral("%1: the folder cannot be made").arg(cil));

  // Built aside and moved in only when whole, so a failed build leaves no half databank.
  QTemporaryDir docasna(cil + QStringLiteral(".Dreviny-XXXXXX"));
  if (!docasna.isValid()) throw EFOpenError(QStringLiteral("%1: %2").arg(cil, docasna.errorString()));
  const QString stavba = docasna.path() + u'/';
  ZapisVychoziDatabanku(dreviny, stavba);
  Kontroluj(stavba, static_cast<Integer>(dreviny.size()));

  for (const QString& soubor : SouboryDatabanky()) {
    // QFile::rename does not overwrite, so the old file has to go first. The temporary folder lies
    // inside the target, which keeps the move within one folder tree.
    QFile::remove(cil + soubor);
    if (!QFile::rename(stavba + soubor, cil + soubor))
      throw EWriteError(QStringLiteral("%1: the file cannot be moved into place").arg(cil + soubor));
  }
  return static_cast<Integer>(dreviny.size());
}
