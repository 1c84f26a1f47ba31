/*
 * Exercises the WMS background model from parsing a capabilities document to storing it in a
 * stream. The tests hand documents straight to NactiSchopnosti or let Inicializuj fetch them from
 * a local HTTP server, then look at the layer tree, the switched-on layers and the error texts.
 * Two further tests cover the binary records of a project and the file with the user's own
 * servers, including older layouts and damaged data. The HTTP cache is program-wide, so the test
 * that installs one takes it away again at its end.
 */
#include "core/Proudy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "testing/TestSupport.h"
#include "web/HttpCache.h"
#include "web/WmsServery.h"
#include "web/WmsUtil.h"
#include "testing/ServerHttpTestu.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// A 1.3.0 document: a category layer with EPSG:5514 over named layers, one of which
// adds EPSG:4326 and EPSG:32633 separated by a comma, and a deeper one listing only
// EPSG:43260.
const QByteArray Schopnosti130 = R"(<?xml version="1.0" encoding="UTF-8"?>
<WMS_Capabilities version="1.3.0" xmlns="http://www.opengis.net/wms">
 <Service><Title>Katastr</Title><MaxWidth>400</MaxWidth></Service>
 <Capability>
  <Request><GetMap><Format>image/png</Format><Format> IMAGE/JPEG </Format>
   <DCPType><HTTP><Get><OnlineResource xmlns:xlink="http://www.w3.org/1999/xlink" xlink:href="http://mapy.example/map?"/></Get></HTTP></DCPType>
  </GetMap></Request>
  <Exception><Format>XML</Format><Format>INIMAGE</Format></Exception>
  <Layer><Title>Vše</Title><CRS>EPSG:5514</CRS>
   <Layer><Name>KN</Name><Title>Katastr</Title><Abstract>Parcely</Abstract><CRS>EPSG:4326,EPSG:32633</CRS>
    <LatLonBoundingBox minx="12" miny="48" maxx="19" maxy="51.1"/>
    <Layer><Name>KN2</Name><Title>Hranice</Title><CRS>EPSG:43260</CRS></Layer>
   </Layer>
   <Layer><Name>ABC</Name><Title>Budovy</Title><ScaleHint min="0.5" max="x"/></Layer>
   <Layer><Name>abc2</Name><Title>Jiné</Title></Layer>
  </Layer>
 </Capability>
</WMS_Capabilities>)";

// A 1.1.1 document (its own version attribute decides) with blank-separated systems.
const QByteArray Schopnosti111 = R"(<WMT_MS_Capabilities version="1.1.1">
 <Capability><Request><GetMap><Format>image/jpeg</Format></GetMap></Request>
  <Layer><Name>ortofoto</Name><Title>Orto</Title><SRS>EPSG:4326 EPSG:32633</SRS><CRS>EPSG:5514</CRS></Layer>
 </Capability></WMT_MS_Capabilities>)";

// Goes down the tree by child indexes, one for each level: {0, 1} is the second child of the first
// root layer. The path needs at least one index, because l starts as null and is dereferenced on
// return.
tWmsVrstva& Vrstva(tWmsVrstvy& aVrstvy, std::initializer_list<int> aCesta) {
  tWmsVrstvy* v = &aVrstvy;
  tWmsVrstva* l = nullptr;
  for (int i : aCesta) {
    l = v->Items(i);
    v = l->PodrizeneVrstvy();
  }
  return *l;
}

}  // namespace

TEST(WmsModel, VersionsAndBaseAddresses) {
  struct {
    const char* Text;
    tWmsVersion Ocekavana;
    // The text expected back from AsString, which is the normalised form and not the input:
    // missing parts are filled with 0, the unreadable part of "1.x.1.9" counts as 0 and its fourth
    // part is dropped, while 0.0.0 prints as an empty string.
    const char* Jako;
  } verze[] = {{"1.3.0", {1, 3, 0}, "1.3.0"}, {" 1.3 ", {1, 3, 0}, "1.3.0"}, {"2", {2, 0, 0}, "2.0.0"},
               {"1.x.1.9", {1, 0, 1}, "1.0.1"}, {"", {0, 0, 0}, ""}};
  for (const auto& v : verze) {
    EXPECT_EQ(tWmsVersion::Create(QString::fromUtf8(v.Text)), v.Ocekavana) << v.Text;
    EXPECT_EQ(v.Ocekavana.AsString(), v.Jako);
  }
  EXPECT_TRUE(tWmsVersion(1, 3, 0).IsVersion130Up());
  EXPECT_TRUE(tWmsVersion(1, 4, 0).IsVersion130Up());
  EXPECT_FALSE(tWmsVersion(1, 1, 1).IsVersion130Up());
  EXPECT_TRUE(tWmsVersion(1, 1, 1).IsVersion111());

  // A base address must end so that parameters can be appended directly. One without a question
  // mark gets "?", one with it gets "&" unless it already ends in "&".
  EXPECT_EQ(tWmsPodklad::ZakladniAdresa(QStringLiteral(" http://a/wms ")), "http://a/wms?");
  EXPECT_EQ(tWmsPodklad::ZakladniAdresa(QStringLiteral("http://a/wms?map=x")), "http://a/wms?map=x&");
  EXPECT_EQ(tWmsPodklad::ZakladniAdresa(QStringLiteral("http://a/wms?map=x&")), "http://a/wms?map=x&");
  EXPECT_EQ(tWmsPodklad::ZakladniAdresa(QStringLiteral("http://a/wms?")), "http://a/wms?&");
}

TEST(WmsModel, CapabilitiesGiveTheServerAndItsLayerTree) {
  tWmsPodklad p;
  p.SetServer(QStringLiteral("http://mapy.example/wms"));
  p.NactiSchopnosti(Schopnosti130);
  EXPECT_TRUE(p.Inicializovan());
  EXPECT_TRUE(p.Pripraven());
  EXPECT_EQ(p.Nazev(), "Katastr");
  // Url comes from the GetMap address inside the document, not from the server address set above.
  EXPECT_EQ(p.Url(), "http://mapy.example/map?");
  EXPECT_EQ(p.Version(), tWmsVersion(1, 3, 0));
  EXPECT_EQ(p.MaxWidth(), 400);
  // The document limits only the width, so the height shows the default of 512.
  EXPECT_EQ(p.MaxHeight(), 512);
  EXPECT_TRUE(p.PodporaPng());
  // The format is written " IMAGE/JPEG " in the document, so blanks and letter case must not
  // matter.
  EXPECT_TRUE(p.PodporaJpeg());
  EXPECT_TRUE(p.PodporaExceptionInImage());

  tWmsVrstvy& v = p.Vrstvy();
  ASSERT_EQ(v.Count(), 1);
  const tWmsVrstva& vse = Vrstva(v, {0});
  // This layer has a title but no Name, and WMS requests layers by name, so it only groups the
  // others and cannot be switched on.
  EXPECT_FALSE(vse.SmiZapnout());
  EXPECT_FALSE(vse.Zapnuto());
  const tWmsVrstva& kn = Vrstva(v, {0, 0});
  EXPECT_EQ(kn.Popis(), "Parcely");
  EXPECT_TRUE(kn.LatLonBoundingBoxZadan());
  EXPECT_DOUBLE_EQ(kn.LatLonBoundingBox().LatMax, 51.1);
  EXPECT_TRUE(kn.Podpora(Epsg4326));
  EXPECT_TRUE(kn.Podpora(Epsg32633));
  EXPECT_TRUE(kn.Podpora(Epsg5514));  // from its parent
  EXPECT_FALSE(kn.Podpora(Epsg102067));
  const tWmsVrstva& kn2 = Vrstva(v, {0, 0, 0});
  EXPECT_TRUE(kn2.VyplnenoSrs());
  EXPECT_TRUE(kn2.Podpora(Epsg4326));  // inherited; its own EPSG:43260 counts for nothing
  const tWmsVrstva& abc = Vrstva(v, {0, 1});
  // Systems pass from parent to child but not between siblings: the EPSG:4326 listed by KN does
  // not reach ABC.
  EXPECT_FALSE(abc.Podpora(Epsg4326));
  EXPECT_EQ(abc.ScaleMin(), 0);  // one unreadable bound zeroes both

  // Every named layer is on ("*"); a switched-on parent covers its children.
  EXPECT_EQ(v.DejNazvyZapnutychVrstev(), "KN,ABC,abc2");
  // One layer without the system is enough for a refusal. KN has EPSG:4326, but ABC and abc2 have
  // only the inherited EPSG:5514, which all three share.
  EXPECT_FALSE(v.ZapnuteVrstvyPodporujiEpsg(Epsg4326));
  EXPECT_TRUE(v.ZapnuteVrstvyPodporujiEpsg(Epsg5514));
  // Names are matched whole and without regard to case, so "abc" finds ABC but not abc2. The
  // answer follows the order of the tree and its spelling, hence "KN2,ABC".
  p.SetZapnuteVrstvy(QStringLiteral("abc,kn2"));
  EXPECT_EQ(v.DejNazvyZapnutychVrstev(), "KN2,ABC");
  EXPECT_FALSE(Vrstva(v, {0, 2}).Zapnuto());
  p.SetZapnuteVrstvy(QStringLiteral("KN"));
  EXPECT_TRUE(v.ZapnuteVrstvyPodporujiEpsg(Epsg4326));
  // With no layers there is none to lack the system, so an empty tree supports even one that the
  // document above never lists.
  EXPECT_TRUE(tWmsVrstvy().ZapnuteVrstvyPodporujiEpsg(Epsg102067));
}

TEST(WmsModel, Version111ReadsSrsAndOnlyPngOrJpegFlagsTurnOn) {
  tWmsPodklad p;
  p.NactiSchopnosti(Schopnosti111);
  EXPECT_EQ(p.Version(), tWmsVersion(1, 1, 1));
  EXPECT_FALSE(p.PodporaPng());
  EXPECT_TRUE(p.PodporaJpeg());
  const tWmsVrstva& o = Vrstva(p.Vrstvy(), {0});
  EXPECT_TRUE(o.Podpora(Epsg4326));
  EXPECT_TRUE(o.Podpora(Epsg32633));
  EXPECT_FALSE(o.Podpora(Epsg5514));  // a CRS element is not read in 1.1.1
  // Without a version attribute a document is 1.1.1.
  p.NactiSchopnosti("<WMT_MS_Capabilities><Capability/></WMT_MS_Capabilities>");
  EXPECT_EQ(p.Version(), tWmsVersion(1, 1, 1));
}

TEST(WmsModel, UnreadableAnswersRaiseWithAPreviewAndLeaveTheBackgroundNotReady) {
  tWmsPodklad p;
  p.SetZapnuteVrstvy(QStringLiteral("moje"));
  QByteArray hluboko;
  // The opened layers are never closed, so the third answer is deeply nested as well as malformed.
  for (int i = 0; i < 200; ++i) hluboko += "<Layer>";
  for (const QByteArray& odpoved : {QByteArray("<html><body>Služba není dostupná</body>"), QByteArray("\xFF\xFE\x00"),
                                    "<a version='1.3.0'><Capability>" + hluboko + "</a>"}) {
    try {
      p.NactiSchopnosti(odpoved);
      ADD_FAILURE() << odpoved.toStdString();
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message.startsWith(QStringLiteral("Chyba \""))) << e.Message.toStdString();
      EXPECT_TRUE(e.Message.contains(QStringLiteral("při zpracování informací o mapách.")));
    }
    // Inicializovan says only that an attempt was made, Pripraven that it succeeded. A failed
    // attempt must leave no layers behind.
    EXPECT_TRUE(p.Inicializovan());
    EXPECT_FALSE(p.Pripraven());
    EXPECT_EQ(p.Vrstvy().Count(), 0);
  }
  // The parser's own words stay out of the message: it says in Czech what is wrong.
  try {
    p.NactiSchopnosti(QByteArray(" "));
    ADD_FAILURE() << "an empty answer was read";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.contains(QStringLiteral("není platný dokument XML: dokument neobsahuje žádný prvek (pozice")))
        << e.Message.toStdString();
    EXPECT_FALSE(e.Message.contains(QStringLiteral("No document element"))) << e.Message.toStdString();
  }
  try {
    p.NactiSchopnosti("<html><body>Služba není dostupná</body>");
  } catch (const Exception& e) {
    // The server's own answer follows the error after a carriage return, so the user can read what
    // the server said.
    EXPECT_TRUE(e.Message.endsWith(QStringLiteral("Odpověd WMS serveru:\r<html><body>Služba není dostupná</body>")))
        << e.Message.toStdString();
  }
  // The layer choice survives for the next save.
  EXPECT_EQ(p.ZapnuteVrstvy(), "moje");
}

TEST(WmsModel, InitialisingAsksTheServerOnceThroughTheCache) {
  tServerHttpTestu server([](const QByteArray& aCil) {
    if (aCil.startsWith("/mrtvy")) return tServerHttpTestu::tOdpoved{500, {}};
    return tServerHttpTestu::tOdpoved{200, Schopnosti130};
  });
  NastavHttpCacheProgramu(std::make_unique<tHttpCache>(DocasnaSlozkaTestu() + QStringLiteral("Http-init")));
  tWmsPodklad p;
  p.SetServer(server.Adresa() + QStringLiteral("/wms?map=kn"));
  // Asking for the layers is enough to start the download. Inicializuj below then finds the work
  // done, returns null and sends no second request.
  EXPECT_EQ(p.Vrstvy().Count(), 1);
  EXPECT_EQ(server.Pozadavky(), QStringList{"/wms?map=kn&SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities"});
  EXPECT_EQ(p.Inicializuj(), nullptr);
  // The same server again comes from the cache.
  tWmsPodklad q;
  q.SetServer(p.Server());
  // This background has not been loaded yet, so the call does the work and returns something other
  // than null, yet the request count stays at 1 because the cache supplies the document.
  EXPECT_TRUE(q.Inicializuj() != nullptr);
  EXPECT_EQ(server.PocetPozadavku(), 1);

  tWmsPodklad mrtvy;
  mrtvy.SetServer(server.Adresa() + QStringLiteral("/mrtvy"));
  try {
    mrtvy.Inicializuj();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Nepodařilo se připojit k WMS serveru a získat informace o poskytovaných mapách (požadavek: " +
                             server.Adresa() + "/mrtvySERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities).");
  }
  // A failed connection counts as an attempt too, just like an unreadable document.
  EXPECT_TRUE(mrtvy.Inicializovan());
  EXPECT_FALSE(mrtvy.Pripraven());
  // An empty address asks nobody.
  tWmsPodklad prazdny;
  EXPECT_EQ(prazdny.Inicializuj(), nullptr);
  EXPECT_TRUE(prazdny.Inicializovan());
  // The second request is the one for /mrtvy, sent once without a repeat; the empty address added
  // none.
  EXPECT_EQ(server.PocetPozadavku(), 2);
  NastavHttpCacheProgramu(nullptr);
}

TEST(WmsModel, ProjectRecordsFollowTheFileVersion) {
  tWmsPodklady seznam;
  seznam.NastavZobrazitPodklady(true);
  auto p = std::make_unique<tWmsPodklad>();
  p->SetServer(QStringLiteral("http://a/wms"));
  p->SetZapnuteVrstvy(QStringLiteral("x,y"));
  p->Jas = -40;
  // 0.25 and 2.5 are exact in binary, so the checks after reading can ask for equality instead of
  // a tolerance.
  p->NastavKryti(0.25f);
  p->FormatDat = WmsJpeg;
  p->PlatnostCacheOnline = 2.5;
  seznam.Podklady.push_back(std::move(p));
  auto hotovy = std::make_unique<tWmsPodklad>();
  hotovy->NactiSchopnosti(Schopnosti130);
  // The second name keeps its leading blank and so matches no layer: only KN is switched on, and
  // only KN is written to the record.
  hotovy->SetZapnuteVrstvy(QStringLiteral("kn, abc"));  // blanks are no part of a name
  seznam.Podklady.push_back(std::move(hotovy));

  TMemoryStream s;
  seznam.Put(s);
  s.SetPosition(0);
  tWmsPodklady cteny;
  cteny.Get(s);
  // The reader must take exactly what the writer put there, or whatever follows in a larger stream
  // would be read from the wrong place.
  EXPECT_EQ(s.Zbyva(), 0);
  ASSERT_EQ(cteny.PocetPodkladu(), 2);
  EXPECT_TRUE(cteny.ZobrazitPodklady());
  const tWmsPodklad& a = *cteny.Podklady[0];
  EXPECT_EQ(a.Server(), "http://a/wms");
  EXPECT_EQ(a.ZapnuteVrstvy(), "x,y");
  EXPECT_EQ(a.FormatDat, WmsJpeg);
  EXPECT_EQ(a.PlatnostCacheOnline, 2.5);
  EXPECT_EQ(a.Jas, -40);
  EXPECT_EQ(a.Kryti(), 0.25f);
  // Reading a record restores the settings only; it does not count as initialising the background.
  EXPECT_FALSE(a.Inicializovan());
  // A ready background writes the names from its tree, without blanks.
  EXPECT_EQ(cteny.Podklady[1]->ZapnuteVrstvy(), "KN");

  // Files up to 6230 end the record before the opacity.
  seznam.Podklady.resize(1);
  TMemoryStream jeden;
  seznam.Put(jeden);
  // The opacity is a four-byte float at the very end, so cutting four bytes gives the older
  // layout. This works only with a single background, since with two the first would still carry
  // its opacity in the middle of the stream.
  TMemoryStream bezKryti(std::vector<uint8_t>(jeden.Data().begin(), jeden.Data().end() - 4));
  bezKryti.NastavVerziSouboru(6230);
  tWmsPodklady c;
  c.Get(bezKryti);
  EXPECT_EQ(bezKryti.Zbyva(), 0);
  EXPECT_EQ(c.Podklady[0]->Jas, -40);
  // A record without opacity reads as fully opaque.
  EXPECT_EQ(c.Podklady[0]->Kryti(), 1.0f);
  // Up to 4600 before the brightness too, with 8-bit strings.
  TMemoryStream stary;
  stary.NastavVerziSouboru(4600);
  // The old record is built by hand: first the switch and the number of backgrounds, then the
  // fields of one background. Order and types must agree with the reader, because each type
  // decides how many bytes are taken.
  stary.WriteValue<Boolean>(false);
  stary.WriteValue<Integer>(1);
  for (const char* t : {"http://b/wms", "Mapa", "*"}) ZapisAnsiString(stary, QString::fromLatin1(t));
  stary.WriteValue<Boolean>(true);
  stary.WriteValue<Double>(14);
  stary.WriteValue<Double>(180);
  stary.WriteValue<Byte>(1);
  stary.WriteValue<Boolean>(false);
  stary.SetPosition(0);
  // c still holds the background from the previous read. Get replaces the list, so index 0 is the
  // new record.
  c.Get(stary);
  EXPECT_EQ(stary.Zbyva(), 0);
  EXPECT_EQ(c.Podklady[0]->Server(), "http://b/wms");
  EXPECT_EQ(c.Podklady[0]->FormatDat, WmsPng);
  EXPECT_EQ(c.Podklady[0]->Jas, 0);

  // Cut anywhere, the record is refused.
  const std::vector<uint8_t> cele = s.Data();
  // Tries the lengths 0, 7, 14 and so on. The full size is never reached, so at least one byte is
  // missing each time.
  for (size_t delka = 0; delka < cele.size(); delka += 7) {
    TMemoryStream kratky(std::vector<uint8_t>(cele.begin(), cele.begin() + static_cast<long>(delka)));
    tWmsPodklady cteny;
    EXPECT_THROW(cteny.Get(kratky), Exception) << delka;
  }
}

TEST(WmsModel, TheOwnServerListFileKeepsItsServersAndReadsOlderFiles) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("WmsSrvrs.dat");
  {
    tWmsServeryInfo prazdny(soubor);
    EXPECT_TRUE(prazdny.Servery.empty());
    prazdny.UlozDoSouboru();
    // An empty list is just the header: 4 bytes of signature, 2 of version and two 4-byte
    // integers, the second being the count, so 4 + 2 + 4 + 4 = 14.
    EXPECT_EQ(QFileInfo(soubor).size(), 14);
    prazdny.Servery.push_back(std::make_unique<tWmsServerInfo>(
        tWmsServerInfo{QStringLiteral("Obec"), QStringLiteral("https://obec.example/wms"), QStringLiteral("řádek 1\nřádek 2")}));
    prazdny.UlozDoSouboru();
  }
  tWmsServeryInfo cteny(soubor);
  ASSERT_EQ(cteny.Servery.size(), 1u);
  EXPECT_EQ(cteny.Servery[0]->Poznamka, "řádek 1\nřádek 2");

  // Version 4800: a word before each record and 8-bit strings.
  TMemoryStream stary;
  stary.WriteBuffer("WMS\x1A", 4);
  // The version stands right after the signature and decides how the records behind the header are
  // read.
  stary.WriteValue<uint16_t>(4800);
  stary.WriteValue<int32_t>(0);
  stary.WriteValue<int32_t>(1);
  stary.WriteValue<uint16_t>(7);
  for (const char* t : {"Kraj", "http://kraj.example/wms", ""}) ZapisAnsiString(stary, QString::fromLatin1(t));
  stary.SaveToFile(soubor);
  tWmsServeryInfo ze4800(soubor);
  ASSERT_EQ(ze4800.Servery.size(), 1u);
  EXPECT_EQ(ze4800.Servery[0]->Adresa, "http://kraj.example/wms");
  // Another signature, a short file and a damaged one give what could be read.
  for (const QByteArray& spatny : {QByteArray("WM"), QByteArray("XMS\x1A\x6A\x18\0\0\0\0\x01\0\0\0", 14),
                                   QByteArray("WMS\x1A\x6A\x18\0\0\0\0\x05\0\0\0", 14)}) {
    // The cases are a file shorter than the signature, a complete header with a wrong signature,
    // and a correct header that promises 5 records with none behind it. The length of 14 is given
    // explicitly because the bytes contain zeros, where a plain literal would end.
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(spatny);
    // Closing flushes the buffered bytes to disk before the constructor below opens the same file.
    f.close();
    EXPECT_TRUE(tWmsServeryInfo(soubor).Servery.empty());
  }
}
