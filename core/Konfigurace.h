// The user's program settings and their file Config.dat.
//
// Code reads the settings in force through Konfigurace() every time and keeps no
// reference: the settings dialog replaces the whole object on OK.
#pragma once

#include "core/Barvy.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <QCoreApplication>

class TStream;

// Colours of one scheme of the work area.
struct tConfigBarvy {
  TAlphaColor BarvaPlochyBgra = 0;
  TAlphaColor BarvaVybranychBgra = 0;
  TAlphaColor BarvaBoduBgra = 0;
  TAlphaColor BarvaBodu1Bgra = 0;
  TAlphaColor BarvaAktBoduBgra = 0;
  TAlphaColor BarvaVodicichCarBgra = 0;

  void Nuluj(bool aSvetlePozadi);
  void Put(TStream& aProud) const;
  void Get(TStream& aProud);

  template <class P>
  void Pole(P& p);
};
using pConfigBarvy = tConfigBarvy*;
// Index 0 for a dark work area, 1 for a light one.
using tConfigSchemataBarev = std::array<tConfigBarvy, 2>;

// Window kinds of the colour schemes; any other kind (the 3D views) follows the plan.
enum : int32_t { TypOknaPudorys = 0, TypOknaRozvrzeni = 1, TypOknaTeren = 2 };

class tConfig {
  Q_DECLARE_TR_FUNCTIONS(tConfig)
public:
  static constexpr uint16_t AktualniVerze = 6250;

  tConfig();

  void Nuluj();
  void Put(TStream& aProud);
  void Get(TStream& aProud);
  void Assign(const tConfig* aSource);

  // Loads aSoubor from the first of aSlozky that holds it. The start-up passes, in this
  // order, SlozkaKonfigurace, SlozkaUzivatelskychDat, SlozkaSdilenychDat and
  // SlozkaProgramu; empty entries are skipped. A file that exists but cannot be read
  // (cut short, damaged, not a configuration) is reported naming the file, the defaults
  // apply and the file is left alone until the settings are saved. Other failures
  // (the file cannot be opened) are shown only when aHlasitChyby.
  // Answers true when a file was read.
  bool NactiZeSouboru(const QStringList& aSlozky, const QString& aSoubor, bool aHlasitChyby);
  // Writes aSlozka/aSoubor through a temporary file; a failure is reported and the
  // settings stay in force for this run. The proxy password goes to the keyring.
  void UlozDoSouboru(const QString& aSlozka, const QString& aSoubor);

  pConfigBarvy DejBarevneSchemaOdkaz(int32_t aTypOkna);
  tConfigBarvy DejBarevneSchema(int32_t aTypOkna);
  void NastavBarevneSchema(int32_t aTypOkna, bool aSvetle, bool& Zmena);

  float SrafyVybranychPrvkuKryti() const { return fSrafyVybranychPrvkuKryti; }
  bool SrafyVybranychPrvkuZobrazit() const { return fSrafyVybranychPrvkuZobrazit; }
  void SetSrafyVybranychPrvkuKryti(float aHodnota);

  int32_t NoveKresbyVelikostPx() const;

  // The rows after the version word (KonfiguraceProud.cpp).
  template <class P>
  void Pole(P& p);

  uint16_t VerzeKonfigurace = AktualniVerze;
  uint16_t usernr = 0;
  int32_t SirkaMonitoru = 0;
  int32_t BarevneSchemaPudorys = 0;
  int32_t BarevneSchemaRozvrzeni = 0;
  int32_t BarevneSchemaTeren = 0;
  tConfigSchemataBarev BarevnaSchemata{};
  uint8_t DalsiOkna2D = 0;
  uint8_t DalsiOkna3D = 0;
  bool KoleckoMeritko = false;
  bool KoleckoStiskVzdyPosouva = false;
  int8_t LevePudorys = 0;
  int8_t Leve3D = 0;
  bool Vyhlazovani2D = false;
  float NejmensiTloustkaCaryPx = 0;
  bool PudorysOtaceniKot = false;
  bool OrtoZohlednitOtoceniRastru = false;
  QString Slozka_Projekty;
  QString Slozka_AutoSave;
  QString Slozka_Textury;
  QString Slozka_Data;
  QString Projekty_SlozkaFotografieKPrvku;
  int32_t AutoSave = 0;
  int32_t TazeniLimit = 0;
  double ZakladniVelikostSymboluPx = 0;
  double VzdalenostProVyberBoduPx = 0;
  double VzdalenostProVyberPrvkuPx = 0;
  bool Oprava_Via = false;
  int32_t TiskWmsRozliseni = 0;
  int32_t TiskRozliseni = 0;
  bool TiskRozliseniZmensovat = false;
  int32_t PdfRozliseni = 0;
  uint8_t DesMistaSouradnic = 0;
  bool AutoSaveCfg = false;
  bool BublinkovaNapoveda = false;
  bool SkryvatMys3D = false;
  bool OpenGL_Bitmap = false;
  bool OpenGL_SmiPBuffer = false;
  bool OpenGL_ScreenSw = false;
  bool OpenGL_ScreenSingleBuf = false;
  bool OpenGL_WrongPixelTransferSw = false;
  bool OpenGL_WrongPixelTransferHw = false;
  uint8_t OpenGL_Velikost3D = 0;
  bool Propojeni_Jehlicnany = false;
  bool Propojeni_AtlasJavoru = false;
  bool Propojeni_Lesvir = false;
  bool Propojeni_FotkyTvl = false;
  bool Old_LzeVypnoutOpenGL = false;
  bool ZapnoutNahledPohledu = false;
  uint8_t TexturyMaxSize = 0;
  uint8_t NoveKresbySize = 0;
  uint8_t OpenGL_HwPripravaNpotMipmap = 0;
  int16_t StdCenik = 0;
  int16_t TexturyCacheSize = 0;
  int16_t JazykSestavy = 0;
  bool OpenGL_Mipmap = false;
  int32_t OpenGL_TextureCacheCount = 0;
  int32_t SnimkyMistoModeluOdVelikosti = 0;
  int32_t StinovaneMistoModeluOdVelikosti = 0;
  QString PismoText;
  QString PismoMeritko;
  QString PismoPopisovePole;
  QString PismoPrurezTerenem;
  int16_t DXF_VelikostBodu = 0;
  bool DatabankaStdSFotkami = false;
  bool DatabankaStdSPoznamkami = false;
  bool ZalozkyProPrepinaniOken = false;
  int32_t VodiciCaryMaxKruznic = 0;
  int32_t VodiciCaryMaxVodorovnychPrimek = 0;
  int32_t VodiciCaryMaxSvislychPrimek = 0;
  int32_t VodiciCaryMaxSikmychPrimek = 0;
  int32_t VodiciCaryVzdalenostPrichyceniPx = 0;
  QString HttpProxyServer;
  QString HttpProxyPort;
  QString HttpProxyUser;
  // Kept in memory and in the keyring only; Config.dat holds an empty row for it.
  QString HttpProxyPassword;
  int32_t HttpCacheVelikostMB = 0;
  int32_t HttpCacheMaxStariDni = 0;
  int32_t HttpCacheIntervalUkliduHodiny = 0;
  bool HttpCacheUklidPriPraciNaBaterii = false;
  // TDateTime: days since 30 December 1899, local time.
  double ProgramSpusten = 0;

private:
  float fSrafyVybranychPrvkuKryti = 0;
  bool fSrafyVybranychPrvkuZobrazit = false;
};

// The configuration in force; created with defaults on first use.
tConfig& Konfigurace();
// Puts a new configuration in force and frees the previous one.
void NahradKonfiguraci(std::unique_ptr<tConfig> aNova);
