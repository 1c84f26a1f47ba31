// The own fields of an element that a window shows (a print layout, a terrain), kept for
// an undo step that trades them in place: the element stays the object its windows show,
// and its own list of elements stays as it is.
#pragma once

#include "platform/Proud.h"
#include "project/Prvky.h"
#include "project/UndoZaznamy.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class tVlastnostiNaMiste final : public iStavNaMiste {
public:
  using tSeznamPrvku = typename decltype(std::declval<T&>().Prvky)::element_type;
  // aPrazdny makes an empty list of the element's kind, which stands in for its own
  // while its fields are written or read.
  tVlastnostiNaMiste(const tPrvky& aSeznam, T& aPrvek, std::function<std::unique_ptr<tSeznamPrvku>(T&)> aPrazdny)
      : fSeznam(aSeznam), fId(aPrvek.IdPrvku()), fPrazdny(std::move(aPrazdny)), fStav(Zapis(aPrvek)) {}

  Boolean Zmenil() const override {
    T* p = Prvek();
    return p && Zapis(*p) != fStav;
  }
  void Vymen() override {
    T* p = Prvek();
    if (!p) return;
    std::vector<uint8_t> nyni = Zapis(*p);
    BezSeznamu(*p, [&] {
      TMemoryStream s(fStav);
      p->Get(s);
    });
    fStav = std::move(nyni);
  }

private:
  T* Prvek() const { return dynamic_cast<T*>(fSeznam.NajdiPrvek(fId)); }
  template <class F>
  void BezSeznamu(T& aPrvek, F aUdelej) const {
    std::unique_ptr<tSeznamPrvku> vlastni = std::exchange(aPrvek.Prvky, fPrazdny(aPrvek));
    try {
      aUdelej();
    } catch (...) {
      aPrvek.Prvky = std::move(vlastni);
      throw;
    }
    aPrvek.Prvky = std::move(vlastni);
  }
  std::vector<uint8_t> Zapis(T& aPrvek) const {
    TMemoryStream s;
    BezSeznamu(aPrvek, [&] { aPrvek.Put(s); });
    return s.Data();
  }

  const tPrvky& fSeznam;
  Integer fId;
  std::function<std::unique_ptr<tSeznamPrvku>(T&)> fPrazdny;
  std::vector<uint8_t> fStav;
};
