// The property dialogs of the irrigation network: sprinklers (which can take a model
// over from the sprinkler databank), pipes and couplings. Sprinklers and pipes share
// the label settings of the frame "Popisky"; all three name their irrigation section
// in a list of the sections the project uses.
#pragma once

#include "editors/VecForm.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TfrKotyFrame;

class TZavlahaPostrikovacForm : public TVecForm {
  Q_OBJECT
public:
  explicit TZavlahaPostrikovacForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // Opens the databank as a picker and fills the boxes from the chosen model; the
  // sprinklers change only on OK.
  void aPrevzitExecute();

  QTabWidget* Pages;
  QComboBox* eVyrobce;
  QLineEdit* eModel;
  QPlainTextEdit* ePopis;
  QLineEdit *ePrumerPotrubi, *eTlak, *ePrutok, *eVysuv, *eCena;
  QComboBox* eZavit;
  QButtonGroup* eTyp;
  // The box of the type; disabled when the sprinklers are of both types.
  QWidget* gTyp;
  QTabWidget* pVlastnostiPostrikovace;
  QWidget *pgKruh, *pgObdelnik;
  QLineEdit *ePolomerOd, *ePolomerDo, *eUhelOd, *eUhelDo, *ePolomer, *eUhelPostrikovace, *eSirka, *eDelka;
  QLineEdit *eDosah, *eVelikostVPudoryse;
  QComboBox* eSekce;
  TfrKotyFrame* frKoty;

protected:
  void OKClick() override;
  // A new sprinkler asks for its model as soon as the dialog shows.
  void AkceNovehoPrvku() override { aPrevzitExecute(); }

private:
  void NastavStrankyTypu();
  void NactiVyrobce();
};

class TZavlahaPotrubiForm : public TVecForm {
  Q_OBJECT
public:
  explicit TZavlahaPotrubiForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* ePrumerPotrubi;
  QComboBox* eSekce;
  TfrKotyFrame* frKoty;
  QCheckBox *eNeprichytavat0, *eNeprichytavat1;

protected:
  void OKClick() override;
};

class TZavlahaSpojkaForm : public TVecForm {
  Q_OBJECT
public:
  explicit TZavlahaSpojkaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QCheckBox* eZvyraznit2Potrubi;
  QLineEdit* eDosah;
  QComboBox* eSekce;

protected:
  void OKClick() override;
};
