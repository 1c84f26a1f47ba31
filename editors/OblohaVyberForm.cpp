/*
 * Lets the user pick a sky picture from a grid of thumbnails that are loaded in the background.
 * Showing the dialog queues the picture numbers and starts tasks in the global thread pool; they
 * take numbers from the shared tNacitaniObloh, store finished images in its cache and raise Verze.
 * A timer in the form watches Verze and repaints the grid, whose delegate draws from the cache.
 * The lock Zamek guards the queue and the cache. Closing sets a stop flag without waiting for the
 * tasks.
 */
#include "editors/OblohaVyberForm.h"

#include "core/Slozky.h"
#include "platform/KontextNapovedy.h"
#include "resources/Obrazky.h"
#include "terrain3d/Obloha.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QRunnable>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr Integer Sloupcu = 3;
constexpr Integer SirkaSloupce = 268, VyskaRadku = 76;

// One task: pictures from the queue until it is empty or the dialog asks to stop.
class tNacitaniUloha : public QRunnable {
public:
  // Holds the data and the flag by shared pointers, because a task may still be running after the
  // dialog has been destroyed.
  tNacitaniUloha(std::shared_ptr<tNacitaniObloh> aNacitani, std::shared_ptr<std::atomic<bool>> aZrusit)
      : fNacitani(std::move(aNacitani)), fZrusit(std::move(aZrusit)) {}

  void run() override {
    tNacitaniObloh& n = *fNacitani;
    while (true) {
      Integer cislo = -1;
      {
        // The lock covers only the taking of a number. Decoding runs outside it, so tasks work in
        // parallel and painting is not held up.
        QWriteLocker z(&n.Zamek);
        if (n.OblohyKNacteni.empty()) return;
        cislo = n.OblohyKNacteni.front();
        n.OblohyKNacteni.pop_front();
        n.Prevzato.push_back(cislo);
      }
      try {
        QImage obraz;
        Integer sirka = 0, vyska = 0;
        NactiJpg(SlozkaTextur + tObloha::DejJmenoSouboru(SmallInt(cislo)), obraz, n.Sirka, n.Vyska, sirka, vyska);
        if (!obraz.isNull()) {
          // Only larger pictures are resized, and to the exact size of the cell's inside without
          // regard to proportions.
          if (obraz.width() > n.Sirka || obraz.height() > n.Vyska)
            obraz = obraz.scaled(n.Sirka, n.Vyska, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
          // The image and the new version are written under one lock, so a repaint started by the
          // version finds the image in the cache.
          QWriteLocker z(&n.Zamek);
          n.OblohyCache[cislo] = std::move(obraz);
          ++n.Verze;
        }
      } catch (const std::exception&) {
        // A picture that cannot be decoded stays an empty cell; this task ends.
        return;
      }
      // Tested after the picture is stored, so a number already taken from the queue is not lost
      // when the dialog closes. The rest of the queue waits for the next showing.
      if (*fZrusit) return;
    }
  }

private:
  std::shared_ptr<tNacitaniObloh> fNacitani;
  std::shared_ptr<std::atomic<bool>> fZrusit;
};

// A cell: orange when selected, the thumbnail in a dark frame 6 pixels inside.
class tBunkaOblohy : public QStyledItemDelegate {
public:
  explicit tBunkaOblohy(TOblohaVyberForm& aForm) : QStyledItemDelegate(&aForm), fForm(aForm) {}
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    p->fillRect(o.rect, o.state.testFlag(QStyle::State_Selected) ? QColor(255, 165, 0) : o.palette.base().color());
    // Pictures are numbered along the rows: row 2, column 1 is 1 + 2 * 3 = 7. The last row may
    // have cells past the final picture, which stay empty.
    const Integer cislo = i.column() + i.row() * Sloupcu;
    if (cislo < 0 || cislo >= tObloha::PocetSnimkuOblohy) return;
    tNacitaniObloh& n = *fForm.Nacitani();
    // Held until the image is drawn, because it->second refers to the cache directly while tasks
    // may be adding to it.
    QReadLocker z(&n.Zamek);
    const auto it = n.OblohyCache.find(cislo);
    if (it == n.OblohyCache.end()) return;
    // drawRect paints one pixel beyond the rectangle's right and lower edge, hence 6 there against
    // 5. In a cell 268 wide the frame lies on pixels 5 and 262, and the image fills 6 to 261.
    const QRect ramec = o.rect.adjusted(5, 5, -6, -6);
    p->setPen(QColor(64, 64, 64));
    p->drawRect(ramec);
    p->drawImage(o.rect.adjusted(6, 6, -6, -6), it->second);
  }

private:
  TOblohaVyberForm& fForm;
};

}  // namespace

TOblohaVyberForm::TOblohaVyberForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), fZrusit(std::make_shared<std::atomic<bool>>(false)) {
  setWindowTitle(tr("Obloha v prostorovém zobrazení"));
  NastavKontextNapovedy(*this, 334);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  // Division rounded up: 7 pictures give 6 / 3 + 1 = 3 rows.
  const Integer radku = (tObloha::PocetSnimkuOblohy - 1) / Sloupcu + 1;
  grOblohy = new QTableWidget(std::max(1, radku), Sloupcu, pHlavni);
  grOblohy->setObjectName(QStringLiteral("grOblohy"));
  grOblohy->horizontalHeader()->hide();
  grOblohy->verticalHeader()->hide();
  grOblohy->horizontalHeader()->setDefaultSectionSize(SirkaSloupce);
  grOblohy->verticalHeader()->setDefaultSectionSize(VyskaRadku);
  grOblohy->setSelectionMode(QAbstractItemView::SingleSelection);
  grOblohy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grOblohy->setItemDelegate(new tBunkaOblohy(*this));
  connect(grOblohy, &QTableWidget::cellDoubleClicked, this, [this] { aOkExecute(); });
  btnOk->setShortcut(Qt::Key_F9);
  auto* sloupec = new QVBoxLayout(pHlavni);
  sloupec->setContentsMargins(0, 0, 0, 0);
  sloupec->addWidget(grOblohy);
  // Takes off the 6 pixels that the delegate leaves on each side, which makes a thumbnail 256 x
  // 64.
  fNacitani->Sirka = SirkaSloupce - 12;
  fNacitani->Vyska = VyskaRadku - 12;
  resize(836 + 20, 545);
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    resize(width(), std::min(height(), s->availableGeometry().height()));
  // The thumbnails arrive from the tasks; the grid shows them as they come.
  fObnova = new QTimer(this);
  fObnova->setInterval(50);
  // Tasks never touch the widgets; the form's thread asks for the version instead. Several
  // pictures finished within one interval cost a single repaint.
  connect(fObnova, &QTimer::timeout, this, [this] {
    const Integer verze = fNacitani->Verze;
    if (verze == fZobrazenaVerze) return;
    fZobrazenaVerze = verze;
    grOblohy->viewport()->update();
  });
}

TOblohaVyberForm::~TOblohaVyberForm() { ZrusNacitani(); }

// Call before showing, since the number is used when the queue is prepared. A negative number
// selects nothing.
void TOblohaVyberForm::Nastav(Integer aCisloOblohy) {
  VychoziCisloOblohy = aCisloOblohy;
  if (aCisloOblohy >= 0) grOblohy->setCurrentCell(aCisloOblohy / Sloupcu, aCisloOblohy % Sloupcu);
}

void TOblohaVyberForm::PripravPodklady() {
  QWriteLocker z(&fNacitani->Zamek);
  // The queue is filled once. A later showing keeps the cached thumbnails and goes on with the
  // numbers still waiting.
  if (!PodkladyPripraveny) {
    fNacitani->OblohyCache.clear();
    fNacitani->OblohyKNacteni.clear();
    for (Integer i = 0; i < tObloha::PocetSnimkuOblohy; ++i) fNacitani->OblohyKNacteni.push_back(i);
  }
  if (VychoziCisloOblohy >= 0) {
    auto& fronta = fNacitani->OblohyKNacteni;
    // The preselected picture moves to the front so that it is loaded first. If it has already
    // been taken, it is not in the queue and nothing moves.
    if (const auto it = std::find(fronta.begin(), fronta.end(), VychoziCisloOblohy); it != fronta.end()) {
      fronta.erase(it);
      fronta.push_front(VychoziCisloOblohy);
    }
    VychoziCisloOblohy = -1;
  }
  PodkladyPripraveny = true;
}

// The flag is replaced, not reset to false, since a reset would set tasks of the previous showing
// going again.
void TOblohaVyberForm::PredejPodkladyKeZpracovani() {
  // A new showing has tasks of its own; the earlier ones have been asked to stop.
  fZrusit = std::make_shared<std::atomic<bool>>(false);
  // Tasks beyond the pool's free threads wait their turn, and one that starts with the queue empty
  // returns at once. The pool deletes each task after its run.
  const int uloh = 2 * std::max(1, QThread::idealThreadCount());
  for (int i = 0; i < uloh; ++i) QThreadPool::globalInstance()->start(new tNacitaniUloha(fNacitani, fZrusit));
  fObnova->start();
}

// Can be called repeatedly, as happens when done() is followed by the destructor.
void TOblohaVyberForm::ZrusNacitani() {
  *fZrusit = true;
  fObnova->stop();
}

void TOblohaVyberForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  PripravPodklady();
  PredejPodkladyKeZpracovani();
}

void TOblohaVyberForm::done(int aVysledek) {
  ZrusNacitani();
  TVzorBezPaneluOkForm::done(aVysledek);
}

void TOblohaVyberForm::aOkExecute() {
  const Integer cislo = grOblohy->currentRow() * Sloupcu + grOblohy->currentColumn();
  // With no current cell, or one past the last picture, the dialog stays open and vyb_CisloOblohy
  // keeps its value.
  if (grOblohy->currentRow() < 0 || cislo < 0 || cislo >= tObloha::PocetSnimkuOblohy) return;
  vyb_CisloOblohy = cislo;
  NastavModalResult(mrOk);
}
