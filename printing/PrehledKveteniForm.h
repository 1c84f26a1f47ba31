// "Přehled kvetení": in which months the plants of a project flower and in which colour,
// for the chosen plants in the chosen order, with the optional columns, colours and
// symbol of the project's settings; prints, exports to a spreadsheet, and keeps the
// settings in the project on OK.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QTableWidget;
class tBarva;
class tPrehledKveteni;
class tPrehledKveteni_Nastaveni;
class tProjekt;

class TPrehledKveteniForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TPrehledKveteniForm)
public:
  explicit TPrehledKveteniForm(QWidget* aParent = nullptr);
  ~TPrehledKveteniForm() override;

  void Nastav(tProjekt* aProjekt);
  // Rebuilds the overview by the controls.
  void ObnovPrehled();
  void aOkExecute() override;
  void aTiskExecute();
  void aExcelExecute();

  QRadioButton *eZpracovatVybrane, *eZpracovatPracovniVrstva, *eZpracovatViditelne, *eZpracovatVsechny;
  QCheckBox *eZahrnoutDreviny, *eZahrnoutKvetiny;
  QRadioButton *eRazeniPodleAbecedy, *eRazeniPodleCisla, *eRazeniPodlePocatku;
  QCheckBox *eUvadetCislo, *eUvadetVysku, *eUvadetStanovistniOkruhy;
  tBarva *eBarvaTabulky, *eBarvaOhraniceni;
  QComboBox* eZnakKveteni;
  QTableWidget* GrPrehledKveteni;

  std::unique_ptr<tPrehledKveteni_Nastaveni> Nastaveni;
  std::unique_ptr<tPrehledKveteni> Prehled;
  bool ZobrazitZkratky = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void NastavOvladaciPrvky();
  void ZiskejNastaveni();

  tProjekt* fProjekt = nullptr;
};
