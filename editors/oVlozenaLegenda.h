// The property dialog of the plant legend on a print layout: which plants it lists, its
// fonts, frames and colours, the number of parts it flows through, and which columns it
// shows in which order (set by dragging or with the up and down buttons). It edits the
// first legend of the selection only.
#pragma once

#include "editors/VecForm.h"

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QLineEdit;
class QSpinBox;
class tBarva;
class tVlozenaLegenda;

class TVlozenaLegendaForm : public TVecForm {
  Q_OBJECT
public:
  explicit TVlozenaLegendaForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QComboBox* eRostliny;
  QCheckBox* eVykacene;
  std::array<QCheckBox*, 7> eKategorie{};
  QLineEdit* eHlavniNadpisText;
  QAction* aOdstranitHlavniNadpis;
  QLineEdit* eHlavniNadpisMezeraPod;
  QLineEdit* eHlavniNadpisVelikostPisma;
  QComboBox* eHlavniNadpisPismo;
  QLineEdit* ePolozkyVelikostPisma;
  QComboBox* ePolozkyPismo;
  QLineEdit* ePolozkyRadkovaniProcent;
  QSpinBox* ePocetCasti;
  QCheckBox* eTisknoutNazvyKategorii;
  QCheckBox* eTisknoutNadpisySloupcu;
  QCheckBox* eTisknoutRamecky;
  QCheckBox* eTisknoutZkratkyKusu;
  QLineEdit* eZkratkaKusu;
  tBarva* ePozadiBarva;
  tBarva* eVnejsiOkrajBarva;
  QLineEdit* eVnejsiOkrajSirka;
  // Each entry carries its column kind (1..6) as its data; the tick shows the column.
  QListWidget* eSloupce;
  QAction* aPosunNahoru;
  QAction* aPosunDolu;
  std::array<QLineEdit*, 7> eNadpisySloupcu{};
  std::array<QLineEdit*, 7> eSirkySloupcu{};
  std::array<QComboBox*, 7> eZarovnaniSloupcu{};
  QCheckBox* ePotlacitNulove;

  tVlozenaLegenda* VlozenaLegenda = nullptr;

  // Ticks and orders the column list by the legend.
  void NactiSloupce();
  // Moves the selected entry by aKrok within the list.
  void PosunSloupec(Integer aKrok);
  // Moves the selected entry onto list position aCil, as a drop does.
  void PresunSloupec(Integer aCil);
  void PovolPosunSloupcu();

protected:
  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;
};
