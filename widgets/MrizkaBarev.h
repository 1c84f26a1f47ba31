// Small painted controls of the colour picker: a grid of colour cells and a panel that
// leaves its painting and mouse handling to its form.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

// Cells of a fixed size separated by one-pixel grid lines; cell index = Tag + row ·
// columns + column. Pressing or dragging with any button selects the cell under the mouse.
class tMrizkaBarev : public QWidget {
public:
  tMrizkaBarev(int32_t aSloupcu, int32_t aRadku, int32_t aVelikost, int32_t aTag, QWidget* aParent);

  const int32_t Sloupcu, Radku, Velikost, Tag;

  QRect BunkaNa(int32_t aIndex) const;
  bool MaBunku(int32_t aIndex) const { return aIndex >= Tag && aIndex < Tag + Sloupcu * Radku; }
  // -1 outside the cells.
  int32_t IndexNa(QPoint aBod) const;

  std::function<void(QPainter&, const QRect&, int32_t)> KresliBunku;
  std::function<void(int32_t)> PriVyberu;
  std::function<void()> PriDvojkliku;

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  void mousePressEvent(QMouseEvent* aUdalost) override;
  void mouseMoveEvent(QMouseEvent* aUdalost) override;
  void mouseDoubleClickEvent(QMouseEvent* aUdalost) override;
};

class tKresliciPanel : public QWidget {
public:
  explicit tKresliciPanel(QWidget* aParent);

  std::function<void(QPainter&)> Kresli;
  // Left button pressed or moved with it held.
  std::function<void(QPoint)> PriTazeni;
  // Left button released over the panel.
  std::function<void()> PriKliknuti;

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  void mousePressEvent(QMouseEvent* aUdalost) override;
  void mouseMoveEvent(QMouseEvent* aUdalost) override;
  void mouseReleaseEvent(QMouseEvent* aUdalost) override;
};

// A press or a double click on a panel of square cells aBunka pixels wide: the cell under
// the mouse is chosen (column, row), a double click then confirms. False for other events.
bool ZpracujKlikDoBunek(QEvent* aUdalost, int aBunka, const std::function<void(int, int)>& aVyber,
                        const std::function<void()>& aPotvrd);
