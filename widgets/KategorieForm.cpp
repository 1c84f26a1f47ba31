/*
 * Shows the line styles in a grid and routes every change through Pracovni. Nastav fills it from
 * the project and creates the cells, the commands change it, and Prekresli then brings the grid up
 * to date: thicknesses are cell texts, while the delegate paints colours and line types straight
 * from Pracovni. aOkExecute copies the result back. Nastav has to come first, because before it
 * there are neither cells nor a project to write to.
 */
#include "widgets/KategorieForm.h"

#include "core/Barvy.h"
#include "core/Format.h"
#include "core/KresleniBunek.h"
#include "core/Popisy.h"
#include "core/Slozky.h"
#include "core/VerzeSouboru.h"
#include "core/Zpravy.h"
#include "elements/NazvyKategorii.h"
#include "elements/ParametryPohleduCary.h"
#include "platform/KontextNapovedy.h"
#include "platform/Proud.h"
#include "project/Projekt.h"
#include "resources/DruhyCar.h"
#include "widgets/NastaveniCaryForm.h"
#include "widgets/VzorekBarvyCary.h"

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Rows count from 0 and categories from 1, so row 0 is category 1 and row 82 is category 83. Cary
// is indexed by the category number, and each passage between the two goes through this constant.
constexpr int PrvniZobrazena = 1;
constexpr int PosledniZobrazena = 83;
// The last enumerator is the number of columns, so a new column belongs before it and needs a
// heading and a width as well.
enum tSloupec { sCislo, sBarva, sKategorie, sTloustka100, sTloustka200, sTypCary, sPocetSloupcu };

// Four raw bytes without a terminating zero; sizeof gives exactly what is written and compared.
constexpr char HlavickaSchematu[4] = {'S', 'C', 'H', 0x1A};
// Goes into the header of saved schemes and, on loading, tells the stream which layout to expect.
// It must agree with what Put writes.
constexpr uint16_t VerzeSchematu = 625;
// Only marked for translation here; tr() translates it when a file dialog is made.
constexpr const char* FiltrSchematu = QT_TRANSLATE_NOOP("TKategorieForm", "Schéma čar (*.sch)");

// The colour swatch and the line type sample are drawn from the working copy.
class tKresleniKategorie : public QStyledItemDelegate {
public:
  tKresleniKategorie(const TKategorieForm& aForm, QObject* aRodic) : QStyledItemDelegate(aRodic), fForm(aForm) {}

  // The base class draws the background and selection first and the sample goes over them. The
  // cells of both columns hold no text, so nothing lies under the sample. As the style is looked
  // up at each painting, a repaint is enough to show a change.
  void paint(QPainter* aPainter, const QStyleOptionViewItem& aVolby, const QModelIndex& aIndex) const override {
    QStyledItemDelegate::paint(aPainter, aVolby, aIndex);
    const tCaraBgra& cara = fForm.Pracovni->Cary[aIndex.row() + PrvniZobrazena];
    const QRect r = aVolby.rect;
    if (aIndex.column() == sBarva) {
      KresliVzorekBarvyCary(*aPainter, r, cara.BarvaBgra, aVolby.palette.color(QPalette::Base));
    } else if (aIndex.column() == sTypCary) {
      const bool vybrany = aVolby.state & QStyle::State_Selected;
      const QColor pozadi = aVolby.palette.color(vybrany ? QPalette::Highlight : QPalette::Base);
      const QColor text = aVolby.palette.color(vybrany ? QPalette::HighlightedText : QPalette::Text);
      aPainter->save();
      // The two colours go in with opposite byte orders. The background is 0xAARRGGBB with full
      // opacity, as QRgb has it; the text is a TColor with red in the lowest byte, so red 10,
      // green 20, blue 30 becomes 0x1E140A.
      KresliUkazkuCary(*aPainter, r, 0xFF000000u | pozadi.rgb(),
                       static_cast<TColor>(text.red() | (text.green() << 8) | (text.blue() << 16)), 2.0f,
                       DruhyCarSeznam.NajdiPodleCiselnehoKodu(cara.TypCary), 2);
      aPainter->restore();
    }
  }

private:
  const TKategorieForm& fForm;
};

}  // namespace

// The working copy exists from the initialiser list on, before the delegate that reads it is
// attached to the grid.
TKategorieForm::TKategorieForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), Pracovni(std::make_unique<tCaryKategoriiObj>()) {
  setWindowTitle(tr("Kategorie prvků"));
  NastavKontextNapovedy(*this, 115);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setMinimumSize(475, 200);
  f = new TNastaveniCaryForm(this);

  Grid = new QTableWidget(PosledniZobrazena - PrvniZobrazena + 1, sPocetSloupcu, pHlavni);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setHorizontalHeaderLabels({QString(), tr("Barva"), tr("Kategorie"),
                                   QStringLiteral("1:100"), QStringLiteral("1:200"), tr("Typ čáry")});
  // The widths add up to 605, which fits in the starting form width of 640.
  const int sirky[sPocetSloupcu] = {45, 50, 232, 64, 64, 150};
  for (int i = 0; i < sPocetSloupcu; ++i) Grid->setColumnWidth(i, sirky[i]);
  Grid->verticalHeader()->hide();
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setItemDelegate(new tKresleniKategorie(*this, Grid));
  auto* rozlozeni = new QVBoxLayout(pHlavni);
  rozlozeni->setContentsMargins(0, 0, 0, 0);
  rozlozeni->addWidget(Grid);

  // Creates an action owned by the form and ties it to a member function. The object name repeats
  // the member's name.
  const auto akce = [this](const char* aJmeno, const QString& aTitulek, const QString& aNapoveda, void (TKategorieForm::*aObsluha)()) {
    auto* a = new QAction(aTitulek, this);
    a->setObjectName(QLatin1String(aJmeno));
    a->setToolTip(aNapoveda);
    connect(a, &QAction::triggered, this, aObsluha);
    return a;
  };
  aUpravit = akce("aUpravit", tr("&Upravit..."), tr("Upravit barvu a tloušťku čáry"), &TKategorieForm::aUpravitExecute);
  aNacist = akce("aNacist", tr("&Načíst..."), tr("Načíst nastavení ze samostatného souboru"), &TKategorieForm::aNacistExecute);
  aUlozit = akce("aUlozit", tr("U&ložit..."), tr("Uložit nastavení do samostatného souboru"), &TKategorieForm::aUlozitExecute);
  aTovarni = akce("aTovarni", tr("&Tovární nastavení..."), tr("Nastavit u všech kategorií barvu a tloušťku na standardní hodnoty"),
                  &TKategorieForm::aTovarniExecute);
  aCernobile = akce("aCernobile", tr("Vše černou barvou"), tr("Nastavit u všech kategorií černou barvu"),
                    &TKategorieForm::aCernobileExecute);
  const auto oddelovac = [this] {
    auto* a = new QAction(this);
    a->setSeparator(true);
    return a;
  };
  // With this policy Qt builds the context menu from the grid's own actions, in the order they are
  // added.
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  Grid->addActions({aUpravit, oddelovac(), aNacist, aUlozit, oddelovac(), aTovarni, aCernobile});
  // The cell's position is dropped: the double click has already selected the row, and
  // aUpravitExecute works from the selection.
  connect(Grid, &QTableWidget::cellDoubleClicked, this, &TKategorieForm::aUpravitExecute);
  resize(640, 480);
  // The grid's share of the form is known once the layout has placed it.
  if (layout()) layout()->activate();
  PrizpusobSirkuFormulareMrizce(this, Grid);
}

// Defined here because deleting through the unique_ptr needs the complete type, which the header
// only declares.
TKategorieForm::~TKategorieForm() = default;

// The project is kept by pointer and written to on OK, so it must outlive the editing. The method
// can be called again: setItem takes over the new cells and deletes those they replace.
void TKategorieForm::Nastav(tProjekt* aPr, SmallInt aVychozi) {
  pr = aPr;
  Pracovni->Assign(pr->CaryObj.get());
  for (int r = 0; r < Grid->rowCount(); ++r) {
    const int kategorie = r + PrvniZobrazena;
    auto* cislo = new QTableWidgetItem(QString::number(kategorie));
    cislo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Grid->setItem(r, sCislo, cislo);
    Grid->setItem(r, sBarva, new QTableWidgetItem());
    Grid->setItem(r, sKategorie, new QTableWidgetItem(NazevKategoriePrvku(static_cast<SmallInt>(kategorie))));
    Grid->setItem(r, sTloustka100, new QTableWidgetItem());
    Grid->setItem(r, sTloustka200, new QTableWidgetItem());
    Grid->setItem(r, sTypCary, new QTableWidgetItem());
  }
  Prekresli();
  // A number outside the range, such as 0, leaves the selection alone; 5 selects row 4.
  if (aVychozi >= PrvniZobrazena && aVychozi <= PosledniZobrazena) {
    Grid->selectRow(aVychozi - PrvniZobrazena);
    Grid->scrollToItem(Grid->item(aVychozi - PrvniZobrazena, 0), QAbstractItemView::EnsureVisible);
  }
}

// The grid allows a single selected row, so the first range is enough. Row 4 gives 5; 0 is free to
// mean no selection because categories start at 1.
Integer TKategorieForm::VybranaKategorie() const {
  const QList<QTableWidgetSelectionRange> vyber = Grid->selectedRanges();
  return vyber.isEmpty() ? 0 : vyber.front().topRow() + PrvniZobrazena;
}

// Needs the cells made in Nastav. The same thickness is described twice, for the scales 1:100 and
// 1:200. Colour and line type have no text that would change, so the viewport is told to repaint
// them.
void TKategorieForm::Prekresli() {
  for (int r = 0; r < Grid->rowCount(); ++r) {
    const tCaraBgra& cara = Pracovni->Cary[r + PrvniZobrazena];
    Grid->item(r, sTloustka100)->setText(PopisTloustkyCary(cara.Tloustka, 100));
    Grid->item(r, sTloustka200)->setText(PopisTloustkyCary(cara.Tloustka, 200));
  }
  Grid->viewport()->update();
}

void TKategorieForm::aUpravitExecute() {
  const Integer kategorie = VybranaKategorie();
  if (kategorie > 0) {
    // The dialog gets a pointer to the entry in the working copy and nothing is copied back
    // afterwards, so an accepted change has to be in that entry by the time Prekresli runs.
    f->Nastav(&Pracovni->Cary[kategorie], false, false, false);
    if (SpustModalne(*f) == mrOk) Prekresli();
  }
  Grid->setFocus();
}

// Acts at once, without the question asked before blackening. Only the working copy is touched, so
// leaving the form without OK drops it.
void TKategorieForm::aTovarniExecute() {
  Pracovni->Nuluj();
  Prekresli();
  Grid->setFocus();
}

void TKategorieForm::aCernobileExecute() {
  if (OtazkaAnoNe(tr("Opravdu chcete změnit barvy u všech kategorií na černou?")) != 1) return;
  // Opaque black: full alpha and the three colour bytes zero. The loop takes every entry of Cary,
  // not just the rows shown; thickness and line type stay.
  for (tCaraBgra& cara : Pracovni->Cary) cara.BarvaBgra = 0xFF000000u;
  Prekresli();
  Grid->setFocus();
}

// The header is 4 + 2 + 2 + 1 + 1 = 10 bytes: signature, version, a zero, the sub-version 0 and
// another zero. NactiSchema reads them in the same order and drops both unnamed zeros, so the two
// methods must change together.
void TKategorieForm::UlozSchema(const tCaryKategoriiObj& aCary, TStream& s) {
  s.WriteBuffer(HlavickaSchematu, sizeof HlavickaSchematu);
  s.WriteValue<uint16_t>(VerzeSchematu);
  s.WriteValue<uint16_t>(0);
  s.WriteValue<uint8_t>(0);
  s.WriteValue<uint8_t>(0);
  aCary.Put(s);
}

void TKategorieForm::NactiSchema(tCaryKategoriiObj& aCary, TStream& s, const QString& aNazev) {
  char hlavicka[4] = {};
  // A file shorter than four bytes fails on the count and gets the same message as one with
  // another signature. The method then returns normally with aCary unchanged, and the caller's
  // redraw shows the old styles.
  if (s.Read(hlavicka, sizeof hlavicka) != sizeof hlavicka || !std::equal(hlavicka, hlavicka + 4, HlavickaSchematu)) {
    ZobrazZpravu(Format(tr("Soubor '%s' neobsahuje schéma čar (definici barev a tlouštěk čar)."), {aNazev}));
    return;
  }
  const uint16_t verze = s.ReadValue<uint16_t>();
  s.ReadValue<uint16_t>();
  const uint8_t podverze = s.ReadValue<uint8_t>();
  s.ReadValue<uint8_t>();
  // Must precede the tests below and the reading of the styles, which ask the stream for its
  // version.
  NastavVerziSouboru(s, verze, podverze);
  Integer prvni = 0;
  // Files up to version 236 have 21 bytes to pass over, and their styles are read from index 1
  // instead of 0.
  if (s.VerzeSouboru() <= 236) {
    PreskocStareBajty(s, 21);
    prvni = 1;
  }
  // Read into a copy: a damaged file leaves the styles as they were.
  tCaryKategoriiObj nactene;
  // The remaining length is taken after the old bytes have been skipped, so it doesn't include
  // them. Above version 5087 the argument is -1 instead.
  nactene.Get(s, prvni, s.VerzeSouboru() <= 5087 ? static_cast<Integer>(s.Zbyva()) : -1);
  aCary.Assign(&nactene);
}

void TKategorieForm::aNacistExecute() {
  QFileDialog dialog(this, tr("Načtení barev a tlouštěk čar"), SlozkaProjektu, tr(FiltrSchematu));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  const QString soubor = dialog.selectedFiles().constFirst();
  TFileStream s(soubor, TFileStream::fmOpenRead);
  // Loads into the working copy, so a loaded scheme still waits for OK before it reaches the
  // project.
  NactiSchema(*Pracovni, s, soubor);
  Prekresli();
  Grid->setFocus();
}

void TKategorieForm::aUlozitExecute() {
  QFileDialog dialog(this, tr("Uložení barev a tlouštěk čar"), SlozkaProjektu, tr(FiltrSchematu));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets one: "plot" is saved as "plot.sch".
  dialog.setDefaultSuffix(QStringLiteral("sch"));
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  const QString soubor = dialog.selectedFiles().constFirst();
  {
    // The inner block ends the stream's life before the message says that the file is saved. The
    // working copy is written, so a scheme can hold edits not yet confirmed by OK.
    TFileStream s(soubor, TFileStream::fmCreate);
    UlozSchema(*Pracovni, s);
  }
  ZobrazInformaci(Format(tr("Nastavení bylo uloženo do souboru \"%s\"."), {soubor}));
}

// Copies the contents into the project's existing object instead of replacing it, so pointers to
// that object stay valid.
void TKategorieForm::aOkExecute() {
  pr->CaryObj->Assign(Pracovni.get());
  NastavModalResult(mrOk);
}
