// The plan exported as a DXF drawing: layers from the project's layers, elements and
// attached drawings in the order of the plan, local and S-JTSK coordinates, and files
// the field's readers accept.
#include "DxfTestu.h"
#include "canvas/Platno.h"
#include "elements/JednoduchePrvky.h"
#include "elements/VolnyText.h"
#include "elements/Vykres.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfSeznam.h"
#include "exchange/ExportDxf.h"
#include "exchange/SouradniceJtsk.h"
#include "printing/RozvrzeniTisku.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void PridejVrstvu(tProjekt& p, const QString& aNazev, TAlphaColor aBarva = 0xFF000000u, bool aViditelna = true) {
  auto v = std::make_unique<tVrstvaObj>();
  v->Nazev = aNazev;
  v->CaraBgra.BarvaBgra = aBarva;
  v->Vis = aViditelna;
  p.Vrstvy->Add(std::move(v));
}

// A segment from (x, y) to (x, y + 6) on the layer.
void PridejUsecku(tProjekt& p, Double x, Double y, SmallInt aVrstva) {
  auto* u = new tKresleniUsecka(&p);
  u->X = x;
  u->Y = y;
  u->ZacatekX = u->KonecX = u->ZacatekY = 0;
  u->KonecY = 6;
  u->Vrstva = aVrstva;
  Boolean ok = false;
  p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(u), true, ok);
  ASSERT_TRUE(ok);
}

// A drawing attached to the project, of one line from (0, 0) to (aDelka, 0).
void PripojDxf(tProjekt& p, Double aDelka, Boolean aNadPrvky) {
  tDxf d;
  d.Layers.CreateLayer0();
  auto l = std::make_unique<tDxfLine>(&d.Entities, &d);
  l->Layer = d.Layers.GetItem(0);
  l->En = {aDelka, 0, 0};
  d.Entities.Add(std::move(l));
  d.Header.SetDxfVersion(Dxf2000);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("podklad-%1.dxf").arg(aDelka);
  d.SaveToFile(soubor, Dxf2000);
  auto pripojeny = std::make_unique<tDxf>();
  pripojeny->pFile.Soubor = soubor;
  pripojeny->pZobrazeni.ZobrazitVPoprediVe2D = aNadPrvky;
  dynamic_cast<tDxfList&>(*p.PripojeneDXF).Add(std::move(pripojeny));
}

struct tProjektSDxf {
  tProjektSDxf() {
    NastavTovarnuPripojenychDxf(&VytvorDxfList);
    p = std::make_unique<tProjekt>();
    NastavTovarnuPripojenychDxf(nullptr);
    PridejVrstvu(*p, QStringLiteral("Cesty"), 0xFFFF0000u, false);
    PridejUsecku(*p, 10, 2, 1);
    PridejUsecku(*p, 20, 2, 0);
    PripojDxf(*p, 7, true);
    PripojDxf(*p, 5, false);
  }
  std::unique_ptr<tProjekt> p;
};

std::vector<const tDxfLine*> Cary(const tDxf& d) {
  std::vector<const tDxfLine*> r;
  for (Integer i = 0; i < d.Entities.Count(); ++i)
    if (const auto* l = dynamic_cast<const tDxfLine*>(d.Entities.GetItem(i))) r.push_back(l);
  return r;
}

}  // namespace

TEST(ExportDxf, ProjectLayersBecomeDxfLayers) {
  tProjekt p;
  PridejVrstvu(p, QStringLiteral("Cesty"), 0xFFFF0000u, false);
  PridejVrstvu(p, QStringLiteral("***"));
  PridejVrstvu(p, QString());
  PridejVrstvu(p, QStringLiteral("a/b"));
  PridejVrstvu(p, QStringLiteral("A.b"));
  PridejVrstvu(p, QStringLiteral("0"));
  const auto d = VytvorDxfProExport(p, DxfR12);
  EXPECT_EQ(d->Header.DxfVersion(), DxfR12);
  // Forbidden characters become "_", only an empty name takes "V" and its number, and a
  // name met again (letter case aside) takes the layer's number too.
  const char* nazvy[] = {"Základní_vrstva", "Cesty", "___", "V3", "a_b", "A_b_5", "0"};
  ASSERT_EQ(d->Layers.Count(), 7);
  for (Integer i = 0; i < 7; ++i) EXPECT_EQ(d->Layers.GetItem(i)->Name, QString::fromUtf8(nazvy[i])) << i;
  // A hidden layer keeps its colour negative: red, switched off.
  EXPECT_EQ(d->Layers.GetItem(1)->Color, -1);
  EXPECT_EQ(d->Layers.GetItem(2)->Color, 7);
}

TEST(ExportDxf, ThePlanIsDrawnInItsOrderAndItsLayers) {
  tProjektSDxf t;
  tPlatno okno;
  okno.PosunX = 3;
  okno.PosunY = 4;
  auto d = NakresliDoDxf(*t.p, {}, nullptr, &okno, Dxf2004);
  // The drawing under the elements, the two segments, the drawing over them.
  const auto cary = Cary(*d);
  ASSERT_EQ(cary.size(), 4u);
  EXPECT_EQ(cary[0]->En.x, 5);
  EXPECT_EQ(cary[1]->St.x, 10);
  EXPECT_EQ(cary[1]->St.y, 2);
  EXPECT_EQ(cary[1]->En.y, 8);
  EXPECT_EQ(cary[1]->Layer->Name, QStringLiteral("Cesty"));
  EXPECT_EQ(cary[2]->Layer->Name, QStringLiteral("Základní_vrstva"));
  EXPECT_EQ(cary[3]->En.x, 7);
  EXPECT_EQ(d->VPorts.GetItem(0)->Center.x, 3);
  EXPECT_EQ(d->VPorts.GetItem(0)->Center.y, 4);

  // Which elements and backgrounds go: every one, the visible ones, the working layer's.
  struct {
    Integer Prvky;
    Boolean Podklady;
    size_t Pocet;
    Double PrvniX;
  } const vyber[] = {{0, false, 2, 10}, {1, true, 3, 5}, {2, false, 1, 20}};
  t.p->PracovniVrstva = 0;
  for (const auto& v : vyber) {
    tVolbyExportuDxf volby;
    volby.ExportovatPrvky = v.Prvky;
    volby.ExportovatVlozeneDxf = v.Podklady;
    const auto dxf = NakresliDoDxf(*t.p, volby, nullptr, nullptr, Dxf2004);
    const auto c = Cary(*dxf);
    ASSERT_EQ(c.size(), v.Pocet) << v.Prvky;
    EXPECT_EQ(c[0]->En.x, v.PrvniX) << v.Prvky;
  }
}

TEST(ExportDxf, SJtskTurnsByTheConvergenceAndShiftsToThePlot) {
  tProjektSDxf t;
  t.p->Vykres->GpsPoziceSirka = 50;
  t.p->Vykres->GpsPoziceDelka = 14.5;
  tVolbyExportuDxf volby;
  volby.PouzitJtsk = true;
  volby.ExportovatVlozeneDxf = false;
  tPlatno okno;
  auto d = NakresliDoDxf(*t.p, volby, nullptr, &okno, Dxf2004);
  tBod jtsk;
  ASSERT_TRUE(PrevedWgs84NaJtsk(50, 14.5, jtsk));
  const Double c = -DejKonvergenciJtsk(jtsk);
  const auto cary = Cary(*d);
  ASSERT_EQ(cary.size(), 2u);
  EXPECT_NEAR(cary[0]->St.x, 10 * std::cos(c) - 2 * std::sin(c) - 738542.948, 0.001);
  EXPECT_NEAR(cary[0]->St.y, 2 * std::cos(c) + 10 * std::sin(c) - 1053416.643, 0.001);
  // The plot's origin lies at the negated grid point: the east-north form CAD uses.
  EXPECT_NEAR(d->VPorts.GetItem(0)->Center.x, -738542.948, 0.001);
  EXPECT_NEAR(d->VPorts.GetItem(0)->Center.y, -1053416.643, 0.001);

  // Without a position that converts, the plan stays in local coordinates.
  t.p->Vykres->GpsPoziceSirka = 0;
  EXPECT_EQ(Cary(*NakresliDoDxf(*t.p, volby, nullptr, nullptr, Dxf2004))[0]->St.x, 10);
}

// A print layout goes out in its own millimetres, its items only, S-JTSK aside.
TEST(ExportDxf, APrintLayoutExportsItsOwnItems) {
  tProjektSDxf t;
  t.p->Vykres->GpsPoziceSirka = 50;
  t.p->Vykres->GpsPoziceDelka = 14.5;
  tRozvrzeniTisku rt(t.p.get());
  auto* u = new tKresleniUsecka(t.p.get());
  u->X = 30;
  u->Y = -40;
  Boolean ok = false;
  t.p->PridejPrvek(*rt.Prvky, std::unique_ptr<tObjektTV>(u), true, ok);
  ASSERT_TRUE(ok);
  tVolbyExportuDxf volby;
  volby.PouzitJtsk = true;
  const auto dxf = NakresliDoDxf(*t.p, volby, &rt, nullptr, Dxf2004);
  const auto cary = Cary(*dxf);
  ASSERT_EQ(cary.size(), 1u);
  EXPECT_EQ(cary[0]->St.x, 28);
  EXPECT_EQ(cary[0]->En.x, 32);
  EXPECT_EQ(cary[0]->St.y, -40);
}

// Every version as ezdxf's audit sees it: nothing to report and nothing to repair (an
// R12 file once named a text style it did not define and held an OBJECTS section).
TEST(ExportDxf, ExportedPlansPassTheFieldsReaders) {
  if (PythonSEzdxf().isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
  tProjektSDxf t;
  auto* text = new tVolnyText(t.p.get());
  text->X = 3;
  text->Y = 4;
  text->Text = QStringLiteral("Záhon");
  Boolean ok = false;
  t.p->PridejPrvek(*t.p->VsechnyPrvky, std::unique_ptr<tObjektTV>(text), true, ok);
  ASSERT_TRUE(ok);
  for (tDxfVersion v : {DxfR12, DxfR13, DxfR14, Dxf2000, Dxf2004, Dxf2007, Dxf2010, Dxf2013, Dxf2018}) {
    SCOPED_TRACE(DxfVerzeKod(v).toStdString());
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("plan-%1.dxf").arg(int(v));
    ExportujDoDxf(*t.p, {}, nullptr, nullptr, soubor, v);
    QString vystup;
    EXPECT_EQ(SpustPython("import sys, ezdxf\n"
                          "doc = ezdxf.readfile(sys.argv[1])\n"
                          "a = doc.audit()\n"
                          "print(len(a.errors), len(a.fixes), doc.dxfversion)\n"
                          "for e in a.errors + a.fixes: print(e.message)\n"
                          "print(sorted((l.dxf.name, l.is_off()) for l in doc.layers))\n"
                          "print(sorted((e.dxf.layer, e.dxf.start.x) for e in doc.modelspace().query('LINE')))\n"
                          "print(sorted(e.dxf.style for e in doc.modelspace().query('TEXT')))\n"
                          "sys.exit(1 if a.errors or a.fixes else 0)\n",
                          {soubor}, &vystup),
              0)
        << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("('Cesty', True)"))) << vystup.toStdString();
    EXPECT_TRUE(vystup.contains(QStringLiteral("('Cesty', 10.0)"))) << vystup.toStdString();
    int kod = 0;
    if (OgrInfo(soubor, vystup, kod)) EXPECT_EQ(kod, 0) << vystup.toStdString();
  }
}
