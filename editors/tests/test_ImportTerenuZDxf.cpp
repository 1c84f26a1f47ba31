// Terrain points from the POINT entities of an attached DXF background, driven through
// the dialog the background list opens.
#include "editors/ImportTerenuZDxfForm.h"

#include "canvas/Platno.h"
#include "core/Format.h"
#include "editors/PripojeneDxfFrmForm.h"
#include "editors/tests/ImportTerenuTestu.h"
#include "elements/StavProgramu.h"
#include "elements/Vykres.h"
#include "exchange/Dxf.h"
#include "exchange/DxfSeznam.h"
#include "platform/ModalniBeh.h"
#include "project/Projekt.h"
#include "project/UndoZaznamy.h"
#include "project/VlastnenePrvky.h"
#include "project/tests/ProjektTestu.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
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

// Installs the factory of attached drawings before the project is made.
struct tTovarnaDxf {
  tTovarnaDxf() {
    PripravTestovaciProstredi();
    NastavTovarnuPripojenychDxf(&VytvorDxfList);
  }
  // The factory is global, so it is taken away again and later tests do not inherit it.
  ~tTovarnaDxf() { NastavTovarnuPripojenychDxf(nullptr); }
};

// A project with one terrain shown in a terrain window. Tests attach drawings with Podklad, run
// the dialog on them and read the resulting points back with Body.
class ImportTerenuZDxf : public ::testing::Test {
protected:
  // The initialisers use one another: the terrain is made in Pr, and the window needs both. The
  // project owns the terrain; the member Teren only points to it.
  ImportTerenuZDxf()
      : Teren(static_cast<tTeren*>(Pr.Teren->Pridej(std::make_unique<tTeren>(&Pr)))),
        Okno(Pr, Teren->Prvky.get(), toTeren, Zaznam, QStringLiteral("teren")) {
    Teren->Nazev = QStringLiteral("Zahrada");
    Platno.AktTeren = Teren;
    Okno.NastavPlatno(&Platno);
  }
  // The record of messages is shared by all tests, and some here count its entries.
  void SetUp() override { ZaznamDialogu().Vymaz(); }
  // A planned step that no dialog used up would otherwise run in a dialog of the next test.
  void TearDown() override { ZrusModalniKroky(); }

  // A drawing of POINT entities at (x, y, z), attached to the project.
  tDxf& Podklad(std::initializer_list<std::array<double, 3>> aBody) {
    // DXF text is pairs of lines, a group code and its value: 0 starts an entity, 8 is its layer,
    // 10, 20 and 30 are x, y and z. Plain %1 places write a decimal point in any locale, as the
    // format requires.
    QByteArray text = "0\nSECTION\n2\nENTITIES\n";
    for (const auto& b : aBody)
      text += QStringLiteral("0\nPOINT\n8\n0\n10\n%1\n20\n%2\n30\n%3\n").arg(b[0]).arg(b[1]).arg(b[2]).toUtf8();
    text += "0\nENDSEC\n0\nEOF\n";
    auto d = std::make_unique<tDxf>();
    d->LoadFromMemory(std::span<const char>(text.constData(), size_t(text.size())), nullptr, false);
    d->pFile.Soubor = QStringLiteral("zamereni.dxf");
    d->pFile.Komentar = QStringLiteral("Zaměření");
    // Taken before the move: the list then owns the drawing, but the object stays at its address,
    // so the returned reference holds while the list keeps it.
    tDxf& o = *d;
    Seznam().Add(std::move(d));
    return o;
  }
  // The cast throws if the project was made without the factory installed, which is why Tovarna
  // precedes Pr.
  tDxfList& Seznam() { return dynamic_cast<tDxfList&>(*Pr.PripojeneDXF); }

  // Sorted by X, because the tests give their points with rising X and can then compare them by
  // index. Elements that are not terrain points are left out.
  std::vector<tBodTerenu*> Body() const {
    std::vector<tBodTerenu*> v;
    for (Integer i = 0; i < Teren->Prvky->GetCount(); ++i)
      if (auto* b = dynamic_cast<tBodTerenu*>(Teren->Prvky->GetItem(i))) v.push_back(b);
    std::sort(v.begin(), v.end(), [](const tBodTerenu* a, const tBodTerenu* b) { return a->X < b->X; });
    return v;
  }

  // The statistics in one string: points with a height, points without, lowest and highest
  // altitude, lowest and highest relative height.
  static QString Texty(const TImportTerenuZDxfForm& f) {
    QStringList t;
    for (QLabel* l : {f.ePocetBoduSVyskou, f.ePocetBoduBezVysky, f.eAbsVyskaMin, f.eAbsVyskaMax, f.eRelVyskaMin,
                      f.eRelVyskaMax})
      t << l->text();
    return t.join(u'|');
  }

  // First member, so it is built before the project and destroyed after it.
  tTovarnaDxf Tovarna;
  tProjekt Pr;
  tTeren* Teren;
  QStringList Zaznam;
  tTestOknoProjektu Okno;
  tPlatno Platno;
};

// Numbers of the expected texts are written with a decimal comma.
QString VMistnimZapisu(const char* aText) {
  // Replaces every comma, so the texts passed in may use it only as the decimal sign.
  return QString::fromUtf8(aText).replace(u',', FormatSettings().DecimalSeparator);
}

}  // namespace

TEST_F(ImportTerenuZDxf, HeightsAboveTheAltitudeOfZeroWithPointsWithoutHeightAsAuxiliary) {
  // With zero at 300 m the heights become 1.2 and 0; the third point, with height 0, is the one
  // whose meaning the options decide.
  tDxf& d = Podklad({{1, 0, 301.2}, {2, 0, 300}, {3, 0, 0}});
  const struct {
    const char* Nazev;
    bool NuloveJenPomocne, VsechnyJenPomocne;
    const char* Statistika;
    std::array<double, 3> Z;
    std::array<bool, 3> Pomocne;
    const char* Zprava;
  } pripady[] = {
      {"height 0 means no height", true, false, "2|1|300,000|301,200|0,000|1,200", {1.2, 0, 0}, {false, false, true},
       "normálních bodů: 2, počet přidaných pomocných bodů: 1."},
      {"height 0 taken as given stays at 0, not at -300", false, false, "3|0|0,000|301,200|-300,000|1,200",
       {1.2, 0, 0}, {false, false, false}, "normálních bodů: 3, počet přidaných pomocných bodů: 0."},
      {"every point auxiliary", true, true, "2|1|300,000|301,200|0,000|1,200", {1.2, 0, 0}, {true, true, true},
       "normálních bodů: 0, počet přidaných pomocných bodů: 3."},
  };
  // Each pass relies on the undo at its end: the terrain must be empty again for the count of
  // three points to hold. In the second case the statistics give 0 - 300 = -300 as the lowest
  // relative height, yet the point itself is made at 0.
  for (const auto& p : pripady) {
    ZaznamDialogu().Vymaz();
    TImportTerenuZDxfForm f;
    f.Nastav(&Pr, &Okno, &d);
    EXPECT_FALSE(f.eSpustitZTerenu->isVisibleTo(&f));
    EXPECT_EQ(f.eDxf->currentText(), QStringLiteral("Zaměření (zamereni.dxf)"));
    EXPECT_EQ(f.eTeren->text(), QStringLiteral("Zahrada"));
    f.eNuloveJenPomocne->setChecked(p.NuloveJenPomocne);
    f.eVsechnyJenPomocne->setChecked(p.VsechnyJenPomocne);
    f.eNadmorskaVyskaNuly->setText(QStringLiteral("300"));
    // Counting and showing are separate steps: the labels show the new altitude only after both,
    // in this order.
    f.SpocitejStatistiku();
    f.ZobrazStatistiku();
    EXPECT_EQ(Texty(f), VMistnimZapisu(p.Statistika)) << p.Nazev;

    // The position before the import; exactly one step more is expected, however many points are
    // added.
    const Integer kroky = Pr.UndoData->AktPozice;
    f.aOkExecute();
    EXPECT_EQ(f.ModalResult(), mrOk) << p.Nazev;
    EXPECT_EQ(Pr.Vykres->NadmorskaVyskaNuly, 300);
    EXPECT_EQ(Pr.UndoData->AktPozice, kroky + 1) << p.Nazev;
    const auto body = Body();
    ASSERT_EQ(body.size(), 3u) << p.Nazev;
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(body[i]->Z, p.Z[i], 1e-9) << p.Nazev << " point " << i;
      EXPECT_EQ(body[i]->Pomocny, p.Pomocne[i]) << p.Nazev << " point " << i;
    }
    ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith(
        QStringLiteral("Přidávání bodů do terénu \"Zahrada\" dokončeno. Počet přidaných ")));
    EXPECT_TRUE(ZaznamDialogu().Texty()[0].endsWith(QString::fromUtf8(p.Zprava))) << ZaznamDialogu().Texty()[0].toStdString();

    Pr.Undo(Okno);
    EXPECT_TRUE(Body().empty()) << "one undo step takes every point back";
  }
}

TEST_F(ImportTerenuZDxf, PointsLandWhereTheDrawingShowsThemInThePlan) {
  // By the expected result the drawing is divided, shifted, then turned: 11000 / 1000 - 10 = 1 and
  // 20000 / 1000 - 20 = 0, and the turn by 90 takes (1, 0) to (0, -1). Shifting after the turn
  // would end elsewhere.
  tDxf& d = Podklad({{11000, 20000, 302000}});
  d.pZobrazeni.Delitel = 1000;
  d.pZobrazeni.PosunX = 10;
  d.pZobrazeni.PosunY = 20;
  d.pZobrazeni.PosunZ = 1;
  d.pZobrazeni.Rotace = 90;
  Pr.Vykres->NadmorskaVyskaNuly = 300;
  TImportTerenuZDxfForm f;
  f.Nastav(&Pr, &Okno, &d);
  // An altitude the plan already has is offered in the dialog, so the import below runs without
  // typing it.
  EXPECT_EQ(f.eNadmorskaVyskaNuly->text(), QStringLiteral("300"));
  f.aOkExecute();
  const auto body = Body();
  ASSERT_EQ(body.size(), 1u);
  EXPECT_NEAR(body[0]->X, 0, 1e-9);
  EXPECT_NEAR(body[0]->Y, -1, 1e-9);
  EXPECT_NEAR(body[0]->Z, 1, 1e-9) << "302 m less the 1 m shift, above 300";
}

TEST_F(ImportTerenuZDxf, WrongEntriesStopTheImportWithTheirMessage) {
  tDxf& d = Podklad({{1, 0, 301}});
  {
    // Without an altitude of zero the heights show unchanged as relative ones.
    TImportTerenuZDxfForm f;
    f.Nastav(&Pr, &Okno, &d);
    f.SpocitejStatistiku();
    f.ZobrazStatistiku();
    EXPECT_EQ(Texty(f), VMistnimZapisu("1|0|301,000|301,000|301,000|301,000"));
  }
  // Cleared so that the last check proves the refused import itself marks the project as changed.
  Pr.SetZmeneno(false);
  OverChybnaZadaniImportu(
      QStringLiteral("Nejprve je třeba vybrat, ze kterého DXF podkladu se má import provést."),
      [&](bool aVybrat) {
        // A new dialog for each attempt; passing nullptr leaves no background selected, which has
        // to give the message above.
        auto f = std::make_unique<TImportTerenuZDxfForm>();
        f->Nastav(&Pr, &Okno, aVybrat ? &d : nullptr);
        return f;
      },
      [&] { return Body().empty(); });
  EXPECT_EQ(Pr.Vykres->NadmorskaVyskaNuly, 300) << "kept though nothing was imported";
  EXPECT_TRUE(Pr.Zmeneno()) << "and the file keeps it";
}

TEST_F(ImportTerenuZDxf, TheBackgroundListStartsItOnlyFromATerrainWindow) {
  InicializujStavProgramu({});
  // The first background is there to be told apart from the second: its only point has height 0,
  // so choosing it by mistake would not give the two points with height expected below.
  Podklad({{1, 0, 0}});
  tDxf& druhy = Podklad({{4, 0, 305}, {5, 0, 306}});
  QStringList zaznamPlanu;
  // The same project seen through a plan window: no terrain to add to, so the dialog shows the
  // notice and keeps OK disabled.
  tTestOknoProjektu plan(Pr, Pr.VsechnyPrvky.get(), toPudorys, zaznamPlanu, QStringLiteral("plan"));
  TImportTerenuZDxfForm zPlanu;
  zPlanu.Nastav(&Pr, &plan, &druhy);
  EXPECT_TRUE(zPlanu.eSpustitZTerenu->isVisibleTo(&zPlanu));
  EXPECT_FALSE(zPlanu.btnOk->isEnabled());
  EXPECT_EQ(zPlanu.eTeren->text(), QStringLiteral("-"));

  TPripojeneDxfFrmForm seznam;
  seznam.Nastav(&Pr, &Okno);
  // Both steps are planned before ShowModal, which blocks. The first runs in the list and opens
  // the import dialog by its trigger; the second then runs in that dialog.
  NaplanujModalniKrok([&](QDialog&) {
    // Row 2 of the grid is the second background, which the import dialog has at index 1.
    seznam.Grid->setCurrentCell(2, 0);
    ASSERT_TRUE(seznam.aImportovatTeren->isEnabled());
    seznam.aImportovatTeren->trigger();
  });
  NaplanujModalniKrok([&](QDialog& d) {
    auto& f = dynamic_cast<TImportTerenuZDxfForm&>(d);
    EXPECT_EQ(f.eDxf->currentIndex(), 1) << "the background selected in the list";
    EXPECT_EQ(f.ePocetBoduSVyskou->text(), QStringLiteral("2"));
    f.eNadmorskaVyskaNuly->setText(QStringLiteral("305"));
    f.btnOk->click();
  });
  EXPECT_EQ(seznam.ShowModal(), mrOk) << "the list closes after the import";
  EXPECT_EQ(Body().size(), 2u);
}
