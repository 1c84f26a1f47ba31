// "Pohledy": the project's saved 3D views in the user's order, with a preview; shows,
// removes, reorders and exports them, starts new ones and saves the current 3D view as a
// new view or into an existing one. What the main window has to do after it closes
// (open a 3D window, insert a new view, send a command) it leaves in the vyb_ fields.
#pragma once

#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class tMrizkaSPresouvanim;
class tOkno;
class tPohled;
class tProjekt;

// Views by their place in the user's list, then by their element id.
void SeradPohledy(std::vector<tPohled*>& aPohledy);
// Every view gets its index in the list as its place.
void PrecislujPohledy(const std::vector<tPohled*>& aPohledy);

class TPohledyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TPohledyForm(QWidget* aParent = nullptr);
  ~TPohledyForm() override;

  void Nastav(tProjekt& aProjekt, tOkno* aOkno);
  void NastavAktAxon(const tParAxonometrie0Obj& aPar);
  void NastavAktPersp(const tParPerspektiva0Obj& aPar);

  // The view of the selected row; nullptr for none.
  tPohled* VybranyPohled() const;
  void VyberPohled(const tPohled* aPohled);
  void UpravAkce();
  // The preview of the selected view, unless it already shows and no refresh is asked.
  void Nahled();

  void Zobrazit();
  void Upravit();
  void Odstranit();
  void Exportovat();
  void HromadnyExport();
  void NovyPohled(Integer aPrikaz);
  void UlozitAktualni(Integer aExAkt);
  void Zmenit();
  void SeraditAbecedne();
  void Posunout(Integer aSmer);
  // A row dragged from row aOdkud to row aKam of the grid.
  void Presun(Integer aOdkud, Integer aKam);
  void Zavrit();

  void aOkExecute() override { Zavrit(); }
  void aStornoExecute() override { Zavrit(); }

  tProjekt* pProjekt = nullptr;
  tOkno* pOkno = nullptr;
  std::vector<tPohled*> SeznamPohledu;
  // The current 3D view handed over: 0 none, 1 axonometric, 2 perspective.
  Integer ExAkt = 0;
  tParAxonometrieObj AktAxonObj;
  tParPerspektivaObj AktPerspObj;
  Boolean Zmenil = false;
  const tPohled* LastNahled = nullptr;
  Boolean NahledObnovit = false;
  const QString OrgNahledHint = tr("Poklepáním náhled aktualizujte");

  // What the caller does once the dialog is closed.
  tPohled* vyb_Zobrazit = nullptr;
  Integer vyb_Prikaz = 0;
  std::unique_ptr<tPohled> vyb_NovyPohled;

  tMrizkaSPresouvanim* Grid;
  QLabel* eNahled;
  QCheckBox* eNahledPovolen;
  QTimer* Timer;
  QProgressBar* eProgress;
  QPushButton* bNovyAktualni;
  QAction *aZobrazit, *aUpravit, *aOdstranit, *aExportovat, *aHromadnyExport, *aZavrit, *aZmenit;
  QAction *aNovyPerspektiva, *aNovyAxonometrie, *aNovyAktualniPerspektiva, *aNovyAktualniAxonometrie;
  QAction *aSeraditAbecedne, *aPosunoutNahoru, *aPosunoutDolu;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void VytvorAkce();
  void VytvorOvladaciPrvky();
  void NaplnMrizku();
  // After a change of the list: the rows, the actions and a fresh preview soon.
  void PoZmene();
  void Ukonci();
};
