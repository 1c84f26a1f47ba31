// "Ochranná pásma sítí technického vybavení": the standard widths of the protection
// zones of the seven kinds of utility networks, and whether the plan shows them.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class tOchrannaPasma;

class TOchrannaPasmaForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TOchrannaPasmaForm(QWidget* aParent = nullptr);
  // Not owned; nothing is filled for none.
  void Nastav(tOchrannaPasma* aOchrannaPasma);
  // Every width is read before the zones change; a bad one keeps the dialog open.
  void aOkExecute() override;

  std::array<QLineEdit*, 7> eSit{};
  std::array<QLabel*, 7> lSit{};
  QCheckBox* eZobrazitOchrannaPasma;

private:
  tOchrannaPasma* fOchrannaPasma = nullptr;
};
