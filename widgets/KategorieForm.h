// "Kategorie prvků": the line style of every element category of one project, edited on
// a working copy, reset, blackened, and exchanged with other projects as a line scheme
// file (.sch). The project's styles change only on OK.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>
#include <QCoreApplication>

class QAction;
class QTableWidget;
class TNastaveniCaryForm;
class TStream;
class tCaryKategoriiObj;
class tProjekt;

class TKategorieForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TKategorieForm)
public:
  explicit TKategorieForm(QWidget* aParent = nullptr);
  ~TKategorieForm() override;

  // Copies the project's styles; aVychozi 1..83 selects and shows that category's row.
  void Nastav(tProjekt* aPr, SmallInt aVychozi);

  void aUpravitExecute();
  void aTovarniExecute();
  void aCernobileExecute();
  void aNacistExecute();
  void aUlozitExecute();
  void aOkExecute() override;

  // The line scheme file: a 10-byte header and the styles as the project stores them.
  static void UlozSchema(const tCaryKategoriiObj& aCary, TStream& s);
  // Refuses a file without the header with the message naming aNazev; otherwise
  // replaces aCary by what the file holds.
  static void NactiSchema(tCaryKategoriiObj& aCary, TStream& s, const QString& aNazev);

  tProjekt* pr = nullptr;
  std::unique_ptr<tCaryKategoriiObj> Pracovni;
  TNastaveniCaryForm* f = nullptr;

  QTableWidget* Grid;
  QAction* aUpravit;
  QAction* aNacist;
  QAction* aUlozit;
  QAction* aTovarni;
  QAction* aCernobile;

private:
  // The category of the selected row, 0 without one.
  Integer VybranaKategorie() const;
  void Prekresli();
};
