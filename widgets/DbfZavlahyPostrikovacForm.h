// "Postřikovač": one model of the sprinkler databank. OK checks the values on a copy and
// stops at the first fault with its message; only a model that passes is written.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"
#include <QCoreApplication>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QWidget;
class tZavlahyDbPostrikovac;

class TDbfZavlahyPostrikovacForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDbfZavlahyPostrikovacForm)
public:
  explicit TDbfZavlahyPostrikovacForm(QWidget* aParent = nullptr);

  // Binds the dialog to the model and shows its values.
  void Nastav(tZavlahyDbPostrikovac* aPostrikovac);
  void aOkExecute() override;

  tZavlahyDbPostrikovac* Postrikovac = nullptr;

  QComboBox* eVyrobce;
  QLineEdit* eModel;
  QPlainTextEdit* ePopis;
  QRadioButton *eTypKruh, *eTypObdelnik;
  QComboBox* eZavit;
  QLineEdit *eTlakOd, *eTlakDo, *ePrutokOd, *ePrutokDo, *eVysuvOd, *eVysuvDo;
  QLineEdit *ePrumerPotrubi, *eCena;
  QTabWidget* pStrankyTypu;
  QWidget *pgKruh, *pgObdelnik;
  QLineEdit *ePolomerOd, *ePolomerDo, *eUhelOd, *eUhelDo, *eSirka, *eDelka;

private:
  // Only the page of the chosen type is shown.
  void NastavStrankyTypu();
};
