// "Číslování rostlin" driven as a user would, on a plan of Acer, Betula and Carpinus:
// every setting taken over on OK only, own numbers with their refusals and the lowest
// start number they allow, fixing the current numbers, and the labels that result.
#include "editors/CislovaniRostlinForm.h"

#include "core/Format.h"
#include "databanks/CislovaniRostlin.h"
#include "editors/DbfDrevinyForm.h"
#include "editors/frCislovani.h"
#include "elements/CislaRostlin.h"
#include "elements/PopisekRostliny.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/tests/PlanSRostlinami.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class CislovaniRostlinForm : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    ZrusModalniKroky();
    for (const SmallInt rost : {A, B, C}) Rostliny.push_back(P.Rostlina(rost));
    // B is a new planting, the others stand already.
    for (const SmallInt rost : {A, C}) Rostliny[rost]->r->Par &= ~rpNovaVysadba;
    Pr.PrepocitejCislaRostlin();
  }
  void TearDown() override { ZrusModalniKroky(); }

  // The label the plant shows with the project's numbering.
  QString Popisek(const tRostlina& aRostlina) const {
    tWhoAmi info;
    aRostlina.WhoAmI(&info, const_cast<tProjekt*>(&Pr));
    tCislovaniRostlinUpresneni0 styl;
    DejStylCislaRostliny(*Pr.Cislovani, *aRostlina.r, info.KKat, styl);
    return DejTextCislaRostliny(*aRostlina.r, *Pr.Cislovani, *Pr.Cisla, styl, QString());
  }
  QByteArray Nastaveni() const {
    TMemoryStream s;
    Pr.Cislovani->Put(s);
    Pr.CislaVlastni->Put(s);
    return QByteArray(reinterpret_cast<const char*>(s.Memory()), static_cast<qsizetype>(s.Size()));
  }
  static QStringList Radek(const QTableWidget* aTabulka, int aRadek) {
    QStringList r;
    for (int s = 0; s < aTabulka->columnCount(); ++s) r << aTabulka->item(aRadek, s)->text();
    return r;
  }
  // The picker takes the plant, the input box the number.
  static void NaplanujPridani(SmallInt aRost, const char* aCislo) {
    NaplanujModalniKrok([aRost](QDialog& d) {
      auto& vyber = dynamic_cast<TDbfDrevinyForm&>(d);
      vyber.NajdiTaxon(aRost, true);
      vyber.aOkExecute();
    });
    NaplanujCislo(aCislo);
  }
  static void NaplanujCislo(const char* aCislo, QString* aNabidka = nullptr) {
    NaplanujModalniKrok([aCislo, aNabidka](QDialog& d) {
      auto& dotaz = dynamic_cast<QInputDialog&>(d);
      if (aNabidka) *aNabidka = dotaz.textValue();
      dotaz.setTextValue(QString::fromLatin1(aCislo));
      UkonciModalne(d, mrOk);
    });
  }
  void VlastniCisla(std::initializer_list<std::pair<SmallInt, Integer>> aCisla) {
    for (const auto& [rost, cislo] : aCisla) Pr.CislaVlastni->PridejPolozku(rost, cislo);
    Pr.Cislovani->VlastniCislovani = true;
  }

  tPlanSRostlinami P;
  tProjekt& Pr = P.Pr;
  std::vector<tRostlina*> Rostliny;
};

}  // namespace

// Every control reaches its field on OK, the display kind 0 shows the first item and is
// stored as 1, and the abbreviation options that have no meaning are disabled.
TEST_F(CislovaniRostlinForm, EverySettingTakenOverOnOk) {
  Pr.Cislovani->DruhCislovani = 0;
  TCislovaniRostlinForm d;
  d.Nastav(&Pr);
  EXPECT_EQ(d.eZobrazeniDruh->currentIndex(), 0);
  EXPECT_EQ(d.eCislovatOd->text(), QStringLiteral("1"));
  EXPECT_FALSE(d.eZkratkyNarodniDoplnitOKultivary->isEnabled()) << "only with national names";

  d.ePouzivatZkratky->setCurrentIndex(1);
  d.ePovolitZobrazeni->setChecked(true);
  d.eNeuvadetMnozstvi->setChecked(true);
  d.eNejprveViditelne->setCurrentIndex(1);
  d.ePoSkupinach->setChecked(true);
  d.eZkratkyDelka1->setValue(4);
  d.eZkratkyDelka2->setValue(0);
  d.eZkratkyDelkaDalsi->setValue(3);
  d.eZkratkyPridatZnaku->setValue(5);
  d.ePotlacitNazvyKultivaru->setChecked(true);
  d.ePotlacitDruhoveNazvy->setChecked(true);
  d.eZkratkyPotlacitMezery->setChecked(true);
  d.eZkratkyNarodniNazvy->click();
  EXPECT_TRUE(d.eZkratkyNarodniDoplnitOKultivary->isEnabled());
  d.eZkratkyNarodniDoplnitOKultivary->setChecked(false);
  d.eZkratkyNezkracovat->click();
  EXPECT_FALSE(d.eZkratkyDelka1->isEnabled());
  EXPECT_FALSE(d.eZkratkyPotlacitMezery->isEnabled());
  d.frCislovaniNove->eOznaceni->setText(QStringLiteral("(*)"));
  d.frCislovaniNove->aTucne->setChecked(true);
  d.frCislovaniNove->eVelikostPisma->setText(QStringLiteral("0.8"));
  d.btnOk->click();

  ASSERT_EQ(d.ModalResult(), mrOk);
  const tCislovaniRostlin& c = *Pr.Cislovani;
  EXPECT_EQ(c.DruhCislovani, dcCisla);
  EXPECT_TRUE(c.PouzivatZkratky);
  EXPECT_TRUE(c.PovolitZobrazeni);
  EXPECT_TRUE(c.NeuvadetMnozstvi);
  EXPECT_TRUE(c.NejprveViditelne);
  EXPECT_TRUE(c.PoSkupinach);
  EXPECT_EQ(std::vector<int>({c.ZkratkyDelka1, c.ZkratkyDelka2, c.ZkratkyDelkaDalsi, c.ZkratkyPridatZnaku}),
            std::vector<int>({4, 0, 3, 5}));
  EXPECT_TRUE(c.ZkratkyNezkracovat);
  EXPECT_TRUE(c.PotlacitNazvyKultivaru);
  EXPECT_TRUE(c.PotlacitDruhoveNazvy);
  EXPECT_TRUE(c.ZkratkyPotlacitMezery);
  EXPECT_TRUE(c.ZkratkyNarodniNazvy);
  EXPECT_FALSE(c.ZkratkyNarodniDoplnitOKultivary);
  EXPECT_EQ(c.CislovaniNove.Oznaceni, QStringLiteral("(*)"));
  EXPECT_TRUE(c.CislovaniNove.Tucne);
  EXPECT_DOUBLE_EQ(c.CislovaniNove.VelikostPisma, 0.8);
  EXPECT_TRUE(c.CislovaniNove.Zapnuto) << "the general styles are always on";
  EXPECT_EQ(c.CislovaniStavajici.Oznaceni, QStringLiteral("*'s"));
  // Display on: the plan is numbered anew; the abbreviation is the national name, uncut
  // but without the species word.
  EXPECT_EQ(Pr.Cisla->DejZkratkuRostliny(B), QStringLiteral("bříza"));
}

// Own number 5 for B: automatic numbering starts above it whatever is typed, and the
// plan's labels follow each plant's style.
TEST_F(CislovaniRostlinForm, OwnNumberAndStartNumberGiveThePlanItsLabels) {
  Pr.Cislovani->PovolitZobrazeni = true;
  TCislovaniRostlinForm d;
  d.Nastav(&Pr);
  EXPECT_EQ(d.GridVsechna->rowCount(), 3);
  EXPECT_EQ(Radek(d.GridVsechna, 1), QStringList({"2", "Betula pendula", "1", "1"}));
  d.pcStranky->setCurrentWidget(d.tsCislovani);
  d.eVlastniCislovani->click();
  NaplanujPridani(B, "5");
  d.aPridat->trigger();
  ASSERT_EQ(d.GridVlastni->rowCount(), 1);
  EXPECT_EQ(Radek(d.GridVlastni, 0), QStringList({"5", "Betula pendula", "1", "1"}));
  EXPECT_EQ(d.eCislovatOd->text(), QStringLiteral("6"));
  EXPECT_EQ(d.MinAuto->text(), QStringLiteral("(nejméně 6)"));
  d.eCislovatOd->setText(QStringLiteral("2"));
  d.frCislovaniStavajici->eOznaceni->setText(QStringLiteral("č. *"));
  d.btnOk->click();

  ASSERT_EQ(d.ModalResult(), mrOk);
  EXPECT_EQ(Pr.Cislovani->CislovatOd, 6);
  EXPECT_TRUE(Pr.Cislovani->VlastniCislovani);
  EXPECT_EQ(Pr.CislaVlastni->DejCisloRostliny(B), 5);
  EXPECT_EQ(Popisek(*Rostliny[A]), QStringLiteral("č. 6"));
  EXPECT_EQ(Popisek(*Rostliny[B]), QStringLiteral("5")) << "a new plant";
  EXPECT_EQ(Popisek(*Rostliny[C]), QStringLiteral("č. 7"));
}

// Storno after changes everywhere leaves the settings and own numbers byte for byte; a
// bad font size keeps the dialog open and writes nothing either.
TEST_F(CislovaniRostlinForm, StornoAndBadFontSizeChangeNothing) {
  const QByteArray pred = Nastaveni();
  for (const bool storno : {true, false}) {
    TCislovaniRostlinForm d;
    d.Nastav(&Pr);
    d.ePouzivatZkratky->setCurrentIndex(1);
    d.eVlastniCislovani->click();
    d.pcStranky->setCurrentWidget(d.tsCislovani);
    NaplanujPridani(C, "9");
    d.aPridat->trigger();
    d.frKategorie[0]->ePovolit->click();
    d.frKategorie[0]->eOznaceni->setText(QStringLiteral("J*"));
    if (storno) {
      d.btnStorno->click();
      EXPECT_EQ(d.ModalResult(), mrCancel);
    } else {
      d.frKategorie[5]->ePovolit->click();
      d.frKategorie[5]->eVelikostPisma->setText(QStringLiteral("velké"));
      d.btnOk->click();
      EXPECT_EQ(d.ModalResult(), mrNone);
      EXPECT_EQ(ZaznamDialogu().Texty(), QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
    }
    EXPECT_EQ(Nastaveni(), pred) << storno;
    EXPECT_EQ(Pr.Cislovani->CislovaniUpresneni.Pocet(), 0);
  }
}

// Own numbers up to 40: the start cannot go below 41; the refusals of a plant that has
// a number and of a number another plant has; editing and removing entries.
TEST_F(CislovaniRostlinForm, OwnNumbersRefusalsAndLowestStart) {
  VlastniCisla({{A, 40}});
  TCislovaniRostlinForm d;
  d.Nastav(&Pr);
  d.pcStranky->setCurrentWidget(d.tsCislovani);
  EXPECT_EQ(d.eCislovatOd->text(), QStringLiteral("41"));
  EXPECT_EQ(Radek(d.GridVlastni, 0), QStringList({"40", "Acer campestre", "1", "1"}));

  NaplanujModalniKrok([](QDialog& v) {
    dynamic_cast<TDbfDrevinyForm&>(v).NajdiTaxon(A, true);
    dynamic_cast<TDbfDrevinyForm&>(v).aOkExecute();
  });
  EXPECT_THROW(d.aPridatExecute(), EAbort);
  QString nabidka;
  NaplanujModalniKrok([](QDialog& v) {
    dynamic_cast<TDbfDrevinyForm&>(v).NajdiTaxon(B, true);
    dynamic_cast<TDbfDrevinyForm&>(v).aOkExecute();
  });
  NaplanujCislo("40", &nabidka);
  EXPECT_THROW(d.aPridatExecute(), EAbort);
  EXPECT_EQ(nabidka, QStringLiteral("41"));
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList({QStringLiteral("Rostlina Acer campestre již má přidělené číslo 40."),
                         QStringLiteral("Číslo 40 je již použito pro rostlinu Acer campestre.")}));
  EXPECT_EQ(d.aVl->Count(), 1);

  NaplanujPridani(B, "12");
  d.aPridatExecute();
  ASSERT_EQ(d.GridVlastni->rowCount(), 2);
  // Editing B to A's number is refused; to its own number or to text nothing changes.
  d.GridVlastni->selectRow(1);
  NaplanujCislo("40");
  EXPECT_THROW(d.aUpravitExecute(), EAbort);
  NaplanujCislo("12");
  d.aUpravitExecute();
  NaplanujCislo("dvanáct");
  EXPECT_THROW(d.aUpravitExecute(), EConvertError);
  EXPECT_EQ(d.aVl->DejCisloRostliny(B), 12);
  NaplanujCislo("50");
  d.aUpravitExecute();
  EXPECT_EQ(d.eCislovatOd->text(), QStringLiteral("51"));

  d.eCislovatOd->setText(QStringLiteral("12"));
  d.btnOk->click();
  EXPECT_EQ(Pr.Cislovani->CislovatOd, 51);

  // Removing every own number resets the start to 1; "Odstranit vše" asks first.
  TCislovaniRostlinForm e;
  e.Nastav(&Pr);
  e.pcStranky->setCurrentWidget(e.tsCislovani);
  e.GridVlastni->selectRow(0);
  e.aOdstranit->trigger();
  EXPECT_EQ(e.aVl->Count(), 1);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne, tTlacitko::Ano});
  e.aOdstranitVse->trigger();
  EXPECT_EQ(e.aVl->Count(), 1);
  e.aOdstranitVse->trigger();
  EXPECT_EQ(e.aVl->Count(), 0);
  EXPECT_EQ(e.eCislovatOd->text(), QStringLiteral("1"));
  EXPECT_EQ(e.MinAuto->text(), QStringLiteral("(nejméně 1)"));
}

// After fixing, every plant of the current assignment keeps its current number as its
// own, own numbering is on, and the dialog shows it.
TEST_F(CislovaniRostlinForm, FixingNumbersCopiesTheCurrentAssignment) {
  Pr.Cislovani->CislovatOd = 20;
  VlastniCisla({{B, 3}});
  Pr.PrepocitejCislaRostlin();
  TCislovaniRostlinForm d;
  d.Nastav(&Pr);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  d.aZafixovat->trigger();
  EXPECT_EQ(Pr.CislaVlastni->Count(), 3);
  for (Integer i = 0; i < Pr.Cisla->Count(); ++i) {
    const tCisloRostlinyObj* c = Pr.Cisla->GetItem(i);
    EXPECT_EQ(Pr.CislaVlastni->DejCisloRostliny(c->Rost), c->Cislo) << c->Rost;
  }
  EXPECT_EQ(Pr.CislaVlastni->DejCisloRostliny(A), 20);
  EXPECT_EQ(Pr.CislaVlastni->DejCisloRostliny(B), 3);
  EXPECT_TRUE(Pr.Cislovani->VlastniCislovani);
  EXPECT_TRUE(Pr.Zmeneno());
  EXPECT_EQ(d.GridVlastni->rowCount(), 3);
  EXPECT_TRUE(d.eVlastniCislovani->isChecked());
}

// A category without a style of its own shows the general style of its kind switched
// off; one with a style shows it with its switch. OK stores a style for every category.
TEST_F(CislovaniRostlinForm, CategoryStylesLoadAndStore) {
  auto listnac = std::make_unique<tCislovaniRostlinUpresneni0>();
  listnac->Zapnuto = true;
  listnac->Oznaceni = QStringLiteral("L*");
  Pr.Cislovani->CislovaniUpresneni.ZapisPolozku(5, std::move(listnac));
  Pr.Cislovani->CislovaniNove.Oznaceni = QStringLiteral("n*");
  TCislovaniRostlinForm d;
  d.Nastav(&Pr);
  EXPECT_EQ(d.frKategorie[4]->title(), QStringLiteral("Listnáč, strom, stávající:"));
  EXPECT_TRUE(d.frKategorie[4]->ePovolit->isChecked());
  EXPECT_EQ(d.frKategorie[4]->eOznaceni->text(), QStringLiteral("L*"));
  EXPECT_FALSE(d.frKategorie[11]->ePovolit->isChecked());
  EXPECT_EQ(d.frKategorie[11]->Kategorie(), 34);
  EXPECT_EQ(d.frKategorie[11]->eOznaceni->text(), QStringLiteral("n*"));
  EXPECT_FALSE(d.frKategorie[11]->eOznaceni->isEnabled());
  EXPECT_EQ(d.frKategorie[10]->eOznaceni->text(), QStringLiteral("*'s")) << "flowers, existing";
  EXPECT_FALSE(d.frCislovaniStavajici->ePovolit->isVisibleTo(&d));
  EXPECT_TRUE(d.frCislovaniStavajici->eOznaceni->isEnabled());

  EXPECT_EQ(d.frKategorie[0]->ePismo->count(), 0) << "fonts wait for their page";
  d.pcStranky->setCurrentWidget(d.tsPodrobne);
  EXPECT_GT(d.frKategorie[0]->ePismo->count(), 0);
  EXPECT_EQ(d.frKategorie[0]->ePismo->currentText(), QStringLiteral("Arial"));
  d.frKategorie[11]->ePovolit->click();
  d.btnOk->click();
  const tCislovaniRostlinUpresneni& u = Pr.Cislovani->CislovaniUpresneni;
  EXPECT_EQ(u.Pocet(), 12);
  ASSERT_NE(u.DejCislovaniProKategorii(34), nullptr);
  EXPECT_TRUE(u.DejCislovaniProKategorii(34)->Zapnuto);
  EXPECT_EQ(u.DejCislovaniProKategorii(34)->Oznaceni, QStringLiteral("n*"));
  EXPECT_FALSE(u.DejCislovaniProKategorii(1)->Zapnuto);
  EXPECT_TRUE(u.DejCislovaniProKategorii(5)->Zapnuto);
}
