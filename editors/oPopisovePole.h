// The property dialog of title blocks: size, type, turn, standard font, column and row
// lines, background and outer border, the texts of the 36 cells and, for one block, the
// cells' formatting and the logo. Cells are picked in a grid or on a preview of the
// arrangement and edited in a panel; nothing reaches the blocks before OK.
#pragma once

#include "editors/VecForm.h"
#include "elements/PopisovePoleBunky.h"

#include <array>
#include <span>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class tBarva;
class TfrObrazekFrame;
class tPopisovePole;

class TPopisovePoleForm : public TVecForm {
  Q_OBJECT
public:
  explicit TPopisovePoleForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // Loads the cell of a field (0..17) and order (1 caption, 2 value) into the panel.
  void NastavEditorPole(Integer aPole, Integer aPoradi);
  // The panel into the working cell; a bad size expression stops here with its message.
  void UlozEditorPole();
  // Selects a cell as a click in the grid does.
  void VyberBunku(Integer aPole, Integer aPoradi);
  void eTypClick();
  // A logo chosen while the simple type is shown switches to the type with the logo.
  void PoZmeneLoga();
  void aVychoziFormatPoliExecute();
  void aSloupceStejneSirokeExecute();
  void aRadkyStejneVysokeExecute();
  // The row boxes apply only while every block and the dialog show one type.
  void ObnovPoziceRadku();
  // The field and order under a point of the preview; false for the logo or a gap.
  Boolean BunkaNaNahledu(QPoint aBod, Integer& aPole, Integer& aPoradi) const;

  QLineEdit* eSirka;
  QLineEdit* eVyska;
  QLineEdit* eStdVelikost;
  QComboBox* ePismo;
  QButtonGroup* eTyp;
  QButtonGroup* eNatoceni;
  TfrObrazekFrame* frLogo;
  std::array<QLineEdit*, 6> ePoziceSloupcu{};
  std::array<QLineEdit*, 10> ePoziceRadku{};
  QWidget* pPoziceRadku;
  tBarva* ePozadiBarva;
  tBarva* eVnejsiOkrajBarva;
  QLineEdit* eVnejsiOkrajSirka;
  QWidget* eNahled;
  QTableWidget* Grid1;
  QLabel* ePoleOznaceni;
  QPlainTextEdit* ePoleText;
  QGroupBox* pFormatovani;
  QLineEdit* ePoleVelikostPisma;
  std::array<QAction*, 4> aFormatovani{};
  std::array<QAction*, 4> aZarovnaniX{};
  std::array<QAction*, 3> aZarovnaniY{};
  tBarva* ePoleBarvaPozadi;
  // The cell colour chosen last; a click gives it to the selected cell.
  QFrame* pMinulaBarva;
  QAction* aVychoziFormatPoli;
  QAction* aSloupceStejneSiroke;
  QAction* aRadkyStejneVysoke;

  tBunkyPopPoleObj BunkyPracovniObj;
  tBunkyPopPoleObj BunkyPuvodniObj;
  Integer fEditorPole = -1, fEditorPoradi = -1;

protected:
  void OKClick() override;
  Boolean eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  tPopisovePole* Pole(Integer aIndex) const;
  void ObnovGrid();
  void KresliNahled();
  std::span<const tPopisovePole_DefiniceBunky> Rozlozeni() const;
  // The types of the first and every other block agree: the common type, else -1.
  Integer fSpolecnyTyp = -1;
  Boolean fProgramove = false;
  void NastavMinulouBarvu(TAlphaColor aBarvaBgra);
  TAlphaColor fMinulaBarvaBgra = 0xFFFFFFFF;
};
