// The property dialog of the single plant (type code 1): the databank plant (taxon),
// age, height and width tied by the taxon's growth curve, own crown outline, felling,
// number label, mulching, hatching and the tree-inventory data. It opens at once when
// a plant is placed and then asks for the taxon; it also edits several plants at once.
#pragma once

#include "databanks/Drevina.h"
#include "editors/VecForm.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class tObjektTV;
class tRostlina;
class tRostlinaObj;
class TfrCenaFrame;
class TfrCislovaniUPrvkuFrame;
class TfrGpsFrame;
class TfrKodInventarizace;
class TfrZasahyFrame;
class TfrJednotliveRostlinyFrame;
class TfrKotyFrame;
class TfrKreslitVe3dVyberFrame;
class TfrMulcovaniFrame;
class TfrSrafovaniFrame;
class TfrFotografieKPrvkuFrame;
class TZnackaRostlinyFrame;
class tSrafovaniVPudoryseObj;

// Centimetres or years as stored in 16 bits, rounded; the far ends for values beyond them.
SmallInt NaSmallInt(Double aHodnota);
// A size typed in metres and kept in whole centimetres, 0 to 327,67 m; an empty box gives 0,
// a size outside the range is refused with the range message.
SmallInt CentimetryZEditu(QLineEdit* aEdit);

class TRostlinaForm : public TVecForm {
  Q_OBJECT
public:
  explicit TRostlinaForm(QWidget* aParent = nullptr);
  ~TRostlinaForm() override;

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // Chooses the taxon; a new plant whose choice is cancelled is cancelled with it.
  void AkceNovehoPrvku() override;
  void PovolOvladaciPrvky();

  // The growth links: each recomputes the other two sizes from the one edited.
  void eVekChange();
  void eVyskaChange();
  void eSirkaChange();
  void aTaxonExecute();
  void eVlastniTvarClick();
  // The own crown outline in its editor, with the databank's young crown to copy from.
  void aUpravitTvarKorunyExecute();
  void eObvodKmeneChange();
  void ePrumerKmeneChange();
  // A solid fill in the taxon's flower colour, shown in the hatching frame.
  void aSrafovaniPodleBarvyKvetuExecute();
  // How many other elements carry the typed inventory code; shows the warning.
  Integer ZjistiDuplicituInvKodu();
  // The inventory code as a prefix of photo file names, safe as a file name; with
  // aPovinny an empty code is refused.
  QString DejPrefixFotografii(Boolean aPovinny) const;
  void ZobrazTaxon();

  QTabWidget* Pages;
  QLabel* eLat;
  QLabel* eCes;
  QCheckBox* ePlanovana;
  QCheckBox* eKontrolovat;
  QCheckBox* eZahrnDoLeg;
  QWidget* eRozmery;
  QLineEdit* eVek;
  QLineEdit* eVyska;
  QLineEdit* eSirka;
  QCheckBox* eSvazat;
  QLineEdit* eKoef;
  TfrKreslitVe3dVyberFrame* frKreslit;
  QLineEdit* eKacet;
  QLineEdit* eMaxVyska;
  QLabel* eStdVyska;
  QLineEdit* eNadTerenem;
  QCheckBox* eVlastniTvar;
  QWidget* pTvar;
  QToolButton* pxTvar;
  QPushButton* aUpravitTvarKoruny;
  TZnackaRostlinyFrame* frZnacka;
  TfrCenaFrame* frCena;
  TfrKotyFrame* frKoty;
  TfrCislovaniUPrvkuFrame* frKotaUpresneni;
  QCheckBox* eKotaPresKmen;
  QCheckBox* eKotaVzdyDovnitr;
  TfrMulcovaniFrame* frMulc;
  TfrSrafovaniFrame* frSrafovani;
  QPushButton* aSrafovaniPodleBarvyKvetu;
  QLineEdit* eInvKod;
  QLineEdit* eObvodKmene;
  QLineEdit* ePrumerKmene;
  QLineEdit* eNasazeniKoruny;
  QLineEdit* ePrumerKorunyM;
  QComboBox* eSadHodnota;
  QComboBox* eDidaktickaHodnota;
  TfrKodInventarizace* frFyziologickeStari;
  TfrKodInventarizace* frFunkcniVyznam;
  TfrKodInventarizace* frEstetickyVyznam;
  TfrKodInventarizace* frZdravotniStav;
  TfrZasahyFrame* frZasahy;
  QLineEdit* ePoznamkaKInventarizaci;
  QWidget* pInvKodDuplicita;
  QLineEdit* eZdravotniStav;
  QCheckBox* ePoskozeniKorenu;
  QCheckBox* ePoskozeniKmene;
  QCheckBox* ePoskozeniKoruny;
  QLineEdit* eProvozniBezpecnost;
  TfrGpsFrame* frGpsSouradnice;
  QCheckBox* eGpsPoziceAutomaticky;
  QLineEdit* eDoporucenyZasah;
  // Hidden here; the row and group plantings show them.
  QCheckBox* eJednoduchyObrys;
  QWidget* pRozmisteni;
  TfrJednotliveRostlinyFrame* frJednotliveRostliny;
  // The photos of the one edited element; the page is hidden for several.
  TfrFotografieKPrvkuFrame* frFotografieKPrvku;
  QWidget* pgFotografieKPrvku;
  QCheckBox* eNeuvadetMnozstvi;

  // Rost: the taxon (-1 none or differing), Tvar: the own crown outline being edited.
  std::unique_ptr<tRostlinaObj> RostlinaPracovni;
  // The databank record of the working taxon, after ZobrazTaxon.
  tDrevina dr;

protected:
  // What the plant and the plantings keep beside the plant data, of one element.
  struct tSpolecne {
    const tRostlinaObj* r;
    Double NadTerenem;
    tKresleniRostlin Kreslit;
    const tSrafovaniVPudoryseObj* Srafovani;
  };
  // Fills the shared controls from the first element (a) and the combination of all
  // (b), in which a field differs from a exactly when some element differs.
  void NastavSpolecne(const tSpolecne& a, const tSpolecne& b);
  // NastavSpolecne from the edited elements of class T, with each listed field of T
  // combined as well; the combined copy, from which the caller fills the rest (with
  // the first element). Defined in KombinacePrvku.h.
  template <class T, class... Pole>
  std::unique_ptr<tObjektTV> NastavZPrvku(Pole... aPole);
  // Reads what all three dialogs share, before anything is written; false when the
  // user chose to correct the inventory code.
  Boolean PrectiSpolecne(tRostlinaObj& n, Double& aNadTerenem);
  // One element with a mulch thickness but no radius: asks aOtazka; false stays open.
  Boolean PotvrdMulcovani(const tRostlinaObj& n, const QString& aOtazka) const;
  // One element's shared values, each only where the dialog holds one.
  void ZapisSpolecne(const tRostlinaObj& n, Double aNadTerenem, tRostlinaObj& r, Double& NadTerenem,
                     tKresleniRostlin& Kreslit, tSrafovaniVPudoryseObj& Srafovani) const;
  // aZapis for every edited element in order; then, also when one failed, the elements
  // hear of the change and the project remembers the mulch material; closes with OK.
  void ZapisVsem(const QString& aMulcovaciMaterial, const std::function<void(Integer)>& aZapis);
  // Rows for the plantings' spacing on the page "Obecné údaje".
  QFormLayout* lVysadba;
  Boolean Nastavuji = false;

  void OKClick() override;
  void showEvent(QShowEvent* aUdalost) override;
  void done(int aVysledek) override;

private:
  void Vytvor();
  QWidget* StranaObecne();
  QWidget* StranaUpresneni();
  QWidget* StranaCislovani();
  QWidget* StranaInventarizace1();
  QWidget* StranaInventarizace2();
  QWidget* StranaOsetreni();
  // Fills the plant-data controls from the first and the combined plant data.
  void NastavUdajeRostliny(const tRostlinaObj& Prvni, const tRostlinaObj& Dalsi);
  // Reads every control into aCil; a bad entry raises before anything is written.
  void PrevezmiUdajeRostliny(tRostlinaObj& aCil);
  // Writes into an element's plant data what the dialog holds.
  void ZapisUdajeRostliny(tRostlinaObj& aCil, const tRostlinaObj& aZdroj) const;
  // Asks when the inventory code is used elsewhere; false stops the OK.
  Boolean OverDuplicituInvKodu();
  Boolean MaFotografie() const;
  // The grade pickers with the plant data's fields they edit.
  std::array<std::pair<TfrKodInventarizace*, Byte tRostlinaObj::*>, 4> KodyInventarizace() const;
  void PrekresliTvar();
  tRostlina* Rostlina(Integer aIndex) const;

  Boolean Programove = false;
};
