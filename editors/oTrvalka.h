// What the property dialogs of perennial plantings share, the flower bed's and the
// solitary flower's: the taxon chosen among the databank's perennials with its height,
// the plan flags, the number label, mulching, hatching (with the shortcut from the
// flower colour) and the tree-inventory texts. The two dialogs add their colours and
// their own sizes.
#pragma once

#include "databanks/Drevina.h"
#include "editors/VecForm.h"

#include <array>
#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class tRostlinaObj;
class tSrafovaniVPudoryseObj;
class TfrCenaFrame;
class TfrCislovaniUPrvkuFrame;
class TfrKotyFrame;
class TfrMulcovaniFrame;
class TfrSrafovaniFrame;

// What a perennial's databank record proposes for a new planting of it.
struct tNavrhTrvalky {
  std::array<TAlphaColor, 2> BarvyListu{};
  std::array<Byte, 2> VahyListu{};
  std::array<TAlphaColor, 5> BarvyKvetu{};
  std::array<Byte, 5> VahyKvetu{};
  // The record's palette indexes of the flower colours; 0 is none.
  std::array<Byte, 5> IndexyKvetu{};
  // Metres.
  Double Vyska = 0;
  Double KsNaM2 = 0;
  Boolean Stalezeleny = false;
};
tNavrhTrvalky NavrhTrvalky(const tDrevina& d);

// The palette colour of a databank colour index; 0 (no colour) for index 0.
TAlphaColor BarvaIndexuDb(Byte aIndex);

class TTrvalkaForm : public TVecForm {
  Q_OBJECT
public:
  TTrvalkaForm(const QString& aTitulek, const QString& aPopisekVysky, QWidget* aParent = nullptr);
  ~TTrvalkaForm() override;

  // Chooses the taxon among the perennials; a chosen one fills what its record proposes.
  void aTaxonExecute();
  // Names and the databank height range of the working taxon.
  virtual void ZobrazTaxon();
  void aSrafovaniPodleBarvyKvetuExecute();
  Integer ZjistiDuplicituInvKodu();

  QTabWidget* Pages;
  QLabel* eLat;
  QLabel* eCes;
  QLabel* eVyskaInfo;
  QPushButton* aTaxon;
  QLineEdit* eVyska;
  QCheckBox* eStalezeleny;
  QCheckBox* ePlanovana;
  QCheckBox* eKontrolovat;
  QCheckBox* eZahrnDoLeg;
  QLineEdit* eNadTerenem;
  TfrKotyFrame* frKoty;
  TfrCislovaniUPrvkuFrame* frKotaUpresneni;
  TfrCenaFrame* frCena;
  TfrMulcovaniFrame* frMulc;
  TfrSrafovaniFrame* frSrafovani;
  QPushButton* aSrafovaniPodleBarvyKvetu;
  QLineEdit* eInvKod;
  QWidget* pInvKodDuplicita;
  QLineEdit* eObvodKmene;
  QLineEdit* ePrumerKmene;
  QLineEdit* eNasazeniKoruny;
  QComboBox* eSadHodnota;
  QComboBox* eDidaktickaHodnota;
  QLineEdit* eZdravotniStav;
  QLineEdit* eDoporucenyZasah;
  QLineEdit* ePoznamkaKInventarizaci;

  // Rost is the working taxon: a plant, -1 none, -2 each element keeps its own.
  std::unique_ptr<tRostlinaObj> RostlinaPracovni;

protected:
  // The pages "Obecné" and "Upřesnění" for the descendant's own controls.
  QVBoxLayout* Obecne;
  QFormLayout* Upresneni;
  Boolean Programove = false;

  // The colour the hatching shortcut starts from.
  virtual TAlphaColor DejHlavniBarvuKvetu() const = 0;
  // Takes what the chosen taxon's record proposes.
  virtual void PouzijNavrh(const tNavrhTrvalky& aNavrh) = 0;

  // Fills the shared controls from the first element and the one the others are folded
  // into; a and b are the first and the combined plant data.
  void NastavSpolecne(const tRostlinaObj& a, const tRostlinaObj& b, Double aNad, Double bNad, Boolean aStalezeleny,
                      Boolean bStalezeleny, const tSrafovaniVPudoryseObj& aSraf, const tSrafovaniVPudoryseObj& bSraf);
  // Reads the shared entries into c; a bad entry raises before anything is written.
  void PrevezmiSpolecne(tRostlinaObj& c, Double& aNadTerenem);
  // Asks about an inventory code used elsewhere; false stops the OK.
  Boolean OverDuplicituInvKodu();
  // Writes the shared determined values of z into an element's data.
  void ZapisSpolecne(tRostlinaObj& t, const tRostlinaObj& z, Double& aNadTerenem, Double aNovaNad,
                     Boolean& aStalezeleny, tSrafovaniVPudoryseObj& aSraf) const;
  void showEvent(QShowEvent* aUdalost) override;
  void done(int aVysledek) override;
  void AkceNovehoPrvku() override;
  // Whether a new element whose taxon choice was cancelled is cancelled with it.
  virtual Boolean ZrusitBezTaxonu() const = 0;

private:
  // The inventory texts of the plant data with the boxes that edit them.
  using tTextInventarizace = std::pair<QString tRostlinaObj::*, QLineEdit*>;
  std::array<tTextInventarizace, 6> TextyInventarizace() const;
  QWidget* StranaObecne(const QString& aPopisekVysky);
  QWidget* StranaInventarizace();
};
