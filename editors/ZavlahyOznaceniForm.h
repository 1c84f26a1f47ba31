// "Označení závlah": which labels sprinklers and pipes show on the plan, the font of the
// labels, how the watered area is hatched, and a colour for each irrigation section;
// "Barva sekce závlah" edits the name and colour of one section.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QStringList>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;
class TfrSrafovaniFrame;
class tBarva;
class tOznaceniZavlah;
class tOznaceniZavlahBarvaSekce;
class tProjekt;

class TZavlahyOznaceniDetForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TZavlahyOznaceniDetForm)
public:
  explicit TZavlahyOznaceniDetForm(QWidget* aParent = nullptr);

  // Not owned; OK writes the trimmed name and the colour into it.
  void Nastav(tOznaceniZavlahBarvaSekce* aOznaceniSekce);
  void aOkExecute() override;
  void UpravOk();

  QLineEdit* eSekce;
  tBarva* eBarva;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tOznaceniZavlahBarvaSekce* fOznaceniSekce = nullptr;
};

class TZavlahyOznaceniForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TZavlahyOznaceniForm)
public:
  explicit TZavlahyOznaceniForm(QWidget* aParent = nullptr);
  ~TZavlahyOznaceniForm() override;

  void Nastav(tProjekt* aProjekt);
  // Reads every control into a new setting first; a bad font size keeps the dialog open
  // and the project's settings as they were.
  void aOkExecute() override;

  // The colour of the selected uncoloured section; of a new section; of the selected row.
  void aPriraditExecute();
  void aPridatExecute();
  void aUpravitExecute();
  void aOdstranitExecute();

  QTabWidget* pcStranky;
  QCheckBox *ePostrikovacModel, *ePostrikovacUhel, *ePostrikovacPrutok, *ePostrikovacSekce, *ePostrikovacDosah,
      *ePostrikovacVysrafovat;
  TfrSrafovaniFrame* frPostrikovacSrafovani;
  QCheckBox *ePotrubiPrumer, *ePotrubiDelka, *ePotrubiSekce;
  QLineEdit* eVelikostPisma;
  QComboBox* ePismo;
  QTableWidget* grPrirazene;
  QAction *aPridat, *aUpravit, *aOdstranit;
  QListWidget* grNeprirazene;
  QPushButton* bPriradit;
  QCheckBox* eZobrazitBarvySekci;

  // The coloured sections as the table shows them (only the section colours are used).
  std::unique_ptr<tOznaceniZavlah> SekceSBarvou;
  // Sections of the project's elements without a colour, sorted.
  QStringList SekceVProjektu;

private:
  // Edits the entry; on OK it replaces the row aNahrazuje (-1 none) and every row of its name.
  void UpravBarvuSekce(tOznaceniZavlahBarvaSekce& aSekce, int aNahrazuje);
  void ObnovSeznamy();
  void UpravAkce();

  tProjekt* fProjekt = nullptr;
  tOznaceniZavlah* Oznaceni = nullptr;
};
