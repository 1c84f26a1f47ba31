// Filling a plant or planting dialog from several elements of one class.
#pragma once

#include "editors/oRostlina.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/SrafovaniVPudorysu.h"

#include <memory>

// A copy of the first edited element in which each listed field, the plant data and the
// hatching hold the value of an element that differs from the first: afterwards a field
// of the copy equals the first element's exactly when all elements agree on it.
template <class T, class... Pole>
std::unique_ptr<tObjektTV> KombinujPrvky(const TVecForm& aForm, Pole... aPole) {
  const T& a = static_cast<const T&>(*aForm.Prvek(0));
  std::unique_ptr<tObjektTV> kopie = a.Klonuj();
  T& b = static_cast<T&>(*kopie);
  for (Integer i = 1; i < aForm.Pocet(); ++i) {
    const T& e = static_cast<const T&>(*aForm.Prvek(i));
    // Not ==: a NaN differs from everything.
    ((!(e.*aPole == a.*aPole) ? void(b.*aPole = e.*aPole) : void()), ...);
    b.r->Kombinuj(*a.r, *e.r);
    b.Srafovani->Kombinuj(*a.Srafovani, *e.Srafovani);
  }
  return kopie;
}

template <class T, class... Pole>
std::unique_ptr<tObjektTV> TRostlinaForm::NastavZPrvku(Pole... aPole) {
  const T& a = static_cast<const T&>(*Prvek(0));
  std::unique_ptr<tObjektTV> kopie = KombinujPrvky<T>(*this, &T::NadTerenem, &T::Kreslit, aPole...);
  const T& b = static_cast<const T&>(*kopie);
  NastavSpolecne({a.r.get(), a.NadTerenem, a.Kreslit, a.Srafovani.get()},
                 {b.r.get(), b.NadTerenem, b.Kreslit, b.Srafovani.get()});
  return kopie;
}
