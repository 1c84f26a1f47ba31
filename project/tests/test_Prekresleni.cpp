#include "canvas/PreruseniKresleni.h"
#include "elements/KodyPrvku.h"
#include "platform/PreruseniVstupu.h"
#include "project/PrekresleniRozvrzeni.h"
#include "project/RozvrzeniVrstvy.h"
#include "project/Tazeni.h"
#include "project/tests/PrekresleniTestu.h"
#include "resources/Vrstvy.h"
#include "resources/VrstvyViditelnost.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QRect>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QRect CelyPohled(0, 0, 100, 100);

class Prekresleni : public ::testing::Test {
protected:
  Prekresleni() { NastavPlatnoTestu(Kde, Projekt); }
  ~Prekresleni() override { Kde.UvolniUniCanvas(); }

  tZaznamovyPrvek* Pridej(Integer aId, Double x, Double y, Boolean aSel = false) {
    auto* p = new tZaznamovyPrvek(ZaznamPlatna(Kde), aId, x, y);
    p->Sel = aSel;
    Projekt.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(p));
    return p;
  }
  QStringList Prekresli(tCastiObrazu aOd, Boolean aCache = true) {
    ZaznamPlatna(Kde).clear();
    Boolean prerusil = false;
    Projekt.PrekresliNove(&Kde, aOd, CelyPohled, true, prerusil, nullptr, false, false, 100, false, aCache);
    return ZaznamPlatna(Kde);
  }
  tCastiObrazu Cache() const { return Kde.UniCanvas->CacheContent(); }

  tProjekt Projekt;
  tPlatno Kde;
};

}  // namespace

TEST_F(Prekresleni, CacheIsCutBackExtendedOrServedAlone) {
  Pridej(1, 10, 10);
  Pridej(2, 20, 20, true);
  const struct {
    const char* Nazev;
    tCastiObrazu CacheDrive, Od;
    QStringList Zaznam;
    tCastiObrazu CachePotom;
  } pripady[] = {
      {"an empty cache, from the first part: nothing to cache", coPrazdnaPlocha, coPrazdnaPlocha, {"N1", "V2"},
       coPrazdnaPlocha},
      {"a part the list lacks counts as the first: the cache goes", coTazeni, coVykopy, {"smaz cache", "N1", "V2"},
       coPrazdnaPlocha},
      {"an empty cache, from the selected elements: the parts below are cached", coPrazdnaPlocha, coPrvkyVybrane,
       {"do cache", "cache", "N1", "na hlavni", "cache", "V2"}, coPrvkyNevybrane},
      {"a full cache serves the foreground alone", coTazeni, coPopredi, {"cache"}, coTazeni},
      {"a cache holding more than may be used is rebuilt from the bottom", coTazeni, coPrvkyNevybrane,
       {"do cache", "na hlavni", "cache", "N1", "V2"}, coDxfPodPrvky},
      {"a cache holding exactly the parts below is drawn", coPrvkyNevybrane, coPrvkyVybrane, {"cache", "V2"},
       coPrvkyNevybrane},
      {"a cache holding less is extended", coDxfPodPrvky, coPopredi,
       {"do cache", "cache", "N1", "V2", "na hlavni", "cache"}, coTazeni},
  };
  for (const auto& p : pripady) {
    Kde.UniCanvas->SetCacheContent(p.CacheDrive);
    EXPECT_EQ(Prekresli(p.Od), p.Zaznam) << p.Nazev;
    EXPECT_EQ(Cache(), p.CachePotom) << p.Nazev;
  }
  // Without the cache every part from the start is drawn and the cache is left alone.
  Kde.UniCanvas->SetCacheContent(coTazeni);
  EXPECT_EQ(Prekresli(coPopredi, false), QStringList());
  EXPECT_EQ(Prekresli(coPrvkyNevybrane, false), (QStringList{"N1", "V2"}));
  EXPECT_EQ(Cache(), coTazeni);
}

// Selected elements are culled too, but their vertex marks reach beyond their box by
// their size and the pen (2 pixels), and while a vertex is dragged the lengths of its
// edges reach 100 pixels.
TEST_F(Prekresleni, ElementsOutsideTheViewAreCulledUnlessWithoutABox) {
  Projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
  Projekt.Vrstvy->GetItem(1)->Vis = false;
  Kde.ZakladniVelikostSymbolu = 5;
  Pridej(1, 50, 50);
  Pridej(2, 300, 50);                   // far right
  Pridej(3, 300, 50, true);             // far right, selected
  Pridej(9, 180, 50, true);             // right, selected, only edge lengths reach the view
  Pridej(10, 107.5, 50, true);          // just right, selected, its marks within reach
  Pridej(11, 109.5, 50, true);          // just right, selected, its marks out of reach
  Pridej(4, 300, 50)->MaBox = false;    // far right, but its box cannot be computed
  Pridej(5, 50, -1.9);                  // its box touches the view widened by 1
  Pridej(6, 50, -2.1);                  // its box misses it
  Pridej(7, 50, 50)->Vrstva = 1;        // on a hidden layer
  Pridej(8, 50, 50, true)->Vrstva = 1;  // on a hidden layer, selected
  EXPECT_EQ(Prekresli(coPrvkyNevybrane, false), (QStringList{"N1", "N4", "N5", "V10"}));
  Tazeni.Tahne = taTahneBod;
  const QStringList priTazeniBodu = Prekresli(coPrvkyNevybrane, false);
  Tazeni.Tahne = taNic;
  EXPECT_EQ(priTazeniBodu, (QStringList{"N1", "N4", "N5", "V9", "V10", "V11"}));

  // A layer override replaces the layers' own visibility.
  tViditelnostVrstev jenDruha;
  jenDruha.NastavViditelnost(1, true);
  ZaznamPlatna(Kde).clear();
  Boolean prerusil = false;
  Projekt.PrekresliNove(&Kde, coPrvkyNevybrane, CelyPohled, false, prerusil, &jenDruha, false, false, 100,
                        false, false);
  EXPECT_EQ(ZaznamPlatna(Kde), (QStringList{"N7", "V8"}));
}

TEST_F(Prekresleni, InputStopsTheElementLoopAtTheNextPoll) {
  ZapniSledovaniVstupu();
  QWidget prijemce;
  tTestOkno okno(Projekt, Kde, Projekt.VsechnyPrvky.get());
  Kde.MatOkno = &okno;
  // Polls come every (mask + 1) elements: every 8 at least, every 16 for 2000.
  const struct {
    Integer Pocet, Vykresleno;
  } pripady[] = {{100, 8}, {1000, 8}, {2000, 16}, {5000, 64}};
  for (const auto& p : pripady) {
    Projekt.VsechnyPrvky->Vyprazdni();
    for (Integer i = 1; i <= p.Pocet; ++i) Pridej(i, 50, 50);
    static_cast<tZaznamovyPrvek*>(Projekt.VsechnyPrvky->GetItem(2))->PriKresleni = [&] {
      QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
      QCoreApplication::sendEvent(&prijemce, &klavesa);
    };
    ZaznamPlatna(Kde).clear();
    Boolean prerusil = false;
    Projekt.PrekresliNove(&Kde, coPrvkyNevybrane, CelyPohled, true, prerusil, nullptr, false, false, 100,
                          false, false);
    EXPECT_TRUE(prerusil) << p.Pocet;
    EXPECT_EQ(ZaznamPlatna(Kde).size(), p.Vykresleno) << p.Pocet;
    EXPECT_EQ(DejMaskuTestuPreruseni(p.Pocet) + 1, p.Vykresleno);

    // A set flag draws nothing; without SmiPrerusit the same input changes nothing.
    ZaznamPlatna(Kde).clear();
    Projekt.PrekresliNove(&Kde, coPrazdnaPlocha, CelyPohled, true, prerusil, nullptr, false, false, 100,
                          false, false);
    EXPECT_TRUE(ZaznamPlatna(Kde).isEmpty());
    prerusil = false;
    Projekt.PrekresliNove(&Kde, coPrvkyNevybrane, CelyPohled, false, prerusil, nullptr, false, false, 100,
                          false, false);
    EXPECT_FALSE(prerusil);
    EXPECT_EQ(ZaznamPlatna(Kde).size(), p.Pocet);
  }
  Kde.MatOkno = nullptr;
}

TEST_F(Prekresleni, AnInterruptedCacheBuildLeavesTheCacheEmpty) {
  ZapniSledovaniVstupu();
  QWidget prijemce;
  tTestOkno okno(Projekt, Kde, Projekt.VsechnyPrvky.get());
  Kde.MatOkno = &okno;
  for (Integer i = 1; i <= 20; ++i) Pridej(i, 50, 50);
  Boolean stisknout = true;
  static_cast<tZaznamovyPrvek*>(Projekt.VsechnyPrvky->GetItem(0))->PriKresleni = [&] {
    if (!stisknout) return;
    QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&prijemce, &klavesa);
  };
  const QStringList prerusene = Prekresli(coPopredi);
  EXPECT_EQ(prerusene.first(), "do cache");
  EXPECT_EQ(prerusene.mid(prerusene.size() - 2), (QStringList{"na hlavni", "smaz cache"}));
  EXPECT_EQ(prerusene.filter(QRegularExpression("^N\\d")).size(), 8);
  EXPECT_EQ(Cache(), coPrazdnaPlocha);

  // The next redraw builds the whole cache again.
  stisknout = false;
  const QStringList cele = Prekresli(coPopredi);
  EXPECT_EQ(cele.filter(QRegularExpression("^N\\d")).size(), 20);
  EXPECT_EQ(Cache(), coTazeni);
  Kde.MatOkno = nullptr;
}

TEST_F(Prekresleni, TheWindowsOwnListAndPartsAreUsed) {
  tVlastnenePrvky vlastni(&Projekt);
  auto* p = new tZaznamovyPrvek(ZaznamPlatna(Kde), 9, 50, 50);
  vlastni.Pridej(std::unique_ptr<tObjektTV>(p));
  Pridej(1, 50, 50);
  tTestOkno okno(Projekt, Kde, &vlastni);
  tZobrazitCastiObrazu casti;
  casti.NastavProRozvrzeniTisku();
  okno.Casti = &casti;
  okno.Obsluha = [](tPlatno& k) { k.UniCanvas->Point(1, 2); };
  Kde.MatOkno = &okno;
  EXPECT_EQ(Prekresli(coPrazdnaPlocha, false), (QStringList{"N9", "Point 1,2"}));
  Kde.MatOkno = nullptr;
}

namespace {

class tTestovaciRozvrzeni : public tTestovaciPrvek, public iRozvrzeniTiskuList, public iRozvrzeniVrstvy {
public:
  tTestovaciRozvrzeni() : tTestovaciPrvek(nullptr, kpRozvrzeniTisku) {}

  Double SirkaListuMm() const override { return Sirka; }
  Double VyskaListuMm() const override { return Vyska; }
  Boolean ZobrazitHraniceA4NaObrazovce() const override { return HraniceA4; }
  bool PouzivaVlastniVrstvy() const override { return Pouzit; }
  tViditelnostVrstev& VlastniViditelnostVrstev() override { return Vrstvy; }
  void OdstranVrstvuZViditelnosti(int32_t) override {}

  Double Sirka = 430, Vyska = 300;
  Boolean HraniceA4 = true;
  Boolean Pouzit = false;
  tViditelnostVrstev Vrstvy;
};

}  // namespace

TEST_F(Prekresleni, TheSheetWithA4DivisionsFromTheRightAndBottomEdges) {
  tTestovaciRozvrzeni rt;
  Kde.AktRT = &rt;
  Kde.LimX1 = -215;
  Kde.LimX2 = 215;
  Kde.LimY1 = -150;
  Kde.LimY2 = 150;
  KresliListRozvrzeni(Kde);
  EXPECT_EQ(ZaznamPlatna(Kde).filter(QRegularExpression("^Line")),
            (QStringList{"Line 5,150 5,-150", "Line -205,150 -205,-150", "Line -215,147 215,147"}));
  // The sheet fills the whole view: no strip around it, only its outline.
  EXPECT_TRUE(ZaznamPlatna(Kde).filter("Polygon").isEmpty());
  EXPECT_EQ(ZaznamPlatna(Kde).filter("PolyLine"), (QStringList{"PolyLine -215,-150 -215,150 215,150 215,-150 -215,-150"}));
  EXPECT_EQ(Kde.UniCanvas->XXPen.Style(), psSolid);

  // A wider view gets the strips left and right of the sheet.
  ZaznamPlatna(Kde).clear();
  rt.HraniceA4 = false;
  Kde.LimX1 = -300;
  Kde.LimX2 = 300;
  KresliListRozvrzeni(Kde);
  EXPECT_EQ(ZaznamPlatna(Kde).filter("Polygon").size(), 2);
  EXPECT_TRUE(ZaznamPlatna(Kde).filter(QRegularExpression("^Line")).isEmpty());
  Kde.AktRT = nullptr;
}

// A sheet size read from a damaged file can be anything up to 9e14 mm: the A4 marks
// are drawn only where they are in view, and not at all where they would be denser
// than a thousand across the view.
TEST_F(Prekresleni, TheA4DivisionsOfAHugeSheetAreOnlyThoseInView) {
  tTestovaciRozvrzeni rt;
  rt.Sirka = rt.Vyska = 1e12;
  Kde.AktRT = &rt;
  const struct {
    Double Okraj;
    QStringList Cary;
  } pripady[] = {
      {300, {"Line 200,5e+11 200,-5e+11", "Line -10,5e+11 -10,-5e+11",
             "Line -220,5e+11 -220,-5e+11", "Line -5e+11,-149 5e+11,-149",
             "Line -5e+11,148 5e+11,148"}},
      {1e6, {}},
  };
  for (const auto& p : pripady) {
    ZaznamPlatna(Kde).clear();
    Kde.LimX1 = Kde.LimY1 = -p.Okraj;
    Kde.LimX2 = Kde.LimY2 = p.Okraj;
    KresliListRozvrzeni(Kde);
    EXPECT_EQ(ZaznamPlatna(Kde).filter(QRegularExpression("^Line")), p.Cary) << p.Okraj;
  }
  Kde.AktRT = nullptr;
}

TEST_F(Prekresleni, ALayoutIsDrawnWithItsOwnLayersWhenItUsesAny) {
  Projekt.Vrstvy->Add(std::make_unique<tVrstvaObj>());
  tTestovaciRozvrzeni rt;
  Pridej(1, 50, 50);
  Pridej(2, 50, 50)->Vrstva = 1;
  const struct {
    Boolean Pouzit;
    Integer Vrstva;
    QStringList Zaznam;
  } pripady[] = {{false, 1, {"N1", "N2"}}, {true, -1, {"N1", "N2"}}, {true, 1, {"N2"}}};
  for (const auto& p : pripady) {
    rt.Pouzit = p.Pouzit;
    rt.Vrstvy.Clear();
    if (p.Vrstva >= 0) rt.Vrstvy.NastavViditelnost(p.Vrstva, true);
    ZaznamPlatna(Kde).clear();
    Kde.UniCanvas->DeleteCache();
    Boolean prerusil = false;
    Projekt.PrekresliRTNove(&Kde, coPrvkyNevybrane, CelyPohled, &rt, false, prerusil);
    EXPECT_EQ(Kde.AktRT, &rt);
    EXPECT_EQ(ZaznamPlatna(Kde).filter(QRegularExpression("^N\\d")), p.Zaznam) << p.Pouzit << p.Vrstva;
  }
  // The sheet is the layout list's third part and the cache holds everything below it.
  EXPECT_EQ(Cache(), coPozadiRozvrzeniTisku);
  Kde.AktRT = nullptr;
}
