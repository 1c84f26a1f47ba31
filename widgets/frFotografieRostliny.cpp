/*
 * Loads the photos of one plant in a worker thread and lays them out as a horizontally scrolled
 * row of thumbnails. NactiFotky stops the former run, clears the strip, gathers the list and
 * starts a tFotoReader, which decodes one file after another and posts each index to the frame.
 * FotkaNactena then makes the thumbnail in the GUI thread, and KonecNacitani marks the plant as
 * loaded. The two threads share the reader's lists under its mutex. The run id, raised for each
 * new reader, tells current announcements from late ones. The strip keeps plain tFotka pointers
 * and never frees them, so the photos must outlive their thumbnails.
 */
#include "widgets/frFotografieRostliny.h"

#include "core/Zpravy.h"
#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "platform/Aplikace.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "resources/FotoCache.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int SirkaPaneluSipky = 25;

QImage NactiNahledFotkyStripu(const QString& aSoubor, int32_t aMaxSirka, int32_t aMaxVyska) {
  int32_t w = 0, h = 0;
  return NactiZmensenouFotku(aSoubor, aMaxSirka, aMaxVyska, true, w, h);
}

QToolButton* SipkaStripu(const QString& aJmeno, const QString& aNapoveda, Qt::ArrowType aSmer, QWidget* aRodic) {
  auto* b = new QToolButton(aRodic);
  b->setObjectName(aJmeno);
  b->setToolTip(aNapoveda);
  b->setArrowType(aSmer);
  // A held arrow keeps sending clicks, so the strip scrolls on until the button is released.
  b->setAutoRepeat(true);
  b->setAutoRepeatDelay(100);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return b;
}

}  // namespace

// ---- the worker

tFotoReader::tFotoReader(QObject* aOkno, Integer aIdReaderu, tNacitaniFotky aNacitani)
    : fOkno(aOkno), fIdReaderu(aIdReaderu), fNacitani(std::move(aNacitani)) {}

// A QThread must not be destroyed while it runs. Freeing a reader in the middle of a photo
// therefore blocks until that photo is decoded.
tFotoReader::~tFotoReader() {
  requestInterruption();
  wait();
}

// Takes no lock, and run reads both sizes without one, so this has to be called before start.
void tFotoReader::PozadovaneRozmery(Integer aMaxSirka, Integer aMaxVyska) {
  fMaxSirka = aMaxSirka;
  fMaxVyska = aMaxVyska;
}

void tFotoReader::PridejKNacteni(const QString& aSoubor, tFotka* aData) {
  QMutexLocker z(&cs);
  fNacist.emplace_back(aSoubor, aData);
}

QImage tFotoReader::DejNactenouFotku(Integer aPoradi) const {
  QMutexLocker z(&cs);
  if (aPoradi < 0 || aPoradi >= static_cast<Integer>(fNactene.size())) return {};
  return fNactene[static_cast<size_t>(aPoradi)];
}

// The same index serves fNacist and fNactene, because run stores one picture, possibly null, for
// each entry it goes through.
tFotka* tFotoReader::DejDataFotky(Integer aPoradi) const {
  QMutexLocker z(&cs);
  if (aPoradi < 0 || aPoradi >= static_cast<Integer>(fNacist.size())) return nullptr;
  return fNacist[static_cast<size_t>(aPoradi)].second;
}

Integer tFotoReader::PraveNacteneFoto() const {
  QMutexLocker z(&cs);
  return fPraveNacteneFoto;
}

void tFotoReader::run() {
  auto* frame = static_cast<TfrFotografieRostlinyFrame*>(fOkno);
  Integer n = 0;
  {
    QMutexLocker z(&cs);
    fPraveNacteneFoto = -1;
    // The count is fixed here, which is why entries added later are not loaded.
    n = static_cast<Integer>(fNacist.size());
  }
  const Integer id = fIdReaderu;
  for (;;) {
    QString soubor;
    {
      QMutexLocker z(&cs);
      // The index starts at -1 and names the last finished entry. With three entries the loop ends
      // once it reaches 2; with none it ends at once, and the end of the run is still announced.
      if (fPraveNacteneFoto >= n - 1 || isInterruptionRequested()) break;
      soubor = fNacist[static_cast<size_t>(fPraveNacteneFoto + 1)].first;
    }
    QImage obraz;
    try {
      // Decoding runs outside the lock, so the GUI thread can fetch finished pictures meanwhile.
      obraz = fNacitani(soubor, fMaxSirka, fMaxVyska);
    } catch (...) {
      // An exception must not leave run, as it would end the program. The null picture also keeps
      // later entries at their own index.
      obraz = QImage();
    }
    Integer hotovo = 0;
    {
      QMutexLocker z(&cs);
      // The picture is stored before its index is posted, so the frame finds it there when the
      // call arrives.
      fNactene.push_back(std::move(obraz));
      hotovo = ++fPraveNacteneFoto;
    }
    // Queued to the frame: dropped by Qt when the frame is gone.
    QMetaObject::invokeMethod(
        fOkno, [frame, hotovo, id] { frame->FotkaNactena(hotovo, id); }, Qt::QueuedConnection);
  }
  QMetaObject::invokeMethod(fOkno, [frame, id] { frame->KonecNacitani(id); }, Qt::QueuedConnection);
}

// ---- the frame

TfrFotografieRostlinyFrame::TfrFotografieRostlinyFrame(QWidget* aParent)
    : QWidget(aParent), fNacitani(&NactiNahledFotkyStripu) {
  setObjectName(QStringLiteral("frFotografieRostliny"));
  pFoto = new QWidget(this);
  pFoto->setObjectName(QStringLiteral("pFoto"));
  btnFotkyDoleva = SipkaStripu(QStringLiteral("aFotkyDoleva"), tr("Zobrazit předchozí fotografie"),
                               Qt::LeftArrow, pFoto);
  btnFotkyDoprava = SipkaStripu(QStringLiteral("aFotkyDoprava"), tr("Zobrazit další fotografie"),
                                Qt::RightArrow, pFoto);
  // 23 pixels of button and the layout's spacing of 2 make up the 25 pixels of an arrow column.
  btnFotkyDoleva->setFixedWidth(SirkaPaneluSipky - 2);
  btnFotkyDoprava->setFixedWidth(SirkaPaneluSipky - 2);
  FotoAreaOuter = new QWidget(pFoto);
  FotoAreaOuter->setObjectName(QStringLiteral("FotoAreaOuter"));
  FotoArea = new QWidget(FotoAreaOuter);
  FotoArea->setObjectName(QStringLiteral("FotoArea"));
  auto* l = new QHBoxLayout(pFoto);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  l->addWidget(btnFotkyDoleva);
  l->addWidget(FotoAreaOuter, 1);
  l->addWidget(btnFotkyDoprava);
  auto* hlavni = new QHBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(pFoto);

  TimerFoto = new QTimer(this);
  TimerFoto->setObjectName(QStringLiteral("TimerFoto"));
  TimerFoto->setSingleShot(true);
  TimerFoto->setInterval(500);
  // ObnovFotky starts this timer. Each call stops it first, so several calls within half a second
  // end in a single load.
  connect(TimerFoto, &QTimer::timeout, this, SHlasenimChyb([this] { NactiFotky(false); }));

  mObrazek = new QMenu(this);
  mObrazek->setObjectName(QStringLiteral("mObrazek"));
  QAction* kopirovat = mObrazek->addAction(tr("&Kopírovat do schránky"));
  kopirovat->setObjectName(QStringLiteral("aKopirovat"));
  connect(kopirovat, &QAction::triggered, this, SHlasenimChyb([this] { KopirujDoSchranky(fFotkaMenu); }));

  connect(btnFotkyDoleva, &QToolButton::clicked, this,
          [this] { Posun(std::max(5, FotoArea->height() / 5)); });
  connect(btnFotkyDoprava, &QToolButton::clicked, this,
          [this] { Posun(-std::max(5, FotoArea->height() / 5)); });
  // The frame watches both widgets for resizing: the outer area to fit and clamp the strip, the
  // panel to reload thumbnails for a new height.
  FotoAreaOuter->installEventFilter(this);
  pFoto->installEventFilter(this);
  OldPanelHeight = pFoto->height();
  UpravSipky();
}

TfrFotografieRostlinyFrame::~TfrFotografieRostlinyFrame() {
  // The workers post to this frame: all of them end before it goes.
  ZastavReader();
  fVyrazene.clear();
}

void TfrFotografieRostlinyFrame::Nastav(tKliknutiNaFotku aFotkyKliknuti, bool aAutoKliknoutNaPrvni) {
  fFotkyKliknuti = std::move(aFotkyKliknuti);
  fFotkyAutoKliknoutNaPrvni = aAutoKliknoutNaPrvni;
}

void TfrFotografieRostlinyFrame::NechNacistFotky(Integer aRostlina, const tProjekt* aProjekt,
                                                 bool aVynutitNacteniStejneRostliny, tZdrojeFotek aZdroje,
                                                 tTypyFotekSet aPovoleneTypy) {
  UkonciNacitaniFotek();
  fRostlina = aRostlina;
  fProjekt = aProjekt;
  fZdroje = aZdroje;
  fPovoleneTypy = aPovoleneTypy;
  FotkyVstupniSeznam.reset();
  NactiFotky(aVynutitNacteniStejneRostliny);
}

void TfrFotografieRostlinyFrame::NechNacistFotky(Integer aRostlina, const tListOfFotka& aSeznamFotek) {
  UkonciNacitaniFotek();
  fRostlina = aRostlina;
  FotkyVstupniSeznam = std::make_unique<tListOfFotka>(aSeznamFotek);
  NactiFotky(false);
}

void TfrFotografieRostlinyFrame::ObnovFotky(bool aNacistNove) {
  TimerFoto->stop();
  // With -1 here the timer's unforced NactiFotky does not take the plant for already loaded.
  FotkyNactenyPro = -1;
  FotkyX = 0;
  ZastavReader();
  OdstranNahledy();
  UpravSipky();
  if (aNacistNove) TimerFoto->start();
}

void TfrFotografieRostlinyFrame::UkonciNacitaniFotek() {
  if (FotoReader) FotoReader->Ukonci();
}

void TfrFotografieRostlinyFrame::ZastavReader() {
  if (!FotoReader) return;
  FotoReader->Ukonci();
  // The photo being decoded is not waited for: the stopped run is freed when it ends,
  // and what it still announces carries an old id.
  tFotoReader* r = FotoReader.get();
  // Only ownership moves; the object stays at its address, so r remains valid for the lambda and
  // the connection below.
  fVyrazene.push_back(std::move(FotoReader));
  const auto uvolni = [this, r] {
    std::erase_if(fVyrazene, [r](const auto& v) { return v.get() == r; });
  };
  // finished is emitted in the worker thread. The queued connection moves the release to the GUI
  // thread, which owns fVyrazene.
  connect(r, &QThread::finished, this, uvolni, Qt::QueuedConnection);
  // A run that ended before the connection was made will not signal again, so it is released right
  // away. If both paths happen, the second finds nothing to erase.
  if (r->isFinished() || !r->isRunning()) uvolni();
}

void TfrFotografieRostlinyFrame::OdstranNahledy() {
  for (QLabel* n : FotkyObj) delete n;
  FotkyObj.clear();
}

void TfrFotografieRostlinyFrame::NactiFotky(bool aVynutit) {
  // The plant already shown is not loaded again unless forced, as after a change of height.
  if (!aVynutit && fRostlina == FotkyNactenyPro) return;
  ZastavReader();
  OdstranNahledy();
  FotoArea->move(0, 0);
  FotkyX = 0;
  // The gap follows the strip's height: 120 pixels give 10, while 240 would give 20 and is cut to
  // 16.
  fMezeraMeziFotkami = std::clamp(FotoAreaOuter->height() / 12, 1, 16);
  UpravSipky();
  FotkyNactenyPro = -1;
  // Remembered apart from FotkyNactenyPro, which takes this value only when the end of the run is
  // announced.
  FotkySeNacitajiPro = fRostlina;
  if (fRostlina < 0) return;

  tListOfFotka fotky;
  if (FotkyVstupniSeznam) {
    fotky = *FotkyVstupniSeznam;
  } else if (Dreviny) {
    tDrevina d;
    Dreviny->RStrom(fRostlina, d, fProjekt ? fProjekt->DejDrevinyMale() : nullptr);
    fotky = DejFotografieRostliny(d, fZdroje);
  }
  // An empty set means no filter; testing against it would drop every photo.
  if (!fPovoleneTypy.Empty())
    std::erase_if(fotky, [this](const tFotka* f) { return !fPovoleneTypy.Contains(f->fTyp); });
  if (fotky.empty()) return;

  // The id is raised before the new reader exists, so calls still queued from an older run no
  // longer match.
  ++FotoReaderId;
  FotoReader = std::make_unique<tFotoReader>(this, FotoReaderId, fNacitani);
  // The box is twice as wide as the panel is high: a panel of 100 pixels asks for at most 200 by
  // 100.
  FotoReader->PozadovaneRozmery(2 * pFoto->height(), pFoto->height());
  for (tFotka* f : fotky) FotoReader->PridejKNacteni(f->Soubor(), f);
  FotoReader->start();
}

void TfrFotografieRostlinyFrame::FotkaNactena(Integer aPoradi, Integer aIdReaderu) {
  // The reader is tested as well as the id, because ZastavReader empties FotoReader without
  // changing the id.
  if (aIdReaderu != FotoReaderId || !FotoReader) return;
  const QImage obraz = FotoReader->DejNactenouFotku(aPoradi);
  // A failed photo gets no thumbnail, so thumbnail numbers can differ from the reader's. If the
  // second of three fails, thumbnails 0 and 1 show entries 0 and 2.
  if (obraz.isNull()) return;
  tFotka* fotka = FotoReader->DejDataFotky(aPoradi);
  auto* nahled = new QLabel(FotoArea);
  nahled->setPixmap(QPixmap::fromImage(obraz));
  nahled->resize(obraz.size());
  if (FotkyX > 0) FotkyX += fMezeraMeziFotkami;
  nahled->move(FotkyX, (FotoArea->height() - obraz.height()) / 2);
  nahled->setCursor(Qt::PointingHandCursor);
  nahled->setToolTip(fotka->Fotky()->Jmeno() + QStringLiteral(" - ") + NazevTypuFotky(fotka->fTyp));
  // Clicks, the context menu and ZobrazeneFotky get the photo back from this property, so its name
  // and the void pointer type must match there.
  nahled->setProperty("fotka", QVariant::fromValue(static_cast<void*>(fotka)));
  nahled->installEventFilter(this);
  nahled->show();
  FotkyObj.push_back(nahled);
  const int obrazovka = screen() ? screen()->geometry().width() : 1920;
  // The area grows by whole screen widths, not with each photo. On a 1920-pixel screen a thumbnail
  // ending at 2000 gives 2000 / 1920 + 1 = 2, so the area becomes 3840 wide.
  const int k = (nahled->geometry().right() + 1) / obrazovka + 1;
  if (FotoArea->width() < k * obrazovka) FotoArea->resize(k * obrazovka, FotoArea->height());
  // FotkyX is the width taken by the thumbnails, without a gap at the end. Scrolling and the
  // arrows use it, not the wider FotoArea.
  FotkyX = nahled->geometry().right() + 1;
  UpravSipky();
  if (fOverlayFotky) fOverlayFotky(fotka);
  // This is the first thumbnail to appear, which is not the first entry of the list if that one
  // failed to load.
  if (fFotkyAutoKliknoutNaPrvni && FotkyObj.size() == 1 && fFotkyKliknuti) fFotkyKliknuti(fotka);
}

void TfrFotografieRostlinyFrame::NastavOverlay(Integer aPoradi, const QImage& aOverlay) {
  if (aPoradi < 0 || aPoradi >= PocetNahledu()) return;
  QLabel* nahled = Nahled(aPoradi);
  auto* znacka = nahled->findChild<QLabel*>(QStringLiteral("overlay"), Qt::FindDirectChildrenOnly);
  if (aOverlay.isNull()) {
    delete znacka;
    return;
  }
  if (!znacka) {
    // The mark is a child of the thumbnail, so it moves with it and is deleted with it.
    znacka = new QLabel(nahled);
    znacka->setObjectName(QStringLiteral("overlay"));
    // Clicks go through to the thumbnail.
    znacka->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  znacka->setPixmap(QPixmap::fromImage(aOverlay));
  znacka->resize(aOverlay.size());
  znacka->move((nahled->width() - aOverlay.width()) / 2, (nahled->height() - aOverlay.height()) / 2);
  znacka->show();
}

QImage TfrFotografieRostlinyFrame::Overlay(Integer aPoradi) const {
  if (aPoradi < 0 || aPoradi >= PocetNahledu()) return {};
  const auto* znacka = Nahled(aPoradi)->findChild<QLabel*>(QStringLiteral("overlay"), Qt::FindDirectChildrenOnly);
  return znacka ? znacka->pixmap().toImage() : QImage();
}

void TfrFotografieRostlinyFrame::KonecNacitani(Integer aIdReaderu) {
  if (aIdReaderu != FotoReaderId) return;
  FotkyNactenyPro = FotkySeNacitajiPro;
  UpravSipky();
}

tListOfFotka TfrFotografieRostlinyFrame::ZobrazeneFotky() const {
  tListOfFotka fotky;
  for (const QLabel* n : FotkyObj) fotky.push_back(static_cast<tFotka*>(n->property("fotka").value<void*>()));
  return fotky;
}

void TfrFotografieRostlinyFrame::KlikniNaDalsiFotku(tFotka* aAktualniFotka, Integer aPosun) {
  if (!aAktualniFotka || FotkyObj.empty()) return;
  const tListOfFotka fotky = ZobrazeneFotky();
  const auto i = std::find(fotky.begin(), fotky.end(), aAktualniFotka);
  if (i == fotky.end()) return;
  const auto n = static_cast<Integer>(fotky.size());
  // The remainder is negative for a negative sum in C++, hence the second + n. With five photos,
  // one step back from index 0 gives (-1 + 5) % 5 = 4.
  const Integer dalsi = ((static_cast<Integer>(i - fotky.begin()) + aPosun) % n + n) % n;
  if (fFotkyKliknuti) fFotkyKliknuti(fotky[static_cast<size_t>(dalsi)]);
}

void TfrFotografieRostlinyFrame::UpravSipky() {
  const int viewport = FotoAreaOuter->width();
  // When the thumbnails fit into the visible width both arrows are off. Otherwise each is on while
  // something lies hidden on its side.
  const bool sirsi = FotkyX > viewport;
  btnFotkyDoleva->setEnabled(sirsi && FotoArea->x() < 0);
  btnFotkyDoprava->setEnabled(sirsi && FotoArea->x() + FotkyX > viewport);
}

void TfrFotografieRostlinyFrame::Posun(Integer aO) {
  const int viewport = FotoAreaOuter->width();
  // With 1000 pixels of thumbnails in a 400-pixel view the position stays between -600 and 0. A
  // row that fits has both limits at 0 and stays at the left edge.
  FotoArea->setGeometry(std::clamp(FotoArea->x() + aO, std::min(0, viewport - FotkyX), 0), 0, FotoArea->width(),
                        FotoAreaOuter->height());
  UpravSipky();
}

void TfrFotografieRostlinyFrame::KopirujDoSchranky(tFotka* aFotka) {
  if (!aFotka) return;
  int32_t w = 0, h = 0;
  // Reads the file again, as the thumbnail holds only the reduced picture.
  const QImage obraz = NactiZmensenouFotku(aFotka->Soubor(), 4000, 4000, false, w, h);
  if (obraz.isNull()) return;
  QApplication::clipboard()->setImage(obraz);
}

bool TfrFotografieRostlinyFrame::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == FotoAreaOuter && aUdalost->type() == QEvent::Resize) {
    FotoArea->resize(std::max(FotoArea->width(), FotoAreaOuter->width()), FotoAreaOuter->height());
    // A move by 0 clamps the position to the new width and refreshes the arrows.
    Posun(0);
  } else if (aObjekt == pFoto && aUdalost->type() == QEvent::Resize && pFoto->height() != OldPanelHeight) {
    // Stored before the reload, so that a further resize event with the same height does not start
    // another one.
    OldPanelHeight = pFoto->height();
    // The thumbnails are made for the strip's height.
    if (fRostlina >= 0 && (FotkyNactenyPro >= 0 || FotoReader)) NactiFotky(true);
  } else if (auto* nahled = qobject_cast<QLabel*>(aObjekt); nahled && nahled->parent() == FotoArea) {
    auto* fotka = static_cast<tFotka*>(nahled->property("fotka").value<void*>());
    if (aUdalost->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(aUdalost)->button() == Qt::LeftButton && fFotkyKliknuti) {
      ObsluhaSHlasenimChyb([&] {
        fFotkyKliknuti(fotka);
        return true;
      });
      return true;
    }
    if (aUdalost->type() == QEvent::ContextMenu) {
      // Set only while the menu is open, since the copy action takes its photo from here; exec
      // returns after the chosen action has run.
      fFotkaMenu = fotka;
      mObrazek->exec(static_cast<QContextMenuEvent*>(aUdalost)->globalPos());
      fFotkaMenu = nullptr;
      return true;
    }
  }
  return QWidget::eventFilter(aObjekt, aUdalost);
}
