#include "testing/TestSupport.h"
#include "web/HttpCache.h"
#include "testing/ServerHttpTestu.h"
#include "web/tests/SouboryTestu.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

TEST(HttpCache, NamesAreGroupedSha1AndTheEmptyTextHasNone) {
  EXPECT_EQ(DejNazevCache(QStringLiteral("abc")), "A9993E3647-06816ABA3E-25717850C2-6C9CD0D89D");
  EXPECT_EQ(DejNazevCache(QString()), "");
  // Requests that differ only in letter case are different entries.
  EXPECT_NE(DejNazevCache(QStringLiteral("LAYERS=a")), DejNazevCache(QStringLiteral("LAYERS=A")));
}

TEST(HttpCache, CacheFilesRoundTripAndDamagedOnesAreMisses) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("polozka.dat");
  const QByteArray data("\x89PNG obsah", 10);
  tHttpCache::ZapisSouborCache(soubor, QStringLiteral("http://mapy.example/wms?žluť"), nullptr, &data);
  const QByteArray cely = NactiSoubor(soubor);
  EXPECT_TRUE(cely.startsWith(QByteArray("HTP\x1A", 4)));
  EXPECT_EQ(qFromLittleEndian<uint16_t>(cely.constData() + 4), 6250);
  QString url;
  QStringList druhy{QStringLiteral("x")};
  QByteArray vystup;
  ASSERT_TRUE(tHttpCache::NactiSouborCache(soubor, &url, &druhy, &vystup));
  EXPECT_EQ(url, "http://mapy.example/wms?žluť");
  EXPECT_TRUE(druhy.isEmpty());
  EXPECT_EQ(vystup, data);

  // A file of version 5250 gives its answer but no texts.
  QByteArray stary = cely;
  qToLittleEndian<uint16_t>(5250, stary.data() + 4);
  ZapisSoubor(soubor, stary);
  ASSERT_TRUE(tHttpCache::NactiSouborCache(soubor, &url, nullptr, &vystup));
  EXPECT_TRUE(url.isEmpty());
  EXPECT_EQ(vystup, data);

  // Every cut of the file, a wrong signature and lengths beyond its end are misses.
  for (qsizetype delka = 0; delka < cely.size(); ++delka) {
    ZapisSoubor(soubor, cely.left(delka));
    EXPECT_FALSE(tHttpCache::NactiSouborCache(soubor, nullptr, nullptr, &vystup)) << delka;
  }
  QByteArray jinyPodpis = cely;
  jinyPodpis[3] = 'X';
  QByteArray dlouhy = cely;
  qToLittleEndian<int32_t>(0x7FFFFFFF, dlouhy.data() + 10);
  for (const QByteArray& spatny : {jinyPodpis, dlouhy}) {
    ZapisSoubor(soubor, spatny);
    EXPECT_FALSE(tHttpCache::NactiSouborCache(soubor, nullptr, nullptr, &vystup));
  }
}

TEST(HttpCache, AnEmptyAnswerIsAHitForFiveMinutesThenDeleted) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("prazdna.dat");
  const QByteArray prazdna;
  tHttpCache::ZapisSouborCache(soubor, QStringLiteral("u"), nullptr, &prazdna);
  QByteArray vystup("x");
  EXPECT_TRUE(tHttpCache::NactiSouborCache(soubor, nullptr, nullptr, &vystup));
  EXPECT_TRUE(vystup.isEmpty());
  Zestarni(soubor, 6.0 / 1440);
  EXPECT_FALSE(tHttpCache::NactiSouborCache(soubor, nullptr, nullptr, &vystup));
  EXPECT_FALSE(QFileInfo::exists(soubor));
}

TEST(HttpCache, DownloadsOnceKeepsTheAnswerAndHonoursTheSources) {
  tServerHttpTestu server([](const QByteArray& aCil) {
    if (aCil.contains("chybi")) return tServerHttpTestu::tOdpoved{404, "nic"};
    return tServerHttpTestu::tOdpoved{200, "odpoved " + aCil};
  });
  tHttpCache cache(DocasnaSlozkaTestu() + QStringLiteral("Http-c"));
  const QString s = server.Adresa() + QStringLiteral("/wms?");
  QByteArray data;
  // Cache-only finds nothing and asks nobody.
  EXPECT_FALSE(cache.StahniSoubor(s, QStringLiteral("A=1"), data, HttpcJenCache, 14, 180));
  EXPECT_EQ(server.PocetPozadavku(), 0);
  ASSERT_TRUE(cache.StahniSoubor(s, QStringLiteral("A=1"), data, HttpcAutomaticky, 14, 180));
  EXPECT_EQ(data, "odpoved /wms?A=1");
  ASSERT_TRUE(cache.StahniSoubor(s, QStringLiteral("A=1"), data, HttpcAutomaticky, 14, 180));
  EXPECT_EQ(server.PocetPozadavku(), 1);
  const QString soubor = cache.CestaNaPolozku(s, QStringLiteral("A=1"));
  QString url;
  ASSERT_TRUE(tHttpCache::NactiSouborCache(soubor, &url, nullptr, &data));
  EXPECT_EQ(url, s + QStringLiteral("A=1"));

  // Older than the online validity: downloaded again; older than the offline validity:
  // cache-only deletes it; without the age check any age serves.
  Zestarni(soubor, 20);
  ASSERT_TRUE(cache.StahniSoubor(s, QStringLiteral("A=1"), data, HttpcAutomaticky, 14, 180));
  EXPECT_EQ(server.PocetPozadavku(), 2);
  Zestarni(soubor, 200);
  EXPECT_TRUE(cache.StahniSoubor(s, QStringLiteral("A=1"), data, HttpcJenCacheBezKontrolyStari, 14, 180));
  EXPECT_FALSE(cache.StahniSoubor(s, QStringLiteral("A=1"), data, HttpcJenCache, 14, 180));
  EXPECT_FALSE(QFileInfo::exists(soubor));

  // A 404 stores nothing.
  EXPECT_FALSE(cache.StahniSoubor(s, QStringLiteral("chybi"), data, HttpcAutomaticky, 14, 180));
  EXPECT_FALSE(QFileInfo::exists(cache.CestaNaPolozku(s, QStringLiteral("chybi"))));
}

TEST(HttpCache, QueuedRequestsDownloadOnceAndAWaiterFindsTheAnswer) {
  tServerHttpTestu server([](const QByteArray& aCil) {
    QThread::msleep(30);
    return tServerHttpTestu::tOdpoved{200, aCil};
  });
  tHttpCache cache(DocasnaSlozkaTestu() + QStringLiteral("Http-fronta"));
  const QString s = server.Adresa() + u'/';
  for (int kolo = 0; kolo < 2; ++kolo)
    for (int i = 0; i < 20; ++i)
      cache.ZajistiStazeniDoCache(s, QStringLiteral("dlazdice%1").arg(i), HttpcAutomaticky, 14, 180);
  // Interrupted communication never downloads.
  cache.ZajistiStazeniDoCache(s, QStringLiteral("jen-cache"), HttpcJenCache, 14, 180);
  QByteArray data;
  for (int i = 19; i >= 0; --i) {
    ASSERT_TRUE(cache.StahniSoubor(s, QStringLiteral("dlazdice%1").arg(i), data, HttpcJenCacheBezKontrolyStari, 14, 180));
    EXPECT_EQ(data, QStringLiteral("/dlazdice%1").arg(i).toLatin1());
  }
  EXPECT_EQ(server.PocetPozadavku(), 20);
  EXPECT_FALSE(cache.MaNezpracovanePozadavky());
  // Once cached, queueing asks nobody.
  cache.ZajistiStazeniDoCache(s, QStringLiteral("dlazdice3"), HttpcAutomaticky, 14, 180);
  EXPECT_FALSE(cache.MaNezpracovanePozadavky());

  // Emptying the server's cache counts the answers it deleted and leaves other files.
  QDir(cache.HlavniSlozka() + DejNazevCache(s)).mkdir(QStringLiteral("podslozka"));
  ZapisSoubor(cache.HlavniSlozka() + DejNazevCache(s) + QStringLiteral("/jiny.txt"), "x");
  ZapisSoubor(cache.HlavniSlozka() + DejNazevCache(s) + QStringLiteral("/VELKA.DAT"), "x");
  EXPECT_EQ(cache.OdstranCacheServeru(s), 21);
  EXPECT_TRUE(QFileInfo::exists(cache.HlavniSlozka() + DejNazevCache(s) + QStringLiteral("/jiny.txt")));
}

TEST(HttpCache, OnlyWebAddressesAreFetched) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("mistni.txt");
  ZapisSoubor(soubor, "tajne");
  for (const QString& url : {QStringLiteral("file://") + soubor, QStringLiteral("ftp://127.0.0.1/x"),
                             QStringLiteral("nesmysl"), QString()})
    EXPECT_FALSE(StahniUrl(url, {}).has_value()) << url.toStdString();
}

TEST(HttpCache, FreeingTheCacheWaitsForRunningDownloadsAndKeepsTheirAnswers) {
  tServerHttpTestu server([](const QByteArray& aCil) {
    QThread::msleep(100);
    return tServerHttpTestu::tOdpoved{200, aCil};
  });
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("Http-konec");
  const QString s = server.Adresa() + u'/';
  QStringList soubory;
  {
    tHttpCache cache(slozka);
    for (int i = 0; i < 8; ++i) {
      cache.ZajistiStazeniDoCache(s, QString::number(i), HttpcAutomaticky, 14, 180);
      soubory << cache.CestaNaPolozku(s, QString::number(i));
    }
    // The server answers one request at a time: once it has the last, every request has
    // been taken by a thread, and the last is still being answered.
    QElapsedTimer cas;
    cas.start();
    while (server.PocetPozadavku() < 8 && cas.elapsed() < 20000) QThread::msleep(5);
    ASSERT_EQ(server.PocetPozadavku(), 8);
  }
  for (const QString& f : soubory) EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
}

namespace {

// A hostile server on the loopback: after its headers it sends one byte every so often,
// or a chunked body without end, as fast as the other side takes it. It counts what it
// sent and stops by itself after a bounded amount and time.
class tZlyServer : public QThread {
public:
  enum tDruh { zsPokapkach, zsBezKonce };
  explicit tZlyServer(tDruh aDruh) : fDruh(aDruh) {
    moveToThread(this);
    start();
    while (fPort == 0) QThread::msleep(1);
  }
  ~tZlyServer() override {
    quit();
    wait();
  }
  QString Adresa() const { return QStringLiteral("http://127.0.0.1:%1/").arg(fPort.load()); }
  qint64 Odeslano() const { return fOdeslano; }

protected:
  void run() override {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    QTimer kapka;
    QTcpSocket* spojeni = nullptr;
    const QByteArray kus(64 * 1024, 'x');
    const auto posli = [&] {
      if (!spojeni || spojeni->state() != QAbstractSocket::ConnectedState || fOdeslano > (256 << 20)) return;
      if (fDruh == zsPokapkach) {
        fOdeslano += std::max<qint64>(0, spojeni->write("x"));
      } else {
        while (spojeni->bytesToWrite() < kus.size() && fOdeslano <= (256 << 20))
          fOdeslano += std::max<qint64>(0, spojeni->write(QByteArray::number(kus.size(), 16) + "\r\n" + kus + "\r\n"));
      }
    };
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
      spojeni = server.nextPendingConnection();
      QObject::connect(spojeni, &QTcpSocket::readyRead, [&] {
        if (!spojeni->readAll().contains("\r\n\r\n")) return;
        spojeni->write(fDruh == zsPokapkach ? "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n"
                                            : "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        if (fDruh == zsPokapkach) kapka.start(100);
        posli();
      });
      QObject::connect(spojeni, &QTcpSocket::bytesWritten, [&] {
        if (fDruh == zsBezKonce) posli();
      });
    });
    QObject::connect(&kapka, &QTimer::timeout, posli);
    // Whatever happens, the server ends within a minute.
    QTimer::singleShot(60000, this, &QThread::quit);
    fPort = server.serverPort();
    exec();
  }

private:
  tDruh fDruh;
  std::atomic<int> fPort{0};
  std::atomic<qint64> fOdeslano{0};
};

struct tLimityTestu {
  explicit tLimityTestu(const tLimityStahovani& aLimity) : fPuvodni(LimityStahovani()) { NastavLimityStahovani(aLimity); }
  ~tLimityTestu() { NastavLimityStahovani(fPuvodni); }
  tLimityStahovani fPuvodni;
};

}  // namespace

// A server that sends a byte now and then holds a request no longer than its deadline,
// though every byte starts the time-out of silence again.
TEST(HttpCache, ARequestEndsAtItsDeadlineHoweverTheServerTrickles) {
  const tLimityTestu limity({1500, 1000, 1 << 20});
  tZlyServer server(tZlyServer::zsPokapkach);
  QElapsedTimer cas;
  cas.start();
  EXPECT_FALSE(StahniUrl(server.Adresa(), {}).has_value());
  EXPECT_LT(cas.elapsed(), 5000);
  EXPECT_GT(server.Odeslano(), 0);
}

// A chunked answer says no length beforehand: it is counted as it arrives and dropped at
// the limit, and the server is not read much beyond it.
TEST(HttpCache, AnEndlessChunkedAnswerStopsAtTheLimit) {
  const tLimityTestu limity({20000, 10000, 1 << 20});
  tZlyServer server(tZlyServer::zsBezKonce);
  QElapsedTimer cas;
  cas.start();
  EXPECT_FALSE(StahniUrl(server.Adresa(), {}).has_value());
  EXPECT_LT(cas.elapsed(), 10000);
  EXPECT_LT(server.Odeslano(), 64 << 20) << "read far beyond the limit";
}
