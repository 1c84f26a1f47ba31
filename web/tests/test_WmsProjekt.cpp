/*
 * Checks that WMS backgrounds and their display switch survive writing and reading a project file.
 * Projects from ProjektSWms can hold the backgrounds, while a plainly constructed one cannot,
 * which the last part uses to see the file refused.
 */
#include "platform/Proud.h"
#include "project/PripojeneWms.h"
#include "project/ProjektSoubor.h"
#include "project/Projekt.h"
#include "testing/TestSupport.h"
#include "web/WmsUtil.h"

#include <gtest/gtest.h>

namespace {

// The factory is program-wide and matters while tProjekt is being constructed, so it is set just
// for that moment. A tProjekt made later gets no WMS list.
std::unique_ptr<tProjekt> ProjektSWms() {
  NastavTovarnuPripojenychWms(&VytvorWmsPodklady);
  auto p = std::make_unique<tProjekt>();
  NastavTovarnuPripojenychWms(nullptr);
  return p;
}

// The project must have a list. A list of another type raises std::bad_cast, because the cast is
// to a reference.
tWmsPodklady& Podklady(tProjekt& p) { return dynamic_cast<tWmsPodklady&>(*p.PripojeneWms); }

}  // namespace

TEST(WmsProjekt, TheSwitchActsOnlyWithABackgroundAndTheFileKeepsThem) {
  auto p = ProjektSWms();
  p->ZobrazeniWmsPrepni();
  EXPECT_FALSE(p->PripojeneWms->ZobrazitPodklady());
  auto podklad = std::make_unique<tWmsPodklad>();
  podklad->SetServer(QStringLiteral("https://mapy.example/wms?map=kn"));
  podklad->SetZapnuteVrstvy(QStringLiteral("KN,DEF"));
  podklad->Jas = 30;
  Podklady(*p).Podklady.push_back(std::move(podklad));
  p->ZobrazeniWmsPrepni();
  EXPECT_TRUE(p->PripojeneWms->ZobrazitPodklady());
  EXPECT_TRUE(p->PripojeneWms->JeTrebaZobrazit2D());
  // The file keeps the switch, so closing must ask to save it.
  EXPECT_TRUE(p->Zmeneno());

  TMemoryStream s;
  ZapisProjekt(*p, s);
  s.SetPosition(0);
  auto q = ProjektSWms();
  NactiProjekt(*q, s, false);
  ASSERT_EQ(q->PripojeneWms->PocetPodkladu(), 1);
  EXPECT_TRUE(q->PripojeneWms->ZobrazitPodklady());
  const tWmsPodklad& cteny = *Podklady(*q).Podklady[0];
  EXPECT_EQ(cteny.Server(), "https://mapy.example/wms?map=kn");
  EXPECT_EQ(cteny.ZapnuteVrstvy(), "KN,DEF");
  EXPECT_EQ(cteny.Jas, 30);

  // A program without the list refuses a file that holds backgrounds rather than lose them.
  ZaznamDialogu().Vymaz();
  // The first read used the stream up, so it is rewound to offer the same bytes again.
  s.SetPosition(0);
  tProjekt bez;
  EXPECT_ANY_THROW(NactiProjekt(bez, s, false));
  EXPECT_TRUE(ZaznamDialogu().Texty().join(u' ').contains(QStringLiteral("podklady WMS")))
      << ZaznamDialogu().Texty().join(u'|').toStdString();
}
