// What the lists of attached backgrounds (DXF drawings, shapefiles) share: a grid with
// a heading row, the background's 2D and 3D switches in columns 1 and 2 (a click there
// toggles them), switching all of them at once, the switch that hides every background
// of the project, and buttons and a popup menu for the actions. Zmeneno tells the
// caller to redraw the project's windows.
#pragma once

#include "core/Typy.h"
#include "platform/ModalniBeh.h"

#include <QDialog>
#include <initializer_list>
#include <vector>

class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QTableWidget;
class tVykres;

// The plot's GPS position in green, or aNezadana in red when the drawing has none.
void ZobrazStavGpsPozemku(QLabel* aStav, const tVykres& aVykres, const QString& aNezadana);

class TSeznamPodkladuForm : public QDialog {
  Q_OBJECT
public:
  TModalResult ShowModal();

  // The switch of the background of a grid row; nullptr for the header and rows past
  // the list.
  virtual Boolean* Zobrazeni(Integer aRadek, Boolean a3D) const = 0;
  virtual Integer PocetPodkladu() const = 0;
  // Fills the grid from the list; AktualizujAkce at the end.
  virtual void ObnovSeznam() = 0;
  virtual void AktualizujAkce();
  void PrepniZobrazeni2D(Integer aRadek) { PrepniZobrazeni(aRadek, false); }
  void PrepniZobrazeni3D(Integer aRadek) { PrepniZobrazeni(aRadek, true); }
  void NastavZobrazeni2DVse(Boolean aZapnout) { NastavZobrazeniVse(false, aZapnout); }
  void NastavZobrazeni3DVse(Boolean aZapnout) { NastavZobrazeniVse(true, aZapnout); }

  QTableWidget* Grid;
  QCheckBox* ePovolitZobrazeni;
  Boolean Zmeneno = false;

protected:
  // The actions every list has; the lists name and caption them in their own words.
  struct tAkce {
    QAction *Pridat, *Nastavit, *Odstranit, *Zobrazit2D, *Zobrazit3D, *Vse2D, *Nic2D, *Vse3D, *Nic3D,
        *ImportovatTeren, *Zavrit;  // ImportovatTeren may be nullptr
  };
  TSeznamPodkladuForm(const QString& aTitulek, const QString& aPovolitZobrazeni, QWidget* aParent);
  // Connects the actions, puts aTlacitka beside the grid and aMenu into its popup menu
  // (nullptr is a separator). Actions that need a selected background are aVybrany;
  // aNeprazdny need a non-empty list.
  void Sestav(const tAkce& aAkce, std::initializer_list<QAction*> aTlacitka, std::initializer_list<QAction*> aMenu,
              std::initializer_list<QAction*> aVybrany, std::initializer_list<QAction*> aNeprazdny);
  virtual void Pridat() = 0;
  virtual void Nastavit() = 0;
  virtual void Odstranit() = 0;
  virtual void ImportovatTeren() = 0;
  Integer VybranyRadek() const;
  // The grid with its heading and the rows; the switches of row r as check cells.
  void PripravRadky(const QStringList& aHlavicka);
  void ZobrazPrepinace(Integer aRadek);
  QGridLayout* Rozlozeni;

private:
  void PrepniZobrazeni(Integer aRadek, Boolean a3D);
  void NastavZobrazeniVse(Boolean a3D, Boolean aZapnout);
  std::vector<QAction*> fVybrany, fNeprazdny;
};
