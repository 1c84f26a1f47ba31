// The sky picker: the thirty sky pictures as a grid of thumbnails, decoded by tasks of
// the thread pool while the dialog is open (the preselected picture first) and kept for
// the life of the dialog, so that a second showing decodes only what is still missing.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QImage>
#include <QReadWriteLock>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <vector>

class QTableWidget;
class QTimer;

// What the loading tasks share with the dialog; it outlives the dialog while a task
// still finishes its picture.
struct tNacitaniObloh {
  QReadWriteLock Zamek;
  // Pictures still to decode, taken from the front.
  std::deque<Integer> OblohyKNacteni;
  std::map<Integer, QImage> OblohyCache;
  // The order in which the tasks took the pictures.
  std::vector<Integer> Prevzato;
  Integer Sirka = 256, Vyska = 64;
  std::atomic<Integer> Verze{0};
};

class TOblohaVyberForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TOblohaVyberForm)
public:
  explicit TOblohaVyberForm(QWidget* aParent = nullptr);
  ~TOblohaVyberForm() override;

  // Preselects picture aCisloOblohy (−1 none), which is then decoded first.
  void Nastav(Integer aCisloOblohy);
  // The picture of the current cell; the dialog closes only with a picture there.
  void aOkExecute() override;

  QTableWidget* grOblohy;
  Integer VychoziCisloOblohy = -1;
  Integer vyb_CisloOblohy = -1;
  Boolean PodkladyPripraveny = false;
  const std::shared_ptr<tNacitaniObloh>& Nacitani() const { return fNacitani; }

  // The queue filled once, the preselected picture moved to its front.
  void PripravPodklady();
  // Twice as many tasks as processors take pictures from the queue.
  void PredejPodkladyKeZpracovani();
  // The tasks stop after the picture they are decoding; nothing waits for them.
  void ZrusNacitani();

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void done(int aVysledek) override;

private:
  std::shared_ptr<tNacitaniObloh> fNacitani = std::make_shared<tNacitaniObloh>();
  std::shared_ptr<std::atomic<bool>> fZrusit;
  QTimer* fObnova;
  Integer fZobrazenaVerze = 0;
};
