// "Seznam prvků v projektu": the project's elements one a row with their kind, position,
// descriptions, layer, category, area and length, for the chosen elements in the chosen
// order; OK keeps the choice in the project, "E&xcel..." exports the rows.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <memory>

class QRadioButton;
class QTableWidget;
class tProjekt;
class tSeznamPrvku_Nastaveni;
class tSeznamVsechPrvku;

class TSeznamVsechPrvkuForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TSeznamVsechPrvkuForm)
public:
  explicit TSeznamVsechPrvkuForm(QWidget* aParent = nullptr);
  ~TSeznamVsechPrvkuForm() override;

  void Nastav(tProjekt* aProjekt);
  // The rows again by the radios' choice.
  void ObnovPrehled();
  void aOkExecute() override;
  void aExcelExecute();

  QRadioButton *eZpracovatVybrane, *eZpracovatViditelne, *eZpracovatVsechny, *eZpracovatPracovniVrstva;
  QRadioButton *eRazeniPodleAbecedy, *eRazeniPodleSouradnic;
  QTableWidget* GrSeznamVsechPrvku;
  QPushButton* btnExcel;

  std::unique_ptr<tSeznamPrvku_Nastaveni> Nastaveni;
  std::unique_ptr<tSeznamVsechPrvku> Seznam;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void ZiskejNastaveni();
  void VyplnTabulku();

  tProjekt* fProjekt = nullptr;
};
