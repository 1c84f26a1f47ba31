// The project file (.prj): a 10-byte header and the project's body, and the older
// format that began with "PR". The same writer serves saving and autosave, the same
// reader opening and the recovery of autosaved copies.
#pragma once

#include "core/Typy.h"

#include <QString>

class TStream;
class tProjekt;
class iZobrazeniOkna;

constexpr Word VerzeProjektu = 625;
constexpr Byte PodverzeProjektu = 0;

// Writes header and body; errors of the stream pass on. Sets AktVerze to 625.
void ZapisProjekt(tProjekt& aProjekt, TStream& s);

// Reads a project into a freshly created project whose NazevSouboru already names the
// file. aObnova: an autosaved copy is being restored. A file that is no project or is
// too new is reported and ends with the silent abort; an error inside the body asks
// whether to keep what was read. The program's file version is its own again
// afterwards, also on failure.
void NactiProjekt(tProjekt& aProjekt, TStream& s, Boolean aObnova);

// Opens and reads a project file (the opener sets the name, the loading flag and the
// rest of a new project's state around it), first removing what killed saves of it
// left beside it (OdstranOpusteneDocasneSoubory). A failure passes on with the file's name
// before its message; a refused file ends with the silent abort as above.
void NactiProjektZeSouboru(tProjekt& aProjekt, const QString& aSoubor, Boolean aObnova);

// The view windows as the project file stores them. The application makes the window
// forms and installs its factory at start-up; a project whose file holds windows can
// be read only with one.
class tTovarnaOkenProjektu {
public:
  virtual ~tTovarnaOkenProjektu() = default;
  // 951 an axonometric window, 952 a perspective window, 950 any other.
  virtual Word KodOkna(const iZobrazeniOkna& aOkno) const = 0;
  virtual void ZapisOkno(const iZobrazeniOkna& aOkno, TStream& s) const = 0;
  // A window of the class of aKod that has read its description and joined the
  // project's window list; nullptr for a window this program cannot show, whose record
  // is passed over. An unknown code raises: what follows it cannot be found.
  virtual iZobrazeniOkna* NactiOkno(Word aKod, tProjekt& aProjekt, TStream& s) = 0;
  // Binds a loaded window to its content and adapts it to the configuration; true when
  // the window cannot be used (its layout or terrain is gone) and must be freed.
  virtual Boolean InicializujOkno(iZobrazeniOkna& aOkno) = 0;
  virtual Boolean JeOknoPudorysu(const iZobrazeniOkna& aOkno) const = 0;
  virtual void VytvorOknoPudorysu(tProjekt& aProjekt) = 0;
  // A new window showing the print layout aRT of the project's layout list.
  virtual void VytvorOknoRozvrzeni(tProjekt& aProjekt, TObject* aRT) {}
  // A new window showing the terrain model aTeren of the project's terrain list.
  virtual void VytvorOknoTerenu(tProjekt& aProjekt, TObject* aTeren) {}
  // Shows the first window that is not minimised and makes it the active one.
  virtual void ZobrazPrvniOkno(tProjekt& aProjekt) = 0;
};

// Not owned; nullptr uninstalls.
void NastavTovarnuOkenProjektu(tTovarnaOkenProjektu* aTovarna);
tTovarnaOkenProjektu* TovarnaOkenProjektu();
