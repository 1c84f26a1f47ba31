/*
 * Edits the search criteria held in vyb_Data through one text box and three check boxes. The
 * caller fills vyb_Data before showing the dialog; showing copies it into the controls, and OK
 * copies the controls back. Cancelling therefore leaves the criteria as they were.
 */
#include "widgets/NajitTextForm.h"

#include "platform/KontextNapovedy.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* Volba(QWidget* aRodic, const char* aJmeno, const QString& aText) {
  auto* c = new QCheckBox(aText, aRodic);
  c->setObjectName(QString::fromLatin1(aJmeno));
  return c;
}

}  // namespace

TNajitTextForm::TNajitTextForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Najít text"));
  NastavKontextNapovedy(*this, 322);
  btnOk->setText(tr("Najít &další"));
  btnOk->setDefault(true);
  // Enter in the text searches, as in every find box.
  EnterStiskneVychoziTlacitko = true;
  eNajit = new QLineEdit(pHlavni);
  eNajit->setObjectName(QStringLiteral("eNajit"));
  eRozlisovatMalaAVelka = Volba(pHlavni, "eRozlisovatMalaAVelka", tr("&Rozlišovat malá a velká písmena"));
  // The two places to search are independent check boxes, so both or neither can be on.
  auto* kde = new QGroupBox(tr("Prohledat:"), pHlavni);
  eHledatText = Volba(kde, "eHledatText", tr("textové prvky"));
  eHledatInventarizacniKody = Volba(kde, "eHledatInventarizacniKody", tr("inventarizační kódy rostlin"));
  auto* v = new QVBoxLayout(kde);
  v->addWidget(eHledatText);
  v->addWidget(eHledatInventarizacniKody);
  auto* f = new QFormLayout(pHlavni);
  f->addRow(tr("&Najít:"), eNajit);
  f->addRow(eRozlisovatMalaAVelka);
  f->addRow(kde);
  f->addRow(new QLabel(tr("Hledání funguje jen ve vrstvách, které jsou zobrazené a nejsou zamčené."), pHlavni));
}

void TNajitTextForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The controls are loaded at each showing and not in the constructor, where vyb_Data does not
  // yet hold the caller's values. Anything put into the controls earlier is overwritten.
  eNajit->setText(vyb_Data.HledanyText);
  eRozlisovatMalaAVelka->setChecked(vyb_Data.RozlisovatMalaAVelka);
  eHledatText->setChecked(vyb_Data.HledatText);
  eHledatInventarizacniKody->setChecked(vyb_Data.HledatInventarizacniKody);
  // The former text is selected whole, so typing replaces it and OK repeats the last search.
  eNajit->selectAll();
  eNajit->setFocus();
}

void TNajitTextForm::aOkExecute() {
  // The text is taken as typed, untrimmed and possibly empty, since spaces can be part of what is
  // sought.
  vyb_Data.HledanyText = eNajit->text();
  vyb_Data.RozlisovatMalaAVelka = eRozlisovatMalaAVelka->isChecked();
  vyb_Data.HledatText = eHledatText->isChecked();
  vyb_Data.HledatInventarizacniKody = eHledatInventarizacniKody->isChecked();
  NastavModalResult(mrOk);
}
