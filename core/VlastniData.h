// Where the program's data is read and where the user's changes to it are saved.
//
// The data folder installed with the program (inside the program folder or the system's
// shared data) is read only and shared by every user, and a new build or update replaces
// it. So nothing the user changes or adds is written there: it goes into the user's own
// folder, and a shipped file is read until the user has a copy of his own, made at its
// first change. A data folder the user chose himself (switch /D, settings) is his, and
// holds his changes in place.
#pragma once

#include <QString>
#include <memory>

class TFileStream;

// A shipped folder and the user's folder for his changes to it; both end with "/" and are
// one and the same folder where nothing is shipped apart.
struct tUmisteniDat {
  QString Dodana;
  QString Vlastni;

  // The user's copy of aNazev (a name inside the data folder) when there is one, else the
  // shipped file.
  QString KeCteni(const QString& aNazev) const;
  // Where aNazev is saved; the folders on its way are created.
  QString KUlozeni(const QString& aNazev) const;
  // The user's copy of aNazev, copied from the shipped file first when he has none yet;
  // raises EWriteError when the copy cannot be made.
  QString VlastniKopie(const QString& aNazev) const;
};

// The program's data: SlozkaDat and the user's folder for his changes to it (the user's
// data folder while SlozkaDat is the shipped one, else SlozkaDat).
tUmisteniDat UmisteniDat();
// Both places in the one folder aSlozka (a tool's or a test's data folder).
tUmisteniDat UmisteniVeSlozce(const QString& aSlozka);

// Shorthands over UmisteniDat().
QString DataKeCteni(const QString& aNazev);
QString DataKUlozeni(const QString& aNazev);

// Caches and stamps kept for this machine only: the user's local data folder while
// SlozkaDat is the shipped one, else SlozkaDat; empty while SlozkaDat is unknown.
QString SlozkaMistnichDat();

// A data file kept open and changed in place (the plant databank, its national names):
// the user's copy when he has one, else the shipped file, open for reading only until the
// first change, which is made in the user's copy.
class tSouborDatNaMiste {
public:
  // Raises EFOpenError when there is neither.
  tSouborDatNaMiste(tUmisteniDat aUmisteni, QString aNazev);
  ~tSouborDatNaMiste();
  tSouborDatNaMiste(const tSouborDatNaMiste&) = delete;
  tSouborDatNaMiste& operator=(const tSouborDatNaMiste&) = delete;

  const QString& Cesta() const { return fCesta; }
  TFileStream& Cteni() { return *fProud; }
  // The stream to change, at the same position: the user's copy opened for writing (a
  // shipped file copied into the user's folder first).
  TFileStream& Zapis();

private:
  tUmisteniDat fUmisteni;
  QString fNazev;
  QString fCesta;
  bool fZapisuje = false;
  std::unique_ptr<TFileStream> fProud;
};

// Moves the user's own files an older build saved into the shipped data folder over to
// the user's folder, those he has no copy of there yet; each move is noted in the log.
void PrevezmiVlastniDataZeSlozkyDat();
