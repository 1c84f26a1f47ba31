// "Přehled rostlin použitých v projektu": the plants placed in a project as one plan
// window sees them, with sizes, counts and layers, narrowed by the project's plant
// filter; shows them selected in the plan. A tool window, or the panel at the bottom of
// the main window. One per project; it follows the plan's edits within 100 ms.
#pragma once

#include "app/DokovaniOkna.h"
#include "core/Typy.h"
#include "project/RozhraniHlavnihoOkna.h"

#include <QCoreApplication>
#include <QWidget>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
class TZobrazeniForm;
class tObjektTV;
class tPrehledRostlinModel;
class tProjekt;

class TRostlinyPrehledForm : public QWidget, public iPomocneOknoProjektu, public tDokovaniOkna {
  Q_DECLARE_TR_FUNCTIONS(TRostlinyPrehledForm)
public:
  explicit TRostlinyPrehledForm(QWidget* aParent = nullptr);
  ~TRostlinyPrehledForm() override;

  void Nastav(TZobrazeniForm* aOkno);
  Boolean StejneOkno(const tOkno* aOkno) const override;
  void Zavri() override;

  // Builds the list anew from the project's elements.
  void Sestav();
  // The eight cell texts of the row (0 the headings).
  QStringList TextyRadku(Integer aRadek) const;
  void ZobrazPodrobnosti();
  void aZobrazitExecute(Boolean aVsechny);
  void aKopirovatExecute();
  void aFiltrExecute();
  void aDockExecute();
  // Rebuilds when the project's operation number moved on.
  void Obnov();

  std::vector<tObjektTV*> Vybrane;
  Integer Celkem = 0;
  Integer PosledniOp = -1;
  // The first showing is done.
  Boolean Stavajici = false;

  QTableView* Grid;
  tPrehledRostlinModel* Model;
  QLabel* eProslo;
  QCheckBox* eFiltrovat;
  QAction *aFiltr, *aKopirovat, *aDock, *aZobrazitAktualni, *aZobrazitVsechny, *aZavrit;
  QLineEdit *eVek, *eObvodKmene, *eSadHodn, *eDidHodn;
  QTimer* Timer;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void closeEvent(QCloseEvent* aUdalost) override;
  void keyPressEvent(QKeyEvent* aUdalost) override;

private:
  void Odpoj();

  TZobrazeniForm* pOkno = nullptr;
  tProjekt* pProjekt = nullptr;
};

// Gives the project's overview the focus, or opens one for the plan window.
void RostlinyPrehled(tProjekt& aProjekt, TZobrazeniForm& aOkno);
