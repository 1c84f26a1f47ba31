// What every element owes the project file: its record reads back byte for byte (also
// through a copy), and every cut of it fails as a read error.
#pragma once

#include "elements/ObjektTV.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

inline std::vector<uint8_t> ZapisPrvku(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return s.Data();
}

// T is the element's class; aPrvek has fields away from their defaults.
template <class T>
void OverZaznamPrvku(const T& aPrvek) {
  const std::vector<uint8_t> zaznam = ZapisPrvku(aPrvek);
  TMemoryStream s(zaznam);
  T k(nullptr);
  k.Get(s);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_EQ(ZapisPrvku(k), zaznam);
  EXPECT_EQ(ZapisPrvku(*k.Klonuj()), zaznam);
  for (size_t delka = 0; delka < zaznam.size(); ++delka) {
    TMemoryStream kratky(std::vector<uint8_t>(zaznam.begin(), zaznam.begin() + static_cast<ptrdiff_t>(delka)));
    T c(nullptr);
    EXPECT_THROW(c.Get(kratky), EReadError) << delka;
  }
}
