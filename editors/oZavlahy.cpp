/*
 * Builds the three irrigation dialogs and carries values between their boxes and the selected
 * elements. A constructor creates the widgets, Nastav hands the selection to the base class and
 * then shows the elements' values, and OKClick writes the boxes back through ZapisKonstrukce
 * before it calls UkonciOK. When several elements are selected, an empty number or section box
 * leaves each element its own value, so the code that shows values and the code that stores them
 * have to agree on what empty means. The helpers at the top keep the section list and the label
 * settings alike across the dialogs.
 */
#include "editors/oZavlahy.h"

#include "core/CislaZEditu.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "databanks/ZavlahyDb.h"
#include "editors/SmiseneHodnoty.h"
#include "editors/frKoty.h"
#include "editors/oKonstrukce.h"
#include "elements/ZavlahaPostrikovac.h"
#include "elements/ZavlahaPotrubi.h"
#include "elements/ZavlahaSpojka.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "widgets/DbfZavlahyForm.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QComboBox* SeznamSekci() {
  auto* c = new QComboBox;
  c->setObjectName(QStringLiteral("eSekce"));
  c->setEditable(true);
  // A name typed and confirmed with Enter joins the list in its alphabetical place, which matches
  // the order NaplnSekce gives it. This extends only the list; an element gets the section in
  // OKClick.
  c->setInsertPolicy(QComboBox::InsertAlphabetically);
  c->setToolTip(QCoreApplication::translate("oZavlahy", "Napište nebo vyberte název sekce"));
  return c;
}

// The sections the project's irrigation uses and those it has colours for, sorted.
void NaplnSekce(QComboBox* aSekce, const tProjekt* aProjekt) {
  QStringList nazvy;
  if (aProjekt) aProjekt->DejNazvySekciZavlah(nazvy, true);
  // An empty name means that no section is set, so it must not become a blank row in the list.
  nazvy.removeAll(QString());
  nazvy.sort(Qt::CaseInsensitive);
  // Filling an emptied combo box makes Qt select its first row, so the box shows some section's
  // name for a moment. The elements' own section must therefore be put in after this call, as each
  // Nastav does with TextCombo.
  aSekce->clear();
  aSekce->addItems(nazvy);
}

// The section box: a single element always takes it (empty clears), several only what
// was typed.
void PrevezmiSekci(QString& aSekce, const QComboBox* aBox, Boolean aJeden) {
  // Trimming makes a box with nothing but spaces count as empty, and stops " A " from becoming a
  // section different from "A".
  const QString text = aBox->currentText().trimmed();
  if (aJeden || !text.isEmpty()) aSekce = text;
}

// The label frame with the hints of the irrigation dialogs.
TfrKotyFrame* RamecPopisku() {
  auto* f = new TfrKotyFrame;
  f->eKotaVynesena->setToolTip(
      QCoreApplication::translate("oZavlahy",
                                  "Zapněte, pokud chcete mít možnost ručně umístit popisek na výkrese; v "
                                  "opačném případě je popisek umístěn automaticky"));
  f->eKotaBezVynaseci->setToolTip(QCoreApplication::translate("oZavlahy", "Potlačit vynášecí čáru u popisku"));
  f->eKotaBezPodtrzeni->setToolTip(QCoreApplication::translate("oZavlahy", "Nepodtrhávat popisek"));
  f->eKotaZobrazit->setToolTip(
      QCoreApplication::translate("oZavlahy", "Pokud nechcete u tohoto prvku zobrazovat popisek, volbu vypněte"));
  return f;
}

// Label bit values of tKota.par.
constexpr Byte BezVynaseci = 1, BezPodtrzeni = 2;

// The label settings of sprinklers or pipes into the frame; the alignment as the first
// element's when aZarovnaniPrvniho, else none where they differ.
template <class T>
void NastavPopisek(TfrKotyFrame* f, const tSmiseneHodnoty<T>& h, Boolean aZarovnaniPrvniho) {
  // The element stores that its label is suppressed while the box asks whether to show it, so the
  // value is negated here and negated back in ZapisPopisek.
  h.Zaskrtni(f->eKotaZobrazit, [](const T& p) { return !p.PotlacitKotu; });
  h.Zaskrtni(f->eKotaVynesena, [](const T& p) { return p.VynesenaKota; });
  h.Zaskrtni(f->eKotaBezVynaseci, [](const T& p) { return (p.Kota.par & BezVynaseci) != 0; });
  h.Zaskrtni(f->eKotaBezPodtrzeni, [](const T& p) { return (p.Kota.par & BezPodtrzeni) != 0; });
  // Prvni() is dereferenced without a test, so the caller must have returned already when there is
  // no first element; both callers do.
  if (aZarovnaniPrvniho)
    f->eKotaZarovnani->setCurrentIndex(h.Prvni()->Kota.Zarovnani);
  else
    h.Polozka(f->eKotaZarovnani, [](const T& p) { return p.Kota.Zarovnani; });
  f->PovolAkce();
}

// A label bit is set only with its box ticked on a label placed by hand.
template <class T>
void ZapisPopisek(T& p, const TfrKotyFrame* f) {
  // A grey box stands for elements that differ, so each keeps its own setting. Otherwise a ticked
  // box stores false in PotlacitKotu and an unticked one true.
  if (f->eKotaZobrazit->checkState() != Qt::PartiallyChecked)
    p.PotlacitKotu = f->eKotaZobrazit->checkState() != Qt::Checked;
  PrevezmiZaskrtnuti(f->eKotaVynesena, p.VynesenaKota);
  // Read from the box and not from the element, so a grey box counts as not ticked and the loop
  // below then sets no bit.
  const Boolean vynesena = f->eKotaVynesena->checkState() == Qt::Checked;
  for (const auto& [box, bit] : {std::pair{f->eKotaBezVynaseci, BezVynaseci}, {f->eKotaBezPodtrzeni, BezPodtrzeni}}) {
    if (box->checkState() == Qt::PartiallyChecked) continue;
    // Only the one bit changes and the rest of par survives. With par 3 and the underline box
    // unticked, 3 & ~2 gives 1, so the leader line stays suppressed while the underline returns.
    if (box->checkState() == Qt::Checked && vynesena)
      p.Kota.par |= bit;
    else
      p.Kota.par &= static_cast<Byte>(~bit);
  }
  // An index of -1 means that no alignment is chosen, as when the elements differ; each then keeps
  // its own.
  if (f->eKotaZarovnani->currentIndex() >= 0) p.Kota.Zarovnani = static_cast<Byte>(f->eKotaZarovnani->currentIndex());
}

QLineEdit* Edit(QFormLayout* aMrizka, const char* aJmeno, const QString& aPopis) {
  QLineEdit* e = PojmenovanyEdit(QString::fromLatin1(aJmeno));
  aMrizka->addRow(aPopis, e);
  return e;
}

// "from - to" boxes on one row.
void Rozsah(QFormLayout* aMrizka, const QString& aPopis, QLineEdit*& aOd, const char* aJmenoOd, QLineEdit*& aDo,
            const char* aJmenoDo) {
  // The edits are handed back through references, because the form's members do not point to
  // anything until this call creates the boxes.
  aOd = PojmenovanyEdit(QString::fromLatin1(aJmenoOd));
  aDo = PojmenovanyEdit(QString::fromLatin1(aJmenoDo));
  aMrizka->addRow(aPopis, RozsahEditu(aOd, aDo));
}

}  // namespace

// ---- sprinkler

TZavlahaPostrikovacForm::TZavlahaPostrikovacForm(QWidget* aParent) : TVecForm(tr("Postřikovač"), aParent) {
  NastavKontextNapovedy(*this, 255);
  Pages = new QTabWidget(pHlavni);
  Pages->setObjectName(QStringLiteral("Pages"));
  auto* pgZakladni = new QWidget;
  pgZakladni->setObjectName(QStringLiteral("pgZakladni"));
  // Two columns, so that the dialog fits a laptop's screen.
  auto* sloupce = new QHBoxLayout(pgZakladni);
  auto* f = new QFormLayout;
  auto* f2 = new QFormLayout;
  sloupce->addLayout(f);
  sloupce->addLayout(f2);
  eVyrobce = new QComboBox;
  eVyrobce->setObjectName(QStringLiteral("eVyrobce"));
  eVyrobce->setEditable(true);
  f->addRow(tr("&Výrobce:"), eVyrobce);
  eModel = Edit(f, "eModel", tr("&Model:"));
  ePopis = new QPlainTextEdit;
  ePopis->setObjectName(QStringLiteral("ePopis"));
  ePopis->setMaximumHeight(60);
  f->addRow(tr("&Popis:"), ePopis);
  ePrumerPotrubi = Edit(f, "ePrumerPotrubi", tr("Průměr potrubí [\"]:"));
  eZavit = new QComboBox;
  eZavit->setObjectName(QStringLiteral("eZavit"));
  // OKClick casts the row index straight to tZavlahyTypZavitu, and Nastav and the databank set it
  // the same way, so the rows must stay in the order of that enum.
  eZavit->addItems({tr("- nezadáno -"), tr("vnitřní"), tr("vnější")});
  f->addRow(tr("Závit na postřikovači:"), eZavit);
  eTlak = Edit(f, "eTlak", tr("Pracovní tlak [bar]:"));
  ePrutok = Edit(f, "ePrutok", tr("Průtok [m3/hod.]:"));
  eVysuv = Edit(f, "eVysuv", tr("Výsuv [m]:"));
  eCena = Edit(f, "eCena", tr("Cena:"));
  gTyp = VytvorVolby(pgZakladni, tr("Typ postřikovače:"),
                     {tr("kruhový nebo kruhová výseč"), tr("obdélník")}, "eTyp", true, eTyp);
  f->addRow(gTyp);
  // idToggled comes twice for one change, once for the button going off and once for the one going
  // on; only the second is acted on. The handler uses the property tabs, which are created just
  // below, so no type may be selected between this line and their pages being added.
  connect(eTyp, &QButtonGroup::idToggled, this, [this](int, bool aZapnuto) {
    if (aZapnuto) NastavStrankyTypu();
  });
  pVlastnostiPostrikovace = new QTabWidget;
  pVlastnostiPostrikovace->setObjectName(QStringLiteral("pVlastnostiPostrikovace"));
  pgKruh = new QWidget;
  pgKruh->setObjectName(QStringLiteral("pgKruh"));
  auto* kruh = new QFormLayout(pgKruh);
  Rozsah(kruh, tr("Možný poloměr [m]:"), ePolomerOd, "ePolomerOd", ePolomerDo, "ePolomerDo");
  Rozsah(kruh, tr("Možný úhel [°]:"), eUhelOd, "eUhelOd", eUhelDo, "eUhelDo");
  ePolomer = Edit(kruh, "ePolomer", tr("Poloměr [m]:"));
  eUhelPostrikovace = Edit(kruh, "eUhelPostrikovace", tr("Úhel [°]:"));
  pgObdelnik = new QWidget;
  pgObdelnik->setObjectName(QStringLiteral("pgObdelnik"));
  auto* obdelnik = new QFormLayout(pgObdelnik);
  eSirka = Edit(obdelnik, "eSirka", tr("Šířka [m]:"));
  eDelka = Edit(obdelnik, "eDelka", tr("Délka [m]:"));
  // NastavStrankyTypu addresses the pages by position, 0 for the circle and 1 for the rectangle,
  // so the order of these two calls matters.
  pVlastnostiPostrikovace->addTab(pgKruh, tr("Vlastnosti kruhového postřikovače"));
  pVlastnostiPostrikovace->addTab(pgObdelnik, tr("Vlastnosti obdélníkového postřikovače"));
  f2->addRow(pVlastnostiPostrikovace);
  eDosah = Edit(f2, "eDosah", tr("Vzdálenost pro připojování potrubí [m]:"));
  eVelikostVPudoryse = Edit(f2, "eVelikostVPudoryse", tr("Velikost postřikovače v půdorysu [m]:"));
  eSekce = SeznamSekci();
  f2->addRow(tr("&Sekce:"), eSekce);
  auto* prevzit = new QPushButton(tr("Načíst z databáze..."));
  prevzit->setObjectName(QStringLiteral("AdvGlowButton4"));
  prevzit->setToolTip(tr("Načíst parametry z databáze postřikovačů..."));
  connect(prevzit, &QPushButton::clicked, this, SHlasenimChyb([this] { aPrevzitExecute(); }));
  f2->addRow(prevzit);
  frKoty = RamecPopisku();
  Pages->addTab(pgZakladni, tr("Základní vlastnosti"));
  Pages->addTab(frKoty, tr("Popisky"));
  NastavKontextyStranek(*Pages, {362, 363});
  auto* l = new QVBoxLayout(pHlavni);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Pages);
  Pages->setCurrentIndex(0);
  NactiVyrobce();
}

// Reloads the manufacturers without losing what the box says. Clearing the list wipes the text and
// refilling it selects the first row, so without the saved text the sprinkler would seem to be
// made by the first manufacturer listed.
void TZavlahaPostrikovacForm::NactiVyrobce() {
  const QString text = eVyrobce->currentText();
  eVyrobce->clear();
  eVyrobce->addItems(ZavlahyDb().DejVyrobce());
  eVyrobce->setEditText(text);
}

void TZavlahaPostrikovacForm::NastavStrankyTypu() {
  const int typ = eTyp->checkedId();
  // No button is selected when the sprinklers are of both types; the pages then stay as they were.
  if (typ < 0) return;
  // Hiding a page does not empty its boxes. OKClick stores the sizes of both pages whatever the
  // type, so switching the type there and back loses nothing that was typed.
  pVlastnostiPostrikovace->setTabVisible(0, typ == tpPostrikovacKruh);
  pVlastnostiPostrikovace->setTabVisible(1, typ == tpPostrikovacObdelnik);
  pVlastnostiPostrikovace->setCurrentIndex(typ == tpPostrikovacKruh ? 0 : 1);
}

void TZavlahaPostrikovacForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  // The base class must get the selection first: the project and the mixed values below are both
  // taken from this form.
  TVecForm::Nastav(av, aOkno, aNovy);
  NaplnSekce(eSekce, Projekt());
  using T = tZavlahaPostrikovac;
  const tSmiseneHodnoty<T> h(*this);
  if (!h.Prvni()) return;
  h.TextCombo(eVyrobce, [](const T& p) { return p.Vyrobce; });
  h.Text(eModel, [](const T& p) { return p.Model; });
  // Differing descriptions leave the box empty, which OKClick reads as no change.
  ePopis->setPlainText(h.Shodne([](const T& p) { return p.Popis; }) ? h.Prvni()->Popis : QString());
  h.TextCombo(eSekce, [](const T& p) { return p.Sekce; });
  h.Polozka(eZavit, [](const T& p) { return p.Zavit; });
  const bool stejnyTyp = h.Shodne([](const T& p) { return p.Typ; });
  // With mixed types the group is disabled and -1 selects no button; OKClick tests both before it
  // writes Typ, so each sprinkler keeps its own.
  gTyp->setEnabled(stejnyTyp);
  VyberVolbu(eTyp, stejnyTyp ? h.Prvni()->Typ : -1);
  NastavStrankyTypu();
  // Pairs each box with the member it shows. A new number needs an entry here and another in the
  // list in OKClick, or it would be shown and never stored, or stored from a box that was never
  // filled.
  const std::pair<QLineEdit*, Double T::*> nezaporna[] = {
      {ePrumerPotrubi, &T::PrumerPotrubi}, {eTlak, &T::Tlak},         {ePrutok, &T::Prutok},
      {eVysuv, &T::Vysuv},                 {eCena, &T::Cena},         {ePolomer, &T::Polomer},
      {ePolomerOd, &T::PolomerOd},         {ePolomerDo, &T::PolomerDo}, {eUhelPostrikovace, &T::UhelPostrikovace},
      {eUhelOd, &T::UhelOd},               {eUhelDo, &T::UhelDo},     {eSirka, &T::Sirka},
      {eDelka, &T::Delka}};
  for (const auto& [edit, pole] : nezaporna) {
    // A structured binding cannot be captured by clang 14, which builds the fuzz targets.
    if (h.Shodne([clen = pole](const T& p) { return p.*clen; }))
      ZobrazNezaporneCislo(edit, h.Prvni()->*pole);
    else
      edit->clear();
  }
  h.Cislo(eDosah, [](const T& p) { return p.Dosah; });
  h.Cislo(eVelikostVPudoryse, [](const T& p) { return p.VelikostVPudoryse; });
  NastavPopisek(frKoty, h, false);
}

void TZavlahaPostrikovacForm::aPrevzitExecute() {
  TDbfZavlahyForm vyber(this);
  const TModalResult r = vyber.Vyber();
  // Done before the result is looked at, so the list follows the databank even when the picker is
  // left without a choice.
  NactiVyrobce();
  if (r != mrOk || vyber.vyb_PostrikovacIndex < 0 || vyber.vyb_PostrikovacIndex >= ZavlahyDb().Count()) return;
  const tZavlahyDbPostrikovac& m = *ZavlahyDb().Polozky[static_cast<size_t>(vyber.vyb_PostrikovacIndex)];
  eVyrobce->setEditText(m.Vyrobce);
  eModel->setText(m.Model);
  ePopis->setPlainText(m.Popis);
  // For sprinklers of both types the model's type is not taken over, but its other values still go
  // into the boxes.
  if (gTyp->isEnabled()) {
    VyberVolbu(eTyp, m.Typ);
    NastavStrankyTypu();
  }
  // The databank gives pressure, flow and pop-up height as ranges while the sprinkler has one
  // number for each, so the larger bound is used: 2 to 4 bar puts 4 into the box. The same goes
  // for the angle, whose two limits are also filled in separately.
  const std::pair<QLineEdit*, Double> cisla[] = {{ePolomerOd, m.PolomerOd},
                                                 {ePolomerDo, m.PolomerDo},
                                                 {ePolomer, m.Polomer()},
                                                 {eUhelOd, m.UhelOd()},
                                                 {eUhelDo, m.UhelDo()},
                                                 {eUhelPostrikovace, std::max(m.UhelOd(), m.UhelDo())},
                                                 {eSirka, m.Sirka},
                                                 {eDelka, m.Delka},
                                                 {eTlak, std::max(m.TlakOd, m.TlakDo)},
                                                 {ePrutok, std::max(m.PrutokOd, m.PrutokDo)},
                                                 {eVysuv, std::max(m.VysuvOd, m.VysuvDo)},
                                                 {ePrumerPotrubi, m.PrumerPotrubi},
                                                 {eCena, m.Cena}};
  for (const auto& [edit, hodnota] : cisla) ZobrazNezaporneCislo(edit, hodnota);
  eZavit->setCurrentIndex(m.Zavit);
}

void TZavlahaPostrikovacForm::OKClick() {
  // The diameter is checked before anything is written.
  Double prumer = -1;
  // The text is evaluated as an expression, so the diameter may be entered as a calculation. An
  // empty box leaves -1, which is stored only for a single sprinkler.
  if (!ePrumerPotrubi->text().trimmed().isEmpty()) {
    try {
      prumer = VyhodnotVyraz(ePrumerPotrubi->text().trimmed());
    } catch (const EAbort&) {
      // An abort passes through unchanged; the handler below would show it to the user as a
      // mistake in the diameter.
      throw;
    } catch (const Exception& e) {
      // The code relies on this call not returning, since otherwise it would go on to store -1 as
      // the diameter.
      ZobrazZpravuAPrerus(e.Message);
    }
  }
  const Boolean jeden = Pocet() == 1;
  // For a single sprinkler every box counts as filled in, even an empty one. With three selected
  // and only the pressure typed, the pressure goes to all three and their other numbers stay.
  const auto zadano = [jeden](const QLineEdit* e) { return jeden || !e->text().trimmed().isEmpty(); };
  using T = tZavlahaPostrikovac;
  ZapisKonstrukce<T>(*this, [&](T& p) {
    if (zadano(eDosah)) p.Dosah = DejCisloZEditu(eDosah);
    if (gTyp->isEnabled() && eTyp->checkedId() >= 0)
      p.Typ = static_cast<tZavlahyTypPostrikovace>(eTyp->checkedId());
    // Unlike the section, an empty manufacturer, model or description is ignored even for a single
    // sprinkler, so these boxes can replace a text but not clear it.
    if (const QString t = eVyrobce->currentText().trimmed(); !t.isEmpty()) p.Vyrobce = t;
    if (const QString t = eModel->text().trimmed(); !t.isEmpty()) p.Model = t;
    if (const QString t = ePopis->toPlainText().trimmed(); !t.isEmpty()) p.Popis = t;
    PrevezmiSekci(p.Sekce, eSekce, jeden);
    if (zadano(ePrumerPotrubi)) p.PrumerPotrubi = prumer;
    if (eZavit->currentIndex() >= 0) p.Zavit = static_cast<tZavlahyTypZavitu>(eZavit->currentIndex());
    // Holds the members of the table in Nastav except the diameter, which was evaluated above, and
    // adds VelikostVPudoryse.
    for (const auto& [edit, pole] : {std::pair{eTlak, &T::Tlak},
                                     {ePrutok, &T::Prutok},
                                     {eVysuv, &T::Vysuv},
                                     {ePolomer, &T::Polomer},
                                     {ePolomerOd, &T::PolomerOd},
                                     {ePolomerDo, &T::PolomerDo},
                                     {eUhelPostrikovace, &T::UhelPostrikovace},
                                     {eUhelOd, &T::UhelOd},
                                     {eUhelDo, &T::UhelDo},
                                     {eSirka, &T::Sirka},
                                     {eDelka, &T::Delka},
                                     {eCena, &T::Cena},
                                     {eVelikostVPudoryse, &T::VelikostVPudoryse}})
      if (zadano(edit)) p.*pole = DejCisloZEditu(edit);
    ZapisPopisek(p, frKoty);
    // Has to follow all the assignments, so that the check sees the new sizes and the new limits
    // together and not a mixture of new and old.
    p.ZkontrolujDataPodleLimitu();
  });
  UkonciOK();
}

// ---- pipe

TZavlahaPotrubiForm::TZavlahaPotrubiForm(QWidget* aParent) : TVecForm(tr("Závlahové potrubí"), aParent) {
  NastavKontextNapovedy(*this, 256);
  auto* f = new QFormLayout;
  ePrumerPotrubi = Edit(f, "ePrumerPotrubi", tr("&Průměr [\"]:"));
  eSekce = SeznamSekci();
  f->addRow(tr("&Sekce:"), eSekce);
  const QString tip = tr("Vyberte, zda se potrubí smí připojovat k postřikovačům a spojkám");
  eNeprichytavat0 = PojmenovanyBox(QStringLiteral("eNeprichytavat0"), tr("Nepropojovat na začátku"), tip);
  eNeprichytavat1 = PojmenovanyBox(QStringLiteral("eNeprichytavat1"), tr("Nepropojovat na konci"), tip);
  f->addRow(eNeprichytavat0);
  f->addRow(eNeprichytavat1);
  frKoty = RamecPopisku();
  auto* l = new QVBoxLayout(pHlavni);
  l->setContentsMargins(0, 0, 0, 0);
  // Until this call f belongs to no widget; adding it to the layout of pHlavni makes Qt give its
  // boxes that parent.
  l->addLayout(f);
  l->addWidget(frKoty);
  eSekce->setFocus();
}

void TZavlahaPotrubiForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  NaplnSekce(eSekce, Projekt());
  using T = tZavlahaPotrubi;
  const tSmiseneHodnoty<T> h(*this);
  if (!h.Prvni()) return;
  h.Cislo(ePrumerPotrubi, [](const T& p) { return p.PrumerPotrubi; });
  h.TextCombo(eSekce, [](const T& p) { return p.Sekce; });
  h.Zaskrtni(eNeprichytavat0, [](const T& p) { return p.Neprichytavat[0]; });
  h.Zaskrtni(eNeprichytavat1, [](const T& p) { return p.Neprichytavat[1]; });
  // Unlike sprinklers, pipes that differ show the alignment of the first one, and OK then stores
  // the shown alignment in them all.
  NastavPopisek(frKoty, h, true);
}

void TZavlahaPotrubiForm::OKClick() {
  // Read before ZapisKonstrukce starts, so a wrong number is met before any pipe is changed. The 0
  // for an empty box is never stored, because the same test guards the assignment; an empty box
  // thus leaves even a single pipe its diameter.
  const Double prumer = JeZadano(ePrumerPotrubi) ? DesetinneCisloZEditu(ePrumerPotrubi) : 0;
  const Boolean jeden = Pocet() == 1;
  ZapisKonstrukce<tZavlahaPotrubi>(*this, [&](tZavlahaPotrubi& p) {
    if (JeZadano(ePrumerPotrubi)) p.PrumerPotrubi = prumer;
    PrevezmiSekci(p.Sekce, eSekce, jeden);
    ZapisPopisek(p, frKoty);
    PrevezmiZaskrtnuti(eNeprichytavat0, p.Neprichytavat[0]);
    PrevezmiZaskrtnuti(eNeprichytavat1, p.Neprichytavat[1]);
  });
  UkonciOK();
}

// ---- coupling

TZavlahaSpojkaForm::TZavlahaSpojkaForm(QWidget* aParent) : TVecForm(tr("Spojka potrubí"), aParent) {
  NastavKontextNapovedy(*this, 257);
  auto* f = new QFormLayout(pHlavni);
  eZvyraznit2Potrubi = PojmenovanyBox(QStringLiteral("eZvyraznit2Potrubi"),
                                      tr("Zvýraznit v půdoryse, když jsou připojena jen 2 potrubí"));
  f->addRow(eZvyraznit2Potrubi);
  auto* poznamka =
      new QLabel(tr("(Zvýraznění je užitečné v tom, že lze spojku snadno najít a napojit další potrubí.)"));
  // Without wrapping, the long note would force the whole dialog to the width of one line.
  poznamka->setWordWrap(true);
  f->addRow(poznamka);
  eDosah = Edit(f, "eDosah", tr("Vzdálenost pro připojování potrubí [m]:"));
  eSekce = SeznamSekci();
  f->addRow(tr("&Sekce:"), eSekce);
  eSekce->setFocus();
}

void TZavlahaSpojkaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  NaplnSekce(eSekce, Projekt());
  using T = tZavlahaSpojka;
  const tSmiseneHodnoty<T> h(*this);
  // Without a coupling there is nothing to show, and the boxes stay as the constructor and
  // NaplnSekce left them.
  if (!h.Prvni()) return;
  h.Zaskrtni(eZvyraznit2Potrubi, [](const T& p) { return p.Zvyraznit2Potrubi; });
  // The grey state only shows that the couplings differ; a click gives yes or no.
  eZvyraznit2Potrubi->setTristate(false);
  h.Cislo(eDosah, [](const T& p) { return p.Dosah; });
  h.TextCombo(eSekce, [](const T& p) { return p.Sekce; });
}

void TZavlahaSpojkaForm::OKClick() {
  const Boolean jeden = Pocet() == 1;
  ZapisKonstrukce<tZavlahaSpojka>(*this, [&](tZavlahaSpojka& p) {
    // For a single coupling the box is read even when empty; with several, an empty box leaves
    // each its own distance.
    if (jeden || JeZadano(eDosah)) p.Dosah = DesetinneCisloZEdituSUpravou(eDosah, true);
    PrevezmiSekci(p.Sekce, eSekce, jeden);
    PrevezmiZaskrtnuti(eZvyraznit2Potrubi, p.Zvyraznit2Potrubi);
  });
  UkonciOK();
}
