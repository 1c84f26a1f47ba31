#include "widgets/SpravceVrstevForm.h"

#include "elements/tests/TestovaciPrvek.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozvrzeniVrstvy.h"
#include "project/UndoZaznamy.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"
#include "resources/VrstvyViditelnost.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"
#include "widgets/NastaveniVrstvyForm.h"
#include "widgets/SmazaniVrstvyForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A print layout with its own visibility; its print areas are left out.
class tTestovaciRozvrzeni : public tTestovaciPrvek, public iRozvrzeniVrstvy {
public:
  using tTestovaciPrvek::tTestovaciPrvek;
  tViditelnostVrstev Viditelnost;
  bool Vlastni = true;
  bool PouzivaVlastniVrstvy() const override { return Vlastni; }
  tViditelnostVrstev& VlastniViditelnostVrstev() override { return Viditelnost; }
  void OdstranVrstvuZViditelnosti(int32_t aCisloVrstvy) override { Viditelnost.NastavViditelnost(aCisloVrstvy, false); }
  void NahradVrstvu(Integer aPuvodni, Integer aNova) override {
    tTestovaciPrvek::NahradVrstvu(aPuvodni, aNova);
    Viditelnost.NahradVrstvu(aPuvodni, aNova);
  }
};

// Five layers L1..L5 (numbers 0..4), one element on each of the layers in aVrstvyPrvku,
// a print layout on layer 4 in which layers 2 and 4 are visible, working layer 4.
class SpravceVrstev : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    pr.Vrstvy->GetItem(0)->Nazev = QStringLiteral("L1");
    for (int i = 2; i <= 5; ++i) {
      auto v = std::make_unique<tVrstvaObj>();
      v->Nazev = QStringLiteral("L%1").arg(i);
      pr.Vrstvy->Add(std::move(v));
    }
    rozvrzeni = new tTestovaciRozvrzeni(&pr);
    rozvrzeni->Vrstva = 4;
    rozvrzeni->Viditelnost.NastavViditelnost(2, true);
    rozvrzeni->Viditelnost.NastavViditelnost(4, true);
    pr.Rozvrzeni->Pridej(std::unique_ptr<tObjektTV>(rozvrzeni));
    pr.PracovniVrstva = 4;
  }
  void TearDown() override { ZrusModalniKroky(); }

  tTestovaciPrvek* Prvek(SmallInt aVrstva) {
    auto* p = new tTestovaciPrvek(&pr);
    p->Vrstva = aVrstva;
    p->SetIdPrvku(pr.VsechnyPrvky->DejVolneIdPrvku());
    pr.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(p));
    return p;
  }
  std::vector<SmallInt> VrstvyPrvku() const {
    std::vector<SmallInt> v;
    for (Integer i = 0; i < pr.VsechnyPrvky->GetCount(); ++i) v.push_back(pr.VsechnyPrvky->GetItem(i)->Vrstva);
    return v;
  }
  QStringList Nazvy() const {
    QStringList n;
    for (Integer i = 0; i < pr.Vrstvy->Count(); ++i) n << pr.Vrstvy->GetItem(i)->Nazev;
    return n;
  }
  QStringList Sloupec(const TVrstvyForm& f, int aSloupec) const {
    QStringList s;
    for (int r = 0; r < f.Mrizka->rowCount(); ++r) s << f.Mrizka->item(r, aSloupec)->text();
    return s;
  }
  void Sprava(TVrstvyForm& f) { f.Nastav(&pr, false, true, -1, nullptr); }

  tProjekt pr;
  tTestovaciRozvrzeni* rozvrzeni;
};

}  // namespace

TEST_F(SpravceVrstev, RowsShowTheLayersInTheirOrderWithCountsAndWorkingLayer) {
  Prvek(1);
  Prvek(1);
  Prvek(3);
  pr.Vrstvy->GetItem(2)->Vis = false;
  pr.Vrstvy->GetItem(1)->Uspana = true;
  TVrstvyForm f;
  Sprava(f);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Definice vrstev"));
  EXPECT_EQ(Sloupec(f, 0), (QStringList{"L1", "L3", "L4", "L5", "L2"})) << "sleeping layers sort last";
  EXPECT_EQ(Sloupec(f, 1), (QStringList{"Ano", "Ne", "Ano", "Ano", "Ano"}));
  EXPECT_EQ(Sloupec(f, 4), (QStringList{"0", "0", "1", "0", "2"}));
  EXPECT_EQ(Sloupec(f, 5), (QStringList{"1", "3", "4", "5", "2"}));
  EXPECT_EQ(f.lPracovniVrstva->text(), QStringLiteral("5. L5"));
  EXPECT_EQ(f.Mrizka->item(3, 0)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(f.Mrizka->item(4, 0)->foreground().color(), QColor(Qt::gray));
  EXPECT_TRUE(f.btnOk->isHidden());
  EXPECT_EQ(f.btnStorno->text(), QStringLiteral("Zavřít"));

  pr.PracovniVrstva = -1;
  f.Obnov();
  EXPECT_EQ(f.lPracovniVrstva->text(), QStringLiteral("- žádná vrstva -"));
}

TEST_F(SpravceVrstev, DeletingAnEmptyLayerRenumbersTheLaterOnes) {
  Prvek(1);
  Prvek(3);
  Prvek(4);
  rozvrzeni->Viditelnost.NastavViditelnost(3, false);
  pr.UndoData->Pridej(nullptr, nullptr, false);
  pr.UndoData->Pridej(nullptr, nullptr, false);
  pr.UndoData->AktPozice = 1;
  TVrstvyForm f;
  Sprava(f);
  f.VyberRadekVrstvy(2);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aOdstranit->trigger();

  EXPECT_EQ(pr.UndoData->Count(), 0) << "undo cannot step over a removed layer";
  EXPECT_EQ(pr.UndoData->AktPozice, 0);
  EXPECT_EQ(ZaznamDialogu().Texty().value(0),
            QStringLiteral("Opravdu chcete odstranit vrstvu č. 3 (L3)? Počet prvků v této vrstvě: 0\r\n\r\nTuto "
                           "operaci nelze vzít zpět. Po odstranění vrstvy nebude navíc možné vzít zpět ani předchozí "
                           "operace."));
  EXPECT_EQ(Nazvy(), (QStringList{"L1", "L2", "L4", "L5"}));
  EXPECT_EQ(VrstvyPrvku(), (std::vector<SmallInt>{1, 2, 3}));
  EXPECT_EQ(rozvrzeni->Vrstva, 3);
  // Layer 2 was visible in the layout and layer 3 hidden: the new layer 2 is hidden.
  EXPECT_FALSE(rozvrzeni->Viditelnost.JeViditelna(2));
  EXPECT_TRUE(rozvrzeni->Viditelnost.JeViditelna(3));
  EXPECT_EQ(rozvrzeni->Viditelnost.Count(), 1);
  EXPECT_EQ(pr.PracovniVrstva, 3);
  EXPECT_TRUE(pr.Zmeneno());
  EXPECT_EQ(f.Mrizka->rowCount(), 4);
}

TEST_F(SpravceVrstev, ElementsOfADeletedLayerAreDeletedOrMoved) {
  struct Pripad {
    bool presunout;
    std::vector<SmallInt> vrstvy;
  };
  for (const Pripad& c : {Pripad{false, {0, 2}}, Pripad{true, {0, 2, 2, 2}}}) {
    tProjekt projekt;
    for (int i = 1; i < 4; ++i) projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
    for (SmallInt v : {0, 1, 1, 3}) {
      auto* p = new tTestovaciPrvek(&projekt);
      p->Vrstva = v;
      p->SetIdPrvku(projekt.VsechnyPrvky->DejVolneIdPrvku());
      projekt.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(p));
    }
    projekt.Vyber->Add(projekt.VsechnyPrvky->GetItem(1), false);
    TVrstvyForm f;
    f.Nastav(&projekt, false, true, -1, nullptr);
    f.VyberRadekVrstvy(1);
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    NaplanujModalniKrok([&c](QDialog& d) {
      auto& dotaz = static_cast<TVrstvyAkcePriMazaniForm&>(d);
      EXPECT_EQ(dotaz.Odstranuje, 1);
      if (c.presunout)
        dotaz.eVrstvy->setCurrentIndex(2);  // "4 - ": number 3 before the deletion
      else
        dotaz.eOdstranit->click();
      StiskniTlacitko(dotaz, QStringLiteral("btnOk"));
    });
    f.aOdstranit->trigger();
    std::vector<SmallInt> vrstvy;
    for (Integer i = 0; i < projekt.VsechnyPrvky->GetCount(); ++i) vrstvy.push_back(projekt.VsechnyPrvky->GetItem(i)->Vrstva);
    EXPECT_EQ(vrstvy, c.vrstvy) << c.presunout;
    EXPECT_EQ(projekt.Vyber->GetCount(), c.presunout ? 1 : 0) << "deleted elements leave the selection";
    EXPECT_EQ(projekt.Vrstvy->Count(), 3);
  }
}

TEST_F(SpravceVrstev, DeletingIsRefusedForLayerOneAndEndsOnNoOrStorno) {
  Prvek(2);
  pr.UndoData->Pridej(nullptr, nullptr, false);
  TVrstvyForm f;
  Sprava(f);
  f.VyberRadekVrstvy(0);
  f.aOdstranit->trigger();
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Vrstva č. 1 nemůže být odstraněna.")});

  f.VyberRadekVrstvy(2);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.aOdstranit->trigger();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  f.aOdstranit->trigger();
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_EQ(pr.UndoData->Count(), 1) << "undo survives a deletion that did not happen";
  EXPECT_EQ(pr.Vrstvy->Count(), 5);
  EXPECT_EQ(VrstvyPrvku(), std::vector<SmallInt>{2});
  EXPECT_FALSE(pr.Zmeneno());
}

TEST_F(SpravceVrstev, DeletingTheWorkingLayerLeavesNone) {
  TVrstvyForm f;
  Sprava(f);
  f.VyberRadekVrstvy(4);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aOdstranit->trigger();
  EXPECT_EQ(pr.PracovniVrstva, -1);
  EXPECT_EQ(ZaznamDialogu().Texty().value(1),
            QStringLiteral("Protože jste právě odstranili pracovní vrstvu, není nyní vybrána žádná pracovní vrstva."));
  EXPECT_EQ(f.lPracovniVrstva->text(), QStringLiteral("- žádná vrstva -"));
}

TEST_F(SpravceVrstev, EveryChangeInTheManagerMarksTheProjectChanged) {
  // The manager has no OK: whatever it changes must reach the saved file.
  const std::vector<std::pair<const char*, std::function<void(TVrstvyForm&)>>> prikazy{
      {"zobrazit", [](TVrstvyForm& f) { f.aZobrazit->trigger(); }},
      {"zamknout", [](TVrstvyForm& f) { f.aZamknout->trigger(); }},
      {"uspat", [](TVrstvyForm& f) { f.aUspat->trigger(); }},
      {"zvyraznit", [](TVrstvyForm& f) { f.aBarvy[1]->trigger(); }},
      {"posunout", [](TVrstvyForm& f) { f.aPosunoutNahoru->trigger(); }},
      {"pracovni", [](TVrstvyForm& f) { f.aZadnaPracovni->trigger(); }},
      {"skryt vse", [](TVrstvyForm& f) { f.aSkrytVse->trigger(); }},
      {"upravit",
       [](TVrstvyForm& f) {
         NaplanujModalniKrok([](QDialog& d) {
           static_cast<TVrstvaForm&>(d).eNazev->setText(QStringLiteral("Nový"));
           StiskniTlacitko(d, QStringLiteral("btnOk"));
         });
         f.aUpravit->trigger();
       }},
  };
  for (const auto& [nazev, prikaz] : prikazy) {
    pr.SetZmeneno(false);
    TVrstvyForm f;
    Sprava(f);
    f.VyberRadekVrstvy(1);
    prikaz(f);
    EXPECT_TRUE(pr.Zmeneno()) << nazev;
    EXPECT_TRUE(f.MaPrekreslit) << nazev;
  }
}

TEST_F(SpravceVrstev, AddAndCopyAppendOnOkOnly) {
  TVrstvyForm f;
  Sprava(f);
  NaplanujModalniKrok([](QDialog& d) {
    auto& dialog = static_cast<TVrstvaForm&>(d);
    EXPECT_TRUE(dialog.eNazev->text().isEmpty());
    StiskniTlacitko(d, QStringLiteral("btnStorno"));
  });
  f.aPridat->trigger();
  EXPECT_EQ(pr.Vrstvy->Count(), 5);
  EXPECT_FALSE(pr.Zmeneno());

  pr.Vrstvy->GetItem(1)->Nazev = QStringLiteral("Stromy");
  pr.Vrstvy->GetItem(1)->Zamcena = true;
  for (int i = 0; i < 2; ++i) {
    f.VyberRadekVrstvy(1);
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
    f.aPridatKopii->trigger();
  }
  EXPECT_EQ(Nazvy().mid(5), (QStringList{"Stromy - kopie", "Stromy - kopie 2"}));
  EXPECT_TRUE(pr.Vrstvy->GetItem(6)->Zamcena);
  EXPECT_EQ(pr.Vrstvy->GetItem(6)->Poradi, pr.Vrstvy->GetItem(5)->Poradi + 1);
  EXPECT_EQ(f.VybraneCislo(), 6) << "the new layer's row is selected";
  EXPECT_EQ(f.Mrizka->currentRow(), 6);
  EXPECT_TRUE(pr.Zmeneno());
}

TEST_F(SpravceVrstev, MovingAndSortingStoreTheRowOrder) {
  TVrstvyForm f;
  Sprava(f);
  f.VyberRadekVrstvy(0);
  EXPECT_FALSE(f.aPosunoutNahoru->isEnabled()) << "the first row cannot go up";
  f.aPosunoutDolu->trigger();
  EXPECT_EQ(Sloupec(f, 0), (QStringList{"L2", "L1", "L3", "L4", "L5"}));
  EXPECT_EQ(f.VybraneCislo(), 0) << "the moved layer stays selected";
  f.VyberRadekVrstvy(4);
  EXPECT_FALSE(f.aPosunoutDolu->isEnabled());

  pr.Vrstvy->GetItem(2)->Uspana = true;
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aSeraditAbecedneZA->trigger();
  EXPECT_EQ(Sloupec(f, 0), (QStringList{"L5", "L4", "L2", "L1", "L3"}));
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.aSeraditAbecedneAZ->trigger();
  EXPECT_EQ(Sloupec(f, 0).first(), QStringLiteral("L5"));

  pr.Vrstvy->GetItem(2)->Uspana = false;
  f.aSeraditUspaneNakonec->trigger();
  EXPECT_EQ(ZaznamDialogu().Texty().last(), QStringLiteral("Projekt neobsahuje žádnou uspanou vrstvu."));
}

TEST_F(SpravceVrstev, DrawingOrderFollowsTheLayerOrder) {
  for (SmallInt v : {2, 0, 1, 2, 0}) Prvek(v);
  const std::vector<tObjektTV*> puvodni{pr.VsechnyPrvky->GetItem(0), pr.VsechnyPrvky->GetItem(3)};
  TVrstvyForm f;
  Sprava(f);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aPoradiPrvkuPrvniDospod->trigger();
  EXPECT_EQ(VrstvyPrvku(), (std::vector<SmallInt>{0, 0, 1, 2, 2}));
  EXPECT_EQ(pr.VsechnyPrvky->GetItem(3), puvodni[0]) << "the order within a layer stays";
  EXPECT_EQ(pr.VsechnyPrvky->GetItem(4), puvodni[1]);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aPoradiPrvkuPrvniNavrch->trigger();
  EXPECT_EQ(VrstvyPrvku(), (std::vector<SmallInt>{2, 2, 1, 0, 0}));
}

TEST_F(SpravceVrstev, BulkCommandsLeaveSleepingLayersAlone) {
  pr.Vrstvy->GetItem(3)->Uspana = true;
  TVrstvyForm f;
  Sprava(f);
  f.aSkrytVse->trigger();
  f.aZamknoutVse->trigger();
  for (Integer i = 0; i < 5; ++i) {
    EXPECT_EQ(pr.Vrstvy->GetItem(i)->Vis, i == 3) << i;
    EXPECT_EQ(pr.Vrstvy->GetItem(i)->Zamcena, i != 3) << i;
  }
}

TEST_F(SpravceVrstev, VisibilitySetModeEditsACopyUntilOk) {
  tViditelnostVrstev sada;
  sada.NastavViditelnost(1, true);
  pr.Vrstvy->GetItem(0)->Vis = false;
  for (TModalResult konec : {mrCancel, mrOk}) {
    TVrstvyForm f;
    f.Nastav(&pr, false, true, -1, &sada);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nastavení viditelnosti vrstev"));
    EXPECT_TRUE(f.pPracovniVrstva->isHidden());
    EXPECT_FALSE(f.aPridat->isEnabled()) << "layers cannot change here";
    EXPECT_EQ(Sloupec(f, 1), (QStringList{"Ne", "Ano", "Ne", "Ne", "Ne"}));
    NaplanujModalniKrok([konec](QDialog& d) {
      auto& f = static_cast<TVrstvyForm&>(d);
      f.VyberRadekVrstvy(2);
      f.aZobrazit->trigger();
      f.aZobrazeniPodleProjektu->trigger();  // the project shows layers 1..4
      f.VyberRadekVrstvy(4);
      f.aZobrazit->trigger();
      if (konec == mrOk)
        StiskniTlacitko(f, QStringLiteral("btnOk"));
      else
        StiskniTlacitko(f, QStringLiteral("btnStorno"));
    });
    EXPECT_EQ(f.ShowModal(), konec);
    std::vector<bool> viditelne;
    for (int i = 0; i < 5; ++i) viditelne.push_back(sada.JeViditelna(i));
    EXPECT_EQ(viditelne, konec == mrOk ? (std::vector<bool>{false, true, true, true, false})
                                       : (std::vector<bool>{false, true, false, false, false}));
    EXPECT_FALSE(pr.Vrstvy->GetItem(4)->Vis == false) << "the project's own visibility stays";
  }
  EXPECT_FALSE(pr.Zmeneno());
}

TEST_F(SpravceVrstev, ChooseModeAnswersTheLayerAndWhetherItIsSeen) {
  pr.Vrstvy->GetItem(3)->Vis = false;
  pr.Vrstvy->GetItem(4)->Vis = false;
  struct Pripad {
    SmallInt vrstva;
    bool viditelna;
  };
  for (const Pripad& c : {Pripad{1, true}, Pripad{3, false}, Pripad{4, true}}) {
    TVrstvyForm f;
    f.Nastav(&pr, true, true, c.vrstva, nullptr);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Výběr vrstvy"));
    EXPECT_EQ(f.VybraneCislo(), c.vrstva) << "the given layer is preselected";
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.vyb_Vrstva, c.vrstva);
    EXPECT_EQ(f.vyb_Viditelna, c.viditelna) << c.vrstva;
  }
}

TEST_F(SpravceVrstev, CloseDropsAHiddenWorkingLayerButEscDoesNot) {
  tTestovaciPrvek* skryty = Prvek(2);
  pr.Vyber->Add(skryty, false);
  skryty->Sel = true;
  for (bool zavrit : {false, true}) {
    pr.PracovniVrstva = 4;
    TVrstvyForm f;
    Sprava(f);
    NaplanujModalniKrok([zavrit](QDialog& d) {
      auto& f = static_cast<TVrstvyForm&>(d);
      f.VyberRadekVrstvy(4);
      f.aZobrazit->trigger();
      if (zavrit)
        StiskniTlacitko(f, QStringLiteral("btnStorno"));
      else
        StiskniEsc(f);
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_EQ(pr.PracovniVrstva, zavrit ? -1 : 4);
    pr.Vrstvy->GetItem(4)->Vis = true;
  }

  // Hiding the layer of a selected element takes it out of the selection on close.
  EXPECT_EQ(pr.Vyber->GetCount(), 1);
  TVrstvyForm f;
  Sprava(f);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVrstvyForm&>(d);
    f.VyberRadekVrstvy(2);
    f.aZobrazit->trigger();
    StiskniEsc(f);
  });
  f.ShowModal();
  EXPECT_EQ(pr.Vyber->GetCount(), 0);
  EXPECT_FALSE(skryty->Sel);
}

TEST_F(SpravceVrstev, SearchIgnoresCaseAndDiacritics) {
  pr.Vrstvy->GetItem(1)->Nazev = QStringLiteral("Závlaha jih");
  pr.Vrstvy->GetItem(3)->Nazev = QStringLiteral("ZAVLAHA sever");
  TVrstvyForm f;
  Sprava(f);
  f.eHledat->setText(QStringLiteral("zÁvl"));
  EXPECT_EQ(f.VybraneCislo(), 1);
  f.aNajitNasledujici->trigger();
  EXPECT_EQ(f.VybraneCislo(), 3);
  f.aNajitNasledujici->trigger();
  EXPECT_EQ(f.VybraneCislo(), 3) << "no wrap-around";
  f.aNajitPredchozi->trigger();
  EXPECT_EQ(f.VybraneCislo(), 1);
  f.eHledat->setText(QStringLiteral("nic takového"));
  EXPECT_EQ(f.VybraneCislo(), 1);
}

TEST_F(SpravceVrstev, ClicksOnFlagCellsToggleThem) {
  TVrstvyForm f;
  Sprava(f);
  f.show();
  const QRect bunka = f.Mrizka->visualItemRect(f.Mrizka->item(1, 2));
  QTest::mouseClick(f.Mrizka->viewport(), Qt::LeftButton, {}, bunka.center());
  EXPECT_TRUE(pr.Vrstvy->GetItem(1)->Zamcena);
  EXPECT_EQ(f.Mrizka->item(1, 2)->text(), QStringLiteral("Ano"));
  const QRect nazev = f.Mrizka->visualItemRect(f.Mrizka->item(1, 0));
  QTest::mouseClick(f.Mrizka->viewport(), Qt::LeftButton, {}, nazev.center());
  EXPECT_TRUE(pr.Vrstvy->GetItem(1)->Vis) << "the name column has no flag";
  f.hide();
}

TEST_F(SpravceVrstev, DraggingARowFromTheNameMovesTheLayer) {
  TVrstvyForm f;
  Sprava(f);
  f.show();
  QWidget* plocha = f.Mrizka->viewport();
  const auto stred = [&f](int r, int s) { return f.Mrizka->visualItemRect(f.Mrizka->item(r, s)).center(); };
  const auto tahni = [&](int r, int s, int naRadek) {
    QTest::mousePress(plocha, Qt::LeftButton, {}, stred(r, s));
    QTest::mouseMove(plocha, stred(naRadek, s));
    QTest::mouseRelease(plocha, Qt::LeftButton, {}, stred(naRadek, s));
  };
  tahni(0, 0, 3);
  EXPECT_EQ(Sloupec(f, 0), (QStringList{"L2", "L3", "L4", "L1", "L5"}));
  EXPECT_EQ(f.VybraneCislo(), 0);
  tahni(0, 1, 2);
  EXPECT_EQ(Sloupec(f, 0).first(), QStringLiteral("L2")) << "a flag column starts no drag";

  // Leaving a flag cell before the release is no click.
  QTest::mousePress(plocha, Qt::LeftButton, {}, stred(1, 2));
  QTest::mouseMove(plocha, stred(2, 2));
  QTest::mouseMove(plocha, stred(1, 2));
  QTest::mouseRelease(plocha, Qt::LeftButton, {}, stred(1, 2));
  EXPECT_FALSE(pr.Vrstvy->GetItem(2)->Zamcena);
  f.hide();

  tViditelnostVrstev sada;
  TVrstvyForm g;
  g.Nastav(&pr, false, true, -1, &sada);
  g.show();
  QTest::mousePress(g.Mrizka->viewport(), Qt::LeftButton, {}, g.Mrizka->visualItemRect(g.Mrizka->item(0, 0)).center());
  QTest::mouseMove(g.Mrizka->viewport(), g.Mrizka->visualItemRect(g.Mrizka->item(2, 0)).center());
  QTest::mouseRelease(g.Mrizka->viewport(), Qt::LeftButton, {},
                      g.Mrizka->visualItemRect(g.Mrizka->item(2, 0)).center());
  EXPECT_EQ(Sloupec(g, 0).first(), QStringLiteral("L2")) << "a visibility set cannot reorder the project's layers";
  g.hide();
}

// What the window system sends for a double-click: a click, then the double-click
// in place of the second press, then its release.
void Dvojklik(QTableWidget* aMrizka, int aRadek, int aSloupec) {
  const QPoint bod = aMrizka->visualItemRect(aMrizka->item(aRadek, aSloupec)).center();
  QTest::mouseClick(aMrizka->viewport(), Qt::LeftButton, {}, bod);
  QTest::mouseDClick(aMrizka->viewport(), Qt::LeftButton, {}, bod);
  QTest::mouseRelease(aMrizka->viewport(), Qt::LeftButton, {}, bod);
}

TEST_F(SpravceVrstev, DoubleClickOnANameEditsOrChooses) {
  TVrstvyForm f;
  Sprava(f);
  f.show();
  bool upravuje = false;
  NaplanujModalniKrok([&upravuje](QDialog& d) {
    upravuje = dynamic_cast<TVrstvaForm*>(&d) != nullptr;
    StiskniEsc(d);
  });
  Dvojklik(f.Mrizka, 1, 0);
  EXPECT_TRUE(upravuje);
  f.hide();

  TVrstvyForm g;
  g.Nastav(&pr, true, true, -1, nullptr);
  NaplanujModalniKrok([](QDialog& d) {
    auto& g = static_cast<TVrstvyForm&>(d);
    Dvojklik(g.Mrizka, 3, 0);
  });
  EXPECT_EQ(g.ShowModal(), mrOk);
  EXPECT_EQ(g.vyb_Vrstva, 3);

  // On a flag each click of the double-click toggles.
  TVrstvyForm h;
  Sprava(h);
  h.show();
  Dvojklik(h.Mrizka, 2, 2);
  EXPECT_FALSE(pr.Vrstvy->GetItem(2)->Zamcena);
  Dvojklik(h.Mrizka, 2, 1);
  EXPECT_TRUE(pr.Vrstvy->GetItem(2)->Vis);
  h.hide();
}

TEST_F(SpravceVrstev, SearchMarksTheMatchAndKeysMoveTheFocus) {
  pr.Vrstvy->GetItem(1)->Nazev = QStringLiteral("Závlaha jih");
  TVrstvyForm f;
  Sprava(f);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVrstvyForm&>(d);
    StiskniKlavesu(f, Qt::Key_F4);
    EXPECT_EQ(f.focusWidget(), f.eHledat);
    f.eHledat->setText(QStringLiteral("zavl"));
    const QImage obraz = f.Mrizka->viewport()->grab().toImage();
    const auto maZlutou = [&](int aRadek) {
      const QRect r = f.Mrizka->visualItemRect(f.Mrizka->item(aRadek, 0));
      for (int x = r.left(); x <= r.right(); ++x)
        if (obraz.pixelColor(x, r.center().y()) == QColor(Qt::yellow)) return true;
      return false;
    };
    EXPECT_TRUE(maZlutou(1));
    EXPECT_FALSE(maZlutou(2));
    StiskniKlavesu(f, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.Mrizka);
    StiskniEsc(f);
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
}

namespace {

// The main window's print-layout chooser, answering the layout set here.
struct tVolbaRozvrzeni : tBezHlavnihoOkna {
  tVolbaRozvrzeni() { NastavHlavniOkno(this); }
  ~tVolbaRozvrzeni() override { NastavHlavniOkno(nullptr); }
  tObjektTV* VyberRozvrzeniTisku(tProjekt&) override {
    ++Otevreno;
    return Vybrane;
  }
  tObjektTV* Vybrane = nullptr;
  int Otevreno = 0;
};

}  // namespace

// "Zobrazení podle tisku..." shows the layers the chosen layout shows (layers 2 and 4),
// in the project or in the set being edited; a layout without its own visibility is
// only reported, and a cancelled choice changes nothing.
TEST_F(SpravceVrstev, VisibilityFromAPrintLayoutTakesTheLayoutsLayers) {
  tVolbaRozvrzeni volba;
  const auto viditelne = [](auto aJe) {
    std::vector<bool> v;
    for (int i = 0; i < 5; ++i) v.push_back(aJe(i));
    return v;
  };
  const auto vProjektu = [&] { return viditelne([&](int i) { return bool(pr.Vrstvy->GetItem(i)->Vis); }); };
  const std::vector<bool> vse(5, true), podleRozvrzeni{false, false, true, false, true};
  {
    TVrstvyForm f;
    Sprava(f);
    EXPECT_TRUE(f.aZobrazeniPodleRozvrzeni->isVisible());
    EXPECT_TRUE(f.Mrizka->actions().contains(f.aZobrazeniPodleRozvrzeni)) << "in the popup menu";
    f.aZobrazeniPodleRozvrzeni->trigger();
    EXPECT_EQ(volba.Otevreno, 1);
    EXPECT_EQ(vProjektu(), vse) << "cancelled";
    volba.Vybrane = rozvrzeni;
    rozvrzeni->Vlastni = false;
    EXPECT_THROW(f.aZobrazeniPodleRozvrzeni->trigger(), EAbort);
    EXPECT_EQ(ZaznamDialogu().Texty(),
              QStringList{QStringLiteral("Vybrané rozvržení tisku nemá nastaveno, které vrstvy jsou viditelné (používá "
                                         "nastavení platné pro celý projekt).")});
    EXPECT_EQ(vProjektu(), vse);
    EXPECT_FALSE(pr.Zmeneno());
    rozvrzeni->Vlastni = true;
    f.aZobrazeniPodleRozvrzeni->trigger();
    EXPECT_EQ(vProjektu(), podleRozvrzeni);
    EXPECT_EQ(Sloupec(f, 1), (QStringList{"Ne", "Ne", "Ano", "Ne", "Ano"}));
    EXPECT_TRUE(pr.Zmeneno());
  }
  for (tVrstvaObj* v : {pr.Vrstvy->GetItem(2), pr.Vrstvy->GetItem(4)}) v->Vis = false;
  tViditelnostVrstev sada;
  TVrstvyForm f;
  f.Nastav(&pr, false, true, -1, &sada);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TVrstvyForm&>(d);
    f.aZobrazeniPodleRozvrzeni->trigger();
    StiskniTlacitko(f, QStringLiteral("btnOk"));
  });
  EXPECT_EQ(f.ShowModal(), mrOk);
  EXPECT_EQ(viditelne([&](int i) { return sada.JeViditelna(i); }), podleRozvrzeni);
  EXPECT_EQ(vProjektu(), (std::vector<bool>(5, false))) << "the project's own visibility stays";
}

// At the window's first size the grid shows all its columns: the buttons beside it keep
// their own width.
TEST_F(SpravceVrstev, TheGridShowsAllItsColumnsBesideTheButtons) {
  TVrstvyForm f;
  Sprava(f);
  f.show();
  QApplication::processEvents();
  int sirka = 0;
  for (int i = 0; i < f.Mrizka->columnCount(); ++i) sirka += f.Mrizka->columnWidth(i);
  EXPECT_GE(f.Mrizka->viewport()->width(), sirka);
  EXPECT_FALSE(f.Mrizka->horizontalScrollBar()->isVisible());
}
