/*
 * Grows the individual trees of the plant databank on background threads and shows how far they
 * have got. Starting the run fills the free slots with workers. Each worker reads its tree from
 * disk or grows and stores it, and its end is queued to the interface thread, which lists the
 * result, frees the slot and starts the next one. A position in the databank and an adult/young
 * flag say which individual comes next, and only the interface thread moves them. Progress,
 * results and interruption flags pass between the threads under one shared lock. Closing is put
 * off until all the slots are empty.
 */
#include "plantlook/ModelStromuPripravaForm.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "plantlook/ModelStromuDefinice.h"
#include "plantlook/ModelStromuJedinec.h"
#include "plantlook/ModelyStromuCache.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QReadLocker>
#include <QStorageInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <QWriteLocker>

#include <cmath>

namespace {

// The definition of the plant, loaded once; nullptr when it has none or it failed to load.
const tModelyStromuDefiniceCachePolozka* DefiniceRostliny(QReadWriteLock& aZamek, const tDrevina& d) {
  // The lock is held over the whole lookup, which may read a file. The returned pointer is used
  // after the lock is released, so the entry must not be removed from the definition cache while a
  // worker runs.
  const QWriteLocker zamek(&aZamek);
  // The masks drop the top bit of both numbers, so 0x8005 and 5 lead to the same entry.
  const tModelyStromuDefiniceCachePolozka* p =
      DefiniceModeluStromu().DejPolozku(d.Zadal & 0x7FFF, d.Cislo & 0x7FFF, nullptr, true);
  return p && p->ModelExistuje() && p->Definice ? p : nullptr;
}

QLabel* PopisekPripravy(const char* aJmeno) {
  auto* l = new QLabel;
  l->setObjectName(QLatin1String(aJmeno));
  return l;
}

}  // namespace

// ---- The worker --------------------------------------------------------------------

tVypocetThread::tVypocetThread(QReadWriteLock& aZamek, const tDrevina& aDrevina, Boolean aKorunuVMladi,
                               Cardinal aSeminko)
    : Drevina(aDrevina), KorunuVMladi(aKorunuVMladi), Seminko(aSeminko), fZamek(aZamek) {}

void tVypocetThread::run() {
  // No exception may leave a thread's run, so failures are turned into text here for the interface
  // thread to pick up.
  try {
    // The dialog has already looked the definition up before creating the worker, so this normally
    // finds it loaded. Without one the worker ends with neither a result nor an error.
    const tModelyStromuDefiniceCachePolozka* p = DefiniceRostliny(fZamek, Drevina);
    if (!p) return;
    GenerovaniPrubeh(0);
    // The record holds centimetres, hence the division by 100. The young and the adult tree of one
    // plant differ in the crown shape alone.
    const tPozadavekJedince pozadavek{
        p->Definice.get(), p->DefiniceHash, Seminko,
        tModelStromuJedinec::SpocitejPomerStran(Drevina.Cha.Sirka / 100.0F, Drevina.Cha.Vyska / 100.0F),
        KorunuVMladi ? Drevina.Cha.Koruna0 : Drevina.Cha.Koruna};
    // Read from its file or grown and written; the memory cache is left alone.
    const tModelyStromuJedinecCachePolozka polozka(
        pozadavek, [this](Boolean& aPreruseno) { return TestPreruseniVypoctu(aPreruseno); },
        [this](Single aProcent) { GenerovaniPrubeh(aProcent); });
    // The tree itself is dropped when this block ends. What stays is its file and this flag, which
    // is also true when the file was there before.
    const QWriteLocker zamek(&fZamek);
    fJedinecExistuje = polozka.Jedinec != nullptr;
  } catch (const EAbort&) {
    // Interrupted: no file, no line.
  } catch (const Exception& e) {
    const QWriteLocker zamek(&fZamek);
    fChyba = e.Message;
  } catch (const std::exception& e) {
    const QWriteLocker zamek(&fZamek);
    fChyba = TextVyjimky(e);
  }
}

Single tVypocetThread::DejPrubeh() const {
  const QReadLocker zamek(&fZamek);
  return fHotovoProcent;
}

// Called on the worker by the growing code, with a value in percent, while the interface thread
// reads it from its timer.
void tVypocetThread::GenerovaniPrubeh(Single aProcent) {
  const QWriteLocker zamek(&fZamek);
  fHotovoProcent = aProcent;
}

// Either of the two flags is enough to stop. The argument is only ever raised, so an interruption
// already noted by the caller is not lost.
Boolean tVypocetThread::TestPreruseniVypoctu(Boolean& aPreruseno) {
  const QReadLocker zamek(&fZamek);
  if (fPreruseno || isInterruptionRequested()) aPreruseno = true;
  return aPreruseno;
}

// Only raises the flag and returns at once; the worker stops when the growing code next runs its
// test.
void tVypocetThread::PrerusGenerovani() {
  const QWriteLocker zamek(&fZamek);
  fPreruseno = true;
}

Boolean tVypocetThread::JedinecExistuje() const {
  const QReadLocker zamek(&fZamek);
  return fJedinecExistuje;
}

QString tVypocetThread::Chyba() const {
  const QReadLocker zamek(&fZamek);
  return fChyba;
}

// ---- The dialog --------------------------------------------------------------------

TModelStromuPripravaForm::TModelStromuPripravaForm(QWidget* aParent, int aPocetProcesoru)
    : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("ModelStromuPripravaForm"));
  setWindowTitle(tr("Příprava prostorových modelů dřevin"));
  NastavKontextNapovedy(*this, 419);
  // The 3D views use the same user number as the seed. With another one the prepared files would
  // not be found by them.
  Seminko = Konfigurace().usernr;
  // An unknown drive counts as 0 free bytes, which is below the minimum and so stops the
  // preparation.
  VolneMisto = [] {
    const QStorageInfo disk(SlozkaDat);
    return disk.isValid() ? disk.bytesAvailable() : qint64(0);
  };

  auto* l = new QVBoxLayout(pHlavni);
  auto* vysvetleni = new QLabel(tr(
      "Databanka obsahuje definice modelů dřevin. Podle definic jsou s určitým vlivem nahodilosti později vypočítané "
      "jednotlivé exempláře. Protože výpočty mohou trvat poměrně dlouho (20-120 sekund pro každý taxon), můžete zde "
      "nechat dopočítat všechny exempláře najednou, takže výpočty už nebudou zdržovat při přepnutí do 3D zobrazení."));
  vysvetleni->setWordWrap(true);
  l->addWidget(vysvetleni);
  auto* f = new QFormLayout;
  ePolozka = PopisekPripravy("ePolozka");
  eTaxon = PopisekPripravy("eTaxon");
  f->addRow(tr("Položka:"), ePolozka);
  f->addRow(tr("Taxon:"), eTaxon);
  auto* mrizka = new QGridLayout;
  for (int i = 0; i < MaxVlaken; ++i) {
    ePrubeh[size_t(i)] = new QProgressBar;
    ePrubeh[size_t(i)]->setObjectName(QStringLiteral("ePrubeh%1").arg(i));
    // The bar counts in tenths of a percent, so that slow progress still moves it.
    ePrubeh[size_t(i)]->setRange(0, 1000);
    ePrubeh[size_t(i)]->setTextVisible(false);
    // Two bars in a row: the bar with index 5 goes to row 2, column 1.
    mrizka->addWidget(ePrubeh[size_t(i)], i / 2, i % 2);
  }
  f->addRow(tr("Výpočty 3D modelů:"), mrizka);
  ePocetNovychJedincu = PopisekPripravy("ePocetNovychJedincu");
  eUplynulyCas = PopisekPripravy("eUplynulyCas");
  ePocetJader = PopisekPripravy("ePocetJader");
  ePocetVlaken = PopisekPripravy("ePocetVlaken");
  f->addRow(tr("Počet připravených modelů:"), ePocetNovychJedincu);
  f->addRow(tr("Uplynulý čas:"), eUplynulyCas);
  f->addRow(tr("Počet procesorových jader:"), ePocetJader);
  f->addRow(tr("Počet výpočetních vláken:"), ePocetVlaken);
  eProbihaVypocet = new QLabel(tr("Probíhá výpočet..."));
  eProbihaVypocet->setObjectName(QStringLiteral("eProbihaVypocet"));
  eProbihaVypocet->hide();
  f->addRow(eProbihaVypocet);
  // The overall progress above the list of the finished taxa, which grows.
  ePrubehCelkem = new QProgressBar;
  ePrubehCelkem->setObjectName(QStringLiteral("ePrubehCelkem"));
  f->addRow(tr("Celkový průběh výpočtů:"), ePrubehCelkem);
  eDokonceno = new QPlainTextEdit;
  eDokonceno->setObjectName(QStringLiteral("eDokonceno"));
  eDokonceno->setReadOnly(true);
  f->addRow(tr("Dokončeno:"), eDokonceno);
  l->addLayout(f, 1);

  aStart = VytvorAkci(this, "aStart", tr("Start"), tr("Zahájit přípravu prostorových modelů"));
  aPrerusit = VytvorAkci(this, "aPrerusit", tr("Přerušit"));
  aZavrit = VytvorAkci(this, "aZavrit", tr("Zavřít"));
  aPrerusit->setEnabled(false);
  connect(aStart, &QAction::triggered, this, [this] { aStartExecute(); });
  connect(aPrerusit, &QAction::triggered, this, [this] { aPrerusitExecute(); });
  connect(aZavrit, &QAction::triggered, this, [this] { aZavritExecute(); });
  btnOk->hide();
  btnStorno->hide();
  // The cast is unchecked and relies on the base form giving this panel a horizontal layout.
  auto* tlacitka = static_cast<QHBoxLayout*>(pPravyDolni->layout());
  QPushButton* start = TlacitkoAkce(aStart, pPravyDolni);
  start->setDefault(true);
  tlacitka->addWidget(start);
  tlacitka->addWidget(TlacitkoAkce(aPrerusit, pPravyDolni));
  tlacitka->addWidget(TlacitkoAkce(aZavrit, pPravyDolni));

  tminfo = new QTimer(this);
  tminfo->setInterval(50);
  connect(tminfo, &QTimer::timeout, this, [this] { tminfoTimer(); });
  tminfo->start();

  AktualniPolozka = 0;
  ZobrazPolozku();
  ZobrazPocetNovych();
  // With 12 processors the label says 12 but 8 threads are used; with 0 it shows a question mark
  // and one thread does the work.
  if (aPocetProcesoru > 0) {
    ePocetJader->setText(QString::number(aPocetProcesoru));
    VlaknaMaxPocet = std::clamp(aPocetProcesoru, 1, MaxVlaken);
  } else {
    ePocetJader->setText(QStringLiteral("?"));
    VlaknaMaxPocet = 1;
  }
  ePocetVlaken->setText(QString::number(VlaknaMaxPocet));
  // The first bar stays visible in every case, since at least one thread is used.
  for (int i = 1; i < MaxVlaken; ++i) ePrubeh[size_t(i)]->setVisible(VlaknaMaxPocet > i);
  resize(560, 560);
}

// The workers hold a reference to the dialog's lock and must have ended before the members are
// destroyed. Waiting for a thread that has already finished returns at once.
TModelStromuPripravaForm::~TModelStromuPripravaForm() {
  PrerusVsechnaVlakna();
  for (const auto& v : VlaknaKeZruseni) v->wait();
}

void TModelStromuPripravaForm::aStartExecute() {
  if (ProbihaVypocet) return;
  aStart->setEnabled(false);
  AktualniPolozka = 0;
  AktualniVMladi = false;
  PocetNovych = 0;
  ZobrazPocetNovych();
  ePrubehCelkem->setMaximum(Dreviny ? Dreviny->PocetPolozekCelkem() : 0);
  eDokonceno->clear();
  VypocetZacatek = VypocetKonec = QDateTime::currentDateTime();
  // Set before the first worker is started, because the taxon name is shown only while this flag
  // is on.
  ProbihaVypocet = true;
  PrerusilGenerovani = false;
  aPrerusit->setEnabled(true);
  // Each call fills at most one slot, and does nothing once the databank is used up.
  for (int i = 0; i < VlaknaMaxPocet; ++i) SpustDalsiVypocet();
  // No worker may have started, for instance when no plant has a model, so the flag is taken from
  // the slots again.
  ProbihaVypocet = NejakeVlaknoBezi();
}

// Finds the next individual that can be grown and starts it in a free slot. It runs on the
// interface thread, so the position in the databank needs no lock.
void TModelStromuPripravaForm::SpustDalsiVypocet() {
  if (PrerusilGenerovani) return;
  const qint64 volne = VolneMisto ? VolneMisto() : 0;
  if (volne < NejmeneVolnehoMista) {
    // Raised before the message, so that a start requested while it is shown is refused at the
    // top. Workers already running are left to finish.
    PrerusilGenerovani = true;
    ZobrazZpravu(Format(tr("Na disku, kde jsou uložená data (%s), zbývá málo volného místa [%d MB], "
                           "příprava proto byla přerušena."),
                        {SlozkaDat, static_cast<Integer>(volne / 1000000)}));
    return;
  }
  int slot = 0;
  while (slot < VlaknaMaxPocet && Vlakna[size_t(slot)]) ++slot;
  if (slot >= VlaknaMaxPocet) return;
  const Integer pocet = Dreviny ? Dreviny->PocetPolozekCelkem() : 0;
  // A plant is visited twice, first for the adult and then for the young tree. With a crown age of
  // 20 both are started. With 0 the second visit fails the condition below, clears the flag and
  // moves on to the next plant.
  while (AktualniPolozka < pocet) {
    tDrevina d;
    Dreviny->RStrom(AktualniPolozka, d);
    ZobrazTaxon(d);
    if (d.TypPolozky < tpTrvalka && (!AktualniVMladi || d.Cha.KorunaZlom > 0)) {
      const tModelyStromuDefiniceCachePolozka* definice = nullptr;
      try {
        // Looked up here first, so that a plant without a model costs no thread and a reading
        // error is told on the interface thread.
        definice = DefiniceRostliny(Zamek, d);
      } catch (const EAbort&) {
        // The reader has shown its message; the plant is not looked at again.
      } catch (const Exception& e) {
        ZobrazZpravu(e.Message);
      }
      if (definice) {
        auto vlakno = std::make_unique<tVypocetThread>(Zamek, d, AktualniVMladi, Seminko);
        tVypocetThread* v = vlakno.get();
        // The signal is emitted from the worker, and the queued connection brings its handling to
        // the interface thread. The captured pointer stays valid because the finished workers are
        // kept until the dialog is destroyed.
        connect(v, &QThread::finished, this, [this, v] { VlaknoSkoncilo(v); }, Qt::QueuedConnection);
        {
          const QWriteLocker zamek(&Zamek);
          VlaknaKeZruseni.push_back(std::move(vlakno));
        }
        // The position moves on only after the young tree, so the old value is kept before the
        // flag is turned over.
        const Boolean mladi = AktualniVMladi;
        AktualniVMladi = !AktualniVMladi;
        if (mladi) ++AktualniPolozka;
        Vlakna[size_t(slot)] = v;
        v->start(QThread::LowPriority);
        return;
      }
    }
    // The plant was skipped, has no usable model or needs no young tree; the next one starts again
    // with the adult.
    AktualniVMladi = false;
    ++AktualniPolozka;
  }
}

// Results are read first, then the slot is freed and only then the next worker is started, since
// that needs a free slot. An interrupted worker has neither a tree nor an error and leaves no
// line.
void TModelStromuPripravaForm::VlaknoSkoncilo(tVypocetThread* v) {
  const QString nazev = v->Drevina.DejNazevVedecky();
  if (v->JedinecExistuje()) {
    ++PocetNovych;
    eDokonceno->appendPlainText(v->KorunuVMladi ? tr("%1 (mladý jedinec)").arg(nazev)
                                                : tr("%1 (dospělý jedinec)").arg(nazev));
  } else if (const QString chyba = v->Chyba(); !chyba.isEmpty()) {
    // What failed on the worker is told here, on the interface thread.
    eDokonceno->appendPlainText(nazev + QStringLiteral(": ") + chyba);
  }
  ZobrazPocetNovych();
  for (tVypocetThread*& s : Vlakna)
    if (s == v) s = nullptr;
  if (!PrerusilGenerovani) SpustDalsiVypocet();
  ProbihaVypocet = NejakeVlaknoBezi();
  // Refreshes the buttons and bars at once instead of at the next tick.
  if (!ProbihaVypocet) tminfoTimer();
}

// A slot is emptied when the end of its worker is handled here, not when the thread stops, so this
// can be true a little longer than the thread runs.
Boolean TModelStromuPripravaForm::NejakeVlaknoBezi() const {
  for (const tVypocetThread* v : Vlakna)
    if (v) return true;
  return false;
}

void TModelStromuPripravaForm::tminfoTimer() {
  for (int i = 0; i < MaxVlaken; ++i) {
    const tVypocetThread* v = Vlakna[size_t(i)];
    // For example 45.67 percent becomes 457 of 1000; an empty slot shows 0.
    ePrubeh[size_t(i)]->setValue(v ? static_cast<int>(std::nearbyint(v->DejPrubeh() * 10)) : 0);
  }
  ePrubehCelkem->setValue(std::min(AktualniPolozka, ePrubehCelkem->maximum()));
  ZobrazUplynulyCas();
  ZobrazPolozku();
  const Boolean bezi = NejakeVlaknoBezi();
  if (bezi) {
    // The end time moves only while something runs, so the elapsed time stands still after the
    // last worker.
    VypocetKonec = QDateTime::currentDateTime();
    aPrerusit->setEnabled(true);
  } else {
    aStart->setEnabled(true);
    aZavrit->setEnabled(true);
    aPrerusit->setEnabled(false);
  }
  eProbihaVypocet->setVisible(bezi);
}

void TModelStromuPripravaForm::aPrerusitExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete přerušit probíhající výpočty?")) == 1) PrerusVsechnaVlakna();
}

// Asks the workers to stop but does not wait for them. The dialog's own flag stays raised until
// the next start and keeps freed slots empty.
void TModelStromuPripravaForm::PrerusVsechnaVlakna() {
  PrerusilGenerovani = true;
  for (tVypocetThread* v : Vlakna)
    if (v) {
      v->PrerusGenerovani();
      v->requestInterruption();
    }
}

void TModelStromuPripravaForm::aZavritExecute() {
  PrerusVsechnaVlakna();
  NastavModalResult(mrCancel);
}

void TModelStromuPripravaForm::done(int aVysledek) {
  // The dialog stays until its threads have ended; it then closes by itself.
  if (NejakeVlaknoBezi()) {
    PrerusVsechnaVlakna();
    aZavrit->setEnabled(false);
    // Tries again with the same result after 50 ms. Blocking here instead would keep the queued
    // ends of the workers from being handled, and the slots would never empty.
    QTimer::singleShot(50, this, [this, aVysledek] { done(aVysledek); });
    return;
  }
  tminfo->stop();
  TVzorBezPaneluOkForm::done(aVysledek);
}

void TModelStromuPripravaForm::ZobrazPolozku() {
  ePolozka->setText(Format(QStringLiteral("%d / %d"), {AktualniPolozka, Dreviny ? Dreviny->PocetPolozekCelkem() : 0}));
}

void TModelStromuPripravaForm::ZobrazTaxon(const tDrevina& d) {
  if (ProbihaVypocet) eTaxon->setText(d.DejNazevVedecky());
}

void TModelStromuPripravaForm::ZobrazPocetNovych() { ePocetNovychJedincu->setText(QString::number(PocetNovych)); }

void TModelStromuPripravaForm::ZobrazUplynulyCas() {
  // Nothing is shown before the first start or within the first second. For example 3725 seconds
  // gives 01:02:05.
  const qint64 s = VypocetZacatek.secsTo(VypocetKonec);
  if (!VypocetZacatek.isValid() || s <= 0) {
    eUplynulyCas->clear();
    return;
  }
  eUplynulyCas->setText(QStringLiteral("%1:%2:%3")
                            .arg(s / 3600, 2, 10, QLatin1Char('0'))
                            .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
                            .arg(s % 60, 2, 10, QLatin1Char('0')));
}
