// The grid of a list window: one heading row over one row per entry, with at least one
// (empty) entry row so that the grid never looks broken.
#pragma once

#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>

// The grid of a list window, named "Grid": no headers of its own (row 0 is the
// heading), whole rows selected one at a time, not editable, the actions as its menu.
inline QTableWidget* VytvorMrizkuSeznamu(QWidget* aRodic, int aSloupcu) {
  auto* g = new QTableWidget(2, aSloupcu, aRodic);
  g->setObjectName(QStringLiteral("Grid"));
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setContextMenuPolicy(Qt::ActionsContextMenu);
  return g;
}

// An enabled, selectable cell with the text.
inline QTableWidgetItem* BunkaSeznamu(QTableWidget& aGrid, int aRadek, int aSloupec, const QString& aText) {
  auto* i = new QTableWidgetItem(aText);
  i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  aGrid.setItem(aRadek, aSloupec, i);
  return i;
}

// Sizes the grid for aPocet entries, writes the heading row and empties every entry row.
inline void PripravMrizkuSeznamu(QTableWidget& aGrid, const QStringList& aHlavicka, int aPocet) {
  aGrid.setRowCount(std::max(aPocet + 1, 2));
  for (int s = 0; s < aHlavicka.size(); ++s) {
    auto* h = new QTableWidgetItem(aHlavicka[s]);
    h->setFlags(Qt::ItemIsEnabled);
    aGrid.setItem(0, s, h);
  }
  for (int r = 1; r < aGrid.rowCount(); ++r)
    for (int s = 0; s < aHlavicka.size(); ++s) BunkaSeznamu(aGrid, r, s, QString());
}

// Widens a column narrower than its heading: widths chosen for another font never cut a
// heading.
inline void RozsirSloupecNaNadpis(QTableWidget& aGrid, int aSloupec) {
  const int nadpis = aGrid.horizontalHeader()->sectionSizeHint(aSloupec);
  if (aGrid.columnWidth(aSloupec) < nadpis) aGrid.setColumnWidth(aSloupec, nadpis);
}

// Widens the columns that would cut a cell short to their widest cell: a value in a list
// shows whole, the grid scrolls sideways instead. A column wide enough keeps its width.
inline void RozsirSloupceNaObsah(QTableView& aGrid) {
  if (!aGrid.model()) return;
  for (int s = 0; s < aGrid.model()->columnCount(); ++s) {
    const int obsah = static_cast<const QAbstractItemView&>(aGrid).sizeHintForColumn(s);
    if (aGrid.columnWidth(s) < obsah) aGrid.setColumnWidth(s, obsah);
  }
}
