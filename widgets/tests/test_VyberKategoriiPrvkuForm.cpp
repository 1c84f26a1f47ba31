#include "widgets/VyberKategoriiPrvkuForm.h"

#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"
#include "widgets/VrstvyFrame.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Four layers whose order is the reverse of their numbers: "Zeleň" 0, "Cesty" 1 (hidden),
// "Stavby" 2 (locked), "Voda" 3 (sleeping).
class VyberKategorii : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    const struct {
      const char* Nazev;
      bool Vis, Zamcena, Uspana;
    } vrstvy[] = {{"Zeleň", true, false, false},
                  {"Cesty", false, false, false},
                  {"Stavby", true, true, false},
                  {"Voda", true, false, true}};
    pr.Vrstvy->Clear();
    for (const auto& v : vrstvy) {
      auto vrstva = std::make_unique<tVrstvaObj>();
      vrstva->Nazev = QString::fromUtf8(v.Nazev);
      vrstva->Vis = v.Vis;
      vrstva->Zamcena = v.Zamcena;
      vrstva->Uspana = v.Uspana;
      vrstva->Poradi = 3 - pr.Vrstvy->Count();
      pr.Vrstvy->Add(std::move(vrstva));
    }
  }
  void TearDown() override { ZrusModalniKroky(); }

  static QStringList Radky(const TfrVrstvyFrame& f) {
    QStringList r;
    for (int i = 0; i < f.vstVrstvy->topLevelItemCount(); ++i) {
      const QString stav = f.JeZaskrtnuty(i) ? "x" : f.LzeZaskrtnout(i) ? "o" : "-";
      r << f.vstVrstvy->topLevelItem(i)->text(TfrVrstvyFrame::sNazev) + " " + stav;
    }
    return r;
  }
  static std::vector<Integer> Vybrane(const TfrVrstvyFrame& f) {
    std::vector<Integer> v{99};
    f.DejVybraneVrstvy(&v);
    return v;
  }

  tProjekt pr;
};

}  // namespace

// Rows follow the layers' order while the choice gives layer numbers; a hidden or
// locked layer cannot be ticked, not even by "Vybrat vše", until its icons release it.
TEST_F(VyberKategorii, LayerFrameTicksByLayerNumberAndOnlyFreeLayers) {
  TfrVrstvyFrame f;
  f.Nastav(&pr);
  EXPECT_EQ(Radky(f), (QStringList{"Voda x", "Stavby -", "Cesty -", "Zeleň x"}));
  EXPECT_EQ(Vybrane(f), (std::vector<Integer>{3, 0}));
  EXPECT_TRUE(f.vstVrstvy->isColumnHidden(TfrVrstvyFrame::sZvyrazneni));

  f.aVybratNic->trigger();
  EXPECT_EQ(Vybrane(f), std::vector<Integer>{});
  f.NastavZaskrtnuti(1, true);
  EXPECT_EQ(Radky(f), (QStringList{"Voda o", "Stavby -", "Cesty -", "Zeleň o"}));
  f.aVybratVse->trigger();
  EXPECT_EQ(Radky(f), (QStringList{"Voda x", "Stavby -", "Cesty -", "Zeleň x"}));

  // Unlocking "Stavby" and showing "Cesty" free their boxes unticked; hiding "Zeleň"
  // unticks it. The project's layers change at once.
  EXPECT_FALSE(f.ZmenilVrstvy());
  f.vstVrstvyNodeClick(1, TfrVrstvyFrame::sZamknout);
  f.vstVrstvyNodeClick(2, TfrVrstvyFrame::sZobrazit);
  f.vstVrstvyNodeClick(3, TfrVrstvyFrame::sZobrazit);
  f.vstVrstvyNodeClick(0, TfrVrstvyFrame::sNazev);
  EXPECT_EQ(Radky(f), (QStringList{"Voda x", "Stavby o", "Cesty o", "Zeleň -"}));
  EXPECT_FALSE(pr.Vrstvy->GetItem(2)->Zamcena);
  EXPECT_TRUE(pr.Vrstvy->GetItem(1)->Vis);
  EXPECT_FALSE(pr.Vrstvy->GetItem(0)->Vis);
  EXPECT_TRUE(f.ZmenilVrstvy());
  EXPECT_EQ(f.vstVrstvy->topLevelItem(3)->toolTip(TfrVrstvyFrame::sZobrazit), QStringLiteral("skrytá"));
  EXPECT_EQ(f.vstVrstvy->topLevelItem(1)->toolTip(TfrVrstvyFrame::sZamknout), QStringLiteral("odemčená"));
  f.aVybratVse->trigger();
  EXPECT_EQ(Vybrane(f), (std::vector<Integer>{3, 2, 1}));

  // A highlighted layer brings the highlight column.
  pr.Vrstvy->GetItem(3)->BarevneOdliseni = 157;
  f.Nastav(&pr);
  EXPECT_FALSE(f.vstVrstvy->isColumnHidden(TfrVrstvyFrame::sZvyrazneni));
  EXPECT_FALSE(f.ZmenilVrstvy());
}

// Typing part of a name in any case moves to the first layer that contains it and shows
// the typed text under the tree until the user stops typing.
TEST_F(VyberKategorii, TypingFindsALayerByAnyPartOfItsName) {
  TfrVrstvyFrame f;
  f.Nastav(&pr);
  f.resize(300, 200);
  f.show();
  f.vstVrstvy->setFocus();
  QTest::keyClicks(f.vstVrstvy, QStringLiteral("AV"));
  ASSERT_NE(f.vstVrstvy->currentItem(), nullptr);
  EXPECT_EQ(f.vstVrstvy->currentItem()->text(0), QStringLiteral("Stavby"));
  EXPECT_TRUE(f.pHledani->isVisible());
  EXPECT_EQ(f.eHledani->text(), QStringLiteral("AV"));
  QTRY_VERIFY_WITH_TIMEOUT(!f.pHledani->isVisible(), 5000);
  // A new search starts over from the first layer with the new text.
  QTest::keyClicks(f.vstVrstvy, QStringLiteral("E"));
  EXPECT_EQ(f.vstVrstvy->currentItem()->text(0), QStringLiteral("Cesty"));
  QTest::keyClicks(f.vstVrstvy, QStringLiteral("l"));
  EXPECT_EQ(f.vstVrstvy->currentItem()->text(0), QStringLiteral("Zeleň"));
  EXPECT_EQ(f.eHledani->text(), QStringLiteral("El"));
}

// The kinds are listed sorted; OK needs a chosen kind; a double click chooses the kind and
// confirms with the ticked layers.
TEST_F(VyberKategorii, DialogNeedsAKindAndConfirmsOnDoubleClick) {
  TVyberKategoriiPrvkuForm f;
  f.Nastav(&pr, true);
  f.PridejKategorii(QStringLiteral("Text (2)"), 22, false);
  f.PridejKategorii(QStringLiteral("Cesta (1)"), 7, false);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TVyberKategoriiPrvkuForm&>(d);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Výběr prvků podle kategorie"));
    EXPECT_EQ(f.eSeznam->item(0)->text(), QStringLiteral("Cesta (1)"));
    EXPECT_TRUE(f.pVrstvy->isVisible());
    EXPECT_FALSE(f.btnOk->isEnabled());
    f.eSeznam->item(1)->setSelected(true);
    EXPECT_TRUE(f.btnOk->isEnabled());
    f.eSeznam->item(1)->setSelected(false);
    EXPECT_FALSE(f.btnOk->isEnabled());
    f.frVrstvy->aVybratNic->trigger();
    f.frVrstvy->NastavZaskrtnuti(0, true);
    const QRect radek = f.eSeznam->visualItemRect(f.eSeznam->item(0));
    QTest::mouseClick(f.eSeznam->viewport(), Qt::LeftButton, {}, radek.center());
    QTest::mouseDClick(f.eSeznam->viewport(), Qt::LeftButton, {}, radek.center());
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  tSeznamKategoriiPrvku kategorie;
  kategorie.Pridej(43);
  f.DejVybraneKategorie(&kategorie);
  EXPECT_EQ(kategorie.Pocty, (std::map<Word, Integer>{{7, 0}, {43, 1}}));
  std::vector<Integer> vrstvy{5};
  f.DejVybraneVrstvy(vrstvy);
  EXPECT_EQ(vrstvy, std::vector<Integer>{3});
}

// Without layers the form is one list wide.
TEST_F(VyberKategorii, WithoutLayersTheFormIsOneListWide) {
  int sirky[2] = {0, 0};
  for (const bool sVrstvami : {true, false}) {
    TVyberKategoriiPrvkuForm f;
    f.Nastav(&pr, sVrstvami);
    f.PridejKategorii(QStringLiteral("Text (2)"), 22, true);
    NaplanujModalniKrok([&](QDialog& d) {
      auto& f = dynamic_cast<TVyberKategoriiPrvkuForm&>(d);
      EXPECT_EQ(f.pVrstvy->isVisible(), sVrstvami);
      EXPECT_TRUE(f.btnOk->isEnabled()) << "a preselected kind allows OK at once";
      sirky[sVrstvami ? 0 : 1] = f.width();
      f.btnStorno->click();
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
  }
  EXPECT_GT(sirky[0], sirky[1] * 3 / 2);
}

// A long list of kinds makes the form taller, so that every kind shows without scrolling.
TEST_F(VyberKategorii, ManyKindsMakeTheFormTaller) {
  int vysky[2] = {0, 0};
  for (const int pocet : {1, 30}) {
    TVyberKategoriiPrvkuForm f;
    f.Nastav(&pr, false);
    for (int i = 1; i <= pocet; ++i) f.PridejKategorii(QStringLiteral("Druh %1").arg(i, 2), static_cast<Word>(i), false);
    NaplanujModalniKrok([&](QDialog& d) {
      auto& f = dynamic_cast<TVyberKategoriiPrvkuForm&>(d);
      QApplication::processEvents();
      vysky[pocet == 1 ? 0 : 1] = f.height();
      if (pocet == 30) {
        const QRect posledni = f.eSeznam->visualItemRect(f.eSeznam->item(pocet - 1));
        EXPECT_TRUE(f.eSeznam->viewport()->rect().contains(posledni)) << "the last kind is in view";
      }
      f.btnStorno->click();
    });
    f.ShowModal();
  }
  EXPECT_GT(vysky[1], vysky[0]);
}
