/*
 * Builds sorted views of the project's layers without moving the layers themselves. PripravSeznam
 * pairs each layer's number with a pointer into the source list and sorts the pairs; the other
 * methods reorder, search or summarise them. The layers still belong to the source, so the view
 * must be prepared again after a layer is added or deleted there. A new order reaches the project
 * only through PoznamenejPoradi, called once the sorting is done.
 */
#include "resources/VrstvySerazene.h"

#include "resources/Katalogy.h"
#include "resources/Vrstvy.h"

#include <algorithm>

namespace {

template <typename T>
int Porovnej(T a, T b) {
  // Comparing instead of subtracting cannot overflow, and it also serves bool, where false sorts
  // before true.
  return a < b ? -1 : (b < a ? 1 : 0);
}

int Znamenko(int a) { return a < 0 ? -1 : (a > 0 ? 1 : 0); }

}  // namespace

int tRazeniVrstvaObjComparer::Compare(const tRazeniVrstvaObj& Left, const tRazeniVrstvaObj& Right) const {
  // Poradi decides first, so a sleeping layer with Poradi 3 still stands before an awake one with
  // 5. The layer number settles the remaining ties, so the result is definite although std::sort
  // is not stable.
  if (int v = Porovnej(Left.Vrstva->Poradi, Right.Vrstva->Poradi)) return v;
  if (int v = Porovnej(Left.Vrstva->Uspana, Right.Vrstva->Uspana)) return v;
  return Porovnej(Left.PuvodniCisloVrstvy, Right.PuvodniCisloVrstvy);
}

int tRazeniVrstvaObjOpacneComparer::Compare(const tRazeniVrstvaObj& Left, const tRazeniVrstvaObj& Right) const {
  if (int v = Porovnej(Right.Vrstva->Poradi, Left.Vrstva->Poradi)) return v;
  // Left and Right are not swapped here: among layers of equal Poradi the sleeping ones stay last
  // in this order too, so it is not an exact mirror of the forward one.
  if (int v = Porovnej(Left.Vrstva->Uspana, Right.Vrstva->Uspana)) return v;
  return Porovnej(Right.PuvodniCisloVrstvy, Left.PuvodniCisloVrstvy);
}

int tRazeniVrstvaObjComparerAbecedneAZ::Compare(const tRazeniVrstvaObj& Left, const tRazeniVrstvaObj& Right) const {
  if (int v = Porovnej(Left.Vrstva->Uspana, Right.Vrstva->Uspana)) return v;
  return Znamenko(PorovnejNazvyKatalogu(Left.Vrstva->Nazev, Right.Vrstva->Nazev));
}

int tRazeniVrstvaObjComparerAbecedneZA::Compare(const tRazeniVrstvaObj& Left, const tRazeniVrstvaObj& Right) const {
  if (int v = Porovnej(Left.Vrstva->Uspana, Right.Vrstva->Uspana)) return v;
  return Znamenko(PorovnejNazvyKatalogu(Right.Vrstva->Nazev, Left.Vrstva->Nazev));
}

void tVrstvySeznamSerazeny::PripravSeznam(const tVrstvySeznam& aZdroj, bool aOpacneRazeni) {
  fPolozky.clear();
  fPolozky.reserve(static_cast<size_t>(aZdroj.Count()));
  for (int32_t i = 0; i < aZdroj.Count(); ++i) {
    auto polozka = std::make_unique<tRazeniVrstvaObj>();
    polozka->PuvodniCisloVrstvy = i;
    polozka->Vrstva = aZdroj[i];
    fPolozky.push_back(std::move(polozka));
  }
  Serad(aOpacneRazeni);
}

void tVrstvySeznamSerazeny::Serad(const tRazeniVrstvaObjPorovnani& aPorovnani) {
  std::sort(fPolozky.begin(), fPolozky.end(),
            [&](const auto& a, const auto& b) { return aPorovnani.Compare(*a, *b) < 0; });
}

void tVrstvySeznamSerazeny::Serad(bool aOpacneRazeni) {
  if (aOpacneRazeni)
    Serad(tRazeniVrstvaObjOpacneComparer());
  else
    Serad(tRazeniVrstvaObjComparer());
}

void tVrstvySeznamSerazeny::SeradAbecedne(bool aSestupne) {
  if (aSestupne)
    Serad(tRazeniVrstvaObjComparerAbecedneZA());
  else
    Serad(tRazeniVrstvaObjComparerAbecedneAZ());
}

void tVrstvySeznamSerazeny::DejUspaneNaKonec() {
  // The stable variant keeps the current order inside both groups, so this can follow any of the
  // sorts.
  std::stable_partition(fPolozky.begin(), fPolozky.end(), [](const auto& p) { return !p->Vrstva->Uspana; });
}

void tVrstvySeznamSerazeny::PoznamenejPoradi() {
  // This writes into the project's layers. From the order 2, 0, 1, layer 2 gets 0, layer 0 gets 1
  // and layer 1 gets 2, and a later Serad(false) brings that order back.
  for (int32_t i = 0; i < Count(); ++i) fPolozky[static_cast<size_t>(i)]->Vrstva->Poradi = i;
}

int32_t tVrstvySeznamSerazeny::NajdiVrstvu(int32_t aCisloVrstvy) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (fPolozky[static_cast<size_t>(i)]->PuvodniCisloVrstvy == aCisloVrstvy) return i;
  return -1;
}

int32_t tVrstvySeznamSerazeny::NajdiVrstvu(const tVrstvaObj* aVrstva) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (fPolozky[static_cast<size_t>(i)]->Vrstva == aVrstva) return i;
  return -1;
}

int32_t tVrstvySeznamSerazeny::NejvyssiPoradi() const {
  // Starting at 0 gives 0 for an empty list and also when all the values are negative.
  int32_t nejvyssi = 0;
  for (const auto& p : fPolozky) nejvyssi = std::max(nejvyssi, p->Vrstva->Poradi);
  return nejvyssi;
}

bool tVrstvySeznamSerazeny::ObsahujeBarevneOdliseni() const {
  return std::any_of(fPolozky.begin(), fPolozky.end(), [](const auto& p) { return p->Vrstva->BarevneOdliseni != 255; });
}

void tVrstvySeznamSerazeny::DoplnPoctyPrvku(const tVrstvyPocetPrvku* aZdroj) {
  if (!aZdroj) return;
  for (auto& p : fPolozky) {
    const auto it = aZdroj->find(static_cast<int16_t>(p->PuvodniCisloVrstvy));
    // A layer absent from the map gets 0, so a count from an earlier call does not linger.
    p->PocetPrvku = it != aZdroj->end() ? it->second : 0;
  }
}
