// What the dialogs that take terrain points from an attached background (a DXF drawing,
// a shapefile) share: the list of backgrounds and the target terrain of the window, the
// altitude of zero, the counts and heights of the background's points, the options that
// make points auxiliary, and the import itself: one undo step of the window, a redraw
// and the closing message with the counts of normal and auxiliary points added.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <algorithm>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class tOkno;
class tProjekt;
class tTeren;
struct tJtskBodObj;
struct tJtskSpojniceObj;
struct tVolbyImportuBodu;

// The position of a background in the dialog's list, -1 when it is not there.
template <class T>
int PoradiPodkladu(const std::vector<T*>& aPodklady, const T* aPodklad) {
  const auto i = std::find(aPodklady.begin(), aPodklady.end(), aPodklad);
  return aPodklad && i != aPodklady.end() ? static_cast<int>(i - aPodklady.begin()) : -1;
}
// The background at a position of the list, nullptr for none.
template <class T>
T* PodkladNaPoradi(const std::vector<T*>& aPodklady, int aPoradi) {
  return aPoradi >= 0 && static_cast<size_t>(aPoradi) < aPodklady.size() ? aPodklady[static_cast<size_t>(aPoradi)]
                                                                          : nullptr;
}

class TImportTerenuZPodkladuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  // Counts and heights of the selected background's points; a background that cannot
  // be read says why and counts nothing.
  void SpocitejStatistiku();
  virtual void ZobrazStatistiku();
  // "Importovat".
  void aOkExecute() override;

  QComboBox* ePodklad;
  QLabel *eTeren, *ePocetBoduSVyskou, *ePocetBoduBezVysky, *eAbsVyskaMin, *eAbsVyskaMax, *eRelVyskaMin,
      *eRelVyskaMax, *eSpustitZTerenu;
  QLineEdit* eNadmorskaVyskaNuly;
  QCheckBox *eNuloveJenPomocne, *eVsechnyJenPomocne;

  tProjekt* Projekt = nullptr;
  tOkno* Okno = nullptr;
  tTeren* Teren = nullptr;
  Double AbsVyskaMin = 1e20, AbsVyskaMax = -1e20;
  Integer PocetBoduSVyskou = 0, PocetBoduBezVysky = 0;

protected:
  // aJmenoSeznamu names the list of backgrounds (eDxf, eShp).
  TImportTerenuZPodkladuForm(const QString& aTitulek, const char* aJmenoSeznamu, QWidget* aParent);
  // The project, the view window of the background list (its terrain model is the
  // target), the texts of the backgrounds and the one selected (-1 for none).
  void NastavPodklady(tProjekt* aProjekt, tOkno* aOkno, const QStringList& aPodklady, int aVychozi);
  int VybranyPodklad() const;
  // Fills the counts and heights from the selected background; called after they are
  // cleared, also when nothing is selected.
  virtual void ZapocitejPodklad() = 0;
  // The points (and lines) of the selected background to add, with the options of the
  // kind of background; raises what reading the background raises.
  virtual void PripravImport(std::vector<tJtskBodObj>& aBody, std::vector<tJtskSpojniceObj>& aSpojnice,
                             tVolbyImportuBodu& aVolby) = 0;
  virtual QString ZpravaBezPodkladu() const = 0;
  void showEvent(QShowEvent* aUdalost) override;

  // The main panel's rows; a descendant adds its own below them.
  QGridLayout* Mrizka;
  int DalsiRadek = 0;
};
