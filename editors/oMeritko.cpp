/*
 * Lets the user edit one or more selected scale bars at once. The constructor builds the widgets,
 * Nastav fills them from the selection, and OKClick writes them back to the bars. An empty box or
 * a choice with nothing checked is skipped on writing, so one property of a mixed selection can be
 * changed while the others stay as they are. The box for the layout scale follows a rule of its
 * own, because there an empty box can also be a value.
 */
#include "editors/oMeritko.h"

#include "core/CislaZEditu.h"
#include "core/SeznamPisem.h"
#include "core/Texty.h"
#include "editors/SmiseneHodnoty.h"
#include "elements/Anotace.h"
#include "elements/MeritkoVykresu.h"
#include "platform/KontextNapovedy.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

TMeritkoForm::TMeritkoForm(QWidget* aParent) : TVecForm(tr("Měřítko na výkrese"), aParent) {
  NastavKontextNapovedy(*this, 80);
  const auto edit = [this](const char* aJmeno) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    return e;
  };
  lSirka = new QLabel(tr("&Šířka měřítka:"), pHlavni);
  eSirka = edit("eSirka");
  eSirka->setFocus();
  lVelikostPisma = new QLabel(tr("&Velikost písma:"), pHlavni);
  eVelikostPisma = edit("eVelikostPisma");
  ePismo = new QComboBox(pHlavni);
  ePismo->setObjectName(QStringLiteral("ePismo"));
  ePismo->setEditable(true);
  ePismo->addItems(SeznamPisem());
  QGroupBox* gUmisteni = VytvorVolby(pHlavni, tr("Umístění popisu:"), {tr("&nahoře"), tr("&dole")},
                                     "eUmisteni", true, eUmisteni);
  lNejmensiDilek = new QLabel(tr("&Nejmenší dílek měřítka:"), pHlavni);
  eNejmensiDilek = edit("eNejmensiDilek");
  eDvojitaCara = new QCheckBox(tr("Dvojitá čára"), pHlavni);
  eDvojitaCara->setObjectName(QStringLiteral("eDvojitaCara"));
  eVybarvitPrvnich10 = new QCheckBox(tr("Barevně zvýraznit prvních 10 polí"), pHlavni);
  eVybarvitPrvnich10->setObjectName(QStringLiteral("eVybarvitPrvnich10"));
  lPouzitMeritko = new QLabel(tr("Pro měřítko 1 : XXX:"), pHlavni);
  ePouzitMeritko = edit("ePouzitMeritko");
  ePouzitMeritko->setToolTip(tr(
      "Pokud je měřítko vloženo do rozvržení tisku, můžete zde zadat, pro jaké měřítko se má zobrazit (např. 1 : 200). "
      "Necháte-li pole prázdné, použije se měřítko dle největší oblasti tisku."));

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  for (const auto& [popis, prvek] :
       std::initializer_list<std::pair<QWidget*, QWidget*>>{{lSirka, eSirka},
                                                            {lVelikostPisma, eVelikostPisma},
                                                            {new QLabel(tr("&Písmo:"), pHlavni), ePismo},
                                                            {lNejmensiDilek, eNejmensiDilek},
                                                            {lPouzitMeritko, ePouzitMeritko}}) {
    // The row number moves on only after the second widget, so a label and its box share a row.
    // The five pairs take rows 0 to 4 and the group and check boxes below take 5 to 7.
    m->addWidget(popis, r, 0);
    m->addWidget(prvek, r++, 1);
  }
  m->addWidget(gUmisteni, r++, 0, 1, 2);
  m->addWidget(eDvojitaCara, r++, 0, 1, 2);
  m->addWidget(eVybarvitPrvnich10, r++, 0, 1, 2);
}

void TMeritkoForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tMeritko> h(*this);
  if (!h.Prvni()) return;
  // The first bar alone decides whether the whole selection is treated as lying in a print layout,
  // which sets the units in the labels and shows or hides the scale box.
  const Boolean vRozvrzeni = RozvrzeniPrvku(*h.Prvni()) != nullptr;
  for (QLabel* l : {lVelikostPisma, lSirka, lNejmensiDilek}) NastavJednotkuPopisku(l, vRozvrzeni);
  h.Cislo(eSirka, [](auto& m) { return m.Sirka; });
  h.Cislo(eVelikostPisma, [](auto& m) { return m.VelikostPisma; });
  h.TextCombo(ePismo, [](auto& m) { return m.Pismo; });
  // Bars with different placements give -1, which is also what checkedId returns when nothing is
  // checked, so OKClick then leaves the placements alone.
  VyberVolbu(eUmisteni, h.Shodne([](auto& m) { return m.Umisteni; }) ? h.Prvni()->Umisteni : -1);
  h.Cislo(eNejmensiDilek, [](auto& m) { return m.NejmensiDilek; });
  h.Zaskrtni(eDvojitaCara, [](auto& m) { return m.DvojitaCara; });
  h.Zaskrtni(eVybarvitPrvnich10, [](auto& m) { return m.VybarvitPrvnich10; });
  h.Cislo(ePouzitMeritko, [](auto& m) { return m.PouzitMeritko; });
  // Zero or less means that the bar has no scale of its own. It is shown as an empty box, which
  // OKClick turns back into 0 for a single bar.
  if (h.Prvni()->PouzitMeritko <= 0) ePouzitMeritko->clear();
  ePouzitMeritko->setVisible(vRozvrzeni);
  lPouzitMeritko->setVisible(vRozvrzeni);
}

void TMeritkoForm::OKClick() {
  // All four numbers are read before the first bar is touched, so an exception from reading a box
  // leaves the whole selection unchanged.
  const Double sirka = DesetinneCisloZEditu(eSirka), velikost = DesetinneCisloZEditu(eVelikostPisma);
  const Double dilek = DesetinneCisloZEditu(eNejmensiDilek), meritko = DesetinneCisloZEditu(ePouzitMeritko);
  const tSmiseneHodnoty<tMeritko> h(*this);
  try {
    for (tMeritko* m : h.Prvky) {
      if (JeZadano(eSirka)) m->Sirka = sirka;
      if (JeZadano(eVelikostPisma)) m->VelikostPisma = velikost;
      if (JeZadano(eNejmensiDilek)) m->NejmensiDilek = dilek;
      if (!ePismo->currentText().isEmpty()) m->Pismo = ePismo->currentText();
      if (eUmisteni->checkedId() >= 0) m->Umisteni = static_cast<Byte>(eUmisteni->checkedId());
      PrevezmiZaskrtnuti(eDvojitaCara, m->DvojitaCara);
      PrevezmiZaskrtnuti(eVybarvitPrvnich10, m->VybarvitPrvnich10);
      // An empty box means the layout's own scale, but only one bar says so for sure.
      if (JeZadano(ePouzitMeritko))
        m->PouzitMeritko = meritko;
      else if (h.Prvky.size() == 1)
        m->PouzitMeritko = 0;
    }
  } catch (...) {
    // A failure halfway through may leave some bars already written, so the change is announced
    // before the exception goes on. UkonciOK is then not reached.
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}
