/*
 * Builds and runs the dialogs for paths, junctions and paved areas. Each constructor lays out the
 * controls, Nastav fills them from the edited elements through tSmiseneHodnoty, and OKClick writes
 * them back to the elements in h.Prvky. Several elements can be edited at once, so a number is
 * written only when its box has an entry. The Material of a dialog is its own object, loaded in
 * Nastav and carried to the elements by ZapisMaterial in OKClick. After the writing, Zmenil is
 * called, then the surface may become the project's default, and UkonciOK comes last.
 */
#include "editors/oCesty.h"

#include "core/CislaZEditu.h"
#include "elements/Cesta.h"
#include "editors/frMulcovani.h"
#include "elements/Krizovatka.h"
#include "elements/Plocha0.h"
#include "widgets/MaterialVyberForm.h"
#include "core/Zpravy.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// Leaves the default alone when existing elements are edited, when there is no project, or when
// the surface is of type tmNezadany. The tests run left to right, so the project pointer is
// checked before it is used.
void PrevezmiMaterialCesty(TVecForm& aForm, const tMaterial* aMaterial) {
  if (aForm.Novy && aForm.Projekt() && aMaterial->Typ != tmNezadany) aForm.Projekt()->Cesta_Material->Assign(aMaterial);
}

TCestaForm::TCestaForm(QWidget* aParent) : TStavbyForm(tr("Cesta"), aParent) {
  NastavKontextNapovedy(*this, 5);
  auto* souvisla = new QGroupBox(tr("Souvislá cesta"), pHlavni);
  auto* ls = new QVBoxLayout(souvisla);
  eTyp0 = new QRadioButton(tr("souvislá cesta"), souvisla);
  eTyp0->setObjectName(QStringLiteral("eTyp0"));
  // The four kind buttons sit in two group boxes, and Qt's automatic exclusion works only among
  // buttons with the same parent. It is switched off for all four, and eTyp0Click and eTyp1Click
  // clear the other kinds instead. It also lets Nastav clear a checked button, which Qt refuses
  // inside an exclusive set.
  eTyp0->setAutoExclusive(false);
  ls->addWidget(eTyp0);
  PanelSouvisla = new QWidget(souvisla);
  PanelSouvisla->setObjectName(QStringLiteral("PanelSouvisla"));
  auto* lp = new QGridLayout(PanelSouvisla);
  eSirka = new QLineEdit(PanelSouvisla);
  eSirka->setObjectName(QStringLiteral("eSirka"));
  lp->addWidget(new QLabel(tr("&Šířka cesty:"), PanelSouvisla), 0, 0);
  lp->addWidget(eSirka, 0, 1);
  lp->addWidget(new QLabel(tr("Zadání cesty:"), PanelSouvisla), 1, 0, 1, 2);
  eStrany = new QButtonGroup(this);
  for (auto [id, jmeno, text] : {std::tuple{0, "eStrany1", tr("pomocí osy a šířky")},
                                 {1, "eStrany2", tr("samostatným vytvarováním obou stran")}}) {
    auto* r = new QRadioButton(text, PanelSouvisla);
    r->setObjectName(QString::fromLatin1(jmeno));
    eStrany->addButton(r, id);
    lp->addWidget(r, 2 + id, 0, 1, 2);
  }
  ls->addWidget(PanelSouvisla);
  PridejRadek(souvisla);
  const QString napoveda = tr("Vyberte, zda se cesta smí připojovat ke křižovatkám a zpevněným plochám");
  eNeprichytavat0 = Zaskrtavatko("eNeprichytavat0", tr("Nepropojovat na začátku"), napoveda);
  eNeprichytavat1 = Zaskrtavatko("eNeprichytavat1", tr("Nepropojovat na konci"), napoveda);

  auto* slapaky = new QGroupBox(tr("Šlapáky"), pHlavni);
  auto* lsl = new QGridLayout(slapaky);
  int r = 0;
  for (auto [b, jmeno, text] : {std::tuple{&eTyp1, "eTyp1", tr("obdélníkové")},
                                {&eTyp2, "eTyp2", tr("kulaté")},
                                {&eTyp3, "eTyp3", tr("nepravidelné")}}) {
    *b = new QRadioButton(text, slapaky);
    (*b)->setObjectName(QString::fromLatin1(jmeno));
    (*b)->setAutoExclusive(false);
    lsl->addWidget(*b, r++, 0, 1, 2);
    QRadioButton* t = *b;
    connect(t, &QRadioButton::toggled, this, [this, t] { eTyp1Click(t); });
  }
  lsl->addWidget(new QLabel(tr("Šlapáky:"), slapaky), r++, 0, 1, 2);
  // The row counter runs on from the buttons: they take rows 0 to 2, the label row 3, and these
  // four boxes rows 4 to 7.
  for (auto [e, jmeno, popis] : {std::tuple{&eSlapSirka, "eSlapSirka", tr("&Šířka:")},
                                 {&eSlapDelka, "eSlapDelka", tr("&Délka:")},
                                 {&eSlapVyoseni, "eSlapVyoseni", tr("&Příčný odstup:")},
                                 {&eSlapRoztec, "eSlapRoztec", tr("&Rozteč:")}}) {
    *e = new QLineEdit(slapaky);
    (*e)->setObjectName(QString::fromLatin1(jmeno));
    lsl->addWidget(new QLabel(popis, slapaky), r, 0);
    lsl->addWidget(*e, r++, 1);
  }
  PridejRadek(slapaky);
  connect(eTyp0, &QRadioButton::toggled, this, [this] { eTyp0Click(); });
  DalsiSloupec();
  eVyska = Edit("eVyska", tr("Výška (tloušťka) cesty:"), tr("Pokud zadáte 0, bude cesta v úrovni terénu"));
  Material = PridejMaterial("Mat", tr("&Povrch..."));
  frSrafovani = PridejSrafovani();
}

// toggled also fires when a button is cleared, so the first test lets only the newly checked
// button act. Clearing the others runs eTyp1Click for whichever was checked, which returns at
// once, and the two handlers do not loop.
void TCestaForm::eTyp0Click() {
  if (!eTyp0->isChecked()) return;
  for (QRadioButton* b : {eTyp1, eTyp2, eTyp3}) b->setChecked(false);
  PanelSouvisla->setEnabled(true);
}

// Takes the button so that one handler serves all three stone shapes. With eTyp1 checked, choosing
// eTyp3 clears eTyp1 and disables the width and edge controls, which belong to the continuous
// path.
void TCestaForm::eTyp1Click(QRadioButton* aTlacitko) {
  if (!aTlacitko->isChecked()) return;
  eTyp0->setChecked(false);
  for (QRadioButton* b : {eTyp1, eTyp2, eTyp3})
    if (b != aTlacitko) b->setChecked(false);
  PanelSouvisla->setEnabled(false);
}

void TCestaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tCesta> h(*this);
  if (!h.Prvni()) return;
  QRadioButton* typy[] = {eTyp0, eTyp1, eTyp2, eTyp3};
  // Clearing all four first means that paths of different kinds leave no button checked, and
  // OKClick then keeps each path's own Typ. It also makes the next setChecked a real change, so
  // its handler runs and sets the state of PanelSouvisla.
  for (QRadioButton* b : typy) b->setChecked(false);
  // The bound protects the array index. A common Typ of 2 checks eTyp2 and disables the panel,
  // while a value of 4 or more leaves all the buttons clear.
  if (h.Shodne([](auto& c) { return c.Typ; }) && h.Prvni()->Typ < 4) typy[h.Prvni()->Typ]->setChecked(true);
  VyberVolbu(eStrany, h.Shodne([](auto& c) { return c.DveStrany; }) ? h.Prvni()->DveStrany : -1);
  h.Zaskrtni(eNeprichytavat0, [](auto& c) { return c.Neprichytavat[0]; });
  h.Zaskrtni(eNeprichytavat1, [](auto& c) { return c.Neprichytavat[1]; });
  h.Cislo(eSirka, [](auto& c) { return c.Sirka; });
  h.Cislo(eVyska, [](auto& c) { return c.Vyska; });
  h.Cislo(eSlapSirka, [](auto& c) { return c.SlapSirka; });
  h.Cislo(eSlapDelka, [](auto& c) { return c.SlapDelka; });
  h.Cislo(eSlapVyoseni, [](auto& c) { return c.SlapVyoseni; });
  h.Cislo(eSlapRoztec, [](auto& c) { return c.SlapRoztec; });
  NactiMaterial(h, Material, [](auto& c) -> const tMaterial& { return *c.Material; });
  NactiSrafovani(h, frSrafovani);
}

void TCestaForm::OKClick() {
  // All six boxes are read and the spacing is tested before the first write, so an early exit here
  // leaves every path as it was.
  const Double sirka = DesetinneCisloZEditu(eSirka), vyska = DesetinneCisloZEditu(eVyska);
  const Double slapSirka = DesetinneCisloZEditu(eSlapSirka), slapDelka = DesetinneCisloZEditu(eSlapDelka);
  const Double slapVyoseni = DesetinneCisloZEditu(eSlapVyoseni), roztec = DesetinneCisloZEditu(eSlapRoztec);
  // An empty spacing box passes, since the paths then keep their own spacing. An entered 0 or
  // negative number shows the message and returns without UkonciOK.
  if (JeZadano(eSlapRoztec) && roztec <= 0) {
    ZobrazZpravu(tr("Rozteč šlapáků musí být větší než 0."));
    return;
  }
  Integer typ = -1;
  // The kind is the last character of the object name, so eTyp2 gives 2. The names set in the
  // constructor must therefore keep ending in the value of Typ; with no button checked typ stays
  // -1 and nothing is written to Typ.
  for (QRadioButton* b : {eTyp0, eTyp1, eTyp2, eTyp3})
    if (b->isChecked()) typ = b->objectName().right(1).toInt();
  const tSmiseneHodnoty<tCesta> h(*this);
  const auto zapis = [&] {
    for (tCesta* c : h.Prvky) {
      if (JeZadano(eSirka)) c->Sirka = sirka;
      if (JeZadano(eVyska)) c->Vyska = vyska;
      if (JeZadano(eSlapSirka)) c->SlapSirka = slapSirka;
      if (JeZadano(eSlapDelka)) c->SlapDelka = slapDelka;
      if (JeZadano(eSlapVyoseni)) c->SlapVyoseni = slapVyoseni;
      if (JeZadano(eSlapRoztec)) c->SlapRoztec = roztec;
      if (typ >= 0) c->Typ = static_cast<Byte>(typ);
      if (eStrany->checkedId() >= 0) c->ZMENASTRAN(eStrany->checkedId() == 1);
      ZapisMaterial(Material, *c->Material);
      PrevezmiZaskrtnuti(eNeprichytavat0, c->Neprichytavat[0]);
      PrevezmiZaskrtnuti(eNeprichytavat1, c->Neprichytavat[1]);
      frSrafovani->ZapisNastaveniDoPrvku(c->Srafovani.get());
    }
  };
  try {
    zapis();
  } catch (...) {
    // A throw inside the loop can come after some paths have been written, so the change is still
    // announced before the exception goes on. UkonciOK is skipped in that case.
    Zmenil();
    PrevezmiMaterialCesty(*this, Material);
    throw;
  }
  Zmenil();
  PrevezmiMaterialCesty(*this, Material);
  UkonciOK();
}

TKrizovatkaForm::TKrizovatkaForm(QWidget* aParent) : TStavbyForm(tr("Křižovatka"), aParent) {
  NastavKontextNapovedy(*this, 72);
  eDosah = Edit("eDosah", tr("&Vzdálenost pro připojování cest:"));
  eVyska = Edit("eVyska", tr("Výška (tloušťka) křižovatky:"), tr("Pokud zadáte 0, bude křižovatka v úrovni terénu"));
  Material = PridejMaterial("Mat", tr("&Povrch..."));
  frSrafovani = PridejSrafovani();
  eDosah->setFocus();
}

void TKrizovatkaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tKrizovatka> h(*this);
  h.Cislo(eDosah, [](auto& k) { return k.Dosah; });
  h.Cislo(eVyska, [](auto& k) { return k.Vyska; });
  NactiMaterial(h, Material, [](auto& k) -> const tMaterial& { return *k.Material; });
  NactiSrafovani(h, frSrafovani);
}

// Works in the same order as the path dialog: both numbers are read before the first junction is
// changed, and a throw during the writing still reaches Zmenil before it goes on.
void TKrizovatkaForm::OKClick() {
  const Double dosah = DesetinneCisloZEditu(eDosah), vyska = DesetinneCisloZEditu(eVyska);
  const tSmiseneHodnoty<tKrizovatka> h(*this);
  const auto zapis = [&] {
    for (tKrizovatka* k : h.Prvky) {
      if (JeZadano(eDosah)) k->Dosah = dosah;
      if (JeZadano(eVyska)) k->Vyska = vyska;
      ZapisMaterial(Material, *k->Material);
      frSrafovani->ZapisNastaveniDoPrvku(k->Srafovani.get());
    }
  };
  try {
    zapis();
  } catch (...) {
    Zmenil();
    PrevezmiMaterialCesty(*this, Material);
    throw;
  }
  Zmenil();
  PrevezmiMaterialCesty(*this, Material);
  UkonciOK();
}

TZpevnenaPlochaForm::TZpevnenaPlochaForm(QWidget* aParent) : TStavbyForm(tr("Zpevněná plocha"), aParent) {
  NastavKontextNapovedy(*this, 103);
  eDosah = Edit("eDosah", tr("&Vzdálenost pro připojování cest:"));
  eVyska = Edit("eVyska", tr("Výška (tloušťka) zpevněné plochy:"),
                tr("Výška zpevněné plochy; pokud zpevněnou plochu použijete pro mulčování, zadejte zde tloušťku "
                   "mulčování"));
  eMulcovani = Zaskrtavatko("eMulcovani", tr("Použít zpevněnou plochu pro mulčování"));
  connect(eMulcovani, &QCheckBox::stateChanged, this, [this] { PovolOvladaniMulcovani(); });
  PridejRadek(new QLabel(tr("Použitý materiál mulčování:"), pHlavni));
  eMulcovaniNazevMaterialu = new QComboBox(pHlavni);
  eMulcovaniNazevMaterialu->setObjectName(QStringLiteral("eMulcovaniNazevMaterialu"));
  eMulcovaniNazevMaterialu->setEditable(true);
  eMulcovaniNazevMaterialu->setMaxVisibleItems(20);
  eMulcovaniNazevMaterialu->setToolTip(tr("Napište nebo vyberte materiál použitý pro mulčování"));
  VyplnNazvyMulcovani(eMulcovaniNazevMaterialu);
  eMulcovaniNazevMaterialu->model()->sort(0);
  // activated comes from a choice by the user and not from setCurrentIndex or setEditText, so
  // filling the box in Nastav does not replace the surface loaded from the areas.
  connect(eMulcovaniNazevMaterialu, &QComboBox::activated, this, [this] { DoplnTexturuPodleNazvuMulcovani(); });
  PridejRadek(eMulcovaniNazevMaterialu);
  aPouzitMinuleMulcovani = new QPushButton(QStringLiteral("↺"), pHlavni);
  aPouzitMinuleMulcovani->setObjectName(QStringLiteral("AdvGlowButton10"));
  aPouzitMinuleMulcovani->setToolTip(tr("Použít stejný mulčovací materiál jako minule"));
  connect(aPouzitMinuleMulcovani, &QPushButton::clicked, this, [this] { aPouzitMinuleMulcovaniExecute(); });
  PridejRadek(aPouzitMinuleMulcovani);
  aTexturaMulcovani = new QPushButton(tr("Nastavit texturu jemné mulčovací kůry"), pHlavni);
  aTexturaMulcovani->setObjectName(QStringLiteral("AdvGlowButton4"));
  connect(aTexturaMulcovani, &QPushButton::clicked, this, [this] { aTexturaMulcovaniExecute(); });
  PridejRadek(aTexturaMulcovani);
  Material = PridejMaterial("Mat", tr("&Povrch..."));
  frSrafovani = PridejSrafovani();
}

void TZpevnenaPlochaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  if (tProjekt* p = Projekt()) {
    QStringList nazvy;
    p->DejNazvyMulcovacihoMaterialu(nazvy);
    // Names from the project join those put in by the constructor. MatchFixedString ignores case,
    // so a name differing only in capitals is not added twice.
    for (const QString& n : nazvy)
      if (eMulcovaniNazevMaterialu->findText(n, Qt::MatchFixedString) < 0) eMulcovaniNazevMaterialu->addItem(n, 0);
    eMulcovaniNazevMaterialu->model()->sort(0);
    MinulyMulcovaciMaterial = p->MinulyMulcovaciMaterial;
  }
  const tSmiseneHodnoty<tZpevnenaPlocha> h(*this);
  h.Cislo(eDosah, [](auto& p) { return p.Dosah; });
  h.Cislo(eVyska, [](auto& p) { return p.Vyska; });
  h.Zaskrtni(eMulcovani, [](auto& p) { return p.Mulcovani; });
  h.TextCombo(eMulcovaniNazevMaterialu, [](auto& p) { return p.MulcovaniNazevMaterialu; });
  NactiMaterial(h, Material, [](auto& p) -> const tMaterial& { return *p.Material; });
  NactiSrafovani(h, frSrafovani);
  // Comes after the check box and MinulyMulcovaciMaterial are set, because both decide which
  // controls are enabled.
  PovolOvladaniMulcovani();
}

void TZpevnenaPlochaForm::showEvent(QShowEvent* aUdalost) {
  TStavbyForm::showEvent(aUdalost);
  PovolOvladaniMulcovani();
}

void TZpevnenaPlochaForm::PovolOvladaniMulcovani() {
  const Boolean zapnuto = eMulcovani->checkState() != Qt::Unchecked;
  eMulcovaniNazevMaterialu->setEnabled(zapnuto);
  aTexturaMulcovani->setEnabled(zapnuto);
  aPouzitMinuleMulcovani->setEnabled(zapnuto && !MinulyMulcovaciMaterial.isEmpty());
}

void TZpevnenaPlochaForm::DoplnTexturuPodleNazvuMulcovani() {
  NastavTexturuPodleNazvu(eMulcovaniNazevMaterialu, Material, findChild<TfrMaterialUkazkaFrame*>(QStringLiteral("Mat")));
}

void TZpevnenaPlochaForm::aPouzitMinuleMulcovaniExecute() {
  if (MinulyMulcovaciMaterial.isEmpty()) return;
  // The remembered name is looked up without regard to case. When the list lacks it, findText
  // gives -1 and the name goes in as free text, which the editable box allows.
  const int i = eMulcovaniNazevMaterialu->findText(MinulyMulcovaciMaterial, Qt::MatchFixedString);
  if (i >= 0)
    eMulcovaniNazevMaterialu->setCurrentIndex(i);
  else
    eMulcovaniNazevMaterialu->setEditText(MinulyMulcovaciMaterial);
  DoplnTexturuPodleNazvuMulcovani();
}

void TZpevnenaPlochaForm::aTexturaMulcovaniExecute() {
  // The same as the mulch kind "kůra jemná".
  Material->SetTextInt(74);
  Material->ResetUpravyTextury();
  if (auto* vzorek = findChild<TfrMaterialUkazkaFrame*>(QStringLiteral("Mat"))) vzorek->Prekresli();
}

void TZpevnenaPlochaForm::OKClick() {
  const Double dosah = DesetinneCisloZEditu(eDosah), vyska = DesetinneCisloZEditu(eVyska);
  const QString nazev = eMulcovaniNazevMaterialu->currentText().trimmed();
  const tSmiseneHodnoty<tZpevnenaPlocha> h(*this);
  const Boolean jedna = h.Prvky.size() == 1;
  try {
    for (tZpevnenaPlocha* p : h.Prvky) {
      if (JeZadano(eDosah)) p->Dosah = dosah;
      if (JeZadano(eVyska)) p->Vyska = vyska;
      PrevezmiZaskrtnuti(eMulcovani, p->Mulcovani);
      // With several areas an empty box may only mean that their names differ, so each keeps its
      // own. With one area it means that there is to be no name: an empty box stores an empty name
      // for a single area, while for three areas it changes none.
      if (!nazev.isEmpty() || jedna) p->MulcovaniNazevMaterialu = nazev;
      ZapisMaterial(Material, *p->Material);
      frSrafovani->ZapisNastaveniDoPrvku(p->Srafovani.get());
    }
  } catch (...) {
    Zmenil();
    throw;
  }
  Zmenil();
  // An empty name leaves the last one the project remembers.
  if (tProjekt* p = Projekt(); p && !nazev.isEmpty()) p->PouzilMulcovaciMaterial(nazev);
  PrevezmiMaterialCesty(*this, Material);
  UkonciOK();
}
