// A preview of a rectangle of the world (metres, y up) that the user zooms and scrolls.
// The frame draws nothing itself: it keeps its drawing context fitted to the rectangle,
// the zoom and the scroll bars, and its owner paints through that context.
#pragma once

#include "canvas/Platno.h"
#include "core/Obalka.h"
#include "core/Typy.h"

#include <QCoreApplication>
#include <QWidget>
#include <functional>

class QScrollBar;
class QToolButton;
class tObjektTV;
class tProjekt;

class TfrNahledFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrNahledFrame)
public:
  explicit TfrNahledFrame(QWidget* aParent = nullptr);

  tObalka Obalka;
  Double Sirka = 0, Vyska = 0;
  // 1 shows the whole rectangle.
  Double MKoef = 1;
  Double Rezerva = 1;
  tProjekt* Projekt0 = nullptr;
  tPlatno Platno;
  Integer vs = 0, hs = 0;
  QWidget* PaintBox;
  QScrollBar* VertScroll;
  QScrollBar* HorizScroll;
  QToolButton* aMrizka;
  QToolButton* aLupaAkorat;
  QToolButton* aZvetsit;
  QToolButton* aZmensit;
  QToolButton* Centr;
  // The background the paint box is cleared with.
  TAlphaColor PozadiBgra = 0xFFFFFFFFu;
  // Draws in world coordinates through Platno, which is ready and cleared.
  std::function<void(tPlatno&)> Kresli;
  std::function<void(QMouseEvent*)> PriStisku, PriPohybu, PriUvolneni;

  void NASTAV_ROZMERY(tProjekt* aProjekt, Double x1, Double y1, Double x2, Double y2, Double aRezerva);
  void NASTAV_OBALKA(tProjekt* aProjekt, const tObalka& aObalka, Double aRezerva);
  void NASTAV_PRVEK(tProjekt* aProjekt, tObjektTV* aPrvek, Double aRezerva);
  void NASTAV_MRIZKA(Boolean aZobrazit);
  // Limited to 0.1 .. 100; a change recomputes and repaints.
  void NastavMKoef(Double aKoef);
  void PouzijRezervu();
  void PrepocitejPlatno();
  Boolean MrizkaZapnuta() const;
  // Zooms when the point (global) lies over the frame; false otherwise.
  Boolean FrameMouseWheel(Integer aDelta, const QPoint& aGlobalne);
  void aLupaAkoratExecute();
  void CentrClick();

protected:
  void wheelEvent(QWheelEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};
