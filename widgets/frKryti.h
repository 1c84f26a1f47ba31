// Opacity entry in whole percent: a combo box to type or pick the value and a slider
// whose track shows the covered colour fading in over a checkerboard. Left empty it
// stands for opacities that differ among the edited elements.
#pragma once

#include <QImage>
#include <QSlider>
#include <QWidget>
#include <functional>

#include "core/Barvy.h"
#include <QCoreApplication>

class QComboBox;
class QLabel;

// A slider that paints a prepared picture as its track.
class tPosuvnikKryti : public QSlider {
public:
  explicit tPosuvnikKryti(QWidget* aParent);
  QImage Stopa;

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  void resizeEvent(QResizeEvent* aUdalost) override;

public:
  std::function<void()> PriZmeneVelikosti;
};

class TfrKrytiFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrKrytiFrame)
public:
  explicit TfrKrytiFrame(QWidget* aParent = nullptr);

  // The typed percent clamped to 0..100; 0 when nothing valid is typed.
  int32_t Hodnota() const;
  void NastavHodnota(int32_t aHodnota);
  // Any integer typed counts, also one out of range.
  bool HodnotaZadana() const;
  // false empties the box (the values differ); true does nothing.
  void NastavHodnotaZadana(bool aZadana);

  // Redraws the track for the colour under the opacity.
  void PripravPosuvnik(TColor aBarva);

  std::function<void()> PoZmene;
  bool Programove = false;

  QLabel* lKryti;
  tPosuvnikKryti* eKrytiTrackBar;
  QComboBox* eKryti;

private:
  void ZmenaTextu(const QString& aText);
  void ZmenaPosuvniku(int aPozice);
  void Zmeneno();

  TColor fBarva = clBlue;
};
