/*
 * Shows the computer's diagnostic data, runs small graphics tests and, if the user agrees, uploads
 * the data as XML. The constructor gathers the basic values and reads the stored plan; each
 * showing fills the labels and starts a timer that initialises the tests, after which a second
 * timer steps them. The XML on display is rebuilt whenever a group of values is shown. Either
 * answer goes through one OK button, stores when to ask next and closes the dialog. The main
 * window's method at the end reads the same settings file to decide whether the question is due.
 */
#include "app/OdeslaniInformaciOPocitaciForm.h"

#include "app/MainForm.h"
#include "core/Datumy.h"
#include "core/Format.h"
#include "core/TvlIni.h"
#include "core/Zpravy.h"
#include "elements/Ovladani.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Proud.h"
#include "web/InformaceOPocitaci.h"
#include "web/InformaceOPocitaciNastaveni.h"
#include "web/MyHttp.h"
#include "widgets/AkceFormulare.h"
#include "widgets/MrizkaBarev.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// A value of the computer's: a long one (a processor's or system's name) runs on to the
// next line instead of widening the dialog or being cut.
QLabel* HodnotaInformace(QWidget* aRodic, const char* aJmeno) {
  auto* l = new QLabel(QStringLiteral("-"), aRodic);
  l->setObjectName(QString::fromLatin1(aJmeno));
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->setMinimumWidth(0);
  l->setWordWrap(true);
  // With the Ignored policy the layout pays no heed to the text's width, so a long value wraps
  // within the column it gets.
  l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  return l;
}

// Each label's own text as its hint, so that a cut text can be read whole.
void NastavNapovedyPodleTextu(std::initializer_list<QLabel*> aPopisky) {
  for (QLabel* l : aPopisky) l->setToolTip(l->text());
}

// Makes a test panel of fixed size. The image is asked for at each painting, not stored, so after
// a test step an update() is enough to show the new picture. Until a test has produced one, the
// image is null and the panel is black.
tKresliciPanel* PanelTestu(QWidget* aRodic, const char* aJmeno, const QString& aNapoveda,
                           const std::function<const QImage&()>& aObraz) {
  auto* p = new tKresliciPanel(aRodic);
  p->setObjectName(QString::fromLatin1(aJmeno));
  p->setToolTip(aNapoveda);
  p->setFixedSize(120, 90);
  p->Kresli = [p, aObraz](QPainter& aMalir) {
    const QImage& o = aObraz();
    if (o.isNull())
      aMalir.fillRect(p->rect(), Qt::black);
    else
      aMalir.drawImage(0, 0, o);
  };
  return p;
}

// The dialog as tall as its values need at its width once they are shown: a long one
// wraps onto more lines, and the rows below would else run over each other.
void VyskaPodleHodnot(QWidget& aDialog) {
  // The layout must take in the new texts first, or the height would be worked out from the old
  // ones.
  aDialog.layout()->activate();
  const int vyska = aDialog.layout()->totalHeightForWidth(aDialog.width());
  // The dialog only grows: a minimum of 500 stays when the values would need just 450, so it does
  // not jump about as texts change.
  if (vyska <= aDialog.minimumHeight()) return;
  aDialog.setMinimumHeight(vyska);
  if (aDialog.height() < vyska) aDialog.resize(aDialog.width(), vyska);
}

}  // namespace

// The address for the upload, or an empty string when none is set or JeAdresaProTajneUdaje refuses
// it. Empty means that sending is off: the dialog disables the choice, OdesliInformace gives up
// and the main window does not ask. The request carries a token from the settings, so the check
// must not be bypassed.
QString AdresaDiagnostiky() {
  const QString adresa = NastaveniIni.DiagnostikaAdresa.trimmed();
  return JeAdresaProTajneUdaje(adresa) ? adresa : QString();
}

// Builds the widgets, then gathers the data and loads the plan, and last chooses the OK button's
// action. fInfo and fNastaveni are created before the body runs, as the panels' callbacks and the
// later steps use them.
TOdeslaniInformaciOPocitaciForm::TOdeslaniInformaciOPocitaciForm(QWidget* aParent)
    : QDialog(aParent),
      fInfo(std::make_unique<tInformaceOPocitaci>()),
      fNastaveni(std::make_unique<tInformaceOPocitaciNastaveni>()) {
  setObjectName(QStringLiteral("OdeslaniInformaciOPocitaciForm"));
  setWindowTitle(tr("Odeslání diagnostických informací o počítači"));
  NastavKontextNapovedy(*this, 394);
  // Closing only hides the dialog, so it can be shown again; showEvent therefore refreshes what
  // may have changed.
  setAttribute(Qt::WA_DeleteOnClose, false);

  auto* hlavni = new QVBoxLayout(this);
  Label2 = new QLabel(tr("Pro vývoj nových verzí programu by nám velice pomohlo, kdybyste nám zaslali níže "
                         "uvedené diagnostické informace o\u00A0Vašem počítači."),
                      this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label3 = new QLabel(
      tr("Získané údaje nám umožní program lépe přizpůsobit hardwaru a operačnímu systému, který používáte."), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setWordWrap(true);
  Label3->setToolTip(tr(
      "Získané údaje nám umožní program lépe přizpůsobit hardwaru, který uživatelé používají - ať už se jedná o "
      "využití "
      "moderních funkcí, nebo naopak zachování kompatibility se staršími verzemi operačního systému či méně výkonným "
      "hardwarem, pokud se ukáže, že je ještě hojně využívaný (dosud podporujeme i Windows XP, pokud se ale ukáže, že "
      "jej uživatelé už nepoužívají, budeme moci využít některé pokročilejší funkce novějších verzí Windows). Údaje o "
      "Vašem počítači obsahují informace o verzi operačního systému, velikost paměti, typ procesoru a počet "
      "procesorových jader, rozlišení monitoru, funkce, které podporuje grafická karta, apod."));
  hlavni->addWidget(Label2);
  hlavni->addWidget(Label3);

  aOkOdeslat = VytvorAkci(this, "aOkOdeslat", tr("&OK, odeslat"), tr("Diagnostické informace budou odeslány"));
  aOkNeodesilat =
      VytvorAkci(this, "aOkNeodesilat", tr("&OK, neodesílat"), tr("Diagnostické informace nebudou odeslány"));
  // Stands for no choice made yet. Being disabled, it also disables the OK button, and it spares
  // fAkceOk from being null.
  aNic = VytvorAkci(this, "aNic", QString());
  aNic->setEnabled(false);
  connect(aOkOdeslat, &QAction::triggered, this, &TOdeslaniInformaciOPocitaciForm::aOkOdeslatExecute);
  connect(aOkNeodesilat, &QAction::triggered, this, &TOdeslaniInformaciOPocitaciForm::aOkNeodesilatExecute);

  grVyber = new QGroupBox(tr("Prosím zvolte:"), this);
  grVyber->setObjectName(QStringLiteral("grVyber"));
  auto* vyber = new QGridLayout(grVyber);
  eOdeslat1 = new QRadioButton(tr("Odeslat diagnostické informace"), grVyber);
  eOdeslat1->setObjectName(QStringLiteral("eOdeslat1"));
  eOdeslat0 = new QRadioButton(tr("Nyní neodesílat diagnostické informace"), grVyber);
  eOdeslat0->setObjectName(QStringLiteral("eOdeslat0"));
  eDotazatPriste = new QCheckBox(tr("Za rok se dotázat znovu"), grVyber);
  eDotazatPriste->setObjectName(QStringLiteral("eDotazatPriste"));
  eDotazatPriste->setChecked(true);
  eDotazatPriste->setToolTip(
      tr("Necháte-li volbu zapnutou, požádáme Vás zhruba za rok o opětovné odeslání aktuálních informací "
         "(pravděpodobně budete již mít novější verzi operačního systému, ovladač grafické karty apod.)."));
  // Without a usable address the user can still refuse and set the reminder, and the hint tells
  // where the address belongs.
  if (AdresaDiagnostiky().isEmpty()) {
    eOdeslat1->setEnabled(false);
    eOdeslat1->setToolTip(
        tr("Odesílání není nastaveno: v souboru Tvl.ini chybí v oddílu [Diagnostika] "
           "adresa serveru (https) v klíči Adresa."));
  }
  // The clicked signal comes from the user's action, not from setChecked, so code that sets a box
  // must call NastavTlacitkoOk itself if the button should follow.
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(eOdeslat1), static_cast<QAbstractButton*>(eOdeslat0),
                             static_cast<QAbstractButton*>(eDotazatPriste)})
    connect(b, &QAbstractButton::clicked, this, &TOdeslaniInformaciOPocitaciForm::NastavTlacitkoOk);
  btnOk = new QPushButton(grVyber);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setMinimumWidth(140);
  btnOk->setDefault(true);
  // The action is looked up at the click, so this one connection serves both answers.
  connect(btnOk, &QPushButton::clicked, this, [this] {
    if (fAkceOk && fAkceOk->isEnabled()) fAkceOk->trigger();
  });
  vyber->addWidget(eOdeslat1, 0, 0);
  vyber->addWidget(eOdeslat0, 1, 0);
  vyber->addWidget(eDotazatPriste, 2, 0);
  vyber->addWidget(btnOk, 0, 1, 3, 1, Qt::AlignCenter);
  hlavni->addWidget(grVyber);

  auto* grafika = new QHBoxLayout;
  auto* sloupecGl = new QVBoxLayout;
  auto* popisGl = new QLabel(tr("Open GL:"), this);
  popisGl->setObjectName(QStringLiteral("Label8"));
  eOpenGl1 = HodnotaInformace(this, "eOpenGl1");
  eOpenGl2 = HodnotaInformace(this, "eOpenGl2");
  eOpenGl3 = HodnotaInformace(this, "eOpenGl3");
  pOpenGl = PanelTestu(this, "pOpenGl", tr("Zobrazení pomocí Open GL"),
                       [this]() -> const QImage& { return fInfo->ObrazOpenGl(); });
  for (QWidget* w : {static_cast<QWidget*>(popisGl), static_cast<QWidget*>(eOpenGl1), static_cast<QWidget*>(eOpenGl2),
                     static_cast<QWidget*>(eOpenGl3)})
    sloupecGl->addWidget(w);
  // Aligned, so that the fixed panel does not hold its column's labels to its width.
  sloupecGl->addWidget(pOpenGl, 0, Qt::AlignLeft);
  auto* sloupec2D = new QVBoxLayout;
  auto* popis2D = new QLabel(tr("Direct2D:"), this);
  popis2D->setObjectName(QStringLiteral("Label1"));
  eDirect2D1 = HodnotaInformace(this, "eDirect2D1");
  pDirect2D = PanelTestu(this, "pDirect2D", tr("Zobrazení pomocí Direct2D"),
                         [this]() -> const QImage& { return fInfo->ObrazDirect2D(); });
  sloupec2D->addWidget(popis2D);
  sloupec2D->addWidget(eDirect2D1);
  sloupec2D->addWidget(pDirect2D, 0, Qt::AlignLeft);
  sloupec2D->addStretch();
  grafika->addLayout(sloupecGl, 1);
  grafika->addLayout(sloupec2D, 1);
  hlavni->addLayout(grafika);

  auto* udaje = new QGridLayout;
  eProcesor1 = HodnotaInformace(this, "eProcesor1");
  eProcesor2 = HodnotaInformace(this, "eProcesor2");
  ePamet = HodnotaInformace(this, "ePamet");
  eMonitor = HodnotaInformace(this, "eMonitor");
  eWindows = HodnotaInformace(this, "eWindows");
  // QT_TR_NOOP only marks the texts for translation; tr translates them in the loop. A null
  // caption leaves the first column empty, so the second processor value reads as a continuation
  // of the first.
  const std::pair<const char*, QLabel*> radky[] = {{QT_TR_NOOP("Procesor:"), eProcesor1},
                                                   {nullptr, eProcesor2},
                                                   {QT_TR_NOOP("Paměť:"), ePamet},
                                                   {QT_TR_NOOP("Monitor:"), eMonitor},
                                                   {QT_TR_NOOP("Systém:"), eWindows}};
  for (int i = 0; i < static_cast<int>(std::size(radky)); ++i) {
    if (radky[i].first) udaje->addWidget(new QLabel(tr(radky[i].first), this), i, 0);
    udaje->addWidget(radky[i].second, i, 1);
  }
  udaje->setColumnStretch(1, 1);
  hlavni->addLayout(udaje);
  auto* cara = new QFrame(this);
  cara->setFrameShape(QFrame::HLine);
  hlavni->addWidget(cara);
  hlavni->addWidget(new QLabel(tr("Odesílají se tyto údaje:"), this));
  eOdesilanaData = new QPlainTextEdit(this);
  eOdesilanaData->setObjectName(QStringLiteral("eOdesilanaData"));
  eOdesilanaData->setReadOnly(true);
  eOdesilanaData->setFixedHeight(110);
  hlavni->addWidget(eOdesilanaData);

  tmGrafikaInicializace = new QTimer(this);
  tmGrafikaInicializace->setObjectName(QStringLiteral("tmGrafikaInicializace"));
  tmGrafikaInicializace->setInterval(50);
  connect(tmGrafikaInicializace, &QTimer::timeout, this, &TOdeslaniInformaciOPocitaciForm::tmGrafikaInicializaceTimer);
  tmGrafikaKroky = new QTimer(this);
  tmGrafikaKroky->setObjectName(QStringLiteral("tmGrafikaKroky"));
  tmGrafikaKroky->setInterval(50);
  connect(tmGrafikaKroky, &QTimer::timeout, this, &TOdeslaniInformaciOPocitaciForm::tmGrafikaKrokyTimer);

  // FormCreate
  fInfo->ZjistiInformace();
  // The plan has to be loaded before the first showing, as showEvent sets the check box from it.
  fNastaveni->NactiNastaveni(SouborDiagnostiky());
  NastavTlacitkoOk();
  resize(620, sizeHint().height());
}

TOdeslaniInformaciOPocitaciForm::~TOdeslaniInformaciOPocitaciForm() = default;

void TOdeslaniInformaciOPocitaciForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  // Set from the stored plan at each showing, which drops a change left by an earlier showing that
  // was closed without an answer.
  eDotazatPriste->setChecked(!fNastaveni->JePristiOdeslaniZakazano());
  ZkusNastavitFokus(eOdeslat1->isEnabled() ? static_cast<QWidget*>(eOdeslat1) : eOdeslat0);
  ZobrazInformace();
  // The native window is there only once the dialog is being shown, so this cannot be done in the
  // constructor.
  SledujZmenyObrazovky();
  // The tests wait for the timer, so that the dialog can appear before the slower graphics start.
  tmGrafikaInicializace->start();
}

void TOdeslaniInformaciOPocitaciForm::closeEvent(QCloseEvent* aUdalost) {
  // Both timers stop, since either may be running: the first before the tests are initialised, the
  // second after. The next showing starts again with the first.
  tmGrafikaKroky->stop();
  tmGrafikaInicializace->stop();
  QDialog::closeEvent(aUdalost);
}

void TOdeslaniInformaciOPocitaciForm::SledujZmenyObrazovky() {
  QWindow* okno = windowHandle();
  // showEvent comes here at each showing. A connection to a lambda cannot be made unique by Qt, so
  // a property on the window marks that it is already connected; a new native window would lack
  // the mark and be connected afresh.
  if (!okno || okno->property("tvlSledujeObrazovku").toBool()) return;
  okno->setProperty("tvlSledujeObrazovku", true);
  auto napoj = [this](QScreen* aObrazovka) {
    if (aObrazovka)
      connect(aObrazovka, &QScreen::logicalDotsPerInchChanged, this,
              &TOdeslaniInformaciOPocitaciForm::FormBeforeMonitorDpiChanged, Qt::UniqueConnection);
  };
  napoj(okno->screen());
  connect(okno, &QWindow::screenChanged, this, [this, napoj](QScreen* aObrazovka) {
    // A window moved to another screen must follow that screen's DPI too. Qt::UniqueConnection
    // keeps a return to an earlier screen from connecting it twice.
    napoj(aObrazovka);
    FormBeforeMonitorDpiChanged();
  });
}

void TOdeslaniInformaciOPocitaciForm::NastavTlacitkoOk() {
  // Neither radio button is chosen at first, so the chain ends in aNic. The button copies the
  // text, hint and state of the chosen action and has to be refreshed whenever the choice changes.
  fAkceOk = eOdeslat1->isChecked() ? aOkOdeslat : eOdeslat0->isChecked() ? aOkNeodesilat : aNic;
  btnOk->setText(fAkceOk->text());
  btnOk->setToolTip(fAkceOk->toolTip());
  btnOk->setEnabled(fAkceOk->isEnabled());
}

void TOdeslaniInformaciOPocitaciForm::ZobrazInformace() {
  const tInformaceOPocitaci& i = *fInfo;
  eProcesor1->setText(
      Format(tr("%0:d x %1:s (architektura %2:d), %3d:%4d (%5:s)"),
             {i.CpuPocet(), i.CpuArchitekturaText(), i.CpuArchitektura(), i.CpuUroven(), i.CpuRevize(), i.CpuJmeno()}));
  eProcesor2->setText(Format(tr("%0:dbit, %1:s"), {i.Cpu64bit() ? 64 : 32, i.CpuIdentifikator()}));
  // Sizes come in bytes: 8589934592 of them show as 8.0 GiB.
  constexpr double GiB = 1024.0 * 1024 * 1024;
  ePamet->setText(
      Format(tr("%0:.1n GiB fyzická, %1:.1n GiB virtuální"),
             {static_cast<double>(i.PametFyzickaCelkem()) / GiB, static_cast<double>(i.PametVirtualniCelkem()) / GiB}));
  QStringList monitory;
  // 96 pixels per inch count as 100 %, so a monitor of 144 shows as 150 %. Several monitors are
  // joined by commas on one value label.
  for (const auto& m : i.Monitory())
    monitory << Format(QStringLiteral("%0:d x %1:d @ %2:.0n %%"), {m.Sirka, m.Vyska, m.Ppi / 96.0 * 100}) +
                    (m.Primarni ? tr(" primární") : QString());
  eMonitor->setText(monitory.join(QStringLiteral(", ")));
  eWindows->setText(Format(tr("%0:s, v. %1:d.%2:d %3:dbit, build %4:d, platforma %5:d"),
                           {i.WindowsJmeno(), i.WindowsMajorVersion(), i.WindowsMinorVersion(),
                            i.WindowsIs64bit() ? 64 : 32, i.WindowsBuildNumber(), i.WindowsPlatform()}));
  NastavNapovedyPodleTextu({eProcesor1, eProcesor2, ePamet, eMonitor, eWindows});
  ZobrazOdesilanaData();
}

void TOdeslaniInformaciOPocitaciForm::ZobrazInformaceOpenGl() {
  eOpenGl1->setText(fInfo->OpenGlVersion());
  eOpenGl2->setText(fInfo->OpenGlVendor());
  eOpenGl3->setText(fInfo->OpenGlRenderer());
  NastavNapovedyPodleTextu({eOpenGl1, eOpenGl2, eOpenGl3});
  ZobrazOdesilanaData();
}

void TOdeslaniInformaciOPocitaciForm::ZobrazInformaceDirect2D() {
  // The version of the library used is given only when the support was found.
  eDirect2D1->setText(fInfo->Direct2DPodporovano() ? Format(tr("je podporováno (použito %s)"), {fInfo->DirectXVerze()})
                                                   : tr("není podporováno"));
  NastavNapovedyPodleTextu({eDirect2D1});
  ZobrazOdesilanaData();
}

// Shows the XML from the same DejHodnotyXml call that the upload uses, so the user sees the data
// that would go out at that moment. The callers have just changed label texts, which may now take
// more lines, so the height is checked last.
void TOdeslaniInformaciOPocitaciForm::ZobrazOdesilanaData() {
  TMemoryStream xml;
  fInfo->DejHodnotyXml(&xml);
  eOdesilanaData->setPlainText(QString::fromUtf8(xml.DejByteArray()));
  VyskaPodleHodnot(*this);
}

void TOdeslaniInformaciOPocitaciForm::tmGrafikaInicializaceTimer() {
  const tPresypaciHodiny hodiny;
  // A QTimer repeats by itself. It is stopped before the work, so the initialisation runs once
  // even when it fails.
  tmGrafikaInicializace->stop();
  try {
    fInfo->OpenGlInicializace(pOpenGl->rect(), 0, 0);
  } catch (...) {
    // Shown as any failure; the tests stay off for this showing.
    ZpracujNezachycenouVyjimku(std::current_exception());
    return;
  }
  // These values are known only after the initialisation, hence this second filling of labels and
  // XML.
  ZobrazInformaceOpenGl();
  // The first step is made here, before the repaint below, so that the panels need not wait for
  // the step timer.
  fInfo->KrokTestuOpenGl();
  fInfo->Direct2DInicializace(pDirect2D->rect());
  ZobrazInformaceDirect2D();
  fInfo->Direct2DKrok();
  pOpenGl->update();
  pDirect2D->update();
  // Started last, so that no step runs before both tests are initialised.
  tmGrafikaKroky->start();
}

void TOdeslaniInformaciOPocitaciForm::tmGrafikaKrokyTimer() {
  fInfo->KrokTestuOpenGl();
  fInfo->Direct2DKrok();
  pOpenGl->update();
  pDirect2D->update();
}

void TOdeslaniInformaciOPocitaciForm::FormBeforeMonitorDpiChanged() {
  // The step timer stops first, or a step could run on tests already taken down. The
  // initialisation then comes through its timer, and as start() begins the interval anew, several
  // changes in quick succession lead to one initialisation.
  tmGrafikaKroky->stop();
  fInfo->OpenGlDeinicializace();
  fInfo->Direct2DDeinicializace();
  tmGrafikaInicializace->start();
}

// Uploads the XML as a file and returns true only when the server's answer begins with '1'. No
// address gives false without a request; an exception from the upload passes to the caller.
bool TOdeslaniInformaciOPocitaciForm::OdesliInformace() {
  const QString adresa = AdresaDiagnostiky();
  if (adresa.isEmpty()) return false;
  const tPresypaciHodiny hodiny;
  TMemoryStream xml;
  fInfo->DejHodnotyXml(&xml);
  // Back to the beginning, so that the upload reads the XML from its start and not from where the
  // writing ended.
  xml.SetPosition(0);
  TMemoryStream odpoved;
  tMyHttp::OdesliHttpPostSeSoubory(adresa, QString(), {QStringLiteral("TvlAuthorization")},
                                   {NastaveniIni.DiagnostikaToken},
                                   {{QStringLiteral("Soubor"), &xml, QStringLiteral("Data.xml")}}, &odpoved);
  const QByteArray text = odpoved.DejByteArray();
  // An empty answer counts as '0', which also keeps at(0) from reading past the end. Only the
  // first character matters: "1" and "1 ok" both mean success.
  return (text.isEmpty() ? '0' : text.at(0)) == '1';
}

void TOdeslaniInformaciOPocitaciForm::ZapisPlan() {
  if (eDotazatPriste->isChecked())
    fNastaveni->NaplanujPristiOdeslani(TedJakoTDateTime() + 365);
  else
    fNastaveni->ZakazOdesilani();
  try {
    fNastaveni->ZapisNastaveni(SouborDiagnostiky());
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
}

void TOdeslaniInformaciOPocitaciForm::aOkOdeslatExecute() {
  try {
    const bool ok = OdesliInformace();
    // The sentence about success is added only when the server confirmed the upload; an exception
    // skips the whole message.
    ZobrazInformaci(tr("Děkujeme za odeslání diagnostických informací!") +
                 (ok ? tr(" Odeslání proběhlo úspěšně.") : QString()));
  } catch (...) {
    // A failed upload is no error of the user's: no message.
  }
  // Outside the try, so the plan is stored and the dialog closes even after a failed upload;
  // otherwise the user would be held here.
  ZapisPlan();
  accept();
}

// Refusing stores the plan just as sending does: the check box, not the answer, decides whether to
// ask again.
void TOdeslaniInformaciOPocitaciForm::aOkNeodesilatExecute() {
  ZapisPlan();
  accept();
}

// Asks for the data when the stored date has come, by triggering the main window's action. Without
// a usable address nothing could be sent, so the settings are not even read. A missing action is
// passed over.
void TMainForm::ZkusOdeslatDiagnostiku() {
  if (AdresaDiagnostiky().isEmpty()) return;
  tInformaceOPocitaciNastaveni nastaveni;
  nastaveni.NactiNastaveni(SouborDiagnostiky());
  if (TedJakoTDateTime() >= nastaveni.PristiOdeslani())
    if (QAction* a = Akce(QStringLiteral("aOdeslaniInformaciOPocitaci"))) a->trigger();
}
