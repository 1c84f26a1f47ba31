/*
 * Manages the painter of one drawing surface and the font services shared by the whole process,
 * and converts pictures to the 32-bit formats used for drawing. fOwnPainter decides how a pass
 * runs: when set, BeginDraw and EndDraw open and close it on fDevice; when null, fRenderTarget is
 * a painter borrowed from outside and is left as it is. A surface is therefore set up first, by
 * CreateRenderTargetOnly_Dc or AssignRenderTarget, and drawn on afterwards. Fonts are prepared on
 * first request, independently of any surface.
 */
#include "canvas/Zarizeni.h"

#include <FreeImage.h>

#include <QPainter>
#include <QPaintDevice>

#include "canvas/Pisma.h"
#include "core/Barvy.h"
#include <QCoreApplication>
#include <mutex>

namespace {

std::unique_ptr<tPainterFontData> gFontData;
std::unique_ptr<tPainterFontFilesMapping> gFontFilesMapping;

}  // namespace

// Qt's layout always has both wrapping modes, so both values are the modern ones.
const tZalamovaniTextu PainterWordWrappingBreak = zlNouzove;
const tZalamovaniTextu PainterWordWrappingWholeWord = zlCelaSlova;

tPainterMain::~tPainterMain() { DiscardDeviceResources(); }

// Replaces both objects, so references obtained earlier from the getters end with the old ones.
// Even when the result is false, both objects exist.
bool tPainterMain::CreateDeviceIndependentResources() {
  gFontData = std::make_unique<tPainterFontData>();
  gFontFilesMapping = std::make_unique<tPainterFontFilesMapping>();
  gFontData->PrepareFontFilesMapping(*gFontFilesMapping);
  return gFontData->HasCollection();
}

bool tPainterMain::CreateRenderTargetOnly_Dc(QPaintDevice* aDevice, const QRect& aRect) {
  fSize = aRect.size();
  if (!aDevice) return true;
  fDevice = aDevice;
  // Built without a device, so it stays inactive until BeginDraw; fResourcesValid means ready to
  // open, not open.
  fOwnPainter = std::make_unique<QPainter>();
  fRenderTarget = fOwnPainter.get();
  fResourcesValid = true;
  return true;
}

void tPainterMain::BindDC(QPaintDevice* aDevice, const QRect& aRect) {
  fSize = aRect.size();
  // An open painter keeps its device until the pass ends; the size changes in either case.
  if (fOwnPainter && !fOwnPainter->isActive()) fDevice = aDevice;
}

bool tPainterMain::BeginDraw() {
  if (!fOwnPainter) return fRenderTarget != nullptr && fRenderTarget->isActive();
  // Passes are not counted: a second BeginDraw succeeds without reopening, and the first EndDraw
  // closes the painter.
  if (fOwnPainter->isActive()) return true;
  return fDevice != nullptr && fOwnPainter->begin(fDevice);
}

bool tPainterMain::EndDraw() {
  if (!fOwnPainter) return fRenderTarget != nullptr;
  return !fOwnPainter->isActive() || fOwnPainter->end();
}

void tPainterMain::AssignRenderTarget(QPainter* aRenderTarget) {
  // Must come first: it drops the own painter, whose absence marks the new one as borrowed, and it
  // clears the fields set below.
  DiscardDeviceResources();
  fRenderTarget = aRenderTarget;
  if (aRenderTarget && aRenderTarget->device()) {
    fDevice = aRenderTarget->device();
    fSize = QSize(fDevice->width(), fDevice->height());
  }
  fResourcesValid = aRenderTarget != nullptr;
}

// A borrowed painter is merely forgotten, not ended.
void tPainterMain::DiscardDeviceResources() {
  if (fOwnPainter && fOwnPainter->isActive()) fOwnPainter->end();
  fOwnPainter.reset();
  fRenderTarget = nullptr;
  fDevice = nullptr;
  fResourcesValid = false;
  fSize = QSize();
}

namespace {
// The first texts of a plan may be laid out on several threads at once.
void PripravPisma() {
  static std::once_flag poprve;
  // Threads arriving during the first call wait until it finishes. Fonts created explicitly before
  // are kept.
  std::call_once(poprve, [] {
    if (!gFontData || !gFontFilesMapping) tPainterMain::CreateDeviceIndependentResources();
  });
}
}  // namespace

tPainterFontData& GetPainterFontData() {
  PripravPisma();
  return *gFontData;
}

tPainterFontFilesMapping& PainterFontFilesMapping() {
  PripravPisma();
  return *gFontFilesMapping;
}

QImage CreatePainterBitmapFromBitmap(const QImage& aBitmap) {
  if (aBitmap.hasAlphaChannel()) return aBitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return aBitmap.convertToFormat(QImage::Format_RGB32);
}

QImage CreatePainterBitmapFromBitmapRect(const QImage& aBitmap, Integer x, Integer y, Integer aWidth,
                                         Integer aHeight) {
  x = std::max(x, 0);
  y = std::max(y, 0);
  // Cuts at the right edge: in a picture 100 wide, x = 90 and width 20 leave 10, while x = 120
  // leaves -20 and so a null image.
  aWidth = std::min(aWidth, aBitmap.width() - x);
  aHeight = std::min(aHeight, aBitmap.height() - y);
  if (aWidth <= 0 || aHeight <= 0) return {};
  return CreatePainterBitmapFromBitmap(aBitmap.copy(x, y, aWidth, aHeight));
}

QImage CreatePainterBitmapFromFreeImage(FIBITMAP* aBitmap) {
  if (!aBitmap) return {};
  FIBITMAP* b32 = FreeImage_GetBPP(aBitmap) == 32 ? aBitmap : FreeImage_ConvertTo32Bits(aBitmap);
  if (!b32) return {};
  // Asked of the source, before its format is changed by the conversion.
  const bool pruhledny = FreeImage_IsTransparent(aBitmap);
  const int w = static_cast<int>(FreeImage_GetWidth(b32));
  const int h = static_cast<int>(FreeImage_GetHeight(b32));
  QImage vysledek(w, h, pruhledny ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  // FreeImage keeps its rows bottom up.
  for (int r = 0; r < h; ++r) {
    auto* cil = vysledek.scanLine(r);
    std::memcpy(cil, FreeImage_GetScanLine(b32, h - 1 - r), static_cast<size_t>(w) * 4);
    if (pruhledny) {
      PremultiplikujAlfu(cil, w);
    } else {
      // Format_RGB32 expects 0xFF in the unused byte.
      for (int i = 0; i < w; ++i) cil[i * 4 + 3] = 0xFF;
    }
  }
  // The converted copy belongs to this function; the source stays with the caller.
  if (b32 != aBitmap) FreeImage_Unload(b32);
  return vysledek;
}

void VyvolejChybuPainter() {
  throw ePainter(QCoreApplication::translate("Zarizeni", 
      "Operaci nelze dokončit, protože operační systém neposkytnul potřebnou podporu (kreslicí zařízení)."));
}
