/*
 * Fetches web answers and keeps them as files named by hashes of the server and the request.
 * StahniSoubor lets a queued download of the same request finish, drops an expired file, reads the
 * cache and, if allowed, downloads and stores. ZajistiStazeniDoCache only checks the age and hands
 * the work to the queues, whose threads store through PrevezmiStazenaDataDoCache and then call
 * OznamStazeniNaPozadi. The limits are atomics and the callback has a mutex, because download
 * threads use them too.
 */
#include "web/HttpCache.h"

#include "core/VlastniData.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "platform/CekaniSOknem.h"
#include "web/HttpCacheFronta.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

constexpr char Hlavicka[4] = {'H', 'T', 'P', 0x1A};
constexpr uint16_t VerzeZapisu = 6250;
// Files of an older version still give their answer, but their address and kinds are returned
// empty.
constexpr uint16_t VerzeSTexty = 5251;
// Four signature bytes, two bytes of version and four bytes written as zero.
constexpr int DelkaHlavicky = 10;
constexpr double PlatnostPrazdneOdpovediDni = 5.0 / 1440;

// The limits in force; the downloads read them on their own threads.
std::atomic<int> LimitCelkemMs{tLimityStahovani{}.CelkemMs};
std::atomic<int> LimitNecinnostiMs{tLimityStahovani{}.NecinnostMs};
std::atomic<qint64> LimitOdpovedi{tLimityStahovani{}.NejdelsiOdpoved};
// How much an answer may lie in the network layer's buffer before it is taken over and
// counted: a server cannot push more past the limit than this.
constexpr qint64 BufferOdpovedi = 1 << 20;

std::unique_ptr<tHttpCache> CacheProgramu;
std::mutex ZamekPoStazeni;
std::function<void()> PoStazeniNaPozadi;

// The age is turned into a cut-off time: 0.5 days is 43,200,000 ms, so a file changed more than
// twelve hours ago is old. A file without a valid time is not.
bool JeStarsiNez(const QFileInfo& aSoubor, double aDni) {
  const QDateTime cas = aSoubor.lastModified();
  return cas.isValid() && cas < QDateTime::currentDateTime().addMSecs(static_cast<qint64>(-aDni * 86400000.0));
}

// Blocks the calling thread in a local event loop until the reply finishes. The size limit, the
// deadline and the cancel flag all end it through abort(), which finishes the reply with an error
// and so leaves the loop.
std::optional<QByteArray> StahniUrlZde(const QUrl& aUrl, const tNastaveniProxy& aProxy) {
  QNetworkAccessManager nam;
  if (!aProxy.Server.isEmpty()) {
    bool ok = false;
    int port = aProxy.Port.trimmed().toInt(&ok);
    // An empty or unreadable port falls back to this one.
    if (!ok) port = 3128;
    nam.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, aProxy.Server, static_cast<quint16>(port), aProxy.Uzivatel,
                               aProxy.Heslo));
  }
  QNetworkRequest pozadavek(aUrl);
  // The transfer time-out starts again with every byte; the whole request has a deadline
  // of its own, so that a server sending a byte now and then cannot hold it for ever.
  pozadavek.setTransferTimeout(LimitNecinnostiMs);
  // Declared after the manager and so freed before it; otherwise the manager would delete its
  // child reply first and the pointer would delete it again.
  std::unique_ptr<QNetworkReply> odpoved(nam.get(pozadavek));
  odpoved->setReadBufferSize(BufferOdpovedi);
  QByteArray data;
  const qint64 nejdelsi = LimitOdpovedi;
  QEventLoop smycka;
  QObject::connect(odpoved.get(), &QNetworkReply::finished, &smycka, &QEventLoop::quit);
  // The answer is taken over and counted as it arrives and dropped at the limit, however
  // the server sends it (a chunked body says no length beforehand).
  QObject::connect(odpoved.get(), &QNetworkReply::readyRead, odpoved.get(), [&] {
    // One byte over the limit is enough to notice an excess. With a limit of 10 and 8 bytes held,
    // at most 3 are read, and 11 bytes abort the download.
    data += odpoved->read(std::max<qint64>(0, nejdelsi + 1 - data.size()));
    if (data.size() > nejdelsi) odpoved->abort();
  });
  QTimer termin;
  termin.setSingleShot(true);
  QObject::connect(&termin, &QTimer::timeout, odpoved.get(), &QNetworkReply::abort);
  termin.start(LimitCelkemMs.load());
  // A download the user waits for in a window ends on its Storno.
  QTimer hlidac;
  // The flag is a plain atomic that cannot wake the event loop, so it is polled every 50 ms.
  if (const std::atomic<bool>* zrusit = PriznakZruseniVlakna()) {
    QObject::connect(&hlidac, &QTimer::timeout, odpoved.get(), [&odpoved, zrusit] {
      if (*zrusit) odpoved->abort();
    });
    hlidac.start(50);
  }
  // If the reply has already finished, its quit() came before exec() and would have no effect, so
  // the loop must not be entered.
  if (!odpoved->isFinished()) smycka.exec();
  if (odpoved->error() != QNetworkReply::NoError || data.size() > nejdelsi) return std::nullopt;
  // A missing status reads as 0 and is refused like the others outside the range.
  const int stav = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (stav < 200 || stav > 299) return std::nullopt;
  // Takes what is still in the reply's buffer after the end, under the same limit.
  data += odpoved->read(std::max<qint64>(0, nejdelsi + 1 - data.size()));
  if (data.size() > nejdelsi) return std::nullopt;
  return data;
}

QByteArray Utf8(const QString& aText) { return aText.toUtf8(); }

// A fixed byte order and width, matching what nactiKus reads in NactiSouborCache.
void PridejCislo(QByteArray& aData, int32_t aCislo) {
  char b[4];
  qToLittleEndian(aCislo, b);
  aData.append(b, 4);
}

}  // namespace

tLimityStahovani LimityStahovani() { return {LimitCelkemMs, LimitNecinnostiMs, LimitOdpovedi}; }

// A download reads each limit once while it is set up, so a change applies to later downloads and
// not to running ones.
void NastavLimityStahovani(const tLimityStahovani& aLimity) {
  LimitCelkemMs = aLimity.CelkemMs;
  LimitNecinnostiMs = aLimity.NecinnostMs;
  LimitOdpovedi = aLimity.NejdelsiOdpoved;
}

tNastaveniProxy DejNastaveniProxy() {
  const tConfig& c = Konfigurace();
  return {c.HttpProxyServer, c.HttpProxyPort, c.HttpProxyUser, c.HttpProxyPassword};
}

std::optional<QByteArray> StahniUrl(const QString& aUrl, const tNastaveniProxy& aProxy) {
  // Only web addresses: a project file must not make the program read local files.
  const QUrl url(aUrl, QUrl::TolerantMode);
  const QString schema = url.scheme().toLower();
  if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) || url.host().isEmpty())
    return std::nullopt;
  try {
    // A thread other than the application's may run the event loop itself. Without an application
    // object the request also takes the separate thread below.
    if (QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread())
      return StahniUrlZde(url, aProxy);
    // The user-interface thread runs no event loop of its own meanwhile: the redraw that
    // asks must not be re-entered.
    std::optional<QByteArray> vysledek;
    std::thread vlakno([&] { vysledek = StahniUrlZde(url, aProxy); });
    // The result is written through a reference to a local variable, so it may be read only after
    // the join.
    vlakno.join();
    return vysledek;
  } catch (...) {
    return std::nullopt;
  }
}

QString DejNazevCache(const QString& aText) {
  if (aText.isEmpty()) return {};
  const QByteArray h = QCryptographicHash::hash(aText.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper();
  QString nazev;
  // SHA-1 gives 40 digits, so i takes 0, 10, 20 and 30: four groups and three dashes, 43
  // characters.
  for (qsizetype i = 0; i < h.size(); i += 10) {
    if (i > 0) nazev += u'-';
    nazev += QString::fromLatin1(h.mid(i, 10));
  }
  return nazev;
}

tHttpCache::tHttpCache(const QString& aSlozkaSCache)
    : fHlavniSlozka(aSlozkaSCache.endsWith(u'/') ? aSlozkaSCache : aSlozkaSCache + u'/'),
      fFrontaServery(std::make_unique<tHttpCacheFrontaServery>(*this)) {
  QDir().mkpath(fHlavniSlozka);
}

// The queues go while fHlavniSlozka still exists, because the downloads they wait for store their
// answers through this object.
tHttpCache::~tHttpCache() { fFrontaServery.reset(); }

void tHttpCache::CestyNaPolozkuCache(const QString& aServer, const QString& aPozadavek, QString& Slozka,
                                     QString& Soubor) {
  Slozka = DejNazevCache(aServer);
  Soubor = DejNazevCache(aPozadavek) + QStringLiteral(".dat");
}

QString tHttpCache::CestaNaPolozku(const QString& aServer, const QString& aPozadavek) const {
  QString slozka, soubor;
  CestyNaPolozkuCache(aServer, aPozadavek, slozka, soubor);
  return fHlavniSlozka + slozka + u'/' + soubor;
}

bool tHttpCache::StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aVystupData,
                              tHttpCacheZdroj aZdroj, double aPlatnostCacheOnline, double aPlatnostCacheOffline) {
  fFrontaServery->OdstranZpracovaneServery();
  // Without this wait an answer already on its way would be missed in the cache and fetched a
  // second time.
  fFrontaServery->PockejNaPozadavek(aServer, aPozadavek);
  const QString cesta = CestaNaPolozku(aServer, aPozadavek);
  // The validities are in days. HttpcJenCacheBezKontrolyStari matches neither branch, so its file
  // is kept at any age.
  if (aZdroj == HttpcJenCache)
    OdstranPrestarlySouborCache(cesta, aPlatnostCacheOffline);
  else if (aZdroj == HttpcAutomaticky)
    OdstranPrestarlySouborCache(cesta, aPlatnostCacheOnline);
  // A damaged file counts as a miss; in automatic mode the download below then replaces it.
  if (QFileInfo::exists(cesta) && NactiSouborCache(cesta, nullptr, nullptr, &aVystupData)) return true;
  if (aZdroj != HttpcAutomaticky) return false;
  const std::optional<QByteArray> data = StahniUrl(aServer + aPozadavek, DejNastaveniProxy());
  if (!data) return false;
  // The caller gets the answer from memory, so it does not matter here whether storing it
  // succeeds.
  aVystupData = *data;
  PrevezmiStazenaDataDoCache(aServer, aPozadavek, &*data);
  return true;
}

void tHttpCache::ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek, tHttpCacheZdroj aZdroj,
                                       double aPlatnostCacheOnline, double /*aPlatnostCacheOffline*/) {
  if (aZdroj != HttpcAutomaticky) return;
  const QString cesta = CestaNaPolozku(aServer, aPozadavek);
  // The expired file is deleted first, so that its mere existence then tells whether a download is
  // needed.
  OdstranPrestarlySouborCache(cesta, aPlatnostCacheOnline);
  if (!QFileInfo::exists(cesta)) fFrontaServery->PridejDoFronty(aServer, aPozadavek);
}

void tHttpCache::PrevezmiStazenaDataDoCache(const QString& aServer, const QString& aPozadavek,
                                            const QByteArray* aData) {
  // Null means a failed download and stores nothing. An empty array is an answer and is stored.
  if (!aData) return;
  QString slozka, soubor;
  CestyNaPolozkuCache(aServer, aPozadavek, slozka, soubor);
  QDir().mkpath(fHlavniSlozka + slozka);
  ZapisSouborCache(fHlavniSlozka + slozka + u'/' + soubor, aServer + aPozadavek, nullptr, aData);
}

int tHttpCache::OdstranCacheServeru(const QString& aServer) {
  const QString slozka = DejNazevCache(aServer);
  // An empty server name would point at the main folder itself, and a main folder such as "/a/" is
  // refused as too short. Both delete nothing.
  if (slozka.isEmpty() || fHlavniSlozka.size() < 4) return 0;
  int pocet = 0;
  QDir dir(fHlavniSlozka + slozka);
  const QFileInfoList soubory = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& f : soubory)
    if (f.suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0 && QFile::remove(f.absoluteFilePath()))
      ++pocet;
  return pocet;
}

bool tHttpCache::MaNezpracovanePozadavky() const { return fFrontaServery->MaNezpracovanePozadavky(); }

bool tHttpCache::CekaNaStazeni(const QString& aServer, const QString& aPozadavek) const {
  return fFrontaServery->CekaNaStazeni(aServer, aPozadavek);
}

void tHttpCache::OdstranPrestarlySouborCache(const QString& aSouborSCestou, double aOdstranitStarsiNezDni) {
  const QFileInfo f(aSouborSCestou);
  if (f.exists() && JeStarsiNez(f, aOdstranitStarsiNezDni)) QFile::remove(aSouborSCestou);
}

bool tHttpCache::NactiSouborCache(const QString& aSoubor, QString* aUrl, QStringList* aDruhyText,
                                  QByteArray* aVystup) {
  QByteArray data;
  {
    // The inner block closes the file before the code below may delete it.
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) return false;
    data = f.readAll();
  }
  if (data.size() < DelkaHlavicky || !data.startsWith(QByteArray(Hlavicka, 4))) return false;
  const uint16_t verze = qFromLittleEndian<uint16_t>(data.constData() + 4);
  qsizetype pozice = DelkaHlavicky;
  // A length and the bytes it announces; false when the file ends first.
  const auto nactiKus = [&](QByteArray& aKus) {
    if (data.size() - pozice < 4) return false;
    const int32_t delka = qFromLittleEndian<int32_t>(data.constData() + pozice);
    pozice += 4;
    // A zero or negative length gives an empty piece and takes no further bytes.
    if (delka <= 0) {
      aKus.clear();
      return true;
    }
    // Checked against the bytes left, because mid() would quietly return a shorter piece from a
    // cut-off file.
    if (data.size() - pozice < delka) return false;
    aKus = data.mid(pozice, delka);
    pozice += delka;
    return true;
  };
  QByteArray url, druhy, odpoved;
  // The order is the one ZapisSouborCache writes. An address of 5 bytes, no kinds and an answer of
  // 3 bytes make 10 + 4 + 5 + 4 + 4 + 3 = 30 bytes.
  if (!nactiKus(url) || !nactiKus(druhy) || !nactiKus(odpoved)) return false;
  const bool texty = verze >= VerzeSTexty;
  if (aUrl) *aUrl = texty ? QString::fromUtf8(url) : QString();
  if (aDruhyText) *aDruhyText = texty && !druhy.isEmpty() ? QString::fromUtf8(druhy).split(u'\n') : QStringList();
  // Without aVystup the result is false, although aUrl and aDruhyText have been filled by now.
  if (!aVystup) return false;
  if (odpoved.isEmpty()) {
    const QFileInfo fi(aSoubor);
    // Without a valid file time the age of an empty answer cannot be judged, so it is a miss.
    if (!fi.lastModified().isValid()) return false;
    if (JeStarsiNez(fi, PlatnostPrazdneOdpovediDni)) {
      QFile::remove(aSoubor);
      return false;
    }
  }
  *aVystup = odpoved;
  return true;
}

void tHttpCache::ZapisSouborCache(const QString& aSoubor, const QString& aUrl, const QStringList* aDruhyText,
                                  const QByteArray* aData) {
  // The cap of 536,870,912 bytes also keeps the length within the signed 32-bit field below.
  if (aData && aData->size() > NejdelsiUlozenaOdpoved) return;
  QByteArray obsah(Hlavicka, 4);
  char verze[2];
  qToLittleEndian(VerzeZapisu, verze);
  obsah.append(verze, 2);
  // Fills the header up to DelkaHlavicky, where the reader starts; the reader skips these bytes.
  obsah.append(4, '\0');
  const QByteArray url = Utf8(aUrl);
  const QByteArray druhy = aDruhyText ? Utf8(aDruhyText->join(u'\n')) : QByteArray();
  PridejCislo(obsah, static_cast<int32_t>(url.size()));
  obsah += url;
  PridejCislo(obsah, static_cast<int32_t>(druhy.size()));
  obsah += druhy;
  PridejCislo(obsah, aData ? static_cast<int32_t>(aData->size()) : 0);
  if (aData) obsah += *aData;
  // Written aside and renamed, so a reader never sees half a file.
  QSaveFile f(aSoubor);
  // Without commit() the temporary file is discarded and an earlier cache file stays as it was.
  if (f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size()) f.commit();
}

void NastavPoStazeniNaPozadi(std::function<void()> aPoStazeni) {
  std::lock_guard zamek(ZamekPoStazeni);
  PoStazeniNaPozadi = std::move(aPoStazeni);
}

void OznamStazeniNaPozadi() {
  std::function<void()> oznam;
  {
    std::lock_guard zamek(ZamekPoStazeni);
    // Copied under the lock and called outside it, so the callback may itself set a new one and a
    // slow callback does not hold up other threads.
    oznam = PoStazeniNaPozadi;
  }
  if (oznam) oznam();
}

tHttpCache* HttpCacheProgramu() {
  // Made on first use, so that a program that never shows a web map adds no folder.
  if (!CacheProgramu && !SlozkaMistnichDat().isEmpty())
    CacheProgramu = std::make_unique<tHttpCache>(SlozkaMistnichDat() + QStringLiteral("Http-c"));
  return CacheProgramu.get();
}

// Replacing a cache destroys the old one, which waits for its running downloads. After null,
// HttpCacheProgramu makes a default one again on its next call.
void NastavHttpCacheProgramu(std::unique_ptr<tHttpCache> aCache) { CacheProgramu = std::move(aCache); }
