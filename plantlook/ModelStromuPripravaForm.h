// "Příprava prostorových modelů dřevin": grows in advance, on up to eight worker
// threads, every individual the 3D views will ask for (each woody plant with a model,
// adult and, where the record has a youth crown age, young), into the disk cache.
#pragma once

#include "databanks/Drevina.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QReadWriteLock>
#include <QThread>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTimer;

// One individual grown on a worker thread of the dialog.
class tVypocetThread : public QThread {
public:
  tVypocetThread(QReadWriteLock& aZamek, const tDrevina& aDrevina, Boolean aKorunuVMladi, Cardinal aSeminko);

  Single DejPrubeh() const;
  void PrerusGenerovani();
  Boolean JedinecExistuje() const;
  // What failed in the worker, for the interface thread to show; empty when nothing did.
  QString Chyba() const;

  const tDrevina Drevina;
  const Boolean KorunuVMladi;
  const Cardinal Seminko;

protected:
  void run() override;

private:
  void GenerovaniPrubeh(Single aProcent);
  Boolean TestPreruseniVypoctu(Boolean& aPreruseno);

  QReadWriteLock& fZamek;
  Boolean fPreruseno = false;
  Single fHotovoProcent = 0;
  Boolean fJedinecExistuje = false;
  QString fChyba;
};

class TModelStromuPripravaForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TModelStromuPripravaForm)
public:
  static constexpr int MaxVlaken = 8;
  static constexpr qint64 NejmeneVolnehoMista = 500000000;

  // aPocetProcesoru: what the system tells, 0 or less when it cannot.
  explicit TModelStromuPripravaForm(QWidget* aParent = nullptr, int aPocetProcesoru = QThread::idealThreadCount());
  ~TModelStromuPripravaForm() override;

  void aStartExecute();
  void aPrerusitExecute();
  void aZavritExecute();
  void tminfoTimer();
  // Whether any slot still holds a thread.
  Boolean NejakeVlaknoBezi() const;

  // Free bytes on the drive of the data folder (0 when it cannot be told).
  std::function<qint64()> VolneMisto;

  Integer AktualniPolozka = 0;
  Boolean AktualniVMladi = false;
  Boolean ProbihaVypocet = false;
  QDateTime VypocetZacatek, VypocetKonec;
  Integer PocetNovych = 0;
  Boolean PrerusilGenerovani = false;
  std::array<tVypocetThread*, MaxVlaken> Vlakna{};
  Integer VlaknaMaxPocet = 1;
  Cardinal Seminko = 0;
  std::vector<std::unique_ptr<tVypocetThread>> VlaknaKeZruseni;
  mutable QReadWriteLock Zamek;

  QLabel *ePolozka, *eTaxon, *ePocetNovychJedincu, *eUplynulyCas, *eProbihaVypocet, *ePocetJader, *ePocetVlaken;
  std::array<QProgressBar*, MaxVlaken> ePrubeh{};
  QProgressBar* ePrubehCelkem;
  QPlainTextEdit* eDokonceno;
  QAction *aStart, *aPrerusit, *aZavrit;
  QTimer* tminfo;

  void done(int aVysledek) override;

private:
  void SpustDalsiVypocet();
  void VlaknoSkoncilo(tVypocetThread* aVlakno);
  void PrerusVsechnaVlakna();
  void ZobrazPolozku();
  void ZobrazTaxon(const tDrevina& aDrevina);
  void ZobrazPocetNovych();
  void ZobrazUplynulyCas();
};
