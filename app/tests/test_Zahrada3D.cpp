// A garden seen in 3D as a user sees it: a project with trees, a path and a house is
// saved, opened in the main window, and its axonometric and perspective windows are
// opened with the main window's actions, walked through with keys and drawn.
#include "app/MainForm.h"
#include "app/ZobrazeniForm3D.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "constructions/Stavby.h"
#include "core/Slozky.h"
#include "elements/Cesta.h"
#include "elements/Lomenice.h"
#include "elements/Rostlina.h"
#include "elements/TovarnaPrvku.h"
#include "elements/RostlinaObj.h"
#include "elements/Vykres.h"
#include "elements/Zahon.h"
#include "editors/PohledForm.h"
#include "editors/PohledVTisku.h"
#include "editors/PohledVTiskuForm.h"
#include "editors/PohledyForm.h"
#include "editors/TovarnaEditoru.h"
#include "elements/tests/RostlinaTestovaciData.h"
#include "platform/ModalniBeh.h"
#include "printing/RozvrzeniTisku.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/Pohled.h"
#include "testing/TestSupport.h"
#include "widgets/MrizkaSPresouvanim.h"
#include "widgets/OpenGLInfoForm.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Zahrada3D : public ::testing::Test {
protected:
  void SetUp() override {
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    Slozka = DocasnaSlozkaTestu();
    SlozkaAutomatickehoUkladani = Slozka + QStringLiteral("auto/");
    SlozkaProjektu = Slozka;
    QDir().mkpath(SlozkaAutomatickehoUkladani);
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->resize(1000, 700);
    Hlavni->show();
  }
  void TearDown() override {
    Hlavni.reset();
    NastavVychoziModalniKrok(nullptr);
  }

  // Three limes in a row, a path past them and a house behind, in June at ten.
  QString UlozZahradu() {
    tProjekt p;
    p.Vykres->AktMesic = 6;
    p.Vykres->AktDen = 21;
    p.Vykres->OblohaTyp = 0;
    p.Stiny.Akt = true;
    p.Stiny.Cas = {10, 0};
    Boolean ok = false;
    for (int i = 0; i < 3; ++i) {
      auto* r = new tRostlina(&p);
      r->r->Rost = 0;
      r->r->Vek = 20;
      r->SetX(-4 + 4 * i);
      r->SetY(2);
      p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(r), true, ok);
    }
    auto* c = new tCesta(&p);
    c->DejLomenouCaru(0).Vrcholy = {{-8, -1, 0}, {8, -1, 0}};
    p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(c), true, ok);
    auto* s = new tStavba(&p);
    s->SetX(0);
    s->SetY(9);
    p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(s), true, ok);
    const QString soubor = Slozka + QStringLiteral("zahrada.prj");
    TFileStream f(soubor, TFileStream::fmCreate);
    ZapisProjekt(p, f);
    return soubor;
  }

  TZobrazeniForm* Aktivni() const { return dynamic_cast<TZobrazeniForm*>(Hlavni->AktivniOkno()); }
  // An action as the user reaches it in the active window: offered, then chosen.
  void Spust(const char* aJmeno) {
    Hlavni->UpravMenu();
    QAction* a = Hlavni->Akce(QLatin1String(aJmeno));
    ASSERT_TRUE(a && a->isEnabled() && a->isVisible()) << aJmeno;
    a->trigger();
  }
  // The views button of the tool bar, which takes the views action of the window's kind.
  void KlikniNaPohledy(const char* aAkce) {
    Hlavni->UpravMenu();
    auto* b = qobject_cast<QToolButton*>(Hlavni->Ovladac(QStringLiteral("btnPohledy")));
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled());
    EXPECT_EQ(b->defaultAction()->objectName(), QLatin1String(aAkce));
    b->click();
  }
  // A closed window goes with the event loop, which may take its time on a busy machine.
  void CekejNaAktivni(TZobrazeniForm* aOkno) const {
    for (int i = 0; i < 500 && Aktivni() != aOkno; ++i) QTest::qWait(10);
  }

  static void UlozSnimek(const QImage& aObraz, const char* aJmeno) {
    if (const QByteArray slozka = qgetenv("TVL_GL_SNIMKY"); !slozka.isEmpty())
      aObraz.save(QString::fromLocal8Bit(slozka) + u'/' + QLatin1String(aJmeno) + QStringLiteral(".png"));
  }

  // Pixels of the roof's red, the path's yellow and the crowns' greens other than the ground's.
  struct tVeci {
    int Strecha = 0, Cesta = 0, Koruny = 0;
  };
  static tVeci Veci(const QImage& aObraz) {
    tVeci v;
    for (int y = 0; y < aObraz.height(); ++y)
      for (int x = 0; x < aObraz.width(); ++x) {
        const QColor c = aObraz.pixelColor(x, y);
        const int r = c.red(), g = c.green(), b = c.blue();
        v.Strecha += r > 120 && g < 80 && b < 80;
        v.Cesta += r > 120 && g > 120 && b < 90;
        v.Koruny += g > r + 40 && g > b + 40 &&
                    std::abs(r - Zeme.red()) + std::abs(g - Zeme.green()) + std::abs(b - Zeme.blue()) > 30;
      }
    return v;
  }

  inline static const QColor Zeme = QColor(0x40, 0xA0, 0x40), Nebe = QColor(0x30, 0x70, 0xE0);
  static tDrevina Lipa() {
    tDrevina d = RostlinaZeVzoru({"Tilia cordata", 0, 1, 0, 600, 400, 60}, 1);
    for (Byte& b : d.Cha.kListy) b = 10;
    d.Cha.Plnost = 90;
    return d;
  }
  tTestovaciDatabanka fDatabanka{{Lipa()}};
  QString Slozka;
  std::unique_ptr<TMainForm> Hlavni;
};

}  // namespace

TEST_F(Zahrada3D, AxonometrieAPerspektivaZahrady) {
  Hlavni->FileOpen0(UlozZahradu(), false);
  ASSERT_NE(Aktivni(), nullptr);
  tProjekt& p = *Aktivni()->Projekt();
  p.Vykres->PodkladLetoBarvaBgra = 0xFF40A040;
  p.Vykres->OblohaBarvaBgra = 0xFF3070E0;

  Spust("aNoveOknoAxonometrie");
  auto* axon = dynamic_cast<TZobrazeniAxonForm*>(Aktivni());
  ASSERT_NE(axon, nullptr);
  axon->resize(480, 360);
  axon->NastavMeritko(200);
  ASSERT_TRUE(axon->Vykresli());
  UlozSnimek(axon->Obraz(), "axonometrie");
  tVeci v = Veci(axon->Obraz());
  EXPECT_GT(v.Strecha, 300);
  EXPECT_GT(v.Cesta, 300);
  EXPECT_GT(v.Koruny, 3000);
  // Turned round by half, the garden is still all in the picture.
  for (int i = 0; i < 18; ++i) QTest::keyClick(axon, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_NEAR(axon->Axon().Otoceni, 210, 1e-9);
  ASSERT_TRUE(axon->Vykresli());
  UlozSnimek(axon->Obraz(), "axonometrie-otocena");
  const tVeci otocene = Veci(axon->Obraz());
  EXPECT_GT(otocene.Strecha, 300);
  EXPECT_GT(otocene.Cesta, 1000) << "the trees hide a part of the path";
  EXPECT_NEAR(otocene.Koruny, v.Koruny, v.Koruny / 3);

  Spust("aNoveOknoPerspektiva");
  auto* persp = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
  ASSERT_NE(persp, nullptr);
  persp->resize(480, 360);
  // Standing on the path's south side, looking north at the trees and the house behind them.
  persp->Persp().StredY = -12;
  ASSERT_TRUE(persp->Vykresli());
  UlozSnimek(persp->Obraz(), "perspektiva");
  const QImage& o = persp->Obraz();
  EXPECT_EQ(o.pixelColor(5, 5), Nebe);
  v = Veci(o);
  EXPECT_GT(v.Cesta, 1000);
  EXPECT_GT(v.Koruny, 3000);
  // A step up and a look down: the house and trees from above, no sky at the bottom.
  for (int i = 0; i < 5; ++i) QTest::keyClick(persp, Qt::Key_PageUp);
  QTest::keyClick(persp, Qt::Key_PageDown, Qt::AltModifier);
  QTest::keyClick(persp, Qt::Key_PageDown, Qt::AltModifier);
  EXPECT_NEAR(persp->Persp().StredZ, 6.8, 1e-9);
  EXPECT_EQ(persp->Persp().SklonPohledu(), 20);
  ASSERT_TRUE(persp->Vykresli());
  UlozSnimek(persp->Obraz(), "perspektiva-shora");
  EXPECT_NE(persp->Obraz().pixelColor(240, 355), Nebe);
}

// A flower bed drawn as a closed covering 0.5 m high stands on its walls under its top in
// both views, whichever way round its outline runs: the new bed's own outline, or the same
// turned round on the plan by "Obrácení čáry".
TEST_F(Zahrada3D, RaisedBedCoveringShowsItsTopAndTheWallsTowardsTheViewer) {
  struct tSnimky {
    QImage Axonometrie, Perspektiva;
  };
  const auto nakresli = [&](Boolean aObracene, Integer aVyskaCm) {
    tSnimky s;
    {
      tProjekt p;
      p.Vykres->AktMesic = 6;
      p.Vykres->PodkladLetoBarvaBgra = 0xFF2020E0;
      p.Vykres->OblohaBarvaBgra = 0xFF3070E0;
      auto* z = new tZahon(&p);
      z->Pokryv = true;
      z->r->Vyska = aVyskaCm;
      Boolean ok = false;
      p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(z), true, ok);
      const QString soubor = Slozka + QStringLiteral("zahon%1-%2.prj").arg(aObracene).arg(aVyskaCm);
      {
        TFileStream f(soubor, TFileStream::fmCreate);
        ZapisProjekt(p, f);
      }
      Hlavni->FileOpen0(soubor, false);
    }
    if (aObracene) {
      TZobrazeniForm* plan = Aktivni();
      EXPECT_NE(plan, nullptr);
      if (!plan) return s;
      tProjekt& p = *plan->Projekt();
      p.Select(p.VsechnyPrvky->GetItem(0), plan, true);
      Spust("aPrvekObraceniCary");
    }
    Spust("aNoveOknoAxonometrie");
    auto* axon = dynamic_cast<TZobrazeniAxonForm*>(Aktivni());
    EXPECT_NE(axon, nullptr);
    if (!axon) return s;
    axon->resize(480, 360);
    axon->NastavMeritko(50);
    EXPECT_TRUE(axon->Vykresli());
    UlozSnimek(axon->Obraz(), aObracene ? "zahon-obraceny-axonometrie" : "zahon-axonometrie");
    s.Axonometrie = axon->Obraz();
    Spust("aNoveOknoPerspektiva");
    auto* persp = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
    EXPECT_NE(persp, nullptr);
    if (!persp) return s;
    persp->resize(480, 360);
    persp->Persp().StredY = -6;
    persp->Persp().SetSklonPohledu(20);
    EXPECT_TRUE(persp->Vykresli());
    UlozSnimek(persp->Obraz(), aObracene ? "zahon-obraceny-perspektiva" : "zahon-perspektiva");
    s.Perspektiva = persp->Obraz();
    return s;
  };
  const auto zem = [](const QColor& c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; };
  // Pixels other than the ground's blue and the sky.
  const auto mimoZem = [&](const QImage& aObraz) {
    int n = 0;
    for (int y = 0; y < aObraz.height(); ++y)
      for (int x = 0; x < aObraz.width(); ++x) {
        const QColor c = aObraz.pixelColor(x, y);
        n += !zem(c) && c != Nebe;
      }
    return n;
  };
  const auto odlisne = [](const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
      for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  };
  const tSnimky plochy = nakresli(false, 1), vychozi = nakresli(false, 50), obracene = nakresli(true, 50);
  // The walls towards the viewer add a band under the covering's front edge.
  EXPECT_GT(mimoZem(vychozi.Axonometrie), mimoZem(plochy.Axonometrie) * 1.1);
  EXPECT_GT(mimoZem(vychozi.Perspektiva), mimoZem(plochy.Perspektiva) * 1.1);
  // The top covers the bed's middle in both views, whichever way round its outline runs.
  for (const tSnimky* s : {&vychozi, &obracene}) {
    const QImage& a = s->Axonometrie;
    EXPECT_FALSE(zem(a.pixelColor(a.width() / 2, a.height() / 2))) << (s == &obracene ? "turned round" : "as drawn");
  }
  // Turned round, the bed is the same picture: its top and the same walls.
  const int plochaAxon = mimoZem(vychozi.Axonometrie), plochaPersp = mimoZem(vychozi.Perspektiva);
  EXPECT_LT(odlisne(obracene.Axonometrie, vychozi.Axonometrie), plochaAxon / 50);
  EXPECT_LT(odlisne(obracene.Perspektiva, vychozi.Perspektiva), plochaPersp / 50);
}

// A view walked to in a perspective window is saved from the views dialog, drawn on the
// plan as its arrow, and shown again from the plan: by the views dialog and by the 3D
// action on the selected view. The plan's views dialog makes a second view, and a print
// layout offers both and shows the one chosen.
TEST_F(Zahrada3D, UlozenyPohled) {
  Hlavni->FileOpen0(UlozZahradu(), false);
  ASSERT_NE(Aktivni(), nullptr);
  auto* plan = Aktivni();
  tProjekt& p = *plan->Projekt();
  p.Vykres->PodkladLetoBarvaBgra = 0xFF40A040;
  p.Vykres->OblohaBarvaBgra = 0xFF3070E0;

  Spust("aNoveOknoPerspektiva");
  auto* persp = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
  ASSERT_NE(persp, nullptr);
  persp->resize(480, 360);
  persp->Persp().StredY = -12;
  persp->Persp().StredZ = 3;
  ASSERT_TRUE(persp->Vykresli());
  const QImage puvodni = persp->Obraz();
  // The new view's property dialog names it.
  NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru());
  struct tBezEditoru {
    ~tBezEditoru() { NastavTovarnuEditoruPrvku(nullptr); }
  } bezEditoru;
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TPohledyForm&>(d);
    EXPECT_TRUE(f.aNovyAktualniPerspektiva->isVisible());
    f.bNovyAktualni->click();
  });
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TPohledPerspektivaForm&>(d);
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("3"));
    f.eJmeno->setText(QStringLiteral("Od cesty"));
    f.OK->click();
  });
  KlikniNaPohledy("aPohledy3D");
  EXPECT_EQ(PocetModalnichKroku(), 0);
  tPohledPerspektiva* pohled = nullptr;
  for (Integer i = 0; i < p.VsechnyPrvky->GetCount(); ++i)
    if (auto* v = dynamic_cast<tPohledPerspektiva*>(p.VsechnyPrvky->GetItem(i))) pohled = v;
  ASSERT_NE(pohled, nullptr);
  EXPECT_EQ(pohled->X, 0);
  EXPECT_EQ(pohled->Y, -12);
  EXPECT_EQ(pohled->DataPohledu.StredZ, 3);
  EXPECT_EQ(pohled->Jmeno, QStringLiteral("Od cesty"));
  EXPECT_TRUE(p.Zmeneno());
  // The new view is selected on the plan; the user goes back to the perspective to close it.
  Hlavni->AktivujOkno(persp);
  Spust("a3DOff");
  CekejNaAktivni(plan);

  // On the plan the view is its arrow from the observer.
  ASSERT_EQ(Aktivni(), plan);
  plan->resize(600, 500);
  plan->Platno()->PosunX = 0;
  plan->Platno()->PosunY = -8;
  plan->NastavMeritko(250);
  ASSERT_TRUE(plan->Vykresli());
  // The arrow points north from the observer at (0, -12) to (0, -9).
  Integer x = 0, y0 = 0, y1 = 0;
  plan->ProjektNaPixel(0, -11, x, y0);
  plan->ProjektNaPixel(0, -12.5, x, y1);
  EXPECT_NE(plan->Obraz().pixelColor(x, y0), plan->Obraz().pixelColor(x, y1));
  UlozSnimek(plan->Obraz(), "pudorys-s-pohledem");

  // The views dialog of the plan shows the view in a new perspective window.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TPohledyForm&>(d);
    ASSERT_EQ(f.SeznamPohledu.size(), 1u);
    EXPECT_TRUE(f.aNovyPerspektiva->isVisible());
    // The list shows its columns whole, the view's kind unabridged.
    EXPECT_LE(f.Grid->horizontalHeader()->length(), f.Grid->viewport()->width());
    EXPECT_GE(f.Grid->columnWidth(1), f.Grid->fontMetrics().horizontalAdvance(f.Grid->item(0, 1)->text()));
    f.VyberPohled(f.SeznamPohledu[0]);
    f.aZobrazit->trigger();
  });
  KlikniNaPohledy("aPohledyPudorys");
  auto* znovu = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
  ASSERT_NE(znovu, nullptr);
  znovu->resize(480, 360);
  ASSERT_TRUE(znovu->Vykresli());
  // The same picture, crowns and all, whatever was drawn in between.
  ASSERT_EQ(znovu->Obraz().size(), puvodni.size());
  const tVeci pred = Veci(puvodni), po = Veci(znovu->Obraz());
  EXPECT_EQ(po.Cesta, pred.Cesta);
  EXPECT_EQ(po.Strecha, pred.Strecha);
  EXPECT_EQ(po.Koruny, pred.Koruny);
  EXPECT_TRUE(znovu->Obraz() == puvodni);
  Spust("a3DOff");
  CekejNaAktivni(plan);

  // The 3D action on the selected view does the same.
  ASSERT_EQ(Aktivni(), plan);
  p.Select(pohled, plan, true);
  ASSERT_TRUE(plan->Vykresli());
  UlozSnimek(plan->Obraz(), "pudorys-vybrany-pohled");
  Spust("a3DOn");
  auto* treti = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
  ASSERT_NE(treti, nullptr);
  EXPECT_EQ(treti->Persp().StredZ, 3);
  EXPECT_EQ(p.Vyber->GetCount(), 0);
  Spust("a3DOff");
  CekejNaAktivni(plan);

  // So does the photo-or-view action of the element toolbar, on the last selected one.
  ASSERT_EQ(Aktivni(), plan);
  p.Select(pohled, plan, true);
  Spust("aFotoNeboPohled");
  auto* ctvrty = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
  ASSERT_NE(ctvrty, nullptr);
  EXPECT_EQ(ctvrty->Persp().StredZ, 3);
  EXPECT_EQ(p.Vyber->GetCount(), 0);
  Spust("a3DOff");
  CekejNaAktivni(plan);

  // The plan's views dialog makes a new view in axonometry where the plan's view is,
  // named in its property dialog.
  ASSERT_EQ(Aktivni(), plan);
  p.Deselect(plan);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TPohledyForm&>(d);
    EXPECT_FALSE(f.aNovyAktualniPerspektiva->isVisible());
    f.aNovyAxonometrie->trigger();
  });
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TPohledAxonometrieForm&>(d);
    f.eJmeno->setText(QStringLiteral("Nad domem"));
    f.OK->click();
  });
  KlikniNaPohledy("aPohledyPudorys");
  EXPECT_EQ(PocetModalnichKroku(), 0);
  tPohledAxonometrie* druhy = nullptr;
  for (Integer i = 0; i < p.VsechnyPrvky->GetCount(); ++i)
    if (auto* v = dynamic_cast<tPohledAxonometrie*>(p.VsechnyPrvky->GetItem(i))) druhy = v;
  ASSERT_NE(druhy, nullptr);
  EXPECT_EQ(druhy->Jmeno, QStringLiteral("Nad domem"));
  p.Deselect(plan);

  // A print layout places the view: the views button asks which one, and the sheet
  // shows its picture in the element's rectangle.
  NaplanujModalniKrok([](QDialog& d) { UkonciModalne(d, mrOk); });
  Spust("aRTNove");
  TZobrazeniForm* list = Aktivni();
  ASSERT_TRUE(list && list->TypOkna() == toRozvrzeniTisku);
  auto* rt = static_cast<tRozvrzeniTisku*>(list->Info.fRozvrzeniTisku_RT);
  list->resize(900, 700);
  list->NastavMeritko(1);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TPohledVTiskuForm&>(d);
    ASSERT_EQ(f.ePohled->count(), 2);
    EXPECT_EQ(f.ePohled->itemText(0), QStringLiteral("Persp. - Od cesty"));
    EXPECT_EQ(f.ePohled->itemText(1), QStringLiteral("Axon. - Nad domem"));
    f.ePohled->setCurrentIndex(0);
    f.OK->click();
  });
  KlikniNaPohledy("aPohledyRozvrzeni");
  EXPECT_EQ(PocetModalnichKroku(), 0);
  ASSERT_EQ(rt->Prvky->GetCount(), 1);
  auto* vTisku = dynamic_cast<tPohledVTisku*>(rt->Prvky->GetItem(0));
  ASSERT_TRUE(vTisku);
  EXPECT_EQ(vTisku->Pohled, pohled);
  p.Deselect(list);
  ASSERT_TRUE(list->Vykresli());
  UlozSnimek(list->Obraz(), "rozvrzeni-s-pohledem");
  Integer lx = 0, ly = 0;
  list->ProjektNaPixel(vTisku->X + vTisku->Sirka / 2, vTisku->Y - 3, lx, ly);
  EXPECT_EQ(list->Obraz().pixelColor(lx, ly), Nebe);
}

// The 3D windows' settings and the OpenGL facts, from their actions: each 3D view edits
// its own view, and the OpenGL dialog shows the facts of the 3D window's context or,
// from the plan, where to ask for them.
TEST_F(Zahrada3D, NastaveniPohleduAInformaceOOpenGl) {
  Hlavni->FileOpen0(UlozZahradu(), false);
  TZobrazeniForm* plan = Aktivni();
  ASSERT_NE(plan, nullptr);
  Hlavni->UpravMenu();
  EXPECT_FALSE(Hlavni->Akce(QStringLiteral("aNastaveni3D"))->isEnabled()) << "a plan has no 3D view to set";
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TOpenGLInfoForm&>(d);
    EXPECT_TRUE(f.ChybaGL->isVisible());
    EXPECT_FALSE(f.gVseobecne->isVisible());
    f.btnOk->click();
  });
  Spust("aOpenGLInfo");
  EXPECT_EQ(PocetModalnichKroku(), 0);

  Spust("aNoveOknoAxonometrie");
  auto* axon = dynamic_cast<TZobrazeniAxonForm*>(Aktivni());
  ASSERT_NE(axon, nullptr);
  ASSERT_TRUE(axon->Vykresli());
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TOpenGLInfoForm&>(d);
    EXPECT_FALSE(f.ChybaGL->isVisible());
    EXPECT_TRUE(f.gVseobecne->isVisible());
    EXPECT_FALSE(f.eVerze->text().isEmpty());
    EXPECT_TRUE(f.eDepthBit->text().endsWith(QStringLiteral(" b")));
    f.btnOk->click();
  });
  Spust("aOpenGLInfo");
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TPohledAxonometrieForm&>(d);
    f.eOtoceni->setText(QStringLiteral("45"));
    f.OK->click();
  });
  Spust("aNastaveni3D");
  EXPECT_EQ(axon->Axon().Otoceni, 45);

  Hlavni->AktivujOkno(plan);
  Spust("aNoveOknoPerspektiva");
  auto* persp = dynamic_cast<TZobrazeniPerspForm*>(Aktivni());
  ASSERT_NE(persp, nullptr);
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TPohledPerspektivaForm&>(d);
    f.eVyska->setText(QStringLiteral("4"));
    f.OK->click();
  });
  Spust("aNastaveni3D");
  EXPECT_EQ(persp->Persp().StredZ, 4);
  EXPECT_EQ(PocetModalnichKroku(), 0);
}
