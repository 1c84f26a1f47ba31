/*
 * Finds a searched text in item names regardless of case and accents, draws list items with the
 * match highlighted, and links the search field with its list by keyboard. The delegate's paint
 * calls NajdiHledany for each item and turns the returned range into pixels; sizeHint has to
 * reserve the room for what paint adds to the plain item.
 */
#include "widgets/HledaniVSeznamu.h"

#include "core/Texty.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <vector>

// aHledany is only lowered here, so it must come without accents. For "Růže" and "uz" the
// converted text is "ruze", the match starts at 1, and the result is position 1, length 2.
tVyskytHledaneho NajdiHledany(const QString& aText, const QString& aHledany) {
  if (aHledany.isEmpty()) return {};
  // Each character is stripped on its own, so that a match maps back to the characters
  // of the name as it is drawn (a decomposed accent stays with its letter).
  QString prevedeny;
  // For each character of prevedeny the index in aText it came from. The two differ in length when
  // a separate accent vanishes or a character lowers to several.
  std::vector<int> puvod;
  const int n = static_cast<int>(aText.size());
  for (int i = 0; i < n;) {
    // A surrogate pair is converted as a whole, since its halves mean nothing alone.
    const int delka = aText.at(i).isHighSurrogate() && i + 1 < n && aText.at(i + 1).isLowSurrogate() ? 2 : 1;
    for (QChar c : OdstranDiakritiku(aText.mid(i, delka)).toLower()) {
      prevedeny += c;
      puvod.push_back(i);
    }
    i += delka;
  }
  const int p = static_cast<int>(prevedeny.indexOf(aHledany.toLower()));
  if (p < 0) return {};
  const int od = puvod[static_cast<size_t>(p)];
  // The end lies behind the source of the last matched character; accents that follow it and strip
  // to nothing are then added. A "u" with a separate ring thus gives length 2.
  int konec = puvod[static_cast<size_t>(p) + static_cast<size_t>(aHledany.size()) - 1] + 1;
  while (konec < n && OdstranDiakritiku(aText.mid(konec, 1)).isEmpty()) ++konec;
  if (konec < n && aText.at(konec).isLowSurrogate()) ++konec;
  return {od, konec - od};
}

tPolozkaHledaniDelegate::tPolozkaHledaniDelegate(const QString& aHledany, QObject* aRodic)
    : QStyledItemDelegate(aRodic), fHledany(aHledany) {}

namespace {

// The square of a colour before the text: as high as the item less 2 pixels on each side.
int StranaVzorku(const QRect& aObdelnik) { return std::max(0, aObdelnik.height() - 4); }
constexpr int MezeraZaVzorkem = 4;

}  // namespace

void tPolozkaHledaniDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby,
                                    const QModelIndex& aIndex) const {
  QStyleOptionViewItem o(aVolby);
  initStyleOption(&o, aIndex);
  const QString text = o.text;
  // The style draws the background and selection without the text, which is drawn by hand below.
  o.text.clear();
  const QWidget* w = o.widget;
  QStyle* styl = w ? w->style() : QApplication::style();
  styl->drawControl(QStyle::CE_ItemViewItem, &o, aPainter, w);
  QRect r = styl->subElementRect(QStyle::SE_ItemViewItemText, &o, w);

  const bool vybrana = o.state & QStyle::State_Selected;
  const QPalette::ColorGroup skupina = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (o.state & QStyle::State_Active) ? QPalette::Active
                                                                          : QPalette::Inactive;
  const QVariant popredi = aIndex.data(Qt::ForegroundRole);
  const QColor barvaTextu = vybrana ? o.palette.color(skupina, QPalette::HighlightedText)
                            : popredi.isValid() ? popredi.value<QBrush>().color()
                                                : o.palette.color(skupina, QPalette::Text);
  // Clip, font and pen are restored at the end, as the view uses the same painter for further
  // items.
  aPainter->save();
  aPainter->setClipRect(r);
  aPainter->setFont(o.font);
  const QVariant vzorek = aIndex.data(rhBarvaVzorku);
  if (vzorek.isValid()) {
    const int s = StranaVzorku(o.rect);
    const QRect ctverec(r.left() + 2, o.rect.top() + 2, s, s);
    aPainter->fillRect(ctverec, vzorek.value<QColor>());
    aPainter->setPen(Qt::black);
    // The outline of drawRect reaches one pixel beyond the rectangle's size, hence the -1.
    aPainter->drawRect(ctverec.adjusted(0, 0, -1, -1));
    // With a square 16 wide starting at 10, right() is 25 and the text starts at 30.
    r.setLeft(ctverec.right() + 1 + MezeraZaVzorkem);
  } else {
    r.setLeft(r.left() + 2);
  }
  const QFontMetrics fm(o.font);
  aPainter->setPen(barvaTextu);
  aPainter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  if (const tVyskytHledaneho v = NajdiHledany(text, fHledany); v.Nalezen()) {
    const QString cast = text.mid(v.Od, v.Delka);
    // The match is painted over the finished text, placed by the width of the text before it.
    const QRect pole(r.left() + fm.horizontalAdvance(text.left(v.Od)), r.top(), fm.horizontalAdvance(cast), r.height());
    aPainter->fillRect(pole, Qt::yellow);
    aPainter->setPen(Qt::black);
    aPainter->drawText(pole, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cast);
  }
  const QString doplnek = aIndex.data(rhDoplnek).toString();
  if (!doplnek.isEmpty()) {
    // On a selected row the addition takes the colour of the text, not its own, which is meant for
    // the normal background.
    aPainter->setPen(vybrana ? barvaTextu : aIndex.data(rhBarvaDoplnku).value<QColor>());
    aPainter->drawText(r.adjusted(fm.horizontalAdvance(text), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       doplnek);
  }
  aPainter->restore();
}

QSize tPolozkaHledaniDelegate::sizeHint(const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const {
  QSize s = QStyledItemDelegate::sizeHint(aVolby, aIndex);
  const QFontMetrics fm(aVolby.font);
  // Mirrors paint: the 2 pixels before the text, the addition and the square with its gap. At
  // height 20 with an addition 30 wide that is 2 + 30 + 16 + 4 = 52 more.
  int navic = 2 + fm.horizontalAdvance(aIndex.data(rhDoplnek).toString());
  if (aIndex.data(rhBarvaVzorku).isValid()) navic += StranaVzorku(QRect(QPoint(), s)) + MezeraZaVzorkem;
  s.rwidth() += navic;
  return s;
}

void NastavF4Hledani(QWidget* aStranka, QLineEdit* aHledany) {
  auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), aStranka);
  // Works only while the focus is inside aStranka, so several pages of one window can each have
  // their F4.
  f4->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(f4, &QShortcut::activated, aHledany, [aHledany] {
    aHledany->setFocus();
    aHledany->selectAll();
  });
}

// True means that Enter was used up here and should go no further; other keys and other objects
// give false.
bool EnterZHledaniDoSeznamu(QObject* aObjekt, QEvent* aUdalost, const QLineEdit* aHledany, QWidget* aSeznam) {
  if (aObjekt != aHledany || aUdalost->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(aUdalost)->key();
  if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
  aSeznam->setFocus();
  return true;
}
