/*
 * Floats a short text over a widget, holds it at a base opacity, then fades it out and closes the
 * window. ZobrazHlaseni builds, sizes and shows the form; showEvent fixes the start, the end and
 * the beginning of the fade, and from then on the timer sets the opacity. Each tick works it out
 * from the clock, not from a count of ticks, so a late tick does not prolong the message.
 * DobaZobrazeniMs and ZakladniKryti have to be set before show(), because showEvent reads them.
 */
#include "app/MizejiciZprava.h"

#include "app/MainForm.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOdsazeni = 16;
constexpr int kSirka = 352;
constexpr int kVyska = 117;
constexpr TColor kBarva = 0x0099F0CB;

// TColor keeps red in the lowest byte: 0x0099F0CB gives red 203, green 240, blue 153.
QColor BarvaZTColor(TColor aBarva) {
  const TColor c = ColorToRGB(aBarva);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

double MeritkoObrazovky(const QWidget* aOkno) {
  const QScreen* obrazovka = aOkno ? aOkno->screen() : QGuiApplication::primaryScreen();
  return obrazovka ? obrazovka->logicalDotsPerInch() / 96.0 : 1.0;
}

}  // namespace

TMizejiciHlaseniForm::TMizejiciHlaseniForm(QWidget* aVlastnik)
    : QWidget(aVlastnik, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
  setObjectName(QStringLiteral("MizejiciHlaseniForm"));
  setWindowTitle(tr("Hlášení"));
  // The form deletes itself once closed, so the pointer ZobrazHlaseni returns must not be kept
  // past that moment.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Clicks pass through to the windows below.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  setFont(QFont(QStringLiteral("Tahoma")));
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, BarvaZTColor(kBarva));
  setPalette(paleta);
  resize(kSirka, kVyska);

  eText = new QLabel(this);
  eText->setObjectName(QStringLiteral("eText"));
  eText->setAlignment(Qt::AlignCenter);
  eText->setWordWrap(true);
  QFont pismo(QStringLiteral("Tahoma"));
  pismo.setBold(true);
  pismo.setPixelSize(13);
  eText->setFont(pismo);
  auto* rozlozeni = new QVBoxLayout(this);
  rozlozeni->setContentsMargins(kOdsazeni, kOdsazeni, kOdsazeni, kOdsazeni);
  rozlozeni->addWidget(eText, 0, Qt::AlignTop);

  tmCasovac = new QTimer(this);
  tmCasovac->setInterval(20);
  connect(tmCasovac, &QTimer::timeout, this, &TMizejiciHlaseniForm::tmCasovacTimer);
}

TMizejiciHlaseniForm* TMizejiciHlaseniForm::ZobrazHlaseni(QWidget* aZarovnatKFormulari, const QString& aText,
                                                          Integer aDobaZobrazeniMs, Integer aZakladniKryti,
                                                          TColor aBarvaPozadi, Integer aSirkaTextu,
                                                          Boolean aDolevaNahoru) {
  QWidget* aktivni = QApplication::activeWindow();
  if (aDobaZobrazeniMs < 1) aDobaZobrazeniMs = 5000;
  // The parent is the main form, not aZarovnatKFormulari, so the message does not depend on the
  // life of the widget it is aligned to.
  auto* f = new TMizejiciHlaseniForm(TMainForm::Instance());
  try {
    f->tmCasovac->stop();
    QPalette paleta = f->palette();
    paleta.setColor(QPalette::Window, BarvaZTColor(aBarvaPozadi));
    f->setPalette(paleta);
    const double k = MeritkoObrazovky(aZarovnatKFormulari);
    f->move(aZarovnatKFormulari ? aZarovnatKFormulari->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0));
    int sirka = f->width();
    // At 120 dots per inch k is 1.25, so a text width of 200 makes a window of 250 + 32 = 282
    // pixels.
    if (aSirkaTextu > 0) sirka = static_cast<int>(std::nearbyint(aSirkaTextu * k)) + 2 * kOdsazeni;
    f->eText->setText(aText);
    if (aDolevaNahoru) f->eText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text gets at most two thirds of the widget's height, 400 pixels of 600; what does not
    // fit is cut off.
    const int nejvyse = aZarovnatKFormulari ? aZarovnatKFormulari->height() * 2 / 3
                                            : static_cast<int>(std::nearbyint(150 * k));
    const int textu = std::min(f->eText->heightForWidth(sirka - 2 * kOdsazeni), nejvyse);
    // The label can report a negative height, hence the floor of 0.
    f->eText->setFixedHeight(std::max(textu, 0));
    f->resize(sirka, std::max(textu, 0) + 2 * kOdsazeni);
    f->DobaZobrazeniMs = aDobaZobrazeniMs;
    f->ZakladniKryti = std::clamp(aZakladniKryti, 1, 255);
    f->show();
    f->tmCasovac->start();
  } catch (...) {
    delete f;
    throw;
  }
  // The message takes no focus; the window the user works in keeps it.
  if (aktivni) {
    if (qobject_cast<QMdiSubWindow*>(aktivni->parentWidget()) && aktivni->window())
      aktivni->window()->activateWindow();
    else
      aktivni->activateWindow();
  }
  return f;
}

void TMizejiciHlaseniForm::ZacniZobrazeni(const QDateTime& aTed) {
  // The last fifth of the time is the fade, at most 2 s: 5000 ms fade from 4000 on, 20000 ms from
  // 18000 on.
  DobaBlednutiMs = std::clamp(DobaZobrazeniMs / 5, 0, 2000);
  ZobrazeniZacatek = aTed;
  ZobrazeniKonec = aTed.addMSecs(DobaZobrazeniMs);
  BlednutiZacatek = ZobrazeniKonec.addMSecs(-DobaBlednutiMs);
}

Integer TMizejiciHlaseniForm::DejKryti(const QDateTime& aTed) const {
  if (aTed <= BlednutiZacatek) return ZakladniKryti;
  // Display times below 5 ms leave no time to fade: the message is gone at once.
  if (DobaBlednutiMs <= 0) return 0;
  // With base opacity 200 and a fade of 1000 ms, 250 ms before the end give 50; past the end it
  // stays 0.
  const qint64 zbyva = std::max<qint64>(aTed.msecsTo(ZobrazeniKonec), 0);
  return static_cast<Integer>(std::nearbyint(static_cast<double>(ZakladniKryti) * zbyva / DobaBlednutiMs));
}

void TMizejiciHlaseniForm::showEvent(QShowEvent* aUdalost) {
  ZacniZobrazeni(QDateTime::currentDateTime());
  NastavKryti();
  QWidget::showEvent(aUdalost);
}

void TMizejiciHlaseniForm::NastavKryti() { setWindowOpacity(DejKryti(QDateTime::currentDateTime()) / 255.0); }

void TMizejiciHlaseniForm::tmCasovacTimer() {
  NastavKryti();
  if (QDateTime::currentDateTime() >= ZobrazeniKonec) {
    tmCasovac->stop();
    // Queued, so that the form closes from the event loop after this slot has returned; the timer
    // is stopped first so that no second close is queued.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}
