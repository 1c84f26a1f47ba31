/*
 * Two widgets that paint symbols and report the mouse through callbacks which may be left empty.
 * tNahledZnacky leaves the drawing to its owner and shares one shift, PosunX and PosunY, between
 * painting and mouse positions, so a click lands on the point drawn there.
 * tNahledUzivatelskeZnacky looks its symbol up by Id at each paint, so a changed Id shows after
 * the next repaint.
 */
#include "plantlook/NahledZnacky.h"

#include "canvas/UniCanvas.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlinZnacky.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

tNahledZnacky::tNahledZnacky(QWidget* aParent) : QWidget(aParent) {
  // Qt does not erase the background under this attribute, so paintEvent has to cover the whole
  // area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setMinimumSize(160, 160);
}

// Pixels count y downwards, the project upwards. In a widget of 200 × 100 without shift, pixel
// (150, 20) is the point (50, 30).
void tNahledZnacky::NaProjekt(const QPointF& aBod, Double& x, Double& y) const {
  x = aBod.x() - width() / 2 + PosunX;
  y = height() / 2 - aBod.y() + PosunY;
}

void tNahledZnacky::paintEvent(QPaintEvent*) {
  // Has to run before the shift is copied into the context, or this paint would still use the old
  // one.
  if (PredKreslenim) PredKreslenim();
  tPlatno p;
  p.PripravProPainter(this, rect(), true, true);
  p.PosunX = PosunX;
  p.PosunY = PosunY;
  // The lower left pixel gives the lower limits and the upper right one the upper limits, because
  // y is turned over.
  p.TransPrjXy(0, height(), p.LimX1, p.LimY1);
  p.TransPrjXy(width(), 0, p.LimX2, p.LimY2);
  tUniCanvas& c = *p.UniCanvas;
  c.BeginDraw();
  c.Clear(PozadiBgra);
  c.VyhlazovaniZapnout();
  if (Kresli) Kresli(p);
  c.EndDraw();
}

void tNahledZnacky::mousePressEvent(QMouseEvent* e) {
  Double x, y;
  NaProjekt(e->position(), x, y);
  if (PriStisku) PriStisku(e, x, y);
}

void tNahledZnacky::mouseMoveEvent(QMouseEvent* e) {
  Double x, y;
  NaProjekt(e->position(), x, y);
  if (PriPohybu) PriPohybu(e, x, y);
}

void tNahledZnacky::mouseReleaseEvent(QMouseEvent* e) {
  Double x, y;
  NaProjekt(e->position(), x, y);
  if (PriUvolneni) PriUvolneni(e, x, y);
}

void tNahledZnacky::wheelEvent(QWheelEvent* e) {
  if (PriKolecku) PriKolecku(e->angleDelta().y());
}

tNahledUzivatelskeZnacky::tNahledUzivatelskeZnacky(QWidget* aParent) : QWidget(aParent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
  setMinimumSize(64, 64);
}

void tNahledUzivatelskeZnacky::paintEvent(QPaintEvent*) {
  tZnacka* z = UzivatelskeZnacky().NajdiZnacku(Id);
  const QRect vnitrek = rect().adjusted(1, 1, -1, -1);
  {
    // The block ends this painter before the widget is handed to the symbol: Qt allows one active
    // painter on a device at a time.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.fillRect(vnitrek, z ? QColor(Qt::white) : palette().color(QPalette::Button));
  }
  if (!z) return;
  tSrafovaniVPudoryseObj srafovani;
  srafovani.NastavPlnouBarvu(0xFF008000u, 0.5f);
  z->ZobrazProNahled(this, vnitrek, Srafovat ? &srafovani : nullptr);
}

void tNahledUzivatelskeZnacky::mouseReleaseEvent(QMouseEvent* e) {
  // Acts on release, so dragging out of the box before letting go cancels the click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && PriKliknuti) PriKliknuti();
}
