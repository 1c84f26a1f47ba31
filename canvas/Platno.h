// The drawing context: target canvas, world <-> device transformation, limits for
// culling, heavy-line widths, view colours and the 3D view parameters. Every drawing
// operation of the program (views, print, export, hit tests, previews) draws into one.
#pragma once

#include "core/GeometrieTypy.h"
#include "core/Typy.h"

#include <QRect>
#include <QString>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

class QImage;
class QPainter;
class QPaintDevice;
class TStream;
class tUniCanvas;
class tUniCanvasGradientStopCollection;
class tUniCanvasLinearGradientBrush;
class tGradient;
class tVlnLine;
class tPlatnoChybyPriVykreslovani;
class iDokumentPlatna;

// Standard line widths in hundredths of a millimetre on paper, classes 1..12 (index 0
// is class 1). Width codes 1..12 of element line styles index the same table.
inline constexpr std::array<Single, 12> TloustkyCarSetinyMm = {9,   13,  18,  25,  35,  50,
                                                               70,  100, 140, 200, 280, 400};

// Projects a 3D world point to a device point.
using tTransMonXYZProc = std::function<void(Double x, Double y, Double z, Integer& nx, Integer& ny)>;
// Rotates a 3D world point into the view.
using tOtocXYZ = std::function<void(Double& x, Double& y, Double& z)>;

// A vertical clip plane of the 3D section, given by two plan points.
struct tD3ClipPlane {
  tBod p0, p1;
};

class tPlatno : public TObject {
public:
  tPlatno();
  ~tPlatno() override;
  tPlatno(const tPlatno&) = delete;
  tPlatno& operator=(const tPlatno&) = delete;

  Boolean Tisk = false;
  Boolean JenNahled = false;
  QRect TiskClipRect;
  tDoubleRect TiskClipRectMm;
  Boolean Perspektiva = false;
  // The print layout, terrain and DXF drawing being drawn, and the view window that
  // owns this context; none of them is owned here.
  TObject* AktRT = nullptr;
  TObject* AktTeren = nullptr;
  TObject* AktDxf = nullptr;
  TObject* MatOkno = nullptr;
  Boolean KreslitTeren = false;
  Double Meritko = 0;
  Double PosunX = 0, PosunY = 0;
  Double* DalsiPosunX = nullptr;
  Double* DalsiPosunY = nullptr;
  Double fKX = 1, fKY = 1;
  Integer dpiX = 72, dpiY = 72;
  Double LimX1 = 0, LimY1 = 0, LimX2 = 0, LimY2 = 0;
  Double fKoef = 0;
  Integer PlusX = 0, PlusY = 0;
  // The document drawn, not owned; none for previews.
  iDokumentPlatna* Projekt = nullptr;
  TColor Pozadi = 0, Vybrane = 0, Body = 0, Body1 = 0, VybranyBod = 0, Pozadi3D = 0;
  Double RastrKrat = 0;
  Double BezierNLQ0 = 0, BezierNLQ1 = 0;
  Double ZakladniVelikostSymbolu = 0;
  tWideTabSingle AktWideTab{};
  tPar3D0Obj* Par3D = nullptr;
  Boolean Dratene3D = false;
  Boolean TexturyBarvou = false;
  tZobrazitCasti Co;
  Boolean Dratene3D_obrysy = false;
  Double AktVyska = 0;
  Boolean PrevodBarev = false;
  TColor PrevodBarvaTmava = 0, PrevodBarvaSvetla = 0;
  Boolean PovolitCislovaniRostlin = true;
  Integer PovoleneSrafovani = 0;
  // Drawing the picture of a selection being dragged, which the window shows shifted to the
  // nearest pixel: what is drawn may be off by a part of a pixel.
  Boolean ObrazTazenych = false;
  std::unique_ptr<QImage> D3Fotografie;
  Byte D3_OpenGlColorBias = 0;
  SmallInt D3_OpenGlColorScale = 0;
  Boolean D3_OpenGlPixelTransferWorkAround = false;
  Boolean D3_OpenGlAktSw = false;
  tRezimBarev0 D3_OpenGlRezimBarev = trbStandardni;
  Boolean D3_OpenGlColorTrans = false;
  Byte D3_ClipPlanesCount = 0;
  std::array<tD3ClipPlane, 1> D3_ClipPlanes{};
  QString D3_OpenGlVendor;
  Boolean D3_HwGenerovaniNpotMipmap = false;
  Boolean DxfNemenitTloustkuCary = false;
  Boolean DxfNemenitBarvy = false;
  // A plain painter of a device (printer) when drawing does not go through UniCanvas.
  QPainter* xxCanvas = nullptr;
  // The canvas drawn on. Owned by this context when it was given through
  // NastavUniCanvas; Assign only refers to the source's canvas.
  tUniCanvas* UniCanvas = nullptr;
  std::unique_ptr<tVlnLine> VlnLine;
  tTransMonXYZProc TransMonXyz;
  tOtocXYZ OTOCXYZ;
  std::unique_ptr<tUniCanvasGradientStopCollection> GradientStops;
  std::unique_ptr<tUniCanvasLinearGradientBrush> GradientBrush;
  std::unique_ptr<tPlatnoChybyPriVykreslovani> ChybyPriVykreslovani;

  virtual void Put(TStream& s) const;
  virtual void Get(TStream& s);

  // Takes ownership of a new canvas back end, freeing the previous one.
  void NastavUniCanvas(std::unique_ptr<tUniCanvas> aCanvas);
  void UvolniUniCanvas();
  void Assign(const tPlatno* Source);
  // Everything of aZdroj that decides where and how elements draw (transformation, limits,
  // colours, line widths, the window and document drawn), for a context that draws a part
  // of the same picture through a canvas of its own; neither canvas nor owned objects.
  void PrevezmiKresleni(const tPlatno& aZdroj);

  // Binds a new painter canvas on aZarizeni over aCilRect and sets the transformation
  // for it; the variant with a painter binds to an existing painter (printing) without
  // touching scale, origin and limits. Implemented with the painter back end.
  void PripravProPainter(QPaintDevice* aZarizeni, const QRect& aCilRect, Boolean aVynulovatPosun,
                         Boolean aNulaUprostred);
  void PripravProPainter_Painter(QPainter* aPainter, const QRect& aCilRect, Boolean aVynulovatPosun);

  void QuickInit(Integer SizePx, Double SizeM, Double PosunXM, Double PosunYM, Integer PosunXp,
                 Integer PosunYp);

  // Heavy lines.
  void SpocitejTloustkyCar(Boolean RozvrzeniTisku, Double PouzitMeritko);
  void UseWide(Byte tl);
  void UseAbsWide(Single aWidth);
  // Whether heavy lines are on for this output (screen or print).
  Boolean SilneCaryZapnute() const;

  // View colours and the colour conversion.
  void NastavBarvyBgra(TAlphaColor aPozadiBgra);
  void NastavBarvyBgra2(tTypOkna aTypOkna, TAlphaColor aVlastniPozadiBgra);
  void NastavPrevod(Boolean aPrevod, TColor aBarvaTmava, TColor aBarvaSvetla);
  void NastavPrevodBgra(Boolean aPrevod, TAlphaColor aBarvaTmava, TAlphaColor aBarvaSvetla);
  void DejPrevod(Boolean& aPrevod, TColor& aBarvaTmava, TColor& aBarvaSvetla) const;

  void AplikujTiskClipRectMm();
  void PripravKresleniGradientu(const tGradient& aVstup);

  // World (y up) to device (y down).
  void TransMonXy(Double x, Double y, Integer& nx, Integer& ny) const {
    nx = static_cast<Integer>(std::nearbyint((x - PosunX) * fKX)) + PlusX;
    ny = static_cast<Integer>(std::nearbyint((y - PosunY) * fKY)) + PlusY;
  }
  void TransMonXyDouble(Double x, Double y, Double& nx, Double& ny) const {
    nx = (x - PosunX) * fKX + PlusX;
    ny = (y - PosunY) * fKY + PlusY;
  }
  void TransMonXySingle(Double x, Double y, Single& nx, Single& ny) const {
    nx = static_cast<Single>((x - PosunX) * fKX + PlusX);
    ny = static_cast<Single>((y - PosunY) * fKY + PlusY);
  }
  Integer TransMon(Double x) const { return static_cast<Integer>(std::nearbyint(x * fKX)); }
  Double TransMonXDouble(Double x) const { return x * fKX; }
  Single TransMonXSingle(Double x) const { return static_cast<Single>(x * fKX); }
  Single TransMonYSingle(Double y) const { return static_cast<Single>(y * fKY); }

  // Device to world.
  void TransPrjXy(Integer x, Integer y, Double& nx, Double& ny) const {
    nx = (x - PlusX) / fKX + PosunX;
    ny = (y - PlusY) / fKY + PosunY;
  }
  void TransPrjXySingle(Single x, Single y, Double& nx, Double& ny) const {
    nx = (x - PlusX) / fKX + PosunX;
    ny = (y - PlusY) / fKY + PosunY;
  }
  void TransPrjXyDouble(Double x, Double y, Double& nx, Double& ny) const {
    nx = (x - PlusX) / fKX + PosunX;
    ny = (y - PlusY) / fKY + PosunY;
  }
  Double TransPrj(Integer x) const { return x / fKX; }
  Double TransPrjDouble(Double x) const { return x / fKX; }
  Double TransPrjSingle(Single x) const { return x / fKX; }
  Double TransPrjXSingle(Single x) const { return x / fKX; }
  Double TransPrjYSingle(Single y) const { return y / fKY; }
  // A length in millimetres on the output to world units.
  Double TransMmNaPrj(Double aDelkaMm) const { return aDelkaMm / 25.4 * dpiX / fKX; }
  void TransBounds(const tBounds3D& Bounds, tArray4OfBod& Kam) const;

  // The axonometric rotation and projection; Par3D must be a tParAxonometrieObj.
  void _OTOC_AXON(Double& x, Double& y, Double& z) const;
  void _TRANSMONXYZ_AXON(Double x, Double y, Double z, Integer& nx, Integer& ny) const;

  // Limits and culling.
  Boolean BodJeMimoLimity(Double x1, Double y1) const {
    return x1 < LimX1 || y1 < LimY1 || x1 > LimX2 || y1 > LimY2;
  }
  Boolean ObdelnikJeMimoLimity(Double X1, Double Y1, Double X2, Double Y2) const {
    return (X1 < LimX1 && X2 < LimX1) || (X1 > LimX2 && X2 > LimX2) || (Y1 < LimY1 && Y2 < LimY1) ||
           (Y1 > LimY2 && Y2 > LimY2);
  }
  Boolean ObdelnikMinMaxJeMimoLimity(Double MinX, Double MinY, Double MaxX, Double MaxY) const {
    return MaxX < LimX1 || MaxY < LimY1 || MinX > LimX2 || MinY > LimY2;
  }
  tKlasifikaceBodu KlasifikujBody(const tDoublePoint* Body, Integer PocetBodu) const;
  Integer DejPocetPotrebnychSegmentuKruznice(Double aPolomer) const;
  Boolean SmiKresleneTvary() const;

private:
  std::unique_ptr<tUniCanvas> fVlastniUniCanvas;
};

// Pixels per millimetre of the screen: its width in pixels over the monitor width of
// the configuration.
Double PixeluNaMmObrazovky();
