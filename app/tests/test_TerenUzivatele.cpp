// A designer's way to a terrain: a new model from the manager, surveyed points and one
// connecting line imported from a PBD and PSP pair, the points joined, contours and
// height colours shown in the terrain window, a point's height edited in its dialog.
// The picture is left in the test folder for a look.
#include "app/MainForm.h"
#include "app/PrikazyZobrazeni.h"
#include "app/ZobrazeniForm.h"
#include "core/Slozky.h"
#include "editors/ImportJtskForm.h"
#include "editors/TerenCfgForm.h"
#include "editors/TovarnaEditoru.h"
#include "editors/VecForm.h"
#include "editors/oBodTerenu.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/TestSupport.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class TerenUzivatele : public ::testing::Test {
protected:
  void SetUp() override {
    ZaznamDialogu().Vymaz();
    NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru());
    Slozka = DocasnaSlozkaTestu();
    SlozkaProjektu = Slozka;
    tNastaveni n;
    n.SmazKlic(QStringLiteral("SOFTWARE\\TVL\\MainForm"));
    n.Uloz();
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->resize(1100, 800);
    Hlavni->show();
  }
  void TearDown() override {
    Hlavni.reset();
    NastavTovarnuEditoruPrvku(nullptr);
    ZrusModalniKroky();
  }

  // A knoll of 11 x 11 points, 2 m apart, 4 m high in its middle, as surveyed with
  // heights above sea level; the first two points joined.
  void Zamereni(const QString& aZaklad) {
    QByteArray body;
    for (int j = 0; j <= 10; ++j)
      for (int i = 0; i <= 10; ++i) {
        const double x = i * 2.0, y = j * 2.0, r2 = (x - 11) * (x - 11) + (y - 9) * (y - 9);
        body += QByteArray::number(j * 11 + i + 1) + ' ' + QByteArray::number(x) + ' ' + QByteArray::number(y) + ' ' +
                QByteArray::number(300 + 4 * std::exp(-r2 / 60), 'f', 3) + "\r\n";
      }
    QFile pbd(aZaklad + QStringLiteral(".pbd")), psp(aZaklad + QStringLiteral(".psp"));
    ASSERT_TRUE(pbd.open(QIODevice::WriteOnly) && psp.open(QIODevice::WriteOnly));
    pbd.write(body);
    psp.write(".L\r\n1\r\n2\r\n");
  }

  QString Slozka;
  std::unique_ptr<TMainForm> Hlavni;
};

}  // namespace

TEST_F(TerenUzivatele, ImportPropojeniVrstevniceAUpravaBodu) {
  Hlavni->NovyProjekt();
  auto* plan = dynamic_cast<TZobrazeniForm*>(Hlavni->SeznamOken.front());
  tProjekt& pr = *plan->Projekt();

  // A new model, zero at 300 m above sea level; it opens in a terrain window.
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("aPridat")); });
  NaplanujModalniKrok([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("eNadmorskaVyskaNuly"))->setText(QStringLiteral("300"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  plan->ZpracujPrikaz(1106, 0);
  ASSERT_EQ(pr.Okna().size(), 2u);
  auto* okno = dynamic_cast<TZobrazeniForm*>(pr.Okna().back());
  ASSERT_TRUE(okno && okno->TypOkna() == toTeren);
  auto* teren = static_cast<tTeren*>(pr.Teren->GetItem(0));

  // The survey: the defaults of every step, the zero by hand at the file's origin.
  const QString zaklad = Slozka + QStringLiteral("kopec");
  Zamereni(zaklad);
  NaplanujModalniKrok([&](QDialog& d) {
    auto& w = static_cast<TImportJtskForm&>(d);
    w.eSoubor->setText(zaklad + QStringLiteral(".pbd"));
    for (int krok = 0; krok < 3; ++krok) StiskniTlacitko(d, QStringLiteral("btnDalsi"));
    StiskniTlacitko(d, QStringLiteral("aPocatekNula"));
    StiskniTlacitko(d, QStringLiteral("btnDalsi"));
    StiskniTlacitko(d, QStringLiteral("btnDalsi"));
  });
  okno->ZpracujPrikaz(1090, 0);
  Integer bodu = 0;
  for (Integer i = 0; i < teren->Prvky->GetCount(); ++i) bodu += dynamic_cast<tBodTerenu*>(teren->Prvky->GetItem(i)) != nullptr;
  EXPECT_EQ(bodu, 121);

  // Joined from the imported line with the options as they come.
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  okno->ZpracujPrikaz(1082, 0);
  Integer trojuhelniku = 0;
  for (Integer i = 0; i < teren->Prvky->GetCount(); ++i)
    trojuhelniku += dynamic_cast<tTrojuhelnikTerenu*>(teren->Prvky->GetItem(i)) != nullptr;
  // A regular grid has ties the joining breaks its own way; nearly every cell is closed.
  EXPECT_GE(trojuhelniku, 190);
  Boolean chyba = true;
  teren->SeradTrojuhelniky();
  EXPECT_NEAR(teren->ZjistiVysku(11, 9, nullptr, true, chyba), 4, 0.2);

  // Contours every half metre, the view on the whole model.
  okno->ZpracujPrikaz(1071, 0);
  okno->ZpracujPrikaz(1064, 0);
  okno->ZpracujPrikaz(1110, 0);
  okno->ZpracujPrikaz(1027, 0);

  // The point in the middle of the knoll raised by a metre in its dialog.
  tBodTerenu* vrchol = nullptr;
  for (Integer i = 0; i < teren->Prvky->GetCount() && !vrchol; ++i)
    if (auto* b = dynamic_cast<tBodTerenu*>(teren->Prvky->GetItem(i)); b && b->CisloBodu == 61) vrchol = b;
  ASSERT_TRUE(vrchol);
  const Double puvodni = vrchol->Z;
  pr.Select(vrchol, okno, true);
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = static_cast<TBodTerenuForm&>(d);
    f.eVyska->setText(QString::number(puvodni + 1));
    f.OK->click();
  });
  okno->ZpracujPrikaz(1008, 0);
  EXPECT_NEAR(vrchol->Z, puvodni + 1, 1e-9);
  okno->ZpracujPrikaz(1027, 0);

  const QImage obraz = okno->PaintBox->grab().toImage();
  obraz.save(Slozka + QStringLiteral("teren_uzivatele.png"));
  // Height colours: the foot is greener than the top of the knoll.
  Integer px = 0, py = 0;
  okno->ProjektNaPixel(1, 1, px, py);
  const QColor pata = obraz.pixelColor(px, py);
  okno->ProjektNaPixel(11, 9.5, px, py);
  const QColor vrch = obraz.pixelColor(px, py);
  EXPECT_GT(pata.green() - pata.red(), vrch.green() - vrch.red());
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join('\n').toStdString();
}

TEST_F(TerenUzivatele, VlastnostiModeluZOknaTerenu) {
  Hlavni->NovyProjekt();
  auto* plan = dynamic_cast<TZobrazeniForm*>(Hlavni->SeznamOken.front());
  tProjekt& pr = *plan->Projekt();
  // Without a model there is nothing to edit.
  EXPECT_FALSE(plan->Prikazy().LzeProvest(1036));
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("aPridat")); });
  NaplanujModalniKrok([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("eNadmorskaVyskaNuly"))->setText(QStringLiteral("300"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  plan->ZpracujPrikaz(1106, 0);
  auto* okno = dynamic_cast<TZobrazeniForm*>(pr.Okna().back());
  ASSERT_TRUE(okno && okno->TypOkna() == toTeren);
  EXPECT_TRUE(okno->Prikazy().LzeProvest(1036));
  pr.SetZmeneno(false);

  NaplanujModalniKrok([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Vlastnosti modelace terénu"));
    d.findChild<QLineEdit*>(QStringLiteral("eNazev"))->setText(QStringLiteral("Kopec"));
    d.findChild<QLineEdit*>(QStringLiteral("eKrokVrstevnic"))->setText(QStringLiteral("0,25"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  okno->ZpracujPrikaz(1036, 0);
  const auto* teren = static_cast<tTeren*>(pr.Teren->GetItem(0));
  EXPECT_EQ(teren->Nazev, QStringLiteral("Kopec"));
  EXPECT_EQ(teren->KrokVrstevnic, 0.25);
  EXPECT_TRUE(pr.Zmeneno());
  EXPECT_TRUE(okno->windowTitle().endsWith(QStringLiteral("terén Kopec"))) << okno->windowTitle().toStdString();
  // The plan window edits the active model.
  NaplanujModalniKrok([](QDialog& d) {
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("eNazev"))->text(), QStringLiteral("Kopec"));
    StiskniTlacitko(d, QStringLiteral("btnStorno"));
  });
  plan->ZpracujPrikaz(1036, 0);
  EXPECT_EQ(PocetModalnichKroku(), 0);
}

// The ground as it was and the design lowered by a metre over the same 10 x 10 m: the
// design's terrain window shows the cut when asked (1112) with its volume in the
// information panel. The picture is left in the test folder for a look.
TEST_F(TerenUzivatele, OdkopANasypVOknuTerenu) {
  Hlavni->NovyProjekt();
  auto* plan = dynamic_cast<TZobrazeniForm*>(Hlavni->SeznamOken.front());
  tProjekt& pr = *plan->Projekt();
  const auto ctverec = [&](tSitTerenuProjektu& s, Double z, Boolean aUhlopryckaAC) {
    tBodTerenu *a = s.Bod(0, 0, z), *b = s.Bod(10, 0, z), *c = s.Bod(10, 10, z), *d = s.Bod(0, 10, z);
    s.Spoj(a, b), s.Spoj(b, c), s.Spoj(c, d), s.Spoj(d, a);
    aUhlopryckaAC ? s.Spoj(a, c) : s.Spoj(b, d);
    s.T->ZjistiMeze();
  };
  tSitTerenuProjektu vychozi(pr), novy(pr);
  // Windows find their model by its id.
  for (tTeren* t : {vychozi.T, novy.T}) t->SetIdPrvku(pr.Teren->DejVolneIdPrvku());
  ctverec(vychozi, 0, true);
  ctverec(novy, -1, false);
  pr.Vykres->VychoziTerenIndex = 0;
  TovarnaOkenProjektu()->VytvorOknoTerenu(pr, novy.T);
  auto* okno = dynamic_cast<TZobrazeniForm*>(pr.Okna().back());
  ASSERT_TRUE(okno && okno->TypOkna() == toTeren);
  Boolean h1, h2, k1, k2;
  QString t1, t2, kratke1, kratke2;
  okno->DejInformace(h1, h2, k1, k2, t1, t2, kratke1, kratke2);
  EXPECT_FALSE(k1) << "no volumes while the window does not show cut and fill";
  okno->ZpracujPrikaz(1112, 0);
  EXPECT_TRUE(novy.T->Zobrazit2D.ZobrazitVykopy);
  okno->DejInformace(h1, h2, k1, k2, t1, t2, kratke1, kratke2);
  EXPECT_TRUE(k1 && k2);
  EXPECT_EQ(kratke1, QStringLiteral("Odkop: 100,000 m3"));
  EXPECT_EQ(kratke2, QStringLiteral("Násyp: 0,000 m3"));
  okno->ZpracujPrikaz(1027, 0);
  okno->PaintBox->grab().toImage().save(Slozka + QStringLiteral("odkop.png"));
}
