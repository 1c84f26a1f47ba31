// A garden built as a user builds it, seen in 3D: a surveyed terrain model imported and
// joined from the terrain manager, a pond, a fence, a bed of sage and young trees placed
// from the plan's buttons with their dialogs, the 3D views opened by their actions and
// the terrain switched on and off in them. The pictures stay in the test folder (or in
// the folder TVL_SNIMKY names) for a look.
#include "app/MainForm.h"
#include "app/NastaveniForm.h"
#include "app/ZobrazeniForm3D.h"
#include "app/tests/PixelyObrazu.h"
#include "app/tests/SpusteniTestu.h"
#include "app/tests/ZamereniTestu.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/Platno.h"
#include "editors/PohledForm.h"
#include "editors/VecForm.h"
#include "editors/oRostlina.h"
#include "editors/oVysadby.h"
#include "elements/RadovaVysadba.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/Vykres.h"
#include "inventory/RadkyInventarizace.h"
#include "platform/ModalniBeh.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "testing/TestSupport.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

class Zahrada3DJakoUzivatel : public tSpusteniTestu {
protected:
  void SetUp() override {
    fTexturySestaveni = true;
    tSpusteniTestu::SetUp();
    fSlozka = qEnvironmentVariableIsEmpty("TVL_SNIMKY") ? DocasnaSlozkaTestu() : qEnvironmentVariable("TVL_SNIMKY") + u'/';
    fHlavni = std::make_unique<TMainForm>();
    fHlavni->resize(1366, 768);
    Spust(*fHlavni, {});
    fPlan = Aktivni();
    ASSERT_NE(fPlan, nullptr);
    fPlan->NastavMeritko(100);
  }
  void TearDown() override {
    fHlavni.reset();
    tSpusteniTestu::TearDown();
  }
  TZobrazeniForm* Aktivni() const { return dynamic_cast<TZobrazeniForm*>(fHlavni->AktivniOkno()); }
  tProjekt& Projekt() const { return *fPlan->Projekt(); }

  // The action as the user finds it in the active window: offered, then chosen.
  void Zvol(const char* aAkce) {
    fHlavni->UpravMenu();
    QAction* a = fHlavni->Akce(QLatin1String(aAkce));
    ASSERT_TRUE(a && a->isEnabled() && a->isVisible()) << aAkce;
    a->trigger();
  }
  // The user clicks into a window to work in it.
  void Aktivuj(TZobrazeniForm* aOkno) {
    fHlavni->AktivujOkno(aOkno);
    QApplication::processEvents();
  }

  static void PotvrdDialog(QDialog& d) {
    if (auto* v = dynamic_cast<TVecForm*>(&d)) return v->OK->click();
    if (auto* v = dynamic_cast<TVzorBezPaneluOkForm*>(&d)) return v->btnOk->click();
    UkonciModalne(d, mrOk);
  }

  // An element from its button at plan point (x, y), the middle of the plan's view; a
  // taxon is found in the databank's picker its dialog opens, aVDialogu fills the dialog.
  void Vloz(const char* aAkce, Double x, Double y, const char* aTaxon = nullptr,
            std::function<void(QDialog&)> aVDialogu = nullptr) {
    Aktivuj(fPlan);
    NaplanujModalniKrok([aVDialogu](QDialog& d) {
      QApplication::processEvents();
      if (aVDialogu) aVDialogu(d);
      PotvrdDialog(d);
    });
    if (aTaxon)
      NaplanujModalniKrok([aTaxon](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("eHledat"))->setText(QString::fromUtf8(aTaxon));
        StiskniTlacitko(d, QStringLiteral("btnOk"));
      });
    fPlan->Platno()->PosunX = x;
    fPlan->Platno()->PosunY = y;
    const Integer pred = Projekt().VsechnyPrvky->GetCount();
    Zvol(aAkce);
    EXPECT_EQ(PocetModalnichKroku(), 0) << aAkce;
    ZrusModalniKroky();
    EXPECT_EQ(Projekt().VsechnyPrvky->GetCount(), pred + 1) << aAkce;
  }

  // A knoll 3 m high on a surveyed field of 16 x 13 points, 2 m apart, imported into a
  // new model of the terrain manager and joined with the defaults.
  void ZamerenyTeren() {
    const QString zaklad = fSlozka + QStringLiteral("zahrada-teren");
    ASSERT_NO_FATAL_FAILURE(ZapisZamereniKopce(zaklad, 16, 13, -15, -12, 3, 3, 3));
    Aktivuj(fPlan);
    NaplanujNovyModelTerenu();
    Zvol("aTeren");
    ASSERT_TRUE(Aktivni() && Aktivni()->TypOkna() == toTeren);
    NaplanujModalniKrok([&](QDialog& d) { ProjdiImportZamereni(d, zaklad); });
    Zvol("aImportJtsk");
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
    Zvol("aTerenPropojitBody");
    EXPECT_EQ(PocetModalnichKroku(), 0);
    ASSERT_EQ(Projekt().Teren->GetCount(), 1);
    const tTeren& teren = *static_cast<tTeren*>(Projekt().Teren->GetItem(0));
    Integer trojuhelniku = 0;
    for (Integer i = 0; i < teren.Prvky->GetCount(); ++i)
      trojuhelniku += dynamic_cast<tTrojuhelnikTerenu*>(teren.Prvky->GetItem(i)) != nullptr;
    EXPECT_GE(trojuhelniku, 300);
  }

  // The 3D window's own view set in its settings dialog, as the user types it.
  void NastavAxonometrii(const QString& aOtoceni, const QString& aNadhled, Double x, Double y,
                         const QString& aMeritko = QStringLiteral("100")) {
    NaplanujModalniKrok([=](QDialog& d) {
      auto& f = dynamic_cast<TPohledAxonometrieForm&>(d);
      f.eOtoceni->setText(aOtoceni);
      f.eNadhled->setText(aNadhled);
      f.eStredX->setText(QString::number(x));
      f.eStredY->setText(QString::number(y));
      f.eMeritko->setText(aMeritko);
      f.OK->click();
    });
    Zvol("aNastaveni3D");
    EXPECT_EQ(PocetModalnichKroku(), 0);
  }

  // The scale at which the window's picture spans aMetru across.
  static QString MeritkoPro(const TZobrazeniForm3D& aOkno, Double aMetru) {
    return QString::number(std::ceil(aOkno.Platno()->fKX * aOkno.Meritko * aMetru / aOkno.Obraz().width()));
  }

  // The 3D window's picture as the user sees it now.
  QImage Snimek(TZobrazeniForm3D& aOkno, const char* aNazev) const {
    QApplication::processEvents();
    EXPECT_TRUE(aOkno.Vykresli());
    aOkno.Obraz().save(fSlozka + QLatin1String(aNazev) + QStringLiteral(".png"));
    return aOkno.Obraz();
  }

  // The heights in metres of what stands apart in a level view at aPixeluNaMetr whose
  // middle row is aVyskaStredu above the ground: each run of picture columns holding
  // anything but the ground's colour, up to its highest pixel. A thin stem may fall
  // between the pixels, so only the tops count.
  static std::vector<Double> Vysky(const QImage& aObraz, Double aPixeluNaMetr, Double aVyskaStredu) {
    const QRgb zeme = aObraz.pixel(0, 0);
    std::vector<Double> vysky;
    int horni = -1;
    for (int x = 0; x <= aObraz.width(); ++x) {
      int y = 0;
      while (x < aObraz.width() && y < aObraz.height() && aObraz.pixel(x, y) == zeme) ++y;
      if (x < aObraz.width() && y < aObraz.height()) {
        horni = horni < 0 ? y : std::min(horni, y);
      } else if (horni >= 0) {
        vysky.push_back(aVyskaStredu + (aObraz.height() / 2.0 - horni) / aPixeluNaMetr);
        horni = -1;
      }
    }
    return vysky;
  }

  // The pond's water, darker than the sky.
  static bool Voda(QRgb c) { return qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 10 && qBlue(c) < 170; }
  static bool Kvety(QRgb c) { return qRed(c) > qGreen(c) + 20 && qBlue(c) > qGreen(c) + 20; }
  // The fence's boards, a dark red.
  static bool Plot(QRgb c) { return qRed(c) > 70 && qGreen(c) < 30 && qBlue(c) < 30; }
  // The olive walls and section faces of a terrain model.
  static bool StenaTerenu(QRgb c) {
    return qRed(c) > 70 && qGreen(c) > 70 && std::abs(qRed(c) - qGreen(c)) < 25 && qBlue(c) < 40;
  }

  std::unique_ptr<TMainForm> fHlavni;
  TZobrazeniForm* fPlan = nullptr;
  QString fSlozka;
};

}  // namespace

// The terrain and the garden on it in both 3D views: flat ground until the terrain's
// switch of the 3D window shows the active model, the pond, the fence and the bed of
// sage with the model and without it, and the switch reaching the other 3D view too.
TEST_F(Zahrada3DJakoUzivatel, TerenJezirkoAZahonVObouPohledech) {
  ASSERT_NO_FATAL_FAILURE(ZamerenyTeren());
  Vloz("aVodniPlocha", 6, -6);
  Vloz("mOploceni", 0, -10);
  Vloz("mZahon", -6, -6, "Salvia nemorosa 'Caradonna'");
  tProjekt& pr = Projekt();

  // The plan goes to 3D: the last kind the project used, an axonometry at first.
  Aktivuj(fPlan);
  Zvol("a3DOn");
  auto* axon = dynamic_cast<TZobrazeniAxonForm*>(Aktivni());
  ASSERT_NE(axon, nullptr);
  // 40 m across, whatever the screen's resolution.
  Snimek(*axon, "zahrada-prvni-pohled");
  NastavAxonometrii(QStringLiteral("20"), QStringLiteral("35"), 0, -2, MeritkoPro(*axon, 40));
  const QImage rovina = Snimek(*axon, "zahrada-axonometrie-bez-terenu");
  EXPECT_FALSE(pr.Vykres->Teren3D);
  EXPECT_EQ(Pixelu(rovina, StenaTerenu), 0) << "flat ground";
  EXPECT_GT(Pixelu(rovina, Voda), 2000) << "the pond";
  EXPECT_GT(Pixelu(rovina, Kvety), 200) << "the sage in flower";
  EXPECT_GT(Pixelu(rovina, Plot), 400) << "the fence";

  // The terrain icons of the 3D window show the active model.
  fHlavni->UpravMenu();
  QAction* teren = fHlavni->Akce(QStringLiteral("aTerenUkazTeren"));
  EXPECT_FALSE(teren->isChecked());
  Zvol("aTerenUkazTeren");
  EXPECT_TRUE(pr.Vykres->Teren3D);
  fHlavni->UpravMenu();
  EXPECT_TRUE(teren->isChecked());
  const QImage sTerenem = Snimek(*axon, "zahrada-axonometrie-s-terenem");
  EXPECT_GT(Pixelu(sTerenem, StenaTerenu), 10000) << "the model's walls down to its foot";
  EXPECT_GT(Pixelu(sTerenem, [&](QRgb c) { return c != rovina.pixel(0, 0); }),
            Pixelu(rovina, [&](QRgb c) { return c != rovina.pixel(0, 0); }) + 100000)
      << "the model's shaded surface over the ground";
  EXPECT_GT(Pixelu(sTerenem, Voda), 2000) << "the pond on the model";
  EXPECT_GT(Pixelu(sTerenem, Kvety), 200) << "the sage on the model";
  EXPECT_GT(Pixelu(sTerenem, Plot), 400) << "the fence on the model";

  // The perspective from the plan shows the model too, and its switch takes it away in
  // both views.
  Aktivuj(fPlan);
  Zvol("aNoveOknoPerspektiva");
  auto* persp = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
  ASSERT_NE(persp, nullptr);
  persp->resize(800, 600);
  const QImage perspektiva = Snimek(*persp, "zahrada-perspektiva-s-terenem");
  EXPECT_GT(Pixelu(perspektiva, Voda), 1000) << "the pond";
  EXPECT_GT(Pixelu(perspektiva, Kvety), 100) << "the sage";
  fHlavni->UpravMenu();
  EXPECT_TRUE(teren->isChecked());
  Zvol("aTerenUkazTeren");
  EXPECT_FALSE(pr.Vykres->Teren3D);
  const QImage perspektivaRovina = Snimek(*persp, "zahrada-perspektiva-bez-terenu");
  EXPECT_NE(perspektivaRovina, perspektiva);
  EXPECT_GT(Pixelu(perspektivaRovina, Voda), 1000);
  Aktivuj(axon);
  EXPECT_EQ(Snimek(*axon, "zahrada-axonometrie-znovu-bez-terenu"), rovina);
}

// Young trees and a hedge of hornbeams planted at two years. The drawing shows trees at
// a part of their final size until the user asks for their real size at an age of the
// planting; at the age 0 each plant stands in 3D as tall as the inventory says, and the
// hedge's plants stand apart.
TEST_F(Zahrada3DJakoUzivatel, VelikostiRostlinVe3DPodleStari) {
  const auto dvouleta = [](QDialog& d) { dynamic_cast<TRostlinaForm&>(d).eVek->setText(QStringLiteral("2")); };
  Vloz("aDrevina", 0, -14, "Betula pendula", dvouleta);
  Vloz("aDrevina", 0, -4, "Carpinus betulus", dvouleta);
  Vloz("aDrevinaRadovaVysadba", 0, 6, "Carpinus betulus", [&](QDialog& d) {
    dynamic_cast<TRadovaVysadbaForm&>(d).eTypVysadby->setCurrentText(QStringLiteral("volně rostoucí živý plot"));
    dvouleta(d);
  });
  tProjekt& pr = Projekt();
  const auto* plot = dynamic_cast<const tRadovaVysadba*>(pr.VsechnyPrvky->GetItem(2));
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->Typ, 2);
  const Integer rostlinPlotu = plot->PocetRostlin;
  EXPECT_GE(rostlinPlotu, 3);

  // What the inventory says of them, with "Včetně nových výsadeb" ticked.
  pr.InventarizaceNastaveni->VcetneNoveVysadby = true;
  tRadkyInventarizace inventura;
  inventura.SestavInventarizaci(&pr);
  ASSERT_EQ(inventura.Count(), 3);
  std::map<QString, Double> vyskaInventury;
  for (Integer i = 0; i < inventura.Count(); ++i) {
    const tRadekInventarizace& r = *inventura.DejRadek(i);
    EXPECT_EQ(r.Vek, QStringLiteral("2"));
    vyskaInventury[r.Lat] = QLocale(QLocale::Czech).toDouble(r.Vyska);
  }
  const Double briza = vyskaInventury[QStringLiteral("Betula pendula")];
  const Double habr = vyskaInventury[QStringLiteral("Carpinus betulus")];
  ASSERT_GT(briza, 0.5);
  ASSERT_GT(habr, 0.5);

  // Seen from the side, level with the ground, across the hedge's line, 36 m across
  // whatever the screen's resolution.
  Aktivuj(fPlan);
  Zvol("a3DOn");
  auto* axon = dynamic_cast<TZobrazeniAxonForm*>(Aktivni());
  ASSERT_NE(axon, nullptr);
  Snimek(*axon, "rostliny-prvni-pohled");
  NastavAxonometrii(QStringLiteral("90"), QStringLiteral("0"), 0, 7, MeritkoPro(*axon, 36));
  const std::vector<Double> pomerne = Vysky(Snimek(*axon, "rostliny-pomerna-velikost"), axon->Platno()->fKX, 7);
  // A tree at the drawing's relative size of its final 20 m; the hedge's hornbeams as
  // large stand as one crown.
  EXPECT_EQ(pr.Vykres->PomVelikost, 67);
  ASSERT_EQ(pomerne.size(), 3u);
  for (const Double v : pomerne) EXPECT_NEAR(v, 0.67 * 20, 0.8);

  // The real size at the planting's age 0 from the project's settings.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TNastaveniForm&>(d);
    f.xRealna1->setChecked(true);
    f.xStari->setText(QStringLiteral("0"));
    f.btnOk->click();
  });
  Zvol("aNastaveniProjektu");
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_TRUE(pr.Vykres->Realna);
  EXPECT_EQ(pr.Vykres->Stari, 0);
  Aktivuj(axon);
  NastavAxonometrii(QStringLiteral("90"), QStringLiteral("0"), 0, 4, MeritkoPro(*axon, 32));
  std::vector<Double> skutecne = Vysky(Snimek(*axon, "rostliny-skutecna-velikost"), axon->Platno()->fKX, 4);
  ASSERT_EQ(skutecne.size(), size_t(2 + rostlinPlotu));
  std::sort(skutecne.begin(), skutecne.end());
  for (size_t i = 0; i + 1 < skutecne.size(); ++i) EXPECT_NEAR(skutecne[i], habr, 0.1 * habr);
  EXPECT_NEAR(skutecne.back(), briza, 0.1 * briza);
}

// A fountain and a sandpit placed from their buttons and looked at from the south in
// both 3D views, with the views' own culling: the water and the sand lie inside their
// rims, and the walls facing the viewer stand below them down to the ground.
TEST_F(Zahrada3DJakoUzivatel, KasnaAPiskovisteVObouPohledech) {
  Vloz("mKasna", -2.5, 0);
  Vloz("mPiskoviste", 2.5, 0);
  Projekt().Vykres->OblohaTyp = 0;
  Projekt().Vykres->OblohaBarvaBgra = 0xFFC0C0C0;
  const auto voda = [](QRgb c) { return qBlue(c) > 90 && qBlue(c) > qRed(c) + 50 && qBlue(c) > qGreen(c) + 40; };
  const auto pisek = [](QRgb c) { return qRed(c) > 110 && qRed(c) >= qGreen(c) && qGreen(c) > qBlue(c) + 15 && qRed(c) > qBlue(c) + 40; };
  // In the middle column of the water or the sand: its rows, and the rows below it down
  // to the ground, which the near wall fills.
  struct tSloupec {
    int Plochy = 0, Pod = 0;
  };
  const auto sloupec = [](const QImage& o, const std::function<bool(QRgb)>& aJe) {
    int x1 = o.width(), x2 = -1;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x)
        if (aJe(o.pixel(x, y))) x1 = std::min(x1, x), x2 = std::max(x2, x);
    tSloupec s;
    if (x2 < 0) return s;
    const int x = (x1 + x2) / 2;
    int spodek = 0;
    for (int y = 0; y < o.height(); ++y)
      if (aJe(o.pixel(x, y))) ++s.Plochy, spodek = y;
    const QRgb zeme = o.pixel(0, o.height() - 1);
    for (int y = spodek + 1; y < o.height() && o.pixel(x, y) != zeme; ++y) ++s.Pod;
    return s;
  };

  Aktivuj(fPlan);
  Zvol("a3DOn");
  auto* axon = dynamic_cast<TZobrazeniAxonForm*>(Aktivni());
  ASSERT_NE(axon, nullptr);
  NastavAxonometrii(QStringLiteral("0"), QStringLiteral("40"), 0, 0, MeritkoPro(*axon, 9));
  const QImage axonometrie = Snimek(*axon, "kasna-axonometrie");
  Aktivuj(fPlan);
  Zvol("aNoveOknoPerspektiva");
  auto* persp = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
  ASSERT_NE(persp, nullptr);
  persp->resize(800, 600);
  // From 4 m up, 7 m south of them, looking 30° down.
  persp->Persp().StredY = -7;
  persp->Persp().StredZ = 4;
  for (int i = 0; i < 3; ++i) QTest::keyClick(persp, Qt::Key_PageDown, Qt::AltModifier);
  const QImage perspektiva = Snimek(*persp, "kasna-perspektiva");

  for (const auto& [nazev, obraz] : {std::pair{"axonometry", &axonometrie}, {"perspective", &perspektiva}}) {
    SCOPED_TRACE(nazev);
    const tSloupec k = sloupec(*obraz, voda), p = sloupec(*obraz, pisek);
    EXPECT_GT(Pixelu(*obraz, voda), 2000) << "the fountain's water";
    EXPECT_GT(Pixelu(*obraz, pisek), 2000) << "the sandpit's sand";
    // Below the water the rim's upper face and the wall 0.8 m high, below the sand the
    // rim and its wall 0.2 m high: without the walls the rims alone would take about an
    // eighth of the surface's rows.
    EXPECT_GT(k.Pod, k.Plochy / 2) << "the fountain's near wall";
    EXPECT_GT(p.Pod, p.Plochy / 5) << "the sandpit's near wall";
  }
}
