#include "platform/StylProgramu.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

class tStylProgramu : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint aNapoveda, const QStyleOption* aMoznosti, const QWidget* aOvladac,
                QStyleHintReturn* aVysledek) const override {
    if (aNapoveda == SH_TabBar_PreferNoArrows) return 1;
    if (aNapoveda == SH_TabBar_ElideMode) return Qt::ElideNone;
    return QProxyStyle::styleHint(aNapoveda, aMoznosti, aOvladac, aVysledek);
  }

  QSize sizeFromContents(ContentsType aTyp, const QStyleOption* aMoznosti, const QSize& aObsah,
                         const QWidget* aOvladac) const override {
    QSize velikost = QProxyStyle::sizeFromContents(aTyp, aMoznosti, aObsah, aOvladac);
    if (const auto* tlacitko = qstyleoption_cast<const QStyleOptionButton*>(aMoznosti);
        aTyp == CT_PushButton && tlacitko && !tlacitko->text.isEmpty()) {
      const int ramecek = 2 * pixelMetric(PM_DefaultFrameWidth, aMoznosti, aOvladac);
      velikost.setWidth(std::max(velikost.width(), aObsah.width() + 2 * OkrajTextuTlacitka + ramecek));
    }
    return velikost;
  }
};

// Widens the columns of a table narrower than their headings as the table shows; the
// widths a form sets are kept where they hold the heading, and the user may narrow a
// column again.
class tSirkaSloupcu : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    if (aUdalost->type() != QEvent::Show) return false;
    auto* zahlavi = qobject_cast<QHeaderView*>(aObjekt);
    if (!zahlavi || zahlavi->orientation() != Qt::Horizontal || !zahlavi->model()) return false;
    for (int i = 0; i < zahlavi->count(); ++i) {
      const QHeaderView::ResizeMode rezim = zahlavi->sectionResizeMode(i);
      if (zahlavi->isSectionHidden(i) || (rezim != QHeaderView::Interactive && rezim != QHeaderView::Fixed)) continue;
      const int potreba = zahlavi->sectionSizeHint(i);
      if (zahlavi->sectionSize(i) < potreba) zahlavi->resizeSection(i, potreba);
    }
    return false;
  }
};

}  // namespace

void NastavStylProgramu() {
  if (dynamic_cast<tStylProgramu*>(QApplication::style())) return;
  // The proxy takes the platform's style over; the application owns the proxy.
  QApplication::setStyle(new tStylProgramu(QApplication::style()->name()));
  qApp->installEventFilter(new tSirkaSloupcu(qApp));
}
