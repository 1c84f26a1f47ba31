/*
 * Draws line types the same way in the open list and in the closed box of a combo box. The
 * delegate and paintEvent both end in KresliPolozku, which turns a row into a code, looks the code
 * up in the catalogue and paints sample and texts. The frame fills the rows once, in its
 * constructor, but drawing consults the catalogue again, so the catalogue must outlive the
 * widgets. Code 0 stands for the solid line and -1 for no selection.
 */
#include "widgets/VyberCary.h"

#include "core/Barvy.h"
#include "resources/DruhyCar.h"
#include "resources/Katalogy.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>

namespace {

// Translated on each call, in the context of TfrTypCary, because a free function has no tr() of
// its own.
QString PlnaCara() { return QCoreApplication::translate("TfrTypCary", "Plná čára"); }

// Item height and visible items of the open list at design size (96 dpi).
constexpr int VyskaPolozky = 40;
constexpr int PocetViditelnych = 25;

class tTypCaryDelegate : public QStyledItemDelegate {
public:
  explicit tTypCaryDelegate(tTypCaryComboBox* aSeznam) : QStyledItemDelegate(aSeznam), fSeznam(aSeznam) {}

  void paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    const bool vybrana = aVolby.state & QStyle::State_Selected;
    const QPalette& paleta = aVolby.palette;
    fSeznam->KresliPolozku(*aPainter, aVolby.rect, aIndex.row(),
                           paleta.color(vybrana ? QPalette::Highlight : QPalette::Base),
                           paleta.color(vybrana ? QPalette::HighlightedText : QPalette::Text));
  }

  QSize sizeHint(const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    QSize velikost = QStyledItemDelegate::sizeHint(aVolby, aIndex);
    // Multiplying before dividing keeps the integer scaling exact: at 144 dpi 40 * 144 / 96 gives
    // 60 pixels.
    velikost.setHeight(VyskaPolozky * fSeznam->logicalDpiY() / 96);
    return velikost;
  }

private:
  tTypCaryComboBox* fSeznam;
};

}  // namespace

tTypCaryComboBox::tTypCaryComboBox(const tDruhyCarSeznam& aSeznam, QWidget* aParent)
    : QComboBox(aParent), fSeznam(aSeznam) {
  setItemDelegate(new tTypCaryDelegate(this));
  setMaxVisibleItems(PocetViditelnych);
  setMinimumHeight(VyskaPolozky * logicalDpiY() / 96);
}

Integer tTypCaryComboBox::KodPolozky(int aIndex) const {
  if (aIndex < 0 || aIndex >= count()) return -1;
  return itemData(aIndex).toInt();
}

// A code the catalogue does not find leaves druh null, and the row is then drawn and captioned as
// the solid line. That is how the first row, with code 0, gets its look.
void tTypCaryComboBox::KresliPolozku(QPainter& aPainter, const QRect& aRect, int aIndex, const QColor& aPozadi,
                                     const QColor& aText) const {
  const Integer kod = KodPolozky(aIndex);
  const tDruhyCar_Zaklad* druh = fSeznam.NajdiPodleCiselnehoKodu(kod);
  const int h = aRect.height();
  // The sample takes 38.2 % of the width, rounded down: 114 pixels of an item 300 wide. The texts
  // share what is left.
  const QRect vzorek(aRect.left(), aRect.top(), aRect.width() * 382 / 1000, h);
  aPainter.fillRect(aRect, aPozadi);
  KresliUkazkuCary(aPainter, vzorek, aPozadi.rgba(), PrevedBgraNaBarvu(aText.rgba()), 2, druh, h / 8.0);

  const QString horni = druh ? druh->KomentarProZobrazeni() : PlnaCara() + u' ' + QString(19, u'_');
  const QString dolni = druh ? druh->JmenoProZobrazeni() : PlnaCara();
  // Each text is centred in its half, moved a little towards the middle of the item.
  const int x = vzorek.right() + 1 + h / 4;
  // With h = 40 the shift is 2: the upper text gets rows 2 to 21 and the lower one rows 18 to 37,
  // so the two rectangles overlap slightly.
  const int posun = h / 18;
  const QRect horniPul(x, aRect.top() + posun, aRect.right() - x, h / 2);
  const QRect dolniPul(x, aRect.top() + h / 2 - posun, aRect.right() - x, h - h / 2);
  aPainter.save();
  aPainter.setPen(aText);
  QFont pismo = font();
  pismo.setBold(true);
  aPainter.setFont(pismo);
  aPainter.drawText(horniPul, Qt::AlignLeft | Qt::AlignVCenter, horni);
  pismo.setBold(false);
  aPainter.setFont(pismo);
  aPainter.drawText(dolniPul, Qt::AlignLeft | Qt::AlignVCenter, dolni);
  aPainter.restore();
}

// The style draws the frame and the arrow; the edit field is then painted by KresliPolozku instead
// of the style's label. Without a selection the field stays empty.
void tTypCaryComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox volby;
  initStyleOption(&volby);
  volby.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, volby);
  if (currentIndex() < 0) return;
  const QRect pole = style()->subControlRect(QStyle::CC_ComboBox, &volby, QStyle::SC_ComboBoxEditField, this);
  KresliPolozku(painter, pole, currentIndex(), palette().color(QPalette::Base), palette().color(QPalette::Text));
}

TfrTypCary::TfrTypCary(QWidget* aOwner) : TfrTypCary(DruhyCarSeznam, aOwner) {}

TfrTypCary::TfrTypCary(const tDruhyCarSeznam& aSeznam, QWidget* aOwner) : QWidget(aOwner) {
  cbTypCary = new tTypCaryComboBox(aSeznam, this);
  cbTypCary->setObjectName(QStringLiteral("cbTypCary"));
  auto* rozlozeni = new QHBoxLayout(this);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->addWidget(cbTypCary);

  // The coded line types ordered by their text, the solid line first.
  struct tPolozka {
    QString Text;
    Integer Kod;
  };
  std::vector<tPolozka> polozky;
  for (Integer kod : aSeznam.DejCiselneKody())
    if (const tDruhyCar_Zaklad* druh = aSeznam.NajdiPodleCiselnehoKodu(kod))
      polozky.push_back({druh->KomentarProZobrazeni() + u' ' + druh->JmenoProZobrazeni(), kod});
  // A stable sort keeps types with equal texts in the order in which the catalogue gave their
  // codes.
  std::stable_sort(polozky.begin(), polozky.end(), [](const tPolozka& a, const tPolozka& b) {
    return PorovnejNazvyKatalogu(a.Text, b.Text) < 0;
  });
  cbTypCary->addItem(PlnaCara(), 0);
  for (const tPolozka& p : polozky) cbTypCary->addItem(p.Text, p.Kod);
  // Adding the first item to an empty combo box selects it, so the selection is cleared here. The
  // signal is connected afterwards, which keeps the filling from emitting Zmena.
  cbTypCary->setCurrentIndex(-1);

  connect(cbTypCary, &QComboBox::currentIndexChanged, this, [this] { emit Zmena(); });
}

// findData gives -1 for an unknown code, and setting index -1 clears the selection.
void TfrTypCary::Nastav(Integer aCiselnyKod) { cbTypCary->setCurrentIndex(cbTypCary->findData(aCiselnyKod)); }

Integer TfrTypCary::DejHodnotu() const { return cbTypCary->KodPolozky(cbTypCary->currentIndex()); }
