// The canvas back end that draws with QPainter: view windows (through an image the
// view shows), printing and PDF (a painter opened on the printer) and raster export.
// World primitives are transformed with the drawing context, culled against its
// limits, and drawn with the pen, brushes and font of the device layer.
#pragma once

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRect>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/RazitkaTextu.h"
#include "canvas/RazitkaZnacek.h"
#include "canvas/UniCanvas.h"

class QPainter;
class QPen;
class QPaintDevice;
class QTextLayout;
class tPainterMain;
class tVlasoveCary;
class tPainterPen;
class tPainterBrush;

// One nested clip: the painter it was set on and the clip that was in force before.
class tTvlPainterCanvasClipData : public TObject {
public:
  tTvlPainterCanvasClipData(QPainter* aRenderTarget, bool aBylClip, QPainterPath aPredchozi,
                            tArrayOfDoublePoint aLastClipData);
  const tArrayOfDoublePoint& LastClipData() const { return fLastClipData; }
  // Puts back the clip that was in force before this one.
  void RestoreClip();

private:
  QPainter* fRenderTarget;
  bool fBylClip;
  QPainterPath fPredchozi;
  tArrayOfDoublePoint fLastClipData;
};

// A text laid out with QTextLayout in device units; the anchor is the top-left
// corner of its box.
class tUniCanvasTextLayout_Qt : public tUniCanvasTextLayout {
public:
  tUniCanvasTextLayout_Qt(tPlatno* aPlatno, Double x1, Double y1, Double aSirkaPole,
                          Double aVyskaPole, Double aVelikostPisma, Double aUhelRad, Byte aAlignX,
                          Byte aAlignY, const QString& aPismo, Boolean aTucne, Boolean aKurziva,
                          Boolean aPodtrzene, Boolean aSkrtnute, const QString& aText,
                          Boolean aOriznout, tZalamovaniTextu aZalamovani,
                          Double aRadkovaniKoeficient);
  ~tUniCanvasTextLayout_Qt() override;

  tUniCanvasTextMetrics GetMetrics() override;
  // Draws the laid-out lines with their top-left box corner at aPocatek (device).
  void Kresli(QPainter& aPainter, const QPointF& aPocatek) const;
  // The same, turned or stretched, from the glyphs kept (tRazitkaTextu) in the pen's colour
  // aBarva; false where they are not drawn so.
  bool KresliZRazitek(QPainter& aPainter, const QPointF& aPocatek, QRgb aBarva, bool aKdekoliVPixelu);
  // The same from glyphs taken before only, changing nothing.
  bool KresliZVzatychRazitek(QPainter& aPainter, const QPointF& aPocatek, QRgb aBarva, bool aKdekoliVPixelu) const;
  // Takes the glyphs for drawing at aPocatek through the device transform aSvet now; with
  // aBezPisem, as tRazitkaTextu::Vezmi, none, false where some were to be taken.
  bool VezmiRazitka(QPainter::RenderHints aHinty, QImage::Format aFormat, const QTransform& aSvet,
                    const QPointF& aPocatek, bool aBezPisem);
  void SdilejRazitka(tRazitkaTextu* aRazitka) override { fSdilenaRazitka = aRazitka; }

  QTextLayout* TextLayout() const { return fTextLayout.get(); }
  // The box in device units and the line-box extents the lines take.
  QSizeF Box() const { return fBox; }
  QRectF Obsah() const { return fObsah; }

private:
  std::unique_ptr<QTextLayout> fTextLayout;
  QSizeF fBox;
  QRectF fObsah;        // lines' extent within the box, after alignment
  QRectF fObsahSMezerami;
  Byte fAlignY;
  bool fOriznout;
  tRazitkaTextu fRazitka;
  tRazitkaTextu* fSdilenaRazitka = nullptr;
  tRazitkaTextu& Razitka() { return fSdilenaRazitka ? *fSdilenaRazitka : fRazitka; }
  const tRazitkaTextu& Razitka() const { return fSdilenaRazitka ? *fSdilenaRazitka : fRazitka; }
};

class tUniCanvasLinearGradientBrush_Qt : public tUniCanvasLinearGradientBrush {
public:
  tUniCanvasLinearGradientBrush_Qt(tPlatno* aPlatno, Double aStartX, Double aStartY, Double aEndX,
                                   Double aEndY,
                                   tUniCanvasGradientStopCollection* aGradientStopCollection);
  // The device brush, made on first use with the canvas opacity of that moment.
  const QBrush& LinearGradientBrush();
  void ChangeDirection(Double aStartX, Double aStartY, Double aEndX, Double aEndY) override;

private:
  QGradientStops fStops;
  std::unique_ptr<QBrush> fLinearGradientBrush;
};

class tTvlPainterCanvas : public tUniCanvas {
public:
  // On a paint device (the view's image, an export image) over aRect; the painter is
  // open from BeginDraw to EndDraw.
  tTvlPainterCanvas(QPaintDevice* aDevice, tPlatno* aPlatno, const QRect& aRect);
  // Around a painter someone else opened and keeps open (printing).
  tTvlPainterCanvas(QPainter* aRenderTarget, tPlatno* aPlatno, const QRect& aRect);
  ~tTvlPainterCanvas() override;

  // The next paint goes to aDevice over aRect.
  void BindDC(QPaintDevice* aDevice, const QRect& aRect);
  QPainter* RenderTarget() const { return fRenderTarget; }
  const QRect& Rect() const { return fRect; }
  tPainterPen* D2Pen() const { return fD2Pen.get(); }
  tPainterBrush* D2Brush() const { return fD2Brush.get(); }
  tPainterBrush* D2FontBrush() const { return fD2FontBrush.get(); }
  // The cache picture, null while none is kept.
  const QImage& CacheBitmap() const { return fCacheBitmap; }
  // Clips pushed and not yet reset.
  size_t PocetClipu() const { return fClipStack.size(); }

  void CreateD2Objects();
  void ReleaseD2Objects();
  void PeroZmeneno();
  void StetecZmenen();

  void SetOpacity(Single aValue) override;
  void BeginDraw() override;
  void EndDraw() override;
  void Present() override;
  void SetTargetToCache() override;
  void SetTargetToMain() override;
  void DrawCacheBitmap() override;
  void DeleteCache() override;
  Boolean KresliDoObrazuTazenych() override;
  Boolean MaObrazTazenych() const override { return !fObrazTazenych.isNull(); }
  void VlozObrazTazenych(Integer dx, Integer dy) override;
  void ZahodObrazTazenych() override { fObrazTazenych = QImage(); }
  void ZapamatujObrazVybranych() override;
  Boolean MaObrazVybranych() const override { return !fObrazVybranych.isNull(); }
  void ZahodObrazVybranych() override { fObrazVybranych = QImage(); }
  Boolean ObrazTazenychZObrazuVybranych() override;
  void Clear(TAlphaColor aColor) override;

  void Line(Double x1, Double y1, Double x2, Double y2) override;
  void Ellipse(Double x1, Double y1, Double x2, Double y2) override;
  void Rectangle(Double x1, Double y1, Double x2, Double y2) override;
  void Arc(Double CenterX, Double CenterY, Double RadiusX, Double RadiusY, Double StartAngle,
           Double EndAngle) override;
  void PolyLine(const tDoublePoint* Body, Integer PocetBodu) override;
  void PolyPolyLine(const tDoublePoint* Body, const Cardinal* PoctyBoduVSegmentech,
                    Cardinal PocetSegmentu) override;
  void Polygon(const tDoublePoint* Body, Integer PocetBodu) override;
  void PolygonWithHoles(std::span<const tDoublePoint* const> Body,
                        std::span<const Integer> PocetBodu) override;
  void PolyPoints(const tDoublePoint* Body, Cardinal PocetBodu) override;
  void Usecky(const tDoublePoint* Body, Integer PocetUsecek) override;
  void FillRectangle(Double x1, Double y1, Double x2, Double y2) override;
  void PointBuffered_Start(TColor aBarva, Boolean aVyhlazovani) override;
  void PointBuffered_Point(Double x, Double y) override;
  void PointBuffered_Point5(Double x, Double y) override;
  void PointBuffered_Flush() override;
  void LineBuffered(Double x1, Double y1, Double x2, Double y2) override;
  void Point(Double x1, Double y1) override;
  void Point5(Double x1, Double y1) override {}

  std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(
      Double x1, Double y1, Double SirkaPole, Double VyskaPole, Double VelikostPisma, Double Uhel,
      Byte AlignX, Byte AlignY, const QString& Pismo, Boolean Tucne, Boolean Kurziva,
      Boolean Podtrzene, Boolean Skrtnute, const QString& Text, Boolean aOriznout,
      tZalamovaniTextu aZalamovani, Double aRadkovaniKoeficient) override;
  void DrawTextLayout(tUniCanvasTextLayout* aTextLayout, TColor Barva, Double aXScale) override;
  // A layout is kept only on the window's thread and the kept threads that paint bands:
  // Qt's fonts belong to the thread that uses them, and those threads stand to the end.
  Boolean DrziRozvrzeniTextu() const override;
  Boolean PripravKresleniTextu(tUniCanvasTextLayout* aTextLayout, Double aXScale, Boolean aBezPisem) const override;
  Boolean JenVzataRazitka() const override { return fPas; }
  // Makes this the canvas of one band of a picture aVyskaCelku rows high painted side by
  // side with others, in a picture of its own that begins at the whole one's row aPrvni,
  // its painter moved up by that row; of the band's picture only the whole one's rows aOd
  // to aDo are kept (the rows about them are there so that what crosses into the band is
  // drawn as on the whole picture): hairlines and points need not light the others, and
  // are stepped as on the whole picture. Once the painter is open.
  void NastavPas(Integer aOd, Integer aDo, Integer aPrvni, Integer aVyskaCelku);
  // Outside the limits of the drawing context, as every primitive of this canvas is culled.
  Boolean ObdelnikJeMimo(Double MinX, Double MinY, Double MaxX, Double MaxY) const override;
  std::optional<tPohledSrafy> PohledSrafy(tDoublePoint aPosun) override;
  Boolean PrehrajPixelySrafy(const tUlozenePixelySrafy& aPixely) override;
  void ZapamatujPixelySrafy(const tUlozenePixelySrafy& aPixely, const std::vector<uint32_t>& aPred) override;
  void ZapisujPixelySrafy(tPixelySrafy* aZapis) override { fZapisSrafy = aZapis; }

  std::unique_ptr<tUniCanvasLinearGradientBrush> CreateLinearGradientBrush(
      Double StartX, Double StartY, Double EndX, Double EndY,
      tUniCanvasGradientStopCollection* GradientStopCollection) override;
  void ApplyLinearGradientBrush(tUniCanvasLinearGradientBrush* aLinearGradientBrush) override;

  void DrawBitmap(const QImage& Bitmap, Double x1, Double y1, Double Sirka, Double Vyska,
                  Double UhelRad) override;
  void DrawFreeBitmap(FIBITMAP* Bitmap, Double x1, Double y1, Double Sirka, Double Vyska,
                      Double UhelRad) override;
  // Draws the picture's 32-bit bitmap; nothing for a missing or faulty picture.
  void DrawImage2(tObrazek* Obrazek, Double x1, Double y1, Double Sirka, Double Vyska,
                  Double UhelRad) override;
  void DrawPng(const QImage* PngObrazek, Double x1, Double y1, Double Sirka, Double Vyska,
               Double UhelRad, std::unique_ptr<QImage>& BmpCache) override;
  void DrawBitmapDirect(const QImage& Bitmap, Single CilX1, Single CilY1, Single CilSirka,
                        Single CilVyska, Double UhelRad, Integer ZdrojX1, Integer ZdrojY1,
                        Integer ZdrojSirka, Integer ZdrojVyska) override;

  void ClipSet(const tArrayOfDoublePoint& Body) override;
  void ClipReset() override;

  Boolean VyhlazovaniVypnout() override;
  Boolean VyhlazovaniZapnout() override;
  Boolean VyhlazovaniNastavit(Boolean aHodnota) override;
  // Puts the antialiasing in force on the painter (after a change of target).
  void VyhlazovaniAplikovat();

  // The picture the open painter draws on when other canvases may paint bands of it side
  // by side: an image of 32-bit pixels, one per unit, drawn over plainly (no clip, transformation,
  // painter opacity or other mode); otherwise null.
  QImage* ObrazProPasy() const;
  // A number no other canvas made in this run of the program has: what its bands cost is
  // kept under it, so that a canvas made later at the same place in memory starts afresh.
  uint64_t CisloProPasy() const { return fCisloProPasy; }

private:
  static constexpr int kBodyBufferu = 800;

  void Inicializuj();
  // Draws into a new clear picture of the canvas's size until SetTargetToMain.
  Boolean PresmerujDoNovehoObrazu(Boolean aTazene);
  // The picture being drawn into, when it is one of the canvas's size in premultiplied
  // 32-bit pixels; otherwise null.
  const QImage* ObrazCile() const;
  void VlozObraz(const QImage& aObraz, QPoint aKam);
  QPointF Dev(Double x, Double y) const;
  // Where DrawTextLayout anchors aLayout in the picture, and the transform it turns or
  // stretches it by there, before the painter's own: none for a level, unstretched text.
  std::optional<QTransform> TransformaceTextu(const tUniCanvasTextLayout_Qt& aLayout, Double aXScale,
                                              QPointF& aPocatek) const;
  // Appends the device pieces of a polyline to fUsekyCary unless it lies wholly outside
  // the limits.
  void PridejCary(const tDoublePoint* Body, Integer PocetBodu);
  // The painter's lines, points or ellipses (as aPro finds) drawn straight into its
  // picture's kept rows, where that gives Qt's pixels.
  using tProVlasove = std::optional<tVlasoveCary> (*)(const QPainter&);
  std::optional<tVlasoveCary> Vlasove(tProVlasove aPro) const;
  // Draws fUsekyCary in aPero, straight into the picture where that gives Qt's pixels.
  void KresliUsekyCary(const QPen& aPero);
  // Draws the pieces of two points each in aPero, those wholly off the limits to one side
  // left out.
  void KresliUsecky(const tDoublePoint* Body, Integer PocetUsecek, const QPen& aPero);
  // Draws a batch of a hatch's lines or dots (aBody) by aKresli(aVlasove); while its pixels
  // are noted (fZapisSrafy), by noting what aKresli lights in the whole picture first and
  // blending that.
  template <class F>
  void KresliDavku(const tVlasoveCary& aVlasove, Boolean aBody, F aKresli);
  // The pen of a hatch's dots or lines, set on the painter, and how they are drawn straight
  // into its picture.
  std::optional<tVlasoveCary> VlasoveDavky(Boolean aBody);
  // How kept pixels are blended: the picture with the last batch's pen (both kinds' pens
  // set as drawing the batches leaves them), the shades of their blends where there are
  // dots, and what is remembered of them for these pens; none where they cannot be.
  struct tPrehravani;
  std::optional<tPrehravani> PripravPrehravani(const tUlozenePixelySrafy& aPixely);
  // Whether the painter draws each line of one call as it draws it alone: a pen of a pixel
  // at most, unscaled, is a stroke of its own for every line.
  bool KresliCaryJednotlive(const QPen& aPero) const;
  // The pen of a point: a pixel-wide line of one pixel in the pen's colour.
  QPen PeroBodu() const;
  void PridejDoBufferu(const QPointF& a, const QPointF& b);
  void KresliCestu(const QPainterPath& aCesta);
  // Sets the pen and brush of the canvas, draws, and leaves no brush behind.
  template <class F>
  void KresliPeremAStetcem(F aKresli);
  // Draws a picture into the device rectangle, turned by UhelRad about its top-left.
  void KresliObrazek(const QImage& aObrazek, const QRectF& aCil, Double UhelRad);
  // The picture anchored at (x1, y1) lies wholly outside the context's limits.
  bool ObrazekJeMimo(Double x1, Double y1, Double Sirka, Double Vyska, Double UhelRad) const;
  void KresliObrazekSvetove(const QImage& aObrazek, Double x1, Double y1, Double Sirka,
                            Double Vyska, Double UhelRad);

  std::unique_ptr<tPainterMain> fPainterMain;
  QPainter* fRenderTarget = nullptr;
  QRect fRect;
  std::unique_ptr<tPainterPen> fD2Pen;
  std::unique_ptr<tPainterBrush> fD2Brush;
  std::unique_ptr<tPainterBrush> fD2FontBrush;
  tRazitkaZnacek fRazitka;
  const uint64_t fCisloProPasy = DalsiCisloProPasy();
  static uint64_t DalsiCisloProPasy();
  Boolean fPas = false;
  // The device lines of one call, kept between calls: a plan draws several per element.
  std::vector<QLineF> fUsekyCary;
  // The device points of one call, likewise.
  std::vector<QPointF> fBody;
  // Where a hatch's pixels are noted now, if anywhere.
  tPixelySrafy* fZapisSrafy = nullptr;
  // The band's picture, whose rows fDrzeneOd to fDrzeneDo of the whole one alone are kept;
  // none when null. Its first row is the whole one's row fPrvniRadekPasu.
  const QPaintDevice* fDrzenyObraz = nullptr;
  Integer fDrzeneOd = 0, fDrzeneDo = 0, fPrvniRadekPasu = 0, fVyskaCelku = 0;
  std::array<TColor, 2> fPointBufBarvy{};
  std::array<std::array<QPointF, kBodyBufferu>, 2> fPointBuf;
  std::array<Integer, 2> fPointBufPocetBodu{};
  std::array<bool, 2> fPointBufVyhlazovani{};
  QImage fCacheBitmap;
  QImage fCacheObraz;  // the image drawn into while drawing to the cache
  // Whether fCacheObraz becomes the picture of dragged elements, not the cache picture.
  Boolean fDoObrazuTazenych = false;
  QImage fObrazTazenych;
  QImage fObrazVybranych;
  std::unique_ptr<QPainter> fD2CacheRenderTarget;
  QPainter* fD2MainRenderTarget = nullptr;
};
