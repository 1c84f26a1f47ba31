// "Ručně kreslená značka": the editor of a drawn symbol. Circles, lines and curves are
// drawn with the mouse inside a reference circle standing for the plant's outline; a
// list orders them and says which closed shapes take the plant's hatching.
#pragma once

#include "plantlook/EditorZnackyForm.h"
#include "plantlook/ZnackyRostlin.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTreeWidget;
class tNormalniZnacka;

// "Součást ručně kreslené značky": whether one part is hatched and in which colour.
class TZnackaNormPrvekForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TZnackaNormPrvekForm(QWidget* aParent = nullptr);
  void Nastav(tElementObecny* aElement);
  void aOkExecute() override;

  QLabel* xNazev;
  QRadioButton* eBezSrafovani;
  QRadioButton* eSeSrafovanim;
  QRadioButton* eBarvaPodlePrvku;
  QRadioButton* eBarvaVlastni;
  tBarva* eBarva;

private:
  tElementObecny* fElement = nullptr;
};

class TZnackaNormForm : public TEditorZnackyForm {
  Q_OBJECT
public:
  explicit TZnackaNormForm(QWidget* aParent = nullptr);

  void Nastav(tNormalniZnacka* aZnacka);
  void aOkExecute() override;
  // Esc ends the editing of the selected part first.
  void aStornoExecute() override;
  void aVymazatExecute();
  // Ends the editing of the selected part: nothing selected.
  void aPotvrditExecute();
  void aOdstranitNeviditelneExecute();
  void aNastavitSrafovaniExecute();

  // Mouse on the preview in symbol units (tests call them as the preview does).
  void LevyStisk(Double x, Double y);
  void PravyStisk(Double x, Double y);
  void Tah(Double x, Double y);
  void Uvolneni();
  // Moves the point to the centre or the nearest point of a part when near enough.
  void Prichyt(Double& x, Double& y) const;
  // Squared distance in symbol units within which the mouse grabs and snaps.
  Double LimitTazeni() const;

  QRadioButton* eKruznice;
  QRadioButton* eCara;
  QRadioButton* eKrivka;
  QCheckBox* eRastr;
  QCheckBox* eCaraKeStredu;
  QCheckBox* ePrichytavatKeStredu;
  QCheckBox* ePrichytavatKCaram;
  QTreeWidget* eElementy;
  QAction* aVymazat;
  QAction* aPotvrdit;
  QAction* aNastavitSrafovani;

  tNormalniZnacka* ZnackaVysledek = nullptr;
  tElementy Elem;
  TBytes PuvodniData;
  tElementObecny* AktElem = nullptr;
  Integer AktBod = 0;
  Boolean CaraAkt = false;
  Double CaraX = 0, CaraY = 0;

protected:
  Boolean Zmeneno() override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
  void showEvent(QShowEvent* aUdalost) override;

private:
  void Kresli(tPlatno& Kde);
  void KresliRastr(tPlatno& Kde, Double k);
  void NaplnSeznam();
  void VyberVSeznamu();
  void PovolAkce();
  void Presun(Integer aOdkud, Integer aKam);

  QPointF fStisk;
  Boolean fPohnul = false;
};
