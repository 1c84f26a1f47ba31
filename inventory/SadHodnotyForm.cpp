/*
 * Runs a dialog that edits the line style of ten garden value grades and two display switches.
 * Nastav must come first: it remembers the project and copies its settings into PracovniHodnoty.
 * Editing a row and restoring the defaults change only that copy, which the grid shows through
 * Prekresli and the colour delegate. aOkExecute adds the switches and assigns the copy back to the
 * project, so leaving the dialog any other way changes nothing there.
 */
#include "inventory/SadHodnotyForm.h"

#include "core/Popisy.h"
#include "elements/ParametryPohleduCary.h"
#include "inventory/KatalogyInventarizace.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"
#include "widgets/NastaveniCaryForm.h"
#include "widgets/OvladaciPrvky.h"
#include "widgets/VzorekBarvyCary.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column order of the grid; the last value is their count and sizes the grid and the width array.
enum tSloupecHodnot { sStupen, sBarva, sTloustka100, sTloustka200, sPocetSloupcu };
// Grid rows equal grades, so a row number directly indexes BarvyCary and the list of grade names;
// both need at least this many entries.
constexpr int PocetStupnu = 10;

// The colour column shows the swatch of the grade's style in the working copy.
class tKresleniStupne : public QStyledItemDelegate {
public:
  // Keeps a reference to the form and reads the style at each paint, so no colour is stored in the
  // grid items.
  tKresleniStupne(const TSadHodnotyForm& aForm, QObject* aRodic) : QStyledItemDelegate(aRodic), fForm(aForm) {}

  void paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    // The base paints first, giving background and selection, and the swatch then goes on top.
    QStyledItemDelegate::paint(aPainter, aVolby, aIndex);
    if (aIndex.column() != sBarva) return;
    KresliVzorekBarvyCary(*aPainter, aVolby.rect, fForm.PracovniHodnoty->BarvyCary[static_cast<size_t>(aIndex.row())].BarvaBgra,
                          aVolby.palette.color(QPalette::Base));
  }

private:
  const TSadHodnotyForm& fForm;
};

}  // namespace

TSadHodnotyForm::TSadHodnotyForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), PracovniHodnoty(std::make_unique<tSadHodnotyObj>()) {
  setWindowTitle(tr("Sadovnické hodnoty"));
  NastavKontextNapovedy(*this, 117);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setSizeGripEnabled(true);
  btnOk->setText(tr("&OK"));
  // Made once and reused for each edit; as a child of this form it is deleted with it.
  f = new TNastaveniCaryForm(this);

  Grid = new QTableWidget(PocetStupnu, sPocetSloupcu, pHlavni);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setHorizontalHeaderLabels({tr("Stupeň"), tr("Barva"), QStringLiteral("1:100"), QStringLiteral("1:200")});
  const int sirky[sPocetSloupcu] = {48, 55, 68, 65};
  // At least as wide as the heading in this font.
  for (int i = 0; i < sPocetSloupcu; ++i)
    Grid->setColumnWidth(i, std::max(sirky[i], Grid->horizontalHeader()->sectionSizeHint(i)));
  Grid->verticalHeader()->hide();
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Grid->setItemDelegate(new tKresleniStupne(*this, Grid));
  for (int r = 0; r < PocetStupnu; ++r) {
    auto* stupen = new QTableWidgetItem(yySadHodnoty()[r]);
    stupen->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Grid->setItem(r, sStupen, stupen);
    // Every cell gets an item now, because Prekresli sets texts through item() without checking
    // for null.
    for (int s = sBarva; s < sPocetSloupcu; ++s) Grid->setItem(r, s, new QTableWidgetItem());
  }

  aUpravit =
      VytvorAkci(this, "aUpravit", tr("&Upravit"), tr("Upravit položku"), QKeySequence(Qt::CTRL | Qt::Key_Return));
  aTovarniNastaveni =
      VytvorAkci(this, "aTovarniNastaveni", tr("&Tovární nastavení"),
                 tr("Vrátit výchozí nastavení sadovnických hodnot"), QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(aUpravit, &QAction::triggered, this, &TSadHodnotyForm::aUpravitExecute);
  connect(aTovarniNastaveni, &QAction::triggered, this, &TSadHodnotyForm::aTovarniNastaveniExecute);
  // The signal carries row and column, which the slot ignores; it works on the selected row.
  connect(Grid, &QTableWidget::cellDoubleClicked, this, &TSadHodnotyForm::aUpravitExecute);
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  Grid->addActions({aUpravit, aTovarniNastaveni});

  eZobrazit = PojmenovanyBox(QStringLiteral("eZobrazit"), tr("&Zobrazit sadovnické hodnoty na výkrese"));
  QFont tucne = eZobrazit->font();
  tucne.setBold(true);
  eZobrazit->setFont(tucne);
  eZobrazitIProNezadanyStupen = PojmenovanyBox(QStringLiteral("eZobrazitIProNezadanyStupen"),
                                               tr("Použít i pro rostliny bez zadané sadovnické hodnoty"));
  // The clicked signal comes from the user only, not from setChecked, so Nastav calls the handler
  // itself.
  connect(eZobrazit, &QCheckBox::clicked, this, &TSadHodnotyForm::eZobrazitClick);

  auto* l = new QVBoxLayout(pHlavni);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Grid, 1);
  l->addWidget(eZobrazit);
  auto* odsazeni = new QHBoxLayout;
  // The indent shows that the second box depends on the first.
  odsazeni->addSpacing(18);
  odsazeni->addWidget(eZobrazitIProNezadanyStupen);
  l->addLayout(odsazeni);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(TlacitkoAkce(aUpravit, pHlavni));
  tlacitka->addWidget(TlacitkoAkce(aTovarniNastaveni, pHlavni));
  tlacitka->addStretch(1);
  l->addLayout(tlacitka);
  resize(350, 460);
}

// Defined here because the header only declares tSadHodnotyObj, and the unique_ptr needs the full
// type to delete it.
TSadHodnotyForm::~TSadHodnotyForm() = default;

// The project must not be null and must outlive the dialog's use, since OK writes to it. A grade
// outside 0 to 9 leaves the selection as it was.
void TSadHodnotyForm::Nastav(tProjekt* aPr, Integer Vychozi) {
  pr = aPr;
  PracovniHodnoty->Assign(pr->SadHodnotyObj.get());
  eZobrazit->setChecked(PracovniHodnoty->Zobrazit);
  eZobrazitIProNezadanyStupen->setChecked(PracovniHodnoty->ZobrazitIProNezadanyStupen);
  if (Vychozi >= 0 && Vychozi < PocetStupnu) Grid->selectRow(Vychozi);
  Prekresli();
  eZobrazitClick();
}

void TSadHodnotyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  eZobrazitClick();
  Grid->setFocus();
}

// Disabling the second box keeps its tick, so it returns unchanged when display is switched on
// again.
void TSadHodnotyForm::eZobrazitClick() { eZobrazitIProNezadanyStupen->setEnabled(eZobrazit->isChecked()); }

Integer TSadHodnotyForm::VybranyStupen() const {
  const QList<QTableWidgetSelectionRange> vyber = Grid->selectedRanges();
  // With single selection of whole rows there is at most one range, and its top row is the grade:
  // the third row gives 2.
  return vyber.isEmpty() ? -1 : vyber.front().topRow();
}

void TSadHodnotyForm::Prekresli() {
  for (int r = 0; r < PocetStupnu; ++r) {
    const tCaraBgra& cara = PracovniHodnoty->BarvyCary[static_cast<size_t>(r)];
    Grid->item(r, sTloustka100)->setText(PopisTloustkyCary(cara.Tloustka, 100));
    Grid->item(r, sTloustka200)->setText(PopisTloustkyCary(cara.Tloustka, 200));
  }
  // The colour cells hold no data that changes, so the view must be told to repaint or old
  // swatches would stay.
  Grid->viewport()->update();
}

void TSadHodnotyForm::aUpravitExecute() {
  if (const Integer stupen = VybranyStupen(); stupen >= 0) {
    // The dialog gets the address of the style inside the working copy, so an accepted edit needs
    // no copying back, only a redraw.
    f->Nastav(&PracovniHodnoty->BarvyCary[static_cast<size_t>(stupen)], false, false, false);
    if (SpustModalne(*f) == mrOk) Prekresli();
  }
  Grid->setFocus();
}

void TSadHodnotyForm::aTovarniNastaveniExecute() {
  // Resets the working copy only. The two boxes are not touched, and their state is what OK
  // stores.
  PracovniHodnoty->Nuluj(true);
  Prekresli();
}

void TSadHodnotyForm::aOkExecute() {
  // The switches live in the boxes until now, so they must be read before Assign or the project
  // would get the old ones. The second is stored even while its box is disabled.
  PracovniHodnoty->Zobrazit = eZobrazit->isChecked();
  PracovniHodnoty->ZobrazitIProNezadanyStupen = eZobrazitIProNezadanyStupen->isChecked();
  pr->SadHodnotyObj->Assign(PracovniHodnoty.get());
  NastavModalResult(mrOk);
}
