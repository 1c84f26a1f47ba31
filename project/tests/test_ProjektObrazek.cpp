// A project built in code, saved to a file, opened again and drawn: both drawings must be
// the same picture, and it must show the elements.
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "elements/JednoduchePrvky.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "project/ProjektSoubor.h"
#include "project/VlastnenePrvky.h"
#include "resources/Vrstvy.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

constexpr int kStrana = 400;
constexpr double kPixeluNaMetr = 20;

void PridejPrvek(tProjekt& p, tObjektTV* prvek) {
  Boolean ok = false;
  p.PridejPrvek(*p.VsechnyPrvky, std::unique_ptr<tObjektTV>(prvek), true, ok);
  ASSERT_TRUE(ok);
}

void Napln(tProjekt& p) {
  if (p.Vrstvy->Count() == 0) p.Vrstvy->Add(std::make_unique<tVrstvaObj>());
  p.PracovniVrstva = 0;
  for (int i = 0; i < 4; ++i) {
    auto* u = new tKresleniUsecka(&p);
    u->X = 3 + 4 * i;
    u->Y = 4;
    PridejPrvek(p, u);
    auto* k = new tKresleniKruznice(&p);
    k->X = 3 + 4 * i;
    k->Y = 10;
    k->Polomer = 1 + 0.3 * i;
    PridejPrvek(p, k);
  }
  auto* o = new tKresleniKruhovyOblouk(&p);
  o->X = 10;
  o->Y = 16;
  o->Polomer = 3;
  PridejPrvek(p, o);
}

QImage Vykresli(tProjekt& p) {
  QImage obraz(kStrana, kStrana, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::white);
  tPlatno kde;
  kde.PripravProPainter(&obraz, obraz.rect(), true, false);
  kde.Projekt = &p;
  kde.fKX = kde.fKoef = kPixeluNaMetr;
  kde.fKY = -kPixeluNaMetr;
  kde.PlusX = 0;
  kde.PlusY = kStrana;
  kde.LimX1 = kde.LimY1 = 0;
  kde.LimX2 = kde.LimY2 = kStrana / kPixeluNaMetr;
  Boolean prerusil = false;
  kde.UniCanvas->BeginDraw();
  p.PrekresliNove(&kde, coPozadi, obraz.rect(), false, prerusil, nullptr, true, true, 100, true, false);
  kde.UniCanvas->EndDraw();
  EXPECT_FALSE(prerusil);
  return obraz;
}

}  // namespace

TEST(ProjektObrazek, UlozenyAZnovuOtevrenyProjektSeVykresliStejne) {
  const QString soubor = DocasnaSlozkaTestu() + "zahrada.prj";
  tProjekt puvodni;
  Napln(puvodni);
  {
    TFileStream s(soubor, TFileStream::fmCreate);
    ZapisProjekt(puvodni, s);
  }
  tProjekt znovu;
  NactiProjektZeSouboru(znovu, soubor, false);
  ASSERT_EQ(znovu.VsechnyPrvky->GetCount(), puvodni.VsechnyPrvky->GetCount());

  const QImage pred = Vykresli(puvodni);
  const QImage po = Vykresli(znovu);
  po.save(DocasnaSlozkaTestu() + "zahrada.png");
  EXPECT_EQ(pred, po);
  int tmave = 0;
  for (int y = 0; y < kStrana; ++y)
    for (int x = 0; x < kStrana; ++x) tmave += po.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(tmave, 500);
}
