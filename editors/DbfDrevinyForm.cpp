/*
 * Shows the plant databank as a list that can be searched, filtered and edited, either to pick one
 * plant for a caller or just to browse. VyberRostlinu and Prochazej set the mode and run the
 * dialog; showEvent then brings the boxes, filters and grid in line with it. Order and filter
 * belong to the databank object, so a change goes there first, the model is refreshed next, and
 * the current plant is found again by its index. Notes and photographs follow the current row
 * through a short timer. One instance serves all callers and is created on first use.
 */
#include "editors/DbfDrevinyForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Datumy.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "editors/DbfDrevinyMrizka.h"
#include "editors/Dreviny1Form.h"
#include "editors/DrevinyFiltrForm.h"
#include "editors/DrevinyVyberTypuPolozkyForm.h"
#include "inventory/ListaFotografiiForm.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaSeznamu.h"
#include "widgets/OvladaciPrvky.h"
#include "widgets/frFotografieRostliny.h"

namespace {

// Widths in pixels by column. They are lower limits, and the samples below use the same index,
// with null where no sample needs measuring.
constexpr int SirkySloupcuDatabanky[sdPocet] = {42, 236, 238, 88, 40, 40, 25};
// The widest values the narrow columns show: a record number, a width, a height.
constexpr const char* NejsirsiHodnotyDatabanky[sdPocet] = {"9999", nullptr, nullptr, nullptr, "88,8", "88,88", nullptr};

// The designed width, or more where the heading or the widest value would be cut in the
// font at hand.
int SirkaSloupceDatabanky(const QTableView& aMrizka, int aSloupec) {
  // The delegate's text margins, the grid line and a pixel for the text's rounding.
  const int okrajBunky =
      2 * (aMrizka.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &aMrizka) + 1) + 2;
  // The largest of three widths wins. If the style's margin is 2, okrajBunky is 2 * (2 + 1) + 2 =
  // 8, so a sample 35 pixels wide needs 43 and beats a designed 40.
  int sirka = std::max(SirkySloupcuDatabanky[aSloupec], aMrizka.horizontalHeader()->sectionSizeHint(aSloupec));
  if (const char* hodnota = NejsirsiHodnotyDatabanky[aSloupec])
    sirka = std::max(sirka, aMrizka.fontMetrics().horizontalAdvance(QLatin1String(hodnota)) + okrajBunky);
  return sirka;
}

// The label is made without a parent and gets one from the layout it is added to.
QLabel* ObrazekDruhu(const char* aJmeno, tIkonaDatabanky aIkona) {
  auto* l = new QLabel;
  l->setObjectName(QString::fromLatin1(aJmeno));
  l->setPixmap(IkonaDatabanky(aIkona));
  return l;
}

// Null until DbfDrevinyForm makes the form, and null again once it has been released.
TDbfDrevinyForm* DbfDrevinyFormInstance = nullptr;

// Clearing the pointer matters as much as the delete: a later request would otherwise get a form
// that no longer exists.
void UvolniDbfDrevinyForm() {
  delete DbfDrevinyFormInstance;
  DbfDrevinyFormInstance = nullptr;
}

}  // namespace

// Builds the controls, then the model with its grid, the two lower panels and the timer. The boxes
// get their first values before their signals are connected, so setting them starts no refresh of
// a half-built window.
TDbfDrevinyForm::TDbfDrevinyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("DbfDrevinyForm"));
  setWindowTitle(tr("Databanka rostlin"));
  NastavKontextNapovedy(*this, 8);

  eHledat = PojmenovanyEdit(QStringLiteral("eHledat"), tr("Hledat (název / číslo)"));
  auto* lHledat = new QLabel(tr("&Hledat:"));
  lHledat->setBuddy(eHledat);
  eNazvoslovi = new QComboBox;
  eNazvoslovi->setObjectName(QStringLiteral("eNazvoslovi"));
  eNazvoslovi->addItems({tr("vědecké"), tr("národní")});

  eZobrDreviny = PojmenovanyBox(QStringLiteral("eZobrDreviny"), tr("Dřeviny"));
  eZobrTrvalky = PojmenovanyBox(QStringLiteral("eZobrTrvalky"), tr("Trvalky"));
  eFiltrovatDr = PojmenovanyBox(QStringLiteral("eFiltrovatDr"), tr("Filtr"));
  eFiltrovatTr = PojmenovanyBox(QStringLiteral("eFiltrovatTr"), tr("Filtr"));
  eFiltrVlastni = PojmenovanyBox(QStringLiteral("eFiltrVlastni"), tr("Vlastní r."));
  eFiltrPuvodni = PojmenovanyBox(QStringLiteral("eFiltrPuvodni"), tr("Původní r."));
  ePoznamky = PojmenovanyBox(QStringLiteral("ePoznamky"), tr("Poznámky"));
  for (QCheckBox* b : {eZobrDreviny, eZobrTrvalky, eFiltrVlastni, eFiltrPuvodni}) b->setChecked(true);
  // Both filter boxes stay disabled until PovolFiltry finds a filter that has been defined.
  eFiltrovatDr->setEnabled(false);
  eFiltrovatTr->setEnabled(false);
  ePoznamky->setChecked(Konfigurace().DatabankaStdSPoznamkami);
  eFoto = PojmenovanyBox(QStringLiteral("eFoto"), tr("&Fotografie"));
  eFoto->setChecked(Konfigurace().DatabankaStdSFotkami);

  aFiltrDreviny = VytvorAkci(this, "aFiltrDreviny", tr("Nastavit..."));
  aFiltrTrvalky = VytvorAkci(this, "aFiltrTrvalky", tr("Nastavit..."));
  aUpravit = VytvorAkci(this, "aUpravit", tr("&Upravit..."));
  aPridat = VytvorAkci(this, "aPridat", tr("Přidat..."));
  aInformace = VytvorAkci(this, "aInformace", tr("&Informace"));
  aObrazky = VytvorAkci(this, "aObrazky", tr("O&brázky"));
  aOk = VytvorAkci(this, "aOk", tr("&OK"));
  aZavrit = VytvorAkci(this, "aZavrit", tr("&Zavřít"));
  // Handlers reached from here can throw, aPridatExecute for one, and an exception must not pass
  // through Qt's signal delivery; hence the wrapper around them.
  connect(aFiltrDreviny, &QAction::triggered, this, SHlasenimChyb([this] { aFiltrExecute(false); }));
  connect(aFiltrTrvalky, &QAction::triggered, this, SHlasenimChyb([this] { aFiltrExecute(true); }));
  connect(aInformace, &QAction::triggered, this, SHlasenimChyb([this] { aInformaceExecute(); }));
  connect(aObrazky, &QAction::triggered, this, SHlasenimChyb([this] { UkazObrazky(nullptr, AktTaxon(), nullptr); }));
  connect(aUpravit, &QAction::triggered, this, SHlasenimChyb([this] { aUpravitExecute(); }));
  connect(aPridat, &QAction::triggered, this, SHlasenimChyb([this] { aPridatExecute(); }));

  auto* polozky = new QGroupBox(tr("Položky:"));
  auto* gp = new QGridLayout(polozky);
  gp->addWidget(ObrazekDruhu("ImgDrevina", ikDrevina), 0, 0);
  gp->addWidget(eZobrDreviny, 0, 1);
  gp->addWidget(eFiltrovatDr, 0, 2);
  gp->addWidget(TlacitkoAkce(aFiltrDreviny, polozky), 0, 3);
  gp->addWidget(ObrazekDruhu("ImgTrvalka", ikTrvalka), 1, 0);
  gp->addWidget(eZobrTrvalky, 1, 1);
  gp->addWidget(eFiltrovatTr, 1, 2);
  gp->addWidget(TlacitkoAkce(aFiltrTrvalky, polozky), 1, 3);
  gp->addWidget(eFiltrVlastni, 0, 4);
  gp->addWidget(eFiltrPuvodni, 1, 4);
  gp->addWidget(eFoto, 0, 5);
  gp->addWidget(ePoznamky, 1, 5);
  gp->setColumnStretch(6, 1);

  Model = new tDrevinyMrizkaModel(this);
  DrGrid = new QTableView;
  DrGrid->setObjectName(QStringLiteral("DrGrid"));
  DrGrid->setModel(Model);
  // The plants the list shows anew (another filter, another order) show whole.
  connect(Model, &QAbstractItemModel::modelReset, DrGrid, [this] { RozsirSloupceNaObsah(*DrGrid); });
  DrGrid->setItemDelegateForColumn(sdPoznamky, new tDrevinyIkonyDelegate(DrGrid));
  DrGrid->verticalHeader()->hide();
  DrGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  DrGrid->verticalHeader()->setDefaultSectionSize(18);
  DrGrid->horizontalHeader()->setHighlightSections(false);
  DrGrid->horizontalHeader()->setMinimumSectionSize(16);
  DrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  DrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  DrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DrGrid->setWordWrap(false);
  DrGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* oddelovac = new QAction(this);
  oddelovac->setSeparator(true);
  // Two entries of the menu are offered by this version only as disabled ones.
  auto* kopirovatRostliny = new QAction(tr("Kopírovat rostliny do schránky"), this);
  auto* importNazvu = new QAction(tr("Import českých (národních) názvů"), this);
  kopirovatRostliny->setObjectName(QStringLiteral("aKopirovatRostliny"));
  importNazvu->setObjectName(QStringLiteral("aImportNazvu"));
  kopirovatRostliny->setEnabled(false);
  importNazvu->setEnabled(false);
  DrGrid->addActions({aUpravit, aPridat, oddelovac, aObrazky, aInformace, kopirovatRostliny, importNazvu});
  // The timer is created further down. That is in order because the lambda reads the member only
  // when it runs, and nothing in the constructor makes a row current.
  connect(DrGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    RestartujCasovac(tmObnovitFotkyDb);
    UpravAkce();
  });
  connect(DrGrid, &QTableView::doubleClicked, this, SHlasenimChyb([this] { Potvrd(); }));

  // Notes are written in the plant's editor; here they are only shown.
  ePoznamka = new QPlainTextEdit;
  ePoznamka->setObjectName(QStringLiteral("ePoznamka"));
  ePoznamka->setReadOnly(true);
  ePoznamka->setFixedHeight(60);
  pPoznamky = new QWidget;
  pPoznamky->setObjectName(QStringLiteral("pPoznamky"));
  auto* lp = new QVBoxLayout(pPoznamky);
  lp->setContentsMargins(0, 0, 0, 0);
  lp->addWidget(ePoznamka);
  pPoznamky->setVisible(ePoznamky->isChecked());

  frFotky = new TfrFotografieRostlinyFrame;
  // A click on a photograph opens the pictures at that photograph, provided there is a current
  // plant.
  frFotky->Nastav(
      [this](tFotka* aFotka) {
        if (AktTaxon() >= 0) UkazObrazky(nullptr, AktTaxon(), aFotka);
      },
      false);
  pFoto = new QWidget;
  pFoto->setObjectName(QStringLiteral("pFoto"));
  pFoto->setFixedHeight(96);
  auto* lf = new QVBoxLayout(pFoto);
  lf->setContentsMargins(0, 0, 0, 0);
  lf->addWidget(frFotky);
  pFoto->setVisible(eFoto->isChecked());

  // Collects quick row changes into one refresh. With moves at 0, 10 and 15 ms the timer is
  // restarted each time and fires once, at about 35 ms, so holding an arrow key does not load the
  // photographs of each plant passed.
  tmObnovitFotkyDb = new QTimer(this);
  tmObnovitFotkyDb->setObjectName(QStringLiteral("tmObnovitFotkyDb"));
  tmObnovitFotkyDb->setSingleShot(true);
  tmObnovitFotkyDb->setInterval(20);
  connect(tmObnovitFotkyDb, &QTimer::timeout, this, SHlasenimChyb([this] {
            ObnovPoznamku();
            ObnovFotky();
          }));

  auto* nahore = new QHBoxLayout;
  nahore->addWidget(lHledat);
  nahore->addWidget(eHledat, 1);
  nahore->addWidget(eNazvoslovi);
  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->addLayout(nahore);
  hlavni->addWidget(polozky);
  hlavni->addWidget(DrGrid, 1);
  hlavni->addWidget(pPoznamky);
  hlavni->addWidget(pFoto);
  // Relies on the base form laying out this panel with a QHBoxLayout. For another kind of layout
  // the cast gives null and the insertions below would fail.
  auto* dole = qobject_cast<QHBoxLayout*>(pDolni->layout());
  dole->insertWidget(0, TlacitkoAkce(aUpravit, pDolni));
  dole->insertWidget(1, TlacitkoAkce(aPridat, pDolni));

  connect(eHledat, &QLineEdit::textChanged, this, SHlasenimChyb([this](const QString& t) { Hledej(t); }));
  // The signal is activated, which only the user causes, so showEvent can set the index without
  // starting a new sort.
  connect(eNazvoslovi, &QComboBox::activated, this, SHlasenimChyb([this] { ZmenNazvoslovi(); }));
  // For the same reason clicked is used here: setChecked calls in showEvent and aFiltrExecute do
  // not start ZmenaZobrazeni.
  for (QCheckBox* b : {eZobrDreviny, eZobrTrvalky, eFiltrovatDr, eFiltrovatTr, eFiltrVlastni, eFiltrPuvodni})
    connect(b, &QCheckBox::clicked, this, SHlasenimChyb([this] { ZmenaZobrazeni(); }));
  // Showing or hiding the panel also restarts the timer, so the photographs are brought in line
  // with the new state a moment later.
  connect(eFoto, &QCheckBox::toggled, this, [this](bool aZapnuto) {
    pFoto->setVisible(aZapnuto);
    RestartujCasovac(tmObnovitFotkyDb);
  });
  connect(ePoznamky, &QCheckBox::toggled, this, [this](bool aZapnuto) {
    pPoznamky->setVisible(aZapnuto);
    ObnovPoznamku();
  });

  RozvrhniSloupce();
  UpravAkce();
}

TDbfDrevinyForm::~TDbfDrevinyForm() = default;

// Sizes the columns and then the window around them. It runs in the constructor and once more at
// the first showing, when the final fonts are known.
void TDbfDrevinyForm::RozvrhniSloupce() {
  for (int s = 0; s < sdPocet; ++s) DrGrid->horizontalHeader()->resizeSection(s, SirkaSloupceDatabanky(*DrGrid, s));
  RozsirSloupceNaObsah(*DrGrid);
  // The window as wide as its columns with the grid's frame, scroll bar and margins.
  int sirka = DrGrid->frameWidth() * 2 + DrGrid->verticalScrollBar()->sizeHint().width();
  for (int s = 0; s < sdPocet; ++s) sirka += DrGrid->horizontalHeader()->sectionSize(s);
  // The minimum is set only for a moment: the window's size hint then includes the full grid plus
  // all margins. It goes back to 0 afterwards so that the user can still make the window narrower.
  DrGrid->setMinimumWidth(sirka);
  sirka = sizeHint().width();
  DrGrid->setMinimumWidth(0);
  // A visible window is never made narrower and keeps its height: at 950 wide with 800 needed it
  // stays 950. A hidden one gets the needed width and a height of 600.
  resize(std::max(sirka, isVisible() ? width() : 0), isVisible() ? height() : 600);
}

// Lets the user pick a plant and returns its databank index, or -1 when cancelled. fVybrana is
// cleared first so that an earlier choice cannot come back. A negative aVychozi means no plant to
// jump to.
Integer TDbfDrevinyForm::VyberRostlinu(tProjekt* aPr, SmallInt aVychozi, Boolean aSmiDreviny, Boolean aSmiTrvalky) {
  vyber = true;
  pr = aPr;
  SmiDreviny = aSmiDreviny;
  SmiTrvalky = aSmiTrvalky;
  IhnedNajit = aVychozi;
  fVybrana = -1;
  if (ShowModal() != mrOk) return -1;
  return fVybrana;
}

// Opens the list without choosing. The permitted kinds are not set here, because UpravAkce puts
// both back to true while vyber is false.
TModalResult TDbfDrevinyForm::Prochazej() {
  vyber = false;
  pr = nullptr;
  IhnedNajit = -1;
  return ShowModal();
}

void TDbfDrevinyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // Only a shown window has the fonts its columns are measured in.
  if (!fSloupceRozvrzeny) {
    fSloupceRozvrzeny = true;
    RozvrhniSloupce();
  }
  // Has to come before the boxes are set: when browsing it restores SmiDreviny and SmiTrvalky,
  // which an earlier choice may have narrowed.
  UpravAkce();
  eHledat->setFocus();
  eHledat->selectAll();
  // The flag makes ZmenaZobrazeni stop short while code changes the boxes. Its old value is
  // restored and not simply cleared, so nested use works.
  const bool puvodni = Programove;
  Programove = true;
  eZobrDreviny->setChecked(SmiDreviny);
  eZobrTrvalky->setChecked(SmiTrvalky);
  // When the caller permits only one kind, both boxes are locked, so the user can neither show the
  // other kind nor hide the permitted one.
  eZobrDreviny->setEnabled(SmiDreviny && SmiTrvalky);
  eZobrTrvalky->setEnabled(SmiDreviny && SmiTrvalky);
  Programove = puvodni;
  // A pending sort is done first, then the filters are applied, and the grid is refreshed last so
  // that it reads the finished order.
  if (Dreviny && Dreviny->Seradit()) Dreviny->Serad();
  PrepniFiltryDatabanky();
  PovolFiltry();
  NastavGrid();
  // The first row is the current one, not only highlighted.
  if (Radek() == 0) NastavRadek(1);
  UpravAkce();
  eNazvoslovi->setCurrentIndex(Dreviny && Dreviny->RaditCes() ? 1 : 0);
  // The jump is a single request. Clearing it keeps a later showing from returning to the same
  // plant.
  if (IhnedNajit >= 0) {
    NajdiTaxon(IhnedNajit, true);
    IhnedNajit = -1;
  }
}

// Goes back to the browsing state and drops the project pointer, so neither outlasts the call that
// set it. fVybrana is left alone because VyberRostlinu reads it after the window has closed.
void TDbfDrevinyForm::hideEvent(QHideEvent* aUdalost) {
  vyber = false;
  pr = nullptr;
  FiltrForm.reset();
  TVzorBezPaneluOkForm::hideEvent(aUdalost);
}

// A filter box can be used only if its kind is shown and some filter is defined; the button that
// sets the filter needs just the kind. Without a databank both filter boxes are disabled.
void TDbfDrevinyForm::PovolFiltry() {
  const bool nastaven = Dreviny && Dreviny->FiltrNastaven();
  eFiltrovatDr->setEnabled(eZobrDreviny->isChecked() && nastaven);
  eFiltrovatTr->setEnabled(eZobrTrvalky->isChecked() && nastaven);
  aFiltrDreviny->setEnabled(eZobrDreviny->isChecked());
  aFiltrTrvalky->setEnabled(eZobrTrvalky->isChecked());
}

// Hands the state of all six boxes to the databank. The list changes only when the model is
// refreshed afterwards.
void TDbfDrevinyForm::PrepniFiltryDatabanky() {
  if (!Dreviny) return;
  Dreviny->PrepniFiltry(eFiltrovatDr->isChecked(), eFiltrovatTr->isChecked(), eZobrDreviny->isChecked(),
                        eZobrTrvalky->isChecked(), eFiltrVlastni->isChecked(), eFiltrPuvodni->isChecked());
}

// Refreshes the list but keeps the row number, not the plant: row 5 stays row 5 even if another
// plant is there now. Callers that want the same plant call NajdiTaxon afterwards.
void TDbfDrevinyForm::NastavGrid() {
  const Integer radek = Radek();
  Model->Obnov();
  NastavRadek(radek);
  RestartujCasovac(tmObnovitFotkyDb);
  UpravAkce();
}

// Rows are counted from 1 here and in NastavRadek, and 0 means that there is no current row.
Integer TDbfDrevinyForm::Radek() const {
  const QModelIndex i = DrGrid->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Numbers below 1 are ignored and those past the end go to the last row, so 9 in a list of 5
// selects row 5.
void TDbfDrevinyForm::NastavRadek(Integer aRadek) {
  if (aRadek < 1) return;
  aRadek = std::min(aRadek, Model->rowCount());
  DrGrid->setCurrentIndex(Model->index(aRadek - 1, 0));
}

// Translates the current row to the plant's databank index, -1 without a row. The row shifts with
// order and filter, so code that refreshes the list remembers this index instead.
SmallInt TDbfDrevinyForm::AktTaxon() const {
  const QModelIndex i = DrGrid->currentIndex();
  return static_cast<SmallInt>(i.isValid() ? Model->Rostlina(i.row()) : -1);
}

// Adapts the buttons to the mode and the current row. One button serves both modes: when choosing
// it is OK and needs a current plant, when browsing it is Close, is enabled regardless, and Cancel
// is hidden.
void TDbfDrevinyForm::UpravAkce() {
  const bool vRadku = AktTaxon() >= 0;
  aOk->setEnabled(vyber && vRadku);
  btnOk->setText(vyber ? aOk->text() : aZavrit->text());
  btnOk->setEnabled(vyber ? aOk->isEnabled() : true);
  btnStorno->setVisible(vyber);
  if (!vyber) SmiDreviny = SmiTrvalky = true;
  aUpravit->setEnabled(vRadku);
  aInformace->setEnabled(vRadku);
  aObrazky->setEnabled(vRadku);
}

// The timer is stopped because its work is being done now. While the window or the panel is
// hidden, -1 takes the place of the plant.
void TDbfDrevinyForm::ObnovFotky() {
  tmObnovitFotkyDb->stop();
  const SmallInt r = isVisible() && pFoto->isVisible() ? AktTaxon() : SmallInt(-1);
  // Loaded at once: this timer already waits for the last row move.
  frFotky->ObnovFotky(false);
  if (eFoto->isChecked()) frFotky->NechNacistFotky(r, pr, false, tZdrojeFotek{}, tTypyFotekSet());
}

void TDbfDrevinyForm::ObnovPoznamku() {
  tmObnovitFotkyDb->stop();
  const SmallInt r = AktTaxon();
  if (r < 0) return;
  const tDrevina* d = Dreviny->RStrom_P(r);
  // The note comes from the user's own data on the plant, not from the databank record. A plant
  // without such data empties the box.
  const tVlastniUdajORostline* u = d && VlastniUdajeORostlinach ? VlastniUdajeORostlinach->DejUdaj(*d) : nullptr;
  ePoznamka->setPlainText(u ? u->Popis : QString());
}

// The signal also comes when the same entry is picked again, so an unchanged order returns early.
// Sorting moves the rows, so the plant is remembered by index and found again.
void TDbfDrevinyForm::ZmenNazvoslovi() {
  const bool ces = eNazvoslovi->currentIndex() == 1;
  if (!Dreviny || ces == Dreviny->RaditCes()) return;
  const SmallInt r = AktTaxon();
  Dreviny->NastavRaditCes(ces);
  Model->Obnov();
  NajdiTaxon(r, false);
  UpravAkce();
}

// Applies the boxes to the databank and the grid. The enabled states are updated even while
// Programove is set; the rest is skipped then. If the refresh throws, the former plant is still
// looked up before the error goes on.
void TDbfDrevinyForm::ZmenaZobrazeni() {
  PovolFiltry();
  if (Programove) return;
  const SmallInt r = AktTaxon();
  try {
    PrepniFiltryDatabanky();
    NastavGrid();
  } catch (...) {
    NajdiTaxon(r, false);
    throw;
  }
  NajdiTaxon(r, false);
}

void TDbfDrevinyForm::aFiltrExecute(bool aTrvalky) {
  if (!Dreviny) return;
  if (!FiltrForm) FiltrForm = std::make_unique<TDrevinyFiltrForm>(this);
  tDrevinaFiltr f;
  // The filter is edited in the copy f, which reaches the databank through ZapniFiltr only after
  // OK, so cancelling changes nothing.
  Dreviny->DejFiltr(f);
  FiltrForm->Nastav(f, eNazvoslovi->currentIndex() == 1, !aTrvalky);
  if (FiltrForm->ShowModal() != mrOk) return;
  const bool puvodni = Programove;
  Programove = true;
  const SmallInt r = AktTaxon();
  const bool bylZapnuty = eFiltrovatDr->isChecked() || eFiltrovatTr->isChecked();
  // Runs on success and on failure alike, so the flag cannot stay set and block later changes.
  const auto nakonec = [&] {
    Programove = puvodni;
    NajdiTaxon(r, false);
  };
  try {
    // An empty filter switches both boxes off. If at least one was on, both stay as the user had
    // them: first on and second off gives AktivniDr 1 and AktivniTr 0. If neither was on, defining
    // a filter switches both on.
    if (!Dreviny->FiltrNastaven(&f)) {
      f.AktivniDr = f.AktivniTr = 0;
      eFiltrovatDr->setChecked(false);
      eFiltrovatTr->setChecked(false);
    } else if (bylZapnuty) {
      f.AktivniDr = eFiltrovatDr->isChecked();
      f.AktivniTr = eFiltrovatTr->isChecked();
    } else {
      f.AktivniDr = f.AktivniTr = 1;
      eFiltrovatDr->setChecked(true);
      eFiltrovatTr->setChecked(true);
    }
    Dreviny->ZapniFiltr(f);
    PovolFiltry();
    NastavGrid();
    DrGrid->setFocus();
  } catch (...) {
    nakonec();
    throw;
  }
  nakonec();
}

void TDbfDrevinyForm::aInformaceExecute() {
  const SmallInt r = AktTaxon();
  if (r < 0) return;
  const tDrevina* d = Dreviny->RStrom_P(r);
  if (!d) return;
  // Only the low 15 bits of the user numbers are shown, so a stored 0x8003 reads as 3.
  ZobrazZpravu(Format(tr("Zadal uživatel č. %d\ndne %s\n\nZměnil uživatel č. %d\ndne %s\n\n"
                         "Interní číslo: %d"),
                      {d->Zadal & 0x7FFF, DatumNaText(d->ZadalDne), d->Zmenil & 0x7FFF, DatumNaText(d->ZmenilDne),
                       static_cast<Integer>(d->Cislo)}));
}

// Edits the current plant and lets the editor step through the list without closing this dialog.
// The editor form is made at first use and kept.
void TDbfDrevinyForm::aUpravitExecute() {
  if (!aUpravit->isEnabled() || AktTaxon() < 0) return;
  if (!fDr) fDr = std::make_unique<TDreviny1Form>(this);
  for (;;) {
    const SmallInt r = AktTaxon();
    if (r < 0) break;
    tDrevina d;
    Dreviny->RStrom(r, d);
    fDr->Nastav(d, r, -1, false);
    fDr->ShowModal();
    // A nonzero step asks for a neighbouring plant and zero ends the loop. The target is held
    // within the list, so a step of +1 from the last row opens the last plant again.
    const Integer posun = fDr->PosunVDatabance;
    if (posun == 0) break;
    NastavRadek(std::clamp(Radek() + posun, 1, Model->rowCount()));
    UpravAkce();
  }
  // The edited plant stays the current one.
  const SmallInt r = AktTaxon();
  // Editing may have changed what the list shows, so the model is refreshed and the plant found by
  // its index.
  Model->Obnov();
  NajdiTaxon(r, false);
  UpravAkce();
  eHledat->selectAll();
  eHledat->setFocus();
}

void TDbfDrevinyForm::aPridatExecute() {
  if (!aPridat->isEnabled() || !Dreviny) return;
  // Reaching MaxDrevin already counts as full. The check comes before any form is opened, so the
  // user does not fill in a plant that cannot be stored.
  if (Dreviny->PocetPolozekCelkem() >= MaxDrevin) {
    ZobrazZpravu(Format(tr("Databanka rostlin již obsahuje %d položek a v této verzi programu není možné "
                           "žádné další položky přidat."),
                        {Dreviny->PocetPolozekCelkem()}));
    throw EAbort();
  }
  if (!fDr) fDr = std::make_unique<TDreviny1Form>(this);
  if (!fVyberTypu) fVyberTypu = std::make_unique<TDrevinyVyberTypuPolozkyForm>(this);
  // The current plant serves as the template for a copy. Without one an empty record stands in and
  // case 0 below returns.
  const SmallInt vzor = AktTaxon();
  tDrevina puvodni = PrazdnaDrevina();
  if (vzor >= 0) Dreviny->RStrom(vzor, puvodni);
  fVyberTypu->Nastav(vzor >= 0 ? puvodni.DejNazevVedecky() : QString());
  if (fVyberTypu->ShowModal() != mrOk) return;
  tDrevina d;
  Integer zkopirovano = -1;
  switch (fVyberTypu->Vysledek) {
    case 0: {
      if (vzor < 0) return;
      const tDrevina nova = VychoziDrevina(puvodni.TypPolozky);
      // The copy takes everything from the template except its number, its author and the date of
      // entry, which come from a fresh record.
      d = puvodni;
      d.Cislo = nova.Cislo;
      d.Zadal = nova.Zadal;
      d.ZadalDne = nova.ZadalDne;
      // A copied perennial keeps using the template's drawing. If the template names none, the
      // identifier is built from its author in the upper 16 bits and its number in the lower:
      // author 3 and number 7 give 196615. A copy of a copy thus still refers to the first plant.
      if (puvodni.JeTrvalka())
        d.TrvKresba.IdKresby = puvodni.TrvKresba.IdKresby != 0
                                   ? puvodni.TrvKresba.IdKresby
                                   : (static_cast<Cardinal>(puvodni.Zadal) << 16) | puvodni.Cislo;
      zkopirovano = vzor;
      break;
    }
    case 1: d = VychoziDrevina(tpDrevina); break;
    default: d = VychoziDrevina(tpTrvalka); break;
  }
  // The count before editing is also the index a new plant will get: with 500 plants it becomes
  // 500. A larger count afterwards is the sign that the plant was really added.
  const Integer pocet = Dreviny->PocetPolozekCelkem();
  fDr->Nastav(d, pocet, zkopirovano, true);
  fDr->ShowModal();
  // The new plant becomes the current one; without it the plant that was.
  const SmallInt aktualni = Dreviny->PocetPolozekCelkem() > pocet ? static_cast<SmallInt>(pocet) : vzor;
  Dreviny->Serad();
  // This returns to the plant that was current before, so the search for the new one has to come
  // after it.
  ZmenaZobrazeni();
  NajdiTaxon(aktualni, false);
  UpravAkce();
  eHledat->selectAll();
  eHledat->setFocus();
}

// A double click picks the plant when choosing and opens its editor when browsing.
void TDbfDrevinyForm::Potvrd() {
  if (vyber)
    aOkExecute();
  else if (aUpravit->isEnabled())
    aUpravit->trigger();
}

// When browsing this only closes the window. When choosing, a disabled action means there is no
// plant to return and the window stays open; otherwise the plant is stored before the result
// closes the dialog.
void TDbfDrevinyForm::aOkExecute() {
  if (!vyber) {
    NastavModalResult(mrOk);
    return;
  }
  if (!aOk->isEnabled()) return;
  fVybrana = AktTaxon();
  NastavModalResult(mrOk);
}

void TDbfDrevinyForm::aStornoExecute() { NastavModalResult(mrCancel); }

// Creates the form on first use and hands out the same one afterwards, so column widths and filter
// boxes carry over between calls. It has no parent that would delete it, so the routine registered
// at creation does.
TDbfDrevinyForm& DbfDrevinyForm() {
  if (!DbfDrevinyFormInstance) {
    DbfDrevinyFormInstance = new TDbfDrevinyForm;
    // Widgets must go before the application does.
    qAddPostRoutine(UvolniDbfDrevinyForm);
  }
  return *DbfDrevinyFormInstance;
}

// Entry point for callers that need only the result. The default plant is narrowed to SmallInt and
// therefore has to fit that type.
Integer VyberRostlinu(tProjekt* aProjekt, Integer aVychozi, Boolean aSmiDreviny, Boolean aSmiTrvalky) {
  return DbfDrevinyForm().VyberRostlinu(aProjekt, static_cast<SmallInt>(aVychozi), aSmiDreviny, aSmiTrvalky);
}
