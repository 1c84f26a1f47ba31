// "Připojený podklad SHP (shape file)": the settings of attached shapefile backgrounds:
// the file and its note, the shift and rotation that place it (with the helpers for
// files in S-JTSK and the plot's GPS position), the symbol of points, the encoding of
// the attribute table and the colours and sizes in the plan and in 3D.
#pragma once

#include "editors/PosunJtsk.h"
#include "editors/VecForm.h"

#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class tBarva;
class tEsriShp;
class tVlozenyPodkladShp;

// The point-symbol picker: dot, circle, upright cross, diagonal cross, triangle, square.
class TfrZobrazeniBoduFrame : public QWidget {
  Q_OBJECT
public:
  explicit TfrZobrazeniBoduFrame(QWidget* aParent = nullptr);
  // The selected symbol, -1 for none.
  Integer Hodnota() const;
  void SetHodnota(Integer aHodnota);

  QComboBox* eSymbol;
};

class TVlozenyPodkladShpForm : public TVecForm {
  Q_OBJECT
public:
  explicit TVlozenyPodkladShpForm(QWidget* aParent = nullptr);
  ~TVlozenyPodkladShpForm() override;

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // One background, in a selection of the dialog's own.
  void Nastav1(tVlozenyPodkladShp* aPrvek, tOkno* aOkno, Boolean aNovy);

  // The file chooser; false when the user cancelled it.
  Boolean NajitSoubor();
  // Reads the file of eSoubor into TmpEsri; raises what the reader raises.
  void NactiTmpEsri();
  void ZobrazExtremy(const tEsriShp* aModel);
  void PosunPodleExtremu();
  void RozpoznejJtsk();

  QLineEdit *eSoubor, *ePoznamkaKPodkladu, *eShapeType, *ePosunX, *ePosunY, *ePosunZ, *eRotace, *eRotaceDoporucena,
      *eSymbolBodu2DVelikostPx, *eSymbolBodu3DVelikostM;
  QLabel *eX1, *eX2, *eY1, *eY2, *eZ1, *eZ2, *eStredX, *eStredY, *eStredZ;
  TfrZobrazeniBoduFrame* frSymbolBodu;
  QComboBox* eKodovaniZnakuVDbf;
  QCheckBox *eZobrazit2D, *eZobrazit3D;
  tBarva *eBarva2D, *eBarva3D;
  QAction *aNajitSoubor, *aPosunPodleExtremu, *aPosunPodleGpsPozice, *aPrevzitDoporuceneOtoceni;

  tProjekt* Pr = nullptr;
  // The loaded model of a single edited background; not owned.
  tEsriShp* VstupEsri = nullptr;
  // A file read by the dialog.
  std::unique_ptr<tEsriShp> TmpEsri;
  Boolean NeniPrvne = false;
  tRozpoznaniJtsk Jtsk;

protected:
  void OKClick() override;
  void AkceNovehoPrvku() override;

private:
  void PovolAkceJtsk();
  std::unique_ptr<tPrvky> InterniVyber;
};
