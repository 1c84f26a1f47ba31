/*
 * Message boxes, questions and cursor changes pass through the platform's services, while the key
 * helpers work on the character they are given. The question functions funnel through Zeptej and
 * turn the button pressed into a number, so callers need not know the buttons.
 */
#include "core/Zpravy.h"

#include <QGuiApplication>
#include <QWidget>

#include "platform/DialogovaSluzba.h"
#include "platform/Vyjimky.h"
#include <QCoreApplication>

namespace {

tTlacitko Zeptej(const QString& aText, std::vector<tTlacitko> aTlacitka, tIkona aIkona = tIkona::Zadna,
                 const QString& aTitulek = {}) {
  return DialogovaSluzba().Zobraz({aText, aTitulek, std::move(aTlacitka), aIkona});
}

}  // namespace

void ZobrazZpravu(const QString& aText) {
  Zeptej(aText, {tTlacitko::OK}, tIkona::Zadna, QCoreApplication::translate("Zpravy", "Upozornění"));
}

void ZobrazInformaci(const QString& aText) {
  Zeptej(aText, {tTlacitko::OK}, tIkona::Informace, QCoreApplication::translate("Zpravy", "Informace"));
}

void ZobrazZpravuAPrerus(const QString& aText) {
  ZobrazZpravu(aText);
  // Reached only after the user has closed the message; Abort throws, so control does not return
  // to the caller.
  Abort();
}

int32_t OtazkaAnoNe(const QString& aText) {
  switch (Zeptej(aText, {tTlacitko::Ano, tTlacitko::Ne, tTlacitko::Storno})) {
    case tTlacitko::Ano: return 1;
    case tTlacitko::Ne: return 0;
    // Takes in Storno and whatever else the dialog answers.
    default: return -1;
  }
}

int32_t OtazkaAnoNeAnoVse(const QString& aText) {
  switch (Zeptej(aText, {tTlacitko::Ano, tTlacitko::Ne, tTlacitko::Storno, tTlacitko::AnoVse}, tIkona::Otazka)) {
    case tTlacitko::Ano: return 1;
    case tTlacitko::Ne: return 0;
    case tTlacitko::AnoVse: return 2;
    default: return -1;
  }
}

int32_t OtazkaOpakovat(const QString& aText) {
  return Zeptej(aText, {tTlacitko::Opakovat, tTlacitko::Storno}) == tTlacitko::Opakovat ? 1 : -1;
}

void Pipni() { DialogovaSluzba().Pipni(); }

TKurzor ZobrazPresypaciHodiny() {
  // Read before the change, so that nested callers each restore what they found.
  TKurzor predchozi = KurzorObrazovky();
  ZmenKurzorObrazovky(Qt::WaitCursor);
  return predchozi;
}

void NastavKurzorObrazovky(TKurzor aKurzor) { ZmenKurzorObrazovky(aKurzor); }

void ZrusPresypaciHodiny() { ZmenKurzorObrazovky(Qt::ArrowCursor); }

bool PrevedEnterNaTab(QWidget* aFormular, QChar& aKlavesa) {
  if (aKlavesa != QChar(13)) return false;
  // Cleared even when no control can take the focus, so Enter is consumed either way.
  aKlavesa = QChar(0);
  if (aFormular) {
    // From the focused control, the next one in tab order that takes the focus by Tab.
    QWidget* start = aFormular->focusWidget() ? aFormular->focusWidget() : aFormular;
    QWidget* dalsi = start->nextInFocusChain();
    // The focus chain is a ring through the whole window: coming back to the start ends the
    // search, and the ancestor test below keeps it within this form.
    while (dalsi && dalsi != start) {
      if (aFormular->isAncestorOf(dalsi) && (dalsi->focusPolicy() & Qt::TabFocus) && dalsi->isEnabled() &&
          dalsi->isVisibleTo(aFormular)) {
        dalsi->setFocus(Qt::TabFocusReason);
        break;
      }
      dalsi = dalsi->nextInFocusChain();
    }
  }
  return true;
}

bool ZachytEsc(QChar& aKlavesa) {
  if (aKlavesa != QChar(27)) return false;
  aKlavesa = QChar(0);
  return true;
}

// Queries the keyboard's present state instead of the one at the last event received.
bool JeStisknutShift() { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); }
