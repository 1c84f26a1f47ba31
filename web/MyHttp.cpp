/*
 * Each public call builds a tPozadavekPost from its arguments and the client, hands it to
 * ProvedPost and returns the server's answer. Form calls go through Formular, which resets the
 * client's header list and time limit, and then OdesliFormular, which copies both into the
 * request; headers added between these two steps are therefore sent. Raw calls do the same work
 * inline. ProvedPost checks the address, runs ProvedPostZde on a second thread and waits for it,
 * then raises a failure in the caller's thread or fills the output stream. The overloads without a
 * client use a temporary one.
 */
#include "web/MyHttp.h"

#include "platform/Proud.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <thread>
#include <QCoreApplication>

namespace {

// One part of the form. NazevSouboru is used only when JeSoubor is set; a plain field gets neither
// a file name nor a content type.
struct tCastFormulare {
  QByteArray Nazev;
  QByteArray Obsah;
  bool JeSoubor = false;
  QByteArray NazevSouboru;
};

// One POST as the worker thread makes it: either a multipart form or a raw body.
struct tPozadavekPost {
  QUrl Url;
  tHlavickyHttp Hlavicky;
  int LimitMs = 30000;
  tNastaveniProxy Proxy;
  // Chooses which of the next two fields is sent: Casti when true, Telo when false.
  bool Multipart = true;
  std::vector<tCastFormulare> Casti;
  QByteArray Telo;
};

// What the worker thread hands back. Either Chyba holds the text of a failed transfer and the rest
// keeps its defaults, or Chyba is empty and the answer is filled in.
struct tVysledekPost {
  tHttpOdpoved Odpoved;
  QByteArray Telo;
  QString Chyba;
};

QByteArray Uvozovky(const QByteArray& aText) {
  QByteArray t = aText;
  // Backslashes must be doubled first, or those added before quotes would be doubled too: a"b
  // becomes a\"b, and c\d becomes c\\d. Line breaks turn into spaces because the text goes into a
  // single header line.
  t.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
  return '"' + t + '"';
}

// The form belongs to aRodic, which deletes it; the caller must keep that object alive until the
// request has finished.
QHttpMultiPart* SestavFormular(const std::vector<tCastFormulare>& aCasti, QObject* aRodic) {
  auto* formular = new QHttpMultiPart(QHttpMultiPart::FormDataType, aRodic);
  for (const tCastFormulare& c : aCasti) {
    QHttpPart cast;
    QByteArray dispozice = "form-data; name=" + Uvozovky(c.Nazev);
    if (c.JeSoubor) {
      dispozice += "; filename=" + Uvozovky(c.NazevSouboru);
      cast.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    }
    cast.setRawHeader("Content-Disposition", dispozice);
    cast.setBody(c.Obsah);
    formular->append(cast);
  }
  return formular;
}

// Runs on the worker thread, where the network manager, the reply and the event loop are all
// created, because Qt's network objects must be used in the thread they belong to.
tVysledekPost ProvedPostZde(const tPozadavekPost& aPozadavek) {
  tVysledekPost vysledek;
  QNetworkAccessManager nam;
  if (!aPozadavek.Proxy.Server.isEmpty()) {
    bool ok = false;
    int port = aPozadavek.Proxy.Port.trimmed().toInt(&ok);
    // An empty or non-numeric port falls back to 3128; " 8080 " is trimmed and gives 8080.
    if (!ok) port = 3128;
    nam.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, aPozadavek.Proxy.Server, static_cast<quint16>(port),
                               aPozadavek.Proxy.Uzivatel, aPozadavek.Proxy.Heslo));
  } else {
    // Set explicitly so that a proxy configured for the whole application is not used instead.
    nam.setProxy(QNetworkProxy::NoProxy);
  }
  QNetworkRequest pozadavek(aPozadavek.Url);
  // Redirects are followed from http to http or https and from https to https, but not from https
  // down to http.
  pozadavek.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // The limit counts time without any data moving, not the whole duration, so a long upload that
  // keeps progressing is not cut off.
  pozadavek.setTransferTimeout(aPozadavek.LimitMs);
  for (const auto& [nazev, hodnota] : aPozadavek.Hlavicky) pozadavek.setRawHeader(nazev, hodnota);
  // Declared after the manager, so it is destroyed first; the reply and the form must not outlive
  // the manager that is their parent.
  std::unique_ptr<QNetworkReply> odpoved;
  if (aPozadavek.Multipart) {
    QHttpMultiPart* formular = SestavFormular(aPozadavek.Casti, &nam);
    odpoved.reset(nam.post(pozadavek, formular));
  } else {
    odpoved.reset(nam.post(pozadavek, aPozadavek.Telo));
  }
  QEventLoop smycka;
  QObject::connect(odpoved.get(), &QNetworkReply::finished, &smycka, &QEventLoop::quit);
  // A reply that has already finished emits no further signal, so entering the loop then would
  // wait for ever.
  if (!odpoved->isFinished()) smycka.exec();
  const QVariant stav = odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // A status means the server answered; anything else is a failure of the transfer.
  if (!stav.isValid()) {
    vysledek.Chyba = odpoved->errorString();
    return vysledek;
  }
  vysledek.Odpoved.Stav = stav.toInt();
  vysledek.Odpoved.StavText = QString::fromUtf8(odpoved->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
  for (const QNetworkReply::RawHeaderPair& h : odpoved->rawHeaderPairs()) vysledek.Odpoved.Hlavicky.append(h);
  vysledek.Telo = odpoved->readAll();
  return vysledek;
}

// Raises EHttpChyba for an invalid address or a scheme other than http and https before any thread
// starts. An answer with an error status such as 404 is returned like any other.
tHttpOdpoved ProvedPost(const tPozadavekPost& aPozadavek, TMemoryStream* aDataVystup) {
  const QString schema = aPozadavek.Url.scheme().toLower();
  if (!aPozadavek.Url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
    throw EHttpChyba(QCoreApplication::translate("MyHttp", "Neplatná adresa serveru: %1").arg(aPozadavek.Url.toString()));
  tVysledekPost vysledek;
  // The lambda may refer to locals because join comes before they are read or destroyed. Transfer
  // failures travel back as text in Chyba, since an exception leaving the thread's function would
  // end the program.
  std::thread vlakno([&] { vysledek = ProvedPostZde(aPozadavek); });
  vlakno.join();
  if (!vysledek.Chyba.isEmpty())
    throw EHttpChyba(QCoreApplication::translate("MyHttp", "Spojení se serverem %1 selhalo: %2").arg(aPozadavek.Url.host(), vysledek.Chyba));
  // The caller's stream is touched only after a successful transfer; when the call raises, its old
  // contents remain.
  if (aDataVystup) {
    aDataVystup->Clear();
    aDataVystup->Write(vysledek.Telo.constData(), vysledek.Telo.size());
    aDataVystup->SetPosition(0);
  }
  return vysledek.Odpoved;
}

// Reads from the start regardless of the current position and puts that position back afterwards.
// The array is first made as long as the stream and then cut to the number of bytes really read.
QByteArray CelyProud(TStream& aProud) {
  const int64_t pozice = aProud.Position();
  aProud.SetPosition(0);
  QByteArray data(static_cast<qsizetype>(aProud.Size()), Qt::Uninitialized);
  data.resize(static_cast<qsizetype>(aProud.Read(data.data(), data.size())));
  aProud.SetPosition(pozice);
  return data;
}

void ZapisSouborCely(const QString& aSoubor, const QByteArray& aData) {
  TFileStream soubor(aSoubor, TFileStream::fmCreate);
  soubor.Write(aData.constData(), aData.size());
}

tPozadavekPost Formular(tHttpKlient& aKlient, const QString& aUrl, const QString& aAccept,
                        const QStringList& aNazvyPoli, const QStringList& aHodnotyPoli,
                        const std::vector<tSouborFormulare>& aSoubory, int aLimitMs) {
  // Headers from the previous call must not leak into this one. It also discards whatever the
  // caller set beforehand, so extra headers have to be added after Formular returns.
  aKlient.VlastniHlavicky.clear();
  if (!aAccept.isEmpty()) aKlient.NastavHlavicku("Accept", aAccept.toUtf8());
  aKlient.NastavHlavicku("Accept-Charset", "utf-8");
  aKlient.CasovyLimitMs = aLimitMs;
  tPozadavekPost p;
  // Strict parsing turns a malformed address into an invalid QUrl, which ProvedPost then refuses,
  // rather than quietly correcting it.
  p.Url = QUrl(aUrl, QUrl::StrictMode);
  p.Proxy = aKlient.Proxy;
  for (qsizetype i = 0; i < std::min(aNazvyPoli.size(), aHodnotyPoli.size()); ++i)
    p.Casti.push_back({aNazvyPoli[i].toUtf8(), aHodnotyPoli[i].toUtf8()});
  for (const tSouborFormulare& s : aSoubory) {
    if (!s.Data) continue;
    // CelyProud restores the position it finds, so after this rewind the caller's stream is left
    // at its start, not where it was before.
    s.Data->SetPosition(0);
    p.Casti.push_back({s.NazevPole.toUtf8(), CelyProud(*s.Data), true, s.NazevSouboru.toUtf8()});
  }
  return p;
}

// Takes the request by value and fills in headers and limit only now, so changes made to the
// client after Formular still count.
tHttpOdpoved OdesliFormular(tHttpKlient& aKlient, tPozadavekPost aPozadavek, TMemoryStream* aDataVystup) {
  aPozadavek.Hlavicky = aKlient.VlastniHlavicky;
  aPozadavek.LimitMs = aKlient.CasovyLimitMs;
  return ProvedPost(aPozadavek, aDataVystup);
}

}  // namespace

// Names match without regard to case. A match replaces the value but keeps the first spelling and
// place: setting "accept" after "Accept" leaves one header, named "Accept".
void tHttpKlient::NastavHlavicku(const QByteArray& aNazev, const QByteArray& aHodnota) {
  for (auto& h : VlastniHlavicky)
    if (h.first.compare(aNazev, Qt::CaseInsensitive) == 0) {
      h.second = aHodnota;
      return;
    }
  VlastniHlavicky.append({aNazev, aHodnota});
}

bool JeAdresaProTajneUdaje(const QString& aUrl) {
  const QUrl url(aUrl, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString schema = url.scheme().toLower();
  if (schema == QLatin1String("https")) return true;
  if (schema != QLatin1String("http")) return false;
  if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress adresa(url.host());
  return !adresa.isNull() && adresa.isLoopback();
}

tHttpOdpoved tMyHttp::OdesliHttpPostSeSoubory(tHttpKlient& aHttpClient, const QString& aUrl, const QString& aAccept,
                                              const QStringList& aNazvyPoli, const QStringList& aHodnotyPoli,
                                              const std::vector<tSouborFormulare>& aSoubory,
                                              TMemoryStream* aDataVystup) {
  return OdesliFormular(aHttpClient, Formular(aHttpClient, aUrl, aAccept, aNazvyPoli, aHodnotyPoli, aSoubory, 30000),
                        aDataVystup);
}

tHttpOdpoved tMyHttp::OdesliHttpPostSeSoubory(const QString& aUrl, const QString& aAccept,
                                              const QStringList& aNazvyPoli, const QStringList& aHodnotyPoli,
                                              const std::vector<tSouborFormulare>& aSoubory,
                                              TMemoryStream* aDataVystup) {
  tHttpKlient klient;
  return OdesliHttpPostSeSoubory(klient, aUrl, aAccept, aNazvyPoli, aHodnotyPoli, aSoubory, aDataVystup);
}

tHttpOdpoved tMyHttp::OdesliHttpPostSeSouboryAHlavickami(
    tHttpKlient& aHttpClient, const QString& aUrl, const QString& aAccept, const QStringList& aNazvyPoli,
    const QStringList& aHodnotyPoli, const std::vector<tSouborFormulare>& aSoubory, const QStringList& aNazvyHlavicek,
    const QStringList& aHodnotyHlavicek, TMemoryStream* aDataVystup) {
  // Formular must run first because it empties the header list. An extra header named like one
  // already set, for example "Accept", replaces its value.
  tPozadavekPost p = Formular(aHttpClient, aUrl, aAccept, aNazvyPoli, aHodnotyPoli, aSoubory, 60000);
  for (qsizetype i = 0; i < std::min(aNazvyHlavicek.size(), aHodnotyHlavicek.size()); ++i)
    aHttpClient.NastavHlavicku(aNazvyHlavicek[i].toUtf8(), aHodnotyHlavicek[i].toUtf8());
  return OdesliFormular(aHttpClient, std::move(p), aDataVystup);
}

tHttpOdpoved tMyHttp::OdesliHttpPost(tHttpKlient& aHttpClient, const QString& aUrl, const QString& aAccept,
                                     const QStringList& aNazvyPoli, const QStringList& aHodnotyPoli,
                                     TMemoryStream* aDataVystup) {
  return OdesliHttpPostSeSoubory(aHttpClient, aUrl, aAccept, aNazvyPoli, aHodnotyPoli, {}, aDataVystup);
}

tHttpOdpoved tMyHttp::OdesliHttpPost(const QString& aUrl, const QString& aAccept, const QStringList& aNazvyPoli,
                                     const QStringList& aHodnotyPoli, TMemoryStream* aDataVystup) {
  tHttpKlient klient;
  return OdesliHttpPost(klient, aUrl, aAccept, aNazvyPoli, aHodnotyPoli, aDataVystup);
}

tHttpOdpoved tMyHttp::OdesliHttpRawData(tHttpKlient& aHttpClient, const QString& aUrl, const QString& aAccept,
                                        const QString& aUserName, const QString& aPassword,
                                        TStream& aDataKOdeslani, TMemoryStream* aDataVystup,
                                        const QString& aContentType) {
  // Checked before the client is changed or the stream read, so a refused call leaves both as they
  // were. With an empty user name the password is ignored and the address is not restricted.
  if (!aUserName.isEmpty() && !JeAdresaProTajneUdaje(aUrl))
    throw EHttpChyba(QCoreApplication::translate("MyHttp", "Přihlašovací údaje lze poslat jen šifrovaně (https): %1").arg(aUrl));
  aHttpClient.VlastniHlavicky.clear();
  if (!aAccept.isEmpty()) aHttpClient.NastavHlavicku("Accept", aAccept.toUtf8());
  if (!aContentType.isEmpty()) aHttpClient.NastavHlavicku("Content-Type", aContentType.toUtf8());
  aHttpClient.NastavHlavicku("Accept-Charset", "utf-8");
  aHttpClient.CasovyLimitMs = 60000;
  tPozadavekPost p;
  p.Url = QUrl(aUrl, QUrl::StrictMode);
  p.Proxy = aHttpClient.Proxy;
  p.Multipart = false;
  p.Telo = CelyProud(aDataKOdeslani);
  // Copied before the credentials are added, which keeps them out of what VypisHlavicky later
  // prints.
  p.Hlavicky = aHttpClient.VlastniHlavicky;
  // Sent with the request, not after a challenge; the header is the request's own and
  // stays out of the client's list.
  if (!aUserName.isEmpty())
    p.Hlavicky.append({"Authorization", "Basic " + (aUserName + u':' + aPassword).toUtf8().toBase64()});
  p.LimitMs = aHttpClient.CasovyLimitMs;
  return ProvedPost(p, aDataVystup);
}

tHttpOdpoved tMyHttp::OdesliHttpRawData(const QString& aUrl, const QString& aAccept, const QString& aUserName,
                                        const QString& aPassword, TStream& aDataKOdeslani,
                                        TMemoryStream* aDataVystup, const QString& aContentType) {
  tHttpKlient klient;
  return OdesliHttpRawData(klient, aUrl, aAccept, aUserName, aPassword, aDataKOdeslani, aDataVystup, aContentType);
}

void tMyHttp::SaveStreamToFile(TStream& aVstup, const QString& aSoubor) {
  // The stream is read completely into memory before the file is created, so a read that raises
  // leaves the target untouched.
  ZapisSouborCely(aSoubor, CelyProud(aVstup));
}

// Writes at the target's current position, and nothing at all when the list is empty.
void tMyHttp::VypisHlavicky(const tHttpKlient& aHttpClient, TStream& aCil) {
  QByteArray text;
  for (const auto& [nazev, hodnota] : aHttpClient.VlastniHlavicky) text += nazev + ": " + hodnota + "\r\n";
  if (!text.isEmpty()) aCil.Write(text.constData(), text.size());
}

// Gives "HTTP status: 200 (OK)", a blank line, then one "name = value" line per header.
void tMyHttp::VypisPrijateHlavickyDoSouboru(const tHttpOdpoved& aResponse, const QString& aSoubor) {
  QByteArray text = "HTTP status: " + QByteArray::number(aResponse.Stav) + " (" + aResponse.StavText.toUtf8() + ")\r\n\r\n";
  for (const auto& [nazev, hodnota] : aResponse.Hlavicky) text += nazev + " = " + hodnota + "\r\n";
  ZapisSouborCely(aSoubor, text);
}
