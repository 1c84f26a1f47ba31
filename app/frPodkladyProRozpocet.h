// The content of "Podklady pro rozpočet": the options of the documents on three pages,
// the new plants of the plan as a tree (a node per plant, under it a row per plant
// element with its size, specification, price list, unit price, count and price drawn
// from the element itself), and the commands: assign a price-list item, show the plants
// on the drawing, find the drawing's selected plant, and the documents as a printed
// report, a spreadsheet or text on the clipboard. The tree follows the project: it is
// rebuilt within 100 ms of any finished edit.
#pragma once

#include "core/Typy.h"
#include "project/NastaveniProjektu.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAction;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TZobrazeniForm;
class tObjektTV;
class tPolozkyPodkladu;
class tProjekt;

class TfrPodkladyProRozpocetFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrPodkladyProRozpocetFrame)
public:
  // The columns of the tree, from the name on.
  enum tSloupec { xNazev, xVelikost, xSpecifikace, xCenik, xCenaKs, xPocet, xCena, PocetSloupcu };

  explicit TfrPodkladyProRozpocetFrame(QWidget* aParent = nullptr);
  ~TfrPodkladyProRozpocetFrame() override;

  // The plan window the documents are of; its project's stored options go into the
  // controls. "Zobrazit" works only for a plan.
  void Nastav(TZobrazeniForm* aOkno);
  TZobrazeniForm* Okno() const;
  tProjekt* Projekt() const;
  void NastavParametry(const tPodkladyProRozpocet_Nastaveni& aNastaveni);
  void ZiskejParametry(tPodkladyProRozpocet_Nastaveni& aNastaveni) const;

  // Rebuilds the tree from the project, keeping collapsed plants collapsed and the
  // selected element selected.
  void SestavStrom();
  // SestavStrom when the project has changed since the last one.
  void TestujZmeny();
  void NastavRozbaleni(Boolean aRozbalit);
  // Scrolls so that the node shows about in the middle.
  void UkazUzel(QTreeWidgetItem* aUzel);
  // The icon of aDock, and where the option pages go: above the tree in a window, beside
  // it in the low panel, so that the tree keeps the panel's height.
  void NastavDokovani(Boolean aDokovano);

  // The element of a row; none for a plant's node or an element no longer in the plan.
  tObjektTV* PrvekUzlu(const QTreeWidgetItem* aUzel) const;
  // The texts of an element's row by column; empty for an element that is no plant.
  QStringList TextyRadku(tObjektTV& aPrvek) const;

  void aPridatExecute();
  void aZobrazitExecute();
  void aRozbalitVseExecute() { NastavRozbaleni(true); }
  void aSbalitVseExecute() { NastavRozbaleni(false); }
  void aVykresExecute();
  void aNajitExecute();
  void aTiskFRExecute();
  // Answers the workbook written (opened on the desktop when aSoubor is empty).
  QString aExcelExecute(const QString& aSoubor = {});
  void aKopirovatExecute();

  QTabWidget* Pages;
  QButtonGroup *eVelikosti, *ePorizovaciNaklady, *eRaditPodle;
  QCheckBox *eCisla, *eCesky, *eCeniky, *eHmotnosti, *eNazev, *eRozlisitTypy, *eZtratne, *eRaditSkupiny, *eJenViditelne;
  QTreeWidget* eTree;
  QAction *aPridat, *aZobrazit, *aRozbalitVse, *aSbalitVse, *aDock, *aVykres, *aNajit, *aTiskFR, *aExcel, *aKopirovat;
  // Every 100 ms; the form docks on aDock.
  QTimer* Timer;
  // The project's operation number the tree was built at.
  Integer PosledniOp = -1;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  // A new item list with the controls' options.
  void PripravPolozky(tPolozkyPodkladu& aPolozky);
  // The node of the last selected row; none without a selection.
  QTreeWidgetItem* PosledniVybrany() const;

  QPointer<TZobrazeniForm> fOkno;
  // The option pages and the tree.
  QBoxLayout* fObsah = nullptr;
  tPodkladyProRozpocet_Nastaveni PracNastaveni;
};
