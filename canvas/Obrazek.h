// A raster picture the user attached (an inserted picture, a user texture). It is
// loaded once through FreeImage, the display options are applied at loading, and from
// then on it is only transferred. A picture that fails to load stays an object marked
// faulty with its message, so that its owner can still be drawn and report it; one whose
// decoding would take more than MaxPametiObrazku fails so before it is decoded. Made
// on a thread that DekodujSCekanim runs, a decoding the user cancels raises EAbort.
#pragma once

#include "canvas/FiBitmapa.h"
#include "core/Typy.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <QCoreApplication>

class QPainter;
class TStream;

class tObrazek : public TObject {
  Q_DECLARE_TR_FUNCTIONS(tObrazek)
public:
  // The non-proportional width and height of the owner are accepted and take no part.
  tObrazek(const QString& aSoubor, Boolean aPremultiply, Double aSirkaNeproporcniho,
           Double aVyskaNeproporcniho, Boolean aInvertovat, Byte aMinJas, Byte aMaxJas,
           Boolean aPrebarvit, TColor aNovaBarva);
  // Reads from the stream's current position.
  tObrazek(TStream& aStream, Boolean aPremultiply, Double aSirkaNeproporcniho,
           Double aVyskaNeproporcniho, Boolean aInvertovat, Byte aMinJas, Byte aMaxJas,
           Boolean aPrebarvit, TColor aNovaBarva);
  // A picture that failed before it was loaded, for aPricina (its loading cancelled).
  tObrazek(const QString& aSoubor, const QString& aPricina);
  ~tObrazek() override;
  tObrazek(const tObrazek&) = delete;
  tObrazek& operator=(const tObrazek&) = delete;

  virtual void Clear();

  // 32 bits per pixel, top row first, BGRA bytes; premultiplied (and so marked) only
  // when asked for and the file has transparency. Null when absent.
  const QImage* Bitmap32() const { return fBitmap32.get(); }
  Boolean JePlatny() const { return fBitmap32 && fBitmap32->width() > 0 && fBitmap32->height() > 0; }
  Boolean Pruhlednost() const { return fPruhlednost; }
  Boolean Chyba() const { return fChyba; }
  const QString& ChybaText() const { return fChybaText; }
  const QString& Soubor() const { return fSoubor; }
  Integer WidthOriginal() const { return fWidthOriginal; }
  Integer HeightOriginal() const { return fHeightOriginal; }
  Double OriginalResolutionPxNaCmX() const { return fOriginalResolutionPxNaCmX; }
  Double OriginalResolutionPxNaCmY() const { return fOriginalResolutionPxNaCmY; }

  // The picture to draw at about aSirkaPx × aVyskaPx device pixels: itself, or when it is
  // at least twice as large a copy reduced by a power of two that still covers the
  // target, kept for the next paints at that scale.
  const QImage& ObrazProVelikost(Double aSirkaPx, Double aVyskaPx) const;

  Integer Width() const { return JePlatny() ? fBitmap32->width() : 0; }
  Integer Height() const { return JePlatny() ? fBitmap32->height() : 0; }
  // Left, top, right and bottom are 0, 0, width - 1, height - 1 (never below 0).
  QRect BoundingRect() const;

  // The source part stretched onto the destination rectangle.
  void DrawToDc(QPainter& Cil, const QRect& DstRect, const QRect& SrcRect) const;
  void DrawToDc(QPainter& Cil, const QRect& DstRect) const;
  // Tiles the picture over Rect with its top-left corner at (LeftTopAtX, LeftTopAtY).
  void FillRect(QPainter& Canvas, const QRect& Rect, Integer LeftTopAtX, Integer LeftTopAtY) const;
  // A 32-bit copy of the picture's size.
  void ZapisDoBitmapy(QImage& aCil) const;
  // 24 bits, alpha dropped; raises EWriteError when the file cannot be written.
  void SaveAsBmp(const QString& Soubor) const;
  // Red and blue swapped, so that the memory reads as RGBA.
  void PrevedNaBGRA();

  void UpravRozmeryPodleProporci(Double& Sirka, Double& Vyska) const;
  void UpravSouradnicePodleProporci(Double& x1, Double& y1, Double& x2, Double& y2) const;

private:
  void Nacti(const std::function<tFiBitmapa()>& aBitmapa, Boolean aPremultiply, Boolean aInvertovat, Byte aMinJas,
             Byte aMaxJas, Boolean aPrebarvit, TColor aNovaBarva);
  void NactiZBitmapy(FIBITMAP* aBitmapa, Boolean aPremultiply, Boolean aInvertovat, Byte aMinJas,
                     Byte aMaxJas, Boolean aPrebarvit, TColor aNovaBarva);
  void ZaznamenejChybu(const QString& aZprava);

  std::unique_ptr<QImage> fBitmap32;
  mutable QImage fZmenseny;
  mutable Integer fZmensenyFaktor = 1;
  Boolean fPruhlednost = false;
  Boolean fChyba = false;
  QString fChybaText;
  QString fSoubor;
  Integer fWidthOriginal = 0, fHeightOriginal = 0;
  Double fOriginalResolutionPxNaCmX = 0, fOriginalResolutionPxNaCmY = 0;
};

// What the dialogs that open a picture say of one that failed, aPricina being why.
QString TextChybyObrazku(const QString& aSoubor, const QString& aPricina);
// Says why the picture failed, when it did; true then.
Boolean OhlasChybuObrazku(const tObrazek* aObrazek);

// True when the bytes from the stream's position are a picture whose header the program
// reads and whose decoding stays within MaxPametiObrazku; its pixels are not decoded. The
// stream's position is kept.
Boolean JeDekodovatelnyObrazek(TStream& aProud);
