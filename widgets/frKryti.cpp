/*
 * Keeps a percent box and a slider showing the same opacity and reports changes through PoZmene. A
 * change made in either control arrives in ZmenaTextu or ZmenaPosuvniku, which copies it to the
 * other one with Programove raised, so the echoed signal stops at the flag and PoZmene runs once.
 * The slider's track is a picture that PripravPosuvnik builds from the last colour given and
 * rebuilds when the slider is resized.
 */
#include "widgets/frKryti.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Format.h"

namespace {

constexpr int32_t VyskaStopy = 12;

bool CeleCislo(const QString& aText, int32_t& aHodnota) { return TryStrToInt(aText.trimmed(), aHodnota); }

}  // namespace

tPosuvnikKryti::tPosuvnikKryti(QWidget* aParent) : QSlider(Qt::Horizontal, aParent) {}

// The style draws just the handle; the centred Stopa picture replaces its groove and goes first so
// that the handle lies on top.
void tPosuvnikKryti::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionSlider volby;
  initStyleOption(&volby);
  if (!Stopa.isNull()) p.drawImage((width() - Stopa.width()) / 2, (height() - Stopa.height()) / 2, Stopa);
  volby.subControls = QStyle::SC_SliderHandle;
  style()->drawComplexControl(QStyle::CC_Slider, &volby, &p, this);
}

void tPosuvnikKryti::resizeEvent(QResizeEvent* aUdalost) {
  QSlider::resizeEvent(aUdalost);
  if (PriZmeneVelikosti) PriZmeneVelikosti();
}

TfrKrytiFrame::TfrKrytiFrame(QWidget* aParent) : QWidget(aParent) {
  lKryti = new QLabel(tr("Krytí [%]:"), this);
  eKryti = new QComboBox(this);
  eKryti->setEditable(true);
  eKryti->setInsertPolicy(QComboBox::NoInsert);
  for (int hodnota : {0, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100})
    eKryti->addItem(QString::number(hodnota));
  eKrytiTrackBar = new tPosuvnikKryti(this);
  eKrytiTrackBar->setRange(0, 100);
  eKrytiTrackBar->setPageStep(10);
  eKrytiTrackBar->setToolTip(tr("Krytí (0 % - 100 %)"));
  eKrytiTrackBar->setMinimumHeight(VyskaStopy + 8);
  lKryti->setBuddy(eKryti);

  auto* nahore = new QHBoxLayout;
  nahore->setContentsMargins(0, 0, 0, 0);
  nahore->addWidget(lKryti);
  nahore->addWidget(eKryti, 1);
  auto* rozvrzeni = new QVBoxLayout(this);
  rozvrzeni->setContentsMargins(0, 0, 0, 0);
  rozvrzeni->addLayout(nahore);
  rozvrzeni->addWidget(eKrytiTrackBar);

  Programove = true;
  PripravPosuvnik(clBlue);
  eKrytiTrackBar->setValue(100);
  eKryti->setCurrentText(QStringLiteral("100"));
  Programove = false;

  connect(eKryti, &QComboBox::currentTextChanged, this, [this](const QString& t) { ZmenaTextu(t); });
  connect(eKrytiTrackBar, &QSlider::valueChanged, this, [this](int v) { ZmenaPosuvniku(v); });
  // Redraws with the stored colour at the new width. PripravPosuvnik swaps the picture and asks
  // for a repaint, which doesn't cause another resize.
  eKrytiTrackBar->PriZmeneVelikosti = [this] { PripravPosuvnik(fBarva); };
}

int32_t TfrKrytiFrame::Hodnota() const {
  int32_t hodnota = 0;
  if (!CeleCislo(eKryti->currentText(), hodnota)) return 0;
  return std::clamp(hodnota, 0, 100);
}

// The text isn't clamped: 150 shows as 150 while the slider stops at 100 and Hodnota returns 100.
// Programove silences both handlers, so Zmeneno is called directly and PoZmene runs with the flag
// still raised.
void TfrKrytiFrame::NastavHodnota(int32_t aHodnota) {
  const bool puvodne = Programove;
  Programove = true;
  eKryti->setCurrentText(QString::number(aHodnota));
  eKrytiTrackBar->setValue(aHodnota);
  Zmeneno();
  Programove = puvodne;
}

bool TfrKrytiFrame::HodnotaZadana() const {
  int32_t hodnota = 0;
  return CeleCislo(eKryti->currentText(), hodnota);
}

// Leaves the slider where it was and doesn't call PoZmene.
void TfrKrytiFrame::NastavHodnotaZadana(bool aZadana) {
  if (aZadana) return;
  const bool puvodne = Programove;
  Programove = true;
  eKryti->setCurrentText(QString());
  Programove = puvodne;
}

void TfrKrytiFrame::ZmenaTextu(const QString& aText) {
  if (Programove) return;
  int32_t hodnota = 0;
  if (!CeleCislo(aText, hodnota)) return;
  Programove = true;
  eKrytiTrackBar->setValue(hodnota);
  Programove = false;
  Zmeneno();
}

void TfrKrytiFrame::ZmenaPosuvniku(int aPozice) {
  if (Programove) return;
  Programove = true;
  eKryti->setCurrentText(QString::number(aPozice));
  Programove = false;
  Zmeneno();
}

void TfrKrytiFrame::Zmeneno() {
  if (PoZmene) PoZmene();
}

void TfrKrytiFrame::PripravPosuvnik(TColor aBarva) {
  fBarva = aBarva;
  const int32_t w = std::max(1, eKrytiTrackBar->width() - 6);
  QStyleOptionSlider volby;
  volby.initFrom(eKrytiTrackBar);
  volby.orientation = Qt::Horizontal;
  const int32_t t = eKrytiTrackBar->style()->pixelMetric(QStyle::PM_SliderLength, &volby, eKrytiTrackBar) / 2 - 1;
  // The visible track is inset by about half a handle on both sides. With w = 200 and a handle of
  // 20, t is 9 and the track covers columns 9 to 191. When w is below t, konec passes w and the
  // whole picture stays transparent.
  const int32_t a = std::min(w, t);
  const int32_t b = std::min(t, w - t);
  const int32_t konec = w - b;

  QImage stopa(w, VyskaStopy, QImage::Format_ARGB32);
  {
    QPainter p(&stopa);
    p.fillRect(stopa.rect(), QBrush(BitmapaSachovnice()));
  }
  const TColor rgb = ColorToRGB(aBarva);
  const int32_t cr = rgb & 0xFF, cg = (rgb >> 8) & 0xFF, cb = (rgb >> 16) & 0xFF;
  for (int32_t y = 0; y < VyskaStopy; ++y) {
    auto* radek = reinterpret_cast<QRgb*>(stopa.scanLine(y));
    for (int32_t x = 0; x < w; ++x) {
      if (x < a || x > konec) {
        radek[x] = qRgba(0, 0, 0, 0);
        continue;
      }
      // Grows from 0 at the left end to 1 at the right; between 9 and 191, column 100 gives 0.5. A
      // track one column wide would divide by zero, so it takes the full colour.
      const double k = konec > a ? double(x - a) / (konec - a) : 1;
      const QRgb pod = radek[x];
      auto smichej = [k](int32_t pozadi, int32_t barva) {
        return static_cast<int>(std::nearbyint(pozadi * (1 - k) + barva * k));
      };
      radek[x] = qRgb(smichej(qRed(pod), cr), smichej(qGreen(pod), cg), smichej(qBlue(pod), cb));
      if (x == a || x == konec || y == 0 || y == VyskaStopy - 1) radek[x] = qRgb(0, 0, 0);
    }
  }
  eKrytiTrackBar->Stopa = stopa;
  eKrytiTrackBar->update();
}
