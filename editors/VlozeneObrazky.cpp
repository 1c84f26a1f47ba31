/*
 * Lets the user pick a picture of the built-in library by its ID. The frame keeps the chosen ID
 * and draws its thumbnail; a left click on it opens the chooser, which the frame makes once and
 * reuses. In the chooser the tree selects one of the parallel lists in ObrazkyVKategoriich, and
 * the grid shows that list row by row, so a cell's row and column together with fSloupcu give an
 * index into it. fSloupcu changes with the grid's width, which is why the current index is read
 * before a new layout and turned back into a cell afterwards.
 */
#include "editors/VlozeneObrazky.h"

#include "core/Zpravy.h"
#include "resources/VlozeneObrazkyDat.h"
#include "web/MaleObrazkyCache.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using VlozeneObrazkyDat::KnihovnaVlozenychObrazku;
using VlozeneObrazkyDat::tVlozenyObrazek;

namespace {
constexpr Integer VelikostBunky = 136;
constexpr Integer OkrajBunky = 4;
}  // namespace

QImage MalyObrazek(const QString& aSoubor, Integer aVelikost) {
  // At least 1 pixel, so that a size of 0 still gives an image that can be painted on. Without a
  // thumbnail the plain square is returned; a 100 x 60 thumbnail in a square of 128 is drawn at
  // (14, 34).
  QImage ctverec(std::max(aVelikost, 1), std::max(aVelikost, 1), QImage::Format_RGB32);
  ctverec.fill(QApplication::palette().base().color());
  QImage m;
  CacheMiniatur().DejMalyObrazek(aSoubor, aVelikost, m);
  if (!m.isNull()) QPainter(&ctverec).drawImage((ctverec.width() - m.width()) / 2, (ctverec.height() - m.height()) / 2, m);
  return ctverec;
}

Integer SloupcuMrizky(Integer aSirka, Integer aCara, Integer aPosuvnik, Integer aBunka) {
  // For a width of 560, a line of 1, a scroll bar of 16 and cells of 136 this is 541 / 137, so 3
  // columns. A grid narrower than one cell still gets 1, because the callers divide by the result.
  return std::max(1, (aSirka + aCara - aPosuvnik - 4) / (aBunka + aCara));
}

TVlozeneObrazkyForm::TVlozeneObrazkyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Vložené obrázky"));
  eKategorie = new QTreeWidget(pHlavni);
  eKategorie->setObjectName(QStringLiteral("eKategorie"));
  eKategorie->setHeaderHidden(true);
  eKategorie->setRootIsDecorated(false);
  grVlozeneObrazky = new QTableWidget(pHlavni);
  grVlozeneObrazky->setObjectName(QStringLiteral("grVlozeneObrazky"));
  grVlozeneObrazky->horizontalHeader()->hide();
  grVlozeneObrazky->verticalHeader()->hide();
  grVlozeneObrazky->horizontalHeader()->setDefaultSectionSize(VelikostBunky);
  grVlozeneObrazky->verticalHeader()->setDefaultSectionSize(VelikostBunky);
  grVlozeneObrazky->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Always shown, because SloupcuMrizky takes its width off whether or not the rows would fit.
  grVlozeneObrazky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grVlozeneObrazky->setSelectionMode(QAbstractItemView::SingleSelection);
  grVlozeneObrazky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grVlozeneObrazky->setIconSize(QSize(VelikostBunky - 2 * OkrajBunky, VelikostBunky - 2 * OkrajBunky));
  resize(760, 520);

  auto* vlevo = new QVBoxLayout;
  vlevo->addWidget(new QLabel(tr("Kategorie:"), pHlavni));
  vlevo->addWidget(eKategorie);
  auto* vpravo = new QVBoxLayout;
  vpravo->addWidget(new QLabel(tr("Obrázky ve vybrané kategorii:"), pHlavni));
  vpravo->addWidget(grVlozeneObrazky);
  auto* l = new QHBoxLayout(pHlavni);
  l->addLayout(vlevo, 1);
  l->addLayout(vpravo, 3);

  connect(eKategorie, &QTreeWidget::currentItemChanged, this, [this] { ObnovMrizku(); });
  connect(grVlozeneObrazky, &QTableWidget::currentCellChanged, this, [this] { PovolOK(); });
  connect(grVlozeneObrazky, &QTableWidget::cellDoubleClicked, this, [this] {
    if (btnOk->isEnabled()) aOkExecute();
  });
  // Filling the tree selects nothing, so the layout that follows hides the grid and disables OK
  // until showEvent picks a category.
  NaplnKategorie();
  ObnovMrizku();
}

void TVlozeneObrazkyForm::NaplnKategorie() {
  eKategorie->clear();
  // List 0 belongs to "- vše -". From here on a list and a tree item are added together, so that
  // the position in the tree is also the position in ObrazkyVKategoriich.
  ObrazkyVKategoriich.assign(1, {});
  eKategorie->addTopLevelItem(new QTreeWidgetItem({tr("- vše -")}));
  const auto& knihovna = KnihovnaVlozenychObrazku();
  for (Integer i = 0; i < knihovna.Count(); ++i) {
    const tVlozenyObrazek* o = knihovna.DejItem(i);
    Integer k = 0;
    while (k < eKategorie->topLevelItemCount() && eKategorie->topLevelItem(k)->text(0) != o->Kategorie) ++k;
    if (k == eKategorie->topLevelItemCount()) {
      eKategorie->addTopLevelItem(new QTreeWidgetItem({o->Kategorie}));
      ObrazkyVKategoriich.emplace_back();
    }
    ObrazkyVKategoriich[static_cast<size_t>(k)].push_back(o);
    // With k == 0 the category's text equals that of the first item, and the picture has just gone
    // into list 0; a second push would show it twice.
    if (k != 0) ObrazkyVKategoriich[0].push_back(o);
  }
}

const std::vector<const tVlozenyObrazek*>* TVlozeneObrazkyForm::VybranaKategorie() const {
  const Integer i = eKategorie->indexOfTopLevelItem(eKategorie->currentItem());
  return i < 0 ? nullptr : &ObrazkyVKategoriich[static_cast<size_t>(i)];
}

Integer TVlozeneObrazkyForm::AktualniIndex() const {
  // Without a current cell both parts count as 0, which looks the same as the first picture;
  // callers that must tell the two apart test currentRow() themselves. Row 2, column 1 in 3
  // columns is index 7.
  return std::max(grVlozeneObrazky->currentRow(), 0) * fSloupcu + std::max(grVlozeneObrazky->currentColumn(), 0);
}

void TVlozeneObrazkyForm::ObnovMrizku() {
  const auto* seznam = VybranaKategorie();
  grVlozeneObrazky->setVisible(seznam != nullptr);
  if (seznam) {
    // Must be read before fSloupcu changes, since the cell only means something in the old column
    // count. Row 1, column 2 of 5 columns is picture 7, which moves to row 2, column 1 when the
    // grid narrows to 3.
    const Integer i = AktualniIndex();
    const Integer posuvnik = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    fSloupcu = SloupcuMrizky(grVlozeneObrazky->width(), grVlozeneObrazky->showGrid() ? 1 : 0, posuvnik, VelikostBunky);
    NastavMrizku(i, *seznam);
  }
  PovolOK();
}

void TVlozeneObrazkyForm::NastavMrizku(Integer aIndex, const std::vector<const tVlozenyObrazek*>& aSeznam) {
  const Integer pocet = static_cast<Integer>(aSeznam.size());
  grVlozeneObrazky->clear();
  grVlozeneObrazky->setColumnCount(fSloupcu);
  // Rounds up: 7 pictures in 3 columns need 6 / 3 + 1 = 3 rows. An empty list in a single column
  // would come out as 0 rows, hence the lower bound.
  grVlozeneObrazky->setRowCount(std::max((pocet - 1) / fSloupcu + 1, 1));
  const Integer velikost = VelikostBunky - 2 * OkrajBunky;
  for (Integer i = 0; i < pocet; ++i) {
    auto* polozka = new QTableWidgetItem;
    polozka->setIcon(QIcon(QPixmap::fromImage(MalyObrazek(aSeznam[static_cast<size_t>(i)]->Soubor, velikost))));
    grVlozeneObrazky->setItem(i / fSloupcu, i % fSloupcu, polozka);
  }
  // Cells past the last picture stay empty and cannot be chosen.
  for (Integer i = pocet; i < grVlozeneObrazky->rowCount() * fSloupcu; ++i) {
    auto* prazdna = new QTableWidgetItem;
    prazdna->setFlags(Qt::NoItemFlags);
    grVlozeneObrazky->setItem(i / fSloupcu, i % fSloupcu, prazdna);
  }
  if (aIndex <= pocet) grVlozeneObrazky->setCurrentCell(aIndex / fSloupcu, aIndex % fSloupcu);
}

void TVlozeneObrazkyForm::PovolOK() {
  const auto* seznam = VybranaKategorie();
  btnOk->setEnabled(seznam && grVlozeneObrazky->currentRow() >= 0 &&
                    AktualniIndex() < static_cast<Integer>(seznam->size()));
}

void TVlozeneObrazkyForm::aOkExecute() {
  const auto* seznam = VybranaKategorie();
  const Integer i = AktualniIndex();
  // The same conditions as in PovolOK, tested again because a call need not come through the
  // button.
  if (!seznam || grVlozeneObrazky->currentRow() < 0 || i >= static_cast<Integer>(seznam->size())) return;
  vyb_ID = (*seznam)[static_cast<size_t>(i)]->ID;
  TVzorBezPaneluOkForm::aOkExecute();
}

TModalResult TVlozeneObrazkyForm::Vyber(SmallInt aLastID) {
  OznacitID = aLastID;
  return ShowModal();
}

void TVlozeneObrazkyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The first showing starts with "- vše -"; later ones keep the category the user left, unless
  // OznacPodleID finds the wanted picture elsewhere.
  if (!eKategorie->currentItem() && eKategorie->topLevelItemCount() > 0)
    eKategorie->setCurrentItem(eKategorie->topLevelItem(0));
  ObnovMrizku();
  OznacPodleID();
}

void TVlozeneObrazkyForm::resizeEvent(QResizeEvent* aUdalost) {
  TVzorBezPaneluOkForm::resizeEvent(aUdalost);
  ObnovMrizku();
}

void TVlozeneObrazkyForm::OznacPodleID() {
  if (OznacitID > 0) {
    // From the last list, so that a category is found before "- vše -".
    for (Integer k = static_cast<Integer>(ObrazkyVKategoriich.size()) - 1; k >= 0; --k) {
      const auto& seznam = ObrazkyVKategoriich[static_cast<size_t>(k)];
      const auto it = std::find_if(seznam.begin(), seznam.end(), [&](auto* o) { return o->ID == OznacitID; });
      if (it == seznam.end()) continue;
      eKategorie->setCurrentItem(eKategorie->topLevelItem(k));
      // The tree signals only a change of item, so the grid is laid out here in any case; the cell
      // below depends on the fSloupcu this sets.
      ObnovMrizku();
      const Integer i = static_cast<Integer>(it - seznam.begin());
      grVlozeneObrazky->setCurrentCell(i / fSloupcu, i % fSloupcu);
      break;
    }
  }
  // The request is used up, found or not, so that another show event doesn't move the user's
  // selection back.
  OznacitID = -1;
}

namespace {

// The thumbnail that opens the chooser when clicked.
class tNahledVlozenehoObrazku : public QLabel {
public:
  tNahledVlozenehoObrazku(QWidget* aRodic, std::function<void()> aKlik) : QLabel(aRodic), fKlik(std::move(aKlik)) {}

protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // The right button is left to the context menu, which offers the same action.
    if (e->button() == Qt::LeftButton) fKlik();
  }

private:
  std::function<void()> fKlik;
};

}  // namespace

TfrVlozenyObrazekFrame::TfrVlozenyObrazekFrame(QWidget* aParent) : QGroupBox(tr("Obrázek:"), aParent) {
  imgVlozenyObrazek = new tNahledVlozenehoObrazku(this, [this] { aVybratObrazekExecute(); });
  imgVlozenyObrazek->setObjectName(QStringLiteral("imgVlozenyObrazek"));
  imgVlozenyObrazek->setCursor(Qt::PointingHandCursor);
  imgVlozenyObrazek->setToolTip(tr("Kliknutím můžete vybrat jiný obrázek"));
  imgVlozenyObrazek->setMinimumSize(120, 120);
  imgVlozenyObrazek->setAlignment(Qt::AlignCenter);
  imgVlozenyObrazek->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* vybrat = new QAction(tr("Vybrat obrázek"), this);
  vybrat->setObjectName(QStringLiteral("aVybratObrazek"));
  connect(vybrat, &QAction::triggered, this, [this] { aVybratObrazekExecute(); });
  imgVlozenyObrazek->addAction(vybrat);
  (new QVBoxLayout(this))->addWidget(imgVlozenyObrazek);
}

void TfrVlozenyObrazekFrame::Nastav(Integer aID) {
  fID = aID;
  Prekresli();
}

void TfrVlozenyObrazekFrame::Prekresli() {
  // An ID that is not positive or not in the library clears the picture, while fID keeps the value
  // given.
  const auto* polozka = fID > 0 ? KnihovnaVlozenychObrazku().NajdiPodleID(fID) : nullptr;
  const Integer velikost = std::min(imgVlozenyObrazek->width(), imgVlozenyObrazek->height());
  imgVlozenyObrazek->setPixmap(polozka ? QPixmap::fromImage(MalyObrazek(polozka->Soubor, velikost)) : QPixmap());
}

void TfrVlozenyObrazekFrame::aVybratObrazekExecute() {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // The form is a child of the frame, which deletes it. The hourglass covers only its construction
  // and is taken back before the dialog runs.
  if (!fObrazky) fObrazky = new TVlozeneObrazkyForm(this);
  NastavKurzorObrazovky(kurzor);
  if (fObrazky->Vyber(static_cast<SmallInt>(fID)) != mrOk) return;
  // Set before the callback, so that Vybral already reads the new ID from VybraneID. Cancelling
  // has returned above, leaving the ID alone and calling nothing.
  Nastav(fObrazky->vyb_ID);
  if (Vybral) Vybral();
}
