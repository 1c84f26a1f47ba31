// The one drawing interface of the program. Elements draw world-coordinate primitives
// on it; the back end decides what they become (device drawing, DXF entities, a hit
// test). Coordinates are world coordinates of the owning drawing context, angles are
// radians counter-clockwise with y up.
#pragma once

#include "canvas/CastiObrazu.h"
#include "canvas/PixelySrafy.h"
#include "canvas/UniCanvasObjekty.h"
#include "canvas/UniPen.h"
#include "core/Typy.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class tPlatno;
class tObrazek;
class QImage;
struct FIBITMAP;

// How a text layout breaks lines, in the order of the platform's values.
enum tZalamovaniTextu : Byte { zlZalamovat, zlNezalamovat, zlNouzove, zlCelaSlova, zlZnaky };

// A view's scale and offset when a kept picture was drawn.
struct tPohledObrazu {
  Double KX = 0, KY = 0, PosunX = 0, PosunY = 0;
  Integer PlusX = 0, PlusY = 0;

  bool operator==(const tPohledObrazu&) const = default;
};

// What a picture of dragged elements was drawn for: the drag, the view, and the drag's
// point in the world at that moment.
struct tKlicObrazuTazenych {
  uint64_t Tazeni = 0;
  tPohledObrazu Pohled;
  Double BodX = 0, BodY = 0;

  // Whether the picture is of the same drag in the same view, wherever its point.
  Boolean TentyzPohled(const tKlicObrazuTazenych& a) const { return Tazeni == a.Tazeni && Pohled == a.Pohled; }
};

// What a kept picture of the selected elements was drawn for: the view, and how far the
// elements' records of changes, of selecting and of shape changes had come then.
struct tKlicObrazuVybranych {
  tPohledObrazu Pohled;
  std::array<uint64_t, 3> StavPrvku{};
};

class tUniCanvas : public TObject {
public:
  explicit tUniCanvas(tPlatno* aPlatno);
  ~tUniCanvas() override;
  tUniCanvas(const tUniCanvas&) = delete;
  tUniCanvas& operator=(const tUniCanvas&) = delete;

  tPlatno* Platno() const { return fPlatno; }
  void SetPlatno(tPlatno* aPlatno) { fPlatno = aPlatno; }
  // Layer of what is drawn next; elements set it before they draw.
  SmallInt Vrstva() const { return fAktVrstva; }
  void SetVrstva(SmallInt aVrstva) { fAktVrstva = aVrstva; }
  Boolean IsDrawing() const { return fDrawing; }
  Single Opacity() const { return fOpacity; }
  Boolean AntiAliasing() const { return fAntiAliasing; }
  Integer ActiveBuffer() const { return fActiveBuffer; }
  Boolean DrawingToCache() const { return fDrawingToCache; }
  // The highest picture part the cache holds; coPrazdnaPlocha when it is empty.
  tCastiObrazu CacheContent() const { return fCacheContent; }
  void SetCacheContent(tCastiObrazu aValue) { fCacheContent = aValue; }
  // Points of the clip polygon in force, world coordinates.
  const tArrayOfDoublePoint& ActiveClipData() const { return fActiveClipData; }

  // Multiplies the opacity in force by aApplyOpacity and returns the previous one, which
  // the caller hands back to SetOpacity when done.
  Single OpacityMultiply(Single aApplyOpacity);

  virtual void SetActiveBuffer(Integer aValue);
  virtual void SetOpacity(Single aValue);
  virtual void BeginDraw();
  virtual void EndDraw();
  virtual void Present() {}
  virtual void SetTargetToCache();
  virtual void SetTargetToMain();
  virtual void DrawCacheBitmap() {}
  virtual void DeleteCache();
  // A picture of the elements a drag moves, kept apart from the main one: drawn once into
  // a clear picture (SetTargetToMain ends it), then laid over the main one shifted by
  // whole pixels at each step of the drag. Back ends without it draw them anew; false
  // from KresliDoObrazuTazenych says so.
  virtual Boolean KresliDoObrazuTazenych() { return false; }
  virtual Boolean MaObrazTazenych() const { return false; }
  virtual void VlozObrazTazenych(Integer, Integer) {}
  virtual void ZahodObrazTazenych() {}
  tKlicObrazuTazenych KlicObrazuTazenych;
  // A copy of the picture drawn so far, kept as that of a large selection just drawn over
  // what lies under it: a drag that starts before anything changes shows it instead of
  // drawing the selection again. Back ends without it keep nothing.
  virtual void ZapamatujObrazVybranych() {}
  virtual Boolean MaObrazVybranych() const { return false; }
  virtual void ZahodObrazVybranych() {}
  tKlicObrazuVybranych KlicObrazuVybranych;
  // Makes the picture of dragged elements from the kept one of the selection: its pixels
  // that differ from the picture drawn so far, which must be of one opaque colour (nothing
  // lies under the selection). False, and nothing made, when it cannot.
  virtual Boolean ObrazTazenychZObrazuVybranych() { return false; }
  virtual void Clear(TAlphaColor aColor) {}

  virtual void Line(Double x1, Double y1, Double x2, Double y2) = 0;
  // Line clipped to the context's limits first, so that very long lines stay small.
  virtual void LineTrimmed(Double x1, Double y1, Double x2, Double y2);
  // The ellipse inscribed in the box of two corners.
  virtual void Ellipse(Double x1, Double y1, Double x2, Double y2) = 0;
  virtual void Arc(Double CenterX, Double CenterY, Double RadiusX, Double RadiusY,
                   Double StartAngle, Double EndAngle) = 0;
  virtual void Rectangle(Double x1, Double y1, Double x2, Double y2);
  // Open polyline.
  virtual void PolyLine(const tDoublePoint* Body, Integer PocetBodu) = 0;
  // Filled with the brush, outlined with the pen.
  virtual void Polygon(const tDoublePoint* Body, Integer PocetBodu) = 0;
  // Rings, each given by its first point and its count.
  virtual void PolygonWithHoles(std::span<const tDoublePoint* const> Body,
                                std::span<const Integer> PocetBodu) = 0;
  // Separate polylines stored one after another.
  virtual void PolyPolyLine(const tDoublePoint* Body, const Cardinal* PoctyBoduVSegmentech,
                            Cardinal PocetSegmentu);
  virtual void PolyPoints(const tDoublePoint* Body, Cardinal PocetBodu);
  // Separate segments, a pair of points each, drawn as Line draws them one after another.
  virtual void Usecky(const tDoublePoint* Body, Integer PocetUsecek);
  virtual void FillRectangle(Double x1, Double y1, Double x2, Double y2);
  // The rectangle (x1, y1)-(x2, y2) turned by UhelRad about (StredX, StredY).
  virtual void FillRotatedRect(Double StredX, Double StredY, Double x1, Double y1, Double x2,
                               Double y2, Double UhelRad);
  virtual void PointBuffered_Start(TColor aBarva, Boolean aVyhlazovani) {}
  virtual void PointBuffered_Point(Double x, Double y);
  virtual void PointBuffered_Point5(Double x, Double y);
  virtual void PointBuffered_Flush() {}
  virtual void LineBuffered(Double x1, Double y1, Double x2, Double y2);
  virtual void Point(Double x1, Double y1) = 0;
  // A larger point mark.
  virtual void Point5(Double x1, Double y1) = 0;
  // Nothing (nullptr) where the back end makes no layout.
  virtual std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(
      Double x1, Double y1, Double SirkaPole, Double VyskaPole, Double VelikostPisma,
      Double Uhel, Byte AlignX, Byte AlignY, const QString& Pismo, Boolean Tucne,
      Boolean Kurziva, Boolean Podtrzene, Boolean Skrtnute, const QString& Text,
      Boolean aOriznout, tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient) = 0;
  virtual void DrawTextLayout(tUniCanvasTextLayout* aTextLayout, TColor Barva,
                              Double aXScale) = 0;
  // Whether a text's layout made by this canvas may be kept by its element and drawn
  // again in later paints (see tDrzeneRozvrzeni).
  virtual Boolean DrziRozvrzeniTextu() const { return false; }
  // Takes what drawing aTextLayout with DrawTextLayout draws from, as far as that can be
  // taken before: bands of one picture painted side by side draw a text from glyphs taken
  // once, before they begin, by the thread that laid it out. Reads the canvas only, so that
  // several threads may call it at once for layouts of their own. With aBezPisem the
  // layout is another thread's, whose fonts this one may not use: nothing is taken, and
  // false says that something was to be.
  virtual Boolean PripravKresleniTextu(tUniCanvasTextLayout* aTextLayout, Double aXScale, Boolean aBezPisem) const {
    return true;
  }
  // The canvas of one band of a picture painted side by side with others: it draws texts
  // only from glyphs taken before and changes none (see tRazitkaTextu::KresliVzate).
  virtual Boolean JenVzataRazitka() const { return false; }
  // Whether the box (world coordinates) lies wholly outside what the back end shows, so
  // that a caller may skip laying out the texts it would put there. Back ends that keep
  // everything (recorders, DXF) show all.
  virtual Boolean ObdelnikJeMimo(Double MinX, Double MinY, Double MaxX, Double MaxY) const { return false; }
  // The view in which the pieces of a hatch moved by aPosun, in the pen set now, light the
  // pixels kept from an earlier paint (tPixelySrafy); none where the back end keeps none.
  virtual std::optional<tPohledSrafy> PohledSrafy(tDoublePoint aPosun) { return std::nullopt; }
  // Blends kept pixels in the pen set now; false, drawing nothing, where it cannot.
  virtual Boolean PrehrajPixelySrafy(const tUlozenePixelySrafy& aPixely) { return false; }
  // Remembers for the pen set now what the pixels of aPixely it shows were before their
  // blends (aPred, see tUlozenePixelySrafy::Z) and are now, just drawn.
  virtual void ZapamatujPixelySrafy(const tUlozenePixelySrafy& aPixely, const std::vector<uint32_t>& aPred) {}
  // Notes in aZapis the pixels the hatch pieces drawn from now on light, until called with
  // none; a batch the back end does not draw pixel by pixel is counted unnoted.
  virtual void ZapisujPixelySrafy(tPixelySrafy* aZapis) {}
  virtual std::unique_ptr<tUniCanvasGradientStopCollection> CreateGradientStopCollection(
      const tUniCanvasGradientStops& GradientStops);
  virtual std::unique_ptr<tUniCanvasLinearGradientBrush> CreateLinearGradientBrush(
      Double StartX, Double StartY, Double EndX, Double EndY,
      tUniCanvasGradientStopCollection* GradientStopCollection);
  virtual void ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush* aLinearGradientBrush);
  // Pictures cover (x1, y1)-(x1 + Sirka, y1 - Vyska): the anchor is the top-left corner.
  virtual void DrawBitmap(const QImage& Bitmap, Double x1, Double y1, Double Sirka, Double Vyska,
                          Double UhelRad);
  virtual void DrawFreeBitmap(FIBITMAP* Bitmap, Double x1, Double y1, Double Sirka,
                              Double Vyska, Double UhelRad);
  virtual void DrawImage2(tObrazek* Obrazek, Double x1, Double y1, Double Sirka, Double Vyska,
                          Double UhelRad);
  // BmpCache is made from the PNG on the first call and kept by the caller.
  virtual void DrawPng(const QImage* PngObrazek, Double x1, Double y1, Double Sirka,
                       Double Vyska, Double UhelRad, std::unique_ptr<QImage>& BmpCache);
  // Target in device pixels.
  virtual void DrawBitmapDirect(const QImage& Bitmap, Single CilX1, Single CilY1,
                                Single CilSirka, Single CilVyska, Double UhelRad,
                                Integer ZdrojX1, Integer ZdrojY1, Integer ZdrojSirka,
                                Integer ZdrojVyska);
  virtual void ClipSet(const tArrayOfDoublePoint& Body);
  virtual void ClipReset();
  // The three return the previous state.
  virtual Boolean VyhlazovaniVypnout();
  virtual Boolean VyhlazovaniZapnout();
  virtual Boolean VyhlazovaniNastavit(Boolean aHodnota);

  // Result of the last EndDraw or Present of the device: false when it failed.
  Boolean EndDrawResult = true;
  TBrush Brush;
  tUniPen XXPen;

protected:
  tPlatno* fPlatno;
  SmallInt fAktVrstva = 0;
  Boolean fDrawing = false;
  Single fOpacity = 1;
  Boolean fAntiAliasing = false;
  Integer fActiveBuffer = 0;
  // Pushed clips, owned; used by back ends that nest them.
  std::vector<std::unique_ptr<TObject>> fClipStack;
  tArrayOfDoublePoint fActiveClipData;
  Boolean fDrawingToCache = false;
  tCastiObrazu fCacheContent = coPrazdnaPlocha;
};
