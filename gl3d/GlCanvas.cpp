#include "gl3d/GlCanvas.h"

#include "core/Zpravy.h"
#include "gl3d/KontextGl.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <GL/gl.h>

tGlCanvas::tGlCanvas(const QRect& aPozadovanyVyrez, QSize aMaxPlocha) {
  QSize s = aPozadovanyVyrez.size();
  if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) s = s.boundedTo(obrazovka->size());
  if (aMaxPlocha.isValid()) s = s.boundedTo(aMaxPlocha);
  fPlocha = s;
}

std::vector<QRect> DlazdiceObrazu(const QRect& aKamNyni, const QSize& aPlocha) {
  std::vector<QRect> dlazdice;
  if (aPlocha.width() <= 0 || aPlocha.height() <= 0) return dlazdice;
  for (int y = aKamNyni.top(); y <= aKamNyni.bottom(); y += aPlocha.height())
    for (int x = aKamNyni.left(); x <= aKamNyni.right(); x += aPlocha.width())
      dlazdice.push_back(QRect(QPoint(x, y), aPlocha) & aKamNyni);
  return dlazdice;
}

void tGlCanvas::Vykresli(QPainter& aKam, int KamPlusX, int KamPlusY, int KamKoef, const QRect& KamNyni,
                         const tKresleniDlazdice& aKresleni, const tPrubehDlazdic& aPrubeh) {
  tObjektOpengl gl(fPlocha.width(), fPlocha.height());
  if (!gl.Pripraveno())
    ZobrazZpravuAPrerus(tr("Chyba při použití OpenGL - nepodařilo se vytvořit \"rendering context\"."));
  const int sh = gl.GlRect().height();
  const std::vector<QRect> vsechny = DlazdiceObrazu(KamNyni, gl.GlRect().size());
  const int celkem = int(vsechny.size());
  int hotovo = 0;
  if (aPrubeh) aPrubeh(0, celkem);
  for (const QRect& dlazdice : vsechny) {
    glViewport(0, 0, dlazdice.width(), dlazdice.height());
    if (aKresleni) aKresleni(KamNyni, dlazdice);
    QImage obraz;
    gl.StahniVysledekRgba(obraz, false);
    // The viewport is the surface's bottom left.
    const QImage dil = obraz.copy(0, sh - dlazdice.height(), dlazdice.width(), dlazdice.height());
    const QRect cil(KamPlusX + KamKoef * dlazdice.left(), KamPlusY + KamKoef * dlazdice.top(),
                    KamKoef * dlazdice.width(), KamKoef * dlazdice.height());
    aKam.drawImage(cil, dil);
    if (aPrubeh) aPrubeh(++hotovo, celkem);
  }
}

void NastavProjekciDlazdice(const QRect& aOblast, const QRect& aDlazdice, double l, double r, double b, double t,
                            double aBlizko, double aDaleko, bool aPerspektiva) {
  const double w = aOblast.width(), h = aOblast.height();
  const double x0 = aDlazdice.left() - aOblast.left(), x1 = x0 + aDlazdice.width();
  const double y0 = aDlazdice.top() - aOblast.top(), y1 = y0 + aDlazdice.height();
  const double dl = l + (r - l) * x0 / w, dr = l + (r - l) * x1 / w;
  const double dt = t - (t - b) * y0 / h, db = t - (t - b) * y1 / h;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (aPerspektiva)
    glFrustum(dl, dr, db, dt, aBlizko, aDaleko);
  else
    glOrtho(dl, dr, db, dt, aBlizko, aDaleko);
  glMatrixMode(GL_MODELVIEW);
}
