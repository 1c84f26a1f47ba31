// "Fotografie": a live preview of a camera at a chosen resolution; OK (F9) keeps the
// last frame as the taken photo. The device and resolution are remembered.
#pragma once

#include "inventory/Kamera.h"

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <atomic>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QPushButton;
class tNahledKamery;

class TFotoaparatForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TFotoaparatForm)
public:
  // aKlicNastaveni: where the device and resolution are remembered ("SOFTWARE\TVL\Camera").
  TFotoaparatForm(QWidget* aParent, const QString& aKlicNastaveni,
                  std::unique_ptr<iZdrojKamery> aZdroj = VytvorZdrojKamery());
  ~TFotoaparatForm() override;

  // The photo OK took; null when none was taken.
  QImage PorizenaFotografie;
  // The last frame shown; what the preview says without one.
  QImage MinulySnimek;
  QString TextNahledu;
  // Frames taken over from the camera so far.
  int PocetSnimku = 0;

  void OtevriZarizeni();
  void NastavRozliseni();
  void aOkExecute();

  QComboBox *eZarizeni, *eRozliseni;
  QWidget *pNastaveni, *pDolni;
  tNahledKamery* pxNahled;
  QPushButton *btnOk, *btnStorno, *btnNastaveni;
  QAction *aOk, *aStorno, *aNastaveni;

protected:
  void keyPressEvent(QKeyEvent* aUdalost) override;
  void done(int aVysledek) override;

private:
  void NaplnZarizeni();
  void NaplnRozliseni();
  void Spust();
  void Zastav();
  void PrijmiSnimek(const tSnimekKamery& aSnimek);
  void UlozNastaveni();

  QString fKlic;
  QString VychoziZarizeni, VychoziRozliseni;
  std::unique_ptr<iZdrojKamery> Kamera;
  std::vector<tZarizeniKamery> Zarizeni;
  std::vector<tFormatKamery> Formaty;
  bool fOtevreno = false;
  // One frame at a time: set when the window is ready for the next one.
  std::shared_ptr<std::atomic<bool>> ListenerReady;
  // Frames of an earlier run are dropped when they arrive.
  std::atomic<int> fBeh{0};
};
