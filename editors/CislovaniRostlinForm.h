// "Číslování rostlin": how the project numbers its plants and how the labels look, the
// table of the user's own numbers, fixing the current numbers, and the current
// assignment of numbers and abbreviations.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <array>
#include <memory>

#include <QCoreApplication>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class TfrCislovaniFrame;
class tCislaRostlin;
class tProjekt;

class TCislovaniRostlinForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TCislovaniRostlinForm)
public:
  explicit TCislovaniRostlinForm(QWidget* aParent = nullptr);
  ~TCislovaniRostlinForm() override;

  // The controls show the project's settings from here on.
  void Nastav(tProjekt* aPr);

  void aOkExecute() override;
  void aPridatExecute();
  void aUpravitExecute();
  void aOdstranitExecute();
  void aOdstranitVseExecute();
  void aZafixovatExecute();

  // The lowest number automatic numbering may use; "Automatické číslování od:" is raised
  // to it.
  void ObnovMinAuto();
  void PovolAkce();

  tProjekt* Pr = nullptr;
  std::unique_ptr<tCislaRostlin> aVl;
  std::unique_ptr<tCislaRostlin> aCi;
  Integer mAuto = 1;

  QTabWidget* pcStranky;
  QWidget* tsZakladni;
  QWidget* tsPodrobne;
  QWidget* tsCislovani;
  QWidget* tsZkratky;
  QWidget* tsPrirazeni;

  QComboBox* ePouzivatZkratky;
  QCheckBox* ePovolitZobrazeni;
  QComboBox* eZobrazeniDruh;
  QCheckBox* eNeuvadetMnozstvi;
  TfrCislovaniFrame* frCislovaniStavajici;
  TfrCislovaniFrame* frCislovaniNove;
  // In the order of the category table: JSS, JSN, JKS, JKN, LSS, LSN, LKS, LKN, PS, PN,
  // flowers existing, flowers new.
  std::array<TfrCislovaniFrame*, 12> frKategorie{};

  QCheckBox* eVlastniCislovani;
  QTableWidget* GridVlastni;
  QAction* aPridat;
  QAction* aUpravit;
  QAction* aOdstranit;
  QAction* aOdstranitVse;
  QAction* aZafixovat;
  QComboBox* eNejprveViditelne;
  QCheckBox* ePoSkupinach;
  QLineEdit* eCislovatOd;
  QLabel* MinAuto;

  QSpinBox* eZkratkyDelka1;
  QSpinBox* eZkratkyDelka2;
  QSpinBox* eZkratkyDelkaDalsi;
  QSpinBox* eZkratkyPridatZnaku;
  QCheckBox* eZkratkyPotlacitApostrofy;
  QCheckBox* eZkratkyNezkracovat;
  QCheckBox* ePotlacitNazvyKultivaru;
  QCheckBox* ePotlacitDruhoveNazvy;
  QCheckBox* eZkratkyPotlacitMezery;
  QRadioButton* eZkratkyVedecke;
  QRadioButton* eZkratkyNarodniNazvy;
  QCheckBox* eZkratkyNarodniDoplnitOKultivary;

  QTableWidget* GridVsechna;

private:
  QWidget* VytvorZakladni();
  QWidget* VytvorPodrobne();
  QWidget* VytvorCislovani();
  QWidget* VytvorZkratky();
  void Nacti();
  // Writes every control into the project; a bad number stops it before anything is
  // written.
  void Uloz();
  void ZmenaStranky();
  void PrekresliTabulky();
  // The row of the own-number table that is selected, -1 without one.
  Integer VybranyRadekVlastni() const;
  void PoZmeneVlastnich();
};
