#include "project/VlastnenePrvky.h"

#include "elements/KodyPrvku.h"
#include "elements/TovarnaPrvku.h"
#include "elements/tests/TestovaciPrvek.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"

#include <gtest/gtest.h>

namespace {
tProjekt* const BezProjektuCteni = nullptr;

// A plain owning list of test elements.
struct Seznam {
  tVlastnenePrvky s{BezProjektuCteni};
  void Pridej(Integer aId) {
    auto p = std::make_unique<tTestovaciPrvek>();
    p->SetIdPrvku(aId);
    s.Pridej(std::move(p));
  }
  std::vector<Integer> Id() const {
    std::vector<Integer> v;
    for (Integer i = 0; i < s.GetCount(); ++i) v.push_back(s.GetItem(i)->IdPrvku());
    return v;
  }
};
}  // namespace

namespace {
// A stored list of segments (code 56) with the given ids; a negative id stores an empty
// slot instead, and aKodNaKonci adds one more entry of that code without data.
TMemoryStream UlozeneUsecky(std::initializer_list<Integer> aId, Word aKodNaKonci = 0) {
  tProjekt pr;
  TMemoryStream m;
  m.WriteValue<Integer>(static_cast<Integer>(aId.size()) + (aKodNaKonci ? 1 : 0));
  for (const Integer id : aId) {
    if (id < 0) {
      m.WriteValue<Word>(0);
      continue;
    }
    std::unique_ptr<tObjektTV> p = VytvorPrvekDleKodu(kpKresleniUsecka, &pr);
    p->SetIdPrvku(id);
    m.WriteValue<Word>(kpKresleniUsecka);
    p->Put(m);
  }
  if (aKodNaKonci) m.WriteValue<Word>(aKodNaKonci);
  m.SetPosition(0);
  return m;
}
}  // namespace

TEST(Prvky, CteniDavaPrvkumBezIdNovaId) {
  struct Pripad {
    std::vector<Integer> predem;
    std::initializer_list<Integer> ulozena;
    std::vector<Integer> cekana;
  };
  for (const Pripad& p : {Pripad{{5, 12}, {0, 0}, {5, 12, 13, 14}},
                          Pripad{{}, {-1, 0, -1}, {1}},
                          Pripad{{3}, {0x70000000, 0}, {3, 4, 5}},
                          Pripad{{3}, {0x70000000}, {3, 0x70000000}}}) {
    Seznam v;
    for (const Integer id : p.predem) v.Pridej(id);
    TMemoryStream m = UlozeneUsecky(p.ulozena);
    v.s.Get(m);
    EXPECT_EQ(v.Id(), p.cekana);
    EXPECT_EQ(m.Position(), m.Size());
  }

  // An unknown code ends the reading; what was read stays, with final ids.
  Seznam v;
  v.Pridej(7);
  TMemoryStream m = UlozeneUsecky({0}, 903);
  EXPECT_THROW(v.s.Get(m), Exception);
  EXPECT_EQ(v.Id(), (std::vector<Integer>{7, 8}));
}

