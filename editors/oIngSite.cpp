/*
 * Shows and edits the kind, routing, protection zone and line scale of one or more utility lines.
 * Nastav compares the lines and leaves a choice unset where they differ; OKClick treats an unset
 * choice or an empty box as no change, so each line keeps its own value there. Both numbers are
 * read before the loop writes to any line.
 */
#include "editors/oIngSite.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "editors/SmiseneHodnoty.h"
#include "elements/IngSite.h"
#include "platform/KontextNapovedy.h"
#include "widgets/OvladaciPrvky.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

TIngSiteForm::TIngSiteForm(QWidget* aParent) : TVecForm(tr("Sítě technického vybavení"), aParent) {
  NastavKontextNapovedy(*this, 163);
  auto* l = new QVBoxLayout(pHlavni);
  l->setContentsMargins(0, 0, 0, 0);
  auto* typ = new QGroupBox(tr("Druh sítě:"), pHlavni);
  auto* typy = new QVBoxLayout(typ);
  eTyp = new QButtonGroup(this);
  for (qsizetype i = 0; i < NazvyDruhuSiti().size(); ++i) {
    auto* r = new QRadioButton(NazvyDruhuSiti()[i], typ);
    r->setObjectName(QStringLiteral("eTyp%1").arg(i));
    eTyp->addButton(r, static_cast<int>(i));
    typy->addWidget(r);
  }
  l->addWidget(typ);
  l->addWidget(VytvorVolby(pHlavni, tr("Vedení sítě:"), {tr("podzemní"), tr("nadzemní")}, "eVedeni",
                           true, eVedeni));
  auto* pasmo = new QGroupBox(tr("Ochranné pásmo:"), pHlavni);
  auto* p = new QGridLayout(pasmo);
  eStd1 = new QRadioButton(tr("standardní"));
  eStd1->setObjectName(QStringLiteral("eStd1"));
  eStd0 = new QRadioButton(tr("zadané:"));
  eStd0->setObjectName(QStringLiteral("eStd0"));
  eOchrPasmo = PojmenovanyEdit(QStringLiteral("eOchrPasmo"));
  p->addWidget(eStd1, 0, 0);
  p->addWidget(eStd0, 1, 0);
  p->addWidget(eOchrPasmo, 1, 1);
  l->addWidget(pasmo);
  eMeritkoCar = new QComboBox;
  eMeritkoCar->setObjectName(QStringLiteral("eMeritkoCar"));
  eMeritkoCar->setEditable(true);
  for (const Double m : {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0}) eMeritkoCar->addItem(FloatToStr(m));
  // Adding items to an empty combo box selects the first one by itself, so without this 0.25 would
  // stand in the box as if it had been entered.
  eMeritkoCar->setCurrentIndex(-1);
  eMeritkoCar->setEditText({});
  auto* f = new QFormLayout;
  f->addRow(tr("Měřítko čar:"), eMeritkoCar);
  l->addLayout(f);
}

void TIngSiteForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tIngSite> h(*this);
  if (!h.Prvni()) return;
  const auto spolecna = [&h](auto aPole) { return h.Shodne(aPole) ? static_cast<int>(aPole(*h.Prvni())) : -1; };
  // Button ids start at 0 and Typ at 1: Typ 1 gives id 0, and OKClick adds the 1 back. Lines of
  // different kinds give -1 - 1 = -2, which no button has.
  VyberVolbu(eTyp, spolecna([](const tIngSite& s) { return s.Typ; }) - 1);
  VyberVolbu(eVedeni, spolecna([](const tIngSite& s) { return s.Nadzemni; }));
  const int std = spolecna([](const tIngSite& s) { return s.StdOchrPasmo; });
  // Qt refuses to clear the checked button of an exclusive pair, so the exclusion is lifted to
  // leave both blank when std is -1. It is restored before the user can click.
  for (QRadioButton* b : {eStd1, eStd0}) b->setAutoExclusive(false);
  eStd1->setChecked(std == 1);
  eStd0->setChecked(std == 0);
  for (QRadioButton* b : {eStd1, eStd0}) b->setAutoExclusive(true);
  h.Cislo(eOchrPasmo, [](const tIngSite& s) { return s.OchrPasmo; });
  const bool stejneMeritko = h.Shodne([](const tIngSite& s) { return s.MeritkoCar; });
  eMeritkoCar->setEditText(stejneMeritko ? FloatToStr(h.Prvni()->MeritkoCar) : QString());
}

void TIngSiteForm::OKClick() {
  const tSmiseneHodnoty<tIngSite> h(*this);
  // The elements hear of the change also when a box is refused.
  try {
    const Double pasmo = DesetinneCisloZEditu(eOchrPasmo);
    const Double meritko = DesetinneCisloZComboBoxu(eMeritkoCar);
    for (tIngSite* s : h.Prvky) {
      if (eTyp->checkedId() >= 0) s->Typ = static_cast<Byte>(eTyp->checkedId() + 1);
      if (eVedeni->checkedId() >= 0) s->Nadzemni = eVedeni->checkedId() == 1;
      // Two separate tests, because with neither button checked the line keeps its own setting.
      if (eStd1->isChecked()) s->StdOchrPasmo = true;
      if (eStd0->isChecked()) s->StdOchrPasmo = false;
      if (JeZadano(eOchrPasmo)) s->OchrPasmo = pasmo;
      // Limits the scale to 0.1 to 1000, so 0.05 becomes 0.1 and 5000 becomes 1000; an empty box
      // is skipped.
      if (!eMeritkoCar->currentText().trimmed().isEmpty()) s->MeritkoCar = std::clamp(meritko, 0.1, 1000.0);
    }
  } catch (...) {
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}
