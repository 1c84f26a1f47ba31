// One picture with zoom (keypad + and -, the wheel) and scrolling (keys, dragging); the
// right button closes it. The photo strip keeps one open below itself.
#pragma once

#include "core/Typy.h"

#include <QDialog>
#include <QImage>
#include <QPointer>

class QLabel;
class QScrollArea;

class TProhlizecObrazkuForm : public QDialog {
public:
  explicit TProhlizecObrazkuForm(QWidget* aParent = nullptr);

  // Stores the top edge, the file, the caption and the window closed with this one; a
  // visible viewer shows the picture at once.
  void Nastav(Integer aHorni, const QString& aObrazekVSouboru, const QString& aNadpis, QWidget* aZavritSNim);
  // In 1/10000, kept within 100 (1 %) and 30000 (300 %); fits the window to the picture.
  void NastavMeritko(Integer aMeritko);
  Integer Meritko() const { return fMeritko; }
  const QImage& Obrazek() const { return fObrazek; }
  QScrollArea* ScrollBox;
  QLabel* Image;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void closeEvent(QCloseEvent* aUdalost) override;
  void keyPressEvent(QKeyEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void ZobrazObrazek();
  QRect PracovniPlocha() const;

  Integer fHorni = 0;
  QString fObrazekVSouboru;
  QString fNadpis;
  QPointer<QWidget> fZavritSNim;
  Integer fMeritko = 10000;
  QImage fObrazek;
  bool fPresouva = false;
  QPoint fStart;
  bool ChceScrollbarX = false, ChceScrollbarY = false;
};
