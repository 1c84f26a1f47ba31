// "Obrázková značka": a PNG picture as a plant symbol. The picture is taken into the
// symbol folder; two red handles set the point lying on the plant's centre and the
// radius of the plant's crown within the picture.
#pragma once

#include "plantlook/EditorZnackyForm.h"

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class tObrazkovaZnacka;

class TZnackaObrazkovaForm : public TEditorZnackyForm {
  Q_OBJECT
public:
  explicit TZnackaObrazkovaForm(QWidget* aParent = nullptr);
  ~TZnackaObrazkovaForm() override;

  void Nastav(tObrazkovaZnacka* aZnacka);
  void aOkExecute() override;
  // "Otevřít obrázek...": asks for a PNG file and takes it (OtevriObrazek).
  void aOtevritExecute();
  // Takes the picture into the symbol folder for the symbol; a picture without
  // transparency only when the user agrees. A file that is no PNG raises.
  void OtevriObrazek(const QString& aSoubor);

  QLineEdit* eSoubor;
  QPushButton* btnOtevrit;
  QCheckBox* eOtaceni;

  // Always drawn with its centre in the middle, radius 0.5 and no rotation.
  std::unique_ptr<tObrazkovaZnacka> ZnackaPracovni;
  tObrazkovaZnacka* ZnackaCil = nullptr;
  Double PracovniStredX = 0.5, PracovniStredY = 0.5, PracovniPolomer = 0.5;
  // −1 none, 0 the centre, 1 the radius.
  Integer VybranyBod = -1;

protected:
  Boolean Zmeneno() override;
  void showEvent(QShowEvent* aUdalost) override;

private:
  void Kresli(tPlatno& Kde);
  void Stisk(QMouseEvent* e, Double x, Double y);
  void Pohyb(QMouseEvent* e, Double x, Double y);
  void Uvolneni(QMouseEvent* e, Double x, Double y);
  void Tahni(Double x, Double y);
  Double LimitTazeni() const;
  void PovolOk();

  QPointF fStisk;
  Boolean fPohnul = false;
};
