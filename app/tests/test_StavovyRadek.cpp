#include "app/StavovyRadek.h"

#include "app/InfoPanel.h"
#include "app/Obsluha.h"
#include "app/tests/PudorysTestu.h"
#include "app/tests/StavovyRadekTestu.h"
#include "core/Format.h"
#include "elements/Vykres.h"
#include "elements/tests/TestovaciPrvek.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An element that describes itself as a plant of a category with an area.
class tPopsanyPrvek : public tTestovaciPrvek {
public:
  tPopsanyPrvek(tProjekt* pr, SmallInt aKategorie, Double aPlocha) : tTestovaciPrvek(pr), fKat(aKategorie), fPlocha(aPlocha) {}
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku*) const override {
    if (info) {
      info->KKat = fKat;
      info->Info1 = QStringLiteral("javor mléč");
      info->Info2 = QStringLiteral("výška 12 m");
    }
    return 1;
  }
  Double SpocitejPlochu() override { return fPlocha; }

private:
  SmallInt fKat;
  Double fPlocha;
};

// A mouse tool that reports a measured distance on the first line only.
class tMerici : public tObsluha {
public:
  using tObsluha::tObsluha;
  void DejInformace(QString& Info1, QString& Info2) override {
    Info1 = QStringLiteral("Vzdálenost: 5 m");
    Info2.clear();
  }
};

tObjektTV* VlozAVyber(tProjekt& p, tObjektTV* aPrvek) {
  p.VsechnyPrvky->Pridej(std::unique_ptr<tObjektTV>(aPrvek));
  p.Vyber->Add(aPrvek, false);
  return aPrvek;
}

}  // namespace

TEST(StavovyRadekTexty, AgeSizeAndTime) {
  tVykres v;
  const struct {
    Boolean realna;
    Integer stari;
    Word velikost;
    const char* text;
  } stari[] = {{true, -1, 0, "-1 rok"}, {true, 1, 0, "1 rok"},  {true, 3, 0, "3 roky"},
               {true, -4, 0, "-4 roky"}, {true, 5, 0, "5 let"}, {true, 0, 0, "0 let"},
               {false, 3, 80, "80 %"}};
  for (const auto& s : stari) {
    v.Realna = s.realna;
    v.Stari = static_cast<Word>(s.stari);
    v.PomVelikost = s.velikost;
    EXPECT_EQ(TextStari(v), QString::fromUtf8(s.text)) << s.stari;
  }

  tProjekt p;
  const struct {
    Word hodiny, minuty;
    Boolean animace;
    const char* text;
  } casy[] = {{14, 5, true, "*14:05*"}, {14, 5, false, "14:05"}, {9, 0, false, "9:00"}};
  for (const auto& c : casy) {
    p.Stiny.Cas = {c.hodiny, c.minuty};
    p.AnimaceStinuAktivni = c.animace;
    EXPECT_EQ(TextCasu(p), QLatin1String(c.text));
  }
  EXPECT_EQ(TextMesice(13), QString());
  EXPECT_EQ(TextMesice(1), QStringLiteral("leden")) << "Czech whatever the system language";
  EXPECT_EQ(TextMesice(12), QStringLiteral("prosinec"));
}

TEST(StavovyRadek, InstallsItselfAndShowsWhatTheViewsPush) {
  tHlavniSOknem h;
  TStavovyRadek* radek = TStavovyRadek::Instance();
  ASSERT_NE(radek, nullptr);
  EXPECT_EQ(h.Hlavni.statusBar(), radek);

  h.Hlavni.UkazZmeneno(true);
  EXPECT_EQ(radek->xZmeneno->text(), QStringLiteral("Změněn"));
  h.Hlavni.UkazZmeneno(false);
  EXPECT_EQ(radek->xZmeneno->text(), QString());

  h.Projekt->Vykres->Realna = true;
  h.Projekt->Vykres->Stari = 3;
  h.Projekt->Stiny.Cas = {14, 5};
  UkazSouradnice(QStringLiteral("x 1,00; y 2,00"));
  UkazMeritko(QStringLiteral("M 1:100"));
  UkazRastr(QStringLiteral("0,5 m"));
  UkazStari(*h.Projekt);
  UkazCas(*h.Projekt);
  UkazMesic(*h.Projekt);
  h.Hlavni.UkazZmeneno(true);
  EXPECT_EQ(radek->xStari->text(), QStringLiteral("3 roky"));
  EXPECT_EQ(radek->xCas->text(), QStringLiteral("14:05"));
  EXPECT_EQ(radek->xMeritko->text(), QStringLiteral("M 1:100"));
  EXPECT_FALSE(radek->xMesic->text().isEmpty());

  h.Hlavni.show();
  auto* lista = h.Hlavni.addToolBar(QStringLiteral("Nahoře"));
  lista->show();
  const struct {
    const char* akce;
    QWidget* panel;
  } prepinace[] = {{"InfoOPrvku", radek->Info}, {"HorniPanelIkon", lista}};
  for (const auto& p : prepinace) {
    QAction* a = h.Hlavni.Akce(QLatin1String(p.akce));
    ASSERT_NE(a, nullptr) << p.akce;
    a->trigger();
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(p.panel->isVisible()) << p.akce;
    a->trigger();
    EXPECT_TRUE(p.panel->isVisible()) << p.akce;
  }

  NeukazujNic();
  for (QLabel* panel : {radek->xSouradnice, radek->xMeritko, radek->xStari, radek->xMesic, radek->xCas,
                        radek->xRastr, radek->xZmeneno})
    EXPECT_TRUE(panel->text().isEmpty()) << panel->objectName().toStdString();
}

TEST(StavovyRadek, ClicksOnTheBarsSendTheirCommands) {
  tHlavniSOknem h;
  TStavovyRadek* radek = TStavovyRadek::Instance();
  const struct {
    QWidget* kam;
    Integer prikaz;
  } kliknuti[] = {{radek->Info, 1027},          {radek->Info->eInfo1, 1027}, {radek->Info->eKratke2, 1027},
                  {radek->Info->eVrstva, 1039}, {radek->Panel1, 1027},       {radek->xStari, 1030},
                  {radek->xMesic, 1048}};
  for (const auto& k : kliknuti) {
    h.Okno->Prikazy.clear();
    QTest::mouseClick(k.kam, Qt::LeftButton);
    EXPECT_EQ(h.Okno->Prikazy, (std::vector<std::pair<Integer, Integer>>{{k.prikaz, 0}}))
        << k.kam->objectName().toStdString();
  }
}

TEST(InfoPanel, DescribesTheLastSelectedElementWithCountLayerAndArea) {
  tHlavniSOknem h;
  tProjekt& p = *h.Projekt;
  auto vrstva = std::make_unique<tVrstvaObj>();
  vrstva->Nazev = QStringLiteral("Stromy");
  const Integer cislo = p.Vrstvy->Add(std::move(vrstva));

  tTextyInformaci t = DejTextyInformaci(&p, h.Okno);
  EXPECT_EQ(t.Kratke1, QStringLiteral("Plocha označených:"));
  EXPECT_EQ(t.Kratke2, QStringLiteral("-"));
  EXPECT_TRUE(t.Info1.isEmpty() && t.Kat.isEmpty() && t.Vrstva.isEmpty());

  VlozAVyber(p, new tPopsanyPrvek(&p, 6, 1.5))->Vrstva = static_cast<SmallInt>(cislo);
  t = DejTextyInformaci(&p, h.Okno);
  EXPECT_EQ(t.Kat, QStringLiteral("Listnáč, strom, nový"));
  EXPECT_EQ(t.Info1, QStringLiteral("Javor mléč"));
  EXPECT_EQ(t.Info2, QStringLiteral("Výška 12 m"));
  EXPECT_EQ(t.Vrstva, QStringLiteral("Stromy"));

  VlozAVyber(p, new tPopsanyPrvek(&p, 6, 1000))->Vrstva = 99;
  VlozAVyber(p, new tPopsanyPrvek(&p, 6, 0.25));
  t = DejTextyInformaci(&p, h.Okno);
  EXPECT_EQ(t.Kat, QStringLiteral("(3) Listnáč, strom, nový"));
  EXPECT_EQ(t.Kratke2, Format(QStringLiteral("%.2n m²"), {1001.75}));
  EXPECT_EQ(t.Vrstva, p.Vrstvy->NazevVrstvy(0)) << "the last one is on the first layer";

  // The bar is refilled at its next paint after the main window asks for it.
  h.Hlavni.show();
  auto* radek = TStavovyRadek::Instance();
  h.Hlavni.ObnovStatus(&p, h.Okno);
  EXPECT_TRUE(h.Hlavni.InfoNew);
  QTRY_VERIFY(!h.Hlavni.InfoNew);
  EXPECT_EQ(radek->Info->eKat->text(), QStringLiteral("(3) Listnáč, strom, nový"));
  EXPECT_EQ(radek->Info->eKratke2->text(), t.Kratke2);
}

TEST(InfoPanel, TheTextsOfTheViewsMouseToolWinOverTheSelection) {
  tPudorysTestu t;
  tProjekt& p = t.Pr();
  VlozAVyber(p, new tPopsanyPrvek(&p, 6, 2));
  t.Okno->Obsluha = std::make_unique<tMerici>(*t.Okno);
  const tTextyInformaci texty = DejTextyInformaci(&p, t.Okno);
  EXPECT_EQ(texty.Info1, QStringLiteral("Vzdálenost: 5 m"));
  EXPECT_EQ(texty.Info2, QStringLiteral("Výška 12 m")) << "the tool left the second line to the element";
  EXPECT_EQ(texty.Kat, QStringLiteral("Listnáč, strom, nový"));
  EXPECT_EQ(texty.Kratke2, Format(QStringLiteral("%.2n m²"), {2.0}));
  t.Okno->Obsluha.reset();
}
