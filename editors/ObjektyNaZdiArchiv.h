// The archive of ready-made windows, doors and bands that the wall-object editor offers
// ("Z archivu..."): read once at start-up from Onz1.dat in the data folder, and the
// window that shows its items as drawn previews in a grid.
#pragma once

#include "constructions/ObjektyNaZdi.h"
#include "core/Typy.h"

#include <QCoreApplication>
#include <QDialog>
#include <memory>
#include <vector>

class TStream;
class QAction;
class QTableWidget;
class QPushButton;

struct tObjektNaZdiArchiv {
  Integer fPoradi = 0;
  tObjektNaZdi fObjektNaZdi;

  void Get(TStream& s);
  void Put(TStream& s) const;
};

class tObjektyNaZdiArchiv {
  Q_DECLARE_TR_FUNCTIONS(tObjektyNaZdiArchiv)
public:
  std::vector<std::unique_ptr<tObjektNaZdiArchiv>> Polozky;

  Integer Count() const { return static_cast<Integer>(Polozky.size()); }
  // Replaces the items by the file's. A missing file or a wrong signature leaves the
  // archive empty without a word; a damaged item is reported with the path and the
  // items before it stay.
  void NactiZeSouboru(const QString& aSoubor);
  // A backup of the old file first.
  void ZapisDoSouboru(const QString& aSoubor) const;
  // Appends the counted items; the item that fails to read is dropped.
  void Get(TStream& s);
  void Put(TStream& s) const;
};

// The archive of the running program.
tObjektyNaZdiArchiv& ArchivObjektuNaZdi();

// The name of an archive's item as the program shows it and gives it to a new object: the
// shipped items' in the interface's language, any other as the archive has it.
QString NazevZArchivu(const QString& aNazev);

class TObjektyNaZdiArchivFrmForm : public QDialog {
  Q_OBJECT
public:
  explicit TObjektyNaZdiArchivFrmForm(QWidget* aParent = nullptr);

  // The chosen item's index, valid after OK.
  Integer vyb_Index = 0;
  QTableWidget* Grid;
  QPushButton* btnOk;
  QPushButton* btnStorno;
  // The grid's popup menu: "&Použít", a separator and the hidden "O&dstranit".
  QAction* aPouzit;
  QAction* aOdstranit;

  // Columns by the grid's width, rows for every item; the current item stays current.
  void UpravRozlozeniMrizky();
  // The item index of the cell, -1 for a cell without one.
  Integer DejIndexBunky(int aSloupec, int aRadek) const;
  void aPouzitExecute();

protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  void AktualizujAkce();
};
