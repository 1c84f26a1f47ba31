// Hairlines (pens at most a pixel wide) and points drawn straight into the pixels of the
// picture a painter paints on, as Qt's raster engine draws them there. A hatch of gravel
// or paving hands over hundreds of thousands of pieces shorter than a pixel per paint, and
// Qt spends far more on setting up each piece than on the two or four pixels it lights.
// The pixels lit and their coverage follow Qt's own fixed-point stepping, and they are
// blended as Qt blends them, so the picture is the same pixel for pixel; a self-check
// against Qt's drawing on the first use leaves everything to Qt where it would differ.
#pragma once

#include <QImage>
#include <QRgb>
#include <array>
#include <cstdint>
#include <optional>

class QLineF;
class QPainter;
class QPointF;

class tVlasoveCary {
public:
  // The picture and pen of aPainter when its points, or its lines (which it must also
  // antialias), can be drawn here: a picture of 32-bit pixels without clipping, moved
  // at most, and a solid pen without a dash pattern, at most a pixel wide. Empty when Qt
  // must draw them.
  static std::optional<tVlasoveCary> ProBody(const QPainter& aPainter);
  static std::optional<tVlasoveCary> ProCary(const QPainter& aPainter);

  // Each line as the painter's drawLines draws it.
  void Cary(const QLineF* aCary, int aPocet) const;
  // Each point as the painter's drawPoints draws it.
  void Body(const QPointF* aBody, int aPocet) const;

private:
  tVlasoveCary() = default;
  // Whether lines and points drawn so give Qt's picture on pictures of aFormat here.
  static bool Over(QImage::Format aFormat);
  static std::optional<tVlasoveCary> BezOvereni(const QPainter& aPainter);

  void Cara(double x1, double y1, double x2, double y2) const;
  bool Orizni(double& x1, double& y1, double& x2, double& y2) const;
  void Pixel(int x, int y, uint32_t aKryti) const;

  uint32_t* fBity = nullptr;
  int fRadek = 0;  // pixels per row
  int fSirka = 0, fVyska = 0;
  double fPosunX = 0, fPosunY = 0;
  bool fPosunuto = false;
  // The pen's premultiplied colour at each coverage.
  std::array<uint32_t, 256> fOdstiny{};
  uint32_t fSila = 256;  // of 256: a pen thinner than a pixel lowers every coverage
  bool fKonce = false;  // caps lengthen each line by half a pixel at both ends
};
