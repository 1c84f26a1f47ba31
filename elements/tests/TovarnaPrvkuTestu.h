// For the test programs that make elements by code (reading projects, copying and
// inserting elements): installs a factory for the whole run.
#pragma once

#include "elements/TovarnaPrvku.h"

#include <gtest/gtest.h>

class tProstrediTovarnyPrvku : public testing::Environment {
public:
  explicit tProstrediTovarnyPrvku(iTovarnaPrvku& aTovarna) : fTovarna(aTovarna) {}
  void SetUp() override { NastavTovarnuPrvku(&fTovarna); }
  void TearDown() override { NastavTovarnuPrvku(nullptr); }

private:
  iTovarnaPrvku& fTovarna;
};

// The elements' own factory for the run of a test program below the editors; one file
// of the program calls it at namespace scope.
inline testing::Environment* NainstalujZakladniTovarnuPrvku() {
  static tTovarnaZakladnichPrvku tovarna;
  return testing::AddGlobalTestEnvironment(new tProstrediTovarnyPrvku(tovarna));
}
