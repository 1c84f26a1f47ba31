/*
 * Lists a project's layers as rows with a tick box, a colour mark and two clickable icons, and
 * hands back the numbers of the ticked ones. Nastav() builds the rows from the sorted list and
 * stores in each its index there, by which later calls get back to the layer. The row's state
 * lives in item data roles, which the delegate reads when painting. Ticks belong to the tree
 * alone, while a click on an icon changes the project's layer itself and is noted in
 * fZmenilVrstvy. Typed characters feed a separate search that a timer ends.
 */
#include "widgets/VrstvyFrame.h"

#include "core/Barvy.h"
#include "project/Projekt.h"
#include "resources/Vrstvy.h"
#include "resources/VrstvySerazene.h"
#include "widgets/IkonyVrstev.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// The row's position in the sorted view; whether its box may be ticked; the icon of an
// icon column.
constexpr int kIndexRole = Qt::UserRole;
constexpr int kLzeZaskrtnoutRole = Qt::UserRole + 1;
constexpr int kIkonaRole = Qt::UserRole + 2;
// Index into StandardniPaletaBgra; 255 means that no colour mark is drawn.
constexpr int kBarvaRole = Qt::UserRole + 3;
constexpr int kSirkaMaleho = 26;
// A lower limit only: a larger font or style can still make the rows taller.
constexpr int kVyskaRadku = 21;

// Typed text goes to the frame's own search instead of the tree's prefix search.
class tStromVrstev : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;
  std::function<void(const QString&)> PriHledani;
  // The base method is not called, so the tree does not move the current row by its own rules as
  // well.
  void keyboardSearch(const QString& aZnaky) override {
    if (PriHledani) PriHledani(aZnaky);
  }
};

// The base class paints the background, the text and the normal tick box first; the additions for
// each column go on top, so that order must stay.
class tKresleniVrstev : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    QSize velikost = QStyledItemDelegate::sizeHint(aVolby, aIndex);
    velikost.setHeight(std::max(velikost.height(), kVyskaRadku));
    return velikost;
  }

  void paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    QStyledItemDelegate::paint(aPainter, aVolby, aIndex);
    const QWidget* strom = aVolby.widget;
    QStyle* styl = strom ? strom->style() : QApplication::style();
    switch (aIndex.column()) {
      case TfrVrstvyFrame::sNazev: {
        if (aIndex.data(kLzeZaskrtnoutRole).toBool()) return;
        // A box that cannot be ticked is drawn greyed over the normal one.
        QStyleOptionViewItem volby(aVolby);
        // The option passed in does not yet describe this cell's contents. Without this step the
        // style would not know of the tick box and could not tell its position.
        initStyleOption(&volby, aIndex);
        QStyleOptionViewItem box(volby);
        box.rect = styl->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &volby, strom);
        // Whatever the item's state, the box is drawn empty and disabled.
        box.state &= ~(QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_On);
        box.state |= QStyle::State_Off;
        box.palette.setCurrentColorGroup(QPalette::Disabled);
        styl->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, aPainter, strom);
        return;
      }
      case TfrVrstvyFrame::sZvyrazneni: {
        const int barva = aIndex.data(kBarvaRole).toInt();
        if (barva == 255) return;
        // Three fifths of the shorter side, in whole numbers: a cell of 26 x 21 gives 21 * 3 / 5 =
        // 12.
        const int strana = std::min(aVolby.rect.width(), aVolby.rect.height()) * 3 / 5;
        QRect ctverec(0, 0, strana, strana);
        ctverec.moveCenter(aVolby.rect.center());
        aPainter->fillRect(ctverec, QColor::fromRgba(StandardniPaletaBgra[static_cast<size_t>(barva)]));
        return;
      }
      default: {
        const QPixmap ikona = aIndex.data(kIkonaRole).value<QPixmap>();
        if (ikona.isNull()) return;
        // The size is taken in logical units, so a pixmap of 32 pixels with a device ratio of 2
        // covers 16 units and stays sharp instead of being drawn twice as large.
        QRect kam(QPoint(), ikona.deviceIndependentSize().toSize());
        kam.moveCenter(aVolby.rect.center());
        aPainter->drawPixmap(kam, ikona);
      }
    }
  }
};

}  // namespace

TfrVrstvyFrame::TfrVrstvyFrame(QWidget* aParent)
    : QWidget(aParent), SeznamVrstev(std::make_unique<tVrstvySeznamSerazeny>()) {
  auto* strom = new tStromVrstev(this);
  strom->PriHledani = [this](const QString& aZnaky) { Hledej(aZnaky); };
  vstVrstvy = strom;
  vstVrstvy->setObjectName(QStringLiteral("vstVrstvy"));
  vstVrstvy->setColumnCount(sPocetSloupcu);
  vstVrstvy->setRootIsDecorated(false);
  vstVrstvy->setUniformRowHeights(true);
  vstVrstvy->setSelectionBehavior(QAbstractItemView::SelectRows);
  vstVrstvy->setAllColumnsShowFocus(true);
  vstVrstvy->setItemDelegate(new tKresleniVrstev(vstVrstvy));
  vstVrstvy->setHeaderLabels({tr("Název vrstvy"), QString(), QString(), QString()});
  const QStringList napovedy = {tr("Název vrstvy"), tr("Zvýraznění"),
                                tr("Zobrazit"), tr("Zamknout")};
  for (int i = 0; i < sPocetSloupcu; ++i) vstVrstvy->headerItem()->setToolTip(i, napovedy[i]);
  QHeaderView* hlavicka = vstVrstvy->header();
  // The spare width goes to the name column through PrizpusobSirkySloupcu(); a stretched last
  // section would take it instead.
  hlavicka->setStretchLastSection(false);
  hlavicka->setSectionsMovable(false);
  // Relies on the column order: the name comes before sZvyrazneni, and the narrow columns run from
  // there up to sPocetSloupcu.
  for (int i = sZvyrazneni; i < sPocetSloupcu; ++i) {
    hlavicka->setSectionResizeMode(i, QHeaderView::Fixed);
    vstVrstvy->setColumnWidth(i, kSirkaMaleho);
  }
  vstVrstvy->setColumnWidth(sNazev, 200);
  connect(vstVrstvy, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* aRadek, int aSloupec) {
    vstVrstvyNodeClick(vstVrstvy->indexOfTopLevelItem(aRadek), aSloupec);
  });

  aVybratVse = new QAction(tr("Vybrat vše"), this);
  aVybratVse->setObjectName(QStringLiteral("aVybratVse"));
  aVybratVse->setToolTip(tr("Vybrat všechny vrstvy"));
  connect(aVybratVse, &QAction::triggered, this, [this] { aVybratVseExecute(); });
  aVybratNic = new QAction(tr("Zrušit výběr"), this);
  aVybratNic->setObjectName(QStringLiteral("aVybratNic"));
  aVybratNic->setToolTip(tr("Zrušit výběr všech vrstev"));
  connect(aVybratNic, &QAction::triggered, this, [this] { aVybratNicExecute(); });
  // The context menu is made of the actions added to the tree. The buttons below trigger the same
  // actions, so both ways run the same code.
  vstVrstvy->setContextMenuPolicy(Qt::ActionsContextMenu);
  vstVrstvy->addActions({aVybratVse, aVybratNic});

  pHledani = new QWidget(this);
  pHledani->setObjectName(QStringLiteral("pHledani"));
  auto* hledani = new QHBoxLayout(pHledani);
  hledani->setContentsMargins(0, 0, 0, 0);
  hledani->addWidget(new QLabel(tr("Najít:"), pHledani));
  eHledani = new QLabel(pHledani);
  eHledani->setObjectName(QStringLiteral("eHledani"));
  hledani->addWidget(eHledani, 1);
  pHledani->hide();

  auto* tlacitka = new QHBoxLayout;
  for (QAction* a : {aVybratVse, aVybratNic}) {
    auto* b = new QPushButton(a->text(), this);
    // Drops the leading "a" of the action's name: "aVybratVse" gives "btnVybratVse".
    b->setObjectName(QStringLiteral("btn") + a->objectName().mid(1));
    b->setToolTip(a->toolTip());
    // Inside a dialog a push button is auto-default and could take the Enter key from the dialog's
    // own default button.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    tlacitka->addWidget(b);
  }
  tlacitka->addStretch(1);

  auto* sloupec = new QVBoxLayout(this);
  sloupec->setContentsMargins(0, 0, 0, 0);
  sloupec->addWidget(vstVrstvy, 1);
  sloupec->addWidget(pHledani);
  sloupec->addLayout(tlacitka);

  // The search ends when the user stops typing for as long as the tree's own search waits.
  fKonecHledani.setSingleShot(true);
  connect(&fKonecHledani, &QTimer::timeout, this, [this] { KonecHledani(); });
}

TfrVrstvyFrame::~TfrVrstvyFrame() = default;

// Can be called again for another project: the rows, the list and the change flag start afresh. A
// null project, or one without layers, leaves the tree empty.
void TfrVrstvyFrame::Nastav(tProjekt* aProjekt) {
  fProjekt = aProjekt;
  fZmenilVrstvy = false;
  SeznamVrstev->Clear();
  vstVrstvy->clear();
  if (aProjekt && aProjekt->Vrstvy) SeznamVrstev->PripravSeznam(*aProjekt->Vrstvy, false);
  // Layers with Uspana set get the colour of disabled text, but this alone does not stop them from
  // being ticked.
  const QColor spici = palette().color(QPalette::Disabled, QPalette::Text);
  for (int32_t i = 0; i < SeznamVrstev->Count(); ++i) {
    const tVrstvaObj& v = *SeznamVrstev->GetItem(i)->Vrstva;
    auto* radek = new QTreeWidgetItem(vstVrstvy);
    // Must come before NaplnIkony() and NastavStavRadku(), which find the layer by this index.
    radek->setData(sNazev, kIndexRole, i);
    radek->setText(sNazev, v.Nazev);
    if (v.Uspana) radek->setForeground(sNazev, spici);
    radek->setData(sZvyrazneni, kBarvaRole, static_cast<int>(v.BarevneOdliseni));
    NaplnIkony(*radek);
    // At the start every layer that may be ticked is ticked.
    NastavStavRadku(*radek, true);
  }
  // Has to precede the width calculation, which leaves hidden columns out and gives their space to
  // the name.
  vstVrstvy->setColumnHidden(sZvyrazneni, !SeznamVrstev->ObsahujeBarevneOdliseni());
  PrizpusobSirkySloupcu();
}

// Returns PuvodniCisloVrstvy, not row positions, in the order of the rows: if the first and third
// rows are ticked and their numbers are 4 and 1, the result is 4, 1. The row number serves
// directly as the list index, so the tree must keep the order in which Nastav() filled it. A null
// target is ignored.
void TfrVrstvyFrame::DejVybraneVrstvy(std::vector<Integer>* aCil) const {
  if (!aCil) return;
  aCil->clear();
  for (int i = 0; i < vstVrstvy->topLevelItemCount(); ++i)
    if (JeZaskrtnuty(i)) aCil->push_back(SeznamVrstev->GetItem(i)->PuvodniCisloVrstvy);
}

// The name gets what the visible narrow columns leave. With a viewport of 400 and two columns of
// 26 it is 348, with three 322. The least width is 60 at 96 dpi and grows with the resolution, to
// 120 at 192 dpi.
void TfrVrstvyFrame::PrizpusobSirkySloupcu() {
  int ostatni = 0;
  for (int i = sZvyrazneni; i < sPocetSloupcu; ++i)
    if (!vstVrstvy->isColumnHidden(i)) ostatni += vstVrstvy->columnWidth(i);
  const int nejmene = 60 * logicalDpiX() / 96;
  vstVrstvy->setColumnWidth(sNazev, std::max(vstVrstvy->viewport()->width() - ostatni, nejmene));
}

void TfrVrstvyFrame::aVybratVseExecute() {
  for (int i = 0; i < vstVrstvy->topLevelItemCount(); ++i)
    if (LzeZaskrtnout(i)) NastavZaskrtnuti(i, true);
}

// Needs no test of the rows, because NastavZaskrtnuti() lets any existing row be unticked.
void TfrVrstvyFrame::aVybratNicExecute() {
  for (int i = 0; i < vstVrstvy->topLevelItemCount(); ++i) NastavZaskrtnuti(i, false);
}

void TfrVrstvyFrame::vstVrstvyNodeClick(int aRadek, int aSloupec) {
  tVrstvaObj* v = VrstvaRadku(aRadek);
  // Clicks in the name and colour columns change nothing here; the tick box is handled by the tree
  // itself.
  if (!v || (aSloupec != sZobrazit && aSloupec != sZamknout)) return;
  // The project's layer changes at once, whatever becomes of the dialog.
  (aSloupec == sZobrazit ? v->Vis : v->Zamcena) ^= true;
  // Stays set even if a second click restores the former state; Nastav() resets it.
  fZmenilVrstvy = true;
  QTreeWidgetItem& radek = *Radek(aRadek);
  NaplnIkony(radek);
  // Passing false takes the tick away after any change, so a layer that was just shown or unlocked
  // has to be ticked again by the user.
  NastavStavRadku(radek, false);
  // Uses the text that NaplnIkony() has just renewed, so the new state is shown at once without
  // moving the mouse.
  QToolTip::showText(QCursor::pos(), radek.toolTip(aSloupec), vstVrstvy);
}

tVrstvaObj* TfrVrstvyFrame::VrstvaRadku(int aRadek) const {
  const QTreeWidgetItem* radek = Radek(aRadek);
  return radek ? SeznamVrstev->GetItem(radek->data(sNazev, kIndexRole).toInt())->Vrstva : nullptr;
}

Boolean TfrVrstvyFrame::JeZaskrtnuty(int aRadek) const {
  const QTreeWidgetItem* radek = Radek(aRadek);
  return radek && radek->checkState(sNazev) == Qt::Checked;
}

Boolean TfrVrstvyFrame::LzeZaskrtnout(int aRadek) const {
  const QTreeWidgetItem* radek = Radek(aRadek);
  return radek && radek->data(sNazev, kLzeZaskrtnoutRole).toBool();
}

// Ticking is refused for a hidden or locked layer, unticking is not. A row outside the tree is
// ignored.
void TfrVrstvyFrame::NastavZaskrtnuti(int aRadek, Boolean aZaskrtnuto) {
  if (QTreeWidgetItem* radek = Radek(aRadek); radek && (LzeZaskrtnout(aRadek) || !aZaskrtnuto))
    radek->setCheckState(sNazev, aZaskrtnuto ? Qt::Checked : Qt::Unchecked);
}

void TfrVrstvyFrame::resizeEvent(QResizeEvent* aUdalost) {
  QWidget::resizeEvent(aUdalost);
  PrizpusobSirkySloupcu();
}

// The one place where row numbers are checked: -1 or a number past the end gives null, which the
// callers that take a row number from outside turn into false, null or no action.
QTreeWidgetItem* TfrVrstvyFrame::Radek(int aRadek) const {
  return aRadek >= 0 && aRadek < vstVrstvy->topLevelItemCount() ? vstVrstvy->topLevelItem(aRadek) : nullptr;
}

// A layer may be ticked only while it is visible and unlocked. Otherwise the user-checkable flag
// is left out, yet the state is still set to unticked, which keeps a box in the cell for the
// delegate to grey over.
void TfrVrstvyFrame::NastavStavRadku(QTreeWidgetItem& aRadek, Boolean aZaskrtnuto) {
  const tVrstvaObj& v = *SeznamVrstev->GetItem(aRadek.data(sNazev, kIndexRole).toInt())->Vrstva;
  const Boolean lze = v.Vis && !v.Zamcena;
  aRadek.setData(sNazev, kLzeZaskrtnoutRole, lze);
  Qt::ItemFlags priznaky = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (lze) priznaky |= Qt::ItemIsUserCheckable;
  aRadek.setFlags(priznaky);
  aRadek.setCheckState(sNazev, lze && aZaskrtnuto ? Qt::Checked : Qt::Unchecked);
}

void TfrVrstvyFrame::NaplnIkony(QTreeWidgetItem& aRadek) {
  const tVrstvaObj& v = *SeznamVrstev->GetItem(aRadek.data(sNazev, kIndexRole).toInt())->Vrstva;
  aRadek.setData(sZobrazit, kIkonaRole, IkonaVrstvy(v.Vis ? ikViditelna : ikSkryta));
  aRadek.setToolTip(sZobrazit, v.Vis ? tr("zobrazená") : tr("skrytá"));
  aRadek.setData(sZamknout, kIkonaRole, IkonaVrstvy(v.Zamcena ? ikZamcena : ikOdemcena));
  aRadek.setToolTip(sZamknout, v.Zamcena ? tr("zamčená") : tr("odemčená"));
}

// Characters add up until the timer runs out, and each new one restarts it. Typing "z", "d", "i"
// searches for "z", "zd" and "zdi", anywhere in the name and regardless of case, so "Nosné ZDI" is
// found. With no match the current row stays and the text is kept.
void TfrVrstvyFrame::Hledej(const QString& aZnaky) {
  if (aZnaky.isEmpty()) return;
  fHledany += aZnaky;
  eHledani->setText(fHledany);
  pHledani->show();
  fKonecHledani.start(QApplication::keyboardInputInterval());
  // Every search starts again from the first layer.
  for (int i = 0; i < vstVrstvy->topLevelItemCount(); ++i) {
    QTreeWidgetItem* radek = Radek(i);
    if (radek->text(sNazev).contains(fHledany, Qt::CaseInsensitive)) {
      vstVrstvy->setCurrentItem(radek);
      vstVrstvy->scrollToItem(radek);
      return;
    }
  }
}

// Forgets the typed text, so the next key begins a new search. The row that was found stays
// current.
void TfrVrstvyFrame::KonecHledani() {
  fHledany.clear();
  eHledani->clear();
  pHledani->hide();
}
