/*
 * Checks that the settings survive storage: the binary layout of Config.dat, the upgrade of older
 * versions, damaged files, and the proxy password kept in a separate store. ConfigVerze writes a
 * file of any chosen version independently of tConfig::Put, so reader and writer are not tested
 * only against each other. Put and Get work on plain streams and throw, whereas NactiZeSouboru and
 * UlozDoSouboru add folders, the password store and messages to the user. The fixture installs an
 * in-memory password store and empties the dialog record before each test.
 */
#include "core/Konfigurace.h"

#include "core/Proudy.h"
#include "core/SeznamPisem.h"
#include "core/TvlIni.h"
#include "core/UlozisteHesel.h"
#include "core/tests/PametHesel.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// Old colours of the files before the colour schemes: seven values and the guide line.
struct tStareBarvy {
  // Palette indexes or BGRA values, depending on the version written. Judging by the colour test
  // below, position 0 is the background, 1 the selection, 3 the points, 4 the first point and 6
  // the active point.
  std::array<uint32_t, 7> Barvy{};
  // Reaches the file only for versions 462 to 6040, in the middle of the guide-line limits.
  uint32_t VodiciCary = 0;
};

// Writes c as a Config.dat of version v, row by row as the older builds did.
std::vector<uint8_t> ConfigVerze(uint16_t v, const tConfig& c, const tStareBarvy& stare = {}) {
  // Each condition names the version that introduced the row, but the order of the statements is
  // the order in the file. Version numbers therefore jump back and forth, and sorting the rows by
  // version would break every layout.
  TMemoryStream s;
  auto b = [&](bool x) { s.WriteValue<uint8_t>(x ? 1 : 0); };
  // Strings change encoding at 4900: older files hold single-byte ANSI text.
  auto str = [&](const QString& x) { v < 4900 ? ZapisAnsiString(s, x) : ZapisString(s, x); };
  // One byte holds a palette index below 5094; from there on the colour takes four bytes.
  auto staraBarva = [&](uint32_t x) { v < 5094 ? s.WriteValue<uint8_t>(static_cast<uint8_t>(x)) : s.WriteValue<uint32_t>(x); };
  s.WriteValue<uint16_t>(v);
  // The reader skips this word, so a conspicuous value is written; byte comparisons with Put start
  // after it, at offset 4.
  s.WriteValue<uint16_t>(0xBEEF);
  s.WriteValue<int32_t>(c.SirkaMonitoru);
  if (v >= 6042) {
    s.WriteValue<int32_t>(c.BarevneSchemaPudorys);
    s.WriteValue<int32_t>(c.BarevneSchemaRozvrzeni);
    s.WriteValue<int32_t>(c.BarevneSchemaTeren);
  }
  // The two full schemes replaced the seven loose colours at 6041, one version before the scheme
  // choices above appeared.
  if (v >= 6041) {
    c.BarevnaSchemata[0].Put(s);
    c.BarevnaSchemata[1].Put(s);
  } else {
    for (uint32_t x : stare.Barvy) staraBarva(x);
  }
  s.WriteValue<uint8_t>(c.DalsiOkna2D);
  s.WriteValue<uint8_t>(c.DalsiOkna3D);
  if (v >= 6045) s.WriteValue<float>(c.SrafyVybranychPrvkuKryti());
  // Skipped filler that ended at 6044, while the opacity began at 6045; version 6044 thus has
  // neither.
  if (v < 6044) s.WriteValue<uint16_t>(0x7777);
  if (v >= 312) {
    b(c.KoleckoMeritko);
    s.WriteValue<int8_t>(c.LevePudorys);
    s.WriteValue<int8_t>(c.Leve3D);
  }
  if (v >= 6091) b(c.Vyhlazovani2D);
  if (v >= 6093) s.WriteValue<float>(c.NejmensiTloustkaCaryPx);
  if (v >= 6052) b(c.PudorysOtaceniKot);
  if (v >= 459) b(c.OrtoZohlednitOtoceniRastru);
  if (v >= 236) {
    str(c.Slozka_Projekty);
    str(c.Slozka_AutoSave);
  }
  if (v >= 275) {
    str(c.Slozka_Textury);
    str(c.Slozka_Data);
  }
  if (v >= 6175) str(c.Projekty_SlozkaFotografieKPrvku);
  if (v >= 236) s.WriteValue<int32_t>(c.AutoSave);
  if (v >= 238) s.WriteValue<int32_t>(c.TazeniLimit);
  if (v >= 6055) {
    s.WriteValue<double>(c.ZakladniVelikostSymboluPx);
    s.WriteValue<double>(c.VzdalenostProVyberBoduPx);
  }
  if (v >= 6056) s.WriteValue<double>(c.VzdalenostProVyberPrvkuPx);
  if (v >= 257) b(c.Oprava_Via);
  if (v >= 461) s.WriteValue<int32_t>(c.TiskWmsRozliseni);
  if (v >= 6051) {
    s.WriteValue<int32_t>(c.TiskRozliseni);
    b(c.TiskRozliseniZmensovat);
    s.WriteValue<int32_t>(c.PdfRozliseni);
  }
  if (v >= 273) s.WriteValue<uint8_t>(c.DesMistaSouradnic);
  if (v >= 275) b(c.AutoSaveCfg);
  if (v >= 304) b(c.BublinkovaNapoveda);
  if (v >= 325) b(c.SkryvatMys3D);
  if (v >= 327) b(c.OpenGL_Bitmap);
  if (v >= 329) {
    b(c.Propojeni_Jehlicnany);
    b(c.Propojeni_AtlasJavoru);
    b(c.Old_LzeVypnoutOpenGL);
  }
  if (v >= 330) b(c.ZapnoutNahledPohledu);
  if (v >= 331) b(c.OpenGL_SmiPBuffer);
  if (v >= 332) {
    b(c.OpenGL_ScreenSw);
    b(c.OpenGL_ScreenSingleBuf);
    b(c.OpenGL_WrongPixelTransferHw);
    b(c.OpenGL_WrongPixelTransferSw);
  }
  if (v >= 336) s.WriteValue<uint8_t>(c.TexturyMaxSize);
  // A row from 4701 sits between rows from 336: new values were also inserted in the middle, not
  // only at the end.
  if (v >= 4701) s.WriteValue<uint8_t>(c.NoveKresbySize);
  if (v >= 336) b(c.Propojeni_Lesvir);
  if (v >= 361) b(c.Propojeni_FotkyTvl);
  if (v >= 337) s.WriteValue<int16_t>(c.TexturyCacheSize);
  // A second filler, one byte, present only from 350 up to 6043.
  if (v >= 350 && v < 6044) s.WriteValue<uint8_t>(0x55);
  if (v >= 352) {
    s.WriteValue<int16_t>(c.JazykSestavy);
    b(c.OpenGL_Mipmap);
    s.WriteValue<int32_t>(c.OpenGL_TextureCacheCount);
  }
  if (v >= 6121) s.WriteValue<uint8_t>(c.OpenGL_HwPripravaNpotMipmap);
  if (v >= 357) {
    str(c.PismoText);
    str(c.PismoMeritko);
    str(c.PismoPopisovePole);
  }
  if (v >= 4671) str(c.PismoPrurezTerenem);
  if (v >= 358) {
    b(c.KoleckoStiskVzdyPosouva);
    s.WriteValue<int16_t>(c.DXF_VelikostBodu);
  }
  if (v >= 361) b(c.DatabankaStdSFotkami);
  if (v >= 363) s.WriteValue<uint8_t>(c.OpenGL_Velikost3D);
  if (v >= 404) b(c.DatabankaStdSPoznamkami);
  if (v >= 6212) b(c.ZalozkyProPrepinaniOken);
  if (v >= 451) {
    str(c.HttpProxyServer);
    str(c.HttpProxyPort);
    str(c.HttpProxyUser);
    // Written as given, unlike in Put, so that a test can produce an old file with a readable
    // password.
    str(c.HttpProxyPassword);
    s.WriteValue<int32_t>(c.HttpCacheVelikostMB);
    s.WriteValue<int32_t>(c.HttpCacheMaxStariDni);
    s.WriteValue<int32_t>(c.HttpCacheIntervalUkliduHodiny);
    b(c.HttpCacheUklidPriPraciNaBaterii);
  }
  if (v >= 454) {
    s.WriteValue<int32_t>(c.SnimkyMistoModeluOdVelikosti);
    s.WriteValue<int32_t>(c.StinovaneMistoModeluOdVelikosti);
  }
  if (v >= 462) {
    s.WriteValue<int32_t>(c.VodiciCaryMaxKruznic);
    s.WriteValue<int32_t>(c.VodiciCaryMaxVodorovnychPrimek);
    s.WriteValue<int32_t>(c.VodiciCaryMaxSvislychPrimek);
    s.WriteValue<int32_t>(c.VodiciCaryMaxSikmychPrimek);
    // The single guide-line colour disappears when the schemes, which carry their own, arrive at
    // 6041.
    if (v < 6041) staraBarva(stare.VodiciCary);
    s.WriteValue<int32_t>(c.VodiciCaryVzdalenostPrichyceniPx);
  }
  return s.Data();
}

// Every stored field away from its default, so a row read from the wrong place shows.
tConfig NeobvyklaKonfigurace() {
  // HttpProxyPassword stays empty on purpose: Put leaves its row empty, and the byte comparison
  // with ConfigVerze would otherwise differ.
  tConfig c;
  c.SirkaMonitoru = 512;
  c.BarevneSchemaPudorys = 1;
  c.BarevneSchemaRozvrzeni = 0;
  c.BarevneSchemaTeren = 1;
  c.BarevnaSchemata[0].BarvaPlochyBgra = 0xFF102030;
  c.BarevnaSchemata[1].BarvaVodicichCarBgra = 0x80405060;
  c.DalsiOkna2D = 0;
  c.DalsiOkna3D = 0;
  c.SetSrafyVybranychPrvkuKryti(0.75f);
  c.KoleckoMeritko = false;
  c.LevePudorys = 3;
  c.Leve3D = 1;
  c.Vyhlazovani2D = false;
  c.NejmensiTloustkaCaryPx = 0.5f;
  c.PudorysOtaceniKot = false;
  c.OrtoZohlednitOtoceniRastru = false;
  // The accented letters show whether the string rows are decoded properly in both the ANSI and
  // the later encoding.
  c.Slozka_Projekty = QStringLiteral("/p/Projekty žluté");
  c.Slozka_AutoSave = QStringLiteral("/p/Auto");
  c.Slozka_Textury = QStringLiteral("/p/Tex");
  c.Slozka_Data = QStringLiteral("/p/Dat");
  c.Projekty_SlozkaFotografieKPrvku = QStringLiteral("Fotky");
  c.AutoSave = 17;
  c.TazeniLimit = 6;
  c.ZakladniVelikostSymboluPx = 7.5;
  c.VzdalenostProVyberBoduPx = 11.25;
  c.VzdalenostProVyberPrvkuPx = 33;
  c.Oprava_Via = true;
  c.TiskWmsRozliseni = 300;
  c.TiskRozliseni = 1200;
  c.TiskRozliseniZmensovat = false;
  c.PdfRozliseni = 450;
  c.DesMistaSouradnic = 4;
  c.AutoSaveCfg = false;
  c.BublinkovaNapoveda = false;
  c.SkryvatMys3D = true;
  c.OpenGL_Bitmap = true;
  c.Propojeni_Jehlicnany = true;
  c.Propojeni_AtlasJavoru = true;
  c.Old_LzeVypnoutOpenGL = true;
  c.ZapnoutNahledPohledu = true;
  c.OpenGL_SmiPBuffer = false;
  c.OpenGL_ScreenSw = true;
  c.OpenGL_ScreenSingleBuf = true;
  c.OpenGL_WrongPixelTransferHw = true;
  c.OpenGL_WrongPixelTransferSw = false;
  // Differs from the 4 that the upgrade of older files forces, so a kept value and a reset one can
  // be told apart. The same holds for the cache size (50 against 200) and the cache count (77
  // against 50).
  c.TexturyMaxSize = 2;
  c.NoveKresbySize = 3;
  c.Propojeni_Lesvir = true;
  c.Propojeni_FotkyTvl = false;
  c.TexturyCacheSize = 50;
  c.JazykSestavy = 1;
  c.OpenGL_Mipmap = false;
  c.OpenGL_TextureCacheCount = 77;
  c.OpenGL_HwPripravaNpotMipmap = 2;
  c.PismoText = QStringLiteral("Font A");
  c.PismoMeritko = QStringLiteral("Font B");
  c.PismoPopisovePole = QStringLiteral("Font C");
  c.PismoPrurezTerenem = QStringLiteral("Font D");
  c.KoleckoStiskVzdyPosouva = true;
  c.DXF_VelikostBodu = 4;
  c.DatabankaStdSFotkami = false;
  c.DatabankaStdSPoznamkami = true;
  c.OpenGL_Velikost3D = 1;
  c.ZalozkyProPrepinaniOken = false;
  c.HttpProxyServer = QStringLiteral("proxy.example");
  c.HttpProxyPort = QStringLiteral("3128");
  c.HttpProxyUser = QStringLiteral("jana");
  c.HttpCacheVelikostMB = 900;
  c.HttpCacheMaxStariDni = 40;
  c.HttpCacheIntervalUkliduHodiny = 5;
  c.HttpCacheUklidPriPraciNaBaterii = true;
  c.SnimkyMistoModeluOdVelikosti = 100;
  c.StinovaneMistoModeluOdVelikosti = 8;
  c.VodiciCaryMaxKruznic = 5;
  c.VodiciCaryMaxVodorovnychPrimek = 6;
  c.VodiciCaryMaxSvislychPrimek = 7;
  c.VodiciCaryMaxSikmychPrimek = 8;
  c.VodiciCaryVzdalenostPrichyceniPx = 20;
  return c;
}

std::vector<uint8_t> ZapisKonfiguraci(tConfig& c) {
  TMemoryStream s;
  c.Put(s);
  return s.Data();
}

// Get runs on a fresh object, so rows absent from an old version show up as defaults. Its
// exceptions pass to the caller; no dialog is involved at this level.
tConfig PrectiKonfiguraci(const std::vector<uint8_t>& aData) {
  tConfig c;
  TMemoryStream s(aData);
  c.Get(s);
  return c;
}

// A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
void ZapisSoubor(const QString& aCesta, const QByteArray& aData) {
  QFile f(aCesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(aData);
}

// A missing file and an empty one look the same here, so tests that care about existence ask
// QFileInfo.
QByteArray ObsahSouboru(const QString& aCesta) {
  QFile f(aCesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Copies the bytes, so the result may outlive the vector.
QByteArray JakoBajty(const std::vector<uint8_t>& aData) {
  return QByteArray(reinterpret_cast<const char*>(aData.data()), static_cast<qsizetype>(aData.size()));
}

class Konfigurace : public ::testing::Test {
protected:
  void SetUp() override {
    // The raw pointer is taken before the store is moved away, since the unique_ptr is empty
    // afterwards.
    auto pamet = std::make_unique<tPametHesel>();
    Hesla = pamet.get();
    NastavUlozisteHesel(std::move(pamet));
    ZaznamDialogu().Vymaz();
  }
  // Removes the in-memory store so that its passwords do not carry over to other tests.
  void TearDown() override { NastavUlozisteHesel(nullptr); }
  // Not owned: usable only while the store installed in SetUp is still the current one.
  tPametHesel* Hesla = nullptr;
};

}  // namespace

// Arial is not installed on a Linux desktop: the default fonts are its metric twin, which
// the font lists offer under its plain name, never a serif face from the top of the list.
TEST_F(Konfigurace, DefaultFontsAreArialOrItsSubstituteByPlainName) {
  const tConfig c;
  QStringList seznam = SeznamPisem();
  for (const QString& pismo : {c.PismoText, c.PismoMeritko, c.PismoPopisovePole, c.PismoPrurezTerenem}) {
    EXPECT_TRUE(pismo == "Arial" || pismo == "Liberation Sans") << pismo.toStdString();
    EXPECT_TRUE(seznam.contains(pismo)) << pismo.toStdString();
  }
  // Qt adds the foundry in brackets when several families share a name; such entries would not
  // match a stored plain name.
  EXPECT_TRUE(std::none_of(seznam.begin(), seznam.end(), [](const QString& r) { return r.contains(u'['); }));
  // removeDuplicates returns how many entries it dropped and changes the list, so it comes after
  // the other checks.
  EXPECT_EQ(seznam.removeDuplicates(), 0);
  EXPECT_EQ(NainstalovanePismo(QStringLiteral("Liberation Serif")), "Liberation Serif");
}

TEST_F(Konfigurace, DefaultsTakeSchemesFromThePaletteAndFoldersFromTheIni) {
  tConfig c;
  // Scheme 0 is the dark one with a black background, scheme 1 the light one with a white
  // background.
  EXPECT_EQ(c.BarevnaSchemata[0].BarvaPlochyBgra, 0xFF000000u);
  EXPECT_EQ(c.BarevnaSchemata[0].BarvaVybranychBgra, 0xFFFF0000u);
  EXPECT_EQ(c.BarevnaSchemata[1].BarvaPlochyBgra, 0xFFFFFFFFu);
  EXPECT_EQ(c.BarevnaSchemata[1].BarvaBoduBgra, 0xFFFF3300u);
  EXPECT_EQ(c.BarevnaSchemata[1].BarvaAktBoduBgra, 0xFF0099FFu);
  EXPECT_EQ(c.BarevnaSchemata[1].BarvaVodicichCarBgra, 0xFF3399FFu);
  EXPECT_FLOAT_EQ(c.SrafyVybranychPrvkuKryti(), 0.3f);
  EXPECT_TRUE(c.SrafyVybranychPrvkuZobrazit());
  EXPECT_EQ(c.Slozka_Projekty, "Projekty");
  EXPECT_EQ(c.Slozka_AutoSave, "Autosave");
  EXPECT_FALSE(c.PismoText.isEmpty());

  // Nuluj keeps the switches it does not own.
  c.KoleckoStiskVzdyPosouva = true;
  c.JazykSestavy = 1;
  c.HttpProxyServer = QStringLiteral("p");
  c.AutoSave = 99;
  // NastaveniIni is global: it is copied first and put back right after Nuluj, before any check
  // can fail.
  const tTvlIni ini = NastaveniIni;
  NastaveniIni.DirProjects = QStringLiteral("/srv/projekty");
  c.Nuluj();
  NastaveniIni = ini;
  EXPECT_TRUE(c.KoleckoStiskVzdyPosouva);
  EXPECT_EQ(c.JazykSestavy, 1);
  EXPECT_EQ(c.HttpProxyServer, "p");
  // Unlike the four values above it, the interval belongs to Nuluj and returns from 99 to its
  // default.
  EXPECT_EQ(c.AutoSave, 5);
  EXPECT_EQ(c.Slozka_Projekty, "/srv/projekty");
  EXPECT_EQ(c.Slozka_AutoSave, "Autosave");
}

TEST_F(Konfigurace, WriteReadWriteGivesTheSameBytes) {
  tConfig zdroj = NeobvyklaKonfigurace();
  // Set only to prove that it does not travel with the file: it must read back as 0.
  zdroj.StdCenik = 3;
  const auto prvni = ZapisKonfiguraci(zdroj);
  tConfig precteno = PrectiKonfiguraci(prvni);
  // Comparing bytes covers every stored field without listing them, but would miss an error made
  // alike in Put and Get; the comparison with ConfigVerze below closes that gap.
  EXPECT_EQ(ZapisKonfiguraci(precteno), prvni);
  EXPECT_EQ(precteno.Slozka_Projekty, "/p/Projekty žluté");
  EXPECT_EQ(precteno.TexturyCacheSize, 50);  // current files keep what they store
  EXPECT_EQ(precteno.TexturyMaxSize, 2);
  EXPECT_EQ(precteno.StdCenik, 0);  // not part of the file
  EXPECT_EQ(precteno.VerzeKonfigurace, tConfig::AktualniVerze);

  // The current layout read through the rows of the table gives the same fields too.
  EXPECT_EQ(JakoBajty(ConfigVerze(6250, zdroj)).mid(4), JakoBajty(prvni).mid(4));
}

TEST_F(Konfigurace, OlderVersionsAreBroughtUpToDate) {
  // One case: Uprav changes the source before it is written as Verze, and Over checks what was
  // read. Lambdas without captures convert to these plain function pointers. Neighbouring versions
  // such as 6140 and 6141 sit on both sides of an upgrade step.
  struct tPripad {
    uint16_t Verze;
    void (*Uprav)(tConfig&);
    void (*Over)(const tConfig&);
  };
  const tPripad pripady[] = {
      // No opacity and no skipped bytes: the next row must still be in place.
      {6044, [](tConfig&) {},
       [](const tConfig& c) {
         EXPECT_FLOAT_EQ(c.SrafyVybranychPrvkuKryti(), 0.3f);
         EXPECT_EQ(c.LevePudorys, 3);
         EXPECT_EQ(c.Leve3D, 1);
         EXPECT_EQ(c.VodiciCaryVzdalenostPrichyceniPx, 20);
       }},
      {6043, [](tConfig&) {},
       [](const tConfig& c) {
         // If the filler 0x7777 were not skipped, the wheel switch would take its first byte and
         // this field its second, giving 119 instead of 3.
         EXPECT_EQ(c.LevePudorys, 3);
         // This row follows the one-byte filler, so it shows that the second filler was skipped
         // too.
         EXPECT_EQ(c.OpenGL_TextureCacheCount, 77);
         EXPECT_EQ(c.VodiciCaryVzdalenostPrichyceniPx, 20);
       }},
      {6045, [](tConfig&) {}, [](const tConfig& c) { EXPECT_FLOAT_EQ(c.SrafyVybranychPrvkuKryti(), 0.75f); }},
      {6100, [](tConfig&) {}, [](const tConfig& c) { EXPECT_EQ(c.TexturyMaxSize, 4); }},
      {6106, [](tConfig&) {}, [](const tConfig& c) { EXPECT_EQ(c.TexturyMaxSize, 2); }},
      {6110, [](tConfig&) {},
       [](const tConfig& c) {
         // The file stores 50, 77, false and 1 for these four fields; versions this old have them
         // replaced.
         EXPECT_EQ(c.TexturyCacheSize, 200);
         EXPECT_EQ(c.OpenGL_TextureCacheCount, 50);
         EXPECT_TRUE(c.OpenGL_Mipmap);
         EXPECT_EQ(c.JazykSestavy, 0);
       }},
      {6140, [](tConfig&) {},
       [](const tConfig& c) {
         // The row has existed since 6121 and holds 2 here, yet files up to 6140 get 0.
         EXPECT_EQ(c.OpenGL_HwPripravaNpotMipmap, 0);
         EXPECT_EQ(c.TexturyCacheSize, 200);
       }},
      {6141, [](tConfig&) {},
       [](const tConfig& c) {
         EXPECT_EQ(c.TexturyCacheSize, 50);
         EXPECT_EQ(c.OpenGL_TextureCacheCount, 77);
         EXPECT_EQ(c.OpenGL_HwPripravaNpotMipmap, 2);
       }},
      {250, [](tConfig&) {},
       [](const tConfig& c) {
         // The rows for these two folders start at 275, so there is nothing to read and both are
         // empty.
         EXPECT_EQ(c.Slozka_Textury, "");
         EXPECT_EQ(c.Slozka_Data, "");
         EXPECT_EQ(c.Slozka_Projekty, "/p/Projekty žluté");  // Windows-1250 text
         EXPECT_EQ(c.Slozka_AutoSave, "/p/Auto");
         EXPECT_EQ(c.TexturyCacheSize, 200);
       }},
      {275, [](tConfig&) {},
       [](const tConfig& c) {
         EXPECT_EQ(c.Slozka_Textury, "/p/Tex");
         EXPECT_EQ(c.Slozka_Data, "/p/Dat");
       }},
      {6250, [](tConfig& c) { c.TiskWmsRozliseni = 20; }, [](const tConfig& c) { EXPECT_EQ(c.TiskWmsRozliseni, 50); }},
      {6250, [](tConfig& c) { c.TiskWmsRozliseni = 1200; }, [](const tConfig& c) { EXPECT_EQ(c.TiskWmsRozliseni, 800); }},
      {461, [](tConfig& c) { c.TiskWmsRozliseni = 20; }, [](const tConfig& c) { EXPECT_EQ(c.TiskWmsRozliseni, 50); }},
      // Before the WMS row the default stays.
      {460, [](tConfig& c) { c.TiskWmsRozliseni = 20; }, [](const tConfig& c) { EXPECT_EQ(c.TiskWmsRozliseni, 250); }},
      // Last of the 400s and first of the 4000s: every row up to 462 is there.
      {4701, [](tConfig&) {},
       [](const tConfig& c) {
         EXPECT_EQ(c.NoveKresbySize, 3);
         EXPECT_EQ(c.PismoPrurezTerenem, "Font D");
         EXPECT_EQ(c.HttpProxyUser, "jana");
         EXPECT_EQ(c.VodiciCaryVzdalenostPrichyceniPx, 20);
       }},
      {462, [](tConfig&) {},
       [](const tConfig& c) {
         // The row starts at 4701, so the stored 3 is not in the file and 2 remains.
         EXPECT_EQ(c.NoveKresbySize, 2);
         // Compared with a fresh object because the default font depends on what the machine has
         // installed.
         EXPECT_EQ(c.PismoPrurezTerenem, tConfig().PismoPrurezTerenem);
         EXPECT_EQ(c.VodiciCaryMaxSikmychPrimek, 8);
         EXPECT_EQ(c.VodiciCaryVzdalenostPrichyceniPx, 20);
       }},
  };
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Verze);
    // A new source for each case, since Uprav modifies it.
    tConfig zdroj = NeobvyklaKonfigurace();
    p.Uprav(zdroj);
    tStareBarvy stare;
    // Palette indexes suit this table: its versions before 6041 all lie below 5094 as well. Index
    // 0 is black, so these colours go to the dark scheme.
    stare.Barvy = {0, 12, 1, 12, 9, 1, 14};
    p.Over(PrectiKonfiguraci(ConfigVerze(p.Verze, zdroj, stare)));
  }
}

TEST_F(Konfigurace, OldColoursFillTheSchemeOfTheirBackground) {
  struct tPripad {
    uint16_t Verze;
    std::array<uint32_t, 7> Barvy;
    uint32_t VodiciCary;
    // Index of the scheme that takes the old colours, chosen by the background: 1 for white, 0 for
    // black.
    int Naplnene;
    TAlphaColor Plocha, Vybrane, Body, Bod1, AktBod, Vodici;
  };
  // In the first case index 202 at position 1 becomes the selection 0xFFFF3300, and 39 at position
  // 3 becomes the points 0xFF0099FF. The guide-line index 255 in the second case gives 0, a fully
  // transparent colour. Values 77 and 7 fill the positions that are not checked.
  const tPripad pripady[] = {
      // Palette indexes: 15 is white, so the light scheme takes them.
      {5000, {15, 202, 77, 39, 9, 77, 14}, 75, 1, 0xFFFFFFFF, 0xFFFF3300, 0xFF0099FF, 0xFF0000FF, 0xFFFFFF00,
       0xFF3399FF},
      {5000, {0, 12, 77, 12, 9, 77, 14}, 255, 0, 0xFF000000, 0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFFFFFF00, 0},
      // BGRA values from 5094 on.
      {5094, {0xFFFFFFFF, 0xFF112233, 7, 0xFF445566, 0xFF778899, 7, 0xFFAABBCC}, 0xFFDDEEFF, 1, 0xFFFFFFFF,
       0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC, 0xFFDDEEFF},
  };
  for (const tPripad& p : pripady) {
    SCOPED_TRACE(p.Plocha);
    tConfig zdroj = NeobvyklaKonfigurace();
    const tConfig c = PrectiKonfiguraci(ConfigVerze(p.Verze, zdroj, {p.Barvy, p.VodiciCary}));
    const tConfigBarvy& b = c.BarevnaSchemata[p.Naplnene];
    EXPECT_EQ(b.BarvaPlochyBgra, p.Plocha);
    EXPECT_EQ(b.BarvaVybranychBgra, p.Vybrane);
    EXPECT_EQ(b.BarvaBoduBgra, p.Body);
    EXPECT_EQ(b.BarvaBodu1Bgra, p.Bod1);
    EXPECT_EQ(b.BarvaAktBoduBgra, p.AktBod);
    EXPECT_EQ(b.BarvaVodicichCarBgra, p.Vodici);
    // The other scheme and the scheme choices keep their defaults.
    const tConfig vychozi;
    const tConfigBarvy& jina = c.BarevnaSchemata[1 - p.Naplnene];
    EXPECT_EQ(jina.BarvaPlochyBgra, vychozi.BarevnaSchemata[1 - p.Naplnene].BarvaPlochyBgra);
    EXPECT_EQ(jina.BarvaAktBoduBgra, vychozi.BarevnaSchemata[1 - p.Naplnene].BarvaAktBoduBgra);
    // The source holds 0, but the row for it starts at 6042, so the default 1 must remain.
    EXPECT_EQ(c.BarevneSchemaRozvrzeni, 1);
  }
}

TEST_F(Konfigurace, AFileOfVersion330MayEndBeforeThePreviewSwitch) {
  tConfig zdroj = NeobvyklaKonfigurace();
  auto data = ConfigVerze(330, zdroj);
  // In version 330 the preview switch is the last row and one byte long, so exactly that row is
  // removed.
  data.pop_back();
  const tConfig c = PrectiKonfiguraci(data);
  // The missing byte reads as false although the source had true; no EReadError is raised.
  EXPECT_FALSE(c.ZapnoutNahledPohledu);
  // The row just before the cut must still arrive with its stored value.
  EXPECT_TRUE(c.Old_LzeVypnoutOpenGL);
}

TEST_F(Konfigurace, CutShortOrForeignStreamsFail) {
  tConfig zdroj = NeobvyklaKonfigurace();
  const auto cely = ZapisKonfiguraci(zdroj);
  // Cut inside a number, inside a string's length and inside its characters.
  for (size_t delka : {size_t{1}, size_t{9}, size_t{90}, size_t{93}, size_t{100}, cely.size() - 1}) {
    SCOPED_TRACE(delka);
    // The last length drops a single byte of the final number, so a file that is complete except
    // for its very end is refused too.
    std::vector<uint8_t> kus(cely.begin(), cely.begin() + static_cast<std::ptrdiff_t>(delka));
    EXPECT_THROW(PrectiKonfiguraci(kus), EReadError);
  }
  // A length far beyond the end fails before anything is allocated for it.
  auto spatnaDelka = cely;
  // Sum of the rows before the first string, Slozka_Projekty: version, filler, width, three scheme
  // choices, two schemes of 24 bytes, and the small fields up to the raster switch, 84 in all. A
  // row added or removed before the folders changes this number.
  const size_t prvniRetezec = 2 + 2 + 4 + 12 + 48 + 2 + 4 + 3 + 1 + 4 + 1 + 1;
  spatnaDelka[prvniRetezec + 3] = 0x7F;
  EXPECT_THROW(PrectiKonfiguraci(spatnaDelka), EReadError);
  auto nulova = cely;
  // Version 0 is rejected even though all the rows behind it are intact.
  nulova[0] = nulova[1] = 0;
  EXPECT_THROW(PrectiKonfiguraci(nulova), EReadError);

  // A newer build's file: the rows this build knows, then rows it added.
  auto novejsi = cely;
  // The version is stored low byte first: 6300 is 0x189C, so 0x9C precedes 0x18.
  novejsi[0] = static_cast<uint8_t>(6300 & 0xFF);
  novejsi[1] = static_cast<uint8_t>(6300 >> 8);
  novejsi.insert(novejsi.end(), {1, 2, 3, 4, 5});
  tConfig precteno = PrectiKonfiguraci(novejsi);
  // Writing again stores the current version and drops the five unknown bytes, which makes the
  // result equal to the original file.
  EXPECT_EQ(ZapisKonfiguraci(precteno), cely);
}

TEST_F(Konfigurace, LoadingTakesTheFirstFolderThatHoldsTheFile) {
  // Folder a stays empty, so the search has to pass both it and the empty path before it reaches
  // b; c holds a file that must not win.
  const QString a = DocasnaSlozkaTestu(), b = DocasnaSlozkaTestu(), c = DocasnaSlozkaTestu();
  tConfig vB = NeobvyklaKonfigurace();
  vB.SirkaMonitoru = 222;
  ZapisSoubor(b + "Config.dat", JakoBajty(ZapisKonfiguraci(vB)));
  tConfig vC = NeobvyklaKonfigurace();
  vC.SirkaMonitoru = 333;
  ZapisSoubor(c + "Config.dat", JakoBajty(ZapisKonfiguraci(vC)));

  tConfig cfg;
  EXPECT_TRUE(cfg.NactiZeSouboru({QString(), a, b, c}, QStringLiteral("Config.dat"), false));
  EXPECT_EQ(cfg.SirkaMonitoru, 222);

  tConfig nic;
  nic.SirkaMonitoru = 1;
  EXPECT_FALSE(nic.NactiZeSouboru({a}, QStringLiteral("Config.dat"), true));
  // When no file is found the object keeps its values; the defaults are not applied.
  EXPECT_EQ(nic.SirkaMonitoru, 1);
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
}

TEST_F(Konfigurace, ADamagedFileIsReportedAndKeptAsideWithTheDefaultsInForce) {
  tConfig zdroj = NeobvyklaKonfigurace();
  const auto cely = JakoBajty(ZapisKonfiguraci(zdroj));
  // Three kinds of damage. The first is cut after 150 bytes. The XML text begins with "<?", which
  // reads as version 0x3F3C = 16188, newer than the current one, and its 35 bytes end inside the
  // colour schemes. The zero bytes give version 0.
  const QByteArray pripady[] = {cely.left(150), QByteArray("<?xml version=\"1.0\"?><konfigurace/>"), QByteArray(64, '\0')};
  for (const QByteArray& obsah : pripady) {
    SCOPED_TRACE(obsah.size());
    ZaznamDialogu().Vymaz();
    const QString slozka = DocasnaSlozkaTestu();
    ZapisSoubor(slozka + "Config.dat", obsah);
    tConfig cfg;
    // A value that is neither the default nor in the file, so its return to 5 proves that the
    // defaults were applied.
    cfg.AutoSave = 42;
    cfg.JazykSestavy = 1;  // not reset by the defaults
    EXPECT_FALSE(cfg.NactiZeSouboru({slozka}, QStringLiteral("Config.dat"), false));
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
    EXPECT_TRUE(ZaznamDialogu().Texty().first().contains(slozka + "Config.dat"));
    EXPECT_TRUE(ZaznamDialogu().Texty().first().contains(QStringLiteral("výchozí nastavení")));
    EXPECT_EQ(cfg.AutoSave, 5);
    // The cut file still contains a readable 512 here; what was read before the failure must not
    // remain in force.
    EXPECT_EQ(cfg.SirkaMonitoru, 370);
    EXPECT_EQ(cfg.Slozka_Projekty, "Projekty");
    EXPECT_EQ(cfg.JazykSestavy, 1);
    // Moved aside, so that the next automatic save of the settings cannot overwrite it.
    EXPECT_FALSE(QFileInfo::exists(slozka + "Config.dat"));
    EXPECT_EQ(ObsahSouboru(slozka + "Config.dat.necitelny"), obsah);
    EXPECT_TRUE(ZaznamDialogu().Texty().first().contains(slozka + "Config.dat.necitelny"));
  }

  // A second damaged file does not take the place of the first one kept.
  const QString slozka = DocasnaSlozkaTestu();
  ZapisSoubor(slozka + "Config.dat", QByteArray(8, '\0'));
  ZapisSoubor(slozka + "Config.dat.necitelny", QByteArray("prvni"));
  tConfig cfg;
  EXPECT_FALSE(cfg.NactiZeSouboru({slozka}, QStringLiteral("Config.dat"), false));
  EXPECT_EQ(ObsahSouboru(slozka + "Config.dat.necitelny"), QByteArray("prvni"));
  // The name already taken gets a number, so both damaged files survive.
  EXPECT_EQ(ObsahSouboru(slozka + "Config.dat.necitelny2"), QByteArray(8, '\0'));
}

TEST_F(Konfigurace, SavingWritesTheFileAndReportsFailures) {
  // Neither level of the folder exists yet and the path has no closing slash; saving has to cope
  // with both.
  const QString slozka = DocasnaSlozkaTestu() + "a/b";
  tConfig zdroj = NeobvyklaKonfigurace();
  zdroj.UlozDoSouboru(slozka, QStringLiteral("Config.dat"));
  EXPECT_TRUE(ZaznamDialogu().Zobrazene.empty());
  tConfig precteno;
  ASSERT_TRUE(precteno.NactiZeSouboru({slozka}, QStringLiteral("Config.dat"), true));
  EXPECT_EQ(ZapisKonfiguraci(precteno), ZapisKonfiguraci(zdroj));
  EXPECT_TRUE(QDir(slozka).entryList(QDir::Files) == QStringList{"Config.dat"});  // no temporary left

  // A folder that cannot be created: the settings stay, the user is told.
  const QString soubor = DocasnaSlozkaTestu() + "soubor";
  // A file occupies the place of the parent folder, which makes creating the subfolder impossible.
  ZapisSoubor(soubor, "x");
  zdroj.UlozDoSouboru(soubor + "/pod", QStringLiteral("Config.dat"));
  ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  // Only the beginning and the end of the message are compared, because the reason in the
  // parentheses comes from the system.
  EXPECT_TRUE(ZaznamDialogu().Texty().first().startsWith(
      QStringLiteral("Nepodařilo se uložit konfiguraci do souboru \"%1/pod/Config.dat\" (").arg(soubor)));
  EXPECT_TRUE(ZaznamDialogu().Texty().first().endsWith(
      QStringLiteral("), nastavení proto zůstane v platnosti jen do ukončení aplikace.")));
}

TEST_F(Konfigurace, TheProxyPasswordLivesInTheKeyringNeverInTheFile) {
  const QString slozka = DocasnaSlozkaTestu();
  const QString heslo = QStringLiteral("Tajné-heslo-42");
  // Looks for the password both as the UTF-16 of the string rows and as UTF-8, so neither form can
  // slip into the file unnoticed.
  auto obsahujeHeslo = [&](const QByteArray& aData) {
    const QByteArray utf16(reinterpret_cast<const char*>(heslo.utf16()), heslo.size() * 2);
    return aData.contains(utf16) || aData.contains(heslo.toUtf8());
  };

  tConfig zdroj = NeobvyklaKonfigurace();
  zdroj.HttpProxyPassword = heslo;
  zdroj.UlozDoSouboru(slozka, QStringLiteral("Config.dat"));
  EXPECT_FALSE(obsahujeHeslo(ObsahSouboru(slozka + "Config.dat")));
  // Saving, not assigning the field, is what hands the password to the store.
  EXPECT_EQ(Hesla->Hesla.value(QStringLiteral("HttpProxyPassword")), heslo);

  tConfig nactena;
  ASSERT_TRUE(nactena.NactiZeSouboru({slozka}, QStringLiteral("Config.dat"), false));
  EXPECT_EQ(nactena.HttpProxyPassword, heslo);

  // A copy takes the password along although its file row is empty.
  tConfig kopie;
  kopie.Assign(&nactena);
  EXPECT_EQ(kopie.HttpProxyPassword, heslo);
  EXPECT_EQ(kopie.HttpProxyServer, "proxy.example");

  // Clearing it clears the keyring entry too.
  nactena.HttpProxyPassword.clear();
  nactena.UlozDoSouboru(slozka, QStringLiteral("Config.dat"));
  // The entry has to be gone, not merely hold an empty string.
  EXPECT_FALSE(Hesla->Hesla.contains(QStringLiteral("HttpProxyPassword")));
}

TEST_F(Konfigurace, AnOldFileWithAPasswordInTheClearHandsItToTheKeyring) {
  const QString slozka = DocasnaSlozkaTestu();
  tConfig stara = NeobvyklaKonfigurace();
  stara.HttpProxyPassword = QStringLiteral("stare");
  // Version 6212 still carries the password in its row, written here by ConfigVerze.
  ZapisSoubor(slozka + "Config.dat", JakoBajty(ConfigVerze(6212, stara)));

  tConfig cfg;
  ASSERT_TRUE(cfg.NactiZeSouboru({slozka}, QStringLiteral("Config.dat"), false));
  EXPECT_EQ(cfg.HttpProxyPassword, "stare");
  EXPECT_EQ(Hesla->Hesla.value(QStringLiteral("HttpProxyPassword")), "stare");
  // Until the next save the old file stays as it is; that save writes the row empty.
  cfg.UlozDoSouboru(slozka, QStringLiteral("Config.dat"));
  // The text is searched for as UTF-16; the explicit length of 10 is needed because the bytes
  // contain zeros.
  EXPECT_FALSE(ObsahSouboru(slozka + "Config.dat").contains(QByteArray("s\0t\0a\0r\0e\0", 10)));

  // Without a keyring the password stays for the run.
  struct tBezKlicenky : tUlozisteHesel {
    std::optional<QString> Nacti(const QString&) override { return std::nullopt; }
    bool Uloz(const QString&, const QString&) override { return false; }
    bool Smaz(const QString&) override { return false; }
  };
  NastavUlozisteHesel(std::make_unique<tBezKlicenky>());
  tConfig bez;
  bez.HttpProxyPassword = QStringLiteral("jen-ted");
  ASSERT_TRUE(bez.NactiZeSouboru({slozka}, QStringLiteral("Config.dat"), false));
  // The file row is empty after the save above and the store has no answer, so the value already
  // in the object must survive loading.
  EXPECT_EQ(bez.HttpProxyPassword, "jen-ted");
}

TEST_F(Konfigurace, SchemesOpacityAndDrawingSize) {
  tConfig c;
  c.BarevneSchemaPudorys = 7;
  // The choice 7 is out of range and ends at the light scheme, as −4 below ends at the dark one.
  // Comparing addresses shows that the link points into the object and not to a copy.
  EXPECT_EQ(c.DejBarevneSchemaOdkaz(TypOknaPudorys), &c.BarevnaSchemata[1]);
  EXPECT_EQ(c.DejBarevneSchemaOdkaz(5), &c.BarevnaSchemata[1]);  // 3D views follow the plan
  EXPECT_EQ(c.DejBarevneSchemaOdkaz(TypOknaRozvrzeni), &c.BarevnaSchemata[1]);
  EXPECT_EQ(c.DejBarevneSchemaOdkaz(TypOknaTeren), &c.BarevnaSchemata[0]);
  c.BarevneSchemaTeren = -4;
  EXPECT_EQ(c.DejBarevneSchema(TypOknaTeren).BarvaPlochyBgra, 0xFF000000u);

  struct {
    int32_t Typ;
    bool Svetle;
    bool Zmena;
  } const prepnuti[] = {{TypOknaRozvrzeni, true, false}, {TypOknaRozvrzeni, false, true}, {TypOknaTeren, true, true},
                        {3, true, false}};
  for (const auto& p : prepnuti) {
    // Preset to the opposite of the expected answer, so the call has to write the flag even when
    // nothing changes.
    bool zmena = !p.Zmena;
    c.NastavBarevneSchema(p.Typ, p.Svetle, zmena);
    EXPECT_EQ(zmena, p.Zmena) << p.Typ;
  }
  EXPECT_EQ(c.BarevneSchemaRozvrzeni, 0);
  EXPECT_EQ(c.BarevneSchemaTeren, 1);

  struct {
    float Zadano, Ulozeno;
    bool Zobrazit;
  } const kryti[] = {{1.5f, 1.0f, true}, {0.0f, 0.0f, false}, {-0.5f, 0.0f, false}, {0.4f, 0.4f, true}};
  for (const auto& k : kryti) {
    // The setter limits the opacity to 0..1, and 0 also means that the hatching is not shown: −0.5
    // becomes 0 and hides it.
    c.SetSrafyVybranychPrvkuKryti(k.Zadano);
    EXPECT_FLOAT_EQ(c.SrafyVybranychPrvkuKryti(), k.Ulozeno);
    EXPECT_EQ(c.SrafyVybranychPrvkuZobrazit(), k.Zobrazit);
  }

  // The size is 256 doubled at each step, so 3 gives 256·8 = 2048. Values above 3 fall back to
  // 1024 instead of growing further.
  const std::pair<uint8_t, int32_t> velikosti[] = {{0, 256}, {3, 2048}, {4, 1024}, {255, 1024}};
  for (auto [size, px] : velikosti) {
    c.NoveKresbySize = size;
    EXPECT_EQ(c.NoveKresbyVelikostPx(), px) << int(size);
  }
}

TEST_F(Konfigurace, ReplacingTheGlobalConfiguration) {
  auto nova = std::make_unique<tConfig>();
  // The leading :: is needed because inside the fixture the plain name means the test class, not
  // the global function.
  nova->Assign(&::Konfigurace());
  nova->SirkaMonitoru = 999;
  // Taken before the move, to show afterwards that the very object passed in becomes the global
  // one. A reference obtained earlier therefore no longer refers to the current settings.
  tConfig* adresa = nova.get();
  NahradKonfiguraci(std::move(nova));
  EXPECT_EQ(&::Konfigurace(), adresa);
  EXPECT_EQ(::Konfigurace().SirkaMonitoru, 999);
  // Leaves fresh defaults behind, so that the width 999 does not reach later tests.
  NahradKonfiguraci(std::make_unique<tConfig>());
}
