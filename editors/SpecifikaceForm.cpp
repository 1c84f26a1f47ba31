/*
 * Shows the shared list of plant specifications in a grid and lets the user add or edit entries;
 * there is no action for removing one. The form keeps no copy: Pridej and Uprav change the list
 * behind Specifikace(), set its Ulozit flag and have Obnov rebuild the grid. Grid rows and list
 * indexes are the same numbers, so the grid must not be sorted or filtered on its own. Saving is
 * left to done, which runs for OK and cancel alike.
 */
#include "editors/SpecifikaceForm.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/Specifikace.h"
#include "editors/CenikDialogy.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TDbfSpecifikaceForm::TDbfSpecifikaceForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setObjectName(QStringLiteral("DbfSpecifikaceForm"));
  setWindowTitle(tr("Specifikace rostlin"));
  NastavKontextNapovedy(*this, 406);
  resize(560, 380);
  aPridat = VytvorAkci(this, "aPridat", tr("&Přidat..."));
  aUpravit = VytvorAkci(this, "aUpravit", tr("&Upravit..."));
  connect(aPridat, &QAction::triggered, this, SHlasenimChyb([this] { Pridej(); }));
  connect(aUpravit, &QAction::triggered, this, SHlasenimChyb([this] { Uprav(); }));
  btnOk->hide();
  btnStorno->setText(tr("&Zavřít"));
  auto* popis =
      new QLabel(tr("Zadejte specifikace rostlin (např. PK, ZB, K1, K2 apod.).\nVytvořené "
                    "specifikace již není možné odstranit!"));
  grSpecifikace = VytvorMrizkuSeznamu(QStringLiteral("grSpecifikace"),
                                      {QString(), tr("Specifikace"), tr("Popis specifikace"), tr("Ztratné")});
  connect(grSpecifikace, &QTableWidget::cellDoubleClicked, this, SHlasenimChyb([this](int, int) { Uprav(); }));
  auto* tlacitka = new QHBoxLayout;
  for (QAction* a : {aPridat, aUpravit}) {
    auto* b = new QToolButton;
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tlacitka->addWidget(b);
  }
  tlacitka->addStretch(1);
  auto* l = new QVBoxLayout(pHlavni);
  l->addWidget(popis);
  l->addWidget(grSpecifikace, 1);
  l->addLayout(tlacitka);
}

void TDbfSpecifikaceForm::showEvent(QShowEvent* aUdalost) {
  Obnov(0);
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  grSpecifikace->setFocus();
}

int TDbfSpecifikaceForm::Aktualni() const {
  // The current row is -1 when nothing is selected, and a row past the end of the list is turned
  // into -1 as well.
  const int r = grSpecifikace->currentRow();
  return r >= 0 && r < Specifikace().Count() ? r : -1;
}

void TDbfSpecifikaceForm::Obnov(int aVybrat) {
  std::vector<QStringList> radky;
  const tSpecifikaceList& s = Specifikace();
  // Ztratne is divided by 100 for display, so a stored 250 appears as 2.5 with two decimals.
  for (Integer i = 0; i < s.Count(); ++i)
    radky.push_back({s[i].Zkratka, s[i].NazevKZobrazeni(), Format(QStringLiteral("%.2n %%"), {s[i].Ztratne / 100.0})});
  NaplnMrizkuSeznamu(grSpecifikace, radky, 3);
  // With an empty list even row 0 fails the test, and -1 clears the selection.
  grSpecifikace->setCurrentCell(aVybrat < s.Count() ? aVybrat : -1, 0);
  aUpravit->setEnabled(s.Count() > 0);
}

void TDbfSpecifikaceForm::Pridej() {
  // The new entry is a local until OK, so a cancelled dialog leaves the list as it was.
  tSpecifikaceObj nova;
  TSpecifikaceDetForm dialog(this);
  dialog.Nastav(&nova);
  if (dialog.ShowModal() != mrOk) return;
  Specifikace().Pridej(nova);
  Specifikace().Ulozit = true;
  Obnov(Specifikace().Count() - 1);
}

void TDbfSpecifikaceForm::Uprav() {
  const int i = Aktualni();
  if (i < 0) return;
  TSpecifikaceDetForm dialog(this);
  // The dialog gets the address of the list's own entry, so after OK nothing is copied back and
  // just the flag and the grid follow.
  dialog.Nastav(&Specifikace()[i]);
  if (dialog.ShowModal() != mrOk) return;
  Specifikace().Ulozit = true;
  Obnov(i);
}

void TDbfSpecifikaceForm::aStornoExecute() { NastavModalResult(mrCancel); }

void TDbfSpecifikaceForm::done(int aVysledek) {
  UlozSpecifikaceJsouLiZmeny();
  TVzorBezPaneluOkForm::done(aVysledek);
}
