// The property dialog of inserted pictures: size, frame, inverted colours, recolouring,
// brightness range and opacity; for one picture also the picture itself (file or
// clipboard), a zoomable preview with two markers, and its real size from the scanned
// drawing's scale or from the real distance of the two markers.
#pragma once

#include "editors/VecForm.h"

#include <QImage>
#include <QWidget>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSlider;
class TfrKrytiFrame;
class TfrObrazekFrame;
class TObrazekVProjektuForm;
class tBarva;
class tObrazekVProjektu;

// The preview with the two markers; the dialog keeps their places.
class tNahledObrazku : public QWidget {
public:
  explicit tNahledObrazku(TObrazekVProjektuForm& aForm, QWidget* aParent);

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  void mousePressEvent(QMouseEvent* aUdalost) override;
  void mouseMoveEvent(QMouseEvent* aUdalost) override;
  void mouseReleaseEvent(QMouseEvent* aUdalost) override;
  void wheelEvent(QWheelEvent* aUdalost) override;

private:
  TObrazekVProjektuForm& fForm;
};

class TObrazekVProjektuForm : public TVecForm {
  Q_OBJECT
public:
  explicit TObrazekVProjektuForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  TfrObrazekFrame* frObrazek;
  QLineEdit* eVyska;
  QLineEdit* eSirka;
  QCheckBox* eKreslitRamecek;
  QCheckBox* eInverzeObrazovka;
  QCheckBox* eInverzeTiskarna;
  QCheckBox* ePrebarvit;
  tBarva* eNovaBarva;
  TfrKrytiFrame* frKryti;
  QSlider* eJasMin;
  QSlider* eJasMax;
  QLabel *eDpiX, *eDpiY, *ePxCmX, *ePxCmY;
  QLineEdit* eMeritkoProVypocet;
  QLineEdit* eUpravaVelikostiProVypocet;
  QAction* aNastavitVelikostPodleMeritka;
  QGroupBox* gZmenaMeritka;
  QGroupBox* gNahled;
  QSlider* eZvetseni;
  QAction* aZadaniVzdalenostiPanel;
  QScrollArea* scrNahled;
  tNahledObrazku* pNahled;
  QWidget* pZadaniVzdalenosti;
  QLabel* lVzdalenostBodu;
  QLineEdit* eVzdalenostBodu;

  // Fractions of the preview's width and height.
  tBod PoziceBodu[2] = {{0.2, 0.2}, {0.8, 0.8}};
  Integer TahneBod = -1;
  Boolean Posun = false;
  Integer PosunMinuleX = 0, PosunMinuleY = 0;
  QImage BmpProNahled;
  Boolean Programove = false;

  void ZobrazRozliseni();
  void NastavVelikostNahledu();
  void PrizpusobNahled();
  void PovolZadaniVzdalenosti();
  void PrepocitejVelikostPodleVzdalenosti();
  void NastavMeritkoProVypocet(Integer aMeritko);
  void aNastavitVelikostPodleMeritkaExecute();
  void aZadaniVzdalenostiPanelExecute();
  void PoZmeneObrazku();
  // The zoom of a slider position: 1 at 1120, doubling every 160.
  static Double Zvetseni(Integer aPozice);
  // Moves marker aBod to the preview pixel, clamped to the preview.
  void PresunBod(Integer aBod, QPoint aPixel);
  // The marker within 20 pixels of the point, -1 for none.
  Integer NajdiBod(QPoint aPixel) const;
  QPoint PixelBodu(Integer aBod) const;
  void ZrusNahled();
  // A wheel turn of aDelta over the preview pixel: zooms and keeps that point under it.
  void Koleckem(QPoint aPixel, Integer aDelta);

protected:
  void OKClick() override;
  void AkceNovehoPrvku() override;
  void showEvent(QShowEvent* aUdalost) override;
  void resizeEvent(QResizeEvent* aUdalost) override;

private:
  tObrazekVProjektu* Jediny() const;
  QString fPuvodniPopisekVzdalenostiBodu;
};
