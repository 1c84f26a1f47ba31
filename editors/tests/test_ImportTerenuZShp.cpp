// Terrain points and lines from the 3D lines of a shapefile background, driven through
// the dialog the list of GIS backgrounds opens.
#include "editors/ImportTerenuZShpForm.h"

#include "canvas/Platno.h"
#include "core/Format.h"
#include "editors/PripojeneGisFrmForm.h"
#include "editors/tests/ImportTerenuTestu.h"
#include "elements/StavProgramu.h"
#include "elements/Vykres.h"
#include "exchange/EsriShp.h"
#include "exchange/VlozenyPodkladShp.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/tests/ProjektTestu.h"
#include "resources/Vrstvy.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/ImportBodu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/UseckaTerenu.h"
#include "testing/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// File coordinates lie 1000 m east and 2000 m north of the plan's.
constexpr double kShpPosunX = 1000, kShpPosunY = 2000;

// Takes the parts in plan coordinates and stores them in file coordinates, so that tests can be
// written with small numbers: plan point (15, -2) goes into the file as (1015, 1998). Each inner
// list becomes one part of the same polyline; heights and the fourth value pass unchanged.
std::unique_ptr<tEsriPolylineZ> ShpCaraZ(Integer aPoradi, std::initializer_list<std::vector<tEsriXYZMPoint>> aCasti) {
  auto c = std::make_unique<tEsriPolylineZ>(aPoradi);
  // The part is taken by value because the elements of an initializer_list are const and the
  // points are shifted in place below.
  for (std::vector<tEsriXYZMPoint> cast : aCasti) {
    for (tEsriXYZMPoint& b : cast) {
      b.X += kShpPosunX;
      b.Y += kShpPosunY;
    }
    c->PridejBody(cast);
  }
  return c;
}

// A survey of two 3D lines: the first with parts A (0,0,301)-(10,0,302)-(10,10,303) and
// B, which runs A's first segment back from within half a millimetre of its end; the
// second with parts C (15,-2,303)-(25,2,304) and D (30,5,305)-(30,0,0), whose last
// point was surveyed without a height.
QString ShpZamereni() {
  // The path is kept in a static, so the survey is written on the first call and later calls in
  // the same process share that file. A test must therefore not alter it.
  static QString soubor;
  if (!soubor.isEmpty()) return soubor;
  soubor = DocasnaSlozkaTestu() + QStringLiteral("zamereni_z.shp");
  tEsriShp m;
  // Part B starts 0.5 mm past A's corner at x = 10. That small gap makes the import show that it
  // joins near points, not just identical ones.
  m.Pridej(ShpCaraZ(0, {{{0, 0, 301, 0}, {10, 0, 302, 0}, {10, 10, 303, 0}}, {{10.0005, 0, 302, 0}, {0, 0, 301, 0}}}),
           true);
  m.Pridej(ShpCaraZ(1, {{{15, -2, 303, 0}, {25, 2, 304, 0}}, {{30, 5, 305, 0}, {30, 0, 0, 0}}}), true);
  m.ZapisDoSouboru(soubor, {});
  return soubor;
}

// A plot outline without heights: nothing for the terrain.
QString ShpBezVysek() {
  // Written once per process and shared, as in ShpZamereni.
  static QString soubor;
  if (!soubor.isEmpty()) return soubor;
  soubor = DocasnaSlozkaTestu() + QStringLiteral("hranice_2d.shp");
  tEsriShp m;
  // The plain polyline type carries no Z. Its points are given directly in file coordinates, so
  // (1000, 2000) is the plan's origin under the shift that Podklad sets.
  auto c = std::make_unique<tEsriPolyline>(0);
  c->PridejBody({{1000, 2000}, {1010, 2000}});
  m.Pridej(std::move(c), true);
  m.ZapisDoSouboru(soubor, {});
  return soubor;
}

// Does its work in the constructor so that, as the fixture's first member, it prepares the
// environment before the project is built.
struct tShpProstredi {
  tShpProstredi() { PripravTestovaciProstredi(); }
};

class ImportTerenuZShp : public ::testing::Test {
protected:
  // The initialisers lean on the order in which the members are declared: the terrain needs a
  // finished Pr, and the window takes the terrain's element list and Zaznam.
  ImportTerenuZShp()
      : Teren(static_cast<tTeren*>(Pr.Teren->Pridej(std::make_unique<tTeren>(&Pr)))),
        Okno(Pr, Teren->Prvky.get(), toTeren, Zaznam, QStringLiteral("teren")) {
    // A layer is added just when the project has none, so that the working layer 0 set next names
    // an existing one.
    if (Pr.Vrstvy->Count() == 0) Pr.Vrstvy->Add(std::make_unique<tVrstvaObj>());
    Pr.PracovniVrstva = 0;
    Teren->Nazev = QStringLiteral("Zahrada");
    Platno.AktTeren = Teren;
    Okno.NastavPlatno(&Platno);
  }
  // The dialog record is shared by the tests, and several of them count its messages, so each test
  // starts with it empty.
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  void TearDown() override { ZrusModalniKroky(); }

  // Adds a background whose shift cancels the one in ShpCaraZ: file point (1010, 2000) shows at
  // plan (10, 0). The project takes ownership; the returned pointer is for the test to adjust the
  // background and hand it to the dialog.
  tVlozenyPodkladShp* Podklad(const QString& aSoubor, const QString& aPoznamka = QStringLiteral("Zaměření")) {
    auto p = std::make_unique<tVlozenyPodkladShp>(&Pr);
    p->Soubor = aSoubor;
    p->PoznamkaKPodkladu = aPoznamka;
    p->PosunX = kShpPosunX;
    p->PosunY = kShpPosunY;
    Boolean ok = false;
    return static_cast<tVlozenyPodkladShp*>(Pr.PridejPrvek(*Pr.VsechnyPrvky, std::move(p), true, ok));
  }

  // A terrain line already in the model from (20, -5) to (20, 5).
  void ExistujiciUsecka() {
    tVolbyImportuBodu volby;
    // The pair {1, 2} names the two points by the numbers given to them just before. The
    // conversion passes x and y through unchanged, so the line lands in plan coordinates exactly
    // as written.
    ImportujBody(Pr, nullptr, *Teren, {{1, 20, -5, 1, {}}, {2, 20, 5, 1, {}}}, {{1, 2}}, volby,
                 [](const tJtskBodObj& b, Double& x, Double& y) {
                   x = b.x;
                   y = b.y;
                   return true;
                 });
  }

  // "x y z" of the points, "P" after auxiliary ones, sorted.
  QStringList Body() const {
    // The terrain's list mixes points and lines, so the cast picks out the points. Sorting as text
    // makes the result independent of the order in which the import added them.
    QStringList v;
    for (Integer i = 0; i < Teren->Prvky->GetCount(); ++i)
      if (auto* b = dynamic_cast<tBodTerenu*>(Teren->Prvky->GetItem(i)))
        v << QStringLiteral("%1 %2 %3%4").arg(b->X).arg(b->Y).arg(b->Z).arg(b->Pomocny ? "P" : "");
    v.sort();
    return v;
  }
  // "x,y-x,y" of the lines, ends sorted, sorted.
  QStringList Usecky() const {
    // Lines refer to their ends by element id, so a first pass collects the points by id. A line
    // can then be resolved wherever it stands in the list.
    std::map<Integer, QString> body;
    for (Integer i = 0; i < Teren->Prvky->GetCount(); ++i)
      if (auto* b = dynamic_cast<tBodTerenu*>(Teren->Prvky->GetItem(i)))
        body[b->IdPrvku()] = QStringLiteral("%1,%2").arg(b->X).arg(b->Y);
    QStringList v;
    for (Integer i = 0; i < Teren->Prvky->GetCount(); ++i)
      if (auto* u = dynamic_cast<tUseckaTerenu*>(Teren->Prvky->GetItem(i))) {
        // Sorting the two ends makes the direction of a line irrelevant: one drawn from (20, 5) to
        // (20, -5) also reads "20,-5-20,5". An id without a point would give an empty end and fail
        // the comparison.
        QStringList konce{body[u->b1], body[u->b2]};
        konce.sort();
        v << konce.join(u'-');
      }
    v.sort();
    return v;
  }

  // Joins six labels in a fixed order: points with a height, points without, lowest and highest
  // absolute height, lowest and highest relative height. The program's decimal separator is
  // replaced by a comma so that the expected texts hold under either setting.
  static QString Statistika(const TImportTerenuZShpForm& f) {
    QStringList t;
    for (QLabel* l : {f.ePocetBoduSVyskou, f.ePocetBoduBezVysky, f.eAbsVyskaMin, f.eAbsVyskaMax, f.eRelVyskaMin,
                      f.eRelVyskaMax})
      t << l->text();
    return t.join(u'|').replace(FormatSettings().DecimalSeparator, u',');
  }
  // Both pictures are brought to one pixel format first, because QImage counts images of different
  // formats as unequal even when they look the same.
  static bool Ukazuje(const QLabel* aObrazek, Boolean aNabizi) {
    return aObrazek->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
           TImportTerenuZShpForm::ObrazekNabidky(aNabizi).convertToFormat(QImage::Format_ARGB32);
  }

  // Members are built in this order and destroyed in reverse, so the window and the canvas go
  // before the project they work on.
  tShpProstredi Prostredi;
  tProjekt Pr;
  // Not owned here: the terrain belongs to the project's list, to which the constructor adds it.
  tTeren* Teren;
  QStringList Zaznam;
  tTestOknoProjektu Okno;
  tPlatno Platno;
};

}  // namespace

TEST_F(ImportTerenuZShp, GdalReadsTheSurveyWhoseVerticesAndSegmentsBecomeTerrainPointsAndLines) {
  QString vystup;
  int kod = 0;
  // The checks of the file by the outside tool run only when OgrInfo returns true; otherwise the
  // test goes straight on to the import.
  if (OgrInfo(ShpZamereni(), vystup, kod, {QStringLiteral("-ro"), QStringLiteral("-al")})) {
    EXPECT_EQ(kod, 0) << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("Feature Count: 2"))) << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral(
        "MULTILINESTRING ZM ((1015 1998 303 0,1025 2002 304 0),(1030 2005 305 0,1030 2000 0 0))")))
        << vystup.toStdString();
  }
  tVlozenyPodkladShp* podklad = Podklad(ShpZamereni());
  ExistujiciUsecka();
  // Taken after the existing line was added, so undo has to return to that line and its two
  // points, not to an empty terrain.
  const QStringList puvodniBody = Body(), puvodniUsecky = Usecky();
  const auto serazene = [](QStringList aSeznam) {
    aSeznam.sort();
    return aSeznam;
  };
  // Heights are the file's less 300, so 301 gives 1. The survey's nine vertices make seven points,
  // as both of B's fall on A's; the two ends of the existing line bring the list to nine.
  const QStringList vsechnyBody = serazene({"0 0 1", "10 0 2", "10 10 3", "15 -2 3", "20 -5 1", "20 5 1",
                                "25 2 4", "30 0 0P", "30 5 5"});
  // B's points fall on A's; B's segment is A's first; C crosses the line at x = 20; D
  // and the parts' joins would end at the auxiliary point or span parts.
  const QStringList noveUsecky = serazene({"0,0-10,0", "10,0-10,10", "20,-5-20,5"});
  // The second case ticks segments alone and still expects the points, since a terrain line needs
  // points at its ends. Six normal points are A's three, C's two and D's first; the auxiliary one
  // is D's last.
  const struct {
    const char* Nazev;
    bool Body, Usecky;
    QStringList OcekavaneBody, OcekavaneUsecky;
    const char* Zprava;
  } pripady[] = {
      {"points", true, false, vsechnyBody, puvodniUsecky, "normálních bodů: 6, počet přidaných pomocných bodů: 1."},
      {"segments bring their points", false, true, vsechnyBody, noveUsecky,
       "normálních bodů: 6, počet přidaných pomocných bodů: 1."},
      {"both", true, true, vsechnyBody, noveUsecky, "normálních bodů: 6, počet přidaných pomocných bodů: 1."},
      {"nothing ticked", false, false, puvodniBody, puvodniUsecky,
       "normálních bodů: 0, počet přidaných pomocných bodů: 0."},
  };
  for (const auto& p : pripady) {
    ZaznamDialogu().Vymaz();
    TImportTerenuZShpForm f;
    f.Nastav(&Pr, &Okno, podklad);
    EXPECT_EQ(f.eShp->currentText(), QStringLiteral("Zaměření (") + ShpZamereni() + u')');
    EXPECT_EQ(f.eTeren->text(), QStringLiteral("Zahrada"));
    // The dialog is never shown here, so isVisible would be false in either case. isVisibleTo
    // tells whether the notice would appear together with the form.
    EXPECT_FALSE(f.eSpustitZTerenu->isVisibleTo(&f));
    f.eNadmorskaVyskaNuly->setText(QStringLiteral("300"));
    f.SpocitejStatistiku();
    f.ZobrazStatistiku();
    // Eight counts the file's vertices with a height, before B's are merged with A's. The range
    // runs from 301 to 305, less 300 from 1 to 5; the ninth vertex would have pulled the minimum
    // down to 0.
    EXPECT_EQ(Statistika(f), QStringLiteral("8|1|301,000|305,000|1,000|5,000"))
        << "the point without a height stays out of the range";
    EXPECT_TRUE(Ukazuje(f.imgPoskytujeBody, true));
    EXPECT_TRUE(Ukazuje(f.imgPoskytujeUsecky, true));
    f.eImportovatBody->setChecked(p.Body);
    f.eImportovatUsecky->setChecked(p.Usecky);

    const Integer kroky = Pr.UndoData->AktPozice;
    f.aOkExecute();
    EXPECT_EQ(f.ModalResult(), mrOk) << p.Nazev;
    EXPECT_EQ(Body(), p.OcekavaneBody) << p.Nazev;
    EXPECT_EQ(Usecky(), p.OcekavaneUsecky) << p.Nazev;
    ASSERT_EQ(ZaznamDialogu().Texty().size(), 1) << p.Nazev;
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith(
        QStringLiteral("Přidávání bodů do terénu \"Zahrada\" dokončeno. Počet přidaných ")));
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].endsWith(QString::fromUtf8(p.Zprava))) << ZaznamDialogu().Texty()[0].toStdString();

    // With nothing ticked there may be no step to take back, so undo runs just when the position
    // moved. It also restores the terrain for the next case.
    if (Pr.UndoData->AktPozice > kroky) {
      EXPECT_EQ(Pr.UndoData->AktPozice, kroky + 1) << p.Nazev;
      Pr.Undo(Okno);
    }
    EXPECT_EQ(Body(), puvodniBody) << p.Nazev << ": one undo step takes every point back";
    EXPECT_EQ(Usecky(), puvodniUsecky) << p.Nazev;
  }
}

TEST_F(ImportTerenuZShp, PointsLandWhereTheBackgroundShowsThemAboveTheAltitudeOfZero) {
  tVlozenyPodkladShp* podklad = Podklad(ShpZamereni());
  // Shift and rotation differ from those the file was made with, so the expected positions are
  // asked of the background itself instead of being written as numbers.
  podklad->PosunX = 990;
  podklad->PosunY = 2005;
  podklad->PosunZ = 0.5;
  podklad->Rotace = 30;
  // Set before Nastav, which is expected to offer the drawing's altitude in the entry without
  // anyone typing it.
  Pr.Vykres->NadmorskaVyskaNuly = 300;
  TImportTerenuZShpForm f;
  f.Nastav(&Pr, &Okno, podklad);
  EXPECT_EQ(f.eNadmorskaVyskaNuly->text(), QStringLiteral("300"));
  f.eImportovatBody->setChecked(true);
  f.aOkExecute();
  // Part A's heights less the altitude 300 and the shift 0.5: 301 gives 0.5, 302 gives 1.5 and 303
  // gives 2.5.
  const double vysky[] = {0.5, 1.5, 2.5};
  for (Integer i = 0; i < 3; ++i) {
    const tBodCary naPlanu = podklad->DejBodCary(0, i);
    // Without this flag a vertex that had no terrain point near it would skip the height check and
    // pass unnoticed.
    bool nalezen = false;
    for (Integer j = 0; j < Teren->Prvky->GetCount(); ++j)
      if (auto* b = dynamic_cast<tBodTerenu*>(Teren->Prvky->GetItem(j));
          b && std::hypot(b->X - naPlanu.v.xx, b->Y - naPlanu.v.yy) < 1e-9) {
        nalezen = true;
        EXPECT_NEAR(b->Z, vysky[i], 1e-9) << "the height less the background's shift and the altitude of zero";
      }
    EXPECT_TRUE(nalezen) << "vertex " << i << " at " << naPlanu.v.xx << ", " << naPlanu.v.yy;
  }
}

TEST_F(ImportTerenuZShp, WrongEntriesAndBackgroundsWithoutHeightsImportNothing) {
  tVlozenyPodkladShp* zamereni = Podklad(ShpZamereni());
  {
    // Without an altitude of zero the heights show unchanged as relative ones.
    TImportTerenuZShpForm f;
    f.Nastav(&Pr, &Okno, zamereni);
    f.SpocitejStatistiku();
    f.ZobrazStatistiku();
    EXPECT_EQ(Statistika(f), QStringLiteral("8|1|301,000|305,000|301,000|305,000"));
  }
  // The first lambda builds a new dialog at each call, with a null background standing for none
  // selected. The second confirms that nothing was imported; it can ask for an empty terrain
  // because this test adds no existing line.
  OverChybnaZadaniImportu(
      QStringLiteral("Nejprve je třeba vybrat, ze kterého podkladu se má import provést."),
      [&](bool aVybrat) {
        auto f = std::make_unique<TImportTerenuZShpForm>();
        f->Nastav(&Pr, &Okno, aVybrat ? zamereni : nullptr);
        f->eImportovatBody->setChecked(true);
        return f;
      },
      [&] { return Body().empty(); });

  // Lines without heights offer nothing; a missing file says why.
  tVlozenyPodkladShp* hranice = Podklad(ShpBezVysek());
  tVlozenyPodkladShp* chybi = Podklad(DocasnaSlozkaTestu() + QStringLiteral("neni_tu.shp"));
  for (tVlozenyPodkladShp* podklad : {hranice, chybi}) {
    ZaznamDialogu().Vymaz();
    TImportTerenuZShpForm f;
    f.Nastav(&Pr, &Okno, podklad);
    f.SpocitejStatistiku();
    f.ZobrazStatistiku();
    EXPECT_EQ(Statistika(f), QStringLiteral("0|0|-|-|-|-"));
    EXPECT_TRUE(Ukazuje(f.imgPoskytujeBody, false));
    EXPECT_TRUE(Ukazuje(f.imgPoskytujeUsecky, false));
    // A readable file without heights is a normal case and stays silent, while the missing file
    // gives one message.
    EXPECT_EQ(ZaznamDialogu().Texty().size(), podklad == chybi ? 1 : 0);
    if (podklad == chybi) EXPECT_TRUE(ZaznamDialogu().Texty()[0].contains(QStringLiteral("neni_tu.shp")));
  }
}

TEST_F(ImportTerenuZShp, TheGisListStartsItOnlyFromATerrainWindow) {
  InicializujStavProgramu({});
  // Added first, the outline takes row 1 of the list and index 0 of the dialog's choice. The
  // survey then has row 2 and index 1, so a dialog that ignored the selection would show the wrong
  // background.
  Podklad(ShpBezVysek(), QStringLiteral("Hranice"));
  tVlozenyPodkladShp* zamereni = Podklad(ShpZamereni());
  QStringList zaznamPlanu;
  tTestOknoProjektu plan(Pr, Pr.VsechnyPrvky.get(), toPudorys, zaznamPlanu, QStringLiteral("plan"));
  TImportTerenuZShpForm zPlanu;
  zPlanu.Nastav(&Pr, &plan, zamereni);
  EXPECT_TRUE(zPlanu.eSpustitZTerenu->isVisibleTo(&zPlanu));
  EXPECT_FALSE(zPlanu.btnOk->isEnabled());
  EXPECT_EQ(zPlanu.eTeren->text(), QStringLiteral("-"));

  TPripojeneGisFrmForm seznam;
  seznam.Nastav(&Pr, &Okno);
  // ShowModal blocks until the list closes, so both steps are planned beforehand. The first runs
  // in the list and opens the import; the second runs in the import dialog.
  NaplanujModalniKrok([&](QDialog&) {
    seznam.Grid->setCurrentCell(0, 0);
    EXPECT_FALSE(seznam.aImportTerenu->isEnabled()) << "the heading row holds no background";
    seznam.Grid->setCurrentCell(2, 0);
    ASSERT_TRUE(seznam.aImportTerenu->isEnabled());
    seznam.aImportTerenu->trigger();
  });
  NaplanujModalniKrok([&](QDialog& d) {
    // The cast to a reference throws if the dialog that opened is another one.
    auto& f = dynamic_cast<TImportTerenuZShpForm&>(d);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Import terénních modelací z SHP podkladu"));
    EXPECT_EQ(f.eShp->currentIndex(), 1) << "the background selected in the list";
    // The test does not call SpocitejStatistiku here, so the count shows that the opened dialog
    // fills in its statistics itself.
    EXPECT_EQ(f.ePocetBoduSVyskou->text(), QStringLiteral("8"));
    f.eNadmorskaVyskaNuly->setText(QStringLiteral("300"));
    f.eImportovatBody->setChecked(true);
    f.btnOk->click();
  });
  seznam.ShowModal();
  EXPECT_FALSE(seznam.isVisible()) << "the list closes after the import";
  // Six normal points and one auxiliary, with no existing line in this test.
  EXPECT_EQ(Body().size(), 7);
}
