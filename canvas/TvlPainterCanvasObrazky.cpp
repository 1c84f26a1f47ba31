// Pictures, clips and the cache picture of the painter canvas.
#include <QPainter>
#include <QPaintDevice>
#include <algorithm>
#include <cstring>
#include <numbers>
#include <utility>

#include "canvas/Obrazek.h"
#include "canvas/Platno.h"
#include "canvas/StetceAPera.h"
#include "canvas/TvlPainterCanvas.h"
#include "canvas/Zarizeni.h"
#include "core/ObrazVeVelkychStrankach.h"

// --- pictures ---

void tTvlPainterCanvas::KresliObrazek(const QImage& aObrazek, const QRectF& aCil, Double UhelRad) {
  if (!fRenderTarget || aObrazek.isNull()) return;
  // The painter's transform, opacity and smoothing hint are read before anything is changed and
  // put back at the end, so the drawings that follow on the same painter do not inherit this
  // picture's settings.
  const QTransform ulozena = fRenderTarget->transform();
  const qreal nepruhlednost = fRenderTarget->opacity();
  const bool hladke = fRenderTarget->testRenderHint(QPainter::SmoothPixmapTransform);
  if (std::abs(UhelRad) > 1e-12) {
    // QTransform applies the last call first: the top-left corner is moved to the origin, the
    // picture is turned there, and the corner is moved back. Without the two shifts it would swing
    // around the device origin. The angle is negated because world angles run counter-clockwise
    // with y up, while Qt turns clockwise with y down: pi/2 becomes -90 degrees.
    QTransform t;
    t.translate(aCil.left(), aCil.top());
    t.rotate(-UhelRad * 180.0 / std::numbers::pi);
    t.translate(-aCil.left(), -aCil.top());
    // The turn is given in the coordinates of aCil, so it stands on the left and acts before the
    // transform the painter already had.
    fRenderTarget->setTransform(t * ulozena);
  }
  fRenderTarget->setOpacity(fOpacity);
  fRenderTarget->setRenderHint(QPainter::SmoothPixmapTransform, true);
  fRenderTarget->drawImage(aCil, aObrazek);
  fRenderTarget->setRenderHint(QPainter::SmoothPixmapTransform, hladke);
  fRenderTarget->setOpacity(nepruhlednost);
  fRenderTarget->setTransform(ulozena);
}

// True also for a picture of zero width or height. With Sirka 4, Vyska 2 and UhelRad pi/2 the
// corners turn to (0,0), (0,4), (2,4) and (2,0), so the box tested is 2 wide and 4 high, up and
// right of the anchor.
bool tTvlPainterCanvas::ObrazekJeMimo(Double x1, Double y1, Double Sirka, Double Vyska, Double UhelRad) const {
  // The picture hangs down from its top-left anchor; cull by the box of its turned corners.
  const tDoublePoint rohy[4] = {{0, 0}, {Sirka, 0}, {Sirka, -Vyska}, {0, -Vyska}};
  const double c = std::cos(UhelRad), s = std::sin(UhelRad);
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (const auto& r : rohy) {
    const double x = UhelRad == 0 ? r.x : r.x * c - r.y * s;
    const double y = UhelRad == 0 ? r.y : r.x * s + r.y * c;
    minX = std::min(minX, x1 + x);
    maxX = std::max(maxX, x1 + x);
    minY = std::min(minY, y1 + y);
    maxY = std::max(maxY, y1 + y);
  }
  // The box is sorted by min and max, so a negative Sirka or Vyska gives a proper box too; just a
  // flat one is refused here.
  return maxX - minX == 0 || maxY - minY == 0 || fPlatno->ObdelnikMinMaxJeMimoLimity(minX, minY, maxX, maxY);
}

// Takes world coordinates, where y grows upwards, so the lower edge is y1 - Vyska: y1 = 10 and
// Vyska = 4 reach down to 6. The cull comes before CreatePainterBitmapFromBitmap, so that call is
// not made for a picture out of view.
void tTvlPainterCanvas::KresliObrazekSvetove(const QImage& aObrazek, Double x1, Double y1,
                                             Double Sirka, Double Vyska, Double UhelRad) {
  if (ObrazekJeMimo(x1, y1, Sirka, Vyska, UhelRad)) return;
  const QRectF cil(Dev(x1, y1), Dev(x1 + Sirka, y1 - Vyska));
  KresliObrazek(CreatePainterBitmapFromBitmap(aObrazek), cil, UhelRad);
}

void tTvlPainterCanvas::DrawBitmap(const QImage& Bitmap, Double x1, Double y1, Double Sirka,
                                   Double Vyska, Double UhelRad) {
  KresliObrazekSvetove(Bitmap, x1, y1, Sirka, Vyska, UhelRad);
}

void tTvlPainterCanvas::DrawFreeBitmap(FIBITMAP* Bitmap, Double x1, Double y1, Double Sirka,
                                       Double Vyska, Double UhelRad) {
  // The image made here is a temporary that lives until the drawing call returns.
  if (Bitmap) KresliObrazekSvetove(CreatePainterBitmapFromFreeImage(Bitmap), x1, y1, Sirka, Vyska, UhelRad);
}

void tTvlPainterCanvas::DrawImage2(tObrazek* Obrazek, Double x1, Double y1, Double Sirka,
                                   Double Vyska, Double UhelRad) {
  // KresliObrazekSvetove culls as well, but the test is needed here first: otherwise
  // ObrazProVelikost would be asked for a copy of a picture nobody sees.
  if (!Obrazek || Obrazek->Chyba() || !Obrazek->JePlatny() || ObrazekJeMimo(x1, y1, Sirka, Vyska, UhelRad)) return;
  // A photo far larger than its place on the screen is drawn from a reduced copy that
  // the picture keeps for the next paints at that scale.
  const QRectF cil(Dev(x1, y1), Dev(x1 + Sirka, y1 - Vyska));
  // The size asked for is in device pixels. The image b must stay unchanged until the drawing
  // ends, because the QImage built over its bits below neither owns nor copies them.
  const QImage& b = Obrazek->ObrazProVelikost(cil.width(), cil.height());
  if (Obrazek->Pruhlednost() || b.format() != QImage::Format_ARGB32) {
    KresliObrazekSvetove(b, x1, y1, Sirka, Vyska, UhelRad);
    return;
  }
  // Every alpha of an opaque picture is 255, so its pixels read as premultiplied as they
  // stand: drawn from the same memory instead of a converted copy.
  KresliObrazekSvetove(QImage(b.constBits(), b.width(), b.height(), b.bytesPerLine(),
                              QImage::Format_ARGB32_Premultiplied),
                       x1, y1, Sirka, Vyska, UhelRad);
}

// BmpCache belongs to the caller. It is filled at the first call, even when the picture is out of
// view, and reused from then on without a look at PngObrazek's content, so whoever changes the
// picture must empty it.
void tTvlPainterCanvas::DrawPng(const QImage* PngObrazek, Double x1, Double y1, Double Sirka,
                                Double Vyska, Double UhelRad, std::unique_ptr<QImage>& BmpCache) {
  if (!PngObrazek) return;
  if (!BmpCache) BmpCache = std::make_unique<QImage>(CreatePainterBitmapFromBitmap(*PngObrazek));
  KresliObrazekSvetove(*BmpCache, x1, y1, Sirka, Vyska, UhelRad);
}

// The target rectangle is already in device coordinates, so it skips Dev and the cull; the Zdroj
// values choose the part of the bitmap that is stretched into it.
void tTvlPainterCanvas::DrawBitmapDirect(const QImage& Bitmap, Single CilX1, Single CilY1,
                                         Single CilSirka, Single CilVyska, Double UhelRad,
                                         Integer ZdrojX1, Integer ZdrojY1, Integer ZdrojSirka,
                                         Integer ZdrojVyska) {
  const QImage cast = CreatePainterBitmapFromBitmapRect(Bitmap, ZdrojX1, ZdrojY1, ZdrojSirka, ZdrojVyska);
  if (cast.isNull()) return;
  KresliObrazek(cast, QRectF(CilX1, CilY1, CilSirka, CilVyska), UhelRad);
}

// --- clips ---

tTvlPainterCanvasClipData::tTvlPainterCanvasClipData(QPainter* aRenderTarget, bool aBylClip,
                                                     QPainterPath aPredchozi,
                                                     tArrayOfDoublePoint aLastClipData)
    : fRenderTarget(aRenderTarget),
      fBylClip(aBylClip),
      fPredchozi(std::move(aPredchozi)),
      fLastClipData(std::move(aLastClipData)) {}

void tTvlPainterCanvasClipData::RestoreClip() {
  if (!fRenderTarget || !fRenderTarget->isActive()) return;
  // With no clip before, clipping is switched off. Setting the empty fPredchozi instead would clip
  // away everything.
  if (fBylClip)
    fRenderTarget->setClipPath(fPredchozi);
  else
    fRenderTarget->setClipping(false);
}

void tTvlPainterCanvas::ClipSet(const tArrayOfDoublePoint& Body) {
  tUniCanvas::ClipSet(Body);
  if (Body.size() < 3 || !fRenderTarget || !fRenderTarget->isActive()) return;
  QPainterPath cesta;
  // Where the outline crosses itself, areas enclosed twice fall outside the clip.
  cesta.setFillRule(Qt::OddEvenFill);
  cesta.moveTo(Dev(Body[0].x, Body[0].y));
  for (size_t i = 1; i < Body.size(); ++i) cesta.lineTo(Dev(Body[i].x, Body[i].y));
  cesta.closeSubpath();
  // The earlier clip has to be read before the new one is set, since RestoreClip puts back exactly
  // this path. Intersecting means a nested clip can narrow the visible area but not widen it.
  const bool bylClip = fRenderTarget->hasClipping();
  QPainterPath predchozi = bylClip ? fRenderTarget->clipPath() : QPainterPath();
  fRenderTarget->setClipPath(cesta, bylClip ? Qt::IntersectClip : Qt::ReplaceClip);
  fClipStack.push_back(
      std::make_unique<tTvlPainterCanvasClipData>(fRenderTarget, bylClip, std::move(predchozi), Body));
}

// Clips come off in the reverse order of setting. Each entry restores the painter it was made
// with, and a call with an empty stack leaves the painter alone.
void tTvlPainterCanvas::ClipReset() {
  tUniCanvas::ClipReset();
  if (fClipStack.empty()) return;
  static_cast<tTvlPainterCanvasClipData*>(fClipStack.back().get())->RestoreClip();
  fClipStack.pop_back();
  // The clip in force is again the one below.
  if (!fClipStack.empty())
    fActiveClipData = static_cast<tTvlPainterCanvasClipData*>(fClipStack.back().get())->LastClipData();
}

// --- cache ---

void tTvlPainterCanvas::SetTargetToCache() { PresmerujDoNovehoObrazu(false); }

// Returns whether the redirection began; the finished image reaches fObrazTazenych in
// SetTargetToMain.
Boolean tTvlPainterCanvas::KresliDoObrazuTazenych() { return PresmerujDoNovehoObrazu(true); }

Boolean tTvlPainterCanvas::PresmerujDoNovehoObrazu(Boolean aTazene) {
  // There is one place to remember the main painter, so a second redirection is refused until
  // SetTargetToMain ends the first.
  if (fDrawingToCache || fD2MainRenderTarget || !fRenderTarget) return false;
  const QSize velikost = fRect.size();
  if (velikost.isEmpty()) return false;
  fCacheObraz = ObrazVeVelkychStrankach(velikost, QImage::Format_ARGB32_Premultiplied);
  // The new painter is held locally until begin succeeds, so after a failure the canvas still
  // draws where it did.
  auto cil = std::make_unique<QPainter>();
  if (!cil->begin(&fCacheObraz)) {
    fCacheObraz = QImage();
    return false;
  }
  fDrawingToCache = true;
  fDoObrazuTazenych = aTazene;
  // The drawing objects are released while the old painter is in force and created after the
  // switch, so they are made for the painter that will use them. SetTargetToMain keeps the same
  // order on the way back.
  ReleaseD2Objects();
  fD2MainRenderTarget = fRenderTarget;
  fD2CacheRenderTarget = std::move(cil);
  fRenderTarget = fD2CacheRenderTarget.get();
  CreateD2Objects();
  Clear(0);
  VyhlazovaniAplikovat();
  return true;
}

void tTvlPainterCanvas::SetTargetToMain() {
  if (!fDrawingToCache) return;
  if (fD2CacheRenderTarget) {
    ReleaseD2Objects();
    fRenderTarget = fD2MainRenderTarget;
    CreateD2Objects();
    VyhlazovaniAplikovat();
    fD2MainRenderTarget = nullptr;
    // The painter must end before its image is moved out, because Qt does not let a device be
    // replaced while it is painted on.
    fD2CacheRenderTarget->end();
    fD2CacheRenderTarget.reset();
    (fDoObrazuTazenych ? fObrazTazenych : fCacheBitmap) = std::move(fCacheObraz);
    fCacheObraz = QImage();
    fDoObrazuTazenych = false;
  }
  fDrawingToCache = false;
}

void tTvlPainterCanvas::DrawCacheBitmap() { VlozObraz(fCacheBitmap, {0, 0}); }

void tTvlPainterCanvas::VlozObrazTazenych(Integer dx, Integer dy) { VlozObraz(fObrazTazenych, {dx, dy}); }

// Gives the target's pixels only when canvas and image coordinates agree and each pixel is one
// premultiplied QRgb; ZapamatujObrazVybranych and ObrazTazenychZObrazuVybranych read rows on that
// condition. Other devices give null.
const QImage* tTvlPainterCanvas::ObrazCile() const {
  if (!fRenderTarget || !fRenderTarget->device() || fRenderTarget->device()->devType() != QInternal::Image ||
      fRect.topLeft() != QPoint(0, 0))
    return nullptr;
  const auto* obraz = static_cast<const QImage*>(fRenderTarget->device());
  return obraz->size() == fRect.size() && obraz->format() == QImage::Format_ARGB32_Premultiplied ? obraz : nullptr;
}

void tTvlPainterCanvas::ZapamatujObrazVybranych() {
  // The old copy goes first, so if no new one can be made, ObrazTazenychZObrazuVybranych fails on
  // the size test rather than using a stale picture.
  fObrazVybranych = QImage();
  const QImage* cil = ObrazCile();
  if (!cil) return;
  fObrazVybranych = ObrazVeVelkychStrankach(cil->size(), cil->format());
  const auto radek = static_cast<size_t>(cil->width()) * sizeof(QRgb);
  // Rows are copied one by one because the two images may pad them differently; a width of 100
  // copies 400 bytes a row.
  for (int y = 0; y < cil->height(); ++y) std::memcpy(fObrazVybranych.scanLine(y), cil->constScanLine(y), radek);
}

// Gains the dragged picture without drawing the selection again. The target must now be one flat
// colour, the kept picture being the selection over it. On false, fObrazTazenych is left as it
// was.
Boolean tTvlPainterCanvas::ObrazTazenychZObrazuVybranych() {
  const QImage* cil = ObrazCile();
  if (!cil || fObrazVybranych.size() != cil->size()) return false;
  const int w = cil->width();
  const QRgb pod = reinterpret_cast<const QRgb*>(cil->constScanLine(0))[0];
  // Over an opaque ground the kept pixels already hold their blended colour, soft edges included.
  // That blend fits this ground alone, hence the check that every pixel of the target has it.
  if (qAlpha(pod) != 255) return false;
  // Laid over that one colour, the selection's pixels give the kept picture again.
  QImage obraz = ObrazVeVelkychStrankach(cil->size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < cil->height(); ++y) {
    const auto* r = reinterpret_cast<const QRgb*>(cil->constScanLine(y));
    if (!std::all_of(r, r + w, [pod](QRgb p) { return p == pod; })) return false;
    const auto* z = reinterpret_cast<const QRgb*>(std::as_const(fObrazVybranych).constScanLine(y));
    // With a white ground 0xFFFFFFFF, a kept 0xFFFF0000 stays and a kept 0xFFFFFFFF becomes 0,
    // fully transparent.
    std::transform(z, z + w, reinterpret_cast<QRgb*>(obraz.scanLine(y)), [pod](QRgb p) { return p == pod ? 0 : p; });
  }
  fObrazTazenych = std::move(obraz);
  return true;
}

void tTvlPainterCanvas::VlozObraz(const QImage& aObraz, QPoint aKam) {
  if (aObraz.isNull() || !fRenderTarget) return;
  const qreal nepruhlednost = fRenderTarget->opacity();
  // Opacity was applied when the contents were drawn into the image; a picture drawn at 0.5 would
  // show at 0.25 if it were applied again.
  fRenderTarget->setOpacity(1);
  fRenderTarget->drawImage(QPointF(aKam), aObraz);
  fRenderTarget->setOpacity(nepruhlednost);
}

void tTvlPainterCanvas::DeleteCache() {
  tUniCanvas::DeleteCache();
  // The images of the selection and of the dragged selection are not dropped here.
  fCacheBitmap = QImage();
}
