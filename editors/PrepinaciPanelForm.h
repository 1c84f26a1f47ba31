// The start panel: design a planting, learn plants from their photos, or be tested on
// them. The two learning choices open the plant identification quiz in that mode.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class TPrepinaciPanelForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TPrepinaciPanelForm)
public:
  explicit TPrepinaciPanelForm(QWidget* aParent = nullptr);
  // 1 design, 2 learn, 3 exam; read after OK.
  int vyb_Vysledek = 0;

protected:
  void keyPressEvent(QKeyEvent* aUdalost) override;
};

// Shows the panel and opens what was chosen.
void UkazPrepinaciPanel(QWidget* aRodic);
