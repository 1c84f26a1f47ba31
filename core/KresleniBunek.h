// Owner-drawn cells of lists and grids, so that image and text items, yes/no cells and
// colour squares look the same in every dialog. Rectangles are the cell's; each routine
// first fills it with the painter's brush, the cell background.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "core/Barvy.h"

class QAction;
class QImage;
class QLabel;
class QObject;
class QPainter;
class QRect;
class QTableView;
class QWidget;

// An image list: the images of a control's items, by index.
using tObrazky = QList<QImage>;

// The images are drawn as they are with this colour.
constexpr TColor BezPrebarveni = 0x6FFFFFFF;
// The first offset fills the rectangle with the brush before drawing.
constexpr int32_t VyplnitAKreslit = -99999;

void KresliObrazekVeStredu(QPainter& aPainter, const QRect& aObdelnik, const tObrazky* aObrazky, int32_t aIndex,
                           bool aKreslit, int32_t aPosunX);
// The image in a square of the row height plus the gap, recoloured unless BezPrebarveni,
// then the text.
void KresliPolozkuSObrazkem(QPainter& aPainter, const QRect& aObdelnik, const tObrazky* aObrazky, int32_t aIndex,
                            const QString& aText, int32_t aMezera, TColor aBarva);
void KresliAnoNe(QPainter& aPainter, const QRect& aObdelnik, const tObrazky* aObrazky, int32_t aIndexAno,
                 int32_t aIndexNe, bool aHodnota, int32_t aMezera);
// A one-colour silhouette: the background (the bottom-left pixel) becomes transparent,
// every other pixel the colour.
void PrebarviObrazek(QImage* aObrazek, TColor aBarva);
void KresliBarevnyCtverec(QPainter& aPainter, const QRect& aObdelnik, TColor aBarva, bool aKreslitCtverec);
// aZarovnani 0 left, 1 right, 2 centre; the text is clipped to the rectangle.
void KresliTextVObdelniku(QPainter& aPainter, const QRect& aObdelnik, int32_t aZarovnani, const QString& aText);
void ZobrazObrazekZeSeznamu(const tObrazky* aObrazky, int32_t aIndex, QLabel* aObrazek);

struct tStavBunky {
  bool Vybrana = false;
  bool Zamerena = false;
  bool Pevna = false;
  bool VybranyRadek = false;
};
// Brush and text colour of one grid cell.
void NastavBarvyBunkyMrizky(QPainter& aPainter, const QWidget* aMrizka, const tStavBunky& aStav);
// The form just wide enough for all columns of the grid, at most the screen's width.
void PrizpusobSirkuFormulareMrizce(QWidget* aFormular, const QTableView* aMrizka);
// The icon of the action that opened the form becomes the form's icon.
void NastavIkonuFormulare(QWidget* aFormular, const QObject* aOdesilatel);
void ZmensiObdelnik(QRect& aObdelnik, int32_t aN);
