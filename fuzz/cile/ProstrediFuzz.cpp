#include "fuzz/cile/ProstrediFuzz.h"

#include <QFile>

#include "editors/TovarnaVsechPrvku.h"
#include "platform/DialogovaSluzba.h"
#include "platform/ModalniBeh.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define TVL_SE_SANITIZERY
#endif
#endif

namespace {

class tOdpovedAno : public iDialogovaSluzba {
public:
  tTlacitko Zobraz(const tZpravaDialogu& aZprava) override {
    for (tTlacitko t : aZprava.Tlacitka)
      if (t == tTlacitko::Ano) return t;
    return tTlacitko::OK;
  }
  void Pipni() override {}
};

QTemporaryDir& DocasnaSlozka() {
  static QTemporaryDir slozka;
  return slozka;
}

}  // namespace

const QString& SlozkaFuzz() {
  static const QString slozka = DocasnaSlozka().path() + QStringLiteral("/");
  return slozka;
}

void PripravProstrediFuzz() {
  static bool pripraveno = false;
  static tOdpovedAno odpovedi;
  if (pripraveno) return;
  pripraveno = true;
  if (!QCoreApplication::instance()) {
    const QByteArray domov = DocasnaSlozka().path().toLocal8Bit();
    setenv("HOME", domov.constData(), 1);
    setenv("XDG_CONFIG_HOME", (domov + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (domov + "/.local/share").constData(), 1);
    setenv("XDG_STATE_HOME", (domov + "/.local/state").constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nazev[] = "fuzz";
    static char* argv[] = {nazev, nullptr};
    // Lives to the end of the process: Qt's own clean-up at exit must find it.
    new QApplication(argc, argv);
  }
  NastavDialogovouSluzbu(&odpovedi);
  // A dialog the program opens on its own (the project's notes after opening) closes as
  // by Esc: nobody is there to close it.
  NastavVychoziModalniKrok([](QDialog& aDialog) { StiskniEsc(aDialog); });
  NastavTovarnuPrvku(&TovarnaVsechPrvku());
}

QString UlozVstupFuzz(std::span<const uint8_t> aData, const QString& aNazev) {
  const QString soubor = SlozkaFuzz() + aNazev;
  QFile f(soubor);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(reinterpret_cast<const char*>(aData.data()), static_cast<qint64>(aData.size()));
  return soubor;
}

void JakoPracovnik(const std::function<void()>& aTelo, unsigned aSekund) {
  const pid_t pracovnik = fork();
  if (pracovnik == 0) {
#ifdef TVL_SE_SANITIZERY
    // The fuzzer's record of a crashing input is for the parent only.
    __sanitizer_set_death_callback(nullptr);
#endif
    if (aSekund > 0) {
      // The fuzzer's own handler of the alarm would let it pass.
      signal(SIGALRM, SIG_DFL);
      alarm(aSekund);
    }
    aTelo();
    _exit(0);
  }
  if (pracovnik > 0) waitpid(pracovnik, nullptr, 0);
}
