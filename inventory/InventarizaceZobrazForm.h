// "Inventarizace": the inventory table of a project, read-only, in the order the user
// picks, with or without new plantings; copied to the clipboard or exported to the
// spreadsheet program. The two choices are the project's and travel with its file.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QDialog>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QTableView;
class tProjekt;
class tRadkyInventarizace;
class tModelInventarizace;

class TInventarizaceZobrazForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TInventarizaceZobrazForm)
public:
  explicit TInventarizaceZobrazForm(QWidget* aParent = nullptr);
  ~TInventarizaceZobrazForm() override;

  // Takes the project's choices and builds the table.
  void Nastav(tProjekt* aProjekt);

  void eRazeniChange();
  void eVcetneNoveVysadbyClick();
  void aKopirovatExecute();
  // Without aSoubor the workbook opens in the spreadsheet program.
  void aExcelExecute(const QString& aSoubor = {});

  QTableView* Grid;
  QComboBox* eRazeni;
  QCheckBox* eVcetneNoveVysadby;
  QAction *aKopirovat, *aExcel, *aZavrit;
  std::unique_ptr<tRadkyInventarizace> Radky;
  Boolean Programove = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void ObnovTabulku();

  tProjekt* pProjekt = nullptr;
  tModelInventarizace* fModel;
};
