/*
 * Shows irrigation totals in three table tabs and prints them. Nastav stores the project and calls
 * Sestav, which reads the chosen options, replaces the three summaries, has the project fill them
 * and passes on to VyplnTabulky. Clicking an option runs Sestav again. The tables and the printed
 * report read the same summaries, so both follow the last choice. Without a project the summaries
 * stay empty and printing does nothing.
 */
#include "printing/ZavlahyRep.h"
#include "platform/KontextNapovedy.h"
#include "printing/TextyReportu.h"

#include "core/Format.h"
#include "databanks/ZavlahySouhrny.h"
#include "elements/PopiskyZavlahy.h"
#include "platform/Aplikace.h"
#include "printing/NahledReportu.h"
#include "printing/Report.h"
#include "printing/TabulkaSekci.h"
#include "printing/ZavlahyReport.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The page shown last, for the rest of the program's run.
int PosledniStranka = 0;

// 0 gives an empty cell and 12 gives "12". The section table uses it for both of its sprinkler
// counts.
QString PocetNeboNicZavlah(Integer aPocet) { return aPocet == 0 ? QString() : IntToStr(aPocet); }

}  // namespace

// Starts with empty summaries and builds the options, the tabs and the buttons, but fills no
// table; that waits for Nastav.
TrZavlahyRep::TrZavlahyRep(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent),
      SouhrnPostrikovacu(std::make_unique<tZavlahySouhrnPostrikovacu>()),
      SouhrnPotrubi(std::make_unique<tZavlahySouhrnVsechPotrubi>()),
      SouhrnSekci(std::make_unique<tZavlahySouhrnVsechSekci>()) {
  setWindowTitle(tr("Seznam prvků závlah"));
  NastavKontextNapovedy(*this, 387);
  btnStorno->hide();
  btnOk->setText(tr("Zavřít"));
  auto* hlavni = new QVBoxLayout(pHlavni);

  auto* volby = new QHBoxLayout;
  auto* prvky = new QGroupBox(tr("Zpracovat prvky:"), pHlavni);
  auto* prvkyRozlozeni = new QVBoxLayout(prvky);
  const auto radio = [&](const char* aJmeno, const QString& aText) {
    auto* r = new QRadioButton(aText, prvky);
    r->setObjectName(QString::fromLatin1(aJmeno));
    prvkyRozlozeni->addWidget(r);
    // The clicked signal comes only from the user, so setChecked below does not run Sestav before
    // the tables exist. Choosing one radio button also unchecks another, yet the summaries are
    // rebuilt just once.
    connect(r, &QRadioButton::clicked, this, SHlasenimChyb([this] { Sestav(); }));
    return r;
  };
  ePrvkyVsechny = radio("ePrvkyVsechny", tr("Všechny prvky v projektu"));
  ePrvkyViditelne = radio("ePrvkyViditelne", tr("Jen prvky, které jsou nyní zobrazené"));
  ePrvkyPracovniVrstva = radio("ePrvkyPracovniVrstva", tr("Jen prvky v pracovní vrstvě"));
  ePrvkyVsechny->setChecked(true);
  auto* dalsi = new QGroupBox(tr("Další nastavení:"), pHlavni);
  auto* dalsiRozlozeni = new QVBoxLayout(dalsi);
  ePodleSekci = new QCheckBox(tr("Rozepsat podle sekcí"), dalsi);
  ePodleSekci->setObjectName(QStringLiteral("ePodleSekci"));
  ePodleSekci->setChecked(true);
  connect(ePodleSekci, &QCheckBox::clicked, this, SHlasenimChyb([this] { Sestav(); }));
  dalsiRozlozeni->addWidget(ePodleSekci);
  dalsiRozlozeni->addStretch(1);
  volby->addWidget(prvky);
  volby->addWidget(dalsi, 1);
  hlavni->addLayout(volby);

  pcStranky = new QTabWidget(pHlavni);
  pcStranky->setObjectName(QStringLiteral("pcStranky"));
  hlavni->addWidget(pcStranky, 1);
  const auto tisk = [this](QWidget* aRodic) {
    auto* b = new QPushButton(tr("&Tisk"), aRodic);
    // In a Qt dialog an auto-default button can become the one that Enter presses, which would
    // start printing.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, SHlasenimChyb([this] { aTiskExecute(); }));
    return b;
  };
  // Moves the table onto a new page, which then owns it, and puts a print button of its own below,
  // since a widget can have only one parent.
  const auto stranka = [&](const QString& aNazev, QTableWidget* aTabulka) {
    auto* s = new QWidget(pcStranky);
    auto* r = new QVBoxLayout(s);
    aTabulka->setParent(s);
    r->addWidget(aTabulka, 1);
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    dole->addWidget(tisk(s));
    r->addLayout(dole);
    pcStranky->addTab(s, aNazev);
  };
  const QString barva = tr("Barva"), sekce = tr("Sekce");
  // VyplnTabulky writes cells by column number, so a column added or moved here needs the same
  // change there. In all three tables column 1 is the colour and column 2 the section, which its
  // shared helper relies on.
  grPostrikovace = VytvorTabulkuSekci(QStringLiteral("grPostrikovace"),
                                      {{QString(), 32, true},
                                       {barva, 40},
                                       {sekce, 80},
                                       {tr("Počet"), 50, true},
                                       {tr("Výrobce"), 80},
                                       {tr("Model"), 120},
                                       {tr("Cena"), 60, true},
                                       {tr("Cena celkem"), 80, true}},
                                      this);
  grPotrubi = VytvorTabulkuSekci(
      QStringLiteral("grPotrubi"),
      {{QString(), 32, true}, {barva, 40}, {sekce, 80}, {tr("Průměr"), 50, true}, {tr("Délka [m]"), 80, true}}, this);
  grSekce = VytvorTabulkuSekci(QStringLiteral("grSekce"),
                               {{QString(), 32, true},
                                {barva, 40},
                                {sekce, 80},
                                {tr("Průtok [m³/hod.]"), 120, true},
                                {tr("Postřikovače"), 80, true},
                                {tr("Bez průtoku"), 80, true},
                                {tr("Délka potrubí [m]"), 120, true}},
                               this);
  stranka(tr("Postřikovače"), grPostrikovace);
  stranka(tr("Potrubí"), grPotrubi);
  stranka(tr("Sekce"), grSekce);
  NastavKontextyStranek(*pcStranky, {384, 385, 386});
  // Restored only after the tabs exist, and before the handler is connected: adding the first tab
  // already emits currentChanged(0), which would overwrite the remembered page.
  pcStranky->setCurrentIndex(PosledniStranka);
  connect(pcStranky, &QTabWidget::currentChanged, this, [](int aStranka) { PosledniStranka = aStranka; });
  qobject_cast<QHBoxLayout*>(pDolni->layout())->insertWidget(0, tisk(pDolni));
  resize(760, 520);
}

// Defined here because the header only forward-declares the summary types, and unique_ptr needs
// them complete to delete them.
TrZavlahyRep::~TrZavlahyRep() = default;

// The project is not owned and is read again on later clicks, so it must stay valid while the
// window uses it. Null is accepted and gives empty tables.
void TrZavlahyRep::Nastav(tProjekt* aProjekt) {
  fProjekt = aProjekt;
  Sestav();
}

void TrZavlahyRep::Sestav() {
  const bool ignorovat = !ePodleSekci->isChecked();
  SouhrnPostrikovacu = std::make_unique<tZavlahySouhrnPostrikovacu>();
  SouhrnPotrubi = std::make_unique<tZavlahySouhrnVsechPotrubi>();
  SouhrnSekci = std::make_unique<tZavlahySouhrnVsechSekci>();
  // The check box asks for a split by sections while the flag turns it off, hence the negation.
  // All three summaries get the flag before the project fills them.
  SouhrnPostrikovacu->IgnorovatSekce = SouhrnPotrubi->IgnorovatSekce = SouhrnSekci->IgnorovatSekce = ignorovat;
  // 1 stands for the visible elements, 2 for the working layer and 0 for all of them.
  const Integer rozsah = ePrvkyViditelne->isChecked() ? 1 : ePrvkyPracovniVrstva->isChecked() ? 2 : 0;
  if (fProjekt) fProjekt->VsechnyPrvky->SestavSouhrnZavlah(*SouhrnPostrikovacu, *SouhrnPotrubi, *SouhrnSekci, rozsah);
  VyplnTabulky();
}

void TrZavlahyRep::VyplnTabulky() {
  // Fills the two columns that the tables share. Without a project there are no section colours to
  // ask for, so 0 is passed.
  const auto barva = [this](QTableWidget* t, int r, const QString& aSekce) {
    NastavBarvuBunky(t, r, 1, fProjekt ? fProjekt->OznaceniZavlah->DejBarvuSekceBgra(aSekce) : 0);
    NastavBunku(t, r, 2, aSekce);
  };
  NastavPocetRadku(grPostrikovace, static_cast<int>(SouhrnPostrikovacu->Polozky.size()));
  for (int r = 0; r < grPostrikovace->rowCount(); ++r) {
    const tZavlahySouhrnPostrikovac& p = SouhrnPostrikovacu->Polozky[static_cast<size_t>(r)];
    barva(grPostrikovace, r, p.Sekce);
    NastavBunku(grPostrikovace, r, 3, IntToStr(p.Pocet));
    NastavBunku(grPostrikovace, r, 4, p.Vyrobce);
    NastavBunku(grPostrikovace, r, 5, p.Model);
    // An item without a price above 0 leaves both price cells empty instead of showing zero. Three
    // pieces at 120 show 120 and 360.
    NastavBunku(grPostrikovace, r, 6, p.Cena > 0 ? CisloReportu("%.2n", p.Cena) : QString());
    NastavBunku(grPostrikovace, r, 7, p.Cena > 0 ? CisloReportu("%.2n", p.Cena * p.Pocet) : QString());
  }
  NastavPocetRadku(grPotrubi, static_cast<int>(SouhrnPotrubi->Polozky.size()));
  for (int r = 0; r < grPotrubi->rowCount(); ++r) {
    const tZavlahySouhrnPotrubi& p = SouhrnPotrubi->Polozky[static_cast<size_t>(r)];
    barva(grPotrubi, r, p.Sekce);
    NastavBunku(grPotrubi, r, 3, FloatToStr(p.PrumerPotrubi));
    NastavBunku(grPotrubi, r, 4, CisloReportu("%.1n", p.Delka));
  }
  const double maxPrutok = SouhrnSekci->DejMaxPrutok();
  NastavPocetRadku(grSekce, static_cast<int>(SouhrnSekci->Polozky.size()));
  for (int r = 0; r < grSekce->rowCount(); ++r) {
    const tZavlahySouhrnJednaSekce& s = SouhrnSekci->Polozky[static_cast<size_t>(r)];
    barva(grSekce, r, s.Sekce);
    NastavBunku(grSekce, r, 3, CisloReportu("%.3n", s.PrutokCelkem));
    // The bar shows the section's flow as a share of the largest one: 1 against a maximum of 4
    // gives 0.25. The condition prevents a division by zero when no section has any flow.
    if (maxPrutok > 0) NastavPruhBunky(grSekce, r, 3, s.PrutokCelkem / maxPrutok);
    NastavBunku(grSekce, r, 4, PocetNeboNicZavlah(s.PocetPostrikovacuCelkem));
    NastavBunku(grSekce, r, 5, PocetNeboNicZavlah(s.PocetPostrikovacuBezPrutoku));
    NastavBunku(grSekce, r, 6, CisloReportu("%.1n", s.DelkaPotrubi));
  }
}

// Prints the summaries as Sestav last built them. The report keeps references to them and to the
// project's section markings, so Sestav must not replace the summaries while the report is still
// in use.
void TrZavlahyRep::aTiskExecute() {
  if (!fProjekt) return;
  tReport report;
  PripravReportZavlah(report, *SouhrnPostrikovacu, *SouhrnPotrubi, *SouhrnSekci, *fProjekt->OznaceniZavlah);
  ZobrazReportVNahledu(report, true, 1);
}
