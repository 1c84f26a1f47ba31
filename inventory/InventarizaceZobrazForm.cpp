/*
 * Shows the rows of a tRadkyInventarizace in a read-only grid and writes two view choices back to
 * the project. Nastav copies the project's choices into the widgets and builds the table; a later
 * change by the user goes through a handler into the project and then rebuilds it. Both paths end
 * in ObnovTabulku, which refills Radky, resets the model that reads from it, and fits the columns.
 * Programove separates the two paths: while it is set, a widget change is not taken for the
 * user's.
 */
#include "inventory/InventarizaceZobrazForm.h"

#include "core/Zpravy.h"
#include "inventory/RadkyInventarizace.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The two choices travel with the project's file, so a change of either is one to save.
template <class T>
void ZmenVolbu(tProjekt& aProjekt, T& aVolba, T aNova) {
  // Choosing the value already stored leaves the project's changed flag as it was, so merely
  // looking at the table does not ask for a save.
  if (aVolba == aNova) return;
  aVolba = aNova;
  aProjekt.SetZmeneno(true);
}

}  // namespace

// The table's cells as the grid asks for them; an empty table still shows one blank row
// under the header.
class tModelInventarizace : public QAbstractTableModel {
public:
  // Keeps a reference to the rows, not a copy: after SestavInventarizaci the grid is right again
  // once Obnov has run.
  explicit tModelInventarizace(const tRadkyInventarizace& aRadky, QObject* aRodic)
      : QAbstractTableModel(aRodic), fRadky(aRadky) {}

  // A valid parent means a question about children of a cell, and a flat table has none. With
  // Count() of 0 the answer is 1, so data then asks DejHodnotu for row 0 of an empty list; with 5
  // rows it is 5.
  int rowCount(const QModelIndex& aRodic = {}) const override {
    return aRodic.isValid() ? 0 : std::max(fRadky.Count(), 1);
  }
  int columnCount(const QModelIndex& aRodic = {}) const override {
    return aRodic.isValid() ? 0 : fRadky.DejPocetSloupcu();
  }
  // Answers the text role alone; alignment, colours and fonts stay at the view's defaults.
  QVariant data(const QModelIndex& aIndex, int aRole) const override {
    if (aRole != Qt::DisplayRole) return {};
    return fRadky.DejHodnotu(aIndex.row(), aIndex.column());
  }
  QVariant headerData(int aSekce, Qt::Orientation aSmer, int aRole) const override {
    if (aRole != Qt::DisplayRole || aSmer != Qt::Horizontal) return {};
    // Row -1 is the heading row of DejHodnotu; ObnovTabulku measures the headings through the same
    // index.
    return fRadky.DejHodnotu(-1, aSekce);
  }
  // A full reset, because a rebuild may change the number of rows and the texts at once. The view
  // asks again for counts, headings and cells, and drops its selection.
  void Obnov() {
    beginResetModel();
    endResetModel();
  }

private:
  const tRadkyInventarizace& fRadky;
};

// Radky is created in the initializer list because the model takes a reference to it further down.
// The signals are connected near the end, once the widgets are filled, and the closing
// ObnovTabulku runs with no project, so SestavInventarizaci receives a null pointer here.
TInventarizaceZobrazForm::TInventarizaceZobrazForm(QWidget* aParent)
    : QDialog(aParent), Radky(std::make_unique<tRadkyInventarizace>()) {
  setObjectName(QStringLiteral("InventarizaceZobrazForm"));
  setWindowTitle(tr("Inventarizace"));
  NastavKontextNapovedy(*this, 339);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  setMinimumSize(350, 200);
  resize(900, 500);

  aKopirovat = VytvorAkci(this, "aKopirovat", tr("&Kopírovat"), tr("Kopírovat inventarizační seznam do schránky"));
  aExcel = VytvorAkci(this, "aExcel", tr("&Excel"),
                      tr("Exportovat inventarizační seznam do Excelu (vyžaduje nainstalovaný Excel 97 nebo "
                         "novější)"));
  aZavrit = VytvorAkci(this, "aZavrit", tr("&Zavřít"));
  connect(aKopirovat, &QAction::triggered, this, SHlasenimChyb([this] { aKopirovatExecute(); }));
  connect(aExcel, &QAction::triggered, this, SHlasenimChyb([this] { aExcelExecute(); }));
  connect(aZavrit, &QAction::triggered, this, [this] { reject(); });

  auto* hlavni = new QVBoxLayout(this);
  auto* popis =
      new QLabel(tr("V tabulce jsou uvedeny rostliny s údaji, které se týkají inventarizace. "
                    "Údaje můžete zatím jen zkopírovat do schránky či exportovat do Excelu."));
  popis->setWordWrap(true);
  hlavni->addWidget(popis);

  fModel = new tModelInventarizace(*Radky, this);
  Grid = new QTableView(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setModel(fModel);
  Grid->verticalHeader()->hide();
  Grid->verticalHeader()->setDefaultSectionSize(18);
  Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With this policy the grid's own action list becomes its context menu, so addActions on the
  // next line decides what the menu offers.
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  Grid->addActions({aKopirovat, aExcel});
  hlavni->addWidget(Grid, 1);

  auto* dole = new QHBoxLayout;
  dole->addWidget(new QLabel(tr("Řazení položek:")));
  eRazeni = new QComboBox(this);
  eRazeni->setObjectName(QStringLiteral("eRazeni"));
  // The position in this list is what the project stores as Razeni: 0 by name, 1 by code.
  // Reordering the items would change the meaning of saved projects.
  eRazeni->addItems({tr("podle názvu"), tr("podle kódu")});
  dole->addWidget(eRazeni);
  eVcetneNoveVysadby = new QCheckBox(tr("Včetně nových výsadeb"), this);
  eVcetneNoveVysadby->setObjectName(QStringLiteral("eVcetneNoveVysadby"));
  eVcetneNoveVysadby->setToolTip(
      tr("Zapněte, pokud chcete v inventarizačním seznamu mít i nové výsadby "
         "(standardně jsou zahrnuty jen stávající rostliny)"));
  dole->addWidget(eVcetneNoveVysadby);
  dole->addStretch(1);
  for (QAction* a : {aKopirovat, aExcel, aZavrit}) dole->addWidget(TlacitkoAkce(a, this));
  hlavni->addLayout(dole);

  // Connected after addItems, since the first item added to an empty combo box moves the current
  // index from -1 to 0 and emits this signal.
  connect(eRazeni, &QComboBox::currentIndexChanged, this, SHlasenimChyb([this] { eRazeniChange(); }));
  connect(eVcetneNoveVysadby, &QCheckBox::toggled, this, SHlasenimChyb([this] { eVcetneNoveVysadbyClick(); }));
  ObnovTabulku();
}

// Defined here because the header only forward-declares tRadkyInventarizace, and unique_ptr needs
// the complete type to delete it.
TInventarizaceZobrazForm::~TInventarizaceZobrazForm() = default;

// Programove is held while the widgets are set, so their signals neither mark the project as
// changed nor rebuild the table halfway. A null project leaves the widgets as they are and builds
// the table without one.
void TInventarizaceZobrazForm::Nastav(tProjekt* aProjekt) {
  pProjekt = aProjekt;
  Programove = true;
  if (pProjekt) {
    const tInventarizaceNastaveni& n = *pProjekt->InventarizaceNastaveni;
    eVcetneNoveVysadby->setChecked(n.VcetneNoveVysadby);
    // A stored value outside the list is shown as the nearest item, for example 7 as index 1. The
    // project keeps its 7 until the user picks another order, because eRazeniChange returns early
    // here.
    eRazeni->setCurrentIndex(std::clamp<Integer>(n.Razeni, 0, 1));
  }
  Programove = false;
  // Needed as an explicit call: the handlers were held back above, and a widget that already had
  // the right value sends no signal.
  ObnovTabulku();
}

void TInventarizaceZobrazForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  Grid->setFocus();
}

// The order matters: the rows first, then the model's reset, then the widths, which are measured
// from the new rows. Widths the user has dragged are replaced at each rebuild.
void TInventarizaceZobrazForm::ObnovTabulku() {
  Radky->SestavInventarizaci(pProjekt);
  fModel->Obnov();
  // Each column as wide as its widest text, the header included.
  const QFontMetrics pismo = Grid->fontMetrics();
  const QFontMetrics pismoHlavicky = Grid->horizontalHeader()->fontMetrics();
  for (Integer s = 0; s < Radky->DejPocetSloupcu(); ++s) {
    // Worked example: a heading 40 pixels wide gives max(16, 48) = 48, a widest cell of 95 raises
    // it to 95, and the column becomes 100. A column without texts ends at 16 + 5 = 21.
    int sirka = std::max(16, pismoHlavicky.horizontalAdvance(Radky->DejHodnotu(-1, s)) + 8);
    for (Integer r = 0; r < Radky->Count(); ++r) sirka = std::max(sirka, pismo.horizontalAdvance(Radky->DejHodnotu(r, s)));
    Grid->setColumnWidth(s, sirka + 1 + 4);
  }
  // Asks the rows and not the model, whose rowCount is 1 even for an empty list and would leave
  // copy and export enabled.
  const Boolean jsouRadky = Radky->Count() > 0;
  aKopirovat->setEnabled(jsouRadky);
  aExcel->setEnabled(jsouRadky);
  Grid->viewport()->update();
}

// Does nothing while Nastav sets the widgets or before a project is given; otherwise the choice is
// stored first, because the rebuild reads the project.
void TInventarizaceZobrazForm::eRazeniChange() {
  if (Programove || !pProjekt) return;
  ZmenVolbu(*pProjekt, pProjekt->InventarizaceNastaveni->Razeni, eRazeni->currentIndex());
  ObnovTabulku();
}

void TInventarizaceZobrazForm::eVcetneNoveVysadbyClick() {
  if (Programove || !pProjekt) return;
  ZmenVolbu(*pProjekt, pProjekt->InventarizaceNastaveni->VcetneNoveVysadby, eVcetneNoveVysadby->isChecked());
  ObnovTabulku();
}

void TInventarizaceZobrazForm::aKopirovatExecute() {
  // A named local, so it lives until the method ends; an unnamed temporary would be gone before
  // the copying starts.
  const tPresypaciHodiny hodiny;
  QApplication::clipboard()->setText(Radky->DejText(true));
}

void TInventarizaceZobrazForm::aExcelExecute(const QString& aSoubor) {
  const tPresypaciHodiny hodiny;
  Radky->ExportXls(aSoubor);
}
