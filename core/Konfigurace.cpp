#include "core/Konfigurace.h"

#include "core/Datumy.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/SeznamPisem.h"
#include "core/TvlIni.h"
#include "core/UlozisteHesel.h"
#include "core/Zpravy.h"
#include "platform/ChybySouboru.h"
#include "platform/ZnameSlozky.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <algorithm>

namespace {

const QString KlicHeslaProxy = QStringLiteral("HttpProxyPassword");
// Whether the keyring may hold a proxy password of ours, so that clearing the password
// removes it there too without asking the keyring on every save.
bool KlicenkaMaHeslo = false;


// "Arial", or the face fontconfig draws for it (its metric twin Liberation Sans), else the
// first font of the list.
QString VychoziPismo() {
  const QString arial = QStringLiteral("Arial");
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return arial;
  if (const QString pismo = NainstalovanePismo(arial); !pismo.isEmpty()) return pismo;
  const QStringList rodiny = SeznamPisem();
  return rodiny.isEmpty() ? arial : rodiny.first();
}

// The names that builds in Czech saved as the folders' defaults.
const QString CeskaSlozkaProjektu = QStringLiteral("Projekty");  // NOI18N: the folder's Czech name
const QString CeskaSlozkaFotografii = QStringLiteral("Fotografie");  // NOI18N: the folder's Czech name

// The projects' folder in the documents, named in the interface's language; the Czech name
// stays where that folder holds the user's projects already.
QString VychoziSlozkaProjektu() {
  const QString dokumenty = ZnamaSlozkaDokumentu();
  if (!dokumenty.isEmpty() && !QDir(QDir(dokumenty).filePath(CeskaSlozkaProjektu))
                                   .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    return CeskaSlozkaProjektu;
  return QCoreApplication::translate("Konfigurace", "Projekty", "the folder of projects in the documents");
}

// The folder of an element's photos beside its project, named in the interface's language.
QString VychoziSlozkaFotografii() {
  return QCoreApplication::translate("Konfigurace", "Fotografie", "the folder of elements' photos beside the project");
}

}  // namespace

// ---------------------------------------------------------------------------------
// tConfigBarvy

void tConfigBarvy::Nuluj(bool aSvetlePozadi) {
  const auto& p = StandardniPaletaBgra;
  BarvaPlochyBgra = p[aSvetlePozadi ? 15 : 0];
  BarvaVybranychBgra = p[aSvetlePozadi ? 202 : 12];
  BarvaBoduBgra = p[aSvetlePozadi ? 202 : 12];
  BarvaBodu1Bgra = p[9];
  BarvaAktBoduBgra = p[aSvetlePozadi ? 39 : 14];
  BarvaVodicichCarBgra = p[75];
}

template <class P>
void tConfigBarvy::Pole(P& p) {
  p(BarvaPlochyBgra, BarvaVybranychBgra, BarvaBoduBgra, BarvaBodu1Bgra, BarvaAktBoduBgra, BarvaVodicichCarBgra);
}

void tConfigBarvy::Put(TStream& aProud) const { ZapisPole(aProud, *this); }

void tConfigBarvy::Get(TStream& aProud) { NactiPole(aProud, *this); }

// ---------------------------------------------------------------------------------
// tConfig: defaults and small operations

tConfig::tConfig() { Nuluj(); }

void tConfig::Nuluj() {
  // usernr stays as it is: this build has no registration that would assign one.
  VerzeKonfigurace = AktualniVerze;
  SirkaMonitoru = 370;
  BarevneSchemaPudorys = 0;
  BarevneSchemaRozvrzeni = 1;
  BarevneSchemaTeren = 0;
  BarevnaSchemata[0].Nuluj(false);
  BarevnaSchemata[1].Nuluj(true);
  DalsiOkna2D = 2;
  DalsiOkna3D = 1;
  KoleckoMeritko = true;
  LevePudorys = 0;
  Leve3D = 2;
  Vyhlazovani2D = true;
  NejmensiTloustkaCaryPx = 0.1f;
  PudorysOtaceniKot = true;
  OrtoZohlednitOtoceniRastru = true;
  Slozka_Projekty = NastaveniIni.DirProjects.isEmpty() ? VychoziSlozkaProjektu() : NastaveniIni.DirProjects;
  Slozka_AutoSave = NastaveniIni.DirAutoSave.isEmpty() ? QStringLiteral("Autosave") : NastaveniIni.DirAutoSave;
  Slozka_Textury = QStringLiteral("Textury");
  Slozka_Data = QStringLiteral("Data");
  Projekty_SlozkaFotografieKPrvku = VychoziSlozkaFotografii();
  AutoSave = 5;
  TazeniLimit = 2;
  ZakladniVelikostSymboluPx = 5;
  VzdalenostProVyberBoduPx = 10;
  VzdalenostProVyberPrvkuPx = 50;
  TiskWmsRozliseni = 250;
  TiskRozliseni = 600;
  TiskRozliseniZmensovat = true;
  PdfRozliseni = 600;
  DesMistaSouradnic = 2;
  AutoSaveCfg = true;
  BublinkovaNapoveda = true;
  SkryvatMys3D = false;
  OpenGL_Bitmap = false;
  OpenGL_SmiPBuffer = true;
  OpenGL_WrongPixelTransferSw = true;
  Propojeni_Jehlicnany = false;
  Propojeni_AtlasJavoru = false;
  Propojeni_Lesvir = false;
  Propojeni_FotkyTvl = true;
  TexturyMaxSize = 4;
  NoveKresbySize = 2;
  OpenGL_HwPripravaNpotMipmap = 0;
  TexturyCacheSize = 200;
  OpenGL_Mipmap = true;
  OpenGL_TextureCacheCount = 50;
  SnimkyMistoModeluOdVelikosti = 384;
  StinovaneMistoModeluOdVelikosti = 16;
  const QString pismo = VychoziPismo();
  PismoText = pismo;
  PismoMeritko = pismo;
  PismoPopisovePole = pismo;
  PismoPrurezTerenem = pismo;
  DXF_VelikostBodu = 1;
  DatabankaStdSFotkami = true;
  DatabankaStdSPoznamkami = false;
  ZalozkyProPrepinaniOken = true;
  VodiciCaryMaxKruznic = 2;
  VodiciCaryMaxVodorovnychPrimek = 1;
  VodiciCaryMaxSvislychPrimek = 1;
  VodiciCaryMaxSikmychPrimek = 2;
  VodiciCaryVzdalenostPrichyceniPx = 12;
  HttpCacheVelikostMB = 2000;
  HttpCacheMaxStariDni = 500;
  HttpCacheIntervalUkliduHodiny = 30;
  HttpCacheUklidPriPraciNaBaterii = false;
  ProgramSpusten = TedJakoTDateTime();
  SetSrafyVybranychPrvkuKryti(0.3f);
}

void tConfig::SetSrafyVybranychPrvkuKryti(float aHodnota) {
  fSrafyVybranychPrvkuKryti = std::clamp(aHodnota, 0.0f, 1.0f);
  fSrafyVybranychPrvkuZobrazit = fSrafyVybranychPrvkuKryti > 0;
}

int32_t tConfig::NoveKresbyVelikostPx() const { return NoveKresbySize <= 3 ? 256 << NoveKresbySize : 1024; }

pConfigBarvy tConfig::DejBarevneSchemaOdkaz(int32_t aTypOkna) {
  int32_t schema = BarevneSchemaPudorys;
  if (aTypOkna == TypOknaRozvrzeni) {
    schema = BarevneSchemaRozvrzeni;
  } else if (aTypOkna == TypOknaTeren) {
    schema = BarevneSchemaTeren;
  }
  return &BarevnaSchemata[std::clamp(schema, 0, 1)];
}

tConfigBarvy tConfig::DejBarevneSchema(int32_t aTypOkna) { return *DejBarevneSchemaOdkaz(aTypOkna); }

void tConfig::NastavBarevneSchema(int32_t aTypOkna, bool aSvetle, bool& Zmena) {
  Zmena = false;
  int32_t* schema = nullptr;
  switch (aTypOkna) {
    case TypOknaPudorys: schema = &BarevneSchemaPudorys; break;
    case TypOknaRozvrzeni: schema = &BarevneSchemaRozvrzeni; break;
    case TypOknaTeren: schema = &BarevneSchemaTeren; break;
    default: return;
  }
  const int32_t nove = aSvetle ? 1 : 0;
  Zmena = *schema != nove;
  *schema = nove;
}

void tConfig::Assign(const tConfig* aSource) {
  if (!aSource) return;
  TMemoryStream proud;
  tConfig zdroj = *aSource;  // Put stamps the version on the object it writes
  zdroj.Put(proud);
  proud.SetPosition(0);
  Get(proud);
  // The file row of the password stays empty; the copy takes it directly.
  HttpProxyPassword = aSource->HttpProxyPassword;
}

// ---------------------------------------------------------------------------------
// The global configuration

namespace {

std::unique_ptr<tConfig>& AktualniKonfigurace() {
  static std::unique_ptr<tConfig> konfigurace;
  return konfigurace;
}

}  // namespace

tConfig& Konfigurace() {
  auto& konfigurace = AktualniKonfigurace();
  if (!konfigurace) konfigurace = std::make_unique<tConfig>();
  return *konfigurace;
}

void NahradKonfiguraci(std::unique_ptr<tConfig> aNova) { AktualniKonfigurace() = std::move(aNova); }

// ---------------------------------------------------------------------------------
// Config.dat on disk

namespace {
// Renames an unreadable settings file to a free name beside it; the new name, or empty
// when it cannot be moved.
QString OdlozNecitelnySoubor(const QString& aCesta) {
  for (int i = 1; i < 100; ++i) {
    const QString nazev = aCesta + (i == 1 ? QStringLiteral(".necitelny") : QStringLiteral(".necitelny%1").arg(i));
    if (QFileInfo::exists(nazev)) continue;
    return QFile::rename(aCesta, nazev) ? nazev : QString();
  }
  return QString();
}
}  // namespace

bool tConfig::NactiZeSouboru(const QStringList& aSlozky, const QString& aSoubor, bool aHlasitChyby) {
  QString cesta;
  for (const QString& slozka : aSlozky) {
    if (slozka.isEmpty()) continue;
    const QString kandidat = QDir(slozka).filePath(aSoubor);
    if (QFileInfo::exists(kandidat)) {
      cesta = kandidat;
      break;
    }
  }
  if (cesta.isEmpty()) return false;

  TMemoryStream data;
  try {
    TFileStream soubor(cesta, TFileStream::fmOpenRead);
    data.CopyFrom(soubor, 0);
    data.SetPosition(0);
  } catch (const Exception& e) {
    if (aHlasitChyby) ZobrazZpravu(e.Message);
    return false;
  }

  const tConfig puvodni = *this;
  HttpProxyPassword.clear();
  try {
    Get(data);
  } catch (const Exception& e) {
    // Half a file would mix its values with defaults; the whole defaults are safer. The
    // file moves aside before the next automatic save of the settings can overwrite it.
    *this = puvodni;
    Nuluj();
    const QString stranou = OdlozNecitelnySoubor(cesta);
    ZobrazZpravu(stranou.isEmpty()
                     ? Format(tr("Soubor s nastavením programu \"%s\" je poškozený nebo nemá známý formát (%s). "
                                             "Platí výchozí nastavení, soubor se přepíše až při uložení nastavení."),
                              {cesta, e.Message})
                     : Format(tr("Soubor s nastavením programu \"%s\" je poškozený nebo nemá známý formát (%s). "
                                             "Platí výchozí nastavení; původní soubor je uschován jako \"%s\"."),
                              {cesta, e.Message, stranou}));
    return false;
  }
  // The folders' default names that a start in Czech saved take the interface's language
  // (the projects' folder only where it holds nothing yet).
  if (Slozka_Projekty == CeskaSlozkaProjektu) Slozka_Projekty = VychoziSlozkaProjektu();
  if (Projekty_SlozkaFotografieKPrvku == CeskaSlozkaFotografii) Projekty_SlozkaFotografieKPrvku = VychoziSlozkaFotografii();

  if (!HttpProxyPassword.isEmpty()) {
    // A file of an older build holds the password in the clear: the keyring takes it
    // (or this run keeps it) and the next save writes the row empty.
    KlicenkaMaHeslo = UlozisteHesel().Uloz(KlicHeslaProxy, HttpProxyPassword) || KlicenkaMaHeslo;
  } else if (!HttpProxyServer.isEmpty()) {
    const std::optional<QString> heslo = UlozisteHesel().Nacti(KlicHeslaProxy);
    KlicenkaMaHeslo = KlicenkaMaHeslo || heslo.has_value();
    HttpProxyPassword = heslo.value_or(puvodni.HttpProxyPassword);
  } else {
    HttpProxyPassword = puvodni.HttpProxyPassword;
  }
  return true;
}

void tConfig::UlozDoSouboru(const QString& aSlozka, const QString& aSoubor) {
  const QString cesta = QDir(aSlozka).filePath(aSoubor);
  try {
    if (!HttpProxyPassword.isEmpty()) {
      KlicenkaMaHeslo = UlozisteHesel().Uloz(KlicHeslaProxy, HttpProxyPassword) || KlicenkaMaHeslo;
    } else if (KlicenkaMaHeslo && UlozisteHesel().Smaz(KlicHeslaProxy)) {
      KlicenkaMaHeslo = false;
    }

    TMemoryStream data;
    Put(data);
    if (!QDir().mkpath(aSlozka)) {
      throw EFOpenError(Format(tr("Nelze vytvořit složku \"%s\"."), {aSlozka}));
    }
    // Through a temporary file and a rename: a crash mid-save leaves the old file whole.
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly)) {
      throw EFOpenError(Format(tr("Nelze vytvořit soubor \"%s\". %s"), {cesta, PopisChybySouboru(soubor)}));
    }
    const auto velikost = static_cast<qint64>(data.Data().size());
    if (soubor.write(reinterpret_cast<const char*>(data.Memory()), velikost) != velikost || !soubor.commit()) {
      throw EWriteError(Format(tr("Nelze zapsat soubor \"%s\". %s"), {cesta, PopisChybySouboru(soubor)}));
    }
  } catch (const Exception& e) {
    ZobrazZpravu(Format(tr("Nepodařilo se uložit konfiguraci do souboru \"%s\" (%s), nastavení proto "
                                       "zůstane v platnosti jen do ukončení aplikace."),
                        {cesta, e.Message}));
  }
}
