// The grid of the plant databank window: one row per plant of the databank's current
// order (one empty row when the order is empty), read from the databank as rows are
// painted, so that a screenful costs the same with six thousand plants as with ten.
#pragma once

#include "core/Typy.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <array>

class tDrevina;
class tDreviny;

enum tSloupecDatabanky { sdZaznam, sdNazev1, sdNazev2, sdPoznamky, sdSirka, sdVyska, sdTyp, sdPocet };

// The icons of the window by their numbers in the program's common image list.
enum tIkonaDatabanky { ikModel3D = 64, ikModel3DStary = 65, ikPoznamka = 66, ikFotky = 67, ikNovaKresba = 172, ikDrevina = 280,
                       ikTrvalka = 281 };
const QPixmap& IkonaDatabanky(tIkonaDatabanky aIkona);

// The text of a data cell: names by the nomenclature in use, sizes in metres.
QString TextBunkyDatabanky(const tDrevina& aDrevina, int aSloupec, bool aRaditCes);
// The four icon slots of the notes column, left to right: photo, note, 3D model, new
// drawing; 0 leaves a slot empty.
std::array<int, 4> IkonyPoznamekDatabanky(const tDrevina& aDrevina);

class tDrevinyMrizkaModel : public QAbstractTableModel {
  Q_DECLARE_TR_FUNCTIONS(tDrevinyMrizkaModel)
public:
  using QAbstractTableModel::QAbstractTableModel;

  // The plant index at the row (0-based), -1 outside the current order.
  Integer Rostlina(int aRadek) const;
  // After the databank's order or contents changed.
  void Obnov();

  int rowCount(const QModelIndex& aRodic = {}) const override;
  int columnCount(const QModelIndex& aRodic = {}) const override;
  QVariant data(const QModelIndex& aIndex, int aRole) const override;
  QVariant headerData(int aSekce, Qt::Orientation aOrientace, int aRole) const override;
};

// Paints the notes column's icons in their four slots about the cell's centre.
class tDrevinyIkonyDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override;
};
