/*
 * Shows a project's plant legend as a grid above a strip of the current plant's photos, and runs
 * the commands that act on the list. Nastav stores the project and legend pointers, which must
 * come before the window is shown, because showEvent fills the grid from them. Clicks that leave a
 * plant or a single photo out of the print change the legend's lists at once and mark the project
 * as changed, with no confirmation. Photo loading goes through one short single-shot timer,
 * restarted by a new current row, the panel's check box, new settings and the showing itself. New
 * settings rebuild the legend's rows first, then the grid, then the strip.
 */
#include "printing/LegendaZobrazForm.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/LegendaRostlin.h"
#include "elements/RostlinaObjSeznamy.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "printing/LegendaForm.h"
#include "printing/SeznamProDatabazi.h"
#include "printing/SeznamRostlinRep.h"
#include "printing/UlozeniLegendy.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"
#include "widgets/OvladaciPrvky.h"
#include "widgets/frFotografieRostliny.h"

#include <QAction>
#include <algorithm>
#include <functional>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The header labels, the column widths and the texts in VyplnRadky follow the same column order,
// so a new column has to be added to all of them.
constexpr int PocetSloupcu = 6;
constexpr int SloupecFoto = 5;
// The icon of the photo column: whether the plant's photos print.
constexpr int RoleFotekRostliny = Qt::UserRole + 1;

// A zero count gives an empty text, so a plant with 5 new and 0 existing pieces shows 5, a blank
// and 5.
QString PocetNeboNic(int64_t aPocet) { return aPocet == 0 ? QString() : QString::number(aPocet); }

// A small photo; crossed out when the plant's photos are left out of the print.
QPixmap IkonaFotekRostliny(bool aPotlaceno) {
  QPixmap obr(16, 16);
  obr.fill(Qt::transparent);
  QPainter p(&obr);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(50, 60, 70));
  p.setBrush(aPotlaceno ? QColor(200, 200, 200) : QColor(200, 230, 250));
  p.drawRect(QRectF(1.5, 3.5, 13, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(aPotlaceno ? QColor(150, 150, 150) : QColor(60, 150, 60));
  p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(7, 7), QPointF(11, 13)}));
  p.setBrush(aPotlaceno ? QColor(170, 170, 170) : QColor(240, 190, 40));
  p.drawEllipse(QPointF(11, 7), 1.6, 1.6);
  if (aPotlaceno) {
    p.setPen(QPen(QColor(210, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 3), QPointF(13, 14));
    p.drawLine(QPointF(13, 3), QPointF(3, 14));
  }
  return obr;
}

// The mark over a photo left out of the print.
QImage ZnackaBlokovaneFotky() {
  QImage obr(32, 32, QImage::Format_ARGB32_Premultiplied);
  obr.fill(Qt::transparent);
  QPainter p(&obr);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(220, 30, 30), 4));
  // The white fill has an alpha of 150 out of 255, so the photo under the mark stays recognisable.
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QRectF(3, 3, 26, 26));
  p.drawLine(QPointF(7.5, 7.5), QPointF(24.5, 24.5));
  return obr;
}

// The photo column's icon centred in its cell.
class tIkonaFotekDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    // The base class paints the background and the selection first; painted later, they would
    // cover the icon.
    QStyledItemDelegate::paint(p, aVolby, aIndex);
    const QVariant potlaceno = aIndex.data(RoleFotekRostliny);
    // The role has three states: no value draws nothing, false draws the plain icon and true the
    // crossed-out one. VyplnRadky sets no value while the legend prints no photos.
    if (!potlaceno.isValid()) return;
    const QPixmap ikona = IkonaFotekRostliny(potlaceno.toBool());
    p->drawPixmap(aVolby.rect.center() - QPoint(ikona.width() / 2, ikona.height() / 2), ikona);
  }
};

// A left press into the grid's photo column, with the row pressed. The window itself
// filters the whole application's keys while shown, so the grid has a filter of its own.
class tStiskFotekRostliny : public QObject {
public:
  // The grid is the parent, so it owns the filter and fMrizka stays valid for the filter's whole
  // life.
  tStiskFotekRostliny(QTableWidget* aMrizka, std::function<void(int)> aStisk)
      : QObject(aMrizka), fMrizka(aMrizka), fStisk(std::move(aStisk)) {
    // Mouse events of a table arrive at its viewport, not at the table itself, and indexAt expects
    // viewport coordinates, so the position can be used without conversion.
    aMrizka->viewport()->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    if (aUdalost->type() == QEvent::MouseButtonPress) {
      const auto* mys = static_cast<QMouseEvent*>(aUdalost);
      const QModelIndex bunka = fMrizka->indexAt(mys->position().toPoint());
      // A press below the last row gives an invalid index whose column is -1, so it fails this
      // test and fStisk gets an existing row.
      if (mys->button() == Qt::LeftButton && bunka.column() == SloupecFoto)
        ObsluhaSHlasenimChyb([&] {
          fStisk(bunka.row());
          return true;
        });
    }
    // The press is not consumed, so the grid still selects the row afterwards. When fStisk runs,
    // the current row may still be the old one, which is why the pressed row is passed along.
    return QObject::eventFilter(aObjekt, aUdalost);
  }

private:
  QTableWidget* fMrizka;
  std::function<void(int)> fStisk;
};

}  // namespace

TLegendaZobrazForm::TLegendaZobrazForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Seznam rostlin použitých v projektu"));
  NastavKontextNapovedy(*this, 214);
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  Grid = new QTableWidget(0, PocetSloupcu, pHlavni);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setHorizontalHeaderLabels(
      {tr("Číslo"), tr("Název rostliny"), tr("Nové"), tr("Stávající"), tr("Celkem"), tr("Foto")});
  // A view does not take ownership of its delegate, so the grid is made its parent to have it
  // deleted.
  Grid->setItemDelegateForColumn(SloupecFoto, new tIkonaFotekDelegate(Grid));
  Grid->verticalHeader()->hide();
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setWordWrap(false);
  // The call without a column sets the mode of all the columns, so it has to come before the one
  // that stretches the name column.
  Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  for (int s : {0, 2, 3, 4}) Grid->setColumnWidth(s, 70);
  Grid->setColumnWidth(SloupecFoto, 50);
  new tStiskFotekRostliny(Grid, [this](int aRadek) { PrepniFotkyRostliny(aRadek); });
  // The signal also comes when just the column changes; the row test keeps such moves from loading
  // the same photos again.
  connect(Grid, &QTableWidget::currentCellChanged, this, [this](int aRadek, int, int aPredchozi) {
    if (aRadek != aPredchozi) RestartujCasovac(tmObnovitFotkyDb);
  });

  pFoto = new QWidget;
  pFoto->setObjectName(QStringLiteral("pFoto"));
  auto* Label1 =
      new QLabel(tr("Kliknutím můžete zakázat/povolit tisk jednotlivých fotografií (tisk fotografií "
                    "musí být celkově povolen ve Vlastnostech)."));
  Label1->setWordWrap(true);
  frFotky = new TfrFotografieRostlinyFrame;
  // Both callbacks come back into this form: a clicked photo is switched in FotkaKliknuti, and the
  // marks are put on by NastavOverlayFotky, which takes a null photo to mean the whole strip.
  frFotky->Nastav([this](tFotka* f) { FotkaKliknuti(f); }, false);
  frFotky->NastavOverlayFotky([this](tFotka* f) { NastavOverlayFotky(f); });
  auto* lf = new QVBoxLayout(pFoto);
  lf->setContentsMargins(0, 0, 0, 0);
  lf->addWidget(Label1);
  lf->addWidget(frFotky, 1);
  splFoto = new QSplitter(Qt::Vertical);
  splFoto->setObjectName(QStringLiteral("splFoto"));
  splFoto->setChildrenCollapsible(false);
  splFoto->addWidget(Grid);
  splFoto->addWidget(pFoto);
  // Height gained by enlarging the window goes to the grid, while the photo panel keeps its own
  // until the splitter is dragged.
  splFoto->setStretchFactor(0, 1);
  splFoto->setSizes({300, 130});
  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(splFoto);
  tmObnovitFotkyDb = new QTimer(this);
  tmObnovitFotkyDb->setObjectName(QStringLiteral("tmObnovitFotkyDb"));
  // Running down the rows with an arrow key restarts the 20 ms wait, so photos are loaded for the
  // row where the movement pauses and not for those passed on the way.
  tmObnovitFotkyDb->setSingleShot(true);
  tmObnovitFotkyDb->setInterval(20);
  connect(tmObnovitFotkyDb, &QTimer::timeout, this, SHlasenimChyb([this] { tmObnovitFotkyDbTimer(); }));
  eFoto = PojmenovanyBox(QStringLiteral("eFoto"), tr("&Fotografie"),
                         tr("Zobrazení panelu s fotografiemi. Pomocí panelu je možné povolit/zakázat tisk "
                            "jednotlivých fotografií."));
  eFoto->setChecked(true);
  connect(eFoto, &QCheckBox::clicked, this, SHlasenimChyb([this] { eFotoClick(); }));

  // The path has to be known before the actions are made, because the hint of aPredatSeznam
  // contains it.
  DodPath = CestaSeznamuProDatabazi();
  aZavrit = VytvorAkci(this, "aZavrit", tr("Zavřít"));
  aTisk = VytvorAkci(this, "aTisk", tr("&Tisk..."), tr("Vytisknout seznam rostlin  (nejprve se zobrazí náhled)"));
  aExcel = VytvorAkci(this, "aExcel", tr("&Excel..."), tr("Exportovat seznam rostlin do Excelu"));
  aVlastnosti = VytvorAkci(this, "aVlastnosti", tr("&Vlastnosti..."), tr("Nastavit vlastnosti seznamu rostlin"));
  aUlozit = VytvorAkci(this, "aUlozit", tr("&Uložit..."), tr("Uložit seznam rostlin do textového souboru"));
  aKopirovat = VytvorAkci(this, "aKopirovat", tr("&Kopírovat"), tr("Kopírovat seznam rostlin do schránky"));
  aPredatSeznam = VytvorAkci(this, "aPredatSeznam", tr("&Databáze rostlin"),
                             Format(tr("Předat seznam rostlin programu pro databázi rostlin: seznam se uloží do "
                                       "souboru %s, který si program načte."),
                                    {DodPath}));
  // Changes take effect as they are made, so there is nothing to confirm: OK is hidden and the
  // cancel button serves as the closing one.
  btnOk->hide();
  btnStorno->setText(aZavrit->text());
  connect(aZavrit, &QAction::triggered, this, SHlasenimChyb([this] { aStornoExecute(); }));
  connect(aTisk, &QAction::triggered, this, SHlasenimChyb([this] { aTiskExecute(); }));
  connect(aExcel, &QAction::triggered, this, SHlasenimChyb([this] { aExcelExecute(); }));
  connect(aVlastnosti, &QAction::triggered, this, SHlasenimChyb([this] { aVlastnostiExecute(); }));
  connect(aUlozit, &QAction::triggered, this, SHlasenimChyb([this] { aUlozitExecute(); }));
  connect(aKopirovat, &QAction::triggered, this, SHlasenimChyb([this] { aKopirovatExecute(); }));
  connect(aPredatSeznam, &QAction::triggered, this, SHlasenimChyb([this] { aPredatSeznamExecute(); }));
  auto* dole = qobject_cast<QHBoxLayout*>(pDolni->layout());
  dole->insertWidget(0, eFoto);
  // The check box holds position 0, so the buttons are inserted from 1 on, in the order listed and
  // ahead of what the layout already contains.
  int i = 1;
  for (QAction* a : {aTisk, aExcel, aVlastnosti, aUlozit, aKopirovat, aPredatSeznam})
    dole->insertWidget(i++, TlacitkoAkce(a, pDolni));
  resize(720, 480);
}

// Just the pointers are kept; both objects belong to the caller and must outlive their use here.
// The grid is not refilled, so a later call needs RozvrhniMrizku as well.
void TLegendaZobrazForm::Nastav(tProjekt* aProjekt, tLegenda* aLegenda) {
  Pr = aProjekt;
  Leg = aLegenda;
}

void TLegendaZobrazForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  RozvrhniMrizku();
  // Photos are requested only for a visible window, so the load has to be asked for here even if
  // the current row stays the same as at the last showing.
  RestartujCasovac(tmObnovitFotkyDb);
}

void TLegendaZobrazForm::changeEvent(QEvent* aUdalost) {
  TVzorBezPaneluOkForm::changeEvent(aUdalost);
  // Row heights are measured from the grid's font, so a new font or a move to another screen needs
  // them computed again.
  if (aUdalost->type() == QEvent::FontChange || aUdalost->type() == QEvent::ScreenChangeInternal) RozvrhniMrizku();
}

void TLegendaZobrazForm::RozvrhniMrizku() {
  const QFontMetrics metriky(Grid->font());
  VyskaTextuPx = metriky.height();
  OkrajVodorovnyPx = VyskaTextuPx / 5;
  OkrajSvislyPx = VyskaTextuPx / 7;
  // With a text height of 15 pixels the margins are 3 and 2 by integer division, so a row is 19
  // pixels high, or 34 when both names are shown.
  const int vyska = VyskaTextuPx + 2 * OkrajSvislyPx;
  // Both names take two lines.
  Grid->verticalHeader()->setDefaultSectionSize(vyska + (Leg && Leg->Nazvoslovi == nlOboji ? VyskaTextuPx : 0));
  Grid->horizontalHeader()->setMinimumHeight(vyska);
  VyplnRadky();
  // The settings command is left out of the loop: with an empty legend it stays usable, and other
  // settings may bring rows back.
  const bool radky = Leg && !Leg->Radky.empty();
  for (QAction* a : {aTisk, aUlozit, aExcel, aKopirovat, aPredatSeznam}) a->setEnabled(radky);
}

// Rebuilds the cells from scratch. Without a legend the count is 0, which also keeps the loop from
// touching the null pointer.
void TLegendaZobrazForm::VyplnRadky() {
  const int pocet = Leg ? static_cast<int>(Leg->Radky.size()) : 0;
  const bool zkratky = Pr && Pr->Cislovani->PouzivatZkratky;
  // Read before the rows change, so that the selection survives a rebuild: row 8 of 10 becomes row
  // 4 when 5 rows remain, and -1, no current row, becomes row 0.
  const int aktualni = Grid->currentRow();
  Grid->clearContents();
  Grid->setRowCount(pocet);
  Grid->horizontalHeaderItem(0)->setText(zkratky ? tr("Zkratka") : tr("Číslo"));
  // Grid row r stands for Radky[r]. PrepniFotkyRostliny and RostlinaAktualnihoRadku index the
  // legend by the grid's row, so sorting the grid alone would make them hit the wrong plant.
  for (int r = 0; r < pocet; ++r) {
    const tRadekLegendyObj& radek = Leg->Radky[static_cast<size_t>(r)];
    // With nlOboji the scientific name comes first and the Czech one on a second line; a plant
    // with an empty Ces gets Lat alone, without a trailing empty line. With nlCeske an empty Ces
    // leaves the cell empty.
    const QString nazev = Leg->Nazvoslovi == nlCeske   ? radek.Ces
                          : Leg->Nazvoslovi == nlOboji && !radek.Ces.isEmpty() ? radek.Lat + QLatin1Char('\n') + radek.Ces
                                                       : radek.Lat;
    const QString texty[PocetSloupcu] = {radek.CisloNeboZkratka(zkratky), nazev, PocetNeboNic(radek.Nove),
                                         PocetNeboNic(radek.Stavajici), PocetNeboNic(radek.Nove + radek.Stavajici),
                                         QString()};
    for (int s = 0; s < PocetSloupcu; ++s) {
      auto* polozka = new QTableWidgetItem(texty[s]);
      // Names and abbreviations read from the left; counts, and numbers in the first column, line
      // up on the right.
      const bool vlevo = s == 1 || (s == 0 && zkratky);
      polozka->setTextAlignment((vlevo ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
      Grid->setItem(r, s, polozka);
    }
    if (Leg->TisknoutFotky)
      Grid->item(r, SloupecFoto)->setData(RoleFotekRostliny, Leg->FotoPotlacitTaxony->IndexOf(radek.Rost) >= 0);
  }
  // There is always a current row, the first at the start, so the strip shows a plant.
  if (pocet > 0) Grid->setCurrentCell(std::clamp(aktualni, 0, pocet - 1), 1);
}

Integer TLegendaZobrazForm::RostlinaAktualnihoRadku() const {
  const int r = Grid->currentRow();
  // The -1 returned without a legend or a valid row lets callers test one value and then use Leg
  // without a null check of their own.
  return Leg && r >= 0 && r < static_cast<int>(Leg->Radky.size()) ? Leg->Radky[static_cast<size_t>(r)].Rost : -1;
}

void TLegendaZobrazForm::PrepniFotkyRostliny(int aRadek) {
  if (!Leg || aRadek < 0 || aRadek >= static_cast<int>(Leg->Radky.size())) return;
  const SmallInt rost = Leg->Radky[static_cast<size_t>(aRadek)].Rost;
  // A reference to the legend's own list, so the switch takes effect in the legend directly.
  tRostlinaSeznamCisel& potlacene = *Leg->FotoPotlacitTaxony;
  if (potlacene.IndexOf(rost) >= 0)
    potlacene.Remove(rost);
  else
    potlacene.Add(rost);
  if (Pr) Pr->SetZmeneno(true);
  // The cell is given a value just when the legend prints photos, as in VyplnRadky; otherwise it
  // stays without an icon although the list has changed. Setting the value makes the grid repaint
  // the cell.
  if (Leg->TisknoutFotky) Grid->item(aRadek, SloupecFoto)->setData(RoleFotekRostliny, potlacene.IndexOf(rost) >= 0);
}

void TLegendaZobrazForm::tmObnovitFotkyDbTimer() {
  tmObnovitFotkyDb->stop();
  if (!Leg) return;
  // A hidden window or panel asks for plant -1, so no photos are read for a strip that nobody
  // sees.
  const Integer rostlina = isVisible() && pFoto->isVisible() ? RostlinaAktualnihoRadku() : -1;
  frFotky->NechNacistFotky(rostlina, Pr, true, tZdrojeFotek{Leg->FotoVlastni, Leg->FotoTvl, Leg->FotoJehlicnany},
                           Leg->DejPovoleneTypyFotek());
}

void TLegendaZobrazForm::eFotoClick() {
  pFoto->setVisible(eFoto->isChecked());
  // Restarted for both states: showing the panel loads the current plant's photos, hiding it
  // requests none.
  RestartujCasovac(tmObnovitFotkyDb);
}

void TLegendaZobrazForm::FotkaKliknuti(tFotka* aFotka) {
  // This also covers a missing legend, for which the result is -1, so Leg can be used below.
  const Integer rostlina = RostlinaAktualnihoRadku();
  if (rostlina < 0 || !aFotka) return;
  const QString soubor = aFotka->Soubor();
  tSeznamBlokovanychFotografii& blokovane = *Leg->FotoPotlacitFotky;
  // An entry is the pair of plant and file, so a file left out for one plant is still printed for
  // another plant that uses it.
  if (blokovane.IndexOf(static_cast<SmallInt>(rostlina), soubor) < 0)
    blokovane.Add(static_cast<SmallInt>(rostlina), soubor);
  else
    blokovane.Delete(static_cast<SmallInt>(rostlina), soubor);
  if (Pr) Pr->SetZmeneno(true);
  NastavOverlayFotky(aFotka);
}

void TLegendaZobrazForm::NastavOverlayFotky(tFotka* aFotka) {
  const Integer rostlina = RostlinaAktualnihoRadku();
  if (rostlina < 0) return;
  const tListOfFotka fotky = frFotky->ZobrazeneFotky();
  // The position in ZobrazeneFotky is also the position of the overlay, so both must refer to the
  // same loaded set.
  for (size_t i = 0; i < fotky.size(); ++i) {
    if (aFotka && fotky[i] != aFotka) continue;
    const bool blokovana = Leg->FotoPotlacitFotky->IndexOf(static_cast<SmallInt>(rostlina), fotky[i]->Soubor()) >= 0;
    // A photo that prints gets an empty image in place of the mark, which takes the mark off after
    // a second click.
    frFotky->NastavOverlay(static_cast<Integer>(i), blokovana ? ZnackaBlokovaneFotky() : QImage());
  }
}

void TLegendaZobrazForm::aTiskExecute() {
  if (!Leg || !Pr) return;
  TSeznamRostlinRep report;
  report.Tisk(*Leg, *Pr);
}

void TLegendaZobrazForm::aVlastnostiExecute() {
  // The settings dialog opens inside this condition, as its last part; when it is cancelled, the
  // project is not marked as changed and the rows stay as they are.
  if (!Leg || !Pr || !UpravVlastnosti(*Leg)) return;
  // The settings are the project's legend and are saved with it.
  Pr->SetZmeneno(true);
  {
    // The inner block ends this object's life before the grid is laid out, so it covers just the
    // rebuilding of the rows.
    const tPresypaciHodiny hodiny;
    Leg->Sestav(*Pr, nullptr);
  }
  RozvrhniMrizku();
  // The current row may be unchanged, which would start no load by itself, yet the photo sources
  // or the permitted types may be different now.
  RestartujCasovac(tmObnovitFotkyDb);
}

void TLegendaZobrazForm::aUlozitExecute() {
  if (Pr) UlozLegendu_Txt(*Pr);
}

void TLegendaZobrazForm::aExcelExecute() {
  if (Pr) UlozLegendu_Xls(*Pr);
}

void TLegendaZobrazForm::aKopirovatExecute() {
  if (!Leg || !Pr) return;
  const tPresypaciHodiny hodiny;
  QGuiApplication::clipboard()->setText(Leg->GetAsString(*Pr, 1));
}

void TLegendaZobrazForm::aPredatSeznamExecute() {
  if (!Leg || !Pr) return;
  const tPresypaciHodiny hodiny;
  const QString chyba = ZapisSeznamProDatabazi(DodPath, Leg->GetAsString(*Pr, 3));
  // An empty text means that the file was written; otherwise it is the reason, shown to the user,
  // and the closing message is skipped.
  if (!chyba.isEmpty()) {
    ZobrazZpravu(Format(tr("Soubor %s nelze uložit: %s\n\nObvyklou příčinou je, že program pro databázi "
                           "rostlin má soubor stále otevřený. Zavřete jej v tomto programu a zkuste to znovu."),
                        {DodPath, chyba}));
    return;
  }
  ZobrazInformaci(Format(tr("Seznam rostlin byl uložen do souboru %s.\nNyní jej můžete načíst do programu pro "
                         "databázi rostlin."),
                      {DodPath}));
}
