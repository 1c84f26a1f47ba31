/*
 * Records each sheet as a picture and shows the sheets as items of a scene, placed and scaled by
 * the current mode. Nastav creates the items and either draws them all at once or starts a timer,
 * which KresliDalsi starts again until no sheet is blank. Rozmisti places the items and ends in
 * Prizpusob, which sets the scale. ZjistiAktualni reads the old positions and so has to run before
 * a mode change moves them. The scene owns the items and fStranky only points to them, so both are
 * emptied together.
 */
#include "editors/NahledStranek.h"

#include "platform/Aplikace.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// The gap between the sheets and around them, in sheet pixels.
constexpr Double Mezera = 12;

// One sheet with its origin at the top left corner. The two flags and the printable area are
// references to the view's fields: a change there needs only a repaint of the scene, and the
// fields must stay in place as long as the item can paint.
class tStrankaNahledu : public QGraphicsItem {
public:
  tStrankaNahledu(QSizeF aVelikost, Integer aCislo, const Boolean& aCisla, const Boolean& aOkraje, const QRectF& aPlocha)
      : fVelikost(aVelikost), fCislo(aCislo), fCisla(aCisla), fOkraje(aOkraje), fPlocha(aPlocha) {}

  QRectF boundingRect() const override { return QRectF(QPointF(0, 0), fVelikost); }

  Boolean Nakreslena() const { return fNakreslena; }
  void Kresli(const tNahledStranek::tKresliStranku& aKresli) {
    {
      // The inner block ends the painter, and with it the recording, before the sheet counts as
      // drawn. If aKresli throws, the sheet stays blank.
      QPainter malir(&fObraz);
      aKresli(fCislo, malir);
    }
    fNakreslena = true;
    update();
  }

  void paint(QPainter* aMalir, const QStyleOptionGraphicsItem*, QWidget*) override {
    const QRectF list = boundingRect();
    // A sheet still to be drawn shows grey.
    aMalir->fillRect(list, fNakreslena ? QColor(Qt::white) : QColor(0xDD, 0xDD, 0xDD));
    // The clip keeps drawing that overruns the sheet off its neighbours; it is lifted again before
    // the outline.
    aMalir->save();
    aMalir->setClipRect(list);
    aMalir->drawPicture(0, 0, fObraz);
    aMalir->restore();
    // A pen of width 0 stays one pixel wide at every zoom.
    aMalir->setPen(QPen(Qt::darkGray, 0));
    aMalir->setBrush(Qt::NoBrush);
    aMalir->drawRect(list);
    if (fOkraje && !fPlocha.isEmpty()) {
      aMalir->setPen(QPen(Qt::gray, 0, Qt::DashLine));
      aMalir->drawRect(fPlocha);
    }
    if (!fCisla) return;
    QFont pismo(QStringLiteral("Arial"));
    // An eighth of the shorter side: a sheet of 794 x 1123 gets digits of 99 pixels. Qt needs a
    // size above 0, hence the lower bound.
    pismo.setPixelSize(std::max(1, static_cast<int>(std::min(list.width(), list.height()) / 8)));
    aMalir->setFont(pismo);
    aMalir->setPen(Qt::red);
    aMalir->drawText(list, Qt::AlignCenter, QString::number(fCislo));
  }

private:
  QPicture fObraz;
  Boolean fNakreslena = false;
  QSizeF fVelikost;
  Integer fCislo;
  const Boolean& fCisla;
  const Boolean& fOkraje;
  const QRectF& fPlocha;
};

}  // namespace

tNahledStranek::tNahledStranek(QWidget* aParent) : QGraphicsView(aParent), fKresleni(new QTimer(this)) {
  // Fires once per start, so KresliDalsi decides after each sheet whether another follows.
  fKresleni->setSingleShot(true);
  connect(fKresleni, &QTimer::timeout, this, SHlasenimChyb([this] { KresliDalsi(); }));
  setScene(new QGraphicsScene(this));
  setBackgroundBrush(Qt::gray);
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  setDragMode(QGraphicsView::ScrollHandDrag);
}

void tNahledStranek::Vymaz() {
  // Stopped first, so that no pending step looks for sheets that are gone.
  fKresleni->stop();
  fKresli = nullptr;
  scene()->clear();
  fStranky.clear();
  fAktualni = 0;
}

void tNahledStranek::Nastav(Integer aPocet, Integer aSloupcu, QSizeF aVelikost, const tKresliStranku& aKresli,
                            Boolean aPostupne) {
  Vymaz();
  // At least 1, because Rozmisti divides by it.
  fSloupcu = std::max(1, aSloupcu);
  for (Integer n = 1; n <= aPocet; ++n) {
    auto* stranka = new tStrankaNahledu(aVelikost, n, fCisla, fOkraje, fPlocha);
    scene()->addItem(stranka);
    fStranky.push_back(stranka);
  }
  Rozmisti();
  if (aPostupne) {
    // The copy is called after Nastav has returned, so whatever it refers to must live until the
    // last sheet is drawn or Vymaz runs.
    fKresli = aKresli;
    fKresleni->start(0);
    return;
  }
  for (QGraphicsItem* s : fStranky) static_cast<tStrankaNahledu*>(s)->Kresli(aKresli);
}

Integer tNahledStranek::PocetNenakreslenych() const {
  return static_cast<Integer>(std::count_if(fStranky.begin(), fStranky.end(), [](const QGraphicsItem* s) {
    return !static_cast<const tStrankaNahledu*>(s)->Nakreslena();
  }));
}

void tNahledStranek::KresliDalsi() {
  const auto dalsi = std::find_if(fStranky.begin(), fStranky.end(), [](const QGraphicsItem* s) {
    return !static_cast<const tStrankaNahledu*>(s)->Nakreslena();
  });
  if (dalsi == fStranky.end() || !fKresli) return;
  try {
    static_cast<tStrankaNahledu*>(*dalsi)->Kresli(fKresli);
  } catch (...) {
    // A failed sheet empties the whole preview, and the timer is not started again, so the error
    // is not repeated for each sheet.
    Vymaz();
    throw;
  }
  // Shown before the next one keeps the loop busy.
  viewport()->repaint();
  if (PocetNenakreslenych() > 0) fKresleni->start(0);
}

void tNahledStranek::Rozmisti() {
  // Other modes stack the sheets in one column. With 3 columns and sheets 100 wide, index 4 goes
  // to column 1 of row 1, at x = 112.
  const Integer sloupcu = fRezim == rzViceStranek ? fSloupcu : 1;
  for (size_t i = 0; i < fStranky.size(); ++i) {
    const QRectF r = fStranky[i]->boundingRect();
    const auto sloupec = static_cast<Integer>(i) % sloupcu, radek = static_cast<Integer>(i) / sloupcu;
    fStranky[i]->setPos(sloupec * (r.width() + Mezera), radek * (r.height() + Mezera));
  }
  // Set explicitly, since the rectangle Qt keeps by itself grows but does not shrink when the
  // sheets move closer.
  scene()->setSceneRect(scene()->itemsBoundingRect().adjusted(-Mezera, -Mezera, Mezera, Mezera));
  Prizpusob();
}

void tNahledStranek::Prizpusob() {
  if (fStranky.empty()) return;
  switch (fRezim) {
    case rzViceStranek: fitInView(scene()->sceneRect(), Qt::KeepAspectRatio); break;
    case rzCelaStranka:
      fitInView(fStranky[static_cast<size_t>(fAktualni)]->sceneBoundingRect().adjusted(-Mezera, -Mezera, Mezera, Mezera),
                Qt::KeepAspectRatio);
      break;
    case rzSirkaStranky: {
      const QRectF list = fStranky[static_cast<size_t>(fAktualni)]->sceneBoundingRect();
      // Leaves room for the vertical scroll bar and a gap on both sides: a viewport of 841, a bar
      // of 17 and a sheet of 800 give 824 / 824 = 1.
      const Double k = (viewport()->width() - verticalScrollBar()->sizeHint().width()) / (list.width() + 2 * Mezera);
      setTransform(QTransform::fromScale(k, k));
      // Half the visible height in scene units, less the gap, puts the top of the view one gap
      // above the sheet.
      centerOn(list.center().x(), list.top() + viewport()->height() / k / 2 - Mezera);
      break;
    }
    case rzMeritko: break;
  }
}

void tNahledStranek::ZjistiAktualni() {
  const QPointF stred = mapToScene(viewport()->rect().center());
  for (size_t i = 0; i < fStranky.size(); ++i)
    if (fStranky[i]->sceneBoundingRect().contains(stred)) fAktualni = static_cast<Integer>(i);
}

void tNahledStranek::NastavRezim(tRezim aRezim) {
  ZjistiAktualni();
  fRezim = aRezim;
  // Starts the fixed scale at 1; Prizpusob leaves the transform alone in this mode.
  if (aRezim == rzMeritko) setTransform(QTransform());
  Rozmisti();
}

// The first step out of a fitted mode starts from the scale reached there: 0.5 with a coefficient
// of 1.25 becomes 0.625. Rozmisti may move the sheets, so the current one is centred again.
void tNahledStranek::Zvetsi(Double aKoeficient) {
  if (fRezim != rzMeritko) {
    ZjistiAktualni();
    fRezim = rzMeritko;
    Rozmisti();
    centerOn(fStranky.empty() ? QPointF() : fStranky[static_cast<size_t>(fAktualni)]->sceneBoundingRect().center());
  }
  scale(aKoeficient, aKoeficient);
}

QRect tNahledStranek::MistoStranky(Integer aIndex) const {
  return mapFromScene(fStranky[static_cast<size_t>(aIndex)]->sceneBoundingRect()).boundingRect();
}

void tNahledStranek::ZobrazitCisla(Boolean aZobrazit) {
  fCisla = aZobrazit;
  scene()->update();
}

void tNahledStranek::NastavPotisknutelnouPlochu(const QRectF& aPlocha) {
  fPlocha = aPlocha;
  scene()->update();
}

void tNahledStranek::ZobrazitOkraje(Boolean aZobrazit) {
  fOkraje = aZobrazit;
  scene()->update();
}

void tNahledStranek::resizeEvent(QResizeEvent* aUdalost) {
  QGraphicsView::resizeEvent(aUdalost);
  // Fitted modes follow the new size; the fixed scale keeps its zoom.
  Prizpusob();
}
