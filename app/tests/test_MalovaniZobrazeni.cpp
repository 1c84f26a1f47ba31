#include "app/MalovaniZobrazeni.h"
#include "app/MizejiciZprava.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/OknoZobrazeniTestu.h"
#include "canvas/ChybyPriVykreslovani.h"
#include "core/Konfigurace.h"
#include "platform/PreruseniVstupu.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A circle that runs a test's action while it draws.
class tKruzniceSAkci : public tKresleniKruznice {
public:
  using tKresleniKruznice::tKresleniKruznice;
  std::function<void()> PriKresleni;
  Integer Kresleni = 0;

  // Never culled: which of them are drawn must not depend on the size of the test's window.
  void PripravBBox2D() override { BBox2DState = bbsUnableToCompute; }
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override {
    ++Kresleni;
    tKresleniKruznice::Zobraz(Kde, ax, ay, au);
    if (PriKresleni) PriKresleni();
  }
};

void NaplnMrizkou(tOknoZobrazeniTestu& t) {
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 4; ++j) {
      if ((i + j) % 2)
        t.PridejKruznici(-4 + 1.5 * i, -2 + 1.5 * j, 0.6);
      else
        t.PridejUsecku(-4 + 1.5 * i, -2 + 1.5 * j, 0.6);
    }
}

QImage KompletniObraz(TZobrazeniForm& aOkno) {
  // A changed size makes the canvas, and so its cache, anew.
  aOkno.PaintboxResized = true;
  aOkno.PrekreslitOdCasti = coPozadi;
  EXPECT_TRUE(aOkno.Malovani().Vykresli());
  return aOkno.Malovani().Obraz().copy();
}

TEST(MalovaniZobrazeni, PaintFromTheCacheEqualsACompletePaint) {
  tOknoZobrazeniTestu t;
  NaplnMrizkou(t);
  tKresleniKruznice* k = t.PridejKruznici(0.7, 0.4, 1.2);
  t.Projekt().Select(k, t.Okno, true);
  const QImage puvodni = KompletniObraz(*t.Okno);

  // The selected circle moves: only the selected elements are drawn again, over the
  // cached picture of everything under them.
  k->X += 1;
  t.Okno->PrekreslitOdCasti = coPopredi;
  t.Okno->VyvolejPrekresleni(coPrvkyVybrane);
  ASSERT_TRUE(t.Okno->Malovani().Vykresli());
  const QImage zCache = t.Okno->Malovani().Obraz().copy();
  EXPECT_NE(zCache, puvodni);
  EXPECT_EQ(zCache, KompletniObraz(*t.Okno));

  // Nothing pending: painting again changes nothing.
  t.Okno->VyvolejPrekresleni(coPopredi);
  ASSERT_TRUE(t.Okno->Malovani().Vykresli());
  EXPECT_EQ(t.Okno->Malovani().Obraz(), zCache);
}

TEST(MalovaniZobrazeni, ResizingMakesThePictureAtTheNewSize) {
  tOknoZobrazeniTestu t;
  NaplnMrizkou(t);
  ASSERT_TRUE(t.Okno->Malovani().Vykresli());
  const QSize pred = t.Okno->Malovani().Obraz().size();
  t.Okno->resize(t.Okno->width() + 50, t.Okno->height() + 30);
  EXPECT_TRUE(t.Okno->PaintboxResized);
  ASSERT_TRUE(t.Okno->Malovani().Vykresli());
  EXPECT_EQ(t.Okno->Malovani().Obraz().size(), pred + QSize(50, 30));
  EXPECT_EQ(t.Okno->Malovani().Obraz().size(), t.Okno->PaintBox->size());
}

TEST(MalovaniZobrazeni, AKeyStopsALongPaintWhichFinishesLaterUnasked) {
  ZapniSledovaniVstupu();
  tOknoZobrazeniTestu t;
  // Enough elements that the drawing loop asks for input several times a pass.
  std::vector<tKruzniceSAkci*> kruznice;
  for (int i = 0; i < 2000; ++i) {
    auto* k = new tKruzniceSAkci(&t.Projekt());
    k->X = (i % 50) * 0.2 - 5;
    k->Y = (i / 50) * 0.2 - 4;
    k->Polomer = 0.05;
    t.Pridej(k);
    kruznice.push_back(k);
  }
  QWidget jinde;
  Boolean stisknuto = false;
  kruznice[100]->PriKresleni = [&] {
    if (stisknuto) return;
    stisknuto = true;
    QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&jinde, &klavesa);
  };
  // A modifier alone does not stop it.
  kruznice[50]->PriKresleni = [&] {
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&jinde, &shift);
  };
  t.Okno->show();
  t.Okno->PrekreslitOdCasti = coPozadi;
  EXPECT_FALSE(t.Okno->Malovani().Vykresli());
  EXPECT_LT(kruznice.back()->Kresleni, 1);
  EXPECT_EQ(t.Okno->PrekreslitOdCasti, coPozadi);
  EXPECT_TRUE(t.Okno->Dokreslit);

  // The event loop comes back to it by itself and completes the picture.
  EXPECT_TRUE(QTest::qWaitFor([&] { return t.Okno->PrekreslitOdCasti == coPopredi; }, 2000));
  EXPECT_EQ(kruznice.back()->Kresleni, 1);
  EXPECT_FALSE(t.Okno->Dokreslit);
}

TEST(MalovaniZobrazeni, ADrawingErrorIsShownAfterTheWholePicture) {
  tOknoZobrazeniTestu t;
  auto* chybny = new tKruzniceSAkci(&t.Projekt());
  t.Pridej(chybny);
  chybny->PriKresleni = [&] {
    t.Platno().ChybyPriVykreslovani->PoznamenejChybu(QStringLiteral("Chybí obrázek\nstromu"));
  };
  auto* dalsi = new tKruzniceSAkci(&t.Projekt());
  t.Pridej(dalsi);
  ASSERT_TRUE(t.Okno->Malovani().Vykresli());
  EXPECT_EQ(dalsi->Kresleni, 1);
  std::vector<TMizejiciHlaseniForm*> zpravy;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* z = dynamic_cast<TMizejiciHlaseniForm*>(w)) zpravy.push_back(z);
  ASSERT_EQ(zpravy.size(), 1u);
  EXPECT_EQ(zpravy.front()->eText->text(), "Chybí obrázek stromu");
  delete zpravy.front();
}

TEST(MalovaniZobrazeni, TheColourSchemeRepaintsTheWorkArea) {
  tOknoZobrazeniTestu t;
  const int32_t puvodni = Konfigurace().BarevneSchemaPudorys;
  for (const Boolean svetle : {false, true}) {
    t.Okno->NastavBarevneSchema(svetle);
    ASSERT_TRUE(t.Okno->Malovani().Vykresli());
    // The same scheme again asks for nothing.
    t.Okno->NastavBarevneSchema(svetle);
    EXPECT_FALSE(t.Okno->Dokreslit);
    const TAlphaColor plocha = Konfigurace().DejBarevneSchema(TypOknaPudorys).BarvaPlochyBgra;
    EXPECT_EQ(t.Okno->Malovani().Obraz().pixel(0, 0), QColor::fromRgba(plocha).rgba()) << svetle;
  }
  EXPECT_NE(Konfigurace().BarevnaSchemata[0].BarvaPlochyBgra, Konfigurace().BarevnaSchemata[1].BarvaPlochyBgra);
  Konfigurace().BarevneSchemaPudorys = puvodni;
}

TEST(ZobrazeniZavreni, TheLastWindowOfAChangedProjectAsksAndStornoKeepsIt) {
  tOknoZobrazeniTestu t;
  t.Okno->show();
  t.Projekt().SetZmeneno(true);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Storno});
  EXPECT_FALSE(t.Okno->close());
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  ASSERT_FALSE(t.Okno.isNull());
  EXPECT_FALSE(t.Okno->Zaviram);

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  EXPECT_TRUE(t.Okno->close());
  // Freed on the next turn of the event loop, and its project with it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return t.Okno.isNull(); }, 2000));
}

}  // namespace
