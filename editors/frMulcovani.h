// Mulching of a plant or a planting: layer thickness, radius of the mulched circle and
// the material, whose texture follows the chosen mulch kind.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class tMaterial;
class TfrMaterialUkazkaFrame;
class tProjekt;

class TfrMulcovaniFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrMulcovaniFrame)
public:
  explicit TfrMulcovaniFrame(QWidget* aParent = nullptr);
  ~TfrMulcovaniFrame() override;

  // The names the project's plants use and its last mulch material; nothing without one.
  void Init(tProjekt* aProjekt);
  void DoplnTexturuPodleNazvuMulcovani();
  // ±0.01 m, within 0..1 m; ±0.1 m within 0..100 m.
  void SpinTloustky(Integer aSmer);
  void SpinPolomeru(Integer aSmer);

  QLineEdit* eMulcovaniTloustka;
  QLineEdit* eMulcovaniPolomer;
  QComboBox* eMulcovaniNazevMaterialu;
  QPushButton* aPouzitMinulyMaterial;
  QString MinulyMulcovaciMaterial;
  // The working material; the dialog combines it over the edited elements.
  std::unique_ptr<tMaterial> mMulcovaciMaterial;
  // Shows and edits mMulcovaciMaterial.
  TfrMaterialUkazkaFrame* MatMulcovani;
};

// The fourteen mulch kinds with their codes.
void VyplnNazvyMulcovani(QComboBox* aCombo);
// The material of the chosen kind, then the sample (when given) repainted; a name
// without a kind leaves the material as it is.
void NastavTexturuPodleNazvu(QComboBox* aCombo, tMaterial* aMaterial, TfrMaterialUkazkaFrame* aUkazka = nullptr);
