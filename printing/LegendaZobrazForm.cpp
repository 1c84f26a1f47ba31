#include "printing/LegendaZobrazForm.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/CislovaniRostlin.h"
#include "elements/LegendaRostlin.h"
#include "platform/Aplikace.h"
#include "printing/LegendaForm.h"
#include "printing/SeznamProDatabazi.h"
#include "printing/SeznamRostlinRep.h"
#include "printing/UlozeniLegendy.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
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

  DodPath = CestaSeznamuProDatabazi();
  aZavrit = VytvorAkci(this, "aZavrit", QStringLiteral("Zavřít"));
  aTisk = VytvorAkci(this, "aTisk", QStringLiteral("&Tisk..."),
                     QStringLiteral("Vytisknout seznam rostlin  (nejprve se zobrazí náhled)"));
  aExcel = VytvorAkci(this, "aExcel", QStringLiteral("&Excel..."),
                      QStringLiteral("Exportovat seznam rostlin do Excelu"));
  aVlastnosti =
      VytvorAkci(this, "aVlastnosti", QStringLiteral("&Vlastnosti..."), QStringLiteral("Nastavit vlastnosti seznamu rostlin"));
  aUlozit = VytvorAkci(this, "aUlozit", QStringLiteral("&Uložit..."), QStringLiteral("Uložit seznam rostlin do textového souboru"));
  aKopirovat = VytvorAkci(this, "aKopirovat", QStringLiteral("&Kopírovat"), QStringLiteral("Kopírovat seznam rostlin do schránky"));
  aPredatSeznam = VytvorAkci(this, "aPredatSeznam", QStringLiteral("&Databáze rostlin"),
                             Format(QStringLiteral("Předat seznam rostlin programu pro databázi rostlin: seznam se uloží do "
                                                   "souboru %s, který si program načte."),
                                    {DodPath}));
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
  int i = 0;
  for (QAction* a : {aTisk, aExcel, aVlastnosti, aUlozit, aKopirovat, aPredatSeznam})
    dole->insertWidget(i++, TlacitkoAkce(a, pDolni));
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
  // Both names take two lines.
  Grid->verticalHeader()->setDefaultSectionSize(vyska + (Leg && Leg->Nazvoslovi == nlOboji ? VyskaTextuPx : 0));
  Grid->horizontalHeader()->setMinimumHeight(vyska);
  VyplnRadky();
  const bool radky = Leg && !Leg->Radky.empty();
  for (QAction* a : {aTisk, aUlozit, aExcel, aKopirovat, aPredatSeznam}) a->setEnabled(radky);
}

void TLegendaZobrazForm::VyplnRadky() {
  const int pocet = Leg ? static_cast<int>(Leg->Radky.size()) : 0;
  const bool zkratky = Pr && Pr->Cislovani->PouzivatZkratky;
  Grid->clearContents();
  Grid->setRowCount(pocet);
  Grid->horizontalHeaderItem(0)->setText(zkratky ? QStringLiteral("Zkratka") : QStringLiteral("Číslo"));
  for (int r = 0; r < pocet; ++r) {
    const tRadekLegendyObj& radek = Leg->Radky[static_cast<size_t>(r)];
    const QString nazev = Leg->Nazvoslovi == nlCeske   ? radek.Ces
                          : Leg->Nazvoslovi == nlOboji && !radek.Ces.isEmpty() ? radek.Lat + QLatin1Char('\n') + radek.Ces
                                                       : radek.Lat;
    const QString texty[PocetSloupcu] = {radek.CisloNeboZkratka(zkratky), nazev, PocetNeboNic(radek.Nove),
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

void TLegendaZobrazForm::aVlastnostiExecute() {
  if (!Leg || !Pr || !UpravVlastnosti(*Leg)) return;
  {
    const tPresypaciHodiny hodiny;
    Leg->Sestav(*Pr, nullptr);
  }
  RozvrhniMrizku();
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
  if (!chyba.isEmpty()) {
    ZobrazZpravu(Format(QStringLiteral("Soubor %s nelze uložit: %s\n\nObvyklou příčinou je, že program pro databázi "
                                       "rostlin má soubor stále otevřený. Zavřete jej v tomto programu a zkuste to znovu."),
                        {DodPath, chyba}));
    return;
  }
  ZobrazZpravu(Format(QStringLiteral("Seznam rostlin byl uložen do souboru %s.\nNyní jej můžete načíst do programu pro "
                                     "databázi rostlin."),
                      {DodPath}));
}
