// The property dialogs of the drawing primitives (segment, circle, arc, curve) and of
// slope hachures. Each edits one element or a selection of its class; a number box shows
// the common value and writes when filled.
#pragma once

#include "editors/VecForm.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;
class TfrSrafovaniFrame;
class TfrZakonceniCary;
class tBarva;

// What the primitive dialogs share: a grid of labelled controls and the 3D look.
class TKresleniForm : public TVecForm {
  Q_OBJECT
public:
  TKresleniForm(const QString& aTitulek, QWidget* aParent);

  QCheckBox* eZobrazitVe3D = nullptr;
  tBarva* eBarva3D = nullptr;

protected:
  QLineEdit* Edit(const char* aJmeno, const QString& aPopis);
  QCheckBox* Zaskrtavatko(const char* aJmeno, const QString& aText);
  // "Zobrazit ve 3D" and "Barva ve 3D".
  void Pridej3D();
  // Two mark choosers and their size in a group box.
  void PridejZnacky(const QString& aNadpis, TfrZakonceniCary*& aZnacka1, TfrZakonceniCary*& aZnacka2,
                    QLineEdit*& aVelikost);
  TfrSrafovaniFrame* PridejSrafovani();

  QGridLayout* fMrizka;
  int fRadek = 0;
};

class TKresleniUseckaForm : public TKresleniForm {
  Q_OBJECT
public:
  explicit TKresleniUseckaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eZacatekVyska;
  QLineEdit* eKonecVyska;
  QLineEdit* eDelka;
  TfrZakonceniCary* frZnackaNaKonciCary1;
  TfrZakonceniCary* frZnackaNaKonciCary2;
  QLineEdit* eZnackaNaKonciVelikost;

protected:
  void OKClick() override;
};

class TKresleniKruzniceForm : public TKresleniForm {
  Q_OBJECT
public:
  explicit TKresleniKruzniceForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eBase;
  QLineEdit* ePolomer;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;
};

class TKresleniKruhovyObloukForm : public TKresleniForm {
  Q_OBJECT
public:
  explicit TKresleniKruhovyObloukForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eBase;
  QLineEdit* ePolomer;
  QLineEdit* ePocatecniUhelDeg;
  QLineEdit* eKoncovyUhelDeg;

protected:
  void OKClick() override;
};

class TKresleniKrivkaForm : public TKresleniForm {
  Q_OBJECT
public:
  explicit TKresleniKrivkaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eBase;
  QCheckBox* eUzavrit;
  TfrSrafovaniFrame* frSrafovani;
  TfrZakonceniCary* frZnackaNaKonciCary1;
  TfrZakonceniCary* frZnackaNaKonciCary2;
  QLineEdit* eZnackaNaKonciVelikost;

protected:
  void OKClick() override;
};

class TSrafovaniSvahuForm : public TKresleniForm {
  Q_OBJECT
public:
  explicit TSrafovaniSvahuForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eRozestupDlouhychSraf;
  QLineEdit* eDlouheSrafyProcent;
  QLineEdit* eDlouheSrafyMaxDelka;
  QLineEdit* eKratkeSrafyProcent;
  QLineEdit* eKratkeSrafyMaxDelka;
  QCheckBox* eZobrazitHorniKrivku;
  QCheckBox* eZobrazitDolniKrivku;

protected:
  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;
};
