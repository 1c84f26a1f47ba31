/*
 * Offers the line-end marks in a combo box and paints their icons from a table of shape, fill and
 * stroke width. NakresliZnacku turns one table row into an image, ObrazkyZakonceniCar keeps the
 * images for the life of the program, and the frame uses them both as item icons and in
 * KresliPolozku, which the delegate calls for the open list. Captions, table rows, images and
 * combo items share one index, so their order has to stay the same everywhere.
 */
#include "widgets/VyberCaryZakonceni.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <cmath>
#include <numbers>

namespace {

// Captions in the order of Znacky. They are only marked for translation here and translated by
// tr() when the frame is built. The trailing spaces in some of them belong to the lookup key, so
// removing one here alone would lose its translation.
const char* const Popisy[] = {
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Žádná značka"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Šipka 25° plná"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Šipka 25° prázdná "),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Šipka 25° prázdná s čarou"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Šipka 25° otevřená"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Tečka plná"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Tečka prázdná"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Tečka prázdná s čarou"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Čárka slabá"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Čárka silná"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Šipka 45° plná"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Šipka 45° prázdná "),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Šipka 45° prázdná s čarou"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Šipka 45° otevřená"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Čtverec plný"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Čtverec prázdný"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Čtverec prázdný s čarou"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Kosý čtverec plný"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Kosý čtverec prázdný"),
    QT_TRANSLATE_NOOP("TfrZakonceniCary", "Kosý čtverec prázdný s čarou"),
};
// Gives the size of Znacky and the bound of the loop that reads Popisy, so a new mark needs a row
// in both tables and a higher number here.
constexpr int PocetZnacek = 20;

// Item height and visible items of the open list at design size (96 dpi).
constexpr int VyskaPolozkyZakonceni = 18;
constexpr int PocetViditelnychZakonceni = 25;

enum class tTvarZakonceni { Nic, Sipka25, Sipka45, Tecka, Carka, Ctverec, KosyCtverec };
// Prazdna ends the line at the outline, PrazdnaSCarou lets it run through the unfilled shape, and
// Otevrena leaves an arrow without its back edge.
enum class tVyplne { Plna, Prazdna, PrazdnaSCarou, Otevrena };

struct tZnacka {
  tTvarZakonceni Tvar;
  tVyplne Vypln;
  // Read only for Carka, where it tells the thin stroke (1.5) from the thick one (3.5); the other
  // shapes use the fixed pen of NakresliZnacku.
  qreal Tloustka = 1.5;
};

// The position in the table is the mark's code, so inserting or moving a row changes the meaning
// of the codes after it. For example, index 9 is the thick stroke and index 10 the filled 45°
// arrow.
const tZnacka Znacky[PocetZnacek] = {
    {tTvarZakonceni::Nic, tVyplne::Plna},
    {tTvarZakonceni::Sipka25, tVyplne::Plna},    {tTvarZakonceni::Sipka25, tVyplne::Prazdna},
    {tTvarZakonceni::Sipka25, tVyplne::PrazdnaSCarou}, {tTvarZakonceni::Sipka25, tVyplne::Otevrena},
    {tTvarZakonceni::Tecka, tVyplne::Plna},      {tTvarZakonceni::Tecka, tVyplne::Prazdna},
    {tTvarZakonceni::Tecka, tVyplne::PrazdnaSCarou},
    {tTvarZakonceni::Carka, tVyplne::Otevrena, 1.5}, {tTvarZakonceni::Carka, tVyplne::Otevrena, 3.5},
    {tTvarZakonceni::Sipka45, tVyplne::Plna},    {tTvarZakonceni::Sipka45, tVyplne::Prazdna},
    {tTvarZakonceni::Sipka45, tVyplne::PrazdnaSCarou}, {tTvarZakonceni::Sipka45, tVyplne::Otevrena},
    {tTvarZakonceni::Ctverec, tVyplne::Plna},    {tTvarZakonceni::Ctverec, tVyplne::Prazdna},
    {tTvarZakonceni::Ctverec, tVyplne::PrazdnaSCarou},
    {tTvarZakonceni::KosyCtverec, tVyplne::Plna}, {tTvarZakonceni::KosyCtverec, tVyplne::Prazdna},
    {tTvarZakonceni::KosyCtverec, tVyplne::PrazdnaSCarou},
};

// A horizontal line from the left ending in the mark at the point (konec, stred).
QImage NakresliZnacku(const tZnacka& z) {
  // The 50 x 20 image has the same 20/8 ratio as the icon area in KresliPolozku, so it fills that
  // area without distortion.
  constexpr int Sirka = 50, Vyska = 20;
  constexpr qreal Konec = 44, Stred = Vyska / 2.0, Velikost = 14;
  QImage obraz(Sirka, Vyska, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so it must be cleared before anything is painted on it.
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pero(Qt::black, 1.5);
  // Mitred joins keep the tips of arrows and the corners of squares sharp.
  pero.setJoinStyle(Qt::MiterJoin);
  p.setPen(pero);

  QPainterPath tvar;
  qreal zacatekTvaru = Konec;  // where the outline of the mark meets the line
  switch (z.Tvar) {
    case tTvarZakonceni::Nic:
    case tTvarZakonceni::Carka:
      break;
    case tTvarZakonceni::Sipka25:
    case tTvarZakonceni::Sipka45: {
      // Half of the opening angle in radians. Over the length 14 it gives a half-height of about
      // 3.1 for the 25° arrow and about 5.8 for the 45° one; both start at x = 30 and have their
      // tip at 44.
      const qreal polovina = (z.Tvar == tTvarZakonceni::Sipka25 ? 12.5 : 22.5) * std::numbers::pi / 180;
      const qreal delka = Velikost, rozpeti = std::tan(polovina) * delka;
      zacatekTvaru = Konec - delka;
      tvar.moveTo(zacatekTvaru, Stred - rozpeti);
      tvar.lineTo(Konec, Stred);
      tvar.lineTo(zacatekTvaru, Stred + rozpeti);
      // Left unclosed, the path stays two strokes meeting at the tip.
      if (z.Vypln != tVyplne::Otevrena) tvar.closeSubpath();
      break;
    }
    case tTvarZakonceni::Tecka:
      // The dot has radius 3.5 and centre x = 40.5, so it spans 37 to 44 and touches the end point
      // instead of being centred on it.
      zacatekTvaru = Konec - Velikost / 2;
      tvar.addEllipse(QPointF(Konec - Velikost / 4, Stred), Velikost / 4, Velikost / 4);
      break;
    case tTvarZakonceni::Ctverec:
      zacatekTvaru = Konec - Velikost / 2;
      tvar.addRect(QRectF(zacatekTvaru, Stred - Velikost / 4, Velikost / 2, Velikost / 2));
      break;
    case tTvarZakonceni::KosyCtverec:
      // The diagonal is 9.8, from x = 34.2 to 44, which makes the side about 6.9, close to the
      // side 7 of the upright square.
      zacatekTvaru = Konec - Velikost * 0.7;
      tvar.moveTo(zacatekTvaru, Stred);
      tvar.lineTo(Konec - Velikost * 0.35, Stred - Velikost * 0.35);
      tvar.lineTo(Konec, Stred);
      tvar.lineTo(Konec - Velikost * 0.35, Stred + Velikost * 0.35);
      tvar.closeSubpath();
      break;
  }
  // An empty mark stops the line at its outline, the other kinds let it run to the end.
  const qreal konecCary = z.Vypln == tVyplne::Prazdna ? zacatekTvaru : Konec;
  // Drawn before the mark, so a filled shape covers the line's end. With an empty 25° arrow the
  // line stops at x = 30, with an empty dot at 37.
  p.drawLine(QPointF(2, Stred), QPointF(konecCary, Stred));
  // The stroke has its own pen and therefore leaves the path empty: it runs from (39, 17) to (49,
  // 3), crossing the line's end at its middle.
  if (z.Tvar == tTvarZakonceni::Carka) {
    p.setPen(QPen(Qt::black, z.Tloustka, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(Konec - 5, Stred + 7), QPointF(Konec + 5, Stred - 7));
  } else if (!tvar.isEmpty()) {
    p.setBrush(z.Vypln == tVyplne::Plna ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    p.drawPath(tvar);
  }
  return obraz;
}

// Hands the painting of list rows over to the frame, choosing just the colours by selection state,
// and fixes the row height.
class tZakonceniDelegate : public QStyledItemDelegate {
public:
  explicit tZakonceniDelegate(TfrZakonceniCary* aRamec) : QStyledItemDelegate(aRamec), fRamec(aRamec) {}

  void paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    const bool vybrana = aVolby.state & QStyle::State_Selected;
    fRamec->KresliPolozku(*aPainter, aVolby.rect, aIndex.row(),
                          aVolby.palette.color(vybrana ? QPalette::Highlight : QPalette::Base),
                          aVolby.palette.color(vybrana ? QPalette::HighlightedText : QPalette::Text));
  }

  QSize sizeHint(const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    QSize velikost = QStyledItemDelegate::sizeHint(aVolby, aIndex);
    // The result is rounded down: 18 at 96 dpi, 22 at 120 dpi, 27 at 144 dpi.
    velikost.setHeight(VyskaPolozkyZakonceni * fRamec->logicalDpiY() / 96);
    return velikost;
  }

private:
  TfrZakonceniCary* fRamec;
};

}  // namespace

const std::vector<QImage>& ObrazkyZakonceniCar() {
  static const std::vector<QImage> obrazky = [] {
    std::vector<QImage> v;
    // Code 0 gets a null image rather than being left out, which keeps the vector index equal to
    // the code. KresliPolozku tests for it with isNull().
    for (const tZnacka& z : Znacky) v.push_back(z.Tvar == tTvarZakonceni::Nic ? QImage() : NakresliZnacku(z));
    return v;
  }();
  return obrazky;
}

TfrZakonceniCary::TfrZakonceniCary(QWidget* aOwner) : QWidget(aOwner) {
  eZakonceniCary = new QComboBox(this);
  eZakonceniCary->setObjectName(QStringLiteral("eZakonceniCary"));
  eZakonceniCary->setItemDelegate(new tZakonceniDelegate(this));
  eZakonceniCary->setMaxVisibleItems(PocetViditelnychZakonceni);
  // The icons also show in the closed box.
  for (int i = 0; i < PocetZnacek; ++i)
    eZakonceniCary->addItem(QIcon(QPixmap::fromImage(ObrazkyZakonceniCar()[static_cast<size_t>(i)])),
                            tr(Popisy[i]));
  // Gives 45 x 18 pixels, the same 20/8 ratio as the images.
  eZakonceniCary->setIconSize(QSize(VyskaPolozkyZakonceni * 20 / 8, VyskaPolozkyZakonceni));
  auto* rozlozeni = new QHBoxLayout(this);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->addWidget(eZakonceniCary);
}

void TfrZakonceniCary::KresliPolozku(QPainter& aPainter, const QRect& aRect, int aIndex, const QColor& aPozadi,
                                     const QColor& aText) const {
  // Filled before the index is checked, so a row outside the list still gets its background.
  aPainter.fillRect(aRect, aPozadi);
  if (aIndex < 0 || aIndex >= eZakonceniCary->count()) return;
  const int h = aRect.height();
  // One pixel stays free above and below: a row 18 high gives an area of 40 x 16.
  const QRect ikona(aRect.left(), aRect.top() + 1, (h - 2) * 20 / 8, h - 2);
  const QImage& obrazek = ObrazkyZakonceniCar()[static_cast<size_t>(aIndex)];
  if (!obrazek.isNull()) {
    // Fitted with its aspect ratio kept and centred along the direction with room left.
    QSize velikost = obrazek.size().scaled(ikona.size(), Qt::KeepAspectRatio);
    const QRect cil(ikona.left() + (ikona.width() - velikost.width()) / 2,
                    ikona.top() + (ikona.height() - velikost.height()) / 2, velikost.width(), velikost.height());
    aPainter.save();
    aPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    aPainter.drawImage(cil, obrazek);
    aPainter.restore();
  }
  aPainter.save();
  aPainter.setPen(aText);
  aPainter.setFont(eZakonceniCary->font());
  // QRect::right() is the last pixel inside, hence the + 1. With h = 18 and an item at 0 that is
  // 200 wide, the text starts at 42 and is 158 wide, ending exactly at the item's right edge.
  const QRect text(ikona.right() + 1 + h / 8, aRect.top(), aRect.right() - ikona.right() - h / 8, h);
  aPainter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, eZakonceniCary->itemText(aIndex));
  aPainter.restore();
}
