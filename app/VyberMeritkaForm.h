// The scale picker of a view window: the usual scales as buttons, or any other scale
// typed in. One form serves the whole run.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <vector>

class QAction;
class QLineEdit;
class QRadioButton;

class TVyberMeritkaForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TVyberMeritkaForm(QWidget* aParent = nullptr);

  // The scale denominator given to the dialog and, after OK, the one chosen.
  Double mer = 100;

  // The denominators offered as buttons, in their order.
  static const std::vector<Integer>& NabizenaMeritka();

  QRadioButton* xJine;
  QLineEdit* Jine;
  QAction* aJineMeritko;
  // The button of each offered scale; its "Tag" property is the denominator.
  std::vector<QRadioButton*> Tlacitka;

  void aOkExecute() override;
  void xJineClick();
  void aJineMeritkoExecute();

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void RadioButton1Click(QRadioButton* aTlacitko);
  // A digit typed anywhere but the edit box starts a custom scale.
  Boolean FormKeyPress(QObject* aObjekt, QEvent* aUdalost);
};

// The program's scale picker, made on first use; the main window owns it once it exists.
TVyberMeritkaForm& VyberMeritkaForm();
