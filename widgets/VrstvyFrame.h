// The layer picker used inside other dialogs: the project's layers in their order, each
// with a tick box, its highlight mark, and icons that show and switch its visibility and
// lock at once on the project. A locked or hidden layer cannot be ticked. Typing part of a
// layer's name moves to the first layer whose name contains it.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class tProjekt;
class tVrstvaObj;
class tVrstvySeznamSerazeny;

class TfrVrstvyFrame : public QWidget {
  Q_OBJECT
public:
  enum tSloupec { sNazev, sZvyrazneni, sZobrazit, sZamknout, sPocetSloupcu };

  explicit TfrVrstvyFrame(QWidget* aParent = nullptr);
  ~TfrVrstvyFrame() override;

  // One row per layer of the project, in the layers' order; every layer that is neither
  // locked nor hidden starts ticked.
  void Nastav(tProjekt* aProjekt);
  // Clears aCil and adds the number of every ticked layer; nullptr does nothing.
  void DejVybraneVrstvy(std::vector<Integer>* aCil) const;
  // The name column takes the width the other columns leave, but at least 60 pixels.
  void PrizpusobSirkySloupcu();

  // Ticks every row whose box may be ticked; unticks every row.
  void aVybratVseExecute();
  void aVybratNicExecute();
  // A click on a row: in the visibility or lock column it switches that state of the
  // layer at once.
  void vstVrstvyNodeClick(int aRadek, int aSloupec);
  // The layer of a row and whether its box is ticked or may be ticked.
  tVrstvaObj* VrstvaRadku(int aRadek) const;
  Boolean JeZaskrtnuty(int aRadek) const;
  Boolean LzeZaskrtnout(int aRadek) const;
  void NastavZaskrtnuti(int aRadek, Boolean aZaskrtnuto);
  // A click on the icons changed a layer of the project since Nastav.
  Boolean ZmenilVrstvy() const { return fZmenilVrstvy; }

  tProjekt* fProjekt = nullptr;
  std::unique_ptr<tVrstvySeznamSerazeny> SeznamVrstev;

  QTreeWidget* vstVrstvy;
  QAction* aVybratVse;
  QAction* aVybratNic;
  // Shown while an incremental search runs, with the typed text.
  QWidget* pHledani;
  QLabel* eHledani;

protected:
  void resizeEvent(QResizeEvent* aUdalost) override;

private:
  QTreeWidgetItem* Radek(int aRadek) const;
  // The box of a locked or hidden layer is unticked and cannot be ticked; the others
  // keep or take aZaskrtnuto.
  void NastavStavRadku(QTreeWidgetItem& aRadek, Boolean aZaskrtnuto);
  void NaplnIkony(QTreeWidgetItem& aRadek);
  void Hledej(const QString& aZnaky);
  void KonecHledani();

  QString fHledany;
  QTimer fKonecHledani;
  Boolean fZmenilVrstvy = false;
};
