#include "project/BezpecneUlozeni.h"

#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <ctime>

namespace {
// Content that tells whether a file is one whole version: a generation number, then
// bytes that follow from it, to a fixed length.
constexpr int64_t DelkaObsahu = 1 << 20;

uint8_t BajtObsahu(uint32_t aGenerace, int64_t i) { return static_cast<uint8_t>((aGenerace * 131 + i * 7) >> 2); }

void ZapisObsah(TStream& s, uint32_t aGenerace) {
  s.WriteValue<uint32_t>(aGenerace);
  std::vector<uint8_t> blok(4096);
  for (int64_t i = 4; i < DelkaObsahu; i += static_cast<int64_t>(blok.size())) {
    const int64_t n = std::min<int64_t>(static_cast<int64_t>(blok.size()), DelkaObsahu - i);
    for (int64_t j = 0; j < n; ++j) blok[static_cast<size_t>(j)] = BajtObsahu(aGenerace, i + j);
    s.WriteBuffer(blok.data(), n);
  }
}

// The generation of a whole file, -1 for a missing or damaged one.
int64_t GeneraceSouboru(const QString& aSoubor) {
  QFile f(aSoubor);
  if (!f.open(QIODevice::ReadOnly) || f.size() != DelkaObsahu) return -1;
  const QByteArray d = f.readAll();
  uint32_t g;
  std::memcpy(&g, d.constData(), 4);
  for (int64_t i = 4; i < DelkaObsahu; ++i)
    if (static_cast<uint8_t>(d.at(static_cast<qsizetype>(i))) != BajtObsahu(g, i)) return -1;
  return g;
}

void Uloz(const QString& aSoubor, uint32_t aGenerace, tSouboroveKroky& aKroky = VychoziSouboroveKroky()) {
  BezpecneUloz(aSoubor, true, VelikostBufferuUkladani, [&](TStream& s) { ZapisObsah(s, aGenerace); }, aKroky);
}

QStringList DocasneSoubory(const QString& aSlozka) {
  return QDir(aSlozka).entryList({QStringLiteral("*.~tmp*")}, QDir::Files | QDir::Hidden);
}

// Makes one step of the save fail the way a full disk or a failing device does.
class tChybnyKrok : public tSouboroveKroky {
public:
  enum tKrok { kVytvor, kZapis, kDokonci, kNahrad };
  explicit tChybnyKrok(tKrok aKrok) : fKrok(aKrok) {}

  int Vytvor(const QString& aSoubor, QString& aDocasny) override {
    if (fKrok == kVytvor) throw EFOpenError(QStringLiteral("nelze vytvořit"));
    return tSouboroveKroky::Vytvor(aSoubor, aDocasny);
  }
  int64_t Zapis(int aSoubor, const void* aData, int64_t aPocet) override {
    // The disk fills up half-way through the file.
    if (fKrok == kZapis && fZapsano + aPocet > DelkaObsahu / 2) {
      errno = ENOSPC;
      return -1;
    }
    fZapsano += aPocet;
    return tSouboroveKroky::Zapis(aSoubor, aData, aPocet);
  }
  void DokonciAZavri(int aSoubor, const QString& aNazev) override {
    tSouboroveKroky::DokonciAZavri(aSoubor, aNazev);
    if (fKrok == kDokonci) throw EWriteError(QStringLiteral("fsync selhal"));
  }
  void Nahrad(const QString& aZdroj, const QString& aCil) override {
    if (fKrok == kNahrad) throw EWriteError(QStringLiteral("rename selhal"));
    tSouboroveKroky::Nahrad(aZdroj, aCil);
  }

private:
  tKrok fKrok;
  int64_t fZapsano = 0;
};
}  // namespace

TEST(BezpecneUlozeni, PrepsaniNechaSouborAZalohuBezDocasnych) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("garden.prj");
  Uloz(soubor, 1);
  EXPECT_EQ(GeneraceSouboru(soubor), 1);
  EXPECT_FALSE(QFile::exists(slozka + QStringLiteral("garden.bak")));  // nothing to back up

  ASSERT_EQ(::chmod(QFile::encodeName(soubor).constData(), 0640), 0);
  Uloz(soubor, 2);
  EXPECT_EQ(GeneraceSouboru(soubor), 2);
  EXPECT_EQ(GeneraceSouboru(slozka + QStringLiteral("garden.bak")), 1);
  EXPECT_TRUE(DocasneSoubory(slozka).isEmpty());
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(soubor).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(BezpecneUlozeni, ZapisSeVraciAUnbufferovanyZapisDaStejnyObsah) {
  const QString slozka = DocasnaSlozkaTestu();
  // A writer that patches its length in afterwards, once buffered and once unbuffered.
  for (const Integer buffer : {VelikostBufferuUkladani, 0}) {
    const QString soubor = slozka + QStringLiteral("delka%1.dat").arg(buffer);
    BezpecneUloz(soubor, false, buffer, [](TStream& s) {
      s.WriteValue<int32_t>(0);
      for (int i = 0; i < 10000; ++i) s.WriteValue<int32_t>(i);
      const int64_t konec = s.Position();
      s.SetPosition(0);
      s.WriteValue<int32_t>(static_cast<int32_t>(konec));
      s.SetPosition(konec);
      s.WriteValue<int16_t>(-1);
    });
    TMemoryStream m;
    m.LoadFromFile(soubor);
    ASSERT_EQ(m.Size(), 4 + 40000 + 2);
    EXPECT_EQ(m.ReadValue<int32_t>(), 40004);
    EXPECT_EQ(m.ReadValue<int32_t>(), 0);
    m.SetPosition(4 + 4 * 9999);
    EXPECT_EQ(m.ReadValue<int32_t>(), 9999);
    EXPECT_EQ(m.ReadValue<int16_t>(), -1);
  }
}

TEST(BezpecneUlozeni, ChybaVKazdemKrokuNechaPredchoziSouborCely) {
  struct Pripad {
    const char* Nazev;
    std::function<void(const QString&)> Uloz;
  };
  const std::vector<Pripad> pripady = {
      {"vytvoření", [](const QString& f) { tChybnyKrok k(tChybnyKrok::kVytvor); Uloz(f, 2, k); }},
      {"plný disk", [](const QString& f) { tChybnyKrok k(tChybnyKrok::kZapis); Uloz(f, 2, k); }},
      {"dokončení", [](const QString& f) { tChybnyKrok k(tChybnyKrok::kDokonci); Uloz(f, 2, k); }},
      {"nahrazení", [](const QString& f) { tChybnyKrok k(tChybnyKrok::kNahrad); Uloz(f, 2, k); }},
      {"zapisovač",
       [](const QString& f) {
         BezpecneUloz(f, true, VelikostBufferuUkladani, [](TStream& s) {
           s.WriteValue<int32_t>(1);
           throw EWriteError(QStringLiteral("zapisovač selhal"));
         });
       }},
  };
  for (const Pripad& p : pripady) {
    const QString slozka = DocasnaSlozkaTestu();
    const QString soubor = slozka + QStringLiteral("garden.prj");
    Uloz(soubor, 1);
    EXPECT_THROW(p.Uloz(soubor), EStreamError) << p.Nazev;
    EXPECT_EQ(GeneraceSouboru(soubor), 1) << p.Nazev;
    EXPECT_TRUE(DocasneSoubory(slozka).isEmpty()) << p.Nazev;
  }
}

// Run by the next test as a child process: saves one generation after another, from the
// one after the file's, until it is killed.
TEST(BezpecneUlozeni, DetskyProcesUkladaDokolaDokudNeniZabit) {
  const QByteArray soubor = qgetenv("TVL_TEST_UKLADANI");
  if (soubor.isEmpty()) GTEST_SKIP() << "only as the child of the kill test";
  const QString cesta = QString::fromLocal8Bit(soubor);
  for (auto g = static_cast<uint32_t>(GeneraceSouboru(cesta) + 1);; ++g) Uloz(cesta, g);
}

TEST(BezpecneUlozeni, ZabitiProcesuBehemUkladaniNechaCelySoubor) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("garden.prj");
  Uloz(soubor, 1);
  QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
  prostredi.insert(QStringLiteral("TVL_TEST_UKLADANI"), soubor);
  prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  int64_t posledni = 1;
  for (int kolo = 0; kolo < 8; ++kolo) {
    QProcess dite;
    dite.setProcessEnvironment(prostredi);
    dite.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
               {QStringLiteral("--gtest_filter=BezpecneUlozeni.DetskyProcesUklada*")});
    ASSERT_TRUE(dite.waitForStarted());
    // Kill it at a different moment of a save each round; the last round only once it
    // has put a new generation in place.
    QElapsedTimer cekani;
    cekani.start();
    auto pockej = [&](const std::function<bool()>& aPodminka) {
      while (!aPodminka() && cekani.elapsed() < 30000) QThread::msleep(1);
    };
    pockej([&] { return !DocasneSoubory(slozka).isEmpty(); });
    if (kolo == 7)
      pockej([&] { return GeneraceSouboru(soubor) > posledni; });
    else
      QThread::msleep(static_cast<unsigned long>(kolo * 3));
    dite.kill();
    dite.waitForFinished();
    // A killed save leaves its temporary file; the next round waits for a new one.
    for (const QString& d : DocasneSoubory(slozka)) QFile::remove(slozka + d);
    const int64_t g = GeneraceSouboru(soubor);
    ASSERT_GE(g, posledni) << "round " << kolo;
    posledni = g;
  }
  EXPECT_GT(posledni, 1);
}

// Two writers saving one file at once (two processes, here two threads) each write a
// temporary file of their own: the file is always one whole generation.
TEST(BezpecneUlozeni, SoubezneUkladaniJednohoSouboruNechaVzdyCelouGeneraci) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("garden.prj");
  Uloz(soubor, 1);
  std::atomic<int> chyb = 0;
  auto pisar = [&](uint32_t aPrvni) {
    for (uint32_t g = aPrvni; g < aPrvni + 40; g += 2) {
      try {
        Uloz(soubor, g);
      } catch (const Exception&) {
        ++chyb;
      }
    }
  };
  std::thread a(pisar, 2), b(pisar, 3);
  a.join();
  b.join();
  EXPECT_EQ(chyb, 0);
  EXPECT_GE(GeneraceSouboru(soubor), 2);
  EXPECT_GE(GeneraceSouboru(slozka + QStringLiteral("garden.bak")), 1);
  EXPECT_TRUE(DocasneSoubory(slozka).isEmpty());
}

TEST(BezpecneUlozeni, UlozeniPresOdkazZapiseDoJehoCile) {
  const QString slozka = DocasnaSlozkaTestu();
  QDir(slozka).mkpath(QStringLiteral("projekty"));
  const QString cil = slozka + QStringLiteral("projekty/garden.prj");
  const QString odkaz = slozka + QStringLiteral("zahrada.prj");
  Uloz(cil, 1);
  ASSERT_TRUE(QFile::link(QStringLiteral("projekty/garden.prj"), odkaz));
  Uloz(odkaz, 2);
  EXPECT_TRUE(QFileInfo(odkaz).isSymLink());
  EXPECT_EQ(GeneraceSouboru(cil), 2);
  EXPECT_EQ(GeneraceSouboru(slozka + QStringLiteral("projekty/garden.bak")), 1);
}

// A file-size limit used to kill the program by a signal in the middle of a save.
TEST(BezpecneUlozeni, LimitVelikostiSouboruJeChybaZapisuSeJmenemSouboru) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("garden.prj");
  Uloz(soubor, 1);
  rlimit puvodni{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &puvodni), 0);
  rlimit male = puvodni;
  male.rlim_cur = DelkaObsahu / 4;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &male), 0);
  QString zprava;
  try {
    Uloz(soubor, 2);
  } catch (const EWriteError& e) {
    zprava = e.Message;
  }
  ::setrlimit(RLIMIT_FSIZE, &puvodni);
  EXPECT_TRUE(zprava.contains(soubor)) << zprava.toStdString();
  EXPECT_FALSE(zprava.contains(QStringLiteral("~tmp"))) << zprava.toStdString();
  EXPECT_TRUE(zprava.contains(QStringLiteral("velikost"))) << zprava.toStdString();
  EXPECT_EQ(GeneraceSouboru(soubor), 1);
  EXPECT_TRUE(DocasneSoubory(slozka).isEmpty());
}

// What killed saves left beside the file goes with the next save of that file, and
// nothing else does: not a save still writing (it holds its file locked), not a file
// just made, not other names, another file's leftovers, links or folders.
TEST(BezpecneUlozeni, ZbytkyZabitychUlozeniOdstraniDalsiUlozeni) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString soubor = slozka + QStringLiteral("zahrada [1].prj");
  Uloz(soubor, 1);
  const QString zacatek = NazevDocasnehoSouboru(soubor);
  auto vytvor = [](const QString& aCesta, bool aStary) {
    QFile f(aCesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << aCesta.toStdString();
    f.write("zbytek");
    f.close();
    if (!aStary) return;
    const timespec casy[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(aCesta).constData(), casy, AT_SYMLINK_NOFOLLOW), 0);
  };
  struct {
    QString Nazev;
    bool Zustane;
  } pripady[] = {
      {zacatek + QStringLiteral("0a1b2c"), false},
      {zacatek + QStringLiteral("ffffff"), false},
      {zacatek + QStringLiteral("123456"), true},   // still being written
      {zacatek + QStringLiteral("abcdef"), true},   // just made
      {zacatek + QStringLiteral("12345"), true},    // not the pattern
      {zacatek + QStringLiteral("1234567"), true},  //
      {zacatek + QStringLiteral("ABCDEF"), true},   //
      {zacatek + QStringLiteral("12345g"), true},   //
      {slozka + QStringLiteral("zahrada.prj.~tmp0a1b2c"), true},  // another project's
      {zacatek + QStringLiteral("0000aa"), true},   // a link
      {zacatek + QStringLiteral("0000bb"), true},   // a folder
  };
  for (const auto& p : pripady) {
    if (p.Nazev.endsWith(QStringLiteral("0000aa"))) {
      vytvor(slozka + QStringLiteral("cil-odkazu"), true);
      ASSERT_TRUE(QFile::link(slozka + QStringLiteral("cil-odkazu"), p.Nazev));
    } else if (p.Nazev.endsWith(QStringLiteral("0000bb"))) {
      ASSERT_TRUE(QDir().mkpath(p.Nazev));
    } else {
      vytvor(p.Nazev, !p.Nazev.endsWith(QStringLiteral("abcdef")));
    }
  }
  // A save of another process, killed only after the next save.
  const int drzeny = ::open(QFile::encodeName(zacatek + QStringLiteral("123456")).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(drzeny, 0);
  ASSERT_EQ(::flock(drzeny, LOCK_EX), 0);

  Uloz(soubor, 2);
  ::close(drzeny);
  for (const auto& p : pripady) EXPECT_EQ(QFileInfo(p.Nazev).exists() || QFileInfo(p.Nazev).isSymLink(), p.Zustane) << p.Nazev.toStdString();
  EXPECT_TRUE(QFileInfo::exists(slozka + QStringLiteral("cil-odkazu")));
  EXPECT_EQ(GeneraceSouboru(soubor), 2);

  // Opening the file clears them too.
  vytvor(zacatek + QStringLiteral("0a1b2c"), true);
  OdstranOpusteneDocasneSoubory(soubor);
  EXPECT_FALSE(QFileInfo::exists(zacatek + QStringLiteral("0a1b2c")));
}

// A folder in the file's place is said in Czech ("Is a directory" came from the system).
TEST(BezpecneUlozeni, SlozkaMistoSouboruJeChybaCesky) {
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("garden.prj");
  ASSERT_TRUE(QDir().mkpath(slozka));
  try {
    Uloz(slozka, 1);
    ADD_FAILURE() << "a folder cannot be replaced by a file";
  } catch (const EWriteError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Chyba při zápisu do souboru \"%1\": Je to složka, ne soubor.").arg(slozka));
  }
  EXPECT_TRUE(DocasneSoubory(DocasnaSlozkaTestu()).isEmpty());
}
