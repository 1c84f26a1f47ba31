/*
 * Builds the two-panel dialog and sends its buttons, Esc and the close button into two virtual
 * actions, aOkExecute and aStornoExecute, which a descendant can override. Both pass a result to
 * NastavModalResult, and done records the value the dialog closes with. While the dialog is
 * visible it filters the key events of the whole application, so that a plain Enter can become a
 * move to the next control.
 */
#include "widgets/VzorBezPaneluOkForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/Zpravy.h"
#include "platform/Aplikace.h"
#include "widgets/PosuvnaPlocha.h"

TVzorBezPaneluOkForm::TVzorBezPaneluOkForm(QWidget* aParent) : QDialog(aParent) {
  pHlavni = new QWidget(this);
  pHlavni->setObjectName(QStringLiteral("pHlavni"));
  pDolni = new QWidget(this);
  pDolni->setObjectName(QStringLiteral("pDolni"));
  pPravyDolni = new QWidget(pDolni);
  pPravyDolni->setObjectName(QStringLiteral("pPravyDolni"));
  btnOk = new QPushButton(tr("OK"), pPravyDolni);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnStorno = new QPushButton(tr("Storno"), pPravyDolni);
  btnStorno->setObjectName(QStringLiteral("btnStorno"));

  auto* tlacitka = new QHBoxLayout(pPravyDolni);
  tlacitka->setContentsMargins(0, 0, 0, 0);
  tlacitka->addWidget(btnOk);
  tlacitka->addWidget(btnStorno);
  auto* dole = new QHBoxLayout(pDolni);
  dole->setContentsMargins(0, 0, 0, 0);
  dole->addStretch(1);
  dole->addWidget(pPravyDolni);
  auto* hlavni = new QVBoxLayout(this);
  // The stretch factor 1 gives spare height to the main part, while the button row keeps its own.
  hlavni->addWidget(PosuvnaPlocha(pHlavni, this), 1);
  hlavni->addWidget(pDolni);

  connect(btnOk, &QPushButton::clicked, this, SHlasenimChyb([this] { aOkExecute(); }));
  connect(btnStorno, &QPushButton::clicked, this, SHlasenimChyb([this] { aStornoExecute(); }));
}

TVzorBezPaneluOkForm::~TVzorBezPaneluOkForm() {
  // A dialog destroyed while visible still has its filter installed, since hideEvent of this class
  // no longer runs once this destructor is over.
  if (fFiltrujeKlavesy) qApp->removeEventFilter(this);
}

TModalResult TVzorBezPaneluOkForm::ShowModal() {
  fModalResult = mrNone;
  return SpustModalne(*this);
}

void TVzorBezPaneluOkForm::NastavModalResult(TModalResult aVysledek) { UkonciModalne(*this, aVysledek); }

void TVzorBezPaneluOkForm::aOkExecute() { NastavModalResult(mrOk); }

void TVzorBezPaneluOkForm::aStornoExecute() { NastavModalResult(mrCancel); }

void TVzorBezPaneluOkForm::done(int aVysledek) {
  // Qt's Rejected is turned into mrCancel before the base class stores it, so result() and
  // ModalResult() agree.
  fModalResult = aVysledek == QDialog::Rejected ? mrCancel : aVysledek;
  QDialog::done(fModalResult);
}

// QDialog calls this for Esc and for the close button. Going through the virtual action lets a
// descendant's override handle them like a click on Storno.
void TVzorBezPaneluOkForm::reject() { aStornoExecute(); }

void TVzorBezPaneluOkForm::showEvent(QShowEvent* aUdalost) {
  fModalResult = mrNone;
  // Key preview: the form sees Enter before its controls do.
  if (!fFiltrujeKlavesy) {
    // The filter sits on the application, so it sees events of other windows too, and eventFilter
    // has to sort them out. The flag pairs each installation with one removal.
    qApp->installEventFilter(this);
    fFiltrujeKlavesy = true;
  }
  QDialog::showEvent(aUdalost);
}

void TVzorBezPaneluOkForm::hideEvent(QHideEvent* aUdalost) {
  if (fFiltrujeKlavesy) {
    qApp->removeEventFilter(this);
    fFiltrujeKlavesy = false;
  }
  QDialog::hideEvent(aUdalost);
}

bool TVzorBezPaneluOkForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() != QEvent::KeyPress) return false;
  auto* prvek = qobject_cast<QWidget*>(aObjekt);
  // A control in another dialog opened above this one has that dialog as its window and is left
  // alone.
  if (!prvek || prvek->window() != this) return false;
  auto* klavesa = static_cast<QKeyEvent*>(aUdalost);
  // Enter on the numeric keypad carries KeypadModifier, which is masked out. Shift+Enter or
  // Ctrl+Enter leaves a bit set and passes through unchanged.
  if ((klavesa->key() != Qt::Key_Return && klavesa->key() != Qt::Key_Enter) ||
      (klavesa->modifiers() & ~Qt::KeypadModifier) || EnterStiskneVychoziTlacitko)
    return false;
  // A focused button is pressed by Enter, and a multi-line box takes it as a new line.
  if (qobject_cast<QAbstractButton*>(prvek) || qobject_cast<QPlainTextEdit*>(prvek) ||
      qobject_cast<QTextEdit*>(prvek))
    return false;
  QChar znak(13);
  // The returned value becomes the filter's answer: true keeps the Enter from reaching the
  // control.
  return PrevedEnterNaTab(this, znak);
}
