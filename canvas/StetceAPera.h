// Brushes and pens of the painter canvas. Each keeps the settings it was given and
// builds the Qt object it draws with only when asked, dropping it again when a setting
// it depends on really changes.
#pragma once

#include <QBrush>
#include <QImage>
#include <QPen>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/UniPen.h"
#include "core/Typy.h"

class QPainter;

using tPainterUserDashes = tDruhyCarCarky;

// Qt's colour of a BGRA colour (alpha in the high byte).
QColor PainterColorFromAlphaColor(TAlphaColor aBarva);

// Something created for one painter; it never moves to another.
class tPainterGraphicsObject {
public:
  explicit tPainterGraphicsObject(QPainter* aRenderTarget) : FRenderTarget(aRenderTarget) {}
  virtual ~tPainterGraphicsObject() = default;
  QPainter* RenderTarget() const { return FRenderTarget; }
  virtual void DiscardHandle() {}

private:
  QPainter* FRenderTarget;
};

class tPainterBrush : public tPainterGraphicsObject {
public:
  explicit tPainterBrush(QPainter* aRenderTarget) : tPainterGraphicsObject(aRenderTarget) {}

  // The brush to fill with: a solid brush of the colour made on first use; none while
  // a bitmap is carried and no brush was set.
  const QBrush* Handle();
  // Takes a brush made elsewhere (a gradient, for example); a solid one also gives
  // its colour and makes the style solid.
  void SetHandle(const QBrush& aBrush);
  bool HasHandle() const { return FBrush.has_value(); }
  void DiscardHandle() override {
    FBrush.reset();
    ZmenaDruhu();
  }
  // Counts the changes of what Handle gives, so that a pen knows when to build anew.
  uint32_t Zmena() const { return FZmena; }
  // Counts the changes other than a new colour of a brush that the colour alone makes.
  uint32_t ZmenaKromeBarvy() const { return FZmenaKromeBarvy; }

  // Raises EPainterException when the brush held is not a solid colour.
  TAlphaColor ColorBgra() const;
  void SetColorBgra(TAlphaColor aBarva);

  TBrushStyle Style() const { return FStyle; }
  // Only solid and clear are taken; other styles leave the style as it was.
  void SetStyle(TBrushStyle aStyl);

  const QImage& Bitmap() const { return FBitmap; }
  void SetBitmap(const QImage& aBitmap);

  // Raises EPainterException when the source belongs to another painter.
  void Assign(const tPainterBrush& aSource);

private:
  QImage FBitmap;
  std::optional<QBrush> FBrush;
  TAlphaColor FColorBgra = 0xFFFFFFFF;
  TBrushStyle FStyle = bsSolid;
  uint32_t FZmena = 0;
  uint32_t FZmenaKromeBarvy = 0;
  void ZmenaDruhu() {
    ++FZmena;
    ++FZmenaKromeBarvy;
  }
};

// How the pen's lines are stroked: caps, joins and dashes, widths in multiples of the
// line width as the painter wants them.
struct tPainterStrokeStyle {
  Qt::PenCapStyle Cap = Qt::RoundCap;
  Qt::PenJoinStyle Join = Qt::RoundJoin;
  qreal MiterLimit = 10.0;
  Qt::PenStyle Style = Qt::SolidLine;
  QList<qreal> Dashes;
};

class tPainterPen : public tPainterGraphicsObject {
public:
  explicit tPainterPen(QPainter* aRenderTarget);

  tPainterBrush& Brush() { return *FBrush; }
  // Raises EPainterException when the brush belongs to another painter.
  void SetBrush(const tPainterBrush* aBrush);
  TAlphaColor ColorBgra() const { return FBrush->ColorBgra(); }
  void SetColorBgra(TAlphaColor aBarva) { FBrush->SetColorBgra(aBarva); }

  // Built on first use; none for the alternate style, which strokes with the default.
  std::shared_ptr<const tPainterStrokeStyle> StrokeStyle();
  bool HasStrokeStyle() const { return FStrokeStyle != nullptr; }

  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle aStyl);
  Single Width() const { return FWidth; }
  void SetWidth(Single aSirka);
  bool LineJoinsRounded() const { return FLineJoinsRounded; }
  void SetLineJoinsRounded(bool aHodnota);
  bool DashCapsRounded() const { return FDashCapsRounded; }
  void SetDashCapsRounded(bool aHodnota);
  const tPainterUserDashes& UserDashes() const { return FUserDashes; }
  void SetUserDashes(const tPainterUserDashes& aCarky);
  bool UserDashesAbsolute() const { return FUserDashesAbsolute; }
  void SetUserDashesAbsolute(bool aHodnota);

  // A QPen for drawing with this pen's colour, width and stroke style; the same one until
  // a setting changes, which the painter recognises without comparing. Valid until the
  // next call or change.
  const QPen& QtPen();

  void Assign(const tPainterPen& aSource);
  // Drops the brush's handle; the stroke style does not depend on the painter.
  void DiscardHandle() override { FBrush->DiscardHandle(); }

private:
  TPenStyle FStyle = psSolid;
  Single FWidth = 1.0f;
  bool FLineJoinsRounded = true;
  bool FDashCapsRounded = true;
  tPainterUserDashes FUserDashes;
  bool FUserDashesAbsolute = true;
  std::unique_ptr<tPainterBrush> FBrush;
  std::shared_ptr<const tPainterStrokeStyle> FStrokeStyle;
  // The last QtPen, built while the brush was at FPeroZmena.
  std::optional<QPen> FPero;
  uint32_t FPeroZmena = 0;
  // The last few QtPens with what they were built from: a canvas going back and forth
  // between a few pens (an element's and its vertex marks') builds none of them again.
  struct tNastaveni {
    TPenStyle Style;
    Single Width;
    bool LineJoinsRounded, DashCapsRounded, UserDashesAbsolute;
    tPainterUserDashes UserDashes;
    uint32_t ZmenaStetce;
    TAlphaColor Barva;
    bool operator==(const tNastaveni&) const = default;
  };
  tNastaveni Nastaveni() const;
  std::vector<std::pair<tNastaveni, QPen>> FNedavnaPera;
  size_t FDalsiNahrazovane = 0;
};
