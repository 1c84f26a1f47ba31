/*
 * Draws a colour swatch that opens a colour picker on a click or on its mnemonic key. The colour
 * is kept both as a palette index and as a BGRA value, and fNastavilBgra remembers which setter
 * was used last, which decides the picker to open. A changed value goes through PoZmeneBarvy,
 * which repaints and calls OnChange.
 */
#include "widgets/BarevnyVzorek.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <algorithm>

#include "widgets/VyberBarvyForm.h"

namespace {

QColor NaQColor(TColor aBarva) {
  const TColor c = ColorToRGB(aBarva);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

tBarva::tBarva(QWidget* aParent)
    : QFrame(aParent), fBarvaPanelu(StandardniPaleta[255]), fBarvaPisma(DejKontrastniBarvu(StandardniPaleta[255])) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setFocusPolicy(Qt::NoFocus);
}

// No colour is marked by 0 in BGRA mode and by index 255 in palette mode.
bool tBarva::JeBezBarvy() const { return fNastavilBgra ? fBarvaBgra == 0 : fBarva == 255; }

void tBarva::NastavBarva(uint8_t aIndex) {
  // Set before the early return, so the mode switches even when the index stays the same.
  fNastavilBgra = false;
  if (aIndex == fBarva) return;
  fBarva = aIndex;
  fBarvaBgra = PrevedBarvuNaBgra(StandardniPaleta[aIndex]);
  PoZmeneBarvy(StandardniPaleta[aIndex]);
}

void tBarva::NastavBarvaBgra(TAlphaColor aBarva) {
  fNastavilBgra = true;
  if (aBarva == fBarvaBgra) return;
  fBarvaBgra = aBarva;
  if (aBarva != 0) {
    const TColor barva = PrevedBgraNaBarvu(aBarva);
    // The index is only the nearest match; the panel is painted with the exact colour.
    fBarva = NejblizsiBarvaPalety(barva);
    PoZmeneBarvy(barva);
  } else {
    fBarva = 255;
    PoZmeneBarvy(clWhite);
  }
}

void tBarva::PoZmeneBarvy(TColor aBarvaPanelu) {
  fBarvaPanelu = aBarvaPanelu;
  fBarvaPisma = DejKontrastniBarvu(aBarvaPanelu);
  update();
  if (OnChange) OnChange();
}

void tBarva::NastavCaption(const QString& aCaption) {
  fCaption = aCaption;
  // Without this the key of the previous caption would go on opening the picker.
  delete fZkratka;
  fZkratka = nullptr;
  const QKeySequence klavesa = QKeySequence::mnemonic(aCaption);
  if (!klavesa.isEmpty()) {
    fZkratka = new QShortcut(klavesa, this);
    connect(fZkratka, &QShortcut::activated, this, [this] { VyberBarvu(); });
  }
  update();
}

void tBarva::VyberBarvu() {
  if (fNastavilBgra) {
    TAlphaColor kopie = fBarvaBgra;
    if (VyberBarvyForm().VyberBarvuBgra(&kopie, SmiBezBarvy) != mrOk) return;
    NastavBarvaBgra(kopie);
    // NastavBarvaBgra returns early for an unchanged value, so the index is settled here in either
    // case.
    fBarva = kopie == 0 ? 255 : NejblizsiBarvaPalety(PrevedBgraNaBarvu(kopie));
  } else {
    uint8_t kopie = fBarva;
    if (VyberBarvyForm().VyberBarvu(&kopie, SmiBezBarvy) != mrOk) return;
    NastavBarva(kopie);
    fBarvaBgra = StandardniPaletaBgra[kopie];
  }
  // Set after every confirmed choice, even of the same colour; the setters do not touch it.
  Zmenil = true;
}

QSize tBarva::sizeHint() const {
  const QFontMetrics fm(font());
  const int text = fm.horizontalAdvance(QString(fCaption).remove(QLatin1Char('&')));
  const int okraj = 2 * frameWidth();
  // With a text of 20 pixels and an average character of 7, the width is max(20, 28) + 28 = 56
  // plus the frame.
  return {std::max(text, 4 * fm.averageCharWidth()) + 4 * fm.averageCharWidth() + okraj, fm.height() + 8 + okraj};
}

QSize tBarva::minimumSizeHint() const {
  const QFontMetrics fm(font());
  const int text = fm.horizontalAdvance(QString(fCaption).remove(QLatin1Char('&')));
  return {std::max(text + fm.averageCharWidth(), 4 * fm.averageCharWidth()) + 2 * frameWidth(), sizeHint().height()};
}

void tBarva::mouseReleaseEvent(QMouseEvent* aUdalost) {
  // Releasing the button outside the swatch cancels the click.
  if (aUdalost->button() == Qt::LeftButton && rect().contains(aUdalost->position().toPoint())) VyberBarvu();
  QFrame::mouseReleaseEvent(aUdalost);
}

void tBarva::paintEvent(QPaintEvent* aUdalost) {
  QPainter p(this);
  const QRect vnitrek = contentsRect();
  // A disabled swatch fades into the dialog, as the other disabled controls do.
  if (!isEnabled()) p.setOpacity(0.35);
  if (SmiBezBarvy && JeBezBarvy())
    p.fillRect(vnitrek, QBrush(BitmapaSachovnice()));
  else
    p.fillRect(vnitrek, NaQColor(fBarvaPanelu));
  p.setPen(NaQColor(fBarvaPisma));
  p.drawText(vnitrek, Qt::AlignCenter | Qt::TextShowMnemonic, fCaption);
  // The painter must end before the base class opens its own on the same widget.
  p.end();
  QFrame::paintEvent(aUdalost);
}
