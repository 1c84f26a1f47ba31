// A terrain model exported as DXF: the options dialog, the command that asks for the
// options and the file, and the file as the field's DXF reader (ezdxf) sees it: four
// layers, the chosen kinds of entities, local or S-JTSK coordinates, relative heights or
// altitudes.
#include "canvas/Platno.h"
#include "core/tests/CekaciHlaseniTestu.h"
#include "editors/ExportTerenuDxf.h"
#include "editors/ExportTerenuForm.h"
#include "editors/PrikazyDxf.h"
#include "exchange/ExportDxf.h"
#include "platform/Vyjimky.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceJtsk.h"
#include "platform/ModalniBeh.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/tests/ProjektTestu.h"
#include "terrain3d/tests/SitTerenuTestu.h"
#include "testing/PythonJson.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

// Every entity of the model space as its kind, layer and colour number, then its
// distinct points, each "x,y,z" to the millimetre, sorted (the order of a line's ends or
// a face's corners is no matter here); and the layers with their colours.
const char* const CteniDxf = R"(
import json, sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
def bod(v): return "%.3f,%.3f,%.3f" % (v[0], v[1], v[2])
def body(e):
    t = e.dxftype()
    if t == "POINT": return [e.dxf.location]
    if t == "LINE": return [e.dxf.start, e.dxf.end]
    if t == "3DFACE": return [e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3]
    return []
entity = sorted(" ".join([e.dxftype(), e.dxf.layer, str(e.dxf.color)] + sorted(set(bod(v) for v in body(e))))
                for e in doc.modelspace())
print(json.dumps({"audit": len(doc.audit().errors), "layers": [[l.dxf.name, l.dxf.color] for l in doc.layers],
                  "entities": entity}))
)";

QStringList Retezce(const QJsonValue& aPole) {
  QStringList r;
  for (const QJsonValue& v : aPole.toArray()) r << v.toString();
  return r;
}

// A square of 10 m on four points, cut along its diagonal A-C into two triangles,
// heights from 0.5 to 2.5 so that the contours every metre miss the corners.
class ExportTerenuDxf : public ::testing::Test {
protected:
  ExportTerenuDxf()
      : Sit(Pr), Okno(Pr, Sit.T->Prvky.get(), toTeren, Zaznam, QStringLiteral("teren")) {
    PripravTestovaciProstredi();
    Platno.AktTeren = Sit.T;
    Okno.NastavPlatno(&Platno);
    tBodTerenu* a = Sit.Bod(0, 0, 0.5);
    tBodTerenu* b = Sit.Bod(10, 0, 1.5);
    tBodTerenu* c = Sit.Bod(10, 10, 2.5);
    tBodTerenu* d = Sit.Bod(0, 10, 1.5);
    Sit.Uzavri(a, b, c);
    Sit.Spoj(c, d);
    Sit.Spoj(d, a);
    Sit.T->KrokVrstevnic = 1;
    Sit.T->BarvaVrstevniceBgra = 0xFF0000FFu;
    Pr.CaryObj->Cary[51].BarvaBgra = 0xFFFF0000u;
    Pr.Vykres->NadmorskaVyskaNuly = 300;
  }
  ~ExportTerenuDxf() override { ZrusModalniKroky(); }

  void NastavGps() {
    Pr.Vykres->GpsPoziceSirka = 50;
    Pr.Vykres->GpsPoziceDelka = 14.5;
  }

  tProjekt Pr;
  tSitTerenuProjektu Sit;
  QStringList Zaznam;
  tTestOknoProjektu Okno;
  tPlatno Platno;
};

}  // namespace

// Each choice of kinds, coordinates and heights, read back by ezdxf.
TEST_F(ExportTerenuDxf, TheFileHoldsTheChosenPartsWhereTheyBelong) {
  NastavGps();
  tBod jtsk;
  ASSERT_TRUE(PrevedWgs84NaJtsk(50, 14.5, jtsk));
  const Double u = -DejKonvergenciJtsk(jtsk);
  ASSERT_GT(std::abs(u), 0.01);

  const tExportTerenu_Nastaveni pripady[] = {
      {.PouzitJtsk = false},
      {.ExportovatUsecky = false, .ExportovatTrojuhelniky = false, .ExportovatVrstevnice = false,
       .PouzitNadmorskeVysky = false},
      {.ExportovatBody = false, .ExportovatTrojuhelniky = false, .PouzitJtsk = false, .PouzitNadmorskeVysky = false},
      {.ExportovatBody = false, .ExportovatUsecky = false, .ExportovatVrstevnice = false},
  };
  for (const tExportTerenu_Nastaveni& p : pripady) {
    SCOPED_TRACE(testing::Message() << p.ExportovatBody << p.ExportovatUsecky << p.ExportovatVrstevnice
                                    << p.ExportovatTrojuhelniky << p.PouzitJtsk << p.PouzitNadmorskeVysky);
    const Double dz = p.PouzitNadmorskeVysky ? 300 : 0;
    auto bod = [&](Double x, Double y, Double z) {
      Double X = x, Y = y;
      if (p.PouzitJtsk) {
        X = x * std::cos(u) - y * std::sin(u) - jtsk.xx;
        Y = y * std::cos(u) + x * std::sin(u) - jtsk.yy;
      }
      return QString::asprintf("%.3f,%.3f,%.3f", X, Y, z + dz);
    };
    auto entita = [&](const char* aTyp, const char* aHladina, QStringList aBody) {
      std::sort(aBody.begin(), aBody.end());
      return (QStringList{QString::fromLatin1(aTyp), QString::fromUtf8(aHladina), QStringLiteral("256")} + aBody)
          .join(u' ');
    };
    QStringList cekane;
    if (p.ExportovatBody)
      for (const auto& b : {std::array{0., 0., 0.5}, {10., 0., 1.5}, {10., 10., 2.5}, {0., 10., 1.5}})
        cekane << entita("POINT", "Terén_body", {bod(b[0], b[1], b[2])});
    if (p.ExportovatUsecky)
      for (const auto& u : {std::array{0., 0., 0.5, 10., 0., 1.5}, {10., 0., 1.5, 10., 10., 2.5},
                            {10., 10., 2.5, 0., 0., 0.5}, {10., 10., 2.5, 0., 10., 1.5}, {0., 10., 1.5, 0., 0., 0.5}})
        cekane << entita("LINE", "Terén_úsečky", {bod(u[0], u[1], u[2]), bod(u[3], u[4], u[5])});
    // Level 1 crosses A-B, A-C and A-D at their quarters or halves, level 2 B-C, A-C and C-D.
    if (p.ExportovatVrstevnice)
      for (const auto& v : {std::array{5., 0., 2.5, 2.5, 1.}, {10., 5., 7.5, 7.5, 2.}, {2.5, 2.5, 0., 5., 1.},
                            {7.5, 7.5, 5., 10., 2.}})
        cekane << entita("LINE", "Terén_vrstevnice", {bod(v[0], v[1], v[4]), bod(v[2], v[3], v[4])});
    if (p.ExportovatTrojuhelniky) {
      cekane << entita("3DFACE", "Terén_trojúhelníky",
                       {bod(0, 0, 0.5), bod(10, 0, 1.5), bod(10, 10, 2.5)});
      cekane << entita("3DFACE", "Terén_trojúhelníky",
                       {bod(0, 0, 0.5), bod(10, 10, 2.5), bod(0, 10, 1.5)});
    }
    std::sort(cekane.begin(), cekane.end());

    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("teren.dxf");
    ExportujTerenDoDxf(Pr, *Sit.T, p, soubor, p.PouzitJtsk ? DxfR12 : Dxf2004);
    const QJsonObject dxf = SpustPythonJson(CteniDxf, {soubor});
    EXPECT_EQ(dxf[QStringLiteral("audit")].toInt(), 0);
    EXPECT_EQ(Retezce(dxf[QStringLiteral("entities")]).join(u'\n').toStdString(), cekane.join(u'\n').toStdString());
    // Black, the lines' category colour (red), the contour colour (blue), silver (the
    // palette's grey nearest to it); then "0".
    QStringList hladiny;
    for (const QJsonValue& h : dxf[QStringLiteral("layers")].toArray())
      hladiny << h[0].toString() + QLatin1Char(' ') + QString::number(h[1].toInt());
    EXPECT_EQ(hladiny.mid(0, 4).join(u'|').toStdString(),
              "Terén_body 7|Terén_úsečky 1|Terén_vrstevnice 5|Terén_trojúhelníky 253");
    EXPECT_TRUE(hladiny.contains(QStringLiteral("0 7"))) << hladiny.join(u'|').toStdString();
  }
}

// The plan's export carries the terrain's course as the drawing shows it when the dialog
// asks for the terrain, and names metres as the unit of its coordinates.
TEST_F(ExportTerenuDxf, ThePlanExportDrawsTheTerrainTheDrawingShowsInMetres) {
  const char* const Obsah = R"(
import json, sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print(json.dumps({"units": doc.header.get("$INSUNITS", -1),
                  "kinds": sorted(set(e.dxftype() for e in doc.modelspace())), "count": len(doc.modelspace())}))
)";
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("plan.dxf");
  auto export_ = [&](Boolean aTeren, Boolean aSit, Boolean aBody, tDxfVersion aVerze) {
    Pr.Vykres->PrubehTerenuTroj = aSit;
    Pr.Vykres->PrubehTerenuBody = aBody;
    ExportujDoDxf(Pr, {.ExportovatPrvkyTerenu = aTeren}, nullptr, nullptr, soubor, aVerze);
    return SpustPythonJson(Obsah, {soubor});
  };
  const QJsonObject nic = export_(true, false, false, Dxf2004);
  EXPECT_EQ(nic[QStringLiteral("count")].toInt(), 0);
  EXPECT_EQ(nic[QStringLiteral("units")].toInt(), 6);
  EXPECT_EQ(export_(false, true, true, Dxf2004)[QStringLiteral("count")].toInt(), 0);
  const QJsonObject sit = export_(true, true, false, Dxf2004);
  EXPECT_GE(sit[QStringLiteral("count")].toInt(), 5);  // the five lines at least
  const QJsonObject oboji = export_(true, true, true, Dxf2004);
  EXPECT_GT(oboji[QStringLiteral("count")].toInt(), sit[QStringLiteral("count")].toInt());
  // R12 knows no unit variable.
  EXPECT_EQ(export_(true, true, true, DxfR12)[QStringLiteral("units")].toInt(), -1);
}

// Whether the plot's position allows S-JTSK decides the choice and the notes; OK is
// offered only while something is to be exported.
TEST_F(ExportTerenuDxf, TheDialogOffersSJtskOnlyWithThePlotsPositionAndNeedsSomethingToExport) {
  for (const Boolean gps : {false, true}) {
    if (gps) NastavGps();
    TExportTerenuForm f;
    f.Nastav(&Pr);
    EXPECT_EQ(f.eSouradniceJtsk->isEnabled(), gps);
    EXPECT_EQ(f.eSouradniceJtsk->isChecked(), gps);
    EXPECT_EQ(f.eSouradniceLokalni->isChecked(), !gps);
    EXPECT_EQ(f.lSouradniceJtsk1->isEnabled(), gps);
    EXPECT_EQ(f.lGpsPozice0->isHidden(), gps);
    EXPECT_EQ(f.lGpsPozice1->isHidden(), !gps);
  }
  TExportTerenuForm f;
  f.Nastav(&Pr);
  QCheckBox* boxy[] = {f.eExportovatBody, f.eExportovatUsecky, f.eExportovatVrstevnice, f.eExportovatTrojuhelniky};
  for (QCheckBox* b : boxy) {
    EXPECT_TRUE(f.btnOk->isEnabled());
    b->click();
  }
  EXPECT_FALSE(f.btnOk->isEnabled());
  f.eExportovatVrstevnice->click();
  f.ePouzitNadmorskeVysky->click();
  f.eSouradniceLokalni->setChecked(true);
  ASSERT_TRUE(f.btnOk->isEnabled());
  f.btnOk->click();
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_FALSE(f.vyb.ExportovatBody);
  EXPECT_FALSE(f.vyb.ExportovatUsecky);
  EXPECT_TRUE(f.vyb.ExportovatVrstevnice);
  EXPECT_FALSE(f.vyb.ExportovatTrojuhelniky);
  EXPECT_FALSE(f.vyb.PouzitJtsk);
  EXPECT_FALSE(f.vyb.PouzitNadmorskeVysky);
}

// The command hands the dialog's choices to the export, asks for the file, and writes
// nothing when either dialog is cancelled or the window shows no terrain.
TEST_F(ExportTerenuDxf, TheCommandAsksForTheOptionsThenTheFile) {
  tZaznamCekacichHlaseni hlaseni;
  const QString zaklad = DocasnaSlozkaTestu() + QStringLiteral("prikaz");
  const QString soubor = zaklad + QStringLiteral(".dxf");
  QFile::remove(soubor);
  auto vyberSoubor = [&](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(zaklad);
    UkonciModalne(d, mrOk);
  };

  NaplanujModalniKrok([](QDialog& d) { StiskniEsc(d); });
  ExportTerenu(Pr, &Okno);
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("btnOk")); });
  NaplanujModalniKrok([](QDialog& d) { UkonciModalne(d, mrCancel); });
  ExportTerenu(Pr, &Okno);
  QStringList zaznam;
  tTestOknoProjektu plan(Pr, Pr.VsechnyPrvky.get(), toPudorys, zaznam, QStringLiteral("plan"));
  ExportTerenu(Pr, &plan);
  EXPECT_FALSE(QFile::exists(soubor));

  // Only the triangles, the heights relative.
  NaplanujModalniKrok([](QDialog& d) {
    auto& f = static_cast<TExportTerenuForm&>(d);
    for (QCheckBox* b : {f.eExportovatBody, f.eExportovatUsecky, f.eExportovatVrstevnice}) b->click();
    f.ePouzitNadmorskeVysky->click();
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
  NaplanujModalniKrok(vyberSoubor);
  ExportTerenu(Pr, &Okno);
  ASSERT_TRUE(QFile::exists(soubor));
  // The wait message came with the writing only and went with it.
  EXPECT_EQ(hlaseni.Texty, QStringList{QStringLiteral("Probíhá export do DXF, prosím počkejte na jeho dokončení...")});
  EXPECT_EQ(hlaseni.Otevrena, 0);
  // A file that cannot be written: the message goes with the failure too.
  EXPECT_THROW(Export_Teren(Pr, &Okno, QStringLiteral("/neni/slozka/teren.dxf"), {}), Exception);
  EXPECT_EQ(hlaseni.Texty.size(), 2);
  EXPECT_EQ(hlaseni.Otevrena, 0);
  const QStringList entity = Retezce(SpustPythonJson(CteniDxf, {soubor})[QStringLiteral("entities")]);
  ASSERT_EQ(entity.size(), 2);
  EXPECT_TRUE(entity[0].startsWith(QStringLiteral("3DFACE Terén_trojúhelníky 256 0.000,0.000,0.500 ")))
      << entity[0].toStdString();
}
