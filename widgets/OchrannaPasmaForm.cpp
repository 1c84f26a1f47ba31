#include "widgets/OchrannaPasmaForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "elements/NastaveniRostlinAPasem.h"
#include "elements/StavProgramu.h"
#include "platform/KontextNapovedy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TOchrannaPasmaForm::TOchrannaPasmaForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Ochranná pásma sítí technického vybavení"));
  NastavKontextNapovedy(*this, 431);
  auto* m = new QGridLayout(pHlavni);
  auto* poznamka = new QLabel(tr("Zadejte standardní šířky ochranných pásem pro jednotlivé druhy sítí "
                                             "technického vybavení. Pro konkrétní sítě je možné zadat šířky samostatně "
                                             "přímo ve vlastnostech daného prvku."),
                              pHlavni);
  poznamka->setWordWrap(true);
  m->addWidget(poznamka, 0, 0, 1, 2);
  for (int i = 0; i < 7; ++i) {
    lSit[i] = new QLabel(NazvyInzenyrskychSiti[static_cast<size_t>(i)] + QStringLiteral(":"), pHlavni);
    eSit[i] = new QLineEdit(pHlavni);
    eSit[i]->setObjectName(QStringLiteral("eSit%1").arg(i + 1));
    m->addWidget(lSit[i], i + 1, 0);
    m->addWidget(eSit[i], i + 1, 1);
  }
  eZobrazitOchrannaPasma = new QCheckBox(tr("Zobrazit ochranná pásma na výkrese"), pHlavni);
  eZobrazitOchrannaPasma->setObjectName(QStringLiteral("eZobrazitOchrannaPasma"));
  m->addWidget(eZobrazitOchrannaPasma, 8, 0, 1, 2);
}

void TOchrannaPasmaForm::Nastav(tOchrannaPasma* aOchrannaPasma) {
  fOchrannaPasma = aOchrannaPasma;
  if (!aOchrannaPasma) return;
  for (int i = 0; i < 7; ++i) eSit[i]->setText(FloatToStr(aOchrannaPasma->DejSirkuPasma(i + 1)));
  eZobrazitOchrannaPasma->setChecked(aOchrannaPasma->ZobrazitOchrannaPasma);
}

void TOchrannaPasmaForm::aOkExecute() {
  tOchrannaPasma nove;
  for (int i = 0; i < 7; ++i) nove.NastavSirkuPasma(i + 1, DesetinneCisloZEditu(eSit[i]));
  nove.ZobrazitOchrannaPasma = eZobrazitOchrannaPasma->isChecked();
  if (fOchrannaPasma) fOchrannaPasma->Assign(&nove);
  NastavModalResult(mrOk);
}
