// "Nastavení exportovaného obrázku": the size of an exported picture in pixels (kept in
// the proportion it had when shown), the file, the JPG quality, colour or greyscale, a
// white 3D background, a transparent PNG background, and the memory it will take.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class TRozmerObrazkuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TRozmerObrazkuForm(QWidget* aParent = nullptr);

  // The memory estimate after every change of the size, colours or transparency.
  void SpocitejPamet();

  QLabel* ePohled;
  QLineEdit* eSoubor;
  QSpinBox* xSirka;
  QSpinBox* xVyska;
  QCheckBox* eProporce;
  QSpinBox* xJPGkvalita;
  QRadioButton* eBarevny;
  QRadioButton* eCernobily;
  QCheckBox* eBezPozadi;
  QCheckBox* ePngPruhlednePozadi;
  QLabel* ePamet;

  // The size when shown, times 10000.
  Int64 OrigSirka = 0, OrigVyska = 0;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  // The other side follows a typed one in the shown proportion.
  void ZmenaRozmeru(QSpinBox* aZmeneny, QSpinBox* aDruhy, Int64 aCitatel, Int64 aJmenovatel);
};

// A whole number typed with or without the locale's thousand separators; false for
// anything else.
Boolean CeleCisloSOddelovaci(const QString& aText, Integer& aCislo);
