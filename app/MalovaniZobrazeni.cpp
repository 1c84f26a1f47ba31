#include "app/MalovaniZobrazeni.h"

#include "app/MizejiciZprava.h"
#include "app/ZobrazeniForm.h"
#include "canvas/ChybyPriVykreslovani.h"
#include "canvas/Platno.h"
#include "canvas/TvlPainterCanvas.h"
#include "core/Konfigurace.h"
#include "core/ObrazVeVelkychStrankach.h"
#include "project/Projekt.h"
#include "project/Tazeni.h"
#include "project/TerenOkna.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>

tMalovaniZobrazeni::tMalovaniZobrazeni(TZobrazeniForm& aOkno) : fOkno(aOkno) {}

void tMalovaniZobrazeni::VyvolejPrekresleni(tCastiObrazu aOdCasti) {
  const tZobrazitCastiObrazu& casti = *fOkno.ZobrazitCasti();
  const Integer i = casti.IndexOf(fOkno.PrekreslitOdCasti);
  const Integer j = casti.IndexOf(aOdCasti);
  if (i == -1 || j < i) fOkno.PrekreslitOdCasti = aOdCasti;
  // The selection, or what lies under it, may look otherwise now: its kept picture is for
  // no move but the one under way.
  if ((j == -1 || j <= casti.IndexOf(coPrvkyVybrane)) && !(Tazeni.Tahne == taTahne && Tazeni.Pohnul))
    if (tUniCanvas* c = fOkno.Platno() ? fOkno.Platno()->UniCanvas : nullptr) c->ZahodObrazVybranych();
  if (fOkno.PaintBox) fOkno.PaintBox->update();
}

Boolean tMalovaniZobrazeni::Vykresli() {
  tPlatno& kde = *fOkno.Platno();
  tProjekt& projekt = *fOkno.Projekt();
  const QSize velikost = fOkno.PaintBox->size().expandedTo(QSize(1, 1));
  if (fOkno.PaintboxResized || fObraz.size() != velikost) {
    // The canvas and its cache picture are made again at the new size.
    fOkno.PaintboxResized = false;
    kde.UvolniUniCanvas();
    fObraz = ObrazVeVelkychStrankach(velikost, QImage::Format_ARGB32_Premultiplied);
  }
  const QRect rect(QPoint(0, 0), velikost);
  auto* platno = dynamic_cast<tTvlPainterCanvas*>(kde.UniCanvas);
  if (!platno) {
    kde.PripravProPainter(&fObraz, rect, false, true);
    kde.NastavBarvyBgra2(fOkno.TypOkna(), 0);
    platno = static_cast<tTvlPainterCanvas*>(kde.UniCanvas);
  } else {
    platno->BindDC(&fObraz, rect);
  }
  fOkno.PrepocitejPlatno(false);

  if (kde.ChybyPriVykreslovani) kde.ChybyPriVykreslovani->clear();
  Boolean prerusil = false;
  platno->BeginDraw();
  try {
    platno->VyhlazovaniNastavit(Konfigurace().Vyhlazovani2D);
    platno->Clear(Konfigurace().DejBarevneSchema(fOkno.TypOkna()).BarvaPlochyBgra);
    if (fOkno.TypOkna() == toRozvrzeniTisku) {
      projekt.PrekresliRTNove(&kde, fOkno.PrekreslitOdCasti, rect,
                              static_cast<tObjektTV*>(fOkno.Info.fRozvrzeniTisku_RT), true, prerusil);
    } else if (fOkno.TypOkna() == toTeren) {
      PrekresliTerenNove(projekt, &kde, fOkno.PrekreslitOdCasti, rect, fOkno.Info.fTer, true, prerusil, nullptr,
                         false, false, fOkno.Meritko, false, true);
    } else {
      projekt.PrekresliNove(&kde, fOkno.PrekreslitOdCasti, rect, true, prerusil, nullptr, false, false,
                            fOkno.Meritko, false, true);
    }
  } catch (...) {
    platno->EndDraw();
    throw;
  }
  platno->EndDraw();

  if (prerusil) {
    // The input that cut the drawing short is handled first; the drawing then goes on
    // from the same part with nobody asking.
    QTimer::singleShot(0, fOkno.PaintBox, [box = QPointer<QWidget>(fOkno.PaintBox)] {
      if (box) box->update();
    });
  } else {
    fOkno.PrekreslitOdCasti = coPopredi;
    fOkno.Dokreslit = false;
  }
  UkazChyby();
  fOkno.SETSYNC();
  return !prerusil;
}

void tMalovaniZobrazeni::UkazChyby() {
  const tPlatnoChybyPriVykreslovani* chyby = fOkno.Platno()->ChybyPriVykreslovani.get();
  if (!chyby || chyby->isEmpty()) return;
  // Elements that could not be drawn are told about once the picture stands.
  TMizejiciHlaseniForm::ZobrazHlaseni(&fOkno, chyby->TextProZobrazeni(), 10000, 220, 0x0099C4F0, 400, true);
}

tPaintBoxZobrazeni::tPaintBoxZobrazeni(TZobrazeniForm& aOkno, QWidget* aParent)
    : QWidget(aParent), fOkno(aOkno) {
  // The whole picture is painted every time: no background erase, no flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void tPaintBoxZobrazeni::paintEvent(QPaintEvent*) {
  const Boolean zastaraly = fOkno.PrekreslitOdCasti != coPopredi || fOkno.PaintboxResized ||
                            fOkno.Obraz().size() != size().expandedTo(QSize(1, 1));
  if (fOkno.Projekt() && !fOkno.Zaviram && zastaraly) fOkno.Vykresli();
  QPainter p(this);
  if (fOkno.Obraz().isNull()) {
    p.fillRect(rect(), palette().window());
    return;
  }
  p.drawImage(0, 0, fOkno.ObrazNaObrazovce());
}
