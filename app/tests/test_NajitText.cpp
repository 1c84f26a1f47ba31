// "Najít text..." (1072): Return in the text searches, one match at a time, the question
// at the end of the list, the message when nothing matches.
#include "app/PosilaniPrikazu.h"
#include "app/tests/PudorysTestu.h"
#include "elements/VolnyText.h"
#include "platform/ModalniBeh.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"
#include "widgets/NajitTextForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NajitText : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    const Integer skryta = PridejVrstvu(false, false), zamcena = PridejVrstvu(true, true);
    Lipa = Text("Lípa", 0);
    Text("Lípa", skryta);
    Text("Lípa", zamcena);
    Dub = Text("Dub", 0);
    MalaLipa = Text("malá lípa", 0);
  }
  void TearDown() override { ZrusModalniKroky(); }

  Integer PridejVrstvu(bool aVis, bool aZamcena) {
    auto v = std::make_unique<tVrstvaObj>();
    v->Vis = aVis;
    v->Zamcena = aZamcena;
    return T.Pr().Vrstvy->Add(std::move(v));
  }
  tVolnyText* Text(const char* aText, Integer aVrstva) {
    auto* t = T.Pridej(new tVolnyText(&T.Pr()), 0, 0);
    t->Text = QString::fromUtf8(aText);
    t->Vrstva = static_cast<SmallInt>(aVrstva);
    return t;
  }
  // Searches element texts for aHledany, ignoring case: the text typed, then Return.
  void Hledej(const QString& aHledany) {
    NaplanujModalniKrok([aHledany](QDialog& d) {
      auto& f = dynamic_cast<TNajitTextForm&>(d);
      f.eRozlisovatMalaAVelka->setChecked(false);
      f.eHledatText->setChecked(true);
      f.eNajit->setFocus();
      f.eNajit->selectAll();
      QTest::keyClicks(f.eNajit, aHledany);
      QTest::keyClick(f.eNajit, Qt::Key_Return);
      EXPECT_FALSE(f.isVisible()) << "Return did not search";
    });
    PosliPrikazOknu(T.Okno, 1072);
  }
  std::vector<tObjektTV*> Vybrane() const {
    std::vector<tObjektTV*> v;
    for (Integer i = 0; i < T.Pr().Vyber->GetCount(); ++i) v.push_back(T.Pr().Vyber->GetItem(i));
    return v;
  }

  tPudorysTestu T;
  tVolnyText *Lipa = nullptr, *Dub = nullptr, *MalaLipa = nullptr;
};

}  // namespace

// Each search selects the next match only, skipping hidden and locked layers; past the
// last match Yes starts again from the first, No ends with nothing selected and silent.
TEST_F(NajitText, NextMatchThenTheQuestionAtTheEnd) {
  Hledej(QStringLiteral("LÍPA"));
  EXPECT_EQ(Vybrane(), std::vector<tObjektTV*>{Lipa});
  Hledej(QStringLiteral("LÍPA"));
  EXPECT_EQ(Vybrane(), std::vector<tObjektTV*>{MalaLipa});
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  Hledej(QStringLiteral("LÍPA"));
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Hledaný text 'LÍPA' již nebyl nalezen. Hledat od znovu od začátku?")});
  EXPECT_EQ(Vybrane(), std::vector<tObjektTV*>{Lipa});

  Hledej(QStringLiteral("LÍPA"));
  ZaznamDialogu().Vymaz();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  Hledej(QStringLiteral("LÍPA"));
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 1) << "no message after declining";
  EXPECT_TRUE(Vybrane().empty());
  EXPECT_EQ(T.Pr().HledatTextOdPrvku, 0);
}

// Nothing found from the first element: the message at once, no question; Storno in the
// dialog changes nothing.
TEST_F(NajitText, NothingFoundFromTheStartSaysSoAtOnce) {
  T.Pr().Select(Dub, T.Okno, true);
  Hledej(QStringLiteral("topol"));
  EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hledaný text 'topol' nebyl nalezen.")});
  EXPECT_TRUE(Vybrane().empty());

  T.Pr().Select(Dub, T.Okno, true);
  ZaznamDialogu().Vymaz();
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  PosliPrikazOknu(T.Okno, 1072);
  EXPECT_EQ(Vybrane(), std::vector<tObjektTV*>{Dub});
  EXPECT_EQ(T.Pr().HledatText.HledanyText, QStringLiteral("topol"));
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
}
