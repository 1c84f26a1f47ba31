// The property dialog of free texts: the text and its font, size, frame, alignment,
// spacing, styles, background, leader line with its end mark and the colour of text and
// lines, for one text or a whole selection; the angle also by a dial dragged with the
// mouse, which snaps to every 15° near its dots.
#pragma once

#include "editors/VecForm.h"
#include "resources/CaraBgra.h"

#include <QCoreApplication>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TfrZakonceniCary;
class tBarva;
class tVolnyText;

// The angle dial: 24 dots every 15°, 0° to the right, counter-clockwise.
class tUhlovyKotouc : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(tUhlovyKotouc)
 public:
  explicit tUhlovyKotouc(QWidget* aRodic);
  // Degrees shown, 0..360.
  Double Uhel = 0;
  // A drag sets the angle; the host shows it.
  std::function<void(Double)> PriTazeni;

protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent*) override { fTahne = false; }

private:
  Boolean fTahne = false;
};

// The angle a mouse at (x, y) gives on a dial of aSirka × aVyska pixels: a dot within
// 5 pixels gives its multiple of 15°, elsewhere the direction from the centre, 0..360.
Double UhelNaKotouci(int aSirka, int aVyska, int x, int y);

class TTextForm : public TVecForm {
  Q_OBJECT
public:
  explicit TTextForm(QWidget* aParent = nullptr);

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  void NastavDalsiParametryPrvku(tDalsiParametryPrvku* aParametry) override;

  QPlainTextEdit* eText;
  QComboBox* ePismo;
  QLineEdit* eVelikost;
  QLineEdit* eMaxSirka;
  QLineEdit* eMaxVyska;
  QLineEdit* eUhel;
  QComboBox* eRadkovani;
  QComboBox* eOdsazeniRameckuProcent;
  QLineEdit* eVelikostZnacky;
  QButtonGroup* eZarovnaniX;
  QButtonGroup* eZarovnaniY;
  QCheckBox* eTucne;
  QCheckBox* eKurziva;
  QCheckBox* ePodtrzene;
  QCheckBox* eSkrtnute;
  QCheckBox* eVsechnaVelka;
  QCheckBox* eZalomit;
  QCheckBox* eOriznout;
  QCheckBox* eRamecek;
  QCheckBox* eRamecekTesneKolemTextu;
  QCheckBox* eVynaseci;
  TfrZakonceniCary* frZnackaNaKonciCary;
  tBarva* ePozadiBarva;
  tUhlovyKotouc* Rotace;
  QLabel* Ukazka;
  // Carries the colour of the text, its frame and its leader.
  tCaraBgra CaraPracovni;

protected:
  void OKClick() override;

private:
  tVolnyText* Text(Integer aIndex) const;
  // The dial follows the angle box; a bad or unfinished expression shows 0.
  void ObnovKotouc();
  Boolean fProgramove = false;
};

// Radio item of the vertical alignment (top, centre, bottom) and back.
Integer PolozkaZarovnaniY(Byte aZarovnaniY);
Byte ZarovnaniYZPolozky(Integer aPolozka);
