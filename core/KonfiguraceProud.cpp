// The Config.dat layout: Put writes every row of the current version, Get reads the
// rows that the stored version holds and brings older values up to date.
#include "core/Konfigurace.h"

#include "core/Proudy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <algorithm>

namespace {

bool CtiBool(TStream& aProud) { return aProud.ReadValue<uint8_t>() != 0; }
void PisBool(TStream& aProud, bool aHodnota) { aProud.WriteValue<uint8_t>(aHodnota ? 1 : 0); }

// Versions at which rows changed.
constexpr uint16_t VerzeUnicode = 4900;       // strings stop being Windows-1250
constexpr uint16_t VerzeBgra = 5094;          // old colours as 32-bit BGRA, no longer palette indexes
constexpr uint16_t VerzeSchemat = 6041;       // the two colour schemes
constexpr uint16_t VerzeBezPreskoku = 6044;   // the skipped bytes of rows 7a and 36a end here

// The seven colours of the files before the schemes: a palette index each, later BGRA.
TAlphaColor CtiStarouBarvu(TStream& aProud, uint16_t aVerze) {
  return aVerze < VerzeBgra ? NactiBarvuIndexem(aProud) : aProud.ReadValue<uint32_t>();
}

}  // namespace

void tConfig::Put(TStream& aProud) {
  VerzeKonfigurace = AktualniVerze;
  aProud.WriteValue<uint16_t>(VerzeKonfigurace);
  aProud.WriteValue<uint16_t>(0);
  aProud.WriteValue<int32_t>(SirkaMonitoru);
  aProud.WriteValue<int32_t>(BarevneSchemaPudorys);
  aProud.WriteValue<int32_t>(BarevneSchemaRozvrzeni);
  aProud.WriteValue<int32_t>(BarevneSchemaTeren);
  BarevnaSchemata[0].Put(aProud);
  BarevnaSchemata[1].Put(aProud);
  aProud.WriteValue<uint8_t>(DalsiOkna2D);
  aProud.WriteValue<uint8_t>(DalsiOkna3D);
  aProud.WriteValue<float>(fSrafyVybranychPrvkuKryti);
  PisBool(aProud, KoleckoMeritko);
  aProud.WriteValue<int8_t>(LevePudorys);
  aProud.WriteValue<int8_t>(Leve3D);
  PisBool(aProud, Vyhlazovani2D);
  aProud.WriteValue<float>(NejmensiTloustkaCaryPx);
  PisBool(aProud, PudorysOtaceniKot);
  PisBool(aProud, OrtoZohlednitOtoceniRastru);
  ZapisString(aProud, Slozka_Projekty);
  ZapisString(aProud, Slozka_AutoSave);
  ZapisString(aProud, Slozka_Textury);
  ZapisString(aProud, Slozka_Data);
  ZapisString(aProud, Projekty_SlozkaFotografieKPrvku);
  aProud.WriteValue<int32_t>(AutoSave);
  aProud.WriteValue<int32_t>(TazeniLimit);
  aProud.WriteValue<double>(ZakladniVelikostSymboluPx);
  aProud.WriteValue<double>(VzdalenostProVyberBoduPx);
  aProud.WriteValue<double>(VzdalenostProVyberPrvkuPx);
  PisBool(aProud, Oprava_Via);
  aProud.WriteValue<int32_t>(TiskWmsRozliseni);
  aProud.WriteValue<int32_t>(TiskRozliseni);
  PisBool(aProud, TiskRozliseniZmensovat);
  aProud.WriteValue<int32_t>(PdfRozliseni);
  aProud.WriteValue<uint8_t>(DesMistaSouradnic);
  PisBool(aProud, AutoSaveCfg);
  PisBool(aProud, BublinkovaNapoveda);
  PisBool(aProud, SkryvatMys3D);
  PisBool(aProud, OpenGL_Bitmap);
  PisBool(aProud, Propojeni_Jehlicnany);
  PisBool(aProud, Propojeni_AtlasJavoru);
  PisBool(aProud, Old_LzeVypnoutOpenGL);
  PisBool(aProud, ZapnoutNahledPohledu);
  PisBool(aProud, OpenGL_SmiPBuffer);
  PisBool(aProud, OpenGL_ScreenSw);
  PisBool(aProud, OpenGL_ScreenSingleBuf);
  PisBool(aProud, OpenGL_WrongPixelTransferHw);
  PisBool(aProud, OpenGL_WrongPixelTransferSw);
  aProud.WriteValue<uint8_t>(TexturyMaxSize);
  aProud.WriteValue<uint8_t>(NoveKresbySize);
  PisBool(aProud, Propojeni_Lesvir);
  PisBool(aProud, Propojeni_FotkyTvl);
  aProud.WriteValue<int16_t>(TexturyCacheSize);
  aProud.WriteValue<int16_t>(JazykSestavy);
  PisBool(aProud, OpenGL_Mipmap);
  aProud.WriteValue<int32_t>(OpenGL_TextureCacheCount);
  aProud.WriteValue<uint8_t>(OpenGL_HwPripravaNpotMipmap);
  ZapisString(aProud, PismoText);
  ZapisString(aProud, PismoMeritko);
  ZapisString(aProud, PismoPopisovePole);
  ZapisString(aProud, PismoPrurezTerenem);
  PisBool(aProud, KoleckoStiskVzdyPosouva);
  aProud.WriteValue<int16_t>(DXF_VelikostBodu);
  PisBool(aProud, DatabankaStdSFotkami);
  aProud.WriteValue<uint8_t>(OpenGL_Velikost3D);
  PisBool(aProud, DatabankaStdSPoznamkami);
  PisBool(aProud, ZalozkyProPrepinaniOken);
  ZapisString(aProud, HttpProxyServer);
  ZapisString(aProud, HttpProxyPort);
  ZapisString(aProud, HttpProxyUser);
  // The password belongs to the keyring; the row stays so that other builds read the file.
  ZapisString(aProud, QString());
  aProud.WriteValue<int32_t>(HttpCacheVelikostMB);
  aProud.WriteValue<int32_t>(HttpCacheMaxStariDni);
  aProud.WriteValue<int32_t>(HttpCacheIntervalUkliduHodiny);
  PisBool(aProud, HttpCacheUklidPriPraciNaBaterii);
  aProud.WriteValue<int32_t>(SnimkyMistoModeluOdVelikosti);
  aProud.WriteValue<int32_t>(StinovaneMistoModeluOdVelikosti);
  aProud.WriteValue<int32_t>(VodiciCaryMaxKruznic);
  aProud.WriteValue<int32_t>(VodiciCaryMaxVodorovnychPrimek);
  aProud.WriteValue<int32_t>(VodiciCaryMaxSvislychPrimek);
  aProud.WriteValue<int32_t>(VodiciCaryMaxSikmychPrimek);
  aProud.WriteValue<int32_t>(VodiciCaryVzdalenostPrichyceniPx);
}

void tConfig::Get(TStream& aProud) {
  Nuluj();
  tConfigBarvy stareBarvy;
  stareBarvy.Nuluj(false);

  const uint16_t v = aProud.ReadValue<uint16_t>();
  // No build wrote version 0 or one above our own: such a file is something else.
  if (v == 0 || v > AktualniVerze) {
    throw EReadError(QStringLiteral("Neznámá verze konfigurace %1").arg(v));
  }
  const bool ansi = v < VerzeUnicode;
  PreskocBajty(aProud, 2);
  SirkaMonitoru = aProud.ReadValue<int32_t>();
  if (v >= 6042) {
    BarevneSchemaPudorys = aProud.ReadValue<int32_t>();
    BarevneSchemaRozvrzeni = aProud.ReadValue<int32_t>();
    BarevneSchemaTeren = aProud.ReadValue<int32_t>();
  }
  if (v >= VerzeSchemat) {
    BarevnaSchemata[0].Get(aProud, v);
    BarevnaSchemata[1].Get(aProud, v);
  } else {
    // Of the seven old colours the 3rd and the 6th are no longer used.
    stareBarvy.BarvaPlochyBgra = CtiStarouBarvu(aProud, v);
    stareBarvy.BarvaVybranychBgra = CtiStarouBarvu(aProud, v);
    CtiStarouBarvu(aProud, v);
    stareBarvy.BarvaBoduBgra = CtiStarouBarvu(aProud, v);
    stareBarvy.BarvaBodu1Bgra = CtiStarouBarvu(aProud, v);
    CtiStarouBarvu(aProud, v);
    stareBarvy.BarvaAktBoduBgra = CtiStarouBarvu(aProud, v);
  }
  DalsiOkna2D = aProud.ReadValue<uint8_t>();
  DalsiOkna3D = aProud.ReadValue<uint8_t>();
  if (v >= 6045) {
    SetSrafyVybranychPrvkuKryti(aProud.ReadValue<float>());
  } else if (v < VerzeBezPreskoku) {
    PreskocBajty(aProud, 2);
  }
  if (v >= 312) {
    KoleckoMeritko = CtiBool(aProud);
    LevePudorys = aProud.ReadValue<int8_t>();
    Leve3D = aProud.ReadValue<int8_t>();
  }
  if (v >= 6091) Vyhlazovani2D = CtiBool(aProud);
  if (v >= 6093) NejmensiTloustkaCaryPx = aProud.ReadValue<float>();
  if (v >= 6052) PudorysOtaceniKot = CtiBool(aProud);
  if (v >= 459) OrtoZohlednitOtoceniRastru = CtiBool(aProud);
  if (v >= 236) {
    Slozka_Projekty = NactiString(aProud, ansi);
    Slozka_AutoSave = NactiString(aProud, ansi);
  }
  if (v >= 275) {
    Slozka_Textury = NactiString(aProud, ansi);
    Slozka_Data = NactiString(aProud, ansi);
  } else if (v >= 236) {
    // These builds had no texture and data folders: the folder resolution takes over.
    Slozka_Textury.clear();
    Slozka_Data.clear();
  }
  if (v >= 6175) Projekty_SlozkaFotografieKPrvku = NactiString(aProud, ansi);
  if (v >= 236) AutoSave = aProud.ReadValue<int32_t>();
  if (v >= 238) TazeniLimit = aProud.ReadValue<int32_t>();
  if (v >= 6055) {
    ZakladniVelikostSymboluPx = aProud.ReadValue<double>();
    VzdalenostProVyberBoduPx = aProud.ReadValue<double>();
  }
  if (v >= 6056) VzdalenostProVyberPrvkuPx = aProud.ReadValue<double>();
  if (v >= 257) Oprava_Via = CtiBool(aProud);
  if (v >= 461) TiskWmsRozliseni = std::clamp(aProud.ReadValue<int32_t>(), 50, 800);
  if (v >= 6051) {
    TiskRozliseni = aProud.ReadValue<int32_t>();
    TiskRozliseniZmensovat = CtiBool(aProud);
    PdfRozliseni = aProud.ReadValue<int32_t>();
  }
  if (v >= 273) DesMistaSouradnic = aProud.ReadValue<uint8_t>();
  if (v >= 275) AutoSaveCfg = CtiBool(aProud);
  if (v >= 304) BublinkovaNapoveda = CtiBool(aProud);
  if (v >= 325) SkryvatMys3D = CtiBool(aProud);
  if (v >= 327) OpenGL_Bitmap = CtiBool(aProud);
  if (v >= 329) {
    Propojeni_Jehlicnany = CtiBool(aProud);
    Propojeni_AtlasJavoru = CtiBool(aProud);
    Old_LzeVypnoutOpenGL = CtiBool(aProud);
  }
  if (v >= 330) {
    // Some files of this version end before this switch.
    try {
      ZapnoutNahledPohledu = CtiBool(aProud);
    } catch (const EReadError&) {
    }
  }
  if (v >= 331) OpenGL_SmiPBuffer = CtiBool(aProud);
  if (v >= 332) {
    OpenGL_ScreenSw = CtiBool(aProud);
    OpenGL_ScreenSingleBuf = CtiBool(aProud);
    OpenGL_WrongPixelTransferHw = CtiBool(aProud);
    OpenGL_WrongPixelTransferSw = CtiBool(aProud);
  }
  if (v >= 336) {
    TexturyMaxSize = aProud.ReadValue<uint8_t>();
    if (v < 6106 && TexturyMaxSize < 4) TexturyMaxSize = 4;
  }
  if (v >= 4701) NoveKresbySize = aProud.ReadValue<uint8_t>();
  if (v >= 336) Propojeni_Lesvir = CtiBool(aProud);
  if (v >= 361) Propojeni_FotkyTvl = CtiBool(aProud);
  if (v >= 337) {
    TexturyCacheSize = aProud.ReadValue<int16_t>();
    if (v <= 6140) TexturyCacheSize = 200;
  }
  if (v >= 350 && v < VerzeBezPreskoku) PreskocBajty(aProud, 1);
  if (v >= 352) {
    JazykSestavy = aProud.ReadValue<int16_t>();
    OpenGL_Mipmap = CtiBool(aProud);
    OpenGL_TextureCacheCount = aProud.ReadValue<int32_t>();
  }
  if (v >= 6121) OpenGL_HwPripravaNpotMipmap = aProud.ReadValue<uint8_t>();
  if (v >= 6110 && v <= 6140) {
    // These builds stored unsuitable texture settings; back to the defaults.
    JazykSestavy = 0;
    OpenGL_Mipmap = true;
    OpenGL_TextureCacheCount = 50;
    OpenGL_HwPripravaNpotMipmap = 0;
  }
  if (v >= 357) {
    PismoText = NactiString(aProud, ansi);
    PismoMeritko = NactiString(aProud, ansi);
    PismoPopisovePole = NactiString(aProud, ansi);
  }
  if (v >= 4671) PismoPrurezTerenem = NactiString(aProud, ansi);
  if (v >= 358) {
    KoleckoStiskVzdyPosouva = CtiBool(aProud);
    DXF_VelikostBodu = aProud.ReadValue<int16_t>();
  }
  if (v >= 361) DatabankaStdSFotkami = CtiBool(aProud);
  if (v >= 363) OpenGL_Velikost3D = aProud.ReadValue<uint8_t>();
  if (v >= 404) DatabankaStdSPoznamkami = CtiBool(aProud);
  if (v >= 6212) ZalozkyProPrepinaniOken = CtiBool(aProud);
  if (v >= 451) {
    HttpProxyServer = NactiString(aProud, ansi);
    HttpProxyPort = NactiString(aProud, ansi);
    HttpProxyUser = NactiString(aProud, ansi);
    // Only files of older builds hold the password; an empty row keeps the one in memory.
    const QString heslo = NactiString(aProud, ansi);
    if (!heslo.isEmpty()) HttpProxyPassword = heslo;
    HttpCacheVelikostMB = aProud.ReadValue<int32_t>();
    HttpCacheMaxStariDni = aProud.ReadValue<int32_t>();
    HttpCacheIntervalUkliduHodiny = aProud.ReadValue<int32_t>();
    HttpCacheUklidPriPraciNaBaterii = CtiBool(aProud);
  }
  if (v >= 454) {
    SnimkyMistoModeluOdVelikosti = aProud.ReadValue<int32_t>();
    StinovaneMistoModeluOdVelikosti = aProud.ReadValue<int32_t>();
  }
  if (v >= 462) {
    VodiciCaryMaxKruznic = aProud.ReadValue<int32_t>();
    VodiciCaryMaxVodorovnychPrimek = aProud.ReadValue<int32_t>();
    VodiciCaryMaxSvislychPrimek = aProud.ReadValue<int32_t>();
    VodiciCaryMaxSikmychPrimek = aProud.ReadValue<int32_t>();
    if (v < VerzeSchemat) stareBarvy.BarvaVodicichCarBgra = CtiStarouBarvu(aProud, v);
    VodiciCaryVzdalenostPrichyceniPx = aProud.ReadValue<int32_t>();
  }
  if (v < VerzeSchemat) {
    // One set of colours then: it becomes the scheme its background belongs to.
    BarevnaSchemata[stareBarvy.BarvaPlochyBgra == 0xFFFFFFFFu ? 1 : 0] = stareBarvy;
  }
}
