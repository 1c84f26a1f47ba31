// Floating panels of the main window: the plant-numbering panel with the buttons of the
// numbering actions and a ring of 24 direction buttons that set the angle of the leader
// line (command 1181 with the angle), and keeping a floating panel inside the window.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QLabel;
class QPushButton;
class TMainForm;

// Where the button of angle aUhel (degrees, counter-clockwise from the right) sits,
// relative to the top left corner of the picture it surrounds.
QPoint PoziceTlacitkaSmeru(Integer aUhel, QSize aObrazek, Integer aTlacitko);
// A panel moved inside a client area of that size: left, then top edge win when it does
// not fit.
QRect PoziceVKlientskeOblasti(QRect aPanel, QSize aKlient);

// A panel floating over the main window: dragged by any free place of it and kept
// inside the window's client area.
class TPlovouciPanel : public QFrame {
public:
  using QFrame::QFrame;

protected:
  void mousePressEvent(QMouseEvent* aUdalost) override;
  void mouseMoveEvent(QMouseEvent* aUdalost) override;
  // Contents that grow later (buttons polished, a longer position) grow the panel.
  bool event(QEvent* aUdalost) override;
  // As the panel shows: sized to its contents, on its first showing (aUmisten 0, then 1)
  // at the top right of the main window's work area, and kept inside the window, above
  // the views.
  void PripravZobrazeni(const TMainForm& aHlavni, Integer& aUmisten);

private:
  QPoint fTazeniOd;
};

class TCislovaniRostlinPanel : public TPlovouciPanel {
  Q_DECLARE_TR_FUNCTIONS(TCislovaniRostlinPanel)
public:
  explicit TCislovaniRostlinPanel(TMainForm& aHlavni);

  // 0 until the panel is placed for the first time.
  Integer Tag = 0;
  QLabel* pCislovaniRostlinSmerVyneseni;
  // The direction buttons in the order of their angles 0, 15 ... 345.
  std::vector<QPushButton*> TlacitkaSmeru;

  // Builds the direction ring anew for the screen's pixels per inch.
  void PripravPanely();
  void CislovaniRostlinSmerVyneseniEnabled(Boolean aEnabled);
  // Puts the buttons of the numbering actions on the panel once those actions exist.
  void PripojAkce();

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void CislovaniRostlinSmerVyneseniClick(QPushButton* aTlacitko);

  TMainForm& fHlavni;
  QWidget* fOblastSmeru;
  QWidget* fTlacitkaAkci;
};

// Keeps a floating panel inside the main window's client area; nothing for none.
void UpravPoziciPaneluDleHlavnihoOkna(QWidget* aPanel);

// Makes the floating panels of the main window, hidden; the main window shows them by
// the state of their actions.
void VytvorPanelyHlavnihoOkna(TMainForm& aHlavni);
