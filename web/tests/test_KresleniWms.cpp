#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Typy.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "exchange/SouradniceJtsk.h"
#include "testing/TestSupport.h"
#include "web/HttpCache.h"
#include "web/KresleniWms.h"
#include "web/WmsCacheUtil.h"
#include "web/WmsUtil.h"
#include "testing/ServerHttpTestu.h"
#include "platform/DialogovaSluzba.h"
#include "platform/PreruseniVstupu.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QThread>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

QByteArray Schopnosti(const char* aVerze, const char* aSystem, const char* aVrstva) {
  return QStringLiteral(R"(<WMS_Capabilities version="%1"><Capability>
    <Request><GetMap><Format>image/png</Format></GetMap></Request>
    <Exception><Format>INIMAGE</Format></Exception>
    <Layer><Name>%3</Name><Title>T</Title><CRS>%2</CRS><SRS>%2</SRS></Layer></Capability></WMS_Capabilities>)")
      .arg(QLatin1String(aVerze), QLatin1String(aSystem), QLatin1String(aVrstva))
      .toUtf8();
}

QByteArray Png(QRgb aBarva, int aSirka = 64, int aVyska = 64) {
  QImage obraz(aSirka, aVyska, QImage::Format_ARGB32);
  obraz.fill(aBarva);
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  obraz.save(&b, "PNG");
  return data;
}

tVykres VykresSGps() {
  tVykres v;
  v.GpsPoziceSirka = 50;
  v.GpsPoziceDelka = 15;
  return v;
}

QUrlQuery Dotaz(const QString& aPozadavek) { return QUrlQuery(aPozadavek.mid(aPozadavek.indexOf(u'?') + 1)); }

// A plan view of 200 × 100 pixels at 10 pixels a metre, its top-left corner at (0, 10).
struct tPohled {
  QImage Obraz{200, 100, QImage::Format_ARGB32_Premultiplied};
  tPlatno Platno;
  tPohled() {
    Platno.PripravProPainter(&Obraz, Obraz.rect(), true, false);
    Platno.fKX = 10;
    Platno.fKY = -10;
    Platno.PosunX = 0;
    Platno.PosunY = 10;
    Platno.PlusX = Platno.PlusY = 0;
    Platno.Pozadi = 0x00336699;  // 0x00BBGGRR
    Platno.UniCanvas->BeginDraw();
    Platno.UniCanvas->Clear(0xFFFFFFFFu);
  }
  QRgb Bod(int x, int y) {
    Platno.UniCanvas->EndDraw();
    const QRgb b = Obraz.pixel(x, y);
    Platno.UniCanvas->BeginDraw();
    return b;
  }
};

// The list shows the one background of the test's server.
void ZobrazServer(tWmsPodklady& aSeznam, const tServerHttpTestu& aServer) {
  aSeznam.NastavZobrazitPodklady(true);
  auto p = std::make_unique<tWmsPodklad>();
  p->SetServer(aServer.Adresa() + QStringLiteral("/wms"));
  aSeznam.Podklady.push_back(std::move(p));
}

class KresleniWms : public ::testing::Test {
protected:
  // Draws as a window does while its maps arrive: the drawing waits for no download, and
  // the program draws again whenever the background downloads have ended. The drawing is
  // whole once one has begun with every download ended and asked for none: a download that
  // ends while the drawing that asked for it still runs (as it may on a busy machine) is
  // drawn by the next one.
  static void KresliAzDoKonce(tWmsPodklady& aSeznam, tPohled& aPohled, const tVykres& aVykres) {
    for (int kolo = 0; kolo < 5; ++kolo) {
      Boolean prerusil = false;
      const bool hotovo = KresliAPockej(kolo, [&] {
        aSeznam.KresliWmsPodklady(aPohled.Platno, aVykres, QRect(0, 0, 200, 100), nullptr, prerusil);
      });
      EXPECT_FALSE(prerusil);
      if (hotovo) return;
    }
    ADD_FAILURE() << "still downloading";
  }

  // One drawing of KresliAzDoKonce and the wait for the downloads it asked for; true when it
  // was the whole drawing.
  template <typename tKresleni>
  static bool KresliAPockej(int aKolo, const tKresleni& aKresli) {
    tHttpCache& cache = *HttpCacheProgramu();
    const bool stahovalo = cache.MaNezpracovanePozadavky();
    aKresli();
    QCoreApplication::processEvents();
    if (aKolo > 0 && !stahovalo && !cache.MaNezpracovanePozadavky()) return true;
    while (cache.MaNezpracovanePozadavky()) QThread::msleep(5);
    return false;
  }

  KresleniWms() {
    NastavHttpCacheProgramu(std::make_unique<tHttpCache>(DocasnaSlozkaTestu() + QStringLiteral("Http-kresleni")));
    WmsCache().Clear();
  }
  ~KresleniWms() override {
    NastavHttpCacheProgramu(nullptr);
    WmsCache().Clear();
  }
};

}  // namespace

TEST_F(KresleniWms, RequestsFollowTheVersionTheSystemAndTheAddress) {
  tWmsPodklad p;
  p.SetServer(QStringLiteral("http://a/wms?map=x"));
  p.NactiSchopnosti(Schopnosti("1.3.0", "EPSG:4326", "L"));
  const tVykres v = VykresSGps();
  const tDlazdiceWms d{0, 0, 100, 50, 512, 256};
  const QString r = SestavPozadavekGetMap(p, QStringLiteral("L"), sswEpsg4326, QStringLiteral("image/png"), d, v, 0x00336699);
  EXPECT_TRUE(r.startsWith(QStringLiteral("&SERVICE=WMS&VERSION=1.3.0&REQUEST=GetMap&LAYERS=L&WIDTH=512&HEIGHT=256"
                                          "&FORMAT=image/png&STYLES=&CRS=EPSG:4326&BBOX=50,15,")))
      << r.toStdString();
  EXPECT_TRUE(r.endsWith(QStringLiteral("&EXCEPTIONS=INIMAGE&TRANSPARENT=true&BGCOLOR=0x996633"))) << r.toStdString();
  const QStringList box130 = QUrlQuery(r).queryItemValue(QStringLiteral("BBOX")).split(u',');
  ASSERT_EQ(box130.size(), 4);
  EXPECT_LT(box130[0].toDouble(), box130[2].toDouble());  // latitudes, south first
  EXPECT_LT(box130[1].toDouble(), box130[3].toDouble());

  // 1.1.1 names SRS and writes longitudes first; an address ending with "&" gets no separator.
  p.SetServer(QStringLiteral("http://a/wms?map=x&"));
  p.NactiSchopnosti(Schopnosti("1.1.1", "EPSG:4326", "L"));
  const QString s = SestavPozadavekGetMap(p, QStringLiteral("L"), sswEpsg4326, QStringLiteral("image/png"), d, v, 0);
  EXPECT_TRUE(s.startsWith(QStringLiteral("SERVICE=WMS&VERSION=1.1.1"))) << s.toStdString();
  const QStringList box111 = QUrlQuery(s).queryItemValue(QStringLiteral("BBOX")).split(u',');
  EXPECT_EQ(box111, (QStringList{box130[1], box130[0], box130[3], box130[2]}));
  EXPECT_EQ(QUrlQuery(s).queryItemValue(QStringLiteral("SRS")), "EPSG:4326");

  // The grids: a box of the tile's size around its centre, north negated for S-JTSK.
  p.SetServer(QStringLiteral("http://a/wms"));
  const QString utm = SestavPozadavekGetMap(p, QStringLiteral("L"), sswEpsg32633, QStringLiteral("image/png"), d, v, 0);
  EXPECT_TRUE(utm.startsWith(QStringLiteral("?SERVICE=WMS")));
  const QStringList boxUtm = QUrlQuery(utm.mid(1)).queryItemValue(QStringLiteral("BBOX")).split(u',');
  EXPECT_NEAR(boxUtm[2].toDouble() - boxUtm[0].toDouble(), 100, 2);
  EXPECT_NEAR((boxUtm[0].toDouble() + boxUtm[2].toDouble()) / 2, 500050, 1);  // 50 m east of 15° E
  const QString jtsk = SestavPozadavekGetMap(p, QStringLiteral("L"), sswEpsg5514, QStringLiteral("image/png"), d, v, 0);
  const QUrlQuery q(jtsk.mid(1));
  EXPECT_EQ(q.queryItemValue(QStringLiteral("SRS")), "EPSG:5514");
  const QStringList boxJtsk = q.queryItemValue(QStringLiteral("BBOX")).split(u',');
  EXPECT_LT(boxJtsk[0].toDouble(), -600000);
  EXPECT_LT(boxJtsk[1].toDouble(), -1000000);
  EXPECT_GT(q.queryItemValue(QStringLiteral("WIDTH")).toInt(), 512);  // the turned tile's box is wider
  EXPECT_TRUE(SestavPozadavekGetMap(p, QStringLiteral("L"), sswNic, QStringLiteral("image/png"), d, v, 0).isEmpty());
}

TEST_F(KresleniWms, LayerNamesAreEncodedForTheAddress) {
  EXPECT_EQ(DejVrstvyDoPozadavku(QStringLiteral("parcely KN,ab&c=d#e,č")), "parcely+KN,ab%26c%3Dd%23e,%C4%8D");
}

TEST_F(KresleniWms, FormatsAndSystemsFollowTheServerAndTheLayers) {
  tWmsPodklad p;
  p.NactiSchopnosti(Schopnosti("1.3.0", "EPSG:102067 EPSG:32633", "L"));
  EXPECT_EQ(DejSouradnySystemWms(p.Vrstvy()), sswEpsg102067);
  p.NactiSchopnosti(Schopnosti("1.3.0", "EPSG:32633", "L"));
  EXPECT_EQ(DejSouradnySystemWms(p.Vrstvy()), sswEpsg32633);
  p.NactiSchopnosti(Schopnosti("1.3.0", "EPSG:3857", "L"));
  EXPECT_EQ(DejSouradnySystemWms(p.Vrstvy()), sswNic);
  EXPECT_EQ(DejFormatWms(p), "image/png");
  p.FormatDat = WmsJpeg;  // not offered: PNG stays
  EXPECT_EQ(DejFormatWms(p), "image/png");
}

TEST_F(KresleniWms, TilesAreFetchedDrawnWithTheirOpacityAndKeptInMemory) {
  tServerHttpTestu server([](const QByteArray& aCil) {
    if (aCil.contains("GetCapabilities")) return tServerHttpTestu::tOdpoved{200, Schopnosti("1.3.0", "EPSG:4326", "parcely KN")};
    return tServerHttpTestu::tOdpoved{200, Png(qRgb(255, 0, 0))};
  });
  tWmsPodklady seznam;
  seznam.NastavZobrazitPodklady(true);
  auto p = std::make_unique<tWmsPodklad>();
  p->SetServer(server.Adresa() + QStringLiteral("/wms"));
  p->NastavKryti(0.5f);
  seznam.Podklady.push_back(std::move(p));
  const tVykres v = VykresSGps();
  tPohled pohled;
  Boolean prerusil = false;
  KresliAzDoKonce(seznam, pohled, v);
  // Half-covering red over white.
  const QRgb b = pohled.Bod(100, 50);
  EXPECT_NEAR(qRed(b), 255, 2);
  EXPECT_NEAR(qGreen(b), 128, 3);
  const QStringList pozadavky = server.Pozadavky();
  ASSERT_GE(pozadavky.size(), 2);
  const QUrlQuery q = Dotaz(pozadavky[1]);
  EXPECT_EQ(q.queryItemValue(QStringLiteral("REQUEST")), "GetMap");
  EXPECT_EQ(q.queryItemValue(QStringLiteral("LAYERS"), QUrl::FullyEncoded), "parcely+KN");
  // 20 × 10 m in view, tiles of 51.2 m from the origin: one tile covers it all.
  EXPECT_EQ(pozadavky.size(), 2);

  // Panning within the same tile asks nobody again: the picture comes from memory.
  pohled.Platno.PosunX = 5;
  seznam.KresliWmsPodklady(pohled.Platno, v, QRect(0, 0, 200, 100), nullptr, prerusil);
  EXPECT_EQ(server.PocetPozadavku(), 2);
  EXPECT_EQ(WmsCache().Pocet(), 1u);
  // A brightness of -100 turns the picture black.
  seznam.Podklady[0]->Jas = -100;
  seznam.Podklady[0]->NastavKryti(1);
  seznam.KresliWmsPodklady(pohled.Platno, v, QRect(0, 0, 200, 100), nullptr, prerusil);
  EXPECT_EQ(pohled.Bod(100, 50) & 0xFFFFFF, 0u);
}

TEST_F(KresleniWms, NothingIsAskedWithoutGpsAndFailuresAreReportedOnce) {
  tServerHttpTestu server([](const QByteArray& aCil) {
    if (aCil.startsWith("/bez")) return tServerHttpTestu::tOdpoved{200, Schopnosti("1.3.0", "EPSG:3857", "L")};
    if (aCil.contains("GetCapabilities")) return tServerHttpTestu::tOdpoved{200, Schopnosti("1.3.0", "EPSG:4326", "L")};
    return tServerHttpTestu::tOdpoved{503, {}};
  });
  tWmsPodklady seznam;
  seznam.NastavZobrazitPodklady(true);
  for (const char* cesta : {"/bez", "/chyba"}) {
    auto p = std::make_unique<tWmsPodklad>();
    p->SetServer(server.Adresa() + QLatin1String(cesta));
    seznam.Podklady.push_back(std::move(p));
  }
  tPohled pohled;
  Boolean prerusil = false;
  seznam.KresliWmsPodklady(pohled.Platno, tVykres(), QRect(0, 0, 200, 100), nullptr, prerusil);
  EXPECT_EQ(server.PocetPozadavku(), 0);

  // A view across four tiles of 256 m: each failure is told once, not once per tile.
  pohled.Platno.fKX = 2;
  pohled.Platno.fKY = -2;
  pohled.Platno.PosunX = 200;
  ZaznamDialogu().Vymaz();
  const tVykres v = VykresSGps();
  KresliAzDoKonce(seznam, pohled, v);
  // The messages show once the drawing is done.
  QCoreApplication::processEvents();
  const QStringList zpravy = ZaznamDialogu().Texty();
  ASSERT_EQ(zpravy.size(), 2) << zpravy.join(u'|').toStdString();
  EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Stažení podkladů z WMS serveru ") + server.Adresa() + "/bez"));
  EXPECT_TRUE(zpravy[1].startsWith(QStringLiteral("Při komunikaci s WMS serverem došlo k chybě.")));
  EXPECT_TRUE(seznam.Podklady[0]->ChybaVKomunikaci);
  EXPECT_TRUE(seznam.Podklady[1]->ChybaVKomunikaci);
  // With communication interrupted, the next redraw downloads nothing.
  const int pocet = server.PocetPozadavku();
  seznam.KresliWmsPodklady(pohled.Platno, v, QRect(0, 0, 200, 100), nullptr, prerusil);
  QCoreApplication::processEvents();
  EXPECT_EQ(server.PocetPozadavku(), pocet);
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 2);
}

// A server that offers only S-JTSK (EPSG:5514) draws a square of 4 × 4 m of its grid
// where the border of two tiles of the plan runs: the plan shows it where it lies, once,
// within one pixel (the grid is turned some 7° against the plan and its boxes are larger
// than the tiles).
TEST_F(KresleniWms, ABackgroundInSJtskLandsWhereItLiesOnce) {
  const tVykres v = VykresSGps();
  tBod stred{};
  ASSERT_TRUE(PrevedLokalniSouradniceNaJtsk(v.GpsPoziceSirka, v.GpsPoziceDelka, 51.2, 5, stred));
  // EPSG:5514 east and north are the grid's Y and X negated.
  const double e0 = -stred.xx, n0 = -stred.yy;
  const QPointF ctverec[4] = {{e0 - 2, n0 - 2}, {e0 + 2, n0 - 2}, {e0 + 2, n0 + 2}, {e0 - 2, n0 + 2}};
  tServerHttpTestu server([&](const QByteArray& aCil) {
    if (aCil.contains("GetCapabilities")) return tServerHttpTestu::tOdpoved{200, Schopnosti("1.3.0", "EPSG:5514", "L")};
    const QUrlQuery q = Dotaz(QString::fromLatin1(aCil));
    const QStringList box = q.queryItemValue(QStringLiteral("BBOX")).split(u',');
    const int w = q.queryItemValue(QStringLiteral("WIDTH")).toInt(), h = q.queryItemValue(QStringLiteral("HEIGHT")).toInt();
    if (q.queryItemValue(QStringLiteral("CRS")) != QLatin1String("EPSG:5514") || box.size() != 4 || w <= 0 || h <= 0)
      return tServerHttpTestu::tOdpoved{400, {}};
    const double e1 = box[0].toDouble(), n1 = box[1].toDouble(), e2 = box[2].toDouble(), n2 = box[3].toDouble();
    QImage obraz(w, h, QImage::Format_ARGB32);
    obraz.fill(Qt::transparent);
    QPolygonF mnohouhelnik;
    for (const QPointF& r : ctverec) mnohouhelnik << QPointF((r.x() - e1) / (e2 - e1) * w, (n2 - r.y()) / (n2 - n1) * h);
    QPainter malir(&obraz);
    malir.setPen(Qt::NoPen);
    malir.setBrush(QColor(255, 0, 0));
    malir.drawPolygon(mnohouhelnik);
    malir.end();
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    obraz.save(&b, "PNG");
    return tServerHttpTestu::tOdpoved{200, png};
  });
  tWmsPodklady seznam;
  ZobrazServer(seznam, server);
  // 20 × 10 m from x = 41.2: across the border of the tiles at 51.2 m.
  tPohled pohled;
  pohled.Platno.PosunX = 41.2;
  KresliAzDoKonce(seznam, pohled, v);
  ASSERT_GE(server.PocetPozadavku(), 3) << "the capabilities and two tiles";

  // Where the square lies in the view's pixels, its corners taken back from the grid.
  QPolygonF ocekavany;
  for (const QPointF& r : ctverec) {
    double sirka = 0, delka = 0, x = 0, y = 0;
    ASSERT_TRUE(PrevedJtskNaWgs84(tBod{-r.x(), -r.y()}, sirka, delka));
    ASSERT_TRUE(PrevedGpsNaLokalniSouradnice(v.GpsPoziceSirka, v.GpsPoziceDelka, sirka, delka, x, y));
    ocekavany << QPointF((x - 41.2) * 10, (10 - y) * 10);
  }
  const auto odHrany = [&](QPointF aBod) {
    double d = 1e9;
    for (int i = 0; i < 4; ++i) {
      const QLineF hrana(ocekavany[i], ocekavany[(i + 1) % 4]);
      const QPointF u = hrana.p2() - hrana.p1();
      const double t = std::clamp(QPointF::dotProduct(aBod - hrana.p1(), u) / QPointF::dotProduct(u, u), 0.0, 1.0);
      d = std::min(d, QLineF(aBod, hrana.p1() + t * u).length());
    }
    return d;
  };
  pohled.Platno.UniCanvas->EndDraw();
  int cervenych = 0, chyb = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const QPointF bod(x + 0.5, y + 0.5);
      const QRgb c = pohled.Obraz.pixel(x, y);
      const bool cervena = qRed(c) > 200 && qGreen(c) < 80, bila = qRed(c) > 200 && qGreen(c) > 200;
      cervenych += cervena;
      if (odHrany(bod) <= 1) continue;  // within a pixel of an edge either is right
      const bool uvnitr = ocekavany.containsPoint(bod, Qt::OddEvenFill);
      if (uvnitr ? !cervena : !bila) ++chyb;
    }
  EXPECT_EQ(chyb, 0) << cervenych << " red pixels";
  EXPECT_NEAR(cervenych, 1600, 120) << "16 m² at 10 pixels a metre, drawn once";
}

// The drawing waits for no server: tiles still on their way are left out and drawn by the
// drawing after they arrive, which the program is told of.
TEST_F(KresleniWms, TheDrawingNeverWaitsForTheNetwork) {
  tServerHttpTestu server([](const QByteArray& aCil) {
    QThread::msleep(aCil.contains("GetCapabilities") ? 300 : 1500);
    if (aCil.contains("GetCapabilities")) return tServerHttpTestu::tOdpoved{200, Schopnosti("1.3.0", "EPSG:4326", "L")};
    return tServerHttpTestu::tOdpoved{200, Png(qRgb(255, 0, 0))};
  });
  std::atomic<int> oznameni{0};
  NastavPoStazeniNaPozadi([&] { ++oznameni; });
  tWmsPodklady seznam;
  ZobrazServer(seznam, server);
  const tVykres v = VykresSGps();
  tPohled pohled;
  tHttpCache& cache = *HttpCacheProgramu();
  const auto cervena = [&] { return qRed(pohled.Bod(100, 50)) > 200 && qGreen(pohled.Bod(100, 50)) < 100; };
  int kresleni = 0;
  for (; kresleni < 10 && !cervena(); ++kresleni) {
    QElapsedTimer cas;
    cas.start();
    Boolean prerusil = false;
    seznam.KresliWmsPodklady(pohled.Platno, v, QRect(0, 0, 200, 100), nullptr, prerusil);
    EXPECT_LT(cas.elapsed(), 500) << "the drawing waited";
    while (cache.MaNezpracovanePozadavky()) QThread::msleep(5);
  }
  EXPECT_EQ(kresleni, 3) << "the capabilities, the tile, then the picture";
  EXPECT_EQ(oznameni, 2);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join(u'|').toStdString();
  NastavPoStazeniNaPozadi({});
}

namespace {

// The user reads each message and closes it with Enter, which the input service notes as
// a wish to stop a drawing under way.
class tZpravyZaviraEnter : public iDialogovaSluzba {
public:
  tTlacitko Zobraz(const tZpravaDialogu& aZprava) override {
    Texty << aZprava.Text;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(qApp, &enter);
    return tTlacitko::OK;
  }
  void Pipni() override {}
  QStringList Texty;
};

}  // namespace

// A tile the server fails to give costs that tile only: the drawing goes on with the rest
// of the map and the message waits until it is done, naming the request whole; once the
// user allows the communication again, the next drawings fetch the tile.
TEST_F(KresleniWms, AFailedTileCostsOnlyThatTileAndComesWhenAllowedAgain) {
  std::atomic<bool> selhava{true};
  tServerHttpTestu server([&](const QByteArray& aCil) {
    if (aCil.contains("GetCapabilities")) return tServerHttpTestu::tOdpoved{200, Schopnosti("1.3.0", "EPSG:4326", "L")};
    // The tile drawn first: south-west of the plan's origin, 50° N 15° E.
    const QStringList box = Dotaz(QString::fromLatin1(aCil)).queryItemValue(QStringLiteral("BBOX")).split(u',');
    if (selhava && box.size() == 4 && std::abs(box[2].toDouble() - 50) < 1e-4 && std::abs(box[1].toDouble() - 15) < 1e-4)
      return tServerHttpTestu::tOdpoved{500, "Internal Server Error"};
    return tServerHttpTestu::tOdpoved{200, Png(qRgb(255, 0, 0))};
  });
  tZpravyZaviraEnter zpravy;
  NastavDialogovouSluzbu(&zpravy);
  tWmsPodklady seznam;
  ZobrazServer(seznam, server);
  const tVykres v = VykresSGps();
  // 100 × 50 m from (200, -40) across four tiles of 256 m, their corner at pixel (112, 20).
  tPohled pohled;
  pohled.Platno.fKX = 2;
  pohled.Platno.fKY = -2;
  pohled.Platno.PosunX = 200;
  pohled.Platno.LimX1 = 200;
  pohled.Platno.LimX2 = 300;
  pohled.Platno.LimY1 = -40;
  pohled.Platno.LimY2 = 10;
  const auto cervena = [&](int x, int y) { return qRed(pohled.Bod(x, y)) > 200 && qGreen(pohled.Bod(x, y)) < 80; };
  // Draws as a window does, stopping at the user's input since the drawing began.
  const auto kresli = [&] {
    Boolean prerusil = false;
    for (int kolo = 0; kolo < 5; ++kolo) {
      prerusil = false;
      const uint64_t znacka = ZnackaVstupu();
      if (KresliAPockej(kolo, [&] { seznam.KresliWmsPodklady(pohled.Platno, v, QRect(0, 0, 200, 100), &znacka, prerusil); }))
        break;
    }
    return prerusil;
  };
  EXPECT_FALSE(kresli());
  EXPECT_FALSE(cervena(50, 60)) << "the failed tile";
  EXPECT_TRUE(cervena(150, 60));
  EXPECT_TRUE(cervena(50, 10));
  EXPECT_TRUE(cervena(150, 10));
  ASSERT_EQ(zpravy.Texty.size(), 1) << zpravy.Texty.join(u'|').toStdString();
  const QString& zprava = zpravy.Texty[0];
  EXPECT_TRUE(zprava.startsWith(QStringLiteral("Při komunikaci s WMS serverem došlo k chybě."))) << zprava.toStdString();
  const QString pozadavek = zprava.mid(zprava.indexOf(QStringLiteral("Požadavek: ")) + 11);
  EXPECT_TRUE(pozadavek.startsWith(server.Adresa() + QStringLiteral("/wms?SERVICE=WMS&VERSION=1.3.0&REQUEST=GetMap&LAYERS=L")))
      << pozadavek.toStdString();
  EXPECT_TRUE(pozadavek.endsWith(QStringLiteral("&TRANSPARENT=true&BGCOLOR=0x996633"))) << pozadavek.toStdString();
  EXPECT_TRUE(seznam.Podklady[0]->ChybaVKomunikaci);

  selhava = false;
  seznam.Podklady[0]->ChybaVKomunikaci = false;
  EXPECT_FALSE(kresli());
  EXPECT_TRUE(cervena(50, 60));
  EXPECT_EQ(zpravy.Texty.size(), 1);
  NastavDialogovouSluzbu(&ZaznamDialogu());
}
