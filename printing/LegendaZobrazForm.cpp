#include "printing/LegendaZobrazForm.h"

#include "databanks/CislovaniRostlin.h"
#include "elements/LegendaRostlin.h"
#include "platform/Aplikace.h"
#include "printing/SeznamRostlinRep.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int PocetSloupcu = 5;

QString PocetNeboNic(int64_t aPocet) { return aPocet == 0 ? QString() : QString::number(aPocet); }

}  // namespace

TLegendaZobrazForm::TLegendaZobrazForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(QStringLiteral("Seznam rostlin použitých v projektu"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  Grid = new QTableWidget(0, PocetSloupcu, pHlavni);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setHorizontalHeaderLabels({QStringLiteral("Číslo"), QStringLiteral("Název rostliny"), QStringLiteral("Nové"),
                                   QStringLiteral("Stávající"), QStringLiteral("Celkem")});
  Grid->verticalHeader()->hide();
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->setWordWrap(false);
  Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  for (int s : {0, 2, 3, 4}) Grid->setColumnWidth(s, 70);
  auto* hlavni = new QVBoxLayout(pHlavni);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(Grid);

  aZavrit = VytvorAkci(this, "aZavrit", QStringLiteral("Zavřít"));
  aTisk = VytvorAkci(this, "aTisk", QStringLiteral("&Tisk..."),
                     QStringLiteral("Vytisknout seznam rostlin  (nejprve se zobrazí náhled)"));
  btnOk->hide();
  btnStorno->setText(aZavrit->text());
  connect(aZavrit, &QAction::triggered, this, SHlasenimChyb([this] { aStornoExecute(); }));
  connect(aTisk, &QAction::triggered, this, SHlasenimChyb([this] { aTiskExecute(); }));
  auto* dole = qobject_cast<QHBoxLayout*>(pDolni->layout());
  int i = 0;
  for (QAction* a : {aTisk}) dole->insertWidget(i++, TlacitkoAkce(a, pDolni));
  resize(720, 480);
}

void TLegendaZobrazForm::Nastav(tProjekt* aProjekt, tLegenda* aLegenda) {
  Pr = aProjekt;
  Leg = aLegenda;
}

void TLegendaZobrazForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  RozvrhniMrizku();
}

void TLegendaZobrazForm::changeEvent(QEvent* aUdalost) {
  TVzorBezPaneluOkForm::changeEvent(aUdalost);
  if (aUdalost->type() == QEvent::FontChange || aUdalost->type() == QEvent::ScreenChangeInternal) RozvrhniMrizku();
}

void TLegendaZobrazForm::RozvrhniMrizku() {
  const QFontMetrics metriky(Grid->font());
  VyskaTextuPx = metriky.height();
  OkrajVodorovnyPx = VyskaTextuPx / 5;
  OkrajSvislyPx = VyskaTextuPx / 7;
  const int vyska = VyskaTextuPx + 2 * OkrajSvislyPx;
  Grid->verticalHeader()->setDefaultSectionSize(vyska);
  Grid->horizontalHeader()->setMinimumHeight(vyska);
  VyplnRadky();
  const bool radky = Leg && !Leg->Radky.empty();
  aTisk->setEnabled(radky);
}

void TLegendaZobrazForm::VyplnRadky() {
  const int pocet = Leg ? static_cast<int>(Leg->Radky.size()) : 0;
  const bool zkratky = Pr && Pr->Cislovani->PouzivatZkratky;
  Grid->clearContents();
  Grid->setRowCount(pocet);
  Grid->horizontalHeaderItem(0)->setText(zkratky ? QStringLiteral("Zkratka") : QStringLiteral("Číslo"));
  for (int r = 0; r < pocet; ++r) {
    const tRadekLegendyObj& radek = Leg->Radky[static_cast<size_t>(r)];
    const QString texty[PocetSloupcu] = {CisloRadkuLegendy(radek, zkratky), radek.Lat, PocetNeboNic(radek.Nove),
                                         PocetNeboNic(radek.Stavajici), PocetNeboNic(radek.Nove + radek.Stavajici)};
    for (int s = 0; s < PocetSloupcu; ++s) {
      auto* polozka = new QTableWidgetItem(texty[s]);
      const bool vlevo = s == 1 || (s == 0 && zkratky);
      polozka->setTextAlignment((vlevo ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
      Grid->setItem(r, s, polozka);
    }
  }
}

void TLegendaZobrazForm::aTiskExecute() {
  if (!Leg || !Pr) return;
  TSeznamRostlinRep report;
  report.Tisk(*Leg, *Pr);
}
