// "Nastavení programu": the user's program settings on twelve pages. The dialog works on
// the controls only; OK reads them into a copy of the configuration in force, checks
// and clamps the values, puts the copy in force and applies what needs more than a new
// value (texture caches, the databank language, hints, every open view), then saves
// Config.dat when the user saves settings on every change. Storno changes nothing.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

#include <array>
#include <cstdint>

#include <QCoreApplication>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QTabWidget;
class TfrBarevneSchemaFrame;
class TfrKrytiFrame;
class TMainForm;
class tConfig;
class tOdkazPopisek;

class TConfigForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TConfigForm)
public:
  // aHlavni: the main window whose views follow the new settings and whose atlas
  // actions the page "Propojení" runs; the dialog runs without one too.
  explicit TConfigForm(TMainForm* aHlavni, QWidget* aParent = nullptr);
  ~TConfigForm() override;

  void aOkExecute() override;
  // Cleans the disk caches now, with the settings in force.
  void aHttpUklidExecute();

  QTabWidget* pg;

  // "&Zobrazení"
  QLineEdit* SirkaMonitoru;
  QButtonGroup *d2, *d3;
  TfrKrytiFrame* frSrafyVybranychPrvkuKryti;
  QCheckBox* eVyhlazovani2D;
  QLineEdit* eNejmensiTloustkaCaryPx;
  QSpinBox* eDXF_VelikostBodu;
  // "&Barvy"
  TfrBarevneSchemaFrame *frBarevneSchema0, *frBarevneSchema1;
  QComboBox *eBarevneSchemaPudorys, *eBarevneSchemaRozvrzeni, *eBarevneSchemaTeren;
  // "Písma"
  QComboBox *ePismoText, *ePismoMeritko, *ePismoPopisovePole, *ePismoPrurezTerenem;
  // "Úp&ravy"
  QSpinBox* eTazeniLimit;
  QLineEdit *eVzdalenostProVyberPrvkuPx, *eVzdalenostProVyberBoduPx, *eZakladniVelikostSymboluPx;
  QSlider *tbVzdalenostProVyberPrvkuPx, *tbVzdalenostProVyberBoduPx, *tbZakladniVelikostSymboluPx;
  QCheckBox *eKoleckoMeritko, *eKoleckoStiskVzdyPosouva, *eOrtoZohlednitOtoceniRastru, *ePudorysOtaceniKot;
  QButtonGroup *eLevePudorys, *eLeve3D;
  // "Vodicí čáry"
  QSpinBox *eVodiciCaryMaxKruznic, *eVodiciCaryMaxSvislychPrimek, *eVodiciCaryMaxVodorovnychPrimek,
      *eVodiciCaryMaxSikmychPrimek, *eVodiciCaryVzdalenostPrichyceniPx;
  // "Různé"
  QComboBox *eTiskRozliseni, *ePdfRozliseni, *eTiskWmsRozliseni, *eStdCenik;
  QCheckBox* eTiskRozliseniZmensovat;
  QSpinBox *eDesMistaSouradnic, *eAutoSaveDelay;
  QCheckBox *eAutoSave, *eAutoSaveCfg, *eBublinkovaNapoveda, *eZalozkyProPrepinaniOken, *eZapnoutNahledPohledu,
      *eDatabankaStdSFotkami, *eDatabankaStdSPoznamkami;
  // "&Umístění souborů": the four folders with the label of the folder in use and the
  // lock shown when the start-up INI fixes the folder.
  QLineEdit *eSlozka_Projekty, *eSlozka_AutoSave, *eSlozka_Textury, *eSlozka_Data, *eProjekty_SlozkaFotografieKPrvku;
  std::array<tOdkazPopisek*, 4> lSlozky{};
  std::array<QLabel*, 4> imgZamky{};
  // "Propojení"
  QCheckBox *ePropojeni_FotkyTvl, *ePovolitJehlicnany, *ePovolitAtlasJavoru, *ePovolitLesvir;
  QAction *aPropojeniJehlicnany, *aPropojeniAtlasJavoru, *aPropojeniLesvir;
  // "OpenGL"
  QCheckBox *eOpenGL_ScreenSw, *eOpenGL_ScreenSingleBuf, *eOpenGL_Bitmap, *eOpenGL_SmiPBuffer,
      *eOpenGL_WrongPixelTransferSw, *eOpenGL_WrongPixelTransferHw, *eOpenGL_Mipmap;
  QComboBox *eTexturyMaxSize, *eNoveKresbySize, *eOpenGL_Velikost3D, *eOpenGL_HwPripravaNpotMipmap;
  QSpinBox *eTexturyCacheSize, *eOpenGL_TexturyCacheCount;
  // "3D"
  QCheckBox* eSkryvatMys3D;
  QSpinBox *eSnimkyMistoModeluOdVelikosti, *eStinovaneMistoModeluOdVelikosti;
  // "Jazyky"
  QComboBox *eJazykDatabanka, *eJazykSestavy;
  // "Web"
  QLineEdit *eHttpProxyServer, *eHttpProxyPort, *eHttpProxyUser, *eHttpProxyPassword;
  QLineEdit *eHttpCacheVelikostMB, *eHttpCacheMaxStariDni, *eHttpCacheIntervalUkliduHodiny;
  QCheckBox* eHttpCacheUklidPriPraciNaBaterii;
  QAction* aHttpUklid;

private:
  // The pages (ConfigFormStranky.cpp).
  QWidget* StrankaZobrazeni();
  QWidget* StrankaBarvy();
  QWidget* StrankaPisma();
  QWidget* StrankaUpravy();
  QWidget* StrankaVodiciCary();
  QWidget* StrankaRuzne();
  QWidget* StrankaUmisteni();
  QWidget* StrankaPropojeni();
  QWidget* StrankaOpenGL();
  QWidget* Stranka3D();
  QWidget* StrankaJazyky();
  QWidget* StrankaWeb();
  // A decimal box with its slider at value × 1000, each following the other.
  QWidget* PosuvnikSEditem(QLineEdit*& aEdit, QSlider*& aPosuvnik, const char* aJmeno, int aMax);

  // The controls from the configuration, and back into a copy (ConfigFormHodnoty.cpp).
  void Napln(const tConfig& k);
  void Zapis(tConfig& k);
  // What a new configuration needs beyond its values (ConfigFormPouziti.cpp).
  void Pouzij(const tConfig& k);

  TMainForm* fHlavni;
  uint8_t OldTexturyMaxSize = 0;
  uint8_t OldNoveKresbySize = 0;
  int16_t OldTexturyCacheSize = 0;
};
