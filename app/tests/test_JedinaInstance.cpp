/*
 * Checks how a second start of the program finds the running one over a local socket, hands it its
 * parameters and ends. The text format and the choice of files are tested as plain functions.
 * Elsewhere a sender runs in another thread while the test's own thread serves the receiver: a
 * hand-over goes from Posli through the socket to the tPrijemceParametru, then to the callback set
 * by Priprav, which appends it to fOtevrene. SlozkaProjektu is shared by the whole process, so
 * tests that change it put it back.
 */
#include "app/JedinaInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <chrono>
#include <future>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "core/Slozky.h"
#include "testing/TestSupport.h"

namespace {

// The sending side blocks like a second process would, so it runs in a thread while
// this one serves the receiver's events.
template <typename tFunkce>
auto VeVlakne(tFunkce aFunkce) {
  auto vysledek = std::async(std::launch::async, aFunkce);
  // The zero wait only polls the future, so this thread keeps returning to its events. Waiting on
  // the future itself would leave the receiver unserved while the sender blocks.
  while (vysledek.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // One more pass handles what the sender left behind just before it finished.
  QCoreApplication::processEvents();
  return vysledek.get();
}

// The process id keeps test programs running side by side apart, the counter the tests and cases
// within one program.
QString JedinecnyNazev() {
  static int poradi = 0;
  return QStringLiteral("TVL-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++poradi);
}

class JedinaInstance : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodniProjekty = SlozkaProjektu;
    SlozkaProjektu = QStringLiteral("/projekty/");
    fNazev = JedinecnyNazev();
  }
  void TearDown() override { SlozkaProjektu = fPuvodniProjekty; }

  // A receiver that records every hand-over it opens.
  std::unique_ptr<tPrijemceParametru> Prijemce(bool aPripraven, uid_t aUzivatel = geteuid()) {
    auto prijemce = std::make_unique<tPrijemceParametru>(fNazev, aUzivatel);
    // Without this the receiver is like a program still starting: it listens but has no callback
    // to open anything with.
    if (aPripraven) Priprav(*prijemce);
    return prijemce;
  }
  void Priprav(tPrijemceParametru& aPrijemce) {
    // Hand-overs kept so far are opened inside this call. The callback holds the fixture, so the
    // receiver must not outlive it.
    aPrijemce.NastavPlneInicializovano([this](const QStringList& s) { fOtevrene.push_back(s); });
  }
  // Acts as the second start and returns true only when an instance was found and the sending
  // succeeded.
  bool Posli(const QStringList& aParametry, uint32_t aZnacka = ZnackaPredaniParametru) {
    // Copied to a local because [=] would capture this, not the member, and the thread would then
    // read the fixture.
    const QString nazev = fNazev;
    return VeVlakne([=] {
      auto okno = NajdiBeziciInstanci(nazev);
      return okno && PosliParametryInstanci(*okno, aZnacka, aParametry);
    });
  }

  QString fNazev;
  QString fPuvodniProjekty;
  std::vector<QStringList> fOtevrene;
};

}  // namespace

// Each parameter ends with a zero and one more zero closes the text. No parameters thus give one
// zero and a single empty parameter gives two, so the two can be told apart when read back.
TEST(TextPredani, ParametryKoncisNulouAJednouNulouNavic) {
  struct tPripad {
    QStringList Parametry;
    QString Text;
  };
  const tPripad pripady[] = {
      {{}, QString(QChar(0))},
      {{QStringLiteral("a.prj"), QStringLiteral("b c.prj")}, QStringLiteral("a.prj%1b c.prj%1%1").arg(QChar(0))},
      {{QStringLiteral("/D"), QStringLiteral("ž.prj")}, QStringLiteral("/D%1ž.prj%1%1").arg(QChar(0))},
      {{QString()}, QStringLiteral("%1%1").arg(QChar(0))},
  };
  for (const auto& p : pripady) {
    const QByteArray data = TextPredani(p.Parametry);
    // The text is UTF-16, two bytes for each unit, with no byte order mark counted in.
    ASSERT_EQ(data.size(), p.Text.size() * 2) << p.Parametry.join('|').toStdString();
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()), data.size() / 2), p.Text);
    QStringList zpet;
    ASSERT_TRUE(RozlozTextPredani(data, zpet));
    EXPECT_EQ(zpet, p.Parametry);
  }
  // 5 + 1 units for the first name, 7 + 1 for the second and 1 to close make 15 units, or 30
  // bytes.
  EXPECT_EQ(TextPredani({QStringLiteral("a.prj"), QStringLiteral("b c.prj")}).size(), 30);
}

TEST(TextPredani, PoskozenyTextNeniPrijat) {
  // The sizes are explicit because the data contains zero bytes, where a plain C string would end.
  const QByteArray spatne[] = {
      QByteArray(),                       // nothing at all
      QByteArray("a\0\0", 3),             // odd length
      QByteArray("a\0b\0", 4),            // no closing zero
      QByteArray("a\0\0\0", 4),           // the parameter has no zero of its own
  };
  for (const QByteArray& text : spatne) {
    QStringList parametry;
    EXPECT_FALSE(RozlozTextPredani(text, parametry)) << text.toHex().toStdString();
  }
}

TEST(TextPredani, SouboryBezPrepinacuVeSlozceProjektu) {
  const QString puvodni = SlozkaProjektu;
  SlozkaProjektu = QStringLiteral("/projekty/");
  // Names are trimmed and relative ones placed in the project folder; blank ones are dropped.
  // "/data" is dropped like the switches "/D" and "/Potlacit3D", while a path with further slashes
  // stays as it is.
  EXPECT_EQ(SouboryZPredanychParametru({QStringLiteral(" a.prj "), QString(), QStringLiteral("  "),
                                        QStringLiteral("/D"), QStringLiteral("/data"), QStringLiteral("/Potlacit3D"),
                                        QStringLiteral("/home/x/b c.prj")}),
            (QStringList{QStringLiteral("/projekty/a.prj"), QStringLiteral("/home/x/b c.prj")}));
  SlozkaProjektu = puvodni;
}

TEST_F(JedinaInstance, DruhySpustenyPredaParametryAKonci) {
  auto prijemce = Prijemce(true);
  ASSERT_TRUE(prijemce->Posloucha());
  const QString nazev = fNazev;
  // False tells the second start to end, since a running instance was found.
  EXPECT_FALSE(VeVlakne([=] {
    return JeJedinaInstance(true, {QStringLiteral("a.prj"), QStringLiteral("b c.prj")}, nazev);
  }));
  ASSERT_EQ(fOtevrene.size(), 1u);
  EXPECT_EQ(fOtevrene[0], (QStringList{QStringLiteral("/projekty/a.prj"), QStringLiteral("/projekty/b c.prj")}));

  // Without parameters the running instance only comes forward.
  EXPECT_TRUE(Posli({}));
  ASSERT_EQ(fOtevrene.size(), 2u);
  EXPECT_TRUE(fOtevrene[1].isEmpty());

  // Asked not to hand over, it still finds the instance but sends nothing.
  EXPECT_FALSE(VeVlakne([=] { return JeJedinaInstance(false, {QStringLiteral("c.prj")}, nazev); }));
  EXPECT_EQ(fOtevrene.size(), 2u);
}

TEST_F(JedinaInstance, BezBeziciInstanceJeJedina) {
  const QString nazev = fNazev;
  EXPECT_TRUE(VeVlakne([=] { return JeJedinaInstance(true, {QStringLiteral("a.prj")}, nazev); }));
  EXPECT_TRUE(VeVlakne([] { return JeJedinaInstance(true, {}, QString()); }));
}

TEST_F(JedinaInstance, ZpravaNaDrateMaZnackuDelkuATextSUkoncenim) {
  QLocalServer server;
  // A bare server takes the receiver's place so that the bytes can be seen as they arrive.
  ASSERT_TRUE(server.listen(NazevKanaluInstance(fNazev)));
  QByteArray prijato;
  QObject::connect(&server, &QLocalServer::newConnection, [&] {
    QLocalSocket* s = server.nextPendingConnection();
    // The socket pointer is captured by value because the outer lambda's local is gone when data
    // arrives.
    QObject::connect(s, &QLocalSocket::readyRead, [&, s] {
      prijato += s->readAll();
      // The whole message is 4 bytes of tag, 4 of length and 30 of text. A stream may bring it in
      // pieces, so the answer, a little-endian 1, waits until all 38 are there.
      if (prijato.size() == 38) s->write(QByteArray("\x01\0\0\0", 4));
    });
  });
  EXPECT_TRUE(Posli({QStringLiteral("a.prj"), QStringLiteral("b c.prj")}));
  ASSERT_EQ(prijato.size(), 38);
  // Both numbers are little-endian: the tag 0x6D2AC478, then 0x1E = 30, which counts the text
  // without these 8 bytes.
  EXPECT_EQ(prijato.left(8), QByteArray("\x78\xC4\x2A\x6D\x1E\0\0\0", 8));
  EXPECT_EQ(prijato.mid(8), TextPredani({QStringLiteral("a.prj"), QStringLiteral("b c.prj")}));
}

// A hand-over that arrives while the program is still starting is kept, not lost.
TEST_F(JedinaInstance, PredaniBehemStartuSeOtevrePoStartu) {
  auto prijemce = Prijemce(false);
  EXPECT_TRUE(Posli({QStringLiteral("a.prj")}));
  EXPECT_TRUE(Posli({QStringLiteral("/tmp/b.prj")}));
  // Both senders have already been told of success, although nothing has been opened yet.
  EXPECT_TRUE(fOtevrene.empty());
  Priprav(*prijemce);
  ASSERT_EQ(fOtevrene.size(), 2u);
  EXPECT_EQ(fOtevrene[0], QStringList{QStringLiteral("/projekty/a.prj")});
  EXPECT_EQ(fOtevrene[1], QStringList{QStringLiteral("/tmp/b.prj")});
}

// Hand-overs kept during the start are bounded; the senders beyond are refused.
TEST_F(JedinaInstance, OdlozenychPredaniJeOmezenePocet) {
  auto prijemce = Prijemce(false);
  int prijato = 0;
  // Each accepted hand-over adds 1, and the three tries beyond the limit add 0.
  for (size_t i = 0; i < MaxOdlozenychPredani + 3; ++i) prijato += Posli({QStringLiteral("%1.prj").arg(i)});
  EXPECT_EQ(prijato, static_cast<int>(MaxOdlozenychPredani));
  Priprav(*prijemce);
  EXPECT_EQ(fOtevrene.size(), MaxOdlozenychPredani);
  // Once the callback is set, hand-overs are opened at once and the limit on kept ones no longer
  // stops them.
  EXPECT_TRUE(Posli({QStringLiteral("dalsi.prj")}));
  EXPECT_EQ(fOtevrene.size(), MaxOdlozenychPredani + 1);
}

TEST_F(JedinaInstance, CiziZpravuOdmitne) {
  struct tPripad {
    const char* Popis;
    bool JinyUzivatel;
    uint32_t Znacka;
    QStringList Parametry;
  };
  // The wrong tag differs from the right one by 1. In the last case the characters alone take
  // about MaxDelkaPredani bytes, and the two zeros after them add 4 more, which passes the limit.
  const tPripad pripady[] = {
      {"wrong tag", false, 0x6D2AC479, {QStringLiteral("a.prj")}},
      {"another user", true, ZnackaPredaniParametru, {QStringLiteral("a.prj")}},
      {"too long", false, ZnackaPredaniParametru, {QString(MaxDelkaPredani / 2, QLatin1Char('x'))}},
  };
  for (const auto& p : pripady) {
    fNazev = JedinecnyNazev();
    // Expecting the user id one higher makes this process itself the stranger. No sender here
    // could then succeed, so the proper hand-over below is tried only in the other cases.
    auto prijemce = Prijemce(true, p.JinyUzivatel ? geteuid() + 1 : geteuid());
    EXPECT_FALSE(Posli(p.Parametry, p.Znacka)) << p.Popis;
    EXPECT_TRUE(fOtevrene.empty()) << p.Popis;
    // The receiver goes on serving proper hand-overs.
    if (!p.JinyUzivatel) {
      EXPECT_TRUE(Posli({QStringLiteral("a.prj")})) << p.Popis;
      EXPECT_EQ(fOtevrene.size(), 1u) << p.Popis;
    }
    // The proper hand-over was recorded, and would fail the next case's check for an empty list.
    fOtevrene.clear();
  }
}

// Connections that never send anything are bounded: two hundred of them neither use up
// the program's file handles nor hold up the hand-over of a second start.
TEST_F(JedinaInstance, StojiciSpojeniNeblokujiPredani) {
  auto prijemce = Prijemce(true);
  const QByteArray cesta = QFile::encodeName(NazevKanaluInstance(fNazev));
  sockaddr_un adresa{};
  adresa.sun_family = AF_UNIX;
  // Strictly less, so that the zeroed structure keeps a closing zero after the path.
  ASSERT_LT(static_cast<size_t>(cesta.size()), sizeof(adresa.sun_path));
  std::memcpy(adresa.sun_path, cesta.constData(), cesta.size());
  std::vector<int> stojici;
  for (int i = 0; i < 200; ++i) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&adresa), sizeof(adresa)), 0) << i;
    stojici.push_back(fd);
    // Lets the receiver accept as the connections come. A full queue would make the blocking
    // connect wait for a receiver served by this very thread.
    QCoreApplication::processEvents();
  }
  // processEvents alone does not carry out deleteLater here, so sockets released that way would
  // still be counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_LE(prijemce->findChildren<QLocalSocket*>().size(), static_cast<qsizetype>(MaxNevyrizenychSpojeni));

  const auto zacatek = std::chrono::steady_clock::now();
  EXPECT_TRUE(Posli({QStringLiteral("a.prj")}));
  EXPECT_LT(std::chrono::steady_clock::now() - zacatek, std::chrono::seconds(2));
  EXPECT_EQ(fOtevrene.size(), 1u);
  // Closed only now, so that the hand-over above had to get past them.
  for (int fd : stojici) ::close(fd);
}

TEST_F(JedinaInstance, UzivatelProtistranyJeTentyz) {
  QLocalServer server;
  ASSERT_TRUE(server.listen(NazevKanaluInstance(fNazev)));
  QLocalSocket klient;
  klient.connectToServer(server.fullServerName());
  // Both ends can wait in one thread because the system completes the connection before the server
  // accepts it.
  ASSERT_TRUE(klient.waitForConnected(1000));
  ASSERT_TRUE(server.waitForNewConnection(1000));
  QLocalSocket* druha = server.nextPendingConnection();
  uid_t uzivatel = 0;
  ASSERT_TRUE(UzivatelProtistrany(druha->socketDescriptor(), uzivatel));
  EXPECT_EQ(uzivatel, geteuid());
  EXPECT_FALSE(UzivatelProtistrany(-1, uzivatel));
}

TEST_F(JedinaInstance, OpustenySocketNahradi) {
  // A crashed instance leaves its socket file behind with nobody listening.
  const QByteArray cesta = QFile::encodeName(NazevKanaluInstance(fNazev));
  sockaddr_un adresa{};
  adresa.sun_family = AF_UNIX;
  ASSERT_LT(static_cast<size_t>(cesta.size()), sizeof(adresa.sun_path));
  std::memcpy(adresa.sun_path, cesta.constData(), cesta.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // bind creates the socket file and close does not remove it. As listen was never called, a
  // connection to it is refused.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adresa), sizeof(adresa)), 0);
  ::close(fd);
  ASSERT_TRUE(QFile::exists(QFile::decodeName(cesta)));

  auto prijemce = Prijemce(true);
  EXPECT_TRUE(prijemce->Posloucha());
  // A live instance is never pushed aside.
  auto druhy = std::make_unique<tPrijemceParametru>(fNazev);
  EXPECT_FALSE(druhy->Posloucha());
  EXPECT_TRUE(Posli({QStringLiteral("a.prj")}));
  EXPECT_EQ(fOtevrene.size(), 1u);
}

// Without a runtime folder the socket lies in a folder of the user's own, never straight
// in the shared temporary folder, where another user could take its name first.
TEST_F(JedinaInstance, BezBehovehoAdresareJeKanalVeVlastniSlozce) {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR"), tmp = qgetenv("TMPDIR");
  qunsetenv("XDG_RUNTIME_DIR");
  // Plays the shared temporary folder: open to everyone, with the sticky bit set.
  const QString docasna = DocasnaSlozkaTestu() + QStringLiteral("sdilena");
  QDir().mkpath(docasna);
  ::chmod(QFile::encodeName(docasna).constData(), 01777);
  qputenv("TMPDIR", QFile::encodeName(docasna));
  const QString vlastni = docasna + QStringLiteral("/tvl-%1").arg(geteuid());
  const QString jina = DocasnaSlozkaTestu() + QStringLiteral("jina");
  QDir().mkpath(jina);
  struct tPripad {
    const char* Popis;
    std::function<bool()> Priprav;  // false: the case cannot be made here
    // Whether the folder named after the user is to be used; false means another one must be
    // chosen instead.
    bool VTeDocasne;
  } pripady[] = {
      {"none yet", [] { return true; }, true},
      {"own folder open to all",
       [&] { return QDir().mkpath(vlastni) && ::chmod(QFile::encodeName(vlastni).constData(), 0777) == 0; }, true},
      {"a link to another folder", [&] { return QFile::link(jina, vlastni); }, false},
      {"another user's folder",
       [&] { return QDir().mkpath(vlastni) && ::chown(QFile::encodeName(vlastni).constData(), geteuid() + 1, 0) == 0; },
       false},
  };
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Popis);
    // The link goes first, so that the recursive removal cannot follow it into the other folder.
    // On a real folder this call fails and the next line does the work.
    QFile::remove(vlastni);
    QDir(vlastni).removeRecursively();
    // Giving a folder to another user usually needs root, so that case is skipped elsewhere.
    if (!p.Priprav()) continue;
    const QString slozka = SlozkaKanaluInstance();
    ASSERT_FALSE(slozka.isEmpty());
    EXPECT_EQ(slozka == vlastni, p.VTeDocasne) << slozka.toStdString();
    struct stat s {};
    // lstat looks at the entry itself; stat would follow a link and report its target as a folder.
    ASSERT_EQ(::lstat(QFile::encodeName(slozka).constData(), &s), 0);
    EXPECT_TRUE(S_ISDIR(s.st_mode));
    EXPECT_EQ(s.st_uid, geteuid());
    // The folder that was open to all is kept, but its rights must have been narrowed from 0777 to
    // 0700.
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    EXPECT_EQ(QFileInfo(NazevKanaluInstance(fNazev)).absolutePath(), slozka);
    // The hand-over works there.
    fNazev = JedinecnyNazev();
    auto prijemce = Prijemce(true);
    EXPECT_TRUE(prijemce->Posloucha());
    EXPECT_TRUE(Posli({QStringLiteral("a.prj")}));
  }
  QFile::remove(vlastni);
  QDir(vlastni).removeRecursively();
  qputenv("XDG_RUNTIME_DIR", runtime);
  if (tmp.isEmpty())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", tmp);
}
