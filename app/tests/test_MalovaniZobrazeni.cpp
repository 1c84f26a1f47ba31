#include "app/MalovaniZobrazeni.h"
#include "app/MizejiciZprava.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/OknoZobrazeniTestu.h"
#include "canvas/ChybyPriVykreslovani.h"
#include "canvas/KresleniVPasech.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/Konfigurace.h"
#include "elements/ParametryPohleduCary.h"
#include "platform/PreruseniVstupu.h"
#include "project/Projekt.h"
#include "project/Tazeni.h"
#include "testing/SmisenyPlan.h"
#include "testing/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <functional>
#include <atomic>
#include <random>
#include <stdexcept>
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

// A circle that counts how often it was drawn on a band's own context, not on the
// window's; drawn on the window's thread, it runs a test's action there.
class tKruzniceVPasu : public tKresleniKruznice {
public:
  tKruzniceVPasu(iDokumentPrvku* aProjekt, const tPlatno& aOkna, std::atomic<int>& aVPasech)
      : tKresleniKruznice(aProjekt), fOkna(aOkna), fVPasech(aVPasech) {}
  std::function<void()> NaHlavnimVlakne;
  Boolean Selze = false;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override {
    if (&Kde != &fOkna) ++fVPasech;
    if (NaHlavnimVlakne && QThread::currentThread() == qApp->thread()) NaHlavnimVlakne();
    if (Selze) throw std::runtime_error("kruh");
    tKresleniKruznice::Zobraz(Kde, ax, ay, au);
  }

private:
  const tPlatno& fOkna;
  std::atomic<int>& fVPasech;
};

// aPocet small circles made by aNova, in rows of aVRade from (aX, aY) on, aKrok apart.
template <class tKruznice, class F>
std::vector<tKruznice*> MrizkaKruznic(tOknoZobrazeniTestu& t, int aPocet, int aVRade, Double aX, Double aY,
                                      Double aKrok, F aNova) {
  std::vector<tKruznice*> kruznice;
  for (int i = 0; i < aPocet; ++i) {
    tKruznice* k = aNova();
    k->X = aX + (i % aVRade) * aKrok;
    k->Y = aY + (i / aVRade) * aKrok;
    k->Polomer = 0.05;
    t.Pridej(k);
    kruznice.push_back(k);
  }
  return kruznice;
}

// A large plan is painted by several threads, a band of the picture each: every pixel
// comes out as when one thread paints it all, selected elements with their vertex marks
// and heavy circles included, and an element that must be drawn in turn (an arrow) still
// lies over those before it and under those after.
TEST(MalovaniZobrazeni, ALargePlanPaintedInBandsIsThePictureOfOnePaint) {
  tOknoZobrazeniTestu t(QSize(640, 480));
  if (tKresleniVPasech::PocetVlaken() < 2) GTEST_SKIP() << "one processor";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
  std::atomic<int> vPasech{0};
  std::mt19937 nahoda(17);
  std::uniform_real_distribution<double> x(-3, 3), y(-2.2, 2.2), velikost(0.02, 0.4), uhel(0, 6.3);
  for (int i = 0; i < 6000; ++i) {
    const double d = velikost(nahoda);
    tPrvekPudorysu* p = nullptr;
    if (i == 3000) {
      // Wide: its arrow is drawn over what came before it in every band.
      auto* u = new tKresleniUsecka(&t.Projekt());
      u->ZacatekX = -3;
      u->KonecX = 3;
      u->ZnackaNaKonciCary2 = skSipkaStredniPlna;
      p = u;
    } else {
      p = PrvekSmisenehoPlanu(&t.Projekt(), i, d,
                              [&](iDokumentPrvku* aProjekt) { return new tKruzniceVPasu(aProjekt, t.Platno(), vPasech); });
    }
    p->X = x(nahoda);
    p->Y = y(nahoda);
    p->Uhel = uhel(nahoda);
    t.Pridej(p);
    if (i % 5 == 2) t.Projekt().Select(p, t.Okno, true);
  }
  const uint8_t tenka = t.Projekt().CaryObj->Cary[77].Tloustka;
  for (const uint8_t tloustkaKruznic : {tenka, uint8_t{10}}) {
    t.Projekt().CaryObj->Cary[77].Tloustka = tloustkaKruznic;
    const QImage najednou = KompletniObrazNaJednomProcesoru(*t.Okno);
    vPasech = 0;
    const QImage pasy = KompletniObraz(*t.Okno);
    EXPECT_GT(vPasech, 0);
    EXPECT_TRUE(pasy == najednou) << int{tloustkaKruznic};
  }
}

// Where the plan is dense in a part of the picture only, the next paint cuts the bands by
// what they cost: thin where it is dense, high elsewhere. The picture is still that of one
// paint on one processor.
TEST(MalovaniZobrazeni, BandsCutByWhatTheyCostGiveThePictureOfOnePaint) {
  tOknoZobrazeniTestu t(QSize(640, 480));
  if (tKresleniVPasech::PocetVlaken() < 2) GTEST_SKIP() << "one processor";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
  const tPlatno& k = t.Platno();
  // Dense in the top fifth of the view, a few all over it.
  const Double vyska = k.LimY2 - k.LimY1;
  MrizkaKruznic<tKresleniKruznice>(t, 6000, 100, k.LimX1, k.LimY2 - vyska / 5, vyska / 5 / 60,
                                   [&] { return new tKresleniKruznice(&t.Projekt()); });
  MrizkaKruznic<tKresleniKruznice>(t, 200, 10, k.LimX1, k.LimY1, vyska / 20,
                                   [&] { return new tKresleniKruznice(&t.Projekt()); });
  const QImage najednou = KompletniObrazNaJednomProcesoru(*t.Okno);
  const QImage rovne = KompletniObraz(*t.Okno);
  const tKresleniVPasech::tRozdeleni r = tKresleniVPasech::Rozdeleni(k, dynamic_cast<tTvlPainterCanvas&>(*k.UniCanvas).CisloProPasy(), najednou.height(), 0);
  ASSERT_GE(r.Pasy.size(), 2u);
  const auto vyskaPasu = [&](size_t i) { return r.Dolni(i) - r.Pasy[i] + 1; };
  EXPECT_LT(2 * vyskaPasu(0), vyskaPasu(r.Pasy.size() - 1));
  EXPECT_TRUE(rovne == najednou);
  EXPECT_TRUE(KompletniObraz(*t.Okno) == najednou);
}

// A key pressed while the bands are painted stops them; the picture is finished later
// unasked. A drawing that fails on another thread fails the paint as on its own.
TEST(MalovaniZobrazeni, APaintInBandsStopsForAKeyAndReportsAFailedDrawing) {
  ZapniSledovaniVstupu();
  tOknoZobrazeniTestu t(QSize(640, 480));
  if (tKresleniVPasech::PocetVlaken() < 2) GTEST_SKIP() << "one processor";
  // At its size on the screen, so that it has bands.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
  std::atomic<int> vPasech{0};
  // Enough to be painted in bands, from the top of the view to its bottom.
  const tPlatno& k = t.Platno();
  const std::vector<tKruzniceVPasu*> kruznice =
      MrizkaKruznic<tKruzniceVPasu>(t, 3600, 60, k.LimX1, k.LimY1, (k.LimY2 - k.LimY1) / 60,
                                    [&] { return new tKruzniceVPasu(&t.Projekt(), k, vPasech); });
  QWidget jinde;
  Boolean stisknuto = false;
  for (tKruzniceVPasu* k : kruznice)
    k->NaHlavnimVlakne = [&] {
      if (stisknuto) return;
      stisknuto = true;
      QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
      QCoreApplication::sendEvent(&jinde, &klavesa);
    };
  t.Okno->PrekreslitOdCasti = coPozadi;
  EXPECT_FALSE(t.Okno->Malovani().Vykresli());
  EXPECT_TRUE(stisknuto);
  EXPECT_EQ(t.Okno->PrekreslitOdCasti, coPozadi);
  EXPECT_TRUE(QTest::qWaitFor([&] { return t.Okno->PrekreslitOdCasti == coPopredi; }, 2000));

  for (tKruzniceVPasu* k : kruznice) k->NaHlavnimVlakne = nullptr;
  for (size_t i = 0; i < kruznice.size(); i += 7) kruznice[i]->Selze = true;
  t.Okno->PrekreslitOdCasti = coPozadi;
  EXPECT_ANY_THROW(t.Okno->Malovani().Vykresli());
  for (tKruzniceVPasu* k : kruznice) k->Selze = false;
  vPasech = 0;
  t.Okno->PrekreslitOdCasti = coPozadi;
  EXPECT_TRUE(t.Okno->Malovani().Vykresli());
  EXPECT_GT(vPasech, 0);
}

// A circle that counts its drawings, on whichever thread.
class tPocitanaKruznice : public tKresleniKruznice {
public:
  tPocitanaKruznice(iDokumentPrvku* aProjekt, std::atomic<int>& aKresleni)
      : tKresleniKruznice(aProjekt), fKresleni(aKresleni) {}
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override {
    ++fKresleni;
    tKresleniKruznice::Zobraz(Kde, ax, ay, au);
  }

private:
  std::atomic<int>& fKresleni;
};

// A selection too large to draw at every step of the mouse is shown from one picture,
// shifted by the mouse's move, until the release draws it anew where it lies: the picture
// of a whole paint. Right after the selection was painted, and nothing changed since, that
// picture is the one it was painted with; after a change to one of its elements, a redraw
// asked for but not yet made, or with something under the selection, the first step of
// the move draws it again.
TEST(MalovaniZobrazeni, ALargeSelectionDraggedIsDrawnOnceAndShownShiftedUntilTheRelease) {
  struct tPripad {
    const char* Nazev;
    // Done after the selection was painted, before the press.
    std::function<void(tOknoZobrazeniTestu&, tPocitanaKruznice&)> Mezitim;
    bool KresliZnovu;
    // Nothing but the selection in the plan: each step's picture is the first one moved.
    bool JenVyber = true;
  };
  const tPripad pripady[] = {
      {"nothing since", {}, false},
      {"a selected circle grew",
       [](tOknoZobrazeniTestu&, tPocitanaKruznice& k) {
         k.Polomer *= 2;
         k.Changed(chVlastnosti, 0, 0);
       },
       true},
      {"a redraw asked for", [](tOknoZobrazeniTestu& t, tPocitanaKruznice&) { t.Okno->VyvolejPrekresleni(coPrvkyVybrane); },
       true},
      {"a circle under the selection",
       [](tOknoZobrazeniTestu& t, tPocitanaKruznice& k) {
         t.PridejKruznici(k.X - 0.5, k.Y - 0.5, 0.3);
         ASSERT_TRUE(t.Okno->Malovani().Vykresli());
       },
       true, false},
  };
  for (const tPripad& pripad : pripady) {
    tOknoZobrazeniTestu t(QSize(640, 480));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
    std::atomic<int> kresleni{0};
    const tPlatno& k = t.Platno();
    const Double sx = (k.LimX1 + k.LimX2) / 2, sy = (k.LimY1 + k.LimY2) / 2;
    const std::vector<tPocitanaKruznice*> kruznice = MrizkaKruznic<tPocitanaKruznice>(
        t, static_cast<int>(tKresleniVPasech::kNejkratsiRada), 50, sx - 1.5, sy - 1.2, 0.06,
        [&] { return new tPocitanaKruznice(&t.Projekt(), kresleni); });
    for (tPocitanaKruznice* p : kruznice) t.Projekt().Select(p, t.Okno, true);
    t.Projekt().VynutTypAkce(t.Okno, aPresun);
    ASSERT_TRUE(t.Okno->Malovani().Vykresli());
    const QImage vybrane = t.Okno->Malovani().Obraz().copy();
    if (pripad.Mezitim) pripad.Mezitim(t, *kruznice.front());
    const auto malujKrok = [&](QEvent::Type aTyp, QPoint aKde) {
      kresleni = 0;
      MysVOkne(*t.Okno, aTyp, aKde);
      EXPECT_TRUE(t.Okno->Malovani().Vykresli());
      return t.Okno->Malovani().Obraz().copy();
    };
    // The part of aPred that aPo shows moved by aPosun.
    const auto posunuty = [](const QImage& aPo, const QImage& aPred, QPoint aPosun) {
      const QRect spolecne = aPred.rect().adjusted(0, 0, -aPosun.x(), -aPosun.y());
      return aPo.copy(spolecne.translated(aPosun)) == aPred.copy(spolecne);
    };

    Integer x = 0, y = 0;
    t.Okno->ProjektNaPixel(kruznice.front()->X, kruznice.front()->Y, x, y);
    const QPoint start(x, y), krok(12, 7);
    MysVOkne(*t.Okno, QEvent::MouseButtonPress, start);
    // Bands draw an element that reaches into two in both.
    const QImage prvni = malujKrok(QEvent::MouseMove, start + krok);
    if (pripad.KresliZnovu) {
      EXPECT_GE(kresleni, static_cast<int>(kruznice.size())) << pripad.Nazev;
    } else {
      EXPECT_EQ(kresleni, 0) << pripad.Nazev;
      // Over the empty plan, the selection's picture moved by the mouse.
      EXPECT_TRUE(posunuty(prvni, vybrane, krok)) << pripad.Nazev;
    }
    for (int i = 2; i <= 3; ++i) {
      const QImage dalsi = malujKrok(QEvent::MouseMove, start + i * krok);
      EXPECT_EQ(kresleni, 0) << pripad.Nazev << " " << i;
      if (pripad.JenVyber) EXPECT_TRUE(posunuty(dalsi, prvni, (i - 1) * krok)) << pripad.Nazev << " " << i;
    }
    // The release moves nothing further.
    const QImage konec = malujKrok(QEvent::MouseButtonRelease, start + 4 * krok);
    EXPECT_GE(kresleni, static_cast<int>(kruznice.size())) << pripad.Nazev;
    EXPECT_EQ(Tazeni.Tahne, taNic);
    EXPECT_TRUE(konec == KompletniObraz(*t.Okno)) << pripad.Nazev;
    Integer kx = 0, ky = 0;
    t.Okno->ProjektNaPixel(kruznice.front()->X, kruznice.front()->Y, kx, ky);
    EXPECT_EQ(QPoint(kx, ky), start + 3 * krok) << pripad.Nazev;
  }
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
  const std::vector<tKruzniceSAkci*> kruznice =
      MrizkaKruznic<tKruzniceSAkci>(t, 2000, 50, -5, -4, 0.2, [&] { return new tKruzniceSAkci(&t.Projekt()); });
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
