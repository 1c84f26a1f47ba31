/*
 * Paints list and grid cells through the state of the painter it is given: the brush is the cell
 * background, the pen and font serve the text. For a grid cell NastavBarvyBunkyMrizky sets that
 * state, so it has to run before the drawing. The item and square routines fill the cell
 * themselves, while KresliTextVObdelniku lays its text over whatever is already there. Image
 * indexes are checked against the list, and a bad one just leaves the image out. Other functions
 * fit a form to its grid and give it an icon.
 */
#include "core/KresleniBunek.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "core/Texty.h"

namespace {

// TColor keeps red in the lowest byte and blue in the third, so 0x110000 gives QColor(0, 0, 17).
QColor NaQColor(TColor aBarva) {
  const TColor c = ColorToRGB(aBarva);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor ZQColor(const QColor& aBarva) { return aBarva.red() | (aBarva.green() << 8) | (aBarva.blue() << 16); }

// Right and bottom as the cell's edges, one past its last pixel.
int32_t Vpravo(const QRect& r) { return r.left() + r.width(); }
int32_t Dole(const QRect& r) { return r.top() + r.height(); }

}  // namespace

void KresliObrazekVeStredu(QPainter& aPainter, const QRect& aObdelnik, const tObrazky* aObrazky, int32_t aIndex,
                           bool aKreslit, int32_t aPosunX) {
  // The marker is no real offset and has to become 0, or the image would land far to the left.
  // Filling comes before the index check, so a cell without an image is still cleared.
  if (aPosunX == VyplnitAKreslit) {
    aPainter.fillRect(aObdelnik, aPainter.brush());
    aPosunX = 0;
  }
  if (!aKreslit || !aObrazky || aIndex < 0 || aIndex >= aObrazky->size()) return;
  const QImage& obrazek = (*aObrazky)[aIndex];
  // The sum of both edges less the image size, halved: a cell from 10 to 30 puts a 16-pixel image
  // at (10 + 30 - 16) / 2 = 12.
  aPainter.drawImage(aPosunX + (aObdelnik.left() + Vpravo(aObdelnik) - obrazek.width()) / 2,
                     (aObdelnik.top() + Dole(aObdelnik) - obrazek.height()) / 2, obrazek);
}

void KresliPolozkuSObrazkem(QPainter& aPainter, const QRect& aObdelnik, const tObrazky* aObrazky, int32_t aIndex,
                            const QString& aText, int32_t aMezera, TColor aBarva) {
  aPainter.fillRect(aObdelnik, aPainter.brush());
  const int32_t vyska = aObdelnik.height();
  // With a row height of 20 and a gap of 4 the image is centred in 24 pixels and the text starts
  // at 28.
  const QRect plocha(aObdelnik.left(), aObdelnik.top(), vyska + aMezera, vyska);
  if (aIndex >= 0) {
    if (aBarva == BezPrebarveni) {
      KresliObrazekVeStredu(aPainter, plocha, aObrazky, aIndex, true, VyplnitAKreslit);
    } else if (aObrazky && aIndex < aObrazky->size()) {
      // Recolouring works on a copy in a one-image list, so the caller's list keeps its colours.
      tObrazky prebarveny{(*aObrazky)[aIndex].convertToFormat(QImage::Format_ARGB32)};
      PrebarviObrazek(&prebarveny[0], aBarva);
      KresliObrazekVeStredu(aPainter, plocha, &prebarveny, 0, true, 0);
    }
  }
  const QFontMetrics metrika = aPainter.fontMetrics();
  const int32_t y = aObdelnik.top() + (vyska - metrika.height()) / 2;
  aPainter.drawText(aObdelnik.left() + vyska + 2 * aMezera, y + metrika.ascent(), aText);
}

void KresliAnoNe(QPainter& aPainter, const QRect& aObdelnik, const tObrazky* aObrazky, int32_t aIndexAno,
                 int32_t aIndexNe, bool aHodnota, int32_t aMezera) {
  KresliPolozkuSObrazkem(aPainter, aObdelnik, aObrazky, aHodnota ? aIndexAno : aIndexNe, AnoNeText(aHodnota), aMezera,
                         BezPrebarveni);
}

void PrebarviObrazek(QImage* aObrazek, TColor aBarva) {
  if (!aObrazek || aObrazek->isNull()) return;
  *aObrazek = aObrazek->convertToFormat(QImage::Format_ARGB32);
  const TColor cil = ColorToRGB(aBarva) & 0xFFFFFF;
  // The key must differ from the target, or the silhouette would vanish with it.
  const TColor klic = cil == 0x110000 ? 0xEE0000 : 0x110000;
  // Background is matched by colour without alpha, so a pixel of this colour inside the picture
  // turns transparent too. It has to be read before the loop overwrites the pixels.
  const QRgb pozadi = aObrazek->pixel(0, aObrazek->height() - 1) & 0xFFFFFF;
  const QColor cilova = NaQColor(cil), klicova = NaQColor(klic);
  const QRgb pruhledna = qRgba(klicova.red(), klicova.green(), klicova.blue(), 0);
  for (int32_t y = 0; y < aObrazek->height(); ++y) {
    auto* radek = reinterpret_cast<QRgb*>(aObrazek->scanLine(y));
    for (int32_t x = 0; x < aObrazek->width(); ++x)
      radek[x] = (radek[x] & 0xFFFFFF) == pozadi ? pruhledna : cilova.rgb();
  }
}

void KresliBarevnyCtverec(QPainter& aPainter, const QRect& aObdelnik, TColor aBarva, bool aKreslitCtverec) {
  const QBrush pozadi = aPainter.brush();
  aPainter.fillRect(aObdelnik, pozadi);
  if (!aKreslitCtverec) return;
  int32_t s = std::min(aObdelnik.width(), aObdelnik.height());
  if (s < 1) s = 0;
  // A shorter side of 20 gives a square of 16. The outline adds one pixel to the size given to
  // drawRect, hence strana - 1 below.
  const int32_t strana = 4 * s / 5;
  const int32_t x = (aObdelnik.left() + Vpravo(aObdelnik) - strana) / 2;
  const int32_t y = (aObdelnik.top() + Dole(aObdelnik) - strana) / 2;
  aPainter.save();
  aPainter.setBrush(NaQColor(aBarva));
  aPainter.setPen(QPen(NaQColor(DejKontrastniBarvu(ZQColor(pozadi.color()))), 0));
  aPainter.drawRect(x, y, strana - 1, strana - 1);
  aPainter.restore();
}

void KresliTextVObdelniku(QPainter& aPainter, const QRect& aObdelnik, int32_t aZarovnani, const QString& aText) {
  const QFontMetrics metrika = aPainter.fontMetrics();
  const int32_t w = metrika.horizontalAdvance(aText), h = metrika.height();
  const int32_t left = aObdelnik.left(), top = aObdelnik.top(), right = Vpravo(aObdelnik);
  const int32_t y = std::max(top, (top + Dole(aObdelnik) - h) / 2);
  // The gap above the text also serves as the side margin: a cell 20 high with text 14 high gives
  // 3.
  const int32_t m = y - top;
  int32_t x = left;
  switch (aZarovnani) {
    case 0: x = left + std::max(m, 2); break;
    // Text too long for the cell keeps its beginning visible, since x does not fall below left +
    // 2.
    case 1: x = std::max(left + 2, right - std::max(m, 1) - w); break;
    case 2: x = std::max(left + 2, (left + right - w) / 2); break;
    default: break;
  }
  aPainter.save();
  aPainter.setClipRect(aObdelnik, Qt::IntersectClip);
  aPainter.drawText(x, y + metrika.ascent(), aText);
  aPainter.restore();
}

void ZobrazObrazekZeSeznamu(const tObrazky* aObrazky, int32_t aIndex, QLabel* aObrazek) {
  if (!aObrazek) return;
  if (aObrazky && aIndex >= 0 && aIndex < aObrazky->size())
    aObrazek->setPixmap(QPixmap::fromImage((*aObrazky)[aIndex].convertToFormat(QImage::Format_ARGB32)));
  else
    aObrazek->clear();
}

void NastavBarvyBunkyMrizky(QPainter& aPainter, const QWidget* aMrizka, const tStavBunky& aStav) {
  const QPalette& paleta = aMrizka->palette();
  aPainter.setFont(aMrizka->font());
  QColor pozadi, pismo;
  // Selection wins over the fixed state, so a selected fixed cell gets the highlight colours.
  if (aStav.Vybrana || aStav.VybranyRadek) {
    pozadi = paleta.color(QPalette::Highlight);
    pismo = paleta.color(QPalette::HighlightedText);
  } else if (aStav.Pevna) {
    pozadi = paleta.color(QPalette::Button);
    pismo = NaQColor(DejKontrastniBarvu(ZQColor(pozadi)));
  } else {
    pozadi = paleta.color(QPalette::Base);
    pismo = paleta.color(QPalette::Text);
  }
  aPainter.setBrush(QBrush(pozadi, Qt::SolidPattern));
  aPainter.setPen(pismo);
}

void PrizpusobSirkuFormulareMrizce(QWidget* aFormular, const QTableView* aMrizka) {
  const int32_t cara = aMrizka->showGrid() ? 1 : 0;
  int32_t sirka = 0;
  for (int32_t i = 0; i < aMrizka->horizontalHeader()->count(); ++i) sirka += aMrizka->columnWidth(i) + cara;
  if (aMrizka->verticalHeader()->isVisible()) sirka += aMrizka->verticalHeader()->width();
  if (aMrizka->frameShape() != QFrame::NoFrame) sirka += 4;
  // Room for a vertical scroll bar is added whether or not one is showing, so its appearance does
  // not cover the last column.
  sirka += aMrizka->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, aMrizka);
  // The rest of the form around the grid stays as it is.
  sirka += aFormular->width() - aMrizka->width();
  if (const QScreen* obrazovka = aFormular->screen()) sirka = std::min(sirka, obrazovka->geometry().width() - 15);
  aFormular->resize(sirka, aFormular->height());
}

void NastavIkonuFormulare(QWidget* aFormular, const QObject* aOdesilatel) {
  // The cast gives null for a null sender or one that is not an action, and the form then keeps
  // its icon.
  const auto* akce = qobject_cast<const QAction*>(aOdesilatel);
  if (akce && !akce->icon().isNull()) aFormular->setWindowIcon(akce->icon());
}

void ZmensiObdelnik(QRect& aObdelnik, int32_t aN) { aObdelnik.adjust(aN, aN, -aN, -aN); }
