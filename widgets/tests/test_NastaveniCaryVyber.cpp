#include "resources/DruhyCar.h"
#include "widgets/VyberCary.h"
#include "widgets/VyberCaryZakonceni.h"

#include "testing/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Three line types, two of them coded, in a catalogue of the test's own.
struct tKatalog {
  tKatalog() {
    const QStringList radky{QStringLiteral("*TEČKY,Tečkovaná"), QStringLiteral("A,0,-0.25"),
                            QStringLiteral("*ČÁRKY,Dlouhé čárky"), QStringLiteral("A,0.5,-0.5"),
                            QStringLiteral("*NEKÓDOVANÁ,Bez kódu"), QStringLiteral("A,1,-1")};
    Seznam.NactiDefinice(&radky, QString(), 1, false);
    Seznam.PriradCiselnyKod(60, QStringLiteral("TEČKY"));
    Seznam.PriradCiselnyKod(10, QStringLiteral("čárky"));
    Seznam.PriradCiselnyKod(70, QStringLiteral("NENÍ"));
  }
  tDruhyCarSeznam Seznam;
};

QStringList Polozky(const TfrTypCary& aVyber) {
  QStringList polozky;
  for (int i = 0; i < aVyber.cbTypCary->count(); ++i)
    polozky << aVyber.cbTypCary->itemText(i) + u'=' + QString::number(aVyber.cbTypCary->KodPolozky(i));
  return polozky;
}

}  // namespace

TEST(TfrTypCary, ListsSolidLineFirstThenCodedTypesByText) {
  tKatalog k;
  TfrTypCary vyber(k.Seznam, nullptr);
  EXPECT_EQ(Polozky(vyber), (QStringList{QStringLiteral("Plná čára=0"), QStringLiteral("Dlouhé čárky ČÁRKY=10"),
                                         QStringLiteral("Tečkovaná TEČKY=60")}));
  EXPECT_EQ(vyber.DejHodnotu(), -1) << "nothing selected at creation";

  tDruhyCarSeznam prazdny;
  TfrTypCary jenPlna(prazdny, nullptr);
  EXPECT_EQ(Polozky(jenPlna), QStringList{QStringLiteral("Plná čára=0")});
}

TEST(TfrTypCary, SelectsByCodeAndAnswersMinusOneForNone) {
  tKatalog k;
  TfrTypCary vyber(k.Seznam, nullptr);
  const struct {
    Integer Kod;
    Integer Hodnota;
  } pripady[] = {{60, 60}, {0, 0}, {2, -1}, {10, 10}, {70, -1}, {-1, -1}};
  for (const auto& p : pripady) {
    vyber.Nastav(p.Kod);
    EXPECT_EQ(vyber.DejHodnotu(), p.Hodnota) << p.Kod;
  }
  EXPECT_EQ(vyber.cbTypCary->KodPolozky(99), -1);
}

TEST(TfrTypCary, ItemShowsSampleAndTexts) {
  tKatalog k;
  TfrTypCary vyber(k.Seznam, nullptr);
  vyber.resize(300, 40);
  const QRect polozka(0, 0, 300, 40);
  auto nakresli = [&](int aIndex) {
    QImage obraz(polozka.size(), QImage::Format_ARGB32);
    obraz.fill(Qt::green);
    QPainter p(&obraz);
    vyber.cbTypCary->KresliPolozku(p, polozka, aIndex, Qt::white, Qt::black);
    return obraz;
  };
  // Dark runs along the middle row of the sample (the left 38.2 %: 114 px).
  auto carky = [](const QImage& aObraz) {
    int pocet = 0;
    bool tmava = false;
    for (int x = 0; x < 114; ++x) {
      const bool t = qGray(aObraz.pixel(x, 20)) < 128;
      pocet += t && !tmava;
      tmava = t;
    }
    return pocet;
  };
  auto maText = [](const QImage& aObraz, int aOd, int aDo) {
    for (int y = aOd; y < aDo; ++y)
      for (int x = 120; x < 300; ++x)
        if (qGray(aObraz.pixel(x, y)) < 128) return true;
    return false;
  };

  const QImage plna = nakresli(0);
  const QImage carkovana = nakresli(1);
  EXPECT_EQ(carky(plna), 1);
  EXPECT_GE(carky(carkovana), 3);
  for (const QImage* obraz : {&plna, &carkovana}) {
    EXPECT_EQ(obraz->pixel(2, 2), qRgb(255, 255, 255)) << "the whole item is cleared";
    EXPECT_TRUE(maText(*obraz, 0, 20)) << "description in the upper half";
    EXPECT_TRUE(maText(*obraz, 20, 40)) << "name in the lower half";
  }
}

TEST(TfrZakonceniCary, TwentyMarksWithIconsWhereTheIndexIsTheCode) {
  TfrZakonceniCary ramec;
  QComboBox* e = ramec.eZakonceniCary;
  ASSERT_EQ(e->count(), 20);
  EXPECT_EQ(e->itemText(0), QStringLiteral("Žádná značka"));
  EXPECT_EQ(e->itemText(2), QStringLiteral("Šipka 25° prázdná "));
  EXPECT_EQ(e->itemText(11), QStringLiteral("Šipka 45° prázdná "));
  EXPECT_EQ(e->itemText(19), QStringLiteral("Kosý čtverec prázdný s čarou"));
  EXPECT_TRUE(ObrazkyZakonceniCar()[0].isNull()) << "no mark, no icon";
  for (size_t i = 1; i < 20; ++i) EXPECT_FALSE(ObrazkyZakonceniCar()[i].isNull()) << i;
  // Icons differ from each other: no two marks look alike.
  for (size_t i = 1; i < 20; ++i)
    for (size_t j = i + 1; j < 20; ++j) EXPECT_NE(ObrazkyZakonceniCar()[i], ObrazkyZakonceniCar()[j]) << i << " " << j;

  // The icon fills an area of 20/8 of the item height (less a pixel above and below),
  // the caption follows after an eighth of the height.
  QImage obraz(250, 18, QImage::Format_ARGB32);
  obraz.fill(Qt::green);
  {
    QPainter p(&obraz);
    ramec.KresliPolozku(p, obraz.rect(), 14, Qt::white, Qt::black);
  }
  auto tmavy = [&](int aOd, int aDo) {
    for (int x = aOd; x < aDo; ++x)
      for (int y = 0; y < 18; ++y)
        if (qGray(obraz.pixel(x, y)) < 100) return true;
    return false;
  };
  EXPECT_EQ(obraz.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_TRUE(tmavy(0, 40)) << "icon";
  EXPECT_FALSE(tmavy(40, 42)) << "gap";
  EXPECT_TRUE(tmavy(42, 250)) << "caption";
}
