// Finding plants in the databank window: what the user types in the search box, the
// keys that lead typing there from the grid, and selecting a given plant.
#include "editors/DbfDrevinyForm.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include "core/Format.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "databanks/HledaniDrevin.h"
#include "editors/DbfDrevinyMrizka.h"
#include "elements/CislaRostlin.h"
#include "platform/Aplikace.h"
#include "project/Projekt.h"

namespace {

// The plant carrying the number in the project's plan (its own numbers when the project
// numbers so and the plan's do not know it); -1 for none or text that is no number.
SmallInt RostlinaCisla(const tProjekt& aProjekt, const QString& aText) {
  int32_t cislo = 0;
  if (!TryStrToInt(aText, cislo)) return -1;
  SmallInt r = aProjekt.Cisla ? aProjekt.Cisla->DejRostlinuCislo(cislo) : -1;
  if (r < 0 && aProjekt.Cislovani && aProjekt.Cislovani->VlastniCislovani && aProjekt.CislaVlastni)
    r = aProjekt.CislaVlastni->DejRostlinuCislo(cislo);
  return r;
}

// The position in the databank's current order that the typed name leads to, -1 none.
Integer PoziceNazvu(tDreviny& aDreviny, const QString& aText, bool aCes) {
  const qsizetype apostrof = aText.indexOf(u'\'');
  if (apostrof == 0) return aDreviny.NajdiKultivar(aText, 0, true, false, *aDreviny.UseKey);
  if (!aText.contains(u' ')) return aDreviny.NajdiPrvni(aText, aCes);
  if (apostrof < 0) return aDreviny.NajdiObecny(aText, aCes);
  QString druh = aText.left(apostrof);
  while (!druh.isEmpty() && druh.back().isSpace()) druh.chop(1);
  const Integer od = aDreviny.NajdiObecny(druh, aCes);
  if (od < 0) return -1;
  return aDreviny.NajdiKultivar(aText.mid(apostrof, 255), od, true, false, *aDreviny.UseKey);
}

}  // namespace

void TDbfDrevinyForm::Hledej(const QString& aText) {
  if (!Dreviny) return;
  const bool ces = Dreviny->RaditCes();
  const QString text = UpravHledanyText(aText, ces);
  if (text.isEmpty()) return;
  Integer pozice = -1;
  if (text.front().isDigit() && text.front().unicode() < 128 && pr) {
    const SmallInt r = RostlinaCisla(*pr, text);
    if (r >= 0) pozice = Dreviny->NajdiRostlinu(r);
  } else {
    pozice = PoziceNazvu(*Dreviny, text, ces);
  }
  if (pozice >= 0) {
    NastavRadek(pozice + 1);
    DrGrid->scrollTo(DrGrid->currentIndex());
  }
}

void TDbfDrevinyForm::NajdiTaxon(SmallInt r, Boolean aSmiVypnoutFiltr) {
  if (r < 0 || !Dreviny) return;
  const Integer i = Dreviny->NajdiRostlinu(r);
  if (i >= 0) {
    NastavRadek(i + 1);
    DrGrid->scrollTo(DrGrid->currentIndex(), QAbstractItemView::PositionAtCenter);
    return;
  }
  if (!aSmiVypnoutFiltr || !(eFiltrovatDr->isChecked() || eFiltrovatTr->isChecked())) return;
  const bool puvodni = Programove;
  Programove = true;
  eFiltrovatDr->setChecked(false);
  eFiltrovatTr->setChecked(false);
  try {
    PrepniFiltryDatabanky();
    NastavGrid();
  } catch (...) {
    Programove = puvodni;
    throw;
  }
  Programove = puvodni;
  NajdiTaxon(r, false);
}

void TDbfDrevinyForm::PosunRadek(int aSmer) {
  NastavRadek(std::clamp(Radek() + aSmer, 1, Model->rowCount()));
}

bool TDbfDrevinyForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::KeyPress) {
    auto* prvek = qobject_cast<QWidget*>(aObjekt);
    if (prvek && prvek->window() == this &&
        ObsluhaSHlasenimChyb([&] { return Klavesa(prvek, static_cast<QKeyEvent*>(aUdalost)); }))
      return true;
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

bool TDbfDrevinyForm::Klavesa(QWidget* aPrvek, QKeyEvent* aUdalost) {
  const int k = aUdalost->key();
  const Qt::KeyboardModifiers modifikatory = aUdalost->modifiers() & ~Qt::KeypadModifier;
  if (k == Qt::Key_F4 && modifikatory == Qt::NoModifier) {
    eHledat->setFocus();
    eHledat->selectAll();
    return true;
  }
  if (k == Qt::Key_Escape) {
    NastavModalResult(mrCancel);
    return true;
  }
  const bool vHledani = aPrvek == eHledat;
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && modifikatory == Qt::NoModifier &&
      (vHledani || aPrvek == DrGrid)) {
    Potvrd();
    return true;
  }
  if (vHledani && (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown)) {
    eHledat->clear();
    DrGrid->setFocus();
    PosunRadek(k == Qt::Key_Up || k == Qt::Key_PageUp ? -1 : 1);
    return true;
  }
  // Typing anywhere else starts a search; shortcuts and mnemonics keep their keys.
  const QString znak = aUdalost->text();
  if (!vHledani && !znak.isEmpty() && znak.front().unicode() >= 32 && znak.front() != QChar(127) &&
      !(modifikatory & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    eHledat->setText(znak);
    eHledat->setFocus();
    eHledat->end(false);
    return true;
  }
  return false;
}
