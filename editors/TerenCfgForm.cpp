/*
 * Lists the terrain models of a project, lets the user open, rename, add and remove them, and
 * picks the active model and the default one for earthwork calculations. Row k of both lists
 * stands for model k of Projekt->Teren, so row numbers serve directly as model indexes. NASTAV has
 * to come first, because the actions work on the project it sets. The tick and the default
 * normally stay in the widgets until done() writes them to the drawing, while adding, renaming and
 * removing change the project at once. A second dialog asks for the name and zero height of a new
 * model.
 */
#include "editors/TerenCfgForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "elements/Vykres.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/SpravaTerenu.h"
#include "terrain3d/Teren.h"
#include "widgets/VstupniDotaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* Tlacitko(QWidget* aRodic, const QString& aText, const char* aJmeno, const QString& aNapoveda = {}) {
  auto* b = new QPushButton(aText, aRodic);
  b->setObjectName(QString::fromLatin1(aJmeno));
  b->setToolTip(aNapoveda);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the
  // list or a text field could then click one of them.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TTerenCfgForm::TTerenCfgForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Správce modelací terénu"));
  NastavKontextNapovedy(*this, 331);
  eSeznam = new QListWidget(this);
  eSeznam->setObjectName(QStringLiteral("eSeznam"));
  eSeznam->setToolTip(tr("Poklepáním můžete model terénu otevřít pro úpravy"));
  eVychozi = new QComboBox(this);
  eVychozi->setObjectName(QStringLiteral("eVychozi"));
  eVychozi->setToolTip(tr("Zde vyberte model terénu, který se použije jako výchozí při výpočtech výkopů a navážek"));
  eKopie = new QCheckBox(tr("Vytvořit kopii"), this);
  eKopie->setObjectName(QStringLiteral("eKopie"));
  eKopie->setChecked(true);
  eKopie->setToolTip(tr(
      "Zapněte, pokud chcete, aby nově vytvořený model terénu byl kopií označeného modelu (např. jestliže máte zadán "
      "stávající terén a chcete jej upravit do jiné podoby)"));
  bPridat = Tlacitko(this, tr("&Nový model terénu"), "aPridat", tr("Přidat další model terénu"));
  bUpravit = Tlacitko(this, tr("&Otevřít pro úpravy"), "aUpravit", tr("Otevřít model terénu pro úpravy"));
  bPrejmenovat = Tlacitko(this, tr("&Přejmenovat"), "aPrejmenovat");
  bAktivni = Tlacitko(this, tr("Nastavit jako &aktivní"), "aAktivni",
                      tr("Terén, který je označen jako aktivní, se použije pro prostorová zobrazení, "
                         "kótování výšek v půdorysu apod."));
  bOdstranit = Tlacitko(this, tr("Odstranit"), "aOdstranit",
                        tr("Odstranit označený model terénu. Pozor - operaci nelze vzít zpět!"));
  bZavrit = Tlacitko(this, tr("&Zavřít"), "aZavrit");
  bPridat->setShortcut(Qt::Key_Insert);
  bUpravit->setShortcut(Qt::CTRL | Qt::Key_Return);
  bOdstranit->setShortcut(Qt::CTRL | Qt::Key_Delete);

  auto* m = new QVBoxLayout(this);
  m->addWidget(new QLabel(tr("&Seznam existujících modelů terénu:"), this));
  m->addWidget(eSeznam);
  auto* vysvetleni = new QLabel(
      tr("Aktivní model terénu, který je použit pro zobrazení v půdoryse i ve 3D, je označen zatržítkem. Jiný model "
         "terénu můžete nastavit jako aktivní např. klepnutím do příslušného políčka. Pokud jste ještě terénní "
         "modelace nezadali, použijte tlačítko \"Nový model terénu\". Poklepáním v seznamu nebo tlačítkem dole můžete "
         "model terénu otevřít pro úpravy."),
      this);
  vysvetleni->setWordWrap(true);
  m->addWidget(vysvetleni);
  auto* vychozi = new QHBoxLayout;
  vychozi->addWidget(new QLabel(tr("&Výchozí terén:"), this));
  vychozi->addWidget(eVychozi, 1);
  m->addLayout(vychozi);
  auto* tlacitka = new QGridLayout;
  tlacitka->addWidget(bPridat, 0, 0);
  tlacitka->addWidget(eKopie, 0, 1);
  tlacitka->addWidget(bUpravit, 1, 0);
  tlacitka->addWidget(bPrejmenovat, 1, 1);
  tlacitka->addWidget(bAktivni, 2, 0);
  tlacitka->addWidget(bOdstranit, 2, 1);
  tlacitka->addWidget(bZavrit, 3, 1);
  m->addLayout(tlacitka);

  connect(bPridat, &QPushButton::clicked, this, [this] { aPridatExecute(); });
  connect(bUpravit, &QPushButton::clicked, this, [this] { aUpravitExecute(); });
  connect(bPrejmenovat, &QPushButton::clicked, this, [this] { aPrejmenovatExecute(); });
  connect(bAktivni, &QPushButton::clicked, this, [this] { aAktivniExecute(); });
  connect(bOdstranit, &QPushButton::clicked, this, [this] { aOdstranitExecute(); });
  // Closing reports mrCancel, yet nothing is rolled back: done() stores the tick and the default
  // for this result too.
  connect(bZavrit, &QPushButton::clicked, this, [this] { Zavri(mrCancel); });
  connect(eSeznam, &QListWidget::itemDoubleClicked, this, [this] { aUpravitExecute(); });
  // The ticked box is the active model: one at the most.
  connect(eSeznam, &QListWidget::itemChanged, this, [this](QListWidgetItem* aPolozka) {
    // setCheckState below emits itemChanged again, and the flag stops that recursion. If row 0 is
    // ticked and the user ticks row 2, the loop clears 0 and 1 and keeps 2. A click on the box
    // already ticked arrives here unticked and is ticked again, so the user can move the tick but
    // not remove it.
    if (Programove) return;
    Programove = true;
    for (Integer i = 0; i < eSeznam->count(); ++i)
      eSeznam->item(i)->setCheckState(eSeznam->item(i) == aPolozka ? Qt::Checked : Qt::Unchecked);
    eSeznam->setCurrentItem(aPolozka);
    Programove = false;
  });
}

// aOtevri gets the index of the model to open and may be empty; the dialog then just closes. The
// ticked row is made current so that the buttons act on the active model from the start.
void TTerenCfgForm::NASTAV(tProjekt* aProjekt, std::function<void(Integer)> aOtevri) {
  Projekt = aProjekt;
  fOtevri = std::move(aOtevri);
  NaplnSeznamy();
  for (Integer i = 0; i < eSeznam->count(); ++i)
    if (eSeznam->item(i)->checkState() == Qt::Checked) {
      eSeznam->setCurrentRow(i);
      break;
    }
}

void TTerenCfgForm::NaplnSeznamy() {
  // Setting the flags and ticks of new rows emits itemChanged; without this flag the handler would
  // move the tick to whichever row was touched last.
  Programove = true;
  eSeznam->clear();
  eVychozi->clear();
  const tVykres& v = *Projekt->Vykres;
  for (Integer i = 0; i < Projekt->Teren->GetCount(); ++i) {
    const auto* t = static_cast<const tTeren*>(Projekt->Teren->GetItem(i));
    auto* polozka = new QListWidgetItem(t->Nazev, eSeznam);
    polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
    polozka->setCheckState(i == v.AktTerenIndex ? Qt::Checked : Qt::Unchecked);
    eVychozi->addItem(t->Nazev);
  }
  // A stored index outside the list selects nothing: with two models, 2 turns into -1. done()
  // skips -1, so the stored index then stays as it was.
  eVychozi->setCurrentIndex(v.VychoziTerenIndex >= 0 && v.VychoziTerenIndex < eVychozi->count() ? v.VychoziTerenIndex
                                                                                                 : -1);
  Programove = false;
  NastavPovoleni();
}

void TTerenCfgForm::NastavPovoleni() {
  // These controls need an existing model to work on; adding and closing stay enabled for an empty
  // list.
  const Boolean neprazdny = eSeznam->count() > 0;
  for (QWidget* w : std::initializer_list<QWidget*>{bUpravit, bOdstranit, bAktivni, bPrejmenovat, eKopie})
    w->setEnabled(neprazdny);
}

void TTerenCfgForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  NastavPovoleni();
  if (eSeznam->count() > 0)
    eSeznam->setFocus();
  else
    bPridat->setFocus();
}

void TTerenCfgForm::aAktivniExecute() {
  QListWidgetItem* polozka = eSeznam->currentItem();
  if (!polozka) return;
  // The other rows are cleared by the itemChanged handler, which this call triggers. If the row is
  // already ticked, nothing changes and no signal comes.
  polozka->setCheckState(Qt::Checked);
  bZavrit->setFocus();
}

void TTerenCfgForm::aUpravitExecute() {
  const Integer i = eSeznam->currentRow();
  // A double click in the list gets here without passing through the button, so the button's
  // enabled state is tested as well.
  if (!bUpravit->isEnabled() || i < 0) return;
  if (fOtevri) fOtevri(i);
  Zavri(mrOk);
}

void TTerenCfgForm::aPrejmenovatExecute() {
  const Integer i = eSeznam->currentRow();
  if (i < 0) return;
  auto* t = static_cast<tTeren*>(Projekt->Teren->GetItem(i));
  QString nazev = t->Nazev;
  if (!VstupniDotaz(this, tr("Přejmenování modelu terénu"), tr("Zadejte název modelu terénu:"), nazev, 454)) return;
  t->Nazev = nazev.trimmed();
  // A new text emits itemChanged just as a new tick does. Without the flag, renaming a model would
  // also make it the active one.
  Programove = true;
  eSeznam->item(i)->setText(t->Nazev);
  eVychozi->setItemText(i, t->Nazev);
  Programove = false;
  Zmeneno = true;
}

void TTerenCfgForm::aPridatExecute() {
  // Without a current row this is -1 and the new model gets no source, even with the copy box
  // ticked. That covers the empty list, where the box is disabled but keeps its tick.
  const Integer i = eSeznam->currentRow();
  const tTeren* zdroj =
      eKopie->isChecked() && i >= 0 ? static_cast<const tTeren*>(Projekt->Teren->GetItem(i)) : nullptr;
  TTerenNovyForm novy(this);
  novy.vyb_Nazev = NavrhNazvuTerenu(zdroj);
  novy.vyb_NadmorskaVyskaNuly = Projekt->Vykres->NadmorskaVyskaNuly;
  // Nothing in the project has changed up to here, so cancelling needs no undo; the lines after it
  // alter the project directly.
  if (SpustModalne(novy) != mrOk) return;
  PridejTeren(*Projekt, zdroj, novy.vyb_Nazev);
  // The zero height belongs to the drawing and not to one model, so a value entered for the new
  // model applies to the existing ones too.
  Projekt->Vykres->NadmorskaVyskaNuly = novy.vyb_NadmorskaVyskaNuly;
  Zmeneno = true;
  NaplnSeznamy();
  // The last row is taken for the new model, which relies on PridejTeren adding it at the end. The
  // tick set below goes through the itemChanged handler, so the previously active row loses its
  // own.
  const Integer posledni = eSeznam->count() - 1;
  eSeznam->setCurrentRow(posledni);
  // The new model is the active one when the dialog asked so; the only model always is.
  if (posledni == 0 || novy.vyb_NastavitAktivni) eSeznam->item(posledni)->setCheckState(Qt::Checked);
  if (fOtevri) fOtevri(posledni);
  Zavri(mrOk);
}

void TTerenCfgForm::aOdstranitExecute() {
  const Integer i = eSeznam->currentRow();
  if (i < 0) return;
  auto* t = static_cast<tTeren*>(Projekt->Teren->GetItem(i));
  // Tested before the questions, so the user is not asked to confirm a removal that would be
  // refused anyway.
  if (JeTerenOtevreny(*Projekt, *t)) {
    ZobrazZpravu(
        tr("Tento model terénu není možné odstranit, protože je otevřený. Prosím zavřete nejprve "
           "všechna okna, ve kterých je otevřený, a teprve potom jej zkuste odstranit."));
    return;
  }
  if (OtazkaAnoNe(Format(tr("Chcete odstranit model terénu \"%s\"?"), {eSeznam->item(i)->text()})) != 1) return;
  if (OtazkaAnoNe(tr("Opravdu chcete model terénu odstranit? Tento krok není možné vzít zpět...")) != 1) return;
  // The ticks follow the models, so that closing keeps the same model active.
  SmallInt aktivni = -1;
  for (Integer k = 0; k < eSeznam->count(); ++k)
    if (eSeznam->item(k)->checkState() == Qt::Checked) aktivni = static_cast<SmallInt>(k);
  // A tick the user has moved is so far held by the list alone. It must reach the drawing before
  // NaplnSeznamy clears the rows and ticks them again by AktTerenIndex. With no row ticked, -1 is
  // stored.
  Projekt->Vykres->AktTerenIndex = aktivni;
  OdstranTeren(*Projekt, i);
  Zmeneno = true;
  NaplnSeznamy();
}

void TTerenCfgForm::Zavri(TModalResult aVysledek) {
  ModalResult = aVysledek;
  UkonciModalne(*this, aVysledek);
}

// QDialog also comes here for Esc and the window's close button, so the choices are stored however
// the dialog is left.
void TTerenCfgForm::done(int aVysledek) {
  if (Projekt) {
    tVykres& v = *Projekt->Vykres;
    const SmallInt aktivni = v.AktTerenIndex, vychozi = v.VychoziTerenIndex;
    // Index 0 stands when no row is ticked. An earlier -1 thus becomes 0, and the comparison below
    // counts that as a change.
    v.AktTerenIndex = 0;
    for (Integer i = 0; i < eSeznam->count(); ++i)
      if (eSeznam->item(i)->checkState() == Qt::Checked) {
        v.AktTerenIndex = static_cast<SmallInt>(i);
        break;
      }
    if (eVychozi->currentIndex() >= 0 && eVychozi->currentIndex() < Projekt->Teren->GetCount())
      v.VychoziTerenIndex = static_cast<SmallInt>(eVychozi->currentIndex());
    // Zmeneno covers actions that can leave both indexes equal, such as a rename. With the same
    // indexes and no such action, the project is neither marked as changed nor redrawn.
    if (Zmeneno || aktivni != v.AktTerenIndex || vychozi != v.VychoziTerenIndex) {
      Projekt->SetZmeneno(true);
      Projekt->PrekresliVsechny(false);
    }
  }
  QDialog::done(aVysledek);
}

TTerenNovyForm::TTerenNovyForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Nový model terénu"));
  NastavKontextNapovedy(*this, 332);
  eNazev = new QLineEdit(this);
  eNazev->setObjectName(QStringLiteral("eNazev"));
  eNastavitAktivni =
      new QCheckBox(tr("Nastavit tento model terénu jako aktivní (použije se pro 3D zobrazení atd.)"), this);
  eNastavitAktivni->setObjectName(QStringLiteral("eNastavitAktivni"));
  eNastavitAktivni->setChecked(true);
  eNadmorskaVyskaNuly = new QLineEdit(this);
  eNadmorskaVyskaNuly->setObjectName(QStringLiteral("eNadmorskaVyskaNuly"));
  auto* g1 = new QGroupBox(tr("Nastavení tohoto modelu terénu:"), this);
  auto* l1 = new QVBoxLayout(g1);
  l1->addWidget(new QLabel(tr("Název modelu terénu:"), g1));
  l1->addWidget(eNazev);
  auto* p1 = new QLabel(tr("Pokud budete zadávat více terénních modelací (např. stávající terén a nově "
                           "navrhovaný terén), podle názvu pak jednotlivé terénní modelace rozlišíte."),
                        g1);
  p1->setWordWrap(true);
  l1->addWidget(p1);
  l1->addWidget(eNastavitAktivni);
  auto* g2 = new QGroupBox(tr("Nastavení platné pro celý projekt (pro všechny modelace terénu v něm):"), this);
  auto* l2 = new QVBoxLayout(g2);
  l2->addWidget(new QLabel(tr("Nadmořská výška \"nuly\" [m n. m.]:"), g2));
  l2->addWidget(eNadmorskaVyskaNuly);
  auto* p2 = new QLabel(
      tr("Jako \"nula\" se zpravidla zadává nadmořská výška přízemí hlavní budovy (přesně) nebo např. nadmořská výška "
         "nejnižšího místa na pozemku (někdy zaokrouhlená na jednotky nebo desítky směrem dolů). Jestliže budete "
         "zadávat "
         "více terénních modelací, je nastavení \"nuly\" pro všechny modelace společné!"),
      g2);
  p2->setWordWrap(true);
  l2->addWidget(p2);
  auto* ok = Tlacitko(this, tr("&OK"), "btnOk");
  ok->setShortcut(Qt::Key_F9);
  auto* storno = Tlacitko(this, tr("Storno"), "btnStorno");
  auto* dole = new QHBoxLayout;
  dole->addStretch();
  dole->addWidget(ok);
  dole->addWidget(storno);
  auto* m = new QVBoxLayout(this);
  m->addWidget(g1);
  m->addWidget(g2);
  m->addLayout(dole);
  connect(ok, &QPushButton::clicked, this, [this] { aOkExecute(); });
  connect(storno, &QPushButton::clicked, this, [this] { UkonciModalne(*this, mrCancel); });
}

// The caller sets the vyb_ members after construction, so they are copied to the fields on showing
// and not in the constructor. A height of 0 or less appears as an empty field, because aOkExecute
// would not accept that number.
void TTerenNovyForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  eNazev->setText(vyb_Nazev);
  eNazev->selectAll();
  eNazev->setFocus();
  eNadmorskaVyskaNuly->setText(vyb_NadmorskaVyskaNuly > 0 ? FloatToStr(vyb_NadmorskaVyskaNuly) : QString());
}

void TTerenNovyForm::aOkExecute() {
  vyb_Nazev = eNazev->text().trimmed();
  const Double nula = DesetinneCisloZEditu(eNadmorskaVyskaNuly);
  // The height must be above zero: 0.5 passes, 0 and -3 do not. On refusal the dialog stays open
  // with the entry selected for retyping, and vyb_NadmorskaVyskaNuly keeps its earlier value. The
  // name is already stored by then, but the next OK reads it again.
  if (nula <= 0) {
    eNadmorskaVyskaNuly->selectAll();
    NastavFokusBezChyby(eNadmorskaVyskaNuly);
    ZobrazZpravu(tr("Prosím zadejte nadmořskou výšku \"nuly\"."));
    return;
  }
  vyb_NadmorskaVyskaNuly = nula;
  vyb_NastavitAktivni = eNastavitAktivni->isChecked();
  UkonciModalne(*this, mrOk);
}
