// The property dialogs of terrain cross-sections: of the section line on the plan, and of
// the section item of print layouts with its line, size, scales, texts and colours.
#pragma once

#include "editors/VecForm.h"

#include <QList>
#include <utility>

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class tBarva;

class TPrurezTerenemForm : public TVecForm {
  Q_OBJECT
public:
  explicit TPrurezTerenemForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eOznaceni;
  QLineEdit* eVelikostPisma;
  QComboBox* ePismo;

protected:
  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;
};

class TPrurezTerenemVTiskuForm : public TVecForm {
  Q_OBJECT
public:
  explicit TPrurezTerenemVTiskuForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QComboBox* ePrurezTerenem;
  QLineEdit *eSirka, *eVyska, *eVnejsiOkrajSirka, *eVnitrniOkraj, *eVelikostPisma, *eNadpis, *eNadpisVelikostPisma,
      *ePrechodKryti;
  QLineEdit *ePopisKotaTerenu, *ePopisSrovnavaciRovina, *ePopisStaniceni, *ePopisSklonVProcentech, *ePopisDelkaUseku;
  QComboBox *eMeritkoDelka, *eMeritkoVyska, *ePismo;
  QButtonGroup *ePevneMeritkoDelka, *ePevneMeritkoVyska;
  QCheckBox *eRamecek, *ePouzitNadmorskouVysku, *eTucne, *eKurziva, *eZobrazitKotyTerenu, *eZobrazitSrovnavaciRovinu,
      *eZobrazitStaniceni, *eZobrazitSklonVProcentech, *eZobrazitDelkyUseku, *eZobrazitVyskuNaKoncich,
      *eZobrazitBarevnyPrechod;
  tBarva *ePozadiBarva, *eVnejsiOkrajBarva, *eBarvaPismaBgra, *eHlavniCaraBarvaBgra, *eOstatniCaryBarvaBgra;
  // x 1, 2, 3, 4, 5 and 10: the height scale from the length scale.
  QList<QAction*> aVMeritko;
  QAction *aNadpisZarovnaniVlevo, *aNadpisZarovnaniNaStred, *aNadpisZarovnaniVpravo;
  // The project's section lines: label and element id.
  QList<std::pair<QString, Integer>> fPrurezyTerenem;

protected:
  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;

private:
  void ObnovAkceMeritek();
  void aVMeritkoExecute(Integer aNasobek);
  // While the form fills itself the change handlers keep still.
  Boolean Programove = false;
};
