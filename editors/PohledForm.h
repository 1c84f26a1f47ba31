// "Pohled v perspektivě" and "Pohled v axonometrii": the property dialogs of saved 3D
// views (name, arrow length and the view's parameters; several views show what they
// share and keep what differs unless filled in), and of a 3D window's own view.
#pragma once

#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "editors/PoleParametruPohledu.h"
#include "editors/VecForm.h"

#include <vector>

class QGridLayout;
class QLabel;
class QSlider;
class tBarva;
class tPohled;

// The name and the arrow length that both view dialogs edit.
class TPohledZakladForm : public TVecForm {
  Q_OBJECT
public:
  QLineEdit *eJmeno, *eDelkaSipky;

protected:
  TPohledZakladForm(const QString& aTitulek, const QString& aNapovedaSipky, QWidget* aParent);
  // Element mode: the name and arrow length the views share.
  void UkazJmenoASipku();
  // Window mode: the window's view has neither.
  void BezJmenaASipky(const QString& aJmeno);
  // Writes aZapisParametry into every view, with the name and arrow length when filled in.
  void ZapisDoPohledu(const std::function<void(tPohled&)>& aZapisParametry);
  void showEvent(QShowEvent* aUdalost) override;
  tPohled& Pohled(Integer i) const;
  QGridLayout* fMrizka;
  // The parameter edit that takes the focus when the name cannot.
  QLineEdit* fPrvniParametr = nullptr;
};

class TPohledPerspektivaForm : public TPohledZakladForm {
  Q_OBJECT
public:
  explicit TPohledPerspektivaForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // The perspective of a 3D window, edited in place.
  void Nastav2(tParPerspektiva0Obj* aPer, tProjekt* aProjekt);
  // Opens the photograph and takes its field of view, direction and GPS place.
  void VybratFotografii(const QString& aSoubor);

  tParPerspektiva0Obj* Per = nullptr;
  tProjekt* fProjekt = nullptr;
  QString OrgFotografieSoubor;
  QLineEdit *eStredX, *eStredY, *eVyska, *eOtoceni, *eSklonPohledu, *eZornyUhel, *eHorizont;
  QLineEdit *eFotografieSoubor, *eFotografieZornyUhel;
  QCheckBox *eVyskaDleTerenu, *eMlhaZapnuta, *eFotografieZapnuta, *eRezim;
  QSlider* eMlhaHustota;
  QLabel* eHustotaV;
  tBarva* eMlhaBarva;

protected:
  void OKClick() override;

private:
  void UkazParametry(const std::vector<const tParPerspektiva0Obj*>& aPar);
  void SetPocet(Integer aPocet);
  std::vector<tCisloParametru<tParPerspektiva0Obj>> fCisla;
  std::vector<tVolbaParametru<tParPerspektiva0Obj>> fVolby;
};

class TPohledAxonometrieForm : public TPohledZakladForm {
  Q_OBJECT
public:
  explicit TPohledAxonometrieForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // The axonometry of a 3D window, edited in place; OK switches its section off.
  void Nastav2(tParAxonometrie0Obj* aAx);

  tParAxonometrie0Obj* Ax = nullptr;
  QLineEdit *eStredX, *eStredY, *eOtoceni, *eNadhled, *eMeritko, *eRezX1, *eRezY1, *eRezX2, *eRezY2, *eRezDelka;
  QCheckBox* eRezZapnout;

protected:
  void OKClick() override;

private:
  std::vector<tCisloParametru<tParAxonometrie0Obj>> fCisla;
  std::vector<tVolbaParametru<tParAxonometrie0Obj>> fVolby;
};
