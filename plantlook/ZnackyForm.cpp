/*
 * Shows the shared list of user symbols as a scrolled grid of previews and runs the dialogs that
 * add, copy, describe, edit, delete or choose one. The grid keeps the column count and the
 * selected index; the window sets them in Rozvrhni, and the grid reports a new selection through
 * PoVyberu, which refreshes the actions. Confirmed changes go into UzivatelskeZnacky() and set its
 * Zmenen. To choose a symbol, Vyber must be called before ShowModal, because showEvent uses the
 * stored id and hideEvent ends the choosing mode.
 */
#include "plantlook/ZnackyForm.h"

#include "canvas/Kresleni2DBitmapy.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlinZnacky.h"
#include "plantlook/ZnackaDialogy.h"
#include "plantlook/ZnackaFraktForm.h"
#include "plantlook/ZnackaNormForm.h"
#include "plantlook/ZnackaObrazkovaForm.h"
#include "plantlook/ZnackyRostlin.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Cells repeat every 100 + 1 = 101 pixels. Hit test, cell rectangles and grid size must share this
// step, or clicks would miss the drawn cells.
constexpr int StranaBunky = 100;
constexpr int SirkaCary = 1;
// The selection outlives the window, as the window of the list does.
int PosledniVybrany = -1;

}  // namespace

// The grid of previews: symbol i in column i mod C, row i div C.
class tMrizkaZnacek : public QWidget {
public:
  explicit tMrizkaZnacek(QWidget* aParent) : QWidget(aParent) { setFocusPolicy(Qt::StrongFocus); }

  int Sloupcu = 1;
  int Vybrany = -1;
  std::function<void()> PoVyberu, PriDvojkliku;

  // With 4 columns the point (250, 120) gives column 2, row 1 and so index 6. The line's pixel
  // counts to the cell before it; the empty rest of the last row gives −1.
  int IndexNa(const QPoint& aBod) const {
    const int s = aBod.x() / (StranaBunky + SirkaCary), r = aBod.y() / (StranaBunky + SirkaCary);
    if (s < 0 || s >= Sloupcu || r < 0) return -1;
    const int i = r * Sloupcu + s;
    return i < UzivatelskeZnacky().Pocet() ? i : -1;
  }
  // The inverse of IndexNa: with 4 columns, index 6 starts at (202, 101).
  QRect Bunka(int i) const {
    return {(i % Sloupcu) * (StranaBunky + SirkaCary), (i / Sloupcu) * (StranaBunky + SirkaCary), StranaBunky,
            StranaBunky};
  }

protected:
  void paintEvent(QPaintEvent*) override {
    {
      // Each painter ends with its block, since Qt allows one active painter per widget and
      // ZobrazProNahled is handed the widget itself. The fill stays visible as the lines between
      // cells.
      QPainter p(this);
      p.fillRect(rect(), palette().color(QPalette::Mid));
    }
    tSrafovaniVPudoryseObj srafovani;
    srafovani.NastavPlnouBarvu(0xFF008000u, 0.5f);
    const TColor vyber = SmichejBarvy(PrevedQColor(palette().color(QPalette::Highlight)), 0xFFFFFF, 60);
    for (int i = 0; i < UzivatelskeZnacky().Pocet(); ++i) {
      const QRect r = Bunka(i);
      {
        QPainter p(this);
        // TColor holds red in the lowest byte, so the channels are taken apart in that order.
        p.fillRect(r, i == Vybrany ? QColor(vyber & 0xFF, (vyber >> 8) & 0xFF, (vyber >> 16) & 0xFF) : QColor(Qt::white));
      }
      // Radius 45 of a cell of 100.
      UzivatelskeZnacky().Znacka(i)->ZobrazProNahled(this, r, &srafovani, 0.45);
    }
  }
  // Any button selects, the right one too, so the context menu acts on the symbol under the
  // pointer. A click past the last symbol keeps the old selection.
  void mousePressEvent(QMouseEvent* e) override {
    const int i = IndexNa(e->position().toPoint());
    if (i < 0) return;
    Vybrany = i;
    update();
    if (PoVyberu) PoVyberu();
  }
  // The press that starts a double click has already selected the symbol the callback works on.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (IndexNa(e->position().toPoint()) >= 0 && PriDvojkliku) PriDvojkliku();
  }
  // A move that would leave the list is dropped and the selection stays. With nothing selected
  // (−1), Right gives 0 and so selects the first symbol.
  void keyPressEvent(QKeyEvent* e) override {
    const int n = UzivatelskeZnacky().Pocet();
    int i = Vybrany;
    switch (e->key()) {
      case Qt::Key_Left: --i; break;
      case Qt::Key_Right: ++i; break;
      case Qt::Key_Up: i -= Sloupcu; break;
      case Qt::Key_Down: i += Sloupcu; break;
      default: QWidget::keyPressEvent(e); return;
    }
    if (n == 0 || i < 0 || i >= n) return;
    Vybrany = i;
    update();
    if (PoVyberu) PoVyberu();
  }

private:
  static TColor PrevedQColor(const QColor& c) { return c.red() | c.green() << 8 | c.blue() << 16; }
};

TZnackyForm::TZnackyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Uživatelské značky dřevin"));
  NastavKontextNapovedy(*this, 9);
  btnOk->setText(tr("&Použít"));
  btnStorno->setText(tr("Zavřít"));
  fPlocha = new QScrollArea(pHlavni);
  // Rozvrhni sizes the grid itself; a resizable widget would be stretched by the scroll area
  // instead.
  fPlocha->setWidgetResizable(false);
  fPlocha->setMinimumSize(4 * (StranaBunky + SirkaCary) + 24, 3 * (StranaBunky + SirkaCary) + 4);
  // The viewport is watched rather than the window, because a scroll bar changes its width too.
  fPlocha->viewport()->installEventFilter(this);
  Grid = new tMrizkaZnacek(fPlocha);
  Grid->setObjectName(QStringLiteral("Grid"));
  fPlocha->setWidget(Grid);
  Grid->PoVyberu = [this] { PovolAkce(); };
  // fVybira is read at the click, as Vyber is called only after construction.
  Grid->PriDvojkliku = [this] {
    if (fVybira)
      aPouzitExecute();
    else
      aUpravitExecute();
  };
  xPopis = new QLabel(pHlavni);
  xPopis->setObjectName(QStringLiteral("xPopis"));

  auto* upravy = new QVBoxLayout;
  // The button triggers the action and copies its enabled state on every change, so PovolAkce need
  // only set the actions. The button's name swaps the leading letter: aPridat gives btnPridat.
  const auto akce = [&](const char* aJmeno, const char* aText, QKeySequence aKlavesa, auto aObsluha) {
    QAction* a = VytvorAkci(this, aJmeno, tr(aText), {}, aKlavesa);
    connect(a, &QAction::triggered, this, aObsluha);
    auto* b = new QPushButton(a->text(), pHlavni);
    b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(aJmeno).mid(1));
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    upravy->addWidget(b);
    return a;
  };
  aPridat = akce("aPridat", QT_TR_NOOP("&Přidat"), QKeySequence(Qt::Key_Insert), [this] { aPridatExecute(); });
  aPridatKopii = akce("aPridatKopii", QT_TR_NOOP("Přidat kopii"), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
                      [this] { aPridatKopiiExecute(); });
  aPridatKopii->setToolTip(tr("Přidat kopii vybrané značky"));
  aUpravit =
      akce("aUpravit", QT_TR_NOOP("&Upravit"), QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { aUpravitExecute(); });
  aOdstranit =
      akce("aOdstranit", QT_TR_NOOP("O&dstranit"), QKeySequence(Qt::Key_Delete), [this] { aOdstranitExecute(); });
  aPopis = akce("aPopis", QT_TR_NOOP("Pop&is značky..."), QKeySequence(), [this] { aPopisExecute(); });
  upravy->addStretch(1);
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction* a : {aPopis, aPridat, aPridatKopii, aUpravit, aOdstranit}) Grid->addAction(a);

  auto* vlevo = new QVBoxLayout;
  vlevo->addWidget(fPlocha, 1);
  vlevo->addWidget(xPopis);
  auto* m = new QHBoxLayout(pHlavni);
  m->addLayout(vlevo, 1);
  m->addLayout(upravy);
}

// Only stores the request; showEvent carries it out. An id of 0 or less preselects nothing.
void TZnackyForm::Vyber(SmallInt aPosledniId) {
  fChceID = aPosledniId;
  fVybira = true;
}

int TZnackyForm::Vybrany() const { return Grid->Vybrany; }

// An index outside the list is ignored, so this cannot clear the selection.
void TZnackyForm::NastavVybrany(int aIndex) {
  if (aIndex < 0 || aIndex >= UzivatelskeZnacky().Pocet()) return;
  Grid->Vybrany = aIndex;
  Grid->update();
  PovolAkce();
}

int TZnackyForm::Sloupcu() const { return Grid->Sloupcu; }

// The last column needs no line after it, hence the added SirkaCary: width 403 gives 404 / 101 = 4
// columns, 402 gives 3. Nine symbols in 4 columns take 8 / 4 + 1 = 3 rows.
tRozmeryMrizky RozmeryMrizky(int aSirka, int aPocet) {
  const int sloupcu = std::max(1, (aSirka + SirkaCary) / (SirkaCary + StranaBunky));
  return {sloupcu, std::max(1, (aPocet - 1) / sloupcu + 1)};
}

// Must run after the symbol count or the viewport width changes. The columns are set first,
// because Bunka depends on them.
void TZnackyForm::Rozvrhni() {
  const int n = UzivatelskeZnacky().Pocet();
  const tRozmeryMrizky r = RozmeryMrizky(fPlocha->viewport()->width(), n);
  Grid->Sloupcu = r.Sloupcu;
  Grid->resize(Grid->Sloupcu * (StranaBunky + SirkaCary), r.Radku * (StranaBunky + SirkaCary));
  // After the last symbol is deleted the selection moves to the new last one; an empty list gives
  // −1.
  if (Grid->Vybrany >= n) Grid->Vybrany = n - 1;
  if (Grid->Vybrany >= 0) fPlocha->ensureVisible(Grid->Bunka(Grid->Vybrany).center().x(), Grid->Bunka(Grid->Vybrany).center().y(), 50, 50);
  Grid->update();
  PovolAkce();
}

// Expects a selection within the list, which Rozvrhni ensures before calling. Adding stays enabled
// without a selection.
void TZnackyForm::PovolAkce() {
  const tZnacka* z = Vybrany() >= 0 ? UzivatelskeZnacky().Znacka(Vybrany()) : nullptr;
  for (QAction* a : {aUpravit, aOdstranit, aPridatKopii, aPopis}) a->setEnabled(z != nullptr);
  btnOk->setEnabled(z && fVybira && isModal());
  xPopis->setText(z ? z->Popis : QString());
}

void TZnackyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The remembered index may lie beyond a list that has shrunk since; Rozvrhni brings it back in
  // range.
  if (Grid->Vybrany < 0) Grid->Vybrany = PosledniVybrany;
  Rozvrhni();
  // The requested id wins over the remembered index; an id not in the list leaves that index.
  // Clearing it keeps a later showing from jumping back.
  if (fChceID > 0) {
    for (int i = 0; i < UzivatelskeZnacky().Pocet(); ++i)
      if (UzivatelskeZnacky().Znacka(i)->id == fChceID) Grid->Vybrany = i;
    fChceID = 0;
    Rozvrhni();
  }
  btnOk->setVisible(fVybira);
  PovolAkce();
  Grid->setFocus();
}

// Choosing mode lasts for one showing, while vyb_ID survives for the caller to read.
void TZnackyForm::hideEvent(QHideEvent* aUdalost) {
  PosledniVybrany = Grid->Vybrany;
  fVybira = false;
  TVzorBezPaneluOkForm::hideEvent(aUdalost);
}

bool TZnackyForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == fPlocha->viewport() && aUdalost->type() == QEvent::Resize) Rozvrhni();
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

// AkceOK starts false, so a kind without an editor counts as cancelled. The casts rely on
// TypZnacky matching the object's class.
void TZnackyForm::UpravZnacku(tZnacka& aZnacka) {
  AkceOK = false;
  switch (aZnacka.TypZnacky) {
    case zn_Normalni: {
      TZnackaNormForm editor(this);
      editor.Nastav(static_cast<tNormalniZnacka*>(&aZnacka));
      AkceOK = editor.ShowModal() == mrOk;
      break;
    }
    case zn_Fraktalni: {
      TZnackaFraktForm editor(this);
      editor.Nastav(static_cast<tFraktalniZnacka*>(&aZnacka));
      AkceOK = editor.ShowModal() == mrOk;
      break;
    }
    case zn_Obrazkova: {
      TZnackaObrazkovaForm editor(this);
      editor.Nastav(static_cast<tObrazkovaZnacka*>(&aZnacka));
      AkceOK = editor.ShowModal() == mrOk;
      break;
    }
    default: break;
  }
}

// The new symbol belongs to this method until both dialogs end with OK; cancelling either frees it
// and leaves the list untouched. A copy takes its source's kind and skips the type dialog.
void TZnackyForm::Pridej(tZnacka* aZdroj) {
  Byte typ = aZdroj ? aZdroj->TypZnacky : zn_Zadna;
  if (!aZdroj) {
    TZnackaVyberTypuForm vyber(this);
    if (vyber.ShowModal() != mrOk) return;
    typ = static_cast<Byte>(vyber.vyb_typ);
  }
  std::unique_ptr<tZnacka> nova = VytvorZnacku(typ);
  if (!nova) return;
  if (aZdroj) nova->CopyFrom(*aZdroj);
  TZnackaPopisForm popis(this);
  popis.NASTAV(nova.get());
  AkceOK = popis.ShowModal() == mrOk;
  // The editor overwrites AkceOK, so the next test covers both dialogs.
  if (AkceOK) UpravZnacku(*nova);
  if (!AkceOK) return;
  tZnacky& znacky = UzivatelskeZnacky();
  nova->id = znacky.DejNoveID();
  znacky.Pridej(std::move(nova));
  znacky.Zmenen = true;
  Grid->Vybrany = znacky.Pocet() - 1;
  Rozvrhni();
}

void TZnackyForm::aPridatExecute() { Pridej(nullptr); }

// Without a selection this becomes a plain addition with the type dialog.
void TZnackyForm::aPridatKopiiExecute() {
  Pridej(Vybrany() >= 0 ? UzivatelskeZnacky().Znacka(Vybrany()) : nullptr);
}

void TZnackyForm::aUpravitExecute() {
  if (Vybrany() < 0) return;
  UpravZnacku(*UzivatelskeZnacky().Znacka(Vybrany()));
  if (!AkceOK) return;
  UzivatelskeZnacky().Zmenen = true;
  Grid->update();
}

void TZnackyForm::aPopisExecute() {
  if (Vybrany() < 0) return;
  TZnackaPopisForm popis(this);
  popis.NASTAV(UzivatelskeZnacky().Znacka(Vybrany()));
  AkceOK = popis.ShowModal() == mrOk;
  if (!AkceOK) return;
  UzivatelskeZnacky().Zmenen = true;
  // Refreshes the description shown under the grid.
  PovolAkce();
}

void TZnackyForm::aOdstranitExecute() {
  if (Vybrany() < 0) return;
  tZnacky& znacky = UzivatelskeZnacky();
  const QString otazka =
      Format(tr("Opravdu chcete trvale odstranit vybranou značku (popis: %s)?"), {znacky.Znacka(Vybrany())->Popis}) +
      QStringLiteral("\r\r") +
      tr("Pokud tato značka již byla použita v nějakém projektu, bude nahrazena standardní značkou nebo "
         "jinou uživatelskou značkou, která v budoucnu dostane přidělen stejný kód (to se může stát jen v "
         "případě, že odstraníte poslední značku v seznamu).");
  if (OtazkaAnoNe(otazka) != 1) return;
  znacky.Odeber(Vybrany());
  znacky.Zmenen = true;
  // The selected index now means the following symbol, or lies past the end and needs correcting.
  Rozvrhni();
}

void TZnackyForm::aPouzitExecute() {
  if (Vybrany() < 0 || !fVybira) return;
  vyb_ID = UzivatelskeZnacky().Znacka(Vybrany())->id;
  NastavModalResult(mrOk);
}

// On cancel aId keeps the caller's value.
bool VyberUzivatelskouZnacku(QWidget* aRodic, SmallInt& aId) {
  TZnackyForm okno(aRodic);
  okno.Vyber(aId);
  if (okno.ShowModal() != mrOk) return false;
  aId = okno.vyb_ID;
  return true;
}
