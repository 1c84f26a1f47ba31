// The preview of the sheets a layout is printed on: each sheet recorded once as a picture,
// shown all at once in as many columns as the layout has sheets across (so that they lie
// as they will be put together), one whole sheet, the sheet's width, or at a fixed scale
// that the zoom steps change.
#pragma once

#include "core/Typy.h"

#include <QGraphicsView>
#include <QRectF>
#include <functional>
#include <vector>

class QGraphicsItem;
class QPainter;
class QTimer;

class tNahledStranek : public QGraphicsView {
public:
  enum tRezim { rzViceStranek, rzCelaStranka, rzSirkaStranky, rzMeritko };
  // Draws sheet aCislo (from 1) in sheet pixels.
  using tKresliStranku = std::function<void(Integer aCislo, QPainter& aMalir)>;

  explicit tNahledStranek(QWidget* aParent = nullptr);

  // Records aPocet sheets of aVelikost pixels (at 96 dpi) drawn by aKresli; aSloupcu of them
  // lie side by side when all are shown. aPostupne: the sheets show blank at once and are
  // drawn one at a time as the event loop comes round, each shown as it is done, so that
  // the window answers meanwhile.
  void Nastav(Integer aPocet, Integer aSloupcu, QSizeF aVelikost, const tKresliStranku& aKresli,
              Boolean aPostupne = false);
  void Vymaz();

  Integer PocetStranek() const { return static_cast<Integer>(fStranky.size()); }
  // The sheets still blank.
  Integer PocetNenakreslenych() const;
  tRezim Rezim() const { return fRezim; }
  void NastavRezim(tRezim aRezim);
  // 1 shows a sheet at 96 pixels an inch.
  Double Meritko() const { return transform().m11(); }
  // Switches to the fixed scale and multiplies it.
  void Zvetsi(Double aKoeficient);
  // The place of sheet aIndex (from 0) on the screen, in the view's pixels.
  QRect MistoStranky(Integer aIndex) const;
  // The sheet numbers are drawn over the sheets.
  void ZobrazitCisla(Boolean aZobrazit);
  // The printable area of every sheet (in sheet pixels), outlined when the margins show.
  void NastavPotisknutelnouPlochu(const QRectF& aPlocha);
  void ZobrazitOkraje(Boolean aZobrazit);
  Boolean ZobrazujeOkraje() const { return fOkraje; }

protected:
  void resizeEvent(QResizeEvent* aUdalost) override;

private:
  void Rozmisti();
  void Prizpusob();
  // Draws the next blank sheet.
  void KresliDalsi();

  // The sheet under the middle of the view, else the one before.
  void ZjistiAktualni();

  std::vector<QGraphicsItem*> fStranky;
  tKresliStranku fKresli;
  QTimer* fKresleni = nullptr;
  Integer fSloupcu = 1;
  // The sheet a single-sheet mode shows.
  Integer fAktualni = 0;
  tRezim fRezim = rzCelaStranka;
  Boolean fCisla = false;
  Boolean fOkraje = false;
  QRectF fPlocha;
};
