// The two texture panels of the material frame: categories, the grids of previews,
// the manufacturer's page and information, and the management of the user's textures.
#include "widgets/frMaterial.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "platform/ModalniBeh.h"
#include "resources/Material.h"
#include "resources/Textury.h"
#include "resources/VlastniTextury.h"
#include "widgets/SirkaPolozek.h"
#include "widgets/TexturaVlastniForm.h"
#include "widgets/Vyrobci.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each cell shows its texture's preview; the cell of the working material's texture
// is highlighted.
class tBunkaTextury : public QStyledItemDelegate {
public:
  // The grid is the Qt parent and deletes this delegate; the frame is only borrowed and must
  // outlive it.
  tBunkaTextury(TfrMaterialFrame* aRamec, QTableWidget* aGrid) : QStyledItemDelegate(aGrid), fRamec(aRamec), fGrid(aGrid) {}

  // The cell's picture is worked out from row and column through TexturaVBunce, so the grid stores
  // no textures and a repaint is enough to show a changed list or choice. A cell past the end of
  // the category gives null and gets only its background.
  void paint(QPainter* p, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    tTextura* t = fRamec->TexturaVBunce(fGrid, aIndex.row(), aIndex.column());
    const QPalette& paleta = fGrid->palette();
    p->fillRect(aVolby.rect, fRamec->Prac->JeTatoTextura(t) ? paleta.color(QPalette::Highlight) : paleta.color(QPalette::Base));
    const int okraj = fRamec->OkrajBunky;
    const QRect r = aVolby.rect.adjusted(okraj, okraj, -okraj, -okraj);
    if (t) {
      p->setPen(Qt::gray);
      p->setBrush(Qt::NoBrush);
      // A 1 px pen covers one pixel more than the rectangle's width and height, so the frame is
      // drawn one smaller to stay within r; the texture then fills the space inside it.
      p->drawRect(r.adjusted(0, 0, -1, -1));
      t->FillRect(*p, r.adjusted(1, 1, -1, -1), 0, 0, 0);
    }
    // Selection is switched off in these grids, so the keyboard position needs this dotted line of
    // its own, one pixel outside the frame.
    if (fGrid->hasFocus() && fGrid->currentRow() == aIndex.row() && fGrid->currentColumn() == aIndex.column()) {
      p->setPen(QPen(paleta.color(QPalette::Text), 1, Qt::DotLine));
      p->setBrush(Qt::NoBrush);
      p->drawRect(r.adjusted(-1, -1, 0, 0));
    }
  }

private:
  TfrMaterialFrame* fRamec;
  QTableWidget* fGrid;
};

// Space and Enter would start editing or confirm the dialog; the grids swallow them.
class tMrizkaTextur : public QTableWidget {
public:
  using QTableWidget::QTableWidget;

protected:
  void keyPressEvent(QKeyEvent* aUdalost) override {
    if (aUdalost->key() == Qt::Key_Space || aUdalost->key() == Qt::Key_Return || aUdalost->key() == Qt::Key_Enter) {
      // Accepting stops the key here; an ignored key event would go on to the parent widget and so
      // reach the dialog.
      aUdalost->accept();
      return;
    }
    QTableWidget::keyPressEvent(aUdalost);
  }
};

// The button takes its text, icon and enabled state from the action, so enabling the action in
// PopisTextury is enough to enable the button.
QToolButton* TlacitkoTextury(QAction* aAkce, QWidget* aRodic) {
  auto* b = new QToolButton(aRodic);
  b->setDefaultAction(aAkce);
  return b;
}

}  // namespace

// Builds either panel, the user's textures for aVlastni, the built-in ones otherwise, and stores
// its tree, grid and caption in the matching members. The actions placed on the buttons must
// already exist.
QWidget* TfrMaterialFrame::VytvorPanelTextur(bool aVlastni) {
  auto* panel = new QWidget(this);
  panel->setObjectName(aVlastni ? QStringLiteral("pTextExt") : QStringLiteral("pTextInt"));
  auto* strom = new QTreeWidget(panel);
  strom->setObjectName(aVlastni ? QStringLiteral("eKategorieExt") : QStringLiteral("eKategorieInt"));
  strom->setHeaderHidden(true);
  strom->setRootIsDecorated(false);
  auto* grid = new tMrizkaTextur(panel);
  grid->setObjectName(aVlastni ? QStringLiteral("GridTextExt") : QStringLiteral("GridTextInt"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setItemDelegate(new tBunkaTextury(this, grid));
  // A scroll bar that is always present keeps the usable width independent of the number of rows;
  // RozvrhniMrizku subtracts its width without asking whether it is needed.
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* popis = new QLabel(panel);
  popis->setObjectName(aVlastni ? QStringLiteral("eTextExtNazev") : QStringLiteral("eTextIntNazev"));

  auto* m = new QGridLayout(panel);
  m->setContentsMargins(0, 0, 0, 0);
  auto* vlevo = new QVBoxLayout;
  vlevo->addWidget(new QLabel(tr("Kategorie:"), panel));
  vlevo->addWidget(strom, 1);
  strom->setMinimumWidth(180);
  auto* nad = new QHBoxLayout;
  nad->addStretch(1);
  if (aVlastni) {
    auto* pod = new QHBoxLayout;
    pod->addWidget(TlacitkoTextury(aPridat, panel));
    pod->addWidget(TlacitkoTextury(aUpravit, panel));
    vlevo->addLayout(pod);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& aBod) {
      QMenu menu(grid);
      menu.addActions({aPridat, aUpravit, aOdstranit});
      // A scroll area reports the point in the coordinates of its viewport, not of the whole
      // widget, so it is mapped from there.
      menu.exec(grid->viewport()->mapToGlobal(aBod));
    });
  } else {
    nad->addWidget(TlacitkoTextury(aWebVyrobku, panel));
    nad->addWidget(TlacitkoTextury(aInformaceOVyrobci, panel));
  }
  nad->addWidget(TlacitkoTextury(aZvetsitNahledy, panel));
  nad->addWidget(TlacitkoTextury(aZmensitNahledy, panel));
  m->addLayout(vlevo, 0, 0, 3, 1);
  m->addWidget(popis, 0, 1);
  m->addLayout(nad, 1, 1);
  m->addWidget(grid, 2, 1);
  m->setColumnStretch(1, 3);
  m->setColumnStretch(0, 1);

  (aVlastni ? eKategorieExt : eKategorieInt) = strom;
  (aVlastni ? GridTextExt : GridTextInt) = grid;
  (aVlastni ? eTextExtNazev : eTextIntNazev) = popis;
  // Connected only after the members above are set, because the handlers tell the two panels apart
  // by comparing pointers with them.
  connect(strom, &QTreeWidget::currentItemChanged, this, [this, strom, grid] { ZmenaKategorie(strom, grid); });
  // A cell that VyberBunky refuses gives the position back to the previous one. With 5 textures in
  // 3 columns, row 1, column 2 is index 5, past the end, so the move is undone. Programove lets
  // the nested signal pass without choosing anything; a previous row of -1 means there is nowhere
  // to return.
  connect(grid, &QTableWidget::currentCellChanged, this,
          [this, grid](int aRadek, int aSloupec, int aPredRadek, int aPredSloupec) {
            if (!VyberBunky(grid, aRadek, aSloupec) && aPredRadek >= 0) {
              const bool predtim = Programove;
              Programove = true;
              grid->setCurrentCell(aPredRadek, aPredSloupec);
              Programove = predtim;
            }
          });
  connect(grid, &QTableWidget::cellDoubleClicked, this, [this] {
    if (fDblClick) fDblClick();
  });
  return panel;
}

// Groups the catalogue's textures of one location by category. The lists hold positions in the
// catalogue, not pointers, so they have to be filled again when those positions change, as
// ObnovVlastniTextury does. Clearing the tree may signal a change of category, so a caller that
// must not alter the material sets Programove first.
void TfrMaterialFrame::NaplnKategorie(int aUmisteni, QTreeWidget* aStrom, tKategorie& aSeznamy) {
  aStrom->clear();
  aSeznamy.clear();
  tTextury& katalog = Textury();
  std::vector<QString> nazvy;
  for (int32_t i = 0; i < katalog.Count(); ++i) {
    const tTextura* t = katalog.Dej(i);
    if (!t || t->ID().Umisteni() != aUmisteni) continue;
    const auto uz = std::find(nazvy.begin(), nazvy.end(), t->Kategorie());
    if (uz == nazvy.end()) {
      nazvy.push_back(t->Kategorie());
      aSeznamy.push_back({i});
    } else {
      aSeznamy[size_t(uz - nazvy.begin())].push_back(i);
    }
  }
  for (size_t k = 0; k < aSeznamy.size(); ++k) {
    // Names are compared by the rules of the user's language; the stable sort leaves equal names
    // in catalogue order.
    std::stable_sort(aSeznamy[k].begin(), aSeznamy[k].end(), [&](int32_t a, int32_t b) {
      return QString::localeAwareCompare(katalog.Dej(a)->Nazev(), katalog.Dej(b)->Nazev()) < 0;
    });
    auto* uzel = new QTreeWidgetItem(aStrom, {nazvy[k]});
    // The node carries the number of its list, because the sorting below moves the nodes while
    // aSeznamy stays in the order in which the categories were found.
    uzel->setData(0, Qt::UserRole, int(k));
  }
  aStrom->sortItems(0, Qt::AscendingOrder);
  // A manufacturer's categories are long: the list is as wide as its longest one.
  aStrom->setMinimumWidth(std::max(180, SirkaCelychPolozek(*aStrom)));
}

// The returned pointer leads into the frame's own lists and is valid only until the next
// NaplnKategorie. It is null with no category chosen or a number out of range; a negative number
// turns into a huge size_t and fails the same test.
const std::vector<int32_t>* TfrMaterialFrame::VybranaKategorie(const QTreeWidget* aStrom) const {
  const QTreeWidgetItem* uzel = aStrom->currentItem();
  if (!uzel) return nullptr;
  const tKategorie& seznamy = aStrom == eKategorieInt ? fKategorieInt : fKategorieExt;
  const size_t k = size_t(uzel->data(0, Qt::UserRole).toInt());
  return k < seznamy.size() ? &seznamy[k] : nullptr;
}

QTreeWidget* TfrMaterialFrame::StromMrizky(const QTableWidget* aGrid) const {
  return aGrid == GridTextInt ? eKategorieInt : eKategorieExt;
}

// Cells are numbered row by row: row 2, column 1 in a grid of 4 columns is index 9. The result
// depends on the current column count, so after a new layout the same cell may mean another
// texture. Null means no category, no cell or a cell past the last texture.
tTextura* TfrMaterialFrame::TexturaVBunce(const QTableWidget* aGrid, int aRadek, int aSloupec) const {
  const std::vector<int32_t>* seznam = VybranaKategorie(StromMrizky(aGrid));
  if (!seznam || aRadek < 0 || aSloupec < 0) return nullptr;
  const size_t i = size_t(aSloupec + aRadek * aGrid->columnCount());
  return i < seznam->size() ? Textury().Dej((*seznam)[i]) : nullptr;
}

// Derives the margin and cell size from the screen's DPI. A 64 px preview at 96 DPI gives a margin
// of 4 and a cell of 4 * 4 + 64 + 1 = 81 px; at 144 DPI it is 6 and 4 * 6 + 96 + 1 = 121 px. Both
// grids are then laid out again, since the number of columns follows from the cell size.
void TfrMaterialFrame::UpravRozmery() {
  OkrajBunky = logicalDpiX() / 24;
  const int bunka = Textury().VelikostNahleduPx() * logicalDpiX() / 96;
  const int velikost = 4 * OkrajBunky + bunka + 1;
  for (QTableWidget* grid : {GridTextInt, GridTextExt}) {
    grid->horizontalHeader()->setDefaultSectionSize(velikost);
    grid->verticalHeader()->setDefaultSectionSize(velikost);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
  }
  ZobrazUkazku();
  RozvrhniMrizku(eKategorieInt, GridTextInt);
  RozvrhniMrizku(eKategorieExt, GridTextExt);
}

// Fits the columns to the grid's width and keeps the same texture current, not the same cell: row
// 2, column 1 of 4 columns is index 9, which becomes row 1, column 4 when 5 columns fit. The old
// index must therefore be read before the column count changes.
void TfrMaterialFrame::RozvrhniMrizku(QTreeWidget* aStrom, QTableWidget* aGrid) {
  const std::vector<int32_t>* seznam = VybranaKategorie(aStrom);
  const int n = seznam ? int(seznam->size()) : 0;
  const int sloupcu0 = std::max(1, aGrid->columnCount());
  const int i = std::max(0, aGrid->currentRow()) * sloupcu0 + std::max(0, aGrid->currentColumn());
  const int sirkaSloupce = aGrid->horizontalHeader()->defaultSectionSize();
  // A grid 400 px wide with a 17 px scroll bar and 81 px cells gets (400 + 1 - 17 - 4) / 82 = 4
  // columns. At least one is kept, which also protects the divisions below.
  const int sloupcu =
      std::max(1, (aGrid->width() + 1 - aGrid->verticalScrollBar()->sizeHint().width() - 4) / (sirkaSloupce + 1));
  const bool predtim = Programove;
  // Changing the counts and the current cell fires currentCellChanged, which would otherwise be
  // taken for the user's choice. The former value is put back because the caller may have set it
  // already.
  Programove = true;
  aGrid->setColumnCount(sloupcu);
  // Rounds up: 9 textures in 4 columns need 8 / 4 + 1 = 3 rows, 8 textures need 2. An empty
  // category in a single column would come to 0 rows, hence the lower bound.
  aGrid->setRowCount(std::max(1, (n - 1) / sloupcu + 1));
  if (i <= n) aGrid->setCurrentCell(i / sloupcu, i % sloupcu);
  Programove = predtim;
  aGrid->viewport()->update();
}

// Puts the texture of a cell on the working material. False tells the grid's handler to go back to
// the previous cell; true during a programmatic move means only that the move may stand. In the
// user's grid a texture located elsewhere than utVlastni is refused too.
bool TfrMaterialFrame::VyberBunky(QTableWidget* aGrid, int aRadek, int aSloupec) {
  if (Programove) return true;
  tTextura* t = TexturaVBunce(aGrid, aRadek, aSloupec);
  if (!t) return false;
  if (aGrid == GridTextExt && t->ID().Umisteni() != utVlastni) return false;
  if (Prac->JeTatoTextura(t)) return true;
  Prac->SetText(t);
  // The delegate asks the working material which cell to highlight, so the whole grid is repainted
  // to clear the old highlight as well.
  aGrid->viewport()->update();
  PopisTextury(t, aGrid == GridTextInt ? eTextIntNazev : eTextExtNazev);
  ZobrazUkazku();
  return true;
}

// The grid is laid out even during a programmatic change, because it must match the new category;
// only the choice of the first texture is left to the user's own changes.
void TfrMaterialFrame::ZmenaKategorie(QTreeWidget* aStrom, QTableWidget* aGrid) {
  RozvrhniMrizku(aStrom, aGrid);
  if (Programove) return;
  // The move is silent and VyberBunky is called by hand, because the current cell may already be
  // the first one and then no signal would come.
  Programove = true;
  aGrid->setCurrentCell(0, 0);
  aGrid->scrollToTop();
  Programove = false;
  VyberBunky(aGrid, 0, 0);
}

// Finds the first texture accepted by aJeTa and makes its category and cell current; with no match
// nothing changes. The caller should have Programove set: otherwise setCurrentItem runs
// ZmenaKategorie, which puts the category's first texture on the material.
void TfrMaterialFrame::UkazTexturuVMrizce(QTreeWidget* aStrom, QTableWidget* aGrid,
                                          const std::function<bool(const tTextura&)>& aJeTa) {
  const tKategorie& seznamy = aStrom == eKategorieInt ? fKategorieInt : fKategorieExt;
  for (int u = 0; u < aStrom->topLevelItemCount(); ++u) {
    QTreeWidgetItem* uzel = aStrom->topLevelItem(u);
    const std::vector<int32_t>& seznam = seznamy[size_t(uzel->data(0, Qt::UserRole).toInt())];
    for (size_t p = 0; p < seznam.size(); ++p) {
      tTextura* t = Textury().Dej(seznam[p]);
      if (!t || !aJeTa(*t)) continue;
      aStrom->setCurrentItem(uzel);
      // Choosing a node that is already current sends no signal, so the layout is done here in any
      // case; the column count read next must be the final one.
      RozvrhniMrizku(aStrom, aGrid);
      const int sloupcu = aGrid->columnCount();
      aGrid->setCurrentCell(int(p) / sloupcu, int(p) % sloupcu);
      aGrid->scrollToItem(aGrid->item(int(p) / sloupcu, 0), QAbstractItemView::PositionAtTop);
      aGrid->verticalScrollBar()->setValue(int(p) / sloupcu);
      PopisTextury(t, aGrid == GridTextInt ? eTextIntNazev : eTextExtNazev);
      return;
    }
  }
}

// Besides the caption, this keeps the address and manufacturer for the two actions on the built-in
// panel. Both are emptied first, so a null texture or one of the user's own leaves the actions
// disabled. A loading error is shown in place of the dimensions, and unknown dimensions are left
// out.
void TfrMaterialFrame::PopisTextury(const tTextura* aTextura, QLabel* aPopis) {
  VybranaTexturaUrl.clear();
  VybranaTexturaVyrobce.clear();
  if (!aTextura) {
    aPopis->clear();
    aPopis->setToolTip({});
  } else {
    QString text = aTextura->Nazev();
    if (aTextura->ChybaPriNacitani())
      text += QStringLiteral(" (") + tr("chyba při načítání") + QStringLiteral(")");
    else if (aTextura->OrigSirkaPx() > 0)
      text += Format(tr(" (textura %0:.2n x %1:.2n m, %2:d x %3:d px)"),
                     {aTextura->SirkaM(), aTextura->VyskaM(), aTextura->OrigSirkaPx(), aTextura->OrigVyskaPx()});
    aPopis->setText(text);
    aPopis->setToolTip(QFileInfo(aTextura->Soubor()).fileName());
    if (aTextura->ID().Umisteni() == utVestavena) {
      VybranaTexturaUrl = aTextura->Url();
      VybranaTexturaVyrobce = aTextura->Vyrobce();
    }
  }
  aWebVyrobku->setEnabled(!VybranaTexturaUrl.isEmpty());
  aInformaceOVyrobci->setEnabled(!VybranaTexturaVyrobce.isEmpty());
}

void TfrMaterialFrame::InformaceOVyrobciExecute() {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  std::unique_ptr<QDialog> dialog = VyrobciFactory().VytvorFormularSInformacemi(VybranaTexturaVyrobce);
  // The cursor is restored before the modal window opens, or the hourglass would stay over it. The
  // factory may return no window; then nothing is shown.
  NastavKurzorObrazovky(kurzor);
  if (dialog) SpustModalne(*dialog);
}

void TfrMaterialFrame::ZmenaVelikostiNahledu(bool aZvetsit) {
  const int32_t predtim = Textury().VelikostNahleduPx();
  if (aZvetsit)
    Textury().ZvetsiVelikostNahledu();
  else
    Textury().ZmensiVelikostNahledu();
  // A step that leaves the size as it was needs no new layout.
  if (Textury().VelikostNahleduPx() != predtim) UpravRozmery();
}

// ---- the user's own textures

tTextura* TfrMaterialFrame::VybranaVlastniTextura() const {
  // The current cell counts only while the user's textures are switched on and a category is
  // chosen; editing and removing both take null as nothing to do.
  if (!MatTextExt->isChecked() || !eKategorieExt->currentItem()) return nullptr;
  tTextura* t = TexturaVBunce(GridTextExt, GridTextExt->currentRow(), GridTextExt->currentColumn());
  return t && t->ID().Umisteni() == utVlastni ? t : nullptr;
}

void TfrMaterialFrame::UlozVlastniTextury() {
  DefiniceVlastnichTextur().Uloz(SlozkyTextur.VlastniTextury() + QLatin1String(SouborVlastnichTextur));
}

// The new definition belongs to this method until OK, so cancelling simply drops it. After OK the
// list takes it over, the file is saved, and only then are the catalogue and tree refreshed.
void TfrMaterialFrame::PridatExecute() {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  auto definice = std::make_unique<tDefiniceVlastniTextury>();
  TTexturaVlastniForm dialog(this);
  dialog.Nastav(definice.get(), true);
  NastavKurzorObrazovky(kurzor);
  if (dialog.ShowModal() != mrOk) return;
  // Copied now, because the pointer is empty after the move below.
  const QString kategorie = definice->Kategorie;
  DefiniceVlastnichTextur().Pridej(std::move(definice));
  UlozVlastniTextury();
  ObnovVlastniTextury();
  VyberKategorii(eKategorieExt, kategorie);
}

// The grid knows textures while the file holds definitions; the UID links the two. The dialog is
// given the listed definition itself, so after OK it only remains to save and refresh.
void TfrMaterialFrame::UpravitExecute() {
  tTextura* t = VybranaVlastniTextura();
  tDefiniceVlastniTextury* definice = t ? DefiniceVlastnichTextur().NajdiPodleUid(t->ID().ExterniTexturaUid()) : nullptr;
  if (!definice) return;
  TTexturaVlastniForm dialog(this);
  dialog.Nastav(definice, false);
  if (dialog.ShowModal() != mrOk) return;
  UlozVlastniTextury();
  ObnovVlastniTextury();
  VyberKategorii(eKategorieExt, definice->Kategorie);
}

// The order matters: the material leaves the texture first, then the picture goes, then the
// definition, and at the end the file and tree are brought into line. Any answer but 1 ends it
// with nothing changed.
void TfrMaterialFrame::OdstranitExecute() {
  tTextura* t = VybranaVlastniTextura();
  tDefiniceVlastniTextury* definice = t ? DefiniceVlastnichTextur().NajdiPodleUid(t->ID().ExterniTexturaUid()) : nullptr;
  if (!definice) return;
  if (OtazkaAnoNe(Format(tr("Opravdu chcete odstranit vlastní texturu (soubor %0:s bude smazán)? Textura je "
                                        "v kategorii \"%1:s\" pod názvem \"%2:s\"."),
                         {definice->Soubor, definice->Kategorie, definice->Nazev})) != 1)
    return;
  // Read before the refresh, which deletes the tree's nodes.
  const QString kategorie = eKategorieExt->currentItem()->text(0);
  Prac->SetBarva(7, 0, 0);
  // Only a picture of the Textury2 folder is ever deleted.
  if (const QString jmeno = BezpecneJmenoVlastniTextury(definice->Soubor); !jmeno.isEmpty())
    QFile::remove(SlozkyTextur.VlastniTextury() + jmeno);
  // The definition's file name was needed above, so it leaves the list only now; the pointer must
  // not be used after this.
  DefiniceVlastnichTextur().Odstran(definice);
  UlozVlastniTextury();
  ObnovVlastniTextury();
  Programove = true;
  MatTextExt->setChecked(true);
  Programove = false;
  // Programove is off again, so a change of category puts its first texture on the material. If
  // the removed texture was the last of its category, the first category is taken instead.
  VyberKategorii(eKategorieExt, kategorie);
}

// Carries the definitions into the catalogue and rebuilds the tree from it, in that order, as the
// lists hold catalogue positions. The rebuilding loses the chosen category and cell, so a material
// with an external texture is shown again afterwards.
void TfrMaterialFrame::ObnovVlastniTextury() {
  const bool externi = Prac->Typ == tmTextExt;
  DefiniceVlastnichTextur().DoplnDoTextur(Textury());
  const bool predtim = Programove;
  Programove = true;
  NaplnKategorie(1, eKategorieExt, fKategorieExt);
  Programove = predtim;
  if (externi) ZobrazMaterial(false);
  GridTextExt->viewport()->update();
}

// Category names are matched whole; when the name is gone, the first category is chosen, and an
// empty tree is left alone. Call it after the tree is refilled, since its nodes are new by then.
void TfrMaterialFrame::VyberKategorii(QTreeWidget* aStrom, const QString& aNazev) {
  if (aStrom->currentItem() && aStrom->currentItem()->text(0) == aNazev) return;
  const QList<QTreeWidgetItem*> nalezene = aStrom->findItems(aNazev, Qt::MatchExactly);
  if (!nalezene.isEmpty())
    aStrom->setCurrentItem(nalezene.first());
  else if (aStrom->topLevelItemCount() > 0)
    aStrom->setCurrentItem(aStrom->topLevelItem(0));
}
