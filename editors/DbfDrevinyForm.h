// "Databanka rostlin": the one window through which the user browses, searches and
// filters the plant databank, and through which the rest of the program lets the user
// pick a plant. It is made once and shown modally: in browse mode from the Data menu,
// in picker mode through VyberRostlinu.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>

#include <QCoreApplication>

class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QTimer;
class TDreviny1Form;
class TfrFotografieRostlinyFrame;
class TDrevinyFiltrForm;
class TDrevinyVyberTypuPolozkyForm;
class tDrevinyMrizkaModel;
class tProjekt;

class TDbfDrevinyForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDbfDrevinyForm)
public:
  explicit TDbfDrevinyForm(QWidget* aParent = nullptr);
  ~TDbfDrevinyForm() override;

  // Picker mode: the chosen plant's index, -1 when cancelled. aPr (may be none) lets a
  // typed number find the plant of that number in the plan; aVychozi -1 selects nothing.
  Integer VyberRostlinu(tProjekt* aPr, SmallInt aVychozi, Boolean aSmiDreviny, Boolean aSmiTrvalky);
  // Browse mode.
  TModalResult Prochazej();

  void NastavGrid();
  // Selects plant r; when a switched-on filter hides it and aSmiVypnoutFiltr, both
  // filters are switched off first.
  void NajdiTaxon(SmallInt r, Boolean aSmiVypnoutFiltr);
  // The plant under the current row, -1 outside the current order.
  SmallInt AktTaxon() const;
  // The current row counted from 1 (0 none); moving keeps it within the rows.
  Integer Radek() const;
  void NastavRadek(Integer aRadek);

  void Hledej(const QString& aText);
  void ZmenNazvoslovi();
  void ZmenaZobrazeni();
  void aFiltrExecute(bool aTrvalky);
  void aInformaceExecute();
  void aUpravitExecute();
  void aPridatExecute();
  void aOkExecute() override;
  void aStornoExecute() override;
  void UpravAkce();
  void ObnovPoznamku();
  // The photo strip of the current plant, when the window and the strip are shown.
  void ObnovFotky();

  bool vyber = false;
  tProjekt* pr = nullptr;
  bool SmiDreviny = true, SmiTrvalky = true;
  SmallInt IhnedNajit = -1;
  std::unique_ptr<TDrevinyFiltrForm> FiltrForm;
  std::unique_ptr<TDreviny1Form> fDr;
  std::unique_ptr<TDrevinyVyberTypuPolozkyForm> fVyberTypu;

  QLineEdit* eHledat;
  QComboBox* eNazvoslovi;
  QCheckBox *eZobrDreviny, *eZobrTrvalky, *eFiltrovatDr, *eFiltrovatTr, *eFiltrVlastni, *eFiltrPuvodni, *ePoznamky, *eFoto;
  QAction *aFiltrDreviny, *aFiltrTrvalky, *aUpravit, *aPridat, *aInformace, *aObrazky, *aOk, *aZavrit;
  QTableView* DrGrid;
  tDrevinyMrizkaModel* Model;
  QWidget* pPoznamky;
  QWidget* pFoto;
  TfrFotografieRostlinyFrame* frFotky;
  QPlainTextEdit* ePoznamka;
  QTimer* tmObnovitFotkyDb;

private:
  // The columns at their widths in the window's fonts, and the window wide enough for them.
  void RozvrhniSloupce();
  bool fSloupceRozvrzeny = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void hideEvent(QHideEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void PovolFiltry();
  void PrepniFiltryDatabanky();
  // Enter and a double click: choose in picker mode, edit in browse mode.
  void Potvrd();
  bool Klavesa(QWidget* aPrvek, QKeyEvent* aUdalost);
  // The row moved by one towards the first (-1) or the last (1) row.
  void PosunRadek(int aSmer);

  Integer fVybrana = -1;
};

// The program's window, made on the first call (the program entry makes it at start-up);
// freed with the application.
TDbfDrevinyForm& DbfDrevinyForm();

// The picker the rest of the program calls: the plant's index, or -1.
Integer VyberRostlinu(tProjekt* aProjekt, Integer aVychozi, Boolean aSmiDreviny, Boolean aSmiTrvalky);
