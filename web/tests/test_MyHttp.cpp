/*
 * Checks the HTTP calls of tMyHttp against a test server that answers with a fixed reply and
 * records what it receives. A test sends a request, then reads the recorded method, path, headers
 * and body back from the server. Multipart bodies are taken apart by Python's e-mail parser, so
 * the code that builds them is not judged by its own reading. The remaining tests cover refused
 * and failed requests, which raise EHttpChyba, and the writing of streams and headers to files.
 */
#include "platform/Proud.h"
#include "testing/PythonJson.h"
#include "testing/TestSupport.h"
#include "web/MyHttp.h"
#include "testing/ServerHttpTestu.h"
#include "web/tests/SouboryTestu.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The parts of a multipart body as Python's e-mail parser reads them: name, file name
// and content of each.
QJsonArray CastiFormulare(const tServerHttpTestu::tPrijato& aPozadavek) {
  // Headers travel as Latin-1, which maps each byte to one character and back without loss, and
  // the body as hex, because a command argument cannot carry zero bytes. The script joins them
  // with an empty line, which the parser needs to find where the body starts.
  const QJsonObject py = SpustPythonJson(R"(
import email, email.policy, json, sys
hlavicky, telo = sys.argv[1].encode('latin-1'), bytes.fromhex(sys.argv[2])
zprava = email.message_from_bytes(hlavicky + b"\r\n\r\n" + telo, policy=email.policy.HTTP)
casti = [{"nazev": c.get_param("name", header="content-disposition"),
          "soubor": c.get_filename(),
          "obsah": c.get_payload(decode=True).decode("utf-8")} for c in zprava.iter_parts()]
print(json.dumps({"casti": casti}))
)",
                                         {QString::fromLatin1(aPozadavek.Hlavicky), QString::fromLatin1(aPozadavek.Telo.toHex())});
  return py.value(QStringLiteral("casti")).toArray();
}

// The value of the first header with this name, in any letter case. The colon is part of the
// comparison, so "Accept" does not match "Accept-Charset"; trimmed() also drops the carriage
// return that split('\n') leaves. A missing header gives an empty array, the same as an empty
// value.
QByteArray Hlavicka(const tServerHttpTestu::tPrijato& aPozadavek, const QByteArray& aNazev) {
  for (const QByteArray& radek : aPozadavek.Hlavicky.split('\n'))
    if (radek.toLower().startsWith(aNazev.toLower() + ':')) return radek.mid(aNazev.size() + 1).trimmed();
  return {};
}

}  // namespace

TEST(MyHttp, TheFormSendsPairedFieldsAndTheGivenFiles) {
  tServerHttpTestu server([](const QByteArray&) { return tServerHttpTestu::tOdpoved{200, "1 hotovo"}; });
  TMemoryStream xml(QByteArray("<Export/>"));
  xml.SetPosition(4);
  TMemoryStream bezNazvu(QByteArray("obsah"));
  // Old content, so that the exact comparison below shows the answer replaces it and is not
  // appended.
  TMemoryStream vystup(QByteArray("stare"));
  const tHttpOdpoved o = tMyHttp::OdesliHttpPostSeSoubory(
      server.Adresa() + QStringLiteral("/zakaznik/diagnostika.php"), QString(),
      {QStringLiteral("TvlAuthorization"), QStringLiteral("Nadbytecne")}, {QStringLiteral("žeton")},
      {{QStringLiteral("Soubor"), &xml, QStringLiteral("Data.xml")},
       {QStringLiteral("Nic"), nullptr, QStringLiteral("x.xml")},
       {QStringLiteral("Bez"), &bezNazvu, QString()}},
      &vystup);
  EXPECT_EQ(o.Stav, 200);
  EXPECT_EQ(vystup.DejByteArray(), "1 hotovo");
  EXPECT_EQ(vystup.Position(), 0);

  const auto prijato = server.Prijato();
  // ASSERT, not EXPECT: the lines below index the first request and must not run without one.
  ASSERT_EQ(prijato.size(), 1u);
  EXPECT_EQ(prijato[0].Metoda, "POST");
  EXPECT_EQ(prijato[0].Cil, "/zakaznik/diagnostika.php");
  EXPECT_EQ(Hlavicka(prijato[0], "Accept-Charset"), "utf-8");
  // An empty Accept sends none of its own.
  EXPECT_FALSE(prijato[0].Hlavicky.toLower().contains("\naccept:"));
  const QJsonArray casti = CastiFormulare(prijato[0]);
  // Two names with one value make one field, and of three files the one with a null stream is left
  // out: 1 + 2 = 3 parts.
  ASSERT_EQ(casti.size(), 3);
  EXPECT_EQ(casti[0].toObject().value(QStringLiteral("nazev")).toString(), "TvlAuthorization");
  EXPECT_EQ(casti[0].toObject().value(QStringLiteral("obsah")).toString(), "žeton");
  EXPECT_EQ(casti[1].toObject().value(QStringLiteral("nazev")).toString(), "Soubor");
  EXPECT_EQ(casti[1].toObject().value(QStringLiteral("soubor")).toString(), "Data.xml");
  // The whole stream, whatever its position was.
  EXPECT_EQ(casti[1].toObject().value(QStringLiteral("obsah")).toString(), "<Export/>");
  EXPECT_EQ(casti[2].toObject().value(QStringLiteral("nazev")).toString(), "Bez");
  // A missing file name comes from Python as null and reads as "" here, so this accepts both a
  // missing and an empty one.
  EXPECT_EQ(casti[2].toObject().value(QStringLiteral("soubor")).toString(), "");
}

TEST(MyHttp, ExtraHeadersFollowAcceptAndTheClientListsThem) {
  tServerHttpTestu server([](const QByteArray&) { return tServerHttpTestu::tOdpoved{200, "ok"}; });
  tHttpKlient klient;
  // The caller owns the client, so its headers and time limit can still be looked at after the
  // call. The second value, "navic", has no header name to go with and is dropped.
  tMyHttp::OdesliHttpPostSeSouboryAHlavickami(klient, server.Adresa() + QStringLiteral("/h"),
                                              QStringLiteral("text/plain"), {QStringLiteral("a")},
                                              {QStringLiteral("1")}, {}, {QStringLiteral("X-Pokus")},
                                              {QStringLiteral("ano"), QStringLiteral("navic")}, nullptr);
  const auto prijato = server.Prijato();
  ASSERT_EQ(prijato.size(), 1u);
  EXPECT_EQ(Hlavicka(prijato[0], "Accept"), "text/plain");
  EXPECT_EQ(Hlavicka(prijato[0], "X-Pokus"), "ano");
  EXPECT_EQ(klient.CasovyLimitMs, 60000);
  TMemoryStream seznam;
  tMyHttp::VypisHlavicky(klient, seznam);
  // The whole text is compared, which fixes the order too: Accept, Accept-Charset, then the extra
  // headers, each line ended by CRLF.
  EXPECT_EQ(seznam.DejByteArray(), "Accept: text/plain\r\nAccept-Charset: utf-8\r\nX-Pokus: ano\r\n");
}

TEST(MyHttp, RawDataGoesWithItsTypeAndCredentialsOnlyWhereTheyAreSafe) {
  tServerHttpTestu server([](const QByteArray&) { return tServerHttpTestu::tOdpoved{404, "nenalezeno"}; });
  TMemoryStream telo(QByteArray("{\"a\":1}"));
  TMemoryStream vystup;
  const tHttpOdpoved o =
      tMyHttp::OdesliHttpRawData(server.Adresa() + QStringLiteral("/raw"), QString(), QStringLiteral("jana"),
                                 QStringLiteral("tajne"), telo, &vystup, QStringLiteral("application/json"));
  // Whatever the status, the answer comes back.
  EXPECT_EQ(o.Stav, 404);
  EXPECT_EQ(vystup.DejByteArray(), "nenalezeno");
  const auto prijato = server.Prijato();
  ASSERT_EQ(prijato.size(), 1u);
  EXPECT_EQ(prijato[0].Telo, "{\"a\":1}");
  EXPECT_EQ(Hlavicka(prijato[0], "Content-Type"), "application/json");
  EXPECT_EQ(Hlavicka(prijato[0], "Authorization"), "Basic " + QByteArray("jana:tajne").toBase64());

  // A password never travels in the clear to another computer.
  EXPECT_THROW(tMyHttp::OdesliHttpRawData(QStringLiteral("http://example.org/raw"), QString(), QStringLiteral("jana"),
                                          QStringLiteral("tajne"), telo, nullptr, QString()),
               EHttpChyba);
  // HTTPS passes for any host here, plain HTTP only for this computer, and another scheme not even
  // then. The host must match as a whole: 127.0.0.1.example.org merely begins like a local address
  // and is turned down.
  const struct {
    const char* Adresa;
    bool Bezpecna;
  } adresy[] = {{"https://example.org/a", true}, {"http://127.0.0.1:8080/a", true}, {"http://localhost/a", true},
                {"http://[::1]/a", true},       {"http://example.org/a", false},   {"ftp://127.0.0.1/a", false},
                {"http://127.0.0.1.example.org/a", false}};
  for (const auto& a : adresy) EXPECT_EQ(JeAdresaProTajneUdaje(QString::fromLatin1(a.Adresa)), a.Bezpecna) << a.Adresa;
}

TEST(MyHttp, NetworkFailuresRaise) {
  quint16 port = 0;
  {
    // The server lives only inside this block, which leaves a port number that was just in use and
    // where nothing should answer the request below.
    tServerHttpTestu zavreny([](const QByteArray&) { return tServerHttpTestu::tOdpoved{}; });
    port = static_cast<quint16>(QUrl(zavreny.Adresa()).port());
  }
  EXPECT_THROW(tMyHttp::OdesliHttpPost(QStringLiteral("http://127.0.0.1:%1/x").arg(port), QString(), {}, {}, nullptr),
               EHttpChyba);
}

TEST(MyHttp, FilesForDiagnosis) {
  const QString slozka = DocasnaSlozkaTestu();
  TMemoryStream data(QByteArray("0123456789"));
  // A position in the middle shows two things: the file gets all ten bytes, not just "6789", and
  // the caller's position is still 6 afterwards.
  data.SetPosition(6);
  tMyHttp::SaveStreamToFile(data, slozka + QStringLiteral("proud.bin"));
  EXPECT_EQ(NactiSoubor(slozka + QStringLiteral("proud.bin")), "0123456789");
  EXPECT_EQ(data.Position(), 6);

  tHttpOdpoved o;
  o.Stav = 200;
  o.StavText = QStringLiteral("OK");
  o.Hlavicky = {{"Content-Type", "text/plain"}, {"X-Č", "ř"}};
  tMyHttp::VypisPrijateHlavickyDoSouboru(o, slozka + QStringLiteral("hlavicky.txt"));
  // The file is compared as bytes, so the letters outside ASCII must be written in UTF-8.
  EXPECT_EQ(NactiSoubor(slozka + QStringLiteral("hlavicky.txt")),
            "HTTP status: 200 (OK)\r\n\r\nContent-Type = text/plain\r\nX-Č = ř\r\n");
}
