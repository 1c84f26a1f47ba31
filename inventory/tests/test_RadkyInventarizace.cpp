// The inventory table of a plan: which plants it lists, what every cell shows, both
// orders, the text for the clipboard, the workbook read back by openpyxl and the stem
// conversions it shares with the plant dialogs and the import.
#include "core/Format.h"
#include "core/tests/CeskeNastaveni.h"
#include "elements/RostlinaObjSeznamy.h"
#include "elements/SymbolyRostlin.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "inventory/PrevodyKmene.h"
#include "inventory/RadkyInventarizace.h"
#include "inventory/tests/InventarizaceTestu.h"
#include "project/NastaveniProjektu.h"
#include "testing/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class RadkyInventarizace : public CeskeNastaveni {
protected:
  void SetUp() override {
    CeskeNastaveni::SetUp();
    tRostlinaObj& lipa = *PridejStrom(Pr, 0, QStringLiteral("10"))->r;
    lipa.Vyska = 1250;
    lipa.Sirka = 800;
    lipa.Vek = 45;
    lipa.ObvodKmene = QStringLiteral("64;80");
    lipa.NasazeniKoruny = QStringLiteral("2-3");
    lipa.PrumerKorunyM = QStringLiteral("7");
    lipa.FyziologickeStariKod = 4;
    lipa.SadHodnota = 2;
    lipa.DidaktickaHodnota = 5;
    lipa.FunkcniVyznamKod = 1;
    lipa.EstetickyVyznamKod = 3;
    lipa.PoskozeniKorenu = lipa.PoskozeniKoruny = true;
    lipa.ProvozniBezpecnost = QStringLiteral("snížená");
    lipa.ZdravotniStavKod = 2;
    lipa.ZdravotniStavPoznamka = QStringLiteral("dutina");
    lipa.PoznamkaKInventarizaci = QStringLiteral("dvoják");
    for (const auto& [kod, nalehavost] : {std::pair{45, 3}, std::pair{81, 0}}) {
      auto z = std::make_unique<tRostlinaInventarizaceZasah>();
      z->ZasahKod = static_cast<SmallInt>(kod);
      z->NalehavostZasahuKod = static_cast<Byte>(nalehavost);
      lipa.Zasahy->Pridej(std::move(z));
    }
    lipa.DoporucenyZasah = QStringLiteral("ořez");
    lipa.GpsPoziceSirkaRucne = 50.0875;
    lipa.GpsPoziceDelkaRucne = 14.4213;
    PridejStrom(Pr, 1, QStringLiteral("2"))->r->Par |= rpNovaVysadba;
    PridejStrom(Pr, 1, QStringLiteral("3"))->r->Par |= rpMimoSeznamy;
    PridejStrom(Pr, 7, QStringLiteral("B7"));  // no such record in the databank
  }

  QStringList Sloupec(Integer aSloupec) const {
    QStringList s;
    for (Integer r = 0; r < Radky.Count(); ++r) s << Radky.DejHodnotu(r, aSloupec);
    return s;
  }

  tTestovaciDatabanka Databanka{StromyInventarizace()};
  tProjekt Pr;
  tRadkyInventarizace Radky;
};

}  // namespace

TEST_F(RadkyInventarizace, EveryCellOfAnAssessedTree) {
  Radky.SestavInventarizaci(&Pr);
  ASSERT_EQ(Radky.Count(), 2) << "no new planting, nothing left out of the lists";
  ASSERT_EQ(Radky.DejHodnotu(0, 0), QStringLiteral("B7")) << "a plant without a record sorts first by its empty name";
  tBod jtsk;
  ASSERT_TRUE(PrevedWgs84NaJtsk(50.0875, 14.4213, jtsk));
  const QString ocekavano[] = {
      QStringLiteral("10"), QStringLiteral("Tilia cordata"), QStringLiteral("lípa srdčitá"), QStringLiteral("12,50"),
      QStringLiteral("8,00"), QStringLiteral("45"), QStringLiteral("64;80"), QStringLiteral("0,20;0,25"),
      QStringLiteral("2-3"), QStringLiteral("7"), QStringLiteral("4"), QStringLiteral("4,5"), QStringLiteral("5"),
      QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("A, C"), QStringLiteral("snížená"),
      QStringLiteral("2"), QStringLiteral("dutina"), QStringLiteral("dvoják"), QStringLiteral("O-RA: 2, S-KS: "),
      QStringLiteral("ořez"), QStringLiteral("50,0875000"), QStringLiteral("14,4213000"),
      FloatToStrF(-jtsk.xx, ffFixed, 18, 3), FloatToStrF(-jtsk.yy, ffFixed, 18, 3), QStringLiteral("Ne")};
  for (Integer s = 0; s < 27; ++s) EXPECT_EQ(Radky.DejHodnotu(1, s), ocekavano[s]) << "column " << s;
  EXPECT_TRUE(Radky.DejHodnotu(0, 1).isEmpty());
  EXPECT_EQ(Radky.DejHodnotu(0, 11), QStringLiteral("- ? -"));
  EXPECT_TRUE(Radky.DejHodnotu(0, 22).isEmpty()) << "no manual position and none automatic";
  EXPECT_TRUE(Radky.DejHodnotu(0, 24).isEmpty());
  for (const auto& [r, s] : {std::pair{-1, 27}, std::pair{0, -1}, std::pair{2, 0}})
    EXPECT_TRUE(Radky.DejHodnotu(r, s).isEmpty()) << r << "," << s;
  EXPECT_EQ(Radky.DejHodnotu(-1, 20), QStringLiteral("Navrhované zásahy a ošetření"));
  EXPECT_EQ(Radky.DejHodnotu(-1, 26), QStringLiteral("Nová výsadba"));
}

TEST_F(RadkyInventarizace, NewPlantingsOnRequestAndBothOrders) {
  Pr.InventarizaceNastaveni->VcetneNoveVysadby = true;
  Radky.SestavInventarizaci(&Pr);
  EXPECT_EQ(Sloupec(0), QStringList({"B7", "2", "10"})) << "by name: empty, Acer, Tilia";
  EXPECT_EQ(Sloupec(26), QStringList({"Ne", "Ano", "Ne"}));
  Pr.InventarizaceNastaveni->Razeni = 1;
  Radky.SestavInventarizaci(&Pr);
  EXPECT_EQ(Sloupec(0), QStringList({"2", "10", "B7"})) << "codes in natural order";
}

TEST_F(RadkyInventarizace, AutomaticPositionFromThePlanWhenAManualOneIsIncomplete) {
  Pr.Vykres->GpsPoziceSirka = 49.2;
  Pr.Vykres->GpsPoziceDelka = 16.6;
  tRostlina* buk = PridejStrom(Pr, 2, QStringLiteral("20"), 30, -40);
  buk->r->GpsPoziceAutomaticky = true;
  buk->r->GpsPoziceSirkaRucne = 50;
  Radky.SestavInventarizaci(&Pr);
  double sirka = 0, delka = 0;
  ASSERT_TRUE(PrevedLokalniSouradniceNaGps(49.2, 16.6, 30, -40, sirka, delka));
  ASSERT_EQ(Radky.DejHodnotu(1, 0), QStringLiteral("20")) << "Cornus between the nameless plant and Tilia";
  EXPECT_EQ(Radky.DejHodnotu(1, 22), FloatToStrF(sirka, ffNumber, 18, 7));
  EXPECT_EQ(Radky.DejHodnotu(1, 23), FloatToStrF(delka, ffNumber, 18, 7));
  EXPECT_FALSE(Radky.DejHodnotu(1, 25).isEmpty());
}

TEST_F(RadkyInventarizace, TextForTheClipboardKeepsEveryColumn) {
  Radky.SestavInventarizaci(&Pr);
  const QStringList radky = Radky.DejText(true).split(QStringLiteral("\r\n"));
  ASSERT_EQ(radky.size(), 4) << "header, two rows, and the empty rest after the last CR LF";
  EXPECT_TRUE(radky[3].isEmpty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(radky[i].count(u'\t'), 26) << i;
  EXPECT_TRUE(radky[0].startsWith(QStringLiteral("Kód\tVědecký název\t")));
  EXPECT_TRUE(radky[1].startsWith(QStringLiteral("B7\t\t\t"))) << "an empty name keeps its column";
  EXPECT_EQ(Radky.DejText(false).count(QStringLiteral("\r\n")), 2);

  tProjekt prazdny;
  Radky.SestavInventarizaci(&prazdny);
  EXPECT_EQ(Radky.DejText(true), radky[0] + QStringLiteral("\r\n"));
  EXPECT_TRUE(Radky.DejText(false).isEmpty());
}

// Sizes and ages go as numbers a spreadsheet can sum; codes, names and several stems as text.
TEST_F(RadkyInventarizace, TheWorkbookHoldsNumbersAsNumbersAndTheRestAsText) {
  Radky.SestavInventarizaci(&Pr);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("inventarizace.xlsx");
  EXPECT_EQ(Radky.ExportXls(soubor), soubor);
  const QJsonArray rows = PrectiXlsx(soubor)[QStringLiteral("rows")].toArray();
  ASSERT_EQ(rows.size(), 3);
  for (int r = 0; r < 3; ++r) {
    const QJsonArray bunky = rows[r].toArray();
    ASSERT_EQ(bunky.size(), 27);
    for (int s = 0; s < 27; ++s) {
      const QJsonArray b = bunky[s].toArray();
      const QString text = Radky.DejHodnotu(r - 1, s);
      if (text.isEmpty()) continue;
      if (r > 0 && b[0].toString() == QStringLiteral("n")) {
        EXPECT_DOUBLE_EQ(b[1].toDouble(), StrToFloat(QString(text).remove(FormatSettings().ThousandSeparator)))
            << r << "," << s;
        continue;
      }
      EXPECT_EQ(b[0].toString(), QStringLiteral("s")) << r << "," << s;
      EXPECT_EQ(b[1].toString(), text) << r << "," << s;
    }
  }
  // The lime's row: height, width and age are numbers, the two stems stay text.
  const QJsonArray lipa = rows[2].toArray();
  EXPECT_EQ(lipa[0].toArray()[1].toString(), QStringLiteral("10"));
  EXPECT_EQ(lipa[3].toArray(), (QJsonArray{QStringLiteral("n"), 12.5}));
  EXPECT_EQ(lipa[4].toArray(), (QJsonArray{QStringLiteral("n"), 8}));
  EXPECT_EQ(lipa[5].toArray(), (QJsonArray{QStringLiteral("n"), 45}));
  EXPECT_EQ(lipa[6].toArray(), (QJsonArray{QStringLiteral("s"), QStringLiteral("64;80")}));
  EXPECT_EQ(lipa[9].toArray(), (QJsonArray{QStringLiteral("n"), 7}));
}

TEST_F(RadkyInventarizace, StemGirthsAndDiameters) {
  const struct {
    const char* Text;
    Integer Delitel;  // 0: girths to diameters
    const char* Vysledek;
  } pripady[] = {
      {"64;80", 0, "0,20;0,25"}, {"64;x", 0, "0,20;x"}, {";64", 0, "0,20"},
      {"0,5", 1, "157"},         {"500", 1000, "157"},  {"0,3;0,45", 1, "94;141"},
  };
  for (const auto& p : pripady) {
    const QString text = QString::fromUtf8(p.Text);
    EXPECT_EQ(p.Delitel ? PrevedPrumeryKmeneNaObvody(text, p.Delitel) : PrevedObvodyKmeneNaPrumery(text),
              QString::fromUtf8(p.Vysledek))
        << p.Text;
  }
}
