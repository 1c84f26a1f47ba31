// "Nastavení parametrů projektu": the drawing parameters of a project (plant size and
// date, GPS position, plan and 3D display, rounding of plant counts, saving, notes),
// their factory values and the defaults for new projects ("Projekt.dat").
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <array>
#include <memory>

class QCheckBox;
class QFormLayout;
class QLabel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TOblohaVyberForm;
struct tPreset3D;
class TfrKreslitVe3dVyberFrame;
class TfrMaterialUkazkaFrame;
class TfrZaokrouhlovaniFrame;
class tBarva;
class tMaterial;
class tProjekt;
class tVykres;

class TNastaveniForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TNastaveniForm(QWidget* aParent = nullptr);
  ~TNastaveniForm() override;
  // aZobrazit, the command that opened the dialog, and the window kind choose the page.
  void Nastav(tProjekt* aProjekt, Integer aZobrazit, tTypOkna aTypOkna);
  // Writes the controls into a copy of the drawing parameters; a bad value keeps the
  // dialog open and the project unchanged.
  void aOkExecute() override;
  void aTovarniNastaveniExecute();
  void aUlozitVychoziExecute();
  void aNacistVychoziExecute();
  // The sky picker, preset to the picture chosen; OK takes its picture.
  void aOblohaVyberExecute();
  // The 3D presets (NastaveniForm3D.cpp): each asks first and sets the controls only.
  void aDratene3DExecute();
  void aStandardni3DExecute();
  // Profile 1..5 of the colour group 0 plants, 1 other elements, 2 terrain.
  void NastavProfil(int aSkupina, int aProfil);

  QTabWidget* pg;
  QWidget *pgObecne, *pgPudorys, *pg3D, *pgObloha, *pgPocitaniRostlin, *pgUkladani, *pgPoznamky;
  QRadioButton *xRealna1, *xRealna0;
  QLineEdit *xStari, *xPomerna;
  QSpinBox* xAktDen;
  QComboBox* xAktMesic;
  QLineEdit *eGpsPoziceSirka, *eGpsPoziceDelka, *eNadmorskaVyskaNuly;
  // The plot's position in the national grid, computed from the two GPS edits.
  QLineEdit *eSouradniceJtsk, *eKonvergenceJtsk;
  QPushButton *aUkazatNaMapyCz, *aUkazatNaGoogleCz, *aVlozitSouradnice;
  QCheckBox *xNLQ_Pudorys, *xNLQ_Tahne, *xOdlisitChybne, *xDelkyPriNavrhu, *xPrubehTerenuTroj, *xPrubehTerenuVrst,
      *xPrubehTerenuBody, *xSilneCaryObr, *xSilneCaryPrn, *xSkupinyJednoduse, *xZobrazitSrafovani,
      *xZobrazitBezpecnostniZonu;
  QComboBox* xVykacene;
  QLineEdit* xSilneCaryNepouzivatPod;
  QCheckBox *xNLQ_D3, *xDratene3D, *xZobrazitKvety, *xZobrazitPlody, *xVybarvitHranicePozemku, *xTexturyBarvou,
      *xTeren3D;
  tBarva* xBarvaObrysu3D;
  QLineEdit* xTloustkaObrysu3D;
  TfrKreslitVe3dVyberFrame *frKreslitSolitery, *frKreslitSkupiny;
  // Plants, other elements, terrain: mode, darkest and lightest level.
  std::array<QComboBox*, 3> eBarvy{};
  std::array<QSpinBox*, 3> eBarvaMin{}, eBarvaMax{};
  // A sample of colours as the group's mode shows them, and the group's profile menu.
  std::array<QLabel*, 3> eNahledBarev{};
  std::array<QPushButton*, 3> btnProfil{};
  QPushButton *btnDratene3D, *btnStandardni3D, *btnOblohaAZeme;
  // Sky: one colour or a picture; ground: one colour or the season's texture.
  QRadioButton *eOblohaTyp0, *eOblohaTyp1, *eZemeTyp0, *eZemeTyp1;
  tBarva *xOblohaBarva, *xPodkladLeto, *xPodkladZima;
  // The summer and winter ground textures, edited on the working copies below.
  TfrMaterialUkazkaFrame *MatLeto, *MatZima;
  std::unique_ptr<tMaterial> PomMatLeto, PomMatZima;
  QComboBox* xOblohaNebe;
  QLabel* eNahledOblohy;
  QCheckBox* eZaokrouhlovaniZaokrouhlovat;
  std::array<QLineEdit*, 3> eZaokrouhlovaniHranice{};
  std::array<TfrZaokrouhlovaniFrame*, 3> frZaokrouhlovaniHranice{};
  QCheckBox* eVlastniTexturyUlozit;
  QCheckBox* ePoznamkyZobrazitPoOtevreni;
  QPlainTextEdit* ePoznamky;

  // Set by OK when the rounding of plant counts changed: every element is recomputed.
  Boolean AktualizovatPrvky = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void Napln(const tVykres& v);
  void Zapis(tVykres& v);
  // The page of the sky and the ground (NastaveniFormObloha.cpp).
  void VytvorStrankuOblohy(QFormLayout* f);
  void NaplnOblohu(const tVykres& v);
  void ZapisOblohu(tVykres& v) const;
  // The chosen sky picture in the preview.
  void NactiNahledOblohy();
  // The presets, the profile buttons and the colour previews of the 3D page.
  void VytvorProfily(QFormLayout* f);
  void ObnovNahledBarev(int aSkupina);
  void NastavSkupinuBarev(int aSkupina, int aRezim, int aMin, int aMax);
  void NastavPreset3D(const tPreset3D& aPreset);
  // The plot's GPS position (NastaveniFormGps.cpp): degrees, minutes and seconds with
  // their hemisphere letter, and the national grid beside them.
  void VytvorSkupinuGps(QFormLayout* f);
  void NaplnGps(const tVykres& v);
  void ZapisGps(tVykres& v) const;
  void PrepocitejJtsk();
  std::unique_ptr<TOblohaVyberForm> fOblohaVyber;
  tProjekt* pr = nullptr;
  Integer Zobrazit = 0;
  tTypOkna TypOkna = toPudorys;
};
