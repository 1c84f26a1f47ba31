// Choosing a picture of the built-in library for the 3D views: the chooser with the
// categories on the left and a grid of thumbnails on the right, and the frame that
// shows the chosen picture and opens the chooser.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QGroupBox>
#include <functional>
#include <vector>

class QTableWidget;
class QTreeWidget;
class QLabel;
namespace VlozeneObrazkyDat {
class tVlozenyObrazek;
}

// A thumbnail of the picture file at most aVelikost pixels either way, centred on a
// square of the window colour; the thumbnail comes from the program's thumbnail cache.
QImage MalyObrazek(const QString& aSoubor, Integer aVelikost);

class TVlozeneObrazkyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TVlozeneObrazkyForm(QWidget* aParent = nullptr);

  QTreeWidget* eKategorie;
  QTableWidget* grVlozeneObrazky;
  // "- vše -" first, then the categories in the order of their first picture.
  std::vector<std::vector<const VlozeneObrazkyDat::tVlozenyObrazek*>> ObrazkyVKategoriich;
  Integer OznacitID = -1;
  Integer vyb_ID = 0;

  // Shows the chooser with aLastID preselected; OK leaves the choice in vyb_ID.
  TModalResult Vyber(SmallInt aLastID);
  // The picture list of the selected category; nullptr without one.
  const std::vector<const VlozeneObrazkyDat::tVlozenyObrazek*>* VybranaKategorie() const;
  Integer PocetSloupcu() const { return fSloupcu; }
  // Lays the grid out again for its width, keeping the current picture.
  void ObnovMrizku();
  void aOkExecute() override;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void resizeEvent(QResizeEvent* aUdalost) override;

private:
  void NaplnKategorie();
  void NastavMrizku(Integer aIndex, const std::vector<const VlozeneObrazkyDat::tVlozenyObrazek*>& aSeznam);
  void OznacPodleID();
  Integer AktualniIndex() const;
  void PovolOK();

  Integer fSloupcu = 1;
};

// The columns of a grid of aSirka pixels with aCara pixel lines and a vertical scroll
// bar of aPosuvnik pixels, for cells of aBunka pixels.
Integer SloupcuMrizky(Integer aSirka, Integer aCara, Integer aPosuvnik, Integer aBunka);

class TfrVlozenyObrazekFrame : public QGroupBox {
  Q_OBJECT
public:
  explicit TfrVlozenyObrazekFrame(QWidget* aParent = nullptr);

  // 0 or less: none.
  void Nastav(Integer aID);
  Integer VybraneID() const { return fID; }
  // After the user chose a picture in the chooser.
  std::function<void()> Vybral;
  void aVybratObrazekExecute();
  // The chooser, made at the first use.
  TVlozeneObrazkyForm* Obrazky() const { return fObrazky; }

private:
  void Prekresli();

  QLabel* imgVlozenyObrazek;
  Integer fID = 0;
  TVlozeneObrazkyForm* fObrazky = nullptr;
};
