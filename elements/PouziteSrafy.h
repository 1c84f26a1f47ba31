// The hatchings the user chose most recently, newest first and without repeats; the
// hatching dialogs offer them. Kept in the data folder's "Srafy.dat".
#pragma once

#include "core/SeznamySoubory.h"
#include "core/Typy.h"
#include "elements/SrafovaniVPudorysu.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

class TStream;

class tPouziteSrafy : public TObject {
  Q_DECLARE_TR_FUNCTIONS(tPouziteSrafy)

public:
  // Indexes 0 to 40.
  static constexpr Integer MaxPocet = 41;

  Integer Count() const { return static_cast<Integer>(fSeznam.size()); }
  tSrafovaniVPudoryseObj* GetItem(Integer aIndex) const { return fSeznam.at(static_cast<size_t>(aIndex)).get(); }
  void SetItem(Integer aIndex, std::unique_ptr<tSrafovaniVPudoryseObj> aValue);
  void Clear() { fSeznam.clear(); }

  // A copy goes to the front; later entries equal to it go (type 0 never counts as
  // equal) and the list is cut to MaxPocet.
  void PridejPouziteSrafy(const tSrafovaniVPudoryseObj* NoveSrafy);

  void Put(TStream& s) const;
  // Replaces the list; entries read before a failure stay.
  void Get(TStream& s);

  // A missing file or one of another kind gives an empty list; a damaged one raises
  // after keeping the entries read.
  void TryToRead(const QString& Soubor);
  // Written through a temporary file and a rename; a failure raises and leaves the
  // previous file whole.
  void TryToWrite(const QString& Soubor) const;
  // Differs from the file as last read or written.
  Boolean Zmenen() const { return fStav.Zmenen(ObsahSouboru()); }

private:
  void Zkrat();
  void NactiSoubor(const QString& Soubor);
  QByteArray ObsahSouboru() const;

  mutable tStavSeznamu fStav;

  std::vector<std::unique_ptr<tSrafovaniVPudoryseObj>> fSeznam;
};

// The program's list, loaded at start-up and saved when the main window closes.
extern tPouziteSrafy PouziteSrafy;
