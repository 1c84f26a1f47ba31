// The dialogs of web map backgrounds: one background's settings and the project's list
// of them. The server's capabilities wait in the HTTP cache, so no server is asked.
#include "core/ObrazkyDat.h"
#include "editors/PripojeneWmsFrmForm.h"
#include "editors/oPripojeneWms.h"
#include "elements/StavProgramu.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/PripojeneWms.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"
#include "web/HttpCache.h"
#include "web/WmsServery.h"
#include "web/WmsUtil.h"
#include "widgets/HledaniVSeznamu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

const QString Server = QStringLiteral("http://mapy.example/wms");

const QByteArray Schopnosti = R"(<WMS_Capabilities version="1.3.0"><Service><Title>Katastr obce</Title>
<ContactInformation><ContactAddress><City>Brno</City></ContactAddress></ContactInformation></Service>
<Capability><Request><GetMap><Format>image/png</Format></GetMap></Request>
<Layer><Title>Mapy</Title><CRS>EPSG:5514</CRS>
 <Layer><Name>KN</Name><Title>Katastrální mapa</Title></Layer>
 <Layer><Name>DEF</Name><Title>Definiční body</Title></Layer>
 <Layer><Name>ZPS</Name><Title>Zájmové prvky</Title></Layer>
</Layer>
<Layer><Name>SVET</Name><Title>Svět</Title><Abstract>Celý svět</Abstract><CRS>EPSG:3857</CRS></Layer>
</Capability></WMS_Capabilities>)";

class PripojeneWms : public ::testing::Test {
protected:
  PripojeneWms() {
    PripravTestovaciProstredi();
    InicializujStavProgramu({});
    auto cache = std::make_unique<tHttpCache>(DocasnaSlozkaTestu() + QStringLiteral("Http-dialogy"));
    cache->PrevezmiStazenaDataDoCache(tWmsPodklad::ZakladniAdresa(Server), QLatin1String(PozadavekGetCapabilities),
                                      &Schopnosti);
    NastavHttpCacheProgramu(std::move(cache));
    NastavTovarnuPripojenychWms(&VytvorWmsPodklady);
    pr = std::make_unique<tProjekt>();
    NastavTovarnuPripojenychWms(nullptr);
  }
  ~PripojeneWms() override {
    NastavHttpCacheProgramu(nullptr);
    ZrusModalniKroky();
  }
  tWmsPodklady& Podklady() { return dynamic_cast<tWmsPodklady&>(*pr->PripojeneWms); }
  void Pridej(const QString& aNazev) {
    auto p = std::make_unique<tWmsPodklad>();
    p->SetServer(aNazev);
    Podklady().Podklady.push_back(std::move(p));
  }
  std::unique_ptr<tProjekt> pr;
};

QIcon Obrazek(const char* aJmeno) { return IkonaZDat(QStringLiteral("IkonyWms/"), QLatin1String(aJmeno)); }

// The picture a label shows is the one named.
bool Ukazuje(const QLabel* aPopisek, const char* aJmeno) {
  const QIcon i = Obrazek(aJmeno);
  return !i.isNull() &&
         aPopisek->pixmap().toImage() == i.pixmap(QSize(16, 16), aPopisek->devicePixelRatioF()).toImage();
}

QTreeWidgetItem* Uzel(QTreeWidget* aStrom, const QString& aZacatek) {
  for (QTreeWidgetItemIterator it(aStrom); *it; ++it)
    if ((*it)->text(0).startsWith(aZacatek)) return *it;
  return nullptr;
}

}  // namespace

TEST_F(PripojeneWms, TheBackgroundDialogConnectsOnAWorkingCopyAndWritesOnOk) {
  tWmsPodklad p;
  p.SetZapnuteVrstvy(QStringLiteral("puvodni"));
  ToPripojeneWmsForm f;
  f.Nastav(&p);
  // A blank address keeps the other pages and OK disabled, and connects to nothing.
  EXPECT_TRUE(f.eWmsServer->text().isEmpty());
  EXPECT_FALSE(f.btnOk->isEnabled());
  EXPECT_FALSE(f.Pages->isTabEnabled(3));
  f.Pripoj();
  EXPECT_EQ(f.eVrstvy2->topLevelItemCount(), 0);

  // A suggested server brings its address and format.
  f.eDoporuceneServery->setCurrentRow(1);
  f.aPouzitDoporucenyServer->trigger();
  EXPECT_EQ(f.eWmsServer->text(), DoporuceneWmsServery()[1].Adresa);
  EXPECT_TRUE(f.eFormatJpeg->isChecked());
  EXPECT_TRUE(f.btnOk->isEnabled());

  // OK before connecting keeps the layer list as it was.
  f.eWmsServer->setText(Server);
  f.aOkExecute();
  EXPECT_EQ(p.Server(), Server);
  EXPECT_EQ(p.ZapnuteVrstvy(), "puvodni");
  EXPECT_EQ(p.FormatDat, WmsJpeg);

  // Arriving at the layers connects once; the server's tree and information show.
  p.SetZapnuteVrstvy(QStringLiteral("*"));
  ToPripojeneWmsForm g;
  g.Nastav(&p);
  g.Pages->setCurrentIndex(3);
  ASSERT_EQ(g.eVrstvy2->topLevelItemCount(), 2);
  EXPECT_EQ(g.eWmsServerNazev->text(), "Katastr obce");
  EXPECT_EQ(g.eWmsServerKontakt->toPlainText(), "Brno");
  // EPSG:5514 from the category layer, the first to list systems; no JPEG.
  EXPECT_TRUE(Ukazuje(g.ePodporaEpsg[3], "Ano"));
  EXPECT_TRUE(Ukazuje(g.ePodporaEpsg[0], "Ne"));
  EXPECT_TRUE(Ukazuje(g.ePodporaPng, "Ano"));
  EXPECT_TRUE(Ukazuje(g.ePodporaJpeg, "Ne"));
  EXPECT_FALSE(p.Inicializovan());             // the edited background itself asked nobody
  QTreeWidgetItem* kategorie = Uzel(g.eVrstvy2, QStringLiteral("Mapy"));
  ASSERT_TRUE(kategorie);
  EXPECT_FALSE(kategorie->flags() & Qt::ItemIsUserCheckable);
  // A category, a layer in a system the program shows and one in none of them; the title and
  // abstract are the text, the name is shown beside it.
  const struct {
    const char* Text;
    const char* Obrazek;
    const char* Jmeno;
  } uzly[] = {{"Mapy", "Kategorie", ""}, {"Katastrální mapa", "Pouzitelna", " (KN)"},
              {"Svět; Celý svět", "Nepouzitelna", " (SVET)"}};
  for (const auto& u : uzly) {
    QTreeWidgetItem* uzel = Uzel(g.eVrstvy2, QString::fromUtf8(u.Text));
    ASSERT_TRUE(uzel) << u.Text;
    EXPECT_EQ(uzel->text(0), QString::fromUtf8(u.Text));
    EXPECT_EQ(uzel->icon(0).cacheKey(), Obrazek(u.Obrazek).cacheKey()) << u.Text;
    EXPECT_EQ(uzel->data(0, rhDoplnek).toString(), QString::fromUtf8(u.Jmeno));
  }
  EXPECT_EQ(kategorie->foreground(0).color(), QColor(Qt::gray));
  // The name is not searched: "zps" finds nothing and keeps the selection.
  g.eHledanyNazevVrstvy->setText(QStringLiteral("zajmove"));
  ASSERT_EQ(g.eVrstvy2->currentItem(), Uzel(g.eVrstvy2, QStringLiteral("Zájmové prvky")));
  g.eHledanyNazevVrstvy->setText(QStringLiteral("zps"));
  EXPECT_EQ(g.eVrstvy2->currentItem(), Uzel(g.eVrstvy2, QStringLiteral("Zájmové prvky")));
  g.eHledanyNazevVrstvy->setText(QStringLiteral("celý SVET"));
  EXPECT_EQ(g.eVrstvy2->currentItem(), Uzel(g.eVrstvy2, QStringLiteral("Svět")));
  // Found without diacritics and in any case; unchecked, the layer is left out on OK.
  g.eHledanyNazevVrstvy->setText(QStringLiteral("DEFINICNI"));
  ASSERT_EQ(g.eVrstvy2->currentItem(), Uzel(g.eVrstvy2, QStringLiteral("Definiční body")));
  g.eVrstvy2->currentItem()->setCheckState(0, Qt::Unchecked);
  g.OznacVrstvy(2);  // invert: only DEF is on
  g.eJasEdit->setText(QStringLiteral("-30"));
  emit g.eJasEdit->textEdited(g.eJasEdit->text());
  EXPECT_EQ(g.eJas->value(), -30);
  g.aOkExecute();
  EXPECT_EQ(p.ZapnuteVrstvy(), "DEF");
  EXPECT_EQ(p.Jas, -30);

  // A validity that is no number keeps the dialog open with the message.
  ToPripojeneWmsForm h;
  h.Nastav(&p);
  h.ePlatnostOnline->setText(QStringLiteral("x"));
  EXPECT_THROW(h.aOkExecute(), Exception);
  EXPECT_EQ(p.PlatnostCacheOnline, 14);
}

TEST_F(PripojeneWms, ServersShowTheirPicturesAndEnterUsesTheSelectedOne) {
  WmsServeryInfo().Servery.push_back(std::make_unique<tWmsServerInfo>(
      tWmsServerInfo{QStringLiteral("Obec"), QStringLiteral("https://obec.example/wms"), {}}));
  tWmsPodklad p;
  ToPripojeneWmsForm f;
  f.Nastav(&p);
  const int vlastni = f.eDoporuceneServery->count() - 1;
  const struct {
    int Radek;
    const char* Obrazek;
  } radky[] = {{0, "Server0"}, {8, "Server8"}, {16, "Server6"}, {18, "Server7"}, {vlastni, "Server5"}};
  for (const auto& r : radky)
    EXPECT_EQ(f.eDoporuceneServery->item(r.Radek)->icon().cacheKey(), Obrazek(r.Obrazek).cacheKey()) << r.Obrazek;
  // Enter with nothing selected does nothing; with an own server it is used with the
  // automatic format, and the connect button takes the focus.
  f.eFormatJpeg->setChecked(true);
  f.eDoporuceneServery->setCurrentRow(-1);
  QTest::keyClick(f.eDoporuceneServery, Qt::Key_Return);
  EXPECT_TRUE(f.eWmsServer->text().isEmpty());
  f.eDoporuceneServery->setCurrentRow(vlastni);
  QTest::keyClick(f.eDoporuceneServery, Qt::Key_Return);
  EXPECT_EQ(f.eWmsServer->text(), QStringLiteral("https://obec.example/wms"));
  EXPECT_TRUE(f.eFormatAutomaticky->isChecked());
  EXPECT_EQ(f.focusWidget(), f.btnPripojit);
  EXPECT_EQ(f.ModalResult(), mrNone);
  WmsServeryInfo().Servery.pop_back();
}

// Removing an own server whose list cannot be saved says why and shows the list as it
// now is: no entry is left pointing at the removed server.
TEST_F(PripojeneWms, AFailedSaveOfOwnServersStillShowsTheListAsItIs) {
  tWmsServeryInfo& info = WmsServeryInfo();
  const size_t vlastnich = info.Servery.size();
  info.Servery.push_back(std::make_unique<tWmsServerInfo>(
      tWmsServerInfo{QStringLiteral("Obec"), QStringLiteral("https://obec.example/wms"), {}}));
  const QString soubor = info.Soubor();
  const QString zaloha = soubor + QStringLiteral(".test");
  QFile::remove(zaloha);
  QFile::rename(soubor, zaloha);
  // A folder in the file's place: the save fails.
  ASSERT_TRUE(QDir().mkpath(soubor));
  tWmsPodklad p;
  ToPripojeneWmsForm f;
  f.Nastav(&p);
  const int pocet = f.eDoporuceneServery->count();
  f.eDoporuceneServery->setCurrentRow(pocet - 1);
  ZaznamDialogu().Vymaz();
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.aVlastniWmsOdebrat->trigger();
  QDir(soubor).removeRecursively();
  QFile::rename(zaloha, soubor);
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 2) << "the question and the failure";
  EXPECT_EQ(info.Servery.size(), vlastnich);
  EXPECT_EQ(f.eDoporuceneServery->count(), pocet - 1);
  EXPECT_FALSE(f.eDoporuceneServery->findItems(QStringLiteral("Obec"), Qt::MatchStartsWith).size());
  EXPECT_FALSE(f.aVlastniWmsUpravit->isEnabled());
}

TEST_F(PripojeneWms, F4GoesToTheLayerSearchAndEnterBackToTheTree) {
  tWmsPodklad p;
  p.SetServer(Server);
  p.SetZapnuteVrstvy(QStringLiteral("*"));
  ToPripojeneWmsForm f;
  f.Nastav(&p);
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.Pages->setCurrentIndex(3);
  f.eVrstvy2->setFocus();
  QTest::keyClick(f.eVrstvy2, Qt::Key_F4);
  EXPECT_EQ(f.focusWidget(), f.eHledanyNazevVrstvy);
  QTest::keyClicks(f.eHledanyNazevVrstvy, QStringLiteral("def"));
  EXPECT_EQ(f.eVrstvy2->currentItem(), Uzel(f.eVrstvy2, QStringLiteral("Definiční body")));
  if (qEnvironmentVariableIsSet("TVL_SNIMEK")) {
    f.grab().save(qEnvironmentVariable("TVL_SNIMEK") + QStringLiteral("-wms-vrstvy.png"));
    f.Pages->setCurrentIndex(2);
    f.grab().save(qEnvironmentVariable("TVL_SNIMEK") + QStringLiteral("-wms-informace.png"));
    f.Pages->setCurrentIndex(0);
    f.grab().save(qEnvironmentVariable("TVL_SNIMEK") + QStringLiteral("-wms-servery.png"));
    f.Pages->setCurrentIndex(3);
  }
  QTest::keyClick(f.eHledanyNazevVrstvy, Qt::Key_Return);
  EXPECT_EQ(f.focusWidget(), f.eVrstvy2);
  EXPECT_TRUE(f.isVisible());
  QTest::keyClick(f.eVrstvy2, Qt::Key_F4);
  EXPECT_EQ(f.eHledanyNazevVrstvy->selectedText(), QStringLiteral("def"));
}

TEST_F(PripojeneWms, TheListShowsTheTopBackgroundFirstAndStoresTheSwitchOnClosing) {
  for (const char* n : {"A", "B", "C"}) Pridej(QLatin1String(n));
  TPripojeneWmsFrmForm f;
  f.Nastav(pr.get(), nullptr);
  EXPECT_EQ(f.Grid->item(1, 2)->text(), "C");
  EXPECT_EQ(f.Grid->item(3, 2)->text(), "A");
  EXPECT_TRUE(f.eStavGps->text().startsWith(QStringLiteral("GPS pozice pozemku není zadaná")));
  f.Grid->setCurrentCell(2, 0);  // B
  f.aPosunNahoru->trigger();
  QStringList poradi;
  for (const auto& p : Podklady().Podklady) poradi << p->Server();
  EXPECT_EQ(poradi, (QStringList{"A", "C", "B"}));
  EXPECT_EQ(f.Grid->currentRow(), 1);
  EXPECT_FALSE(f.aPosunNahoru->isEnabled());
  f.PrepniZobrazeni2D(3);
  EXPECT_FALSE(Podklady().Podklady[0]->Zobrazovat2D);
  f.aChybaVKomunikaciNastavit->trigger();
  EXPECT_TRUE(Podklady().Podklady[2]->ChybaVKomunikaci);
  EXPECT_TRUE(f.aChybaVKomunikaciVymazat->isEnabled());

  // Allowed with backgrounds but no GPS position: stored, with the message once.
  ZaznamDialogu().Vymaz();
  f.ePovolitZobrazeni->setChecked(true);
  f.done(mrOk);
  EXPECT_TRUE(Podklady().ZobrazitPodklady());
  EXPECT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty().value(0).startsWith(QStringLiteral("WMS podklady se nebudou zobrazovat")));

  // Removing every background stores the switch off even when it is checked.
  TPripojeneWmsFrmForm g;
  g.Nastav(pr.get(), nullptr);
  for (int i = 0; i < 3; ++i) {
    g.Grid->setCurrentCell(1, 0);
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    g.aOdstranit->trigger();
  }
  EXPECT_EQ(Podklady().PocetPodkladu(), 0);
  EXPECT_EQ(g.Grid->rowCount(), 2);
  EXPECT_FALSE(g.aNastavit->isEnabled());
  g.done(mrOk);
  EXPECT_FALSE(Podklady().ZobrazitPodklady());
}

// Each row shows the state of its background in a picture: none before the first
// connection, then failed, ready, or with the communication interrupted; allowing it again
// shows it ready.
TEST_F(PripojeneWms, EachRowShowsTheStateOfItsServerInAPicture) {
  const struct {
    const char* Stav;
    QByteArray Schopnosti;
    bool Prerusena;
    const char* Obrazek;
  } pripady[] = {
      {"not asked yet", {}, false, nullptr},
      {"failed", "<WMS_Capabilities", false, "ServerSelhal"},
      {"ready", Schopnosti, false, "ServerPripraven"},
      {"interrupted", Schopnosti, true, "ServerPrerusen"},
  };
  for (const auto& p : pripady) {
    Pridej(Server);
    tWmsPodklad& podklad = *Podklady().Podklady.back();
    if (!p.Schopnosti.isEmpty()) {
      try {
        podklad.NactiSchopnosti(p.Schopnosti);
      } catch (const Exception&) {
      }
    }
    podklad.ChybaVKomunikaci = p.Prerusena;
  }
  TPripojeneWmsFrmForm f;
  f.Nastav(pr.get(), nullptr);
  const int n = static_cast<int>(std::size(pripady));
  // The top background, the last added, is the first row.
  const auto videny = [&](int aPripad) { return f.Grid->item(n - aPripad, 0)->icon().pixmap(QSize(16, 16)).toImage(); };
  QList<QImage> obrazky;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(pripady[i].Stav);
    if (!pripady[i].Obrazek) {
      EXPECT_TRUE(videny(i).isNull());
      continue;
    }
    const QImage obrazek = Obrazek(pripady[i].Obrazek).pixmap(QSize(16, 16)).toImage();
    ASSERT_FALSE(obrazek.isNull());
    EXPECT_EQ(videny(i), obrazek);
    EXPECT_FALSE(obrazky.contains(obrazek)) << "the same picture as another state";
    obrazky << obrazek;
  }
  f.Grid->setCurrentCell(n - 3, 0);
  f.aChybaVKomunikaciVymazat->trigger();
  EXPECT_EQ(videny(3), Obrazek("ServerPripraven").pixmap(QSize(16, 16)).toImage());
}

TEST_F(PripojeneWms, AddingGoesThroughTheBackgroundDialog) {
  pr->Vykres->GpsPoziceSirka = 49.2;
  pr->Vykres->GpsPoziceDelka = 16.6;
  TPripojeneWmsFrmForm f;
  f.Nastav(pr.get(), nullptr);
  EXPECT_TRUE(f.eStavGps->text().startsWith(QStringLiteral("GPS pozice pozemku je zadaná: N 49°")));
  // Cancelled, nothing is added.
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  f.Pridat();
  EXPECT_EQ(Podklady().PocetPodkladu(), 0);
  NaplanujModalniKrok([](QDialog& d) {
    auto& g = dynamic_cast<ToPripojeneWmsForm&>(d);
    g.eWmsServer->setText(Server);
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  f.Pridat();
  ASSERT_EQ(Podklady().PocetPodkladu(), 1);
  const tWmsPodklad& p = *Podklady().Podklady[0];
  EXPECT_TRUE(p.Pripraven());
  EXPECT_EQ(p.Nazev(), "Katastr obce");
  EXPECT_TRUE(f.Zmeneno);
  EXPECT_TRUE(pr->PouzityRozsireneFunkce);
  EXPECT_TRUE(f.Grid->item(1, 0)->text().endsWith(QStringLiteral("Katastr obce")));
  f.done(mrOk);
  EXPECT_TRUE(Podklady().ZobrazitPodklady());
}

// A server that answers one byte now and then: the dialog keeps painting while it waits,
// shows a window with Storno, and Storno ends the wait at once without a message; the
// next visit to the layers asks again.
TEST_F(PripojeneWms, ASlowServerNeitherFreezesTheDialogNorOutlastsStorno) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  std::vector<QTcpSocket*> spojeni;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* s = server.nextPendingConnection()) {
      spojeni.push_back(s);
      QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
        s->readAll();
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100000\r\n\r\n<");
      });
    }
  });
  QTimer kapka;
  QObject::connect(&kapka, &QTimer::timeout, [&] {
    for (QTcpSocket* s : spojeni)
      if (s->state() == QAbstractSocket::ConnectedState) s->write(" ");
  });
  kapka.start(200);

  ZaznamDialogu().Vymaz();
  tWmsPodklad p;
  ToPripojeneWmsForm f;
  f.Nastav(&p);
  f.show();
  const QString adresa = QStringLiteral("http://127.0.0.1:%1/wms").arg(server.serverPort());
  f.eWmsServer->setText(adresa);
  int tiku = 0;
  QTimer tik;
  QObject::connect(&tik, &QTimer::timeout, [&] { ++tiku; });
  tik.start(50);
  QElapsedTimer cas;
  cas.start();
  QString textOkna;
  QTimer hledej;
  QObject::connect(&hledej, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* okno = qobject_cast<QProgressDialog*>(w); okno && okno->isVisible() && cas.elapsed() > 1500) {
        textOkna = okno->labelText();
        okno->findChild<QPushButton*>()->click();
      }
  });
  hledej.start(100);
  f.Pages->setCurrentIndex(3);
  const qint64 cekano = cas.elapsed();
  EXPECT_GE(cekano, 1500);
  EXPECT_LT(cekano, 4000) << "Storno did not end the wait";
  EXPECT_TRUE(textOkna.contains(adresa)) << textOkna.toStdString();
  EXPECT_GT(tiku, 20) << "the interface did not run while waiting";
  EXPECT_TRUE(ZaznamDialogu().Texty().empty());
  EXPECT_EQ(f.eVrstvy2->topLevelItemCount(), 0);
  EXPECT_NE(f.PracovniPodklad->Server(), adresa) << "asked again on the next visit";
  hledej.stop();
}
