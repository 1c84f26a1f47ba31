#include "printing/RozvrzeniTiskuSeznam.h"

#include "printing/RozvrzeniTisku.h"
#include "project/Prvky.h"

#include <algorithm>

namespace {

char16_t Velke(char16_t z) { return z >= u'a' && z <= u'z' ? static_cast<char16_t>(z - (u'a' - u'A')) : z; }

int PorovnejPodlePoradi(const tRozvrzeniTisku* a, const tRozvrzeniTisku* b) {
  if (a->Poradi != b->Poradi) return a->Poradi < b->Poradi ? -1 : 1;
  return PorovnejNazvyRozvrzeni(a->Nazev, b->Nazev);
}

}  // namespace

int PorovnejNazvyRozvrzeni(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t za = Velke(a[i].unicode()), zb = Velke(b[i].unicode());
    if (za != zb) return za < zb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

void tRozvrzeniTiskuSeznamSerazeny::Napln(const tPrvky& aSeznam) {
  clear();
  for (Integer i = 0; i < aSeznam.GetCount(); ++i)
    if (auto* r = dynamic_cast<tRozvrzeniTisku*>(aSeznam.GetItem(i))) push_back(r);
}

void tRozvrzeniTiskuSeznamSerazeny::Serad(Boolean aOpacneRazeni) {
  std::sort(begin(), end(), [aOpacneRazeni](const tRozvrzeniTisku* a, const tRozvrzeniTisku* b) {
    return aOpacneRazeni ? PorovnejPodlePoradi(b, a) < 0 : PorovnejPodlePoradi(a, b) < 0;
  });
}

void tRozvrzeniTiskuSeznamSerazeny::SeradAbecedne(Boolean aSestupne) {
  std::sort(begin(), end(), [aSestupne](const tRozvrzeniTisku* a, const tRozvrzeniTisku* b) {
    return aSestupne ? PorovnejNazvyRozvrzeni(b->Nazev, a->Nazev) < 0 : PorovnejNazvyRozvrzeni(a->Nazev, b->Nazev) < 0;
  });
}

Integer tRozvrzeniTiskuSeznamSerazeny::NejvyssiPoradi() const {
  Integer n = 0;
  for (const tRozvrzeniTisku* r : *this) n = std::max(n, r->Poradi);
  return n;
}

void tRozvrzeniTiskuSeznamSerazeny::PoznamenejPoradi() {
  for (size_t i = 0; i < size(); ++i) (*this)[i]->Poradi = static_cast<Integer>(i);
}
