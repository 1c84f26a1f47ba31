// An attached DXF drawing in the project's 3D view, rendered off screen from above.
#include "canvas/ParAxonometrie.h"
#include "canvas/Platno.h"
#include "elements/Vykres.h"
#include "exchange/Dxf.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfSeznam.h"
#include "gl3d/KontextGl.h"
#include "project/Projekt.h"
#include "terrain3d/Scena3D.h"
#include "testing/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// Renders an attached DXF roof off screen and judges its display by the colour of single pixels.
// The fixture makes a project with green ground, so that red at the roof's place can come only
// from the drawing. PridejStrechu saves the roof to a file and attaches it, and ShoraDeset draws
// the project from above into a new image, so a test changes a switch and simply renders again.
constexpr TAlphaColor ZelenaBgra = 0xFF40A040;

class PripojeneDxf3D : public ::testing::Test {
protected:
  PripojeneDxf3D() {
    PripravTestovaciProstredi();
    // Has to come before the project is created, because PridejStrechu expects the project's list
    // to be a tDxfList.
    NastavTovarnuPripojenychDxf(&VytvorDxfList);
    P = std::make_unique<tProjekt>();
    P->Vykres->PodkladTyp = 0;
    P->Vykres->PodkladLetoBarvaBgra = ZelenaBgra;
    P->Vykres->OblohaTyp = 0;
    Kde.Projekt = P.get();
    Kde.Meritko = 100;
  }
  ~PripojeneDxf3D() override { NastavTovarnuPripojenychDxf(nullptr); }

  // A red roof of 2 × 2 m raised 3 m over the plan point (1, 1), drawn in centimetres
  // and attached from its file.
  tDxf& PridejStrechu() {
    tDxf v;
    v.Layers.CreateLayer0();
    auto f = std::make_unique<tDxf3DFace>(&v.Entities, &v);
    f->Layer = v.Layers.GetItem(0);
    f->Color = 1;
    // With the divisor 100 set below, 200 becomes 2 m and the height 300 becomes 3 m.
    f->Points = {tDxfVector{0, 0, 300}, {200, 0, 300}, {200, 200, 300}, {0, 200, 300}};
    v.Entities.Add(std::move(f));
    v.Header.SetDxfVersion(Dxf2000);
    const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("strecha.dxf");
    v.SaveToFile(soubor, Dxf2000);
    auto d = std::make_unique<tDxf>();
    d->pFile.Soubor = soubor;
    d->pZobrazeni.Delitel = 100;
    d->pZobrazeni.Zobrazovat3D = true;
    // The reference is taken before the move; the object then belongs to the project's list and
    // lives as long as it stays there.
    tDxf& o = *d;
    dynamic_cast<tDxfList&>(*P->PripojeneDXF).Add(std::move(d));
    return o;
  }

  // Straight from above, 10 m across 100 pixels: plan (x, y) is pixel (50 + 10x, 50 - 10y).
  QImage ShoraDeset() {
    tParAxonometrieObj a;
    a.SetNadhled(90);
    a.Otoceni = 0;
    // Supplies the drawing context, so it must exist before the rendering and last until the
    // result is downloaded.
    tObjektOpengl gl(100, 100);
    EXPECT_TRUE(gl.Pripraveno());
    Boolean prerusil = false;
    const QRect r(0, 0, 100, 100);
    P->PrepocitejAxon(a);
    Prekresli_GL_Axon(*P, Kde, r, r, 0.1, r, a, false, prerusil, 24, nullptr, false);
    QImage o;
    gl.StahniVysledekRgba(o, false);
    return o;
  }

  // Uses limits and not an exact colour, as shading may change the brightness of the face.
  static bool Cervena(QRgb c) { return qRed(c) > 120 && qGreen(c) < 60 && qBlue(c) < 60; }

  // Declared before Kde, which points to the project: members are destroyed in reverse order, so
  // the canvas goes first.
  std::unique_ptr<tProjekt> P;
  tPlatno Kde;
};

}  // namespace

TEST_F(PripojeneDxf3D, TheDrawingShowsWhereItLiesAndHidesWithItsSwitches) {
  tDxf& d = PridejStrechu();
  QImage o = ShoraDeset();
  // The roof covers plan 0 to 2 both ways, which is pixels 50 to 70 across and 30 to 50 down. Its
  // middle (1, 1) is pixel (60, 40), while (40, 60) is plan (-1, -1), outside it.
  EXPECT_TRUE(Cervena(o.pixel(60, 40))) << "the roof's middle";
  EXPECT_FALSE(Cervena(o.pixel(40, 60))) << "beside it";

  d.pZobrazeni.Zobrazovat3D = false;
  EXPECT_FALSE(Cervena(ShoraDeset().pixel(60, 40)));
  // Switched on again so that the next check depends on the common switch alone.
  d.pZobrazeni.Zobrazovat3D = true;
  P->PripojeneDXF->NastavPovolitZobrazeni(false);
  EXPECT_FALSE(Cervena(ShoraDeset().pixel(60, 40))) << "every background switched off";
}

TEST_F(PripojeneDxf3D, TheReplacementColourPaintsTheWholeDrawing) {
  tDxf& d = PridejStrechu();
  d.pZobrazeni.PotlacitBarvy3D = true;
  d.pZobrazeni.Barva3DBgra = 0xFF2040E0;
  const QRgb c = ShoraDeset().pixel(60, 40);
  // The replacement has blue 0xE0 against green 0x40 and red 0x20. Comparing ratios lets the check
  // hold when shading darkens all three alike.
  EXPECT_GT(qBlue(c), 2 * qRed(c));
  EXPECT_GT(qBlue(c), 2 * qGreen(c));
}
