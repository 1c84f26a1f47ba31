/*
 * Keeps a list of ready-made wall objects, reads and writes it as a file with a signature and a
 * version, and lets the user pick one from a grid of previews. One shared archive, reached through
 * ArchivObjektuNaZdi, serves both the file methods and the window. The window identifies an item
 * by its index, computed from column and row, so the index must be taken again whenever the number
 * of columns changes. On acceptance it only stores the index in vyb_Index and ends with mrOk; the
 * caller makes its own copy of the item.
 */
#include "editors/ObjektyNaZdiArchiv.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Format.h"
#include "core/Soubory.h"
#include "core/VerzeSouboru.h"
#include "core/Zpravy.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "resources/Katalogy.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace {

constexpr char Podpis[4] = {'O', 'n', 'Z', 0x1A};
constexpr uint16_t VerzeArchivu = 625;
constexpr int VelikostBunky = 120;

}  // namespace

// Reads in the order in which Put writes; the two must change together.
void tObjektNaZdiArchiv::Get(TStream& s) {
  fPoradi = s.ReadValue<int32_t>();
  fObjektNaZdi.Get(s);
}

void tObjektNaZdiArchiv::Put(TStream& s) const {
  s.WriteValue<int32_t>(fPoradi);
  fObjektNaZdi.Put(s);
}

// Appends to Polozky without clearing it, which NactiZeSouboru does beforehand. A count of zero or
// less reads nothing.
void tObjektyNaZdiArchiv::Get(TStream& s) {
  const int32_t pocet = s.ReadValue<int32_t>();
  if (pocet <= 0) return;
  // The count comes from the stream, so it goes through this check before it drives the loop.
  s.OverZbyvajici(pocet);
  for (int32_t i = 0; i < pocet; ++i) {
    auto p = std::make_unique<tObjektNaZdiArchiv>();
    p->Get(s);
    // An item joins the list only once it has been read whole; if Get raises, the items before it
    // stay.
    Polozky.push_back(std::move(p));
  }
}

void tObjektyNaZdiArchiv::Put(TStream& s) const {
  s.WriteValue<int32_t>(Count());
  for (const auto& p : Polozky) p->Put(s);
}

void tObjektyNaZdiArchiv::NactiZeSouboru(const QString& aSoubor) {
  Polozky.clear();
  // A missing file is no error: the archive is simply empty.
  if (!QFileInfo::exists(aSoubor)) return;
  try {
    TFileStream s(aSoubor, TFileStream::fmOpenRead);
    // Zeroed beforehand, so a file too short for the signature fails the comparison instead of
    // being judged on random bytes.
    uint8_t hlavicka[10] = {};
    s.Read(hlavicka, sizeof hlavicka);
    if (std::memcmp(hlavicka, Podpis, sizeof Podpis) != 0) return;
    // The version is stored low byte first: 625 is 0x71, 0x02. It has to be set on the stream
    // before Get, so that the items are read under the version they were written with.
    NastavVerziSouboru(s, static_cast<uint16_t>(hlavicka[4] | hlavicka[5] << 8), hlavicka[6]);
    Get(s);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    ZobrazZpravu(
        Format(tr("Při načítání archivu oken, dveří atd. ze souboru %0:s došlo k chybě: %1:s."), {aSoubor, e.Message}));
  }
}

void tObjektyNaZdiArchiv::ZapisDoSouboru(const QString& aSoubor) const {
  // Must precede the opening below, which creates the file anew and would lose the old contents.
  ZalohujSoubor(aSoubor, false, false);
  TFileStream s(aSoubor, TFileStream::fmCreate);
  s.WriteBuffer(Podpis, sizeof Podpis);
  s.WriteValue<uint16_t>(VerzeArchivu);
  s.WriteValue<uint8_t>(0);
  // Fills the header up to the ten bytes that NactiZeSouboru reads: 4 of signature, 2 of version,
  // 1 and these 3.
  for (int i = 0; i < 3; ++i) s.WriteValue<uint8_t>(0);
  Put(s);
}

tObjektyNaZdiArchiv& ArchivObjektuNaZdi() {
  // Created empty at the first call and shared by all callers until the program ends.
  static tObjektyNaZdiArchiv archiv;
  return archiv;
}

// ---- the archive window

namespace {

// The object's first copy fitted into the square cell with a margin of a twentieth.
QImage NahledPolozky(const tObjektNaZdi& o, int aVelikost, QColor aPozadi) {
  QImage obraz(aVelikost, aVelikost, QImage::Format_ARGB32_Premultiplied);
  tPlatno platno;
  platno.PripravProPainter(&obraz, obraz.rect(), true, true);
  const int okraj = std::max(0, aVelikost / 20), vnitrek = aVelikost - 2 * okraj;
  const Double W = o.SirkaObjektuCelkem(), H = o.VyskaObjektuCelkem();
  // The smaller of the two scales, so the whole object fits. The floor of 0.1 prevents division by
  // zero. A size of 112 leaves 102 inside the margins, and an object 1.2 by 1.4 gets about 72.9
  // pixels per metre, limited by its height.
  const Double k = std::min(vnitrek / std::max(W, 0.1), vnitrek / std::max(H, 0.1));
  platno.Meritko = 100;
  // Negative because heights grow upwards while pixel rows grow downwards.
  platno.fKX = k, platno.fKY = -k;
  // These limits and the line widths below come after the scale, since they are worked out from
  // it.
  platno.BezierNLQ1 = platno.TransPrj(1) * platno.TransPrj(1);
  platno.BezierNLQ0 = platno.TransPrj(3) * platno.TransPrj(3);
  platno.SpocitejTloustkyCar(false, 0.0);
  // The middle of the object is placed at the middle of the picture.
  platno.PosunX = W / 2, platno.PosunY = H / 2;
  tUniCanvas& c = *platno.UniCanvas;
  c.BeginDraw();
  // Full opacity is forced, whatever alpha the colour given has.
  c.Clear(0xFF000000u | aPozadi.rgb());
  c.Brush.SetStyle(bsClear);
  // Black lines on a light background, white on a dark one.
  c.XXPen.SetColor(aPozadi.lightness() > 127 ? 0x000000 : 0xFFFFFF);
  o.ZobrazNahled(platno, 0, 0, false);
  c.EndDraw();
  return obraz;
}

}  // namespace

TObjektyNaZdiArchivFrmForm::TObjektyNaZdiArchivFrmForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Archiv oken, dveří apod."));
  NastavKontextNapovedy(*this, 428);
  resize(648, 437);
  auto* l = new QVBoxLayout(this);
  Grid = new QTableWidget(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setDefaultSectionSize(VelikostBunky);
  Grid->verticalHeader()->setDefaultSectionSize(VelikostBunky);
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setIconSize(QSize(VelikostBunky, VelikostBunky));
  // The grid in the colour of buttons; only the cells with an item are white.
  QPalette barvy = Grid->palette();
  barvy.setColor(QPalette::Base, barvy.color(QPalette::Button));
  Grid->setPalette(barvy);
  l->addWidget(Grid);
  auto* dole = new QHBoxLayout;
  dole->addStretch();
  btnOk = new QPushButton(tr("&Použít"), this);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  btnStorno = new QPushButton(tr("Zavřít"), this);
  btnStorno->setObjectName(QStringLiteral("btnStorno"));
  dole->addWidget(btnOk);
  dole->addWidget(btnStorno);
  l->addLayout(dole);
  aPouzit = new QAction(tr("&Použít"), this);
  aPouzit->setObjectName(QStringLiteral("aPouzit"));
  aPouzit->setShortcut(QKeySequence(Qt::Key_F9));
  // The archive is only read here: removing an item is never offered.
  aOdstranit = new QAction(tr("O&dstranit"), this);
  aOdstranit->setObjectName(QStringLiteral("aOdstranit"));
  aOdstranit->setEnabled(false);
  aOdstranit->setVisible(false);
  auto* oddelovac = new QAction(this);
  oddelovac->setSeparator(true);
  Grid->addActions({aPouzit, oddelovac, aOdstranit});
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(aPouzit, &QAction::triggered, this, &TObjektyNaZdiArchivFrmForm::aPouzitExecute);
  // The button goes through the action, so a disabled action stops it too; the double click calls
  // the method directly and relies on the test there.
  connect(btnOk, &QPushButton::clicked, aPouzit, &QAction::trigger);
  connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { aPouzitExecute(); });
  // Returning to the previous cell raises this signal again, but then the new cell has an item, so
  // it does not bounce further. Qt gives row before column, DejIndexBunky takes them the other way
  // round.
  connect(Grid, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
    // Only cells with an item can be chosen.
    if (DejIndexBunky(c, r) < 0 && DejIndexBunky(pc, pr) >= 0) Grid->setCurrentCell(pr, pc);
    AktualizujAkce();
  });
  // A click beside the cells clears the selection but keeps the current item: it stays marked.
  connect(Grid, &QTableWidget::itemSelectionChanged, this, [this] {
    const int r = Grid->currentRow(), c = Grid->currentColumn();
    if (DejIndexBunky(c, r) >= 0 && !Grid->selectionModel()->isSelected(Grid->model()->index(r, c)))
      Grid->setCurrentCell(r, c);
  });
  UpravRozlozeniMrizky();
}

Integer TObjektyNaZdiArchivFrmForm::DejIndexBunky(int aSloupec, int aRadek) const {
  // Row by row: with 5 columns, column 2 of row 1 is item 7. A negative position, as when no cell
  // is current, and a cell past the last item both give -1.
  const Integer i = aSloupec + aRadek * std::max(Grid->columnCount(), 1);
  return aSloupec >= 0 && aRadek >= 0 && i < ArchivObjektuNaZdi().Count() ? i : -1;
}

QString NazevZArchivu(const QString& aNazev) {
  // The items of the shipped Onz1.dat.
  static const char* const Zname[] = {
      QT_TRANSLATE_NOOP("ObjektyNaZdiArchiv", "Okno jednokřídlé"),    QT_TRANSLATE_NOOP("ObjektyNaZdiArchiv", "Okno dvoukřídlé"),
      QT_TRANSLATE_NOOP("ObjektyNaZdiArchiv", "Okno trojkřídlé"),     QT_TRANSLATE_NOOP("ObjektyNaZdiArchiv", "Okno s nadsvětlíkem"),
      QT_TRANSLATE_NOOP("ObjektyNaZdiArchiv", "Dveře vchodové"),      QT_TRANSLATE_NOOP("ObjektyNaZdiArchiv", "Dveře balkonové"),
      QT_TRANSLATE_NOOP("ObjektyNaZdiArchiv", "Vrata garážová"),      QT_TRANSLATE_NOOP("ObjektyNaZdiArchiv", "Pruh obkladu")};
  // The context must be the same as in the marks above, or the translations would not be found.
  return PrelozZnamyText("ObjektyNaZdiArchiv", Zname, aNazev);
}

void TObjektyNaZdiArchivFrmForm::UpravRozlozeniMrizky() {
  // Taken while the old column count still holds. Item 7 in row 1, column 2 of five columns moves
  // to row 1, column 3 when only four fit.
  const Integer k = std::max(DejIndexBunky(Grid->currentColumn(), Grid->currentRow()), 0);
  const int cara = Grid->showGrid() ? 1 : 0;
  // Grid lines lie only between the columns, so one line is added to the width before dividing:
  // 604 pixels give 605 / 121 = 5 columns.
  const int sloupcu = std::max(1, (Grid->viewport()->width() + cara) / (cara + VelikostBunky));
  const Integer pocet = ArchivObjektuNaZdi().Count();
  // Keeps the handlers from reacting to a half-built grid; because of it the actions are updated
  // by hand at the end.
  const QSignalBlocker blokace(Grid);
  Grid->clear();
  Grid->setColumnCount(sloupcu);
  // At least one row remains even for an empty archive.
  Grid->setRowCount(std::max(1, (pocet - 1) / sloupcu + 1));
  for (Integer i = 0; i < pocet; ++i) {
    auto* b = new QTableWidgetItem;
    b->setBackground(Qt::white);
    b->setData(Qt::DecorationRole, NahledPolozky(ArchivObjektuNaZdi().Polozky[size_t(i)]->fObjektNaZdi, VelikostBunky - 8,
                                                 Qt::white));
    b->setToolTip(NazevZArchivu(ArchivObjektuNaZdi().Polozky[size_t(i)]->fObjektNaZdi.Nazev));
    Grid->setItem(i / sloupcu, i % sloupcu, b);
  }
  // A cell without an item can be neither clicked nor reached by the keys.
  for (Integer i = pocet; i < Grid->rowCount() * sloupcu; ++i) {
    auto* prazdna = new QTableWidgetItem;
    prazdna->setFlags(Qt::NoItemFlags);
    Grid->setItem(i / sloupcu, i % sloupcu, prazdna);
  }
  if (pocet > 0) Grid->setCurrentCell(k / sloupcu, k % sloupcu);
  AktualizujAkce();
}

void TObjektyNaZdiArchivFrmForm::AktualizujAkce() {
  const Boolean lze = DejIndexBunky(Grid->currentColumn(), Grid->currentRow()) >= 0;
  aPouzit->setEnabled(lze);
  btnOk->setEnabled(lze);
}

void TObjektyNaZdiArchivFrmForm::aPouzitExecute() {
  const Integer i = DejIndexBunky(Grid->currentColumn(), Grid->currentRow());
  // Tested here as well, because a double click does not pass through the action.
  if (!aPouzit->isEnabled() || i < 0) return;
  vyb_Index = i;
  UkonciModalne(*this, mrOk);
}

void TObjektyNaZdiArchivFrmForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The viewport may get its real width only on showing, so the columns are counted again.
  UpravRozlozeniMrizky();
}

void TObjektyNaZdiArchivFrmForm::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Rebuilds the whole grid, previews included, at each change of size.
  UpravRozlozeniMrizky();
}
