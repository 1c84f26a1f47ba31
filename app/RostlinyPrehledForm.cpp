/*
 * Lists the plants placed in a project in a table, shows details of the current row below it and
 * selects plants in the plan. Sestav collects the elements into Vybrane, and the table model, the
 * clipboard copy and the selection commands all read that vector. Its entries are pointers the
 * form does not own, so a timer compares the project's operation number with that of the last
 * build and rebuilds when they differ. RostlinyPrehled opens the form or brings the existing one
 * forward, with the project's fPrehled pointing to it. On closing, Odpoj cuts the ties to the
 * project and the plan window.
 */
#include "app/RostlinyPrehledForm.h"

#include "app/MainForm.h"
#include "app/RostlinyFiltrForm.h"
#include "app/ZobrazeniForm.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/RustDrevin.h"
#include "inventory/KatalogyInventarizace.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "project/NastaveniProjektu.h"
#include "project/PrehledRostlin.h"
#include "project/Projekt.h"
#include "resources/Vrstvy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/OvladaciPrvky.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Widths in pixels, in the order of the texts from TextyRadku. Their sum also decides the initial
// width of the window.
constexpr int SirkySloupcuPrehledu[8] = {40, 230, 175, 45, 58, 57, 27, 214};
// Both heights are meant for 96 dpi and are scaled where they are used: at 144 dpi the panel gets
// 170 * 144 / 96 = 255 pixels, and the main window must be higher than 1110.
constexpr int VyskaPaneluPrehledu = 170;
constexpr int VyskaHlavnihoOknaProPanel = 740;

// A button that shows the action's picture and follows it.
QToolButton* TlacitkoIkony(QAction* aAkce) {
  auto* b = new QToolButton;
  // The action's first letter is replaced, so aDock gives btnDock.
  b->setObjectName(QStringLiteral("btn") + aAkce->objectName().mid(1));
  b->setDefaultAction(aAkce);
  return b;
}

}  // namespace

// The listed elements as rows; row 0 of the texts is the heading, shown by the header.
class tPrehledRostlinModel : public QAbstractTableModel {
public:
  explicit tPrehledRostlinModel(TRostlinyPrehledForm& aForm) : QAbstractTableModel(&aForm), fForm(aForm) {}
  // The model keeps no data of its own, so an empty reset is enough to make the view ask for
  // everything again. It also drops the current row, which Sestav has to put back.
  void Obnov() {
    beginResetModel();
    endResetModel();
  }
  // An empty list still reports one row, for which TextyRadku returns blanks. A valid parent has
  // no rows, as the table is flat.
  int rowCount(const QModelIndex& aRodic = {}) const override {
    return aRodic.isValid() ? 0 : std::max<int>(1, static_cast<int>(fForm.Vybrane.size()));
  }
  int columnCount(const QModelIndex& aRodic = {}) const override { return aRodic.isValid() ? 0 : 8; }
  QVariant data(const QModelIndex& aIndex, int aRole) const override {
    // Columns 0 and 3 to 5 hold numbers (order, count, height, width) and are aligned right.
    const int s = aIndex.column();
    if (aRole == Qt::TextAlignmentRole)
      return QVariant::fromValue((s == 0 || (s >= 3 && s <= 5) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (aRole != Qt::DisplayRole) return {};
    // Model row 0 is text row 1, because text row 0 holds the headings.
    return fForm.TextyRadku(aIndex.row() + 1).value(s);
  }
  QVariant headerData(int aSekce, Qt::Orientation aOrientace, int aRole) const override {
    if (aOrientace != Qt::Horizontal || aRole != Qt::DisplayRole) return {};
    return fForm.TextyRadku(0).value(aSekce);
  }

private:
  TRostlinyPrehledForm& fForm;
};

TRostlinyPrehledForm::TRostlinyPrehledForm(QWidget* aParent) : QWidget(aParent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("RostlinyPrehledForm"));
  // An accepted close deletes the form, so nobody may keep using a pointer to it; fPrehled is
  // cleared in Odpoj or the destructor.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Přehled rostlin použitých v projektu"));
  NastavKontextNapovedy(*this, 450);
  Model = new tPrehledRostlinModel(*this);
  Grid = new QTableView;
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setModel(Model);
  Grid->verticalHeader()->hide();
  Grid->verticalHeader()->setDefaultSectionSize(18);
  // The header has sections to resize only once the model is set.
  for (int s = 0; s < 8; ++s) Grid->horizontalHeader()->resizeSection(s, SirkySloupcuPrehledu[s]);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setWordWrap(false);
  eProslo = new QLabel;
  eProslo->setObjectName(QStringLiteral("eProslo"));
  eFiltrovat = PojmenovanyBox(QStringLiteral("eFiltrovat"), tr("Filtrovat"));
  aFiltr = VytvorAkci(this, "aFiltr", tr("&Filtr"));
  aKopirovat = VytvorAkci(this, "aKopirovat", tr("Kopírovat"));
  aDock = VytvorAkci(this, "aDock", QString(), tr("Přepnout zobrazení (samostatné okno nebo panel)"));
  aDock->setIcon(IkonaPrepnuti(false));
  aZobrazitAktualni = VytvorAkci(this, "aZobrazitAktualni", tr("Zobrazit aktuální"));
  aZobrazitVsechny = VytvorAkci(this, "aZobrazitVsechny", tr("Zobrazit všechny"));
  aZavrit = VytvorAkci(this, "aZavrit", tr("Zavřít"));
  eVek = PojmenovanyEdit(QStringLiteral("eVek"));
  eObvodKmene = PojmenovanyEdit(QStringLiteral("eObvodKmene"));
  eSadHodn = PojmenovanyEdit(QStringLiteral("eSadHodn"));
  eDidHodn = PojmenovanyEdit(QStringLiteral("eDidHodn"));
  NastavEdityJenProCteni({eVek, eObvodKmene, eSadHodn, eDidHodn}, true);
  Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
  Grid->addActions({aZobrazitAktualni, aZobrazitVsechny, aKopirovat});

  connect(aFiltr, &QAction::triggered, this, SHlasenimChyb([this] { aFiltrExecute(); }));
  connect(aKopirovat, &QAction::triggered, this, SHlasenimChyb([this] { aKopirovatExecute(); }));
  connect(aDock, &QAction::triggered, this, SHlasenimChyb([this] { aDockExecute(); }));
  connect(aZobrazitAktualni, &QAction::triggered, this, SHlasenimChyb([this] { aZobrazitExecute(false); }));
  connect(aZobrazitVsechny, &QAction::triggered, this, SHlasenimChyb([this] { aZobrazitExecute(true); }));
  connect(aZavrit, &QAction::triggered, this, [this] { close(); });
  connect(eFiltrovat, &QCheckBox::clicked, this, SHlasenimChyb([this] { Sestav(); }));
  connect(Grid, &QTableView::doubleClicked, this, SHlasenimChyb([this] { aZobrazitExecute(false); }));
  // The selection model is created by setModel, so this connection must come after it; setting
  // another model would replace it and lose the connection.
  connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ZobrazPodrobnosti(); });

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(100);
  // Runs from Nastav until Odpoj. The switch stays enabled while the form is docked, since
  // undocking must remain possible, and otherwise depends on the panel being free for this form.
  connect(Timer, &QTimer::timeout, this, SHlasenimChyb([this] {
            Obnov();
            aDock->setEnabled(Dokovan || PanelVolny(this));
          }));

  auto* l = new QVBoxLayout(this);
  l->addWidget(Grid, 1);
  l->addWidget(RadekPrvku({eProslo, eFiltrovat, TlacitkoAkce(aFiltr, this), TlacitkoAkce(aKopirovat, this),
                           TlacitkoIkony(aDock), TlacitkoAkce(aZobrazitAktualni, this),
                           TlacitkoAkce(aZobrazitVsechny, this), TlacitkoAkce(aZavrit, this)}));
  l->addWidget(RadekPrvku({new QLabel(tr("Údaje o aktuální položce:")), new QLabel(tr("Věk:")), eVek,
                           new QLabel(tr("Obvod kmene:")), eObvodKmene, new QLabel(tr("Sadovnická hodnota:")), eSadHodn,
                           new QLabel(tr("Didaktická hodnota:")), eDidHodn}));
  int sirka = 40;
  for (int s : SirkySloupcuPrehledu) sirka += s;
  resize(sirka, 420);
}

// Clears the project's pointer only if it still leads here, so a form registered in the meantime
// is left alone. After Odpoj pProjekt is null and nothing is done.
TRostlinyPrehledForm::~TRostlinyPrehledForm() {
  if (pProjekt && pProjekt->fPrehled == this) pProjekt->fPrehled = nullptr;
}

// The timer starts after the first build, so a build that throws leaves it stopped. A null window
// gives an empty list.
void TRostlinyPrehledForm::Nastav(TZobrazeniForm* aOkno) {
  pOkno = aOkno;
  pProjekt = aOkno ? aOkno->Projekt() : nullptr;
  Sestav();
  Timer->start();
}

// Both sides are compared as tOkno pointers, because the cast to a base may shift the address. A
// detached form matches no window.
Boolean TRostlinyPrehledForm::StejneOkno(const tOkno* aOkno) const {
  return aOkno && pOkno && static_cast<const tOkno*>(pOkno) == aOkno;
}

void TRostlinyPrehledForm::Sestav() {
  // Recorded whether the build succeeds or throws. Without it a failing build would be retried,
  // and its error raised again, at each tick of 100 ms; now the timer waits for the next
  // operation.
  const auto nakonec = [this] { PosledniOp = pProjekt ? pProjekt->CisloPosledniOperace : -1; };
  try {
    Vybrane.clear();
    Celkem = 0;
    if (pProjekt) {
      // A ticked box without a stored filter passes null, the same as an unticked one.
      const bool filtrovat = eFiltrovat->isChecked() && pProjekt->RostlinyFiltr;
      tPrehledRostlin p = VyberRostlinyPrehledu(*pProjekt, filtrovat ? pProjekt->RostlinyFiltr.get() : nullptr);
      Vybrane = std::move(p.Vybrane);
      Celkem = p.Celkem;
    }
    // Read before the reset, which drops it, and then limited to the new length: row 9 with 4
    // plants left becomes min(9, 3) = 3. With no current row, row() is -1 and becomes 0.
    const Integer radek = std::max(0, Grid->currentIndex().row());
    Model->Obnov();
    Grid->setCurrentIndex(Model->index(std::min<int>(radek, Model->rowCount() - 1), 0));
    eProslo->setText(Format(QStringLiteral("%d / %d"), {static_cast<Integer>(Vybrane.size()), Celkem}));
    QPalette paleta = eProslo->palette();
    // Blue tells that the list is narrowed, as with 12 / 40; with 40 / 40 the text has the form's
    // normal colour.
    paleta.setColor(QPalette::WindowText,
                    static_cast<Integer>(Vybrane.size()) < Celkem ? QColor(Qt::blue) : palette().color(QPalette::WindowText));
    eProslo->setPalette(paleta);
    // Refreshed outright, since the same row number may now stand for another plant.
    ZobrazPodrobnosti();
  } catch (...) {
    nakonec();
    throw;
  }
  nakonec();
}

// The test is for a difference, not for growth, so a number that goes down rebuilds the list too.
// A detached form does nothing.
void TRostlinyPrehledForm::Obnov() {
  if (pOkno && pProjekt && pProjekt->CisloPosledniOperace != PosledniOp) Sestav();
}

// Rows count from 1, so row n reads Vybrane[n - 1]. A row outside the list, or a form without a
// project, yields eight blanks, so the result has eight texts in each case.
QStringList TRostlinyPrehledForm::TextyRadku(Integer aRadek) const {
  if (aRadek == 0)
    return {tr("Číslo"), tr("Vědecký název"), tr("Národní název"), tr("Počet"),
            tr("Výška"), tr("Šířka"),         tr("Typ"),           tr("Vrstva")};
  if (aRadek < 1 || aRadek > static_cast<Integer>(Vybrane.size()) || !pProjekt) return QStringList(8, QString());
  tObjektTV* p = Vybrane[static_cast<size_t>(aRadek - 1)];
  tRostlinaObj* r = nullptr;
  Integer pocet = 0;
  p->DejRostlinu(r, pocet);
  // Stays null without a plant or a catalogue; the names are then blank, while the sizes still
  // come from the element.
  const tDrevina* d = r && Dreviny ? Dreviny->RStrom_P(r->Rost, pProjekt->DejDrevinyMale()) : nullptr;
  QString druh;
  // Three kinds of planting get a mark; for the others the column stays blank.
  switch (p->WhoAmI(nullptr, pProjekt)) {
    case kpRadovaVysadba:
      druh = tr("Ř");
      break;
    case kpSkupina:
      druh = tr("S");
      break;
    case kpZahon:
      druh = tr("KZ");
      break;
    default: break;
  }
  const tVrstvySeznam& vrstvy = pProjekt->DejVrstvy();
  const QString vrstva = p->Vrstva >= 0 && p->Vrstva < vrstvy.Count() ? vrstvy.NazevVrstvy(p->Vrstva) : QString();
  // A size the element does not state (below 5 cm) is the one the plan draws at its age.
  Double vyska = r ? r->Vyska / 100.0 : 0, sirka = r ? r->Sirka / 100.0 : 0;
  if (r && d && (r->Vyska < 5 || r->Sirka < 5)) {
    Single vykreslenaVyska = 0, vykreslenaSirka = 0;
    SpoctiRozmery(*d, r->Vek, r->Vyska, r->Sirka, r->OmezenaVyska, r->KoeficientRustu, pProjekt, vykreslenaVyska,
                  vykreslenaSirka);
    // Each size is replaced on its own: a height of 0 with a width of 120 takes the computed
    // height and keeps 1.2 m. The computed values are already used as metres and are not divided.
    if (r->Vyska < 5) vyska = vykreslenaVyska;
    if (r->Sirka < 5) sirka = vykreslenaSirka;
  }
  return {QString::number(aRadek),
          d ? d->DejNazevVedecky() : QString(),
          d ? d->DejNazevCesky() : QString(),
          QString::number(pocet),
          r ? Format(QStringLiteral("%.2n"), {vyska}) : QString(),
          r ? Format(QStringLiteral("%.2n"), {sirka}) : QString(),
          druh,
          vrstva};
}

// If the current row lies outside the list, as with the blank row of an empty one, r stays null
// and all four fields are emptied. A grade without an entry in its catalogue also shows blank,
// because value() checks the index.
void TRostlinyPrehledForm::ZobrazPodrobnosti() {
  const int radek = Grid->currentIndex().row();
  tRostlinaObj* r = nullptr;
  Integer pocet = 0;
  if (radek >= 0 && radek < static_cast<int>(Vybrane.size())) Vybrane[static_cast<size_t>(radek)]->DejRostlinu(r, pocet);
  eVek->setText(r ? QString::number(r->Vek) : QString());
  eObvodKmene->setText(r ? r->ObvodKmene : QString());
  eSadHodn->setText(r ? yySadHodnoty().value(r->SadHodnota) : QString());
  eDidHodn->setText(r ? yyDidHodnoty().value(r->DidaktickaHodnota) : QString());
}

void TRostlinyPrehledForm::aZobrazitExecute(Boolean aVsechny) {
  TMainForm* hlavni = TMainForm::Instance();
  const auto* aktivni = hlavni ? dynamic_cast<const tOkno*>(hlavni->AktivniOkno()) : nullptr;
  if (!aktivni || !pProjekt || !pOkno) return;
  if (aktivni->TypOkna() != toPudorys) ZobrazZpravuAPrerus(tr("Nejprve se přepněte do okna s půdorysem."));
  // The previous selection is dropped first, so the listed plants do not mix with elements
  // selected earlier. The window check stands before this step, so a command stopped there leaves
  // the selection alone.
  pProjekt->Deselect(pOkno);
  if (aVsechny) {
    for (tObjektTV* p : Vybrane) pProjekt->Select(p, pOkno, true);
  } else {
    const int radek = Grid->currentIndex().row();
    if (radek >= 0 && radek < static_cast<int>(Vybrane.size()))
      pProjekt->Select(Vybrane[static_cast<size_t>(radek)], pOkno, true);
  }
  pOkno->UkazVybranePrvky();
  pOkno->setFocus();
}

// Copies the whole list as filtered, not just the current row. Starting from row 0 puts the
// headings first; tabs and line ends let a spreadsheet split the text into cells.
void TRostlinyPrehledForm::aKopirovatExecute() {
  QString text;
  for (Integer r = 0; r <= static_cast<Integer>(Vybrane.size()); ++r)
    text += TextyRadku(r).join(u'\t') + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(text);
}

void TRostlinyPrehledForm::aFiltrExecute() {
  if (!pProjekt) return;
  TRostlinyFiltrForm dialog(TMainForm::Instance());
  dialog.Nastav(pProjekt);
  // Rebuilt here because confirming the dialog does not change the operation number the timer
  // watches. The new filter narrows the list only while eFiltrovat is ticked.
  if (dialog.ShowModal() == mrOk) Sestav();
}

// Serves both directions. The icon is set after Prepni, from the state it leaves in Dokovan.
void TRostlinyPrehledForm::aDockExecute() {
  Prepni(*this, VyskaPaneluPrehledu * logicalDpiY() / 96);
  aDock->setIcon(IkonaPrepnuti(Dokovan));
  Grid->setFocus();
}

void TRostlinyPrehledForm::showEvent(QShowEvent* aUdalost) {
  QWidget::showEvent(aUdalost);
  Grid->setFocus();
  ZobrazPodrobnosti();
  // The event comes again whenever the form is hidden and shown. The flag limits automatic docking
  // to the first showing, so a form the user has undocked is not docked again.
  if (Stavajici) return;
  Stavajici = true;
  // Below a tall main window there is room for the list: it docks itself once shown,
  // unless another window holds the panel by then.
  const TMainForm* hlavni = TMainForm::Instance();
  if (hlavni && hlavni->height() > VyskaHlavnihoOknaProPanel * hlavni->logicalDpiY() / 96)
    QMetaObject::invokeMethod(
        this,
        SHlasenimChyb([this] {
          // Tested when the queued call runs, not when it is posted: by then the form may be
          // docked already, or detached with pProjekt null.
          if (!Dokovan && PanelVolny() && pProjekt) aDockExecute();
        }),
        Qt::QueuedConnection);
}

void TRostlinyPrehledForm::keyPressEvent(QKeyEvent* aUdalost) {
  // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
  if (aUdalost->key() == Qt::Key_Escape) {
    aZavrit->trigger();
    return;
  }
  QWidget::keyPressEvent(aUdalost);
}

// The form must be detached before the close is accepted, because WA_DeleteOnClose then deletes
// it.
void TRostlinyPrehledForm::closeEvent(QCloseEvent* aUdalost) {
  Odpoj();
  aUdalost->accept();
}

// Hiding sends no close event, so Odpoj is called here. Deletion waits for the event loop, which
// lets a caller running inside one of the form's own handlers return to a living object.
void TRostlinyPrehledForm::Zavri() {
  Odpoj();
  hide();
  deleteLater();
}

// Undocking comes first, while the project and window pointers are still set. A second call finds
// the form undocked and the pointers null, so closeEvent, Zavri and the destructor may follow one
// another.
void TRostlinyPrehledForm::Odpoj() {
  if (Dokovan) aDockExecute();
  Timer->stop();
  if (pProjekt && pProjekt->fPrehled == this) pProjekt->fPrehled = nullptr;
  pProjekt = nullptr;
  pOkno = nullptr;
}

void RostlinyPrehled(tProjekt& aProjekt, TZobrazeniForm& aOkno) {
  // The cast gives null both for no window and for one of another class. An existing form keeps
  // the plan window it was opened for, and aOkno is then not used.
  if (auto* okno = dynamic_cast<TRostlinyPrehledForm*>(aProjekt.fPrehled)) {
    okno->activateWindow();
    okno->raise();
    okno->Grid->setFocus();
    return;
  }
  const tPresypaciHodiny hodiny;
  auto* okno = new TRostlinyPrehledForm(TMainForm::Instance());
  aProjekt.fPrehled = okno;
  // The form is registered before it is filled, so a failure has to clear the pointer before
  // deleting the form; otherwise the project would keep the address of a deleted object.
  try {
    okno->Nastav(&aOkno);
    okno->show();
  } catch (...) {
    aProjekt.fPrehled = nullptr;
    delete okno;
    throw;
  }
}
