#include "widgets/PosuvnaPlocha.h"

#include <QEvent>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// The desktop's panel that the work area of a 1366 × 768 screen leaves out, and the title
// bar (30 px), button panel and margins (50 px) that the page area leaves room for within
// the work area; a larger reserve would scroll pages that the screen could show whole.
constexpr int PanelPlochy = 40;
constexpr int RezervaDialogu = 80;

// A scroll area as big as its content where the screen allows. A page of a tab widget
// may also be smaller than its content (its minimum is a scroll area's), the page area of
// a dialog not.
class tPosuvnaPlocha : public QScrollArea {
public:
  tPosuvnaPlocha(bool aJenStranka, QWidget* aRodic) : QScrollArea(aRodic), fJenStranka(aJenStranka) {}

  QSize sizeHint() const override { return Omez(widget() ? Obsah(widget()->sizeHint()) : QSize()); }
  QSize minimumSizeHint() const override {
    if (fJenStranka) return QScrollArea::minimumSizeHint();
    return Omez(widget() ? Obsah(widget()->minimumSizeHint()) : QSize());
  }

  // Content that asks for more room once the dialog is laid out (a text filled in as it
  // shows) makes the dialog grow instead of scrolling: the scroll area passes its new size
  // on to the dialog's layout.
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    if (aObjekt == widget() && aUdalost->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(aObjekt, aUdalost);
  }

protected:
  // Wrapped texts are as tall as the width they get.
  void resizeEvent(QResizeEvent* aUdalost) override {
    QScrollArea::resizeEvent(aUdalost);
    if (widget() && widget()->hasHeightForWidth() && aUdalost->size().width() != aUdalost->oldSize().width())
      updateGeometry();
  }

private:
  // The content's size with its wrapped texts at the width the viewport gives them.
  QSize Obsah(QSize aVelikost) const {
    const QWidget* w = widget();
    if (!w->hasHeightForWidth()) return aVelikost;
    const int sirka = std::max(aVelikost.width(), viewport()->width() > 0 && isVisible() ? viewport()->width() : 0);
    return {aVelikost.width(), std::max(aVelikost.height(), w->heightForWidth(sirka))};
  }

  // The content's size within the largest area; a side cut short gains room for the
  // scroll bar across the other.
  QSize Omez(QSize aObsah) const {
    const QSize max = NejvetsiPlochaDialogu();
    const int pruh = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize s = aObsah.expandedTo(QSize(0, 0));
    if (s.height() > max.height()) s.rwidth() += pruh;
    if (s.width() > max.width()) s.rheight() += pruh;
    return s.boundedTo(max);
  }

  bool fJenStranka;
};

// The frameless scroll area holding aObsah, which it stretches to its viewport. The
// controls inside take the focus, never the frame that the user cannot see: a page
// turned would otherwise leave the focus there.
QScrollArea* Drz(QScrollArea* aPlocha, QWidget* aObsah) {
  aPlocha->setObjectName(aObsah->objectName() + QStringLiteral("Plocha"));
  aPlocha->setFrameShape(QFrame::NoFrame);
  aPlocha->setFocusPolicy(Qt::NoFocus);
  aPlocha->setWidgetResizable(true);
  aPlocha->setWidget(aObsah);
  return aPlocha;
}

}  // namespace

QSize NejvetsiPlochaDialogu() {
  QSize max(1366 - 66, 768 - PanelPlochy - RezervaDialogu);
  if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
    const QSize volno = obrazovka->availableGeometry().size();
    max = max.boundedTo(QSize(volno.width() - 66, volno.height() - RezervaDialogu));
  }
  return max.expandedTo(QSize(200, 200));
}

QScrollArea* PosuvnaPlocha(QWidget* aObsah, QWidget* aRodic) { return Drz(new tPosuvnaPlocha(false, aRodic), aObsah); }

QScrollArea* PosuvnaStranka(QWidget* aStranka) { return Drz(new tPosuvnaPlocha(true, nullptr), aStranka); }
