/*
 * Shows one picture in a scroll area and fits the window around it. ZobrazObrazek loads the file
 * and chooses the first scale; NastavMeritko then sets the label, scroll bars, window size,
 * position and title together, and every zoom goes through it. Loading starts in showEvent, or
 * directly in Nastav when the window is already visible. Keys are handled by the window, mouse and
 * wheel by eventFilter on the scroll area's viewport.
 */
#include "inventory/ProhlizecObrazkuForm.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "platform/Vyjimky.h"
#include "resources/Obrazky.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Pixels reserved for a scroll bar in all size calculations, whatever width the desktop style
// really draws.
constexpr int SirkaScrollbaru = 16;

// The program's icon on a 24-bit picture of the icon's size, shown for a picture that
// could not be read.
QImage IkonaMistoObrazku() {
  const QIcon ikona = QApplication::windowIcon();
  QImage obraz(32, 32, QImage::Format_RGB888);
  // A new QImage has undefined pixels, which would show through the transparent parts of the icon.
  obraz.fill(Qt::white);
  QPainter p(&obraz);
  ikona.paint(&p, obraz.rect());
  return obraz;
}

}  // namespace

TProhlizecObrazkuForm::TProhlizecObrazkuForm(QWidget* aParent) : QDialog(aParent) {
  setObjectName(QStringLiteral("ProhlizecObrazkuForm"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  ScrollBox->setFrameShape(QFrame::NoFrame);
  ScrollBox->setCursor(Qt::PointingHandCursor);
  ScrollBox->setAlignment(Qt::AlignCenter);
  Image = new QLabel;
  Image->setObjectName(QStringLiteral("Image"));
  // The label stretches the pixmap to its own size, so zooming only resizes the label and fObrazek
  // keeps its full resolution.
  Image->setScaledContents(true);
  // Lets presses and moves over the picture reach the viewport, where the event filter waits for
  // them.
  Image->setAttribute(Qt::WA_TransparentForMouseEvents);
  ScrollBox->setWidget(Image);
  ScrollBox->viewport()->installEventFilter(this);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(ScrollBox);
}

void TProhlizecObrazkuForm::Nastav(Integer aHorni, const QString& aObrazekVSouboru, const QString& aNadpis,
                                   QWidget* aZavritSNim) {
  fHorni = aHorni;
  fObrazekVSouboru = aObrazekVSouboru;
  fNadpis = aNadpis;
  fZavritSNim = aZavritSNim;
  // A hidden viewer loads in showEvent instead; loading here too would read the file twice.
  if (isVisible()) ZobrazObrazek();
}

QRect TProhlizecObrazkuForm::PracovniPlocha() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TProhlizecObrazkuForm::ZobrazObrazek() {
  move(x(), fHorni);
  {
    tPresypaciHodiny hodiny;
    // Dropped first, so that a failed load cannot leave the previous picture on screen.
    fObrazek = QImage();
    try {
      int32_t w = 0, h = 0;
      const QString pripona = QFileInfo(fObrazekVSouboru).suffix().toUpper();
      if (pripona == QLatin1String("JPG") || pripona == QLatin1String("JPEG"))
        NactiJpg(fObrazekVSouboru, fObrazek, 4000, 4000, w, h);
      else
        NactiBitmapuZeSouboru(fObrazekVSouboru, fObrazek, w, h);
    } catch (const EAbort&) {
      // An abort stays silent, while other errors show their message; either way the icon takes
      // the picture's place.
      fObrazek = QImage();
    } catch (const Exception& e) {
      fObrazek = QImage();
      ZobrazZpravu(e.Message);
    }
    // From here on the picture has a size, which the divisions below rely on.
    if (fObrazek.isNull()) fObrazek = IkonaMistoObrazku();
    Image->setPixmap(QPixmap::fromImage(fObrazek));
  }
  // The pass at 100 % finds how large the window may get and which directions were cut; the ratio
  // to that size is the final scale. With 1920 x 1080 available and the top edge at 60, a picture
  // of 4000 x 3000 gets a window of 1824 x 969. The ratios are 1808/4000 and 953/3000, so the
  // scale is 3176 and the picture 1270 x 953, without scroll bars. Truncating keeps rounding from
  // making it too large again.
  NastavMeritko(10000);
  const QSize klient = size();
  const double podilX = static_cast<double>(klient.width() - (ChceScrollbarX ? SirkaScrollbaru : 0)) / fObrazek.width();
  const double podilY = static_cast<double>(klient.height() - (ChceScrollbarY ? SirkaScrollbaru : 0)) / fObrazek.height();
  NastavMeritko(static_cast<Integer>(std::trunc(std::min(podilX, podilY) * 10000)));
}

void TProhlizecObrazkuForm::NastavMeritko(Integer aMeritko) {
  fMeritko = std::clamp(aMeritko, 100, 30000);
  // Before the first load only the scale is stored.
  if (fObrazek.isNull()) return;
  const int sirka = static_cast<int>(std::nearbyint(fObrazek.width() * static_cast<double>(fMeritko) / 10000));
  const int vyska = static_cast<int>(std::nearbyint(fObrazek.height() * static_cast<double>(fMeritko) / 10000));
  // A width of 40 at 1 % rounds to 0, hence the lower limit of one pixel.
  Image->resize(std::max(sirka, 1), std::max(vyska, 1));
  const QRect plocha = PracovniPlocha();
  // The window takes at most 95 % of the available width, and of the height left below its top
  // edge.
  int w = std::min(sirka + SirkaScrollbaru, plocha.width() * 19 / 20);
  int h = std::min(vyska + SirkaScrollbaru, (plocha.height() - fHorni) * 19 / 20);
  ChceScrollbarX = w < sirka + SirkaScrollbaru;
  ChceScrollbarY = h < vyska + SirkaScrollbaru;
  // A direction that fits gives back the room kept for its scroll bar. A picture of 4000 x 500 on
  // the same screen needs only the horizontal bar: the width drops from 1824 to 1808, while the
  // height stays 516 to hold that bar.
  if (!ChceScrollbarY) w = std::min(w - SirkaScrollbaru, sirka);
  if (!ChceScrollbarX) h = std::min(h - SirkaScrollbaru, vyska);
  ScrollBox->setHorizontalScrollBarPolicy(ChceScrollbarX ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  ScrollBox->setVerticalScrollBarPolicy(ChceScrollbarY ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  resize(w, h);
  const QRect ram = frameGeometry();
  // Centred again after each resize, since the width follows the scale; the top edge stays put.
  move(plocha.left() + (plocha.width() - ram.width()) / 2, fHorni);
  setWindowTitle(Format(QCoreApplication::translate("TProhlizecObrazkuForm", "%s (%d x %d, %.1n %%)"),
                        {fNadpis, fObrazek.width(), fObrazek.height(), fMeritko / 100.0}));
}

void TProhlizecObrazkuForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  ZobrazObrazek();
}

void TProhlizecObrazkuForm::closeEvent(QCloseEvent* aUdalost) {
  QDialog::closeEvent(aUdalost);
  // Queued, because the other window may own this viewer, as the strip does; its closing waits
  // until this event is finished. The QPointer is null if that window is already gone.
  if (fZavritSNim) QMetaObject::invokeMethod(fZavritSNim.data(), &QWidget::close, Qt::QueuedConnection);
}

void TProhlizecObrazkuForm::keyPressEvent(QKeyEvent* aUdalost) {
  QScrollBar* svisly = ScrollBox->verticalScrollBar();
  QScrollBar* vodorovny = ScrollBox->horizontalScrollBar();
  // Only plus and minus of the keypad zoom; those of the main keyboard go on to QDialog.
  const bool klavesnice = aUdalost->modifiers() & Qt::KeypadModifier;
  switch (aUdalost->key()) {
    // setValue keeps to the bar's range, so no step here needs a check at the ends.
    case Qt::Key_Up: svisly->setValue(svisly->value() - 20); break;
    case Qt::Key_Down: svisly->setValue(svisly->value() + 20); break;
    case Qt::Key_Left: vodorovny->setValue(vodorovny->value() - 20); break;
    case Qt::Key_Right: vodorovny->setValue(vodorovny->value() + 20); break;
    case Qt::Key_PageUp: svisly->setValue(svisly->value() - 100); break;
    case Qt::Key_PageDown: svisly->setValue(svisly->value() + 100); break;
    case Qt::Key_Home: svisly->setValue(0); break;
    case Qt::Key_End: svisly->setValue(svisly->maximum()); break;
    case Qt::Key_Escape: close(); break;
    case Qt::Key_Plus:
      if (!klavesnice) return QDialog::keyPressEvent(aUdalost);
      // Dividing by the factor that minus multiplies by lets the keys undo each other, up to
      // rounding and the limits: 8500 goes back to 10000.
      NastavMeritko(static_cast<Integer>(std::nearbyint(fMeritko / 0.85)));
      break;
    case Qt::Key_Minus:
      if (!klavesnice) return QDialog::keyPressEvent(aUdalost);
      NastavMeritko(static_cast<Integer>(std::nearbyint(fMeritko * 0.85)));
      break;
    default: return QDialog::keyPressEvent(aUdalost);
  }
}

bool TProhlizecObrazkuForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt != ScrollBox->viewport()) return QDialog::eventFilter(aObjekt, aUdalost);
  switch (aUdalost->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(aUdalost);
      // The right button closes on release; its press is only swallowed, so it starts no dragging.
      if (m->button() == Qt::RightButton) return true;
      fPresouva = true;
      fStart = m->globalPosition().toPoint();
      ScrollBox->viewport()->setCursor(Qt::SizeAllCursor);
      return true;
    }
    case QEvent::MouseMove: {
      if (!fPresouva) return false;
      const QPoint tu = static_cast<QMouseEvent*>(aUdalost)->globalPosition().toPoint();
      // Moving the pointer 30 pixels left raises the value by 30, so the picture follows the hand.
      // fStart then moves along, and each event adds only its own step.
      ScrollBox->horizontalScrollBar()->setValue(ScrollBox->horizontalScrollBar()->value() + fStart.x() - tu.x());
      ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->value() + fStart.y() - tu.y());
      fStart = tu;
      return true;
    }
    case QEvent::MouseButtonRelease:
      fPresouva = false;
      ScrollBox->viewport()->setCursor(Qt::PointingHandCursor);
      if (static_cast<QMouseEvent*>(aUdalost)->button() == Qt::RightButton) close();
      return true;
    case QEvent::Wheel: {
      const auto* k = static_cast<QWheelEvent*>(aUdalost);
      const int delta = k->angleDelta().y();
      // With Ctrl the wheel scrolls instead of zooming: a usual notch of 120 moves the picture by
      // 30 pixels.
      if (k->modifiers() & Qt::ControlModifier) {
        ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->value() - delta / 4);
        return true;
      }
      // A purely horizontal wheel movement is swallowed without any zoom.
      if (delta == 0) return true;
      // A notch of 120 makes three steps, a factor of about 0.8986: from 10000 up to 11128 or down
      // to 8986. Finer wheels get a matching fraction.
      const double faktor = std::pow(0.965, std::abs(delta / 40.0));
      NastavMeritko(static_cast<Integer>(std::nearbyint(delta > 0 ? fMeritko / faktor : fMeritko * faktor)));
      return true;
    }
    default: return false;
  }
}
