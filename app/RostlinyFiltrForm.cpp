/*
 * Edits a project's plant filter in a modal dialog: bounds for height, width and age, two
 * checklists of grades and a free text of names. Nastav copies the stored filter into the
 * controls, and nothing flows back until aOkExecute writes it to the project. Loading a prepared
 * list and clearing therefore change only the controls. Grades travel as bit sets in which bit i
 * stands for row i of a checklist, so a stored filter keeps its meaning only while the catalogues
 * keep their order.
 */
#include "app/RostlinyFiltrForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/SeznamyNazvuRostlin.h"
#include "inventory/KatalogyInventarizace.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"
#include "widgets/OvladaciPrvky.h"

namespace {

// The flags leave out Qt::ItemIsSelectable, so a row can be ticked but not selected. The check
// state has to be set explicitly, because Qt draws no check box for an item without one.
QListWidget* SeznamZnamek(const char* aJmeno, const QStringList& aZnamky) {
  auto* l = new QListWidget;
  l->setObjectName(QString::fromLatin1(aJmeno));
  for (const QString& z : aZnamky) {
    auto* p = new QListWidgetItem(z, l);
    p->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    p->setCheckState(Qt::Unchecked);
  }
  return l;
}

// Sets every row, so an empty set unticks the whole list, which is how aVymazatExecute clears it.
// The test i < 256 must come first, because bitset::test throws beyond the last bit; later rows
// show unticked.
void ZobrazZnamky(QListWidget* aSeznam, const std::bitset<256>& aZnamky) {
  for (int i = 0; i < aSeznam->count(); ++i)
    aSeznam->item(i)->setCheckState(i < 256 && aZnamky.test(static_cast<size_t>(i)) ? Qt::Checked : Qt::Unchecked);
}

// The reverse of ZobrazZnamky; rows from 256 on have no bit and are left out.
std::bitset<256> DejZnamky(const QListWidget* aSeznam) {
  std::bitset<256> z;
  for (int i = 0; i < aSeznam->count() && i < 256; ++i)
    if (aSeznam->item(i)->checkState() == Qt::Checked) z.set(static_cast<size_t>(i));
  return z;
}

// A size in metres shown for centimetres; taken back in centimetres, 0 to 327,67 m.
void ZobrazMetryFiltruRostlin(QLineEdit* aEdit, Word aCm) { ZobrazDesetinneCislo(aEdit, aCm / 100.0); }
// Rounds before the cast, since a product may fall just under the whole number: 1.15 * 100 gives
// 114.99999999999999, which a bare cast would cut to 114. The upper bound 327.67 becomes 32767,
// which fits a Word.
Word DejMetryFiltruRostlin(QLineEdit* aEdit) {
  return static_cast<Word>(std::nearbyint(DesetinneCisloVRozsahu(aEdit, 0, 327.67, true) * 100));
}

}  // namespace

TRostlinyFiltrForm::TRostlinyFiltrForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("RostlinyFiltrForm"));
  setWindowTitle(tr("Nastavení filtru rostlin"));
  NastavKontextNapovedy(*this, 451);
  eVyskaOd = PojmenovanyEdit(QStringLiteral("eVyskaOd"));
  eVyskaDo = PojmenovanyEdit(QStringLiteral("eVyskaDo"));
  eSirkaOd = PojmenovanyEdit(QStringLiteral("eSirkaOd"));
  eSirkaDo = PojmenovanyEdit(QStringLiteral("eSirkaDo"));
  eVekOd = PojmenovanyEdit(QStringLiteral("eVekOd"));
  eVekDo = PojmenovanyEdit(QStringLiteral("eVekDo"));
  eSadHodnoty = SeznamZnamek("eSadHodnoty", yySadHodnoty());
  eDidHodnoty = SeznamZnamek("eDidHodnoty", yyDidHodnoty());
  eNazvy = new QPlainTextEdit;
  eNazvy->setObjectName(QStringLiteral("eNazvy"));
  eSeznamy = new QComboBox;
  eSeznamy->setObjectName(QStringLiteral("eSeznamy"));
  // The box shows the list's title, while the item data keeps the identifier that NactiSeznam
  // needs to find the file.
  for (const QString& seznam : PripraveneSeznamyNazvu()) eSeznamy->addItem(NazevSeznamuNazvu(seznam), seznam);
  // Qt makes the first item added to an empty box current, so the index is reset to leave no list
  // chosen.
  eSeznamy->setCurrentIndex(-1);
  ePridavat = PojmenovanyBox(QStringLiteral("ePridavat"), tr("Přidávat k filtru"));
  pSeznamy = RadekPrvku({new QLabel(tr("Připravené seznamy:")), eSeznamy, ePridavat});
  pSeznamy->setObjectName(QStringLiteral("pSeznamy"));
  pSeznamy->setVisible(eSeznamy->count() > 0);
  // The signal activated comes only from the user's choice, also when the same entry is picked
  // again. Filling the box above thus loads nothing, and a list can be loaded repeatedly.
  connect(eSeznamy, &QComboBox::activated, this,
          SHlasenimChyb([this](int i) { NactiSeznam(eSeznamy->itemData(i).toString()); }));

  auto* rozmery = new QFormLayout;
  rozmery->addRow(tr("Výška od [m]:"), RadekPrvku({eVyskaOd, new QLabel(tr("do")), eVyskaDo}));
  rozmery->addRow(tr("Šířka od [m]:"), RadekPrvku({eSirkaOd, new QLabel(tr("do")), eSirkaDo}));
  rozmery->addRow(tr("Věk od [r]:"), RadekPrvku({eVekOd, new QLabel(tr("do")), eVekDo}));
  auto* hodnoty = new QHBoxLayout;
  hodnoty->addWidget(SkupinaPrvku(tr("Sadovnická hodnota:"), {eSadHodnoty}));
  hodnoty->addWidget(SkupinaPrvku(tr("Didaktická hodnota:"), {eDidHodnoty}));
  auto* l = new QVBoxLayout(pHlavni);
  l->addLayout(rozmery);
  l->addLayout(hodnoty);
  l->addWidget(new QLabel(tr("Vědecké názvy rostlin (jeden na řádek):")));
  l->addWidget(eNazvy, 1);
  l->addWidget(pSeznamy);
  QAction* vymazat = VytvorAkci(this, "aVymazat", tr("&Vymazat"), tr("Vymazat filtr"));
  connect(vymazat, &QAction::triggered, this, SHlasenimChyb([this] { aVymazatExecute(); }));
  // Index 0 puts the button ahead of whatever the bottom panel already holds. The cast relies on
  // that panel having a QHBoxLayout.
  qobject_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, TlacitkoAkce(vymazat, pDolni));
  resize(520, 600);
}

// The pointer is kept even when the project has no filter yet, because aOkExecute needs it to
// create one; the controls then stay as they were. The project is not owned and must outlive the
// dialog.
void TRostlinyFiltrForm::Nastav(tProjekt* aProjekt) {
  fProjekt = aProjekt;
  if (!fProjekt || !fProjekt->RostlinyFiltr) return;
  const tRostlinyFiltr& f = *fProjekt->RostlinyFiltr;
  ZobrazMetryFiltruRostlin(eVyskaOd, f.VyskaOd);
  ZobrazMetryFiltruRostlin(eVyskaDo, f.VyskaDo);
  ZobrazMetryFiltruRostlin(eSirkaOd, f.SirkaOd);
  ZobrazMetryFiltruRostlin(eSirkaDo, f.SirkaDo);
  ZobrazCeleCislo(eVekOd, f.VekOd);
  ZobrazCeleCislo(eVekDo, f.VekDo);
  ZobrazZnamky(eSadHodnoty, f.SadHodnoty);
  ZobrazZnamky(eDidHodnoty, f.DidHodnoty);
  eNazvy->setPlainText(f.Nazvy);
}

void TRostlinyFiltrForm::NactiSeznam(const QString& aSeznam) {
  const QString soubor = SouborSeznamuNazvu(aSeznam);
  QFile f(soubor);
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
    ZobrazZpravu(Format(tr("Soubor s filtrem \"%s\" nebyl nalezen."), {soubor}));
    return;
  }
  // The names are touched only after the file has been opened and read, so a list that is not
  // found leaves them as they were.
  const QStringList radky = RadkySeznamuNazvu(f.readAll(), soubor);
  if (!ePridavat->isChecked()) eNazvy->clear();
  // This heading line becomes part of the names and is stored with them on confirmation.
  eNazvy->appendPlainText(QStringLiteral("--- ") + NazevSeznamuNazvu(aSeznam) + QStringLiteral(" ---"));
  for (const QString& r : radky) eNazvy->appendPlainText(r);
}

void TRostlinyFiltrForm::aVymazatExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete vymazat aktuální filtr?")) != 1) return;
  eNazvy->clear();
  for (QLineEdit* e : {eVyskaOd, eVyskaDo, eSirkaOd, eSirkaDo, eVekOd, eVekDo}) e->clear();
  ZobrazZnamky(eSadHodnoty, {});
  ZobrazZnamky(eDidHodnoty, {});
  eNazvy->setFocus();
}

void TRostlinyFiltrForm::aOkExecute() {
  // All controls are read into a local before the project is touched, so a conversion that throws
  // leaves the stored filter whole instead of half changed.
  tRostlinyFiltr t;
  t.VyskaOd = DejMetryFiltruRostlin(eVyskaOd);
  t.VyskaDo = DejMetryFiltruRostlin(eVyskaDo);
  t.SirkaOd = DejMetryFiltruRostlin(eSirkaOd);
  t.SirkaDo = DejMetryFiltruRostlin(eSirkaDo);
  t.VekOd = static_cast<Word>(CeleCisloVRozsahu(eVekOd, 0, 32767, true));
  t.VekDo = static_cast<Word>(CeleCisloVRozsahu(eVekDo, 0, 32767, true));
  t.SadHodnoty = DejZnamky(eSadHodnoty);
  t.DidHodnoty = DejZnamky(eDidHodnoty);
  t.Nazvy = eNazvy->toPlainText();
  if (fProjekt) {
    // A project gets its first filter only on confirmation. An existing one is filled in place, so
    // pointers to it stay valid.
    if (!fProjekt->RostlinyFiltr) fProjekt->RostlinyFiltr = std::make_unique<tRostlinyFiltr>();
    tRostlinyFiltr& f = *fProjekt->RostlinyFiltr;
    f.VyskaOd = t.VyskaOd;
    f.VyskaDo = t.VyskaDo;
    f.SirkaOd = t.SirkaOd;
    f.SirkaDo = t.SirkaDo;
    f.VekOd = t.VekOd;
    f.VekDo = t.VekDo;
    f.SadHodnoty = t.SadHodnoty;
    f.DidHodnoty = t.DidHodnoty;
    f.Nazvy = t.Nazvy;
  }
  NastavModalResult(mrOk);
}

void TRostlinyFiltrForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  eNazvy->setFocus();
}
