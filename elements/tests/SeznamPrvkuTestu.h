// A plan list for the elements that find their partners by id and by distance: it owns
// its elements, numbers them from 1 and shows every one.
#pragma once

#include "elements/DokumentPrvku.h"
#include "elements/ObjektTV.h"

#include <algorithm>
#include <memory>
#include <vector>

// Keeps the elements in one vector in the order they were added and answers both finders by
// walking through it. Pointers and references given out stay good while the vector grows, because
// it holds unique_ptrs, but end with Odeber or with the list.
class tTestSeznam : public iSeznamPrvku {
public:
  template <class T>
  T& Pridej(std::unique_ptr<T> aPrvek) {
    T& p = *aPrvek;
    // Ids only go up, so one freed by Odeber is not given out again.
    p.SetIdPrvku(++fPosledniId);
    p.SetRodic(this);
    fPrvky.push_back(std::move(aPrvek));
    return p;
  }
  void Odeber(tObjektTV& aPrvek) {
    std::erase_if(fPrvky, [&](const std::unique_ptr<tObjektTV>& p) { return p.get() == &aPrvek; });
  }
  void ZmenilCisloPrvku(Integer, tObjektTV*) override {}
  iDokumentPrvku* DokumentPrvku() const override { return nullptr; }
  tObjektTV* NajdiPrvek(Integer aId) const override {
    for (const auto& p : fPrvky)
      if (p->IdPrvku() == aId) return p.get();
    return nullptr;
  }
  std::vector<tObjektTV*> DejPrvky() const override {
    std::vector<tObjektTV*> v;
    for (const auto& p : fPrvky) v.push_back(p.get());
    return v;
  }
  tObjektTV* NajdiNejblizsiViditelny(Double x, Double y, Double aLimit, Word aKod, Double& aVzdalenost) const override {
    tObjektTV* nejblizsi = nullptr;
    // Starts at ten times the limit, so with aLimit 5 and nothing nearer the caller reads 50. An
    // element at exactly aLimit is not found, and of two equally near the first added wins.
    aVzdalenost = aLimit * 10;
    for (const auto& p : fPrvky) {
      if (p->WhoAmI(nullptr, nullptr) != aKod) continue;
      const Double d = p->HowFar(x, y);
      if (d < aVzdalenost && d < aLimit) {
        aVzdalenost = d;
        nejblizsi = p.get();
      }
    }
    return nejblizsi;
  }

private:
  std::vector<std::unique_ptr<tObjektTV>> fPrvky;
  Integer fPosledniId = 0;
};
