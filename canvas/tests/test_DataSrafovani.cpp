#include "canvas/DataSrafovani.h"
#include "canvas/MichaniJakoQt.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "canvas/VlasoveCary.h"
#include "canvas/tests/ZaznamovyCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <thread>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Counts what the buffers hand to the canvas.
class tPocitadloCanvas : public tZaznamovyCanvas {
public:
  using tZaznamovyCanvas::tZaznamovyCanvas;
  std::vector<Cardinal> DavkyUsecek;
  std::vector<Cardinal> DavkyBodu;
  void PolyPolyLine(const tDoublePoint* Body, const Cardinal* Pocty, Cardinal PocetSegmentu) override {
    DavkyUsecek.push_back(PocetSegmentu);
    tZaznamovyCanvas::PolyPolyLine(Body, Pocty, PocetSegmentu);
  }
  void PolyPoints(const tDoublePoint* Body, Cardinal PocetBodu) override {
    DavkyBodu.push_back(PocetBodu);
    tZaznamovyCanvas::PolyPoints(Body, PocetBodu);
  }
};

class DataSrafovani : public ::testing::Test {
protected:
  DataSrafovani() {
    auto c = std::make_unique<tPocitadloCanvas>(&Platno);
    Canvas = c.get();
    Platno.NastavUniCanvas(std::move(c));
  }
  tPlatno Platno;
  tPocitadloCanvas* Canvas;
};

}  // namespace

TEST_F(DataSrafovani, SegmentBufferHoldsAtMost399Segments) {
  tDataSrafovaniObj d(&Platno);
  for (int i = 0; i < 399; ++i) d.PridejUseckuDoBufferu(i, 0, i, 1);
  EXPECT_TRUE(Canvas->DavkyUsecek.empty());
  d.PridejUseckuDoBufferu(399, 0, 399, 1);
  EXPECT_EQ(Canvas->DavkyUsecek, std::vector<Cardinal>({399}));
  d.VykresliBuffery();
  EXPECT_EQ(Canvas->DavkyUsecek, std::vector<Cardinal>({399, 1}));
  ASSERT_EQ(Canvas->Zaznam.size(), 400);
  EXPECT_EQ(Canvas->Zaznam.front(), "Line 0,0 0,1");
  EXPECT_EQ(Canvas->Zaznam.back(), "Line 399,0 399,1");
  // Emptied buffers draw nothing more.
  d.VykresliBuffery();
  EXPECT_EQ(Canvas->DavkyUsecek.size(), 2u);
  EXPECT_TRUE(Canvas->DavkyBodu.empty());
}

TEST_F(DataSrafovani, DotBufferHoldsAtMost398Dots) {
  tDataSrafovaniObj d(&Platno);
  for (int i = 0; i < 399; ++i) d.PridejBodDoBufferu(i, 0);
  EXPECT_EQ(Canvas->DavkyBodu, std::vector<Cardinal>({398}));
  d.VykresliBuffery();
  EXPECT_EQ(Canvas->DavkyBodu, std::vector<Cardinal>({398, 1}));
  EXPECT_EQ(Canvas->Zaznam.back(), "Point 398,0");
  EXPECT_TRUE(Canvas->DavkyUsecek.empty());
}

TEST_F(DataSrafovani, PointsAreTurnedByTheHatchAngle) {
  tDataSrafovaniObj d(&Platno);
  d.SetUhelStupne(90);
  EXPECT_TRUE(d.UhelJeZadany());
  EXPECT_DOUBLE_EQ(d.Uhel(), std::numbers::pi / 2);
  d.PridejUseckuDoBufferu(1, 0, 2, 0);
  d.PridejBodDoBufferu(0, 3);
  d.VykresliBuffery();
  ASSERT_EQ(Canvas->Zaznam.size(), 2);
  EXPECT_EQ(Canvas->Zaznam[0], QStringLiteral("Line %1,1 %2,2").arg(std::cos(std::numbers::pi / 2)).arg(2 * std::cos(std::numbers::pi / 2)));
  EXPECT_EQ(Canvas->Zaznam[1], QStringLiteral("Point -3,%1").arg(3 * std::cos(std::numbers::pi / 2)));

  d.SetUhel(0);
  EXPECT_FALSE(d.UhelJeZadany());
  EXPECT_DOUBLE_EQ(d.Si(), 0);
  EXPECT_DOUBLE_EQ(d.Co(), 1);
}

TEST_F(DataSrafovani, DashPatternIsScaled) {
  tDataSrafovaniObj d(&Platno);
  d.NastavCarky({2, -1, 0, -1}, 5, 3);
  EXPECT_EQ(d.Carky(), (tSrafovaniCarky{6, -3, 0, -3}));
  EXPECT_DOUBLE_EQ(d.DelkaCarek(), 15);
  d.NastavCarky({2, -1.5, 0}, 2);
  EXPECT_EQ(d.Carky(), (tSrafovaniCarky{4, -3, 0}));
  EXPECT_DOUBLE_EQ(d.DelkaCarek(), 7);
}

namespace {

// Every batch the buffers hand over, with its points as they are.
class tDavkyCanvas : public tZaznamovyCanvas {
public:
  using tZaznamovyCanvas::tZaznamovyCanvas;
  struct tDavka {
    bool Tecky;
    std::vector<tDoublePoint> Body;
    bool operator==(const tDavka&) const = default;
  };
  std::vector<tDavka> Davky;
  void PolyPolyLine(const tDoublePoint* Body, const Cardinal*, Cardinal PocetSegmentu) override {
    Davky.push_back({false, {Body, Body + 2 * PocetSegmentu}});
  }
  void PolyPoints(const tDoublePoint* Body, Cardinal PocetBodu) override {
    Davky.push_back({true, {Body, Body + PocetBodu}});
  }
};

// Families of dashes, of dots, of both with gaps around them, of lines drawn whole, turned
// and not, each over the same lines, more than a batch holds, two spans on the line at
// y = 2 and lines that meet at a family's change; aPosunCarek moves every family's dashes
// along its lines. Split straight into the buffers of d, or noted in aZaznam.
void RozdelRodiny(tDataSrafovaniObj& d, tZaznamSrafovani* aZaznam, Double aPosunCarek = 0) {
  struct tRodina {
    Double Uhel;
    tSrafovaniCarky Carky;
    Double Delka, Origin;
  };
  const tRodina rodiny[] = {{30, {0.4, -0.2}, 0.6, 0.1},
                            {30, {-0.1, 0, -0.3, 0.2, -0.1, -0.2}, 0.9, -0.35},
                            {0, {}, 0, 0},
                            {-45, {1e-9, -1e-9}, 2e-9, 0},
                            {0, {0, -0.25}, 0.25, 3e5}};
  std::vector<std::array<Double, 3>> useky;  // y, x1, x2
  for (int i = 0; i < 40; ++i) useky.push_back({-3 + 0.35 * i, -7.3 + 0.1 * i, 9.1 - 0.05 * i});
  useky.push_back({2, -1, 0.5});
  useky.push_back({2, 1.5, 4});
  for (const tRodina& r : rodiny) {
    d.SetUhelStupne(r.Uhel);
    d.NastavCarky(r.Carky, r.Delka, 1);
    d.AktOriginX = r.Origin + aPosunCarek;
    if (aZaznam) aZaznam->ZacniRodinu(r.Uhel, d.Carky(), d.DelkaCarek());
    for (const auto& [y, x1, x2] : useky)
      if (aZaznam)
        aZaznam->PridejUsek(y, x1, x2, d.ZacatekPeriody(x1, x2));
      else
        d.RozdelNaCarky(x1, y, x2);
  }
  d.VykresliBuffery();
}

}  // namespace

// A kept hatching draws in the very batches and points that splitting its spans straight
// onto the canvas gives, moved by exactly the move asked for.
TEST(DataSrafovaniZaznam, PlaysBackTheCallsOfItsSpansDrawnStraight) {
  tPlatno primo;
  auto* primoCanvas = new tDavkyCanvas(&primo);
  primo.NastavUniCanvas(std::unique_ptr<tUniCanvas>(primoCanvas));
  tDataSrafovaniObj d(&primo);
  RozdelRodiny(d, nullptr);
  ASSERT_GT(primoCanvas->Davky.size(), 4u);
  ASSERT_TRUE(std::any_of(primoCanvas->Davky.begin(), primoCanvas->Davky.end(),
                          [](const tDavkyCanvas::tDavka& b) { return b.Tecky; }));

  tZaznamSrafovani zaznam;
  tDataSrafovaniObj zapisovac(nullptr);
  RozdelRodiny(zapisovac, &zaznam);
  for (const tDoublePoint posun : {tDoublePoint{}, tDoublePoint{0.25, -3.1}}) {
    tPlatno platno;
    auto* canvas = new tDavkyCanvas(&platno);
    platno.NastavUniCanvas(std::unique_ptr<tUniCanvas>(canvas));
    zaznam.Prehraj(platno, posun);
    std::vector<tDavkyCanvas::tDavka> ocekavane = primoCanvas->Davky;
    for (auto& davka : ocekavane)
      for (tDoublePoint& b : davka.Body) b = {b.x + posun.x, b.y + posun.y};
    EXPECT_TRUE(canvas->Davky == ocekavane) << posun.x;
  }
}

namespace {

constexpr int kStrana = 96;

// How a hatch is painted: on the whole picture or in bands of it side by side, each by a
// thread of its own in a picture of its rows and some about them, as a plan's bands are
// painted; in what colour, with the view where and the hatch moved by how much, over what.
struct tMalba {
  // The rows of each band, top and bottom; none: the whole picture in one go.
  std::vector<std::array<int, 2>> Pasy{};
  TAlphaColor Barva = 0xFF206040;
  // Of the pen: thinner than a pixel, its lines are fainter than its dots.
  Single Tloustka = 1;
  Double PosunX = -9;
  tDoublePoint Posun{};
  // The dots are drawn by the painter itself.
  bool BodyQt = false;
  // Something else lies under part of the hatch.
  bool JinyPodklad = false;
};

// Draws dots with the painter clipped, which leaves them to it.
class tBodyQtCanvas : public tTvlPainterCanvas {
public:
  using tTvlPainterCanvas::tTvlPainterCanvas;
  void PolyPoints(const tDoublePoint* Body, Cardinal PocetBodu) override {
    RenderTarget()->setClipRect(QRect(0, 0, kStrana, kStrana));
    tTvlPainterCanvas::PolyPoints(Body, PocetBodu);
    RenderTarget()->setClipping(false);
  }
};

// How the hatch reaches the pixels: played back by the record, piece by piece (by a copy of
// the record, which keeps no pixels), drawn by the painter itself (clipped to the picture,
// which leaves it all to the painter), or from the pixels kept.
enum class tCim { Zaznam, Kusy, Qt, Drzene };

// The hatch of aZaznam painted as the painter canvas of a view paints it, five pixels to
// a unit, into aObraz, which holds the whole picture's rows from aPrvni; aPas: the band
// whose rows alone are kept.
void Prehraj(const tZaznamSrafovani& aZaznam, QImage& aObraz, const tMalba& aMalba, tCim aCim, int aPrvni = 0,
             const std::array<int, 2>* aPas = nullptr) {
  tPlatno platno;
  platno.PripravProPainter(&aObraz, QRect(0, 0, kStrana, kStrana), true, false);
  if (aMalba.BodyQt) platno.NastavUniCanvas(std::make_unique<tBodyQtCanvas>(&aObraz, &platno, QRect(0, 0, kStrana, kStrana)));
  platno.fKX = 5.3;
  platno.fKY = -5.3;
  platno.PosunX = aMalba.PosunX;
  platno.PosunY = -6;
  platno.TransPrjXy(0, kStrana, platno.LimX1, platno.LimY1);
  platno.TransPrjXy(kStrana, 0, platno.LimX2, platno.LimY2);
  auto& canvas = static_cast<tTvlPainterCanvas&>(*platno.UniCanvas);
  canvas.BeginDraw();
  canvas.VyhlazovaniZapnout();
  canvas.RenderTarget()->translate(0, -aPrvni);
  if (aPas) canvas.NastavPas((*aPas)[0], (*aPas)[1], aPrvni, kStrana);
  canvas.XXPen.SetColorBgra(aMalba.Barva);
  canvas.XXPen.SetWidth(aMalba.Tloustka);
  if (aCim == tCim::Qt) canvas.RenderTarget()->setClipRect(QRect(0, 0, kStrana, kStrana));
  if (aCim == tCim::Drzene)
    EXPECT_TRUE(canvas.PrehrajPixelySrafy(*aZaznam.Pixely.Drzene()));
  else if (aCim == tCim::Kusy)
    tZaznamSrafovani(aZaznam).Prehraj(platno, aMalba.Posun);
  else
    aZaznam.Prehraj(platno, aMalba.Posun);
  canvas.EndDraw();
}

// The whole picture the hatch is painted into as aMalba says: in bands, only their rows
// (which the painter and the pieces alone light as on the whole picture).
QImage Maluj(const tZaznamSrafovani& aZaznam, const tMalba& aMalba, tCim aCim) {
  QImage cely = PodkladOvereni(QImage::Format_ARGB32_Premultiplied, kStrana);
  if (aMalba.JinyPodklad)
    for (int y = 10; y < 60; ++y)
      for (int x = 20; x < 60; ++x) cely.setPixel(x, y, qPremultiply(qRgba(200, 30, 90, 170)));
  if (aMalba.Pasy.empty() || aCim == tCim::Qt || aCim == tCim::Kusy) {
    QImage obraz = cely.copy();
    Prehraj(aZaznam, obraz, aMalba, aCim);
    for (int y = 0; y < kStrana; ++y)
      if (aMalba.Pasy.empty() || std::any_of(aMalba.Pasy.begin(), aMalba.Pasy.end(),
                                             [y](const std::array<int, 2>& p) { return y >= p[0] && y <= p[1]; }))
        std::memcpy(cely.scanLine(y), obraz.constScanLine(y), static_cast<size_t>(cely.bytesPerLine()));
    return cely;
  }
  std::vector<QImage> pasy;
  std::vector<int> prvni;
  for (const auto& [od, po] : aMalba.Pasy) {
    prvni.push_back(std::max(od - 4, 0));
    pasy.push_back(cely.copy(0, prvni.back(), kStrana, std::min(po + 4, kStrana - 1) - prvni.back() + 1));
  }
  {
    std::vector<std::jthread> vlakna;
    for (size_t i = 0; i < pasy.size(); ++i)
      vlakna.emplace_back([&, i] { Prehraj(aZaznam, pasy[i], aMalba, aCim, prvni[i], &aMalba.Pasy[i]); });
  }
  for (size_t i = 0; i < pasy.size(); ++i)
    for (int y = aMalba.Pasy[i][0]; y <= aMalba.Pasy[i][1]; ++y)
      std::memcpy(cely.scanLine(y), pasy[i].constScanLine(y - prvni[i]), static_cast<size_t>(cely.bytesPerLine()));
  return cely;
}

// The picture of the hatch drawn piece by piece, which is the painter's own: clipped, the
// painter draws it alike but for pens thinner than a pixel, which it then draws otherwise.
QImage Vzor(const tZaznamSrafovani& aZaznam, const tMalba& aMalba) {
  const QImage kusy = Maluj(aZaznam, aMalba, tCim::Kusy);
  if (aMalba.Tloustka >= 1) {
    EXPECT_TRUE(kusy == Maluj(aZaznam, aMalba, tCim::Qt));
  }
  return kusy;
}

tZaznamSrafovani Zaznam(Double aPosunCarek = 0) {
  tZaznamSrafovani zaznam;
  tDataSrafovaniObj data(nullptr);
  RozdelRodiny(data, &zaznam, aPosunCarek);
  return zaznam;
}

}  // namespace

// The pixels a hatch lit, kept from one paint of a view to the next, give the painter's own
// picture again: painted in another colour, in a band of the picture, in bands side by side
// that the area crosses, noted in a band and played back on the whole picture, in colours
// in turn, over something else beneath part of it. An area is
// noted at its first paint, and again when changed; a view moved by a fraction of a pixel
// and a hatch moved are painted anew, and noted from their second paint. Each paint, and the pixels kept blended straight in the last
// paint's view, give the painter's own picture.
TEST(DataSrafovaniZaznam, PixelsKeptFromAPaintGiveThePaintersOwnPicture) {
  // Whether the pixels kept after a paint are none, the same as before, or noted anew.
  enum class tDrzene { Zadne, Stejne, Nove };
  struct tKrok {
    tMalba Malba;
    tDrzene Drzene;
    // The area is made anew, its dashes moved, before the paint.
    bool Zmenit = false;
  };
  const tMalba vyber{.Barva = 0x90D02010};
  const tMalba tenky{.Tloustka = 0.4f};
  const tMalba pas{.Pasy = {{30, 59}}};
  const tMalba pasy{.Pasy = {{0, 40}, {41, 70}, {71, kStrana - 1}}};
  const tMalba posunuty{.PosunX = -9 + 0.3 / 5.3};
  const tMalba presunuty{.Posun = {0.11, -0.07}};
  const tMalba jinyPodklad{.JinyPodklad = true};
  struct tPripad {
    const char* Nazev;
    std::vector<tKrok> Kroky;
  };
  const std::vector<tPripad> pripady = {
      {"plain", {{{}, tDrzene::Nove}, {{}, tDrzene::Stejne}}},
      {"selected colour", {{{}, tDrzene::Nove}, {vyber, tDrzene::Stejne}}},
      {"thin pen", {{tenky, tDrzene::Nove}, {tenky, tDrzene::Stejne}}},
      {"a band", {{{}, tDrzene::Nove}, {pas, tDrzene::Stejne}}},
      {"noted in a band, whole", {{pas, tDrzene::Nove}, {{}, tDrzene::Stejne}}},
      {"bands side by side", {{pasy, tDrzene::Nove}, {pasy, tDrzene::Stejne}, {vyber, tDrzene::Stejne}}},
      {"sub-pixel pan", {{{}, tDrzene::Nove}, {posunuty, tDrzene::Stejne}, {posunuty, tDrzene::Nove}}},
      {"hatch moved", {{{}, tDrzene::Nove}, {presunuty, tDrzene::Stejne}, {presunuty, tDrzene::Nove}}},
      {"colours in turn",
       {{{}, tDrzene::Nove}, {vyber, tDrzene::Stejne}, {{}, tDrzene::Stejne}, {vyber, tDrzene::Stejne},
        {tenky, tDrzene::Stejne}, {{}, tDrzene::Stejne}, {vyber, tDrzene::Stejne}}},
      {"something else beneath",
       {{{}, tDrzene::Nove}, {{}, tDrzene::Stejne}, {jinyPodklad, tDrzene::Stejne}, {{}, tDrzene::Stejne}}},
      {"changed area", {{{}, tDrzene::Nove}, {{}, tDrzene::Stejne}, {{}, tDrzene::Nove, true}, {{}, tDrzene::Stejne}}},
  };
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    tZaznamSrafovani zaznam = Zaznam();
    for (size_t k = 0; k < p.Kroky.size(); ++k) {
      const tKrok& krok = p.Kroky[k];
      SCOPED_TRACE(k);
      if (krok.Zmenit) {
        zaznam.Vymaz();
        tDataSrafovaniObj data(nullptr);
        RozdelRodiny(data, &zaznam, 0.13);
      }
      const std::shared_ptr<const tUlozenePixelySrafy> pred = zaznam.Pixely.Drzene();
      const QImage vzor = Vzor(zaznam, krok.Malba);
      EXPECT_TRUE(Maluj(zaznam, krok.Malba, tCim::Zaznam) == vzor);
      const std::shared_ptr<const tUlozenePixelySrafy> po = zaznam.Pixely.Drzene();
      EXPECT_EQ(!po ? tDrzene::Zadne : po == pred ? tDrzene::Stejne : tDrzene::Nove, krok.Drzene);
    }
    if (const std::shared_ptr<const tUlozenePixelySrafy> drzene = zaznam.Pixely.Drzene()) {
      EXPECT_FALSE(drzene->Mista.empty());
      EXPECT_TRUE(Maluj(zaznam, p.Kroky.back().Malba, tCim::Drzene) == Vzor(zaznam, p.Kroky.back().Malba));
    }
  }
}

// Past the room for all kept pixels, or where the painter draws a batch itself (whose
// pixels are not known), an area keeps nothing and is painted right again and again.
TEST(DataSrafovaniZaznam, NothingIsKeptPastTheRoomOrWhereThePainterDrawsABatch) {
  struct tPripad {
    const char* Nazev;
    size_t Zabrano;
    tMalba Malba;
  };
  const tPripad pripady[] = {
      {"no room left", tDrzenePixelySrafy::kNejvicBajtu - tDrzenePixelySrafy::Bajtu() - 1000, {}},
      {"dots drawn by the painter", 0, {.BodyQt = true}},
  };
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    ASSERT_TRUE(tDrzenePixelySrafy::Zaber(p.Zabrano));
    const size_t bajtu = tDrzenePixelySrafy::Bajtu();
    const tZaznamSrafovani zaznam = Zaznam();
    const QImage vzor = Vzor(zaznam, p.Malba);
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(Maluj(zaznam, p.Malba, tCim::Zaznam) == vzor);
      EXPECT_FALSE(zaznam.Pixely.Drzene());
    }
    EXPECT_EQ(tDrzenePixelySrafy::Bajtu(), bajtu);
    tDrzenePixelySrafy::Vrat(p.Zabrano);
    // With room again, the view tried is not noted again; another one is, from its second
    // paint, where all is drawn pixel by pixel.
    tMalba jinde = p.Malba;
    jinde.PosunX += 0.5;
    const QImage vzorJinde = Vzor(zaznam, jinde);
    EXPECT_TRUE(Maluj(zaznam, p.Malba, tCim::Zaznam) == vzor);
    EXPECT_FALSE(zaznam.Pixely.Drzene());
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(Maluj(zaznam, jinde, tCim::Zaznam) == vzorJinde);
    EXPECT_EQ(static_cast<bool>(zaznam.Pixely.Drzene()), !p.Malba.BodyQt);
  }
}

// Pixels kept pixel by pixel blend as noted, one after another: also a pixel lit more
// times than a count of 255 holds, and the dots among lines in their own pen.
TEST(DataSrafovaniZaznam, KeptPixelsBlendAsNotedAlsoPastTheirCountOfBlends) {
  QImage zapsane = PodkladOvereni(QImage::Format_ARGB32_Premultiplied, 16), ulozene = zapsane.copy();
  const auto vlasove = [](QImage& aObraz, QPainter& aMalir) {
    aMalir.begin(&aObraz);
    aMalir.setRenderHint(QPainter::Antialiasing);
    aMalir.setPen(QPen(QColor(20, 90, 200, 150), 0.6));
    return tVlasoveCary::ProCary(aMalir);
  };
  tPixelySrafy zapis;
  zapis.Zacni({.Sirka = 16, .Vyska = 16});
  zapis.ZacniDavku(false);
  for (uint32_t i = 0; i < 600; ++i) zapis.Pridej(5 * 16 + 7 + (i % 3 == 0 ? 16 : 0), 1 + i % 200, tPixelySrafy::kNic);
  zapis.ZacniDavku(true);
  for (uint32_t i = 0; i < 40; ++i) zapis.Pridej(5 * 16 + 7 + (i % 2), 255, tPixelySrafy::kNic);
  zapis.Predano = zapis.Zapsano;
  std::vector<uint32_t> pred;
  const std::shared_ptr<const tUlozenePixelySrafy> drzene = tUlozenePixelySrafy::Z(zapis, pred);
  ASSERT_TRUE(drzene);
  EXPECT_GT(drzene->Mista.size(), 3u);
  {
    QPainter malir;
    const std::optional<tVlasoveCary> v = vlasove(zapsane, malir);
    ASSERT_TRUE(v);
    // The dots' pen is that of the lines here: both blend in the lines' shades but for a
    // dot's, which is the whole coverage's.
    v->Prehraj(zapis.Mista.data(), nullptr, 0, zapis.Davky[1].Od);
    v->Prehraj(zapis.Mista.data(), nullptr, zapis.Davky[1].Od, static_cast<uint32_t>(zapis.Mista.size()));
  }
  QPainter malir;
  const std::optional<tVlasoveCary> v = vlasove(ulozene, malir);
  std::array<uint32_t, 256> odstiny{};
  std::copy_n(v->Odstiny(), 256, odstiny.begin());
  odstiny[tUlozenePixelySrafy::kBod] = v->Odstiny()[255];
  v->Prehraj(*drzene, odstiny.data(), nullptr);
  malir.end();
  EXPECT_TRUE(ulozene == zapsane);
}

TEST(DataSrafovaniTabulka, EveryCountIsTwo) {
  for (Cardinal n : PoctyBoduUsecek) ASSERT_EQ(n, 2u);
}
