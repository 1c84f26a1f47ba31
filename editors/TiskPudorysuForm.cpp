/*
 * Shows how a layout is cut into sheets on the chosen printer, previews the sheets and prints the
 * selected ones. Nastav must come before ShowModal: it stores the layout and project, and
 * NactiParametryTiskarny then fills fStranka from the printer and the layout. Preview, printing
 * and memory estimate all work from fStranka, with the resolution copied into it from the box. A
 * change of printer or layout clears the preview, recomputes fStranka and, if an immediate preview
 * was asked for, redraws through a timer. AktualizujAkce brings the buttons and check marks in
 * line with the state after each such step.
 */
#include "editors/TiskPudorysuForm.h"

#include "canvas/TiskarnaProgramu.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/ObrazkyDat.h"
#include "core/Zpravy.h"
#include "editors/NahledStranek.h"
#include "editors/RozliseniVystupu.h"
#include "editors/PrikazyRozvrzeni.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/VystupRozvrzeni.h"
#include "printing/VystupStranky.h"
#include "project/Projekt.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Mm(tDelkaMm aDelka) { return Format(QStringLiteral("%.1f"), {DelkaNaMm(aDelka)}); }

// The pattern must hold two floating-point placeholders, filled with a and b in that order.
QString Okraje(const QString& aVzor, tDelkaMm a, tDelkaMm b) { return Format(aVzor, {DelkaNaMm(a), DelkaNaMm(b)}); }

}  // namespace

TTiskPudorysuForm::TTiskPudorysuForm(QWidget* aParent) : QDialog(aParent), fTiskarna(QPrinter::HighResolution) {
  setWindowTitle(tr("Tisk rozvržení tisku"));
  NastavKontextNapovedy(*this, 176);
  // The printer set up for the program, a PDF file without a printer of the system.
  PrevezmiTiskarnuProgramu(fTiskarna);
  aTisk = VytvorAkci(this, "aTisk", tr("&Tisk!"), tr("Tisk"), Qt::Key_F9);
  aNastavitTiskarnu = VytvorAkci(this, "aNastavitTiskarnu", tr("Nastavení tiskárny..."),
                                 tr("Výběr tiskárny, nastavení orientace papíru a dalších parametrů tiskárny"));
  aNahled = VytvorAkci(this, "aNahled", tr("Náhled"), tr("Zobrazit náhled"), Qt::Key_F8);
  aStorno = VytvorAkci(this, "aStorno", tr("Storno"));
  aParametryRozvrzeni =
      VytvorAkci(this, "aParametryRozvrzeni", tr("Upravit &parametry..."), tr("Upravit parametry (rozměry atd.)"));
  aNahledViceStranek = VytvorAkci(this, "aNahledViceStranek", tr("Zobrazit všechny stránky najednou"));
  aNahledCelaStranka = VytvorAkci(this, "aNahledCelaStranka", tr("Zobrazit celou stránku"));
  aNahledSirkaStranky = VytvorAkci(this, "aNahledSirkaStranky", tr("Zobrazit celou šířku stránky"));
  aNahledSkalovani = VytvorAkci(this, "aNahledSkalovani", tr("Zobrazit zvětšenou stránku"));
  aZvetsit = VytvorAkci(this, "aZvetsit", tr("Zvětšit"));
  aZmensit = VytvorAkci(this, "aZmensit", tr("Zmenšit"));
  aZobrazitOkraje = VytvorAkci(this, "aZobrazitOkraje", tr("Zobrazit okraje potisknutelné plochy"));
  aZobrazitCisla = VytvorAkci(this, "aZobrazitCisla", tr("Zobrazit v náhledu pořadová čísla stránek"));
  // A click flips a checkable action by itself; AktualizujAkce afterwards sets the marks of the
  // four modes and the margins from the preview's real state, so these actions behave as a group
  // without a QActionGroup.
  for (QAction* a :
       {aNahledViceStranek, aNahledCelaStranka, aNahledSirkaStranky, aNahledSkalovani, aZobrazitOkraje, aZobrazitCisla})
    a->setCheckable(true);

  auto popisek = [this](const char* aJmeno) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(aJmeno));
    return l;
  };
  xRozvrzeni = popisek("xRozvrzeni");
  xVelikost = popisek("xVelikost");
  xMinOkrajeX = popisek("xMinOkrajeX");
  xMinOkrajeY = popisek("xMinOkrajeY");
  xVystup = popisek("xVystup");
  xPlocha = popisek("xPlocha");
  xMinOkrajeTiskarnaX = popisek("xMinOkrajeTiskarnaX");
  xMinOkrajeTiskarnaY = popisek("xMinOkrajeTiskarnaY");
  xPapir = popisek("xPapir");
  xRozliseni = popisek("xRozliseni");
  xBitsPerPixel = popisek("xBitsPerPixel");
  xVodorovne = popisek("xVodorovne");
  xSvisle = popisek("xSvisle");
  xCelkem = popisek("xCelkem");
  eStranky = new QLineEdit(this);
  eStranky->setObjectName(QStringLiteral("eStranky"));
  eStranky->setToolTip(
      tr("Zadejte rozsah stránek, např. 1-3, 6, 9. Stránky jsou číslovány z levého "
         "horního rohu, nejprve vodorovně, pak svisle."));
  ePametMB = new QLineEdit(this);
  ePametMB->setObjectName(QStringLiteral("ePametMB"));
  ePametMB->setReadOnly(true);
  ePouzitRozliseni = new QComboBox(this);
  ePouzitRozliseni->setObjectName(QStringLiteral("ePouzitRozliseni"));
  // Filled before its change signal is connected, because SpocitejPamet would otherwise run while
  // fStranka holds no page yet.
  PripravBoxRozliseni(ePouzitRozliseni, Konfigurace().TiskRozliseni);

  JvNahled = new tNahledStranek(this);
  JvNahled->setObjectName(QStringLiteral("JvNahled"));

  // Builds a group of label and control rows. A row with an empty text gets no label but keeps its
  // control in the second column, so it reads as a continuation of the row above. The row number
  // advances once per pair, after both cells are placed.
  auto skupina = [this](const QString& aNadpis, std::initializer_list<std::pair<QString, QWidget*>> aRadky) {
    auto* g = new QGroupBox(aNadpis, this);
    auto* m = new QGridLayout(g);
    Integer r = 0;
    for (const auto& [text, w] : aRadky) {
      if (!text.isEmpty()) m->addWidget(new QLabel(text, g), r, 0);
      m->addWidget(w, r++, 1);
    }
    return g;
  };
  auto tlacitko = [this](QAction* a) {
    // A tool button would drop the trailing "..." and the accelerator from the caption it derives.
    a->setIconText(a->text());
    auto* b = new QToolButton(this);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
  };
  QGroupBox* g1 = skupina(tr("Vybrané rozvržení tisku:"), {{tr("Název:"), xRozvrzeni},
                                                           {tr("Velikost čistého formátu:"), xVelikost},
                                                           {tr("Minimální okraje:"), xMinOkrajeX},
                                                           {QString(), xMinOkrajeY},
                                                           {QString(), tlacitko(aParametryRozvrzeni)}});
  QGroupBox* g2 = skupina(tr("Výstupní zařízení:"), {{tr("Výstupní zařízení:"), xVystup},
                                                     {tr("Potisknutelná plocha:"), xPlocha},
                                                     {tr("Nepotisknutelné okraje:"), xMinOkrajeTiskarnaX},
                                                     {QString(), xMinOkrajeTiskarnaY},
                                                     {tr("Rozměry papíru:"), xPapir},
                                                     {tr("Rozlišení:"), xRozliseni},
                                                     {tr("Barevná hloubka:"), xBitsPerPixel},
                                                     {QString(), tlacitko(aNastavitTiskarnu)}});
  QGroupBox* g3 = skupina(tr("Tisk:"), {{tr("Počet stránek vodorovně:"), xVodorovne},
                                        {tr("Počet stránek svisle:"), xSvisle},
                                        {tr("Celkový počet stránek:"), xCelkem},
                                        {tr("Tisknout &stránky:"), eStranky},
                                        {tr("Použít rozlišení [dpi]:"), ePouzitRozliseni},
                                        {QString(), new QLabel(tr("10 - 10000 dpi"), this)},
                                        {tr("Paměť potřebná pro přípravu stránky [MB]:"), ePametMB}});
  auto* vlevo = new QVBoxLayout;
  vlevo->addWidget(g1);
  vlevo->addWidget(g2);
  vlevo->addWidget(g3);
  auto* tlacitka = new QHBoxLayout;
  for (QAction* a : {aNahled, aTisk, aStorno}) {
    auto* b = new QPushButton(a->text(), this);
    // The button is named after its action with the leading letter replaced: aTisk gives btnTisk.
    b->setObjectName(QStringLiteral("btn") + a->objectName().mid(1));
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    // A QPushButton does not follow a QAction by itself, so the enabled state and the caption are
    // copied at each change. This is how the new caption of aStorno reaches its button.
    connect(a, &QAction::changed, b, [a, b] {
      b->setEnabled(a->isEnabled());
      b->setText(a->text());
    });
    tlacitka->addWidget(b);
  }
  vlevo->addLayout(tlacitka);
  // The preview's tools as pictures of the desktop's theme, their names in their hints: as
  // words they would not fit beside the settings on a laptop's screen.
  auto* nastroje = new QToolBar(this);
  nastroje->setObjectName(QStringLiteral("tbNahled"));
  nastroje->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const std::pair<QAction*, const char*> obrazky[] = {
      {aNahledViceStranek, "view-pages-overview"}, {aNahledCelaStranka, "zoom-fit-page"},
      {aNahledSirkaStranky, "zoom-fit-width"},     {aNahledSkalovani, "zoom-original"},
      {aZvetsit, "zoom-in"},                       {aZmensit, "zoom-out"},
      {aZobrazitOkraje, "trim-margins"},           {aZobrazitCisla, "format-list-ordered"}};
  for (const auto& [akce, obrazek] : obrazky) {
    akce->setIcon(IkonaMotivu(QLatin1String(obrazek)));
    nastroje->addAction(akce);
  }
  auto* vpravo = new QVBoxLayout;
  vpravo->addWidget(nastroje);
  vpravo->addWidget(JvNahled, 1);
  auto* hlavni = new QHBoxLayout(this);
  hlavni->addLayout(vlevo);
  hlavni->addLayout(vpravo, 1);

  tmObnovNahled = new QTimer(this);
  // Starting a running single-shot timer restarts it, so several requests within 50 ms lead to one
  // preview. The delay also returns control to the event loop, which lets the window repaint
  // before the drawing begins.
  tmObnovNahled->setSingleShot(true);
  tmObnovNahled->setInterval(50);
  connect(tmObnovNahled, &QTimer::timeout, this, SHlasenimChyb([this] { Nahled(true); }));
  tmZmenaRozliseni = new QTimer(this);
  tmZmenaRozliseni->setInterval(250);
  connect(tmZmenaRozliseni, &QTimer::timeout, this, [this] { BlikniRozliseni(); });

  connect(aTisk, &QAction::triggered, this, [this] { Tisk(); });
  connect(aNahled, &QAction::triggered, this, [this] { Nahled(false); });
  connect(aStorno, &QAction::triggered, this, [this] { UkonciModalne(*this, mrCancel); });
  // A cancelled printer dialog leaves everything as it was. After a confirmed one the preview is
  // cleared first, then the page data and sheet count are recomputed, and the actions are
  // refreshed last because they depend on both. The new setup stays in force even if this dialog
  // is then left through aStorno.
  connect(aNastavitTiskarnu, &QAction::triggered, this, [this] {
    QPrintDialog d(&fTiskarna, this);
    if (SpustModalne(d) != mrOk) return;
    // The confirmed setup is the program's printer from now on.
    NastavTiskarnuProgramu(fTiskarna);
    // The pages shown were cut for the old paper.
    JvNahled->Vymaz();
    NactiParametryTiskarny();
    aStorno->setText(tr("Zavřít"));
    if (RovnouNahled) tmObnovNahled->start();
    AktualizujAkce();
  });
  // When the editor reports no change, nothing is touched. Otherwise the layout's texts are
  // rewritten and the printer data is read again, since new dimensions or margins can change the
  // number of sheets.
  connect(aParametryRozvrzeni, &QAction::triggered, this, [this] {
    if (!projekt || !UpravitParametry_RT(*projekt, *rt)) return;
    aStorno->setText(tr("Zavřít"));
    JvNahled->Vymaz();
    ZobrazRozvrzeni();
    NactiParametryTiskarny();
    if (RovnouNahled) tmObnovNahled->start();
    AktualizujAkce();
  });
  // Runs for values set by NastavRozliseni as well as for the user's, so the memory shown and
  // fStranka follow the box in both cases.
  connect(ePouzitRozliseni, &QComboBox::currentTextChanged, this, [this] { SpocitejPamet(); });
  connect(aNahledViceStranek, &QAction::triggered, this, [this] {
    // Clicking the mode already in use would uncheck its action; AktualizujAkce checks it again,
    // so one mode stays marked. The other three modes work the same way.
    JvNahled->NastavRezim(tNahledStranek::rzViceStranek);
    AktualizujAkce();
  });
  connect(aNahledCelaStranka, &QAction::triggered, this, [this] {
    JvNahled->NastavRezim(tNahledStranek::rzCelaStranka);
    AktualizujAkce();
  });
  connect(aNahledSirkaStranky, &QAction::triggered, this, [this] {
    JvNahled->NastavRezim(tNahledStranek::rzSirkaStranky);
    AktualizujAkce();
  });
  connect(aNahledSkalovani, &QAction::triggered, this, [this] {
    JvNahled->NastavRezim(tNahledStranek::rzMeritko);
    AktualizujAkce();
  });
  connect(aZvetsit, &QAction::triggered, this, [this] {
    JvNahled->Zvetsi(1.1);
    AktualizujAkce();
  });
  connect(aZmensit, &QAction::triggered, this, [this] {
    // The exact inverse of the step in aZvetsit, so one step in and one step out multiply to 1.
    JvNahled->Zvetsi(1 / 1.1);
    AktualizujAkce();
  });
  connect(aZobrazitOkraje, &QAction::triggered, this, [this] {
    // The preview's state is flipped here and the check mark is then copied from it, whereas for
    // the page numbers below the action's own mark is the source and AktualizujAkce leaves it
    // alone.
    JvNahled->ZobrazitOkraje(!JvNahled->ZobrazujeOkraje());
    AktualizujAkce();
  });
  connect(aZobrazitCisla, &QAction::triggered, this, [this] {
    JvNahled->ZobrazitCisla(aZobrazitCisla->isChecked());
    AktualizujAkce();
  });
}

TTiskPudorysuForm::~TTiskPudorysuForm() = default;

// Only arms the first preview; paintEvent starts it once the dialog is really being drawn. Nastav
// has to be called earlier, as it supplies RovnouNahled and the sheet counts that enable the
// actions.
TModalResult TTiskPudorysuForm::ShowModal() {
  AktualizujAkce();
  NahledPoZobrazeni = RovnouNahled;
  return SpustModalne(*this);
}

void TTiskPudorysuForm::paintEvent(QPaintEvent* aUdalost) {
  QDialog::paintEvent(aUdalost);
  // A large layout takes long to draw: the dialog is on the screen first.
  if (!NahledPoZobrazeni) return;
  // Cleared before the timer starts, so later repaints do not draw the preview again; the next
  // ShowModal arms it anew.
  NahledPoZobrazeni = false;
  tmObnovNahled->start();
}

// Both objects stay owned by the caller and must outlive the dialog's use of them. aRT must not be
// null, as its fields are read at once; aProjekt may be null, which disables editing the layout's
// parameters.
void TTiskPudorysuForm::Nastav(tRozvrzeniTisku* aRT, tProjekt* aProjekt, Boolean aRovnouNahled) {
  rt = aRT;
  projekt = aProjekt;
  RovnouNahled = aRovnouNahled;
  ZobrazRozvrzeni();
  NactiParametryTiskarny();
}

void TTiskPudorysuForm::ZobrazRozvrzeni() {
  xRozvrzeni->setText(rt->Nazev);
  xVelikost->setText(Format(tr("%.1f x %.1f mm"), {DelkaNaMm(rt->Sirka), DelkaNaMm(rt->Vyska)}));
  if (rt->AzKeKrajum) {
    xMinOkrajeX->setText(tr("tisk až k hraně papíru"));
    xMinOkrajeY->clear();
  } else {
    xMinOkrajeX->setText(Okraje(tr("levý = %.1f mm; pravý = %.1f mm"), rt->MinLevy, rt->MinPravy));
    xMinOkrajeY->setText(Okraje(tr("horní = %.1f mm; dolní = %.1f mm"), rt->MinHorni, rt->MinDolni));
  }
}

// fStranka does not follow the box by itself, so this is called before the resolution is used for
// the memory estimate or for printing.
void TTiskPudorysuForm::NactiRozliseni() { fStranka.PouzitRozliseni = RozliseniZBoxu(ePouzitRozliseni); }

// Puts a value chosen by the program into the box and draws attention to it. The timer is stopped
// and the counter refilled, so a second change during the flashing starts the whole series again.
void TTiskPudorysuForm::NastavRozliseni(Integer aHodnota) {
  ePouzitRozliseni->setCurrentText(QString::number(aHodnota));
  tmZmenaRozliseni->stop();
  // The direct call below counts this down to 9 and shows the first yellow without waiting for the
  // timer. Odd counts 9, 7, 5, 3 and 1 are yellow, even ones normal, and 0 stops the timer after
  // nine more ticks, about 2.25 s.
  fBliknuti = 10;
  tmZmenaRozliseni->start();
  BlikniRozliseni();
}

// Five yellow flashes that end in the normal colours.
void TTiskPudorysuForm::BlikniRozliseni() {
  --fBliknuti;
  if (fBliknuti <= 0) tmZmenaRozliseni->stop();
  // An empty style sheet removes the yellow and gives the box its normal look back.
  ePouzitRozliseni->setStyleSheet(fBliknuti % 2 ? QStringLiteral("background: yellow") : QString());
}

// Fills fStranka in steps that depend on one another: page data from the printer, then the
// resolution, then the sheet counts from rt, and finally the memory estimate. rt must be set
// beforehand.
void TTiskPudorysuForm::NactiParametryTiskarny() {
  NactiRozliseni();
  xVystup->setText(fTiskarna.outputFormat() == QPrinter::PdfFormat ? tr("PDF") : fTiskarna.printerName());
  PripravInfoOStranceZTiskarny(fStranka, fTiskarna);
  // A reference, not a copy: the sheet counts that SpocitejStrankyRozvrzeni writes into fStranka
  // further down are read through s.
  const tInfoOStrance& s = fStranka;
  xPlocha->setText(tr("%1 x %2 mm").arg(Mm(s.PotisknutelnaSirkaMm), Mm(s.PotisknutelnaVyskaMm)));
  xMinOkrajeTiskarnaX->setText(Okraje(tr("levý = %.1f mm; pravý = %.1f mm"), s.OkrajLevyMm, s.OkrajPravyMm));
  xMinOkrajeTiskarnaY->setText(Okraje(tr("horní = %.1f mm; dolní = %.1f mm"), s.OkrajHorniMm, s.OkrajDolniMm));
  xPapir->setText(tr("%1 x %2 mm").arg(Mm(s.StrSirkaMm), Mm(s.StrVyskaMm)));
  xRozliseni->setText(Format(tr("%d x %d dpi"), {s.DpiX, s.DpiY}));
  xBitsPerPixel->setText(Format(tr("%d bpp"), {s.BitsPerPixel}));

  // A printer of lower resolution lowers the box; the box follows the next printer back
  // up to the default unless the user chose a value of his own.
  const Integer m = std::max(s.DpiX, s.DpiY);
  bool ok = false;
  const Integer r = ePouzitRozliseni->currentText().trimmed().toInt(&ok);
  // With a default of 300, a printer of 200 dpi lowers the box to 200. If the next printer has 600
  // dpi, the box still equals the previous printer's 200 and rises to min(300, 600) = 300; had the
  // user typed 150, it would stay. Text that is not a positive number, or an unknown printer
  // resolution, leaves the box alone.
  if (Konfigurace().TiskRozliseniZmensovat && m > 0 && ok && r > 0) {
    if (r > m) {
      NastavRozliseni(m);
    } else if (r == MinuleRozliseniTiskarny) {
      const Integer c = std::min(Konfigurace().TiskRozliseni, m);
      if (r < c) NastavRozliseni(c);
    }
  }
  // Stored only after the comparison above, which needs the previous printer's value.
  MinuleRozliseniTiskarny = m;
  // Read again because the box may have just been lowered or raised.
  NactiRozliseni();

  SpocitejStrankyRozvrzeni(fStranka, *rt);
  xVodorovne->setText(QString::number(s.PocetX));
  xSvisle->setText(QString::number(s.PocetY));
  xCelkem->setText(QString::number(s.PocetX * s.PocetY));
  // A range typed earlier is replaced by all sheets, because the numbering belongs to the previous
  // cut.
  eStranky->setText(QStringLiteral("1-%1").arg(s.PocetX * s.PocetY));
  SpocitejPamet();
  // The groups' rows never squeeze over each other (a squeezed row cuts off the commas'
  // tails and the printer button): the window is at least as large as its texts need.
  setMinimumSize(layout()->totalMinimumSize().expandedTo(QSize(750, 492)));
}

// Estimates the memory for one whole sheet of paper, not just its printable part, at the
// resolution in the box. It also stores that resolution in fStranka.
void TTiskPudorysuForm::SpocitejPamet() {
  NactiRozliseni();
  ZobrazPotrebnouPamet(ePametMB, PametStranky(DelkaNaMm(fStranka.StrSirkaMmPresne), DelkaNaMm(fStranka.StrVyskaMmPresne),
                                              fStranka.PouzitRozliseni));
}

// Hands the preview a sheet count, a sheet size and a callback that draws one sheet; the callback
// uses the same drawing routine for each sheet number. Without a layout the count is 0.
void TTiskPudorysuForm::Nahled(Boolean aPostupne) {
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  if (projekt) projekt->Precislovat();
  const Integer pocet = rt ? fStranka.PocetX * fStranka.PocetY : 0;
  // Every sheet drawn from its paper corner at 96 dpi, as the printer's pixels scaled down.
  tInfoOStrance s = fStranka;
  s.PouzitRozliseni = 96;
  // Printer pixels times these factors give pixels at 96 dpi: at 600 dpi the factor is 0.16, so a
  // sheet 4960 pixels wide becomes 793.6. An unknown resolution leaves the size unscaled instead
  // of dividing by zero.
  const Double kx = s.DpiX > 0 ? 96.0 / s.DpiX : 1, ky = s.DpiY > 0 ? 96.0 / s.DpiY : 1;
  try {
    JvNahled->Nastav(
        pocet, fStranka.PocetX, QSizeF(s.StrSirkaPx * kx, s.StrVyskaPx * ky),
        [s, kx, ky, rt = rt, projekt = projekt](Integer aCislo, QPainter& aMalir) {
          aMalir.scale(kx, ky);
          VytiskniJednuStrankuNaCanvas(*rt, aMalir, aCislo, s, projekt, true);
        },
        aPostupne);
  } catch (...) {
    // A failed preview is emptied rather than left half set up, and the cursor is restored before
    // the error travels on to the caller.
    JvNahled->Vymaz();
    NastavKurzorObrazovky(kurzor);
    AktualizujAkce();
    throw;
  }
  // The printable area is scaled by the same factors as the sheet, so its frame lies correctly on
  // the drawn page.
  JvNahled->NastavPotisknutelnouPlochu(QRectF(s.xOffsetPx * kx, s.yOffsetPx * ky, s.PotisknutelnaSirkaPx * kx,
                                               s.PotisknutelnaVyskaPx * ky));
  // A single sheet is shown whole, two or more side by side as an overview. Each new preview
  // therefore resets the mode the user had picked.
  JvNahled->NastavRezim(pocet < 2 ? tNahledStranek::rzCelaStranka : tNahledStranek::rzViceStranek);
  NastavKurzorObrazovky(kurzor);
  AktualizujAkce();
}

// A PDF printer without a file of its own asks for one; false when the user cancels.
Boolean TTiskPudorysuForm::VyberSouborPdf() {
  if (fTiskarna.outputFormat() != QPrinter::PdfFormat || !fTiskarna.outputFileName().isEmpty()) return true;
  // Starts in the project's own folder if the project has been given a file name, otherwise, or
  // without a project, in the home folder.
  const QString slozka =
      projekt && projekt->ZadalNazevSouboru ? QFileInfo(projekt->NazevSouboru).absolutePath() : QDir::homePath();
  QFileDialog dialog(this, tr("Tisk do souboru PDF"), slozka, QStringLiteral("PDF (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(rt->Nazev + QStringLiteral(".pdf"));
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return false;
  // The name stays in fTiskarna, so a further attempt after a failed print goes to the same file
  // without asking again.
  fTiskarna.setOutputFileName(dialog.selectedFiles().constFirst());
  return true;
}

void TTiskPudorysuForm::Tisk() {
  tSeznamStranek stranky;
  // The typed range is resolved against the number of sheets in the current cut, for example 6 for
  // 3 across and 2 down.
  stranky.NastavStranky(eStranky->text(), fStranka.PocetX * fStranka.PocetY);
  // An empty selection skips the file dialog, as there is nothing to save. Cancelling the file
  // dialog returns with this dialog still open and nothing printed.
  if (!stranky.Prazdny() && !VyberSouborPdf()) return;
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  try {
    if (!stranky.Prazdny()) {
      NactiRozliseni();
      VytiskniNove(*rt, fStranka, projekt, stranky, fTiskarna);
    }
  } catch (...) {
    NastavKurzorObrazovky(kurzor);
    // The error leaves before UkonciModalne is reached, so the dialog stays open and the user can
    // change the settings and try again.
    throw;
  }
  NastavKurzorObrazovky(kurzor);
  // Reported only after the normal cursor is back, so the message does not appear under the busy
  // one.
  if (stranky.Prazdny())
    ZobrazZpravu(Format(tr("Vámi zadaný rozsah tisku (stránky '%s') je prázdný."), {eStranky->text()}));
  UkonciModalne(*this, mrOk);
}

// Printing and previewing need at least one sheet, so a zero count in either direction disables
// both; the preview tools need sheets already loaded in JvNahled. setChecked emits toggled but not
// triggered, so updating the marks here does not run the handlers that call this method.
void TTiskPudorysuForm::AktualizujAkce() {
  const Boolean stranky = fStranka.PocetX * fStranka.PocetY > 0;
  aTisk->setEnabled(stranky);
  aNahled->setEnabled(stranky);
  const Boolean nahled = JvNahled->PocetStranek() > 0;
  for (QAction* a : {aNahledViceStranek, aNahledCelaStranka, aNahledSirkaStranky, aNahledSkalovani, aZvetsit, aZmensit,
                     aZobrazitOkraje, aZobrazitCisla})
    a->setEnabled(nahled);
  aZobrazitOkraje->setChecked(JvNahled->ZobrazujeOkraje());
  aNahledViceStranek->setChecked(JvNahled->Rezim() == tNahledStranek::rzViceStranek);
  aNahledCelaStranka->setChecked(JvNahled->Rezim() == tNahledStranek::rzCelaStranka);
  aNahledSirkaStranky->setChecked(JvNahled->Rezim() == tNahledStranek::rzSirkaStranky);
  aNahledSkalovani->setChecked(JvNahled->Rezim() == tNahledStranek::rzMeritko);
}
