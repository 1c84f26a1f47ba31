// The sky picker: the preselected picture decoded first, thumbnails kept between
// showings, closing while pictures still load, and the choice by double click.
#include "core/Slozky.h"
#include "editors/OblohaVyberForm.h"
#include "terrain3d/Obloha.h"
#include "testing/TestSupport.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <set>

namespace {

class OblohaVyber : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodni = SlozkaTextur;
    SlozkaTextur = DocasnaSlozkaTestu();
    for (SmallInt i = 0; i < tObloha::PocetSnimkuOblohy; ++i) {
      QImage o(1024, 256, QImage::Format_RGB32);
      o.fill(QColor::fromHsv(i * 12, 200, 220));
      ASSERT_TRUE(o.save(SlozkaTextur + tObloha::DejJmenoSouboru(i), "JPEG", 90));
    }
  }
  void TearDown() override {
    QThreadPool::globalInstance()->waitForDone();
    SlozkaTextur = fPuvodni;
  }
  static size_t PocetNactenych(const TOblohaVyberForm& f) {
    QReadLocker z(&f.Nacitani()->Zamek);
    return f.Nacitani()->OblohyCache.size();
  }
  static void PockejNaVse(const TOblohaVyberForm& f) {
    for (int i = 0; i < 500 && PocetNactenych(f) < size_t(tObloha::PocetSnimkuOblohy); ++i) QTest::qWait(10);
  }
  QString fPuvodni;
};

}  // namespace

TEST_F(OblohaVyber, PredvybranaNejdrivAPoradiFronty) {
  TOblohaVyberForm f;
  f.grOblohy->setCurrentCell(2, 1);
  f.Nastav(-1);
  EXPECT_EQ(f.grOblohy->currentRow(), 2) << "no preselection leaves the cell";
  f.PripravPodklady();
  EXPECT_EQ(f.Nacitani()->OblohyKNacteni.front(), 0);

  TOblohaVyberForm g;
  g.Nastav(17);
  EXPECT_EQ(g.grOblohy->currentRow(), 5);
  EXPECT_EQ(g.grOblohy->currentColumn(), 2);
  g.show();
  PockejNaVse(g);
  ASSERT_EQ(PocetNactenych(g), size_t(tObloha::PocetSnimkuOblohy));
  EXPECT_EQ(g.Nacitani()->Prevzato.front(), 17);
  EXPECT_EQ(g.Nacitani()->OblohyCache.at(5).size(), QSize(256, 64));
  // Shown again, nothing is decoded twice.
  g.reject();
  g.show();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(g.Nacitani()->Prevzato.size(), size_t(tObloha::PocetSnimkuOblohy));
}

// Closed at once, the tasks stop after their picture; shown again, only the pictures
// not yet taken are loaded; destroyed while loading, nothing is left behind.
TEST_F(OblohaVyber, ZavreniBehemNacitani) {
  TOblohaVyberForm f;
  f.show();
  f.reject();
  QThreadPool::globalInstance()->waitForDone();
  const size_t prevzato = f.Nacitani()->Prevzato.size();
  EXPECT_LE(prevzato, size_t(tObloha::PocetSnimkuOblohy));
  f.show();
  PockejNaVse(f);
  QThreadPool::globalInstance()->waitForDone();
  const std::vector<Integer>& p = f.Nacitani()->Prevzato;
  EXPECT_EQ(std::set<Integer>(p.begin(), p.end()).size(), p.size()) << "no picture taken twice";
  EXPECT_EQ(PocetNactenych(f), size_t(tObloha::PocetSnimkuOblohy));
  {
    TOblohaVyberForm g;
    g.show();
  }
  QThreadPool::globalInstance()->waitForDone();
}

TEST_F(OblohaVyber, DvojklikVybereEscNechaVyber) {
  TOblohaVyberForm f;
  f.show();
  f.grOblohy->setCurrentCell(3, 1);
  emit f.grOblohy->cellDoubleClicked(3, 1);
  EXPECT_EQ(f.vyb_CisloOblohy, 10);
  EXPECT_EQ(f.ModalResult(), mrOk);
  f.show();
  f.grOblohy->setCurrentCell(0, 0);
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_EQ(f.ModalResult(), mrCancel);
  EXPECT_EQ(f.vyb_CisloOblohy, 10);
  // F9 chooses the current picture as OK does.
  f.show();
  QApplication::setActiveWindow(&f);
  f.grOblohy->setCurrentCell(5, 2);
  QTest::keyClick(f.windowHandle(), Qt::Key_F9);
  // The button's shortcut presses it the way a click does, a moment later.
  QTest::qWait(200);
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(f.vyb_CisloOblohy, 17);
}
