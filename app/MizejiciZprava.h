// A message shown over a window for a few seconds that fades out and closes itself. It
// takes no focus and lets mouse clicks through to the window below; the view windows
// report drawing errors with it.
#pragma once

#include "core/Barvy.h"
#include "core/Typy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

class TMizejiciHlaseniForm : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TMizejiciHlaseniForm)
public:
  explicit TMizejiciHlaseniForm(QWidget* aVlastnik = nullptr);

  // Shows aText over aZarovnatKFormulari (its client area's top left corner; the
  // screen's corner without it) for aDobaZobrazeniMs (5000 below 1), at the base
  // opacity 1..255, on aBarvaPozadi. aSirkaTextu above 0 sets the text width in pixels at
  // 96 per inch; aDolevaNahoru aligns the text to the top left instead of the centre.
  // Returns at once; the message lives on by itself.
  static TMizejiciHlaseniForm* ZobrazHlaseni(QWidget* aZarovnatKFormulari, const QString& aText,
                                             Integer aDobaZobrazeniMs, Integer aZakladniKryti,
                                             TColor aBarvaPozadi, Integer aSirkaTextu, Boolean aDolevaNahoru);

  QLabel* eText;
  QTimer* tmCasovac;
  QDateTime ZobrazeniZacatek, ZobrazeniKonec, BlednutiZacatek;
  Integer ZakladniKryti = 255;
  Integer DobaZobrazeniMs = 5000;
  Integer DobaBlednutiMs = 0;

  // Starts the display time from aTed (the form's showing).
  void ZacniZobrazeni(const QDateTime& aTed);
  // The opacity 0..255 at that moment: the base one until the fading starts, then
  // falling evenly to 0 at the end.
  Integer DejKryti(const QDateTime& aTed) const;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void NastavKryti();
  void tmCasovacTimer();
};
