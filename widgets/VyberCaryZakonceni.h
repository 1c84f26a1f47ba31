// The picker of line-end marks: a drop-down list of the twenty marks, each with its icon;
// the item index is the mark's code.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QWidget>
#include <vector>

// Icons of the line-end marks, one per code, drawn once on first use.
const std::vector<QImage>& ObrazkyZakonceniCar();

class TfrZakonceniCary : public QWidget {
  Q_OBJECT
public:
  explicit TfrZakonceniCary(QWidget* aOwner = nullptr);

  // Draws one item: the icon fitted into an area of 20/8 of the item's height, then
  // the caption.
  void KresliPolozku(QPainter& aPainter, const QRect& aRect, int aIndex, const QColor& aPozadi,
                     const QColor& aText) const;

  // The hosts read and set its item index, the mark's code (-1 for none).
  QComboBox* eZakonceniCary;
};
