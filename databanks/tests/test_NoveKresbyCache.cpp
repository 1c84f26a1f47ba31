// The registry of new-style drawings and their OpenGL drawing: file names, lazy and
// silent loading, the loading size, texture keys and the layers a plant shows.
#include "canvas/Platno.h"
#include "core/Barvy.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/TvarKorunyVdf.h"
#include "gl3d/KontextGl.h"
#include "gl3d/TexturyCacheGl.h"
#include "testing/TestSupport.h"

#include <GL/gl.h>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const tTvar KulovitaKoruna{5, {40, 90, 100, 85, 35}, {3, 20, 40, 60, 72}};

// Whether pixel x of row y (from the layer's top) of layer aSlozka of a drawing w pixels
// wide is opaque white.
using tViditelnost = bool (*)(int aSlozka, int x, int y, int w);

// Every layer is an opaque white square, except that layer 2 (front foliage) covers only
// the left half and layer 3 (flowers) only the right quarter, so each layer shows somewhere.
bool KazdaSlozkaNekde(int aSlozka, int x, int y, int w) {
  return (aSlozka == 2 && x < w / 2) || (aSlozka == 3 && x >= 3 * w / 4) || (aSlozka == 4 && y < 4) || aSlozka == 0 ||
         aSlozka == 1;
}

void ZapisKresbu(const QString& aZaklad, int aId, int aVelikost, const tNovaKresbaParametry& aParametry = {},
                 int w = 32, tViditelnost aViditelny = KazdaSlozkaNekde) {
  QImage o(w, 5 * w, QImage::Format_ARGB32);
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < w; ++x) o.setPixel(x, y, qRgba(255, 255, 255, aViditelny(y / w, x, y % w, w) ? 255 : 0));
  const QString slozka = aZaklad + tNoveKresbyCache::SlozkaDleVelikosti(aVelikost) + QLatin1Char('/');
  QDir().mkpath(slozka);
  QDir().mkpath(aZaklad + QStringLiteral("Vdn"));
  ASSERT_TRUE(o.save(slozka + QStringLiteral("n%1.png").arg(aId, 2, 10, QLatin1Char('0'))));
  aParametry.ZapisDoSouboru(aZaklad + QStringLiteral("Vdn/n%1.dat").arg(aId, 2, 10, QLatin1Char('0')));
}

// A black picture looking straight at the plane z = 0 over the given area.
void ZacniPohledZepredu(Double aVlevo, Double aVpravo, Double aDole, Double aNahore) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(aVlevo, aVpravo, aDole, aNahore, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

}  // namespace

TEST(NoveKresbyCache, EntriesNameTheirFilesAndLoadOnDemandSilently) {
  const QString zaklad = DocasnaSlozkaTestu() + QStringLiteral("kresby");
  tNoveKresbyCache c;
  c.NastavZakladniSlozku(zaklad);
  for (int id : {20, 7, 3}) c.DefinujKresbu(id);
  c.DefinujKresbu(7);
  ASSERT_EQ(c.Count(), 3);
  EXPECT_EQ(c.Items(0)->IdKresby(), 3);
  EXPECT_EQ(c.Items(2)->IdKresby(), 20);
  tNovaKresbaCache* sedm = c.DejKresbu(7, false);
  ASSERT_NE(sedm, nullptr);
  EXPECT_EQ(sedm->SouborKresba(), zaklad + QStringLiteral("/Vdn1024/n07.png"));
  EXPECT_EQ(sedm->SouborParametry(), zaklad + QStringLiteral("/Vdn/n07.dat"));

  EXPECT_EQ(c.DejKresbu(8, false), nullptr);
  EXPECT_EQ(c.DejKresbu(8, true), nullptr);
  // Missing files: the entry stays registered, is not loaded and not tried again.
  EXPECT_EQ(c.DejKresbu(7, true), nullptr);
  EXPECT_TRUE(sedm->Chyba());
  EXPECT_EQ(c.DejKresbu(7, false), sedm);
  ZapisKresbu(zaklad + QLatin1Char('/'), 7, 1024);
  EXPECT_EQ(c.DejKresbu(7, true), nullptr);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty());
  c.OdstranNacteneKresby();
  ASSERT_EQ(c.DejKresbu(7, true), sedm);
  EXPECT_EQ(sedm->Kresba()->Sirka(), 32);

  // Only the four sizes are taken; another drops the drawings and reads its own folder.
  c.SetNacitatVelikost(300);
  EXPECT_EQ(c.NacitatVelikost(), 1024);
  EXPECT_TRUE(sedm->Ok());
  c.SetNacitatVelikost(512);
  EXPECT_FALSE(sedm->Ok());
  EXPECT_EQ(sedm->SouborKresba(), zaklad + QStringLiteral("/Vdn0512/n07.png"));
  EXPECT_EQ(c.DejKresbu(7, true), nullptr);
  ZapisKresbu(zaklad + QLatin1Char('/'), 7, 512);
  c.OdstranNacteneKresby();
  EXPECT_EQ(c.DejKresbu(7, true), sedm);
}

TEST(NoveKresbyCache, PreviewsReadTheSmallestSizeApartFromTheDrawingThe3DViewLoads) {
  const QString zaklad = DocasnaSlozkaTestu() + QStringLiteral("nahledy");
  tNoveKresbyCache c;
  c.NastavZakladniSlozku(zaklad);
  for (int id : {1, 2, 3}) c.DefinujKresbu(id);
  // 1 at both sizes, 2 at the loading size only, 3 at the preview size only; the
  // preview size is told by its width.
  ZapisKresbu(zaklad + QLatin1Char('/'), 1, 1024);
  ZapisKresbu(zaklad + QLatin1Char('/'), 1, 256, {}, 16);
  ZapisKresbu(zaklad + QLatin1Char('/'), 2, 1024);
  ZapisKresbu(zaklad + QLatin1Char('/'), 3, 256, {}, 16);
  c.NactiVsechnyNahledy();
  tNovaKresbaCache *oba = c.Items(0), *velka = c.Items(1), *mala = c.Items(2);
  ASSERT_TRUE(oba->NahledZkousen() && velka->NahledZkousen() && mala->NahledZkousen());
  ASSERT_TRUE(oba->NactiNahled());
  EXPECT_EQ(oba->KresbaNahledu()->Sirka(), 16);
  EXPECT_NE(oba->ParametryNahledu(), nullptr);
  EXPECT_FALSE(oba->Ok() || oba->Chyba());
  ASSERT_TRUE(velka->NactiNahled());
  EXPECT_EQ(velka->KresbaNahledu(), velka->Kresba());
  EXPECT_EQ(velka->ParametryNahledu(), velka->KresbaParametry());
  // Not offered when the 3D view could not load it, and not tried again until Clear.
  EXPECT_FALSE(mala->NactiNahled());
  EXPECT_TRUE(mala->Chyba());
  ZapisKresbu(zaklad + QLatin1Char('/'), 3, 1024);
  EXPECT_FALSE(mala->NactiNahled());

  // The 3D view still loads its own size, and the preview stays.
  ASSERT_EQ(c.DejKresbu(1, true), oba);
  EXPECT_EQ(oba->Kresba()->Sirka(), 32);
  EXPECT_EQ(oba->KresbaNahledu()->Sirka(), 16);
  c.OdstranNacteneKresby();
  EXPECT_FALSE(oba->NahledZkousen());
  ASSERT_TRUE(mala->NactiNahled());
  EXPECT_EQ(mala->KresbaNahledu()->Sirka(), 16);
  EXPECT_FALSE(mala->Ok());

  // Loading at the preview size already, the entry's own drawing is the preview.
  c.SetNacitatVelikost(256);
  ASSERT_TRUE(oba->NactiNahled());
  EXPECT_EQ(oba->KresbaNahledu(), oba->Kresba());
  EXPECT_TRUE(oba->Ok());
}

TEST(NoveKresbyCache, KeysDifferInEveryLayerChoiceAndColourBit) {
  tNovaKresbaCache k(7, QStringLiteral("/nikde/"), 1024);
  const tNovaKresbaPovoleneSlozky vse = {true, true, true, true, true};
  const tNovaKresbaBarvySlozek barvy = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF};
  const QString klic = k.SestavHash(vse, barvy);
  EXPECT_EQ(klic, k.SestavHash(vse, barvy));
  for (size_t i = 0; i < barvy.size(); ++i)
    for (uint32_t bit : {0x1u, 0x100u, 0x10000u, 0x1000000u}) {
      tNovaKresbaBarvySlozek jine = barvy;
      jine[i] ^= bit;
      EXPECT_NE(k.SestavHash(vse, jine), klic) << i << " " << bit;
    }
  tNovaKresbaPovoleneSlozky bezKvetu = vse;
  bezKvetu[3] = false;
  EXPECT_NE(k.SestavHash(bezKvetu, barvy), klic);
  tNovaKresbaCache jina(8, QStringLiteral("/nikde/"), 1024);
  EXPECT_NE(jina.SestavHash(vse, barvy), klic);
}

TEST(NoveKresbyCache, RowsOfTheStandingDrawingFollowTheOutlineOrFailWithoutDividingByZero) {
  tNovaKresbaParametry p;
  const auto radky = SpoctiRadkyNoveKresby(p, KulovitaKoruna, 6, 4);
  ASSERT_TRUE(radky);
  // No top row while the crown starts at the picture's top: 120 crown rows and the foot.
  ASSERT_EQ(radky->size(), 121u);
  EXPECT_FLOAT_EQ(radky->front().Vyska, 6);
  EXPECT_FLOAT_EQ(radky->front().TexturaV, 1);
  EXPECT_FLOAT_EQ(radky->back().Vyska, 0);
  EXPECT_FLOAT_EQ(radky->back().TexturaV, 0);
  // The crown ends at 72 % of the height.
  EXPECT_NEAR((*radky)[119].Vyska, 6 - 6 * 0.72, 1e-5);
  p.KorunaVrsek = 0.1F;
  EXPECT_EQ(SpoctiRadkyNoveKresby(p, KulovitaKoruna, 6, 4)->size(), 122u);

  tNovaKresbaParametry nula;
  nula.PasyKoruny[4] = 0;
  tNovaKresbaParametry nan;
  nan.KmenX = std::numeric_limits<Single>::quiet_NaN();
  const tTvar bezKoruny{1, {0}, {0}};
  EXPECT_FALSE(SpoctiRadkyNoveKresby(nula, KulovitaKoruna, 6, 4));
  EXPECT_FALSE(SpoctiRadkyNoveKresby(nan, KulovitaKoruna, 6, 4));
  EXPECT_FALSE(SpoctiRadkyNoveKresby(tNovaKresbaParametry(), bezKoruny, 6, 4));
}

TEST(NoveKresbyCache, APlantShowsTheLayersItsColoursAndAgeAllow) {
  const QString zaklad = DocasnaSlozkaTestu() + QStringLiteral("gl/");
  ZapisKresbu(zaklad, 7, 1024);
  tNovaKresbaParametry nula;
  nula.PasyKoruny[10] = 0;
  ZapisKresbu(zaklad, 9, 1024, nula);
  tNoveKresbyCache c;
  c.NastavZakladniSlozku(zaklad);
  c.DefinujKresbu(7);
  c.DefinujKresbu(9);
  tObjektOpengl gl(64, 64);
  ASSERT_TRUE(gl.Pripraveno());
  MglTexturyCache().GenTextures();
  // Colour-cube entries 16 + 36 r + 6 g + b: green, brown, pink, red.
  const Byte listi = 46, kura = 136, kvety = 212, plody = 196;
  struct tBarvy {
    int Listi = 0, Kura = 0, Kvety = 0, Plody = 0;
  };
  auto kresli = [&](tNovaKresbaCache* k, Byte aListi, Boolean aKvety, Boolean& aVysledek) {
    ZacniPohledZepredu(-2.5, 2.5, -0.5, 6.5);
    tPlatno p;
    aVysledek = k->GlZobrazDrevinu(&p, KulovitaKoruna, 6, 4, aListi, kvety, plody, kura, aKvety);
    QImage o;
    gl.StahniVysledekRgba(o, false);
    tBarvy b;
    auto je = [&](QRgb c, Byte aIndex) {
      const TColor t = StandardniPaleta[aIndex];
      return std::abs(qRed(c) - (t & 0xFF)) <= 1 && std::abs(qGreen(c) - ((t >> 8) & 0xFF)) <= 1 &&
             std::abs(qBlue(c) - ((t >> 16) & 0xFF)) <= 1;
    };
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) {
        const QRgb c = o.pixel(x, y);
        b.Listi += je(c, listi), b.Kura += je(c, kura), b.Kvety += je(c, kvety), b.Plody += je(c, plody);
      }
    return b;
  };
  tNovaKresbaCache* k = c.DejKresbu(7, true);
  ASSERT_NE(k, nullptr);
  Boolean ok = false;
  const tBarvy vse = kresli(k, listi, true, ok);
  EXPECT_TRUE(ok);
  EXPECT_GT(vse.Listi, 50);
  EXPECT_GT(vse.Kvety, 20);
  EXPECT_GT(vse.Plody, 10);
  const tBarvy bezListi = kresli(k, 0, true, ok);
  EXPECT_EQ(bezListi.Listi, 0);
  EXPECT_GT(bezListi.Kura, 50);
  EXPECT_GT(bezListi.Kvety, 20);
  const tBarvy mlada = kresli(k, listi, false, ok);
  EXPECT_EQ(mlada.Kvety, 0);
  EXPECT_EQ(mlada.Plody, 0);
  EXPECT_GT(mlada.Listi, 50);

  // A band of no width draws nothing and tells the caller to fall back.
  tNovaKresbaCache* vadna = c.DejKresbu(9, true);
  ASSERT_NE(vadna, nullptr);
  const tBarvy nic = kresli(vadna, listi, true, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(nic.Listi + nic.Kura, 0);
  // Wire outlines and no canvas draw nothing but need no other drawing either.
  tPlatno drat;
  drat.Dratene3D_obrysy = true;
  EXPECT_TRUE(k->GlZobrazDrevinu(&drat, KulovitaKoruna, 6, 4, listi, 0, 0, kura, true));
  EXPECT_TRUE(k->GlZobrazDrevinu(nullptr, KulovitaKoruna, 6, 4, listi, 0, 0, kura, true));
  tNovaKresbaCache nenactena(5, zaklad, 1024);
  EXPECT_FALSE(nenactena.GlZobrazDrevinu(&drat, KulovitaKoruna, 6, 4, listi, 0, 0, kura, true));
  MglTexturyCache().DeleteTextures();
}

TEST(NoveKresbyCache, ColumnsOfTheDrawingStayStraightWhereTheCrownWidens) {
  // A trunk column of the picture above the crown's top, where the drawing widens from
  // the top row's scale to the crown's within one band 6 m high.
  const QString zaklad = DocasnaSlozkaTestu() + QStringLiteral("sloupec/");
  tNovaKresbaParametry p;
  p.KorunaVrsek = 0.5F;
  p.PasyKoruny[0] = 0.04F;
  ZapisKresbu(zaklad, 7, 1024, p, 32, [](int aSlozka, int x, int, int) { return aSlozka == 1 && x >= 22 && x < 26; });
  const auto radky = SpoctiRadkyNoveKresby(p, KulovitaKoruna, 6, 4);
  ASSERT_TRUE(radky);
  const tRadekNoveKresby horni = (*radky)[0], koruna = (*radky)[1];
  ASSERT_FLOAT_EQ(horni.Vyska, 12);
  ASSERT_GT(koruna.Meritko, 3 * horni.Meritko) << "a band that widens";

  tNoveKresbyCache c;
  c.NastavZakladniSlozku(zaklad);
  c.DefinujKresbu(7);
  tNovaKresbaCache* k = c.DejKresbu(7, true);
  ASSERT_NE(k, nullptr);
  const int n = 128;
  tObjektOpengl gl(n, n);
  ASSERT_TRUE(gl.Pripraveno());
  MglTexturyCache().GenTextures();
  const Double sirka = koruna.Meritko * 0.35;
  ZacniPohledZepredu(-sirka, sirka, 5, 13);
  tPlatno Kde;
  EXPECT_TRUE(k->GlZobrazDrevinu(&Kde, KulovitaKoruna, 6, 4, 46, 0, 0, 136, false));
  QImage o;
  gl.StahniVysledekRgba(o, false);
  MglTexturyCache().DeleteTextures();

  // Columns 22 to 25 of 32 lie 0.1875 to 0.3125 of a row's scale right of the trunk.
  auto sloupec = [&](Double aMetru) { return (aMetru + sirka) / (2 * sirka) * n; };
  int radku = 0;
  for (int y = 0; y < n; ++y) {
    const Double vyska = 13 - (y + 0.5) * 8 / n;
    if (vyska < 6.2 || vyska > 11.8) continue;
    const Double meritko = koruna.Meritko + (vyska - 6) / 6 * (horni.Meritko - koruna.Meritko);
    int prvni = n, posledni = -1;
    for (int x = 0; x < n; ++x)
      if (qRed(o.pixel(x, y)) > 0) prvni = std::min(prvni, x), posledni = std::max(posledni, x);
    ASSERT_GE(posledni, 0) << "height " << vyska;
    EXPECT_NEAR(prvni + 0.5, sloupec(0.1875 * meritko), 1.5) << "height " << vyska;
    EXPECT_NEAR(posledni + 0.5, sloupec(0.3125 * meritko), 1.5) << "height " << vyska;
    ++radku;
  }
  EXPECT_GT(radku, 80);
}
