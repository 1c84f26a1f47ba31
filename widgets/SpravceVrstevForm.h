// The layer manager: lists a project's layers in their order with visibility, lock,
// sleep, element count and number, and changes them at once on the project's layers.
// The same window chooses a layer, or edits the layer-visibility set of a print layout.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QString>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class tProjekt;
class tViditelnostVrstev;
class tVrstvaObj;
class tVrstvySeznamSerazeny;
class TVrstvaForm;

class TVrstvyForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TVrstvyForm(QWidget* aParent = nullptr);
  ~TVrstvyForm() override;

  // aVybira: choose a layer; aSmiMenit: layers may change; aNastavitVrstvu: the layer
  // whose row is selected first (-1 none); aViditelnostVrstev: the caller's set to edit
  // (nullptr: the project's own visibility).
  void Nastav(tProjekt* aPr, Boolean aVybira, Boolean aSmiMenit, SmallInt aNastavitVrstvu,
              tViditelnostVrstev* aViditelnostVrstev);

  // Rebuilds the rows and brings the controls and actions up to date.
  void Obnov();
  void UpravAkce();

  // The layer of the selected row, nullptr when no row is selected.
  tVrstvaObj* VybranaVrstva() const;
  // Its number, -1 when no row is selected.
  Integer VybraneCislo() const;
  void VyberRadekVrstvy(Integer aCisloVrstvy);
  Boolean JeViditelna(Integer aCisloVrstvy) const;

  // Commands.
  void PrepniZobrazeni();
  void PrepniZamceni();
  void PrepniUspani();
  void Pridat();
  void PridatKopii();
  void Upravit();
  void Odstranit();
  void NastavPracovni(SmallInt aCisloVrstvy);
  void NastavZvyrazneni(Byte aBarva);
  void Posun(Integer aOdkud, Integer aKam);
  void SeraditAbecedne(Boolean aSestupne);
  void UspaneNaKonec();
  void PoradiPrvku(Boolean aPrvniNavrch);
  void NastavVsem(Boolean aViditelnost, Boolean aHodnota);
  void ZobrazeniPodleProjektu();
  // The layers shown as the print layout the user chooses shows them.
  void ZobrazeniPodleRozvrzeni();
  void Hledej(Integer aOd, Integer aKrok);
  // "Zavřít" of the manager: a hidden working layer stops being the working layer.
  void Zavrit();

  void aOkExecute() override;
  void aStornoExecute() override;
  void reject() override;
  void done(int aVysledek) override;

  tProjekt* pr = nullptr;
  SmallInt fNastavitVrstvu = -1;
  Boolean Vybira = false;
  Boolean SmiMenit = false;
  Boolean SmiMenitZobrazeni = false;
  tViditelnostVrstev* ViditelnostVrstev = nullptr;
  std::unique_ptr<tViditelnostVrstev> TempViditelnostVrstev;
  std::unique_ptr<tVrstvySeznamSerazeny> SeznamVrstev;
  Boolean SeznamVrstevBarevneOdliseni = false;
  QString HledanyNazevVrstvy;
  SmallInt vyb_Vrstva = -1;
  Boolean vyb_Viditelna = false;
  Boolean MaPrekreslit = false;

  QTableWidget* Mrizka;
  QWidget* pPracovniVrstva;
  QLabel* lPracovniVrstva;
  QLineEdit* eHledat;
  QToolButton* btnPracovni;

  QAction* aZobrazit;
  QAction* aZamknout;
  QAction* aUspat;
  QAction* aPridat;
  QAction* aPridatKopii;
  QAction* aUpravit;
  QAction* aOdstranit;
  QAction* aNastavitPracovni;
  QAction* aZadnaPracovni;
  QAction* aZobrazeniPodleProjektu;
  QAction* aZobrazeniPodleRozvrzeni;
  // None, red, orange, yellow, green, blue, violet, grey.
  std::array<QAction*, 8> aBarvy;
  QAction* aPosunoutNahoru;
  QAction* aPosunoutDolu;
  QAction* aSeraditAbecedneAZ;
  QAction* aSeraditAbecedneZA;
  QAction* aSeraditUspaneNakonec;
  QAction* aPoradiPrvkuPrvniDospod;
  QAction* aPoradiPrvkuPrvniNavrch;
  QAction* aZobrazitVse;
  QAction* aSkrytVse;
  QAction* aZamknoutVse;
  QAction* aOdemknoutVse;
  QAction* aNajitPredchozi;
  QAction* aNajitNasledujici;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void VytvorAkce();
  void VytvorOvladaciPrvky();
  void NaplnRadek(Integer aRadek);
  // A change of the project's layers: redraw on close and mark the project changed.
  void ZmenaVrstev();
  // Shows a new or copied layer in the settings dialog and appends it on OK.
  void PridejNovou(std::unique_ptr<tVrstvaObj> aVrstva, Integer aKopieZ);
  TVrstvaForm& DialogVrstvy();
  void KlikNaBunku(int aRadek, int aSloupec);
  void DvojklikNaBunku(int aRadek, int aSloupec);

  std::unique_ptr<TVrstvaForm> fVrstva;
};

// Palette indexes of the highlight marks in the order of TVrstvyForm::aBarvy.
inline constexpr std::array<Byte, 8> BarvyZvyrazneniVrstev{255, 210, 214, 228, 157, 153, 183, 243};
