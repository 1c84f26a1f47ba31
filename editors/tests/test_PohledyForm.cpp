// The saved views dialog, the batch export of views with its file names, and the image
// settings dialog with the picture export.
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/Zpravy.h"
#include "editors/ExportObrazku.h"
#include "editors/HromadnyExportPohleduForm.h"
#include "editors/PohledForm.h"
#include "editors/PohledyForm.h"
#include "editors/RozmerObrazkuForm.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/tests/ProjektTestu.h"
#include "terrain3d/Pohled.h"
#include "testing/TestSupport.h"
#include "widgets/MrizkaSPresouvanim.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

class PohledyForm : public ::testing::Test {
protected:
  PohledyForm() {
    PripravTestovaciProstredi();
    ZaznamDialogu().Vymaz();
    Pr.Vykres->OblohaTyp = 0;
    Pr.Vykres->OblohaBarvaBgra = 0xFF3070E0;
    Pr.Vykres->PodkladLetoBarvaBgra = 0xFF40A040;
  }
  ~PohledyForm() override { ZrusModalniKroky(); }

  template <class T = tPohledPerspektiva>
  T* Pohled(const QString& aJmeno, Integer aPoradi, Integer aId) {
    auto p = std::make_unique<T>(&Pr);
    p->Jmeno = aJmeno;
    p->PoradiVSeznamu = aPoradi;
    p->SetIdPrvku(aId);
    return static_cast<T*>(Pr.VsechnyPrvky->Pridej(std::move(p)));
  }
  std::vector<QString> Radky(const TPohledyForm& f) const {
    std::vector<QString> r;
    for (int i = 0; i < f.Grid->rowCount(); ++i)
      r.push_back(f.Grid->item(i, 0)->text() + QLatin1Char('|') + f.Grid->item(i, 1)->text() + QLatin1Char('|') +
                  f.Grid->item(i, 2)->text());
    return r;
  }

  QStringList Zaznam;
  tProjekt Pr;
  tTestOknoProjektu Plan{Pr, Pr.VsechnyPrvky.get(), toPudorys, Zaznam, QStringLiteral("plan")};
};

}  // namespace

// Views in the order of their places, then of their ids; the grid numbers them.
TEST_F(PohledyForm, PohledySeRadiPodlePoradiAPakId) {
  Pohled(QStringLiteral("D"), 2, 5);
  Pohled(QStringLiteral("B"), 0, 9);
  Pohled<tPohledAxonometrie>(QStringLiteral("A"), 0, 3);
  Pohled(QStringLiteral("C"), 1, 1);
  TPohledyForm f;
  f.Nastav(Pr, &Plan);
  EXPECT_EQ(Radky(f), (std::vector<QString>{"1.|Axon.|A", "2.|Persp.|B", "3.|Persp.|C", "4.|Persp.|D"}));
}

// Without views one empty row and nothing to do with views; from a plan the new-view
// actions show and the save-current ones hide.
TEST_F(PohledyForm, BezPohleduAZPudorysu) {
  TPohledyForm f;
  f.Nastav(Pr, &Plan);
  f.UpravAkce();
  EXPECT_EQ(f.Grid->rowCount(), 1);
  for (QAction* a : {f.aZobrazit, f.aOdstranit, f.aExportovat, f.aHromadnyExport, f.aSeraditAbecedne,
                     f.aPosunoutNahoru, f.aPosunoutDolu})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_TRUE(f.aNovyPerspektiva->isVisible() && f.aNovyAxonometrie->isEnabled());
  EXPECT_FALSE(f.aNovyAktualniPerspektiva->isVisible() || f.aNovyAktualniAxonometrie->isVisible());
  EXPECT_FALSE(f.aZmenit->isVisible());
  EXPECT_TRUE(f.bNovyAktualni->isHidden());
  // A new view starts in the plan window with its command; the dialog closes with OK.
  NaplanujModalniKrok([&](QDialog&) { f.aNovyAxonometrie->trigger(); });
  EXPECT_EQ(SpustModalne(f), mrOk);
  EXPECT_EQ(f.vyb_Prikaz, 2037);
}

// From a perspective window: saving the current view shows, changing a view is offered
// on perspective views only, and changing one gives it the window's parameters and
// closes the dialog with OK even through "Zavřít".
TEST_F(PohledyForm, ZPerspektivyZmenaPohledu) {
  tPohledPerspektiva* p = Pohled(QStringLiteral("Persp"), 0, 1);
  Pohled<tPohledAxonometrie>(QStringLiteral("Axon"), 1, 2);
  tTestOknoProjektu okno(Pr, Pr.VsechnyPrvky.get(), toPerspektiva, Zaznam, QStringLiteral("3D"));
  tParPerspektivaObj akt;
  akt.StredX = 12;
  akt.StredY = -4;
  akt.Otoceni = 90;
  akt.SetZornyUhel(40);
  TPohledyForm f;
  f.Nastav(Pr, &okno);
  f.NastavAktPersp(akt);
  f.VyberPohled(p);
  EXPECT_TRUE(f.aNovyAktualniPerspektiva->isVisible());
  EXPECT_FALSE(f.aNovyPerspektiva->isVisible());
  EXPECT_EQ(f.bNovyAktualni->text(), QStringLiteral("Uložit &aktuální pohled v perspektivě"));
  EXPECT_TRUE(f.aZmenit->isEnabled());
  f.VyberPohled(f.SeznamPohledu[1]);
  EXPECT_FALSE(f.aZmenit->isEnabled());
  f.VyberPohled(p);

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.Zmenit();
  EXPECT_EQ(p->DataPohledu.StredX, 0);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  f.Zmenit();
  EXPECT_EQ(p->DataPohledu.StredX, 12);
  EXPECT_EQ(p->DataPohledu.ZornyUhel(), 40);
  // The symbol follows: at the observer, the arrow turned by -90°.
  EXPECT_EQ(p->X, 12);
  EXPECT_NEAR(p->Uhel, 3 * 3.14159265358979 / 2, 1e-9);
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnStorno")); });
  EXPECT_EQ(SpustModalne(f), mrOk);
  EXPECT_EQ(Pr.LastPohledID, 1);
}

// Moving up and down swaps places, the ends stay; sorting by name keeps the selection and
// the stored places until the next move; dragging a row moves the view there.
TEST_F(PohledyForm, PresouvaniARazeni) {
  tPohled* c = Pohled(QStringLiteral("čerešně"), 0, 1);
  tPohled* a = Pohled(QStringLiteral("Altán"), 1, 2);
  tPohled* b = Pohled(QStringLiteral("brána"), 2, 3);
  TPohledyForm f;
  f.Nastav(Pr, &Plan);
  f.VyberPohled(c);
  EXPECT_FALSE(f.aPosunoutNahoru->isEnabled());
  f.Posunout(-1);
  EXPECT_EQ(f.SeznamPohledu, (std::vector<tPohled*>{c, a, b}));
  f.Posunout(1);
  EXPECT_EQ(f.SeznamPohledu, (std::vector<tPohled*>{a, c, b}));
  EXPECT_EQ(f.VybranyPohled(), c);
  EXPECT_EQ(c->PoradiVSeznamu, 1);
  f.VyberPohled(b);
  EXPECT_FALSE(f.aPosunoutDolu->isEnabled());
  f.SeraditAbecedne();
  EXPECT_EQ(f.SeznamPohledu, (std::vector<tPohled*>{a, b, c}));
  EXPECT_EQ(f.VybranyPohled(), b);
  EXPECT_EQ(b->PoradiVSeznamu, 2);
  f.Presun(3, 1);
  EXPECT_EQ(f.SeznamPohledu, (std::vector<tPohled*>{c, a, b}));
  EXPECT_EQ(c->PoradiVSeznamu, 0);
  EXPECT_EQ(f.VybranyPohled(), c);
  EXPECT_TRUE(f.Zmenil) << "the order is saved with the views";
}

// The views' order is saved with the project: a move or a sort that changes it closes the
// dialog with OK, so that the project is marked changed; one that changes no saved
// number, or none at all, closes it with Storno.
TEST_F(PohledyForm, ZmenaPoradiJeZmenouProjektu) {
  const struct {
    const char* Co;
    Integer PoradiA, PoradiB, Radek;
    std::function<void(TPohledyForm&)> Krok;
    TModalResult Vysledek;
  } pripady[] = {
      {"nothing", 0, 1, 0, [](TPohledyForm&) {}, mrCancel},
      {"move down", 0, 1, 0, [](TPohledyForm& f) { f.aPosunoutDolu->trigger(); }, mrOk},
      {"move up", 0, 1, 1, [](TPohledyForm& f) { f.aPosunoutNahoru->trigger(); }, mrOk},
      {"sort, already by name", 0, 1, 0, [](TPohledyForm& f) { f.aSeraditAbecedne->trigger(); }, mrCancel},
      {"sort, numbers renewed", 5, 5, 0, [](TPohledyForm& f) { f.aSeraditAbecedne->trigger(); }, mrOk},
      {"dragged", 0, 1, 0, [](TPohledyForm& f) { f.Presun(2, 1); }, mrOk},
  };
  for (const auto& p : pripady) {
    Pr.VsechnyPrvky->Vyprazdni();
    Pohled(QStringLiteral("A"), p.PoradiA, 1);
    Pohled(QStringLiteral("B"), p.PoradiB, 2);
    TPohledyForm f;
    f.Nastav(Pr, &Plan);
    NaplanujModalniKrok([&](QDialog& d) {
      f.VyberPohled(f.SeznamPohledu[static_cast<size_t>(p.Radek)]);
      p.Krok(f);
      StiskniEsc(d);
    });
    EXPECT_EQ(SpustModalne(f), p.Vysledek) << p.Co;
  }
}

// Removing asks first, takes the view out of the project with an undo step; reopening
// selects the view selected at closing.
TEST_F(PohledyForm, OdstraneniAZnovuOtevreni) {
  tPohled* a = Pohled(QStringLiteral("A"), 0, 1);
  tPohled* b = Pohled(QStringLiteral("B"), 1, 2);
  {
    TPohledyForm f;
    f.Nastav(Pr, &Plan);
    f.VyberPohled(a);
    f.Odstranit();
    EXPECT_EQ(Pr.VsechnyPrvky->GetCount(), 2);
    EXPECT_EQ(ZaznamDialogu().Texty().value(0), QStringLiteral("Opravdu chcete odstranit pohled \"A\"?"));
    ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
    f.Odstranit();
    EXPECT_EQ(Pr.VsechnyPrvky->GetCount(), 1);
    EXPECT_EQ(Pr.UndoData->AktPozice, 1);
    EXPECT_EQ(f.SeznamPohledu, (std::vector<tPohled*>{b}));
    EXPECT_TRUE(f.Zmenil);
    NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
    EXPECT_EQ(SpustModalne(f), mrOk);
  }
  EXPECT_EQ(Pr.LastPohledID, 2);
  Pohled(QStringLiteral("C"), 2, 3);
  TPohledyForm g;
  g.Nastav(Pr, &Plan);
  NaplanujModalniKrok([&](QDialog& d) {
    EXPECT_EQ(g.VybranyPohled(), b);
    StiskniEsc(d);
  });
  EXPECT_EQ(SpustModalne(g), mrCancel);
}

// With the preview off selecting renders nothing; a double click on the preview renders
// the selected view, named in the hint.
TEST_F(PohledyForm, NahledNaPoklepani) {
  tPohled* a = Pohled(QStringLiteral("Jih"), 0, 1);
  TPohledyForm f;
  f.Nastav(Pr, &Plan);
  f.eNahledPovolen->setChecked(false);
  f.VyberPohled(a);
  // The timer fires with the preview off.
  f.Timer->setInterval(1);
  f.Timer->start();
  QTest::qWait(30);
  EXPECT_FALSE(f.Timer->isActive());
  EXPECT_TRUE(f.eNahled->pixmap().isNull());
  QTest::mouseDClick(f.eNahled, Qt::LeftButton);
  ASSERT_FALSE(f.eNahled->pixmap().isNull());
  EXPECT_EQ(f.eNahled->pixmap().height(), f.eNahled->height());
  EXPECT_TRUE(f.eNahled->toolTip().startsWith(QStringLiteral("Jih\n")));
  const QImage obraz = f.eNahled->pixmap().toImage();
  EXPECT_GT(QColor(obraz.pixel(obraz.width() / 2, 3)).blue(), 180);
}

// Saving the current view needs a working layer; with one the new view carries the
// window's parameters and stands where they put it.
TEST_F(PohledyForm, UlozeniAktualnihoPohledu) {
  tTestOknoProjektu okno(Pr, Pr.VsechnyPrvky.get(), toAxonometrie, Zaznam, QStringLiteral("3D"));
  tParAxonometrieObj akt;
  akt.SetNadhled(30);
  akt.Otoceni = 0;
  akt.StredX = 5;
  akt.StredY = 1;
  TPohledyForm f;
  f.Nastav(Pr, &okno);
  f.NastavAktAxon(akt);
  Pr.PracovniVrstva = -1;
  f.aNovyAktualniAxonometrie->trigger();
  EXPECT_EQ(ZaznamDialogu().Texty().value(0), QStringLiteral("Nejprve vyberte pracovní vrstvu."));
  EXPECT_FALSE(f.vyb_NovyPohled);
  Pr.PracovniVrstva = 0;
  NaplanujModalniKrok([&](QDialog&) { f.bNovyAktualni->click(); });
  EXPECT_EQ(SpustModalne(f), mrOk);
  auto* a = dynamic_cast<tPohledAxonometrie*>(f.vyb_NovyPohled.get());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->DataPohledu.StredX, 5);
  EXPECT_NEAR(a->Y, 2, 1e-12);
}

// File names of the batch: every part, the month in front, the age only when the drawing
// shows a real one; "/" and ":" of a view's name become "_" and "-".
TEST_F(PohledyForm, NazvySouboruHromadnehoExportu) {
  tPohled* p = Pohled(QStringLiteral("Vjezd/terasa: ráno"), 0, 1);
  Pr.NazevSouboru = QStringLiteral("/projekty/Zahrada Novák.prj");
  Pr.Vykres->AktMesic = 5;
  Pr.Vykres->Stari = 3;
  THromadnyExportPohleduForm f;
  f.Nastav(Pr);
  const QString kveten = QStringLiteral("květen"), srpen = QStringLiteral("srpen");
  EXPECT_EQ(f.eUkazka->text(), QStringLiteral("Zahrada Novák - Vjezd/terasa: ráno"));
  EXPECT_EQ(UpravNazevSouboru(f.NazevSouboru(*p, 5)), QStringLiteral("Zahrada Novák - Vjezd_terasa- ráno"));
  f.ePridatMesic->setChecked(true);
  f.ePridatStari->setChecked(true);
  f.eNazevMesiceNaZacatku->setChecked(true);
  EXPECT_EQ(f.NazevSouboru(*p, 8), QStringLiteral("08 ") + srpen + QStringLiteral(" - Zahrada Novák - Vjezd/terasa: ráno, 08 ") +
                                       srpen);
  Pr.Vykres->Realna = true;
  EXPECT_TRUE(f.NazevSouboru(*p, 8).endsWith(QStringLiteral(", 3 roky")));
  f.ePridatCisloMesice->setChecked(false);
  EXPECT_EQ(f.eMesice[4]->text(), kveten);
  for (QCheckBox* b : {f.ePridatProjekt, f.ePridatPohled, f.ePridatMesic, f.ePridatStari}) b->setChecked(false);
  EXPECT_EQ(f.NazevSouboru(*p, 5), kveten + QStringLiteral(" - "));
  EXPECT_TRUE(f.PopisMesice(13).isEmpty());

  // Two months without a month in the names warn that they would overwrite each other.
  f.eNazevMesiceNaZacatku->setChecked(false);
  f.eMesice[0]->setChecked(true);
  EXPECT_TRUE(f.pVarovaniMesice->isHidden());
  f.eMesice[1]->setChecked(true);
  EXPECT_FALSE(f.pVarovaniMesice->isHidden());
  f.ePridatMesic->setChecked(true);
  EXPECT_TRUE(f.pVarovaniMesice->isHidden());
  EXPECT_FALSE(f.btnOk->isEnabled());
  f.ePohledy->item(0)->setCheckState(Qt::Checked);
  EXPECT_TRUE(f.btnOk->isEnabled());
}

// A batch of two views over two months of a project never saved: the name is asked once,
// in the projects folder, and the size once, every file is written with the month in its
// name, and the project's month comes back, shown so in the dialog.
TEST_F(PohledyForm, HromadnyExportDvouMesicu) {
  ASSERT_FALSE(Pr.ZadalNazevSouboru);
  const QString projekty = SlozkaProjektu, mojeProjekty = DocasnaSlozkaTestu() + QStringLiteral("Projekty/");
  SlozkaProjektu = mojeProjekty;
  Pohled(QStringLiteral("Jih"), 0, 1);
  Pohled<tPohledAxonometrie>(QStringLiteral("Celek"), 1, 2);
  Pr.Vykres->AktMesic = 7;
  THromadnyExportPohleduForm f;
  f.Nastav(Pr);
  f.aVse->trigger();
  f.ePridatProjekt->setChecked(false);
  f.ePridatMesic->setChecked(true);
  f.ePridatCisloMesice->setChecked(true);
  f.eMesice[2]->setChecked(true);
  f.eMesice[3]->setChecked(true);
  const QString slozka = DocasnaSlozkaTestu() + QStringLiteral("hromadny/");
  QDir().mkpath(slozka);
  QString otevrenaSlozka;
  NaplanujModalniKrok([&](QDialog& d) {
    auto& dialog = static_cast<QFileDialog&>(d);
    otevrenaSlozka = dialog.directory().absolutePath();
    dialog.selectNameFilter(dialog.nameFilters().value(2));
    dialog.selectFile(slozka + QStringLiteral("prvni"));
    UkonciModalne(dialog, mrOk);
  });
  NaplanujModalniKrok([](QDialog& d) {
    auto& r = static_cast<TRozmerObrazkuForm&>(d);
    r.eProporce->setChecked(false);
    r.xSirka->setValue(64);
    r.xVyska->setValue(48);
    r.btnOk->click();
  });
  f.btnOk->click();
  SlozkaProjektu = projekty;
  EXPECT_EQ(PocetModalnichKroku(), 0);
  EXPECT_EQ(QDir(otevrenaSlozka).absolutePath().toStdString(), QDir(mojeProjekty).absolutePath().toStdString());
  EXPECT_EQ(Pr.Vykres->AktMesic, 7);
  EXPECT_EQ(f.eAktualniMesic->text().toStdString(), "Nastavený aktuální měsíc: 07 červenec");
  const QStringList soubory = QDir(slozka).entryList(QDir::Files, QDir::Name);
  const QString duben = QStringLiteral("duben");
  EXPECT_EQ(soubory.size(), 4) << soubory.join(QLatin1Char(';')).toStdString();
  EXPECT_TRUE(soubory.contains(QStringLiteral("Celek, 04 ") + duben + QStringLiteral(".png")));
  EXPECT_EQ(QImage(slozka + QStringLiteral("prvni.png")).size(), QSize(64, 48));
  EXPECT_EQ(QImage(slozka + QStringLiteral("Celek, 04 ") + duben + QStringLiteral(".png")).size(), QSize(64, 48));
}

// Width and height keep the proportion shown, also for a width written with the locale's
// thousand separator; the memory estimate counts 2 bytes for grey with transparency.
TEST(RozmerObrazkuForm, ProporceAPamet) {
  Integer c = 0;
  EXPECT_TRUE(CeleCisloSOddelovaci(QStringLiteral(" 1\u00A0000 "), c));
  EXPECT_EQ(c, 1000);
  EXPECT_FALSE(CeleCisloSOddelovaci(QStringLiteral("12a"), c));
  TRozmerObrazkuForm f;
  f.xSirka->setValue(400);
  f.xVyska->setValue(300);
  NaplanujModalniKrok([&](QDialog& d) {
    f.xSirka->setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    f.xSirka->setRange(0, 20000);
    f.xSirka->setValue(1000);
    EXPECT_EQ(f.xVyska->value(), 750);
    f.xVyska->setValue(30);
    EXPECT_EQ(f.xSirka->value(), 40);
    f.eProporce->setChecked(false);
    f.xSirka->setValue(300);
    f.xVyska->setValue(300);
    f.eCernobily->setChecked(true);
    f.ePngPruhlednePozadi->setChecked(true);
    EXPECT_EQ(f.ePamet->text(), QStringLiteral("180,0 kB"));
    f.ePngPruhlednePozadi->setEnabled(false);
    f.SpocitejPamet();
    EXPECT_EQ(f.ePamet->text(), QStringLiteral("90,0 kB"));
    StiskniEsc(d);
  });
  EXPECT_EQ(SpustModalne(f), mrCancel);
}

// The sizes and the memory estimate are in the program's own Czech form whatever the
// system's locale: a space between thousands, a decimal comma.
TEST(RozmerObrazkuForm, CislaVCeskemTvaru) {
  TRozmerObrazkuForm f;
  f.eProporce->setChecked(false);
  f.xSirka->setValue(1819);
  f.xVyska->setValue(863);
  f.SpocitejPamet();
  EXPECT_EQ(f.xSirka->text(), QStringLiteral("1\u00A0819"));
  EXPECT_EQ(f.ePamet->text(), QStringLiteral("4\u00A0709,4 kB"));
}

// A greyscale JPEG is grey, a PNG names the program as its creator; refusing to overwrite
// or cancelling the size dialog writes nothing, cancelling the save dialog ends it.
TEST_F(PohledyForm, ExportObrazkuPohledu) {
  tPohledPerspektiva* p = Pohled(QStringLiteral("Jih"), 0, 1);
  const std::unique_ptr<tPar3D0Obj> par = p->VytvorParametry();
  const QString slozka = DocasnaSlozkaTestu();
  const QString jpg = slozka + QStringLiteral("sedy.jpg");
  tExportovanyObrazekInfo info;
  NaplanujModalniKrok([](QDialog& d) {
    auto& r = static_cast<TRozmerObrazkuForm&>(d);
    EXPECT_FALSE(r.ePngPruhlednePozadi->isEnabled());
    EXPECT_EQ(r.ePohled->text(), QStringLiteral("Jih"));
    r.eCernobily->setChecked(true);
    r.btnOk->click();
  });
  EXPECT_EQ(ExportObrazku(Pr, *par, true, 0, 60, 40, jpg, QStringLiteral("Jih"), false, true, true, &info, nullptr),
            tVysledekExportu::Ulozeno);
  QImageReader cteni(jpg);
  const QImage sedy = cteni.read();
  ASSERT_EQ(sedy.size(), QSize(60, 40));
  EXPECT_TRUE(sedy.isGrayscale());
  EXPECT_TRUE(info.Nastaveno && info.Cernobily);
  EXPECT_EQ(info.Cesta, slozka);

  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  EXPECT_EQ(ExportObrazku(Pr, *par, true, 0, 10, 10, jpg, {}, false, false, true, nullptr, nullptr),
            tVysledekExportu::Preskoceno);
  EXPECT_EQ(QImage(jpg).size(), QSize(60, 40));
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  EXPECT_EQ(ExportObrazku(Pr, *par, true, 0, 10, 10, jpg, {}, false, true, false, nullptr, nullptr),
            tVysledekExportu::Preskoceno);
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  EXPECT_EQ(ExportObrazku(Pr, *par, true, 0, 10, 10, jpg, {}, true, true, false, nullptr, nullptr),
            tVysledekExportu::Zruseno);

  const QString png = DocasnaSlozkaTestu() + QStringLiteral("pohled");
  UlozObrazek(QImage(8, 8, QImage::Format_RGB32), png + QStringLiteral(".png"), 3, 92, false);
  QImageReader cteniPng(png + QStringLiteral(".png"));
  EXPECT_EQ(cteniPng.text(QStringLiteral("Creator")),
            QStringLiteral("Tarvolin 6.25, ID=") + QString::number(Konfigurace().usernr).rightJustified(8, u'0'));
  EXPECT_THROW(UlozObrazek(QImage(8, 8, QImage::Format_RGB32), QStringLiteral("/neni/slozka/x.bmp"), 2, 92, false),
               Exception);
}

// Editing a view opens its property dialog; OK marks the dialog changed and the grid
// shows the new name, with one undo step.
TEST_F(PohledyForm, UpravaPohledu) {
  tPohled* a = Pohled<tPohledAxonometrie>(QStringLiteral("A"), 0, 1);
  TPohledyForm f;
  f.Nastav(Pr, &Plan);
  f.VyberPohled(a);
  NaplanujModalniKrok([](QDialog& d) {
    auto& e = static_cast<TVecForm&>(d);
    static_cast<TPohledAxonometrieForm&>(e).eJmeno->setText(QStringLiteral("Celek"));
    e.OK->click();
  });
  f.aUpravit->trigger();
  EXPECT_EQ(a->Jmeno, QStringLiteral("Celek"));
  EXPECT_TRUE(f.Zmenil);
  EXPECT_EQ(Radky(f).front(), QStringLiteral("1.|Axon.|Celek"));
  EXPECT_EQ(Pr.UndoData->AktPozice, 1);
}
