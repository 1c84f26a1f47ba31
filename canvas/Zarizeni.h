// The device layer under the painter canvas: the painter and its target for one
// drawing surface, the shared font services, picture conversions and the error raised
// when no painter can be had.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <memory>

#include "canvas/UniCanvas.h"
#include "core/Typy.h"
#include "platform/Vyjimky.h"

class QPainter;
class QPaintDevice;
struct FIBITMAP;
class tPainterFontData;
class tPainterFontFilesMapping;

// Misuse of brushes and pens.
class EPainterException : public Exception {
public:
  using Exception::Exception;
};

// The system gives no painter for the surface.
class ePainter : public Exception {
public:
  using Exception::Exception;
};

// The painter and the surface of one drawing target: a paint device (widget, image,
// printer) that this object opens a painter on, or a painter opened by someone else.
class tPainterMain {
public:
  tPainterMain() = default;
  virtual ~tPainterMain();
  tPainterMain(const tPainterMain&) = delete;
  tPainterMain& operator=(const tPainterMain&) = delete;

  // Font data and the font-files mapping; safe to call again (it rebuilds them).
  static bool CreateDeviceIndependentResources();

  // A painter for aDevice over the rectangle aRect, opened on it by BeginDraw (a widget
  // or an image shown by a view can be painted only during its paint). Without a device
  // nothing is created, the call succeeds and ResourcesValid stays false.
  bool CreateRenderTargetOnly_Dc(QPaintDevice* aDevice, const QRect& aRect);
  // The next pass draws on aDevice over aRect.
  void BindDC(QPaintDevice* aDevice, const QRect& aRect);
  // Open and close the own painter for one drawing pass; false when the device refused.
  // A painter adopted from outside stays as its owner keeps it.
  bool BeginDraw();
  bool EndDraw();
  // Adopts a painter that someone else opened and keeps open.
  void AssignRenderTarget(QPainter* aRenderTarget);
  // Ends and frees what this object opened and resets the state.
  void DiscardDeviceResources();

  bool ResourcesValid() const { return fResourcesValid; }
  QSize Size() const { return fSize; }
  QPaintDevice* Device() const { return fDevice; }
  QPainter* RenderTarget() const { return fRenderTarget; }

protected:
  bool fResourcesValid = false;
  QSize fSize;
  QPaintDevice* fDevice = nullptr;
  std::unique_ptr<QPainter> fOwnPainter;
  QPainter* fRenderTarget = nullptr;
};

// Shared font services, created on first use.
tPainterFontData& GetPainterFontData();
tPainterFontFilesMapping& PainterFontFilesMapping();

// Word wrapping used by wrapped annotation texts and by sized multi-line DXF texts.
extern const tZalamovaniTextu PainterWordWrappingBreak;
extern const tZalamovaniTextu PainterWordWrappingWholeWord;

// Premultiplied 32-bit pictures for drawing.
QImage CreatePainterBitmapFromBitmap(const QImage& aBitmap);
// A part of the picture; a null image when nothing of the rectangle lies inside it.
QImage CreatePainterBitmapFromBitmapRect(const QImage& aBitmap, Integer x, Integer y, Integer aWidth,
                                         Integer aHeight);

// A FreeImage picture as a top-down 32-bit image; transparent pictures come out
// premultiplied, others opaque. A null image for a missing picture.
QImage CreatePainterBitmapFromFreeImage(FIBITMAP* aBitmap);

// Raises ePainter with the message that the surface cannot be drawn on.
[[noreturn]] void VyvolejChybuPainter();
