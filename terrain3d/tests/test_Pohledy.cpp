// Saved 3D views as plan elements: their records, the old formats, the symbol's handles
// and change notices, and their pictures.
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "core/Proudy.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Pohled.h"
#include "terrain3d/VelkyObraz3D.h"
#include "testing/TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr Double Pi = std::numbers::pi;

QByteArray Zaznam(const tObjektTV& p) {
  TMemoryStream s;
  p.Put(s);
  return s.DejByteArray();
}

std::unique_ptr<tPohledPerspektiva> Perspektiva() {
  auto p = std::make_unique<tPohledPerspektiva>(nullptr);
  p->SetIdPrvku(11);
  p->X = 10;
  p->Y = 20;
  p->Uhel = 0.5;
  p->Jmeno = QStringLiteral("Od branky: večer");
  p->PoradiVSeznamu = 4;
  p->DelkaSipky = 5.5;
  tParPerspektiva0Obj& d = p->DataPohledu;
  d.StredX = 10;
  d.StredY = 20;
  d.StredZ = 1.6;
  d.VyskaDleTerenu = false;
  d.Otoceni = 331.35;
  d.SetZornyUhel(75);
  d.SetHorizont(40);
  d.SetSklonPohledu(-12);
  d.MlhaObj.Zapnuta = true;
  d.MlhaObj.Hustota = 9;
  d.Rezim = 1;
  d.Fotografie.Soubor = QStringLiteral("zahrada.jpg");
  return p;
}

std::unique_ptr<tPohledAxonometrie> Axonometrie() {
  auto p = std::make_unique<tPohledAxonometrie>(nullptr);
  p->SetIdPrvku(12);
  p->X = -3;
  p->Y = 4;
  p->Jmeno = QStringLiteral("Celek / jih");
  p->PoradiVSeznamu = 2;
  p->DelkaSipky = 2;
  tParAxonometrie0Obj& d = p->DataPohledu;
  d.SetNadhled(45);
  d.SetMeritko(250);
  d.Otoceni = 15;
  d.RezZapnout = true;
  d.Rez = {tBod{-4, 1}, tBod{6, 1}};
  d.RezDelka = 1.5;
  return p;
}

}  // namespace

// Both kinds come back from their records and from a saved project field for field,
// and the project writes what it read byte for byte.
TEST(Pohledy, ZaznamyAProjektSeVraceji) {
  const auto persp = Perspektiva();
  const auto axon = Axonometrie();
  for (const tPohled* p : {static_cast<const tPohled*>(persp.get()), static_cast<const tPohled*>(axon.get())}) {
    const QByteArray zapsano = Zaznam(*p);
    std::unique_ptr<tObjektTV> kopie = p->Klonuj();
    auto* cil = dynamic_cast<tPohled*>(kopie.get());
    cil->Jmeno.clear();
    cil->PoradiVSeznamu = 0;
    TMemoryStream m(zapsano);
    cil->Get(m);
    EXPECT_EQ(m.Zbyva(), 0);
    EXPECT_EQ(Zaznam(*cil), zapsano);
    EXPECT_EQ(cil->Jmeno, p->Jmeno);
    EXPECT_EQ(cil->PoradiVSeznamu, p->PoradiVSeznamu);
  }

  tProjekt pr;
  pr.NazevSouboru = QStringLiteral("/projekty/pohledy.prj");
  pr.VsechnyPrvky->Pridej(Perspektiva());
  pr.VsechnyPrvky->Pridej(Axonometrie());
  TMemoryStream prvni;
  ZapisProjekt(pr, prvni);
  tProjekt nacteny;
  nacteny.NazevSouboru = pr.NazevSouboru;
  prvni.SetPosition(0);
  NactiProjekt(nacteny, prvni, false);
  ASSERT_EQ(nacteny.VsechnyPrvky->GetCount(), 2);
  auto* p = dynamic_cast<tPohledPerspektiva*>(nacteny.VsechnyPrvky->GetItem(0));
  auto* a = dynamic_cast<tPohledAxonometrie*>(nacteny.VsechnyPrvky->GetItem(1));
  ASSERT_TRUE(p && a);
  EXPECT_EQ(p->Jmeno, QStringLiteral("Od branky: večer"));
  EXPECT_DOUBLE_EQ(p->DataPohledu.ZornyUhel(), 75);
  EXPECT_EQ(p->DataPohledu.Fotografie.Soubor, QStringLiteral("zahrada.jpg"));
  EXPECT_DOUBLE_EQ(p->DelkaSipky, 5.5);
  EXPECT_EQ(a->DataPohledu.Rez[1], (tBod{6, 1}));
  EXPECT_DOUBLE_EQ(a->DataPohledu.Meritko(), 250);
  TMemoryStream druhy;
  ZapisProjekt(nacteny, druhy);
  EXPECT_EQ(druhy.DejByteArray(), prvni.DejByteArray());
}

// An axonometric view as files of the given version hold it: strings in 8 bits, the
// place in the list from 4704 on.
QByteArray StaraAxonometrie(Integer aVerze) {
  TMemoryStream s;
  s.WriteValue<Integer>(8);
  s.WriteValue<SmallInt>(0);
  s.WriteValue<Byte>(0);
  for (Double v : {1.0, 2.0, 0.25}) s.WriteValue<Double>(v);
  s.WriteValue<uint8_t>(253);
  s.WriteValue<uint8_t>(0);
  s.WriteValue<Double>(0);
  s.WriteValue<Double>(0);
  ZapisAnsiString(s, QStringLiteral("Průhled"));
  if (aVerze >= 4704) s.WriteValue<Integer>(6);
  for (Double v : {1.0, 2.0, 14.0, 35.0, 200.0}) s.WriteValue<Double>(v);
  s.WriteValue<Byte>(1);
  for (Double v : {-2.0, 0.0, 2.0, 0.0, 0.5}) s.WriteValue<Double>(v);
  s.WriteValue<Double>(4);
  return s.DejByteArray();
}

TEST(Pohledy, StarsiVerzeNemajiPoradi) {
  for (const Integer verze : {4703, 4704}) {
    tPohledAxonometrie a(nullptr);
    a.PoradiVSeznamu = 99;
    TMemoryStream s(StaraAxonometrie(verze));
    s.NastavVerziSouboru(verze);
    a.Get(s);
    EXPECT_EQ(s.Zbyva(), 0) << verze;
    EXPECT_EQ(a.PoradiVSeznamu, verze >= 4704 ? 6 : 0);
    EXPECT_EQ(a.Jmeno, QStringLiteral("Průhled"));
    EXPECT_DOUBLE_EQ(a.DataPohledu.Nadhled(), 35);
    EXPECT_TRUE(a.DataPohledu.RezZapnout);
    EXPECT_DOUBLE_EQ(a.DelkaSipky, 4);
  }
}

TEST(Pohledy, UriznutyZaznamJeOdmitnut) {
  for (const auto& p : {std::unique_ptr<tPohled>(Perspektiva()), std::unique_ptr<tPohled>(Axonometrie())}) {
    const QByteArray cely = Zaznam(*p);
    for (qsizetype delka = 0; delka < cely.size(); delka += 5) {
      std::unique_ptr<tObjektTV> kopie = p->Klonuj();
      TMemoryStream m(cely.left(delka));
      EXPECT_THROW(kopie->Get(m), EReadError) << delka;
    }
  }
}

// The first project format: the arrow as a vector with y down, the observer's height,
// field of view and horizon, and a name in the Kamenický code page.
TEST(Pohledy, PerspektivaZPrvniGeneraceSouboru) {
  TMemoryStream s;
  s.WriteValue<uint16_t>(5);
  s.WriteValue<uint8_t>(0);
  s.WriteValue<int16_t>(0);
  s.WriteValue<int16_t>(1000);
  s.WriteValue<int16_t>(-2000);
  // The arrow points east: (300, 0).
  s.WriteValue<int16_t>(300);
  s.WriteValue<int16_t>(0);
  s.WriteValue<int16_t>(170);
  s.WriteValue<int16_t>(200);
  s.WriteValue<int16_t>(35);
  const char jmeno[] = {3, 'J', 'i', 'h'};
  s.WriteBuffer(jmeno, sizeof jmeno);
  for (int i = 3; i < 40; ++i) s.WriteValue<uint8_t>(0);
  s.SetPosition(0);
  tImportInfo ii;
  ii.mul = 0.01;
  tPohledPerspektiva p(nullptr);
  p.ImportZeStareVerze_Get(s, ii);
  EXPECT_EQ(s.Zbyva(), 0);
  EXPECT_DOUBLE_EQ(p.X, 10);
  EXPECT_DOUBLE_EQ(p.Y, 20);
  EXPECT_DOUBLE_EQ(p.DelkaSipky, 3);
  EXPECT_NEAR(p.Uhel, 3 * Pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(p.DataPohledu.Otoceni, 90);
  EXPECT_DOUBLE_EQ(p.DataPohledu.StredX, 10);
  EXPECT_DOUBLE_EQ(p.DataPohledu.StredZ, 1.7);
  // Clamped by the setters.
  EXPECT_DOUBLE_EQ(p.DataPohledu.ZornyUhel(), 120);
  EXPECT_DOUBLE_EQ(p.DataPohledu.Horizont(), 35);
  EXPECT_EQ(p.Jmeno, QStringLiteral("Jih"));
}

// The perspective's observer follows the symbol, its direction the symbol's angle and
// back; the axonometry's centre is the symbol's position in the view's turned and
// foreshortened frame, and a view set from parameters lands on the same plan point.
TEST(Pohledy, SymbolASeParametryDrziSpolu) {
  tPohledPerspektiva p(nullptr);
  p.X = 10;
  p.Y = 20;
  p.Changed(chNovy, 0, 0);
  EXPECT_EQ(p.DataPohledu.StredX, 10);
  EXPECT_EQ(p.DataPohledu.StredY, 20);
  p.Uhel = Pi / 2;
  p.Changed(chRotace, 0, 0);
  EXPECT_DOUBLE_EQ(p.DataPohledu.Otoceni, 270);
  p.DataPohledu.Otoceni = 90;
  p.DataPohledu.StredX = 1;
  p.Changed(chVlastnosti, 0, 0);
  EXPECT_NEAR(p.Uhel, 3 * Pi / 2, 1e-12);
  EXPECT_EQ(p.X, 1);

  tPohledAxonometrie a(nullptr);
  a.X = 6;
  a.Y = 8;
  a.Changed(chNovy, 0, 0);
  EXPECT_NEAR(a.Uhel, Pi / 6, 1e-12);
  // (6, 8) turned by -30°, y foreshortened by sin 30°.
  const Double c = std::cos(Pi / 6), s = std::sin(Pi / 6);
  EXPECT_NEAR(a.DataPohledu.StredX, 6 * c + 8 * s, 1e-12);
  EXPECT_NEAR(a.DataPohledu.StredY, (-6 * s + 8 * c) * 0.5, 1e-12);
  a.X = a.Y = 0;
  a.Changed(chVlastnosti, 0, 0);
  EXPECT_NEAR(a.X, 6, 1e-9);
  EXPECT_NEAR(a.Y, 8, 1e-9);
  // After the editor raised the view to 60°, u1 holds the 30° the centre was stored with.
  a.DataPohledu.SetNadhled(60);
  a.u1 = 30;
  a.X = a.Y = 0;
  a.Changed(chVlastnosti, 0, 0);
  EXPECT_NEAR(a.X, 6, 1e-9);
  EXPECT_NEAR(a.Y, 8, 1e-9);
  EXPECT_EQ(a.u1, 0);
  a.Uhel = Pi;
  a.Changed(chRotace, 0, 0);
  EXPECT_DOUBLE_EQ(a.DataPohledu.Otoceni, 180);
}

// Dragging the tip turns and lengthens the arrow, the opening's handle sets the field of
// view within 15..120°; a click on the tip without a drag turns nothing.
TEST(Pohledy, TazeniUchopu) {
  tPohledPerspektiva p(nullptr);
  p.ZmenBodCary(0, 1, {}, {1000, 1, 0});
  EXPECT_DOUBLE_EQ(p.DataPohledu.ZornyUhel(), 120);
  p.ZmenBodCary(0, 2, {}, {0.001, 5, 0});
  EXPECT_DOUBLE_EQ(p.DataPohledu.ZornyUhel(), 15);
  p.ZmenBodCary(0, 1, {}, {-1, 1, 0});
  EXPECT_NEAR(p.DataPohledu.ZornyUhel(), 90, 1e-9);
  p.ZmenBodCary(0, 1, {}, {0, 0, 0});
  EXPECT_NEAR(p.DataPohledu.ZornyUhel(), 90, 1e-9);
  const tBodCary b = p.DejBodCary(0, 1);
  EXPECT_NEAR(b.v.xx, -0.67 * 3 * std::sin(Pi / 4), 1e-12);
  EXPECT_EQ(b.kat, 1);

  // The arrow points up; dragged to the left it turns a quarter counter-clockwise.
  p.ZmenilBod(nullptr, 0, 0);
  EXPECT_EQ(p.Uhel, 0);
  p.ZmenBodCary(0, 0, {}, {-4, 0, 0});
  EXPECT_DOUBLE_EQ(p.DelkaSipky, 4);
  EXPECT_NEAR(p.DejBodCary(0, 0).v.xx, -4, 1e-12);
  p.ZmenilBod(nullptr, 0, 0);
  EXPECT_NEAR(p.Uhel, Pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(p.DataPohledu.Otoceni, 270);
  EXPECT_EQ(p.Pomocneu1, 0);

  // The axonometry's arrow points down; dragged to the right it turns a quarter.
  tPohledAxonometrie a(nullptr);
  a.Uhel = 0;
  a.ZmenBodCary(0, 0, {}, {2, 0, 0});
  EXPECT_NEAR(a.DejBodCary(0, 0).v.xx, 2, 1e-12);
  a.ZmenilBod(nullptr, 0, 0);
  EXPECT_NEAR(a.Uhel, Pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(a.DataPohledu.Otoceni, 90);
  EXPECT_EQ(a.DejPocetCar(), 1);
  a.DataPohledu.RezZapnout = true;
  ASSERT_EQ(a.DejPocetCar(), 2);
  a.ZmenBodCary(1, 1, {}, {7, -1, 0});
  EXPECT_EQ(a.DataPohledu.Rez[1], (tBod{7, -1}));
}

// The section draws one line when its end length is 0 or reaches half its length, else
// two stubs of that length at its ends; the hit test finds the arrow, not the
// perspective's rays.
TEST(Pohledy, RezAZasahy) {
  tPohledAxonometrie a(nullptr);
  a.DataPohledu.RezZapnout = true;
  a.DataPohledu.Rez = {tBod{-5, 0}, tBod{5, 0}};
  struct tPripad {
    Double Delka;
    size_t Bodu;
  };
  for (const tPripad& c : {tPripad{0, 8}, tPripad{5, 8}, tPripad{7, 8}, tPripad{2, 10}}) {
    a.DataPohledu.RezDelka = c.Delka;
    const std::vector<tDoublePoint> u = a.Usecky(100, 0, 0);
    ASSERT_EQ(u.size(), c.Bodu) << c.Delka;
    if (c.Bodu == 10) {
      EXPECT_NEAR(u[7].x - u[6].x, 2, 1e-12);
      EXPECT_NEAR(u[9].x - u[8].x, -2, 1e-12);
    }
  }
  a.DataPohledu.RezDelka = 2;
  EXPECT_LT(a.HowFar(4, 0.1), 0.02);
  // Between the stubs nothing is hit.
  EXPECT_GT(a.HowFar(2, 0.1), 1);
  a.DataPohledu.RezDelka = 0;
  EXPECT_LT(a.HowFar(2, 0.1), 0.02);

  tPohledPerspektiva p(nullptr);
  EXPECT_LT(p.HowFar(0.1, 2), 0.02);
  // Far along a ray of the opening.
  EXPECT_GT(p.HowFar(-10 * std::sin(Pi / 6), 10 * std::cos(Pi / 6)), 1);
}

TEST(Pohledy, PopisVSeznamu) {
  tWhoAmi i;
  EXPECT_EQ(Perspektiva()->WhoAmI(&i, nullptr), kpPohledPerspektiva);
  EXPECT_EQ(i.Kat, 12);
  EXPECT_EQ(i.KKat, 35);
  EXPECT_EQ(i.Info1, QStringLiteral("Od branky: večer"));
  EXPECT_EQ(i.Info2, QStringLiteral("Výška pozorování 1,60, zorný úhel 75,00°"));
  EXPECT_EQ(Axonometrie()->WhoAmI(&i, nullptr), kpPohledAxonometrie);
  EXPECT_EQ(i.Info2, QStringLiteral("Nadhled 45,00°, měřítko 1:250"));
  EXPECT_EQ(tPohledAxonometrie(nullptr).DejTypPohledu(), QStringLiteral("Axon."));
  EXPECT_EQ(tPohledPerspektiva(nullptr).Jmeno, QStringLiteral("Pohled v perspektivě"));
}

// A level perspective with its horizon in the middle shows sky above and ground below.
TEST(Pohledy, ObrazekPohledu) {
  tProjekt pr;
  pr.Vykres->PodkladTyp = 0;
  pr.Vykres->PodkladLetoBarvaBgra = 0xFF40A040;
  pr.Vykres->OblohaTyp = 0;
  pr.Vykres->OblohaBarvaBgra = 0xFF3070E0;
  pr.Vykres->AktMesic = 6;
  tPohledPerspektiva p(&pr);
  p.DataPohledu.SetSklonPohledu(0);
  p.DataPohledu.SetHorizont(50);
  QImage o(120, 80, QImage::Format_RGB32);
  o.fill(Qt::black);
  p.Exportuj(pr, o, false, true, 5, nullptr);
  EXPECT_EQ(QColor(o.pixel(60, 5)).blue(), 0xE0);
  EXPECT_EQ(QColor(o.pixel(60, 75)).green(), 0xA0);
  // A white background leaves both white.
  p.Exportuj(pr, o, true, false, 0, nullptr);
  EXPECT_EQ(o.pixel(60, 5), qRgb(255, 255, 255));
}

// A whole project of the first format holding a perspective view opens with the view.
TEST(Pohledy, StaryProjektSPohledem) {
  QByteArray data(8 + 1080, '\0');
  data[0] = 'P';
  data[1] = 'R';
  data[2] = 0x1A;
  data[3] = char((8 + 1080) & 0xFF);
  data[4] = char((8 + 1080) >> 8);
  data[5] = char(200);
  // Code 23, 60 bytes: id 5, layer 0, x 10, y 20, the arrow (300, 0), height 1.7 m,
  // field of view 60°, horizon 35 %, the name.
  data += QByteArray("\x17\x00\x3c\x00" "\x05\x00\x00\x00\x00\xe8\x03\x30\xf8" "\x2c\x01\x00\x00\xaa\x00\x3c\x00\x23\x00"
                     "\x03Jih",
                     27);
  data += QByteArray(37, '\0');
  data += QByteArray("\xff\xff", 2);
  tProjekt pr;
  pr.NazevSouboru = QStringLiteral("/projekty/stary.prj");
  TMemoryStream s(data);
  NactiProjekt(pr, s, false);
  ASSERT_EQ(pr.VsechnyPrvky->GetCount(), 1);
  auto* p = dynamic_cast<tPohledPerspektiva*>(pr.VsechnyPrvky->GetItem(0));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Jmeno, QStringLiteral("Jih"));
  EXPECT_DOUBLE_EQ(p->DataPohledu.ZornyUhel(), 60);
  EXPECT_DOUBLE_EQ(p->DataPohledu.StredZ, 1.7);
}
