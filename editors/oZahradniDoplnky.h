// The property dialogs of clothes dryers, parasols, flags and plant arches; they store
// most sizes limited to a lower bound or a range instead of refusing them.
#pragma once

#include "editors/oKonstrukce.h"

// A declaration is enough here, because the four elements appear only as template arguments of
// tCisloKonstrukce; code that touches their members has to include the full classes.
class tSusak;
class tSlunecnik;
class tPraporek;
class tObloukProRostliny;

class TSusakForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TSusakForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  // These pointers get no initial value here, so nothing may read them before they have been set.
  tMaterial* Material;
  TfrMaterialUkazkaFrame* Mat;
  tBarva* eBarvaDratu;

protected:
  void OKClick() override;

private:
  // The element's class is part of the entry's type, so the lists of the four dialogs have
  // different types and an entry for another element does not fit in here.
  std::vector<tCisloKonstrukce<tSusak>> fCisla;
};

class TSlunecnikForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TSlunecnikForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QCheckBox* eKulatyPodstavec;
  // Materials and sample frames are declared in the same order; in this header only the order and
  // the names show which frame goes with which material.
  tMaterial *mSlunecnik, *mSloupek, *mPodstavec;
  TfrMaterialUkazkaFrame *MatSlunecniku, *MatSloupku, *MatPodstavce;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tSlunecnik>> fCisla;
};

class TPraporekForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TPraporekForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  tMaterial *mMaterialTyce, *mMaterialPraporku;
  TfrMaterialUkazkaFrame *MatTyce, *MatPraporku;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tPraporek>> fCisla;
};

class TObloukProRostlinyForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TObloukProRostlinyForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  tMaterial *mMaterialKrajnichTrubek, *mMaterialVnitrnichTrubek, *mMaterialPricek;
  TfrMaterialUkazkaFrame *MatMaterialKrajnichTrubek, *MatMaterialVnitrnichTrubek, *MatMaterialPricek;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tObloukProRostliny>> fCisla;
};
