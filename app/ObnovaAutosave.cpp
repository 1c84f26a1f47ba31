/*
 * Lets the user go through a list of autosave files, tick those to open, delete single ones or
 * cancel. Nastav binds the dialog to the caller's vector and fills the list, and from then on row
 * i of the list stands for entry i of the vector. Ticks stay in the list until aPokracovatExecute
 * copies them back, while aVymazatExecute changes both sides at once. NastavTlacitka derives the
 * state of the buttons from the list after each such change.
 */
#include "app/ObnovaAutosave.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Splits the file name from the rest of an entry's text, so "a.tvl * (10:30)" yields "a.tvl". A
// text without this mark is taken whole.
const QString OddelovacCasu = QStringLiteral(" * (");
}

QString SouborAutoLoaded(const QString& aText) {
  const qsizetype i = aText.indexOf(OddelovacCasu);
  return i < 0 ? aText : aText.left(i);
}

TAutoLoadForm::TAutoLoadForm(QWidget* aParent) : QDialog(aParent) {
  setObjectName(QStringLiteral("AutoLoadForm"));
  setWindowTitle(tr("Obnova souborů automatického ukládání"));
  NastavKontextNapovedy(*this, 392);

  auto* hlavni = new QVBoxLayout(this);
  auto* radekSlozky = new QHBoxLayout();
  radekSlozky->addWidget(new QLabel(tr("Složka automatického ukládání:"), this));
  eSlozka = new QLabel(SlozkaAutomatickehoUkladani, this);
  eSlozka->setObjectName(QStringLiteral("eSlozka"));
  QFont tucne = eSlozka->font();
  tucne.setBold(true);
  eSlozka->setFont(tucne);
  radekSlozky->addWidget(eSlozka, 1);
  hlavni->addLayout(radekSlozky);

  auto* vysvetleni =
      new QLabel(tr("Program nebyl v poslední době správně ukončen. Nyní byly nalezeny následující soubory "
                    "automatického ukládání. Prosím vyberte, které z nich se mají otevřít. Soubory poté "
                    "nezapomeňte uložit!"),
                 this);
  vysvetleni->setWordWrap(true);
  hlavni->addWidget(vysvetleni);

  eSeznam = new QListWidget(this);
  eSeznam->setObjectName(QStringLiteral("eSeznam"));
  eSeznam->setContextMenuPolicy(Qt::CustomContextMenu);
  hlavni->addWidget(eSeznam, 1);

  auto* tlacitka = new QHBoxLayout();
  btnPokracovat = new QPushButton(tr("Pokračovat - otevřít zvolené soubory"), this);
  btnPokracovat->setObjectName(QStringLiteral("aPokracovat"));
  btnVymazat = new QPushButton(tr("Označený soubor vymazat"), this);
  btnVymazat->setObjectName(QStringLiteral("aVymazat"));
  btnStorno = new QPushButton(tr("Storno"), this);
  btnStorno->setObjectName(QStringLiteral("aStorno"));
  // Without auto-default, pressing Enter while the list has the focus does not click one of these
  // buttons.
  for (QPushButton* b : {btnPokracovat, btnVymazat, btnStorno}) {
    b->setAutoDefault(false);
    tlacitka->addWidget(b);
  }
  hlavni->addLayout(tlacitka);

  connect(btnPokracovat, &QPushButton::clicked, this, &TAutoLoadForm::aPokracovatExecute);
  connect(btnVymazat, &QPushButton::clicked, this, &TAutoLoadForm::aVymazatExecute);
  connect(btnStorno, &QPushButton::clicked, this, &TAutoLoadForm::aStornoExecute);
  // A tick arrives as itemChanged and a move of the selection as currentRowChanged; the two
  // buttons depend on one each, so both signals are needed.
  connect(eSeznam, &QListWidget::itemChanged, this, [this] { NastavTlacitka(); });
  connect(eSeznam, &QListWidget::currentRowChanged, this, [this] { NastavTlacitka(); });
  // The menu takes its text and enabled state from btnVymazat at the moment it opens, so it cannot
  // offer a deletion that the button refuses. Both lead to the same method.
  connect(eSeznam, &QWidget::customContextMenuRequested, this, [this](const QPoint& aMisto) {
    QMenu menu(this);
    QAction* vymazat = menu.addAction(btnVymazat->text());
    vymazat->setEnabled(btnVymazat->isEnabled());
    connect(vymazat, &QAction::triggered, this, &TAutoLoadForm::aVymazatExecute);
    menu.exec(eSeznam->viewport()->mapToGlobal(aMisto));
  });
  resize(640, 360);
}

// Keeps the address of aZdroj, so the vector must outlive the use of the dialog and must not be
// reordered elsewhere meanwhile. Call it before the dialog is shown: with no source, the continue
// and delete actions return without doing anything.
void TAutoLoadForm::Nastav(tAutoLoaded& aZdroj) {
  fZdroj = &aZdroj;
  // Setting the flags and check state of an item already in the list emits itemChanged. With the
  // signals blocked, the buttons are updated once at the end instead of for each item.
  const QSignalBlocker blokace(eSeznam);
  eSeznam->clear();
  for (const tAutoLoadedPolozka& polozka : aZdroj) {
    auto* item = new QListWidgetItem(polozka.Text, eSeznam);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(polozka.Oznacen ? Qt::Checked : Qt::Unchecked);
  }
  NastavTlacitka();
}

void TAutoLoadForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  NastavTlacitka();
  eSeznam->setFocus();
}

// Deleting needs a current row (currentRow is -1 when there is none), continuing needs at least
// one tick. The two are independent: a selected row need not be ticked.
void TAutoLoadForm::NastavTlacitka() {
  btnVymazat->setEnabled(eSeznam->currentRow() >= 0);
  bool zaskrtnuto = false;
  for (int i = 0; i < eSeznam->count(); ++i) zaskrtnuto = zaskrtnuto || eSeznam->item(i)->checkState() == Qt::Checked;
  btnPokracovat->setEnabled(zaskrtnuto);
}

// Nothing is written to the source before the user agrees, so a refused question leaves its marks
// as they were and the dialog open.
void TAutoLoadForm::aPokracovatExecute() {
  Integer n = 0;
  for (int i = 0; i < eSeznam->count(); ++i)
    if (eSeznam->item(i)->checkState() == Qt::Checked) ++n;
  if (n <= 0 || !fZdroj) return;
  if (OtazkaAnoNe(Format(tr("Chcete nyní všechny označené soubory (celkem %d) načíst?"), {n})) != 1) return;
  // Each entry is written, unticked ones too, so marks set before the dialog opened are cleared
  // when the user removed them.
  for (int i = 0; i < eSeznam->count() && i < static_cast<int>(fZdroj->size()); ++i)
    (*fZdroj)[i].Oznacen = eSeznam->item(i)->checkState() == Qt::Checked;
  UkonciModalne(*this, mrOk);
}

void TAutoLoadForm::aVymazatExecute() {
  const int i = eSeznam->currentRow();
  if (i < 0 || !fZdroj) return;
  const QString text = eSeznam->item(i)->text();
  if (OtazkaAnoNe(Format(tr("Opravdu chcete odstranit soubor %s? Případná obnova projektu, který je "
                            "v něm uložen, nebude možná."),
                         {text}) +
                  QStringLiteral("\r\r") +
                  tr("Pokud byl projekt již dříve uložen, zůstane vám zachována tehdejší verze, "
                     "pokud však uložen nebyl, bude nenávratně ztracen.")) != 1)
    return;
  // A file that cannot be deleted still leaves the list for this run.
  QFile::remove(SouborAutoLoaded(text));
  // takeItem hands the item over to the caller, hence the delete. The entry with the same index
  // must go as well, or later rows would mark and delete the wrong entries.
  delete eSeznam->takeItem(i);
  if (i < static_cast<int>(fZdroj->size())) fZdroj->erase(fZdroj->begin() + i);
  // Taking out a ticked item emits no itemChanged, so the continue button has to be recomputed
  // here.
  NastavTlacitka();
}

void TAutoLoadForm::aStornoExecute() { UkonciModalne(*this, mrCancel); }
