// The property dialogs of water and ground: sandpit, pool, fountain, stream, pond and
// rock. The sandpit clamps its sizes, the stream switches between an axis and two
// banks, and the rock edits its random surface with track bars and draws a new seed.
#pragma once

#include "editors/oStavby.h"

#include <QSlider>

class QButtonGroup;
class QComboBox;
class QRadioButton;

class TPiskovisteForm : public TStavbyForm {
  Q_OBJECT
public:
  explicit TPiskovisteForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit *eSirkaOkraje, *eVyska, *eOdKraje, *eBase;
  tMaterial *MaterialPlochy, *MaterialOkraje;

protected:
  void OKClick() override;
};

class TBazenForm : public TStavbyForm {
  Q_OBJECT
public:
  explicit TBazenForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eSirkaOkraje;
  tMaterial *MaterialOkraje, *MaterialPlochy;

protected:
  void OKClick() override;
};

class TKasnaForm : public TStavbyForm {
  Q_OBJECT
public:
  explicit TKasnaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit *eVyska, *eSirkaOkraje, *eOdKraje, *eBase;
  tMaterial *MatSteny, *MatHladina;

protected:
  void OKClick() override;
};

class TPotokForm : public TStavbyForm {
  Q_OBJECT
public:
  explicit TPotokForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QButtonGroup* eStrany;  // 0 one axis with a width, 1 two banks
  QLineEdit* eSirka;
  QCheckBox *eNeprichytavat0, *eNeprichytavat1;
  tMaterial* Material;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;
};

class TJezirkoForm : public TStavbyForm {
  Q_OBJECT
public:
  explicit TJezirkoForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  tMaterial* MaterialPlochy;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;
};

// A track bar that hides its slider while the edited elements differ; a press shows it
// again and counts as an entry, without moving it.
class tSkryvanyPosuvnik : public QSlider {
public:
  using QSlider::QSlider;
  void SkryjPosuvnik();
  Boolean JeZadan() const { return !fSkryty; }

protected:
  void mousePressEvent(QMouseEvent* aUdalost) override;

private:
  Boolean fSkryty = false;
};

class TKamenForm : public TStavbyForm {
  Q_OBJECT
public:
  explicit TKamenForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // A new seed in the box; the rocks change only on OK.
  void aVymysletRndSeedExecute();

  QLineEdit *eVyska, *eNadTerenem, *eRndSeed;
  tMaterial* Material;
  tSkryvanyPosuvnik *eRndRozsah, *eRndBase, *eVyhlazeni, *eRelUmisteniStredu;
  QComboBox *eProfilHorni, *eProfilDolni;
  QCheckBox* ePovolitDratene3D;
  TfrSrafovaniFrame* frSrafovani;
  Boolean Programove = false;

protected:
  void OKClick() override;
};
