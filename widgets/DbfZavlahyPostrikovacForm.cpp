/*
 * Builds the editor of one model, loads the model into the fields and writes them back on OK.
 * Nastav has to come before the dialog is shown, because aOkExecute starts from the model it
 * binds. The model stays with the caller and must outlive the dialog; the callers here pass either
 * a new model they still own or one in the databank. The type buttons decide which of the two
 * pages is visible and which of the values on them are read back. The checks rely on
 * ZobrazZpravuAPrerus not returning: it leaves aOkExecute before the model is written.
 */
#include "widgets/DbfZavlahyPostrikovacForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Zpravy.h"
#include "databanks/ZavlahyDb.h"
#include "platform/KontextNapovedy.h"
#include "widgets/OvladaciPrvky.h"

TDbfZavlahyPostrikovacForm::TDbfZavlahyPostrikovacForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Postřikovač"));
  NastavKontextNapovedy(*this, 466);
  setObjectName(QStringLiteral("DbfZavlahyPostrikovacForm"));
  eVyrobce = new QComboBox;
  eVyrobce->setObjectName(QStringLiteral("eVyrobce"));
  eVyrobce->setEditable(true);
  // The known manufacturers are an offer; the field is editable, so a new name can be typed.
  eVyrobce->addItems(ZavlahyDb().DejVyrobce());
  eModel = PojmenovanyEdit(QStringLiteral("eModel"));
  ePopis = new QPlainTextEdit;
  ePopis->setObjectName(QStringLiteral("ePopis"));
  ePopis->setMaximumHeight(70);

  auto* eTyp = new QGroupBox(tr("Typ postřikovače:"));
  eTypKruh = new QRadioButton(tr("kruhový nebo kruhová výseč"));
  eTypKruh->setObjectName(QStringLiteral("eTypKruh"));
  eTypObdelnik = new QRadioButton(tr("obdélník"));
  eTypObdelnik->setObjectName(QStringLiteral("eTypObdelnik"));
  auto* typ = new QHBoxLayout(eTyp);
  typ->addWidget(eTypKruh);
  typ->addWidget(eTypObdelnik);
  for (QRadioButton* b : {eTypKruh, eTypObdelnik})
    connect(b, &QRadioButton::toggled, this, [this](bool aZapnuto) {
      // One switch makes both buttons emit toggled, one going off and the other on; reacting to
      // the one going on sets the pages once.
      if (aZapnuto) NastavStrankyTypu();
    });

  eZavit = new QComboBox;
  eZavit->setObjectName(QStringLiteral("eZavit"));
  // The position of an entry is the value of the thread type: Nastav uses Zavit as the index and
  // aOkExecute casts the index back, so the order must not change.
  eZavit->addItems({tr("- nezadáno -"), tr("vnitřní"), tr("vnější")});
  const auto edit = [](const char* aJmeno) { return PojmenovanyEdit(QString::fromLatin1(aJmeno)); };
  eTlakOd = edit("eTlakOd");
  eTlakDo = edit("eTlakDo");
  ePrutokOd = edit("ePrutokOd");
  ePrutokDo = edit("ePrutokDo");
  eVysuvOd = edit("eVysuvOd");
  eVysuvDo = edit("eVysuvDo");
  ePrumerPotrubi = edit("ePrumerPotrubi");
  eCena = edit("eCena");
  ePolomerOd = edit("ePolomerOd");
  ePolomerDo = edit("ePolomerDo");
  eUhelOd = edit("eUhelOd");
  eUhelDo = edit("eUhelDo");
  eSirka = edit("eSirka");
  eDelka = edit("eDelka");

  pStrankyTypu = new QTabWidget;
  pStrankyTypu->setObjectName(QStringLiteral("pStrankyTypu"));
  pgKruh = new QWidget;
  pgKruh->setObjectName(QStringLiteral("pgKruh"));
  auto* kruh = new QFormLayout(pgKruh);
  kruh->addRow(tr("Poloměr [m]:"), RozsahEditu(ePolomerOd, ePolomerDo));
  kruh->addRow(tr("Úhel [°]:"), RozsahEditu(eUhelOd, eUhelDo));
  pgObdelnik = new QWidget;
  pgObdelnik->setObjectName(QStringLiteral("pgObdelnik"));
  auto* obdelnik = new QFormLayout(pgObdelnik);
  obdelnik->addRow(tr("Šířka [m]:"), eSirka);
  obdelnik->addRow(tr("Délka [m]:"), eDelka);
  // NastavStrankyTypu addresses the pages by number, the circle as 0 and the rectangle as 1, so
  // the order of these two calls matters.
  pStrankyTypu->addTab(pgKruh, tr("Vlastnosti kruhového postřikovače"));
  pStrankyTypu->addTab(pgObdelnik, tr("Vlastnosti obdélníkového postřikovače"));
  NastavKontextyStranek(*pStrankyTypu, {467, 468});

  auto* f = new QFormLayout;
  f->addRow(tr("&Výrobce:"), eVyrobce);
  f->addRow(tr("&Model:"), eModel);
  f->addRow(tr("&Popis:"), ePopis);
  f->addRow(eTyp);
  f->addRow(tr("Závit na postřikovači:"), eZavit);
  f->addRow(tr("Pracovní tlak [bar]:"), RozsahEditu(eTlakOd, eTlakDo));
  f->addRow(tr("Průtok [m3/hod.]:"), RozsahEditu(ePrutokOd, ePrutokDo));
  f->addRow(tr("Výsuv [m]:"), RozsahEditu(eVysuvOd, eVysuvDo));
  f->addRow(tr("Průměr potrubí [\"]:"), ePrumerPotrubi);
  f->addRow(tr("Cena:"), eCena);
  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->addLayout(f);
  hlavni->addWidget(pStrankyTypu);
}

// Hiding a page leaves its fields and their texts intact, so switching the type there and back
// loses nothing typed.
void TDbfZavlahyPostrikovacForm::NastavStrankyTypu() {
  const bool kruh = eTypKruh->isChecked();
  pStrankyTypu->setTabVisible(0, kruh);
  pStrankyTypu->setTabVisible(1, !kruh);
  pStrankyTypu->setCurrentIndex(kruh ? 0 : 1);
}

void TDbfZavlahyPostrikovacForm::Nastav(tZavlahyDbPostrikovac* aPostrikovac) {
  Postrikovac = aPostrikovac;
  const tZavlahyDbPostrikovac& p = *aPostrikovac;
  eVyrobce->setEditText(p.Vyrobce);
  eModel->setText(p.Model);
  ePopis->setPlainText(p.Popis);
  (p.Typ == tpPostrikovacObdelnik ? eTypObdelnik : eTypKruh)->setChecked(true);
  // Called directly as well, because setChecked on a button that is already checked emits no
  // toggled.
  NastavStrankyTypu();
  // A value above tzZavitVnejsi has no entry in the list, so nothing is selected for it.
  eZavit->setCurrentIndex(p.Zavit <= tzZavitVnejsi ? p.Zavit : -1);
  // The fields of both pages are filled whatever the type, so after a switch the other page shows
  // what the model holds for it.
  const std::pair<QLineEdit*, Double> cisla[] = {
      {eTlakOd, p.TlakOd},     {eTlakDo, p.TlakDo},       {ePrutokOd, p.PrutokOd},   {ePrutokDo, p.PrutokDo},
      {eVysuvOd, p.VysuvOd},   {eVysuvDo, p.VysuvDo},     {ePrumerPotrubi, p.PrumerPotrubi},
      {eCena, p.Cena},         {ePolomerOd, p.PolomerOd}, {ePolomerDo, p.PolomerDo}, {eUhelOd, p.UhelOd()},
      {eUhelDo, p.UhelDo()},   {eSirka, p.Sirka},         {eDelka, p.Delka}};
  for (const auto& [edit, hodnota] : cisla) ZobrazNezaporneCislo(edit, hodnota);
}

void TDbfZavlahyPostrikovacForm::aOkExecute() {
  // Starting from a copy keeps the members that the dialog does not edit, and leaves the bound
  // model untouched when a check fails.
  tZavlahyDbPostrikovac p = *Postrikovac;
  p.Vyrobce = eVyrobce->currentText().trimmed();
  p.Model = eModel->text().trimmed();
  p.Popis = ePopis->toPlainText().trimmed();
  if (!eTypKruh->isChecked() && !eTypObdelnik->isChecked())
    ZobrazZpravuAPrerus(tr("Musíte vybrat typ postřikovače."));
  p.Typ = eTypKruh->isChecked() ? tpPostrikovacKruh : tpPostrikovacObdelnik;
  // Only the fields of the chosen type are read. A circle turned into a rectangle keeps its former
  // radii and angles in the model, even if they were retyped on the page now hidden.
  if (p.Typ == tpPostrikovacObdelnik) {
    p.Sirka = DejCisloZEditu(eSirka);
    p.Delka = DejCisloZEditu(eDelka);
  } else {
    p.PolomerOd = DejCisloZEditu(ePolomerOd);
    p.PolomerDo = DejCisloZEditu(ePolomerDo);
    p.SetUhelOd(DejCisloZEditu(eUhelOd));
    p.SetUhelDo(DejCisloZEditu(eUhelDo));
  }
  // The pointers lead into the local copy p, not into the bound model.
  for (auto [edit, hodnota] : {std::pair{eTlakOd, &p.TlakOd}, {eTlakDo, &p.TlakDo}, {ePrutokOd, &p.PrutokOd},
                               {ePrutokDo, &p.PrutokDo}, {eVysuvOd, &p.VysuvOd}, {eVysuvDo, &p.VysuvDo},
                               {ePrumerPotrubi, &p.PrumerPotrubi}, {eCena, &p.Cena}})
    *hodnota = DejCisloZEditu(edit);
  // No selection (-1) becomes 0, the entry "- nezadáno -".
  p.Zavit = static_cast<tZavlahyTypZavitu>(std::max(eZavit->currentIndex(), 0));
  if (p.Vyrobce.isEmpty()) {
    // The focus is set before the message, since nothing after the message runs.
    eVyrobce->setFocus();
    ZobrazZpravuAPrerus(tr("Výrobce musí být vyplněn."));
  }
  if (p.Typ == tpPostrikovacKruh) {
    if (p.Polomer() <= 0) ZobrazZpravuAPrerus(tr("U kruhového postřikovače musíte vyplnit poloměr."));
    // One given end is enough: 90 with a negative upper end passes, while two negative ends or two
    // zeros are refused.
    if ((p.UhelOd() < 0 && p.UhelDo() < 0) || (p.UhelOd() == 0 && p.UhelDo() == 0))
      ZobrazZpravuAPrerus(
          tr("U kruhového postřikovače musíte vyplnit úhel pokrytí (zadejte 360 pro celý kruh)."));
  } else if (p.Sirka <= 0 || p.Delka <= 0) {
    ZobrazZpravuAPrerus(tr("U obdélníkového postřikovače musíte vyplnit šířku i délku."));
  }
  *Postrikovac = p;
  // Reached only when the checks have passed, so for the caller mrOk means that the model holds
  // the new values.
  NastavModalResult(mrOk);
}
