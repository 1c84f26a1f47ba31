#include "app/VrstvaBox.h"

#include "app/PovoleniOvladacu.h"
#include "app/PrepinacePanelu.h"
#include "app/tests/StavovyRadekTestu.h"
#include "project/Projekt.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using tPrikazy = std::vector<std::pair<Integer, Integer>>;

tVrstvaObj Vrstva(const char* aNazev, bool aVis, bool aZamcena, bool aUspana, uint8_t aBarva) {
  tVrstvaObj v;
  v.Nazev = QString::fromUtf8(aNazev);
  v.Vis = aVis;
  v.Zamcena = aZamcena;
  v.Uspana = aUspana;
  v.BarevneOdliseni = aBarva;
  return v;
}

class VrstvaBox : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* nazev : {"Stromy", "Keře"}) {
      auto v = std::make_unique<tVrstvaObj>();
      v->Nazev = QString::fromUtf8(nazev);
      h.Projekt->Vrstvy->Add(std::move(v));
    }
    h.Hlavni.NastavOvladaciPrvky(h.Okno);
    h.Hlavni.show();
    box()->show();
    h.Okno->Prikazy.clear();
  }

  TVrstvyBox* box() { return static_cast<TVrstvyBox*>(h.Hlavni.eVrstvy); }

  // Opens the list, moves by aPosun rows and confirms with Enter.
  void VyberVSeznamu(int aPosun) {
    box()->showPopup();
    QAbstractItemView* v = box()->view();
    QTRY_VERIFY(v->isVisible());
    for (int i = 0; i < aPosun; ++i) QTest::keyClick(v, Qt::Key_Down);
    QTest::keyClick(v, Qt::Key_Return);
    QTRY_VERIFY(!v->isVisible());
    QTest::qWait(20);
  }

  tHlavniSOknem h;
};

}  // namespace

TEST(VrstvaBoxPolozky, ItemTextsDecodeWithPlainNamesAsVisibleLayers) {
  const QString kratka = QStringLiteral("Krátká") + QChar(1) + QChar(2) + QChar(1);
  const struct {
    QString text;
    QString nazev;
    bool vis, zamcena, uspana;
    int barva;
  } pripady[] = {
      {TextPolozkyVrstvy(Vrstva("Stromy", true, false, false, 255)), "Stromy", true, false, false, 0xFF},
      {TextPolozkyVrstvy(Vrstva("Cesty", false, true, true, 0x1A)), "Cesty", false, true, true, 0x1A},
      {QStringLiteral("Bez značek"), "Bez značek", true, false, false, 0xFF},
      // Marks cut short: the whole text is taken as the name.
      {kratka, kratka, true, false, false, 0xFF},
  };
  for (const auto& p : pripady) {
    const tPolozkaVrstvy v = DekodujPolozkuVrstvy(p.text);
    EXPECT_EQ(v.Nazev, p.nazev);
    EXPECT_EQ(v.Viditelna, p.vis) << p.nazev.toStdString();
    EXPECT_EQ(v.Zamcena, p.zamcena) << p.nazev.toStdString();
    EXPECT_EQ(v.Uspana, p.uspana) << p.nazev.toStdString();
    EXPECT_EQ(v.Zvyrazneni, p.barva) << p.nazev.toStdString();
  }
}

TEST(VrstvaBoxPolozky, ListRowsAndWidthStayInTheirLimits) {
  // 17 pixels a row below the box, at least 15 and at most 200 rows.
  EXPECT_EQ(PocetRadkuSeznamuVrstev(100, 102 + 17 * 30), 30);
  EXPECT_EQ(PocetRadkuSeznamuVrstev(700, 768), 15);
  EXPECT_EQ(PocetRadkuSeznamuVrstev(0, 10000), 200);

  const struct {
    Integer text;
    bool zvyrazneni, posuvnik;
    Integer box, plocha, sirka;
  } pripady[] = {
      {100, false, false, 50, 1920, 100 + 12 + 2 * 17 + 2},
      {100, true, true, 50, 1920, 100 + 12 + 17 + 15 + 2 * 17 + 2},
      {10, false, false, 150, 1920, 150},  // never narrower than the box
      {900, false, false, 150, 1000, 500},  // nor wider than half the work area
  };
  for (const auto& p : pripady)
    EXPECT_EQ(SirkaSeznamuVrstev(p.text, p.zvyrazneni, p.posuvnik, 15, p.box, p.plocha), p.sirka) << p.text;
}

TEST(VrstvaBoxPolozky, SleepingLayersAreGreyOnlyInTheUnselectedRowsOfTheList) {
  const QString text = TextPolozkyVrstvy(Vrstva("MMMMMMMM", true, false, true, 255));
  QPalette paleta;
  paleta.setColor(QPalette::Base, Qt::white);
  paleta.setColor(QPalette::Text, Qt::black);
  paleta.setColor(QPalette::Highlight, Qt::blue);
  paleta.setColor(QPalette::HighlightedText, Qt::white);
  const auto barvyTextu = [&](tKdeVrstva aKde) {
    QImage obr(200, 17, QImage::Format_RGB32);
    QPainter p(&obr);
    KresliPolozkuVrstvy(p, obr.rect(), text, aKde, false, paleta);
    p.end();
    QSet<QRgb> barvy;
    // Past the two icon cells lies only the name on the background.
    for (int x = 2 * 18 + 4; x < obr.width(); ++x)
      for (int y = 0; y < obr.height(); ++y) barvy.insert(obr.pixel(x, y));
    return barvy;
  };
  EXPECT_TRUE(barvyTextu(tKdeVrstva::Seznam).contains(qRgb(128, 128, 128)));
  EXPECT_FALSE(barvyTextu(tKdeVrstva::SeznamVybrana).contains(qRgb(128, 128, 128)));
  EXPECT_TRUE(barvyTextu(tKdeVrstva::SeznamVybrana).contains(qRgb(0, 0, 255)));
  EXPECT_TRUE(barvyTextu(tKdeVrstva::Box).contains(qRgb(0, 0, 0)));
}

TEST_F(VrstvaBox, ChoosingAnotherLayerSendsOnly1114AndTheSameOneOnly1115) {
  ASSERT_EQ(box()->count(), 3);
  VyberVSeznamu(1);
  EXPECT_EQ(h.Okno->Prikazy, (tPrikazy{{1114, 0}}));
  EXPECT_EQ(VybranaVrstva(h.Hlavni), box()->currentData().toInt());

  h.Okno->Prikazy.clear();
  VyberVSeznamu(0);
  EXPECT_EQ(h.Okno->Prikazy, (tPrikazy{{1115, 0}}));
}

TEST_F(VrstvaBox, RefillingByTheProgramSendsNothing) {
  h.Projekt->PracovniVrstva = 2;
  h.Hlavni.NastavOvladaciPrvky(h.Okno);
  EXPECT_EQ(box()->currentData().toInt(), 2);
  h.Hlavni.VrstvaProgramove = true;
  box()->setCurrentIndex(0);
  h.Hlavni.VrstvaProgramove = false;
  QTest::qWait(10);
  EXPECT_TRUE(h.Okno->Prikazy.empty());
}

TEST_F(VrstvaBox, TheListIsSizedWhenItOpensAndTheMenuItemTogglesTheToolBar) {
  box()->showPopup();
  EXPECT_GE(box()->maxVisibleItems(), 15);
  EXPECT_GE(box()->view()->window()->width(), box()->width());
  box()->hidePopup();
  QTest::qWait(10);

  // A layer named longer than the screen is wide opens a list no wider than half the work area.
  auto dlouha = std::make_unique<tVrstvaObj>();
  dlouha->Nazev = QString(130, u'W');
  h.Projekt->Vrstvy->Add(std::move(dlouha));
  h.Hlavni.NastavOvladaciPrvky(h.Okno);
  box()->showPopup();
  QTRY_VERIFY(box()->view()->isVisible());
  EXPECT_LE(box()->view()->window()->width(), box()->screen()->availableGeometry().width() / 2);
  EXPECT_GE(box()->view()->window()->width(), box()->width());
  box()->hidePopup();
  QTest::qWait(10);

  QAction* panel = h.Hlavni.Akce(QStringLiteral("PanelVrstvy"));
  ASSERT_NE(panel, nullptr);
  auto* lista = h.Hlavni.addToolBar(QStringLiteral("Vrstvy"));
  lista->setObjectName(QStringLiteral("tbVrstvy"));
  h.Hlavni.PridejOvladac(lista);
  lista->show();
  SledujPrepinacePanelu(h.Hlavni);
  EXPECT_TRUE(panel->isChecked());
  panel->trigger();
  EXPECT_FALSE(lista->isVisible());
  panel->trigger();
  EXPECT_TRUE(lista->isVisible());
  lista->hide();
  EXPECT_FALSE(panel->isChecked()) << "closed by other means";
}
