// The glyphs of a turned text kept as the pixels they cover. Qt keeps its glyphs
// rasterised for a few turns of a font only, so on a plan of texts at many angles every
// glyph was rasterised anew on every paint. Drawn from what is kept, the picture is the
// same: each glyph is taken alone from Qt's own drawing at the same turn and the same place
// within its pixel, and blended as Qt blends a glyph. Where that could differ (a clip,
// another kind of picture, letters so large that Qt fills their outlines, underlines), the
// text is left to Qt.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <cstdint>
#include <vector>

class QPainter;
class QPointF;
class QTextLayout;
class QTransform;

class tRazitkaTextu {
public:
  // Draws aRozvrzeni at aPocatek through aPainter's transform in the opaque colour aBarva,
  // as aRozvrzeni.draw would, from the glyphs kept when the turn, the scale and the place
  // within the pixel are those of the last paint or those the glyphs were taken for before.
  // False when nothing was drawn: the glyphs
  // are taken the second time they are asked for alike (a text painted once costs no more
  // than before), or Qt's drawing could differ.
  // aKdekoliVPixelu: the picture is shown shifted to the nearest pixel anyway (a selection
  // being dragged): glyphs kept for the same turn and scale but another place within the
  // pixel are drawn at the anchor's pixel, and what is kept stays as it was.
  bool Kresli(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek, QRgb aBarva,
              bool aKdekoliVPixelu = false);

private:
  struct tGlyf {
    // The top-left corner relative to the anchor's pixel, the size, where its coverage starts.
    int16_t X, Y;
    uint16_t Sirka, Vyska;
    uint32_t Od;
  };
  struct tKlic {
    double M11 = 0, M12 = 0, M21 = 0, M22 = 0, Dx = -1, Dy = -1;
    bool Stejny(const tKlic& a) const;
  };

  enum class tStav : uint8_t { Nic, Pozadano, Vzato, Nelze };

  // The glyphs of one turn, scale and place within the pixel.
  struct tRazitka {
    tKlic Klic;
    // The last paint asked for Klic; the glyphs are kept (none for a blank text); they cannot be.
    tStav Stav = tStav::Nic;
    // The glyphs' anchors reach this far left of and above the anchor's pixel: a place where
    // Qt rounds the glyphs' positions toward zero the same way.
    QPoint Presah;
    std::vector<tGlyf> Glyfy;
    std::vector<uint8_t> Kryti;
  };

  // Whether glyphs drawn so give Qt's picture on pictures of aFormat here.
  static bool Over(QImage::Format aFormat);
  bool KresliBezOvereni(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aPocatek, QRgb aBarva,
                        bool aKdekoliVPixelu = false);
  bool Vezmi(QPainter& aPainter, const QTextLayout& aRozvrzeni, const QPointF& aKotva, const QTransform& aSvet,
             QPoint aPixel);
  static void Prolni(const tRazitka& aRazitka, QImage& aObraz, QPoint aPixel, QRgb aBarva);

  // Those of the last paint, and the glyphs taken for the place before: a move by a part of
  // a pixel changes the place, and its undo puts the text back there.
  tRazitka fAkt, fDrive;
};
