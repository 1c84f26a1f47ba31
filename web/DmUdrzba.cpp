/*
 * Decides when each kind of disk cache is due for cleaning and runs the clean-up on a low-priority
 * thread. ProvedUdrzbu frees an ended worker, checks the due time and the power state, and starts
 * a new worker on a checked folder. The end of a run comes back through the finished signal or
 * through UvolniUklid, is written to the ini file and gives the next due time.
 */
#include "web/DmUdrzba.h"

#include "core/VlastniData.h"
#include "core/Datumy.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "web/UklidCache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

struct tPopisDruhu {
  const char* Sekce;
  const char* Slozka;
  // How long after the program start a clean-up of the kind may run, in days.
  double PoStartu;
};

// Indexed by tDruh, so the rows must keep the order of the enum. Times are in days: 5.0 / 1440 is
// five minutes.
constexpr std::array<tPopisDruhu, TdmUdrzba::PocetDruhu> PopisyDruhu{{
    {"Http", "Http-c", 5.0 / 1440},
    {"ObrazkyCache", "Img-c", 5.0 / 1440},
    {"ModelStromuSnimkyCache", "Snimky-c", 6.0 / 1440},
}};

// Thumbnails and snapshots go after two years; they are looked at again after 14 days.
constexpr int32_t MaxStariMalychObrazku = 730;
constexpr double IntervalMalychObrazku = 14;

const QString FormatCasuUdrzby = QStringLiteral("dd.MM.yyyy HH:mm:ss");

QString SlozkaNapajeni = QStringLiteral("/sys/class/power_supply");

std::unique_ptr<TdmUdrzba> UdrzbaProgramu;

QString KlicMinulehoUklidu(TdmUdrzba::tDruh aDruh) {
  return QLatin1String(PopisyDruhu[aDruh].Sekce) + QStringLiteral("/MinulyUklid");
}

// 0 (long ago) when missing or unreadable.
double MinulyUklid(TdmUdrzba::tDruh aDruh) {
  if (SlozkaMistnichDat().isEmpty()) return 0;
  const QSettings ini(SouborUdrzby(), QSettings::IniFormat);
  const QDateTime cas = QDateTime::fromString(ini.value(KlicMinulehoUklidu(aDruh)).toString(), FormatCasuUdrzby);
  return cas.isValid() ? DatumCasNaDny(cas) : 0;
}

void ZapisMinulyUklid(TdmUdrzba::tDruh aDruh) {
  if (SlozkaMistnichDat().isEmpty()) return;
  QSettings ini(SouborUdrzby(), QSettings::IniFormat);
  ini.setValue(KlicMinulehoUklidu(aDruh), QDateTime::currentDateTime().toString(FormatCasuUdrzby));
  ini.sync();
}

// The kind's folder when it exists as a folder of its own directly in the folder of the
// caches; empty otherwise (missing, a link, or leading elsewhere).
QString SlozkaKUklidu(TdmUdrzba::tDruh aDruh) {
  // The names are joined without a separator, so the folder text has to end with one.
  const QString mistni = SlozkaMistnichDat();
  const QFileInfo slozka(mistni + QLatin1String(PopisyDruhu[aDruh].Slozka));
  if (!slozka.exists() || !slozka.isDir() || slozka.isSymLink()) return {};
  const QString data = QFileInfo(mistni).canonicalFilePath();
  // Links are resolved on both sides: for a caches' folder /d/c, the resolved parent of Http-c
  // must be /d/c again.
  if (data.isEmpty() || QFileInfo(slozka.canonicalFilePath()).path() != data) return {};
  return slozka.filePath();
}

QString PrectiHodnotu(const QString& aSoubor) {
  QFile f(aSoubor);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.read(64)).trimmed();
}

}  // namespace

TdmUdrzba::TdmUdrzba() { Init(); }

TdmUdrzba::~TdmUdrzba() {
  UkoncujeSe = true;
  for (int d = 0; d < PocetDruhu; ++d) {
    try {
      if (tUklidCacheVlakno* vlakno = fDruhy[d].Vlakno.get()) {
        vlakno->requestInterruption();
        UvolniUklid(static_cast<tDruh>(d));
      }
    } catch (...) {
    }
  }
}

void TdmUdrzba::UvolniUklid(tDruh aDruh) {
  tStavDruhu& stav = fDruhy[aDruh];
  // Cut off first, so that an end signalled during the wait does not add a second record. The
  // thread must have ended before reset(), as destroying a running QThread is fatal.
  stav.Vlakno->disconnect(this);
  stav.Vlakno->wait();
  // Its end may not have reached this thread yet: recorded here, once.
  if (!stav.Zaznamenano) UklidSkoncil(aDruh);
  stav.Vlakno.reset();
}

void TdmUdrzba::Init() {
  for (int d = 0; d < PocetDruhu; ++d) SpocitejPristiUklid(static_cast<tDruh>(d));
}

void TdmUdrzba::SpocitejPristiUklid(tDruh aDruh) {
  const tConfig& c = Konfigurace();
  const double interval = aDruh == Http ? c.HttpCacheIntervalUkliduHodiny / 24.0 : IntervalMalychObrazku;
  // The later time wins. With a last run at 45000.0, a 12-hour interval and a start at 45000.6,
  // the run is not due at 45000.5 but five minutes after the start.
  fDruhy[aDruh].PristiUklid = std::max(MinulyUklid(aDruh) + interval, c.ProgramSpusten + PopisyDruhu[aDruh].PoStartu);
}

std::unique_ptr<tUklidCacheVlakno> TdmUdrzba::VytvorUklid(tDruh aDruh, const QString& aSlozka) const {
  const tConfig& c = Konfigurace();
  if (aDruh == Http) return std::make_unique<tHttpCacheUklid>(aSlozka, c.HttpCacheVelikostMB, c.HttpCacheMaxStariDni);
  return std::make_unique<tMaleObrazkyCacheUklid>(aSlozka, MaxStariMalychObrazku, aDruh == ModelStromuSnimky);
}

void TdmUdrzba::ProvedUdrzbu(bool aProvestIhned) {
  if (SlozkaMistnichDat().isEmpty() || UkoncujeSe) return;
  const double ted = TedJakoTDateTime();
  const bool naBaterii = BeziNaBaterii();
  for (int d = 0; d < PocetDruhu; ++d) {
    const auto druh = static_cast<tDruh>(d);
    tStavDruhu& stav = fDruhy[druh];
    // An ended worker keeps its slot until this call; one that still runs blocks a second clean-up
    // of its kind.
    if (stav.Vlakno && stav.Vlakno->Ukonceno()) UvolniUklid(druh);
    if (stav.Vlakno) continue;
    const bool smiNaBaterii = druh == Http && Konfigurace().HttpCacheUklidPriPraciNaBaterii;
    // aProvestIhned skips the due time and the battery check, but not the checks above.
    if (!aProvestIhned && !(ted > stav.PristiUklid && (smiNaBaterii || !naBaterii))) continue;
    const QString slozka = SlozkaKUklidu(druh);
    if (slozka.isEmpty()) {
      // With no folder to clean the run still counts as done, so the next try comes after a full
      // interval and not at the next call.
      UklidSkoncil(druh);
      continue;
    }
    stav.Vlakno = VytvorUklid(druh, slozka);
    stav.Zaznamenano = false;
    // With this as the context the lambda runs on this object's thread, not on the worker, so
    // fDruhy needs no lock.
    connect(stav.Vlakno.get(), &QThread::finished, this, [this, druh] {
      fDruhy[druh].Zaznamenano = true;
      UklidSkoncil(druh);
    });
    stav.Vlakno->start(QThread::LowPriority);
  }
}

void TdmUdrzba::UklidSkoncil(tDruh aDruh) {
  // Written first, because SpocitejPristiUklid reads the time back from the file.
  ZapisMinulyUklid(aDruh);
  SpocitejPristiUklid(aDruh);
}

QString SouborUdrzby() { return SlozkaMistnichDat() + QStringLiteral("Udrzba.ini"); }

void VytvorUdrzbuProgramu() {
  UdrzbaProgramu = std::make_unique<TdmUdrzba>();
  NastavUdrzbu(UdrzbaProgramu.get());
}

void UkonciUdrzbuProgramu() {
  // Unregistered before the object is destroyed, so that no pointer to it stays installed.
  NastavUdrzbu(nullptr);
  UdrzbaProgramu.reset();
}

bool BeziNaBaterii() {
  bool vybiji = false;
  for (const QFileInfo& zdroj : QDir(SlozkaNapajeni).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString typ = PrectiHodnotu(zdroj.filePath() + QStringLiteral("/type"));
    // Mains supply that is online decides at once, even if a discharging battery was listed before
    // it. A missing folder gives an empty list and so false.
    if (typ == QLatin1String("Mains") && PrectiHodnotu(zdroj.filePath() + QStringLiteral("/online")) == u'1')
      return false;
    if (typ == QLatin1String("Battery") && PrectiHodnotu(zdroj.filePath() + QStringLiteral("/status")) == QLatin1String("Discharging"))
      vybiji = true;
  }
  return vybiji;
}

void NastavSlozkuNapajeni(const QString& aSlozka) { SlozkaNapajeni = aSlozka; }
