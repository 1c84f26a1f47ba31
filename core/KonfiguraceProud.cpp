// The Config.dat layout: its own version word, two reserved bytes and the rows, listed
// once in Pole. Put writes every row of the current version, Get reads the rows that the
// stored version holds and brings older values up to date.
#include "core/Konfigurace.h"

#include "core/PoleZaznamu.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <algorithm>

namespace {

// Versions at which rows changed.
constexpr uint16_t VerzeBgra = 5094;          // old colours as 32-bit BGRA, no longer palette indexes
constexpr uint16_t VerzeSchemat = 6041;       // the two colour schemes
constexpr uint16_t VerzeBezPreskoku = 6044;   // the skipped bytes of rows 7a and 36a end here

// The seven colours of the files before the schemes: a palette index each, later BGRA.
TAlphaColor CtiStarouBarvu(TStream& aProud, int32_t aVerze) {
  return aVerze < VerzeBgra ? NactiBarvuIndexem(aProud) : aProud.ReadValue<uint32_t>();
}

}  // namespace

void tConfig::Put(TStream& aProud) {
  VerzeKonfigurace = AktualniVerze;
  aProud.WriteValue<uint16_t>(VerzeKonfigurace);
  aProud.WriteValue<uint16_t>(0);
  ZapisPole(aProud, *this);
}

void tConfig::Get(TStream& aProud) {
  Nuluj();
  const uint16_t v = aProud.ReadValue<uint16_t>();
  // No build wrote version 0: such a file is something else. A newer build's file starts
  // with the rows this one knows, which are read; what it added after them is not.
  if (v == 0) throw EReadError(tr("Neznámá verze konfigurace %1").arg(v));
  PreskocBajty(aProud, 2);
  aProud.NastavVerziSouboru(std::min<int32_t>(v, AktualniVerze));
  NactiPole(aProud, *this);
}

template <class P>
void tConfig::Pole(P& p) {
  const int32_t v = p.Verze();
  tConfigBarvy stareBarvy;
  stareBarvy.Nuluj(false);

  p(SirkaMonitoru);
  p.Od(6042, BarevneSchemaPudorys, BarevneSchemaRozvrzeni, BarevneSchemaTeren);
  if (v >= VerzeSchemat) {
    p(BarevnaSchemata[0], BarevnaSchemata[1]);
  } else {
    // Of the seven old colours the 3rd and the 6th are no longer used.
    TStream& s = p.Proud();
    stareBarvy.BarvaPlochyBgra = CtiStarouBarvu(s, v);
    stareBarvy.BarvaVybranychBgra = CtiStarouBarvu(s, v);
    CtiStarouBarvu(s, v);
    stareBarvy.BarvaBoduBgra = CtiStarouBarvu(s, v);
    stareBarvy.BarvaBodu1Bgra = CtiStarouBarvu(s, v);
    CtiStarouBarvu(s, v);
    stareBarvy.BarvaAktBoduBgra = CtiStarouBarvu(s, v);
  }
  p(DalsiOkna2D, DalsiOkna3D);
  if (v >= 6045) {
    float kryti = fSrafyVybranychPrvkuKryti;
    p(kryti);
    if (p.Cte()) SetSrafyVybranychPrvkuKryti(kryti);
  } else if (v < VerzeBezPreskoku) {
    PreskocBajty(p.Proud(), 2);
  }
  p.Od(312, KoleckoMeritko, LevePudorys, Leve3D);
  p.Od(6091, Vyhlazovani2D);
  p.Od(6093, NejmensiTloustkaCaryPx);
  p.Od(6052, PudorysOtaceniKot);
  p.Od(459, OrtoZohlednitOtoceniRastru);
  p.Od(236, Slozka_Projekty, Slozka_AutoSave);
  p.Od(275, Slozka_Textury, Slozka_Data);
  // These builds had no texture and data folders: the folder resolution takes over.
  if (p.Cte() && v >= 236 && v < 275) {
    Slozka_Textury.clear();
    Slozka_Data.clear();
  }
  p.Od(6175, Projekty_SlozkaFotografieKPrvku);
  p.Od(236, AutoSave);
  p.Od(238, TazeniLimit);
  p.Od(6055, ZakladniVelikostSymboluPx, VzdalenostProVyberBoduPx);
  p.Od(6056, VzdalenostProVyberPrvkuPx);
  p.Od(257, Oprava_Via);
  p.Od(461, TiskWmsRozliseni);
  if (p.Cte() && v >= 461) TiskWmsRozliseni = std::clamp(TiskWmsRozliseni, 50, 800);
  p.Od(6051, TiskRozliseni, TiskRozliseniZmensovat, PdfRozliseni);
  p.Od(273, DesMistaSouradnic);
  p.Od(275, AutoSaveCfg);
  p.Od(304, BublinkovaNapoveda);
  p.Od(325, SkryvatMys3D);
  p.Od(327, OpenGL_Bitmap);
  p.Od(329, Propojeni_Jehlicnany, Propojeni_AtlasJavoru, Old_LzeVypnoutOpenGL);
  if (v >= 330) {
    // Some files of this version end before this switch.
    try {
      p(ZapnoutNahledPohledu);
    } catch (const EReadError&) {
    }
  }
  p.Od(331, OpenGL_SmiPBuffer);
  p.Od(332, OpenGL_ScreenSw, OpenGL_ScreenSingleBuf, OpenGL_WrongPixelTransferHw, OpenGL_WrongPixelTransferSw);
  p.Od(336, TexturyMaxSize);
  if (p.Cte() && v >= 336 && v < 6106 && TexturyMaxSize < 4) TexturyMaxSize = 4;
  p.Od(4701, NoveKresbySize);
  p.Od(336, Propojeni_Lesvir);
  p.Od(361, Propojeni_FotkyTvl);
  p.Od(337, TexturyCacheSize);
  if (p.Cte() && v >= 337 && v <= 6140) TexturyCacheSize = 200;
  if (v >= 350 && v < VerzeBezPreskoku) PreskocBajty(p.Proud(), 1);
  p.Od(352, JazykSestavy, OpenGL_Mipmap, OpenGL_TextureCacheCount);
  p.Od(6121, OpenGL_HwPripravaNpotMipmap);
  if (p.Cte() && v >= 6110 && v <= 6140) {
    // These builds stored unsuitable texture settings; back to the defaults.
    JazykSestavy = 0;
    OpenGL_Mipmap = true;
    OpenGL_TextureCacheCount = 50;
    OpenGL_HwPripravaNpotMipmap = 0;
  }
  p.Od(357, PismoText, PismoMeritko, PismoPopisovePole);
  p.Od(4671, PismoPrurezTerenem);
  p.Od(358, KoleckoStiskVzdyPosouva, DXF_VelikostBodu);
  p.Od(361, DatabankaStdSFotkami);
  p.Od(363, OpenGL_Velikost3D);
  p.Od(404, DatabankaStdSPoznamkami);
  p.Od(6212, ZalozkyProPrepinaniOken);
  if (v >= 451) {
    p(HttpProxyServer, HttpProxyPort, HttpProxyUser);
    // The password belongs to the keyring: its row is written empty so that other
    // builds read the file. Only files of older builds hold it; an empty row keeps the
    // one in memory.
    QString heslo;
    p(heslo);
    if (!heslo.isEmpty()) HttpProxyPassword = heslo;
    p(HttpCacheVelikostMB, HttpCacheMaxStariDni, HttpCacheIntervalUkliduHodiny, HttpCacheUklidPriPraciNaBaterii);
  }
  p.Od(454, SnimkyMistoModeluOdVelikosti, StinovaneMistoModeluOdVelikosti);
  if (v >= 462) {
    p(VodiciCaryMaxKruznic, VodiciCaryMaxVodorovnychPrimek, VodiciCaryMaxSvislychPrimek, VodiciCaryMaxSikmychPrimek);
    if (v < VerzeSchemat) stareBarvy.BarvaVodicichCarBgra = CtiStarouBarvu(p.Proud(), v);
    p(VodiciCaryVzdalenostPrichyceniPx);
  }
  if (v < VerzeSchemat) {
    // One set of colours then: it becomes the scheme its background belongs to.
    BarevnaSchemata[stareBarvy.BarvaPlochyBgra == 0xFFFFFFFFu ? 1 : 0] = stareBarvy;
  }
}
