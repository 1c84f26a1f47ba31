// The disk cache of web server answers (WMS capabilities and map pictures): one file
// per server and request under the main folder, downloaded either at once for a caller
// that waits or in the background through one queue per server with up to 8 download
// threads. The URL fetched is the server text followed directly by the request text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// Where StahniSoubor may take an answer from.
enum tHttpCacheZdroj : uint8_t {
  HttpcAutomaticky,               // the cache within the online validity, else a download
  HttpcJenCache,                  // the cache only; a file older than the offline validity is deleted first
  HttpcJenCacheBezKontrolyStari,  // the cache only, whatever the file's age
};

// What one download may take: a deadline for the whole request, the longest time
// without a byte arriving, and the longest answer (counted as it arrives; the cache
// file stores an answer's length in 32 bits).
constexpr qint64 NejdelsiUlozenaOdpoved = 512ll * 1024 * 1024;
struct tLimityStahovani {
  int CelkemMs = 60000;
  int NecinnostMs = 30000;
  qint64 NejdelsiOdpoved = NejdelsiUlozenaOdpoved;
};
tLimityStahovani LimityStahovani();
// For the tests, which cannot wait for a minute.
void NastavLimityStahovani(const tLimityStahovani& aLimity);

// The proxy of the settings, read on the user-interface thread and handed to downloads.
struct tNastaveniProxy {
  QString Server, Port, Uzivatel, Heslo;
};
tNastaveniProxy DejNastaveniProxy();

// GET of an http or https address; nothing on any failure (no answer, a status outside
// 200..299, another scheme, an answer too long to keep). Never raises. On the
// user-interface thread the request runs on a thread of its own, so no events are
// handled meanwhile.
std::optional<QByteArray> StahniUrl(const QString& aUrl, const tNastaveniProxy& aProxy);

// A cache name of a text: the SHA-1 of its UTF-8 bytes in upper-case hexadecimal, in
// groups of five bytes joined by "-"; the empty text gives the empty name.
QString DejNazevCache(const QString& aText);

class tHttpCacheFrontaServery;

class tHttpCache {
public:
  explicit tHttpCache(const QString& aSlozkaSCache);
  // Drops the waiting requests and waits for the running downloads, whose answers are
  // still stored.
  ~tHttpCache();
  tHttpCache(const tHttpCache&) = delete;
  tHttpCache& operator=(const tHttpCache&) = delete;

  const QString& HlavniSlozka() const { return fHlavniSlozka; }

  // Waits for a queued download of the same request first; then the answer from the
  // cache or, with HttpcAutomaticky, downloaded now and stored.
  bool StahniSoubor(const QString& aServer, const QString& aPozadavek, QByteArray& aVystupData, tHttpCacheZdroj aZdroj,
                    double aPlatnostCacheOnline, double aPlatnostCacheOffline);
  // Queues a background download unless a fresh answer is cached; returns at once.
  void ZajistiStazeniDoCache(const QString& aServer, const QString& aPozadavek, tHttpCacheZdroj aZdroj,
                             double aPlatnostCacheOnline, double aPlatnostCacheOffline);
  void PrevezmiStazenaDataDoCache(const QString& aServer, const QString& aPozadavek, const QByteArray* aData);
  // The number of answers deleted.
  int OdstranCacheServeru(const QString& aServer);
  // Whether background requests are waiting or running.
  bool MaNezpracovanePozadavky() const;
  // Whether this request waits in the background queue or is being downloaded.
  bool CekaNaStazeni(const QString& aServer, const QString& aPozadavek) const;

  // The file of an entry, relative names: the server's folder and the request's file.
  static void CestyNaPolozkuCache(const QString& aServer, const QString& aPozadavek, QString& Slozka, QString& Soubor);
  QString CestaNaPolozku(const QString& aServer, const QString& aPozadavek) const;
  static void OdstranPrestarlySouborCache(const QString& aSouborSCestou, double aOdstranitStarsiNezDni);
  // Reads a cache file; any damage is a miss. An empty answer is valid for 5 minutes
  // after the file was written, then the file is deleted.
  static bool NactiSouborCache(const QString& aSoubor, QString* aUrl, QStringList* aDruhyText, QByteArray* aVystup);
  // Any error ends the write silently.
  static void ZapisSouborCache(const QString& aSoubor, const QString& aUrl, const QStringList* aDruhyText,
                               const QByteArray* aData);

private:
  QString fHlavniSlozka;
  std::unique_ptr<tHttpCacheFrontaServery> fFrontaServery;
};

// Called on the download's own thread whenever a background download has ended, its
// answer stored or not: the program redraws its web maps then, as their drawing does
// not wait for the network.
void NastavPoStazeniNaPozadi(std::function<void()> aPoStazeni);
void OznamStazeniNaPozadi();

// The program's one cache, over "Http-c" of the caches' folder (SlozkaMistnichDat) unless
// one was set; none without a data folder.
tHttpCache* HttpCacheProgramu();
void NastavHttpCacheProgramu(std::unique_ptr<tHttpCache> aCache);
