/*
 * Supplies the parts that step dialogs share: the step buttons, the panel for the coordinate
 * origin and a base dialog that turns the pages. A derived dialog hands its pages over through
 * PridejStranky and then moves with ZobrazStranku, which changes page, caption and buttons
 * together and finishes with NastavPovoleni. Showing the dialog puts it on the first step. The
 * panel works from the drawing passed to NastavVykres; that call refreshes nothing, so
 * NastavPovoleni has to follow it.
 */
#include "editors/frKroky.h"

#include "core/Format.h"
#include "elements/Vykres.h"
#include "core/CislaZEditu.h"
#include "exchange/SouradniceGps.h"
#include "platform/Aplikace.h"
#include "platform/ModalniBeh.h"
#include "widgets/OvladaciPrvky.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QPushButton* Tlacitko(QWidget* aRodic, const char* aJmeno, const QString& aText, const QString& aNapoveda = {}) {
  auto* b = new QPushButton(aText, aRodic);
  b->setObjectName(QString::fromLatin1(aJmeno));
  b->setToolTip(aNapoveda);
  // Buttons in a QDialog are auto-default, so a focused one would take over the Enter key. Turning
  // this off leaves Enter to bDalsi, which the constructor below makes the default.
  b->setAutoDefault(false);
  return b;
}

QRadioButton* Volba(QWidget* aRodic, const char* aJmeno, const QString& aText) {
  auto* r = new QRadioButton(aText, aRodic);
  r->setObjectName(QString::fromLatin1(aJmeno));
  return r;
}

}  // namespace

TfrKrokyFrame::TfrKrokyFrame(QWidget* aParent) : QWidget(aParent) {
  setObjectName(QStringLiteral("frKroky"));
  bZpet = Tlacitko(this, "btnZpet", tr("<  &Zpět"));
  bDalsi = Tlacitko(this, "btnDalsi", tr("&Další  >"));
  bDalsi->setDefault(true);
  bStorno = Tlacitko(this, "btnStorno", tr("Storno"));
  auto* l = new QHBoxLayout(this);
  l->addStretch(1);
  l->addWidget(bZpet);
  l->addWidget(bDalsi);
  l->addSpacing(12);
  l->addWidget(bStorno);
}

// Only the caption changes on the final step. The button stays the same, so its click handler has
// to know that the step is the last.
void TfrKrokyFrame::Nastav(Boolean aZpet, Boolean aPosledni) {
  bZpet->setEnabled(aZpet);
  bDalsi->setText(aPosledni ? tr("&Dokončit") : tr("&Další  >"));
}

TfrPocatekJtskFrame::TfrPocatekJtskFrame(QWidget* aParent, const QString& aSvisle, const QString& aVodorovne,
                                         const QString& aVyska)
    : QWidget(aParent) {
  ePocatekSvisle = PojmenovanyEdit(QStringLiteral("ePocatekSvisle"));
  ePocatekVodorovne = PojmenovanyEdit(QStringLiteral("ePocatekVodorovne"));
  ePocatekVyska = PojmenovanyEdit(QStringLiteral("ePocatekVyska"));
  for (QLineEdit* e : {ePocatekSvisle, ePocatekVodorovne, ePocatekVyska}) {
    e->setText(QStringLiteral("0"));
    // textEdited reports typing only, not setText. Code that fills the boxes must therefore emit
    // Zmena itself, as the button handlers below do.
    connect(e, &QLineEdit::textEdited, this, &TfrPocatekJtskFrame::Zmena);
  }
  ePosunAutomaticky = Volba(this, "ePosunAutomaticky",
                            tr("Určit hodnoty automaticky podle GPS souřadnic pozemku, zohlednit konvergenci"));
  ePosunRucne = Volba(this, "ePosunRucne", tr("Ručně zadat posun souřadného systému, konvergenci nezahrnovat"));
  auto* skupina = new QButtonGroup(this);
  skupina->addButton(ePosunAutomaticky);
  skupina->addButton(ePosunRucne);
  // setChecked does not emit clicked, so this neither updates the enabled states nor emits Zmena.
  ePosunRucne->setChecked(true);
  for (QRadioButton* r : {ePosunAutomaticky, ePosunRucne}) connect(r, &QRadioButton::clicked, this, [this] {
      NastavPovoleni();
      emit Zmena();
    });
  ePreklopitVodorovne = PojmenovanyBox(QStringLiteral("ePreklopitVodorovne"), tr("Překlopit vodorovně"));
  ePreklopitSvisle = PojmenovanyBox(QStringLiteral("ePreklopitSvisle"), tr("Překlopit svisle"));
  for (QCheckBox* c : {ePreklopitVodorovne, ePreklopitSvisle})
    connect(c, &QCheckBox::clicked, this, &TfrPocatekJtskFrame::Zmena);
  bPocatekPodleProjektu = Tlacitko(this, "aPocatekPodleProjektu", tr("Podle GPS souřadnic pozemku"));
  bPocatekPodleImportu = Tlacitko(this, "aPocatekPodleImportu", tr("Podle importovaných bodů"),
                                  tr("Počátek souřadnic nastavit na střed importovaných bodů"));
  bPocatekNula = Tlacitko(this, "aPocatekNula", tr("Lokální souřadnice"));
  // The origin is the negated position times the sign of the flip. With Y = 600000 and no flip the
  // horizontal box gets -600000.000, with the horizontal flip 600000.000. When the position cannot
  // be had, the boxes keep their text.
  connect(bPocatekPodleProjektu, &QPushButton::clicked, this, [this] {
    Double Y = 0, X = 0;
    if (JtskPozice(Y, X)) ZobrazPocatek(-SigVodorovne() * Y, -SigSvisle() * X);
    emit Zmena();
  });
  // Clears the two plan coordinates only; the height keeps its value.
  connect(bPocatekNula, &QPushButton::clicked, this, [this] {
    ePocatekVodorovne->setText(QStringLiteral("0"));
    ePocatekSvisle->setText(QStringLiteral("0"));
    emit Zmena();
  });

  auto* g = new QGroupBox(tr("Nastavení nuly:"), this);
  auto* f = new QFormLayout;
  f->addRow(aSvisle, ePocatekSvisle);
  f->addRow(aVodorovne, ePocatekVodorovne);
  f->addRow(aVyska, ePocatekVyska);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->addWidget(new QLabel(tr("Jaký bod odpovídá počátku?"), g));
  tlacitka->addWidget(bPocatekPodleProjektu);
  tlacitka->addWidget(bPocatekPodleImportu);
  tlacitka->addWidget(bPocatekNula);
  auto* lg = new QVBoxLayout(g);
  lg->addWidget(ePosunAutomaticky);
  lg->addWidget(ePosunRucne);
  lg->addLayout(f);
  lg->addWidget(ePreklopitVodorovne);
  lg->addWidget(ePreklopitSvisle);
  lg->addLayout(tlacitka);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(g);
}

// Filling from the GPS position needs the manual mode, a drawing and a position entered in it. The
// other controls in the loop need the manual mode only, while the height can be edited in both
// modes.
void TfrPocatekJtskFrame::NastavPovoleni() {
  const Boolean rucne = ePosunRucne->isChecked();
  bPocatekPodleProjektu->setEnabled(rucne && fVykres && fVykres->JeGpsPoziceZadana());
  for (QWidget* w : std::initializer_list<QWidget*>{bPocatekNula, bPocatekPodleImportu, ePocatekVodorovne, ePocatekSvisle})
    w->setEnabled(rucne);
  ePocatekVyska->setEnabled(true);
}

// A ticked radio button that is disabled, itself or through a parent widget, does not count as
// automatic. NastavPovoleni goes by the tick of ePosunRucne alone.
Boolean TfrPocatekJtskFrame::Automaticky() const { return ePosunAutomaticky->isEnabled() && ePosunAutomaticky->isChecked(); }

Double TfrPocatekJtskFrame::SigVodorovne() const { return ePreklopitVodorovne->isChecked() ? -1 : 1; }

Double TfrPocatekJtskFrame::SigSvisle() const { return ePreklopitSvisle->isChecked() ? -1 : 1; }

// Converts the local point 0, 0 at the drawing's GPS position. Y is taken from xx and X from yy.
// Both are written only on success, so on false the caller's values stay as they were.
Boolean TfrPocatekJtskFrame::JtskPozice(Double& Y, Double& X) const {
  if (!fVykres || !fVykres->JeGpsPoziceZadana()) return false;
  tBod b{};
  if (!PrevedLokalniSouradniceNaJtsk(fVykres->GpsPoziceSirka, fVykres->GpsPoziceDelka, 0, 0, b)) return false;
  Y = b.xx;
  X = b.yy;
  return true;
}

// Writes three decimals, so 12.3456 shows as 12.346. No Zmena comes from here; the caller emits
// it.
void TfrPocatekJtskFrame::ZobrazPocatek(Double aVodorovne, Double aSvisle) {
  ePocatekVodorovne->setText(Format(QStringLiteral("%.3f"), {aVodorovne}));
  ePocatekSvisle->setText(Format(QStringLiteral("%.3f"), {aSvisle}));
}

QLineEdit* SloupecEdit(const char* aJmeno, const char* aVychozi) {
  QLineEdit* e = PojmenovanyEdit(QString::fromLatin1(aJmeno));
  e->setText(QString::fromLatin1(aVychozi));
  return e;
}

QLabel* Popisek(const QString& aText, QWidget* aRodic, const char* aJmeno) {
  auto* l = new QLabel(aText, aRodic);
  l->setWordWrap(true);
  // Without a name the label keeps an empty object name.
  if (aJmeno) l->setObjectName(QString::fromLatin1(aJmeno));
  return l;
}

TKrokovyForm::TKrokovyForm(QWidget* aParent, const QString& aTitulek) : QDialog(aParent) {
  setWindowTitle(aTitulek);
  lKrok = new QLabel(this);
  QFont f = lKrok->font();
  f.setBold(true);
  lKrok->setFont(f);
  Stranky = new QStackedWidget(this);
  Kroky = new TfrKrokyFrame(this);
  eSoubor = PojmenovanyEdit(QStringLiteral("eSoubor"));
  eJtskCislo = SloupecEdit("eJtskCislo", "1");
  eJtskSloupecY = SloupecEdit("eJtskSloupecY", "2");
  eJtskSloupecX = SloupecEdit("eJtskSloupecX", "3");
  eJtskVyska = SloupecEdit("eJtskVyska", "4");
  // The lambdas call the virtual methods at the time of the click, so the derived dialog's
  // versions run although the connection is made in the base constructor.
  connect(Kroky->bDalsi, &QPushButton::clicked, this, SHlasenimChyb([this] { aDalsiExecute(); }));
  connect(Kroky->bZpet, &QPushButton::clicked, this, SHlasenimChyb([this] { aZpetExecute(); }));
  connect(Kroky->bStorno, &QPushButton::clicked, this, [this] { UkonciModalne(*this, mrCancel); });
  // textChanged, unlike textEdited, also reports setText, so a file name filled in by code updates
  // the Next button too.
  connect(eSoubor, &QLineEdit::textChanged, this, [this] { NastavPovoleni(); });
}

// Call it once: it installs the dialog's layout, and a widget can have only one. The order of the
// pages gives the indexes that ZobrazStranku uses.
void TKrokovyForm::PridejStranky(std::initializer_list<QWidget*> aStranky) {
  for (QWidget* s : aStranky) Stranky->addWidget(s);
  auto* m = new QVBoxLayout(this);
  m->addWidget(lKrok);
  m->addWidget(Stranky, 1);
  m->addWidget(Kroky);
}

void TKrokovyForm::ZobrazStranku(Integer aKrok, const QString& aNazev, Boolean aPosledni) {
  // Stored before NastavPovoleni runs at the end, because the state of the Next button depends on
  // it.
  fKrokStranky = aKrok;
  Stranky->setCurrentIndex(aKrok);
  lKrok->setText(aNazev);
  Kroky->Nastav(aKrok != 0, aPosledni);
  NastavPovoleni();
}

// fPocatek is null until a derived dialog sets it. On step 0 a name of spaces only counts as empty
// and blocks Next; on later steps the name is not checked.
void TKrokovyForm::NastavPovoleni() {
  if (fPocatek) fPocatek->NastavPovoleni();
  Kroky->bDalsi->setEnabled(fKrokStranky != 0 || !eSoubor->text().trimmed().isEmpty());
}

// The pages must have been added before the dialog is shown. The focus comes last, once the first
// page is the current one.
void TKrokovyForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  ZobrazStranku(0, tr("1. Výběr souboru"), false);
  NastavFokusBezChyby(eSoubor);
}
