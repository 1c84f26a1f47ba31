// Small unsmoothed outlines drawn once into a picture and then stamped: the
// vertex marks of a large selection are tens of thousands of the same few
// circles and squares, and copying a picture of a dozen pixels costs a fraction
// of rasterising its outline span by span.
#pragma once

#include <QImage>
#include <QPen>
#include <QRect>

#include <utility>
#include <vector>

class QPainter;

class tRazitkaZnacek {
public:
  enum class tTvar : quint8 { Elipsa, Obdelnik };

  // The largest box a stamp is kept for; larger outlines are drawn directly.
  static constexpr int kNejvetsiStrana = 48;

  // Draws the outline of aTvar on aBox (whole pixels, no fill) with aPen as a
  // stamp: the same pixels as the painter's own unsmoothed ellipse, or the four
  // edges of the box as KresliObdelnik draws them. False when it cannot: a
  // transform that is not a translation by whole pixels, a mode other than
  // drawing over, a pen that is not a plain solid opaque one (a see-through
  // corner drawn twice would not blend the same), a large box.
  bool Kresli(QPainter& aPainter, tTvar aTvar, const QRect& aBox, const QPen& aPen);

  // A rectangle's outline as the canvas draws a closed polyline: four separate
  // edges.
  static void KresliObdelnik(QPainter& aPainter, const QRectF& aBox);

private:
  struct tKlic {
    tTvar Tvar;
    int Sirka, Vyska;
    QRgb Barva;
    qreal Tloustka;
    Qt::PenCapStyle Konec;
    Qt::PenJoinStyle Spoj;
    bool operator==(const tKlic&) const = default;
  };
  // A row's run of opaque pixels of one value.
  struct tUsek {
    int Y, X, Delka;
    QRgb Pixel;
  };
  // The stamp and the offset of its top-left corner from the box's; with Primo, its
  // pixels are opaque or clear only, and the runs of opaque ones are all it draws.
  struct tRazitko {
    QImage Obraz;
    int Okraj;
    bool Primo;
    std::vector<tUsek> Useky;
  };
  const tRazitko& Dej(const tKlic& aKlic, const QPen& aPen);
  // Writes the runs straight into the picture the painter draws on, where that gives what
  // drawing the stamp over it gives; false when it cannot tell.
  static bool VtiskniPrimo(QPainter& aPainter, const tRazitko& aRazitko, QPoint aKam);

  // A view uses a handful of stamps: looking through them beats hashing the key.
  std::vector<std::pair<tKlic, tRazitko>> fRazitka;
  // The pens last asked with, kept so that no other pen gets their data, and whether
  // each can stamp: the marks of a selection come with the same few pens over and over.
  struct tZnamePero {
    QPen Pero;
    bool Razi;
  };
  bool Razi(const QPen& aPen);
  std::vector<tZnamePero> fPera;
  size_t fDalsiNahrazovane = 0;
};
