/*
 * Runs dialogs modally and lets queued callbacks act in the user's place. SpustModalne picks a
 * step, posts it with a zero timer and enters exec(), so the step runs inside the dialog's loop
 * and ends it through done(). The queue and the default step are unlocked statics shared by the
 * whole process.
 */
#include "platform/ModalniBeh.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <exception>
#include <memory>

#include "platform/BezUzivatele.h"
#include "platform/Vyjimky.h"

namespace {

std::deque<tModalniKrok>& Kroky() {
  static std::deque<tModalniKrok> kroky;
  return kroky;
}

tModalniKrok& VychoziKrok() {
  static tModalniKrok krok;
  return krok;
}

}  // namespace

TModalResult SpustModalne(QDialog& aDialog) {
  // Shared with the timer's callback: an exception must not unwind through Qt's event loop, so it
  // is parked here and rethrown after exec() returns.
  auto chyba = std::make_shared<std::exception_ptr>();
  // The default is copied and so serves again; a planned step is popped before exec(), leaving the
  // next one for a dialog opened from within this step.
  tModalniKrok krok = VychoziKrok();
  if (!Kroky().empty()) {
    krok = std::move(Kroky().front());
    Kroky().pop_front();
  }
  if (krok) {
    QPointer<QDialog> dialog(&aDialog);
    // Runs once exec() has shown the dialog, inside its own loop like a real user.
    QTimer::singleShot(0, &aDialog, [dialog, krok = std::move(krok), chyba]() {
      try {
        krok(*dialog);
      } catch (...) {
        *chyba = std::current_exception();
      }
      if (dialog && dialog->isVisible()) UkonciModalne(*dialog, mrCancel);
    });
  } else if (BezUzivatele()) {
    UkonciBezUzivatele(QStringLiteral("dialog \"%1\" čeká na uživatele").arg(aDialog.windowTitle()));  // NOI18N: diagnostics of a run without a user
  }
  int vysledek = aDialog.exec();
  if (*chyba) std::rethrow_exception(*chyba);
  // Rejected is 0, the same number as mrNone, and becomes 2; mrYes, for one, passes through as 6.
  return vysledek == QDialog::Rejected ? mrCancel : vysledek;
}

void UkonciModalne(QDialog& aDialog, TModalResult aVysledek) { aDialog.done(aVysledek); }

void NaplanujModalniKrok(tModalniKrok aKrok) { Kroky().push_back(std::move(aKrok)); }

void ZrusModalniKroky() { Kroky().clear(); }

void NastavVychoziModalniKrok(tModalniKrok aKrok) { VychoziKrok() = std::move(aKrok); }

int PocetModalnichKroku() { return static_cast<int>(Kroky().size()); }

void StiskniTlacitko(QDialog& aDialog, const QString& aJmeno) {
  auto* tlacitko = aDialog.findChild<QAbstractButton*>(aJmeno);
  if (!tlacitko) throw Exception(QStringLiteral("Dialog nemá tlačítko %1").arg(aJmeno));  // NOI18N: test helper
  tlacitko->click();
}

void StiskniKlavesu(QDialog& aDialog, int aKlavesa) {
  // Guarded because handling the press may delete the target, and then no release is sent.
  QPointer<QWidget> cil = aDialog.focusWidget() ? aDialog.focusWidget() : &aDialog;
  QKeyEvent stisk(QEvent::KeyPress, aKlavesa, Qt::NoModifier);
  QApplication::sendEvent(cil, &stisk);
  QKeyEvent uvolneni(QEvent::KeyRelease, aKlavesa, Qt::NoModifier);
  if (cil) QApplication::sendEvent(cil, &uvolneni);
}

void StiskniEsc(QDialog& aDialog) { StiskniKlavesu(aDialog, Qt::Key_Escape); }
