/*
 * Sets up, copies and tears down the state a drawing is made with, and derives device points,
 * culling and detail from it. UniCanvas is the pointer drawn through; the canvas behind it is
 * either owned in fVlastniUniCanvas or borrowed from another context. Points in 3D pass through
 * the replaceable functions OTOCXYZ and TransMonXyz, which must be set before anything here calls
 * them. Scale, origin and limits must likewise be in place before points are converted or
 * classified.
 */
#include "canvas/Platno.h"

#include "canvas/ChybyPriVykreslovani.h"
#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasObjekty.h"
#include "canvas/VlnLine.h"
#include "core/Konfigurace.h"
#include "platform/Proud.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

tPlatno::tPlatno()
    : VlnLine(std::make_unique<tVlnLine>()),
      ChybyPriVykreslovani(std::make_unique<tPlatnoChybyPriVykreslovani>()) {}

tPlatno::~tPlatno() {
  ChybyPriVykreslovani.reset();
  VlnLine.reset();
  D3Fotografie.reset();
  // The gradient objects were made by the canvas, so they go before it.
  GradientBrush.reset();
  GradientStops.reset();
  // fVlastniUniCanvas is the last member declared, so implicit destruction would free it before
  // the gradients; hence the explicit order here.
  UvolniUniCanvas();
}

void tPlatno::Put(TStream& s) const {
  s.WriteValue<Double>(PosunX);
  s.WriteValue<Double>(PosunY);
}

// Reads in the order Put writes; the stream carries no tags, so both must change together.
void tPlatno::Get(TStream& s) {
  PosunX = s.ReadValue<Double>();
  PosunY = s.ReadValue<Double>();
}

void tPlatno::NastavUniCanvas(std::unique_ptr<tUniCanvas> aCanvas) {
  UvolniUniCanvas();
  fVlastniUniCanvas = std::move(aCanvas);
  UniCanvas = fVlastniUniCanvas.get();
}

// Clears the pointer before freeing, so it never dangles. A borrowed canvas is only let go of, as
// fVlastniUniCanvas does not hold it.
void tPlatno::UvolniUniCanvas() {
  UniCanvas = nullptr;
  fVlastniUniCanvas.reset();
}

void tPlatno::Assign(const tPlatno* Source) {
  if (!Source) return;
  Tisk = Source->Tisk;
  TiskClipRect = Source->TiskClipRect;
  AktRT = Source->AktRT;
  Meritko = Source->Meritko;
  PosunX = Source->PosunX;
  PosunY = Source->PosunY;
  fKX = Source->fKX;
  fKY = Source->fKY;
  dpiX = Source->dpiX;
  dpiY = Source->dpiY;
  fKoef = Source->fKoef;
  PlusX = Source->PlusX;
  PlusY = Source->PlusY;
  Projekt = Source->Projekt;
  Pozadi = Source->Pozadi;
  Vybrane = Source->Vybrane;
  Body = Source->Body;
  Body1 = Source->Body1;
  VybranyBod = Source->VybranyBod;
  RastrKrat = Source->RastrKrat;
  BezierNLQ0 = Source->BezierNLQ0;
  BezierNLQ1 = Source->BezierNLQ1;
  xxCanvas = Source->xxCanvas;
  // Only a reference: the canvas stays the source's, and a canvas of our own is
  // freed rather than lost.
  if (Source->UniCanvas != fVlastniUniCanvas.get()) fVlastniUniCanvas.reset();
  // Valid only while its owner keeps that canvas. If the source was borrowing ours, or is this
  // very context, ours was kept above.
  UniCanvas = Source->UniCanvas;
  PrevodBarev = Source->PrevodBarev;
  PrevodBarvaTmava = Source->PrevodBarvaTmava;
  PrevodBarvaSvetla = Source->PrevodBarvaSvetla;
  PovolitCislovaniRostlin = Source->PovolitCislovaniRostlin;
  PovoleneSrafovani = Source->PovoleneSrafovani;
}

// Call this before NastavUniCanvas: Assign may free the canvas owned here, and UniCanvas ends up
// null in any case.
void tPlatno::PrevezmiKresleni(const tPlatno& aZdroj) {
  Assign(&aZdroj);
  UniCanvas = nullptr;
  JenNahled = aZdroj.JenNahled;
  TiskClipRectMm = aZdroj.TiskClipRectMm;
  Perspektiva = aZdroj.Perspektiva;
  AktTeren = aZdroj.AktTeren;
  AktDxf = aZdroj.AktDxf;
  MatOkno = aZdroj.MatOkno;
  KreslitTeren = aZdroj.KreslitTeren;
  // The pointers are copied, not the numbers, so both contexts see the same offsets, which must
  // outlive this one.
  DalsiPosunX = aZdroj.DalsiPosunX;
  DalsiPosunY = aZdroj.DalsiPosunY;
  LimX1 = aZdroj.LimX1;
  LimY1 = aZdroj.LimY1;
  LimX2 = aZdroj.LimX2;
  LimY2 = aZdroj.LimY2;
  Pozadi3D = aZdroj.Pozadi3D;
  ZakladniVelikostSymbolu = aZdroj.ZakladniVelikostSymbolu;
  AktWideTab = aZdroj.AktWideTab;
  Par3D = aZdroj.Par3D;
  Dratene3D = aZdroj.Dratene3D;
  TexturyBarvou = aZdroj.TexturyBarvou;
  Co = aZdroj.Co;
  Dratene3D_obrysy = aZdroj.Dratene3D_obrysy;
  AktVyska = aZdroj.AktVyska;
  DxfNemenitTloustkuCary = aZdroj.DxfNemenitTloustkuCary;
  DxfNemenitBarvy = aZdroj.DxfNemenitBarvy;
  ObrazTazenych = aZdroj.ObrazTazenych;
  // A copied function keeps what it captured: one bound to the source context goes on using the
  // source's values.
  TransMonXyz = aZdroj.TransMonXyz;
  OTOCXYZ = aZdroj.OTOCXYZ;
}

Double PixeluNaMmObrazovky() {
  const QScreen* obrazovka = QGuiApplication::primaryScreen();
  const int32_t sirkaMm = Konfigurace().SirkaMonitoru;
  // Without a screen or a monitor width the pixel size is unknown.
  if (!obrazovka || sirkaMm <= 0) return 0;
  return static_cast<Double>(obrazovka->geometry().width()) / sirkaMm;
}

// SizeM must not be zero. For 100 pixels over 10 m, fKX is 10 and Meritko is 300 / 10 / 0.0254,
// about 1181. Limits and canvas stay as they were.
void tPlatno::QuickInit(Integer SizePx, Double SizeM, Double PosunXM, Double PosunYM, Integer PosunXp,
                        Integer PosunYp) {
  Tisk = false;
  Perspektiva = false;
  AktRT = nullptr;
  AktTeren = nullptr;
  MatOkno = nullptr;
  PosunX = PosunXM;
  PosunY = PosunYM;
  PlusX = PosunXp;
  PlusY = PosunYp;
  fKX = SizePx / SizeM;
  fKY = -fKX;
  dpiX = dpiY = 300;
  Meritko = dpiX / fKX / 0.0254;
  fKoef = PixeluNaMmObrazovky();
  Projekt = nullptr;
  Pozadi = 0;
  Pozadi3D = 0x008000;
  // Squared world lengths of one and three pixels, so fKX must be set by now; with fKX 10 they are
  // 0.01 and 0.09.
  BezierNLQ1 = TransPrj(1) * TransPrj(1);
  BezierNLQ0 = TransPrj(3) * TransPrj(3);
}

void tPlatno::TransBounds(const tBounds3D& Bounds, tArray4OfBod& Kam) const {
  for (size_t i = 0; i < Bounds.size(); ++i) {
    Integer nx = 0, ny = 0;
    TransMonXyz(Bounds[i].xx, Bounds[i].yy, Bounds[i].zz, nx, ny);
    Kam[i] = tBod{static_cast<Double>(nx), static_cast<Double>(ny)};
  }
}

// Turns the point about the centre in plan, then tilts the depth pom against the height. The
// arguments are references, so results wait in locals until all inputs are read.
void tPlatno::_OTOC_AXON(Double& x, Double& y, Double& z) const {
  const auto& a = *static_cast<const tParAxonometrieObj*>(Par3D);
  const Double dx = x - a.StredX;
  const Double dy = y - a.StredY;
  const Double xr = dx * a.Cos3D + dy * a.Sin3D;
  const Double pom = dy * a.Cos3D - dx * a.Sin3D;
  const Double zr = z * a.VyskaCos + pom * a.PlochaCos;
  const Double yr = pom * a.PlochaSin - z * a.VyskaSin;
  x = xr + a.StredX;
  y = yr + a.StredY;
  z = zr;
}

void tPlatno::_TRANSMONXYZ_AXON(Double x, Double y, Double z, Integer& nx, Integer& ny) const {
  OTOCXYZ(x, y, z);
  // The screen shows the rotated x across and the rotated z upwards.
  TransMonXy(x, z, nx, ny);
}

// An axis gets -1 or 1 only when all points lie beyond the same limit. With limits 0 to 10, x of
// 12 and 15 gives 1, but 12 and -5 gives 0, as the shape may cross the view.
tKlasifikaceBodu tPlatno::KlasifikujBody(const tDoublePoint* Body, Integer PocetBodu) const {
  tKlasifikaceBodu k;
  if (!Body || PocetBodu <= 0) return k;
  auto kodX = [this](Double x) -> SmallInt { return x < LimX1 ? -1 : (x > LimX2 ? 1 : 0); };
  auto kodY = [this](Double y) -> SmallInt { return y < LimY1 ? -1 : (y > LimY2 ? 1 : 0); };
  k.X = kodX(Body[0].x);
  k.Y = kodY(Body[0].y);
  // A code that has become 0 stays 0, so the loop ends once both are.
  for (Integer i = 1; i < PocetBodu && (k.X != 0 || k.Y != 0); ++i) {
    if (kodX(Body[i].x) != k.X) k.X = 0;
    if (kodY(Body[i].y) != k.Y) k.Y = 0;
  }
  return k;
}

Integer tPlatno::DejPocetPotrebnychSegmentuKruznice(Double aPolomer) const {
  constexpr Double Nejmene = 20, Nejvice = 5000;
  const Double n = aPolomer * fKX * 2;
  // One segment per pixel of diameter: radius 0.5 at fKX 100 gives 100. The negated test also
  // catches NaN, and the upper bound is checked before the cast, which could overflow.
  if (!(n > Nejmene)) return static_cast<Integer>(Nejmene);
  if (n >= Nejvice) return static_cast<Integer>(Nejvice);
  return static_cast<Integer>(std::nearbyint(n));
}

Boolean tPlatno::SmiKresleneTvary() const {
  if (!Par3D) return true;
  // Tilt up and down counts alike, and exactly 50 is already refused.
  if (const auto* p = dynamic_cast<const tParPerspektiva0Obj*>(Par3D))
    return std::fabs(p->SklonPohledu()) < 50;
  if (const auto* a = dynamic_cast<const tParAxonometrie0Obj*>(Par3D)) return a->Nadhled() < 60;
  return true;
}
