// A dialog shows within its screen's work area, its title bar included, whatever size or
// place it asked for; one with a long title is wide enough to show it where the screen
// allows, and one already fitting stays as it is.
#include "platform/DialogyNaObrazovce.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

#include <gtest/gtest.h>

TEST(DialogyNaObrazovce, DialogSeVejdeNaPlochuATitulekJeVidet) {
  const QRect plocha = QApplication::primaryScreen()->availableGeometry();
  const struct {
    const char* Pripad;
    QRect Chtene;
    QString Titulek;
  } pripady[] = {
      {"larger than the screen", QRect(plocha.topLeft(), plocha.size() + QSize(600, 400)), QStringLiteral("Velký")},
      {"past the bottom right", QRect(plocha.bottomRight() - QPoint(100, 100), QSize(400, 300)), QStringLiteral("Mimo")},
      {"a long title", QRect(plocha.topLeft() + QPoint(50, 50), QSize(200, 100)),
       QStringLiteral("Vodicí čára - kružnice podle zadané vzdálenosti od vybraného prvku")},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Pripad);
    QDialog d;
    d.setWindowTitle(p.Titulek);
    d.setGeometry(p.Chtene);
    d.show();
    QApplication::processEvents();
    const QRect okno = d.geometry().marginsAdded(OdhadRamuOkna);
    EXPECT_TRUE(plocha.contains(okno)) << okno.x() << ',' << okno.y() << ' ' << okno.width() << " × " << okno.height();
    EXPECT_GE(d.width(), std::min(p.Chtene.width(), plocha.width() - 8));
  }
  QDialog dlouhy;
  dlouhy.setWindowTitle(pripady[2].Titulek);
  dlouhy.resize(200, 100);
  dlouhy.show();
  QApplication::processEvents();
  EXPECT_GT(dlouhy.width(), dlouhy.fontMetrics().horizontalAdvance(pripady[2].Titulek)) << "the title not cut short";

  QDialog maly;
  maly.setGeometry(QRect(plocha.topLeft() + QPoint(100, 100), QSize(300, 200)));
  maly.show();
  QApplication::processEvents();
  EXPECT_EQ(maly.geometry(), QRect(plocha.topLeft() + QPoint(100, 100), QSize(300, 200)));
}
