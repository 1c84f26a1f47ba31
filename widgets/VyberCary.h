// The line-type picker: a drop-down list of the coded line types, each item with a
// sample of its pattern, its description and its name.
#pragma once

#include "core/Typy.h"

#include <QComboBox>
#include <QWidget>

class tDruhyCarSeznam;

// The drop-down list itself: the closed box shows the chosen item the way the list
// draws it.
class tTypCaryComboBox : public QComboBox {
  Q_OBJECT
public:
  explicit tTypCaryComboBox(const tDruhyCarSeznam& aSeznam, QWidget* aParent = nullptr);

  // The code the item carries; -1 outside the list.
  Integer KodPolozky(int aIndex) const;
  // Draws one item into the rectangle with the given background and text colours.
  void KresliPolozku(QPainter& aPainter, const QRect& aRect, int aIndex, const QColor& aPozadi,
                     const QColor& aText) const;

protected:
  void paintEvent(QPaintEvent* aUdalost) override;

private:
  const tDruhyCarSeznam& fSeznam;
};

class TfrTypCary : public QWidget {
  Q_OBJECT
public:
  // Fills the list from the codes of the catalogue (the program's one by default).
  explicit TfrTypCary(QWidget* aOwner = nullptr);
  TfrTypCary(const tDruhyCarSeznam& aSeznam, QWidget* aOwner);

  // Selects the item carrying the code, none when no item carries it.
  void Nastav(Integer aCiselnyKod);
  // The code of the selected item, -1 when none is selected.
  Integer DejHodnotu() const;

  tTypCaryComboBox* cbTypCary;

signals:
  // The selected item changed (also when the program selects one).
  void Zmena();
};
