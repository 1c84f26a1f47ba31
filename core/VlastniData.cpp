/*
 * Splits data between a shipped folder and the user's own by comparing the configured folder
 * paths, which are looked at anew on each call. Reading falls back from the user's folder to the
 * shipped one, while saving goes to the user's folder alone. A file held open starts as a
 * read-only stream and is swapped for a writable one on the user's copy at the first change. Files
 * left in the shipped folder are moved by copying first and deleting afterwards.
 */
#include "core/VlastniData.h"

#include "core/Hlaseni.h"
#include "core/Slozky.h"
#include "platform/ChybySouboru.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <system_error>
#include <QCoreApplication>

namespace {

// A plain prefix test, which relies on folders ending with "/": without it "/a/data2/" would count
// as inside "/a/data". Every path starts with an empty string, so an unset folder has to be ruled
// out first.
bool Uvnitr(const QString& aCesta, const QString& aSlozka) { return !aSlozka.isEmpty() && aCesta.startsWith(aSlozka); }

// The data folder as installed: the program's own or the system's shared data.
bool DataJsouDodana() {
  // The user's folder is tested first, so data lying there counts as his even if that folder is
  // itself inside the program's.
  return !SlozkaDat.isEmpty() && !SlozkaUzivatele.isEmpty() && !Uvnitr(SlozkaDat, SlozkaUzivatele) &&
         (Uvnitr(SlozkaDat, SlozkaProgramu) || Uvnitr(SlozkaDat, SlozkaSpolecnychDat));
}

std::filesystem::path Cesta(const QString& aCesta) { return std::filesystem::path(QFile::encodeName(aCesta).toStdString()); }

// Copies a file or a whole folder; an installed original may be read only, the copy is
// the user's to change.
bool Zkopiruj(const QString& aZdroj, const QString& aCil) {
  // An error in creating the parent folders is not checked here, since the copy then fails and
  // reports it.
  std::error_code chyba;
  std::filesystem::create_directories(Cesta(aCil).parent_path(), chyba);
  std::filesystem::copy(Cesta(aZdroj), Cesta(aCil), std::filesystem::copy_options::recursive, chyba);
  if (chyba) {
    // Removes a half-made copy; otherwise the next run would find the target present and skip it.
    std::filesystem::remove_all(Cesta(aCil), chyba);
    return false;
  }
  // For a single file the iterator only sets the error and the loop is skipped; the call after it
  // handles the file, or the top folder itself. Failures here do not undo the copy.
  for (auto i = std::filesystem::recursive_directory_iterator(Cesta(aCil), chyba);
       !chyba && i != std::filesystem::recursive_directory_iterator(); i.increment(chyba))
    std::filesystem::permissions(i->path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add, chyba);
  std::filesystem::permissions(Cesta(aCil), std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                               chyba);
  return true;
}

}  // namespace

QString tUmisteniDat::KeCteni(const QString& aNazev) const {
  const QString vlastni = Vlastni + aNazev;
  // With one folder for both there is nothing to fall back to, so the path is returned even when
  // the file does not exist.
  return Vlastni == Dodana || QFileInfo::exists(vlastni) ? vlastni : Dodana + aNazev;
}

QString tUmisteniDat::KUlozeni(const QString& aNazev) const {
  const QString cesta = Vlastni + aNazev;
  if (!Vlastni.isEmpty()) QDir().mkpath(QFileInfo(cesta).path());
  return cesta;
}

QString tUmisteniDat::VlastniKopie(const QString& aNazev) const {
  const QString vlastni = KUlozeni(aNazev);
  if (QFileInfo::exists(vlastni)) return vlastni;
  // Through a temporary file, so that a copy cut short never passes for the user's own.
  QFile dodany(Dodana + aNazev);
  // With one folder for both, a missing file ends here as well, since the source is then the same
  // missing path.
  if (!dodany.open(QIODevice::ReadOnly))
    throw EWriteError(QCoreApplication::translate("VlastniData", "Nelze vytvořit soubor \"%1\". %2").arg(vlastni, PopisChybySouboru(dodany)));
  QSaveFile kopie(vlastni);
  // A short read or write also counts as failure. Without the commit the temporary file is dropped
  // and the target name stays unused.
  if (!kopie.open(QIODevice::WriteOnly) || kopie.write(dodany.readAll()) != dodany.size() || !kopie.commit())
    throw EWriteError(QCoreApplication::translate("VlastniData", "Nelze vytvořit soubor \"%1\". %2").arg(vlastni, PopisChybySouboru(kopie)));
  return vlastni;
}

tUmisteniDat UmisteniDat() { return {SlozkaDat, DataJsouDodana() ? SlozkaUzivatele : SlozkaDat}; }

tUmisteniDat UmisteniVeSlozce(const QString& aSlozka) { return {aSlozka, aSlozka}; }

QString DataKeCteni(const QString& aNazev) { return UmisteniDat().KeCteni(aNazev); }

QString DataKUlozeni(const QString& aNazev) { return UmisteniDat().KUlozeni(aNazev); }

QString SlozkaMistnichDat() { return DataJsouDodana() ? SlozkaUzivateleMistni : SlozkaDat; }

// The path is built from the two members before it and the stream from the path, so their order of
// declaration in the class matters.
tSouborDatNaMiste::tSouborDatNaMiste(tUmisteniDat aUmisteni, QString aNazev)
    : fUmisteni(std::move(aUmisteni)), fNazev(std::move(aNazev)), fCesta(fUmisteni.KeCteni(fNazev)),
      fProud(std::make_unique<TFileStream>(fCesta, TFileStream::fmOpenRead)) {}

// Defined here because the header only declares TFileStream, and unique_ptr needs the full type to
// delete it.
tSouborDatNaMiste::~tSouborDatNaMiste() = default;

// The first call replaces the stream, so a reference taken from Cteni before it is no longer
// valid. Members change only after the copy, the opening and the seek have succeeded; an exception
// leaves the reading stream in use.
TFileStream& tSouborDatNaMiste::Zapis() {
  if (!fZapisuje) {
    const int64_t pozice = fProud->Position();
    const QString cesta = fUmisteni.VlastniKopie(fNazev);
    auto proud = std::make_unique<TFileStream>(cesta, TFileStream::fmOpenReadWrite);
    proud->SetPosition(pozice);
    fProud = std::move(proud);
    fCesta = cesta;
    fZapisuje = true;
  }
  return *fProud;
}

void PrevezmiVlastniDataZeSlozkyDat() {
  const tUmisteniDat umisteni = UmisteniDat();
  if (umisteni.Vlastni == umisteni.Dodana) return;
  // What only the user makes; the shipped databanks cannot be told apart from his edits.
  static const char* const vlastni[] = {
      "Poznamky.dat", "Ceniky.dat",      "Specifikace.dat", "WmsSrvrs.dat", "Fotky1A.DAT", "Fotky2.dat",
      "Fotky3A.DAT",  "Fotky4A.DAT",     "FotkyTvl.dat",    "Projekt.dat",  "Znacky.dat",  "Znacky",
      "Modely01",     "Diagnostika.dat", "TVL.VER",         "Textury2"};
  for (const char* n : vlastni) {
    const QString nazev = QString::fromLatin1(n);
    const QString stary = umisteni.Dodana + nazev;
    const QString novy = umisteni.Vlastni + nazev;
    // A copy the user already has wins and the old file stays where it is, so the move can be
    // repeated on every start.
    if (!QFileInfo::exists(stary) || QFileInfo::exists(novy)) continue;
    if (!Zkopiruj(stary, novy)) continue;
    std::error_code chyba;
    std::filesystem::remove_all(Cesta(stary), chyba);
    try {
      ZapisDoHlaseni(QCoreApplication::translate("VlastniData", "Soubor \"%1\" z dřívější verze programu byl přesunut do \"%2\".").arg(stary, novy));
    } catch (const Exception&) {
      // The move is done; a log that cannot be written does not undo it.
    }
  }
}
