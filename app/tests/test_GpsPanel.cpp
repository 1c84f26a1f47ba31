#include "app/GpsPanel.h"
#include "app/MainForm.h"
#include "app/MizejiciZprava.h"
#include "app/PosilaniPrikazu.h"
#include "app/tests/PrijemcePrikazuTestu.h"
#include "app/tests/PudorysTestu.h"
#include "project/PrekresleniOkno.h"
#include "canvas/Platno.h"
#include "elements/JednoduchePrvky.h"
#include "elements/Vykres.h"
#include "core/tests/PrehravanyPrijimac.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class GpsPanel : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    tMyLocationObject::NastavZdroj(PrehravanyPrijimac);
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->resize(1000, 700);
    Hlavni->show();
    tProjekt* p = &Hlavni->PridejProjekt(std::make_unique<tProjekt>());
    Hlavni->AktivujOkno(new tPrijimaciOkno(*p, toPudorys));
    Panel = TGpsPanel::Panel(*Hlavni);
    ASSERT_NE(Panel, nullptr);
  }
  void TearDown() override {
    Hlavni.reset();
    tMyLocationObject::NastavZdroj(nullptr);
  }
  QAction* A(const char* aJmeno) const { return Hlavni->Akce(QLatin1String(aJmeno)); }
  // Waits up to 10 s for the replayed receiver's first position; true when it came.
  bool CekejNaPolohu() const {
    const QDeadlineTimer limit(10000);
    while (!DejAktualniGpsLocation(*Hlavni).IsSet() && !limit.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return DejAktualniGpsLocation(*Hlavni).IsSet();
  }

  std::unique_ptr<TMainForm> Hlavni;
  TGpsPanel* Panel = nullptr;
};

}  // namespace

TEST(GpsPresnost, ColoursByTheErrorRadius) {
  const struct {
    Double Chyba;
    QColor Barva;
  } pripady[] = {{0.5, QColor(0, 255, 0)},   {5, QColor(0, 255, 0)},     {5.01, QColor(255, 255, 0)},
                 {10, QColor(255, 255, 0)},  {15, QColor(255, 165, 0)},  {15.1, QColor(255, 0, 0)},
                 {std::nan(""), QColor(255, 0, 0)}};
  for (const auto& p : pripady) EXPECT_EQ(BarvaPresnostiGps(p.Chyba), p.Barva) << p.Chyba;
}

TEST_F(GpsPanel, ThePanelShowsThePositionAndClosingItLeavesTheServiceOn) {
  ASSERT_TRUE(A("aGpsPanel")->isEnabled());
  EXPECT_EQ(DejAktualniGpsLocation(*Hlavni).IsSet(), false);
  A("aGpsPanel")->trigger();
  EXPECT_TRUE(A("aGpsPanel")->isChecked());
  EXPECT_TRUE(Panel->LocationObject->Active());
  EXPECT_TRUE(Panel->isVisible());
  // No position yet: the replayed receiver gives its first one when events are handled.
  EXPECT_EQ(Panel->eGpsPozice->text(), QStringLiteral("..."));
  // Its contents whole, over the work area and not over the menus and tool bars.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_GE(Panel->width(), Panel->sizeHint().width());
  EXPECT_GE(Panel->height(), Panel->sizeHint().height());
  EXPECT_GE(Panel->y(), Hlavni->centralWidget()->y());
  EXPECT_TRUE(Hlavni->rect().contains(Panel->geometry()));
  EXPECT_TRUE(Panel->findChild<QToolButton*>(QStringLiteral("btnGpsMojePozice"))->isVisible());
  ASSERT_TRUE(CekejNaPolohu());
  EXPECT_EQ(Panel->eGpsPozice->text(), tMyLocationData::FormatLocation(-12.5, -70.25, 7));
  EXPECT_TRUE(Panel->eGpsPozice->text().contains(QStringLiteral(" S, ")));
  EXPECT_TRUE(Panel->eGpsPresnost->text().startsWith(QStringLiteral("± ")));
  EXPECT_EQ(Panel->eGpsPresnostSymbol->palette().color(QPalette::Window),
            BarvaPresnostiGps(DejAktualniGpsLocation(*Hlavni).ErrorRadius));

  // The panel's own close hides it; the service goes on.
  A("aGpsPanelZavrit")->trigger();
  EXPECT_FALSE(A("aGpsPanel")->isChecked());
  EXPECT_FALSE(Panel->isVisible());
  EXPECT_TRUE(Panel->LocationObject->Active());
  // "GPS" twice: on again, then off with the service.
  A("aGpsPanel")->trigger();
  EXPECT_TRUE(Panel->isVisible());
  A("aGpsPanel")->trigger();
  EXPECT_FALSE(Panel->isVisible());
  EXPECT_FALSE(Panel->LocationObject->Active());
}

TEST_F(GpsPanel, WithoutALocationServiceTheUserIsToldAndTheCheckGoesOff) {
  tMyLocationObject::NastavZdroj([](QObject*) { return nullptr; });
  A("aGpsPanel")->trigger();
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{QStringLiteral("Služba pro zjištění polohy (GPS) není v tomto počítači dostupná.")});
  EXPECT_FALSE(A("aGpsPanel")->isChecked());
  EXPECT_FALSE(Panel->isVisible());
}

// Over a 3D view the panel stays hidden: switching GPS on tells the user where it shows.
TEST_F(GpsPanel, SwitchedOnOverA3DViewTheUserIsToldWhereThePanelShows) {
  tProjekt& p = *DejStavOkna(Hlavni->AktivniOkno())->Projekt();
  Hlavni->AktivujOkno(new tPrijimaciOkno(p, toAxonometrie));
  A("aGpsPanel")->trigger();
  ASSERT_TRUE(A("aGpsPanel")->isChecked());
  EXPECT_FALSE(Panel->isVisible());
  QStringList hlaseni;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* h = dynamic_cast<TMizejiciHlaseniForm*>(w); h && h->isVisible()) hlaseni << h->eText->text();
  ASSERT_EQ(hlaseni.size(), 1);
  EXPECT_TRUE(hlaseni.front().contains(QStringLiteral("půdorysu"))) << hlaseni.front().toStdString();
  A("aGpsPanel")->trigger();
}

// Going to the GPS position needs a position and a plot whose GPS position the drawing
// knows; the view's centre then lies at the position's offsets from the plot.
TEST_F(GpsPanel, TheViewMovesToThePositionOfAPlotWithAKnownPlace) {
  A("aGpsPanel")->trigger();
  ASSERT_TRUE(CekejNaPolohu());
  tPudorysTestu T;
  EXPECT_FALSE(T.Okno->ZnaPrikaz(1204)) << "the drawing does not know where the plot lies";
  T.Pr().Vykres->GpsPoziceSirka = -12.5 - 0.001;
  T.Pr().Vykres->GpsPoziceDelka = -70.25;
  ASSERT_TRUE(T.Okno->ZnaPrikaz(1204));
  PosliPrikazOknu(T.Okno, 1204);
  EXPECT_NEAR(T.Okno->Platno()->PosunY, 110.98, 0.01);
  EXPECT_NEAR(T.Okno->Platno()->PosunX, 0, 1e-6);
}

// While the GPS panel shows, G in a plan moves the selected element to the position.
TEST_F(GpsPanel, KlavesaGPresuneVybranyPrvekNaPoziciJenSPanelem) {
  A("aGpsPanel")->trigger();
  ASSERT_TRUE(CekejNaPolohu());
  tPudorysTestu T;
  T.Pr().Vykres->GpsPoziceSirka = -12.5 - 0.001;
  T.Pr().Vykres->GpsPoziceDelka = -70.25;
  auto* k = T.Pridej(new tKresleniKruznice(&T.Pr()), 3, 4);
  T.Pr().Select(k, T.Okno, true);
  A("aGpsPanelZavrit")->trigger();
  QTest::keyClick(T.Okno, Qt::Key_G);
  EXPECT_DOUBLE_EQ(k->GetX(), 3);
  EXPECT_EQ(T.PocetUndo(), 0);
  A("aGpsPanel")->trigger();
  ASSERT_TRUE(Panel->isVisible());
  QTest::keyClick(T.Okno, Qt::Key_G);
  EXPECT_NEAR(k->GetX(), 0, 1e-6);
  EXPECT_NEAR(k->GetY(), 110.98, 0.01);
  EXPECT_EQ(T.PocetUndo(), 1);
}
