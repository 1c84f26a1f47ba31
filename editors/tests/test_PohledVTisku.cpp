// A saved 3D view on a print layout: its record, its preview on the screen and its
// picture on output, the month it shows, and its dialog.
#include "canvas/Platno.h"
#include "canvas/tests/ZaznamovyCanvas.h"
#include "core/Proudy.h"
#include "editors/PohledVTisku.h"
#include "editors/PohledVTiskuForm.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "project/tests/ProjektTestu.h"
#include "terrain3d/Pohled.h"
#include "testing/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Writes down the pictures drawn, with the opacity in force.
class tCanvasSObrazky : public tZaznamovyCanvas {
public:
  using tZaznamovyCanvas::tZaznamovyCanvas;
  void DrawBitmap(const QImage& b, Double, Double, Double, Double, Double) override {
    Zaznam << QStringLiteral("Bitmap %1x%2 %3").arg(b.width()).arg(b.height()).arg(Opacity());
  }
};

class PohledVTisku : public ::testing::Test {
protected:
  PohledVTisku() {
    PripravTestovaciProstredi();
    ZaznamDialogu().Vymaz();
    auto p = std::make_unique<tPohledPerspektiva>(&Pr);
    p->Jmeno = QStringLiteral("Jih");
    p->SetIdPrvku(7);
    Pohled = static_cast<tPohledPerspektiva*>(Pr.VsechnyPrvky->Pridej(std::move(p)));
    auto c = std::make_unique<tCanvasSObrazky>(&Platno);
    Canvas = c.get();
    Platno.NastavUniCanvas(std::move(c));
    Platno.LimX1 = Platno.LimY1 = -1e6;
    Platno.LimX2 = Platno.LimY2 = 1e6;
    Platno.Projekt = &Pr;
    Platno.fKX = 4;
    Platno.fKY = -4;
  }
  ~PohledVTisku() override { ZrusModalniKroky(); }

  tProjekt Pr;
  tPohledPerspektiva* Pohled;
  tPlatno Platno;
  tCanvasSObrazky* Canvas;
};

QByteArray Zaznam(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return s.DejByteArray();
}

}  // namespace

// A new element is 150 × 100 mm, framed, in the project's month; its record comes back,
// and files before 4591 have no month of their own.
TEST_F(PohledVTisku, ZaznamAStarsiVerze) {
  tPohledVTisku p(&Pr);
  EXPECT_EQ(p.Sirka, 150);
  EXPECT_EQ(p.Vyska, 100);
  EXPECT_TRUE(p.Ramecek);
  EXPECT_EQ(p.VlastniMesic, 0);
  EXPECT_FALSE(p.JeVlozeniPovoleno(toPudorys));
  EXPECT_TRUE(p.JeVlozeniPovoleno(toRozvrzeniTisku));
  p.CisloPohledu = 7;
  p.Sirka = 60;
  p.VlastniMesic = 5;
  p.TisknoutBezPozadi = true;
  const QByteArray zapsano = Zaznam(p);
  tPohledVTisku kopie(&Pr);
  TMemoryStream m(zapsano);
  kopie.Get(m);
  EXPECT_EQ(m.Zbyva(), 0);
  EXPECT_EQ(Zaznam(kopie), zapsano);
  // The same at version 4590, where the month is missing.
  TMemoryStream stary;
  stary.WriteValue<Integer>(3);
  stary.WriteValue<SmallInt>(0);
  stary.WriteValue<Byte>(0);
  for (Double v : {10.0, 20.0, 0.0}) stary.WriteValue<Double>(v);
  stary.WriteValue<uint8_t>(253);
  stary.WriteValue<uint8_t>(0);
  stary.WriteValue<Double>(0);
  stary.WriteValue<Double>(0);
  stary.WriteValue<Integer>(7);
  for (Byte b : {Byte(1), Byte(0), Byte(1)}) stary.WriteValue<Byte>(b);
  stary.WriteValue<Double>(90);
  stary.WriteValue<Double>(60);
  stary.SetPosition(0);
  stary.NastavVerziSouboru(4590);
  kopie.Get(stary);
  EXPECT_EQ(stary.Zbyva(), 0);
  EXPECT_EQ(kopie.VlastniMesic, 0);
  EXPECT_EQ(kopie.Sirka, 90);
  EXPECT_TRUE(kopie.DodrzetMeritkoAxon);
}

// The preview is 512 pixels on its longer side; it shows half transparent when the
// element is selected, the frame even when unframed; the month is the project's again
// after drawing.
TEST_F(PohledVTisku, NahledARamecek) {
  tPohledVTisku p(&Pr);
  p.CisloPohledu = 7;
  p.Sirka = 60;
  p.Vyska = 40;
  p.Inicializace(&Pr);
  ASSERT_EQ(p.Pohled, Pohled);
  p.PripravNahled(Pr, nullptr);
  EXPECT_EQ(p.Nahled.size(), QSize(512, 341));
  p.Sirka = 40;
  p.Vyska = 60;
  p.PripravNahled(Pr, nullptr);
  EXPECT_EQ(p.Nahled.size(), QSize(341, 512));

  Pr.Vykres->AktMesic = 8;
  p.VlastniMesic = 5;
  p.Ramecek = false;
  p.Sel = true;
  p.Zobraz(Platno, 0, 0, 0);
  EXPECT_EQ(Pr.Vykres->AktMesic, 8);
  ASSERT_GE(Canvas->Zaznam.size(), 2);
  EXPECT_EQ(Canvas->Zaznam[0], QStringLiteral("Bitmap 341x512 0.5"));
  EXPECT_TRUE(Canvas->Zaznam[1].startsWith(QStringLiteral("PolyLine")));
  tWhoAmi i;
  EXPECT_EQ(p.WhoAmI(&i, &Pr), kpPohledVTisku);
  EXPECT_EQ(i.Info1, QStringLiteral("3D pohled (Persp., Jih); ") + QStringLiteral("květen"));
  EXPECT_EQ(i.Info2, QStringLiteral("Rozměry: 40,0 x 60,0 mm"));
}

// Without its view the element shows only its frame, or nothing unframed, and lists
// empty names; on output it is rendered afresh at the output's pixels.
TEST_F(PohledVTisku, BezPohleduAVystup) {
  tPohledVTisku p(&Pr);
  p.CisloPohledu = 99;
  p.Zobraz(Platno, 0, 0, 0);
  EXPECT_EQ(Canvas->Zaznam.size(), 1);
  EXPECT_TRUE(Canvas->Zaznam[0].startsWith(QStringLiteral("PolyLine")));
  tWhoAmi i;
  p.WhoAmI(&i, &Pr);
  EXPECT_EQ(i.Info1, QStringLiteral("3D pohled (, )"));
  Canvas->Zaznam.clear();
  p.Ramecek = false;
  p.Zobraz(Platno, 0, 0, 0);
  EXPECT_TRUE(Canvas->Zaznam.isEmpty());

  p.CisloPohledu = 7;
  p.Sirka = 50;
  p.Vyska = 25;
  Platno.Tisk = true;
  p.Zobraz(Platno, 0, 0, 0);
  ASSERT_EQ(Canvas->Zaznam.size(), 1);
  // 4 pixels to the millimetre.
  EXPECT_EQ(Canvas->Zaznam[0], QStringLiteral("Bitmap 200x100 1"));
  EXPECT_TRUE(p.Nahled.isNull());
}

// The dialog lists the plan's views; a new element needs one; OK takes the chosen view,
// the size from a quick button and the month.
TEST_F(PohledVTisku, Dialog) {
  QStringList zaznam;
  tTestOknoProjektu okno(Pr, Pr.VsechnyPrvky.get(), toRozvrzeniTisku, zaznam, QStringLiteral("A4"));
  tPohledVTisku p(&Pr);
  tVyber vyber(&Pr);
  vyber.Add(&p, false);
  TPohledVTiskuForm f;
  f.Nastav(&vyber, &okno, true);
  ASSERT_EQ(f.ePohled->count(), 1);
  EXPECT_EQ(f.ePohled->itemText(0), QStringLiteral("Persp. - Jih"));
  EXPECT_EQ(f.ePohled->currentIndex(), -1);
  EXPECT_EQ(f.eSirka->text(), QStringLiteral("150"));
  NaplanujModalniKrok([&](QDialog&) {
    f.OK->click();
    EXPECT_TRUE(ZaznamDialogu().Texty().value(0).startsWith(QStringLiteral("Musíte vybrat pohled.")));
    f.ePohled->setCurrentIndex(0);
    f.findChild<QPushButton*>(QStringLiteral("bRozmery60x40"))->click();
    f.eMesic->setCurrentIndex(3);
    f.OK->click();
  });
  EXPECT_EQ(f.Zobraz(), mrOk);
  EXPECT_EQ(p.CisloPohledu, 7);
  EXPECT_EQ(p.Pohled, Pohled);
  EXPECT_EQ(p.Sirka, 60);
  EXPECT_EQ(p.Vyska, 40);
  EXPECT_EQ(p.VlastniMesic, 3);
}
