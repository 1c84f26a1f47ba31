// The colour swatch of the property dialogs: a panel filled with its colour, caption in
// black or white for contrast; a click opens the colour picker. It holds the colour as a
// palette index (older element data) or, in BGRA mode, as a BGRA colour.
#pragma once

#include <QFrame>
#include <functional>

#include "core/Barvy.h"

class QShortcut;

class tBarva : public QFrame {
public:
  explicit tBarva(QWidget* aParent = nullptr);

  uint8_t Barva() const { return fBarva; }
  // Leaves BGRA mode; the same index again changes nothing else.
  void NastavBarva(uint8_t aIndex);
  TAlphaColor BarvaBgra() const { return fBarvaBgra; }
  // Enters BGRA mode; the alpha is not shown.
  void NastavBarvaBgra(TAlphaColor aBarva);
  void PrepniDoBgra() { fNastavilBgra = true; }
  bool JeBgra() const { return fNastavilBgra; }
  bool JeBezBarvy() const;

  QString Caption() const { return fCaption; }
  // An "&" marks the key that opens the picker with Alt.
  void NastavCaption(const QString& aCaption);

  bool SmiBezBarvy = false;
  // Set when the user changed the colour through the picker.
  bool Zmenil = false;
  // After the colour changed through a setter.
  std::function<void()> OnChange;

  // Opens the picker for the swatch's colour, as a click does.
  void VyberBarvu();

  // The room of a button with the caption, so that a row with a stretch keeps it visible.
  QSize sizeHint() const override;
  // A crowded layout never squeezes the swatch below the height of its caption.
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  void mouseReleaseEvent(QMouseEvent* aUdalost) override;

private:
  void PoZmeneBarvy(TColor aBarvaPanelu);

  uint8_t fBarva = 255;
  TAlphaColor fBarvaBgra = 0;
  bool fNastavilBgra = false;
  TColor fBarvaPanelu;
  TColor fBarvaPisma;
  QString fCaption;
  QShortcut* fZkratka = nullptr;
};
