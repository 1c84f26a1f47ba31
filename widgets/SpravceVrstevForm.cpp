// The layer manager's window: controls, modes, the rows of the grid and closing.
#include "widgets/SpravceVrstevForm.h"

#include "core/Barvy.h"
#include "core/Format.h"
#include "core/Texty.h"
#include "core/Zpravy.h"
#include "elements/ObjektTV.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/PrvkyVrstvy.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"
#include "resources/VrstvySerazene.h"
#include "resources/VrstvyViditelnost.h"
#include "widgets/MrizkaSPresouvanim.h"
#include "widgets/NastaveniVrstvyForm.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <QCoreApplication>

namespace {

// Grid columns from left to right. The header labels and widths follow this order, and so do the
// ranges sZobrazit to sUspat (the clickable flags) and sNazev to sPocet (the coloured text). The
// last value is the number of columns.
enum tSloupec { sNazev, sZobrazit, sZamknout, sUspat, sPocet, sCislo, sPocetSloupcu };

// TColor holds red in its lowest byte, then green, then blue, so 0x0000FF becomes QColor(255, 0,
// 0).
QColor BarvaZPalety(Byte aIndex) {
  const TColor c = StandardniPaleta[aIndex];
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A square as tall as the row: an outline alone for layers without a mark, the mark's
// colour inset inside it otherwise.
QIcon IkonaZvyrazneni(Byte aBarva, int aVelikost) {
  QPixmap obraz(aVelikost, aVelikost);
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  // 255 stands for no mark, so it must not be looked up in the palette.
  if (aBarva == 255) {
    p.setPen(Qt::gray);
    // A one-pixel outline reaches one pixel past the given size, hence the minus one to keep the
    // right and bottom edges inside the pixmap.
    p.drawRect(0, 0, aVelikost - 1, aVelikost - 1);
  } else {
    // For a size of 16 the inset is 16 / 6 = 2, which leaves a coloured square of 12 by 12.
    const int okraj = aVelikost / 6;
    p.fillRect(okraj, okraj, aVelikost - 2 * okraj, aVelikost - 2 * okraj, BarvaZPalety(aBarva));
  }
  return QIcon(obraz);
}

// A free function has no tr() of its own, so the context is named to find the window's
// translations.
QString AnoNe(bool aHodnota) {
  return aHodnota ? QCoreApplication::translate("TVrstvyForm", "Ano") : QCoreApplication::translate("TVrstvyForm", "Ne");
}

// Names with the searched text drawn black on yellow.
class tNazevVrstvyDelegat : public QStyledItemDelegate {
public:
  // Keeps a reference to the searched text instead of a copy, so the next repaint sees what the
  // user has typed since. The string has to live as long as the delegate paints.
  tNazevVrstvyDelegat(const QString& aHledany, QObject* aRodic) : QStyledItemDelegate(aRodic), fHledany(aHledany) {}

  // The base class draws the complete cell first, with icon and selection; the first match in the
  // name is then painted over it.
  void paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    QStyledItemDelegate::paint(aPainter, aVolby, aIndex);
    if (fHledany.isEmpty()) return;
    const QString nazev = aIndex.data().toString();
    // Removing diacritics keeps the length, so the position holds in the shown name.
    const QString hledany = fHledany.toLower();
    const int pozice = OdstranDiakritiku(nazev).toLower().indexOf(hledany);
    if (pozice < 0) return;
    QStyleOptionViewItem volby(aVolby);
    // Fills in the cell's icon, font and text. Without it the text rectangle would ignore the icon
    // and the highlight would land too far left.
    initStyleOption(&volby, aIndex);
    const QWidget* mrizka = volby.widget;
    QStyle* styl = mrizka ? mrizka->style() : QApplication::style();
    QRect text = styl->subElementRect(QStyle::SE_ItemViewItemText, &volby, mrizka);
    // Item views indent text by this margin plus one pixel inside its rectangle; the overlay needs
    // the same shift to cover the letters already drawn.
    text.adjust(styl->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, mrizka) + 1, 0, 0, 0);
    const QFontMetrics metriky(volby.font);
    const QString cast = nazev.mid(pozice, hledany.size());
    // The highlight starts after the width of the text before the match: searching "nos" in "Zdi
    // nosné" gives position 4, so it is moved right by the width of "Zdi ".
    QRect oblast(text.left() + metriky.horizontalAdvance(nazev.left(pozice)), text.top(),
                 metriky.horizontalAdvance(cast), text.height());
    // In a narrow column the match may lie partly or wholly beyond the cell; this keeps the paint
    // out of the neighbouring one.
    oblast = oblast.intersected(text);
    aPainter->save();
    aPainter->fillRect(oblast, Qt::yellow);
    aPainter->setPen(Qt::black);
    aPainter->setFont(volby.font);
    aPainter->drawText(oblast, Qt::AlignLeft | Qt::AlignVCenter, cast);
    aPainter->restore();
  }

private:
  const QString& fHledany;
};

}  // namespace

TVrstvyForm::TVrstvyForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), SeznamVrstev(std::make_unique<tVrstvySeznamSerazeny>()) {
  setWindowTitle(tr("Definice vrstev"));
  NastavKontextNapovedy(*this, 130);
  // The actions have to exist before the controls, which put them into the popup menu and onto the
  // buttons.
  VytvorAkce();
  VytvorOvladaciPrvky();
}

// Defined here because the header only declares the types held by unique_ptr, and deleting them
// needs their full definitions.
TVrstvyForm::~TVrstvyForm() = default;

void TVrstvyForm::VytvorOvladaciPrvky() {
  auto* mrizka = new tMrizkaSPresouvanim(0, sPocetSloupcu, pHlavni);
  mrizka->PriKliknuti = [this](int aRadek, int aSloupec) { KlikNaBunku(aRadek, aSloupec); };
  mrizka->PriPresunu = [this](int aOdkud, int aKam) { Posun(aOdkud, aKam); };
  // Dragging reorders the project's layers, so it needs the right to change them.
  mrizka->SmiTahnoutZeSloupce = [this](int aSloupec) {
    // The three flag columns are left out, since a click there toggles the flag.
    return SmiMenit && (aSloupec == sNazev || aSloupec == sPocet || aSloupec == sCislo);
  };
  // The member has the plain table type, so the callbacks above are set through the local pointer.
  Mrizka = mrizka;
  Mrizka->setItemDelegateForColumn(sNazev, new tNazevVrstvyDelegat(HledanyNazevVrstvy, Mrizka));
  Mrizka->setObjectName(QStringLiteral("Mrizka"));
  Mrizka->setHorizontalHeaderLabels({tr("Název vrstvy"), tr("Zobrazit"),
                                     tr("Zamknout"), tr("Uspat"),
                                     tr("Počet prvků"), tr("Číslo")});
  Mrizka->horizontalHeaderItem(sPocet)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Mrizka->horizontalHeaderItem(sCislo)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int sirky[sPocetSloupcu] = {323, 75, 65, 65, 80, 35};
  for (int i = 0; i < sPocetSloupcu; ++i) Mrizka->setColumnWidth(i, sirky[i]);
  Mrizka->verticalHeader()->hide();
  // Nastav() counts on the same 18 pixels per row when it works out the window's height.
  Mrizka->verticalHeader()->setDefaultSectionSize(18);
  Mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
  Mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
  Mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Qt builds the popup menu from the actions added to the grid, in the order in which they are
  // added below.
  Mrizka->setContextMenuPolicy(Qt::ActionsContextMenu);
  connect(Mrizka, &QTableWidget::cellDoubleClicked, this, &TVrstvyForm::DvojklikNaBunku);
  // Obnov() raises Programove while it fills the rows and calls UpravAkce() once at its end, so
  // the changes of row in between are ignored here.
  connect(Mrizka, &QTableWidget::currentCellChanged, this, [this] {
    if (!Programove) UpravAkce();
  });

  // The popup menu offers the actions in groups.
  const auto oddelovac = [this] {
    auto* a = new QAction(this);
    a->setSeparator(true);
    return a;
  };
  Mrizka->addActions({aZobrazit, aZamknout, aUspat, oddelovac(), aPridat, aPridatKopii, aUpravit, aOdstranit,
                      oddelovac(), aNastavitPracovni, aZadnaPracovni, oddelovac()});
  for (QAction* a : aBarvy) Mrizka->addAction(a);
  Mrizka->addActions({oddelovac(), aPosunoutNahoru, aPosunoutDolu, aSeraditAbecedneAZ, aSeraditUspaneNakonec,
                      oddelovac(), aZobrazitVse, aSkrytVse, aZobrazeniPodleProjektu, aZobrazeniPodleRozvrzeni, oddelovac(), aZamknoutVse,
                      aOdemknoutVse});
  // Actions outside the menu still need the window for their keys.
  addActions({aSeraditAbecedneZA, aPoradiPrvkuPrvniDospod, aPoradiPrvkuPrvniNavrch, aNajitPredchozi,
              aNajitNasledujici});

  // The button follows its action's text, enabled state and check, so UpravAkce() only has to deal
  // with actions. Its name swaps the leading letter for "btn": aPridat gives btnPridat.
  const auto tlacitko = [this](QAction* aAkce) {
    auto* b = new QToolButton(pHlavni);
    b->setDefaultAction(aAkce);
    b->setObjectName(QStringLiteral("btn") + aAkce->objectName().mid(1));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
  };
  auto* vpravo = new QVBoxLayout;
  for (QAction* a : {aZobrazit, aZamknout, aUspat, aPridat, aPridatKopii, aUpravit, aOdstranit, aNastavitPracovni})
    vpravo->addWidget(tlacitko(a));
  // Kept in a member because Nastav() gives this button a different action when a visibility set
  // is edited; its object name therefore does not depend on the action.
  btnPracovni = tlacitko(aZadnaPracovni);
  btnPracovni->setObjectName(QStringLiteral("btnPracovni"));
  vpravo->addWidget(btnPracovni);
  for (QAction* a : {aPosunoutNahoru, aPosunoutDolu, aSeraditAbecedneAZ, aSeraditAbecedneZA, aSeraditUspaneNakonec,
                     aPoradiPrvkuPrvniDospod, aPoradiPrvkuPrvniNavrch})
    vpravo->addWidget(tlacitko(a));
  vpravo->addStretch(1);

  auto* barvy = new QHBoxLayout;
  // aBarvy and BarvyZvyrazneniVrstev share their index, so each button shows the colour that its
  // action sets.
  for (size_t i = 0; i < aBarvy.size(); ++i) {
    aBarvy[i]->setIcon(IkonaZvyrazneni(BarvyZvyrazneniVrstev[i], 16));
    auto* b = new QToolButton(pHlavni);
    b->setDefaultAction(aBarvy[i]);
    b->setObjectName(QStringLiteral("btn") + aBarvy[i]->objectName().mid(1));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barvy->addWidget(b);
  }
  barvy->addStretch(1);

  // A widget of its own lets Nastav() hide the caption and the value together.
  pPracovniVrstva = new QWidget(pHlavni);
  auto* pracovni = new QHBoxLayout(pPracovniVrstva);
  pracovni->setContentsMargins(0, 0, 0, 0);
  pracovni->addWidget(new QLabel(tr("Pracovní vrstva:"), pPracovniVrstva));
  lPracovniVrstva = new QLabel(pPracovniVrstva);
  lPracovniVrstva->setObjectName(QStringLiteral("lPracovniVrstva"));
  pracovni->addWidget(lPracovniVrstva, 1);

  auto* hledani = new QHBoxLayout;
  hledani->addWidget(new QLabel(tr("Najít:"), pHlavni));
  eHledat = new QLineEdit(pHlavni);
  eHledat->setObjectName(QStringLiteral("eHledat"));
  eHledat->setToolTip(tr("Hledaný název vrstvy (F4)"));
  hledani->addWidget(eHledat, 1);
  hledani->addWidget(tlacitko(aNajitPredchozi));
  hledani->addWidget(tlacitko(aNajitNasledujici));
  // Each change of the text searches again from the first row. Diacritics are removed here once,
  // as both the delegate and Hledej() compare with the stripped text. The repaint is needed even
  // when the current row stays put, and also for an empty text, to take old highlights away.
  connect(eHledat, &QLineEdit::textChanged, this, [this](const QString& aText) {
    HledanyNazevVrstvy = OdstranDiakritiku(aText);
    if (!HledanyNazevVrstvy.isEmpty()) Hledej(0, 1);
    Mrizka->viewport()->update();
    UpravAkce();
  });

  auto* rozlozeni = new QGridLayout(pHlavni);
  rozlozeni->addWidget(Mrizka, 0, 0);
  rozlozeni->addLayout(vpravo, 0, 1, 2, 1);
  rozlozeni->addLayout(barvy, 1, 0);
  rozlozeni->addWidget(pPracovniVrstva, 2, 0, 1, 2);
  rozlozeni->addLayout(hledani, 3, 0, 1, 2);
  rozlozeni->setRowStretch(0, 1);
  // The grid takes the window's width; the buttons keep theirs.
  rozlozeni->setColumnStretch(0, 1);

  btnOk->setText(tr("&OK"));
  resize(900, 420);
}

// Sets the window's mode and has to be called before it is shown. A visibility set takes
// precedence: with aVybira, aSmiMenit and a set all given, Vybira and SmiMenit end up false and
// only SmiMenitZobrazeni is true. The set belongs to the caller and must stay alive until the
// window closes.
void TVrstvyForm::Nastav(tProjekt* aPr, Boolean aVybira, Boolean aSmiMenit, SmallInt aNastavitVrstvu,
                         tViditelnostVrstev* aViditelnostVrstev) {
  pr = aPr;
  ViditelnostVrstev = aViditelnostVrstev;
  Vybira = aVybira && !aViditelnostVrstev;
  SmiMenitZobrazeni = aSmiMenit || aViditelnostVrstev;
  SmiMenit = aSmiMenit && !aViditelnostVrstev;
  fNastavitVrstvu = aNastavitVrstvu;
  // Editing works on a copy which aOkExecute() writes back, so Cancel leaves the caller's set as
  // it was. A copy from an earlier use has to go first, because its mere presence switches the
  // other methods to editing a set.
  TempViditelnostVrstev.reset();
  if (aViditelnostVrstev) {
    TempViditelnostVrstev = std::make_unique<tViditelnostVrstev>();
    TempViditelnostVrstev->Assign(aViditelnostVrstev);
  }

  if (ViditelnostVrstev)
    setWindowTitle(tr("Nastavení viditelnosti vrstev"));
  else if (Vybira)
    setWindowTitle(tr("Výběr vrstvy"));
  else
    setWindowTitle(tr("Definice vrstev"));
  // Managing changes the project at once, which leaves nothing to confirm: OK is hidden and the
  // other button closes the window.
  const bool spravuje = !ViditelnostVrstev && !Vybira;
  btnOk->setVisible(!spravuje);
  btnStorno->setText(spravuje ? tr("Zavřít") : tr("Storno"));
  btnPracovni->setDefaultAction(ViditelnostVrstev ? aZobrazeniPodleProjektu : aZadnaPracovni);
  pPracovniVrstva->setVisible(!ViditelnostVrstev);
  // Needs the mode flags set above, and has to fill the rows before they are counted below.
  Obnov();

  // Grow to show every row, as far as the screen allows.
  const int radky = Mrizka->rowCount() + 1;
  // The extra one is for the header. Ten rows with grid lines ask for 11 * 18 + 11 = 209 pixels of
  // table and 5 to spare, while height() minus the grid's height adds everything around it.
  const int chtena = height() + radky * (Mrizka->showGrid() ? 1 : 0) + radky * 18 - Mrizka->height() + 5;
  if (chtena > height()) {
    const QScreen* obrazovka = screen() ? screen() : QApplication::primaryScreen();
    // Leaves 20 pixels of the usable screen free; when no screen is known the wanted height is
    // taken as it is.
    const int nejvys = obrazovka ? obrazovka->availableGeometry().height() - 20 : chtena;
    resize(width(), std::min(chtena, nejvys));
  }
}

// While a visibility set is edited, its copy answers in place of the layer's own Vis. Otherwise a
// number outside the project's list, such as -1, counts as not visible.
Boolean TVrstvyForm::JeViditelna(Integer aCisloVrstvy) const {
  if (TempViditelnostVrstev) return TempViditelnostVrstev->JeViditelna(aCisloVrstvy);
  return aCisloVrstvy >= 0 && aCisloVrstvy < pr->Vrstvy->Count() && pr->Vrstvy->GetItem(aCisloVrstvy)->Vis;
}

// Row i of the grid always shows item i of SeznamVrstev, because Obnov() fills them together. The
// result is the project's own layer, so writing through it changes the project.
tVrstvaObj* TVrstvyForm::VybranaVrstva() const {
  const int radek = Mrizka->currentRow();
  return radek >= 0 && radek < SeznamVrstev->Count() ? SeznamVrstev->GetItem(radek)->Vrstva : nullptr;
}

// This is the index in the project's list, not the row: a layer with index 3 dragged to the top
// sits in row 0 and still gives 3.
Integer TVrstvyForm::VybraneCislo() const {
  const int radek = Mrizka->currentRow();
  return radek >= 0 && radek < SeznamVrstev->Count() ? SeznamVrstev->GetItem(radek)->PuvodniCisloVrstvy : -1;
}

// Keeps the current column, or takes the first when there is no current cell and currentColumn()
// is -1. A number missing from the list leaves the selection alone.
void TVrstvyForm::VyberRadekVrstvy(Integer aCisloVrstvy) {
  const Integer radek = SeznamVrstev->NajdiVrstvu(aCisloVrstvy);
  if (radek >= 0) Mrizka->setCurrentCell(radek, std::max(Mrizka->currentColumn(), 0));
}

// Makes new items for the whole row; setItem() passes them to the table, which deletes those they
// replace. SeznamVrstevBarevneOdliseni has to be up to date by now.
void TVrstvyForm::NaplnRadek(Integer aRadek) {
  const tRazeniVrstvaObj& r = *SeznamVrstev->GetItem(aRadek);
  const tVrstvaObj& v = *r.Vrstva;
  const auto bunka = [this, aRadek](int aSloupec, const QString& aText, Qt::Alignment aZarovnani) {
    auto* polozka = new QTableWidgetItem(aText);
    polozka->setTextAlignment(aZarovnani | Qt::AlignVCenter);
    Mrizka->setItem(aRadek, aSloupec, polozka);
    return polozka;
  };
  QTableWidgetItem* nazev = bunka(sNazev, v.Nazev, Qt::AlignLeft);
  // The flag speaks for the whole list, so once it is set, layers without a mark get the empty
  // outline too and the names stay aligned.
  if (SeznamVrstevBarevneOdliseni) nazev->setIcon(IkonaZvyrazneni(v.BarevneOdliseni, 16));
  QTableWidgetItem* zobrazit = bunka(sZobrazit, AnoNe(JeViditelna(r.PuvodniCisloVrstvy)), Qt::AlignCenter);
  if (v.BarevneOdliseni != 255) zobrazit->setData(Qt::DecorationRole, BarvaZPalety(v.BarevneOdliseni));
  bunka(sZamknout, AnoNe(v.Zamcena), Qt::AlignCenter);
  bunka(sUspat, AnoNe(v.Uspana), Qt::AlignCenter);
  bunka(sPocet, QString::number(r.PocetPrvku), Qt::AlignRight);
  QTableWidgetItem* cislo = bunka(sCislo, QString::number(r.PuvodniCisloVrstvy + 1), Qt::AlignRight);
  cislo->setForeground(Qt::gray);

  // The working layer in red, sleeping layers in grey; red wins.
  QBrush barva;
  if (pr && r.PuvodniCisloVrstvy == pr->PracovniVrstva)
    barva = QBrush(Qt::red);
  else if (v.Uspana)
    barva = QBrush(Qt::gray);
  // Stops before sCislo, so the number keeps its own grey even on the working layer.
  if (barva.style() != Qt::NoBrush)
    for (int s = sNazev; s <= sPocet; ++s) Mrizka->item(aRadek, s)->setForeground(barva);
}

// Rebuilds the list, then adds the element counts and the mark flag, and only then writes the
// rows, which use all three. Commands call it after each change to the layers, so pointers from
// VybranaVrstva() should be fetched again afterwards.
void TVrstvyForm::Obnov() {
  if (!pr) return;
  SeznamVrstev->PripravSeznam(*pr->Vrstvy, false);
  tVrstvyPocetPrvku pocty;
  // Room for ten entries per layer but at least 200: 12 layers reserve 200, 50 layers reserve 500.
  pocty.reserve(static_cast<size_t>(std::max(200, pr->Vrstvy->Count() * 10)));
  SpocitejPrvkyPodleVrstev(*pr->VsechnyPrvky, &pocty);
  SeznamVrstev->DoplnPoctyPrvku(&pocty);
  SeznamVrstevBarevneOdliseni = SeznamVrstev->ObsahujeBarevneOdliseni();

  Programove = true;
  const int radek = Mrizka->currentRow();
  const int sloupec = std::max(Mrizka->currentColumn(), 0);
  Mrizka->setRowCount(SeznamVrstev->Count());
  for (Integer i = 0; i < SeznamVrstev->Count(); ++i) NaplnRadek(i);
  // This restores the row position, not the layer. A command that moves or adds a layer sets
  // fNastavitVrstvu beforehand so that the selection goes with it.
  if (radek >= 0 && radek < Mrizka->rowCount()) Mrizka->setCurrentCell(radek, sloupec);
  // Serves one refresh only; if it were not reset, every later one would pull the selection back
  // to this layer.
  if (fNastavitVrstvu != -1) {
    VyberRadekVrstvy(fNastavitVrstvu);
    fNastavitVrstvu = -1;
  }
  Programove = false;
  Mrizka->viewport()->update();

  const Integer pracovni = pr->PracovniVrstva;
  // A number that is not in the list, as when no layer is the working one, is shown as none.
  if (SeznamVrstev->NajdiVrstvu(pracovni) < 0)
    lPracovniVrstva->setText(tr("- žádná vrstva -"));
  else
    lPracovniVrstva->setText(QString::number(pracovni + 1) + QStringLiteral(". ") + pr->Vrstvy->NazevVrstvy(pracovni));
  UpravAkce();
}

// Derives the state of the actions from the mode flags, the current row and the searched text, so
// it has to run whenever one of these changes.
void TVrstvyForm::UpravAkce() {
  const tVrstvaObj* v = VybranaVrstva();
  // With no layer selected the row is -1, which turns both moves off below.
  const Integer radek = v ? Mrizka->currentRow() : -1;
  const Integer pocet = SeznamVrstev->Count();
  const bool mnozina = ViditelnostVrstev != nullptr;

  aZobrazit->setEnabled(SmiMenitZobrazeni);
  // setChecked() does not emit triggered(), the signal the commands are connected to, so bringing
  // the checks up to date runs no command.
  aZobrazit->setChecked(v && JeViditelna(VybraneCislo()));
  aZamknout->setEnabled(SmiMenit);
  aZamknout->setChecked(v && v->Zamcena);
  aUspat->setEnabled(SmiMenit);
  aUspat->setChecked(v && v->Uspana);
  for (QAction* a : {aPridat, aPridatKopii, aUpravit, aOdstranit, aSeraditUspaneNakonec, aPoradiPrvkuPrvniDospod,
                     aPoradiPrvkuPrvniNavrch, aZamknoutVse, aOdemknoutVse})
    a->setEnabled(SmiMenit);
  for (QAction* a : {aNastavitPracovni, aZadnaPracovni}) {
    a->setEnabled(SmiMenit);
    a->setVisible(!mnozina);
  }
  // Taking over the project's visibility only has a meaning for a separate set.
  aZobrazeniPodleProjektu->setEnabled(mnozina);
  aZobrazeniPodleProjektu->setVisible(mnozina);
  for (QAction* a : {aZobrazitVse, aSkrytVse}) a->setEnabled(SmiMenitZobrazeni);
  aZobrazeniPodleRozvrzeni->setVisible(SmiMenitZobrazeni);
  for (size_t i = 0; i < aBarvy.size(); ++i) {
    aBarvy[i]->setEnabled(SmiMenit);
    aBarvy[i]->setChecked(v && v->BarevneOdliseni == BarvyZvyrazneniVrstev[i]);
  }
  aPosunoutNahoru->setEnabled(SmiMenit && radek > 0);
  // With 5 layers the last row is 4, and 4 < 4 fails, so it cannot move further down.
  aPosunoutDolu->setEnabled(SmiMenit && radek >= 0 && radek < pocet - 1);
  aSeraditAbecedneAZ->setEnabled(SmiMenit && pocet >= 2);
  aSeraditAbecedneZA->setEnabled(SmiMenit && pocet >= 2);
  aNajitPredchozi->setEnabled(!HledanyNazevVrstvy.isEmpty());
  aNajitNasledujici->setEnabled(!HledanyNazevVrstvy.isEmpty());
}

void TVrstvyForm::ZmenaVrstev() {
  // Tells done() to look for selected elements that have become invisible.
  MaPrekreslit = true;
  // Layers live in the project file, and in this window they change at once with no
  // OK to confirm them, so every change marks the project changed right away.
  if (pr) pr->SetZmeneno(true);
}

void TVrstvyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  Programove = true;
  // If a text was left from last time, clearing it runs the textChanged handler, which removes the
  // highlights and turns off the search actions.
  eHledat->clear();
  Programove = false;
  HledanyNazevVrstvy.clear();
  MaPrekreslit = false;
  // In the search field Space would type a character; in the grid it reaches the command that
  // toggles visibility.
  Mrizka->setFocus();
}

bool TVrstvyForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::KeyPress && isVisible()) {
    auto* klavesa = static_cast<QKeyEvent*>(aUdalost);
    auto* prvek = qobject_cast<QWidget*>(aObjekt);
    // Dialogs opened from here are windows of their own, so their keys pass through untouched.
    if (prvek && prvek->window() == this) {
      // Enter in the search field goes to the found row instead of pressing a default button. The
      // keypad's Enter carries KeypadModifier, which is therefore ignored, while Ctrl+Enter falls
      // through and stays free for editing the layer.
      if (prvek == eHledat && (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) &&
          !(klavesa->modifiers() & ~Qt::KeypadModifier)) {
        Mrizka->setFocus();
        return true;
      }
      if (klavesa->key() == Qt::Key_F4 && klavesa->modifiers() == Qt::NoModifier) {
        eHledat->selectAll();
        eHledat->setFocus();
        return true;
      }
    }
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}

// Asking the action whether it is enabled applies the mode's rights to clicks too. The toggles
// work on the current row, not on aRadek, so the click must have selected its row already.
void TVrstvyForm::KlikNaBunku(int aRadek, int aSloupec) {
  if (aRadek < 0 || aRadek >= SeznamVrstev->Count()) return;
  if (aSloupec == sZobrazit && aZobrazit->isEnabled())
    PrepniZobrazeni();
  else if (aSloupec == sZamknout && aZamknout->isEnabled())
    PrepniZamceni();
  else if (aSloupec == sUspat && aUspat->isEnabled())
    PrepniUspani();
}

void TVrstvyForm::DvojklikNaBunku(int aRadek, int aSloupec) {
  // Each click of a double-click on a flag toggles it already.
  if (aSloupec >= sZobrazit && aSloupec <= sUspat) return;
  if (Vybira)
    aOkExecute();
  else if (aUpravit->isEnabled())
    Upravit();
}

void TVrstvyForm::aOkExecute() {
  if (TempViditelnostVrstev) {
    ViditelnostVrstev->Assign(TempViditelnostVrstev.get());
  } else if (Vybira) {
    const Integer cislo = VybraneCislo();
    // With no layer selected there is nothing to return, and the window stays open.
    if (cislo < 0) return;
    vyb_Vrstva = static_cast<SmallInt>(cislo);
    // The working layer counts as visible for the caller even when its flag is off.
    vyb_Viditelna = JeViditelna(cislo) || cislo == pr->PracovniVrstva;
  }
  NastavModalResult(mrOk);
}

void TVrstvyForm::aStornoExecute() {
  if (!Vybira && !ViditelnostVrstev)
    Zavrit();
  else
    NastavModalResult(mrCancel);
}

// Esc and the window's close box end with Cancel and never act as "Zavřít".
void TVrstvyForm::reject() { NastavModalResult(mrCancel); }

void TVrstvyForm::Zavrit() {
  const Integer pracovni = pr ? pr->PracovniVrstva : -1;
  // Looks at the project's own Vis, and the range check keeps -1 and outdated numbers away from
  // GetItem().
  if (pracovni >= 0 && pracovni < pr->Vrstvy->Count() && !pr->Vrstvy->GetItem(pracovni)->Vis) {
    pr->PracovniVrstva = -1;
    ZmenaVrstev();
  }
  // Cancel undoes nothing here, as the changes are already in the project.
  NastavModalResult(mrCancel);
}

void TVrstvyForm::done(int aVysledek) {
  if (MaPrekreslit && pr) {
    // What can no longer be seen must not stay selected.
    tVyber& vyber = *pr->Vyber;
    // Goes from the end so that deleting an item does not shift those still to be checked; going
    // forward, deleting item 2 would skip the former item 3.
    for (Integer i = vyber.GetCount() - 1; i >= 0; --i) {
      tObjektTV* p = vyber.GetItem(i);
      if (p && !p->JeViditelny(pr, nullptr)) {
        p->Select(nullptr, false);
        vyber.Delete(i);
      }
    }
  }
  TVzorBezPaneluOkForm::done(aVysledek);
}

// Created at first use and kept for the next one, so callers have to hand over their layer with
// Nastav() before each showing. The cursor from before is put back after the creation.
TVrstvaForm& TVrstvyForm::DialogVrstvy() {
  if (!fVrstva) {
    const TKurzor kurzor = ZobrazPresypaciHodiny();
    fVrstva = std::make_unique<TVrstvaForm>(this);
    NastavKurzorObrazovky(kurzor);
  }
  return *fVrstva;
}
