// The dialogs of web map backgrounds: one background's settings and the project's list
// of them. The server's capabilities wait in the HTTP cache, so no server is asked.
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
#include "web/WmsUtil.h"

#include <gtest/gtest.h>

#include <QAction>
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
</Layer></Capability></WMS_Capabilities>)";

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
  ASSERT_EQ(g.eVrstvy2->topLevelItemCount(), 1);
  EXPECT_EQ(g.eWmsServerNazev->text(), "Katastr obce");
  EXPECT_EQ(g.eWmsServerKontakt->toPlainText(), "Brno");
  EXPECT_EQ(g.ePodporaEpsg[3]->text(), "✔");  // EPSG:5514, from the category layer
  EXPECT_FALSE(p.Inicializovan());             // the edited background itself asked nobody
  QTreeWidgetItem* kategorie = Uzel(g.eVrstvy2, QStringLiteral("Mapy"));
  ASSERT_TRUE(kategorie);
  EXPECT_FALSE(kategorie->flags() & Qt::ItemIsUserCheckable);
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
