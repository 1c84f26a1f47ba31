/*
 * Runs the worker program on one file and turns the way it ends into an answer or an error
 * message. Spust starts the process and a timer; output gathers in fOdpoved, and Ukonci stores a
 * reason and kills the run when it gives too much or takes too long. PoSkonceni then reads what is
 * left, lets the process go through Zrus and emits one signal. SpustPracovnika waits for that
 * signal and throws a failure as an exception, while UkonciPracovnika is called in the worker and
 * writes the answer that is read here.
 */
#include "platform/PracovniProces.h"

#include "platform/CekaniSOknem.h"
#include "platform/Vyjimky.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <utility>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The sanitizers reserve terabytes of address space: under them only time limits the worker.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool OmezitPamet = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool OmezitPamet = false;
#else
constexpr bool OmezitPamet = true;
#endif
#else
constexpr bool OmezitPamet = true;
#endif

QString CestaPracovnika() { return QCoreApplication::applicationDirPath() + QStringLiteral("/tvl_pracovnik"); }

void Omez(int aCo, rlim_t aHodnota) {
  const rlimit r{aHodnota, aHodnota};
  ::setrlimit(aCo, &r);
}

}  // namespace

tPracovniUloha::tPracovniUloha(QStringList aParametry, const tMezePracovnika& aMeze, QString aSoubor, QObject* aRodic)
    : QObject(aRodic), fParametry(std::move(aParametry)), fMeze(aMeze), fSoubor(std::move(aSoubor)) {}

tPracovniUloha::~tPracovniUloha() { Zrus(); }

bool tPracovniUloha::Bezi() const { return fProces != nullptr; }

// Call it only when no run is going: fProces and fCasovac are overwritten here, not released.
void tPracovniUloha::Spust() {
  fOdpoved.clear();
  fDuvod.clear();
  fProces = new QProcess(this);
  fProces->setProgram(CestaPracovnika());
  fProces->setArguments(fParametry);
  fProces->setStandardInputFile(QProcess::nullDevice());
  fProces->setStandardErrorFile(QProcess::nullDevice());
  QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
  prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  fProces->setProcessEnvironment(prostredi);
  // With the default 60000 ms this gives 62 s of processor time. The numbers are copied now so
  // that the child touches no member.
  const rlim_t pamet = static_cast<rlim_t>(fMeze.Pamet), cpu = static_cast<rlim_t>(fMeze.CasMs / 1000 + 2);
  // Runs in the child between fork and exec: only calls safe there.
  fProces->setChildProcessModifier([pamet, cpu] {
    if (OmezitPamet) Omez(RLIMIT_AS, pamet);
    Omez(RLIMIT_CPU, cpu);
    Omez(RLIMIT_CORE, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  });
  connect(fProces, &QProcess::readyReadStandardOutput, this, [this] {
    fOdpoved += fProces->readAllStandardOutput();
    if (fOdpoved.size() > fMeze.Odpoved)
      Ukonci(tr("Soubor \"%1\" dává příliš mnoho dat (přes %2 MB), program jej nezpracuje.")
                 .arg(fSoubor)
                 .arg(fMeze.Odpoved >> 20));
  });
  connect(fProces, &QProcess::finished, this, [this] { PoSkonceni(); });
  connect(fProces, &QProcess::errorOccurred, this, [this](QProcess::ProcessError aChyba) {
    // A crash is reported by finished as well; after a failed start finished does not come, so the
    // run is closed here.
    if (aChyba != QProcess::FailedToStart) return;
    fDuvod = tr("Soubor \"%1\" nelze zpracovat: pomocný program \"%2\" nelze spustit.")
                 .arg(fSoubor, CestaPracovnika());
    PoSkonceni();
  });
  fCasovac = new QTimer(this);
  fCasovac->setSingleShot(true);
  connect(fCasovac, &QTimer::timeout, this, [this] {
    Ukonci(TextPrekrocenehoCasu());
  });
  // Started before the process, because a start that fails at once can run PoSkonceni, and so free
  // the timer, inside start().
  fCasovac->start(fMeze.CasMs);
  fProces->start();
}

// Rounds up to whole seconds: 60000 ms gives 60 and 1500 ms gives 2.
QString tPracovniUloha::TextPrekrocenehoCasu() const {
  return tr("Soubor \"%1\" se nepodařilo zpracovat do %2 s; je zřejmě poškozený nebo příliš náročný.")
      .arg(fSoubor)
      .arg((fMeze.CasMs + 999) / 1000);
}

void tPracovniUloha::Ukonci(const QString& aDuvod) {
  // The first reason stays: data still coming after the kill would otherwise set another. The end
  // itself is handled in PoSkonceni once finished comes.
  if (!fProces || !fDuvod.isEmpty()) return;
  fDuvod = aDuvod;
  fProces->kill();
}

void tPracovniUloha::Zrus() {
  if (!fProces) return;
  QProcess* proces = fProces;
  fProces = nullptr;
  proces->disconnect(this);
  // Killed, and reaped as soon as it has gone: the caller does not wait for it.
  if (proces->state() != QProcess::NotRunning) {
    // Without a parent it outlives this object; the destructor of a running QProcess would wait
    // for its end.
    proces->setParent(nullptr);
    connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
    proces->kill();
  } else {
    // Not deleted at once, since PoSkonceni gets here from a signal of this very process.
    proces->deleteLater();
  }
  delete fCasovac;
  fCasovac = nullptr;
}

void tPracovniUloha::PoSkonceni() {
  if (!fProces) return;
  fOdpoved += fProces->readAllStandardOutput();
  const bool normalne = fProces->exitStatus() == QProcess::NormalExit && fProces->error() != QProcess::FailedToStart;
  const auto konec = static_cast<tKonecPracovnika>(fProces->exitCode());
  // After a crash Qt gives the signal that ended the process as its exit code.
  const int signal = fProces->exitStatus() == QProcess::CrashExit ? fProces->exitCode() : 0;
  QString duvod = fDuvod;
  const QByteArray odpoved = std::exchange(fOdpoved, {});
  // Zrus comes before the signals, so their receiver sees Bezi() false; the exit code and the rest
  // of the output must be taken out before it.
  Zrus();
  // A reason set by Ukonci wins even over exit code 0; a code the switch does not know falls
  // through to the general message.
  if (duvod.isEmpty() && normalne) {
    switch (konec) {
      case tKonecPracovnika::Hotovo: emit Hotovo(odpoved); return;
      case tKonecPracovnika::ChybaCteni: emit Selhala(QString::fromUtf8(odpoved), false); return;
      case tKonecPracovnika::ChybaOtevreni: emit Selhala(QString::fromUtf8(odpoved), true); return;
      case tKonecPracovnika::NedostatekPameti:
        duvod = tr("Soubor \"%1\" nelze zpracovat: potřeboval by více než %2 MB paměti.")
                    .arg(fSoubor)
                    .arg(fMeze.Pamet >> 20);
        break;
    }
  }
  // The processor time limit ends it with SIGXCPU; a kill or termination no limit of ours
  // sent came from outside (the user, the system short of memory), whatever the file is.
  if (duvod.isEmpty() && signal == SIGXCPU) duvod = TextPrekrocenehoCasu();
  if (duvod.isEmpty() && (signal == SIGKILL || signal == SIGTERM || signal == SIGINT || signal == SIGHUP))
    duvod = tr("Soubor \"%1\" se nepodařilo zpracovat: pomocný program, který jej četl, ukončil někdo jiný "
               "(signál %2, např. systém pro nedostatek paměti). Zkuste to prosím znovu.")
                .arg(fSoubor)
                .arg(signal);
  if (duvod.isEmpty())
    duvod = tr("Soubor \"%1\" nelze zpracovat: jeho čtení skončilo chybou (soubor je zřejmě poškozený "
                           "nebo příliš náročný).")
                .arg(fSoubor);
  emit Selhala(duvod, false);
}

QByteArray SpustPracovnika(const QStringList& aParametry, const tMezePracovnika& aMeze, const QString& aText,
                           const QString& aSoubor) {
  // Declared first and so destroyed last; its destructor emits nothing, so the lambdas below are
  // not called after the locals they refer to are gone.
  tPracovniUloha uloha(aParametry, aMeze, aSoubor);
  tCekaniSOknem cekani(aText);
  QByteArray odpoved;
  // The failure is kept and thrown after the wait, because an exception must not pass through Qt's
  // event loop.
  std::optional<QString> chyba;
  bool otevreni = false;
  QObject::connect(&uloha, &tPracovniUloha::Hotovo, [&](const QByteArray& aOdpoved) {
    odpoved = aOdpoved;
    cekani.Skonci();
  });
  QObject::connect(&uloha, &tPracovniUloha::Selhala, [&](const QString& aZprava, bool aOtevreni) {
    chyba = aZprava;
    otevreni = aOtevreni;
    cekani.Skonci();
  });
  cekani.PriStornu = [&] { uloha.Zrus(); };
  uloha.Spust();
  if (!cekani.Cekej()) Abort();
  if (chyba) {
    if (otevreni) throw EFOpenError(*chyba);
    throw EReadError(*chyba);
  }
  return odpoved;
}

void UkonciPracovnika(tKonecPracovnika aKonec, const QByteArray& aOdpoved) {
  // A pipe may take only part of the data, so each write goes on from what has been written.
  for (qsizetype zapsano = 0; zapsano < aOdpoved.size();) {
    const ssize_t n = ::write(STDOUT_FILENO, aOdpoved.constData() + zapsano, static_cast<size_t>(aOdpoved.size() - zapsano));
    if (n <= 0) break;
    zapsano += n;
  }
  // No destructors of the libraries: what the file left in them stays unread.
  std::_Exit(static_cast<int>(aKonec));
}
