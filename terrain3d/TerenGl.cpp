// The terrain in the 3D views: triangle surfaces coloured by height through a 1-D texture,
// shading smoothed across soft lines, walls under the boundary, the section face where a
// clipping plane cuts the terrain.
#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "canvas/PreruseniKresleni.h"
#include "core/Barvy.h"
#include "core/PixelyBarvy.h"
#include "core/Primka.h"
#include "gl3d/BarvyGl.h"
#include "gl3d/PolygonyGl.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/KresleniTerenu.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/PrvkyTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TerenVykopy.h"
#include "project/Projekt.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <GL/gl.h>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The standard palette's olive, for walls and section faces.
constexpr TColor kBarvaSten = 0x008080;
// Surfaces lie this far below the true terrain so that what is draped on it stays visible.
constexpr Double kSnizeniPovrchu = 0.02;

// Loads the 256 height colours as the 1-D texture the surfaces take their colour from,
// as the colour mode of the terrain shows them.
void NastavTexturuVysek(tPlatno& Kde, const tTexturaTerenu& aTextura) {
  NastavRezimBarevGl(Kde, 1, false);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const auto* bgra = reinterpret_cast<const uint8_t*>(aTextura.data());
  // Brightness and contrast are worked into the colours here only when the workaround is on and
  // they are not neutral, that is bias 0 and scale 256.
  const bool uprava =
      Kde.D3_OpenGlPixelTransferWorkAround && (Kde.D3_OpenGlColorBias != 0 || Kde.D3_OpenGlColorScale != 256);
  const auto posun = Kde.D3_OpenGlColorBias;
  const auto meritko = static_cast<uint16_t>(Kde.D3_OpenGlColorScale);
  if (Kde.D3_OpenGlRezimBarev == trbBila) {
    // A texture of zero width counts as incomplete, so OpenGL draws as if texturing were off and
    // the surface keeps its plain colour.
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  } else if (Kde.D3_OpenGlRezimBarev == trbSeda) {
    std::array<uint8_t, 256> seda;
    if (uprava)
      UpravJasKontrastBgraNaSedou(bgra, 256, posun, meritko, seda.data());
    else
      PrevedBgraNaSedou(bgra, 256, seda.data());
    glTexImage1D(GL_TEXTURE_1D, 0, GL_LUMINANCE, 256, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, seda.data());
  } else if (uprava) {
    std::array<uint8_t, 3 * 256> rgb;
    UpravJasKontrastBgraNaRgb(bgra, 256, posun, meritko, rgb.data());
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGB, 256, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  } else {
    // The palette holds Windows colours: red in the lowest byte, as GL_RGBA reads it.
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, bgra);
  }
  // The texture is multiplied by the surface colour, which carries the shading; the triangles
  // therefore set white before they use it.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Turns the texture off on each way out of the scope, including the exception that stops an
// interrupted redraw.
struct tVypnout1DTexturu {
  ~tVypnout1DTexturu() { glDisable(GL_TEXTURE_1D); }
};

// Plan x stays x, height becomes y and plan y becomes -z: a point (3, 4) at height 2 goes to (3,
// 2, -4), less the lowering.
TVector3f Vrchol(const tBodTerenu& b, Double aSnizeni) {
  return {static_cast<Single>(b.X), static_cast<Single>(b.Z - aSnizeni), static_cast<Single>(-b.Y)};
}

// Adds the triangles around the vertex reached by walking across smoothed lines from
// aPres, each weighted by its plan angle at the vertex; true when the walk came back to
// aKonec.
Boolean ProjdiKolemVrcholu(const tTrojuhelnikTerenu* T, tUseckaTerenu* aPres, const tUseckaTerenu* aKonec, Integer aBod,
                           TVector3f& S) {
  tUseckaTerenu* u = aPres;
  // A missing or hard line ends the walk. What was added to S until then stays there and is used
  // by the caller.
  while (u && u->Vyhladit) {
    tTrojuhelnikTerenu* dalsi = u->DejDruhySousedniTrojuhelnik(T);
    if (!dalsi) return false;
    const TVector3f n = dalsi->Normala();
    const Single w = static_cast<Single>(dalsi->DejRovinnyUhelUBodu(aBod));
    S = {S.x + n.x * w, S.y + n.y * w, S.z + n.z * w};
    // The line of the next triangle that leaves the same vertex but is not the one just crossed;
    // through it the walk goes on in the same direction.
    tUseckaTerenu* druha = dalsi->UseckyTrojuhelnika().DejDruhouUseckuZBodu(aBod, u->DejDruhyBod(aBod));
    if (druha == aKonec) return true;
    T = dalsi;
    u = druha;
  }
  return false;
}

// The height of the triangle's plane at a plan point.
Double VyskaVRovine(const tTriBodyTrojuhelnikaD& B, Double x, Double y) {
  // Solves point = B0 + s * u + t * v in the plan. For corners (0,0), (10,0), (0,10) at heights 1,
  // 2, 3 the point (5,5) has s = t = 0.5 and height 1 + 0.5 + 1 = 2.5.
  const Double ux = B[1].x - B[0].x, uy = B[1].y - B[0].y, vx = B[2].x - B[0].x, vy = B[2].y - B[0].y;
  const Double d = ux * vy - uy * vx;
  // Corners on one line in the plan define no such plane; the first corner's height stands in.
  if (d == 0) return B[0].z;
  const Double s = ((x - B[0].x) * vy - (y - B[0].y) * vx) / d, t = (ux * (y - B[0].y) - uy * (x - B[0].x)) / d;
  return B[0].z + s * (B[1].z - B[0].z) + t * (B[2].z - B[0].z);
}

}  // namespace

void KresliMrizkuTrojuhelniku_GL(tPlatno& Kde, const tTeren& aTeren, const tTriBodyTrojuhelnikaD& Body) {
  GlBarvaBgr(Kde, PrevedBgraNaBarvu(aTeren.BarvaMrizkaBgra));
  glBegin(GL_LINES);
  // The grid gives plan points, so each end gets its height from the triangle's plane. That is the
  // true height, above the lowered surface.
  MrizkaTrojuhelniku(Body, aTeren.KrokMrizky, [&](Double x1, Double y1, Double x2, Double y2) {
    glVertex3d(x1, VyskaVRovine(Body, x1, y1), -y1);
    glVertex3d(x2, VyskaVRovine(Body, x2, y2), -y2);
  });
  glEnd();
}

void KresliVrstevniceTrojuhelniku_GL(tPlatno& Kde, const tTeren& aTeren, const tTriBodyTrojuhelnikaD& Body) {
  std::vector<tBodTrojuhelnikaD> usecky;
  SpoctiVrstevniceTrojuhelniku(aTeren, Body, usecky);
  // The points come in pairs, one pair for a piece of contour. Both ends use the height of the
  // first, as a contour is level.
  for (size_t i = 0; i + 1 < usecky.size(); i += 2) {
    const Double h = usecky[i].z;
    const Boolean zvyraznena = JeVrstevniceZvyraznena(h, aTeren.KrokVrstevnic, aTeren.ZvyrazneniVrstevnicPo);
    GlBarvaAlfa(Kde, zvyraznena ? aTeren.BarvaVrstevniceZvyraznenaBgra : aTeren.BarvaVrstevniceBgra);
    glBegin(GL_LINES);
    glVertex3d(usecky[i].x, h, -usecky[i].y);
    glVertex3d(usecky[i + 1].x, h, -usecky[i + 1].y);
    glEnd();
  }
}

// Averages the normals of the triangles around corner i that are joined by soft lines, each
// weighted by its plan angle there. Hard lines and the boundary limit the group, which keeps the
// edge sharp.
TVector3f tTrojuhelnikTerenu::VyhlazenaNormala(Integer i) {
  const Integer v = Body[static_cast<size_t>(i)], dalsi = Body[static_cast<size_t>((i + 1) % 3)];
  tUseckaTerenu* e1 = fUseckyTrojuhelnika.DejUseckuProBody(v, dalsi);
  TVector3f S{0, 0, 0};
  Boolean kolem = false;
  // On a full circle the walk comes back into this triangle and adds its normal too, so it must
  // not be added again. With four soft triangles around the corner, S holds four normals.
  if (e1 && e1->Vyhladit) kolem = ProjdiKolemVrcholu(this, e1, e1, v, S);
  if (!kolem) {
    const TVector3f n = Normala();
    const Single w = static_cast<Single>(DejRovinnyUhelUBodu(v));
    S = {S.x + n.x * w, S.y + n.y * w, S.z + n.z * w};
    // The circle is open: the first walk took one side up to a hard line or the boundary, and this
    // one takes the other. Its result does not matter, as S has what it collected.
    ProjdiKolemVrcholu(this, fUseckyTrojuhelnika.DejDruhouUseckuZBodu(v, dalsi), e1, v, S);
  }
  const Single d = std::sqrt(S.x * S.x + S.y * S.y + S.z * S.z);
  // Normals that cancel out cannot be scaled to length 1; the flat normal is used instead.
  if (d == 0) return Normala();
  return {S.x / d, S.y / d, S.z / d};
}

void tTrojuhelnikTerenu::Zobraz_GL(tPlatno& Kde) {
  auto* teren = dynamic_cast<tTeren*>(Kde.AktTeren);
  std::array<tBodTerenu*, 3> b{Bodyp(0), Bodyp(1), Bodyp(2)};
  // Nothing is drawn unless the context's current terrain is a tTeren and all three corners are
  // found.
  if (!teren || !b[0] || !b[1] || !b[2]) return;
  const tTerenZobrazit& z = teren->Zobrazit3D;
  // Cut and fill replaces the surface.
  if (!z.ZobrazitVykopy) {
    tVypnout1DTexturu vypnout;
    // Saves the culling and texture switches, so that glPopAttrib returns them to what the caller
    // had.
    glPushAttrib(GL_POLYGON_BIT | GL_ENABLE_BIT);
    if (z.ZobrazitPrechody) {
      // White leaves the texture's height colours unchanged when they are multiplied.
      glColor3ub(255, 255, 255);
      glEnable(GL_TEXTURE_1D);
    } else {
      GlBarvaBgr(Kde, Kde.Pozadi3D);
    }
    // One side is drawn, so the corners must keep a consistent order; a triangle turned the other
    // way would vanish from view.
    glEnable(GL_CULL_FACE);
    const Boolean vyhladit = fUseckyTrojuhelnika.Vyhladit();
    glBegin(GL_TRIANGLES);
    for (Integer i = 0; i < 3; ++i) {
      const TVector3f n = vyhladit ? VyhlazenaNormala(i) : Normala();
      const TVector3f v = Vrchol(*b[static_cast<size_t>(i)], kSnizeniPovrchu);
      glNormal3f(n.x, n.y, n.z);
      // v.y is already lowered by 2 cm. The texture's 5 cm margin takes that up: for -1..1 the
      // lowest point at -1.02 gives 0.03 / 2.1, about 0.014, and is not clamped.
      glTexCoord1f(teren->Vyska2Textura(v.y));
      glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
    glPopAttrib();
  }
  // Drawn with cut and fill too, since these depend on their own switches and not on the surface.
  if (z.ZobrazitMrizku || z.ZobrazitVrstevnice) {
    tTriBodyTrojuhelnikaD t;
    if (VyplnTriBodyTrojuhelnika(t)) {
      if (z.ZobrazitMrizku) KresliMrizkuTrojuhelniku_GL(Kde, *teren, t);
      if (z.ZobrazitVrstevnice) KresliVrstevniceTrojuhelniku_GL(Kde, *teren, t);
    }
  }
  if (z.ZobrazitUsecky) {
    GlBarvaAlfa(Kde, teren->BarvaUsecky3DBgra);
    glBegin(GL_LINE_LOOP);
    for (const tBodTerenu* p : b) {
      // The outline is lowered just as the surface, so that it runs along its edges.
      const TVector3f v = Vrchol(*p, kSnizeniPovrchu);
      glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
  }
  if (Kde.D3_ClipPlanesCount > 0) KresliRez(Kde, *teren);
}

// Where the first clipping plane cuts the triangle: the face from the cut down to the
// terrain's lowest height, drawn with that plane off.
void tTrojuhelnikTerenu::KresliRez(tPlatno& Kde, const tTeren& aTeren) {
  // A zero cc may mean the plane was not prepared yet, so it is prepared once. If it stays zero
  // the triangle has no height to compute, and vyska below would divide by it.
  if (Rovina.cc == 0) PripravRovniciRoviny();
  if (Rovina.cc == 0) return;
  const tD3ClipPlane& r = Kde.D3_ClipPlanes[0];
  std::vector<tBod> body;
  for (Integer i = 0; i < 3 && body.size() < 3; ++i) {
    const tBodTerenu* a = Bodyp(i);
    const tBodTerenu* c = Bodyp((i + 1) % 3);
    if (!a || !c) return;
    Double x, y, t1, t2;
    if (!PrusecikUsecek(r.p0.xx, r.p0.yy, r.p1.xx, r.p1.yy, a->X, a->Y, c->X, c->Y, x, y, &t1, &t2, true)) continue;
    // t2 has to lie within 0..1, while t1 is not looked at, so the cut is not held to the stretch
    // between p0 and p1.
    if (t2 < 0 || t2 > 1) continue;
    if (!body.empty() && std::abs(body.back().xx - x) < 1e-9 && std::abs(body.back().yy - y) < 1e-9) continue;
    body.push_back({x, y});
  }
  // A face needs two ends; a plane that just touches a corner leaves one point and draws nothing.
  if (body.size() != 2) return;
  // Height from the plane equation aa * x + bb * y + cc * z + dd = 0.
  auto vyska = [&](const tBod& p) { return (-Rovina.aa * p.xx - Rovina.bb * p.yy - Rovina.dd) / Rovina.cc; };
  // One millimetre under the lowest height, so that the face keeps some height there too.
  const Double dole = aTeren.MinZ - 0.001;
  const std::vector<TVector3f> stena{
      {static_cast<Single>(body[0].xx), static_cast<Single>(dole), static_cast<Single>(-body[0].yy)},
      {static_cast<Single>(body[0].xx), static_cast<Single>(vyska(body[0])), static_cast<Single>(-body[0].yy)},
      {static_cast<Single>(body[1].xx), static_cast<Single>(vyska(body[1])), static_cast<Single>(-body[1].yy)},
      {static_cast<Single>(body[1].xx), static_cast<Single>(dole), static_cast<Single>(-body[1].yy)}};
  glPushAttrib(GL_ENABLE_BIT);
  // The face lies in the clipping plane itself and would be cut away or flicker; glPopAttrib turns
  // the plane on again.
  glDisable(GL_CLIP_PLANE0);
  GlBarvaBgr(Kde, kBarvaSten);
  KresliPolygonF(Kde, stena, false);
  glPopAttrib();
}

void tUseckaTerenu::Zobraz_GL(tPlatno& Kde) {
  const auto* teren = dynamic_cast<const tTeren*>(Kde.AktTeren);
  // The low two bits of Sousedi equal to 1 pick the boundary lines, which alone get a wall, and
  // that just in the 3D pass.
  if (!teren || (Sousedi & 3) != 1 || !Kde.Co.Contains(zc3D)) return;
  const tBodTerenu* a = Bod1();
  const tBodTerenu* b = Bod2();
  if (!a || !b) return;
  // Bit 4 decides the direction of the line and with it the order of the wall's corners, so that
  // its front faces the right way.
  if (!(Sousedi & 4)) std::swap(a, b);
  // With both ends at the lowest height the wall would be a strip of one millimetre.
  if (a->Z == teren->MinZ && b->Z == teren->MinZ) return;
  const Single dole = static_cast<Single>(teren->MinZ - 0.001);
  const std::vector<TVector3f> stena{{static_cast<Single>(a->X), dole, static_cast<Single>(-a->Y)},
                                     {static_cast<Single>(b->X), dole, static_cast<Single>(-b->Y)},
                                     Vrchol(*b, 0),
                                     Vrchol(*a, 0)};
  GlBarvaBgr(Kde, kBarvaSten);
  KresliPolygonF(Kde, stena, true);
}

// Cut and fill goes first with its own texture, then every element with the height texture.
// TexturaTerenu is not built here: PripravPaletuTerenu must have filled it.
void tTeren::Zobraz_GL(tPlatno& Kde) {
  if (!Prvky) return;
  tVypnout1DTexturu vypnout;
  Boolean preruseno = false;
  const auto testPreruseni = [&](Integer i, Integer maska) {
    // The mask thins out the test: a mask of 15 would test at every 16th element. Without a mark
    // there is no test and the redraw runs to its end.
    if ((i & maska) == 0 && ZnackaPreruseni && ZjistiPreruseniKresleni(*ZnackaPreruseni, preruseno))
      throw ExKresleniPreruseno();
  };
  // The drawing context's project; the model's own where the context names none.
  tProjekt* projekt = Kde.Projekt ? dynamic_cast<tProjekt*>(Kde.Projekt) : fProjekt;
  if (Zobrazit3D.ZobrazitVykopy && projekt) {
    Vykopy->Priprav(*projekt);
    if (!Vykopy->Chyba()) {
      // The order matters: Priprav yields the range, the palette is built from the range, and the
      // texture is loaded from the palette.
      VykopNastavMinMaxZ(Vykopy->ZmenaMin(), Vykopy->ZmenaMax());
      PripravPaletuVykopu();
      NastavTexturuVysek(Kde, TexturaVykopu);
      const Integer maska = DejMaskuTestuPreruseni(Vykopy->Count());
      for (Integer i = 0; i < Vykopy->Count(); ++i) {
        Vykopy->Items(i).ZOBRAZ_GL(Kde);
        testPreruseni(i, maska);
      }
      // Elements must start with the texture off; triangles turn it on for themselves, while walls
      // and lines need their plain colours.
      glDisable(GL_TEXTURE_1D);
    }
  }
  // Replaces the cut and fill colours, so it has to come after that drawing and before the
  // triangles.
  NastavTexturuVysek(Kde, TexturaTerenu);
  const Integer n = Prvky->GetCount();
  const Integer maska = DejMaskuTestuPreruseni(n);
  for (Integer i = 0; i < n; ++i) {
    if (tObjektTV* p = Prvky->GetItem(i)) p->Zobraz_GL(Kde);
    testPreruseni(i, maska);
  }
}
