// Sending data to web servers with HTTP POST: form fields and files as a multipart form
// (optionally with extra request headers), or a raw body with optional credentials; and
// writing streams and header lists to files for diagnosis. Every call blocks the calling
// thread until the server has answered; the request itself runs on a thread of its own,
// so no events of the caller's thread are handled meanwhile.
#pragma once

#include "platform/Vyjimky.h"
#include "web/HttpCache.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

class TStream;
class TMemoryStream;

// A network, TLS or time-out failure, or an address the call refuses.
class EHttpChyba : public Exception {
public:
  using Exception::Exception;
};

using tHlavickyHttp = QList<QPair<QByteArray, QByteArray>>;

// What one client keeps between calls: its proxy and the request headers of the last
// call (which VypisHlavicky lists).
class tHttpKlient {
public:
  tNastaveniProxy Proxy;
  tHlavickyHttp VlastniHlavicky;
  int CasovyLimitMs = 30000;

  void NastavHlavicku(const QByteArray& aNazev, const QByteArray& aHodnota);
};

struct tHttpOdpoved {
  int Stav = 0;
  QString StavText;
  tHlavickyHttp Hlavicky;
};

// A field of a file in the form; a nil stream is left out, a missing name is empty.
struct tSouborFormulare {
  QString NazevPole;
  TStream* Data = nullptr;
  QString NazevSouboru;
};

class tMyHttp {
public:
  // The multipart form: fields in order (names and values paired up to the shorter list), then the files, each rewound first. The answer's
  // body goes into aDataVystup (emptied first, rewound after), when given. The response
  // comes whatever its status; network errors raise.
  static tHttpOdpoved OdesliHttpPostSeSoubory(tHttpKlient& aHttpClient, const QString& aUrl, const QString& aAccept,
                                              const QStringList& aNazvyPoli, const QStringList& aHodnotyPoli,
                                              const std::vector<tSouborFormulare>& aSoubory,
                                              TMemoryStream* aDataVystup);
  // The same through a client with default settings (no proxy).
  static tHttpOdpoved OdesliHttpPostSeSoubory(const QString& aUrl, const QString& aAccept,
                                              const QStringList& aNazvyPoli, const QStringList& aHodnotyPoli,
                                              const std::vector<tSouborFormulare>& aSoubory,
                                              TMemoryStream* aDataVystup);
  // With extra request headers after "Accept" and "Accept-Charset", and 60 s time-outs.
  static tHttpOdpoved OdesliHttpPostSeSouboryAHlavickami(
      tHttpKlient& aHttpClient, const QString& aUrl, const QString& aAccept, const QStringList& aNazvyPoli,
      const QStringList& aHodnotyPoli, const std::vector<tSouborFormulare>& aSoubory,
      const QStringList& aNazvyHlavicek, const QStringList& aHodnotyHlavicek, TMemoryStream* aDataVystup);
  // The form with fields only.
  static tHttpOdpoved OdesliHttpPost(tHttpKlient& aHttpClient, const QString& aUrl, const QString& aAccept,
                                     const QStringList& aNazvyPoli, const QStringList& aHodnotyPoli,
                                     TMemoryStream* aDataVystup);
  static tHttpOdpoved OdesliHttpPost(const QString& aUrl, const QString& aAccept, const QStringList& aNazvyPoli,
                                     const QStringList& aHodnotyPoli, TMemoryStream* aDataVystup);
  // aDataKOdeslani from its start as the body. A user name sends its credentials with
  // the request at once, so only to https addresses or the loopback; elsewhere it raises.
  static tHttpOdpoved OdesliHttpRawData(tHttpKlient& aHttpClient, const QString& aUrl, const QString& aAccept,
                                        const QString& aUserName, const QString& aPassword, TStream& aDataKOdeslani,
                                        TMemoryStream* aDataVystup, const QString& aContentType);
  static tHttpOdpoved OdesliHttpRawData(const QString& aUrl, const QString& aAccept, const QString& aUserName,
                                        const QString& aPassword, TStream& aDataKOdeslani,
                                        TMemoryStream* aDataVystup, const QString& aContentType);

  // The whole stream, whatever its position, which it keeps.
  static void SaveStreamToFile(TStream& aVstup, const QString& aSoubor);
  // The client's request headers, "name: value" lines, appended as UTF-8.
  static void VypisHlavicky(const tHttpKlient& aHttpClient, TStream& aCil);
  static void VypisPrijateHlavickyDoSouboru(const tHttpOdpoved& aResponse, const QString& aSoubor);
};

// Secrets go only over https or to this computer.
bool JeAdresaProTajneUdaje(const QString& aUrl);
