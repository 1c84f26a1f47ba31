// What the dialogs of ways, water and ground share: a grid of labelled boxes, the
// samples of the materials the dialog owns (loaded from the first element and combined
// with the others; a material left unset is not written) and the hatching frame.
#pragma once

#include "editors/SmiseneHodnoty.h"
#include "editors/VecForm.h"
#include "editors/frSrafovani.h"
#include "elements/SrafovaniVPudorysu.h"
#include "resources/Material.h"
#include "widgets/SloupceStranky.h"

#include <memory>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class TfrMaterialUkazkaFrame;

class TStavbyForm : public TVecForm {
  Q_OBJECT
public:
  TStavbyForm(const QString& aTitulek, QWidget* aParent);
  ~TStavbyForm() override;

protected:
 QLineEdit* Edit(const char* aJmeno, const QString& aPopis, const QString& aNapoveda = {});
 QCheckBox* Zaskrtavatko(const char* aJmeno, const QString& aText, const QString& aNapoveda = {});
 // A material owned by the dialog, shown by a sample with the button's caption.
 tMaterial* PridejMaterial(const char* aJmeno, const QString& aTlacitko);
 TfrSrafovaniFrame* PridejSrafovani();
 // A whole row of the grid.
 void PridejRadek(QWidget* aPrvek);
 // What follows goes into a new column to the right, so that a dialog with many boxes
 // fits a laptop's screen without scrolling.
 void DalsiSloupec();
 // Writes through aZapis, tells the elements also when it failed, then closes with OK.
 template <class F>
 void ZapisAUkonci(F aZapis) {
   try {
     aZapis();
   } catch (...) {
     Zmenil();
     throw;
   }
   Zmenil();
   UkonciOK();
  }

  // The grid of the current column.
  QGridLayout* fMrizka = nullptr;
  int fRadek = 0;

private:
  std::vector<std::unique_ptr<tMaterial>> fMaterialy;
  tSloupceStranky fSloupce;
};

// The material of the first element combined with every other one's.
template <class T, class F>
void NactiMaterial(const tSmiseneHodnoty<T>& h, tMaterial* aCil, F aPole) {
  if (!h.Prvni()) return;
  aCil->Assign(&aPole(*h.Prvni()));
  for (const T* p : h.Prvky) aCil->Kombinuj(&aPole(*p));
}

// The first element's hatching and the fields in which all agree.
template <class T>
void NactiSrafovani(const tSmiseneHodnoty<T>& h, TfrSrafovaniFrame* aFrame) {
  if (!h.Prvni()) return;
  tSrafovaniVPudoryseObj druhe = *h.Prvni()->Srafovani;
  for (const T* p : h.Prvky) druhe.Kombinuj(*h.Prvni()->Srafovani, *p->Srafovani);
  aFrame->Nastav(h.Prvni()->Srafovani.get(), &druhe);
}

// Unless the user left the material unset.
inline void ZapisMaterial(const tMaterial* aMaterial, tMaterial& aCil) {
  if (aMaterial->Typ != tmNezadany) aCil.Assign(aMaterial);
}
