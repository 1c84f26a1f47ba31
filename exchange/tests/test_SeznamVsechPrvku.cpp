// The list of all elements: which elements each choice takes, the two orders, the
// coordinates when the drawing knows where the plot lies, and the spreadsheet.
#include "elements/Vykres.h"
#include "exchange/SeznamVsechPrvku.h"
#include "exchange/SouradniceGps.h"
#include "printing/tests/ProjektSeZavlahou.h"
#include "project/NastaveniProjektu.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using N = tSeznamPrvku_Nastaveni;

class SeznamVsechPrvku : public ::testing::Test {
protected:
  void SetUp() override {
    // Three sprinklers of one kind, category and layer, and a pipe on a second layer.
    PridejPostrikovac(Projekt, 5, QStringLiteral("A"), QStringLiteral("Aqua"), -1, 1);
    PridejPostrikovac(Projekt, 1, QStringLiteral("A"), QStringLiteral("Aqua"), -1, 1);
    PridejPrvekZavlahy<tZavlahaPostrikovac>(Projekt, 3, 4, QStringLiteral("A"));
    while (Projekt.Vrstvy->Count() < 2) Projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
    Projekt.Vrstvy->GetItem(1)->Nazev = QStringLiteral("Rozvody");
    auto& p = PridejPrvekZavlahy<tZavlahaPotrubi>(Projekt, 2, -3, QStringLiteral("A"));
    p.Vrstva = 1;
  }
  // "kind x y" of every row.
  QStringList Radky(N::tZpracovat aZpracovat, N::tRazeni aRazeni) {
    N n;
    n.Zpracovat = aZpracovat;
    n.Razeni = aRazeni;
    Seznam.SestavPrehled(&n);
    QStringList r;
    for (const auto& z : Seznam.Polozky) r << QStringLiteral("%1 %2 %3").arg(z.DruhPrvku).arg(z.LokalniX).arg(z.LokalniY);
    return r;
  }

  tProjekt Projekt;
  tSeznamVsechPrvku Seznam{&Projekt};
};

}  // namespace

TEST_F(SeznamVsechPrvku, OrdersByKindThenTopDownLeftToRightOrByPositionOnly) {
  EXPECT_EQ(Radky(N::szVsechnyVProjektu, N::srPodleAbecedy),
            (QStringList{"Postřikovač 3 4", "Postřikovač 1 0", "Postřikovač 5 0", "Závlahové potrubí 2 -3"}));
  EXPECT_EQ(Radky(N::szVsechnyVProjektu, N::srPodleSouradnic),
            (QStringList{"Postřikovač 3 4", "Postřikovač 1 0", "Postřikovač 5 0", "Závlahové potrubí 2 -3"}));
  // The pipe above everything comes first by position, still last by kind.
  Projekt.VsechnyPrvky->GetItem(3)->SetY(10);
  EXPECT_EQ(Radky(N::szVsechnyVProjektu, N::srPodleSouradnic).first(), QStringLiteral("Závlahové potrubí 2 10"));
  EXPECT_EQ(Radky(N::szVsechnyVProjektu, N::srPodleAbecedy).last(), QStringLiteral("Závlahové potrubí 2 10"));

  const tSeznamVsechPrvkuZaznam& trubka = Seznam.Polozky.back();
  EXPECT_EQ(trubka.NazevVrstvy, QStringLiteral("Rozvody"));
  EXPECT_FALSE(trubka.Kategorie.isEmpty());
  EXPECT_TRUE(trubka.Info1.startsWith(QStringLiteral("Průměr potrubí")));
  EXPECT_DOUBLE_EQ(trubka.Delka, 3);
  EXPECT_FALSE(trubka.GlobalniSouradnice) << "the drawing does not know where the plot lies";
  EXPECT_EQ(Seznam.Polozky.front().Plocha, 0) << "a point element";
}

TEST_F(SeznamVsechPrvku, TakesTheSelectionTheWorkingLayerOrTheVisibleLayers) {
  EXPECT_TRUE(Radky(N::szVybrane, N::srPodleAbecedy).isEmpty());
  Projekt.Select(Projekt.VsechnyPrvky->GetItem(1), nullptr, true);
  EXPECT_EQ(Radky(N::szVybrane, N::srPodleAbecedy), QStringList{"Postřikovač 1 0"});
  EXPECT_EQ(Radky(N::szPracovniVrstva, N::srPodleAbecedy).size(), 3);
  Projekt.PracovniVrstva = 1;
  EXPECT_EQ(Radky(N::szPracovniVrstva, N::srPodleAbecedy), QStringList{"Závlahové potrubí 2 -3"});
  // A hidden layer that is not the working one.
  Projekt.PracovniVrstva = 0;
  Projekt.Vrstvy->GetItem(1)->Vis = false;
  EXPECT_EQ(Radky(N::szViditelneVrstvy, N::srPodleAbecedy).size(), 3);
  // Without settings the project's own choice holds.
  Projekt.SeznamPrvku->Zpracovat = N::szVybrane;
  Seznam.SestavPrehled(nullptr);
  EXPECT_EQ(Seznam.Polozky.size(), 1u);
}

TEST_F(SeznamVsechPrvku, WithThePlotsPositionTheGridAndGeographicCoordinatesAndTheSpreadsheet) {
  Projekt.Vykres->GpsPoziceSirka = 50.08;
  Projekt.Vykres->GpsPoziceDelka = 14.42;
  Radky(N::szVsechnyVProjektu, N::srPodleAbecedy);
  const tSeznamVsechPrvkuZaznam& z = Seznam.Polozky[0];  // the sprinkler at (3, 4)
  ASSERT_TRUE(z.GlobalniSouradnice);
  double sirka = 0, delka = 0;
  ASSERT_TRUE(PrevedLokalniSouradniceNaGps(50.08, 14.42, 3, 4, sirka, delka));
  EXPECT_DOUBLE_EQ(z.GpsSirka, sirka);
  EXPECT_DOUBLE_EQ(z.GpsDelka, delka);
  // Prague in the grid's output form: both negative, Y about -740 km, X about -1045 km.
  EXPECT_NEAR(z.JtskY, -743000, 5000);
  EXPECT_NEAR(z.JtskX, -1043000, 5000);

  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("prvky.xlsx");
  Seznam.ExportDoExcelu(soubor);
  const QJsonArray radky = PrectiXlsx(soubor)[QStringLiteral("rows")].toArray();
  ASSERT_EQ(radky.size(), 5);
  const auto bunka = [&](int r, int s) -> QJsonValue { return radky[r].toArray()[s].toArray()[1]; };
  EXPECT_EQ(bunka(0, 5).toString(), QStringLiteral("Zeměpisná šířka"));
  EXPECT_EQ(bunka(1, 0).toString(), QStringLiteral("Postřikovač"));
  EXPECT_DOUBLE_EQ(bunka(1, 1).toDouble(), 3);
  EXPECT_DOUBLE_EQ(bunka(1, 5).toDouble(), sirka);
  EXPECT_TRUE(bunka(1, 11).isNull()) << "no area";
  EXPECT_DOUBLE_EQ(bunka(4, 12).toDouble(), 3) << "the pipe's length";
  EXPECT_EQ(bunka(4, 9).toString(), QStringLiteral("Rozvody"));
}
