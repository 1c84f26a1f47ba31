// Shapefile backgrounds: the element stored in the project file and drawn under the
// plan, picked and described by its attribute row, its dialog and the project's list
// of them.
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "editors/PripojeneGisFrmForm.h"
#include "editors/oVlozenyPodkladShp.h"
#include "elements/JednoduchePrvky.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "exchange/EsriShp.h"
#include "exchange/VlozenyPodkladShp.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"
#include "widgets/BarevnyVzorek.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Vykresli's callers look for this red in the pixels, so PridejPodklad gives it to the background;
// a colour without a clear red excess would make CervenaU blind.
constexpr TAlphaColor CervenaBgra = 0xFFFF0000u;

// A plot 10 × 10 m in file coordinates (1000, 2000)-(1010, 2010) with its name and area
// in the table, and a well at (1005, 2005).
QString Parcela() {
  // The shapefile is written on the first call and its path kept for the rest of the run. Every
  // test therefore reads the same file, and none may change it on disk.
  static QString soubor;
  if (!soubor.isEmpty()) return soubor;
  soubor = DocasnaSlozkaTestu() + QStringLiteral("parcela.shp");
  tEsriShp m;
  auto p = std::make_unique<tEsriPolygon>(0);
  // The ring closes by repeating its first point, so four corners count as five points. It runs
  // clockwise, as a shapefile's outer ring does, and its point 2 is the north-east corner (1010,
  // 2010), which the picking test follows.
  p->PridejBody({{1000, 2000}, {1000, 2010}, {1010, 2010}, {1010, 2000}, {1000, 2000}});
  p->PridejPolozkuTabulkyProExport(QStringLiteral("Nazev"), QStringLiteral("Záhon"));
  p->PridejPolozkuTabulkyProExport(QStringLiteral("Plocha_m2"), 100.0);
  m.Pridej(std::move(p), true);
  m.ZapisDoSouboru(soubor, {QStringLiteral("Nazev"), QStringLiteral("Plocha_m2")});
  return soubor;
}

// The shift equals the file's south-west corner, so the plot lies at (0, 0)-(10, 10) in the plan.
// The project takes the element over; the returned pointer is a plain view of it, good while the
// element stays in the project.
tVlozenyPodkladShp* PridejPodklad(tProjekt& p, const QString& aSoubor = Parcela()) {
  auto podklad = std::make_unique<tVlozenyPodkladShp>(&p);
  podklad->Soubor = aSoubor;
  podklad->PoznamkaKPodkladu = QStringLiteral("Katastr");
  podklad->PosunX = 1000;
  podklad->PosunY = 2000;
  podklad->Barva2DBgra = CervenaBgra;
  Boolean ok = false;
  return static_cast<tVlozenyPodkladShp*>(p.PridejPrvek(*p.VsechnyPrvky, std::move(podklad), true, ok));
}

constexpr int kStrana = 300;
constexpr double kPixeluNaMetr = 20;

// The plan from (x0, y0) at aPixeluNaMetr, 300 pixels square; by default (0, 0)-(15, 15)
// at 20 pixels a metre: plan (x, y) is pixel (20x, 300 − 20y).
QImage Vykresli(tProjekt& p, double aPixeluNaMetr = kPixeluNaMetr, double x0 = 0, double y0 = 0) {
  QImage obraz(kStrana, kStrana, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::white);
  tPlatno kde;
  kde.PripravProPainter(&obraz, obraz.rect(), true, false);
  kde.Projekt = &p;
  // Plan y grows upwards and pixel rows downwards, hence the negative fKY and the 300 added in
  // PlusY. With 40 pixels a metre from (5, 5), PlusX is −200 and PlusY 500, so plan (5, 5) lands
  // on (0, 300), the bottom left corner.
  kde.fKX = kde.fKoef = aPixeluNaMetr;
  kde.fKY = -aPixeluNaMetr;
  kde.PlusX = -x0 * aPixeluNaMetr;
  kde.PlusY = kStrana + y0 * aPixeluNaMetr;
  // The limits must describe the same window as the scale and the offsets: 300 pixels at 20 a
  // metre give 15 m each way.
  kde.LimX1 = x0;
  kde.LimY1 = y0;
  kde.LimX2 = x0 + kStrana / aPixeluNaMetr;
  kde.LimY2 = y0 + kStrana / aPixeluNaMetr;
  Boolean prerusil = false;
  kde.UniCanvas->BeginDraw();
  p.PrekresliNove(&kde, coPozadi, obraz.rect(), false, prerusil, nullptr, true, true, 100, true, false);
  kde.UniCanvas->EndDraw();
  return obraz;
}

// Hairlines are drawn thin and smoothed: a tint, not a full colour.
bool Cervena(QRgb c) { return qRed(c) > qGreen(c) + 15 && qRed(c) > qBlue(c) + 15; }
// Red pixels near the plan point, within 2 pixels.
bool CervenaU(const QImage& o, double x, double y) {
  // Plan (11, 5) becomes pixel (220, 200). The conversion uses the default scale and origin, so a
  // picture made by Vykresli with others can't be checked here.
  const int px = int(x * kPixeluNaMetr), py = int(kStrana - y * kPixeluNaMetr);
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (o.rect().contains(px + dx, py + dy) && Cervena(o.pixel(px + dx, py + dy))) return true;
  return false;
}

// Every test starts from its own fixture and so from an empty project P. Dialogs are driven in one
// pattern: a step is planned with NaplanujModalniKrok, then the call that blocks in a modal dialog
// is made and the step serves it. Message boxes are answered from ZaznamDialogu, which also keeps
// their texts.
class PodkladyGis : public ::testing::Test {
protected:
  PodkladyGis() {
    PripravTestovaciProstredi();
    // The record of messages outlives a test, and the tests below count its texts from zero.
    ZaznamDialogu().Vymaz();
    // Working layer 0 has to exist, so a project without layers is given one first.
    if (P.Vrstvy->Count() == 0) P.Vrstvy->Add(std::make_unique<tVrstvaObj>());
    P.PracovniVrstva = 0;
  }
  // A planned step that no dialog used is dropped, or it would serve a dialog of the next test.
  ~PodkladyGis() override { ZrusModalniKroky(); }
  tProjekt P;
};

}  // namespace

TEST_F(PodkladyGis, BackgroundIsStoredInTheProjectFileAndDrawnUnderThePlan) {
  tVlozenyPodkladShp* p = PridejPodklad(P);
  p->Rotace = 12.5;
  p->Zobrazit3D = true;
  p->SymbolBodu = 4;
  p->SymbolBodu2DVelikostPx = 9;
  p->SymbolBodu3DVelikostM = 2.5;
  p->KodovaniZnakuVDbf = 1;
  p->PosunZ = -3;
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("zahrada.prj");
  {
    // The block ends the stream's life before the file is opened again for reading.
    TFileStream s(soubor, TFileStream::fmCreate);
    ZapisProjekt(P, s);
  }
  tProjekt znovu;
  NactiProjektZeSouboru(znovu, soubor, false);
  ASSERT_EQ(znovu.VsechnyPrvky->GetCount(), 1);
  auto* z = dynamic_cast<tVlozenyPodkladShp*>(znovu.VsechnyPrvky->GetItem(0));
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Soubor, p->Soubor);
  EXPECT_EQ(z->PoznamkaKPodkladu, QStringLiteral("Katastr"));
  EXPECT_EQ(std::tuple(z->PosunX, z->PosunY, z->PosunZ, z->Rotace), std::tuple(1000.0, 2000.0, -3.0, 12.5));
  // Zobrazit2D and Barva3DBgra were not set above, so this also pins a new background's defaults:
  // shown in the plan, 3D colour 0.
  EXPECT_EQ(std::tuple(z->Zobrazit2D, z->Zobrazit3D, z->Barva2DBgra, z->Barva3DBgra),
            std::tuple(true, true, CervenaBgra, TAlphaColor{0}));
  EXPECT_EQ(std::tuple(int(z->SymbolBodu), z->SymbolBodu2DVelikostPx, z->SymbolBodu3DVelikostM, int(z->KodovaniZnakuVDbf)),
            std::tuple(4, 9, 2.5, 1));

  // A black line over the plot's left edge: the plan is drawn over the background. The
  // plot lies at (1, 1)-(11, 11) with its edges on pixel centres.
  p->Rotace = 0;
  // The shift 998.975 puts the file's x 1000 at plan 1.025, which is pixel 20.5, the centre of
  // column 20. On a pixel boundary the smoothed hairline would spread over two columns and fade.
  // The next line adds 1000 because the file's y starts at 2000.
  p->PosunX = p->PosunY = 1000 - 1.025;
  p->PosunY += 1000;
  auto* cara = new tKresleniUsecka(&P);
  // The ends are relative to X and Y, so the line runs from (1.025, 3) to (1.025, 7): it covers
  // the edge at y 5 and leaves it bare at y 9.
  cara->X = 1.025;
  cara->Y = 3;
  cara->ZacatekX = cara->ZacatekY = 0;
  cara->KonecX = 0;
  cara->KonecY = 4;
  cara->CaraBgra.BarvaBgra = 0xFF000000u;
  Boolean ok = false;
  P.PridejPrvek(*P.VsechnyPrvky, std::unique_ptr<tObjektTV>(cara), true, ok);
  const QImage o = Vykresli(P);
  if (const char* png = std::getenv("TVL_PNG_PODKLAD_GIS")) o.save(QString::fromLocal8Bit(png));
  EXPECT_TRUE(CervenaU(o, 11, 5)) << "the plot's right edge";
  EXPECT_TRUE(CervenaU(o, 5, 11)) << "its top edge";
  EXPECT_TRUE(CervenaU(o, 1, 9)) << "its left edge above the line";
  // The line is drawn after the background, over its edge.
  EXPECT_EQ(P.VsechnyPrvky->IndexOf(p), 0);
  // Both pixels lie in column 20, on the plot's left edge, in rows 200 and 120. A red tint on
  // white keeps the red channel high, while black drawn over it pulls it down, so a lower red at y
  // 5 proves the order of drawing.
  const QRgb naCare = o.pixel(20, kStrana - 5 * 20), nadCarou = o.pixel(20, kStrana - 9 * 20);
  EXPECT_LT(qRed(naCare), qRed(nadCarou)) << std::hex << naCare << " " << nadCarou;
  EXPECT_FALSE(CervenaU(o, 6, 6)) << "nothing is filled";

  // Each case switches off one thing that is enough to hide the background. The missing file stays
  // last, because the checks after the loop use the state it leaves.
  struct {
    const char* Popis;
    std::function<void()> Nastav;
  } skryte[] = {
      {"the project hides its GIS backgrounds", [&] { P.PripojeneGisZobrazit = false; }},
      {"the background is off in the plan", [&] { p->Zobrazit2D = false; }},
      {"the file is missing", [&] { p->Soubor += QStringLiteral(".neni"), p->OdstranNactenyPodklad(); }},
  };
  for (const auto& c : skryte) {
    // Everything is put back before each case, so that a hidden plot is the work of that case
    // alone. The loaded shape is dropped as well, to make the next drawing go by Soubor again.
    P.PripojeneGisZobrazit = true;
    p->Zobrazit2D = true;
    p->Soubor = Parcela();
    p->OdstranNactenyPodklad();
    c.Nastav();
    EXPECT_FALSE(CervenaU(Vykresli(P), 11, 5)) << c.Popis;
  }
  // The last drawing tried to load the missing file. The element then reports the failure, has no
  // lines, and answers a distance so large that it can't win a pick.
  EXPECT_TRUE(p->ChybaPriNacitaniPodkladu());
  EXPECT_EQ(p->HowFar(11, 5), 1e20);
  EXPECT_EQ(p->DejPocetCar(), 0);
}

TEST_F(PodkladyGis, PointsPickingAndTheAttributeRowFollowTheShift) {
  tVlozenyPodkladShp* p = PridejPodklad(P);
  EXPECT_EQ(p->DejPocetCar(), 1);
  EXPECT_EQ(p->DejPocetBodu(0), 5);
  const tBodCary b = p->DejBodCary(0, 2);
  // Point 2 is (1010, 2010) in the file; less the shift (1000, 2000) it is (10, 10).
  EXPECT_EQ(std::pair(b.v.xx, b.v.yy), std::pair(10.0, 10.0));
  // HowFar gives the square of the distance: the point is 0.5 m right of the edge at x 10, hence
  // 0.25.
  EXPECT_NEAR(p->HowFar(10.5, 5), 0.25, 1e-12);
  EXPECT_EQ(p->DejTypCary(5), 2048);
  p->PripravObalku();
  EXPECT_EQ(std::tuple(p->Obalka.x1, p->Obalka.y1, p->Obalka.x2, p->Obalka.y2), std::tuple(0.0, 0.0, 10.0, 10.0));

  // Dragging the element or a vertex changes nothing.
  p->Move(50, 50);
  // The geometry comes from the file and the shift, not from vertices kept in the element.
  p->ZmenBodCary(0, 2, {}, tVrchol{3, 3});
  EXPECT_EQ(p->DejBodCary(0, 2).v.xx, 10);

  // Turned 90° clockwise about the shift: the file's north-east corner goes south-east.
  p->Rotace = 90;
  // A clockwise quarter turn takes (x, y) to (y, −x), so (10, 10) becomes (10, −10). The tolerance
  // covers the rounding of the sine and cosine.
  EXPECT_NEAR(p->DejBodCary(0, 2).v.xx, 10, 1e-9);
  EXPECT_NEAR(p->DejBodCary(0, 2).v.yy, -10, 1e-9);

  tWhoAmi info;
  EXPECT_EQ(p->WhoAmI(&info, &P), kpVlozenyPodkladShp);
  EXPECT_EQ(info.Info1, QStringLiteral("Poznámka: Katastr, soubor: ") + Parcela());
  EXPECT_TRUE(info.Info2.isEmpty()) << "not the active point's element";
  P.NastavAktivniBod(p, 0, 1);
  p->WhoAmI(&info, &P);
  EXPECT_EQ(info.Info2, QStringLiteral("Nazev = Záhon; Plocha_m2 = 100.000000"));
  // The encoding reaches the loaded table at the next request.
  p->KodovaniZnakuVDbf = 1;
  p->WhoAmI(&info, &P);
  EXPECT_EQ(p->EsriShp()->DbfKodovani(), 1);
}

TEST_F(PodkladyGis, DialogShowsTheFileAndWritesTheSettings) {
  tVlozenyPodkladShp* p = PridejPodklad(P);
  TVlozenyPodkladShpForm f;
  f.Nastav1(p, nullptr, false);
  EXPECT_EQ(f.eSoubor->text(), Parcela());
  EXPECT_EQ(f.eShapeType->text(), QStringLiteral("polygon - Polygon (5)"));
  // Only the last digits of 1010 are compared, so the check holds with or without a thousands
  // separator.
  EXPECT_TRUE(f.eX2->text().contains(QStringLiteral("010"))) << f.eX2->text().toStdString();
  EXPECT_EQ(f.eZ1->text(), QStringLiteral("*")) << "a flat file has no Z extent";
  EXPECT_EQ(f.frSymbolBodu->Hodnota(), 2);
  // The box is emptied first, so 1005 can only come from the extent: the middle of 1000 and 1010.
  // With no Z extent the Z shift becomes 0.
  f.ePosunX->clear();
  f.PosunPodleExtremu();
  EXPECT_EQ(f.ePosunX->text(), QStringLiteral("1005"));
  EXPECT_EQ(f.ePosunZ->text(), QStringLiteral("0"));
  f.ePoznamkaKPodkladu->setText(QStringLiteral("Parcela 12"));
  f.eRotace->setText(QStringLiteral("7,5"));
  f.frSymbolBodu->SetHodnota(5);
  f.eKodovaniZnakuVDbf->setCurrentIndex(1);
  f.eSymbolBodu2DVelikostPx->setText(QStringLiteral("11"));
  f.OK->click();
  ASSERT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(p->PoznamkaKPodkladu, QStringLiteral("Parcela 12"));
  EXPECT_EQ(p->PosunX, 1005);
  EXPECT_EQ(p->Rotace, 7.5);
  EXPECT_EQ(p->SymbolBodu, 5);
  EXPECT_EQ(p->KodovaniZnakuVDbf, 1);
  EXPECT_EQ(p->SymbolBodu2DVelikostPx, 11);
  EXPECT_EQ(p->Barva2DBgra, CervenaBgra);

  // A bad number keeps the dialog open and changes nothing.
  TVlozenyPodkladShpForm g;
  g.Nastav1(p, nullptr, false);
  // The note typed next is valid, yet it must not reach the element: all boxes have to be read
  // successfully before anything is written.
  g.ePosunY->setText(QStringLiteral("abc"));
  g.ePoznamkaKPodkladu->setText(QStringLiteral("Jinak"));
  g.OK->click();
  EXPECT_NE(g.ModalResult(), mrOk);
  // The count starts at the fixture, so it also shows that the first dialog's OK raised no
  // message.
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")));
  EXPECT_EQ(p->PoznamkaKPodkladu, QStringLiteral("Parcela 12"));
}

TEST_F(PodkladyGis, DialogRecognisesSJtskAndCancelsANewBackgroundWithoutAFile) {
  tVlozenyPodkladShp* p = PridejPodklad(P);
  TVlozenyPodkladShpForm f;
  f.Nastav1(p, nullptr, false);
  // The first pair fits S-JTSK; the second and third each spoil one coordinate, so both are needed
  // for the guess.
  struct {
    const char *X, *Y;
    bool Jtsk;
  } posuny[] = {{"-600000", "-1100000", true}, {"-100000", "-1100000", false}, {"-600000", "-500000", false},
                {"0", "0", false}};
  for (const auto& c : posuny) {
    f.ePosunX->setText(QString::fromLatin1(c.X));
    f.ePosunY->setText(QString::fromLatin1(c.Y));
    EXPECT_EQ(f.Jtsk.Odhadnut, c.Jtsk) << c.X << " " << c.Y;
    EXPECT_EQ(f.aPrevzitDoporuceneOtoceni->isEnabled(), c.Jtsk);
    EXPECT_EQ(f.eRotaceDoporucena->text().isEmpty(), !c.Jtsk);
  }
  // The loop ended on (0, 0), where no rotation is recommended, so the recognised position is
  // entered again.
  f.ePosunX->setText(QStringLiteral("-600000"));
  f.ePosunY->setText(QStringLiteral("-1100000"));
  // Cancel in the rotation question keeps the dialog open; then Yes takes the
  // recommendation and No leaves the plot without a GPS position.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Storno});
  f.OK->click();
  EXPECT_NE(f.ModalResult(), mrOk);
  // The answers are used up in the order of the questions: rotation first, GPS position second.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano, tTlacitko::Ne});
  f.OK->click();
  ASSERT_EQ(f.ModalResult(), mrOk);
  // For these shifts the terms are 4.9542 and 1.2944, so the recommended rotation is about
  // −6.2486°.
  EXPECT_NEAR(p->Rotace, -(600000 * 8.257e-6 + 600000 * 2.373 / 1100000), 1e-5);
  EXPECT_FALSE(P.Vykres->JeGpsPoziceZadana());

  tVlozenyPodkladShp novy(&P);
  TVlozenyPodkladShpForm g;
  g.Nastav1(&novy, nullptr, true);
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  EXPECT_FALSE(g.NajitSoubor());
  // Queued events are run before the result is read, so that a cancel still waiting in the queue
  // takes effect.
  QCoreApplication::processEvents();
  EXPECT_EQ(g.ModalResult(), mrCancel);
  NaplanujModalniKrok([](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(Parcela());
    UkonciModalne(d, mrOk);
  });
  EXPECT_TRUE(g.NajitSoubor());
  // The note was empty, so it takes the file's name without its extension.
  EXPECT_EQ(g.ePoznamkaKPodkladu->text(), QStringLiteral("parcela"));
  EXPECT_EQ(g.eX1->text().isEmpty(), false);
  EXPECT_NE(g.eX1->text(), QStringLiteral("*"));
}

TEST_F(PodkladyGis, ListAddsSetsSwitchesAndRemovesBackgrounds) {
  TPripojeneGisFrmForm f;
  f.Nastav(&P, nullptr);
  // Row 0 holds the headings, and one row stays below it even when the list is empty. One
  // background gives the same two rows, which is why the end of the test asks PocetPodkladu too.
  EXPECT_EQ(f.Grid->rowCount(), 2);
  // The headings of the narrow switch columns show whole, on two lines where they need them.
  const QFontMetrics pismo(f.Grid->font());
  for (const int s : {1, 2}) {
    const QString nadpis = f.Grid->item(0, s)->text();
    EXPECT_GE(f.Grid->rowHeight(0),
              pismo.boundingRect(QRect(0, 0, f.Grid->columnWidth(s) - 8, 1000), Qt::TextWordWrap, nadpis).height())
        << nadpis.toStdString();
  }
  for (QAction* a : {f.aNastavit, f.aOdstranit, f.aZobrazit2D, f.aZobrazit3D, f.aZobrazitVse2D, f.aNezobrazitNic3D})
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_TRUE(f.aPridat->isEnabled());
  EXPECT_TRUE(f.eStavGps->text().startsWith(QStringLiteral("GPS pozice pozemku není zadaná")));

  // Cancelled: nothing added.
  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  f.aPridat->trigger();
  EXPECT_EQ(P.VsechnyPrvky->GetCount(), 0);
  EXPECT_FALSE(f.Zmeneno);

  // Added under what the plan already holds.
  auto* cara = new tKresleniUsecka(&P);
  Boolean ok = false;
  P.PridejPrvek(*P.VsechnyPrvky, std::unique_ptr<tObjektTV>(cara), true, ok);
  NaplanujModalniKrok([](QDialog& d) {
    auto& dialog = dynamic_cast<TVlozenyPodkladShpForm&>(d);
    // The steps nest as the dialogs do: the one for the file dialog has to be planned before
    // NajitSoubor, which blocks until that dialog closes.
    NaplanujModalniKrok([](QDialog& soubor) {
      static_cast<QFileDialog&>(soubor).selectFile(Parcela());
      UkonciModalne(soubor, mrOk);
    });
    dialog.NajitSoubor();
    dialog.ePosunX->setText(QStringLiteral("1000"));
    dialog.OK->click();
  });
  f.aPridat->trigger();
  ASSERT_EQ(P.VsechnyPrvky->GetCount(), 2);
  auto* p = dynamic_cast<tVlozenyPodkladShp*>(P.VsechnyPrvky->GetItem(0));
  ASSERT_TRUE(p) << "the background goes under the line";
  EXPECT_EQ(p->PosunX, 1000);
  EXPECT_EQ(p->PoznamkaKPodkladu, QStringLiteral("parcela"));
  EXPECT_TRUE(f.Zmeneno);
  EXPECT_TRUE(P.PouzityRozsireneFunkce);
  EXPECT_EQ(f.Grid->currentRow(), 1);
  EXPECT_EQ(f.Grid->item(1, 0)->text(), QStringLiteral("parcela"));
  EXPECT_EQ(f.Grid->item(1, 3)->text(), QStringLiteral("parcela.shp - ") + Parcela());
  EXPECT_TRUE(f.aOdstranit->isEnabled());

  // Set up again through the dialog.
  NaplanujModalniKrok([](QDialog& d) {
    auto& dialog = dynamic_cast<TVlozenyPodkladShpForm&>(d);
    dialog.ePoznamkaKPodkladu->setText(QStringLiteral("Sousedé"));
    dialog.OK->click();
  });
  f.aNastavit->trigger();
  EXPECT_EQ(f.Grid->item(1, 0)->text(), QStringLiteral("Sousedé"));

  // Switches.
  f.aZobrazit3D->trigger();
  EXPECT_TRUE(p->Zobrazit3D);
  EXPECT_EQ(f.Grid->item(1, 2)->text(), QStringLiteral("Ano"));
  f.aNezobrazitNic2D->trigger();
  EXPECT_FALSE(p->Zobrazit2D);

  // Removing asks with the note and the file; No keeps it.
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ne});
  f.aOdstranit->trigger();
  ASSERT_EQ(ZaznamDialogu().Texty().size(), 1);
  EXPECT_EQ(ZaznamDialogu().Texty()[0],
            QStringLiteral("Opravdu chcete odstranit připojený podklad (Sousedé, ") + Parcela() + QStringLiteral(")?"));
  EXPECT_EQ(P.VsechnyPrvky->GetCount(), 2);
  ZaznamDialogu().NastavOdpovedi({tTlacitko::Ano});
  // From here p is no longer in the project, so only counts are checked.
  f.aOdstranit->trigger();
  EXPECT_EQ(P.VsechnyPrvky->GetCount(), 1);
  EXPECT_EQ(f.PocetPodkladu(), 0);
  EXPECT_EQ(f.Grid->rowCount(), 2);
}

TEST_F(PodkladyGis, ListClosesWithOkOnlyAfterAChange) {
  PridejPodklad(P);
  // The second case triggers an action that alters no value, and the list still ends with
  // mrCancel: what counts is a change, not a click.
  struct {
    const char* Popis;
    std::function<void(TPripojeneGisFrmForm&)> Udelej;
    TModalResult Vysledek;
    bool Povoleno;
  } pripady[] = {
      {"nothing", [](TPripojeneGisFrmForm&) {}, mrCancel, true},
      {"all shown that were shown", [](TPripojeneGisFrmForm& f) { f.aZobrazitVse2D->trigger(); }, mrCancel, true},
      {"the project's switch", [](TPripojeneGisFrmForm& f) { f.ePovolitZobrazeni->click(); }, mrOk, false},
      {"a click on the 3D cell", [](TPripojeneGisFrmForm& f) { emit f.Grid->cellClicked(1, 2); }, mrOk, true},
  };
  for (const auto& c : pripady) {
    // The third case turns this switch off in the shared project, so it is set again each time.
    // The new form likewise starts with no change noted.
    P.PripojeneGisZobrazit = true;
    TPripojeneGisFrmForm f;
    f.Nastav(&P, nullptr);
    NaplanujModalniKrok([&](QDialog&) {
      c.Udelej(f);
      f.aZavrit->trigger();
    });
    EXPECT_EQ(f.ShowModal(), c.Vysledek) << c.Popis;
    EXPECT_EQ(P.PripojeneGisZobrazit, c.Povoleno) << c.Popis;
  }
}
