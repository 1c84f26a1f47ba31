// The property dialogs of lamps, benches and the playground: seesaws, carousels and
// climbing frames.
#pragma once

#include "editors/oKonstrukce.h"

// The names are enough for this header; the full classes are included where the dialogs are
// implemented.
class tKos;
class tLampa;
class tLavicka;
class tHoupacka;
class tKolotoc;
class tProlezacka;

// The bin is the one dialog here whose boxes depend on each other: a round shape disables the
// length. The length is still read and written like the other numbers.
class TKosForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TKosForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit *eVyska, *eSirka, *eDelka;
  QButtonGroup* eKulaty;
  // The dialog's working material: Nastav fills it from the bins and OKClick assigns it to them if
  // a material was given.
  tMaterial* mMaterial;
  TfrMaterialUkazkaFrame* Mat;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;
  void showEvent(QShowEvent* e) override;

private:
  void PovolDelku();

  // Ties the number boxes to fields of the bin. The order is the order of reading, so it decides
  // which bad box is reported first.
  std::vector<tCisloKonstrukce<tKos>> fCisla;
};

class TLampaForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TLampaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QButtonGroup* eTyp;
  QCheckBox* eSpodek;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tLampa>> fCisla;
};

class TLavickaForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TLavickaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QCheckBox* eOperatko;
  tMaterial *mSedatko, *mNozicky;
  TfrMaterialUkazkaFrame *matSedatko, *matNozicky;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;

private:
  // The constructor finds the length box by its position, entry 2, when it sets the focus.
  std::vector<tCisloKonstrukce<tLavicka>> fCisla;
};

class THoupackaForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit THoupackaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  tBarva* eBarva;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tHoupacka>> fCisla;
};

// Has no fCisla, because the side count is a whole number that passes through
// OmezPocetStranKolotoce.
class TKolotocForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TKolotocForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit *ePrumer, *eVyska, *ePocetStran;
  tBarva* eBarva;

protected:
  void OKClick() override;
};

class TProlezackaForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TProlezackaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  // Works in Bgra mode, unlike the swatches of the seesaw and the carousel.
  tBarva* eBarva;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tProlezacka>> fCisla;
};

// A round carousel below 3 sides, at most 100.
SmallInt OmezPocetStranKolotoce(Integer aPocet);
