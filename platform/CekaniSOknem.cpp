/*
 * Waits for outside work in up to two runs of one local event loop: a short one that holds back
 * user input, then one with a cancellable progress window. CekejNaVlakno puts a thread behind that
 * wait. The thread posts its end to the waiting thread, so the wait's plain fields are touched on
 * one thread only.
 */
#include "platform/CekaniSOknem.h"

#include "platform/Vyjimky.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <exception>
#include <memory>
#include <thread>
#include <QCoreApplication>

namespace {

// How long the work may go before its window shows.
constexpr int ZobrazitOknoPoMs = 400;

// Points at a local of CekejNaVlakno, which outlives the thread because it joins before returning.
thread_local const std::atomic<bool>* ZruseniVlakna = nullptr;

}  // namespace

bool tCekaniSOknem::Cekej() {
  QEventLoop smycka;
  fSmycka = &smycka;
  bool storno = false;
  QTimer::singleShot(ZobrazitOknoPoMs, &smycka, [&] { smycka.quit(); });
  // Skipped when Skonci came before Cekej, since no later quit would end the loop.
  if (!fHotovo) smycka.exec(QEventLoop::ExcludeUserInputEvents);
  std::unique_ptr<QProgressDialog> okno;
  if (!fHotovo && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    okno = std::make_unique<QProgressDialog>(fText, QCoreApplication::translate("CekaniSOknem", "Storno"), 0, 0, QApplication::activeWindow());
    okno->setObjectName(QStringLiteral("PrubehCekani"));
    okno->setWindowTitle(QCoreApplication::applicationName());
    okno->setWindowModality(Qt::ApplicationModal);
    okno->setMinimumDuration(0);
    okno->setAutoClose(false);
    okno->setAutoReset(false);
    QObject::connect(okno.get(), &QProgressDialog::canceled, &smycka, [&] {
      storno = true;
      if (PriStornu) PriStornu();
      fHotovo = true;
      smycka.quit();
    });
    okno->show();
  }
  if (!fHotovo) smycka.exec();
  fSmycka = nullptr;
  return !storno;
}

void tCekaniSOknem::Skonci() {
  fHotovo = true;
  if (fSmycka) fSmycka->quit();
}

void CekejNaVlakno(const QString& aText, const std::function<void()>& aPrace) {
  std::atomic<bool> zrusit = false;
  std::exception_ptr chyba;
  tCekaniSOknem cekani(aText);
  QObject prijemce;
  std::thread vlakno([&] {
    ZruseniVlakna = &zrusit;
    try {
      aPrace();
    } catch (...) {
      // An exception leaving a std::thread's function would terminate the program.
      chyba = std::current_exception();
    }
    QMetaObject::invokeMethod(&prijemce, [&] { cekani.Skonci(); }, Qt::QueuedConnection);
  });
  cekani.PriStornu = [&] { zrusit = true; };
  const bool dokonceno = cekani.Cekej();
  // Needed after Storno too: the thread still uses this function's locals by reference.
  vlakno.join();
  // The message the thread posted last goes with its receiver.
  if (!dokonceno) Abort();
  if (chyba) std::rethrow_exception(chyba);
}

const std::atomic<bool>* PriznakZruseniVlakna() { return ZruseniVlakna; }
