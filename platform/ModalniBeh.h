// Modal dialogs: every dialog of the program is shown through this runner, so the
// modal results keep the program's own values and tests can play the user's part.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QDialog;

using TModalResult = int32_t;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;
constexpr TModalResult mrClose = 11;

// Shows the dialog modally and answers how it was closed. Qt's plain reject (Esc, the
// window's close button) counts as mrCancel. An exception thrown by a scripted step is
// passed on to the caller once the dialog is closed.
TModalResult SpustModalne(QDialog& aDialog);

// Closes a dialog with the given result, as setting ModalResult does.
void UkonciModalne(QDialog& aDialog, TModalResult aVysledek);

// One scripted step plays the user for one dialog: it runs inside the dialog's modal
// loop once the dialog is shown, sets controls and closes it. A step that leaves the
// dialog open closes it as if by Esc. Steps serve the dialogs in the order they are
// shown (nested dialogs included); with none left the dialog waits for the real user.
using tModalniKrok = std::function<void(QDialog&)>;
void NaplanujModalniKrok(tModalniKrok aKrok);
void ZrusModalniKroky();
// Serves every dialog for which no step is planned; tests set one that closes the dialog
// as Esc, so a forgotten step fails the test instead of waiting for a user.
void NastavVychoziModalniKrok(tModalniKrok aKrok);
int PocetModalnichKroku();

// Helpers for scripted steps: click the dialog's button of the given object name
// (throws when there is none) or press a key at the focused control.
void StiskniTlacitko(QDialog& aDialog, const QString& aJmeno);
void StiskniKlavesu(QDialog& aDialog, int aKlavesa);
void StiskniEsc(QDialog& aDialog);
