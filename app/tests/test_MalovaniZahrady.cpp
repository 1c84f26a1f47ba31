#include "app/tests/OknoZobrazeniTestu.h"
#include "canvas/KresleniVPasech.h"
#include "core/Slozky.h"
#include "core/StalaVlakna.h"
#include "databanks/Dreviny.h"
#include "elements/TovarnaPrvku.h"
#include "platform/Proud.h"
#include "project/Operace.h"
#include "project/Vyber.h"
#include "resources/SrafovaniSeznam.h"
#include "testing/TestSupport.h"
#include "testing/ZahradniPlan.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <numbers>
#include <random>
#include <thread>
#include <gtest/gtest.h>

namespace {

// The shipped databank and hatch patterns, for the garden plans of these tests.
class MalovaniZahrady : public ::testing::Test {
protected:
  void SetUp() override {
    fSlozkaTextur = SlozkaTextur;
    SlozkaTextur = SlozkaDatSestaveni();
    NactiZakladniSrafovani(fSrafy);
    std::swap(SrafovaniSeznam, fSrafy);
    fDreviny = std::move(Dreviny);
    Dreviny = std::make_unique<tDreviny>(SlozkaDatSestaveni() + QStringLiteral("Dreviny.dat"));
  }
  void TearDown() override {
    Dreviny = std::move(fDreviny);
    std::swap(SrafovaniSeznam, fSrafy);
    SlozkaTextur = fSlozkaTextur;
  }

private:
  QString fSlozkaTextur;
  tSrafovaniSeznam fSrafy;
  std::unique_ptr<tDreviny> fDreviny;
};

// An element of the garden plan that counts how often it was drawn on a band's own context.
template <class T>
class tPocitany : public T {
public:
  tPocitany(const T& aPrvek, const tPlatno& aOkna, std::atomic<int>& aVPasech)
      : T(aPrvek), fOkna(aOkna), fVPasech(aVPasech) {}
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override {
    if (&Kde != &fOkna) ++fVPasech;
    T::Zobraz(Kde, ax, ay, au);
  }

private:
  const tPlatno& fOkna;
  std::atomic<int>& fVPasech;
};

// A text the band threads turn down when asked for its rows: it is drawn alone, after the
// elements before it and before those after it.
class tOdmitnutyText : public tPocitany<tVolnyText> {
public:
  using tPocitany<tVolnyText>::tPocitany;
  Boolean KresliSeVPasech(tPlatno&, tBoundingBox&) override { return false; }
};

// The element of the garden plan at place i, counting its drawings in bands by its kind;
// aOdmitnuty: a text turned down by the bands.
tObjektTV* PocitanyPrvek(tOknoZobrazeniTestu& t, int i, double d, std::array<std::atomic<int>, 3>& aVPasech,
                         bool aOdmitnuty) {
  std::unique_ptr<tPrvekPudorysu> p(PrvekZahradnihoPlanu(&t.Projekt(), i, d));
  std::atomic<int>& n = aVPasech[static_cast<size_t>(i % 3)];
  if (auto* r = dynamic_cast<tRostlina*>(p.get())) return new tPocitany<tRostlina>(*r, t.Platno(), n);
  if (auto* k = dynamic_cast<tKresleniKrivka*>(p.get())) return new tPocitany<tKresleniKrivka>(*k, t.Platno(), n);
  if (aOdmitnuty) return new tOdmitnutyText(dynamic_cast<tVolnyText&>(*p), t.Platno(), n);
  return new tPocitany<tVolnyText>(dynamic_cast<tVolnyText&>(*p), t.Platno(), n);
}

// aPocet elements of aPrvek (of place i and size d) at random places over the view at
// aMeritko, turned at random where aOtocit says so.
void Rozmisti(tOknoZobrazeniTestu& t, Double aMeritko, int aPocet, unsigned aSeminko,
              const std::function<tObjektTV*(int, double)>& aPrvek, const std::function<bool(int)>& aOtocit) {
  t.Okno->NastavMeritko(aMeritko);
  const tPlatno& k = t.Platno();
  std::mt19937 nahoda(aSeminko);
  std::uniform_real_distribution<double> x(k.LimX1, k.LimX2), y(k.LimY1, k.LimY2), velikost(0.3, 2),
      uhel(0, 2 * std::numbers::pi);
  for (int i = 0; i < aPocet; ++i) {
    tObjektTV* p = aPrvek(i, velikost(nahoda));
    auto& prvek = dynamic_cast<tPrvekPudorysu&>(*p);
    prvek.X = x(nahoda);
    prvek.Y = y(nahoda);
    if (aOtocit(i)) prvek.Uhel = uhel(nahoda);
    t.Pridej(p);
  }
}

// A window of the size and scale of aVzor with copies of its elements, selected as they
// are: the copies are read from what the originals write, so that nothing of what the
// originals keep from their paints comes with them.
struct tKopieOkna {
  explicit tKopieOkna(tOknoZobrazeniTestu& aVzor, Double aMeritko) : Okno(aVzor.Okno->size()) {
    Okno.Okno->NastavMeritko(aMeritko);
    tPrvky& prvky = *aVzor.Projekt().VsechnyPrvky;
    for (Integer i = 0; i < prvky.GetCount(); ++i) {
      const tObjektTV& vzor = *prvky.GetItem(i);
      std::unique_ptr<tObjektTV> kopie = VytvorPrvekDleKodu(vzor.WhoAmI(nullptr, nullptr), &Okno.Projekt());
      TMemoryStream proud;
      vzor.Put(proud);
      proud.SetPosition(0);
      kopie->Get(proud);
      tObjektTV* p = kopie.release();
      Okno.Pridej(p);
      if (prvky.GetItem(i)->Sel) Okno.Projekt().Select(p, Okno.Okno, true);
    }
  }
  tOknoZobrazeniTestu Okno;
};

// Plants, hatched areas and texts painted from the layouts and hatch lines they keep, in
// bands side by side, give the picture of the same plan painted afresh on one processor,
// selected elements and their vertex marks included. The first paint, with the texts laid
// out on the band threads, too; two texts the bands turn down (near either end, so that
// long runs in bands stay around them) are drawn in their place in the order.
TEST_F(MalovaniZahrady, KeptLayoutsAndHatchesPaintedInBandsGiveThePictureOfAFreshPaint) {
  tOknoZobrazeniTestu t(QSize(640, 480));
  if (tKresleniVPasech::PocetVlaken() < 2) GTEST_SKIP() << "one processor";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
  constexpr Double kMeritko = 500;
  std::array<std::atomic<int>, 3> vPasech{};
  // Half the texts turned, half level.
  Rozmisti(
      t, kMeritko, 3000, 87, [&](int i, double d) { return PocitanyPrvek(t, i, d, vPasech, i == 5 || i == 2990); },
      [](int i) { return i % 3 != 2 || i % 2; });
  tPrvky& prvky = *t.Projekt().VsechnyPrvky;
  for (Integer i = 3; i < prvky.GetCount(); i += 7) t.Projekt().Select(prvky.GetItem(i), t.Okno, true);
  tKopieOkna kopie(t, kMeritko);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(kopie.Okno.Okno));
  const QImage cerstvy = KompletniObrazNaJednomProcesoru(*kopie.Okno.Okno);

  const QImage prvni = KompletniObraz(*t.Okno);
  for (const std::atomic<int>& n : vPasech) EXPECT_GT(n, 0);
  EXPECT_TRUE(prvni == cerstvy);
  // Again from what the first paint kept, in bands and in one go.
  EXPECT_TRUE(KompletniObraz(*t.Okno) == cerstvy);
  EXPECT_TRUE(KompletniObrazNaJednomProcesoru(*t.Okno) == cerstvy);
  // Turned texts asked for alike twice are drawn from their kept glyphs.
  EXPECT_TRUE(KompletniObrazNaJednomProcesoru(*t.Okno) == cerstvy);
  EXPECT_TRUE(KompletniObraz(*t.Okno) == cerstvy);
}

// A text whose rows the band threads find, laid out on kept thread 1 for its own part of
// the picture only once the others have laid out some texts of that part for it.
class tZdrzenyText : public tVolnyText {
public:
  tZdrzenyText(const tVolnyText& aText, std::atomic<int>& aZaJine) : tVolnyText(aText), fZaJine(aZaJine) {}
  Boolean KresliSeVPasech(tPlatno& aKde, tBoundingBox& aBox) override {
    if (tStalaVlakna::ZaJine())
      ++fZaJine;
    else if (tStalaVlakna::Cislo() == 1)
      for (int cekani = 0; cekani < 5000 && fZaJine == 0; ++cekani)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return tVolnyText::KresliSeVPasech(aKde, aBox);
  }

private:
  std::atomic<int>& fZaJine;
};

// A thread held up while the texts are laid out for the bands does not hold the others:
// they lay out what is left of its texts, and the picture is that of a paint on one
// processor, at the first paint and then, the others taking its texts with the layouts it
// keeps, at a steady paint, with the view moved by parts of a pixel and zoomed.
TEST_F(MalovaniZahrady, TextsOfAThreadHeldUpAreLaidOutByTheOthersForTheSamePicture) {
  tOknoZobrazeniTestu t(QSize(640, 480));
  if (tKresleniVPasech::PocetVlaken() < 2) GTEST_SKIP() << "one processor";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
  constexpr Double kMeritko = 500;
  std::atomic<int> zaJine{0};
  Rozmisti(
      t, kMeritko, 3000, 187,
      [&](int i, double d) -> tObjektTV* {
        std::unique_ptr<tPrvekPudorysu> p(PrvekZahradnihoPlanu(&t.Projekt(), i, d));
        if (auto* text = dynamic_cast<tVolnyText*>(p.get())) return new tZdrzenyText(*text, zaJine);
        return p.release();
      },
      [](int i) { return i % 2; });
  tKopieOkna kopie(t, kMeritko);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(kopie.Okno.Okno));
  const Double pixel = std::abs(t.Platno().TransPrjDouble(1));
  const std::pair<const char*, std::function<void(TZobrazeniForm&)>> kroky[] = {
      {"first", [](TZobrazeniForm&) {}},
      {"steady", [](TZobrazeniForm&) {}},
      {"moved by parts of a pixel", [&](TZobrazeniForm& o) { o.PosunZobrazeni(0.37 * pixel, -0.61 * pixel); }},
      {"zoomed", [](TZobrazeniForm& o) { o.NastavMeritko(350); }},
  };
  for (const auto& [nazev, zmen] : kroky) {
    zmen(*t.Okno);
    zmen(*kopie.Okno.Okno);
    zaJine = 0;
    EXPECT_TRUE(KompletniObraz(*t.Okno) == KompletniObrazNaJednomProcesoru(*kopie.Okno.Okno)) << nazev;
    EXPECT_GT(zaJine, 0) << nazev;
  }
}

// What a text or an area keeps from one paint is made anew when what it was made from
// changes: the picture after each change is that of the changed plan painted afresh.
TEST_F(MalovaniZahrady, AChangedTextFontShapePatternOrScaleIsPaintedAnew) {
  struct tZmena {
    const char* Nazev;
    std::function<void(tVolnyText&, tKresleniKrivka&, TZobrazeniForm&)> Proved;
    Double Meritko = 100;
    // The view moved, in plan units.
    tBod Posun{};
  };
  const tZmena zmeny[] = {
      {"text", [](tVolnyText& t, tKresleniKrivka&, TZobrazeniForm&) { t.Text = QStringLiteral("Trvalkový záhon"); }},
      {"font", [](tVolnyText& t, tKresleniKrivka&, TZobrazeniForm&) { t.Pismo = QStringLiteral("DejaVu Serif"); }},
      {"bold", [](tVolnyText& t, tKresleniKrivka&, TZobrazeniForm&) { t.Tucne = true; }},
      {"underline", [](tVolnyText& t, tKresleniKrivka&, TZobrazeniForm&) { t.Podtrzene = true; }},
      {"strike-out", [](tVolnyText& t, tKresleniKrivka&, TZobrazeniForm&) { t.Skrtnute = true; }},
      {"size", [](tVolnyText& t, tKresleniKrivka&, TZobrazeniForm&) { t.Velikost *= 1.5; }},
      {"box", [](tVolnyText& t, tKresleniKrivka&, TZobrazeniForm&) { t.MaxSirka /= 3; }},
      {"turn", [](tVolnyText& t, tKresleniKrivka&, TZobrazeniForm&) { t.Uhel += 0.4; }},
      {"shape",
       [](tVolnyText&, tKresleniKrivka& c, TZobrazeniForm&) {
         tLomenaCara& cara = c.DejLomenouCaru(0);
         cara.Vrcholy[2].xx += 0.7;
         cara.Vrcholy[5].yy -= 0.4;
       }},
      {"pattern", [](tVolnyText&, tKresleniKrivka& c, TZobrazeniForm&) { c.Srafovani->NazevSrafy = "DLAZBA_KOSTKY"; }},
      {"hatch scale", [](tVolnyText&, tKresleniKrivka& c, TZobrazeniForm&) { c.Srafovani->Meritko *= 2; }},
      {"hatch angle", [](tVolnyText&, tKresleniKrivka& c, TZobrazeniForm&) { c.Srafovani->UhelSrafDeg += 30; }},
      // A copy (as an undo puts back) shares the lines the area kept, until its shape changes.
      {"copy's shape",
       [](tVolnyText&, tKresleniKrivka& c, TZobrazeniForm& o) {
         std::unique_ptr<tObjektTV> kopie = c.Klonuj();
         auto& krivka = dynamic_cast<tKresleniKrivka&>(*kopie);
         krivka.X += 0.3;
         krivka.DejLomenouCaru(0).Vrcholy[3].yy += 0.6;
         krivka.Changed(chVlastnosti, 0, 0);
         Boolean ok = false;
         o.Projekt()->PridejPrvek(*o.Projekt()->VsechnyPrvky, std::move(kopie), true, ok);
       }},
      {"scale", [](tVolnyText&, tKresleniKrivka&, TZobrazeniForm& o) { o.NastavMeritko(70); }, 70},
      // Kept hatch lines are drawn wherever the view has moved to, by parts of a pixel too.
      {"pan", [](tVolnyText&, tKresleniKrivka&, TZobrazeniForm& o) { o.PosunZobrazeni(1.37, -0.61); }, 100,
       {1.37, -0.61}},
  };
  for (const tZmena& z : zmeny) {
    tOknoZobrazeniTestu t;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
    const tPlatno& k = t.Platno();
    const Double sx = (k.LimX1 + k.LimX2) / 2, sy = (k.LimY1 + k.LimY2) / 2;
    auto* text = TextPlanu(&t.Projekt(), 1, 1.6);
    text->X = sx - 4;
    text->Y = sy + 2;
    t.Pridej(text);
    auto* plocha = SrafovanaPlochaPlanu(&t.Projekt(), 2, 1.8);
    plocha->Srafovani->Meritko = 0.5;
    plocha->X = sx;
    plocha->Y = sy - 1;
    t.Pridej(plocha);
    const QImage pred = KompletniObraz(*t.Okno);

    z.Proved(*text, *plocha, *t.Okno);
    text->Changed(chVlastnosti, 0, 0);
    plocha->Changed(chVlastnosti, 0, 0);
    const QImage po = KompletniObraz(*t.Okno);
    EXPECT_FALSE(po == pred) << z.Nazev;
    tKopieOkna kopie(t, z.Meritko);
    if (z.Posun != tBod{}) kopie.Okno.Okno->PosunZobrazeni(z.Posun.xx, z.Posun.yy);
    EXPECT_TRUE(po == KompletniObraz(*kopie.Okno.Okno)) << z.Nazev;
  }
}

// Selecting everything, moving it by parts of a pixel in the steps of a drag and taking
// the move back give, after each step, the picture of the same plan painted afresh: hatch
// lines kept for one place are never drawn at another, glyphs kept for one place within the
// pixel only where Qt draws the same, and those kept from before the move are drawn again
// after its undo.
TEST_F(MalovaniZahrady, AfterSelectingMovingAndUndoingThePictureIsThatOfAFreshPaint) {
  tOknoZobrazeniTestu t(QSize(480, 360));
  if (tKresleniVPasech::PocetVlaken() < 2) GTEST_SKIP() << "one processor";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
  constexpr Double kMeritko = 500;
  Rozmisti(t, kMeritko, 600, 2087, [&](int i, double d) { return PrvekZahradnihoPlanu(&t.Projekt(), i, d); },
           [](int) { return true; });
  const auto jakoCerstvy = [&](const char* aKrok) {
    // Twice: the second paint draws from what the first kept.
    for (int i = 0; i < 2; ++i) {
      const QImage obraz = KompletniObraz(*t.Okno);
      tKopieOkna kopie(t, kMeritko);
      EXPECT_TRUE(obraz == KompletniObrazNaJednomProcesoru(*kopie.Okno.Okno)) << aKrok << " " << i;
    }
  };
  jakoCerstvy("opened");
  t.Projekt().Select_Viditelne(t.Okno);
  jakoCerstvy("all selected");
  const Double pixel = std::abs(t.Platno().TransPrjDouble(1));
  {
    tOperace presun(t.Projekt(), t.Okno);
    presun.MeniPolohu(*t.Projekt().Vyber);
    // The first step of a drag by parts of a pixel, the next ones by whole pixels, then by
    // parts again.
    for (const auto& [dx, dy] : {std::pair{0.37, -0.61}, std::pair{3.0, 2.0}, std::pair{4.0, -1.0},
                                 std::pair{0.26, 0.5}, std::pair{-0.82, 0.13}}) {
      for (tObjektTV* p : t.Projekt().Vyber->DejPrvky()) p->Move(p->GetX() + dx * pixel, p->GetY() + dy * pixel);
      t.Projekt().Vyber->ChangedAll(chPresun, dx * pixel, dy * pixel);
      jakoCerstvy("moved");
    }
    presun.Potvrd();
  }
  t.Projekt().Undo(*t.Okno);
  jakoCerstvy("undone");
  t.Projekt().Deselect(t.Okno);
  jakoCerstvy("none selected");
}

// Selected texts with leaders, also at a scale where their frames and leaders cross the
// bands, painted in bands give the picture of one paint on one processor.
TEST_F(MalovaniZahrady, SelectedTextsWithLeadersPaintedInBandsGiveThePictureOfOnePaint) {
  for (const Double meritko : {500.0, 100.0}) {
    tOknoZobrazeniTestu t(QSize(640, 480));
    if (tKresleniVPasech::PocetVlaken() < 2) GTEST_SKIP() << "one processor";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
    Rozmisti(
        t, meritko, 2100, 4087,
        [&](int i, double d) {
          tPrvekPudorysu* p = PrvekZahradnihoPlanu(&t.Projekt(), i, d);
          if (auto* text = dynamic_cast<tVolnyText*>(p)) text->Vynaseci = i % 4 == 2;
          return p;
        },
        [](int i) { return i % 2; });
    t.Projekt().Select_Viditelne(t.Okno);
    EXPECT_TRUE(KompletniObraz(*t.Okno) == KompletniObrazNaJednomProcesoru(*t.Okno)) << meritko;
  }
}

// A move of a large selection right after it was selected and painted shows that picture
// of it moved with the mouse, drawn no more; after one of its texts changed, the move draws
// the selection anew, so the change shows. The release gives the picture of a whole paint
// on one processor either way: the frames of the selected, turned texts cross the bands,
// and the marks of their leaders' ends lie outside their frames.
TEST_F(MalovaniZahrady, AMoveRightAfterSelectingShowsTheSelectionAsPaintedUnlessItChanged) {
  for (const bool zmenenyText : {false, true}) {
    tOknoZobrazeniTestu t(QSize(480, 360));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.Okno));
    Rozmisti(t, 500, static_cast<int>(tKresleniVPasech::kNejkratsiRada), 4087,
             [&](int i, double d) { return PrvekZahradnihoPlanu(&t.Projekt(), i, d); }, [](int) { return true; });
    t.Projekt().Select_Viditelne(t.Okno);
    t.Projekt().VynutTypAkce(t.Okno, aPresun);
    ASSERT_TRUE(t.Okno->Malovani().Vykresli());
    const QImage vybrane = t.Okno->Malovani().Obraz().copy();
    tPrvky& prvky = *t.Projekt().VsechnyPrvky;
    if (zmenenyText) {
      auto& text = dynamic_cast<tVolnyText&>(*prvky.GetItem(2));
      text.Text = QStringLiteral("Trvalkový záhon");
      text.Changed(chVlastnosti, 0, 0);
    }
    // Gripped at a plant, which the grip may snap to a vertex near it: the picture moves
    // by the mouse's move to a pixel or two.
    Integer x = 0, y = 0;
    t.Okno->ProjektNaPixel(prvky.GetItem(0)->GetX(), prvky.GetItem(0)->GetY(), x, y);
    const QPoint uchop(x, y), krok(9, 5);
    MysVOkne(*t.Okno, QEvent::MouseButtonPress, uchop);
    MysVOkne(*t.Okno, QEvent::MouseMove, uchop + krok);
    ASSERT_TRUE(t.Okno->Malovani().Vykresli());
    const QImage prvni = t.Okno->Malovani().Obraz().copy();
    Boolean posunuty = false;
    for (int dx = -2; dx <= 2 && !posunuty; ++dx)
      for (int dy = -2; dy <= 2 && !posunuty; ++dy) {
        const QPoint posun = krok + QPoint(dx, dy);
        const QRect spolecne = vybrane.rect().adjusted(0, 0, -posun.x(), -posun.y());
        posunuty = prvni.copy(spolecne.translated(posun)) == vybrane.copy(spolecne);
      }
    EXPECT_EQ(posunuty, !zmenenyText) << zmenenyText;
    MysVOkne(*t.Okno, QEvent::MouseButtonRelease, uchop + 2 * krok);
    ASSERT_TRUE(t.Okno->Malovani().Vykresli());
    const QImage konec = t.Okno->Malovani().Obraz().copy();
    EXPECT_TRUE(konec == KompletniObrazNaJednomProcesoru(*t.Okno)) << zmenenyText;
  }
}

}  // namespace
