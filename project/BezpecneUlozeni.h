// Saving a file so that it is never lost: the new content goes into a temporary file
// next to it, is made durable, and then takes the file's name in one atomic step.
// At every moment the file is either the previous content whole or the new one whole,
// even when the disk fills up or the process is killed half-way.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <cstdint>
#include <functional>

class TStream;

constexpr Integer VelikostBufferuUkladani = 32768;

// The file system steps of a safe save. Tests replace single steps to make them fail.
class tSouboroveKroky {
public:
  virtual ~tSouboroveKroky() = default;
  // Creates a temporary file beside aSoubor whose name no other writer uses (created
  // exclusively, never an existing file or link), for writing by this process only;
  // a descriptor, and the name in aDocasny. Failure raises EFOpenError naming aSoubor.
  virtual int Vytvor(const QString& aSoubor, QString& aDocasny);
  // As write(2): the bytes written, -1 on failure with errno set.
  virtual int64_t Zapis(int aSoubor, const void* aData, int64_t aPocet);
  // Flushes to the disk and closes; failure raises EWriteError. Closes in any case.
  virtual void DokonciAZavri(int aSoubor, const QString& aNazev);
  // Copies an existing non-empty file to its ".bak"; a failure is reported and the
  // save goes on.
  virtual void Zalohuj(const QString& aSoubor);
  // Puts aZdroj in the place of aCil in one step; failure raises EWriteError.
  virtual void Nahrad(const QString& aZdroj, const QString& aCil);
};

tSouboroveKroky& VychoziSouboroveKroky();

// The start of the temporary file names of a save; each save adds a suffix of its own
// (six hexadecimal digits).
QString NazevDocasnehoSouboru(const QString& aSoubor);

// Removes what saves of aSoubor killed half-way left beside it: regular files named
// NazevDocasnehoSouboru and six hexadecimal digits that no save is writing (a save
// holds a lock on its temporary file) and that nothing wrote for some seconds. Links,
// folders and other names are left alone; a file that cannot be removed stays.
void OdstranOpusteneDocasneSoubory(const QString& aSoubor);

// Writes aSoubor through aZapis as described above, with a write buffer of aBuffer
// bytes (0: every write goes to the file at once). With aZalohovat the previous file is
// first copied to its ".bak"; temporary files of killed saves go first
// (OdstranOpusteneDocasneSoubory). The new file takes over the previous file's permissions;
// a symbolic link stays a link and its target gets the new content. On any failure
// (a full disk, a file-size limit) the temporary file is removed, aSoubor stays as it
// was and the error, naming aSoubor, passes on.
void BezpecneUloz(const QString& aSoubor, Boolean aZalohovat, Integer aBuffer,
                  const std::function<void(TStream&)>& aZapis,
                  tSouboroveKroky& aKroky = VychoziSouboroveKroky());
