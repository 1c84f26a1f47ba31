/*
 * Edits a list of interventions in a working copy, shown as one grid row for each item. Nastav
 * copies the source in, the add, edit and remove handlers change only the copy and redraw the grid
 * through Zobraz, and DejData writes the copy out. Adding and editing share one dialog, made at
 * first use and kept. Its own Nastav presets it, OK leaves the answer in its vyb_ fields, and
 * Prevezmi moves that answer into a list item.
 */
#include "inventory/frZasahy.h"

#include "core/Zpravy.h"
#include "elements/RostlinaObjSeznamy.h"
#include "inventory/KatalogyInventarizace.h"
#include "inventory/frKodInventarizace.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// ---- the dialog

TInventarizaceZasahDetForm::TInventarizaceZasahDetForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Zásah - podrobnosti"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setMinimumSize(500, 350);
  btnOk->setToolTip(tr("OK, uložit změny"));
  btnOk->setShortcut(Qt::Key_F9);
  tvZasahy = new QTreeWidget;
  tvZasahy->setObjectName(QStringLiteral("tvZasahy"));
  tvZasahy->setColumnCount(2);
  tvZasahy->setHeaderHidden(true);
  tvZasahy->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The tree has to be filled before the loop below, which finds each intervention by the code
  // kept under Qt::UserRole in column 0.
  PripravZasahyTreeView(tvZasahy);
  // Each intervention shows its abbreviation before its name, the groups in bold.
  for (int i = 0; i < tvZasahy->topLevelItemCount(); ++i) {
    QTreeWidgetItem* skupina = tvZasahy->topLevelItem(i);
    QFont tucne = skupina->font(0);
    tucne.setBold(true);
    skupina->setFont(0, tucne);
    skupina->setFirstColumnSpanned(true);
    for (int j = 0; j < skupina->childCount(); ++j) {
      QTreeWidgetItem* p = skupina->child(j);
      QString zkratka, nazev, poznamka;
      PodrobnostiOZasahu(p->data(0, Qt::UserRole).toInt(), zkratka, nazev, poznamka);
      p->setText(0, zkratka);
      p->setText(1, nazev);
    }
  }
  tvZasahy->setColumnWidth(0, 140);
  ePoznamka = new QLabel;
  ePoznamka->setObjectName(QStringLiteral("ePoznamka"));
  ePoznamka->setWordWrap(true);
  QFont tucne = ePoznamka->font();
  tucne.setBold(true);
  ePoznamka->setFont(tucne);
  frNalehavostZasahu =
      new TfrKodInventarizace(kiNalehavostZasahu, tr("Naléhavost zásahu:"), QStringLiteral("eNalehavostZasahu"));
  ePoznamkaKZasahu = new QLineEdit;
  ePoznamkaKZasahu->setObjectName(QStringLiteral("ePoznamkaKZasahu"));
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(new QLabel(tr("Zásah:")));
  l->addWidget(tvZasahy, 1);
  l->addWidget(ePoznamka);
  l->addWidget(frNalehavostZasahu);
  auto* poznamka = new QHBoxLayout;
  poznamka->addWidget(new QLabel(tr("Poznámka k zásahu:")));
  poznamka->addWidget(ePoznamkaKZasahu, 1);
  l->addLayout(poznamka);
  resize(700, 500);
  // A click makes the item current before it selects it: both changes count.
  connect(tvZasahy, &QTreeWidget::currentItemChanged, this, [this] { ZmenaVyberu(); });
  connect(tvZasahy, &QTreeWidget::itemSelectionChanged, this, [this] { ZmenaVyberu(); });
  // A double click on a group arrives here too; aOkExecute turns it away because a group has no
  // positive code.
  connect(tvZasahy, &QTreeWidget::itemDoubleClicked, this, [this] { aOkExecute(); });
}

Integer TInventarizaceZasahDetForm::VybranyKod() const {
  const QTreeWidgetItem* p = tvZasahy->currentItem();
  // An item can stay current after its selection is cleared, so both are required. An item that
  // stores no code reads as 0, the same answer as no item at all.
  return p && p->isSelected() ? p->data(0, Qt::UserRole).toInt() : 0;
}

void TInventarizaceZasahDetForm::ZmenaVyberu() {
  QString zkratka, nazev, poznamka;
  PodrobnostiOZasahu(VybranyKod(), zkratka, nazev, poznamka);
  ePoznamka->setText(poznamka);
  btnOk->setEnabled(VybranyKod() > 0);
}

void TInventarizaceZasahDetForm::Nastav(Integer aZasah, Integer aNalehavostZasahu, const QString& aPoznamkaKZasahu) {
  // The dialog is reused, so the previous choice is dropped first. The groups are collapsed before
  // the search because scrollToItem opens the group of the item it finds; collapsing afterwards
  // would hide it again.
  tvZasahy->clearSelection();
  tvZasahy->setCurrentItem(nullptr);
  tvZasahy->collapseAll();
  for (QTreeWidgetItemIterator it(tvZasahy); *it; ++it)
    if (aZasah > 0 && (*it)->data(0, Qt::UserRole).toInt() == aZasah) {
      tvZasahy->setCurrentItem(*it);
      tvZasahy->scrollToItem(*it);
      break;
    }
  frNalehavostZasahu->Nastav(aNalehavostZasahu);
  ePoznamkaKZasahu->setText(aPoznamkaKZasahu);
  // If the selection did not change, no signal came, so the note and the OK button are brought up
  // to date by hand.
  ZmenaVyberu();
}

void TInventarizaceZasahDetForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  ZmenaVyberu();
  tvZasahy->setFocus();
}

void TInventarizaceZasahDetForm::aOkExecute() {
  // The call can come past the disabled button, for example from a double click, so the choice is
  // tested again.
  if (VybranyKod() <= 0) return;
  // The results are written only on this path. After a cancelled dialog they still hold the values
  // of the last OK, so they may be read only when ShowModal answered mrOk.
  vyb_Zasah = VybranyKod();
  vyb_NalehavostZasahu = frNalehavostZasahu->AktHodnota();
  vyb_PoznamkaKZasahu = ePoznamkaKZasahu->text();
  NastavModalResult(mrOk);
}

// ---- the list frame

TfrZasahyFrame::TfrZasahyFrame(QWidget* aParent)
    : QWidget(aParent), ZasahyPracovni(std::make_unique<tRostlinaInventarizaceZasahy>()) {
  grZasahy = new QTableWidget(1, 4);
  grZasahy->setObjectName(QStringLiteral("grZasahy"));
  grZasahy->setHorizontalHeaderLabels({tr("Kód"), tr("Naléhavost"), tr("Název technologie"), tr("Poznámka")});
  grZasahy->verticalHeader()->hide();
  grZasahy->verticalHeader()->setDefaultSectionSize(20);
  grZasahy->setSelectionBehavior(QAbstractItemView::SelectRows);
  grZasahy->setSelectionMode(QAbstractItemView::SingleSelection);
  grZasahy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const int sirky[] = {64, 62, 168, 159};
  for (int i = 0; i < 4; ++i) grZasahy->setColumnWidth(i, sirky[i]);
  grZasahy->horizontalHeader()->setStretchLastSection(true);
  aPridat = PojmenovaneTlacitko(QStringLiteral("aPridat"), tr("Přidat..."), tr("Přidat položku"));
  aUpravit = PojmenovaneTlacitko(QStringLiteral("aUpravit"), tr("Upravit..."), tr("Upravit položku"));
  aOdstranit = PojmenovaneTlacitko(QStringLiteral("aOdstranit"), tr("Odstranit"), tr("Odstranit položku"));
  auto* tlacitka = new QHBoxLayout;
  for (QPushButton* b : {aPridat, aUpravit, aOdstranit}) tlacitka->addWidget(b);
  tlacitka->addStretch(1);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(tr("Navrhované zásahy a ošetření:")));
  l->addWidget(grZasahy, 1);
  l->addLayout(tlacitka);
  // The grid's popup menu offers what the buttons below it do, enabled alike.
  grZasahy->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Ties a button to a menu action that runs the same member function, and records the pair so
  // that Zobraz can copy the button's enabled state to the action.
  const auto prikaz = [this](QPushButton* aTlacitko, void (TfrZasahyFrame::*aProvedeni)()) {
    auto* a = new QAction(aTlacitko->text(), grZasahy);
    a->setObjectName(aTlacitko->objectName());
    a->setToolTip(aTlacitko->toolTip());
    grZasahy->addAction(a);
    connect(a, &QAction::triggered, this, [this, aProvedeni] { (this->*aProvedeni)(); });
    connect(aTlacitko, &QPushButton::clicked, this, [this, aProvedeni] { (this->*aProvedeni)(); });
    fPolozkyMenu.push_back({aTlacitko, a});
  };
  prikaz(aPridat, &TfrZasahyFrame::aPridatExecute);
  prikaz(aUpravit, &TfrZasahyFrame::aUpravitExecute);
  prikaz(aOdstranit, &TfrZasahyFrame::aOdstranitExecute);
  connect(grZasahy, &QTableWidget::cellDoubleClicked, this, [this] {
    // The row shown for an empty list can be double-clicked as well; the edit button is disabled
    // then, and nothing opens.
    if (aUpravit->isEnabled()) aUpravitExecute();
  });
  // Comes last because it reads the pairs recorded above; called earlier, it would leave the menu
  // actions enabled over an empty list.
  Zobraz(-1);
}

// Defined here, where the list type is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
TfrZasahyFrame::~TfrZasahyFrame() = default;

void TfrZasahyFrame::Nastav(const tRostlinaInventarizaceZasahy* aZdroj) {
  ZasahyPracovni->Assign(aZdroj);
  // Without a source, the items of the element edited before must not carry over.
  if (!aZdroj) ZasahyPracovni->Vymaz();
  Zobraz(-1);
}

void TfrZasahyFrame::DejData(tRostlinaInventarizaceZasahy* aCil) const {
  if (aCil) aCil->Assign(ZasahyPracovni.get());
}

// Rebuilds the grid from the working copy so that row i shows item i, which VybranaPolozka relies
// on. It has to follow every change of the list. A negative aVybranyRadek selects no row.
void TfrZasahyFrame::Zobraz(Integer aVybranyRadek) {
  const Integer pocet = ZasahyPracovni->Count();
  // An empty list still shows one empty row.
  grZasahy->setRowCount(std::max(pocet, 1));
  // Removes the cells of the previous fill. Without it, the single row kept for an empty list
  // would go on showing the intervention just removed.
  grZasahy->clearContents();
  for (Integer i = 0; i < pocet; ++i) {
    const tRostlinaInventarizaceZasah& z = *ZasahyPracovni->GetItem(i);
    QString zkratka, nazev, poznamka;
    PodrobnostiOZasahu(z.ZasahKod, zkratka, nazev, poznamka);
    auto* nalehavost = new QTableWidgetItem(DejNalehavostZasahu_Zkratka(z.NalehavostZasahuKod));
    nalehavost->setTextAlignment(Qt::AlignCenter);
    grZasahy->setItem(i, 0, new QTableWidgetItem(zkratka));
    grZasahy->setItem(i, 1, nalehavost);
    grZasahy->setItem(i, 2, new QTableWidgetItem(nazev));
    grZasahy->setItem(i, 3, new QTableWidgetItem(z.Poznamka));
  }
  if (aVybranyRadek >= 0) grZasahy->selectRow(aVybranyRadek);
  aUpravit->setEnabled(pocet > 0);
  aOdstranit->setEnabled(pocet > 0);
  for (const auto& [tlacitko, akce] : fPolozkyMenu) akce->setEnabled(tlacitko->isEnabled());
}

Integer TfrZasahyFrame::VybranaPolozka() const {
  const int radek = grZasahy->currentRow();
  // In an empty list the current row can be 0, the empty row; 0 is not below the count of 0, so
  // the answer is -1.
  return radek >= 0 && radek < ZasahyPracovni->Count() ? radek : -1;
}

Boolean TfrZasahyFrame::ZeptejSe(Integer aZasah, Integer aNalehavost, const QString& aPoznamka) {
  {
    // Filling the catalogue tree the first time takes a moment.
    const TKurzor kurzor = ZobrazPresypaciHodiny();
    // Restores the cursor when the block ends, even by an exception. The block closes before
    // ShowModal, so the user does not work in the dialog under an hourglass.
    struct tKonec {
      TKurzor k;
      ~tKonec() { NastavKurzorObrazovky(k); }
    } konec{kurzor};
    if (!fDet) fDet = new TInventarizaceZasahDetForm(this);
    fDet->Nastav(aZasah, aNalehavost, aPoznamka);
  }
  return fDet->ShowModal() == mrOk;
}

namespace {

// Called only after OK. A missing urgency survives the round trip: -1 & 0xFF gives 255 in the
// Byte, and when the item is edited again the picker finds 255 outside its list and shows no
// choice.
void Prevezmi(tRostlinaInventarizaceZasah& z, const TInventarizaceZasahDetForm& d) {
  z.ZasahKod = static_cast<SmallInt>(d.vyb_Zasah);
  // No urgency is kept as 255, beyond the catalogue.
  z.NalehavostZasahuKod = static_cast<Byte>(d.vyb_NalehavostZasahu & 0xFF);
  z.Poznamka = d.vyb_PoznamkaKZasahu;
}

}  // namespace

void TfrZasahyFrame::aPridatExecute() {
  if (!ZeptejSe(-1, -1, QString())) return;
  // The item is made only after OK, so a cancelled dialog leaves nothing to undo; the list then
  // takes it over.
  auto z = std::make_unique<tRostlinaInventarizaceZasah>();
  Prevezmi(*z, *fDet);
  ZasahyPracovni->Pridej(std::move(z));
  Zobraz(ZasahyPracovni->Count() - 1);
}

void TfrZasahyFrame::aUpravitExecute() {
  const Integer i = VybranaPolozka();
  if (i < 0) return;
  // The item is changed in place and keeps its position. The dialog works on its own fields, so a
  // cancelled edit leaves the item as it was.
  tRostlinaInventarizaceZasah& z = *ZasahyPracovni->GetItem(i);
  if (!ZeptejSe(z.ZasahKod, z.NalehavostZasahuKod, z.Poznamka)) return;
  Prevezmi(z, *fDet);
  Zobraz(i);
}

void TfrZasahyFrame::aOdstranitExecute() {
  const Integer i = VybranaPolozka();
  // The index is tested first, so the question is not asked over the empty row. Any answer other
  // than 1 keeps the item.
  if (i < 0 || OtazkaAnoNe(tr("Opravdu chcete odstranit označený zásah?")) != 1) return;
  ZasahyPracovni->Odeber(i);
  Zobraz(-1);
}
