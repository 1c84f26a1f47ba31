// The property dialogs of the buildings: the building drawn as an outline, the pergola,
// the other (rectangular) building and the gazebo. Three of them open the editor of the
// windows and doors on the element's walls for a single element; what it returns
// reaches the element only with the dialog's own OK.
#pragma once

#include "constructions/ObjektyNaZdi.h"
#include "core/Soucast.h"
#include "editors/oKonstrukce.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QPushButton;
class tJinaStavba;
class tStavba;
class tAltan;
class tPergola;

// What the dialogs with wall objects share: the working copy of the objects of the one
// element edited, and the command that opens their editor.
// A material of the edited class shown in the dialog: read over the selection, shown by
// its sample, written where it was set.
template <class T>
struct tMaterialStavby {
  tSoucast<tMaterial> T::*Pole;
  tMaterial* Material;
  TfrMaterialUkazkaFrame* Ramec;
  Boolean Prevzato = false;
};

class TStavbaSObjektyForm : public TKonstrukceForm {
  Q_OBJECT
public:
  TStavbaSObjektyForm(const QString& aTitulek, QWidget* aParent);

  tObjektyNaZdi PracObjektyNaZdi;
  QAction* aOkna;
  QPushButton* AdvGlowButton2;

  void aOknaExecute();

protected:
  // Enables the command and copies the objects when exactly one element is edited.
  void NastavObjekty(const tObjektyNaZdi* aObjekty);
  // The height of the sides, the lowered height (0 for none), read from the boxes.
  virtual Double VyskaStran() const = 0;
  virtual Double SnizenaVyskaStran() const { return 0; }
  void PridejTlacitkoOken();
  // Into the one element edited.
  void ZapisObjekty(tObjektyNaZdi& aCil) const;
};

class TStavbaForm : public TStavbaSObjektyForm {
  Q_OBJECT
public:
  explicit TStavbaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eVyska;
  QLineEdit* eSklonStrechy;
  QButtonGroup* eTypStrechy;
  tMaterial *MaterialSten, *MaterialStrechy, *MaterialPodbiti, *MaterialPodlahy;
  TfrMaterialUkazkaFrame *MatSten, *MatStrechy, *MatPodbiti, *MatPodlahy;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;
  Double VyskaStran() const override;

private:
  std::vector<tMaterialStavby<tStavba>> fMaterialyStavby;
  std::vector<tCisloKonstrukce<tStavba>> fCisla;
};

class TPergolaForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TPergolaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  tBarva* eBarvaKonstrukce;
  tBarva* eBarvaStrechy;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tPergola>> fCisla;
};

class TJinaStavbaForm : public TStavbaSObjektyForm {
  Q_OBJECT
public:
  explicit TJinaStavbaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QButtonGroup* eTyp;
  QCheckBox* eZobrazitPresahVPudorysu;
  tMaterial *MaterialSten, *MaterialStrechy, *MaterialPodbiti, *MaterialPodlahy;
  TfrMaterialUkazkaFrame *MatSten, *MatStrechy, *MatPodbiti, *MatPodlahy;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;
  Double VyskaStran() const override;

private:
  std::vector<tMaterialStavby<tJinaStavba>> fMaterialyStavby;
  std::vector<tCisloKonstrukce<tJinaStavba>> fCisla;
};

class TAltanForm : public TStavbaSObjektyForm {
  Q_OBJECT
public:
  explicit TAltanForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  tMaterial *MaterialSten, *MaterialStrechy, *MaterialPodlahy;
  TfrMaterialUkazkaFrame *MatSten, *MatStrechy, *MatPodlahy;

protected:
  void OKClick() override;
  Double VyskaStran() const override;
  Double SnizenaVyskaStran() const override;

private:
  std::vector<tMaterialStavby<tAltan>> fMaterialyStavby;
  std::vector<tCisloKonstrukce<tAltan>> fCisla;
};
