// The property dialogs of paths and junctions: the path's kind (continuous or stepping
// stones, kept exclusive across two group boxes), its width and form, the stones, and
// the surface that a confirmed new path or junction leaves as the project's default.
#pragma once

#include "editors/oStavby.h"

class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

class TCestaForm : public TStavbyForm {
  Q_OBJECT
public:
  explicit TCestaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  void eTyp0Click();
  void eTyp1Click(QRadioButton* aTlacitko);

  QRadioButton *eTyp0, *eTyp1, *eTyp2, *eTyp3;
  QWidget* PanelSouvisla;
  QLineEdit* eSirka;
  QButtonGroup* eStrany;  // 0 centre line and width, 1 two edges
  QCheckBox *eNeprichytavat0, *eNeprichytavat1;
  QLineEdit *eSlapSirka, *eSlapDelka, *eSlapVyoseni, *eSlapRoztec, *eVyska;
  tMaterial* Material;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;
};

class TKrizovatkaForm : public TStavbyForm {
  Q_OBJECT
public:
  explicit TKrizovatkaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit *eDosah, *eVyska;
  tMaterial* Material;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;
};

// A paved area, which may also stand for a mulched surface: the mulching controls are
// enabled while the check box is not cleared; a mulch kind picked from the list sets
// the surface.
class TZpevnenaPlochaForm : public TStavbyForm {
  Q_OBJECT
public:
  explicit TZpevnenaPlochaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  void PovolOvladaniMulcovani();
  void DoplnTexturuPodleNazvuMulcovani();
  void aPouzitMinuleMulcovaniExecute();
  void aTexturaMulcovaniExecute();

  QLineEdit *eDosah, *eVyska;
  QCheckBox* eMulcovani;
  QComboBox* eMulcovaniNazevMaterialu;
  QPushButton *aPouzitMinuleMulcovani, *aTexturaMulcovani;
  tMaterial* Material;
  TfrSrafovaniFrame* frSrafovani;
  QString MinulyMulcovaciMaterial;

protected:
  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;
};

// The dialog's surface becomes the project's default for new paths, junctions and areas.
void PrevezmiMaterialCesty(TVecForm& aForm, const tMaterial* aMaterial);
