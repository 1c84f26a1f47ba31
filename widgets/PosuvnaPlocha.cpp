#include "widgets/PosuvnaPlocha.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {

// Title bar, button panel and margins that the page area leaves room for.
constexpr int RezervaDialogu = 168;

class tPosuvnaPlocha : public QScrollArea {
public:
  using QScrollArea::QScrollArea;

  QSize sizeHint() const override { return Omez(widget() ? widget()->sizeHint() : QSize()); }
  QSize minimumSizeHint() const override { return Omez(widget() ? widget()->minimumSizeHint() : QSize()); }

private:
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
};

}  // namespace

QSize NejvetsiPlochaDialogu() {
  QSize max(1366 - 66, 768 - RezervaDialogu);
  if (const QScreen* obrazovka = QGuiApplication::primaryScreen()) {
    const QSize volno = obrazovka->availableGeometry().size();
    max = max.boundedTo(QSize(volno.width() - 66, volno.height() - RezervaDialogu));
  }
  return max.expandedTo(QSize(200, 200));
}

QScrollArea* PosuvnaPlocha(QWidget* aObsah, QWidget* aRodic) {
  auto* plocha = new tPosuvnaPlocha(aRodic);
  plocha->setObjectName(aObsah->objectName() + QStringLiteral("Plocha"));
  plocha->setFrameShape(QFrame::NoFrame);
  plocha->setWidgetResizable(true);
  plocha->setWidget(aObsah);
  return plocha;
}
