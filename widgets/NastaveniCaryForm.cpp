/*
 * Edits the width, colour and type of a line, each either inherited from the layer or the element
 * category or set as its own value. Nastav must come first: it keeps the target pointer and makes
 * a working copy and a backup. User actions change the working copy and then mostly call Zobraz,
 * which derives the controls from it, while the flag Programove keeps those updates from being
 * taken for user input. Only OK writes the target; Obnovit returns to the backup. The scale is the
 * exception, staying as text in its box until OK.
 */
#include "widgets/NastaveniCaryForm.h"

#include "core/Format.h"
#include "core/Popisy.h"
#include "core/Vyrazy.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "widgets/VyberBarvyForm.h"
#include "widgets/VyberCary.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Widths 0 to 12 are own widths the lists offer.
constexpr uint8_t PosledniTloustka = 12;
constexpr TAlphaColor CernaBgra = 0xFF000000u;

QRadioButton* Prepinac(const QString& aText, const char* aJmeno, QWidget* aRodic) {
  auto* p = new QRadioButton(aText, aRodic);
  p->setObjectName(QString::fromLatin1(aJmeno));
  return p;
}

// Checks one radio of a group, or none for a value the group has no radio for.
void ZaskrtniJeden(std::initializer_list<QRadioButton*> aPrepinace, QRadioButton* aVybrany) {
  for (QRadioButton* p : aPrepinace) {
    // Qt will not uncheck the checked button of an exclusive group, so exclusivity is off during
    // the change. Otherwise the case with no radio checked could not be shown.
    p->setAutoExclusive(false);
    p->setChecked(p == aVybrany);
    p->setAutoExclusive(true);
  }
}

}  // namespace

// --- colour panel ---

tPanelBarvy::tPanelBarvy(QWidget* aParent) : QFrame(aParent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setCursor(Qt::PointingHandCursor);
  setMinimumSize(60, 22);
}

void tPanelBarvy::NastavBarvu(TAlphaColor aBarva) {
  // An unchanged colour causes no repaint.
  if (aBarva == fBarva) return;
  fBarva = aBarva;
  update();
}

void tPanelBarvy::paintEvent(QPaintEvent* aUdalost) {
  {
    // The block ends this painter before QFrame::paintEvent opens its own; two painters must not
    // be active on one widget.
    QPainter p(this);
    // The alpha byte is forced to full for painting only; fBarva keeps the value it was given.
    p.fillRect(contentsRect(), QColor::fromRgb(fBarva | 0xFF000000u));
  }
  QFrame::paintEvent(aUdalost);
}

void tPanelBarvy::mouseReleaseEvent(QMouseEvent* aUdalost) {
  // The click counts on release inside the panel, so moving out with the button held cancels it.
  if (aUdalost->button() == Qt::LeftButton && rect().contains(aUdalost->position().toPoint())) emit Klik();
}

// --- the dialog ---

TNastaveniCaryForm::TNastaveniCaryForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Tloušťka, barva a typ čáry"));
  NastavKontextNapovedy(*this, 421);
  btnOk->setText(tr("&OK"));

  gbTloustka = new QGroupBox(tr("Tloušťka čáry:"), pHlavni);
  rbTloustkaDleVrstvy = Prepinac(tr("Podle vrstvy"), "rbTloustkaDleVrstvy", gbTloustka);
  rbTloustkaDleKategorie = Prepinac(tr("Podle druhu prvku"), "rbTloustkaDleKategorie", gbTloustka);
  rbTloustkaVlastni = Prepinac(tr("Vlastní"), "rbTloustkaVlastni", gbTloustka);
  pTloustky = new QWidget(gbTloustka);
  auto* mrizka = new QGridLayout(pTloustky);
  mrizka->setContentsMargins(0, 0, 0, 0);
  // Each entry points to a member, so the loop can create the combo box and store it in its field.
  // The rows appear in the order of this table.
  const struct {
    QComboBox** Seznam;
    const char* Jmeno;
    QString Popisek;
  } tloustky[] = {{&tl100, "tl100", tr("V měřítku 1 : 100")},
                  {&tl50, "tl50", tr("V měřítku 1 : 50")},
                  {&tl200, "tl200", tr("V měřítku 1 : 200")},
                  {&tl500, "tl500", tr("V měřítku 1 : 500")}};
  int radek = 0;
  for (const auto& t : tloustky) {
    *t.Seznam = new QComboBox(pTloustky);
    (*t.Seznam)->setObjectName(QString::fromLatin1(t.Jmeno));
    auto* popisek = new QLabel(t.Popisek, pTloustky);
    popisek->setBuddy(*t.Seznam);
    mrizka->addWidget(popisek, radek, 0);
    mrizka->addWidget(*t.Seznam, radek++, 1);
    // The lambda outlives the constructor, so it captures the combo box pointer itself and not t,
    // which refers to a local table.
    QComboBox* seznam = *t.Seznam;
    connect(seznam, &QComboBox::currentIndexChanged, this,
            [this, seznam](int aIndex) { TloustkaZeSeznamu(seznam, aIndex); });
  }
  auto* vTloustka = new QVBoxLayout(gbTloustka);
  for (QWidget* w : {static_cast<QWidget*>(rbTloustkaDleVrstvy), static_cast<QWidget*>(rbTloustkaDleKategorie),
                     static_cast<QWidget*>(rbTloustkaVlastni), pTloustky})
    vTloustka->addWidget(w);

  gbBarva = new QGroupBox(tr("Barva čáry:"), pHlavni);
  rbBarvaDleVrstvy = Prepinac(tr("Podle vrstvy"), "rbBarvaDleVrstvy", gbBarva);
  rbBarvaDleKategorie = Prepinac(tr("Podle druhu prvku"), "rbBarvaDleKategorie", gbBarva);
  rbBarvaVlastni = Prepinac(tr("Vlastní"), "rbBarvaVlastni", gbBarva);
  bCary = new tPanelBarvy(gbBarva);
  bCary->setObjectName(QStringLiteral("bCary"));
  auto* vBarva = new QVBoxLayout(gbBarva);
  vBarva->addWidget(rbBarvaDleVrstvy);
  vBarva->addWidget(rbBarvaDleKategorie);
  auto* hBarva = new QHBoxLayout;
  hBarva->addWidget(rbBarvaVlastni);
  hBarva->addWidget(bCary, 1);
  vBarva->addLayout(hBarva);
  vBarva->addStretch(1);

  gbTypCary = new QGroupBox(tr("Typ čáry:"), pHlavni);
  rbTypDleVrstvy = Prepinac(tr("Podle vrstvy"), "rbTypDleVrstvy", gbTypCary);
  rbTypDleKategorie = Prepinac(tr("Podle druhu prvku"), "rbTypDleKategorie", gbTypCary);
  rbTypVlastni = Prepinac(tr("Vlastní"), "rbTypVlastni", gbTypCary);
  frTypCary = new TfrTypCary(gbTypCary);
  frTypCary->setObjectName(QStringLiteral("frTypCary"));
  lMeritko = new QLabel(tr("Měřítko čáry:"), gbTypCary);
  eTypCaryMeritko = new QComboBox(gbTypCary);
  eTypCaryMeritko->setObjectName(QStringLiteral("eTypCaryMeritko"));
  // Scales outside the list may be typed; aOkExecute parses and limits them.
  eTypCaryMeritko->setEditable(true);
  for (double m : {0.01, 0.02, 0.025, 0.05, 0.075, 0.1, 0.2, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0})
    eTypCaryMeritko->addItem(FloatToStr(m));
  eTypCaryMeritko->setCurrentText(QStringLiteral("1"));
  lMeritko->setBuddy(eTypCaryMeritko);
  lPoznamkaMeritko = new QLabel(
      tr("Měřítko je možné nastavit pouze pro prvky výkresu, nikoliv např. pro vrstvu nebo druh prvku."),
      gbTypCary);
  lPoznamkaMeritko->setWordWrap(true);
  auto* vTyp = new QVBoxLayout(gbTypCary);
  vTyp->addWidget(rbTypDleVrstvy);
  vTyp->addWidget(rbTypDleKategorie);
  vTyp->addWidget(rbTypVlastni);
  vTyp->addWidget(frTypCary);
  auto* hMeritko = new QHBoxLayout;
  hMeritko->addWidget(lMeritko);
  hMeritko->addWidget(eTypCaryMeritko, 1);
  vTyp->addLayout(hMeritko);
  vTyp->addWidget(lPoznamkaMeritko);

  auto* hlavni = new QGridLayout(pHlavni);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(gbTloustka, 0, 0);
  hlavni->addWidget(gbBarva, 0, 1);
  hlavni->addWidget(gbTypCary, 1, 0, 1, 2);

  btnObnovit = new QPushButton(tr("O&bnovit"), pDolni);
  btnObnovit->setObjectName(QStringLiteral("btnObnovit"));
  btnObnovit->setToolTip(tr("Vzít zpět provedené změny"));
  // The cast relies on pDolni having a box layout. Index 0 puts the button before the others.
  static_cast<QBoxLayout*>(pDolni->layout())->insertWidget(0, btnObnovit);

  // Each click toggles two radios, the old one off and the new one on; only the one switched on
  // acts. Changes made by Zobraz are ignored through Programove.
  auto priZaskrtnuti = [this](QRadioButton* aPrepinac, auto aAkce) {
    connect(aPrepinac, &QRadioButton::toggled, this, [this, aAkce](bool aZaskrtnuto) {
      if (aZaskrtnuto && !Programove) aAkce();
    });
  };
  priZaskrtnuti(rbTloustkaDleVrstvy, [this] { TloustkaZmenena(TloustkaDleVrstvy); });
  priZaskrtnuti(rbTloustkaDleKategorie, [this] { TloustkaZmenena(TloustkaDleKategorie); });
  priZaskrtnuti(rbTloustkaVlastni, [this] { TloustkaVlastni(); });
  priZaskrtnuti(rbBarvaDleVrstvy, [this] { BarvaZmenena(BarvaDleVrstvy); });
  priZaskrtnuti(rbBarvaDleKategorie, [this] { BarvaZmenena(BarvaDleKategorie); });
  priZaskrtnuti(rbBarvaVlastni, [this] { BarvaVlastni(); });
  priZaskrtnuti(rbTypDleVrstvy, [this] { TypZmenen(TypCaryDleVrstvy); });
  priZaskrtnuti(rbTypDleKategorie, [this] { TypZmenen(TypCaryDleKategorie); });
  priZaskrtnuti(rbTypVlastni, [this] { TypVlastni(); });
  connect(bCary, &tPanelBarvy::Klik, this, [this] { VyberBarvy(); });
  connect(frTypCary, &TfrTypCary::Zmena, this, [this] { TypZVyberu(); });
  connect(btnObnovit, &QPushButton::clicked, this, [this] { Obnovit(); });
}

void TNastaveniCaryForm::Nastav(tCaraBgra* aCil, bool aSmiDleVrstvy, bool aSmiDleKategorie, bool aSmiMeritkoCary) {
  // The pointer is kept and written on OK, so the line must outlive the dialog's use.
  Cil = aCil;
  CaraPracovni = *aCil;
  CaraKopie = *aCil;
  SmiDleVrstvy = aSmiDleVrstvy;
  SmiDleKategorie = aSmiDleKategorie;
  SmiMeritkoCary = aSmiMeritkoCary;

  for (QRadioButton* p : {rbTloustkaDleVrstvy, rbBarvaDleVrstvy, rbTypDleVrstvy}) p->setEnabled(aSmiDleVrstvy);
  for (QRadioButton* p : {rbTloustkaDleKategorie, rbBarvaDleKategorie, rbTypDleKategorie})
    p->setEnabled(aSmiDleKategorie);
  lMeritko->setEnabled(aSmiMeritkoCary);
  eTypCaryMeritko->setEnabled(aSmiMeritkoCary);
  lPoznamkaMeritko->setVisible(!aSmiMeritkoCary);

  // The former value is saved and put back instead of a plain false, so an outer update that is
  // still running stays protected. Without the flag, filling an empty combo box would select its
  // first item and TloustkaZeSeznamu would overwrite the width with 0.
  const bool programove = Programove;
  Programove = true;
  // Paired by index with SeznamyTloustek(), so both must keep the same order. The item index is
  // the width code itself, and the scale only changes how that code is described.
  const double meritka[] = {100, 50, 200, 500};
  for (size_t i = 0; i < 4; ++i) {
    QComboBox* seznam = SeznamyTloustek()[i];
    seznam->clear();
    for (uint8_t kod = 0; kod <= PosledniTloustka; ++kod) seznam->addItem(PopisTloustkyCary(kod, meritka[i]));
  }
  Programove = programove;
  Zobraz(true);
}

void TNastaveniCaryForm::Zobraz(bool aVcetneMeritka) {
  const bool programove = Programove;
  Programove = true;
  const tCaraBgra& c = CaraPracovni;

  // A part that is not set checks no radio, so the dialog shows it as it was given.
  QRadioButton* tloustka = c.Tloustka == TloustkaDleVrstvy     ? rbTloustkaDleVrstvy
                           : c.Tloustka == TloustkaDleKategorie ? rbTloustkaDleKategorie
                           : c.Tloustka < TloustkaNevim         ? rbTloustkaVlastni
                                                                : nullptr;
  ZaskrtniJeden({rbTloustkaDleVrstvy, rbTloustkaDleKategorie, rbTloustkaVlastni}, tloustka);
  // The special codes are compared first; a value above BarvaNevim is an own colour. Any other
  // value checks no radio.
  QRadioButton* barva = c.BarvaBgra == BarvaDleVrstvy     ? rbBarvaDleVrstvy
                        : c.BarvaBgra == BarvaDleKategorie ? rbBarvaDleKategorie
                        : c.BarvaBgra > BarvaNevim         ? rbBarvaVlastni
                                                           : nullptr;
  ZaskrtniJeden({rbBarvaDleVrstvy, rbBarvaDleKategorie, rbBarvaVlastni}, barva);
  // Own types are 0 and the codes above TypCaryNevim; the codes for layer and category are tested
  // before them.
  QRadioButton* typ = c.TypCary == TypCaryDleVrstvy                     ? rbTypDleVrstvy
                      : c.TypCary == TypCaryDleKategorie                 ? rbTypDleKategorie
                      : c.TypCary == 0 || c.TypCary > TypCaryNevim        ? rbTypVlastni
                                                                         : nullptr;
  ZaskrtniJeden({rbTypDleVrstvy, rbTypDleKategorie, rbTypVlastni}, typ);

  // Most changes redraw without the scale, because a scale typed but not yet confirmed exists only
  // in the box and would be lost.
  if (aVcetneMeritka) {
    // Removes the noise of float: 0.1 stored as a float reads 0.100000001 as a double and is
    // rounded back to 0.1. A scale of zero or less is shown as an empty box.
    const double zaokrouhleno = std::nearbyint(static_cast<double>(c.TypCaryMeritko) * 1e6) / 1e6;
    eTypCaryMeritko->setCurrentText(c.TypCaryMeritko > 0 ? FloatToStr(zaokrouhleno) : QString());
  }

  // Index -1 leaves the lists without a selection. This also applies to a width above 12 and below
  // TloustkaNevim, which checks the own radio but leaves the lists disabled.
  const int index = c.Tloustka <= PosledniTloustka ? c.Tloustka : -1;
  for (QComboBox* seznam : SeznamyTloustek()) seznam->setCurrentIndex(index);
  pTloustky->setEnabled(c.Tloustka <= PosledniTloustka);

  // Black is only what the panel shows for an inherited or unset colour; the working line keeps
  // its code.
  bCary->NastavBarvu(c.BarvaBgra > BarvaNevim ? c.BarvaBgra : CernaBgra);
  // -1 tells the frame that no own type is selected.
  frTypCary->Nastav(c.TypCary >= TypCaryDleVrstvy && c.TypCary <= TypCaryNevim ? -1 : c.TypCary);
  Programove = programove;
}

void TNastaveniCaryForm::TloustkaZmenena(uint8_t aTloustka) {
  CaraPracovni.Tloustka = aTloustka;
  Zobraz(false);
}

void TNastaveniCaryForm::TloustkaVlastni() {
  // Coming from an inherited or unset width, the own one starts at code 0. A code from 0 to 12 is
  // kept.
  if (CaraPracovni.Tloustka > PosledniTloustka) CaraPracovni.Tloustka = 0;
  Zobraz(false);
}

void TNastaveniCaryForm::TloustkaZeSeznamu(QComboBox* aSeznam, int aIndex) {
  // Clearing a list or showing an inherited width yields index -1 or runs under Programove;
  // neither is a choice by the user.
  if (Programove || aIndex < 0) return;
  CaraPracovni.Tloustka = static_cast<uint8_t>(aIndex);
  // The other three lists follow the chosen one; the flag stops their signals from coming back
  // here. Zobraz is not needed, since the lists are enabled only while an own width is set.
  Programove = true;
  for (QComboBox* seznam : SeznamyTloustek())
    if (seznam != aSeznam) seznam->setCurrentIndex(aIndex);
  Programove = false;
}

void TNastaveniCaryForm::BarvaZmenena(TAlphaColor aBarva) {
  CaraPracovni.BarvaBgra = aBarva;
  Zobraz(false);
}

void TNastaveniCaryForm::BarvaVlastni() {
  // Inherited and unset codes lie at or below BarvaNevim, so an own colour starts as black. A
  // colour that is already an own one stays.
  if (CaraPracovni.BarvaBgra <= BarvaNevim) CaraPracovni.BarvaBgra = CernaBgra;
  Zobraz(false);
}

void TNastaveniCaryForm::VyberBarvy() {
  // The picker starts from the colour the panel shows, hence from black when the colour is
  // inherited. Cancelling changes nothing; a chosen colour goes through BarvaZmenena, so the
  // radios are updated too.
  TAlphaColor barva = bCary->Barva();
  TVyberBarvyForm vyber(this);
  if (vyber.VyberBarvuBgra(&barva, false) != mrOk) return;
  BarvaZmenena(barva);
}

void TNastaveniCaryForm::TypZmenen(Integer aTyp) {
  CaraPracovni.TypCary = aTyp;
  Zobraz(false);
}

void TNastaveniCaryForm::TypVlastni() {
  // After an inherited type the frame has no selection and returns a negative value; the type last
  // picked in the frame is then used again.
  const Integer vybrany = frTypCary->DejHodnotu();
  TypZmenen(vybrany >= 0 ? vybrany : PosledniTypCary);
}

void TNastaveniCaryForm::TypZVyberu() {
  // Zobraz also sets the frame, and a Zmena signal arising from that must not count as a choice.
  if (Programove) return;
  const Integer kod = frTypCary->DejHodnotu();
  if (kod < 0) return;
  PosledniTypCary = kod;
  TypZmenen(kod);
}

void TNastaveniCaryForm::Obnovit() {
  // Returns to the line received by Nastav, the text of the scale included. The dialog stays open
  // and the target is not touched.
  CaraPracovni = CaraKopie;
  Zobraz(true);
}

void TNastaveniCaryForm::aOkExecute() {
  // An empty box leaves the scale of the working line unchanged, so a scale that was not set stays
  // that way.
  const QString text = eTypCaryMeritko->currentText().trimmed();
  if (!text.isEmpty()) {
    double meritko;
    try {
      // TextNaDouble is tried only when TryZadaneCislo does not accept the text; an exception from
      // either ends in the handler below, before the target is written.
      if (!TryZadaneCislo(text, meritko)) meritko = TextNaDouble(text);
    } catch (...) {
      // Reported like any failure of a command; the dialog stays open on the box.
      eTypCaryMeritko->setFocus();
      ZpracujNezachycenouVyjimku(std::current_exception());
      return;
    }
    // The limits apply to typed values: 0 or a negative number becomes 0.01.
    CaraPracovni.TypCaryMeritko = static_cast<float>(std::clamp(meritko, 0.01, 1000000.0));
  }
  *Cil = CaraPracovni;
  NastavModalResult(mrOk);
}

void TNastaveniCaryForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  // The focus starts on OK, so Space confirms instead of changing a radio button.
  btnOk->setFocus();
}
