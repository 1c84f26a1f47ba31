#include "editors/RozvrzeniPrizpusobitForm.h"

#include "core/CislaZEditu.h"
#include "platform/KontextNapovedy.h"
#include "printing/RozvrzeniTisku.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TRozvrzeniPrizpusobitForm::TRozvrzeniPrizpusobitForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Rozvržení tisku - přizpůsobení rozměrů"));
  NastavKontextNapovedy(*this, 306);
  auto* l = new QVBoxLayout(pHlavni);
  auto* text = new QLabel(
      tr("Rozměry rozvržení tisku se automaticky přizpůsobí všem prvkům, které jste do něj umístili."), pHlavni);
  text->setWordWrap(true);
  l->addWidget(text);
  l->addWidget(new QLabel(tr("Vz&dálenost prvků od kraje rozvržení [mm]:"), pHlavni));
  eOkraj = new QLineEdit(QStringLiteral("5"), pHlavni);
  eOkraj->setObjectName(QStringLiteral("eOkraj"));
  l->addWidget(eOkraj);
  ePrizpusobitVodorovne = new QCheckBox(tr("Přizpůsobit ve &vodorovném směru"), pHlavni);
  ePrizpusobitVodorovne->setObjectName(QStringLiteral("ePrizpusobitVodorovne"));
  ePrizpusobitSvisle = new QCheckBox(tr("Přizpůsobit ve &svislém směru"), pHlavni);
  ePrizpusobitSvisle->setObjectName(QStringLiteral("ePrizpusobitSvisle"));
  for (QCheckBox* c : {ePrizpusobitVodorovne, ePrizpusobitSvisle}) {
    c->setChecked(true);
    l->addWidget(c);
    connect(c, &QCheckBox::toggled, this, [this] {
      btnOk->setEnabled(ePrizpusobitVodorovne->isChecked() || ePrizpusobitSvisle->isChecked());
    });
  }
}

void TRozvrzeniPrizpusobitForm::aOkExecute() {
  const tDelkaMm okraj = MmNaDelku(DesetinneCisloZEditu(eOkraj));
  if (RozvrzeniTisku)
    RozvrzeniTisku->PrizpusobVelikost(okraj, ePrizpusobitVodorovne->isChecked(), ePrizpusobitSvisle->isChecked());
  NastavModalResult(mrOk);
}
