#include "canvas/Platno.h"
#include "printing/InfoOStrance.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/VystupRozvrzeni.h"
#include "printing/VystupStranky.h"
#include "printing/tests/ProjektSPlanem.h"
#include "project/Vyber.h"

#include <gtest/gtest.h>

#include <QImage>

TEST(VystupStranky, TilesCoverThePageRowByRowWithinTheLimit) {
  const std::vector<QRect> dilky = DejDilkyStranky(9000, 5000, 8192);
  ASSERT_EQ(dilky.size(), 2u);
  EXPECT_EQ(dilky[0], QRect(0, 0, 8192, 5000));
  EXPECT_EQ(dilky[1], QRect(8192, 0, 808, 5000));
  EXPECT_EQ(DejDilkyStranky(8192, 10, 0).size(), 1u);
  // A4 at 600 dpi: 4961 × 7016 pixels, one tile for print, 2 × 2 for PDF.
  const Integer w = VelikostStrankyPx(MmNaDelku(210), 600), h = VelikostStrankyPx(MmNaDelku(297), 600);
  EXPECT_EQ(w, 4961);
  EXPECT_EQ(h, 7016);
  EXPECT_EQ(DejDilkyStranky(w, h, 8192).size(), 1u);
  const std::vector<QRect> pdf = DejDilkyStranky(w, h, 4096);
  ASSERT_EQ(pdf.size(), 4u);
  EXPECT_EQ(pdf[3], QRect(4096, 4096, 865, 2920));
}

TEST(VystupStranky, ThreeSheetsAcrossOverlapAndEndAtTheComposition) {
  tRozvrzeniTisku rt(nullptr);
  rt.Sirka = MmNaDelku(400);
  rt.Vyska = MmNaDelku(100);
  tInfoOStrance s;
  s.StrSirkaMm = s.StrSirkaMmPresne = MmNaDelku(210);
  s.StrVyskaMm = s.StrVyskaMmPresne = MmNaDelku(297);
  s.OkrajLevyMm = s.OkrajPravyMm = s.OkrajHorniMm = s.OkrajDolniMm = MmNaDelku(5);
  s.PotisknutelnaSirkaMm = MmNaDelku(200);
  s.PotisknutelnaVyskaMm = MmNaDelku(287);
  s.DpiX = s.DpiY = 600;
  SpocitejStrankyRozvrzeni(s, rt);
  ASSERT_EQ(s.PocetX, 3);
  ASSERT_EQ(s.PocetY, 1);

  tPlatno platno;
  tPodkladyKVystupu pod;
  pod.Platno = &platno;
  struct tList {
    Double Od, Do, Posun, Stred1, Stred2;
  };
  std::vector<tList> listy;
  ProjdiListy(rt, s, nullptr, pod, [&](Integer) {
    listy.push_back({platno.TiskClipRectMm.Left, platno.TiskClipRectMm.Right, DelkaNaMm(pod.VytistenoXMm),
                     DelkaNaMm(pod.StredPresahuX1), DelkaNaMm(pod.StredPresahuX2)});
    return true;
  });
  const tList ocekavane[] = {{-200, 0, 195, -200, -2.5}, {-5, 195, 195, -2.5, 192.5}, {190, 200, 10, 192.5, 200}};
  ASSERT_EQ(listy.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(listy[i].Od, ocekavane[i].Od, 0.01) << i;
    EXPECT_NEAR(listy[i].Do, ocekavane[i].Do, 0.01) << i;
    EXPECT_DOUBLE_EQ(listy[i].Posun, ocekavane[i].Posun) << i;
    EXPECT_DOUBLE_EQ(listy[i].Stred1, ocekavane[i].Stred1) << i;
    EXPECT_DOUBLE_EQ(listy[i].Stred2, ocekavane[i].Stred2) << i;
  }

  // Edge to edge with left alignment: the composition starts at the paper's edge.
  rt.AzKeKrajum = true;
  SpocitejStrankyRozvrzeni(s, rt);
  ProjdiListy(rt, s, nullptr, pod, [&](Integer) { return false; });
  EXPECT_EQ(platno.PlusX, 0);
}

TEST(VystupStranky, ExportedPictureShowsTheFrameAndThePlanThroughTheArea) {
  tProjektSPlanem t;
  // 8 pixels a millimetre.
  QImage obraz(1600, 2000, QImage::Format_ARGB32_Premultiplied);
  obraz.fill(Qt::transparent);
  ExportujNove(*t.RT, &t.Projekt, obraz, false);
  // The sheet frame along the edges, the plan's line across the middle.
  EXPECT_TRUE(JeKreslenoMisto(obraz, MmNaPx(0, 100, 1, 10, 8)));
  EXPECT_TRUE(JeTmaveMisto(obraz, MmNaPx(90, 124, 20, 2, 8)));
  EXPECT_FALSE(JeKreslenoMisto(obraz, MmNaPx(90, 30, 20, 20, 8)));
  // Outside the drawing the picture stays transparent.
  EXPECT_EQ(qAlpha(obraz.pixel(400, 240)), 0);

  // At 1:200 the area is 100 × 50 mm; the line runs on beyond the frame, and what the
  // frame does not hold stays off the sheet.
  t.Oblast->Meritko = 200;
  t.Oblast->X = -50;
  t.Oblast->Y = 25;
  t.Cara->ZacatekX = -16;
  t.Cara->KonecX = 16;
  QImage orezany(1600, 2000, QImage::Format_ARGB32_Premultiplied);
  ExportujNove(*t.RT, &t.Projekt, orezany, true);
  EXPECT_TRUE(JeTmaveMisto(orezany, MmNaPx(120, 124, 20, 2, 8)));
  EXPECT_FALSE(JeKreslenoMisto(orezany, MmNaPx(155, 115, 20, 20, 8)));
}

TEST(VystupStranky, SelectedElementsPrintAsTheyAreAndStaySelected) {
  tProjektSPlanem t;
  QImage nevybrane(1600, 2000, QImage::Format_ARGB32_Premultiplied);
  ExportujNove(*t.RT, &t.Projekt, nevybrane, true);
  // The plan's line and the layout's print area selected, as the last one inserted is.
  for (tObjektTV* p : {static_cast<tObjektTV*>(t.Cara), static_cast<tObjektTV*>(t.Oblast)}) {
    t.Projekt.Vyber->Add(p, false);
    p->Select(nullptr, true);
  }
  QImage vybrane(1600, 2000, QImage::Format_ARGB32_Premultiplied);
  ExportujNove(*t.RT, &t.Projekt, vybrane, true);
  EXPECT_TRUE(vybrane == nevybrane) << "no selection colour, frame or handles on paper";
  EXPECT_TRUE(t.Cara->Sel);
  EXPECT_TRUE(t.Oblast->Sel);
  EXPECT_EQ(t.Projekt.Vyber->GetCount(), 2);
}
