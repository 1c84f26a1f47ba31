#include "GlTestu.h"
#include "gl3d/BarvyGl.h"

#include "canvas/DokumentPlatna.h"
#include "canvas/Platno.h"

#include <GL/gl.h>

namespace {

// Plants, terrain and the rest each with a mode of their own.
struct tDokumentBarev : iDokumentPlatna {
  struct tRezim {
    tRezimBarev0 Rezim = trbStandardni;
    Byte Min = 0, Max = 255;
  } Rostliny, Teren, Ostatni;
  Boolean SilneCaryZapnute(Boolean) const override { return true; }
  Double SilneCaryNepouzivatPod() const override { return 50; }
  void RezimBarev3D(Integer aKategorie, tRezimBarev0& aRezim, Byte& aMin, Byte& aMax) const override {
    const tRezim& r = aKategorie == 0 ? Rostliny : aKategorie == 1 ? Teren : Ostatni;
    aRezim = r.Rezim, aMin = r.Min, aMax = r.Max;
  }
  Double DejSever() const override { return 0; }
};

}  // namespace

TEST_F(GlSnimek, ColourModesDimGreyAndWhitenACategory) {
  tDokumentBarev d;
  d.Rostliny = {trbStandardni, 50, 200};
  d.Teren = {trbSeda, 50, 200};
  d.Ostatni = {trbBila, 0, 255};
  tPlatno p;
  p.Projekt = &d;
  struct tPripad {
    Integer Kategorie;
    std::array<Byte, 3> Cervena;
    TAlphaColor Transformovana;  // of 0x80FF0000
  };
  for (const tPripad& c : {tPripad{0, {200, 50, 50}, 0x80C83232u}, tPripad{1, {95, 95, 95}, 0x805F5F5Fu},
                           tPripad{2, {255, 255, 255}, 0xFFFFFFFFu}, tPripad{3, {76, 76, 76}, 0x804C4C4Cu}}) {
    NastavRezimBarevGl(p, c.Kategorie, false);
    EXPECT_TRUE(p.D3_OpenGlColorTrans) << c.Kategorie;
    EXPECT_EQ(BarvaGl(p, 255, 0, 0), c.Cervena) << c.Kategorie;
    EXPECT_EQ(TransformujBarvuGl(p, 0x80FF0000u), c.Transformovana) << c.Kategorie;
  }
  // Category 3 keeps the brightness: no bias, full scale.
  EXPECT_EQ(p.D3_OpenGlColorBias, 0);
  EXPECT_EQ(p.D3_OpenGlColorScale, 256);
  NastavRezimBarevGl(p, 0, true);
  EXPECT_FALSE(p.D3_OpenGlColorTrans);
  EXPECT_EQ(BarvaGl(p, 255, 0, 0), (std::array<Byte, 3>{255, 0, 0}));
  EXPECT_EQ(TransformujBarvuGl(p, 0x80FF0000u), 0x80FF0000u);

  // What reaches the frame: the dimmed plant red, from a BGR colour.
  NastavRezimBarevGl(p, 0, false);
  GlBarvaBgr(p, 0x0000FF);
  Ctverec();
  // Left set, the mode would bias the read-back too; the read-back ignores it.
  EXPECT_EQ(Snimek().pixelColor(32, 32), QColor(200, 50, 50));
}
