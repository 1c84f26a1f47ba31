// The hatching picker: the kind (none, pattern, solid fill), the pattern chosen from the
// catalogue by category or from the recently used ones, and its angle, scale, line
// width, colour, opacity and background fill, with a live preview. Loaded with two
// settings it shows only the fields in which they agree; the others stay empty and
// come back unchanged unless the user fills them in.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QAction;
class QSlider;
class QToolButton;
class QTreeWidget;
class QWidget;
class tBarva;
class tSrafovaniKompletni;
class tSrafovaniVPudoryseObj;
class TfrKrytiFrame;
class TfrTloustkaCary;

class TVyberSrafovaniForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TVyberSrafovaniForm)
public:
  explicit TVyberSrafovaniForm(QWidget* aParent = nullptr);
  ~TVyberSrafovaniForm() override;

  // aDruhy nullptr: the same as aPuvodni. Nothing without aPuvodni.
  void Nastav(const tSrafovaniVPudoryseObj* aPuvodni, const tSrafovaniVPudoryseObj* aDruhy);
  // Writes what the controls hold; a field left empty or unreadable stays as it was.
  void ZiskejNastaveni(tSrafovaniVPudoryseObj* aCil) const;

  // The spin button of the angle: ±15°, kept in 0..360.
  void SpinUhlu(Integer aSmer);

  QRadioButton* eSrafovani0;
  QRadioButton* eSrafovani4;
  QRadioButton* eSrafovani1;
  TfrTloustkaCary* frTloustkaCary;
  QWidget* pPodlozeni;
  QCheckBox* ePodlozeniPouzit;
  QCheckBox* ePodlozeniVlastniBarva;
  tBarva* ePodlozeniBarva;
  TfrKrytiFrame* frPodlozeniKryti;
  QLineEdit* eUhel;
  QToolButton* eUhelNahoru;
  QToolButton* eUhelDolu;
  QComboBox* eMeritko;
  QCheckBox* eVlastniBarva;
  tBarva* eBarva;
  TfrKrytiFrame* frKryti;
  QLabel* eNahled;
  QTreeWidget* eKategorie;
  QListWidget* grSrafy;
  QListWidget* grMinule;
  QSlider* eZvetseniUkazek;
  QSlider* eVelikostCtverecku;
  QAction *aZmensit, *aZvetsit, *aCtvereckyMensi, *aCtvereckyVetsi;

  // The chosen pattern; empty when none is chosen or the settings differ in it.
  QString fNazevSrafy;
  // The patterns of the chosen category, in catalogue order.
  std::vector<tSrafovaniKompletni*> SrafyVKategorii;

  void aOkExecute() override;

protected:
  // A double click on a kind button confirms it.
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
  // The scale is what one types first.
  void showEvent(QShowEvent* aUdalost) override;

private:
  void VyberKategorii(Integer aId);
  void RozvrhniSrafy();
  void RozvrhniMinule();
  void VyberPodleJmena(const QString& aJmeno);
  void ZvolenaSrafa();
  void ZvolenaMinula();
  void ZmenaDruhu();
  void PrekresliNahled();
  Integer IdVybraneKategorie() const;

  std::unique_ptr<tSrafovaniVPudoryseObj> fKopiePuvodni;
  std::unique_ptr<tSrafovaniVPudoryseObj> fKopieDruhy;
};
