// "Seznam rostlin použitých v projektu": the settings of a project's plant legend —
// which plants it counts, the names it shows, what the printed list holds, the plant
// photos it prints and its font.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <array>

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class tLegenda;

class TLegendaForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TLegendaForm)
public:
  explicit TLegendaForm(QWidget* aParent = nullptr);

  // Every field of the legend into its control.
  void Nastav2(tLegenda* aLegenda);
  // Every control back into the legend; a photo height that is no number keeps the
  // dialog open on its box (the other fields but the font are already taken).
  void aOkExecute() override;
  // What may be set follows the switches it depends on.
  void eNazevClick();

  QRadioButton *eRostliny0, *eRostliny1, *eRostliny2;
  QCheckBox* eVykacene;
  QRadioButton *eNazvoslovi0, *eNazvoslovi1, *eNazvoslovi2;
  QCheckBox* ePopisy;
  QCheckBox *eNazev, *eTisknoutNove, *eTisknoutStavajici, *eTisknoutCelkem, *eNazevProjektuBezCesty, *ePotlacitNulove;
  QCheckBox *eFotkyTisknout, *eFotoVlastni, *eFotoTvl, *eFotoJehlicnany;
  std::array<QCheckBox*, 9> eTyp{};
  QRadioButton *eLimitVsechny, *eLimitPocetFotek, *eLimitPocetRadku;
  QSpinBox *eMaxPocetFotek, *eMaxPocetRadku;
  QLabel* lFotkyVyskaMm;
  QLineEdit* eFotkyVyskaMm;
  QComboBox* ePismo;

  tLegenda* Leg = nullptr;
};

// Opens the settings of the legend modally; true when they were closed with OK.
Boolean UpravVlastnosti(tLegenda& aLegenda);
