#include "canvas/DrzeneRozvrzeni.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/DelenaPrace.h"
#include "core/StalaVlakna.h"
#include "testing/PocitanaRozvrzeni.h"

#include <QImage>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

const tParametryRozvrzeni kText{.SirkaPole = 40, .VyskaPole = 10, .VelikostPisma = 4, .Pismo = QStringLiteral("Arial"),
                                .Text = QStringLiteral("Záhon 7\r\nTrvalky")};

// A painting thread's picture and canvas.
struct tObraz {
  QImage Obraz{200, 100, QImage::Format_ARGB32_Premultiplied};
  tPlatno Platno;
  tObraz() {
    Obraz.fill(Qt::white);
    Platno.PripravProPainter(&Obraz, Obraz.rect(), true, false);
  }
};

// Runs aPrace on kept thread aVlakno (0: this one).
void NaVlakne(size_t aVlakno, const std::function<void()>& aPrace) {
  tStalaVlakna::Spust(aVlakno + 1, [&](size_t k) {
    if (k == aVlakno) aPrace();
  });
}

}  // namespace

// Threads that paint a text for the first time at once, in bands, each keep a layout of
// their own, found again at their next paint; a changed text, and a canvas of a thread that keeps
// nothing, get a new one.
TEST(DrzeneRozvrzeni, EveryPaintingThreadKeepsItsOwnLayoutAlsoWhenAllStartAtOnce) {
  constexpr size_t kVlaken = 8;
  std::array<tObraz, kVlaken> obrazy;
  // Threads paint a text at once on bands of one picture, whose canvases change no glyphs
  // kept for all.
  for (tObraz& o : obrazy) static_cast<tTvlPainterCanvas&>(*o.Platno.UniCanvas).NastavPas(0, 100, 0, 100);
  for (int kolo = 0; kolo < 20; ++kolo) {
    tDrzeneRozvrzeni drzene;
    std::array<tUniCanvasTextLayout*, kVlaken> prvni{}, druhe{};
    std::array<bool, kVlaken> predano{};
    tStalaVlakna::Spust(kVlaken, [&](size_t k) {
      std::unique_ptr<tUniCanvasTextLayout> nove;
      prvni[k] = drzene.Dej(obrazy[k].Platno, kText, nove);
      predano[k] = nove != nullptr;
      druhe[k] = drzene.Dej(obrazy[k].Platno, kText, nove);
    });
    for (size_t k = 0; k < kVlaken; ++k) {
      ASSERT_NE(prvni[k], nullptr) << k;
      EXPECT_FALSE(predano[k]) << k;
      EXPECT_EQ(druhe[k], prvni[k]) << k;
      for (size_t j = 0; j < k; ++j) EXPECT_NE(prvni[j], prvni[k]) << j << " " << k;
    }
    tParametryRozvrzeni jiny = kText;
    jiny.Text = QStringLiteral("Záhon 8");
    std::unique_ptr<tUniCanvasTextLayout> nove;
    tUniCanvasTextLayout* const zmeneny = drzene.Dej(obrazy[0].Platno, jiny, nove);
    EXPECT_NE(zmeneny, nullptr);
    EXPECT_EQ(nove, nullptr);
    EXPECT_EQ(drzene.Dej(obrazy[0].Platno, jiny, nove), zmeneny);
  }
  // Outside the painting threads nothing is kept: the layout is handed over.
  bool predano = false;
  std::thread([&] {
    tObraz obraz;
    tDrzeneRozvrzeni drzene;
    std::unique_ptr<tUniCanvasTextLayout> nove;
    predano = drzene.Dej(obraz.Platno, kText, nove) == nove.get() && nove;
  }).join();
  EXPECT_TRUE(predano);
}

// Working for another thread, a thread takes the layout of the same kept for its own work
// or, lent, the one another thread keeps; only where none is kept (another text, another
// scale) it lays one out, once, and hands it over. What each keeps for its own work stays.
TEST(DrzeneRozvrzeni, ForAnotherThreadsWorkAKeptLayoutServesElseOneIsHandedOver) {
  tObraz obraz, zvetseny;
  zvetseny.Platno.fKX = 2;
  zvetseny.Platno.fKY = -2;
  tParametryRozvrzeni jiny = kText;
  jiny.Text = QStringLiteral("Záhon 8");
  tDrzeneRozvrzeni drzene;
  tUniCanvasTextLayout* vlastni = nullptr;
  NaVlakne(1, [&] {
    std::unique_ptr<tUniCanvasTextLayout> nove;
    vlastni = drzene.Dej(obraz.Platno, kText, nove);
  });
  ASSERT_NE(vlastni, nullptr);
  struct tPripad {
    const char* Nazev;
    size_t Vlakno;
    const tParametryRozvrzeni& Parametry;
    tPlatno& Platno;
    bool Drzene;
  };
  const tPripad pripady[] = {
      {"its own", 1, kText, obraz.Platno, true},
      {"another thread's", 2, kText, obraz.Platno, true},
      {"another text", 2, jiny, obraz.Platno, false},
      {"another scale", 2, kText, zvetseny.Platno, false},
  };
  for (const tPripad& p : pripady) {
    std::unique_ptr<tUniCanvasTextLayout> nove;
    tUniCanvasTextLayout* cizi = nullptr;
    NaVlakne(p.Vlakno, [&] {
      const tStalaVlakna::tZaJine zaJine;
      cizi = drzene.Dej(p.Platno, p.Parametry, nove);
    });
    ASSERT_NE(cizi, nullptr) << p.Nazev;
    EXPECT_EQ(cizi == vlastni, p.Drzene) << p.Nazev;
    EXPECT_EQ(nove != nullptr, !p.Drzene) << p.Nazev;
    if (nove) EXPECT_EQ(cizi, nove.get()) << p.Nazev;
  }
  for (const size_t k : {1, 2}) {
    std::unique_ptr<tUniCanvasTextLayout> nove;
    tUniCanvasTextLayout* l = nullptr;
    NaVlakne(k, [&] { l = drzene.Dej(obraz.Platno, kText, nove); });
    EXPECT_EQ(nove, nullptr) << k;
    EXPECT_EQ(l == vlastni, k == 1) << k;
  }
}

// Turned texts laid out for the bands of a picture by threads sharing the work, one of them
// held up, so that the others take texts of its share: at the first paint each text is
// laid out by the thread that does it, and those taken again by the thread whose band
// draws them. From then on a steady paint lays out nothing, taken texts included, nor does
// one moved by whole pixels; moved by parts of a pixel, the taken texts whose glyphs are
// not kept for their new places are laid out for taking them, once; a changed text or
// scale is laid out anew.
TEST(DrzeneRozvrzeni, TextsTakenFromAThreadHeldUpAreLaidOutOnlyWhereNoKeptLayoutServes) {
  constexpr size_t kVlaken = 4, kNaVlakno = 6, kTextu = kVlaken * kNaVlakno;
  QImage obraz(400, 300, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::white);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, false);
  auto pocitajici = std::make_unique<tPocitanaRozvrzeni>(&obraz, &platno, obraz.rect());
  tPocitanaRozvrzeni& canvas = *pocitajici;
  platno.NastavUniCanvas(std::move(pocitajici));
  canvas.BeginDraw();
  std::array<tParametryRozvrzeni, kTextu> parametry;
  for (size_t i = 0; i < kTextu; ++i) {
    parametry[i] = kText;
    parametry[i].Uhel = 0.3 + 0.1 * static_cast<double>(i);
    parametry[i].Text = QStringLiteral("Záhon %1").arg(i);
  }
  std::array<tDrzeneRozvrzeni, kTextu> texty;
  std::vector<size_t> konce(kVlaken);
  for (size_t k = 0; k < kVlaken; ++k) konce[k] = (k + 1) * kNaVlakno;
  // One paint with the anchors moved by aPosun pixels: the layouts made and the texts taken.
  const auto maluj = [&](QPointF aPosun, int& aVzatych) {
    const int pred = canvas.Rozvrzeni;
    tDelenaPrace prace(konce);
    std::atomic<int> vzatych{0}, vzatychVlakna1{0};
    tStalaVlakna::Spust(kVlaken, [&](size_t k) {
      prace.Udelej(k, [&](size_t i) {
        if (tStalaVlakna::ZaJine()) {
          ++vzatych;
          if (i / kNaVlakno == 1) ++vzatychVlakna1;
        } else if (i == kNaVlakno) {
          for (int cekani = 0; cekani < 5000 && vzatychVlakna1 < static_cast<int>(kNaVlakno) - 1; ++cekani)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::unique_ptr<tUniCanvasTextLayout> nove;
        tUniCanvasTextLayout* l = texty[i].Dej(platno, parametry[i], nove);
        l->MoveTo(20.0 + 45.0 * static_cast<double>(i % 8) + aPosun.x(),
                  60.0 + 80.0 * static_cast<double>(i / 8) - aPosun.y());
        texty[i].PripravKresleni(platno, *l, nove, 1);
        return true;
      });
    });
    EXPECT_GE(vzatychVlakna1, static_cast<int>(kNaVlakno) - 1);
    // The bands: each text drawn by the thread of its share.
    tStalaVlakna::Spust(kVlaken, [&](size_t k) {
      for (size_t i = k * kNaVlakno; i < (k + 1) * kNaVlakno; ++i) {
        std::unique_ptr<tUniCanvasTextLayout> nove;
        texty[i].Dej(platno, parametry[i], nove);
      }
    });
    aVzatych = vzatych;
    return canvas.Rozvrzeni - pred;
  };
  // What each paint lays out: all texts, the taken ones again; none; the taken ones.
  const auto vse = [&](int aVzatych) { return static_cast<int>(kTextu) + aVzatych; };
  const auto nic = [](int) { return 0; };
  const auto vzate = [](int aVzatych) { return aVzatych; };
  struct tMalovani {
    const char* Nazev;
    QPointF Posun;
    std::function<void()> Zmen;
    std::function<int(int)> Rozvrzeni;
  };
  const tMalovani malovani[] = {
      {"first", {0, 0}, {}, vse},
      {"steady", {0, 0}, {}, nic},
      {"moved by whole pixels", {3, -2}, {}, nic},
      {"moved by parts of a pixel", {3.4, -2}, {}, vzate},
      {"again there", {3.4, -2}, {}, nic},
      {"changed texts", {3.4, -2}, [&] { for (tParametryRozvrzeni& p : parametry) p.Text += QStringLiteral(" a"); }, vse},
      {"changed scale", {3.4, -2}, [&] { platno.fKX = 1.5, platno.fKY = -1.5; }, vse},
      {"steady at that scale", {3.4, -2}, {}, nic},
  };
  for (const tMalovani& m : malovani) {
    if (m.Zmen) m.Zmen();
    int vzatych = 0;
    const int rozvrzeni = maluj(m.Posun, vzatych);
    EXPECT_EQ(rozvrzeni, m.Rozvrzeni(vzatych)) << m.Nazev;
  }
  canvas.EndDraw();
}
