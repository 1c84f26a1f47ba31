// "Ceníky rostlin": the catalogue of price lists, and "Ceník": the items of one list.
// Both maintain the lists and together pick a price item for the plant dialog.
#pragma once

#include "core/Typy.h"
#include "databanks/Ceniky.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <optional>

#include <QCoreApplication>

class QAction;
class QTableWidget;
class TCenikPolozkaForm;

class TCenikForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TCenikForm)
public:
  explicit TCenikForm(QWidget* aParent = nullptr);
  ~TCenikForm() override;

  // aNovaPolozka: a prepared item that the first "Přidat" starts from (once).
  void Nastav(tCenik* aCenik, const tPolozkaCeniku* aNovaPolozka, Boolean aSmiUpravit);
  // Shows the list as a picker, the item of the plant, specification and height
  // selected; on OK aVybIndex is the picked item.
  TModalResult VyberPolozku(SmallInt aRost, SmallInt aSpecifikace, SmallInt aVyska, Integer& aVybIndex);

  // The current item's index, -1 for none.
  Integer Aktualni() const;
  void Obnov(Integer aVybrat);
  void Pridej(Boolean aKopie);
  void Uprav();
  void Odstran();
  void OdstranVse();
  void KopirujDoSchranky();
  // The items as a workbook; without a file name the spreadsheet program opens it.
  void ExportujDoExcelu(const QString& aSoubor = {});
  void aOkExecute() override;
  void aStornoExecute() override;

  QTableWidget* grPolozky;
  QAction *aPridat, *aPridatKopii, *aUpravit, *aOdstranit, *aOdstranitVse, *aKopirovat, *aExportovat;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void UpravAkce();
  // Opens the item dialog; on OK the item joins the list unless another holds its
  // identifying values (aIndex: the item edited, -1 a new one).
  void UlozPolozku(tPolozkaCeniku aPolozka, Integer aIndex, Boolean aRovnouCena);
  QStringList Radek(const tPolozkaCeniku& p, Boolean aProSchranku) const;
  static QStringList Zahlavi();

  tCenik* Data = nullptr;
  TCenikPolozkaForm* fPo = nullptr;
  Boolean Vybira = false;
  Boolean SmiUpravit = false;
  SmallInt OldRost = -1, OldSpecifikace = 0, OldVyska = 0;
  std::optional<tPolozkaCeniku> OldNovaPolozka;
  Integer vyb_Index = -1;
};

class TDbfCenikyForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDbfCenikyForm)
public:
  explicit TDbfCenikyForm(QWidget* aParent = nullptr);

  // Picks an item: aCenik the 0-based list preselected (-1 none), the plant,
  // specification and height looked for, an item to offer as new (may be none); on OK
  // aVybCenik and aVybIndex are the picked list (0-based) and item.
  TModalResult VyberPolozku(Integer aCenik, SmallInt aRost, SmallInt aSpecifikace, SmallInt aVyska,
                            const tPolozkaCeniku* aNovaPolozka, Integer& aVybCenik, Integer& aVybIndex);

  Integer Aktualni() const;
  void Obnov(Integer aVybrat);
  void PridejCenik();
  void UpravPopis();
  void UpravPolozky();
  void aOkExecute() override;
  void aStornoExecute() override;

  QTableWidget* grCeniky;
  QAction *aPridat, *aUpravitPolozky, *aUpravitPopis;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void done(int aVysledek) override;

private:
  void UpravAkce();

  Boolean Vybira = false;
  SmallInt OldRost = -1, OldSpecifikace = 0, OldVyska = 0;
  std::optional<tPolozkaCeniku> OldNovaPolozka;
  Integer vyb_Cenik = -1, vyb_Index = -1;
};
