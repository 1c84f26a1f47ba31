// Drawings attached to a project: their record in the project stream, the two passes
// of the plan and the project that keeps them.
#include "DxfTestu.h"
#include "canvas/CastiObrazu.h"
#include "core/Proudy.h"
#include "elements/JednoduchePrvky.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfSeznam.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The drawing gets only its path here and stays unloaded; the file is opened when the list first
// draws it. The flag chooses the pass: false under the elements, true over them.
std::unique_ptr<tDxf> Pripojeny(const QString& aSoubor, Boolean aNadPrvky = false) {
  auto d = std::make_unique<tDxf>();
  d->pFile.Soubor = aSoubor;
  d->pZobrazeni.ZobrazitVPoprediVe2D = aNadPrvky;
  return d;
}

// A drawing of one red line from (0, 5) to (20, 5), written as a DXF file.
QString SouborSCarou(const QString& aNazev) {
  tDxf d;
  d.Layers.CreateLayer0();
  d.Layers.DejNeboVytvor(QStringLiteral("Plot"))->Color = 1;
  auto l = std::make_unique<tDxfLine>(&d.Entities, &d);
  // Layer 0 is created first, so index 1 is "Plot", whose colour 1 is red. The layer pointer must
  // come from the same drawing as the line.
  l->Layer = d.Layers.GetItem(1);
  l->St = {0, 5, 0};
  l->En = {20, 5, 0};
  d.Entities.Add(std::move(l));
  d.Header.SetDxfVersion(Dxf2000);
  const QString soubor = DocasnaSlozkaTestu() + aNazev;
  d.SaveToFile(soubor, Dxf2000);
  return soubor;
}

}  // namespace

TEST(DxfSeznam, TheProjectStreamKeepsPlacementFileAndLayers) {
  tDxfList l;
  // A project without this flag reads as true, so only false proves that the value was really
  // stored.
  l.NastavPovolitZobrazeni(false);
  auto d = Pripojeny(QStringLiteral("/mereni/plan.dxf"), true);
  d->pZobrazeni.Delitel = 1000;
  d->pZobrazeni.PosunX = 5;
  d->pZobrazeni.Rotace = 30;
  d->pZobrazeni.Barva2DBgra = 0xFF112233;
  d->pZobrazeni.MinTloustkaCary2D = 7;
  d->pFile.Komentar = QStringLiteral("Zaměření");
  // Never drawn: the layers are not loaded, the stored choice must survive.
  d->pLastLayerVisibility = QStringLiteral("1Plot\t0Zeleň");
  l.Add(std::move(d));
  TMemoryStream s;
  l.Put(s);
  s.SetPosition(0);
  tDxfList z;
  z.Get(s);
  // Reading must use up exactly what was written; a byte more or less would shift whatever follows
  // in a project stream.
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_FALSE(z.PovolitZobrazeni());
  ASSERT_EQ(z.Count(), 1);
  const tDxf& n = *z.GetItem(0);
  EXPECT_EQ(n.pZobrazeni.Delitel, 1000);
  EXPECT_EQ(n.pZobrazeni.PosunX, 5);
  EXPECT_EQ(n.pZobrazeni.Rotace, 30);
  EXPECT_EQ(n.pZobrazeni.Barva2DBgra, 0xFF112233u);
  EXPECT_TRUE(n.pZobrazeni.ZobrazitVPoprediVe2D);
  EXPECT_EQ(n.pZobrazeni.MinTloustkaCary2D, 7);
  EXPECT_EQ(n.pFile.Soubor, "/mereni/plan.dxf");
  EXPECT_EQ(n.pFile.Komentar, QStringLiteral("Zaměření"));
  EXPECT_EQ(n.pLastLayerVisibility, QStringLiteral("1Plot\t0Zeleň"));
  // Reading the list doesn't open the drawings, so the path needn't exist on this machine.
  EXPECT_FALSE(n.Loaded());
}

// The streams are written by hand, field by field, as the two older layouts have them. Version
// 6196 has colours and one kind of string, 4030 has no colours and ANSI strings. Fields a layout
// lacks must keep their defaults.
TEST(DxfSeznam, OlderProjectsHoldFewerFields) {
  const tDxfZobrazeni vychozi;
  struct {
    int32_t Verze;
    Boolean SBarvami;
  } pripady[] = {{6196, true}, {4030, false}};
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Verze);
    TMemoryStream s;
    s.WriteValue<Integer>(1);
    // Five different numbers, so that a swapped or skipped field shows; the last one is the
    // rotation.
    for (Double d : {1.0, 2.0, 3.0, 4.0, 5.0}) s.WriteValue<Double>(d);
    s.WriteValue<Boolean>(false);
    s.WriteValue<Boolean>(true);
    if (p.SBarvami) {
      s.WriteValue<Boolean>(true);
      s.WriteValue<Boolean>(false);
      s.WriteValue<uint32_t>(0xFF0000FF);
      s.WriteValue<uint32_t>(0xFF00FF00);
      s.WriteValue<Boolean>(true);
      for (const char* t : {"/a.dxf", "pozn.", "1X"}) ZapisString(s, QString::fromLatin1(t));
    } else {
      for (const char* t : {"/a.dxf", "pozn.", "1X"}) ZapisAnsiString(s, QString::fromLatin1(t));
    }
    s.SetPosition(0);
    // The version tells the reader which fields to expect, so it has to be set before Get.
    s.NastavVerziSouboru(p.Verze);
    tDxfList l;
    l.Get(s);
    EXPECT_EQ(s.Zbyva(), 0);
    EXPECT_TRUE(l.PovolitZobrazeni());
    ASSERT_EQ(l.Count(), 1);
    const tDxfZobrazeni& z = l.GetItem(0)->pZobrazeni;
    EXPECT_EQ(z.Rotace, 5);
    EXPECT_TRUE(z.Zobrazovat3D);
    EXPECT_EQ(z.Barva2DBgra, p.SBarvami ? 0xFF0000FF : vychozi.Barva2DBgra);
    EXPECT_EQ(z.ZobrazitVPoprediVe2D, p.SBarvami);
    EXPECT_EQ(z.MinTloustkaCary2D, vychozi.MinTloustkaCary2D);
    EXPECT_EQ(l.GetItem(0)->pFile.Soubor, "/a.dxf");
    EXPECT_EQ(l.GetItem(0)->pLastLayerVisibility, "1X");
  }
  // The data ends right after a count of a million. Reading must stop with EReadError rather than
  // return a list of empty drawings.
  TMemoryStream oriznuty;
  oriznuty.WriteValue<Byte>(1);
  oriznuty.WriteValue<Integer>(1000000);
  oriznuty.SetPosition(0);
  tDxfList l;
  EXPECT_THROW(l.Get(oriznuty), EReadError);
}

TEST(DxfSeznam, AMissingFileIsReportedOnceAndTheOthersStillDraw) {
  tDxfList l;
  l.Add(Pripojeny(DocasnaSlozkaTestu() + QStringLiteral("neni.dxf")));
  l.Add(Pripojeny(SouborSCarou(QStringLiteral("cara.dxf"))));
  l.Add(Pripojeny(SouborSCarou(QStringLiteral("nahore.dxf")), true));
  tKresbaDxf k;
  // The dialog record is shared between tests, so messages from earlier ones must go before the
  // count below.
  ZaznamDialogu().Vymaz();
  // Two passes under the elements: the good drawing draws its line in both, while the missing file
  // raises its message in the first only.
  for (int pruchod = 0; pruchod < 2; ++pruchod) {
    Boolean prerusil = false;
    l.ZOBRAZ_SPEC(k.Platno, false, nullptr, prerusil);
  }
  EXPECT_EQ(k.Zaznam->Useky.size(), 2u) << "the line under the elements, in both passes";
  ASSERT_EQ(ZaznamDialogu().Zobrazene.size(), 1u);
  EXPECT_TRUE(ZaznamDialogu().Texty()[0].startsWith(QStringLiteral("Chyba při otevírání souboru ve formátu DXF: ")));
  Boolean prerusil = false;
  l.ZOBRAZ_SPEC(k.Platno, true, nullptr, prerusil);
  EXPECT_EQ(k.Zaznam->Useky.size(), 3u) << "the drawing over the elements in its own pass";
  // The surface must not keep pointing at a drawing once its pass is over.
  EXPECT_EQ(k.Platno.AktDxf, nullptr);
}

TEST(DxfSeznam, DrawingsFollowMovingAndScalingOfTheElements) {
  tDxfList l;
  auto d = Pripojeny({});
  d->pZobrazeni.Delitel = 1000;
  d->pZobrazeni.PosunX = 10;
  d->pZobrazeni.PosunY = -4;
  d->pZobrazeni.PosunZ = 1;
  tDxf* vykres = d.get();
  l.Add(std::move(d));
  // The matrix divides by Delitel and subtracts the shift: (5000, 3000) becomes (5 - 10, 3 + 4) =
  // (-5, 7).
  const tDxfVector pred = TransformPoint({5000, 3000, 0}, vykres->CreateMatrix());
  // Doubling halves the divisor and doubles the shifts, so the same point lands on (10 - 20, 6 +
  // 8) = (-10, 14), exactly twice as far.
  l.ZmenMeritko(2);
  EXPECT_EQ(vykres->pZobrazeni.Delitel, 500);
  EXPECT_EQ(vykres->pZobrazeni.PosunX, 20);
  EXPECT_EQ(vykres->pZobrazeni.PosunY, -8);
  EXPECT_EQ(vykres->pZobrazeni.PosunZ, 2);
  l.Posun(3, 1);
  const tDxfVector po = TransformPoint({5000, 3000, 0}, vykres->CreateMatrix());
  // From (-10, 14) the move by (3, 1) leads to (-7, 15).
  EXPECT_DOUBLE_EQ(po.x, 2 * pred.x + 3);
  EXPECT_DOUBLE_EQ(po.y, 2 * pred.y + 1);

  // A drawing in S-JTSK is turned so that north is up: it still moves with the elements,
  // not along its own turned axes.
  for (Double rotace : {-8.25, 90.0, 180.0}) {
    // The shift is applied before the turn, so a move of the elements has to be turned into the
    // drawing's axes first. At 90 degrees a move by (3, 1) changes PosunX by 1 and PosunY by -3.
    vykres->pZobrazeni.Rotace = rotace;
    const tDxfVector a = TransformPoint({5000, 3000, 0}, vykres->CreateMatrix());
    l.Posun(3, 1);
    const tDxfVector b = TransformPoint({5000, 3000, 0}, vykres->CreateMatrix());
    EXPECT_NEAR(b.x, a.x + 3, 1e-9) << rotace;
    EXPECT_NEAR(b.y, a.y + 1, 1e-9) << rotace;
  }
}

TEST(DxfSeznam, AProjectKeepsItsDrawingsAndDrawsThemUnderTheElements) {
  // The factory is set before either project exists, so that PripojeneDXF is a tDxfList and the
  // casts below hold. It is reset after loading so that later tests don't inherit it.
  NastavTovarnuPripojenychDxf(&VytvorDxfList);
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("s-podkladem.prj");
  {
    // The block closes the file stream before the file is read again, and the second project can
    // take its drawing from the file alone.
    tProjekt p;
    p.Vrstvy->Add(std::make_unique<tVrstvaObj>());
    auto* u = new tKresleniUsecka(&p);
    u->X = 10;
    u->Y = 2;
    u->ZacatekX = 0;
    u->KonecX = 0;
    // The end is relative to the origin at (10, 2), so the line stands upright from y 2 to y 8 and
    // crosses the fence at y 5.
    u->KonecY = 6;
    Boolean ok = false;
    p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(u), true, ok);
    ASSERT_TRUE(ok);
    auto& seznam = dynamic_cast<tDxfList&>(*p.PripojeneDXF);
    seznam.Add(Pripojeny(SouborSCarou(QStringLiteral("plot.dxf"))));
    TFileStream s(soubor, TFileStream::fmCreate);
    ZapisProjekt(p, s);
  }
  tProjekt p;
  NactiProjektZeSouboru(p, soubor, false);
  NastavTovarnuPripojenychDxf(nullptr);
  auto& seznam = dynamic_cast<tDxfList&>(*p.PripojeneDXF);
  ASSERT_EQ(seznam.Count(), 1);
  EXPECT_TRUE(seznam.GetItem(0)->pFile.Soubor.endsWith(QStringLiteral("plot.dxf")));

  constexpr int strana = 400;
  constexpr double pixeluNaMetr = 20;
  QImage obraz(strana, strana, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::white);
  tPlatno kde;
  kde.PripravProPainter(&obraz, obraz.rect(), true, false);
  kde.Projekt = &p;
  kde.fKX = kde.fKoef = pixeluNaMetr;
  // The y axis points up in the plan and down in the image. With PlusY at 400, y = 5 m falls on
  // row 400 - 5 * 20 = 300, and 400 pixels cover 20 m.
  kde.fKY = -pixeluNaMetr;
  kde.PlusY = strana;
  kde.LimX2 = kde.LimY2 = strana / pixeluNaMetr;
  Boolean prerusil = false;
  kde.UniCanvas->BeginDraw();
  p.PrekresliNove(&kde, coPozadi, obraz.rect(), false, prerusil, nullptr, true, false, 100, true, false);
  kde.UniCanvas->EndDraw();
  obraz.save(DocasnaSlozkaTestu() + QStringLiteral("s-podkladem.png"));
  // The red fence runs across the whole plan at y = 5 m, the element's grey line
  // stands across it; the part order puts the drawing under the element.
  int plot = 0, prvek = 0;
  // The fence lies on row 300 and spans all 400 columns, so more than 300 reddish pixels also
  // allow for the part the element covers.
  for (int x = 0; x < strana; ++x)
    for (int y = 290; y < 310; ++y) {
      const QColor c = obraz.pixelColor(x, y);
      plot += c.red() > c.green() + 4;
    }
  // Only the stretch above the fence is searched: the element runs at column 200 from row 240 down
  // to 360. Equal red and green tell its grey from the fence.
  for (int y = 240; y < 290; ++y)
    for (int x = 195; x < 205; ++x) {
      const QColor c = obraz.pixelColor(x, y);
      prvek += c != QColor(Qt::white) && c.red() == c.green();
    }
  EXPECT_GT(plot, 300);
  EXPECT_GT(prvek, 40);
}
