#include "core/UlozisteHesel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

const QString SluzbaKlicenky = QStringLiteral("TVL");
// The keyring answers over D-Bus; a desktop without one must not hold the program up.
constexpr int CasovyLimitMs = 3000;

class tUlozisteKlicenka : public tUlozisteHesel {
public:
  std::optional<QString> Nacti(const QString& aKlic) override {
    auto* job = new QKeychain::ReadPasswordJob(SluzbaKlicenky);
    job->setKey(aKlic);
    std::optional<QString> vysledek;
    Spust(job, [&vysledek](QKeychain::Job* aJob) {
      vysledek = static_cast<QKeychain::ReadPasswordJob*>(aJob)->textData();
    });
    return vysledek;
  }

  bool Uloz(const QString& aKlic, const QString& aHeslo) override {
    auto* job = new QKeychain::WritePasswordJob(SluzbaKlicenky);
    job->setKey(aKlic);
    job->setTextData(aHeslo);
    return Spust(job, {});
  }

  bool Smaz(const QString& aKlic) override {
    auto* job = new QKeychain::DeletePasswordJob(SluzbaKlicenky);
    job->setKey(aKlic);
    return Spust(job, {});
  }

private:
  // Runs the job in a short local event loop. A job that does not finish in time is
  // left to finish (and delete itself) on its own, and the keyring is not asked again
  // in this run.
  bool Spust(QKeychain::Job* aJob, const std::function<void(QKeychain::Job*)>& aHotovo) {
    aJob->setAutoDelete(true);
    aJob->setInsecureFallback(false);
    if (fNeodpovida || !QCoreApplication::instance()) {
      aJob->deleteLater();
      return false;
    }
    QEventLoop smycka;
    auto stav = std::make_shared<int>(0);  // 0 running, 1 done, 2 failed
    QObject::connect(aJob, &QKeychain::Job::finished, &smycka, [&, stav](QKeychain::Job* aHotovyJob) {
      if (aHotovyJob->error() == QKeychain::NoError) {
        if (aHotovo) aHotovo(aHotovyJob);
        *stav = 1;
      } else {
        *stav = 2;
      }
      smycka.quit();
    });
    QTimer::singleShot(CasovyLimitMs, &smycka, &QEventLoop::quit);
    aJob->start();
    if (*stav == 0) smycka.exec(QEventLoop::ExcludeUserInputEvents);
    if (*stav == 0) fNeodpovida = true;
    return *stav == 1;
  }

  bool fNeodpovida = false;
};

std::unique_ptr<tUlozisteHesel>& Uloziste() {
  static std::unique_ptr<tUlozisteHesel> uloziste;
  return uloziste;
}

}  // namespace

tUlozisteHesel& UlozisteHesel() {
  auto& uloziste = Uloziste();
  if (!uloziste) uloziste = std::make_unique<tUlozisteKlicenka>();
  return *uloziste;
}

void NastavUlozisteHesel(std::unique_ptr<tUlozisteHesel> aUloziste) { Uloziste() = std::move(aUloziste); }
