/*
 * Draws the layer box and its open list from one encoded text per item, and turns what the user
 * does with the list into commands for the active window. The box's paintEvent and the list's
 * delegate share KresliPolozkuVrstvy, which decodes the text at each call. showPopup remembers the
 * current index and sizes the list before opening it, and after hidePopup that index is compared
 * with the one then current. Index changes made while VrstvaProgramove is set send nothing.
 */
#include "app/VrstvaBox.h"

#include "app/MainForm.h"
#include "app/PosilaniPrikazu.h"
#include "core/Barvy.h"
#include "widgets/IkonyVrstev.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTimer>

#include <QLayout>

#include <algorithm>
#include <array>

namespace {

constexpr Integer kPrikazVrstvaVybrana = 1114;
constexpr Integer kPrikazVrstvaNezmenena = 1115;
const QChar kOddelovac(1);

// The low byte of a palette entry is red, so 0x0000FF gives QColor(255, 0, 0). The mask limits the
// index to 0 to 255.
QColor BarvaPalety(Integer aIndex) {
  const TColor c = StandardniPaleta[static_cast<size_t>(aIndex & 0xFF)];
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class tKresleniPolozekVrstev : public QStyledItemDelegate {
public:
  explicit tKresleniPolozekVrstev(TVrstvyBox& aBox) : QStyledItemDelegate(&aBox), fBox(aBox) {}

  void paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    if (!aIndex.isValid() || aIndex.row() >= fBox.count()) return;
    aPainter->save();
    aPainter->setFont(aVolby.font);
    KresliPolozkuVrstvy(*aPainter, aVolby.rect, aIndex.data(Qt::DisplayRole).toString(),
                        (aVolby.state & QStyle::State_Selected) ? tKdeVrstva::SeznamVybrana : tKdeVrstva::Seznam,
                        fBox.Zvyraznovat(), aVolby.palette);
    aPainter->restore();
  }
  // The width 0 leaves the list's width to PripravSeznam. The height must stay the one
  // PocetRadkuSeznamuVrstev divides by, or the row count no longer fits the screen.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {0, VyskaPolozkyVrstvy};
  }

private:
  TVrstvyBox& fBox;
};

}  // namespace

tPolozkaVrstvy DekodujPolozkuVrstvy(const QString& aText) {
  tPolozkaVrstvy v;
  // The first U+0001 ends the name and five characters must follow it. For the name "abc" p is 3,
  // the marks stand at 4 to 6 and the digits at 7 and 8, so a text under 9 characters is taken
  // whole as a name.
  const qsizetype p = aText.indexOf(kOddelovac);
  if (p < 0 || aText.size() < p + 6) {
    v.Nazev = aText;
    return v;
  }
  v.Nazev = aText.left(p);
  v.Viditelna = aText[p + 1] == kOddelovac;
  v.Zamcena = aText[p + 2] == kOddelovac;
  v.Uspana = aText[p + 3] == kOddelovac;
  bool ok = false;
  const int zvyrazneni = aText.mid(p + 4, 2).toInt(&ok, 16);
  v.Zvyrazneni = ok ? zvyrazneni : 0xFF;
  return v;
}

// With the box's bottom at 100 and the area's at 1040, 938 / 17 gives 55 rows. With only 200
// pixels left it would be 11, which is raised to 15.
Integer PocetRadkuSeznamuVrstev(Integer aOdY, Integer aDolniOkrajPlochy) {
  return std::clamp((aDolniOkrajPlochy - aOdY - 2) / VyskaPolozkyVrstvy, 15, 200);
}

Integer SirkaSeznamuVrstev(Integer aSirkaTextu, Boolean aZvyrazneni, Boolean aPosuvnik, Integer aSirkaPosuvniku,
                           Integer aSirkaBoxu, Integer aSirkaPlochy) {
  // The 12 is the 6 pixel gap KresliPolozkuVrstvy leaves before the name and as much after it. A
  // name 100 wide with a highlight cell and a 17 wide scroll bar needs 146, and two icon cells of
  // 17 with a pixel each make it 182. The half of the work area is applied last, so it wins even
  // over the box's width.
  Integer text = aSirkaTextu + 12;
  if (aZvyrazneni) text += VyskaPolozkyVrstvy;
  if (aPosuvnik) text += aSirkaPosuvniku;
  const Integer bunka = std::max(kSirkaIkonyVrstvy, VyskaPolozkyVrstvy);
  Integer sirka = text + 2 * bunka + 2;
  sirka = std::max(sirka, aSirkaBoxu);
  return std::min(sirka, aSirkaPlochy / 2);
}

void KresliPolozkuVrstvy(QPainter& aPainter, const QRect& aObdelnik, const QString& aText, tKdeVrstva aKde,
                         Boolean aZvyraznovat, const QPalette& aPaleta) {
  const tPolozkaVrstvy v = DekodujPolozkuVrstvy(aText);
  QColor pozadi = aPaleta.color(QPalette::Base);
  QColor pismo = aPaleta.color(QPalette::Text);
  if (aKde == tKdeVrstva::SeznamVybrana) {
    pozadi = aPaleta.color(QPalette::Highlight);
    pismo = aPaleta.color(QPalette::HighlightedText);
  } else if (aKde == tKdeVrstva::Seznam) {
    // The open list keeps the window colours; only the box itself is tinted.
    pozadi = QGuiApplication::palette().color(QPalette::Base);
    pismo = v.Uspana ? QColor(128, 128, 128) : QGuiApplication::palette().color(QPalette::Text);
  }
  aPainter.fillRect(aObdelnik, pozadi);

  // One pixel more than the cell in SirkaSeznamuVrstev, which adds 2 for the two icons; the two
  // must change together.
  const int w = std::max(aObdelnik.height(), kSirkaIkonyVrstvy) + 1;
  int x = aObdelnik.left();
  for (tIkonaVrstvy ikona : {v.Viditelna ? ikViditelna : ikSkryta, v.Zamcena ? ikZamcena : ikOdemcena}) {
    const QRect bunka(x, aObdelnik.top(), w, aObdelnik.height());
    const QPixmap& obr = IkonaVrstvy(ikona);
    aPainter.drawPixmap(bunka.left() + (bunka.width() - obr.width()) / 2,
                        bunka.top() + (bunka.height() - obr.height()) / 2, obr);
    x += w;
  }
  const int zaIkonami = x;

  // Rows keep the cell even without a colour of their own, so the names stay aligned.
  if (aKde != tKdeVrstva::Box && aZvyraznovat) {
    QRect bunka(x, aObdelnik.top(), w, aObdelnik.height());
    if (v.Zvyrazneni != 0xFF) {
      // A 17 pixel high cell gets a margin of 20 / 6 = 3, which leaves a patch 11 high.
      const int okraj = (bunka.height() + 3) / 6;
      bunka.adjust(okraj, okraj, -okraj, -okraj);
      aPainter.fillRect(bunka, BarvaPalety(v.Zvyrazneni));
    }
    x += w;
  }

  const QFontMetrics metrika = aPainter.fontMetrics();
  const int spodek = aObdelnik.top() + aObdelnik.height();
  const int y = (aObdelnik.top() + spodek - metrika.height()) / 2;
  aPainter.setPen(pismo);
  aPainter.drawText(x + 6, y + metrika.ascent(), v.Nazev);

  // The box keeps no highlight cell, so its colour is a small triangle after the icons. At height
  // 20 its legs are 5 long, just short of the name, which starts 6 further on.
  if (aKde == tKdeVrstva::Box && v.Zvyrazneni != 0xFF) {
    const int h = aObdelnik.height();
    const int y0 = spodek - h / 8;
    const QPoint roh[3] = {{zaIkonami, y0}, {zaIkonami + h / 4, y0}, {zaIkonami, y0 - h / 4}};
    aPainter.setPen(BarvaPalety(v.Zvyrazneni));
    aPainter.setBrush(BarvaPalety(v.Zvyrazneni));
    aPainter.drawPolygon(roh, 3);
  }
}

TVrstvyBox::TVrstvyBox(QWidget* aParent) : QComboBox(aParent) {
  setObjectName(QStringLiteral("eVrstvy"));
  setToolTip(tr("Vrstvy; červeně se zobrazuje pracovní vrstva, zeleně vrstva vybraných prvků"));
  setItemDelegate(new tKresleniPolozekVrstev(*this));
  setProperty("Tag", 0);
  connect(this, &QComboBox::currentIndexChanged, this, [this] { eVrstvyChange(); });
}

Boolean TVrstvyBox::Zvyraznovat() const { return property("Tag").toInt() == 1; }

// The index also changes when the main window fills the box, hence the test of VrstvaProgramove.
// The flag is set before the command goes out, so the closing of the list does not send a second
// one.
void TVrstvyBox::eVrstvyChange() {
  TMainForm* hlavni = TMainForm::Instance();
  if (!hlavni || hlavni->VrstvaProgramove) return;
  fZmenenoPriRozbaleni = true;
  PosliPrikazOknu(hlavni->AktivniOkno(), kPrikazVrstvaVybrana);
}

void TVrstvyBox::showPopup() {
  if (TMainForm* hlavni = TMainForm::Instance()) hlavni->VrstvaPriRozbaleni = static_cast<SmallInt>(currentIndex());
  fZmenenoPriRozbaleni = false;
  // The base class sizes its popup from the number of visible items, so the list is prepared
  // before it opens.
  const int sirka = PripravSeznam();
  QComboBox::showPopup();
  // The combo widens its list to the longest name; the list, frame included, keeps to its
  // own width.
  QWidget* seznam = view()->window();
  if (sirka <= 0 || seznam->width() == sirka) return;
  // PripravSeznam gave the view the full width, and the popup's frame comes on top of it. With
  // sirka 182 and a frame of 4 the view's minimum drops to 178; the layout must take that over
  // before the resize, or the old minimum would hold the popup wider.
  view()->setMinimumWidth(std::max(0, sirka - (seznam->width() - view()->width())));
  if (seznam->layout()) seznam->layout()->activate();
  seznam->resize(sirka, seznam->height());
}

void TVrstvyBox::hidePopup() {
  QComboBox::hidePopup();
  // The list closes before the chosen item becomes current; look once that is done.
  QTimer::singleShot(0, this, [this] { eVrstvyCloseUp(); });
}

void TVrstvyBox::eVrstvyCloseUp() {
  TMainForm* hlavni = TMainForm::Instance();
  // The flag covers a choice after which the index was set back to the old one; the comparison
  // covers a change made by the program, which leaves the flag alone.
  if (!hlavni || fZmenenoPriRozbaleni || currentIndex() != hlavni->VrstvaPriRozbaleni) return;
  PosliPrikazOknu(hlavni->AktivniOkno(), kPrikazVrstvaNezmenena);
}

// Gives 0 when there is no screen, and showPopup then keeps the base class's width. Only the
// decoded names are measured, as the raw texts carry marks that are not drawn.
int TVrstvyBox::PripravSeznam() {
  const QScreen* obrazovka = window() ? window()->screen() : screen();
  if (!obrazovka) return 0;
  const QRect plocha = obrazovka->availableGeometry();
  const QPoint roh = mapToGlobal(QPoint(0, height()));
  const Integer radku = PocetRadkuSeznamuVrstev(roh.y(), plocha.top() + plocha.height());
  setMaxVisibleItems(radku);
  // The box is tinted by the layer it shows; the list keeps the window colours.
  view()->setPalette(QGuiApplication::palette());
  int text = 0;
  for (int i = 0; i < count(); ++i)
    text = std::max(text, fontMetrics().horizontalAdvance(DekodujPolozkuVrstvy(itemText(i)).Nazev));
  const int sirka = SirkaSeznamuVrstev(text, Zvyraznovat(), count() > radku,
                                      style()->pixelMetric(QStyle::PM_ScrollBarExtent), width(), plocha.width());
  view()->setMinimumWidth(sirka);
  return sirka;
}

void TVrstvyBox::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox volby;
  initStyleOption(&volby);
  // The style draws just the frame and the arrow; the raw text with its marks must not reach it,
  // as KresliPolozkuVrstvy draws the content below.
  volby.currentText.clear();
  volby.currentIcon = {};
  p.drawComplexControl(QStyle::CC_ComboBox, volby);
  if (currentIndex() < 0) return;
  const QRect pole = style()->subControlRect(QStyle::CC_ComboBox, &volby, QStyle::SC_ComboBoxEditField, this);
  QPalette paleta = palette();
  if (hasFocus() && !view()->isVisible()) {
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Highlight));
    paleta.setColor(QPalette::Text, paleta.color(QPalette::HighlightedText));
  }
  KresliPolozkuVrstvy(p, pole, currentText(), tKdeVrstva::Box, Zvyraznovat(), paleta);
}

// The layer number comes from the item's data, so it need not equal the index in the list.
Integer VybranaVrstva(const TMainForm& aHlavni) {
  const QComboBox* box = aHlavni.eVrstvy;
  if (!box || box->currentIndex() < 0) return -1;
  return box->currentData().toInt();
}
