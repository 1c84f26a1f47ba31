#include "app/IkonyOken.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <memory>

namespace {

constexpr int kVelikost = 16;

using tIkony = std::array<QIcon, 5>;
std::unique_ptr<tIkony> Ikony;

// Each picture is drawn on a 16-pixel grid and scaled for the larger sizes.
QPixmap Nakresli(tTypOkna aTyp, int aVelikost) {
  QPixmap obr(aVelikost, aVelikost);
  obr.fill(Qt::transparent);
  QPainter p(&obr);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(aVelikost / double(kVelikost), aVelikost / double(kVelikost));
  const QPen obrys(QColor(50, 50, 50), 1);
  switch (aTyp) {
    case toPudorys:
      // A plan: two tree crowns seen from above on a sheet.
      p.setPen(obrys);
      p.setBrush(QColor(250, 250, 240));
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      p.setBrush(QColor(70, 150, 60));
      p.drawEllipse(QPointF(6, 6.5), 3.5, 3.5);
      p.setBrush(QColor(120, 180, 80));
      p.drawEllipse(QPointF(10.5, 10.5), 2.5, 2.5);
      break;
    case toTeren:
      // Contour lines of a hill.
      p.setBrush(Qt::NoBrush);
      for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(QColor(150 - 30 * i, 100 - 20 * i, 40), 1.2));
        p.drawEllipse(QPointF(8, 8.5), 6.5 - 2.2 * i, 5 - 1.7 * i);
      }
      break;
    case toRozvrzeniTisku: {
      // A printed sheet with its corner turned down.
      QPainterPath list;
      list.moveTo(3, 1.5);
      list.lineTo(10, 1.5);
      list.lineTo(13.5, 5);
      list.lineTo(13.5, 14.5);
      list.lineTo(3, 14.5);
      list.closeSubpath();
      p.setPen(obrys);
      p.setBrush(Qt::white);
      p.drawPath(list);
      p.drawLine(QPointF(10, 1.5), QPointF(10, 5));
      p.drawLine(QPointF(10, 5), QPointF(13.5, 5));
      p.setPen(QPen(QColor(90, 120, 180), 1));
      for (double y : {8.0, 10.5, 13.0}) p.drawLine(QPointF(5, y), QPointF(11.5, y));
      break;
    }
    case toAxonometrie:
    case toPerspektiva: {
      // A box seen from above at an angle; its far edges shrink in perspective.
      const double z = aTyp == toPerspektiva ? 1.8 : 0;
      const QPointF horni[4] = {{8, 1.5}, {14.5 - z, 4.5}, {8, 7.5}, {1.5 + z, 4.5}};
      const QPointF levy[4] = {{1.5 + z, 4.5}, {8, 7.5}, {8, 14.5}, {1.5 + z, 11.5 - z / 2}};
      const QPointF pravy[4] = {{8, 7.5}, {14.5 - z, 4.5}, {14.5 - z, 11.5 - z / 2}, {8, 14.5}};
      p.setPen(obrys);
      p.setBrush(QColor(230, 200, 150));
      p.drawPolygon(horni, 4);
      p.setBrush(QColor(190, 150, 100));
      p.drawPolygon(levy, 4);
      p.setBrush(QColor(150, 110, 70));
      p.drawPolygon(pravy, 4);
      break;
    }
  }
  return obr;
}

QIcon Ikona(tTypOkna aTyp) {
  QIcon ikona;
  for (int velikost : {16, 24, 32}) ikona.addPixmap(Nakresli(aTyp, velikost));
  return ikona;
}

}  // namespace

void NactiIkonyOken() {
  if (Ikony) return;
  Ikony = std::make_unique<tIkony>();
  for (tTypOkna typ : {toPudorys, toTeren, toRozvrzeniTisku, toAxonometrie, toPerspektiva})
    (*Ikony)[static_cast<size_t>(typ)] = Ikona(typ);
  // Pictures must go while the application still runs.
  qAddPostRoutine([] { Ikony.reset(); });
}

const QIcon& IkonaOkna(tTypOkna aTyp) {
  static const QIcon prazdna;
  NactiIkonyOken();
  const auto i = static_cast<size_t>(aTyp);
  return Ikony && i < Ikony->size() ? (*Ikony)[i] : prazdna;
}
