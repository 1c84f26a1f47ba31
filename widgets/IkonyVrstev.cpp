/*
 * Paints the four layer marks as vector shapes on small transparent pictures and keeps them for
 * the life of the program. The first request draws all four at once; later requests only index the
 * stored array, so callers share the same pictures. The enumerator serves as the array index,
 * which ties the order of the enum to the order of the list.
 */
#include "widgets/IkonyVrstev.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

QPixmap KresliIkonu(tIkonaVrstvy aIkona) {
  QPixmap obr(kSirkaIkonyVrstvy, kSirkaIkonyVrstvy);
  obr.fill(Qt::transparent);
  QPainter p(&obr);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor tmava(40, 40, 40);
  switch (aIkona) {
    case ikViditelna:
    case ikSkryta: {
      // An eye; struck through when the layer is hidden.
      QPainterPath oko;
      oko.moveTo(1.5, 8);
      oko.quadTo(8, 1.5, 14.5, 8);
      oko.quadTo(8, 14.5, 1.5, 8);
      p.setPen(QPen(aIkona == ikViditelna ? tmava : QColor(150, 150, 150), 1.2));
      p.setBrush(Qt::white);
      p.drawPath(oko);
      p.setBrush(aIkona == ikViditelna ? QColor(30, 90, 170) : QColor(170, 170, 170));
      p.drawEllipse(QPointF(8, 8), 2.4, 2.4);
      if (aIkona == ikSkryta) {
        p.setPen(QPen(QColor(200, 30, 30), 1.6));
        p.drawLine(QPointF(2.5, 13.5), QPointF(13.5, 2.5));
      }
      break;
    }
    case ikZamcena:
    case ikOdemcena: {
      // A padlock, its shackle lifted when open.
      p.setPen(QPen(tmava, 1.5));
      p.setBrush(Qt::NoBrush);
      const qreal zvednuti = aIkona == ikOdemcena ? 2.5 : 0;
      // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the
      // ellipse. When closed, that half ends at y = 6, where the legs take over down to the body's
      // top edge at 7.5.
      p.drawArc(QRectF(4.5, 1.5 - zvednuti, 7, 9), 0, 180 * 16);
      p.drawLine(QPointF(4.5, 6 - zvednuti), QPointF(4.5, 7.5 - zvednuti));
      if (aIkona == ikZamcena) p.drawLine(QPointF(11.5, 6), QPointF(11.5, 7.5));
      p.setPen(QPen(tmava, 1));
      p.setBrush(aIkona == ikZamcena ? QColor(210, 160, 40) : QColor(235, 215, 160));
      p.drawRect(QRectF(2.5, 7.5, 11, 7));
      break;
    }
  }
  return obr;
}

}  // namespace

const QPixmap& IkonaVrstvy(tIkonaVrstvy aIkona) {
  // Built on the first call, not at program start, because a QPixmap needs a running
  // QGuiApplication. Keep the list in enumerator order.
  static const std::array<QPixmap, 4> ikony = {KresliIkonu(ikViditelna), KresliIkonu(ikSkryta),
                                               KresliIkonu(ikZamcena), KresliIkonu(ikOdemcena)};
  return ikony[aIkona];
}
