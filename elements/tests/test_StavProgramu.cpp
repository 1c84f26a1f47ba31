/*
 * Checks state shared by the whole program: the globals filled from the command line, the guard
 * that lets the setup run once, picture loading and focus setting. PripravStavProgramu does its
 * work on each call shown here, while InicializujStavProgramu leaves the globals alone once it has
 * run. As the globals outlive a test, a flag set by hand has to be put back.
 */
#include "core/Slozky.h"
#include "core/VerzeSouboru.h"
#include "elements/NacteniObrazku.h"
#include "elements/Ovladani.h"
#include "core/Slozky.h"
#include "elements/StavProgramu.h"
#include "platform/Schranka.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(StavProgramu, InitialisationPreparesTheSharedState) {
  PripravStavProgramu({"-c:konf", "/POTLACIT3D", "/home/x/a.prj"});
  EXPECT_EQ(SlozkaKonfigurace, SlozkaProgramu + "konf/");
  EXPECT_TRUE(Potlaceni3D);
  EXPECT_TRUE(SlozkaProgramu.endsWith('/'));
  EXPECT_TRUE(SlozkaUzivatele.endsWith("/TVL/"));
  EXPECT_TRUE(SlozkaUzivateleMistni.endsWith("/.local/state/TVL/"));

  uint32_t formaty[] = {CFPrvky, CFObjektyNaZdi, CFRozvrzeniTisku, CFCislovaniRostlin, CFPripojenyPodkladDxf};
  for (int i = 1; i < 5; ++i) EXPECT_EQ(formaty[i], formaty[i - 1] + 1) << "registered in order";
  EXPECT_EQ(MimeTypFormatuSchranky(CFCislovaniRostlin), "application/x-tvl-tarvolin-cislovani-rostlin");

  EXPECT_EQ(DelkyKulu[0], QStringLiteral("žádný"));
  EXPECT_EQ(DelkyKuluSk[7], QStringLiteral("dlhší"));
  EXPECT_EQ(DelkyKulu[3], DelkyKuluSk[3]);
  EXPECT_EQ(NazvySiti[6], QStringLiteral("Drenážní potrubí"));

  // The table is the sine times 127, rounded: 45 degrees gives 0.7071 * 127 = 89.8, so 90. In the
  // clipped table negative values become -1. Both go on past 360, so 449 (359 + 90) can be read
  // without wrapping.
  struct {
    int Stupne;
    int16_t Sinus, Orezany;
  } sinusy[] = {{0, 0, 0}, {45, 90, 90}, {90, 127, 127}, {180, 0, 0}, {181, -2, -1}, {270, -127, -1}, {449, 127, 127}};
  for (const auto& s : sinusy) {
    EXPECT_EQ(SinusTabulka[s.Stupne], s.Sinus) << s.Stupne;
    EXPECT_EQ(SinusTabulkaOrezana[s.Stupne], s.Orezany) << s.Stupne;
  }

  // A second run starts afresh: the 3D switch and the folder set by the first call must not
  // survive.
  PripravStavProgramu({"/C"});
  EXPECT_FALSE(Potlaceni3D);
  EXPECT_TRUE(SlozkaKonfigurace.isEmpty()) << "a switch without a value sets no folder";
}

TEST(StavProgramu, InitialisationRunsOnce) {
  // Whether or not the setup has run before, it is done after this call, so the flag set next
  // shows if a repeat resets it.
  InicializujStavProgramu({});
  Potlaceni3D = true;
  InicializujStavProgramu({});
  EXPECT_TRUE(Potlaceni3D);
  Potlaceni3D = false;
}

TEST(StavProgramu, PicturesLoadOrAnswerFalse) {
  QString slozka = DocasnaSlozkaTestu();
  QImage vzor(160, 80, QImage::Format_RGB32);
  vzor.fill(Qt::red);
  ASSERT_TRUE(vzor.save(slozka + "a.JPG", "JPEG"));
  ASSERT_TRUE(vzor.save(slozka + "b.png"));
  QFile vadny(slozka + "c.jpeg");
  ASSERT_TRUE(vadny.open(QIODevice::WriteOnly));
  vadny.write("not a picture");
  vadny.close();

  struct {
    QString Soubor;
    int32_t Sirka, Vyska;
    bool Nacten;
    QSize Bitmapa;
  } pripady[] = {
      {"a.JPG", 40, 20, true, QSize(40, 20)},    // 1/4 still gives the wanted size
      {"a.JPG", 41, 20, true, QSize(80, 40)},    // 1/4 would be too small
      {"a.JPG", 500, 500, true, QSize(160, 80)},  // never enlarged
      {"b.png", 10, 10, true, QSize(160, 80)},
      {"c.jpeg", 10, 10, false, QSize()},
      {"chybi.png", 10, 10, false, QSize()},
  };
  for (const auto& p : pripady) {
    // The bitmap and both sizes start with values that no case expects, so a failed load must
    // clear them itself. On success w and h give the stored 160 x 80, even when the bitmap was
    // decoded smaller.
    QImage bitmapa(5, 5, QImage::Format_RGB32);
    int32_t w = -1, h = -1;
    EXPECT_EQ(NactiObrazekDoBitmapy(slozka + p.Soubor, bitmapa, p.Sirka, p.Vyska, w, h), p.Nacten) << p.Soubor.toStdString();
    if (p.Nacten)
      EXPECT_EQ(bitmapa.size(), p.Bitmapa) << p.Soubor.toStdString();
    else
      EXPECT_TRUE(bitmapa.isNull()) << p.Soubor.toStdString();
    EXPECT_EQ(w, p.Nacten ? 160 : 0);
    EXPECT_EQ(h, p.Nacten ? 80 : 0);
  }
}

TEST(StavProgramu, FocusIsGivenOnlyToControlsThatTakeIt) {
  QWidget okno;
  auto* a = new QLineEdit(&okno);
  auto* b = new QLineEdit(&okno);
  auto* vypnuty = new QLineEdit(&okno);
  vypnuty->setEnabled(false);
  okno.show();
  QApplication::setActiveWindow(&okno);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  a->setFocus();
  // Null and a disabled control are both ignored, and the focus stays where it was.
  ZkusNastavitFokus(nullptr);
  ZkusNastavitFokus(vypnuty);
  EXPECT_EQ(okno.focusWidget(), a);
  ZkusNastavitFokus(b);
  EXPECT_EQ(okno.focusWidget(), b);
}
