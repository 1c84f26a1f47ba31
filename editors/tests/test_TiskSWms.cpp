// A layout whose print area shows a web map (WMS) from a local server: the first print,
// preview and PDF wait for the map's tiles and hold the whole map; a tile the server
// does not give is named in a message.
#include "editors/ExportPdfForm.h"
#include "editors/NahledStranek.h"
#include "editors/PrikazyRozvrzeni.h"
#include "editors/TiskPudorysuForm.h"
#include "elements/StavProgramu.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/RozvrzeniTiskuSeznam.h"
#include "project/PripojeneWms.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "testing/NastrojePdf.h"
#include "testing/ServerHttpTestu.h"
#include "testing/TestSupport.h"
#include "web/HttpCache.h"
#include "web/WmsCacheUtil.h"
#include "web/WmsUtil.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cmath>
#include <functional>

namespace {

QByteArray CervenyPng() {
  QImage obraz(512, 512, QImage::Format_ARGB32);
  obraz.fill(qRgb(255, 0, 0));
  QByteArray data;
  QBuffer b(&data);
  b.open(QIODevice::WriteOnly);
  obraz.save(&b, "PNG");
  return data;
}

// The messages about the map, without the export's own report.
QStringList ZpravyOMape() { return ZaznamDialogu().Texty().filter(QStringLiteral("WMS")); }

bool JeCervenyBod(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }

int PocetCervenych(const QImage& aObraz) {
  int n = 0;
  for (int y = 0; y < aObraz.height(); ++y)
    for (int x = 0; x < aObraz.width(); ++x) n += JeCervenyBod(aObraz.pixel(x, y));
  return n;
}

// The first page of a PDF at aDpi.
QImage StrankaPdf(const QString& aPdf, int aDpi) {
  const QString koren = aPdf + QStringLiteral("-strana");
  Spust(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(aDpi), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                     QStringLiteral("-png"), aPdf, koren});
  return QImage(koren + QStringLiteral(".png"));
}

// A server whose map is red all over; it answers each tile late, as a real one does.
// The GetMap requests listed in aSelhat get HTTP 500.
class tMapovyServer {
public:
  explicit tMapovyServer(std::function<bool(int aPoradi)> aSelhat)
      : fSelhat(std::move(aSelhat)), Server([this](const QByteArray& aCil) {
          if (aCil.contains("GetCapabilities")) {
            QThread::msleep(200);
            return tServerHttpTestu::tOdpoved{200, Schopnosti};
          }
          QThread::msleep(150);
          if (fSelhat(fMap++)) return tServerHttpTestu::tOdpoved{500, "chyba"};
          return tServerHttpTestu::tOdpoved{200, Png};
        }) {}

  // The full addresses of the GetMap requests answered with 500.
  QStringList Selhane() const {
    QStringList s;
    int i = 0;
    for (const QString& p : Server.Pozadavky())
      if (p.contains(QLatin1String("GetMap")) && fSelhat(i++)) s << Server.Adresa() + p;
    return s;
  }
  int PocetMap() const { return static_cast<int>(Server.Pozadavky().filter(QStringLiteral("GetMap")).size()); }

private:
  const QByteArray Schopnosti = R"(<WMS_Capabilities version="1.3.0"><Capability>
    <Request><GetMap><Format>image/png</Format></GetMap></Request>
    <Layer><Name>mapa</Name><Title>Mapa</Title><CRS>EPSG:4326</CRS></Layer></Capability></WMS_Capabilities>)";
  const QByteArray Png = CervenyPng();
  std::function<bool(int)> fSelhat;
  std::atomic<int> fMap{0};

public:
  tServerHttpTestu Server;
};

class TiskSWms : public ::testing::Test {
public:
  TiskSWms() {
    PripravTestovaciProstredi();
    InicializujStavProgramu({});
    // Nothing cached: what follows is the first output of this map.
    const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("Http-tisk");
    QDir(slozka).removeRecursively();
    NastavHttpCacheProgramu(std::make_unique<tHttpCache>(slozka));
    WmsCache().Clear();
    NastavTovarnuPripojenychWms(&VytvorWmsPodklady);
    Pr = std::make_unique<tProjekt>();
    NastavTovarnuPripojenychWms(nullptr);
    Pr->Vykres->GpsPoziceSirka = 50;
    Pr->Vykres->GpsPoziceDelka = 15;
    // A 40 × 40 m frame round the origin, where the tiles' grid is anchored, so that any
    // tile size cuts it; at 1:400 a print area of 100 × 100 mm in the middle of the sheet.
    auto r = std::make_unique<tRamec>(Pr.get());
    r->X = -20;
    r->Y = 20;
    r->Sirka = 40;
    r->Vyska = 40;
    r->SetIdPrvku(Pr->VsechnyPrvky->DejVolneIdPrvku());
    auto* ramec = static_cast<tRamec*>(Pr->VsechnyPrvky->Pridej(std::move(r)));
    RT = static_cast<tRozvrzeniTisku*>(Pr->Rozvrzeni->Pridej(std::make_unique<tRozvrzeniTisku>(Pr.get())));
    RT->Nazev = QStringLiteral("Mapa");
    RT->SetIdPrvku(Pr->Rozvrzeni->DejVolneIdPrvku());
    auto o = std::make_unique<tOblastTiskuVTisku>(Pr.get());
    o->CisloRamce = ramec->IdPrvku();
    o->TypMeritka = tmZadane;
    o->Meritko = 400;
    o->X = -50;
    o->Y = 50;
    o->SetIdPrvku(RT->Prvky->DejVolneIdPrvku());
    RT->Prvky->Pridej(std::move(o));
  }
  ~TiskSWms() override {
    NastavHttpCacheProgramu(nullptr);
    WmsCache().Clear();
    ZrusModalniKroky();
  }

  void PripojMapu(const tMapovyServer& aServer) {
    auto& seznam = dynamic_cast<tWmsPodklady&>(*Pr->PripojeneWms);
    seznam.NastavZobrazitPodklady(true);
    auto p = std::make_unique<tWmsPodklad>();
    p->SetServer(aServer.Server.Adresa() + QStringLiteral("/wms"));
    seznam.Podklady.push_back(std::move(p));
  }

  // The layout to PDF at 150 dpi, its page read back at 50 dpi.
  QImage ExportujPdf() {
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("mapa.pdf");
    QFile::remove(soubor);
    NaplanujModalniKrok([](QDialog& d) {
      auto& f = static_cast<TExportPdfForm&>(d);
      f.ePouzitRozliseni->setCurrentText(QStringLiteral("150"));
      f.ePoExportuOtevrit->setChecked(false);
      f.aExport->trigger();
    });
    tRozvrzeniTiskuSeznamSerazeny seznam;
    seznam.push_back(RT);
    Export_Pdf2(*Pr, seznam, false, [&](const QString&, const QString&, QString& aVybrany) {
      aVybrany = soubor;
      return true;
    });
    EXPECT_EQ(PocetModalnichKroku(), 0);
    return StrankaPdf(soubor, 50);
  }

  // The print dialog on an A4 PDF printer: its preview, or the sheet printed to a file.
  QImage Vytiskni(bool aNahled) {
    TTiskPudorysuForm f;
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("tisk-mapy.pdf");
    QFile::remove(soubor);
    f.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
    f.Tiskarna().setOutputFileName(soubor);
    f.Tiskarna().setPageSize(QPageSize(QPageSize::A4));
    f.Nastav(RT, Pr.get(), false);
    f.ePouzitRozliseni->setCurrentText(QStringLiteral("150"));
    if (!aNahled) {
      f.aTisk->trigger();
      return StrankaPdf(soubor, 50);
    }
    f.resize(900, 1100);
    f.show();
    f.aNahled->trigger();
    f.aNahledCelaStranka->trigger();
    QApplication::processEvents();
    const QImage obraz = f.JvNahled->viewport()->grab().toImage();
    // In the preview's pixels the area is as large as the sheet shown allows.
    const QRect list = f.JvNahled->MistoStranky(0);
    return obraz.copy(list);
  }

  std::unique_ptr<tProjekt> Pr;
  tRozvrzeniTisku* RT = nullptr;
};

}  // namespace

// Each output is the first of the map: nothing is cached when it starts.
TEST_F(TiskSWms, TheFirstOutputHoldsTheWholeMap) {
  const struct {
    const char* Vystup;
    std::function<QImage(TiskSWms&)> Vytvor;
    // The sheet's width in millimetres when the picture is the sheet; 0 for a page read at 50 dpi.
    double SirkaListuMm;
  } pripady[] = {
      {"PDF", [](TiskSWms& t) { return t.ExportujPdf(); }, 0},
      {"print", [](TiskSWms& t) { return t.Vytiskni(false); }, 0},
      {"preview", [](TiskSWms& t) { return t.Vytiskni(true); }, 210},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Vystup);
    tMapovyServer server([](int) { return false; });
    PripojMapu(server);
    ZaznamDialogu().Vymaz();
    const QImage strana = p.Vytvor(*this);
    QApplication::processEvents();
    ASSERT_FALSE(strana.isNull());
    EXPECT_GE(server.PocetMap(), 2) << "the area spans several tiles";
    // The area: 100 × 100 mm of the sheet.
    const double plocha = std::pow(100 * (p.SirkaListuMm > 0 ? strana.width() / p.SirkaListuMm : 50 / 25.4), 2);
    EXPECT_GT(PocetCervenych(strana), plocha * 0.95) << plocha;
    EXPECT_LT(PocetCervenych(strana), plocha * 1.05) << plocha;
    EXPECT_TRUE(ZpravyOMape().isEmpty()) << ZpravyOMape().join(u'|').toStdString();
    // Next round: a new server, nothing in the caches.
    dynamic_cast<tWmsPodklady&>(*Pr->PripojeneWms).Podklady.clear();
    NastavHttpCacheProgramu(std::make_unique<tHttpCache>(DocasnaSlozkaTestu() + QStringLiteral("Http-tisk-") +
                                                         QLatin1String(p.Vystup)));
    WmsCache().Clear();
  }
}

// The server fails one tile: the PDF holds the rest of the map, and the message names
// the tile's request whole, once.
TEST_F(TiskSWms, ATileTheServerDoesNotGiveIsNamed) {
  tMapovyServer server([](int aPoradi) { return aPoradi == 1; });
  PripojMapu(server);
  ZaznamDialogu().Vymaz();
  const QImage strana = ExportujPdf();
  ASSERT_FALSE(strana.isNull());
  // Told once the export has ended.
  QApplication::processEvents();
  const QStringList selhane = server.Selhane();
  ASSERT_EQ(selhane.size(), 1);
  const QStringList zpravy = ZpravyOMape();
  ASSERT_EQ(zpravy.size(), 1) << ZaznamDialogu().Texty().join(u'|').toStdString();
  EXPECT_TRUE(zpravy[0].startsWith(QStringLiteral("Tyto části mapy se z WMS serveru nepodařilo získat")));
  EXPECT_TRUE(zpravy[0].contains(QUrl::fromPercentEncoding(selhane[0].toUtf8()))) << zpravy[0].toStdString();
  const double plocha = std::pow(100 * 50 / 25.4, 2);
  EXPECT_GT(PocetCervenych(strana), plocha * 0.2) << "the other tiles";
  EXPECT_LT(PocetCervenych(strana), plocha * 0.95) << "a tile is missing";
  EXPECT_FALSE(dynamic_cast<tWmsPodklady&>(*Pr->PripojeneWms).Podklady[0]->ChybaVKomunikaci)
      << "the plan's windows go on asking";
}

// A background whose communication the user interrupted downloads nothing, for the PDF
// either: the map holds what the cache has, and the tiles it lacks are named.
TEST_F(TiskSWms, AnInterruptedBackgroundAsksTheServerNothing) {
  tMapovyServer server([](int) { return false; });
  PripojMapu(server);
  dynamic_cast<tWmsPodklady&>(*Pr->PripojeneWms).Podklady[0]->ChybaVKomunikaci = true;
  ZaznamDialogu().Vymaz();
  const QImage strana = ExportujPdf();
  ASSERT_FALSE(strana.isNull());
  QApplication::processEvents();
  EXPECT_EQ(server.PocetMap(), 0);
  EXPECT_EQ(PocetCervenych(strana), 0);
  EXPECT_EQ(ZpravyOMape().size(), 1) << ZaznamDialogu().Texty().join(u'|').toStdString();
}
