/*
 * Gives labels that have an access key a buddy, so that the key moves focus to the control beside
 * them. An event filter on the application sees a window's Show event and passes the window to
 * PripojPopiskyKOvladacum, which goes through the labels in it. For a label still without a buddy,
 * OvladacPopisku finds the layout holding it and searches by the kind of layout: grid, form or
 * plain row. Each search asks NabidkaPolozky what an item offers and ends at the first control or
 * other label.
 */
#include "platform/PopiskyKlaves.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace {

// What a layout item offers a label: a control, another label (which labels what follows
// it, so the search stops), or nothing.
struct tNabidkaPolozky {
  QWidget* Ovladac = nullptr;
  bool JePopisek = false;
};

// The policy is a set of bits: StrongFocus and WheelFocus include TabFocus, ClickFocus alone does
// not.
bool PrijimaFokus(const QWidget& w) { return (w.focusPolicy() & Qt::TabFocus) != 0; }

QWidget* PrvniOvladacUvnitr(QWidget& aRodic) {
  for (QWidget* w : aRodic.findChildren<QWidget*>())
    if (!qobject_cast<QLabel*>(w) && PrijimaFokus(*w)) return w;
  return nullptr;
}

// An item with neither a control nor a label in it, such as a spacer, gives an empty offer, so the
// callers look further.
tNabidkaPolozky NabidkaPolozky(QLayoutItem* aPolozka) {
  if (!aPolozka) return {};
  if (QWidget* w = aPolozka->widget()) {
    if (qobject_cast<QLabel*>(w)) return {nullptr, true};
    return {PrijimaFokus(*w) ? w : PrvniOvladacUvnitr(*w), false};
  }
  if (QLayout* l = aPolozka->layout())
    for (int i = 0; i < l->count(); ++i) {
      const tNabidkaPolozky n = NabidkaPolozky(l->itemAt(i));
      if (n.Ovladac || n.JePopisek) return n;
    }
  return {};
}

// The layout that holds the widget itself, searched from the top one of its parent.
QLayout* LayoutSPrvkem(QLayout* aLayout, const QWidget* aPrvek) {
  if (!aLayout) return nullptr;
  if (aLayout->indexOf(aPrvek) >= 0) return aLayout;
  for (int i = 0; i < aLayout->count(); ++i)
    if (QLayout* l = LayoutSPrvkem(aLayout->itemAt(i)->layout(), aPrvek)) return l;
  return nullptr;
}

QWidget* OvladacVMrizce(const QGridLayout& aMrizka, const QLabel& aPopisek) {
  int radek = 0, sloupec = 0, radku = 0, sloupcu = 0;
  aMrizka.getItemPosition(aMrizka.indexOf(&aPopisek), &radek, &sloupec, &radku, &sloupcu);
  // The search starts behind the label's last column: a label in column 0 that spans two columns
  // starts it at column 2.
  for (int s = sloupec + sloupcu; s < aMrizka.columnCount(); ++s) {
    QLayoutItem* polozka = aMrizka.itemAtPosition(radek, s);
    if (!polozka) continue;
    const tNabidkaPolozky n = NabidkaPolozky(polozka);
    // Another label ends the search with nullptr, and the cell below is not tried.
    if (n.Ovladac || n.JePopisek) return n.Ovladac;
  }
  return NabidkaPolozky(aMrizka.itemAtPosition(radek + radku, sloupec)).Ovladac;
}

QWidget* OvladacVeFormulari(const QFormLayout& aFormular, const QLabel& aPopisek) {
  int radek = 0;
  QFormLayout::ItemRole role = QFormLayout::LabelRole;
  aFormular.getWidgetPosition(const_cast<QLabel*>(&aPopisek), &radek, &role);
  // A label in the field column or across the whole row labels nothing.
  if (role != QFormLayout::LabelRole) return nullptr;
  return NabidkaPolozky(aFormular.itemAt(radek, QFormLayout::FieldRole)).Ovladac;
}

QWidget* OvladacVRade(const QLayout& aLayout, const QLabel& aPopisek) {
  for (int i = aLayout.indexOf(&aPopisek) + 1; i < aLayout.count(); ++i) {
    const tNabidkaPolozky n = NabidkaPolozky(aLayout.itemAt(i));
    if (n.Ovladac || n.JePopisek) return n.Ovladac;
  }
  return nullptr;
}

// The text as a label without a control shows it: the access key's "&" goes, "&&" is one.
QString BezKlavesyPristupu(const QString& aText) {
  QString t;
  for (qsizetype i = 0; i < aText.size(); ++i) {
    // "Na&hoře:" becomes "Nahoře:" and "A && B" becomes "A & B"; in "A & B" a space follows, so
    // the ampersand stays.
    if (aText[i] == u'&' && i + 1 < aText.size() && (aText[i + 1] == u'&' || aText[i + 1].isLetterOrNumber())) ++i;
    t += aText[i];
  }
  return t;
}

class tSledovaniPopisku : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    if (aUdalost->type() == QEvent::Show && aObjekt->isWidgetType()) {
      auto* w = static_cast<QWidget*>(aObjekt);
      // Children get Show events too, but the window's own covers the labels of the whole tree.
      if (w->isWindow()) PripojPopiskyKOvladacum(*w);
    }
    return false;
  }
};

}  // namespace

bool MaKlavesuPristupu(const QString& aText) {
  for (qsizetype i = 0; i + 1 < aText.size(); ++i) {
    if (aText[i] != u'&') continue;
    if (aText[i + 1].isLetterOrNumber()) return true;
    // Steps over the character after the ampersand, so the second "&" of "&&h" does not make "h" a
    // key.
    ++i;
  }
  return false;
}

QWidget* OvladacPopisku(const QLabel& aPopisek) {
  QWidget* rodic = aPopisek.parentWidget();
  QLayout* layout = rodic ? LayoutSPrvkem(rodic->layout(), &aPopisek) : nullptr;
  if (!layout) return nullptr;
  if (auto* m = qobject_cast<QGridLayout*>(layout)) return OvladacVMrizce(*m, aPopisek);
  if (auto* f = qobject_cast<QFormLayout*>(layout)) return OvladacVeFormulari(*f, aPopisek);
  return OvladacVRade(*layout, aPopisek);
}

void PripojPopiskyKOvladacum(QWidget& aOkno) {
  // A message box's text is the message itself (a web address full of "&"), never a label.
  if (qobject_cast<QMessageBox*>(&aOkno)) return;
  for (QLabel* l : aOkno.findChildren<QLabel*>()) {
    // A buddy that takes no focus (a row of controls) hands the key on to its first control.
    if (QWidget* b = l->buddy(); b && !PrijimaFokus(*b))
      if (QWidget* ovladac = PrvniOvladacUvnitr(*b)) l->setBuddy(ovladac);
    // In rich text an ampersand begins an entity, so such text is left alone.
    if (l->buddy() || l->textFormat() == Qt::RichText || !MaKlavesuPristupu(l->text())) continue;
    if (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())) continue;
    if (QWidget* ovladac = OvladacPopisku(*l))
      l->setBuddy(ovladac);
    else
      l->setText(BezKlavesyPristupu(l->text()));
  }
}

void SledujPopiskyOken() {
  static QPointer<tSledovaniPopisku> sledovani;
  // The guard becomes null when the application deletes the filter, so a later application object
  // can get its own.
  if (sledovani || !qApp) return;
  sledovani = new tSledovaniPopisku(qApp);
  qApp->installEventFilter(sledovani);
}
