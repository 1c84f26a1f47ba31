// "Připojený podklad z CADu (formát DXF)": one DXF drawing attached to the project as a
// background: its file and comment, its units, where it lies (with the helpers for
// drawings in S-JTSK and the plot's GPS position), its turn, where it shows, its
// colours, its line width and which of its layers are shown. OK writes the settings
// into the drawing; Storno changes none of them.
#pragma once

#include "core/Typy.h"
#include "exchange/Dxf.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class tBarva;
class tProjekt;

class ToPripojeneDXFForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit ToPripojeneDXFForm(QWidget* aParent = nullptr);

  // The drawing is the caller's. With aNovy the file dialog opens as the form shows.
  void Nastav2(tDxf* aPodklad, Boolean aNovy, tProjekt* aProjekt);
  void aOkExecute() override;
  // A file loaded here is dropped again, so that the drawing shows its own file with
  // its layers as they were the next time it is drawn.
  void aStornoExecute() override;

  // The file dialog; false when the user cancelled it.
  Boolean VyberSoubor();
  void ZnovuOtevrit();
  void NaplnHladiny(Boolean aPodleVrstev);
  void ZobrazExtremy();
  enum tDruhPosunu { dpMedian, dpPrumer, dpExtremy };
  void NastavPosun(tDruhPosunu aDruh);
  void VyhodnotPosun();
  void AktualizujAkce();
  // The next (or previous) layer from the selected one whose name holds the search text.
  void NajdiHladinu(Integer aOd, Boolean aZpet);
  Boolean PoziceHledanehoTextu(const QString& aNazev) const;
  void NastavZaskrtnutiHladin(TColor aBarva, Boolean aZaskrtnout);
  // The clipboard text of the units, shift and turn.
  QString NastaveniProSchranku() const;

  QTabWidget* Stranky;
  QLineEdit *eSoubor, *eKomentar, *eDelitel, *ePosunX, *ePosunY, *ePosunZ, *eRotace, *eRotaceDoporucena;
  QRadioButton *eMetry, *eCentimetry, *eMilimetry, *eJine;
  QLabel *xMinX, *xMaxX, *xMinY, *xMaxY, *xMinZ, *xMaxZ, *xPrumerX, *xPrumerY, *xPrumerZ, *xMedianX, *xMedianY,
      *xMedianZ;
  QPlainTextEdit* xNezname;
  QCheckBox *eZobrazit2D, *eZobrazit3D, *eZobrazitVPopredi;
  QListWidget* eHladiny;
  QLineEdit* eHledanyNazevHladiny;
  QRadioButton *eBarvy2DPodklad, *eBarvy2DVybrana, *eBarvy3DPodklad, *eBarvy3DVybrana;
  tBarva *eBarva2D, *eBarva3D;
  QComboBox* eMinTloustkaCary2D;
  QAction *aSoubor, *aZnovuOtevrit, *aPosunMedian, *aPosunPrumer, *aPosunExtremy, *aPosunDleGps,
      *aPouzitDoporuceneOtoceni, *aNastavitGpsPozici, *aZobrazitVse, *aSkrytVse, *aZobrazitStejnouBarvu,
      *aSkrytStejnouBarvu, *aNajitPredchozi, *aNajitNasledujici, *aSeradit, *aKopirovatNastaveni;

  Boolean NeniPrvne = false;
  Boolean Novy = false;
  tDxf* DXF = nullptr;
  tDxfLimitsWithSum AktLimits;
  Boolean LimitZjisten = false;
  Boolean PosunOdhadnutNaJtsk = false;
  Double PosunX = 0, PosunY = 0;
  tProjekt* Pr = nullptr;
  QString HledanyNazevHladiny;
  // A file was loaded into the drawing by this dialog.
  Boolean NacetlSoubor = false;
  // The file the drawing holds: OK reads the file of eSoubor first when it names another.
  QString NactenySoubor;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  // Loads the file of eSoubor with the wait cursor.
  void Nacti(Boolean aObnovitViditelnostVrstev);
  // Before the first load here: the layers shown so far, for Storno to bring back.
  void ZapamatujViditelnostVrstev();
  // Extents, labels and the memo of what was not read, after a load.
  void PoNacteni(const QStringList& aNezname);
  void ZjistiLimity();
  Double Delitel() const;
  void NastavJednotku(Double aDelitel);
  QListWidgetItem* VybranaHladina() const;
  TColor DejBarvuHladiny(const QListWidgetItem* aPolozka) const;
};
