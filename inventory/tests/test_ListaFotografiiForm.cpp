// "Obrázky" and its picture viewer: the buttons grouped by collection with the atlases
// last, the asked photo shown first, atlas pages opened in the browser or reported
// missing, and the viewer's zoom and window size.
#include "inventory/ListaFotografiiForm.h"

#include "core/Konfigurace.h"
#include "core/SystemoveSluzby.h"
#include "databanks/PripojeneFotky.h"
#include "databanks/tests/DatabankaProHledani.h"
#include "inventory/IkonyFotek.h"
#include "inventory/ProhlizecObrazkuForm.h"
#include "resources/Obrazky.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <cmath>

#include <gtest/gtest.h>

namespace {

QString ObrazekProhlizece(const QString& aJmeno, int aSirka, int aVyska) {
  QImage obraz(aSirka, aVyska, QImage::Format_RGB888);
  obraz.fill(QColor(70, 140, 60));
  const QString soubor = DocasnaSlozkaTestu() + aJmeno;
  UlozJpgDoSouboru(obraz, soubor, 80);
  return soubor;
}

class tZaznamOtevreni : public iSpousteniProgramu {
public:
  bool OtevriUrl(const QUrl& aUrl) override {
    Otevrene << aUrl.toLocalFile();
    return true;
  }
  bool Spust(const QString&, const QStringList&, const QString&) override { return false; }
  QStringList Otevrene;
};

class ListaFotografiiTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    fPuvodni = std::move(Dreviny);
    Dreviny = DatabankaSRostlinami({RostlinaHledani("Acer palmatum", "javor dlanitolistý"),
                                    RostlinaHledani("Abies alba", "jedle bělokorá")});
    VytvorPripojeneFotky();
    fKonfigurace = Konfigurace();
    Konfigurace().Propojeni_FotkyTvl = Konfigurace().Propojeni_Jehlicnany = true;
    Konfigurace().Propojeni_AtlasJavoru = Konfigurace().Propojeni_Lesvir = true;
    NastavSpousteniProgramu(&fOtevreni);
  }
  void TearDown() override {
    NastavSpousteniProgramu(nullptr);
    Konfigurace() = fKonfigurace;
    UvolniPripojeneFotky();
    Dreviny = std::move(fPuvodni);
  }

  tFotka* Pridej(tFotkyVlastni& aFotky, Integer aRostlina, tTypyFotek aTyp) {
    const tDrevina* d = Dreviny->RStrom_P(aRostlina);
    auto f = std::make_unique<tFotkaVlastni>(&aFotky);
    f->NastavVlastnosti(ObrazekProhlizece(QStringLiteral("f.jpg"), 320, 240), QStringLiteral("u plotu"), aTyp);
    f->fRostlinaZadal = d->Zadal;
    f->fRostlinaCislo = d->Cislo;
    tFotka* p = f.get();
    aFotky.AddItem(std::move(f));
    return p;
  }

  // The atlas pages of Acer palmatum under one root.
  QString AtlasSeStrankou() {
    const QString koren = DocasnaSlozkaTestu();
    const QString stranka = koren + "lesvir/rody/acer/acer_palmatum/acer_palmatum_ramy.htm";
    QDir().mkpath(QFileInfo(stranka).absolutePath());
    QFile f(stranka);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1>Acer palmatum</h1></body></html>");
    return koren;
  }

  static QList<QToolButton*> Tlacitka(const TListaFotografiiForm& aLista) {
    QList<QToolButton*> b;
    for (QAction* a : aLista.ToolBar->actions())
      if (auto* t = qobject_cast<QToolButton*>(aLista.ToolBar->widgetForAction(a))) b << t;
    return b;
  }
  // The icons of the buttons and "|" for a divider, in order.
  static QString Rozlozeni(const TListaFotografiiForm& aLista) {
    QString r;
    for (QAction* a : aLista.ToolBar->actions()) {
      if (a->isSeparator()) r += u'|';
      else if (auto* t = qobject_cast<QToolButton*>(aLista.ToolBar->widgetForAction(a)))
        r += QString::number(t->property("ikona").toInt()) + u' ';
    }
    return r.trimmed();
  }

  std::unique_ptr<tDreviny> fPuvodni;
  tConfig fKonfigurace;
  tZaznamOtevreni fOtevreni;
};

}  // namespace

// On a screen scaled by 1.5 or 2 each picture is drawn at that density from its drawing, as
// sharp as one asked for at the larger size, not a 16-pixel picture blown up.
TEST_F(ListaFotografiiTest, PhotoTypePicturesStaySharpOnScaledScreens) {
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13})
    for (const qreal hustota : {1.5, 2.0}) {
      const int pixelu = qRound(16 * hustota);
      const QPixmap p = IkonaFotky(i).pixmap(QSize(16, 16), hustota);
      ASSERT_EQ(p.size(), QSize(pixelu, pixelu)) << i << " at " << hustota;
      EXPECT_EQ(p.deviceIndependentSize(), QSizeF(16, 16));
      const QImage vetsi = IkonaFotky(i).pixmap(QSize(pixelu, pixelu), 1.0).toImage();
      EXPECT_EQ(p.toImage().convertToFormat(vetsi.format()), vetsi) << i << " at " << hustota;
    }
}

TEST_F(ListaFotografiiTest, ButtonsGroupOwnProgramConiferThenAtlases) {
  Pridej(*FotkyProgramu, 0, tfHabitus);
  tFotka* vlastni = Pridej(*FotkyVlastni, 0, tfKura);
  Pridej(*FotkyVlastni, 0, tfKvety);
  FotkyAtlasJavoru->Adresar = FotkyAtlasLesvir->Adresar = AtlasSeStrankou();
  TListaFotografiiForm lista;
  lista.Nastav(nullptr, 0, false, vlastni);
  EXPECT_EQ(lista.windowTitle(), "Obrázky - Acer palmatum (javor dlanitolistý)");
  EXPECT_EQ(Rozlozeni(lista), "7 5 |1 |12 |13 |11");
  EXPECT_EQ(lista.PrvniTlacitkoVychozi, Tlacitka(lista)[0]);
  EXPECT_EQ(Tlacitka(lista)[2]->toolTip(), "Fotografie TVL - Habitus");
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}) EXPECT_FALSE(IkonaFotky(i).isNull()) << i;

  // Switches off: no program photos, no atlases.
  Konfigurace().Propojeni_FotkyTvl = Konfigurace().Propojeni_AtlasJavoru = Konfigurace().Propojeni_Lesvir = false;
  lista.Nastav(nullptr, 0, false, nullptr);
  EXPECT_EQ(Rozlozeni(lista), "7 5 |11");
  // A plant without photos and pages: the close button only, and no picture to show at once.
  lista.Nastav(nullptr, 1, false, nullptr);
  EXPECT_EQ(Rozlozeni(lista), "11");
  EXPECT_EQ(lista.PrvniTlacitko, nullptr);
}

TEST_F(ListaFotografiiTest, AskedPhotoShowsFirstAndClosingTheViewerClosesTheStrip) {
  Pridej(*FotkyVlastni, 0, tfKura);
  tFotka* druha = Pridej(*FotkyVlastni, 0, tfKvety);
  TListaFotografiiForm lista;
  lista.Nastav(nullptr, 0, true, druha);
  lista.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return lista.f1 && lista.f1->isVisible(); }, 3000));
  EXPECT_TRUE(lista.f1->windowTitle().startsWith("Vlastní fotografie - u plotu (320 x 240, 100,0 %)"))
      << lista.f1->windowTitle().toStdString();
  EXPECT_GE(lista.f1->y(), lista.frameGeometry().bottom());
  QTest::mouseClick(lista.f1->ScrollBox->viewport(), Qt::RightButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !lista.isVisible(); }, 3000));
}

TEST_F(ListaFotografiiTest, AtlasPagesOpenInTheBrowserOrAreReportedMissing) {
  const QString koren = AtlasSeStrankou();
  FotkyAtlasJavoru->Adresar = koren;
  FotkyAtlasLesvir->Adresar = koren;
  TListaFotografiiForm lista;
  lista.Nastav(nullptr, 0, false, nullptr);
  ASSERT_EQ(Tlacitka(lista).size(), 3);
  Tlacitka(lista)[0]->click();
  Tlacitka(lista)[1]->click();
  ASSERT_EQ(fOtevreni.Otevrene.size(), 2);
  EXPECT_EQ(fOtevreni.Otevrene[0], koren + "lesvir/rody/acer/acer_palmatum/acer_palmatum_ramy.htm");
  // The atlas Lesvir shows its header above the page through a frameset of the user's own.
  QFile ramy(fOtevreni.Otevrene[1]);
  EXPECT_TRUE(ramy.fileName().endsWith("/Tvl2Lesvir.html"));
  EXPECT_FALSE(ramy.fileName().startsWith(QDir::tempPath() + "/Tvl2Lesvir"));
  ASSERT_TRUE(ramy.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(ramy.readAll());
  EXPECT_TRUE(text.contains("src=\"" + QUrl::fromLocalFile(koren).toString() + "obsah/up_obsah.html\"")) << text.toStdString();
  EXPECT_TRUE(text.contains(QUrl::fromLocalFile(fOtevreni.Otevrene[0]).toString()));
  EXPECT_TRUE(text.contains("Váš prohlížeč nepodporuje zobrazení rámů"));

  // The page went away after the strip was filled.
  QFile::remove(fOtevreni.Otevrene[0]);
  Tlacitka(lista)[0]->click();
  EXPECT_EQ(fOtevreni.Otevrene.size(), 2);
  EXPECT_EQ(ZaznamDialogu().Texty(),
            QStringList{"Soubor " + koren + "lesvir/rody/acer/acer_palmatum/acer_palmatum_ramy.htm nebyl nalezen."});
}

TEST(ProhlizecObrazku, ZoomStaysWithinItsLimitsAndTheWindowFitsThePicture) {
  TProhlizecObrazkuForm f;
  const QRect plocha = f.screen()->availableGeometry();
  f.Nastav(0, ObrazekProhlizece(QStringLiteral("mala.jpg"), 200, 150), QStringLiteral("mala.jpg"), nullptr);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.Meritko(), 10000);
  EXPECT_EQ(f.size(), QSize(200, 150));
  EXPECT_EQ(f.windowTitle(), "mala.jpg (200 x 150, 100,0 %)");

  struct tKrok {
    Qt::Key Klavesa;
    int Kolikrat;
    Integer Ocekavano;
  };
  for (const tKrok& k : {tKrok{Qt::Key_Minus, 40, 100}, tKrok{Qt::Key_Plus, 1, 118}, tKrok{Qt::Key_Plus, 60, 30000}}) {
    for (int i = 0; i < k.Kolikrat; ++i) QTest::keyClick(&f, k.Klavesa, Qt::KeypadModifier);
    EXPECT_EQ(f.Meritko(), k.Ocekavano);
  }
  // The wheel: one notch in zooms by 1 / 0.965^3.
  f.NastavMeritko(10000);
  QWheelEvent kolecko(QPointF(10, 10), f.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(f.ScrollBox->viewport(), &kolecko);
  EXPECT_EQ(f.Meritko(), static_cast<Integer>(std::nearbyint(10000 / std::pow(0.965, 3))));

  f.Nastav(0, ObrazekProhlizece(QStringLiteral("velka.jpg"), 6000, 4000), QStringLiteral("velka.jpg"), nullptr);
  EXPECT_LT(f.Meritko(), 10000);
  EXPECT_LE(f.width(), plocha.width() * 19 / 20);
  EXPECT_LE(f.height(), plocha.height() * 19 / 20);
  EXPECT_TRUE(f.windowTitle().startsWith("velka.jpg (6000 x 4000, ")) << f.windowTitle().toStdString();
}

TEST(ProhlizecObrazku, DamagedPictureShowsItsErrorAndTheProgramIcon) {
  ZaznamDialogu().Vymaz();
  const QString soubor = DocasnaSlozkaTestu() + "poskozeny.png";
  QFile f(soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\x89PNG\r\n\x1a\n nothing more");
  f.close();
  TProhlizecObrazkuForm p;
  p.Nastav(0, soubor, QStringLiteral("poskozeny"), nullptr);
  p.show();
  EXPECT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  EXPECT_EQ(p.Obrazek().size(), QSize(32, 32));
  QTest::keyClick(&p, Qt::Key_Escape);
  EXPECT_FALSE(p.isVisible());
}
