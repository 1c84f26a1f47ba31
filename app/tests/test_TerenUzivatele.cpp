// A designer's way to a terrain: a new model from the manager, surveyed points and one
// connecting line imported from a PBD and PSP pair, the points joined, contours and
// height colours shown in the terrain window, a point's height edited in its dialog; a
// copy of the model as the design with a pit, its cut against the survey and its section
// in a print layout; a model drawn point by point with the mouse. The pictures are left
// in the test folder for a look.
#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/PrikazyZobrazeni.h"
#include "app/ZobrazeniForm.h"
#include "app/tests/ZamereniTestu.h"
#include "canvas/Platno.h"
#include "core/Slozky.h"
#include "editors/ImportJtskForm.h"
#include "editors/RozvrzeniTiskuForm.h"
#include "editors/oPrurezTerenem.h"
#include "editors/TerenCfgForm.h"
#include "editors/TovarnaEditoru.h"
#include "editors/VecForm.h"
#include "editors/oBodTerenu.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "platform/Nastaveni.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/Tazeni.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/PrurezTerenemVTisku.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenPrurez.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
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
    Tazeni.Tahne = taNic;
    Hlavni.reset();
    NastavTovarnuEditoruPrvku(nullptr);
    ZrusModalniKroky();
  }

  // A new model of the surveyed knoll from the plan's terrain manager, imported and
  // joined with the defaults of every dialog.
  void ZamerenyKopec() {
    Hlavni->NovyProjekt();
    Plan = dynamic_cast<TZobrazeniForm*>(Hlavni->SeznamOken.front());
    tProjekt& pr = *Plan->Projekt();

    // A new model, zero at 300 m above sea level; it opens in a terrain window.
    NaplanujNovyModelTerenu();
    Plan->ZpracujPrikaz(1106, 0);
    ASSERT_EQ(pr.Okna().size(), 2u);
    Okno = dynamic_cast<TZobrazeniForm*>(pr.Okna().back());
    ASSERT_TRUE(Okno && Okno->TypOkna() == toTeren);
    Teren = static_cast<tTeren*>(pr.Teren->GetItem(0));

    // The survey: a knoll of 11 x 11 points 4 m high, imported with the defaults of every
    // step, the zero by hand at the file's origin.
    const QString zaklad = Slozka + QStringLiteral("kopec");
    ASSERT_NO_FATAL_FAILURE(ZapisZamereniKopce(zaklad, 11, 11, 0, 0, 11, 9, 4));
    NaplanujModalniKrok([&](QDialog& d) { ProjdiImportZamereni(d, zaklad); });
    Okno->ZpracujPrikaz(1090, 0);
    Integer bodu = 0;
    for (Integer i = 0; i < Teren->Prvky->GetCount(); ++i) bodu += dynamic_cast<tBodTerenu*>(Teren->Prvky->GetItem(i)) != nullptr;
    EXPECT_EQ(bodu, 121);

    // Joined from the imported line with the options as they come.
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
    Okno->ZpracujPrikaz(1082, 0);
    Integer trojuhelniku = 0;
    for (Integer i = 0; i < Teren->Prvky->GetCount(); ++i)
      trojuhelniku += dynamic_cast<tTrojuhelnikTerenu*>(Teren->Prvky->GetItem(i)) != nullptr;
    // A regular grid has ties the joining breaks its own way; nearly every cell is closed.
    EXPECT_GE(trojuhelniku, 190);
    Boolean chyba = true;
    Teren->SeradTrojuhelniky();
    EXPECT_NEAR(Teren->ZjistiVysku(11, 9, nullptr, true, chyba), 4, 0.2);
  }

  QAction* Akce(const char* aJmeno) const { return Hlavni->Akce(QLatin1String(aJmeno)); }

  // A new empty model from the plan's manager, in its own terrain window at 1:100 round
  // (5, 5).
  void PrazdnyModel() {
    Hlavni->NovyProjekt();
    NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("aPridat")); });
    NaplanujModalniKrok([](QDialog& d) {
      d.findChild<QLineEdit*>(QStringLiteral("eNadmorskaVyskaNuly"))->setText(QStringLiteral("250"));
      StiskniTlacitko(d, QStringLiteral("btnOk"));
    });
    Akce("aTeren")->trigger();
    ASSERT_EQ(PocetModalnichKroku(), 0);
    QApplication::processEvents();
    Okno = dynamic_cast<TZobrazeniForm*>(Hlavni->AktivniOkno());
    ASSERT_TRUE(Okno && Okno->TypOkna() == toTeren);
    Teren = static_cast<tTeren*>(Okno->Projekt()->Teren->GetItem(0));
    Okno->NastavMeritko(100);
    Okno->Platno()->PosunX = 5;
    Okno->Platno()->PosunY = 5;
    QApplication::processEvents();
  }
  QPoint Pixel(Double x, Double y) const {
    Integer px = 0, py = 0;
    Okno->ProjektNaPixel(x, y, px, py);
    return {px, py};
  }
  template <class T>
  Integer Pocet() const {
    Integer n = 0;
    for (Integer i = 0; i < Teren->Prvky->GetCount(); ++i) n += dynamic_cast<T*>(Teren->Prvky->GetItem(i)) != nullptr;
    return n;
  }
  // A click that enters a point; its dialog asks for the height, and aVDialogu may set
  // more before OK.
  void KlikniBod(Double x, Double y, Double z, const std::function<void(TBodTerenuForm&)>& aVDialogu = nullptr) {
    NaplanujModalniKrok([=](QDialog& d) {
      auto& f = dynamic_cast<TBodTerenuForm&>(d);
      f.eVyska->setText(QString::number(z));
      if (aVDialogu) aVDialogu(f);
      f.OK->click();
    });
    QTest::mouseClick(Okno->PaintBox, Qt::LeftButton, {}, Pixel(x, y));
    EXPECT_EQ(PocetModalnichKroku(), 0);
  }
  void Tahni(Double x1, Double y1, Double x2, Double y2) {
    QTest::mousePress(Okno->PaintBox, Qt::LeftButton, {}, Pixel(x1, y1));
    for (int i = 1; i <= 4; ++i)
      QTest::mouseEvent(QTest::MouseMove, Okno->PaintBox, Qt::NoButton, {},
                        Pixel(x1 + (x2 - x1) * i / 4, y1 + (y2 - y1) * i / 4));
    QTest::mouseRelease(Okno->PaintBox, Qt::LeftButton, {}, Pixel(x2, y2));
  }

  QString Slozka;
  std::unique_ptr<TMainForm> Hlavni;
  TZobrazeniForm *Plan = nullptr, *Okno = nullptr;
  tTeren* Teren = nullptr;
};

}  // namespace

TEST_F(TerenUzivatele, ImportPropojeniVrstevniceAUpravaBodu) {
  ASSERT_NO_FATAL_FAILURE(ZamerenyKopec());
  tProjekt& pr = *Plan->Projekt();
  TZobrazeniForm* okno = Okno;
  tTeren* teren = Teren;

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

// The designer's way from the surveyed ground to a printed section: the joined model
// copied as the design, a pit lowered in it point by point, the survey set as the base
// model, the cut shown in the design's terrain window, section A drawn across the pit in
// the plan and placed in a print layout. The pictures are left in the test folder.
TEST_F(TerenUzivatele, JamaVNavrhuAJejiPrurezVRozvrzeni) {
  ASSERT_NO_FATAL_FAILURE(ZamerenyKopec());
  tProjekt& pr = *Plan->Projekt();

  // The design: a copy of the survey from the manager.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TTerenCfgForm&>(d);
    f.eSeznam->setCurrentRow(0);
    EXPECT_TRUE(f.eKopie->isChecked());
    StiskniTlacitko(d, QStringLiteral("aPridat"));
  });
  NaplanujModalniKrok([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("eNazev"))->setText(QStringLiteral("Návrh"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  Plan->ZpracujPrikaz(1106, 0);
  ASSERT_EQ(PocetModalnichKroku(), 0);
  ASSERT_EQ(pr.Teren->GetCount(), 2);
  auto* navrh = static_cast<tTeren*>(pr.Teren->GetItem(1));
  auto* okno = dynamic_cast<TZobrazeniForm*>(pr.Okna().back());
  ASSERT_TRUE(okno && okno->TypOkna() == toTeren && okno != Okno);

  // A pit 1.5 m deep: the nine points around (10, 8) lowered in their dialogs.
  for (Integer j = 3; j <= 5; ++j)
    for (Integer i = 4; i <= 6; ++i) {
      tBodTerenu* bod = nullptr;
      for (Integer k = 0; k < navrh->Prvky->GetCount() && !bod; ++k)
        if (auto* b = dynamic_cast<tBodTerenu*>(navrh->Prvky->GetItem(k)); b && b->CisloBodu == j * 11 + i + 1) bod = b;
      ASSERT_TRUE(bod);
      pr.Select(bod, okno, true);
      NaplanujModalniKrok([&](QDialog& d) {
        auto& f = static_cast<TBodTerenuForm&>(d);
        f.eVyska->setText(QString::number(bod->Z - 1.5));
        f.OK->click();
      });
      okno->ZpracujPrikaz(1008, 0);
      pr.Deselect(okno);
    }
  ASSERT_EQ(PocetModalnichKroku(), 0);

  // The survey becomes the base model the design is measured against, and the design
  // the active model that sections and 3D show.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TTerenCfgForm&>(d);
    f.eSeznam->setCurrentRow(1);
    StiskniTlacitko(d, QStringLiteral("aAktivni"));
    f.eVychozi->setCurrentIndex(0);
    StiskniTlacitko(d, QStringLiteral("aZavrit"));
  });
  Plan->ZpracujPrikaz(1106, 0);
  ASSERT_EQ(PocetModalnichKroku(), 0);
  EXPECT_EQ(pr.Vykres->VychoziTerenIndex, 0);
  EXPECT_EQ(pr.Vykres->AktTerenIndex, 1);

  // Cut and fill in the design's window: only cut, about the nine points' share of the
  // grid (4 m² each) times the depth.
  Hlavni->AktivujOkno(okno);
  okno->ZpracujPrikaz(1112, 0);
  for (const Integer prikaz : {1064, 1110, 1027}) okno->ZpracujPrikaz(prikaz, 0);
  Boolean h1, h2, k1, k2;
  QString t1, t2, odkop, nasyp;
  okno->DejInformace(h1, h2, k1, k2, t1, t2, odkop, nasyp);
  ASSERT_TRUE(k1 && k2);
  EXPECT_EQ(nasyp, QStringLiteral("Násyp: 0,000 m3"));
  ASSERT_TRUE(odkop.startsWith(QStringLiteral("Odkop: ")) && odkop.endsWith(QStringLiteral(" m3")));
  const Double objem = QLocale(QLocale::Czech).toDouble(odkop.mid(7).chopped(3));
  EXPECT_GT(objem, 9 * 1.5 * 2.5);
  EXPECT_LT(objem, 9 * 1.5 * 6);
  QApplication::processEvents();
  okno->PaintBox->grab().toImage().save(Slozka + QStringLiteral("jama-odkop.png"));

  // Section A across the pit in the plan: inserted at the middle of the view, labelled in
  // its dialog, its ends dragged 10 m either side along y = 8.
  Hlavni->AktivujOkno(Plan);
  Plan->Platno()->PosunX = 10;
  Plan->Platno()->PosunY = 8;
  NaplanujModalniKrok([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("eOznaceni"))->setText(QStringLiteral("A"));
    dynamic_cast<TVecForm&>(d).OK->click();
  });
  PosliPrikazOknu(Plan, 2056);
  ASSERT_EQ(PocetModalnichKroku(), 0);
  tPrurezTerenem* cara = nullptr;
  for (Integer i = 0; i < pr.VsechnyPrvky->GetCount() && !cara; ++i)
    cara = dynamic_cast<tPrurezTerenem*>(pr.VsechnyPrvky->GetItem(i));
  ASSERT_TRUE(cara);
  EXPECT_EQ(cara->Oznaceni, QStringLiteral("A"));
  cara->ZmenBodCary(0, 0, {}, {-10 + 10 - cara->X, 8 - cara->Y, 0});
  cara->ZmenBodCary(0, 1, {}, {10 + 10 - cara->X, 8 - cara->Y, 0});
  // In the middle of the section, 10 m along, lies the bottom of the pit.
  const std::unique_ptr<tTerenPrurezCely> prurez = cara->PripravCelyPrurez(navrh);
  Double dno = -1000;
  for (const auto& c : prurez->Casti())
    if (c->fPoziceOd <= 10 && c->fPoziceDo >= 10 && c->fPoziceDo > c->fPoziceOd)
      dno = c->fVyskaOd + (10 - c->fPoziceOd) * (c->fVyskaDo - c->fVyskaOd) / (c->fPoziceDo - c->fPoziceOd);
  Boolean chyba = true;
  EXPECT_NEAR(dno, Teren->ZjistiVysku(10, 8, nullptr, true, chyba) - 1.5, 1e-6);

  // A new A4 layout on its side with the section of line A.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TRozvrzeniTiskuForm&>(d);
    f.aFormat[4]->trigger();
    f.aFormatNaSirku->trigger();
    f.btnOk->click();
  });
  PosliPrikazOknu(Plan, 1031);
  ASSERT_EQ(PocetModalnichKroku(), 0);
  auto* list = dynamic_cast<TZobrazeniForm*>(Hlavni->AktivniOkno());
  ASSERT_TRUE(list && list->TypOkna() == toRozvrzeniTisku);
  auto* rt = static_cast<tRozvrzeniTisku*>(list->Info.fRozvrzeniTisku_RT);
  list->Platno()->PosunX = 0;
  list->Platno()->PosunY = 0;
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = dynamic_cast<TPrurezTerenemVTiskuForm&>(d);
    ASSERT_EQ(f.ePrurezTerenem->count(), 1);
    EXPECT_EQ(f.ePrurezTerenem->itemText(0), QStringLiteral("A"));
    f.ePrurezTerenem->setCurrentIndex(0);
    f.OK->click();
  });
  PosliPrikazOknu(list, 2057);
  ASSERT_EQ(PocetModalnichKroku(), 0);
  ASSERT_EQ(rt->Prvky->GetCount(), 1);
  auto* polozka = dynamic_cast<tPrurezTerenemVTisku*>(rt->Prvky->GetItem(0));
  ASSERT_TRUE(polozka);
  EXPECT_EQ(polozka->CisloPrurezuTerenem, cara->IdPrvku());
  for (const Integer prikaz : {1064, 1110, 1027}) list->ZpracujPrikaz(prikaz, 0);
  QApplication::processEvents();
  const QImage obraz = list->PaintBox->grab().toImage();
  obraz.save(Slozka + QStringLiteral("jama-prurez-rozvrzeni.png"));
  EXPECT_GT(polozka->SpocitanaSirka, 0);
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join('\n').toStdString();
}

// A terrain drawn with the mouse in its own window: the tools of the terrain panel,
// points clicked in with their height typed into the point's dialog, a seed line dragged
// from one point to another, and the joining of the points from it.
TEST_F(TerenUzivatele, BodyKliknutimSpojnicePretazenimAPropojeni) {
  ASSERT_NO_FATAL_FAILURE(PrazdnyModel());
  tProjekt& pr = *Okno->Projekt();
  QAction* bod = Akce("aTerenBod");
  ASSERT_TRUE(bod->isEnabled() && bod->isVisible());
  bod->trigger();
  EXPECT_EQ(Teren->Zadavani, ztBod);
  EXPECT_TRUE(bod->isChecked());

  // The corners of a square 10 m wide; the last one stays where it was clicked.
  const Double rohy[4][3] = {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 2.5}};
  for (const auto& r : rohy) KlikniBod(r[0], r[1], r[2]);
  ASSERT_EQ(Pocet<tBodTerenu>(), 4);
  EXPECT_EQ(Pocet<tUseckaTerenu>(), 0) << "points join only when asked";
  const auto* posledni = dynamic_cast<tBodTerenu*>(pr.Teren->GetCount() ? Teren->Prvky->NajdiPrvek(Teren->MinulyBod) : nullptr);
  ASSERT_TRUE(posledni);
  EXPECT_NEAR(posledni->X, 0, 0.02);
  EXPECT_NEAR(posledni->Y, 10, 0.02);
  EXPECT_EQ(posledni->Z, 2.5);

  // Joining needs a line to grow from.
  Akce("aTerenPropojitBody")->trigger();
  EXPECT_EQ(ZaznamDialogu().Texty().value(0),
            QStringLiteral("Před tím, než spustíte automatické propojení bodů, vytvořte ručně alespoň jednu úsečku."));
  ZaznamDialogu().Vymaz();

  // The diagonal dragged from near one corner to near the other.
  QAction* hrana = Akce("aTerenUseckaHrana");
  ASSERT_TRUE(hrana->isEnabled());
  hrana->trigger();
  EXPECT_TRUE(hrana->isChecked());
  EXPECT_FALSE(bod->isChecked());
  const Integer krokuZpet = pr.UndoData->Count();
  Tahni(0.3, 0.2, 9.8, 9.7);
  ASSERT_EQ(Pocet<tUseckaTerenu>(), 1);
  EXPECT_EQ(Pocet<tBodTerenu>(), 4) << "a line drag enters no point";
  EXPECT_EQ(pr.UndoData->Count(), krokuZpet + 1);
  // A drag that ends where it started makes no line, only a beep.
  const Integer pipnuti = ZaznamDialogu().Pipnuti;
  Tahni(10, 0, 10.1, 0.1);
  EXPECT_EQ(Pocet<tUseckaTerenu>(), 1);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, pipnuti + 1);

  // Now the joining closes the square: four sides and two triangles.
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  Akce("aTerenPropojitBody")->trigger();
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_EQ(Pocet<tUseckaTerenu>(), 5);
  EXPECT_EQ(Pocet<tTrojuhelnikTerenu>(), 2);
  Teren->SeradTrojuhelniky();
  Boolean chyba = true;
  EXPECT_NEAR(Teren->ZjistiVysku(6, 3, nullptr, true, chyba), 1.9, 0.01);

  // The checked tool pressed again ends the input: a left press selects a tool again.
  hrana->trigger();
  EXPECT_EQ(Teren->Zadavani, ztNic);
  EXPECT_FALSE(hrana->isChecked());
  EXPECT_TRUE(ZaznamDialogu().Texty().isEmpty()) << ZaznamDialogu().Texty().join('\n').toStdString();
}

TEST_F(TerenUzivatele, BodySeSpojujiJakPribyvaji) {
  ASSERT_NO_FATAL_FAILURE(PrazdnyModel());
  Akce("aTerenBod")->trigger();
  // The first point's dialog turns on the joining: the point itself has nothing to join to.
  const Integer pipnuti = ZaznamDialogu().Pipnuti;
  KlikniBod(0, 0, 0, [](TBodTerenuForm& f) {
    f.eAutoPropojit->setChecked(true);
    f.ePtatNaVysku->setChecked(false);
  });
  EXPECT_TRUE(Teren->AutoPropojit);
  EXPECT_FALSE(Teren->PtatNaVysku);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, pipnuti + 1);
  // Without the question no dialog shows: each point joins the one before it.
  for (const Double x : {4.0, 8.0}) QTest::mouseClick(Okno->PaintBox, Qt::LeftButton, {}, Pixel(x, x / 2));
  QTest::mouseClick(Okno->PaintBox, Qt::LeftButton, {}, Pixel(0, 6));
  EXPECT_EQ(Pocet<tBodTerenu>(), 4);
  EXPECT_EQ(Pocet<tUseckaTerenu>(), 3);
  EXPECT_EQ(Pocet<tTrojuhelnikTerenu>(), 0) << "the chain closes no triangle";
  EXPECT_EQ(ZaznamDialogu().Pipnuti, pipnuti + 1);

  // The key B of the window turns the point input on as the tool does; with the line
  // from (0, 0) to (4, 2) selected by a right click, O rounds it and H straightens it.
  Akce("aTerenBod")->trigger();
  EXPECT_EQ(Teren->Zadavani, ztNic);
  QTest::keyClick(Okno, Qt::Key_B);
  EXPECT_EQ(Teren->Zadavani, ztBod);
  EXPECT_TRUE(Akce("aTerenBod")->isChecked());
  QTest::mouseClick(Okno->PaintBox, Qt::RightButton, {}, Pixel(2, 1));
  tProjekt& pr = *Okno->Projekt();
  ASSERT_EQ(pr.Vyber->GetCount(), 1);
  auto* cara = dynamic_cast<tUseckaTerenu*>(pr.Vyber->GetItem(0));
  ASSERT_TRUE(cara);
  QTest::keyClick(Okno, Qt::Key_O);
  EXPECT_TRUE(cara->Vyhladit);
  QTest::keyClick(Okno, Qt::Key_H);
  EXPECT_FALSE(cara->Vyhladit);
  Akce("aUndo")->trigger();
  EXPECT_TRUE(dynamic_cast<tUseckaTerenu*>(Teren->Prvky->NajdiPrvek(cara->IdPrvku()))->Vyhladit);
}
