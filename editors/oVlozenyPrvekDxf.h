// The property dialog of a maker's ready-made playground object: the product chosen from
// the maker's catalogue (with a filter and previous/next), its name, description,
// properties, preview and page on the maker's site, and how the object prints, shows in
// 3D and draws its safety zone.
#pragma once

#include "editors/VecForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class tDxfHotovyObjekt;

class TVlozenyPrvekDxfForm : public TVecForm {
  Q_OBJECT
public:
  // aIdVyrobce: "Saternus" or "Herold", whose products the list offers.
  TVlozenyPrvekDxfForm(const QString& aIdVyrobce, QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  // The details, preview and link of the selected product.
  void ZobrazVyrobek();
  // The maker's products that pass the filter; the selected one stays selected.
  void NaplnSeznamVyrobku();
  void PredchoziVyrobek();
  void DalsiVyrobek();
  // The selected product code; empty without a selection.
  QString VybranyKod() const;
  // The maker's information window, modal.
  void aInformaceOVyrobciExecute();
  // The selected product's page on the maker's site; nothing without one.
  void OtevriWebVyrobku();

  QComboBox *eIdVyrobce, *eIdVyrobku, *eDopadovaPlocha;
  QCheckBox *eTisknoutVPudorysu, *eZobrazit3D;
  QLineEdit *eNazev, *eFiltr, *eFiltrNalezeno;
  QPlainTextEdit *ePopis, *eVlastnosti;
  QLabel *eWebVyrobce, *imgNahled;
  QPushButton *bPredchozi, *bDalsi;
  // The maker's logo and the button of the maker's information window; both open it.
  QPushButton *imgLogo, *btnInformaceOVyrobci;
  QTimer* tmObnovitSeznamVyrobku;
  const tDxfHotovyObjekt* NalezenyHotovyObjekt = nullptr;

protected:
  void OKClick() override;
  // Enter in the filter goes on to the product list; a click on the preview opens the
  // product's page.
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void PovolAkceVyrobku();
  void VyberKod(const QString& aKod);
  QString fIdVyrobce;
};
