// Edits an example garden in the main window with the mouse and the menus, every choice
// read from the bytes (the first picks the garden), and checks that undo and redo give
// back every state exactly. A difference ends the run as a crash does, so that the
// fuzzer keeps the input.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"
#include "fuzz/cile/UpravyJakoUzivatel.h"

#include <cstdio>
#include <cstdlib>

void FuzzUpravy(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  const std::vector<QByteArray>& zahrady = UkazkoveZahrady();
  if (zahrady.empty()) {
    std::fprintf(stderr, "FuzzUpravy: the examples' archive cannot be read (TVL_UKAZKY).\n");
    std::abort();
  }
  if (aData.empty()) return;
  const QString chyba = UpravujJakoUzivatel(HlavniOknoFuzz(), zahrady[aData[0] % zahrady.size()], aData.subspan(1));
  if (chyba.isEmpty()) return;
  std::fprintf(stderr, "%s\n", qUtf8Printable(chyba));
  std::abort();
}
