// The property dialogs of footbridges and steps. Both share the side boards, the
// railing and the raise of the ends; sizes outside their limits are stored at the limit,
// and side boards too wide for the element are narrowed.
#pragma once

#include "editors/oStavby.h"

class QComboBox;
class QSpinBox;

class TLavkaForm : public TStavbyForm {
  Q_OBJECT
public:
  TLavkaForm(const QString& aTitulek, Boolean aSchody, QWidget* aParent);

  QLineEdit *eSirkaPostranic, *eVyskaPostranic;
  tMaterial* MaterialPostranic;
  QLineEdit *eVyskaZabradli, *eRoztecZabradli, *ePrumerSloupkuZabradli;
  QComboBox *eZabradliVlevo, *eZabradliVpravo;
  tMaterial *MaterialZabradli, *MaterialSloupkuZabradli;
  QLineEdit *eNadZemiZacatek, *eNadZemiKonec;
  tMaterial* Material;

protected:
  // The boxes of the shared groups from the elements, and back into one element.
  template <class T>
  void NastavSpolecne(const tSmiseneHodnoty<T>& h);
  template <class T>
  void ZapisSpolecne(T& p) const;
  // Read before any element is written.
  Double fSirkaPostranic = 0, fVyskaPostranic = 0, fVyskaZabradli = 0, fRoztec = 0, fPrumer = 0;
  Double fNadZemiZacatek = 0, fNadZemiKonec = 0;
  void NactiSpolecne();
};

class TMustekForm : public TLavkaForm {
  Q_OBJECT
public:
  explicit TMustekForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit *eSirkaMustku, *eSirkaPrkna, *eSirkaMezery, *eTloustkaPrkna, *eVyskaOblouku;

protected:
  void OKClick() override;
};

class TSchodyForm : public TLavkaForm {
  Q_OBJECT
public:
  explicit TSchodyForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit *eSirkaSchoduNaZacatku, *eSirkaSchoduNaKonci, *ePodestaPo0, *eTloustkaStupne, *eDelkaKroku;
  QSpinBox* ePodestaPo;

protected:
  void OKClick() override;
};
