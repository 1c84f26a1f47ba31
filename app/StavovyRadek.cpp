#include "app/StavovyRadek.h"

#include "app/InfoPanel.h"
#include "app/PosilaniPrikazu.h"
#include "app/StavovyRadekPanely.h"
#include "app/PrepinacePanelu.h"
#include "app/VrstvaBox.h"
#include "core/Format.h"
#include "core/NazvyMesicu.h"
#include "core/Texty.h"
#include "elements/Vykres.h"
#include "project/Projekt.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <span>

namespace {

TStavovyRadek* Radek = nullptr;

// A panel of the bar: a sunken label with its hint and what a click on it does, either
// an action of the main window or a command to the active view.
struct tPanelRadku {
  QLabel* TStavovyRadek::*Pole;
  const char* Jmeno;
  const char* Napoveda;
  int Sirka;
  const char* Akce;
  Integer Prikaz;
};

const tPanelRadku PanelyRadku[] = {
    {&TStavovyRadek::xSouradnice, "xSouradnice",
     QT_TRANSLATE_NOOP("TStavovyRadek", "Souřadnice - poloha ukazatele na výkrese"), 190, nullptr, 1027},
    {&TStavovyRadek::xMeritko, "xMeritko", QT_TRANSLATE_NOOP("TStavovyRadek", "Aktuální měřítko"), 90,
     "aZobrazeniMeritkoZadat", 0},
    {&TStavovyRadek::xStari, "xStari",
     QT_TRANSLATE_NOOP("TStavovyRadek", "Stáří výsadby (lze měnit i klávesami + a -)"), 60, nullptr, 1030},
    {&TStavovyRadek::xMesic, "xMesic",
     QT_TRANSLATE_NOOP("TStavovyRadek", "Měsíc, ve kterém je výsadba zobrazena; klepnutím lze změnit"), 70, nullptr,
     1048},
    {&TStavovyRadek::xCas, "xCas", QT_TRANSLATE_NOOP("TStavovyRadek", "Nastavit zobrazení stínů"), 50, "aStiny", 0},
    {&TStavovyRadek::xRastr, "xRastr", QT_TRANSLATE_NOOP("TStavovyRadek", "Velikost rastru"), 60, "aRastr", 0},
    {&TStavovyRadek::xZmeneno, "xZmeneno", QT_TRANSLATE_NOOP("TStavovyRadek", "Uložit"), 60, "aUlozit", 0},
};

// The buttons on either side of a panel, or in a group of their own.
struct tSkupinaTlacitek {
  const char* Pred;  // the button before the panel
  const char* Panel;
  const char* Za;  // the button after it
};

const tSkupinaTlacitek SkupinyTlacitek[] = {
    {nullptr, "xSouradnice", "aVyberSouradnehoSystemu"},
    {nullptr, "xMeritko", nullptr},
    {"aUbratRok", "xStari", "aPridatRok"},
    {"aUbratMesic", "xMesic", "aPridatMesic"},
    {"aUbratCas", "xCas", "aPridatCas"},
    {"aRastrPosunPocatku", "xRastr", "aRastrZmenaUhlu"},
    {nullptr, "xZmeneno", nullptr},
};

const char* const TlacitkaVodicichCar[] = {"aVodiciCaryD", "aVodiciCaryX", "aVodiciCaryY", "aVodiciCaryU",
                                          "aVodiciCaryV", "aVodiciCaryNic", "aVodiciCaryPrichytavat"};
const char* const TlacitkaPrichytavani[] = {"aPrichytavaniBodVlozeni", "aPrichytavaniVrchol", "aPrichytavaniOblouk",
                                            "aPrichytavaniCara"};

}  // namespace

TStavovyRadek::TStavovyRadek(TMainForm& aHlavni) : QStatusBar(&aHlavni), fHlavni(aHlavni) {
  setObjectName(QStringLiteral("StavovyRadek"));
  setSizeGripEnabled(false);

  auto* obsah = new QWidget(this);
  Info = new TInfoPanel(aHlavni, obsah);
  Panel1 = new QWidget(obsah);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(25);
  Panel1->installEventFilter(this);
  auto* sloupec = new QVBoxLayout(obsah);
  sloupec->setContentsMargins(0, 0, 0, 0);
  sloupec->setSpacing(1);
  sloupec->addWidget(Info);
  sloupec->addWidget(Panel1);

  for (const tPanelRadku& p : PanelyRadku) {
    auto* panel = new QLabel(Panel1);
    panel->setObjectName(QLatin1String(p.Jmeno));
    panel->setToolTip(tr(p.Napoveda));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(p.Sirka);
    panel->installEventFilter(this);
    this->*p.Pole = panel;
    // The main window reads the pointer's coordinates from it by name.
    aHlavni.PridejOvladac(panel);
  }

  auto* radek = new QHBoxLayout(Panel1);
  radek->setContentsMargins(0, 0, 0, 0);
  radek->setSpacing(2);
  const auto tlacitko = [this](const char* aAkce) {
    auto* b = new QToolButton(Panel1);
    b->setObjectName(QStringLiteral("btn") + QLatin1String(aAkce + 1));
    b->setProperty("Akce", QLatin1String(aAkce));
    b->setAutoRaise(true);
    b->setIconSize({16, 16});
    b->setFocusPolicy(Qt::NoFocus);
    fTlacitka.push_back(b);
    return b;
  };
  for (const tSkupinaTlacitek& s : SkupinyTlacitek) {
    if (s.Pred) radek->addWidget(tlacitko(s.Pred));
    radek->addWidget(Panel1->findChild<QLabel*>(QLatin1String(s.Panel)), QLatin1String(s.Panel) == "xSouradnice" ? 2 : 0);
    if (s.Za) radek->addWidget(tlacitko(s.Za));
  }
  for (const auto& skupina : {std::pair{"Panel13", std::span<const char* const>(TlacitkaVodicichCar)},
                              std::pair{"Panel14", std::span<const char* const>(TlacitkaPrichytavani)}}) {
    auto* panel = new QWidget(Panel1);
    panel->setObjectName(QLatin1String(skupina.first));
    auto* tlacitka = new QHBoxLayout(panel);
    tlacitka->setContentsMargins(4, 0, 0, 0);
    tlacitka->setSpacing(0);
    for (const char* a : skupina.second) tlacitka->addWidget(tlacitko(a));
    radek->addWidget(panel);
  }
  radek->addStretch(1);
  // A narrow main window clips the panels rather than growing for them.
  obsah->setMinimumWidth(1);
  // Permanent, so that the status tip of an action under the mouse does not hide the
  // bars (the tips show as tool tips).
  addPermanentWidget(obsah, 1);

  auto* infoOPrvku = new QAction(tr("&Informace o prvku"), this);
  infoOPrvku->setObjectName(QStringLiteral("InfoOPrvku"));
  infoOPrvku->setCheckable(true);
  infoOPrvku->setChecked(true);
  connect(infoOPrvku, &QAction::triggered, Info, &QWidget::setVisible);
  aHlavni.PridejAkci(infoOPrvku);
  auto* horniPanel = new QAction(tr("Horní panel s ikonkami"), this);
  horniPanel->setObjectName(QStringLiteral("HorniPanelIkon"));
  horniPanel->setCheckable(true);
  horniPanel->setChecked(true);
  connect(horniPanel, &QAction::triggered, this, [&aHlavni](bool aZobrazit) {
    // The top dock area is the tool bars along the top edge.
    for (QToolBar* lista : aHlavni.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
      if (aHlavni.toolBarArea(lista) == Qt::TopToolBarArea) lista->setVisible(aZobrazit);
  });
  aHlavni.PridejAkci(horniPanel);
  VytvorPrepinacePanelu(aHlavni);
  VytvorPanelyHlavnihoOkna(aHlavni);

  PripojAkce();
  aHlavni.setStatusBar(this);
  aHlavni.NastavStav(this);
  Radek = this;
}

TStavovyRadek::~TStavovyRadek() {
  if (Radek == this) Radek = nullptr;
  // The main window may already be gone; it takes no more calls then.
  if (TMainForm::Instance() == &fHlavni) fHlavni.NastavStav(nullptr);
}

TStavovyRadek* TStavovyRadek::Instance() { return Radek; }

void TStavovyRadek::PripojAkce() {
  for (QToolButton* b : fTlacitka) {
    if (b->defaultAction()) continue;
    if (QAction* a = fHlavni.Akce(b->property("Akce").toString())) b->setDefaultAction(a);
  }
  SledujPrepinacePanelu(fHlavni);
}

void TStavovyRadek::showEvent(QShowEvent* aUdalost) {
  // The main window's actions are all made by the time it shows.
  PripojAkce();
  QStatusBar::showEvent(aUdalost);
}

void TStavovyRadek::PrizpusobSirce() {
  const auto* radek = static_cast<const QBoxLayout*>(Panel1->layout());
  QWidget* const ustupuji[] = {Panel1->findChild<QWidget*>(QStringLiteral("Panel13")),
                               Panel1->findChild<QWidget*>(QStringLiteral("Panel14"))};
  // A panel needs its text and never less than its own width.
  const auto sirka = [](const QWidget& w) { return std::max(w.sizeHint().width(), w.minimumWidth()); };
  int potreba = 0;
  for (int i = 0; i < radek->count(); ++i)
    if (const QWidget* w = radek->itemAt(i)->widget();
        w && !w->isHidden() && std::find(std::begin(ustupuji), std::end(ustupuji), w) == std::end(ustupuji))
      potreba += sirka(*w) + radek->spacing();
  for (QWidget* skupina : ustupuji) {
    potreba += sirka(*skupina) + radek->spacing();
    if (skupina->isHidden() != (potreba > Panel1->width())) skupina->setVisible(potreba <= Panel1->width());
  }
}

bool TStavovyRadek::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aObjekt == Panel1 && aUdalost->type() == QEvent::Resize) PrizpusobSirce();
  if (aUdalost->type() != QEvent::MouseButtonPress) return QStatusBar::eventFilter(aObjekt, aUdalost);
  const tPanelRadku* panel = nullptr;
  for (const tPanelRadku& p : PanelyRadku)
    if (aObjekt == this->*p.Pole) panel = &p;
  if (panel && panel->Akce) {
    if (QAction* a = fHlavni.Akce(QLatin1String(panel->Akce)); a && a->isEnabled()) a->trigger();
  } else {
    PosliPrikazOknu(fHlavni.AktivniOkno(), panel ? panel->Prikaz : 1027);
  }
  return true;
}

void TStavovyRadek::UkazSouradnice(const QString& aText) {
  const bool bylyPrazdne = xSouradnice->text().isEmpty();
  xSouradnice->setText(aText);
  PrizpusobSirce();
  // The action copying them is offered once there are coordinates to copy.
  if (bylyPrazdne != aText.isEmpty()) fHlavni.UpravMenu();
}
void TStavovyRadek::UkazMeritko(const QString& aText) { xMeritko->setText(aText); }
void TStavovyRadek::UkazRastr(const QString& aText) { xRastr->setText(aText); }
void TStavovyRadek::UkazStari(const tProjekt& aProjekt) { xStari->setText(TextStari(*aProjekt.Vykres)); }
void TStavovyRadek::UkazMesic(const tProjekt& aProjekt) { xMesic->setText(TextMesice(aProjekt.Vykres->AktMesic)); }
void TStavovyRadek::UkazCas(const tProjekt& aProjekt) { xCas->setText(TextCasu(aProjekt)); }
void TStavovyRadek::UkazZmeneno(Boolean aZmeneno) { xZmeneno->setText(aZmeneno ? tr("Změněn") : QString()); }

void TStavovyRadek::NeukazujNic() {
  for (QLabel* panel : {xSouradnice, xMeritko, xStari, xMesic, xCas, xRastr, xZmeneno}) panel->clear();
}

void TStavovyRadek::ObnovStatus(tProjekt*, tOkno*) {
  // The main window keeps the project and view; the bar reads them at its next paint.
  fHlavni.InfoNew = true;
  Info->update();
}

void UkazSouradnice(const QString& aText) {
  if (Radek) Radek->UkazSouradnice(aText);
}
void UkazMeritko(const QString& aText) {
  if (Radek) Radek->UkazMeritko(aText);
}
void UkazRastr(const QString& aText) {
  if (Radek) Radek->UkazRastr(aText);
}
void UkazStari(const tProjekt& aProjekt) {
  if (Radek) Radek->UkazStari(aProjekt);
}
void UkazMesic(const tProjekt& aProjekt) {
  if (Radek) Radek->UkazMesic(aProjekt);
}
void UkazCas(const tProjekt& aProjekt) {
  if (Radek) Radek->UkazCas(aProjekt);
}
void NeukazujNic() {
  if (Radek) Radek->NeukazujNic();
}

QString TextStari(const tVykres& aVykres) {
  // The age is kept within -500..500 in its 16-bit field.
  if (aVykres.Realna) return PocetLetText(static_cast<SmallInt>(aVykres.Stari));
  return Format(QStringLiteral("%d %%"), {static_cast<Integer>(aVykres.PomVelikost)});
}

QString TextCasu(const tProjekt& aProjekt) {
  const QString cas = Format(QStringLiteral("%d:%.2d"), {static_cast<Integer>(aProjekt.Stiny.Cas.Hodiny),
                                                         static_cast<Integer>(aProjekt.Stiny.Cas.Minuty)});
  return aProjekt.AnimaceStinuAktivni ? QStringLiteral("*") + cas + QStringLiteral("*") : cas;
}

QString TextMesice(Integer aMesic) {
  if (aMesic < 1 || aMesic > 12) return {};
  // The program speaks Czech also on a system set to another language.
  return NazevMesice(aMesic);
}
