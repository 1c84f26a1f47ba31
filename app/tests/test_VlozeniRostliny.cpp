// Placing a plant as the user does: the view's command inserts it, its dialog opens and
// asks for the databank plant at once.
#include "app/PosilaniPrikazu.h"
#include "core/Format.h"
#include "app/VyberEditovanehoForm.h"
#include "app/tests/PudorysTestu.h"
#include "editors/TovarnaEditoru.h"
#include "editors/oRostlina.h"
#include "editors/oVysadby.h"
#include "elements/RadovaVysadba.h"
#include "elements/Skupina.h"
#include "elements/JednoduchePrvky.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "platform/ModalniBeh.h"
#include "project/tests/ProjektTestu.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class VlozeniRostliny : public ::testing::Test {
protected:
  void SetUp() override { NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru()); }
  void TearDown() override {
    NastavTovarnuEditoruPrvku(nullptr);
    ZrusModalniKroky();
  }

  tTestovaciDatabanka fDatabanka{{RostlinaZeVzoru({"Acer campestre", 0, 1, 0, 1200, 1000, 60}, 1),
                                  RostlinaZeVzoru({"Acer platanoides", 0, 1, 0, 2000, 1500, 80}, 2),
                                  RostlinaZeVzoru({"Hedera helix", 0, 1, 2, 1500, 300, 30}, 3)}};
};

}  // namespace

TEST_F(VlozeniRostliny, DialogVybereRostlinuZDatabankyStornoJiOdebere) {
  for (const Boolean vybrat : {false, true}) {
    SCOPED_TRACE(vybrat);
    tPudorysTestu t;
    QString taxon, vyska;
    NaplanujModalniKrok([&](QDialog& d) {
      // The taxon picker opens as soon as the dialog is on screen.
      QApplication::processEvents();
      if (!d.isVisible()) return;
      auto& f = dynamic_cast<TRostlinaForm&>(d);
      taxon = f.eLat->text();
      vyska = f.eVyska->text();
      f.OK->click();
    });
    NaplanujModalniKrok([vybrat](QDialog& d) {
      if (!vybrat) return StiskniEsc(d);
      d.findChild<QLineEdit*>(QStringLiteral("eHledat"))->setText(QStringLiteral("Acer pl"));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    PosliPrikazOknu(t.Okno, 2001);
    EXPECT_EQ(PocetModalnichKroku(), 0);
    if (!vybrat) {
      EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 0) << "a plant without a taxon is not kept";
      EXPECT_EQ(t.PocetUndo(), 0);
      continue;
    }
    ASSERT_EQ(t.Pr().VsechnyPrvky->GetCount(), 1);
    auto* p = dynamic_cast<tRostlina*>(t.Pr().VsechnyPrvky->GetItem(0));
    ASSERT_TRUE(p);
    EXPECT_EQ(taxon, QStringLiteral("Acer platanoides"));
    EXPECT_FALSE(vyska.isEmpty()) << "the size follows the taxon's growth curve";
    EXPECT_EQ(p->r->Rost, 1);
    ASSERT_TRUE(p->DejDrevinu());
    EXPECT_EQ(p->DejDrevinu()->DejNazevVedecky(), QStringLiteral("Acer platanoides"));
    EXPECT_EQ(t.PocetUndo(), 1);
  }
}

// A selection of several kinds asks which one to edit; cancelling that opens nothing.
TEST_F(VlozeniRostliny, VyberDruhuSmisenehoVyberu) {
  struct tHlavniOkno : tTestHlavniOkno {
    Integer VyberDruhProUpravu(const tSeznamKategoriiPrvku& aDruhy) override {
      return ::VyberDruhProUpravu(aDruhy, nullptr);
    }
  } hlavni;
  for (const Boolean vybrat : {false, true}) {
    SCOPED_TRACE(vybrat);
    tPudorysTestu t;
    tRostlina* r = t.Pridej(new tRostlina(&t.Pr()), 0, 0);
    r->r->Rost = 0;
    t.Pr().Select(r, t.Okno, true);
    t.Pr().Select(t.Pridej(new tKresleniUsecka(&t.Pr()), 5, 5), t.Okno, true);
    QStringList radky;
    NaplanujModalniKrok([&](QDialog& d) {
      auto* seznam = d.findChild<QListWidget*>(QStringLiteral("eSeznam"));
      for (int i = 0; i < seznam->count(); ++i) radky << seznam->item(i)->text();
      if (!vybrat) return StiskniEsc(d);
      seznam->setCurrentRow(radky.indexOf(QStringLiteral("Rostlina (1)")));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    Integer upraveno = 0;
    NaplanujModalniKrok([&](QDialog& d) {
      upraveno = dynamic_cast<TRostlinaForm&>(d).Pocet();
      d.findChild<QLineEdit*>(QStringLiteral("eKacet"))->setText(QStringLiteral("12"));
      dynamic_cast<TRostlinaForm&>(d).OK->click();
    });
    PosliPrikazOknu(t.Okno, 1008);
    EXPECT_TRUE(radky.contains(QStringLiteral("Rostlina (1)"))) << radky.join(u'|').toStdString();
    EXPECT_EQ(upraveno, vybrat ? 1 : 0);
    EXPECT_EQ(r->r->Kacet, vybrat ? 12 : -1);
    ZrusModalniKroky();
  }
}

// A row of a climber is a row of climbers as soon as the taxon is chosen; a group whose
// taxon choice is cancelled is not kept.
TEST_F(VlozeniRostliny, RadaAskupinaZNabidkyVkladani) {
  tPudorysTestu t;
  Integer typ = -1;
  NaplanujModalniKrok([&](QDialog& d) {
    QApplication::processEvents();
    auto& f = dynamic_cast<TRadovaVysadbaForm&>(d);
    typ = f.eTypVysadby->currentIndex();
    f.eSpon->setText(FloatToStr(0.5));
    f.OK->click();
  });
  NaplanujModalniKrok([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("eHledat"))->setText(QStringLiteral("hedera"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  PosliPrikazOknu(t.Okno, 2005);
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_EQ(typ, 3) << "popínavé rostliny";
  ASSERT_EQ(t.Pr().VsechnyPrvky->GetCount(), 1);
  auto* r = dynamic_cast<tRadovaVysadba*>(t.Pr().VsechnyPrvky->GetItem(0));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Typ, 4);
  EXPECT_EQ(r->r->Rost, 2);
  EXPECT_EQ(r->Spon, 50);

  NaplanujModalniKrok([](QDialog& d) {
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible()) << "closed as cancelled with the picker";
  });
  NaplanujModalniKrok([](QDialog& d) {
    EXPECT_TRUE(d.findChild<QLineEdit*>(QStringLiteral("eHledat"))) << "the taxon picker";
    StiskniEsc(d);
  });
  PosliPrikazOknu(t.Okno, 2006);
  ZrusModalniKroky();
  EXPECT_EQ(t.Pr().VsechnyPrvky->GetCount(), 1) << "the cancelled group is gone";
  EXPECT_EQ(t.PocetUndo(), 1);
}
