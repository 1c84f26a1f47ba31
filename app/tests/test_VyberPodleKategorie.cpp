// "Vybrat prvky podle kategorie..." (1193) in a plan window and in a window without layers.
#include "app/PosilaniPrikazu.h"
#include "app/tests/OknaTestu.h"
#include "app/tests/PudorysTestu.h"
#include "elements/JednoduchePrvky.h"
#include "platform/ModalniBeh.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"
#include "widgets/VrstvyFrame.h"
#include "widgets/VyberKategoriiPrvkuForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Circles k1, k2 on layer 0, circle k3 and line u1 on "Zeleň"; a circle on a hidden layer
// and a line on a locked one, which are never offered nor selected.
class VyberPodleKategorie : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    Zelen = PridejVrstvu("Zeleň", true, false);
    const Integer skryta = PridejVrstvu("Skrytá", false, false);
    const Integer zamcena = PridejVrstvu("Zamčená", true, true);
    k1 = Pridej(new tKresleniKruznice(&T.Pr()), 0);
    k2 = Pridej(new tKresleniKruznice(&T.Pr()), 0);
    k3 = Pridej(new tKresleniKruznice(&T.Pr()), Zelen);
    u1 = Pridej(new tKresleniUsecka(&T.Pr()), Zelen);
    Pridej(new tKresleniKruznice(&T.Pr()), skryta);
    Pridej(new tKresleniUsecka(&T.Pr()), zamcena);
    T.Pr().Select(u1, T.Okno, true);
    T.Pr().SetZmeneno(false);
  }
  void TearDown() override { ZrusModalniKroky(); }

  Integer PridejVrstvu(const char* aNazev, bool aVis, bool aZamcena) {
    auto v = std::make_unique<tVrstvaObj>();
    v->Nazev = QString::fromUtf8(aNazev);
    v->Vis = aVis;
    v->Zamcena = aZamcena;
    v->Poradi = T.Pr().Vrstvy->Count();
    return T.Pr().Vrstvy->Add(std::move(v));
  }
  template <class P>
  P* Pridej(P* aPrvek, Integer aVrstva) {
    T.Pridej(aPrvek, aVrstva, 0);
    aPrvek->Vrstva = static_cast<SmallInt>(aVrstva);
    return aPrvek;
  }
  std::vector<tObjektTV*> Vybrane() const {
    std::vector<tObjektTV*> v;
    for (Integer i = 0; i < T.Pr().Vyber->GetCount(); ++i) v.push_back(T.Pr().Vyber->GetItem(i));
    return v;
  }
  static QStringList Polozky(const TVyberKategoriiPrvkuForm& f) {
    QStringList s;
    for (int i = 0; i < f.eSeznam->count(); ++i)
      s << f.eSeznam->item(i)->text() + (f.eSeznam->item(i)->isSelected() ? " *" : "");
    return s;
  }
  // Chooses the kinds of the given rows and ticks only the layer row aRadekVrstvy (-1 none).
  static void Zvol(TVyberKategoriiPrvkuForm& f, std::initializer_list<int> aRadky, int aRadekVrstvy) {
    f.eSeznam->clearSelection();
    for (const int r : aRadky) f.eSeznam->item(r)->setSelected(true);
    f.frVrstvy->aVybratNic->trigger();
    if (aRadekVrstvy >= 0) f.frVrstvy->NastavZaskrtnuti(aRadekVrstvy, true);
  }

  tPudorysTestu T;
  Integer Zelen = -1;
  tObjektTV *k1 = nullptr, *k2 = nullptr, *k3 = nullptr, *u1 = nullptr;
};

}  // namespace

// The kinds present in the view with their counts, the selection's kind chosen; chosen
// kinds on chosen layers join the selection.
TEST_F(VyberPodleKategorie, ChosenKindsOnChosenLayersJoinTheSelection) {
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TVyberKategoriiPrvkuForm&>(d);
    EXPECT_EQ(Polozky(f), (QStringList{"Kružnice (3)", "Úsečka (1) *"}));
    EXPECT_TRUE(f.pVrstvy->isVisible());
    // Layer rows: 0, "Zeleň", "Skrytá", "Zamčená".
    Zvol(f, {0}, 1);
    f.btnOk->click();
  });
  PosliPrikazOknu(T.Okno, 1193);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{u1, k3}));
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());

  // No layer ticked: every layer counts.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TVyberKategoriiPrvkuForm&>(d);
    EXPECT_EQ(Polozky(f), (QStringList{"Kružnice (3) *", "Úsečka (1) *"}));
    Zvol(f, {0}, -1);
    f.btnOk->click();
  });
  PosliPrikazOknu(T.Okno, 1193);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{u1, k3, k1, k2}));
  EXPECT_FALSE(T.Pr().Zmeneno());
}

// Storno selects nothing; a choice that matches nothing says so and keeps the selection.
TEST_F(VyberPodleKategorie, CancelOrNoMatchLeavesTheSelection) {
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TVyberKategoriiPrvkuForm&>(d);
    Zvol(f, {0, 1}, -1);
    f.btnStorno->click();
  });
  PosliPrikazOknu(T.Okno, 1193);
  EXPECT_EQ(Vybrane(), std::vector<tObjektTV*>{u1});
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());

  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TVyberKategoriiPrvkuForm&>(d);
    Zvol(f, {1}, 0);
    f.btnOk->click();
  });
  PosliPrikazOknu(T.Okno, 1193);
  EXPECT_EQ(Vybrane(), std::vector<tObjektTV*>{u1});
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Žádný prvek nebyl nalezen.")});
  EXPECT_FALSE(T.Pr().Zmeneno());
}

// Hiding a layer with its icon takes effect although the dialog is cancelled: the layer
// stays hidden, its selected element is no longer selected and the project is changed.
TEST_F(VyberPodleKategorie, ALayerHiddenInTheDialogStaysHiddenAfterStorno) {
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TVyberKategoriiPrvkuForm&>(d);
    f.frVrstvy->vstVrstvyNodeClick(1, TfrVrstvyFrame::sZobrazit);
    f.btnStorno->click();
  });
  PosliPrikazOknu(T.Okno, 1193);
  EXPECT_FALSE(T.Pr().Vrstvy->GetItem(Zelen)->Vis);
  EXPECT_TRUE(Vybrane().empty());
  EXPECT_FALSE(u1->Sel);
  EXPECT_TRUE(T.Pr().Zmeneno());
}

// A 3D window neither offers nor applies layers.
TEST_F(VyberPodleKategorie, WithoutLayersEveryLayerCounts) {
  auto* okno = new tTestOknoZobrazeni(T.Pr(), toAxonometrie);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TVyberKategoriiPrvkuForm&>(d);
    EXPECT_FALSE(f.pVrstvy->isVisible());
    Zvol(f, {0}, 1);
    f.btnOk->click();
  });
  Select_PodleKategorie(T.Pr(), okno);
  EXPECT_EQ(Vybrane(), (std::vector<tObjektTV*>{u1, k1, k2, k3}));
  okno->Uvolni();
}
