// A grid that tells its form of clicks that stayed in one cell and of rows dragged to
// another row; the drag needs no drag-and-drop session since it never leaves the grid.
#pragma once

#include <QMouseEvent>
#include <QTableWidget>
#include <functional>

class tMrizkaSPresouvanim : public QTableWidget {
public:
  using QTableWidget::QTableWidget;

  std::function<void(int, int)> PriKliknuti;
  std::function<void(int, int)> PriPresunu;
  std::function<bool(int)> SmiTahnoutZeSloupce;

protected:
  void mousePressEvent(QMouseEvent* aUdalost) override {
    if (aUdalost->button() == Qt::LeftButton) {
      fRadek = rowAt(aUdalost->position().toPoint().y());
      fSloupec = columnAt(aUdalost->position().toPoint().x());
      fOpustena = false;
      fTahne = !fBezTazeni && fRadek >= 0 && SmiTahnoutZeSloupce && SmiTahnoutZeSloupce(fSloupec);
      fBezTazeni = false;
    }
    QTableWidget::mousePressEvent(aUdalost);
  }
  void mouseMoveEvent(QMouseEvent* aUdalost) override {
    const QPoint bod = aUdalost->position().toPoint();
    if (rowAt(bod.y()) != fRadek || columnAt(bod.x()) != fSloupec) fOpustena = true;
    QTableWidget::mouseMoveEvent(aUdalost);
  }
  void mouseReleaseEvent(QMouseEvent* aUdalost) override {
    QTableWidget::mouseReleaseEvent(aUdalost);
    if (aUdalost->button() != Qt::LeftButton) return;
    const QPoint bod = aUdalost->position().toPoint();
    const int radek = rowAt(bod.y());
    const bool tahne = fTahne;
    fTahne = false;
    if (!fOpustena && radek == fRadek && columnAt(bod.x()) == fSloupec && radek >= 0) {
      if (PriKliknuti) PriKliknuti(radek, fSloupec);
    } else if (tahne && radek >= 0 && radek != fRadek) {
      if (PriPresunu) PriPresunu(fRadek, radek);
    }
  }
  void mouseDoubleClickEvent(QMouseEvent* aUdalost) override {
    // The press after a double-click starts no drag.
    fBezTazeni = true;
    QTableWidget::mouseDoubleClickEvent(aUdalost);
  }

private:
  int fRadek = -1;
  int fSloupec = -1;
  bool fOpustena = false;
  bool fTahne = false;
  bool fBezTazeni = false;
};
