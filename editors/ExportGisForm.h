// "Export do GIS (formát souboru .SHP + .DBF)": the project's elements as shapefile sets
// in S-JTSK, one set per kind of element, into a folder with a prefix of the file
// names; for each kind the user chooses the columns of its attribute table. Without the
// plot's GPS position nothing can be exported.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QStringList>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QTreeWidget;
class tEsriExport;
class tProjekt;

class TExportGisForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  // The settings of one kind: every attribute its shapes have, and those chosen.
  class tExportKlic {
  public:
    explicit tExportKlic(const QString& aNazev) : Nazev(aNazev) {}
    QString Nazev;
    // Sorted, without duplicates whatever their case.
    QStringList VlastnostiVsechny, VlastnostiZapnute;
    Boolean Zapnuto = true;
    void PridejVlastnost(const QString& aVlastnost, Boolean aZapnout);
  };

  explicit TExportGisForm(QWidget* aParent = nullptr);
  ~TExportGisForm() override;

  void Nastav(tProjekt* aProjekt);
  void PripravExport();
  void ZobrazKlice();
  void ZobrazVlastnosti();
  void UlozVlastnosti();
  void PovolAkce();
  // Writes the chosen kinds and closes; an error ends it with its message, the dialog
  // staying open.
  void aOkExecute() override;

  QTreeWidget *ePrvky, *eVlastnosti;
  QLineEdit *eSlozka, *ePrefixNazvu;
  QLabel* pChyba;
  QAction *aExport, *aVybratSlozku;

  tProjekt* fProjekt = nullptr;
  std::unique_ptr<tEsriExport> fExport;
  std::vector<std::unique_ptr<tExportKlic>> fNastaveni;
  Boolean PoziceZadana = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  tExportKlic* VybranyKlic() const;
};
