// "Najít text": the text to find among text elements and plant inventory codes, and
// where to look. The project keeps the criteria from one search to the next.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QCheckBox;
class QLineEdit;

class TNajitTextForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TNajitTextForm(QWidget* aParent = nullptr);
  void aOkExecute() override;

  QLineEdit* eNajit;
  QCheckBox *eRozlisovatMalaAVelka, *eHledatText, *eHledatInventarizacniKody;
  tNajitTextData vyb_Data;

protected:
  void showEvent(QShowEvent* aUdalost) override;
};
