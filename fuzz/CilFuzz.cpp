// The libFuzzer entry of one target: FUZZ_CIL names its body in fuzz/cile/CileFuzz.h.
// FUZZ_SLOZKA_DAT is the sources' data folder, for the targets that need the program's
// data in place (a run may name another in TVL_SLOZKA_DAT); FUZZ_UKAZKY the example
// gardens of the program's build (another in TVL_UKAZKY).
#include "fuzz/cile/CileFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TVL_SLOZKA_DAT", FUZZ_SLOZKA_DAT, 0);
  setenv("TVL_UKAZKY", FUZZ_UKAZKY, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  FUZZ_CIL(std::span<const uint8_t>(aData, aSize));
  return 0;
}
