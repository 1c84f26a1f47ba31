/*
 * Adapts the inherited percentage frame to mixing two colours: new captions, its own list of
 * values and a slider track painted as a gradient. Both colours are remembered so that the resize
 * callback can repaint the track at the new width.
 */
#include "editors/frMichaniBarev.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <cmath>

TfrMichaniBarevFrame::TfrMichaniBarevFrame(QWidget* aParent) : TfrKrytiFrame(aParent) {
  lKryti->setText(tr("2. barva [%]:"));
  eKrytiTrackBar->setToolTip(tr("Zastoupení 2. barvy (0 % - 100 %)"));
  Programove = true;
  eKryti->clear();
  for (int hodnota : {0, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100}) eKryti->addItem(QString::number(hodnota));
  NastavHodnota(100);
  Programove = false;
  PripravPosuvnik(clBlue, clWhite);
  eKrytiTrackBar->PriZmeneVelikosti = [this] { PripravPosuvnik(fBarva1, fBarva2); };
}

void TfrMichaniBarevFrame::PripravPosuvnik(TColor aBarva1, TColor aBarva2) {
  fBarva1 = aBarva1;
  fBarva2 = aBarva2;
  // The height is read from the present track, so repainting keeps it.
  const int w = std::max(1, eKrytiTrackBar->width() - 6), h = std::max(1, eKrytiTrackBar->Stopa.height());
  QImage stopa(w, h, QImage::Format_ARGB32);
  for (int x = 0; x < w; ++x) {
    // k runs from 0 at the left edge to 1 at the right; a single column would divide by zero. From
    // blue to white at k = 0.25, red is 63.75, rounded to 64.
    const double k = w > 1 ? double(x) / (w - 1) : 1;
    const auto kanal = [k](TColor a, TColor b, int posun) {
      return static_cast<int>(std::nearbyint(((a >> posun) & 0xFF) * (1 - k) + ((b >> posun) & 0xFF) * k));
    };
    const QRgb barva = qRgb(kanal(aBarva1, aBarva2, 0), kanal(aBarva1, aBarva2, 8), kanal(aBarva1, aBarva2, 16));
    for (int y = 0; y < h; ++y)
      stopa.setPixel(x, y, x == 0 || x == w - 1 || y == 0 || y == h - 1 ? qRgb(0, 0, 0) : barva);
  }
  eKrytiTrackBar->Stopa = stopa;
  eKrytiTrackBar->update();
}
