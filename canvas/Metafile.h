// Windows metafiles kept in older projects: enhanced metafiles (EMF) and placeable
// Windows metafiles (WMF), played by a player of our own onto a QPainter. It covers
// the records such pictures use: lines, polygons, rectangles and ellipses, pens and
// brushes, text, bitmaps, paths, mapping modes and world transforms; other records are
// skipped. The bytes are checked record by record when the metafile is made, so that a
// damaged one is refused with a message and playing never reads past a record.
#pragma once

#include "core/Typy.h"

#include <QByteArray>
#include <QRectF>

class QPainter;
class QImage;

class TMetafile {
public:
  // Raises Exception with a Czech message for bytes that are no metafile it can play.
  explicit TMetafile(QByteArray aData);

  Boolean Enhanced() const { return fEnhanced; }
  // The picture's physical size in hundredths of a millimetre.
  Integer MMWidth() const { return fMMSirka; }
  Integer MMHeight() const { return fMMVyska; }
  // Its size in pixels: the physical size at the screen's 96 dpi, or for a metafile
  // without one its own pixel bounds.
  Integer Width() const { return fPxSirka; }
  Integer Height() const { return fPxVyska; }

  // Draws the picture stretched over aCil (device pixels of the painter).
  void Play(QPainter& aPainter, const QRectF& aCil) const;

  // The frame in the picture's device units that Play stretches over the target.
  const QRectF& RamecZarizeni() const { return fRamec; }

private:
  void OverEmf();
  void OverWmf();

  QByteArray fData;
  Boolean fEnhanced = false;
  Integer fMMSirka = 0, fMMVyska = 0;
  Integer fPxSirka = 0, fPxVyska = 0;
  QRectF fRamec;
  // Device pixels per millimetre of the reference device (EMF only).
  Double fPxNaMmX = 0, fPxNaMmY = 0;
};

// Decodes a packed device-independent bitmap (info header, colour table, then the bits)
// as metafiles and clipboards carry it; a null image for anything damaged or too large.
QImage DekodujDib(const QByteArray& aDib);
