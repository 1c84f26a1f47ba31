#include "app/VstupZobrazeni.h"
#include "app/ObsluhaNastroje.h"
#include "app/PosilaniPrikazu.h"
#include "app/tests/EditorPrvkuTestu.h"
#include "app/tests/HlavniOknoTestu.h"
#include "app/tests/PudorysTestu.h"
#include "canvas/CastiObrazu.h"
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "elements/JednoduchePrvky.h"
#include "exchange/EsriShp.h"
#include "exchange/VlozenyPodkladShp.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "project/ProjektSoubor.h"
#include "project/NastaveniProjektu.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <numbers>
#include <typeinfo>
#include <gtest/gtest.h>

namespace {

// Two circles of radius 1 at (0, 0) and (10, 0) in a plan window.
struct tDveKruznice : tPudorysTestu {
  tDveKruznice() {
    A = Pridej(new tKresleniKruznice(&Pr()), 0, 0);
    B = Pridej(new tKresleniKruznice(&Pr()), 10, 0);
    A->Polomer = B->Polomer = 1;
  }
  std::vector<tObjektTV*> Vybrane() const {
    std::vector<tObjektTV*> v;
    for (Integer i = 0; i < Pr().Vyber->GetCount(); ++i) v.push_back(Pr().Vyber->GetItem(i));
    return v;
  }
  tKresleniKruznice* A;
  tKresleniKruznice* B;
};

// A segment from (-2, 0) to (2, 0), selected, over a grid of step 1 that snaps.
struct tVybranaUsecka : tPudorysTestu {
  tVybranaUsecka() {
    U = Pridej(new tKresleniUsecka(&Pr()), 0, 0);
    Pr().Select(U, Okno, true);
    Pr().Rastr->Prichyt = true;
    Pr().Rastr->Velikost = 1;
    Pr().SetZmeneno(false);
  }
  void Pohyb(Double x, Double y, Qt::KeyboardModifiers aKlavesy) {
    QTest::mouseEvent(QTest::MouseMove, Okno->PaintBox, Qt::NoButton, aKlavesy, Pixel(x, y));
  }
  tKresleniUsecka* U;
};

}  // namespace

TEST(VstupZobrazeni, PravyKlikVybiraAJedinyVybranyOteviraVlastnosti) {
  const struct {
    const char* Popis;
    Boolean BVybrany;
    Qt::KeyboardModifiers Klavesy;
    Double x;
    Boolean Dialog;
    std::vector<char> Vysledek;
  } pripady[] = {
      {"the only selected one", false, {}, 1, true, {'A'}},
      {"another one", false, {}, 11, false, {'B'}},
      {"another one with Shift", false, Qt::ShiftModifier, 11, false, {'A', 'B'}},
      {"a selected one with Shift", true, Qt::ShiftModifier, 11, false, {'A'}},
      {"empty space", true, {}, 5, false, {}},
      {"empty space with Shift", true, Qt::ShiftModifier, 5, false, {'A', 'B'}},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Popis);
    tTestTovarnaEditoru tovarna;
    tDveKruznice t;
    t.Pr().Select(t.A, t.Okno, true);
    if (c.BVybrany) t.Pr().Select(t.B, t.Okno, true);
    NaplanujModalniKrok([](QDialog& d) { UkonciModalne(d, mrCancel); });
    QTest::mouseClick(t.Okno->PaintBox, Qt::RightButton, c.Klavesy, t.Pixel(c.x, 0));
    if (c.Dialog)
      EXPECT_EQ(tovarna.Zaznam.Nastaveni, (std::vector<std::pair<Integer, Boolean>>{{1, false}}));
    else
      EXPECT_TRUE(tovarna.Zaznam.Nastaveni.empty());
    ZrusModalniKroky();
    std::vector<tObjektTV*> ocekavane;
    for (char p : c.Vysledek) ocekavane.push_back(p == 'A' ? t.A : t.B);
    EXPECT_EQ(t.Vybrane(), ocekavane);
    EXPECT_EQ(t.PocetUndo(), 0);
  }
}

TEST(VstupZobrazeni, ZrusenyDialogVlastnostiNechaKrokyVpred) {
  tTestTovarnaEditoru tovarna;
  tDveKruznice t;
  t.Pr().Select(t.A, t.Okno, true);
  t.Pr().PreklopitVodorovne(t.Okno);
  t.Pr().Undo(*t.Okno);
  NaplanujModalniKrok([](QDialog& d) { UkonciModalne(d, mrCancel); });
  QTest::mouseClick(t.Okno->PaintBox, Qt::RightButton, {}, t.Pixel(1, 0));
  ASSERT_EQ(tovarna.Zaznam.Nastaveni.size(), 1u);
  ZaznamDialogu().Vymaz();
  t.Pr().Redo(*t.Okno);
  EXPECT_EQ(ZaznamDialogu().Pipnuti, 0) << "the step undone before the dialog can be redone";
  EXPECT_EQ(t.PocetUndo(), 1);
}

TEST(VstupZobrazeni, CtrlPravyKlikProchaziPrekryvajiciSe) {
  tDveKruznice t;
  t.B->SetX(0.2);
  QTest::mouseClick(t.Okno->PaintBox, Qt::RightButton, {}, t.Pixel(1, 0));
  ASSERT_EQ(t.Vybrane().size(), 1u);
  tObjektTV* prvni = t.Vybrane()[0];
  QTest::mouseClick(t.Okno->PaintBox, Qt::RightButton, Qt::ControlModifier, t.Pixel(1, 0));
  ASSERT_EQ(t.Vybrane().size(), 1u);
  EXPECT_NE(t.Vybrane()[0], prvni);
}

TEST(VstupZobrazeni, TazeniSAltemNaRastruAJedenKrokZpet) {
  tVybranaUsecka t;
  QTest::mousePress(t.Okno->PaintBox, Qt::LeftButton, Qt::AltModifier, t.Pixel(0.3, 0.2));
  t.Pohyb(1.2, 0.4, Qt::AltModifier);
  t.Pohyb(2.4, 1.3, Qt::AltModifier);
  QTest::mouseRelease(t.Okno->PaintBox, Qt::LeftButton, Qt::AltModifier, t.Pixel(2.4, 1.3));
  EXPECT_EQ(Tazeni.Tahne, taNic);
  EXPECT_DOUBLE_EQ(t.U->GetX(), 2);
  EXPECT_DOUBLE_EQ(t.U->GetY(), 1);
  EXPECT_TRUE(t.Pr().Zmeneno());
  EXPECT_EQ(t.PocetUndo(), 1);
  PosliPrikazOknu(t.Okno, 1075);
  ASSERT_EQ(t.Pr().VsechnyPrvky->GetCount(), 1);
  EXPECT_DOUBLE_EQ(t.Pr().VsechnyPrvky->GetItem(0)->GetX(), 0);
  EXPECT_DOUBLE_EQ(t.Pr().VsechnyPrvky->GetItem(0)->GetY(), 0);
}

// A move forced with P, like any drag, is undone with Backspace at once: the main
// window's undo is offered as soon as the button is released.
class VstupZobrazeniVHlavnimOkne : public tHlavniOknoSPlanem {};

TEST_F(VstupZobrazeniVHlavnimOkne, PresunKlavesouPJdeHnedVratit) {
  Plan->resize(400, 300);
  Plan->NastavMeritko(100);
  tProjekt& p = *Plan->Projekt();
  p.Rastr->Prichyt = false;
  auto* u = new tKresleniUsecka(&p);
  Boolean ok = false;
  p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(u), true, ok);
  p.EndOp();
  p.Select(u, Plan, true);
  QAction* zpet = Hlavni->Akce(QStringLiteral("aUndo"));
  ASSERT_NE(zpet, nullptr);
  const auto pixel = [this](Double x, Double y) {
    Integer px = 0, py = 0;
    Plan->ProjektNaPixel(x, y, px, py);
    return QPoint(px, py);
  };
  for (const Boolean vynuceny : {false, true}) {
    SCOPED_TRACE(vynuceny ? "P" : "plain drag");
    Hlavni->NastavOvladaciPrvky(Plan);
    ASSERT_FALSE(zpet->isEnabled());
    const Integer krokyPred = p.UndoData->AktPozice;
    if (vynuceny) QTest::keyClick(Plan, Qt::Key_P);
    // Pressed beside the segment: only the forced move takes it from there.
    const Double y0 = vynuceny ? 3 : 0;
    QTest::mousePress(Plan->PaintBox, Qt::LeftButton, {}, pixel(0.5, y0));
    for (int i = 1; i <= 4; ++i)
      QTest::mouseEvent(QTest::MouseMove, Plan->PaintBox, Qt::NoButton, {}, pixel(0.5 + i * 0.5, y0 + i * 0.25));
    QTest::mouseRelease(Plan->PaintBox, Qt::LeftButton, {}, pixel(2.5, y0 + 1));
    ASSERT_NEAR(u->GetX(), 2, 0.05);
    ASSERT_NEAR(u->GetY(), 1, 0.05);
    EXPECT_EQ(p.UndoData->AktPozice, krokyPred + 1);
    ASSERT_TRUE(zpet->isEnabled());
    zpet->trigger();
    tObjektTV* vraceny = p.VsechnyPrvky->GetItem(0);
    EXPECT_DOUBLE_EQ(vraceny->GetX(), 0);
    EXPECT_DOUBLE_EQ(vraceny->GetY(), 0);
    u = dynamic_cast<tKresleniUsecka*>(vraceny);
    ASSERT_NE(u, nullptr);
    p.Select(u, Plan, true);
  }
  p.SetZmeneno(false);
}

// A move turned into a rotation by the right button goes on in the drag's one
// operation: one undo step for the whole drag, and deleting, Undo and Redo after it work
// on the plan as it stands, every element in its place in the drawing order.
TEST_F(VstupZobrazeniVHlavnimOkne, PravyStiskBehemPresunuOtaciVJednomKroku) {
  Plan->resize(400, 300);
  Plan->NastavMeritko(100);
  tProjekt& p = *Plan->Projekt();
  p.Rastr->Prichyt = false;
  std::vector<tObjektTV*> usecky;
  for (const Double y : {0.0, 1.0, 2.0}) {
    Boolean ok = false;
    auto u = std::make_unique<tKresleniUsecka>(&p);
    u->SetY(y);
    usecky.push_back(p.PridejPrvek(*p.VsechnyPrvky, std::move(u), true, ok));
  }
  p.EndOp();
  p.Select(usecky[0], Plan, true);
  p.Select(usecky[1], Plan, true);
  const auto pixel = [this](Double x, Double y) {
    Integer px = 0, py = 0;
    Plan->ProjektNaPixel(x, y, px, py);
    return QPoint(px, py);
  };
  const auto zapis = [&p] {
    TMemoryStream s;
    ZapisProjekt(p, s);
    return s.Data();
  };
  const auto akce = [this](const char* aNazev) {
    QAction* a = Hlavni->Akce(QLatin1String(aNazev));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled()) << aNazev;
    a->trigger();
  };
  const std::vector<uint8_t> pred = zapis();
  QTest::mousePress(Plan->PaintBox, Qt::LeftButton, {}, pixel(0.5, 0));
  QTest::mouseEvent(QTest::MouseMove, Plan->PaintBox, Qt::NoButton, {}, pixel(1, 0.5));
  QTest::mouseEvent(QTest::MouseMove, Plan->PaintBox, Qt::NoButton, {}, pixel(1.5, 1));
  QTest::mousePress(Plan->PaintBox, Qt::RightButton, {}, pixel(1.5, 1));
  for (int i = 1; i <= 4; ++i)
    QTest::mouseEvent(QTest::MouseMove, Plan->PaintBox, Qt::NoButton, {}, pixel(1.5 - i, 1 + i * 0.5));
  QTest::mouseRelease(Plan->PaintBox, Qt::RightButton, {}, pixel(-2.5, 3));
  EXPECT_EQ(Tazeni.Tahne, taOtaci) << "the left button still holds the drag";
  QTest::mouseRelease(Plan->PaintBox, Qt::LeftButton, {}, pixel(-2.5, 3));
  EXPECT_EQ(Tazeni.Tahne, taNic);
  EXPECT_EQ(p.UndoData->AktPozice, 1);
  EXPECT_GT(std::hypot(usecky[0]->GetX(), usecky[0]->GetY()), 0.5) << "moved";
  EXPECT_NE(usecky[0]->GetU(), 0) << "and turned";
  EXPECT_EQ(usecky[2]->GetY(), 2) << "the element not selected stays";
  const std::vector<uint8_t> poTazeni = zapis();

  akce("aOdstranit");
  ASSERT_EQ(p.VsechnyPrvky->GetCount(), 1);
  const std::vector<uint8_t> poSmazani = zapis();
  akce("aUndo");
  EXPECT_EQ(zapis(), poTazeni);
  akce("aUndo");
  EXPECT_EQ(zapis(), pred);
  akce("aRedo");
  EXPECT_EQ(zapis(), poTazeni);
  akce("aRedo");
  EXPECT_EQ(zapis(), poSmazani);
  p.SetZmeneno(false);
}

TEST(VstupZobrazeni, AltStisknutyBehemTazeniPrichytiHned) {
  tVybranaUsecka t;
  QTest::mousePress(t.Okno->PaintBox, Qt::LeftButton, Qt::AltModifier, t.Pixel(0.3, 0.2));
  t.Pohyb(2.4, 1.3, {});
  EXPECT_NEAR(t.U->GetX(), 2.4, 0.1);
  // As the system sends it: the Alt key's own press, whose modifiers already hold Alt.
  QTest::keyPress(t.Okno, Qt::Key_Alt);
  EXPECT_DOUBLE_EQ(t.U->GetX(), 2);
  EXPECT_DOUBLE_EQ(t.U->GetY(), 1);
  QTest::mouseRelease(t.Okno->PaintBox, Qt::LeftButton, Qt::AltModifier, t.Pixel(2.4, 1.3));
  QTest::keyRelease(t.Okno, Qt::Key_Alt, Qt::AltModifier);
  EXPECT_EQ(t.PocetUndo(), 1);
}

// A dragged vertex snaps to the corner of a shapefile background shown in the plan, and
// ignores one that is not shown there.
TEST(VstupZobrazeni, TazenyVrcholSePrichytiJenKPodkladuViditelnemuVPudorysu) {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("ctverec.shp");
  tEsriShp shp;
  auto ctverec = std::make_unique<tEsriPolygon>(0);
  ctverec->PridejBody({{1000, 2000}, {1000, 2010}, {1010, 2010}, {1010, 2000}, {1000, 2000}});
  shp.Pridej(std::move(ctverec), true);
  shp.ZapisDoSouboru(soubor, {});
  for (const Boolean zobrazit2D : {true, false}) {
    SCOPED_TRACE(zobrazit2D);
    tVybranaUsecka t;
    t.Pr().Rastr->Prichyt = false;
    // The square's south-west corner at (3, 1).
    auto* podklad = t.Pridej(new tVlozenyPodkladShp(&t.Pr()), 0, 0);
    podklad->Soubor = soubor;
    podklad->PosunX = 997;
    podklad->PosunY = 1999;
    podklad->Zobrazit2D = zobrazit2D;
    t.Pr().Select(t.U, t.Okno, true);
    QTest::mousePress(t.Okno->PaintBox, Qt::LeftButton, {}, t.Pixel(2, 0));
    // South-west of the corner, where no edge of the square is nearer.
    t.Pohyb(2.93, 0.95, {});
    QTest::mouseRelease(t.Okno->PaintBox, Qt::LeftButton, {}, t.Pixel(2.93, 0.95));
    const tBod konec = t.U->DejAbsBodCary(0, 1);
    if (zobrazit2D) {
      EXPECT_DOUBLE_EQ(konec.xx, 3);
      EXPECT_DOUBLE_EQ(konec.yy, 1);
    } else {
      EXPECT_NEAR(konec.xx, 2.93, 0.03);
      EXPECT_NEAR(konec.yy, 0.95, 0.03);
    }
  }
}

// A press released where it was, on the element or on its vertex, changes nothing: no
// byte of the element, no undo step, no change mark.
TEST(VstupZobrazeni, StiskBezPohybuNicNemeni) {
  const struct {
    const char* Popis;
    Double x;
    tKurzorZobrazeni Kurzor;
  } pripady[] = {{"on the segment", 0.5, kzRuka}, {"on its vertex", 2.275, kzKriz}};
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Popis);
    tVybranaUsecka t;
    t.Pr().Rastr->Prichyt = false;
    // Where a vertex's coordinates computed anew would round differently.
    t.U->SetX(0.275);
    t.U->SetY(0.1);
    const auto zapis = [&] {
      TMemoryStream s;
      t.U->Put(s);
      return s.Data();
    };
    const std::vector<uint8_t> pred = zapis();
    QTest::mouseClick(t.Okno->PaintBox, Qt::LeftButton, {}, t.Pixel(c.x, 0.1));
    EXPECT_EQ(zapis(), pred);
    EXPECT_EQ(t.PocetUndo(), 0);
    EXPECT_FALSE(t.Pr().Zmeneno());
    EXPECT_EQ(t.Okno->Vstup().Kurzor(), c.Kurzor);
  }
}

TEST(VstupZobrazeni, TazeniVrcholu) {
  tVybranaUsecka t;
  t.Pr().Rastr->Prichyt = false;
  QTest::mousePress(t.Okno->PaintBox, Qt::LeftButton, {}, t.Pixel(2, 0));
  EXPECT_EQ(Tazeni.Tahne, taTahneBod);
  EXPECT_EQ(t.Okno->Vstup().Kurzor(), kzKrizPresun);
  t.Pohyb(3, 1, {});
  QTest::mouseRelease(t.Okno->PaintBox, Qt::LeftButton, {}, t.Pixel(3, 1));
  const tBod konec = t.U->DejAbsBodCary(0, 1);
  EXPECT_NEAR(konec.xx, 3, 0.05);
  EXPECT_NEAR(konec.yy, 1, 0.05);
  EXPECT_EQ(t.PocetUndo(), 1);
}

// The edge lengths beside a dragged vertex go with the drag: after the release the
// view shows what a full redraw of the same plan shows.
TEST(VstupZobrazeni, DelkyHranZmiziSKoncemTazeni) {
  tVybranaUsecka t;
  t.Pr().Rastr->Prichyt = false;
  t.Okno->show();
  const auto obraz = [&t](bool aCele) {
    if (aCele) t.Okno->VyvolejPrekresleni(coPozadi);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    return t.Okno->PaintBox->grab().toImage();
  };
  QTest::mousePress(t.Okno->PaintBox, Qt::LeftButton, {}, t.Pixel(2, 0));
  t.Pohyb(3, 1, {});
  const QImage behem = obraz(false);
  QTest::mouseRelease(t.Okno->PaintBox, Qt::LeftButton, {}, t.Pixel(3, 1));
  const QImage po = obraz(false);
  const QImage znovu = obraz(true);
  EXPECT_NE(behem, znovu) << "the lengths show during the drag";
  EXPECT_EQ(po, znovu);
}

TEST(VstupZobrazeni, KlavesyPosilajiPrikazy) {
  tVybranaUsecka t;
  QTest::keyClick(t.Okno, Qt::Key_Home);
  EXPECT_DOUBLE_EQ(t.Okno->Meritko, 50);
  QTest::keyClick(t.Okno, Qt::Key_End);
  EXPECT_DOUBLE_EQ(t.Okno->Meritko, 100);
  // Forcing the vertex move twice forgets it again.
  QTest::keyClick(t.Okno, Qt::Key_B);
  EXPECT_EQ(t.Pr().VynutitTypAkce, aBodPresun);
  QTest::keyClick(t.Okno, Qt::Key_B);
  EXPECT_EQ(t.Pr().VynutitTypAkce, aNic);
  QTest::keyClick(t.Okno, Qt::Key_Escape);
  EXPECT_EQ(t.Pr().Vyber->GetCount(), 0);
}

// A letter that only sends a command does so in the window kinds it belongs to: N
// removes the guide lines in a plan, while H and O are for terrain windows alone.
TEST(VstupZobrazeni, PismenaPosilajiPrikazyJenVeSvychOknech) {
  tVybranaUsecka t;
  t.Pr().VodiciCary->Add(VytvorVodiciCaru(vCaraVodorovnaPrimka));
  const Integer operace = t.Pr().CisloPosledniOperace;
  QTest::keyClick(t.Okno, Qt::Key_H);
  QTest::keyClick(t.Okno, Qt::Key_O);
  EXPECT_EQ(t.Pr().CisloPosledniOperace, operace);
  EXPECT_EQ(t.Pr().VodiciCary->Count(), 1);
  QTest::keyClick(t.Okno, Qt::Key_N);
  EXPECT_EQ(t.Pr().VodiciCary->Count(), 0);
  EXPECT_GT(t.Pr().CisloPosledniOperace, operace);
}

TEST(VstupZobrazeni, KoleckoZvetsujeOkoloMysi) {
  const Boolean puvodne = Konfigurace().KoleckoMeritko;
  // The setting says whether Ctrl or the plain wheel scrolls; the other one zooms.
  for (const Boolean koleckoMeritko : {false, true}) {
    SCOPED_TRACE(koleckoMeritko);
    Konfigurace().KoleckoMeritko = koleckoMeritko;
    tPudorysTestu t;
    const QPoint mys = t.Pixel(4, 3);
    Double pred_x = 0, pred_y = 0;
    t.Okno->PixelNaProjekt(mys.x(), mys.y(), pred_x, pred_y);
    QWheelEvent e(mys, t.Okno->PaintBox->mapToGlobal(mys), {}, {0, 120}, Qt::NoButton,
                  koleckoMeritko ? Qt::NoModifier : Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(t.Okno->PaintBox, &e);
    EXPECT_NEAR(t.Okno->Meritko, 100 * std::pow(0.965, 3), 1e-9);
    Double po_x = 0, po_y = 0;
    t.Okno->PixelNaProjekt(mys.x(), mys.y(), po_x, po_y);
    EXPECT_NEAR(po_x, pred_x, 1e-9);
    EXPECT_NEAR(po_y, pred_y, 1e-9);
  }
  Konfigurace().KoleckoMeritko = puvodne;
}

TEST(VstupZobrazeni, StiskNaPrazdnemMisteSpustiNastrojOkna) {
  const struct {
    Integer Prikaz;
    Qt::MouseButton Tlacitko;
    Boolean Vybrano;
    const std::type_info& Nastroj;
  } pripady[] = {
      {1118, Qt::LeftButton, false, typeid(tObsluhaObdelnikovyVyber)},
      {1085, Qt::LeftButton, false, typeid(tMereniVzdalenosti)},
      {1084, Qt::LeftButton, false, typeid(tZmenaMeritka)},
      // The middle button pans whatever the chosen tool, unless it turns a selection.
      {1085, Qt::MiddleButton, false, typeid(tPosunVykresu)},
  };
  for (const auto& c : pripady) {
    SCOPED_TRACE(c.Nastroj.name());
    tPudorysTestu t;
    PosliPrikazOknu(t.Okno, c.Prikaz);
    EXPECT_EQ(t.Okno->Obsluha, nullptr);
    QTest::mousePress(t.Okno->PaintBox, c.Tlacitko, {}, t.Pixel(1, 1));
    ASSERT_NE(t.Okno->Obsluha, nullptr);
    EXPECT_EQ(typeid(*t.Okno->Obsluha), c.Nastroj);
    EXPECT_TRUE(t.Okno->Obsluha->Aktivni);
    // Commands wait while the tool works.
    PosliPrikazOknu(t.Okno, 1003);
    EXPECT_DOUBLE_EQ(t.Okno->Meritko, 100);
    QTest::mouseRelease(t.Okno->PaintBox, c.Tlacitko, {}, t.Pixel(1, 1));
    EXPECT_FALSE(t.Okno->Obsluha->Aktivni);
  }
}

TEST(VstupZobrazeni, ProstredniTlacitkoOtaciVyberem) {
  tVybranaUsecka t;
  t.Pr().Rastr->Prichyt = false;
  QTest::mousePress(t.Okno->PaintBox, Qt::MiddleButton, {}, t.Pixel(1, 1));
  EXPECT_EQ(Tazeni.Tahne, taOtaci);
  EXPECT_EQ(t.Okno->Obsluha, nullptr);
  // The angle runs from the element's +y axis to the cursor: left of the centre is a
  // quarter turn.
  t.Pohyb(-3, 0, {});
  QTest::mouseRelease(t.Okno->PaintBox, Qt::MiddleButton, {}, t.Pixel(-3, 0));
  EXPECT_EQ(Tazeni.Tahne, taNic);
  EXPECT_EQ(t.PocetUndo(), 1);
  EXPECT_NEAR(t.U->GetU(), std::numbers::pi / 2, 1e-9);
}
