/*
 * Fills a table with the models that the databank returns for the two filter fields and runs the
 * commands on the current row. Showing the window, a pause in typing, Enter in a filter field and
 * a change made by a command end in Obnov, which rebuilds VybranePostrikovace, the rows and the
 * manufacturer list together. A row number is an index into that vector, and Aktualni turns it
 * into a model. The vector holds plain pointers, so it must be refilled once a model is removed.
 * Vyber sets Vybira before the window is shown, because showEvent reads it to choose between
 * managing the models and picking one.
 */
#include "widgets/DbfZavlahyForm.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/ZavlahyDb.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/DbfZavlahyPostrikovacForm.h"
#include "widgets/MrizkaSeznamu.h"

namespace {

// The column order of the table. The header labels in the constructor and the array of texts in
// ZobrazRadek follow it by position, so a new column has to be put at the same place in all three.
enum tSloupec { scCislo, scVyrobce, scModel, scTyp, scDosah, scUhel, scTlak, scPrutok, scCena, scPopis, scPocet };

// A range shows as empty when neither end is given, as one value when only one is or
// both are equal, else as "from-to".
QString Rozsah(Double aOd, Double aDo, const QString& aFormat) {
  // A negative end means "not given", while zero is a value: -1 and 5 show just the 5, 0 and 5
  // show as a range.
  if (aOd < 0 && aDo < 0) return {};
  if (aOd < 0) return Format(aFormat, {aDo});
  if (aDo < 0 || aDo == aOd) return Format(aFormat, {aOd});
  return Format(aFormat, {aOd}) + QStringLiteral("-") + Format(aFormat, {aDo});
}

// The picture of the spray pattern in the type column.
QPixmap ObrazekTypu(tZavlahyTypPostrikovace aTyp) {
  QPixmap obr(16, 16);
  // A new QPixmap has undefined content, so it is cleared before the shape is drawn.
  obr.fill(Qt::transparent);
  QPainter p(&obr);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 90, 170), 1.5));
  p.setBrush(QColor(150, 200, 240));
  if (aTyp == tpPostrikovacObdelnik)
    p.drawRect(QRectF(2, 4, 12, 8));
  else
    p.drawEllipse(QRectF(2, 2, 12, 12));
  return obr;
}

}  // namespace

TDbfZavlahyForm::TDbfZavlahyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("DbfZavlahyForm"));
  setWindowTitle(tr("Zavlažovací systémy"));
  NastavKontextNapovedy(*this, 407);
  OldCaption = windowTitle();
  resize(900, 520);

  eVyrobce = new QComboBox;
  eVyrobce->setObjectName(QStringLiteral("eVyrobce"));
  eVyrobce->setEditable(true);
  eVyrobce->setInsertPolicy(QComboBox::NoInsert);
  eVyrobce->setToolTip(tr("Zadejte nebo vyberte hledaného výrobce (F5)"));
  eHledat = new QLineEdit;
  eHledat->setObjectName(QStringLiteral("eHledat"));
  eHledat->setToolTip(tr("Zadejte hledaný text (hledá se v modelu a popisu) (F4)"));

  aPridat = VytvorAkci(this, "aPridat", tr("&Přidat..."), tr("Přidat položku"));
  aKopie = VytvorAkci(this, "aKopie", tr("&Kopie..."), tr("Přidat kopii označené položky"));
  aUpravit = VytvorAkci(this, "aUpravit", tr("&Upravit..."));
  aOdstranit = VytvorAkci(this, "aOdstranit", tr("O&dstranit"));
  aFiltrZrusit = VytvorAkci(this, "aFiltrZrusit", tr("Zrušit filtr"));
  // The commands hang on actions, which the tool buttons and the context menu of the table share;
  // enabling or disabling an action in UpravAkce therefore changes both places.
  connect(aPridat, &QAction::triggered, this, SHlasenimChyb([this] { PridejPolozku(false); }));
  connect(aKopie, &QAction::triggered, this, SHlasenimChyb([this] { PridejPolozku(true); }));
  connect(aUpravit, &QAction::triggered, this, SHlasenimChyb([this] { Uprav(); }));
  connect(aOdstranit, &QAction::triggered, this, SHlasenimChyb([this] { Odstran(); }));
  connect(aFiltrZrusit, &QAction::triggered, this, [this] {
    const tZavlahyDbPostrikovac* p = Aktualni();
    eVyrobce->setEditText({});
    eHledat->clear();
    // Called after both fields are empty: setEditText has just started tmObnovit through
    // editTextChanged, and Obnov stops it, so the list is not filled a second time.
    Obnov(p);
    eHledat->setFocus();
  });

  tmObnovit = new QTimer(this);
  tmObnovit->setObjectName(QStringLiteral("tmObnovit"));
  // Each keystroke starts the single-shot timer again, so the list is refilled once, 400 ms after
  // the last one, and not for every letter.
  tmObnovit->setSingleShot(true);
  tmObnovit->setInterval(400);
  connect(tmObnovit, &QTimer::timeout, this, [this] { Obnov(Aktualni()); });
  const auto psani = [this] {
    // The actions do not wait for the timer, so that the command clearing the filter is available
    // from the first letter.
    UpravAkce();
    tmObnovit->start();
  };
  // editTextChanged comes also when the code sets the text, textEdited only when the user types.
  // Code that sets the manufacturer therefore starts the timer too, while clearing eHledat from
  // code does not.
  connect(eVyrobce, &QComboBox::editTextChanged, this, psani);
  connect(eHledat, &QLineEdit::textEdited, this, psani);

  grPostrikovace = new QTableWidget(0, scPocet);
  grPostrikovace->setObjectName(QStringLiteral("grPostrikovace"));
  grPostrikovace->setHorizontalHeaderLabels({tr("Číslo"), tr("Výrobce"), tr("Model"),
                                             tr("Typ"), tr("Dosah [m]"),
                                             tr("Úhel [°]"), tr("Tlak [bar]"),
                                             tr("Průtok (m3/h)"), tr("Cena"),
                                             tr("Popis")});
  grPostrikovace->verticalHeader()->hide();
  grPostrikovace->setSelectionBehavior(QAbstractItemView::SelectRows);
  grPostrikovace->setSelectionMode(QAbstractItemView::SingleSelection);
  grPostrikovace->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grPostrikovace->horizontalHeader()->setStretchLastSection(true);
  grPostrikovace->setContextMenuPolicy(Qt::ActionsContextMenu);
  grPostrikovace->addActions({aPridat, aKopie, aUpravit, aOdstranit, aFiltrZrusit});
  connect(grPostrikovace, &QTableWidget::currentCellChanged, this, [this] { UpravAkce(); });
  // A double click edits the model, or confirms it when the window serves as a picker. Both
  // branches need a current model, so the blank row of an empty list does nothing.
  connect(grPostrikovace, &QTableWidget::cellDoubleClicked, this, SHlasenimChyb([this](int, int) {
            if (!Vybira && aUpravit->isEnabled())
              Uprav();
            else if (Vybira && Aktualni())
              aOkExecute();
          }));

  auto* filtr = new QGridLayout;
  filtr->addWidget(new QLabel(tr("&Výrobce:")), 0, 0);
  filtr->addWidget(eVyrobce, 0, 1);
  filtr->addWidget(new QLabel(tr("&Hledat:")), 0, 2);
  filtr->addWidget(eHledat, 0, 3);
  auto* zrusit = new QToolButton;
  zrusit->setDefaultAction(aFiltrZrusit);
  filtr->addWidget(zrusit, 0, 4);
  filtr->setColumnStretch(1, 1);
  filtr->setColumnStretch(3, 1);
  auto* upravy = new QHBoxLayout;
  for (QAction* a : {aPridat, aKopie, aUpravit, aOdstranit}) {
    auto* b = new QToolButton;
    b->setDefaultAction(a);
    upravy->addWidget(b);
  }
  upravy->addStretch(1);
  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->addLayout(filtr);
  hlavni->addWidget(grPostrikovace, 1);
  hlavni->addLayout(upravy);

}

// The index is reset first, so that after a cancelled choice it is -1 and not the result of an
// earlier one. Vybira is dropped again once the dialog closes, and the next plain showing is not a
// picker.
TModalResult TDbfZavlahyForm::Vyber() {
  Vybira = true;
  vyb_PostrikovacIndex = -1;
  const TModalResult r = ShowModal();
  Vybira = false;
  return r;
}

void TDbfZavlahyForm::showEvent(QShowEvent* aUdalost) {
  // The title is built from OldCaption each time, so repeated showings do not pile up the suffix.
  setWindowTitle(Vybira ? OldCaption + QStringLiteral(" - ") + tr("výběr postřikovače") : OldCaption);
  btnOk->setVisible(Vybira);
  btnStorno->setText(Vybira ? tr("Storno") : tr("Zavřít"));
  // The constructor leaves the table empty; this is its first filling. On later showings it takes
  // in changes of the databank and keeps the current model.
  Obnov(Aktualni());
  TVzorBezPaneluOkForm::showEvent(aUdalost);
}

// The range check covers the blank row shown when nothing passes the filter, and the moments in
// Obnov when the vector is already new but the rows are still the old ones.
tZavlahyDbPostrikovac* TDbfZavlahyForm::Aktualni() const {
  const int r = grPostrikovace->currentRow();
  return r >= 0 && r < static_cast<int>(VybranePostrikovace.size()) ? VybranePostrikovace[static_cast<size_t>(r)]
                                                                     : nullptr;
}

// A rectangle shows its two sides in the reach column and no angle; other types show the range of
// radii and of angles. The number in the first column is the position in the current list, so it
// changes with the filter and is no index into the databank.
void TDbfZavlahyForm::ZobrazRadek(int aRadek, const tZavlahyDbPostrikovac& p) {
  const bool obdelnik = p.Typ == tpPostrikovacObdelnik;
  const QString texty[scPocet] = {
      QString::number(aRadek + 1),
      p.Vyrobce,
      p.Model,
      {},
      obdelnik ? Format(QStringLiteral("%.1nx%.1n"), {p.Sirka, p.Delka})
               : Rozsah(p.PolomerOd, p.PolomerDo, QStringLiteral("%.1n")),
      obdelnik ? QString() : Rozsah(p.UhelOd(), p.UhelDo(), QStringLiteral("%n")),
      Rozsah(p.TlakOd, p.TlakDo, QStringLiteral("%n")),
      Rozsah(p.PrutokOd, p.PrutokDo, QStringLiteral("%.2n")),
      p.Cena < 0 ? QString() : Format(QStringLiteral("%.2n"), {p.Cena}),
      QString(p.Popis).replace(QLatin1Char('\n'), QLatin1Char(' '))};
  for (int s = 0; s < scPocet; ++s) {
    auto* polozka = new QTableWidgetItem(texty[s]);
    const bool vpravo = s == scCislo || s == scPrutok || s == scCena;
    polozka->setTextAlignment(Qt::AlignVCenter | (vpravo ? Qt::AlignRight : Qt::AlignLeft));
    grPostrikovace->setItem(aRadek, s, polozka);
  }
  // The picture is a label laid over the cell, whose own text stays empty.
  auto* typ = new QLabel;
  typ->setAlignment(Qt::AlignCenter);
  typ->setPixmap(ObrazekTypu(p.Typ));
  typ->setToolTip(obdelnik ? tr("obdélník") : tr("kruhový nebo kruhová výseč"));
  grPostrikovace->setCellWidget(aRadek, scTyp, typ);
}

// Old pointers in the vector are replaced without being read, so the call is allowed right after a
// model was removed. aZachovat is just compared with the new pointers.
void TDbfZavlahyForm::Obnov(const tZavlahyDbPostrikovac* aZachovat) {
  tmObnovit->stop();
  VybranePostrikovace = ZavlahyDb().Vyber(eVyrobce->currentText(), eHledat->text());
  tZavlahyDbPostrikovace::SeradVyber(VybranePostrikovace);
  grPostrikovace->setRowCount(0);
  // With no match one blank row stays; it has no model, because row 0 is not below the vector's
  // size of 0.
  grPostrikovace->setRowCount(std::max<int>(1, static_cast<int>(VybranePostrikovace.size())));
  for (size_t i = 0; i < VybranePostrikovace.size(); ++i) ZobrazRadek(static_cast<int>(i), *VybranePostrikovace[i]);
  RozsirSloupceNaObsah(*grPostrikovace);
  VyberRadek(aZachovat);
  // The list of manufacturers anew, the typed text and its selection kept.
  QLineEdit* text = eVyrobce->lineEdit();
  // Taken before the refill, as clear() empties the edit field too. The user may be in the middle
  // of typing there when the timer fires.
  const QString psany = text->text();
  const int zacatek = text->selectionStart(), delka = text->selectedText().size(), kurzor = text->cursorPosition();
  {
    // Without the blocker the refill would emit editTextChanged, start tmObnovit and so bring
    // another Obnov 400 ms later, over and over.
    const QSignalBlocker blok(eVyrobce);
    eVyrobce->clear();
    eVyrobce->addItems(ZavlahyDb().DejVyrobce());
    eVyrobce->setEditText(psany);
    // selectionStart() is -1 when nothing is selected; then just the cursor is put back.
    if (zacatek >= 0)
      text->setSelection(zacatek, delka);
    else
      text->setCursorPosition(kurzor);
  }
  UpravAkce();
}

void TDbfZavlahyForm::VyberRadek(const tZavlahyDbPostrikovac* aPostrikovac) {
  const auto it = std::find(VybranePostrikovace.begin(), VybranePostrikovace.end(), aPostrikovac);
  if (!aPostrikovac || it == VybranePostrikovace.end()) {
    // Nothing to keep, or it no longer passes the filter: the first row becomes current, or none
    // (-1) when the list is empty.
    grPostrikovace->setCurrentCell(VybranePostrikovace.empty() ? -1 : 0, 0);
    return;
  }
  const int radek = static_cast<int>(it - VybranePostrikovace.begin());
  grPostrikovace->setCurrentCell(radek, 0);
  grPostrikovace->scrollToItem(grPostrikovace->item(radek, 0), QAbstractItemView::PositionAtCenter);
}

void TDbfZavlahyForm::UpravAkce() {
  const bool model = Aktualni() != nullptr;
  aPridat->setEnabled(true);
  aKopie->setEnabled(model);
  aUpravit->setEnabled(model);
  aOdstranit->setEnabled(model);
  aFiltrZrusit->setEnabled(!eVyrobce->currentText().isEmpty() || !eHledat->text().isEmpty());
  btnOk->setEnabled(Vybira && model);
}

// Has to run before Obnov, otherwise a model that was just added or edited could be missing from
// the list and could not be selected. The second test reads the search already emptied, so the
// manufacturer stays when dropping the search was enough.
void TDbfZavlahyForm::UkazVeFiltru(const tZavlahyDbPostrikovac* aPostrikovac) {
  if (!aPostrikovac->SplnujePodminku(eVyrobce->currentText(), eHledat->text())) eHledat->clear();
  if (!aPostrikovac->SplnujePodminku(eVyrobce->currentText(), eHledat->text())) eVyrobce->setEditText({});
}

void TDbfZavlahyForm::UlozDatabanku() { ZavlahyDb().Uloz(SouborZavlahyDb); }

// The parameter aKopie hides the action of the same name inside this method.
void TDbfZavlahyForm::PridejPolozku(bool aKopie) {
  const tZavlahyDbPostrikovac* vzor = Aktualni();
  if (aKopie && !vzor) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // The new model belongs to this method until OK, so cancelling the dialog discards it and the
  // databank stays as it was.
  auto novy = aKopie ? std::make_unique<tZavlahyDbPostrikovac>(*vzor) : std::make_unique<tZavlahyDbPostrikovac>();
  TDbfZavlahyPostrikovacForm dialog(this);
  dialog.Nastav(novy.get());
  // The cursor goes back to normal before the modal dialog opens, not after the user closes it.
  NastavKurzorObrazovky(kurzor);
  if (dialog.ShowModal() != mrOk) return;
  // The plain pointer is taken before the move, which leaves novy empty.
  tZavlahyDbPostrikovac* p = novy.get();
  ZavlahyDb().Polozky.push_back(std::move(novy));
  UkazVeFiltru(p);
  // Shown and selected also when the file cannot be written; the message follows.
  Obnov(p);
  UlozDatabanku();
}

void TDbfZavlahyForm::Uprav() {
  tZavlahyDbPostrikovac* p = Aktualni();
  if (!p) return;
  TDbfZavlahyPostrikovacForm dialog(this);
  // The dialog works on the databank's own model but writes to it only on OK, so a cancel needs no
  // undoing here.
  dialog.Nastav(p);
  if (dialog.ShowModal() != mrOk) return;
  UkazVeFiltru(p);
  Obnov(p);
  UlozDatabanku();
}

void TDbfZavlahyForm::Odstran() {
  const tZavlahyDbPostrikovac* p = Aktualni();
  if (!p) return;
  if (OtazkaAnoNe(Format(tr("Opravdu chcete označený postřikovač (výrobce \"%0:s\", model \"%1:s\") "
                                        "odstranit z databáze? Projekty, ve kterých jste jej již použili, zůstanou "
                                        "nedotčeny."),
                         {p->Vyrobce, p->Model})) != 1)
    return;
  auto& polozky = ZavlahyDb().Polozky;
  polozky.erase(polozky.begin() + ZavlahyDb().IndexOf(p));
  // p no longer points to a model after the erase, so nothing is passed to keep and the first row
  // becomes current.
  Obnov();
  UlozDatabanku();
}

void TDbfZavlahyForm::aOkExecute() {
  if (!Vybira) {
    NastavModalResult(mrOk);
    return;
  }
  const tZavlahyDbPostrikovac* p = Aktualni();
  if (!p) return;
  // The list is filtered and sorted, so the row is of no use to the caller; the model is looked up
  // in the databank. If it is not found, the window stays open.
  vyb_PostrikovacIndex = ZavlahyDb().IndexOf(p);
  if (vyb_PostrikovacIndex >= 0) NastavModalResult(mrOk);
}

void TDbfZavlahyForm::aStornoExecute() { NastavModalResult(mrCancel); }

bool TDbfZavlahyForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() != QEvent::KeyPress) return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
  const auto* k = static_cast<QKeyEvent*>(aUdalost);
  auto* prvek = qobject_cast<QWidget*>(aObjekt);
  // Keys meant for widgets of another window, such as the model editor opened from here, are left
  // alone.
  if (!prvek || prvek->window() != this) return false;
  // Only the bare keys count, so that combinations such as Alt+F4 keep their meaning.
  if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_F4 || k->key() == Qt::Key_F5)) {
    if (k->key() == Qt::Key_F4) {
      eHledat->setFocus();
      eHledat->selectAll();
    } else {
      eVyrobce->setFocus();
      eVyrobce->lineEdit()->selectAll();
    }
    return true;
  }
  const bool vFiltru = prvek == eHledat || prvek == eVyrobce || prvek == eVyrobce->lineEdit();
  if (!vFiltru) return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
  switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter does not wait for the timer: the list is filled for the text as it stands, then the
      // focus moves to it.
      Obnov(Aktualni());
      grPostrikovace->setFocus();
      return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Down:
    case Qt::Key_PageDown: {
      // The manufacturer field keeps these keys for its own list of choices.
      if (prvek != eHledat || VybranePostrikovace.empty()) return false;
      const int krok = k->key() == Qt::Key_Up || k->key() == Qt::Key_PageUp ? -1 : 1;
      const int posledni = static_cast<int>(VybranePostrikovace.size()) - 1;
      // The page keys move by one row as well. The clamp holds the ends: Up on row 0 gives -1 and
      // stays at 0, and with no current row Down gives -1 + 1 = 0.
      grPostrikovace->setCurrentCell(std::clamp(grPostrikovace->currentRow() + krok, 0, posledni), 0);
      grPostrikovace->setFocus();
      return true;
    }
    default: return false;
  }
}
