// The printed budget documents: the stakes and pits summed from the plain counts, the
// plant rows with allowance, costs and weights, the parts that print only when there is
// something in them, and the Slovak texts.
#include "core/Konfigurace.h"
#include "databanks/CislovaniRostlin.h"
#include "printing/PodkladyProRozpocetRep.h"
#include "printing/Report.h"
#include "testing/NastrojePdf.h"
#include "project/PodkladyProRozpocet.h"
#include "project/tests/PlanSRozpoctem.h"
#include "testing/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class PodkladyProRozpocetRep : public ::testing::Test {
protected:
  void SetUp() override {
    Pr.Cislovani->PoSkupinach = false;
    for (int i = 0; i < 3; ++i) PridejRostlinuRozpoctu(Pr, 0, 120);   // a stake of 1,5 m, a pit of 0.050
    PridejRostlinuRozpoctu(Pr, 0, 160);                                // no stakes, no pit
    for (int i = 0; i < 2; ++i) PridejRostlinuRozpoctu(Pr, 2, 15);    // a stake "žádný", no pit
    for (int i = 0; i < 10; ++i) PridejRostlinuRozpoctu(Pr, 1, 220);  // 2 stakes of 2,0 m, a pit of 0.125
    PridejRostlinuRozpoctu(Pr, 1, 300);                                // unpriced
    Volby.Razeni = 1;
    Volby.RaditSkupiny = false;
    Volby.Ztratne = Volby.PorizNaklady = true;
  }
  void TearDown() override { Konfigurace().JazykSestavy = fJazyk; }

  // The report's text as a PDF reader sees it, on one line.
  QString Text(tPodkladyProRozpocetRep& aRep, const QString& aNazev) {
    tReport r;
    aRep.Priprav(r);
    r.Priprav();
    const QString soubor = DocasnaSlozkaTestu() + aNazev + QStringLiteral(".pdf");
    r.UlozPdf(soubor);
    return Spust(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), soubor, QStringLiteral("-")}).simplified();
  }
  void Priprav() {
    Podklady.Nastav(&Pr, Volby);
    Podklady.Priprav();
  }

  tDataRozpoctu Data;
  tProjekt Pr;
  tPodkladyProRozpocet_Nastaveni Volby;
  tPolozkyPodkladu Podklady;
  const int16_t fJazyk = Konfigurace().JazykSestavy;
};

}  // namespace

TEST_F(PodkladyProRozpocetRep, StakesAndPitsAreSummedFromThePlainCountsOfPricedRows) {
  Priprav();
  tPodkladyProRozpocetRep rep(Podklady);
  rep.DopocitejPodklady();
  EXPECT_EQ(rep.SKuly, (std::array<Integer, 8>{2, 3, 0, 20, 0, 0, 0, 0})) << "no allowance on stakes";
  // By name: Acer 120, Acer 160, Aster, Betula 220, Betula 300; volumes in order of first use.
  EXPECT_EQ(rep.SJamyVelikost, (std::vector<Integer>{50, 0, 125}));
  EXPECT_EQ(rep.SJamyPocet, (std::vector<Integer>{3, 3, 10})) << "a pit of 0 is listed like any other";
}

TEST_F(PodkladyProRozpocetRep, PlantRowsCarryAllowanceCostsWeightsPitsAndStakes) {
  Volby.CenikoveVelikosti = true;
  Priprav();
  tPodkladyProRozpocetRep rep(Podklady);
  ASSERT_EQ(Podklady.Count(), 5);
  const auto pole = [&](Integer aRadek, const QStringList& aPole) {
    QStringList hodnoty;
    for (const QString& p : aPole) hodnoty << rep.HodnotaRostliny(aRadek, p);
    return hodnoty.join(u'|');
  };
  const QStringList vse{"Nazev1", "Nazev2", "Velikost", "Specifikace", "Pocet", "Cenik", "Jama", "Kuly"};
  EXPECT_EQ(pole(3, vse), QStringLiteral("Betula pendula|bříza bělokorá|200-250|K10|10,5|ŠL|0,125|2x2,0 m"));
  EXPECT_EQ(pole(2, vse), QStringLiteral("Aster amellus|hvězdnice chlumní|10-20|K10|2,1|ŠL||1xžádný"));
  EXPECT_EQ(pole(4, vse), QStringLiteral("Betula pendula|bříza bělokorá|300|K10|1,05|ŠL||")) << "unpriced";
  EXPECT_EQ(pole(3, {"JednCena", "Cena", "Hmotnost"}), QStringLiteral("275,00|2\u00A0887,50|26,3"));
  EXPECT_EQ(pole(4, {"JednCena", "Cena", "Hmotnost"}), QStringLiteral("?|0,00|0,0"));
  EXPECT_EQ(rep.HodnotaRostliny(9, QStringLiteral("Nazev1")), QStringLiteral("?"));
  EXPECT_EQ(rep.HodnotaRostliny(0, QStringLiteral("Neznamy")), QStringLiteral("?"));

  Volby.Ztratne = Volby.Cenik = Volby.Hmotnosti = Volby.Cisla = false;
  Priprav();
  EXPECT_EQ(pole(3, {"Cislo", "Pocet", "Cenik", "Hmotnost"}), QStringLiteral("|10||"));
}

TEST_F(PodkladyProRozpocetRep, PartsPrintOnlyWithSomethingInThemInCzechOrSlovak) {
  MulcujRostlinu(*PridejRostlinuRozpoctu(Pr, 1, 300, false), "kůra");
  Priprav();
  tPodkladyProRozpocetRep rep(Podklady);
  const QString cesky = Text(rep, QStringLiteral("rozpocet"));
  for (const char* t : {"Podklady pro rozpočet", "Rostlinný materiál", "Kůly k rostlinám", "Jámy pro výsadbu",
                        "Mulčování", "Strana 1 z 1"})
    EXPECT_TRUE(cesky.contains(QString::fromUtf8(t))) << t << "\n" << cesky.toStdString();
  EXPECT_TRUE(cesky.contains(QRegularExpression(QStringLiteral("20 x 2,0 m")))) << cesky.toStdString();
  EXPECT_TRUE(cesky.contains(QStringLiteral("25 celkem"))) << "stakes: 2 + 3 + 20";
  EXPECT_TRUE(cesky.contains(QStringLiteral("16 celkem"))) << "pits: 3 + 3 + 10";
  EXPECT_TRUE(cesky.contains(QStringLiteral("kůra 1 3,14 0,314")));

  // Only plants without stakes or pits to buy, no mulch: those parts go; Slovak texts.
  for (Integer i = 0; i < Pr.VsechnyPrvky->GetCount(); ++i) {
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    Pr.VsechnyPrvky->GetItem(i)->DejRostlinu(r, pocet);
    if (r->Rost != 0 || r->Vyska != 160) r->Par &= ~rpNovaVysadba;
    r->MulcovaniTloustka = 0;
  }
  Priprav();
  Konfigurace().JazykSestavy = 1;
  tPodkladyProRozpocetRep bez(Podklady);
  const QString slovensky = Text(bez, QStringLiteral("rozpocet-sk"));
  EXPECT_TRUE(slovensky.contains(QStringLiteral("Podklady pre rozpočet"))) << slovensky.toStdString();
  EXPECT_TRUE(slovensky.contains(QStringLiteral("Rastliny")));
  EXPECT_TRUE(slovensky.contains(QStringLiteral("Výsadbové jamy"))) << "a pit of 0 still prints";
  EXPECT_FALSE(slovensky.contains(QStringLiteral("Koly k rastlinám")));
  EXPECT_FALSE(slovensky.contains(QStringLiteral("Mulčovanie")));
}
