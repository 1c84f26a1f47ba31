/*
 * Asks what should become of the elements on a layer that is about to be removed. Nastav() has to
 * run before the dialog is shown, as it fills the list of targets and preselects an answer;
 * aOkExecute() then turns the radio buttons into Nahradit and NahraditCim for the caller to read
 * after mrOk. The dialog itself changes nothing in the project.
 */
#include "widgets/SmazaniVrstvyForm.h"

#include "core/Format.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "resources/Vrstvy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TVrstvyAkcePriMazaniForm::TVrstvyAkcePriMazaniForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Odstranění vrstvy"));
  NastavKontextNapovedy(*this, 130);
  auto* text = new QLabel(tr("Vrstva, kterou odstraňujete, není prázdná. Prosím vyberte, co se má provést "
                                         "s prvky, které tato vrstva obsahuje:"),
                          pHlavni);
  text->setWordWrap(true);
  auto* lOdstranovana = new QLabel(tr("Odstraňovaná vrstva:"), pHlavni);
  eOdstranovana = new QLabel(pHlavni);
  eOdstranovana->setObjectName(QStringLiteral("eOdstranovana"));
  eOdstranit = new QRadioButton(tr("prvky o&dstranit"), pHlavni);
  eOdstranit->setObjectName(QStringLiteral("eOdstranit"));
  ePresunout = new QRadioButton(tr("prvky &přesunout do jiné vrstvy:"), pHlavni);
  ePresunout->setObjectName(QStringLiteral("ePresunout"));
  eVrstvy = new QComboBox(pHlavni);
  eVrstvy->setObjectName(QStringLiteral("eVrstvy"));

  auto* mrizka = new QGridLayout(pHlavni);
  mrizka->addWidget(text, 0, 0, 1, 2);
  mrizka->addWidget(lOdstranovana, 1, 0);
  mrizka->addWidget(eOdstranovana, 1, 1);
  mrizka->addWidget(eOdstranit, 2, 0, 1, 2);
  mrizka->addWidget(ePresunout, 3, 0, 1, 2);
  mrizka->addWidget(eVrstvy, 4, 0, 1, 2);

  // Picking a target layer implies moving, so the user need not click the radio button as well.
  connect(eVrstvy, &QComboBox::activated, this, [this] {
    if (!Programove) ePresunout->setChecked(true);
  });
  btnOk->setText(tr("&OK"));
  resize(400, sizeHint().height());
}

void TVrstvyAkcePriMazaniForm::Nastav(tProjekt* aPr, Integer aOdstranuje) {
  Pr = aPr;
  Odstranuje = aOdstranuje;
  Programove = true;
  eVrstvy->clear();
  const tVrstvySeznam& vrstvy = *Pr->Vrstvy;
  // The text shows the number counted from 1 while the item's data holds the index from 0.
  // Removing index 1 of three layers lists "1" with data 0 and "3" with data 2.
  for (Integer i = 0; i < vrstvy.Count(); ++i)
    if (i != aOdstranuje) eVrstvy->addItem(Format(QStringLiteral("%d - %s"), {i + 1, vrstvy[i]->Nazev}), i);
  eOdstranovana->setText(vrstvy.NazevVrstvy(aOdstranuje));
  if (eVrstvy->count() > 0) {
    ePresunout->setChecked(true);
    eVrstvy->setCurrentIndex(0);
  } else {
    eOdstranit->setChecked(true);
  }
  Programove = false;
}

void TVrstvyAkcePriMazaniForm::aOkExecute() {
  Nahradit = ePresunout->isChecked();
  if (Nahradit) {
    // Moving with no layer to move to would leave the elements on a layer that goes.
    if (eVrstvy->currentIndex() < 0) return;
    // Read from the data, because list positions after the skipped layer are one lower than the
    // layer's index.
    NahraditCim = eVrstvy->currentData().toInt();
  }
  NastavModalResult(mrOk);
}
